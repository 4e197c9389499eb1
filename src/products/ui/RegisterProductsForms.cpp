#include "products/ui/RegisterProductsForms.h"

#include "core/ui/FormRegistry.h"
#include "products/ui/ProductColourFrames.h"

namespace vendrix {

void RegisterProductsForms()
{
    TFormRegistry::Register(QStringLiteral("TframeSingleProductColor"),
                            [](QWidget* AParent) -> QWidget* { return new TframeSingleProductColor(AParent); });
}

} // namespace vendrix
