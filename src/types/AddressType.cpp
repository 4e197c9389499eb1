#include "types/AddressType.h"

namespace vendrix {

const char* const AddressTypeNames[AddressTypeLast + 1] = {
    "", "Guest", "Company", "Agency", "Agent", "CompanyCorp", "Customer", "SalesChannel",
};

QString AddressTypeName(int AAddressType)
{
    return AAddressType >= atNone && AAddressType <= AddressTypeLast ? QString::fromLatin1(AddressTypeNames[AAddressType])
                                                                     : QString();
}

} // namespace vendrix
