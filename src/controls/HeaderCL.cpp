#include "controls/HeaderCL.h"

#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// A renamed term: the setting's text, its first letter a capital when it is a to
// z, for every form; the built-in text of the form asked for while the setting is
// empty or still holds the built-in singular (ABuiltInSingular, untranslated).
QString Renamed(TSetting ASetting, const char* ABuiltInSingular, const QString& ABuiltIn)
{
    QString text = THotelSetupTX::Setting(ASetting, 0);
    if (text.isEmpty() || text == QLatin1String(ABuiltInSingular))
        return ABuiltIn;
    if (text.at(0) >= QLatin1Char('a') && text.at(0) <= QLatin1Char('z'))
        text[0] = text.at(0).toUpper();
    return text;
}

// A simple header: the setting's text as it stands, else the built-in text. The
// cost-centre and order-id settings are kept as switches, whose unset value "0"
// is no caption.
QString Simple(TSetting ASetting, const QString& ABuiltIn)
{
    const QString text = THotelSetupTX::Setting(ASetting, 0);
    if (text.isEmpty())
        return ABuiltIn;
    if (TSettingsTable::Record(ASetting).Kind == skBoolean && text == QLatin1String("0"))
        return ABuiltIn;
    return text;
}

} // namespace

QString THeader::GetSegmentHeader(bool ASingular)
{
    return Renamed(hsHeaderSegments, "Segment", ASingular ? tr("Segment") : tr("Segments"));
}

QString THeader::GetPOSHeader(bool AShortForm, bool ASingular)
{
    QString builtIn = AShortForm ? tr("P.O.S.") : (ASingular ? tr("Point of Sale") : tr("Points of Sale"));
    return Renamed(hsHeaderPOS, "P.O.S.", builtIn);
}

QString THeader::GetPurposeHeader(bool AShortForm, bool ASingular)
{
    const QString builtIn = AShortForm ? (ASingular ? tr("Purpose") : tr("Purposes"))
                                       : (ASingular ? tr("Purpose Code") : tr("Purpose Codes"));
    return Renamed(hsHeaderPurposeCodes, "Purpose Code", builtIn);
}

QString THeader::GetGuestTypeHeader(bool ASingular)
{
    return Renamed(hsHeaderGuestType, "Guest Type", ASingular ? tr("Guest Type") : tr("Guest Types"));
}

QString THeader::GetCVRSEHeader(bool ASingular)
{
    TLoginSMX* login = GetLoginSMX();
    if (login->SignedIn() && THotelSetupTX::SettingBool(hsInternalCourseProduction, login->HotelCustomerNumber())
        && login->HotelName().contains(QLatin1String("Dalvor")))
        return tr("IADC passport no.");
    return Renamed(hsHeaderCVRSE, "SE no.", ASingular ? tr("SE no.") : tr("SE no.s"));
}

QString THeader::GetEANHeader(bool ASingular)
{
    return Renamed(hsHeaderEAN, "EAN no.", ASingular ? tr("EAN no.") : tr("EAN no.s"));
}

QString THeader::GetIATAHeader(bool ASingular)
{
    return Renamed(hsHeaderIATA, "IATA no.", ASingular ? tr("IATA no.") : tr("IATA no.s"));
}

QString THeader::GetPassportHeader(bool ASingular)
{
    return Renamed(hsHeaderPassport, "Passport", ASingular ? tr("Passport") : tr("Passports"));
}

QString THeader::GetCostCenterHeader() { return Simple(hsHeaderCostCenter, tr("Cost center")); }
QString THeader::GetOrderIdHeader() { return Simple(hsHeaderOrderId, tr("Order Id.")); }
QString THeader::GetHeaderGuest() { return Simple(hsHeaderGuest, tr("Guest")); }
QString THeader::GetHeaderContactPerson() { return Simple(hsHeaderContactPerson, tr("Contact Person")); }
QString THeader::GetHeaderCompany() { return Simple(hsHeaderCompany, tr("Company")); }
QString THeader::GetHeaderAgency() { return Simple(hsHeaderAgency, tr("Agency")); }
QString THeader::GetHeaderAgent() { return Simple(hsHeaderAgent, tr("Agent")); }
QString THeader::GetHeaderCompanyConcern() { return Simple(hsHeaderCompanyConcern, tr("Company Corp.")); }
QString THeader::GetHeaderAgencyConcern() { return Simple(hsHeaderAgencyConcern, tr("Agency Corp.")); }
QString THeader::GetHeaderSalesChannel() { return Simple(hsHeaderSalesChannel, tr("Sales Channel")); }

} // namespace vendrix
