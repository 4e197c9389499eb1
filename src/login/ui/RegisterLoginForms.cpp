#include "login/ui/RegisterLoginForms.h"

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "dialogs/PersonnelChoice.h"
#include "login/ui/FormLogin.h"
#include "login/ui/FromPasswordWarning.h"
#include "login/ui/MasterPasswdDlg.h"
#include "login/ui/PersonnelSelectForm.h"

namespace vendrix {

void RegisterLoginForms()
{
    // The login dialog as it shows: the frame filled for the last login's hotel.
    TFormRegistry::Register(QStringLiteral("TFormLogin"), [](QWidget* parent) {
        auto* form = new TFormLogin(parent);
        form->Prepare();
        return form;
    });
    TFormRegistry::Register(QStringLiteral("TMasterPasswdDlg"),
                            [](QWidget* parent) { return new TMasterPasswdDlg(parent); });
    TFormRegistry::Register(QStringLiteral("TFromPasswordWarning"),
                            [](QWidget* parent) { return new TFromPasswordWarning(parent); });
    TFormRegistry::Register(QStringLiteral("TPersonnelSelectForm"),
                            [](QWidget* parent) { return new TPersonnelSelectForm(parent); });
    // The windows below the login area choose personnel through this picker.
    TPersonnelChoice::Install([](QWidget* AParent, const QString& ACheckedCSV) -> std::optional<QString> {
        TPersonnelSelectForm form(AParent);
        form.SetCheckedPersonnelCSV(ACheckedCSV);
        if (form.ShowModal() != mrOk)
            return std::nullopt;
        return form.CheckedPersonnelCSV();
    });
}

} // namespace vendrix
