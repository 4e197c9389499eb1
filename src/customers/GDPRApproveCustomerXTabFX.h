#pragma once
// A customer's answers to the approvals (table GDPRApproveCustomerXTab): when and
// by which user the customer last consented and rejected. A customer is consented
// when the consent is later than the rejection; a first answer that is a
// rejection leaves the consent date empty.

#include "customers/GDPRApproveFX.h"
#include "schema/fx/BaseGDPRApproveCustomerXTabFX.h"

namespace vendrix {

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
    // Numbers the row's consent (aApprove) or rejection as the latest answer of the
    // row: consent and rejection are ordered by these numbers, never by time.
    static void StampSequence(TDbState* aState, int aGDPRApproveID, int aCustomerNumber, bool aApprove);
    // Gives the rows of before the sequence their numbers, from their dates; how
    // many rows. Run once by the schema update that added the sequence.
    static int NumberStoredAnswers(TDbState& aState);
    // Records a consent (AValue) or rejection by the signed-in user in this
    // query's state, with its customer log row; the caller commits.
    void Save(int AGDPRApproveID, int ACustomerNumber, bool AValue, const QString& AGDPRText);
};

} // namespace vendrix
