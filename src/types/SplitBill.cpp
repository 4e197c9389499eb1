/*
 * Turns stored payer numbers into sets of payer kinds and maps those kinds to reservation address
 * types and back. The functions are static and share no state, so they can be called in any order.
 * The two mappings mirror each other: a payer added to one switch must be added to the others.
 */
#include "types/SplitBill.h"

#include <QStringList>

namespace vendrix {

TSplitBillGuestTypeSet TSplitbillCL::ConvertCSVToSplitBillGuestType(const QString& AGuestTypeCSV)
{
    TSplitBillGuestTypeSet result;
    if (AGuestTypeCSV.isEmpty())
        return result;
    for (const QString& item : AGuestTypeCSV.split(QLatin1Char(','))) {
        bool ok = false;
        const int value = item.trimmed().toInt(&ok);
        // For "1, 3,x,9" the set gets sbgGuest and sbgCompany, "x" becomes 0 and adds
        // sbgNotDefined, and 9 lies past the last ordinal 8 and is dropped.
        const int ordinal = ok ? value : 0;
        if (ordinal >= 0 && ordinal <= SplitBillGuestTypeLast)
            result.Include(static_cast<TSplitBillGuestType>(ordinal));
    }
    return result;
}

TSplitBillGuestTypeSet TSplitbillCL::AddressType2GuestType(TAddressType AAddressType)
{
    switch (AAddressType) {
    case atGuest: return {sbgGuest, sbgGuestMain};
    case atCompany: return {sbgCompany, sbgCompanyMain};
    case atAgency: return {sbgAgency, sbgAgencyMain};
    case atAgent: return {sbgAgent, sbgAgentMain};
    default: return {};
    }
}

bool TSplitbillCL::GuestType2AddressType(TAddressType& AAddressType, TSplitBillGuestType AGuestType, bool AMainPart)
{
    // Reset first, so that a mismatched pair such as sbgGuestMain with AMainPart false ends as
    // atNone and returns false.
    AAddressType = atNone;
    if (AMainPart) {
        switch (AGuestType) {
        case sbgGuestMain: AAddressType = atGuest; break;
        case sbgCompanyMain: AAddressType = atCompany; break;
        case sbgAgencyMain: AAddressType = atAgency; break;
        case sbgAgentMain: AAddressType = atAgent; break;
        default: break;
        }
    } else {
        switch (AGuestType) {
        case sbgGuest: AAddressType = atGuest; break;
        case sbgCompany: AAddressType = atCompany; break;
        case sbgAgency: AAddressType = atAgency; break;
        case sbgAgent: AAddressType = atAgent; break;
        default: break;
        }
    }
    return AAddressType != atNone;
}

} // namespace vendrix
