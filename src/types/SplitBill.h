#pragma once
// Who pays a ware group under a split bill: the guest, the company, the agency or
// the agent, on the reservation's main part or on one person's sub-reservation.
// Stored by ordinal in SplitBillWaregroupXTab.GuestType; TSplitbillCL translates
// between these payer kinds and reservation address types.

#include "core/EnumSet.h"
#include "types/AddressType.h"

#include <QString>

namespace vendrix {

enum TSplitBillGuestType {
    sbgNotDefined,
    sbgGuest,
    sbgGuestMain,
    sbgCompany,
    sbgCompanyMain,
    sbgAgency,
    sbgAgencyMain,
    sbgAgent,
    sbgAgentMain,
};

constexpr int SplitBillGuestTypeLast = sbgAgentMain;

using TSplitBillGuestTypeSet = TEnumSet<TSplitBillGuestType>;

class TSplitbillCL {
public:
    // The payer kinds of a comma list of their numbers; an item that is not a
    // number counts as sbgNotDefined, a number outside the kinds adds nothing.
    static TSplitBillGuestTypeSet ConvertCSVToSplitBillGuestType(const QString& AGuestTypeCSV);
    // Both payer kinds (sub-reservation and main part) of a guest, company,
    // agency or agent address; the empty set for any other type.
    static TSplitBillGuestTypeSet AddressType2GuestType(TAddressType AAddressType);
    // The address type of a payer kind of the asked part (main kinds for the main
    // part, plain kinds otherwise); atNone and false for any other combination.
    static bool GuestType2AddressType(TAddressType& AAddressType, TSplitBillGuestType AGuestType, bool AMainPart);
};

} // namespace vendrix
