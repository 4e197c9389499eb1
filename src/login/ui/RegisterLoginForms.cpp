/*
 * Makes the login dialogs known to the form registry, each with a factory that builds it for a
 * given parent, and installs the personnel picker behind TPersonnelChoice. Code that needs
 * personnel can then ask through TPersonnelChoice without including the picker form.
 */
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
    TFormRegistry::Register(QStringLiteral("TFormLogin"), {{TFormRegistry::kMainWindow, "aliFileUserSwitch"}},
                            [](QWidget* parent) {
                                auto* form = new TFormLogin(parent);
                                // Without this step the factory would hand out a dialog that is
                                // built but not yet filled.
                                form->Prepare();
                                return form;
                            });
    TFormRegistry::Register(QStringLiteral("TMasterPasswdDlg"),
                            {TFormRegistry::NoRoad("the login asks for the master password in it")},
                            [](QWidget* parent) { return new TMasterPasswdDlg(parent); });
    TFormRegistry::Register(QStringLiteral("TFromPasswordWarning"),
                            {TFormRegistry::NoRoad("the login warns of a password about to run out in it")},
                            [](QWidget* parent) { return new TFromPasswordWarning(parent); });
    TFormRegistry::Register(QStringLiteral("TPersonnelSelectForm"),
                            {TFormRegistry::NoRoad("a sale's user change picks the operator in it")},
                            [](QWidget* parent) { return new TPersonnelSelectForm(parent); });
    // The windows below the login area choose personnel through this picker.
    TPersonnelChoice::Install([](QWidget* AParent, const QString& ACheckedCSV) -> std::optional<QString> {
        // Lives only for this call. The ids are set before ShowModal, so the form's showEvent
        // turns them into ticks.
        TPersonnelSelectForm form(AParent);
        form.SetCheckedPersonnelCSV(ACheckedCSV);
        // A cancelled choice gives no value at all, while OK with nobody ticked gives an empty
        // string; callers can thus tell "leave as it was" from "nobody".
        if (form.ShowModal() != mrOk)
            return std::nullopt;
        return form.CheckedPersonnelCSV();
    });
}

} // namespace vendrix
