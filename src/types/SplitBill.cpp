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

bool TSplitbillCL::GuestType2AddressType(TAddressType& AddressType, TSplitBillGuestType GuestType, bool MainPart)
{
    AddressType = atNone;
    if (MainPart) {
        switch (GuestType) {
        case sbgGuestMain: AddressType = atGuest; break;
        case sbgCompanyMain: AddressType = atCompany; break;
        case sbgAgencyMain: AddressType = atAgency; break;
        case sbgAgentMain: AddressType = atAgent; break;
        default: break;
        }
    } else {
        switch (GuestType) {
        case sbgGuest: AddressType = atGuest; break;
        case sbgCompany: AddressType = atCompany; break;
        case sbgAgency: AddressType = atAgency; break;
        case sbgAgent: AddressType = atAgent; break;
        default: break;
        }
    }
    return AddressType != atNone;
}

} // namespace vendrix
