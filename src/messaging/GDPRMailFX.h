#pragma once
// The table GDPRMail: per mail address the GUID, time and receiver of the last
// GDPR consent mail sent to it.

#include <QString>
#include <QUuid>

namespace vendrix {

class TDbState;

class TGDPRMailFX {
public:
    // Records the consent mail to AMailAddress: its one row gets the GUID, the time,
    // type 3 and the customer, reservation and guest (numbers below 1 as NULL, the
    // guest as 0), a new row when the address has none. In AState, or in a unit of
    // work of its own that it commits.
    static void GDPRMailSent(TDbState* AState, const QString& AMailAddress, int ACustomerNumber, int AReferenceNumber,
                             int AGuestNumber, const QUuid& AGUID);
    // Whether a consent mail has been recorded for the address.
    static bool GDPRMailHasBeenSent(TDbState* AState, const QString& AMailAddress);
};

} // namespace vendrix
