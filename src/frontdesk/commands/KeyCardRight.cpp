/*
 * Requires a signed-in user and exactly read-write access; a missing login object gives false.
 */
#include "frontdesk/commands/KeyCardRight.h"

#include "session/LoginSMX.h"

namespace vendrix {

bool TKeyCardRight::Granted()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() && login->HasAccess(afExecBooking, kCheckInFunction) == alReadWrite;
}

} // namespace vendrix
