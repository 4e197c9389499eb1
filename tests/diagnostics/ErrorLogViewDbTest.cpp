// The error-log viewer's workflow on the engine under test: the columns read from
// plain and HTML reports, the counts by business date, searching, deleting behind a
// right and a question, the screenshot file and mail to support.

#include "DiagnosticsFixture.h"
#include "ScriptedPrompter.h"
#include "support/SmtpTestServer.h"

#include "core/LogFile.h"
#include "diagnostics/ErrorLogStore.h"
#include "diagnostics/ErrorLogViewCX.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

namespace vendrix {

namespace {

// Feeds the viewer with reports made by the real handler and works it the way a user would. This
// context supplies the signed-in user whose name the handler puts in a report; Report() then sets
// date and state by SQL, and TErrorLogViewCX loads the rows when UpdateView() is called. Rows come
// newest first, so row 0 is the latest report. Questions and messages go to a TScriptedPrompter,
// which must exist before the action that asks, and mail goes to a local SMTP server.
class TSignedIn : public IErrorReportContext {
public:
    bool SignedIn() const override { return true; }
    QString FullName() const override { return QStringLiteral("Ann Berg"); }
};

class ErrorLogView : public TDiagnosticsTest {
protected:
    // Store and context are set after the base class has cleared the handler. Without the store no
    // report would reach the table.
    void SetUp() override
    {
        TDiagnosticsTest::SetUp();
        TErrorLogStore::Install();
        TMadExceptDebugHandler::SetContext(std::make_shared<TSignedIn>());
    }
    // A report made the way the program makes them, then given its date and state.
    int Report(const QString& AMessage, const QDateTime& ADate, int AState = eltPending, bool ASilent = false,
               const QByteArray& AScreenDump = QByteArray())
    {
        // Set anew on each call, so that a report does not get the picture of an earlier one. The
        // bytes are captured by value because the handler keeps the function after this method
        // returns.
        TMadExceptDebugHandler::SetScreenShotTaker([AScreenDump](TScreenShotType) { return AScreenDump; });
        if (ASilent)
            TMadExceptDebugHandler::InvokeSilently(std::runtime_error(AMessage.toStdString()));
        else
            TMadExceptDebugHandler::HandleException(nullptr,
                                                    TExceptionInfo::Of(std::runtime_error(AMessage.toStdString())));
        // The report just stored has the highest number, which is how the test finds its row; the
        // handler does not return it.
        const int number = Scalar("SELECT MAX(ErrorLogNumber) FROM ErrorLog");
        TSqlParams params;
        // The date is bound as a parameter in the form the dialect wants, since the engines do not
        // store dates alike.
        params.Set("pDate", db.Dialect().DateTimeParam(ADate));
        db.Exec(QStringLiteral("UPDATE ErrorLog SET Date = :pDate, State = %1 WHERE ErrorLogNumber = %2")
                    .arg(AState)
                    .arg(number),
                params);
        return number;
    }
    // Reads from the current row, so a test moves with Next() or Search() before asking for
    // another report.
    QString Field(TErrorLogViewCX& ACx, TErrorLogViewCX::TField AField)
    {
        return ACx.Rows().FieldValue(AField).toString();
    }

    // Lies on the business date of the fixture. The odd seconds show that the time column keeps
    // them.
    const QDateTime today{QDate(2024, 5, 17), QTime(9, 30, 5)};
};

} // namespace

TEST_F(ErrorLogView, PlainReportsShowTheirValuesNewestFirst)
{
    Report(QStringLiteral("Disk full"), today.addDays(-1), eltSendt);
    Report(QStringLiteral("Printer offline"), today, eltPending, true);
    TErrorLogViewCX cx;
    cx.UpdateView();
    ASSERT_EQ(cx.Rows().RecordCount(), 2);
    // Row numbers start at 0, and after loading the list stands on its first row.
    EXPECT_EQ(cx.Rows().RecNo(), 0);
    EXPECT_EQ(Field(cx, TErrorLogViewCX::fDescription), QStringLiteral("Printer offline"));
    EXPECT_EQ(Field(cx, TErrorLogViewCX::fUser), QStringLiteral("Ann Berg"));
    // The program part is the name of the running program, here the test program itself.
    EXPECT_EQ(Field(cx, TErrorLogViewCX::fProgramPart), QStringLiteral("diagnostics_db_tests"));
    EXPECT_FALSE(Field(cx, TErrorLogViewCX::fSystemDate).isEmpty());
    EXPECT_TRUE(cx.Rows().FieldValue(TErrorLogViewCX::fSilently).toBool());
    EXPECT_FALSE(cx.Rows().FieldValue(TErrorLogViewCX::fMailed).toBool());
    EXPECT_EQ(cx.Rows().FieldValue(TErrorLogViewCX::fDate).toDate(), today.date());
    EXPECT_EQ(cx.Rows().FieldValue(TErrorLogViewCX::fTime).toTime(), today.time());
    cx.Rows().Next();
    EXPECT_EQ(Field(cx, TErrorLogViewCX::fDescription), QStringLiteral("Disk full"));
    EXPECT_FALSE(cx.Rows().FieldValue(TErrorLogViewCX::fSilently).toBool());
    EXPECT_TRUE(cx.Rows().FieldValue(TErrorLogViewCX::fMailed).toBool()) << "state 2 is mailed";
    EXPECT_THROW(cx.Rows().Edit(), Exception) << "the list is read-only";
}

TEST_F(ErrorLogView, HtmlReportsShowTheirValues)
{
    // Label and value stand in neighbouring cells. The user comes from "Name :" and must not be
    // mixed up with "1.2 Name/Description", which gives the program part. Some labels carry a
    // number and some a colon, and the message has number 2.5 here.
    const QString html = QStringLiteral("<HTML><TABLE><TR><TD>Name :</TD><TD>Bo Lund</TD></TR>"
                                        "<TR><TD>1.2 Name/Description</TD><TD>Vendrix.exe</TD></TR>"
                                        "<TR><TD>2.5 Message</TD><TD>Access violation</TD></TR>"
                                        "<TR><TD>0.5 System date</TD><TD>16-05-2024</TD></TR>"
                                        "<TR><TD>Silent mode :</TD><TD>True</TD></TR></TABLE></HTML>");
    {
        // Stored directly, as the handler is not the source of this HTML text.
        TXStateGuard work(QStringLiteral("ErrorLogView.Seed"));
        TErrorLogFX::Add(work.State(), today, html, QByteArray(), "x");
        work.Commit();
    }
    TErrorLogViewCX cx;
    cx.UpdateView();
    ASSERT_EQ(cx.Rows().RecordCount(), 1);
    EXPECT_EQ(Field(cx, TErrorLogViewCX::fDescription), QStringLiteral("Access violation"));
    EXPECT_EQ(Field(cx, TErrorLogViewCX::fUser), QStringLiteral("Bo Lund"));
    EXPECT_EQ(Field(cx, TErrorLogViewCX::fProgramPart), QStringLiteral("Vendrix.exe"));
    EXPECT_EQ(Field(cx, TErrorLogViewCX::fSystemDate), QStringLiteral("16-05-2024"));
    EXPECT_TRUE(cx.Rows().FieldValue(TErrorLogViewCX::fSilently).toBool());
}

// Today is the business date, 17 May 2024, so reports a and b count for today and c for yesterday,
// whatever the computer's clock says.
TEST_F(ErrorLogView, TheBarCountsByTheBusinessDate)
{
    Report("a", today);
    Report("b", today.addSecs(60));
    Report("c", today.addDays(-1));
    // Lies after the business date: it belongs to the total and is the last message, but counts
    // for neither day.
    Report("d", QDateTime(QDate(2030, 1, 1), QTime(8, 0)));
    TErrorLogViewCX cx;
    cx.UpdateView();
    EXPECT_EQ(cx.ErrorLogCount(), 4);
    EXPECT_EQ(cx.ErrorLogCountToday(), 2);
    EXPECT_EQ(cx.ErrorLogCountYesterday(), 1);
    EXPECT_EQ(cx.BarText(),
              QStringLiteral("Received yesterday: 1   Received today: 2    Last message: 01-01-2030 08:00:00"));
}

TEST_F(ErrorLogView, SearchMatchesTheStartOfAFieldFromTheCurrentRowOn)
{
    // Loaded newest first, these become row 2 (Printer), row 1 (Disk) and row 0 (Drawer).
    Report("Printer offline", today);
    Report("Disk full", today.addSecs(1));
    Report("Drawer open", today.addSecs(2));
    TErrorLogViewCX cx;
    cx.UpdateView();
    TScriptedPrompter prompter;
    // Starts at row 0 and moves to row 1; upper and lower case are treated alike.
    EXPECT_TRUE(cx.Search(QStringLiteral("disk")));
    EXPECT_EQ(cx.Rows().RecNo(), 1);
    EXPECT_TRUE(cx.Search(QStringLiteral("DISK"))) << "a repeated search stays on the row";
    EXPECT_EQ(cx.Rows().RecNo(), 1);
    // A search without a match must leave the current row where it is.
    EXPECT_FALSE(cx.Search(QStringLiteral("offline"))) << "the middle of a field does not match";
    EXPECT_EQ(cx.Rows().RecNo(), 1);
    EXPECT_FALSE(cx.Search(QStringLiteral("drawer"))) << "rows above the current one are not searched";
    // The two failed searches show one message each, and the successful ones show none.
    EXPECT_EQ(prompter.Messages,
              QStringList(2, QStringLiteral("No matching text found. Try to do your search from the top.")));
    EXPECT_TRUE(cx.Search(QStringLiteral("Printer")));
    EXPECT_EQ(cx.Rows().RecNo(), 2);
    // The list now stands on its last row, whose description is "Printer offline". The match must
    // come from another field of that row, so the search is not limited to the description.
    EXPECT_TRUE(cx.Search(QStringLiteral("Orvanta information")));
}

// The line to show is 30 below the stack line, but at most the last one. With the stack at 40, 100
// lines give 70, while 50 lines stop at 49. Without a stack line the count starts from -1, which
// gives 29, or 9 when there are just 10 lines.
TEST_F(ErrorLogView, TheDetailsShowThirtyLinesBelowTheCallStack)
{
    struct Case {
        int lines;
        int stackAt; // -1: no "Call Stack:" line
        int shown;
    } cases[] = {{100, 40, 70}, {50, 40, 49}, {100, -1, 29}, {10, -1, 9}};
    for (const Case& c : cases) {
        QStringList lines;
        for (int i = 0; i < c.lines; ++i)
            lines << (i == c.stackAt ? QStringLiteral("Call Stack:") : QStringLiteral("line %1").arg(i));
        EXPECT_EQ(TErrorLogViewCX::DetailLine(lines.join("\r\n")), c.shown) << c.lines << " " << c.stackAt;
    }
}

TEST_F(ErrorLogView, DeletingNeedsTheRightAndTheUsersYes)
{
    QList<int> numbers;
    for (int i = 0; i < 5; ++i)
        numbers << Report(QStringLiteral("error %1").arg(i), today.addSecs(i));
    TErrorLogViewCX cx;
    cx.UpdateView();
    TScriptedPrompter prompter;
    // The selection is neither sorted nor contiguous, so the deletion must go by report number and
    // not by position in the list.
    const QList<int> selected = {numbers[3], numbers[0], numbers[1]};

    // The right is missing at first. The message about access is the sole one, so the user is not
    // asked a question whose answer would not count.
    EXPECT_FALSE(cx.DeleteSelection(selected));
    EXPECT_EQ(prompter.Messages, QStringList({"You have no access to delete error reports."}));
    config->MayDeleteErrorReports = true;
    // The answer is laid ready before the call that asks. A no leaves the five rows in place.
    prompter.Answers = {mrNo};
    EXPECT_FALSE(cx.DeleteSelection(selected));
    EXPECT_EQ(prompter.Messages.last(), QStringLiteral("Delete the 3 selected error reports?"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ErrorLog"), 5);

    prompter.Answers = {mrYes};
    // Reports 3, 0 and 1 go, and the query below makes sure that 2 and 4 are the ones left.
    EXPECT_TRUE(cx.DeleteSelection(selected));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ErrorLog"), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ErrorLog WHERE ErrorLogNumber IN (%1, %2)")
                         .arg(numbers[2])
                         .arg(numbers[4])),
              2);
    EXPECT_EQ(cx.Rows().RecordCount(), 2) << "the list is reloaded";
}

TEST_F(ErrorLogView, TheScreenshotIsWrittenAsItWasStored)
{
    // The length is given explicitly: four bytes and the eight characters of " picture" make 12.
    // The space also ends the last hex escape.
    const QByteArray jpeg("\xff\xd8\xff\xe0 picture", 12);
    const int with = Report("with picture", today, eltPending, false, jpeg);
    const int without = Report("without picture", today.addSecs(1));
    TErrorLogViewCX cx;
    // Works by report number and needs no loaded list, as UpdateView() is not called here. The
    // file name is fixed and the content is not converted to fit it.
    const QString file = cx.SaveScreenDump(with);
    ASSERT_TRUE(file.endsWith(QStringLiteral("/ScreenDump.png")));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), jpeg);
    // A report without a picture and a number that does not exist both give an empty file name,
    // not an exception.
    EXPECT_EQ(cx.SaveScreenDump(without), QString());
    EXPECT_EQ(cx.SaveScreenDump(99999), QString());
}

TEST_F(ErrorLogView, MailToSupportIsEncryptedAuthenticatedAndAsksForThePicture)
{
    TSmtpTestServer server;
    QTemporaryDir logs;
    // The mailer takes host, port and login from the hotel settings, but the CA file from the
    // diagnostics configuration.
    SetSetting(hsHost, QStringLiteral("127.0.0.1"));
    SetSetting(hsSMTPPort, QString::number(server.Port()));
    SetSetting(hsUserId, TSmtpTestServer::User());
    SetSetting(hsPassword, TSmtpTestServer::Password());
    config->MailCAFile = server.CAFile();
    SetSetting(hsLogFilePath, logs.path());
    Report("Disk full", today, eltPending, false, QByteArray("JPEG", 4));

    // The program's log file of the report's day.
    const QString program = QStringLiteral("diagnostics_db_tests");
    // The name must be built just as the mail looks for it: the program's folder, then the
    // report's date as 20240517, then the program name. A difference here would leave the log out
    // of the first mail.
    const QString logFile = TLogThread::GenerateFilePath(program, true, logs.path()) + QStringLiteral("20240517.")
                            + program + QStringLiteral(".log");
    QDir().mkpath(QFileInfo(logFile).path());
    QFile log(logFile);
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("10:15:02.347 :: 1: Info.: TFolioMX.Post: ok\n");
    // Closing writes the buffered line to disk before the mail attaches the file.
    log.close();

    TErrorLogViewCX cx;
    cx.UpdateView();
    TScriptedPrompter prompter;
    // One answer per mail, as the one question is about the picture. The three mails are: yes with
    // a log file, no with a log file, and yes after the log file is gone.
    prompter.Answers = {mrYes};
    ASSERT_TRUE(cx.MailToSupport());
    prompter.Answers = {mrNo};
    ASSERT_TRUE(cx.MailToSupport());
    // Removed so that the third mail has to go out without it; a missing log must not stop the
    // mail.
    QFile::remove(logFile);
    prompter.Answers = {mrYes};
    ASSERT_TRUE(cx.MailToSupport());

    const auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 3u);
    for (const auto& mail : mails) {
        EXPECT_TRUE(mail.Encrypted);
        EXPECT_EQ(mail.AuthUser, TSmtpTestServer::User());
        EXPECT_EQ(mail.To, QStringList({"<support@maker.example>"}));
        EXPECT_TRUE(mail.Data.contains("Subject: Orvanta Error - Disk full\r\n"));
        EXPECT_TRUE(mail.Data.contains("filename=\"Message.txt\""));
    }
    EXPECT_TRUE(mails[0].Data.contains("filename=\"ScreenDump.png\""));
    EXPECT_TRUE(mails[0].Data.contains("filename=\"20240517.diagnostics_db_tests.log\""));
    EXPECT_FALSE(mails[1].Data.contains("filename=\"ScreenDump.png\"")) << "the picture only with the user's yes";
    EXPECT_TRUE(mails[2].Data.contains("filename=\"ScreenDump.png\""));
    // The two are Message.txt and ScreenDump.png. The first mail also carries the log file.
    EXPECT_EQ(mails[2].Data.count("filename="), 2) << "a missing log file leaves two attachments";
    // The question must tell the user that the picture may show data of guests.
    EXPECT_TRUE(prompter.Messages.first().contains(QStringLiteral("guests")));
}

TEST_F(ErrorLogView, MailToSupportWithoutAuthenticationIsRefused)
{
    TSmtpTestServer server;
    SetSetting(hsHost, QStringLiteral("127.0.0.1"));
    SetSetting(hsSMTPPort, QString::number(server.Port()));
    config->MailCAFile = server.CAFile();
    // Replaces the "True" stored in SetUp. Server and certificate are in order, so the mail is not
    // stopped by the connection.
    SetSetting(hsAuthentication, QStringLiteral("False"));
    Report("Disk full", today);
    TErrorLogViewCX cx;
    cx.UpdateView();
    TScriptedPrompter prompter;
    EXPECT_FALSE(cx.MailToSupport());
    // The refusal is one warning and a false result, not an exception, and no question comes
    // before it.
    EXPECT_EQ(prompter.Types, std::vector<TMsgDlgType>({mtWarning}));
    EXPECT_TRUE(server.Mails().empty());
    EXPECT_TRUE(server.PlainCommands().isEmpty()) << "not even connected";
}

} // namespace vendrix
