// Single definitions of the catalogue: name accessors, the odd names, keys,
// money columns and relations whose shape is out of the ordinary.

#include "schema/OrvantaDef.h"
#include "schema/defs/AccountDailyDef.h"
#include "schema/defs/AccountVatGroupDef.h"
#include "schema/defs/CardTypeDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/TemplatesDef.h"
#include "schema/defs/TypeNoNameDef.h"
#include "schema/defs/WareDef.h"
#include "schema/defs/ZipCodesDef.h"
#include "schema/defs/stockDef.h"
#include "schema/defs/wareweekdayxtabDef.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

namespace vendrix {

namespace {

// Fetches a definition by name for the tests below, which hold the catalogue's columns, lookups,
// relations and keys against written-out tables of expected values. No database is opened:
// everything is read from the catalogue behind OrvantaDef(), and the reference returned points
// into it. An unknown name throws with that name in the message, so a misspelt case ends its test
// there instead of following a null pointer. Entry goes one step further, to a single attribute,
// while Exist tells an entry's position, or -1 when there is none.
const TTableDef& Table(const char* AName)
{
    const TTableDef* def = OrvantaDef().GetTableByName(AName);
    if (!def)
        throw std::runtime_error(std::string("no table ") + AName);
    return *def;
}

// Goes through Table, so a wrong table name throws before the column is looked for. The result
// refers to the catalogue's own entry and is not a copy.
const TAttribute& Entry(const char* ATable, const char* AName)
{
    return Table(ATable).GetItem(AName);
}

// Asks whether the call would compile without making it. It has to be a template: there a missing
// accessor makes the concept false, while in ordinary code the missing name would stop the build.
template <typename Def>
concept HasZzzCompanyFormAccessor = requires { Def::zzzCompanyForm(); };
template <typename Def>
concept HasTypeAccessor = requires { Def::Type(); };

// A name accessor that is missing does not compile; one that is wrongly absent
// fails here instead of in the code that needs it.
static_assert(!HasZzzCompanyFormAccessor<TCustomerDef>);
// CardType's column is called Type but its accessor is Type_. Should a Type() appear as well, the
// build stops here.
static_assert(!HasTypeAccessor<TCardTypeDef>);
// Class names keep the table's case.
static_assert(std::is_same_v<decltype(OrvantaDef().stock()), const TstockDef&>);

} // namespace

TEST(TableDefinitions, NameAccessorsReturnTheNameTheyStandFor)
{
    // The accessor's text comes from calling the generated function; the name is the literal it
    // has to equal, letter case included.
    struct Case {
        QString accessor;
        const char* table;
        const char* name;
    };
    const Case cases[] = {
        {TAccountVatGroupDef::PkAccountVatGroup(), "AccountVatGroup", "PkAccountVatGroup"},
        {TCustomerDef::FK_CUSTOMER_LANGUAGE(), "Customer", "FK_CUSTOMER_LANGUAGE"},
        {TCustomerDef::LASTNAME(), "Customer", "LASTNAME"},
        {TZipCodesDef::CityName(), "ZipCodes", "CityName"},
        {TZipCodesDef::COUNTRIES(), "ZipCodes", "COUNTRIES"},
        {TRoomsDef::NOTES(), "Rooms", "NOTES"},
        {TReservationsDef::ArrivalDate(), "Reservations", "ArrivalDate"},
        // Type is reached through Type_; a column really named Type_ keeps its name.
        {TCardTypeDef::Type_(), "CardType", "Type"},
        {TWareDef::Type_(), "Ware", "Type"},
        {TTemplatesDef::Type_(), "Templates", "Type_"},
        {TTemplatesDef::Language_(), "Templates", "Language_"},
        {TTypeNoNameDef::Type_PK(), "TypeNoName", "Type_PK"},
        {TwareweekdayxtabDef::FK_WareNumber(), "wareweekdayxtab", "FK_WareNumber"},
    };
    for (const Case& c : cases) {
        // The checks in the loop are the same lines for each case, so the trace is what tells
        // which case failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.accessor, QString::fromLatin1(c.name));
        // Goes the way round through the definition: the accessor's text has to find an entry, and
        // that entry's FieldName has to equal the text again. QString compares with case, so an
        // entry found under another spelling would still fail.
        EXPECT_EQ(Table(c.table).GetItem(c.accessor).FieldName, c.accessor);
    }
    // In CardType the underscore belongs to the C++ accessor and not to the column. In Templates
    // it is part of the column's own name.
    EXPECT_EQ(Table("CardType").Exist("Type_"), -1);
    EXPECT_EQ(OrvantaDef().stock().TableName, "stock");
}

TEST(TableDefinitions, TablesWhoseTypeColumnIsReachedThroughTypeUnderscore)
{
    for (const char* table :
         {"AllocationProfile", "CardType", "CategoryCollection", "CategoryGroup", "ChainRoomTypes",
          "CheckItem", "ConferenceRoomTypes", "CustomerPayTV", "FollowUp", "GTB_Image",
          "KitchenNote", "MailGroupMailAddressesXtab", "ObjectHotelXTab",
          "PacketItem_NewDepartmentXTab", "ProductDescription", "ProductPayTV",
          "ProductsProductsXTab"}) {
        // Exist returns a position and 0 is a valid one, so present means at least 0. The second
        // check catches a column that was renamed to match its accessor, or added beside the real
        // one.
        EXPECT_GE(Table(table).Exist("Type"), 0) << table;
        EXPECT_EQ(Table(table).Exist("Type_"), -1) << table;
    }
}

TEST(TableDefinitions, CustomerKeepsTheColumnThatHasNoAccessor)
{
    const TTableDef& customer = OrvantaDef().Customer();
    const int at = customer.Exist("zzzCompanyForm");
    // Positions count from 0. This is an ASSERT because the next line uses the position as an
    // index, and a -1 must not get that far.
    ASSERT_EQ(at, 104);  // the last of its 105 columns
    const TAttribute& a = customer.Items(at);
    EXPECT_EQ(a.DataType, ftString);
    EXPECT_EQ(a.FieldSize, 15);
    EXPECT_TRUE(a.Visible);
    // One check for two flags: the OR is false just when both of them are.
    EXPECT_FALSE(a.Required || a.KeyField);
}

TEST(TableDefinitions, ZipCodesEntriesInOrder)
{
    struct Case {
        const char* name;
        TFieldType type;
        int size;
        bool required, visible, key;
        // Empty for a plain column. For a lookup, keyNames are columns of this table, fKeyNames
        // their partners in fTable, and result is the column whose content is shown: COUNTRIES
        // finds the Countries row with the same CountryNumber and takes its CountryName.
        const char* keyNames, *fKeyNames, *fTable, *result;
    };
    // The order is part of the check. The table's own columns come by name, ZipCode before
    // ZipCodeNumber, and the lookup follows them although COUNTRIES would sort earlier.
    const Case cases[] = {
        {"CityName", ftString, 50, false, true, false, "", "", "", ""},
        {"CountryNumber", ftInteger, 4, false, false, false, "", "", "", ""},
        {"ZipCode", ftString, 10, false, true, false, "", "", "", ""},
        {"ZipCodeNumber", ftAutoInc, 4, false, false, true, "", "", "", ""},
        {"COUNTRIES", ftString, 30, false, false, false, "CountryNumber", "CountryNumber",
         "Countries", "CountryName"},
    };
    const TTableDef& def = OrvantaDef().ZipCodes();
    // Stops the test if the number differs, because the loop indexes both the definition and the
    // cases up to 5.
    ASSERT_EQ(def.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        const TAttribute& a = def.Items(i);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(a.FieldName, c.name);
        EXPECT_EQ(a.DataType, c.type);
        EXPECT_EQ(a.FieldSize, c.size);
        EXPECT_EQ(a.Required, c.required);
        EXPECT_EQ(a.Visible, c.visible);
        EXPECT_EQ(a.KeyField, c.key);
        EXPECT_EQ(a.KeyNames, c.keyNames);
        EXPECT_EQ(a.FKeyNames, c.fKeyNames);
        EXPECT_EQ(a.FTableName, c.fTable);
        EXPECT_EQ(a.ResultField, c.result);
    }
}

TEST(TableDefinitions, LookupAndRelationEntries)
{
    // A lookup carries the type and size of its result column, such as ftString and 50 for a
    // department's Name. A relation has no result column and goes with ftUnknown and size 0.
    struct Case {
        const char* table;
        const char* name;
        const char* keyNames;
        const char* fKeyNames;
        const char* fTable;
        const char* result;  // "" for a relation
        TFieldType type;
        int size;
    };
    // Several columns are joined by semicolons and pair up by position: in
    // ReservationConferenceLine GuestNo is second and meets GuestNumber, second on the
    // Reservations side. Ware leads to Accounts twice, so the entry names matter: ACCOUNTS1 goes
    // by BalanceAccountNumber and ACCOUNTS by ResultAccountNumber, and swapping them would show
    // the text of the wrong account.
    const Case cases[] = {
        {"AccountDaily", "DEPARTMENTS", "FK_DepartmentNumber", "PK_Department", "Departments",
         "Name", ftString, 50},
        {"ViewLog1", "LOGORVANTA", "FkOrvantaLog", "LogNumber", "LogOrvanta", "Text", ftWideMemo,
         -1},
        {"Ware", "ACCOUNTS1", "BalanceAccountNumber", "AccountNumber", "Accounts", "AccountText",
         ftString, 50},
        {"Ware", "ACCOUNTS", "ResultAccountNumber", "AccountNumber", "Accounts", "AccountText",
         ftString, 50},
        // Two pairs on the same own column.
        {"RecurringRule", "RecurringRuleRecurringRuleXTab", "Id;Id",
         "FK_RecurringRuleId1;FK_RecurringRuleId2", "RecurringRuleRecurringRuleXTab", "",
         ftUnknown, 0},
        {"Templates", "GiftTokenType", "TemplateNumber;TemplateNumber;TemplateNumber",
         "FK_CardTemplate;FK_TemplateNumber;FK_TemplateNumberPrint", "GiftTokenType", "",
         ftUnknown, 0},
        {"ReservationConferenceLine", "RESERVATIONS", "ReferenceNumber;GuestNo",
         "ReferenceNumber;GuestNumber", "Reservations", "", ftUnknown, 0},
        {"Reservations", "ReservationConferenceLine", "ReferenceNumber;GuestNumber",
         "ReferenceNumber;GuestNo", "ReservationConferenceLine", "", ftUnknown, 0},
        {"Reservations", "RESERVATIONS_RESERVATIONS", "ReferenceNumber;GuestNumber",
         "ReferenceNumber;GuestNumber", "Reservations", "", ftUnknown, 0},
        {"Rooms", "RoomXTabFK_Room", "RoomNumber", "FK_Room", "RoomXTab", "", ftUnknown, 0},
        {"Templates", "InvoiceFkTemplate", "TemplateNumber", "FkTemplate", "Invoice", "",
         ftUnknown, 0},
        {"Transactions", "ARRANGEMENTLINES", "FK_ArrangementLineNumber", "ArrangementLineNumber",
         "ArrangementLines", "", ftUnknown, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.name);
        const TAttribute& a = Entry(c.table, c.name);
        EXPECT_EQ(a.FieldName, c.name);
        EXPECT_EQ(a.KeyNames, c.keyNames);
        EXPECT_EQ(a.FKeyNames, c.fKeyNames);
        EXPECT_EQ(a.FTableName, c.fTable);
        EXPECT_EQ(a.ResultField, c.result);
        EXPECT_EQ(a.DataType, c.type);
        EXPECT_EQ(a.FieldSize, c.size);
        // Lookups too start out invisible, so an object that wants one as a field has to switch
        // Visible on in its definition before it opens.
        EXPECT_FALSE(a.Required || a.Visible || a.KeyField);
    }
}

TEST(TableDefinitions, RelationsWithSeveralColumnPairs)
{
    const std::pair<const char*, const char*> cases[] = {
        {"CustomerAllotmentsXTab", "CUSTOMERFIELDSPERHOTELFK"},
        {"CustomerFieldsPerHotel", "CustomerAllotmentsXTab"},
        {"FolioRestResTableChairsXTab", "RESTAURANTTABLECHAIRS"},
        {"Folios", "RESERVATIONS"},
        {"GDPRMail", "FK_GDPRMAIL_RESERVATIONFKEY"},
        {"PosProductTypesXtab", "YIELDPOINTOFSALESXTAB1"},
        {"ProductProductChangeXtab", "PRODUCTPRODUCTCHANGEXTAB_PRODUCTPRODUCTCHANGEXTAB"},
        {"ProductProductChangeXtab", "ProductProductChangeXtab"},
        {"ReservationAddressXTab", "RESERVATIONS"},
        {"ReservationAttachmentXTab", "RESERVATIONS"},
        {"ReservationCardXTab", "RESERVATIONS"},
    };
    for (const auto& [table, name] : cases) {
        const TAttribute& a = Entry(table, name);
        // One semicolon means two columns, so at least one is required here. Equal numbers on both
        // sides mean that each own column has a partner; with unequal lists the join would have a
        // column left over. The names themselves are not compared.
        EXPECT_GE(a.KeyNames.count(';'), 1) << table << "." << name;
        EXPECT_EQ(a.KeyNames.count(';'), a.FKeyNames.count(';')) << table << "." << name;
    }
}

TEST(TableDefinitions, RelationsBackToTheirOwnTable)
{
    // GTB_Hall and ProductProductChangeXtab stand here twice, as each holds two entries that lead
    // back to itself under different names.
    const std::pair<const char*, const char*> cases[] = {
        {"BILLTYPES", "BILLTYPES_BILLTYPES"},
        {"ExternalReference", "EXTERNALREFERENCE_EXTERNALREFERENCE"},
        {"GDPRApprove", "GDPRAPPROVE_GDPRAPPROVE"},
        {"GiftToken", "GIFTTOKEN_GIFTTOKEN"},
        {"GTB_Hall", "GTB_HALL_GTB_HALL"},
        {"GTB_Hall", "GTB_Hall"},
        {"ProductProductChangeXtab", "PRODUCTPRODUCTCHANGEXTAB_PRODUCTPRODUCTCHANGEXTAB"},
        {"ProductProductChangeXtab", "ProductProductChangeXtab"},
        {"Products", "PRODUCTSOWNERPRODUCTS"},
        {"Reservations", "RESERVATIONS_RESERVATIONS"},
    };
    // Compares addresses and not names: looking up the entry's foreign table has to return the
    // very definition object that holds the entry. A foreign name that cannot be resolved would
    // give null and fail as well.
    for (const auto& [table, name] : cases)
        EXPECT_EQ(OrvantaDef().GetTableByName(Entry(table, name).FTableName), &Table(table))
            << table << "." << name;
}

// Templates has a column and a relation that share the name Invoice: the
// relation goes under a name of its own so that the column keeps its type.
TEST(TableDefinitions, TemplatesInvoiceColumnKeepsItsType)
{
    const TAttribute& invoice = Entry("Templates", "Invoice");
    EXPECT_EQ(TTemplatesDef::Invoice(), "Invoice");
    EXPECT_EQ(invoice.DataType, ftBoolean);
    EXPECT_EQ(invoice.FieldSize, 1);
    EXPECT_TRUE(invoice.Visible);
    // A relation would carry key names and a foreign table. Their absence, with the boolean type
    // above, shows that the name leads to the column.
    EXPECT_TRUE(invoice.KeyNames.isEmpty() && invoice.FTableName.isEmpty());
    EXPECT_EQ(TTemplatesDef::InvoiceFkTemplate(), "InvoiceFkTemplate");
    // Column and relation are counted as separate entries, so the total would fall short if one of
    // them took the other's place.
    EXPECT_EQ(OrvantaDef().Templates().Count(), 32);
}

TEST(TableDefinitions, KeyFieldNames)
{
    // The key columns come in name order, which need not be the order relations use: Reservations
    // gives GuestNumber;ReferenceNumber here, while its relations write
    // ReferenceNumber;GuestNumber. Code that matches key values by position must not mix the two.
    const std::pair<const char*, const char*> cases[] = {
        {"Reservations", "GuestNumber;ReferenceNumber"},
        {"RoomBookingStatus",
         "DateStamp;HotelNumber;PointOfSaleNumber;ProductNumber;RequestorID;ReservationGroup;"
         "RoomTypeNumber;SegmentNumber;SoldRoomType"},
        {"ReservationMain", "REFERENCENUMBER"},
        {"ReservationRoomline", "LINENUMBER"},
        {"TurnOverGroups", "NUMBER"},
        {"TypeNoName", "Type_PK"},
        {"RoomTypeDifferentialUpdateLog", "rtdulId"},
        {"AccountDaily", "AccountNumber;Date;FK_DepartmentNumber;HotelCustomerNumber"},
        {"wareweekdayxtab", "FK_WareNumber;WeekDayNumber"},
    };
    for (const auto& [table, keys] : cases)
        EXPECT_EQ(Table(table).GetKeyFieldNames(), keys) << table;
}

TEST(TableDefinitions, TablesWithoutKey)
{
    const char* const keyless[] = {
        "ArrangementLineLog", "ArrangementLinesDeleted", "ArrangementLinesDepDeleted",
        "CarResJourneyList", "CarResReservationXtab", "CategoryGroupType",
        "ConferenceRoomMonetXTab", "ConferenceRoomsCategoryGroupXtab",
        "ConferenceRoomsCategoryXtab", "CustomerConferenceRoomXtab", "CustomerOrdreBook",
        "CustomerProductCatGroupXtab", "CustomerProductPrice", "GDPRMail", "GTB_PlanSeatXTab",
        "HotelTrendLog", "MailAddresses", "MailXchangeXtab", "MISTable", "MISTotals",
        "ProductFIUSYSXtab", "ProductProductGroupXtab", "ProductsCategoryGroupXtab",
        "ProductsCategoryXtab", "ProductsProductsXTab", "ProductTemplateXtab", "ProductWareXtab",
        "RateLevelRoomTypeRestrictionXTab_Hist", "RateLevelRoomTypeXTab_Hist", "TicketLog"};
    QStringList expected;
    for (const char* t : keyless)
        expected << t;

    // Gathered from the entire catalogue and not just from the names above, so a further table
    // that loses its key is noticed too.
    QStringList found;
    const TOrvantaDef& db = OrvantaDef();
    for (int i = 0; i < db.Count(); ++i)
        if (db.Items(i).GetKeyFieldNames().isEmpty())
            found << db.Items(i).TableName;
    EXPECT_EQ(found, expected);

    // TicketLog's would-be key is an ordinary required, visible column.
    const TAttribute& pk = Entry("TicketLog", "TicketLogPk");
    // Being required does not make a column a key: KeyField is a separate flag, and
    // GetKeyFieldNames leaves this column out.
    EXPECT_TRUE(pk.Required && pk.Visible);
    EXPECT_FALSE(pk.KeyField);
}

TEST(TableDefinitions, ColumnTypesOutOfTheOrdinary)
{
    struct Case {
        const char* table;
        const char* column;
        TFieldType type;
        int size;
        bool visible;
    };
    // A size does not follow from the type: ftAutoInc occurs with 2 and 4, ftFloat with 8 and 9,
    // ftMemo with -1 and 16. Columns with like names can differ as well, as Price1 is ftFloat and
    // Price2 ftFMTBcd in the same table. Code has to read type and size from the entry and not
    // derive them.
    const Case cases[] = {
        {"Departments", "PK_Department", ftAutoInc, 2, false},
        {"Terminals", "TerminalNumber", ftAutoInc, 4, false},
        {"WareCategoryDiscountXTab", "Discount", ftFloat, 9, true},
        {"TimeInterval", "FromTime", ftTime, 3, true},
        {"MISHistory", "SystemDate", ftDate, 3, false},
        {"Reservations", "Project", ftTimeStamp, 4, true},
        {"Terminals", "LastLoginInfo", ftString, 510, true},
        {"Ware", "Note", ftString, 8000, true},
        {"Ware", "PlaceTextDescription", ftMemo, -1, true},
        {"CalenderNotes", "Note", ftMemo, 16, true},
        {"Rooms", "NOTES", ftWideMemo, -1, true},
        {"UISetting", "Setting", ftBlob, 16, false},
        {"MailXchange", "BodyBinary", ftBlob, -1, false},
        {"System", "Number", ftByte, 1, false},
        {"Transactions", "Payment", ftByte, 1, true},
        {"Transactions", "FK_ArrangementLineNumber", ftInteger, 4, true},
        {"YieldSubTypeInsale", "Price1", ftFloat, 8, true},
        {"YieldSubTypeInsale", "Price2", ftFMTBcd, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        const TAttribute& a = Entry(c.table, c.column);
        EXPECT_EQ(a.DataType, c.type);
        EXPECT_EQ(a.FieldSize, c.size);
        EXPECT_EQ(a.Visible, c.visible);
    }
    EXPECT_FALSE(Entry("Transactions", "TransactionNumber").Required);
}

TEST(TableDefinitions, MoneyColumns)
{
    const TAttribute& bcd = Entry("Reservations", "CancellationPercent");
    EXPECT_EQ(bcd.DataType, ftBCD);
    EXPECT_EQ(bcd.FieldSize, 4);
    // Both marks have to be set, since the AND fails if either is missing.
    EXPECT_TRUE(bcd.IsSpecial && bcd.IsCurrency);
    EXPECT_EQ(bcd.Precision, 10);

    const TAttribute& fmtbcd = Entry("AccountDaily", "TurnOverCredit");
    EXPECT_EQ(fmtbcd.DataType, ftFMTBcd);
    // Another decimal column, yet with neither mark and a precision of 0. Whether a column is
    // treated as money is told by IsCurrency, not by a decimal type.
    EXPECT_FALSE(fmtbcd.IsSpecial || fmtbcd.IsCurrency);
    EXPECT_EQ(fmtbcd.Precision, 0);

    // Every price column of YieldOnlineRoomMinimumPrice is money; FK_Yield is not.
    const TTableDef& prices = Table("YieldOnlineRoomMinimumPrice");
    // Checked before the loop, which would pass without testing anything on an empty definition.
    ASSERT_EQ(prices.Count(), 28);
    for (int i = 0; i < prices.Count(); ++i) {
        const TAttribute& a = prices.Items(i);
        // Covers both directions at once: for FK_Yield the right side is false, so a money mark
        // there fails, and for another column it is true, so a missing mark fails.
        EXPECT_EQ(a.IsCurrency, a.FieldName != "FK_Yield") << a.FieldName.toStdString();
    }
}

TEST(TableDefinitions, ColumnsAreOrderedByNameAsText)
{
    const TTableDef& def = Table("YieldSubTypeInsale");
    // Names are compared character by character, which gives Price1, Price10 up to Price19, then
    // Price2, Price20. The entry after Price1 is therefore not Price2, and a position cannot be
    // worked out from the number in the name; it has to come from Exist.
    EXPECT_EQ(def.Exist("Price10"), def.Exist("Price1") + 1);
    EXPECT_EQ(def.Exist("Price2"), def.Exist("Price19") + 1);
    EXPECT_EQ(def.Exist("Price20"), def.Exist("Price2") + 1);
}

} // namespace vendrix
