#pragma once
// Category groups and collections: the selections of the set-up and of the lists
// that filter by kind, their number series, and the follow-up count report.

#include "core/Currency.h"
#include "customers/categories/CategoryGroupTL.h"
#include "schema/fx/BaseCategoryCollectionFX.h"
#include "schema/fx/BaseCategoryGroupFX.h"

#include <QDate>

namespace vendrix {

class TCategoryGroupFX : public TBaseCategoryGroupFX {
public:
    explicit TCategoryGroupFX(TDbState* AState = nullptr);

    // The highest group number, 0 for none, read on the query's own state. New
    // numbers come from NewNumber, never from this.
    int MaxIdentity();
    // The next group number of the series, drawn on the caller's state.
    static int NewNumber(TDbState* AState);

    void SelectCategoryGroups();
    void SelectOnlyActive();
    // Only groups whose kind is in the set (an empty kind counts as unknown); the
    // empty set restricts nothing.
    void SelectByTypeSet(TCategoryGroupTypeSet ATypeSet);
    // The follow-ups of the days AFromDate to AToDate counted per user, category
    // and group (columns cnt, UserIdCode, UserIdNumber, Text, GText). Each comma
    // list of numbers restricts the report when it is not empty; the hotels count
    // only where several hotels share the database, and there an empty list
    // matches none. AVATParam is not used by the report.
    void SelectSalesReport(const QDate& AFromDate, const QDate& AToDate, const QString& ACustomerNumberStr,
                           const QString& AHotelNumberStr, const QString& ACategoryGroupNumberStr,
                           const QString& ACategoryNumberStr, const QString& AUserIdNumberStr,
                           const TCurrency& AVATParam = TCurrency());
};

class TCategoryCollectionFX : public TBaseCategoryCollectionFX {
public:
    explicit TCategoryCollectionFX(TDbState* AState = nullptr);

    // The highest collection number, 0 for none, read on the query's own state.
    int MaxIdentity();
    // The next collection number of the series, drawn on the caller's state.
    static int NewNumber(TDbState* AState);

    void SelectCategoryCollections();
    void SelectOnlyActive();
    void SelectByTypeSet(TCategoryGroupTypeSet ATypeSet);
};

namespace TCategoryNumbers {
// The next category number of the series, drawn on the caller's state.
int NewCategoryNumber(TDbState* AState);
// Starts the three series above the highest numbers stored (a counter is never
// lowered); returns the next group number.
int StartSeries(TDbState& AState);
} // namespace TCategoryNumbers

} // namespace vendrix
