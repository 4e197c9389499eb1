#pragma once
// The till's cash drawer client for the signed-in user, in the Norwegian fiscal
// mode: after a login the client connects to the service of
// hsCashDrawerServiceConnectString with the drawer of the login's cash box
// (its ConnectionFCU), under the drawer id "<database>_<terminal>_<hotel>". Its
// state handler shows the service's text and offers the emergency mode when the
// drawer is out of service, and reminds to leave it.

#include "types/CashDrawerState.h"

#include <QString>
#include <functional>

class QObject;

namespace vendrix {

// Connects the client (owned by AOwner) when the mode is on and the login's box
// names its drawer; AShowText receives the service's texts. False when nothing
// was connected.
bool ConnectCashDrawerForLogin(QObject* AOwner, std::function<void(const QString&)> AShowText);
// The drawer id of the login.
QString CashDrawerIdOfLogin();

} // namespace vendrix
