#pragma once
// The window a till shows while it waits for the print server: the printer, how
// long the wait may still take, and Cancel, which gives the print job up at once.
// It closes by itself when the server answers or the print time-out is reached.
// Like every modal window it opens only outside a unit of work: inside one the
// wait is held without a window (and logged).

namespace vendrix {

// Installs it as the print spooler's wait window (core/platform/PrintSpooler.h).
void InstallPrintWaitWindow();

} // namespace vendrix
