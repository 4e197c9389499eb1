/*
 * Turns plain arguments into calls on the loyalty service's port types. Building an object stores
 * the base address from the hotel settings in the state behind LoyaltyBaseAddress, and the other
 * methods read it back through Endpoint at call time. They then get a port for one of the names in
 * the files namespace, passing false and the endpoint, and return the port's answer as it came.
 * Five of them share the member lookup file. Neither arguments nor answers are checked here, so an
 * empty property ID goes out as it is.
 */
#include "customers/lookup/loyalty/BwrWebServices.h"

#include "settings/HotelSetupTX.h"

namespace vendrix {
namespace loyalty {

TBwrWebServices::TBwrWebServices()
{
    // Asks for hotel number 0, which reads the value kept for all hotels. The address is not a
    // member of the object, so building a second object also sets the address that existing ones
    // use for their next call.
    SetLoyaltyBaseAddress(THotelSetupTX::Setting(hsBWRwsAddress, 0));
}

// Static because it depends on the shared address alone; building an object first puts the
// configured address in place.
QString TBwrWebServices::Endpoint(const QString& AFile)
{
    return LoyaltyEndpoint(LoyaltyBaseAddress(), AFile);
}

TSoapAnswerPtr TBwrWebServices::MemberLookupFromID(const QString& APropertyID, const QString& AMemberShipID,
                                                   int ASequenceNmbr, int ATimeoutValue) const
{
    // The port takes the timeout before the sequence number, the reverse of this method's own
    // parameters. Both are int, so a swap would compile and send each value as the other.
    return GetWS_MemberLookupSoap(false, Endpoint(files::kMemberLookup))
        ->MemberLookupFromID(APropertyID, AMemberShipID, ATimeoutValue, ASequenceNmbr);
}

TSoapAnswerPtr TBwrWebServices::MemberLookupFromEmail(const QString& APropertyID, const QString& AEmailAddress,
                                                      int ASequenceNmbr, int ATimeoutValue) const
{
    return GetWS_MemberLookupSoap(false, Endpoint(files::kMemberLookup))
        ->MemberLookupFromEmail(APropertyID, AEmailAddress, ATimeoutValue, ASequenceNmbr);
}

TSoapAnswerPtr TBwrWebServices::MemberLookupFromName(const QString& APropertyID, const QString& AGivenName,
                                                     const QString& ASurname, const QString& ACityName,
                                                     const QString& AStateCode, const QString& APostalCode,
                                                     const QString& ACountryNameCode, const QString& AClubCode,
                                                     bool AExact, int ASequenceNmbr, int ATimeoutValue) const
{
    // AExact sits between the club code and the two numbers, and the timeout again goes first. The
    // eight text arguments are told apart by position only.
    return GetWS_MemberLookupSoap(false, Endpoint(files::kMemberLookup))
        ->MemberLookupFromName(APropertyID, AGivenName, ASurname, ACityName, AStateCode, APostalCode, ACountryNameCode,
                               AClubCode, AExact, ATimeoutValue, ASequenceNmbr);
}

TSoapAnswerPtr TBwrWebServices::MemberSSOGet(const QString& APropertyID, const QString& AMemberShipID,
                                             int ASequenceNmbr) const
{
    return GetWS_MemberLookupSoap(false, Endpoint(files::kMemberLookup))
        ->MemberSSOGet(APropertyID, AMemberShipID, ASequenceNmbr);
}

TSoapAnswerPtr TBwrWebServices::ProfileDetailsGet(const QString& APropertyID, const QString& AMemberShipID,
                                                  const QString& ASessionToken, int ASequenceNmbr) const
{
    // ASessionToken is the text that MemberSSOGet's answer carries for the same member, so that
    // call has to come first.
    return GetWS_MemberLookupSoap(false, Endpoint(files::kMemberLookup))
        ->ProfileDetailsGet(APropertyID, AMemberShipID, ASessionToken, ASequenceNmbr);
}

TSoapAnswerPtr TBwrWebServices::ProfileSet(const TProfileSetParams& AParams) const
{
    // Property ID and sequence number travel inside AParams here, so the caller fills them in.
    return GetProfileSetSoap(false, Endpoint(files::kProfileSet))->ProfileSet(AParams);
}

TSoapAnswerPtr TBwrWebServices::CorporateLookUp(const QString& APropertyID, int ASequenceNmbr,
                                                const QString& ACorpNumber, const QString& ACompanyShortName,
                                                const QString& AArrivalDate, const QString& ATimeOutValue) const
{
    // Unlike in the member lookups, the timeout is text here and comes last, with the sequence
    // number second.
    return GetWSCorporateLookupSoap(false, Endpoint(files::kCorporateLookup))
        ->CorpLookup(APropertyID, ASequenceNmbr, ACorpNumber, ACompanyShortName, AArrivalDate, ATimeOutValue);
}

TSoapAnswerPtr TBwrWebServices::BWIViewSpecialOffers(const QString& APropertyID, int ASequenceNmbr,
                                                     const QString& ASessionToken, const QString& AMemberWeb,
                                                     const QString& ABWRDotCom, const QString& ACustomURL,
                                                     const QString& ABWRCustSvcApp) const
{
    return GetBwrProfileSpecialOfferListGetSoap(false, Endpoint(files::kSpecialOfferList))
        ->BWIViewSpecialOffers(APropertyID, ASequenceNmbr, ASessionToken, AMemberWeb, ABWRDotCom, ACustomURL,
                               ABWRCustSvcApp);
}

TSoapAnswerPtr TBwrWebServices::BwrProfileCommunicationPrefSet(const TCommunicationPrefParams& AParams) const
{
    return GetBwrProfileCommunicationPrefSoap(false, Endpoint(files::kCommunicationPref))
        ->ProfileCommunicationPrefSet(AParams);
}

TSoapAnswerPtr TBwrWebServices::BwrProfileSpecialOfferRegistration(const QString& APropertyID, int ASequenceNmbr,
                                                                   const QString& ASessionToken,
                                                                   const QString& APromoIdValue,
                                                                   const QString& ARegisterFlag) const
{
    return GetBwrProfileSpecialOfferRegistrationSetSoap(false, Endpoint(files::kSpecialOfferRegistration))
        ->BwrProfileSpecialOfferRegistrationSet(APropertyID, ASequenceNmbr, ASessionToken, APromoIdValue,
                                                ARegisterFlag);
}

TSoapAnswerPtr TBwrWebServices::CheckConversionGet(const QString& APropertyID, bool ARoomType, int ASequenceNmbr) const
{
    return GetCheckConversionGetSoap(false, Endpoint(files::kCheckConversion))
        ->BWR_CheckConversionGet(APropertyID, ARoomType ? QStringLiteral("Y") : QStringLiteral("N"), ASequenceNmbr);
}

TSoapAnswerPtr TBwrWebServices::BwrProfileEarningPrefSet(const QString& APropertyID, const QString& ASessionToken,
                                                         const TSoapMessage* ARQ, int ASequenceNmbr) const
{
    // ARQ is passed on as a bare pointer, so the message must stay alive until this call returns.
    return GetBWI_ProfileEarningPrefSetSoap(false, Endpoint(files::kEarningPref))
        ->ProfileEarningPrefSet(APropertyID, ASessionToken, ARQ, ASequenceNmbr);
}

} // namespace loyalty
} // namespace vendrix
