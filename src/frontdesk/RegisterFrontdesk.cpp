#include "frontdesk/RegisterFrontdesk.h"

#include "frontdesk/commands/CheckInOutTypes.h"
#include "frontdesk/commands/FrontDeskService.h"

#include <memory>

namespace vendrix {

void RegisterFrontdesk()
{
    MinorCheckOutErrors();
    TFrontDeskCheckout::Install(std::make_shared<TFrontDeskService>());
}

} // namespace vendrix
