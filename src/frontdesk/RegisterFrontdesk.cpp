#include "frontdesk/RegisterFrontdesk.h"

#include "frontdesk/commands/CheckInOutTypes.h"

namespace vendrix {

void RegisterFrontdesk()
{
    MinorCheckOutErrors();
}

} // namespace vendrix
