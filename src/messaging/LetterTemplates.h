#pragma once
// The letter template of a reservation guest: its facts read from the reservation,
// the template finder's choice (documents/FindTemplate.h), and the queueing of
// the letter of a mode for the letter-sending process.

#include "core/TemplateTexts.h"
#include "documents/FindTemplate.h"

namespace vendrix {

class TDbState;

class TLetterTemplateCL {
public:
    // The guest address's language and country, the row's method of payment and
    // status, the first rate product, and the allocated room's key system (-1 for
    // a room without key puncher).
    static TTemplateFacts ReadFacts(int AReferenceNumber, int AGuestNumber);
    // The template for the guest's letter of the mode in the hotel, 0 when none
    // fits; temNone: the template stored on the reservation row (-1 without a row).
    static int GetTemplateNumber(TTemplateMode ATemplateMode, int AHotelNumber, int AReferenceNumber, int AGuestNumber);
};

class TReservationSendLetterMX {
public:
    // Queues the guest's letter of the mode on AState when the guest's hotel has
    // an active template for it; true, and nothing queued, when it has none.
    static bool SetDoSend(TDbState* AState, int AReferenceNumber, int AGuestNumber, TTemplateMode ADefaultTemplate,
                          bool AForceSend);
};

} // namespace vendrix
