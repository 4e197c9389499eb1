/*
 * Writes and reads print jobs in TicketLog through fixed SQL commands with named parameters. A job
 * hangs on a log row of an arrangement line, not on the line itself: LogPrinted picks the newest
 * such row as it inserts, ArrangementLog lists those rows, and the key of one of them leads
 * PrintJobs to its jobs. LoggedPieces takes another way in, by reference and guest number. The
 * methods are static and keep nothing between calls.
 */
#include "devices/tickets/TicketLogFX.h"

#include "data/XState.h"
#include "data/sets/BaseQuery.h"

#include <functional>

namespace vendrix {

namespace {

// The key is the next after the highest in the same statement.
const QString kLogPrinted = QStringLiteral(
    "/*TTicketLogFX.LogPrinted*/INSERT INTO TicketLog (TicketLogPk, ArrangementLineLogFk, Comment, DateStamp,"
    " GuestNumber, Pcs, ReferenceNumber, StaffFk)"
    " SELECT COALESCE(MAX(T.TicketLogPk), 0) + 1, COALESCE((SELECT MAX(L.ArrangementLineLogPk)"
    " FROM ArrangementLineLog L WHERE L.ArrangementLineFk = :Line), 0), :Comment, :Stamp, :Guest, :Pcs, :Ref,"
    " :Staff FROM TicketLog T");
const QString kLoggedPieces = QStringLiteral(
    "/*TTicketLogFX.LoggedPieces*/SELECT Pcs FROM TicketLog WHERE ReferenceNumber = :Ref AND GuestNumber = :Guest"
    " ORDER BY TicketLogPk");
const QString kArrangementLog = QStringLiteral(
    "/*TTicketLogFX.ArrangementLog*/SELECT ArrangementLineLogPk, DateStamp, Pcs, Text FROM ArrangementLineLog"
    " WHERE ArrangementLineFk = :Line ORDER BY DateStamp DESC, ArrangementLineLogPk DESC");
// The left join keeps a job whose StaffFk matches no Personel row. UserIDCode is then null and
// reads as an empty text.
const QString kPrintJobs = QStringLiteral(
    "/*TTicketLogFX.PrintJobs*/SELECT T.TicketLogPk, T.DateStamp, T.Pcs, T.StaffFk, T.Comment, P.UserIDCode"
    " FROM TicketLog T LEFT JOIN Personel P ON P.UserIDNumber = T.StaffFk WHERE T.ArrangementLineLogFk = :Log"
    " ORDER BY T.DateStamp DESC, T.TicketLogPk DESC");

// Each row of ACommand with its one parameter, on AState (the default when none).
void ForEachRow(TDbState* AState, const QString& ACommand, const char* AParam, int AValue,
                const std::function<void(const TBaseQuery&)>& ARow)
{
    // The row callbacks read columns by position, so the order of a SELECT list and the FieldValue
    // indexes in its callback must change together.
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(ACommand);
    q.CommandParams().Set(QLatin1String(AParam), AValue);
    q.Open();
    for (; !q.Eof(); q.Next())
        ARow(q);
}

} // namespace

TTicketLogFX::TTicketLogFX(TDbState* AState) : TBaseTicketLogFX(AState, QStringLiteral("TTicketLogFX")) {}

// AState is used as given, without the default the reading methods fall back on. The aggregate
// SELECT yields one row even from an empty table, so the insert happens there too: a highest key
// of 41 gives 42, an empty table gives 1. A line with no log row yet is logged under 0, where
// PrintJobs finds it only when asked for 0.
void TTicketLogFX::LogPrinted(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AArrangementLine,
                              int APieces, int AStaff, const QString& AComment, const QDateTime& AStamp)
{
    TBaseQuery q(AState);
    q.SetCommand(kLogPrinted);
    q.CommandParams().Set(QStringLiteral("Line"), AArrangementLine);
    // Only the first 100 characters of the comment are stored; a longer ware text is cut, not
    // refused.
    q.CommandParams().Set(QStringLiteral("Comment"), AComment.left(100));
    q.CommandParams().Set(QStringLiteral("Stamp"), AStamp);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.CommandParams().Set(QStringLiteral("Pcs"), APieces);
    q.CommandParams().Set(QStringLiteral("Ref"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Staff"), AStaff);
    q.ExecSQL();
}

QList<int> TTicketLogFX::LoggedPieces(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    QList<int> pieces;
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(kLoggedPieces);
    q.CommandParams().Set(QStringLiteral("Ref"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.Open();
    // One entry per logged row, equal counts included, so the list's size is the number of jobs.
    // No jobs give an empty list.
    for (; !q.Eof(); q.Next())
        pieces << q.FieldValue(0).toInt();
    return pieces;
}

QList<TArrangementLogRow> TTicketLogFX::ArrangementLog(TDbState* AState, int AArrangementLine)
{
    QList<TArrangementLogRow> rows;
    ForEachRow(AState, kArrangementLog, "Line", AArrangementLine, [&rows](const TBaseQuery& q) {
        rows.append({q.FieldValue(0).toInt(), q.FieldValue(1).toDateTime(), q.FieldValue(2).toInt(),
                     q.FieldValue(3).toString().trimmed()});
    });
    return rows;
}

QList<TTicketPrintJobRow> TTicketLogFX::PrintJobs(TDbState* AState, int AArrangementLineLogPk)
{
    QList<TTicketPrintJobRow> rows;
    ForEachRow(AState, kPrintJobs, "Log", AArrangementLineLogPk, [&rows](const TBaseQuery& q) {
        rows.append({q.FieldValue(0).toInt(), q.FieldValue(1).toDateTime(), q.FieldValue(2).toInt(),
                     q.FieldValue(3).toInt(), q.FieldValue(4).toString().trimmed(),
                     q.FieldValue(5).toString().trimmed()});
    });
    return rows;
}

} // namespace vendrix
