/*
 * Ranks a hotel's rooms by how they were used in a period and stores that ranking as the rooms of
 * an allocation profile. CalcAutoProfileBody reads the parameters and opens a unit of work, in
 * which FillAutoProfile finds the profile, collects the uses, sorts them and replaces the
 * profile's rows. The setting with the calculation date is written after the commit.
 * RegisterAllocationProfileProcedure makes the body known under its procedure name.
 */
#include "rooms/procedures/AllocationProfileProcedure.h"

#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "rooms/procedures/RoomFunctions.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingList.h"

#include <algorithm>
#include <map>
#include <vector>

namespace vendrix {

namespace {

// Where several profiles fit, the lowest number wins. COALESCE turns a NULL hotel into 0, so hotel
// 0 finds the profiles without a hotel.
const QString kAutoProfile = QStringLiteral(
    "/*CalcAutoProfile.Profile*/SELECT AllocationProfileNumber FROM AllocationProfile"
    " WHERE Type = :Type AND COALESCE(HotelNumber, 0) = :Hotel ORDER BY AllocationProfileNumber LIMIT 1");
const QString kAutoProfileRooms = QStringLiteral("/*CalcAutoProfile.Rooms*/SELECT RoomNumber, Number FROM Rooms"
                                                 " WHERE COALESCE(HotelNumber, 0) = :Hotel");
// A line can be linked to several guests, and the join then repeats it; DISTINCT brings it back to
// one row, without which its stay, nights and price would be counted once per guest.
const QString kAutoProfileLines = QStringLiteral(
    "/*CalcAutoProfile.Lines*/SELECT DISTINCT RL.LineNumber, RL.RoomNumber, RL.ArrivalDate, RL.DepartureDate,"
    " COALESCE(RL.TotalPrice, 0) FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LineNumber"
    " INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber AND R.GuestNumber = X.GuestNumber"
    " INNER JOIN Rooms ON Rooms.RoomNumber = RL.RoomNumber"
    " WHERE X.ReferenceNumber > 0 AND R.Status < 7 AND COALESCE(Rooms.HotelNumber, 0) = :Hotel"
    " AND RL.ArrivalDate <= :Last AND RL.DepartureDate >= :First");
const QString kAutoProfileClear = QStringLiteral(
    "/*CalcAutoProfile.Clear*/DELETE FROM RoomAllocationProfileXTab WHERE AllocationProfileNumber = :P");
const QString kAutoProfileInsert = QStringLiteral(
    "/*CalcAutoProfile.Insert*/INSERT INTO RoomAllocationProfileXTab (AllocationProfileNumber, RoomNumber, SortNumber)"
    " VALUES (:P, :Room, :Sort)");

// Room is the key that is written to the profile; Number serves only to order the rooms. The other
// three stay 0 for a room without lines.
struct TAutoProfileRoom {
    int Room = 0;
    int Number = 0;
    int Stays = 0;
    int Nights = 0;
    double Turnover = 0;
};

// In this form text sorts as the dates do, which the <= and >= of the lines statement depend on.
QString AutoProfileDay(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// The nights of the line inside the period, both ends of the period included.
int AutoProfileNights(const QDate& AArrival, const QDate& ADeparture, const QDate& AFirst, const QDate& ALast)
{
    // The upper bound is exclusive, hence the added day. For a period of 1 to 31 January, a stay
    // from 30 January to 3 February is cut to 30 January up to 1 February: 2 nights.
    const QDate from = std::max(AArrival, AFirst);
    const QDate to = std::min(ADeparture, ALast.addDays(1));
    return from.isValid() && to.isValid() && to > from ? int(from.daysTo(to)) : 0;
}

// The hotel's rooms with what they were used for in the period.
std::vector<TAutoProfileRoom> AutoProfileRoomUses(TDbState& AState, int AHotel, const QDate& AFirst, const QDate& ALast)
{
    std::map<int, TAutoProfileRoom> uses;
    TBaseQuery rooms(&AState);
    rooms.SetCommand(kAutoProfileRooms);
    rooms.CommandParams().Set(QStringLiteral("Hotel"), AHotel);
    // All rooms are entered before any line is read, so a room that was never used still gets a
    // place in the ranking.
    for (rooms.Open(); !rooms.Eof(); rooms.Next()) {
        TAutoProfileRoom& use = uses[rooms.FieldValue(0).toInt()];
        use.Room = rooms.FieldValue(0).toInt();
        use.Number = rooms.FieldValue(1).toInt();
    }
    TBaseQuery lines(&AState);
    lines.SetCommand(kAutoProfileLines);
    lines.CommandParams().Set(QStringLiteral("Hotel"), AHotel);
    lines.CommandParams().Set(QStringLiteral("First"), AutoProfileDay(AFirst));
    lines.CommandParams().Set(QStringLiteral("Last"), AutoProfileDay(ALast));
    for (lines.Open(); !lines.Eof(); lines.Next()) {
        // Uses find and not the index operator, which would add an empty entry with Room 0 for a
        // line whose room was not read above.
        const auto it = uses.find(lines.FieldValue(1).toInt());
        if (it == uses.end())
            continue;
        it->second.Stays += 1;
        it->second.Nights += AutoProfileNights(DateOf(lines.FieldValue(2)), DateOf(lines.FieldValue(3)), AFirst, ALast);
        // The line's whole price counts, also when only some of its nights lie in the period.
        it->second.Turnover += lines.FieldValue(4).toDouble();
    }
    std::vector<TAutoProfileRoom> out;
    for (const auto& [room, use] : uses)
        out.push_back(use);
    return out;
}

// Whether A goes before B in the kind's order; ties by visible number.
bool AutoProfileBefore(TAllocationProfileType AType, const TAutoProfileRoom& ALeft, const TAutoProfileRoom& ARight)
{
    // Each case returns only on a difference and otherwise falls to the tie rule at the end.
    // aptRoomNoSort has no case of its own and is ordered by that rule alone. The order must stay
    // strict, false for equal rooms, as the sort requires.
    switch (AType) {
    case aptEqualStays:
        if (ALeft.Stays != ARight.Stays)
            return ALeft.Stays < ARight.Stays;
        break;
    case aptEqualDays:
        if (ALeft.Nights != ARight.Nights)
            return ALeft.Nights < ARight.Nights;
        break;
    case aptTurnover:
        // The comparison is turned round here: a turnover of 500 goes before one of 200, while the
        // counts above put the smaller first.
        if (ALeft.Turnover != ARight.Turnover)
            return ALeft.Turnover > ARight.Turnover;
        break;
    default:
        break;
    }
    // Two rooms with the same visible number are settled by their key, so the result does not vary
    // between runs.
    return ALeft.Number != ARight.Number ? ALeft.Number < ARight.Number : ALeft.Room < ARight.Room;
}

void FillAutoProfile(TDbState& AState, TAllocationProfileType AType, int AHotel, const QDate& AFirst,
                     const QDate& ALast)
{
    TBaseQuery profile(&AState);
    profile.SetCommand(kAutoProfile);
    profile.CommandParams().Set(QStringLiteral("Type"), int(AType));
    profile.CommandParams().Set(QStringLiteral("Hotel"), AHotel);
    profile.Open();
    // Without a profile of this kind nothing is cleared or inserted, yet the caller still commits
    // and writes the date setting.
    if (profile.Eof())
        return;
    const int number = profile.FieldValue(0).toInt();
    std::vector<TAutoProfileRoom> uses = AutoProfileRoomUses(AState, AHotel, AFirst, ALast);
    std::stable_sort(uses.begin(), uses.end(), [AType](const TAutoProfileRoom& ALeft, const TAutoProfileRoom& ARight) {
        return AutoProfileBefore(AType, ALeft, ARight);
    });
    TBaseQuery write(&AState);
    // The old rows go before the new ones are added. Both steps must stay in the caller's unit of
    // work, or a failure in between would leave the profile empty or half filled.
    write.SetCommand(kAutoProfileClear);
    write.CommandParams().Set(QStringLiteral("P"), number);
    write.ExecSQL();
    TBaseQuery insert(&AState);
    insert.SetCommand(kAutoProfileInsert);
    int sort = 0;
    for (const TAutoProfileRoom& use : uses) {
        insert.CommandParams().Set(QStringLiteral("P"), number);
        insert.CommandParams().Set(QStringLiteral("Room"), use.Room);
        insert.CommandParams().Set(QStringLiteral("Sort"), ++sort);
        insert.ExecSQL();
    }
}

int CalcAutoProfileBody(TDbState& AState, TProcParams& AParams)
{
    Q_UNUSED(AState);
    const auto type = TAllocationProfileType(AParams.ParamByName(QStringLiteral("AType")).AsInteger());
    if (type == aptNormal)
        return 0;
    const TProcParam& hotelParam = AParams.ParamByName(QStringLiteral("AHotelNumber"));
    // A NULL or negative hotel is taken as 0, the rooms without a hotel.
    const int hotel = hotelParam.IsNull() ? 0 : std::max(0, hotelParam.AsInteger());
    const QDate first = DateOf(AParams.ParamByName(QStringLiteral("AStartDate")).Value);
    const QDate last = DateOf(AParams.ParamByName(QStringLiteral("AEndDate")).Value);
    {
        // The inner block ends the guard's life before the setting is written, so the date is not
        // stored when the calculation throws.
        TXStateGuard work(QStringLiteral("CalcAutoProfile"));
        FillAutoProfile(*work.State(), type, hotel, first, last);
        work.Commit();
    }
    THotelSetupTX::SetSettingDateTime(AutoProfileDateSetting(type),
                                      QDateTime(THotelSetupTX::SystemDateGet(), QTime(0, 0)), 0);
    return 0;
}

} // namespace

// A new kind needs its own case here; without one its date would be written to hsDUMMYdoNOTuse.
TSetting AutoProfileDateSetting(TAllocationProfileType AType)
{
    switch (AType) {
    case aptEqualStays:
        return hsAutoProfileEqualStayDate;
    case aptEqualDays:
        return hsAutoProfileEqualDayDate;
    case aptRoomNoSort:
        return hsAutoProfileRoomNoSortDate;
    case aptTurnover:
        return hsAutoProfileTurnoverDate;
    default:
        return hsDUMMYdoNOTuse;
    }
}

// The names given here must match those the body asks for with ParamByName. The final true is the
// atomic flag.
void RegisterAllocationProfileProcedure()
{
    // Atomic: the body keeps its writes whole in its own unit of work.
    TStoredProcRegistry::Register(QStringLiteral("CalcAutoProfile"),
                                  {TProcParam{QStringLiteral("AType"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("AStartDate"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("AEndDate"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("AHotelNumber"), ftInteger, ptInput, {}}},
                                  &CalcAutoProfileBody, true);
}

} // namespace vendrix
