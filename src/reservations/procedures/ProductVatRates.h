#pragma once
// The VAT rate a rate product's nights are sold at in a hotel (by its customer
// number): the rate of the result account of the product's first ware
// (ProductWareXtab), as a posting of that ware books it; 0 for a product without
// a ware. The same for a ware of its own (a packet item's). Each product, ware and
// hotel is read once, on the state given.

#include "core/Currency.h"
#include "folio/procedures/PostingModel.h"

#include <QMap>
#include <utility>

namespace vendrix {

class TProductVatRates {
public:
    TProductVatRates(TDbState& AState, const QString& AProcedure) : FState(AState), FModel(AState, AProcedure) {}

    TCurrency Rate(int AProduct, int AHotelCustomer);
    // The result account a sale of the product's first ware is booked on; 0 when
    // the product has no ware.
    int Account(int AProduct);
    TCurrency WareRate(int AWare, int AHotelCustomer);
    int WareAccount(int AWare);

private:
    int ProductWare(int AProduct);
    const PostingModel::TAccount& AccountOf(int AWare);

    TDbState& FState;
    PostingModel::TPostingModel FModel;
    QMap<std::pair<int, int>, TCurrency> FRates;
    QMap<int, int> FWares;
    QMap<int, PostingModel::TAccount> FAccounts;
};

// The VAT a gross amount holds at the rate, to 2 decimals; 0 at rate 0.
inline TCurrency VatOfGross(const TCurrency& AGross, const TCurrency& ARate)
{
    return ARate == TCurrency() ? TCurrency() : SplitGross2(AGross, ARate).VAT;
}

// The hotel customer a reservation's prices are taxed in: its head's hotel
// customer, else the customer of its hotel; 0 for a reservation not found.
int ReservationHotelCustomer(TDbState& AState, int AReferenceNumber);

} // namespace vendrix
