/*
 * Checks the text cipher from the single block up: AES and MD5 against published answers, whole
 * texts through EncryptText and DecryptText, and last where the keys come from. Stored texts are
 * turned back into raw bytes so that their blocks can be counted. Key paths and the permission
 * switch live in environment variables and static state, so the tests that run in this process set
 * them back. The installed keys stay for the life of a process, which is why the last test needs a
 * child for each case.
 */
#include "core/TextCipher.h"

#include "core/OrvantaException.h"

#include "support/QtPrinters.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vendrix {

namespace {

// The stored text back as the enciphered bytes (one character per byte).
QString Untokenised(QString AText)
{
    // NUL has to be built from QChar(0), since a "\0" literal would count as an empty string and
    // just delete the token. No restored character occurs inside a token, so the order of the
    // three replacements does not matter.
    return AText.replace("<0-T>", QString(QChar(0))).replace("<Q-T>", "'").replace("<DQ-T>", "\"");
}

} // namespace

TEST(TextCipher, Aes128AndMd5KnownAnswers)
{
    // FIPS-197 appendix C.1.
    const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    QByteArray block = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const TAes128 aes(key);
    aes.EncryptBlock(reinterpret_cast<unsigned char*>(block.data()));
    EXPECT_EQ(block.toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
    // Works on the bytes the encryption left in place, so this is the way back from the known
    // answer.
    aes.DecryptBlock(reinterpret_cast<unsigned char*>(block.data()));
    EXPECT_EQ(block.toHex(), QByteArray("00112233445566778899aabbccddeeff"));
    // A key one byte short of the 16 that AES-128 takes raises; it is not padded.
    EXPECT_THROW(TAes128(QByteArray(15, 'k')), EOrvantaException);

    // RFC 1321.
    EXPECT_EQ(QCryptographicHash::hash("abc", QCryptographicHash::Md5).toHex(),
              QByteArray("900150983cd24fb0d6963f7d28e17f72"));
    // The key digest covers the first half of the key's UTF-16LE bytes.
    EXPECT_EQ(CipherKeyDigest("abcd"), QCryptographicHash::hash(QByteArray("a\0b\0", 4), QCryptographicHash::Md5));
}

TEST(TextCipher, EncipheringIsDeterministicAndReversible)
{
    const QString key = TCipherKeys::Defaults().Current;
    // The lengths lie around the 16-byte block: 0, 1, 15, 16 and 17 characters, then 18 with both
    // kinds of quotes and letters outside ASCII.
    for (const char* plain : {"", "7", "123456789012345", "4571123456789010", "45711234567890101", "Ærø & Co 'x' \"y\" €"}) {
        const QString text = QString::fromUtf8(plain);
        const QString stored = EncryptText(text, key);
        // Equal texts must give equal stored texts, so no random start value may enter the cipher.
        EXPECT_EQ(EncryptText(text, key), stored) << plain;
        EXPECT_FALSE(stored.contains(QChar(0)) || stored.contains('\'') || stored.contains('"')) << plain;
        // The text is rounded up to whole blocks and one header block is added: 0 characters give
        // 16 bytes, 15 or 16 give 32, and 17 give 48. A text that just fills its block gets no
        // extra padding block.
        const qsizetype blocks = (text.size() + 15) / 16;
        EXPECT_EQ(Untokenised(stored).size(), 16 * (1 + blocks)) << plain;
        EXPECT_TRUE(IsEncryptedText(stored)) << plain;
        EXPECT_EQ(DecryptText(stored, key), text) << plain;
    }
}

TEST(TextCipher, TheOtherKeyGivesNothingSoCallersTryTheirSecondKey)
{
    const TCipherKeys keys = TCipherKeys::Defaults();
    const QString stored = EncryptText("4571123456789010", keys.Current);
    // The wrong key gives neither garbage nor an exception. An enciphered empty text also decrypts
    // to an empty one, so the result alone does not tell the two apart.
    EXPECT_EQ(DecryptText(stored, keys.Legacy), QString());
    EXPECT_EQ(DecryptText(stored, keys.Current), QString("4571123456789010"));
}

TEST(TextCipher, PlainAndDamagedTextsNeverRaise)
{
    const QString key = TCipherKeys::Defaults().Current;
    EXPECT_EQ(DecryptText("4571 1234 5678 9010", key), QString("4571 1234 5678 9010"));
    EXPECT_EQ(DecryptText("ABC", key), QString("ABC"));
    // Sixteen characters that were never enciphered still pass: the check goes by form, so true
    // does not promise that DecryptText finds a text.
    EXPECT_TRUE(IsEncryptedText("123456789012345x"));
    EXPECT_FALSE(IsEncryptedText("4571-1234-5678-9010"));

    const QString stored = EncryptText("4571123456789010", key);
    // Cut short: the header promises more than is there.
    EXPECT_EQ(DecryptText(stored.left(20), key), QString());
    // Unlike the short "ABC", which comes back unchanged, these 26 letters come back as nothing.
    EXPECT_EQ(DecryptText("abcdefghijklmnopqrstuvwxyz", key), QString());
}

TEST(TextCipher, TextsThatCouldNotBeReadBackAreRefused)
{
    const QString key = TCipherKeys::Defaults().Current;
    EXPECT_THROW(EncryptText(QString(32767, 'x'), key), EOrvantaException);
    // The euro sign passes in the test above and the omega does not, so the limit is a character
    // set wider than ASCII but short of Unicode.
    EXPECT_THROW(EncryptText(QString::fromUtf8("Ωmega"), key), EOrvantaException);
    // The longest text accepted fills 2048 blocks; with the header that makes 2049 * 16 = 32784
    // characters, before tokens lengthen it.
    const QString longest(32766, '9');
    EXPECT_EQ(DecryptText(EncryptText(longest, key), key), longest);
}

TEST(TextCipher, KeysComeFromTheKeyFileOrKeepTheirDefaults)
{
    const TCipherKeys defaults = TCipherKeys::Defaults();
    EXPECT_EQ(defaults.Current.size(), 108);
    EXPECT_EQ(defaults.Legacy.size(), 36);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Load takes a missing file as "no keys given", while Installed() raises if a configured file
    // is missing.
    EXPECT_EQ(TCipherKeys::Load(dir.filePath("missing.ini")).Current, defaults.Current);

    const QString path = dir.filePath("cipher.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The value must arrive unchanged up to the end of its line. A reader with QSettings' rules
    // would split it at the comma.
    file.write("[Cipher]\n# the installation's key\nCurrentKey=new key, with = and \"quotes\"\n");
    file.close();
    // A new file gets its mode from the umask, often 0644, and Load would refuse that.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const TCipherKeys keys = TCipherKeys::Load(path);
    EXPECT_EQ(keys.Current, QString("new key, with = and \"quotes\""));
    EXPECT_EQ(keys.Legacy, defaults.Legacy);
    EXPECT_NE(EncryptText("4571123456789010", keys.Current), EncryptText("4571123456789010", defaults.Current));

    qputenv("ORVANTA_CIPHER_KEYFILE", path.toLocal8Bit());
    EXPECT_EQ(TCipherKeys::KeyFilePath(), path);
    // Cleared before the home folder is tried, because a configured file takes precedence over the
    // one below ORVANTA_HOME.
    qunsetenv("ORVANTA_CIPHER_KEYFILE");
    qputenv("ORVANTA_HOME", "/srv/orvanta");
    EXPECT_EQ(TCipherKeys::KeyFilePath(), QString("/srv/orvanta/keys/cipher.ini"));
    qunsetenv("ORVANTA_HOME");
}

namespace {

// A key file with the current key "own" in a folder of the test's own.
QString OwnKeyFile(const QTemporaryDir& ADir, const char* AName)
{
    const QString path = ADir.filePath(QString::fromLatin1(AName));
    QFile file(path);
    // The line stands without a [Cipher] heading, and the tests still expect "own" from it.
    if (file.open(QIODevice::WriteOnly))
        file.write("CurrentKey=own\n");
    return path;
}

} // namespace

TEST(TextCipher, AKeyFileThatCannotBeUsedIsRefusedNeverReplacedByTheBuiltInKeys)
{
    QTemporaryDir dir;
    const QString path = OwnKeyFile(dir, "cipher.ini");
    struct Case {
        QFile::Permissions Mode;
        bool Shared;
        const char* Error; // empty: the file's keys
    };
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    // The modes add up as in chmod: owner read and write is 6, group read 4, hence 0640 in the
    // message. The same openness is accepted once sharing is allowed.
    const Case cases[] = {
        {owner, false, ""},
        {owner | QFile::ReadGroup, false, "can be read by other users (mode 0640)"},
        {owner | QFile::ReadOther, false, "can be read by other users (mode 0604)"},
        {owner | QFile::ReadGroup | QFile::ReadOther, true, ""},
        {QFile::WriteOwner, false, "cannot read"},
    };
    for (const Case& c : cases) {
        QFile::setPermissions(path, c.Mode);
        // The switch is static, so each case sets it and the end of the test turns it off again
        // for the tests that follow.
        TCipherKeys::SetSharedKeyFileAllowed(c.Shared);
        const bool unreadable = !(c.Mode & QFile::ReadOwner) && geteuid() == 0;
        if (unreadable)
            continue; // root reads every file
        if (*c.Error == 0) {
            EXPECT_EQ(TCipherKeys::Load(path).Current, QString("own"));
            continue;
        }
        // Load has to throw here; coming back with any keys is recorded as a failure.
        try {
            TCipherKeys::Load(path);
            ADD_FAILURE() << "taken: " << c.Error;
        } catch (const EOrvantaException& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.Error))) << e.Message().toStdString();
        }
    }
    TCipherKeys::SetSharedKeyFileAllowed(false);
    // A folder where the file should be cannot be read either.
    QDir().mkpath(dir.filePath("folder.ini"));
    EXPECT_THROW(TCipherKeys::Load(dir.filePath("folder.ini")), EOrvantaException);
}

namespace {

// Enciphering with the installed keys raises as well when they cannot be read.
bool EncryptTextOrRaise()
{
    try {
        // The caller has already seen Installed() throw once, so true means that a second call
        // throws again and does not fall back to the built-in keys.
        EncryptText(QStringLiteral("4571123456789010"), TCipherKeys::Installed().Current);
    } catch (const EOrvantaException&) {
        return true;
    }
    return false;
}

} // namespace

// The installed keys are read once per process, so each case runs in a child.
TEST(TextCipher, OnlyAnInstallationWithoutAKeyFileUsesTheBuiltInKeys)
{
    // This style starts the test program anew for each child. A plain fork would inherit keys that
    // an earlier test had already made the process read.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    const QString shared = OwnKeyFile(dir, "shared.ini");
    QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    // The child runs the test again with a folder of its own, and _exit skips its
    // destructor: it removes the folder itself.
    auto leave = [&](int code) {
        dir.remove();
        _exit(code);
    };
    auto installed = [&](const QString& keyFile, const QString& home) {
        qunsetenv("ORVANTA_CIPHER_KEYFILE");
        if (!keyFile.isEmpty())
            qputenv("ORVANTA_CIPHER_KEYFILE", QFile::encodeName(keyFile));
        qputenv("ORVANTA_HOME", QFile::encodeName(home));
        try {
            // The exit code carries the result to the parent: 10 or 11 if Installed() returned, 20
            // or 21 if it threw, the even one when the keys and the notice are both as expected.
            const bool builtIn = TCipherKeys::Installed().Current == TCipherKeys::Defaults().Current;
            leave(builtIn && TCipherKeys::StartNotice().contains(QStringLiteral("built into the program")) ? 10 : 11);
        } catch (const EOrvantaException&) {
            leave(EncryptTextOrRaise() && TCipherKeys::StartNotice().contains(QStringLiteral("neither")) ? 20 : 21);
        }
    };
    // Never had a key file: the built-in keys, and the start says so.
    EXPECT_EXIT(installed(QString(), dir.filePath("empty-home")), ::testing::ExitedWithCode(10), "");
    // A configured file that is missing, or readable by others: an error, every time.
    EXPECT_EXIT(installed(dir.filePath("missing.ini"), dir.path()), ::testing::ExitedWithCode(20), "");
    EXPECT_EXIT(installed(shared, dir.path()), ::testing::ExitedWithCode(20), "");
}

} // namespace vendrix
