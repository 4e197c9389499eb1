#include "products/RegisterProducts.h"

#include "customers/PointOfSaleLookup.h"
#include "products/PointOfSalesFX.h"
#include "products/procedures/DifferentialProcedures.h"
#include "products/procedures/ProductPriceProcedures.h"
#include "products/procedures/ProductProcedures.h"

namespace vendrix {

void RegisterProducts()
{
    RegisterProductProcedures();
    RegisterProductPriceProcedures();
    RegisterDifferentialProcedures();
    TPointOfSaleLookup::SetProvider(&TPointOfSalesFX::GetNumberFromText);
    TPointOfSaleLookup::SetLivePointsProvider(&TPointOfSalesFX::LivePoints);
}

} // namespace vendrix
