#include "folio/manager/ChargeAsyncThread.h"

#include "core/Log.h"
#include "customers/CustomerFX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "folio/manager/TransactionMX.h"

#include <utility>

namespace vendrix {

TChargeAsyncThread::TChargeAsyncThread(int ACustomerNumber, const TCharge& ACharge, QObject* AParent)
    : QThread(AParent), FCustomerNumber(ACustomerNumber)
{
    setObjectName(QStringLiteral("TChargeAsyncThread"));
    FCharge.Assign(ACharge);
    FCharge.UseExistingDeleteReason = ACharge.UseExistingDeleteReason;
    // The posting's connection belongs to this thread, never to the creator's.
    FCharge.State = nullptr;
    // The process-wide list of the chain's hotels that the posting reads is opened
    // here, on the creating thread: a list opened by the thread would keep its
    // connection, which goes with the thread.
    TCustomerFX& hotels = TCustomerFX::SharedHotels();
    if (!hotels.Active())
        hotels.Open();
    // The thread waits for the answer; the creating thread gives it.
    connect(
        this, &TChargeAsyncThread::RetryAsked, this,
        [this] {
            if (OnErrorRepeat)
                OnErrorRepeat(FManager);
        },
        Qt::BlockingQueuedConnection);
    connect(
        this, &TChargeAsyncThread::Ended, this,
        [this] {
            wait();
            try {
                if (OnTerminate)
                    OnTerminate(&FCharge);
            } catch (const std::exception& e) {
                Log().Add(letError, QStringLiteral("TChargeAsyncThread.OnTerminate"), QString::fromUtf8(e.what()));
            }
            deleteLater();
        },
        Qt::QueuedConnection);
}

TChargeAsyncThread::~TChargeAsyncThread()
{
    wait();
}

void TChargeAsyncThread::run()
{
    try {
        UpdateLoyaltyCard();
        if (FCharge.ResultCode == rcfNone)
            Post();
    } catch (...) {
        // Post() answers every failure itself; nothing may leave the thread.
    }
    if (FCharge.ResultCode != rcfNone)
        FCharge.TransNrShowOnBillOnAdd = 0;
    FCustomerNumber = -2;
    emit Ended();
}

void TChargeAsyncThread::UpdateLoyaltyCard()
{
    TPaymentData& entry = FCharge.PaymentDataCopy();
    if ((entry.PaymentId.isEmpty() && entry.Email.isEmpty() && entry.PaymentType != ptBonus) || !OnLoyaltyCardUpdate)
        return;
    entry.LoyaltyCardInfo.AExternalId.clear();
    entry.SetPrice(entry.Price() * entry.Pieces());
    try {
        OnLoyaltyCardUpdate(&FCharge);
    } catch (const std::exception& e) {
        FCharge.ResultCode = rcfPaymentLoyalty;
        FCharge.ErrorMsg = QString::fromUtf8(e.what());
        Log().Add(letError, QStringLiteral("TChargeAsyncThread.Execute"), FCharge.ErrorMsg);
    } catch (...) {
        FCharge.ResultCode = rcfPaymentLoyalty;
    }
}

void TChargeAsyncThread::Post()
{
    TDbState* state = nullptr;
    bool result = false;
    try {
        TTransactionMX manager;
        state = TXState::Get(QStringLiteral("TChargeAsyncThread.Execute"));
        manager.SetState(state);
        // A failed attempt is undone with the thread's whole unit of work.
        manager.SetFailureUndoneByCaller(true);
        manager.Retry = false;
        manager.OnError = OnErrorRepeat;
        FManager = &manager;
        bool again = false;
        do {
            if (!state->InTransaction())
                state->StartTransaction(QStringLiteral("TChargeAsyncThread.Execute Retry"));
            if (again) {
                FCharge.ResultCode = rcfNone;
                FCharge.ErrorMsg.clear();
            }
            result = manager.DoCharge(FCustomerNumber, FCharge, FCharge.UseExistingDeleteReason);
            if (result || !OnErrorRepeat || FCharge.Payment != ptCreditCard)
                break;
            // Undone before the user is asked; the next attempt starts afresh.
            state->RollBack();
            manager.Retry = false;
            emit RetryAsked();
            again = true;
        } while (manager.Retry);
        FManager = nullptr;
        manager.SetState(nullptr);
        TDbState* ended = std::exchange(state, nullptr);
        TXState::Drop(ended, result);
        FCharge.State = nullptr;
    } catch (const std::exception& e) {
        FManager = nullptr;
        if (state)
            TXState::DropAfterFailure(state, QStringLiteral("TChargeAsyncThread.Execute"));
        FCharge.ResetUsedCounter();
        FCharge.State = nullptr;
        FCharge.ResultCode = rcfTransactionCreateSQL;
        FCharge.ErrorMsg = QString::fromUtf8(e.what());
        Log().Add(letError, QStringLiteral("TChargeAsyncThread.Execute"), FCharge.ErrorMsg);
        result = false;
    }
    if (!result) {
        FCharge.TransNrShowOnBillOnAdd = 0;
        if (FCharge.ResultCode == rcfNone)
            FCharge.ResultCode = rcfTransactionCreateSQL;
    }
}

} // namespace vendrix
