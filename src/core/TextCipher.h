#pragma once
// Personal numbers stored enciphered in text columns (member card numbers, card
// numbers typed on the customer card, personal ids used as invoice criteria).
// AES-128 in ECB mode with a key derived by MD5 from a key text; the same text and
// key always give the same enciphered text, so callers search enciphered columns
// by enciphering the searched number. The stored form is the enciphered bytes read
// as Windows-1252 characters, with NUL, "'" and '"' replaced by "<0-T>", "<Q-T>"
// and "<DQ-T>".
//
// The two key texts (the current one for enciphering, the legacy one that older
// rows were enciphered with) are settings of the installation read from a key
// file outside the database and the program, readable by its owner only. The
// first creation of a database writes random keys into a new key file; only a
// database made before that (and never given a key file) uses the keys built
// into the program. PIN values are keyed with the current key too.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

namespace vendrix {

// One AES-128 key schedule (FIPS-197) enciphering and deciphering single blocks.
class TAes128 {
public:
    // key: 16 bytes.
    explicit TAes128(const QByteArray& AKey);
    ~TAes128();
    TAes128(const TAes128&) = delete;
    TAes128& operator=(const TAes128&) = delete;

    // block: 16 bytes, changed in place.
    void EncryptBlock(unsigned char* ABlock) const;
    void DecryptBlock(unsigned char* ABlock) const;

private:
    struct TContexts;
    std::unique_ptr<TContexts> FContexts;
};

struct TCipherKeys {
    QString Current;
    QString Legacy;

    // The keys compiled into the program. They serve only an installation that
    // never had a key file.
    static TCipherKeys Defaults();
    // $ORVANTA_CIPHER_KEYFILE when set, else keys/cipher.ini below the data folder
    // ($ORVANTA_HOME or ~/.local/share/vendrix). Lines "CurrentKey=..." and
    // "LegacyKey=..."; the text after "=" is the key, taken literally.
    static QString KeyFilePath();
    // The keys of the file; an entry the file lacks keeps its default, and a
    // missing file gives the defaults. Raises EOrvantaException when the file exists
    // but cannot be read ("cannot read <file>: <reason>"), and when group or others
    // may read it, unless SharedKeyFileAllowed().
    static TCipherKeys Load(const QString& AFileName);
    // Every "Name=value" line of the file (names in lower case, empty values left
    // out), read under the same rules as Load; nothing for a missing file.
    static QHash<QString, QString> LoadEntries(const QString& AFileName);
    // The keys of KeyFilePath(), read on first use (and again when another file is
    // named or one was made). Raises (every time) when a key
    // file is configured but could not be read: then nothing is enciphered or
    // deciphered with keys that would not match the stored data. A key file named
    // by $ORVANTA_CIPHER_KEYFILE must exist.
    static TCipherKeys Installed();
    // Writes a new key file with random keys, readable and writable by its owner
    // only, creating its folder; False (and nothing written) when the file exists.
    // Raises EOrvantaException when it cannot be written.
    static bool CreateKeyFile(const QString& AFileName);
    // The database in use was enciphered with a key file's keys: from now on a
    // missing key file is an error ("The key file ... is missing ..."), never a
    // fall-back to the built-in keys.
    static void SetKeyFileRequired(bool AValue);
    // Reads the key file again at the next use (a start checks that it is there).
    static void Reload();
    // One line for the start of the program's log: where the keys come from, or
    // why there are none.
    static QString StartNotice();
    // A key file that group or others can read is refused like ssh refuses such a
    // private key, unless the installation allows it ($ORVANTA_CIPHER_KEYFILE_SHARED=1,
    // or this setter).
    static bool SharedKeyFileAllowed();
    static void SetSharedKeyFileAllowed(bool AValue);
};

// MD5 over the first n bytes of the key text's UTF-16LE form, n being the key's
// length in characters: the AES key that stored data depends on.
QByteArray CipherKeyDigest(const QString& AKey);

// The enciphered text (an empty text gives the header block only). Raises
// EOrvantaException for a text that could not be read back: longer than 32,766
// bytes or holding characters outside Windows-1252.
QString EncryptText(const QString& AText, const QString& AKey);
// The deciphered text when Text is enciphered (IsEncryptedText), else Text. A
// wrong key or damaged text gives an empty or partial result, never an error.
QString DecryptText(const QString& AText, const QString& AKey);
// Longer than 15 characters and holding something besides blanks, "-" and digits.
bool IsEncryptedText(const QString& AText);

} // namespace vendrix
