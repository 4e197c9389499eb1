/*
 * Enters three conference windows in TFormRegistry under their class names, each with a way it is
 * reached and a factory that creates it for a given parent.
 */
#include "conference/ui/RegisterConferenceForms.h"

#include "conference/ui/CustomerInstructorHallsForm.h"
#include "conference/ui/FormRecurringPattern.h"
#include "conference/ui/FormSelectConfRoom.h"
#include "core/ui/FormRegistry.h"

namespace vendrix {

void RegisterConferenceForms()
{
    TFormRegistry::Register(
        QStringLiteral("TformSelectConfRoom"),
        {TFormRegistry::NoRoad("the hall picker of the conference windows, which this program does not build")},
        [](QWidget* AParent) { return new TformSelectConfRoom(AParent); });
    // The window name and button name are plain strings, so a rename elsewhere still compiles and
    // has to be repeated here by hand.
    TFormRegistry::Register(QStringLiteral("TCustomerInstructorHallsForm"),
                            {{"TKunde", "btnEventsInstructorHall", false, "with the course halls"}},
                            [](QWidget* AParent) { return new TCustomerInstructorHallsForm(AParent); });
    TFormRegistry::Register(
        QStringLiteral("TFormRecurringPattern"),
        {TFormRegistry::NoRoad("the recurring meetings of the conference windows, which this program does not build")},
        [](QWidget* AParent) { return new TFormRecurringPattern(AParent); });
}

} // namespace vendrix
