#include "session/output/ui/RegisterOutputForms.h"

#include "core/ui/FormRegistry.h"
#include "session/LoginSMX.h"
#include "session/output/OutputRuleBaseMX.h"
#include "session/output/OutputRuleXX.h"
#include "session/output/ui/OutputRuleClientForm.h"
#include "session/output/ui/PrinterForm.h"

namespace vendrix {

void RegisterOutputForms()
{
    // The set-up of this terminal's rules with the printers they print on.
    TFormRegistry::Register({QStringLiteral("TOutputRuleClientForm"), QT_TRANSLATE_NOOP("TFormMenu", "Output rules..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Setup"),
                             {},
                             [](QWidget* parent) {
                                 auto* form = new TOutputRuleClientForm(parent);
                                 auto* xx = new TOutputRuleXX;
                                 TOutputRuleBaseMX* mx = xx->OutputRuleMX();
                                 TLoginSMX* login = GetLoginSMX();
                                 mx->OutputRuleCurrent().SetTerminalName4Client(login ? login->Terminal() : QString());
                                 mx->SetDataKind(psetTerminal);
                                 mx->SetDataKind(psetPrinter);
                                 form->SetXX(xx);
                                 return form;
                             }});
    TFormRegistry::Register(QStringLiteral("TPrinterForm"), [](QWidget* parent) { return new TPrinterForm(parent); });
}

} // namespace vendrix
