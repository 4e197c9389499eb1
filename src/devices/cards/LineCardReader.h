#pragma once
// A card reader on a serial line or on the device line protocol (Devices/CardReader
// = "simulator pty:<device>" or "simulator tcp://<host>:<port>"): while it is
// enabled it asks the reader every poll interval for what was swiped
// (CardReaderPoll); each swipe arrives as a "card" event and is broadcast as
// ntCardReadStart, then ntCardReadDone with the track (a QString) or
// ntCardReadError when the reader could not read it. A reader that does not
// answer, or answers with a line that is no answer, is not present: that is
// logged once until it answers again, and no read is reported for it.
//
// Track data is never logged.

#include "core/net/DeviceLink.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace vendrix {

class TLineCardReader : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultPollInterval = 250;

    explicit TLineCardReader(const QString& AAddress, QObject* AOwner = nullptr);

    bool Enabled() const { return FEnabled; }
    // ASource names the caller (a form and its method).
    void SetEnabled(bool AValue, const QString& ASource);
    // Whether the last poll reached the reader.
    bool Present() const { return FPresent; }
    void SetPollInterval(int AMilliseconds) { FTimer.setInterval(AMilliseconds); }
    // Asks the reader once and broadcasts what was swiped; the number of swipes,
    // or -1 when the reader is not present.
    int Poll();

private:
    TDeviceLink FLink;
    QTimer FTimer;
    bool FEnabled = false;
    bool FPresent = false;
    bool FAbsenceLogged = false;
};

} // namespace vendrix
