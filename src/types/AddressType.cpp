/*
 * Turns address types into name texts and customer kinds into address types.
 */
#include "types/AddressType.h"

namespace vendrix {

// Indexed by ordinal, so the order must follow TAddressType.
const char* const AddressTypeNames[AddressTypeLast + 1] = {
    "", "Guest", "Company", "Agency", "Agent", "CompanyCorp", "Customer", "SalesChannel",
};

QString AddressTypeName(int AAddressType)
{
    return AAddressType >= atNone && AAddressType <= AddressTypeLast
               ? QString::fromLatin1(AddressTypeNames[AAddressType])
               : QString();
}

TAddressType OwnAddressType(TChosenType AKind)
{
    // The two enumerations number their kinds differently, so a cast would fail: ctCompanyCorp is
    // 4, which is atAgent.
    switch (AKind) {
    case ctGuest:
        return atGuest;
    case ctCompany:
        return atCompany;
    case ctAgency:
        return atAgency;
    case ctCompanyCorp:
        return atCompanyCorp;
    case ctAgent:
        return atAgent;
    case ctSalesChannel:
        return atSalesChannel;
    default:
        return atNone;
    }
}

} // namespace vendrix
