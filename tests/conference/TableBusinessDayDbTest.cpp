// The table bookings of business days on a database: a booking after midnight
// belongs to the evening before, the day start from the settings, the status,
// kind and hotel lists, linked lines, each caller's own rows, and the bookings
// of one table.

#include "HallsFixture.h"
#include "conference/halls/HallLineFX.h"
#include "data/sets/BasicClient.h"
#include "schema/defs/FolioRestResTableChairsXTabDef.h"
#include "schema/defs/GuestTypesDef.h"
#include "schema/defs/PointOfSalesDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/PurposeCodesDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationNotesDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/SegmentsDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

const QDate kDay(2024, 1, 10);

// Offsets count from kDay, so -1 is the day before. The bookings write the same days as text,
// 20240110 for 0 and 20240111 for 1, and both have to move together.
QDateTime Day(int AOffset)
{
    return QDateTime(kDay.addDays(AOffset), QTime(0, 0));
}

// The tests write booking lines, open them through the functions of THallLineFX and compare the
// line numbers that come back. The returned object gives access to the rows, so it has to live as
// long as they are read.
class TableBusinessDay : public THallsTest {
protected:
    void SetUp() override
    {
        THallsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.ReservationMain(), &c.ReservationAddress(), &c.ReservationAddressXTab(),
                 &c.FolioRestResTableChairsXTab(), &c.GuestTypes(), &c.Segments(), &c.PurposeCodes(), &c.PointOfSales(),
                 &c.ReservationNotes(), &c.ReservationRoomline(), &c.ReservationRoomLineXTab(), &c.Rooms(),
                 &c.Products()})
            db.CreateTable(*def);
        AddType(3, QStringLiteral("T"), 1, int(htrtTable));
        AddType(9, QStringLiteral("BW"), 1, int(htrtBowling));
        // The first number is the id, the second the one shown. Lines are booked on ids 1 and 2,
        // but GetTableLine is asked for 21 and 22.
        AddHall(1, 21, 3, QVariant(), 1);
        AddHall(2, 22, 3, QVariant(), 1);
        db.Exec("INSERT INTO Segments (Number, Text) VALUES (1, 'Leisure')");
        // Reservation 100 is in hotel 1 and 200 in hotel 2. The address takes the reservation's
        // number as its own, and the link row for guest 0 joins the two.
        for (auto [reference, hotel] : {std::pair{100, 1}, {200, 2}}) {
            AddReservation(reference, 0);
            db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (:r, :h, 0)",
                    P({{"r", reference}, {"h", hotel}}));
            db.Exec("INSERT INTO ReservationAddress (AddressNumber, LASTNAME, FIRSTNAME) VALUES (:r, 'Hansen', 'Ida')",
                    P({{"r", reference}}));
            db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber,"
                    " ADDRESSNUMBER) VALUES (:r, 0, 1, :a)",
                    P({{"r", reference}, {"a", reference}}));
        }
    }

    // Adds a booking, not a table. Line numbers above 50 go on hall 2, shown as 22, and the others
    // on hall 1, shown as 21, so the choice of a line number also chooses the table.
    void AddTable(int ALine, int AReference, const QString& AArrivalDate, const QString& AArrivalTime,
                  const QString& ADepartureDate, const QString& ADepartureTime, const QVariant& AStatus = 0)
    {
        AddLine({ALine, ALine > 50 ? 2 : 1, AReference, AArrivalDate, AArrivalTime, ADepartureDate, ADepartureTime,
                 AStatus, QVariant(), QVariant(), 1, 3});
    }

    // Goes back to the first row before reading, so it doesn't matter where the dataset stood, and
    // leaves it past the last row.
    static QList<int> Lines(THallLineFX& ALines)
    {
        QList<int> lines;
        TDataSet& rows = ALines.ActiveDataset();
        for (rows.First(); !rows.Eof(); rows.Next())
            lines << rows.FieldByName(QStringLiteral("ReservationConfLineNumber")).toInt();
        return lines;
    }

    // Both days are included, so 0 and 0 give the bookings of one day. Empty lists set no limit.
    QList<int> Between(int AStart, int AEnd, const QString& AStatuses = QString(), const QString& AKinds = QString(),
                       const QString& AHotels = QString())
    {
        std::unique_ptr<THallLineFX> lines = THallLineFX::OpenBetweenDates(Day(AStart), Day(AEnd), AStatuses, AKinds,
                                                                           AHotels);
        return Lines(*lines);
    }
};

TEST_F(TableBusinessDay, ABookingBelongsToTheBusinessDaysItSpans)
{
    // 1 day 0 01:30-03:00 (after midnight), 2 day 0 19:00-23:00, 3 day 0 23:00 to
    // day 1 01:00, 4 day 1 08:00-10:00.
    AddTable(1, 100, "20240110", "01:30", "20240110", "03:00");
    AddTable(2, 100, "20240110", "19:00", "20240110", "23:00");
    AddTable(3, 100, "20240110", "23:00", "20240111", "01:00");
    AddTable(4, 100, "20240111", "08:00", "20240111", "10:00");
    struct Case {
        const char* Name;
        QString DayStart;
        int Start;
        int End;
        QList<int> Lines;
    };
    for (const Case& c : {
             Case{"the day before", QString(), -1, -1, {1}},
             Case{"the day", QString(), 0, 0, {2, 3}},
             Case{"the next day", QString(), 1, 1, {4}},
             Case{"a day start at 01:00", QStringLiteral("01:00"), -1, -1, {}},
             Case{"a day start at 01:00, the day", QStringLiteral("01:00"), 0, 0, {1, 2, 3}},
         }) {
        // Having no stored start is a case of its own. The settings are cached, so the cache is
        // cleared after the change; otherwise the start of the round before could still apply.
        db.Exec("DELETE FROM HotelSetup");
        if (!c.DayStart.isEmpty())
            StoreGlobal(hsArr24HoursStarts, c.DayStart);
        THotelSetupTX::CacheClear(true);
        EXPECT_EQ(Between(c.Start, c.End), c.Lines) << c.Name;
    }
}

TEST_F(TableBusinessDay, StatusesKindsHotelsAndLinkedLinesNarrowTheBookings)
{
    AddTable(1, 100, "20240110", "19:00", "20240110", "21:00", 0);
    AddTable(2, 100, "20240110", "19:00", "20240110", "21:00", 7);
    AddTable(3, 200, "20240110", "19:00", "20240110", "21:00", 0);
    AddTable(4, 100, "20240110", "19:00", "20240110", "21:00", 0);
    db.Exec("UPDATE ReservationConferenceLine SET LinkLineNumber = 1 WHERE ReservationConfLineNumber = 4");
    db.Exec(
        "UPDATE ReservationConferenceLine SET BookedConferenceRoomTypeNumber = 9 WHERE ReservationConfLineNumber = 3");
    struct Case {
        const char* Name;
        QString Statuses;
        QString Kinds;
        QString Hotels;
        QList<int> Lines;
    };
    for (const Case& c : {
             Case{"every booking not linked", "", "", "", {1, 2, 3}},
             Case{"confirmed", "0", "", "", {1, 3}},
             Case{"cancelled or in house", "7, 5", "", "", {2}},
             Case{"bowling", "", "9", "", {3}},
             Case{"hotel 2", "", "", "2", {3}},
             Case{"every hotel", "", "", "-1", {1, 2, 3}},
             Case{"hotels 1 and 2", "", "", "1,2", {1, 2, 3}},
         })
        EXPECT_EQ(Between(0, 0, c.Statuses, c.Kinds, c.Hotels), c.Lines) << c.Name;
    EXPECT_THROW(Between(0, 0, QStringLiteral("0) OR (1=1")), EOrvantaException) << "only numbers reach the statement";
}

TEST_F(TableBusinessDay, EachCallerKeepsItsOwnRows)
{
    AddTable(1, 100, "20240110", "19:00", "20240110", "21:00");
    AddTable(2, 100, "20240111", "19:00", "20240111", "21:00");
    std::unique_ptr<THallLineFX> first = THallLineFX::OpenBetweenDates(Day(0), Day(0), "", "", "");
    std::unique_ptr<THallLineFX> second = THallLineFX::OpenBetweenDatesClient(Day(1), Day(1), "", "", "");
    EXPECT_EQ(Lines(*first), (QList<int>{1}));
    EXPECT_EQ(Lines(*second), (QList<int>{2}));
    // Lines left the dataset past its last row, so it goes back before fields are read. Number is
    // the shown 21, not the hall's id 1.
    first->ActiveDataset().First();
    EXPECT_EQ(first->ActiveDataset().FieldByName(QStringLiteral("Number")).toInt(), 21);
    EXPECT_EQ(first->ActiveDataset().FieldByName(QStringLiteral("LastName")).toString(), QStringLiteral("Hansen"));
    EXPECT_EQ(first->ActiveDataset().FieldByName(QStringLiteral("HotelNumber")).toInt(), 1);
}

TEST_F(TableBusinessDay, ABookingShowsItsNotesAndTheGuestsRoomAsTheSettingsSay)
{
    // Note pages are matched to this customer hotel, 10, not to the reservation's hotel, 1. Page 1
    // carries 10 and page 2 carries 20, so page 2 drops out once notes are kept per hotel.
    db.Exec("UPDATE ReservationMain SET FkCustomerHotel = 10");
    for (auto [page, hotel, text] : {std::tuple{1, 10, "Window table"}, {2, 20, "Other hotel's page"}})
        db.Exec("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage, FK_HotelCustomerNumber, Text)"
                " VALUES (100, 0, :p, :h, :t)",
                P({{"p", page}, {"h", hotel}, {"t", text}}));
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, Name) VALUES (7, 107, 'Sea view')");
    db.Exec("INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite)"
            " VALUES (5, 'Bed and breakfast', 0, 0, 0, 0)");
    db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, RoomNumber,"
            " ProductNumber, ScreenLine) VALUES (1, '20240110', '20240111', 1, 7, 5, 1)");
    db.Exec("INSERT INTO ReservationRoomlineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (100, 0, 1)");
    AddTable(1, 100, "20240110", "19:00", "20240110", "21:00");
    struct Case {
        const char* Name;
        bool NotesPerHotel;
        bool ShowRooms;
        QString Note2;
        QVariant RoomNumber;
        QString RoomName;
    };
    // The room product is expected in both cases: the settings hide the room's number and name,
    // not its product. The number shown is 107, not the room's id 7.
    for (const Case& c : {
             Case{"every hotel's pages, no rooms", false, false, "Other hotel's page", QVariant(), ""},
             Case{"the hotel's own pages and the room", true, true, "", 107, "Sea view"},
         }) {
        db.Exec("DELETE FROM HotelSetup");
        StoreGlobal(hsNotesPerHotel, c.NotesPerHotel ? "1" : "0");
        StoreGlobal(hsShowRoomNumberInTableBooking, c.ShowRooms ? "1" : "0");
        StoreGlobal(hsShowRoomNameInTableBooking, c.ShowRooms ? "1" : "0");
        THotelSetupTX::CacheClear(true);
        std::unique_ptr<THallLineFX> lines = THallLineFX::OpenBetweenDates(Day(0), Day(0), "", "", "");
        TDataSet& row = lines->ActiveDataset();
        // One row is expected although the booking has two note pages: they fill the columns Note1
        // and Note2 and must not double the booking. Without a row the field checks mean nothing,
        // so the test stops here.
        ASSERT_EQ(row.RecordCount(), 1) << c.Name;
        row.First();
        EXPECT_EQ(row.FieldByName(QStringLiteral("Note1")).toString(), QStringLiteral("Window table")) << c.Name;
        EXPECT_EQ(row.FieldByName(QStringLiteral("Note2")).toString(), c.Note2) << c.Name;
        // A null and a stored 0 both read as 0 through toInt, so null is checked apart.
        EXPECT_EQ(row.FieldByName(QStringLiteral("RoomNumber")).isNull(), !c.RoomNumber.isValid()) << c.Name;
        EXPECT_EQ(row.FieldByName(QStringLiteral("RoomNumber")).toInt(), c.RoomNumber.toInt()) << c.Name;
        EXPECT_EQ(row.FieldByName(QStringLiteral("RoomName")).toString(), c.RoomName) << c.Name;
        EXPECT_EQ(row.FieldByName(QStringLiteral("RoomProduct")).toString(), QStringLiteral("Bed and breakfast"))
            << c.Name;
    }
}

TEST_F(TableBusinessDay, TheBookingsOfOneTable)
{
    AddTable(1, 100, "20240110", "19:00", "20240110", "21:00", 1);
    AddTable(2, 100, "20240111", "01:30", "20240111", "02:00", 2);
    AddTable(51, 100, "20240110", "19:00", "20240110", "21:00", 1);
    AddTable(3, 100, "20240110", "12:00", "20240110", "13:00", 7);
    AddTable(4, 100, "20240110", "12:00", "20240110", "13:00", 0);
    struct Case {
        const char* Name;
        int Table;
        TReservationStatusSet Statuses;
        QList<int> Lines;
    };
    for (const Case& c : {
             Case{"table 21, statuses 1 to 5", 21, {}, {1, 2}},
             Case{"table 21, cancelled", 21, {rsCancelled}, {3}},
             Case{"table 21, confirmed", 21, {rsConfirmed}, {4}},
             Case{"table 22", 22, {}, {51}},
         }) {
        std::unique_ptr<THallLineFX> lines = THallLineFX::GetTableLine("07:00", c.Statuses, c.Table, Day(0), Day(0));
        QList<int> found = Lines(*lines);
        // The row order is not part of this test, so the numbers are sorted before they are
        // compared.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.Lines) << c.Name;
    }
}

} // namespace

} // namespace vendrix
