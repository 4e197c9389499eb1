#pragma once
// The one call through which the program sends a templated text message to a
// reservation guest (a front-desk command after check-in, check-out or a new pin
// code, the receipt output for an unpaid invoice): automatic kinds only while the
// hotel has automatic messages on, the active template of the kind for the guest's
// hotel, key system and country, its tags resolved, its send schedule honoured,
// sent through the hotel's gateway and, once every message went, recorded in the
// send log. Never call it inside a unit of work: the gateway's log rows and the
// follow-ups are written in units of their own.

#include "documents/TemplateTL.h"
#include "types/AddressType.h"

#include <QString>

namespace vendrix {

class TSMSServiceCL {
public:
    // True when sent, or when the schedule holds it back; false when automatic
    // messages are off for an automatic kind, no active template fits, no gateway
    // can be made or a message failed. AFolioNumber and APkInvoice are -1 without
    // an invoice.
    static bool SendTextMessage(TSMSType AType, int AReferenceNumber, int AGuestNumber, TAddressType AAddressType,
                                bool AForceSend, int APkInvoice = -1, int AFolioNumber = -1);
    // The characters and parts of a text (TSMSCL::SMSLengthText).
    static QString SMSLengthText(const QString& AText);
};

} // namespace vendrix
