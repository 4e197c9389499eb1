// A folio's reservation on a database: the folio's read and editable copies, the
// receipt's guest, the name-list persons and a customer's bookings.

#include "FolioReservationFixture.h"
#include "receipts/ReceiptReadersFX.h"
#include "data/DbState.h"
#include "data/PreparedStatement.h"
#include "data/sets/BaseQuery.h"
#include "reservations/ReservationFX.h"
#include "schema/defs/OnlineReservationOrderDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Tests the queries by which folios, receipts and customer searches read a reservation. Each test
// stores rows, room lines, links and addresses through the fixture and compares what the
// reservation's readers return. A folio has two copies, the read copy of SelectForFolio and the
// smaller editable one of Select4Folio, and for a person both give that person first and then the
// head. The system date behind the early check-out expectations is 10 June 2024. Two tests also
// look at the database side: statements kept prepared and reads saved.
class FolioReservation : public TFolioReservationTest {};

// The departure shown is not always the row's own, so rows and lines are given different dates: 12
// June on the heads, 11 June on the persons, 13 and 15 June on the lines.
TEST_F(FolioReservation, TheReadCopyHoldsTheHeadAndThePersonWithTheLinesDeparture)
{
    // 100: a head with one line shared by two persons in house; 200: a head with
    // two lines; 300: a head without lines.
    for (int reference : {100, 200, 300})
        Main(reference);
    AddRow({100, 0, "20240608", "14:00", "20240612", "", 0, 0, 0, 5});
    AddRow({100, 1, "20240608", "14:00", "20240611", "", 0, 0, 0, 5});
    AddRow({100, 2, "20240608", "14:00", "20240611", "", 0, 0, 0, 5});
    AddRow({200, 0, "20240608", "", "20240612", "", 0, 0, 0, 1});
    AddRow({300, 0, "20240608", "", "20240612", "", 0, 0, 0, 1});
    Line({1, "20240608", "20240613", 12});
    Line({2, "20240608", "20240613"});
    Line({3, "20240608", "20240615"});
    for (int guest : {0, 1, 2})
        Link(100, guest, 1);
    // Two lines end on different days, 13 and 15 June, so the head of 200 has no single line date
    // to take over and shows its own 12 June.
    Link(200, 0, 2);
    Link(200, 0, 3);

    struct Row {
        int Guest;
        const char* Departure;
        int RoomlineCount;
        // A head's copy has no such column, which is not the same as a column holding 0; the
        // marker -1 skips the comparison.
        int Linked; // -1: no such column
    };
    struct Case {
        const char* Name;
        int Reference;
        int Guest;
        QList<Row> Rows;
    };
    const Case cases[] = {
        {"a head with one line shows the line's departure", 100, 0, {{0, "20240613", 1, -1}}},
        {"a head with two lines shows its own", 200, 0, {{0, "20240612", 2, -1}}},
        {"a head without lines shows its own", 300, 0, {{0, "20240612", 0, -1}}},
        {"a person comes first, with the person sharing its line",
         100,
         1,
         {{1, "20240611", 1, 2}, {0, "20240613", 1, 0}}},
    };
    for (const Case& c : cases) {
        TReservationFX q;
        q.Properties().SetReferenceNumber(c.Reference);
        q.Properties().SetGuestNumber(c.Guest);
        q.SelectForFolio();
        q.Open();
        // Rows are read by index in the loop, so a wrong count has to stop the test before it runs
        // past the expected list.
        ASSERT_EQ(q.RecordCount(), c.Rows.size()) << c.Name;
        EXPECT_EQ(q.FieldExists(QStringLiteral("LinkedGuestNumber")), c.Guest > 0) << c.Name;
        int i = 0;
        for (q.First(); !q.Eof(); q.Next(), ++i) {
            const Row& row = c.Rows[i];
            EXPECT_EQ(q.Properties().GuestNumber(), row.Guest) << c.Name;
            EXPECT_EQ(q.FieldByName(QStringLiteral("DepartureDate")).toString(), QLatin1String(row.Departure))
                << c.Name;
            EXPECT_EQ(q.FieldByName(QStringLiteral("RoomlineCount")).toInt(), row.RoomlineCount) << c.Name;
            EXPECT_EQ(q.FieldByName(QStringLiteral("HotelNumber")).toInt(), 1) << c.Name;
            EXPECT_EQ(q.FieldByName(QStringLiteral("HotelCustomerNumber")).toInt(), 101) << c.Name;
            if (row.Linked >= 0) {
                EXPECT_EQ(q.FieldByName(QStringLiteral("LinkedGuestNumber")).toInt(), row.Linked) << c.Name;
            }
        }
    }

    TReservationFX head;
    head.Properties().SetReferenceNumber(100);
    head.Properties().SetGuestNumber(0);
    head.SelectForFolio();
    head.Open();
    EXPECT_EQ(head.RoomFk(), 12) << "the room of the head's line";
    EXPECT_EQ(head.FieldByName(QStringLiteral("EarlyCheckoutType")).toInt(), int(ecsYes))
        << "in house and departing after the system date";
    EXPECT_EQ(head.FieldByName(QStringLiteral("NeedDayProductDepartureCharge")).toInt(), 0);
}

// One row per rule is added to reservation 1, each under the next guest number, and its kind is
// computed in two places that have to agree.
TEST_F(FolioReservation, TheEarlyCheckoutKindOfARow)
{
    Main(1);
    struct Case {
        const char* Name;
        const char* Arrival;
        const char* Departure;
        int Status;
        TEarlyCheckOutStatus Kind;
    };
    // The first and third case have the same departure and status and differ in arrival alone:
    // arriving on the 10th gives the day-room kind, arriving on the 8th gives ecsNo. Being in
    // house matters as well, since the last case departs later but has not arrived.
    const Case cases[] = {
        {"arrival on the departure date", "20240610", "20240610", 5, ecsArrivalEquelDepartureDate},
        {"in house before departure", "20240608", "20240611", 5, ecsYes},
        {"in house on the departure date", "20240608", "20240610", 5, ecsNo},
        {"not arrived before departure", "20240611", "20240612", 0, ecsNo},
    };
    int guest = 0;
    for (const Case& c : cases) {
        AddRow({1, guest, c.Arrival, "", c.Departure, "", 0, 0, 0, c.Status});
        TReservationFX q;
        q.Properties().SetReferenceNumber(1);
        q.Properties().SetGuestNumber(guest);
        q.SelectForFolio();
        q.Open();
        ASSERT_FALSE(q.IsEmpty()) << c.Name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("EarlyCheckoutType")).toInt(), int(c.Kind)) << c.Name;
        // The read copy writes the function's rule over its own row: both agree.
        TBaseQuery function;
        // The date handed to the function is the fixture's system date; with another one the two
        // computations would answer different questions.
        function.SetCommand(QStringLiteral("SELECT GetEarlyCheckoutType(:r, :g, '20240610')"));
        function.CommandParams().Set(QStringLiteral("r"), 1);
        function.CommandParams().Set(QStringLiteral("g"), guest);
        function.Open();
        EXPECT_EQ(function.FieldValue(0).toInt(), int(c.Kind)) << c.Name << ", the function";
        // Raised at the end, so that both the read copy and the function were asked for the guest
        // just stored.
        ++guest;
    }
}

// Three guests are stored but at most two come back: for guest 2 the list is 2 then 0, and guest 1
// stays out. Code working on the first row therefore gets the person asked for.
TEST_F(FolioReservation, TheEditableCopyPutsThePersonFirst)
{
    Main(100);
    for (int guest : {0, 1, 2})
        AddRow({100, guest, "20240608"});
    struct Case {
        int Guest;
        QList<int> Guests;
    };
    for (const Case& c : {Case{0, {0}}, Case{2, {2, 0}}}) {
        TReservationFX q;
        q.Properties().SetReferenceNumber(100);
        q.Properties().SetGuestNumber(c.Guest);
        q.Select4Folio();
        q.Open();
        QList<int> guests;
        for (q.First(); !q.Eof(); q.Next())
            guests << q.Properties().GuestNumber();
        EXPECT_EQ(guests, c.Guests) << c.Guest;
        // A fixed number of columns guards the editable copy against growing towards the wider
        // read copy.
        EXPECT_EQ(q.FieldCount(), 5);
    }
}

// What an open copy gives: its fields' names and kinds, then each row's values.
std::string ReadOf(TReservationFX& ACopy)
{
    QStringList read;
    for (int c = 0; c < ACopy.FieldCount(); ++c)
        read << ACopy.FieldDefs(c).Name + QLatin1Char(' ') + QString::number(int(ACopy.FieldDefs(c).DataType));
    for (ACopy.First(); !ACopy.Eof(); ACopy.Next())
        for (int c = 0; c < ACopy.FieldCount(); ++c) {
            const QVariant value = ACopy.FieldValue(c);
            // The value's type and a null mark are written beside its text, because a null, an
            // empty text and a number can look alike as strings.
            read << QString::fromLatin1(value.metaType().name())
                        + (value.isNull() ? QStringLiteral(" null ") : QStringLiteral(" ")) + value.toString();
        }
    return read.join(QLatin1Char('\n')).toStdString();
}

// The read copy and the editable copy opened together give what each gives opened
// alone, on a head, a person and a reservation without rows; on a server they go
// in one message.
TEST_F(FolioReservation, TheReadAndEditableCopiesOpenedTogetherGiveWhatEachGivesAlone)
{
    Main(100);
    AddRow({100, 0, "20240608", "14:00", "20240612", "", 0, 0, 0, 5});
    AddRow({100, 1, "20240608", "14:00", "20240611", "", 0, 0, 0, 5});
    // Person 2 has not arrived and has no room line, unlike person 1, so the two person cases read
    // differently filled rows.
    AddRow({100, 2, "20240609", "", "20240611", "", 0, 0, 0, 1});
    Line({1, "20240608", "20240613", 12});
    for (int guest : {0, 1})
        Link(100, guest, 1);
    struct Case {
        const char* Name;
        int Reference;
        int Guest;
        int Rows;
    };
    const Case cases[] = {
        {"the head", 100, 0, 1},
        {"a person in house, then the head", 100, 1, 2},
        {"a person not arrived, then the head", 100, 2, 2},
        {"no such reservation", 999, 0, 0},
    };
    // Both copies get the same reference and guest before their selects, so single and joint reads
    // differ in nothing but the way they are opened.
    const auto copies = [](const Case& ACase, TReservationFX& ARead, TReservationFX& AEdit) {
        for (TReservationFX* q : {&ARead, &AEdit}) {
            q->Properties().SetReferenceNumber(ACase.Reference);
            q->Properties().SetGuestNumber(ACase.Guest);
        }
        ARead.SelectForFolio();
        AEdit.Select4Folio();
    };
    for (const Case& c : cases) {
        // Names the case in every failure below, including those without a message of their own.
        SCOPED_TRACE(c.Name);
        // Each read once before: SQLite types a computed column by the first
        // run's description and later runs by the first row's values, so the
        // reads compared are later runs on both sides.
        {
            TReservationFX firstRead, firstEdit;
            copies(c, firstRead, firstEdit);
            firstRead.Open();
            firstEdit.Open();
        }
        TReservationFX aloneRead, aloneEdit;
        copies(c, aloneRead, aloneEdit);
        aloneRead.Open();
        aloneEdit.Open();
        TReservationFX read, edit;
        copies(c, read, edit);
        TBaseQuery::OpenTogether({&read, &edit});
        // Checked before the rows are read. For reservation 999 a copy must be open with no rows,
        // which is not the same as never having been opened.
        ASSERT_TRUE(read.Active());
        ASSERT_TRUE(edit.Active());
        EXPECT_EQ(read.RecordCount(), c.Rows);
        EXPECT_EQ(edit.RecordCount(), c.Rows);
        EXPECT_EQ(ReadOf(read), ReadOf(aloneRead));
        EXPECT_EQ(ReadOf(edit), ReadOf(aloneEdit));
        if (TTestDatabase::UsePostgres())
            for (const TReservationFX* q : {&read, &edit}) {
                // On a server the statement must be found again by its command text and must carry
                // a session name, which shows that the joint opening left it prepared for later
                // runs.
                const TDbState::TPreparedStatement* kept = q->State()->FindPrepared(q->Command());
                ASSERT_NE(kept, nullptr);
                EXPECT_FALSE(kept->SessionName.isEmpty()) << q->Command().toStdString();
            }
    }
}

// The receipt gets the address of the guest it is asked for, with the attention line from one of
// two sources.
TEST_F(FolioReservation, TheReceiptsReaderGivesTheGuestAddressOfSelect4Receipt)
{
    Main(100);
    AddRow({100, 0, "20240608", "", "20240612"});
    AddRow({100, 1, "20240608", "", "20240611"});
    db.Exec("INSERT INTO Customer (CustomerNumber, FIRSTNAME, LASTNAME) VALUES (55, 'Cora', 'Contact')");
    Address({1, 100, 0, 1, 1, "Gina", "Guest", "Harbour Road 1", "Desk"});
    Address({2, 100, 1, 1, 1, "Per", "Person", "Hill 2", "", 0, 55});
    // A second address for person 1, of another type. The receipt must still show type 1 with last
    // name Person, so this row guards the choice of address.
    Address({3, 100, 1, 2, 2, "", "Company"});
    struct Case {
        int Guest;
        const char* LastName;
        const char* Address1;
        const char* Attention;
    };
    // The head's address has its own attention text, Desk. The person's has none but names contact
    // customer 55, so the name is put together from that customer: Cora Contact.
    for (const Case& c : {Case{0, "Guest", "Harbour Road 1", "Desk"}, Case{1, "Person", "Hill 2", "Cora Contact"}}) {
        const TReceiptReservation r = TReceiptReaders::Get()->Select4Receipt(100, c.Guest);
        // The fields of a reservation that was not found mean nothing, so the test ends here in
        // that case.
        ASSERT_TRUE(r.Found) << c.Guest;
        EXPECT_EQ(r.AddressType, 1);
        EXPECT_EQ(r.LastName, QLatin1String(c.LastName));
        EXPECT_EQ(r.Address1, QLatin1String(c.Address1));
        EXPECT_EQ(r.AttentionName, QLatin1String(c.Attention));
        EXPECT_EQ(r.Voucher, QStringLiteral("V-%1").arg(c.Guest));
    }
    EXPECT_EQ(TReceiptReaders::Get()->Select4Receipt(100, 0).DepartureDate, QDate(2024, 6, 12));
    EXPECT_FALSE(TReceiptReaders::Get()->Select4Receipt(100, 7).Found);
}

// Head and persons are all linked to lines, yet the list holds the two persons alone.
TEST_F(FolioReservation, TheBookedGuestsAreThePersonsOnTheirRoomLines)
{
    Main(100);
    AddRow({100, 0, "20240608", "", "20240612"});
    AddRow({100, 1, "20240608", "", "20240611"});
    AddRow({100, 2, "20240609", "", "20240612"});
    Line({1, "20240608", "20240612", 12});
    Line({2, "20240608", "20240612", 14});
    Link(100, 0, 1);
    Link(100, 1, 1);
    Link(100, 2, 2);
    Address({1, 100, 0, 1, 1, "Head", "Booker"});
    Address({2, 100, 1, 1, 1, "Ann", "One"});
    Address({3, 100, 2, 1, 1, "Bo", "Two"});
    const std::vector<TReceiptBookedGuest> guests = TReceiptReaders::Get()->BookedGuestList(100);
    // The order counts as well: the entries are read by position below.
    ASSERT_EQ(guests.size(), 2u);
    EXPECT_EQ(guests[0].LastName, QStringLiteral("One"));
    EXPECT_EQ(guests[0].RoomNumber, 12);
    // From the 8th to the 11th are 3 days, while the line runs for 4. The other guest also gets 3,
    // from the 9th to the 12th, so the days follow the person's dates.
    EXPECT_EQ(guests[0].NumberOfDays, 3);
    EXPECT_EQ(guests[1].FirstName, QStringLiteral("Bo"));
    EXPECT_EQ(guests[1].RoomNumber, 14);
    EXPECT_EQ(guests[1].NumberOfDays, 3);
    // Lines are counted and not links: three guests on two lines give 2.
    EXPECT_EQ(TReceiptReaders::Get()->RoomLineCount(100), 2);
    EXPECT_EQ(TReceiptReaders::Get()->RoomLineCount(101), 0);
}

// A customer can be tied to a booking as agency or as contact person, and the search must match
// the right column together with the right kind of address.
TEST_F(FolioReservation, ACustomersBookingsMatchItsAddressKind)
{
    Main(100);
    AddRow({100, 0, "20240608", "", "20240612"});
    Line({1, "20240608", "20240612"});
    Link(100, 0, 1);
    HallLine(1, 100, 0, 0);
    // The agency-corporation address is stored with type 0, the contact person's
    // address is a guest address.
    Address({1, 100, 0, 1, 0, "", "Corp", "", "", 70});
    Address({2, 100, 0, 2, 1, "Cid", "Contact", "", "", 0, 80});
    struct Case {
        const char* Name;
        int Customer;
        TChosenType Type;
        int Rows;
    };
    // A match gives two rows for the one reservation, which has a room line and a hall line.
    // Customer 70 is found as an agency but not as a guest, though the number is the same.
    const Case cases[] = {
        {"agency corporation compares type 0", 70, ctAgencyCorp, 2},
        {"a guest of that link has no address", 70, ctGuest, 0},
        {"a contact person on a guest address", 80, ctContactPerson, 2},
        {"another contact person", 81, ctContactPerson, 0},
    };
    for (const Case& c : cases) {
        TReservationFX q;
        q.SelectForCustomer(c.Customer, c.Type);
        q.Open();
        EXPECT_EQ(q.RecordCount(), c.Rows) << c.Name;
        // Both rows carry the same reservation and guest, written as 100/0.
        for (q.First(); !q.Eof(); q.Next())
            EXPECT_EQ(q.FieldByName(QStringLiteral("ConcRes")).toString(), QStringLiteral("100/0")) << c.Name;
    }
}

// The last order read is remembered, so the cases depend on their order and on each other. The
// statement count shows when the database was asked.
TEST_F(FolioReservation, AnOnlineOrderBelongsToTheRowItWasMadeForAndIsReadOnce)
{
    db.CreateTable(OrvantaDef().OnlineReservationOrder());
    db.Exec("INSERT INTO OnlineReservationOrder (ReservationOrderId, ReferenceNumber, GuestNumber) VALUES"
            " (5, 100, 1), (6, 101, 0)");
    const struct {
        const char* What;
        int Order;
        int Reference;
        int Guest;
        bool Belongs;
        int Reads;
    } cases[] = {
        {"the order's own row", 5, 100, 1, true, 1},
        {"asked again: nothing read", 5, 100, 1, true, 0},
        {"the same order of another person: its own answer, nothing read", 5, 100, 0, false, 0},
        {"another order", 6, 100, 1, false, 1},
        {"an order without a row", 7, 101, 0, false, 1},
        {"the first order again", 5, 100, 1, true, 1},
    };
    for (const auto& c : cases) {
        // The difference of two readings is compared, so statements run earlier on this thread do
        // not disturb the expected 0 or 1.
        const quint64 before = TBaseQuery::StatementsRunOnThisThread();
        EXPECT_EQ(TReservationFX::OrderBelongs(c.Order, c.Reference, c.Guest), c.Belongs) << c.What;
        EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread() - before, quint64(c.Reads)) << c.What;
    }
}

} // namespace

} // namespace vendrix
