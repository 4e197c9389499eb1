#pragma once
// The output rules at run time: the one shared manager of the terminal the
// program runs on answers, when a document is produced, on which device and
// printer it goes out and with which template. The answer is written into the
// current rule (OutputRuleCurrent) and, with the first SetupOutputKind, into the
// caller's own record. Problems reach the host through EventData and
// OnNotifyView; when several rules fit, OnClientDialog lets the user choose one
// (the chosen rule is left as the current rule row; a ResultCode other than
// rcfNone cancels). GUI thread only.

#include "session/output/OutputRuleBaseMX.h"

namespace vendrix {

class TOutputRuleClientMX : public TOutputRuleBaseMX {
public:
    explicit TOutputRuleClientMX(TDbState* AState = nullptr);
    QString ClassName() const override { return QStringLiteral("TOutputRuleClientMX"); }

    // Makes the process-wide instance when missing and binds it to the terminal.
    static void Init(const QString& ATerminalName);

    // True when a usable rule was found. The caller's record, with its payment lines
    // (WareNumber), receives the answer.
    bool SetupOutputKind(TOutputBase* AOutputInfo, int AHotelCustomerNumber, TDataSet* APaymentDataset);
    // The answer stays in OutputRuleCurrent. ATemplateNumber: for a kitchen request
    // the kitchen printer's number.
    bool SetupOutputKind(TDocumentType AOutputKind, TOutputDevice ADevice, int AHotelCustomerNumber);
    bool SetupOutputKind(TDocumentType AOutputKind, TOutputDevice ADevice, int ATemplateNumber,
                         int AHotelCustomerNumber);

    // The stored printer of the kind's rule; false when none or "Screen".
    bool GetReportPrinterName(QString& APrinterName);
    bool GetReportPreviewPrinterName(QString& APrinterName);
    bool GetConfirmationPrinterName(QString& APrinterName);

    bool GetPrinterName4Kind(TDocumentType AKind, QString& APrinterName) override;
    bool DoSetupOutputKind(TOutputBase* AOutputInfo, int AHotelCustomerNumber, TDataSet* APaymentDataset) override;
    // Whether a cash-drawer printer with a control code exists; then
    // OutputRuleCurrent.EscapeCodePrinter() holds it. Found once and kept; a
    // terminal without sale or no-sale rules is never searched again.
    bool CanNoSale() override;
    // Forgets everything loaded: the next request reads the rules again.
    void CloseData4Refresh();

    // The parts of a look-up, on the current rule row.
    bool SetupRule(int AHotelCustomerNumber);
    bool SetupDevice(TOutputDevice& ADevice);
    // ResultCode tells: rcfNone, rcfPrintDevice (no such printer) or
    // rcfPrintDeviceWindows (not installed, or a command file that is not allowed).
    bool LocatePrinter(int APrinterNumber);
    bool LocateTemplate(int AHotelCustomerNumber, TResultCodeFolio& ACode);
    bool LocateByPrinterNumber(TDocumentType AKind, int APrinterNumber);
    bool SetupTemplateOnly(TDocumentType AKind, int AHotelCustomerNumber);

    std::function<void()> OnClientDialog;

    QString EscapeNoSale;
    QString PrinterNameNoSale;
    int PrinterNumberNoSale = 0;

private:
    bool ClientDialogNeeded(TDocumentType AKind);
    int LedgerVoucherCopies(TDocumentType AKind);
    bool SetupTemplate(int AHotelCustomerNumber, TResultCodeFolio& ACode);
    void EnsureRules();
    // The command file of a printer path is allowed: an existing file inside the
    // folder of printer command files.
    static bool CommandFileAllowed(const QString& ACommandFile);
};

// The shared instance; nullptr before the first Init.
TOutputRuleClientMX* GetOutputRuleClientMX();

} // namespace vendrix
