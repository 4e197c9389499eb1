/*
 * Supplies two SQL functions that count rooms and three stored procedures that report room
 * inventory per night. The procedures share one path: Nights runs GetVacantRooms and gathers its
 * rows by day and room type, LevelDays adds the allocations and closings of a rate level when one
 * is asked for, and Inventory or InventorySold turns the result into rows in AParams.ResultRows.
 * RegisterInventoryProcedures must run before the functions and procedures can be found in their
 * registries.
 */
#include "channel/procedures/InventoryProcedures.h"

#include "channel/restrictions/RateLevelRestrictionFX.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"

#include <QDateTime>
#include <algorithm>
#include <map>
#include <sqlite3.h>

namespace vendrix {

namespace {

// The counts, written once with SQLite's numbered parameters; PostgreSQL's
// function bodies take them as $1.
const char* const kRoomsOfHotel =
    "/*NumberOfRoomsForHotel.Select*/SELECT COUNT(*) FROM Rooms R INNER JOIN RoomTypes T"
    " ON T.RoomTypeNumber = R.RoomTypeNumber INNER JOIN Customer C ON C.HotelNumber = T.HotelNumber"
    " WHERE C.CustomerNumber = ?1";
// Used in three places: the SQLite function, the PostgreSQL function and, with ?1 replaced by a
// column, the statement in Nights. A change here changes all three.
const char* const kRoomsOfType =
    "/*NumberOfRoomsForRoomType.Select*/SELECT COUNT(*) FROM Rooms R WHERE R.RoomTypeNumber = ?1";

// SQLite's callback has no argument for the statement, so the statement is a template argument and
// each one gets a function of its own. The argument is the address of the constant pointer,
// because a string literal itself cannot be a template argument.
template <const char* const* AStatement>
void SQLiteCount(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    SQLiteIntegerOfStatement(AContext, *AStatement, AArgc, AArgv);
}

// Makes both forms of a function from one statement. Each question mark becomes a dollar sign, so
// ?1 turns into $1; a statement must not use a question mark for anything else. COUNT gives a
// bigint in PostgreSQL, hence the cast to the declared INTEGER.
TSqlFunction CountFunction(const char* AName, const char* AArgument, const char* AStatement, TSQLiteFunctionBody ABody)
{
    const QString name = QLatin1String(AName);
    return {name, 1, ABody,
            QStringLiteral("/*%1.Create*/CREATE OR REPLACE FUNCTION %1(%2 INTEGER) RETURNS INTEGER LANGUAGE sql"
                           " STABLE AS $body$ SELECT CAST(COALESCE((%3), 0) AS INTEGER) $body$")
                .arg(name, QLatin1String(AArgument),
                     QString::fromLatin1(AStatement).replace(QLatin1Char('?'), QLatin1Char('$')))};
}

TProcParam Input(const char* AName, TFieldType AType, const QVariant& ADefault = QVariant())
{
    return {QLatin1String(AName), AType, ptInput, ADefault};
}

TFieldDef Field(const char* AName, TFieldType AType)
{
    return TFieldDef{QLatin1String(AName), AType, 0};
}

QVariant NullInt()
{
    // A null that still carries the integer type, for result columns that have no value in a row.
    return QVariant(QMetaType(QMetaType::Int));
}

bool Flag(TProcParams& AParams, const char* AName)
{
    // A parameter that is missing or null counts as off, so a flag can be asked for that a
    // procedure does not declare.
    const TProcParam* p = AParams.FindParam(QLatin1String(AName));
    return p && !p->IsNull() && p->AsInteger() != 0;
}

int Hotel(const TProcParams& AParams)
{
    const TProcParam& p = AParams.ParamByName(QStringLiteral("AHotelNumber"));
    // Null means the same as the default -1, all hotels. It must not become 0, which is passed on
    // as a hotel number.
    return p.IsNull() ? -1 : p.AsInteger();
}

// One night of one room type, or of the hotel as a whole (Type 0).
struct TNight {
    int Hotel = 0;
    qint64 Rooms = 0;
    qint64 Sold = 0;
    qint64 OutOfOrder = 0;
    qint64 Vacant = 0;
};
using TNights = std::map<std::pair<QDate, int>, TNight>;

// The nights of the period from the rooms area's GetVacantRooms, with the rooms
// each room type has; a hotel's nights summed when not per room type.
TNights Nights(TDbState& AState, const TProcParams& AParams, bool APerRoomType, bool AAllotments)
{
    const QDate first = RestrictionDay(AParams.ParamByName(QStringLiteral("AStartDate")).Value);
    const QDate last = RestrictionDay(AParams.ParamByName(QStringLiteral("AEndDate")).Value);
    const int hotel = Hotel(AParams);
    TBaseQuery rooms(&AState);
    // Replacing ?1 with T.RoomTypeNumber turns the count into a subquery for each room type. A
    // type without rooms still gets its row, with 0.
    rooms.SetCommand(
        QStringLiteral("/*OTAGetInventory.Rooms*/SELECT T.RoomTypeNumber, (")
        + QString::fromLatin1(kRoomsOfType).replace(QStringLiteral("?1"), QStringLiteral("T.RoomTypeNumber"))
        + QStringLiteral(") FROM RoomTypes T"));
    rooms.Open();
    std::map<int, qint64> roomsOfType;
    for (; !rooms.Eof(); rooms.Next())
        roomsOfType[rooms.FieldValue(0).toInt()] = rooms.FieldValue(1).toLongLong();

    TExtStoredProc vacant(QStringLiteral("GetVacantRooms"), &AState);
    vacant.ParamByName(QStringLiteral("StartDate")).Value = first.toString(QStringLiteral("yyyyMMdd"));
    vacant.ParamByName(QStringLiteral("EndDate")).Value = last.toString(QStringLiteral("yyyyMMdd"));
    // A negative hotel is passed as empty text, any other as its digits; hotel 0 goes in as "0".
    vacant.ParamByName(QStringLiteral("HotelNumberStr")).Value = hotel >= 0 ? QString::number(hotel) : QString();
    vacant.ParamByName(QStringLiteral("OOSDecreaseVacantRooms")).Value = 1;
    vacant.ParamByName(QStringLiteral("IncludeAllotment")).Value = AAllotments ? 1 : 0;
    vacant.ExecProc();
    TNights nights;
    const std::shared_ptr<TRowSet>& rows = vacant.ResultRows();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QVariant type = rows->FieldByName(QStringLiteral("RoomTypeNumber"));
        // Only plain room type rows are summed. Rows that carry a segment or a point of sale, or
        // no room type, are left out so that their figures are not added to those of the room
        // types.
        if (type.isNull() || !rows->FieldByName(QStringLiteral("SegmentNumber")).isNull()
            || !rows->FieldByName(QStringLiteral("PointOfSaleNumber")).isNull())
            continue;
        const QDate day = rows->FieldByName(QStringLiteral("DateStamp")).toDateTime().date();
        // Without APerRoomType all types of a day share key 0 and the sums below build the total.
        // Types with 10 and 5 rooms and 4 and -1 vacant give Rooms 15 and Vacant 3: a negative
        // figure lowers the total, as it is cut to 0 only later, in Inventory.
        TNight& n = nights[{day, APerRoomType ? type.toInt() : 0}];
        n.Hotel = rows->FieldByName(QStringLiteral("HotelNumber")).toInt();
        // A room type missing from the map reads as 0 rooms.
        n.Rooms += roomsOfType[type.toInt()];
        n.Sold += rows->FieldByName(QStringLiteral("Sold")).toLongLong();
        n.OutOfOrder += rows->FieldByName(QStringLiteral("OutOfOrder")).toLongLong();
        n.Vacant += rows->FieldByName(QStringLiteral("Vacant")).toLongLong();
    }
    return nights;
}

// The level's allocation and closing per day and link room type (0 the
// top-level link).
struct TLevelDay {
    // Null means that no allocation is set and all vacant rooms count; 0 is a real allocation that
    // leaves nothing available.
    QVariant Allocated;
    bool Closed = false;
};
using TLevelDays = std::map<std::pair<QDate, int>, TLevelDay>;

TLevelDays LevelDays(TDbState& AState, const TProcParams& AParams, int ALevel)
{
    TBaseQuery q(&AState);
    q.SetCommand(
        QStringLiteral("/*OTAGetInventory.Level*/SELECT r.DateStamp, l.FKRoomTypeNumber, r.RoomsAllocated,"
                       " rr.RestrictionType FROM RateLevelRoomTypeRestrictionXtab r"
                       " INNER JOIN RateLevelRoomTypeXtab l ON l.Id = r.FKRateLevelRoomTypeXTabId"
                       " INNER JOIN RateLevelRestriction rr ON rr.Id = r.FKRateLevelRestrictionId"
                       " WHERE l.FKRateLevelId = :Level AND r.DateStamp >= :Start AND r.DateStamp < :EndNext"));
    q.CommandParams().Set(QStringLiteral("Level"), ALevel);
    const QDate first = RestrictionDay(AParams.ParamByName(QStringLiteral("AStartDate")).Value);
    const QDate last = RestrictionDay(AParams.ParamByName(QStringLiteral("AEndDate")).Value);
    // The two dates may come in either order. The end is exclusive and one day on: 1 to 3 May
    // reads from 1 May to before 4 May, so a stamp with a time of day on 3 May is still found.
    q.CommandParams().Set(QStringLiteral("Start"), q.StateDialect().DateParam(std::min(first, last)));
    q.CommandParams().Set(QStringLiteral("EndNext"), q.StateDialect().DateParam(std::max(first, last).addDays(1)));
    TLevelDays days;
    for (q.Open(); !q.Eof(); q.Next()) {
        // Several restrictions can fall on the same day and room type, and they are merged into
        // one entry. The last allocation that is not null wins, while a single closing restriction
        // closes the day whatever the others say. A null room type reads as 0, the key of the
        // top-level link.
        TLevelDay& d = days[{RestrictionDay(q.FieldValue(0)), q.FieldValue(1).toInt()}];
        if (!q.FieldValue(2).isNull())
            d.Allocated = q.FieldValue(2).toInt();
        if (q.FieldValue(3).toInt() == int(rlrClose))
            d.Closed = true;
    }
    return days;
}

// Serves OTAGetInventory and, with AStatus, OTAGetStatus. The result starts with the same ten
// columns for both, and status adds Closed and Overbooked.
int Inventory(TDbState& AState, TProcParams& AParams, bool AStatus)
{
    const bool perRoomType = Flag(AParams, "APerRoomType");
    const bool onlyTopLevel = !AStatus && Flag(AParams, "AOnlyTopLevel");
    const bool specific = Flag(AParams, "ASpecRateLevelId");
    const bool overbook = AStatus && Flag(AParams, "AOutboundOverbookData");
    const int level = AParams.ParamByName(QStringLiteral("ARateLevelId")).AsInteger();
    const TNights nights = Nights(AState, AParams, perRoomType, Flag(AParams, "ACentralizedAllotment"));
    // The level's restrictions are read only with ASpecRateLevelId; without it ARateLevelId has no
    // effect on the figures.
    const TLevelDays levelDays = specific ? LevelDays(AState, AParams, level) : TLevelDays();

    auto rows = std::make_shared<TRowSet>();
    QList<TFieldDef> fields = {Field("DateStamp", ftDateTime),     Field("HotelNumber", ftInteger),
                               Field("RoomTypeNumber", ftInteger), Field("Rooms", ftInteger),
                               Field("Sold", ftInteger),           Field("OutOfOrder", ftInteger),
                               Field("Vacant", ftInteger),         Field("RateLevelId", ftInteger),
                               Field("RoomsAllocated", ftInteger), Field("Available", ftInteger)};
    if (AStatus)
        fields << Field("Closed", ftInteger) << Field("Overbooked", ftInteger);
    rows->SetFields(fields);
    // The map is sorted by day and then by room type, which gives the rows their order.
    for (const auto& [key, n] : nights) {
        const auto& [day, type] = key;
        TLevelDay levelDay;
        if (specific) {
            // The room type's own entry comes first and the top-level one (0) is the fallback. An
            // entry is taken whole: if the type's entry has only a closing, the allocation of the
            // top-level entry is not used. Totals for the hotel (type 0) and AOnlyTopLevel go
            // straight to the top-level entry.
            auto it = onlyTopLevel || type == 0 ? levelDays.end() : levelDays.find({day, type});
            if (it == levelDays.end())
                it = levelDays.find({day, 0});
            if (it != levelDays.end())
                levelDay = it->second;
        }
        // Overbooked nights can have a negative count, which is taken as 0 for what can be sold.
        // The Vacant column below still shows the count as it came.
        const qint64 vacant = std::max<qint64>(n.Vacant, 0);
        // The allocation is an upper limit and never adds rooms: 7 vacant with 5 allocated gives
        // 5, 3 vacant with 5 allocated gives 3.
        const qint64 available = levelDay.Allocated.isNull() ? vacant
                                                             : std::min<qint64>(vacant, levelDay.Allocated.toInt());
        // The values must stand in the order of the fields defined above. Without a specific level
        // RoomsAllocated shows the vacant rooms, with one it shows the allocation or null.
        QVariantList row = {QDateTime(day, QTime(0, 0)),
                            n.Hotel,
                            type == 0 ? NullInt() : QVariant(type),
                            int(n.Rooms),
                            int(n.Sold),
                            int(n.OutOfOrder),
                            int(n.Vacant),
                            specific ? QVariant(level) : NullInt(),
                            specific ? (levelDay.Allocated.isNull() ? NullInt() : levelDay.Allocated)
                                     : QVariant(int(vacant)),
                            int(std::max<qint64>(available, 0))};
        // A night is closed when nothing is available, even without a closing restriction.
        // Overbooked is filled only when AOutboundOverbookData is on: 12 sold of 10 rooms gives 2,
        // 8 sold gives 0.
        if (AStatus)
            row << (available <= 0 || levelDay.Closed ? 1 : 0)
                << (overbook ? int(std::max<qint64>(n.Sold - n.Rooms, 0)) : 0);
        rows->LoadRow(row);
    }
    // The rows reach the caller through ResultRows, not through the return value.
    AParams.ResultRows = rows;
    return 0;
}

int InventorySold(TDbState& AState, TProcParams& AParams)
{
    auto rows = std::make_shared<TRowSet>();
    rows->SetFields({Field("DateStamp", ftDateTime), Field("HotelNumber", ftInteger),
                     Field("RoomTypeNumber", ftInteger), Field("Sold", ftInteger)});
    // Always per room type and without allotments, so the key's second part is the room type
    // number.
    for (const auto& [key, n] : Nights(AState, AParams, true, false))
        rows->LoadRow({QDateTime(key.first, QTime(0, 0)), n.Hotel, key.second, int(n.Sold)});
    AParams.ResultRows = rows;
    return 0;
}

} // namespace

const std::vector<TSqlFunction>& InventoryFunctions()
{
    // Built on the first call and then kept, so the returned reference stays valid. Each statement
    // is named twice, once for the PostgreSQL body and once for SQLite's callback, and the two
    // must stay the same.
    static const std::vector<TSqlFunction> functions = {
        CountFunction("NumberOfRoomsForHotel", "AHotelCustomerNumber", kRoomsOfHotel, &SQLiteCount<&kRoomsOfHotel>),
        CountFunction("NumberOfRoomsForRoomType", "ARoomTypeNumber", kRoomsOfType, &SQLiteCount<&kRoomsOfType>)};
    return functions;
}

void RegisterInventoryProcedures()
{
    for (const TSqlFunction& function : InventoryFunctions())
        TSqlFunctionRegistry::Register(function);
    // A function and not a shared list, so that each procedure gets a copy of its own to extend
    // with further parameters.
    const auto period = [] {
        return std::vector<TProcParam>{Input("AStartDate", ftTimeStamp), Input("AEndDate", ftTimeStamp),
                                       Input("AHotelNumber", ftInteger, -1)};
    };
    std::vector<TProcParam> inventory = period();
    for (TProcParam p : {Input("ARateLevelId", ftInteger, -1), Input("APerRoomType", ftBoolean, 0),
                         Input("AOnlyTopLevel", ftBoolean, 0), Input("ASpecRateLevelId", ftBoolean, 0),
                         Input("ACentralizedAllotment", ftBoolean, 0)})
        inventory.push_back(p);
    // OTAGetStatus takes AOutboundOverbookData where OTAGetInventory takes AOnlyTopLevel.
    // Inventory reads each of the two only for the procedure that declares it.
    std::vector<TProcParam> status = period();
    for (TProcParam p : {Input("ARateLevelId", ftInteger, -1), Input("APerRoomType", ftBoolean, 0),
                         Input("ASpecRateLevelId", ftBoolean, 0), Input("ACentralizedAllotment", ftBoolean, 0),
                         Input("AOutboundOverbookData", ftBoolean, 0)})
        status.push_back(p);
    TStoredProcRegistry::Register(
        QStringLiteral("OTAGetInventory"), inventory,
        [](TDbState& AState, TProcParams& AParams) { return Inventory(AState, AParams, false); });
    TStoredProcRegistry::Register(QStringLiteral("OTAGetInventorySold"), period(), &InventorySold);
    TStoredProcRegistry::Register(QStringLiteral("OTAGetStatus"), status, [](TDbState& AState, TProcParams& AParams) {
        return Inventory(AState, AParams, true);
    });
}

} // namespace vendrix
