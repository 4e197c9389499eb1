#pragma once
// The channel area's windows: the channel account dialog and the mapping grid,
// and the customer card's point "customers card: channel accounts" that opens
// the dialog.

namespace vendrix {

void RegisterChannelForms();

} // namespace vendrix
