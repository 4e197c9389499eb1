// The mail sender on both engines against a real mail server the test starts:
// what the receiver's mail parser reads (UTF-8 subject and names, copies and blind
// copies, HTML with its text alternative, attachments byte for byte), what is
// refused before anything goes (a missing attachment, a wrong login, a server
// without TLS, a server that never answers), and one mail log row per attempt
// with its outcome and never the password. The headers as the standards write
// them (MailHeaders): names with specials quoted, long texts in encoded words and
// folded, a Date with its numeric zone, a Message-ID each. Every failure tells a
// person what failed, in the language in use, the detail only in the logs
// (MailErrors).

#include "SmtpSink.h"

#include "core/TextCipher.h"
#include "diagnostics/DiagnosticsConfig.h"
#include "messaging/MailSend.h"
#include "reports/engine/ReportMail.h"
#include "schema/DatabaseSchema.h"
#include "settings/SettingsFixture.h"
#include "support/QtPrinters.h"
#include "support/RecordingPrompter.h"
#include "support/ShippedLanguages.h"
#include "support/TimeZoneInUse.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTimeZone>
#include <ctime>
#include <functional>

namespace vendrix {

namespace {

// LogRows fills this by position: nine strings, then three numbers, in the order of its SELECT.
// Neighbouring fields share a type, so a swapped pair would compile and put values under the wrong
// names; change the struct, the column list and the indexes together.
struct TLogRow {
    QString Result, Error, To, Cc, Bcc, Server, User, Password, Attachments;
    int Port = 0, Tls = 0, MailType = 0;
};

// Points the background mail settings at a sink server and keeps what the tests compare: the mails
// taken, the log rows and the messages shown. MailHeaders and MailErrors derive from it, so a
// change to these defaults reaches their tests too.
class MailSender : public TSettingsTest {
public:
    // Stores the NonGUI settings, which a send with its interactive flag false reads. A fatal
    // failure in here makes googletest skip the test body, so no test runs without its folder.
    void SetUp() override
    {
        TSettingsTest::SetUp();
        {
            // The inner block ends the guard's life before the settings below are written.
            TXStateGuard work(QStringLiteral("MailSender.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"Maillog", "Personel"});
            work.Commit();
        }
        TDialog::SetPrompter(&prompter);
        ASSERT_TRUE(files.isValid());
        WriteFile(QStringLiteral("bill.pdf"), QByteArray("%PDF-1.4\n\x00\x01\xfe\xff binary", 24));
        // The blank and the Danish letters in this name make the attachment test cover the
        // encoding of file names as well as of contents.
        WriteFile(QStringLiteral("Kvittering ÆØÅ.txt"), QStringLiteral("Tak for besøget\r\n").toUtf8());
        THotelSetupTX::SetSetting(hsHostNonGUI, QStringLiteral("127.0.0.1"), 0);
        THotelSetupTX::SetSettingBool(hsAuthenticationNonGUI, true, 0);
        THotelSetupTX::SetSetting(hsUserIdNonGUI, QLatin1String(TSmtpSink::kUser), 0);
        THotelSetupTX::SetSetting(hsPasswordNonGUI, QLatin1String(TSmtpSink::kPassword), 0);
        THotelSetupTX::SetSetting(hsEmailFromNonGUI, QStringLiteral("booking@hotel.test"), 0);
        Port(sink.Port("starttls"));
    }
    // The prompter is a member of this fixture, so the global pointer to it has to be cleared
    // before the fixture is destroyed.
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TSettingsTest::TearDown();
    }

    // Changes the background route's port only; the interactive route has its own setting,
    // hsSMTPPort.
    void Port(int APort) { THotelSetupTX::SetSettingInt(hsSMTPPortNonGUI, APort, 0); }
    QString File(const QString& AName) const { return files.filePath(AName); }
    // A failed ASSERT_TRUE leaves only this helper: the test is marked as failed, but a test body
    // that called it carries on.
    void WriteFile(const QString& AName, const QByteArray& AData)
    {
        QFile f(File(AName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AData);
    }
    // A file that cannot be opened reads as empty, the same as a file without content.
    QByteArray Read(const QString& AName) const
    {
        QFile f(File(AName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Rows come in the order of their ids, so the last one belongs to the latest attempt.
    QList<TLogRow> LogRows()
    {
        QList<TLogRow> rows;
        QSqlQuery q = db.Exec("SELECT Result, ErrorMessage, ToAddress, CCAddress, BCCAddress, SMTPServer,"
                              " SMTPUsername, SMTPPassword, AttachmentFiles, SMTPPort, SMTPTLSSSLMode, MailType"
                              " FROM Maillog ORDER BY MaillogID");
        while (q.next())
            rows << TLogRow{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                            q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString(),
                            q.value(8).toString(), q.value(9).toInt(),    q.value(10).toInt(),   q.value(11).toInt()};
        return rows;
    }

    // googletest builds a new fixture object for each test, so these three are not carried from
    // one test to the next. Within one test the sink's mails add up, which is why the case loop
    // compares counts from before and after a send.
    TSmtpSink sink;
    QTemporaryDir files;
    TRecordingPrompter prompter;
};

// The mail a case sends, and what it must give.
struct TCase {
    const char* Name;
    // Runs after the loop has put the default settings back and just before the send, so it may
    // change settings as well as the mail.
    std::function<void(MailSender&, TMailSender&)> Prepare;
    // Decides four checks of the loop: the return value, whether the sink holds one mail more, the
    // row's Result, and whether the row's Error is empty.
    bool Sent;
    // Checks the mail the server took (none when not sent) and the error text.
    std::function<void(const MailSender&, const TSunkMail*, const QString&)> Check;
};

} // namespace

// Each case states only what differs from a working send; the loop below holds the checks that
// apply to them all. A new case therefore also gets the log row, password and prompter checks.
TEST_F(MailSender, WhatTheServerTakesAndWhatTheLogKeeps)
{
    const QString subject = QStringLiteral("Kvittering – Ærøskøbing ✓");
    const TCase cases[] = {
        {"UTF-8 subject and names, copies, HTML with its text, two attachments",
         [&](MailSender& t, TMailSender& m) {
             m.FromName = QStringLiteral("Hôtel Ærø");
             m.Subject = subject;
             m.ToAddress = QStringLiteral("guest@example.test");
             m.CcToAddress = QStringLiteral("cc1@example.test; cc2@example.test");
             m.BccToAddress = QStringLiteral("hidden@example.test");
             m.Body = QStringLiteral("<html><body><p>Tak for besøget</p><p>Line&nbsp;two</p></body></html>");
             m.TextFormat = bfHTML;
             // The list is separated by commas, with the first path bare and the second in double
             // quotes, so both ways of writing an entry are read in one mail.
             m.AttachmentFileName = t.File(QStringLiteral("bill.pdf")) + QStringLiteral(",\"")
                                    + t.File(QStringLiteral("Kvittering ÆØÅ.txt")) + QLatin1Char('"');
         },
         true,
         [&](const MailSender& t, const TSunkMail* mail, const QString& error) {
             EXPECT_TRUE(error.isEmpty()) << error.toStdString();
             // Inside a lambda this leaves only the lambda, which is enough to avoid using a null
             // mail; the loop's own checks still run.
             ASSERT_TRUE(mail);
             EXPECT_TRUE(mail->Envelope.value(QStringLiteral("encrypted")).toBool());
             EXPECT_EQ(mail->Envelope.value(QStringLiteral("auth_user")).toString(), QLatin1String(TSmtpSink::kUser));
             EXPECT_EQ(mail->Envelope.value(QStringLiteral("mail_from")).toString(),
                       QStringLiteral("booking@hotel.test"));
             // The envelope lists To, then the copies, then the blind copy. It is the one place
             // where the receiving side may see the blind copy.
             EXPECT_EQ(
                 mail->Envelope.value(QStringLiteral("rcpt_tos")).toArray(),
                 QJsonArray({"guest@example.test", "cc1@example.test", "cc2@example.test", "hidden@example.test"}));
             EXPECT_EQ(mail->Header("subject"), subject);
             // The name comes from the mail and the address from the hsEmailFromNonGUI setting,
             // since the case fills in no FromAddress.
             EXPECT_EQ(mail->Header("from"), QStringLiteral("Hôtel Ærø <booking@hotel.test>"));
             EXPECT_EQ(mail->Header("reply-to"), QStringLiteral("booking@hotel.test"));
             // The addresses were entered with a semicolon between them; the header has to carry
             // the comma that mail standards use.
             EXPECT_EQ(mail->Header("cc"), QStringLiteral("cc1@example.test, cc2@example.test"));
             EXPECT_TRUE(mail->Header("bcc").isEmpty()) << "blind copies only in the envelope";
             EXPECT_EQ(mail->Mime.value(QStringLiteral("alternative")).toArray(),
                       QJsonArray({"text/plain", "text/html"}));
             const QJsonArray parts = mail->Parts();
             // Two alternatives come first, plain text before HTML, and then the two files, so
             // attachment i is part 2 + i. The count is asserted because the lines below index
             // into the array.
             ASSERT_EQ(parts.size(), 4);
             // The plain part is made from the HTML: each paragraph becomes a line, joined by
             // CRLF, with the tags gone and the entity resolved.
             EXPECT_EQ(parts[0].toObject().value(QStringLiteral("text")).toString(),
                       QStringLiteral("Tak for besøget\r\nLine two"));
             EXPECT_TRUE(parts[1]
                             .toObject()
                             .value(QStringLiteral("text"))
                             .toString()
                             .contains(QStringLiteral("<p>Tak for besøget</p>")));
             const QString names[] = {QStringLiteral("bill.pdf"), QStringLiteral("Kvittering ÆØÅ.txt")};
             const char* types[] = {"application/pdf", "text/plain"};
             for (int i = 0; i < 2; ++i) {
                 const QJsonObject part = parts[2 + i].toObject();
                 EXPECT_EQ(part.value(QStringLiteral("filename")).toString(), names[i]);
                 EXPECT_EQ(part.value(QStringLiteral("disposition")).toString(), QStringLiteral("attachment"));
                 EXPECT_EQ(part.value(QStringLiteral("content_type")).toString(), QLatin1String(types[i]));
                 // The bytes are compared with the file on disk, so line ends or bytes altered on
                 // the way would show.
                 EXPECT_EQ(QByteArray::fromBase64(part.value(QStringLiteral("data")).toString().toLatin1()),
                           t.Read(names[i]))
                     << names[i].toStdString();
             }
         }},
        {"TLS from the first byte on its own port, a plain body",
         [&](MailSender& t, TMailSender& m) {
             // Port and TLS mode have to change together, because this port expects TLS before any
             // SMTP command. The loop resets both for the next case.
             t.Port(t.sink.Port("implicit"));
             THotelSetupTX::SetSettingInt(hsEMailTLSNonGUI, 2, 0);
             m.Subject = QStringLiteral("Report");
             m.ToAddress = QStringLiteral("manager@example.test");
             m.Body = QStringLiteral("Night audit done.");
         },
         true,
         [&](const MailSender&, const TSunkMail* mail, const QString& error) {
             EXPECT_TRUE(error.isEmpty()) << error.toStdString();
             ASSERT_TRUE(mail);
             EXPECT_EQ(mail->Envelope.value(QStringLiteral("port")).toString(), QStringLiteral("implicit"));
             EXPECT_EQ(mail->Envelope.value(QStringLiteral("auth_user")).toString(), QLatin1String(TSmtpSink::kUser));
             ASSERT_EQ(mail->Parts().size(), 1);
             EXPECT_EQ(mail->Parts()[0].toObject().value(QStringLiteral("content_type")).toString(),
                       QStringLiteral("text/plain"));
             EXPECT_EQ(mail->Parts()[0].toObject().value(QStringLiteral("text")).toString(),
                       QStringLiteral("Night audit done."));
         }},
        {"a password stored enciphered logs in",
         [&](MailSender&, TMailSender& m) {
             // The other cases store the password in plain form, so together they show that the
             // sender accepts either form and hands the server the same password.
             THotelSetupTX::SetSetting(
                 hsPasswordNonGUI, EncryptText(QLatin1String(TSmtpSink::kPassword), TCipherKeys::Installed().Current),
                 0);
             m.Subject = QStringLiteral("Bill");
             m.ToAddress = QStringLiteral("guest@example.test");
         },
         true,
         [&](const MailSender&, const TSunkMail* mail, const QString& error) {
             EXPECT_TRUE(error.isEmpty()) << error.toStdString();
             ASSERT_TRUE(mail);
             EXPECT_EQ(mail->Envelope.value(QStringLiteral("auth_user")).toString(), QLatin1String(TSmtpSink::kUser));
         }},
        {"one of two attachments missing: nothing is sent and the missing one is named",
         [&](MailSender& t, TMailSender& m) {
             m.Subject = QStringLiteral("Bill");
             m.ToAddress = QStringLiteral("guest@example.test");
             // The file that exists comes first, so a sender that simply skipped what it could not
             // find would still have something to send and would fail this case.
             m.AttachmentFileName = t.File(QStringLiteral("bill.pdf")) + QLatin1Char(',')
                                    + t.File(QStringLiteral("gone.pdf"));
         },
         false,
         [&](const MailSender&, const TSunkMail*, const QString& error) {
             EXPECT_TRUE(error.contains(QStringLiteral("gone.pdf"))) << error.toStdString();
         }},
        {"a refused login",
         [&](MailSender&, TMailSender& m) {
             // The wrong password also matters to the loop, which searches the log row's texts for
             // it as well as for the right one.
             THotelSetupTX::SetSetting(hsPasswordNonGUI, QStringLiteral("Wrong-guess"), 0);
             m.Subject = QStringLiteral("Bill");
             m.ToAddress = QStringLiteral("guest@example.test");
         },
         false,
         [&](const MailSender&, const TSunkMail*, const QString& error) {
             EXPECT_EQ(error, QStringLiteral("The mail server refused the login."));
         }},
        {"a server without TLS gets neither the login nor the mail",
         [&](MailSender& t, TMailSender& m) {
             t.Port(t.sink.Port("plain"));
             m.Subject = QStringLiteral("Bill");
             m.ToAddress = QStringLiteral("guest@example.test");
         },
         false,
         [&](const MailSender& t, const TSunkMail*, const QString& error) {
             EXPECT_EQ(error,
                       QStringLiteral("The mail server offers no encrypted connection, so nothing was sent to it."));
             // Recorded commands start with the name of their port, so the prefix leaves out what
             // arrived on the others. On the plain port nothing but the greeting is allowed: a
             // login or a sender command would mean that something went out unencrypted.
             for (const QString& command : t.sink.Commands())
                 if (command.startsWith(QStringLiteral("plain "))) {
                     EXPECT_TRUE(command.endsWith(QStringLiteral(" EHLO"))) << command.toStdString();
                 }
         }},
        {"a server that never answers is given up after the time-out",
         [&](MailSender& t, TMailSender& m) {
             t.Port(t.sink.Port("silent"));
             // Two seconds keep the case short, as the silent port makes the sender wait out the
             // whole time.
             m.TimeOutSeconds = 2;
             m.Subject = QStringLiteral("Bill");
             m.ToAddress = QStringLiteral("guest@example.test");
         },
         false,
         [&](const MailSender&, const TSunkMail*, const QString& error) {
             EXPECT_EQ(error, QStringLiteral("The mail server did not answer in time."));
         }},
        {"Exchange Web Services cannot be reached from here",
         [&](MailSender&, TMailSender& m) {
             // The host settings still point at the working sink, so the unchanged mail count
             // shows that the sender does not fall back to SMTP when this route fails.
             THotelSetupTX::SetSettingBool(hsEmailExchangeWSEnabled, true, 0);
             m.Subject = QStringLiteral("Bill");
             m.ToAddress = QStringLiteral("guest@example.test");
         },
         false,
         [&](const MailSender&, const TSunkMail*, const QString& error) {
             EXPECT_TRUE(error.contains(QStringLiteral("not available on this platform"))) << error.toStdString();
         }},
    };

    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Settings outlive a case, so the ones that cases change are put back first. Without this,
        // the wrong password of one case would make the next fail at the login. A case that
        // changes another setting needs its reset added here.
        THotelSetupTX::SetSettingInt(hsEMailTLSNonGUI, 0, 0);
        THotelSetupTX::SetSettingBool(hsEmailExchangeWSEnabled, false, 0);
        THotelSetupTX::SetSetting(hsPasswordNonGUI, QLatin1String(TSmtpSink::kPassword), 0);
        Port(sink.Port("starttls"));
        const int mailsBefore = int(sink.Mails().size());
        const int rowsBefore = int(LogRows().size());
        TMailSender mail;
        // Gives the sender the sink's own CA file for the TLS connection.
        mail.CAFile = sink.CAFile();
        c.Prepare(*this, mail);
        QString error;
        EXPECT_EQ(mail.SendSMTPMail(error, mltBill, false, mail.TextFormat), c.Sent) << error.toStdString();
        // This local list owns the mail whose address Check receives; a pointer into a temporary
        // list would dangle.
        const QList<TSunkMail> mails = sink.Mails();
        EXPECT_EQ(int(mails.size()), mailsBefore + (c.Sent ? 1 : 0));
        // Null unless this case added a mail. Passing the last mail regardless would hand a
        // refused case the mail of an earlier one.
        c.Check(*this, mails.size() > mailsBefore ? &mails.last() : nullptr, error);

        const QList<TLogRow> rows = LogRows();
        // Asserted, because last() below must not be called on an empty list.
        ASSERT_EQ(int(rows.size()), rowsBefore + 1) << "one row per attempt";
        const TLogRow& row = rows.last();
        EXPECT_EQ(row.Result, c.Sent ? QStringLiteral("SUCCESS") : QStringLiteral("FAILED"));
        // The person's text first, then how it failed; the person is told no class name.
        EXPECT_TRUE(c.Sent ? row.Error.isEmpty() : row.Error.startsWith(error)) << row.Error.toStdString();
        EXPECT_FALSE(error.contains(QStringLiteral("TOrvantaEmailerCL"))) << error.toStdString();
        // The row keeps the addresses as they were entered: the first case logs its two copies
        // with the semicolon, although the header has a comma. The blind copy is logged too.
        EXPECT_EQ(row.To, mail.ToAddress);
        EXPECT_EQ(row.Cc, mail.CcToAddress);
        EXPECT_EQ(row.Bcc, mail.BccToAddress);
        EXPECT_EQ(row.MailType, int(mltBill));
        EXPECT_TRUE(row.Password.isEmpty());
        // Covers the text columns where a password might slip in, such as a server's answer copied
        // into the error; the password column itself is checked above.
        for (const QString& value : {row.Error, row.Server, row.User, row.Attachments})
            EXPECT_FALSE(value.contains(QLatin1String(TSmtpSink::kPassword)) || value.contains("Wrong-guess"));
        EXPECT_TRUE(prompter.Messages.isEmpty()) << "a background send shows nothing";
    }
}

TEST_F(MailSender, AMailWithoutSenderOrReceiverIsRefusedWithoutARow)
{
    // With the setting empty there is no sender to fall back on when the mail's own FromAddress is
    // blank.
    THotelSetupTX::SetSetting(hsEmailFromNonGUI, QString(), 0);
    // The first pair shows that blanks alone do not count as a sender, the second that a valid
    // sender does not make up for an empty receiver.
    for (const auto& [from, to] : {std::pair{"   ", "guest@example.test"}, std::pair{"desk@hotel.test", ""}}) {
        TMailSender mail;
        mail.FromAddress = QLatin1String(from);
        mail.ToAddress = QLatin1String(to);
        QString error;
        EXPECT_FALSE(mail.SendSMTPMail(error, mltGeneral, false));
        EXPECT_TRUE(error.startsWith(QStringLiteral("Both To and From address must be filled in")))
            << error.toStdString();
    }
    // Unlike the failed attempts of the case table, a mail refused at this point counts as no
    // attempt, so the log stays empty.
    EXPECT_TRUE(LogRows().isEmpty());
    EXPECT_TRUE(sink.Mails().isEmpty());
}

TEST_F(MailSender, HostedMailGoesToItsSubmissionPortWithStartTls)
{
    // The interactive set with a hosted mail server: 587 and STARTTLS whatever
    // the port and TLS settings say. Nothing listens there on this machine, or
    // something that is not the sink: the row tells the route.
    THotelSetupTX::SetSetting(hsHost, QStringLiteral("127.0.0.1"), 0);
    // Port and TLS mode deliberately lead to the sink. Had the sender followed them, the sink
    // would hold a mail and the row would show the sink's port.
    THotelSetupTX::SetSettingInt(hsSMTPPort, sink.Port("starttls"), 0);
    THotelSetupTX::SetSettingInt(hsEMailTLS, 2, 0);
    THotelSetupTX::SetSettingBool(hsEmailServerIsOffice365, true, 0);
    TMailSender mail;
    mail.CAFile = sink.CAFile();
    mail.TimeOutSeconds = 5;
    mail.FromAddress = QStringLiteral("desk@hotel.test");
    mail.ToAddress = QStringLiteral("guest@example.test");
    QString error;
    // The result is ignored because it depends on what answers on port 587 of the machine; the log
    // row is written either way.
    mail.SendSMTPMail(error, mltConfirmation, true);
    const QList<TLogRow> rows = LogRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].Port, 587);
    // The setting says 2 and the row must say 3: the log records the mode the sender used, not the
    // one that was set.
    EXPECT_EQ(rows[0].Tls, 3);
    EXPECT_TRUE(sink.Mails().isEmpty());
}

TEST_F(MailSender, TheDesktopComposerGetsTheMailAndItsFiles)
{
    // A launcher in xdg-email's place that writes its arguments and copies the
    // files it is given.
    const QString out = File(QStringLiteral("composer"));
    // The folder must exist before the script runs, since the script appends to a file in it and
    // copies attachments into it.
    QDir().mkpath(out);
    // The first argument is the output folder and is shifted away; the rest are written one per
    // line, and whatever follows --attach is copied. The closing assignment also gives the loop a
    // zero exit status, which the test before it would not do for an argument that is no
    // attachment.
    WriteFile(QStringLiteral("composer.sh"),
              "#!/bin/sh\nout=\"$1\"; shift\nprev=\"\"\nfor a in \"$@\"; do\n  printf '%s\\n' \"$a\" >> \"$out/args\"\n"
              "  [ \"$prev\" = \"--attach\" ] && cp \"$a\" \"$out/\"\n  prev=\"$a\"\ndone\n");
    const QString script = File(QStringLiteral("composer.sh"));
    // Runs the script through the shell with the output folder put before the composer's
    // arguments. An exit code means something only after a normal exit, so success needs both; the
    // script's error output becomes the error text.
    TMailClientTransport::SetLauncher([&](const QStringList& AArguments, QString& AError) {
        QProcess p;
        p.start(QStringLiteral("/bin/sh"), QStringList{script, out} + AArguments);
        p.waitForFinished(60000);
        if (p.exitCode() != 0)
            AError = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    });
    // Type 0 makes SendEmail take the desktop composer; the mail server settings play no part in
    // this test.
    THotelSetupTX::SetSettingInt(hsMAPIType, 0, 0);
    TMailSender mail;
    mail.Subject = QStringLiteral("Bekræftelse");
    mail.Body = QStringLiteral("Velkommen");
    mail.ToAddress = QStringLiteral("guest@example.test");
    mail.CcToAddress = QStringLiteral("cc@example.test");
    mail.AttachmentFileName = File(QStringLiteral("bill.pdf"));
    QString error;
    ASSERT_TRUE(mail.SendEmail(error, mltConfirmation)) << error.toStdString();
    QFile args(out + QStringLiteral("/args"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after the last line end. The receiver stands last and
    // without an option, while the copy has one, so the order matters in this comparison.
    EXPECT_EQ(QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              QStringList({"--utf8", "--cc", "cc@example.test", "--subject", "Bekræftelse", "--body", "Velkommen",
                           "--attach", File(QStringLiteral("bill.pdf")), "guest@example.test"}));
    // Checks that the path handed over led to a readable file with the right content while the
    // launcher ran.
    QFile copy(out + QStringLiteral("/bill.pdf"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), Read(QStringLiteral("bill.pdf")));

    // A missing file stops the mail before the composer opens.
    mail.AttachmentFileName += QStringLiteral(",") + File(QStringLiteral("gone.pdf"));
    EXPECT_FALSE(mail.SendEmail(error, mltConfirmation));
    // The good attachment is still first in the list, so the error has to single out the missing
    // one.
    EXPECT_TRUE(error.contains(QStringLiteral("gone.pdf")));
    EXPECT_TRUE(LogRows().isEmpty()) << "the composer's mails are not the mail log's";
}

TEST_F(MailSender, AReportMailGoesThroughTheSenderAndIsLogged)
{
    TReportMail report;
    report.FromAddress = QStringLiteral("reports@hotel.test");
    report.ToAddress = QStringLiteral("owner@example.test");
    report.Subject = QStringLiteral("Z report");
    report.Body = QStringLiteral("Attached.");
    report.Attachments = File(QStringLiteral("bill.pdf"));
    report.MailType = mltAutoReport;
    QString error;
    // Works on a copy of the current configuration, so only the CA file differs. The report mail
    // is given no CA file of its own here; it reaches the sender by way of the configuration.
    auto config = std::make_shared<TDiagnosticsConfig>(*DiagnosticsConfig());
    config->MailCAFile = sink.CAFile();
    SetDiagnosticsConfig(config);
    const bool sent = SendReportMail(error, report);
    // Reset before the ASSERT below, which would otherwise leave the test on a failure with the
    // changed configuration still in place.
    SetDiagnosticsConfig(nullptr);
    ASSERT_TRUE(sent) << error.toStdString();
    const QList<TSunkMail> mails = sink.Mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].Header("subject"), QStringLiteral("Z report"));
    const QList<TLogRow> rows = LogRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].Result, QStringLiteral("SUCCESS"));
    EXPECT_EQ(rows[0].MailType, int(mltAutoReport));
}

namespace {

// The headers of the program's mails as a receiver's mail parser reads them.
class MailHeaders : public MailSender {
protected:
    // Sends AMail by the background route; the mail the server took.
    TSunkMail Send(TMailSender& AMail)
    {
        AMail.CAFile = sink.CAFile();
        // A test that does not care about the subject can leave it empty; one that is already set
        // is kept.
        if (AMail.Subject.isEmpty())
            AMail.Subject = QStringLiteral("Bill");
        QString error;
        // EXPECT and not ASSERT, because googletest's fatal checks can only be used in functions
        // that return void.
        EXPECT_TRUE(AMail.SendSMTPMail(error, mltBill, false)) << error.toStdString();
        const QList<TSunkMail> mails = sink.Mails();
        return mails.isEmpty() ? TSunkMail() : mails.last();
    }
    // The mailer itself on the sink's STARTTLS port, logged in.
    TOrvantaEmailerCL Mailer() const
    {
        // Goes round TMailSender and the settings: host, port and login are filled in directly.
        // The date test needs this to set the Date field itself.
        TOrvantaEmailerCL mail;
        mail.From = {QStringLiteral("booking@hotel.test"), QStringLiteral("Hotel Nord")};
        mail.AddRecipient(QStringLiteral("guest@example.test"));
        mail.Subject = QStringLiteral("Bill");
        mail.Host = QStringLiteral("127.0.0.1");
        mail.Port = sink.Port("starttls");
        mail.UseAuthentication = true;
        mail.UserName = QLatin1String(TSmtpSink::kUser);
        mail.Password = QLatin1String(TSmtpSink::kPassword);
        mail.CAFile = sink.CAFile();
        return mail;
    }
};

// 78 characters is the line length the mail format standard recommends. The checks are not fatal,
// so one run names each line that is too long.
void ExpectFoldedWithoutDefects(const TSunkMail& AMail)
{
    EXPECT_TRUE(AMail.Defects().isEmpty()) << AMail.Defects().join(QLatin1Char('\n')).toStdString();
    for (const QString& line : AMail.HeaderLines())
        EXPECT_LE(line.size(), 78) << line.toStdString();
}

// Adds nothing to the fixture; the type of its own gives these tests their own suite name in
// googletest.
class MailErrors : public MailSender {};

} // namespace

TEST_F(MailHeaders, NamesWithSpecialsAreOneMailboxEachAsTheyWereGiven)
{
    struct TCase {
        QString Sender;
        // Longer than one encoded word: Python's address parser keeps the blank
        // between two words where RFC 2047 joins them, so the name is read by
        // the standard's rule (email.header) and the mailbox by the parser.
        bool Words = false;
    };
    // In a header a bare comma separates addresses, and quotes, backslashes and parentheses have
    // meanings of their own, so such names must be quoted or encoded. The third case needs
    // encoding and has a comma as well; the fourth is too long for one encoded word.
    const QList<TCase> cases = {
        {QStringLiteral("Hotel Nord, Oslo")},
        {QStringLiteral("Hotel \"Nord\" \\ Oslo (desk)")},
        {QStringLiteral("Hôtel Nord, Ærø")},
        {QStringLiteral("Şişli Çarşı Oteli ve Kongre Merkezi, İstanbul Boğaziçi Rezervasyon Bölümü ğüşıöç"), true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Sender.toStdString());
        TMailSender mail;
        mail.FromName = c.Sender;
        // A comma or semicolon inside quotes belongs to the name, and only the semicolon outside
        // them separates. This line therefore gives two receivers and the copy line below gives
        // one.
        mail.ToAddress = QStringLiteral("\"Hansen, Lars\" <lars@example.test>; anna@example.test");
        mail.CcToAddress = QStringLiteral("\"Berg; Anna\" <cc@example.test>");
        const TSunkMail sunk = Send(mail);
        const QStringList from = sunk.Mailboxes("from");
        // An unquoted "Hotel Nord, Oslo" would be read as two mailboxes. The assertion also guards
        // the index used next.
        ASSERT_EQ(from.size(), 1) << from.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(from[0].endsWith(QStringLiteral(" <booking@hotel.test>"))) << from[0].toStdString();
        EXPECT_EQ(c.Words ? sunk.FromDecoded() : from[0], c.Sender + QStringLiteral(" <booking@hotel.test>"));
        // The sink writes a mailbox as name, blank, address, so one without a name starts with the
        // blank.
        EXPECT_EQ(sunk.Mailboxes("to"), (QStringList{"Hansen, Lars <lars@example.test>", " <anna@example.test>"}));
        EXPECT_EQ(sunk.Mailboxes("cc"), QStringList{"Berg; Anna <cc@example.test>"});
        EXPECT_EQ(sunk.Mailboxes("reply-to"), QStringList{" <booking@hotel.test>"});
        EXPECT_EQ(sunk.Envelope.value(QStringLiteral("rcpt_tos")).toArray(),
                  QJsonArray({"lars@example.test", "anna@example.test", "cc@example.test"}));
        ExpectFoldedWithoutDefects(sunk);
    }
}

TEST_F(MailHeaders, TheDateCarriesItsNumericZoneAndIsTheSendingMoment)
{
    // Sets the zone for the whole test, so the expected offsets do not depend on the machine it
    // runs on.
    const TTimeZoneInUse oslo("Europe/Oslo");
    struct TCase {
        QDateTime Moment;
        int Offset;
    };
    // One moment on each side of summer time: 10:30:05 UTC is 11:30:05 in January, 3600 seconds
    // ahead, and 12:30:05 in July, 7200 ahead. An offset taken from today's date instead of the
    // mail's would fail one of them.
    for (const TCase& c : {TCase{QDateTime(QDate(2027, 1, 15), QTime(10, 30, 5), Qt::UTC), 3600},
                           TCase{QDateTime(QDate(2027, 7, 15), QTime(10, 30, 5), Qt::UTC), 7200}}) {
        SCOPED_TRACE(c.Moment.toString(Qt::ISODate).toStdString());
        TOrvantaEmailerCL mail = Mailer();
        mail.Date = c.Moment;
        ASSERT_TRUE(mail.Send());
        const TSunkMail sunk = sink.Mails().last();
        // The moment and the offset are checked apart, since a right local time with a wrong zone
        // would be a different moment, and the right moment could still be written in another
        // zone.
        EXPECT_EQ(sunk.Date().toUTC(), c.Moment) << sunk.DateText().toStdString();
        EXPECT_EQ(sunk.Date().offsetFromUtc(), c.Offset) << sunk.DateText().toStdString();
    }
    // Undated: the moment the program's sender sent it.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    TMailSender mail;
    mail.ToAddress = QStringLiteral("guest@example.test");
    const TSunkMail sunk = Send(mail);
    const QDateTime after = QDateTime::currentDateTimeUtc();
    // A Date header has whole seconds: a mail sent at 10:00:00.9 reads 10:00:00, earlier than the
    // clock before the send. That is why the lower limit was taken a second early.
    EXPECT_GE(sunk.Date().toUTC(), before) << sunk.DateText().toStdString();
    EXPECT_LE(sunk.Date().toUTC(), after) << sunk.DateText().toStdString();
    EXPECT_EQ(sunk.Date().offsetFromUtc(), QDateTime::currentDateTime().offsetFromUtc());
}

TEST_F(MailHeaders, EveryMailHasAMessageIdOfItsOwnInTheSendersDomain)
{
    QStringList ids;
    // Both mails have the same content, so the ids cannot differ on account of it.
    for (int i = 0; i < 2; ++i) {
        TMailSender mail;
        mail.ToAddress = QStringLiteral("guest@example.test");
        ids << Send(mail).Header("message-id");
    }
    EXPECT_NE(ids[0], ids[1]);
    // The id is 32 lower-case hexadecimal digits followed by the domain of the sender address from
    // the settings, not the name of the machine.
    for (const QString& id : ids)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^<[0-9a-f]{32}@hotel\\.test>$")).match(id).hasMatch())
            << id.toStdString();
}

TEST_F(MailHeaders, ALongTurkishSubjectIsFoldedInWholeCharactersAndReadsAsItself)
{
    QString subject;
    while (subject.size() < 400)
        subject += QStringLiteral("Rezervasyonunuz için teşekkürler, Şişli'deki otelimizde görüşmek üzere! ");
    // The loop overshoots to whole sentences, so the text is cut to exactly 400 characters; index
    // 399 is then the last one.
    subject.truncate(400);
    // Two-byte characters at every distance from a word's end.
    subject.replace(399, 1, QStringLiteral("ş"));
    TMailSender mail;
    mail.ToAddress = QStringLiteral("guest@example.test");
    mail.Subject = subject;
    const TSunkMail sunk = Send(mail);
    // Equality also shows that no character was split between two encoded words, as each word is
    // decoded for itself.
    EXPECT_EQ(sunk.Header("subject"), subject);
    ExpectFoldedWithoutDefects(sunk);
    int subjectLines = 0;
    bool inSubject = false;
    // A header goes on over the lines that start with a blank, and the first line that does not
    // ends it. "Subject:" with two such lines before the next header counts as three.
    for (const QString& line : sunk.HeaderLines()) {
        inSubject = line.startsWith(QLatin1String("Subject:")) || (inSubject && line.startsWith(QLatin1Char(' ')));
        subjectLines += inSubject ? 1 : 0;
    }
    // Even unencoded, 400 characters at 78 a line need six lines, so five or fewer would mean that
    // the folding did not work.
    EXPECT_GT(subjectLines, 5) << "the subject is folded over several lines";
}

TEST_F(MailErrors, ARefusedLoginARefusedRecipientAndAnUnknownRouteSayWhyInTheUsersLanguage)
{
    struct TCase {
        const char* Language;
        QString Login, Recipient, Route;
    };
    // Each text is the whole message a person sees, with the refused address or route number at
    // the place the language wants it; in Turkish both stand elsewhere in the sentence than in
    // English.
    const QList<TCase> cases = {
        {"en", "The mail server refused the login.", "The mail server refused the recipient nobody@example.test.",
         "Mails cannot be sent: the mail route 3 is not known"},
        {"da", "Mailserveren afviste login.", "Mailserveren afviste modtageren nobody@example.test.",
         "Mails kan ikke sendes: mailvejen 3 er ukendt"},
        {"no", "E-postserveren avviste innloggingen.", "E-postserveren avviste mottakeren nobody@example.test.",
         "E-post kan ikke sendes: e-postveien 3 er ukjent"},
        {"sv", "E-postservern nekade inloggningen.", "E-postservern nekade mottagaren nobody@example.test.",
         "E-post kan inte skickas: e-postvägen 3 är okänd"},
        {"tr", "E-posta sunucusu girişi reddetti.", "E-posta sunucusu nobody@example.test alıcısını reddetti.",
         "E-postalar gönderilemiyor: 3 e-posta yolu bilinmiyor"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Language);
        // Lives for one round, so the three attempts below run in this language and the next round
        // starts with its own.
        const TShippedLanguage language(c.Language);
        QString error;
        {
            THotelSetupTX::SetSetting(hsPasswordNonGUI, QStringLiteral("Wrong-guess"), 0);
            TMailSender mail;
            mail.CAFile = sink.CAFile();
            mail.ToAddress = QStringLiteral("guest@example.test");
            EXPECT_FALSE(mail.SendSMTPMail(error, mltBill, false));
            EXPECT_EQ(error, c.Login);
            // The log keeps how: the server's own answer.
            EXPECT_TRUE(LogRows().last().Error.contains(QStringLiteral("535"))) << LogRows().last().Error.toStdString();
            // The right password must be back before the next attempt, which has to get past the
            // login to reach the recipient check.
            THotelSetupTX::SetSetting(hsPasswordNonGUI, QLatin1String(TSmtpSink::kPassword), 0);
        }
        {
            // The copy is the refused one, and it is named.
            TMailSender mail;
            mail.CAFile = sink.CAFile();
            mail.ToAddress = QStringLiteral("guest@example.test");
            // The receiver is acceptable and only the copy is refused. The whole mail is still
            // given up, as the empty sink at the end shows, and the message must name the copy and
            // not the receiver.
            mail.CcToAddress = QStringLiteral("nobody@example.test");
            EXPECT_FALSE(mail.SendSMTPMail(error, mltBill, false));
            EXPECT_EQ(error.toStdString(), c.Recipient.toStdString()) << LogRows().last().Error.toStdString();
            EXPECT_TRUE(LogRows().last().Error.contains(QStringLiteral("550"))) << LogRows().last().Error.toStdString();
        }
        {
            // Route 3 is turned down by SendEmail itself, so this mail needs neither a CA file nor
            // a working server.
            THotelSetupTX::SetSettingInt(hsMAPIType, 3, 0);
            TMailSender mail;
            mail.ToAddress = QStringLiteral("guest@example.test");
            EXPECT_FALSE(mail.SendEmail(error, mltGeneral));
            EXPECT_EQ(error, c.Route);
            // Back to the desktop route, so the unknown type does not stay in the settings for the
            // next round.
            THotelSetupTX::SetSettingInt(hsMAPIType, 0, 0);
        }
    }
    // Holds over all fifteen attempts, three in each of the five languages.
    EXPECT_TRUE(sink.Mails().isEmpty());
    EXPECT_TRUE(prompter.Messages.isEmpty()) << "a background send shows nothing";
}

} // namespace vendrix
