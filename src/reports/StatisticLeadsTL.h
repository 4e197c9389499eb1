#pragma once
// The kinds of statistic leads: recorded stay changes the management statistics
// count.

#include <QCoreApplication>
#include <QString>

namespace vendrix {

enum TStatisticLeadsType { slUndefined, slEarlyCheckout, slProlong };

inline QString StatisticLeadsTypeText(TStatisticLeadsType AType)
{
    switch (AType) {
    case slEarlyCheckout:
        return QCoreApplication::translate("vendrix::TStatisticLeadsFX", "Early departures");
    case slProlong:
        return QCoreApplication::translate("vendrix::TStatisticLeadsFX", "Prolonged reservations");
    case slUndefined:
        break;
    }
    return QCoreApplication::translate("vendrix::TStatisticLeadsFX", "Not defined");
}

} // namespace vendrix
