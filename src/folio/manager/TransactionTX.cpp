#include "folio/manager/TransactionTX.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "data/sets/DataSet.h"
#include "data/DbState.h"
#include "data/Nexus.h"
#include "data/XState.h"
#include "folio/manager/ChargeAsyncThread.h"
#include "folio/manager/TransactionMX.h"
#include "wares/WareFX.h"

#include <QScopeGuard>
#include <memory>
#include <mutex>
#include <utility>

namespace vendrix {

namespace {

const QString kOwnState = QStringLiteral("TransactionCommon.Charge");

// The savepoint of one attempt on the caller's state; undone unless kept.
class TAttempt {
public:
    explicit TAttempt(TDbState* ACallerState) : FState(ACallerState)
    {
        if (FState)
            FState->NestedTran().BeginTran();
    }
    ~TAttempt()
    {
        try {
            Undo();
        } catch (const std::exception& e) {
            Log().Add(letError, QStringLiteral("TTransactionTX.Charge"), QString::fromUtf8(e.what()));
        }
    }
    TAttempt(const TAttempt&) = delete;
    TAttempt& operator=(const TAttempt&) = delete;
    void Keep()
    {
        TDbState* state = std::exchange(FState, nullptr);
        if (state)
            state->NestedTran().Commit();
    }
    void Undo()
    {
        TDbState* state = std::exchange(FState, nullptr);
        if (state)
            state->NestedTran().Rollback();
    }

private:
    TDbState* FState;
};

// A request that did not post: nothing of it was written.
void NotPosted(TCharge& ACharge, const QString& AError)
{
    ACharge.ResetUsedCounter();
    ACharge.TransNrShowOnBillOnAdd = 0;
    ACharge.ResultCode = rcfTransactionCreateSQL;
    ACharge.ErrorMsg =
        QStringLiteral("Folio=%1; Text=%2; EMsg=%3").arg(ACharge.FolioNumber).arg(ACharge.WareTextOverwrite, AError);
}

bool IsGiftCertificateWare(int AWareNumber)
{
    return AWareNumber > 0
           && TWareFX::SharedGiftCertificate().Client().Locate(QStringLiteral("WareNumber"), {AWareNumber});
}

QList<TFieldDef> ChargeFields()
{
    QList<TFieldDef> fields;
    const auto add = [&fields](const char* AName, TFieldType AType, int ASize = 0) {
        TFieldDef field;
        field.Name = QString::fromLatin1(AName);
        field.DataType = AType;
        field.Size = ASize;
        fields << field;
    };
    add("PostForDatetime", ftDateTime);
    add("PostDiscount", ftBoolean);
    add("PostVAT", ftBoolean);
    for (const char* name : {"PostOnReferenceNumber", "PostOnGuestNumber", "RoomNumber", "UserIDNumber", "FolioNumber",
                             "TransferToReferenceNumber", "TransferToGuestNumber", "TransferToAddressTypeNumber",
                             "TransferToFolioNumber", "Pieces"})
        add(name, ftInteger);
    add("Price", ftCurrency);
    for (const char* name : {"CountryNumber", "PaxAdult", "PaxChild1", "PaxChild2", "MovedFolioNumber", "FK_Department",
                             "WareNumber", "Payment", "GlobalTransactionNumber", "MovedTransactionNumber"})
        add(name, ftInteger);
    add("Correction", ftBoolean);
    add("Note", ftString, 10);
    add("WareTextOverwrite", ftString, 100);
    for (const char* name :
         {"TransNrShowOnBillOnAdd", "HotelCustomerNumber", "ProductWareLinkNumber", "TakeAccountsFromWareNumber",
          "DepositFollowupNumber", "FirstAddressNumber", "FirstFolioNumber"})
        add(name, ftInteger);
    add("AutoReceivedPayment", ftBoolean);
    add("FirstGlobaltransactionNumber", ftInteger);
    add("ChargedWithCard", ftBoolean);
    add("ChargeDepositType", ftInteger);
    add("LastGTN", ftInteger);
    add("DiffDepositAmount", ftBoolean);
    add("TwoGTNatMove", ftBoolean);
    add("XPMSTransfer", ftBoolean);
    add("ResultCode", ftInteger);
    return fields;
}

struct TChargeDS {
    std::mutex Lock;
    std::unique_ptr<TRowSet> Rows;
};

TChargeDS& ChargeDS()
{
    static TChargeDS ds;
    return ds;
}

} // namespace

TTransactionMX& TTransactionTX::ChargeMX()
{
    using TShared = TObjectComponent<TTransactionMX>;
    const QString name = QStringLiteral("TTransactionTX_ChargeMX");
    return *GetNexus()
                .FindOrCreate<TShared>(
                    name, [&] { return std::make_unique<TShared>(name, std::make_unique<TTransactionMX>()); })
                .Item;
}

bool TTransactionTX::AsksRetry(const TCharge& ACharge)
{
    if (ACharge.Payment == ptCreditCard || ACharge.Payment == ptTips)
        return true;
    if (ACharge.WareNumber <= 0)
        return false;
    TWareFX& fees = TWareFX::SharedFee();
    return fees.Client().Locate(QStringLiteral("WareNumber;SortNumber"), {ACharge.WareNumber, 6});
}

bool TTransactionTX::Charge(int ACustomerNumber, TCharge& ACharge, TDbState* AState, bool AUseExistingReason)
{
    if (AState && !AState->InTransaction())
        throw EOrvantaException(ClassName(), QStringLiteral("Charge"), QStringLiteral("AState not in transaction!"));
    if (AState && (!AState->Writeable() || AState == TXState::GetDefaultState()))
        throw EOrvantaException(ClassName(), QStringLiteral("Charge"), QStringLiteral("AState is Read only!"));

    TTransactionMX& mx = ChargeMX();
    // The deletion note is given before the unit of work begins: no transaction
    // waits while the user answers. A cancelled note posts nothing.
    if (!mx.AskDeleteNoteAhead(ACustomerNumber, ACharge, AUseExistingReason)) {
        ACharge.TransNrShowOnBillOnAdd = 0;
        return false;
    }
    const auto forgetNote = qScopeGuard([&mx] { mx.ForgetNoteAhead(); });
    // Each attempt runs under TAttempt's savepoint on the caller's state, or in
    // the facade's own unit of work, which a failure rolls back whole.
    mx.SetFailureUndoneByCaller(true);
    auto* transaction = dynamic_cast<TTransaction*>(&ACharge);
    TDbState* const requestState = transaction ? transaction->State : nullptr;
    const bool own = !AState;
    // The facade's own unit begins just before its first statement on a server: the
    // posting's number is drawn ahead of it on the same connection
    // (TAheadOfUnit), committed at once as on a connection of its own.
    TDbState* state = own ? TXState::GetBeginningOnFirstStatement(kOwnState) : AState;
    mx.SetState(state);
    bool result = false;
    try {
        mx.Retry = false;
        bool again = false;
        do {
            if (!state->InTransaction())
                state->StartTransaction(QStringLiteral("TTransactionTX.Charge Retry"));
            if (again) {
                // What the failed attempt left in the request is no answer of this one.
                ACharge.ResultCode = rcfNone;
                ACharge.ErrorMsg.clear();
            }
            TAttempt attempt(own ? nullptr : state);
            result = mx.DoCharge(ACustomerNumber, ACharge, AUseExistingReason);
            if (result) {
                attempt.Keep();
                break;
            }
            attempt.Undo();
            if (ACharge.ResultCode == rcfTransactionCreateValidation || !mx.OnError || !AsksRetry(ACharge))
                break;
            // Nothing of the facade's stays open while the handler asks the user.
            if (own)
                state->RollBack();
            mx.Retry = false;
            mx.OnError(&mx);
            again = true;
        } while (mx.Retry);
        mx.Retry = false;
        mx.SetState(nullptr);
        if (own) {
            TDbState* ended = std::exchange(state, nullptr);
            try {
                TXState::Drop(ended, result);
            } catch (const std::exception& e) {
                // The commit failed: the posting is gone with the roll-back.
                if (!result)
                    throw;
                result = false;
                NotPosted(ACharge, QString::fromUtf8(e.what()));
                Log().Add(letError, ClassName() + QStringLiteral(".Charge"), QString::fromUtf8(e.what()));
            }
        }
    } catch (...) {
        mx.Retry = false;
        mx.SetState(nullptr);
        if (state && own)
            TXState::DropAfterFailure(state, ClassName() + QStringLiteral(".Charge"));
        if (transaction && own)
            transaction->State = requestState;
        ACharge.TransNrShowOnBillOnAdd = 0;
        throw;
    }
    // A state the facade took is back in the pool: the request must not point at it.
    if (transaction && own)
        transaction->State = requestState;
    if (!result) {
        ACharge.TransNrShowOnBillOnAdd = 0;
        return false;
    }
    if (ACharge.TransNrShowOnBillOnAdd > 0) {
        const TGiftCertificateEvent gift = OnGiftCertificate.Get();
        if (gift && IsGiftCertificateWare(ACharge.WareNumber)) {
            // The handler sees the caller's unit of work when the posting is still in
            // it, none when the facade's own unit was committed.
            mx.SetState(own ? nullptr : AState);
            const auto noState = qScopeGuard([&mx] { mx.SetState(nullptr); });
            try {
                gift(&mx, ACharge);
            } catch (const std::exception& e) {
                // The sale stands: the certificate is what is missing.
                ACharge.ResultCode = rcfGlobalGiftCertificate;
                ACharge.ErrorMsg = QString::fromUtf8(e.what());
                Log().Add(letWarning, ClassName() + QStringLiteral(".Charge"),
                          QStringLiteral("Gift certificate of transaction %1 failed: %2")
                              .arg(ACharge.TransNrShowOnBillOnAdd)
                              .arg(ACharge.ErrorMsg));
            }
        }
    }
    return true;
}

bool TTransactionTX::Charge(int ACustomerNumber, TTransaction& ACharge)
{
    const int bonusWare = TWareFX::GetBonusSystemPaymentId();
    if ((bonusWare > 0 && ACharge.WareNumber == bonusWare) || ACharge.Payment == ptBonus) {
        auto* thread = new TChargeAsyncThread(ACharge.HotelCustomerNumber, ACharge);
        thread->OnTerminate = OnAfterCharge.Get();
        thread->OnLoyaltyCardUpdate = OnLoyaltyCardUpdate.Get();
        thread->OnErrorRepeat = ChargeMX().OnError;
        thread->start();
        return true;
    }
    const bool result = Charge(ACustomerNumber, ACharge, ACharge.State, ACharge.UseExistingDeleteReason);
    if (const TAfterChargeEvent after = OnAfterCharge.Get())
        after(&ACharge);
    return result;
}

TRowSet& TTransactionTX::GetChargeDS()
{
    TChargeDS& ds = ChargeDS();
    std::lock_guard lock(ds.Lock);
    ds.Rows.reset();
    auto rows = std::make_unique<TRowSet>();
    try {
        rows->SetFields(ChargeFields());
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8(e.what()));
    }
    TCharge fresh;
    fresh.Reset(rows.get());
    ds.Rows = std::move(rows);
    return *ds.Rows;
}

void TTransactionTX::FreeChargeDS()
{
    TChargeDS& ds = ChargeDS();
    std::lock_guard lock(ds.Lock);
    ds.Rows.reset();
}

} // namespace vendrix
