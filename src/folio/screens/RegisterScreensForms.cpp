#include "folio/screens/RegisterScreensForms.h"

#include "core/ui/FormRegistry.h"
#include "folio/screens/TransactionDecoratorCalcForm.h"

namespace vendrix {

void RegisterScreensForms()
{
    // The grid folio window's dialogs.
    TFormRegistry::Register(QStringLiteral("TTransactionDecoratorCalcForm"),
                            [](QWidget* parent) { return new TTransactionDecoratorCalcForm(parent); });
}

} // namespace vendrix
