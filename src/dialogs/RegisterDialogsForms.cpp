/*
 * Enters four dialogs in the form registry under their class names, each with the places that open
 * it and a function that creates it. Nothing is built here: a dialog comes into being when its
 * function is called with a parent, and the function returns a plain pointer to it.
 */
#include "dialogs/RegisterDialogsForms.h"

#include "core/ui/FormRegistry.h"
#include "dialogs/DlgOpen.h"
#include "dialogs/OutOfOrderPeriodForm.h"
#include "dialogs/ResSelectStatusForm.h"
#include "dialogs/SpecStartTime.h"

namespace vendrix {

void RegisterDialogsForms()
{
    TFormRegistry::Register(QStringLiteral("TDlgOpen"), {{TFormRegistry::kMainWindow, "ActionTableRoom"}},
                            [](QWidget* parent) { return new TDlgOpen(parent); });
    TFormRegistry::Register(QStringLiteral("TFormSpecStartTime"),
                            {{"TTablesForm", "Newres1", false, "several tables chosen"}},
                            [](QWidget* parent) { return new TFormSpecStartTime(parent); });
    TFormRegistry::Register(
        QStringLiteral("TPeriodSelectionForm"),
        {TFormRegistry::NoRoad("no window of this program opens it: the note dialog's period is not asked for")},
        [](QWidget* parent) { return new TPeriodSelectionForm(parent); });
    // The status picker with the open-invoices list's statuses ticked; the Rooms
    // list and the Tables overview open it from their status button.
    TFormRegistry::Register(QStringLiteral("TResSelectStatusForm"),
                            {{"TformMultiPurposeVendrix", "sbSelectStatuses"}, {"TTablesForm", "sbSelectStatuses"}},
                            [](QWidget* parent) {
                                auto* form = new TResSelectStatusForm(parent);
                                // CheckedButtons has to be filled before ShowButtons, which copies
                                // it to the list's ticks. Called the other way round, the list
                                // would stay unticked until the form's show event copied the set
                                // again.
                                form->CheckedButtons = TReservationStatusSet{}.Include(rsConfirmed).Include(rsInhouse);
                                form->ShowButtons();
                                return form;
                            });
}

} // namespace vendrix
