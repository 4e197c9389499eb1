// The check-in of a restaurant table on both engines, on the till of the posting
// tests: the table line seated (the bowling lanes following a bowling table), a
// reservation of tables only put in house with its received deposits moved to
// check-in deposits and its deposit follow-ups cancelled, and the refusals.

#include "HallLinesFixture.h"
#include "PostingCallFixture.h"
#include "reservations/model/ReservationFollowUps.h"
#include "types/FollowUpTypes.h"
#include "wares/WareTL.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Keeps the cancellations asked of the follow-ups.
class TCancelledFollowUps : public TNoReservationFollowUps {
public:
    struct TCancel {
        int Reference, Guest;
        TFollowUpTypeSet Types;
    };
    QList<TCancel> Cancelled;
    bool CancelActive(TDbState*, int AReference, int AGuest, TFollowUpTypeSet ATypes) override
    {
        // No follow-up row is changed here: the call is recorded and answered as a success, so a
        // test checks what was asked for, not what is stored.
        Cancelled << TCancel{AReference, AGuest, ATypes};
        return true;
    }
};

class TableCheckIn : public TPostingCallTest {
protected:
    void SetUp() override
    {
        TPostingCallTest::SetUp();
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (7, 1, 0)");
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (7, 0, 0)");
        // Table 601 (hall details from the fake), line 71 of the head, with folio 1
        // as the table's folio.
        TableLine(71, 0);
        db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber,"
                " ChairNumber) VALUES (1, 71, 1, 0)");
        // A plain table by default, so no lanes are involved; the bowling test replaces this entry
        // before its first check-in.
        halls->Details[601] = {htrtTable, true, true};
    }

    void TableLine(int ALine, int AGuest, int ATableStatus = 0)
    {
        db.Exec(QStringLiteral("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber,"
                               " GuestNo, ConferenceRoomNumber, TableBooking, TableStatus, ArrivalDate)"
                               " VALUES (%1, 7, %2, 601, 1, %3, '20240601')")
                    .arg(ALine)
                    .arg(AGuest)
                    .arg(ATableStatus));
    }
    // A received deposit of the amount on the table's folio.
    void ReceivedDeposit(double AAmount)
    {
        TCharge deposit;
        Sale(deposit, 1, 1, AAmount, 5);
        deposit.PostOnReferenceNumber = 7;
        deposit.ChargeDepositType = dctReceivedDeposit;
        ASSERT_TRUE(Post(deposit)) << deposit.ErrorMsg.toStdString();
    }
    void OpenDepositFollowUp()
    {
        TSqlParams date;
        date.Set(QStringLiteral("d"), QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
        db.Exec(QStringLiteral("INSERT INTO FollowUp (FollowUpNumber, Date, Type, State) VALUES (901, :d, %1, %2)")
                    .arg(int(futDeposit))
                    .arg(int(fusNew)),
                date);
        db.Exec(
            "INSERT INTO ReservationFollowUpXTab (FollowUpNumber, ReferenceNumber, GuestNumber) VALUES (901, 7, 0)");
    }
    bool CheckIn(int AReference, int ALine)
    {
        int reference = AReference;
        TXStateGuard unit(QStringLiteral("TableCheckInTest"));
        const bool result = TReservationMX::CheckInTable(unit.State(), reference, ALine, QDateTime(), QDateTime());
        // Committed for a refusal as well, so whatever a refused check-in had written would show
        // up in the checks that follow.
        unit.Commit();
        EXPECT_EQ(reference, AReference) << "the reference is not changed";
        return result;
    }
    int HeadStatus() { return Scalar("SELECT Status FROM Reservations WHERE ReferenceNumber = 7 AND GuestNumber = 0"); }
    int TableStatus(int ALine)
    {
        return Scalar(QStringLiteral("SELECT COALESCE(TableStatus, 0) FROM ReservationConferenceLine"
                                     " WHERE ReservationConfLineNumber = %1")
                          .arg(ALine));
    }
    double Sum(const QString& AWhere)
    {
        // AWhere is appended after the last AND, so a condition with OR needs its own parentheses.
        // Hidden and moved lines are left out, and no matching line gives 0 through COALESCE; -1
        // stands for a query without a row, which no expected amount equals.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT COALESCE(SUM(PriceOverwrite * Pieces), 0) FROM Transactions"
                                             " WHERE ShowOnBillFlag = 1 AND MovedDeleted = 0 AND ")
                              + AWhere);
        return q.next() ? q.value(0).toDouble() : -1;
    }

    // Members are built in this order: each fake exists before its install takes it, and both are
    // in place before SetUp fills Details. The shared pointers stay with the fixture so that tests
    // can read what the fakes recorded.
    std::shared_ptr<TFakeHalls> halls = std::make_shared<TFakeHalls>();
    TServiceInstall<THallBookings, IHallBookings> hallsInstalled{halls};
    std::shared_ptr<TCancelledFollowUps> followUps = std::make_shared<TCancelledFollowUps>();
    TServiceInstall<TReservationFollowUps, IReservationFollowUps> followUpsInstalled{followUps};
};

TEST_F(TableCheckIn, ATableOnlyReservationGoesInHouseWithItsDepositsMovedToTheFolio)
{
    ReceivedDeposit(80);
    ReceivedDeposit(20);
    OpenDepositFollowUp();
    // Taken before the check-in and compared with the moved amount afterwards: 80 + 20 = 100 under
    // payment 12 must come back as 100 under payment 10.
    const double received = Sum(QStringLiteral("Payment = 12"));
    ASSERT_DOUBLE_EQ(received, 100);

    EXPECT_TRUE(CheckIn(7, 71));
    EXPECT_EQ(TableStatus(71), int(rsInhouse));
    EXPECT_EQ(HeadStatus(), int(rsInhouse));
    // Recount: every received deposit of the table's folio became a check-in
    // deposit of the same amount on that folio.
    EXPECT_DOUBLE_EQ(Sum(QStringLiteral("Payment = 10 AND FolioNumber = 1")), received);
    // The sum alone would also accept one merged line of 100, so the lines are counted: 80 and 20
    // stay apart.
    EXPECT_EQ(Count(QStringLiteral("Payment = 10 AND ShowOnBillFlag = 1")), 2) << "one shown line a deposit";
    ASSERT_EQ(followUps->Cancelled.size(), 1) << "the open deposit follow-up is cancelled";
    EXPECT_EQ(followUps->Cancelled.first().Reference, 7);
    EXPECT_EQ(followUps->Cancelled.first().Guest, 0);
    EXPECT_TRUE(followUps->Cancelled.first().Types == TFollowUpTypeSet{futDeposit});
    EXPECT_TRUE(halls->StatusChanges.isEmpty()) << "no bowling table";
}

TEST_F(TableCheckIn, WhatIsCheckedInDependsOnTheReservationAndTheLine)
{
    struct Case {
        const char* Why;
        const char* Arrange; // a statement run before the check-in, or ""
        int Reference;
        int Line;
        bool Result;
        int LineStatus;
        int HeadStatus;
    };
    const Case cases[] = {
        {"a reservation out of house: refused, the line untouched",
         "UPDATE Reservations SET Status = 6 WHERE ReferenceNumber = 7", 7, 71, false, 0, int(rsOutOfHouse)},
        {"a cancelled reservation: refused", "UPDATE Reservations SET Status = 7 WHERE ReferenceNumber = 7", 7, 71,
         false, 0, int(rsCancelled)},
        {"no reference", "", -1, 71, false, 0, 0},
        {"a room beside the table: the table seated, the reservation left as it is",
         "INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (7, 0, 1)", 7, 71, true,
         int(rsInhouse), 0},
        {"a person's table line on a table-only reservation: in house, the deposits stay",
         "INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
         " ConferenceRoomNumber, TableBooking, TableStatus, ArrivalDate) VALUES (72, 7, 1, 601, 1, 0, '20240601')",
         7, 72, true, int(rsInhouse), int(rsInhouse)},
        {"an unknown line still puts a table-only reservation in house", "", 7, 99, true, -1, int(rsInhouse)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // The cases share one database, so what an earlier one left is undone first; the room row,
        // for one, would keep the next reservation from being table-only.
        db.Exec("DELETE FROM Transactions");
        db.Exec("DELETE FROM ReservationRoomLineXTab");
        db.Exec("DELETE FROM ReservationConferenceLine WHERE ReservationConfLineNumber <> 71");
        db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 0");
        db.Exec("UPDATE Reservations SET Status = 0");
        ReceivedDeposit(80);
        if (*c.Arrange)
            db.Exec(c.Arrange);
        EXPECT_EQ(CheckIn(c.Reference, c.Line), c.Result);
        if (c.LineStatus >= 0) {
            EXPECT_EQ(TableStatus(c.Line), c.LineStatus);
        }
        EXPECT_EQ(HeadStatus(), c.HeadStatus);
        EXPECT_EQ(Count(QStringLiteral("Payment = 10")), 0) << "no deposit moves";
        EXPECT_DOUBLE_EQ(Sum(QStringLiteral("Payment = 12")), 80);
    }
    // The fake has gathered calls over the whole loop, so this one check covers all six cases.
    EXPECT_TRUE(followUps->Cancelled.isEmpty()) << "no open deposit follow-up";
}

TEST_F(TableCheckIn, ABowlingTableSeatsTheLanesOnceAndASeatedLineIsNotWrittenAgain)
{
    halls->Details[601] = {htrtBowling, true, true};
    EXPECT_TRUE(CheckIn(7, 71));
    ASSERT_EQ(halls->StatusChanges.size(), 1);
    const TFakeHalls::TStatusChange change = halls->StatusChanges.first();
    EXPECT_EQ(change.Reference, 7);
    EXPECT_TRUE(change.Tables);
    // The outer parentheses keep the comma between the two kinds from being taken as a macro
    // argument separator. The list comparison also fixes the order, bowling before schedule.
    EXPECT_EQ(change.Kinds, (QList<THallTypeResourceType>{htrtBowling, htrtBowlingSchedule}));
    EXPECT_EQ(change.Status, rsInhouse);

    // Seated already: the line and the lanes are left, the reservation part runs.
    db.Exec("UPDATE Reservations SET Status = 0");
    EXPECT_TRUE(CheckIn(7, 71));
    EXPECT_EQ(halls->StatusChanges.size(), 1) << "a seated line is not written again";
    EXPECT_EQ(HeadStatus(), int(rsInhouse));
}

TEST_F(TableCheckIn, TheFeeIsPostedOnTheFolioOnlyWhenTheStatusOrTheCallAsksForIt)
{
    // The cancellation fee is 25 % of the stay: ware 11 of a fee group.
    db.Exec(
        QStringLiteral("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (4, %1, 4, 'Fees')")
            .arg(int(wgtFee)));
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement, PriceInPercent) VALUES (11, 4, 0, 2000, 'Cancellation fee', 1, 0, 1)");
    db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (8, 1, 0)");
    // The percentage and the price of the stay give the fee of the cases: 400 * 25 / 100 = 100.
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, TotalPrice, CancellationPercent)"
            " VALUES (8, 1, 0, 400, 25)");
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
            " VALUES (8, 1, 1, 8, 1)");
    struct Case {
        const char* Why;
        int Status;
        bool IgnoreStatuses;
        double Fee; // answered and posted
    };
    const Case cases[] = {
        {"a confirmed stay asks for no fee", int(rsConfirmed), false, 0},
        {"a cancelled stay: 25 % of 400", int(rsCancelled), false, 100},
        {"a no-show: the same", int(rsNoShow), false, 100},
        {"a stay in house only when the call ignores the statuses", int(rsInhouse), true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // Clears the fee posted by the case before; otherwise the no-show would find 200 on the
        // folio instead of 100.
        db.Exec("DELETE FROM Transactions");
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE ReferenceNumber = 8").arg(c.Status));
        // Declared outside the block so that the answer outlives the unit of work, which is
        // committed and gone before the folio is read.
        TCurrency fee;
        {
            TXStateGuard unit(QStringLiteral("TableCheckInTest"));
            fee = TTransactionFX::ChargeAndCalcCancellationFee(unit.State(), 8, 1, 21, 301, 0, false, -1,
                                                               c.IgnoreStatuses, false, false);
            unit.Commit();
        }
        // The answered fee and the shown lines are checked apart: a fee that was calculated but
        // not posted would pass here and fail the recount.
        EXPECT_DOUBLE_EQ(fee.ToDouble(), c.Fee);
        // Recount: what the folio shows of the fee ware.
        EXPECT_DOUBLE_EQ(Sum(QStringLiteral("WareNumber = 11 AND FolioNumber = 8")), c.Fee);
    }
}

} // namespace

} // namespace vendrix
