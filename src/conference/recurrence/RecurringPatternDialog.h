#pragma once
// The recurrence dialog as a window of another area sees it: it opens the dialog
// by name through the form registry ("TFormRecurringPattern") and reaches it
// through this interface, since no area includes another's windows.

#include "conference/recurrence/RecurringPatternTL.h"

#include <QList>
#include <QString>

namespace vendrix {

class IRecurringPatternDialog {
public:
    virtual ~IRecurringPatternDialog() = default;
    // The caption and title, the pattern to load (below 1: a new one), the ware it
    // binds (-1 none), the rule kinds and periods offered (0: every period).
    virtual void SetupPattern(const QString& ACaption, int APatternId, int AWareNumber,
                              const TRecurringRuleSet& ARuleSet, TRecurringPeriodSet APeriodSet) = 0;
    // After OK: the pattern and its rule values to save.
    virtual TRecurringPatternRecord PatternRecord() const = 0;
    virtual QList<TRecurringRuleValue> PatternRuleValues() const = 0;
};

} // namespace vendrix
