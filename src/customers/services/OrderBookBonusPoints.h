#pragma once
// What the order book asks the bonus points: a customer's total, and the bonus
// rows of a customer in a period at some hotels, which the order book's detail
// view shows beside its own rows (merged by date). The gift area installs it.

#include "core/Currency.h"
#include "core/ServicePoint.h"

#include <QDate>
#include <QList>

namespace vendrix {

// One bonus row: the day, the hotel customer, the folio it came from (0 for
// points given by hand), the points it earned less those it spent and the
// customer it belongs to.
struct TOrderBookBonusRow {
    QDate Day;
    int HotelCustomerNumber = 0;
    int FolioNumber = 0;
    TCurrency Points;
    int CustomerNumber = 0;
};

class IOrderBookBonusPoints {
public:
    virtual ~IOrderBookBonusPoints() = default;
    // The customer's points still counting.
    virtual TCurrency CustomerTotal(int ACustomerNumber) = 0;
    // The customer's bonus rows from AFrom to ATo (both days included) at the hotel
    // customers AHotels (empty: every hotel), in date order.
    virtual QList<TOrderBookBonusRow> Rows(int ACustomerNumber, const QDate& AFrom, const QDate& ATo,
                                           const QList<int>& AHotels) = 0;
    // The bonus rows of the customers ACustomers (empty: every customer) from AFrom
    // to ATo (both invalid: every day) at the hotel customers AHotels (empty: every
    // hotel), each naming its customer.
    virtual QList<TOrderBookBonusRow> CustomersRows(const QList<int>& ACustomers, const QDate& AFrom, const QDate& ATo,
                                                    const QList<int>& AHotels) = 0;
};

// Without bonus points a customer has none.
class TNoOrderBookBonusPoints : public IOrderBookBonusPoints {
public:
    static constexpr const char* kServiceName = "customers: bonus points";
    static constexpr const char* kServiceOwner = "gift";
    TCurrency CustomerTotal(int) override { return TCurrency(); }
    QList<TOrderBookBonusRow> Rows(int, const QDate&, const QDate&, const QList<int>&) override { return {}; }
    QList<TOrderBookBonusRow> CustomersRows(const QList<int>&, const QDate&, const QDate&, const QList<int>&) override
    {
        return {};
    }
};

using TOrderBookBonusPoints = TServiceInterface<IOrderBookBonusPoints, TNoOrderBookBonusPoints>;

} // namespace vendrix
