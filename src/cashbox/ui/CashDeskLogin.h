#pragma once

class QWidget;

namespace vendrix {

// The choice of the login's cash box in a hotel with a fiscal control unit, at
// login and when the user asks for it: the cash desk dialog when it is asked for
// or the login has no box yet, the petty cash counted into the chosen box, the
// "System" box when none is chosen, and last the unit's readiness for the box.


void HandleCashDesk(QWidget* AParent, bool AAskedFor);

} // namespace vendrix
