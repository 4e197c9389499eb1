/*
 * Requests go out through a service thread and their results come back as queued StateChange
 * signals, so all state here is touched on the object's own thread. Connect has to make the
 * service before Open, UpdateState or GetState can send anything. DoStateChange then stores the
 * result, tells the listener, sends a command that was held back for the connection, and otherwise
 * answers the waiting GetState callbacks.
 */
#include "cashbox/drawer/CashDrawer.h"

#include "cashbox/drawer/CashDrawerService.h"
#include "core/Log.h"

namespace vendrix {

namespace {
// QPointer turns null when the drawer is destroyed with its owner, so Existing() then gives null
// and Get makes a new one.
QPointer<TCashDrawer>& TheDrawer()
{
    static QPointer<TCashDrawer> drawer;
    return drawer;
}
} // namespace

TCashDrawer::TCashDrawer(QObject* AOwner) : QObject(AOwner), FCommandTimeout(TCashDrawerService::DefaultCommandTimeout)
{
}

TCashDrawer::~TCashDrawer()
{
    if (FService) {
        FService->CloseClient();
        delete FService;
    }
}

TCashDrawer& TCashDrawer::Get(QObject* AOwner)
{
    if (!TheDrawer())
        TheDrawer() = new TCashDrawer(AOwner);
    return *TheDrawer();
}

TCashDrawer* TCashDrawer::Existing()
{
    return TheDrawer();
}

void TCashDrawer::CallOnStateChange()
{
    if (OnStateChange)
        OnStateChange(*this);
}

void TCashDrawer::SetState(TCashDrawerState AValue)
{
    FState = AValue;
    CallOnStateChange();
}

void TCashDrawer::Connect(const QString& AConnectStrSocket, const QString& ADrawerId)
{
    if (FState == cdsEmergencyModeOn)
        return;
    // Another service, drawer or id (a login on another cash box): a new thread.
    const QString key = AConnectStrSocket + QLatin1Char('|') + FConnectStrDrawer + QLatin1Char('|') + ADrawerId;
    if (FService && key != FServiceKey) {
        FService->CloseClient();
        delete FService;
        FService = nullptr;
        FAfterConnect = cdcNone;
        FState = cdsDisconnected;
        // The old thread can no longer answer these questions. FService is already null here, so a
        // callback that calls GetState again is answered at once and adds nothing to FWaiting.
        for (auto& ready : std::exchange(FWaiting, {}))
            ready(FState);
    }
    if (!FService) {
        FServiceKey = key;
        if (!AConnectStrSocket.isEmpty() && !FConnectStrDrawer.isEmpty()) {
            FService = new TCashDrawerService(this, ADrawerId, FConnectStrDrawer, AConnectStrSocket, FCommandTimeout);
            connect(FService, &TCashDrawerService::StateChange, this, &TCashDrawer::DoStateChange,
                    Qt::QueuedConnection);
        } else {
            // Set before SetState, because the listener may read ErrorText() during the call. With
            // both strings empty the cashbox message wins.
            FErrorText = FConnectStrDrawer.isEmpty() ? tr("Cashbox ConnectString is empty!")
                                                     : tr("CashDrawerService ConnectString is empty!");
            SetState(cdsError);
        }
    }
    if (FService && (FState < cdsConnected || FState == cdsStatus))
        Request(cdcConnectRq);
}

void TCashDrawer::Request(TCashDrawerCommand ACommand)
{
    if (FState == cdsEmergencyModeOn || !FService) {
        // Nothing is sent and the state stays as it was, but the listener is still told, so a
        // caller that waits for OnStateChange gets its call.
        CallOnStateChange();
        return;
    }
    if (ACommand != cdcConnectRq && (FState < cdsConnected || FState == cdsStatus)) {
        // Connect first; the request follows the connection's answer.
        FAfterConnect = ACommand;
        FService->SetCommand(cdcConnectRq);
        return;
    }
    FService->SetCommand(ACommand);
}

void TCashDrawer::Open()
{
    Request(cdcOpenRq);
}

void TCashDrawer::UpdateState()
{
    Request(cdcStatusRq);
}

void TCashDrawer::GetState(std::function<void(TCashDrawerState)> AReady)
{
    if (FState == cdsEmergencyModeOn || !FService) {
        CallOnStateChange();
        AReady(FState);
        return;
    }
    // A status question already out answers this one too: a second request would
    // only be refused as busy.
    const bool asked = !FWaiting.empty();
    FWaiting.push_back(std::move(AReady));
    if (!asked)
        UpdateState();
}

void TCashDrawer::Disconnect()
{
    if (FService)
        FService->CloseClient();
}

void TCashDrawer::DoStateChange(int AState, int ACode, const QString& AText, bool ARefusal)
{
    FErrorText = AText;
    if (GetGlobalLog())
        Log().Add(AText.isEmpty() ? letDebug : letError, QStringLiteral("TCashDrawer.DoStateChange"), QString(),
                  QStringLiteral("CashDrawerState;ErrorText;ErrorCode"),
                  {TVarRec(AState), TVarRec(AText), TVarRec(ACode)}, ppsBasic);
    // Emergency mode is left only by the main window.
    if (FState != cdsEmergencyModeOn)
        SetState(TCashDrawerState(AState));
    // A refusal ends nobody's question: the request in progress still answers.
    if (ARefusal)
        return;
    // GetState while disconnected takes two rounds: Request keeps cdcStatusRq here and sends
    // cdcConnectRq; the answer cdsConnected sends the status request and returns with FWaiting
    // untouched; the next answer, say cdsOpen, reaches the callbacks. If the connection ends in
    // cdsError instead, the held command is dropped and the callbacks get that state.
    if (FAfterConnect != cdcNone) {
        const TCashDrawerCommand next = std::exchange(FAfterConnect, cdcNone);
        // FState and FService are read afresh, since the listener called by SetState may have
        // changed either.
        if (AState == cdsConnected && FState != cdsEmergencyModeOn && FService) {
            FService->SetCommand(next);
            return;
        }
    }
    // The list is emptied before the calls, so a callback that asks again starts a new question
    // instead of growing the vector being walked.
    for (auto& ready : std::exchange(FWaiting, {}))
        ready(FState);
}

} // namespace vendrix
