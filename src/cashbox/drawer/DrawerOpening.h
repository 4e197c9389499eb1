#pragma once

namespace vendrix {

// Opening the cash drawer of the login's cash box, as the drawer button does:
// the opening is counted first (TCashBoxMX::LogOpenTray) and the drawer opens only
// when that answers True: through the cash drawer client when it is in use (the
// Norwegian fiscal mode with a client wired), else by the receipt printer's
// drawer code of the terminal's output rules.

// True when the drawer was told to open.
bool OpenCashDrawer(int AHotelCustomerNumber, int ACashBox);

// The drawer opening a person asks for without a sale (the Open Tray action, the
// cash desk dialog's drawer): only for a signed-in user with the till function
// "open tray" and output rules that allow an opening without a sale. Then a chosen
// cash desk above 0 becomes the login's, and the login's drawer opens as above.
// True when the drawer was told to open; nothing counted or sent otherwise.
bool OpenTrayForLogin(int AChosenCashDesk);

} // namespace vendrix
