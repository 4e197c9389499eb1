#pragma once
// The till's end of the device line protocol, spoken by vendrix-devicesim and by
// any device adapter that plays it: one JSON object per line, UTF-8, over a TCP
// connection or a serial line (a pseudo-terminal with the simulator).
//
//   request  {"id": 7, "op": "ChargeCard", ...arguments}
//   answer   {"id": 7, ...results}            or {"id": 7, "error": "text"}
//   event    {"event": "card", ...}           unasked, at any time (card reads)
//
// A call waits for the answer with its own id, at most the call time-out; events
// and answers to earlier, abandoned calls that arrive meanwhile are kept or
// dropped, never taken for the answer. The link connects on the first call and
// after a lost connection; a call never hangs: a refused or silent connection, a
// line that is not a JSON object, a connection lost mid-call and a silent device
// end it with EDeviceLinkError naming the call. Once the request has gone out
// (any byte of it), a missing, garbled or lost answer is EDeviceOutcomeUnknown:
// the device may have done what it was asked, so the caller must not take it for
// a refusal. Calls run on the caller's thread and wait without running its event
// loop.

#include "core/OrvantaException.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace vendrix {

class EDeviceLinkError : public Exception {
public:
    using Exception::Exception;
};

// The request reached the line but its answer did not come back whole.
class EDeviceOutcomeUnknown : public EDeviceLinkError {
public:
    using EDeviceLinkError::EDeviceLinkError;
};

class TDeviceLink {
public:
    // AAddress: "tcp://<host>:<port>" or "pty:<device>". ADeviceName names the
    // device in errors ("card terminal").
    TDeviceLink(const QString& ADeviceName, const QString& AAddress);
    ~TDeviceLink();
    TDeviceLink(const TDeviceLink&) = delete;
    TDeviceLink& operator=(const TDeviceLink&) = delete;

    // Whether AAddress is one this link can open.
    static bool ValidAddress(const QString& AAddress);

    void SetConnectTimeOut(int AMilliseconds) { FConnectTimeOut = AMilliseconds; }
    void SetCallTimeOut(int AMilliseconds) { FCallTimeOut = AMilliseconds; }
    int CallTimeOut() const { return FCallTimeOut; }
    const QString& Address() const { return FAddress; }

    // Sends AOp with AArguments and returns the answer's fields (its id removed).
    // An answer with "error" raises EDeviceLinkError with the device's text.
    QJsonObject Call(const QString& AOp, const QJsonObject& AArguments = QJsonObject());
    // The events received so far (oldest first), taken away; reads what is waiting
    // without blocking.
    QList<QJsonObject> TakeEvents();
    bool IsConnected() const { return FFd >= 0; }
    void Disconnect();

private:
    void Connect(const QString& AOp);
    // Raises EDeviceOutcomeUnknown when ASent (the request went out), else EDeviceLinkError.
    [[noreturn]] void Fail(const QString& AOp, const QString& AReason, bool ASent = false);
    // Reads what arrives within AMilliseconds (0: only what is waiting) into
    // FBuffer; False when the connection is gone.
    bool ReadSome(int AMilliseconds);
    // The next whole line of FBuffer, if any.
    bool TakeLine(QByteArray& ALine);

    QString FDeviceName;
    QString FAddress;
    int FFd = -1;
    int FConnectTimeOut = 3000;
    int FCallTimeOut = 10000;
    qint64 FNextId = 1;
    QByteArray FBuffer;
    QList<QJsonObject> FEvents;
};

} // namespace vendrix
