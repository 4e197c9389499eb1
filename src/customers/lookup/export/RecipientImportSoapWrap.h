#pragma once
// Turns one reservation guest into a recipient of the e-mail-marketing service
// for one kind of stay (room, hall or table), with the address of the chosen
// kind of customer and the numbered extra values of the stay, sends it and keeps
// the request (without the company's account) in DKStatSubmitLog.

#include "customers/lookup/export/RecipientImportService.h"
#include "customers/lookup/export/RelationManagerTypes.h"

#include <QString>

namespace vendrix {

class TDbState;
class TReservationFX;

class TRecipientImportSoapWrapper {
public:
    // ATest: import into the test circular. AState: the calling thread's own
    // database state (reads and the submit log row).
    TRecipientImportSoapWrapper(bool ATest, int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber,
                                const TRelationManagerOrigin& AOrigin, TDbState* AState);

    // True when the service saved the recipient, or when there is nothing to send
    // (reference 0 or below). Raises on transport errors and faults.
    bool Doit(TRelationManagerInfoType AInfoType, TChosenType AAddressType);
    QString ErrorMsg() const { return FErrorMsg; }

    // The recipient of the current row of the guest's export query.
    static TRecipient2 RecipientOf(TReservationFX& ARow, int AReferenceNumber, int AGuestNumber, int AHotel);
    // The letter sent under key 43 for a reservation type; empty above 8.
    static QString ExternalReservationType(int AReservationType, int AHotel);

private:
    void WriteSubmitLog(const TImportSaveRequest2& ARequest, int ACount);

    QString FCircularId;
    QString FErrorMsg;
    int FReferenceNumber;
    int FGuestNumber;
    int FHotelCustomerNumber;
    TRelationManagerOrigin FOrigin;
    TDbState* FState;
};

} // namespace vendrix
