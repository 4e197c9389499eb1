#pragma once
// The database procedure of the hall schedule, registered by RegisterConference().
//
//   GetSchedulerExpressData(AResourceID, ADateTime): whether the hall type has an
//     event on the day of ADateTime (AFound) and the earliest opening and latest
//     closing moment of that day's occurrences (AOpeningDateTime,
//     ACloseDateTime; the day at 00:00 both when there is none). An event with a
//     rule (RecurrenceInfoTranslated) occurs on the rule's days, from its start's
//     time for as long as the event lasts; an event without one on the days from
//     its start to its finish, within them. RecurrenceInfo is never read.

namespace vendrix {

void RegisterScheduleProcedures();

} // namespace vendrix
