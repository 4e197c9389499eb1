/*
 * Deletes the person rows of an arrangement line and prepares the line lists of a reservation. The
 * three select methods only set the statement and its order on this object; the caller opens it
 * afterwards and walks the rows. They share one column list and one FROM and WHERE fragment, so a
 * change to either reaches all three lists.
 */
#include "conference/arrangements/ArrangementReservationXTabFX.h"

#include "conference/halls/HallReads.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TArrangementReservationXTabFX");

const QString kDeleteRecords = QStringLiteral(
    "/*TArrangementReservationXTabFX.DeleteRecords*/DELETE FROM ArrangementReservationsXtab"
    " WHERE ArrangementLineNumber = :Line");

// The line columns the manager edits in its client rows.
const QString kLineColumns = QStringLiteral(
    "A.ArrangementLineNumber, A.Date, A.Time, A.Pieces, A.WareNumber, TRIM(A.WareText) AS WareText, A.Price,"
    " A.PacketItemNumber, A.PacketItemTime, A.AttachedRoomLine, A.Correction, A.CurrencyRate, A.DepartureTime,"
    " A.FK_CurrencyCountryNumber, A.FK_ExDepartment, A.FK_HallLineNumber, A.FK_HallNumber,"
    " A.FK_PacketChargeDepartment, A.HallNumber, A.IsPiecesUserModified, A.Note, A.PiecesModifiedDiff, A.PlaceText,"
    " A.Priority, A.ReadOnly, A.TimeDT, A.TotalPrice, A.IsUserModified, A.PacketItemWareNumber,"
    " A.PacketItemWareText, A.PacketItemPrice");

// Ends inside the WHERE clause, so that a select can append further conditions starting with AND.
// The LEFT JOIN keeps lines without a room link. A line with two room links comes out of the join
// twice, and DISTINCT folds it to one row only while no column of R is selected.
const QString kLinesOfReservation = QStringLiteral(
    " FROM ArrangementLines A INNER JOIN ArrangementReservationsXtab X"
    " ON X.ArrangementLineNumber = A.ArrangementLineNumber"
    " LEFT JOIN ArrangementRoomXtab R ON R.ArrangementLineNumber = A.ArrangementLineNumber"
    " WHERE X.ReferenceNumber = %1");

} // namespace

TArrangementReservationXTabFX::TArrangementReservationXTabFX(TDbState* AState)
    : TBaseArrangementReservationsXtabFX(AState, kClass)
{
}

void TArrangementReservationXTabFX::DeleteRecords(TDbState* AXState, int ALineNumber)
{
    HallExecute(AXState, kDeleteRecords, HallParams({{QStringLiteral("Line"), ALineNumber}}));
}

void TArrangementReservationXTabFX::SelectArrLinesForRefno(int AReferenceNumber, bool AIncludeRoomLines,
                                                           bool AIncludeExtras)
{
    SetSelectMode(TSelectModeSet{smCustom});
    // The reference number is filled into kLinesOfReservation by its own arg call first. The outer
    // call replaces its four places in a single pass and does not look inside the inserted texts,
    // so a %1 left in there would stay in the statement.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectArrLinesForRefno"),
                    QStringLiteral("SELECT DISTINCT %1, A.WareHasRule, 0 AS Modified%2%3%4")
                        .arg(kLineColumns,
                             AIncludeRoomLines ? QStringLiteral(", R.Linenumber AS LineNumber") : QString(),
                             kLinesOfReservation.arg(AReferenceNumber),
                             AIncludeExtras ? QString() : QStringLiteral(" AND COALESCE(A.PacketItemNumber, 0) > 0")));
    SetOrderBySQL(QStringLiteral("ORDER BY A.Date, A.Time"));
}

void TArrangementReservationXTabFX::SelectArrLinesRoomXtab(int AReferenceNumber)
{
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectArrLinesRoomXtab"),
                    QStringLiteral("SELECT DISTINCT %1, R.Linenumber AS LineNumber, R.PlusProductLineNumber%2"
                                   " AND COALESCE(A.PacketItemNumber, 0) > 0")
                        .arg(kLineColumns, kLinesOfReservation.arg(AReferenceNumber)));
    SetOrderBySQL(QStringLiteral("ORDER BY A.ArrangementLineNumber"));
}

void TArrangementReservationXTabFX::SelectArrLinesWithWareRule(int AReferenceNumber)
{
    SetSelectMode(TSelectModeSet{smCustom});
    // A NULL in WareHasRule counts as no rule. Packet lines and extras are both listed.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectArrLinesWithWareRule"),
        QStringLiteral("SELECT DISTINCT %1, A.WareHasRule, 0 AS Modified%2 AND COALESCE(A.WareHasRule, 0) = 1")
            .arg(kLineColumns, kLinesOfReservation.arg(AReferenceNumber)));
    SetOrderBySQL(QStringLiteral("ORDER BY A.Date, A.Time"));
}

} // namespace vendrix
