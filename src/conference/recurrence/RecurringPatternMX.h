#pragma once
// Storing recurrence patterns: a save writes the pattern, its ware binding, every
// occurrence (RecurrenceExpansion.h) and its rules in the caller's unit of work; a
// delete takes all of that. A pattern is never edited in place: the caller deletes
// the old one and saves the new one in one unit of work, then points its own rows
// at the new id.
//
// The occurrences are written as they are worked out, by one prepared insert run
// row by row in batches of kOccurrenceBatch rows. After each batch one statement on the
// caller's state asks whether an occurrence of the batch overlaps one of another
// pattern of the same ware carrying a rule kind of this pattern; the first such
// finding's code (8000 + the rule kind) goes back to the caller, who decides what
// it means. The occurrence is stored either way.
//
// The instance side holds one ware's patterns (master) and their occurrences
// (detail, filtered to the master's current pattern).

#include "conference/recurrence/RecurringPatternFX.h"
#include "data/framework/BaseMX.h"

#include <memory>

namespace vendrix {

class TqxObserver;

class TRecurringPatternMX : public TBaseMX {
public:
    static constexpr int kOccurrenceBatch = 1000;
    static constexpr int kNoOverlap = -1;
    static constexpr int kOverlapCodeBase = 8000;

    explicit TRecurringPatternMX(TDbState* AState = nullptr);
    ~TRecurringPatternMX() override;
    QString ClassName() const override { return QStringLiteral("TRecurringPatternMX"); }

    // Stores a new pattern; AWareNumber below 0 binds no ware. AOverlapCode (when
    // given) gets kNoOverlap or the code of the first overlap found. True; a
    // failure raises and leaves the caller's unit to roll back.
    static bool SaveRecurringPattern(TDbState* AState, int AWareNumber, const TRecurringPatternRecord& ARecord,
                                     const QList<TRecurringRuleValue>& ARecurringValue, int& ARecurringPatternId,
                                     int* AOverlapCode = nullptr);
    // The pattern with its occurrences, rules, ware and product bindings; nothing
    // for an id below 1. True.
    static bool DeleteRecurringPattern(TDbState* AState, int ARecurringId);
    // The arrangement lines the reservation's patterns call for
    // (procedure RecurringPatternCreateArrangement).
    static void UpdateArrangement(TDbState* AState, int AReferenceNumber);
    // Whether an occurrence of the pattern starting from AStart to AEnd overlaps
    // (both bounds inclusive, to the minute) one of another pattern bound to the
    // ware with a rule kind of the set; ACode 8000 + the lowest such kind, else -1.
    static bool CheckForOtherPattern(TDbState* AState, int APatternId, int AWareNumber, const QDateTime& AStart,
                                     const QDateTime& AEnd, const TRecurringRuleSet& ARuleSet, int& ACode);

    // Instance side.
    bool RefreshData(TDbState* AState, int AWareNumber);
    bool RefreshDetailDataSet(TDbState* AState, int ARecurringId, TRecurringRule ARuleType);
    void DiscardData() override {}
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override;
    TBasicClient* GetDetailDataset() override;
    bool RefreshData() override { return false; }
    void ValidateRowData(TDataSet* ADataSet) override;
    bool ValidateData() override;

private:
    void FilterDetail();

    std::unique_ptr<TRecurringPatternFX> FMaster;
    std::unique_ptr<TRecurringPatternSpecifiedFX> FDetail;
    std::unique_ptr<TqxObserver> FMasterObserver;
};

} // namespace vendrix
