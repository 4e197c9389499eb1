#include "cashbox/ui/RegisterCashboxForms.h"

#include "cashbox/ui/FormUserCashDesk.h"
#include "core/ui/FormRegistry.h"
#include "session/LoginSMX.h"

namespace vendrix {

void RegisterCashboxForms()
{
    // The dialog as the main window opens it: over the login's cash boxes, looked
    // up afresh for a signed-in user, in the petty cash mode.
    TFormRegistry::Register(QStringLiteral("TFormUserCashDesk"), {{TFormRegistry::kMainWindow, "aliActionCashDesk"}},
                            [](QWidget* parent) {
                                TLoginSMX* login = GetLoginSMX();
                                auto* form = new TFormUserCashDesk(parent);
                                if (login->SignedIn())
                                    login->RefreshCashBoxCD();
                                form->SetDataSource(&login->CashBoxCD());
                                form->SetUserId(login->SignedIn() ? login->UserIDNumber() : 0);
                                form->GoUpdateAmount();
                                return form;
                            });
}

} // namespace vendrix
