#pragma once
// The approvals a hotel asks its customers for (table GDPRApprove): a newsletter,
// the suite's own customer consent and one approval per outside service that
// guest data may be sent to.

#include "core/EnumSet.h"
#include "schema/fx/BaseGDPRApproveFX.h"
#include "session/SystemConstants.h"
#include "types/ChosenType.h"

namespace vendrix {

// The kind of an approval (TGDPRApproveType of the system constants), stored in
// GDPRApprove.GDPRApprovalType.
using TGDPRApproveTypeSet = TEnumSet<TGDPRApproveType>;

class TGDPRApproveFX : public TBaseGDPRApproveFX {
public:
    explicit TGDPRApproveFX(TDbState* AState = nullptr);

    // Every approval, for the set-up.
    void SelectForSetup();
    void SelectEnabled();
    // The approvals of the type, oldest first.
    void SelectOfType(TGDPRApproveType AType);
    // The offered approvals that need a personal consent, with the customer's
    // consent state (CONSENT, ConsentedBy, RejectedBy and the customer's row):
    // a guest sees them all, a contact person approvals 1 and 2, any other kind
    // approval 1.
    void SelectForCustomer(int ACustomerNumber, TChosenType ACustomerType);
    // The newsletter approvals with the customer's consent (NewsLetterConsent),
    // IncludedInCommonTerms and the newsletter's Name and Id (NewsletterId).
    void SelectForCustomerNewsLetter(int ACustomerNumber);

    // Per-user database logins are not used: the login signs in with the
    // program's own connection, so no user has a database principal.
    static bool DbUserExists(const QString& AUserIdCode);

    // The Id of the first approval of the type (enabled or not); 0 when none.
    static int FirstApprovalOfType(TGDPRApproveType AType, TDbState* AState = nullptr);
};

} // namespace vendrix
