/*
 * Plugs the guest text message and letter queue functions into the operation components.
 */
#include "messaging/TextMessageHooks.h"

#include "data/framework/BaseComponent.h"

namespace vendrix {

void RegisterTextMessageHooks()
{
    SetTextMessageServices({.SendTextMessage = &SendGuestTextMessage, .SetDoSend = &QueueGuestLetter});
}

} // namespace vendrix
