// The reservations' main rows on a database: the hotel lookups, the row count per
// reservation, the source-of-business counts, the automatic confirmation and the
// emptying of a name list.

#include "ReservationRowsFixture.h"
#include "data/XState.h"
#include "reservations/ReservationMainFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Puts rows into the reservation tables with plain SQL, calls TReservationMainFX and compares its
// answer, or what the tables hold afterwards, with numbers worked out by hand. Records and their
// links are inserted separately, so a room line counts for a guest once Link has joined the two.
// Calls that write get the state of a TXStateGuard, and the tables are read after its Commit.
// Guest 0 is the head of a reservation throughout.
class ReservationFrameMain : public TReservationRowsTest {
protected:
    // The customer number is ten times the hotel number, so a lookup that returned the wrong one
    // of the two would show: hotel 1 must give customer 10.
    void AddReservation(int AReference, int AHotel, const QString& AChannel = QStringLiteral("Web"))
    {
        // AutoConfirmed starts at 0, which the confirmation test reads back as acNotConfirmed for
        // the reservation it leaves alone.
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, FkCustomerHotel, ReservationType,"
                " ChannelInformation, PrimarySource, SecondarySource, AutoConfirmed) VALUES (:r, :h, :c, 0, :ch,"
                " 'P', 'S', 0)",
                P({{"r", AReference}, {"h", AHotel}, {"c", AHotel * 10}, {"ch", AChannel}}));
    }
    // AArrival fills both dates. The source-of-business test depends on the arrival and on ARooms,
    // not on the length of the stay.
    void AddLine(int ALine, const QString& AArrival, int ARooms)
    {
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms) VALUES"
                " (:l, :a, :a, :n)",
                P({{"l", ALine}, {"a", AArrival}, {"n", ARooms}}));
    }
    void Link(int AReference, int AGuest, int ALine)
    {
        db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (:r, :g, :l)",
                P({{"r", AReference}, {"g", AGuest}, {"l", ALine}}));
    }
    // Writes the address and its link, so a test can check that both go or both stay. The link has
    // address type 1.
    void AddAddress(int AReference, int AGuest, int AAddress)
    {
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, LASTNAME) VALUES (:a, 'Berg')", P({{"a", AAddress}}));
        db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber, ADDRESSNUMBER)"
                " VALUES (:r, :g, 1, :a)",
                P({{"r", AReference}, {"g", AGuest}, {"a", AAddress}}));
    }
    // Follow-ups are built like the addresses, as a record plus a link row that ties it to one
    // guest.
    void AddFollowUp(int AReference, int AGuest, int AFollowUp)
    {
        db.Exec("INSERT INTO FollowUp (FollowUpNumber, Note, Date) VALUES (:f, 'call', '20240601')",
                P({{"f", AFollowUp}}));
        db.Exec(
            "INSERT INTO ReservationFollowUpXTab (ReferenceNumber, GuestNumber, FollowUpNumber) VALUES (:r, :g, :f)",
            P({{"r", AReference}, {"g", AGuest}, {"f", AFollowUp}}));
    }

    // Pieces per channel of an opened source-of-business selection.
    QMap<QString, int> Pieces(const QString& AHotels, const QString& AStatuses)
    {
        TReservationMainFX q;
        q.SelectForSOBReport(QDate(2024, 6, 1), QDate(2024, 6, 30), AHotels, AStatuses);
        q.Open();
        QMap<QString, int> pieces;
        // Rows of the same channel are added up, so the result does not depend on how many rows
        // the selection splits a channel into. A channel without rows gets no key, and a hotel
        // without reservations therefore gives an empty map.
        for (q.First(); !q.Eof(); q.Next())
            pieces[q.FieldByName(QStringLiteral("ChannelInformation")).toString()] +=
                q.FieldByName(QStringLiteral("Pieces")).toInt();
        return pieces;
    }
};

// Both lookups come in two forms: with an out parameter they return false for an unknown
// reservation, without one they return -1.
TEST_F(ReservationFrameMain, TheHotelOfAReservationAndNoneOfAMissingOne)
{
    AddReservation(1000001, 1);
    int hotel = 0;
    EXPECT_TRUE(TReservationMainFX::GetHotelNumberFromReferenceNumber(1000001, hotel));
    EXPECT_EQ(hotel, 1);
    EXPECT_EQ(TReservationMainFX::GetHotelCustomerNumberFromReferenceNumber(1000001), 10);
    // For the unknown reservation 42 just the return value is checked. The test fixes nothing
    // about what the out parameter holds after a failed lookup.
    int missing = 7;
    EXPECT_FALSE(TReservationMainFX::GetHotelNumberFromReferenceNumber(42, missing));
    EXPECT_FALSE(TReservationMainFX::GetHotelCustomerNumberFromReferenceNumber(42, missing));
    EXPECT_EQ(TReservationMainFX::GetHotelNumberFromReferenceNumber(42), -1);
    EXPECT_EQ(TReservationMainFX::GetHotelCustomerNumberFromReferenceNumber(42), -1);
}

TEST_F(ReservationFrameMain, EachReservationWithItsRowCountAndItsHeadsSplitBill)
{
    AddReservation(1, 1);
    AddReservation(2, 1);
    // The head gets split bill 4 and the two others 1, so a 4 in the result can come from the
    // head's row alone; a sum would give 6.
    for (int guest : {0, 1, 2})
        AddRow({1, guest, "20240601", "", "", "", 0, 0, 0, 0, guest == 0 ? QVariant(4) : QVariant(1)});
    // A row of another reservation, which would raise ResCount from 3 to 4 if the count were not
    // kept per reservation.
    AddRow({2, 0, "20240601"});
    TReservationMainFX q;
    q.SelectWithResCount();
    // Set before Open, the reference number narrows the selection. Two reservations exist, so the
    // single record shows that it took effect.
    q.Properties().SetREFERENCENUMBER(1);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("ResCount")).toInt(), 3);
    EXPECT_EQ(q.FieldByName(QStringLiteral("SplitBill")).toInt(), 4);

    TReservationMainFX one;
    one.SelectReferenceNumber(2);
    one.Open();
    ASSERT_EQ(one.RecordCount(), 1);
    EXPECT_EQ(one.Properties().REFERENCENUMBER(), 2);
}

// A head counts with the rooms of its lines, another person with one piece per line link. Web
// gives 3 + 2 = 5, and Phone gives 2 for the two links of guest 1.
TEST_F(ReservationFrameMain, TheSourceOfBusinessCountsPiecesPerSource)
{
    // A head with lines of 3 and 2 rooms in June.
    AddReservation(20, 1, QStringLiteral("Web"));
    AddRow({20, 0, "20240601", "", "", "", 0, 0, 0, rsConfirmed});
    AddLine(500, QStringLiteral("20240605"), 3);
    AddLine(501, QStringLiteral("20240606"), 2);
    Link(20, 0, 500);
    Link(20, 0, 501);
    // A person arriving in June on two line links, whose head's line is in July.
    AddReservation(21, 2, QStringLiteral("Phone"));
    // The head of 21 arrives in July, outside the period asked for, so its line of 4 rooms must
    // not reach the Phone count.
    AddRow({21, 0, "20240701", "", "", "", 0, 0, 0, rsConfirmed});
    AddRow({21, 1, "20240610", "", "", "", 0, 0, 0, rsGuaranteed});
    AddLine(510, QStringLiteral("20240701"), 4);
    AddLine(511, QStringLiteral("20240701"), 1);
    Link(21, 0, 510);
    // Guest 1 is linked to 510 and 511, which makes 2 pieces. Counting the rooms of those lines
    // instead would give 4 + 1 = 5.
    Link(21, 1, 510);
    Link(21, 1, 511);
    struct Case {
        const char* Name;
        const char* Hotels;
        const char* Statuses;
        QMap<QString, int> Pieces;
    };
    // An empty hotel or status text means no filter. Status 2 leaves guest 1 of reservation 21,
    // the one guaranteed row, so Web disappears from the map.
    const Case cases[] = {
        {"no filter", "", "", {{"Web", 5}, {"Phone", 2}}},
        {"hotel 1", "1", "", {{"Web", 5}}},
        {"guaranteed only", "", "2", {{"Phone", 2}}},
        {"a hotel without reservations", "3", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pieces(QString::fromUtf8(c.Hotels), QString::fromUtf8(c.Statuses)), c.Pieces) << c.Name;
}

TEST_F(ReservationFrameMain, TheAutomaticConfirmationIsWrittenInTheCallersUnitOfWork)
{
    AddReservation(1, 1);
    AddReservation(2, 1);
    {
        // SetAutoConfirmed works in the state it is given and the caller commits. The block ends
        // the guard before the table is read.
        TXStateGuard work(QStringLiteral("ReservationFrameMain.Confirm"));
        TReservationMainFX::SetAutoConfirmed(work.State(), acConfirmationError, 1);
        work.Commit();
    }
    // Ordered by reference number, the first value belongs to the reservation that was set and the
    // second to the one that must stay untouched.
    EXPECT_EQ(Ints("SELECT AutoConfirmed FROM ReservationMain ORDER BY REFERENCENUMBER"),
              (QList<int>{acConfirmationError, acNotConfirmed}));
}

// In all three cases the addresses and follow-ups of guests 1 and 2 go and the head's stay. The
// cases differ in what happens to the reservation rows and the room lines.
TEST_F(ReservationFrameMain, EmptyingANameListKeepsTheHeadAndWithTheReservationItsRowsGo)
{
    struct Case {
        const char* Name;
        bool WithLinks;
        bool IncludeReservation;
        QList<int> Guests;
        QList<int> Lines;
    };
    const Case cases[] = {
        {"persons' addresses and follow-ups", true, false, {0, 1, 2}, {500, 501}},
        {"with the reservation", true, true, {0}, {}},
        {"with a reservation without room lines", false, true, {0, 1, 2}, {}},
    };
    for (const Case& c : cases) {
        // The cases reuse the same keys, so whatever the case before left behind has to go first.
        db.Exec("DELETE FROM Reservations");
        for (const char* table : {"ReservationAddress", "ReservationAddressXTab", "FollowUp", "ReservationFollowUpXTab",
                                  "ReservationRoomline", "ReservationRoomLineXTab"})
            db.Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // Numbers are derived from the guest, 900 + guest and 50 + guest, so a surviving 900 or 50
        // is known to be the head's.
        for (int guest : {0, 1, 2}) {
            AddRow({10, guest, "20240601"});
            AddAddress(10, guest, 900 + guest);
            AddFollowUp(10, guest, 50 + guest);
        }
        AddAddress(11, 1, 990); // another reservation's person
        if (c.WithLinks) {
            AddLine(500, QStringLiteral("20240601"), 1);
            AddLine(501, QStringLiteral("20240601"), 1);
            Link(10, 0, 500);
            Link(10, 1, 500);
            Link(10, 2, 501);
        }
        {
            TXStateGuard work(QStringLiteral("ReservationFrameMain.Empty"));
            TReservationMainFX::EmptyReservation(work.State(), 10, c.IncludeReservation);
            work.Commit();
        }
        // Address 990 belongs to guest 1 of reservation 11. It must survive although guest 1 of
        // reservation 10 loses its address, so the removal has to go by reference as well as by
        // guest.
        EXPECT_EQ(Ints("SELECT AddressNumber FROM ReservationAddress ORDER BY AddressNumber"), (QList<int>{900, 990}))
            << c.Name;
        // Restricted to reservation 10, because the link of reservation 11 is still in the table
        // as well.
        EXPECT_EQ(Ints("SELECT GUESTNUMBER FROM ReservationAddressXTab WHERE REFERENCENUMBER = 10"), QList<int>{0})
            << c.Name;
        EXPECT_EQ(Ints("SELECT FollowUpNumber FROM FollowUp"), QList<int>{50}) << c.Name;
        EXPECT_EQ(Ints("SELECT GuestNumber FROM ReservationFollowUpXTab"), QList<int>{0}) << c.Name;
        EXPECT_EQ(Ints("SELECT GuestNumber FROM Reservations ORDER BY GuestNumber"), c.Guests) << c.Name;
        EXPECT_EQ(Ints("SELECT LINENUMBER FROM ReservationRoomline ORDER BY LINENUMBER"), c.Lines) << c.Name;
    }
}

} // namespace

} // namespace vendrix
