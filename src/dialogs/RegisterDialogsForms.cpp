#include "dialogs/RegisterDialogsForms.h"

#include "core/ui/FormRegistry.h"
#include "dialogs/DlgOpen.h"
#include "dialogs/OutOfOrderPeriodForm.h"
#include "dialogs/ResSelectStatusForm.h"
#include "dialogs/SpecStartTime.h"

namespace vendrix {

void RegisterDialogsForms()
{
    TFormRegistry::Register(QStringLiteral("TDlgOpen"), [](QWidget* parent) { return new TDlgOpen(parent); });
    TFormRegistry::Register(QStringLiteral("TFormSpecStartTime"),
                            [](QWidget* parent) { return new TFormSpecStartTime(parent); });
    TFormRegistry::Register(QStringLiteral("TPeriodSelectionForm"),
                            [](QWidget* parent) { return new TPeriodSelectionForm(parent); });
    // The status picker with the open-invoices list's statuses ticked.
    TFormRegistry::Register(QStringLiteral("TResSelectStatusForm"), [](QWidget* parent) {
        auto* form = new TResSelectStatusForm(parent);
        form->CheckedButtons = TReservationStatusSet{}.Include(rsConfirmed).Include(rsInhouse);
        form->ShowButtons();
        return form;
    });
}

} // namespace vendrix
