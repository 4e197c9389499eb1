// The cash box X/Z report of the day of CashDayFixture.h as its window's logic
// outputs it: a preview numbers nothing; the running day's outputs are X reports,
// each with a new number; a past day's first output of any kind is its Z report,
// numbered, archived and stored for the cash register file in one unit of work;
// a later output asks for a reprint; a failure uses no number.

#include "CashDayFixture.h"
#include "XZWindowPrint.h"
#include "core/Dialog.h"
#include "customers/CustomerFX.h"
#include "reports/CashBoxReportXX.h"
#include "reports/ReportFormHooks.h"
#include "reports/ReportFormRegistry.h"
#include "reports/ReportOutputSettings.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/FileInfo.h"
#include "reports/engine/ReportEngineFixture.h"
#include "reports/engine/ReportMail.h"
#include "reports/engine/ReportPageList.h"
#include "reports/engine/ReportPreviewer.h"
#include "uisettings/IniText.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
#include "schema/defs/ReportArchiveDef.h"
#include "schema/defs/TemplatesDef.h"
#include "support/RecordingPreviewer.h"
#include "support/RecordingPrintSpooler.h"

#include <QFile>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// Answers every question with the answer set, every message with OK.
class TAnsweringPrompter : public TDialogPrompter {
public:
    // Both questions and plain messages are recorded, so an empty Messages proves that no dialog
    // of either kind came up. Only a confirmation gets Answer. Everything else is acknowledged
    // with mrOk, whatever Answer holds.
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        return AType == mtConfirmation ? Answer : int(mrOk);
    }
    QStringList Messages;
    // A test that sets nothing accepts a reprint; declining needs mrNo set before the output runs.
    int Answer = mrYes;
};

// Runs the report's window logic against the test database, with the dialogs, previewer, printer
// choice, mail and file opener replaced by recorders and stubs. These replacements are installed
// globally and point into the fixture, so whatever SetUp or a single test installs must be taken
// out again in TearDown.
class CashBoxReportFormDb : public TCashDayTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the table checks and statements below need its database.
        TCashDayTest::SetUp();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &OrvantaDef().ReportArchive(), &OrvantaDef().Templates(), &OrvantaDef().PrinterTypeTemplateXtab()})
            if (!TableExists(def->TableName))
                db.CreateTable(*def);
        MakeDay();
        // The two hotels as the hotel list knows them.
        db.Exec("UPDATE Customer SET CustomerTypeNumber = 7 WHERE CustomerNumber IN (1000, 2000)");
        // The hotel list is shared between tests, so it is dropped after the update above; a list
        // read earlier would still hold the old customer types.
        TCustomerFX::ResetSharedHotels();
        THotelSetupTX::SetSetting(hsVATValue1, QStringLiteral("25"), 0);
        // The cache is cleared after the write so that the report reads the VAT value just set.
        THotelSetupTX::CacheClear(true);
        TDialog::SetPrompter(&prompter);
        TReportPreviewer::Install(previewer);
        // The stub picks the one printer the recording spooler is constructed with, so the two
        // names must stay equal. A test that needs a cancelled dialog installs its own stub over
        // this one.
        TReportFormHooks::SetPrinterDialog([](const QString&, QString& APrinter, int& ACopies) {
            APrinter = QStringLiteral("Office HP");
            ACopies = 1;
            return true;
        });
        // The lambda keeps a pointer to this fixture object, which gtest destroys after each test;
        // TearDown must clear the hook before that.
        TReportFormHooks::SetFileOpener([this](const QString& AFile) { opened << AFile; });
        ASSERT_TRUE(files.isValid());
        GetFileInfo().Init(files.path());
    }

    void TearDown() override
    {
        // Every hook is emptied, including the file dialog and mail hand-off that only one test
        // sets. That test's mail lambda holds a reference to a local variable that no longer
        // exists by this point.
        TReportFormHooks::SetPrinterDialog({});
        TReportFormHooks::SetFileDialog({});
        TReportFormHooks::SetFileOpener({});
        TReportMailHooks::SetHandOff({});
        TReportPreviewer::Install(nullptr);
        TDialog::SetPrompter(nullptr);
        TCustomerFX::ResetSharedHotels();
        FreeFileInfo();
        FreeEmailInfo();
        // The base fixture is taken down last, in reverse of SetUp, once nothing global refers to
        // this test's members.
        TCashDayTest::TearDown();
    }

    // The report of one hotel (or of both) for a day, Norway as asked.
    std::unique_ptr<TCashBoxReportXX> Report(const QDate& ADay, std::initializer_list<int> AHotels = {1},
                                             bool ANorway = true)
    {
        // Both hotels are always entered in the list, and the third value of an entry tells
        // whether it is selected. With {2}, Fjordhotel is entered unselected and Sjohotel
        // selected; with {} neither is selected, which is how a test asks for a report without a
        // hotel.
        auto report = std::make_unique<TCashBoxReportXX>();
        for (const auto& [number, name] : {std::pair{1, "Fjordhotel"}, std::pair{2, "Sjohotel"}})
            report->HotelList.Entries.push_back(
                {number, QLatin1String(name), std::find(AHotels.begin(), AHotels.end(), number) != AHotels.end()});
        report->SetFromDate(ADay);
        report->Norway = ANorway;
        return report;
    }

    // The next number each series would give the hotel.
    QList<int> Counters(int AHotel = kHotel)
    {
        // The order of the series fixes the indexes the tests use: 0 for X reports, 1 for Z
        // reports, 2 for copies. The stored value is the number handed out next, so a counter read
        // before an output equals the number that output gets. A series without a row for the
        // hotel gives 0.
        QList<int> counters;
        for (const char* series :
             {"CASHBOXXREPORTPRINTIDENTITY", "CASHBOXREPORTPRINTIDENTITY", "CASHBOXREPORTPRINTCOPYIDENTITY"})
            counters << Scalar(QStringLiteral("SELECT COALESCE(MAX(IdentityField), 0) FROM IdentityFields"
                                              " WHERE DBTableName = '%1' AND HotelCustomerNumber = %2")
                                   .arg(QLatin1String(series))
                                   .arg(AHotel));
        return counters;
    }
    int Count(const char* ATable, const QString& AWhere = QStringLiteral("1 = 1"))
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(QLatin1String(ATable), AWhere));
    }
    // The archived pages' texts of a number, as the page list replays them.
    QString ArchivedText(int ANumber)
    {
        // The texts of all pages are joined with single spaces and runs of white space are
        // collapsed, so a label and its value can be found as one phrase even when they are
        // separate items on the page.
        const TReportPageList pages = ArchivedPages(db, ANumber);
        QStringList texts;
        for (int i = 0; i < pages.Count(); ++i)
            for (const TPageItem& item : pages.Page(i).Items)
                texts << item.Text;
        return texts.join(QLatin1Char(' ')).simplified();
    }

    // The report day of most tests. A test that sets the system date to 20260518 makes it a past
    // day, which turns its output from an X into a Z report.
    const QDate day{2026, 5, 17};
    TAnsweringPrompter prompter;
    std::shared_ptr<TRecordingPreviewer> previewer = std::make_shared<TRecordingPreviewer>();
    TRecordingPrintSpooler spooler{{"Office HP"}};
    QTemporaryDir files;
    QStringList opened;
};

} // namespace

// The system date is one day after the report day, so the caption already says Z. The number stays
// at -1 because a preview neither draws from a series nor writes to the archive or the stored
// reports.
TEST_F(CashBoxReportFormDb, APreviewShowsTheDayAndNumbersNothing)
{
    SystemDay("20260518");
    const QList<int> before = Counters();
    const int archived = Count("ReportArchive"), stored = Count("CashBoxReport");
    auto report = Report(day);
    ASSERT_TRUE(report->Preview());
    ASSERT_EQ(previewer->Requests.size(), 1u);
    EXPECT_EQ(report->PrintIden(), -1);
    EXPECT_EQ(previewer->Requests[0].Caption, QStringLiteral("Z daily report for 2026-05-17"));
    EXPECT_EQ(Counters(), before);
    EXPECT_EQ(Count("ReportArchive"), archived);
    EXPECT_EQ(Count("CashBoxReport"), stored);
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(QLatin1Char('|')).toStdString();
}

// The system date is left as the fixture has it, so the report day is still running. A fresh form
// is made for each print, so the second number must come from the database and not from state kept
// in the form. If the counter stands at 4, the prints get 4 and 5.
TEST_F(CashBoxReportFormDb, EachOutputOfTheRunningDayIsANewXReport)
{
    const int first = Counters()[0];
    for (int print = 0; print < 2; ++print) {
        SCOPED_TRACE(print);
        auto report = Report(day);
        ASSERT_TRUE(report->Print());
        EXPECT_EQ(report->ReportPrintType(), cbrtXReport);
        EXPECT_EQ(report->PrintIden(), first + print);
        EXPECT_EQ(Count("ReportArchive", QStringLiteral("ArchiveId = %1").arg(first + print)), 1);
        // Both boxes of the hotel, not the other hotel's.
        EXPECT_EQ(Count("CashBoxReport", QStringLiteral("ReportId = %1 AND ReportType = 1").arg(first + print)), 2);
        EXPECT_TRUE(ArchivedText(first + print).contains(QStringLiteral("Print serial number: %1").arg(first + print)));
        EXPECT_TRUE(ArchivedText(first + print).contains(QStringLiteral("X daily report for 2026-05-17")));
    }
    EXPECT_EQ(spooler.Jobs.size(), 2u);
    // An X report may be output any number of times, so the second print must not ask about a
    // reprint.
    EXPECT_TRUE(prompter.Messages.isEmpty());
}

// Print, mail and file each get the same sequence: a first output, a declined reprint and an
// accepted one. The reprint is always made with Print, which shows that an earlier mail or file
// output counts as the day's first just as a print does.
TEST_F(CashBoxReportFormDb, APastDaysFirstOutputOfAnyKindIsItsZReportAndALaterOneAReprint)
{
    SystemDay("20260518");
    for (const auto& [setting, value] :
         {std::pair{hsMAPIType, QStringLiteral("2")}, std::pair{hsExcelFileLocation, files.path()},
          std::pair{hsEmailFrom, QStringLiteral("reception@fjord.example")}})
        ASSERT_TRUE(THotelSetupTX::SetSetting(setting, value, 0));
    // Read again after the settings above are written, so that the mail and file outputs work with
    // them.
    TReportOutputSettings::Init();
    QString mailed;
    TReportMailHooks::SetHandOff([&](const TOrvantaMailCommunicationParams& AParams) {
        mailed = AParams.Subject;
        return true;
    });
    TReportFormHooks::SetFileDialog([this](const QString&, const QString&) {
        return TReportFileChoice{true, QStringLiteral("PDFFile"), files.filePath(QStringLiteral("z.pdf"))};
    });
    // The order matters: mail is the second entry and so gets the day 2026-05-16, which the
    // subject check after the loop relies on.
    const struct {
        const char* Output;
        std::function<bool(TCashBoxReportXX&)> Run;
    } outputs[] = {
        {"print", [](TCashBoxReportXX& AReport) { return AReport.Print(); }},
        {"mail", [](TCashBoxReportXX& AReport) { return AReport.Email(); }},
        {"file", [](TCashBoxReportXX& AReport) { return AReport.Save2File(); }},
    };
    // Raised by one as each report day is computed, so the update below sees the raised value. In
    // the second round the report day is the 16th and the offset is 2, and 1 - 2 gives the 16th as
    // the lower bound too. The sales the first round left on the 17th therefore move to the 16th.
    int dayOffset = 0;
    for (const auto& output : outputs) {
        SCOPED_TRACE(output.Output);
        // Each output kind on a day of its own, each day with the same figures.
        const QDate reportDay = day.addDays(-dayOffset++);
        db.Exec(QStringLiteral("UPDATE Transactions SET DateStamp = '%1 10:00:00.000' WHERE DateStamp >= '%2'")
                    .arg(reportDay.toString(Qt::ISODate), day.addDays(1 - dayOffset).toString(Qt::ISODate)));
        // Read anew in each round, since the round before has already advanced the Z and copy
        // series.
        const QList<int> before = Counters();
        auto first = Report(reportDay);
        ASSERT_TRUE(output.Run(*first));
        EXPECT_EQ(first->ReportPrintType(), cbrtZReport);
        const int number = first->PrintIden();
        EXPECT_EQ(number, before[1]);
        // Only the Z series moves, and by one: counters of 5, 7, 2 become 5, 8, 2, and the report
        // carries 7.
        EXPECT_EQ(Counters(), (QList<int>{before[0], before[1] + 1, before[2]}));
        EXPECT_EQ(Count("ReportArchive", QStringLiteral("ArchiveId = %1").arg(number)), 1);
        EXPECT_EQ(Count("CashBoxReport", QStringLiteral("ReportId = %1 AND ReportType = 0").arg(number)), 2);
        EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(QLatin1Char('|')).toStdString();

        // Declined: nothing is output, nothing drawn.
        prompter.Answer = mrNo;
        // The job count is taken here because the print round has already put a job in the
        // spooler, while the mail and file rounds need not have.
        const int jobs = int(spooler.Jobs.size());
        auto declined = Report(reportDay);
        EXPECT_FALSE(declined->Print());
        ASSERT_EQ(prompter.Messages.size(), 1);
        EXPECT_TRUE(prompter.Messages[0].startsWith(QStringLiteral("Report has already been printed by KN on ")))
            << prompter.Messages[0].toStdString();
        EXPECT_TRUE(prompter.Messages[0].endsWith(QStringLiteral("\r\nDo you want to reprint the report?")));
        EXPECT_EQ(int(spooler.Jobs.size()), jobs);
        EXPECT_EQ(Counters()[2], before[2]);

        // Accepted: the first print's number, a copy linked to it, archived, no XML.
        prompter.Answer = mrYes;
        // Drops the question recorded by the declined attempt. The answer stays at mrYes from here
        // until the next round declines again.
        prompter.Messages.clear();
        const int links = Count("Audit_Log_TransactionAudit_Log_TransactionXTab");
        const int stored = Count("CashBoxReport");
        auto again = Report(reportDay);
        ASSERT_TRUE(again->Print());
        EXPECT_EQ(again->ReportPrintType(), cbrtZReportReprint);
        EXPECT_EQ(again->PrintIden(), number);
        EXPECT_GT(again->OriginalKey(), 0);
        // The copy gets an audit entry of its own, written after the original's and so with a
        // higher key. The link row checked below holds the original in the first column and the
        // copy in the second.
        EXPECT_GT(again->NewKey(), again->OriginalKey());
        EXPECT_EQ(Count("Audit_Log_TransactionAudit_Log_TransactionXTab"), links + 1);
        EXPECT_EQ(Count("Audit_Log_TransactionAudit_Log_TransactionXTab",
                        QStringLiteral("FKAudit_Log_Transaction_Id1 = %1 AND FKAudit_Log_Transaction_Id2 = %2")
                            .arg(again->OriginalKey())
                            .arg(again->NewKey())),
                  1);
        // The reprint is archived under the original's number, so two archive rows share one
        // ArchiveId. The number alone does not identify a single archive row.
        EXPECT_EQ(Count("ReportArchive", QStringLiteral("ArchiveId = %1").arg(number)), 2);
        EXPECT_EQ(Count("CashBoxReport"), stored);
        // The one step is that of the first output. The reprint leaves the Z series alone and
        // draws from the copy series instead.
        EXPECT_EQ(Counters()[1], before[1] + 1);
        EXPECT_EQ(Counters()[2], before[2] + 1);
        EXPECT_TRUE(ArchivedText(number).contains(QStringLiteral("Print serial number: %1").arg(number)));
        // The heading names the hotel's organisation number once.
        EXPECT_TRUE(ArchivedText(number).contains(QStringLiteral("CVR: 987654321")))
            << ArchivedText(number).toStdString();
        EXPECT_FALSE(ArchivedText(number).contains(QStringLiteral("CVR: CVR")));
        // The next round expects no messages after its first output, so the reprint question must
        // be gone by then.
        prompter.Messages.clear();
    }
    EXPECT_EQ(mailed, QStringLiteral("Z daily report for 2026-05-16"));
    // Exactly one file is opened, the one saved to disk; print and mail open none.
    EXPECT_EQ(opened, QStringList{files.filePath(QStringLiteral("z.pdf"))});
}

// The other hotel's report is output first, so a search for an earlier print by day alone would
// find it and ask about a reprint. The search has to go by hotel as well.
TEST_F(CashBoxReportFormDb, AnotherHotelsZReportOfTheDayIsNoReprint)
{
    SystemDay("20260518");
    auto other = Report(day, {2});
    ASSERT_TRUE(other->Print());
    EXPECT_EQ(other->ReportPrintType(), cbrtZReport);
    auto own = Report(day, {1});
    ASSERT_TRUE(own->Print());
    EXPECT_EQ(own->ReportPrintType(), cbrtZReport);
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(QLatin1Char('|')).toStdString();
}

// Two selected hotels and none at all are refused with the same message, before a number is drawn
// or a job is spooled. One hotel without Norway is a valid report, and only its stored XML is left
// out.
TEST_F(CashBoxReportFormDb, WhatIsNotOneHotelsReportOrNotNorwegianIsRefusedOrNotStored)
{
    SystemDay("20260518");
    const QList<int> before = Counters();
    for (const auto& hotels : {std::initializer_list<int>{1, 2}, std::initializer_list<int>{}}) {
        prompter.Messages.clear();
        auto report = Report(day, hotels);
        EXPECT_FALSE(report->Print());
        EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("No items meet selected criteria")});
    }
    EXPECT_EQ(Counters(), before);
    EXPECT_TRUE(spooler.Jobs.empty());

    // Without Norway the Z report is numbered and archived, and stores no XML.
    const int stored = Count("CashBoxReport");
    auto report = Report(day, {1}, false);
    ASSERT_TRUE(report->Print());
    EXPECT_EQ(Count("ReportArchive", QStringLiteral("ArchiveId = %1").arg(report->PrintIden())), 1);
    EXPECT_EQ(Count("CashBoxReport"), stored);
}

// Without its table the archiving step throws. The unchanged counters show that the number is
// drawn in the same unit of work and rolled back with it, and the empty spooler that nothing is
// sent to the printer before archiving has succeeded.
TEST_F(CashBoxReportFormDb, AFailingOutputUsesNoNumberAndWritesNothing)
{
    SystemDay("20260518");
    const QList<int> before = Counters();
    const int stored = Count("CashBoxReport");
    db.Exec("DROP TABLE ReportArchive");
    auto report = Report(day);
    EXPECT_ANY_THROW(report->Print());
    EXPECT_EQ(Counters(), before);
    EXPECT_EQ(Count("CashBoxReport"), stored);
    EXPECT_TRUE(spooler.Jobs.empty());
    // A cancelled printer dialog draws no number either.
    db.CreateTable(OrvantaDef().ReportArchive());
    // With the archive table back in place, the dialog's refusal is the only reason left for Print
    // to return false.
    TReportFormHooks::SetPrinterDialog([](const QString&, QString&, int&) { return false; });
    auto cancelled = Report(day);
    EXPECT_FALSE(cancelled->Print());
    EXPECT_EQ(Counters(), before);
}

// Automation knows the report only by its type and gets it as the base form, so the cast proves
// which class the registry makes. The hotel is named by its list number: 2 must resolve to the
// customer number kOtherHotel.
TEST_F(CashBoxReportFormDb, AutomationRunsTheReportByItsTypeForTheHotelsItNames)
{
    ASSERT_TRUE(TReportFormRegistry::Registered(rartCashBox));
    EXPECT_EQ(TReportFormRegistry::SettingsName(rartCashBox), QStringLiteral("CashBoxReportForm"));
    std::unique_ptr<TReportFormXX> made = TReportFormRegistry::Create(rartCashBox);
    auto* report = dynamic_cast<TCashBoxReportXX*>(made.get());
    ASSERT_NE(report, nullptr);
    report->SetHotelNumberCSV(QStringLiteral("2"));
    report->SetFromDate(day);
    ASSERT_TRUE(report->Preview());
    EXPECT_EQ(report->HotelCustomerNumber(), kOtherHotel);
}

// The grand totals are brought up to the earlier of the system date and the
// later of the unit's install date and the last day counted.
TEST_F(CashBoxReportFormDb, OpeningBringsTheGrandTotalsUpFromTheLaterOfInstallAndLastCountedDay)
{
    // This date is the upper limit in the cases below. An install date of 2026-06-01 is cut back
    // to the 20th, and with neither date known the system date itself is the result. When both are
    // known the later one wins: the 10th and the 12th give the 12th, the 15th and the 12th give
    // the 15th.
    SystemDay("20260520");
    const struct {
        const char* Installed;
        const char* Counted;
        QDate Expected;
    } cases[] = {
        {"", "", QDate(2026, 5, 20)},
        {"2026-05-10 08:00:00", "", QDate(2026, 5, 10)},
        {"", "2026-05-12 00:00:00.000", QDate(2026, 5, 12)},
        {"2026-05-10 08:00:00", "2026-05-12 00:00:00.000", QDate(2026, 5, 12)},
        {"2026-05-15 08:00:00", "2026-05-12 00:00:00.000", QDate(2026, 5, 15)},
        {"2026-06-01 08:00:00", "", QDate(2026, 5, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Installed) + " / " + c.Counted);
        // Removes the day counted by the case before, which would otherwise still be the last one
        // found.
        db.Exec("DELETE FROM CashBoxGrandTotal");
        if (*c.Counted)
            db.Exec(QStringLiteral("INSERT INTO CashBoxGrandTotal (DateStamp, FK_CashBoxId, HotelCustomerNumber,"
                                   " SaleAmount, ReturnAmount) VALUES ('%1', %2, 1000, 0, 0)")
                        .arg(QLatin1String(c.Counted))
                        .arg(front));
        // A case without an install date writes a null date, which overwrites the one left by an
        // earlier case.
        ASSERT_TRUE(THotelSetupTX::SetSettingDateTime(
            hsFiscalPrinterInstallDate,
            *c.Installed ? QDateTime::fromString(QLatin1String(c.Installed), Qt::ISODate) : QDateTime(), 0));
        THotelSetupTX::CacheClear(true);
        EXPECT_EQ(TCashBoxReportXX::GrandTotalsDate(), c.Expected);
    }
    // The rebuild counts the report's day: its grand totals are there after.
    db.Exec("DELETE FROM CashBoxGrandTotal");
    // With no day counted and the install date on the report day, the rebuild has to start on that
    // day and so reaches its sales.
    ASSERT_TRUE(THotelSetupTX::SetSettingDateTime(hsFiscalPrinterInstallDate, QDateTime(day, QTime(8, 0)), 0));
    THotelSetupTX::CacheClear(true);
    TCashBoxReportXX::UpdateGrandTotals();
    EXPECT_GT(Count("CashBoxGrandTotal", QStringLiteral("FK_CashBoxId = %1").arg(front)), 0);
}

// "Page per cash box" is kept in the user's settings of the report.
TEST_F(CashBoxReportFormDb, PagePerCashBoxIsKeptInTheReportsSettings)
{
    TIniText settings;
    // One form writes and a second one reads under the same section name, so the value can only
    // have come through the settings.
    TCashBoxReportXX report;
    report.PagePerCashBox = true;
    report.SaveProperties(settings, QStringLiteral("CashBoxReportForm"));
    TCashBoxReportXX read;
    read.ReadProperties(settings, QStringLiteral("CashBoxReportForm"));
    EXPECT_TRUE(read.PagePerCashBox);
    // Setting up the form's components puts the choice back to false, so stored settings have to
    // be read after this call to have effect.
    read.SetFormComponents();
    EXPECT_FALSE(read.PagePerCashBox);
}

} // namespace vendrix
