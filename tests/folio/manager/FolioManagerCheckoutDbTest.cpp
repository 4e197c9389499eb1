// The folio manager's check-out and close checks, the check-out itself, and the
// checks of moves, new folios and transfers on credit.

#include "FolioManagerFixture.h"

namespace vendrix {

namespace {

// The tests bring folios, bills, locks and the reservation's status into a chosen state, open a
// folio manager and compare both its answer and its status code. Both are needed, since a refusal
// can come with rcfNone and a permission can carry a code. The reservation's own check-out check
// is replaced by a hook that returns ReservationAnswer, which a test sets before it asks the
// manager. Loops over case tables rewrite the state they depend on for each row, because the
// database lives on between rows.
class FolioManagerCheckout : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        // The hook reads the member when it is called, so a test can change the answer after
        // set-up without installing it again.
        TFolioHooks::ReservationCheckout().Install([this](int, int, bool, int) { return ReservationAnswer; });
    }
    // With rcfNone as the default, the reservation raises no objection in tests that leave it
    // alone.
    TResultCodeFolio ReservationAnswer = rcfNone;
};

TEST_F(FolioManagerCheckout, CheckOutIsRefusedWhileAPaymentRunsOnALockedFolioOrWithUnbilledLines)
{
    // The sale is posted once for all rows; only its bill comes and goes.
    const TPosted sale = Posting(1, 1, 10);
    struct Case {
        const char* Why;
        TFolioItem Item;
        int Folio; // the folio shown
        TFolioAction Ongoing;
        TLockEntrySet Locks;
        bool Billed;
        TResultCodeFolio Reservation;
        int Status;
        bool Allowed;
        TResultCodeFolio Code;
    };
    // Neighbouring rows differ in little, to show what decides. An unbilled sale is refused
    // without a code, but with rcfFolioRollback while a check-out runs. The same reservation
    // answer stops the guest's folio 6 at status 5, lets it pass at status 6, and does not hold
    // back the head's folio 2.
    const Case cases[] = {
        {"a payment runs", Item(ftSales, 0, -1, 1), 1, faPayment, {}, true, rcfNone, 5, false, rcfPaymentOngoing},
        {"a read-only sales folio", Item(ftSales, 0, -1, 1), 1, faNone, {leFolio}, true, rcfNone, 5, false,
         rcfFolioLocked},
        {"a room folio whose reservation is held elsewhere", Item(ftRoom, 5, 1, 0), 6, faNone, {leReservation}, true,
         rcfNone, 5, false, rcfFolioLocked},
        {"an unbilled sale", Item(ftSales, 0, -1, 1), 1, faNone, {}, false, rcfNone, 5, false, rcfNone},
        {"an unbilled sale during check-out", Item(ftSales, 0, -1, 1), 1, faCheckout, {}, false, rcfNone, 5, false,
         rcfFolioRollback},
        {"a billed sale", Item(ftSales, 0, -1, 1), 1, faNone, {}, true, rcfNone, 5, true, rcfNone},
        {"a guest before departure", Item(ftRoom, 5, 1, 0), 6, faNone, {}, true, rcfReservationNotDeparture, 5, false,
         rcfReservationNotDeparture},
        {"a guest out of house before departure", Item(ftRoom, 5, 1, 0), 6, faNone, {}, true,
         rcfReservationNotDeparture, 6, true, rcfNone},
        {"the head's folio in the guest's window", Item(ftRoom, 5, 1, 0), 2, faNone, {}, true,
         rcfReservationNotDeparture, 5, true, rcfNone},
    };
    for (const Case& c : cases) {
        // Emptying both tables makes the sale unbilled again, whatever the previous row did; the
        // links go before the bills they point to.
        db.Exec("DELETE FROM InvoiceTransactionXTab");
        db.Exec("DELETE FROM Invoice");
        if (c.Billed)
            Bill(1, {sale.Line});
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE ReferenceNumber = 5").arg(c.Status));
        ReservationAnswer = c.Reservation;
        const auto manager = Open(c.Item);
        // A room window holds several folios, here 6 and 2, and the check judges the one that is
        // current, so a failed Find ends the test.
        ASSERT_TRUE(manager->Folio().Find(c.Folio)) << c.Why;
        manager->SetFolioActionOngoing(c.Ongoing);
        // The locks are set straight on the manager after opening, which spares the test a second
        // session that holds them.
        manager->LockEntrySet = c.Locks;
        EXPECT_EQ(manager->CanCheckOut(), c.Allowed) << c.Why;
        EXPECT_EQ(manager->StatusCode(), c.Code) << c.Why;
    }
}

TEST_F(FolioManagerCheckout, ADayRoomWithoutItsRoomChargeIsRefusedOnce)
{
    // Arrival and departure on the same day make guest 1's stay a day room; the room charge is
    // left out on purpose.
    db.Exec("UPDATE Reservations SET ArrivalDate = '20260517', DepartureDate = '20260517'"
            " WHERE ReferenceNumber = 5 AND GuestNumber = 1");
    const auto manager = Open(Item(ftRoom, 5, 1, 0));
    EXPECT_EQ(manager->EarlyCheckoutStatus(), TFolioMX::ecsArrivalEquelDepartureDate);
    // This first call uses up the refusal. Nothing in the database changes before the second call,
    // so its different answer can only come from what the manager remembers.
    EXPECT_FALSE(manager->CanCheckOut());
    EXPECT_EQ(manager->StatusCode(), rcfNoChargeOnDayRoom);
    EXPECT_TRUE(manager->CanCheckOut()) << "asked once in the manager's life";
    EXPECT_TRUE(manager->CanEarlyCheckout()) << "a guest's day room may leave early";
}

TEST_F(FolioManagerCheckout, TheBalanceFormPassesInBalanceOrWithADefaultPayment)
{
    struct Case {
        const char* Why;
        TFolioItem Item;
        double Balance;
        int DefaultPayment;
        TResultCodeFolio Reservation;
        bool ForButtons;
        TFolioAction Ongoing;
        bool Allowed;
        TResultCodeFolio Code;
    };
    // A balance of 5 is refused when the department's default payment is 0 and passes when it is
    // 2. Asking for the buttons drops the departure objection altogether, but a running payment
    // still refuses, only without its code.
    const Case cases[] = {
        {"a paid sales folio", Item(ftSales, 0, -1, 1), 0, 0, rcfNone, false, faNone, true, rcfNone},
        {"an open balance", Item(ftSales, 0, -1, 1), 5, 0, rcfNone, false, faNone, false, rcfNone},
        {"an open balance the department settles", Item(ftSales, 0, -1, 1), 5, 2, rcfNone, false, faNone, true,
         rcfNone},
        {"a guest before departure", Item(ftRoom, 5, 1, 0), 0, 0, rcfReservationNotDeparture, false, faNone, false,
         rcfBalanceCheckout},
        {"a guest before departure, for the buttons", Item(ftRoom, 5, 1, 0), 0, 0, rcfReservationNotDeparture, true,
         faNone, true, rcfNone},
        {"a payment runs", Item(ftSales, 0, -1, 1), 0, 0, rcfNone, false, faPayment, false, rcfPaymentOngoing},
        {"a payment runs, for the buttons", Item(ftSales, 0, -1, 1), 0, 0, rcfNone, true, faPayment, false, rcfNone},
    };
    for (const Case& c : cases) {
        ReservationAnswer = c.Reservation;
        const auto manager = Open(c.Item);
        // Only department 21 gets the row's payment, so a check that asked for another department
        // would see 0 and fail the row with a default payment.
        manager->DefaultPaymentOf = [&c](int ADepartment) { return ADepartment == 21 ? c.DefaultPayment : 0; };
        manager->SetFolioActionOngoing(c.Ongoing);
        EXPECT_EQ(manager->CanCheckOut(rcfBalanceCheckout, TCurrency::FromDouble(c.Balance), 21, c.ForButtons),
                  c.Allowed)
            << c.Why;
        EXPECT_EQ(manager->StatusCode(), c.Code) << c.Why;
    }
}

TEST_F(FolioManagerCheckout, CheckOutClosesTheLoadedFoliosAndHandsAReservationToTheController)
{
    // A sales folio without lines closes.
    const auto sales = Open(Item(ftSales, 0, -1, 3));
    // The action is set before the check-out, and the manager must have cleared the ongoing action
    // by the end.
    sales->SetFolioAction(faCheckout);
    EXPECT_TRUE(sales->CheckoutMX());
    EXPECT_FALSE(sales->Folio().IsOpen());
    EXPECT_EQ(sales->FolioActionOngoing(), faNone);

    // Unbilled lines keep it open; a sales folio keeps its action.
    Posting(1, 1, 10);
    // The line is posted before the folio is opened, so the manager finds it unbilled.
    const auto unbilled = Open(Item(ftSales, 0, -1, 1));
    unbilled->SetFolioAction(faCheckout);
    EXPECT_FALSE(unbilled->CheckoutMX());
    EXPECT_TRUE(unbilled->Folio().IsOpen());
    // This differs from the guest's case below, where the action is gone even when the
    // reservation's check-out was not done.
    EXPECT_EQ(unbilled->FolioAction(), faCheckout);

    // A guest's folios close, the head's stay; the reservation's check-out is the controller's.
    for (bool done : {false, true}) {
        const auto guest = Open(Item(ftRoom, 5, 1, 0));
        int asked = 0;
        // The controller reports back through CheckoutReservationDone, and CheckoutMX must return
        // that same value.
        guest->OnCheckoutReservation = [&asked, done](TFolioMX* ASender) {
            ++asked;
            ASender->CheckoutReservationDone = done;
        };
        guest->SetFolioAction(faCheckout);
        EXPECT_EQ(guest->CheckoutMX(), done);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(guest->FolioAction(), faNone) << "the action ended with the check-out";
        EXPECT_EQ(guest->FolioId(), 6);
        // The guest's folio is expected closed in both passes, so a false from CheckoutMX does not
        // mean that the folio stayed open.
        EXPECT_FALSE(guest->Folio().IsOpen());
        ASSERT_TRUE(guest->Folio().Find(2));
        EXPECT_TRUE(guest->Folio().IsOpen()) << "the head's folio";
    }
}

TEST_F(FolioManagerCheckout, AFolioCloseIsRefusedOrAnnotatedByItsKindAndContent)
{
    // One line on the sales folio and one on the head's room folio give both kinds something to
    // bill or leave unbilled.
    const TPosted sale = Posting(1, 1, 10);
    const TPosted room = Posting(2, 1, 10);
    // Allowed and Code are independent: a code beside true only annotates the close. CardsOut is
    // false in the rows where card payments are still open.
    struct Case {
        const char* Why;
        TFolioItem Item;
        bool Closed, Billed, CardsOut, PaymentState;
        TFolioAction Ongoing;
        TLockEntrySet Locks;
        int Status;
        bool Allowed;
        TResultCodeFolio Code;
    };
    // A running payment gives true with rcfPaymentOngoing, while the unbilled room folio gives
    // false with rcfNone. For a closed, billed room folio the status picks the remark: 5 gives
    // rcfValidateInvoice, 6 gives rcfTransactionsOnOutOfHouse. The last row has a fiscal payment
    // on its way, which refuses the close in the second row, but the folio lock keeps it from
    // being looked at.
    const Case cases[] = {
        {"a payment runs", Item(ftSales, 0, -1, 1), false, false, true, false, faPayment, {}, 5, true,
         rcfPaymentOngoing},
        {"a fiscal payment is on its way", Item(ftSales, 0, -1, 1), false, false, true, true, faNone, {}, 5, false,
         rcfFiscalPaymentExist},
        {"an open invoice folio", Item(ftInvoice, 0, -1, 4), false, false, true, false, faNone, {}, 5, false,
         rcfValidateInvoice},
        {"an open sales folio with an unbilled line", Item(ftSales, 0, -1, 1), false, false, true, false, faNone, {}, 5,
         false, rcfFolioRollback},
        {"an open sales folio with card payments open", Item(ftSales, 0, -1, 1), false, true, false, false, faNone, {},
         5, false, rcfSomeCCTOpen},
        {"an open billed sales folio", Item(ftSales, 0, -1, 1), false, true, true, false, faNone, {}, 5, true, rcfNone},
        {"an open room folio of a guest gone, unbilled", Item(ftRoom, 5, 0, 0), false, false, true, false, faNone, {}, 6,
         false, rcfNone},
        {"a closed billed sales folio with card payments open", Item(ftSales, 0, -1, 1), true, true, false, false,
         faNone, {}, 5, true, rcfCCTCheckout},
        {"a closed billed room folio in house", Item(ftRoom, 5, 0, 0), true, true, true, false, faNone, {}, 5, true,
         rcfValidateInvoice},
        {"a closed billed room folio out of house", Item(ftRoom, 5, 0, 0), true, true, true, false, faNone, {}, 6, true,
         rcfTransactionsOnOutOfHouse},
        {"a read-only folio is not examined", Item(ftSales, 0, -1, 1), false, false, true, true, faNone, {leFolio}, 5,
         true, rcfNone},
    };
    for (const Case& c : cases) {
        db.Exec("DELETE FROM InvoiceTransactionXTab");
        db.Exec("DELETE FROM Invoice");
        if (c.Billed) {
            Bill(1, {sale.Line});
            Bill(2, {room.Line});
        }
        // This has no WHERE, so every folio is opened or closed alike, and it must come before the
        // manager is opened.
        db.Exec(QStringLiteral("UPDATE Folios SET OpenFolio = %1").arg(c.Closed ? 0 : 1));
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE ReferenceNumber = 5").arg(c.Status));
        const auto manager = Open(c.Item);
        manager->RefreshTransaction();
        manager->SetFolioActionOngoing(c.Ongoing);
        manager->LockEntrySet = c.Locks;
        manager->PaymentStateInTransaction = c.PaymentState;
        // The start value is one that no row expects, so an untouched code would show up as a
        // failure.
        TResultCodeFolio code = rcfAccess;
        EXPECT_EQ(manager->CanCloseFolio(code, c.CardsOut), c.Allowed) << c.Why;
        EXPECT_EQ(code, c.Code) << c.Why;
        // The method name is recorded only together with a code; a refusal with rcfNone leaves it
        // empty.
        EXPECT_EQ(manager->StatusMethodName,
                  c.Code == rcfNone ? QString() : QStringLiteral("TFolioMX.CanCloseFolio"))
            << c.Why;
        // Closing through the folio status answers the same code.
        if (!c.Closed && c.Ongoing == faNone) {
            // This comes last because it really closes the folio when allowed. The returned code
            // alone does not tell the outcome: the unbilled room folio answers rcfNone and still
            // stays open, hence the separate look at IsOpen.
            EXPECT_EQ(manager->SetFolioStatus(false, c.CardsOut, false), c.Code) << c.Why;
            EXPECT_EQ(manager->Folio().IsOpen(), !c.Allowed) << c.Why;
        }
    }
}

TEST_F(FolioManagerCheckout, MovesNewFoliosAndTransfersOnCredit)
{
    // Moves: the sender's code, this manager's check name.
    const auto destination = Open(Item(ftRoom, 5, 0, 0));
    const auto sender = Open(Item(ftInvoice, 0, -1, 4));
    struct Move {
        const char* Why;
        bool SenderLocked, Linked;
        int Status;
        TSetOfPaymentTypes Types;
        TResultCodeFolio Code;
    };
    // The rows come in pairs around one condition: a received deposit is held back at status 0 and
    // moves at status 5, and a ledger payment is held back with LINK 0 and moves with LINK 7.
    const Move moves[] = {
        {"a read-only sender", true, true, 5, {}, rcfFolioLocked},
        {"a received deposit before arrival", false, true, 0, {ptReceivedDeposit}, rcfRecievedDepositChange},
        {"a received deposit in house", false, true, 5, {ptReceivedDeposit}, rcfNone},
        {"a ledger payment of an address without customer", false, false, 5, {ptLedger}, rcfMoveLedger},
        {"a ledger payment of a customer's address", false, true, 5, {ptLedger}, rcfNone},
    };
    for (const Move& m : moves) {
        db.Exec(QStringLiteral("UPDATE ReservationAddress SET LINK = %1 WHERE AddressNumber = 40").arg(m.Linked ? 7 : 0));
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE ReferenceNumber = 5").arg(m.Status));
        destination->SetFolioItem(Item(ftRoom, 5, 0, 0));
        // Closing the loaded data and opening the folio again makes the destination pick up the
        // reservation status just written.
        destination->Folio().Client().Close();
        destination->OpenFolioMX();
        // The sender's code is cleared first, or the refusal of an earlier row could pass for this
        // row's answer.
        sender->SetStatusCode(rcfNone);
        sender->LockEntrySet = m.SenderLocked ? TLockEntrySet{leFolio} : TLockEntrySet{};
        EXPECT_EQ(destination->CanMoveTran(*sender, 4, m.Types), m.Code == rcfNone) << m.Why;
        EXPECT_EQ(sender->StatusCode(), m.Code) << m.Why;
        // The reason for a refusal belongs to the sender, so the destination's own code must stay
        // untouched.
        EXPECT_EQ(destination->StatusCode(), rcfNone) << m.Why;
    }

    // New folios: for room guests whose four address kinds are not all used.
    EXPECT_TRUE(Open(Item(ftRoom, 5, 1, 0))->CanNewFolio());
    EXPECT_FALSE(Open(Item(ftSales, 0, -1, 1))->CanNewFolio());
    const auto held = Open(Item(ftRoom, 5, 1, 0));
    // The same item was allowed a new folio above, so the reservation lock alone causes this
    // refusal.
    held->LockEntrySet.Include(leReservation);
    EXPECT_FALSE(held->CanNewFolio());

    // Transfers on credit.
    struct Transfer {
        const char* Why;
        bool Check;
        TCreditMaxType Type;
        double CreditMax, Requested;
        bool Allowed;
        double AllowedAmount;
    };
    // The amount goes in as requested and comes back as what is allowed. With a credit of 100,
    // asking for 60 passes and asking for 150 fails, and both come back as 100. Granted credit
    // comes back as 999999999, and without a credit check the 500 is left as it was.
    const Transfer transfers[] = {
        {"no credit check", false, cmtMoney, 0, 500, true, 500},
        {"money within the credit", true, cmtMoney, 100, 60, true, 100},
        {"money beyond the credit", true, cmtMoney, 100, 150, false, 100},
        {"credit granted", true, cmtBool, 1, 5000, true, 999999999},
        {"no credit granted", true, cmtBool, 0, 1, false, 0},
    };
    for (const Transfer& t : transfers) {
        db.Exec(QStringLiteral("UPDATE Reservations SET CREDITMAX = %1 WHERE ReferenceNumber = 5").arg(t.CreditMax));
        // The call overwrites this variable, so each row starts with a fresh one.
        TCurrency amount = TCurrency::FromDouble(t.Requested);
        EXPECT_EQ(TFolioMX::CanTransfer(t.Check, t.Type, amount, true, 1, 5), t.Allowed) << t.Why;
        EXPECT_EQ(amount, TCurrency::FromDouble(t.AllowedAmount)) << t.Why;
    }
}

} // namespace

} // namespace vendrix
