/*
 * Connects the product code to the interfaces through which other modules reach it. Two small
 * adapters forward day colours and rate questions to the product classes; they hold no data, so
 * one instance of each can serve every caller. RegisterProducts installs them along with the
 * procedures, lookup functions and a folio callback, and has to run before those services are
 * used.
 */
#include "products/RegisterProducts.h"

#include "customers/hotels/PointOfSaleLookup.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "products/PostProductFX.h"
#include "products/ProductLinksFX.h"
#include "products/PointOfSalesFX.h"
#include "products/ProductExtendedFX.h"
#include "products/ProductMX.h"
#include "products/colours/ColorMX.h"
#include "products/procedures/BookedPackageShares.h"
#include "products/procedures/CapacityProcedures.h"
#include "products/procedures/DifferentialProcedures.h"
#include "products/procedures/MaintenanceProcedures.h"
#include "products/procedures/ProductPriceProcedures.h"
#include "products/procedures/PostProductProcedures.h"
#include "products/procedures/ProductProcedures.h"
#include "products/procedures/ProductReportProcedures.h"
#include "rooms/availability/AvailabilityServices.h"

namespace vendrix {

namespace {

// The availability overview's day colour: the colour of the date for the hotel.
class TProductDayColours final : public IDayColourService {
public:
    int GetDayColor(int AHotelCustomerNumber, const QDate& ADate, int AAvailability) override
    {
        // TColorMX also reports through this flag; the interface has no place for it, so the value
        // is dropped.
        bool automatic = false;
        return TColorMX::GetDayColor(AHotelCustomerNumber, ADate, AAvailability, automatic);
    }
};

// The reservation rows' prices, rate periods, validity and product facts.
class TProductRatePricing final : public IRatePricing {
public:
    // The state passed in is not used; the prices are worked out on a TProductFX made with its
    // default state. True says that the calculation was run and tells nothing about the prices
    // found.
    bool CalculatePrices(TDbState*, const TProductCalcPriceRecord& ARecord, TCurrency& ATotalPrice,
                         TCurrency& AArrivalPrice, bool& AForcePriceOverwrite) override
    {
        TProductFX products;
        products.CalculatePrices(ARecord, ATotalPrice, AArrivalPrice, AForcePriceOverwrite);
        return true;
    }
    bool CalculatePricesExt(TDbState*, const TLinePriceRequest& ARequest, TCurrency& ADayPrice,
                            TCurrency& ATotalPrice) override
    {
        TProductFX::TSlot periods[4];
        // Turns the request's parallel arrays into one slot per rate period. The first period
        // starts on day 1 whatever Day[0] holds: with Day = {5, 3, 0, 0} the slots get the days 1,
        // 3, 0 and 0.
        for (size_t i = 0; i < 4; ++i)
            periods[i] = {ARequest.ProductNumber[i], i == 0 ? 1 : ARequest.Day[i], ARequest.PriceOverwritten[i],
                          ARequest.DayPrice[i]};
        TProductFX::CalculatePricesExt(ARequest.ArrivalDate, ARequest.DepartureDate, ARequest.RoomTypeNumber,
                                       ARequest.NumberOfRooms, ARequest.Adults, ARequest.Children1, ARequest.Children2,
                                       periods, ARequest.HotelNumber, ADayPrice, ATotalPrice);
        return true;
    }
    bool GetAddonPrice(TDbState*, int AProductNumber, const TCurrency& AFirstDayPrice, const QDate& AArrival, int ADays,
                       int ARoomTypeNumber, int AAdultPax, int AChild1Pax, int AChild2PAX,
                       TCurrency& AAddonPrice) override
    {
        // The day count is clamped before it is narrowed to 16 bits, so -2 becomes 0 and 70000
        // becomes 65535 instead of wrapping round. The guest counts are cast without a clamp and
        // have to fit a signed 16-bit number.
        TProductFX::GetAddonPrice(AProductNumber, AFirstDayPrice, AArrival,
                                  static_cast<quint16>(qBound(0, ADays, 65535)), ARoomTypeNumber,
                                  static_cast<qint16>(AAdultPax), static_cast<qint16>(AChild1Pax),
                                  static_cast<qint16>(AChild2PAX), AAddonPrice);
        return true;
    }
    bool RateCalculator(TDbState*, const TPlusProductParams& AParams, TPlusProductRec& ARec) override
    {
        return TProductMX::RateCalculator(AParams, ARec);
    }
    // The short form of the check: both dates are taken at midnight, the day colour and allotment
    // options are off, and the reasons for a refusal are discarded. A caller that needs the
    // reasons or times of day uses IsProductValidFor.
    bool IsProductValid(int AProductNumber, int AHotelNumber, const QDate& AStart, const QDate& AEnd) override
    {
        TProductConditionErrors errors;
        return TProductMX::IsProductValid(AProductNumber, AHotelNumber, QDateTime(AStart, QTime(0, 0)),
                                          QDateTime(AEnd, QTime(0, 0)), false, false, errors);
    }
    bool IsProductValidFor(int AProductNumber, int AHotelNumber, const QDateTime& AStart, const QDateTime& AEnd,
                           bool ACheckForMatchingDayColor, bool AVacantRoomsInclAllotment,
                           TProductConditionErrors& AErrors) override
    {
        return TProductMX::IsProductValid(AProductNumber, AHotelNumber, AStart, AEnd, ACheckForMatchingDayColor,
                                          AVacantRoomsInclAllotment, AErrors);
    }
    bool ProductExists(int AProductNumber) override { return TProductFX::Shared().FindNumber(AProductNumber); }
    bool GetPriceOverwrite(int AProductNumber) override { return TProductFX::GetPriceOverwrite(AProductNumber); }
    bool GetAlwaysSetPriceOverwrite(int AProductNumber) override
    {
        return TProductExtendedFX::GetAlwaysSetPriceOverwrite(AProductNumber);
    }
    bool UseDefaultBookTimeForRooms(int AProductNumber1, int AProductNumber2, int AProductNumber3,
                                    int AProductNumber4) override
    {
        return TProductExtendedFX::UseDefaultBookTimeForRooms(AProductNumber1, AProductNumber2, AProductNumber3,
                                                              AProductNumber4);
    }
    TNameListSetting GetNamelistSetting(int AProductNumber) override
    {
        return TProductFX::GetNamelistSetting(AProductNumber);
    }
    // One question for two settings: ASegment true asks about the segment, false about the point
    // of sale.
    bool SetsReservationBasic(int AProductNumber, bool ASegment) override
    {
        return ASegment ? TProductExtendedFX::GetSetOneSegment(AProductNumber)
                        : TProductExtendedFX::GetSetOnePOS(AProductNumber);
    }
    void GetSegmentAndPOS(int AProductNumber, int& ASegment, int& APOS) override
    {
        TProductMX::GetSegmentAndPOS(AProductNumber, ASegment, APOS);
    }
    // The product linked to this one by the relation prtOvernightProduct in the product-to-product
    // table.
    int OvernightProduct(int AProductNumber) override
    {
        return TProductsProductsXTabFX::Get(AProductNumber, prtOvernightProduct);
    }
};

} // namespace

// The procedures are registered first, then the hooks are set. The hooks hand over functions and
// objects without calling them here, so no product data is read by those lines.
void RegisterProducts()
{
    RegisterProductProcedures();
    RegisterCapacityProcedures();
    RegisterProductPriceProcedures();
    RegisterDifferentialProcedures();
    RegisterPostProductProcedures();
    RegisterMaintenanceProcedures();
    RegisterProductReportProcedures();
    TPointOfSaleLookup::SetProvider(&TPointOfSalesFX::GetNumberFromText);
    TPointOfSaleLookup::SetLivePointsProvider(&TPointOfSalesFX::LivePoints);
    // Ownership passes to the service through the shared pointer; nothing here keeps a reference
    // to the adapter.
    TDayColourService::Install(std::make_shared<TProductDayColours>());
    TRatePricing::Install(std::make_shared<TProductRatePricing>());
    BookedFigures().Install(&ProductBookedFigures);
    // The lambda captures nothing and takes the reference and guest numbers from the folio it is
    // given at the moment of the call, so that folio must be loaded by then.
    TFolioXX::InstallDayProductDepartureCharge([](TFolioMX& AFolio) {
        return TPostProductFX::NeedDayProductDepartureCharge(AFolio.LoadedReferenceNumber(),
                                                             AFolio.LoadedGuestNumber());
    });
}

} // namespace vendrix
