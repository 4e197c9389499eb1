// The template manager on both engines: one group of master templates in memory,
// each post carried to the properties query, new templates with their defaults
// and keys of their own, deletes carried to the store, documents loaded and read
// back, and nothing written before the save.

#include "data/DbState.h"
#include "data/PoolFixture.h"
#include "data/sets/BasicClient.h"
#include "documents/TemplateFX.h"
#include "documents/TemplateMX.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"

#include <QBuffer>

namespace vendrix {

namespace {

// The tests compare two views: rows is the manager's table in memory, while Key, Count and Column
// ask the database through db. A change that shows in the first and not in the second is one not
// saved yet.
class TemplateManager : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        {
            // The inner block ends this unit of work before the rows below are inserted.
            TXStateGuard work(QStringLiteral("TemplateManager.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"Templates", "Countries", "HotelSetup"});
            work.Commit();
        }
        db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber, MarkAsDeleted)"
                " VALUES (7, 'DAN', 'Danmark', 1, 0)");
        // Country 7 is the hotel's own, which a new template later takes as its default. The
        // settings cache is cleared after the write so that the next read finds 7, and again in
        // TearDown so that 7 doesn't reach another test.
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsCountryCode, 7, 0));
        THotelSetupTX::CacheClear(true);
        // Two letters of the group, a variant of the first, and a mail body of another group.
        Add("Arrival", "TemplateGroup, FkTemplateMaster", QStringLiteral("%1, NULL").arg(int(tgRes)));
        Add("Booking", "TemplateGroup, FkTemplateMaster", QStringLiteral("%1, NULL").arg(int(tgRes)));
        // "Arrival" must be stored first, because its key is looked up here as the variant's
        // master.
        Add("Arrival DK", "TemplateGroup, FkTemplateMaster, CountryNumber",
            QStringLiteral("%1, %2, 7").arg(int(tgRes)).arg(Key("Arrival")));
        Add("Consent", "TemplateGroup, FkTemplateMaster", QStringLiteral("%1, NULL").arg(int(tgGDPRMailBody)));
        // The guard lives as long as the test, since the manager is loaded, and later reloaded, on
        // its state.
        editor = std::make_unique<TXStateGuard>(QStringLiteral("TemplateManager.Editor"), false, false);
        ASSERT_TRUE(manager.RefreshData(editor->State(), false));
        // Fetched once and used on after later reloads, so the manager must keep the same row set
        // when it refreshes.
        rows = manager.MasterDataSet();
        ASSERT_NE(rows, nullptr);
    }
    void TearDown() override
    {
        // The guard goes before the base fixture is torn down, in the reverse of the order in
        // SetUp. The manager itself lives on until the fixture object is destroyed.
        editor.reset();
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // AColumns and AValues must list the same columns in the same order. Each template is active
    // and belongs to hotel 1.
    void Add(const char* AName, const char* AColumns, const QString& AValues)
    {
        db.Exec(QStringLiteral("INSERT INTO Templates (Name, Active, HotelNumber, %1) VALUES ('%2', 1, 1, %3)")
                    .arg(QLatin1String(AColumns), QLatin1String(AName), AValues));
    }
    // Looks up the stored name, so a rename or a new row in memory isn't found before the save.
    int Key(const char* AName)
    {
        return Scalar(
            QStringLiteral("SELECT TemplateNumber FROM Templates WHERE Name = '%1'").arg(QLatin1String(AName)));
    }
    // Counts the whole table, with the variant and the other group's template: 4 after SetUp.
    int Count() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM Templates")); }
    // A column of the stored template, "NULL" for none.
    QString Column(const QString& AName, const char* AColumn)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT %1 FROM Templates WHERE Name = '%2'").arg(QLatin1String(AColumn), AName));
        // "missing" means no such row and "NULL" an empty column, so a deleted template can't be
        // taken for one without a value.
        if (!q.next())
            return QStringLiteral("missing");
        return q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString().trimmed();
    }
    QStringList Names()
    {
        QStringList names;
        // Leaves the cursor past the last row, so a test has to locate a row again before it reads
        // or edits one.
        for (rows->First(); !rows->Eof(); rows->Next())
            names << rows->FieldByName(QStringLiteral("Name")).toString();
        return names;
    }
    void Append(const QString& AName)
    {
        // The new row stays current after the post, which lets Number read its key and Delete
        // remove it at once.
        rows->Append();
        rows->SetFieldByName(QStringLiteral("Name"), AName);
        rows->Post();
    }
    void Edit(const char* AName, const char* AField, const QVariant& AValue)
    {
        // Searches the names in memory, which may differ from the stored ones. A failed ASSERT
        // leaves only this helper; the test itself goes on.
        ASSERT_TRUE(rows->Locate(QStringLiteral("Name"), {QLatin1String(AName)}));
        rows->Edit();
        rows->SetFieldByName(QLatin1String(AField), AValue);
        rows->Post();
    }
    int Number() { return rows->FieldByName(QStringLiteral("TemplateNumber")).toInt(); }

    TTemplateMX manager{tgRes};
    std::unique_ptr<TXStateGuard> editor;
    TRowSet* rows = nullptr;
};

} // namespace

TEST_F(TemplateManager, TheGroupsMastersAreLoadedAndNothingIsWrittenBeforeTheSave)
{
    EXPECT_EQ(Names(), (QStringList{"Arrival", "Booking"})) << "the group's masters, by name";
    EXPECT_EQ(manager.HotelNumber, -1);
    EXPECT_EQ(manager.TemplateGroup(), tgRes);
    ASSERT_TRUE(rows->Locate(QStringLiteral("Name"), {QStringLiteral("Arrival")}));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("CountryNumber")).toInt(), 0) << "NULL shows as 0";
    EXPECT_EQ(rows->FieldByName(QStringLiteral("SubjectLine")).toString(), QString());
    EXPECT_THROW(
        {
            rows->Edit();
            rows->SetFieldByName(QStringLiteral("Blob"), QStringLiteral("x"));
        },
        EOrvantaException)
        << "the document marker is the manager's";
    // The refused assignment leaves the row in edit state; Cancel ends that before the next row is
    // sought.
    rows->Cancel();

    Edit("Booking", "Name", QStringLiteral("Booking letter"));
    EXPECT_TRUE(manager.Modified());
    EXPECT_EQ(Column(QStringLiteral("Booking"), "Name"), QStringLiteral("Booking")) << "not saved yet";
    manager.CancelData();
    EXPECT_FALSE(manager.Modified());
    // Saving with nothing pending also succeeds, so the result alone doesn't show that the rename
    // was dropped; the stored name does.
    ASSERT_TRUE(manager.ApplyData());
    EXPECT_EQ(Column(QStringLiteral("Booking"), "Name"), QStringLiteral("Booking"));
    EXPECT_EQ(Names(), (QStringList{"Arrival", "Booking letter"})) << "the table keeps its edits until a reload";
    // Needed for the next edit, which looks for "Booking" while the table still says "Booking
    // letter".
    ASSERT_TRUE(manager.RefreshData(editor->State(), false));

    Edit("Booking", "SubjectLine", QStringLiteral("Your booking"));
    ASSERT_TRUE(manager.ApplyData());
    EXPECT_FALSE(manager.Modified());
    EXPECT_EQ(Column(QStringLiteral("Booking"), "SubjectLine"), QStringLiteral("Your booking"));
    EXPECT_FALSE(editor->State()->InTransaction()) << "the save's unit is over";

    // A manager never loaded returns false, unlike the loaded one above that had nothing to save.
    TTemplateMX fresh(tgRes);
    EXPECT_FALSE(fresh.ApplyData()) << "nothing loaded, nothing to save";
    EXPECT_EQ(fresh.MasterDataSet(), nullptr);
}

TEST_F(TemplateManager, EachConditionIsStoredByItsRule)
{
    struct Case {
        const char* Field;
        int Value;
        const char* Stored;
    };
    // The same number is stored differently from field to field: -1 becomes NULL for payment and
    // language but stays -1 for key system, product, status and hotel. For the status this matters
    // to the letter finder, which takes NULL as confirmed and -1 as every status.
    const Case cases[] = {
        {"FK_KeySystemID", -1, "-1"},
        {"FK_KeySystemID", 0, "NULL"},
        {"FK_KeySystemID", 4, "4"},
        {"FK_PaymentMethod", -1, "NULL"},
        {"FK_PaymentMethod", 12, "12"},
        {"FK_ProductNumber", -1, "-1"},
        {"CountryNumber", 0, "NULL"},
        {"CountryNumber", 7, "7"},
        {"LanguageNumber", -1, "NULL"},
        {"ReservationStatus", -1, "-1"},
        {"ReservationStatus", 0, "0"},
        {"HotelNumber", -1, "-1"},
        {"Type_", 3, "3"},
    };
    // The cases build on one another, as each edits and saves the same row. Key system 0 follows a
    // saved -1, so its NULL must really have been written.
    for (const Case& c : cases) {
        // Names the case in failures raised inside Edit as well, which has no message of its own.
        SCOPED_TRACE(std::string(c.Field) + " " + std::to_string(c.Value));
        Edit("Booking", c.Field, c.Value);
        ASSERT_TRUE(manager.ApplyData());
        EXPECT_EQ(Column(QStringLiteral("Booking"), c.Field), QLatin1String(c.Stored));
    }
    // Two posts to one row before a single save; both must arrive.
    Edit("Booking", "Active", false);
    Edit("Booking", "Invoice", true);
    ASSERT_TRUE(manager.ApplyData());
    EXPECT_EQ(Column(QStringLiteral("Booking"), "Active"), QStringLiteral("0"));
    EXPECT_EQ(Column(QStringLiteral("Booking"), "Invoice"), QStringLiteral("1"));
    EXPECT_EQ(Count(), 4) << "changes only";
}

TEST_F(TemplateManager, ANewRowBecomesATemplateWithItsDefaultsAndGoesOnUnderItsStoredKey)
{
    // Posted without setting a field, so all the values checked below are defaults.
    rows->Append();
    rows->Post();
    EXPECT_EQ(Number(), -1) << "a temporary key";
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Name")).toString(), QStringLiteral("<INSERT>"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("HotelNumber")).toInt(), -1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("CountryNumber")).toInt(), 7) << "the hotel's country";
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("Active")).toBool());
    EXPECT_FALSE(rows->FieldByName(QStringLiteral("Invoice")).toBool());
    EXPECT_EQ(Count(), 4);
    ASSERT_TRUE(manager.ApplyData());
    const QString name = QStringLiteral("<INSERT>");
    EXPECT_EQ(Column(name, "TemplateGroup"), QString::number(int(tgRes)));
    EXPECT_EQ(Column(name, "CountryNumber"), QStringLiteral("7"));
    EXPECT_EQ(Column(name, "HotelNumber"), QStringLiteral("-1"));
    EXPECT_EQ(Column(name, "Active"), QStringLiteral("1"));
    EXPECT_EQ(Column(name, "Invoice"), QStringLiteral("0"));
    EXPECT_EQ(Column(name, "FkTemplateMaster"), QStringLiteral("NULL"));
    EXPECT_EQ(Column(name, "ReservationStatus"), QStringLiteral("0"));
    // The cursor is still on the new row after the save, and its temporary -1 has been replaced by
    // the key the database gave.
    EXPECT_EQ(Number(), Key("<INSERT>")) << "the row takes the stored key";

    // Edited after the save, the row changes its template and makes no other.
    rows->Edit();
    rows->SetFieldByName(QStringLiteral("Name"), QStringLiteral("Departure"));
    rows->Post();
    ASSERT_TRUE(manager.ApplyData());
    // 4 from SetUp and the one new template. Had the row kept its temporary key, the second save
    // couldn't have found the template to change.
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(Column(QStringLiteral("Departure"), "CountryNumber"), QStringLiteral("7"));
}

TEST_F(TemplateManager, NewTemplatesAfterADeleteKeepKeysOfTheirOwnAndTheDeleteIsSaved)
{
    Append(QStringLiteral("Departure"));
    // The table has 2 masters, 3 after this append, 2 after the delete and 3 again after the next
    // append. A temporary key made from the row count would therefore be the same for both new
    // rows.
    const int first = Number();
    ASSERT_TRUE(rows->Locate(QStringLiteral("Name"), {QStringLiteral("Booking")}));
    rows->Delete();
    Append(QStringLiteral("Reminder"));
    EXPECT_NE(Number(), first) << "a freed row count gives no key twice";
    EXPECT_EQ(Column(QStringLiteral("Booking"), "Name"), QStringLiteral("Booking")) << "still stored";
    ASSERT_TRUE(manager.ApplyData());
    EXPECT_EQ(Column(QStringLiteral("Booking"), "Name"), QStringLiteral("missing")) << "the delete is saved";
    EXPECT_EQ(Column(QStringLiteral("Departure"), "Name"), QStringLiteral("Departure"));
    EXPECT_EQ(Column(QStringLiteral("Reminder"), "Name"), QStringLiteral("Reminder"));
    // 4 stored, 2 added and 1 deleted make 5.
    EXPECT_EQ(Count(), 5);

    // A new row deleted before the save leaves nothing behind.
    Append(QStringLiteral("Draft"));
    // Insert and delete meet before the save, so neither may reach the database and the count
    // stays 5.
    rows->Delete();
    ASSERT_TRUE(manager.ApplyData());
    EXPECT_EQ(Count(), 5);
    ASSERT_TRUE(manager.RefreshData(editor->State(), false));
    // Of the 5 stored templates the table shows 3: the variant "Arrival DK" and the other group's
    // "Consent" are left out.
    EXPECT_EQ(Names(), (QStringList{"Arrival", "Departure", "Reminder"}));
}

TEST_F(TemplateManager, ADocumentIsLoadedOnceMarkedAndReadBackBeforeAndAfterTheSave)
{
    const int arrival = Key("Arrival");
    ASSERT_TRUE(rows->Locate(QStringLiteral("Name"), {QStringLiteral("Arrival")}));
    QBuffer first;
    first.setData("{\\rtf1 first}");
    // The buffer is handed over unopened, like the others in this test, so the manager has to cope
    // with a closed device.
    ASSERT_TRUE(manager.SetTemplateFromStream(&first, arrival));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Blob")).toString(), QStringLiteral("<Template loaded to database>"));
    // Setting the marker must not count as an edit of the properties, or the save would carry the
    // marker's text to the store. The document waits in a query of its own, which Modified takes
    // into account too.
    EXPECT_FALSE(manager.TemplateFX()->Client().UpdatesPending()) << "the marker is the table's own";
    QBuffer second;
    second.setData("{\\rtf1 second}");
    // A second load for the same template replaces the first while it is still unsaved; only the
    // second is read back and stored.
    ASSERT_TRUE(manager.SetTemplateFromStream(&second, arrival));
    EXPECT_FALSE(manager.TemplateFX()->Client().UpdatesPending());
    EXPECT_TRUE(manager.Modified()) << "the documents query holds the document";

    QBuffer out;
    ASSERT_TRUE(manager.GetStreamFromTemplate(out, arrival));
    EXPECT_EQ(out.data(), QByteArray("{\\rtf1 second}")) << "the unsaved document";
    EXPECT_EQ(Column(QStringLiteral("Arrival"), "Blob"), QStringLiteral("NULL"));
    ASSERT_TRUE(manager.ApplyData());
    {
        // Read as bytes and not through Column, which turns the value into text and trims it.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT Blob FROM Templates WHERE TemplateNumber = %1").arg(arrival));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toByteArray(), QByteArray("{\\rtf1 second}"));
    }

    // After a reload the document comes from the store.
    ASSERT_TRUE(manager.RefreshData(editor->State(), false));
    ASSERT_TRUE(rows->Locate(QStringLiteral("Name"), {QStringLiteral("Arrival")}));
    // This time the marker comes from loading a template that has a stored document, not from
    // SetTemplateFromStream.
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Blob")).toString(), QStringLiteral("<Template loaded to database>"));
    QBuffer again;
    ASSERT_TRUE(manager.GetStreamFromTemplate(again, arrival));
    EXPECT_EQ(again.data(), QByteArray("{\\rtf1 second}"));

    // Not among the loaded templates, or no number: nothing.
    QBuffer none;
    none.setData("x");
    // "Consent" has a valid key but belongs to another group, so the manager refuses it just as it
    // does 0.
    EXPECT_FALSE(manager.SetTemplateFromStream(&none, Key("Consent")));
    EXPECT_FALSE(manager.SetTemplateFromStream(&none, 0));
    EXPECT_FALSE(manager.GetStreamFromTemplate(none, Key("Booking"))) << "no document";
    EXPECT_FALSE(manager.GetStreamFromTemplate(none, Key("Consent")));

    // A document loaded into a template deleted before the save is not written.
    ASSERT_TRUE(rows->Locate(QStringLiteral("Name"), {QStringLiteral("Booking")}));
    // The key is looked up while "Booking" is still stored. The delete then leaves a pending
    // document without its template, and the save must still succeed without bringing the row
    // back.
    ASSERT_TRUE(manager.SetTemplateFromStream(&none, Key("Booking")));
    rows->Delete();
    ASSERT_TRUE(manager.ApplyData());
    EXPECT_EQ(Column(QStringLiteral("Booking"), "Name"), QStringLiteral("missing"));
}

} // namespace vendrix
