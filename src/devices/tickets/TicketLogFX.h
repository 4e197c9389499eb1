#pragma once
// The print jobs of arrangement tickets (table TicketLog): one row per printed
// ticket, under the newest log row of its first arrangement line.

#include "schema/fx/BaseTicketLogFX.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vendrix {

// A row of an arrangement line's log, and a print job logged under one.
struct TArrangementLogRow {
    int ArrangementLineLogPk = 0;
    QDateTime DateStamp;
    int Pcs = 0;
    QString Text;
};
struct TTicketPrintJobRow {
    int TicketLogPk = 0;
    QDateTime DateStamp;
    int Pcs = 0;
    int StaffFk = 0;
    QString Comment;
    // The printing user's login code; empty when the user is gone.
    QString StaffCode;
};

class TTicketLogFX : public TBaseTicketLogFX {
public:
    explicit TTicketLogFX(TDbState* AState = nullptr);

    // A printed ticket of the guest, its first line AArrangementLine; on AState.
    static void LogPrinted(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AArrangementLine, int APieces,
                           int AStaff, const QString& AComment, const QDateTime& AStamp);
    // The pieces of the guest's print jobs, oldest first.
    static QList<int> LoggedPieces(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The log rows of the arrangement line, newest first.
    static QList<TArrangementLogRow> ArrangementLog(TDbState* AState, int AArrangementLine);
    // The print jobs logged under the arrangement-line log row, newest first.
    static QList<TTicketPrintJobRow> PrintJobs(TDbState* AState, int AArrangementLineLogPk);
};

} // namespace vendrix
