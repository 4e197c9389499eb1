/*
 * Builds selections of room types and answers questions about them from two sources. The parent,
 * chain and room total functions look in the rows of Shared, which are as old as its last opening
 * or ReloadShared, while GetRoomType, GetMaxPax, HasChildren and the Count functions ask the
 * database at each call. Cached makes the named lists and opens them. The Select methods only add
 * to a query's statement: a selection with its FROM comes before the methods that append a join,
 * and Open comes last.
 */
#include "rooms/roomtypes/RoomTypeFX.h"

#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "data/Nexus.h"
#include "data/sets/BasicClient.h"
#include "rooms/SharedRoomLists.h"
#include "settings/HotelList.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TRoomTypeFX");

// A cached list of the nexus under its name, made on first use; ASelect selects
// and opens it when it is made, or at every call with AEveryCall.
TRoomTypeFX& Cached(const QString& AName, const std::function<void(TRoomTypeFX&)>& ASelect, bool AEveryCall)
{
    using TShared = TObjectComponent<TRoomTypeFX>;
    // Only the factory sets this, so it tells a list created by this call from one found under the
    // name. A found list is returned with the rows it has, unless AEveryCall asks for a new
    // selection.
    bool made = false;
    const QString name = SharedListName(AName);
    TShared& shared = GetNexus().FindOrCreate<TShared>(name, [&] {
        made = true;
        return std::make_unique<TShared>(name, std::make_unique<TRoomTypeFX>());
    });
    TRoomTypeFX& list = *shared.Item;
    // The old statement is dropped before ASelect runs; otherwise a list selected at every call
    // would gather the joins of all earlier calls.
    if (made || AEveryCall) {
        list.Close();
        list.ClearSQL(false);
        ASelect(list);
        list.Open();
    }
    return list;
}

// Runs AWork on the shared list and puts its cursor back.
template <typename TResult>
TResult KeepingCursor(const std::function<TResult(TRoomTypeFX&)>& AWork)
{
    TRoomTypeFX& shared = TRoomTypeFX::Shared();
    // The position is taken before the work, since a Locate in it moves the cursor that all users
    // of the shared list have in common.
    const int row = shared.RecNo();
    TResult result = AWork(shared);
    // A position outside the list's present rows, as with an empty list, is not restored. The
    // result was taken as a value before this, so moving the cursor does not change it.
    if (row >= 0 && row < shared.RecordCount())
        shared.SetRecNo(row);
    return result;
}

int IntOr(const QVariant& AValue, int ANull)
{
    return AValue.isValid() && !AValue.isNull() ? AValue.toInt() : ANull;
}

// A column of the shared row of the room type; invalid when it is not listed.
QVariant SharedValue(TRoomTypeFX& AShared, int ARoomTypeNumber, const QString& AFieldName)
{
    // Leaves the cursor on the row found, so callers that must not disturb the list go through
    // KeepingCursor.
    if (!AShared.Locate(QStringLiteral("RoomTypeNumber"), {ARoomTypeNumber}))
        return QVariant();
    // A listed type with a null column gives 0 and an unlisted type an invalid value. The callers
    // here pass the result to IntOr with 0 and so treat both alike.
    const QVariant value = AShared.FieldByName(AFieldName);
    return value.isNull() ? QVariant(0) : value;
}

// The shared rows' room type numbers that AAccept takes, in the shared order.
QList<int> SharedNumbers(const std::function<bool(TRoomTypeFX&, int)>& AAccept)
{
    // Goes through the rows by their number instead of locating them; the results keep the order
    // of the list, which matters to a caller that takes the first one.
    TRoomTypeFX& shared = TRoomTypeFX::Shared();
    const int number = shared.FieldIndex(QStringLiteral("RoomTypeNumber"));
    QList<int> numbers;
    for (int row = 0; row < shared.RecordCount(); ++row)
        if (AAccept(shared, row))
            numbers << shared.ValueInRow(row, number).toInt();
    return numbers;
}

// Null reads as 0, so a null parent, resource type or interval counts as none in the tests built
// on this.
int RowInt(TRoomTypeFX& AShared, int ARow, const QString& AFieldName)
{
    return IntOr(AShared.ValueInRow(ARow, AShared.FieldIndex(AFieldName)), 0);
}

// One value of the room type read by a query of its own.
QVariant ReadValue(int ARoomTypeNumber, const QString& AFieldName)
{
    // Costs one query per call but gives the stored value even when the shared list is older. An
    // unknown room type gives an invalid value, which the callers turn into an empty text, 0 or
    // -1.
    TRoomTypeFX q;
    q.Properties().SetRoomTypeNumber(ARoomTypeNumber);
    q.Open();
    return q.Eof() ? QVariant() : q.FieldByName(AFieldName);
}

} // namespace

TRoomTypeFX::TRoomTypeFX(TDbState* AState) : TBaseRoomTypesFX(AState, kClass)
{
    // The default order is hotel, then sort number, then type: within one hotel, sort number 2
    // comes before 5, and the type decides between equal sort numbers.
    TableDef()->GetItem(QStringLiteral("HotelNumber")).SortNumber = 1;
    TableDef()->GetItem(QStringLiteral("SortNumber")).SortNumber = 2;
    TableDef()->GetItem(QStringLiteral("Type")).SortNumber = 3;
}

TRoomTypeFX& TRoomTypeFX::Shared()
{
    return Cached(
        QStringLiteral("TRoomTypeFX.Shared"), [](TRoomTypeFX& AList) { AList.SelectWithJoinedFields(); }, false);
}

TRoomTypeFX& TRoomTypeFX::SharedChain()
{
    return Cached(
        QStringLiteral("TRoomTypeFX.SharedChain"),
        [](TRoomTypeFX& AList) {
            // The order matters: OrderByChain appends a join to the select text, which must
            // already end with its FROM clause.
            AList.SelectWithJoinedFields();
            AList.OrderByChain();
        },
        false);
}

TRoomTypeFX& TRoomTypeFX::WithoutContainer()
{
    return Cached(
        QStringLiteral("TRoomTypeFX.WithoutContainer"),
        [](TRoomTypeFX& AList) {
            AList.SelectWithJoinedFields();
            AList.SelectWithoutContainer();
        },
        false);
}

// One list serves all customers. A reference kept from ByCustomerNumber(5) shows the room types
// for customer 9 once ByCustomerNumber(9) has been called, so use the rows before the next call.
TRoomTypeFX& TRoomTypeFX::ByCustomerNumber(int AHotelCustomerNumber)
{
    return Cached(
        QStringLiteral("TRoomTypeFX.ByCustomerNumber"),
        [AHotelCustomerNumber](TRoomTypeFX& AList) {
            AList.SelectWithJoinedFields();
            AList.SelectHotelCustomerNumber(AHotelCustomerNumber);
        },
        true);
}

TRoomTypeFX& TRoomTypeFX::ExceptThis(int ARoomtypeNumber)
{
    return Cached(
        QStringLiteral("TRoomTypeFX.ExceptThis"),
        [ARoomtypeNumber](TRoomTypeFX& AList) {
            AList.SelectWithJoinedFields();
            // Only the exclusion of this call may stand: with one left from ExceptThis(4),
            // ExceptThis(7) would hide both types.
            AList.WhereSQL().Clear();
            AList.SelectAllExceptThis(ARoomtypeNumber);
        },
        true);
}

// Runs the same statement again for Shared alone. SharedChain and WithoutContainer keep the rows
// they were opened with, and the cursor of Shared is not put back.
void TRoomTypeFX::ReloadShared()
{
    TRoomTypeFX& shared = Shared();
    shared.Close();
    shared.Open();
}

void TRoomTypeFX::SelectWithJoinedFields()
{
    // The figures are subselects and not joins, so a room type stays one row however many rooms it
    // has. Without rooms NumberOfRooms is 0; without a parent NumberOfParentRooms is 0 too,
    // because a null parent equals no room's type. OwnerSettlement is 1 as soon as one room of the
    // type has a percentage other than 0.
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectWithJoinedFields"),
        QStringLiteral("SELECT RoomTypes.*,"
                       " (SELECT U.Type FROM RoomTypes U%1 WHERE U.RoomTypeNumber = RoomTypes.UpgradeTypeNumber)"
                       " AS UpgradeType,"
                       " (SELECT COUNT(*) FROM Rooms R%1 WHERE R.RoomTypeNumber = RoomTypes.RoomTypeNumber)"
                       " AS NumberOfRooms,"
                       " (SELECT COUNT(*) FROM Rooms R%1 WHERE R.RoomTypeNumber = RoomTypes.ParentRoomTypeNumber)"
                       " AS NumberOfParentRooms,"
                       " CASE WHEN EXISTS (SELECT 1 FROM Rooms R%1 WHERE R.RoomTypeNumber = RoomTypes.RoomTypeNumber"
                       " AND COALESCE(R.OwnerSettlementPercent, 0) <> 0) THEN 1 ELSE 0 END AS OwnerSettlement"
                       " FROM RoomTypes%1")
            .arg(hint));
}

void TRoomTypeFX::SelectWithHotelName()
{
    ClearSQL(true);
    const QString hint = GetTableHintSQL();
    // The hotel's name is its hotel customer's (type 7, not deleted): every
    // customer carries the number of the hotel it belongs to, so a join on the
    // number alone repeats each room type once per customer of its hotel.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithHotelName"),
                    QStringLiteral("SELECT RT.*, (SELECT MIN(C.LastName) FROM Customer C%1"
                                   " WHERE C.HotelNumber = RT.HotelNumber AND C.CustomerTypeNumber = 7"
                                   " AND COALESCE(C.MarkAsDeleted, 0) = 0) AS LastName FROM RoomTypes RT%1")
                        .arg(hint));
}

void TRoomTypeFX::SelectWithDefaultCountry(int ACountryNumber)
{
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smAuto));
    // The country is a constant column with the same number in each row; the room types are not
    // narrowed by it.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithDefaultCountry"),
                    QStringLiteral("SELECT RoomTypes.*, %1 AS CountryNumber FROM RoomTypes%2")
                        .arg(ACountryNumber)
                        .arg(GetTableHintSQL()));
}

void TRoomTypeFX::SelectCount(int AHotelNumber, int APax)
{
    // A count has no order: the default one would refuse the aggregate.
    ClearSQL(true);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCount"),
                    QStringLiteral("SELECT COUNT(*) AS Count FROM RoomTypes") + GetTableHintSQL());
    // A negative hotel adds no condition, and a pax of 0 also takes room types without a MaxPax,
    // as null counts as 0 there.
    SelectHotelNumber(AHotelNumber);
    SelectPax(APax);
}

void TRoomTypeFX::SelectChildRoomTypeNumber(int ARoomTypeNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectChildRoomTypeNumber"),
                    QStringLiteral("SELECT RoomTypeNumber FROM RoomTypes") + GetTableHintSQL());
    WhereSQL().Add(QStringLiteral("AND ParentRoomTypeNumber = %1").arg(ARoomTypeNumber));
}

void TRoomTypeFX::SelectHotelNumber(int AHotelNumber)
{
    // Room types without a hotel pass for any hotel: 2 gives the rows with 2 and those with null.
    // Hotel 0 is a number like others; only a negative one switches the condition off.
    if (AHotelNumber >= 0)
        WhereSQL().Add(
            QStringLiteral("AND (RoomTypes.HotelNumber = %1 OR RoomTypes.HotelNumber IS NULL)").arg(AHotelNumber));
}

void TRoomTypeFX::SelectHotelCustomerNumber(int AHotelCustomerNumber)
{
    // Narrows by a join on the select text, so the selection must be there first. The inner join
    // drops room types without a hotel; a customer number of 0 or less adds nothing and leaves all
    // room types in.
    if (AHotelCustomerNumber > 0)
        SelectSQL().Add(QStringLiteral(" INNER JOIN Customer") + GetTableHintSQL()
                        + QStringLiteral(" ON RoomTypes.HotelNumber = Customer.HotelNumber"
                                         " AND Customer.CustomerNumber = %1")
                              .arg(AHotelCustomerNumber));
}

void TRoomTypeFX::SelectHotelNumberList(const QString& AHotelNumberList)
{
    const QString hotels = CheckedNumberList(AHotelNumberList, kClass, QStringLiteral("SelectHotelNumberList"));
    // A null hotel counts as -1 here, so room types without a hotel come through only when -1 is
    // in the list, unlike in SelectHotelNumber. An empty list adds no condition.
    if (!hotels.isEmpty())
        WhereSQL().Add(QStringLiteral("AND COALESCE(RoomTypes.HotelNumber, -1) IN (%1)").arg(hotels));
}

void TRoomTypeFX::SelectPax(int APax)
{
    WhereSQL().Add(QStringLiteral("AND COALESCE(RoomTypes.MaxPax, 0) >= %1").arg(APax));
}

void TRoomTypeFX::SelectUseType(TRoomTypeUse AUseType, bool AExclude)
{
    WhereSQL().Add(QStringLiteral("AND RoomTypes.UseType %1 %2")
                       .arg(AExclude ? QStringLiteral("<>") : QStringLiteral("="))
                       .arg(static_cast<int>(AUseType)));
}

void TRoomTypeFX::SelectByRoomTypeNumber(const QString& ACSV)
{
    // A lone -1 stands for all room types and must be caught before it becomes a condition on the
    // number -1. An empty list likewise leaves the selection as it is.
    if (ACSV.trimmed() == QLatin1String("-1"))
        return;
    const QString numbers = CheckedNumberList(ACSV, kClass, QStringLiteral("SelectByRoomTypeNumber"));
    if (!numbers.isEmpty())
        WhereSQL().Add(QStringLiteral("AND RoomTypes.RoomTypeNumber IN (%1)").arg(numbers));
}

void TRoomTypeFX::SelectAllExceptThis(int ARoomtypeNumber)
{
    WhereSQL().Add(QStringLiteral("AND RoomTypes.RoomTypeNumber <> %1").arg(ARoomtypeNumber));
}

void TRoomTypeFX::SelectOnlyParent()
{
    WhereSQL().Add(QStringLiteral("AND RoomTypes.ParentRoomTypeNumber IS NULL"));
}

void TRoomTypeFX::SelectOnlySub()
{
    WhereSQL().Add(QStringLiteral("AND COALESCE(RoomTypes.ParentRoomTypeNumber, 0) > 0"));
}

void TRoomTypeFX::SelectStayCleanInterval()
{
    WhereSQL().Add(QStringLiteral("AND COALESCE(RoomTypes.StayCleanInterval, 0) > 0"));
}

void TRoomTypeFX::SelectWithoutContainer()
{
    WhereSQL().Add(QStringLiteral("AND COALESCE(RoomTypes.ContainerSubType, 0) = 0"));
}

void TRoomTypeFX::OrderByType()
{
    SetOrderBySQL(QStringLiteral("ORDER BY Type"));
}

void TRoomTypeFX::OrderByChain()
{
    // The outer join keeps room types that have no chain room type; an inner join would drop them
    // from SharedChain.
    SelectSQL().Add(QStringLiteral(" LEFT OUTER JOIN ChainRoomTypes") + GetTableHintSQL()
                    + QStringLiteral(" ON RoomTypes.ChainRoomTypeNumber = ChainRoomTypes.ChainRoomTypeNumber"));
    SetOrderBySQL(QStringLiteral("ORDER BY ChainRoomTypes.SortOrder"));
}

int TRoomTypeFX::GetParentRoomTypeNumber(int ARoomTypeNumber)
{
    return KeepingCursor<int>([ARoomTypeNumber](TRoomTypeFX& AShared) {
        return IntOr(SharedValue(AShared, ARoomTypeNumber, QStringLiteral("ParentRoomTypeNumber")), 0);
    });
}

int TRoomTypeFX::GetMaxChildRooms(int ARoomTypeNumber)
{
    return KeepingCursor<int>([ARoomTypeNumber](TRoomTypeFX& AShared) {
        return IntOr(SharedValue(AShared, ARoomTypeNumber, QStringLiteral("NumberOfSubRooms")), 0);
    });
}

bool TRoomTypeFX::IsContainer(int ARoomTypeNumber)
{
    return IntOr(SharedValue(Shared(), ARoomTypeNumber, QStringLiteral("ContainerSubType")), 0) != 0;
}

bool TRoomTypeFX::RessourceTypeExists(TRoomTypeResource AResourceType)
{
    // Asking for no resource is always met, even when the shared list is empty.
    if (AResourceType == rtrNone)
        return true;
    return !SharedNumbers([AResourceType](TRoomTypeFX& AShared, int ARow) {
                return RowInt(AShared, ARow, QStringLiteral("ResourceTypeNumber")) == AResourceType;
            }).isEmpty();
}

int TRoomTypeFX::MapViaChainRoomType(int ARoomTypeNumber, int AHotelNumber)
{
    return KeepingCursor<int>([ARoomTypeNumber, AHotelNumber](TRoomTypeFX& AShared) {
        // Two lookups follow each other on the same cursor: first the room type's chain number,
        // then the row with that chain number in the wanted hotel. If type 12 has chain type 3 and
        // hotel 2 lists type 27 with chain type 3, the result is 27. Without a chain type or a
        // counterpart in that hotel it is 0.
        const int chain = IntOr(SharedValue(AShared, ARoomTypeNumber, QStringLiteral("ChainRoomTypeNumber")), 0);
        if (chain < 1)
            return 0;
        if (!AShared.Locate(QStringLiteral("ChainRoomTypeNumber;HotelNumber"), {chain, AHotelNumber}))
            return 0;
        // Read from the row just located, so it has to happen before KeepingCursor moves the
        // cursor back.
        return AShared.Properties().RoomTypeNumber();
    });
}

int TRoomTypeFX::GetChildContainerTypeNumber(int ARoomTypeNumber)
{
    const QList<int> found = SharedNumbers([ARoomTypeNumber](TRoomTypeFX& AShared, int ARow) {
        return RowInt(AShared, ARow, QStringLiteral("ParentRoomTypeNumber")) == ARoomTypeNumber
               && RowInt(AShared, ARow, QStringLiteral("ContainerSubType")) == 1;
    });
    // None is -1 here, not 0 as in GetParentRoomTypeNumber. When several children are containers
    // of sub-type 1, the first in the shared order is taken.
    return found.isEmpty() ? -1 : found.first();
}

QList<int> TRoomTypeFX::GetChildRoomTypeNumber(int ARoomTypeNumber)
{
    // Pass a real room type number: null parents read as 0, so 0 would return the room types that
    // have no parent.
    return SharedNumbers([ARoomTypeNumber](TRoomTypeFX& AShared, int ARow) {
        return RowInt(AShared, ARow, QStringLiteral("ParentRoomTypeNumber")) == ARoomTypeNumber;
    });
}

bool TRoomTypeFX::ExistsStayCleanInterval()
{
    return !SharedNumbers([](TRoomTypeFX& AShared, int ARow) {
                return RowInt(AShared, ARow, QStringLiteral("StayCleanInterval")) > 0;
            }).isEmpty();
}

bool TRoomTypeFX::IsRoomtypesMatchingParentSub(int ARoomTypeNumber1, int ARoomTypeNumber2)
{
    // Compares only whether each type has a parent, not which one: two sub types of different
    // parents match, as do two types without a parent. An unlisted number counts as having none.
    return (GetParentRoomTypeNumber(ARoomTypeNumber1) > 0) == (GetParentRoomTypeNumber(ARoomTypeNumber2) > 0);
}

bool TRoomTypeFX::IsParent(int ARoomTypeNumber)
{
    // Works on this query's own rows, not on Shared: it must be open, and the cursor stays on the
    // row found. A type counts as a parent when it has no parent itself, whether or not it has
    // children.
    if (!Active() || !Locate(QStringLiteral("RoomTypeNumber"), {ARoomTypeNumber}))
        return false;
    return IntOr(FieldByName(QStringLiteral("ParentRoomTypeNumber")), 0) == 0;
}

int TRoomTypeFX::GetNumberOfRoomsInHotel(int AHotelNumber, TShowRoomOption ARoomKind)
{
    // The sum needs the NumberOfRooms column that SelectWithJoinedFields adds and the rows of all
    // hotels; a narrowed list such as WithoutContainer would count too few.
    if (this != &Shared())
        throw EOrvantaException(ClassName(), QStringLiteral("NumberOfRooms"),
                                QStringLiteral("Was designed for use with .Shared object only!"));
    const int hotel = FieldIndex(QStringLiteral("HotelNumber"));
    int count = 0;
    for (int row = 0; row < RecordCount(); ++row) {
        const QVariant rowHotel = ValueInRow(row, hotel);
        // For a given hotel, types without a hotel are left out, although SelectHotelNumber lets
        // them in; -1 takes every row.
        if (AHotelNumber != -1 && (rowHotel.isNull() || rowHotel.toInt() != AHotelNumber))
            continue;
        const int parent = RowInt(*this, row, QStringLiteral("ParentRoomTypeNumber"));
        // A null parent reads as 0 and makes the type a room; a parent above 0 makes it a bed.
        // With 10 rooms on a type and 20 on its sub type, sroRooms gives 10, sroBeds 20 and
        // sroBoth 30.
        if (ARoomKind == sroBoth || (ARoomKind == sroRooms && parent == 0) || (ARoomKind == sroBeds && parent > 0))
            count += RowInt(*this, row, QStringLiteral("NumberOfRooms"));
    }
    // The cursor ends on the last row, so a caller who needs its old position must save it first.
    if (RecordCount() > 0)
        Last();
    return count;
}

int TRoomTypeFX::GetNumberOfRoomsInAllHotels()
{
    return GetNumberOfRoomsInHotel(-1, sroBoth);
}

QString TRoomTypeFX::GetRoomType(int ARoomTypeNumber)
{
    return ReadValue(ARoomTypeNumber, QStringLiteral("Type")).toString();
}

int TRoomTypeFX::GetMaxPax(int ARoomTypeNumber)
{
    return IntOr(ReadValue(ARoomTypeNumber, QStringLiteral("MaxPax")), 0);
}

int TRoomTypeFX::GetRoomTypeNumberHotelNumber(int ARoomTypeNumber)
{
    // The answer -1 means either a room type without a hotel or an unknown number.
    return IntOr(ReadValue(ARoomTypeNumber, QStringLiteral("HotelNumber")), -1);
}

bool TRoomTypeFX::HasChildren(int ARoomTypeNumber)
{
    TRoomTypeFX q;
    q.SelectChildRoomTypeNumber(ARoomTypeNumber);
    q.Open();
    return !q.Eof();
}

int TRoomTypeFX::CountRoomTypes(int AHotelNumber)
{
    return CountRoomTypes(AHotelNumber, 0);
}

int TRoomTypeFX::CountRoomTypes(int AHotelNumber, int APax)
{
    TRoomTypeFX q;
    q.TableDef()->ClearAttrValues(true);
    q.SelectCount(AHotelNumber, APax);
    q.Open();
    return q.Eof() ? -1 : q.FieldValue(0).toInt();
}

int TRoomTypeFX::CountMaxRoomTypesPerHotel()
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TRoomTypeFX.CountMaxRoomTypesPerHotel*/SELECT HotelNumber, COUNT(*) AS Count"
                                " FROM RoomTypes GROUP BY HotelNumber"));
    q.Open();
    // Room types without a hotel form a group of their own in GROUP BY and can supply the largest
    // count. An empty table gives 0.
    int most = 0;
    for (q.First(); !q.Eof(); q.Next())
        most = std::max(most, q.FieldValue(1).toInt());
    return most;
}

int TRoomTypeFX::CountUse(TDbState* AState, TRoomTypeInUseWhere AWhere, int ARoomTypeNumber)
{
    QString sql;
    // Each place is counted by itself, so a caller who wants to know whether a type is used
    // anywhere has to ask for all of them. Reservations are counted by the booked type, not by the
    // allocated room's type, and rtiuwRoomType counts upgrades only; HasChildren tells whether the
    // type is a parent.
    switch (AWhere) {
    case rtiuwRoom:
        sql = QStringLiteral("/*TRoomTypeFX.CountUse*/SELECT COUNT(*) FROM Rooms WHERE RoomTypeNumber = :Type");
        break;
    case rtiuwReservation:
        sql = QStringLiteral("/*TRoomTypeFX.CountUse*/SELECT COUNT(*) FROM ReservationRoomline"
                             " WHERE BookedTypeNumber = :Type");
        break;
    case rtiuwRoomType:
        sql = QStringLiteral("/*TRoomTypeFX.CountUse*/SELECT COUNT(*) FROM RoomTypes WHERE UpgradeTypeNumber = :Type");
        break;
    case rtiuwOnlineRoomType:
        sql = QStringLiteral(
            "/*TRoomTypeFX.CountUse*/SELECT COUNT(*) FROM OnlineRoomTypes WHERE RoomTypeNumber = :Type");
        break;
    case rtiuwProduct:
        sql = QStringLiteral("/*TRoomTypeFX.CountUse*/SELECT COUNT(*) FROM ProductPrice WHERE RoomtypeNumber = :Type");
        break;
    case rtiuwAllotment:
        sql = QStringLiteral(
            "/*TRoomTypeFX.CountUse*/SELECT COUNT(*) FROM AllotmentLines WHERE RoomTypeNumber = :Type");
        break;
    case rtiuwBookingStatus:
        sql = QStringLiteral(
            "/*TRoomTypeFX.CountUse*/SELECT COUNT(*) FROM RoomBookingStatus WHERE RoomTypeNumber = :Type");
        break;
    case rtiuwYield:
        // No table is asked for this place, so it never reports a use.
        return 0;
    }
    TBaseQuery q(AState);
    q.SetCommand(sql);
    // The parameter is set once for all cases, so the statement of a new case must name it :Type
    // as well.
    q.CommandParams().Set(QStringLiteral("Type"), ARoomTypeNumber);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

QList<int> TRoomTypeFX::GetRoomTypeNumbersAsList(int AHotelNumber, bool AOrderBySortNumber)
{
    QString sql = QStringLiteral("/*TRoomTypeFX.GetRoomTypeNumbersAsList*/SELECT RoomTypeNumber FROM RoomTypes");
    TSqlParams params;
    // With a single hotel the condition is left out, so room types with no hotel number are listed
    // too. With several hotels, asking for 2 gives only the rows that carry 2.
    if (AHotelNumber >= 0 && THotelList::Hotels().size() > 1) {
        sql += QStringLiteral(" WHERE HotelNumber = :HotelNumber");
        params.Set(QStringLiteral("HotelNumber"), AHotelNumber);
    }
    sql += AOrderBySortNumber ? QStringLiteral(" ORDER BY SortNumber") : QStringLiteral(" ORDER BY RoomTypeNumber");
    TBaseQuery q;
    q.SetCommand(sql);
    q.CommandParams() = params;
    q.Open();
    QList<int> numbers;
    for (q.First(); !q.Eof(); q.Next())
        numbers << q.FieldValue(0).toInt();
    return numbers;
}

void TRoomTypeFX::AddUpgradeTypeLookupField(TDataSet* ADataSet)
{
    // The upgrade type is shown through a relation already in the table definition, so no client
    // field is added as in AddLookupColumn. ADataSet is only referred to and must live as long as
    // the relation uses it.
    TAttribute& relation = TableDef()->GetItem(QStringLiteral("ROOMTYPES_ROOMTYPES"));
    relation.Visible = true;
    relation.BasicTab = ADataSet;
}

void TRoomTypeFX::AddChainTypeLookupField(TDataSet* ADataSet)
{
    TAttribute& relation = TableDef()->GetItem(QStringLiteral("CHAINROOMTYPES"));
    relation.Visible = true;
    relation.BasicTab = ADataSet;
}

// The four lookups below all come through here: AKeyField of this query is matched with ALookupKey
// in ADataSet, and AResult of the matching row appears as the text column AName.
void TRoomTypeFX::AddLookupColumn(const QString& AName, const QString& AKeyField, TDataSet* ADataSet,
                                  const QString& ALookupKey, const QString& AResult)
{
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smAuto));
    Client().AddLookupField(AName, ftString, TBasicClient::kLookupResultSize, AKeyField, ADataSet, ALookupKey, AResult);
}

void TRoomTypeFX::AddHotelLookupField(TDataSet* ADataSet)
{
    // ADataSet must offer HotelNumber and LASTNAME, as the hotel's name is its customer's last
    // name.
    AddLookupColumn(QStringLiteral("HotelStr"), QStringLiteral("HotelNumber"), ADataSet, QStringLiteral("HotelNumber"),
                    QStringLiteral("LASTNAME"));
}

void TRoomTypeFX::AddOnlineTypeLookupField(TDataSet* ADataSet)
{
    AddLookupColumn(QStringLiteral("OnlineTypeStr"), QStringLiteral("OnlineRoomTypeNumber"), ADataSet,
                    QStringLiteral("OnlineRoomTypeNumber"), QStringLiteral("Text"));
}

void TRoomTypeFX::AddRoomTypeResourceLookupField(TDataSet* ALookupDataSet)
{
    // This lookup and the one for the use type expect a list with the columns ID and Name, where
    // ID holds the number stored in the room type.
    AddLookupColumn(QStringLiteral("ResourceTypeName"), QStringLiteral("ResourceTypeNumber"), ALookupDataSet,
                    QStringLiteral("ID"), QStringLiteral("Name"));
}

void TRoomTypeFX::AddRoomTypeUseLookupField(TDataSet* ALookupDataSet)
{
    AddLookupColumn(QStringLiteral("UseTypeName"), QStringLiteral("UseType"), ALookupDataSet, QStringLiteral("ID"),
                    QStringLiteral("Name"));
}

} // namespace vendrix
