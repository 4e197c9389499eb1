#pragma once
// The posting request: one line on its way to the transaction store (a sale, a
// payment, a deposit, a correction, a move, a transfer), described in memory and
// handed to the transaction manager, which sends its fields to the posting
// procedure and writes the results back into it. A request posts once: after a
// success its use counter is 1 and a further posting is refused until the counter
// is set back (ResetUsedCounter) or the request is reset.

#include "core/Currency.h"
#include "types/AddressType.h"
#include "types/PaymentType.h"
#include "types/ResultCodeFolio.h"
#include "wares/PaymentData.h"
#include "wares/WareTL.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

namespace vendrix {

class TDataSet;
class TDbState;
class TRowSet;
class TWareFX;

enum TDepositChargeType {
    dctNotDefined, dctDeposit, dctWantedDeposit, dctReceivedDeposit, dctCancelWantedDeposit, dctCancelReceivedDeposit,
};

// How much of a line a partial move or deletion takes away.
struct TMoveDeleteActionInfo {
    int ReductionPieces = 0;
    TCurrency ReductionPrice;
};

class TCharge;
using TChargeEvent = std::function<void(TCharge* ASender)>;

class TCharge {
public:
    TCharge();
    virtual ~TCharge() = default;
    TCharge(const TCharge&) = delete;
    TCharge& operator=(const TCharge&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TCharge"); }

    int UsedCounter() const { return FUsedCounter; }

    QDateTime PostForDatetime;
    bool PostDiscount = false;
    bool PostVAT = true;
    int PostOnReferenceNumber = 0;
    qint16 PostOnGuestNumber = 0;
    int RoomNumber = 0;
    int UserIDNumber = 0;
    int FolioNumber = 0;
    int TransferToReferenceNumber = 0;
    int TransferToGuestNumber = 0;
    TAddressType TransferToAddressTypeNumber = atNone;
    int TransferToFolioNumber = 0;
    QString WareTextOverwrite;
    int Pieces = 1;
    TCurrency Price;
    int CountryNumber = 0;
    qint16 PaxAdult = 0;
    qint16 PaxChild1 = 0;
    qint16 PaxChild2 = 0;
    int MovedFolioNumber = 0;
    int FK_Department = 0;
    int WareNumber = 0;
    TPaymentType Payment = ptNotDefined;
    int GlobalTransactionNumber = 0;
    int MovedTransactionNumber = 0;
    bool Correction = false;
    QString Note;
    int TransNrShowOnBillOnAdd = 0;
    int HotelCustomerNumber = -1;
    int ProductWareLinkNumber = 0;
    int TakeAccountsFromWareNumber = 0;
    int DepositFollowupNumber = 0;
    int FirstAddressNumber = 0;
    bool AutoReceivedPayment = false;
    int FirstGlobaltransactionNumber = 0;
    bool ChargedWithCard = false;
    TDepositChargeType ChargeDepositType = dctNotDefined;
    bool DoNotGetNewGiftTokenId = false;
    int MainTransactionNumber = 0;
    bool SideOrder = false;
    int LastGTN = 0;
    bool DiffDepositAmount = false;
    bool TwoGTNatMove = false;
    bool XPMSTransfer = false;
    // Not reset.
    bool UseExistingDeleteReason = false;
    TResultCodeFolio ResultCode = rcfNone;
    // Not reset: results of the last posting, and the project of the line.
    TCurrency TotalAmount;
    int ProjectNumberPK = 0;
    QString ErrorMsg;

    // The fields back to a new request's values and the counter to 0; with a
    // dataset also its fields of the same names (its one row, appended when empty).
    virtual void Reset(TRowSet* ADataSet = nullptr);
    // Every field of the other request but the use counter, TotalAmount and ErrorMsg.
    virtual void Assign(const TCharge& ASource);
    void ResetUsedCounter() { FUsedCounter = 0; }
    // Counts a successful posting.
    void CountPosting() { ++FUsedCounter; }

    // Fills the request from a row of the folio content, to correct or move it.
    void UpdateCommon(const TDataSet& ADataset, int AFolioNumber, int AUserIdNumber);
    // Turns a request filled by UpdateCommon into a reversal or move of the whole
    // line or of the part ReductionRec names. Rooms and halls always go whole.
    void UpdateReductionPart(const TMoveDeleteActionInfo& AReductionRec, TWareGroupType AWareGroupType, int APcs,
                             double AAmount, double ATotalPrice, int AProductWareLinkNumber, bool AMove);

    // A request that moves (part of) a line to another folio.
    bool IsMove() const { return MovedFolioNumber > 0; }
    // A move that takes part of a line under two new global transaction numbers.
    bool IsPartialMove() const { return IsMove() && !Correction && TwoGTNatMove; }

private:
    int FUsedCounter = 0;
};

// A request that remembers the database state of its posting.
class TTransaction : public TCharge {
public:
    QString ClassName() const override { return QStringLiteral("TTransaction"); }
    // Where the request is posted; after a success the state that was used.
    TDbState* State = nullptr;
    void Assign(const TCharge& ASource) override;
};

// A sale of a ware of the ware list.
class TWareTransaction : public TTransaction {
public:
    QString ClassName() const override { return QStringLiteral("TWareTransaction"); }
    // A card identifier to link to the posted line.
    QString CardId;
    bool Multiple = false;
    // The ware list positioned on the ware sold; not owned.
    TWareFX* Ware = nullptr;

    // Completes the request from the ware and the login and hands it to
    // AOnExecuteCharge, which posts it; false without posting for 0 pieces, nobody
    // signed in, or price 0 of a ware that forbids it; else whether the posting
    // left no result code.
    bool CreateTransaction(const TChargeEvent& AOnExecuteCharge);
};

// A payment, with a private copy of the folio's payment entry.
class TPaymentTransaction : public TTransaction {
public:
    TPaymentTransaction();
    QString ClassName() const override { return QStringLiteral("TPaymentTransaction"); }
    const TPaymentData& PaymentDataCopy() const { return *FPaymentData; }
    TPaymentData& PaymentDataCopy() { return *FPaymentData; }

    void Reset(TRowSet* ADataSet = nullptr) override;
    void Assign(const TCharge& ASource) override;

private:
    std::unique_ptr<TPaymentData> FPaymentData;
};

} // namespace vendrix
