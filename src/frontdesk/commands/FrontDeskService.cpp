#include "frontdesk/commands/FrontDeskService.h"

namespace vendrix {

bool TFrontDeskService::CheckOut(TDbState* /*AState*/, int /*AReferenceNumber*/, int /*AGuestNumber*/)
{
    return false;
}

} // namespace vendrix
