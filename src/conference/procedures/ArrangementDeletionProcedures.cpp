/*
 * Copies the values of an arrangement line that a user deletes into a log table, as a stored
 * procedure entered in the registry under its name. The work is one INSERT ... SELECT over the
 * live tables, so it has to run while the line, its booking links and its persons still exist.
 */
#include "conference/procedures/ArrangementDeletionProcedures.h"

#include "conference/halls/HallReads.h"
#include "data/sets/StoredProc.h"

namespace vendrix {

namespace {

// The subquery P picks one person and is joined to each booking link, so a line with three persons
// and two booking links gives two rows, not six. As an inner join it gives no row when the line
// has no person.
const QString kLogDeletedLine = QStringLiteral(
    "/*LogUserDeletedArrangementLine.Rows*/INSERT INTO ArrangementLinesDeleted (LineNumber, ReferenceNumber,"
    " GuestNumber, AttachedRoomLine, Correction, CurrencyRate, Date, DepartureTime, FK_CurrencyCountryNumber,"
    " FK_ExDepartment, FK_HallLineNumber, FK_HallNumber, FK_PacketChargeDepartment, HallNumber,"
    " IsPiecesUserModified, LastUpdDateStamp, Note, PacketItemNumber, PacketItemPrice, PacketItemTime,"
    " PacketItemWarenumber, PacketItemWareText, Pieces, PiecesModifiedDiff, PlaceText, Price, Priority, ReadOnly,"
    " Time, TotalPrice, WareNumber, WareText)"
    " SELECT R.Linenumber, P.ReferenceNumber, P.GuestNumber, A.AttachedRoomLine, A.Correction, A.CurrencyRate,"
    " A.Date, A.DepartureTime, A.FK_CurrencyCountryNumber, A.FK_ExDepartment, A.FK_HallLineNumber, A.FK_HallNumber,"
    " A.FK_PacketChargeDepartment, A.HallNumber, A.IsPiecesUserModified, :Stamp, A.Note, A.PacketItemNumber,"
    " A.PacketItemPrice, A.PacketItemTime, A.PacketItemWareNumber, A.PacketItemWareText, A.Pieces,"
    " A.PiecesModifiedDiff, A.PlaceText, A.Price, A.Priority, A.ReadOnly, A.Time, A.TotalPrice, A.WareNumber,"
    " A.WareText FROM ArrangementLines A INNER JOIN ArrangementRoomXtab R"
    " ON R.ArrangementLineNumber = A.ArrangementLineNumber INNER JOIN (SELECT ReferenceNumber, GuestNumber"
    " FROM ArrangementReservationsXtab WHERE ArrangementLineNumber = :Line ORDER BY ReferenceNumber, GuestNumber"
    " LIMIT 1) P ON 1 = 1 WHERE A.ArrangementLineNumber = :Line");

int LogUserDeletedArrangementLine(TDbState& AState, TProcParams& AParams)
{
    // The stamp is bound as one parameter, so the rows of one call share the same time. The line
    // number fills :Line in both places of the statement.
    HallExecute(&AState, kLogDeletedLine,
                HallParams({{QStringLiteral("Stamp"), RoomTimeStamp(QDateTime::currentDateTime())},
                            {QStringLiteral("Line"),
                             AParams.ParamByName(QStringLiteral("AArrangementLineNumber")).AsInteger()}}));
    // The number of logged rows is not reported; a call that logs nothing also gives 0.
    return 0;
}

} // namespace

void RegisterArrangementDeletionProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("LogUserDeletedArrangementLine"),
                                  {HallProcIn("AArrangementLineNumber", ftInteger)}, &LogUserDeletedArrangementLine);
}

} // namespace vendrix
