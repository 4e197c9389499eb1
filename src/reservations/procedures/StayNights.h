#pragma once
// The nights of a reservation row's stay with the price each is sold at: the
// row's stored period totals (TotalPrice1..4, or TotalPrice for a stay of one
// period without its own column) spread over the nights of their period, the
// period's last night taking what the division leaves, so the nights add up to
// the period's total.

#include "core/Currency.h"

#include <QDate>
#include <QVariant>
#include <vector>

namespace vendrix {

class TBaseQuery;

// The columns StayNightsOf reads, in this order, from AFirst on:
// ArrivalDate, DepartureDate, Day2, Day3, Day4, ProductNumber, ProductNumber2,
// ProductNumber3, ProductNumber4, TotalPrice1, TotalPrice2, TotalPrice3,
// TotalPrice4, TotalPrice.
extern const char* const kStayNightColumns;
constexpr int kStayNightColumnCount = 14;

struct TStayNight {
    QDate Day;
    int Product = 0;
    TCurrency Price;
};

// A stored 'yyyymmdd' date; invalid when empty.
QDate StayDateOf(const QVariant& AValue);

// Every night of the stay whose columns start at AFirst of the query's current
// row, in order; none for a stay without valid dates.
std::vector<TStayNight> StayNightsOf(const TBaseQuery& ARow, int AFirst);

} // namespace vendrix
