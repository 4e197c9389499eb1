#pragma once
// The online payments of a reservation guest as the capture at check-in reads and
// records them: the payment id the booking brought, and the capture (payment id
// and gateway transaction, the row the posting links its payment line to) kept
// before anything is posted, so a capture whose posting fails can be reconciled.

#include <QString>

namespace vendrix {

class TDbState;

class TOnlineCaptureFX {
public:
    // The guest's first online payment id; empty when the guest has none.
    static QString GetOnlinePaymentID(int AReferenceNumber, int AGuestNumber);
    // The OnlinePayment row of the two ids (made when there is none), in the
    // caller's unit of work; its Id.
    static int RecordCapture(TDbState* AState, const QString& APaymentId, const QString& ATransactionId);
};

} // namespace vendrix
