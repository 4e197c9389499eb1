#pragma once
// The loyalty proxy's port types: SOAP 1.2, document/literal wrapped. Each port
// type is bound to one endpoint address by its factory (Get<port type>) and makes
// its calls synchronously on the calling thread; the caller owns every answer,
// and freeing an answer frees its whole tree. A call raises EOrvantaException on
// a transfer error, an HTTP error or a SOAP fault; an answer without its result
// element gives null.

#include "core/net/Soap12Client.h"

#include <QString>
#include <memory>

namespace vendrix {
namespace loyalty {

// The port types' tables: target namespace, operations, SOAP actions and result
// elements (registered with the message tables, read-only after).
const TSoapPortDef& WS_MemberLookupSoapDef();
const TSoapPortDef& ProfileSetSoapDef();
const TSoapPortDef& BwrProfileCommunicationPrefSoapDef();
const TSoapPortDef& BWI_ProfileEarningPrefSetSoapDef();
const TSoapPortDef& BwrProfileSpecialOfferListGetSoapDef();
const TSoapPortDef& BwrProfileSpecialOfferRegistrationSetSoapDef();
const TSoapPortDef& WSCorporateLookupSoapDef();
const TSoapPortDef& CheckConversionGetSoapDef();
// Builds the message and port tables (once).
void RegisterLoyaltyPorts();

using TSoapAnswerPtr = std::unique_ptr<TSoapMessage>;

// A port type bound to one address through one HTTP client.
class TLoyaltyPort {
public:
    TLoyaltyPort(const TSoapPortDef& APort, std::shared_ptr<TSoap12Client> AClient);
    virtual ~TLoyaltyPort() = default;
    const TSoapPortDef& Port() const { return *FPort; }
    const TSoap12Client& HttpClient() const { return *FClient; }

protected:
    TSoapAnswerPtr Invoke(const QString& AOperation, const QList<TSoapArgument>& AArguments) const;

private:
    const TSoapPortDef* FPort;
    std::shared_ptr<TSoap12Client> FClient;
};

class TWS_MemberLookupSoap : public TLoyaltyPort {
public:
    using TLoyaltyPort::TLoyaltyPort;
    // BWI_MemberLookupGetRS
    TSoapAnswerPtr MemberLookupFromID(const QString& APropertyID, const QString& AMemberShipID, int ATimeoutValue,
                                      int ASequenceNmbr) const;
    TSoapAnswerPtr MemberLookupFromEmail(const QString& APropertyID, const QString& AEmailAddress, int ATimeoutValue,
                                         int ASequenceNmbr) const;
    TSoapAnswerPtr MemberLookupFromName(const QString& APropertyID, const QString& AGivenName, const QString& ASurname,
                                        const QString& ACityName, const QString& AStateCode, const QString& APostalCode,
                                        const QString& ACountryNameCode, const QString& AClubCode, bool AExact,
                                        int ATimeoutValue, int ASequenceNmbr) const;
    // QX_MemberSSOGetRS
    TSoapAnswerPtr MemberSSOGet(const QString& APropertyID, const QString& AMemberShipId, int ASequenceNmbr) const;
    // BWI_ProfileDetailsReadRS
    TSoapAnswerPtr ProfileDetailsGet(const QString& APropertyID, const QString& AMemberShipId,
                                     const QString& ASessionToken, int ASequenceNmbr) const;
};

// The new member's data of an enrolment, in the order it travels.
struct TProfileSetParams {
    QString PropertyID, NamePrefix, GivenName, MiddleName, SurName, NameSuffix, EmailType, EmailAddress, Password,
        PhoneLocationType, PhoneNumber, Address_Type, BusinessTitle, CompanyName, AddressLine1, AddressLine2,
        AddressLine3, AddressLine4, CountryName_Code, CityName, StateCode, PostalCode, BirthDate, ProgramCode,
        EnrollSource, FDKID, HotelCode;
    int SequenceNmbr = 0;
};

class TProfileSetSoap : public TLoyaltyPort {
public:
    using TLoyaltyPort::TLoyaltyPort;
    // BWI_ProfileCreateRS. The password travels in the body only; a logged
    // envelope shows it masked.
    TSoapAnswerPtr ProfileSet(const TProfileSetParams& AParams) const;
};

// The refusal flags of the communication preferences, "Y" or "N" each.
struct TCommunicationPrefParams {
    QString PropertyID;
    int SeqNo = 0;
    QString SessionToken, Language, Do_NOT_BWR_EMAIL, Do_NOT_BWR_MAIL, Do_NOT_MKT_EMAIL, Do_NOT_MKT_MAIL, Do_NOT_CALL,
        Do_NOT_STMT_MAIL, Do_NOT_STMT_EMAIL, Do_NOT_BWI_EMAIL, Do_NOT_BWI_MAIL, Do_NOT_BWR_TXT, Do_NOT_MKT_TXT,
        Do_NOT_BWI_TXT, Do_NOT_STMT_TXT, StatementOnly, NoMembershipCard;
};

class TBwrProfileCommunicationPrefSoap : public TLoyaltyPort {
public:
    using TLoyaltyPort::TLoyaltyPort;
    // BWI_UpdateCommunicationPrefRS
    TSoapAnswerPtr ProfileCommunicationPrefSet(const TCommunicationPrefParams& AParams) const;
};

class TBWI_ProfileEarningPrefSetSoap : public TLoyaltyPort {
public:
    using TLoyaltyPort::TLoyaltyPort;
    // BWI_UpdateEarningPrefRS; ARQ (a BWI_UpdateEarningPrefRQ) stays the caller's.
    TSoapAnswerPtr ProfileEarningPrefSet(const QString& APropertyID, const QString& ASessionToken,
                                         const TSoapMessage* ARQ, int ASequenceNumber) const;
};

class TBwrProfileSpecialOfferListGetSoap : public TLoyaltyPort {
public:
    using TLoyaltyPort::TLoyaltyPort;
    // BWI_ViewSpecialOffersRS
    TSoapAnswerPtr BWIViewSpecialOffers(const QString& APropertyID, int ASeqNo, const QString& ASessionToken,
                                        const QString& AMemberWeb, const QString& ABWRDotCom, const QString& ACustomURL,
                                        const QString& ABWRCustSvcApp) const;
};

class TBwrProfileSpecialOfferRegistrationSetSoap : public TLoyaltyPort {
public:
    using TLoyaltyPort::TLoyaltyPort;
    // EmptyResponseType
    TSoapAnswerPtr BwrProfileSpecialOfferRegistrationSet(const QString& APropertyID, int ASeqNo,
                                                         const QString& ASessionToken, const QString& APromoIdValue,
                                                         const QString& ARegisterFlag) const;
};

class TWSCorporateLookupSoap : public TLoyaltyPort {
public:
    using TLoyaltyPort::TLoyaltyPort;
    // BWI_CorpIDLookupGetRS
    TSoapAnswerPtr CorpLookup(const QString& APropertyID, int ASeqNo, const QString& ACorpNumber,
                              const QString& ACompanyShortName, const QString& AArrivalDate,
                              const QString& ATimeOutValue) const;
};

class TCheckConversionGetSoap : public TLoyaltyPort {
public:
    using TLoyaltyPort::TLoyaltyPort;
    // BWI_CheckConversionGetRS
    TSoapAnswerPtr BWR_CheckConversionGet(const QString& APropertyID, const QString& ARoomTypeComboYN,
                                          int ASequenceNmbr) const;
};

// The factories: the port type bound to AAddress (with no address, to the loyalty
// base address followed by the service's file), through AHttpClient or a new one
// that lives as long as the port type. AUseWSDL asks for binding through the
// service description, which the program never does: it is refused.
std::unique_ptr<TWS_MemberLookupSoap> GetWS_MemberLookupSoap(bool AUseWSDL = false, const QString& AAddress = {},
                                                             std::shared_ptr<TSoap12Client> AHttpClient = {});
std::unique_ptr<TProfileSetSoap> GetProfileSetSoap(bool AUseWSDL = false, const QString& AAddress = {},
                                                   std::shared_ptr<TSoap12Client> AHttpClient = {});
std::unique_ptr<TBwrProfileCommunicationPrefSoap>
GetBwrProfileCommunicationPrefSoap(bool AUseWSDL = false, const QString& AAddress = {},
                                   std::shared_ptr<TSoap12Client> AHttpClient = {});
std::unique_ptr<TBWI_ProfileEarningPrefSetSoap>
GetBWI_ProfileEarningPrefSetSoap(bool AUseWSDL = false, const QString& AAddress = {},
                                 std::shared_ptr<TSoap12Client> AHttpClient = {});
std::unique_ptr<TBwrProfileSpecialOfferListGetSoap>
GetBwrProfileSpecialOfferListGetSoap(bool AUseWSDL = false, const QString& AAddress = {},
                                     std::shared_ptr<TSoap12Client> AHttpClient = {});
std::unique_ptr<TBwrProfileSpecialOfferRegistrationSetSoap>
GetBwrProfileSpecialOfferRegistrationSetSoap(bool AUseWSDL = false, const QString& AAddress = {},
                                             std::shared_ptr<TSoap12Client> AHttpClient = {});
std::unique_ptr<TWSCorporateLookupSoap> GetWSCorporateLookupSoap(bool AUseWSDL = false, const QString& AAddress = {},
                                                                 std::shared_ptr<TSoap12Client> AHttpClient = {});
std::unique_ptr<TCheckConversionGetSoap> GetCheckConversionGetSoap(bool AUseWSDL = false, const QString& AAddress = {},
                                                                   std::shared_ptr<TSoap12Client> AHttpClient = {});

// The services' endpoint files under the loyalty base address.
namespace files {
inline const QString kMemberLookup = QStringLiteral("BWRLocalWebServices.asmx");
inline const QString kProfileSet = QStringLiteral("ProfileSet.asmx");
inline const QString kCommunicationPref = QStringLiteral("BwrProfileCommunicationPref.asmx");
inline const QString kEarningPref = QStringLiteral("bwrProfileEarningPrefSet.asmx");
inline const QString kSpecialOfferList = QStringLiteral("BwrProfileSpecialOfferListGet.asmx");
inline const QString kSpecialOfferRegistration = QStringLiteral("BwrProfileSpecialOfferRegistrationSet.asmx");
inline const QString kCorporateLookup = QStringLiteral("CorporateLookup.asmx");
inline const QString kCheckConversion = QStringLiteral("CheckConversionGet.asmx");
} // namespace files

// The loyalty base address of the process (the last construction of the loyalty
// service calls sets it), and an endpoint under it: the base and the file joined
// by exactly one "/" (a base ending in "/" or "\" has its separator already; a
// final "\" is written as "/").
QString LoyaltyBaseAddress();
void SetLoyaltyBaseAddress(const QString& AAddress);
QString LoyaltyEndpoint(const QString& ABaseAddress, const QString& AFile);

} // namespace loyalty
} // namespace vendrix
