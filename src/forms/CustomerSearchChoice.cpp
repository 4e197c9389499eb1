/*
 * Creates the customer search through the form registry, shows it modally and copies its result
 * out before deleting it, reaching the form only by class name, dynamic property names and a
 * child's object name, which must match those of the search.
 */
#include "forms/CustomerSearchChoice.h"

#include "core/ClassNameKey.h"
#include "core/ui/FormRegistry.h"
#include "forms/FormOrvanta.h"

#include <QPointer>
#include <QPushButton>

namespace vendrix {

TCustomerSearchChoice ChooseFromCustomerSearch(QWidget* AParent, bool ALiveOnly)
{
    // A form that is not a TFormOrvanta ends as null here too.
    QPointer<TFormOrvanta> search = qobject_cast<TFormOrvanta*>(
        TFormRegistry::Create(ClassNameKey("vendrix::TCustomerSearchForm"), AParent));
    if (!search)
        return {};
    search->setWindowFlag(Qt::Dialog);
    if (ALiveOnly) {
        search->setProperty("IncludeDeletedCustomers", false);
        search->setProperty("ShowReservationStatus", false);
        if (auto* add = search->findChild<QPushButton*>(QStringLiteral("NewButton")))
            add->hide();
    }
    TCustomerSearchChoice choice;
    choice.ModalResult = search->ShowModal();
    // The search may have gone with its parent while it was shown.
    choice.CustomerNumber = search ? search->property("SelectedCustomerNumber").toInt() : 0;
    delete search.data();
    return choice;
}

} // namespace vendrix
