#pragma once
// The online payments of reservation guests (ReservationOnlinePaymentXtab over
// OnlinePayment): the gateway's payment ids the client needs. One shared query
// answers both reads; asked again for the same guest it is reused from its first
// row, for another guest it is opened again with the new guest.

#include "schema/fx/BaseReservationOnlinePaymentXtabFX.h"

#include <QString>
#include <QStringList>

namespace vendrix {

class TReservationOnlinePaymentXtabFX : public TBaseReservationOnlinePaymentXtabFX {
public:
    explicit TReservationOnlinePaymentXtabFX(TDbState* AState = nullptr)
        : TBaseReservationOnlinePaymentXtabFX(AState, QStringLiteral("TReservationOnlinePaymentXtabFX"))
    {
    }

    // The guest's first payment id; empty when the guest has none.
    static QString GetOnlinePaymentID(int AReferenceNumber, int AGuestNumber);
    // Appends every payment id of the guest in the order the database returns
    // them; false, with nothing appended, when there is none.
    static bool GetOnlinePaymentIDList(int AReferenceNumber, int AGuestNumber, QStringList& AIdList);
    // How many times the shared query was opened (tests see the reuse).
    static int Opened();
};

} // namespace vendrix
