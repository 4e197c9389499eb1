#include "frontdesk/RegisterFrontdesk.h"

#include "frontdesk/procedures/DeparturePackage.h"

#include "frontdesk/commands/CheckInOutTypes.h"
#include "frontdesk/commands/CheckinSendCaptureNative.h"
#include "frontdesk/commands/FrontDeskService.h"

#include <memory>

namespace vendrix {

void RegisterFrontdesk()
{
    MinorCheckOutErrors();
    RegisterDeparturePackage();
    TFrontDeskCheckout::Install(std::make_shared<TFrontDeskService>());
    TCheckinSendCapture::Install(std::make_shared<TFrontDeskCapture>());
}

} // namespace vendrix
