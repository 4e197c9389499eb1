#include "customers/followup/procedures/FollowUpProcedures.h"

#include "customers/followup/FollowUpFX.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <vector>

namespace vendrix {

namespace {

const QString kCleaningMasters = QStringLiteral(
    "/*CleaningTodoDelete.Masters*/SELECT F.FollowUpNumber FROM FollowUp F WHERE F.Type = 19 AND F.State = 3"
    " AND F.Date < :Before AND NOT EXISTS (SELECT 1 FROM FollowupFollowupXTab S"
    " WHERE S.FK_FollowupNumberSub = F.FollowUpNumber) ORDER BY F.FollowUpNumber");

const QString kSubsOfMaster = QStringLiteral(
    "/*CleaningTodoDelete.Subs*/SELECT FK_FollowupNumberSub FROM FollowupFollowupXTab"
    " WHERE FK_FollowupNumber = :Master ORDER BY FK_FollowupNumberSub");

const QString kOldLogEntries = QStringLiteral(
    "/*DeleteOldFollowup.Old*/SELECT F.FollowUpNumber FROM FollowUp F WHERE F.Type IN (5, 6, 7) AND F.State = 3"
    " AND F.Date < :Before ORDER BY F.Date, F.FollowUpNumber");

std::vector<int> Numbers(TDbState& AState, const QString& ASql, const QString& AName, const QVariant& AValue,
                         int ALimit = 0)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    q.CommandParams().Set(AName, AValue);
    q.Open();
    std::vector<int> out;
    for (q.First(); !q.Eof() && (ALimit <= 0 || int(out.size()) < ALimit); q.Next())
        out.push_back(q.FieldValue(0).toInt());
    return out;
}

QVariant DayStart(TDbState& AState, const QDate& ADay)
{
    return AState.Dialect().DateTimeParam(QDateTime(ADay, QTime(0, 0)));
}

int CleaningTodoDelete(TDbState& AState, TProcParams& /*AParams*/)
{
    const QVariant before = DayStart(AState, THotelSetupTX::SystemDateGet());
    for (const int master : Numbers(AState, kCleaningMasters, QStringLiteral("Before"), before)) {
        for (const int sub : Numbers(AState, kSubsOfMaster, QStringLiteral("Master"), master))
            TFollowUPFX::DeleteWithLinks(&AState, sub);
        TFollowUPFX::DeleteWithLinks(&AState, master);
    }
    return 0;
}

int DeleteOldFollowup(TDbState& AState, TProcParams& AParams)
{
    QElapsedTimer spent;
    spent.start();
    const QVariant before = DayStart(AState, THotelSetupTX::SystemDateGet().addYears(-2));
    const int batch = AParams.ParamByName(QStringLiteral("BatchSize")).AsInteger();
    const std::vector<int> old = Numbers(AState, kOldLogEntries, QStringLiteral("Before"), before, batch);
    int rows = 0;
    for (const int number : old)
        rows += TFollowUPFX::DeleteWithLinks(&AState, number);
    AParams.ParamByName(QStringLiteral("Deleted")).Value = int(old.size());
    AParams.ParamByName(QStringLiteral("TotalRowsAffected")).Value = rows;
    AParams.ParamByName(QStringLiteral("TimeSpent")).Value = spent.elapsed();
    return 0;
}

} // namespace

void RegisterFollowUpProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("CleaningTodoDelete"), {}, &CleaningTodoDelete);
    TStoredProcRegistry::Register(QStringLiteral("DeleteOldFollowup"),
                                  {TProcParam{QStringLiteral("DeletedFrom"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("BatchSize"), ftInteger, ptInput, 0},
                                   TProcParam{QStringLiteral("Deleted"), ftInteger, ptOutput, {}},
                                   TProcParam{QStringLiteral("TotalRowsAffected"), ftInteger, ptOutput, {}},
                                   TProcParam{QStringLiteral("TimeSpent"), ftLargeint, ptOutput, {}}},
                                  &DeleteOldFollowup);
}

} // namespace vendrix
