#include "cashbox/drawer/DrawerPaymentCheck.h"

#include "cashbox/drawer/CashDrawer.h"

#include <memory>
#include <optional>

namespace vendrix {

bool DrawerNotClosedForPayment()
{
    TCashDrawer* drawer = TCashDrawer::Existing();
    if (!drawer || !drawer->OnStateChange)
        return false;
    // In emergency mode or without a service the client answers at once.
    auto answered = std::make_shared<std::optional<TCashDrawerState>>();
    drawer->GetState([answered](TCashDrawerState state) { *answered = state; });
    const TCashDrawerState state = answered->value_or(drawer->State());
    return state != cdsClosed && state != cdsEmergencyModeOn;
}

} // namespace vendrix
