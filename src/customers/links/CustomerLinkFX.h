#pragma once
// Links between customers: a company and its contact persons, customer links and
// family links, one row per link. In a link the CustomerNumber side is the upper
// one (the company of a contact person) and the CustomerLinkNumber side the lower.

#include "core/EnumSet.h"
#include "schema/fx/BaseCustomerLinksFX.h"

#include <optional>

namespace vendrix {

enum TCustomerLinkType { clCustomerLink = 0, clContactPerson = 1, clFamilyLink = 2 };
using TCustomerLinkTypes = TEnumSet<TCustomerLinkType>;

class TCustomerLinkFX : public TBaseCustomerLinksFX {
public:
    explicit TCustomerLinkFX(TDbState* AState = nullptr);

    // Writes the link (from, to, type) on the caller's state, which commits; false,
    // writing nothing, when the link exists already (read on the read-only state).
    // One customer links to another once: a link of another type from the same
    // customer to the same customer is not added either (the reverse direction is).
    static bool AddLink(TDbState* AState, int AFromCustomerNumber, int AToCustomerNumber,
                        TCustomerLinkType ACustomerLinkType);
    // Removes every link between the two customers, either way round, and clears
    // the company, agency and agent links between them on the caller's state; an
    // error of a statement leaves the rest unrun for the caller to roll back.
    static void RemoveLinksBetween(TDbState* AState, int AUpper, int ALower);
    // A reception-link column (CompanyLinkNumber, AgencyLinkNumber or AgentLinkNumber;
    // any other name is refused) of ARow: set to AValue, or, without a value,
    // cleared where it holds APartner; on the caller's state.
    static void WriteReceptionColumn(TDbState* AState, const QString& AColumn, int ARow, std::optional<int> AValue,
                                     int APartner);
    // Whether the link exists, as committed (the read-only state).
    static bool LinkExists(int AFromCustomerNumber, int AToCustomerNumber, TCustomerLinkType ACustomerLinkType);
    // The lower end of the customer's first link of that type (for a company and
    // clContactPerson: its first contact person); 0 when none.
    static int GetCustomerLinkNumber(int ACustomerNumber, TCustomerLinkType ACustomerLinkType);
    // The customer that holds a link to aCustomerLinkNumber, of any link type
    // (for a contact person: its company); 0 when none.
    static int GetCustomerNumber(int ACustomerLinkNumber);
};

} // namespace vendrix
