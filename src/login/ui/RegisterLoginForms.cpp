#include "login/ui/RegisterLoginForms.h"

#include "core/ui/FormRegistry.h"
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
}

} // namespace vendrix
