#pragma once
// The clean-up procedures that delete old rows (reservations, allotments,
// follow-ups) answer alike: how many objects went (Deleted), how many rows of
// every table with them (TotalRowsAffected) and the time it took in milliseconds
// (TimeSpent). Run without a caller's unit of work they go in units of their own,
// a batch each, so no unit stays open long.

#include "core/Dialog.h"

#include <QString>
#include <functional>

namespace vendrix {

class TDbState;

// Runs the procedure on AState with DeletedFrom (the program part asking) and its
// batch parameter (ABatchParam = ABatchSize; 0: no limit; no name: none) and reads
// its answer.
TDeleteInfo ExecDeleteProcedure(const QString& AName, TDbState* AState, int ADeletedFrom,
                                const QString& ABatchParam = QString(), int ABatchSize = 0);

// ARun(state, batch) in one committed unit of work (named AUnitName) after another
// until a batch deletes fewer than it may, or AMaximum objects (-1: no maximum)
// are gone; the sum of the answers.
TDeleteInfo DeleteInUnits(const QString& AUnitName, int ABatch, int AMaximum,
                          const std::function<TDeleteInfo(TDbState*, int)>& ARun);

} // namespace vendrix
