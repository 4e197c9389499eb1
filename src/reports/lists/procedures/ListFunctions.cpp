#include "reports/lists/procedures/ListFunctions.h"

#include "reservations/procedures/ReservationFunctions.h"

#include <QByteArray>
#include <sqlite3.h>
#include <QStringList>

namespace vendrix {

namespace {

// A text function over the person's room: the column of Rooms it answers with.
struct TRoomTextFunction {
    const char* Name;
    const char* Column;
};

constexpr TRoomTextFunction kRoomTexts[] = {
    {"GetRoomNameFromRefNo", "GRM.Name"},
    {"GetRoomNumberFromRefNo", "CAST(GRM.Number AS VARCHAR(10))"},
};

// The statement with SQLite's numbered parameters (?1 reference, ?2 guest); the
// room is GetRoomIdFromReservation's, so that both functions and the room lists
// find the same one.
QString RoomTextStatement(const TRoomTextFunction& AFunction)
{
    return QStringLiteral("/*%1.Select*/SELECT %2 FROM Rooms GRM WHERE GRM.RoomNumber = %3")
        .arg(QLatin1String(AFunction.Name), QLatin1String(AFunction.Column),
             ReservationFunctionExpression(QStringLiteral("GetRoomIdFromReservation"),
                                           {QStringLiteral("?1"), QStringLiteral("?2")}));
}

template <size_t I>
void SQLiteRoomText(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    static const QByteArray text = RoomTextStatement(kRoomTexts[I]).toUtf8();
    SQLiteTextOfStatement(AContext, text.constData(), 2, AArgv);
}

template <size_t I>
TSqlFunction RoomTextFunction()
{
    const QString name = QLatin1String(kRoomTexts[I].Name);
    QString body = RoomTextStatement(kRoomTexts[I]);
    body.replace(QLatin1Char('?'), QLatin1Char('$'));
    return {name, 2, &SQLiteRoomText<I>,
            QStringLiteral("/*%1.Create*/CREATE OR REPLACE FUNCTION %1(AReferenceNumber INTEGER, AGuestNumber"
                           " INTEGER) RETURNS VARCHAR LANGUAGE sql STABLE AS $body$ SELECT COALESCE((%2), '')"
                           " $body$")
                .arg(name, body)};
}

template <size_t... I>
std::vector<TSqlFunction> RoomTextFunctions(std::index_sequence<I...>)
{
    return {RoomTextFunction<I>()...};
}

// The rooms of every room line of the reservation (?1), each line once.
const QString kTotalRooms = QStringLiteral(
    "/*GetTotalNumberOfRooms.Select*/SELECT COALESCE(SUM(TRL.NumberOfRooms), 0) FROM ReservationRoomline TRL"
    " WHERE TRL.LINENUMBER IN (SELECT TRX.LINENUMBER FROM ReservationRoomLineXTab TRX"
    " WHERE TRX.ReferenceNumber = ?1)");

void SQLiteTotalRooms(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    static const QByteArray text = kTotalRooms.toUtf8();
    sqlite3* db = sqlite3_context_db_handle(AContext);
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, text.constData(), -1, &statement, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_value(statement, 1, AArgv[0]);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        sqlite3_result_int64(AContext, sqlite3_column_int64(statement, 0));
    } else {
        // The statement that called the function fails with this one's error.
        sqlite3_result_error(AContext, sqlite3_errmsg(db), -1);
        sqlite3_result_error_code(AContext, rc);
    }
    sqlite3_finalize(statement);
}

TSqlFunction TotalRoomsFunction()
{
    QString body = kTotalRooms;
    body.replace(QLatin1Char('?'), QLatin1Char('$'));
    return {QStringLiteral("GetTotalNumberOfRooms"), 1, &SQLiteTotalRooms,
            QStringLiteral("/*GetTotalNumberOfRooms.Create*/CREATE OR REPLACE FUNCTION GetTotalNumberOfRooms("
                           "AReferenceNumber INTEGER) RETURNS INTEGER LANGUAGE sql STABLE AS $body$ SELECT CAST((%1)"
                           " AS INTEGER) $body$")
                .arg(body)};
}

// A status function over a reservation's log: its statement with SQLite's
// numbered parameters and its arguments as the PostgreSQL function declares them.
struct TStatusFunction {
    const char* Name;
    const char* Statement;
    const char* Arguments;
};

constexpr TStatusFunction kStatuses[] = {
    // The row's (?1 reference, ?2 guest) status as its latest log entry up to
    // ?3 recorded it; its present status when none did (-1 for no row).
    {"GetReservationStatusAtDateFollowup",
     "/*GetReservationStatusAtDateFollowup.Select*/SELECT COALESCE((SELECT SF.ReservationStatus FROM"
     " ReservationFollowUpXTab SX INNER JOIN FollowUp SF ON SF.FollowUpNumber = SX.FollowUpNumber WHERE"
     " SX.ReferenceNumber = ?1 AND SX.GuestNumber = ?2 AND SF.Date <= ?3 AND SF.ReservationStatus IS NOT NULL ORDER"
     " BY SF.Date DESC, SF.FollowUpNumber DESC LIMIT 1), (SELECT SR.Status FROM Reservations SR WHERE"
     " SR.ReferenceNumber = ?1 AND SR.GuestNumber = ?2), -1)",
     "AReferenceNumber INTEGER, AGuestNumber INTEGER, ADate TIMESTAMP"},
    // The status the reservation (?1) was created with: its head's first log
    // entry of a creation; the head's present status when there is none (-1
    // for no head).
    {"GetReservationCreateStatus",
     "/*GetReservationCreateStatus.Select*/SELECT COALESCE((SELECT CF.ReservationStatus FROM ReservationFollowUpXTab"
     " CX INNER JOIN FollowUp CF ON CF.FollowUpNumber = CX.FollowUpNumber WHERE CX.ReferenceNumber = ?1 AND"
     " CX.GuestNumber = 0 AND CF.SubType = 1 AND CF.ReservationStatus IS NOT NULL ORDER BY CF.Date,"
     " CF.FollowUpNumber LIMIT 1), (SELECT CR.Status FROM Reservations CR WHERE CR.ReferenceNumber = ?1 AND"
     " CR.GuestNumber = 0), -1)",
     "AReferenceNumber INTEGER"},
};

template <size_t I>
void SQLiteStatus(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    SQLiteIntegerOfStatement(AContext, kStatuses[I].Statement, AArgc, AArgv);
}

template <size_t I>
TSqlFunction StatusFunction()
{
    const QString name = QLatin1String(kStatuses[I].Name);
    QString body = QLatin1String(kStatuses[I].Statement);
    body.replace(QLatin1Char('?'), QLatin1Char('$'));
    const QString arguments = QLatin1String(kStatuses[I].Arguments);
    return {name, int(arguments.count(QLatin1Char(',')) + 1), &SQLiteStatus<I>,
            QStringLiteral("/*%1.Create*/CREATE OR REPLACE FUNCTION %1(%2) RETURNS INTEGER LANGUAGE sql STABLE AS"
                           " $body$ SELECT CAST((%3) AS INTEGER) $body$")
                .arg(name, arguments, body)};
}

template <size_t... I>
void AddStatusFunctions(std::vector<TSqlFunction>& AAll, std::index_sequence<I...>)
{
    (AAll.push_back(StatusFunction<I>()), ...);
}

} // namespace

const std::vector<TSqlFunction>& ListFunctions()
{
    static const std::vector<TSqlFunction> functions = [] {
        std::vector<TSqlFunction> all = RoomTextFunctions(
            std::make_index_sequence<sizeof(kRoomTexts) / sizeof(kRoomTexts[0])>());
        all.push_back(TotalRoomsFunction());
        AddStatusFunctions(all, std::make_index_sequence<sizeof(kStatuses) / sizeof(kStatuses[0])>());
        return all;
    }();
    return functions;
}

} // namespace vendrix
