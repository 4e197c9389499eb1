#pragma once
// The receipt manager of one folio. MakeReceipt turns the folio's current content
// into a numbered receipt on the manager's state: the number is drawn, the Invoice
// row written and the folio's lines linked inside the caller's transaction, so a
// caller that rolls back leaves series, row and links as they were. A new bill or
// invoice is stored cancelled (CancelDate = CreatedDate); only finalisation after
// the totals check makes it valid. A pre-bill is never valid and holds no line.
//
// Expected refusals are result codes (ResultCode); database and number-series
// failures raise. The manager never commits: its caller commits exactly when
// MakeReceipt answered true.

#include "data/framework/BaseMX.h"
#include "folio/store/FolioFX.h"
#include "numbers/IdentityType.h"
#include "receipts/OutputReceipt.h"
#include "receipts/ReceiptFX.h"
#include "types/FolioType.h"
#include "types/ResultCodeFolio.h"
#include "types/YesNo.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace vendrix {

class TFolioFX;
class TTransactionFX;
class TReceiptMX;
class TPoolableItem;

// An entry of a receipt's report item list: the bill's mail file name and the
// pooled report item that outputs it (the item stays the pool's).
struct TReportItemEntry {
    TReportItemEntry(const QString& AFileName = {}, TPoolableItem* AItem = nullptr) : FileName(AFileName), Item(AItem)
    {
    }
    QString FileName;
    TPoolableItem* Item;
};

using TReceiptNotifyEvent = std::function<void(TReceiptMX* Sender)>;
using TReceiptQueryEvent = std::function<bool(TReceiptMX* Sender)>;
// The text a card payment prints with on copies, statements and pre-bills: the
// card area masks the card number of the payment's card row.
using TCardTextHook = std::function<QString(int ATransactionNumber, const QString& AText)>;

// What every receipt manager of the process shares: the fiscal control unit's
// send, the bill export, the folio kinds the correction rule applies to and the
// device a batch run imposes. Kept in one service point ("receipts: receipt
// managers' class state"); the setters install a changed copy.
struct TReceiptClassState {
    TReceiptNotifyEvent OnFCU;
    TReceiptNotifyEvent OnBillExport;
    TFolioTypeSet BillCorrectionRuleSet;
    TOutputDevice ForcedOutputDevice = pdNone;
};

class TReceiptMX : public TBaseMX {
public:
    explicit TReceiptMX(TDbState* AState = nullptr);
    ~TReceiptMX() override;

    QString ClassName() const override { return QStringLiteral("TReceiptMX"); }

    // Moves the receipt query (closed) and the transaction query to the state.
    void SetState(TDbState* AValue) override;
    // Cancels the receipt query's pending changes, closes it, clears the bill
    // dataset's Copy flag and fires AfterGenerateReceipt.
    void DiscardData() override;
    // Writes the receipt query's pending changes; false without a receipt query.
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override { return &BillCD(); }
    TBasicClient* GetDetailDataset() override { return &WareCD(); }
    bool ValidateData() override;
    using TBaseMX::RefreshData;
    // Reopens the receipt query on AState; whether it reads with a row lock.
    bool RefreshData(TDbState* AState);

    // Makes the receipt of the folio (Folio, set by the caller) with the identity
    // type (idtAllotment: chosen by the identity rule) for the user. False without
    // writing when the output is refused, the device is a fiscal printer
    // (rcfPrintDevice), the identity rule fails or the folio has nothing to bill.
    // With AOutputPrepared the caller ran PrepareOutput before its unit of work
    // began (the output rules may ask the user which printer), and it is not run
    // again.
    bool MakeReceipt(TIdentityType AIdentityType, int ALoginUserId, bool AOutputPrepared = false);
    // The folio controller's form: the output keeps its kind, print type and
    // device in the given language; the series by the identity rule.
    bool MakeReceipt(int ALoginUserId, int ALanguageCountryPk, bool AOutputPrepared = false);
    // The identity rule on the caller's type: a pre-bill stays; an invoice when
    // hsUseInvoiceNumber is on, the folio is an invoice, room or hall folio and it
    // holds unbilled on-account payments (refused with rcfPaymentLedgerTodayRq
    // when none of them is of the hotel's day); else a bill.
    bool ChooseIdentityType(TIdentityType& AIdentityType);
    // ReceiptType of a series: idtInvoice 2, idtPrebill 0, any other 1.
    static int ReceiptTypeOf(TIdentityType AIdentityType);
    // Decided once per MakeReceipt: the set holds the folio's bill kind and no
    // line was deleted after the folio's last receipt.
    bool IsCorrectionRuleMet(TFolioTypeSet ABillCorrectionRuleSet);
    // Loads the receipt to print (every receipt of the folio when the key is not
    // above 0) by the department series of the login.
    bool FindReceipt(int AFolioId, int ALoadedPkInvoice);
    // Cancels the receipt of ABill on its state for the signed-in user; true
    // without action for a receipt not yet stored.
    static bool CancelBillNumber(TReceiptFX& ABill);

    // The class state (a copy) and its setters.
    static TReceiptClassState ClassState();
    static void AssignFCU(TReceiptNotifyEvent AOnFCU);
    static void SetOnBillExport(TReceiptNotifyEvent AOnBillExport);
    static void SetBillCorrectionRuleSet(TFolioTypeSet AValue);
    static void SetForcedOutputDevice(TOutputDevice AValue);

    // --- Output settings ---------------------------------------------------
    TOutputDevice OutputDevice() const { return FOutputReceipt->OutputDevice(); }
    // For pdEInvoice the receipt content is read again.
    void SetOutputDevice(TOutputDevice AValue);
    // The device that receives the receipt: the forced device unless the
    // connection is direct and an e-invoice was asked for.
    TOutputDevice GetOutputDeviceExt(TOutputDevice AOutputDevice) const;
    // The document kind of the loaded receipt's folio kind, else of the folio.
    TDocumentType GetDocumentType() const;
    // Copies of the kind from the printer types, by the dataset's Ledger/Voucher
    // and CashPayment fields.
    static int GetCopyCount(TDocumentType AOutputKind, const TDataSet& ADataset);
    bool eInvoiceWithAttachment();
    bool InvoiceWithAnnex() const;
    // The payment types of the folio's lines on the receipt (every line for a
    // statement) into ReceiptPaymentCds; false for a folio below 1.
    bool UpdatePayments4ReceiptSetup(int AFolioId, int APkInvoice);
    // The payment types of folio Folio read with its balance just before: the
    // next UpdatePayments4ReceiptSetup of that folio's new bill takes them
    // instead of reading them.
    std::optional<TFolioFX::TBalanceWithPaymentTypes> KnownPaymentTypes;
    // Device, payment types, kind, language and template of the output, then
    // BeforeGenerateReceipt (its answer is the result) and the layout.
    bool PrepareOutput(int ALanguageCountryPk);
    QString PrinterNameX() const;
    void SetPrinterNameX(const QString& AValue) { FPrinterNameX = AValue; }
    QString TemplateNameX() const { return FOutputReceipt->TemplateName(); }
    void SetTemplateNameX(const QString& AValue) { FOutputReceipt->SetTemplateName(AValue); }

    // --- Receipt content (ReceiptMXContent.cpp, ReceiptMXHeader.cpp,
    // ReceiptMXVat.cpp, ReceiptMXDeposit.cpp) ----------------------------------
    // Fills the print datasets of the receipt (nullptr: a statement or pre-bill
    // of Folio) from the folio's receipt content. False with ResultCode rcfNone
    // when a dataset is closed or the content cannot be read; false with
    // rcfPaymentLedger (a client number is required), rcfBalanceFolio (the VAT
    // lines do not add up to the ware lines) after the datasets were filled.
    // rcfReceiptOcrCreditor (no creditor number for the giro line) answers true.
    bool InitReceipt(TReceiptFX* AReceipt, const TCardTextHook& ACardText = {});
    // The datasets of one requested deposit (Date, Text, Amount of ADeposit's
    // current row) before anything is posted; false, leaving the datasets as they
    // were, when a dataset or the deposit is closed.
    bool InitDeposit(TResultCodeFolio& AResultCode, TDataSet* ADeposit, int AReferenceNumber, int AGuestNumber,
                     int AAddressNumber);
    // A transfer line prints as a ware unless its text names a folio, room or
    // reservation as its target.
    static bool IsTransferShownAsWare(const QString& ABillText);
    // A sale line is specified (printed apart from the VAT summary) when it has
    // no rate, its VAT is not its net at its rate (each cut to one decimal), or
    // it belongs to a product.
    static bool IsSpecifiedLine(const TDataSet& AContentRow);
    // The table and chair of a table folio's mail subject; "NA" for an unknown
    // (negative) one.
    static QString TableChairText(int ATable, int AChair);
    // The bill row: numbers, hotel, reservation and billing address; the tax
    // query selected for a receipt of the folio. On failure the row's pending
    // changes are cancelled and the error passes on.
    void FillBillHeader(TReceiptFX* AReceipt, int AReferenceNumber, const QString& AFolioNote, bool AStatement,
                        int AAddressNumber, int AGuestNumber);
    // The loyalty programme's status text of its stored number; empty for others.
    static QString LoyaltyStatusText(int AStatus);
    // The tax query of the VAT lines: the folio's summary for the invoice key
    // (-1 statement, 0 pre-bill, else PkInvoice) in the tax currency.
    void SelectTaxLines(int AFolioId, int ACurrency, int AInvoiceKey);
    // One VAT line per rate and account VAT group from the tax query.
    void BuildVatLines();
    // A payment ware shown as a ware adds its amount to a 0 % line of its group.
    void AddPaymentWareVatLine(const TDataSet& AContentRow);
    // The split of the specified total, the lines' and bill's totals, the rounding
    // match and the e-invoice tax text; false (ResultCode rcfBalanceFolio) when the
    // ware lines' nets differ from the VAT lines' by more than rounding.
    bool FinishTotals(TCurrency ASpecifiedTotal);
    QString GetReceiptTotalsMismatchMsg();
    // The room and hall name lists of a reservation head's bill (guest 0), each
    // when its setting is on and the reservation has such lines; a list not
    // built is dropped.
    void BuildNameLists();
    TRowSet* RoomNamelistCD() { return FRoomNamelist.get(); }
    // The itemisation of a specified invoice and its e-invoice form; nullptr
    // when the receipt has none.
    TBasicClient* SpecCD() { return FSpecCD.get(); }
    TBasicClient* EInvoiceSpecCD() { return FEInvoiceSpecCD.get(); }
    TRowSet* HallNamelist() { return FHallNamelist.get(); }
    // The euro's settlement rate of the active countries; 0 until one is found.
    TCurrency ExchangeRateEuro();
    // Decided once per InitReceipt: the folio has board lines of the guest, the
    // currency is not the hotel's country and that country is exchanged.
    bool ExchangeActive(int AReferenceNumber, int AGuestNumber, int ACurrency, int AFolioNumber);
    // The giro payment identification of a bill paid later; ResultCode
    // rcfReceiptOcrCreditor without the hotel's creditor number.
    void BuildGiroIdentification(bool AEInvoice);
    TTransactionFX& TaxQuery();

    // --- Generation (ReceiptMXGenerate.cpp) ----------------------------------
    // Builds the datasets of each receipt of the receipt query (the folio's for
    // a statement or pre-bill) and hands them to OnPrintReport, walking on to
    // the next receipt for batch and reprint runs (the rows of one receipt
    // together), then decides on the approval of a bill (OnReceiptAprovalStart;
    // without it DoReceiptAprovalEnd ends the run) or runs AfterGenerate.
    bool GenerateReceiptMx(int ALanguageCountryPk, const TCardTextHook& ACardText = {});
    // The report step: BeforeGenerateReport (false ends it), on screen
    // BeforeGenerateReceiptGui, then OnPrintReport's answer; true without
    // BeforeGenerateReport.
    bool PrintReport();
    // The gift certificates sold on the receipt's ware lines: for each,
    // OnGenerateLoyaltyCertificate (false stops) and the report step, on the
    // printer unless the bill is mailed with hsAttachGiftCert2InvoiceMail on.
    // Nothing for a statement or without the handler. False when the report
    // step of a certificate failed (its code and status stay on the manager).
    bool PrintGiftCertificates();
    // While PrintGiftCertificates runs: the report step outputs a certificate, not the receipt.
    bool GiftCertificateRun() const { return FGiftCertificateRun; }
    // Whether the approval dialog was started for the bill.
    bool StartApproval();
    // The approval path ended: Tag 1, Approved as the person chose (a bill that
    // asks nobody is approved), and OnReceiptAprovalEnd.
    void DoReceiptAprovalEnd(TReceiptMX* ASender, bool AApproved = true);
    int Tag = 0;
    bool Approved = false;
    // The approval window of the bill is open and its choice not made yet: the
    // bill's action goes on until it is.
    bool ApprovalPending = false;
    // Closes the bill's approval window, still open, without a choice: set by
    // whoever showed it, dropped once the approval ended.
    std::function<void()> CloseApprovalWindow;
    // The bill's owner goes while its approval window is open: the window closes
    // unanswered and the approval ends refused, as "No" ends it.
    void EndApprovalUnanswered();
    // Lives as long as this manager: an approval's choice reaches it only while it does.
    std::weak_ptr<const void> Lifetime() const { return FLifetime; }
    // Whether the receipt's hotel has a fiscal control unit (set by the owner;
    // none when unset).
    std::function<bool(int AHotelCustomerNumber)> FiscalUnitExists;

    // --- Fiscal send and finalisation (ReceiptMXFinalize.cpp) ----------------
    // A signed-in user's bill whose payment lines include a payment type of the
    // hotel's setting hsOpenCashBoxPaymentTypeSet opens the cash drawer.
    bool OpenCashBoxNeeded();
    // Fires the class event OnFCU for a receipt that is not a reprint or
    // statement; its answer is SuccessFCU, and ResultCode rcfFcuRequired when
    // the unit did not register the receipt.
    bool SendFiscalReceipt();
    // Makes the stored (cancelled) receipt valid on the manager's state when its
    // totals check out: giro line and creditor stored, CancelDate cleared,
    // AfterReceipt fired. False with AResultCode: the manager's code when one is
    // set, rcfPrintDevice for a fiscal printer device (not supported),
    // rcfBalanceReceipt when the totals do not check out (the receipt stays
    // cancelled). Begins a transaction on the state when none is open; the
    // caller commits.
    bool FinalizeReceipt(TResultCodeFolio& AResultCode, QString& AFileName, TReceiptFX& AReceipt, int AFolioNumber);
    // After output, success or not: a failed run empties the first report item;
    // then AfterGenerate.
    void FinalizeReceiptObjects(bool AResult);
    // A successful run fires the class event OnBillExport and writes the bill
    // export file; AfterGenerateReceipt fires; AResult becomes whether
    // ResultCode is rcfNone.
    void AfterGenerate(bool& AResult);
    // The unit's answer as the receipt's ReceiptFiscal row on LState (a
    // transaction is begun when none is open; the caller commits). Nothing
    // without a receipt key or without a register marking on the bill.
    void ReceiptFiscalInsert(TDbState* AState, const QString& ATerminal);

    // --- Bill export file (ReceiptMXExport.cpp) -------------------------------
    // With hsBillExportFormat 1, the copy of a bill paid on voucher is written as
    // "<hotel customer number>_<PkInvoice>_<bill number>.kmd" in ExportFolder
    // ("Export" below the data folder when empty), in one write; the file of
    // the same receipt is replaced, no other. Nothing for other bills.
    void ExportToFile();
    QString ExportFolder;
    // The copy of the bill has been printed: CopyPrinted of its Invoice row (by
    // PkInvoice) on a state of its own.
    void DoMarkCopyPrinted();

    // --- Members -----------------------------------------------------------
    TFolioFX* Folio = nullptr; // the folio billed; the caller's
    // The cash the guest handed over for the bill's cash payment of Paid, when it
    // was more than that: the bill prints what was given and the change. Set by
    // the caller for one bill; empty (Change 0) for any other.
    struct TCashTender {
        TCurrency Paid;
        TCurrency Change;
    };
    TCashTender CashTender;
    QString PictureFileName;   // the folio's picture file, stored with the receipt
    bool TableIsStand = false; // the folio's table is a hall stand
    TTransactionFX& TransactionReceipt();
    void SetTransactionReceipt(TTransactionFX* AValue) { FTransactionReceipt = AValue; }
    TReceiptFX& Receipt();
    TOutputReceipt& OutputReceipt() { return *FOutputReceipt; }
    TOutputReceipt& OutputGiftCert() { return *FOutputGiftCert; }
    TBasicClient& BillCD();
    TBasicClient& WareCD();
    TBasicClient& PaymentCD();
    TBasicClient& VatCD();
    TBasicClient& ReceiptPaymentCds();
    int FkInvoiceCancelled = 0;
    // Set by a caller that commits MakeReceipt's unit right after it and reads
    // the bill's numbers only from the committed row: on a server a bill's
    // number is then drawn in the message that commits the unit. Otherwise the
    // numbers are known when MakeReceipt returns.
    bool NumbersWithCommit = false;
    TResultCodeFolio ResultCode = rcfNone;
    int CopyCount = 0;
    QString CustomPrinterName;
    int LayoutBasedDataKind = 2;
    QList<TReportItemEntry> ReportItemList;
    QStringList& AttachmentList() { return FAttachmentList; }
    bool SuccessFCU = false;
    bool CCIRecExist = false;
    // The receipt made last was made valid and its output objects finished: a
    // later finishing step of the same receipt must not export or mail it again.
    bool Finished = false;
    // The receipt made last was made valid and committed by its output (the
    // unit's registration, cash id and finalisation stored): whatever befalls
    // its print afterwards, it is a sale and is never cancelled as unwritten.
    bool MadeValid = false;
    // The certificates the receipt made last sold whose print failed while its
    // bill went out: they stay issued and redeemable, and the user is told.
    QStringList UnprintedGiftCertificates;
    QString GuestTitle;
    int HotelCustomerNumber();
    bool ReceiptModified();

    // Events.
    TReceiptQueryEvent BeforeGenerateReceipt;
    TReceiptNotifyEvent BeforeGenerateReceiptGui;
    TReceiptQueryEvent BeforeGenerateReport;
    TReceiptNotifyEvent AfterGenerateReceipt;
    TReceiptQueryEvent AfterGenerateReceiptGui;
    TReceiptNotifyEvent AfterReceipt;
    TReceiptQueryEvent OnGenerateLoyaltyCertificate;
    TReceiptQueryEvent OnPrintReport;
    TReceiptNotifyEvent OnReceiptAprovalStart;
    TReceiptNotifyEvent OnReceiptAprovalEnd;
    TReceiptNotifyEvent OnSendEscape;

private:
    std::shared_ptr<const int> FLifetime = std::make_shared<const int>(0);
    void PrepareInvoiceRow(int ALoginUserId);
    int InsertReceiptRow(TIdentityType AIdentityType, int ALoginDepartmentPk);
    void DrawReceiptNumbers(TIdentityType AIdentityType, int AHotelCustomerNumber, int ALoginDepartmentPk,
                            int APkInvoice);
    static int LoginDepartmentPk();
    TBasicClient& Dataset(std::unique_ptr<TBasicClient>& AHolder, void (*ADefine)(QList<TFieldDef>&));
    void SetMailSubject(TReceiptFX* AReceipt);
    // Email: the payer's invoice mail address of a bill paid later.
    void SetPayerMail();
    // Payments without an exchange amount scaled to the wares total (only when
    // the reservation's currency is exchanged).
    void AdjustForeignPayments(TCurrency ASaldo, TCurrency AWaresTotal);
    // An owner's bill paid with the owner payment ware becomes an owner
    // settlement; otherwise the Creditor flag is cleared.
    void ApplyOwnerSettlement();
    // Appends a VAT line of the rate for the account VAT group with the group's
    // order, profile and description; the row stays in append mode.
    void AppendVatLine(TCurrency ARate, int APkGroup);

    std::unique_ptr<TReceiptFX> FReceipt;
    std::unique_ptr<TTransactionFX> FOwnTransactionReceipt;
    TTransactionFX* FTransactionReceipt = nullptr;
    std::unique_ptr<TOutputReceipt> FOutputReceipt;
    std::unique_ptr<TOutputReceipt> FOutputGiftCert;
    std::unique_ptr<TBasicClient> FBillCD, FWareCD, FPaymentCD, FVatCD, FReceiptPaymentCds;
    std::unique_ptr<TTransactionFX> FTaxQuery;
    TYesNo FExchangeActive = ynUndefined;
    TCurrency FExchangeRateEuro;
    std::shared_ptr<TRowSet> FRoomNamelist, FHallNamelist;
    std::unique_ptr<TBasicClient> FSpecCD, FEInvoiceSpecCD;
    QStringList FAttachmentList;
    QString FPrinterNameX;
    QDateTime FCreatedDate;
    // The row the bill's insert gave back; once its numbers are known (drawn in
    // process, or written by the draw sent with the commit) it is the row a read
    // of the bill gives, and the output opens on it (InitReceipt) instead of
    // reading it again. Shared with the commit's answer, which may come after a
    // later bill began.
    struct TMadeRow {
        int Key = 0;
        QList<std::pair<QString, QVariant>> Row;
        bool Numbered = false;
    };
    std::shared_ptr<TMadeRow> FMadeRow = std::make_shared<TMadeRow>();
    // The made row with the numbers ABill, AInvoice and ANumber (0: none).
    static void NumberMadeRow(TMadeRow& AMade, int ABill, int AInvoice, int ANumber);
    TYesNo FCorrectionRuleMet = ynUndefined;
    TYesNo FEInvoiceWithAttachment = ynUndefined;
    bool FGiftCertificateRun = false;
    // The walk of GenerateReceiptMx to the next receipt of the receipt query.
    bool ProceedLoop(bool& AApprovalAsked, bool ABuilt, bool APrepared, bool AHasControlUnit, bool APrinted);
};

} // namespace vendrix
