#include "conference/ui/RegisterConferenceForms.h"

#include "conference/ui/FormSelectConfRoom.h"
#include "core/ui/FormRegistry.h"

namespace vendrix {

void RegisterConferenceForms()
{
    TFormRegistry::Register(QStringLiteral("TformSelectConfRoom"),
                            [](QWidget* AParent) { return new TformSelectConfRoom(AParent); });
}

} // namespace vendrix
