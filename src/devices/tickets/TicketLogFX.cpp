#include "devices/tickets/TicketLogFX.h"

#include "data/XState.h"
#include "data/sets/BaseQuery.h"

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

} // namespace

TTicketLogFX::TTicketLogFX(TDbState* AState) : TBaseTicketLogFX(AState, QStringLiteral("TTicketLogFX")) {}

void TTicketLogFX::LogPrinted(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AArrangementLine,
                              int APieces, int AStaff, const QString& AComment, const QDateTime& AStamp)
{
    TBaseQuery q(AState);
    q.SetCommand(kLogPrinted);
    q.CommandParams().Set(QStringLiteral("Line"), AArrangementLine);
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
    for (; !q.Eof(); q.Next())
        pieces << q.FieldValue(0).toInt();
    return pieces;
}

} // namespace vendrix
