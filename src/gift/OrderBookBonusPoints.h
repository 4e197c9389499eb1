#pragma once
// The order book's bonus points (customers/services/OrderBookBonusPoints.h), read
// from the bonus points report (procedures/BonusPointReport.h), installed by
// RegisterGift().

#include "customers/services/OrderBookBonusPoints.h"

namespace vendrix {

class TGiftOrderBookBonusPoints : public IOrderBookBonusPoints {
public:
    // The points of the report's rows after the expiry day.
    TCurrency CustomerTotal(int ACustomerNumber) override;
    // The report's rows of the customer in the period (expired ones too), one per
    // row, the hotel unknown (0).
    QList<TOrderBookBonusRow> Rows(int ACustomerNumber, const QDate& AFrom, const QDate& ATo,
                                   const QList<int>& AHotels) override;
    // The report's rows of the customers in the period (expired ones too).
    QList<TOrderBookBonusRow> CustomersRows(const QList<int>& ACustomers, const QDate& AFrom, const QDate& ATo,
                                            const QList<int>& AHotels) override;
};

} // namespace vendrix
