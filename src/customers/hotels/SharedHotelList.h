#pragma once
// The hotel list the areas below the customer register read: the rows of the
// shared hotel list and of the signed-in user's hotel list (TCustomerFX).

#include "settings/HotelList.h"

namespace vendrix {

class TSharedHotelList final : public IHotelListProvider {
public:
    QList<THotelRow> Hotels() override;
    QList<THotelRow> LoginHotels() override;
    void Reset() override;
    QString CountryCode(int ACountryNumber) override;
    QString CurrencyCode(int ACountryNumber) override;
};

} // namespace vendrix
