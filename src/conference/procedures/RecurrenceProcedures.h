#pragma once
// The database procedures of the recurrence rules, registered by RegisterConference():
//
//   A ware's free pieces in an occurrence: the value of the rtNumberForSale rule of a
//   pattern bound to the ware (RecurringPatternWareXTab), less the pieces of the
//   ware's arrangement lines that start (Date and Time) inside the occurrence's
//   window (start included, end not), the line AArrangementLineNumber left out.
//   Withdrawn occurrences (Deleted) count for nothing.
//
//   RecurringPatternWareAvailable(AWareNumber, AStartDateTime, AEndDateTime,
//     AArrangementlineID): AAvailable, the least free pieces of the occurrences that
//     overlap the span; 0 when none does (the ware is not for sale then).
//   RecurringPatternGetWare(AStartDate, AEndDate, AWareNumberCSV,
//     AArrangementLineNumber, AUseCache): a row per ware of the list and occurrence
//     overlapping the span (StartDatetime, EndDatetime, WareNumber, Available), in
//     time order; AUseCache reads RecurringPatternWareCache instead.
//   RecurringPatternGetWareUpdate(AStartDate, AEndDate): the cache of every ware's
//     occurrences overlapping the span written anew.
//   RecurringPatternProductWare(AStartDateTime, AEndDateTime, AProductNumber,
//     ACountryNumber, ARoomTypeNumber): a row per ware bound to a pattern of the
//     product (ProductRecurringPatternXtab) and occurrence starting in the span
//     (ADatetime, WareNumber, WareName, WareNote, Price: the pattern's rtPricePerTime
//     value, else the ware's price), in time order. Country and room type narrow
//     nothing.
//   RecurringPatternCreateArrangement(AReferenceNumber): for every person of the
//     reservation on a room booking line with a product, the lines of the product's
//     rules over the line's stay (arrival to departure, a day without its time from
//     00:00) that the person has not got
//     yet (no line of that ware on that Date and Time); written as
//     TArrangementExtras::AddArrangementExtrasForProductByRule writes them.
//
// The function RecurringPatternGetWareRuleValue(AWareNumber, AMoment, ARuleType):
// the RuleValue of the rule of that kind of a pattern bound to the ware whose
// occurrence (not withdrawn) holds the moment (start included, end not); of several,
// the one starting last, then the lowest rule id; NULL when none. SQLite connections
// get it when they open; the numbered migration "RECURRENCE_FUNCTIONS" makes it on
// PostgreSQL (safe to run again).

#include "data/SqlFunctions.h"

namespace vendrix {

class TDbState;

extern const char* const kRecurrenceFunctionsMigration;

void RegisterRecurrenceProcedures();
const TSqlFunction& GetRecurringPatternGetWareRuleValueFunction();
void CreateRecurrenceFunctions(TDbState& AState);

} // namespace vendrix
