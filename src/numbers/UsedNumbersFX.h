#pragma once
// The highest numbers already used, as the series set-up needs them to start or
// fold a series above every number handed out. They stand in for the receipt
// store (TReceiptFX.GetHighestBillNumberUsed) and the reservation store
// (TReservationFX.ReservationRangeStartExt, CancelationNumberUsed) until those
// areas provide them; the gift certificate store installs its own
// (TGiftTokenFX.GetHighestUsed).
// Each reads on the given state (the default state when none); a hotel of -1
// means all hotels.

#include "core/ServicePoint.h"

#include <QString>
#include <functional>

namespace vendrix {

class TDbState;

namespace TUsedNumbersFX {
// MAX of column BillNumber or InvoiceNumber of table Invoice for the hotel's
// customer number; 0 without rows. Other columns are refused.
int HighestBillNumberUsed(const QString& AFieldName, int AHotelCustomerNumber, TDbState* AState = nullptr);
// The greater of the hotel's highest reservation number and its range start
// (hotel number x 1,000,000 + 1) minus 1.
int ReservationRangeStartExt(int AHotelNumber, TDbState* AState = nullptr);
// The hotel's highest cancellation number; 0 without one.
int CancelationNumberUsed(int AHotelNumber, TDbState* AState = nullptr);
// The highest gift certificate number issued at the hotel; 0 without one.
using TGiftCertificateHighestUsedEvent = std::function<int(int AHotelCustomerNumber, TDbState* AState)>;
inline TServicePoint<TGiftCertificateHighestUsedEvent> GiftCertificateHighestUsedPoint{
    "numbers: highest gift certificate number issued", "gift"};
int GiftCertificateHighestUsed(int AHotelCustomerNumber, TDbState* AState = nullptr);
} // namespace TUsedNumbersFX

} // namespace vendrix
