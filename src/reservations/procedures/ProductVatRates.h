#pragma once
// The VAT rate a rate product's nights are sold at in a hotel (by its customer
// number): the rate of the result account of the product's first ware
// (ProductWareXtab), as a posting of that ware books it; 0 for a product without
// a ware. Each product and hotel is read once, on the state given.

#include "core/Currency.h"
#include "folio/procedures/PostingModel.h"

#include <QMap>
#include <utility>

namespace vendrix {

class TProductVatRates {
public:
    TProductVatRates(TDbState& AState, const QString& AProcedure) : FState(AState), FModel(AState, AProcedure) {}

    TCurrency Rate(int AProduct, int AHotelCustomer);

private:
    TDbState& FState;
    PostingModel::TPostingModel FModel;
    QMap<std::pair<int, int>, TCurrency> FRates;
};

// The hotel customer a reservation's prices are taxed in: its head's hotel
// customer, else the customer of its hotel; 0 for a reservation not found.
int ReservationHotelCustomer(TDbState& AState, int AReferenceNumber);

} // namespace vendrix
