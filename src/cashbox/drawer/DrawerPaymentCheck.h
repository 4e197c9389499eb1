#pragma once

#include <functional>

class QObject;

namespace vendrix {

// The folio manager's question before a fiscal payment in the Norwegian fiscal
// mode: whether the till's drawer counts as not closed, from the state known
// now. Only cdsClosed and cdsEmergencyModeOn count as closed. Without a drawer
// client in use the answer is false.
bool DrawerNotClosedForPayment();

// Asks the drawer for a fresh state before a fiscal payment and never waits on
// the GUI thread: false when the state known now answers (no drawer client in
// use, emergency mode, no service to ask); else true, and AAnswered runs once,
// queued on AContext, after the drawer's answer or at the latest a moment after
// the client's time-out (dropped when AContext is gone first). Questions asked
// while one is out share its answer.
bool AskDrawerBeforePayment(QObject* AContext, std::function<void()> AAnswered);

} // namespace vendrix
