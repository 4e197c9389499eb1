/*
 * Takes a receipt from its datasets to a valid, registered and printed document. Hooks set at
 * login send cash receipts to the fiscal unit, ask the user when the unit is not ready and write
 * the e-invoice. A new receipt is generated, completed in one database transaction and then
 * finalised; when the unit is required but did not take it, its payment is reversed. Reprints,
 * folio prints and batches run the same generation on a manager of their own. Fiscal sends run
 * outside any transaction, and database work runs on states that are dropped on success and
 * failure alike.
 */
#include "receipts/output/ReceiptCX.h"

#include "cashbox/CashBoxFX.h"
#include "cashbox/CashBoxMX.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "cashbox/fiscal/ReceiptFiscalPendingFX.h"
#include "cashbox/fiscal/ReceiptSignature.h"
#include "core/FaultPoint.h"
#include "core/Dialog.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/sets/StoredProc.h"
#include "data/XState.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "receipts/output/EInvoiceBuilders.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

#include <QStringList>

namespace vendrix {

namespace {

// Gives 0 for a closed or empty bill as well as for an empty field, so callers test for a value
// below 1 to mean there is none.
int BillInt(TBasicClient& ABill, const char* AField)
{
    return ABill.Active() && !ABill.IsEmpty() ? ABill.FieldByName(QLatin1String(AField)).toInt() : 0;
}

int LoginUserId()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}

// One generation run of a manager: its pooled report item goes back to the pool
// at the end, also when the run raises.
class TReportRun {
public:
    // The manager is held by reference: declare the run after it, so that the item is released
    // while the manager still exists.
    explicit TReportRun(TReceiptMX& AMx) : FMx(AMx) {}
    ~TReportRun() { TBillReportItem::Release(FMx); }
    TReportRun(const TReportRun&) = delete;
    TReportRun& operator=(const TReportRun&) = delete;

private:
    TReceiptMX& FMx;
};

} // namespace

// The cash box and terminal are read here once. RegisterForLogin does not read them again, so an
// object made before the sign-in keeps the values it was declared with.
TReceiptCX::TReceiptCX()
{
    TLoginSMX* login = GetLoginSMX();
    if (login && login->SignedIn()) {
        CashBoxLogin = login->CashBox();
        Terminal = login->Terminal();
    }
}

// The handlers hold this object's pointer and live in shared places, so they must go before the
// object does. The flags keep an object that registered nothing from clearing handlers set by
// another.
TReceiptCX::~TReceiptCX()
{
    if (FFiscalRegistered) {
        TReceiptMX::AssignFCU({});
        TCashBoxMX::Shared().OnRecoverOption = {};
    }
    if (FExportRegistered)
        TReceiptMX::SetOnBillExport({});
}

void TReceiptCX::RegisterFiscalHandlers()
{
    TReceiptMX::AssignFCU([this](TReceiptMX* ASender) { DoSendReceiptFCU(ASender); });
    TCashBoxMX::Shared().OnRecoverOption = [this](TCashBoxMX& ASender) { DoRecoverFCU(ASender); };
    FFiscalRegistered = true;
}

// Call it once a user is signed in: without a login the hotel is 0, no unit is looked up and the
// fiscal handlers are not set. The bill export does not depend on the unit and is registered in
// either case.
void TReceiptCX::RegisterForLogin()
{
    TLoginSMX* login = GetLoginSMX();
    const int hotel = login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
    IFiscalControlUnit* unit = hotel > 0 ? TFiscalDLL::GetFCU(hotel) : nullptr;
    // The Norwegian mode has no unit, but its receipts take the send's every
    // step but the library call: the cash id and the register marking.
    if (unit && unit->SystemExists()) {
        RegisterFiscalHandlers();
        FinishPendingSends();
    }
    RegisterBillExport();
}

// Completes sends that an earlier run left open on this terminal. Nothing is logged when there
// were none; a bill still pending raises the entry from a warning to an error.
void TReceiptCX::FinishPendingSends()
{
    const TCashBoxMX::TPendingOutcome outcome = TCashBoxMX::FinishPendingSends(Terminal, 0);
    if (outcome.Finished > 0 || outcome.Left > 0)
        Log().Add(outcome.Left > 0 ? letError : letWarning, ClassName() + QStringLiteral(".FinishPendingSends"),
                  QStringLiteral("Terminal %1: %2 bills completed with the unit's answer, %3 left pending")
                      .arg(Terminal)
                      .arg(outcome.Finished)
                      .arg(outcome.Left));
}

// The cash box manager's question what to do about a unit that is not ready. The answer goes back
// through SetResponseSuccessFCU: true to try again, false to give the unit up. The user is asked
// just for the two retry options; for the others the answer is false and the user is told.
void TReceiptCX::DoRecoverFCU(TCashBoxMX& ASender)
{
    const TFCUResponse& response = ASender.ResponseFCU();
    const QString error = response.ErrorText.Text().trimmed();
    QString text;
    switch (response.RetryOption) {
    case RetryNow:
        text = QCoreApplication::translate("TReceiptCX",
                                           "FCU was not ready, now recovered, you can retry action right away.\n%1");
        break;
    case FixAndRetry:
        text = QCoreApplication::translate(
            "TReceiptCX", "FCU is not ready. Check the wired connections and restart the FCU. Retry.\n%1");
        break;
    case CallSupport:
        text = QCoreApplication::translate("TReceiptCX",
                                           "FCU is not ready, please call support and report the problem.\n%1");
        break;
    default:
        text = QCoreApplication::translate("TReceiptCX", "FCU is not ready.\n%1");
        break;
    }
    // The four texts each hold one %1, which takes the unit's own error text; it may be empty.
    text = text.arg(error);
    Log().Add(letWarning, ClassName() + QStringLiteral(".DoRecoverFCU"),
              QStringLiteral("DMI=%1;ControlCode=%2;RetryOption=%3;ErrorText=%4")
                  .arg(response.DeviceManuFactureID.Text(), response.ControlCode.Text())
                  .arg(int(response.RetryOption))
                  .arg(error));
    const QString reactivate = QCoreApplication::translate(
        "TReceiptCX", "(Change User or Restart Vendrix to reactivate Fiscal system)");
    if (response.RetryOption == RetryNow || response.RetryOption == FixAndRetry) {
        const QString question = text + QStringLiteral("\n\n")
                                 + QCoreApplication::translate(
                                     "TReceiptCX", "Yes - Try to recover;\nNo - Deactivate the Fiscal System.")
                                 + QStringLiteral("\n") + reactivate;
        ASender.SetResponseSuccessFCU(
            TDialog::MessageDLGCenter(nullptr, question, mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0, mbYes)
            == mrYes);
        return;
    }
    QString message = text + QStringLiteral("\n\n") + reactivate;
    TCashBoxFX& boxes = TCashBoxFX::Shared();
    // The unit's last error is added when the shared cash box dataset stands on a row, whose hotel
    // number finds the unit.
    if (boxes.Active() && !boxes.Eof())
        if (IFiscalControlUnit* unit = TFiscalDLL::GetFCU(boxes.GetAsInteger(QStringLiteral("FK_CustomerHotel"))))
            message += QStringLiteral("\n\n") + unit->LastError();
    ASender.SetResponseSuccessFCU(false);
    TDialog::MessageDLGCenter(nullptr, message, mtInformation, TMsgDlgButtons{mbOK});
}

// Off unless the setting is switched on (its default here is 0). The setting is read at
// registration, so a change takes effect with the next one.
void TReceiptCX::RegisterBillExport()
{
    if (THotelSetupTX::SettingBool(hsBillExportOIOXML, 0)) {
        TReceiptMX::SetOnBillExport([this](TReceiptMX* ASender) { WriteEInvoice(ASender); });
        FExportRegistered = true;
    }
}

// The table's order is the order of report: the first empty field sets the code and ends the
// check. A bill with a receipt number and an attention person but blank Address and City answers
// rcfPaymentLedgerAddress, and City is reported once the address is filled in. Blanks alone count
// as empty.
bool TReceiptCX::CheckEInvoiceAddress(TReceiptMX& AMx)
{
    TBasicClient& bill = AMx.BillCD();
    AMx.ResultCode = rcfNone;
    const std::pair<const char*, TResultCodeFolio> required[] = {
        {"ReceiptNumber", rcfeInvoiceRqId},   {"Attention", rcfeInvoiceRqAttentionPerson},
        {"Address", rcfPaymentLedgerAddress}, {"ZipCode", rcfPaymentLedgerZipCode},
        {"City", rcfPaymentLedgerCity},
    };
    for (const auto& [field, code] : required)
        if (bill.FieldByName(QLatin1String(field)).toString().trimmed().isEmpty()) {
            AMx.ResultCode = code;
            return false;
        }
    return true;
}

// Runs as the bill export hook and leaves at once for another output device, an empty bill or a
// copy. Failures are not raised: they are left in the manager's ResultCode and StatusMsg, where
// DoReceiptWrite finds them after finalisation.
void TReceiptCX::WriteEInvoice(TReceiptMX* ASender)
{
    if (!ASender || ASender->OutputDevice() != pdEInvoice)
        return;
    TBasicClient& bill = ASender->BillCD();
    if (!bill.Active() || bill.IsEmpty() || bill.FieldByName(QStringLiteral("Copy")).toBool())
        return;
    if (!CheckEInvoiceAddress(*ASender))
        return;
    const int country = THotelSetupTX::SettingInt(hsEinvoiceCountry, 0);
    std::unique_ptr<IEInvoiceBuilder> builder = TEInvoiceBuilders::Create(country);
    if (!builder) {
        ASender->ResultCode = rcfGeneral;
        ASender->StatusMsg = QCoreApplication::translate("TReceiptCX",
                                                         "No e-invoice can be written for the e-invoice country %1.")
                                 .arg(country);
        Log().Add(letError, ClassName() + QStringLiteral(".WriteEInvoice"), ASender->StatusMsg);
        return;
    }
    // The e-invoice's own specification is preferred to the ware lines when the manager has one.
    // The casts give both branches the common type TDataSet.
    TDataSet& wares = ASender->EInvoiceSpecCD() ? static_cast<TDataSet&>(*ASender->EInvoiceSpecCD())
                                                : static_cast<TDataSet&>(ASender->WareCD());
    // On ynYes the code stays rcfNone, as CheckEInvoiceAddress set it.
    const TYesNo result = builder->GenerateDoc(bill, wares, ASender->PaymentCD(), ASender->AttachmentList());
    if (result == ynNo)
        ASender->ResultCode = rcfBalanceEInvoice;
    else if (result == ynUndefined)
        ASender->ResultCode = rcfPaymentLedgerRq;
    if (result != ynYes)
        ASender->StatusMsg = builder->ErrorMessage();
    Log().Add(letInfo, QStringLiteral("TReceiptCX.DoEInvoice"),
              QStringLiteral("Result=%1;ReceiptNumber=%2")
                  .arg(result == ynYes  ? QStringLiteral("ynYes")
                       : result == ynNo ? QStringLiteral("ynNo")
                                        : QStringLiteral("ynUndefined"),
                       bill.FieldByName(QStringLiteral("ReceiptNumber")).toString()));
}

// True means valid and put out without an error code. False has two meanings that the caller must
// tell apart by MadeValid: no valid receipt came about, or a valid one was not printed or its
// e-invoice failed.
bool TReceiptCX::DoReceiptWrite(TReceiptMX& AMx)
{
    TDbState* state = AMx.State();
    // The send may wait for the user, and CompleteReceipt commits on a state of its own; a
    // transaction already open here would stay open through both.
    if (state && state->InTransaction())
        throw EOrvantaException(ClassName(), QStringLiteral("DoReceiptWrite"),
                                QStringLiteral("called inside a database transaction"));
    AMx.ResultCode = rcfNone;
    AssignReportHandlers(AMx);
    // A folio's bill opens the drawer and asks its approval as a folio print
    // does; without them a cash bill left the drawer shut.
    AssignFolioPrintEvents(AMx);
    // FWriting points to the manager just for the length of the generation, and FCompleted has to
    // be set during it for the receipt to count as made valid.
    FWriting = &AMx;
    FCompleted = false;
    bool generated = false;
    // The run's report items stay until the receipt is finished: the e-invoice
    // written then embeds the bill's PDF they made.
    TReportRun run(AMx);
    try {
        generated = AMx.GenerateReceiptMx(AMx.OutputReceipt().LanguageCountryPk());
    } catch (...) {
        // Cleared on this path too, or the pointer would outlive the caller's manager.
        FWriting = nullptr;
        throw;
    }
    FWriting = nullptr;
    // The unit did not take the receipt, so the posted payment must not stay. The code is set
    // again after the reversal, which finalises the same manager, so that the caller gets this
    // reason whatever the clean-up left.
    if (AMx.ResultCode == rcfFcuRequired) {
        ReverseFiscalPayment(AMx);
        AMx.ResultCode = rcfFcuRequired;
        return false;
    }
    // Not made valid: the datasets could not be built, or the totals did not
    // check out (finalisation has then closed the run).
    if (!FCompleted)
        return false;
    // A valid receipt that could not be printed stays valid: the unit has the
    // sale (or, without one, it is committed), so only a copy from the invoice
    // list is left to do. The caller learns it from MadeValid.
    const bool printed = generated && AMx.ResultCode == rcfNone;
    if (!printed)
        Log().Add(letWarning, ClassName() + QStringLiteral(".DoReceiptWrite"), QStringLiteral("valid, not printed"),
                  QStringLiteral("PkInvoice;ResultCode;Reason"),
                  TConstArray{AMx.Receipt().CurrentPkInvoice(), ResultCodeFolioName(AMx.ResultCode), AMx.StatusMsg},
                  ppsBasic);
    AMx.FinalizeReceiptObjects(printed);
    // The code is tested a second time because finalisation can set it, for instance when the
    // e-invoice is out of balance.
    return printed && AMx.ResultCode == rcfNone;
}

// Leaves its outcome in SuccessFCU, where true means the receipt may go on, not that something was
// sent: a bill without a cash payment, or one that PrepareFiscalReceipt turns down, is answered
// true without a send.
void TReceiptCX::DoSendReceiptFCU(TReceiptMX* ASender)
{
    if (!ASender)
        return;
    TBasicClient& bill = ASender->BillCD();
    if (BillInt(bill, "CashPayment") < 1 || !PrepareFiscalReceipt(*ASender)) {
        ASender->SuccessFCU = true;
        return;
    }
    // The send waits for the unit and for the user: on a state of its own,
    // outside any transaction.
    TDbState* state = TXState::Get(ClassName() + QStringLiteral(".DoSendReceiptFCU"), nullptr, false);
    try {
        ASender->SuccessFCU = TCashBoxMX::Shared().SendReceipt2FCU(ASender, state, CashBoxLogin, &bill,
                                                                   &ASender->VatCD());
    } catch (...) {
        TXState::DropAfterFailure(state, ClassName() + QStringLiteral(".DoSendReceiptFCU"));
        throw;
    }
    // Dropped before the pre-bill's insert below, which takes a state of its own and commits it.
    TXState::Drop(state, false);
    // A pre-bill is never made valid by DoReceiptWrite: the unit's answer is
    // stored now, once the send is over.
    if (ASender->SuccessFCU && ASender->OutputReceipt().PrintType() == bptPreBill) {
        TXStateGuard unit(ClassName() + QStringLiteral(".Prebill ReceiptFiscalInsert"));
        ASender->ReceiptFiscalInsert(unit.State(), Terminal);
        unit.Commit();
    }
}

TResultCodeFolio TReceiptCX::ReprintInvoice(int APkInvoice, TBillPrintType APrintType, const QString& APrinterName)
{
    return Reprint(APkInvoice, APrintType, pdPrinter, APrinterName, rftPrinter, nullptr);
}

TResultCodeFolio TReceiptCX::ReprintInvoice(int APkInvoice, int AFileType, const QString& ADeviceId, QString* AFileName)
{
    // A number outside the range rftLotus to rftPrinter falls back to PDF, which keeps the cast in
    // Reprint within the known file types.
    const int fileType = AFileType >= rftLotus && AFileType <= rftPrinter ? AFileType : int(rtfPDF);
    return Reprint(APkInvoice, bptReprint, pdFile, ADeviceId, fileType, AFileName);
}

// Both ReprintInvoice overloads end here. The folio is found from the invoice key, then the
// receipt from the folio, and a local manager generates it on a state without a transaction.
TResultCodeFolio TReceiptCX::Reprint(int APkInvoice, TBillPrintType APrintType, TOutputDevice ADevice,
                                     const QString& APrinterName, int AFileType, QString* AFileName)
{
    // Emptied first, so that a name is there afterwards just when a file was generated without an
    // error code.
    if (AFileName)
        AFileName->clear();
    TDbState* state = TXState::Get(ClassName() + QStringLiteral(".ReprintInvoice"), nullptr, false);
    TResultCodeFolio result = rcfNone;
    try {
        TFolioFX folio(state);
        folio.Select4Reprint();
        folio.Params().Set(QStringLiteral("FkInvoice"), APkInvoice);
        folio.Open();
        TReceiptMX manager(state);
        manager.Folio = &folio;
        manager.OutputReceipt().SetPrintType(APrintType);
        manager.SetOutputDevice(ADevice);
        manager.SetPrinterNameX(APrinterName);
        if (ADevice == pdFile) {
            manager.OutputReceipt().FileType = static_cast<TReportFileType>(AFileType);
            manager.OutputReceipt().CopyCount = 1;
        }
        if (!folio.IsEmpty() && manager.FindReceipt(folio.FolioId(), APkInvoice) && !manager.Receipt().IsEmpty()) {
            // The one-copy rule, the unit's copy and the printed mark are the
            // report step's (TBillReportItem::AssignReceipt).
            AssignReportHandlers(manager);
            TReportRun run(manager);
            manager.GenerateReceiptMx(0);
            result = manager.ResultCode;
            // The file name is read while the run is still in scope: its destructor gives the item
            // back to the pool.
            const TBillReportItem* item = TBillReportItem::Pooled(manager);
            if (AFileName && item && result == rcfNone)
                *AFileName = item->FileName();
        }
        // The state belongs to this method, so the manager lets go of it before it is dropped.
        manager.SetState(nullptr);
    } catch (...) {
        // The folio and the manager are already destroyed when this runs, so nothing local still
        // uses the state.
        TXState::DropAfterFailure(state, ClassName() + QStringLiteral(".ReprintInvoice"));
        throw;
    }
    TXState::Drop(state, false);
    return result;
}

// Runs the action on the items in order and shows and returns one line for each. An action without
// a value counts as a refused item and the batch goes on; one that raises ends the batch, with no
// summary shown.
QString TReceiptCX::Map(const TFolioItemArray& AItems,
                        const std::function<std::optional<QString>(const TFolioItem&)>& AAction)
{
    QStringList lines;
    if (AItems.empty())
        lines << QCoreApplication::translate("TReceiptCX", "[No selected items]");
    try {
        for (const TFolioItem& item : AItems) {
            const std::optional<QString> line = AAction(item);
            lines << (line ? *line
                           : QCoreApplication::translate("TReceiptCX",
                                                         "Skipped(%1): Invalid or no access rights to item.")
                                 .arg(item.GetIdText()));
        }
    } catch (...) {
        // The forced device is shared by all managers. Left set after a raise, it would redirect
        // later prints that have nothing to do with this batch.
        TReceiptMX::SetForcedOutputDevice(pdNone);
        throw;
    }
    TReceiptMX::SetForcedOutputDevice(pdNone);
    const QString text = lines.join(QLatin1Char('\n'));
    TDialog::MessageDLGCenter(text);
    return text;
}

QString TReceiptCX::PrintBatch(const TFolioItemArray& AItems, TBillPrintType APrintType)
{
    // Read before Map, which resets the forced device at its end. The device passed on is
    // therefore not pdNone, and the folio's own device is not consulted for a batch.
    const TOutputDevice forced = TReceiptMX::ClassState().ForcedOutputDevice;
    const TOutputDevice device = forced != pdNone ? forced : pdPrinter;
    return Map(AItems, [&](const TFolioItem& AItem) { return PrintBatchItem(AItem, APrintType, device); });
}

// No value means that the item could not be opened or has no rows, which Map words as skipped; a
// failed print gives its own text.
std::optional<QString> TReceiptCX::PrintBatchItem(const TFolioItem& AItem, TBillPrintType APrintType,
                                                  TOutputDevice ADevice)
{
    const QString kind = BillPrintTypeNames[APrintType];
    // A copy, because the type and the calling function are changed for the controller while the
    // caller's item stays as listed.
    TFolioItem item = AItem;
    // The list may be older than the folio: the folio's type is the stored one.
    if (item.FolioType != ftNotDefined && item.FolioNumber > 0)
        if (const std::unique_ptr<TFolioFX> stored = TFolioFX::GetFolioWithType(item.FolioNumber);
            stored && stored->Active() && !stored->IsEmpty())
            item.FolioType = stored->FolioType();
    item.CallFunction = ClassName() + QStringLiteral("PrintBatch");
    // The folio controller's checks decide whether the item may be opened, as a
    // folio window's would; a room guest's split folios are its rows.
    std::unique_ptr<TFolioXX> controller = TFolioXX::CreateNew(item);
    if (!controller)
        return std::nullopt;
    controller->LoadData();
    TFolioFX& folio = controller->FolioMX().Folio();
    TDataSet& loaded = folio.ActiveDataset();
    if (!loaded.Active() || loaded.IsEmpty())
        return std::nullopt;
    // The row numbers are collected first and then visited by number, so a print that moves the
    // dataset's cursor does not disturb the walk.
    QList<int> rows;
    for (loaded.First(); !loaded.Eof(); loaded.Next())
        rows << loaded.RecNo();
    for (int row : rows) {
        loaded.SetRecNo(row);
        // With pdNone the folio decides on the device, and it is asked anew for each row, after
        // the cursor has moved there.
        const TOutputDevice device = ADevice != pdNone ? ADevice : controller->FolioMX().OutputDeviceFolio();
        // The first row that fails ends the item: later rows are not tried, and earlier ones stay
        // printed.
        if (!FolioPrintCX(folio, APrintType, device))
            return QCoreApplication::translate("TReceiptCX", "Skipped (%1): Unable to write %2.")
                .arg(AItem.GetIdText(), kind);
    }
    return QCoreApplication::translate("TReceiptCX", "Succes (%1): %2 done.").arg(AItem.GetIdText(), kind);
}

// Prints the row the folio stands on. The manager works on the folio's own state and is local, so
// its code and message are copied to LastPrintResult and LastPrintStatus before it goes.
bool TReceiptCX::FolioPrintCX(TFolioFX& AFolio, TBillPrintType APrintType, TOutputDevice ADevice)
{
    TReceiptMX manager(AFolio.State());
    manager.Folio = &AFolio;
    manager.OutputReceipt().SetPrintType(APrintType);
    manager.SetOutputDevice(ADevice);
    if (manager.PrinterNameX().isEmpty())
        manager.SetPrinterNameX(PrinterName);
    bool result = true;
    // A reprint or a copy needs a stored receipt. FindReceipt has to run first, as the second test
    // looks at the receipt it found; other print types skip the search.
    if ((APrintType == bptReprint || APrintType == bptCopy)
        && (!manager.FindReceipt(AFolio.FolioId(), 0) || manager.Receipt().IsEmpty())) {
        Log().Add(letWarning, ClassName() + QStringLiteral(".FolioPrintCX"),
                  QStringLiteral("no receipt of folio %1").arg(AFolio.FolioId()));
        TDialog::MessageDLGCenter(
            nullptr, QCoreApplication::translate("TReceiptCX", "None records found! (More info in filelog)"),
            mtInformation, TMsgDlgButtons{mbOK});
    } else {
        AssignReportHandlers(manager);
        AssignFolioPrintEvents(manager);
        TReportRun run(manager);
        result = manager.GenerateReceiptMx(0);
    }
    LastPrintResult = result ? rcfNone : manager.ResultCode;
    LastPrintStatus = result ? QString() : manager.StatusMsg;
    manager.SetState(nullptr);
    return result;
}

// Makes the receipt valid in one transaction: cash id, register marking, fiscal row, signature,
// removal of the pending entry and finalisation are stored together or not at all. The manager and
// its receipt are both moved to the work state and moved back on either way out.
bool TReceiptCX::CompleteReceipt(TReceiptMX& AMx)
{
    TDbState* previous = AMx.State();
    TDbState* work = TXState::Get(ClassName() + QStringLiteral(".CompleteReceipt"));
    bool result = false;
    try {
        AMx.SetState(work);
        AMx.Receipt().SetState(work);
        // The order matters from here on: the cash id and the marking go into the bill before the
        // fiscal row is written from the manager, and the signature needs that row.
        TCashBoxMX::Shared().DrawCashId(work, AMx.BillCD());
        if (TReceiptSignature::Required())
            MarkTillRegister(AMx);
        AMx.ReceiptFiscalInsert(work, Terminal);
        // Signed with its fiscal row: a Norwegian receipt is never stored unsigned.
        if (TReceiptSignature::Required())
            TReceiptSignature::Sign(work, AMx.Receipt().CurrentPkInvoice());
        // The send's outcome is stored: nothing is left pending for a start.
        TReceiptFiscalPendingFX::RemoveOfInvoice(work, AMx.Receipt().CurrentPkInvoice());
        QString fileName;
        TResultCodeFolio code = rcfNone;
        // 0 stands for a receipt without a folio row.
        const int folio = AMx.Folio && AMx.Folio->HasFolioRow() ? AMx.Folio->FolioId() : 0;
        result = AMx.FinalizeReceipt(code, fileName, AMx.Receipt(), folio);
        AMx.ResultCode = code;
        // A registered receipt keeps its fiscal row even when it stays cancelled.
        TXState::Drop(work, true);
        // Set after the work state has been dropped with its commit, so a commit that raises does
        // not report the receipt as valid.
        AMx.MadeValid = result;
    } catch (...) {
        TXState::DropAfterFailure(work, ClassName() + QStringLiteral(".CompleteReceipt"));
        // Without this the manager would go on with a state that has just been dropped.
        AMx.SetState(previous);
        AMx.Receipt().SetState(previous);
        throw;
    }
    AMx.SetState(previous);
    AMx.Receipt().SetState(previous);
    return result;
}

void TReceiptCX::MarkTillRegister(TReceiptMX& AMx) const
{
    // A bill the unit never saw (charged to a room, the ledger or an invoice) is
    // the till's sale all the same: it is filed and signed under the register of
    // the box the till is logged in at.
    TBasicClient& bill = AMx.BillCD();
    // A marking already on the bill is kept, so a bill the unit has marked is not moved to the
    // till's register.
    if (!bill.Active() || bill.IsEmpty() || AMx.OutputReceipt().PrintType() == bptPreBill
        || !bill.FieldByName(QStringLiteral("CashRegisterMarking")).toString().trimmed().isEmpty())
        return;
    const QString marking = TCashBoxFX::CashRegisterMarkingOf(CashBoxLogin).trimmed();
    // Without a valid box or a marking for it the bill stays as it is; no blank marking is
    // written.
    if (marking.isEmpty() || !TCashBoxFX::Valid(CashBoxLogin))
        return;
    bill.Edit();
    bill.SetFieldByName(QStringLiteral("CashRegisterMarking"), marking);
    bill.Post();
}

// Takes back the payment of a receipt the unit did not accept, together with the lines posted
// after it.
void TReceiptCX::ReverseFiscalPayment(TReceiptMX& AMx)
{
    // The three keys are read before the finalisation below, which closes the run's datasets; read
    // afterwards, the payment could come out as 0 and nothing would be reversed.
    const int payment = BillInt(AMx.BillCD(), "CashPayment");
    const int key = AMx.Receipt().CurrentPkInvoice();
    const int folio = AMx.Folio && AMx.Folio->HasFolioRow() ? AMx.Folio->FolioId() : 0;
    AMx.FinalizeReceiptObjects(false);
    // A payment, an invoice key and a folio are all needed to find the lines.
    if (payment < 1 || key < 1 || folio < 1)
        return;
    TDbState* work = TXState::Get(ClassName() + QStringLiteral(".ReverseFiscalPayment"));
    try {
        // The receipt's shown lines from the fiscal payment on.
        TTransactionFX lines(work);
        lines.SelectFolioByFolioNumber(folio, key, false, false);
        lines.Open();
        QStringList numbers;
        for (lines.First(); !lines.Eof(); lines.Next()) {
            const int number = lines.GetAsInteger(QStringLiteral("TransactionNumber"));
            if (number >= payment)
                numbers << QString::number(number);
        }
        lines.Close();
        // An empty list skips the procedure; the log entry is still written.
        if (!numbers.isEmpty()) {
            TExtStoredProc reverse(QStringLiteral("PostMoveDeleteTransaction"), work);
            reverse.ParamByName(QStringLiteral("ATransactionNumberStr")).Value = numbers.join(QLatin1Char(','));
            reverse.ParamByName(QStringLiteral("AUserIdNumber")).Value = LoginUserId();
            reverse.ParamByName(QStringLiteral("AMovedFolioNumber")).Value = 0;
            const int level = reverse.ExecProc();
            // The procedure can report a failure by its result or by ErrorLevel. Raising on either
            // one skips the commit below, so a partly done reversal is not kept.
            if (level != 0 || reverse.ErrorLevel() != 0)
                throw EOrvantaException(ClassName(), QStringLiteral("ReverseFiscalPayment"),
                                        QStringLiteral("PostMoveDeleteTransaction answered error level %1")
                                            .arg(level != 0 ? level : reverse.ErrorLevel()));
        }
        Log().Add(letWarning, ClassName() + QStringLiteral(".ReverseFiscalPayment"), numbers.join(QLatin1Char(',')));
        TXState::Drop(work, true);
    } catch (...) {
        TXState::DropAfterFailure(work, ClassName() + QStringLiteral(".ReverseFiscalPayment"));
        throw;
    }
}

} // namespace vendrix
