#pragma once
// What the card register's classes share among themselves.

#include "data/SqlParams.h"

#include <QString>
#include <QVariant>

namespace vendrix {

class TDbState;

// The first column of the statement's first row on the state; null when no row.
QVariant CardValue(TDbState* AState, const QString& ASql, const TSqlParams& AParams);
// The newest card with the string on the state (a card added in the state's
// transaction is found); false and 0 when none.
bool CardOnState(TDbState* AState, const QString& ACardString, int& APK_Card);
// The templates and kinds kept in memory are read again at their next use.
void CardTypesChanged();

} // namespace vendrix
