// Uploads to servers on the loopback started by the tests: a small FTP server of
// our own, in the clear and with TLS, and OpenSSH's server for the host-key checks
// of SFTP.

#include "core/net/FTPCL.h"

#include "support/FtpTestServer.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The fixed seed gives the same bytes on every run, so a failure can be repeated. ASize must be at
// least 1004 for the four line-end bytes to replace existing ones and leave the size unchanged.
QByteArray SomeBytes(int ASize)
{
    QByteArray bytes(ASize, '\0');
    QRandomGenerator generator(7);
    for (char& c : bytes)
        c = static_cast<char>(generator.bounded(256));
    // Line ends that a text-mode transfer would change.
    bytes.replace(1000, 4, "\r\n\n\r");
    return bytes;
}

// The marker keeps a file that can't be opened apart from an empty one, so a comparison with the
// uploaded bytes fails for it.
QByteArray ReadAll(const QString& AFile)
{
    QFile in(AFile);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

// Serves a fresh folder without TLS and prepares one local file to send. FServer is declared after
// FDir and so is destroyed before the folder is removed.
class FtpUploadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FRoot = FDir.filePath(QStringLiteral("server"));
        ASSERT_TRUE(QDir().mkpath(FRoot + QStringLiteral("/reports")));
        FServer = std::make_unique<TFtpTestServer>(FRoot, QStringLiteral("anna"), QStringLiteral("s3cret;x"));
        FLocal = FDir.filePath(QStringLiteral("export-4711.pdf"));
        // 3145745 bytes: large enough to need many writes, and odd, so the last block of a
        // transfer is a partial one.
        FBytes = SomeBytes(3 * 1024 * 1024 + 17);
        // Closed at the end of SetUp, which flushes the bytes before a test reads the file.
        QFile out(FLocal);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(FBytes);
    }

    // The defaults describe the plain case: passive mode, no encryption, the right password. The
    // error text lands in FError, which the calls of one test share.
    bool Upload(const QString& AFile, const QString& ADir, const QString& ARealName, bool APassive = true,
                bool ASsl = false, bool ATls = false, const QString& APassword = QStringLiteral("s3cret;x"))
    {
        return TFTPCL::UploadFile(AFile, ADir, QStringLiteral("127.0.0.1"), QStringLiteral("anna"), APassword,
                                  ARealName, FServer->Port(), APassive, ASsl, ATls, FError);
    }

    QTemporaryDir FDir;
    QString FRoot;
    QString FLocal;
    QByteArray FBytes;
    QString FError;
    std::unique_ptr<TFtpTestServer> FServer;
};

} // namespace

// The target name is taken beforehand, so the upload has to replace a file. The new bytes go up
// under the local name first; only when they are stored is the old file deleted and the new one
// renamed, which leaves yesterday's copy in place if the transfer breaks off.
TEST_F(FtpUploadTest, UploadArrivesWholeAndShowsOnlyUnderItsFinalName)
{
    QFile old(FRoot + QStringLiteral("/reports/daily.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("yesterday");
    old.close();

    ASSERT_TRUE(Upload(FLocal, QStringLiteral("reports"), QStringLiteral("daily.pdf"))) << FError.toStdString();
    EXPECT_TRUE(FError.isEmpty());
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both arrays of three megabytes on
    // a failure.
    EXPECT_TRUE(ReadAll(FRoot + QStringLiteral("/reports/daily.pdf")) == FBytes) << "bytes unaltered, none missing";
    EXPECT_FALSE(QFile::exists(FRoot + QStringLiteral("/reports/export-4711.pdf")));
    const QStringList commands = FServer->Commands();
    const qsizetype stored = commands.indexOf(QStringLiteral("STOR export-4711.pdf"));
    // Stops on a missing STOR: from an index of -1 the check below would look at the first three
    // commands of the session instead.
    ASSERT_GE(stored, 0) << commands.join(u'|').toStdString();
    EXPECT_EQ(commands.mid(stored + 1, 3),
              (QStringList{QStringLiteral("DELE daily.pdf"), QStringLiteral("RNFR export-4711.pdf"),
                           QStringLiteral("RNTO daily.pdf")}));
}

// In active mode the client announces an address with EPRT or PORT and the server connects back to
// it. An empty final name keeps the local one, so no rename may follow, and "/reports" must reach
// the same folder as "reports" does.
TEST_F(FtpUploadTest, ActiveModeAndTheFilesOwnName)
{
    ASSERT_TRUE(Upload(FLocal, QStringLiteral("/reports"), QString(), false)) << FError.toStdString();
    EXPECT_TRUE(ReadAll(FRoot + QStringLiteral("/reports/export-4711.pdf")) == FBytes);
    const QStringList commands = FServer->Commands();
    // One upload needs one data connection, so exactly one announcement is expected.
    EXPECT_TRUE(commands.filter(QRegularExpression(QStringLiteral("^(EPRT|PORT) "))).size() == 1)
        << commands.join(u'|').toStdString();
    EXPECT_TRUE(commands.filter(QStringLiteral("RNFR")).isEmpty());
}

// With equal names, the usual delete of the final name after the transfer would remove the file
// that was just stored.
TEST_F(FtpUploadTest, AFinalNameEqualToTheLocalNameDoesNotDeleteTheUpload)
{
    ASSERT_TRUE(Upload(FLocal, QStringLiteral("reports"), QStringLiteral("export-4711.pdf"))) << FError.toStdString();
    EXPECT_TRUE(ReadAll(FRoot + QStringLiteral("/reports/export-4711.pdf")) == FBytes);
    EXPECT_EQ(QDir(FRoot + QStringLiteral("/reports")).entryList(QDir::Files),
              QStringList{QStringLiteral("export-4711.pdf")});
}

TEST_F(FtpUploadTest, FailuresAreReportedWithTheirTexts)
{
    // errorStart is the fixed part of the text, since what follows it depends on the cause.
    struct Case {
        const char* name;
        std::function<bool()> upload;
        QString errorStart;
    };
    const QString missing = FDir.filePath(QStringLiteral("nothing.pdf"));
    const Case cases[] = {
        {"missing file", [&] { return Upload(missing, QString(), QString()); },
         QStringLiteral("File does not exists. File name: ") + missing},
        {"wrong password",
         [&] { return Upload(FLocal, QString(), QString(), true, false, false, QStringLiteral("no")); },
         QStringLiteral("Error connecting to '127.0.0.1'! The following error occured: ")},
        {"missing folder", [&] { return Upload(FLocal, QStringLiteral("nowhere"), QStringLiteral("x.pdf")); },
         QStringLiteral("Error upload file to '127.0.0.1'! The following error occured: ")},
        {"line break in a name", [&] { return Upload(FLocal, QString(), QStringLiteral("a\r\nDELE b")); },
         QStringLiteral("Error connecting to '127.0.0.1'! The following error occured: ")},
    };
    for (const Case& c : cases) {
        // Without this, a text left by the previous case could satisfy the next one.
        FError.clear();
        EXPECT_FALSE(c.upload()) << c.name;
        EXPECT_TRUE(FError.startsWith(c.errorStart)) << c.name << ": " << FError.toStdString();
        // Only the missing-file text has no cause appended, so it alone is compared in full.
        if (c.errorStart.startsWith(QLatin1String("File"))) {
            EXPECT_EQ(FError, c.errorStart);
        }
    }
    // The missing folder has to stop the upload before any data is sent, or the file would land in
    // the wrong place.
    EXPECT_TRUE(FServer->Commands().filter(QStringLiteral("STOR")).isEmpty());
    // Of the four cases only the wrong password and the missing folder get as far as a login,
    // which makes two USER commands.
    EXPECT_EQ(FServer->Commands().filter(QStringLiteral("USER")).size(), 2)
        << "neither the missing file nor the bad name reached the server";
}

// The fixture's server is started without TLS, so a client told to use TLS has to give up before
// it logs in.
TEST_F(FtpUploadTest, TlsModeNeverFallsBackToPlainText)
{
    EXPECT_FALSE(Upload(FLocal, QString(), QStringLiteral("daily.pdf"), true, false, true));
    EXPECT_TRUE(
        FError.startsWith(QStringLiteral("Error connecting to '127.0.0.1' using TLS! The following error occured: ")))
        << FError.toStdString();
    const QStringList commands = FServer->Commands();
    EXPECT_TRUE(commands.filter(QStringLiteral("PASS")).isEmpty()) << "the password never went in clear text";
    EXPECT_TRUE(commands.filter(QStringLiteral("STOR")).isEmpty());
}

// Three uploads against one server: first without its authority, then with it but without leave to
// make folders, then with both. Only the last may succeed, and the order lets the checks in
// between show that the earlier ones left nothing behind.
TEST(FtpsUploadTest, TheWholeSessionIsEncryptedAndMissingFoldersAreMade)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("server"));
    ASSERT_TRUE(QDir().mkpath(root));
    TFtpTestServer server(root, QStringLiteral("anna"), QStringLiteral("s3cret;x"), true);
    const QString local = dir.filePath(QStringLiteral("logo.png"));
    const QByteArray bytes = SomeBytes(200 * 1024);
    QFile out(local);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    // Closed by hand because the uploads run in the same scope; bytes still in the buffer would be
    // missing from the file they read.
    out.close();
    auto upload = [&](bool ACreate, QString& AError) {
        return TFTPCL::UploadFile(local, QStringLiteral("Grand_Hotel/Pictures"), QStringLiteral("127.0.0.1"),
                                  QStringLiteral("anna"), QStringLiteral("s3cret;x"), QStringLiteral("top.png"),
                                  server.Port(), true, false, true, AError, ACreate);
    };
    // Runs on every way out of the test, including a failed ASSERT, so the authority set below
    // doesn't stay in force for other tests.
    struct Restore {
        ~Restore() { TFTPCL::SetCertificateAuthorities(QString()); }
    } restore;

    QString untrusted;
    EXPECT_FALSE(upload(true, untrusted)) << "a certificate no authority vouches for gets nothing";
    EXPECT_TRUE(server.Commands().filter(QStringLiteral("PASS")).isEmpty());

    TFTPCL::SetCertificateAuthorities(server.CAFile());
    QString missing;
    EXPECT_FALSE(upload(false, missing)) << "a missing folder is an error unless it may be made";
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/Grand_Hotel")));

    QString error;
    ASSERT_TRUE(upload(true, error)) << error.toStdString();
    EXPECT_TRUE(ReadAll(root + QStringLiteral("/Grand_Hotel/Pictures/top.png")) == bytes);
    EXPECT_TRUE(server.DataEncrypted());
    const QStringList plain = server.PlainCommands();
    EXPECT_TRUE(plain.filter(QRegularExpression(QStringLiteral("^(USER|PASS|STOR|CWD|MKD)"))).isEmpty())
        << plain.join(u'|').toStdString();
    // One for Grand_Hotel and one for Pictures. The list covers the whole life of the server, so
    // the count also shows that the two refused uploads made no folder.
    EXPECT_EQ(server.Commands().filter(QStringLiteral("MKD")).size(), 2) << server.Commands().join(u'|').toStdString();
}

namespace {

// Opening for writing empties an existing file, so each call below replaces the known-hosts file
// instead of adding to it.
void WriteFile(const QString& AFile, const QByteArray& AContent)
{
    QFile out(AFile);
    out.open(QIODevice::WriteOnly);
    out.write(AContent);
}

} // namespace

// The login is wrong on purpose, so no upload here succeeds; the error text tells how far each one
// came. The known-hosts file is rewritten between the steps: absent, another key for this host,
// the right key for another port, and last the right entry.
TEST(SftpUploadTest, AServerIsOnlyTrustedWithTheKeyOfTheKnownHostsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TSshTestServer server(dir.path());
    // A machine without a usable OpenSSH server skips the test instead of failing it.
    if (!server.Running())
        GTEST_SKIP() << "OpenSSH's server could not be started";
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    WriteFile(file, "report");
    const QString knownHosts = dir.filePath(QStringLiteral("known_hosts"));
    const QString other = dir.filePath(QStringLiteral("otherkey"));
    ASSERT_TRUE(TSshTestServer::MakeKey(other));
    // Known-hosts entries for a port other than 22 name the host as [address]:port, with a blank
    // before the key.
    const QByteArray hostName = "[127.0.0.1]:" + QByteArray::number(server.Port()) + ' ';
    TFTPCL::SetKnownHostsFile(knownHosts);
    struct Restore {
        ~Restore() { TFTPCL::SetKnownHostsFile(QString()); }
    } restore;
    auto upload = [&](QString& error) {
        return TFTPCL::UploadFile(file, QString(), QStringLiteral("127.0.0.1"), QStringLiteral("nobody"),
                                  QStringLiteral("guess"), QStringLiteral("report.pdf"), server.Port(), true, true,
                                  false, error);
    };
    const QString prefix = QStringLiteral("Error connecting to '127.0.0.1' using SSL! The following error occured: ");

    QString noFile;
    EXPECT_FALSE(upload(noFile));
    // The known-hosts file has not been written yet, and the text must name that as the cause.
    EXPECT_TRUE(noFile.startsWith(prefix + QStringLiteral("The known-hosts file "))) << noFile.toStdString();

    WriteFile(knownHosts, hostName + ReadAll(other + QStringLiteral(".pub")));
    QString wrongKey;
    EXPECT_FALSE(upload(wrongKey));
    EXPECT_TRUE(wrongKey.startsWith(prefix)) << wrongKey.toStdString();
    // Wording libcurl uses when the host's key is refused, which tells this failure from a bad
    // login.
    EXPECT_TRUE(wrongKey.contains(QStringLiteral("remote key was not OK"))) << wrongKey.toStdString();

    // The server's real key, but listed for port 1: an entry counts only for the exact host and
    // port.
    WriteFile(knownHosts, "[127.0.0.1]:1 " + server.PublicKey().toUtf8() + '\n');
    QString unknownHost;
    EXPECT_FALSE(upload(unknownHost)) << "the key of another host does not vouch for this one";
    // An unlisted host and a wrong key must end in the same error, so neither is let through with
    // a milder outcome.
    EXPECT_EQ(unknownHost, wrongKey);

    // With the server's own key the check passes, and the upload fails only later,
    // at the (wrong) password.
    WriteFile(knownHosts, hostName + server.PublicKey().toUtf8() + '\n');
    QString rightKey;
    EXPECT_FALSE(upload(rightKey));
    EXPECT_TRUE(rightKey.startsWith(prefix)) << rightKey.toStdString();
    // Getting a different error is the proof that the key was accepted; both uploads return false,
    // so the result alone would not show it.
    EXPECT_NE(rightKey, wrongKey) << rightKey.toStdString();
    EXPECT_FALSE(rightKey.contains(QStringLiteral("remote key"))) << rightKey.toStdString();
    EXPECT_TRUE(rightKey.contains(QStringLiteral("Authentication"))) << rightKey.toStdString();
}

} // namespace vendrix
