/*
 * Builds SQL over the Rooms table and answers questions about single rooms, counts, owners and
 * sub-types. The selection methods only collect statement parts on the instance, namely a select,
 * conditions and an order; no rooms are read until the caller opens it, and a method that clears
 * the conditions must come before those that add to them. Static lookups either run a short query
 * of their own or search the shared list in memory, which can lag behind the table and whose
 * current row they may move. Instance lookups by id search the rows the instance has already
 * loaded.
 */
#include "rooms/RoomFX.h"

#include "rooms/SharedRoomLists.h"

#include "core/NumberList.h"
#include "data/sets/BasicClient.h"
#include "data/sets/SharedQuery.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/RoomAllocationProfileXTabDef.h"
#include "schema/defs/RoomTypesDef.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TRoomFX");

// Passes a caller's comma list through the number check before it is put into SQL text. Callers
// take an empty result as "no restriction", except NumberOfRoomsByRoomType, which refuses it.
QString Numbers(const QString& AList, const QString& AMethod)
{
    return CheckedNumberList(AList, kClass, AMethod);
}

// A one-value read: the first column of the first row, else none.
QVariant Scalar(const QString& ASql, const TSqlParams& AParams = TSqlParams())
{
    TBaseQuery q;
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    // No row gives an invalid QVariant, whereas MAX over no rows gives one row holding NULL; ToInt
    // maps both to its fallback.
    return q.Eof() ? QVariant() : q.FieldValue(0);
}

int ToInt(const QVariant& AValue, int ANull)
{
    return AValue.isValid() && !AValue.isNull() ? AValue.toInt() : ANull;
}

// A room read by its id; false when it does not exist.
bool ReadRoom(TRoomFX& AQuery, int ARoomId)
{
    // The id has to be set before Open, as it is what narrows the read to one room.
    AQuery.Properties().SetRoomNumber(ARoomId);
    AQuery.Open();
    return !AQuery.Eof();
}

// A value of the room with that id on an open query, found by Locate.
QVariant LocatedValue(TRoomFX& AQuery, int ARoomId, const QString& AFieldName)
{
    // Locate moves the query's current row, so the id lookups built on this leave the instance on
    // the room they found. A closed query or an unknown id gives an invalid value, which the
    // callers turn into an empty text or 0.
    if (!AQuery.Active() || !AQuery.Locate(QStringLiteral("RoomNumber"), {ARoomId}))
        return QVariant();
    return AQuery.FieldByName(AFieldName);
}

} // namespace

TRoomFX::TRoomFX(TDbState* AState) : TBaseRoomsFX(AState, kClass) {}

TRoomFX& TRoomFX::Shared()
{
    return SharedOpenQuery<TRoomFX>(SharedListName(QStringLiteral("TRoomFX.Shared")), [](TRoomFX& AQuery) {
        // The hotel ranks before the visible number: room 205 of hotel 1 comes before room 101 of
        // hotel 2.
        AQuery.TableDef()->GetItem(QStringLiteral("HotelNumber")).SortNumber = 1;
        AQuery.TableDef()->GetItem(QStringLiteral("Number")).SortNumber = 2;
    });
}

void TRoomFX::ReloadShared()
{
    // The same object is closed and opened again, so references obtained from Shared() still refer
    // to the list, but callers must locate their room anew.
    TRoomFX& shared = Shared();
    shared.Close();
    shared.Open();
}

// Edits the rows in memory only and sends no statement; storing the value in the table is the
// caller's job and has to be done separately.
void TRoomFX::ChangeSharedRow(int ARoomId, const QString& AFieldName, const QVariant& AValue)
{
    TRowSet& rows = Shared().Result();
    const int key = rows.FieldIndex(QStringLiteral("RoomNumber"));
    const int field = rows.FieldIndex(AFieldName);
    // A field the list does not carry is ignored silently.
    if (key < 0 || field < 0)
        return;
    // The current row and the read-only flag belong to whoever else uses the list, so both are
    // kept here and put back after the loop.
    const int current = rows.RecNo();
    const bool readOnly = rows.ReadOnly;
    rows.ReadOnly = false;
    for (int row = 0; row < rows.RecordCount(); ++row) {
        if (rows.ValueInRow(row, key).toInt() != ARoomId)
            continue;
        rows.SetRecNo(row);
        rows.Edit();
        rows.SetFieldValue(field, AValue);
        rows.Post();
        // Folds the edit into the loaded data, so the row does not remain as a pending change of
        // the list.
        rows.MergeChangeLog();
    }
    rows.ReadOnly = readOnly;
    // An empty list has no valid row to return to, hence the range check.
    if (current >= 0 && current < rows.RecordCount())
        rows.SetRecNo(current);
}

// Gives columns that sort a child room directly behind its parent. Parent 101 gets MasterNumber
// 101 and SubNumber -1; its child numbered 3 gets 101 and 3, so the parent comes first. The text
// starts with a comma because it continues a select list.
QString TRoomFX::AddMasterSubNumberColumns(const QString& AAlias) const
{
    const QString room = AAlias.isEmpty() ? QString() : AAlias + QLatin1Char('.');
    const QString top = QStringLiteral("COALESCE(%1ParentRoomNumber, 0) = 0").arg(room);
    return QStringLiteral(", CASE WHEN %1 THEN %2Number ELSE (SELECT P.Number FROM Rooms P%3"
                          " WHERE P.RoomNumber = %2ParentRoomNumber) END AS MasterNumber"
                          ", CASE WHEN %1 THEN -1 ELSE %2Number END AS SubNumber")
        .arg(top, room, GetTableHintSQL());
}

void TRoomFX::SelectAllRooms()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAllRooms"),
                    QStringLiteral("SELECT Rooms.*") + AddMasterSubNumberColumns(QStringLiteral("Rooms"))
                        + QStringLiteral(" FROM Rooms") + GetTableHintSQL());
    // MasterNumber and SubNumber are aliases from the select list above, so this order works only
    // together with that select.
    SetOrderBySQL(QStringLiteral("ORDER BY HotelNumber, MasterNumber, SubNumber"));
}

// The left join keeps rooms that have no address; their address columns are NULL.
void TRoomFX::SelectAddress()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAddress"),
                    QStringLiteral("SELECT Rooms.*, Address.* FROM Rooms") + GetTableHintSQL()
                        + QStringLiteral(" LEFT JOIN Address") + GetTableHintSQL()
                        + QStringLiteral(" ON Address.Id = Rooms.FK_AddressId"));
}

void TRoomFX::SelectWithType()
{
    // Type is a column of the room types, not of Rooms, so its definition is borrowed from there.
    // The check keeps a second call from adding it twice.
    if (TableDef()->Exist(QStringLiteral("Type")) < 0)
        TableDef()->Add(OrvantaDef().RoomTypes().GetItem(QStringLiteral("Type")), QStringLiteral("Type"));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithType"),
                    QStringLiteral("SELECT Rooms.*, RoomTypes.Type, RoomTypes.DefaultPax, RoomTypes.MaxPax,"
                                   " RoomTypes.RoomTypeNumber FROM Rooms")
                        + GetTableHintSQL() + QStringLiteral(" INNER JOIN RoomTypes") + GetTableHintSQL()
                        + QStringLiteral(" ON RoomTypes.RoomTypeNumber = Rooms.RoomTypeNumber"));
}

void TRoomFX::SelectWithType(const QString& AHotelNumber)
{
    // Qualified: the joined room types have a hotel number too.
    SelectHotelNumber(AHotelNumber, QStringLiteral("Rooms"));
    SelectWithType();
}

// Combines the type join with the parent and child order of SelectAllRooms. Here the hotel number
// in the order must be qualified, since both joined tables have one.
void TRoomFX::SelectWithTypeOrderByMasterSub()
{
    if (TableDef()->Exist(QStringLiteral("Type")) < 0)
        TableDef()->Add(OrvantaDef().RoomTypes().GetItem(QStringLiteral("Type")), QStringLiteral("Type"));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithTypeOrderByMasterSub"),
                    QStringLiteral("SELECT Rooms.*, RoomTypes.Type, RoomTypes.DefaultPax, RoomTypes.MaxPax")
                        + AddMasterSubNumberColumns(QStringLiteral("Rooms")) + QStringLiteral(" FROM Rooms")
                        + GetTableHintSQL() + QStringLiteral(" INNER JOIN RoomTypes") + GetTableHintSQL()
                        + QStringLiteral(" ON RoomTypes.RoomTypeNumber = Rooms.RoomTypeNumber"));
    SetOrderBySQL(QStringLiteral("ORDER BY Rooms.HotelNumber, MasterNumber, SubNumber"));
}

// Discards whatever conditions were added earlier, so further ones must follow this call.
// ARoomNumber is the id, not the visible number.
void TRoomFX::SelectType(int ARoomNumber)
{
    SelectWithType();
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("WHERE Rooms.RoomNumber = %1").arg(ARoomNumber));
}

// Needs one of the selects that join RoomTypes. The text is bound as a parameter, so quotes in it
// cannot change the statement.
void TRoomFX::SelectRoomTypeText(const QString& ARoomType)
{
    WhereSQL().Add(QStringLiteral("AND RoomTypes.Type = :RoomTypeText"));
    Params().Set(QStringLiteral("RoomTypeText"), ARoomType);
}

void TRoomFX::SelectCountPerRoomType()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCountPerRoomType"),
                    QStringLiteral("SELECT COUNT(*) AS TotalRooms, RoomTypeNumber FROM Rooms") + GetTableHintSQL());
    // After the conditions the caller adds: the grouping takes the order's place.
    SetOrderBySQL(QStringLiteral("GROUP BY RoomTypeNumber"));
}

// An empty list adds no condition and therefore selects every room, not none.
void TRoomFX::SelectByNumber(const QString& ANumberCSV)
{
    const QString numbers = Numbers(ANumberCSV, QStringLiteral("SelectByNumber"));
    if (!numbers.isEmpty())
        WhereSQL().Add(QStringLiteral("AND Number IN (%1)").arg(numbers));
}

// Qualified with the table name, so it also fits the selects that join other tables.
void TRoomFX::SelectByStartRoomNumber(int AStartRoomNumber)
{
    WhereSQL().Add(QStringLiteral("AND Rooms.Number >= %1").arg(AStartRoomNumber));
}

// Both ends are included: 101 and 110 keep rooms 101 and 110. A minimum above the maximum matches
// nothing.
void TRoomFX::SelectMinMaxNumber(int AMinNumber, int AMaxNumber)
{
    WhereSQL().Add(QStringLiteral("AND Number BETWEEN %1 AND %2").arg(AMinNumber).arg(AMaxNumber));
}

// Appends joins to the select already set, so the select must come first. A room links to its
// hotel's customer record and from there to the user's rights; a room without a hotel number finds
// no customer and drops out.
void TRoomFX::SelectByLoginHotels(int AUseriDNumber)
{
    SelectSQL().Add(QStringLiteral(" INNER JOIN Customer") + GetTableHintSQL()
                    + QStringLiteral(" ON Rooms.HotelNumber = Customer.HotelNumber INNER JOIN PersonelHotelXTab")
                    + GetTableHintSQL()
                    + QStringLiteral(" ON PersonelHotelXTab.FK_HotelCustomerNumber = Customer.CustomerNumber"
                                     " AND PersonelHotelXTab.FK_UserIdNumber = %1")
                          .arg(AUseriDNumber));
}

void TRoomFX::SelectHotelNumber(int AHotelNumber, const QString& AAlias)
{
    // Clears before looking at the number, so other conditions have to be added after this call.
    // The overloads taking a text list keep the existing conditions instead.
    WhereSQL().Clear();
    if (AHotelNumber < 0)
        return;
    const QString alias = AAlias.isEmpty() ? QStringLiteral("Rooms") : AAlias;
    WhereSQL().Add(
        QStringLiteral("AND (%1.%2=%3 OR %1.%2 IS NULL)").arg(alias, QStringLiteral("HotelNumber")).arg(AHotelNumber));
}

void TRoomFX::SelectHotelNumber(const QString& AHotelNumber, const QString& AAlias)
{
    const QString hotels = Numbers(AHotelNumber, QStringLiteral("SelectHotelNumber"));
    if (hotels.isEmpty())
        return;
    const QString column = AAlias.isEmpty() ? QStringLiteral("HotelNumber") : AAlias + QStringLiteral(".HotelNumber");
    // A room without a hotel counts as hotel 0, so the list 0,2 finds it along with the rooms of
    // hotel 2, while the list 2 leaves it out.
    WhereSQL().Add(QStringLiteral("AND COALESCE(%1, 0) IN (%2)").arg(column, hotels));
}

void TRoomFX::SelectHotelNumber(const QString& AHotelNumberCSV, const QString& ARoomTypeCSV, const QString& AAlias)
{
    const QString prefix = AAlias.isEmpty() ? QString() : AAlias + QLatin1Char('.');
    const QString types = Numbers(ARoomTypeCSV, QStringLiteral("SelectHotelNumber"));
    if (!types.isEmpty())
        WhereSQL().Add(QStringLiteral("AND %1RoomTypeNumber IN (%2)").arg(prefix, types));
    // The text -1 stands for any hotel and must be caught before the number check, or it would
    // become a condition on hotel -1.
    if (AHotelNumberCSV.trimmed() != QLatin1String("-1")) {
        const QString hotels = Numbers(AHotelNumberCSV, QStringLiteral("SelectHotelNumber"));
        if (!hotels.isEmpty())
            WhereSQL().Add(QStringLiteral("AND COALESCE(%1HotelNumber, 0) IN (%2)").arg(prefix, hotels));
    }
    // The order comes from the table definition here, not from an order text, so the statement is
    // explicitly marked as changed.
    TableDef()->GetItem(QStringLiteral("Number")).SortNumber = 1;
    SetSqlChanged(true);
}

// A hotel of -1 becomes the text that the list overload reads as any hotel. Unlike the
// two-argument int overload, this one leaves earlier conditions in place.
void TRoomFX::SelectHotelNumber(int AHotelNumber, const QString& ARoomTypeCSV, const QString& AAlias)
{
    SelectHotelNumber(QString::number(AHotelNumber), ARoomTypeCSV, AAlias);
}

void TRoomFX::OrderByNumber()
{
    SetOrderBySQL(QStringLiteral("ORDER BY Number"));
}

void TRoomFX::OrderByHotelNumberNumber()
{
    SetOrderBySQL(QStringLiteral("ORDER BY HotelNumber,Number"));
}

void TRoomFX::SelectWithAllocationProfile(int AAllocationProfile, int ATopLimit)
{
    const TTableDef& link = OrvantaDef().RoomAllocationProfileXTab();
    // Both columns come from the link table, so their definitions are added to this query's own,
    // once each.
    for (const QString& name : {QStringLiteral("AllocationProfileNumber"), QStringLiteral("SortNumber")})
        if (TableDef()->Exist(name) < 0)
            TableDef()->Add(link.GetItem(name), name);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithAllocationProfile"),
                    QStringLiteral("SELECT Rooms.*, X.AllocationProfileNumber, X.SortNumber FROM"
                                   " RoomAllocationProfileXTab X")
                        + GetTableHintSQL() + QStringLiteral(" INNER JOIN Rooms") + GetTableHintSQL()
                        + QStringLiteral(" ON Rooms.RoomNumber = X.RoomNumber"));
    WhereSQL().Add(QStringLiteral("AND X.AllocationProfileNumber = %1").arg(AAllocationProfile));
    QString order = QStringLiteral("ORDER BY X.SortNumber, Rooms.Number");
    // The limit travels in the order text because it has to be the last part of the statement.
    // With 1 it gives the room with the lowest SortNumber, and on a tie the lowest visible number;
    // 0 or less means no limit.
    if (ATopLimit > 0)
        order += QStringLiteral(" LIMIT %1").arg(ATopLimit);
    SetOrderBySQL(order);
}

// Both numbers are needed because the visible one repeats between hotels. Searches the shared list
// and moves its current row on success; -1 means the list holds no such room.
int TRoomFX::GetRoomIDFromRoomNumber(int ARoomNumber, int AHotelNumber)
{
    TRoomFX& rooms = Shared();
    if (!rooms.Locate(QStringLiteral("Number;HotelNumber"), {ARoomNumber, AHotelNumber}))
        return -1;
    return rooms.Properties().RoomNumber();
}

// Reads the table through a query of its own, so it also finds rooms the shared list does not hold
// yet. An unknown id gives 0.
int TRoomFX::GetRoomNumberFromRoomID(int ARoomNumberPrimaryKey)
{
    TRoomFX q;
    return ReadRoom(q, ARoomNumberPrimaryKey) ? q.Properties().Number() : 0;
}

QString TRoomFX::GetRoomNumberID(int ARoomNumberID)
{
    const QVariant number = LocatedValue(*this, ARoomNumberID, QStringLiteral("Number"));
    return number.isNull() ? QString() : number.toString();
}

// Takes the id despite the parameter's name. -1 means there is no such room, whereas
// GetHotelNumberFromRoomID, which searches the loaded rows, answers 0 for that.
int TRoomFX::GetHotelNumber(int ARoomNumber)
{
    TRoomFX q;
    return ReadRoom(q, ARoomNumber) ? q.Properties().HotelNumber() : -1;
}

int TRoomFX::GetHotelNumberFromRoomID(int ARoomNumberID)
{
    return ToInt(LocatedValue(*this, ARoomNumberID, QStringLiteral("HotelNumber")), 0);
}

int TRoomFX::GetRoomTypeNumber(int ARoomID)
{
    TRoomFX q;
    return ReadRoom(q, ARoomID) ? q.Properties().RoomTypeNumber() : -1;
}

int TRoomFX::RoomTypeNumber(int ARoomNumberID)
{
    return ToInt(LocatedValue(*this, ARoomNumberID, QStringLiteral("RoomTypeNumber")), 0);
}

// Empty for an unknown id and also for a room whose type number has no room type, since the select
// uses an inner join.
QString TRoomFX::GetRoomType(int ARoomNumber)
{
    TRoomFX q;
    q.SelectType(ARoomNumber);
    q.Open();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("Type")).toString();
}

// Returns the first match in the order of the loaded rows, which is the lowest number only if the
// query was sorted that way. Rows are read by index, so the current row stays put; a closed query
// or a hotel without rooms gives 0.
int TRoomFX::GetFirstNumber(int AHotelNumber)
{
    if (!Active())
        return 0;
    const int hotel = FieldIndex(QStringLiteral("HotelNumber"));
    const int number = FieldIndex(QStringLiteral("Number"));
    for (int row = 0; row < RecordCount(); ++row) {
        const QVariant value = ValueInRow(row, hotel);
        if (!value.isNull() && value.toInt() == AHotelNumber)
            return ValueInRow(row, number).toInt();
    }
    return 0;
}

// A negative hotel takes the maximum over all rooms. With a hotel given, rooms whose hotel is NULL
// are not considered, and a hotel without rooms gives 0.
int TRoomFX::GetMaxRoomNumber(int AHotelNumber)
{
    if (AHotelNumber < 0)
        return ToInt(Scalar(QStringLiteral("/*TRoomFX.GetMaxRoomNumber*/SELECT MAX(Number) FROM Rooms")), 0);
    TSqlParams params;
    params.Set(QStringLiteral("HotelNumber"), AHotelNumber);
    return ToInt(Scalar(QStringLiteral("/*TRoomFX.GetMaxRoomNumber*/SELECT MAX(Number) FROM Rooms"
                                       " WHERE HotelNumber = :HotelNumber"),
                        params),
                 0);
}

bool TRoomFX::HasInternet(int ARoomID)
{
    TRoomFX q;
    return ReadRoom(q, ARoomID) && q.Properties().InternetAccessAllowed();
}

bool TRoomFX::DoCharge(int ARoomID)
{
    try {
        TRoomFX q;
        return ReadRoom(q, ARoomID) && q.Properties().ChargeHeat();
    } catch (const std::exception&) {
        // Only an exception while reading answers true; an id that simply has no row falls through
        // the test above and answers false.
        return true;
    }
}

// The small query finds the room, then the shared list is moved to it. The pointer refers to that
// list, so the caller must not delete it and should read it before another lookup moves the row.
// Also null when the shared list does not hold the room yet.
TRoomFX* TRoomFX::FirstRoomInAllocationProfile(int AAllocationProfileNumber)
{
    TRoomFX q;
    q.SelectWithAllocationProfile(AAllocationProfileNumber, 1);
    q.Open();
    if (q.Eof())
        return nullptr;
    TRoomFX& shared = Shared();
    return shared.Locate(QStringLiteral("RoomNumber"), {q.Properties().RoomNumber()}) ? &shared : nullptr;
}

// True means the statement ran, not that a room had the id, as the number of changed rows is not
// looked at. The shared list keeps the old note.
bool TRoomFX::SetNote(TDbState* AState, int ARoomNumber, const QString& ANote)
{
    try {
        TBaseQuery q(AState);
        q.SetCommand(
            QStringLiteral("/*TRoomFX.SetNote*/UPDATE Rooms SET NOTES = :Note WHERE RoomNumber = :RoomNumber"));
        q.CommandParams().Set(QStringLiteral("Note"), ANote);
        q.CommandParams().Set(QStringLiteral("RoomNumber"), ARoomNumber);
        q.ExecSQL();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TRoomFX::SetElectricity(TDbState* AState, int ARoomId, double AReading)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TRoomFX.SetElectricity*/UPDATE Rooms SET ELECTRICITY = :Reading"
                                " WHERE RoomNumber = :RoomNumber"));
    q.CommandParams().Set(QStringLiteral("Reading"), AReading);
    q.CommandParams().Set(QStringLiteral("RoomNumber"), ARoomId);
    // Judged by the number of changed rows; unlike SetNote, a failing statement raises here
    // instead of answering false.
    return q.ExecSQL() > 0;
}

namespace {

int CountOfRoom(const QString& ASql, int ARoomId)
{
    TSqlParams params;
    params.Set(QStringLiteral("RoomNumber"), ARoomId);
    return ToInt(Scalar(ASql, params), 0);
}

} // namespace

bool TRoomFX::RoomIdExists(int ARoomId)
{
    return CountOfRoom(
               QStringLiteral("/*TRoomFX.RoomIdExists*/SELECT COUNT(*) FROM Rooms WHERE RoomNumber = :RoomNumber"),
               ARoomId)
           > 0;
}

int TRoomFX::GetMaxRoomId()
{
    return ToInt(Scalar(QStringLiteral("/*TRoomFX.GetMaxRoomId*/SELECT MAX(RoomNumber) FROM Rooms")), 0);
}

int TRoomFX::CountAllocationProfileLinks(int ARoomId)
{
    return CountOfRoom(QStringLiteral("/*TRoomFX.CountAllocationProfileLinks*/SELECT COUNT(*) FROM"
                                      " RoomAllocationProfileXTab WHERE RoomNumber = :RoomNumber"),
                       ARoomId);
}

// With markers, every line on the room counts. Without them the join to the line's references
// keeps only numbers above 0, which leaves out the out-of-order and out-for-service markers 0 and
// -2.
int TRoomFX::CountBookingLines(int ARoomId, bool AWithMarkers)
{
    return CountOfRoom(AWithMarkers ? QStringLiteral("/*TRoomFX.CountBookingLines*/SELECT COUNT(*) FROM"
                                                     " ReservationRoomline WHERE RoomNumber = :RoomNumber")
                                    : QStringLiteral("/*TRoomFX.CountBookingLines*/SELECT COUNT(*) FROM"
                                                     " ReservationRoomline RL INNER JOIN ReservationRoomLineXTab X"
                                                     " ON X.LINENUMBER = RL.LINENUMBER"
                                                     " WHERE RL.RoomNumber = :RoomNumber AND X.ReferenceNumber > 0"),
                       ARoomId);
}

std::vector<TOwnerSettlementRoom> TRoomFX::SelectOwnerSettlement(bool AOnlyWithOwner, const QString& ARoomNumbers,
                                                                 const QString& AHotelNumbers)
{
    // Despite the name, these are matched against RoomNumber, so the list must hold ids and not
    // visible numbers.
    const QString rooms = Numbers(ARoomNumbers, QStringLiteral("SelectOwnerSettlement"));
    const QString hotels = Numbers(AHotelNumbers, QStringLiteral("SelectOwnerSettlement"));
    // The condition that is always true lets each optional part below begin with AND, whichever of
    // them are used.
    QString sql = QStringLiteral("/*TRoomFX.SelectOwnerSettlement*/SELECT RoomNumber, CustomerNumber, HotelNumber,"
                                 " OwnerSettlementType, OwnerSettlementPercent, Number FROM Rooms WHERE 1 = 1");
    if (AOnlyWithOwner)
        sql += QStringLiteral(" AND COALESCE(CustomerNumber, 0) > 0");
    if (!rooms.isEmpty())
        sql += QStringLiteral(" AND RoomNumber IN (%1)").arg(rooms);
    if (!hotels.isEmpty())
        sql += QStringLiteral(" AND COALESCE(HotelNumber, 0) IN (%1)").arg(hotels);
    sql += QStringLiteral(" ORDER BY HotelNumber, Number");
    TBaseQuery q;
    q.SetCommand(sql);
    q.Open();
    std::vector<TOwnerSettlementRoom> result;
    for (q.First(); !q.Eof(); q.Next())
        result.push_back({q.FieldValue(0).toInt(), ToInt(q.FieldValue(1), 0), ToInt(q.FieldValue(2), 0),
                          ToInt(q.FieldValue(3), 0), q.FieldValue(4).toDouble(), ToInt(q.FieldValue(5), 0)});
    return result;
}

// Runs one update per room on the caller's state. An exception ends the loop with the earlier
// rooms already updated there, so keeping or undoing them is up to the caller's unit of work.
void TRoomFX::SaveOwnerSettlement(TDbState* AState, const std::vector<TOwnerSettlementRoom>& ARooms)
{
    for (const TOwnerSettlementRoom& room : ARooms) {
        TBaseQuery q(AState);
        q.SetCommand(
            QStringLiteral("/*TRoomFX.SaveOwnerSettlement*/UPDATE Rooms SET CustomerNumber = :CustomerNumber,"
                           " OwnerSettlementType = :OwnerSettlementType,"
                           " OwnerSettlementPercent = :OwnerSettlementPercent WHERE RoomNumber = :RoomNumber"));
        // An owner number of 0 or less is bound as a NULL of integer type, so the room then counts
        // as having no owner.
        q.CommandParams().Set(QStringLiteral("CustomerNumber"), room.CustomerNumber > 0
                                                                    ? QVariant(room.CustomerNumber)
                                                                    : QVariant(QMetaType(QMetaType::Int)));
        q.CommandParams().Set(QStringLiteral("OwnerSettlementType"), room.OwnerSettlementType);
        q.CommandParams().Set(QStringLiteral("OwnerSettlementPercent"), room.OwnerSettlementPercent);
        q.CommandParams().Set(QStringLiteral("RoomNumber"), room.RoomNumber);
        q.ExecSQL();
    }
}

// Counts in the shared list without a query. With three rooms whose parents are NULL, 0 and 12,
// sroRooms counts the second, sroBeds the third, and any other mode all three. A negative hotel
// means all hotels.
int TRoomFX::NumberOfRooms(int AHotelNumber, TShowRoomOption AShowMode)
{
    TRoomFX& rooms = Shared();
    const int parent = rooms.FieldIndex(QStringLiteral("ParentRoomNumber"));
    const int hotel = rooms.FieldIndex(QStringLiteral("HotelNumber"));
    int count = 0;
    for (int row = 0; row < rooms.RecordCount(); ++row) {
        // As the list's filter reads them: a NULL parent is neither 0 nor above it.
        const QVariant parentRoom = rooms.ValueInRow(row, parent);
        if (AShowMode == sroRooms && (parentRoom.isNull() || parentRoom.toInt() != 0))
            continue;
        if (AShowMode == sroBeds && (parentRoom.isNull() || parentRoom.toInt() <= 0))
            continue;
        const QVariant roomHotel = rooms.ValueInRow(row, hotel);
        if (AHotelNumber >= 0 && (roomHotel.isNull() || roomHotel.toInt() != AHotelNumber))
            continue;
        ++count;
    }
    return count;
}

// Asks the table, not the shared list, so newly stored rooms count. An empty list counts every
// room, while a list, even one with 0 in it, leaves out rooms whose hotel is NULL.
int TRoomFX::NumberOfRooms(const QString& AHotelNumber)
{
    const QString hotels = Numbers(AHotelNumber, QStringLiteral("NumberOfRoomsByString"));
    QString sql = QStringLiteral("/*TRoomFX.NumberOfRoomsByString*/SELECT COUNT(*) FROM Rooms");
    if (!hotels.isEmpty())
        sql += QStringLiteral(" WHERE HotelNumber IN (%1)").arg(hotels);
    return ToInt(Scalar(sql), 0);
}

int TRoomFX::NumberOfRooms(const QString& AHotelNumber, TShowRoomOption AShowMode)
{
    const QString hotels = Numbers(AHotelNumber, QStringLiteral("NumberOfRoomsByString"));
    QStringList where;
    if (!hotels.isEmpty())
        where << QStringLiteral("HotelNumber IN (%1)").arg(hotels);
    // In contrast to the count over the shared list, a NULL parent is read as 0 here, so such a
    // room counts for sroRooms.
    if (AShowMode == sroRooms)
        where << QStringLiteral("COALESCE(ParentRoomNumber, 0) = 0");
    else if (AShowMode == sroBeds)
        where << QStringLiteral("COALESCE(ParentRoomNumber, 0) > 0");
    QString sql = QStringLiteral("/*TRoomFX.NumberOfRoomsByString*/SELECT COUNT(*) FROM Rooms");
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    return ToInt(Scalar(sql), 0);
}

int TRoomFX::NumberOfRoomsByRoomType(const QString& ARoomTypes, const QString& AHotelNumberStr,
                                     TShowRoomOption AShowMode)
{
    const QString types = Numbers(ARoomTypes, QStringLiteral("NumberOfRoomsByRoomType"));
    // Without a type the IN list would be empty, which is not valid SQL, so the call is refused
    // before the statement is built.
    if (types.isEmpty())
        throw EOrvantaException(kClass, QStringLiteral("NumberOfRoomsByRoomType"),
                                QStringLiteral("No room type given"));
    const QString hotels = Numbers(AHotelNumberStr, QStringLiteral("NumberOfRoomsByRoomType"));
    QString sql = QStringLiteral("/*TRoomFX.NumberOfRoomsByRoomType*/SELECT COUNT(*) AS TotalRooms FROM Rooms"
                                 " WHERE RoomTypeNumber IN (%1)")
                      .arg(types);
    if (!hotels.isEmpty())
        sql += QStringLiteral(" AND COALESCE(HotelNumber, 0) IN (%1)").arg(hotels);
    if (AShowMode == sroBeds)
        sql += QStringLiteral(" AND ParentRoomNumber IS NOT NULL");
    else if (AShowMode == sroRooms)
        sql += QStringLiteral(" AND ParentRoomNumber IS NULL");
    return ToInt(Scalar(sql), 0);
}

// Shows a hotel's name in the grid by matching this query's HotelNumber with the same field in
// ADataSet and displaying LASTNAME; ADataSet must provide both fields.
void TRoomFX::AddHotelLookupField(TDataSet* ADataSet)
{
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smAuto));
    Client().AddLookupField(QStringLiteral("HotelStr"), ftString, TBasicClient::kLookupResultSize,
                            QStringLiteral("HotelNumber"), ADataSet, QStringLiteral("HotelNumber"),
                            QStringLiteral("LASTNAME"));
}

// Works like the hotel lookup, but matches OwnerSettlementType with PK_OwnerSettlementType and
// displays Text.
void TRoomFX::AddOwnerSettlementTypeLookupField(TDataSet* ADataSet)
{
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smAuto));
    Client().AddLookupField(QStringLiteral("OwnerSettlementTypeStr"), ftString, TBasicClient::kLookupResultSize,
                            QStringLiteral("OwnerSettlementType"), ADataSet, QStringLiteral("PK_OwnerSettlementType"),
                            QStringLiteral("Text"));
}

// Depends on the query standing on a room. It reads on the query's own state, the one
// UpdateSubTypes writes to.
QList<int> TRoomFX::CurrentSubTypes()
{
    TBaseQuery q(State());
    q.SetCommand(QStringLiteral("/*TRoomFX.SubTypes*/SELECT SubTypeNumber FROM RoomRoomSubTypeXTab"
                                " WHERE RoomNumber = :RoomNumber"));
    q.CommandParams().Set(QStringLiteral("RoomNumber"), Properties().RoomNumber());
    q.Open();
    QList<int> numbers;
    for (q.First(); !q.Eof(); q.Next())
        numbers << q.FieldValue(0).toInt();
    return numbers;
}

// Stops at the first ticked item that decides the result. For a room with sub-types 2 and 5,
// ticking 5 and 7 matches with bfOR but not with bfAND.
bool TRoomFX::SubTypesMatch(const QList<TSubTypeItem>& ACheckListBox, TBooleanFunction ABooleanFunction)
{
    if (ABooleanFunction != bfOR && ABooleanFunction != bfAND)
        return false;
    const QList<int> has = CurrentSubTypes();
    for (const TSubTypeItem& item : ACheckListBox) {
        if (!item.Checked)
            continue;
        if (ABooleanFunction == bfOR && has.contains(item.SubTypeNumber))
            return true;
        if (ABooleanFunction == bfAND && !has.contains(item.SubTypeNumber))
            return false;
    }
    // Reached when no item decided: bfAND has found every ticked sub-type, bfOR none. With nothing
    // ticked, bfAND therefore matches any room and bfOR no room.
    return ABooleanFunction == bfAND;
}

// Replaces the whole set: all links are deleted, then the wanted ones inserted, so an empty
// ASubtypesStr leaves the room without sub-types. The wanted ones are chosen by the text list, not
// by the Checked flags. A failing statement raises; the result is true whenever the method
// returns.
bool TRoomFX::UpdateSubTypes(const QList<TSubTypeItem>& ACheckListBox, const QString& ASubtypesStr)
{
    const int room = Properties().RoomNumber();
    TBaseQuery remove(State());
    remove.SetCommand(
        QStringLiteral("/*TRoomFX.UpdateSubTypes*/DELETE FROM RoomRoomSubTypeXTab WHERE RoomNumber = :RoomNumber"));
    remove.CommandParams().Set(QStringLiteral("RoomNumber"), room);
    remove.ExecSQL();
    const QString wanted = ASubtypesStr.toUpper();
    for (const TSubTypeItem& item : ACheckListBox) {
        // The surrounding quotes make the search match whole names: an item Sea is not found in a
        // list holding only "Sea view". Both sides are in upper case, so case does not matter.
        if (!wanted.contains(QLatin1Char('"') + item.Text.toUpper() + QLatin1Char('"')))
            continue;
        TBaseQuery insert(State());
        insert.SetCommand(QStringLiteral("/*TRoomFX.UpdateSubTypes*/INSERT INTO RoomRoomSubTypeXTab"
                                         " (RoomNumber, SubTypeNumber) VALUES (:RoomNumber, :SubTypeNumber)"));
        insert.CommandParams().Set(QStringLiteral("RoomNumber"), room);
        insert.CommandParams().Set(QStringLiteral("SubTypeNumber"), item.SubTypeNumber);
        insert.ExecSQL();
    }
    return true;
}

} // namespace vendrix
