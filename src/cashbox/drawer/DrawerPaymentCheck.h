#pragma once

namespace vendrix {

// The folio manager's question before a fiscal payment in the Norwegian fiscal
// mode: whether the till's drawer counts as not closed. Only cdsClosed and
// cdsEmergencyModeOn count as closed. The question never waits on the GUI
// thread: it asks the drawer client for a fresh state (answered within the
// client's time-out and reported through its OnStateChange) and answers from the
// state known now, so a drawer whose state is not known yet counts as not closed
// and the payment is refused until the answer came. Without a drawer client in
// use nothing is asked and the answer is false.
bool DrawerNotClosedForPayment();

} // namespace vendrix
