#include "conference/procedures/PacketProcedures.h"

#include "conference/halls/HallReads.h"
#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "wares/procedures/SQLiteRows.h"

#include <QByteArray>
#include <QList>

namespace vendrix {

namespace {

const QString kCopyPacket = QStringLiteral("CopyPacket");

const QString kPacketExists = QStringLiteral(
    "/*CopyPacket.Exists*/SELECT COUNT(*) FROM Packet WHERE PacketNumber = :Packet");
const QString kNewPacket = QStringLiteral(
    "/*CopyPacket.Packet*/INSERT INTO Packet (PacketNumber, Text, Description, AdjustTimeRelative)"
    " SELECT :New, :Name, :Description, AdjustTimeRelative FROM Packet WHERE PacketNumber = :Old");
const QString kItems = QStringLiteral(
    "/*CopyPacket.Items*/SELECT PacketItemNumber FROM PacketItem_New WHERE PacketNumber = :Old"
    " AND (:Item <= 0 OR PacketItemNumber = :Item) ORDER BY PacketItemNumber");
const QString kLastItem = QStringLiteral(
    "/*CopyPacket.LastItem*/SELECT COALESCE(MAX(PacketItemNumber), 0) FROM PacketItem_New");
const QString kCopyItem = QStringLiteral(
    "/*CopyPacket.Item*/INSERT INTO PacketItem_New (PacketItemNumber, PacketNumber, WareNumber, Time, PriceOverwrite,"
    " TextOverwrite, DebType, Arrangement, ArrangementOverwrite, DepartmentServiceOverwrite, DepartureTime,"
    " IsMandatory, PostForfait, SortNumber) SELECT :NewItem, :New, WareNumber, Time, PriceOverwrite, TextOverwrite,"
    " DebType, Arrangement, ArrangementOverwrite, DepartmentServiceOverwrite, DepartureTime, IsMandatory,"
    " PostForfait, SortNumber FROM PacketItem_New WHERE PacketItemNumber = :OldItem");
const QString kCopyDepartments = QStringLiteral(
    "/*CopyPacket.Departments*/INSERT INTO PacketItem_NewDepartmentXTab (PacketItemNumber, FK_Department, Type)"
    " SELECT :NewItem, FK_Department, Type FROM PacketItem_NewDepartmentXTab WHERE PacketItemNumber = :OldItem");
const QString kCopyRoomTypes = QStringLiteral(
    "/*CopyPacket.RoomTypes*/INSERT INTO PacketItem_NewRoomTypeXTab (PacketItemNumber, RoomTypeNumber)"
    " SELECT :NewItem, RoomTypeNumber FROM PacketItem_NewRoomTypeXTab WHERE PacketItemNumber = :OldItem");

int CopyPacket(TDbState& AState, TProcParams& AParams)
{
    const int oldPacket = AParams.ParamByName(QStringLiteral("OldPacketNumber")).AsInteger();
    const int newPacket = AParams.ParamByName(QStringLiteral("NewPacketNumber")).AsInteger();
    const int item = AParams.ParamByName(QStringLiteral("APacketItemId")).AsInteger();
    auto exists = [&](int APacket) {
        return RoomScalarInt(&AState, kPacketExists, HallParams({{QStringLiteral("Packet"), APacket}}), 0) > 0;
    };
    if (!exists(oldPacket))
        throw EOrvantaException(kCopyPacket, QString(), QStringLiteral("there is no packet %1").arg(oldPacket));
    QList<int> items;
    TBaseQuery read(&AState);
    read.SetCommand(kItems);
    read.CommandParams() = HallParams({{QStringLiteral("Old"), oldPacket}, {QStringLiteral("Item"), item}});
    for (read.Open(); !read.Eof(); read.Next())
        items << read.FieldValue(0).toInt();
    read.Close();
    if (item > 0 && items.isEmpty())
        throw EOrvantaException(kCopyPacket, QString(),
                                QStringLiteral("item %1 is no item of packet %2").arg(item).arg(oldPacket));
    if (!exists(newPacket))
        HallExecute(
            &AState, kNewPacket,
            HallParams(
                {{QStringLiteral("New"), newPacket},
                 {QStringLiteral("Name"), AParams.ParamByName(QStringLiteral("NewPacketName")).AsString()},
                 {QStringLiteral("Description"), AParams.ParamByName(QStringLiteral("NewDescription")).AsString()},
                 {QStringLiteral("Old"), oldPacket}}));
    int next = RoomScalarInt(&AState, kLastItem, TSqlParams(), 0);
    for (const int oldItem : items) {
        const TSqlParams params = HallParams({{QStringLiteral("NewItem"), ++next},
                                              {QStringLiteral("New"), newPacket},
                                              {QStringLiteral("OldItem"), oldItem}});
        HallExecute(&AState, kCopyItem, params);
        TSqlParams links = HallParams({{QStringLiteral("NewItem"), next}, {QStringLiteral("OldItem"), oldItem}});
        HallExecute(&AState, kCopyDepartments, links);
        HallExecute(&AState, kCopyRoomTypes, links);
    }
    return 0;
}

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

void RegisterPacketProcedures()
{
    TStoredProcRegistry::Register(kCopyPacket,
                                  {HallProcIn("OldPacketNumber", ftInteger), HallProcIn("NewPacketNumber", ftInteger),
                                   HallProcIn("NewPacketName", ftString), HallProcIn("NewDescription", ftString),
                                   HallProcIn("APacketItemId", ftInteger)},
                                  &CopyPacket);
}

} // namespace vendrix
