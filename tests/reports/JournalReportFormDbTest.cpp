// The electronic journal as its window's logic runs it on the day of
// CashDayFixture.h: "Just Save to XML file" writes each hotel's SAF-T file into
// the folder the user chooses and prints nothing; otherwise the journal is one PDF
// that is opened; an empty journal writes nothing; a saved filter keeps
// departments and wares added later checked and staff and ware groups added
// later unchecked.

#include "CashDayFixture.h"
#include "core/Dialog.h"
#include "customers/CustomerFX.h"
#include "reports/JournalReportXX.h"
#include "reports/ReportFormHooks.h"
#include "reports/engine/EmailInfo.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
#include "schema/defs/ReportArchiveDef.h"
#include "schema/defs/TemplatesDef.h"
#include "schema/defs/WareGroupsDepartmentsXtabDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationsDef.h"
#include "support/RecordingPrompter.h"
#include "uisettings/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// Drives TJournalReportXX without a window on the fixture's day and watches it from outside:
// prompts go to a recording prompter, opened files to a list, and the printer dialog to a counter
// that declines. SetUp has to put the tables, hotels, export folder and hooks in place before a
// test makes a journal with Journal(). The tests then set flags and check lists on that object,
// call Print or Preview, and look at SavedFiles, the files on disk and the recorders. The filter
// test passes one object's settings to a second object through a TIniText.
class JournalReportFormDb : public TCashDayTest {
protected:
    void SetUp() override
    {
        TCashDayTest::SetUp();
        // Only tables the database lacks are created, so one the base fixture has already made is
        // left as it is.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &OrvantaDef().ReportArchive(), &OrvantaDef().Templates(), &OrvantaDef().PrinterTypeTemplateXtab(),
                 &OrvantaDef().Reservations(), &OrvantaDef().ReservationAddress(),
                 &OrvantaDef().WareGroupsDepartmentsXtab()})
            if (!TableExists(def->TableName))
                db.CreateTable(*def);
        MakeDay();
        db.Exec("UPDATE Customer SET CustomerTypeNumber = 7 WHERE CustomerNumber IN (1000, 2000)");
        TCustomerFX::ResetSharedHotels();
        // A failed assertion leaves SetUp at once and skips the test body, but TearDown still runs
        // and so must cope with hooks that were never set.
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsExportFileLocation, folder.path(), 0));
        THotelSetupTX::CacheClear(true);
        TDialog::SetPrompter(&prompter);
        // The hooks are static and the lambdas capture this fixture, so they must be taken out
        // again before it is destroyed.
        TReportFormHooks::SetFileOpener([this](const QString& AFile) { opened << AFile; });
        // Returning false declines the dialog; a count of 0 at the end of a test shows that no
        // printer was asked for at all.
        TReportFormHooks::SetPrinterDialog([this](const QString&, QString&, int&) {
            ++printerDialogs;
            return false;
        });
    }

    void TearDown() override
    {
        // The hooks go first, while the members they write to still exist, and the base fixture is
        // torn down last.
        TReportFormHooks::SetFileOpener({});
        TReportFormHooks::SetPrinterDialog({});
        TDialog::SetPrompter(nullptr);
        TCustomerFX::ResetSharedHotels();
        FreeEmailInfo();
        TCashDayTest::TearDown();
    }

    // Gives the caller a journal of its own, so SavedFiles and the check lists start afresh with
    // each call. Both hotels are checked, and both dates belong to the period: (day, day) is a
    // single day.
    std::unique_ptr<TJournalReportXX> Journal(const QDate& AFrom, const QDate& ATo)
    {
        auto journal = std::make_unique<TJournalReportXX>();
        journal->HotelList.Entries = {{1, QStringLiteral("Fjordhotel"), true}, {2, QStringLiteral("Sjohotel"), true}};
        journal->SetFromDate(AFrom);
        journal->SetToDate(ATo);
        return journal;
    }

    const QDate day{2026, 5, 17};
    QTemporaryDir folder;
    TRecordingPrompter prompter;
    QStringList opened;
    int printerDialogs = 0;
};

} // namespace

TEST_F(JournalReportFormDb, JustSaveToXmlWritesEachHotelsFileWhereTheUserSaysAndPrintsNothing)
{
    auto journal = Journal(day, day);
    journal->JustSaveToXml = true;
    QTemporaryDir chosen;
    QStringList proposed;
    // Recording the proposals in a list checks the number of calls along with the value: a second
    // call would make two entries.
    journal->ChooseFolder = [&](const QString& AProposed) {
        proposed << AProposed;
        return chosen.path();
    };
    // Print returns false here although files are written, so the result can't be read as a
    // failure.
    EXPECT_FALSE(journal->Print()) << "the journal outputs by itself";
    EXPECT_EQ(proposed, QStringList{folder.path()}) << "the folder is asked once, the export location proposed";
    // Two checked hotels make two files. If not, the recorded prompts are shown, as they may tell
    // the reason.
    ASSERT_EQ(journal->SavedFiles.size(), 2) << prompter.Messages.join(u'|').toStdString();
    for (const QString& file : journal->SavedFiles) {
        EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(chosen.path()).absolutePath());
        EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("SAF-T Cash Register_")))
            << file.toStdString();
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        // The file's period is the journal's.
        EXPECT_TRUE(text.contains("<startDate>2026-05-17</startDate>")) << file.toStdString();
        EXPECT_TRUE(text.contains("<endDate>2026-05-17</endDate>")) << file.toStdString();
    }
    EXPECT_EQ(printerDialogs, 0);
    EXPECT_TRUE(opened.isEmpty());

    // Without a window the export location is taken as it is; a cancelled
    // choice saves nothing.
    auto headless = Journal(day, day);
    headless->JustSaveToXml = true;
    headless->Print();
    // This is a new journal with its own list, so the count is 2 again and not 4.
    EXPECT_EQ(headless->SavedFiles.size(), 2);
    for (const QString& file : headless->SavedFiles)
        EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(folder.path()).absolutePath());
    auto cancelled = Journal(day, day);
    cancelled->JustSaveToXml = true;
    cancelled->ChooseFolder = [](const QString&) { return QString(); };
    cancelled->Print();
    EXPECT_TRUE(cancelled->SavedFiles.isEmpty());
}

TEST_F(JournalReportFormDb, TheJournalIsOnePdfThatIsOpenedAndAnEmptyOneWritesNothing)
{
    auto journal = Journal(day, day.addDays(1));
    journal->JustSaveToXml = false;
    EXPECT_FALSE(journal->Preview());
    ASSERT_EQ(opened.size(), 1) << prompter.Messages.join(u'|').toStdString();
    EXPECT_TRUE(opened[0].endsWith(QLatin1String(".pdf")));
    EXPECT_GT(QFileInfo(opened[0]).size(), 0);
    EXPECT_EQ(GetEmailInfo().Subject, journal->Subject());
    EXPECT_EQ(printerDialogs, 0);

    // Emptied so that the last check speaks of the empty journal alone and not of the PDF opened
    // above.
    opened.clear();
    auto empty = Journal(day.addDays(5), day.addDays(5));
    empty->JustSaveToXml = true;
    EXPECT_FALSE(empty->Print());
    // The prompter was not emptied in between, so a single message also shows that the preview
    // above prompted nothing.
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("No items meet selected criteria")});
    EXPECT_TRUE(empty->SavedFiles.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(JournalReportFormDb, ASavedFilterKeepsLaterDepartmentsAndWaresCheckedAndLaterStaffAndGroupsUnchecked)
{
    auto journal = Journal(day, day);
    journal->Departments = {{1, QStringLiteral("Bar"), true}, {2, QStringLiteral("Front"), false}};
    journal->Users = {{7, QStringLiteral("Kari Nordmann"), true}, {8, QStringLiteral("Ola Hansen"), false}};
    journal->WareGroups = {{1, QStringLiteral("1. Drinks"), true}, {2, QStringLiteral("2. Books"), false}};
    // The groups have to be set before this call, since the wares loaded are those of the checked
    // groups.
    journal->LoadWares();
    // With two or more wares, one can be unchecked while another stays checked.
    ASSERT_GE(journal->Wares.size(), 2);
    const int uncheckedWare = journal->Wares[0].Id;
    journal->Wares[0].Checked = false;
    TIniText settings;
    journal->SaveProperties(settings, journal->ReportName());

    // Entries added after the filter was saved.
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement, BalanceAccountNumber, CountryNumber) VALUES (77, 1, 0, 3000, 'Cider', 77, 0, 0, 0)");
    // The second object starts with all its entries checked, so an unchecked one after
    // ReadProperties can only come from reading the filter.
    auto read = Journal(day, day);
    read->Departments = {
        {1, QStringLiteral("Bar"), true}, {2, QStringLiteral("Front"), true}, {3, QStringLiteral("Spa"), true}};
    read->Users = {{7, QStringLiteral("Kari Nordmann"), true},
                   {8, QStringLiteral("Ola Hansen"), true},
                   {9, QStringLiteral("New Staff"), true}};
    read->WareGroups = {{1, QStringLiteral("1. Drinks"), true},
                        {2, QStringLiteral("2. Books"), true},
                        {99, QStringLiteral("99. New group"), true}};
    read->ReadProperties(settings, read->ReportName());
    const auto checked = [](const TReportCheckList& AList) {
        QList<int> ids;
        for (const TReportCheckItem& item : AList)
            if (item.Checked)
                ids << item.Id;
        return ids;
    };
    // Department 2 was saved unchecked; 3 is unknown to the saved filter and stays checked.
    EXPECT_EQ(checked(read->Departments), (QList<int>{1, 3}));
    // User 8 was saved unchecked, while 9 is unknown to the filter and comes unchecked, the
    // opposite of a department.
    EXPECT_EQ(checked(read->Users), QList<int>{7});
    EXPECT_EQ(checked(read->WareGroups), QList<int>{1}) << "a ware group added later comes unchecked";
    // The wares are those of the checked groups, read again.
    EXPECT_FALSE(checked(read->Wares).contains(uncheckedWare));
    // Ware 77 was inserted into group 1, which is checked, after the filter was saved.
    EXPECT_TRUE(checked(read->Wares).contains(77)) << "a ware added later comes checked";
}

} // namespace vendrix
