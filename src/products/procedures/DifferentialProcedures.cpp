/*
 * Spreads the log of room type differentials over single days and keeps, for each day and
 * show-room option, the log row written last. The work is done in SQL: UpdateLogInfoSQL gives a
 * table expression that reads DateRange, and UpdateLogInfoStatement puts the two together into a
 * full query. The stored procedure binds the period, runs that query and copies its rows into a
 * row set for the caller.
 */
#include "products/procedures/DifferentialProcedures.h"

#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "products/procedures/DateRange.h"

#include <QDateTime>

namespace vendrix {

// Logs that cover the same day and option are numbered from the newest on, and only number 1
// stays. If logs 7 and 9 both cover 20240310 for option 0 and 9 was written later, 9 gets Latest 1
// and 7 is dropped for that day, though 7 may still win on days that 9 does not cover.
QString UpdateLogInfoSQL(const TSqlDialect& ADialect)
{
    // FromDate and EndDate are brought to day text by the dialect, because DateRange.DateStamp is
    // text of that form and the two are compared directly.
    return QStringLiteral(
               "UpdateLogInfo (DateStamp, rtdulId, ShowRoomOption, DifferentialType, BasePrice, LogDay) AS"
               " (SELECT DateStamp, rtdulId, ShowRoomOption, DifferentialType, BasePrice, LogDay FROM"
               " (SELECT DateRange.DateStamp, Log.rtdulId, Log.ShowRoomOption,"
               " (SELECT MIN(Link.ForeignIdType) FROM RoomTypeDifferentialUpdateLogXTab Link"
               " WHERE Link.FK_RTDifferentialUpdateLogId = Log.rtdulId) AS DifferentialType,"
               " Log.BasePrice, %3 AS LogDay, ROW_NUMBER() OVER (PARTITION BY DateRange.DateStamp, Log.ShowRoomOption"
               " ORDER BY Log.DateStamp DESC, Log.rtdulId DESC) AS Latest"
               " FROM DateRange INNER JOIN RoomTypeDifferentialUpdateLog Log"
               " ON %1 <= DateRange.DateStamp AND %2 >= DateRange.DateStamp) Covering WHERE Latest = 1)")
        .arg(ADialect.DayTextSQL(QStringLiteral("Log.FromDate")), ADialect.DayTextSQL(QStringLiteral("Log.EndDate")),
             ADialect.DayTextSQL(QStringLiteral("Log.DateStamp")));
}

// DateRange has to come first in the list, since UpdateLogInfo selects from it.
QString UpdateLogInfoStatement(const TSqlDialect& ADialect)
{
    return QStringLiteral("/*RoomTypeDifferentialUpdateLogInfo*/WITH RECURSIVE ") + DateRangeSQL()
           + QStringLiteral(", ") + UpdateLogInfoSQL(ADialect)
           + QStringLiteral(" SELECT DateStamp, rtdulId, ShowRoomOption, DifferentialType, BasePrice, LogDay"
                            " FROM UpdateLogInfo ORDER BY DateStamp, ShowRoomOption");
}

namespace {

int RoomTypeDifferentialUpdateLogInfo(TDbState& AState, TProcParams& AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(UpdateLogInfoStatement(q.StateDialect()));
    // The statement holds the parameters of DateRangeSQL, so it cannot run before BindDateRange
    // has set them.
    BindDateRange(q.CommandParams(), AParams.ParamByName(QStringLiteral("StartDate")).Value.toDateTime().date(),
                  AParams.ParamByName(QStringLiteral("EndDate")).Value.toDateTime().date());
    auto rows = std::make_shared<TRowSet>();
    rows->SetFields(
        {TFieldDef{QStringLiteral("DateStamp"), ftString, 8}, TFieldDef{QStringLiteral("rtdulId"), ftInteger, 0},
         TFieldDef{QStringLiteral("ShowRoomOption"), ftInteger, 0},
         TFieldDef{QStringLiteral("DifferentialType"), ftInteger, 0},
         TFieldDef{QStringLiteral("BasePrice"), ftCurrency, 0}, TFieldDef{QStringLiteral("LogDay"), ftString, 8}});
    // The values follow the order of the fields set above, which is also the column order of the
    // statement. The price goes through the currency type, with zero as its fallback.
    for (q.Open(); !q.Eof(); q.Next())
        rows->LoadRow({q.FieldValue(0).toString(), q.FieldValue(1), q.FieldValue(2), q.FieldValue(3),
                       QVariant::fromValue(TCurrency::VarToCurrencyDef(q.FieldValue(4), TCurrency())),
                       q.FieldValue(5).toString()});
    AParams.ResultRows = rows;
    return 0;
}

} // namespace

// The closing true goes with a procedure that answers with rows in ResultRows instead of output
// parameters.
void RegisterDifferentialProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("RoomTypeDifferentialUpdateLogInfo"),
                                  {TProcParam{QStringLiteral("StartDate"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("EndDate"), ftDateTime, ptInput, {}}},
                                  &RoomTypeDifferentialUpdateLogInfo, true);
}

} // namespace vendrix
