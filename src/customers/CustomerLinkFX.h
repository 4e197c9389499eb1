#pragma once
// Links between customers: a company and its contact persons, customer links and
// family links, one row per link.

#include "schema/fx/BaseCustomerLinksFX.h"

enum TCustomerLinkType { clCustomerLink = 0, clContactPerson = 1, clFamilyLink = 2 };

class TCustomerLinkFX : public TBaseCustomerLinksFX {
public:
    explicit TCustomerLinkFX(TDbState* AState = nullptr);

    // The customer that holds a link to aCustomerLinkNumber, of any link type
    // (for a contact person: its company); 0 when none.
    static int GetCustomerNumber(int aCustomerLinkNumber);
};
