#include "reservations/procedures/ProductVatRates.h"

#include "customers/CustomerFX.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

using namespace PostingModel;

namespace {

const QString kWare = QStringLiteral("/*TProductVatRates.Rate*/SELECT WareNumber FROM ProductWareXtab"
                                     " WHERE ProductNumber = :pProduct ORDER BY ProductWareXtabID");

const QString kHotel = QStringLiteral(
    "/*TProductVatRates.HotelCustomer*/SELECT COALESCE(HOTELNUMBER, 0), COALESCE(FkCustomerHotel, 0)"
    " FROM ReservationMain WHERE REFERENCENUMBER = :ReferenceNumber");

} // namespace

int ReservationHotelCustomer(TDbState& AState, int AReferenceNumber)
{
    TBaseQuery hotel(&AState);
    hotel.SetCommand(kHotel);
    hotel.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    hotel.Open();
    if (hotel.IsEmpty())
        return 0;
    int customer = hotel.FieldValue(1).toInt();
    if (customer <= 0)
        TCustomerFX::GetCustomerNumberFromHotelNumber(hotel.FieldValue(0).toInt(), customer);
    return customer;
}

TCurrency TProductVatRates::Rate(int AProduct, int AHotelCustomer)
{
    if (AProduct <= 0)
        return TCurrency();
    const auto key = std::make_pair(AProduct, AHotelCustomer);
    if (const auto found = FRates.constFind(key); found != FRates.constEnd())
        return *found;
    const int ware = Scalar(FState, kWare, Params(QStringLiteral("pProduct"), AProduct)).toInt();
    TCurrency rate;
    if (ware > 0) {
        const TWare w = FModel.Ware(ware);
        rate = SaleVatRate(FModel.Account(w.ResultAccount, w), AHotelCustomer);
    }
    FRates.insert(key, rate);
    return rate;
}

} // namespace vendrix
