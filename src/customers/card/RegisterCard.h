#pragma once

namespace vendrix {

// Installs what the customer card fills for the areas beneath it: the customers'
// mail addresses read and written through the mail table, until the mail area
// installs its own; the civil registry of the hotel's settings.
void RegisterCard();

} // namespace vendrix
