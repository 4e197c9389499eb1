#pragma once
// A customer's answers to the approvals (table GDPRApproveCustomerXTab): when and
// by which user the customer last consented and rejected. A customer is consented
// when the consent is later than the rejection; a first answer that is a
// rejection leaves the consent date empty.

#include "customers/consents/GDPRApproveFX.h"
#include "schema/fx/BaseGDPRApproveCustomerXTabFX.h"

#include <QDateTime>

namespace vendrix {

class TGDPRApproveCustomerXTabFX : public TBaseGDPRApproveCustomerXTabFX {
public:
    explicit TGDPRApproveCustomerXTabFX(TDbState* AState = nullptr);

    // Whether the customer has consented to the first approval of the type, read
    // in aState (the read-only state when none).
    static bool IsConsented(TDbState* AState, int ACustomerNumber, TGDPRApproveType AGDPRApproveType);
    static bool NewsLetterConsented(TDbState* AState, int ACustomerNumber);
    // Whether the customer has an active consent to an enabled approval of the
    // kinds (any kind for an empty set).
    static bool ActiveConsentExists(int ACustomerNumber, const TGDPRApproveTypeSet& AGDPRApproveTypes);
    void SelectActiveConsent(int ACustomerNumber, const TGDPRApproveTypeSet& AGDPRApproveTypes);
    // Clears the customer's rejection of the approval in aState.
    static void ClearRejection(TDbState* AState, int AGDPRApproveID, int ACustomerNumber);
    // Numbers the row's consent (aApprove) or rejection as the latest answer of the
    // row: consent and rejection are ordered by these numbers, never by time.
    static void StampSequence(TDbState* AState, int AGDPRApproveID, int ACustomerNumber, bool AApprove);
    // Gives the rows of before the sequence their numbers, from their dates; how
    // many rows. Run once by the schema update that added the sequence.
    static int NumberStoredAnswers(TDbState& AState);
    // Records a consent (AValue) or rejection by the signed-in user in this
    // query's state, with its customer log row; the caller commits.
    void Save(int AGDPRApproveID, int ACustomerNumber, bool AValue, const QString& AGDPRText);
    // The same, for the answer a user gave at AWhen.
    void Save(int AGDPRApproveID, int ACustomerNumber, bool AValue, const QString& AGDPRText, int AUserIdNumber,
              const QString& AUserName, const QDateTime& AWhen);
};

} // namespace vendrix
