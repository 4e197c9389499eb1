/*
 * Finds the VAT rate and result account of a product in steps: product to first ware, ware to
 * account, account and hotel customer to rate. Each step keeps its answers in a map of the object,
 * so a repeated question is not read again while the object lives. The ware and the account do not
 * depend on the hotel, so only the rate is keyed by both numbers.
 */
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
    // The customer set on the reservation's head wins; the hotel number is looked up only when
    // that is 0 or less, and the lookup fills customer by reference.
    int customer = hotel.FieldValue(1).toInt();
    if (customer <= 0)
        TCustomerFX::GetCustomerNumberFromHotelNumber(hotel.FieldValue(0).toInt(), customer);
    return customer;
}

int TProductVatRates::ProductWare(int AProduct)
{
    if (AProduct <= 0)
        return 0;
    if (const auto found = FWares.constFind(AProduct); found != FWares.constEnd())
        return *found;
    const int ware = Scalar(FState, kWare, Params(QStringLiteral("pProduct"), AProduct)).toInt();
    // A 0 is stored too, so a product without a ware is not looked up again.
    FWares.insert(AProduct, ware);
    return ware;
}

// The reference points into FAccounts; the callers here take what they need from it at once and do
// not keep it.
const TAccount& TProductVatRates::AccountOf(int AWare)
{
    auto found = FAccounts.find(AWare);
    if (found == FAccounts.end()) {
        const TWare w = FModel.Ware(AWare);
        found = FAccounts.insert(AWare, FModel.Account(w.ResultAccount, w));
    }
    return *found;
}

TCurrency TProductVatRates::Rate(int AProduct, int AHotelCustomer)
{
    const int ware = ProductWare(AProduct);
    return ware > 0 ? WareRate(ware, AHotelCustomer) : TCurrency();
}

int TProductVatRates::Account(int AProduct)
{
    const int ware = ProductWare(AProduct);
    return ware > 0 ? WareAccount(ware) : 0;
}

TCurrency TProductVatRates::WareRate(int AWare, int AHotelCustomer)
{
    if (AWare <= 0)
        return TCurrency();
    const auto key = std::make_pair(AWare, AHotelCustomer);
    if (const auto found = FRates.constFind(key); found != FRates.constEnd())
        return *found;
    const TCurrency rate = SaleVatRate(AccountOf(AWare), AHotelCustomer);
    FRates.insert(key, rate);
    return rate;
}

int TProductVatRates::WareAccount(int AWare)
{
    return AWare > 0 ? AccountOf(AWare).Number : 0;
}

} // namespace vendrix
