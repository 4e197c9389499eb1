#pragma once
// The output rules of one terminal (PrinterSetupXTab) with the printers, printer
// types, paper trays, templates and countries they name, loaded in groups on
// demand (DataKind) and kept in memory. Setting the current rule's kind filters
// the rule rows to that kind: its printer types, the device (Wi-Fi card terminal
// rules when one is available for a printed document) and the payment wares of
// the document; while nothing passes, the payment condition and then the device
// condition are dropped. The run-time answers are TOutputRuleClientMX's.

#include "data/framework/BaseMX.h"
#include "session/TerminalFX.h"
#include "session/output/EventData.h"
#include "session/output/OutputRuleLookups.h"
#include "session/output/OutputRuleVO.h"
#include "session/output/PaperTraySetupFX.h"
#include "session/output/PrinterFX.h"
#include "session/output/PrinterSetupFX.h"
#include "session/output/PrinterTypeFX.h"
#include "schema/fx/BaseTerminalsFX.h"

#include <array>
#include <functional>
#include <memory>

namespace vendrix {

enum TOutputRuleKind {
    psetTerminal,
    psetPrinter,
    psetOutputKind,
    psetOutputRule,
    psetTray,
    psetTemplateSetup,
    psetTemplate,
    psetTemplateChild
};
using TOutputRuleKindSet = TEnumSet<TOutputRuleKind>;

// The bins of an installed printer (index and name), as the report engine reads
// them; installed by the report engine, absent until then.
using TPrinterTrayList = std::function<QList<QPair<int, QString>>(const QString& APrinterName)>;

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

    void SetState(TDbState* AValue) override;
    TBasicClient* GetMasterDataset() override { return nullptr; }
    TBasicClient* GetDetailDataset() override { return &FPrinterSetup.Client(); }
    bool RefreshData() override;

    // ---- editing (OutputRuleEditing.cpp)
    // The eight editable datasets in the order they are written: printers,
    // terminals, paper trays, template set-up, printer types, rules, templates,
    // child templates; nullptr where one is not open.
    static constexpr int EditDatasetCount = 8;
    std::array<TBasicClient*, EditDatasetCount> EditDatasets();
    std::vector<TBasicClient*> Clients() override;
    // Writes every changed dataset in that order in one transaction (the state's
    // own when it has none, named "<class>.Save"); a failure rolls everything back
    // and leaves every edit in place. Deleted printers close the rules and trays,
    // deleted terminals the rules, so they are read again. True when nothing was
    // modified or something was written.
    bool ApplyData() override;
    // Drops the pending changes of every dataset.
    void DiscardData() override;
    bool GetModified() override;
    TOutputRuleKindSet DeleteSet;
    TOutputRuleKindSet ModifySet;
    // Shows the rule rows again as the manager filters them (after a view
    // filtered them for a while).
    virtual void RestoreRuleFilter();
    // The terminals as rows to edit (the set-up opens them).
    TBaseTerminalsFX& TerminalRows() { return FTerminalRows; }
    // The rule rows' validation (off while rules are copied).
    bool RuleValidation = true;
    // A new rule of the loaded terminal after the rules shown, posted for the next
    // save: of the current rule's kind, else of the kind of the rule the rows stand
    // on, else of the first kind. False, with ARefusal saying why, when the rules
    // are not loaded or the terminal has no row in Terminals.
    bool NewOutputRule(QString& ARefusal);
    // Puts the before-post and before-delete checks on the open datasets; those
    // already checked are left alone. Runs whenever a group is loaded.
    void InstallEditing();
    // The devices a rule may name (Id, Name), built once.
    TRowSet& GetOutputDevice();
    // The bins of the current printer (Id, Name): read again from the installed
    // printer when the current printer differs from the one last read.
    TRowSet& GetPrinterTray();
    static void SetPrinterTrayList(TPrinterTrayList AList);
    static bool HasPrinterTrayList();
    // Raised to let the report engine fill the trays of the current printer.
    std::function<void()> OnUpdatePrinterTrays;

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
    // Reads the rule rows again (after rules were written elsewhere).
    void ReopenRules();
    // The rule rows of every terminal rather than of the manager's only.
    virtual bool AllTerminalRules() const { return false; }
    // Runs after the rule rows were read.
    virtual void AfterRulesOpen() {}
    // Every kind a rule may have is offered: the kinds the printer types lack are
    // made when they are read (the set-up window, where rules are made).
    virtual bool OffersEveryKind() const { return false; }

    TOutputRuleVO FCurrent;
    TEventData FEventData;

private:
    void LoadPrinterTypes();
    // Writes a printer type for each kind a rule may have that has none: in the
    // unit of work open on the manager's state, whose caller hears of a failure,
    // or else in a unit of its own, whose failure is logged and leaves the kinds
    // there are.
    void AddMissingPrinterTypes();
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
    TBaseTerminalsFX FTerminalRows;
    bool FTerminalLoaded = false;
    int FTerminalNumber = 0;
    int FRuleTerminalCriterion = 0;
    std::unique_ptr<IOutputRuleLookups> FLookups;
    QString FRuleFilterText;
    // Editing: the checks put on each dataset, the pick lists.
    void Notify(const QString& ATable, const QString& AField);
    void CheckBeforePost(int AIndex, TBasicClient* AClient);
    void CheckBeforeDelete(int AIndex);
    std::vector<std::pair<TBasicClient*, std::unique_ptr<TqxObserver>>> FChecks;
    std::unique_ptr<TRowSet> FOutputDevices;
    std::unique_ptr<TRowSet> FPrinterTrays;
};

} // namespace vendrix
