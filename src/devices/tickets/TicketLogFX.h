#pragma once
// The print jobs of arrangement tickets (table TicketLog): one row per printed
// ticket, under the newest log row of its first arrangement line.

#include "schema/fx/BaseTicketLogFX.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vendrix {

class TTicketLogFX : public TBaseTicketLogFX {
public:
    explicit TTicketLogFX(TDbState* AState = nullptr);

    // A printed ticket of the guest, its first line AArrangementLine; on AState.
    static void LogPrinted(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AArrangementLine, int APieces,
                           int AStaff, const QString& AComment, const QDateTime& AStamp);
    // The pieces of the guest's print jobs, oldest first.
    static QList<int> LoggedPieces(TDbState* AState, int AReferenceNumber, int AGuestNumber);
};

} // namespace vendrix
