// The accounts-receivable selections and the pre-bills of the X/Z report on the
// receipt store. Periods are half-open; lists of numbers are written anew from
// their parsed numbers, texts are bound.

#include "core/NumberList.h"
#include "receipts/ReceiptFX.h"
#include "receipts/ReceiptReportSQL.h"

#include <QStringList>

namespace vendrix {

namespace {

const QString ledgerAmount = ReceiptReportSQL::LedgerAmount();
// Placed in the ON clause of Transactions right behind an AND, so it must be a complete condition
// and may not name a table that is joined later.
const QString ledgerLines = ReceiptReportSQL::LedgerLines();

// The address's first and last name, or the last name alone.
const QString fullName = QStringLiteral(
    "CASE WHEN COALESCE(ReservationAddress.FIRSTNAME, '') = '' THEN ReservationAddress.LASTNAME"
    " ELSE ReservationAddress.FIRSTNAME || ' ' || ReservationAddress.LASTNAME END");

QDateTime DayStart(const QDateTime& ADay)
{
    return ADay.date().startOfDay();
}

// Steps the calendar date and not 24 hours, so the result is still a day's start when a clock
// change makes the day 23 or 25 hours long.
QDateTime NextDayStart(const QDateTime& ADay)
{
    return ADay.date().addDays(1).startOfDay();
}

// The callers take an empty result as no filter and add no condition for it.
QString Numbers(const QString& AList, const QString& AMethod)
{
    return CheckedNumberList(AList, QStringLiteral("TReceiptFX"), AMethod, true);
}

} // namespace

// Returns the statement from FROM up to HAVING; the caller puts its select list in front and its
// ORDER BY behind. While it writes the text it also sets the parameters that the text names, so
// the result belongs in a statement of this same object. The joins give one row per ledger line,
// which Grouping folds into one row per receipt and folio.
QString TReceiptFX::ReceivablesFilter(const TReceivablesFilter& AFilter)
{
    const QString method = QStringLiteral("ReceivablesFilter");
    QString sql =
        QStringLiteral(
            " FROM Invoice"
            " INNER JOIN InvoiceTransactionXTab ON InvoiceTransactionXTab.FkInvoice = Invoice.PkInvoice"
            " INNER JOIN Transactions ON Transactions.TransactionNumber = InvoiceTransactionXTab.FkTransaction AND ")
        + ledgerLines
        + QStringLiteral(
            " INNER JOIN Accounts ON Accounts.AccountNumber = Transactions.AccountNumber"
            " LEFT JOIN Customer ON Customer.CustomerNumber = Invoice.FkCustomerHotel"
            " INNER JOIN Folios ON Folios.FolioNumber = Transactions.FolioNumber"
            " INNER JOIN ReservationAddress ON ReservationAddress.AddressNumber = Folios.ReservationAddressNumber");
    // Blank pieces are dropped and the rest trimmed, so "A12, ,B7" yields A12 and B7. The list
    // decides both the join below and the condition further down, which must go together.
    QStringList altResNos;
    for (const QString& piece : AFilter.AltResNoCSV.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!piece.trimmed().isEmpty())
            altResNos << piece.trimmed();
    if (!altResNos.isEmpty())
        sql += QStringLiteral(" LEFT JOIN Reservations ON Reservations.ReferenceNumber = Folios.ReferenceNumber"
                              " AND Reservations.GuestNumber = Folios.GuestNumber");
    sql += QStringLiteral(" WHERE 1=1");
    const QString due = ReceiptReportSQL::DueDate(Dialect(), QStringLiteral("Invoice"),
                                                  QStringLiteral("ReservationAddress"));
    // dsmNotDefined and dsmDate take due dates from the start of FromDate's day through the whole
    // of ToDate's day. dsmUntil ignores ToDate and uses FromDate as the last day: with 31 March it
    // takes whatever is due before 1 April, however old. dsmAll and dsmFuture set no limit and no
    // parameter.
    switch (AFilter.DateMode) {
    case dsmNotDefined:
    case dsmDate:
        sql += QStringLiteral(" AND %1 >= :DueFrom AND %1 < :DueTo").arg(due);
        Params().Set(QStringLiteral("DueFrom"), Dialect().DateTimeParam(DayStart(AFilter.FromDate)));
        Params().Set(QStringLiteral("DueTo"), Dialect().DateTimeParam(NextDayStart(AFilter.ToDate)));
        break;
    case dsmUntil:
        sql += QStringLiteral(" AND %1 < :DueTo").arg(due);
        Params().Set(QStringLiteral("DueTo"), Dialect().DateTimeParam(NextDayStart(AFilter.FromDate)));
        break;
    case dsmAll:
    case dsmFuture:
        break;
    }
    if (const QString hotels = Numbers(AFilter.HotelCSV, method); !hotels.isEmpty())
        sql += QStringLiteral(" AND Invoice.FkCustomerHotel IN (%1)").arg(hotels);
    // A payment list keeps the receipts with a payment booked in one of its wares.
    if (const QString payments = Numbers(AFilter.PaymentCSV, method); !payments.isEmpty())
        sql += QStringLiteral(
                   " AND EXISTS (SELECT 1 FROM DebtorAccounting WHERE DebtorAccounting.FK_Invoice = Invoice.PkInvoice"
                   " AND DebtorAccounting.FK_WareNumber IN (%1))")
                   .arg(payments);
    // A NULL DebtCollection counts as 0, so such receipts stay in the list.
    if (!AFilter.IncludeDebtCollections)
        sql += QStringLiteral(" AND COALESCE(Invoice.DebtCollection, 0) = 0");
    if (const QString customers = Numbers(AFilter.CustomerCSV, method); !customers.isEmpty())
        sql += QStringLiteral(" AND ReservationAddress.LINK IN (%1)").arg(customers);
    if (const QString invoices = Numbers(AFilter.InvoiceCSV, method); !invoices.isEmpty())
        sql += QStringLiteral(" AND Invoice.InvoiceNumber IN (%1)").arg(invoices);
    if (const QString bills = Numbers(AFilter.BillCSV, method); !bills.isEmpty())
        sql += QStringLiteral(" AND Invoice.BillNumber IN (%1)").arg(bills);
    if (!altResNos.isEmpty()) {
        QStringList names;
        // One placeholder per number, with the same index in the text and in the parameter: two
        // numbers give :AltResNo0,:AltResNo1 and the parameters AltResNo0 and AltResNo1.
        for (int i = 0; i < altResNos.size(); ++i) {
            names << QStringLiteral(":AltResNo%1").arg(i);
            Params().Set(QStringLiteral("AltResNo%1").arg(i), altResNos[i]);
        }
        sql += QStringLiteral(" AND Reservations.AltResNo IN (%1)").arg(names.join(QLatin1Char(',')));
    }
    sql += QStringLiteral(" AND Invoice.CancelDate IS NULL AND COALESCE(Invoice.ReceiptType, 0) <> 0");
    // Groups whose amount rounds to 0.00 are left out. The cast is there for PostgreSQL, whose
    // ROUND with a number of places takes NUMERIC and not double precision. Under Due, 99.96 paid
    // on 100 differs by -0.04, rounds to 0.0 and is settled; 99.50 rounds to -0.5 and is open, as
    // is an overpayment of 0.50. The fallback of 2 merely has to differ from 0.
    if (AFilter.Grouping) {
        // A column that a caller selects outside an aggregate must stand in this list, or
        // PostgreSQL rejects the statement; extend it together with the select list of
        // SelectForAccountReceivable.
        sql += QStringLiteral(
                   " GROUP BY Invoice.PkInvoice, Invoice.BillNumber, Invoice.InvoiceNumber, Folios.ReferenceNumber,"
                   " Invoice.CreatedDate, Transactions.FolioNumber, Customer.LastName, Invoice.FkCustomerHotel,"
                   " ReservationAddress.PaymentAfterMonth, ReservationAddress.PaymentAfterDays,"
                   " ReservationAddress.FIRSTNAME, ReservationAddress.LASTNAME, Invoice.DebtCollection,"
                   " ReservationAddress.LINK, Folios.Note"
                   " HAVING ROUND(CAST(SUM(%1) AS NUMERIC(19,4)), 2) <> 0")
                   .arg(ledgerAmount);
        // Open while the payments differ from the amount by a tenth or more; a
        // receipt without payments is open.
        if (AFilter.Due)
            sql +=
                QStringLiteral(
                    " AND COALESCE(ROUND(CAST((SELECT SUM(DebtorAccounting.Amount) FROM DebtorAccounting"
                    " WHERE DebtorAccounting.FK_Invoice = Invoice.PkInvoice) - SUM(%1) AS NUMERIC(19,4)), 1), 2) <> 0")
                    .arg(ledgerAmount);
    }
    return sql;
}

// Lists the receivables with amount, payments and balance, one row per receipt and folio. The
// arguments are packed into a filter record and ReceivablesFilter supplies the tables and
// conditions, so a new condition belongs there.
void TReceiptFX::SelectForAccountReceivable(const QDateTime& AFromDate, const QString& AHotelCustomerNumberCSV,
                                            bool ADue, TDateSearchMode AShowDateType, const QDateTime& AToDate,
                                            const QString& APaymentCSV, bool AIncludeDebtCollections,
                                            const QString& ACustomerNumberCSV, const QString& AInvoiceNumberCSV,
                                            const QString& ABillNumberCSV, const QString& AAltResNoCSV)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    TReceivablesFilter filter;
    filter.HotelCSV = AHotelCustomerNumberCSV;
    filter.AltResNoCSV = AAltResNoCSV;
    filter.BillCSV = ABillNumberCSV;
    filter.InvoiceCSV = AInvoiceNumberCSV;
    filter.CustomerCSV = ACustomerNumberCSV;
    filter.IncludeDebtCollections = AIncludeDebtCollections;
    filter.PaymentCSV = APaymentCSV;
    filter.FromDate = AFromDate;
    filter.ToDate = AToDate;
    // Required here, because the select list mixes SUM with plain columns.
    filter.Grouping = true;
    filter.DateMode = AShowDateType;
    filter.Due = ADue;
    // COALESCE turns missing payments into 0, otherwise the balance would be NULL. With 40 paid on
    // 100 the balance is 40 - 100 = -60, so a negative balance is still owed. The subquery covers
    // the receipt as a whole, while InvoiceAmount covers the group of receipt and folio.
    const QString paid = QStringLiteral("COALESCE((SELECT SUM(DebtorAccounting.Amount) FROM DebtorAccounting"
                                        " WHERE DebtorAccounting.FK_Invoice = Invoice.PkInvoice), 0)");
    // The markers are filled before the filter text is appended, so nothing in that text is taken
    // for a marker.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForAccountReceivable"),
        QStringLiteral("SELECT Invoice.PkInvoice, Invoice.BillNumber, Invoice.InvoiceNumber, Folios.ReferenceNumber,"
                       " Invoice.CreatedDate, %1 AS FullName, ReservationAddress.LINK AS Link,"
                       " Transactions.FolioNumber, Customer.LastName, Invoice.FkCustomerHotel,"
                       " %2 AS PaidAmount, SUM(%3) AS InvoiceAmount, %2 - SUM(%3) AS Balance,"
                       " %4 AS InvoiceDate, 0 AS Payment, 0 AS PaymentWare, Invoice.DebtCollection, Folios.Note")
                .arg(fullName, paid, ledgerAmount,
                     ReceiptReportSQL::DueDate(Dialect(), QStringLiteral("Invoice"),
                                               QStringLiteral("ReservationAddress")))
            + ReceivablesFilter(filter) + QStringLiteral(" ORDER BY Invoice.PkInvoice, Transactions.FolioNumber"));
}

// Lists the payments booked on the receipts that the filter finds. The date limits the receipts by
// their due date, not the payments: a payment from another month is listed as long as its receipt
// qualifies.
void TReceiptFX::SelectForAccountReceivablePayment(const QDateTime& AFromDate, const QString& AHotelCustomerNumberCSV,
                                                   bool ADue, TDateSearchMode AShowDateType)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    TReceivablesFilter filter;
    filter.HotelCSV = AHotelCustomerNumberCSV;
    filter.FromDate = AFromDate;
    filter.DateMode = AShowDateType;
    filter.Due = ADue;
    // Without a to-date the span of the undefined mode ends with the from date's day.
    filter.ToDate = AFromDate;
    // The filter text serves as a subquery after IN, so a receipt that it returns several times
    // does not repeat its payments.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForAccountReceivablePayment"),
                    QStringLiteral("SELECT DebtorAccounting.*, Personel.UserIdCode, Ware.WareName FROM DebtorAccounting"
                                   " LEFT JOIN Personel ON Personel.UserIDNumber = DebtorAccounting.FK_UserIdNumber"
                                   " LEFT JOIN Ware ON Ware.WareNumber = DebtorAccounting.FK_WareNumber"
                                   " WHERE DebtorAccounting.FK_Invoice IN (SELECT Invoice.PkInvoice")
                        + ReceivablesFilter(filter)
                        + QStringLiteral(
                            ") ORDER BY DebtorAccounting.FK_Invoice, DebtorAccounting.DateStamp, DebtorAccounting.Id"));
}

// Lists payments by the day they were booked, in two layers. The inner select, P, finds the
// payments and the lowest folio number of their receipt; the outer one adds folio, address, amount
// and balance. Taking one folio keeps a payment from repeating when its receipt spans several.
void TReceiptFX::SelectForAccountReceivableDeposits(const QDateTime& AFromDate, const QString& AHotelCustomerNumberCSV,
                                                    TDateSearchMode AShowDateType, const QDateTime& AToDate,
                                                    const QString& APaymentCSV, bool AIncludeDebtCollections,
                                                    const QString& ACustomerNumberCSV, const QString& AInvoiceNumberCSV,
                                                    const QString& ABillNumberCSV)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    const QString method = QStringLiteral("SelectForAccountReceivableDeposits");
    // The payments of the receipts, one row each.
    QString payments = QStringLiteral(
        "/*TReceiptFX.SelectForAccountReceivableDeposits*/SELECT Invoice.PkInvoice, Invoice.BillNumber, "
        "Invoice.InvoiceNumber, Invoice.CreatedDate,"
        " DebtorAccounting.Amount AS PaidAmount, DebtorAccounting.DateStamp, Customer.LastName, "
        "Invoice.FkCustomerHotel,"
        " (SELECT MIN(T.FolioNumber) FROM InvoiceTransactionXTab X INNER JOIN Transactions T"
        " ON T.TransactionNumber = X.FkTransaction WHERE X.FkInvoice = Invoice.PkInvoice) AS FolioNumber,"
        " Invoice.DebtCollection"
        " FROM DebtorAccounting INNER JOIN Invoice ON Invoice.PkInvoice = DebtorAccounting.FK_Invoice"
        " LEFT JOIN Customer ON Customer.CustomerNumber = Invoice.FkCustomerHotel WHERE 1=1");
    if (const QString hotels = Numbers(AHotelCustomerNumberCSV, method); !hotels.isEmpty())
        payments += QStringLiteral(" AND Invoice.FkCustomerHotel IN (%1)").arg(hotels);
    if (!AIncludeDebtCollections)
        payments += QStringLiteral(" AND COALESCE(Invoice.DebtCollection, 0) = 0");
    // Tests the payment's own ware, so payments in other wares disappear from the list. In
    // ReceivablesFilter the same list tests the receipt instead.
    if (const QString wares = Numbers(APaymentCSV, method); !wares.isEmpty())
        payments += QStringLiteral(" AND DebtorAccounting.FK_WareNumber IN (%1)").arg(wares);
    if (const QString invoices = Numbers(AInvoiceNumberCSV, method); !invoices.isEmpty())
        payments += QStringLiteral(" AND Invoice.InvoiceNumber IN (%1)").arg(invoices);
    if (const QString bills = Numbers(ABillNumberCSV, method); !bills.isEmpty())
        payments += QStringLiteral(" AND Invoice.BillNumber IN (%1)").arg(bills);
    // Adds each condition together with its parameter, so that text and parameters stay matched.
    // An invalid start means no lower limit, and then PaidFrom is neither named nor set.
    const auto period = [&](const QDateTime& AStart, const QDateTime& AEnd) {
        if (AStart.isValid()) {
            payments += QStringLiteral(" AND DebtorAccounting.DateStamp >= :PaidFrom");
            Params().Set(QStringLiteral("PaidFrom"), Dialect().DateTimeParam(AStart));
        }
        payments += QStringLiteral(" AND DebtorAccounting.DateStamp < :PaidTo");
        Params().Set(QStringLiteral("PaidTo"), Dialect().DateTimeParam(AEnd));
    };
    // dsmDate means the single day of AFromDate here and does not look at AToDate; the span up to
    // AToDate is dsmNotDefined. ReceivablesFilter treats these two modes alike, so the cases
    // cannot be copied from one to the other.
    switch (AShowDateType) {
    case dsmDate:
        period(DayStart(AFromDate), NextDayStart(AFromDate));
        break;
    case dsmUntil:
        period(QDateTime(), NextDayStart(AFromDate));
        break;
    case dsmNotDefined:
        period(DayStart(AFromDate), NextDayStart(AToDate));
        break;
    case dsmAll:
    case dsmFuture:
        break;
    }
    // Refers to P.PkInvoice and so works only in the outer select, where the inner one carries the
    // name P.
    const QString invoiceAmount = QStringLiteral(
                                      "(SELECT SUM(%1) FROM InvoiceTransactionXTab INNER JOIN Transactions"
                                      " ON Transactions.TransactionNumber = InvoiceTransactionXTab.FkTransaction AND %2"
                                      " INNER JOIN Accounts ON Accounts.AccountNumber = Transactions.AccountNumber"
                                      " WHERE InvoiceTransactionXTab.FkInvoice = P.PkInvoice)")
                                      .arg(ledgerAmount, ledgerLines);
    // The balance counts the receipt's payments from all periods and wares, not just the listed
    // ones. For a receipt of 100 with 30 paid in February and 20 in March, the March list shows
    // PaidAmount 20 and Balance 50 - 100 = -50. A receipt without lines has no folio number and is
    // lost in the inner join on Folios.
    QString sql =
        QStringLiteral(
            "/*TReceiptFX.SelectForAccountReceivableDeposits*/SELECT P.*, Folios.ReferenceNumber, ProjectCodes.Name AS "
            "ProjectName,"
            " %1 AS InvoiceAmount,"
            " (SELECT SUM(D.Amount) FROM DebtorAccounting D WHERE D.FK_Invoice = P.PkInvoice) - %1 AS Balance,"
            " %2 AS FullName, ReservationAddress.LINK AS Link, Folios.Note FROM (")
            .arg(invoiceAmount, fullName)
        + payments
        + QStringLiteral(
            ") P INNER JOIN Folios ON Folios.FolioNumber = P.FolioNumber"
            " LEFT JOIN ProjectCodes ON ProjectCodes.PK_ProjectCode = Folios.FkProjectCode"
            " INNER JOIN ReservationAddress ON ReservationAddress.AddressNumber = Folios.ReservationAddressNumber");
    // The address is joined in the outer select, so this condition cannot move into the inner one
    // with the others.
    if (const QString customers = Numbers(ACustomerNumberCSV, method); !customers.isEmpty())
        sql += QStringLiteral(" WHERE ReservationAddress.LINK IN (%1)").arg(customers);
    sql += QStringLiteral(" ORDER BY P.PkInvoice, P.DateStamp");
    SelectSQL().Add(QStringLiteral("TDebtorAccountingFX"), QStringLiteral("SelectForReportList"), sql);
}

// Fetches the address and the currency code for one receipt. There is a row per ledger line, so
// the address repeats; the order puts the line with the lowest transaction number first. A receipt
// without ledger lines gives no row, and neither does a line whose currency number is missing in
// Countries.
void TReceiptFX::SelectForAccountReceivableReminder(int APkInvoice)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    SelectSQL().Add(
        QStringLiteral("TBillFX"), QStringLiteral("SelectForAccountReceivableReminder"),
        QStringLiteral(
            "SELECT ReservationAddress.*, Countries.CurrencyCode FROM Invoice"
            " INNER JOIN InvoiceTransactionXTab ON InvoiceTransactionXTab.FkInvoice = Invoice.PkInvoice"
            " INNER JOIN Transactions ON Transactions.TransactionNumber = InvoiceTransactionXTab.FkTransaction"
            " AND ")
            + ledgerLines
            + QStringLiteral(
                " INNER JOIN Folios ON Folios.FolioNumber = Transactions.FolioNumber"
                " INNER JOIN ReservationAddress ON ReservationAddress.AddressNumber = Folios.ReservationAddressNumber"
                " INNER JOIN Countries ON Countries.CountryNumber = Transactions.CurrencyNumber"
                " WHERE Invoice.PkInvoice = :PkInvoice ORDER BY Transactions.TransactionNumber"));
    Params().Set(QStringLiteral("PkInvoice"), APkInvoice);
}

// Takes the receipts of type 0, which the receivables filter leaves out, made on the day of ADate.
// The inner joins require a fiscal row whose marking belongs to a cash box; a receipt without one
// is not listed. The folio is the lowest among the receipt's lines and is NULL when it has none,
// which does not remove the row.
void TReceiptFX::SelectForZXReport(const QDateTime& ADate)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForZXReport"),
        QStringLiteral("SELECT I.PkInvoice, CashBox.PK_CashBox,"
                       " (SELECT MIN(T.FolioNumber) FROM InvoiceTransactionXTab X INNER JOIN Transactions T"
                       " ON T.TransactionNumber = X.FkTransaction WHERE X.FkInvoice = I.PkInvoice) AS FolioNumber"
                       " FROM Invoice I"
                       " INNER JOIN ReceiptFiscal rf ON rf.FkInvoice = I.PkInvoice"
                       " INNER JOIN CashBox ON CashBox.CashRegisterMarking = rf.CashRegisterMarking"
                       " WHERE I.ReceiptType = 0 AND I.CreatedDate >= :StartDate AND I.CreatedDate < :EndDate"
                       " ORDER BY CashBox.PK_CashBox, I.PkInvoice"));
    // The time of day in ADate has no effect: 5 March 14:30 covers 5 March 00:00 up to, but not
    // including, 6 March 00:00.
    Params().Set(QStringLiteral("StartDate"), Dialect().DateTimeParam(DayStart(ADate)));
    Params().Set(QStringLiteral("EndDate"), Dialect().DateTimeParam(NextDayStart(ADate)));
}

} // namespace vendrix
