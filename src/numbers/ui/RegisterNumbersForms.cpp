#include "numbers/ui/RegisterNumbersForms.h"

#include "core/ui/FormRegistry.h"
#include "numbers/ui/IdentitySetupForm.h"
#include "settings/SetUpRight.h"

namespace vendrix {

void RegisterNumbersForms()
{
    // The set-up with the bills and invoices counted per hotel, the other series
    // chain-wide. The customer card opens it with the chain's own choices.
    TFormRegistry::TEntry entry;
    entry.ClassName = QStringLiteral("TIdentitySetupForm");
    entry.Caption = QT_TRANSLATE_NOOP("TFormMenu", "Number series...");
    entry.MenuPlace = QT_TRANSLATE_NOOP("TFormMenu", "&Setup");
    // The counters of every hotel of the chain are the master login's to correct:
    // greyed for the others rather than offered and refused.
    entry.Allowed = [] { return SetUpRefusal(srMasterLogin).isEmpty(); };
    entry.Roads = {{TFormRegistry::kMainWindow, "aliTIdentitySetupForm", false, "the master login"}};
    entry.Factory = [](QWidget* parent) -> QWidget* {
        auto* form = new TIdentitySetupForm(parent);
        auto xx = std::make_unique<TIdentityXX>();
        if (!xx->LoadData(true, false, false, false) && !xx->Refusal().isEmpty())
            return TFormRegistry::Refused(parent, form, xx->Refusal());
        form->SetXX(std::move(xx));
        return form;
    };
    TFormRegistry::Register(std::move(entry));
}

} // namespace vendrix
