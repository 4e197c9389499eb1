/*
 * Selects the rows of RoomBookingStatusInsale for a range of nights. SelectByRoomType only builds
 * the statement, adding a condition for each filter given; OpenBetweenDates works out the hotel,
 * calls it without room types and opens the client.
 */
#include "rooms/availability/RoomBookingStatusInsaleFX.h"

#include "core/NumberList.h"
#include "data/sets/BasicClient.h"

namespace vendrix {

TRoomBookingStatusInsaleFX::TRoomBookingStatusInsaleFX(TDbState* AState)
    : TBaseRoomBookingStatusInsaleFX(AState, QStringLiteral("TRoomBookingStatusInsaleFX"))
{
}

void TRoomBookingStatusInsaleFX::SelectByRoomType(int AHotelNumber, const QString& AStartDate, const QString& AEndDate,
                                                  const QString& ARoomTypeCSV)
{
    const QString types = CheckedNumberList(ARoomTypeCSV, ClassName(), QStringLiteral("SelectByRoomType"));
    Close();
    Reset();
    SetSelectMode({smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectByRoomType"),
                    QStringLiteral("SELECT * FROM RoomBookingStatusInsale") + GetTableHintSQL()
                        + QStringLiteral(" WHERE DateStamp >= :StartDate AND DateStamp <= :EndDate"));
    Params().Clear();
    Params().Set(QStringLiteral("StartDate"), AStartDate);
    Params().Set(QStringLiteral("EndDate"), AEndDate);
    if (AHotelNumber >= 0) {
        SelectSQL().Add(QStringLiteral("AND HotelNumber = :HotelNumber"));
        Params().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    }
    // The list goes into the statement as text because one parameter holds one value, so only the
    // result of CheckedNumberList may be used here.
    if (!types.isEmpty())
        SelectSQL().Add(QStringLiteral("AND SoldRoomType IN (%1)").arg(types));
}

void TRoomBookingStatusInsaleFX::OpenBetweenDates(const TRoomBookingStatusParams& AParams)
{
    if (HasClient())
        Client().Close();
    int hotel = AParams.HotelNumber;
    // The text wins over HotelNumber: " 12 " gives hotel 12, while "3,7" is no single number and
    // becomes -1, which drops the hotel condition.
    if (!AParams.HotelNumberStr.isEmpty()) {
        bool ok = false;
        hotel = AParams.HotelNumberStr.trimmed().toInt(&ok);
        if (!ok)
            hotel = -1;
    }
    SelectByRoomType(hotel, AParams.FirstDate(), AParams.LastDate(), QString());
    Client().Open();
}

} // namespace vendrix
