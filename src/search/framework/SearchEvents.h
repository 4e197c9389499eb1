#pragma once
// What the criteria and result forms of a search tell whoever opened them.

#include <QDateTime>
#include <QString>
#include <functional>

namespace vendrix {

class TBaseCriteria;
class TformBaseSearchCriteria;
class TformBaseSearchCriteriaOld;

// The criteria entered are enough to search.
using TCriteriaExistEvent = std::function<bool()>;
// A search found rows; the handler shows them. One per criteria form base.
using TSearchEvent = std::function<void(TformBaseSearchCriteria* ASearchCriteriaForm, const QDateTime& ATimeSpent)>;
using TSearchEventOld =
    std::function<void(TformBaseSearchCriteriaOld* ASearchCriteriaForm, const QDateTime& ATimeSpent)>;
// Open the object with this key (the second key 0 when the key has one column).
using TOpenObjectEvent = std::function<void(int AObjectNumber, int AObjectNumber2)>;
// The same with the criteria used.
using TOpenObjectExtEvent = std::function<void(int AObjectNumber, int AObjectNumber2, TBaseCriteria* ASearchCriteria)>;
// Create a new object, prefilled from the criteria.
using TNewObjectEvent = std::function<void(TBaseCriteria* ASearchCriteria)>;
// Several rows were chosen: their names and keys as comma lists.
using TOpenObjectMultiSelEvent = std::function<void(const QString& ANameCSV, const QString& AKeyCSV)>;

} // namespace vendrix
