// The statements of TTransactionFX that read the lines of one folio, reservation
// or posting as the folio window and its companions show them, and the row
// operations on loaded lines that do not depend on the layout's statement.

#include "folio/store/TransactionFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "data/SqlDialect.h"
#include "data/SqlParams.h"

#include <cstdlib>

namespace vendrix {

namespace {

// Reads a column of the current row by name and gives an invalid QVariant when the layout lacks
// it. That converts to 0 or false, so the row operations below can run on layouts with different
// columns. A missing column therefore looks the same as a stored zero to the callers that use
// toInt.
QVariant Field(const TDataSet& ADataSet, const QString& AName)
{
    const int index = ADataSet.FieldIndex(AName);
    return index < 0 ? QVariant() : ADataSet.FieldValue(index);
}

// The day of a time stamp, comparable and orderable on both engines.
QString DayOf(const TSqlDialect& ADialect, const QString& AColumn)
{
    // Only the day survives, so two stamps at 08:00 and 17:00 of one date compare as equal.
    // SQLite's date() yields text in year-month-day form, which sorts in calendar order just as
    // PostgreSQL's DATE does.
    return ADialect.Provider() == TDbProvider::PostgreSQL ? QStringLiteral("CAST(%1 AS DATE)").arg(AColumn)
                                                          : QStringLiteral("date(%1)").arg(AColumn);
}

// A line is on a live bill: a bill link to a bill that is neither of ReceiptType
// 0 nor cancelled.
QString OnLiveBill(const QString& ALine)
{
    // ALine must be the alias under which the outer statement reads Transactions, and that
    // statement must not reuse LX or LI. EXISTS keeps a line linked to several bills from being
    // multiplied, and one qualifying bill is enough. A bill whose ReceiptType is NULL does not
    // qualify, since the comparison with 0 is then not true.
    return QStringLiteral("EXISTS (SELECT 1 FROM InvoiceTransactionXTab LX INNER JOIN Invoice LI"
                          " ON LI.PkInvoice = LX.FkInvoice WHERE LX.FkTransaction = %1.TransactionNumber"
                          " AND LI.ReceiptType <> 0 AND LI.CancelDate IS NULL)")
        .arg(ALine);
}

// The payment types a roll-back never removes: transfers, received deposits and
// the three gift-certificate types.
TCurrency Abs(TCurrency AValue)
{
    // TCurrency() serves as zero, so the amount stays in currency arithmetic and never passes
    // through a double.
    return AValue < TCurrency() ? -AValue : AValue;
}

// Tested in CollectForRollback whatever the roll-back mode, so a payment of one of these five
// types stays out of the list even when the mode and the date would admit it.
bool NeverRolledBack(int APaymentType)
{
    return APaymentType == ptTransfer || APaymentType == 12 || APaymentType == 15 || APaymentType == 16
           || APaymentType == 17;
}

} // namespace

// The statement text holds no folio number of its own; the conditions added here only decide which
// kinds of moved or deleted lines appear beside the live ones.
void TTransactionFX::SelectFolio(bool /*SingleHotel*/)
{
    // Close and Reset come first in each select method here because the later calls add to the
    // statement, the conditions and the parameters instead of replacing them. A leftover from the
    // previous select would otherwise mix with the new text.
    Close();
    Reset();
    SetSelectMode(SelectMode().Include(smParam));
    // The attribute prefix has to be the same alias the statement gives the view, so TV must be
    // changed in both places or in neither.
    TableDef()->PrefixAllAttr(QStringLiteral("TV"));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectFolio"),
                    QStringLiteral("SELECT TV.* FROM TFolioTransactionsView TV") + GetTableHintSQL());
    const TFolioContentTypeSet set = MovedDeletedSet();
    const bool deleted = set.Contains(fctDeleted);
    const bool moved = set.Contains(fctMoved);
    // An empty set, or one holding fctUndefined, shows live lines only, and fctUndefined wins over
    // whatever else is in the set. With just one of deleted and moved, the live lines are joined
    // by those of Mark 1 or Mark 2 respectively. With both, MovedDeleted is not tested at all.
    if (set.IsEmpty() || set.Contains(fctUndefined))
        WhereSQL().Add(QStringLiteral("AND (TV.ShowOnBillFlag = 1 AND TV.MovedDeleted = 0)"));
    else if (deleted != moved)
        // The view tells a move (4 or more rows of the posting in the folio
        // carrying a moved folio number) from a deletion.
        WhereSQL().Add(
            QStringLiteral("AND TV.ShowOnBillFlag = 1 AND (TV.MovedDeleted = 0 OR TV.Mark = %1)").arg(deleted ? 1 : 2));
    else
        WhereSQL().Add(QStringLiteral("AND TV.ShowOnBillFlag = 1"));
    // Lines of one posting stay together under their global number and follow in the order of
    // their own numbers.
    SetOrderBySQL(QStringLiteral("ORDER BY TV.GlobalTransactionNumber, TV.TransactionNumber"));
}

// Finds lines through the folio's reservation reference. Guest, payment type and bill flag are
// optional filters: the undefined value of each leaves its condition out, while moved and deleted
// lines are left out in any case.
void TTransactionFX::SelectFolioByReferenceNumber(int AReferenceNumber, int AGuestNumber, TPaymentType APaymentType,
                                                  TYesNo AShowOnBillFlag, TYesNo AUseGuestFromFolios)
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    // The payment type also decides the row layout: with a type given, the rows carry the columns
    // of Transactions, otherwise those of the view. Callers that read columns by name depend on
    // this, and so do the row operations below, which look for names such as PaymentTypeNumber.
    const bool ofType = APaymentType != ptNotDefined;
    SelectSQL().Add(ClassName(), QStringLiteral("SelectFolioByReferenceNumber"),
                    (ofType ? QStringLiteral("SELECT Transactions.* FROM TFolioTransactionsView")
                            : QStringLiteral("SELECT TFolioTransactionsView.* FROM TFolioTransactionsView"))
                        + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("INNER JOIN Transactions ON Transactions.TransactionNumber = "
                                   "TFolioTransactionsView.TransactionNumber"
                                   " INNER JOIN Folios ON Transactions.FolioNumber = Folios.FolioNumber"));
    WhereSQL().Add(QStringLiteral("AND Folios.ReferenceNumber = CAST(:pReference AS INTEGER)"));
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    // ynNo compares the guest stored on the transaction, the other defined value the guest of the
    // folio; the two can differ. With ynUndefined, AGuestNumber is ignored and every guest of the
    // reservation is included.
    if (AUseGuestFromFolios != ynUndefined) {
        WhereSQL().Add(AUseGuestFromFolios == ynNo
                           ? QStringLiteral("AND Transactions.GuestNumber = CAST(:pGuest AS INTEGER)")
                           : QStringLiteral("AND Folios.GuestNumber = CAST(:pGuest AS INTEGER)"));
        // Bound inside the branch so that the parameter exists only when its placeholder is in the
        // statement; the payment type below follows the same rule.
        Params().Set(QStringLiteral("pGuest"), AGuestNumber);
    }
    if (ofType) {
        WhereSQL().Add(QStringLiteral("AND Transactions.Payment = CAST(:pPayment AS INTEGER)"));
        Params().Set(QStringLiteral("pPayment"), static_cast<int>(APaymentType));
    }
    if (AShowOnBillFlag != ynUndefined)
        WhereSQL().Add(AShowOnBillFlag == ynNo ? QStringLiteral("AND Transactions.ShowOnBillFlag = 0")
                                               : QStringLiteral("AND Transactions.ShowOnBillFlag = 1"));
    WhereSQL().Add(QStringLiteral("AND Transactions.MovedDeleted = 0"));
    SetOrderBySQL(QStringLiteral("ORDER BY Transactions.TransactionNumber"));
}

// Reaches the lines from a table reservation instead of the folio's own reference: the
// transaction's folio leads to its table link row, and that row to the conference line carrying
// the reference number. The payment type is a fixed condition here, not an optional one as in
// SelectFolioByReferenceNumber.
void TTransactionFX::SelectFolioByTableReferenceNumber(int AReferenceNumber, int AGuestNumber,
                                                       TPaymentType APaymentType)
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectFolioByTableReferenceNumber"),
                    QStringLiteral("SELECT Transactions.* FROM TFolioTransactionsView") + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral(
        "INNER JOIN Transactions ON Transactions.TransactionNumber = TFolioTransactionsView.TransactionNumber"
        " AND Transactions.ShowOnBillFlag = 1 AND Transactions.Payment = CAST(:pPayment AS INTEGER)"
        " AND Transactions.MovedDeleted = 0"
        " INNER JOIN FolioRestResTableChairsXTab ON Transactions.FolioNumber = FolioRestResTableChairsXTab.FolioNumber"
        " INNER JOIN ReservationConferenceLine ON FolioRestResTableChairsXTab.RestaurantReservationNumber"
        " = ReservationConferenceLine.ReservationConfLineNumber"));
    WhereSQL().Add(QStringLiteral("AND ReservationConferenceLine.ReferenceNumber = CAST(:pReference AS INTEGER)"));
    // A conference line without a guest counts as guest 0, so passing 0 for AGuestNumber finds it;
    // a plain comparison would never match NULL.
    WhereSQL().Add(QStringLiteral("AND COALESCE(ReservationConferenceLine.GuestNo, 0) = CAST(:pGuest AS INTEGER)"));
    Params().Set(QStringLiteral("pPayment"), static_cast<int>(APaymentType));
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    Params().Set(QStringLiteral("pGuest"), AGuestNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY Transactions.TransactionNumber"));
}

// Builds one or two complete SELECTs with the same lambda. The first reads the folio's lines on
// the bill; the second, added by AIncludeMovedDeleted, brings back one representative line for
// each posting whose earliest line has Mark 1.
void TTransactionFX::SelectFolioByFolioNumber(int AFolioNumber, int APkInvoice, bool AIncludeMovedDeleted,
                                              bool ACashBoxInfo)
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    // A bill key below 1 means no restriction to a bill, and then neither the join to the link
    // table nor the pInvoice parameter is used.
    const bool ofBill = APkInvoice >= 1;
    // Both calls must yield the same number of columns in the same order, because the results are
    // joined by UNION. A column added for one branch needs a counterpart in the other.
    const auto branch = [&](bool AFirst) {
        QString text = QStringLiteral("/*TTransactionFX.SelectFolioByFolioNumber*/SELECT TFolioTransactionsView.*");
        // The first branch takes the cash box of the relation row if it is above 0 and the
        // department otherwise, which also covers a line without a relation row. The second branch
        // does not join TransactionsRelation, so it supplies a constant -1 to keep the columns
        // aligned.
        if (ACashBoxInfo)
            text += AFirst
                        ? QStringLiteral(", CASE WHEN TR.FK_CashBox > 0 THEN TR.FK_CashBox ELSE T.FK_DepartmentNumber"
                                         " END AS ExternalTerminalId")
                        : QStringLiteral(", -1 AS ExternalTerminalId");
        text += QStringLiteral(" FROM TFolioTransactionsView") + GetTableHintSQL()
                + QStringLiteral(
                    " INNER JOIN Transactions T ON T.TransactionNumber = TFolioTransactionsView.TransactionNumber");
        // The join is an outer one, but the FkInvoice condition further down rejects unlinked
        // lines, so only lines of the requested bill remain.
        if (ofBill)
            text += QStringLiteral(" LEFT JOIN InvoiceTransactionXTab ITX ON ITX.FkTransaction = T.TransactionNumber");
        // Must stay under the same condition as the column above that reads TR, or the first
        // branch would name an alias it never joined.
        if (ACashBoxInfo && AFirst)
            text += QStringLiteral(
                " LEFT OUTER JOIN TransactionsRelation TR ON TR.FK_TransactionNumber = T.TransactionNumber");
        text += QStringLiteral(" WHERE T.ShowOnBillFlag = 1 AND T.FolioNumber = CAST(:pFolio AS INTEGER)");
        if (AFirst) {
            if (AIncludeMovedDeleted)
                text += QStringLiteral(" AND COALESCE(T.MovedDeleted, 0) = 0");
        } else {
            text += QStringLiteral(" AND T.TransactionNumber IN (SELECT MIN(F.TransactionNumber) FROM Transactions F"
                                   " WHERE F.FolioNumber = CAST(:pFolio AS INTEGER) AND F.ShowOnBillFlag = 1"
                                   " GROUP BY F.GlobalTransactionNumber) AND TFolioTransactionsView.Mark = 1");
        }
        if (ofBill)
            text += QStringLiteral(" AND ITX.FkInvoice = CAST(:pInvoice AS INTEGER)");
        return text;
    };
    SelectSQL().Add(ClassName(), QStringLiteral("SelectFolioByFolioNumber"), branch(true));
    // UNION, unlike UNION ALL, drops rows that are equal in all columns, so a line that both
    // branches return identically is listed once.
    if (AIncludeMovedDeleted)
        SelectSQL().Add(QStringLiteral("UNION ") + branch(false));
    // Each branch already carries its own WHERE. A condition kept in the separate list would land
    // behind the last branch only, or break the statement.
    WhereSQL().Clear();
    // The placeholder occurs in both branches and again in the subquery, always under the same
    // name, so one value serves them all.
    Params().Set(QStringLiteral("pFolio"), AFolioNumber);
    if (ofBill)
        Params().Set(QStringLiteral("pInvoice"), APkInvoice);
    // The names stand without a table alias because the ordering applies to the result of the
    // union, where the aliases of the single branches are no longer visible.
    SetOrderBySQL(QStringLiteral("ORDER BY GlobalTransactionNumber, TransactionNumber"));
}

void TTransactionFX::SelectFolioByGlobalTransactionNumber(int AGlobalTransactionNumber, int ATransactionNumber)
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectFolio"),
                    QStringLiteral("SELECT TFolioTransactionsView.* FROM TFolioTransactionsView") + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN Transactions ON Transactions.TransactionNumber ="
                                         " TFolioTransactionsView.TransactionNumber"));
    WhereSQL().Add(QStringLiteral("AND Transactions.ShowOnBillFlag = 1"));
    WhereSQL().Add(QStringLiteral("AND Transactions.GlobalTransactionNumber = CAST(:pGTN AS INTEGER)"));
    WhereSQL().Add(QStringLiteral("AND Transactions.TransactionNumber < CAST(:pTransaction AS INTEGER)"));
    Params().Set(QStringLiteral("pGTN"), AGlobalTransactionNumber);
    Params().Set(QStringLiteral("pTransaction"), ATransactionNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY Transactions.TransactionNumber"));
}

// The folio number is left as an open parameter that this method does not bind, so it has to be
// set before the rows are read.
void TTransactionFX::SelectSplitContent()
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    // The folio number uncast: SQLite carries a plain value (not an expression)
    // over to the view's split groups and reads only the folio's lines there.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectSplitContent"),
                    QStringLiteral("SELECT TV.* FROM TTransactionSplitView TV") + GetTableHintSQL()
                        + QStringLiteral(" WHERE TV.FolioNumber = :FolioNumber"));
    // Neither name has a prefix; both are columns of the view, and rows with the same MGTN have to
    // be adjacent to be read as a group.
    SetOrderBySQL(QStringLiteral("ORDER BY MGTN, TransactionNumber"));
}

// Lists the component wares of the menus posted on a folio. The inner query finds the postings in
// which a live line of the folio is a menu; the outer one then collects the lines under those
// global numbers whose ware is a menu component. FolioNumber is left for the caller to bind.
void TTransactionFX::SelectMenuContent()
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    // Price is the sum of the signed unit prices and is not multiplied by the pieces. Two lines
    // alike in all grouping columns, one of 12 and one of 3 with Debit 1, give a single row with
    // 12 - 3 = 9. The sum comes from the dialect so that money is added in the way the engine
    // needs.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectMenuContent"),
        QStringLiteral("SELECT WG.SortNumber AS Grp, W.SortNumber AS No, TR.TextOverwrite AS Text,"
                       " TR.Pieces AS Pcs, %1 AS Price, TR.GlobalTransactionNumber AS GTN FROM Transactions TR")
                .arg(Dialect().MoneySumSQL(
                    QStringLiteral("TR.PriceOverwrite * (CASE WHEN TR.Debit = 1 THEN -1 ELSE 1 END)")))
            + GetTableHintSQL());
    // The folio, the bill flag and the moved state are tested on the menu's line M only, not on
    // the component lines TR. Components are thus found even if they do not meet these conditions
    // themselves.
    SelectSQL().Add(QStringLiteral(
        "INNER JOIN Ware W ON W.WareNumber = TR.WareNumber INNER JOIN Waregroups WG ON WG.WareGroupNumber = "
        "W.WareGroupNumber"
        " WHERE TR.WareNumber IN (SELECT MX.WareNumber FROM MenuWareXtab MX)"
        " AND TR.GlobalTransactionNumber IN (SELECT M.GlobalTransactionNumber FROM Transactions M"
        " WHERE M.FolioNumber = CAST(:FolioNumber AS INTEGER) AND M.ShowOnBillFlag = 1 AND M.MovedDeleted = 0"
        " AND M.WareNumber IN (SELECT MM.MenuNumber FROM MenuWareXtab MM))"
        " GROUP BY TR.Pieces, TR.TextOverwrite, TR.GlobalTransactionNumber, WG.SortNumber, W.SortNumber"));
    SetOrderBySQL(QStringLiteral("ORDER BY GTN"));
}

// Gives the extra facts about a folio's lines: where they were moved from or to, with the names
// and reservations at both ends, their kitchen note and statement number, and the date of their
// bill. FolioNumber has to be bound before opening.
void TTransactionFX::SelectInfoContent()
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    // The other end of a line's move, by the link rows: a line a move (1), a
    // partial move (2) or a split (3) brought here came from the link's first
    // line; a line moved away whole (1) went to its second; a reduction of a
    // partial move or split went to the line its group's link names under the
    // next global transaction number.
    const auto address = [](const QString& APrefix, const QString& AFolio, const QString& AAddress) {
        // The three-argument arg replaces its markers in one pass and takes them in the order
        // prefix, address, folio, which is not the order of the lambda's parameters. For MF, FMF
        // and RAMF the text begins with RAMF.FIRSTNAME AS MFFirstName and reads the reference from
        // FMF.
        return QStringLiteral(
                   "%2.FIRSTNAME AS %1FirstName, %2.LASTNAME AS %1LastName, %3.ReferenceNumber AS %1Reference,"
                   " %3.GuestNumber AS %1Guest, COALESCE(%3.ReservationAddressNumber, 0) AS %1Address")
            .arg(APrefix, AAddress, AFolio);
    };
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectInfoContent"),
        QStringLiteral("SELECT M.GTN, M.TransactionNumber, M.Date, M.OriginalDate, M.MFFolio, M.MTFolio, ")
            + address(QStringLiteral("MF"), QStringLiteral("FMF"), QStringLiteral("RAMF")) + QStringLiteral(", ")
            + address(QStringLiteral("MT"), QStringLiteral("FMT"), QStringLiteral("RAMT"))
            + QStringLiteral(", M.KitchenNoteText, M.KSN, M.KitchenChanged, M.BillDate,"
                             " CAST('' AS VARCHAR(200)) AS MovedFrom, CAST('' AS VARCHAR(200)) AS MovedTo"));
    // The folio the reduction's group went to, looked up from a part of a group
    // only (by the posting index) rather than joined, which would read every
    // link row.
    const QString reducedTo = QStringLiteral(
        "(CASE WHEN T.OriginalGlobalTransactionNumber <> T.GlobalTransactionNumber THEN (SELECT MIN(D.FolioNumber)"
        " FROM Transactions D INNER JOIN TransactionTransactionXtab XR ON XR.FK_TransactionNumber2 = "
        "D.TransactionNumber"
        " AND XR.RelationType IN (2, 3) WHERE D.GlobalTransactionNumber = T.GlobalTransactionNumber + 1"
        " AND D.OriginalGlobalTransactionNumber = T.OriginalGlobalTransactionNumber AND D.ShowOnBillFlag = 1) END)");
    // An incoming link is tested before an outgoing one, so a line that came from folio 10 into 20
    // reports 10 and 20, and one moved whole from 20 to 30 reports 20 and 30. For a reduction, a
    // line with original number 40 and global number 41 looks for its partner under 42 with
    // original number 40. Without a match both folios are 0, and the last condition drops the line
    // unless it has a kitchen statement or a bill. BillDate is taken from the uncancelled bill
    // with the highest key.
    SelectSQL().Add(
        QStringLiteral(
            "FROM (SELECT T.GlobalTransactionNumber AS GTN, T.TransactionNumber, T.DateStamp AS Date, T.OriginalDate,"
            " CASE WHEN XI.Id IS NOT NULL THEN XF.FolioNumber WHEN XO.Id IS NOT NULL OR %1 IS NOT NULL"
            " THEN T.FolioNumber ELSE 0 END AS MFFolio,"
            " CASE WHEN XI.Id IS NOT NULL THEN T.FolioNumber WHEN XO.Id IS NOT NULL THEN XT.FolioNumber"
            " ELSE COALESCE(%1, 0) END AS MTFolio,"
            " (SELECT MIN(K.Note) FROM TransactionKitchenStatementXTab K WHERE K.TransactionNumber = "
            "T.TransactionNumber)"
            " AS KitchenNoteText,"
            " (SELECT MIN(K.KitchenStatementNumber) FROM TransactionKitchenStatementXTab K"
            " WHERE K.TransactionNumber = T.TransactionNumber) AS KSN,"
            " CASE WHEN W.PrinterNumber > 0 OR EXISTS (SELECT 1 FROM TransactionKitchenStatementXTab K"
            " WHERE K.TransactionNumber = T.TransactionNumber AND K.Changed = 1) THEN 1 ELSE 0 END AS KitchenChanged,"
            " (SELECT I.CreatedDate FROM InvoiceTransactionXTab IX INNER JOIN Invoice I ON I.PkInvoice = IX.FkInvoice"
            " WHERE IX.FkTransaction = T.TransactionNumber AND I.CancelDate IS NULL ORDER BY I.PkInvoice DESC LIMIT 1)"
            " AS BillDate"
            " FROM Transactions T LEFT JOIN Ware W ON W.WareNumber = T.WareNumber"
            " LEFT JOIN TransactionTransactionXtab XI ON XI.FK_TransactionNumber2 = T.TransactionNumber"
            " AND XI.RelationType IN (1, 2, 3)"
            " LEFT JOIN Transactions XF ON XF.TransactionNumber = XI.FK_TransactionNumber1"
            " LEFT JOIN TransactionTransactionXtab XO ON XO.FK_TransactionNumber1 = T.TransactionNumber"
            " AND XO.RelationType = 1"
            " LEFT JOIN Transactions XT ON XT.TransactionNumber = XO.FK_TransactionNumber2"
            " WHERE T.FolioNumber = CAST(:FolioNumber AS INTEGER) AND T.ShowOnBillFlag = 1) M"
            " LEFT JOIN Folios FMF ON FMF.FolioNumber = M.MFFolio"
            " LEFT JOIN ReservationAddress RAMF ON RAMF.AddressNumber = FMF.ReservationAddressNumber"
            " LEFT JOIN Folios FMT ON FMT.FolioNumber = M.MTFolio"
            " LEFT JOIN ReservationAddress RAMT ON RAMT.AddressNumber = FMT.ReservationAddressNumber"
            " WHERE M.MFFolio > 0 OR M.MTFolio > 0 OR M.KSN IS NOT NULL OR M.BillDate IS NOT NULL")
            .arg(reducedTo));
    SetOrderBySQL(QStringLiteral("ORDER BY M.GTN, M.TransactionNumber"));
}

// Turns the current moment into the lower limit that SelectKitchenStatementAllContent expects in
// its DateStamp parameter. Hours outside 0 to 23 are clamped, so 30 counts as 23.
QDateTime TTransactionFX::KitchenLinesSince(const QDateTime& AWhen, int AHour)
{
    // A line of calendar day D stays on the kitchen list until the business day
    // that begins at AHour o'clock on D + 1 has begun: D + 1 day + AHour >= AWhen,
    // that is D >= AWhen - 1 day - AHour, rounded up to a whole day.
    const QDateTime earliest = AWhen.addDays(-1).addSecs(-3600LL * qBound(0, AHour, 23));
    // With AHour 5, 10 May 14:30 gives 9 May 09:30 and rounds up to 10 May, while 10 May 03:00
    // gives 8 May 22:00 and rounds up to 9 May. At exactly 05:00 the result is already midnight of
    // 9 May and must not be rounded, or the lines of 9 May would vanish while they still count.
    return earliest.time() == QTime(0, 0) ? earliest.date().startOfDay() : earliest.date().addDays(1).startOfDay();
}

// Lists the lines of a folio that belong on a kitchen printer, with their statement if one exists.
// Both FolioNumber and DateStamp are left open and must be bound before reading.
void TTransactionFX::SelectKitchenStatementAllContent()
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    // ":DateStamp" is the first moment of the lines still shown
    // (KitchenLinesSince), bound as the dialect's DateTimeParam: a time stamp
    // compared as is, no cast (SQLite would make a number of it).
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectKitchenStatementAllContent"),
        QStringLiteral("SELECT T.TransactionNumber AS TransactionNr, T.TextOverwrite, T.Pieces, P.PrinterNumber,"
                       " P.Name AS PrinterName, ST.Note, Staff.UserIDCode, ST.KitchenStatementNumber,"
                       " ST.TransactionNumber, ST.Changed FROM Transactions T")
            + GetTableHintSQL());
    // The inner join to Printers removes wares without a known printer, while the outer join keeps
    // lines that have no kitchen statement yet. A line with MovedDeleted 1 remains only if it has
    // a statement number, so one removed before it had a statement does not show. A line with
    // several statements appears once for each.
    SelectSQL().Add(
        QStringLiteral("INNER JOIN Ware W ON W.WareNumber = T.WareNumber INNER JOIN Printers P ON W.PrinterNumber = "
                       "P.PrinterNumber"
                       " LEFT JOIN Personel Staff ON Staff.UserIDNumber = T.UserIDNumber"
                       " LEFT JOIN TransactionKitchenStatementXTab ST ON ST.TransactionNumber = T.TransactionNumber"
                       " WHERE T.FolioNumber = CAST(:FolioNumber AS INTEGER) AND T.ShowOnBillFlag = 1 AND NOT ")
        + OnLiveBill(QStringLiteral("T"))
        + QStringLiteral(
            " AND T.DateStamp >= :DateStamp"
            " AND (T.MovedDeleted = 0 OR (T.MovedDeleted = 1 AND ST.KitchenStatementNumber IS NOT NULL))"));
    SetOrderBySQL(QStringLiteral("ORDER BY T.TransactionNumber"));
}

// Finds charges that were deleted, not moved, after the folio's latest valid bill was made.
// FolioNumber is left for the caller to bind.
void TTransactionFX::SelectForDeletedSinceLastBillWrite()
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForDeletedSinceLastBillWrite"),
                    QStringLiteral("SELECT T.* FROM Transactions T") + GetTableHintSQL());
    // MovedFolioNr IS NULL separates deletions from moves, and Payment = 0 leaves payments out.
    // The last condition compares with every uncancelled bill of the folio: with a bill made at
    // 12:00, a line stamped 11:00 or 12:00 is dropped and one stamped 12:01 is kept. Without such
    // a bill, no time limit applies.
    SelectSQL().Add(
        QStringLiteral(
            "WHERE T.FolioNumber = CAST(:FolioNumber AS INTEGER) AND T.MovedFolioNr IS NULL AND T.Payment = 0"
            " AND T.MovedDeleted = 1 AND T.ShowOnBillFlag = 1 AND NOT ")
        + OnLiveBill(QStringLiteral("T"))
        + QStringLiteral(
            " AND NOT EXISTS (SELECT 1 FROM InvoiceTransactionXTab BX INNER JOIN Invoice BI"
            " ON BI.PkInvoice = BX.FkInvoice INNER JOIN Transactions BT ON BT.TransactionNumber = BX.FkTransaction"
            " WHERE BT.FolioNumber = T.FolioNumber AND BI.CancelDate IS NULL AND BI.CreatedDate >= T.DateStamp)"));
    SetOrderBySQL(QStringLiteral("ORDER BY T.TransactionNumber"));
}

// Offers the live lines with the ware data a discount needs. Unlike SelectForChargeDiscountWare,
// it neither names a folio nor stops at an earlier discount, and it keeps smParam in the select
// mode.
void TTransactionFX::SelectForChargeDiscountSelection()
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Include(smParam));
    TableDef()->PrefixAllAttr(QStringLiteral("T"));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForChargeDiscount"),
                    QStringLiteral("SELECT T.TransactionNumber, T.WareNumber, T.PriceOverwrite, W.WareGroupNumber,"
                                   " W.DiscountValue, W.ResultAccountNumber, W.ManualDiscount FROM Transactions T")
                        + GetTableHintSQL() + QStringLiteral(" INNER JOIN Ware W ON W.WareNumber = T.WareNumber"));
    WhereSQL().Add(QStringLiteral("AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0"));
    SetOrderBySQL(QStringLiteral("ORDER BY T.TransactionNumber"));
}

// Returns the same columns as SelectForChargeDiscountSelection, so a change to one column list
// belongs in the other as well. The choice of lines differs: this one reads a bound folio and only
// what was posted after a certain earlier line.
void TTransactionFX::SelectForChargeDiscountWare()
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForChargeDiscount"),
                    QStringLiteral("SELECT T.TransactionNumber, T.WareNumber, T.PriceOverwrite, W.WareGroupNumber,"
                                   " W.DiscountValue, W.ResultAccountNumber, W.ManualDiscount FROM Transactions T")
                        + GetTableHintSQL() + QStringLiteral(" INNER JOIN Ware W ON W.WareNumber = T.WareNumber"));
    // The subquery finds the highest live line whose ware has sort number 10 in a group of payment
    // 5. If that line is 120, only 121 and above are returned, so what was already covered is not
    // offered again. Without such a line COALESCE gives 0, and the live lines of the whole folio
    // qualify.
    SelectSQL().Add(QStringLiteral(
        "WHERE T.FolioNumber = CAST(:FolioNumber AS INTEGER) AND T.ShowOnBillFlag = 1 AND T.MovedDeleted = 0"
        " AND T.TransactionNumber > COALESCE((SELECT MAX(DT.TransactionNumber) FROM Transactions DT"
        " INNER JOIN Ware DW ON DW.WareNumber = DT.WareNumber AND DW.SortNumber = 10"
        " INNER JOIN Waregroups DG ON DG.WareGroupNumber = DW.WareGroupNumber AND DG.Payment = 5"
        " WHERE DT.FolioNumber = T.FolioNumber AND DT.ShowOnBillFlag = 1 AND DT.MovedDeleted = 0), 0)"));
    SetOrderBySQL(QStringLiteral("ORDER BY T.TransactionNumber"));
}

// Gives each pair of folio and product link once for a reservation guest, however many lines share
// it. ReferenceNumber and GuestNumber are both left to be bound. Moved and deleted lines are not
// filtered out here.
void TTransactionFX::SelectCityTaxContent()
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCityTaxContent"),
                    QStringLiteral("SELECT DISTINCT T.FolioNumber, T.ProductWareLinkNumber FROM Transactions T")
                        + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
                                         " WHERE F.ReferenceNumber = CAST(:ReferenceNumber AS INTEGER)"
                                         " AND F.GuestNumber = CAST(:GuestNumber AS INTEGER)"
                                         " AND T.ProductWareLinkNumber > 0"));
    // With SELECT DISTINCT, PostgreSQL accepts only sort columns that are also selected, so a new
    // sort column has to join the select list too and would then change which rows count as equal.
    SetOrderBySQL(QStringLiteral("ORDER BY T.FolioNumber, T.ProductWareLinkNumber"));
}

// Leaves the counting to a database function and returns one row with the column TransactionCount.
// Its five arguments go by position, so the order of the placeholders matters, and each needs a
// value before opening.
void TTransactionFX::SelectCount()
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    // Typed arguments: PostgreSQL finds the function by them.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCount"),
                    QStringLiteral("SELECT GetTransactionCount(CAST(:FolioNumber AS INTEGER),"
                                   " CAST(:FolioReference AS INTEGER), CAST(:FolioGuest AS INTEGER),"
                                   " CAST(:Printed AS INTEGER), CAST(:Behind AS INTEGER)) AS TransactionCount"));
}

// Pairs each transaction that has card information with the two stored card number texts. The
// inner join leaves out transactions without such a row, and no further condition is set here.
void TTransactionFX::SelectForCCUpdate()
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForCCUpdate"),
        QStringLiteral("SELECT TR.TransactionNumber, TR.TextOverwrite, BCI.CardNumberCustCopy,"
                       " BCI.CardNumberHotCopy FROM Transactions TR")
            + GetTableHintSQL()
            + QStringLiteral(" INNER JOIN BillCardInfo BCI ON TR.TransactionNumber = BCI.TransactionNumber"));
    SetOrderBySQL(QStringLiteral("ORDER BY TR.TransactionNumber"));
}

// Summarises the live payments on a guest's folios, one row for each combination of folio, online
// payment, payment type and ware.
void TTransactionFX::SelectForCancelReservation(int AReferenceNumber, int AGuestNumber)
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForCancelReservation"),
                    QStringLiteral("SELECT COUNT(*) AS cnt, Folios.FolioNumber, OnlinePayment.OnlinePaymentId,"
                                   " OnlinePayment.OnlineTransactionId, Transactions.Payment, Transactions.WareNumber"
                                   " FROM Folios")
                        + GetTableHintSQL());
    // The two outer joins keep payments that were not made online; their online columns are NULL
    // and group together. Two such payments of the same type and ware on one folio become one row
    // with cnt 2. A column added to the select list must also be added to GROUP BY, or PostgreSQL
    // rejects the statement.
    SelectSQL().Add(QStringLiteral(
        "INNER JOIN ReservationAddress ON ReservationAddress.AddressNumber = Folios.ReservationAddressNumber"
        " AND ReservationAddress.AddressType = 1"
        " INNER JOIN Transactions ON Transactions.FolioNumber = Folios.FolioNumber AND Transactions.ShowOnBillFlag = 1"
        " AND COALESCE(Transactions.MovedDeleted, 0) = 0 AND Transactions.Payment > 0"
        " LEFT OUTER JOIN TransactionOnlinePaymentXtab ON TransactionOnlinePaymentXtab.FK_TransactionNumber"
        " = Transactions.TransactionNumber"
        " LEFT OUTER JOIN OnlinePayment ON OnlinePayment.Id = TransactionOnlinePaymentXtab.FK_OnlinePaymentId"
        " WHERE Folios.ReferenceNumber = CAST(:pReference AS INTEGER) AND Folios.GuestNumber = CAST(:pGuest AS INTEGER)"
        " GROUP BY Folios.FolioNumber, OnlinePayment.OnlinePaymentId, OnlinePayment.OnlineTransactionId,"
        " Transactions.Payment, Transactions.WareNumber"));
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    Params().Set(QStringLiteral("pGuest"), AGuestNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY Folios.FolioNumber, Transactions.Payment"));
}

// Reads the product breakdown of a bound folio. For payments, Price and Total are both the net
// price plus its tax; for other lines they are the view's own values, with NULL shown as 0.
void TTransactionFX::SelectProductContent()
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectProductContent"),
        QStringLiteral("SELECT TPCV.Date, TPCV.Grp, TPCV.No, TPCV.Pcs,"
                       " CASE WHEN TPCV.Payment > 0 THEN TPCV.PriceXVat + TPCV.PriceVAT"
                       " ELSE COALESCE(TPCV.Price, 0) END AS Price, TPCV.PriceXVat, TPCV.PriceVAT,"
                       " CASE WHEN TPCV.Payment > 0 THEN TPCV.PriceXVat + TPCV.PriceVAT"
                       " ELSE COALESCE(TPCV.Total, 0) END AS Total, TPCV.TotalXVat, TPCV.TotalVAT, TPCV.Text,"
                       " TPCV.PWLN, TPCV.ProductNumber, TPCV.PackageNumber, TPCV.GlobalTransactionNumber AS GTN"
                       " FROM TTransactionProductContentView TPCV")
            + GetTableHintSQL() + QStringLiteral(" WHERE TPCV.FolioNumber = CAST(:FolioNumber AS INTEGER)"));
    // Sorts by the day, not the full time stamp, so that products of one day are ordered by their
    // number even if they were posted at different hours. Within a product, the highest
    // LogicSortNumber comes first.
    SetOrderBySQL(QStringLiteral("ORDER BY TPCV.PWLN, %1, TPCV.ProductNumber, TPCV.LogicSortNumber DESC")
                      .arg(DayOf(Dialect(), QStringLiteral("TPCV.Date"))));
}

// --- Row operations on loaded lines -------------------------------------------

void TTransactionFX::CollectForRollback(QStringList& ASlTransaction, TRollbackMode ARollbackMode,
                                        const QDate& ASystemDate)
{
    // The scan has to move the cursor, which the const reference from ActiveDataset does not
    // allow, hence the cast. The numbers found are appended to ASlTransaction without clearing it,
    // so a caller may gather several sets in one list.
    TDataSet& rows = const_cast<TDataSet&>(ActiveDataset());
    if (!rows.Active())
        return;
    // Two row layouts are possible, told apart by the PaymentType column. The folio content layout
    // uses PaymentType, Date, State and Bill; the other one uses PaymentTypeNumber, Mark and
    // TransPrinted.
    const bool content = rows.FieldExists(QStringLiteral("PaymentType"));
    const QString paymentField = content ? QStringLiteral("PaymentType") : QStringLiteral("PaymentTypeNumber");
    const QString dateField = content ? QStringLiteral("Date") : QStringLiteral("TransDate");
    const bool hasState = rows.FieldExists(QStringLiteral("State"));
    // The position is remembered because the loop leaves the cursor at the end, and is restored
    // below so the caller still stands on the same row. A negative number means there is no row to
    // return to.
    const int keep = rows.RecNo();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int payment = Field(rows, paymentField).toInt();
        // In this mode a line must be one of the three named payment types; charges and other
        // payments are passed over.
        if (ARollbackMode == rbmLedgerVoucher && payment != ptLedger && payment != ptVoucher && payment != ptCreditor)
            continue;
        if (ARollbackMode == rbmAllToday && content && Field(rows, dateField).toDateTime().date() != ASystemDate)
            continue;
        if (content) {
            // Lines that are deleted, moved, split or already on a bill cannot be rolled back.
            // Both State and Bill are consulted only if the layout has a State column.
            if (hasState) {
                const int state = Field(rows, QStringLiteral("State")).toInt();
                if (state == fctDeleted || state == fctMoved || state == fctSplit
                    || Field(rows, QStringLiteral("Bill")).toInt() != 0)
                    continue;
            }
        } else {
            // The same exclusion for the other layout, where the line's condition is held in Mark
            // and the printed state in TransPrinted.
            const int mark = Field(rows, QStringLiteral("Mark")).toInt();
            if (mark == 1 || mark == 2 || mark == 3 || Field(rows, QStringLiteral("TransPrinted")).toInt() == 1)
                continue;
        }
        if (NeverRolledBack(payment))
            continue;
        ASlTransaction << QString::number(Field(rows, QStringLiteral("TransactionNumber")).toInt());
    }
    if (keep >= 0)
        rows.SetRecNo(keep);
}

// Looks only at the rows already loaded in the client and does not query the database. Without an
// open client or a WareNumber column the answer is false.
bool TTransactionFX::Exists(int AWareNumber)
{
    if (!HasClient() || !Client().Active())
        return false;
    TBasicClient& rows = Client();
    const int field = rows.FieldIndex(QStringLiteral("WareNumber"));
    if (field < 0)
        return false;
    const int keep = rows.RecNo();
    bool found = false;
    // Once the ware is found, Next still runs before the loop ends, so the cursor is already past
    // the match. Restoring the old position hides this from the caller.
    for (rows.First(); !rows.Eof() && !found; rows.Next())
        found = rows.FieldValue(field).toInt() == AWareNumber;
    if (keep >= 0)
        rows.SetRecNo(keep);
    return found;
}

// Searches the loaded rows and takes the first match. The result 0 covers several cases alike: no
// open data, a missing column, or no such transaction. A row added by AppendData also gives 0, as
// it carries no global number yet.
int TTransactionFX::GetGTNByTransactionNumber(int ATransactionNumber)
{
    TDataSet& rows = const_cast<TDataSet&>(ActiveDataset());
    if (!rows.Active())
        return 0;
    const int key = rows.FieldIndex(QStringLiteral("TransactionNumber"));
    const int gtn = rows.FieldIndex(QStringLiteral("GlobalTransactionNumber"));
    if (key < 0 || gtn < 0)
        return 0;
    const int keep = rows.RecNo();
    int result = 0;
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldValue(key).toInt() == ATransactionNumber) {
            result = rows.FieldValue(gtn).toInt();
            break;
        }
    if (keep >= 0)
        rows.SetRecNo(keep);
    return result;
}

// Like the three getters after it, this reads the row the cursor stands on and does not move it. A
// missing column gives the payment type of value 0.
TPaymentType TTransactionFX::FolioPaymentType() const
{
    return static_cast<TPaymentType>(Field(ActiveDataset(), QStringLiteral("PaymentTypeNumber")).toInt());
}

int TTransactionFX::FolioPieces() const
{
    return Field(ActiveDataset(), QStringLiteral("Pieces")).toInt();
}

// The column holds a floating-point number, as AppendData writes it, and is turned back into
// currency here so that callers can calculate exactly.
TCurrency TTransactionFX::FolioPrice() const
{
    return TCurrency::FromDouble(Field(ActiveDataset(), QStringLiteral("TotalPrice")).toDouble());
}

QString TTransactionFX::FolioText() const
{
    return Field(ActiveDataset(), QStringLiteral("TransText")).toString();
}

// Adds a posted line to the loaded rows so it can be shown without reading the folio again. It
// writes to the client only, which must exist, and fills the columns that the folio getters above
// read back.
void TTransactionFX::AppendData(int AMark, const TPostedLine& ALine, const QString& AHotelName,
                                const QString& AUserName, int AHotelCustomerNumber, TDataSet& AWareDS, bool ADiscount,
                                double ADiscountValue)
{
    TBasicClient& rows = Client();
    const bool payment = ALine.Payment != ptNotDefined;
    // Charges count positive and payments negative, and fewer than 1 piece reverses either; a
    // discount reverses a charge once more. So a charge with 3 pieces gets 1, with -2 pieces -1, a
    // discount with 1 piece -1, and a payment with 1 piece -1.
    int sign = payment ? (ALine.Pieces >= 1 ? -1 : 1) : (ALine.Pieces >= 1 ? 1 : -1);
    if (!payment && ADiscount)
        sign = -sign;
    // A payment drops the sign of its price first, so the sign above alone decides: a price of 50
    // or -50 with 1 piece gives -50. A charge keeps the sign of its price, so a negative price
    // stays negative with positive pieces.
    const TCurrency unit = payment ? Abs(ALine.Price) * sign : ALine.Price * sign;
    // The pieces enter without their sign because it is already in the factor; using it twice
    // would cancel it. A charge of 10 with -2 pieces gives 10 * 2 * -1 = -20.
    const TCurrency total = payment ? Abs(ALine.Price * ALine.Pieces) * sign
                                    : ALine.Price * std::abs(ALine.Pieces) * sign;
    // The ware columns below are read from the current row of AWareDS, so it has to stand on the
    // line's ware. The search is skipped if it already does, and the cursor is not moved back
    // afterwards.
    if (Field(AWareDS, QStringLiteral("WareNumber")).toInt() != ALine.WareNumber)
        AWareDS.Locate(QStringLiteral("WareNumber"), {ALine.WareNumber});
    // The new row goes where a fresh read would put the latest line: on top with descending order,
    // at the end otherwise.
    if (OrderDesc()) {
        rows.First();
        rows.Insert();
    } else {
        rows.Last();
        rows.Append();
    }
    const QDateTime today = QDate::currentDate().startOfDay();
    // Columns the loaded layout does not have are skipped, so one list of values serves different
    // layouts. A misspelt name would likewise be passed over without any error.
    const auto set = [&rows](const QString& AName, const QVariant& AValue) {
        if (const int field = rows.FieldIndex(AName); field >= 0)
            rows.SetFieldValue(field, AValue);
    };
    set(QStringLiteral("Mark"), AMark);
    set(QStringLiteral("TransPrinted"), 0);
    set(QStringLiteral("TransDate"), ALine.PostForDatetime);
    set(QStringLiteral("Pieces"), ALine.Pieces);
    set(QStringLiteral("TransText"), ALine.Text);
    set(QStringLiteral("Note"), ALine.Note);
    set(QStringLiteral("Amount"), unit.ToDouble());
    set(QStringLiteral("TotalPrice"), total.ToDouble());
    set(QStringLiteral("GlobalTransactionNumber"), 0);
    set(QStringLiteral("PaymentTypeNumber"), static_cast<int>(ALine.Payment));
    set(QStringLiteral("OriginalDate"), today);
    set(QStringLiteral("ProductWareLinkNumber"), -1);
    set(QStringLiteral("IsProductTransaction"), 0);
    set(QStringLiteral("CountryNumber"), ALine.CountryNumber);
    set(QStringLiteral("DepositFollowupNumber"), ALine.DepositFollowupNumber);
    set(QStringLiteral("FK_Department"), ALine.FK_Department);
    set(QStringLiteral("WaregroupPayment"), Field(AWareDS, QStringLiteral("WaregroupPayment")));
    set(QStringLiteral("WaregroupSortNumber"), Field(AWareDS, QStringLiteral("WaregroupSortNumber")));
    set(QStringLiteral("WareSortNumber"), Field(AWareDS, QStringLiteral("SortNumber")));
    set(QStringLiteral("WareGroupNumber"), Field(AWareDS, QStringLiteral("WareGroupNumber")));
    set(QStringLiteral("DiscountValue"), ADiscountValue);
    set(QStringLiteral("PrintZeroPrice"), Field(AWareDS, QStringLiteral("PrintZeroPrice")).toBool() ? 1 : 0);
    set(QStringLiteral("HotelCustomerNumber"), AHotelCustomerNumber);
    set(QStringLiteral("LastName"), AHotelName);
    set(QStringLiteral("RealDate"), today);
    set(QStringLiteral("UserName"), AUserName);
    set(QStringLiteral("TransactionNumber"), ALine.TransactionNumber);
    set(QStringLiteral("FolioNumber"), ALine.FolioNumber);
    set(QStringLiteral("WareNumber"), ALine.WareNumber);
    // Completes the insert; until then the values belong to a row still being edited.
    rows.Post();
}

} // namespace vendrix
