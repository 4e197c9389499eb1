#pragma once
// A sales folio sold and paid in cash in hotel 1000 (company number "SE
// 556677-8899 01"), its cash box "Front" with a register marking and a cash-id
// series at 41, the tables the print datasets read, a fake fiscal unit and a
// recording print spooler with the raw receipt printer "TM-T88".

#include "cashbox/CashBoxMX.h"
#include "cashbox/FakeFiscalUnit.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "receipts/ReceiptFixture.h"
#include "receipts/output/ReceiptCX.h"
#include "schema/defs/AccountVatGroupDef.h"
#include "schema/defs/BestWesternDef.h"
#include "schema/defs/CashBoxDef.h"
#include "schema/defs/ConferenceRoomsDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/GiftTokenDef.h"
#include "schema/defs/GiftTokenExpireDef.h"
#include "schema/defs/GiftTokenGiftTokenTypeXTabDef.h"
#include "schema/defs/GiftTokenTypeDef.h"
#include "schema/defs/ProductExtendedDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/RegionsDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/ZipCodesDef.h"

#include "schema/defs/PaperTraySetupDef.h"
#include "schema/defs/PersonelAccessDef.h"
#include "schema/defs/PersonelDepartmentsXtabDef.h"
#include "schema/defs/PrinterSetupXTabDef.h"
#include "schema/defs/PrinterTypesDef.h"
#include "schema/defs/PrintersDef.h"
#include "schema/defs/TerminalsDef.h"
#include "session/output/PaperTraySetupFX.h"
#include "session/output/PrinterTypeFX.h"
#include "session/LoginInfo.h"
#include "session/LoginSMX.h"
#include "support/RecordingPrintSpooler.h"

#include <memory>

namespace vendrix {

class TReceiptOutputTest : public TReceiptTest {
protected:
    void SetUp() override
    {
        TReceiptTest::SetUp();
        SystemDay("20260517");
        const TOrvantaDef& c = OrvantaDef();
        // On PostgreSQL the fixture made every table of the catalogue.
        if (!TTestDatabase::UsePostgres())
            for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                     &c.CashBox(), &c.AccountVatGroup(), &c.BestWestern(), &c.Countries(), &c.Regions(),
                     &c.ReservationMain(), &c.ReservationAddressXTab(), &c.Reservations(), &c.RoomTypes(), &c.Rooms(),
                     &c.ZipCodes(), &c.GiftToken(), &c.GiftTokenExpire(), &c.GiftTokenGiftTokenTypeXTab(),
                     &c.GiftTokenType(), &c.Products(), &c.ProductExtended(), &c.ReservationRoomLineXTab(),
                     &c.ReservationRoomline(), &c.ReservationConferenceLine(), &c.ConferenceRooms(),
                     // A bill printed to a printer reads its copies and trays.
                     &c.PrinterTypes(), &c.Printers(), &c.PrinterSetupXTab(), &c.PaperTraySetup(), &c.Terminals()})
                db.CreateTable(*def);
        db.Exec(
            "INSERT INTO AccountVatGroup (Name, Description, OrderNumber, Profile) VALUES ('Sales', 'Sales', 10, 0)");
        db.Exec("UPDATE Accounts SET FkAccountVatGroup = 1");
        db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CountryCode, CurrencyCode, CountryName)"
                " VALUES (45, 1, 'DK', 'DKK', 'Denmark')");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, MarkAsDeleted, LASTNAME, HotelNumber,"
                " COMPANYNUMBER, CountryNumber) VALUES (1000, 7, 0, 'Hotel Nord', 5, 'SE 556677-8899 01', 45)");
        db.Exec("INSERT INTO CashBox (Name, FK_CustomerHotel, CashRegisterMarking, CashIdentityIndex, OpenCount,"
                " ConnectionFCU) VALUES ('Front', 1000, '5566778899000501', 1, 0, 'tcp://fcu-front')");
        box = Scalar("SELECT MAX(PK_CashBox) FROM CashBox");
        db.Exec("INSERT INTO IdentityInvoice (DbTableName, FkDepartment, HotelCustomerNumber, IdentityField)"
                " VALUES ('CASHIDENTITY', 1, 1000, 41)");
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QStringLiteral("True"), 0));
        FiscalPaymentTypes() = TSetOfPaymentTypes{ptCash, ptCreditCard};
        unit = InstallFakeFiscalUnit();
    }

    void TearDown() override
    {
        TReceiptMX::AssignFCU({});
        TCashBoxMX::Shared().OnRecoverOption = nullptr;
        FiscalPaymentTypes() = TSetOfPaymentTypes();
        if (signedIn)
            GetLoginSMX()->Logout(false, false);
        TReceiptTest::TearDown();
    }

    // A beer at 10 paid in cash on a new sales folio; the payment's lines belong
    // to the box. Gives the folio.
    int SoldAndPaidInCash()
    {
        const int folio = NewFolio();
        Sale(folio, folio * 100);
        balanceBeforePayment = Balance(folio);
        Post({QStringLiteral("FolioNumber=%1").arg(folio), "WareNumber=2", "Payment=3", "Pieces=1", "Price=10",
              QStringLiteral("GlobalTransactionNumber=%1").arg(folio * 100 + 1)});
        db.Exec(QStringLiteral("INSERT INTO TransactionsRelation (FK_TransactionNumber, FK_CashBox) SELECT"
                               " TransactionNumber, %1 FROM Transactions WHERE FolioNumber = %2 AND Payment = 3")
                    .arg(box)
                    .arg(folio));
        return folio;
    }

    // Makes the folio's bill (user 7) in a unit of work of its own, committed;
    // gives its key, 0 when none was made.
    int StoredReceipt(int AFolio)
    {
        TXStateGuard work(QStringLiteral("ReceiptOutput.StoredReceipt"));
        TFolioFX folio(work.State());
        folio.Properties().SetFolioNumber(AFolio);
        folio.Open();
        TReceiptMX maker(work.State());
        maker.Folio = &folio;
        if (!maker.MakeReceipt(7, 0))
            return 0;
        const int key = maker.Receipt().Properties().PkInvoice();
        work.Commit();
        return key;
    }

    QString Balance(int AFolio)
    {
        TCurrency amount;
        EXPECT_TRUE(TFolioFX::GetBalance(amount, AFolio));
        return amount.ToString();
    }

    // Makes the folio's bill as the folio controller does (committed, stored
    // cancelled) on a state outside any transaction.
    struct TOutput {
        explicit TOutput(int AFolio)
            : State(TXState::Get(QStringLiteral("ReceiptOutput.Folio"), nullptr, false)), Folio(State), Manager(State)
        {
            Folio.Properties().SetFolioNumber(AFolio);
            Folio.Open();
            Manager.Folio = &Folio;
            Manager.SetOutputDevice(pdPrinter);
            Manager.SetPrinterNameX(QStringLiteral("TM-T88"));
            State->BeginTrans();
            Made = Manager.MakeReceipt(7, 0);
            State->Commit();
        }
        ~TOutput()
        {
            Manager.SetState(nullptr);
            TXState::Drop(State, false);
        }
        TDbState* State;
        TFolioFX Folio;
        TReceiptMX Manager;
        bool Made = false;
    };

    // "cancelled|valid cashid/external/maker/marking/terminal" of the folio's bills.
    QString Stored(int AFolio)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT I.CancelDate, RF.CashId, RF.ExternalNumber, RF.ManufactIdFCU,"
                           " RF.CashRegisterMarking, RF.Terminal FROM Invoice I LEFT JOIN ReceiptFiscal RF"
                           " ON RF.FkInvoice = I.PkInvoice WHERE I.PkInvoice IN (SELECT X.FkInvoice"
                           " FROM InvoiceTransactionXTab X INNER JOIN Transactions T"
                           " ON T.TransactionNumber = X.FkTransaction WHERE T.FolioNumber = %1)"
                           " ORDER BY I.PkInvoice")
                .arg(AFolio));
        QStringList rows;
        while (q.next()) {
            QString row = q.value(0).isNull() ? QStringLiteral("valid") : QStringLiteral("cancelled");
            if (!q.value(1).isNull())
                row += QStringLiteral(" %1/%2/%3/%4/%5")
                           .arg(q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                q.value(4).toString(), q.value(5).toString());
            rows << row;
        }
        return rows.join(QLatin1Char('\n'));
    }

    // Appends bill 512 of 10 of hotel 1000 (number 5) to the guest's address,
    // its file AMailFileName, to AManager's bill (left in edit for more fields).
    static void AppendGuestBill(TReceiptMX& AManager, const QString& AMailFileName)
    {
        TBasicClient& bill = AManager.BillCD();
        bill.Append();
        bill.SetFieldByName(QStringLiteral("Bill"), 512);
        bill.SetFieldByName(QStringLiteral("WaresResultPrice"), QVariant::fromValue(TCurrency::FromInt(10)));
        bill.SetFieldByName(QStringLiteral("HotelCustomerNumber"), 1000);
        bill.SetFieldByName(QStringLiteral("HotelNumber"), 5);
        bill.SetFieldByName(QStringLiteral("Email"), QStringLiteral("guest@mail.example"));
        bill.SetFieldByName(QStringLiteral("MailFileName"), AMailFileName);
    }

    // Signs in a supervisor of hotel 5 (signed out at the end of the test).
    void SignIn()
    {
        if (!TTestDatabase::UsePostgres())
            for (const TTableDef* def : std::initializer_list<const TTableDef*>{&OrvantaDef().PersonelDepartmentsXtab(),
                                                                                &OrvantaDef().PersonelAccess()})
                db.CreateTable(*def);
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (41, 'U41', '', 'U41',"
                               " '', %1, %2, 1, 0)")
                    .arg(int(ugSupervisor))
                    .arg(int(utAutoDay)));
        ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(41, 5), erNone);
        signedIn = true;
    }

    // The printer set-up tables made where missing and emptied where there, with
    // the printer type 14 of document kind AKind printing ACopies copies.
    void SetUpPrinterTypes(TDocumentType AKind, int ACopies)
    {
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &OrvantaDef().PrinterTypes(), &OrvantaDef().Printers(), &OrvantaDef().PrinterSetupXTab(),
                 &OrvantaDef().PaperTraySetup(), &OrvantaDef().Terminals()}) {
            if (db.Db().tables().contains(def->TableName, Qt::CaseInsensitive))
                db.Exec(QStringLiteral("DELETE FROM ") + def->TableName);
            else
                db.CreateTable(*def);
        }
        db.Exec(QStringLiteral("INSERT INTO PrinterTypes (PkPrinterType, PrinterTypeNumber, Name, CashNoOfCopies)"
                               " VALUES (14, %1, 'Bill', %2)")
                    .arg(int(AKind))
                    .arg(ACopies));
        TPrinterTypeFX& types = TPrinterTypeFX::Shared();
        types.Close();
        types.Open();
    }

    // The controller of the login at the front box, printing on the raw receipt
    // printer 42 characters wide.
    void Prepare(TReceiptCX& AController)
    {
        AController.CashBoxLogin = box;
        AController.Terminal = QStringLiteral("TILL-1");
        AController.PrinterSetup = TReceiptPrinterSetup{true, 42, 1252};
        AController.RegisterFiscalHandlers();
    }

    // A beer sold and paid in cash, its bill written and printed by the
    // controller (prepared here), the print forgotten; gives the bill's key.
    int BilledInCash(TReceiptCX& AController)
    {
        const int folio = SoldAndPaidInCash();
        Prepare(AController);
        {
            TOutput output(folio);
            EXPECT_TRUE(output.Made);
            EXPECT_TRUE(AController.DoReceiptWrite(output.Manager));
        }
        spooler.Jobs.clear();
        return Scalar("SELECT MAX(PkInvoice) FROM Invoice");
    }

    TRecordingPrintSpooler spooler{QStringList{QStringLiteral("TM-T88")}};
    int box = 0;
    bool signedIn = false;
    QString balanceBeforePayment;
    std::shared_ptr<TFakeFiscalUnitState> unit;
};

} // namespace vendrix
