#include "products/RegisterProducts.h"

#include "customers/PointOfSaleLookup.h"
#include "products/PointOfSalesFX.h"
#include "products/colours/ColorMX.h"
#include "products/procedures/DifferentialProcedures.h"
#include "products/procedures/ProductPriceProcedures.h"
#include "products/procedures/ProductProcedures.h"
#include "rooms/availability/AvailabilityServices.h"

namespace vendrix {

namespace {

// The availability overview's day colour: the colour of the date for the hotel.
class TProductDayColours final : public IDayColourService {
public:
    int GetDayColor(int AHotelCustomerNumber, const QDate& ADate, int AAvailability) override
    {
        bool automatic = false;
        return TColorMX::GetDayColor(AHotelCustomerNumber, ADate, AAvailability, automatic);
    }
};

} // namespace

void RegisterProducts()
{
    RegisterProductProcedures();
    RegisterProductPriceProcedures();
    RegisterDifferentialProcedures();
    TPointOfSaleLookup::SetProvider(&TPointOfSalesFX::GetNumberFromText);
    TPointOfSaleLookup::SetLivePointsProvider(&TPointOfSalesFX::LivePoints);
    TDayColourService::Install(std::make_shared<TProductDayColours>());
}

} // namespace vendrix
