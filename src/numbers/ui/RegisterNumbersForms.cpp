#include "numbers/ui/RegisterNumbersForms.h"

#include "core/ui/FormRegistry.h"
#include "numbers/ui/IdentitySetupForm.h"

namespace vendrix {

void RegisterNumbersForms()
{
    // The set-up with the bills and invoices counted per hotel, the other series
    // chain-wide. The customer card opens it with the chain's own choices.
    TFormRegistry::TEntry entry;
    entry.ClassName = QStringLiteral("TIdentitySetupForm");
    entry.Caption = QT_TRANSLATE_NOOP("TFormMenu", "Number series...");
    entry.MenuPlace = QT_TRANSLATE_NOOP("TFormMenu", "&Setup");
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
