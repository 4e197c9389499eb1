// The room manager's parent-room checks: a child room is only given for a stay
// when, on each day its parent has no occupied child, the parent's room type still
// has a unit to spare, so that taking the child does not break a sale of the whole
// parent.

#include "data/sets/BasicClient.h"
#include "rooms/RoomFX.h"
#include "rooms/RoomMX.h"
#include "rooms/availability/RoomPeriodList.h"
#include "rooms/availability/VacantRoomsFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// Both settings have to be on for the hotel customer; with the first one off, the second is not
// read at all.
bool ChecksParentRooms(int AHotelCustomerNumber)
{
    return THotelSetupTX::SettingBool(hsEnableRoomInRoom, AHotelCustomerNumber)
           && THotelSetupTX::SettingBool(hsCheckForAvailabilityOnRoomRelatedToSubRoom, AHotelCustomerNumber);
}

// Gives 0 when there is no login object or nobody is signed in. The pointer is tested first, so a
// missing login is not dereferenced.
int LoggedInHotelCustomerNumber()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
}

// The vacant-rooms figures of the parent room types over the period, without
// the occupied count.
void OpenVacant(TVacantRoomsFX& AVacant, const QDateTime& AFirst, const QDateTime& ALast, const QString& AHotels,
                const QString& ARoomTypes)
{
    TRoomBookingStatusParams p;
    p.StartDate = AFirst;
    p.EndDate = ALast;
    p.HotelNumberStr = AHotels;
    p.RoomTypeNumberStr = ARoomTypes;
    p.CalculateOccupied = false;
    AVacant.OpenVacantBetweenDates(p);
}

struct TDayFigures {
    qint64 VacantAndOccupied = 0;
    qint64 Vacant = 0;
    qint64 Sold = 0;
};

// The sums over the rows of the room type on that day (64 bits: no overflow).
TDayFigures FiguresOfDay(TVacantRoomsFX& AVacant, int ARoomType, const QDate& ADay)
{
    // Every call walks the client from its first row and leaves it at the end, so a caller must
    // not count on its row position afterwards. With no matching row all three sums stay 0.
    TDayFigures figures;
    TBasicClient& rows = AVacant.Client();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (AVacant.RoomTypeNumber() != ARoomType || AVacant.DateStamp().date() != ADay)
            continue;
        figures.Vacant += AVacant.Vacant();
        // The cast comes before the addition; two int figures added first could overflow before
        // they are widened.
        figures.VacantAndOccupied += qint64(AVacant.Vacant()) + AVacant.Occupied();
        figures.Sold += AVacant.Sold();
    }
    return figures;
}

} // namespace

bool TRoomMX::IsRoomAvailable(int ARoomNumber, int ALineNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                              TRoomNotAvailableReason& ANotAvailableReason, int& ARoomHotelCustomerNumber)
{
    ANotAvailableReason = rnaNone;
    // Set before the early return below, so the caller gets a customer number on every path, also
    // when the answer is false.
    ARoomHotelCustomerNumber = ARoomNumber < 1
                                   ? LoggedInHotelCustomerNumber()
                                   : THotelSMX::CustomerNumberFromHotelNumber(TRoomFX::GetHotelNumber(ARoomNumber));
    if (ARoomNumber < 1 && ALineNumber < 1)
        return true;
    const bool free = TRoomFX::IsRoomAvailable(ARoomNumber, ALineNumber, AArrival, ADeparture, ANotAvailableReason);
    // The tests run from cheap to costly: the parent check opens a vacant-rooms query and is
    // reached only for a real room that is itself free.
    if (free && ARoomNumber > 0 && ChecksParentRooms(ARoomHotelCustomerNumber)
        && !IsParentRoomAvailable(ARoomNumber, AArrival, ADeparture)) {
        ANotAvailableReason = rnaNoParentRoom;
        return false;
    }
    return free;
}

// Room -1 takes the branch for no room above: the customer number comes from the login and the
// parent check is left out.
bool TRoomMX::IsRoomAvailable(int ALineNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                              TRoomNotAvailableReason& ANotAvailableReason, int& ARoomHotelCustomerNumber)
{
    return IsRoomAvailable(-1, ALineNumber, AArrival, ADeparture, ANotAvailableReason, ARoomHotelCustomerNumber);
}

bool TRoomMX::IsParentRoomAvailable(int ARoomNumber, const QDateTime& AArrival, const QDateTime& ADeparture)
{
    TRoomPeriodData room;
    room.Add(ARoomNumber, 0, AArrival, ADeparture);
    // A room without a parent takes nothing from one, and where a sibling is occupied on every day
    // of the stay the parent is already broken up.
    if (room.ParentRoomNumber < 1 || room.EmptyDates.isEmpty())
        return true;
    // Opened once for the whole stay; the loop then reads each day from the client rows.
    TVacantRoomsFX vacant;
    OpenVacant(vacant, AArrival, ADeparture, QString::number(room.HotelNumber),
               QString::number(room.ParentRoomTypeNumber));
    for (const QDateTime& day : room.EmptyDates) {
        const TDayFigures figures = FiguresOfDay(vacant, room.ParentRoomTypeNumber, day.date());
        // Both halves must hold to refuse: vacant 0, occupied 0 and sold 1 refuses the stay, while
        // vacant 0 and sold 0 lets the day pass. One refused day decides for the whole stay.
        if (figures.VacantAndOccupied < 1 && figures.Sold > 0)
            return false;
    }
    return true;
}

QList<int> TRoomMX::AvailableRooms(const QList<TRoomPeriodRec>& ARooms)
{
    // AddData drops a second record of the same room, so a room asked for twice is judged by its
    // first free stay.
    TRoomPeriodList free;
    for (const TRoomPeriodRec& rec : ARooms) {
        TRoomNotAvailableReason reason = rnaNone;
        if (TRoomFX::IsRoomAvailable(rec.RoomNumber, rec.LineNumber, rec.ArrivalDate, rec.DepartureDate, reason))
            free.AddData(rec.RoomNumber, rec.LineNumber, rec.ArrivalDate, rec.DepartureDate);
    }
    // The settings are read once, for the signed-in hotel, not per room.
    if (free.Count() > 0 && ChecksParentRooms(LoggedInHotelCustomerNumber()))
        return isParentRoomsAvailable(free);
    return free.RoomNumberList();
}

QList<int> TRoomMX::isParentRoomsAvailable(const TRoomPeriodList& ARooms)
{
    QList<int> answer;
    if (ARooms.ParentTypeNumberCSV().isEmpty())
        return answer;
    TVacantRoomsFX vacant;
    // One query spans all rooms, from the earliest arrival to the latest departure, so each room
    // must still be tested on its own EmptyDates only.
    OpenVacant(vacant, ARooms.EarliestArrivalDate(), ARooms.LatestDepartureDate(), ARooms.HotelNumberCSV(),
               ARooms.ParentTypeNumberCSV());
    for (int i = 0; i < ARooms.Count(); ++i) {
        const TRoomPeriodData& room = ARooms.Items(i);
        if (room.ParentRoomNumber < 1)
            continue;
        bool allowed = true;
        // A day without rows for the parent's type sums to 0 and so refuses the room as well. The
        // first such day ends the search.
        for (const QDateTime& day : room.EmptyDates)
            if (FiguresOfDay(vacant, room.ParentRoomTypeNumber, day.date()).Vacant < 1) {
                allowed = false;
                break;
            }
        if (allowed)
            answer << room.RoomNumber;
    }
    return answer;
}

} // namespace vendrix
