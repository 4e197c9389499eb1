// The retention of the program execution log: removes the rows older than KeepDays
// days (counted from today's start), so the table does not grow without end. The
// database log runs it once a day.

#include "diagnostics/procedures/OrvantaExecuterLogCleanup.h"

#include "diagnostics/OrvantaExecuterLogFX.h"

namespace vendrix {

namespace {

int OrvantaExecuterLogCleanup(TDbState& AState, TProcParams& AParams)
{
    const int keepDays = std::max(AParams.ParamByName(QStringLiteral("KeepDays")).AsInteger(), 1);
    TOrvantaExecuterLogFX rows(&AState);
    rows.SetOperator(QStringLiteral("DateStamp"), {oiwLessThan});
    rows.SetAsDateTime(QStringLiteral("DateStamp"), QDate::currentDate().addDays(-keepDays).startOfDay());
    rows.Delete();
    const int removed = rows.ExecSQL();
    AParams.ParamByName(QStringLiteral("ErrorLevel")).Value = 0;
    return removed;
}

} // namespace

void RegisterOrvantaExecuterLogCleanup()
{
    TStoredProcRegistry::Register(QStringLiteral("OrvantaExecuterLogCleanup"),
                                                      {{QStringLiteral("KeepDays"), ftInteger, ptInput, 90},
                                                       {QStringLiteral("ErrorLevel"), ftInteger, ptOutput, {}}},
                                                      &OrvantaExecuterLogCleanup);
}

} // namespace vendrix
