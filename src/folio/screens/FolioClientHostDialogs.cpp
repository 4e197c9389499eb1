#include "core/ClassNameKey.h"
#include "core/ui/FormRegistry.h"
#include "folio/controller/FolioXX.h"
#include "folio/screens/AddressTypeForm.h"
#include "folio/screens/FolioClientHost.h"
#include "session/output/OutputRuleXX.h"
#include "forms/FormChildBase.h"

#include <QMdiArea>
#include <QPointer>
#include <QWidget>

namespace vendrix {

namespace {
const char* const kOutputRuleForm = "vendrix::TOutputRuleClientForm";
} // namespace

bool TFolioClientHost::ShowAddressType(QObject* ASender, TFolioXX& AController, std::unique_ptr<TFolioXX>& AOwned)
{
    QWidget* owner = qobject_cast<QWidget*>(ASender);
    if (!owner)
        owner = qobject_cast<QWidget*>(MainWindow());
    if (!owner)
        return false;
    // A window of its own over its owner, freed when it closes.
    auto* form = new TAddressTypeForm(owner);
    form->setWindowFlag(Qt::Dialog);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->SetFolio(&AController);
    // Bound, the dialog frees a controller made for it (one kept by its window it
    // leaves alone).
    if (AOwned.get() == &AController)
        (void)AOwned.release();
    form->show();
    return true;
}

bool TFolioClientHost::BringOutputRuleClientToFront()
{
    QWidget* main = qobject_cast<QWidget*>(MainWindow());
    if (!main)
        return false;
    for (QWidget* child : main->findChildren<QWidget*>())
        if (child->inherits(kOutputRuleForm)) {
            child->raise();
            child->activateWindow();
            return true;
        }
    return false;
}

bool TFolioClientHost::ShowOutputRuleClient(std::unique_ptr<TOutputRuleXX>& AController)
{
    QWidget* main = qobject_cast<QWidget*>(MainWindow());
    if (!main || !AController)
        return false;
    // The dialog is the output area's: made by its registered name.
    QPointer<TFormChildBase> form = qobject_cast<TFormChildBase*>(
        TFormRegistry::Create(ClassNameKey(kOutputRuleForm), main));
    if (!form)
        return false;
    form->SetXX(AController.release());
    form->ShowModal();
    // The dialog closes itself on its way out; one still there goes now.
    delete form.data();
    return true;
}

} // namespace vendrix
