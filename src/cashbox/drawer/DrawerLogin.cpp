/*
 * Ties the cash drawer client to the signed-in user's cash box and answers its state changes.
 * Connecting runs through a row of conditions, installs the handler, then gives the client its
 * drawer address and connects. From then on the handler shows the text, writes cash box events and
 * asks about the emergency mode, and its answer may set a new state on the same drawer.
 */
#include "cashbox/drawer/DrawerLogin.h"

#include "cashbox/CashBoxFX.h"
#include "cashbox/drawer/CashDrawer.h"
#include "cashbox/fiscal/CashBoxEventFX.h"
#include "core/Dialog.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The text is looked up in the context TMainForm, so callers mark their literals with
// QT_TRANSLATE_NOOP for that same context. Every answer but Yes counts as no.
bool Asked(const char* AText)
{
    return TDialog::MessageDLGCenter(nullptr, QCoreApplication::translate("TMainForm", AText), mtConfirmation,
                                     {mbYes, mbNo}, 0)
           == mrYes;
}

// The main window's answer to a change of the drawer's state.
void StateChanged(TCashDrawer& ADrawer, const std::function<void(const QString&)>& AShowText)
{
    // A state this handler sets is reported to it again: no second question then.
    static bool answering = false;
    if (answering)
        return;
    if (AShowText)
        AShowText(ADrawer.ErrorText());
    // The drawer reported shut after it was open: its closing is an event.
    static TCashDrawerState known = cdsDisconnected;
    // Open followed by closed writes one event; closed after disconnected, or closed reported
    // twice, writes none.
    if (ADrawer.State() == cdsClosed && known == cdsOpen)
        TCashBoxEventFX::WriteNow(cbeDrawerClosing);
    known = ADrawer.State();
    answering = true;
    try {
        if (ADrawer.State() == cdsError) {
            if (Asked(QT_TRANSLATE_NOOP("TMainForm", "Cash drawer is out of service. Activate Emergency mode?"))) {
                ADrawer.SetState(cdsEmergencyModeOn);
                TCashBoxEventFX::WriteNow(cbeEmergencyOn);
            }
        } else if (ADrawer.State() == cdsEmergencyModeOn) {
            if (Asked(QT_TRANSLATE_NOOP("TMainForm", "Critical state reminder: Emergancy Mode On.\r"
                                                     "Issue should be removed without unnecessary further delay.\r"
                                                     "Leave Emergency mode?"))) {
                ADrawer.SetState(cdsStatus);
                TCashBoxEventFX::WriteNow(cbeEmergencyOff);
            }
        }
    } catch (...) {
        // The flag is static: left set by an exception, it would silence every later state change.
        answering = false;
        throw;
    }
    answering = false;
}

} // namespace

QString CashDrawerIdOfLogin()
{
    TLoginSMX* login = GetLoginSMX();
    return QStringLiteral("%1_%2_%3")
        .arg(TXState::GetDefaultState()->GetDatabaseName(), login->Terminal())
        .arg(login->HotelCustomerNumber());
}

bool ConnectCashDrawerForLogin(QObject* AOwner, std::function<void(const QString&)> AShowText)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn() || !THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0))
        return false;
    const int box = login->CashBox();
    TCashBoxFX& boxes = TCashBoxFX::Shared();
    if (box <= 0 || !boxes.FindById(box))
        return false;
    const QString drawerAddress = boxes.FieldByName(QStringLiteral("ConnectionFCU")).toString().trimmed();
    if (drawerAddress.isEmpty())
        return false;
    TCashDrawer& drawer = TCashDrawer::Get(AOwner);
    // Set before Connect, so the first connection's states find their handler. OpenCashDrawer and
    // the payment check also take a set handler as the sign that the client is in use.
    drawer.OnStateChange = [show = std::move(AShowText)](TCashDrawer& ADrawer) { StateChanged(ADrawer, show); };
    drawer.SetConnectStrDrawer(drawerAddress);
    drawer.Connect(THotelSetupTX::Setting(hsCashDrawerServiceConnectString, 0), CashDrawerIdOfLogin());
    return true;
}

} // namespace vendrix
