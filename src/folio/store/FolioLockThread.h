#pragma once
// Tells, without freezing the screen and without waiting for anybody, whether
// another connection holds a folio: one read of the folio's lease row on a state
// of the thread's own, outside any transaction, with the holder's liveness (see
// session/LeaseService.h). The answer reaches the creating (GUI) thread by a
// queued call: Locked changes once, from ynUndefined to ynYes (held by a live
// holder, or the probe failed: Failed tells which) or ynNo, and Probed is
// emitted there. The probe
// takes nothing, so nothing is held after it; the folio manager takes the lease
// itself with TFolioFX::Lock when the folio is free.

#include "session/LeaseService.h"
#include "types/YesNo.h"

#include <QMetaType>
#include <QThread>

namespace vendrix {

class TFolioLockThread : public QThread {
    Q_OBJECT
public:
    explicit TFolioLockThread(int AFolioNumber, QObject* AParent = nullptr);
    // Waits for the probe to end.
    ~TFolioLockThread() override;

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

protected:
    void run() override;

private:
    const int FFolioNumber;
    TYesNo FLocked = ynUndefined;
    TLeaseHolder FHolder;
    bool FFailed = false;
};

} // namespace vendrix

Q_DECLARE_METATYPE(vendrix::TLeaseHolder)
Q_DECLARE_METATYPE(vendrix::TYesNo)
