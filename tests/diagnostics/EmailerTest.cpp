// The SMTP mailer against a server on 127.0.0.1: encrypted and authenticated, never
// in the clear, with a verified certificate and headers that stay headers.

#include "core/net/Emailer.h"
#include "core/OrvantaException.h"
#include "support/SmtpTestServer.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Builds a mailer that a running TSmtpTestServer accepts; the tests alter it, call Send() and look
// at both ends. The caller sees true or an EOrvantaException, and the server keeps the mails it
// took and the commands that reached it unencrypted. The server must exist first, because its
// port, login and CA file go into the mailer, and it has to live until the last Send(). Refusals
// are checked on the server's side too, since an exception alone would not show that nothing had
// been sent.
TOrvantaEmailerCL Mailer(const TSmtpTestServer& AServer)
{
    TOrvantaEmailerCL mail;
    mail.From = {QStringLiteral("frontdesk@hotel.example"), QStringLiteral("Front Desk")};
    mail.AddRecipient(QStringLiteral("support@maker.example"));
    mail.Subject = QStringLiteral("Orvanta Error - Disk full");
    mail.Host = QStringLiteral("127.0.0.1");
    mail.Port = AServer.Port();
    mail.UseAuthentication = true;
    mail.UserName = TSmtpTestServer::User();
    mail.Password = TSmtpTestServer::Password();
    mail.CAFile = AServer.CAFile();
    mail.TimeOutSeconds = 10;
    return mail;
}

} // namespace

TEST(Emailer, SendsOverTlsAfterLoggingIn)
{
    TSmtpTestServer server;
    TOrvantaEmailerCL mail = Mailer(server);
    mail.AttachText(QStringLiteral("Orvanta information:\r\n"), QStringLiteral("Message.txt"));
    mail.AttachStream(QByteArray("\xff\xd8\xff\xe0", 4), QStringLiteral("ScreenDump.png"));
    ASSERT_TRUE(mail.Send());

    const auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_TRUE(mails[0].Encrypted);
    EXPECT_EQ(mails[0].AuthUser, TSmtpTestServer::User());
    // This is the sender given in the SMTP dialogue, the bare address in angle brackets. The
    // display name belongs in the From header, checked below.
    EXPECT_EQ(mails[0].From, QStringLiteral("<frontdesk@hotel.example>"));
    EXPECT_EQ(mails[0].To, QStringList({"<support@maker.example>"}));
    const QByteArray data = mails[0].Data;
    EXPECT_TRUE(data.contains("Subject: Orvanta Error - Disk full\r\n"));
    EXPECT_TRUE(data.contains("From: Front Desk <frontdesk@hotel.example>\r\n"));
    EXPECT_TRUE(data.contains("filename=\"Message.txt\""));
    EXPECT_TRUE(data.contains("filename=\"ScreenDump.png\""));
    // Attachments travel as base64. The 22 bytes become 32 characters, which fit on one line of a
    // mail; a longer text could be wrapped and would not be found in one piece.
    EXPECT_TRUE(data.contains(QByteArray("Orvanta information:\r\n").toBase64()));
    // The commands are put in upper case before the comparison because SMTP does not distinguish
    // case.
    for (const QString& command : server.PlainCommands()) {
        EXPECT_FALSE(command.toUpper().startsWith(QStringLiteral("AUTH"))) << "credentials only after STARTTLS";
        EXPECT_FALSE(command.contains(TSmtpTestServer::Password()));
    }
}

// Without encryption on offer, Send() must give up before it logs in. The list of plain commands
// may hold a greeting but no AUTH, and no mail may have arrived.
TEST(Emailer, RefusesAServerWithoutTlsBeforeSendingAnything)
{
    TSmtpTestServer server(false);
    TOrvantaEmailerCL mail = Mailer(server);
    mail.AttachText(QStringLiteral("report"), QStringLiteral("Message.txt"));
    EXPECT_THROW(mail.Send(), EOrvantaException);
    EXPECT_TRUE(server.Mails().empty());
    for (const QString& command : server.PlainCommands())
        EXPECT_FALSE(command.toUpper().startsWith(QStringLiteral("AUTH"))) << command.toStdString();
}

TEST(Emailer, RefusesAnUntrustedCertificateAndWrongCredentials)
{
    TSmtpTestServer server;
    TOrvantaEmailerCL untrusted = Mailer(server);
    // The CA file is what vouches for the test server's certificate. Without it the connection
    // must fail although host, port and login are right.
    untrusted.CAFile.clear();
    EXPECT_THROW(untrusted.Send(), EOrvantaException);

    TOrvantaEmailerCL wrong = Mailer(server);
    wrong.Password = QStringLiteral("guess");
    EXPECT_THROW(wrong.Send(), EOrvantaException);
    // Covers both attempts, as they went to the same server.
    EXPECT_TRUE(server.Mails().empty());
}

// Line breaks in a subject or a name do not make Send() fail; they are replaced, and the mail goes
// out as one message.
TEST(Emailer, LineBreaksInHeadersDoNotMakeNewHeaders)
{
    TSmtpTestServer server;
    TOrvantaEmailerCL mail = Mailer(server);
    mail.Subject = QStringLiteral("Error\r\nBcc: victim@example.com");
    mail.From.Name = QStringLiteral("Front\nDesk");
    ASSERT_TRUE(mail.Send());
    const auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_FALSE(mails[0].Data.contains("\r\nBcc:"));
    // CR and LF become one space each, hence the two spaces between "Error" and "Bcc:".
    EXPECT_TRUE(mails[0].Data.contains("Subject: Error  Bcc: victim@example.com\r\n"));
    // The address in the subject has not become a recipient.
    EXPECT_EQ(mails[0].To.size(), 1);
}

TEST(Emailer, ASendPublishesEveryStageInOrderEndingWithTheEnd)
{
    TSmtpTestServer server;
    TOrvantaEmailerCL mail = Mailer(server);
    QList<TOrvantaEmailerStatus> stages;
    // Runs during Send() and refers to local variables, so mail and stages must outlive the call.
    mail.OnCallback = [&](TOrvantaEmailerCL* ASender, TOrvantaEmailerStatus AStatus) {
        EXPECT_EQ(ASender, &mail);
        stages << AStatus;
    };
    ASSERT_TRUE(mail.Send());
    EXPECT_EQ(stages, QList<TOrvantaEmailerStatus>({pesBegin, pesResolving, pesConnecting, pesConnected, pesStatusText,
                                                    pesDisconnecting, pesDisconnected, pesEnd}));
    // The last status stays readable after Send() and equals the last stage published.
    EXPECT_EQ(mail.LastStatus(), pesEnd);
    EXPECT_EQ(TOrvantaEmailerCL::StatusText(pesConnecting), QStringLiteral("Connecting to Sever"));

    // A refused connection never reaches the end.
    TOrvantaEmailerCL refused = Mailer(server);
    // Wrong credentials get past the connection and fail at the login, so the mailer stops at a
    // stage before pesEnd and keeps that as its last status.
    refused.Password = QStringLiteral("guess");
    EXPECT_THROW(refused.Send(), EOrvantaException);
    EXPECT_NE(refused.LastStatus(), pesEnd);
}

} // namespace vendrix
