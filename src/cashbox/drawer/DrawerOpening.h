#pragma once

namespace vendrix {

// Opening the cash drawer of the login's cash box, as the drawer button does:
// the opening is counted first (TCashBoxMX::LogOpenTray) and the drawer opens only
// when that answers True: through the cash drawer client when it is in use (the
// Norwegian fiscal mode with a client wired), else by the receipt printer's
// drawer code of the terminal's output rules.

// True when the drawer was told to open.
bool OpenCashDrawer(int AHotelCustomerNumber, int ACashBox);

} // namespace vendrix
