#pragma once
// The output rules of one terminal (PrinterSetupXTab) with the printers, printer
// types, paper trays, templates and countries they name, loaded in groups on
// demand (DataKind) and kept in memory. Setting the current rule's kind filters
// the rule rows to that kind: its printer types, the device (Wi-Fi card terminal
// rules when one is available for a printed document) and the payment wares of
// the document; while nothing passes, the payment condition and then the device
// condition are dropped. The run-time answers are TOutputRuleClientMX's.

#include "data/BaseMX.h"
#include "session/Terminals.h"
#include "session/output/EventData.h"
#include "session/output/OutputRuleLookups.h"
#include "session/output/OutputRuleVO.h"
#include "session/output/PaperTraySetupFX.h"
#include "session/output/PrinterFX.h"
#include "session/output/PrinterSetupFX.h"
#include "session/output/PrinterTypeFX.h"

#include <functional>
#include <memory>

enum TOutputRuleKind {
    psetTerminal, psetPrinter, psetOutputKind, psetOutputRule, psetTray, psetTemplateSetup, psetTemplate,
    psetTemplateChild
};
using TOutputRuleKindSet = TEnumSet<TOutputRuleKind>;

class TOutputRuleBaseMX : public TBaseMX {
public:
    explicit TOutputRuleBaseMX(TDbState* AState = nullptr);
    ~TOutputRuleBaseMX() override;
    QString ClassName() const override { return QStringLiteral("TOutputRuleBaseMX"); }

    TOutputRuleKind DataKind() const { return FDataKind; }
    // Loads the group (queries already open stay as they are) and raises
    // OnDataKindChange; the value it already has does nothing.
    void SetDataKind(TOutputRuleKind AValue);

    TEventData& EventData() { return FEventData; }
    TOutputRuleVO& OutputRuleCurrent() { return FCurrent; }
    TPrinterTypeFX& OutputKind() { return FPrinterType; }
    TPrinterFX& Printer() { return FPrinter; }
    TPrinterSetupFX& OutputRule() { return FPrinterSetup; }
    TPaperTraySetupFX& TraySetup() { return FTraySetup; }
    TTerminalFX& Terminal() { return FTerminal; }
    // The template and country look-ups (made on first use).
    IOutputRuleLookups& Lookups();
    // The terminal the loaded rules belong to; 0 when its name has no row.
    int TerminalNumber() const { return FTerminalNumber; }

    std::function<void()> OnNotifyView;
    std::function<void()> OnDataKindChange;

    virtual bool GetPrinterName4Kind(TDocumentType AKind, QString& APrinterName) = 0;
    virtual bool DoSetupOutputKind(TOutputBase* AOutputInfo, int AHotelCustomerNumber, TDataSet* APaymentDataset);
    virtual bool CanNoSale() { return true; }

    void SetState(TDbState* Value) override;
    void DiscardData() override;
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override { return nullptr; }
    TBasicClient* GetDetailDataset() override { return &FPrinterSetup.Client(); }
    bool RefreshData() override;

protected:
    bool RulesOpen() { return FPrinterSetup.HasClient() && FPrinterSetup.Client().Active(); }
    // The rule rows (the open client).
    TBasicClient& Rules() { return FPrinterSetup.Client(); }
    // The current rule row's integer, 0 for NULL or without a row.
    int RuleInt(const QString& AFieldName);
    bool RuleIsNull(const QString& AFieldName);
    // Filters the rule rows to the current rule's kind (see above).
    void DoOutputKindChange();
    // The payment condition from the payment lines (their WareNumber column).
    void SetPaymentFilter(TDataSet* APaymentDataset);
    // Back to psetOutputRule without the event, everything closed.
    void CloseAll();

    TOutputRuleVO FCurrent;
    TEventData FEventData;

private:
    void LoadPrinterTypes();
    void LoadTerminal();
    void LoadPrinters();
    void OpenRules();
    void TellNoTerminalRow();

    TOutputRuleKind FDataKind = psetOutputRule;
    TPrinterFX FPrinter;
    TPrinterSetupFX FPrinterSetup;
    TPrinterTypeFX FPrinterType;
    TPaperTraySetupFX FTraySetup;
    TTerminalFX FTerminal;
    bool FTerminalLoaded = false;
    int FTerminalNumber = 0;
    int FRuleTerminalCriterion = 0;
    std::unique_ptr<IOutputRuleLookups> FLookups;
    QString FRuleFilterText;
};
