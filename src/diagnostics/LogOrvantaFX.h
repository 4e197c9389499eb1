#pragma once
// The change log: one numbered row per action on shared data that must be traceable
// to a user (a card assigned or removed, a setting changed, a report run). The caller
// writes the row on the state of its own transaction and keeps the number in its own
// table, so the log row and the row that points at it are committed or rolled back
// together.

#include "data/sets/ExtQuery.h"

#include <QList>

namespace vendrix {

class TLogOrvantaFX : public TExtQuery {
public:
    explicit TLogOrvantaFX(TDbState* AState = nullptr);
    static const TTableDef& Def();

    // Writes one row on AState and gives its LogNumber. Failures pass to the caller,
    // whose transaction then rolls back.
    static int Log(TDbState* AState, const QDateTime& ADateTime, int AUserIDNumber, const QString& AText);
    // Removes the rows of the numbers on AState (whose owner drops what pointed at them).
    static void DeleteLogNumbers(TDbState* AState, const QList<int>& ALogNumbers);

    // Reads the log rows with their ViewLog1 rows (the joined column ViewId is typed
    // like UserIdNumber).
    void Select4ViewLog1();
    // On the open client dataset: moves to the row whose FkViewLineId is AValue;
    // false when there is none or the client is not open.
    bool Find(int AValue);
};

} // namespace vendrix
