/*
 * Writes, moves and reports the notes that explain why a posting was deleted. Add and
 * UpdateTransactionNumber are complete operations on the state they are given, while the report
 * method only builds a statement on its own object and leaves opening it to the caller. A note is
 * tied to its posting by the transaction number alone, so it has to be moved when that number
 * changes.
 */
#include "folio/TransactionDeleteNoteFX.h"

#include "core/StringLists.h"
#include "data/sets/BaseQuery.h"
#include "data/SqlDialect.h"

#include <QStringList>

namespace vendrix {

namespace {

const QString kFirstOfNumber = QStringLiteral(
    "/*TTransactionDeleteNoteFX.UpdateTransactionNumber*/SELECT MIN(Id) FROM TransactionDeleteNote"
    " WHERE FK_TransactionNumber = :pOld");
// Updates by Id and not by transaction number, so that one note moves even when the old number has
// several.
const QString kRenumber = QStringLiteral(
    "/*TTransactionDeleteNoteFX.UpdateTransactionNumber*/UPDATE TransactionDeleteNote SET FK_TransactionNumber = :pNew"
    " WHERE Id = :pId");

} // namespace

TTransactionDeleteNoteFX::TTransactionDeleteNoteFX(TDbState* AState, const QString& AClassName)
    : TBaseTransactionDeleteNoteFX(AState, AClassName)
{
}

// Assembles select, conditions and order without running them. The two number lists go into the
// text itself, since one parameter cannot stand for a whole IN list; WholeNumbers reduces them to
// numbers first. The dates are passed as parameters.
void TTransactionDeleteNoteFX::SelectForTransactionDeleteNoteReport(const QDate& AFromDate, const QDate& AToDate,
                                                                    bool AIncludeReduction, TSortMode ASortMode,
                                                                    const QString& AUserIdNumberCSV,
                                                                    const QString& AHotelCustomerNumberCSV)
{
    Q_UNUSED(AIncludeReduction)
    Close();
    Reset();
    // The joins are inner ones, so a note whose posting, user, reason or department is not found
    // does not appear. The user is the one on the posting line. Pieces change sign: a line of -2
    // is reported as 2.
    QString from = QStringLiteral("/*TTransactionDeleteNoteFX.SelectForTransactionDeleteNoteReport*/SELECT "
                                  "tdn.DateStamp, p.UserIdCode, cc.Text, tdn.Note, t.PriceOverwrite, t.TextOverwrite,"
                                  " (t.Pieces*-1) AS Pieces, t.FolioNumber, d.Name AS DepartmentName"
                                  " FROM TransactionDeleteNote tdn"
                                  " JOIN Transactions t ON t.TransactionNumber = tdn.FK_TransactionNumber"
                                  " AND t.HotelCustomerNumber IN (%1) AND t.ShowOnBillFlag = 1"
                                  " JOIN Personel p ON p.UserIdNumber = t.UserIDNumber")
                       .arg(TTStrings::WholeNumbers(AHotelCustomerNumberCSV));
    // This text continues the ON condition of the Personel join, so it must be added before the
    // next JOIN. A blank list adds nothing and the report covers all users.
    if (!AUserIdNumberCSV.trimmed().isEmpty())
        from += QStringLiteral(" AND p.UserIdNumber IN (%1)").arg(TTStrings::WholeNumbers(AUserIdNumberCSV));
    from += QStringLiteral(" JOIN CancellationCodes cc ON cc.Number = tdn.FK_CancellationCodeNumber"
                           " JOIN Departments d ON d.PK_Department = t.FK_DepartmentNumber");
    SelectSQL().Add(ClassName(), QStringLiteral("SetupForTransactionDeleteNoteReport"), from);
    // Whole days: from the start of the first to the start of the day after the last.
    WhereSQL().Add(QStringLiteral("AND tdn.DateStamp >= :pFromDay AND tdn.DateStamp < :pAfterToDay"));
    Params().Set(QStringLiteral("pFromDay"), Dialect().DateTimeParam(QDateTime(AFromDate, QTime(0, 0))));
    // For 1 to 3 March the bounds are 1 March 00:00 and 4 March 00:00, so a note from 23:59 on 3
    // March is still in.
    Params().Set(QStringLiteral("pAfterToDay"), Dialect().DateTimeParam(QDateTime(AToDate.addDays(1), QTime(0, 0))));
    // Every order ends with the note's Id, which keeps notes with an equal first key in a fixed
    // order. Departments go by their sort number, not by the name shown.
    switch (ASortMode) {
    case smReason:
        SetOrderBySQL(QStringLiteral("ORDER BY cc.Text, tdn.Id"));
        break;
    case smDeleteDate:
        SetOrderBySQL(QStringLiteral("ORDER BY tdn.DateStamp, tdn.Id"));
        break;
    case smUser:
        SetOrderBySQL(QStringLiteral("ORDER BY p.UserIdCode, tdn.Id"));
        break;
    case smDepartment:
        SetOrderBySQL(QStringLiteral("ORDER BY d.SortNumber, tdn.Id"));
        break;
    }
}

void TTransactionDeleteNoteFX::Add(TDbState* AState, int ATransactionNumber, int ACancellationCode,
                                   const QString& ANote, const QDateTime& AWhen)
{
    // A separate object on the caller's state writes the row, so the note belongs to whatever
    // transaction that state has open.
    TTransactionDeleteNoteFX note(AState);
    note.Insert();
    note.Properties().SetFK_TransactionNumber(ATransactionNumber);
    note.Properties().SetFK_CancellationCodeNumber(ACancellationCode);
    note.Properties().SetDateStamp(AWhen);
    note.Properties().SetNote(ANote);
    note.ExecSQL();
}

// With notes 11 and 14 under number 500, a change to 620 moves note 11 and leaves note 14 under
// 500.
void TTransactionDeleteNoteFX::UpdateTransactionNumber(TDbState* AState, int AOldTransactionNumber,
                                                       int ANewTransactionNumber)
{
    TBaseQuery first(AState);
    first.SetCommand(kFirstOfNumber);
    first.CommandParams().Set(QStringLiteral("pOld"), AOldTransactionNumber);
    first.Open();
    // MIN without GROUP BY returns one row even when nothing matches, with a null in it, so the
    // null test is what catches a number without notes.
    if (first.IsEmpty() || first.FieldValue(0).isNull())
        return;
    TBaseQuery renumber(AState);
    renumber.SetCommand(kRenumber);
    renumber.CommandParams().Set(QStringLiteral("pNew"), ANewTransactionNumber);
    renumber.CommandParams().Set(QStringLiteral("pId"), first.FieldValue(0).toInt());
    renumber.ExecSQL();
}

} // namespace vendrix
