#pragma once

namespace vendrix {

// Opening the cash drawer of the login's cash box, as the drawer button does:
// the opening is counted first (TCashBoxMX::LogOpenTray) and the drawer opens only
// when that answers True: through the cash drawer client when it is in use (the
// Norwegian fiscal mode with a client wired), else by the receipt printer's
// drawer code of the terminal's output rules.

// True when the drawer was told to open.
bool OpenCashDrawer(int AHotelCustomerNumber, int ACashBox);

// The till function that opens the drawer without a sale.
constexpr int TillFunctionOpenTray = 25;
// Whether the drawer may open without a sale: a user is signed in, the output
// rules allow it and the user has the till function TillFunctionOpenTray,
// whichever button asked.
bool OpenTrayAllowed(bool ASignedIn, bool ACanNoSale, bool AHasOpenTrayRight);

// The drawer opening a person asks for without a sale (the Open Tray action, the
// cash desk dialog's drawer): only when OpenTrayAllowed for the login. Then a chosen
// cash desk above 0 becomes the login's, and the login's drawer opens as above.
// True when the drawer was told to open; nothing counted or sent otherwise.
bool OpenTrayForLogin(int AChosenCashDesk);

} // namespace vendrix
