/*
 * Records and answers which generated lines a user deleted, so that a later generation can leave
 * them out. The static methods each choose a statement from the constants at the top, bind its
 * named values and run it through RoomScalarInt for a count or a sum, or through HallExecute for a
 * change. They keep nothing between calls; what they share is the table ArrangementLinesDeleted on
 * the given state. Lookups that start from a line's parameters draw on one common value set,
 * LineValues. Guest 0 is the reservation head, whose rows can also decide for a person. Two of the
 * deletes swallow and report their own failures, the other statements let an exception through to
 * the caller.
 */
#include "conference/arrangements/ArrangementLinesDeletedFX.h"

#include "conference/halls/HallReads.h"
#include "core/ErrorReport.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TArrangementLinesDeletedFX");

// All six columns are compared with =, so a row holding NULL in one of them is not counted.
const QString kExists = QStringLiteral(
    "/*TArrangementLinesDeletedFX.Exists*/SELECT COUNT(*) FROM ArrangementLinesDeleted"
    " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest AND LineNumber = :Line AND Date = :Date"
    " AND PacketItemNumber = :PacketItem AND PacketItemTime = :PacketItemTime");
// The lookups of a generated line, in the order they decide.
const QString kByHeadPacketWare = QStringLiteral(
    "/*TArrangementLinesDeletedFX.IsArrangementLineUserDeletedByPacketWare*/SELECT COUNT(*)"
    " FROM ArrangementLinesDeleted WHERE ReferenceNumber = :Reference AND GuestNumber = 0 AND Date = :Date"
    " AND PacketItemTime = :PacketItemTime AND PacketItemWarenumber = :PacketItemWare"
    " AND PacketItemWareText = :PacketItemWareText AND PacketItemPrice = :PacketItemPrice");
// A head deletion of the packet item at the line's own Time. kByHead asks the same without Time
// and so covers more rows; both read guest 0 whatever person the line belongs to.
const QString kByHeadTime = QStringLiteral(
    "/*TArrangementLinesDeletedFX.IsArrangementLineUserDeletedByHeadTime*/SELECT COUNT(*)"
    " FROM ArrangementLinesDeleted WHERE ReferenceNumber = :Reference AND GuestNumber = 0 AND Date = :Date"
    " AND PacketItemNumber = :PacketItem AND PacketItemTime = :PacketItemTime AND Time = :Time");
// GuestNumber is left out on purpose of the condition: a deletion on the booking line holds for
// whoever is on that line.
const QString kByLinePacketItem = QStringLiteral(
    "/*TArrangementLinesDeletedFX.IsArrangementLineUserDeletedByLine*/SELECT COUNT(*)"
    " FROM ArrangementLinesDeleted WHERE ReferenceNumber = :Reference AND LineNumber = :Line AND Date = :Date"
    " AND PacketItemNumber = :PacketItem AND PacketItemTime = :PacketItemTime");
// Like kByLinePacketItem, but recognises the line by the packet item's ware instead of the item's
// number, so it can still hit when the ware comes from another packet item.
const QString kByLinePacketWare = QStringLiteral(
    "/*TArrangementLinesDeletedFX.IsArrangementLineUserDeletedByLineWare*/SELECT COUNT(*)"
    " FROM ArrangementLinesDeleted WHERE ReferenceNumber = :Reference AND LineNumber = :Line AND Date = :Date"
    " AND PacketItemWarenumber = :PacketItemWare AND PacketItemTime = :PacketItemTime");
// The booking line is not compared, so the person's deletion is found even when it was recorded
// under another line number.
const QString kByGuest = QStringLiteral(
    "/*TArrangementLinesDeletedFX.IsArrangementLineUserDeletedByGuest*/SELECT COUNT(*)"
    " FROM ArrangementLinesDeleted WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest AND Date = :Date"
    " AND PacketItemNumber = :PacketItem AND PacketItemTime = :PacketItemTime");
// With Guest 0 kByGuest would read exactly these rows, which is why this lookup is run for persons
// only.
const QString kByHead = QStringLiteral(
    "/*TArrangementLinesDeletedFX.IsArrangementLineUserDeletedByHead*/SELECT COUNT(*)"
    " FROM ArrangementLinesDeleted WHERE ReferenceNumber = :Reference AND GuestNumber = 0 AND Date = :Date"
    " AND PacketItemNumber = :PacketItem AND PacketItemTime = :PacketItemTime");
// Same condition as kByLinePacketItem under its own statement name; a change to what identifies a
// deletion on a booking line concerns both.
const QString kLineNumberDeleted = QStringLiteral(
    "/*TArrangementLinesDeletedFX.IsArrLineLineNumberDeleted*/SELECT COUNT(*) FROM ArrangementLinesDeleted"
    " WHERE ReferenceNumber = :Reference AND LineNumber = :Line AND Date = :Date AND PacketItemNumber = :PacketItem"
    " AND PacketItemTime = :PacketItemTime");
// Takes rows of any date and packet item; Guest 0 asks about the head's own rows only, not about
// the whole reservation.
const QString kOfPerson = QStringLiteral(
    "/*TArrangementLinesDeletedFX.ExistsDeletedLines*/SELECT COUNT(*) FROM ArrangementLinesDeleted"
    " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest");
// The link must agree in reservation, guest and line number together, so a deletion on a room line
// that is linked to another guest does not count.
const QString kOfPersonsRoomLines = QStringLiteral(
    "/*TArrangementLinesDeletedFX.ExistsDeletedLinesRL*/SELECT COUNT(*) FROM ArrangementLinesDeleted D"
    " WHERE D.ReferenceNumber = :Reference AND D.GuestNumber = :Guest AND EXISTS (SELECT 1"
    " FROM ReservationRoomLineXTab X WHERE X.ReferenceNumber = D.ReferenceNumber AND X.GuestNumber = D.GuestNumber"
    " AND X.LineNumber = D.LineNumber)");
// A deletion recorded alike for several persons counts once.
const QString kPiecesByWare = QStringLiteral(
    "/*TArrangementLinesDeletedFX.GetArrangementLineUserDeletedPiecesByWare*/SELECT COALESCE(SUM(D.Pieces), 0)"
    " FROM (SELECT DISTINCT Pieces, ReferenceNumber, Date, PacketItemNumber, PacketItemTime"
    " FROM ArrangementLinesDeleted WHERE ReferenceNumber = :Reference AND Date = :Date AND WareNumber = :Ware"
    " AND PacketItemTime = :PacketItemTime) D");
// DISTINCT leaves out guest and line number, so rows alike in the other columns collapse before
// the sum: 5 pieces recorded for guests 1 and 2 give 5, while rows of 5 and 3 pieces give 8. In
// the ware variant PacketItemNumber can differ between the rows, so 5 pieces under each of two
// packet items give 10 there. COALESCE turns the NULL that SUM yields for no rows into 0.
const QString kPiecesByPacketItem = QStringLiteral(
    "/*TArrangementLinesDeletedFX.GetArrangementLineUserDeletedPieces*/SELECT COALESCE(SUM(D.Pieces), 0)"
    " FROM (SELECT DISTINCT Pieces, ReferenceNumber, Date, PacketItemNumber, PacketItemTime"
    " FROM ArrangementLinesDeleted WHERE ReferenceNumber = :Reference AND Date = :Date"
    " AND PacketItemNumber = :PacketItem AND PacketItemTime = :PacketItemTime) D");
// Takes the head's rows and those of every person.
const QString kClearReservation = QStringLiteral(
    "/*TArrangementLinesDeletedFX.ClearArrangementLineUserDeletedAll*/DELETE FROM ArrangementLinesDeleted"
    " WHERE ReferenceNumber = :Reference");
// Guest 0 removes the head's rows alone; the persons' rows stay.
const QString kClearPerson = QStringLiteral(
    "/*TArrangementLinesDeletedFX.ClearArrangementLineUserDeleted*/DELETE FROM ArrangementLinesDeleted"
    " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest");
// The line number is the whole condition: neither reservation nor guest limits the delete, so the
// rows of all persons on that booking line go.
const QString kDeleteForLine = QStringLiteral(
    "/*TArrangementLinesDeletedFX.DeleteArrangementLineForLineNumber*/DELETE FROM ArrangementLinesDeleted"
    " WHERE LineNumber = :Line");
// Keeps only rows on the reservation's hall lines. A reservation without hall lines has an empty
// list, NOT IN is then true for each row, and all of the person's rows are deleted. The subquery
// must not yield NULL, because NOT IN would then never be true and nothing would be deleted.
const QString kDeleteForRoomLines = QStringLiteral(
    "/*TArrangementLinesDeletedFX.DeleteArrDeletedLineForRoomlines*/DELETE FROM ArrangementLinesDeleted"
    " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest AND LineNumber NOT IN (SELECT"
    " C.ReservationConfLineNumber FROM ReservationConferenceLine C WHERE C.ReferenceNumber = :Reference)");
// Both NOT EXISTS must hold, so a line number found in either table keeps the row. GuestNumber > 0
// spares the head's rows, which kByHead and its relatives still need. The two line tables are
// searched by line number alone, not by reservation.
const QString kCleanup = QStringLiteral(
    "/*TArrangementLinesDeletedFX.CleanupOrphantDeletedLines*/DELETE FROM ArrangementLinesDeleted"
    " WHERE ReferenceNumber = :Reference AND GuestNumber > 0"
    " AND NOT EXISTS (SELECT 1 FROM ReservationRoomline L WHERE L.LINENUMBER = ArrangementLinesDeleted.LineNumber)"
    " AND NOT EXISTS (SELECT 1 FROM ReservationConferenceLine C"
    " WHERE C.ReservationConfLineNumber = ArrangementLinesDeleted.LineNumber)");
// Date appears twice with different values: :NewDate is written, :Date selects the rows by their
// present day.
const QString kMoveDate = QStringLiteral(
    "/*TArrangementLinesDeletedFX.MoveArrangementlineDeletedDate*/UPDATE ArrangementLinesDeleted SET Date = :NewDate"
    " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest AND LineNumber = :Line AND Date = :Date"
    " AND PacketItemNumber = :PacketItem AND PacketItemTime = :PacketItemTime");
// The line number, reservation and guest come from the parameters, all other values from the
// head's row. The casts give the bare parameters in the select list a type, which the database
// cannot derive there from a column. The first NOT EXISTS skips head rows on hall lines; the
// second skips what the person already has for that line, day, packet item and time, so a repeated
// call adds nothing.
const QString kCopyToPerson = QStringLiteral(
    "/*TArrangementLinesDeletedFX.UpdateDeletedLinesForNamelist*/INSERT INTO ArrangementLinesDeleted"
    " (LineNumber, ReferenceNumber, GuestNumber, AttachedRoomLine, Correction, CurrencyRate, Date, DepartureTime,"
    " FK_CurrencyCountryNumber, FK_ExDepartment, FK_HallLineNumber, FK_HallNumber, FK_PacketChargeDepartment,"
    " HallNumber, IsPiecesUserModified, LastUpdDateStamp, Note, PacketItemNumber, PacketItemTime, Pieces,"
    " PiecesModifiedDiff, PlaceText, Price, Priority, ReadOnly, Time, WareNumber, WareText)"
    " SELECT CAST(:Line AS INTEGER), CAST(:Reference AS INTEGER), CAST(:Guest AS INTEGER), H.AttachedRoomLine,"
    " H.Correction, H.CurrencyRate, H.Date, H.DepartureTime, H.FK_CurrencyCountryNumber, H.FK_ExDepartment,"
    " H.FK_HallLineNumber, H.FK_HallNumber, H.FK_PacketChargeDepartment, H.HallNumber, H.IsPiecesUserModified,"
    " H.LastUpdDateStamp, H.Note, H.PacketItemNumber, H.PacketItemTime, H.Pieces, H.PiecesModifiedDiff, H.PlaceText,"
    " H.Price, H.Priority, H.ReadOnly, H.Time, H.WareNumber, H.WareText FROM ArrangementLinesDeleted H"
    " WHERE H.ReferenceNumber = :Reference AND H.GuestNumber = 0"
    " AND NOT EXISTS (SELECT 1 FROM ReservationConferenceLine C WHERE C.ReservationConfLineNumber = H.LineNumber)"
    " AND NOT EXISTS (SELECT 1 FROM ArrangementLinesDeleted P WHERE P.ReferenceNumber = :Reference"
    " AND P.GuestNumber = :Guest AND P.LineNumber = :Line AND P.Date = H.Date"
    " AND P.PacketItemNumber = H.PacketItemNumber AND P.PacketItemTime = H.PacketItemTime)");

// Turns a COUNT(*) statement into a yes or no; the statement has to return its number as the
// single value.
bool Counted(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    return RoomScalarInt(AState, ASql, AParams, 0) > 0;
}

// Every value of the line a lookup may name.
TSqlParams LineValues(const TArrangementLineParams& AParams)
{
    // One set serves statements that each use only some of the names, so a lookup with a new
    // placeholder needs its value added here. The price goes through TCurrency and back because
    // kByHeadPacketWare compares it with =, and the raw double could differ from the stored amount
    // in its last digits.
    return HallParams({{QStringLiteral("Reference"), AParams.ReferenceNumber},
                       {QStringLiteral("Guest"), AParams.GuestNumber},
                       {QStringLiteral("Line"), AParams.LineNumber},
                       {QStringLiteral("Date"), AParams.Date},
                       {QStringLiteral("Time"), AParams.Time},
                       {QStringLiteral("PacketItem"), AParams.PacketItemNumber},
                       {QStringLiteral("PacketItemTime"), AParams.PacketItemTime},
                       {QStringLiteral("PacketItemWare"), AParams.PacketItemWareNumber},
                       {QStringLiteral("PacketItemWareText"), AParams.PacketItemWaretext},
                       {QStringLiteral("PacketItemPrice"), TCurrency::FromDouble(AParams.PacketItemPrice).ToDouble()},
                       {QStringLiteral("Ware"), AParams.WareNumber}});
}

// Runs a delete that its caller carries on after: a failure is undone and
// reported without a dialog.
void DeleteCarryingOn(TDbState* AState, const QString& ASql, const TSqlParams& AParams, const QString& AContext)
{
    // Done is reached only if the statement did not throw. The guard lives inside the try block,
    // so on an exception it is destroyed, and the statement undone, before the handler reports.
    // Only Exception and its descendants are caught; anything else still leaves the function.
    try {
        TRecoverableStatement guard(AState);
        HallExecute(AState, ASql, AParams);
        guard.Done();
    } catch (const Exception& e) {
        TMadExceptDebugHandler::InvokeSilently(e, AContext);
    }
}

} // namespace

TArrangementLinesDeletedFX::TArrangementLinesDeletedFX(TDbState* AState)
    : TBaseArrangementLinesDeletedFX(AState, kClass)
{
}

// Only prepares the select; no row is read until the caller opens the dataset.
void TArrangementLinesDeletedFX::SelectForUserDeletedLines(int AReferenceNumber)
{
    // Custom mode goes with the statement text added next, which replaces a generated select.
    SetSelectMode(TSelectModeSet{smCustom});
    // Guest number is not among the columns, so with DISTINCT the same deletion recorded for
    // several persons on one booking line comes back as one row; on different booking lines it
    // stays separate. The reservation number is put into the text directly, which works without
    // quoting because it is an int.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForUserDeletedLines"),
                    QStringLiteral("SELECT DISTINCT ReferenceNumber, LineNumber, Date, Time, WareNumber,"
                                   " TRIM(WareText) AS WareText, Price, PacketItemNumber, PacketItemTime,"
                                   " PacketItemWarenumber, PacketItemWareText, PacketItemPrice"
                                   " FROM ArrangementLinesDeleted WHERE ReferenceNumber = %1")
                        .arg(AReferenceNumber));
}

// Stricter than IsArrangementLineUserDeleted: it looks for the one recorded row and does not fall
// back to the head or to other persons of the booking line.
bool TArrangementLinesDeletedFX::Exists(const TArrangementLineParams& AParams)
{
    return Counted(AParams.State, kExists, LineValues(AParams));
}

// Tries the lookups from top to bottom and stops at the first hit. For guest 3 with a blank Time
// the two head lookups that need a time are skipped, leaving booking line by item, booking line by
// ware, guest and head, so four statements at most. For the head itself with a time, it is the
// packet ware lookup and then the three unconditional ones.
bool TArrangementLinesDeletedFX::IsArrangementLineUserDeleted(const TArrangementLineParams& AParams)
{
    const TSqlParams values = LineValues(AParams);
    // Trimming serves this test only; the value bound as :Time stays as it was given.
    const bool hasTime = !AParams.Time.trimmed().isEmpty();
    const bool person = AParams.GuestNumber > 0;
    // Each entry pairs its precondition with a pointer to the statement, which avoids copying the
    // texts. The order affects only how soon a hit is found, since any hit gives the same answer.
    const std::pair<bool, const QString*> lookups[] = {
        {hasTime, &kByHeadPacketWare},
        {hasTime && person, &kByHeadTime},
        {true, &kByLinePacketItem},
        {true, &kByLinePacketWare},
        {true, &kByGuest},
        {person, &kByHead},
    };
    // The && keeps a lookup that does not apply from reaching the database.
    for (const auto& [applies, sql] : lookups)
        if (applies && Counted(AParams.State, *sql, values))
            return true;
    return false;
}

// Answers for the booking line whoever the person is; unlike IsArrangementLineUserDeleted it tries
// neither ware, guest nor head.
bool TArrangementLinesDeletedFX::IsArrLineLineNumberDeleted(TDbState* AState, int AReferenceNumber, int ALineNumber,
                                                            const QString& ADate, int APacketItemNumber,
                                                            const QString& APacketItemTime)
{
    return Counted(AState, kLineNumberDeleted,
                   HallParams({{QStringLiteral("Reference"), AReferenceNumber},
                               {QStringLiteral("Line"), ALineNumber},
                               {QStringLiteral("Date"), ADate},
                               {QStringLiteral("PacketItem"), APacketItemNumber},
                               {QStringLiteral("PacketItemTime"), APacketItemTime}}));
}

// Tells only that something is recorded, not whether a particular line is affected.
bool TArrangementLinesDeletedFX::ExistsDeletedLines(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return Counted(
        AState, kOfPerson,
        HallParams({{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Guest"), AGuestNumber}}));
}

// Narrower than ExistsDeletedLines: rows on hall lines or on line numbers without a link to this
// guest do not make it true.
bool TArrangementLinesDeletedFX::ExistsDeletedLinesRL(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return Counted(
        AState, kOfPersonsRoomLines,
        HallParams({{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Guest"), AGuestNumber}}));
}

// The flag chooses between WareNumber and PacketItemNumber as the key; date and packet item time
// are compared in both cases. Guest and booking line in AParams have no influence, so the sum
// covers the whole reservation on that day.
int TArrangementLinesDeletedFX::GetArrangementLineUserDeletedPieces(const TArrangementLineParams& AParams,
                                                                    bool AUseWareNumber)
{
    return RoomScalarInt(AParams.State, AUseWareNumber ? kPiecesByWare : kPiecesByPacketItem, LineValues(AParams), 0);
}

// With AForceRecreate the guest number is still bound but the chosen statement does not name it.
// Once the rows are gone, IsArrangementLineUserDeleted no longer finds them, so those lines can be
// generated again.
void TArrangementLinesDeletedFX::ClearArrangementLineUserDeleted(TDbState* AState, int AReferenceNumber,
                                                                 int AGuestNumber, bool AForceRecreate)
{
    HallExecute(AState, AForceRecreate ? kClearReservation : kClearPerson,
                HallParams({{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Guest"), AGuestNumber}}));
}

// The line number goes into the report's context, which is the caller's only trace of a failure,
// as nothing is returned or thrown for it.
void TArrangementLinesDeletedFX::DeleteArrangementLineForLineNumber(TDbState* AState, int ALineNumber)
{
    DeleteCarryingOn(
        AState, kDeleteForLine, HallParams({{QStringLiteral("Line"), ALineNumber}}),
        QStringLiteral("TArrangementLinesDeletedFX.DeleteArrangementLineForLineNumber - %1").arg(ALineNumber));
}

// Unlike the two deletes that carry on, this one has no guard, so a caller must expect an
// exception from the statement.
void TArrangementLinesDeletedFX::DeleteArrDeletedLineForRoomlines(TDbState* AState, int AReferenceNumber,
                                                                  int AGuestNumber)
{
    HallExecute(AState, kDeleteForRoomLines,
                HallParams({{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Guest"), AGuestNumber}}));
}

// Works for the whole reservation at once, so it belongs after changes to its room and hall lines;
// run before them, it would still find the old lines and keep their rows.
void TArrangementLinesDeletedFX::CleanupOrphantDeletedLines(TDbState* AState, int AReferenceNumber)
{
    DeleteCarryingOn(AState, kCleanup, HallParams({{QStringLiteral("Reference"), AReferenceNumber}}),
                     QStringLiteral("TArrangementLinesDeletedFX.CleanupOrphantDeletedLines -%1").arg(AReferenceNumber));
}

// Runs on AState; the state inside AParams is not used here. AParams must still carry the old day,
// since that is how the rows are found.
void TArrangementLinesDeletedFX::MoveArrangementlineDeletedDate(TDbState* AState, const TArrangementLineParams& AParams,
                                                                const QDate& ANewDate)
{
    TSqlParams values = LineValues(AParams);
    // Bound as text of eight digits, year first, with month and day padded by zeros. ANewDate has
    // to be valid, because an invalid QDate formats to an empty string.
    values.Set(QStringLiteral("NewDate"), ANewDate.toString(QStringLiteral("yyyyMMdd")));
    HallExecute(AState, kMoveDate, values);
}

void TArrangementLinesDeletedFX::UpdateDeletedLinesForNamelist(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                               int ALineNumber)
{
    // Without a real booking line the copies could not be tied to the person's line, so nothing is
    // written.
    if (ALineNumber <= 0)
        return;
    HallExecute(AState, kCopyToPerson,
                HallParams({{QStringLiteral("Line"), ALineNumber},
                            {QStringLiteral("Reference"), AReferenceNumber},
                            {QStringLiteral("Guest"), AGuestNumber}}));
}

} // namespace vendrix
