#include "frontdesk/ui/RegisterFrontdeskForms.h"

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "frontdesk/commands/AllocateRoomGUI.h"
#include "frontdesk/ui/AllocationOptionsUnit_LW10.h"

namespace vendrix {

void RegisterFrontdeskForms()
{
    TFormRegistry::Register(QStringLiteral("TAllocationOptions_LW10"),
                            [](QWidget* AParent) { return new TAllocationOptions_LW10(AParent); });
    AllocationOptionsDialog().Install(
        [](QObject* ACallingForm, TAllocationOptionRecord& AOptions, const QString& ATypes) {
            TAllocationOptions_LW10 form(qobject_cast<QWidget*>(ACallingForm));
            form.SetAllocationOptions(&AOptions);
            form.ShowHideBookedTypes(ATypes);
            return form.ShowModal() == mrOk;
        });
}

} // namespace vendrix
