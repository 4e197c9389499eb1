#pragma once
// The check of one EAN number (the party number electronic invoices go to) as a
// user enters it in the customer card's EAN dialog: its length by the hotel's
// e-invoice country, the system's message when it is wrong, and whether the
// dialog puts the focus back into the field.

#include <QString>

namespace vendrix {

class TEANMX {
public:
    // True when the number may be kept; ANormalised is what to store. In
    // e-invoice country 1 a number of a customer whose bill device is the
    // e-invoice (AEInvoiceForced) is normalised to the country's length: surplus
    // leading digits go ("12345678901" becomes "345678901"); elsewhere ANormalised
    // is AEAN as typed. A forced empty number asks whether that is meant. On a
    // refusal ARefocus is set and the message has been shown.
    static bool ValidateEANWrapper(bool& ARefocus, const QString& AEAN, bool AEInvoiceForced, QString& ANormalised);
};

} // namespace vendrix
