/*
 * Describes the loyalty services' SOAP messages as tables in one std::map and hands them out by
 * name. Small helpers make one TSoapField each, Def makes or fetches an entry, and the builder
 * functions fill the tables service by service. Nested messages are joined by plain pointers from
 * a field to another entry of the same map, so the entries must stay at their addresses for as
 * long as the tables are in use. Types() runs the builders on the first use, and the public
 * functions only read its result.
 */
#include "customers/lookup/loyalty/LoyaltyMessages.h"

#include "core/OrvantaException.h"
#include "customers/lookup/loyalty/LoyaltyNamespaces.h"

#include <map>

namespace vendrix {
namespace loyalty {

namespace {

using V = TSoapValueType;

// Every table by its name; a std::map keeps each entry where it is, so that the
// tables can point at one another while they are filled.
using TTypes = std::map<QString, TSoapTypeDef>;

// AName is given only where the program's name differs from the XML one: the attribute "Type" gets
// the name "Type_", for the others it stays empty. The flags default to optional, so a required
// attribute such as Version has to say so.
TSoapField Attr(const QString& AXml, V AType, unsigned AOccurs = soOptional, const QString& AName = {})
{
    TSoapField field;
    field.Place = TSoapPlace::Attribute;
    field.XmlName = AXml;
    field.Name = AName;
    field.Type = AType;
    field.Occurs = AOccurs;
    return field;
}

// The order of AValues carries meaning: by the rule in the header the first value stands for an
// unset member. With kMFType an unset Gender is therefore "F", not the empty text, so such a list
// must not be re-sorted.
TSoapField AttrEnum(const QString& AXml, const QStringList& AValues, unsigned AOccurs = soOptional)
{
    TSoapField field = Attr(AXml, V::Enumeration, AOccurs);
    field.EnumValues = AValues;
    return field;
}

// Place is not assigned here; an element relies on the default of TSoapField, whereas the
// attribute and text helpers set their own.
TSoapField El(const QString& AXml, V AType = V::String, unsigned AOccurs = soOptional, const QString& AName = {})
{
    TSoapField field;
    field.XmlName = AXml;
    field.Name = AName;
    field.Type = AType;
    field.Occurs = AOccurs;
    return field;
}

TSoapField ElEnum(const QString& AXml, const QStringList& AValues, unsigned AOccurs = soOptional)
{
    TSoapField field = El(AXml, V::Enumeration, AOccurs);
    field.EnumValues = AValues;
    return field;
}

// Keeps the address of AType, not a copy, so AType must be an entry of the map and not a temporary
// or a local table. As only the address is kept, a type may still receive its fields after another
// one has pointed at it.
TSoapField Msg(const QString& AXml, const TSoapTypeDef& AType, unsigned AOccurs = soOptional, const QString& AName = {})
{
    TSoapField field = El(AXml, V::Message, AOccurs, AName);
    field.MessageType = &AType;
    return field;
}

// Describes a list inside an outer element: AXml names the outer element, AItem the ones within,
// and AType is the type of an item, not of the outer element. The errors are "Errors" around
// "Error" items. soWrapped is added to the caller's flags, so nil becomes soRequired | soNillable
// | soWrapped.
TSoapField Wrap(const QString& AXml, const QString& AItem, const TSoapTypeDef& AType, unsigned AOccurs = soOptional,
                const QString& AItemNamespace = {})
{
    TSoapField field = Msg(AXml, AType, AOccurs | soWrapped);
    field.ItemName = AItem;
    field.ItemNamespace = AItemNamespace;
    return field;
}

// A list without an outer element: the items named AXml stand directly among the other members,
// and there may be none of them.
TSoapField Repeated(const QString& AXml, const TSoapTypeDef& AType)
{
    return Msg(AXml, AType, soOptional | soRepeated);
}

TSoapField Text()
{
    TSoapField field;
    field.Place = TSoapPlace::Text;
    field.XmlName = QStringLiteral("Text");
    field.Type = V::String;
    field.Occurs = soRequired;
    return field;
}

// Makes the entry for AKey or, if the key exists, returns that same entry with its names and
// namespace written anew. Two types under one key would thus become one table without an error,
// which the key prefixes prevent. The returned reference stays valid while further entries are
// added.
TSoapTypeDef& Def(TTypes& ATypes, const QString& AKey, const QString& ANamespace, const QString& AXmlName = {})
{
    TSoapTypeDef& type = ATypes[AKey];
    // Cuts at the last dot, so "ProfileSetSoap.ErrorType" and
    // "WS_MemberLookupSoap.Details.ErrorType" both give "ErrorType". Without a dot lastIndexOf
    // returns -1 and mid(0) takes the whole key.
    const qsizetype dot = AKey.lastIndexOf(QLatin1Char('.'));
    type.Name = AKey.mid(dot + 1);
    // A suffix on the key stays in Name, so the XML name has to be passed separately: for
    // "WS_MemberLookupSoap.ErrorType2" Name is "ErrorType2" while XmlName is "ErrorType".
    type.XmlName = AXmlName.isEmpty() ? type.Name : AXmlName;
    type.Namespace = ANamespace;
    return type;
}

// Decimal unless told otherwise: BWI_ProfileDetailsReadRS asks for a string, and QX_MemberSSOGetRS
// has the number as an element and goes without this helper.
TSoapField SequenceNmbr(V AType = V::Decimal)
{
    return Attr(QStringLiteral("SequenceNmbr"), AType);
}

TSoapField Version()
{
    return Attr(QStringLiteral("Version"), V::Decimal, soRequired);
}

// The error, warning and success types one service declares in its namespace.
struct TEnvelopeTypes {
    // These point at entries that the map owns. EnvelopeTypes sets all three; Errors, Warnings and
    // Success dereference them without a test, so a default-made TEnvelopeTypes must not reach
    // them.
    const TSoapTypeDef* Success = nullptr;
    const TSoapTypeDef* Error = nullptr;
    const TSoapTypeDef* Warning = nullptr;
};

// Registers free text, success, error and warning for one service under APrefix + name + ASuffix,
// while the XML names stay free of both. That lets each service have its own "ErrorType". Using
// the same prefix and suffix twice would write over the earlier set.
TEnvelopeTypes EnvelopeTypes(TTypes& ATypes, const QString& APrefix, const QString& ANamespace,
                             const QString& ASuffix = {})
{
    QList<TSoapField> freeText{Text(), Attr(QStringLiteral("Language"), V::String)};
    QList<TSoapField> shared{Attr(QStringLiteral("Type"), V::String, soOptional, QStringLiteral("Type_")),
                             Attr(QStringLiteral("ShortText"), V::String),
                             Attr(QStringLiteral("Code"), V::String),
                             Attr(QStringLiteral("DocURL"), V::String),
                             Attr(QStringLiteral("Status"), V::String),
                             Attr(QStringLiteral("Tag"), V::String),
                             Attr(QStringLiteral("RecordID"), V::String)};
    TSoapTypeDef& freeTextType = Def(ATypes, APrefix + QStringLiteral("FreeTextType") + ASuffix, ANamespace,
                                     QStringLiteral("FreeTextType"));
    freeTextType.Fields = freeText;
    TSoapTypeDef& success = Def(ATypes, APrefix + QStringLiteral("SuccessType") + ASuffix, ANamespace,
                                QStringLiteral("SuccessType"));
    TSoapTypeDef& error = Def(ATypes, APrefix + QStringLiteral("ErrorType") + ASuffix, ANamespace,
                              QStringLiteral("ErrorType"));
    // The free text's fields are copied in, not pointed at, because the error element carries the
    // text itself. That makes 2 + 7 fields, with NodeList as the tenth; the warning is put
    // together likewise, with RPH as its last. The success type receives no fields at all.
    error.Fields = freeText + shared;
    error.Fields << Attr(QStringLiteral("NodeList"), V::String);
    TSoapTypeDef& warning = Def(ATypes, APrefix + QStringLiteral("WarningType") + ASuffix, ANamespace,
                                QStringLiteral("WarningType"));
    warning.Fields = freeText + shared;
    warning.Fields << Attr(QStringLiteral("RPH"), V::String);
    return {&success, &error, &warning};
}

TSoapField Errors(const TEnvelopeTypes& AEnvelope)
{
    return Wrap(QStringLiteral("Errors"), QStringLiteral("Error"), *AEnvelope.Error);
}

TSoapField Warnings(const TEnvelopeTypes& AEnvelope)
{
    return Wrap(QStringLiteral("Warnings"), QStringLiteral("Warning"), *AEnvelope.Warning);
}

TSoapField Success(const TEnvelopeTypes& AEnvelope)
{
    return Msg(QStringLiteral("Success"), *AEnvelope.Success);
}

// All elements of one call are strings with the same flags. A type with mixed members is therefore
// chained from several calls, split where the type or the flags change, and the order of the
// pieces is the order of the members.
QList<TSoapField> Strings(std::initializer_list<const char*> ANames, unsigned AOccurs = soOptional)
{
    QList<TSoapField> fields;
    for (const char* name : ANames)
        fields << El(QString::fromLatin1(name), V::String, AOccurs);
    return fields;
}

// Inner types are defined before the types that refer to them. The lookups with ATypes[...] do not
// fail on an unknown key but insert an empty table for it, so a misspelled name goes unnoticed
// here; each name used must match a Def.
void MemberLookup(TTypes& ATypes)
{
    const QString p = QStringLiteral("WS_MemberLookupSoap.");
    const QString& ns = kOtaResponseNamespace;
    // The lookups and the profile details declare their envelope types in different namespaces,
    // hence two sets. The suffix and the extra "Details." keep the keys apart:
    // "WS_MemberLookupSoap.ErrorType2" and "WS_MemberLookupSoap.Details.ErrorType".
    const TEnvelopeTypes lookup = EnvelopeTypes(ATypes, p, kMemberLookupNamespace, QStringLiteral("2"));
    const TEnvelopeTypes details = EnvelopeTypes(ATypes, p + QStringLiteral("Details."), kProfileDetailsNamespace);
    // The success of the profile details is the response namespace's own.
    TSoapTypeDef& success2 = Def(ATypes, p + QStringLiteral("SuccessType2Details"), ns, QStringLiteral("SuccessType"));

    Def(ATypes, QStringLiteral("BWI_CountryNameType"), ns).Fields = {Attr(QStringLiteral("Code"), V::String)};
    Def(ATypes, QStringLiteral("BWI_StateProvType"), ns).Fields = {Attr(QStringLiteral("State"), V::String)};
    Def(ATypes, QStringLiteral("BWI_MemberLookupTelephoneType"), ns).Fields = Strings({"PhoneNumber"});
    Def(ATypes, QStringLiteral("BWI_MemberLookupEmailType"), ns).Fields = Strings({"EmailAddress"});
    Def(ATypes, QStringLiteral("BWI_MemberLookupPersonNameType"), ns).Fields = Strings(
        {"NamePrefix", "GivenName", "MiddleName", "Surname", "NameSuffix"});
    Def(ATypes, QStringLiteral("BWI_MemberLookupCustLoyaltyType"), ns).Fields = Strings({"MemberShipID", "LoyalLevel"});
    // Required and nillable: the member has to be there but may be nil, unlike the optional
    // members beside it, which may be left out.
    const unsigned nil = soRequired | soNillable;
    Def(ATypes, QStringLiteral("BWI_MemberLookupAddressType"), ns).Fields = {
        El(QStringLiteral("CompanyName"), V::String, nil),
        El(QStringLiteral("AddressLine1")),
        El(QStringLiteral("AddressLine2"), V::String, nil),
        El(QStringLiteral("AddressLine3"), V::String, nil),
        El(QStringLiteral("AddressLine4"), V::String, nil),
        Msg(QStringLiteral("CountryName"), ATypes[QStringLiteral("BWI_CountryNameType")]),
        El(QStringLiteral("CityName")),
        El(QStringLiteral("PostalCode"), V::String, nil),
        Msg(QStringLiteral("StateProv"), ATypes[QStringLiteral("BWI_StateProvType")])};
    Def(ATypes, QStringLiteral("BWI_MemberLookupCustomerType"), ns).Fields = {
        Msg(QStringLiteral("PersonName"), ATypes[QStringLiteral("BWI_MemberLookupPersonNameType")], nil),
        Msg(QStringLiteral("CustLoyalty"), ATypes[QStringLiteral("BWI_MemberLookupCustLoyaltyType")], nil),
        Msg(QStringLiteral("Address"), ATypes[QStringLiteral("BWI_MemberLookupAddressType")], nil),
        El(QStringLiteral("ClubCode"), V::String, nil),
        Msg(QStringLiteral("Telephone"), ATypes[QStringLiteral("BWI_MemberLookupTelephoneType")]),
        Msg(QStringLiteral("Email"), ATypes[QStringLiteral("BWI_MemberLookupEmailType")])};
    Def(ATypes, QStringLiteral("BWI_ProfileType"), ns).Fields = {
        Attr(QStringLiteral("StatusCode"), V::Decimal),
        Msg(QStringLiteral("Customer"), ATypes[QStringLiteral("BWI_MemberLookupCustomerType")])};
    Def(ATypes, QStringLiteral("BWI_ProfileInfoType"), ns).Fields = {
        Msg(QStringLiteral("Profile"), ATypes[QStringLiteral("BWI_ProfileType")])};
    // Profiles is a wrapped list here, so one answer can hold several members. The profile details
    // further down use a separate type "Profiles" with a single ProfileInfo.
    Def(ATypes, QStringLiteral("BWI_MemberLookupGetRS"), ns).Fields = {
        SequenceNmbr(),
        Version(),
        Wrap(QStringLiteral("Profiles"), QStringLiteral("ProfileInfo"), ATypes[QStringLiteral("BWI_ProfileInfoType")]),
        Errors(lookup),
        Success(lookup),
        Warnings(lookup)};

    Def(ATypes, QStringLiteral("QX_MemberSSOGetRS"), kProxyNamespace).Fields = Strings(
        {"SessionToken", "SequenceNmbr"});

    Def(ATypes, QStringLiteral("PersonType"), ns).Fields = Strings(
        {"NamePrefix", "GivenName", "MiddleName", "Surname", "NameSuffix"});
    TSoapTypeDef& loyalty = Def(ATypes, QStringLiteral("LoyaltyType"), ns);
    loyalty.Fields = Strings({"MemberShipID", "LoyalLevel"});
    // PointsBalance is the one required member that may not be nil. The groups follow the order of
    // the members, so sorting them by type or flags would change the message.
    loyalty.Fields << El(QStringLiteral("NightsToNextTier"), V::Long)
                   << El(QStringLiteral("PointsBalance"), V::Int, soRequired)
                   << Strings({"ProgramCode", "TierSinceDate"})
                   << Strings({"TierExpiryDate", "PointsExpiryDate", "NightsToMaintainStatus"}, nil)
                   << El(QStringLiteral("NightsStayed_InYear"))
                   << Strings({"PointsToMaintainStatus", "StaysToMaintainStatus"}, nil)
                   << Strings({"NextLoyalLevel", "PointsToNextTier", "StaysToNextTier"});
    Def(ATypes, QStringLiteral("BWI_CountryType"), ns).Fields = {Attr(QStringLiteral("Code"), V::String)};
    Def(ATypes, QStringLiteral("BWI_StateType"), ns).Fields = {Attr(QStringLiteral("StateCode"), V::String)};
    TSoapTypeDef& address = Def(ATypes, QStringLiteral("BWI_AddressType"), ns);
    address.Fields = {El(QStringLiteral("Type"), V::String, soOptional, QStringLiteral("Type_")),
                      El(QStringLiteral("DefaultInd")), El(QStringLiteral("AddressID"), V::Int)};
    address.Fields << Strings(
        {"BadAddress", "BusinessTitle", "CompanyName", "AddressLine1", "AddressLine2", "AddressLine3", "AddressLine4"})
                   << Msg(QStringLiteral("CountryName"), ATypes[QStringLiteral("BWI_CountryType")])
                   << El(QStringLiteral("CityName"))
                   << Msg(QStringLiteral("StateProv"), ATypes[QStringLiteral("BWI_StateType")])
                   << El(QStringLiteral("PostalCode"));
    // Both enumerations are required and their lists have no empty text. By the header's rule an
    // unset EmailType thus stands for "1" and an unset BadEmail for "Y".
    Def(ATypes, QStringLiteral("BWI_EmailType"), ns).Fields = {
        ElEnum(QStringLiteral("EmailType"), kEmailTypeType, soRequired), El(QStringLiteral("EmailAddress")),
        El(QStringLiteral("PrimaryEmail")), ElEnum(QStringLiteral("BadEmail"), kYNStrictType, soRequired),
        El(QStringLiteral("EmailID"), V::Int, soRequired)};
    TSoapTypeDef& customer = Def(ATypes, QStringLiteral("Customer"), ns);
    customer.Fields = {Attr(QStringLiteral("BirthDate"), V::String), AttrEnum(QStringLiteral("Gender"), kMFType),
                       Msg(QStringLiteral("PersonName"), ATypes[QStringLiteral("PersonType")]),
                       Msg(QStringLiteral("CustLoyalty"), loyalty)};
    customer.Fields << Strings({"EnrollDate", "EnrollSource", "ClubCode"})
                    << ElEnum(QStringLiteral("VIP_Indicator"), kYNType, soRequired)
                    << ElEnum(QStringLiteral("TestAccountFlag"), kYNType, soRequired)
                    << El(QStringLiteral("ClubNextTierNightsReqd"), V::Long, nil)
                    << El(QStringLiteral("ClubNextTierPointsReqd"), V::Long, nil)
                    << El(QStringLiteral("ClubNextTierStaysReqd"), V::Long, nil)
                    << Msg(QStringLiteral("Address"), address)
                    << Msg(QStringLiteral("Email"), ATypes[QStringLiteral("BWI_EmailType")]);
    Def(ATypes, QStringLiteral("ProfileType"), ns).Fields = {Attr(QStringLiteral("StatusCode"), V::Long),
                                                             Msg(QStringLiteral("Customer"), customer)};
    Def(ATypes, QStringLiteral("ProfileInfo"), ns).Fields = {
        Msg(QStringLiteral("Profile"), ATypes[QStringLiteral("ProfileType")])};
    Def(ATypes, QStringLiteral("Profiles"), ns).Fields = {
        Msg(QStringLiteral("ProfileInfo"), ATypes[QStringLiteral("ProfileInfo")])};
    Def(ATypes, QStringLiteral("BWI_ProfileDetailsReadRS"), ns).Fields = {
        SequenceNmbr(V::String),
        Version(),
        Msg(QStringLiteral("Success"), success2),
        Msg(QStringLiteral("Profiles"), ATypes[QStringLiteral("Profiles")]),
        Errors(details),
        Warnings(details)};
}

// These envelope types share the response namespace with those of other services, so only the key
// prefix keeps the tables apart. BWI_CustomerType holds just the loyalty data and is not the
// fuller "Customer" of the profile details.
void ProfileSet(TTypes& ATypes)
{
    const QString p = QStringLiteral("ProfileSetSoap.");
    const QString& ns = kOtaResponseNamespace;
    const TEnvelopeTypes envelope = EnvelopeTypes(ATypes, p, ns);
    Def(ATypes, QStringLiteral("BWI_CustLoyaltyType"), ns).Fields = Strings({"MemberShipID", "LoyalLevel"});
    Def(ATypes, QStringLiteral("BWI_CustomerType"), ns).Fields = {
        Msg(QStringLiteral("CustLoyalty"), ATypes[QStringLiteral("BWI_CustLoyaltyType")])};
    Def(ATypes, QStringLiteral("BWI_ProfileCreateRS"), ns).Fields = {
        SequenceNmbr(),
        Version(),
        Msg(QStringLiteral("Customer"), ATypes[QStringLiteral("BWI_CustomerType")]),
        Errors(envelope),
        Success(envelope),
        Warnings(envelope)};
}

// Serves two services, each with its own envelope. The earning preferences also need a request
// message, whose types are all in the request namespace rq; the two answers are in ns.
void Preferences(TTypes& ATypes)
{
    const QString& ns = kOtaResponseNamespace;
    const TEnvelopeTypes communication = EnvelopeTypes(ATypes, QStringLiteral("BwrProfileCommunicationPrefSoap."), ns);
    Def(ATypes, QStringLiteral("BWI_UpdateCommunicationPrefRS"), ns).Fields = {
        SequenceNmbr(), Version(), Warnings(communication), Errors(communication), Success(communication)};

    const QString& rq = kOtaRequestNamespace;
    Def(ATypes, QStringLiteral("BWI_AirlineVendorType"), rq).Fields = {
        El(QStringLiteral("Code")), El(QStringLiteral("FreqFlyerNumber")),
        ElEnum(QStringLiteral("DefaultInd"), kYNEmptyType), ElEnum(QStringLiteral("RemoveFlag"), kYNEmptyType)};
    Def(ATypes, QStringLiteral("BWI_PointPartnerType"), rq).Fields = {
        El(QStringLiteral("PartnerCode")), El(QStringLiteral("AccountID")),
        ElEnum(QStringLiteral("CAADollarsInd"), kYNEmptyType), ElEnum(QStringLiteral("RemoveFlag"), kYNEmptyType)};
    Def(ATypes, QStringLiteral("BWI_EarningPrefType"), rq).Fields = {
        ElEnum(QStringLiteral("AwardPreference"), kPMType, soRequired),
        Repeated(QStringLiteral("AirlineVendor"), ATypes[QStringLiteral("BWI_AirlineVendorType")]),
        Repeated(QStringLiteral("PointPartner"), ATypes[QStringLiteral("BWI_PointPartnerType")])};
    Def(ATypes, QStringLiteral("BWI_PrefCollectionsType"), rq).Fields = {
        Msg(QStringLiteral("EarningPref"), ATypes[QStringLiteral("BWI_EarningPrefType")])};
    Def(ATypes, QStringLiteral("BWI_UpdateEarningPrefRQ"), rq).Fields = {
        SequenceNmbr(), Version(),
        Msg(QStringLiteral("PrefCollections"), ATypes[QStringLiteral("BWI_PrefCollectionsType")])};

    const TEnvelopeTypes earning = EnvelopeTypes(ATypes, QStringLiteral("BWI_ProfileEarningPrefSetSoap."), ns);
    Def(ATypes, QStringLiteral("BWI_UpdateEarningPrefRS"), ns).Fields = {SequenceNmbr(), Version(), Warnings(earning),
                                                                         Errors(earning), Success(earning)};
}

void SpecialOffers(TTypes& ATypes)
{
    const QString& ns = kOtaResponseNamespace;
    const TEnvelopeTypes list = EnvelopeTypes(ATypes, QStringLiteral("BwrProfileSpecialOfferListGetSoap."), ns);
    Def(ATypes, QStringLiteral("BWI_PromoIDType"), ns).Fields = {Attr(QStringLiteral("ID"), V::Long)};
    TSoapTypeDef& promo = Def(ATypes, QStringLiteral("BWI_PromoInfoType"), ns);
    promo.Fields = {Msg(QStringLiteral("PromoID"), ATypes[QStringLiteral("BWI_PromoIDType")])};
    promo.Fields << Strings({"PromoTitle", "PromoCode", "PromoDesc", "StartDate", "EndDate", "ProcessThroughDate"})
                 << ElEnum(QStringLiteral("RegistrationRequired"), kYNStrictType, soRequired)
                 << Strings({"RegisterDate", "RegisterCategory", "EarnCategory", "TermsConditions"});
    Def(ATypes, QStringLiteral("BWI_ViewSpecialOffersRS"), ns).Fields = {
        SequenceNmbr(), Version(),   Success(list), Wrap(QStringLiteral("Promos"), QStringLiteral("PromoInfo"), promo),
        Warnings(list), Errors(list)};

    // The registration has no data of its own to return: its answer is made of the two attributes
    // and the envelope alone.
    const TEnvelopeTypes registration = EnvelopeTypes(ATypes,
                                                      QStringLiteral("BwrProfileSpecialOfferRegistrationSetSoap."), ns);
    Def(ATypes, QStringLiteral("EmptyResponseType"), ns).Fields = {SequenceNmbr(), Version(), Success(registration),
                                                                   Warnings(registration), Errors(registration)};
}

void CorporateLookup(TTypes& ATypes)
{
    const QString p = QStringLiteral("WSCorporateLookupSoap.");
    const QString& ns = kOtaResponseNamespace;
    const TEnvelopeTypes envelope = EnvelopeTypes(ATypes, p, ns);
    Def(ATypes, QStringLiteral("CorpRateLookupType"), ns).Fields = Strings(
        {"CorpNumber", "CorpName", "CRSRateCode", "Discount", "DiscountEndDate", "LRAIndicator", "RateCap1", "RateCap2",
         "SearchResults", "AddressLine1", "AddressLine2", "City", "State", "PostalCode", "Country"});
    Def(ATypes, p + QStringLiteral("ProfileInfoType"), ns).Fields = {Wrap(
        QStringLiteral("Profile"), QStringLiteral("CorpRateLookup"), ATypes[QStringLiteral("CorpRateLookupType")])};
    // The prefix is essential: "Profiles" is already a key of MemberLookup, and a second Def under
    // it would change the table that BWI_ProfileDetailsReadRS points at.
    // "WSCorporateLookupSoap.Profiles" leaves that one alone and still has the XML name
    // "Profiles".
    Def(ATypes, p + QStringLiteral("Profiles"), ns).Fields = {
        Msg(QStringLiteral("ProfileInfo"), ATypes[p + QStringLiteral("ProfileInfoType")])};
    Def(ATypes, QStringLiteral("BWI_CorpIDLookupGetRS"), ns).Fields = {
        SequenceNmbr(),
        Version(),
        Errors(envelope),
        Warnings(envelope),
        Msg(QStringLiteral("Profiles"), ATypes[p + QStringLiteral("Profiles")]),
        Success(envelope)};
}

void ConversionCheck(TTypes& ATypes)
{
    const QString& ns = kOtaResponseNamespace;
    const TEnvelopeTypes envelope = EnvelopeTypes(ATypes, QStringLiteral("CheckConversionGetSoap."), ns);
    const unsigned nil = soRequired | soNillable;
    Def(ATypes, QStringLiteral("PropertyInfoHeaderType"), ns).Fields = Strings({"HotelCode", "HotelName", "Vendor"});
    TSoapTypeDef& roomTypes = Def(ATypes, QStringLiteral("RoomTypesHeader_Type"), ns);
    roomTypes.Fields = Strings({"BedType", "Qualifier", "MealPlan", "RoomType"}, nil);
    roomTypes.Fields << Strings({"ShortDescription", "MinAdults", "MaxAdults"});
    TSoapTypeDef& rate = Def(ATypes, QStringLiteral("RateHeaderType"), ns);
    rate.Fields = Strings({"RateCode", "Category"});
    rate.Fields << El(QStringLiteral("RateLevel"), V::String, nil)
                << Strings({"BaseRateCode", "BaseRateForStatus", "FlatOrPercentage", "InactiveDate"})
                << ElEnum(QStringLiteral("SendRateToCRS"), kYNNAType)
                << ElEnum(QStringLiteral("SendStatusToCRS"), kYNNAType, soOptional | soNillable);
    Def(ATypes, QStringLiteral("RatePlanRoomTypeComboType"), ns).Fields = Strings(
        {"RatePlan", "FlatOrPercentage", "RoomType", "QualCode", "MealPlan", "LongDescription"});
    Def(ATypes, QStringLiteral("RatePlansGTDChangeHeaderType"), ns).Fields = {
        El(QStringLiteral("RateCode")), ElEnum(QStringLiteral("SendGTD"), kYNStrictType)};
    // Of the four wrapped lists only RatePlanRoomTypeCombos is passed nil and so has to be
    // present, if only as nil; the other three may be missing.
    Def(ATypes, QStringLiteral("PropertyType"), ns).Fields = {
        Attr(QStringLiteral("PropertyID"), V::String),
        Msg(QStringLiteral("PropertyInfoHeader"), ATypes[QStringLiteral("PropertyInfoHeaderType")]),
        Wrap(QStringLiteral("RoomTypesHeaders"), QStringLiteral("RoomTypesHeader"), roomTypes),
        Wrap(QStringLiteral("RateHeaders"), QStringLiteral("RateHeader"), rate),
        Wrap(QStringLiteral("RatePlanRoomTypeCombos"), QStringLiteral("RatePlanRoomTypeCombo"),
             ATypes[QStringLiteral("RatePlanRoomTypeComboType")], nil),
        Wrap(QStringLiteral("RatePlansGTDChangeHeaders"), QStringLiteral("RatePlansGTDChangeHeader"),
             ATypes[QStringLiteral("RatePlansGTDChangeHeaderType")])};
    Def(ATypes, QStringLiteral("BWI_CheckConversionGetRS"), ns).Fields = {SequenceNmbr(),
                                                                          Version(),
                                                                          Msg(QStringLiteral("Property"),
                                                                              ATypes[QStringLiteral("PropertyType")],
                                                                              soOptional, QStringLiteral("Property_")),
                                                                          Success(envelope),
                                                                          Errors(envelope),
                                                                          Warnings(envelope)};
}

// The builders could run in any order, as each points only at types it registers itself. What they
// share is the key space, so a new key must not be in use by another builder.
const TTypes& Types()
{
    // Built once, on the first use (a function-local static is made by one
    // thread only); read-only afterwards.
    static const TTypes types = [] {
        TTypes built;
        MemberLookup(built);
        ProfileSet(built);
        Preferences(built);
        SpecialOffers(built);
        CorporateLookup(built);
        ConversionCheck(built);
        // The map is built in place or moved, and a moved std::map hands over its nodes, so the
        // pointers between tables stay good. A copy would point into the old map, which is gone
        // after the return.
        return built;
    }();
    return types;
}

} // namespace

// Only the build matters here, so the reference is dropped. Calling this early moves the work out
// of the first service call.
void RegisterLoyaltyMessages()
{
    Types();
}

// Expects the full key: "ProfileSetSoap.ErrorType" is found, "ErrorType" alone raises. The result
// belongs to the static map, so callers may keep its address, as the port definitions do.
const TSoapTypeDef& LoyaltyMessageType(const QString& AName)
{
    const TTypes& types = Types();
    const auto found = types.find(AName);
    if (found == types.end())
        throw EOrvantaException(QStringLiteral("LoyaltyMessages"), QStringLiteral("LoyaltyMessageType"),
                                QStringLiteral("No loyalty message type %1").arg(AName));
    return found->second;
}

// The names are the map's keys in sorted order, prefixes included, so each can be passed to
// LoyaltyMessageType. Nested types are listed along with whole messages.
QStringList LoyaltyMessageTypeNames()
{
    QStringList names;
    for (const auto& [name, type] : Types())
        names << name;
    return names;
}

} // namespace loyalty
} // namespace vendrix
