#pragma once
// The front-desk commands' text messages and letter queue ("data/framework: text
// messages and letter queue"): kinds and modes as their stored numbers, as the
// operation components pass them.

namespace vendrix {

class TDbState;

// The guest's templated text message of the kind (a TSMSType) to the guest address.
bool SendGuestTextMessage(int AType, int AReferenceNumber, int AGuestNumber, bool AForceSend);
// Queues the guest's letter of the mode (a TTemplateMode) on AState.
bool QueueGuestLetter(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ATemplateMode, bool AForceSend);
// Installs both for the operation components.
void RegisterTextMessageHooks();

} // namespace vendrix
