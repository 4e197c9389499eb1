#pragma once
// The highest numbers already used, as the series set-up needs them to start or
// fold a series above every number handed out. They stand in for the receipt
// store (TReceiptFX.GetHighestBillNumberUsed), the reservation store
// (TReservationFX.ReservationRangeStartExt, CancelationNumberUsed) and the gift
// certificate store (TGiftTokenFX.GetHighestUsed) until those areas provide them.
// Each reads on the given state (the default state when none); a hotel of -1
// means all hotels.

#include <QString>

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
// The gift certificate store does not tell yet: 0.
int GiftCertificateHighestUsed(int AHotelCustomerNumber);
} // namespace TUsedNumbersFX

} // namespace vendrix
