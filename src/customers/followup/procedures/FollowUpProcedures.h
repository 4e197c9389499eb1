#pragma once
// The database procedures of the follow-ups, registered by RegisterFollowup().
//
//   CleaningTodoDelete(): the done cleaning to-dos (type 19, state 3) due before
//     the system date that are no sub-to-do of another go, each with its
//     sub-to-dos (whatever their state) and every link of either.
//   DeleteOldFollowup(DeletedFrom, BatchSize): the done log entries (types 5 to
//     7, state 3) due more than two years before the system date go with every
//     link, the oldest first, at most BatchSize of them (0: all). Answers
//     Deleted (follow-ups), TotalRowsAffected (rows of every table) and
//     TimeSpent (milliseconds). DeletedFrom names the program part asking and
//     changes nothing.
//   VeskStatistic(AHotelCustomerNumberCSV, AFromDate, AToDate): the log entries
//     (types 5 to 7) due from the from day to the end of the to day, of the
//     hotels whose hotel customers are listed (an empty list: every hotel),
//     counted per hotel and sub type 2 (none counts as 0). Rows
//     HotelCustomerNumber, HotelNumber, SubType2, EntryCount by hotel customer
//     and sub type.
//   VeskStatisticSpecified(AHotelCustomerNumberCSV, AFollowupSubType2CSV,
//     AFromDate, AToDate): the same for the listed sub types only (an empty
//     list counts none).

namespace vendrix {

void RegisterFollowUpProcedures();

} // namespace vendrix
