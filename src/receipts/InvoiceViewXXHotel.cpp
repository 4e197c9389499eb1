// The open-invoices list's hotel and the reception's part: which hotel a chain
// lists, the hotel box's choices and opening a row's reservation.

#include "numbers/CentralOfficeSMX.h"
#include "receipts/InvoiceViewXX.h"
#include "session/Hotels.h"

#include <QCoreApplication>

namespace vendrix {

void TInvoiceViewXX::ApplyHotel()
{
    HotelNumber = -1;
    HotelCustomerNumber = -1;
    if (TCentralOfficeSMX::CentralBookingType() != cotMPMS || InvoiceViewHotelNumber < 0)
        return;
    HotelNumber = InvoiceViewHotelNumber;
    HotelCustomerNumber = THotelSMX::CustomerNumberFromHotelNumber(InvoiceViewHotelNumber);
}

QList<TInvoiceViewXX::THotelChoice> TInvoiceViewXX::HotelChoices()
{
    const QList<THotelRow> hotels = THotelSMX::UserHotels();
    if (hotels.size() < 2)
        return {};
    QList<THotelChoice> choices;
    if (THotelSMX::ShowAllInHotelList())
        choices << THotelChoice{QCoreApplication::translate("vendrix::TInvoiceViewXX", "All"), -1, 0};
    for (const THotelRow& hotel : hotels)
        choices << THotelChoice{QStringLiteral("%1 (%2)").arg(hotel.Name).arg(hotel.HotelNumber), hotel.HotelNumber,
                                hotel.ColourSetting};
    return choices;
}

bool TInvoiceViewXX::OpenReservation(int AIndex)
{
    TInvoiceViewRow row;
    if (!Row(AIndex, row) || row.ReferenceNumber <= 0)
        return false;
    return TInvoiceViewReservationOpen::Get()->Open(Owner, row.ReferenceNumber, row.GuestNumber);
}

} // namespace vendrix
