// Checking folios and reservation guests out through the folio controller
// headless, with the front desk's answer scripted: the reservation part's checks
// (in house, balance, unprinted lines, table bookings) and the front desk's codes
// that still count as a check-out; a paid sale checked out and closed from the
// asked action; a table folio's booking closed and the check-out button's
// pre-check; the unattended bill and check-out of a reservation guest, its
// type rule, and another hotel's reservation, which runs there only with the
// right to log in there and gives the login back afterwards.

#include "FolioManagerFixture.h"
#include "folio/FolioTaskFakes.h"
#include "folio/controller/FolioXX.h"
#include "folio/controller/TableBookings.h"
#include "folio/store/TransactionFX.h"
#include "numbers/IdentityType.h"
#include "receipts/ReceiptMX.h"
#include "receipts/output/ReceiptCX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "support/RecordingPrintSpooler.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace vendrix {

namespace {

// Cash is posted under this number by Sold, and SetUp writes the same 2 as a literal into
// METHODOFPAYMENT of reservation 5, so the two must stay equal.
constexpr int kCash = 2;

// Table bookings of every guest in the asked statuses: as many as the test says.
class TFakeTableBookings : public ITableBookings {
public:
    // Looks only at whether the asked statuses include rsInhouse. Reference and guest number are
    // ignored, so with Open at 1 any guest asked about in house has one booking, and a question
    // about other statuses gets 0.
    int Count(int, int, TReservationStatusSet AStatuses) override { return AStatuses.Contains(rsInhouse) ? Open : 0; }
    // Records the pair instead of writing anything; the unit of work handed in is left untouched.
    void CloseFolioBooking(TDbState*, int AReferenceNumber, int ARestReservationNumber) override
    {
        Closed << std::pair{AReferenceNumber, ARestReservationNumber};
    }
    // Zero unless a test sets it, so table bookings hold up no check-out by default.
    int Open = 0;
    QList<std::pair<int, int>> Closed;
};

// Each test posts lines with Sold, builds a controller with Controller or RoomFolio, runs one
// check-out entry point and then reads the outcome from the database with Status, Open and Bills.
// The front desk's side is steered by FrontDeskCode and observed through Answers, AnsweredAtHotel
// and FrontDesk->Calls.
class FolioCheckout : public TFolioManagerTest {
protected:
    // Both fakes are installed through static calls, so they reach controllers created later
    // without being passed to them. TearDown has to take them out again, or they would outlive
    // this test.
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        // Shared between the fixture and the installed front desk, so a test can read the recorded
        // calls after the controller has used it.
        FrontDesk = std::make_shared<TFakeFrontDeskCheckout>();
        TFrontDeskCheckout::Install(FrontDesk);
        Tables = std::make_shared<TFakeTableBookings>();
        TTableBookings::Install(Tables);
        // What a bill needs: counter-lines on the result and VAT accounts, a VAT
        // group, the chain's bill series from 500 and the hotels as customers.
        db.Exec("UPDATE Accounts SET Balance = CASE WHEN AccountType = 3 THEN 1 ELSE 2 END");
        db.Exec(
            "INSERT INTO AccountVatGroup (Name, Description, OrderNumber, Profile) VALUES ('Sales', 'Sales', 10, 0)");
        // MAX picks the highest key, which is the group inserted just above as long as keys rise.
        // Every account gets it.
        db.Exec("UPDATE Accounts SET FkAccountVatGroup = (SELECT MAX(PkAccountVatGroup) FROM AccountVatGroup)");
        // Table and row name come from TIdentityTypes and not from literals, so the series row is
        // found under the names the program uses for bills.
        db.Exec(QStringLiteral("INSERT INTO %1 (DbTableName, FkDepartment, HotelCustomerNumber, IdentityField)"
                               " VALUES ('%2', -1, -1, 500)")
                    .arg(TIdentityTypes::SeriesTable(idtBill), TIdentityTypes::SeriesName(idtBill)));
        // Customers 1 and 2 are removed first so that the insert below cannot collide with, or
        // duplicate, rows of the base fixture.
        db.Exec("DELETE FROM Customer WHERE CustomerNumber IN (1, 2)");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, MarkAsDeleted, LASTNAME, HotelNumber)"
                " VALUES (1, 7, 0, 'Hotel Nord', 1), (2, 7, 0, 'Hotel Syd', 2)");
        // Department 22 is the one at hotel 2. Linking user 301 to it is what later gives that
        // user the right to log in there.
        db.Exec(
            "INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted,"
            " Autocharge) VALUES (22, '2', 'Reception Syd', 2, 2, 0, 1)");
        // Comes after the customer inserts: they were made by plain SQL, so a hotel list shared
        // from an earlier test would not know these rows.
        TCustomerFX::ResetSharedHotels();
        Output.Terminal = QStringLiteral("TILL-1");
        Output.PrinterSetup = TReceiptPrinterSetup{true, 42, 1252};
        // Guest 1 of reservation 5 pays in cash when billed unattended.
        db.Exec("UPDATE Reservations SET METHODOFPAYMENT = 2 WHERE ReferenceNumber = 5");
        // A fatal failure in SetUp keeps the test body from running, so no test starts without
        // this setting. TearDown still runs.
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsPaymentSetVeskCheckoutGuest, QStringLiteral("2"), 0));
    }

    // The fakes go before the base fixture is torn down, the reverse of the order in SetUp.
    void TearDown() override
    {
        TFrontDeskCheckout::Install(nullptr);
        TTableBookings::Install(nullptr);
        TFolioManagerTest::TearDown();
    }

    // Creates the controller, loads it, waits for its lock probes and wires the two answers a
    // window would give: the front desk's check-out and the writing of the receipt. Returns null
    // when no controller could be created, which is why the callers assert the result before using
    // it.
    std::unique_ptr<TFolioXX> Controller(const TFolioItem& AItem)
    {
        auto controller = TFolioXX::CreateNew(AItem);
        EXPECT_TRUE(controller);
        // EXPECT_TRUE records the failure but goes on, and an ASSERT cannot be used in a function
        // that returns a value, so the null case needs its own return.
        if (!controller)
            return nullptr;
        controller->LoadData();
        TFolioMX& manager = controller->FolioMX();
        // The probes finish through the event loop, so it has to be pumped here. After 15 seconds
        // the wait ends without a failure of its own, and the test goes on with whatever state the
        // folio has.
        QDeadlineTimer deadline(15000);
        while (manager.PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        manager.SetOutputDeviceFolio(pdPrinter);
        AnswerAsTheFrontDesk(*controller);
        // The written bill is put out on the recording printer.
        if (TReceiptMX* receipt = controller->ReceiptMX())
            receipt->SetPrinterNameX(QStringLiteral("TM-T88"));
        // The handler uses Output of this fixture, so a controller must not outlive the test. The
        // tests hold theirs in local variables, which are gone before TearDown.
        controller->OnReceiptWrite = [this](TFolioXX* sender, bool& result) {
            result = Output.DoReceiptWrite(*sender->ReceiptMX());
        };
        return controller;
    }
    // Guest 1 of reservation 5 on its room folio 6.
    std::unique_ptr<TFolioXX> RoomFolio() { return Controller(Item(ftRoom, 5, 1, 6)); }

    // The client controller's answer: the front desk's check-out in a unit of
    // work of its own, and then the code the test scripted.
    void AnswerAsTheFrontDesk(TFolioXX& AController)
    {
        AController.OnCheckoutReservation = [this](TFolioXX* sender) {
            // Counted before the scripted code is looked at, so a refusal counts as one answer
            // too.
            ++Answers;
            // Noted at the moment of the call, because the controller may give the login back
            // before the test can look at it.
            AnsweredAtHotel = GetLoginSMX()->HotelCustomerNumber();
            TFolioMX& manager = sender->FolioMX();
            // The code goes back through this field of the controller, as the handler itself
            // returns nothing.
            sender->CheckoutReservationResultCode = FrontDeskCode;
            // Only the plain error leaves the guest in house. With rcfReservationMainOpen or
            // rcfReservationLinkedOpen the guest is still checked out below, and the code merely
            // says that something else of the reservation stayed open.
            if (FrontDeskCode == rcfReservationCheckoutError)
                return;
            TXStateGuard unit(QStringLiteral("FolioCheckout.FrontDesk"));
            FrontDesk->CheckOut(unit.State(), manager.LoadedReferenceNumber(), manager.LoadedGuestNumber());
            unit.Commit();
        };
    }

    // A beer of 40 on the folio, paid in cash when APaid, every line billed when ABilled.
    void Sold(int AFolio, bool APaid, bool ABilled)
    {
        QList<int> lines{Posting(AFolio, 1, 40).Line};
        if (APaid)
            lines << Posting(AFolio, 1, 40, kCash).Line;
        if (ABilled) {
            // One above the highest key, or 1 on an empty table. Bill and receipt number are both
            // key plus 100, so the first bill after StartAgain has key 1 and number 101.
            const int key = Scalar("SELECT COALESCE(MAX(PkInvoice), 0) + 1 FROM Invoice");
            db.Exec(QStringLiteral("INSERT INTO Invoice (PkInvoice, BillNumber, CreatedDate, FkCustomerHotel,"
                                   " FkDepartment, FkStaff, ReceiptNumber, ReceiptType) VALUES (%1, %2,"
                                   " '2026-05-17 12:00:00.000', 1, 21, 301, %2, 1)")
                        .arg(key)
                        .arg(key + 100));
            // A line is billed through its link to an invoice, so beer and cash each need a row
            // here.
            for (int line : lines)
                db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (%1, %2)")
                            .arg(key)
                            .arg(line));
        }
    }

    // The statuses used in these tests are 5 for a guest in house and 6 for one checked out.
    int Status(int AReference, int AGuest)
    {
        return Scalar(QStringLiteral("SELECT Status FROM Reservations WHERE ReferenceNumber = %1 AND GuestNumber = %2")
                          .arg(AReference)
                          .arg(AGuest));
    }
    bool Open(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT OpenFolio FROM Folios WHERE FolioNumber = %1").arg(AFolio)) == 1;
    }
    // Cancelled bills are left out. Bills made by Sold would be counted as well, so the tests that
    // use this sell with ABilled false.
    int Bills() { return Scalar("SELECT COUNT(*) FROM Invoice WHERE CancelDate IS NULL"); }

    // SetUp runs once for a whole test, so tests that loop over cases call this between them. It
    // also puts FrontDeskCode back to rcfNone, so a case must script its code after this call.
    // Settings, the login, Tables->Open and the changes of ReservationOfHotel2 are not undone.
    void StartAgain()
    {
        // The links go before the invoices and transactions they point to.
        db.Exec("DELETE FROM InvoiceTransactionXTab");
        db.Exec("DELETE FROM Invoice");
        db.Exec("DELETE FROM Transactions");
        // Folio 10 is added by one case of the reservation part's test; left in place, its insert
        // would meet it again.
        db.Exec("DELETE FROM Folios WHERE FolioNumber = 10");
        db.Exec("UPDATE Folios SET OpenFolio = 1");
        db.Exec("UPDATE Reservations SET Status = 5 WHERE ReferenceNumber = 5");
        FrontDesk->Calls.clear();
        Answers = 0;
        FrontDeskCode = rcfNone;
    }

    // The reservation of another hotel: its head and guest 1's folio belong to hotel 2.
    void ReservationOfHotel2()
    {
        db.Exec("UPDATE ReservationMain SET FkCustomerHotel = 2, HOTELNUMBER = 2 WHERE REFERENCENUMBER = 5");
        db.Exec("UPDATE Folios SET HotelCustomerNumber = 2 WHERE FolioNumber = 6");
    }

    // User, department and hotel in one string, such as "U301 21 1", so that a single comparison
    // shows whether any of the three changed.
    QString Login()
    {
        QString user;
        int department = 0;
        int hotel = 0;
        GetLoginSMX()->GetCurrentLoginInfo(user, department, hotel);
        return QStringLiteral("%1 %2 %3").arg(user).arg(department).arg(hotel);
    }

    TReceiptCX Output;
    // The printer name offered here is the one Controller sets on the receipt; change them
    // together.
    TRecordingPrintSpooler Spooler{QStringList{QStringLiteral("TM-T88")}};
    std::shared_ptr<TFakeFrontDeskCheckout> FrontDesk;
    std::shared_ptr<TFakeTableBookings> Tables;
    // What the scripted front desk answers. Set it before the check-out runs; the handler reads it
    // at the time of the call.
    TResultCodeFolio FrontDeskCode = rcfNone;
    int AnsweredAtHotel = 0;
    int Answers = 0;
};

// Calls the reservation part directly, without Checkout around it, so the result is read from
// CheckoutReservationDone and the manager's status code.
TEST_F(FolioCheckout, TheReservationPartChecksOnlyAGuestInHouseAndTakesTheFrontDesksAnswer)
{
    struct Case {
        const char* Why;
        int Status;
        bool Paid;
        bool UnprintedElsewhere; // an unbilled line on another folio of the guest
        TResultCodeFolio FrontDeskAnswer;
        bool Done;
        TResultCodeFolio Code;
        int FrontDeskCalls;
    };
    // The first row breaks both rules, unpaid and with an unbilled line elsewhere, and still
    // passes because status 0 is not in house. The second and third show that a failed check stops
    // before the front desk is asked, hence 0 calls. In rows five and six the front desk's code is
    // taken as success, so the expected code is rcfNone.
    const Case cases[] = {
        {"not in house: neither balance nor unprinted lines are checked", 0, false, true, rcfNone, true, rcfNone, 0},
        {"in house out of balance", 5, false, false, rcfNone, false, rcfBalanceCheckout, 0},
        {"in house with an unbilled line on another folio", 5, true, true, rcfNone, false, rcfTransactionsUnprinted, 0},
        {"the front desk checks the guest out", 5, true, false, rcfNone, true, rcfNone, 1},
        {"the front desk leaves the head open", 5, true, false, rcfReservationMainOpen, true, rcfNone, 1},
        {"the front desk leaves a linked guest open", 5, true, false, rcfReservationLinkedOpen, true, rcfNone, 1},
        {"the front desk refuses", 5, true, false, rcfReservationCheckoutError, false, rcfReservationCheckoutError, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        StartAgain();
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE ReferenceNumber = 5 AND GuestNumber = 1")
                    .arg(c.Status));
        // The guest's room folio is billed in every case, so a refusal for unprinted lines can
        // only come from folio 10.
        Sold(6, c.Paid, true);
        if (c.UnprintedElsewhere) {
            // Folio 10 is already closed and its lines are paid, which leaves the missing bill as
            // the one thing to find on it.
            db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
                    " VALUES (10, 1, 0, 5, 1)");
            Sold(10, true, false);
        }
        FrontDeskCode = c.FrontDeskAnswer;
        auto controller = RoomFolio();
        ASSERT_TRUE(controller);
        TFolioMX& manager = controller->FolioMX();
        // Starts as the opposite of what is expected, so the check below fails if the call never
        // sets it.
        manager.CheckoutReservationDone = !c.Done;
        controller->DoCheckoutReservation(&manager);
        EXPECT_EQ(manager.CheckoutReservationDone, c.Done);
        EXPECT_EQ(manager.StatusCode(), c.Code) << ResultCodeFolioName(manager.StatusCode()).toStdString();
        EXPECT_EQ(Answers, c.FrontDeskCalls);
        // Status moves to 6 only when the front desk was asked and did not refuse. The guest not
        // in house keeps 0 although the part counts as done, and a refused guest keeps 5.
        EXPECT_EQ(Status(5, 1), c.Done && c.FrontDeskCalls > 0 ? 6 : c.Status);
    }
}

// Runs the whole Checkout: the folio may close only when the reservation's part succeeded, so
// folio and guest have to change together or not at all.
TEST_F(FolioCheckout, ACheckoutClosesTheFolioOnlyWithTheReservationsCheckout)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused by the front desk" : "checked out");
        StartAgain();
        Sold(6, true, true);
        // Set after StartAgain, which would reset it to rcfNone.
        FrontDeskCode = refused ? rcfReservationCheckoutError : rcfNone;
        auto controller = RoomFolio();
        ASSERT_TRUE(controller);
        TFolioMX& manager = controller->FolioMX();
        manager.SetFolioAction(faCheckout);
        EXPECT_EQ(controller->Checkout(), !refused);
        EXPECT_EQ(Open(6), refused);
        EXPECT_EQ(Status(5, 1), refused ? 5 : 6);
        // A close left pending in the loaded data would reach the database with this save, which
        // is why the folio is looked at a second time.
        EXPECT_TRUE(controller->SaveData(false));
        EXPECT_EQ(Open(6), refused) << "nothing of a refused check-out is left to be written";
    }
}

// With no handler set, the controller turns to the installed front desk itself. With none
// installed either, the result is rcfReservationCheckoutError and the guest stays in house.
TEST_F(FolioCheckout, WithoutAWindowToAnswerTheFrontDeskChecksTheGuestOutOrNothingCloses)
{
    for (const bool frontDesk : {true, false}) {
        SCOPED_TRACE(frontDesk ? "a front desk" : "no front desk");
        StartAgain();
        // Installed anew in each pass, since the second pass takes it out.
        TFrontDeskCheckout::Install(frontDesk ? FrontDesk : nullptr);
        Sold(6, true, true);
        auto controller = RoomFolio();
        ASSERT_TRUE(controller);
        // Takes away the answer that Controller wired, as when no window is open.
        controller->OnCheckoutReservation = nullptr;
        TFolioMX& manager = controller->FolioMX();
        manager.SetFolioAction(faCheckout);
        EXPECT_EQ(controller->Checkout(), frontDesk);
        EXPECT_EQ(controller->CheckoutReservationResultCode, frontDesk ? rcfNone : rcfReservationCheckoutError);
        EXPECT_EQ(Status(5, 1), frontDesk ? 6 : 5);
        EXPECT_EQ(Open(6), !frontDesk) << "a guest still in house keeps the folio open";
    }
}

TEST_F(FolioCheckout, AnOpenTableBookingHoldsUpAGuestOfTableBookingsUnlessTheyShareTheFolio)
{
    // Reservation 5 now books its table only.
    db.Exec("DELETE FROM ReservationRoomLineXTab WHERE ReferenceNumber = 5");
    // StartAgain leaves this alone, so the one booking in house is there in both passes.
    Tables->Open = 1;
    for (const bool share : {false, true}) {
        SCOPED_TRACE(share ? "shared" : "not shared");
        StartAgain();
        // The deciding setting. Not shared, the open booking gives rcfTableCheck and the folio
        // stays open; shared, the same booking is no obstacle.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsShareTableAndGuestFolio, share, 0));
        Sold(6, true, true);
        auto controller = RoomFolio();
        ASSERT_TRUE(controller);
        TFolioMX& manager = controller->FolioMX();
        manager.SetFolioAction(faCheckout);
        EXPECT_EQ(controller->Checkout(), share);
        EXPECT_EQ(manager.StatusCode(), share ? rcfNone : rcfTableCheck);
        EXPECT_EQ(Open(6), !share);
    }
    // Without the table bookings installed no guest has one.
    TTableBookings::Install(nullptr);
    // Sharing is switched off again, so the check-out below can only pass because there are no
    // table bookings to ask.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsShareTableAndGuestFolio, false, 0));
    StartAgain();
    Sold(6, true, true);
    auto controller = RoomFolio();
    ASSERT_TRUE(controller);
    controller->FolioMX().SetFolioAction(faCheckout);
    EXPECT_TRUE(controller->Checkout());
}

// ExecuteFolioAction returns nothing to check; its outcome is the action it leaves in the manager.
// Success turns faCheckout into faClose, the next step for the window, and a refusal turns it into
// faNone.
TEST_F(FolioCheckout, TheAskedCheckoutOfAGuestNowOutOfHouseEndsWithClose)
{
    Sold(6, true, true);
    auto controller = RoomFolio();
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    manager.SetFolioAction(faCheckout);
    controller->ExecuteFolioAction();
    EXPECT_EQ(manager.FolioAction(), faClose);
    EXPECT_EQ(Status(5, 1), 6);
    EXPECT_FALSE(Open(6));

    // Refused by the front desk: nothing closes and nothing more is asked.
    StartAgain();
    Sold(6, true, true);
    FrontDeskCode = rcfReservationCheckoutError;
    auto refused = RoomFolio();
    ASSERT_TRUE(refused);
    refused->FolioMX().SetFolioAction(faCheckout);
    refused->ExecuteFolioAction();
    EXPECT_EQ(refused->FolioMX().FolioAction(), faNone);
    EXPECT_TRUE(Open(6));
}

TEST_F(FolioCheckout, APaidAndBilledSaleIsCheckedOutAndThenClosed)
{
    Sold(1, true, true);
    auto controller = Controller(Item(ftSales, 0, -1, 1));
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    // A precondition: beer 40 against cash 40. Out of balance, the check-out would test something
    // else.
    ASSERT_TRUE(manager.InBalance());
    manager.SetFolioAction(faCheckout);
    controller->ExecuteFolioAction();
    EXPECT_EQ(manager.FolioAction(), faClose);
    EXPECT_FALSE(Open(1));
    EXPECT_TRUE(FrontDesk->Calls.isEmpty()) << "a sale has no reservation";
    // Filled with a code beforehand, so the empty set expected below proves that CloseXX clears
    // what it is given.
    TResultCodeFolioSet codes{rcfGeneral};
    EXPECT_TRUE(controller->CloseXX(nullptr, codes));
    EXPECT_TRUE(codes.IsEmpty());
    EXPECT_FALSE(Open(1));
}

// The sale is paid but has no bill. Only the stored folio is checked, not the answer of CloseXX or
// its codes.
TEST_F(FolioCheckout, ASaleWithUnbilledLinesIsNotClosedByTheWindowsClose)
{
    Sold(1, true, false);
    auto controller = Controller(Item(ftSales, 0, -1, 1));
    ASSERT_TRUE(controller);
    controller->FolioMX().SetFolioAction(faClose);
    TResultCodeFolioSet codes;
    controller->CloseXX(nullptr, codes);
    EXPECT_TRUE(Open(1));
}

// The item carries reference 0 and guest -1, so the 7 and 70 passed on must come from what was
// loaded for folio 8.
TEST_F(FolioCheckout, ATableFolioClosesItsRestaurantBookingOnTheCallersUnitOfWork)
{
    auto controller = Controller(Item(ftTable, 0, -1, 8));
    ASSERT_TRUE(controller);
    // The unit is opened here because CheckoutRestaurantReservation works on its caller's. It is
    // not committed: the fake keeps its record in memory.
    TXStateGuard unit(QStringLiteral("FolioCheckout.Table"));
    EXPECT_TRUE(controller->CheckoutRestaurantReservation(unit.State()));
    EXPECT_EQ(Tables->Closed, (QList<std::pair<int, int>>{{7, 70}})) << "reservation 7's booking 70";
}

// The sale is paid in both passes, so the bill is the only difference that can change the answer.
TEST_F(FolioCheckout, TheCheckoutButtonNeedsEveryLineOfASaleBilled)
{
    for (const bool billed : {false, true}) {
        SCOPED_TRACE(billed ? "billed" : "not billed");
        StartAgain();
        Sold(1, true, billed);
        auto controller = Controller(Item(ftSales, 0, -1, 1));
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->CanCheckout(), billed);
    }
}

// CheckoutReservation has to do everything itself here: the folio starts with an unpaid, unbilled
// beer, and the guest's payment method from SetUp settles it before the bill is written.
TEST_F(FolioCheckout, TheUnattendedCheckoutBillsEveryFolioAndChecksOutOnlyWhenAsked)
{
    struct Case {
        const char* Why;
        const char* AcceptedTypes;
        // cfsInvoice alone bills and leaves the guest in house; cfsCheckout adds the front desk's
        // part.
        TCheckoutFlowStepSet Steps;
        bool Answer;
        TResultCodeFolio Code;
        int Bills;
        int Status;
        const char* Message;
    };
    // The accepted types are a list of numbers. Of "0,2,-1,9" only 0 and 2 reach the message, as
    // rtSingle and rtWalkIn, while -1 and 9 are dropped; "-1" alone therefore leaves the brackets
    // empty. The reservation has type 1, rtGroup, and passes only when 1 is listed. A refused type
    // is found before anything is billed, hence 0 bills.
    const Case cases[] = {
        {"a group is not processed",
         "0,2,-1,9",
         {cfsInvoice, cfsCheckout},
         false,
         rcfGeneral,
         0,
         5,
         "Reservation 000005/001 with type of rtGroup is not setup for processing by digital service "
         "(rtSingle,rtWalkIn)"},
        {"nothing accepted",
         "-1",
         {cfsInvoice, cfsCheckout},
         false,
         rcfGeneral,
         0,
         5,
         "Reservation 000005/001 with type of rtGroup is not setup for processing by digital service ()"},
        {"billed, left in house", "1", {cfsInvoice}, true, rcfNone, 1, 5, ""},
        {"billed and checked out", "0,1", {cfsInvoice, cfsCheckout}, true, rcfNone, 1, 6, ""},
    };
    // Set once, as StartAgain does not touch the reservation's head.
    db.Exec("UPDATE ReservationMain SET ReservationType = 1 WHERE REFERENCENUMBER = 5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        StartAgain();
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsVeskCheckoutResType, QLatin1String(c.AcceptedTypes), 0));
        Sold(6, false, false);
        auto controller = Controller(Item(ftRoom, 5, 1, 6));
        ASSERT_TRUE(controller);
        TResultCodeFolio code = rcfNone;
        EXPECT_EQ(controller->CheckoutReservation(code, 5, 1, c.Steps), c.Answer);
        EXPECT_EQ(code, c.Code) << ResultCodeFolioName(code).toStdString();
        EXPECT_EQ(controller->ErrorMessage.toStdString(), std::string(c.Message));
        // On a failure the message adds the count of all invoices, cancelled ones included, and of
        // the folio's lines shown on a bill, which tells a bill never written from one cancelled.
        EXPECT_EQ(Bills(), c.Bills)
            << Scalar("SELECT COUNT(*) FROM Invoice") << " "
            << Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 6 AND ShowOnBillFlag = 1");
        EXPECT_EQ(Status(5, 1), c.Status);
        // The front desk is called exactly when the case expects the guest to end at status 6.
        EXPECT_EQ(FrontDesk->Calls.size(), c.Status == 6 ? 1 : 0);
        controller->ErrorMessage.clear();
    }
}

// Three runs on the same reservation of hotel 2: refused without the right, done with it, and
// failing at the front desk. After each the login must equal the one before.
TEST_F(FolioCheckout, AnotherHotelsReservationIsCheckedOutThereOnlyWithTheRightAndTheLoginComesBack)
{
    ReservationOfHotel2();
    Sold(6, false, false);
    const QString before = Login();
    // The later comparisons mean something only if the user really starts at hotel 1, department
    // 21.
    ASSERT_EQ(before, QStringLiteral("U301 21 1"));
    {
        // Kept in a block so that this controller is gone before the user's rights change and the
        // next one loads the same folio.
        auto controller = RoomFolio();
        ASSERT_TRUE(controller);
        TResultCodeFolio code = rcfNone;
        EXPECT_FALSE(controller->CheckoutReservation(code, 5, 1, {cfsInvoice, cfsCheckout}));
        EXPECT_EQ(code, rcfAccess);
        EXPECT_EQ(Bills(), 0) << "nothing billed at a hotel the user may not work at";
        EXPECT_EQ(Status(5, 1), 5);
        EXPECT_EQ(Login(), before);
    }

    // The user may work at hotel 2 once linked to its department.
    db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (301, 22)");
    // Logged in anew after the link is written, and at hotel 1, so the check-out still has to
    // change hotels by itself.
    ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(301, 1), erNone);
    ASSERT_EQ(Login(), before);
    auto controller = RoomFolio();
    ASSERT_TRUE(controller);
    // Starts with an error code, so rcfNone below shows that success was reported.
    TResultCodeFolio code = rcfGeneral;
    EXPECT_TRUE(controller->CheckoutReservation(code, 5, 1, {cfsInvoice, cfsCheckout}));
    EXPECT_EQ(code, rcfNone) << ResultCodeFolioName(code).toStdString();
    EXPECT_EQ(Bills(), 1);
    EXPECT_EQ(Status(5, 1), 6);
    // The login is already back at hotel 1 here, so only the note taken inside the handler can
    // show where the check-out ran.
    EXPECT_EQ(AnsweredAtHotel, 2) << "checked out while logged in at the reservation's hotel";
    EXPECT_EQ(Login(), before);

    // A failed check-out there gives the login back as well.
    controller.reset();
    StartAgain();
    Sold(6, false, false);
    // The right to hotel 2 remains, so this run gets past the login and fails only at the front
    // desk.
    FrontDeskCode = rcfReservationCheckoutError;
    auto failing = RoomFolio();
    ASSERT_TRUE(failing);
    EXPECT_FALSE(failing->CheckoutReservation(code, 5, 1, {cfsInvoice, cfsCheckout}));
    EXPECT_EQ(code, rcfReservationCheckoutError);
    EXPECT_EQ(Status(5, 1), 5);
    EXPECT_EQ(Login(), before);
}

} // namespace

} // namespace vendrix
