/*
 * Runs the GetVacantRooms procedure for a period and gives typed access to its rows.
 * OpenVacantBetweenDates has to open the query before the row getters have anything to read.
 */
#include "rooms/availability/VacantRoomsFX.h"

#include "core/NumberList.h"
#include "data/sets/BasicClient.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

TVacantRoomsFX::TVacantRoomsFX(TDbState* AState) : TRoomBookingStatusFX(AState, QStringLiteral("TVacantRoomsFX")) {}

void TVacantRoomsFX::OpenVacantBetweenDates(const TRoomBookingStatusParams& AParams)
{
    const QString method = QStringLiteral("OpenVacantBetweenDates");
    // Both number lists pass through CheckedNumberList, which is given the class and method name.
    // The out-of-service setting is read for customer 0, not for the hotels asked for.
    SelectProcedure(
        method, QStringLiteral("GetVacantRooms"),
        {{QStringLiteral("StartDate"), AParams.FirstDate()},
         {QStringLiteral("EndDate"), AParams.LastDate()},
         {QStringLiteral("HotelNumberStr"), CheckedNumberList(AParams.HotelText(), ClassName(), method)},
         {QStringLiteral("RoomTypeNumberStr"), CheckedNumberList(AParams.RoomTypeNumberStr, ClassName(), method)},
         {QStringLiteral("OOSDecreaseVacantRooms"), THotelSetupTX::SettingBool(hsOOSDecreaseVacantRooms, 0) ? 1 : 0},
         {QStringLiteral("IncludeAllotment"), AParams.IncludeAllotment ? 1 : 0},
         {QStringLiteral("CalculateOccupied"), AParams.CalculateOccupied ? 1 : 0},
         {QStringLiteral("SoldRoomType"), int(AParams.SoldRoomType)},
         {QStringLiteral("IncludeSegments"), AParams.IncludeSegments ? 1 : 0},
         {QStringLiteral("IncludePointOfSale"), AParams.IncludePointOfSale ? 1 : 0}});
    // With DoOpen off, the procedure is only selected with its parameters and no rows are read
    // here.
    if (AParams.DoOpen)
        OpenRetried(true);
}

// The text 20240305 becomes 5 March 2024 at midnight; text that does not fit the pattern gives an
// invalid date.
QDateTime TVacantRoomsFX::DateStamp() const
{
    // The night's text is the figure the rows are keyed by; the client keeps the
    // table's text type for the date column.
    return QDateTime(QDate::fromString(DateStampStr(), QStringLiteral("yyyyMMdd")), QTime(0, 0));
}

void TVacantRoomsFX::SetClientValue(const QString& AField, int AValue)
{
    if (!HasClient() || !Client().Active())
        return;
    Client().SetFieldByName(AField, AValue);
}

} // namespace vendrix
