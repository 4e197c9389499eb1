// The code mappings on both engines: look-ups both ways per alias kind with mixed
// case and unmapped codes, the attribute columns and booking status, the local
// display texts, the set-up list without the prioritised room types and with a
// deleted country unnamed, the prioritised room types in their order, and the
// mapping grid's manager: series numbers, a missing code and a duplicate refused
// with nothing written, and the saved rows' requestor and key; the prioritised
// room types edited under their mapping and dropped with it; the room-type
// differentials of a day and of a hotel's drop-down list.

#include "ChannelFixture.h"
#include "settings/HotelSetupTX.h"
#include "channel/accounts/OTAAliasesFX.h"
#include "channel/accounts/OTATypeMappingMX.h"
#include "channel/accounts/OTATypeMappingXX.h"
#include "channel/accounts/RoomTypeDifferentialFX.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "numbers/IdentityFX.h"
#include "numbers/IdentityType.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// An OTAAliases row maps a channel code (Alias) to a local key (FK_LookupID) for one requestor and
// kind. FK_ReferenceID is 0 or NULL for an ordinary mapping; a prioritised room type holds the
// PK_ID of the mapping it stands under there, and its place in SortOrder.
class ChannelMapping : public TChannelTest {
protected:
    void SetUp() override
    {
        TChannelTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("ChannelMapping.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"RoomTypes", "Products", "ProductExtended", "RateLevel",
                                                         "CancellationCodes", "Segments", "IdentityFields"});
            work.Commit();
        }
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, MaxPax) VALUES (12, 'DBL', 'Double', 2),"
                " (13, 'SGL', 'Single', 1)");
        // A day product with no value for AllowFilterAvailability, so the product list test
        // expects it only once courses are switched on.
        db.Exec("INSERT INTO Products (ProductNumber, ProductName, Description, MarkAsDeleted, DayProduct, FixedPrice,"
                " PriceOverWrite) VALUES (300, 'Rack', 'Rack rate', 0, 1, 0, 0)");
        db.Exec("INSERT INTO CancellationCodes (Number, CancellationCodeType, Text) VALUES (1, 1, 'Flex'),"
                " (2, 2, 'Group')");
        // Country 45 gets a code because the display text of a country mapping is its CountryCode.
        db.Exec("UPDATE Countries SET CountryCode = 'DK' WHERE CountryNumber = 45");
        // The rows below are numbered by hand; the series goes on past them.
        db.Exec(QStringLiteral("INSERT INTO IdentityFields (ChangeDate, DBTableName, FkDepartment, HotelCustomerNumber,"
                               " IdentityField) VALUES ('2024-01-01 00:00:00.000', '%1', -1, -1, 100)")
                    .arg(TIdentityTypes::SeriesName(idtOTAAlias)));
        // Requestor 2: room types (one with two prioritised room types), rates, a
        // country, currencies (one of a deleted country), cancellation codes of
        // both types and booking statuses; requestor 1: its own rate code.
        db.Exec("INSERT INTO OTAAliases (PK_ID, FK_RequestorID, Kind, FK_LookupID, Alias, FK_ReferenceID, SortOrder,"
                " Aux1, Aux2) VALUES"
                " (1, 2, 0, 12, 'Dbl', 0, 0, NULL, NULL),"
                " (2, 2, 0, 13, '{A1}', 1, 2, NULL, NULL),"
                " (3, 2, 0, 12, '{A2}', 1, 1, NULL, NULL),"
                " (4, 2, 1, 300, 'BAR', NULL, NULL, '1', NULL),"
                " (5, 1, 1, 300, 'CORP', 0, NULL, '0', NULL),"
                " (6, 2, 2, 45, 'dk', 0, NULL, NULL, NULL),"
                " (7, 2, 7, 45, 'DKK', 0, NULL, NULL, NULL),"
                " (8, 2, 7, 3, 'DKO', 0, NULL, NULL, NULL),"
                " (9, 2, 8, 1, 'FLEX', 0, NULL, NULL, NULL),"
                " (10, 2, 8, 2, 'GRP', 0, NULL, NULL, NULL),"
                " (11, 2, 16, 2, 'Booked', 0, NULL, 'Card', NULL),"
                " (12, 2, 16, 1, 'Booked', 0, NULL, 'Invoice', 'x')");
    }

    // Each row's values of the columns, joined by "|"; the query is read once.
    static QStringList Rows(TBaseQuery& AQuery, const QStringList& ANames)
    {
        // A NULL turns into an empty text, so a row with an unnamed country reads as "DKO|". Rows
        // are returned in the query's own order, which the tests compare too.
        QStringList rows;
        for (AQuery.Open(); !AQuery.Eof(); AQuery.Next()) {
            QStringList values;
            for (const QString& name : ANames)
                values << AQuery.FieldByName(name).toString();
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
};

} // namespace

TEST_F(ChannelMapping, CodesAndKeysAreLookedUpBothWaysPerKindAndRequestor)
{
    // Reference 0 finds mappings that stand under no other, and a NULL in the column counts as 0.
    // A positive reference looks under that mapping. With -1, key 12 still gives "Dbl" and not
    // "{A2}", which has the same key.
    struct TCase {
        TOTAAliasKind Kind;
        int Requestor;
        int Reference;
        const char* Alias; // looked up as written
        int Key;           // the alias's local key, -1 unmapped
        const char* Back;  // the code the key maps back to
    };
    // "{A1}" is found under mapping 1 but not under reference 0. "CORP" belongs to requestor 1, so
    // requestor 2 gets -1 for it. Codes match in either case, while the way back returns them as
    // stored, such as "dk" for a look-up of "DK".
    const TCase cases[] = {
        {oakRoomType, 2, -1, "DBL", 12, "Dbl"},  {oakRoomType, 2, 0, "dbl", 12, "Dbl"},
        {oakRoomType, 2, 1, "{a1}", 13, "{A1}"}, {oakRoomType, 2, 0, "{A1}", -1, "Dbl"},
        {oakRate, 2, -1, "bar", 300, "BAR"},     {oakRate, 2, 0, "Bar", 300, "BAR"},
        {oakRate, 2, -1, "CORP", -1, "BAR"},     {oakRate, 1, -1, "corp", 300, "CORP"},
        {oakRate, 3, -1, "BAR", -1, ""},         {oakCountryCode, 2, -1, "DK", 45, "dk"},
        {oakCurrency, 2, -1, "dkk", 45, "DKK"},  {oakCurrency, 2, -1, "SEK", -1, "DKK"},
        {oakSegment, 2, -1, "DBL", -1, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Kind << "/" << c.Requestor << "/" << c.Reference << "/" << c.Alias);
        const int key = TOTAAliasesFX::OTAToOrvanta(QLatin1String(c.Alias), c.Kind, c.Requestor, c.Reference);
        EXPECT_EQ(key, c.Key);
        // A code that is not mapped gives no key to ask back with, so a key known for the kind is
        // used: 12, 300 or 45. This also covers an empty answer: requestor 3 asks for 300 and has
        // no mapping.
        const int asked = c.Key == -1 ? (c.Kind == oakRoomType ? 12 : c.Kind == oakRate ? 300 : 45) : c.Key;
        EXPECT_EQ(TOTAAliasesFX::OrvantaToOTA(asked, c.Kind, c.Requestor, c.Reference), QLatin1String(c.Back));
    }
}

TEST_F(ChannelMapping, AttributesStatusesAndLocalTexts)
{
    // The result holds Aux1 at index 0 and Aux2 at index 1. Row 4 has a NULL in Aux2, which reads
    // as empty text.
    TOTAAliasesFX::TAuxes auxes = TOTAAliasesFX::GetAuxes(2, 300, oakRate);
    EXPECT_EQ(auxes[0], QStringLiteral("1"));
    EXPECT_TRUE(auxes[1].isEmpty());
    // Without a mapping the result is an array of empty texts, so a caller can read it without
    // checking first.
    EXPECT_EQ(TOTAAliasesFX::GetAuxes(3, 300, oakRate), TOTAAliasesFX::TAuxes{});
    // Rows 11 and 12 share the code "Booked", so the local key has to match as well as the code:
    // key 1 leads to row 12 and its "x".
    EXPECT_EQ(TOTAAliasesFX::GatAuxesAL(2, 1, oakBookStatusType, QStringLiteral("booked"))[1], QStringLiteral("x"));
    EXPECT_EQ(TOTAAliasesFX::GatAuxesAL(2, 1, oakBookStatusType, QStringLiteral("Other")), TOTAAliasesFX::TAuxes{});

    // The opposite direction: the code and the first attribute together give the status. "Booked"
    // with "Card" is 2 and with "Invoice" is 1, in either case of letters; an attribute that is
    // not mapped gives kOTAStatusNone.
    EXPECT_EQ(TOTAAliasesFX::GetAuxesNewStatus(2, oakBookStatusType, QStringLiteral("card"), QStringLiteral("BOOKED")),
              2);
    EXPECT_EQ(
        TOTAAliasesFX::GetAuxesNewStatus(2, oakBookStatusType, QStringLiteral("Invoice"), QStringLiteral("Booked")), 1);
    EXPECT_EQ(TOTAAliasesFX::GetAuxesNewStatus(2, oakBookStatusType, QStringLiteral("Cash"), QStringLiteral("Booked")),
              kOTAStatusNone);

    // Each kind has its own table and column for the display text: the room type's Type, the
    // product's ProductName, the country's CountryCode.
    EXPECT_EQ(TOTAAliasesFX::GetLookup(12, oakRoomType, 2), QStringLiteral("DBL"));
    EXPECT_EQ(TOTAAliasesFX::GetLookup(300, oakRate, 2), QStringLiteral("Rack"));
    EXPECT_EQ(TOTAAliasesFX::GetLookup(45, oakCountryCode, 2), QStringLiteral("DK"));
    EXPECT_TRUE(TOTAAliasesFX::GetLookup(99, oakRoomType, 2).isEmpty());
    // Key 45 is mapped as a currency and its country exists, yet this kind is expected to give no
    // display text.
    EXPECT_TRUE(TOTAAliasesFX::GetLookup(45, oakCurrency, 2).isEmpty());
}

TEST_F(ChannelMapping, TheSetupListsAndThePrioritisedRoomTypes)
{
    const QStringList aliasAndName{QStringLiteral("Alias"), QStringLiteral("Text")};
    TOTAAliasesFX rooms;
    rooms.SelectAliasesForSetup(2, oakRoomType, true);
    // The rows "{A1}" and "{A2}" stand under mapping 1 and must not appear here; MaxPax comes from
    // the room type.
    EXPECT_EQ(Rows(rooms, {QStringLiteral("Alias"), QStringLiteral("Text"), QStringLiteral("MaxPax")}),
              QStringList{QStringLiteral("Dbl|Double|2")});

    TOTAAliasesFX currencies;
    currencies.SelectAliasesForSetup(2, oakCurrency, false);
    EXPECT_EQ(Rows(currencies, {QStringLiteral("Alias"), QStringLiteral("CurrencyCode")}),
              (QStringList{QStringLiteral("DKK|DKK"), QStringLiteral("DKO|")}))
        << "the deleted country's mapping stays, unnamed";

    TOTAAliasesFX cancellations;
    cancellations.SelectAliasesForSetup(2, oakCancellationCode, false);
    // "GRP" is missing because its cancellation code has type 2; the list takes the code of type
    // 1.
    EXPECT_EQ(Rows(cancellations, aliasAndName), QStringList{QStringLiteral("FLEX|Flex")});

    TOTAAliasesFX rates;
    rates.SelectAliasesForSetup(2, oakRate, true);
    // RateLevel is created but left empty, so the name of the rate level is blank and the rate
    // mapping must still be listed.
    EXPECT_EQ(Rows(rates, {QStringLiteral("Alias"), QStringLiteral("ProductName"), QStringLiteral("RateLevelName")}),
              QStringList{QStringLiteral("BAR|Rack|")});

    TBaseQuery prioritised(TXState::GetDefaultState());
    TOTAAliasesFX::SelectPrioritizedRoomTypes(prioritised, 2, QStringLiteral("DBL"));
    // The mapping itself leads the list with sort order 0. The room types under it follow by
    // SortOrder, so "{A2}" at 1 comes before "{A1}" at 2 although its row was numbered later.
    EXPECT_EQ(Rows(prioritised, {QStringLiteral("Alias"), QStringLiteral("SortOrder")}),
              (QStringList{QStringLiteral("Dbl|0"), QStringLiteral("{A2}|1"), QStringLiteral("{A1}|2")}));
    TBaseQuery other(TXState::GetDefaultState());
    TOTAAliasesFX::SelectPrioritizedRoomTypes(other, 1, QStringLiteral("DBL"));
    EXPECT_TRUE(Rows(other, {QStringLiteral("Alias")}).isEmpty());
}

TEST_F(ChannelMapping, TheGridRefusesAMissingOrDuplicateCodeOrAMissingLocalCodeAndSavesTheRest)
{
    const auto count = [this] { return Scalar(QStringLiteral("SELECT COUNT(*) FROM OTAAliases")); };
    // Taken before the unit of work starts, to show at the end that the three refused attempts
    // added nothing.
    const int before = count();
    TXStateGuard work(QStringLiteral("ChannelMapping.Grid"));
    TOTATypeMappingMX manager(work.State());
    ASSERT_TRUE(manager.RefreshData(2, oakRate));
    TBasicClient* rows = manager.GetMasterDataset();
    ASSERT_NE(rows, nullptr);
    // This call takes a number out of the series itself, so the row appended next is expected to
    // get the one after it.
    const int next = TIdentityFX::GetNextAutoCreate(idtOTAAlias, -1, work.State()) + 1;
    rows->Append();
    // The key and the kind are already filled in by Append, before the row is posted.
    EXPECT_EQ(rows->FieldByName(QStringLiteral("PK_ID")).toInt(), next);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Kind")).toInt(), int(oakRate));
    // No product 301 exists in this database. The grid checks that a local code is given, not that
    // it exists, and the row is saved with it at the end.
    rows->SetFieldByName(QStringLiteral("FK_LookupID"), 301);
    rows->Post();
    // One row is corrected step by step through the refusals, and each refusal is expected to
    // leave exactly one message, so messages of the previous check must not pile up.
    EXPECT_FALSE(manager.ValidateData());
    EXPECT_EQ(manager.Messages(), QStringList{TOTATypeMappingMX::AliasRequiredText()});
    EXPECT_EQ(TOTATypeMappingMX::AliasRequiredText(), QStringLiteral("Alias is required"));

    // The new row is the last one, so each correction moves back to it before editing.
    rows->Last();
    rows->Edit();
    // Differs from the stored "BAR" just in case and is still refused as a duplicate, in line with
    // look-ups that ignore case.
    rows->SetFieldByName(QStringLiteral("Alias"), QStringLiteral("bar"));
    rows->Post();
    EXPECT_FALSE(manager.ValidateData());
    ASSERT_EQ(manager.Messages().size(), 1);
    EXPECT_TRUE(manager.Messages().first().contains(QStringLiteral("bar"), Qt::CaseInsensitive))
        << manager.Messages().first().toStdString();

    rows->Last();
    rows->Edit();
    rows->SetFieldByName(QStringLiteral("Alias"), QStringLiteral("FLEX-BAR"));
    // An invalid QVariant empties the field; the code is now unique, which leaves the missing
    // local code as the sole reason to refuse.
    rows->SetFieldByName(QStringLiteral("FK_LookupID"), QVariant());
    rows->Post();
    EXPECT_FALSE(manager.ValidateData());
    EXPECT_EQ(manager.Messages(), QStringList{TOTATypeMappingMX::LookupRequiredText()});
    EXPECT_EQ(TOTATypeMappingMX::LookupRequiredText(), QStringLiteral("Local code is required"));

    rows->Last();
    rows->Edit();
    rows->SetFieldByName(QStringLiteral("FK_LookupID"), 301);
    rows->Post();
    ASSERT_TRUE(manager.ValidateData());
    // Validation comes first, then the rows are written in the manager's unit of work, and the
    // commit makes them lasting.
    ASSERT_TRUE(manager.ApplyData());
    work.Commit();
    EXPECT_EQ(count(), before + 1);
    // Finding the code under requestor 2 shows that the manager filled in the requestor, which the
    // test did not set.
    EXPECT_EQ(TOTAAliasesFX::OTAToOrvanta(QStringLiteral("flex-bar"), oakRate, 2, 0), 301);
}

TEST_F(ChannelMapping, ThePrioritisedRoomTypesAreEditedUnderTheirMappingAndGoWithIt)
{
    // Reads the rows under a mapping straight from the table, each as key/sort
    // order/kind/requestor/code. A generated code differs from run to run, so it is replaced by a
    // word; it is recognised as a GUID in braces, 36 characters plus 2.
    const auto under = [this](int AMapping) {
        QStringList rows;
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT FK_LookupID, SortOrder, Kind, FK_RequestorID, Alias FROM OTAAliases"
                           " WHERE FK_ReferenceID = %1 ORDER BY SortOrder")
                .arg(AMapping));
        while (q.next())
            rows << QStringLiteral("%1/%2/%3/%4/%5")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toInt())
                        .arg(q.value(3).toInt())
                        .arg(q.value(4).toString().size() == 38 && q.value(4).toString().startsWith(u'{')
                                 ? QStringLiteral("generated")
                                 : q.value(4).toString());
        return rows.join(u' ');
    };
    // Kept outside the block because the number of the new mapping is needed after its manager and
    // unit of work are gone.
    int twin = 0;
    {
        TXStateGuard work(QStringLiteral("ChannelMapping.Prioritised"));
        TOTATypeMappingMX manager(work.State());
        EXPECT_EQ(manager.GetDetailDataset(), nullptr) << "off until switched on";
        // Has to come before RefreshData, which then reads the prioritised room types along with
        // the mappings.
        manager.SetDetailEnabled(true);
        ASSERT_TRUE(manager.RefreshData(2, oakRoomType));
        TBasicClient* rows = manager.GetMasterDataset();
        TBasicClient* detail = manager.GetDetailDataset();
        ASSERT_NE(detail, nullptr);
        ASSERT_EQ(rows->RecordCount(), 1) << "the set-up list never shows the prioritised rows";
        QStringList read;
        for (detail->First(); !detail->Eof(); detail->Next())
            read << detail->FieldByName(QStringLiteral("Alias")).toString() + u'/'
                        + detail->FieldByName(QStringLiteral("Text")).toString();
        // The detail rows come by SortOrder and carry the text of their room type.
        EXPECT_EQ(read, (QStringList{QStringLiteral("{A2}/Double"), QStringLiteral("{A1}/Single")}));

        rows->Append();
        rows->SetFieldByName(QStringLiteral("FK_LookupID"), 13);
        rows->SetFieldByName(QStringLiteral("Alias"), QStringLiteral("TWN-OTA"));
        rows->Post();
        // The new mapping's number is known before anything is saved, so a detail row can refer to
        // it in the same save.
        twin = rows->FieldByName(QStringLiteral("PK_ID")).toInt();
        // Neither a room type nor a code is set: the missing room type has to be refused below,
        // while the code is generated.
        detail->Append();
        detail->SetFieldByName(QStringLiteral("FK_ReferenceID"), twin);
        detail->SetFieldByName(QStringLiteral("SortOrder"), 1);
        detail->Post();
        // A grid showing only the first mapping's rows hides nothing from the save.
        detail->SetFilter([&](const QVariantList& AValues) {
            return AValues.value(detail->FieldIndex(QStringLiteral("FK_ReferenceID"))).toInt() == 1;
        });
        // The filter hides the new row, which stands under the twin mapping, and leaves the two
        // rows of mapping 1 in view.
        detail->SetFiltered(true);
        // The one faulty row is hidden, so a check that went through the visible rows alone would
        // pass here.
        EXPECT_FALSE(manager.ValidateData());
        EXPECT_EQ(manager.Messages(), QStringList{TOTATypeMappingMX::LookupRequiredText()});
        EXPECT_EQ(detail->RecordCount(), 2) << "the grid's rows as before";
        // The hidden row can be reached for editing just while the filter is off. It goes on again
        // before the save, to show that the save writes hidden rows as well.
        detail->SetFiltered(false);
        detail->Last();
        detail->Edit();
        detail->SetFieldByName(QStringLiteral("FK_LookupID"), 12);
        detail->Post();
        detail->SetFiltered(true);
        ASSERT_TRUE(manager.ValidateData());
        ASSERT_TRUE(manager.ApplyData());
        work.Commit();
    }
    // Room type and sort order were set by the test; kind 0, requestor 2 and the generated code
    // were filled in by the manager.
    EXPECT_EQ(under(twin), QStringLiteral("12/1/0/2/generated"));
    EXPECT_EQ(under(1), QStringLiteral("12/1/0/2/{A2} 13/2/0/2/{A1}"));
    EXPECT_EQ(TOTAAliasesFX::OTAToOrvanta(QStringLiteral("twn-ota"), oakRoomType, 2, 0), 13);

    // The mapping deleted: its prioritised room types go with it, the other's stay.
    {
        TXStateGuard work(QStringLiteral("ChannelMapping.PrioritisedGone"));
        TOTATypeMappingMX manager(work.State());
        manager.SetDetailEnabled(true);
        ASSERT_TRUE(manager.RefreshData(2, oakRoomType));
        TBasicClient* rows = manager.GetMasterDataset();
        // Leaves the cursor on mapping 1. The assertion after it stops the test if the row is not
        // there, before Delete is called with no current row.
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->FieldByName(QStringLiteral("PK_ID")).toInt() == 1)
                break;
        ASSERT_FALSE(rows->Eof());
        // The test deletes the mapping alone; removing the rows under it is left to the manager.
        rows->Delete();
        ASSERT_TRUE(manager.ValidateData());
        ASSERT_TRUE(manager.ApplyData());
        work.Commit();
    }
    EXPECT_EQ(under(1), QString());
    EXPECT_EQ(under(twin), QStringLiteral("12/1/0/2/generated"));
}

TEST_F(ChannelMapping, TheKindWithoutLocalTableSavesKeyOne)
{
    TXStateGuard work(QStringLiteral("ChannelMapping.NoType"));
    TOTATypeMappingMX manager(work.State());
    ASSERT_TRUE(manager.RefreshData(2, oakNoType));
    TBasicClient* rows = manager.GetMasterDataset();
    rows->Append();
    rows->SetFieldByName(QStringLiteral("Alias"), QStringLiteral("planday"));
    // This kind has no local table, so the key entered here is replaced: the look-up below expects
    // 1 and not 77.
    rows->SetFieldByName(QStringLiteral("FK_LookupID"), 77);
    rows->SetFieldByName(QStringLiteral("Aux1"), QStringLiteral("1010,1020"));
    rows->Post();
    ASSERT_TRUE(manager.ValidateData());
    ASSERT_TRUE(manager.ApplyData());
    work.Commit();
    EXPECT_EQ(TOTAAliasesFX::OTAToOrvanta(QStringLiteral("PLANDAY"), oakNoType, 2, -1), 1);
    // Key 1 also serves to read the attributes, and the comma-separated list comes back as the
    // text it was.
    EXPECT_EQ(TOTAAliasesFX::GetAuxes(2, 1, oakNoType)[0], QStringLiteral("1010,1020"));
}

TEST_F(ChannelMapping, TheGridsControllerSavesAloneOrInItsOwnersUnit)
{
    // Kind 4 is the number stored for oakSegment. The fixture has no such rows, so the count
    // starts at 0.
    const auto segments = [this] { return Scalar(QStringLiteral("SELECT COUNT(*) FROM OTAAliases WHERE Kind = 4")); };
    // Without a state handed to it, the controller saves in a unit of work of its own: SaveData
    // checks, writes and commits in one call.
    TOTATypeMappingXX alone;
    alone.RequestorID = 2;
    alone.Kind = oakSegment;
    ASSERT_TRUE(alone.LoadData());
    TBasicClient* rows = alone.MX().GetMasterDataset();
    rows->Append();
    rows->SetFieldByName(QStringLiteral("FK_LookupID"), 4);
    rows->Post();
    // A failed check gives false without writing. The row stays in the dataset, so it can be
    // edited and saved through the same controller.
    EXPECT_FALSE(alone.SaveData()) << "a row without code";
    EXPECT_EQ(segments(), 0);
    ASSERT_EQ(rows->RecordCount(), 1) << "the refused row stays for the user to correct";
    rows->Edit();
    rows->SetFieldByName(QStringLiteral("Alias"), QStringLiteral("LEISURE"));
    rows->Post();
    ASSERT_TRUE(alone.SaveData());
    EXPECT_EQ(segments(), 1);
    EXPECT_EQ(TOTAAliasesFX::OTAToOrvanta(QStringLiteral("leisure"), oakSegment, 2, 0), 4);

    TXStateGuard unit(QStringLiteral("ChannelMapping.OwnersUnit"));
    TOTATypeMappingXX inUnit;
    inUnit.RequestorID = 2;
    inUnit.Kind = oakSegment;
    // Set before LoadData, so that reading and writing both take place in the owner's unit of
    // work.
    inUnit.SetMyState(unit.State());
    ASSERT_TRUE(inUnit.LoadData());
    rows = inUnit.MX().GetMasterDataset();
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->Append();
    rows->SetFieldByName(QStringLiteral("FK_LookupID"), 5);
    rows->SetFieldByName(QStringLiteral("Alias"), QStringLiteral("MICE"));
    rows->Post();
    // Inside the owner's unit the steps are called one by one instead of SaveData, and the commit
    // is left to the owner.
    ASSERT_TRUE(inUnit.ValidateData());
    ASSERT_TRUE(inUnit.ApplyData());
    unit.Commit();
    EXPECT_EQ(segments(), 2);

    // The hall types' table is not there: the grid cannot be read and stays read-only.
    TOTATypeMappingXX unread;
    unread.RequestorID = 2;
    unread.Kind = oakHallType;
    // The exception reaches the caller, but the controller can still be used afterwards: it
    // reports itself as not editable, and its check fails, so nothing can be saved over data that
    // was not read.
    EXPECT_ANY_THROW(unread.LoadData());
    EXPECT_FALSE(unread.Editable());
    EXPECT_FALSE(unread.ValidateData());
}

TEST_F(ChannelMapping, TheProductListHoldsTheOvernightProductsAvailableToYieldUnlessTheHotelRunsCourses)
{
    // Each new product but 301 misses one condition: 302 is not available to yield, 303 is a day
    // product and 304 is deleted. Product 300 of the fixture is a day product too.
    db.Exec("INSERT INTO Products (ProductNumber, ProductName, Description, MarkAsDeleted, DayProduct, FixedPrice,"
            " PriceOverWrite, AllowFilterAvailability) VALUES (301, 'Weekend', '', 0, 0, 0, 0, 1),"
            " (302, 'Staff', '', 0, 0, 0, 0, 0), (303, 'Day pass', '', 0, 1, 0, 0, 1),"
            " (304, 'Old weekend', '', 1, 0, 0, 0, 1)");
    // The statement is built anew on each call, because the setting changed below decides its
    // conditions.
    const auto products = [] {
        TBaseQuery list(TXState::GetDefaultState());
        list.SetCommand(TOTAAliasesFX::LocalListStatement(oakRate, -1, 0));
        return Rows(list, {QStringLiteral("ProductName")});
    };
    EXPECT_EQ(products(), QStringList{"Weekend"});
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsInternalCourseProduction, true, 0));
    // With courses on, the conditions on day products and yield fall away, which adds 300, 302 and
    // 303. The deleted 304 stays out, and the names are in alphabetical order.
    EXPECT_EQ(products(), (QStringList{"Day pass", "Rack", "Staff", "Weekend"}));
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsInternalCourseProduction, false, 0));
}

TEST_F(ChannelMapping, TheDifferentialsOfADayAndTheDropDownList)
{
    {
        TXStateGuard work(QStringLiteral("ChannelMapping.Differentials"));
        TDatabaseSchema::CreateTables(work.State(), {"RoomTypeDifferential", "RoomTypeDifferentialPeriod"});
        work.Commit();
    }
    // With no differentials at all, the quick update is off.
    EXPECT_FALSE(TRoomTypeDifferentialFX::QuickUpdateEnabled());
    // Row 3 is deleted, row 4 belongs to the other hotel and has no colour, and row 5 is of the
    // other type and the single default. Each is the exception in one of the checks below.
    db.Exec("INSERT INTO RoomTypeDifferential (Id, Name, DifferentialType, IsDefault, MarkAsDeleted, Color,"
            " FKHotelCustomerNumber) VALUES"
            " (1, 'Winter', 0, 0, 0, 5, 10), (2, 'autumn', 0, 0, 0, 5, 10), (3, 'Old', 0, 0, 1, 5, 10),"
            " (4, 'Copenhagen', 0, 0, 0, NULL, 20), (5, 'Grid', 1, 1, 0, 5, 10), (6, 'Spring', 0, 0, 0, 5, 10)");
    EXPECT_FALSE(TRoomTypeDifferentialFX::QuickUpdateEnabled()) << "the only default is a price grid";
    // Winter has two periods that meet at the turn of the year. "Old" has one covering all the
    // days tested, so its absence is due to its deletion. "autumn" and "Grid" have none.
    db.Exec("INSERT INTO RoomTypeDifferentialPeriod (Id, FK_RoomTypeDifferentialId, FromDate, ToDate) VALUES"
            " (1, 1, '2026-12-01 00:00:00.000', '2026-12-31 00:00:00.000'), (2, 1, '2027-01-01 00:00:00.000',"
            " '2027-02-28 00:00:00.000'), (3, 6, '2027-03-01 00:00:00.000', '2027-05-31 00:00:00.000'),"
            " (4, 3, '2026-01-01 00:00:00.000', '2028-01-01 00:00:00.000')");

    struct TDayCase {
        QDate Day;
        QStringList Names;
    };
    // A differential without periods applies on each of these days. Winter still counts on 31
    // December at 15:30 although its period ends at midnight that day, so the time of day is
    // ignored. Spring starts on its first day, 1 March.
    const TDayCase days[] = {
        {QDate(2026, 12, 31), {QStringLiteral("Winter"), QStringLiteral("autumn"), QStringLiteral("Grid")}},
        {QDate(2027, 3, 1), {QStringLiteral("autumn"), QStringLiteral("Grid"), QStringLiteral("Spring")}},
        {QDate(2027, 6, 1), {QStringLiteral("autumn"), QStringLiteral("Grid")}},
    };
    for (const TDayCase& c : days) {
        TRoomTypeDifferentialFX byDate;
        byDate.SelectByDate(QDateTime(c.Day, QTime(15, 30)), 5);
        EXPECT_EQ(Rows(byDate, {QStringLiteral("Name")}), c.Names) << c.Day.toString(Qt::ISODate).toStdString();
    }

    // The drop-down list leaves out the deleted row, the other hotel's and the price grid. It is
    // sorted by name without regard to case, so "autumn" comes before "Spring".
    const QList<TRoomTypeDifferentialItem> list = TRoomTypeDifferentialFX::DifferentialList(10);
    EXPECT_EQ(list, (QList<TRoomTypeDifferentialItem>{
                        {2, QStringLiteral("autumn")}, {6, QStringLiteral("Spring")}, {1, QStringLiteral("Winter")}}));
    TRoomTypeDifferentialFX all;
    // The text "-1" stands for all hotels, so Copenhagen is listed beside the rows of hotel
    // customer 10. The deleted "Old" is listed as well, while the price grid is not, being of the
    // other type.
    all.SelectForSetup(pdtDifferential, true, QStringLiteral("-1"));
    EXPECT_EQ(Rows(all, {QStringLiteral("Name"), QStringLiteral("Modified")}),
              (QStringList{QStringLiteral("autumn|0"), QStringLiteral("Copenhagen|0"), QStringLiteral("Old|0"),
                           QStringLiteral("Spring|0"), QStringLiteral("Winter|0")}));
    TRoomTypeDifferentialFX unsafe;
    // The hotels are a comma-separated text of which just the numbers are used: 20 remains, the
    // rest is dropped, and the list holds that hotel's one row.
    unsafe.SelectForSetup(pdtDifferential, false, QStringLiteral("20,x) OR (1=1"));
    EXPECT_EQ(Rows(unsafe, {QStringLiteral("Name")}), QStringList{QStringLiteral("Copenhagen")});

    TRoomTypeDifferentialFX colours;
    colours.SelectForGridsColorsDefined();
    // The 5 is a number of rows and not the colour: five of the six rows have one, the deleted row
    // and the price grid included, and Copenhagen has none.
    EXPECT_EQ(Rows(colours, {QStringLiteral("ColorCount")}), QStringList{QStringLiteral("5")});
    // "autumn" is an ordinary differential, so making it a default switches the quick update on,
    // which the default price grid alone did not do.
    db.Exec("UPDATE RoomTypeDifferential SET IsDefault = 1 WHERE Id = 2");
    EXPECT_TRUE(TRoomTypeDifferentialFX::QuickUpdateEnabled());
}

} // namespace vendrix
