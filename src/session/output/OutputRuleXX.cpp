#include "session/output/OutputRuleXX.h"

#include "data/DbState.h"
#include "session/output/OutputRuleSetupMX.h"
#include "settings/SetUpRight.h"

namespace vendrix {

TOutputRuleXX::TOutputRuleXX() : TBaseXX(false, QStringLiteral("TOutputRuleXX"))
{
    FOwnMX = std::make_unique<TOutputRuleSetupMX>(FState);
    FMX = FOwnMX.get();
}

TOutputRuleXX::TOutputRuleXX(TOutputRuleBaseMX* AMX)
    : TBaseXX(false, QStringLiteral("TOutputRuleXX")), FMX(AMX), FGivenState(AMX->State())
{
    FMX->SetState(FState);
}

TOutputRuleXX::~TOutputRuleXX()
{
    // A given manager outlives the controller: it goes back to its own state.
    if (!FOwnMX)
        FMX->SetState(FGivenState);
}

QString TOutputRuleXX::PrinterName()
{
    TBasicClient& printers = FMX->Printer().Client();
    if (!printers.Active() || printers.IsEmpty())
        return QString();
    return printers.FieldByName(QStringLiteral("FullPath")).toString();
}

void TOutputRuleXX::SetOnNotifyView(std::function<void()> AHandler)
{
    FMX->OnNotifyView = std::move(AHandler);
}

bool TOutputRuleXX::SetUpRefused()
{
    FRefusal = SetUpRefusal(srHotelSetUp);
    if (FRefusal.isEmpty())
        return false;
    FEditable = false;
    return true;
}

bool TOutputRuleXX::LoadSetUp(const QString& ATerminal)
{
    if (SetUpRefused())
        return false;
    FMX->OutputRuleCurrent().SetTerminalName4Client(ATerminal);
    FMX->SetDataKind(psetTerminal);
    FMX->SetDataKind(psetPrinter);
    return true;
}

bool TOutputRuleXX::ApplyData()
{
    if (!Editable())
        return false;
    // The rules name the printers every till of the terminal prints on, whichever
    // window changed them.
    CheckSetUpRight(srHotelSetUp);
    // Within a save the save's transaction; alone, one of its own that ends here.
    const bool own = !FState->InTransaction();
    StartTransaction(ClassName() + QStringLiteral(".ApplyData"));
    bool applied = false;
    try {
        applied = FMX->ApplyUpdates(ClassName() + QStringLiteral(".ApplyData"));
        if (own)
            FState->Commit();
    } catch (...) {
        if (own) {
            try {
                FState->RollBack();
            } catch (...) {
            }
        }
        throw;
    }
    if (applied)
        DiscardData();
    return applied;
}

void TOutputRuleXX::DiscardData()
{
    FMX->DiscardData();
}

bool TOutputRuleXX::GetModified()
{
    FModified = Editable() && (FMX->Modified() || FModified);
    return FModified;
}

bool TOutputRuleXX::RefreshData()
{
    // The set-up's own manager loads only for a user with the right; the dialog of
    // a till's choice works on the till's manager and needs none.
    if (FOwnMX && SetUpRefused())
        return false;
    bool refreshed = false;
    try {
        refreshed = FMX->ReloadData();
    } catch (...) {
        FEditable = false;
        throw;
    }
    if (!refreshed)
        FEditable = false;
    return refreshed;
}

bool TOutputRuleXX::SaveData(bool AIsDeleting)
{
    const bool saved = TBaseXX::SaveData(AIsDeleting);
    if (saved)
        FModified = false;
    return saved;
}

bool TOutputRuleXX::SaveAndKeepData(bool ADoRefresh, bool AIsDeleting)
{
    const bool saved = TBaseXX::SaveAndKeepData(ADoRefresh, AIsDeleting);
    if (saved)
        FModified = false;
    return saved;
}

bool TOutputRuleXX::ValidateData()
{
    return Editable() && FMX->ValidateData();
}

} // namespace vendrix
