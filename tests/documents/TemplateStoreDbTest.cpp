// The template store: which templates each selection gives, the look-ups in the
// open rows (country variants, SMS templates of a guest), documents in and out
// byte for byte, the keys of new templates, and kept documents that follow this
// program's own saves.

#include "data/PoolFixture.h"
#include "data/sets/BasicClient.h"
#include "documents/PrinterTypeTemplateXtabFX.h"
#include "documents/TemplateFX.h"
#include "schema/DatabaseSchema.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <set>

namespace vendrix {

namespace {

// Fills a template store with a fixed set of rows and checks what TTemplateFX and
// TPrinterTypeTemplateXtabFX give back. SetUp inserts each row of the table through Add and keeps
// the key in numbers, so the tests speak of templates by name. Writes run in units of work that
// must be committed before look-ups outside the unit are checked. Some tests use the shared lists,
// which keep documents between calls: saves through the program's own classes refresh them on
// commit, while direct SQL through db does not until the list is opened again.
struct TTemplateRow {
    const char* Name;
    int Group;
    // Two separate kinds: this one tells reports, gift and course certificates apart, while Type
    // below holds the mode of a letter or the kind of an SMS.
    int TemplateType = 0;
    int Type = 0;
    bool Active = true;
    const char* Master = nullptr; // the master's name for a country variant
    int Country = 0;
    int Hotel = 1;
    // Stays 0 in the base rows; the SMS test adds rows with 7 and with -1, the value for rooms
    // without a key puncher.
    int KeySystem = 0;
};

// A small store: two output-rule templates bound to printer types, report
// layouts, gift and course certificates, letters with a country variant, mail
// bodies and SMS texts.
const std::vector<TTemplateRow> kTemplates = {
    {"Bill", tg4OutputRule},
    {"Kitchen note", tgBillSpec},
    {"Expedia export", tgReport, ttrProvisionExportExpedia},
    {"SKI export", tgReport, ttrProvisionExportSKI},
    {"Name list", tgReport, rrtNamelistBill},
    {"Labels", tgReport, ttrReportLabelsCustom},
    {"Gift print", tgGiftCertificate, ttgcPrint},
    {"Gift PDF", tgGiftCertificate, ttgcPDF},
    {"Check-in letter", tgRes, 0, temCheckin},
    {"Check-in letter DK", tgRes, 0, temCheckin, true, "Check-in letter", 45},
    {"Old letter", tgRes, 0, temCreation, false},
    {"Course print", tgCourseCertificate, ttccPrint},
    {"Course id", tgCourseCertificate, ttccGenerateId},
    {"Consent mail", tgGDPRMailBody},
    {"Old consent mail", tgGDPRMailBody, 0, 0, false},
    {"SMS welcome", tgSMSTemplate, 0, stCheckInSucces},
    {"SMS welcome NO", tgSMSTemplate, 0, stCheckInSucces, true, "SMS welcome", 47},
    {"SMS arrival", tgSMSTemplate, 0, stArrival},
};

// Tests may add templates of their own with Add or change rows with db, on top of the base rows
// that SetUp stores.
class TemplateStore : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("TemplateStore.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"Templates", "PrinterTypeTemplateXtab"});
            work.Commit();
        }
        // Goes in table order, because Add looks up a variant's master in numbers: a variant
        // placed before its master would make at() throw.
        for (const TTemplateRow& row : kTemplates)
            numbers[row.Name] = Add(row);
        // The bill is printed by printer type 1 in hotel 1, the kitchen note by type 4.
        db.Exec(QStringLiteral("INSERT INTO PrinterTypeTemplateXtab (FkCustomerHotel, PrinterTypeNumber,"
                               " TemplateNumber) VALUES (1, 1, %1), (1, 4, %2)")
                    .arg(numbers["Bill"])
                    .arg(numbers["Kitchen note"]));
    }

    // Inserts the template as the program does and gives the key the insert answered.
    int Add(const TTemplateRow& ARow)
    {
        TXStateGuard work(QStringLiteral("TemplateStore.Add"));
        TTemplateFX q(work.State());
        // Insert opens the new row, the setters fill it and ExecSQL writes it. The identity is
        // asked of the same query afterwards, before the commit.
        q.Insert();
        q.Properties().SetName(QString::fromUtf8(ARow.Name));
        q.Properties().SetTemplateGroup(ARow.Group);
        q.Properties().SetTemplateType(ARow.TemplateType);
        q.Properties().SetType_(ARow.Type);
        q.Properties().SetActive(ARow.Active);
        q.Properties().SetHotelNumber(ARow.Hotel);
        q.Properties().SetFK_KeySystemID(ARow.KeySystem);
        q.Properties().SetCountryNumber(ARow.Country);
        // The master is set only for a variant; SelectMaster and SelectChild tell the rows apart
        // by it.
        if (ARow.Master)
            q.Properties().SetFkTemplateMaster(numbers.at(ARow.Master));
        q.ExecSQL();
        // Stays 0 if no identity comes back; the failed expectation does not stop the test, so
        // later look-ups would then use number 0.
        qint64 key = 0;
        EXPECT_TRUE(q.GetIdentity(key)) << ARow.Name;
        work.Commit();
        return int(key);
    }

    // Puts the name into the SQL as it is, so it must hold no quote, and it should belong to one
    // template only.
    int KeyByName(const QString& AName)
    {
        return Scalar(QStringLiteral("SELECT TemplateNumber FROM Templates WHERE Name = '%1'").arg(AName));
    }

    // Walks all rows and leaves the cursor at the end. A set hides both order and duplicates, so
    // tests that care about the number of rows check RecordCount as well.
    static std::set<QString> Names(TDataSet& ARows)
    {
        std::set<QString> out;
        for (ARows.First(); !ARows.Eof(); ARows.Next())
            out.insert(ARows.FieldByName(QStringLiteral("Name")).toString());
        return out;
    }

    // Reads the row the cursor stands on, so it shows where the last Locate or Find ended.
    QString CurrentName(TDataSet& ARows) { return ARows.FieldByName(QStringLiteral("Name")).toString(); }

    static QByteArray Bytes(qsizetype ASize, char ASeed)
    {
        QByteArray out(ASize, Qt::Uninitialized);
        // Because 31 is odd, 256 bytes in a row take each value once. With seed 'a' (97) the first
        // two bytes are 97 and 128.
        for (qsizetype i = 0; i < ASize; ++i)
            out[i] = char((i * 31 + ASeed) & 0xff); // every byte value, zeros included
        return out;
    }

    // A failed assertion leaves only this helper, before the commit; the calling test carries on.
    void Save(const QString& AName, const QByteArray& ABlob)
    {
        TXStateGuard work(QStringLiteral("TemplateStore.Save"));
        ASSERT_TRUE(TTemplateFX::SaveBlob(work.State(), numbers.at(AName.toStdString()), ABlob));
        work.Commit();
    }

    // Keys by template name. Reading with [] adds a 0 for an unknown name, whereas at() throws, so
    // a mistyped name in a test shows up as number 0.
    std::map<std::string, int> numbers;
};

// Runs each selection on a query of its own and compares the names it gives with the expected set.
TEST_F(TemplateStore, EachSelectionGivesItsTemplates)
{
    using S = std::set<QString>;
    struct Case {
        const char* Name;
        std::function<void(TTemplateFX&)> Select;
        S Expected;
    };
    // The order of calls inside a case matters: choosing by group throws away earlier conditions,
    // so narrowing calls such as SelectMaster or SelectActive come after it.
    const std::vector<Case> cases = {
        {"bill view: bound to printer types 1, 5, 6", [](TTemplateFX& q) { q.SelectTemplateType(sttBill, true); },
         S{"Bill"}},
        {"kitchen view: bound to type 4", [](TTemplateFX& q) { q.SelectTemplateType(sttKitchen, false); },
         S{"Kitchen note"}},
        {"report view", [](TTemplateFX& q) { q.SelectTemplateType(sttReport, true); },
         S{"Expedia export", "SKI export", "Name list", "Labels"}},
        {"gift view", [](TTemplateFX& q) { q.SelectTemplateType(sttGiftCertificate, true); },
         S{"Gift print", "Gift PDF"}},
        {"letter view", [](TTemplateFX& q) { q.SelectTemplateType(sttConfirmationLetter, true); },
         S{"Check-in letter", "Check-in letter DK", "Old letter"}},
        {"course view", [](TTemplateFX& q) { q.SelectTemplateType(sttCourseCertificate, true); },
         S{"Course print", "Course id"}},
        {"till view: output rules, gifts, bound templates, name-list bill",
         [](TTemplateFX& q) { q.SelectTemplateType(sttVendrix, true); },
         S{"Bill", "Kitchen note", "Gift print", "Gift PDF", "Name list"}},
        {"letters of the group, masters",
         [](TTemplateFX& q) {
             // Old letter is inactive and still expected: neither the group nor SelectMaster looks
             // at the active flag.
             q.SelectTemplateType(sttAll, true);
             q.SelectTemplateByGroup({tgRes});
             q.SelectMaster();
         },
         S{"Check-in letter", "Old letter"}},
        {"variants of two groups",
         [](TTemplateFX& q) {
             q.SelectTemplateType(sttAll, true);
             q.SelectTemplateByGroup({tgRes, tgSMSTemplate});
             // Keeps only rows that have a master, which leaves one variant from each of the two
             // groups.
             q.SelectChild();
         },
         S{"Check-in letter DK", "SMS welcome NO"}},
        {"the group replaces earlier conditions",
         [](TTemplateFX& q) {
             // If the report condition survived, no row could meet both it and the mail group, and
             // the result would be empty.
             q.SelectTemplateType(sttReport, true);
             q.SelectTemplateByGroup({tgGDPRMailBody});
         },
         S{"Consent mail", "Old consent mail"}},
        {"active only",
         [](TTemplateFX& q) {
             q.SelectTemplateType(sttAll, true);
             q.SelectTemplateByGroup({tgGDPRMailBody});
             q.SelectActive(true);
         },
         S{"Consent mail"}},
        {"active or not",
         [](TTemplateFX& q) {
             q.SelectTemplateType(sttAll, true);
             q.SelectTemplateByGroup({tgGDPRMailBody});
             // False means no condition on the flag, not inactive rows only, so both mails come
             // back.
             q.SelectActive(false);
         },
         S{"Consent mail", "Old consent mail"}},
        {"gift kinds",
         [](TTemplateFX& q) {
             q.SelectTemplateType(sttAll, true);
             q.SelectTemplateByGroup({tgGiftCertificate});
             // Asks for two kinds, but the store has no gift template that generates an id, so one
             // name is left.
             q.SelectByTemplateTypeGiftCertificate({ttgcPDF, ttgcGenerateId});
         },
         S{"Gift PDF"}},
        {"no gift kind adds nothing",
         [](TTemplateFX& q) {
             q.SelectTemplateType(sttAll, true);
             q.SelectTemplateByGroup({tgGiftCertificate});
             // An empty set of kinds is ignored here; an empty set of groups throws instead, as
             // checked at the end of this test.
             q.SelectByTemplateTypeGiftCertificate({});
         },
         S{"Gift print", "Gift PDF"}},
        {"course kind",
         [](TTemplateFX& q) {
             q.SelectTemplateType(sttAll, true);
             q.SelectByCourseCertificateType(ttccGenerateId);
         },
         S{"Course id"}},
        {"active letters with their conditions", [](TTemplateFX& q) { q.SelectForReservation(-1); },
         S{"Check-in letter", "Check-in letter DK"}},
        {"mail bodies", [](TTemplateFX& q) { q.SelectForMailBody(); }, S{"Consent mail"}},
        {"letter masters", [](TTemplateFX& q) { q.SelectLetterTemplates(); }, S{"Check-in letter", "Old letter"}},
        {"provision exports", [](TTemplateFX& q) { q.SelectForProvisionReport(); }, S{"Expedia export", "SKI export"}},
        {"automatic SMS",
         [](TTemplateFX& q) {
             q.SelectTemplateType(sttAll, false);
             // SMS arrival is active and in the same group but is not expected, so the SMS kind
             // decides as well as the group.
             q.SelectAutoSMSTemplates();
         },
         S{"SMS welcome", "SMS welcome NO"}},
    };
    for (const Case& c : cases) {
        TTemplateFX q;
        c.Select(q);
        q.Open();
        // The case name is printed on a mismatch, and the remaining cases still run.
        EXPECT_EQ(Names(q), c.Expected) << c.Name;
    }

    TTemplateFX one;
    // A template number picks that one letter, where the -1 in the table above asks for all active
    // ones.
    one.SelectForReservation(numbers["Check-in letter DK"]);
    one.Open();
    EXPECT_EQ(Names(one), S{"Check-in letter DK"}) << "one letter by its number";
    EXPECT_EQ(one.Properties().Type_(), int(temCheckin)) << "with its mode";
    TTemplateFX all;
    all.SelectWithEmptyBlob();
    all.Open();
    // All 18 base rows, inactive ones included.
    EXPECT_EQ(all.RecordCount(), int(kTemplates.size()));
    EXPECT_FALSE(all.FieldExists(QStringLiteral("Blob"))) << "the light list reads no documents";
    TTemplateFX none;
    EXPECT_THROW(none.SelectTemplateByGroup({}), EOrvantaException);
}

// Compares two editor lists: the first shows a marker text in place of the document, the second
// leaves the field null for all three kinds of row or reads nothing at all.
TEST_F(TemplateStore, TheEditorListsMarkWhichTemplatesHoldADocument)
{
    Save("Bill", "{\\rtf1 bill}");
    Save("Name list", "x"); // one byte counts as none
    TTemplateFX editor;
    editor.SelectConfirmationTemplatesForEditor();
    editor.Open();
    // Asserted, because the field read next belongs to whichever row the cursor is on.
    ASSERT_TRUE(editor.Locate(QStringLiteral("Name"), {QStringLiteral("Bill")}));
    EXPECT_EQ(editor.FieldByName(QStringLiteral("Blob")).toString(), QStringLiteral("<Template loaded to database>"));
    ASSERT_TRUE(editor.Locate(QStringLiteral("Name"), {QStringLiteral("Name list")}));
    // One stored byte looks the same as Labels, which never had a document saved.
    EXPECT_TRUE(editor.FieldByName(QStringLiteral("Blob")).isNull());
    ASSERT_TRUE(editor.Locate(QStringLiteral("Name"), {QStringLiteral("Labels")}));
    EXPECT_TRUE(editor.FieldByName(QStringLiteral("Blob")).isNull());

    TTemplateFX shortList;
    shortList.SelectConfirmationTemplatesForEditor2();
    shortList.Open();
    ASSERT_TRUE(shortList.Locate(QStringLiteral("Name"), {QStringLiteral("Bill")}));
    // Bill does hold a document, so null in this list must not be taken as a missing one.
    EXPECT_TRUE(shortList.FieldByName(QStringLiteral("Blob")).isNull()) << "no document read";
    EXPECT_EQ(shortList.RecordCount(), int(kTemplates.size()));
}

// A country of 0 or below asks for the master itself; any other country must have a variant of
// that master.
TEST_F(TemplateStore, AVariantIsFoundForItsCountryAndTheMasterStandsForNone)
{
    TTemplateFX q;
    q.SelectTemplateType(sttAll, true);
    q.Open();
    const int master = numbers["Check-in letter"];
    struct Case {
        int Country;
        bool Found;
        const char* Expected;
    };
    // 47 misses although the store has a variant for 47: that one belongs to the SMS welcome, not
    // to this letter.
    for (const Case& c : {Case{45, true, "Check-in letter DK"}, Case{0, true, "Check-in letter"},
                          Case{-3, true, "Check-in letter"}, Case{47, false, "Labels"}}) {
        // Puts the cursor on an unrelated row first, so a miss can be told from a hit by where the
        // cursor ends.
        ASSERT_TRUE(q.Find(numbers["Labels"]));
        EXPECT_EQ(q.LocateByCountry(master, c.Country), c.Found) << c.Country;
        EXPECT_EQ(CurrentName(q), QString::fromUtf8(c.Expected)) << "a miss leaves the cursor where it was";
    }
    EXPECT_TRUE(q.LocateByGroupAndType(tgReport, rrtNamelistBill));
    EXPECT_EQ(CurrentName(q), QStringLiteral("Name list"));
    EXPECT_FALSE(q.Find(99999));
}

// The search takes the SMS kind, hotel, key system and country, and relaxes hotel and country when
// nothing fits exactly.
TEST_F(TemplateStore, TheSMSTemplateOfAGuestFallsBackFromItsCountry)
{
    // Hotel 2 has its own welcome for rooms of key system 7, and a general
    // informational text; a welcome of hotel 1 for rooms without a key puncher.
    numbers["Hotel 2 welcome"] = Add({"Hotel 2 welcome", tgSMSTemplate, 0, stCheckInSucces, true, nullptr, 0, 2, 7});
    numbers["Hotel 1 no key"] = Add({"Hotel 1 no key", tgSMSTemplate, 0, stCheckInSucces, true, nullptr, 0, 1, -1});
    // Add always writes a country number, 0 when none is given, so a true NULL has to be set by
    // SQL.
    db.Exec("UPDATE Templates SET CountryNumber = NULL WHERE Name = 'SMS arrival'");
    numbers["Info"] = Add({"Info", tgSMSTemplate, 0, stInformational});
    db.Exec("UPDATE Templates SET Type_ = NULL, CountryNumber = NULL WHERE Name = 'Info'");
    // Fetched after the direct updates above: changes made through db do not reach what a shared
    // list already holds.
    TTemplateFX& sms = TTemplateFX::SharedSMS();
    struct Case {
        TSMSType Type;
        int Hotel;
        int KeySystem;
        int Country;
        const char* Expected; // nullptr: none
    };
    // Reads as a fall-back table: country 47 gives its own variant, 46 has none and gives the text
    // of country 0, and a kind with no text at all gives no row.
    const std::vector<Case> cases = {
        {stCheckInSucces, 1, 0, 47, "SMS welcome NO"},
        {stCheckInSucces, 1, 0, 46, "SMS welcome"},    // no Swedish text: country 0
        {stCheckInSucces, 1, -1, 0, "Hotel 1 no key"}, // a room without key puncher
        {stCheckInSucces, 2, 7, 0, "Hotel 2 welcome"},
        {stCheckInSucces, 3, 0, 47, "SMS welcome NO"}, // nothing of hotel 3: all templates
        {stArrival, 1, 0, 45, "SMS arrival"},          // no country at all
        {stInformational, 1, 0, 0, "Info"},            // only this kind takes a text of no kind
        {stReminder, 1, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        const bool found = sms.LocateSMSTemplate(c.Type, c.Hotel, c.KeySystem, c.Country);
        EXPECT_EQ(found, c.Expected != nullptr) << c.Type << " " << c.Hotel << " " << c.Country;
        // An expectation does not stop the loop, so a hit where none was expected must not go on
        // to use the null name.
        if (found && c.Expected) {
            EXPECT_EQ(CurrentName(sms), QString::fromUtf8(c.Expected)) << c.Type << " " << c.Hotel << " " << c.Country;
        }
    }
}

// Letters and SMS texts share one result: a letter of mode 2 gives 102, while an SMS text gives
// its bare kind.
TEST_F(TemplateStore, TheScheduleKindOfALetterIsItsModePlusAHundred)
{
    db.Exec(QStringLiteral("UPDATE Templates SET Type_ = %1 WHERE Name = 'SMS arrival'").arg(int(stReminder)));
    EXPECT_EQ(TTemplateFX::GetTemplateType(numbers["Check-in letter"]), 102);
    // The reminder kind set above comes back as 9, without the hundred.
    EXPECT_EQ(TTemplateFX::GetTemplateType(numbers["SMS arrival"]), 9);
    // An unknown number gives 0 and, further down, counts as inactive; neither call throws.
    EXPECT_EQ(TTemplateFX::GetTemplateType(99999), 0);
    EXPECT_TRUE(TTemplateFX::IsTemplateActive(numbers["Check-in letter"]));
    EXPECT_FALSE(TTemplateFX::IsTemplateActive(numbers["Old letter"]));
    EXPECT_FALSE(TTemplateFX::IsTemplateActive(99999));
    // The numbers come out ascending, with commas and no spaces, and an empty set gives an empty
    // text.
    EXPECT_EQ(TemplateGroupSetAsCSV({tgGDPRMailBody, tgRes}), QStringLiteral("3,12"));
    EXPECT_EQ(TemplateGroupSetAsCSV({}), QString());
    EXPECT_EQ(GiftCertificvateTypeSetAsCSV({ttgcPDF, ttgcUnknown}), QStringLiteral("0,3"));
    EXPECT_EQ(SMSTypeSetAsCSV(kSMSTypesAutomatic), QStringLiteral("4,5,6,7,8,9,10,11,12,13,14,15"));
    // 14 stands in both lists, so automatic and manual kinds overlap and one cannot be worked out
    // as the rest of the other.
    EXPECT_EQ(SMSTypeSetAsCSV(kSMSTypesManual), QStringLiteral("0,1,2,3,14"));
}

// Sends each document in by stream and by file, and reads it back by both ways after each kind of
// save.
TEST_F(TemplateStore, ADocumentComesBackByteForByteByStreamAndByFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("letter.rtf"));
    const QString source = dir.filePath(QStringLiteral("source.rtf"));
    TTemplateFX list; // opened without documents: they are read by number
    list.SelectTemplateType(sttAll, true);
    list.Open();
    const int number = numbers["Check-in letter"];
    // 0 and 1 byte count as no document, 2 is the smallest that does, and one mebibyte tests a
    // large one.
    for (const qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(2), qsizetype(1024 * 1024)}) {
        // The seed is the low byte of the size. For 1024 * 1024 it is 0, so the large document
        // starts with a zero byte and would come back empty if handled as text.
        const QByteArray blob = Bytes(size, char(size));
        const bool document = size >= 2;
        // In by stream, out by stream and by file.
        {
            // Leaves an old file at the target path; it is closed at the end of the block, so its
            // content is on disk before the export runs.
            QFile earlier(file);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("an earlier letter");
        }
        QBuffer in;
        in.setData(blob);
        {
            TXStateGuard work(QStringLiteral("TemplateStore.Stream"));
            ASSERT_TRUE(TTemplateFX::SaveBlob(work.State(), number, in));
            work.Commit();
        }
        QBuffer out;
        out.open(QIODevice::ReadWrite);
        // The list was opened before this save and is not opened again, so the answer must come
        // from a read by number.
        EXPECT_EQ(list.GetStreamFromTemplate(out, number), document) << size;
        EXPECT_EQ(out.pos(), 0) << "the stream is at its start";
        EXPECT_EQ(out.readAll(), document ? blob : QByteArray()) << size;
        // Returns false for an empty document and must also remove the file that was there, so a
        // caller cannot print the previous letter.
        EXPECT_EQ(TTemplateFX::GetTemplate2(file, number), document) << size;
        QFile written(file);
        if (document) {
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_TRUE(written.readAll() == blob) << size;
        } else {
            EXPECT_FALSE(written.exists()) << "no earlier file passes for an empty document: " << size;
        }
        // Lets go of the file before the same path is removed and written again below.
        written.close();

        // In by file, out by file.
        {
            // Closed at the end of this block, so the bytes are written out before
            // SaveBlobFromFile reads the path.
            QFile in(source);
            ASSERT_TRUE(in.open(QIODevice::WriteOnly));
            in.write(blob);
        }
        {
            TXStateGuard work(QStringLiteral("TemplateStore.File"));
            // Saving an empty or one-byte file succeeds; only reading it back reports that there
            // is no document.
            ASSERT_TRUE(TTemplateFX::SaveBlobFromFile(work.State(), number, source));
            work.Commit();
        }
        // Removes the earlier export, so a file found afterwards can only come from
        // GetFileFromTemplate.
        QFile::remove(file);
        EXPECT_EQ(list.GetFileFromTemplate(file, number), document) << size;
        QFile back(file);
        EXPECT_EQ(back.exists(), document) << size;
        if (document) {
            ASSERT_TRUE(back.open(QIODevice::ReadOnly));
            EXPECT_TRUE(back.readAll() == blob) << size;
        }
    }
    QBuffer out;
    EXPECT_FALSE(list.GetStreamFromTemplate(out, 99999)) << "not among the rows";
    EXPECT_FALSE(TTemplateFX::GetTemplate2(file, 99999));
    TXStateGuard work(QStringLiteral("TemplateStore.Missing"));
    // A save to an unknown template number reports false, as does a source file that does not
    // exist.
    EXPECT_FALSE(TTemplateFX::SaveBlob(work.State(), 99999, QByteArray("xyz")));
    EXPECT_FALSE(TTemplateFX::SaveBlobFromFile(work.State(), number, dir.filePath(QStringLiteral("none"))));
}

// Covers both ways to a key: the identity answered by a direct insert, and the key filled into a
// client row when its updates are applied.
TEST_F(TemplateStore, ANewTemplateCarriesTheKeyTheDatabaseGaveIt)
{
    for (const TTemplateRow& row : kTemplates)
        EXPECT_EQ(numbers[row.Name], KeyByName(QString::fromUtf8(row.Name))) << row.Name;
    std::set<int> distinct;
    for (const auto& [name, number] : numbers)
        distinct.insert(number);
    // Equal sizes mean that no two names were given the same key.
    EXPECT_EQ(distinct.size(), numbers.size());

    // A row added in the client gets its key on writing, in place of the temporary one.
    TXStateGuard work(QStringLiteral("TemplateStore.Client"));
    TTemplateFX editor(work.State());
    editor.SelectTemplateType(sttAll, false);
    TBasicClient& rows = editor.Client();
    rows.Open();
    // Append and Post change only the client's rows; ApplyClientUpdates writes them to the
    // database.
    rows.Append();
    rows.SetFieldByName(QStringLiteral("Name"), QStringLiteral("New letter"));
    rows.SetFieldByName(QStringLiteral("TemplateGroup"), int(tgRes));
    rows.Post();
    ASSERT_TRUE(editor.ApplyClientUpdates());
    // Committed before KeyByName, which reads outside this unit.
    work.Commit();
    const int key = KeyByName(QStringLiteral("New letter"));
    EXPECT_GT(key, 0);
    // The client's cursor is still on the added row, which must now show the real key without
    // being read again.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("TemplateNumber")).toInt(), key);
    // The set was filled before the append, so a key already in it would belong to another
    // template.
    EXPECT_EQ(distinct.count(key), 0u);
}

// Follows one document through the shared list: first read, kept copy, a save by number, a save
// through an editor, and a change made behind its back.
TEST_F(TemplateStore, ASavedDocumentIsWhatTheSharedListGivesNext)
{
    Save("Bill", "first bill");
    TTemplateFX& till = TTemplateFX::SharedVendrix();
    QByteArray blob;
    // Asks for "bill" in lower case, so names are matched without regard to case.
    ASSERT_TRUE(till.LoadBlob(QStringLiteral("bill"), blob));
    EXPECT_EQ(blob, QByteArray("first bill"));
    // The statement count of this thread shows whether a load went to the database; an unchanged
    // count means the kept copy was used.
    const quint64 before = TBaseQuery::StatementsRunOnThisThread();
    ASSERT_TRUE(till.LoadBlob(QStringLiteral("Bill"), blob));
    EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread(), before) << "kept";

    {
        TXStateGuard work(QStringLiteral("TemplateStore.SaveShared"));
        ASSERT_TRUE(TTemplateFX::SaveBlob(work.State(), numbers["Bill"], QByteArray("second bill")));
        // The kept copy must outlive the save until the commit, as the unit could still be rolled
        // back.
        ASSERT_TRUE(till.LoadBlob(QStringLiteral("Bill"), blob));
        EXPECT_EQ(blob, QByteArray("first bill")) << "not committed yet";
        work.Commit();
    }
    ASSERT_TRUE(till.LoadBlob(QStringLiteral("Bill"), blob));
    EXPECT_EQ(blob, QByteArray("second bill")) << "the save drops what was kept";

    // Saved through an editor's rows.
    {
        TXStateGuard work(QStringLiteral("TemplateStore.Editor"));
        TTemplateFX editor(work.State());
        // This list shows no documents, yet a new one can be set through its rows.
        editor.SelectConfirmationTemplatesForEditor2();
        editor.Client().Open();
        QBuffer in;
        in.setData("third bill");
        ASSERT_TRUE(editor.SetTemplateFromStream(&in, numbers["Bill"]));
        // An unknown number and a null stream are both refused, and the change already set for
        // Bill must survive the refusals.
        EXPECT_FALSE(editor.SetTemplateFromStream(&in, 99999));
        EXPECT_FALSE(editor.SetTemplateFromStream(nullptr, numbers["Bill"]));
        ASSERT_TRUE(editor.ApplyClientUpdates());
        work.Commit();
    }
    ASSERT_TRUE(till.LoadBlob(QStringLiteral("Bill"), blob));
    EXPECT_EQ(blob, QByteArray("third bill"));

    // A new template of the till's view is in the shared list after its commit.
    numbers["Gift mail"] = Add({"Gift mail", tgGiftCertificate, ttgcPDF});
    // Found without opening the list again: the commit inside Add is enough, and a gift
    // certificate belongs to the till's view.
    EXPECT_TRUE(till.Find(numbers["Gift mail"]));
    EXPECT_TRUE(TTemplateFX::SharedEmptyBlob().Find(numbers["Gift mail"]));

    // Another program's change is seen after the list is opened again.
    ASSERT_TRUE(till.LoadBlob(QStringLiteral("Bill"), blob));
    // Goes around TTemplateFX, so nothing tells the shared list to drop its copy, and the load
    // below still gives the third bill.
    db.Exec("UPDATE Templates SET Blob = NULL WHERE Name = 'Bill'");
    ASSERT_TRUE(till.LoadBlob(QStringLiteral("Bill"), blob));
    EXPECT_EQ(blob, QByteArray("third bill"));
    till.Close();
    till.Open();
    // A known template without a document gives true and empty bytes; only an unknown name gives
    // false.
    ASSERT_TRUE(till.LoadBlob(QStringLiteral("Bill"), blob));
    EXPECT_TRUE(blob.isEmpty());
    EXPECT_FALSE(till.LoadBlob(QStringLiteral("No such template"), blob));
}

// Two documents that each fit but not together force the older one out.
TEST_F(TemplateStore, KeptDocumentsStayWithinTheirBound)
{
    // A bound of 100 would give 51: one fits, but two make 102.
    const qsizetype half = TTemplateFX::kBlobCacheBytes / 2 + 1;
    // Different seeds make the contents differ, so a mix-up of the two would be noticed.
    Save("Bill", Bytes(half, 'a'));
    Save("Kitchen note", Bytes(half, 'b'));
    TTemplateFX& till = TTemplateFX::SharedVendrix();
    QByteArray blob;
    // The order sets the ages: Bill is loaded first and is the one that must go when Kitchen note
    // arrives.
    ASSERT_TRUE(till.LoadBlob(QStringLiteral("Bill"), blob));
    ASSERT_TRUE(till.LoadBlob(QStringLiteral("Kitchen note"), blob));
    EXPECT_TRUE(blob == Bytes(half, 'b'));
    quint64 before = TBaseQuery::StatementsRunOnThisThread();
    ASSERT_TRUE(till.LoadBlob(QStringLiteral("Kitchen note"), blob));
    EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread(), before) << "the latest is kept";
    ASSERT_TRUE(till.LoadBlob(QStringLiteral("Bill"), blob));
    // Exactly one more statement: the document is read again without reloading the list.
    EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread(), before + 1) << "the oldest made room and is read again";
    EXPECT_TRUE(blob == Bytes(half, 'a'));
}

// The base rows tie printer types 1 and 4 to hotel 1; the row added here ties type 5 to hotel 2.
TEST_F(TemplateStore, APrinterTypeUsesTheTemplateOfItsOwnHotel)
{
    db.Exec(QStringLiteral("INSERT INTO PrinterTypeTemplateXtab (FkCustomerHotel, PrinterTypeNumber, TemplateNumber)"
                           " VALUES (2, 5, %1)")
                .arg(numbers["Gift print"]));
    TPrinterTypeTemplateXtabFX links;
    links.SelectSetup();
    links.Open();
    // Takes the printer type first and the hotel second, the reverse of the column order in the
    // insert, so (5, 2) finds the row stored as (2, 5).
    EXPECT_EQ(links.GetTemplateBy(1, 1), numbers["Bill"]);
    EXPECT_EQ(links.GetTemplateBy(5, 2), numbers["Gift print"]);
    EXPECT_EQ(links.GetTemplateBy(5, 1), 0) << "no fall-back to another hotel";
    // The opposite look-up: from a template and a hotel to the printer type, with 0 when that
    // hotel has no link for the template.
    EXPECT_EQ(links.GetKindById(numbers["Kitchen note"], 1), 4);
    EXPECT_EQ(links.GetKindById(numbers["Gift print"], 1), 0);
    EXPECT_EQ(links.GetKindById(numbers["Gift print"], 2), 5);
}

} // namespace

} // namespace vendrix
