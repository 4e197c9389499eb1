#pragma once
// The thread that carries the till's requests to the cash drawer service. It owns
// the TCP socket, sends one request at a time and waits for its answer up to the
// time-out; a request given while another is in progress is refused with the state
// event "Busy". Every request ends with a state event within its time-out,
// whatever the service sends: a frame of a message the till cannot read is
// dropped (and logged) and ends the request; bytes that are no frame, or a frame
// not completed in time, are dropped with the connection (the next request makes
// it anew, so the stream starts at a frame again). Requests reach the thread and
// state events leave it only through
// the event queues (queued calls in, the StateChange signal out), so no field is
// shared between the threads. Destroying the object ends the thread and waits
// for it.

#include "cashbox/drawer/CashDrawerProtocol.h"

#include <QThread>

namespace vendrix {

class TCashDrawerWorker;

class TCashDrawerService : public QThread {
    Q_OBJECT
public:
    static constexpr int DefaultCommandTimeout = 22000;
    // How long the rest of a begun frame may take before the frame counts as
    // unreadable.
    static constexpr int DefaultFrameWait = 400;

    // Starts at once. AConnectStrSocket names the service (host, a colon, port; a
    // port that is no number gives 0); ADrawerId and AConnectStrDrawer go into the
    // requests. ACommandTimeout in milliseconds.
    TCashDrawerService(QObject* AOwner, const QString& ADrawerId, const QString& AConnectStrDrawer,
                       const QString& AConnectStrSocket, int ACommandTimeout = DefaultCommandTimeout,
                       int AFrameWait = DefaultFrameWait);
    ~TCashDrawerService() override;

    // Gives the next request (refused with "Busy" while one is in progress).
    void SetCommand(TCashDrawerCommand AValue);
    // Closes the socket; the next request opens it again.
    void CloseClient();

signals:
    // A change of the drawer's state (a TCashDrawerState), with the service's code
    // and text. ARefusal marks the "Busy" answer to a request given while another
    // was in progress. Emitted on the service's thread: receivers elsewhere get it
    // queued.
    void StateChange(int AState, int ACode, const QString& AText, bool ARefusal);

protected:
    void run() override;

private:
    TCashDrawerWorker* FWorker;
};

} // namespace vendrix
