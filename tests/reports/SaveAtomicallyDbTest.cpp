// The end of day's files onto a small file system that is full, on the day of
// CashDayFixture.h: the SAF-T file of "Just Save to XML file", the journal's PDF
// and a spreadsheet of the journal's rows are each saved whole or not at all. A
// save that fails leaves neither a half file under its name nor a temporary file,
// and the user is told that the disk is full; once there is room the same save
// writes the whole file.

#include "CashDayFixture.h"
#include "core/Dialog.h"
#include "customers/CustomerFX.h"
#include "reports/JournalDatasets.h"
#include "reports/JournalReportLayout.h"
#include "reports/JournalReportXX.h"
#include "reports/ReportFormHooks.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/ReportWriters.h"
#include "core/OrvantaException.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
#include "schema/defs/ReportArchiveDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/TemplatesDef.h"
#include "schema/defs/WareGroupsDepartmentsXtabDef.h"
#include "support/FullDisk.h"
#include "support/RecordingPrompter.h"

#include <QFile>
#include <QFileInfo>
#include <functional>

namespace vendrix {

namespace {

// Runs the saves twice against a TFullDisk, first while it is full and then after Empty(), and
// checks both what is reported and which entries remain on the disk. The fixture builds on
// TCashDayTest: it adds the tables that are still missing, makes the day's postings and replaces
// the static prompter and file opener, which TearDown takes out again. Print() of the journal
// reports its failure through the prompter, while the writers called directly throw
// EOrvantaException, so the two tests look for the message in different places.
class SaveAtomicallyDb : public TCashDayTest {
protected:
    void SetUp() override
    {
        TCashDayTest::SetUp();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &OrvantaDef().ReportArchive(), &OrvantaDef().Templates(), &OrvantaDef().PrinterTypeTemplateXtab(),
                 &OrvantaDef().Reservations(), &OrvantaDef().ReservationAddress(),
                 &OrvantaDef().WareGroupsDepartmentsXtab()})
            if (!TableExists(def->TableName))
                db.CreateTable(*def);
        MakeDay();
        db.Exec("UPDATE Customer SET CustomerTypeNumber = 7 WHERE CustomerNumber IN (1000, 2000)");
        // The hotels and the setup are held in static caches that outlast a test, so both are
        // dropped after the rows above have changed.
        TCustomerFX::ResetSharedHotels();
        THotelSetupTX::CacheClear(true);
        TDialog::SetPrompter(&prompter);
        // An opener that does nothing leaves a successful save at writing the file.
        TReportFormHooks::SetFileOpener([](const QString&) {});
    }

    void TearDown() override
    {
        TReportFormHooks::SetFileOpener({});
        // The prompter is a member of this fixture, so the static pointer to it has to go before
        // the fixture does.
        TDialog::SetPrompter(nullptr);
        TCustomerFX::ResetSharedHotels();
        FreeEmailInfo();
        TCashDayTest::TearDown();
    }

    // Two hotels are chosen for a single day, which is why a whole XML save gives two files.
    std::unique_ptr<TJournalReportXX> Journal()
    {
        auto journal = std::make_unique<TJournalReportXX>();
        journal->HotelList.Entries = {{1, QStringLiteral("Fjordhotel"), true}, {2, QStringLiteral("Sjohotel"), true}};
        journal->SetFromDate(day);
        journal->SetToDate(day);
        return journal;
    }

    const QDate day{2026, 5, 17};
    TRecordingPrompter prompter;
};

QByteArray Content(const QString& AFile)
{
    QFile file(AFile);
    // A file that cannot be opened gives an empty array, which the callers' checks on size or
    // emptiness then catch.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(SaveAtomicallyDb, TheSafTFileOntoAFullDiskLeavesNoHalfFileAndSaysTheDiskIsFull)
{
    // The same 4096 returns in the size check below, which shows that a whole file could not have
    // fitted in the room given here.
    TFullDisk disk(4096);
    if (!disk.SkipReason().isEmpty())
        GTEST_SKIP() << disk.SkipReason().toStdString();
    // The report takes its folder from the setup, so the setting is written first and the cache
    // cleared after it.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsExportFileLocation, disk.Path(), 0));
    THotelSetupTX::CacheClear(true);

    auto journal = Journal();
    journal->JustSaveToXml = true;
    journal->Print();
    EXPECT_TRUE(journal->SavedFiles.isEmpty());
    EXPECT_TRUE(disk.Entries().isEmpty()) << disk.Entries().join(u' ').toStdString();
    ASSERT_FALSE(prompter.Messages.isEmpty());
    const QString said = prompter.Messages.join(u'|');
    EXPECT_TRUE(said.contains(QStringLiteral("could not be written"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("the disk is full"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("Unknown error"))) << said.toStdString();

    // With room, each hotel's whole file: larger than the room there was, and a
    // complete document.
    disk.Empty();
    prompter.Messages.clear();
    // A new journal makes sure that nothing kept from the failed run plays a part in the second
    // save.
    auto again = Journal();
    again->JustSaveToXml = true;
    again->Print();
    ASSERT_EQ(again->SavedFiles.size(), 2) << prompter.Messages.join(u'|').toStdString();
    for (const QString& file : again->SavedFiles) {
        const QByteArray text = Content(file);
        EXPECT_GT(text.size(), 4096) << file.toStdString();
        EXPECT_TRUE(text.trimmed().endsWith("</auditfile>")) << file.toStdString();
    }
    // Exactly the two saved files: a temporary file left beside them would raise the count.
    EXPECT_EQ(disk.Entries().size(), 2) << disk.Entries().join(u' ').toStdString();
}

TEST_F(SaveAtomicallyDb, TheJournalsPdfAndSpreadsheetOntoAFullDiskLeaveNothingAndSayTheDiskIsFull)
{
    TFullDisk disk;
    if (!disk.SkipReason().isEmpty())
        GTEST_SKIP() << disk.SkipReason().toStdString();
    auto journal = Journal();
    TJournalDatasets data;
    data.Open(journal->Filter());
    ASSERT_FALSE(data.Journal().IsEmpty());
    struct TCase {
        const char* Name;
        const char* Head; // how the whole file begins
        std::function<void(const QString&)> Write;
    };
    // The lambdas hold the journal and its open datasets by reference and run twice, so both
    // rounds write the same rows. An xlsx file is a zip archive and therefore begins with PK.
    const TCase cases[] = {
        {"journal.pdf", "%PDF",
         [&](const QString& AFile) {
             TJournalReportTexts texts;
             texts.Subject = journal->Subject();
             TJournalReportLayout::WritePdf(AFile, data, texts, {});
         }},
        {"journal.xlsx", "PK", [&](const QString& AFile) { WriteSheetXlsx(DataSheet(data.Journal()), AFile); }},
        {"journal.csv", "", [&](const QString& AFile) { WriteSheetCsv(DataSheet(data.Journal()), AFile); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = disk.FilePath(QLatin1String(c.Name));
        // Stays empty when the write does not throw, so a failure that is passed over in silence
        // fails the check on the text below.
        QString why;
        try {
            c.Write(file);
        } catch (const EOrvantaException& e) {
            why = e.Message();
        }
        EXPECT_TRUE(why.contains(QStringLiteral("the disk is full"))) << why.toStdString();
        // Checked after each case, so that one case's remains are not blamed on the next.
        EXPECT_TRUE(disk.Entries().isEmpty()) << disk.Entries().join(u' ').toStdString();
    }
    disk.Empty();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = disk.FilePath(QLatin1String(c.Name));
        EXPECT_NO_THROW(c.Write(file));
        const QByteArray whole = Content(file);
        EXPECT_FALSE(whole.isEmpty());
        EXPECT_TRUE(whole.startsWith(c.Head));
    }
    EXPECT_EQ(disk.Entries().size(), 3) << disk.Entries().join(u' ').toStdString();
}

} // namespace vendrix
