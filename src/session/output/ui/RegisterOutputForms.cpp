/*
 * Enters two forms in the registry by name. The rule dialog gets a menu caption and a factory that
 * loads the rules before the form receives them; the printer picker gets a note in place of a menu
 * entry, and a factory that only constructs it.
 */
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
    TFormRegistry::Register({QStringLiteral("TOutputRuleClientForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Output rules..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Setup"),
                             {},
                             [](QWidget* parent) -> QWidget* {
                                 auto* form = new TOutputRuleClientForm(parent);
                                 auto* xx = new TOutputRuleXX;
                                 TLoginSMX* login = GetLoginSMX();
                                 // Without a login an empty terminal name is passed, and LoadSetUp
                                 // decides whether that is refused.
                                 if (!xx->LoadSetUp(login ? login->Terminal() : QString())) {
                                     // The text is fetched while xx still exists. The form has not
                                     // been given xx at this point, so it is deleted here and the
                                     // form goes to Refused without it.
                                     const QString refusal = xx->Refusal();
                                     delete xx;
                                     return TFormRegistry::Refused(parent, form, refusal);
                                 }
                                 form->SetXX(xx);
                                 return form;
                             }});
    TFormRegistry::Register(QStringLiteral("TPrinterForm"),
                            {TFormRegistry::NoRoad("no window of this program opens it")},
                            [](QWidget* parent) { return new TPrinterForm(parent); });
}

} // namespace vendrix
