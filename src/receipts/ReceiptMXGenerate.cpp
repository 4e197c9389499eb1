// The generation of a receipt's output: datasets, report step, the walk over the
// receipts of a batch or reprint run, and the bill's approval.
#include "receipts/ReceiptMX.h"

#include "core/Log.h"
#include "core/platform/PrintSpooler.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

#include <utility>

namespace vendrix {

namespace {

bool HasRows(TReceiptFX& AReceipt)
{
    return AReceipt.Active() && !AReceipt.IsEmpty();
}

} // namespace

bool TReceiptMX::PrintReport()
{
    if (!BeforeGenerateReport)
        return true;
    // The report step's calls to the print server (the printer list, the trays,
    // the document) wait one print time-out together.
    const TPrintJobTime job;
    if (!BeforeGenerateReport(this))
        return false;
    if (OutputReceipt().GetOutputDeviceReal() == pdScreen && BeforeGenerateReceiptGui)
        BeforeGenerateReceiptGui(this);
    return OnPrintReport && OnPrintReport(this);
}

bool TReceiptMX::PrintGiftCertificates()
{
    TBasicClient& wares = WareCD();
    if (OutputReceipt().PrintType() == bptStatement || !OnGenerateLoyaltyCertificate || !wares.Active())
        return true;
    const int token = wares.FieldIndex(QStringLiteral("GiftTokenNumber"));
    if (token < 0)
        return true;
    bool printed = true;
    const TOutputDevice device = OutputDevice();
    const bool toPrinter = !(device == pdEmail
                             && THotelSetupTX::SettingBool(hsAttachGiftCert2InvoiceMail, HotelCustomerNumber()));
    bool changed = false;
    const auto restore = [&] {
        FGiftCertificateRun = false;
        if (changed)
            SetOutputDevice(device);
        wares.SetFiltered(false);
        wares.SetFilter({});
    };
    try {
        wares.SetFilter([token](const QVariantList& AValues) { return !AValues.value(token).toString().isEmpty(); });
        wares.SetFiltered(true);
        wares.First();
        if (!wares.Eof() && toPrinter && device != pdPrinter) {
            SetOutputDevice(pdPrinter);
            changed = true;
        }
        FGiftCertificateRun = true;
        for (; !wares.Eof(); wares.Next()) {
            if (!OnGenerateLoyaltyCertificate(this))
                break;
            if (!PrintReport()) {
                printed = false;
                UnprintedGiftCertificates << wares.FieldByName(QStringLiteral("GiftTokenNumber")).toString();
            }
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return printed;
}

void TReceiptMX::DoReceiptAprovalEnd(TReceiptMX* ASender, bool AApproved)
{
    Tag = 1;
    Approved = AApproved;
    ApprovalPending = false;
    CloseApprovalWindow = nullptr;
    if (OnReceiptAprovalEnd)
        OnReceiptAprovalEnd(ASender);
}

void TReceiptMX::EndApprovalUnanswered()
{
    if (!ApprovalPending)
        return;
    if (const std::function<void()> close = std::exchange(CloseApprovalWindow, nullptr))
        close();
    DoReceiptAprovalEnd(this, false);
}

bool TReceiptMX::StartApproval()
{
    if (ClassState().ForcedOutputDevice != pdNone || OutputReceipt().BatchRun())
        return false;
    const TOutputDevice device = OutputDevice();
    TBasicClient& bill = BillCD();
    const bool copy = bill.Active() && !bill.IsEmpty() && bill.FieldByName(QStringLiteral("Copy")).toBool();
    if (ReportItemList.size() == 1) {
        if (FkInvoiceCancelled > 0)
            return false;
        if ((device == pdEmail || device == pdEInvoice || device == pdFiscalPrinter) && (!copy || CopyCount == 0))
            return false;
        if (IsCorrectionRuleMet(ClassState().BillCorrectionRuleSet))
            return false;
    }
    TLoginSMX* login = GetLoginSMX();
    const bool signedIn = login && login->SignedIn();
    const bool fiscalPrinting = signedIn && FiscalUnitExists && FiscalUnitExists(HotelCustomerNumber());
    bool fiscalPayment = false;
    if (Folio && Folio->HasFolioRow()) {
        TTransactionFX& lines = TransactionReceipt();
        fiscalPayment = lines.Active()
                        && TTransactionFX::AnyFiscalPayment(lines, fiscalPrinting, Receipt().CurrentPkInvoice(), true);
    }
    if (!OnReceiptAprovalStart)
        return false;
    // Set before the window is asked for: a till without one answers at once.
    if (CCIRecExist) {
        ApprovalPending = true;
        OnReceiptAprovalStart(this);
        return true;
    }
    const TFolioType folioType = Folio && Folio->HasFolioRow() ? Folio->FolioType4Bill() : ftNotDefined;
    if (!TFolioFX::BillApprovalFolioTypes().Contains(folioType) || fiscalPayment)
        return false;
    if (device == pdEmail || device == pdEInvoice || device == pdIgnore) {
        if (!copy || (device == pdEmail && PrinterNameX() == QLatin1String("Screen")))
            return false;
    }
    ApprovalPending = true;
    OnReceiptAprovalStart(this);
    return true;
}

bool TReceiptMX::ProceedLoop(bool& AApprovalAsked, bool ABuilt, bool APrepared, bool AHasControlUnit, bool APrinted)
{
    const TBillPrintType printType = OutputReceipt().PrintType();
    const TOutputDevice device = OutputDevice();
    bool skipApproval = true;
    if (ABuilt && printType == bptBill && !AApprovalAsked) {
        skipApproval = false;
        AApprovalAsked = StartApproval();
    }
    TReceiptFX& receipts = Receipt();
    if (!receipts.Active())
        return false;
    bool answer = false;
    try {
        const int key = receipts.CurrentPkInvoice();
        if (AfterGenerateReceiptGui
            && (printType != bptBill || !skipApproval || (device != pdEmail && device != pdFiscalPrinter))
            && (!receipts.Eof() || (AHasControlUnit && !(APrinted && APrepared)))) {
            // The question borrows ResultCode; a code the report step set (a
            // refused copy, a failed print) is the run's answer and outlives it.
            const TResultCodeFolio kept = ResultCode;
            ResultCode = APrinted && APrepared ? rcfAccess : AHasControlUnit ? rcfFiscalLock : rcfAccess;
            answer = AfterGenerateReceiptGui(this);
            ResultCode = kept;
        } else {
            answer = true;
        }
        // The rows of one receipt are skipped together.
        while (!receipts.Eof() && receipts.CurrentPkInvoice() == key)
            receipts.Next();
        if (receipts.Eof())
            answer = false;
    } catch (const std::exception& e) {
        Log().Add(letError, ClassName() + QStringLiteral(".GenerateReceiptMx.ProceedLoop"),
                  QString::fromUtf8(e.what()));
        answer = false;
    }
    if (AApprovalAsked && printType != bptBill && device == pdEmail)
        AApprovalAsked = false;
    return answer;
}

bool TReceiptMX::GenerateReceiptMx(int ALanguageCountryPk, const TCardTextHook& ACardText)
{
    ResultCode = rcfNone;
    bool approvalAsked = false;
    ApprovalPending = false;
    UnprintedGiftCertificates.clear();
    const TBillPrintType startType = OutputReceipt().PrintType();
    if (startType == bptStatement || startType == bptPreBill)
        Receipt().Close();
    bool drawerOpened = false;
    if (OnSendEscape && OpenCashBoxNeeded()) {
        OnSendEscape(this);
        drawerOpened = true;
    }
    bool result = false;
    bool built = false;
    do {
        const bool prepared = startType == bptBill && !InvoiceWithAnnex() ? true : PrepareOutput(ALanguageCountryPk);
        const TOutputDevice device = OutputDevice();
        const TBillPrintType printType = OutputReceipt().PrintType();
        const bool ownView = printType == bptStatement || printType == bptPreBill;
        // A receipt that goes nowhere is built only when it may have sold a gift
        // certificate, which is still printed.
        const bool nothingToOutput = device == pdIgnore && TWareFX::SharedGiftCertificate().ActiveDataset().IsEmpty();
        built = prepared && (nothingToOutput || InitReceipt(ownView ? nullptr : &Receipt(), ACardText));
        result = built;
        // A new bill's payments are known once it is built: its cash opens the
        // drawer now, once and before the bill prints.
        if (!drawerOpened && built && OnSendEscape && OpenCashBoxNeeded()) {
            OnSendEscape(this);
            drawerOpened = true;
        }
        const bool hasControlUnit = FiscalUnitExists && FiscalUnitExists(HotelCustomerNumber());
        bool printed = !hasControlUnit;
        if (built && device != pdIgnore) {
            // An e-invoice whose report step failed was not sent: no success,
            // and a code that says so when the step left none.
            if (!PrintReport() && device == pdEInvoice && (printType == bptBill || printType == bptReprint)) {
                result = false;
                if (ResultCode == rcfNone)
                    ResultCode = rcfPrintDevice;
                break;
            }
            if (ResultCode == rcfPrintDeviceWindows || ResultCode == rcfValidateInvoice)
                result = false;
            printed = true;
        }
        // A sold certificate that could not be printed leaves the run unprinted;
        // the certificates are named only when the bill itself went out.
        const bool billOut = result && ResultCode == rcfNone;
        const qsizetype named = UnprintedGiftCertificates.size();
        if (built && !PrintGiftCertificates())
            result = false;
        if (!billOut)
            UnprintedGiftCertificates.resize(named);
        if (!built || !ProceedLoop(approvalAsked, built, prepared, hasControlUnit, printed))
            break;
    } while (true);
    if (HasRows(Receipt())) {
        Receipt().First();
        // The datasets show the first receipt again. A failed e-invoice stays a
        // failure with its code: the caller must not take the bill as sent.
        if (OutputDevice() == pdEInvoice && ReportItemList.size() > 1)
            InitReceipt(&Receipt(), ACardText);
    }
    if (startType == bptBill && result) {
        if (!approvalAsked)
            DoReceiptAprovalEnd(this);
        return true;
    }
    AfterGenerate(result);
    return result;
}

} // namespace vendrix
