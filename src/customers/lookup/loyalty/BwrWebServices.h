#pragma once
// The loyalty service calls: the thin layer between the loyalty manager and the
// loyalty proxy's port types. Each construction reads the loyalty base address
// from the setting hsBWRwsAddress (for all hotels), so the last construction's
// value is the one in force; each method composes its service's endpoint under
// it, binds the port type there with a new HTTP client, makes its one call with
// the arguments unchanged and hands the answer to the caller, who owns it.
// Nothing is caught: transport errors, HTTP errors, SOAP faults and an address
// that is not http(s) (refused before anything is sent) reach the caller.

#include "customers/lookup/loyalty/LoyaltyPorts.h"

namespace vendrix {
namespace loyalty {

class TBwrWebServices {
public:
    TBwrWebServices();

    // The endpoint of a service file under the base address in force.
    static QString Endpoint(const QString& AFile);

    TSoapAnswerPtr MemberLookupFromID(const QString& APropertyID, const QString& AMemberShipID, int ASequenceNmbr,
                                      int ATimeoutValue) const;
    TSoapAnswerPtr MemberLookupFromEmail(const QString& APropertyID, const QString& AEmailAddress, int ASequenceNmbr,
                                         int ATimeoutValue) const;
    TSoapAnswerPtr MemberLookupFromName(const QString& APropertyID, const QString& AGivenName, const QString& ASurname,
                                        const QString& ACityName, const QString& AStateCode, const QString& APostalCode,
                                        const QString& ACountryNameCode, const QString& AClubCode, bool AExact,
                                        int ASequenceNmbr, int ATimeoutValue) const;
    TSoapAnswerPtr MemberSSOGet(const QString& APropertyID, const QString& AMemberShipID, int ASequenceNmbr) const;
    TSoapAnswerPtr ProfileDetailsGet(const QString& APropertyID, const QString& AMemberShipID,
                                     const QString& ASessionToken, int ASequenceNmbr) const;
    TSoapAnswerPtr ProfileSet(const TProfileSetParams& AParams) const;
    TSoapAnswerPtr CorporateLookUp(const QString& APropertyID, int ASequenceNmbr, const QString& ACorpNumber,
                                   const QString& ACompanyShortName, const QString& AArrivalDate,
                                   const QString& ATimeOutValue) const;
    TSoapAnswerPtr BWIViewSpecialOffers(const QString& APropertyID, int ASequenceNmbr, const QString& ASessionToken,
                                        const QString& AMemberWeb, const QString& ABWRDotCom, const QString& ACustomURL,
                                        const QString& ABWRCustSvcApp) const;
    TSoapAnswerPtr BwrProfileCommunicationPrefSet(const TCommunicationPrefParams& AParams) const;
    TSoapAnswerPtr BwrProfileSpecialOfferRegistration(const QString& APropertyID, int ASequenceNmbr,
                                                      const QString& ASessionToken, const QString& APromoIdValue,
                                                      const QString& ARegisterFlag) const;
    // ARoomType true sends "Y", false "N".
    TSoapAnswerPtr CheckConversionGet(const QString& APropertyID, bool ARoomType, int ASequenceNmbr) const;
    // ARQ (a BWI_UpdateEarningPrefRQ) stays the caller's.
    TSoapAnswerPtr BwrProfileEarningPrefSet(const QString& APropertyID, const QString& ASessionToken,
                                            const TSoapMessage* ARQ, int ASequenceNmbr) const;
};

} // namespace loyalty
} // namespace vendrix
