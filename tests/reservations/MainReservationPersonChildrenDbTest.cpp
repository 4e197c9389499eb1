// What a reservation person keeps around its current row besides its room lines:
// the rate product that follows the row and the person's hall lines, posted,
// cancelled and written back with the person in the order of the apply mode.

#include "MainReservationFixture.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/fx/BaseProductsFX.h"

namespace vendrix {

class MainReservationPersonChildren : public TMainReservationTest {
protected:
    void SetUp() override
    {
        TMainReservationTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        db.CreateTable(c.Products());
        db.CreateTable(c.ReservationConferenceLine());
        db.Exec("INSERT INTO Products (ProductNumber, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite)"
                " VALUES (11, 0, 0, 0, 0), (12, 0, 0, 0, 0), (15, 0, 0, 0, 0)");
        // Guest 2 is on product 12, guest 3 on none; the others keep 11.
        db.Exec("UPDATE Reservations SET ProductNumber = 12 WHERE ReferenceNumber = 500 AND GuestNumber = 2");
        db.Exec("UPDATE Reservations SET ProductNumber = NULL WHERE ReferenceNumber = 500 AND GuestNumber = 3");
        // Hall line 1 of the head, hall line 2 of guest 1.
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                " BookedConferenceRoomTypeNumber, DepartureDate, DepartureTime, TableBooking, Price, TotalPrice)"
                " VALUES (1, 500, 0, 31, '20240502', '17:30', 0, 1000, 3000),"
                " (2, 500, 1, 32, '20240503', '12:00', 0, 10, 10)");
    }
    double StoredHallPrice(int ALine)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT Price FROM ReservationConferenceLine WHERE ReservationConfLineNumber = %1")
                .arg(ALine));
        return q.next() ? q.value(0).toDouble() : -1;
    }
    // Guest 1's hall line priced anew, left in edit.
    void EditGuestOnesHall(TReservationPerson& ASet, int APrice)
    {
        ASSERT_TRUE(ASet.GotoGuest(1));
        TConfRoomBookingLine& halls = ASet.ConfRoomLines();
        ASSERT_EQ(halls.Count(), 1);
        halls.Edit();
        halls.SetFirstDayPrice(TCurrency::FromInt(APrice));
    }
};

TEST_F(MainReservationPersonChildren, TheProductStandsOnTheCurrentPersonsProduct)
{
    TReservationPerson& set = OpenPersons();
    struct Case {
        int Guest;
        int Product; // 0: the product query is closed
    };
    for (const Case& c : {Case{0, 11}, Case{2, 12}, Case{3, 0}, Case{1, 11}}) {
        ASSERT_TRUE(set.GotoGuest(c.Guest));
        TBaseProductsFX* product = set.Product();
        ASSERT_NE(product, nullptr);
        if (c.Product == 0) {
            EXPECT_FALSE(product->Active()) << "guest " << c.Guest << " has no product";
        } else {
            ASSERT_TRUE(product->Active()) << c.Guest;
            EXPECT_EQ(product->Properties().ProductNumber(), c.Product) << "guest " << c.Guest;
        }
    }
    EXPECT_EQ(set.Product(), set.Product()) << "made once";
    set.SetActive(false);
    EXPECT_FALSE(set.Product()->Active()) << "closed with the persons";
}

TEST_F(MainReservationPersonChildren, TheRowTakesTheProductItIsGiven)
{
    TReservationPerson& set = OpenPersons();
    TBaseProductsFX given(work->State());
    given.Open();
    ASSERT_TRUE(given.Locate(QStringLiteral("ProductNumber"), {15}));
    ASSERT_TRUE(set.GotoGuest(1));
    set.SetProduct(&given);
    EXPECT_EQ(set.ProductNumber(), 11) << "not in edit: the row keeps its product";
    set.Edit();
    set.SetProduct(&given);
    EXPECT_EQ(set.ProductNumber(), 15);
    EXPECT_EQ(set.Product()->Properties().ProductNumber(), 15) << "the own product follows at once";
    set.Post();
    ASSERT_TRUE(set.GotoGuest(2));
    set.Edit();
    given.Close();
    set.SetProduct(&given);
    set.Post();
    SavePersons();
    EXPECT_EQ(StoredRow(1, QStringLiteral("ProductNumber")).toInt(), 15);
    EXPECT_TRUE(StoredRow(2, QStringLiteral("ProductNumber")).isNull()) << "a closed product leaves none";
}

TEST_F(MainReservationPersonChildren, HallLinesArePostedAndCancelledWithThePerson)
{
    struct Case {
        const char* Name;
        bool Cancel;
        double Stored;
    };
    for (const Case& c : {Case{"post", false, 55}, Case{"cancel", true, 10}}) {
        SCOPED_TRACE(c.Name);
        TReservationPerson& set = OpenPersons();
        EditGuestOnesHall(set, 55);
        if (c.Cancel) {
            set.Cancel();
        } else {
            set.Post();
            set.ConfRoomLines().Cancel(); // a posted change is no longer an edit to cancel
        }
        SavePersons();
        EXPECT_DOUBLE_EQ(StoredHallPrice(2), c.Stored);
        EXPECT_DOUBLE_EQ(StoredHallPrice(1), 1000) << "the head's hall line is not touched";
        db.Exec("UPDATE ReservationConferenceLine SET Price = 10 WHERE ReservationConfLineNumber = 2");
    }
}

TEST_F(MainReservationPersonChildren, HallLinesAreWrittenAfterThePersonsOnInsertAndBeforeThemOnDelete)
{
    // A note another writer stored meanwhile makes the note write fail: on insert
    // the hall lines are written before the notes, on delete after them.
    struct Case {
        const char* Name;
        TApplyMode Mode;
        double Stored;
    };
    for (const Case& c : {Case{"insert", amInsert, 55}, Case{"delete", amDelete, 10}}) {
        SCOPED_TRACE(c.Name);
        TReservationPerson& set = OpenPersons();
        set.SetApplyMode(c.Mode);
        EditGuestOnesHall(set, 55);
        set.Post();
        StoreOtherWritersNote(1);
        set.SetNotePage(1, QStringLiteral("Quiet room"));
        EXPECT_ANY_THROW(set.ApplyUpdates());
        work->Commit();
        work.reset();
        EXPECT_DOUBLE_EQ(StoredHallPrice(2), c.Stored);
        db.Exec("DELETE FROM ReservationNotes WHERE GuestNumber = 1");
        db.Exec("UPDATE ReservationConferenceLine SET Price = 10 WHERE ReservationConfLineNumber = 2");
    }
}

} // namespace vendrix
