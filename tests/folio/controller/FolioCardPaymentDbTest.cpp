// Card payments on a folio through its controller: the card fee worked out once
// and posted as a line of its own, a declined card that posts nothing, and a fee
// line that fails and takes the card line with it.

#include "FakeCardTerminal.h"
#include "FolioManagerFixture.h"
#include "SalesFolioController.h"
#include "cashbox/cards/CreditCardMX.h"
#include "folio/controller/FolioXX.h"
#include "folio/store/SelectedProperties.h"
#include "settings/HotelSetupTX.h"
#include "types/ChosenType.h"
#include "folio/manager/Charge.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

namespace vendrix {

namespace {

constexpr int kBeer = 1; // 40 a piece
// This number and the fee ware's below are repeated as literals in the SQL of SetUp, CardSystem
// and some tests, so a change here has to be made there too.
constexpr int kCard = 12;
constexpr int kCardFee = 60;

// Fixture for a folio with one sale and a card payment. SetUp puts the wares in the database and
// CardSystem adds a card system when a test wants one. Controller then opens the folio, and the
// small readers below check the posted lines directly in the Transactions table instead of asking
// the controller.
class FolioCardPayment : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        // An update changes nothing if the row is absent, so ware 1 has to come from the base
        // fixture, whose SetUp therefore runs first.
        db.Exec("UPDATE Ware SET Price = 40 WHERE WareNumber = 1");
        // Department 21 is the one the ware list is opened for below, so the beer has to be linked
        // to it.
        db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (1, 21, 1)");
        // The card payment ware carries a fee of 2 per cent; the card fee ware is
        // the fee ware of sort number 6.
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement, Price, PriceInPercent) VALUES (12, 2, 4, 3000, 'Card', 12, 0, 2, 1)");
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (40, 4, 40, 'Fees')");
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement) VALUES (60, 40, 0, 2000, 'Card fee', 6, 0)");
        // The list is opened last, after the prices, links and fee wares are written, so that it
        // reads the finished rows.
        Wares = std::make_unique<TWareFX>();
        Wares->SelectByVendrixDepartment();
        Wares->SetAsInteger(QStringLiteral("FkDepartment"), 21);
        Wares->Client().Open();
    }

    void TearDown() override
    {
        Wares.reset();
        // The installed card system and the card state are static and outlive the fixture. Both
        // are cleared here so that the next test in the process starts without a terminal.
        TCreditCardDLL::Install(nullptr);
        TCreditCardMX::ResetProcessState();
        TFolioManagerTest::TearDown();
    }

    // A terminal-based card system on hotel 1 that knows the card ware as Visa
    // (card type 1) and a tips ware; the card fee is added to the payment.
    std::shared_ptr<TFakeCardTerminalState> CardSystem()
    {
        // The card type number 1 set here pairs with the "01" that the fake card reports further
        // down, and the cross table ties that type to ware 12.
        db.Exec("INSERT INTO CreditCardType (CreditCardTypeID, Number, Text) VALUES (1, 1, 'Visa')");
        db.Exec("INSERT INTO CreditCardTypeWareXTab (CreditCardTypeID, WareNumber) VALUES (1, 12)");
        db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (12, 21, 1)");
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement) VALUES (71, 2, 9, 3000, 'Tips', 71, 0)");
        // The card system finds its tips ware among the payments of no department.
        db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (71, 21, 1), (71, 0, 1)");
        // The hotel customer is inserted only when hotel 1 has none, because the base fixture may
        // already have brought one and a second could clash with it.
        if (Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE HotelNumber = 1 AND CustomerTypeNumber = %1")
                       .arg(int(ctHotelKind)))
            == 0)
            db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, HotelNumber, CustomerTypeNumber, LASTNAME)"
                                   " VALUES (1, 1, %1, 'Hotel')")
                        .arg(int(ctHotelKind)));
        // Process-wide setting under which the fee is added to the amount sent to the terminal: a
        // payment of 100 is charged as 102.
        THotelSetupTX::SetSettingBool(hsAddFeeFromPaymentCC2, true, 0);
        auto terminal = InstallFakeCardTerminal();
        terminal->Card.CardTypeNo.Assign(QStringLiteral("01"));
        terminal->Card.CardTypeText.Assign(QStringLiteral("VISA"));
        terminal->Card.Card_Number_CustCopy.Assign(QStringLiteral("4571000000001234"));
        terminal->Card.Card_Number_HotCopy.Assign(QStringLiteral("4571000000001234"));
        // The reset comes before Initialize so that the card code starts afresh from the rows, the
        // setting and the fake terminal prepared above, not from state left by an earlier call.
        TCreditCardMX::ResetProcessState();
        TCreditCardMX::Initialize(false);
        // The caller shares this state with the installed fake, so a test can change the approval
        // or the answered amount between payments and read back the calls that were made.
        return terminal;
    }

    // Loads the sales folio and returns null when that fails, which is why the tests assert the
    // result before using it. The ware list is passed as a raw pointer and stays owned by the
    // fixture, so a controller must not outlive the test body.
    std::unique_ptr<TFolioXX> Controller()
    {
        auto controller = LoadedFolioController(Item(ftSales, 0, -1, 1), Wares.get());
        if (!controller)
            return nullptr;
        // Answers the number pad in place of a user: one piece at 40. The beer line therefore adds
        // 40 to the balance in the sums below.
        controller->FolioMX().OnNumberPad = [](TWareTransaction* ACharge) {
            ACharge->Pieces = 1;
            ACharge->Price = TCurrency::FromInt(40);
        };
        return controller;
    }

    // Only fills the payment entry and posts nothing; the test starts the posting itself. The
    // total is the amount before the fee, so 100 here becomes a card line of 102. The entry is
    // cleared first so that nothing from an earlier payment stays in it.
    static void PayByCard(TFolioMX& AManager, double ATotal)
    {
        TPaymentData& entry = AManager.PaymentDataFolio();
        entry.Clear();
        entry.Ware.WareNumber = kCard;
        entry.Total = TCurrency::FromDouble(ATotal);
    }

    // The shown live lines of the sales folio by ware: pieces times price.
    TCurrency LineTotal(int AWare)
    {
        // The sum is 0 when no line matches. Card lines are stored as positive amounts although
        // they lower the balance, so a paid 102 reads as 102 here, while a refund counts as
        // negative.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT COALESCE(SUM(Pieces * PriceOverwrite), 0) FROM Transactions"
                                             " WHERE FolioNumber = 1 AND WareNumber = %1 AND MovedDeleted = 0"
                                             " AND ShowOnBillFlag = 1")
                                  .arg(AWare));
        return q.next() ? TCurrency::FromDouble(q.value(0).toDouble()) : TCurrency();
    }

    // Counts with the same conditions as LineTotal, so a deleted or hidden line is missing from
    // both. It tells two lines that cancel out from no line at all.
    int Lines(int AWare)
    {
        return Count(QStringLiteral("FolioNumber = 1 AND WareNumber = %1 AND MovedDeleted = 0 AND ShowOnBillFlag = 1")
                         .arg(AWare));
    }

    QString LineText(int AWare)
    {
        // Takes the oldest shown line of the ware and gives an empty string when there is none.
        // Deleted lines are not filtered out here, unlike in the two readers above.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT TextOverwrite FROM Transactions WHERE FolioNumber = 1 AND"
                                             " WareNumber = %1 AND ShowOnBillFlag = 1 ORDER BY TransactionNumber")
                                  .arg(AWare));
        return q.next() ? q.value(0).toString() : QString();
    }

    TCurrency Balance()
    {
        // A failed read is reported as a test failure but does not stop the test, which then goes
        // on with the default value.
        TCurrency balance;
        EXPECT_TRUE(TFolioFX::GetBalance(balance, 1));
        return balance;
    }

    std::unique_ptr<TWareFX> Wares;
};

// A payment has the fee added on top, so the fee is price times percent. A refund amount already
// includes the fee, so the fee is the part percent / (100 + percent) of it.
TEST_F(FolioCardPayment, TheFeeOfAPercentWareIsAPartOfThePriceOrOfARefundRoundedOnce)
{
    auto controller = Controller();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    // Worked out: 100.25 at 2 per cent is 2.005, which rounds to 2.01. For -102 at 2 per cent it
    // is 102 * 2 / 102 = 2, and for -100 at 3 per cent 100 * 3 / 103 = 2.9126, rounded to 2.91.
    // The fee of a refund comes back positive.
    const struct {
        const char* Why;
        double Price;
        double Percent;
        double Fee;
    } cases[] = {
        {"a payment carries its percentage", 100, 2, 2},
        {"half a cent goes up", 100.25, 2, 2.01},
        {"a refund holds the fee it carried on top", -102, 2, 2},
        {"a refund of 100 at 3 per cent", -100, 3, 2.91},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TResultCodeFolio code = rcfNone;
        // The argument works in both directions: it goes in as the percentage and comes out as the
        // amount, so it has to be set anew for each case.
        TCurrency fee = TCurrency::FromDouble(c.Percent);
        EXPECT_TRUE(manager.CalcFeeCC(code, fee, true, -1, 1, kCard, TCurrency::FromDouble(c.Price)));
        EXPECT_EQ(fee, TCurrency::FromDouble(c.Fee));
        EXPECT_EQ(code, rcfNone);
    }
}

// CardSystem is not called here, so this covers the fee on a card payment that goes through no
// terminal.
TEST_F(FolioCardPayment, ACardPaymentPostsItsFeeAsALineOfItsOwn)
{
    auto controller = Controller();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    manager.CreateWare(kBeer, true);
    PayByCard(manager, 100);

    EXPECT_TRUE(controller->CreatePaymentXX(false));

    EXPECT_EQ(Lines(kCardFee), 1);
    EXPECT_EQ(LineTotal(kCardFee), TCurrency::FromInt(2)) << "2 per cent of 100";
    EXPECT_EQ(Lines(kCard), 1);
    EXPECT_EQ(LineTotal(kCard), TCurrency::FromInt(102)) << "the card pays the fee too";
    // The beer and the fee are owed and the card line is subtracted: 40 + 2 - 102 = -60, so the
    // guest has 60 to the good, just as if 100 had been paid without a fee.
    EXPECT_EQ(Balance(), TCurrency::FromInt(40 + 2 - 102));
}

// Fee and card line have to stand or fall together. Otherwise the folio could show a card payment
// that includes a fee nobody posted. The rule is checked with and without a terminal because both
// ways of paying must keep it.
TEST_F(FolioCardPayment, AFailedFeeLineFailsThePaymentAndLeavesNoCardLine)
{
    auto terminal = CardSystem();
    for (const bool onTerminal : {false, true}) {
        SCOPED_TRACE(onTerminal ? "a terminal payment" : "a card payment without a card system");
        // Installing null takes away the terminal that CardSystem put in place. The second case
        // installs a new fake on the same shared state.
        TCreditCardDLL::Install(onTerminal ? std::make_shared<TFakeCardTerminal>(terminal) : nullptr);
        auto controller = Controller();
        ASSERT_TRUE(controller);
        TFolioMX& manager = controller->FolioMX();
        manager.CreateWare(kBeer, true);
        // The original hook is copied before it is replaced, so that charges other than the fee
        // still pass through it. The swap comes after the beer is posted, which leaves that line
        // untouched.
        auto post = manager.BeforeTransaction;
        manager.BeforeTransaction = [post](TCharge* charge) {
            if (charge->WareNumber == kCardFee) {
                // Setting a result code in the hook makes this charge fail as if the insert had
                // failed, without touching the database.
                charge->ResultCode = rcfTransactionCreateSQL;
                return;
            }
            post(charge);
        };
        PayByCard(manager, 40);
        manager.PaymentDataFolio().ShowStatusPaymentData = true;

        EXPECT_FALSE(manager.ChargePayment());

        // The code set in the hook has to reach both the charge and the folio status unchanged, so
        // that the caller sees the real cause.
        EXPECT_EQ(manager.FolioCharge().ResultCode, rcfTransactionCreateSQL);
        EXPECT_EQ(manager.StatusCode(), rcfTransactionCreateSQL);
        EXPECT_EQ(Lines(kCard), 0);
        EXPECT_EQ(Lines(kCardFee), 0);
        EXPECT_FALSE(manager.PaymentDataFolio().PaymentDataResult);
        // The controller goes before the rows it loaded are deleted, and the next case opens an
        // empty folio.
        controller.reset();
        db.Exec("DELETE FROM Transactions");
    }
}

// Runs the whole payment through the terminal. The amount the terminal answers decides the card
// line, and what exceeds the charged amount becomes a tips line.
TEST_F(FolioCardPayment, ATerminalPaymentPostsItsFeeTipsAndCardLinesOrNothingWhenDeclined)
{
    const struct {
        const char* Why;
        bool Approve;
        // In the second case 100 plus the fee of 2 is charged and 112 is answered, which leaves
        // 112 - 102 = 10 as tips.
        double Answered; // the amount the terminal answers (0: as charged)
        double Card;
        double Tips;
        TResultCodeFolio Code;
    } cases[] = {
        {"the fee is charged with the payment", true, 0, 102, 0, rcfNone},
        {"a tip taken on the terminal", true, 112, 112, 10, rcfNone},
        {"the terminal declines", false, 0, 0, 0, rcfPaymentChargeCardFailed},
    };
    auto terminal = CardSystem();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        terminal->Approve = c.Approve;
        terminal->ReturnedAmount = TCurrency::FromDouble(c.Answered);
        auto controller = Controller();
        ASSERT_TRUE(controller);
        // Without this check a controller that found no card system could still post a plain card
        // payment, and the approved case would fail further down for a less obvious reason.
        ASSERT_NE(controller->CreditCardOnFolio(), nullptr);
        TFolioMX& manager = controller->FolioMX();
        manager.CreateWare(kBeer, true);
        PayByCard(manager, 100);

        EXPECT_EQ(controller->CreatePaymentXX(false), c.Approve);

        EXPECT_EQ(manager.FolioCharge().ResultCode, c.Code);
        if (!c.Approve) {
            EXPECT_EQ(manager.StatusCode(), c.Code) << "a declined card is told on the folio";
        }
        EXPECT_EQ(Lines(kCard), c.Approve ? 1 : 0);
        EXPECT_EQ(LineTotal(kCard), TCurrency::FromDouble(c.Card));
        EXPECT_EQ(LineTotal(kCardFee), c.Approve ? TCurrency::FromInt(2) : TCurrency());
        EXPECT_EQ(Lines(71), c.Tips != 0 ? 1 : 0);
        // The tips line has the opposite sign to the card line, so it gives back to the balance
        // what the card took too much.
        EXPECT_EQ(LineTotal(71), TCurrency::FromDouble(-c.Tips)) << "the tips are owed to the staff";
        if (c.Approve) {
            // With tips: 40 + 2 + 10 - 112 = -60; without: 40 + 2 - 102 = -60. The balance is the
            // same in both cases because fee and tips each appear once as a debt and once within
            // the card amount.
            EXPECT_EQ(Balance(), TCurrency::FromInt(40 - 100)) << "the fee and the tips are paid with the card";
            EXPECT_EQ(LineText(kCardFee), QStringLiteral("Card fee (VISA)"));
            const QString text = LineText(kCard);
            EXPECT_TRUE(text.startsWith(QStringLiteral("Card VISA"))) << text.toStdString();
            // The first six and the last four digits stay and the six between them are starred,
            // although the terminal handed over the full test number.
            EXPECT_TRUE(text.contains(QStringLiteral("457100******1234"))) << "the card number is masked";
            EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BillCardInfo"), 1) << "the card record is stored";
        }
        controller.reset();
        db.Exec("DELETE FROM Transactions");
        // The count above expects exactly one card record, so the table has to be emptied between
        // the cases.
        db.Exec("DELETE FROM BillCardInfo");
    }
}

// Money already taken by the terminal cannot be undone by deleting a line, so deleting such a
// payment has to send a credit and post it. The selection also holds a beer, which shows that a
// declined refund stops the other deletions as well.
TEST_F(FolioCardPayment, ADeletedTerminalCardPaymentIsRefundedInsteadOfDeletedOrNothingIsDeleted)
{
    const struct {
        const char* Why;
        bool RefundApproved;
    } cases[] = {
        {"the refund replaces the deletion of the card line; the sale is deleted", true},
        {"a declined refund deletes nothing", false},
    };
    auto terminal = CardSystem();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        terminal->Approve = true;
        // The log belongs to the state shared by both cases; without clearing it, the second case
        // would also see the calls of the first.
        terminal->ChargeCredits.clear();
        auto controller = Controller();
        ASSERT_TRUE(controller);
        TFolioMX& manager = controller->FolioMX();
        controller->Multiple = false;
        manager.CreateWare(kBeer, true);
        const int beer = Scalar(
            "SELECT MAX(TransactionNumber) FROM Transactions WHERE WareNumber = 1 AND ShowOnBillFlag = 1");
        PayByCard(manager, 100);
        ASSERT_TRUE(controller->CreatePaymentXX(false));
        const int card = Scalar(
            "SELECT MAX(TransactionNumber) FROM Transactions WHERE WareNumber = 12 AND ShowOnBillFlag = 1");
        manager.RefreshTransaction();
        // Cleared so that the status checked at the end can only come from the deletion.
        manager.SetStatusCode(rcfNone);
        // Switched only after the payment went through, so the cases differ in the refund alone.
        terminal->Approve = c.RefundApproved;

        // The selection is static and shared by the folio managers, so it is replaced by a fresh
        // one before the two lines are put in.
        TSelectedProperties& selection = TFolioMX::Selection();
        selection = TSelectedProperties();
        selection.Items << QString::number(beer) << QString::number(card);
        selection.TraverseMode = tmDelete;
        controller->DoDeleteTransaction(&manager);

        // The flag is true for a credit. The declined case expects it as well, since the refund is
        // attempted before it is refused.
        EXPECT_EQ(terminal->ChargeCredits, (QList<bool>{false, true})) << "the payment, then its refund";
        EXPECT_EQ(Count(QStringLiteral("TransactionNumber = %1 AND MovedDeleted = 0").arg(card)), 1)
            << "the card line is never deleted";
        EXPECT_EQ(Count(QStringLiteral("TransactionNumber = %1 AND MovedDeleted = 0").arg(beer)),
                  c.RefundApproved ? 0 : 1);
        // After an approved refund the original line and its counterpart both stand, 102 and -102,
        // which gives two lines with a total of 0.
        EXPECT_EQ(Lines(kCard), c.RefundApproved ? 2 : 1);
        EXPECT_EQ(LineTotal(kCard), c.RefundApproved ? TCurrency() : TCurrency::FromInt(102))
            << "a negative card payment of the whole line";
        // With the refund the beer is gone and the card lines cancel out, so only the fee of 2 is
        // left: 2 - 102 + 102 = 2. Without it nothing has changed and the balance is still -60.
        EXPECT_EQ(Balance(), c.RefundApproved ? TCurrency::FromInt(2) : TCurrency::FromInt(40 + 2 - 102));
        EXPECT_EQ(manager.StatusCode(), c.RefundApproved ? rcfNone : rcfPaymentChargeCardFailed);
        controller.reset();
        db.Exec("DELETE FROM Transactions");
        db.Exec("DELETE FROM BillCardInfo");
    }
}

TEST_F(FolioCardPayment, UnusedCardsAreCancelledOnlyOnceEveryCardIsCheckedOut)
{
    const struct {
        const char* Why;
        bool OpenCard;
        bool Result;
    } cases[] = {
        {"an open card that is on no bill stays open: nothing is cancelled", true, true},
        {"all checked out: the cancel runs (and the terminal refuses it)", false, false},
    };
    auto terminal = CardSystem();
    terminal->TerminalBased = false;
    // The terminal refuses everything, so the outcome shows whether it was asked: a true result
    // means no cancel was sent, and a false one means the cancel ran and was refused.
    terminal->Approve = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        if (c.OpenCard) {
            // The row is written directly, so no payment runs and the terminal is not called
            // before the step under test. No invoice is linked to it, which is what puts the card
            // on no bill.
            db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                    " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment,"
                    " Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
                    " WareNumber, HotelCustomerNumber) VALUES (3000, 1, '2026-05-17 10:00:00', 0, 21, 1, 1, 0, 1, 4,"
                    " 1, 40, '2026-05-17 10:00:00', 1, 'Card', 301, 12, 1)");
            db.Exec(QStringLiteral("INSERT INTO BillCardInfo (TransactionNumber, Status, OpenTransactionNumber,"
                                   " CardTypeText, Extra) VALUES (%1, 1, 'OTN-1', 'VISA', 0)")
                        .arg(Scalar("SELECT MAX(TransactionNumber) FROM Transactions")));
        }
        auto controller = Controller();
        ASSERT_TRUE(controller);
        // Starts with an error code so that rcfNone afterwards proves the call has set it. A
        // refused cancel also leaves rcfNone, so the refusal shows only in the return value.
        TResultCodeFolio code = rcfGeneral;
        EXPECT_EQ(controller->CancelUnusedCC(code), c.Result);
        EXPECT_EQ(code, rcfNone);
        controller.reset();
        db.Exec("DELETE FROM Transactions");
        db.Exec("DELETE FROM BillCardInfo");
    }
}

// Counterpart to the test before: the open card now belongs to an invoice, so checkout has to
// capture it.
TEST_F(FolioCardPayment, CheckoutCapturesTheFoliosOpenCardsThatAreOnABill)
{
    auto terminal = CardSystem();
    terminal->TerminalBased = false;
    db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
            " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment,"
            " Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
            " WareNumber, HotelCustomerNumber) VALUES (3000, 1, '2026-05-17 10:00:00', 0, 21, 1, 1, 0, 1, 4,"
            " 1, 40, '2026-05-17 10:00:00', 1, 'Card', 301, 12, 1)");
    const int line = Scalar("SELECT MAX(TransactionNumber) FROM Transactions");
    db.Exec(QStringLiteral("INSERT INTO BillCardInfo (TransactionNumber, Status, OpenTransactionNumber, CardTypeText,"
                           " Extra) VALUES (%1, 1, 'OTN-7', 'VISA', 0)")
                .arg(line));
    db.Exec("INSERT INTO Invoice (BillNumber, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff, ReceiptNumber,"
            " ReceiptType) VALUES (900, '2026-05-17 11:00:00', 1, 21, 301, 900, 1)");
    // This link puts the card line on the bill; apart from the token, the card rows match those of
    // the open card in the test above.
    db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (%1, %2)")
                .arg(Scalar("SELECT MAX(PkInvoice) FROM Invoice"))
                .arg(line));
    auto controller = Controller();
    ASSERT_TRUE(controller);

    EXPECT_TRUE(controller->CreditCardCheckout(false));

    // The stored open transaction number has to reach the terminal unchanged, since it is how the
    // capture names the card payment it belongs to.
    EXPECT_TRUE(terminal->Calls.contains(QStringLiteral("CheckOut OTN-7"))) << terminal->Calls.join(';').toStdString();
    // The record was inserted with status 1 and has to move to 2 once the capture is done.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Status FROM BillCardInfo WHERE TransactionNumber = %1").arg(line)), 2);
}

// Deleting a payment that is linked to an online payment first asks the user. The answer comes
// back through the transaction number of the payment data, and a refund goes through an installed
// callback that stands for the online service.
TEST_F(FolioCardPayment, AnOnlinePaymentToDeleteIsRefundedDeletedOrKeptAsTheUserAnswers)
{
    const struct {
        const char* Why;
        int Answer; // the transaction number the question leaves
        bool ServiceRefunds;
        bool Refunded;
        bool Deleted;
        // Defaults to true, so only the last case has to spell it out.
        bool Installed = true;
    } cases[] = {
        {"yes: refunded online, not deleted", 1, true, true, false},
        {"no: deleted only", 0, true, false, true},
        {"cancel: kept", -1, true, false, false},
        {"the service refuses: neither refunded nor deleted", 1, false, false, false},
        {"no service: refused as not available, neither refunded nor deleted", 1, false, false, false, false},
    };
    constexpr int kCash = 2;
    // One online payment serves all cases; the link to the cash line is made anew in each, because
    // every case posts its own line.
    db.Exec("INSERT INTO OnlinePayment (OnlinePaymentId, OnlineTransactionId) VALUES ('OP-1', 'OT-1')");
    const int online = Scalar("SELECT MAX(Id) FROM OnlinePayment");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        auto controller = Controller();
        ASSERT_TRUE(controller);
        TFolioMX& manager = controller->FolioMX();
        controller->Multiple = false;
        manager.CreateWare(kBeer, true);
        TPaymentData& entry = manager.PaymentDataFolio();
        entry.Clear();
        entry.Ware.WareNumber = kCash;
        entry.Total = TCurrency::FromInt(40);
        ASSERT_TRUE(controller->CreatePaymentXX(false));
        const int paid = Scalar(
            "SELECT MAX(TransactionNumber) FROM Transactions WHERE WareNumber = 2 AND ShowOnBillFlag = 1");
        db.Exec(QStringLiteral("INSERT INTO TransactionOnlinePaymentXtab (FK_OnlinePaymentId, FK_TransactionNumber)"
                               " VALUES (%1, %2)")
                    .arg(online)
                    .arg(paid));
        // The call is static, so what it drops can outlast a controller. It comes after the link
        // is written by SQL, which the folio code has no way of noticing by itself.
        TTransactionFX::ForgetOnlinePaymentsExist();
        manager.RefreshTransaction();
        // Plays the user. Yes leaves the transaction number as it was asked, no sets it to 0 and
        // cancel to -1, so a number above 0 means that the refund is wanted.
        controller->OnRefundMessage = [&c](TFolioXX*, TPaymentData& asked) {
            if (c.Answer <= 0)
                asked.TransactionNumber = c.Answer;
        };
        QStringList refunds;
        if (c.Installed)
            TFolioXX::InstallOnlineRefund([&](const QString& id, const TCurrency& amount, QString& refusal) {
                refunds << QStringLiteral("%1 %2").arg(id).arg(amount.ToDouble());
                if (!c.ServiceRefunds)
                    refusal = QStringLiteral("Refused by the service");
                return c.ServiceRefunds;
            });

        TSelectedProperties& selection = TFolioMX::Selection();
        selection = TSelectedProperties();
        selection.Items << QString::number(paid);
        selection.TraverseMode = tmDelete;
        controller->DoDeleteTransaction(&manager);
        // The callback refers to local variables of this pass, so it is removed before they go out
        // of scope.
        TFolioXX::InstallOnlineRefund(nullptr);

        EXPECT_EQ(refunds, c.Answer > 0 && c.Installed ? QStringList{QStringLiteral("OP-1 40")} : QStringList());
        EXPECT_EQ(Count(QStringLiteral("TransactionNumber = %1 AND MovedDeleted = 0").arg(paid)), c.Deleted ? 0 : 1);
        // Yes leaves two lines, the payment and its refund; no leaves none; a cancel or a refusal
        // leaves the one payment.
        EXPECT_EQ(Lines(kCash), (c.Deleted ? 0 : 1) + (c.Refunded ? 1 : 0));
        // Refunded, the sum is 40 - 40 + 40 = 40; deleted, the beer alone makes 40. In the other
        // cases the payment still covers the beer and the balance is 0.
        EXPECT_EQ(Balance(), c.Deleted || c.Refunded ? TCurrency::FromInt(40) : TCurrency())
            << "what the folio owes after the deletion";
        // Saying no or cancelling is not an error, so the status changes only when a wanted refund
        // could not be made, be it refused or without a service.
        EXPECT_EQ(manager.StatusCode() != rcfNone, c.Answer > 0 && !c.ServiceRefunds) << "a refusal is reported";
        if (c.Answer > 0 && !c.ServiceRefunds) {
            QString told;
            controller->BuildResultCodeMsg(told, manager.StatusCode());
            EXPECT_EQ(told, c.Installed ? QStringLiteral("Refused by the service")
                                        : QStringLiteral("Online payments are not available"));
        }
        controller.reset();
        db.Exec("DELETE FROM Transactions");
        db.Exec("DELETE FROM TransactionOnlinePaymentXtab");
    }
    // Called once more after the links are gone, so that later tests in the process do not work
    // from what was remembered here.
    TTransactionFX::ForgetOnlinePaymentsExist();
}

} // namespace

} // namespace vendrix
