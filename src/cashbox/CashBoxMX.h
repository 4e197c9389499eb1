#pragma once
// The process-wide manager of the cash boxes: the edit list with each box's cash
// id, the register marking of a new box, whether a box is valid and its fiscal
// control unit ready, drawer openings, whether a receipt copy may be printed, the
// payment-to-box relations, and the send of a receipt to the fiscal control unit
// (CashBoxMXSend.cpp) with the unit's last answer.
//
// The send never runs inside a database transaction: it waits for the unit and
// for the user's recovery choice, and a repair of a payment's box is committed on
// its own before the user is asked. The receipt's cash id is drawn only after the
// unit accepted it (DrawCashId), in the unit of work that stores the fiscal row,
// so a refused receipt leaves no gap in the cash ids.

#include "cashbox/CashBoxFX.h"
#include "cashbox/fiscal/FiscalRecords.h"
#include "data/framework/BaseMX.h"
#include "session/output/OutputKinds.h"
#include "types/ResultCodeFolio.h"

#include <QDate>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vendrix {

class TIdentityInvoiceFX;

class TCashBoxMX : public TBaseMX {
public:
    // Validation code of an edited box that has no register marking.
    static constexpr int kNoRegisterMarking = 9101;

    TCashBoxMX();
    ~TCashBoxMX() override;
    QString ClassName() const override { return QStringLiteral("TCashBoxMX"); }

    static TCashBoxMX& Shared();

    // The unit's last answer, or one this manager composed.
    const TFCUResponse& ResponseFCU() const { return FResponseFCU; }
    // The recovery handler sets it True to retry, False to give up.
    bool ResponseSuccessFCU() const { return FResponseFCU.Success; }
    void SetResponseSuccessFCU(bool AValue) { FResponseFCU.Success = AValue; }
    // The result code of the last send that answered False for a reason the
    // unit's answer does not hold (rcfFcuRequired); rcfNone otherwise.
    TResultCodeFolio ResultCode() const { return FResultCode; }

    // Fired after a successful send when a copy may be printed, with the send's Sender.
    std::function<void(void* Sender)> OnCopyPrinted;
    // Fired when the unit refused or a cash box problem was found; the handler
    // shows ResponseFCU and sets ResponseSuccessFCU.
    std::function<void(TCashBoxMX& Sender)> OnRecoverOption;

    // ------------------------------------------------------------ the edit list
    // Loads every box (Id: its current cash id) and the cash-id series on AState,
    // showing the boxes that are neither deleted nor "System".
    bool RefreshData(TDbState* AState);
    bool RefreshData() override { return false; }
    void DiscardData() override {}
    // Raises the series of boxes whose typed Id is above their series' number
    // (never lowers one), then writes the boxes and the series in one unit of
    // work. False when nothing is loaded or a box fails validation.
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override;
    TBasicClient* GetDetailDataset() override { return GetMasterDataset(); }
    // A box without a register marking (the hotel has no company number) is
    // refused with kNoRegisterMarking.
    bool ValidateData() override;
    void Delete();
    TIdentityInvoiceFX* CashIdSeries() const { return FCashIdSeries.get(); }

    // The marking of the next box of the hotel (hotel number): the digits of the
    // hotel's company number (10 places), the hotel number in 4 and a counter in
    // 2 above the highest of the hotel's boxes. Empty when the hotel has no
    // company number. The edit list must be loaded.
    QString GenerateCashRegisterMarking(int AHotelId);

    // ------------------------------------------------------------ readiness
    // True when the hotel has no unit or no unit system, or the box is valid and
    // the unit active.
    static bool ValidAndReady(int ACashBox, int AHotelCustomerNumber);
    // ValidAndReady, and the box exists, is not deleted and has a marking.
    bool ValidAndReadyExt(int ACashBox, int AHotelCustomerNumber);
    // Asks the hotel's unit whether the box can register receipts; on failure the
    // unit is deactivated and OnRecoverOption fires.
    bool IsReadyFCU(int AHotelCustomerNumber, int ACashBoxId, const QString& AOrgNo);
    // Rebuilds the cash boxes' grand totals from the day on (TCashBoxGrandTotalFX).
    static void UpdateGrandTotals(const QDate& ALastCalcDate);
    // Counts one drawer opening of the box. Box 0 (none): False when the hotel has
    // a unit system, else True, and nothing is counted.
    static bool LogOpenTray(int AHcn, int ACashBoxId);

    // ------------------------------------------------------------ corrections
    // Voids a receipt the till made whose output failed: in one unit of work
    // cancels it by the user (TReceiptFX::CancelBill) and writes the void receipt
    // event (none for a pre-bill). False, nothing written, for none (below 1).
    static bool VoidReceipt(int APkInvoice, int AUserIdNumber);
    // Cancels a valid bill as it stands, on the caller's unit of work: the bill's
    // cancellation and its event; False, nothing written, when no row changed.
    static bool CancelBillAsItStands(TDbState* AState, int APkInvoice, int AUserIdNumber);
    // A receipt with a fiscal payment gets one copy and no reprint.
    static bool CanPrintCopy(bool ACopyPrinted, bool ACashPaymentExist, TBillPrintType APrintType);

    // ------------------------------------------------------------ Z report copies
    // A copy of the hotel's Z report of that number (CashBoxMXReportCopy.cpp): in
    // one unit of work draws the copy's number from the copy series and links its
    // audit change to the copied print's, so the journal shows the copy with the
    // report it copies. Answers the copy's number; 0, and nothing drawn, when the
    // report was never printed.
    static int LogZReportCopy(int AHotelCustomerNumber, int AZReportNumber);
    // The same on AState, inside the caller's unit of work, the copy's step dated
    // with the report's day. Number 0 when the report was never printed.
    struct TZReportCopy {
        int Number = 0;
        int OriginalKey = 0;
        int CopyKey = 0;
    };
    static TZReportCopy LogZReportCopy(int AHotelCustomerNumber, int AZReportNumber, const QDate& AReportDay,
                                       TDbState* AState);

    // ------------------------------------------------------------ relations
    // Moves the shared box query to the payment's box; False when the payment has
    // none or the box does not exist.
    bool FindCashboxByTransaction(int ATransactionId);
    static void RelationInsert(TDbState* AState, int AFkTransaction, int AFkCashbox);
    // Moves the payment's relation from one box to another; nothing when there is none.
    static void RelationUpdate(TDbState* AState, int AFkTransaction, int AFkCashboxInvalid, int AFkCashbox);

    // ------------------------------------------------------------ the send
    // Registers the receipt of BillCD (and its VAT rows) with the unit. True: the
    // receipt is registered or needs no registration. LState (not in a
    // transaction) allows a repair of the payment's box; LPkCashBoxLogin is the
    // login's box. Raises when LState is inside a transaction.
    bool SendReceipt2FCU(void* ASender, TDbState* AState, int APkCashBoxLogin, TRowSet* ABillCD, TDataSet* AVatCD);
    // After the unit accepted the receipt: its cash id from the series of the box
    // the send used, written into BillCD's "CashId", on AState (the unit of work
    // that stores the fiscal row). Nothing unless the last send registered the
    // receipt, nothing for a pre-bill or a receipt that has one; raises when the
    // series gives none.
    void DrawCashId(TDbState* AState, TRowSet& ABillCD);

    // ------------------------------------------------------------ pending sends
    // What finishing the pending sends came to: bills made valid with the unit's
    // answer, and sends left pending because the unit did not answer.
    struct TPendingOutcome {
        int Finished = 0;
        int Left = 0;
    };
    // Finishes the sends whose outcome a till did not store (it ended between the
    // send and the unit of work of the fiscal row): those of ATerminal, or with
    // AFolioNumber above 0 those of that folio. Each goes to its box's unit again
    // with the record first sent: the unit answers for a receipt it registered
    // (and registers one it never received), so the sale is registered once. The
    // answer completes the bill in one unit of work (cash id, fiscal row, the
    // bill made valid when its totals check out, the pending row gone); a bill
    // another till completed meanwhile is left alone. A unit that does not answer
    // leaves the row for the next try. Never inside a transaction: it waits for
    // the unit.
    static TPendingOutcome FinishPendingSends(const QString& ATerminal, int AFolioNumber);
    // Whether this process started a send (a bill or a pre-bill) of folio
    // AFolioNumber, or one whose folio it could not tell: only such a folio can
    // have a pending send this process left. Kept for the process's life.
    static bool SendStartedOn(int AFolioNumber);

private:
    // The box the last send registered with.
    struct TSentBox {
        bool Registered = false;
        int Hotel = 0;
        int CashIdentityIndex = -1;
        int PkCashBox = 0;
    };
    // The box repaired after a failed CheckOnce (AHasBox: whether it found the
    // payment's box), the user asked, and checked again; may open a dialog.
    bool RepairAndCheckAgain(TDbState* AState, int APkCashBoxLogin, const TDataSet& ABill, TFCUBillData& AData,
                             bool AHasBox);
    bool CheckOnce(const TDataSet& ABill, TFCUBillData& AData, bool& AHasBox);
    void RepairCashBox(TDbState* AState, int APkCashBoxLogin, const TDataSet& ABill, bool AHasBox);

    TFCUResponse FResponseFCU;
    TResultCodeFolio FResultCode = rcfNone;
    TSentBox FSentBox;
    // The send's payment and the box read with its date: its first check takes
    // the box as read, a check after a repair reads it again.
    std::optional<std::pair<int, int>> FPaymentBox;
    std::unique_ptr<TCashBoxFX> FCashBoxes;
    std::unique_ptr<TIdentityInvoiceFX> FCashIdSeries;
};

} // namespace vendrix
