#pragma once
// Posts one bonus-system payment away from the screen: the guest's loyalty card is
// updated first (OnLoyaltyCardUpdate, on this thread), then the thread's own copy
// of the request is posted by a transaction manager of its own on a state of its
// own, committed on success. A failed card payment is undone before the retry
// question goes to the creating (GUI) thread, which answers it while the thread
// waits; the end reaches that thread by a queued signal, which calls OnTerminate
// with the copy and frees the thread. The thread never raises: every failure ends
// in the copy's ResultCode (rcfPaymentLoyalty, rcfTransactionCreateSQL, or the
// manager's code) with TransNrShowOnBillOnAdd 0.

#include "folio/manager/TransactionTX.h"

#include <QThread>
#include <atomic>

namespace vendrix {

class TChargeAsyncThread : public QThread {
    Q_OBJECT
public:
    // Copies the request (with its payment entry). The thread frees itself once
    // its end was reported; it starts when started.
    TChargeAsyncThread(int ACustomerNumber, const TCharge& ACharge, QObject* AParent = nullptr);
    ~TChargeAsyncThread() override;

    // True once the posting is over (the hotel number is then -2).
    bool IsDone() const { return FCustomerNumber.load() < -1; }
    // The thread's copy of the request; read it after the end.
    TPaymentTransaction& Charge() { return FCharge; }

    TLoyaltyCardUpdateEvent OnLoyaltyCardUpdate;
    // Asked on the creating thread, with the thread's manager, whether a failed card
    // payment is tried again (by setting its Retry).
    std::function<void(TTransactionMX* ASender)> OnErrorRepeat;
    // Called on the creating thread with the copy when the thread ended.
    TAfterChargeEvent OnTerminate;

signals:
    void RetryAsked();
    void Ended();

protected:
    void run() override;

private:
    void UpdateLoyaltyCard();
    void Post();

    std::atomic<int> FCustomerNumber;
    TPaymentTransaction FCharge;
    TTransactionMX* FManager = nullptr; // while posting
};

} // namespace vendrix
