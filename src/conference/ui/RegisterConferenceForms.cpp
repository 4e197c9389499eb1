#include "conference/ui/RegisterConferenceForms.h"

#include "conference/ui/CustomerInstructorHallsForm.h"
#include "conference/ui/FormRecurringPattern.h"
#include "conference/ui/FormSelectConfRoom.h"
#include "core/ui/FormRegistry.h"

namespace vendrix {

void RegisterConferenceForms()
{
    TFormRegistry::Register(QStringLiteral("TformSelectConfRoom"),
                            [](QWidget* AParent) { return new TformSelectConfRoom(AParent); });
    TFormRegistry::Register(QStringLiteral("TCustomerInstructorHallsForm"),
                            [](QWidget* AParent) { return new TCustomerInstructorHallsForm(AParent); });
    TFormRegistry::Register(QStringLiteral("TFormRecurringPattern"),
                            [](QWidget* AParent) { return new TFormRecurringPattern(AParent); });
}

} // namespace vendrix
