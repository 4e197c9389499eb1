#pragma once
// A customer's answers to the approvals (table GDPRApproveCustomerXTab): when and
// by which user the customer last consented and rejected. A customer is consented
// when the consent is later than the rejection; a first answer that is a
// rejection leaves the consent date empty.

#include "customers/GDPRApproveFX.h"
#include "schema/fx/BaseGDPRApproveCustomerXTabFX.h"

class TGDPRApproveCustomerXTabFX : public TBaseGDPRApproveCustomerXTabFX {
public:
    explicit TGDPRApproveCustomerXTabFX(TDbState* AState = nullptr);

    // Whether the customer has consented to the first approval of the type, read
    // in aState (the read-only state when none).
    static bool IsConsented(TDbState* aState, int aCustomerNumber, TGDPRApproveType aGDPRApproveType);
    static bool NewsLetterConsented(TDbState* aState, int aCustomerNumber);
    // Whether the customer has an active consent to an enabled approval of the
    // kinds (any kind for an empty set).
    static bool ActiveConsentExists(int aCustomerNumber, const TGDPRApproveTypeSet& AGDPRApproveTypes);
    void SelectActiveConsent(int aCustomerNumber, const TGDPRApproveTypeSet& AGDPRApproveTypes);
    // Clears the customer's rejection of the approval in aState.
    static void ClearRejection(TDbState* aState, int aGDPRApproveID, int aCustomerNumber);
    // Records a consent (AValue) or rejection by the signed-in user in this
    // query's state, with its customer log row; the caller commits.
    void Save(int AGDPRApproveID, int ACustomerNumber, bool AValue, const QString& AGDPRText);
};
