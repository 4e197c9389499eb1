#include "folio/screens/RegisterScreensForms.h"

#include "core/ui/FormRegistry.h"
#include "folio/screens/AddressTypeForm.h"

namespace vendrix {

void RegisterScreensForms()
{
    // The address type dialog, unbound: the folio client binds it to a folio.
    TFormRegistry::Register(QStringLiteral("TAddressTypeForm"),
                            [](QWidget* parent) { return new TAddressTypeForm(parent); });
}

} // namespace vendrix
