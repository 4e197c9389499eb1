#include "products/RegisterProducts.h"

#include "customers/PointOfSaleLookup.h"
#include "products/PointOfSalesFX.h"
#include "products/procedures/ProductProcedures.h"

namespace vendrix {

void RegisterProducts()
{
    RegisterProductProcedures();
    TPointOfSaleLookup::SetProvider(&TPointOfSalesFX::GetNumberFromText);
}

} // namespace vendrix
