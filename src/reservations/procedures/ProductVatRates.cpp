#include "reservations/procedures/ProductVatRates.h"

namespace vendrix {

using namespace PostingModel;

namespace {

const QString kWare = QStringLiteral("/*TProductVatRates.Rate*/SELECT WareNumber FROM ProductWareXtab"
                                     " WHERE ProductNumber = :pProduct ORDER BY ProductWareXtabID");

} // namespace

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
