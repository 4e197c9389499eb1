#pragma once
// Tells, without freezing the screen and without waiting for anybody, whether
// another connection holds a folio: one read of the folio's lease row, outside
// any transaction, with the holder's liveness (see session/LeaseService.h). It
// reads on the creating (GUI) thread's read-only state, which stays connected,
// from its event loop once started, so a probe opens no server connection of its
// own. Locked changes once, from ynUndefined to ynYes (held by a live holder, or
// the probe failed: Failed tells which) or ynNo, and Probed is emitted. The
// probe takes nothing, so nothing is held after it; the folio manager takes the
// lease itself with TFolioFX::Lock when the folio is free.

#include "session/LeaseService.h"
#include "types/YesNo.h"

#include <QMetaType>
#include <QObject>

namespace vendrix {

class TFolioLockThread : public QObject {
    Q_OBJECT
public:
    // AKnownFree: the folio was made a moment ago by the one who asks, so nobody
    // else can hold it; the probe then answers free without reading.
    explicit TFolioLockThread(int AFolioNumber, bool AKnownFree = false, QObject* AParent = nullptr);

    // The probe runs when the thread's events are next handled; none runs after
    // this object went.
    void start();

    int FolioNumber() const { return FFolioNumber; }
    // Read on the creating thread.
    TYesNo Locked() const { return FLocked; }
    // Who holds the folio when Locked is ynYes by a holder (empty after a failure).
    const TLeaseHolder& Holder() const { return FHolder; }
    // The lease row could not be read (Locked is then ynYes, by nobody); set
    // before Probed is emitted.
    bool Failed() const { return FFailed; }

signals:
    void Probed(int AFolioNumber, TYesNo ALocked, const TLeaseHolder& AHolder);

private:
    void Probe();

    const int FFolioNumber;
    const bool FKnownFree;
    TYesNo FLocked = ynUndefined;
    TLeaseHolder FHolder;
    bool FFailed = false;
};

} // namespace vendrix

Q_DECLARE_METATYPE(vendrix::TLeaseHolder)
Q_DECLARE_METATYPE(vendrix::TYesNo)
