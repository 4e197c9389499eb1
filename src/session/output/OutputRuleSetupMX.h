#pragma once
// The output-rule manager of the set-up editor: the rules of every terminal (the
// rule rows shown are the manager's terminal's, of the chosen kind), plain
// editing operations on its datasets, the document-part and template-group pick
// lists, and copying rules to other terminals.

#include "session/output/OutputRuleBaseMX.h"

#include <QList>

namespace vendrix {

class TOutputRuleSetupMX : public TOutputRuleBaseMX {
public:
    explicit TOutputRuleSetupMX(TDbState* AState = nullptr);
    QString ClassName() const override { return QStringLiteral("TOutputRuleSetupMX"); }

    // The set-up names no printer: True with an empty name.
    bool GetPrinterName4Kind(TDocumentType AKind, QString& APrinterName) override;

    // Appending needs the dataset open; cancelling and deleting a current row.
    void AppendPrinter();
    void AppendOutputRule();
    void AppendTemplate();
    void AppendTray();
    void CancelOutputRule();
    void CancelPrinter();
    void CancelPrinterType();
    void DeletePrinter();
    void DeleteOutputRule();
    void DeleteTemplateSetup();
    void DeleteTerminal();
    void DeleteTraySetup();

    // Copies the rules (keys) to every terminal (keys), skipping those a terminal
    // has already, with the rules' validation off meanwhile; then writes the rule
    // rows and, when that succeeded, reads them again. True when written.
    bool Copy2Terminal(const QList<int>& ATerminals, const QList<int>& ARules);

    // The parts of a document (Id 1 to 6) and the template groups of the rules
    // (Id, Name), built on first read.
    TRowSet& GetDocumentPart();
    TRowSet& GetTemplateGroup();
    void RestoreRuleFilter() override { ApplyRuleFilter(); }

protected:
    bool AllTerminalRules() const override { return true; }
    void AfterRulesOpen() override { ApplyRuleFilter(); }
    bool OffersEveryKind() const override { return true; }

private:
    // The manager's terminal's rules of the chosen kind (every kind before one is chosen).
    void ApplyRuleFilter();
    std::unique_ptr<TRowSet> FDocumentPart;
    std::unique_ptr<TRowSet> FTemplateGroup;
};

} // namespace vendrix
