#pragma once
// The bill tables of the posting ledger (tests/folio) with what receipts read and
// number with: the number series, the fiscal rows, table folios, bill layouts and
// the folio content views. Series start far apart so that a number tells its
// series: bills at 500, invoices at 700, pre-bills at 900 (the chain's rows).

#include "folio/BillSpecFixture.h"
#include "folio/procedures/FolioContentViews.h"
#include "numbers/IdentityType.h"
#include "receipts/ReceiptFX.h"
#include "schema/defs/BILLTYPESDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/CustomerEANSDef.h"
#include "schema/defs/DepartmentsDef.h"
#include "schema/defs/FolioRestResTableChairsXTabDef.h"
#include "schema/defs/IdentityInvoiceDef.h"
#include "schema/defs/PersonelDef.h"
#include "schema/defs/ReceiptFiscalDef.h"
#include "schema/defs/ReceiptFiscalPendingDef.h"
#include "schema/defs/TransactionKitchenStatementXTabDef.h"

namespace vendrix {

class TReceiptTest : public TBillSpecTest {
protected:
    void SetUp() override
    {
        TBillSpecTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.IdentityInvoice(), &c.ReceiptFiscal(), &c.ReceiptFiscalPending(), &c.FolioRestResTableChairsXTab(),
                 &c.BILLTYPES(), &c.Personel(), &c.Customer(), &c.Departments(), &c.TransactionKitchenStatementXTab(),
                 // The bill's header reads the hotel's party number.
                 &c.CustomerEANS()})
            db.CreateTable(*def);
        {
            TXStateGuard work(QStringLiteral("ReceiptTest.Views"));
            // On PostgreSQL the views' migration makes the SQL functions again,
            // which read tables of the whole catalogue.
            if (TTestDatabase::UsePostgres())
                TDatabaseSchema::CreateCatalogueTables(work.State());
            CreateFolioContentObjects(*work.State());
            work.Commit();
        }
        Series(idtBill, 500);
        Series(idtInvoice, 700);
        Series(idtPrebill, 900);
        // A ware paid on account (a ledger payment).
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement, BalanceAccountNumber, CountryNumber) VALUES (11, 2, 1, 3300, 'Ledger', 11, 0, 0, 0)");
    }

    // The chain's row of a series at the next number.
    void Series(TIdentityType AType, int ANext)
    {
        const QString series = TIdentityTypes::SeriesName(AType);
        if (TIdentityTypes::SeriesTable(AType) == QLatin1String("IdentityFields"))
            db.Exec(QStringLiteral("INSERT INTO IdentityFields (ChangeDate, DBTableName, FkDepartment,"
                                   " HotelCustomerNumber, IdentityField) VALUES ('2024-01-01 00:00:00.000', '%1',"
                                   " -1, -1, %2)")
                        .arg(series)
                        .arg(ANext));
        else
            db.Exec(QStringLiteral("INSERT INTO IdentityInvoice (DbTableName, FkDepartment, HotelCustomerNumber,"
                                   " IdentityField) VALUES ('%1', -1, -1, %2)")
                        .arg(series)
                        .arg(ANext));
    }

    // The next number of the chain's row of a series.
    int NextOf(TIdentityType AType)
    {
        return Scalar(
            QStringLiteral("SELECT IdentityField FROM %1 WHERE DBTableName = '%2' AND HotelCustomerNumber = -1"
                           " AND FkDepartment = -1")
                .arg(TIdentityTypes::SeriesTable(AType), TIdentityTypes::SeriesName(AType)));
    }

    // The hotel's business day.
    void SystemDay(const char* AYyyymmdd)
    {
        db.Exec("DELETE FROM System");
        db.Exec(
            QStringLiteral("INSERT INTO System (Number, SystemDate) VALUES (1, '%1')").arg(QLatin1String(AYyyymmdd)));
        THotelSetupTX::CacheClear(true);
    }

    // A receipt written as it is (valid: not cancelled, type 1 or 2), linking the
    // live lines of the postings (GTNs) in the folio; gives its key.
    int Receipt(int AType, bool ACancelled, int AFolio, const QList<int>& AGtns, int ADepartment = 1,
                int ABillNumber = 0)
    {
        db.Exec(
            QStringLiteral("INSERT INTO Invoice (BillNumber, CreatedDate, CancelDate, FkCustomerHotel, FkDepartment,"
                           " FkStaff, ReceiptNumber, ReceiptType) VALUES (%1, '2026-05-17 12:00:00.000', %2, 1000,"
                           " %3, 7, %4, %5)")
                .arg(ABillNumber > 0 ? QString::number(ABillNumber) : QStringLiteral("NULL"),
                     ACancelled ? QStringLiteral("'2026-05-17 13:00:00.000'") : QStringLiteral("NULL"))
                .arg(ADepartment)
                .arg(ABillNumber > 0 ? ABillNumber : 1)
                .arg(AType));
        const int key = Scalar(QStringLiteral("SELECT MAX(PkInvoice) FROM Invoice"));
        for (int gtn : AGtns)
            db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) SELECT %1,"
                                   " TransactionNumber FROM Transactions WHERE FolioNumber = %2"
                                   " AND GlobalTransactionNumber = %3 AND MovedDeleted = 0")
                        .arg(key)
                        .arg(AFolio)
                        .arg(gtn));
        return key;
    }

    // A sale of one beer at 10 under a GTN.
    void Sale(int AFolio, int AGtn)
    {
        Post({QStringLiteral("FolioNumber=%1").arg(AFolio), "WareNumber=1", "Pieces=1", "Price=10",
              QStringLiteral("GlobalTransactionNumber=%1").arg(AGtn)});
    }

    int Links(int AInvoice)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM InvoiceTransactionXTab WHERE FkInvoice = %1").arg(AInvoice));
    }
};

} // namespace vendrix
