#include "customers/ui/RegisterCustomersForms.h"

#include "core/ui/FormRegistry.h"
#include "customers/ui/ExChangeConverter.h"

namespace vendrix {

void RegisterCustomersForms()
{
    TFormRegistry::Register(QStringLiteral("TFormExchangeConverter"),
                            [](QWidget* parent) { return new TFormExchangeConverter(parent); });
}

} // namespace vendrix
