#pragma once
// The way other windows reach the loyalty programme: enrol a guest (filled from a
// reservation's guest address when there is one), look a guest or a corporate
// account up, and write a chosen member into a reservation's guest address. Each
// dialog shows only when none of its kind is open.

#include "customers/lookup/loyalty/LoyaltyDatasets.h"

#include <QCoreApplication>

class QWidget;

namespace vendrix {

class TDbState;
class TReservationAddress;

class TbwrReservationComponent {
    Q_DECLARE_TR_FUNCTIONS(vendrix::TbwrReservationComponent)

public:
    // True when a member was enrolled (or found through the lookup offered when
    // the address is taken) and saved as a customer. AResult: made when null,
    // then the caller's.
    static bool Enroll(QWidget* AParent, int AHotelCustomerNumber, TReservationAddress* AReservationAddress,
                       loyalty::TbwrDetailDataset*& AResult);
    static bool LookupCorporate(QWidget* AParent, int AHotelCustomerNumber, const QString& ACorporateID,
                                const QString& ACorporateName, int ACustomerNumber,
                                loyalty::TbwrCorporateDataset*& AResult);
    static bool LookupGuest(QWidget* AParent, int AHotelCustomerNumber, TReservationAddress* AReservationAddress,
                            loyalty::TbwrDetailDataset*& AResult);
    // Writes the member into the guest's first guest address (a new one when the
    // guest has none), not yet applied.
    static bool SaveBWRCustomerToReservation(loyalty::TbwrDetailDataset& ABWRDataset,
                                             TReservationAddress& AReservationAddress, int AGuestNumber);
    // The same for a reservation's guest, applied.
    static bool SaveBWRCustomerToReservation(TDbState* AState, loyalty::TbwrDetailDataset& ABWRDataset,
                                             int AReferenceNumber, int AGuestNumber);
};

// The customer search's loyalty lookups and enrolment as these dialogs, and the
// wait window of every loyalty call made on the window thread.
void RegisterLoyaltyForms();

} // namespace vendrix
