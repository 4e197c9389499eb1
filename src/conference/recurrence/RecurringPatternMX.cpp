/*
 * Saves and deletes recurrence patterns with their occurrences, rules and ware binding, and keeps
 * a master and a detail dataset for showing and editing them. Saving and deleting run in the
 * caller's state and use none of the object's fields. A save expands the pattern into single
 * occurrences that are written in batches, and each batch can be checked against other patterns of
 * the ware. The dataset half starts with RefreshData, which loads the patterns and then the
 * occurrences of the first one. From then on the master's scroll and open events filter the detail
 * to the current pattern.
 */
#include "conference/recurrence/RecurringPatternMX.h"

#include "conference/recurrence/RecurrenceExpansion.h"
#include "conference/recurrence/RecurringPatternStoreFX.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/Observer.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

void Execute(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.ExecSQL();
}

// An invalid moment is stored as NULL. For the end of the range this is the form the pattern
// queries read as having no end.
QVariant Moment(TDbState* AState, const QDateTime& AValue)
{
    return AValue.isValid() ? AState->Dialect().DateTimeParam(AValue) : QVariant();
}

// The occurrences of one save, written in batches as they come.
class TOccurrenceWriter {
public:
    TOccurrenceWriter(TDbState* AState, int APattern, int AWare, const TRecurringRuleSet& ARules)
        : FState(AState), FPattern(APattern), FWare(AWare), FRules(ARules)
    {
        FStarts.reserve(TRecurringPatternMX::kOccurrenceBatch);
        FEnds.reserve(TRecurringPatternMX::kOccurrenceBatch);
    }

    // Holds the occurrence back until a batch is full, so long expansions need memory for one
    // batch only.
    void Add(const QDateTime& AStart, const QDateTime& AEnd)
    {
        FStarts << AStart;
        FEnds << AEnd;
        if (FStarts.size() >= TRecurringPatternMX::kOccurrenceBatch)
            Flush();
    }

    // Also has to be called once after the last Add: the destructor does not write, and the
    // remaining rows would be lost. An empty buffer does nothing.
    void Flush()
    {
        if (FStarts.isEmpty())
            return;
        // One prepared insert, kept by the query and run row by row.
        FInsert.SetCommand(TRecurringPatternStoreFX::OccurrenceInsert());
        TSqlParams& params = FInsert.CommandParams();
        // Pattern and No are the same for the whole batch and are set once; only S and E change
        // from row to row.
        params.Set(QStringLiteral("Pattern"), FPattern);
        params.Set(QStringLiteral("No"), 0);
        const TSqlDialect& dialect = FState->Dialect();
        for (qsizetype i = 0; i < FStarts.size(); ++i) {
            params.Set(QStringLiteral("S"), dialect.DateTimeParam(FStarts.at(i)));
            params.Set(QStringLiteral("E"), dialect.DateTimeParam(FEnds.at(i)));
            FInsert.ExecSQL();
        }
        // Checks the span from the first to the last start of this batch, which relies on the
        // occurrences arriving in ascending order. It needs a ware and at least one rule kind.
        // After the first overlap the check is not repeated, so the code reported is that of the
        // earliest batch with one.
        if (FWare >= 0 && !FRules.IsEmpty() && FCode == TRecurringPatternMX::kNoOverlap) {
            int code = TRecurringPatternMX::kNoOverlap;
            TRecurringPatternMX::CheckForOtherPattern(FState, FPattern, FWare, FStarts.first(), FStarts.last(), FRules,
                                                      code);
            FCode = code;
        }
        FStarts.clear();
        FEnds.clear();
    }

    int Code() const { return FCode; }

private:
    // Has to stay declared before FInsert, which is built from it: members are initialised in the
    // order of declaration.
    TDbState* FState;
    int FPattern;
    int FWare;
    TRecurringRuleSet FRules;
    QList<QDateTime> FStarts;
    QList<QDateTime> FEnds;
    TBaseQuery FInsert{FState};
    int FCode = TRecurringPatternMX::kNoOverlap;
};

// Brings a time to two-digit hours, so " 8:05" is stored as "08:05". Text that is not a time of
// day, such as "24:00" or an empty one, is kept and only trimmed.
QString TimeText(const QString& AText)
{
    const QTime time = QTime::fromString(AText.trimmed(), QStringLiteral("H:mm"));
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : AText.trimmed();
}

} // namespace

TRecurringPatternMX::TRecurringPatternMX(TDbState* AState) : TBaseMX(AState) {}

TRecurringPatternMX::~TRecurringPatternMX() = default;

// Always inserts a new pattern; the record's own Id is not looked at. The order is pattern row,
// ware binding, occurrences, rules, as the later rows need the new id. An overlap does not stop
// the save, it is only reported through AOverlapCode, and the caller decides what to do with it.
// Nothing is committed here.
bool TRecurringPatternMX::SaveRecurringPattern(TDbState* AState, int AWareNumber,
                                               const TRecurringPatternRecord& ARecord,
                                               const QList<TRecurringRuleValue>& ARecurringValue,
                                               int& ARecurringPatternId, int* AOverlapCode)
{
    if (!AState)
        throw EOrvantaException(QStringLiteral("TRecurringPatternMX"), QStringLiteral("SaveRecurringPattern"),
                                QStringLiteral("A pattern is saved in the caller's unit of work"));
    // Two sources of rules: the kinds in RecurringRuleStr steer the overlap check, while the
    // values in ARecurringValue are the ones stored.
    const TRecurringRuleSet rules = TRecurringRuleSet::FromText(ARecord.RecurringRuleStr);
    TRecurringPatternRecord pattern = ARecord;
    pattern.StartTime = TimeText(ARecord.StartTime);
    pattern.EndTime = TimeText(ARecord.EndTime);

    TBaseQuery insert(AState);
    insert.SetCommand(TRecurringPatternStoreFX::InsertPattern());
    TSqlParams& p = insert.CommandParams();
    p.Set(QStringLiteral("Name"), pattern.Name);
    p.Set(QStringLiteral("StartTime"), pattern.StartTime);
    p.Set(QStringLiteral("EndTime"), pattern.EndTime);
    p.Set(QStringLiteral("StartRecurringDateTime"), Moment(AState, pattern.StartRecurringDateTime));
    p.Set(QStringLiteral("EndRecurringDateTime"), Moment(AState, pattern.EndRecurringDateTime));
    p.Set(QStringLiteral("EndRecurringOccurence"), pattern.EndRecurringOccurence);
    p.Set(QStringLiteral("RecurringPeriod"), int(pattern.RecurringPeriod));
    p.Set(QStringLiteral("Each"), pattern.Each);
    p.Set(QStringLiteral("EachDay"), pattern.EachDay);
    p.Set(QStringLiteral("Weekday"), pattern.Weekday);
    p.Set(QStringLiteral("Every"), pattern.Every);
    p.Set(QStringLiteral("EachMonth"), pattern.EachMonth);
    p.Set(QStringLiteral("Daypattern"), pattern.Daypattern);
    p.Set(QStringLiteral("RecurringType"), int(pattern.RecurringType));
    // Opened rather than executed, because the insert returns the new id as a row.
    insert.Open();
    if (insert.Eof())
        throw EOrvantaException(QStringLiteral("TRecurringPatternMX"), QStringLiteral("SaveRecurringPattern"),
                                QStringLiteral("The new pattern's id was not handed back"));
    const int id = insert.FieldValue(0).toInt();
    insert.Close();
    // Set as soon as the row exists, so the caller also holds the id when a later step throws.
    ARecurringPatternId = id;

    if (AWareNumber >= 0) {
        TSqlParams ware;
        ware.Set(QStringLiteral("Pattern"), id);
        ware.Set(QStringLiteral("Ware"), AWareNumber);
        Execute(AState, TRecurringPatternStoreFX::InsertWare(), ware);
    }

    // Times of day and whole days: the dates' own times are not looked at.
    pattern.StartRecurringDateTime = QDateTime(pattern.StartRecurringDateTime.date(), QTime(0, 0));
    // An invalid end means no end date and is passed on as it is. The row stored above has kept
    // the times of both dates; only the expansion works with midnight.
    if (pattern.EndRecurringDateTime.isValid())
        pattern.EndRecurringDateTime = QDateTime(pattern.EndRecurringDateTime.date(), QTime(0, 0));
    TOccurrenceWriter writer(AState, id, AWareNumber, rules);
    // Only a daily pattern with Each at -1 depends on which days are the weekend, so the setting
    // is not read for others.
    const QString weekend = pattern.RecurringPeriod == rpDaily && pattern.Each == -1
                                ? THotelSetupTX::Setting(hsDaysInWeekend, 0)
                                : QString();
    ExpandRecurringPattern(pattern, weekend,
                           [&](const QDateTime& AStart, const QDateTime& AEnd) { writer.Add(AStart, AEnd); });
    // Writes and checks the last, partly filled batch. It must come before Code is read, or an
    // overlap in those rows would go unreported.
    writer.Flush();
    if (AOverlapCode)
        *AOverlapCode = writer.Code();

    // One command serves all the rules: only its parameters change between the runs.
    TBaseQuery rule(AState);
    rule.SetCommand(TRecurringPatternStoreFX::InsertRule());
    for (const TRecurringRuleValue& value : ARecurringValue) {
        rule.CommandParams().Set(QStringLiteral("Pattern"), id);
        rule.CommandParams().Set(QStringLiteral("RuleType"), value.Type);
        rule.CommandParams().Set(QStringLiteral("RuleValue"), value.Value);
        rule.CommandParams().Set(QStringLiteral("RuleCompareType"), value.CompareType);
        rule.ExecSQL();
    }
    return true;
}

bool TRecurringPatternMX::DeleteRecurringPattern(TDbState* AState, int ARecurringId)
{
    // An id below 1 belongs to no stored pattern, so there is nothing to delete and the result is
    // still true.
    if (ARecurringId < 1)
        return true;
    TSqlParams params;
    params.Set(QStringLiteral("Pattern"), ARecurringId);
    // Dependent rows go first and the pattern last, so no step leaves rows that point to a pattern
    // already gone.
    for (const QString& sql : {TRecurringPatternStoreFX::DeleteProducts(), TRecurringPatternStoreFX::DeleteWares(),
                               TRecurringPatternStoreFX::DeleteRules(), TRecurringPatternStoreFX::DeleteOccurrences(),
                               TRecurringPatternStoreFX::DeletePattern()})
        Execute(AState, sql, params);
    return true;
}

void TRecurringPatternMX::UpdateArrangement(TDbState* AState, int AReferenceNumber)
{
    TExtStoredProc proc(QStringLiteral("RecurringPatternCreateArrangement"), AState);
    proc.ParamByName(QStringLiteral("AReferenceNumber")).Value = AReferenceNumber;
    proc.ExecProc();
}

// Resets ACode first, so it is valid on every return. On an overlap it holds kOverlapCodeBase plus
// the number the query returns: with a 3 in the first column, the base plus 3.
bool TRecurringPatternMX::CheckForOtherPattern(TDbState* AState, int APatternId, int AWareNumber,
                                               const QDateTime& AStart, const QDateTime& AEnd,
                                               const TRecurringRuleSet& ARuleSet, int& ACode)
{
    ACode = kNoOverlap;
    // Without rule kinds there is nothing to compare, and the IN list of the statement would be
    // empty.
    if (ARuleSet.IsEmpty())
        return false;
    TBaseQuery q(AState);
    // The set's members are numbers 0..31.
    q.SetCommand(TRecurringPatternStoreFX::CheckForOtherPattern().arg(ARuleSet.ToText()));
    q.CommandParams().Set(QStringLiteral("Pattern"), APatternId);
    q.CommandParams().Set(QStringLiteral("Ware"), AWareNumber);
    q.CommandParams().Set(QStringLiteral("No"), 0);
    q.CommandParams().Set(QStringLiteral("From"), AState->Dialect().DateTimeParam(AStart));
    q.CommandParams().Set(QStringLiteral("To"), AState->Dialect().DateTimeParam(AEnd));
    q.Open();
    // No row and a row holding NULL both mean that no overlap was found.
    if (q.Eof() || q.FieldValue(0).isNull())
        return false;
    ACode = kOverlapCodeBase + q.FieldValue(0).toInt();
    return true;
}

// The master and its observer are created on the first call only. Later calls close and refill the
// same dataset, so the observer is not attached twice and pointers to the client dataset stay
// valid.
bool TRecurringPatternMX::RefreshData(TDbState* AState, int AWareNumber)
{
    FState = AState;
    if (!FMaster) {
        FMaster = std::make_unique<TRecurringPatternFX>(AState);
        FMasterObserver = FMaster->Client().EventSubject().CreateAttached(
            TqxUpdateNotifyEvent([this](TqxObserver*, int AMsg, void*) {
                if (AMsg == reAfterScroll || AMsg == reAfterOpen)
                    FilterDetail();
            }));
    } else {
        FMaster->Client().Close();
        FMaster->Close();
    }
    // An invalid date sets no day condition, so the ware's patterns come whatever their range.
    FMaster->SelectWithWareNumber(AWareNumber, rtUnknown, QDateTime());
    FMaster->Open();
    FMaster->Client().Open();
    TBasicClient& master = FMaster->Client();
    // With no pattern, -1 makes the detail load without rows, and the dataset is still open and
    // usable.
    const int id = master.IsEmpty() ? -1 : master.FieldByName(QStringLiteral("Id")).toInt();
    const int rule = master.IsEmpty() ? 0 : master.FieldByName(QStringLiteral("RuleType")).toInt();
    RefreshDetailDataSet(AState, id, TRecurringRule(rule));
    return true;
}

// Reads the occurrences of one pattern. Moving in the master only filters what was read here, so
// the occurrences of another pattern need a new call.
bool TRecurringPatternMX::RefreshDetailDataSet(TDbState* AState, int ARecurringId, TRecurringRule ARuleType)
{
    if (!FDetail) {
        FDetail = std::make_unique<TRecurringPatternSpecifiedFX>(AState);
    } else {
        FDetail->Client().Close();
        FDetail->Close();
    }
    FDetail->SelectWithRecurringId(ARecurringId, ARuleType);
    FDetail->Open();
    FDetail->Client().Open();
    FilterDetail();
    return true;
}

void TRecurringPatternMX::FilterDetail()
{
    // The master's events can arrive while it is being opened, before the detail exists or is
    // open.
    if (!FMaster || !FDetail || !FDetail->Client().Active())
        return;
    TBasicClient& master = FMaster->Client();
    // Without a current pattern the filter looks for -666, which hides the rows of every pattern
    // with another id.
    const int id = master.Active() && !master.IsEmpty() ? master.FieldByName(QStringLiteral("Id")).toInt() : -666;
    TBasicClient& detail = FDetail->Client();
    const int column = detail.FieldIndex(QStringLiteral("FK_RecurringPatternId"));
    // The column and id are captured by value, because the dataset keeps the filter after this
    // method has returned.
    detail.SetFilter([column, id](const QVariantList& AValues) { return AValues.at(column).toInt() == id; });
    detail.SetFiltered(true);
}

bool TRecurringPatternMX::ApplyData()
{
    if (!FMaster || !FDetail)
        return false;
    TBasicClient& master = FMaster->Client();
    TBasicClient& detail = FDetail->Client();
    // For an insert the patterns go first, so the occurrences have a pattern to refer to; in the
    // other modes the occurrences go first. When the first dataset fails, the second is not
    // applied at all.
    const bool applied = ApplyMode() == amInsert ? master.ExtApplyUpdates() && detail.ExtApplyUpdates()
                                                 : detail.ExtApplyUpdates() && master.ExtApplyUpdates();
    FilterDetail();
    return applied;
}

// Null until RefreshData has run. The dataset stays owned by this object, so the pointer must not
// outlive it.
TBasicClient* TRecurringPatternMX::GetMasterDataset()
{
    return FMaster ? &FMaster->Client() : nullptr;
}

TBasicClient* TRecurringPatternMX::GetDetailDataset()
{
    return FDetail ? &FDetail->Client() : nullptr;
}

// Accepts a master row without looking at its values and throws for the detail or an unknown
// dataset. A rule for pattern rows belongs in the first branch.
void TRecurringPatternMX::ValidateRowData(TDataSet* ADataSet)
{
    if (FMaster && ADataSet == &FMaster->Client())
        return;
    if (FDetail && ADataSet == &FDetail->Client())
        throw EOrvantaException(ClassName(), QStringLiteral("ValidateRowData"),
                                ClassName() + QStringLiteral(".ValidateRowData1: Unhandled dataset ")
                                    + FDetail->ClassName() + QStringLiteral("!"));
    throw EOrvantaException(ClassName(), QStringLiteral("ValidateRowData"),
                            ClassName() + QStringLiteral(".ValidateRowData2: Unhandled dataset TDataSet!"));
}

bool TRecurringPatternMX::ValidateData()
{
    if (!FMaster || !FMaster->Client().Modified())
        return true;
    TBasicClient& master = FMaster->Client();
    // Row numbers count from 0. The walk moves the master's cursor and leaves it on the first row,
    // not where the user was. The detail rows are not visited.
    for (int row = master.RecordCount() - 1; row >= 0; --row) {
        master.SetRecNo(row);
        ValidateRowData(&master);
    }
    // The outcome depends on the entries collected in ValidateDataSet, not on a result of
    // ValidateRowData, which returns none.
    return ValidateDataSet().Count() == 0;
}

} // namespace vendrix
