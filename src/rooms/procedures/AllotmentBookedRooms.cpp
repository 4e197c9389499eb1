/*
 * Works out, per room type and night, how many rooms are booked on an allotment, and how many days
 * ahead its lines were booked. All statements wrap the one select of BookedLinesSQL, so they agree
 * on which lines count. The builders take their arguments as SQL expressions, which lets the same
 * text serve numbered SQLite markers, PostgreSQL parameter names and the named parameters of
 * TBaseQuery. The two functions at the end pair a SQLite callback with a PostgreSQL create
 * statement for the same calculation.
 */
#include "rooms/procedures/AllotmentBookedRooms.h"

#include "data/sets/BaseQuery.h"
#include "wares/procedures/SQLiteRows.h"

namespace vendrix {

namespace {

// The counted room booking lines of the allotment AAllotment (an expression):
// RoomType, NumberOfRooms, ArrivalDate, DepartureDate and AColumns.
QString BookedLinesSQL(const QString& AAllotment, const QString& AColumns = QString())
{
    // A line with a room assigned counts under that room's type, otherwise under the type booked.
    // EXISTS keeps each line to one row; a plain join could repeat it and inflate NumberOfRooms.
    // AColumns is pasted straight after the last column, so it has to begin with a comma.
    return QStringLiteral(
               "/*AllotmentBookedRooms.Lines*/SELECT CASE WHEN COALESCE(RL.RoomNumber, 0) > 0 THEN RO.RoomTypeNumber "
               "ELSE RL.BookedTypeNumber END"
               " AS RoomType, RL.NumberOfRooms, RL.ArrivalDate, RL.DepartureDate%2"
               " FROM ReservationRoomline RL LEFT OUTER JOIN Rooms RO ON RO.RoomNumber = RL.RoomNumber"
               " WHERE EXISTS (SELECT 1 FROM ReservationRoomLineXTab X"
               " INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber AND R.GuestNumber = 0"
               " INNER JOIN ReservationMain M ON M.ReferenceNumber = X.ReferenceNumber"
               " WHERE X.LineNumber = RL.LineNumber AND X.GuestNumber = 0 AND X.ReferenceNumber > 0 AND %3"
               " AND M.AllotmentNumber = %1)")
        .arg(AAllotment, AColumns, SoldStatusCondition(QStringLiteral("R.Status")));
}

// The booking date of a line: its reservation's head row's creation.
const QString kCreated = QStringLiteral(", (SELECT MIN(R0.ReservationCreateDate) FROM ReservationRoomLineXTab X0"
                                        " INNER JOIN Reservations R0 ON R0.ReferenceNumber = X0.ReferenceNumber"
                                        " AND R0.GuestNumber = 0 WHERE X0.LineNumber = RL.LineNumber"
                                        " AND X0.ReferenceNumber > 0) AS Created");

// The lines of one room type that hold the night, with their booking date.
QString LeadLinesSQL(const QString& AAllotment, const QString& ARoomType, const QString& ADate)
{
    // The arrival day counts and the departure day does not: a line from the 10th to the 12th
    // holds the nights of the 10th and 11th.
    return QStringLiteral("/*GetLeadDays.Lines*/SELECT B.ArrivalDate, B.Created FROM (%1) B"
                          " WHERE B.RoomType = %2 AND B.ArrivalDate <= %3 AND B.DepartureDate > %3")
        .arg(BookedLinesSQL(AAllotment, kCreated), ARoomType, ADate);
}

// Runs the statement of a function of (allotment, room type, night) with its
// three arguments, each row to ARow, and sets the sum it leaves; 0 when an
// argument is NULL.
template <typename F>
void SQLiteNightSum(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv, const QByteArray& ASql, F ARow)
{
    if (AArgc != 3 || sqlite3_value_type(AArgv[0]) == SQLITE_NULL || sqlite3_value_type(AArgv[1]) == SQLITE_NULL
        || sqlite3_value_type(AArgv[2]) == SQLITE_NULL) {
        sqlite3_result_int(AContext, 0);
        return;
    }
    sqlite3_int64 sum = 0;
    // The arguments are bound as they came, without conversion; SQLite numbers its markers from 1,
    // hence i + 1. The result is set only when the whole run succeeded.
    const bool ok = SQLiteEachRowBound(
        AContext, ASql,
        [&](sqlite3_stmt* statement) {
            for (int i = 0; i < 3; ++i)
                sqlite3_bind_value(statement, i + 1, AArgv[i]);
        },
        [&](sqlite3_stmt* row) { sum += ARow(row); });
    if (ok)
        sqlite3_result_int64(AContext, sum);
}

void SQLiteGetLeadDays(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    // Built once and kept for later calls. The cast makes a night passed as a number compare as
    // text with the stored dates.
    static const QByteArray sql =
        LeadLinesSQL(QStringLiteral("?1"), QStringLiteral("?2"), QStringLiteral("CAST(?3 AS VARCHAR(8))")).toUtf8();
    SQLiteNightSum(AContext, AArgc, AArgv, sql, [](sqlite3_stmt* row) -> sqlite3_int64 {
        // Arrival is plain yyyyMMdd text, while Created is read as an ISO date from its first ten
        // characters, which drops the time. Created on 2024-01-01 with arrival 20240111 adds 10.
        const QDate arrival = QDate::fromString(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))), QStringLiteral("yyyyMMdd"));
        const QDate created = QDate::fromString(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 1))).left(10), Qt::ISODate);
        // A date that is NULL or unreadable adds 0. A booking made after the arrival day adds a
        // negative number, and a line counts once whatever its number of rooms.
        return arrival.isValid() && created.isValid() ? created.daysTo(arrival) : 0;
    });
}

QString PostgreSQLGetLeadDays()
{
    // Must give the same sum as the SQLite callback. Subtracting two dates yields whole days in
    // PostgreSQL, and COALESCE turns the NULL sum of no lines into 0.
    return QStringLiteral("/*GetLeadDays.Create*/CREATE OR REPLACE FUNCTION GetLeadDays(AAllotmentNumber INTEGER,"
                          " ARoomTypeNumber INTEGER, ADateStamp VARCHAR) RETURNS INTEGER LANGUAGE sql STABLE AS $body$"
                          " SELECT CAST(COALESCE(SUM(TO_DATE(L.ArrivalDate, 'YYYYMMDD') - CAST(L.Created AS DATE)), 0)"
                          " AS INTEGER) FROM (%1) L $body$")
        .arg(LeadLinesSQL(QStringLiteral("AAllotmentNumber"), QStringLiteral("ARoomTypeNumber"),
                          QStringLiteral("ADateStamp")));
}

// The rooms of one room type and night; the arguments are expressions.
QString BookedRoomsSQL(const QString& AAllotment, const QString& ARoomType, const QString& ADate)
{
    // SUM without GROUP BY returns one row even when no line matches; its NULL is then turned into
    // 0.
    return QStringLiteral("/*AllotmentBookedRooms.Count*/SELECT CAST(COALESCE(SUM(B.NumberOfRooms), 0) AS INTEGER)"
                          " FROM (%1) B WHERE B.RoomType = %2 AND B.ArrivalDate <= %3 AND B.DepartureDate > %3")
        .arg(BookedLinesSQL(AAllotment), ARoomType, ADate);
}

QString DateText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

void SQLiteGetCurrentCount(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    static const QByteArray sql =
        BookedRoomsSQL(QStringLiteral("?1"), QStringLiteral("?2"), QStringLiteral("CAST(?3 AS VARCHAR(8))")).toUtf8();
    // The statement already returns the total in a single row, so the summing helper just passes
    // it on.
    SQLiteNightSum(AContext, AArgc, AArgv, sql, [](sqlite3_stmt* row) { return sqlite3_column_int64(row, 0); });
}

QString PostgreSQLGetCurrentCount()
{
    return QStringLiteral(
               "/*GetCurrentCount.Create*/CREATE OR REPLACE FUNCTION GetCurrentCount(AAllotmentNumber INTEGER,"
               " ARoomTypeNumber INTEGER, ADateStamp VARCHAR) RETURNS INTEGER LANGUAGE sql STABLE AS $body$ %1"
               " $body$")
        .arg(BookedRoomsSQL(QStringLiteral("AAllotmentNumber"), QStringLiteral("ARoomTypeNumber"),
                            QStringLiteral("ADateStamp")));
}

} // namespace

// AStatus is pasted in as SQL, so it must be a column or expression and not a value from input. A
// NULL status does not meet the condition.
QString SoldStatusCondition(const QString& AStatus)
{
    return AStatus + QStringLiteral(" IN (0, 1, 2, 4, 5)");
}

int AllotmentBookedRooms(TDbState& AState, int AAllotmentNumber, int ARoomTypeNumber, const QDate& ADate)
{
    // The same count as GetCurrentCount, from the same builder, so a change there reaches both.
    static const QString sql = BookedRoomsSQL(QStringLiteral(":Allotment"), QStringLiteral(":RoomType"),
                                              QStringLiteral(":Night"));
    TBaseQuery q(&AState);
    q.SetCommand(sql);
    q.CommandParams().Set(QStringLiteral("Allotment"), AAllotmentNumber);
    q.CommandParams().Set(QStringLiteral("RoomType"), ARoomTypeNumber);
    q.CommandParams().Set(QStringLiteral("Night"), DateText(ADate));
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

TAllotmentBookedRooms AllotmentBookedRoomsInPeriod(TDbState& AState, int AAllotmentNumber, const QDate& AStartDate,
                                                   const QDate& AEndDate, int ARoomTypeNumber)
{
    // Picks the lines that overlap the period: arrived by its last night and not gone by its
    // first. A room type below 1 sets AnyRoomType, which switches the type filter off.
    static const QString sql = QStringLiteral("/*AllotmentBookedRooms.Lines*/SELECT B.RoomType, B.NumberOfRooms,"
                                              " B.ArrivalDate, B.DepartureDate FROM (%1) B"
                                              " WHERE B.ArrivalDate <= :LastNight AND B.DepartureDate > :FirstNight"
                                              " AND (:AnyRoomType = 1 OR B.RoomType = :RoomType)")
                                   .arg(BookedLinesSQL(QStringLiteral(":Allotment")));
    TAllotmentBookedRooms rooms;
    // An invalid or reversed period gives an empty result without running the query.
    if (!AStartDate.isValid() || !AEndDate.isValid() || AEndDate < AStartDate)
        return rooms;
    TBaseQuery q(&AState);
    q.SetCommand(sql);
    q.CommandParams().Set(QStringLiteral("Allotment"), AAllotmentNumber);
    q.CommandParams().Set(QStringLiteral("FirstNight"), DateText(AStartDate));
    q.CommandParams().Set(QStringLiteral("LastNight"), DateText(AEndDate));
    q.CommandParams().Set(QStringLiteral("AnyRoomType"), ARoomTypeNumber < 1 ? 1 : 0);
    q.CommandParams().Set(QStringLiteral("RoomType"), ARoomTypeNumber);
    for (q.Open(); !q.Eof(); q.Next()) {
        // A NULL type would read as 0 and be booked under a room type 0.
        if (q.FieldValue(0).isNull())
            continue;
        const int type = q.FieldValue(0).toInt();
        const int count = q.FieldValue(1).toInt();
        const QDate arrival = QDate::fromString(q.FieldValue(2).toString(), QStringLiteral("yyyyMMdd"));
        const QDate departure = QDate::fromString(q.FieldValue(3).toString(), QStringLiteral("yyyyMMdd"));
        if (!arrival.isValid() || !departure.isValid())
            continue;
        // Spreads the line over its nights within the period. For 2 rooms from the 10th to the
        // 13th and a period from the 11th to the 20th, the nights of the 11th and 12th each get 2.
        for (QDate night = std::max(arrival, AStartDate); night < departure && night <= AEndDate;
             night = night.addDays(1))
            rooms[{type, night}] += count;
    }
    // Lines with no rooms leave entries of 0; these are removed so that a key in the result means
    // a count other than 0. erase returns the next element, as the erased iterator can no longer
    // be advanced.
    for (auto it = rooms.begin(); it != rooms.end();)
        it = it->second == 0 ? rooms.erase(it) : std::next(it);
    return rooms;
}

const TSqlFunction& GetLeadDaysFunction()
{
    // The 3 must match the argument count that SQLiteNightSum checks. The object is static, so the
    // returned reference stays valid after the call.
    static const TSqlFunction function{QStringLiteral("GetLeadDays"), 3, &SQLiteGetLeadDays, PostgreSQLGetLeadDays()};
    return function;
}

const TSqlFunction& GetCurrentCountFunction()
{
    // Both database forms take their text from BookedRoomsSQL, so the count is defined in one
    // place.
    static const TSqlFunction function{QStringLiteral("GetCurrentCount"), 3, &SQLiteGetCurrentCount,
                                       PostgreSQLGetCurrentCount()};
    return function;
}

} // namespace vendrix
