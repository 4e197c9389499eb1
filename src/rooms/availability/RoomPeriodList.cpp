/*
 * Finds a room's parent with the days on which it stands empty, and collects such records for a
 * whole request. AddData has each record fill itself through Add, then folds its parent type,
 * hotel and dates into running totals. Those totals let a caller fetch the figures for all rooms
 * with one query.
 */
#include "rooms/availability/RoomPeriodList.h"

#include "rooms/RoomFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"

#include <QStringList>

#include <algorithm>

namespace vendrix {

void TRoomPeriodData::Add(int ARoomNumber, int ALineNumber, const QDateTime& AArrivalDate,
                          const QDateTime& ADepartureDate)
{
    *this = TRoomPeriodData();
    RoomNumber = ARoomNumber;
    LineNumber = ALineNumber;
    ArrivalDate = AArrivalDate;
    DepartureDate = ADepartureDate;
    ParentRoomNumber = TRoomFX::GetParentRoomID(ARoomNumber);
    if (ParentRoomNumber < 1)
        return;
    ParentRoomTypeNumber = TRoomFX::GetRoomTypeNumber(ParentRoomNumber);
    HotelNumber = TRoomTypeFX::GetRoomTypeNumberHotelNumber(ParentRoomTypeNumber);
    TRoomFX::isParentRoomEmpty(ParentRoomNumber, ArrivalDate, DepartureDate, EmptyDates);
}

void TRoomPeriodList::AddData(int ARoomNumber, int ALineNumber, const QDateTime& AArrivalDate,
                              const QDateTime& ADepartureDate)
{
    // The binary search relies on FItems being sorted, and inserting at the found place keeps it
    // so: with rooms 3 and 7 held, 5 goes between them, while 7 returns before its parent is
    // looked up.
    const auto at = std::lower_bound(FItems.begin(), FItems.end(), ARoomNumber,
                                     [](const auto& AItem, int ARoom) { return AItem->RoomNumber < ARoom; });
    if (at != FItems.end() && (*at)->RoomNumber == ARoomNumber)
        return;
    auto data = std::make_unique<TRoomPeriodData>();
    data->Add(ARoomNumber, ALineNumber, AArrivalDate, ADepartureDate);
    // The insert invalidates the old iterator, so the new record is reached through the returned
    // one.
    const TRoomPeriodData& added = **FItems.insert(at, std::move(data));
    FRoomNumbers << ARoomNumber;
    if (added.ParentRoomTypeNumber > 0) {
        if (!FParentTypes.contains(added.ParentRoomTypeNumber))
            FParentTypes << added.ParentRoomTypeNumber;
        FEarliestArrival = std::min(FEarliestArrival, added.ArrivalDate);
        if (!FLatestDeparture.isValid() || added.DepartureDate > FLatestDeparture)
            FLatestDeparture = added.DepartureDate;
    }
    // Hotel 0 is listed too; only the -1 of a room without a parent stays out.
    if (added.HotelNumber >= 0 && !FHotels.contains(added.HotelNumber))
        FHotels << added.HotelNumber;
}

QString TRoomPeriodList::Joined(const QList<int>& ANumbers)
{
    QStringList texts;
    for (int number : ANumbers)
        texts << QString::number(number);
    return texts.join(QLatin1Char(','));
}

} // namespace vendrix
