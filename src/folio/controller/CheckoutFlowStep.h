#pragma once
// The steps the unattended check-out of a reservation guest takes: billing always
// happens; cfsCheckout also checks the guest out once every folio is billed.

#include "core/EnumSet.h"

namespace vendrix {

enum TCheckoutFlowStep { cfsInvoice, cfsCheckout };
using TCheckoutFlowStepSet = TEnumSet<TCheckoutFlowStep>;

} // namespace vendrix
