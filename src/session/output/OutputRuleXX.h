#pragma once
// The controller of the output-rule dialog: works on its own set-up manager or
// on a given one (the shared run-time manager when a document asks the user to
// choose its rule). Like every controller, a save writes everything in one short
// transaction and a failed save keeps every edit.

#include "data/framework/BaseXX.h"
#include "session/output/OutputRuleBaseMX.h"

#include <functional>
#include <memory>

namespace vendrix {

class TOutputRuleXX : public TBaseXX {
public:
    // With a manager of its own (a TOutputRuleSetupMX on the controller's state).
    TOutputRuleXX();
    // On the given manager, which is handed the controller's state; not modified.
    explicit TOutputRuleXX(TOutputRuleBaseMX* AMX);
    ~TOutputRuleXX() override;
    QString ClassName() const override { return QStringLiteral("TOutputRuleXX"); }

    TOutputRuleBaseMX* OutputRuleMX() const { return FMX; }
    // The FullPath of the manager's current printer.
    QString PrinterName();
    // Passed on to the manager.
    void SetOnNotifyView(std::function<void()> AHandler);
    void SetModifiedFlag(bool AValue) { FModified = AValue; }
    // The set-up of ATerminal's rules with the printers they print on; refused
    // (false, Refusal says why, nothing loaded) without the hotel set-up right.
    bool LoadSetUp(const QString& ATerminal);

    bool ApplyData() override;
    void DiscardData() override;
    bool GetModified() override;
    bool RefreshData() override;
    bool SaveData(bool AIsDeleting = false) override;
    bool SaveAndKeepData(bool ADoRefresh, bool AIsDeleting = false) override;
    bool ValidateData() override;

protected:
    std::vector<TBasicClient*> Clients() override { return FMX->Clients(); }

private:
    // Without the hotel set-up right: true, not editable, Refusal saying why.
    bool SetUpRefused();
    std::unique_ptr<TOutputRuleBaseMX> FOwnMX;
    TOutputRuleBaseMX* FMX;
    TDbState* FGivenState = nullptr;
    bool FModified = false;
};

} // namespace vendrix
