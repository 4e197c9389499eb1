/*
 * Writes the SQL for the report windows' reads of posted lines and binds its parameters. Each
 * Select method closes the query, clears it, adds its text and leaves the opening to the caller,
 * while the two lookup lists open a query of their own and return the rows at once. Lists of
 * numbers from the caller are parsed and printed anew before they become part of the SQL text.
 * Periods are half open: the bound parameter is the first moment after the period, so that the
 * last day's lines are taken whatever fraction of a second they carry.
 */
#include "reports/TransactionReportFX.h"

#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "receipts/ReceiptReportSQL.h"

#include <QStringList>
#include <QTime>

namespace vendrix {

namespace {

// A transfer: the line's payment type or its ware's kind.
const QString kTransfer = QStringLiteral("(T.Payment = 5 OR COALESCE(W.Type, 0) = 4)");

// Both forms give zero-padded 24-hour text such as 08:05, so comparing the texts gives the same
// order as comparing the times. Every provider other than PostgreSQL gets the strftime form.
QString TimeOfDay(const TSqlDialect& ADialect, const QString& AColumn)
{
    return ADialect.Provider() == TDbProvider::PostgreSQL ? QStringLiteral("to_char(%1, 'HH24:MI')").arg(AColumn)
                                                          : QStringLiteral("strftime('%H:%M', %1)").arg(AColumn);
}

// Text that is no time becomes 00:00, which SelectReport takes as no limit: the start of the day
// as from-time, the end of the day as to-time.
QTime ClockTime(const QString& AText)
{
    const QTime time = QTime::fromString(AText.trimmed(), QStringLiteral("hh:mm"));
    return time.isValid() ? time : QTime(0, 0);
}

// "AND <column> IN (<list>)" for a list of whole numbers, nothing for an empty one.
QString InList(const QString& AColumn, const QString& ACSV)
{
    // The list is empty as well when none of its entries is a whole number, and then no condition
    // is added.
    const QString numbers = TTransactionReportFX::WholeNumbers(ACSV);
    return numbers.isEmpty() ? QString() : QStringLiteral(" AND %1 IN (%2)").arg(AColumn, numbers);
}

// The lines' order; the line's number makes it total on both engines.
QString OrderBy(const TTransactionReportArgs& AArgs)
{
    // The first flag that is set wins, in the order of this chain; later ones are ignored. The
    // keys are column names of the outer SELECT, not of the tables, so they also sort the lines
    // that a UNION adds. Each key text ends in a comma because TransactionNumber follows it.
    QString keys;
    if (AArgs.SortByUser)
        keys = QStringLiteral("UserIDCode, ");
    else if (AArgs.SortByWare)
        keys = AArgs.Kind == ccftTurnover ? QStringLiteral("WaregroupsSortNumber, Text, WareSortNumber, WareName, ")
                                          : QStringLiteral("WaregroupsSortNumber, WareSortNumber, ");
    else if (AArgs.SortByDepartment)
        keys = QStringLiteral("DepartmentName, UserIDCode, ");
    else if (AArgs.SortByDate || AArgs.SortByDateAndTime)
        keys = QStringLiteral("DateStamp1, ");
    else if (AArgs.TableTransactionsOnly)
        keys = QStringLiteral("TableNumber, ChairNumber, ");
    else if (AArgs.SortByOwnerHouseNumber)
        keys = QStringLiteral("Note, ");
    else if (AArgs.SortByOwnerHouseType)
        keys = QStringLiteral("TableNumber, ");
    return QStringLiteral(" ORDER BY ") + keys + QStringLiteral("TransactionNumber");
}

// The key and the text of each row of a fixed statement.
QList<QPair<int, QString>> Rows(const QString& ASql)
{
    // The columns are read by position, so a statement passed in must give the number first and
    // the text second.
    TBaseQuery query;
    query.SetCommand(ASql);
    query.Open();
    QList<QPair<int, QString>> rows;
    for (query.First(); !query.Eof(); query.Next())
        rows.push_back({query.FieldValue(0).toInt(), query.FieldValue(1).toString().trimmed()});
    return rows;
}

} // namespace

TTransactionReportFX::TTransactionReportFX(TDbState* AState, const QString& AClassName)
    : TBaseTransactionsFX(AState, AClassName)
{
}

QList<QPair<int, QString>> TTransactionReportFX::ProjectCodes()
{
    return Rows(QStringLiteral("/*TTransactionReportFX.ProjectCodes*/SELECT PK_ProjectCode, Name FROM ProjectCodes"
                               " ORDER BY Name, PK_ProjectCode"));
}

QList<QPair<int, QString>> TTransactionReportFX::HallTypes()
{
    return Rows(QStringLiteral("/*TTransactionReportFX.HallTypes*/SELECT ConferenceRoomTypeNumber, Type"
                               " FROM ConferenceRoomTypes ORDER BY SortNumber, ConferenceRoomTypeNumber"));
}

QString TTransactionReportFX::WholeNumbers(const QString& ACSV)
{
    // Each entry is trimmed, parsed and printed again: "3, 07,x,,-1" becomes "3,7,-1". Entries
    // that are no number, or too large for 64 bits, drop out without a message.
    QStringList numbers;
    for (const QString& part : ACSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong value = part.trimmed().toLongLong(&ok);
        if (ok)
            numbers << QString::number(value);
    }
    return numbers.join(QLatin1Char(','));
}

void TTransactionReportFX::SelectReport(const TTransactionReportArgs& AArgs)
{
    // These three steps come first in every Select method here, before any text or parameter is
    // added.
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    const TSqlDialect& dialect = Dialect();
    // Any debit flag other than 1, also NULL, gives -1. With a price of 100 a debit ware line
    // counts 100 and a credit one -100; a debit transfer counts 100 * -1 * 1 = -100 and a credit
    // transfer 100 * -1 * -1 = 100.
    const QString debitSign = QStringLiteral("(CASE WHEN T.Debit = 1 THEN 1 ELSE -1 END)");
    // A transfer's debit counts negative, every other line's positive.
    QString amount = QStringLiteral("(T.PriceOverwrite * (CASE WHEN %1 THEN -1 ELSE 1 END) * %2)")
                         .arg(kTransfer, debitSign);
    // The price holds its VAT, so the net amount is a share of it: 121 at 21 percent gives 121 *
    // 100 / 121 = 100. A missing VAT value counts as 0 and leaves the amount as it is. The new
    // expression replaces the old one everywhere below, also in ValutaDetail and TransferAmount.
    if (AArgs.Kind == ccftTurnover && !AArgs.IncludingVAT)
        amount = QStringLiteral("(%1 * 100 / (100 + COALESCE(T.VATValue, 0)))").arg(amount);
    // MAX in a subquery keeps a line single when it has several deletion notes; a join would
    // repeat the line and its amount. Without notes two NULL columns take their place, so the
    // column names and their number stay the same for the reader and for the UNION.
    const QString notes = AArgs.IncludeDeletionNote ? QStringLiteral(
                              "(SELECT MAX(DN.Note) FROM TransactionDeleteNote DN"
                              " WHERE DN.FK_TransactionNumber = T.TransactionNumber) AS DeleteTranNote,"
                              " (SELECT MAX(CC.Text) FROM TransactionDeleteNote DN INNER JOIN"
                              " CancellationCodes CC ON CC.Number = DN.FK_CancellationCodeNumber"
                              " WHERE DN.FK_TransactionNumber = T.TransactionNumber) AS CancelCodeText")
                                                    : QStringLiteral("NULL AS DeleteTranNote, NULL AS CancelCodeText");
    // The lines are wrapped in an outer SELECT that stays open until the end of the method, so
    // that one ORDER BY covers them and the receivable lines. The bill number is the highest one
    // among invoices not cancelled; table and chair are each the lowest of the folio. A transfer
    // known by its ware's kind is given payment type 5, like one known by its own payment type.
    // ValutaDetail divides the amount by the rate per hundred: 50 at a rate of 125 gives 50 * 100
    // / 125 = 40, and a rate of 0 gives 0 instead of a division by zero.
    QString lines =
        QStringLiteral(
            "/*TTransactionReportFX.SelectReport*/SELECT * FROM (SELECT T.TransactionNumber, T.FolioNumber AS FolioNr,"
            " CASE WHEN COALESCE(W.Type, 0) = 4 THEN 5 ELSE T.Payment END AS Payment, %1 AS DateStamp,"
            " T.DateStamp AS DateStamp1, T.MovedDeleted, T.Pieces, %2 AS PriceOverwrite, T.TextOverwrite,"
            " T.ShowOnBillFlag, T.AccountNumber,"
            " (SELECT MAX(I.BillNumber) FROM InvoiceTransactionXTab ITX INNER JOIN Invoice I ON I.PkInvoice ="
            " ITX.FkInvoice WHERE ITX.FkTransaction = T.TransactionNumber AND I.CancelDate IS NULL) AS BillNumber,"
            " T.Note, (SELECT MIN(RT.TableNumber) FROM FolioRestResTableChairsXTab RT WHERE RT.FolioNumber ="
            " T.FolioNumber) AS TableNumber, (SELECT MIN(RT.ChairNumber) FROM FolioRestResTableChairsXTab RT"
            " WHERE RT.FolioNumber = T.FolioNumber) AS ChairNumber, T.Debit, T.ExchangeRateOverwrite,"
            " T.ChargedWithCard, T.GlobalTransactionNumber, F.ReferenceNumber AS ReferenceNr, F.GuestNumber,"
            " F.ReservationAddressNumber AS CustomerNr, P.UserIDCode, T.UserIDNumber, W.WareGroupNumber AS"
            " WaregroupNr, T.WareNumber AS WareNr, W.WareName, W.Payment AS WarePayment, W.SortNumber AS"
            " WareSortNumber, D.Name AS DepartmentName, WG.Text, WG.SortNumber AS WaregroupsSortNumber,"
            " C.CurrencyCode, BCI.AuthorizationCode, BCI.Status, %3,"
            " CASE WHEN W.Payment = 6 AND T.ExchangeRateOverwrite <> 0 THEN %2 * 100 / T.ExchangeRateOverwrite"
            " ELSE 0 END AS ValutaDetail, CASE WHEN %4 THEN %2 ELSE 0 END AS TransferAmount"
            " FROM Transactions T INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
            " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
            " LEFT JOIN Folios F ON F.FolioNumber = T.FolioNumber"
            " LEFT JOIN Personel P ON P.UserIDNumber = T.UserIDNumber"
            " LEFT JOIN Departments D ON D.PK_Department = T.FK_DepartmentNumber"
            " LEFT JOIN Currency C ON C.PK_Currency = T.CurrencyNumber"
            " LEFT JOIN BillCardInfo BCI ON BCI.TransactionNumber = T.TransactionNumber"
            " WHERE T.ShowOnBillFlag = 1")
            .arg(ReceiptReportSQL::DayOf(dialect, QStringLiteral("T.DateStamp")), amount, notes, kTransfer);

    // Which lines the kind takes.
    const QString transferTaken = AArgs.TransferAsWare ? QStringLiteral(" OR ") + kTransfer : QString();
    // Settlement takes the lines of payment groups and turnover the others, both without
    // transfers; TransferAsWare adds the transfers back to either. The outer brackets hold that OR
    // inside the condition, otherwise it would bypass the AND conditions before and after it.
    // PaymentOnly is looked at when the kind is neither of the two and NoPayment is off.
    if (AArgs.Kind == ccftSettlement)
        lines += QStringLiteral(" AND ((WG.Payment = 1 AND NOT %1)%2)").arg(kTransfer, transferTaken);
    else if (AArgs.Kind == ccftTurnover || AArgs.NoPayment)
        lines += QStringLiteral(" AND ((WG.Payment <> 1 AND NOT %1)%2)").arg(kTransfer, transferTaken);
    else if (AArgs.PaymentOnly == ynYes)
        lines += QStringLiteral(" AND WG.Payment = 1");
    else if (AArgs.PaymentOnly == ynNo)
        lines += QStringLiteral(" AND WG.Payment <> 1");

    // Moved and deleted lines share one flag; a target folio above 0 tells that the line was
    // moved. No line meets both conditions, so asking for moved only and deleted only together
    // gives an empty report. An undefined choice adds no condition.
    const QString moved = QStringLiteral("(T.MovedDeleted = 1 AND COALESCE(T.MovedFolioNr, 0) > 0)");
    const QString deleted = QStringLiteral("(T.MovedDeleted = 1 AND COALESCE(T.MovedFolioNr, 0) <= 0)");
    for (const auto& [choice, condition] : {std::pair{AArgs.Moved, moved}, std::pair{AArgs.Deleted, deleted}}) {
        if (choice == ynYes)
            lines += QStringLiteral(" AND ") + condition;
        else if (choice == ynNo)
            lines += QStringLiteral(" AND NOT ") + condition;
    }

    // The period, half open: from its first moment up to the moment after it.
    const QTime from = ClockTime(AArgs.FromTime);
    const QTime to = ClockTime(AArgs.ToTime);
    // The end starts as midnight after the last day. For 1 to 3 May from 08:00 to 14:00, without
    // TimeForAllDays, the period runs from 1 May 08:00 up to 3 May 14:00: the end goes back from 4
    // May to 3 May before the time is put on it. A to-time of 00:00 leaves the end at 4 May 00:00.
    // Without a valid end date the period is the first day.
    QDateTime begin = AArgs.BeginDate.startOfDay();
    QDateTime end = (AArgs.EndDate.isValid() ? AArgs.EndDate : AArgs.BeginDate).addDays(1).startOfDay();
    if (!AArgs.TimeForAllDays) {
        begin = QDateTime(AArgs.BeginDate, from);
        if (to != QTime(0, 0))
            end = QDateTime(end.date().addDays(-1), to);
    }
    // Open card payments are sought over all days, so neither the period nor the clock times are
    // put in the text. The parameters are left unbound for the same reason at the end of the
    // method.
    if (AArgs.OpenCardStatus) {
        lines += QStringLiteral(" AND BCI.Status = 1");
    } else {
        lines += QStringLiteral(" AND T.DateStamp >= :BeginDate AND T.DateStamp < :EndDate");
        // Here the period covers whole days and each line's clock time is tested as well. The
        // to-time itself is outside: with 14:00 a line of 13:59:59 reads 13:59 and is taken, one
        // of 14:00 is not. A to-time of 00:00 means the end of the day and must not become a
        // condition, since no text is below 00:00.
        if (AArgs.TimeForAllDays && (from != QTime(0, 0) || to != QTime(0, 0))) {
            const QString clock = TimeOfDay(dialect, QStringLiteral("T.DateStamp"));
            lines += QStringLiteral(" AND %1 >= '%2'").arg(clock, from.toString(QStringLiteral("hh:mm")));
            if (to != QTime(0, 0))
                lines += QStringLiteral(" AND %1 < '%2'").arg(clock, to.toString(QStringLiteral("hh:mm")));
        }
    }
    lines += InList(QStringLiteral("T.FK_DepartmentNumber"), AArgs.DepartmentCSV);
    // For the transactions report a user list of just -1 stands for no limit on users. The
    // comparison is made on the normalized list, so blanks around the number do not matter.
    if (!(AArgs.Kind == ccftTransactions && WholeNumbers(AArgs.UserCSV) == QLatin1String("-1")))
        lines += InList(QStringLiteral("T.UserIDNumber"), AArgs.UserCSV);
    // The transactions report ignores both ware lists. For open card payments the group list still
    // applies, but not the list of wares.
    if (AArgs.Kind != ccftTransactions) {
        lines += InList(QStringLiteral("W.WareGroupNumber"), AArgs.WareGroupCSV);
        if (!AArgs.OpenCardStatus)
            lines += InList(QStringLiteral("T.WareNumber"), AArgs.WareCSV);
    }
    if (AArgs.KeyCard)
        lines += QStringLiteral(" AND T.ChargedWithCard = 1");
    lines += InList(QStringLiteral("T.HotelCustomerNumber"), AArgs.HotelCustomerCSV);
    // Table lines only, or those of the listed tables.
    const QString tables = InList(QStringLiteral("RT.TableNumber"), AArgs.TableNumbers);
    // EXISTS keeps a line single when its folio has several tables. The list condition starts with
    // its own AND, so it can follow the folio condition directly; when it is empty, any table of
    // the folio will do. A table list limits the lines even when TableTransactionsOnly is off.
    if (AArgs.TableTransactionsOnly || !tables.isEmpty())
        lines += QStringLiteral(" AND EXISTS (SELECT 1 FROM FolioRestResTableChairsXTab RT WHERE RT.FolioNumber ="
                                " T.FolioNumber%1)")
                     .arg(tables);
    // The folio is an outer join, so with a project list the lines without a folio drop out.
    lines += InList(QStringLiteral("F.FkProjectCode"), AArgs.ProjectCodeCSV);
    // A posting split over several lines counts once: as its line with the lowest
    // number among the printable ones.
    if (AArgs.FirstLinesOnly)
        lines += QStringLiteral(" AND (T.GlobalTransactionNumber = -1 OR NOT EXISTS (SELECT 1 FROM Transactions T2"
                                " WHERE T2.GlobalTransactionNumber = T.GlobalTransactionNumber AND T2.ShowOnBillFlag"
                                " = 1 AND T2.TransactionNumber < T.TransactionNumber))");

    // The second SELECT must give the same columns in the same order as the first, with NULL, 0 or
    // a fixed value where a receivable has nothing to give; a column added above needs its partner
    // here. Each posting counts as one debit piece of payment type 19, under the fixed line
    // number. The branch uses the same two period parameters, which is why it is left out for open
    // card payments, where they are not bound. The per-day clock times do not apply to it.
    if (AArgs.IncludeAccountReceivable && !AArgs.OpenCardStatus) {
        QString receivable =
            QStringLiteral(
                " UNION ALL SELECT %1, 0, 19, %2, DA.DateStamp, 0, 1, DA.Amount, W.WareName, 1,"
                " DA.FK_AccountNumberPayment, I.BillNumber, NULL, NULL, NULL, 1, 0, 0, -1, 0, 0, 0, P.UserIDCode,"
                " DA.FK_UserIdNumber, W.WareGroupNumber, DA.FK_WareNumber, W.WareName, W.Payment, W.SortNumber,"
                " NULL, WG.Text, WG.SortNumber, NULL, NULL, NULL, NULL, NULL, 0, 0"
                " FROM DebtorAccounting DA INNER JOIN Ware W ON W.WareNumber = DA.FK_WareNumber"
                " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                " LEFT JOIN Invoice I ON I.PkInvoice = DA.FK_Invoice"
                " LEFT JOIN Personel P ON P.UserIDNumber = DA.FK_UserIdNumber"
                " WHERE DA.DateStamp >= :BeginDate AND DA.DateStamp < :EndDate")
                .arg(kAccountReceivableLine)
                .arg(ReceiptReportSQL::DayOf(dialect, QStringLiteral("DA.DateStamp")));
        // The conditions of the first SELECT do not reach this one, so the lists are applied again
        // on its own columns. The hotel is taken from the invoice, so with a hotel list the
        // postings without an invoice drop out.
        receivable += InList(QStringLiteral("W.WareGroupNumber"), AArgs.WareGroupCSV);
        receivable += InList(QStringLiteral("DA.FK_WareNumber"), AArgs.WareCSV);
        receivable += InList(QStringLiteral("DA.FK_UserIdNumber"), AArgs.UserCSV);
        receivable += InList(QStringLiteral("I.FkCustomerHotel"), AArgs.HotelCustomerCSV);
        lines += receivable;
    }
    // The bracket closes the outer SELECT opened at the start; the order follows it and so covers
    // both branches.
    SelectSQL().Add(lines + QStringLiteral(") R") + OrderBy(AArgs));
    // The parameters are bound under the same condition that put their names in the text.
    if (!AArgs.OpenCardStatus) {
        Params().Set(QStringLiteral("BeginDate"), dialect.DateTimeParam(begin));
        Params().Set(QStringLiteral("EndDate"), dialect.DateTimeParam(end));
    }
}

void TTransactionReportFX::SelectReportTurnoverHour(const TTurnoverHourArgs& AArgs)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    const TSqlDialect& dialect = Dialect();
    // The first two characters of the time text are the hour: 08:15 gives 8.
    const QString clock = dialect.TimeTextSQL(QStringLiteral("T.DateStamp"));
    // The hour, or the slice holding the moment (both ends included); the slices'
    // times are written by the program, never typed text.
    QString hour = QStringLiteral("CAST(substr(%1, 1, 2) AS INTEGER)").arg(clock);
    // Each slice becomes one WHEN that turns the moment into the slice's Id. The first match wins,
    // so in overlapping slices the earlier one in the list would take the shared lines. The bounds
    // are written to the millisecond with leading zeros because they are compared as text.
    if (AArgs.PerTimeInterval) {
        hour = QStringLiteral("CASE");
        for (const TTimeIntervalRow& interval : AArgs.Intervals)
            hour += QStringLiteral(" WHEN %1 >= '%2' AND %1 <= '%3' THEN %4")
                        .arg(clock, interval.FromTime.toString(QStringLiteral("HH:mm:ss.zzz")),
                             interval.ToTime.toString(QStringLiteral("HH:mm:ss.zzz")))
                        .arg(interval.Id);
        hour += QStringLiteral(" ELSE 999 END");
        // A CASE without a WHEN is not valid SQL, so without slices the number is the plain
        // constant.
        if (AArgs.Intervals.isEmpty())
            hour = QStringLiteral("999");
    }
    // The lines are grouped on their keys first; the ware and its group join the
    // groups, so that their texts are not part of the grouping.
    const QString pos = AArgs.PerPos ? QStringLiteral(", POSNumber, POSName") : QString();
    // Three levels: the innermost gives one row per posted line with its signed amount, the middle
    // one adds them up per key, and the outermost fetches the texts. A price of 100 counts 100
    // when debit and -100 when credit, and the other way round for payment type 5. Pieces are
    // added without a sign; since Debit is a grouping key, credit pieces come in rows of their
    // own.
    QString lines =
        QStringLiteral(
            "/*TTransactionReportFX.SelectReportTurnoverHour*/SELECT G.DateStamp, G.HourNo, G.Pieces,"
            " G.PriceOverwrite, G.Debit, W.WareGroupNumber, WG.Text AS WareGroupName, WG.SortNumber AS"
            " WareGroupSortNumber, G.WareNumber, W.WareName, W.SortNumber AS WareSortNumber%1"
            " FROM (SELECT DateStamp, HourNo, WareNumber, Debit, Payment%2, SUM(Pieces) AS Pieces, %3 AS"
            " PriceOverwrite FROM (SELECT %4 AS DateStamp, %5 AS HourNo, T.WareNumber, T.Debit, T.Payment, T.Pieces,"
            " T.PriceOverwrite * (CASE WHEN T.Payment = 5 THEN -1 ELSE 1 END)"
            " * (CASE WHEN T.Debit = 1 THEN 1 ELSE -1 END) AS Amount")
            .arg(AArgs.PerPos ? QStringLiteral(", G.POSNumber, G.POSName") : QString(), pos,
                 dialect.MoneySumSQL(QStringLiteral("Amount")), dialect.DayTextSQL(QStringLiteral("T.DateStamp")),
                 hour);
    if (AArgs.PerPos)
        lines += QStringLiteral(", COALESCE(PS.Number, 0) AS POSNumber, COALESCE(PS.Text, 'None/Unknown') AS POSName");
    lines += QStringLiteral(" FROM Transactions T INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
                            " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber");
    // The inner joins leave out lines whose folio or reservation is not found. The outer join
    // keeps a reservation without a known point of sale, which then comes as number 0,
    // None/Unknown.
    if (AArgs.PerPos)
        lines += QStringLiteral(" INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
                                " INNER JOIN Reservations R ON R.ReferenceNumber = F.ReferenceNumber"
                                " AND R.GuestNumber = F.GuestNumber"
                                " LEFT JOIN PointOfSales PS ON PS.Number = R.POINTOFSALE");
    // A ware group with no payment value counts as a sales group here.
    lines += QStringLiteral(" WHERE T.ShowOnBillFlag = 1 AND COALESCE(WG.Payment, 0) <> 1"
                            " AND T.DateStamp >= :BeginDate AND T.DateStamp < :EndDate");
    lines += InList(QStringLiteral("T.HotelCustomerNumber"), AArgs.HotelCustomerCSV);
    lines += InList(QStringLiteral("T.UserIDNumber"), AArgs.UserCSV);
    lines += InList(QStringLiteral("T.FK_DepartmentNumber"), AArgs.DepartmentCSV);
    lines += InList(QStringLiteral("T.WareNumber"), AArgs.WareCSV);
    lines += InList(QStringLiteral("W.WareGroupNumber"), AArgs.WareGroupCSV);
    lines += QStringLiteral(") L");
    // HourNo is a name given inside the subquery, so it can be tested only outside of it. Per time
    // interval the column holds slice numbers or 999, and clock hours as bounds would cut slices
    // at random.
    if (!AArgs.PerTimeInterval)
        lines += QStringLiteral(" WHERE HourNo >= %1 AND HourNo <= %2").arg(AArgs.FromHour).arg(AArgs.ToHour);
    lines += QStringLiteral(" GROUP BY DateStamp, HourNo, WareNumber, Debit, Payment%1) G"
                            " INNER JOIN Ware W ON W.WareNumber = G.WareNumber"
                            " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                            " ORDER BY G.DateStamp, G.HourNo, WG.SortNumber, W.SortNumber, G.WareNumber, G.Debit,"
                            " G.Payment")
                 .arg(pos);
    SelectSQL().Add(lines);
    Params().Set(QStringLiteral("BeginDate"), dialect.DateTimeParam(AArgs.BeginDate.startOfDay()));
    Params().Set(
        QStringLiteral("EndDate"),
        dialect.DateTimeParam((AArgs.EndDate.isValid() ? AArgs.EndDate : AArgs.BeginDate).addDays(1).startOfDay()));
}

void TTransactionReportFX::SelectForStockExport(const QString& AHotelCustomerNumberCSV, const QDate& AFromDate,
                                                const QDate& AToDate)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    const TSqlDialect& dialect = Dialect();
    // A credit line takes its pieces back: 5 sold and 2 credited give 3. The grouping repeats the
    // day expression instead of its name DateStamp, because the table has a column of that name
    // and PostgreSQL would group by that column, giving a row per moment instead of per day.
    SelectSQL().Add(
        QStringLiteral("/*TTransactionReportFX.SelectForStockExport*/SELECT G.DateStamp, G.WareNumber, W.WareName,"
                       " G.Pieces FROM (SELECT %1 AS DateStamp, T.WareNumber,"
                       " SUM(CASE WHEN T.Debit = 1 THEN T.Pieces ELSE -T.Pieces END) AS Pieces"
                       " FROM Transactions T INNER JOIN Ware W ON W.WareNumber = T.WareNumber"
                       " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                       " WHERE T.ShowOnBillFlag = 1 AND COALESCE(T.MovedDeleted, 0) = 0"
                       " AND COALESCE(WG.Payment, 0) <> 1 AND W.UseInStockExport = 1"
                       " AND T.DateStamp >= :BeginDate AND T.DateStamp < :EndDate%2"
                       " GROUP BY %1, T.WareNumber) G INNER JOIN Ware W ON W.WareNumber = G.WareNumber"
                       " ORDER BY G.DateStamp, G.WareNumber")
            .arg(dialect.DayTextSQL(QStringLiteral("T.DateStamp")),
                 InList(QStringLiteral("T.HotelCustomerNumber"), AHotelCustomerNumberCSV)));
    Params().Set(QStringLiteral("BeginDate"), dialect.DateTimeParam(AFromDate.startOfDay()));
    Params().Set(QStringLiteral("EndDate"),
                 dialect.DateTimeParam((AToDate.isValid() ? AToDate : AFromDate).addDays(1).startOfDay()));
}

void TTransactionReportFX::SelectFolioByGlobalTransactionNumber(int AGlobalTransactionNumber, int ATransactionNumber)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    // The number must be strictly below the given one, so the posting's lowest printable line
    // finds no row.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectFolioByGlobalTransactionNumber"),
                    QStringLiteral("SELECT TransactionNumber, GlobalTransactionNumber FROM Transactions"
                                   " WHERE GlobalTransactionNumber = :Gtn AND TransactionNumber < :Number"
                                   " AND ShowOnBillFlag = 1"));
    SetOrderBySQL(QStringLiteral("ORDER BY TransactionNumber"));
    Params().Set(QStringLiteral("Gtn"), AGlobalTransactionNumber);
    Params().Set(QStringLiteral("Number"), ATransactionNumber);
}

} // namespace vendrix
