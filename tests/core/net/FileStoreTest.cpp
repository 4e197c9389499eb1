// The picture store's operations on a file server over FTP with TLS: listing a
// folder, downloading, renaming, making folders and deleting, each telling "the
// file or folder does not exist" apart from a failure that may pass; never in the
// clear, never to a server whose certificate nobody vouches for.

#include "core/net/FTPCL.h"

#include "support/FtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// A failed ASSERT here leaves only this helper: the test is marked as failed, but the caller goes
// on. The file is flushed and closed when out goes out of scope.
void WriteFile(const QString& AFile, const QByteArray& AContent)
{
    QFile out(AFile);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(AContent);
}

// Gives every test its own TLS server over a fresh folder. FDir is declared before FServer, so the
// server is destroyed before the folder it serves is removed.
class FileStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FRoot = FDir.filePath(QStringLiteral("server"));
        ASSERT_TRUE(QDir().mkpath(FRoot + QStringLiteral("/Strand_Hotel/Hotelpictures")));
        WriteFile(FRoot + QStringLiteral("/Strand_Hotel/Hotelpictures/b.png"), "png bytes");
        // A zero byte, a byte above 127 and mixed line ends would expose a text-mode transfer or a
        // cut at the zero. The explicit length keeps the bytes after that zero.
        WriteFile(FRoot + QStringLiteral("/Strand_Hotel/Hotelpictures/a.jpg"), QByteArray("\x00\xff\r\n\n", 5));
        FServer = std::make_unique<TFtpTestServer>(FRoot, QStringLiteral("anna"), QStringLiteral("s3cret;x"), true);
        // The authorities are a static setting of TFTPCL, not part of FStore, so they apply to
        // every later transfer. The server has to exist first, since it supplies the file.
        TFTPCL::SetCertificateAuthorities(FServer->CAFile());
        FStore.Host = QStringLiteral("127.0.0.1");
        FStore.Port = FServer->Port();
        FStore.UserName = QStringLiteral("anna");
        FStore.Password = QStringLiteral("s3cret;x");
    }
    // Puts the static setting back, so that later tests don't go on trusting this server's
    // authority.
    void TearDown() override { TFTPCL::SetCertificateAuthorities(QString()); }

    QTemporaryDir FDir;
    QString FRoot;
    std::unique_ptr<TFtpTestServer> FServer;
    TFTPCL::TServer FStore;
};

} // namespace

// The steps build on each other: the rename needs the folder made just before it, and the failures
// at the end need a.jpg deleted and the lists filled.
TEST_F(FileStore, EachOperationDoesItsWorkOrSaysTheFileIsNotThere)
{
    const QString folder = QStringLiteral("Strand_Hotel/Hotelpictures");
    QStringList names;
    TFTPCL::TResult listed = TFTPCL::ListNames(FStore, folder, names);
    ASSERT_TRUE(listed.Ok) << listed.Error.toStdString();
    // b.png was written first, so the expected order is by name and not by creation.
    EXPECT_EQ(names, QStringList({QStringLiteral("a.jpg"), QStringLiteral("b.png")}));

    QByteArray content;
    TFTPCL::TResult got = TFTPCL::Download(FStore, folder, QStringLiteral("a.jpg"), content);
    ASSERT_TRUE(got.Ok) << got.Error.toStdString();
    EXPECT_EQ(content, QByteArray("\x00\xff\r\n\n", 5)) << "bytes unaltered";

    EXPECT_TRUE(TFTPCL::MakeFolder(FStore, QStringLiteral("Strand_Hotel/RoomtypePictures")).Ok);
    EXPECT_TRUE(QDir(FRoot + QStringLiteral("/Strand_Hotel/RoomtypePictures")).exists());
    EXPECT_TRUE(
        TFTPCL::Rename(FStore, folder + QStringLiteral("/b.png"), QStringLiteral("Strand_Hotel/RoomtypePictures/b.png"))
            .Ok);
    EXPECT_TRUE(QFile::exists(FRoot + QStringLiteral("/Strand_Hotel/RoomtypePictures/b.png")));
    EXPECT_FALSE(QFile::exists(FRoot + QStringLiteral("/Strand_Hotel/Hotelpictures/b.png")));
    EXPECT_TRUE(TFTPCL::Delete(FStore, folder + QStringLiteral("/a.jpg")).Ok);
    EXPECT_FALSE(QFile::exists(FRoot + QStringLiteral("/Strand_Hotel/Hotelpictures/a.jpg")));

    // What is not there is told so, with the server's reply.
    const struct {
        // The calls share names and content with the successful steps above, which left both
        // filled.
        const char* Case;
        std::function<TFTPCL::TResult()> Run;
    } missing[] = {
        {"list a folder", [&] { return TFTPCL::ListNames(FStore, QStringLiteral("Nowhere/Hotelpictures"), names); }},
        {"download a file", [&] { return TFTPCL::Download(FStore, folder, QStringLiteral("gone.jpg"), content); }},
        {"rename a file",
         [&] { return TFTPCL::Rename(FStore, folder + QStringLiteral("/gone.jpg"), QStringLiteral("x.jpg")); }},
        {"delete a file", [&] { return TFTPCL::Delete(FStore, folder + QStringLiteral("/gone.jpg")); }},
    };
    for (const auto& c : missing) {
        SCOPED_TRACE(c.Case);
        const TFTPCL::TResult result = c.Run();
        EXPECT_FALSE(result.Ok);
        EXPECT_TRUE(result.NotFound) << result.Error.toStdString();
        // 550 is the FTP reply for a file or folder that is not available.
        EXPECT_EQ(result.Reply, 550);
        EXPECT_FALSE(result.Error.isEmpty());
    }
    EXPECT_TRUE(content.isEmpty()) << "a failed download leaves nothing";
    EXPECT_TRUE(names.isEmpty());

    // None of it went in the clear.
    const QStringList plain = FServer->PlainCommands();
    // Control commands and file data travel on separate connections, so encryption is checked for
    // both.
    EXPECT_TRUE(plain.filter(QRegularExpression(QStringLiteral("^(USER|PASS|NLST|RETR|MKD|RNFR|DELE|CWD)"))).isEmpty())
        << plain.join(u'|').toStdString();
    EXPECT_TRUE(FServer->DataEncrypted());
}

// The order of the steps matters. The command list must still be empty for the first check, and no
// PASS may have been sent before the certificate check, so the wrong password comes after both.
TEST_F(FileStore, AFailureThatMayPassIsNeverTakenForAMissingFile)
{
    QStringList names;
    QByteArray content;
    // A name that would end the command and start another is refused unsent.
    const TFTPCL::TResult injected = TFTPCL::Delete(FStore,
                                                    QStringLiteral("Strand_Hotel/Hotelpictures/a.jpg\r\nDELE b.png"));
    EXPECT_FALSE(injected.Ok);
    EXPECT_FALSE(injected.NotFound);
    EXPECT_TRUE(FServer->Commands().isEmpty()) << FServer->Commands().join(u'|').toStdString();

    // A certificate nobody vouches for: not even the login is sent.
    TFTPCL::SetCertificateAuthorities(FDir.filePath(QStringLiteral("none.pem")));
    // An empty file holds no authority that could have signed the server's certificate.
    WriteFile(FDir.filePath(QStringLiteral("none.pem")), QByteArray());
    const TFTPCL::TResult untrusted = TFTPCL::ListNames(FStore, QStringLiteral("Strand_Hotel"), names);
    EXPECT_FALSE(untrusted.Ok);
    EXPECT_FALSE(untrusted.NotFound);
    EXPECT_TRUE(FServer->Commands().filter(QStringLiteral("PASS")).isEmpty());
    // With the right authority back, the next failure comes from the password and not from the
    // certificate.
    TFTPCL::SetCertificateAuthorities(FServer->CAFile());

    // A wrong password and a server that is gone.
    TFTPCL::TServer wrong = FStore;
    wrong.Password = QStringLiteral("guess");
    const TFTPCL::TResult refused = TFTPCL::Download(wrong, QString(), QStringLiteral("a.jpg"), content);
    EXPECT_FALSE(refused.Ok);
    EXPECT_FALSE(refused.NotFound);
    // 530 is the FTP reply for a login that was refused.
    EXPECT_EQ(refused.Reply, 530);
    // FStore still holds the old port number, so the delete goes where the server used to answer.
    // Without a reply nothing is known about the file, and NotFound must stay false.
    FServer.reset();
    const TFTPCL::TResult gone = TFTPCL::Delete(FStore, QStringLiteral("Strand_Hotel/Hotelpictures/a.jpg"));
    EXPECT_FALSE(gone.Ok);
    EXPECT_FALSE(gone.NotFound) << gone.Error.toStdString();
    // Neither the refused name nor the delete without a server may have touched the file.
    EXPECT_TRUE(QFile::exists(FRoot + QStringLiteral("/Strand_Hotel/Hotelpictures/a.jpg")));
}

// The known-hosts path names a file that is never created, so there is no key to compare a server
// with.
TEST(SftpFileStore, AServerWithoutAKnownHostKeyGetsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TFTPCL::SetKnownHostsFile(dir.filePath(QStringLiteral("known_hosts")));
    // A destructor restores the setting even when a failed ASSERT leaves the test early.
    struct Restore {
        ~Restore() { TFTPCL::SetKnownHostsFile(QString()); }
    } restore;
    // Not even a connection is made: the listening socket sees no one.
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    TFTPCL::TServer store;
    store.Protocol = TFTPCL::TServer::psSFTP;
    store.Host = QStringLiteral("127.0.0.1");
    store.Port = listener.serverPort();
    store.UserName = QStringLiteral("anna");
    store.Password = QStringLiteral("s3cret");
    QStringList names;
    const TFTPCL::TResult result = TFTPCL::ListNames(store, QStringLiteral("Strand_Hotel"), names);
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.NotFound);
    // The text shows that the missing file stopped the call, and not some other failure that would
    // also leave Ok false.
    EXPECT_TRUE(result.Error.contains(QStringLiteral("known-hosts"))) << result.Error.toStdString();
    // A wait of zero is enough: ListNames has already returned, so a connection made by it would
    // be pending by now.
    EXPECT_FALSE(listener.waitForNewConnection(0));
}

} // namespace vendrix
