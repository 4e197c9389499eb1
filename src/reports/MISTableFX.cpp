/*
 * Composes the SQL of the management statistics, on MISTable and its view or as calls of stored
 * procedures. The Select methods check their number lists, join text fragments from the helpers
 * below, pass the statement to Custom and then bind the values; opening the dataset is left to the
 * caller, while OpenBetweenDates opens it itself. Custom clears the parameters, so values are
 * bound after it. The two turnover getters do not touch this dataset: they read one amount through
 * a query of their own.
 */
#include "reports/MISTableFX.h"

#include "core/NumberList.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "reservations/procedures/MISBookedFigures.h"

#include <QStringList>
#include <functional>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TMISTableFX");

// DateStamp is text in this form, year first, so comparing text compares days: 3 May 2024 becomes
// 20240503 and sorts before 20240510. An invalid date gives an empty text.
QString Day(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// Without a state the default state's dialect is used, which is what the getters that have no
// dataset at hand rely on.
const TSqlDialect& DialectOf(TDbState* AState)
{
    return (AState ? AState : TXState::GetDefaultState())->Dialect();
}

// Provisions are the ware kinds 10 to 18 (on bill, account and restaurant, each
// Danish, EU and other).
QString ProvisionSQL(const QString& AColumn, bool AIncludeProvision)
{
    // A row without a ware type counts as type 0 and stays in. Without the COALESCE, NULL NOT IN
    // (...) would be neither true nor false and the row would drop out together with the
    // provisions.
    return AIncludeProvision ? QString()
                             : QStringLiteral(" AND COALESCE(%1, 0) NOT IN (10,11,12,13,14,15,16,17,18)").arg(AColumn);
}

// rorIncluded adds no condition. For the other states the enum's number is compared with the
// column, so the order of that enum is tied to the stored values and must not be rearranged.
QString OwnerSQL(const QString& AColumn, TReportOwnerReservation AState)
{
    return AState == rorIncluded ? QString() : QStringLiteral(" AND %1 = %2").arg(AColumn).arg(int(AState));
}

// The enum numbers are what ValueType holds: rooms and halls give 1 and 2. The two bounds span the
// whole enum, so a kind added behind mvtOther needs the upper bound moved as well.
QString ValueTypeList(TMISValueTypes ASet)
{
    return EnumSetToCSV(ASet, mvtNotDefined, mvtOther);
}

// A condition a statement needs a list for: no rows without one.
QString InSQL(const QString& AColumn, const QString& AList)
{
    return AList.isEmpty() ? QStringLiteral(" AND 1 = 2") : QStringLiteral(" AND %1 IN (%2)").arg(AColumn, AList);
}

// A condition that narrows only when the list is given.
QString OptionalInSQL(const QString& AColumn, const QString& AList)
{
    // The opposite of InSQL on an empty list: here it means no restriction, there no rows.
    // Choosing between them decides what a report shows when the user ticks nothing, so swapping
    // one for the other changes results without any error.
    return AList.isEmpty() ? QString() : QStringLiteral(" AND %1 IN (%2)").arg(AColumn, AList);
}

// Runs a statement that yields a single amount. A SUM over no rows still returns one row, holding
// NULL; that and a missing row both end as zero, so a caller cannot tell "nothing found" from
// "sums to zero".
TCurrency ReadAmount(const QString& ASql, const std::function<void(TSqlParams&)>& ABind)
{
    TBaseQuery q;
    q.SetCommand(ASql);
    ABind(q.CommandParams());
    q.Open();
    return q.Eof() ? TCurrency() : TCurrency::VarToCurrencyDef(q.FieldValue(0), TCurrency());
}

// The aggregate's name goes into all four places at once. Price without package and package alone
// are separate shares, so adding them gives the full price: 800 and 200 posted make 1000, and
// booked amounts are added the same way. The figures are without VAT.
const QString kGroupTurnover = QStringLiteral(
    "%1(MISTableView.ActualPriceExPackageExVat) + %1(MISTableView.ActualOnlyPackageExVat) +"
    " %1(MISTableView.BookedPriceExPackageExVat) + %1(MISTableView.BookedOnlyPackageExVat) AS Turnover");

// The joins and conditions the turnover-group sums share.
QString GroupTurnoverFrom(const QString& AGroups, const QString& AHint, bool AIncludeProvision)
{
    // Ends inside the WHERE clause, so a caller can append further conditions or a GROUP BY. It
    // leaves :AFromDay, :AToDay and :AHotel to be bound. An empty group list becomes IN (NULL),
    // which is valid SQL that matches no account, so the sums run over nothing.
    return QStringLiteral(" FROM MISTableView%1 INNER JOIN Accounts%1 ON MISTableView.AccountNumber ="
                          " Accounts.AccountNumber AND Accounts.TurnOverGroupNumber IN (%2)"
                          " INNER JOIN Customer%1 ON Customer.CustomerNumber = MISTableView.HotelCustomerNumber"
                          " WHERE MISTableView.DateStamp >= :AFromDay AND MISTableView.DateStamp <= :AToDay"
                          " AND COALESCE(MISTableView.HotelCustomerNumber, -1) = :AHotel")
               .arg(AHint, AGroups.isEmpty() ? QStringLiteral("NULL") : AGroups)
           + ProvisionSQL(QStringLiteral("MISTableView.WareType"), AIncludeProvision)
           + NotWaitingListSQL(QStringLiteral("MISTableView"));
}

} // namespace

TMISTableFX::TMISTableFX(TDbState* AState, const QString& AClassName) : TBaseMISTableFX(AState, AClassName) {}

// Drops the former statement, its result and its parameters, and marks the new text as a custom
// select. Anything bound earlier is gone, so SetPeriod and the other Params() calls belong after
// this one.
void TMISTableFX::Custom(const QString& ASql)
{
    Close();
    Reset();
    SetSelectMode({smCustom});
    SelectSQL().Add(ASql);
    Params().Clear();
}

// Number lists become part of the statement's text, because a single parameter cannot stand for
// the members of an IN list. A new list argument has to pass through here before it is joined in;
// the method name goes along to tell where the list came from.
QString TMISTableFX::Checked(const QString& AList, const QString& AMethod) const
{
    return CheckedNumberList(AList, kClass, AMethod);
}

// Serves the statements that use the placeholders AFromDay and AToDay with day texts. Both days
// belong to the period, as the statements compare with BETWEEN or with >= and <=.
void TMISTableFX::SetPeriod(const QDate& AFromDate, const QDate& AToDate)
{
    Params().Set(QStringLiteral("AFromDay"), Day(AFromDate));
    Params().Set(QStringLiteral("AToDay"), Day(AToDate));
}

// ------------------------------------------------------------ rows and sums

void TMISTableFX::OpenBetweenDates(const QDate& AStartDate, const QDate& AEndDate, bool AIncludeProvision,
                                   TMISValueTypes AMISValueTypes, const QString& AHotelCustomerNumberCSV,
                                   TReportOwnerReservation AOwnerReservationState, const QString& ARoomTypeCSV)
{
    // The filters are independent: an empty list or an empty set of value types leaves its column
    // unrestricted. Rows come back as they are, without sums and in no fixed order. Unlike the
    // Select methods, this one also opens the dataset.
    const QString method = QStringLiteral("OpenBetweenDates");
    const QString hotels = Checked(AHotelCustomerNumberCSV, method);
    QString sql = QStringLiteral("/*TMISTableFX.OpenBetweenDates*/SELECT MISTableView.* FROM MISTableView%1 WHERE "
                                 "DateStamp BETWEEN :AFromDay AND"
                                 " :AToDay")
                      .arg(GetTableHintSQL());
    // The exact list "-1" stands for all hotels. Elsewhere in this class -1 means something else:
    // conditions on COALESCE(HotelCustomerNumber, -1) match it with rows that carry no hotel.
    if (hotels != QLatin1String("-1"))
        sql += OptionalInSQL(QStringLiteral("HotelCustomerNumber"), hotels);
    sql += OptionalInSQL(QStringLiteral("ValueType"), ValueTypeList(AMISValueTypes));
    sql += OwnerSQL(QStringLiteral("OwnerReservation"), AOwnerReservationState);
    sql += OptionalInSQL(QStringLiteral("RoomTypeNumber"), Checked(ARoomTypeCSV, method));
    sql += ProvisionSQL(QStringLiteral("MISTableView.WareType"), AIncludeProvision);
    Custom(sql);
    SetPeriod(AStartDate, AEndDate);
    Open();
}

void TMISTableFX::OpenBetweenDates(const QDate& AStartDate, const QDate& AEndDate, bool AIncludeProvision,
                                   TMISValueTypes AMISValueTypes, int AHotelCustomerNumber,
                                   TReportOwnerReservation AOwnerReservationState, const QString& ARoomTypeCSV)
{
    // The number becomes a list of one, so -1 reaches the check for all hotels and selects them
    // all, while 12 selects hotel customer 12.
    OpenBetweenDates(AStartDate, AEndDate, AIncludeProvision, AMISValueTypes, QString::number(AHotelCustomerNumber),
                     AOwnerReservationState, ARoomTypeCSV);
}

// Has the database procedure recalculate the statistics. False means that no state was given and
// nothing ran; true means that the call was carried out.
bool TMISTableFX::GenerateTurnoverMIS(TDbState* AState, bool ADayProduct, bool ASameVAT, int AGetVATFrom,
                                      const QDate& ACalcMISFromDate, bool ACalcSystemDateOnly,
                                      bool ACalcOnlyChangedReservations, const QDate& ACalcMISToDate)
{
    if (!AState)
        return false;
    TExtStoredProc proc(QStringLiteral("GenerateTurnoverMIS"), AState);
    proc.ParamByName(QStringLiteral("DayProduct")).Value = ADayProduct;
    proc.ParamByName(QStringLiteral("SameVAT")).Value = ASameVAT;
    proc.ParamByName(QStringLiteral("GetVATFrom")).Value = AGetVATFrom;
    // Invalid dates are not assigned at all rather than sent as an empty text, which would reach
    // the procedure as a value. The same holds for the end date below.
    if (ACalcMISFromDate.isValid())
        proc.ParamByName(QStringLiteral("CalcMISFromDate")).Value = Day(ACalcMISFromDate);
    proc.ParamByName(QStringLiteral("CalcSystemDateOnly")).Value = ACalcSystemDateOnly;
    // Assigned when set and otherwise left untouched, unlike CalcSystemDateOnly above, which is
    // sent as true or false in either case.
    if (ACalcOnlyChangedReservations)
        proc.ParamByName(QStringLiteral("CalcOnlyChangedReservations")).Value = true;
    if (ACalcMISToDate.isValid())
        proc.ParamByName(QStringLiteral("CalcMISToDate")).Value = Day(ACalcMISToDate);
    proc.ExecProc();
    return true;
}

// The lodging turnover including VAT and packages, posted plus booked, of room rows (ValueType 1,
// mvtRooms) that are not on the waiting list. No room types means zero without asking the
// database.
TCurrency TMISTableFX::GetLogiTurnover(const QString& ARoomTypeNumberCSV, const QDate& AFromDate, const QDate& AToDate,
                                       int AHotelCustomerNumber)
{
    const QString types = CheckedNumberList(ARoomTypeNumberCSV, kClass, QStringLiteral("GetLogiTurnover"));
    if (types.isEmpty())
        return {};
    const TSqlDialect& dialect = DialectOf(nullptr);
    return ReadAmount(
        QStringLiteral("/*TMISTableFX.GetLogiTurnover*/SELECT %1 + %2 AS Turnover FROM MISTableView"
                       " WHERE DateStamp BETWEEN :AFromDay AND :AToDay AND COALESCE(HotelCustomerNumber, -1) = :AHotel"
                       " AND RoomTypeNumber IN (%3) AND ValueType = 1%4")
            .arg(QStringLiteral("COALESCE(%1, 0)").arg(dialect.MoneySumSQL(QStringLiteral("ActualPriceInclPackage"))),
                 QStringLiteral("COALESCE(%1, 0)").arg(dialect.MoneySumSQL(QStringLiteral("BookedPriceInclPackage"))),
                 types, NotWaitingListSQL(QStringLiteral("MISTableView"))),
        [&](TSqlParams& AParams) {
            AParams.Set(QStringLiteral("AFromDay"), Day(AFromDate));
            AParams.Set(QStringLiteral("AToDay"), Day(AToDate));
            AParams.Set(QStringLiteral("AHotel"), AHotelCustomerNumber);
        });
}

// The same sum that SelectForHoresta gives without grouping, read at once and returned as an
// amount. An empty group list returns zero before any query. The three values bound here belong to
// the placeholders of GroupTurnoverFrom.
TCurrency TMISTableFX::GetTurnoverGroupTurnover(const QString& ATurnoverGroupCSV, int AHotelCustomerNumber,
                                                const QDate& AFromDate, const QDate& AToDate, bool AIncludeProvision)
{
    const QString groups = CheckedNumberList(ATurnoverGroupCSV, kClass, QStringLiteral("GetTurnoverGroupTurnover"));
    if (groups.isEmpty())
        return {};
    return ReadAmount(QStringLiteral("/*TMISTableFX.GetTurnoverGroupTurnover*/SELECT ")
                          + kGroupTurnover.arg(QStringLiteral("SUM"))
                          + GroupTurnoverFrom(groups, QString(), AIncludeProvision),
                      [&](TSqlParams& AParams) {
                          AParams.Set(QStringLiteral("AFromDay"), Day(AFromDate));
                          AParams.Set(QStringLiteral("AToDay"), Day(AToDate));
                          AParams.Set(QStringLiteral("AHotel"), AHotelCustomerNumber);
                      });
}

void TMISTableFX::SelectForHoresta(const QString& ATurnoverGroupCSV, int AHotelCustomerNumber, const QDate& AFromDate,
                                   const QDate& AToDate, TGroupByType AGroupByType, bool ALogi, bool AIncludeProvision)
{
    Q_UNUSED(ALogi);
    // Gives the turnover of the groups split by one criterion, a row per key in GroupKey. The
    // optional joins are outer joins, so turnover without a matching reservation, address or code
    // is kept under a NULL key and the rows still add up to the total.
    const QString method = QStringLiteral("SelectForHoresta");
    const QString hint = GetTableHintSQL();
    // Per grouping: its column, whether it needs the reservation guest's row, and
    // the join of its own.
    struct TGrouping {
        const char* Column;
        bool Reservation;
        const char* Join;
    };
    // Indexed by TGroupByType, so the entries must stand in the order of that enum: gbtDay is 2
    // and picks the third entry, the DateStamp column. A new grouping needs its entry at the same
    // position here.
    static const TGrouping groupings[] = {
        {"", false, ""},
        {"PurposeCodes.SortNumber", true,
         " LEFT OUTER JOIN PurposeCodes%1 ON PurposeCodes.PurposeCodeNumber = Reservations.PurposeCode"},
        {"MISTableView.DateStamp", false, ""},
        {"ReservationAddress.CountryNumber", false,
         " LEFT OUTER JOIN ReservationAddressXTab%1 ON ReservationAddressXTab.ReferenceNumber ="
         " MISTableView.ReferenceNumber AND ReservationAddressXTab.GuestNumber = MISTableView.GuestNumber AND"
         " ReservationAddressXTab.AddressTypeNumber = 1 LEFT OUTER JOIN ReservationAddress%1 ON"
         " ReservationAddress.AddressNumber = ReservationAddressXTab.AddressNumber"},
        {"GuestTypes.SortNumber", true,
         " LEFT OUTER JOIN GuestTypes%1 ON GuestTypes.TypeNumber = Reservations.GuestType"},
        {"Segments.SortNumber", true, " LEFT OUTER JOIN Segments%1 ON Segments.Number = Reservations.MarketSegment"},
        {"PointOfSales.SortNumber", true,
         " LEFT OUTER JOIN PointOfSales%1 ON PointOfSales.Number = Reservations.PointOfSale"},
    };
    const TGrouping& grouping = groupings[AGroupByType];
    const QString column = QLatin1String(grouping.Column);
    QString joins = QLatin1String(grouping.Join).arg(hint);
    // Put in front because the grouping's own join refers to columns of Reservations, which must
    // be joined by then. The country grouping does without: it reaches the address through the
    // keys in MISTableView.
    if (grouping.Reservation)
        joins.prepend(QStringLiteral(" LEFT OUTER JOIN Reservations%1 ON Reservations.ReferenceNumber ="
                                     " MISTableView.ReferenceNumber AND Reservations.GuestNumber ="
                                     " MISTableView.GuestNumber")
                          .arg(hint));
    const QString groups = Checked(ATurnoverGroupCSV, method);
    QString from = GroupTurnoverFrom(groups, hint, AIncludeProvision);
    // The grouping's joins come before the conditions.
    const qsizetype where = from.indexOf(QLatin1String(" WHERE "));
    from.insert(where, joins);
    // For gbtNone the column is empty: there is no GroupKey field and no GROUP BY, and the result
    // is one row with the total. Readers must not ask for GroupKey in that case.
    QString sql = QStringLiteral("/*TMISTableFX.GetTurnover*/SELECT %1")
                      .arg(column.isEmpty() ? QString() : column + QStringLiteral(" AS GroupKey, "))
                  + kGroupTurnover.arg(QStringLiteral("SUM")) + from;
    if (!column.isEmpty())
        sql += QStringLiteral(" GROUP BY %1 ORDER BY %1").arg(column);
    Custom(sql);
    SetPeriod(AFromDate, AToDate);
    Params().Set(QStringLiteral("AHotel"), AHotelCustomerNumber);
}

// Returns one row with rooms and turnover over the same rows, so the two can be set in relation.
// The rooms are thus limited to rows whose account belongs to the given groups.
void TMISTableFX::SelectForHorestaSum(const QString& ATurnoverGroupCSV, int AHotelCustomerNumber,
                                      const QDate& AFromDate, const QDate& AToDate, bool AIncludeProvision)
{
    const QString groups = Checked(ATurnoverGroupCSV, QStringLiteral("SelectForHorestaSum"));
    Custom(QStringLiteral("/*TMISTableFX.GetTurnover*/SELECT SUM(COALESCE(ActualNumberOfRooms, 0)) + "
                          "SUM(COALESCE(BookedNumberOfRooms, 0)) AS"
                          " NoOfRooms, ")
           + kGroupTurnover.arg(QStringLiteral("SUM"))
           + GroupTurnoverFrom(groups, GetTableHintSQL(), AIncludeProvision));
    SetPeriod(AFromDate, AToDate);
    Params().Set(QStringLiteral("AHotel"), AHotelCustomerNumber);
}

void TMISTableFX::SelectForRevParReport(const QString& ATurnoverGroupCSV, const QString& AHotelCustomerNumberCSV,
                                        const QDate& AFromDate, const QDate& AToDate, bool AIncludeProvision)
{
    // The price with its package holds the package already: adding the package
    // alone again would count it twice.
    const QString method = QStringLiteral("SelectForRevParReport");
    // One row per hotel and day, in that order; a day without matching rows has no row, so the
    // reader has to fill the gaps. An empty hotel list takes in all hotels, whereas an empty group
    // list matches nothing. To see the package rule in numbers: 800 plus a package of 200 is
    // stored as 1000, and adding the package again would give 1200.
    const QString groups = Checked(ATurnoverGroupCSV, method);
    const QString hint = GetTableHintSQL();
    Custom(
        QStringLiteral("/*TMISTableFX.SelectForRevParReport*/SELECT Customer.HotelNumber, "
                       "MISTableView.HotelCustomerNumber, MISTableView.DateStamp,"
                       " SUM(MISTableView.ActualPriceInclPackageExVat) + SUM(MISTableView.BookedPriceInclPackageExVat)"
                       " AS Turnover FROM MISTableView%1 INNER JOIN Accounts%1 ON MISTableView.AccountNumber ="
                       " Accounts.AccountNumber AND Accounts.TurnOverGroupNumber IN (%2)"
                       " INNER JOIN Customer%1 ON Customer.CustomerNumber = MISTableView.HotelCustomerNumber"
                       " WHERE MISTableView.DateStamp >= :AFromDay AND MISTableView.DateStamp <= :AToDay")
            .arg(hint, groups.isEmpty() ? QStringLiteral("NULL") : groups)
        + OptionalInSQL(QStringLiteral("COALESCE(MISTableView.HotelCustomerNumber, -1)"),
                        Checked(AHotelCustomerNumberCSV, method))
        + ProvisionSQL(QStringLiteral("MISTableView.WareType"), AIncludeProvision)
        + NotWaitingListSQL(QStringLiteral("MISTableView"))
        + QStringLiteral(" GROUP BY MISTableView.HotelCustomerNumber, Customer.HotelNumber,"
                         " MISTableView.DateStamp ORDER BY MISTableView.HotelCustomerNumber,"
                         " MISTableView.DateStamp"));
    SetPeriod(AFromDate, AToDate);
}

void TMISTableFX::SelectForHallPaxReport(const QDate& AFromDate, const QDate& AToDate, TMISValueTypes AValueTypeSet,
                                         const QString& AHotelCustomerNumberCSV, const QString& AHallTypeCSV)
{
    const QString method = QStringLiteral("SelectForHallPaxReport");
    // SUBSTR counts from 1, so in 20240503 the two characters from position 5 are 05, month 5, and
    // those from position 7 are 03, day 3. The cast drops the leading zero and lets the values
    // sort as numbers.
    const QString month = QStringLiteral("CAST(SUBSTR(DateStamp, 5, 2) AS INTEGER)");
    const QString day = QStringLiteral("CAST(SUBSTR(DateStamp, 7, 2) AS INTEGER)");
    // Guests per calendar day. The year is not part of the grouping, so a period of more than a
    // year adds 3 May of one year to 3 May of the next. Value types and hall types are required
    // and give no rows when empty; the hotel list may be empty and then covers all.
    Custom(QStringLiteral("/*TMISTableFX.SelectForHallPaxReport*/SELECT %1 AS MonthIdx, %2 AS DayIdx,"
                          " SUM(COALESCE(ActualAdult, 0)) + SUM(COALESCE(BookedAdult, 0)) AS Adult,"
                          " SUM(COALESCE(ActualChildren1, 0)) + SUM(COALESCE(BookedChildren1, 0)) AS Children1,"
                          " SUM(COALESCE(ActualChildren2, 0)) + SUM(COALESCE(BookedChildren2, 0)) AS Children2"
                          " FROM MISTableView%3 WHERE DateStamp BETWEEN :AFromDay AND :AToDay")
               .arg(month, day, GetTableHintSQL())
           + OptionalInSQL(QStringLiteral("HotelCustomerNumber"), Checked(AHotelCustomerNumberCSV, method))
           + InSQL(QStringLiteral("ValueType"), ValueTypeList(AValueTypeSet))
           + InSQL(QStringLiteral("RoomTypeNumber"), Checked(AHallTypeCSV, method))
           + NotWaitingListSQL(QStringLiteral("MISTableView")) + QStringLiteral(" GROUP BY %1, %2").arg(month, day));
    SetPeriod(AFromDate, AToDate);
}

void TMISTableFX::SelectForPriceYourRoomReport(const QDate& AStartDate, const QDate& AEndDate, int AHotelNumber,
                                               bool AUsePOS, bool AIncludeProvision,
                                               TReportOwnerReservation AOwnerReservationState)
{
    // This column is selected without an alias, so the field is called PointOfSaleNumber or
    // SegmentNumber depending on AUsePOS, and the reader has to ask for the matching name.
    const QString group = AUsePOS ? QStringLiteral("MISTableView.PointOfSaleNumber")
                                  : QStringLiteral("MISTableView.SegmentNumber");
    // Builds one output column from a posted and a booked column. A NULL counts as 0 inside each
    // sum, so a group with posted values alone still gets its figure.
    const auto both = [](const char* AActual, const char* ABooked, const char* AAs) {
        return QStringLiteral(", SUM(COALESCE(MISTableView.%1, 0)) + SUM(COALESCE(MISTableView.%2, 0)) AS %3")
            .arg(QLatin1String(AActual), QLatin1String(ABooked), QLatin1String(AAs));
    };
    QString sql = QStringLiteral("/*TMISTableFX.SelectForPriceYourRoomReport*/SELECT MISTableView.DateStamp, %1")
                      .arg(group)
                  + both("ActualNumberOfRooms", "BookedNumberOfRooms", "NumberOfRooms")
                  + both("ActualPriceInclPackageExVat", "BookedPriceInclPackageExVat", "TurnoverInclPackageExVAT")
                  + both("ActualPriceExPackageExVat", "BookedPriceExPackageExVat", "TurnoverExclPackageExVAT")
                  + both("ActualOnlyPackageExVat", "BookedOnlyPackageExVat", "TurnoverOnlyPackageExVAT")
                  + both("ActualPriceInclPackage", "BookedPriceInclPackage", "TurnoverInclPackageInclVAT")
                  + both("ActualPriceExPackage", "BookedPriceExPackage", "TurnoverExclPackageInclVAT")
                  + both("ActualOnlyPackage", "BookedOnlyPackage", "TurnoverOnlyPackageInclVAT")
                  + QStringLiteral(" FROM MISTableView%1 INNER JOIN Customer%1 ON MISTableView.HotelCustomerNumber ="
                                   " Customer.CustomerNumber")
                        .arg(GetTableHintSQL());
    // A negative number means all hotels. The condition extends the ON clause of the inner join,
    // where it filters just as a WHERE condition would. The value is bound further down under the
    // same test, as the placeholder exists in this case alone.
    if (AHotelNumber >= 0)
        sql += QStringLiteral(" AND Customer.HotelNumber = :AHotelNumber");
    // Counts room rows (ValueType 1). The segment must be set even when the figures are grouped by
    // point of sale, so both views rest on the same rows.
    sql += QStringLiteral(" WHERE MISTableView.ValueType = 1 AND MISTableView.SegmentNumber > 0"
                          " AND MISTableView.DateStamp BETWEEN :AFromDay AND :AToDay")
           + OwnerSQL(QStringLiteral("MISTableView.OwnerReservation"), AOwnerReservationState)
           + ProvisionSQL(QStringLiteral("MISTableView.WareType"), AIncludeProvision)
           + NotWaitingListSQL(QStringLiteral("MISTableView"))
           + QStringLiteral(" GROUP BY MISTableView.DateStamp, %1 ORDER BY MISTableView.DateStamp, %1").arg(group);
    Custom(sql);
    SetPeriod(AStartDate, AEndDate);
    if (AHotelNumber >= 0)
        Params().Set(QStringLiteral("AHotelNumber"), AHotelNumber);
}

// Prepared once for a hotel and a period, then used guest by guest: call SetTarnixGuest, open,
// read, and repeat. Per guest it yields a row for each day and value type, with the amounts
// excluding VAT, once without and once with the package.
void TMISTableFX::SelectForTarnixReport(int AHotelCustomerNumber, const QDate& AFromDate, const QDate& AToDate,
                                        bool AIncludeProvision)
{
    Custom(
        QStringLiteral("/*TMISTableFX.SelectForTarnixReport*/SELECT SUM(MISTableView.BookedPriceExPackageExVat) +"
                       " SUM(MISTableView.ActualPriceExPackageExVat)"
                       " AS AmountExPackExVAT, SUM(MISTableView.BookedPriceInclPackageExVat) +"
                       " SUM(MISTableView.ActualPriceInclPackageExVat) AS AmountExVAT, DateStamp, ValueType,"
                       " ReferenceNumber, GuestNumber FROM MISTableView%1 WHERE DateStamp BETWEEN :AFromDay AND"
                       " :AToDay AND ReferenceNumber > 0 AND HotelCustomerNumber = :AHotel AND ReferenceNumber = :Ref"
                       " AND GuestNumber = :Guest")
            .arg(GetTableHintSQL())
        + ProvisionSQL(QStringLiteral("MISTableView.WareType"), AIncludeProvision)
        + QStringLiteral(" GROUP BY DateStamp, ValueType, ReferenceNumber, GuestNumber"
                         " ORDER BY DateStamp, ReferenceNumber, GuestNumber"));
    SetPeriod(AFromDate, AToDate);
    Params().Set(QStringLiteral("AHotel"), AHotelCustomerNumber);
    // The statement also asks for ReferenceNumber > 0, so the start value 0 matches nothing:
    // opened before a guest is set, the dataset is empty.
    SetTarnixGuest(0, 0);
}

// Closes the former guest's result first, so that it cannot be read on under the new numbers. The
// statement and the other parameters stay, and the caller opens the dataset again. Needs
// SelectForTarnixReport before it.
void TMISTableFX::SetTarnixGuest(int AReferenceNumber, int AGuestNumber)
{
    Close();
    Params().Set(QStringLiteral("Ref"), AReferenceNumber);
    Params().Set(QStringLiteral("Guest"), AGuestNumber);
}

// ------------------------------------------------------------ cross table

void TMISTableFX::SelectMISReportData(const QDate& AStartDate, const QDate& AEndDate, TSelectValueType AHorzType,
                                      TSelectValueType AVertType, TSelectValueType AGroupByType,
                                      const QString& AHorzSel, const QString& AVertSel, const QString& AGroupBySel,
                                      TTurnType AValueType, const QString& AHotelNumbers,
                                      TReportOwnerReservation AOwnerReservationState, bool AIncludeProvision)
{
    // Delivers the single rows for the cross table, not sums: the axis columns, the value type,
    // the figures asked for and the day. Adding up and dividing is left to the reader. The
    // statement covers the period and the same period a year earlier.
    const QString method = QStringLiteral("SelectMISReportData");
    const QString hint = GetTableHintSQL();
    // Two equal axes make no table, and two axes set to svtNone count as equal too. The statement
    // then has no rows and no placeholders, so the method ends before binding a period. The result
    // has the view's columns, without the names ActualPrice and ActualPackage.
    if (AHorzType == AVertType || AHorzType == AGroupByType || AVertType == AGroupByType) {
        Custom(
            QStringLiteral("/*TMISTableFX.SelectMISReportData*/SELECT MISTableView.* FROM MISTableView%1 WHERE (1=2)")
                .arg(hint));
        return;
    }
    // The two arrays run in parallel: the selection at an index belongs to the axis at that index.
    // The loop over the conditions relies on it.
    const TSelectValueType axes[] = {AHorzType, AVertType, AGroupByType};
    const QString selections[] = {Checked(AHorzSel, method), Checked(AVertSel, method), Checked(AGroupBySel, method)};
    const auto has = [&](TSelectValueType AKind) {
        return AHorzType == AKind || AVertType == AKind || AGroupByType == AKind;
    };
    QString sql = QStringLiteral("/*TMISTableFX.SelectMISReportData*/SELECT MISTableView.DateStamp, ");
    if (has(svtSegments))
        sql += QStringLiteral("MISTableView.SegmentNumber, ");
    if (has(svtPointOfSales))
        sql += QStringLiteral("MISTableView.PointOfSaleNumber, ");
    // Rooms and halls share the column RoomTypeNumber, so it is listed once even if both are axes;
    // the ValueType column that follows tells the two apart.
    if (has(svtRooms) || has(svtHalls))
        sql += QStringLiteral("MISTableView.RoomTypeNumber, ");
    if (has(svtStatus))
        sql += QStringLiteral("MISTableView.ReservationStatus, ");
    sql += QStringLiteral("MISTableView.ValueType, ");
    // Each entry has to begin with the bare column name, with an alias after a space, because the
    // conditions built from this list further down cut the name out at the first space.
    QStringList figures;
    const QString persons[] = {QStringLiteral("ActualAdult"), QStringLiteral("ActualChildren1"),
                               QStringLiteral("ActualChildren2")};
    // Whatever price is chosen comes out as ActualPrice, so the reader needs no knowledge of the
    // price column behind the figure.
    const auto price = [&](const char* AColumn) {
        figures << QStringLiteral("%1 AS ActualPrice").arg(QLatin1String(AColumn));
    };
    const auto package = [&] { figures << QStringLiteral("ActualOnlyPackage AS ActualPackage"); };
    const auto rooms = [&] { figures << QStringLiteral("ActualNumberOfRooms"); };
    const auto people = [&] {
        for (const QString& p : persons)
            figures << p;
    };
    // Averages fetch the amount together with its divisor: rooms for the AvgPcs kinds, adults and
    // children for the AvgPers kinds. The management budget kinds keep price and package as two
    // columns. Kinds without a case, among them tttOccReservations and tttOccPersons, fall to the
    // default and get the persons.
    switch (AValueType) {
    case tttOccRooms:
        rooms();
        break;
    case tttMisPeriode:
        price("ActualPriceInclPackage");
        break;
    case tttWithoutPackage:
        price("ActualPriceExPackage");
        break;
    case tttPackage:
        package();
        break;
    case tttManagementBudget:
        price("ActualPriceExPackage");
        package();
        break;
    case tttAvgPcsMisPeriode:
        price("ActualPriceInclPackage");
        rooms();
        break;
    case tttAvgPcsWithoutPackage:
        price("ActualPriceExPackage");
        rooms();
        break;
    case tttAvgPcsPackage:
        package();
        rooms();
        break;
    case tttAvgPcsManagementBudget:
        price("ActualPriceExPackage");
        package();
        rooms();
        break;
    case tttAvgPersMisPeriode:
        price("ActualPriceInclPackage");
        people();
        break;
    case tttAvgPersWithoutPackage:
        price("ActualPriceExPackage");
        people();
        break;
    case tttAvgPersPackage:
        package();
        people();
        break;
    case tttAvgPersManagementBudget:
        price("ActualPriceExPackage");
        package();
        people();
        break;
    default:
        people();
        break;
    }
    // Keeps rows in which at least one requested figure is not zero. From "ActualPriceInclPackage
    // AS ActualPrice" the part before the first space is taken, giving
    // COALESCE(MISTableView.ActualPriceInclPackage, 0) <> 0; the alias cannot be used, as WHERE
    // does not know it.
    QStringList nonZero;
    for (const QString& figure : figures)
        nonZero << QStringLiteral("COALESCE(MISTableView.%1, 0) <> 0").arg(figure.section(QLatin1Char(' '), 0, 0));
    sql += figures.join(QStringLiteral(", ")) + QStringLiteral(" FROM MISTableView%1").arg(hint);
    // These are hotel numbers, while the view holds the hotel's customer number, so the filter has
    // to go through Customer. Without a list the join is left out, and rows without a matching
    // customer stay in.
    const QString hotels = Checked(AHotelNumbers, method);
    if (!hotels.isEmpty())
        sql += QStringLiteral(" INNER JOIN Customer%1 ON MISTableView.HotelCustomerNumber = Customer.CustomerNumber"
                              " AND Customer.HotelNumber IN (%2)")
                   .arg(hint, hotels);
    sql += QStringLiteral(" WHERE (%1)").arg(nonZero.join(QStringLiteral(" OR ")));
    // Room and hall conditions are collected instead of being appended directly, because they must
    // be linked with each other by OR, unlike the conditions of the other axes.
    QStringList roomTerms;
    for (int i = 0; i < 3; ++i) {
        const QString& selection = selections[i];
        switch (axes[i]) {
        case svtSegments:
            sql += OptionalInSQL(QStringLiteral("MISTableView.SegmentNumber"), selection);
            break;
        case svtPointOfSales:
            sql += OptionalInSQL(QStringLiteral("MISTableView.PointOfSaleNumber"), selection);
            break;
        case svtStatus:
            sql += OptionalInSQL(QStringLiteral("MISTableView.ReservationStatus"), selection);
            break;
        case svtRooms:
        case svtHalls: {
            const int kind = axes[i] == svtRooms ? mvtRooms : mvtHalls;
            // Without a selection the whole kind is taken. With one, the kind is still checked, so
            // types 3 and 4 on the rooms axis give ValueType = 1 and do not bring in rows of
            // another kind.
            roomTerms << (selection.isEmpty()
                              ? QStringLiteral("MISTableView.ValueType = %1").arg(kind)
                              : QStringLiteral("MISTableView.RoomTypeNumber IN (%1) AND MISTableView.ValueType = %2")
                                    .arg(selection)
                                    .arg(kind));
            break;
        }
        case svtNone:
            break;
        }
    }
    // With rooms and halls both on axes, linking by AND would ask for ValueType = 1 and ValueType
    // = 2 in the same row and find nothing. More than two terms cannot occur, as the axes are
    // known to differ here.
    if (roomTerms.size() == 1)
        sql += QStringLiteral(" AND ") + roomTerms.first();
    else if (roomTerms.size() == 2)
        sql += QStringLiteral(" AND ((%1) OR (%2))").arg(roomTerms.at(0), roomTerms.at(1));
    // The parentheses are needed because AND binds tighter than OR: without them the conditions
    // before would hold for the current period alone and those after for the previous one alone. A
    // row that lies in both periods is returned once.
    sql += QStringLiteral(" AND (DateStamp BETWEEN :AFromDay AND :AToDay OR DateStamp BETWEEN :APrevFromDay AND"
                          " :APrevToDay)")
           + OwnerSQL(QStringLiteral("MISTableView.OwnerReservation"), AOwnerReservationState)
           + ProvisionSQL(QStringLiteral("MISTableView.WareType"), AIncludeProvision);
    Custom(sql);
    SetOrderBySQL(QStringLiteral("ORDER BY DateStamp"));
    SetPeriod(AStartDate, AEndDate);
    // Twelve months back, a day past the shorter month's end clamped to it.
    Params().Set(QStringLiteral("APrevFromDay"), Day(AStartDate.addMonths(-12)));
    // Each end is moved on its own: a period ending on 29 February 2024 is compared with one
    // ending on 28 February 2023.
    Params().Set(QStringLiteral("APrevToDay"), Day(AEndDate.addMonths(-12)));
}

// The statement is put together piece by piece, and the pieces must agree: a selected column needs
// its join and its place in GROUP BY, and a placeholder needs its value at the end.
// IncludeAllFolios alone changes the columns, joins, conditions, grouping and order, so a change
// under one of its tests usually calls for a look at the others.
void TMISTableFX::SelectForProductTurnoverReport(const TProductTurnoverArgs& AArgs)
{
    const QString method = QStringLiteral("SelectForProductTurnoverReport");
    const TSqlDialect& dialect = DialectOf(State());
    // When set, the Reservations table is not joined. The request must then use PerArrivalDate, as
    // the creation and cancellation dates come from Reservations, and a grouping that does without
    // that table: pension type, product type, subtype or room type.
    const bool all = AArgs.IncludeAllFolios;
    const QString hint = GetTableHintSQL();
    // Per grouping: its number and name columns and the join that brings them.
    struct TGrouping {
        const char* Number;
        const char* Name;
        const char* Join;
    };
    // Indexed by TMISProdTurnoverSort, so the entries must keep the order of that enum: mptsPOS is
    // 3 and picks the PointOfSales entry. The joins refer to Products, Reservations or MISTable
    // and therefore have to follow those tables in the FROM clause.
    static const TGrouping groupings[] = {
        {"PensionTypes.PensionTypeNumber", "PensionTypes.Text",
         " LEFT OUTER JOIN PensionTypes%1 ON PensionTypes.PensionTypeNumber = Products.PensionTypeNumber"},
        {"ProductTypes.ProductTypeNumber", "ProductTypes.Text",
         " LEFT OUTER JOIN ProductTypes%1 ON ProductTypes.ProductTypeNumber = Products.ProductTypeNumber"},
        {"ProductSubTypes.ProductSubTypeNumber", "ProductSubTypes.Text",
         " LEFT OUTER JOIN ProductSubTypes%1 ON ProductSubTypes.ProductSubTypeNumber = Products.ProductSubTypeNumber"},
        {"PointOfSales.Number", "PointOfSales.Text",
         " LEFT OUTER JOIN PointOfSales%1 ON PointOfSales.Number = Reservations.PointOfSale"},
        {"Segments.Number", "Segments.Text",
         " LEFT OUTER JOIN Segments%1 ON Segments.Number = Reservations.MarketSegment"},
        {"GuestTypes.TypeNumber", "GuestTypes.Text",
         " LEFT OUTER JOIN GuestTypes%1 ON GuestTypes.TypeNumber = Reservations.GuestType"},
        {"PurposeCodes.PurposeCodeNumber", "PurposeCodes.Text",
         " LEFT OUTER JOIN PurposeCodes%1 ON PurposeCodes.PurposeCodeNumber = Reservations.PurposeCode"},
        {"ReservationMain.ReservationType", "",
         " LEFT OUTER JOIN ReservationMain%1 ON ReservationMain.ReferenceNumber = Reservations.ReferenceNumber"},
        {"RoomTypes.RoomTypeNumber", "RoomTypes.Type",
         " LEFT OUTER JOIN RoomTypes%1 ON RoomTypes.RoomTypeNumber = MISTable.RoomTypeNumber"},
    };
    const TGrouping& grouping = groupings[AArgs.Sort];
    const QString groupNumber = QLatin1String(grouping.Number);
    const QString groupName = QLatin1String(grouping.Name);
    const QString groupJoin = QLatin1String(grouping.Join).arg(hint);
    const QString createDay = dialect.DayTextSQL(QStringLiteral("Reservations.ReservationCreateDate"));
    // NULL is replaced per column before adding. Otherwise a row with 2 posted and a NULL booked
    // value would add up to NULL, and SUM would skip it along with the 2.
    const auto sum = [](const char* AActual, const char* ABooked) {
        return QStringLiteral("SUM(COALESCE(MISTable.%1, 0) + COALESCE(MISTable.%2, 0))")
            .arg(QLatin1String(AActual), QLatin1String(ABooked));
    };
    QString sql = QStringLiteral(
        "/*TMISTableFX.SelectForProductTurnoverReport*/SELECT Products.ProductName, Products.Description,");
    if (!all)
        sql += QStringLiteral(" Reservations.ReferenceNumber, Reservations.GuestNumber,");
    // The reservation type has no name column, so the name comes out as NULL and the reader has to
    // supply the text from the number. The field exists for all groupings.
    sql += QStringLiteral(" %1 AS GroupProductNumber, %2 AS GroupProductName,")
               .arg(groupNumber, groupName.isEmpty() ? QStringLiteral("NULL") : groupName);
    sql += QStringLiteral(" SUM(COALESCE(MISTable.ActualAdult, 0) + COALESCE(MISTable.ActualChildren1, 0) +"
                          " COALESCE(MISTable.ActualChildren2, 0) + COALESCE(MISTable.BookedAdult, 0) +"
                          " COALESCE(MISTable.BookedChildren1, 0) + COALESCE(MISTable.BookedChildren2, 0)) AS Pax, ")
           + sum("ActualAdult", "BookedAdult") + QStringLiteral(" AS Adult, ")
           + sum("ActualChildren1", "BookedChildren1") + QStringLiteral(" AS Children1, ")
           + sum("ActualChildren2", "BookedChildren2") + QStringLiteral(" AS Children2, ")
           + sum("ActualNumberOfRooms", "BookedNumberOfRooms") + QStringLiteral(" AS Rooms,");
    // From the hotel's system date on a day is booked; before it, posted. A booked
    // night's package share stands on package rows of the product, so the booked
    // price takes it back as the posted one takes the package sum.
    const QString booked = AArgs.InclVat ? QStringLiteral("MISTable.BookedPrice + COALESCE(MISTable.BookedPackage, 0)")
                                         : QStringLiteral("MISTable.BookedPrice - MISTable.BookedVatOfPrice +"
                                                          " COALESCE(MISTable.BookedPackage, 0) -"
                                                          " COALESCE(MISTable.BookedVatOfPackage, 0)");
    // Posted amounts get their package share from MISTablePackSum, which finds no match for
    // package rows and then counts as 0. The VAT variant takes the tax off the price and off the
    // package separately.
    const QString actual = AArgs.InclVat
                               ? QStringLiteral("MISTable.ActualPrice + COALESCE(MISTablePackSum.PackageSum, 0)")
                               : QStringLiteral("MISTable.ActualPrice + COALESCE(MISTablePackSum.PackageSum, 0) -"
                                                " MISTable.ActualVatOfPrice -"
                                                " COALESCE(MISTablePackSum.PackageVatOfSum, 0)");
    // With the system date at 10 June, a row of 9 June shows the posted price and one of 10 June
    // the booked price. Example for a booked night: price 1000 with 200 VAT and package 150 with
    // 30 VAT give 1150 including VAT, or 1000 - 200 + 150 - 30 = 920 without.
    sql += QStringLiteral(" CASE WHEN MISTable.DateStamp >= System.SystemDate THEN %1 ELSE %2 END AS Price,")
               .arg(dialect.MoneySumSQL(QStringLiteral("COALESCE(%1, 0)").arg(booked)),
                    dialect.MoneySumSQL(QStringLiteral("COALESCE(%1, 0)").arg(actual)));
    // Picks the guest's lowest room line. It serves as a column and as the condition of the FRL
    // join, where it holds the join to one line: joining all lines of a guest with two would
    // double the amounts.
    const QString firstLine = QStringLiteral("(SELECT MIN(X.LineNumber) FROM ReservationRoomLineXTab X WHERE"
                                             " X.ReferenceNumber = Reservations.ReferenceNumber AND X.GuestNumber ="
                                             " Reservations.GuestNumber)");
    // Whether a row is a day room depends on arrival and departure. Guest 0, the reservation head,
    // takes them from its first room line, the other guests from their own reservation row.
    if (!all)
        sql += QStringLiteral(" %1 AS LineNumber, CASE WHEN Reservations.GuestNumber = 0 THEN"
                              " IsDayRoom(FRL.ArrivalDate, FRL.ArrivalTime, FRL.DepartureDate, FRL.DepartureTime,"
                              " MISTable.DateStamp) ELSE IsDayRoom(Reservations.ArrivalDate, Reservations.ArrivalTime,"
                              " Reservations.DepartureDate, Reservations.DepartureTime, MISTable.DateStamp) END AS"
                              " IsDayRoom,")
                   .arg(firstLine);
    // The field is called DateStamp either way, but holds the statistics day or the day the
    // reservation was created. The grouping keeps the statistics day in both cases, so three
    // nights of one product still give three rows, then with the same creation day.
    sql += AArgs.PerArrivalDate ? QStringLiteral(" MISTable.DateStamp,")
                                : QStringLiteral(" %1 AS DateStamp,").arg(createDay);
    sql += QStringLiteral(" MISTable.ProductNumber");
    if (AArgs.IncludeHotelName)
        sql += QStringLiteral(", Customer.LastName");
    sql += QStringLiteral(
               " FROM MISTable%1 LEFT OUTER JOIN Products%1 ON MISTable.ProductNumber = Products.ProductNumber")
               .arg(hint);
    // The inner join to Reservations drops statistics rows that belong to no reservation. The
    // addresses are joined loosely here and narrowed by the conditions on ReservationAddress
    // below.
    if (!all)
        sql += QStringLiteral(
                   " INNER JOIN Reservations%1 ON Reservations.ReferenceNumber = MISTable.ReferenceNumber AND"
                   " Reservations.GuestNumber = MISTable.GuestNumber"
                   " LEFT OUTER JOIN ReservationAddressXTab%1 ON ReservationAddressXTab.ReferenceNumber ="
                   " Reservations.ReferenceNumber AND ReservationAddressXTab.GuestNumber ="
                   " Reservations.GuestNumber LEFT OUTER JOIN ReservationAddress%1 ON"
                   " ReservationAddress.AddressNumber = ReservationAddressXTab.AddressNumber"
                   " LEFT OUTER JOIN ReservationRoomline FRL ON FRL.LineNumber = %2")
                   .arg(hint, firstLine);
    // IsPackage = 0 stands in the ON clause on purpose: package rows stay in the result but get no
    // package sum added. In the WHERE clause it would remove them. System is joined without a key
    // to put the system date beside each row, which presumes a single row in that table.
    sql += groupJoin
           + QStringLiteral(" LEFT OUTER JOIN MISTablePackSum%1 ON MISTablePackSum.ProductWareLinkNumber ="
                            " MISTable.ProductWareLinkNumber AND MISTable.IsPackage = 0"
                            " LEFT OUTER JOIN System%1 ON 1=1")
                 .arg(hint);
    if (AArgs.IncludeHotelName)
        sql += QStringLiteral(" LEFT OUTER JOIN Customer%1 ON Customer.CustomerNumber = MISTable.HotelCustomerNumber")
                   .arg(hint);
    sql += QStringLiteral(" WHERE 1=1");
    // Exactly one date filter applies. PerArrivalDate wins if both flags are set; without either,
    // the creation day decides. Despite the flag's name, the first case compares the statistics
    // day of the row. The binding at the end of the method has to make the same choice.
    if (AArgs.PerArrivalDate) {
        sql += QStringLiteral(" AND MISTable.DateStamp >= :AFromDay AND MISTable.DateStamp <= :AToDay");
    } else if (AArgs.PerCancelDate) {
        // A cancelled reservation's cancellation follow-up: the guest's first,
        // else the reservation head's.
        const auto cancel = [&](const QString& AGuest) {
            return QStringLiteral("(SELECT F.Date FROM FollowUp F INNER JOIN ReservationFollowUpXTab FX ON"
                                  " FX.FollowUpNumber = F.FollowUpNumber WHERE FX.ReferenceNumber ="
                                  " Reservations.ReferenceNumber AND FX.GuestNumber = %1 AND F.Type = 5 AND"
                                  " F.SubType = 3 ORDER BY F.FollowUpNumber%2)")
                .arg(AGuest, dialect.RowLimitSQL(QStringLiteral("1")));
        };
        // The CASE has no ELSE, so a reservation whose status is not 7 yields NULL, and so does
        // one with neither follow-up. NULL BETWEEN is not true, which removes both from the
        // result.
        sql += QStringLiteral(" AND CASE WHEN Reservations.Status = 7 THEN COALESCE(%1, %2) END BETWEEN :AFromMoment"
                              " AND :AToMoment")
                   .arg(cancel(QStringLiteral("Reservations.GuestNumber")), cancel(QStringLiteral("0")));
    } else {
        sql += QStringLiteral(" AND %1 >= :AFromDay AND %1 <= :AToDay").arg(createDay);
    }
    const QString customers = Checked(AArgs.CustomerNumberCSV, method);
    // A guest can have several addresses, and each would repeat the amounts. Without a customer
    // filter the address of type 1 is used, and a guest without one drops out. With a filter, the
    // link to one of the given customers decides further down, whatever the address type.
    if (!all && customers.isEmpty())
        sql += QStringLiteral(" AND ReservationAddress.AddressType = 1");
    // The value types are required: an empty set gives no rows. Hotels and products are optional,
    // and an empty list covers them all.
    sql += InSQL(QStringLiteral("MISTable.ValueType"), ValueTypeList(AArgs.ValueTypeSet));
    sql += OptionalInSQL(QStringLiteral("MISTable.HotelCustomerNumber"), Checked(AArgs.HotelCustomerNumberCSV, method));
    sql += OwnerSQL(QStringLiteral("MISTable.OwnerReservation"), AArgs.OwnerReservationState);
    // These conditions name Reservations and ReservationAddress, which are joined under the same
    // test. Outside it they would refer to tables that the statement lacks.
    if (!all) {
        sql += OptionalInSQL(QStringLiteral("Reservations.Status"),
                             TStringRes::ReservationStatusToCSV(AArgs.StatusSet));
        sql += QStringLiteral(" AND Reservations.ReferenceNumber > 0");
        sql += OptionalInSQL(QStringLiteral("ReservationAddress.Link"), customers);
    }
    sql += OptionalInSQL(QStringLiteral("MISTable.ProductNumber"), Checked(AArgs.ProductNumberCSV, method));
    sql += QStringLiteral(" AND MISTable.ProductNumber IS NOT NULL");
    sql += ProvisionSQL(QStringLiteral("MISTable.WareType"), AArgs.IncludeProvision);
    // All plain columns used in the select list must appear here. Arrival, departure and FRL
    // columns are listed for the sake of IsDayRoom, and System.SystemDate and MISTable.DateStamp
    // for the CASE that chooses between booked and posted price.
    QStringList groupBy;
    if (all)
        groupBy << QStringLiteral("MISTable.ProductNumber, Products.ProductName, Products.Description,"
                                  " MISTable.DateStamp, System.SystemDate");
    else
        groupBy << QStringLiteral("MISTable.ProductNumber, Products.ProductName, Products.Description,"
                                  " Reservations.ReferenceNumber, Reservations.GuestNumber, Reservations.ArrivalDate,"
                                  " Reservations.ArrivalTime, Reservations.DepartureDate, Reservations.DepartureTime,"
                                  " FRL.ArrivalDate, FRL.ArrivalTime, FRL.DepartureDate, FRL.DepartureTime,"
                                  " MISTable.DateStamp, Reservations.Status, System.SystemDate");
    if (AArgs.IncludeHotelName)
        groupBy << QStringLiteral("Customer.LastName");
    if (!AArgs.PerArrivalDate)
        groupBy << createDay;
    groupBy << groupNumber;
    // The reservation type has no name column; an empty entry would leave a stray comma and break
    // the statement.
    if (!groupName.isEmpty())
        groupBy << groupName;
    sql += QStringLiteral(" GROUP BY ") + groupBy.join(QStringLiteral(", "));
    if (!all)
        sql += QStringLiteral(" ORDER BY Reservations.ReferenceNumber, Reservations.GuestNumber, MISTable.DateStamp,"
                              " MISTable.ProductNumber");
    Custom(sql);
    // Mirrors the choice of the date filter: the first branch covers the two filters with day
    // placeholders, the second the cancellation filter with its own pair of names. If one place
    // changes, the other must follow.
    if (AArgs.PerArrivalDate || !AArgs.PerCancelDate) {
        SetPeriod(AArgs.FromDate, AArgs.ToDate);
    } else {
        // Cancellations carry a time of day, so the range runs from midnight of the first day to
        // the last moment of the last day. A cancellation at 18:30 on ToDate is included;
        // comparing with midnight of ToDate would lose it.
        Params().Set(QStringLiteral("AFromMoment"), dialect.DateTimeParam(AArgs.FromDate.startOfDay()));
        Params().Set(QStringLiteral("AToMoment"),
                     dialect.DateTimeParam(QDateTime(AArgs.ToDate, QTime(23, 59, 59, 997))));
    }
}

// ------------------------------------------------------------ report procedures

namespace {

// Midnight at the start of the day, for the procedures that take a date and time. Others take the
// text from Day; which form is used depends on the procedure, so check it before copying a call.
QDateTime Moment(const QDate& ADate)
{
    return ADate.startOfDay();
}

} // namespace

void TMISTableFX::SelectForMISDeletedReport(const QString& AHotelCustomerNumberCSV, const QString& ASegmentNumberCSV,
                                            const QString& ACountryNumberCSV, const QString& ARefNumberCSV,
                                            TReservationStatusSet AResStatusSet, const QDate& AFromDate,
                                            const QDate& AToDate, bool AInclVAT, bool AInclPackage,
                                            bool AInclFolioAmount, bool ABasedOnArrival, bool AIncludeProvision,
                                            bool AExcludeRefNumbers)
{
    // EXEC passes the values by position, so their order in this text is what the procedure sees,
    // while the Set calls below go by name and may stand in any order. The lists travel as whole
    // texts in parameters and do not pass through Checked, as they do not become part of the
    // statement.
    Custom(QStringLiteral("/*TMISTableFX.MISDeletedReport*/EXEC MISDeletedReport :AHotelCustomerNumberCSV, "
                          ":ASegmentNumberCSV, :ACountryNumberCSV,"
                          " :ARefNumberCSV, :AResStatusCSV, :AFromDate, :AToDate, :AInclVAT, :AInclPackage,"
                          " :AInclFolioAmount, :ABasedOnArrival, :AIncludeProvision, :AExcludeRefNumbers"));
    Params().Set(QStringLiteral("AHotelCustomerNumberCSV"), AHotelCustomerNumberCSV);
    Params().Set(QStringLiteral("ASegmentNumberCSV"), ASegmentNumberCSV);
    Params().Set(QStringLiteral("ACountryNumberCSV"), ACountryNumberCSV);
    Params().Set(QStringLiteral("ARefNumberCSV"), ARefNumberCSV);
    Params().Set(QStringLiteral("AResStatusCSV"), TStringRes::ReservationStatusToCSV(AResStatusSet));
    Params().Set(QStringLiteral("AFromDate"), Moment(AFromDate));
    Params().Set(QStringLiteral("AToDate"), Moment(AToDate));
    Params().Set(QStringLiteral("AInclVAT"), AInclVAT);
    Params().Set(QStringLiteral("AInclPackage"), AInclPackage);
    Params().Set(QStringLiteral("AInclFolioAmount"), AInclFolioAmount);
    Params().Set(QStringLiteral("ABasedOnArrival"), ABasedOnArrival);
    Params().Set(QStringLiteral("AIncludeProvision"), AIncludeProvision);
    Params().Set(QStringLiteral("AExcludeRefNumbers"), AExcludeRefNumbers);
}

// Hands over both numberings of the hotels, customer numbers and hotel numbers, so the caller must
// fill the two lists to match. AToDate is sent as midnight of the last day, without a day added.
void TMISTableFX::SelectForMISMonthReport(const QString& AHotelCustomerNumberCSV, const QString& AHotelNumberCSV,
                                          const QString& ASegmentNumberCSV, const QDate& AFromDate,
                                          const QDate& AToDate, bool AInclVAT, bool AInclPackage,
                                          const QString& AMISValueType, bool AInclCorrection)
{
    Custom(QStringLiteral("/*TMISTableFX.SelectForMISMonthReport*/EXEC MISMonthReport :AHotelCustomerNumberCSV, "
                          ":AHotelNumberCSV, :ASegmentNumberCSV,"
                          " :AFromDate, :AToDate, :AInclVAT, :AInclPackage, :AMISValueType, :AInclCorrection"));
    Params().Set(QStringLiteral("AHotelCustomerNumberCSV"), AHotelCustomerNumberCSV);
    Params().Set(QStringLiteral("AHotelNumberCSV"), AHotelNumberCSV);
    Params().Set(QStringLiteral("ASegmentNumberCSV"), ASegmentNumberCSV);
    Params().Set(QStringLiteral("AFromDate"), Moment(AFromDate));
    Params().Set(QStringLiteral("AToDate"), Moment(AToDate));
    Params().Set(QStringLiteral("AInclVAT"), AInclVAT);
    Params().Set(QStringLiteral("AInclPackage"), AInclPackage);
    Params().Set(QStringLiteral("AMISValueType"), AMISValueType);
    Params().Set(QStringLiteral("AInclCorrection"), AInclCorrection);
}

// Takes the arguments of the month report plus ARunDate, which stands fourth in the call, before
// the period. A change to the argument list of one of the two calls usually has to be made in the
// other.
void TMISTableFX::SelectForMISMonthReportHistory(const QString& AHotelCustomerNumberCSV, const QString& AHotelNumberCSV,
                                                 const QString& ASegmentNumberCSV, const QDate& ARunDate,
                                                 const QDate& AFromDate, const QDate& AToDate, bool AInclVAT,
                                                 bool AInclPackage, const QString& AMISValueType, bool AInclCorrection)
{
    Custom(QStringLiteral("/*TMISTableFX.SelectForMISMonthReportHistory*/EXEC MISMonthReportHistory "
                          ":AHotelCustomerNumberCSV, :AHotelNumberCSV, :ASegmentNumberCSV,"
                          " :ARunDate, :AFromDate, :AToDate, :AInclVAT, :AInclPackage, :AMISValueType,"
                          " :AInclCorrection"));
    Params().Set(QStringLiteral("AHotelCustomerNumberCSV"), AHotelCustomerNumberCSV);
    Params().Set(QStringLiteral("AHotelNumberCSV"), AHotelNumberCSV);
    Params().Set(QStringLiteral("ASegmentNumberCSV"), ASegmentNumberCSV);
    Params().Set(QStringLiteral("ARunDate"), Moment(ARunDate));
    Params().Set(QStringLiteral("AFromDate"), Moment(AFromDate));
    Params().Set(QStringLiteral("AToDate"), Moment(AToDate));
    Params().Set(QStringLiteral("AInclVAT"), AInclVAT);
    Params().Set(QStringLiteral("AInclPackage"), AInclPackage);
    Params().Set(QStringLiteral("AMISValueType"), AMISValueType);
    Params().Set(QStringLiteral("AInclCorrection"), AInclCorrection);
}

void TMISTableFX::SelectForWeeklyReport(const QDate& AFromDate, const QDate& AToDate,
                                        const QString& AHotelCustomerNumberCSV, bool AInclVAT, bool AInclPackage,
                                        bool AIncludeProvision, bool AIncludeCorrections, bool ABudget)
{
    // The procedure is called KeyFigureReport, not after this method. It gets day texts such as
    // 20240503, unlike the month reports with their date and time values, and AIncludeCorrections
    // is bound under the shorter name AInclCorrection.
    Custom(QStringLiteral("/*TMISTableFX.SelectForWeeklyReport*/EXEC KeyFigureReport :AHotelCustomerNumberCSV, "
                          ":AFromDate, :AToDate, :AInclVAT,"
                          " :AInclPackage, :AIncludeProvision, :AInclCorrection, :ABudget"));
    Params().Set(QStringLiteral("AHotelCustomerNumberCSV"), AHotelCustomerNumberCSV);
    Params().Set(QStringLiteral("AFromDate"), Day(AFromDate));
    Params().Set(QStringLiteral("AToDate"), Day(AToDate));
    Params().Set(QStringLiteral("AInclVAT"), AInclVAT);
    Params().Set(QStringLiteral("AInclPackage"), AInclPackage);
    Params().Set(QStringLiteral("AIncludeProvision"), AIncludeProvision);
    Params().Set(QStringLiteral("AInclCorrection"), AIncludeCorrections);
    Params().Set(QStringLiteral("ABudget"), ABudget);
}

void TMISTableFX::SelectHotelManagerSegments(const QString& ARunDate, const QString& AHotelNumberStr, bool AOoo,
                                             bool AIncludeDaymeeting, bool AInclVat, bool AInclPackage, bool AInclKorr,
                                             TReportOwnerReservation AReportOwnerReservation, bool AInclNUL,
                                             bool AInclEmpty, bool AIncludeProvision)
{
    // ClassName() goes into the leading comment, so a derived class shows under its own name in a
    // trace of statements. The placeholders are spelled unevenly, such as rundate, ooo and
    // inclKorr; the names in the Set calls must follow the text.
    Custom(QStringLiteral("/*%1.SelectHotelManagerSegments*/EXEC HotelmanagerSegments2 :rundate, :HotelNumberStr, "
                          ":InclVat, :InclPackage, :inclKorr,"
                          " :ooo, :incldaymeeting, :AReportOwnerReservation, :AInclNUL, :AInclEmpty,"
                          " :AIncludeProvision")
               .arg(ClassName()));
    // The run date arrives as text and is passed on unchanged, so its format is up to the caller.
    Params().Set(QStringLiteral("rundate"), ARunDate);
    Params().Set(QStringLiteral("HotelNumberStr"), AHotelNumberStr);
    Params().Set(QStringLiteral("InclVat"), AInclVat);
    Params().Set(QStringLiteral("InclPackage"), AInclPackage);
    Params().Set(QStringLiteral("inclKorr"), AInclKorr);
    Params().Set(QStringLiteral("ooo"), AOoo);
    Params().Set(QStringLiteral("incldaymeeting"), AIncludeDaymeeting);
    // Sent as the enum's number for all states, rorIncluded too; there is no condition to leave
    // out here as in OwnerSQL.
    Params().Set(QStringLiteral("AReportOwnerReservation"), int(AReportOwnerReservation));
    Params().Set(QStringLiteral("AInclNUL"), AInclNUL);
    Params().Set(QStringLiteral("AInclEmpty"), AInclEmpty);
    Params().Set(QStringLiteral("AIncludeProvision"), AIncludeProvision);
}

// Asks for a whole year by its number, so there is no period to bind. The segment list is passed
// whether or not AGroupBySegment is set.
void TMISTableFX::SelectOfficeHotelManager(int AYear, const QString& AHotelNumberStr, bool AInclVat, bool AInclPackage,
                                           bool AGroupBySegment, const QString& ASegmentCSV, bool AIncludeProvision)
{
    Custom(QStringLiteral(
        "/*TMISTableFX.OfficeHotelManager*/EXEC OfficeHotelManager :AYear, :AHotelNumberStr, :AInclVat, :AInclPackage,"
        " :AGroupBySegment, :ASegmentCSV, :AIncludeProvision"));
    Params().Set(QStringLiteral("AYear"), AYear);
    Params().Set(QStringLiteral("AHotelNumberStr"), AHotelNumberStr);
    Params().Set(QStringLiteral("AInclVat"), AInclVat);
    Params().Set(QStringLiteral("AInclPackage"), AInclPackage);
    Params().Set(QStringLiteral("AGroupBySegment"), AGroupBySegment);
    Params().Set(QStringLiteral("ASegmentCSV"), ASegmentCSV);
    Params().Set(QStringLiteral("AIncludeProvision"), AIncludeProvision);
}

// Expects hotel numbers, not customer numbers, and sends the period as day texts under the names
// AStartDate and AEndDate.
void TMISTableFX::SelectRevenue(const QString& AHotelNumberCSV, const QDate& AFromDate, const QDate& AToDate)
{
    Custom(QStringLiteral("/*TMISTableFX.SelectRevenue*/EXEC Revenue :AHotelNumberStr, :AStartDate, :AEndDate"));
    Params().Set(QStringLiteral("AHotelNumberStr"), AHotelNumberCSV);
    Params().Set(QStringLiteral("AStartDate"), Day(AFromDate));
    Params().Set(QStringLiteral("AEndDate"), Day(AToDate));
}

void TMISTableFX::SelectMISPerDay(const QString& AHotelCustomerNumberCSV, const QDate& AFromDate, const QDate& AToDate)
{
    Custom(QStringLiteral(
        "/*TMISTableFX.SelectMISPerDay*/EXEC MISBookedPerDay :AFromDate, :AToDate, :AHotelCustomerNumberCSV"));
    Params().Set(QStringLiteral("AFromDate"), Moment(AFromDate));
    // The end is moved to midnight of the following day: for 1 to 3 May the procedure receives 4
    // May 00:00. Callers pass the last day itself and must not add a day of their own.
    Params().Set(QStringLiteral("AToDate"), Moment(AToDate.addDays(1)));
    Params().Set(QStringLiteral("AHotelCustomerNumberCSV"), AHotelCustomerNumberCSV);
}

// Sends the period as day texts, as SelectRevenue does, with one more flag as the fourth value.
void TMISTableFX::SelectSoldRoom(const QString& AHotelNumberCSV, const QDate& AFromDate, const QDate& AToDate,
                                 bool AAsHQPlus)
{
    Custom(QStringLiteral(
        "/*TMISTableFX.SelectSoldRoom*/EXEC SoldRoom :AHotelNumberStr, :AStartDate, :AEndDate, :AAsHQPlus"));
    Params().Set(QStringLiteral("AHotelNumberStr"), AHotelNumberCSV);
    Params().Set(QStringLiteral("AStartDate"), Day(AFromDate));
    Params().Set(QStringLiteral("AEndDate"), Day(AToDate));
    Params().Set(QStringLiteral("AAsHQPlus"), AAsHQPlus);
}

// The period goes as two midnights, and no day is added to the end, unlike in SelectMISPerDay.
// Both hotel lists are sent, so they have to name the same hotels.
void TMISTableFX::SelectForOTAInsight(const QString& AHotelNumberCSV, const QString& AHotelCustomerNumberCSV,
                                      const QDate& AFromDate, const QDate& AToDate)
{
    Custom(QStringLiteral("/*TMISTableFX.SelectForOTAInsight*/EXEC OTAInsight :AHotelNumberCSV, "
                          ":AHotelCustomerNumberCSV, :AFromDate, :AToDate"));
    Params().Set(QStringLiteral("AHotelNumberCSV"), AHotelNumberCSV);
    Params().Set(QStringLiteral("AHotelCustomerNumberCSV"), AHotelCustomerNumberCSV);
    Params().Set(QStringLiteral("AFromDate"), Moment(AFromDate));
    Params().Set(QStringLiteral("AToDate"), Moment(AToDate));
}

// This call and the two below take no arguments: neither a period nor hotels can be chosen, and
// the rows depend on the procedure alone. Custom has cleared the parameters, so values of an
// earlier select do not linger.
void TMISTableFX::SelectOrderBookSale()
{
    Custom(QStringLiteral("/*TMISTableFX.SelectOrderBookSale*/EXEC OrderBookSaleReport"));
}

void TMISTableFX::SelectOrderBookCompany()
{
    Custom(QStringLiteral("/*TMISTableFX.SelectOrderBookCompany*/EXEC OrderBookCompanyReport"));
}

void TMISTableFX::SelectOrderBookContact()
{
    Custom(QStringLiteral("/*TMISTableFX.SelectOrderBookContact*/EXEC OrderBookContactReport"));
}

} // namespace vendrix
