// The user's cash payment in the Norwegian fiscal mode against a drawer service
// on 127.0.0.1: parked without a transaction while the drawer is asked, then
// posted or refused with the drawer's message when the state or the time-out
// came; the till keeps processing events meanwhile.

#include "FakeDrawerService.h"
#include "FolioManagerFixture.h"
#include "SalesFolioController.h"
#include "cashbox/drawer/CashDrawer.h"
#include "cashbox/drawer/DrawerPaymentCheck.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/Charge.h"
#include "folio/store/TransactionFX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <optional>

namespace vendrix {

namespace {

// Drives cash payments on a sales folio while a fake drawer service answers late, at once or not
// at all. The fixture switches on the fiscal mode and opens a controller with two beers; PayCash
// fills in the payment and CreatePaymentXX starts it. The outcome arrives later through
// OnParkedPayment, so the tests keep the event loop running with WaitFor before they look at it.
// Balances are read through TFolioFX and show what was really posted.
constexpr int kBeer = 1; // 40 a piece
constexpr int kCash = 2;
// Milliseconds. It has to stay well below WaitFor's default of 8000, or the wait for a silent
// service would end before the refusal comes.
constexpr int kTimeout = 1000;

// Asks the condition first, so one that already holds returns without processing an event. The
// short sleep keeps the loop from taking a whole core. With a condition that is never true it
// becomes a plain wait that still delivers events, and its false result is then expected.
bool WaitFor(const std::function<bool()>& ACondition, int AMilliseconds = 8000)
{
    QElapsedTimer timer;
    timer.start();
    while (!ACondition()) {
        if (timer.elapsed() > AMilliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

class CashDrawerPayment : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        db.Exec("UPDATE Ware SET Price = 40 WHERE WareNumber = 1");
        // Department 21 has to match the FkDepartment parameter, which is set before the query is
        // opened.
        db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (1, 21, 1)");
        Wares = std::make_unique<TWareFX>();
        Wares->SelectByVendrixDepartment();
        Wares->SetAsInteger(QStringLiteral("FkDepartment"), 21);
        Wares->Client().Open();
        // Saved before the first assertion that can leave SetUp: TearDown runs even then and
        // writes this value back.
        FFiscalTypes = FiscalPaymentTypes();
        TSetOfPaymentTypes types;
        types.Include(ptCash);
        FiscalPaymentTypes() = types;
        // The Norwegian mode (the chain's setting): the cash box area's fiscal
        // unit and drawer hooks answer, as the program registers them.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFiscalPrinterNorway, true, 1));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFiscalPrinterNorway, true, 0));
        ASSERT_EQ(TFolioHooks::FiscalUnitOf(1), ynYes);
        Owner = std::make_unique<QObject>();
        Drawer = &TCashDrawer::Get(Owner.get());
        Drawer->SetConnectStrDrawer(QStringLiteral("10.0.0.9:9100"));
        Drawer->SetCommandTimeout(kTimeout);
        Drawer->OnStateChange = [](TCashDrawer&) {};
    }

    void TearDown() override
    {
        Owner.reset();
        FiscalPaymentTypes() = FFiscalTypes;
        Wares.reset();
        TFolioManagerTest::TearDown();
    }

    // A controller on the sales folio with two beers on it (80).
    std::unique_ptr<TFolioXX> Controller()
    {
        auto controller = LoadedFolioController(Item(ftSales, 0, -1, 1), Wares.get());
        if (!controller)
            return nullptr;
        TFolioMX& manager = controller->FolioMX();
        // Answers the number pad in place of a user: one piece at the price in the ware's dataset,
        // so the two wares below come to 2 x 40 = 80.
        manager.OnNumberPad = [](TWareTransaction* ACharge) {
            ACharge->Pieces = 1;
            ACharge->Price = TCurrency::VarToCurrencyDef(
                ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("Price")), {});
        };
        manager.CreateWare(kBeer, true);
        manager.CreateWare(kBeer, true);
        EXPECT_EQ(Balance(), TCurrency::FromInt(80));
        return controller;
    }

    // Only fills in the entry; CreatePaymentXX has to follow. Clear comes first so that nothing of
    // an earlier payment is carried into this one.
    static void PayCash(TFolioMX& AManager)
    {
        TPaymentData& entry = AManager.PaymentDataFolio();
        entry.Clear();
        entry.Ware.WareNumber = kCash;
    }

    TCurrency Balance()
    {
        TCurrency balance;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(TFolioFX::GetBalance(balance, 1));
        return balance;
    }

    std::unique_ptr<TWareFX> Wares;
    std::unique_ptr<QObject> Owner;
    TCashDrawer* Drawer = nullptr;

private:
    TSetOfPaymentTypes FFiscalTypes;
};

} // namespace

TEST_F(CashDrawerPayment, TheFirstPaymentAfterConnectingWaitsForTheDrawerInsteadOfBeingRefused)
{
    const struct Case {
        const char* Why;
        const char* Status;
        TFakeDrawerService::TReply Reply;
        int Delay;
        bool Posted;
    } cases[] = {
        {"closed, answered late", "CLOSED", TFakeDrawerService::Answer, 300, true},
        {"open", "OPEN", TFakeDrawerService::Answer, 0, false},
        {"a silent service", "CLOSED", TFakeDrawerService::Silence, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TFakeDrawerService service;
        service.DrawerStatus = QString::fromLatin1(c.Status);
        service.AnswerDelay = c.Delay;
        // Just connected: the connection's answer has not come yet.
        Drawer->Connect(service.ConnectString(), QStringLiteral("T1"));
        // The silent service still answers the connection, so it is the payment's own question
        // that runs into the time-out. The other cases skip this wait and pay while the connection
        // is still being made.
        if (c.Reply == TFakeDrawerService::Silence) {
            ASSERT_TRUE(WaitFor([&] { return Drawer->State() == cdsConnected; }));
            service.Reply = c.Reply;
        }
        auto controller = Controller();
        ASSERT_TRUE(controller);
        TFolioMX& manager = controller->FolioMX();
        TResultCodeFolioSet shown;
        // Gathers the codes of all reports into one set, so a code counts even if a later report
        // no longer carries it.
        controller->StatusCodeHandler().OnReport = [&](TFolioStatusCodeHandler* AHandler) {
            for (int code = 0; code <= int(rcfGeneral); ++code)
                if (AHandler->ResultCodeSet.Contains(TResultCodeFolio(code)))
                    shown.Include(TResultCodeFolio(code));
            return true;
        };
        // Empty means no answer yet, which a plain bool could not tell from a refusal.
        std::optional<bool> result;
        manager.OnParkedPayment = [&](TFolioMX*, bool APosted) { result = APosted; };
        int ticks = 0;
        QTimer other;
        QObject::connect(&other, &QTimer::timeout, [&] { ++ticks; });
        other.start(10);

        PayCash(manager);
        // False alone does not mean refused: a parked payment returns it too, and PaymentParked
        // tells the two apart.
        EXPECT_FALSE(controller->CreatePaymentXX(false));
        EXPECT_TRUE(manager.PaymentParked());
        EXPECT_TRUE(shown.IsEmpty()) << "a parked payment is not refused";
        EXPECT_EQ(Balance(), TCurrency::FromInt(80)) << "nothing is written while the drawer is asked";
        // No transaction waits for the drawer: the till sells on meanwhile, and the
        // payment pays what the folio owes when it goes on.
        manager.CreateWare(kBeer, true);
        EXPECT_EQ(Balance(), TCurrency::FromInt(120));

        ASSERT_TRUE(WaitFor([&] { return result.has_value(); }));
        // An answer without delay may come before the first 10 ms tick, so the ticks are checked
        // only where the drawer keeps the payment waiting.
        if (c.Delay > 0 || c.Reply == TFakeDrawerService::Silence) {
            EXPECT_GT(ticks, 0) << "the till kept processing events";
        }
        EXPECT_FALSE(manager.PaymentParked());
        EXPECT_EQ(*result, c.Posted);
        // The payment takes the balance at the time of posting: 3 x 40 = 120 is paid down to zero,
        // not the 80 owed when it was started.
        EXPECT_EQ(Balance(), c.Posted ? TCurrency() : TCurrency::FromInt(120));
        EXPECT_EQ(shown.Contains(rcfFiscalDrawerOpen), !c.Posted);
        if (!c.Posted) {
            QString message;
            controller->BuildResultCodeSetMsg(message, TResultCodeFolioSet{rcfFiscalDrawerOpen});
            EXPECT_TRUE(message.startsWith(QStringLiteral("Cash Drawer is Open or Unavailable.")))
                << message.toStdString();
        }
        // The handlers refer to locals declared after the controller, which would be destroyed
        // before it at the end of the pass. Resetting it here lets it go first.
        controller.reset();
        // The next case starts from an empty folio.
        db.Exec("DELETE FROM Transactions WHERE FolioNumber = 1");
    }
}

TEST_F(CashDrawerPayment, ALaterPaymentReplacesTheParkedOneAndAClosedControllerGetsNoAnswer)
{
    TFakeDrawerService service;
    service.AnswerDelay = 200;
    Drawer->Connect(service.ConnectString(), QStringLiteral("T1"));
    ASSERT_TRUE(WaitFor([&] { return Drawer->State() == cdsConnected; }));
    auto controller = Controller();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    int results = 0;
    manager.OnParkedPayment = [&](TFolioMX*, bool) { ++results; };
    PayCash(manager);
    EXPECT_FALSE(controller->CreatePaymentXX(false));
    // Comes while the first question is still open, since the service takes 200 ms to answer.
    PayCash(manager);
    EXPECT_FALSE(controller->CreatePaymentXX(false));
    ASSERT_TRUE(WaitFor([&] { return results > 0; }));
    // Waits 3500 ms, well past the command's time-out, so that a second result would have come by
    // now and be counted.
    WaitFor([] { return false; }, kTimeout + 2500);
    EXPECT_EQ(results, 1) << "one payment asked twice is paid once";
    EXPECT_EQ(Balance(), TCurrency());

    manager.CreateWare(kBeer, true);
    PayCash(manager);
    EXPECT_FALSE(controller->CreatePaymentXX(false));
    // The drawer has not answered yet. The controller goes first, and the wait after it gives a
    // late answer time to do harm: the one new beer must still be owed.
    controller.reset();
    WaitFor([] { return false; }, kTimeout + 2500);
    EXPECT_EQ(Balance(), TCurrency::FromInt(40)) << "the closed folio's payment is not posted";
}

} // namespace vendrix
