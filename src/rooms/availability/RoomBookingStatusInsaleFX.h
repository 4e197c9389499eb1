#pragma once
// Rooms and their price per hotel, night and room type that the in-sale figures
// take off what is for sale (table RoomBookingStatusInsale, written by the
// database).

#include "rooms/availability/RoomBookingStatusTL.h"
#include "schema/fx/BaseRoomBookingStatusInsaleFX.h"

namespace vendrix {

class TRoomBookingStatusInsaleFX : public TBaseRoomBookingStatusInsaleFX {
public:
    explicit TRoomBookingStatusInsaleFX(TDbState* AState = nullptr);

    // The rows of the nights AStartDate to AEndDate ("yyyyMMdd"), of the hotel when
    // it is 0 or more, of the room types listed (all when empty).
    void SelectByRoomType(int AHotelNumber, const QString& AStartDate, const QString& AEndDate,
                          const QString& ARoomTypeCSV);
    // The period's rows of the parameters' hotel (a list of several reads every
    // hotel); opens the client.
    void OpenBetweenDates(const TRoomBookingStatusParams& AParams);
};

} // namespace vendrix
