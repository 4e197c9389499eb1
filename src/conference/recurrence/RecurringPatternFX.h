#pragma once
// The recurrence pattern store: the patterns (RecurringPattern), their stored
// occurrences (RecurringPatternSpecified, written once when a pattern is saved and
// read by everyone who asks when a pattern happens), their rules (RecurringRule)
// and ware bindings (RecurringPatternWareXTab). The Select... operations only
// build the statement of the query they are called on; the caller opens it.
// Numbers and dates reach the statements bound; a rule set as the numbers it holds.

#include "conference/arrangements/ArrangementTL.h"
#include "conference/recurrence/RecurringPatternTL.h"
#include "schema/fx/BaseRecurringPatternFX.h"
#include "schema/fx/BaseRecurringPatternSpecifiedFX.h"
#include "schema/fx/BaseRecurringPatternWareXTabFX.h"
#include "schema/fx/BaseRecurringRuleFX.h"

namespace vendrix {

class TRecurringPatternFX : public TBaseRecurringPatternFX {
public:
    explicit TRecurringPatternFX(TDbState* AState = nullptr);

    // The pattern as a text; ExactTime shows the start time only.
    static QString GetPatternString(const TRecurringPatternRecord& ARecord, bool AExactTime);
    // The stored pattern's text; empty for an id without a pattern.
    static QString GetPatternString(int APatternId, bool AExactTime);
    // The stored pattern as a record; false (and a default record) when there is none.
    static bool ReadPattern(TDbState* AState, int APatternId, TRecurringPatternRecord& ARecord);
    // The patterns bound to the ware (any ware for a number below 1), counted in full.
    static int PatternExists(TDbState* AState, int AWareNumber);

    // The patterns with a rule of the kind; with a start above the null date only
    // those whose range covers that day.
    void SelectByRuleType(TRecurringRule ARecurringRule, const QDateTime& AStartDateTime);
    // The same for the kinds of the set; an empty set is refused.
    void SelectByRuleTypes(const TRecurringRuleSet& ARecurringRuleSet, const QDateTime& AStartDateTime);
    // The ware's patterns (any ware below 1) with their rule kinds, one row per rule;
    // rtUnknown: every kind.
    void SelectWithWareNumber(int AWareNumber, TRecurringRule ARecurringType, const QDateTime& AStartDateTime);
    // The product's ware occurrences in the span (procedure RecurringPatternProductWare).
    void SelectRecurringPatternProductWare(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                           int AProductNumber, int ACountryNumber, int ARoomTypeNumber);

private:
    void SelectPatterns(const QString& AMethod, const QString& ARuleCondition, const QDateTime& AStartDateTime);
};

class TRecurringPatternSpecifiedFX : public TBaseRecurringPatternSpecifiedFX {
public:
    explicit TRecurringPatternSpecifiedFX(TDbState* AState = nullptr);

    // The pattern's occurrences with the value and comparison of its rule of the kind.
    void SelectWithRecurringId(int ARecurringId, TRecurringRule ARuleType);
    // Those starting from AFromDate's day up to and including AToDate's day.
    void SelectWithRecurringId(int ARecurringId, TRecurringRule ARuleType, const QDateTime& AFromDate,
                               const QDateTime& AToDate);
    // The last occurrence before the day of a pattern bound to the ticket fee ware,
    // with the ware's name and the rule's value as Price.
    void SelectLastTicketFeeInfo(int ATicketFeeWareNumber, const QDateTime& ABeforeDate);
    // The ware plan's occurrences: one row per occurrence starting from
    // AStartDateTime's day up to and including AEndDateTime's day, for each ware
    // of the ware link group its pattern rules, when the pattern has a number for
    // sale. Sold is the pieces of the ware's lines of persons of reservations
    // (by status, hotel, reservation type and the searched references) dated in
    // the period whose start or departure lies in the occurrence's window, its
    // end not included; with AUseTime only lines overlapping the times (an end
    // time "00:00" is 23:59). Empty lists set no criterion; a list that is not
    // numbers is refused.
    void SelectForWarePlanReport(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                 const QString& AWareGroupsCSV, const QString& AWareTypeCSV, const QString& AStartTime,
                                 const QString& AEndTime, const QString& AHotelNumberCSV,
                                 const QString& AReservationStatusCSV, TReservationTypeSet AReservationTypeSet,
                                 bool AUseTime, TWarePlanSearchType ASearchType,
                                 const QString& ASearchReferenceNumberCSV);
};

class TRecurringRuleFX : public TBaseRecurringRuleFX {
public:
    explicit TRecurringRuleFX(TDbState* AState = nullptr);
    // The pattern's rules in the order they were stored.
    static QList<TRecurringRuleValue> ReadRules(TDbState* AState, int APatternId);
};

class TRecurringPatternWareXtabFX : public TBaseRecurringPatternWareXTabFX {
public:
    explicit TRecurringPatternWareXtabFX(TDbState* AState = nullptr);
};

} // namespace vendrix
