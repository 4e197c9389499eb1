#pragma once

namespace vendrix {

// Installs the folio screens' service points: the host the folio client controller
// opens, finds and arranges the main window's folio windows through.
void RegisterScreens();

} // namespace vendrix
