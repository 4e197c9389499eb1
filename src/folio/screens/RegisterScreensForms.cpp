#include "folio/screens/RegisterScreensForms.h"

#include "core/ui/FormRegistry.h"
#include "folio/screens/FolioBaseForm.h"
#include "folio/screens/TransactionDecoratorCalcForm.h"

namespace vendrix {

void RegisterScreensForms()
{
    // The grid folio window and its dialogs.
    TFormRegistry::Register(QStringLiteral("TFolioSaleTableForm"),
                            [](QWidget* parent) { return new TFolioSaleTableForm(parent); });
    TFormRegistry::Register(QStringLiteral("TTransactionDecoratorCalcForm"),
                            [](QWidget* parent) { return new TTransactionDecoratorCalcForm(parent); });
}

} // namespace vendrix
