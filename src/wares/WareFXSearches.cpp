// Ware searches, the set-up grids and the online and channel queries of TWareFX.
// A search text reaches the statement only as a bound value: a prefix search is a
// key range on the column (so the engine walks the column's index) narrowed by a
// LIKE whose wildcards in the text are escaped, both without regard to case.

#include "wares/WareFX.h"

#include "data/sets/BasicClient.h"
#include "data/CaselessText.h"
#include "data/sets/DataSetHelpers.h"
#include "data/XState.h"

#include <optional>

namespace vendrix {

namespace {

// The condition texts and parameter names of a prefix search on one column,
// made once per column: "AND <column> LIKE pattern" and "AND <column> >= from
// AND <column> < to", bound under names starting with AParam.
struct TBeginsWith {
    // For AParam "Plu" the names become PluPattern, PluFrom and PluTo. Parameters are found by
    // name, so two columns searched in the same statement need different AParam values. The
    // doubled backslash in the source reaches the engine as a single one, the escape sign that
    // AddBeginsWith puts before wildcards.
    TBeginsWith(const QString& AColumn, const QString& AParam)
        : PatternParam(AParam + QStringLiteral("Pattern")), FromParam(AParam + QStringLiteral("From")),
          ToParam(AParam + QStringLiteral("To")),
          Like(QStringLiteral("AND %1 LIKE CAST(:%2 AS CITEXT) ESCAPE '\\'").arg(AColumn, PatternParam)),
          Range(QStringLiteral("AND %1 >= CAST(:%2 AS CITEXT) AND %1 < CAST(:%3 AS CITEXT)")
                    .arg(AColumn, FromParam, ToParam))
    {
    }
    // Members are initialised in the order declared here, not in the order of the constructor's
    // list. Like and Range are built from the three names, so the names must stay above them.
    const QString PatternParam;
    const QString FromParam;
    const QString ToParam;
    const QString Like;
    const QString Range;
};

// The condition is built at the first call and then lives until the program ends, so callers may
// hold the reference. The column is written as Ware.PluNumber, which ties it to statements that
// call the table Ware.
const TBeginsWith& PluBeginsWith()
{
    static const TBeginsWith condition(QStringLiteral("Ware.PluNumber"), QStringLiteral("Plu"));
    return condition;
}

// The parameter names start with "Name" here and with "Plu" above, so both conditions could stand
// in one statement without overwriting each other's values.
const TBeginsWith& NameBeginsWith()
{
    static const TBeginsWith condition(QStringLiteral("Ware.WareName"), QStringLiteral("Name"));
    return condition;
}

// The rows whose column begins with AText, without regard to case: a LIKE, and
// where the database sorts text by code point the key range of the prefix under
// the fold the text columns use (a national collation orders "aa" as "å" and
// skips punctuation, so a range there would miss rows).
void AddBeginsWith(TExtQuery& AQuery, const TBeginsWith& ACondition, const QString& AText)
{
    // The caller's text stays untouched, because the unescaped form is needed again for the key
    // range below.
    QString pattern = AText;
    // Backslashes are doubled first. Done last, this step would also double the ones just put
    // before % and _ and so undo their escaping. The text 5%_a becomes 5\%\_a here, and the line
    // below makes it 5\%\_a%.
    pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    // This is the one wildcard left active. With an empty text the pattern would be a bare %,
    // which matches each row that has a value, so the callers leave out the whole condition when
    // there is nothing to search for.
    pattern += QLatin1Char('%');
    AQuery.Params().Set(ACondition.PatternParam, pattern);
    AQuery.WhereSQL().Add(ACondition.Like);
    // The LIKE above already decides which rows match. The range only lets the engine reach them
    // faster, so leaving early changes the speed and not the result.
    if (!AQuery.TextInCodePointOrder())
        return; // a national sort order: the LIKE alone
    // The range is made from the raw text, not from the pattern: a range compares plain text and
    // knows no escape sign.
    const std::optional<TCaselessText::TPrefixRange> range = TCaselessText::PrefixRange(AText);
    if (!range)
        return; // no simple next character: the LIKE alone
    // From belongs to the range and To does not, as the >= and < of the condition show. Both
    // values are set only on the path that also adds the condition naming them.
    AQuery.Params().Set(ACondition.FromParam, range->From);
    AQuery.Params().Set(ACondition.ToParam, range->To);
    AQuery.WhereSQL().Add(ACondition.Range);
}

// The text ends in a comma, so a user must append at least one more column and the word "from";
// the table follows in the next SelectSQL line. Both tables have a SortNumber, hence the prefixes
// and the two aliases. A column written without a prefix must exist in only one of the joined
// tables.
const char* const kSearchColumns = "/*TWareFX.AddBeginsWith*/SELECT WareNumber,PluNumber,Waregroups.SortNumber as "
                                   "GroupSortNumber,ware.SortNumber as WareSortNumber,"
                                   "WareName,Price,WareGroups.WareGroupNumber,WareGroups.Text as WareGroupName,Note,";

// A ware without a type is no transfer ware: it is listed.
QString NotTransferCondition()
{
    // In SQL a NULL type compared with <> gives unknown, which drops the row, so the IS NULL test
    // has to stand beside it. The brackets keep the OR from splitting the chain of AND conditions
    // it is added to.
    return QStringLiteral("AND (Ware.Type IS NULL OR Ware.Type <> %1)").arg(static_cast<int>(wtTransfer));
}

} // namespace

// Prepares the list of arrangement wares that have a PLU number, narrowed to those beginning with
// ASearchStr. It only builds the statement; no call here opens it.
void TWareFX::OpenWaresByPLUSearchStr(const QString& ASearchStr)
{
    // The till searches at every key press: the fixed texts are made once.
    static const QString columns = QLatin1String(kSearchColumns) + QStringLiteral(" DefaultArrangementTime from");
    static const QString notTransfer = NotTransferCondition();
    SelectSQL().Add(ClassName(), QStringLiteral("OpenWaresByPLUSearchStr"), columns);
    SelectSQL().Add(QStringLiteral("Ware") + GetTableHintSQL() + QStringLiteral(" INNER JOIN Waregroups WareGroups")
                    + GetTableHintSQL() + QStringLiteral(" on Ware.WareGroupNumber=WareGroups.WareGroupNumber"));
    // Conditions added before this call are dropped, so a caller's own conditions must come after
    // it. For the same reason the clearing has to stand before AddBeginsWith, which adds to the
    // same list.
    WhereSQL().Clear();
    // With an empty search text no prefix condition is added, and this line alone keeps wares
    // without a number out of the list.
    WhereSQL().Add(QStringLiteral("AND PluNumber IS NOT NULL"));
    if (!ASearchStr.isEmpty())
        AddBeginsWith(*this, PluBeginsWith(), ASearchStr);
    WhereSQL().Add(QStringLiteral("AND Arrangement = 1"));
    SelectOnlyActive();
    WhereSQL().Add(QStringLiteral("AND Ware.Payment = 0"));
    WhereSQL().Add(notTransfer);
    SetOrderBySQL(QStringLiteral("Order by PLUNumber"));
}

// Works like the PLU search but on the name, with three differences: wares without a PLU number
// are listed too, BookTimeInMinutes is fetched as well, and the rows come sorted by name.
void TWareFX::OpenWaresByWareNameSearchStr(const QString& ASearchStr)
{
    SelectSQL().Add(ClassName(), QStringLiteral("OpenWaresByWareNameSearchStr"),
                    QLatin1String(kSearchColumns) + QStringLiteral("BookTimeInMinutes, DefaultArrangementTime from"));
    SelectSQL().Add(QStringLiteral("Ware") + GetTableHintSQL() + QStringLiteral(" INNER JOIN Waregroups WareGroups")
                    + GetTableHintSQL() + QStringLiteral(" on Ware.WareGroupNumber=WareGroups.WareGroupNumber"));
    WhereSQL().Clear();
    // An empty text adds no name condition, so the whole list comes back.
    if (!ASearchStr.isEmpty())
        AddBeginsWith(*this, NameBeginsWith(), ASearchStr);
    WhereSQL().Add(QStringLiteral("AND Arrangement = 1"));
    SelectOnlyActive();
    WhereSQL().Add(QStringLiteral("AND Ware.Payment = 0"));
    WhereSQL().Add(NotTransferCondition());
    SetOrderBySQL(QStringLiteral("Order by WareName"));
}

// Works in two ways. With a PLU number it steps to the one ware that follows that number, and both
// the department and the name are ignored. Without a number it lists the wares of the department,
// narrowed by the beginning of the name if one is given.
void TWareFX::SelectForWareXPUnit(int AFK_Department, const QString& ASearchPluNumber, const QString& ASearchName)
{
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForWareXPUnit"),
        QStringLiteral("SELECT Ware.WareNumber, PluNumber, WareName, Price, Ware.SortNumber, Ware.AllowZeroPrice,"
                       " Ware.DiscountValue, Waregroups.SortNumber AS WareGroupsSortNumber, Ware.WareGroupNumber,"
                       " Waregroups.Text AS WareGroupName, Waregroups.Payment FROM Ware")
            + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("INNER JOIN Waregroups") + GetTableHintSQL()
                    + QStringLiteral(" ON Waregroups.WareGroupNumber = Ware.WareGroupNumber"));
    WhereSQL().Clear();
    SelectOnlyActive();
    WhereSQL().Add(QStringLiteral("AND Ware.Payment = 0"));
    // The early return keeps the department and name conditions out of the step to the next
    // number, and keeps the sort order with its LIMIT from being replaced at the end.
    if (!ASearchPluNumber.isEmpty()) {
        Params().Set(QStringLiteral("PluAfter"), ASearchPluNumber);
        // The comparison is strict, so the given number itself is not returned, and wares without
        // a number never match. The numbers are compared as text: among 9, 10 and 12, the search
        // after 10 gives 12, and the search after 12 gives 9.
        WhereSQL().Add(QStringLiteral("AND Ware.PluNumber > CAST(:PluAfter AS CITEXT)"));
        // The row limit travels inside the sort text, so it works only while that text is the last
        // part of the statement. Without the sort order the single row could be any of the later
        // numbers.
        SetOrderBySQL(QStringLiteral("ORDER BY Ware.PluNumber LIMIT 1"));
        return;
    }
    // A subquery is used instead of a join, so a ware with several matching department rows still
    // comes once.
    WhereSQL().Add(QStringLiteral("AND Ware.WareNumber IN (SELECT WareNumber FROM WareDepartmentsXtab")
                   + GetTableHintSQL() + QStringLiteral(" WHERE Type = 1 AND FK_Department = %1)").arg(AFK_Department));
    // A lone % counts as no filter. Passed on, it would be escaped and would then find only names
    // that really begin with a percent sign.
    if (!ASearchName.isEmpty() && ASearchName != QLatin1String("%"))
        AddBeginsWith(*this, NameBeginsWith(), ASearchName);
    SetOrderBySQL(QStringLiteral("ORDER BY Waregroups.SortNumber, Ware.SortNumber"));
}

// A search text takes precedence over the group list: with a text, AWareGroupNumbers is not looked
// at. Without one, the groups count only for wtWare, and for another type the wares of all groups
// are listed. The type condition applies in each of these cases.
void TWareFX::SetupForBanketForm(const QString& AWareGroupNumbers, TWareTypeWare AWareType,
                                 const QString& AWareSearchStr)
{
    SelectSQL().Add(
        ClassName(), QStringLiteral("SetupForBanketForm"),
        QStringLiteral("SELECT WareGroups.Text AS WareGroupName, WareGroups.SortNumber AS GroupSortNumber,"
                       " Ware.WareName, Ware.SortNumber AS WareSortNumber, Ware.WareNumber, Ware.Price, Ware.Note,"
                       " Ware.CurrentStock FROM Ware")
            + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("INNER JOIN Waregroups WareGroups") + GetTableHintSQL()
                    + QStringLiteral(" ON Ware.WareGroupNumber = WareGroups.WareGroupNumber"));
    WhereSQL().Clear();
    SelectOnlyActive();
    if (!AWareSearchStr.isEmpty()) {
        AddBeginsWith(*this, NameBeginsWith(), AWareSearchStr);
    } else if (AWareType == wtWare) {
        // The numbers become part of the SQL text itself and are not bound, so the list goes
        // through CheckedNumberList first. If it comes back empty, a condition that is never true
        // takes its place, because IN () is not valid SQL.
        const QString groups = CheckedNumberList(AWareGroupNumbers, ClassName(), QStringLiteral("SetupForBanketForm"));
        WhereSQL().Add(groups.isEmpty() ? QStringLiteral("AND 1 = 0")
                                        : QStringLiteral("AND Ware.WareGroupNumber IN (%1)").arg(groups));
    }
    // A ware whose type is NULL fails this test and is left out, unlike in the two search lists
    // above.
    WhereSQL().Add(QStringLiteral("AND Ware.Type = %1").arg(static_cast<int>(AWareType)));
    // Browsing keeps the order of the groups and of the wares within them, while the hits of a
    // search come by name across groups.
    SetOrderBySQL(AWareSearchStr.isEmpty() ? QStringLiteral("ORDER BY WareGroups.SortNumber, Ware.SortNumber")
                                           : QStringLiteral("ORDER BY Ware.WareName"));
}

// Marks each active ware with Selected = 1 if it belongs to at least one product and 0 if it
// belongs to none. Conditions already present stay in force, as WhereSQL is not cleared here.
void TWareFX::SelectOnlyActiveWithWareGroup()
{
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectOnlyActiveWithWareGroup"),
        QStringLiteral("SELECT DISTINCT CASE WHEN ProductWareXtab.WareNumber IS NULL THEN 0 ELSE 1 END AS Selected,"
                       " Ware.*, WareGroups.WareGroupNumber AS GroupNumber, WareGroups.SortNumber AS GroupSortNumber,"
                       " WareGroups.Text FROM Ware"));
    // The outer join keeps wares without a product, and their NULL gives Selected = 0. A ware in
    // three products is joined three times, but no column of the link table is selected, so the
    // three rows are equal and DISTINCT leaves one.
    SelectSQL().Add(QStringLiteral("LEFT OUTER JOIN ProductWareXtab ON ProductWareXtab.WareNumber = Ware.WareNumber"));
    SelectSQL().Add(
        QStringLiteral("INNER JOIN Waregroups WareGroups ON WareGroups.WareGroupNumber = Ware.WareGroupNumber"));
    SelectOnlyActive();
    // With SELECT DISTINCT the engine sorts only by selected columns. GroupSortNumber is an alias
    // from the select list and Ware.SortNumber comes in through Ware.*, so neither can be dropped
    // there.
    SetOrderBySQL(QStringLiteral("ORDER BY GroupSortNumber ASC, Ware.SortNumber ASC"));
}

// Collects the statement in pieces, because some columns depend on the arguments and others on the
// database. It does not filter on active wares, so deleted wares of the group are listed as well,
// and it sets no sort order.
void TWareFX::SetupForAdvancedFields(int AWareGroupNumber, bool AInclBonusSetup, bool AIncludePostForfait)
{
    // The answer is needed twice, for the columns and for the join further down. The two must
    // agree, or the statement would name a table it does not join.
    const bool stockUnit = TTDataSet::SQLObjectExists(QStringLiteral("StockUnit"), sotUserTable, State());
    // The pieces of this first block end in a comma, except the last. Each column piece added
    // later begins with one, so an optional piece can be left out without breaking the list. The
    // key texts are selected twice, once as Keys and once as SaveKeys, and both hold the same
    // value when the row is loaded.
    QStringList columns = {
        QStringLiteral(
            " SELECT Ware.WareNumber, Ware.WareGroupNumber, Ware.SortNumber, Ware.WareName, Ware.BookTimeInMinutes,"
            " Ware.MaxBookTimesPerDay, Ware.ExternalWareNumber, Ware.CustomerNumber, Ware.ProductNumber, Ware.Color,"
            " Ware.BarcodeNumber, Products.ProductName, Ware.ReservationDiscount, Ware.ManualDiscount,"
            " Ware.MaxNumberOfBookings, Ware.NumberOfDecimals,"),
        QStringLiteral("GetWareDepartmentString(Ware.WareNumber, 3, 0, 1, -1) AS TableDepartments,"
                       " GetWareDepartmentString(Ware.WareNumber, 3, 1, 1, -1) AS TableDepartmentKeys,"
                       " GetWareDepartmentString(Ware.WareNumber, 3, 1, 1, -1) AS TableDepartmentSaveKeys,"),
        QStringLiteral(
            "GetWareHallString(Ware.WareNumber, 0) AS WareHalls, GetWareHallString(Ware.WareNumber, 1) AS WareHallKeys,"
            " GetWareHallString(Ware.WareNumber, 1) AS WareHallSaveKeys,"),
        QStringLiteral(
            "GetWareRoomString(Ware.WareNumber, 0) AS WareRooms, GetWareRoomString(Ware.WareNumber, 1) AS WareRoomKeys,"
            " GetWareRoomString(Ware.WareNumber, 1) AS WareRoomSaveKeys,"),
        QStringLiteral("GetWareRoomTypeString(Ware.WareNumber, 0) AS WareRoomTypes,"
                       " GetWareRoomTypeString(Ware.WareNumber, 1) AS WareRoomTypeKeys,"
                       " GetWareRoomTypeString(Ware.WareNumber, 1) AS WareRoomTypeSaveKeys,"),
        QStringLiteral(
            "GetWareWeekDayString(Ware.WareNumber) AS WeekDays, GetWareWeekDayString(Ware.WareNumber) AS SaveWeekDays,"
            " CAST('' AS VARCHAR(255)) AS AllotmentCSV, GetWareKeycardAddonString(Ware.WareNumber) AS "
            "WareKeycardAddons,"
            " Ware.CurrentStock, Ware.OrderAgainLevel, Ware.NumberToBuy, Ware.LastBuyPrice, Ware.Price, Ware.CityTax"),
    };
    if (stockUnit)
        columns << QStringLiteral(", StockUnit.Name AS StockUnitName, Ware.FK_StockUnitId AS StockUnitId");
    columns << QStringLiteral(
        ", gtt.Text AS GiftTokenTypeName, Ware.FK_GiftTokenTypeId AS GiftTokenTypeId, Ware.FK_WareCategoryId,"
        " Ware.FK_GovermentWareTypeId");
    if (AInclBonusSetup)
        columns << QStringLiteral(", Ware.BonusPointsPlus, Ware.BonusPointsMinus");
    if (AIncludePostForfait)
        columns << QStringLiteral(", Ware.PostForfait");
    // StockModified is the constant 0 and not a column of Ware, so each row starts with that
    // value.
    columns << QStringLiteral(
        ", Ware.ClothingLine, Ware.ClothingModel, Ware.ClothingColor, Ware.ClothingSize, "
        "Ware.ForceEndTimeOnArrangement,"
        " Ware.WareLinkNumber, Ware.OutputKindFk, Ware.UseInStockExport, 0 AS StockModified, "
        "Ware.UseInWareReportExport,"
        " Ware.AutoCheckout, Ware.IsPlaceTextNeeded, Ware.PlaceTextDescription, Ware.BookTimeInMinutesOnExport,"
        " Ware.DefaultArrangementTime, Ware.CleaningStatus, Ware.WareOnAllDays, Ware.WareCreateTable, "
        "Ware.SortNumberOnline");
    // The column list ends here. A further column has to be added above this line and a further
    // join below it.
    columns << QStringLiteral("FROM Ware") + GetTableHintSQL() + QStringLiteral(" LEFT OUTER JOIN Products")
                   + GetTableHintSQL() + QStringLiteral(" ON Ware.ProductNumber = Products.ProductNumber");
    if (stockUnit)
        columns << QStringLiteral("LEFT OUTER JOIN StockUnit") + GetTableHintSQL()
                       + QStringLiteral(" ON Ware.FK_StockUnitId = StockUnit.Id");
    columns << QStringLiteral("LEFT OUTER JOIN GiftTokenType gtt") + GetTableHintSQL()
                   + QStringLiteral(" ON gtt.Id = Ware.FK_GiftTokenTypeId");
    // The first piece is taken out of the list, since it is added together with the class and
    // method name. This must happen before the loop, which then adds only the rest.
    SelectSQL().Add(ClassName(), QStringLiteral("SetupForAdvancedFields"), columns.takeFirst());
    // Several pieces, such as the FROM and the later joins, begin without a space, so they rely on
    // being added as separate lines and not glued together.
    for (const QString& line : columns)
        SelectSQL().Add(line);
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND Ware.WareGroupNumber = %1").arg(AWareGroupNumber));
}

// Lists the active wares of the group that are marked for online use. A ware without a row in
// OnlineWareDelivery is kept by the outer join, with NULL in its delivery columns.
void TWareFX::SetupForOnlineFields(int AWareGroupNumber)
{
    SelectSQL().Add(
        ClassName(), QStringLiteral("SetupForOnlineFields"),
        QStringLiteral(
            "SELECT Ware.*, OnlineWareDelivery.DeliveryType, OnlineWareDelivery.DeliveryChargeType,"
            " OnlineWareDelivery.DeliveryPiecesType, OnlineWareDelivery.MaxPieces, OnlineWareDelivery.Duration,"
            " OnlineWareDelivery.DeliveryChargeTypeText,"
            " GetOnlineBookTypesForWare(Ware.WareNumber) AS OnlineTypes,"
            " GetOnlineBookTypeKeysForWare(Ware.WareNumber) AS OnlineTypeKeys,"
            " GetOnlineBookTypeKeysForWare(Ware.WareNumber) AS OnlineTypeSaveKeys FROM Ware")
            + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("LEFT OUTER JOIN OnlineWareDelivery") + GetTableHintSQL()
                    + QStringLiteral(" ON Ware.WareNumber = OnlineWareDelivery.WareNumber"));
    WhereSQL().Clear();
    WhereSQL().Add(
        QStringLiteral("AND Ware.WareGroupNumber = %1 AND Ware.AllowFilterOrvantaOnline = 1").arg(AWareGroupNumber));
    SelectOnlyActive();
}

// Adds to the plain set-up up to three text columns that show a name for a delivery number. The
// data sets come from the caller and must live as long as the columns use them.
void TWareFX::SetupForOnlineFields(int AWareGroupNumber, TDataSet* ALookUpDataSet1, TDataSet* ALookUpDataSet2)
{
    SetupForOnlineFields(AWareGroupNumber);
    SetSelectMode(SelectMode().Include(smAuto));
    const auto lookup = [this](const QString& AName, const QString& AKeyField, TDataSet* ALookup) {
        // Without a lookup set the column is left out. A column that exists already is kept as it
        // is, so a second call adds no duplicate, but it does not switch the column to another
        // lookup set either.
        if (!ALookup || TableDef()->Exist(AName) >= 0)
            return;
        // Add returns the position of the new column, through which the two settings below reach
        // it.
        TAttribute& column = TableDef()->Items(TableDef()->Add(AName, ftString, TBasicClient::kLookupResultSize, false,
                                                               true, false, 0, 0, AKeyField, QStringLiteral("Number"),
                                                               QStringLiteral("virtuel"), QStringLiteral("Name")));
        column.BasicTab = ALookup;
        column.Original = false;
    };
    // The first data set serves two columns, the second only the pieces type. If ALookUpDataSet2
    // is null, just the last column is missing.
    lookup(QStringLiteral("ConvertedDeliveryType"), QStringLiteral("DeliveryType"), ALookUpDataSet1);
    lookup(QStringLiteral("ConvertedDeliveryChargeType"), QStringLiteral("DeliveryChargeType"), ALookUpDataSet1);
    lookup(QStringLiteral("ConvertedDeliveryPcsType"), QStringLiteral("DeliveryPiecesType"), ALookUpDataSet2);
}

// Adds only a condition, so a select text that calls the table Ware must be set up as well. A ware
// used in several packets is not repeated, because the joins stay inside the subquery.
void TWareFX::SelectWaresUsedInOnlineProducts()
{
    WhereSQL().Add(QStringLiteral(
        "AND Ware.WareNumber IN (SELECT PI.WareNumber FROM PacketItem_New PI"
        " INNER JOIN ProductPricePacket PPP ON PPP.FK_PacketNumber = PI.PacketNumber"
        " INNER JOIN Products P ON P.ProductNumber = PPP.FK_ProductNumber AND P.AllowFilterOrvantaOnline = 1)"));
}

// A negative AHotelNumber means every hotel. Even then a ware needs at least one department,
// because the subquery still joins the departments.
void TWareFX::SelectExtras(int AHotelNumber)
{
    ClearSQL(false);
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectExtras"),
        QStringLiteral("SELECT Ware.WareNumber, Ware.WareName, Ware.Note, Ware.DefaultArrangementTime FROM Ware")
            + GetTableHintSQL());
    // The text carries its own leading space, because it is put directly behind x.FK_Department.
    // For 3 it is " AND d.HotelNumber = 3" and for -1 it is empty; 0 is taken as a real hotel
    // number.
    const QString hotel = AHotelNumber < 0 ? QString() : QStringLiteral(" AND d.HotelNumber = %1").arg(AHotelNumber);
    SelectSQL().Add(QStringLiteral("WHERE Ware.WareNumber IN (SELECT DISTINCT x.WareNumber FROM WareDepartmentsXtab x"
                                   " INNER JOIN Departments d ON d.PK_Department = x.FK_Department%1)")
                        .arg(hotel));
    // The WHERE was already written into the select text, so these conditions follow it there and
    // do not go through WhereSQL.
    SelectSQL().Add(QStringLiteral("AND Ware.MarkAsDeleted IS NULL AND Ware.Payment = 0 AND Ware.Arrangement = 1"));
    SetOrderBySQL(QStringLiteral("ORDER BY Ware.SortNumber, Ware.WareName, Ware.Note"));
}

// The value of OTACode stays open, so the caller has to set that parameter before opening.
void TWareFX::SelectByOtaWareCategory()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectByOtaWareCategory"),
                    QStringLiteral("SELECT WareCategory.OTAType, Ware.WareNumber, Ware.WareName,"
                                   " GetVatPercent(Accounts.VATValueNumber) AS VATPercent FROM Ware")
                        + GetTableHintSQL());
    // COALESCE turns a missing OTAType into -1, so categories without a type and those with a
    // negative one both fail the test. As an inner join it also drops wares without a category.
    SelectSQL().Add(QStringLiteral("INNER JOIN WareCategory ON WareCategory.Id = Ware.FK_WareCategoryId"
                                   " AND COALESCE(WareCategory.OTAType, -1) >= 0 AND OTACode = :OTACode"));
    // The outer join keeps wares without a result account; for them GetVatPercent is called with
    // NULL.
    SelectSQL().Add(QStringLiteral("LEFT OUTER JOIN Accounts ON Accounts.AccountNumber = Ware.ResultAccountNumber"));
    CreateSQL();
}

// The rows start from the aliases, so a ware with two aliases for the same requestor comes twice.
void TWareFX::SelectForSummerHousePortalOTA(int ARequestorId)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForSummerHousePortalOTA"),
                    QStringLiteral("SELECT Ware.WareNumber, OTAAliases.Alias, Aux2, Aux3, Aux4, Aux5, Aux6, Ware.Price"
                                   " FROM OTAAliases INNER JOIN Ware ON Ware.WareNumber = OTAAliases.FK_LookupID"));
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND OTAAliases.Kind = 11 AND OTAAliases.FK_RequestorID = %1").arg(ARequestorId));
}

// Gives one row for each translation of the ware, with the codes of its country.
void TWareFX::SelectNameForSummerHousePortalOTA(int AWareNumber)
{
    // COALESCE treats a missing name like an empty one, so in both cases the ware's own name is
    // shown.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectNameForSummerHousePortalOTA"),
        QStringLiteral("SELECT Ware.WareNumber, Countries.ISO_3166_A2, Countries.LanguageCode,"
                       " CASE WHEN COALESCE(Translation.Name, '') = '' THEN Ware.WareName ELSE Translation.Name END"
                       " AS TranslatedName FROM Ware"));
    SelectSQL().Add(QStringLiteral("LEFT OUTER JOIN Translation ON Translation.ObjectNumber = Ware.WareNumber"));
    SelectSQL().Add(QStringLiteral("LEFT OUTER JOIN Countries ON Countries.CountryNumber = Translation.CountryNumber"));
    WhereSQL().Clear();
    // The type test is on the joined table, so a ware without a translation of this type gives no
    // row. The fallback to the ware's own name therefore covers only a translation whose name is
    // empty.
    WhereSQL().Add(QStringLiteral("AND Translation.Type = 1 AND Ware.WareNumber = %1").arg(AWareNumber));
}

// Lists the wares of a room that have an alias. One ware may have several aliases, and DISTINCT
// reduces them to one row.
void TWareFX::SelectRoomForSummerHousePortalOTA(int ARoomNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectRoomForSummerHousePortalOTA"),
                    QStringLiteral("SELECT DISTINCT Ware.WareNumber FROM Ware"));
    SelectSQL().Add(QStringLiteral("INNER JOIN WareRoomXTab ON WareRoomXTab.FK_WareNumber = Ware.WareNumber"
                                   " AND WareRoomXTab.FK_RoomNumber = %1")
                        .arg(ARoomNumber));
    SelectSQL().Add(
        QStringLiteral("INNER JOIN OTAAliases ON OTAAliases.FK_LookupID = Ware.WareNumber AND OTAAliases.Kind = 11"));
    // Room and kind are tested inside the joins, so no condition is needed here, and any left from
    // earlier use are dropped.
    WhereSQL().Clear();
}

} // namespace vendrix
