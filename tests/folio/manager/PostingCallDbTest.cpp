// The posting call on both engines: one request posts once, the global transaction
// numbers it sends, deposits, the folio of a reservation guest, the cash desk under
// fiscal rules, reductions, failures that leave nothing, and the deletion notes of
// postings, moves and deletions.

#include "PostingCallFixture.h"
#include "folio/store/SelectedProperties.h"
#include "support/RecordingLog.h"
#include "wares/WareFX.h"

#include <atomic>
#include <thread>

namespace vendrix {

namespace {

// Each test builds a request, usually with Sale, hands it to the posting call and checks the
// outcome from two sides: the fields written back into the request and the rows now in the
// database. Where the values sent to the procedure matter, RecordPostings is switched on first and
// the test reads Calls. Many tests walk a table of cases in order within one database, so a case
// starts from what earlier ones left unless the loop clears it. The note tests add a scripted
// callback that records which lines it was asked about and answers from a prepared list.
class PostingCall : public TPostingCallTest {};

TEST_F(PostingCall, ARequestPostsOnceWithTheNumberItDrewWrittenBack)
{
    TWareTransaction sale;
    Sale(sale, 1, 2, 10);
    ASSERT_TRUE(Post(sale)) << sale.ErrorMsg.toStdString();
    EXPECT_EQ(sale.UsedCounter(), 1);
    EXPECT_EQ(sale.ResultCode, rcfNone);
    EXPECT_GT(sale.GlobalTransactionNumber, 0) << "a request without number gets one";
    EXPECT_EQ(sale.FK_Department, 21) << "the hotel's auto-charge department";
    // Two pieces at 10 come back as -20: a sale lowers the folio's balance, so its total is
    // negative although pieces and price are both positive.
    EXPECT_EQ(sale.TotalAmount, TCurrency::FromInt(-20));
    EXPECT_GT(sale.TransNrShowOnBillOnAdd, 0);
    // The number is compared with the stored row as well, because a number drawn again during
    // posting must reach both the request and the line.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT GlobalTransactionNumber FROM Transactions WHERE TransactionNumber = %1")
                         .arg(sale.TransNrShowOnBillOnAdd)),
              sale.GlobalTransactionNumber);

    // The log is a local object, so the global pointer has to be put back before it goes out of
    // scope. The check in between is an EXPECT, which lets the reset run even when it fails.
    TRecordingLog log;
    SetGlobalLog(&log);
    EXPECT_FALSE(Post(sale)) << "a request posts once";
    SetGlobalLog(nullptr);
    EXPECT_EQ(sale.ResultCode, rcfNone) << "a reused request gets no result code";
    // One shown line in the whole table means that the refused second call added none to the
    // first.
    EXPECT_EQ(Count(QStringLiteral("ShowOnBillFlag = 1")), 1);
    ASSERT_EQ(log.Posted.size(), 1u);
    EXPECT_EQ(log.Posted[0]->EntryType, letError);

    // Assign copies the content of the request but must not carry over its used state, otherwise
    // this post would be refused like the one above. The number is cleared so that the copy draws
    // its own.
    TWareTransaction copy;
    copy.Assign(sale);
    copy.GlobalTransactionNumber = 0;
    EXPECT_TRUE(Post(copy)) << "a copy of a posted request posts";
    EXPECT_NE(copy.GlobalTransactionNumber, sale.GlobalTransactionNumber);
}

// A request gets at most two new numbers after its first one. With base 100 and lines under 100
// and 101, a request carrying 100 moves to 101, then to 102, and posts. With 102 held as well it
// is refused and keeps 102, the last number tried. A request without number starts at 101, so each
// end number lies one higher.
TEST_F(PostingCall, AUsedNumberIsDrawnAgainTwiceAndAThirdCollisionIsRefused)
{
    // Lines under the request's number and the next ones the series gives.
    const struct {
        const char* Why;
        int Taken;
        bool Posted;
        int Offset; // the request's number at the end, from the one it carried
        bool Drawn; // the request carries no number: the first is drawn
    } cases[] = {
        {"one collision", 1, true, 1, false},
        {"two collisions", 2, true, 2, false},
        {"three collisions", 3, false, 2, false},
        // The series' next number is already held: the draw itself finds it so.
        {"a drawn number held", 1, true, 2, true},
        {"two drawn numbers held", 2, true, 3, true},
        {"three drawn numbers held", 3, false, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Lines of the previous case would hold numbers near the new base and would also be
        // counted for folio 1.
        db.Exec("DELETE FROM Transactions");
        const int base = DrawGTN(); // the series gives base + 1, base + 2 next
        for (int i = 0; i < c.Taken; ++i) {
            TWareTransaction taken;
            // The blocking lines go to folio 3, so the counts on folio 1 below see the tested
            // request alone.
            Sale(taken, 3, 1, 1);
            // These requests bring their own numbers, so posting them does not advance the series.
            // When the tested request carries no number, the block starts at base + 1, the first
            // number it will draw.
            taken.GlobalTransactionNumber = base + (c.Drawn ? 1 : 0) + i;
            ASSERT_TRUE(Post(taken)) << taken.ErrorMsg.toStdString();
        }
        TWareTransaction sale;
        Sale(sale, 1, 1, 10);
        sale.GlobalTransactionNumber = c.Drawn ? 0 : base;
        EXPECT_EQ(Post(sale), c.Posted);
        EXPECT_EQ(sale.GlobalTransactionNumber, base + c.Offset);
        EXPECT_EQ(sale.ResultCode, c.Posted ? rcfNone : rcfTransactionCreateValidation);
        EXPECT_EQ(Count(QStringLiteral("FolioNumber = 1")) > 0, c.Posted);
        if (c.Posted) {
            // A posting may write more than one row. Comparing the two counts requires all rows of
            // folio 1 to carry the final number, not just the shown line.
            EXPECT_EQ(Count(QStringLiteral("FolioNumber = 1 AND GlobalTransactionNumber = %1").arg(base + c.Offset)),
                      Count(QStringLiteral("FolioNumber = 1")));
        }
    }
}

TEST_F(PostingCall, ARequestWithoutDepartmentTakesTheAutoChargeDepartmentAsItStandsWhenItPosts)
{
    // One till posting one request after the other while the set-up changes in
    // between: each request finds the departments as they stand then.
    const struct {
        const char* Why;
        const char* Change; // run before the request
        int Department;     // the request's own, 0 for none
        bool OwnNumber;     // the request carries its number: nothing is drawn
        int Expected;
    } cases[] = {
        {"drawn with the number", nullptr, 0, false, 21},
        {"another department became the auto-charge one",
         "UPDATE Departments SET Autocharge = 0 WHERE PK_Department = 21;"
         "INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted,"
         " Autocharge) VALUES (22, '2', 'Spa', 1, 2, 0, 1)",
         0, false, 22},
        {"read by itself when no number is drawn", nullptr, 0, true, 22},
        {"a request's own department stays", nullptr, 21, false, 21},
        {"none left: the request keeps none", "UPDATE Departments SET MarkAsDeleted = 1 WHERE PK_Department = 22", 0,
         false, 0},
        {"none left, no number drawn", nullptr, 0, true, 0},
        {"of the login hotel only",
         "INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted,"
         " Autocharge) VALUES (23, '3', 'Other', 2, 3, 0, 1)",
         0, false, 0},
    };
    // Raised before each use, so the first request with its own number carries 900001 and the next
    // 900002. A repeated number would collide and be drawn again, and the case would no longer
    // cover a request that draws nothing.
    int ownNumber = 900000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // A change may hold several statements, which are split at the semicolon and run one by
        // one, so no statement may contain a semicolon in its text. A null change keeps the set-up
        // of the case before, which is why the order of the table matters.
        if (c.Change)
            for (const QString& statement : QString::fromLatin1(c.Change).split(QLatin1Char(';')))
                db.Exec(statement);
        TWareTransaction sale;
        Sale(sale, 1, 1, 10);
        sale.FK_Department = c.Department;
        if (c.OwnNumber)
            sale.GlobalTransactionNumber = ++ownNumber;
        ASSERT_TRUE(Post(sale)) << sale.ErrorMsg.toStdString();
        EXPECT_EQ(sale.FK_Department, c.Expected);
        // A line without department may hold NULL. COALESCE turns that into 0, the value the
        // request uses for none, so one comparison serves both kinds of case.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COALESCE(FK_DepartmentNumber, 0) FROM Transactions"
                                        " WHERE TransactionNumber = %1")
                             .arg(sale.TransNrShowOnBillOnAdd)),
                  c.Expected);
    }
}

TEST_F(PostingCall, ATransferAlwaysGetsANewNumber)
{
    TPaymentTransaction transfer;
    Sale(transfer, 1, 1, 15, 7);
    transfer.Payment = ptTransfer;
    transfer.TransferToFolioNumber = 3;
    // No line holds 4242, so the new number cannot be explained by a collision: a transfer drops
    // the number it is given even when that number is free.
    transfer.GlobalTransactionNumber = 4242;
    ASSERT_TRUE(Post(transfer)) << transfer.ErrorMsg.toStdString();
    EXPECT_EQ(Count(QStringLiteral("GlobalTransactionNumber = 4242")), 0);
    EXPECT_EQ(Count(QStringLiteral("Payment = 5 AND ShowOnBillFlag = 1")), 2) << "one shown line in each folio";
}

TEST_F(PostingCall, TheDepositKindsSendTheirSignsAndPaymentTypes)
{
    RecordPostings();
    // The price keeps the sign of the entry while the kind sets pieces, correction flag and
    // payment type. Both cancels send -1 piece as a correction and reuse the payment type of the
    // deposit they cancel, so wanted and cancelled wanted differ in pieces and flag but not in
    // payment.
    const struct {
        TDepositChargeType Kind;
        double Price;
        int Ware;
        int Pieces;
        bool Correction;
        TPaymentType Payment;
    } cases[] = {
        {dctDeposit, 50, 3, 1, false, ptCheckInDeposit},
        {dctWantedDeposit, 50, 4, 1, false, ptWantedDeposit},
        {dctReceivedDeposit, -50, 5, -1, false, ptReceivedDeposit},
        {dctCancelWantedDeposit, 50, 4, -1, true, ptWantedDeposit},
        {dctCancelReceivedDeposit, 50, 5, -1, true, ptReceivedDeposit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        // The recorder keeps adding to this list, so it is emptied per case to let index 0 mean
        // the current deposit.
        Calls.clear();
        TPaymentTransaction deposit;
        // Seven pieces are passed in on purpose: the call must replace them by 1 or -1 according
        // to the kind, so a 7 among the sent values would show that the request's own count leaked
        // through.
        Sale(deposit, 1, 7, c.Price, c.Ware);
        deposit.Correction = !c.Correction; // the kind decides, not the request
        deposit.ChargeDepositType = c.Kind;
        // A cancel is sent as a correction, which carries the number it is given.
        if (c.Correction)
            deposit.GlobalTransactionNumber = DrawGTN();
        ASSERT_TRUE(Post(deposit)) << deposit.ErrorMsg.toStdString();
        ASSERT_EQ(Calls.size(), 1u);
        EXPECT_EQ(Calls[0].value(QStringLiteral("Pieces")).toInt(), c.Pieces);
        EXPECT_EQ(Calls[0].value(QStringLiteral("Correction")).toBool(), c.Correction);
        EXPECT_EQ(Calls[0].value(QStringLiteral("Payment")).toInt(), int(c.Payment));
        EXPECT_EQ(deposit.Payment, c.Payment);
    }
}

TEST_F(PostingCall, ADepositOnAReservationGuestWithoutFolioFindsTheGuestsFolio)
{
    TPaymentTransaction deposit;
    // The folio is 0 and the guest number below is 0 too, which leaves reservation 5 as the one
    // hint from which folio 2 has to be found.
    Sale(deposit, 0, 1, 80, 5);
    deposit.PostOnReferenceNumber = 5;
    deposit.PostOnGuestNumber = 0;
    deposit.ChargeDepositType = dctReceivedDeposit;
    ASSERT_TRUE(Post(deposit)) << deposit.ErrorMsg.toStdString();
    EXPECT_EQ(deposit.FolioNumber, 2);
    // The count with the condition must equal the count of the whole table, so a line on another
    // folio or with another payment type fails the test.
    EXPECT_EQ(Count(QStringLiteral("FolioNumber = 2 AND Payment = 12")), Count(QStringLiteral("1 = 1")));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Folios"), 3) << "no folio was made";
}

TEST_F(PostingCall, TheCashDeskFollowsTheFiscalRules)
{
    RecordPostings();
    // The desk is chosen in steps. Without fiscal printing nothing is sent; otherwise the login's
    // cash box wins. With no box the desk is 1, except for a payment type the fiscal unit handles,
    // where nothing is sent. So cash without a box gives no desk with a unit and desk 1 without
    // one, while a transfer gives 1 even with a unit because it is not in the unit's set.
    const struct {
        const char* Why;
        TSetting Fiscal; // hsDUMMYdoNOTuse: no fiscal printing
        int CashBox;
        bool FiscalUnit;
        TPaymentType Payment;
        int Desk; // 0: not sent
    } cases[] = {
        {"no fiscal printing", hsDUMMYdoNOTuse, 7, true, ptNotDefined, 0},
        {"Swedish, the login's cash box", hsFiscalPrinterSweden, 7, true, ptCash, 7},
        {"Norwegian, the login's cash box", hsFiscalPrinterNorway, 7, false, ptNotDefined, 7},
        {"Swedish, no box, a sale", hsFiscalPrinterSweden, 0, true, ptNotDefined, 1},
        {"Norwegian, no box, a sale", hsFiscalPrinterNorway, 0, true, ptNotDefined, 1},
        {"Swedish, no box, cash with a fiscal unit", hsFiscalPrinterSweden, 0, true, ptCash, 0},
        {"Norwegian, no box, cash with a fiscal unit", hsFiscalPrinterNorway, 0, true, ptCash, 0},
        {"Swedish, no box, cash without a fiscal unit", hsFiscalPrinterSweden, 0, false, ptCash, 1},
        {"Norwegian, no box, a transfer with a fiscal unit", hsFiscalPrinterNorway, 0, true, ptTransfer, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Both countries are written for each case, so the one switched on by the case before is
        // switched off again. The dummy setting equals neither and leaves both off.
        for (TSetting fiscal : {hsFiscalPrinterSweden, hsFiscalPrinterNorway})
            ASSERT_TRUE(THotelSetupTX::SetSettingBool(fiscal, fiscal == c.Fiscal, 0));
        GetLoginSMX()->UpdateCashDeskId(c.CashBox);
        FiscalPaymentTypes() = c.FiscalUnit ? TSetOfPaymentTypes{ptVoucher, ptCash, ptCreditCard, ptCurrency,
                                                                 ptGiftCertificateRedeem}
                                            : TSetOfPaymentTypes{};
        Calls.clear();
        TPaymentTransaction posting;
        // The ware has to suit the payment type: 2 for cash, 7 for a transfer and the ordinary
        // ware 1 for a sale.
        const int ware = c.Payment == ptCash ? 2 : c.Payment == ptTransfer ? 7 : 1;
        Sale(posting, 1, 1, 10, ware);
        posting.Payment = c.Payment;
        posting.TransferToFolioNumber = c.Payment == ptTransfer ? 3 : 0;
        ASSERT_TRUE(Post(posting)) << posting.ErrorMsg.toStdString();
        ASSERT_EQ(Calls.size(), 1u);
        EXPECT_EQ(Calls[0].value(QStringLiteral("ACashDesk")).toInt(), c.Desk);
        // An absent value also reads as 0 through toInt, so the check above cannot tell "sent as
        // 0" from "not sent". This one requires the parameter to be missing altogether.
        EXPECT_EQ(Calls[0].contains(QStringLiteral("ACashDesk")), c.Desk != 0);
    }
}

TEST_F(PostingCall, ACurrencyPaymentSendsTheRateOfItsEntry)
{
    RecordPostings();
    TPaymentTransaction euro;
    Sale(euro, 1, 1, 100, 10);
    euro.Payment = ptCurrency;
    // The rate is set on the payment data of this request. Its decimals show that the value
    // reaches the procedure as a currency amount and is not cut to a whole number.
    euro.PaymentDataCopy().Rate = TCurrency::FromDouble(745.25);
    Post(euro); // the posting model decides what a currency line writes
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(TCurrency::VarToCurrencyDef(Calls[0].value(QStringLiteral("ExchangeRateOverwrite")), {}),
              TCurrency::FromDouble(745.25));
}

TEST_F(PostingCall, AFailureAnywhereAnswersFalseAndLeavesNothingBehind)
{
    // The three cases fail at different depths: inside the procedure, in its answer, and in a step
    // that runs after the procedure has already written its lines. The last one is what proves
    // that written rows are rolled back.
    const struct {
        const char* Why;
        int Ware;
        int ErrorLevel;
        bool AfterFails;
    } cases[] = {
        {"the procedure raises", 99, 0, false},
        {"the procedure answers an error level", 1, 3, false},
        {"the step after the procedure fails", 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // The recorder is set again in each round because it also supplies the error level the
        // procedure answers; 0 lets the real outcome stand.
        RecordPostings(c.ErrorLevel);
        TTransactionMX manager;
        if (c.AfterFails)
            manager.AfterTransaction = [](TCharge*, TTransactionMX*) {
                throw EOrvantaException(QStringLiteral("PostingCall"), QStringLiteral("After"), QStringLiteral("no"));
            };
        TWareTransaction sale;
        Sale(sale, 1, 1, 10, c.Ware);
        // The card gives the posting a second table to write, so the check on TransactionCard
        // below covers more than the transaction lines.
        sale.CardId = QStringLiteral("CARD-1");
        TRecordingLog log;
        SetGlobalLog(&log);
        EXPECT_FALSE(Post(sale, manager));
        SetGlobalLog(nullptr);
        EXPECT_EQ(sale.ResultCode, rcfTransactionCreateSQL);
        EXPECT_TRUE(sale.ErrorMsg.startsWith(QStringLiteral("Folio=1; Text=; EMsg="))) << sale.ErrorMsg.toStdString();
        // The counter goes back to 0 with the rollback. If it stayed at 1, a retry with the same
        // request would be refused as already posted.
        EXPECT_EQ(sale.UsedCounter(), 0) << "a failed request may be posted again";
        // The line number must not survive either, since it would point to a row that was rolled
        // back.
        EXPECT_EQ(sale.TransNrShowOnBillOnAdd, 0);
        EXPECT_EQ(Count(QStringLiteral("1 = 1")), 0) << "the caller committed, and nothing was there";
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TransactionCard"), 0);
        ASSERT_FALSE(log.Posted.empty());
        EXPECT_EQ(log.Posted.back()->EntryType, letError);
    }
}

TEST_F(PostingCall, ARequestWithoutHotelIsBookedOnItsRoomsOrReservationsHotel)
{
    // Customer 1002 stands for hotel number 2. The cases expect the customer number and not the
    // hotel number, so a hotel found as 2 still has to be translated to 1002.
    db.Exec(
        "INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName, LocalHotel, MarkAsDeleted)"
        " VALUES (1002, 7, 2, 'Harbour Hotel', 0, 0)");
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber) VALUES (101, 101, 2)");
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, FkCustomerHotel, HOTELNUMBER)"
            " VALUES (5, 0, 1002, 2)");
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER) VALUES (6, 0, 2)");
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType) VALUES (7, 0)");
    // The shared hotel list is dropped after the inserts, because a list loaded earlier would not
    // know customer 1002.
    TCustomerFX::ResetSharedHotels();
    RecordPostings();
    // The room is tried before the reservation: room 101 settles the first case although
    // reservation 7 has no hotel. Room 999 does not exist, so that case falls through to
    // reservation 6, which has a hotel number but no hotel customer. A reservation that is given
    // but has no hotel is an error; the chain's first hotel is used when neither room nor
    // reservation is given.
    const struct {
        const char* Why;
        int Room;
        int Reservation;
        bool Posted;
        int Hotel;
    } cases[] = {
        {"the room's hotel", 101, 7, true, 1002},
        {"the reservation's hotel", 0, 5, true, 1002},
        {"the hotel number of the reservation", 999, 6, true, 1002},
        {"a reservation without hotel", 0, 7, false, 0},
        {"neither: the chain's first hotel", 0, 0, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        Calls.clear();
        TWareTransaction sale;
        Sale(sale, 1, 1, 10);
        sale.RoomNumber = c.Room;
        sale.PostOnReferenceNumber = c.Reservation;
        EXPECT_EQ(Post(sale, 0), c.Posted);
        if (c.Posted) {
            ASSERT_EQ(Calls.size(), 1u);
            EXPECT_EQ(Calls[0].value(QStringLiteral("HotelCustomerNumber")).toInt(), c.Hotel);
        } else {
            // The refusal comes before the procedure is called, so nothing may have been recorded.
            EXPECT_TRUE(Calls.empty());
            EXPECT_TRUE(sale.ErrorMsg.contains(QStringLiteral("HotelNumber could not be read from Reservation 7")))
                << sale.ErrorMsg.toStdString();
        }
    }
}

TEST_F(PostingCall, APartialMoveDrawsItsTwoNumbersAsOneBlock)
{
    TWareTransaction move;
    // A negative piece count with a target folio takes one piece out of folio 1 and puts it into
    // folio 2. TwoGTNatMove gives each side its own number.
    Sale(move, 1, -1, 10);
    move.MovedFolioNumber = 2;
    move.TwoGTNatMove = true;
    ASSERT_TRUE(Post(move)) << move.ErrorMsg.toStdString();
    const int first = move.FirstGlobaltransactionNumber;
    EXPECT_GT(first, 0);
    EXPECT_EQ(move.LastGTN, first + 1);
    // The first number belongs to the folio the piece leaves and the second to the folio that
    // receives it.
    EXPECT_GT(Count(QStringLiteral("FolioNumber = 1 AND GlobalTransactionNumber = %1").arg(first)), 0);
    EXPECT_GT(Count(QStringLiteral("FolioNumber = 2 AND GlobalTransactionNumber = %1").arg(first + 1)), 0);
    // If just the first number had been drawn and the second computed from it, the series would
    // now hand out first + 1 again, and the next request would collide.
    EXPECT_EQ(DrawGTN(), first + 2) << "both numbers were taken from the series";
}

TEST_F(PostingCall, AWareSaleIsCompletedFromTheWareAndTheLoginOrRefused)
{
    // Ware 9 is made to accept a price of 0, while ware 1 keeps refusing it, so the two zero-price
    // cases differ in the ware alone.
    db.Exec("UPDATE Ware SET AllowZeroPrice = 1 WHERE WareNumber = 9");
    TWareFX wares;
    wares.SelectSharedActive();
    wares.Open();
    const struct {
        const char* Why;
        bool SignedIn;
        int Ware;
        int Pieces;
        double Price;
        bool Result;
    } cases[] = {
        {"a priced sale", true, 1, 2, 10, true},
        {"no pieces", true, 1, 0, 10, false},
        {"price 0 of a ware that forbids it", true, 1, 1, 0, false},
        {"price 0 of a ware that allows it", true, 9, 1, 0, true},
        {"nobody signed in", false, 1, 1, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        if (!c.SignedIn)
            GetLoginSMX()->Logout(false, false);
        // The request reads its ware from the current record of this data set, so the record has
        // to be located before CreateTransaction runs.
        ASSERT_TRUE(wares.Locate(QStringLiteral("WareNumber"), {c.Ware}));
        TWareTransaction sale;
        sale.Ware = &wares;
        sale.FolioNumber = 1;
        sale.Pieces = c.Pieces;
        sale.Price = TCurrency::FromDouble(c.Price);
        sale.WareTextOverwrite = QStringLiteral("  Pint  ");
        sale.CardId = QStringLiteral("CARD-%1").arg(c.Ware);
        int posted = 0;
        // CreateTransaction completes and checks the request, then hands it to the callback for
        // the actual posting. A refused request must never reach the callback, which is what the
        // counter verifies.
        EXPECT_EQ(sale.CreateTransaction([&](TCharge* ACharge) {
            ++posted;
            EXPECT_TRUE(Post(*ACharge));
        }),
                  c.Result);
        EXPECT_EQ(posted, c.Result ? 1 : 0);
        if (c.Result) {
            EXPECT_EQ(sale.WareNumber, c.Ware);
            EXPECT_EQ(sale.CountryNumber, -1);
            // The overwrite text was given with blanks on both sides and has to lose them.
            EXPECT_EQ(sale.WareTextOverwrite, QStringLiteral("Pint"));
            EXPECT_EQ(sale.UserIDNumber, 301);
            EXPECT_EQ(sale.HotelCustomerNumber, 1);
            EXPECT_EQ(
                Scalar(QStringLiteral("SELECT GlobalTransactionNumber FROM TransactionCard WHERE Card = 'CARD-%1'")
                           .arg(c.Ware)),
                sale.GlobalTransactionNumber)
                << "the card is linked to the posting";
        }
        // The case without a user signed out the shared login, so user 301 is signed in again
        // before anything else relies on it.
        if (!c.SignedIn) {
            ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(301, 1), erNone);
        }
    }
}

TEST_F(PostingCall, UnderSeparateBookkeepingAWareOfAnotherHotelIsRefused)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBookkeepingPerHotel, true, 0));
    db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted)"
            " VALUES (22, '2', 'Harbour bar', 2, 2, 0)");
    // Beer is sold at the login hotel's bar, the room ware only at the other hotel's.
    db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (1, 21, 1)");
    // Ware 9 is linked to department 22 of hotel 2 alone, which makes it foreign to the login
    // hotel. Without the links there would be nothing to tell the two wares apart.
    db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (9, 22, 1)");
    const struct {
        const char* Why;
        int Ware;
        bool Correction;
        bool Posted;
    } cases[] = {
        {"a ware of the login hotel", 1, false, true},
        {"a ware of another hotel", 9, false, false},
        {"a correction is not checked", 9, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TWareTransaction sale;
        Sale(sale, 1, c.Correction ? -1 : 1, 10, c.Ware);
        sale.Correction = c.Correction;
        // A correction is sent with the number it carries, so it needs a real one from the series;
        // a plain sale leaves 0 and draws its own.
        sale.GlobalTransactionNumber = c.Correction ? DrawGTN() : 0;
        EXPECT_EQ(Post(sale), c.Posted);
        EXPECT_EQ(sale.ResultCode, c.Posted ? rcfNone : rcfTransactionCreateValidation);
        // The message is expected exactly when the request is refused, so this also fails if a
        // posted request is left with the error text.
        EXPECT_EQ(sale.ErrorMsg.startsWith(QStringLiteral("WareAllowedOnLoginHotelCheck Failed during Separate "
                                                          "Bookkeeping:\rWareNumber=9 IsFound=")),
                  !c.Posted)
            << sale.ErrorMsg.toStdString();
    }
}

// Deletion notes: settings on, a minimum of 5.00, the note callback answering from a list.
class PostingCallNotes : public TPostingCallTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the settings and the cancellation code below
        // are written to the database it prepares.
        TPostingCallTest::SetUp();
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsEnableDeleteTransactionNote, true, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsMinimumDeleteTransactionNote, 5, 0));
        // The callback answers with reason 11, so that code must exist in the table.
        db.Exec("INSERT INTO CancellationCodes (Number, CancellationCodeType, Text) VALUES (11, 1, 'Broken')");
        // The callback notes the line, reports that the form was shown, and takes the next answer
        // off the list. A false answer or an empty list counts as cancelled, so a test that
        // expects a note must queue a true first.
        const auto ask = [this](TDbState*, int ALine, TDeleteNote& ANote, bool, bool& AShown, const QString&) {
            Asked << ALine;
            AShown = true;
            if (Answers.isEmpty() || !Answers.takeFirst())
                return false;
            ANote.Reason = 11;
            // The text is numbered by how many questions have been asked so far: the second
            // question gives "note 2" even if the first was cancelled. A test can thus find the
            // latest note by its text.
            ANote.Text = QStringLiteral("note %1").arg(Asked.size());
            return true;
        };
        // Single requests and PostMoveDelete go through different managers, so both get the same
        // callback and share one list of questions and answers.
        FManager.ShowDeleteTranNoteForm = ask;
        TTransactionMX::Shared().ShowDeleteTranNoteForm = ask;
    }

    // A posted sale line: its shown line's number.
    int Line(int AFolio, int APieces, double APrice)
    {
        TWareTransaction sale;
        Sale(sale, AFolio, APieces, APrice);
        EXPECT_TRUE(Post(sale)) << sale.ErrorMsg.toStdString();
        return sale.TransNrShowOnBillOnAdd;
    }

    // Line numbers in the order they were asked about. Its size also numbers the note texts, so
    // clearing it restarts them at "note 1".
    QList<int> Asked;
    QList<bool> Answers;
};

TEST_F(PostingCallNotes, AReversalAboveTheMinimumAsksForANoteAndACancelledOnePostsNothing)
{
    const struct {
        const char* Why;
        double Price;
        bool Answer;
        bool Asked;
        bool Posted;
    } cases[] = {
        {"above the minimum, noted", 10, true, true, true},
        {"above the minimum, cancelled", 10, false, true, false},
        {"below the minimum", 4, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // The line to reverse is posted first, and the rows are counted after it, so that a larger
        // count later can come from the correction alone.
        const int line = Line(1, 1, c.Price);
        const int rows = Count(QStringLiteral("1 = 1"));
        Asked.clear();
        // The list is replaced, not extended, because an answer that no question used up would
        // otherwise serve the wrong case.
        Answers = {c.Answer};
        TWareTransaction correction;
        Sale(correction, 1, -1, c.Price);
        correction.Correction = true;
        correction.MovedTransactionNumber = line;
        EXPECT_EQ(Post(correction), c.Posted);
        EXPECT_EQ(!Asked.isEmpty(), c.Asked);
        EXPECT_EQ(Count(QStringLiteral("1 = 1")) > rows, c.Posted);
        if (c.Asked && c.Posted) {
            EXPECT_EQ(
                Scalar(QStringLiteral("SELECT COUNT(*) FROM TransactionDeleteNote WHERE FK_TransactionNumber = %1")
                           .arg(correction.TransNrShowOnBillOnAdd)),
                1)
                << "the note is on the line the posting reported";
        }
    }
    // Across the three cases one note remains: the cancelled reversal left none and the one below
    // the minimum of 5 was never asked about.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TransactionDeleteNote"), 1);
}

TEST_F(PostingCallNotes, ThreeDeletionsWithTheSecondNoteCancelledDeleteTheFirstAndThird)
{
    const QList<int> lines = {Line(1, 1, 10), Line(1, 1, 20), Line(1, 1, 30)};
    Answers = {true, false, true};
    TSelectedProperties selection;
    for (int line : lines)
        selection.Items << QString::number(line);
    ASSERT_TRUE(TTransactionMX::PostMoveDelete(selection, 301, 1));
    // The questions come in the order of the selection, and the cancelled second one does not end
    // the run. With the answers true, false, true, the lists below must hold the first and third
    // line.
    EXPECT_EQ(Asked, lines);
    EXPECT_EQ(TTransactionMX::Shared().TransactionCSV, QStringLiteral("%1,%2").arg(lines[0]).arg(lines[2]));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(
            Scalar(QStringLiteral("SELECT MovedDeleted FROM Transactions WHERE TransactionNumber = %1").arg(lines[i])),
            i == 1 ? 0 : 1)
            << "line " << i + 1;
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM TransactionDeleteNote WHERE FK_TransactionNumber = %1")
                             .arg(lines[i])),
                  i == 1 ? 0 : 1)
            << "line " << i + 1;
    }
}

TEST_F(PostingCallNotes, UnderSwedishRulesAMoveWithoutCashBoxDoesNothingAndADeletionGoesAhead)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFiscalPrinterSweden, true, 0));
    // Notes are switched off because the answer list is empty: a question would count as cancelled
    // and stop the deletion for a reason other than the fiscal rules.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsEnableDeleteTransactionNote, false, 0));
    const int line = Line(1, 1, 10);
    TSelectedProperties selection;
    selection.Items << QString::number(line);
    // The same selection serves both actions: with a folio number here it is a move to folio 3,
    // and with 0 it is a deletion. The refused move must leave the line live, otherwise the
    // deletion afterwards would have nothing to work on.
    selection.SenderFolioNumber = 3;
    EXPECT_FALSE(TTransactionMX::PostMoveDelete(selection, 301, 1));
    EXPECT_EQ(Count(QStringLiteral("FolioNumber = 3")), 0);
    EXPECT_EQ(Count(QStringLiteral("MovedDeleted = 1")), 0);
    selection.SenderFolioNumber = 0;
    EXPECT_TRUE(TTransactionMX::PostMoveDelete(selection, 301, 1));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT MovedDeleted FROM Transactions WHERE TransactionNumber = %1").arg(line)),
              1);
}

// Reductions of a line through the request: the line read as the folio shows it,
// then cut by UpdateReductionPart and posted.
TEST_F(PostingCallNotes, ReductionsOfAPartAWholeLineAndARoomLine)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsEnableDeleteTransactionNote, false, 0));
    // Taking 1 of 3 pieces leaves two live lines, 3 and -1, which add up to 2. Taking all 3
    // retires the line itself, so none stays live. A room line is not split: asking for 1 of 3
    // nights removes the whole line.
    const struct {
        const char* Why;
        int Ware;
        TWareGroupType Group;
        int ReductionPieces;
        int ShownAfter; // live shown lines of the folio afterwards
        int PiecesAfter;
    } cases[] = {
        {"1 of 3 pieces", 1, wgtware, 1, 2, 2},
        {"the whole line", 1, wgtware, 3, 0, 0},
        {"1 of 3 room nights", 9, wgtRooms, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM Transactions");
        TWareTransaction sale;
        Sale(sale, 1, 3, 10, c.Ware);
        ASSERT_TRUE(Post(sale)) << sale.ErrorMsg.toStdString();
        TBaseQuery row;
        // The aliases give the columns the names under which UpdateCommon looks them up, so the
        // row resembles one read for the folio.
        row.SetCommand(
            QStringLiteral("SELECT TransactionNumber, GlobalTransactionNumber, WareNumber, Note,"
                           " FK_DepartmentNumber AS FK_Department, DepositfollowupNumber AS DepositFollowupNumber,"
                           " Pieces FROM Transactions WHERE TransactionNumber = %1")
                .arg(sale.TransNrShowOnBillOnAdd));
        row.Open();
        TWareTransaction reduction;
        reduction.UpdateCommon(row, 1, 301);
        // The line's own figures follow the group: 3 pieces at 10 make 30. The currency part of
        // the reduction stays empty, so the cut is made by pieces.
        reduction.UpdateReductionPart({c.ReductionPieces, TCurrency()}, c.Group, 3, 10, 30, 0, false);
        ASSERT_TRUE(Post(reduction)) << reduction.ErrorMsg.toStdString();
        EXPECT_EQ(Count(QStringLiteral("FolioNumber = 1 AND ShowOnBillFlag = 1 AND MovedDeleted = 0")), c.ShownAfter);
        // With no live line left SUM gives NULL, which COALESCE turns into the expected 0.
        EXPECT_EQ(Scalar("SELECT COALESCE(SUM(Pieces), 0) FROM Transactions WHERE FolioNumber = 1"
                         " AND ShowOnBillFlag = 1 AND MovedDeleted = 0"),
                  c.PiecesAfter);
    }
}

// A partial move's note belongs to its reduction line, which the procedure reports;
// on PostgreSQL another connection posts all the while, so no line number can be
// guessed from another.
TEST_F(PostingCallNotes, APartialMovesNoteLandsOnItsReductionLine)
{
    {
        // The procedure's own parameter list tells whether it reports the reduction line. Without
        // that output the note could not be tied to its line, so the test is skipped and not
        // failed.
        TExtStoredProc probe(QStringLiteral("Postering"));
        if (!probe.Params().FindParam(QStringLiteral("TransNrReductionOnAdd")))
            GTEST_SKIP() << "Postering does not report TransNrReductionOnAdd yet: the reduction line of a partial "
                            "move is unknown to the posting call";
    }
    // The note is asked for on negative postings and the minimum is lowered to 0, so each move
    // below asks once and uses the one answer queued for it.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsDeleteNoteOnAllNegative, true, 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsMinimumDeleteTransactionNote, 0, 0));
    // The flag is written by the test and read by the writer thread, so it has to be atomic.
    std::atomic<bool> stop{false};
    std::thread writer;
    if (TTestDatabase::UsePostgres())
        writer = std::thread([&] {
            // The writer counts up its own numbers from 900000 and does not touch the series,
            // because the moves must still get two neighbouring numbers from it.
            for (int gtn = 900000; !stop; ++gtn) {
                // Each sale has its own unit of work and is committed at once, so its line numbers
                // fall between those of the moves running at the same time.
                TXStateGuard unit(QStringLiteral("PostingCall.Writer"));
                TExtStoredProc sale(QStringLiteral("Postering"), unit.State());
                for (const auto& [name, value] : std::initializer_list<std::pair<const char*, int>>{
                         {"FolioNumber", 3}, {"WareNumber", 1}, {"Pieces", 1}, {"GlobalTransactionNumber", gtn}})
                    sale.ParamByName(QLatin1String(name)).Value = value;
                sale.SetParamAsCurrency(QStringLiteral("Price"), TCurrency::FromInt(1));
                sale.ExecProc();
                unit.Commit();
            }
        });
    // More rounds are run against the competing writer, since an overlap depends on timing;
    // without it three rounds show the same result.
    const int moves = TTestDatabase::UsePostgres() ? 20 : 3;
    for (int i = 0; i < moves; ++i) {
        SCOPED_TRACE(i);
        Answers = {true};
        TWareTransaction move;
        Sale(move, 1, -1, 10);
        move.MovedFolioNumber = 2;
        move.TwoGTNatMove = true;
        move.ProductWareLinkNumber = 0;
        ASSERT_TRUE(Post(move)) << move.ErrorMsg.toStdString();
        EXPECT_EQ(move.LastGTN, move.FirstGlobaltransactionNumber + 1);
        TBaseQuery note;
        note.SetCommand(QStringLiteral("SELECT T.FolioNumber, T.GlobalTransactionNumber, T.ShowOnBillFlag FROM"
                                       " TransactionDeleteNote N JOIN Transactions T ON T.TransactionNumber ="
                                       " N.FK_TransactionNumber WHERE N.Note = :pNote"));
        // Asked was just extended by this move, so its size names the note written in this round
        // and not one from an earlier round.
        note.CommandParams().Set(QStringLiteral("pNote"), QStringLiteral("note %1").arg(Asked.size()));
        note.Open();
        ASSERT_EQ(note.RecordCount(), 1);
        EXPECT_EQ(note.FieldValue(0).toInt(), 1) << "the reduction is in the folio the part left";
        // The line must carry the first of the two numbers, the one of the folio the piece left. A
        // note on the receiving line would show folio 2 and the second number.
        EXPECT_EQ(note.FieldValue(1).toInt(), move.FirstGlobaltransactionNumber);
        EXPECT_TRUE(note.FieldValue(2).toBool());
    }
    // The flag is raised before the join, because the writer loops until it sees it and the join
    // would otherwise wait forever.
    stop = true;
    if (writer.joinable())
        writer.join();
}

} // namespace

} // namespace vendrix
