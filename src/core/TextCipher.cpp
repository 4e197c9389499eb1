/*
 * Enciphers short texts for storage and finds the keys for it. EncryptText turns a text into code
 * page bytes, puts a header block with the length before them, enciphers block by block with a
 * TAes128 keyed by CipherKeyDigest and writes the result as characters; DecryptText goes the same
 * way back. Both take the key text from their caller and read no key file. TCipherKeys::Installed
 * supplies the installation's keys from one result per process, shared under a lock and read again
 * when the path, the required flag or KeysGeneration changes.
 */
#include "core/TextCipher.h"
#include "core/Windows1252.h"

#include "core/Folders.h"
#include "core/OrvantaException.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTextStream>

#include <openssl/evp.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <optional>

namespace vendrix {

// Owns both OpenSSL contexts. EVP_CIPHER_CTX_free accepts null, so this also cleans up when the
// second context cannot be made and the TAes128 constructor throws.
struct TAes128::TContexts {
    EVP_CIPHER_CTX* Encrypt = nullptr;
    EVP_CIPHER_CTX* Decrypt = nullptr;
    ~TContexts()
    {
        EVP_CIPHER_CTX_free(Encrypt);
        EVP_CIPHER_CTX_free(Decrypt);
    }
};

namespace {

// Returns a context the caller must free. ECB takes no initialization vector, hence the null
// arguments.
EVP_CIPHER_CTX* MakeContext(const QByteArray& AKey, bool AEncrypt)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx
        || EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(AKey.constData()),
                             nullptr, AEncrypt ? 1 : 0) != 1
        || EVP_CIPHER_CTX_set_padding(ctx, 0) != 1) {
        // Freed here because no TContexts owns the context yet.
        EVP_CIPHER_CTX_free(ctx);
        throw EOrvantaException(QStringLiteral("TAes128"), QStringLiteral("Create"),
                                QStringLiteral("The cipher could not be set up"));
    }
    return ctx;
}

void CipherBlock(EVP_CIPHER_CTX* ACtx, unsigned char* ABlock)
{
    // EVP_CipherUpdate may write up to one block more than it is given, so 16 bytes of input need
    // room for 32. With padding off it returns exactly 16; with padding on, deciphering would hold
    // the block back.
    unsigned char out[32];
    int length = 0;
    if (EVP_CipherUpdate(ACtx, out, &length, ABlock, 16) != 1 || length != 16)
        throw EOrvantaException(QStringLiteral("TAes128"), QStringLiteral("CipherBlock"),
                                QStringLiteral("A block could not be enciphered"));
    std::memcpy(ABlock, out, 16);
}

QString FromAnsi(const QByteArray& ABytes)
{
    QString text;
    text.reserve(ABytes.size());
    for (char b : ABytes)
        text += FromWindows1252(static_cast<unsigned char>(b));
    return text;
}

// ToWindows1252 answers "?" for a character it cannot map, so a "?" counts as a failure unless the
// character itself was one.
std::optional<unsigned char> AnsiByte(QChar AC)
{
    const char b = ToWindows1252(AC.unicode());
    if (b == '?' && AC != QLatin1Char('?'))
        return std::nullopt;
    return static_cast<unsigned char>(b);
}

// Characters outside the code page become "?", as the platform's conversion did.
QByteArray ToAnsi(const QString& AText, bool* AComplete = nullptr)
{
    QByteArray bytes;
    bytes.reserve(AText.size());
    if (AComplete)
        *AComplete = true;
    for (QChar c : AText) {
        const auto b = AnsiByte(c);
        if (!b && AComplete)
            *AComplete = false;
        // The substitute keeps one byte for each UTF-16 unit, so the result is as long as the
        // text.
        bytes.append(static_cast<char>(b.value_or('?')));
    }
    return bytes;
}

// The cipher's pseudo-random words: the Park-Miller minimal standard generator
// (multiplier 69,621, modulus 2^31 - 1) with the ran0 mask, seeded anew for every
// text, so every enciphered text carries the same three words.
class TMinStdRandom {
public:
    explicit TMinStdRandom(std::int64_t ASeed) : FSeed(ASeed) {}
    // Multiplies modulo IM by Schrage's split, with IQ = 30845 and IR = 23902. From CipherSeed the
    // masked seed is 107615443, k is 3488 and the first word is 1871796367. The mask is applied
    // again before the state is kept, so the next call must undo it first.
    quint32 Next()
    {
        constexpr std::int64_t IA = 69621, IM = 2147483647, IQ = IM / IA, IR = IM % IA, Mask = 123459876;
        FSeed ^= Mask;
        const std::int64_t k = FSeed / IQ;
        FSeed = IA * (FSeed - k * IQ) - IR * k;
        if (FSeed < 0)
            FSeed += IM;
        const quint32 word = static_cast<quint32>(FSeed);
        FSeed ^= Mask;
        return word;
    }

private:
    std::int64_t FSeed;
};

// Changing the seed changes the header block of every new text. Old rows could still be
// deciphered, since DecryptText ignores the random words, but searching by enciphering the number
// would no longer find them.
constexpr std::int64_t CipherSeed = 20041207;
constexpr int MaxPlainBytes = 32766;

// Writes the lowest byte first on any machine: 20 becomes 14 00 00 00.
void PutWord(unsigned char* AP, quint32 AV)
{
    for (int i = 0; i < 4; ++i)
        AP[i] = static_cast<unsigned char>(AV >> (8 * i));
}

// The signed result turns a word with its top bit set negative, which DecryptText rejects as a
// length.
qint32 GetWord(const unsigned char* AP)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | AP[i];
    return static_cast<qint32>(v);
}

// Load also falls back to these texts, entry by entry. Data enciphered with them depends on them
// staying as they are.
const char* const DefaultCurrentKey =
    "Vx7#qL2m!Rt9@Kp4$Zw8^Nc3&Hb6*Jf1(Ds5)Ga0-Ye2+Uo7=Ii4[Mn9]Pl3{Qk8}Wj6;Xh1:Cg5'Bv0\"Nz2<Aq7>Sw4,Ed9.Rf3/Tg8?Uh5";
const char* const DefaultLegacyKey = "Lg9$Hw2@Pq7!Zk4#Mx1%Vb8^Tn3&Rc6*Yd0e";

} // namespace

TAes128::TAes128(const QByteArray& AKey) : FContexts(std::make_unique<TContexts>())
{
    // OpenSSL gets only a pointer and reads 16 bytes from it, so the length must be checked before
    // the contexts are made.
    if (AKey.size() != 16)
        throw EOrvantaException(QStringLiteral("TAes128"), QStringLiteral("Create"),
                                QStringLiteral("The key must have 16 bytes"));
    FContexts->Encrypt = MakeContext(AKey, true);
    FContexts->Decrypt = MakeContext(AKey, false);
}

// Defaulted here, where TContexts is a complete type that the unique_ptr can delete.
TAes128::~TAes128() = default;

// Const for the caller, yet the OpenSSL context behind it is working state: one instance must not
// be used by two threads at once.
void TAes128::EncryptBlock(unsigned char* ABlock) const
{
    CipherBlock(FContexts->Encrypt, ABlock);
}

void TAes128::DecryptBlock(unsigned char* ABlock) const
{
    CipherBlock(FContexts->Decrypt, ABlock);
}

TCipherKeys TCipherKeys::Defaults()
{
    return {QString::fromLatin1(DefaultCurrentKey), QString::fromLatin1(DefaultLegacyKey)};
}

QString TCipherKeys::KeyFilePath()
{
    const QString file = qEnvironmentVariable("ORVANTA_CIPHER_KEYFILE");
    if (!file.isEmpty())
        return file;
    return QDir(VendrixDataFolder()).filePath(QStringLiteral("keys/cipher.ini"));
}

namespace {

std::atomic<int> SharedKeyFile{-1}; // -1: as the environment says
std::atomic<bool> KeyFileRequired{false};
std::atomic<int> KeysGeneration{0}; // counts the key files made (and reloads asked) by this process

// One outcome of looking for the keys. Path, Required and Generation record the conditions it was
// read under; when Error is not empty, Keys must not be used.
struct TInstalledKeys {
    QString Path;
    bool Required = false;
    int Generation = 0;
    TCipherKeys Keys;
    QString Error;
    QString Notice;
};

TInstalledKeys ReadInstalledKeys(const QString& APath, bool ARequired)
{
    TInstalledKeys result;
    result.Path = APath;
    result.Required = ARequired;
    // Taken before the file is read: if the counter moves during the reading, the result counts as
    // outdated and the next use reads again.
    result.Generation = KeysGeneration.load();
    try {
        // Load quietly gives the defaults for a missing file, so the cases where a missing file is
        // an error must be sorted out before it is called.
        if (!QFileInfo::exists(APath) && ARequired)
            throw EOrvantaException(QStringLiteral("TCipherKeys"), QStringLiteral("Installed"),
                                    QStringLiteral("The key file %1 of this installation is missing: the card "
                                                   "numbers and PINs stored in its database were enciphered with its "
                                                   "keys. Restore the file from the backup of the data folder.")
                                        .arg(APath));
        if (!QFileInfo::exists(APath) && !qEnvironmentVariableIsEmpty("ORVANTA_CIPHER_KEYFILE"))
            throw EOrvantaException(QStringLiteral("TCipherKeys"), QStringLiteral("Installed"),
                                    QStringLiteral("cannot read %1: %2").arg(APath, QString::fromLocal8Bit(std::strerror(ENOENT))));
        if (!QFileInfo::exists(APath)) {
            result.Keys = TCipherKeys::Defaults();
            result.Notice = QStringLiteral("Stored texts are enciphered with the keys built into the program: "
                                           "there is no key file %1.")
                                .arg(APath);
        } else {
            result.Keys = TCipherKeys::Load(APath);
            result.Notice = QStringLiteral("Stored texts are enciphered with the keys of %1.").arg(APath);
        }
    } catch (const Exception& e) {
        // The failure is kept as a result, so later calls report it again without another attempt
        // until one of the conditions changes.
        result.Error = e.Message();
        result.Notice = QStringLiteral("Stored texts can be neither enciphered nor deciphered: %1").arg(e.Message());
    }
    return result;
}

// The keys of the key file named now, read again when another file is named (a
// test, or a tool working for several data folders) or after a key file was made.
TInstalledKeys InstalledKeys()
{
    static std::mutex lock;
    static std::optional<TInstalledKeys> keys;
    const QString path = TCipherKeys::KeyFilePath();
    const bool required = KeyFileRequired.load();
    // Held through the comparison, the reading and the copy, so threads arriving together read the
    // file once and get their own copy of the result.
    std::lock_guard guard(lock);
    if (!keys || keys->Path != path || keys->Required != required || keys->Generation != KeysGeneration.load())
        keys = ReadInstalledKeys(path, required);
    return *keys;
}

// A random key text: 32 hexadecimal digits (128 bits from the system's source).
QString RandomKey()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    // Hexadecimal digits pass unchanged through the key file's line format and the ANSI code page.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex());
}

} // namespace

// O_EXCL makes the check and the creation one step: of two processes starting together, one writes
// the keys and the other gets False.
bool TCipherKeys::CreateKeyFile(const QString& AFileName)
{
    const QString cls = QStringLiteral("TCipherKeys");
    const QString folder = QFileInfo(AFileName).absolutePath();
    if (!QDir().mkpath(folder))
        throw EOrvantaException(cls, QStringLiteral("CreateKeyFile"), QStringLiteral("cannot make the folder %1").arg(folder));
    const QByteArray path = QFile::encodeName(AFileName);
    // Made for its owner only whatever the umask; an existing file is never
    // overwritten (its keys enciphered stored data).
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno == EEXIST)
        return false;
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        // Saved first, because close and unlink may overwrite errno.
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
            ::unlink(path.constData());
        }
        throw EOrvantaException(cls, QStringLiteral("CreateKeyFile"),
                                QStringLiteral("cannot write %1: %2").arg(AFileName, QString::fromLocal8Bit(std::strerror(error))));
    }
    // LoadEntries skips the first line because it holds no "="; keep it that way when changing the
    // wording.
    const QByteArray text = QStringLiteral("# The keys of this installation: back this file up with the database.\n"
                                           "CurrentKey=%1\nLegacyKey=%2\n")
                                .arg(RandomKey(), RandomKey())
                                .toUtf8();
    // A short write counts as a failure, and fsync comes before success is reported, so no data is
    // enciphered with keys that were never flushed to disk.
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    // A partial file left behind would make the next call return False and have its incomplete
    // keys taken for real ones.
    if (!written) {
        ::unlink(path.constData());
        throw EOrvantaException(cls, QStringLiteral("CreateKeyFile"),
                                QStringLiteral("cannot write %1: %2").arg(AFileName, QString::fromLocal8Bit(std::strerror(error))));
    }
    // Makes InstalledKeys drop what it read before the file existed.
    ++KeysGeneration;
    return true;
}

// Takes effect at the next use, when InstalledKeys finds a different Required in its stored
// result.
void TCipherKeys::SetKeyFileRequired(bool AValue)
{
    KeyFileRequired = AValue;
}

void TCipherKeys::Reload()
{
    ++KeysGeneration;
}

bool TCipherKeys::SharedKeyFileAllowed()
{
    // A value set by the program wins over the environment, where exactly "1" allows sharing.
    const int set = SharedKeyFile.load();
    if (set >= 0)
        return set == 1;
    return qEnvironmentVariable("ORVANTA_CIPHER_KEYFILE_SHARED") == QLatin1String("1");
}

// Does not discard a result InstalledKeys already holds; call Reload() for an earlier refusal to
// be judged again.
void TCipherKeys::SetSharedKeyFileAllowed(bool AValue)
{
    SharedKeyFile = AValue ? 1 : 0;
}

QHash<QString, QString> TCipherKeys::LoadEntries(const QString& AFileName)
{
    QHash<QString, QString> entries;
    if (!QFileInfo::exists(AFileName))
        return entries;
    const QString cls = QStringLiteral("TCipherKeys");
    struct stat st {};
    const QByteArray path = QFile::encodeName(AFileName);
    // Type and mode are checked on the open descriptor, so they belong to the very file that is
    // read even if the name is replaced meanwhile.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        throw EOrvantaException(cls, QStringLiteral("Load"),
                                QStringLiteral("cannot read %1: %2").arg(AFileName, QString::fromLocal8Bit(std::strerror(error))));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw EOrvantaException(cls, QStringLiteral("Load"), QStringLiteral("cannot read %1: not a file").arg(AFileName));
    }
    // Any permission bit for group or others counts, not just reading: 0640 and 0610 are refused,
    // 0600 and 0400 pass.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0 && !SharedKeyFileAllowed()) {
        ::close(fd);
        throw EOrvantaException(cls, QStringLiteral("Load"),
                                QStringLiteral("The key file %1 can be read by other users (mode %2); restrict it to its "
                                               "owner (chmod 600) or allow shared key files")
                                    .arg(AFileName)
                                    .arg(st.st_mode & 0777, 4, 8, QLatin1Char('0')));
    }
    QFile file;
    // From here the QFile owns the descriptor and closes it, so the paths below have no close of
    // their own.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Text, QFileDevice::AutoCloseHandle))
        throw EOrvantaException(cls, QStringLiteral("Load"), QStringLiteral("cannot read %1: %2").arg(AFileName, file.errorString()));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // The first "=" divides the line, so a key may contain more of them. Blanks after it
        // belong to the key: "CurrentKey = a=b" gives the name "currentkey" and the value " a=b".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString name = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1);
        // A name that occurs twice keeps its last value that is not empty.
        if (!value.isEmpty())
            entries.insert(name, value);
    }
    if (in.status() != QTextStream::Ok)
        throw EOrvantaException(cls, QStringLiteral("Load"), QStringLiteral("cannot read %1: %2").arg(AFileName, file.errorString()));
    return entries;
}

TCipherKeys TCipherKeys::Load(const QString& AFileName)
{
    TCipherKeys keys = Defaults();
    const QHash<QString, QString> entries = LoadEntries(AFileName);
    // The names must be in lower case here, as LoadEntries stores them.
    keys.Current = entries.value(QStringLiteral("currentkey"), keys.Current);
    keys.Legacy = entries.value(QStringLiteral("legacykey"), keys.Legacy);
    return keys;
}

TCipherKeys TCipherKeys::Installed()
{
    const TInstalledKeys keys = InstalledKeys();
    if (!keys.Error.isEmpty())
        throw EOrvantaException(QStringLiteral("TCipherKeys"), QStringLiteral("Installed"),
                                QStringLiteral("Stored texts cannot be enciphered or deciphered: %1").arg(keys.Error));
    return keys.Keys;
}

QString TCipherKeys::StartNotice()
{
    // An unusable key file does not raise here, since ReadInstalledKeys has put the reason into
    // the notice.
    return InstalledKeys().Notice;
}

QByteArray CipherKeyDigest(const QString& AKey)
{
    // The key text lives in the ANSI code page, at most 255 characters.
    const QString key = FromAnsi(ToAnsi(AKey.left(255)));
    QByteArray utf16;
    for (QChar c : key) {
        // Low byte first, written out so that the digest does not depend on the machine's byte
        // order.
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
        utf16.append(static_cast<char>(c.unicode() >> 8));
    }
    // The cut is at the number of characters, not bytes: for "abcd" the hash covers 61 00 62 00.
    // Stored data depends on exactly this, and the 16 bytes of MD5 fit the AES key.
    return QCryptographicHash::hash(utf16.left(key.size()), QCryptographicHash::Md5);
}

QString EncryptText(const QString& AText, const QString& AKey)
{
    bool complete = true;
    const QByteArray plain = ToAnsi(AText, &complete);
    // A substituted "?" would be stored for good and the original character lost, so the text is
    // refused instead.
    if (!complete)
        throw EOrvantaException(QStringLiteral("TextCipher"), QStringLiteral("EncryptText"),
                                QStringLiteral("The text holds characters that cannot be stored enciphered"));
    if (plain.size() > MaxPlainBytes)
        throw EOrvantaException(QStringLiteral("TextCipher"), QStringLiteral("EncryptText"),
                                QStringLiteral("The text is too long to be stored enciphered"));

    const TAes128 aes(CipherKeyDigest(AKey));
    TMinStdRandom random(CipherSeed);
    unsigned char buffer[16];
    PutWord(buffer, random.Next());
    // The length tells DecryptText where the text ends within the last block. A text of 20 bytes
    // gives 48: the header and two blocks, the second with 4 bytes of text.
    PutWord(buffer + 4, static_cast<quint32>(plain.size()));
    PutWord(buffer + 8, random.Next());
    PutWord(buffer + 12, random.Next());
    aes.EncryptBlock(buffer);
    QByteArray stream(reinterpret_cast<const char*>(buffer), 16);

    // A short last block keeps the tail of the block enciphered before it.
    for (qsizetype pos = 0; pos < plain.size(); pos += 16) {
        const qsizetype n = std::min<qsizetype>(16, plain.size() - pos);
        // For the first block the leftover bytes come from the enciphered header. The filler is
        // thus the same each time, which keeps equal texts equal when stored.
        std::memcpy(buffer, plain.constData() + pos, static_cast<size_t>(n));
        aes.EncryptBlock(buffer);
        stream.append(reinterpret_cast<const char*>(buffer), 16);
    }

    QString text = FromAnsi(stream);
    // No marker contains a character replaced here, so the three steps do not disturb each other.
    // Each replaced character grows to 5 or 6, so the stored length varies with the content.
    text.replace(QChar(0), QLatin1String("<0-T>"));
    text.replace(QLatin1Char('\''), QLatin1String("<Q-T>"));
    text.replace(QLatin1Char('"'), QLatin1String("<DQ-T>"));
    return text;
}

QString DecryptText(const QString& AText, const QString& AKey)
{
    // Lets callers pass columns that mix enciphered and plain values.
    if (!IsEncryptedText(AText))
        return AText;
    QString text = AText;
    text.replace(QLatin1String("<0-T>"), QString(QChar(0)));
    text.replace(QLatin1String("<Q-T>"), QLatin1String("'"));
    text.replace(QLatin1String("<DQ-T>"), QLatin1String("\""));
    const QByteArray stream = ToAnsi(text);
    // Without a whole header block there is no length to read.
    if (stream.size() < 16)
        return QString();

    const TAes128 aes(CipherKeyDigest(AKey));
    unsigned char block[16];
    std::memcpy(block, stream.constData(), 16);
    aes.DecryptBlock(block);
    qint32 remaining = GetWord(block + 4);
    QByteArray plain;
    // A wrong key reads an impossible length and so gives nothing.
    for (qsizetype pos = 16; remaining > 0 && remaining <= MaxPlainBytes && pos + 16 <= stream.size(); pos += 16) {
        std::memcpy(block, stream.constData() + pos, 16);
        aes.DecryptBlock(block);
        // With a length of 20 the first pass takes 16 bytes and the second the last 4, leaving the
        // filler out. A stream cut short gives the whole blocks still present.
        const qint32 n = std::min<qint32>(remaining, 16);
        plain.append(reinterpret_cast<const char*>(block), n);
        remaining -= n;
    }
    return FromAnsi(plain);
}

bool IsEncryptedText(const QString& AText)
{
    // EncryptText gives at least the 16 characters of its header block, so nothing shorter can
    // come from it.
    if (AText.size() <= 15)
        return false;
    for (QChar c : AText)
        if (c != QLatin1Char(' ') && c != QLatin1Char('-') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return true;
    // A long number in plain form, such as "1234-5678 9012 3456", ends here and is left as it is.
    return false;
}

} // namespace vendrix
