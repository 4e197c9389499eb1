#pragma once
// The sender of the channel outbox: one worker thread per process, with database
// states of its own, delivers the messages that TOTAPostLog wrote once their unit
// of work has committed. It wakes after each commit that wrote outbox rows and
// every few seconds, and is stopped and joined at the end of the program.
//
// A pass sends the pending messages of each hotel code in Id order through
// TOTAOrvantaDirectWS, each with the arguments its outbox rows hold, and records
// each outcome in a short unit of work of its own (OTAPostSendState):
// - answered with success: sent;
// - answered with the service's error text: refused, the text kept;
// - a transport failure (no connection, time-out, dropped answer, fault, an
//   answer without the operation's result): still pending with its text, tried
//   again after a pause that grows with each try, and given up after
//   kGiveUpTries; a later message of the same hotel code waits for it.
// A database failure ends the pass and leaves its message pending: it is sent
// again (under its echo token, which the service applies once) on a later pass.

#include "channel/link/OTAOutboxFX.h"

#include <QList>
#include <QThread>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace vendrix {

class TDbState;

class TOTAOutboxSender : public QThread {
public:
    static constexpr int kGiveUpTries = 200;

    TOTAOutboxSender();
    ~TOTAOutboxSender() override;

    // Whether the sender delivers messages of that root type (the others are sent
    // by their producers and only kept in the outbox).
    static bool Sends(TOTARootType ARootType);

    // Starts the process's worker if need be and wakes it.
    static void Wake();
    // Stops and joins the process's worker (at the end of the program; tests).
    static void Shutdown();

    // One pass on the calling thread, on AState (outside a unit of work): every
    // due message is tried once. Returns the number of messages whose outcome was
    // recorded. A database error is raised. AAfterSend runs between each send and
    // the record of its outcome (tests break the database there).
    static int SendDue(TDbState* AState, const std::function<void(TDbState*)>& AAfterSend = {});

    // Waits until none of the messages is pending any more, or ATimeOutMs has gone;
    // True when every one was sent.
    static bool WaitFor(const QList<int>& AMainIds, int ATimeOutMs);
    // The state of one message; -1 when it has none.
    static int StateOf(int AMainId);

    // While held, the worker takes no pass (tests run passes of their own).
    static void Hold(bool AHold);
    // The pauses: the worker's poll, and the first pause after a failed try (it
    // doubles with each try up to the last).
    static void SetPauses(int APollMs, int AFirstRetryMs, int ALastRetryMs);

protected:
    void run() override;

private:
    void Poke();
    void Finish();

    std::mutex FLock;
    std::condition_variable FWake;
    bool FPoked = false;
    bool FFinish = false;
};

} // namespace vendrix
