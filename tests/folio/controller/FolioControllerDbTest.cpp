// The folio controller headless: a sales folio opened, sold on, paid and closed
// through the controller while a till in another process sees who holds it; the
// posting checks of fiscal payments; the payment state's roll-back by corrections;
// a refused payment reported once.

#include "FolioManagerFixture.h"
#include "folio/LeasePeer.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/Charge.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace vendrix {

namespace {

constexpr int kBeer = 1; // 40 a piece
// The roll-back test counts these payments with a literal WareNumber = 2 in its SQL, which has to
// follow this value.
constexpr int kCash = 2;

// Tests drive the controller as a window would: ware buttons through CreateWare, payments entered
// with Pay and posted with CreatePaymentXX. The result is read from the stored folio with Balance,
// and ExpectContentIsTheFolio checks that the manager's loaded lines still agree with it.
class FolioController : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        // Fixes the price on which the sums in the tests rest: one beer makes 40, two make 80.
        db.Exec("UPDATE Ware SET Price = 40 WHERE WareNumber = 1");
        // Puts the beer in the ware list of department 21, the one opened below.
        db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (1, 21, 1)");
        Wares = std::make_unique<TWareFX>();
        Wares->SelectByVendrixDepartment();
        // The department is a parameter of the query, so it is set before the list is opened.
        Wares->SetAsInteger(QStringLiteral("FkDepartment"), 21);
        Wares->Client().Open();
        // FiscalPaymentTypes hands out shared state that Fiscal overwrites. The copy kept here is
        // put back in TearDown, or later tests would find cash still fiscal.
        FFiscalTypes = FiscalPaymentTypes();
    }

    void TearDown() override
    {
        FiscalPaymentTypes() = FFiscalTypes;
        // Undoes the cash box that Fiscal may have given to the shared login.
        GetLoginSMX()->UpdateCashDeskId(0);
        // The ware list is let go while the database of the base fixture is still there.
        Wares.reset();
        TFolioManagerTest::TearDown();
    }

    // A controller on the sales folio, loaded, with the scripted number pad:
    // one piece at the ware's price.
    std::unique_ptr<TFolioXX> Controller(int AFolio = 1)
    {
        auto controller = TFolioXX::CreateNew(Item(ftSales, 0, -1, AFolio));
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->LoadData();
        TFolioMX& manager = controller->FolioMX();
        // Only lent: the fixture owns the list, so it must live longer than the controller.
        // Controllers are locals of the tests and end before TearDown resets it.
        manager.DepartmentWareList = Wares.get();
        // Stands in for the number pad's window. Pieces, price and text must be filled in here,
        // the last two read from the ware's current row.
        manager.OnNumberPad = [](TWareTransaction* ACharge) {
            ACharge->Pieces = 1;
            ACharge->Price = TCurrency::VarToCurrencyDef(
                ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("Price")), {});
            ACharge
                ->WareTextOverwrite = ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("WareName")).toString();
        };
        return controller;
    }

    // Fills the manager's own payment entry, which CreatePaymentXX then posts; nothing is posted
    // here. A total of 0 asks for the whole balance, so with 80 open Pay(manager, kCash, 0) pays
    // 80.
    static TPaymentData& Pay(TFolioMX& AManager, int AWare, double ATotal, double ACredit = 0)
    {
        TPaymentData& entry = AManager.PaymentDataFolio();
        // The entry is reused from payment to payment, so leftovers of the last one are wiped
        // first.
        entry.Clear();
        entry.Ware.WareNumber = AWare;
        entry.Total = TCurrency::FromDouble(ATotal);
        entry.Credit = TCurrency::FromDouble(ACredit);
        return entry;
    }

    // Asks by folio number alone, independent of what a manager has loaded. If the balance cannot
    // be read the test is marked failed and zero comes back.
    TCurrency Balance(int AFolio)
    {
        TCurrency balance;
        EXPECT_TRUE(TFolioFX::GetBalance(balance, AFolio));
        return balance;
    }

    // Compares the manager's lines with the stored folio by sum and by number of rows. The count
    // leaves out lines marked as moved or deleted, so corrected payments must have left the loaded
    // content as well.
    void ExpectContentIsTheFolio(TFolioMX& AManager, const char* AStep)
    {
        SCOPED_TRACE(AStep);
        const int folio = AManager.FolioId();
        EXPECT_EQ(AManager.Transaction().Total({}, false, false), Balance(folio));
        EXPECT_EQ(AManager.Transaction().Client().RecordCount(),
                  Count(QStringLiteral("FolioNumber = %1 AND ShowOnBillFlag = 1 AND MovedDeleted = 0").arg(folio)));
    }

    // Whether the folio is locked is known only after the probes have ended, so tests wait here
    // before asking FolioLocked.
    static void AwaitProbes(TFolioMX& AManager)
    {
        QDeadlineTimer deadline(15000);
        while (AManager.PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Ends only this helper when it fails; the calling test is marked failed but runs on.
        ASSERT_EQ(AManager.PendingLockProbes(), 0);
    }

    // Cash payments are fiscal on hotel 1.
    void Fiscal(int ACashBox)
    {
        TSetOfPaymentTypes types;
        types.Include(ptCash);
        FiscalPaymentTypes() = types;
        THotelSetupTX::SetSettingBool(hsFiscalPrinterSweden, true, 1);
        GetLoginSMX()->UpdateCashDeskId(ACashBox);
    }

    std::unique_ptr<TWareFX> Wares;

private:
    TSetOfPaymentTypes FFiscalTypes;
};

// The other till is asked at each stage: it sees the holder while the sale runs, is refused the
// lock after the save, and gets it after CloseFinally.
TEST_F(FolioController, ASaleIsPostedPaidAndClosedWhileAnotherTillIsToldWhoHoldsTheFolio)
{
    auto controller = Controller();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    AwaitProbes(manager);
    ASSERT_FALSE(manager.FolioLocked()) << "the controller holds the folio";

    TPeer other(db.ConnectionString(), QStringLiteral("ANNA"), QStringLiteral("BAR1"));
    EXPECT_TRUE(other.Ask(QStringLiteral("probe 1")).startsWith(QLatin1String("probe yes U301|")))
        << "the other till opens the folio read only and sees who holds it";

    // Two presses at 40 give the balance of 80.
    manager.CreateWare(kBeer, true);
    manager.CreateWare(kBeer, true);
    EXPECT_EQ(Balance(1), TCurrency::FromInt(80));
    ExpectContentIsTheFolio(manager, "two ware buttons");

    // Total 0 pays what is open, here 80, which brings the balance to zero.
    Pay(manager, kCash, 0);
    EXPECT_TRUE(controller->CreatePaymentXX(false));
    EXPECT_TRUE(manager.InBalance());
    EXPECT_EQ(Balance(1), TCurrency());
    ExpectContentIsTheFolio(manager, "cash for the balance");

    EXPECT_TRUE(controller->SaveData(true));
    EXPECT_EQ(other.Ask(QStringLiteral("lock 1")).left(7), QStringLiteral("refused")) << "the save keeps the folio";
    controller->CloseFinally();
    EXPECT_EQ(other.Ask(QStringLiteral("lock 1")), QStringLiteral("locked")) << "the close lets the folio go";
}

// No CloseFinally is called, so the lock can only have been released by the destructor at the end
// of the inner block.
TEST_F(FolioController, TheDestructorLetsTheFolioGo)
{
    {
        auto controller = Controller();
        ASSERT_TRUE(controller);
        AwaitProbes(controller->FolioMX());
        ASSERT_FALSE(controller->FolioMX().FolioLocked());
    }
    TPeer other(db.ConnectionString(), QStringLiteral("ANNA"), QStringLiteral("BAR1"));
    EXPECT_EQ(other.Ask(QStringLiteral("lock 1")), QStringLiteral("locked")) << "the controller is gone";
}

// Closing writes the recently used objects; a database that refuses them (as when
// the server went away after the bill) must not end the program from the
// destructor, and the folio is still let go.
TEST_F(FolioController, TheDestructorLogsAClosingWriteTheDatabaseRefusesAndStillLetsTheFolioGo)
{
    {
        auto controller = Controller();
        ASSERT_TRUE(controller);
        AwaitProbes(controller->FolioMX());
        ASSERT_FALSE(controller->FolioMX().FolioLocked());
        controller->FolioMX().SetFolioAction(faExit);
        // Dropped as the last step, so loading and probing still had the table and the
        // controller's end is what meets its absence.
        db.Exec("DROP TABLE RecentlyUsedObjects");
    }
    TPeer other(db.ConnectionString(), QStringLiteral("ANNA"), QStringLiteral("BAR1"));
    EXPECT_EQ(other.Ask(QStringLiteral("lock 1")), QStringLiteral("locked")) << "the controller is gone";
}

// One controller serves all cases, so each sets the cash box and clears the status code for
// itself.
TEST_F(FolioController, AFiscalPaymentNeedsAValidCashBoxUnlessItIsACorrection)
{
    const struct {
        const char* Why;
        int CashBox;
        bool Correction;
        bool Passes;
    } cases[] = {
        {"no cash box", 0, false, false},
        {"no cash box, a correction", 0, true, true},
        {"a valid cash box", 4, false, true},
    };
    auto controller = Controller();
    ASSERT_TRUE(controller);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        Fiscal(c.CashBox);
        // Without this the rcfFcuRequired of the first case would still stand when the second
        // expects rcfNone.
        controller->FolioMX().SetStatusCode(rcfNone);
        EXPECT_EQ(controller->ValidateTransAction(0, ptCash, c.Correction, false), c.Passes);
        EXPECT_EQ(controller->FolioMX().StatusCode(), c.Passes ? rcfNone : rcfFcuRequired);
        // Fiscal lists cash only, so a credit card passes in every case, even without a cash box.
        EXPECT_TRUE(controller->ValidateTransAction(0, ptCreditCard, false, false)) << "not a fiscal payment";
    }
}

TEST_F(FolioController, AFiscalPaymentWithoutACashBoxIsNotPosted)
{
    auto controller = Controller();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    // Sold before Fiscal is switched on, so only the payment meets the rule.
    manager.CreateWare(kBeer, true);
    Fiscal(0);
    Pay(manager, kCash, 10);
    EXPECT_FALSE(controller->CreatePaymentXX(false));
    // Still 40 and not 30: the refused 10 left no trace on the folio.
    EXPECT_EQ(Balance(1), TCurrency::FromInt(40));
    EXPECT_EQ(controller->GetPaymentState(), nullptr) << "nothing was posted";
}

TEST_F(FolioController, RollingThePaymentStateBackReversesItsPaymentsByCorrections)
{
    auto controller = Controller();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    manager.CreateWare(kBeer, true);
    manager.CreateWare(kBeer, true);
    // Two beers, so 80; the roll-back has to return to exactly this.
    const TCurrency before = Balance(1);
    Fiscal(4);
    Pay(manager, kCash, 30);
    ASSERT_TRUE(controller->CreatePaymentXX(false));
    Pay(manager, kCash, 20);
    ASSERT_TRUE(controller->CreatePaymentXX(false));
    // 80 less 30 and 20 leaves 30. The payments are already stored, so taking them back later
    // needs correcting lines and not just a dropped unit of work.
    EXPECT_EQ(Balance(1), TCurrency::FromInt(30)) << "fiscal payments are committed at once";
    ASSERT_NE(controller->GetPaymentState(), nullptr);
    EXPECT_EQ(controller->GetPaymentState()->Count(), 2) << "two payments in one payment state";

    // The second argument chooses: false reverses the payments, true further down keeps them.
    // Either way the payment state is gone afterwards.
    EXPECT_TRUE(controller->DropPaymentState(QStringLiteral("test"), false, false, true));
    EXPECT_EQ(Balance(1), before);
    EXPECT_EQ(Count("FolioNumber = 1 AND WareNumber = 2 AND ShowOnBillFlag = 1 AND MovedDeleted = 0"), 0);
    // Two payments with one correction each make 4 rows, all marked as moved or deleted. That is
    // why the count of live payment rows above is 0.
    EXPECT_EQ(Count("FolioNumber = 1 AND WareNumber = 2 AND ShowOnBillFlag = 1 AND MovedDeleted = 1"), 4)
        << "each payment and its correction";
    EXPECT_EQ(controller->GetPaymentState(), nullptr);
    ExpectContentIsTheFolio(manager, "after the roll-back");

    // Dropped with commit, the payments stay.
    Pay(manager, kCash, 30);
    ASSERT_TRUE(controller->CreatePaymentXX(false));
    EXPECT_TRUE(controller->DropPaymentState(QStringLiteral("test"), true, false, false));
    // 80 less the 30 that stayed.
    EXPECT_EQ(Balance(1), TCurrency::FromInt(50));
    // The call before already ended the payment state, so there is nothing to drop and the answer
    // is false.
    EXPECT_FALSE(controller->DropPaymentState(QStringLiteral("test"), false, false, false)) << "none left";
}

TEST_F(FolioController, ARefusedPaymentIsReportedOnceWithItsCodes)
{
    auto controller = Controller();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    manager.CreateWare(kBeer, true);
    int reports = 0;
    TResultCodeFolioSet shown;
    controller->StatusCodeHandler().OnReport = [&](TFolioStatusCodeHandler* AHandler) {
        ++reports;
        // Copied inside the handler, because the test looks at the codes only after the payment
        // call has ended.
        shown = AHandler->ResultCodeSet;
        // True says the refusal was shown, which is what lets the status code go back to rcfNone
        // below.
        return true;
    };
    // A total of 30 against a credit of 20 exceeds the limit, so the payment is refused and the 40
    // for the beer stay open.
    Pay(manager, kCash, 30, 20);
    EXPECT_FALSE(controller->CreatePaymentXX(false));
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(shown.Contains(rcfPaymentCreditLimit));
    EXPECT_EQ(manager.StatusCode(), rcfNone) << "reported, so the next identical refusal is reported too";
    EXPECT_EQ(Balance(1), TCurrency::FromInt(40));
}

TEST_F(FolioController, ResultCodesBuildTheirMessages)
{
    auto controller = Controller();
    ASSERT_TRUE(controller);
    QString msg;
    // The missing definition becomes the first line and the missing fields follow after a carriage
    // return, each with its Id. Address (56) comes before last name (58) although the set names
    // them the other way round.
    EXPECT_FALSE(controller->BuildResultCodeSetMsg(
        msg, TResultCodeFolioSet{rcfPaymentLedgerLastName, rcfPaymentLedgerAddress, rcfAddressPaymentMissing}));
    EXPECT_EQ(msg, QStringLiteral("Payment on Customer.Address definition is missing.(Id: 7)\r"
                                  "Address(Id: 56),Last name(Id: 58),"));

    // Own is the expected return value. Extra text is treated by code: for rcfBalanceCheckout it
    // is added in brackets after the standard sentence, for rcfPaymentGeneral it replaces the
    // sentence, and for rcfReservationCheckoutError it is the whole message while the answer is
    // false.
    const struct {
        TResultCodeFolio Code;
        const char* ErrorMessage;
        bool Own;
        const char* Msg;
    } cases[] = {
        {rcfNone, "", false, ""},
        {rcfBalanceCheckout, "", true, "Transaction accounts on folio 1 are not in balance."},
        {rcfBalanceCheckout, "off by 2", true, "Transaction accounts on folio 1 are not in balance.\r(off by 2)"},
        {rcfPaymentGeneral, "", true, "Payment not granted"},
        {rcfPaymentGeneral, "Card declined", true, "Card declined"},
        {rcfTransactionsUnprinted, "", true,
         "You can not perform the action because there are still unprinted transactions on the folio."},
        {rcfFcuRequired, "", true, "FCU not ready/attached. Fiscal payment require FCU to be available/present."},
        {rcfReservationCheckoutError, "not departing", false, "not departing"},
        {rcfGeneral, "anything", true, "anything"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ResultCodeFolioName(c.Code).toStdString() + " / " + c.ErrorMessage);
        controller->ErrorMessage = QString::fromUtf8(c.ErrorMessage);
        // The same msg is used throughout, so the empty text expected for rcfNone in the first row
        // also shows that the message built above was cleared.
        EXPECT_EQ(controller->BuildResultCodeMsg(msg, c.Code), c.Own);
        EXPECT_EQ(msg, QString::fromUtf8(c.Msg));
    }
}

// The first two settings make one report, since the code stays in place when the handler answers
// false. With true each setting reports, adding two more for a total of 3.
TEST_F(FolioController, TheSameCodeIsReportedOnceUntilTheReportResetsIt)
{
    auto controller = Controller();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    int reports = 0;
    bool shown = false;
    controller->StatusCodeHandler().OnReport = [&](TFolioStatusCodeHandler*) {
        ++reports;
        return shown;
    };
    manager.SetStatusCode(rcfFolioLocked);
    manager.SetStatusCode(rcfFolioLocked);
    EXPECT_EQ(reports, 1) << "not shown: the same code again is not reported";
    // Clears the code still standing from the first half, so the next rcfFolioLocked counts as
    // new.
    manager.SetStatusCode(rcfNone);
    shown = true;
    manager.SetStatusCode(rcfFolioLocked);
    manager.SetStatusCode(rcfFolioLocked);
    EXPECT_EQ(reports, 3) << "shown: the code was reset, so the same refusal is reported again";
}

TEST_F(FolioController, ACheckoutAskedWaitsWhileAPaymentRuns)
{
    auto controller = Controller();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    AwaitProbes(manager);
    manager.CreateWare(kBeer, true);
    Pay(manager, kCash, 0);
    // The beer is paid, so the balance is not what holds the check-out back.
    ASSERT_TRUE(controller->CreatePaymentXX(false));

    controller->ExecuteFolioAction();
    EXPECT_EQ(manager.FolioAction(), faNone) << "nothing asked, nothing done";

    // Marked as running before the check-out is asked, the order in which a user would press the
    // button during a payment.
    manager.SetFolioActionOngoing(faPayment);
    manager.SetFolioAction(faCheckout);
    controller->ExecuteFolioAction();
    // The request is kept and not dropped, so it is still there once the payment has ended.
    EXPECT_EQ(manager.FolioAction(), faCheckout) << "not while a payment runs";
    EXPECT_EQ(Scalar("SELECT OpenFolio FROM Folios WHERE FolioNumber = 1"), 1);
}

TEST_F(FolioController, TheWindowMayCloseAsTheAskedActionSays)
{
    auto controller = Controller();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    AwaitProbes(manager);
    // Leaves 40 unpaid on the folio; exit is allowed all the same.
    manager.CreateWare(kBeer, true);
    // A refusal says why, unless the action's own window is in front.
    const struct {
        TFolioAction Asked;
        TFolioAction Ongoing;
        bool Closes;
        TResultCodeFolio Why;
    } cases[] = {
        {faExitForced, faNone, true, rcfNone},         {faExit, faNone, true, rcfNone},
        {faKitchen, faNone, false, rcfNone},           {faBill, faBillFinal, false, rcfReceiptOngoing},
        {faBill, faPayment, false, rcfPaymentOngoing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Asked));
        // The action running from the previous case is cleared before the next one is asked, and
        // the new one is set last, so no case is judged by its predecessor's state.
        manager.SetFolioActionOngoing(faNone);
        manager.SetFolioAction(c.Asked);
        manager.SetFolioActionOngoing(c.Ongoing);
        // Starts with a code in it, so an expected empty set also proves that CloseXX clears the
        // set.
        TResultCodeFolioSet codes{rcfGeneral};
        EXPECT_EQ(controller->CloseXX(nullptr, codes), c.Closes);
        // rcfNone stands for an empty set. For faKitchen that means a refusal without a reason:
        // the answer is false and no code is given.
        EXPECT_EQ(codes, c.Why == rcfNone ? TResultCodeFolioSet{} : TResultCodeFolioSet{c.Why});
    }
    // The last case leaves a payment marked as running; cleared so that the controller does not
    // end in that state.
    manager.SetFolioActionOngoing(faNone);
}

} // namespace

} // namespace vendrix
