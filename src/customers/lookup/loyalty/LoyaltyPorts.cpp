/*
 * Defines the loyalty services' ports and operations and lets the program call them as typed
 * methods. Each ...Def() function builds one port definition on its first use and ties every
 * operation to its result table from the loyalty messages. A port method turns its arguments into
 * a positional list, and TLoyaltyPort::Invoke finds the operation by name and passes both to the
 * TSoap12Client. The factories join a definition to a client, either the caller's or a new one for
 * the given address or the process-wide base address, which a mutex guards. The argument order of
 * a method must match the parameter order of its definition.
 */
#include "customers/lookup/loyalty/LoyaltyPorts.h"

#include "core/OrvantaException.h"
#include "customers/lookup/loyalty/LoyaltyMessages.h"
#include "customers/lookup/loyalty/LoyaltyNamespaces.h"

#include <mutex>

namespace vendrix {
namespace loyalty {

namespace {

using V = TSoapValueType;

// Names the origin in the exceptions raised here; the second argument of each names the method or
// operation.
const QString kClass = QStringLiteral("LoyaltyPorts");

// A parameter with a plain value: it has no message type and no namespace of its own. The one
// message parameter, RQ, is therefore written out in full where it is needed.
TSoapParam P(const QString& AName, V AType = V::String)
{
    return {AName, AType, nullptr, {}};
}

// The order of the names is the order in which a port method has to supply the values.
QList<TSoapParam> Strings(std::initializer_list<const char*> ANames)
{
    QList<TSoapParam> params;
    for (const char* name : ANames)
        params << P(QString::fromLatin1(name));
    return params;
}

// An operation whose action is the proxy namespace followed by AAction and whose
// result element is AAction + "Result" in the OTA response namespace.
TSoapOperation Operation(const QString& AName, const QString& AAction, const QString& AResultType,
                         QList<TSoapParam> AParams)
{
    // AName and AAction are separate because the program's name for an operation may differ from
    // the one on the wire: Invoke searches by AName, while the request element, action and result
    // element all come from AAction. AAction "CorpLookup" gives the result element
    // "CorpLookupResult".
    TSoapOperation operation;
    operation.Name = AName;
    operation.RequestElement = AAction;
    // This is the namespace with the final "/", which the joining relies on. It is used for the
    // action even where the port's own target namespace is the one without the slash.
    operation.Action = kProxyNamespace + AAction;
    operation.ResultElement = AAction + QStringLiteral("Result");
    operation.ResultNamespace = kOtaResponseNamespace;
    // An unknown type name raises here, while the port is being built. Keeping the address is
    // sound because the tables are static and do not change after they are built.
    operation.ResultType = &LoyaltyMessageType(AResultType);
    operation.Params = std::move(AParams);
    return operation;
}

// The third value is derived from the service, not from the port: "ProfileSet" gives
// "ProfileSetSoap12", while the port itself is named "ProfileSetSoap".
TSoapPortDef Port(const QString& AName, const QString& AService, const QString& ANamespace,
                  QList<TSoapOperation> AOperations)
{
    return {AName, AService, AService + QStringLiteral("Soap12"), ANamespace, std::move(AOperations)};
}

// Apart from the RQ message the arguments travel as text, so numbers are written in plain decimal
// form whatever the locale.
QString Number(int AValue)
{
    return QString::number(AValue);
}

// The loyalty base address of the process; written by each construction of the
// loyalty service calls, read by the factories without an address.
std::mutex gBaseLock;
// Empty until SetLoyaltyBaseAddress is called. Access it only with gBaseLock held, through that
// function and LoyaltyBaseAddress.
QString gBaseAddress;

// Joins a port definition to a client. A client passed in wins and AAddress is then ignored;
// without one a new client is made for the address. APort must outlive the result, since the port
// keeps only its address; the static definitions of the ...Def() functions meet this.
template <class TPortType>
std::unique_ptr<TPortType> Bind(const TSoapPortDef& APort, const QString& AFile, bool AUseWSDL, const QString& AAddress,
                                std::shared_ptr<TSoap12Client> AHttpClient, const QStringList& ASecrets = {})
{
    // Refused before anything else is done, even when a client was supplied. "Get" +
    // "ProfileSetSoap" puts the name of the factory into the exception.
    if (AUseWSDL)
        throw EOrvantaException(kClass, QStringLiteral("Get") + APort.Name,
                                QStringLiteral("Binding through the service description is not supported"));
    if (!AHttpClient) {
        // A blank address, spaces only included, means the base address plus the service's file.
        // Any other address is taken as the complete endpoint: it is neither trimmed nor extended
        // by AFile.
        const QString address = AAddress.trimmed().isEmpty() ? LoyaltyEndpoint(LoyaltyBaseAddress(), AFile) : AAddress;
        AHttpClient = std::make_shared<TSoap12Client>(address);
    }
    // Runs for a supplied client too, and with an empty list where the factory names no secrets.
    // It has to come before the next line, which moves the client into the port and leaves
    // AHttpClient empty.
    AHttpClient->SetSecretParameters(ASecrets);
    return std::make_unique<TPortType>(APort, std::move(AHttpClient));
}

} // namespace

// The definition is a function-local static, so it is built once even if several threads ask
// first, and its address stays good for the ports that keep it. The same holds for the other
// ...Def() functions. If building raises, the next call tries again.
const TSoapPortDef& WS_MemberLookupSoapDef()
{
    static const TSoapPortDef port = [] {
        // The two closing parameters of the three lookups, in the order in which those methods
        // pass ATimeoutValue and ASequenceNmbr.
        const QList<TSoapParam> tail{P(QStringLiteral("timeoutValue"), V::Int),
                                     P(QStringLiteral("SequenceNmbr"), V::Int)};
        // With exact and the tail this makes 8 + 1 + 2 = 11 parameters, the same number as
        // MemberLookupFromName passes.
        QList<TSoapParam> byName = Strings({"PropertyID", "GivenName", "Surname", "CityName", "StateCode", "PostalCode",
                                            "CountryNameCode", "ClubCode"});
        byName << P(QStringLiteral("exact"), V::Boolean) << tail;
        // Held in a variable because its result namespace has to be changed before it goes into
        // the list. The spelling "memberShipId" differs from the "MemberShipID" of the lookup by
        // ID, so the two lists cannot be shared.
        TSoapOperation sso = Operation(
            QStringLiteral("MemberSSOGet"), QStringLiteral("MemberSSOGet"), QStringLiteral("QX_MemberSSOGetRS"),
            Strings({"PropertyID", "memberShipId"}) << P(QStringLiteral("SequenceNmbr"), V::Int));
        // The only result element in the proxy's own namespace.
        sso.ResultNamespace = kProxyNamespace;
        return Port(
            QStringLiteral("WS_MemberLookupSoap"), QStringLiteral("WS_MemberLookup"), kProxyNamespace,
            {Operation(QStringLiteral("MemberLookupFromID"), QStringLiteral("MemberLookupFromID"),
                       QStringLiteral("BWI_MemberLookupGetRS"), Strings({"PropertyID", "MemberShipID"}) << tail),
             Operation(QStringLiteral("MemberLookupFromEmail"), QStringLiteral("MemberLookupFromEmail"),
                       QStringLiteral("BWI_MemberLookupGetRS"), Strings({"PropertyID", "EmailAddress"}) << tail),
             Operation(QStringLiteral("MemberLookupFromName"), QStringLiteral("MemberLookupFromName"),
                       QStringLiteral("BWI_MemberLookupGetRS"), byName),
             sso,
             Operation(QStringLiteral("ProfileDetailsGet"), QStringLiteral("ProfileDetailsGet"),
                       QStringLiteral("BWI_ProfileDetailsReadRS"),
                       Strings({"PropertyID", "memberShipId", "sessionToken"})
                           << P(QStringLiteral("SequenceNmbr"), V::Int))});
    }();
    return port;
}

// 27 strings and the numeric seqNo make 28 parameters. A field added to TProfileSetParams needs
// the same position here and in TProfileSetSoap::ProfileSet. "Password" must keep its exact
// spelling, as GetProfileSetSoap names it as a secret.
const TSoapPortDef& ProfileSetSoapDef()
{
    static const TSoapPortDef port = [] {
        QList<TSoapParam> params = Strings(
            {"propertyID",       "NamePrefix",   "GivenName",    "MiddleName",        "SurName",      "NameSuffix",
             "EmailType",        "EmailAddress", "Password",     "PhoneLocationType", "PhoneNumber",  "Address_Type",
             "BusinessTitle",    "CompanyName",  "AddressLine1", "AddressLine2",      "AddressLine3", "AddressLine4",
             "CountryName_Code", "CityName",     "StateCode",    "PostalCode",        "BirthDate",    "ProgramCode",
             "EnrollSource",     "FDKID",        "HotelCode"});
        params << P(QStringLiteral("seqNo"), V::Int);
        return Port(QStringLiteral("ProfileSetSoap"), QStringLiteral("ProfileSet"), kProxyNamespace,
                    {Operation(QStringLiteral("ProfileSet"), QStringLiteral("ProfileSet"),
                               QStringLiteral("BWI_ProfileCreateRS"), params)});
    }();
    return port;
}

// 19 parameters, with seqNo in second place rather than last. The order within the pairs is not
// uniform: e-mail comes before mail for BWR, MKT and BWI, but after it for STMT, so the list must
// not be tidied up on one side only.
const TSoapPortDef& BwrProfileCommunicationPrefSoapDef()
{
    static const TSoapPortDef port = [] {
        QList<TSoapParam> params{P(QStringLiteral("propertyID")), P(QStringLiteral("seqNo"), V::Int)};
        params << Strings({"sessionToken", "language", "do_NOT_BWR_EMAIL", "do_NOT_BWR_MAIL", "do_NOT_MKT_EMAIL",
                           "do_NOT_MKT_MAIL", "do_NOT_CALL", "do_NOT_STMT_MAIL", "do_NOT_STMT_EMAIL",
                           "do_NOT_BWI_EMAIL", "do_NOT_BWI_MAIL", "do_NOT_BWR_TXT", "do_NOT_MKT_TXT", "do_NOT_BWI_TXT",
                           "do_NOT_STMT_TXT", "statementOnly", "noMembershipCard"});
        return Port(
            QStringLiteral("BwrProfileCommunicationPrefSoap"), QStringLiteral("BwrProfileCommunicationPref"),
            kProxyNamespace,
            {Operation(QStringLiteral("ProfileCommunicationPrefSet"), QStringLiteral("ProfileCommunicationPrefSet"),
                       QStringLiteral("BWI_UpdateCommunicationPrefRS"), params)});
    }();
    return port;
}

const TSoapPortDef& BWI_ProfileEarningPrefSetSoapDef()
{
    static const TSoapPortDef port = [] {
        // The one parameter that is a whole message. It needs the table of its type and the
        // request namespace, which P() leaves empty, and asking for the table builds the message
        // tables if that has not happened yet.
        TSoapParam rq{QStringLiteral("RQ"), V::Message, &LoyaltyMessageType(QStringLiteral("BWI_UpdateEarningPrefRQ")),
                      kOtaRequestNamespace};
        return Port(QStringLiteral("BWI_ProfileEarningPrefSetSoap"), QStringLiteral("BWI_ProfileEarningPrefSet"),
                    kProxyNamespaceNoSlash,
                    {Operation(QStringLiteral("ProfileEarningPrefSet"), QStringLiteral("ProfileEarningPrefSet"),
                               QStringLiteral("BWI_UpdateEarningPrefRS"),
                               {P(QStringLiteral("propertyID")), P(QStringLiteral("sessionToken")), rq,
                                P(QStringLiteral("sequenceNumber"), V::Int)})});
    }();
    return port;
}

// The operation is called BWIViewSpecialOffers, unlike the port and the service, and the port
// method searches for it under that name.
const TSoapPortDef& BwrProfileSpecialOfferListGetSoapDef()
{
    static const TSoapPortDef port = [] {
        QList<TSoapParam> params{P(QStringLiteral("propertyID")), P(QStringLiteral("seqNo"), V::Int)};
        params << Strings({"sessionToken", "MemberWeb", "BWRDotCom", "CustomURL", "BWRCustSvcApp"});
        return Port(QStringLiteral("BwrProfileSpecialOfferListGetSoap"),
                    QStringLiteral("BwrProfileSpecialOfferListGet"), kProxyNamespace,
                    {Operation(QStringLiteral("BWIViewSpecialOffers"), QStringLiteral("BWIViewSpecialOffers"),
                               QStringLiteral("BWI_ViewSpecialOffersRS"), params)});
    }();
    return port;
}

// The port has the namespace without the final slash, but the action is still built on the one
// with it. The result element comes out as "BwrProfileSpecialOfferRegistrationResult".
const TSoapPortDef& BwrProfileSpecialOfferRegistrationSetSoapDef()
{
    static const TSoapPortDef port = [] {
        QList<TSoapParam> params{P(QStringLiteral("propertyID")), P(QStringLiteral("seqNo"), V::Int)};
        params << Strings({"sessionToken", "promoIdValue", "registerFlag"});
        // The operation carries "Set" in the program, the service and the file; on
        // the wire (request element, action and result) it is without.
        return Port(QStringLiteral("BwrProfileSpecialOfferRegistrationSetSoap"),
                    QStringLiteral("BwrProfileSpecialOfferRegistrationSet"), kProxyNamespaceNoSlash,
                    {Operation(QStringLiteral("BwrProfileSpecialOfferRegistrationSet"),
                               QStringLiteral("BwrProfileSpecialOfferRegistration"),
                               QStringLiteral("EmptyResponseType"), params)});
    }();
    return port;
}

// timeOutValue is a string here, whereas the member lookups declare their timeout as Int; the port
// method accordingly takes a QString and passes it unchanged.
const TSoapPortDef& WSCorporateLookupSoapDef()
{
    static const TSoapPortDef port = [] {
        QList<TSoapParam> params{P(QStringLiteral("propertyID")), P(QStringLiteral("seqNo"), V::Int)};
        params << Strings({"corpNumber", "companyShortName", "arrivalDate", "timeOutValue"});
        return Port(QStringLiteral("WSCorporateLookupSoap"), QStringLiteral("WSCorporateLookup"), kProxyNamespace,
                    {Operation(QStringLiteral("CorpLookup"), QStringLiteral("CorpLookup"),
                               QStringLiteral("BWI_CorpIDLookupGetRS"), params)});
    }();
    return port;
}

const TSoapPortDef& CheckConversionGetSoapDef()
{
    static const TSoapPortDef port = [] {
        return Port(QStringLiteral("CheckConversionGetSoap"), QStringLiteral("CheckConversionGet"), kProxyNamespace,
                    {Operation(QStringLiteral("BWR_CheckConversionGet"), QStringLiteral("BWR_CheckConversionGet"),
                               QStringLiteral("BWI_CheckConversionGetRS"),
                               {P(QStringLiteral("PropertyID")), P(QStringLiteral("RoomTypeComboYN")),
                                P(QStringLiteral("SequenceNmbr"), V::Int)})});
    }();
    return port;
}

// Builds everything up front, so that a result type missing from the message tables raises here
// and not at the first use of a service. The messages come first for clarity of order only; a
// definition would build them on demand.
void RegisterLoyaltyPorts()
{
    RegisterLoyaltyMessages();
    WS_MemberLookupSoapDef();
    ProfileSetSoapDef();
    BwrProfileCommunicationPrefSoapDef();
    BWI_ProfileEarningPrefSetSoapDef();
    BwrProfileSpecialOfferListGetSoapDef();
    BwrProfileSpecialOfferRegistrationSetSoapDef();
    WSCorporateLookupSoapDef();
    CheckConversionGetSoapDef();
}

// ---------------------------------------------------------------- binding

TLoyaltyPort::TLoyaltyPort(const TSoapPortDef& APort, std::shared_ptr<TSoap12Client> AClient)
    : FPort(&APort), FClient(std::move(AClient))
{
}

// Searches by the operation's program name, not by its wire name. The arguments go to the client
// as they are: they are matched to parameters by position and carry no names, so each caller is
// bound to the order in its definition.
TSoapAnswerPtr TLoyaltyPort::Invoke(const QString& AOperation, const QList<TSoapArgument>& AArguments) const
{
    const TSoapOperation* operation = FPort->Find(AOperation);
    if (!operation)
        throw EOrvantaException(kClass, AOperation, QStringLiteral("%1 has no such operation").arg(FPort->Name));
    return FClient->Call(*FPort, *operation, AArguments);
}

// Returns a copy made under the lock, so the caller's text cannot change when another thread sets
// a new address.
QString LoyaltyBaseAddress()
{
    std::lock_guard lock(gBaseLock);
    return gBaseAddress;
}

// Takes effect for clients made afterwards. Bind reads the address only while it makes a client,
// so existing ports are not redirected.
void SetLoyaltyBaseAddress(const QString& AAddress)
{
    std::lock_guard lock(gBaseLock);
    gBaseAddress = AAddress;
}

// Joins base and file with a slash: "srv/ws", "srv/ws/" and "srv/ws\" with the file "a.asmx" all
// give "srv/ws/a.asmx". An empty base gives "/a.asmx". AFile is appended unchanged.
QString LoyaltyEndpoint(const QString& ABaseAddress, const QString& AFile)
{
    QString base = ABaseAddress.trimmed();
    // Only one trailing backslash is removed. It has to go before the test for "/", so that
    // "srv/ws/\" ends in a single slash and does not get a second one.
    if (base.endsWith(QLatin1Char('\\')))
        base.chop(1);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + AFile;
}

// ---------------------------------------------------------------- operations

TSoapAnswerPtr TWS_MemberLookupSoap::MemberLookupFromID(const QString& APropertyID, const QString& AMemberShipID,
                                                        int ATimeoutValue, int ASequenceNmbr) const
{
    return Invoke(QStringLiteral("MemberLookupFromID"),
                  {APropertyID, AMemberShipID, Number(ATimeoutValue), Number(ASequenceNmbr)});
}

TSoapAnswerPtr TWS_MemberLookupSoap::MemberLookupFromEmail(const QString& APropertyID, const QString& AEmailAddress,
                                                           int ATimeoutValue, int ASequenceNmbr) const
{
    return Invoke(QStringLiteral("MemberLookupFromEmail"),
                  {APropertyID, AEmailAddress, Number(ATimeoutValue), Number(ASequenceNmbr)});
}

TSoapAnswerPtr TWS_MemberLookupSoap::MemberLookupFromName(const QString& APropertyID, const QString& AGivenName,
                                                          const QString& ASurname, const QString& ACityName,
                                                          const QString& AStateCode, const QString& APostalCode,
                                                          const QString& ACountryNameCode, const QString& AClubCode,
                                                          bool AExact, int ATimeoutValue, int ASequenceNmbr) const
{
    // The boolean is written as "true" or "false", the XML Schema spelling. It stands ninth,
    // before the timeout and the sequence number, as in the definition.
    return Invoke(QStringLiteral("MemberLookupFromName"),
                  {APropertyID, AGivenName, ASurname, ACityName, AStateCode, APostalCode, ACountryNameCode, AClubCode,
                   AExact ? QStringLiteral("true") : QStringLiteral("false"), Number(ATimeoutValue),
                   Number(ASequenceNmbr)});
}

TSoapAnswerPtr TWS_MemberLookupSoap::MemberSSOGet(const QString& APropertyID, const QString& AMemberShipId,
                                                  int ASequenceNmbr) const
{
    return Invoke(QStringLiteral("MemberSSOGet"), {APropertyID, AMemberShipId, Number(ASequenceNmbr)});
}

TSoapAnswerPtr TWS_MemberLookupSoap::ProfileDetailsGet(const QString& APropertyID, const QString& AMemberShipId,
                                                       const QString& ASessionToken, int ASequenceNmbr) const
{
    // The session token goes third, after the membership; both are strings, so swapping them would
    // compile.
    return Invoke(QStringLiteral("ProfileDetailsGet"),
                  {APropertyID, AMemberShipId, ASessionToken, Number(ASequenceNmbr)});
}

TSoapAnswerPtr TProfileSetSoap::ProfileSet(const TProfileSetParams& AParams) const
{
    // All but the last value are strings, so the compiler cannot notice two that are swapped;
    // compare with the list in ProfileSetSoapDef position by position.
    return Invoke(QStringLiteral("ProfileSet"),
                  {AParams.PropertyID,          AParams.NamePrefix,   AParams.GivenName,
                   AParams.MiddleName,          AParams.SurName,      AParams.NameSuffix,
                   AParams.EmailType,           AParams.EmailAddress, AParams.Password,
                   AParams.PhoneLocationType,   AParams.PhoneNumber,  AParams.Address_Type,
                   AParams.BusinessTitle,       AParams.CompanyName,  AParams.AddressLine1,
                   AParams.AddressLine2,        AParams.AddressLine3, AParams.AddressLine4,
                   AParams.CountryName_Code,    AParams.CityName,     AParams.StateCode,
                   AParams.PostalCode,          AParams.BirthDate,    AParams.ProgramCode,
                   AParams.EnrollSource,        AParams.FDKID,        AParams.HotelCode,
                   Number(AParams.SequenceNmbr)});
}

TSoapAnswerPtr
TBwrProfileCommunicationPrefSoap::ProfileCommunicationPrefSet(const TCommunicationPrefParams& AParams) const
{
    // Note the STMT pair, where mail goes before e-mail, and the TXT flags, which follow in the
    // order BWR, MKT, BWI, STMT.
    return Invoke(QStringLiteral("ProfileCommunicationPrefSet"),
                  {AParams.PropertyID, Number(AParams.SeqNo), AParams.SessionToken, AParams.Language,
                   AParams.Do_NOT_BWR_EMAIL, AParams.Do_NOT_BWR_MAIL, AParams.Do_NOT_MKT_EMAIL, AParams.Do_NOT_MKT_MAIL,
                   AParams.Do_NOT_CALL, AParams.Do_NOT_STMT_MAIL, AParams.Do_NOT_STMT_EMAIL, AParams.Do_NOT_BWI_EMAIL,
                   AParams.Do_NOT_BWI_MAIL, AParams.Do_NOT_BWR_TXT, AParams.Do_NOT_MKT_TXT, AParams.Do_NOT_BWI_TXT,
                   AParams.Do_NOT_STMT_TXT, AParams.StatementOnly, AParams.NoMembershipCard});
}

TSoapAnswerPtr TBWI_ProfileEarningPrefSetSoap::ProfileEarningPrefSet(const QString& APropertyID,
                                                                     const QString& ASessionToken,
                                                                     const TSoapMessage* ARQ, int ASequenceNumber) const
{
    // ARQ is passed on as a plain pointer, so the message stays the caller's and has to live
    // through the call. It should be of the type BWI_UpdateEarningPrefRQ, which the definition
    // names for this position.
    return Invoke(QStringLiteral("ProfileEarningPrefSet"),
                  {APropertyID, ASessionToken, TSoapArgument(ARQ), Number(ASequenceNumber)});
}

TSoapAnswerPtr TBwrProfileSpecialOfferListGetSoap::BWIViewSpecialOffers(
    const QString& APropertyID, int ASeqNo, const QString& ASessionToken, const QString& AMemberWeb,
    const QString& ABWRDotCom, const QString& ACustomURL, const QString& ABWRCustSvcApp) const
{
    return Invoke(QStringLiteral("BWIViewSpecialOffers"),
                  {APropertyID, Number(ASeqNo), ASessionToken, AMemberWeb, ABWRDotCom, ACustomURL, ABWRCustSvcApp});
}

TSoapAnswerPtr TBwrProfileSpecialOfferRegistrationSetSoap::BwrProfileSpecialOfferRegistrationSet(
    const QString& APropertyID, int ASeqNo, const QString& ASessionToken, const QString& APromoIdValue,
    const QString& ARegisterFlag) const
{
    // The name searched for ends in "Set"; the definition supplies the shorter one for the wire.
    return Invoke(QStringLiteral("BwrProfileSpecialOfferRegistrationSet"),
                  {APropertyID, Number(ASeqNo), ASessionToken, APromoIdValue, ARegisterFlag});
}

TSoapAnswerPtr TWSCorporateLookupSoap::CorpLookup(const QString& APropertyID, int ASeqNo, const QString& ACorpNumber,
                                                  const QString& ACompanyShortName, const QString& AArrivalDate,
                                                  const QString& ATimeOutValue) const
{
    // The sequence number goes second here, while the member lookups have it last.
    return Invoke(QStringLiteral("CorpLookup"),
                  {APropertyID, Number(ASeqNo), ACorpNumber, ACompanyShortName, AArrivalDate, ATimeOutValue});
}

TSoapAnswerPtr TCheckConversionGetSoap::BWR_CheckConversionGet(const QString& APropertyID,
                                                               const QString& ARoomTypeComboYN, int ASequenceNmbr) const
{
    return Invoke(QStringLiteral("BWR_CheckConversionGet"), {APropertyID, ARoomTypeComboYN, Number(ASequenceNmbr)});
}

// ---------------------------------------------------------------- factories

std::unique_ptr<TWS_MemberLookupSoap> GetWS_MemberLookupSoap(bool AUseWSDL, const QString& AAddress,
                                                             std::shared_ptr<TSoap12Client> AHttpClient)
{
    // The factories differ only in definition, file and secrets; the choice of client and address
    // is left to Bind. A port needs its own file, since that is what leads the base address to the
    // right service.
    return Bind<TWS_MemberLookupSoap>(WS_MemberLookupSoapDef(), files::kMemberLookup, AUseWSDL, AAddress,
                                      std::move(AHttpClient));
}

std::unique_ptr<TProfileSetSoap> GetProfileSetSoap(bool AUseWSDL, const QString& AAddress,
                                                   std::shared_ptr<TSoap12Client> AHttpClient)
{
    // The only factory that names a secret parameter. The text has to match the parameter name
    // "Password" in ProfileSetSoapDef; if that is renamed, this list must follow.
    return Bind<TProfileSetSoap>(ProfileSetSoapDef(), files::kProfileSet, AUseWSDL, AAddress, std::move(AHttpClient),
                                 {QStringLiteral("Password")});
}

std::unique_ptr<TBwrProfileCommunicationPrefSoap>
GetBwrProfileCommunicationPrefSoap(bool AUseWSDL, const QString& AAddress, std::shared_ptr<TSoap12Client> AHttpClient)
{
    return Bind<TBwrProfileCommunicationPrefSoap>(BwrProfileCommunicationPrefSoapDef(), files::kCommunicationPref,
                                                  AUseWSDL, AAddress, std::move(AHttpClient));
}

std::unique_ptr<TBWI_ProfileEarningPrefSetSoap>
GetBWI_ProfileEarningPrefSetSoap(bool AUseWSDL, const QString& AAddress, std::shared_ptr<TSoap12Client> AHttpClient)
{
    return Bind<TBWI_ProfileEarningPrefSetSoap>(BWI_ProfileEarningPrefSetSoapDef(), files::kEarningPref, AUseWSDL,
                                                AAddress, std::move(AHttpClient));
}

std::unique_ptr<TBwrProfileSpecialOfferListGetSoap>
GetBwrProfileSpecialOfferListGetSoap(bool AUseWSDL, const QString& AAddress, std::shared_ptr<TSoap12Client> AHttpClient)
{
    return Bind<TBwrProfileSpecialOfferListGetSoap>(BwrProfileSpecialOfferListGetSoapDef(), files::kSpecialOfferList,
                                                    AUseWSDL, AAddress, std::move(AHttpClient));
}

std::unique_ptr<TBwrProfileSpecialOfferRegistrationSetSoap>
GetBwrProfileSpecialOfferRegistrationSetSoap(bool AUseWSDL, const QString& AAddress,
                                             std::shared_ptr<TSoap12Client> AHttpClient)
{
    // The definition passed here and the port class belong together: the class searches for
    // operation names that exist only in its own definition, and a mismatch would show up as an
    // exception from Invoke, not when the port is made.
    return Bind<TBwrProfileSpecialOfferRegistrationSetSoap>(BwrProfileSpecialOfferRegistrationSetSoapDef(),
                                                            files::kSpecialOfferRegistration, AUseWSDL, AAddress,
                                                            std::move(AHttpClient));
}

std::unique_ptr<TWSCorporateLookupSoap> GetWSCorporateLookupSoap(bool AUseWSDL, const QString& AAddress,
                                                                 std::shared_ptr<TSoap12Client> AHttpClient)
{
    return Bind<TWSCorporateLookupSoap>(WSCorporateLookupSoapDef(), files::kCorporateLookup, AUseWSDL, AAddress,
                                        std::move(AHttpClient));
}

std::unique_ptr<TCheckConversionGetSoap> GetCheckConversionGetSoap(bool AUseWSDL, const QString& AAddress,
                                                                   std::shared_ptr<TSoap12Client> AHttpClient)
{
    // As in the other factories, the caller's client is moved on, so a port shares it with whoever
    // else holds the pointer.
    return Bind<TCheckConversionGetSoap>(CheckConversionGetSoapDef(), files::kCheckConversion, AUseWSDL, AAddress,
                                         std::move(AHttpClient));
}

} // namespace loyalty
} // namespace vendrix
