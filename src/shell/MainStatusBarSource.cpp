// The status bar's answers from the login, the settings and the state pool. The
// cash box's marking is read directly until the cash-box area offers its own
// look-ups.
#include "shell/MainStatusBarSource.h"

#include "core/Win32CL.h"

#include "cashbox/CashBoxFX.h"
#include "cashbox/drawer/CashDrawer.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "cashbox/ui/CashDeskLogin.h"
#include "core/Win32CL.h"
#include "data/StatePool.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "session/SessionOrvanta.h"
#include "session/SystemConstants.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QCoreApplication>

namespace vendrix {

// The switch has no default, so a value outside the listed ones ends at the empty string after it.
// Translations are looked up under the context "TMainStatusBar", not under this file's class;
// changing that name loses them.
QString CashDrawerStateName(TCashDrawerState AState)
{
    switch (AState) {
    case cdsError:
        return QCoreApplication::translate("TMainStatusBar", "Error");
    case cdsDisconnected:
        return QCoreApplication::translate("TMainStatusBar", "Disconnected");
    case cdsConnected:
        return QCoreApplication::translate("TMainStatusBar", "Connected");
    case cdsClosed:
        return QCoreApplication::translate("TMainStatusBar", "Closed");
    case cdsOpen:
        return QCoreApplication::translate("TMainStatusBar", "Open");
    case cdsStatus:
        return QCoreApplication::translate("TMainStatusBar", "Unknown");
    case cdsEmergencyModeOn:
        return QCoreApplication::translate("TMainStatusBar", "Emergency Mode");
    }
    return {};
}

// The getter is kept, not a session pointer: WindowsUser() asks it at each call, so the session
// may be replaced in between.
TLoginStatusBarSource::TLoginStatusBarSource(std::function<const TSessionOrvanta*()> ASession)
    : FSession(std::move(ASession))
{
}

bool TLoginStatusBarSource::SignedIn()
{
    return GetLoginSMX()->SignedIn();
}

QDate TLoginStatusBarSource::SystemDate()
{
    // The clock refreshes before the database may be reachable: no date then.
    try {
        return THotelSetupTX::SystemDateGet();
    } catch (const std::exception&) {
        // A default QDate is null; callers must test isValid() before they format it.
        return {};
    }
}

QString TLoginStatusBarSource::Version()
{
    return TSystemConstants::GetVersionNumber();
}

QString TLoginStatusBarSource::UserName()
{
    return GetLoginSMX()->UserName();
}

QString TLoginStatusBarSource::DepartmentName()
{
    return GetLoginSMX()->DepartmentName();
}

QString TLoginStatusBarSource::HotelName()
{
    return GetLoginSMX()->HotelName();
}

int TLoginStatusBarSource::HotelNumber()
{
    return GetLoginSMX()->HotelCustomerNumber();
}

bool TLoginStatusBarSource::FiscalControlUnitExists()
{
    IFiscalControlUnit* unit = TFiscalDLL::GetFCU(GetLoginSMX()->HotelCustomerNumber());
    // The unit may be null for this hotel, so the pointer is tested first and a hotel without a
    // unit simply answers false.
    return unit && unit->SystemExists();
}

bool TLoginStatusBarSource::FiscalControlUnitActive()
{
    IFiscalControlUnit* unit = TFiscalDLL::GetFCU(GetLoginSMX()->HotelCustomerNumber());
    return unit && unit->Active();
}

QString TLoginStatusBarSource::Terminal()
{
    return GetLoginSMX()->Terminal();
}

QString TLoginStatusBarSource::TerminalServer()
{
    // The way in does not change while the program runs: asked once.
    static const QString remote = TWin32CL::GetRemoteSession();
    const QString host = GetLoginSMX()->TerminalServer();
    // The two-argument arg() fills both places in one pass, so a percent sign followed by a digit
    // inside the host name is not taken for a place to fill.
    return remote.isEmpty() ? host : QStringLiteral("%1 (%2)").arg(host, remote);
}

QString TLoginStatusBarSource::WindowsUser()
{
    const TSessionOrvanta* session = FSession ? FSession() : nullptr;
    // The system's user answers in three cases: no getter was given, the getter returns null, or
    // the session data holds no record. The count is tested before Access() reads the record.
    if (!session || session->Data().RecordCount() == 0)
        return TWin32CL::GetUser();
    return session->Data().Access().WindowsUser();
}

int TLoginStatusBarSource::CashBox()
{
    // Signed out gives -1 whatever the login still holds; CashRegisterMarking() relies on that
    // value.
    return GetLoginSMX()->SignedIn() ? GetLoginSMX()->CashBox() : -1;
}

QString TLoginStatusBarSource::CashBoxName()
{
    return GetLoginSMX()->CashBoxName();
}

QString TLoginStatusBarSource::CashRegisterMarking()
{
    // Asked through CashBox() so that signed out and "no cash box" both arrive as a negative
    // number and end in an empty marking, without a look-up.
    const int box = CashBox();
    if (box < 0)
        return {};
    return TCashBoxFX::CashRegisterMarkingOf(box);
}

bool TLoginStatusBarSource::IsSupportLogin()
{
    return GetLoginSMX()->SignedIn() && GetLoginSMX()->IsMasterLogin();
}

int TLoginStatusBarSource::StatePoolItemCount()
{
    const TStateCollection* pool = GetStateCollection();
    // Without a pool the count is 0, which matches the empty list of names below.
    return pool ? pool->Count() : 0;
}

QString TLoginStatusBarSource::StatePoolItemNames()
{
    const TStateCollection* pool = GetStateCollection();
    return pool ? pool->CollectItemNamesAsCSV() : QString();
}

int TLoginStatusBarSource::FollowUpCountInterval()
{
    return THotelSetupTX::SettingInt(hsUpdateFollowUpPageInterval, 0);
}

bool TLoginStatusBarSource::FlashNumberOfTodos()
{
    return THotelSetupTX::SettingBool(hsFlashNumberOfTodos, 0);
}

void TLoginStatusBarSource::SetCashPaymentTypes(const TSetOfPaymentTypes& ATypes)
{
    // This replaces the whole shared set and adds nothing to the old one, so ATypes must hold
    // every payment type that is to count.
    FiscalPaymentTypes() = ATypes;
}

std::optional<TCashDrawerState> TLoginStatusBarSource::DrawerState()
{
    // The client reports states once the main window wired it (Norwegian fiscal mode).
    const TCashDrawer* drawer = TCashDrawer::Existing();
    // A drawer without a state handler counts as no answer. That differs from cdsStatus, which is
    // a reported state and is shown as "Unknown".
    if (!drawer || !drawer->OnStateChange)
        return std::nullopt;
    return drawer->State();
}

void TLoginStatusBarSource::ChooseCashDesk(bool AAskPettyCash)
{
    // The active window is passed along; Qt returns null for it when no window of the application
    // has the focus.
    HandleCashDesk(QApplication::activeWindow(), AAskPettyCash);
}

} // namespace vendrix
