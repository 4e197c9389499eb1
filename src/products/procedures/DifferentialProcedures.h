#pragma once
// The room type differentials' update log spread over the days it covers,
// registered by RegisterProducts():
//
//   RoomTypeDifferentialUpdateLogInfo(StartDate, EndDate): for every day from
//   StartDate to EndDate (both included) and each show-room option (0 rooms, 1
//   beds), the log row (RoomTypeDifferentialUpdateLog) that covers the day
//   (FromDate to EndDate, both included) and was written last (latest DateStamp,
//   then the highest rtdulId): the rows DateStamp (yyyymmdd), rtdulId,
//   ShowRoomOption, DifferentialType, BasePrice and LogDay (the log's DateStamp
//   as yyyymmdd), ordered by day and option. DifferentialType is the smallest
//   ForeignIdType of the log's links (RoomTypeDifferentialUpdateLogXTab: 0 a room
//   type differential, 1 a grid), empty for a log without links. A day no log
//   covers has no row.
//
// The same rows join other statements through UpdateLogInfoSQL.

#include <QString>

namespace vendrix {

class TSqlDialect;

// "UpdateLogInfo (DateStamp, rtdulId, ShowRoomOption, DifferentialType,
// BasePrice, LogDay) AS (...)", to follow DateRangeSQL() in a WITH RECURSIVE
// list; the period is DateRange's.
QString UpdateLogInfoSQL(const TSqlDialect& ADialect);
// The statement the procedure runs, its period bound as BindDateRange binds it.
QString UpdateLogInfoStatement(const TSqlDialect& ADialect);

void RegisterDifferentialProcedures();

} // namespace vendrix
