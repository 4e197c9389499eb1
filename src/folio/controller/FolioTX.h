#pragma once
// Closes a folio, or a reservation guest's folios, straight from a list (the room
// list, the table overview, the invoice view) when every line is billed, or when
// the balance is zero and the hotel lets such folios close without a bill. A room
// guest's meters are settled and the guest checked out at the front desk first.
// The settlement, the check-out and the close are one unit of work: all of it is
// written or none.

#include "folio/controller/LineType.h"

#include <QDateTime>

class QObject;

namespace vendrix {

class TFolioTX {
public:
    // ADepartureDate: the line's departure (a hall or room line is handled only
    // once due, on or before the hotel's system date). Sales and invoice lines
    // name the folio, hall and room lines the reservation guest; ASpecRoomNumber
    // names the room whose meters are settled (AChargeInterfaces: the energy
    // meter, else the heat meter). True when the folios were closed.
    static bool Total0(QObject* AOwner, const QDateTime& ADepartureDate, TLineType ALineType, int AHotelCustomerNumber,
                       int AFolioNumber, int AReferenceNumber, int AGuestNumber, bool AChargeInterfaces,
                       int ASpecRoomNumber);
};

} // namespace vendrix
