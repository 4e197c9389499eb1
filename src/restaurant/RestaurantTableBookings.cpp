#include "restaurant/RestaurantTableBookings.h"

#include "conference/halls/HallFX.h"
#include "conference/halls/HallLineFX.h"
#include "core/Log.h"
#include "reservations/ReservationFX.h"
#include "restaurant/FolioRestTableChairXtabFX.h"
#include "restaurant/TableBookingFX.h"
#include "restaurant/TableBookingMX.h"

namespace vendrix {

int TRestaurantTableBookings::Count(int AReferenceNumber, int AGuestNumber, TReservationStatusSet AStatuses)
{
    return THallLineFX::Count(AReferenceNumber, AGuestNumber, THallLineTypeSet{hltTable}, AStatuses);
}

void TRestaurantTableBookings::CloseFolioBooking(TDbState* AState, int AReferenceNumber, int ARestReservationNumber)
{
    TTableBookingFX::CloseLines(AState, AReferenceNumber, ARestReservationNumber);
    if (TTableBookingFX::OpenTableLines(AState, AReferenceNumber) == 0
        && TTableBookingFX::OpenFolios(AState, AReferenceNumber) == 0
        && TTableBookingFX::BooksTablesOnly(AState, AReferenceNumber)
        && TTableBookingFX::HeadStatus(AState, AReferenceNumber) == rsInhouse)
        TReservationFX::ChangeStatus(AState, AReferenceNumber, 0, rsOutOfHouse);
}

QList<TTableChair> TRestaurantTableBookings::TablesOfDate(const QDate& ADate, int AHotelNumber)
{
    return TTableBookingFX::TablesOfDate(ADate, AHotelNumber);
}

QList<TTableBookingLine> TRestaurantTableBookings::DayLines(const QDate& ADate, TReservationStatusSet AStatuses)
{
    return TTableBookingFX::DayLines(ADate, AStatuses);
}

int TRestaurantTableBookings::LineFolio(int ALineNumber)
{
    return TFolioRestTableChairXtabFX::GetFolioNumber(ALineNumber);
}

bool TRestaurantTableBookings::CheckInTable(TDbState* AState, int& AReferenceNumber, int ALineNumber, const QDateTime&,
                                            const QDateTime&)
{
    QString reason;
    if (TTableBookingMX::CheckInTable(AState, AReferenceNumber, ALineNumber, reason))
        return true;
    Log().Add(letWarning, QStringLiteral("TRestaurantTableBookings.CheckInTable"), reason);
    return false;
}

bool TRestaurantTableBookings::CreateReservationAndCheckIn(TNewTableReservation& ARequest)
{
    TTableBookingMX manager;
    manager.OnStatusCodeChange = [&ARequest](TTableBookingMX& ASender) {
        if (!ARequest.OnStatusCodeChange)
            return;
        // The till's handler asks about code 1 and shows the text of any other.
        int code = ASender.StatusCode() == 1 ? 1 : 2;
        ARequest.OnStatusCodeChange(code, ASender.StatusText());
        if (ASender.StatusCode() == 1 && code == 0)
            ASender.SetStatusCode(0);
    };
    int reference = 0;
    int line = 0;
    int table = ARequest.ConferenceRoomNumber;
    int type = ARequest.TableType;
    int chair = ARequest.ChairNumber;
    if (!manager.CreateReservationAndCheckin(true, reference, line, table, type, chair, false, false,
                                             ARequest.HotelNumber))
        return false;
    ARequest.ReferenceNumber = reference;
    ARequest.LineNumber = line;
    return true;
}

int TRestaurantTableBookings::LineAdults(int ALineNumber)
{
    return TTableBookingFX::LineAdults(ALineNumber);
}

bool TRestaurantTableBookings::SetLineAdults(TDbState* AState, int ALineNumber, int AAdults)
{
    return TTableBookingFX::SetLineAdults(AState, ALineNumber, AAdults);
}

bool TRestaurantTableBookings::IsOnlyTableBooking(int AReferenceNumber)
{
    return TReservationFX::IsOnlyTableBooking(AReferenceNumber);
}

int TRestaurantTableBookings::TableHotel(int ATableNumber)
{
    return TTableBookingFX::TableHotel(ATableNumber);
}

QString TRestaurantTableBookings::ScreenTableNumber(int ATableNumber)
{
    return QString::number(THallFX::GetScrHallNumber(ATableNumber));
}

} // namespace vendrix
