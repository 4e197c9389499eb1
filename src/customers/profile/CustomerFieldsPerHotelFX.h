#pragma once
// A customer's terms per hotel (default and next products, discounts, agency
// provisions): one row per customer and hotel number.

#include "core/Currency.h"
#include "schema/fx/BaseCustomerFieldsPerHotelFX.h"
#include "types/AddressType.h"

namespace vendrix {

class TCustomerFieldsPerHotelFX : public TBaseCustomerFieldsPerHotelFX {
public:
    explicit TCustomerFieldsPerHotelFX(TDbState* AState = nullptr);

    void OpenCustomerAndHotel(int ACustomerNumber, int AHotelNumber);
    // The customer's row of the hotel when it holds a product, product date or
    // provision; discounts alone do not count.
    void SelectForCustomer(int ACustomer, int AHotelNumber);
    // The provision kind of the current row; ptNone on a closed query.
    TProvisionType GetProvisionType() const;

    // Writes one column of the customer's row of the hotel in aState, creating the
    // row when there is none. aFieldName must be a column of the table.
    static void SaveFieldValue(TDbState* AState, int AHotelNumber, int ACustomerNumber, const QString& AFieldName,
                               const TCurrency& AValue);
    // As above; -1 clears the column.
    static void SaveFieldValue(TDbState* AState, int AHotelNumber, int ACustomerNumber, const QString& AFieldName,
                               int AValue);

private:
    static void SaveValue(TDbState* AState, int AHotelNumber, int ACustomerNumber, const QString& AFieldName,
                          const QVariant& AValue);
};

} // namespace vendrix
