#pragma once
// What the list datasets share: a number list read from a property and bound
// one placeholder each.

#include "core/Currency.h"
#include "data/sets/BaseQuery.h"

#include <QList>
#include <QString>

namespace vendrix {

// ":<APrefix>0, :<APrefix>1, ..." bound to the numbers; "-1" for an empty list
// (no key is negative, so it selects nothing).
QString BindList(TSqlParams& AParams, const QString& APrefix, const QList<int>& ANumbers);

// The whole numbers of a comma list ("40-42" ranges allowed; "-1" alone is the
// list that selects nothing); raises from AClass's DoIt, naming the property,
// when an item is not one, so that nothing reaches a statement.
QList<int> ListNumbers(const QString& AClass, const QString& AProperty, const QString& AValue);

// An amount of a list row: times the factor, or in thousands (rounded to a whole
// number of thousands, an exact half to even).
TCurrency ListAmount(const QVariant& AValue, const TCurrency& AFactor, bool AThousands);

} // namespace vendrix
