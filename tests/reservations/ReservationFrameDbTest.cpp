// The frame of the reservation selections on a database: the chosen pairs of a
// letter run, the note pages of a guest, the voucher text, the split bill of a
// guest in the open result and the room and credit of a row.

#include "ReservationRowsFixture.h"
#include "data/RangeError.h"
#include "reservations/ReservationFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Checks the parts of TReservationFX that work around a selection: the where lines built from
// chosen pairs, and the lookups that read the open result. The first test compares the SQL text
// alone; the others add rows and open a query. The lookups differ in what they need: the notes
// depend on the current row, while the split bill is found by guest number and leaves the current
// row where it was. The answers of a closed query are checked too.
class ReservationFrame : public TReservationRowsTest {};

TEST_F(ReservationFrame, TheChosenPairsGiveOneWhereLineEach)
{
    struct Case {
        const char* Name;
        QList<QPair<int, int>> Pairs;
        QStringList Lines;
        int Persons;
    };
    // One bracket opens before the first pair and closes after the last, which keeps the ORs
    // together under the leading AND. Persons counts the pairs whose guest number is not 0, so
    // 100/2 and 205/1 make 2, and a head alone makes 0.
    const Case cases[] = {
        {"three pairs",
         {{100, 0}, {100, 2}, {205, 1}},
         {"AND ((Reservations.ReferenceNumber = 100 AND Reservations.GuestNumber=0) OR",
          "(Reservations.ReferenceNumber = 100 AND Reservations.GuestNumber=2) OR",
          "(Reservations.ReferenceNumber = 205 AND Reservations.GuestNumber=1))"},
         2},
        {"one pair", {{7, 0}}, {"AND ((Reservations.ReferenceNumber = 7 AND Reservations.GuestNumber=0))"}, 0},
    };
    for (const Case& c : cases) {
        TReservationFX q;
        // This line is missing from the expected result: selecting the chosen pairs replaces the
        // where lines already there.
        q.WhereSQL().Add(QStringLiteral("AND Status = 1"));
        q.ClearChosenReservations();
        for (const auto& [reference, guest] : c.Pairs)
            q.AddChosenReservation(reference, guest);
        q.SelectChosenReservations();
        EXPECT_EQ(q.WhereSQL().Lines(), c.Lines) << c.Name;
        EXPECT_EQ(q.ChosenResCountSubRes(), c.Persons) << c.Name;
    }
    TReservationFX none;
    EXPECT_EQ(none.ChosenResCountSubRes(), 0);
    // An empty choice is refused with an exception, so it cannot turn into a selection without a
    // limit.
    EXPECT_THROW(none.SelectChosenReservations(), ERangeError);
}

TEST_F(ReservationFrame, TheChosenPairsSelectTheirRows)
{
    // Nine rows for three chosen pairs, so a condition that mixed up references and guests, giving
    // 205/0 for example, would show.
    for (int reference : {100, 205})
        for (int guest : {0, 1, 2})
            AddRow({reference, guest, "20240601", "14:00", "20240603", "10:00"});
    TReservationFX q;
    q.AddChosenReservation(100, 0);
    q.AddChosenReservation(100, 2);
    q.AddChosenReservation(205, 1);
    q.SelectChosenReservations();
    // Without a fixed order the rows could come in another sequence than the expected list.
    q.SetOrderBySQL(QStringLiteral("ORDER BY ReferenceNumber, GuestNumber"));
    q.Open();
    QList<QPair<int, int>> rows;
    for (q.First(); !q.Eof(); q.Next())
        rows.append({q.Properties().ReferenceNumber(), q.Properties().GuestNumber()});
    EXPECT_EQ(rows, (QList<QPair<int, int>>{{100, 0}, {100, 2}, {205, 1}}));
}

TEST_F(ReservationFrame, ANotePageIsThatOfTheCurrentGuest)
{
    AddRow({1, 0, "20240601"});
    AddRow({1, 1, "20240601"});
    AddRow({2, 0, "20240601"});
    db.Exec("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage, Text, FK_HotelCustomerNumber)"
            " VALUES (1, 0, 2, 'head page 2', 10), (2, 0, 1, 'other reservation', 10)");
    struct Case {
        int Reference;
        int Guest;
        int Page;
        const char* Text;
    };
    // A page that does not exist gives an empty text. Person 1 must not get page 2 of the head,
    // though both share reservation 1.
    const Case cases[] = {
        {1, 0, 2, "head page 2"},
        {1, 0, 1, ""},
        {1, 1, 1, ""}, // a person without notes
        {1, 1, 2, ""},
        {2, 0, 1, "other reservation"},
    };
    TReservationFX q;
    q.SetOrderBySQL(QStringLiteral("ORDER BY ReferenceNumber, GuestNumber"));
    q.Open();
    for (const Case& c : cases) {
        // GetNotes takes the guest from the current row, so the row must be found first; a failed
        // search would test the notes of another guest.
        ASSERT_TRUE(q.Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {c.Reference, c.Guest}));
        EXPECT_EQ(q.GetNotes(c.Page), QString::fromUtf8(c.Text)) << c.Reference << "/" << c.Guest << " " << c.Page;
    }
    // Page numbers out of range raise an exception, unlike a page in range that has no notes.
    for (int page : {0, 4})
        EXPECT_THROW(q.GetNotes(page), ERangeError) << page;
}

TEST_F(ReservationFrame, TheVoucherAndSplitBillOfTheOpenResult)
{
    // The last value is the split bill: 2 for the head, NULL for person 1 and 3 for person 2.
    AddRow({1, 0, "20240601", "", "", "", 0, 0, 0, 0, 2});
    AddRow({1, 1, "20240601", "", "", "", 0, 0, 0, 0, QVariant()});
    AddRow({1, 2, "20240601", "", "", "", 0, 0, 0, 0, 3});
    TReservationFX q;
    EXPECT_EQ(q.LookupSplitBill(0), 0) << "closed";
    QString text = QStringLiteral("Voucher");
    q.DecorateVoucher(text, vpiVoucher);
    EXPECT_EQ(text, QStringLiteral("Voucher")) << "closed";

    q.Properties().SetReferenceNumber(1);
    q.SetOrderBySQL(QStringLiteral("ORDER BY GuestNumber"));
    q.Open();
    struct Case {
        int Guest;
        int SplitBill;
    };
    // Guest 1 with its NULL and guest 5 without a row both give 0, the same answer as a closed
    // query.
    for (const Case& c : {Case{0, 2}, Case{1, 0}, Case{2, 3}, Case{5, 0}})
        EXPECT_EQ(q.LookupSplitBill(c.Guest), c.SplitBill) << c.Guest;
    EXPECT_EQ(q.Properties().GuestNumber(), 0) << "the lookup leaves the current row";

    struct VoucherCase {
        TVoucherPaymentInfo Info;
        const char* Text;
    };
    // The kind of payment decides: vpiVoucher adds " V-0" to the text, vpiPhone leaves it as it
    // was.
    for (const VoucherCase& c : {VoucherCase{vpiVoucher, "Voucher V-0"}, VoucherCase{vpiPhone, "Voucher"}}) {
        QString ware = QStringLiteral("Voucher");
        q.DecorateVoucher(ware, c.Info);
        EXPECT_EQ(ware, QString::fromUtf8(c.Text));
    }
    // A column absent from the result must read as 0 and not raise an error.
    EXPECT_EQ(q.RoomFk(), 0) << "no PkRoom column";
    EXPECT_FALSE(q.CreditAssigned());
}

} // namespace

} // namespace vendrix
