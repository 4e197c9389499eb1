#pragma once
// The till's one cash drawer client (Norwegian fiscal mode): it connects to the
// cash drawer service, opens the drawer, asks for its state and reports every
// change of state. Each request is carried by a TCashDrawerService thread; this
// object lives on the GUI thread and never waits there: a request that needs a
// connection first is sent when the connection's answer comes, and GetState
// answers through a callback, at the latest when the service's time-out ends the
// request. In cdsEmergencyModeOn nothing is sent.

#include "cashbox/drawer/CashDrawerProtocol.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace vendrix {

class TCashDrawerService;

class TCashDrawer : public QObject {
    Q_OBJECT
public:
    explicit TCashDrawer(QObject* AOwner = nullptr);
    // Ends the service thread and waits for it.
    ~TCashDrawer() override;

    // The till's client, created on first use and owned by AOwner (the main
    // window); Existing() is none before and after.
    static TCashDrawer& Get(QObject* AOwner);
    static TCashDrawer* Existing();

    // The drawer's host, a colon and port (the cash box's ConnectionFCU).
    const QString& ConnectStrDrawer() const { return FConnectStrDrawer; }
    void SetConnectStrDrawer(const QString& AValue) { FConnectStrDrawer = AValue; }
    const QString& ErrorText() const { return FErrorText; }
    TCashDrawerState State() const { return FState; }
    // Sets the state and reports it.
    void SetState(TCashDrawerState AValue);
    // Told of every change of state.
    std::function<void(TCashDrawer& Sender)> OnStateChange;
    // Milliseconds a request may wait for its answer; taken by the next thread.
    int CommandTimeout() const { return FCommandTimeout; }
    void SetCommandTimeout(int AValue) { FCommandTimeout = AValue; }
    // Whether a service thread exists (Connect found both connect strings).
    bool HasService() const { return FService != nullptr; }

    // Makes the service thread when there is none, or none for these strings
    // (AConnectStrSocket: the service's host, a colon and port; ADrawerId goes into
    // every request), then asks for a connection unless connected. A missing
    // connect string is an error state.
    void Connect(const QString& AConnectStrSocket, const QString& ADrawerId);
    // Opens the drawer (connecting first when not connected).
    void Open();
    // Asks for the drawer's state (connecting first when not connected).
    void UpdateState();
    // The state after the next change: in cdsEmergencyModeOn or without a service
    // at once, else when the answer to a status request (or its failure) comes; a
    // "Busy" refusal is no answer. Questions asked while one is out share it.
    void GetState(std::function<void(TCashDrawerState)> AReady);
    // Closes the service's socket.
    void Disconnect();

private:
    void DoStateChange(int AState, int ACode, const QString& AText, bool ARefusal);
    void Request(TCashDrawerCommand ACommand);
    void CallOnStateChange();

    QString FConnectStrDrawer;
    QString FErrorText;
    TCashDrawerState FState = cdsDisconnected;
    int FCommandTimeout;
    TCashDrawerService* FService = nullptr;
    // The service, drawer and id the thread was made for.
    QString FServiceKey;
    // The request that waits for the answer of a connect request.
    TCashDrawerCommand FAfterConnect = cdcNone;
    std::vector<std::function<void(TCashDrawerState)>> FWaiting;
};

} // namespace vendrix
