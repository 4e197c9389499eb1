// The allotment operations on a database: the release window, the overlap of a
// group product, the reservations that use an allotment, the lookups and the
// hotel links.

#include "AllotmentsFixture.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "rooms/allotments/AllotmentFX.h"
#include "rooms/allotments/AllotmentHotelXTABFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class AllotmentOperations : public TAllotmentsTest {};

TEST_F(AllotmentOperations, ReleaseSetsTheWindowsLinesToTheirBookedRooms)
{
    struct Case {
        int ReleaseDays;
        QList<int> Held; // 10, 11, 12 January
    };
    // Counted from 9 January, 3 days reach the 10th and 11th but not the 12th. The booking arrives
    // on the 10th and leaves on the 11th, so it needs one room on the 10th and none on the 11th:
    // 1, 0, and the 12th stays at 5. With 0 days nothing is released.
    const Case cases[] = {{0, {5, 5, 5}}, {3, {1, 0, 5}}};
    for (const Case& c : cases) {
        db.Exec("DELETE FROM AllotmentLines");
        for (const char* day : {"20240110", "20240111", "20240112"})
            AddLine(1, doubleType, day, 5);
        db.Exec(QStringLiteral("UPDATE Allotments SET ReleaseDays = %1").arg(c.ReleaseDays));
        // Without this the booking of the first case would add to that of the second.
        db.Exec("DELETE FROM ReservationRoomLineXTab");
        AddBooking(1, 1, doubleType, 0, "20240110", "20240111");
        {
            // Committed at the end of the block, before Held reads the lines.
            TXStateGuard work(QStringLiteral("AllotmentOperations.Release"));
            TAllotmentFX allotments(work.State());
            allotments.ReleaseAllotment(work.State(), 1, Day(20240109));
            work.Commit();
        }
        EXPECT_EQ((QList<int>{Held(1, doubleType, "20240110"), Held(1, doubleType, "20240111"),
                              Held(1, doubleType, "20240112")}),
                  c.Held)
            << "ReleaseDays " << c.ReleaseDays;
    }
}

TEST_F(AllotmentOperations, GroupOverlapFindsEveryOverlap)
{
    AddAllotment(2, "Spanning", "20240101", "20240131", 0, 10, 500);
    // A null end date leaves the allotment open, so a period in 2025 still overlaps it.
    AddAllotment(3, "Open", "20240301", QVariant(), 0, 10, 600);
    AddAllotment(4, "Before", "20231201", "20231231", 0, 10, 500);
    struct Case {
        const char* What;
        int Allotment, Product, From, To;
        const char* Name; // nullptr: none
    };
    // Both ends belong to the period: the one day 20231231 meets "Before", which ends on it, and
    // not "Spanning", which starts a day later. Group product 0 means none and overlaps nothing.
    const Case cases[] = {
        {"an allotment spanning the period", 1, 500, 20240110, 20240112, "Spanning"},
        {"its own number is no overlap", 2, 500, 20240110, 20240112, nullptr},
        {"an open end", 1, 600, 20250101, 20250105, "Open"},
        {"before the open start", 1, 600, 20240201, 20240229, nullptr},
        {"another product", 1, 700, 20240110, 20240112, nullptr},
        {"no group product", 1, 0, 20240110, 20240112, nullptr},
        {"touching the last day", 1, 500, 20231231, 20231231, "Before"},
    };
    for (const Case& c : cases) {
        // Filled beforehand, so the rows without an overlap show that the call empties the name.
        QString name = QStringLiteral("stale");
        EXPECT_EQ(TAllotmentFX::GroupOverlap(c.Allotment, c.Product, Day(c.From), Day(c.To), name), c.Name != nullptr)
            << c.What;
        EXPECT_EQ(name, c.Name ? QString::fromLatin1(c.Name) : QString()) << c.What;
    }
}

TEST_F(AllotmentOperations, UsedInReservationsListsTenAndMarksTheRest)
{
    QString list;
    EXPECT_FALSE(TAllotmentFX::AllotmentUsedInReservations(1, list));
    EXPECT_EQ(list, QString());
    // Bookings with 6 or 7 here do not count as using the allotment: the list further down holds
    // the live one alone.
    AddBooking(1, 6, doubleType, 0, "20240110", "20240111");
    AddBooking(1, 7, doubleType, 0, "20240110", "20240111");
    // A head that is live with a checked-out guest counts by the head.
    const int live = AddBooking(1, 1, doubleType, 0, "20240110", "20240111", 1, {6});
    EXPECT_TRUE(TAllotmentFX::AllotmentUsedInReservations(1, list));
    EXPECT_EQ(list, QString::number(live));
    QStringList expected{QString::number(live)};
    // Ten more make eleven with the live one. The list names that one and the next nine, in the
    // order they were made, and the dots stand for the eleventh.
    for (int i = 0; i < 10; ++i) {
        const int reference = AddBooking(1, i % 5, doubleType, 0, "20240110", "20240111");
        if (expected.size() < 10)
            expected << QString::number(reference);
    }
    EXPECT_TRUE(TAllotmentFX::AllotmentUsedInReservations(1, list));
    EXPECT_EQ(list, expected.join(QLatin1Char(',')) + QStringLiteral("..."));
}

TEST_F(AllotmentOperations, ModifyAnswersFalseAtALockTimeOutAndKeepsTheCallersWork)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "SQLite writers wait at their begin";
    AddBooking(1, 1, doubleType, 0, "20240110", "20240111", 6);
    // Holder and waiter are separate units of work. The holder's update stays uncommitted, which
    // keeps the line of 10 January locked while the waiter tries to change it.
    TDbState* holder = TXState::Get(QStringLiteral("AllotmentOperations.Holder"));
    holder->Execute(QStringLiteral("UPDATE AllotmentLines SET Blocked = 1 WHERE DateStamp = '20240110'"));
    TDbState* waiter = TXState::Get(QStringLiteral("AllotmentOperations.Waiter"));
    // The holder is dropped further down in this same thread, so without a limit the waiter would
    // wait for ever.
    waiter->SetLockTimeOut(200);
    waiter->Execute(QStringLiteral("UPDATE Allotments SET Description = 'kept' WHERE AllotmentNumber = 1"));
    // PostgreSQL refuses further statements in a transaction after an error until it is rolled
    // back, at least to a savepoint. Modify has to undo its own part alone, or the description set
    // before it would be lost.
    EXPECT_FALSE(TAllotmentFX::Modify(waiter, 1, Day(20240110), Day(20240111), doubleType));
    // Rolls the holder back, so its Blocked = 1 does not remain; the waiter below is dropped with
    // a commit.
    TXState::Drop(holder, false);
    TXState::Drop(waiter, true);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Allotments WHERE Description = 'kept'"), 1);
    EXPECT_EQ(Held(1, doubleType, "20240110"), 5);
}

TEST_F(AllotmentOperations, TheLookups)
{
    AddAllotment(2, "Group", "20240101", "20240131", 0, 0, 500);
    db.Exec("UPDATE Allotments SET FK_ProjectCode = 4 WHERE AllotmentNumber = 2");
    EXPECT_TRUE(TAllotmentFX::Exists(QStringLiteral("Fair")));
    // The whole name has to match, not its beginning.
    EXPECT_FALSE(TAllotmentFX::Exists(QStringLiteral("Fai")));
    EXPECT_TRUE(TAllotmentFX::IsGroupProduct(500));
    EXPECT_FALSE(TAllotmentFX::IsGroupProduct(501));
    EXPECT_EQ(TAllotmentFX::GetGroupProductNumber(2), 500);
    EXPECT_EQ(TAllotmentFX::GetGroupProductNumber(0), 0);
    // An unknown allotment and number 0 give the same answer as an allotment without a group
    // product.
    EXPECT_EQ(TAllotmentFX::GetGroupProductNumber(9), 0);
    EXPECT_EQ(TAllotmentFX::GetProjectCodeNumber(2), 4);
    EXPECT_EQ(TAllotmentFX::GetProjectCodeNumber(9), 0);
    QDate start, end;
    TAllotmentFX::GetStartAndEndDate(1, start, end);
    EXPECT_EQ(start, Day(20240110));
    EXPECT_EQ(end, Day(20240112));
    // Both variables still hold the dates of allotment 1, so the call has to reset them for an
    // unknown number.
    TAllotmentFX::GetStartAndEndDate(9, start, end);
    EXPECT_FALSE(start.isValid());
    EXPECT_FALSE(end.isValid());
}

TEST_F(AllotmentOperations, DeletingLinesFromADateKeepsThatDate)
{
    {
        TXStateGuard work(QStringLiteral("AllotmentOperations.DeleteFrom"));
        // The given date itself is kept and what lies after it goes: of the 10th to the 12th, just
        // the 12th is removed.
        TAllotmentFX::DeleteAllotmentLinesFromDate(work.State(), 1, Day(20240111));
        work.Commit();
    }
    EXPECT_EQ(Ints("SELECT DateStamp FROM AllotmentLines ORDER BY DateStamp"), (QList<int>{20240110, 20240111}));
}

TEST_F(AllotmentOperations, TheHotelLinks)
{
    EXPECT_TRUE(TAllotmentHotelXTABFX::BelongsToHotel(1, 10));
    EXPECT_FALSE(TAllotmentHotelXTABFX::BelongsToHotel(1, 20));
    // Each save has its own unit of work. When Save throws, Commit is not reached and the guard
    // ends the unit without it.
    const auto save = [](const QString& AText) {
        TXStateGuard work(QStringLiteral("AllotmentOperations.Links"));
        TAllotmentHotelXTABFX::Save(work.State(), 1, AText);
        work.Commit();
    };
    // Replaces the link to hotel 10 from the set-up. Order and blanks of the text are not kept:
    // "30, 20" reads back as "20,30".
    save(QStringLiteral("30, 20"));
    EXPECT_EQ(TAllotmentHotelXTABFX::HotelCustomerNumbersAsCSV(1), QStringLiteral("20,30"));
    // One bad entry refuses the whole text, so the valid 10 before it is not linked either.
    EXPECT_THROW(save(QStringLiteral("10,x")), EOrvantaException);
    EXPECT_EQ(TAllotmentHotelXTABFX::HotelCustomerNumbersAsCSV(1), QStringLiteral("20,30"))
        << "a bad text is refused before anything is deleted";
    save(QString());
    EXPECT_EQ(TAllotmentHotelXTABFX::HotelCustomerNumbersAsCSV(1), QString()) << "an empty text unlinks";
}

} // namespace

} // namespace vendrix
