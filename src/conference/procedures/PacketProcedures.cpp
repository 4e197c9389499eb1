/*
 * Lists the hotels a packet belongs to and copies a packet with its items and their links. The
 * hotel list is an SQL function, with a C++ callback for SQLite and a CREATE FUNCTION text for
 * PostgreSQL that must agree. CopyPacket makes its checks before the first write, then creates the
 * destination row if it is missing, lets TPacketItemFX::CopyItems copy the items, and uses the
 * pairs of old and new item numbers to copy the links. No transaction is opened here, so undoing a
 * half-made copy is up to the caller.
 */
#include "conference/procedures/PacketProcedures.h"

#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "wares/PacketItemFX.h"
#include "wares/procedures/SQLiteRows.h"

#include <QByteArray>

namespace vendrix {

namespace {

// DISTINCT is needed because several items, or several departments of one item, can lead to the
// same hotel. The joins and conditions are repeated in the PostgreSQL text below and have to
// change together.
const QByteArray kPacketHotels =
    "/*GetPacketNumberHotelsStr.Select*/SELECT DISTINCT D.HotelNumber FROM PacketItem_New I"
    " INNER JOIN PacketItem_NewDepartmentXTab X ON X.PacketItemNumber = I.PacketItemNumber AND X.Type = 1"
    " INNER JOIN Departments D ON D.PK_Department = X.FK_Department"
    " WHERE I.PacketNumber = ?1 AND D.HotelNumber IS NOT NULL ORDER BY D.HotelNumber";

void SQLiteGetPacketNumberHotelsStr(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    // A NULL packet number gives the empty text, the same as a packet without hotels, and not
    // NULL.
    if (AArgc != 1 || sqlite3_value_type(AArgv[0]) == SQLITE_NULL) {
        sqlite3_result_text(AContext, "", 0, SQLITE_STATIC);
        return;
    }
    QByteArray hotels;
    const bool read = SQLiteEachRow(AContext, kPacketHotels, {sqlite3_value_int64(AArgv[0])}, [&](sqlite3_stmt* ARow) {
        // The comma goes in front of each number but the first, so hotels 3 and 7 give "3,7" with
        // no comma at the end.
        if (!hotels.isEmpty())
            hotels += ',';
        hotels += QByteArray::number(sqlite3_column_int64(ARow, 0));
    });
    // After a failed read the partly filled list is not returned. SQLITE_TRANSIENT makes SQLite
    // take its own copy, which is needed because the byte array is gone when this function
    // returns.
    if (read)
        sqlite3_result_text(AContext, hotels.constData(), int(hotels.size()), SQLITE_TRANSIENT);
}

// Duplicates are removed in the inner SELECT before the numbers are joined. The order is by number
// and not by its text, so 2 comes before 10 as it does on SQLite. string_agg over no rows gives
// NULL, which COALESCE turns into the empty text.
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

const QString kCopyPacket = QStringLiteral("CopyPacket");

// Expects a statement that yields a row in any case, as COUNT(*) does, since the first field is
// read without testing for the end.
int Count(TDbState& AState, const QString& ASql, std::initializer_list<std::pair<const char*, int>> AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    for (const auto& [name, value] : AParams)
        q.CommandParams().Set(QLatin1String(name), value);
    q.Open();
    return q.FieldValue(0).toInt();
}

void Run(TDbState& AState, const QString& ASql, std::initializer_list<std::pair<const char*, QVariant>> AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    for (const auto& [name, value] : AParams)
        q.CommandParams().Set(QLatin1String(name), value);
    q.ExecSQL();
}

// Ends the procedure by throwing, so the code after a check can rely on it having passed.
[[noreturn]] void Refuse(const QString& AText)
{
    throw EOrvantaException(kCopyPacket, QString(), kCopyPacket + QStringLiteral(": ") + AText);
}

int CopyPacket(TDbState& AState, TProcParams& AParams)
{
    const int from = AParams.ParamByName(QStringLiteral("OldPacketNumber")).AsInteger();
    const int to = AParams.ParamByName(QStringLiteral("NewPacketNumber")).AsInteger();
    const int only = AParams.ParamByName(QStringLiteral("APacketItemId")).AsInteger();
    if (to <= 0 || to == from)
        Refuse(QStringLiteral("packet %1 cannot be copied into packet %2").arg(from).arg(to));
    const QString packetCount = QStringLiteral(
        "/*CopyPacket.Exists*/SELECT COUNT(*) FROM Packet WHERE PacketNumber = :pNumber");
    // Without this check an unknown source would go unnoticed: the INSERT ... SELECT below would
    // find no row and insert nothing.
    if (Count(AState, packetCount, {{"pNumber", from}}) == 0)
        Refuse(QStringLiteral("there is no packet %1").arg(from));
    // The item is looked up together with its packet, so the number of an item in another packet
    // is refused as well.
    if (only > 0
        && Count(AState,
                 QStringLiteral("/*CopyPacket.Item*/SELECT COUNT(*) FROM PacketItem_New WHERE PacketItemNumber ="
                                " :pItem AND PacketNumber = :pNumber"),
                 {{"pItem", only}, {"pNumber", from}})
               == 0)
        Refuse(QStringLiteral("item %1 is not in packet %2").arg(only).arg(from));
    // The new name and description are used only when the destination has to be created; an
    // existing packet keeps its own. AdjustTimeRelative is carried over from the old packet.
    if (Count(AState, packetCount, {{"pNumber", to}}) == 0)
        Run(AState,
            QStringLiteral("/*CopyPacket.Packet*/INSERT INTO Packet (PacketNumber, Text, Description,"
                           " AdjustTimeRelative) SELECT :pTo, :pName, :pDescription, AdjustTimeRelative"
                           " FROM Packet WHERE PacketNumber = :pFrom"),
            {{"pTo", to},
             {"pName", AParams.ParamByName(QStringLiteral("NewPacketName")).Value.toString()},
             {"pDescription", AParams.ParamByName(QStringLiteral("NewDescription")).Value.toString()},
             {"pFrom", from}});
    // CopyItems runs to its end before the first pass of the loop. For a pair of 12 and 40, the
    // link rows of item 12 are inserted again under item 40. Type is copied unchanged, which
    // matters because the hotel list counts links of type 1 only. An item without links adds no
    // rows.
    for (const auto& [oldItem, newItem] : TPacketItemFX::CopyItems(AState, from, to, only)) {
        Run(AState,
            QStringLiteral("/*CopyPacket.Departments*/INSERT INTO PacketItem_NewDepartmentXTab (PacketItemNumber,"
                           " FK_Department, Type) SELECT :pNew, FK_Department, Type FROM PacketItem_NewDepartmentXTab"
                           " WHERE PacketItemNumber = :pOld"),
            {{"pNew", newItem}, {"pOld", oldItem}});
        Run(AState,
            QStringLiteral("/*CopyPacket.RoomTypes*/INSERT INTO PacketItem_NewRoomTypeXTab (PacketItemNumber,"
                           " RoomTypeNumber) SELECT :pNew, RoomTypeNumber FROM PacketItem_NewRoomTypeXTab"
                           " WHERE PacketItemNumber = :pOld"),
            {{"pNew", newItem}, {"pOld", oldItem}});
    }
    return 0;
}

} // namespace

void RegisterPacketProcedures()
{
    // The names are those CopyPacket looks up; the constant also heads its error messages, so both
    // change together.
    TStoredProcRegistry::Register(kCopyPacket,
                                  {{QStringLiteral("OldPacketNumber"), ftInteger, ptInput, {}},
                                   {QStringLiteral("NewPacketNumber"), ftInteger, ptInput, {}},
                                   {QStringLiteral("NewPacketName"), ftString, ptInput, {}},
                                   {QStringLiteral("NewDescription"), ftString, ptInput, {}},
                                   {QStringLiteral("APacketItemId"), ftInteger, ptInput, {}}},
                                  &CopyPacket);
}

const TSqlFunction& GetPacketNumberHotelsStrFunction()
{
    return kGetPacketNumberHotelsStr;
}

} // namespace vendrix
