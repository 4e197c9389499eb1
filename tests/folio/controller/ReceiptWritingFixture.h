#pragma once
// The till of the receipt writing tests: a sales folio and a guest's room folio
// whose beer (40 a piece) is paid in cash, bills of the chain from 500 on, the
// hotel's fiscal cash box with its unit faked, the receipt output controller with
// a receipt printer that records its jobs, and read-backs of the stored bills.

#include "FolioManagerFixture.h"
#include "cashbox/CashBoxMX.h"
#include "cashbox/FakeFiscalUnit.h"
#include "core/ErrorReport.h"
#include "folio/controller/FolioXX.h"
#include "folio/store/TransactionFX.h"
#include "numbers/IdentityType.h"
#include "receipts/ReceiptMX.h"
#include "receipts/output/ReceiptCX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "support/RecordingPrintSpooler.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace vendrix {

inline constexpr int kBeer = 1; // 40 a piece
inline constexpr int kCash = 2;

class TReceiptWritingTest : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        db.Exec("UPDATE Ware SET Price = 40 WHERE WareNumber = 1");
        db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (1, 21, 1)");
        Wares = std::make_unique<TWareFX>();
        Wares->SelectByVendrixDepartment();
        Wares->SetAsInteger(QStringLiteral("FkDepartment"), 21);
        Wares->Client().Open();
        // The sales' counter-lines: the amount without VAT on the result account, the VAT on the VAT account.
        db.Exec("UPDATE Accounts SET Balance = CASE WHEN AccountType = 3 THEN 1 ELSE 2 END");
        db.Exec(
            "INSERT INTO AccountVatGroup (Name, Description, OrderNumber, Profile) VALUES ('Sales', 'Sales', 10, 0)");
        db.Exec("UPDATE Accounts SET FkAccountVatGroup = (SELECT MAX(PkAccountVatGroup) FROM AccountVatGroup)");
        // Bills of the chain from 500 on; the hotel and its fiscal cash box.
        db.Exec(QStringLiteral("INSERT INTO %1 (DbTableName, FkDepartment, HotelCustomerNumber, IdentityField)"
                               " VALUES ('%2', -1, -1, 500)")
                    .arg(TIdentityTypes::SeriesTable(idtBill), TIdentityTypes::SeriesName(idtBill)));
        db.Exec("DELETE FROM Customer WHERE CustomerNumber = 1");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, MarkAsDeleted, LASTNAME, HotelNumber,"
                " COMPANYNUMBER) VALUES (1, 7, 0, 'Hotel Nord', 1, 'SE 556677-8899 01')");
        db.Exec("INSERT INTO CashBox (Name, FK_CustomerHotel, CashRegisterMarking, CashIdentityIndex, OpenCount,"
                " ConnectionFCU) VALUES ('Front', 1, '5566778899000501', 1, 0, 'tcp://fcu-front')");
        Box = Scalar("SELECT MAX(PK_CashBox) FROM CashBox");
        db.Exec("INSERT INTO IdentityInvoice (DbTableName, FkDepartment, HotelCustomerNumber, IdentityField)"
                " VALUES ('CASHIDENTITY', 1, 1, 41)");
        Output.CashBoxLogin = Box;
        Output.Terminal = QStringLiteral("TILL-1");
        Output.PrinterSetup = TReceiptPrinterSetup{true, 42, 1252};
    }

    void TearDown() override
    {
        TReceiptMX::AssignFCU({});
        TReceiptMX::SetOnBillExport({});
        TCashBoxMX::Shared().OnRecoverOption = nullptr;
        TMadExceptDebugHandler::SetStore(nullptr);
        FiscalPaymentTypes() = {};
        GetLoginSMX()->UpdateCashDeskId(0);
        Wares.reset();
        TFolioManagerTest::TearDown();
    }

    // Cash is a fiscal payment of the hotel's unit, taken at the front box.
    void Fiscal()
    {
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QStringLiteral("True"), 0));
        FiscalPaymentTypes() = TSetOfPaymentTypes{ptCash};
        Unit = InstallFakeFiscalUnit();
        GetLoginSMX()->UpdateCashDeskId(Box);
        Output.RegisterFiscalHandlers();
    }

    std::unique_ptr<TFolioXX> Controller(const TFolioItem& AItem)
    {
        auto controller = TFolioXX::CreateNew(AItem);
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->LoadData();
        TFolioMX& manager = controller->FolioMX();
        // The lease is taken in the background; until then the folio is read only.
        QDeadlineTimer deadline(15000);
        while (manager.PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        manager.DepartmentWareList = Wares.get();
        manager.OnNumberPad = [](TWareTransaction* charge) {
            charge->Pieces = 1;
            charge->Price = TCurrency::VarToCurrencyDef(
                charge->Ware->ActiveDataset().FieldByName(QStringLiteral("Price")), {});
            charge
                ->WareTextOverwrite = charge->Ware->ActiveDataset().FieldByName(QStringLiteral("WareName")).toString();
        };
        manager.SetOutputDeviceFolio(pdPrinter);
        if (TReceiptMX* receipt = controller->ReceiptMX())
            receipt->SetPrinterNameX(QStringLiteral("TM-T88"));
        return controller;
    }
    std::unique_ptr<TFolioXX> SalesFolio() { return Controller(Item(ftSales, 0, -1, 1)); }

    // A beer sold and paid in cash through the controller.
    static void SoldAndPaidInCash(TFolioXX& AController)
    {
        TFolioMX& manager = AController.FolioMX();
        manager.CreateWare(kBeer, true);
        TPaymentData& entry = manager.PaymentDataFolio();
        entry.Clear();
        entry.Ware.WareNumber = kCash;
        ASSERT_TRUE(AController.CreatePaymentXX(false));
        ASSERT_TRUE(manager.InBalance());
    }

    TCurrency Balance(int AFolio)
    {
        TCurrency balance;
        EXPECT_TRUE(TFolioFX::GetBalance(balance, AFolio));
        return balance;
    }

    // "number valid|cancelled lines [fiscal cash id]" of every bill, in order.
    QString Bills()
    {
        QSqlQuery q = db.Exec("SELECT I.BillNumber, I.CancelDate, (SELECT COUNT(*) FROM InvoiceTransactionXTab X"
                              " WHERE X.FkInvoice = I.PkInvoice), RF.CashId FROM Invoice I LEFT JOIN ReceiptFiscal RF"
                              " ON RF.FkInvoice = I.PkInvoice ORDER BY I.PkInvoice");
        QStringList rows;
        while (q.next()) {
            QString row = QStringLiteral("%1 %2 %3")
                              .arg(q.value(0).toString(),
                                   q.value(1).isNull() ? QStringLiteral("valid") : QStringLiteral("cancelled"),
                                   q.value(2).toString());
            if (!q.value(3).isNull())
                row += QStringLiteral(" fiscal %1").arg(q.value(3).toString());
            rows << row;
        }
        return rows.join(QLatin1Char('\n'));
    }
    int NextBillNumber()
    {
        return Scalar(
            QStringLiteral("SELECT IdentityField FROM %1 WHERE DbTableName = '%2' AND HotelCustomerNumber = -1")
                .arg(TIdentityTypes::SeriesTable(idtBill), TIdentityTypes::SeriesName(idtBill)));
    }

    // The folios' lines and bills gone, the bill series at 500 again.
    void ForgetBills()
    {
        db.Exec("DELETE FROM InvoiceTransactionXTab");
        db.Exec("DELETE FROM Invoice");
        db.Exec("DELETE FROM Transactions");
        db.Exec(QStringLiteral("UPDATE %1 SET IdentityField = 500 WHERE DbTableName = '%2'")
                    .arg(TIdentityTypes::SeriesTable(idtBill), TIdentityTypes::SeriesName(idtBill)));
    }

    // Drops the result and VAT counter-lines of the folio's postings, so that the
    // account balance check of the folio fails while its balance stays.
    void BreakAccountCheck(int AFolio)
    {
        db.Exec(QStringLiteral("DELETE FROM Transactions WHERE FolioNumber = %1 AND ShowOnBillFlag = 0 AND Payment = 0")
                    .arg(AFolio));
    }

    std::unique_ptr<TWareFX> Wares;
    TReceiptCX Output;
    TRecordingPrintSpooler Spooler{QStringList{QStringLiteral("TM-T88")}};
    std::shared_ptr<TFakeFiscalUnitState> Unit;
    int Box = 0;
};

} // namespace vendrix
