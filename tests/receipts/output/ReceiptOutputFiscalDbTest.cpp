// The output of a sold, cash-paid sales folio's bill with a fake fiscal unit: the
// unit accepts (the bill becomes valid with its cash id and fiscal row), or
// refuses and the user gives up (the bill stays cancelled and the payment is
// reversed); finalisation refuses a bill whose totals do not check out.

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
#include "schema/defs/CountriesDef.h"
#include "schema/defs/GiftTokenDef.h"
#include "schema/defs/GiftTokenExpireDef.h"
#include "schema/defs/GiftTokenGiftTokenTypeXTabDef.h"
#include "schema/defs/GiftTokenTypeDef.h"
#include "schema/defs/ProductExtendedDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/RegionsDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/ZipCodesDef.h"

#include <memory>

namespace {

class ReceiptOutputFiscal : public TReceiptTest {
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
                     &c.GiftTokenType(), &c.Products(), &c.ProductExtended()})
                db.CreateTable(*def);
        db.Exec("INSERT INTO AccountVatGroup (Name, Description, OrderNumber, Profile) VALUES ('Sales', 'Sales', 10, 0)");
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
        QSqlQuery q = db.Exec(QStringLiteral("SELECT I.CancelDate, RF.CashId, RF.ExternalNumber, RF.ManufactIdFCU,"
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

    int box = 0;
    QString balanceBeforePayment;
    std::shared_ptr<TFakeFiscalUnitState> unit;
};

} // namespace

TEST_F(ReceiptOutputFiscal, TheUnitsAnswerDecidesWhetherTheBillBecomesValidOrThePaymentIsReversed)
{
    struct Case {
        const char* Name;
        std::deque<TRetryOptions> Refusals;
        bool Retry; // the user's answer to a refusal
        bool Answer;
        TResultCodeFolio Code;
        int Sends;
        const char* Stored;
        bool PaymentReversed;
    };
    const Case cases[] = {
        {"refused, given up", {CallSupport}, false, false, rcfFcuRequired, 1, "cancelled", true},
        {"accepted", {}, false, true, rcfNone, 1, "valid 41/CC1/DMI-42/5566778899000501/TILL-1", false},
        {"accepted on retry", {RetryNow}, true, true, rcfNone, 2, "valid 42/CC2/DMI-42/5566778899000501/TILL-1",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int folio = SoldAndPaidInCash();
        const int cashIdBefore = Scalar("SELECT IdentityField FROM IdentityInvoice WHERE DbTableName = 'CASHIDENTITY'");
        unit->Bills.clear();
        unit->Refusals = c.Refusals;
        int asked = 0;
        TCashBoxMX::Shared().OnRecoverOption = [&](TCashBoxMX& AManager) {
            ++asked;
            AManager.SetResponseSuccessFCU(c.Retry);
        };
        TReceiptCX controller;
        controller.CashBoxLogin = box;
        controller.Terminal = QStringLiteral("TILL-1");
        controller.RegisterFiscalHandlers();
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        ASSERT_EQ(Stored(folio), QStringLiteral("cancelled")) << "stored cancelled until finalised";

        EXPECT_EQ(controller.DoReceiptWrite(output.Manager), c.Answer);
        EXPECT_EQ(output.Manager.ResultCode, c.Code);
        EXPECT_EQ(int(unit->Bills.size()), c.Sends);
        EXPECT_EQ(asked, int(c.Refusals.size()));
        EXPECT_EQ(Stored(folio), QLatin1String(c.Stored));
        if (c.PaymentReversed) {
            EXPECT_EQ(Balance(folio), balanceBeforePayment) << "the payment and the lines after it are reversed";
            EXPECT_EQ(Scalar("SELECT IdentityField FROM IdentityInvoice WHERE DbTableName = 'CASHIDENTITY'"),
                      cashIdBefore)
                << "a refused receipt draws no cash id";
        } else {
            EXPECT_EQ(Balance(folio), QStringLiteral("0.0000"));
        }
    }
}

TEST_F(ReceiptOutputFiscal, ACashBillIsValidWithoutTheUnitWhenNothingNeedsRegistering)
{
    struct Case {
        const char* Name;
        const char* UnitSystem;
        TSetOfPaymentTypes Fiscal;
    };
    const Case cases[] = {
        {"the hotel has no unit system", "False", TSetOfPaymentTypes{ptCash}},
        {"cash is no fiscal payment", "True", TSetOfPaymentTypes{ptCreditCard}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QLatin1String(c.UnitSystem), 0));
        FiscalPaymentTypes() = c.Fiscal;
        unit = InstallFakeFiscalUnit();
        const int folio = SoldAndPaidInCash();
        TReceiptCX controller;
        controller.CashBoxLogin = box;
        controller.RegisterFiscalHandlers();
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        EXPECT_TRUE(controller.DoReceiptWrite(output.Manager));
        EXPECT_EQ(output.Manager.ResultCode, rcfNone);
        EXPECT_TRUE(unit->Bills.empty());
        EXPECT_EQ(Stored(folio), QStringLiteral("valid")) << "no fiscal row for a receipt the unit never saw";
        EXPECT_EQ(Balance(folio), QStringLiteral("0.0000"));
    }
}

TEST_F(ReceiptOutputFiscal, FinalisationKeepsABillWhoseTotalsDoNotCheckOutCancelled)
{
    const int folio = SoldAndPaidInCash();
    TOutput output(folio);
    ASSERT_TRUE(output.Made);
    // The sale line no longer matches its result and VAT lines.
    db.Exec(QStringLiteral("UPDATE Transactions SET PriceOverwrite = PriceOverwrite + 5 WHERE FolioNumber = %1"
                           " AND GlobalTransactionNumber = %2 AND ShowOnBillFlag = 1")
                .arg(folio)
                .arg(folio * 100));
    struct Case {
        TOutputDevice Device;
        bool Answer;
        TResultCodeFolio Code;
        const char* Stored;
    };
    const Case cases[] = {
        {pdFiscalPrinter, false, rcfPrintDevice, "cancelled"},
        {pdPrinter, false, rcfBalanceReceipt, "cancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Device));
        output.Manager.ResultCode = rcfNone;
        output.Manager.SetOutputDevice(c.Device);
        TXStateGuard work(QStringLiteral("ReceiptOutput.Finalize"));
        output.Manager.SetState(work.State());
        output.Manager.Receipt().SetState(work.State());
        TResultCodeFolio code = rcfNone;
        QString fileName = QStringLiteral("kassa.txt");
        EXPECT_EQ(output.Manager.FinalizeReceipt(code, fileName, output.Manager.Receipt(), folio), c.Answer);
        EXPECT_EQ(code, c.Code);
        EXPECT_EQ(output.Manager.ResultCode, c.Code);
        work.Commit();
        output.Manager.SetState(output.State);
        output.Manager.Receipt().SetState(output.State);
        EXPECT_EQ(Stored(folio), QLatin1String(c.Stored));
    }
}
