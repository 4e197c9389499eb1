#pragma once
// The ware plan: for a period, the pieces of each ware booked per day, week or
// month, as an in-memory pivot the caller's grid shows. One row per ware (per
// department with ASortByDepartments; per ware link group with
// AShowSeparateWareLink, its WareNumber the group negated, -666 in GroupID,
// WareGroupNumber and SortNumber), one integer column per period ("Day" and the
// period's number). Periods count from AFromDate: whole days, weeks of 7 days
// or months of 30.4375 days. With AAlwaysCreateDataFields there are always the
// columns Day0 to Day14 and the periods go in pages of 14 (DateIdx the page,
// the column the period within it), so Day14 stays 0.
//
// A line counts once in its row, also when it has several departments; a row
// made from link-group sums takes no line. With AShowWareLinkGroup the sold
// pieces of recurring occurrences come first, a row per ware and start time
// ("hh:mm" in StartTime, FromRecurring set, GroupID the ware group with
// ASortWareGroups, else -1 shown as "N/A"); a line of a ware that has such a row
// on the page is not counted again, the occurrence's sold pieces stand for it.

#include "conference/arrangements/ArrangementTL.h"

namespace vendrix {

class TRowSet;

class TArrangementWarePlan {
public:
    // Always true; a null dataset does nothing.
    static bool SelectForArrangementWarePlan(TRowSet* ADataSet, const TArrangementWarePlanData& AAWPD);
    // The periods after the first up to ADate (toward zero).
    static int PeriodIndex(const QDateTime& AFromDate, const QDateTime& ADate, arrangements::TGroupByType AGroupByType);
};

} // namespace vendrix
