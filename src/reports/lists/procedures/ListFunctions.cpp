#include "reports/lists/procedures/ListFunctions.h"

#include "reservations/procedures/ReservationFunctions.h"

#include <QByteArray>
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

} // namespace

const std::vector<TSqlFunction>& ListFunctions()
{
    static const std::vector<TSqlFunction> functions = RoomTextFunctions(
        std::make_index_sequence<sizeof(kRoomTexts) / sizeof(kRoomTexts[0])>());
    return functions;
}

} // namespace vendrix
