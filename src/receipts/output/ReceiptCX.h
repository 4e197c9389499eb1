#pragma once
// The receipt output controller: it takes a folio's receipt that MakeReceipt
// stored (cancelled) and committed, and drives its output: the print datasets,
// the fiscal control unit and the finalisation.
//
// No database transaction is open while the fiscal unit or the user answers.
// After the unit accepted the receipt, its cash id, its ReceiptFiscal row and
// the finalisation (CancelDate cleared when the totals check out) are written
// in one short unit of work. After a refusal the user gave up on, one unit of
// work keeps the receipt cancelled and reverses the fiscal payment and the
// folio lines posted after it by correction postings.

#include "folio/store/FolioItem.h"
#include "receipts/ReceiptMX.h"
#include "receipts/output/BillReportItem.h"

#include <QString>
#include <functional>
#include <optional>

namespace vendrix {

class TCashBoxMX;

class TReceiptCX {
public:
    TReceiptCX();
    // Takes back what RegisterForLogin registered: no class event calls a
    // controller that is gone.
    virtual ~TReceiptCX();
    TReceiptCX(const TReceiptCX&) = delete;
    TReceiptCX& operator=(const TReceiptCX&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TReceiptCX"); }

    // Makes this controller the send of every receipt manager (the class event
    // OnFCU) and the shared cash box manager's recovery handler.
    void RegisterFiscalHandlers();
    // What the login's controller registers, process-wide until replaced or
    // until this controller goes: the fiscal handlers when a user is signed in
    // whose hotel has a fiscal control unit system (also the Norwegian mode,
    // where the send draws the cash id and the marking without a unit), then
    // finishes this terminal's pending sends; and the bill export.
    void RegisterForLogin();
    // Finishes the sends to the unit that this terminal left pending (it ended
    // between the unit's answer and the fiscal row): RegisterForLogin does so
    // when the hotel has a unit system, before the first bill of the login.
    void FinishPendingSends();

    // The output of the receipt AMx made; AMx's state must not be inside a
    // transaction. The manager's generation runs with this controller's
    // handlers: the report step sends the receipt to the unit and, once it is
    // accepted, makes it valid before it is printed with the unit's answer.
    // True when the receipt is valid and printed; false with the manager's
    // ResultCode otherwise. The receipt stays cancelled unless it was made valid
    // (the manager's MadeValid): a print that fails or hangs after that leaves a
    // valid, unprinted receipt with its fiscal row, and only a refusal by the
    // unit cancels.
    virtual bool DoReceiptWrite(TReceiptMX& AMx);

    // The cash box manager's recovery handler: the unit is not ready or refused.
    // RetryNow and FixAndRetry ask whether to retry (ResponseSuccessFCU the
    // answer Yes); otherwise the user is told and the send gives up.
    void DoRecoverFCU(TCashBoxMX& ASender);

    // The class event OnFCU: registers a cash receipt with the unit (SuccessFCU);
    // a receipt without a fiscal payment counts as sent. A bill's fiscal row is
    // written when it is made valid; a pre-bill the unit accepted gets its row
    // here, in a unit of work of its own.
    void DoSendReceiptFCU(TReceiptMX* ASender);

    // Makes WriteEInvoice the bill export of every receipt manager when the
    // setting hsBillExportOIOXML is on.
    void RegisterBillExport();
    // The class event OnBillExport: the UBL file of a bill sent as an e-invoice
    // (never of a copy) by the builder of hsEinvoiceCountry. Result codes on the
    // manager: an address gap (rcfeInvoiceRqId, rcfeInvoiceRqAttentionPerson,
    // rcfPaymentLedgerAddress, rcfPaymentLedgerZipCode, rcfPaymentLedgerCity)
    // stops before any builder; no builder for the country: rcfGeneral with the
    // manager's StatusMsg; totals out of balance: rcfBalanceEInvoice; ledger
    // data missing: rcfPaymentLedgerRq.
    void WriteEInvoice(TReceiptMX* ASender);

    // Puts this controller's questions of a generation run on the manager:
    // AfterGenerateReceiptGui and OnGenerateLoyaltyCertificate.
    void AssignGenerationHandlers(TReceiptMX& AMx);
    // Between the receipts of a run (ResultCode rcfAccess: go on?, rcfFiscalLock:
    // the one-copy rule) the receipt query moves past the current receipt's rows
    // and the user is asked unless the run is at its end or the next receipt is
    // an annex; Cancel ends the run. Other codes go on without asking.
    bool DoAfterGenerateReceiptGui(TReceiptMX* ASender);
    // Before each gift certificate of the receipt: on screen, from the second
    // on, the user may end the run (Cancel); the certificate's output takes the
    // gift card rule with its token type's print template.
    bool DoGenerateLoyaltyCertificate(TReceiptMX* ASender);

    // One deposit e-invoice request; empty: reference 0, guest -1, address 0.
    struct TEInvoiceRequest {
        int ReferenceNumber = 0;
        int GuestNumber = -1;
        int AddressNumber = 0;
    };
    // Records the deposit e-invoice request of a reservation guest's address
    // (the last request stands) for DoEInvoice.
    static void SendEInvoice(int AReferenceNumber, int AGuestNumber, int AAddressNumber);
    static TEInvoiceRequest PendingEInvoiceRequest();
    // Takes the pending request (it is emptied at once) and, when the setting
    // hsOioXmlExportDeposit is on and the address's customer takes e-invoices
    // (or the address has no customer), writes one e-invoice per open wanted
    // deposit of the guest after the EAN and organisation number check. A code
    // that stops it (the check's, a deposit's or an e-invoice's) is shown to
    // the user and answered; rcfNone otherwise.
    TResultCodeFolio DoEInvoice();

    // Prints the stored receipt LPkInvoice again, as a copy (bptCopy) or a
    // reprint (bptReprint), on the printer, through the manager's generation. A
    // receipt with a fiscal payment in a hotel with a fiscal control unit gets
    // one copy (registered with the unit) and no reprint (rcfFiscalLock); its
    // printed copy is marked. A key without a receipt prints nothing and
    // answers rcfNone.
    TResultCodeFolio ReprintInvoice(int APkInvoice, TBillPrintType APrintType, const QString& APrinterName);
    // The stored receipt LPkInvoice reprinted (bptReprint, one copy) into a
    // file of the report file type AFileType (a value outside the types counts
    // as a PDF; the fixed layout writes a PDF for every type) with the device
    // id as its printer, in the temporary folder under the name a mailed bill
    // gets; AFileName tells where. Answers the manager's code (rcfNone and no
    // file for a key without a receipt).
    TResultCodeFolio ReprintInvoice(int APkInvoice, int AFileType, const QString& ADeviceId,
                                    QString* AFileName = nullptr);

    // Prints each folio of the items (print type bptStatement or bptPreBill) on
    // the device a batch run imposes (ForcedOutputDevice, else the printer) and
    // shows one line per item in one message; answers that text.
    QString PrintBatch(const TFolioItemArray& AItems, TBillPrintType APrintType);
    // The items' lines in one message ("[No selected items]" for none): each
    // item's action answers its line, an item it cannot open (nullopt) gets the
    // invalid-item line. ForcedOutputDevice is reset afterwards, also when an
    // action raises; the message is shown after a normal end.
    QString Map(const TFolioItemArray& AItems, const std::function<std::optional<QString>(const TFolioItem&)>& AAction);
    // One folio's statement or pre-bill (a copy or reprint: its receipts) to the
    // device through the manager's generation; false when it was not written. A
    // copy or reprint of a folio without a receipt prints nothing, tells the
    // user and answers true.
    virtual bool FolioPrintCX(TFolioFX& AFolio, TBillPrintType APrintType, TOutputDevice ADevice);

    // --- The report step of a generation run --------------------------------
    // Puts this controller's handlers on the manager (BeforeGenerateReport,
    // AfterGenerateReceiptGui, OnGenerateLoyaltyCertificate) and tells it
    // which hotels have a fiscal control unit in use.
    void AssignReportHandlers(TReceiptMX& AMx);
    // The manager's BeforeGenerateReport: TBillReportItem::AssignReceipt (the
    // send to the unit; the pooled item prints). The receipt DoReceiptWrite
    // outputs is made valid (cash id, fiscal row, finalisation) right after
    // the unit accepted it and before it is printed. False for no sender.
    bool DoBeforeGenerateReport(TReceiptMX* ASender);

    // --- Steps of the handlers ---------------------------------------------
    // The e-invoice's address: the first empty one of the bill's ReceiptNumber,
    // Attention, Address, ZipCode and City sets its result code on the manager
    // (ResultCode rcfNone first); true when none is empty.
    static bool CheckEInvoiceAddress(TReceiptMX& AMx);
    // The current gift certificate goes out by the gift card rule with its
    // token type's print template.
    static void SetupGiftCardOutput(TReceiptMX& AMx);
    // The line of one batch item: the folio (its type read again from the
    // store) opened through the folio controller's checks, each of its folio
    // rows (a guest's split folios) printed with the print type on the device
    // (pdNone: each folio's own); nullopt when the controller refuses the item
    // or finds no folio.
    std::optional<QString> PrintBatchItem(const TFolioItem& AItem, TBillPrintType APrintType, TOutputDevice ADevice);

    // The login's cash box and terminal the fiscal row names; by default the
    // signed-in login's.
    int CashBoxLogin = 0;
    QString Terminal;
    // The printer of a batch run when the folio's output settings name none.
    QString PrinterName;
    // Why the last FolioPrintCX wrote nothing (the manager's result code and
    // status text); rcfNone after one that wrote.
    TResultCodeFolio LastPrintResult = rcfNone;
    QString LastPrintStatus;
    // The receipt printer's set-up; the workstation's UserID.sys when unset.
    std::optional<TReceiptPrinterSetup> PrinterSetup;

    // Whether the receipt goes to the fiscal unit. A pre-bill that is not shown
    // on screen, with a signed-in user at a known cash box, first gets its
    // number from the pre-bill series (committed in a unit of work of its own)
    // and goes when it was made; any other receipt goes when it holds a fiscal
    // payment and a cash payment.
    bool PrepareFiscalReceipt(TReceiptMX& AMx);

protected:
    // The events a derived controller puts on the manager of one FolioPrintCX
    // run before its generation; none here.
    virtual void AssignFolioPrintEvents(TReceiptMX& AMx) { Q_UNUSED(AMx) }

private:
    // Both reprints: the receipt found by its key goes through the generation.
    TResultCodeFolio Reprint(int APkInvoice, TBillPrintType APrintType, TOutputDevice ADevice,
                             const QString& APrinterName, int AFileType, QString* AFileName);
    // What RegisterForLogin registered, taken back when the controller goes.
    bool FFiscalRegistered = false;
    bool FExportRegistered = false;
    // The receipt DoReceiptWrite outputs, and whether it was made valid.
    TReceiptMX* FWriting = nullptr;
    bool FCompleted = false;
    // Cash id, fiscal row and finalisation in one unit of work.
    bool CompleteReceipt(TReceiptMX& AMx);
    // A bill without a register from the unit takes that of the login's box.
    void MarkTillRegister(TReceiptMX& AMx) const;
    // The receipt stays cancelled; the fiscal payment and the lines after it are
    // deleted by correction postings, in one unit of work.
    void ReverseFiscalPayment(TReceiptMX& AMx);
};

} // namespace vendrix
