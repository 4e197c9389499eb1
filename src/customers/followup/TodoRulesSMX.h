#pragma once
// The ten to-do and deposit rules of the hotel settings (rule N is the block of
// settings hsDeposit<N>...), read for the whole database. The rules are read once
// and kept until the settings are cleared or one of them is written.

#include "core/CodeTexts.h"
#include "types/FollowUpTypes.h"

#include <QString>

namespace vendrix {

struct TTodoRule {
    bool DepositType = false; // a deposit rule; else a to-do rule
    bool Active = false;
    bool DeleteOldTodo = false;
    bool MakeNewFollowup = false;
    bool Procent = false; // Amount is a percentage of the stay's total price
    TFollowUpRuleType Type_ = furtCreate;
    // Only the statuses 0 to 4 of the setting's list count.
    TReservationStatusSet StatusSet;
    TReservationStatus StatusNew = rsConfirmed;
    QString Text;
    int Amount = 0;
    int ComparedTo = 0; // 0 system date + Day, 1 arrival - Day, 2 departure + Day
    int Day = 0;
    QString HallTypeCSV;
    QString SegmentCSV;
};

class TTodoRulesSMX {
public:
    static constexpr int kRuleCount = 10;
    // The settings of rule AIdx; an index outside 1 to 10 reads rule 10. Always true.
    static bool GetTodoRuleSetting(int AIdx, TTodoRule& ARule);
    static TTodoRule Rule(int AIdx);
    // The numbers of a comma list; what is no number is left out.
    static QList<int> Numbers(const QString& ACSV);
};

} // namespace vendrix
