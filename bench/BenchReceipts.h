#pragma once
// Receipts of a benchmark written in bulk: the lines of receipts AFirst to ALast
// (each on folio R with invoice R), their invoices and their links to the
// invoices and to the cash box "Front", all booked on hotel 1000 by user 7; and
// the read of every value of a query, the raw rows' measure.

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"

#include <benchmark/benchmark.h>

namespace vendrix {

// The receipts' numbers R as the common table the statements below start with.
inline QString BenchReceiptRange(int AFirst, int ALast)
{
    return QStringLiteral("WITH RECURSIVE P(R) AS (SELECT %1 UNION ALL SELECT R + 1 FROM P WHERE R < %2) ")
        .arg(AFirst)
        .arg(ALast);
}

// One line of each receipt of ARange; AGtn, APrice and AWhen are expressions of R.
struct TBenchLine {
    const char* Gtn;
    int Ware = 1;
    int Payment = 0;
    int Account = 1000;
    int Debit = 1;
    const char* Price = "10";
    int Shown = 1;
};

inline void AddBenchLines(TDbState* AState, const QString& AOrigin, const QString& ARange, const TBenchLine& ALine,
                          const QString& AWhen)
{
    AState->Execute(
        AOrigin + ARange
        + QStringLiteral("INSERT INTO Transactions (GlobalTransactionNumber, OriginalGlobalTransactionNumber,"
                         " FolioNumber, GuestNumber, HotelCustomerNumber, WareNumber, AccountNumber, Debit,"
                         " PriceOverwrite, Pieces, Payment, TextOverwrite, ShowOnBillFlag, MovedDeleted,"
                         " DateStamp, OriginalDate, RealDateTimeforTransaction, UserIDNumber,"
                         " FK_DepartmentNumber, VATValue, CurrencyNumber, PAXadult, PAXchild1, PAXchild2,"
                         " ProductWareLinkNumber, AutoReceivedPayment, ChargedWithCard)"
                         " SELECT %1, %1, R, 0, 1000, %2, %3, %4, %5, 1, %6, 'Line', %7, 0, %8, %8, %8,"
                         " 7, 1, 25, 0, 0, 0, 0, 0, 0, 0 FROM P")
              .arg(QLatin1String(ALine.Gtn))
              .arg(ALine.Ware)
              .arg(ALine.Account)
              .arg(ALine.Debit)
              .arg(QLatin1String(ALine.Price))
              .arg(ALine.Payment)
              .arg(ALine.Shown)
              .arg(AWhen));
}

// The bills of ARange, made at AWhen, and the links of their shown lines.
inline void AddBenchBills(TDbState* AState, const QString& AOrigin, int AFirst, int ALast, const QString& AWhen)
{
    AState->Execute(
        AOrigin + BenchReceiptRange(AFirst, ALast)
        + QStringLiteral("INSERT INTO Invoice (PkInvoice, BillNumber, CreatedDate, FkCustomerHotel, FkDepartment,"
                         " FkStaff, ReceiptNumber, ReceiptType) SELECT R, R, %1, 1000, 1, 7, R, 1 FROM P")
              .arg(AWhen));
    AState->Execute(AOrigin
                    + QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction)"
                                     " SELECT FolioNumber, TransactionNumber FROM Transactions WHERE ShowOnBillFlag = 1"
                                     " AND FolioNumber BETWEEN %1 AND %2")
                          .arg(AFirst)
                          .arg(ALast));
    AState->Execute(AOrigin
                    + QStringLiteral("INSERT INTO TransactionsRelation (FK_TransactionNumber, FK_CashBox)"
                                     " SELECT TransactionNumber, (SELECT MAX(PK_CashBox) FROM CashBox WHERE Name ="
                                     " 'Front') FROM Transactions WHERE FolioNumber BETWEEN %1 AND %2")
                          .arg(AFirst)
                          .arg(ALast));
}

// Opens the query and reads every value of every row.
inline void ReadAll(TBaseQuery& AQuery)
{
    AQuery.Open();
    qint64 values = 0;
    for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
        for (int i = 0; i < AQuery.FieldCount(); ++i)
            values += AQuery.FieldValue(i).isValid() ? 1 : 0;
    benchmark::DoNotOptimize(values);
}

} // namespace vendrix
