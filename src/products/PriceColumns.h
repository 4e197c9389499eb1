#pragma once
// The money columns of a day's price row (ProductPrice): for each person kind
// (adults, first and second child category) and each number of persons 1 to 9, the
// price and the arrival, stay and departure add-ons. Pricing, the rates plan and
// the price updates name them from here.

#include <QString>
#include <QStringList>

namespace vendrix {

enum TPriceColumnKind { pckPrice, pckArrivalAddon, pckStayAddon, pckDepartureAddon };
enum TPricePersonKind { ppkAdult, ppkChild1, ppkChild2 };

// The most persons of one kind a row prices.
constexpr int kMaxPricedPersons = 9;

// The column of the kind for APersons (1 to 9) persons of the person kind; ""
// outside that range.
QString PriceColumn(TPriceColumnKind AKind, TPricePersonKind APerson, int APersons);
// Every money column, 108 of them.
QStringList PriceColumns();

} // namespace vendrix
