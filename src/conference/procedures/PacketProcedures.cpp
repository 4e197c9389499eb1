#include "conference/procedures/PacketProcedures.h"

#include "wares/procedures/SQLiteRows.h"

#include <QByteArray>

namespace vendrix {

namespace {

const QByteArray kPacketHotels =
    "/*GetPacketNumberHotelsStr.Select*/SELECT DISTINCT D.HotelNumber FROM PacketItem_New I"
    " INNER JOIN PacketItem_NewDepartmentXTab X ON X.PacketItemNumber = I.PacketItemNumber AND X.Type = 1"
    " INNER JOIN Departments D ON D.PK_Department = X.FK_Department"
    " WHERE I.PacketNumber = ?1 AND D.HotelNumber IS NOT NULL ORDER BY D.HotelNumber";

void SQLiteGetPacketNumberHotelsStr(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    if (AArgc != 1 || sqlite3_value_type(AArgv[0]) == SQLITE_NULL) {
        sqlite3_result_text(AContext, "", 0, SQLITE_STATIC);
        return;
    }
    QByteArray hotels;
    const bool read = SQLiteEachRow(AContext, kPacketHotels, {sqlite3_value_int64(AArgv[0])}, [&](sqlite3_stmt* ARow) {
        if (!hotels.isEmpty())
            hotels += ',';
        hotels += QByteArray::number(sqlite3_column_int64(ARow, 0));
    });
    if (read)
        sqlite3_result_text(AContext, hotels.constData(), int(hotels.size()), SQLITE_TRANSIENT);
}

const TSqlFunction kGetPacketNumberHotelsStr{
    QStringLiteral("GetPacketNumberHotelsStr"), 1, &SQLiteGetPacketNumberHotelsStr,
    QStringLiteral(
        "/*GetPacketNumberHotelsStr.Create*/CREATE OR REPLACE FUNCTION GetPacketNumberHotelsStr(APacketNumber"
        " INTEGER) RETURNS VARCHAR LANGUAGE sql STABLE AS $body$"
        " SELECT COALESCE(string_agg(h.HotelNumber::VARCHAR, ',' ORDER BY h.HotelNumber), '')"
        " FROM (SELECT DISTINCT D.HotelNumber FROM PacketItem_New I"
        " INNER JOIN PacketItem_NewDepartmentXTab X ON X.PacketItemNumber = I.PacketItemNumber"
        " AND X.Type = 1 INNER JOIN Departments D ON D.PK_Department = X.FK_Department"
        " WHERE I.PacketNumber = APacketNumber AND D.HotelNumber IS NOT NULL) h"
        " $body$")};

} // namespace

const TSqlFunction& GetPacketNumberHotelsStrFunction()
{
    return kGetPacketNumberHotelsStr;
}

} // namespace vendrix
