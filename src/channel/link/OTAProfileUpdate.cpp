/*
 * Writes the outbox postings that carry a customer's profile to the channel accounts, on the
 * caller's unit of work. Both operations empty the posting list, answer true for no customer,
 * check the consents and then write one posting for each hotel code found, each under an echo
 * token of its own. They differ in when consent is checked: the create stops before it looks up
 * accounts, while the modify checks inside the loop because address removals go out anyway.
 */
#include "channel/link/OTAProfileUpdate.h"

#include "channel/accounts/CustomerOTAFX.h"
#include "channel/link/OTAPostLog.h"
#include "core/Log.h"
#include "customers/consents/GDPRApproveCustomerXTabFX.h"
#include "customers/consents/GDPRMX.h"
#include "session/LoginSMX.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TOTAProfileUpdate");

QStringList HotelCodes(TDbState* AState, TCustomerOTAFX::TAccountSwitch ASwitch, int AHotelCustomerNumber,
                       const QString& AHotelCode)
{
    QStringList codes;
    // An empty hotel code takes the accounts of all codes, otherwise only exact matches stay.
    for (const TCustomerOTAFX::TAccountRow& row :
         TCustomerOTAFX::AccountsWith(ASwitch, AHotelCustomerNumber, -1, -1, AState))
        if (AHotelCode.isEmpty() || row.HotelCode == AHotelCode)
            codes << row.HotelCode;
    return codes;
}

} // namespace

bool TOTAProfileUpdate::Allowed(TDbState* AState, bool ACreate) const
{
    // The consents are read in the caller's unit: the card writes them in the
    // same save.
    const auto consented = [&](TGDPRApproveType AKind) {
        return TGDPRMX::IsGeneralApprovementSet(AKind, false)
               || TGDPRApproveCustomerXTabFX::IsConsented(AState, CustomerNumber, AKind);
    };
    // The newsletter consent alone is enough for a modify but not for a create.
    return consented(TGDPRatRidizavudCRM) || (!ACreate && consented(TGDPRatNewsLetter));
}

bool TOTAProfileUpdate::PostOTASchemaModify(TDbState* AState)
{
    FPostings.clear();
    if (CustomerNumber <= 0)
        return true;
    const bool allowed = Allowed(AState, false);
    bool result = true;
    for (const QString& code :
         HotelCodes(AState, TCustomerOTAFX::asProfileModify, GetLoginSMX()->HotelCustomerNumber(), HotelCode)) {
        // This stands before the consent check so that the old address is removed even when the
        // profile itself may not go.
        if (!OldMailAddress.isEmpty()) {
            TOTAPostLog removal(AState, code, TOTAPostLog::NextEchoToken(AState), nullptr);
            removal.LogProfileModify(CustomerNumber, OldMailAddress, false, false);
            FPostings << removal.MainIdentity();
        }
        if (!allowed) {
            Log().Add(letInfo, kClass, QStringLiteral("Not send due to GDPR setup"));
            // Without an account the loop never gets here, so a modify without consent still
            // answers true then.
            result = false;
            continue;
        }
        TOTAPostLog post(AState, code, TOTAPostLog::NextEchoToken(AState), nullptr);
        post.LogProfileModify(CustomerNumber, QString(), false, false);
        FPostings << post.MainIdentity();
    }
    return result;
}

bool TOTAProfileUpdate::PostOTASchemaCreate(TDbState* AState)
{
    FPostings.clear();
    if (CustomerNumber <= 0)
        return true;
    if (!Allowed(AState, true)) {
        Log().Add(letInfo, kClass, QStringLiteral("Not send due to GDPR setup"));
        return false;
    }
    for (const QString& code : HotelCodes(AState, TCustomerOTAFX::asProfileCreate, -1, HotelCode)) {
        TOTAPostLog post(AState, code, TOTAPostLog::NextEchoToken(AState), nullptr);
        post.LogProfileModify(CustomerNumber, QString(), false, true);
        FPostings << post.MainIdentity();
        // With Synchronous set, its default, a create ends after the first account; the modify has
        // no such stop.
        if (Synchronous)
            break;
    }
    return true;
}

} // namespace vendrix
