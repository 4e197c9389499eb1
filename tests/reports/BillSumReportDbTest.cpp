// The bill sum report on bills of beers around the 17th: the sums per bill and the
// account totals against a recount of what was sold, the payment ware filter,
// the empty choice and the empty period refused, the one- and two-day mail
// subjects, the automation type and the page; an automation that runs the report
// to the export folder and to a loopback FTP server, writing its run log, that
// prints it on its printer, and that mails its outcome to a confirmation address;
// an FTP setting without encryption gets nothing, not even the login, unless the
// hotel allows it, and says so in the run log and the confirmation mail.

#include "core/Dialog.h"
#include "core/net/FTPCL.h"
#include "data/XState.h"
#include "data/sets/DataSet.h"
#include "receipts/ReceiptFixture.h"
#include "ReportEngineFixture.h"
#include "reports/ReportBillSumXX.h"
#include "reports/ReportFormRegistry.h"
#include "reports/automation/ReportGenerator.h"
#include "reports/engine/Report.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/TemplatesDef.h"
#include "schema/DatabaseSchema.h"
#include "support/FtpTestServer.h"
#include "support/GoldenFile.h"
#include "support/RecordingPrompter.h"
#include "support/RecordingPrintSpooler.h"
#include "support/SmtpTestServer.h"

#include "diagnostics/DiagnosticsConfig.h"
#include "messaging/RegisterMessaging.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// A bill: the day it is made, its beers of 10 (8 without VAT), paid on account or
// not, cancelled or not.
struct TSumBill {
    int Day;
    int Beers;
    bool OnAccount;
    bool Cancelled;
};

class BillSumReportDb : public TReceiptTest {
protected:
    void SetUp() override
    {
        TReceiptTest::SetUp();
        SystemDay("20260517");
        for (const TTableDef* def :
             std::initializer_list<const TTableDef*>{&OrvantaDef().ReservationAddressXTab(), &OrvantaDef().Templates(),
                                                     &OrvantaDef().PrinterTypeTemplateXtab()})
            if (!db.Db().tables().contains(def->TableName, Qt::CaseInsensitive))
                db.CreateTable(*def);
        TDialog::SetPrompter(&prompter);
        int gtn = 100;
        int number = 501;
        for (const TSumBill& bill : bills) {
            QList<int> gtns;
            for (int i = 0; i < bill.Beers; ++i) {
                Sale(1, gtn);
                gtns << gtn++;
            }
            if (bill.OnAccount) {
                Post({"FolioNumber=1", "WareNumber=11", "Payment=1", "Pieces=1",
                      QStringLiteral("Price=%1").arg(10 * bill.Beers),
                      QStringLiteral("GlobalTransactionNumber=%1").arg(gtn)});
                gtns << gtn++;
            }
            const int key = Receipt(1, bill.Cancelled, 1, gtns, 1, number++);
            db.Exec(QStringLiteral("UPDATE Invoice SET CreatedDate = '2026-05-%1 12:00:00.000' WHERE PkInvoice = %2")
                        .arg(bill.Day)
                        .arg(key));
        }
    }

    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TReceiptTest::TearDown();
    }

    std::unique_ptr<TReportBillSumXX> Report(int AFrom, int ATo)
    {
        auto report = std::make_unique<TReportBillSumXX>();
        report->SetFromDate(QDate(2026, 5, AFrom));
        report->SetToDate(QDate(2026, 5, ATo));
        report->HotelList.Entries = {{1, QStringLiteral("Fjordhotel"), true}};
        report->Payments = {{11, QStringLiteral("11. Ledger"), true}};
        return report;
    }

    // The amounts without VAT per bill number of the bills on account of the days.
    QMap<int, qint64> Recount(int AFrom, int ATo) const
    {
        QMap<int, qint64> sums;
        for (int i = 0; i < int(std::size(bills)); ++i)
            if (bills[i].Day >= AFrom && bills[i].Day <= ATo && bills[i].OnAccount && !bills[i].Cancelled)
                sums[501 + i] += 8 * bills[i].Beers;
        return sums;
    }

    static QMap<int, qint64> PerBill(TDataSet& ARows, qint64* AVat)
    {
        QMap<int, qint64> sums;
        for (ARows.First(); !ARows.Eof(); ARows.Next()) {
            sums[ARows.FieldByName(QStringLiteral("BillNumber")).toInt()] += qRound64(
                ARows.FieldByName(QStringLiteral("Price")).toDouble());
            *AVat += qRound64(ARows.FieldByName(QStringLiteral("VAT")).toDouble());
        }
        return sums;
    }

    // The bill sums of the day before to the day after, run by user 77, active and
    // linked to a department of hotel 1.
    TReportAutomationRecord Automation()
    {
        db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber,"
                " MarkAsDeleted, Autocharge) VALUES (21, 'B', 'Bar', 1, 1, 0, 1)");
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
                " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (77, 'AUTO', 'Auto', 'Report', '', 2, 3, 1, 0)");
        db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (77, 21)");
        TReportAutomationRecord automation;
        automation.Name = QStringLiteral("Bill sums");
        automation.UserIdNumber = 77;
        automation.BasedOnReport = rartBillSum;
        automation.MailType = ramtPDF;
        automation.DateType = radtCustom;
        automation.DaysBackward = 1;
        automation.DaysForward = 1;
        automation.Active = true;
        return automation;
    }

    // The program's mail on the catalogue's tables: the unattended mail server set
    // of every hotel is AServer, the hotel's sender night@fjord.example.
    static void UseMailServer(const TSmtpTestServer& AServer)
    {
        {
            TXStateGuard work(QStringLiteral("BillSumReportDb.Mail"));
            TDatabaseSchema::CreateCatalogueTables(work.State());
            work.Commit();
        }
        RegisterMessaging();
        for (const auto& [setting, value] : {std::pair{hsHostNonGUI, QStringLiteral("127.0.0.1")},
                                             std::pair{hsSMTPPortNonGUI, QString::number(AServer.Port())},
                                             std::pair{hsAuthenticationNonGUI, QStringLiteral("True")},
                                             std::pair{hsUserIdNonGUI, TSmtpTestServer::User()},
                                             std::pair{hsPasswordNonGUI, TSmtpTestServer::Password()},
                                             std::pair{hsEMail, QStringLiteral("night@fjord.example")}})
            ASSERT_TRUE(THotelSetupTX::SetSetting(setting, value, 0));
        auto config = std::make_shared<TDiagnosticsConfig>();
        config->MailCAFile = AServer.CAFile();
        SetDiagnosticsConfig(config);
    }

    // The text of a mail's body, as it carries it (base64).
    static QString Body(const TSmtpTestServer::TMail& AMail)
    {
        const qsizetype head = AMail.Data.indexOf("Content-Transfer-Encoding: base64");
        EXPECT_GE(head, 0) << AMail.Data.toStdString();
        const qsizetype start = AMail.Data.indexOf("\n\n", head) >= 0 ? AMail.Data.indexOf("\n\n", head)
                                                                      : AMail.Data.indexOf("\r\n\r\n", head);
        return QString::fromUtf8(
            QByteArray::fromBase64(AMail.Data.mid(start, AMail.Data.indexOf("--", start) - start).trimmed()));
    }

    const TSumBill bills[5] = {
        {16, 1, true, false}, {17, 2, true, false}, {17, 1, true, true}, {17, 3, true, false}, {18, 1, false, false}};
    TRecordingPrompter prompter;
    QTemporaryDir folder;
};

} // namespace

TEST_F(BillSumReportDb, TheSumsPerBillAndTheAccountTotalsMatchARecount)
{
    for (const auto& [from, to] : {std::pair{17, 17}, std::pair{16, 18}}) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        auto report = Report(from, to);
        ASSERT_TRUE(report->PrepareNew().has_value());
        qint64 vat = 0;
        const QMap<int, qint64> expected = Recount(from, to);
        EXPECT_EQ(PerBill(*report->Lines(), &vat), expected);
        qint64 net = 0;
        for (const qint64 sum : expected)
            net += sum;
        // A beer of 10 holds 2 of VAT on its 8.
        EXPECT_EQ(vat, net / 4);
        // The totals: each account once, with the opposite sign.
        TDataSet& totals = *report->Totals();
        ASSERT_EQ(totals.RecordCount(), 1);
        totals.First();
        EXPECT_EQ(qRound64(totals.FieldByName(QStringLiteral("Price")).toDouble()), -net);
    }
}

TEST_F(BillSumReportDb, NoPaymentWareOrNoBillMakesNoReport)
{
    auto none = Report(17, 17);
    none->Payments[0].Checked = false;
    EXPECT_FALSE(none->PrepareNew().has_value());
    auto empty = Report(20, 21);
    EXPECT_FALSE(empty->PrepareNew().has_value());
    EXPECT_EQ(prompter.Messages, (QStringList{QStringLiteral("Check at least one payment."),
                                              QStringLiteral("No items meet selected criteria")}));
}

TEST_F(BillSumReportDb, TheMailSubjectNamesOneDayOrThePeriod)
{
    EXPECT_EQ(Report(17, 17)->Subject(), QStringLiteral("Bill sum on 2026-05-17"));
    EXPECT_EQ(Report(16, 17)->Subject(), QStringLiteral("Bill sum on 2026-05-16 to 2026-05-17"));
}

TEST_F(BillSumReportDb, ReportAutomationMakesItFromItsType)
{
    const std::unique_ptr<TReportFormXX> made = TReportFormRegistry::Create(rartBillSum);
    ASSERT_TRUE(dynamic_cast<TReportBillSumXX*>(made.get()));
    EXPECT_EQ(made->ReportName(), QStringLiteral("ReportBillSum"));
}

TEST_F(BillSumReportDb, TheLayoutPrintsItsPage)
{
    auto report = Report(16, 18);
    report->SortByPayment = true;
    ASSERT_TRUE(report->PrepareNew().has_value());
    TReportBillSumTexts texts = report->Texts();
    texts.SysInfo = QStringLiteral("Anna Berg 17.05.2026 hr. 15:00");
    TReport pages;
    TReportBillSumXX::Bind(pages, *report->Lines(), *report->Totals(), texts);
    pages.SetFormatSettings(test::ReportSettings());
    const QString pdf = folder.filePath(QStringLiteral("billsum.pdf"));
    pages.SaveToPdf(pdf);
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("bills"));
    EXPECT_TRUE(golden.Matches(test::PdfText(pdf), QStringLiteral("billsum.pdf.txt")));
}

// An automation on the bill sum report for the day before to the day after the
// system date, delivered as a PDF to the export folder and to an FTP server: the
// delivered pages hold the sums of a recount, and each run leaves one log row that
// names the delivery or the failure and never the password.
TEST_F(BillSumReportDb, AnAutomationDeliversTheReportToTheExportFolderAndByFtp)
{
    {
        TXStateGuard work(QStringLiteral("BillSumReportDb.Automation"));
        TDatabaseSchema::CreateCatalogueTables(work.State());
        work.Commit();
    }
    const QString password = QStringLiteral("s3cret;x");
    const QString serverRoot = folder.filePath(QStringLiteral("server"));
    ASSERT_TRUE(QDir().mkpath(serverRoot + QStringLiteral("/reports")));
    TFtpTestServer server(serverRoot, QStringLiteral("anna"), password);
    // This hotel has allowed report automation to deliver over plain FTP.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsReportAutomationAllowPlainFTP, true, 0));
    TReportAutomationFTPSettingRecord ftp;
    ftp.Name = QStringLiteral("Accounting");
    ftp.Host = QStringLiteral("127.0.0.1");
    ftp.Port = QString::number(server.Port());
    ftp.UserName = QStringLiteral("anna");
    ftp.Password = password;
    ftp.RemoteDir = QStringLiteral("reports");
    ftp.PassiveMode = true;
    TReportAutomationRecord automation = Automation();
    automation.ExportName = folder.filePath(QStringLiteral("export"));
    {
        TXStateGuard work(QStringLiteral("BillSumReportDb.Automation"));
        TReportAutomationFTPSettingFX::Save(work.State(), ftp, false);
        automation.FTPSettingId = ftp.Id;
        work.Commit();
    }
    // The figures of a recount of the bills on account from the 16th to the 18th.
    const QMap<int, qint64> sums = Recount(16, 18);
    qint64 net = 0;
    for (const qint64 sum : sums)
        net += sum;
    const auto money = [](qint64 AValue) { return QStringLiteral("%1.00").arg(AValue); };
    const auto expectRecount = [&](const QString& APdf) {
        const QString text = QString::fromUtf8(test::PdfText(APdf));
        for (auto it = sums.cbegin(); it != sums.cend(); ++it)
            EXPECT_TRUE(text.contains(
                QRegularExpression(QStringLiteral("\\b%1 .*\\s%2\\s+%3\\s+%4\\n")
                                       .arg(it.key())
                                       .arg(money(it.value()), money(it.value() / 4), money(it.value() * 5 / 4)))))
                << "bill " << it.key() << "\n"
                << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(
            QStringLiteral("Grand Total\\s+%1\\s+%2\\s+%3").arg(money(net), money(net / 4), money(net * 5 / 4)))))
            << text.toStdString();
    };
    const auto logTexts = [&] {
        QStringList texts;
        QSqlQuery q = db.Exec(QStringLiteral("SELECT l.Text FROM ReportAutomationLog r JOIN LogOrvanta l"
                                             " ON l.LogNumber = r.FK_LogOrvantaId WHERE r.FK_ReportAutomationId = %1"
                                             " ORDER BY l.LogNumber")
                                  .arg(automation.Id));
        while (q.next())
            texts << q.value(0).toString();
        return texts;
    };
    const auto run = [&](int AExportType) {
        automation.ExportType = AExportType;
        {
            TXStateGuard work(QStringLiteral("BillSumReportDb.Automation"));
            TReportAutomationFX::Save(work.State(), automation);
            work.Commit();
        }
        TReportGenerator generator(automation.Id, QStringLiteral("1"), QStringLiteral("1"));
        const bool done = generator.GenerateTheReport();
        EXPECT_FALSE(generator.ErrMsg().contains(password));
        return done;
    };

    ASSERT_TRUE(run(raetFile));
    expectRecount(folder.filePath(QStringLiteral("export/Bill sums.pdf")));

    ASSERT_TRUE(run(raetFTP));
    expectRecount(serverRoot + QStringLiteral("/reports/Bill sums.pdf"));

    // A refused login is a failed run with the server's answer in the log.
    ftp.Password = QStringLiteral("wrong;x");
    {
        TXStateGuard work(QStringLiteral("BillSumReportDb.Automation"));
        TReportAutomationFTPSettingFX::Save(work.State(), ftp, false);
        work.Commit();
    }
    EXPECT_FALSE(run(raetFTP));

    const QStringList texts = logTexts();
    ASSERT_EQ(texts.size(), 3) << texts.join(u'\n').toStdString();
    EXPECT_EQ(texts[0], QStringLiteral("Bill sums: ") + folder.filePath(QStringLiteral("export/Bill sums.pdf")));
    EXPECT_EQ(texts[1], QStringLiteral("Bill sums: Bill sums.pdf"));
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Bill sums: Error"))) << texts[2].toStdString();
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(password));
        EXPECT_FALSE(text.contains(QStringLiteral("wrong;x")));
    }

    // A period without bills is a run without output, and its "nothing to show"
    // box is shown to nobody.
    automation.ExportType = raetFile;
    {
        TXStateGuard work(QStringLiteral("BillSumReportDb.Automation"));
        TReportAutomationFX::Save(work.State(), automation);
        work.Commit();
    }
    QFile::remove(folder.filePath(QStringLiteral("export/Bill sums.pdf")));
    prompter.Messages.clear();
    TReportGenerator empty(automation.Id, QStringLiteral("1"), QStringLiteral("1"));
    empty.SetFromDate(QDate(2026, 5, 20));
    empty.SetToDate(QDate(2026, 5, 21));
    EXPECT_TRUE(empty.GenerateTheReport()) << empty.ErrMsg().toStdString();
    EXPECT_TRUE(empty.DeliveredFile().isEmpty());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("export/Bill sums.pdf"))));
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'\n').toStdString();
    // The report window itself still says so.
    EXPECT_FALSE(Report(20, 21)->PrepareNew().has_value());
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("No items meet selected criteria")});
}

TEST_F(BillSumReportDb, AnAutomationMailsTheReportFromTheHotelsSenderToTheRecipientsStillHere)
{
    // The server of unattended mail only: a run's mail goes there.
    TSmtpTestServer server;
    UseMailServer(server);
    TReportAutomationRecord automation = Automation();
    automation.ExportType = raetMail;
    // A manager who has left, whose address is dropped except from a security report.
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
            " UserTypeNumber, ActivePerson, MarkAsDeleted, EMailHotel) VALUES (78, 'GONE', 'Gone', 'Manager', '', 2,"
            " 0, 0, 0, 'gone@fjord.example')");
    const struct {
        const char* What;
        const char* To;
        int Schedule;
        bool Done;
        QStringList Received;
    } cases[] = {
        {"one has left",
         "boss@fjord.example; gone@fjord.example",
         rarptPattern,
         true,
         {QStringLiteral("<boss@fjord.example>")}},
        {"all have left", "gone@fjord.example", rarptPattern, false, {}},
        {"a security report", "gone@fjord.example", rarptSecurity, true, {QStringLiteral("<gone@fjord.example>")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const size_t before = server.Mails().size();
        automation.ExportName = QLatin1String(c.To);
        automation.ScheduleType = c.Schedule;
        {
            TXStateGuard work(QStringLiteral("BillSumReportDb.Mail"));
            TReportAutomationFX::Save(work.State(), automation);
            work.Commit();
        }
        TReportGenerator generator(automation.Id, QStringLiteral("1"), QStringLiteral("1"));
        EXPECT_EQ(generator.GenerateTheReport(), c.Done) << generator.ErrMsg().toStdString();
        const std::vector<TSmtpTestServer::TMail> mails = server.Mails();
        ASSERT_EQ(mails.size(), before + (c.Done ? 1 : 0));
        if (!c.Done)
            continue;
        const TSmtpTestServer::TMail& mail = mails.back();
        EXPECT_EQ(mail.From.toStdString(), "<night@fjord.example>");
        EXPECT_EQ(mail.To, c.Received);
        EXPECT_TRUE(mail.Encrypted);
        EXPECT_TRUE(mail.Data.contains("Subject: Bill sums")) << mail.Data.left(600).toStdString();
        EXPECT_TRUE(mail.Data.contains("Bill sums.pdf")) << "the report attached under its name";
    }
    SetDiagnosticsConfig(nullptr);
}

// An automation that prints: on its own printer when the spooler has it, else on
// the terminal's report printer; with neither, or a refused job, the run fails
// with the reason and prints nothing.
TEST_F(BillSumReportDb, AnAutomationPrintsOnItsPrinterOrSaysWhyNot)
{
    {
        TXStateGuard work(QStringLiteral("BillSumReportDb.Print"));
        TDatabaseSchema::CreateCatalogueTables(work.State());
        work.Commit();
    }
    TRecordingPrintSpooler spooler({QStringLiteral("Office")});
    TReportAutomationRecord automation = Automation();
    automation.ExportType = raetPrint;
    const struct {
        const char* What;
        const char* Printer;
        const char* FailWith;
        bool Done;
        const char* Error;
    } cases[] = {
        {"its printer", "Office", "", true, ""},
        {"a printer gone", "Basement", "", false, "the printer Basement is not installed"},
        {"a refused job", "Office", "out of paper", false, "printing on Office failed: out of paper"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        spooler.Jobs.clear();
        spooler.FailWith = QLatin1String(c.FailWith);
        automation.ExportName = QLatin1String(c.Printer);
        {
            TXStateGuard work(QStringLiteral("BillSumReportDb.Print"));
            TReportAutomationFX::Save(work.State(), automation);
            work.Commit();
        }
        TReportGenerator generator(automation.Id, QStringLiteral("1"), QStringLiteral("1"));
        EXPECT_EQ(generator.GenerateTheReport(), c.Done) << generator.ErrMsg().toStdString();
        EXPECT_TRUE(generator.ErrMsg().contains(QLatin1String(c.Error))) << generator.ErrMsg().toStdString();
        ASSERT_EQ(spooler.Jobs.size(), c.Done ? 1u : 0u);
        if (c.Done) {
            EXPECT_EQ(spooler.Jobs.front().Printer, QStringLiteral("Office"));
            EXPECT_TRUE(spooler.Jobs.front().Data.startsWith("%PDF")) << "the report's pages";
        }
    }
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'\n').toStdString();
}

// The confirmation address gets each run's outcome, with the error text of a
// failed one, from the hotel's sender; a confirmation that cannot go leaves the
// run's own outcome as it was.
TEST_F(BillSumReportDb, TheConfirmationMailTellsTheRunsOutcome)
{
    auto server = std::make_unique<TSmtpTestServer>();
    UseMailServer(*server);
    const auto done = qScopeGuard([] { SetDiagnosticsConfig(nullptr); });
    TReportAutomationRecord automation = Automation();
    automation.ExportType = raetFile;
    automation.ConfirmationMail = QStringLiteral(" boss@fjord.example ");
    // A file where the export folder should be: the run cannot write its report.
    QFile blocker(folder.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const struct {
        const char* What;
        QString Folder;
        bool Done;
        const char* Body;
    } cases[] = {
        {"a run that delivered", folder.filePath(QStringLiteral("export")), true, "Result: Success."},
        {"a failed run", folder.filePath(QStringLiteral("blocked/export")), false, "Result: Error."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        automation.ExportName = c.Folder;
        {
            TXStateGuard work(QStringLiteral("BillSumReportDb.Mail"));
            TReportAutomationFX::Save(work.State(), automation);
            work.Commit();
        }
        const size_t before = server->Mails().size();
        TReportGenerator generator(automation.Id, QStringLiteral("1"), QStringLiteral("1"));
        EXPECT_EQ(generator.GenerateTheReport(), c.Done) << generator.ErrMsg().toStdString();
        EXPECT_TRUE(generator.ConfirmationSent());
        const std::vector<TSmtpTestServer::TMail> mails = server->Mails();
        ASSERT_EQ(mails.size(), before + 1);
        const TSmtpTestServer::TMail& mail = mails.back();
        EXPECT_EQ(mail.From.toStdString(), "<night@fjord.example>");
        EXPECT_EQ(mail.To, QStringList{QStringLiteral("<boss@fjord.example>")});
        EXPECT_TRUE(mail.Data.contains("Subject: Digital report for Bill sums has been generated"))
            << mail.Data.left(600).toStdString();
        const QString body = Body(mail);
        EXPECT_TRUE(body.startsWith(QLatin1String(c.Body))) << body.toStdString();
        EXPECT_EQ(body.contains(QStringLiteral("\r\n\r\nError message: ") + generator.ErrMsg()), !c.Done)
            << body.toStdString();
    }
    // The mail server is gone: the run still delivers and says it did.
    server.reset();
    automation.ExportName = folder.filePath(QStringLiteral("export"));
    {
        TXStateGuard work(QStringLiteral("BillSumReportDb.Mail"));
        TReportAutomationFX::Save(work.State(), automation);
        work.Commit();
    }
    TReportGenerator generator(automation.Id, QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_TRUE(generator.GenerateTheReport()) << generator.ErrMsg().toStdString();
    EXPECT_TRUE(generator.ErrMsg().isEmpty());
    EXPECT_FALSE(generator.ConfirmationSent());
}

using ReportAutomationFtpPlain = BillSumReportDb;

// An FTP setting with neither SSL/SSH nor TLS: while the hotel has not allowed
// unencrypted FTP the run sends nothing (the server never sees the login), fails
// with the refusal in its log row and its confirmation mail; once allowed the file
// arrives over plain FTP; over FTP with TLS it arrives encrypted, allowed or not.
TEST_F(ReportAutomationFtpPlain, APlainSettingSendsNothingUnlessTheHotelAllowsItAndFtpsUploadsAsBefore)
{
    TSmtpTestServer mailServer;
    UseMailServer(mailServer);
    const auto done = qScopeGuard([] {
        SetDiagnosticsConfig(nullptr);
        TFTPCL::SetCertificateAuthorities(QString());
    });
    const QString password = QStringLiteral("s3cret;x");
    const QString plainRoot = folder.filePath(QStringLiteral("plain"));
    const QString tlsRoot = folder.filePath(QStringLiteral("tls"));
    ASSERT_TRUE(QDir().mkpath(plainRoot + QStringLiteral("/reports")));
    ASSERT_TRUE(QDir().mkpath(tlsRoot + QStringLiteral("/reports")));
    TFtpTestServer plain(plainRoot, QStringLiteral("anna"), password);
    TFtpTestServer tls(tlsRoot, QStringLiteral("anna"), password, true);
    TFTPCL::SetCertificateAuthorities(tls.CAFile());
    TReportAutomationRecord automation = Automation();
    automation.ExportType = raetFTP;
    automation.ConfirmationMail = QStringLiteral("boss@fjord.example");
    const struct {
        const char* What;
        bool Tls;
        bool Allowed;
        bool Done;
    } cases[] = {
        {"plain FTP, not allowed", false, false, false},
        {"plain FTP, allowed", false, true, true},
        {"FTP with TLS, not allowed", true, false, true},
        {"FTP with TLS, allowed", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TFtpTestServer& server = c.Tls ? tls : plain;
        const QString delivered = (c.Tls ? tlsRoot : plainRoot) + QStringLiteral("/reports/Bill sums.pdf");
        QFile::remove(delivered);
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsReportAutomationAllowPlainFTP, c.Allowed, 0));
        TReportAutomationFTPSettingRecord ftp;
        ftp.Name = QStringLiteral("Accounting");
        ftp.Host = QStringLiteral("127.0.0.1");
        ftp.Port = QString::number(server.Port());
        ftp.UserName = QStringLiteral("anna");
        ftp.Password = password;
        ftp.RemoteDir = QStringLiteral("reports");
        ftp.PassiveMode = true;
        ftp.TLSMode = c.Tls;
        {
            TXStateGuard work(QStringLiteral("ReportAutomationFtpPlain"));
            TReportAutomationFTPSettingFX::Save(work.State(), ftp, false);
            automation.FTPSettingId = ftp.Id;
            TReportAutomationFX::Save(work.State(), automation);
            work.Commit();
        }
        const qsizetype commandsBefore = server.Commands().size();
        const size_t mailsBefore = mailServer.Mails().size();
        TReportGenerator generator(automation.Id, QStringLiteral("1"), QStringLiteral("1"));
        EXPECT_EQ(generator.GenerateTheReport(), c.Done) << generator.ErrMsg().toStdString();
        const QStringList commands = server.Commands().mid(commandsBefore);
        const QString refusal = QStringLiteral("The FTP server 127.0.0.1 is set up without encryption");
        QSqlQuery log = db.Exec(QStringLiteral("SELECT l.Text FROM ReportAutomationLog r JOIN LogOrvanta l"
                                               " ON l.LogNumber = r.FK_LogOrvantaId WHERE r.FK_ReportAutomationId = %1"
                                               " ORDER BY l.LogNumber DESC")
                                    .arg(automation.Id));
        ASSERT_TRUE(log.next());
        const std::vector<TSmtpTestServer::TMail> mails = mailServer.Mails();
        ASSERT_EQ(mails.size(), mailsBefore + 1) << "the confirmation mail";
        const QString body = Body(mails.back());
        if (c.Done) {
            EXPECT_TRUE(QFile::exists(delivered));
            EXPECT_EQ(log.value(0).toString(), QStringLiteral("Bill sums: Bill sums.pdf"));
            EXPECT_TRUE(body.startsWith(QLatin1String("Result: Success."))) << body.toStdString();
        } else {
            EXPECT_TRUE(commands.filter(QRegularExpression(QStringLiteral("^(USER|PASS|STOR)"))).isEmpty())
                << commands.join(u'|').toStdString();
            EXPECT_FALSE(QFile::exists(delivered));
            EXPECT_EQ(generator.ErrMsg(), refusal);
            EXPECT_EQ(log.value(0).toString(), QStringLiteral("Bill sums: ") + refusal);
            EXPECT_TRUE(body.startsWith(QStringLiteral("Result: Error.\r\n\r\nError message: ") + refusal))
                << body.toStdString();
        }
        if (c.Tls) {
            EXPECT_TRUE(server.DataEncrypted());
            EXPECT_TRUE(
                server.PlainCommands().filter(QRegularExpression(QStringLiteral("^(USER|PASS|STOR)"))).isEmpty())
                << server.PlainCommands().join(u'|').toStdString();
        }
    }
}

} // namespace vendrix
