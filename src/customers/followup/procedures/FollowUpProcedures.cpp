#include "customers/followup/procedures/FollowUpProcedures.h"

#include "core/StringTokens.h"
#include "customers/followup/FollowUpFX.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>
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

// The log entries (types 5 to 7) of the hotels' customers (every hotel for an
// empty list) due in the period, counted per hotel and sub type 2; with a list
// of sub types only those.
const QString kLogStatistic = QStringLiteral(
    "/*VeskStatistic.Count*/SELECT HC.CustomerNumber AS HotelCustomerNumber, F.HotelNumber,"
    " COALESCE(F.SubType2, 0) AS SubType2, COUNT(*) AS EntryCount FROM FollowUp F"
    " INNER JOIN Customer HC ON HC.HotelNumber = F.HotelNumber AND HC.CustomerTypeNumber = 7"
    " AND COALESCE(HC.MARKASDELETED, 0) = 0"
    " WHERE F.Type IN (5, 6, 7) AND F.Date >= :FromDay AND F.Date < :ToEnd%1%2"
    " GROUP BY HC.CustomerNumber, F.HotelNumber, COALESCE(F.SubType2, 0)"
    " ORDER BY HC.CustomerNumber, COALESCE(F.SubType2, 0)");

// The list's whole numbers, written again.
QString Numbers(const QString& ACsv)
{
    QString compact = ACsv;
    compact.remove(QLatin1Char(' '));
    return TString::ValidNumberCSV(compact, QLatin1Char(','));
}

int LogStatistic(TDbState& AState, TProcParams& AParams, const QString& ASubTypes)
{
    const QString hotels = Numbers(AParams.ParamByName(QStringLiteral("AHotelCustomerNumberCSV")).AsString());
    const QVariant from = AParams.ParamByName(QStringLiteral("AFromDate")).Value;
    // The dates arrive as the dialect binds them ("yyyy-MM-dd ..." text) or as time stamps.
    const QVariant toValue = AParams.ParamByName(QStringLiteral("AToDate")).Value;
    const QDate to = toValue.typeId() == QMetaType::QDateTime
                         ? toValue.toDateTime().date()
                         : QDate::fromString(toValue.toString().left(10), QStringLiteral("yyyy-MM-dd"));
    TBaseQuery q(&AState);
    q.SetCommand(kLogStatistic.arg(
        hotels.isEmpty() ? QString() : QStringLiteral(" AND HC.CustomerNumber IN (%1)").arg(hotels),
        ASubTypes.isEmpty() ? QString() : QStringLiteral(" AND COALESCE(F.SubType2, 0) IN (%1)").arg(ASubTypes)));
    q.CommandParams().Set(QStringLiteral("FromDay"), from);
    q.CommandParams().Set(QStringLiteral("ToEnd"), DayStart(AState, to.addDays(1)));
    q.Open();
    AParams.ResultRows = std::make_shared<TRowSet>();
    TRowSet& out = *AParams.ResultRows;
    out.SetFields({TFieldDef{QStringLiteral("HotelCustomerNumber"), ftInteger, 0},
                   TFieldDef{QStringLiteral("HotelNumber"), ftInteger, 0},
                   TFieldDef{QStringLiteral("SubType2"), ftInteger, 0},
                   TFieldDef{QStringLiteral("EntryCount"), ftInteger, 0}});
    for (q.First(); !q.Eof(); q.Next())
        out.LoadRow(
            {q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), q.FieldValue(2).toInt(), q.FieldValue(3).toInt()});
    out.First();
    return 0;
}

int VeskStatistic(TDbState& AState, TProcParams& AParams)
{
    return LogStatistic(AState, AParams, {});
}

int VeskStatisticSpecified(TDbState& AState, TProcParams& AParams)
{
    const QString subTypes = Numbers(AParams.ParamByName(QStringLiteral("AFollowupSubType2CSV")).AsString());
    // An empty list of sub types counts none of them.
    return LogStatistic(AState, AParams, subTypes.isEmpty() ? QStringLiteral("-1") : subTypes);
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
    TStoredProcRegistry::Register(QStringLiteral("VeskStatistic"),
                                  {TProcParam{QStringLiteral("AHotelCustomerNumberCSV"), ftString, ptInput, {}},
                                   TProcParam{QStringLiteral("AFromDate"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("AToDate"), ftDateTime, ptInput, {}}},
                                  &VeskStatistic, true);
    TStoredProcRegistry::Register(QStringLiteral("VeskStatisticSpecified"),
                                  {TProcParam{QStringLiteral("AHotelCustomerNumberCSV"), ftString, ptInput, {}},
                                   TProcParam{QStringLiteral("AFollowupSubType2CSV"), ftString, ptInput, {}},
                                   TProcParam{QStringLiteral("AFromDate"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("AToDate"), ftDateTime, ptInput, {}}},
                                  &VeskStatisticSpecified, true);
}

} // namespace vendrix
