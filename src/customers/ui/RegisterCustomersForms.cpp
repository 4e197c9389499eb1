#include "customers/ui/RegisterCustomersForms.h"

#include "core/ui/FormRegistry.h"
#include "customers/ui/ExChangeConverter.h"

void RegisterCustomersForms()
{
    TFormRegistry::Register(QStringLiteral("TFormExchangeConverter"),
                            [](QWidget* parent) { return new TFormExchangeConverter(parent); });
}
