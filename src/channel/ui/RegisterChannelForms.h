#pragma once
// The channel area's windows: the channel account dialog, the mapping grid and
// "Channel restrictions" (on the main window's Channel menu), and the customer
// card's point "customers card: channel accounts" that opens
// the dialog.

namespace vendrix {

void RegisterChannelForms();

} // namespace vendrix
