#pragma once

namespace vendrix {

// Installs what the customer card fills for the areas beneath it: the civil
// registry of the hotel's settings.
void RegisterCard();

} // namespace vendrix
