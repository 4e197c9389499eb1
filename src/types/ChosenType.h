#pragma once
// The kind of a customer, stored by its ordinal in Customer.CustomerTypeNumber.
// The chain's hotels are customers of kind ctSalesChannel. Criteria treat
// ctDummy and ctNotDefined alike: no kind given.

#include "core/EnumSet.h"

enum TChosenType {
    ctDummy,
    ctGuest,
    ctCompany,
    ctAgency,
    ctCompanyCorp,
    ctAgencyCorp,
    ctAgent,
    ctSalesChannel,
    ctContactPerson,
    ctNotDefined,
};

using TChosenTypeSet = TEnumSet<TChosenType>;
