/*
 * Writes leads to StatisticLeads and sets up two queries that read them back. WriteToDB is static
 * and works on the state it is given, while the queries replace the statement and parameters of
 * the object they are called on. Both queries first build the whole SQL text, then call Close and
 * Reset, and last set the parameters that the text names; neither opens the set itself. Days are
 * compared as text, with Day on the parameter side and the dialect's DayTextSQL on the column
 * side, so the two forms must stay the same.
 */
#include "reports/StatisticLeadsFX.h"

#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

#include <QDateTime>
#include <QRegularExpression>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TStatisticLeadsFX");

// Year, month and day at fixed width make text order the same as calendar order: "20240131" sorts
// before "20240201". The >= and <= tests of the queries rely on this.
QString Day(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// An object made without a state takes the dialect of the default state. WriteToDB does not come
// here, as it insists on a state of its own.
const TSqlDialect& DialectOf(TDbState* AState)
{
    return (AState ? AState : TXState::GetDefaultState())->Dialect();
}

} // namespace

TStatisticLeadsFX::TStatisticLeadsFX(TDbState* AState, const QString& AClassName)
    : TBaseStatisticLeadsFX(AState, AClassName)
{
}

// Defined here because the header only declares TRowSet, and the unique_ptr needs the complete
// type to delete it.
TStatisticLeadsFX::~TStatisticLeadsFX() = default;

void TStatisticLeadsFX::WriteToDB(TDbState* AXState, TStatisticLeadsType AType, const QDate& ASystemDate,
                                  int AReferenceNumber, int AGuestNumber, int ANumberOfRooms, int APax)
{
    // Checked before anything else, because the next line already reads the dialect through the
    // pointer.
    if (!AXState)
        throw EOrvantaException(kClass, QStringLiteral("WriteToDB"),
                                QStringLiteral("A lead is written in a unit of work"));
    const TSqlDialect& dialect = AXState->Dialect();
    // The clock is read once, so both stamps of a lead carry the same time of day and can differ
    // only in the date.
    const QDateTime now = QDateTime::currentDateTime();
    TBaseQuery insert(AXState);
    insert.SetCommand(QStringLiteral(
        "/*TStatisticLeadsFX.WriteToDB*/INSERT INTO StatisticLeads (Type, ReferenceNumber, GuestNumber, Pax,"
        " NumberOfRooms, SystemDateTime, RealDateTime) VALUES (:AType, :AReferenceNumber, :AGuestNumber, :APax,"
        " :ANumberOfRooms, :ASystemDateTime, :ARealDateTime)"));
    TSqlParams& p = insert.CommandParams();
    p.Set(QStringLiteral("AType"), int(AType));
    p.Set(QStringLiteral("AReferenceNumber"), AReferenceNumber);
    p.Set(QStringLiteral("AGuestNumber"), AGuestNumber);
    p.Set(QStringLiteral("APax"), APax);
    p.Set(QStringLiteral("ANumberOfRooms"), ANumberOfRooms);
    // The hotel's day can lag behind the calendar. With system date 3 May, a lead written on 4 May
    // at 01:30 gets 3 May 01:30 here and 4 May 01:30 as its real moment.
    p.Set(QStringLiteral("ASystemDateTime"), dialect.DateTimeParam(QDateTime(ASystemDate, now.time())));
    p.Set(QStringLiteral("ARealDateTime"), dialect.DateTimeParam(now));
    insert.ExecSQL();
}

void TStatisticLeadsFX::OpenBetweenDates(const QDate& AStartDate, const QDate& AEndDate, TStatisticLeadsType AType,
                                         int AHotelNumber, const QString& ARoomTypeCSV)
{
    const QString method = QStringLiteral("OpenBetweenDates");
    // The room types end up in the statement as text, not as a parameter, so the list has to pass
    // CheckedNumberList before it is used.
    const QString types = CheckedNumberList(ARoomTypeCSV, kClass, method);
    const QString hint = GetTableHintSQL();
    QString sql = QStringLiteral("/*TStatisticLeadsFX.OpenBetweenDates*/SELECT StatisticLeads.* FROM StatisticLeads%1")
                      .arg(hint);
    // Only a negative number drops the hotel filter; 0 is compared like any other hotel number.
    // The inner join both finds the hotel and removes leads of other hotels.
    if (AHotelNumber >= 0)
        sql += QStringLiteral(" INNER JOIN ReservationMain%1 ON ReservationMain.ReferenceNumber ="
                              " StatisticLeads.ReferenceNumber AND ReservationMain.HotelNumber = :AHotelNumber")
                   .arg(hint);
    // An outer join, so that a prolonged lead stays in the result even without a matching
    // Reservations row. An early departure without one drops out, because a null Status fails the
    // test in the WHERE clause.
    sql += QStringLiteral(
               " LEFT OUTER JOIN Reservations%1 ON StatisticLeads.ReferenceNumber = Reservations.ReferenceNumber"
               " AND StatisticLeads.GuestNumber = Reservations.GuestNumber")
               .arg(hint);
    // These joins are needed only to reach the room's type. They are outer joins, but the IN test
    // added below on Rooms still removes leads that have no room of the wanted types.
    if (!types.isEmpty())
        sql += QStringLiteral(" LEFT OUTER JOIN ReservationRoomlineXtab%1 ON ReservationRoomlineXtab.ReferenceNumber ="
                              " StatisticLeads.ReferenceNumber AND ReservationRoomlineXtab.GuestNumber ="
                              " StatisticLeads.GuestNumber LEFT OUTER JOIN ReservationRoomline%1 ON"
                              " ReservationRoomline.LineNumber = ReservationRoomlineXtab.LineNumber AND"
                              " ReservationRoomline.NumberOfRooms > 0 LEFT OUTER JOIN Rooms%1 ON Rooms.RoomNumber ="
                              " ReservationRoomline.RoomNumber")
                   .arg(hint);
    const QString day = DialectOf(State()).DayTextSQL(QStringLiteral("StatisticLeads.SystemDateTime"));
    // The literals 1 and 2 are the values of slEarlyCheckout and slProlong, so the order of that
    // enum must not change. The type filter below only narrows this condition further.
    sql += QStringLiteral(" WHERE %1 >= :AFromDay AND %1 <= :AToDay AND ((Reservations.Status > 5 AND"
                          " StatisticLeads.Type = 1) OR (StatisticLeads.Type = 2))")
               .arg(day);
    if (AType != slUndefined)
        sql += QStringLiteral(" AND StatisticLeads.Type = :AType");
    if (!types.isEmpty())
        sql += QStringLiteral(" AND Rooms.RoomTypeNumber IN (%1)").arg(types);
    Close();
    Reset();
    SetSelectMode({smCustom});
    SelectSQL().Add(sql);
    SetOrderBySQL(QStringLiteral("ORDER BY StatisticLeads.StatisticLeadsId"));
    Params().Clear();
    Params().Set(QStringLiteral("AFromDay"), Day(AStartDate));
    Params().Set(QStringLiteral("AToDay"), Day(AEndDate));
    // A parameter is set under the same condition that put its name into the text above; change
    // the two together.
    if (AHotelNumber >= 0)
        Params().Set(QStringLiteral("AHotelNumber"), AHotelNumber);
    if (AType != slUndefined)
        Params().Set(QStringLiteral("AType"), int(AType));
}

void TStatisticLeadsFX::SetupForLeadsPlan(const QDate& ADate, TStatisticLeadsType AType, int AHotelNumber,
                                          const QDate& AToDate, const QString& AStatusCSV, const QString& ATypeCSV,
                                          const QString& AOrderBy)
{
    const QString method = QStringLiteral("SetupForLeadsPlan");
    const QString statuses = CheckedNumberList(AStatusCSV, kClass, method);
    const QString kinds = CheckedNumberList(ATypeCSV, kClass, method);
    // An order is one of the callers' fixed clauses: column names only.
    static const QRegularExpression order(
        QStringLiteral("^ORDER BY [A-Za-z_][A-Za-z0-9_.]*( (ASC|DESC))?(, [A-Za-z_][A-Za-z0-9_.]*( (ASC|DESC))?)*$"),
        QRegularExpression::CaseInsensitiveOption);
    // The order goes into the statement as text, so only plain column names with ASC or DESC pass,
    // in either case: "ORDER BY LastName, Room DESC" is accepted, "ORDER BY UPPER(LastName)" is
    // refused. An empty text means no order, but one of blanks only is refused. The exception
    // comes before Close and Reset, so the object keeps its former query.
    if (!AOrderBy.isEmpty() && !order.match(AOrderBy.trimmed()).hasMatch())
        throw EOrvantaException(kClass, method, QStringLiteral("Not an order of columns: %1").arg(AOrderBy));
    // An invalid AToDate selects the plan of the single day ADate. This flag steers the extra
    // columns, the RoomTypes join, the day condition and the AToDay parameter, which have to
    // agree.
    const bool range = AToDate.isValid();
    const QString hint = GetTableHintSQL();
    const QString day = DialectOf(State()).DayTextSQL(QStringLiteral("sl.SystemDateTime"));
    QString sql = QStringLiteral("/*TStatisticLeadsFX.SetupForLeadsPlan*/SELECT sl.*, Rooms.Number AS Room, "
                                 "ReservationAddress.LastName, GuestTypes.Text AS"
                                 " GuestType");
    // COALESCE treats a null first name like an empty one, so FullName is then the last name
    // alone, without a trailing blank. Otherwise "Smith" and "John" give "Smith John".
    if (range)
        sql += QStringLiteral(", RoomTypes.Type AS RoomType, Reservations.Status, %1 AS GroupDate, CASE WHEN"
                              " COALESCE(ReservationAddress.FirstName, '') = '' THEN ReservationAddress.LastName ELSE"
                              " ReservationAddress.LastName || ' ' || ReservationAddress.FirstName END AS FullName")
                   .arg(day);
    sql += QStringLiteral(" FROM StatisticLeads sl%1").arg(hint);
    if (AHotelNumber >= 0)
        sql += QStringLiteral(" INNER JOIN ReservationMain%1 ON ReservationMain.ReferenceNumber = sl.ReferenceNumber")
                   .arg(hint);
    // The address joins are inner: a lead whose guest has no address of type number 1 is not in
    // the plan. Reservation, room and guest type are outer joins, so their columns may be null in
    // a row.
    sql += QStringLiteral(
               " INNER JOIN ReservationAddressXTab%1 ON ReservationAddressXTab.ReferenceNumber ="
               " sl.ReferenceNumber AND ReservationAddressXTab.GuestNumber = sl.GuestNumber AND"
               " ReservationAddressXTab.AddressTypeNumber = 1 INNER JOIN ReservationAddress%1 ON"
               " ReservationAddress.AddressNumber = ReservationAddressXTab.AddressNumber"
               " LEFT OUTER JOIN Reservations%1 ON Reservations.ReferenceNumber = sl.ReferenceNumber AND"
               " Reservations.GuestNumber = sl.GuestNumber LEFT OUTER JOIN ReservationRoomLineXTab%1 ON"
               " ReservationRoomLineXTab.ReferenceNumber = sl.ReferenceNumber AND"
               " ReservationRoomLineXTab.GuestNumber = sl.GuestNumber LEFT OUTER JOIN"
               " ReservationRoomLine%1 ON ReservationRoomLine.LineNumber = ReservationRoomLineXTab.LineNumber"
               " LEFT OUTER JOIN Rooms%1 ON Rooms.RoomNumber = ReservationRoomLine.RoomNumber"
               " LEFT OUTER JOIN GuestTypes%1 ON GuestTypes.TypeNumber = Reservations.GuestType")
               .arg(hint);
    if (range)
        sql += QStringLiteral(" LEFT OUTER JOIN RoomTypes%1 ON RoomTypes.RoomTypeNumber = Rooms.RoomTypeNumber")
                   .arg(hint);
    // With a range both end days count; without one the day must match exactly, and AToDay is
    // neither named nor set.
    sql += range ? QStringLiteral(" WHERE %1 >= :AFromDay AND %1 <= :AToDay").arg(day)
                 : QStringLiteral(" WHERE %1 = :AFromDay").arg(day);
    if (AType != slUndefined)
        sql += QStringLiteral(" AND sl.Type = :AType");
    // Added only when early departures alone are asked for; with slUndefined the plan has no
    // status test of its own, unlike OpenBetweenDates. A lead without a Reservations row fails
    // this test, as its Status is null.
    if (AType == slEarlyCheckout)
        sql += QStringLiteral(" AND Reservations.Status > 5");
    if (AHotelNumber >= 0)
        sql += QStringLiteral(" AND ReservationMain.HotelNumber = :AHotelNumber");
    if (!statuses.isEmpty())
        sql += QStringLiteral(" AND Reservations.Status IN (%1)").arg(statuses);
    if (!kinds.isEmpty())
        sql += QStringLiteral(" AND ReservationMain.ReservationType IN (%1)").arg(kinds);
    Close();
    Reset();
    SetSelectMode({smCustom});
    SelectSQL().Add(sql);
    if (!AOrderBy.isEmpty())
        SetOrderBySQL(AOrderBy.trimmed());
    Params().Clear();
    Params().Set(QStringLiteral("AFromDay"), Day(ADate));
    if (range)
        Params().Set(QStringLiteral("AToDay"), Day(AToDate));
    if (AType != slUndefined)
        Params().Set(QStringLiteral("AType"), int(AType));
    if (AHotelNumber >= 0)
        Params().Set(QStringLiteral("AHotelNumber"), AHotelNumber);
}

TRowSet& TStatisticLeadsFX::StatisticLeadsRc()
{
    // Later calls return the same set with whatever rows it holds by then. The object owns it, so
    // the reference must not be used after the object is gone.
    if (!FStatisticLeadsRc) {
        // The QList type is written out because make_unique cannot forward a bare braced list.
        FStatisticLeadsRc = std::make_unique<TRowSet>(
            QList<TFieldDef>{TFieldDef{QStringLiteral("GuestNumber"), ftInteger, 0},
                             TFieldDef{QStringLiteral("ArrivalDate"), ftDateTime, 0},
                             TFieldDef{QStringLiteral("OrgDepartureDate"), ftDateTime, 0},
                             TFieldDef{QStringLiteral("NewDepartureDate"), ftDateTime, 0},
                             TFieldDef{QStringLiteral("Pax"), ftInteger, 0}});
    }
    return *FStatisticLeadsRc;
}

} // namespace vendrix
