/*
 * Reads and writes the payment rows of DebtorAccounting with handwritten SQL, and fetches the
 * hotel data a reminder letter needs. The static methods share nothing but the state passed in, on
 * which they run their queries without committing. InitializeData relies on
 * DebtorAccountingIsEmpty to seed the table only while it has no rows; InsertPayment adds later
 * payments one at a time.
 */
#include "reports/DebtorAccountingFX.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "receipts/ReceiptReportSQL.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

TDebtorAccountingFX::TDebtorAccountingFX(TDbState* AState, const QString& AClassName)
    : TBaseDebtorAccountingFX(AState, AClassName)
{
}

bool TDebtorAccountingFX::DebtorAccountingIsEmpty(TDbState* AState)
{
    TBaseQuery q(AState);
    // MIN without GROUP BY returns one row even for an empty table, with NULL in it, so the null
    // test is what finds the table empty.
    q.SetCommand(QStringLiteral("/*TDebtorAccountingFX.DebtorAccountingIsEmpty*/SELECT MIN(Id) FROM DebtorAccounting"));
    q.Open();
    return q.Eof() || q.FieldValue(0).isNull();
}

void TDebtorAccountingFX::InitializeData(TDbState* AState, int AWareNumber, int AResultAccountNumber,
                                         int ABalanceAccountNumber)
{
    // Makes a repeated call harmless: seeding a table that already has rows could book an invoice
    // as paid twice.
    if (!DebtorAccountingIsEmpty(AState))
        return;
    const TSqlDialect& dialect = AState->Dialect();
    // The names passed here have to match the tables joined below, because the expression is
    // pasted into the WHERE clause.
    const QString due = ReceiptReportSQL::DueDate(dialect, QStringLiteral("Invoice"),
                                                  QStringLiteral("ReservationAddress"));
    TBaseQuery insert(AState);
    // The GROUP BY gives one row per invoice: ledger amounts of 300.00 and 200.00 become one
    // payment of 500.00. The joins are inner, so an invoice without a matching ledger line gets no
    // row. A single arg call fills %1 to %3, so a percent sign inside one fragment is not taken
    // for a placeholder.
    insert.SetCommand(
        QStringLiteral(
            "/*TDebtorAccountingFX.InitializeData*/INSERT INTO DebtorAccounting (FK_UserIdNumber, FK_Invoice,"
            " DateStamp, Amount, FK_WareNumber, FK_AccountNumberPayment, FK_AccountNumberBalance)"
            " SELECT 1, Invoice.PkInvoice, Invoice.CreatedDate, SUM(%1), :AWareNumber, :AResultAccountNumber,"
            " :ABalanceAccountNumber FROM Invoice"
            " INNER JOIN InvoiceTransactionXTab ON InvoiceTransactionXTab.FkInvoice = Invoice.PkInvoice"
            " INNER JOIN Transactions ON Transactions.TransactionNumber = InvoiceTransactionXTab.FkTransaction"
            " AND %2"
            " INNER JOIN Accounts ON Accounts.AccountNumber = Transactions.AccountNumber"
            " INNER JOIN Folios ON Folios.FolioNumber = Transactions.FolioNumber"
            " INNER JOIN ReservationAddress ON ReservationAddress.AddressNumber = Folios.ReservationAddressNumber"
            " WHERE %3 < :ADueBefore GROUP BY Invoice.PkInvoice, Invoice.CreatedDate")
            .arg(ReceiptReportSQL::LedgerAmount(), ReceiptReportSQL::LedgerLines(), due));
    // With a system date of 14 May the limit is 15 May 00:00, exclusive: an invoice due 14 May at
    // 18:00 is seeded, one due 15 May is not.
    TSqlParams& p = insert.CommandParams();
    p.Set(QStringLiteral("AWareNumber"), AWareNumber);
    p.Set(QStringLiteral("AResultAccountNumber"), AResultAccountNumber);
    p.Set(QStringLiteral("ABalanceAccountNumber"), ABalanceAccountNumber);
    // Due on the system date counts to that day's end.
    p.Set(QStringLiteral("ADueBefore"), dialect.DateTimeParam(THotelSetupTX::SystemDateGet().addDays(1).startOfDay()));
    insert.ExecSQL();
}

THotelOfReminder TDebtorAccountingFX::HotelOfReminder(TDbState* AState, int AHotelCustomerNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TDebtorAccountingFX.HotelOfReminder*/SELECT LASTNAME, ADDRESS1, ZipCodeOverwrite,"
                                " CityOverWrite, CountryNumber, PHONENUMBER, COMPANYNUMBER FROM Customer"
                                " WHERE CustomerNumber = :ACustomerNumber"));
    q.CommandParams().Set(QStringLiteral("ACustomerNumber"), AHotelCustomerNumber);
    q.Open();
    THotelOfReminder hotel;
    // An unknown customer number gives the empty record, with blank texts and country 0, not an
    // error.
    if (q.Eof())
        return hotel;
    // Read by position, so the order has to follow the column list of the SELECT.
    hotel.Name = q.FieldValue(0).toString();
    hotel.Address = q.FieldValue(1).toString();
    hotel.ZipCode = q.FieldValue(2).toString();
    hotel.City = q.FieldValue(3).toString();
    hotel.CountryNumber = q.FieldValue(4).toInt();
    hotel.Phone = q.FieldValue(5).toString();
    hotel.CompanyNumber = q.FieldValue(6).toString();
    return hotel;
}

void TDebtorAccountingFX::InsertPayment(TDbState* AState, const TDebtorAccountingPayment& APayment)
{
    const TSqlDialect& dialect = AState->Dialect();
    TBaseQuery insert(AState);
    insert.SetCommand(QStringLiteral(
        "/*TDebtorAccountingFX.InsertPayment*/INSERT INTO DebtorAccounting (FK_UserIdNumber, FK_Invoice, DateStamp,"
        " Amount, FK_WareNumber, FK_AccountNumberPayment, FK_AccountNumberBalance) VALUES (:AUserIdNumber, :AInvoice,"
        " :ADateStamp, :AAmount, :AWareNumber, :APaymentAccountNumber, :ABalanceAccountNumber)"));
    // The values go in unchecked; the caller settles amount, ware and accounts first, as
    // TDebtorAccountingMX::ApplyData does.
    TSqlParams& p = insert.CommandParams();
    p.Set(QStringLiteral("AUserIdNumber"), APayment.UserIdNumber);
    p.Set(QStringLiteral("AInvoice"), APayment.Invoice);
    p.Set(QStringLiteral("ADateStamp"), dialect.DateTimeParam(APayment.DateStamp));
    p.Set(QStringLiteral("AAmount"), dialect.CurrencyParam(APayment.Amount));
    p.Set(QStringLiteral("AWareNumber"), APayment.WareNumber);
    p.Set(QStringLiteral("APaymentAccountNumber"), APayment.PaymentAccountNumber);
    p.Set(QStringLiteral("ABalanceAccountNumber"), APayment.BalanceAccountNumber);
    insert.ExecSQL();
}

} // namespace vendrix
