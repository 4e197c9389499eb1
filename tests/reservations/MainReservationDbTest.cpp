// The in-memory reservation: its head and persons loaded and written back, a new
// reservation's number, the name list reads and the history of price and
// product changes.

#include "MainReservationFixture.h"
#include "data/DbState.h"
#include "reservations/model/MainReservation.h"

namespace vendrix {

// Runs the in-memory reservation against a test database: most tests load a reservation in a unit
// of work, change it through its head, persons, lines, addresses or notes, write it back and
// compare the stored rows. Changes go through Edit or Insert, then the setters, then Post;
// ApplyUpdates writes them into the unit of work, and Commit makes them visible to the checks that
// read through db. Load, Commit and the tests share one reservation and one unit of work, so a
// reference from Load ends with the next Load or Commit.
class MainReservation : public TMainReservationTest {
protected:
    void SetUp() override
    {
        TMainReservationTest::SetUp();
        // Insert draws its reference number from this identity, so it has to exist before a test
        // creates a reservation.
        TIdentityFX::CreateIdentity(idtReservation, 1, 9000, nullptr);
        // Reservation 700: one person on line 20, the head keeps no line.
        AddLine({20, 11});
        // Only guest 1 is linked; the head, guest 0, gets a row below but no link, which is what
        // sets 700 apart from 500.
        Link(700, 1, 20);
        AddRow(700, 0);
        AddRow(700, 1);
    }
    void TearDown() override
    {
        // The reservation works on the state of the unit of work, so it goes before the base class
        // tears down what lies beneath it.
        reservation.reset();
        TMainReservationTest::TearDown();
    }

    // Opens the reservation in the current unit of work, starting one only if none is open, so a
    // second Load without a Commit still sees uncommitted writes. The number has to be set before
    // Open, which selects by it; 0 gives an open but empty reservation.
    TMainReservation& Load(int AReference)
    {
        if (!work)
            work = std::make_unique<TXStateGuard>(QStringLiteral("MainReservation"));
        reservation = std::make_unique<TMainReservation>(work->State());
        reservation->SetSearchReferenceNumber(AReference);
        reservation->Open();
        return *reservation;
    }
    void Commit()
    {
        // The reservation holds the state of the unit of work, so it is released first. Clearing
        // work afterwards makes the next Load start a fresh unit.
        reservation.reset();
        work->Commit();
        work.reset();
    }
    QVariant StoredHead(int AReference, const QString& AColumn)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT %1 FROM ReservationMain WHERE ReferenceNumber = %2").arg(AColumn).arg(AReference));
        // A missing row gives a text instead of a null value, so a check for NULL cannot pass
        // merely because the row is absent.
        return q.next() ? q.value(0) : QVariant(QStringLiteral("no row"));
    }

    std::unique_ptr<TMainReservation> reservation;
};

TEST_F(MainReservation, OpensWithTheHeadAndThePersons)
{
    TMainReservation& r = Load(500);
    ASSERT_TRUE(r.Active());
    EXPECT_EQ(r.ReferenceNumber(), 500);
    EXPECT_EQ(r.HotelNumber(), 1);
    // The four are the head, which is itself guest 0, and guests 1 to 3.
    EXPECT_EQ(r.Guest().Count(), 4);
    EXPECT_TRUE(r.NameListCreated());
    EXPECT_EQ(r.GetSubResCountWithStatus(TReservationStatus(1)), 3);
}

TEST_F(MainReservation, AClosedReservationReadsItsDefaults)
{
    // Never opened, so the getters have no row to read and must answer with fixed defaults.
    TMainReservation closed;
    EXPECT_EQ(closed.ReservationType(), rtNone);
    EXPECT_EQ(closed.ReferenceNumber(), 0);
    EXPECT_EQ(closed.AllotmentNumber(), 0);
    EXPECT_FALSE(closed.NameListCreated());
    db.Exec("UPDATE ReservationMain SET HotelNumber = NULL WHERE ReferenceNumber = 600");
    TMainReservation& r = Load(600);
    // A NULL hotel number reads as -1 and not as 0, unlike the other empty numbers checked in this
    // test.
    EXPECT_EQ(r.HotelNumber(), -1);
    EXPECT_EQ(r.HotelCustomerNumber(), 0);
}

TEST_F(MainReservation, WritingZeroToAnOptionalHeadColumnStoresNull)
{
    // The columns start with values other than zero, so a NULL found at the end can only come from
    // the write-back.
    db.Exec("UPDATE ReservationMain SET AllotmentNumber = 3, CancellationNumber = 4, StaffID = 5, FK_ProjectCode = 6"
            " WHERE ReferenceNumber = 500");
    TMainReservation& r = Load(500);
    r.Edit();
    r.SetAllotmentNumber(0);
    r.SetCancellationNumber(0);
    r.SetStaffID(0);
    r.SetProjectCode(0);
    r.Post();
    r.ApplyUpdates();
    Commit();
    for (const char* column : {"AllotmentNumber", "CancellationNumber", "StaffID", "FK_ProjectCode"})
        EXPECT_TRUE(StoredHead(500, QString::fromLatin1(column)).isNull()) << column;
}

TEST_F(MainReservation, ANewReservationTakesANumberOnlyWhenOpen)
{
    TMainReservation closed;
    // Without Open there is no set to insert into: the call is ignored and leaves the reservation
    // inactive.
    closed.Insert();
    EXPECT_FALSE(closed.Active());
    // No reservation matches 0, yet the set is active with no rows, the state Insert needs.
    TMainReservation& first = Load(0);
    ASSERT_TRUE(first.Active());
    EXPECT_EQ(first.Count(), 0);
    first.Insert();
    const int number = first.ReferenceNumber();
    EXPECT_GT(number, 0);
    first.Insert();
    EXPECT_EQ(first.ReferenceNumber(), number) << "a second insert while inserting draws nothing";
    first.SetReservationType(rtSingle);
    first.Guest().Insert();
    first.Guest().Post();
    first.Post();
    first.ApplyUpdates();
    EXPECT_TRUE(first.Active()) << "read again after the write";
    EXPECT_EQ(first.Guest().Count(), 1);
    // This destroys the object behind first; from here on only the number copied earlier may be
    // used.
    Commit();
    EXPECT_EQ(StoredHead(number, QStringLiteral("HotelNumber")).toInt(), 0);
    TMainReservation& next = Load(0);
    next.Insert();
    // Had the repeated Insert drawn a number and dropped it, this would be number + 2.
    EXPECT_EQ(next.ReferenceNumber(), number + 1) << "the closed insert took no number";
}

TEST_F(MainReservation, WritingAHeadWithoutANumberIsRefused)
{
    TMainReservation& r = Load(0);
    r.Insert();
    r.SetReferenceNumber(0);
    // Post accepts the zero; the number is checked only when ApplyUpdates is about to write.
    r.Post();
    try {
        r.ApplyUpdates();
        FAIL() << "a head without a number was written";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TMainReservation.ApplyUpdates: No ReferenceNumber was given!"));
    }
}

TEST_F(MainReservation, TheRoomNameListIsCreatedOnlyWhenTheHeadKeepsNoLine)
{
    struct Case {
        int Reference;
        bool Created;
    };
    for (const Case& c : {Case{500, false}, Case{700, true}}) {
        TMainReservation& r = Load(c.Reference);
        EXPECT_EQ(r.RoomNamelistCreated(), c.Created) << c.Reference;
        // Nothing is committed here. Dropping both, the reservation first, gives the next case its
        // own unit of work.
        reservation.reset();
        work.reset();
    }
}

TEST_F(MainReservation, ClosingWritesThePendingPersonChanges)
{
    TMainReservation& r = Load(500);
    ASSERT_TRUE(r.Guest().GotoGuest(1));
    r.Guest().Edit();
    r.Guest().SetGroupName(QStringLiteral("Choir"));
    r.Guest().Post();
    // ApplyUpdates is deliberately absent: Close itself has to write the posted change into the
    // unit of work, which Commit then stores.
    r.Close();
    Commit();
    EXPECT_EQ(StoredRow(1, QStringLiteral("GroupName")).toString(), QStringLiteral("Choir"));
}

// The write-back reads the head and the persons again at once; the lines and
// addresses it read before are read again on their next use, through the
// objects the caller already holds, and show what the database then has.
TEST_F(MainReservation, LinesAndAddressesReadAfterTheWriteBackAreTheStoredOnes)
{
    TMainReservation& r = Load(500);
    ASSERT_TRUE(r.Guest().GotoGuest(1));
    ASSERT_TRUE(r.Guest().RoomlinesExists());
    // Both references are held across the write-back, so ApplyUpdates must refresh these objects
    // in place; replacing them would leave the references dangling.
    TRoomBookingLine& lines = r.Guest().RoomLine();
    TReservationAddress& address = r.Guest().Address();
    const int lineCount = lines.LineCount();
    lines.Edit();
    lines.SetPrice(Money(123));
    lines.Post();
    ASSERT_TRUE(address.GotoGuest(1));
    address.Edit();
    address.SetLastName(QStringLiteral("Lund"));
    address.Post();
    r.Guest().Edit();
    r.Guest().SetGroupName(QStringLiteral("Choir"));
    r.Guest().Post();
    r.ApplyUpdates();
    EXPECT_TRUE(lines.Active());
    EXPECT_TRUE(address.Active());
    EXPECT_FALSE(lines.UpdatesPending());
    EXPECT_FALSE(address.UpdatesPending());
    // Changed in the unit of work after the write-back, before either is read.
    work->State()->Execute("UPDATE ReservationRoomline SET TotalPrice = 777 WHERE LINENUMBER = 4");
    // The total price and the first name are never set through the objects, so 777 and Eva can
    // only appear if the rows are read again. The price 123 and the name Lund show that the test's
    // own changes were written before that.
    work->State()->Execute("UPDATE ReservationAddress SET FIRSTNAME = 'Eva' WHERE AddressNumber = 72");
    ASSERT_TRUE(lines.GotoGuest(1));
    EXPECT_EQ(lines.LineNumber(), 4);
    EXPECT_EQ(lines.Price(), Money(123));
    EXPECT_EQ(lines.TotalPrice(), Money(777));
    EXPECT_EQ(lines.LineCount(), lineCount);
    EXPECT_EQ(lines.DSState(), dsBrowse);
    ASSERT_TRUE(address.GotoGuest(1));
    EXPECT_EQ(address.LastName(), QStringLiteral("Lund"));
    EXPECT_EQ(address.FirstName(), QStringLiteral("Eva"));
    EXPECT_EQ(&r.Guest().RoomLine(), &lines) << "the person's lines are the ones held";
    ASSERT_TRUE(r.Guest().GotoGuest(1));
    EXPECT_EQ(r.Guest().GroupName(), QStringLiteral("Choir"));
    // A change after the reading again is written by the next write-back.
    lines.Edit();
    lines.SetPrice(Money(124));
    lines.Post();
    r.ApplyUpdates();
    Commit();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ReservationRoomline WHERE LINENUMBER = 4 AND Price = 124")),
              1);
}

// The note pages are read again when a page is next asked for after the
// write-back: they show what the database then has, and a page set after it is
// written by the next write-back.
TEST_F(MainReservation, NotePagesReadAfterTheWriteBackAreTheStoredOnes)
{
    TMainReservation& r = Load(500);
    ASSERT_TRUE(r.Guest().GotoGuest(2));
    EXPECT_EQ(r.Guest().NotePage(2), QStringLiteral("Allergic to nuts"));
    // Guest 2 has only page 2 stored, so this page needs a new row, while page 2 stays unchanged.
    r.Guest().SetNotePage(1, QStringLiteral("Quiet room"));
    r.ApplyUpdates();
    EXPECT_FALSE(r.Guest().UpdatesPending());
    work->State()->Execute("UPDATE ReservationNotes SET Text = 'Allergic to fish' WHERE ReferenceNumber = 500 AND"
                           " GuestNumber = 2 AND NotePage = 2");
    // The write-back has read the persons again, so the test moves to guest 2 anew before asking
    // for pages, which belong to the current person.
    ASSERT_TRUE(r.Guest().GotoGuest(2));
    EXPECT_EQ(r.Guest().NotePage(1), QStringLiteral("Quiet room"));
    EXPECT_EQ(r.Guest().NotePage(2), QStringLiteral("Allergic to fish"));
    ASSERT_TRUE(r.Guest().GotoGuest(0));
    EXPECT_EQ(r.Guest().NotePage(1), QStringLiteral("Late arrival"));
    // A page is set without Edit or Post on the person and counts as pending at once.
    r.Guest().SetNotePage(3, QStringLiteral("Pays by card"));
    EXPECT_TRUE(r.Guest().UpdatesPending());
    r.ApplyUpdates();
    Commit();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ReservationNotes WHERE ReferenceNumber = 500 AND"
                                   " GuestNumber = 0 AND NotePage = 3 AND Text = 'Pays by card'")),
              1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ReservationNotes WHERE ReferenceNumber = 500 AND"
                                   " GuestNumber = 2 AND NotePage = 1 AND Text = 'Quiet room'")),
              1);
}

TEST_F(MainReservation, AGroupNameGoesToEveryPerson)
{
    TMainReservation& r = Load(500);
    // The starting position matters: setting the name on every row must end on guest 2 again, not
    // on the last person.
    ASSERT_TRUE(r.Guest().GotoGuest(2));
    r.SetGroupNameOnAllReservations(QStringLiteral("Choir"));
    EXPECT_EQ(r.Guest().GuestNumber(), 2);
    EXPECT_EQ(r.Guest().DSState(), dsEdit) << "the current person is left in edit";
    // Guest 2 is still in edit and is not posted separately. The count of 4 below includes that
    // row, so posting and writing the head must carry the open edit along.
    r.Post();
    r.ApplyUpdates();
    Commit();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = 500"
                                   " AND GroupName = 'Choir'")),
              4);
}

TEST_F(MainReservation, TheHistoryNamesEachPriceChangeOnceWithItsReasons)
{
    TMainReservation& r = Load(500);
    // Takes the starting values; it has to run before the changes, because UpdateHistory compares
    // against them.
    r.InitHistory();
    TReservationPerson& persons = r.Guest();
    // Makes one posted change on the given guest. A failed ASSERT_TRUE leaves only this lambda, so
    // the test itself goes on with the next change.
    const auto change = [&](int AGuest, const std::function<void()>& AMore) {
        ASSERT_TRUE(persons.GotoGuest(AGuest));
        persons.Edit();
        AMore();
        persons.Post();
    };
    // Guest 1 moves a day later with one more adult; guests 2 and 3 both go from
    // 400 to 500, guest 2 under another product.
    change(1, [&] {
        persons.SetArrivalDate(QDate(2024, 5, 2));
        persons.SetAdults(2);
        persons.SetTotalPrice(Money(450));
    });
    change(2, [&] {
        persons.SetProductNumber(21);
        persons.SetTotalPrice(Money(500));
    });
    // Same step from 400 to 500 as guest 2 but with no other change, so it has no reason of its
    // own to report.
    change(3, [&] { persons.SetTotalPrice(Money(500)); });
    r.UpdateHistory();
    QStringList prices;
    for (const THistoryRecord& h : r.PriceHistoryList())
        prices << h.OldValue + QStringLiteral(">") + h.NewValue + QStringLiteral(": ") + h.Reason;
    // Three persons changed price but two records result: guest 3's 400>500 repeats guest 2's pair
    // and is not added, and the record keeps guest 2's reason. Several reasons for one change are
    // joined with a semicolon, as for guest 1.
    EXPECT_EQ(prices, (QStringList{QStringLiteral("400>450: Arrival or departure date changed; Number of persons"
                                                  " changed"),
                                   QStringLiteral("400>500: Product changed")}));
    ASSERT_EQ(r.ProductHistoryList().size(), 1);
    EXPECT_EQ(r.ProductHistoryList().first().OldValue, QStringLiteral("11"));
    EXPECT_EQ(r.ProductHistoryList().first().NewValue, QStringLiteral("21"));
}

TEST_F(MainReservation, TheReservationTypeIsLookedUpInAList)
{
    db.Exec("UPDATE ReservationMain SET ReservationType = 3 WHERE ReferenceNumber = 500");
    TMainReservation& r = Load(500);
    EXPECT_TRUE(r.IsReservationTypeInList(QStringLiteral("1,3,5")));
    // The text "1,13" contains the digit 3 but no entry 3, so entries must be compared whole; a
    // plain substring search would wrongly find it.
    EXPECT_FALSE(r.IsReservationTypeInList(QStringLiteral("1,13")));
}

} // namespace vendrix
