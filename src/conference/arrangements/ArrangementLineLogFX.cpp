/*
 * Moves within log rows that the caller has already selected and opened, building no statement of
 * its own.
 */
#include "conference/arrangements/ArrangementLineLogFX.h"

#include "data/sets/BasicClient.h"

namespace vendrix {

TArrangementLineLogFX::TArrangementLineLogFX(TDbState* AState)
    : TBaseArrangementLineLogFX(AState, QStringLiteral("TArrangementLineLogFX"))
{
}

bool TArrangementLineLogFX::Find(int AGroupSortNumber, int AWareSortNumber, const QString& ADate, const QString& ATime,
                                 const TCurrency& APrice)
{
    if (!HasClient() || !Client().Active())
        return false;
    // Names and values are paired by position, so both lists must keep the same order and length.
    return Client().Locate(QStringLiteral("GroupSortNumber;WareSortNumber;Date;Time;Price"),
                           {AGroupSortNumber, AWareSortNumber, ADate, ATime, QVariant::fromValue(APrice)});
}

} // namespace vendrix
