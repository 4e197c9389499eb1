// The day's tables as the till sees them through the restaurant's answers: the
// tables and chairs of a day, the day's booking lines with their folios, and the
// till's table entry (TFolioCX::TableRoomExecute) that checks a free table in and
// opens its table folio, and opens the same folio on a second entry.

#include "FakeTableBookings.h"
#include "MessageRecorder.h"
#include "RestaurantFixture.h"
#include "core/Currency.h"
#include "folio/client/FolioCX.h"
#include "restaurant/FolioRestTableChairXtabFX.h"
#include "restaurant/KitchenStatementFX.h"
#include "restaurant/RestaurantTableBookings.h"
#include "restaurant/Table.h"
#include "reports/RegisterReports.h"
#include "reports/TSCommonXX.h"

namespace vendrix {

namespace {

// These tests drive the restaurant's table code against the test database: each one books lines
// with AddLine, adds folios, links and postings, and then reads the result back through
// ITableBookings, TTable or the till client. SetUp installs the real bookings implementation,
// which the tests fetch with TTableBookings::Get, and gives the client the same fake host the
// tests use for the table entry and the open windows. The restaurant's tables 301 to 304 exist on
// 1 March 2026 only, so dates and after-midnight times decide most results. Each change made
// through a TXStateGuard is committed before the checks query the database.
class TablesOfDay : public TRestaurantTest {
protected:
    // The base set-up runs first, and the host must exist before the client, which is constructed
    // with it.
    void SetUp() override
    {
        TRestaurantTest::SetUp();
        // What the program's own registration installs.
        TTableBookings::Install(std::make_shared<TRestaurantTableBookings>());
        Host = std::make_shared<TFakeTableHost>();
        Client = std::make_unique<TFolioCX>(Host);
    }
    // Releases in the reverse order of SetUp: the client goes before the host it was given, and
    // the base is torn down last, when neither is left.
    void TearDown() override
    {
        Client.reset();
        Host.reset();
        TRestaurantTest::TearDown();
    }
    // Gives the folio numbers in the order of the host's child windows. A window without a folio
    // controller is skipped, so comparing with a list of one number also proves that no second
    // folio window is open.
    QList<int> OpenedFolios()
    {
        QList<int> folios;
        for (QObject* window : Host->MdiChildren())
            if (TFolioXX* controller = Host->FolioXXOf(window))
                folios << controller->FolioMX().FolioItem().FolioNumber;
        return folios;
    }

    // Declared before the host and the client, so it is destroyed after both. The till test prints
    // the collected messages when a check fails, which shows why an entry was turned down.
    TMessageRecorder Prompter;
    std::shared_ptr<TFakeTableHost> Host;
    std::unique_ptr<TFolioCX> Client;
};

// A day's row: table, booking line and times ("" for none).
struct TDayRow {
    // 0 is a booking that has not been given a table, as in the rows put into ListNotAllocated.
    int Table;
    // 0 is a table without a booking. Fill still names such a row "Guest 0", which lets a check
    // tell an untouched free row from one whose booking was blanked.
    int Line;
    const char* Arrival;
    const char* Departure;
};

void Fill(TRowSet& ARows, std::initializer_list<TDayRow> ARowsOfDay)
{
    // LoadRow below passes its values by position, so a field added or moved here needs the same
    // change there.
    ARows.SetFields({{QStringLiteral("Index"), ftInteger},
                     {QStringLiteral("DoNotShow"), ftBoolean},
                     {QStringLiteral("ConferenceRoomNumber"), ftInteger},
                     {QStringLiteral("ReservationConfLineNumber"), ftInteger},
                     {QStringLiteral("ArrivalTime"), ftString},
                     {QStringLiteral("DepartureTime"), ftString},
                     {QStringLiteral("Name"), ftString}});
    int index = 0;
    for (const TDayRow& row : ARowsOfDay)
        ARows.LoadRow({++index, false, row.Table, row.Line, QString::fromLatin1(row.Arrival),
                       QString::fromLatin1(row.Departure), QStringLiteral("Guest %1").arg(row.Line)});
}

// The shown rows as "table:line:name".
QStringList Shown(TRowSet& ARows)
{
    QStringList rows;
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        rows << QStringLiteral("%1:%2:%3")
                    .arg(ARows.FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt())
                    .arg(ARows.FieldByName(QStringLiteral("ReservationConfLineNumber")).toInt())
                    .arg(ARows.FieldByName(QStringLiteral("Name")).toString());
    return rows;
}

// The statuses passed wherever a day's bookings are asked for. A line with TableStatus 7 falls
// outside this set, which the tests use to make a booking disappear from the day.
TReservationStatusSet OpenStatuses()
{
    return {rsConfirmed, rsProvisional, rsGuaranteed, rsWaitinglist, rsTentative, rsInhouse};
}

} // namespace

TEST_F(TablesOfDay, TablesOfDayTheTablesAndLinesOfADayComeWithTheirFolios)
{
    const std::shared_ptr<ITableBookings> tables = TTableBookings::Get();
    // Hotel -1 asks for every hotel. These tables belong to hotel 1, so the same date asked for
    // hotel 2 gives none.
    const QList<TTableChair> day = tables->TablesOfDate(QDate(2026, 3, 1), -1);
    QStringList seen;
    for (const TTableChair& table : day)
        seen << QStringLiteral("%1/%2=%3").arg(table.Number).arg(table.ChairNumber).arg(table.ConferenceRoomNumber);
    // Chair 1 of table 1 has a number of its own, 304, yet it comes directly after its table: the
    // order is by table and chair, not by ConferenceRoomNumber.
    EXPECT_EQ(seen, (QStringList{"1/0=301", "1/1=304", "2/0=302", "3/0=303"}));
    EXPECT_TRUE(tables->TablesOfDate(QDate(2026, 3, 2), -1).isEmpty());
    EXPECT_EQ(tables->TablesOfDate(QDate(2026, 3, 1), 2).size(), 0) << "another hotel's tables";

    // Line 30 at 01:00 after midnight is the evening's; line 31 is the next day's.
    AddLine(30, 970, 301, "20260302", "01:00", "20260302", "02:00");
    AddLine(31, 971, 302, "20260302", "19:00", "20260302", "21:00");
    AddLine(32, 972, 303, "20260301", "19:00", "20260301", "21:00");
    db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 7 WHERE ReservationConfLineNumber = 32");
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
            " VALUES (80, 1, 1, 970, 0)");
    db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber,"
            " ChairNumber) VALUES (80, 30, 301, 0)");
    const QList<TTableBookingLine> lines = tables->DayLines(QDate(2026, 3, 1), OpenStatuses());
    // Stops the test here on a wrong count, because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].LineNumber, 30);
    EXPECT_EQ(lines[0].FolioNumber, 80);
    EXPECT_EQ(lines[0].ConferenceRoomNumber, 301);
    EXPECT_EQ(tables->LineFolio(30), 80);
    EXPECT_EQ(tables->LineAdults(30), 2);
    EXPECT_EQ(tables->LineAdults(99), -1);
    EXPECT_EQ(tables->Count(970, 0, OpenStatuses()), 1);
    // 303 is the table's key in the database, while "3" is the number shown to the user.
    EXPECT_EQ(tables->ScreenTableNumber(303), QStringLiteral("3"));
    EXPECT_EQ(tables->TableHotel(303), 1);
}

TEST_F(TablesOfDay, TablesOfDayTheTillsTableEntryChecksInAFreeTableAndOpensItsFolio)
{
    // The till takes the table from the host's entry: table 2 with chair 0 is the whole table,
    // stored as 302.
    Host->Entry.TableNumber = 2;
    Host->Entry.ChairNumber = 0;
    Host->Entry.RoomNumber = 0;
    Client->TableRoomExecute();
    // The till picks the new line number itself, so it is looked up as the highest line on table
    // 302.
    const int line = Scalar(QStringLiteral("SELECT MAX(ReservationConfLineNumber) FROM ReservationConferenceLine"
                                           " WHERE ConferenceRoomNumber = 302"));
    ASSERT_GT(line, 0) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // Goes from the booking line to its folio through the link table, so a check-in that opened a
    // folio without linking it would fail here.
    const int folio = TFolioRestTableChairXtabFX::GetFolioNumber(line);
    ASSERT_GT(folio, 0);
    EXPECT_EQ(OpenedFolios(), QList<int>{folio}) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // 5 is the in-house status: the entry must book the table and check it in as well.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT TableStatus FROM ReservationConferenceLine"
                                    " WHERE ReservationConfLineNumber = %1")
                         .arg(line)),
              5);
    // With the first window closed, a folio found after the next entry can only have been opened
    // by that entry.
    for (QObject* window : Host->MdiChildren())
        Host->Close(window);

    // The second entry finds the booking and opens the same folio, booking nothing new.
    Client->TableRoomExecute();
    EXPECT_EQ(OpenedFolios(), QList<int>{folio}) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // One line on table 302 after two entries shows that the second one reused the booking.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationConferenceLine WHERE ConferenceRoomNumber = 302")),
              1);
}

// Both lines belong to reservation 980. Closing the first moves only that line from 5 to 6,
// because the other table is still in house; closing the second leaves no open table, so the
// reservation itself goes to 6.
TEST_F(TablesOfDay, TablesOfDayClosingATableFolioTakesTheReservationOfTablesOnlyOutOfHouse)
{
    AddLine(40, 980, 301, "20260301", "19:00", "20260301", "21:00");
    AddLine(41, 980, 302, "20260301", "19:00", "20260301", "21:00");
    db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 5 WHERE ReferenceNumber = 980");
    db.Exec("UPDATE Reservations SET Status = 5 WHERE ReferenceNumber = 980");
    // The argument is everything after SELECT, so a caller passes the column together with its
    // FROM and WHERE.
    const auto status = [this](const QString& AWhere) { return Scalar(QStringLiteral("SELECT %1").arg(AWhere)); };
    const std::shared_ptr<ITableBookings> tables = TTableBookings::Get();
    {
        // The guard lives only in this block, and the commit comes before its end, so the checks
        // that follow read finished work.
        TXStateGuard unit(QStringLiteral("TablesOfDayTest"));
        tables->CloseFolioBooking(unit.State(), 980, 40);
        unit.Commit();
    }
    EXPECT_EQ(status("TableStatus FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 40"), 6);
    EXPECT_EQ(status("Status FROM Reservations WHERE ReferenceNumber = 980"), 5) << "table 2 is still open";
    {
        TXStateGuard unit(QStringLiteral("TablesOfDayTest"));
        tables->CloseFolioBooking(unit.State(), 980, 41);
        unit.Commit();
    }
    EXPECT_EQ(status("TableStatus FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 41"), 6);
    EXPECT_EQ(status("Status FROM Reservations WHERE ReferenceNumber = 980"), 6);
}

TEST_F(TablesOfDay, TablesOfDayTheSeatingTestTouchesASeatingOnlyWithinItsBounds)
{
    // Midnight of the business day, from which the seatings are placed. The late seating runs past
    // it into the next date, which is why 01:00 on 2 March can still belong to 1 March.
    const QDateTime day(QDate(2026, 3, 1), QTime(0, 0));
    const auto at = [](int ADay, int AHour, int AMinute) {
        return QDateTime(QDate(2026, 3, ADay), QTime(AHour, AMinute));
    };
    // Touching a bound is not enough. The early seating runs from 18:00 to 21:00, so 16:00 to
    // 18:00 and 21:00 to 22:00 both stay outside, while 19:00 to 20:00 is inside.
    const struct {
        const char* Why;
        QDateTime Start, End;
        // A comma-separated list of seating numbers, where lying within one of them is sufficient:
        // 01:00 to 01:30 fits "1,2" through seating 2 alone. Tokens that name no seating match
        // nothing and raise no error.
        QString Seatings;
        bool Within;
    } cases[] = {
        {"inside the early seating", at(1, 19, 0), at(1, 20, 0), "1", true},
        {"ends as the early seating starts", at(1, 16, 0), at(1, 18, 0), "1", false},
        {"starts as the early seating ends", at(1, 21, 0), at(1, 22, 0), "1", false},
        {"after midnight in the late seating", at(2, 1, 0), at(2, 1, 30), "1,2", true},
        {"after the late seating's end", at(2, 2, 0), at(2, 3, 0), "2", false},
        {"no seating", at(1, 19, 0), at(1, 20, 0), "", false},
        {"a token that is no number and an unknown seating", at(1, 19, 0), at(1, 20, 0), "x,99", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TTable::CurrentBookingIsWithinSeatingPeriods(c.Start, c.End, day, c.Seatings), c.Within) << c.Why;
}

TEST_F(TablesOfDay, TablesOfDayTheSeatingFilterShowsOnlyBookingsWithinTheSeatings)
{
    TTable table;
    // Table 301: one booking in, one outside; 302: its only booking outside; 303
    // free; 304: its booking has no times.
    Fill(table.List(), {{301, 1, "19:00", "20:00"},
                        {301, 2, "16:00", "17:00"},
                        {302, 3, "16:00", "18:00"},
                        {303, 0, "", ""},
                        {304, 4, "", ""}});
    // These bookings have no table, so hiding one leaves no table row that would have to stay
    // visible.
    Fill(table.ListNotAllocated(), {{0, 5, "19:00", "20:00"}, {0, 6, "12:00", "13:00"}, {0, 7, "", ""}});
    // An empty seating list must leave all rows in place, including those that seating 1 would
    // remove.
    table.FilterBySeatings(QDate(2026, 3, 1), QString());
    EXPECT_EQ(table.List().RecordCount(), 5) << "no seatings: nothing filtered";
    table.FilterBySeatings(QDate(2026, 3, 1), QStringLiteral("1"));
    EXPECT_EQ(Shown(table.List()), (QStringList{"301:1:Guest 1", "302:0:", "303:0:Guest 0", "304:4:Guest 4"}));
    EXPECT_EQ(Shown(table.ListNotAllocated()), (QStringList{"0:5:Guest 5", "0:7:Guest 7"}));
}

TEST_F(TablesOfDay, TablesOfDayUndoingACheckInRefusesAPostedFolioAndDeletingATableRemovesItsLinks)
{
    AddLine(50, 990, 301, "20260301", "19:00", "20260301", "21:00");
    // Puts the line in house by hand, as a till check-in would leave it, so that there is
    // something to undo.
    db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 5, BookedConferenceRoomTypeNumber = 3"
            " WHERE ReservationConfLineNumber = 50");
    db.Exec("UPDATE Reservations SET Status = 5 WHERE ReferenceNumber = 990");
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
            " VALUES (90, 1, 1, 990, 0)");
    db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber,"
            " ChairNumber) VALUES (90, 50, 301, 0)");
    // One posting of 1 x 10.00 on folio 90 is what makes the first undo refuse.
    Posting(90, 1, 10.0);
    TTable table;
    // Starts at -1 so that the 0 written by a refused undo can be told from a variable that was
    // never set.
    int tableNumber = -1;
    {
        TXStateGuard unit(QStringLiteral("TablesOfDayTest"));
        EXPECT_FALSE(table.UndoCheckin(50, 90, 990, unit.State(), tableNumber)) << "the folio has a posted line";
        // The unit is committed even though the undo was refused, so the checks below would reveal
        // a partial change made before the refusal.
        unit.Commit();
    }
    EXPECT_EQ(tableNumber, 0);
    EXPECT_EQ(Scalar("SELECT TableStatus FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 50"), 5);
    // The refusal must leave the link in place too, or the posted folio would lose its table.
    EXPECT_EQ(TFolioRestTableChairXtabFX::GetFolioNumber(50), 90);

    // Removes the only obstacle; the call that follows has the same arguments and must now
    // succeed.
    db.Exec("DELETE FROM Transactions WHERE FolioNumber = 90");
    {
        TXStateGuard unit(QStringLiteral("TablesOfDayTest"));
        EXPECT_TRUE(table.UndoCheckin(50, 90, 990, unit.State(), tableNumber));
        unit.Commit();
    }
    // On success the variable receives the table that was freed, 301.
    EXPECT_EQ(tableNumber, 301);
    EXPECT_EQ(Scalar("SELECT TableStatus FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 50"), 0);
    // The check-in is taken back on the reservation as well as on the line: both go from 5 to 0.
    EXPECT_EQ(Scalar("SELECT Status FROM Reservations WHERE ReferenceNumber = 990 AND GuestNumber = 0"), 0);
    // 0 means that no folio is linked to the line any more.
    EXPECT_EQ(TFolioRestTableChairXtabFX::GetFolioNumber(50), 0);

    // Table 302 is collected by hall 310; deleting it removes both links.
    db.Exec("INSERT INTO ConferenceroomsXTab (ConferenceRoomNumber, CollectsConferenceRoomNumber) VALUES (310, 302)");
    {
        TXStateGuard unit(QStringLiteral("TablesOfDayTest"));
        // Tables are kept per date. The number is right but the date is a day late, so nothing may
        // be deleted.
        table.DeleteTable(unit.State(), 302, 0, QDate(2026, 3, 2));
        unit.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ConferenceRooms WHERE ConferenceRoomNumber = 302"), 1) << "another day";
    {
        TXStateGuard unit(QStringLiteral("TablesOfDayTest"));
        table.DeleteTable(unit.State(), 302, 0, QDate(2026, 3, 1));
        unit.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ConferenceRooms WHERE ConferenceRoomNumber = 302"), 0);
    // Table 302 can stand on either side of a link, as the collecting or the collected one, so
    // both columns are checked.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ConferenceroomsXTab WHERE ConferenceRoomNumber = 302"
                     " OR CollectsConferenceRoomNumber = 302"),
              0);

    // The table line series is raised above the highest linked booking.
    db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber,"
            " ChairNumber) VALUES (91, 9000, 301, 0)");
    {
        TXStateGuard unit(QStringLiteral("TablesOfDayTest"));
        // Booking lines are numbered from this series. If it lagged behind the links, a new line
        // could get a number that an old link still uses and so pick up a foreign folio.
        TTable::CheckAndFixIdentityProblem(unit.State());
        unit.Commit();
    }
    // With 9000 as the highest linked booking, the next number handed out is 9010, clear of that
    // link.
    EXPECT_EQ(TIdentityFX::GetIdentity(idtRoomline, -1, nullptr), 9010);
}

namespace {

// A loaded row: table/chair, its booking line (0 for none) and what it shows.
QString LoadedRow(TRowSet& ARows)
{
    // Uses the visible table number, not the key: table 1 with booking 40 reads "1:1/0:40:Lund",
    // and free chair 1 of that table reads "3:1/1:0:".
    return QStringLiteral("%1:%2/%3:%4:%5")
        .arg(ARows.FieldByName(QStringLiteral("Index")).toInt())
        .arg(ARows.FieldByName(QStringLiteral("Number")).toInt())
        .arg(ARows.FieldByName(QStringLiteral("ChairNumber")).toInt())
        .arg(ARows.FieldByName(QStringLiteral("ReservationConfLineNumber")).toInt())
        .arg(ARows.FieldByName(QStringLiteral("Name")).toString());
}

QStringList Loaded(TRowSet& ARows)
{
    QStringList rows;
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        rows << LoadedRow(ARows);
    return rows;
}

// Bookings waiting for a table have no table or chair to show, so their line numbers in row order
// identify them.
QStringList LinesOf(TRowSet& ARows)
{
    QStringList lines;
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        lines << ARows.FieldByName(QStringLiteral("ReservationConfLineNumber")).toString();
    return lines;
}

} // namespace

TEST_F(TablesOfDay, TablesOfDayTheLoadGivesEveryTableOfTheDayWithItsBookingsOfTheBusinessDay)
{
    AddLine(40, 980, 301, "20260301", "19:00", "20260301", "21:00");
    AddLine(41, 981, 301, "20260302", "01:00", "20260302", "02:00"); // after midnight: the evening's
    AddLine(42, 982, 302, "20260302", "19:00", "20260302", "21:00"); // the next day's
    AddLine(43, 983, 303, "20260301", "12:00", "20260301", "13:00");
    AddLine(44, 984, 0, "20260301", "18:30", "20260301", "20:00");
    AddLine(45, 985, 0, "20260301", "18:30", "20260301", "20:00");
    db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 7 WHERE ReservationConfLineNumber = 43");
    db.Exec("UPDATE ReservationConferenceLine SET BookedConferenceRoomTypeNumber = 3"
            " WHERE ReservationConfLineNumber = 44");
    db.Exec("UPDATE ReservationConferenceLine SET BookedConferenceRoomTypeNumber = 4"
            " WHERE ReservationConfLineNumber = 45");

    struct TCase {
        const char* What;
        // Hotels, types and seatings are passed as text. "-1" stands for every hotel, and an empty
        // type or seating list restricts nothing.
        const char* Hotels;
        const char* Types;
        const char* Seatings;
        QStringList Rows;
        QStringList NotAllocated;
    };
    const QStringList all = {"1:1/0:40:Lund", "2:1/0:41:Lund", "3:1/1:0:", "4:2/0:0:", "5:3/0:0:"};
    const TCase cases[] = {
        {"every hotel and type", "-1", "", "", all, {"44", "45"}},
        {"the hotel's tables", "1", "3", "", all, {"44"}},
        {"another hotel", "2", "", "", {}, {}},
        {"another type", "-1", "4", "", {}, {"45"}},
        // Line 41 lies outside the evening seating; table 1 keeps line 40.
        {"the evening seating", "-1", "", "1", {"1:1/0:40:Lund", "3:1/1:0:", "4:2/0:0:", "5:3/0:0:"}, {"44", "45"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // A new table per case, so no rows or filter carry over from the case before.
        TTable table;
        table.LoadData(QLatin1String(c.Hotels), OpenStatuses(), QDate(2026, 3, 1), false, false, QLatin1String(c.Types),
                       QLatin1String(c.Seatings));
        // With seating 1 the indexes read 1, 3, 4, 5: a hidden row keeps its number and the others
        // are not renumbered.
        EXPECT_EQ(Loaded(table.List()), c.Rows);
        EXPECT_EQ(LinesOf(table.ListNotAllocated()), c.NotAllocated);
    }

    // Every booking column is delivered, and the summed ones come in the order
    // the overview's group rows read them.
    TTable table;
    table.LoadData(QStringLiteral("-1"), OpenStatuses(), QDate(2026, 3, 1), false, false, QString(), QString());
    for (TRowSet* rows : {&table.List(), &table.ListNotAllocated()}) {
        for (const QString& column : TTable::BookingColumns())
            EXPECT_TRUE(rows->FieldExists(column)) << column.toStdString();
        QList<int> positions;
        for (const char* column : {"Balance", "Adults", "Children1", "Children2", "IsOpenTable"})
            positions << rows->FieldIndex(QLatin1String(column));
        // Ascending positions prove the order, and since the first is then the lowest, checking it
        // against 0 covers all five.
        EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()) && positions.first() >= 0);
    }
}

TEST_F(TablesOfDay, TablesOfDayTheBalancesAreThoseOfTheTableFolios)
{
    AddLine(40, 980, 301, "20260301", "19:00", "20260301", "21:00");
    AddLine(41, 981, 302, "20260301", "19:00", "20260301", "21:00");
    AddLine(42, 982, 303, "20260301", "19:00", "20260301", "21:00");
    // Folio 82 is closed while the other two are open. Its balance must still be counted, with
    // only IsOpenTable telling the difference.
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
            " VALUES (81, 1, 1, 980, 0), (82, 1, 0, 981, 0), (83, 1, 1, 982, 0)");
    db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber,"
            " ChairNumber) VALUES (81, 40, 301, 0), (82, 41, 302, 0), (83, 42, 303, 0)");
    Posting(81, 2, 12.5);
    Posting(81, 1, 3.25);
    Posting(82, 3, 7);

    TTable table;
    table.LoadData(QStringLiteral("-1"), OpenStatuses(), QDate(2026, 3, 1), false, false, QString(), QString());
    int steps = 0;
    // The callback reports progress and must run once per row, also for rows without a folio, so
    // that a progress display reaches its end.
    table.UpdateSaldo([&steps] { ++steps; });
    EXPECT_EQ(steps, table.List().RecordCount());
    // Recounted from the postings: 2 x 12.50 + 3.25, 3 x 7, nothing.
    const QMap<int, std::pair<double, int>> expected = {{301, {28.25, 1}}, {302, {21.0, 0}}, {303, {0.0, 1}}};
    for (table.List().First(); !table.List().Eof(); table.List().Next()) {
        const int number = table.List().FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt();
        SCOPED_TRACE(number);
        const QVariant balance = table.List().FieldByName(QStringLiteral("Balance"));
        // Chair 304 has no booking and so no folio: its balance stays null. Table 303 has a folio
        // without postings and gets a real 0.
        if (!expected.contains(number)) {
            EXPECT_TRUE(balance.isNull()) << "a table without a folio";
            continue;
        }
        EXPECT_DOUBLE_EQ(balance.value<TCurrency>().ToDouble(), expected[number].first);
        EXPECT_EQ(table.List().FieldByName(QStringLiteral("IsOpenTable")).toInt(), expected[number].second);
    }
}

// The settlement report's open tables are the program's own: the in-house tables
// of the day with a balance, recounted from the postings.
TEST_F(TablesOfDay, TablesOfDayTheSettlementsOpenTablesAreTheInHouseTablesWithABalance)
{
    RegisterReports();
    AddLine(40, 980, 301, "20260301", "19:00", "20260301", "21:00");
    AddLine(41, 981, 302, "20260301", "19:00", "20260301", "21:00");
    AddLine(42, 982, 303, "20260301", "19:00", "20260301", "21:00");
    AddLine(43, 983, 304, "20260301", "19:00", "20260301", "21:00");
    db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 5 WHERE ReservationConfLineNumber IN (40, 41, 42)");
    db.Exec("UPDATE Reservations SET Status = 5 WHERE ReferenceNumber IN (980, 981, 982)");
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
            " VALUES (81, 1, 1, 980, 0), (82, 1, 1, 981, 0), (83, 1, 1, 982, 0), (84, 1, 1, 983, 0)");
    db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber,"
            " ChairNumber) VALUES (81, 40, 301, 0), (82, 41, 302, 0), (83, 42, 303, 0), (84, 43, 301, 1)");
    Posting(81, 2, 12.5);
    Posting(81, 1, 3.25);
    Posting(82, 3, 7);
    Posting(84, 1, 5); // a booked chair, not in house
    const std::optional<TOpenTableTotals> totals = TTSCommonXX::OpenTables(QStringLiteral("1"), QString());
    ASSERT_TRUE(totals.has_value());
    // 2 x 12.50 + 3.25 and 3 x 7; table 3 has nothing on its folio.
    EXPECT_EQ(totals->Count, 2);
    // 28.25 + 21.00 = 49.25. Counting the booked chair as well would give three tables and 54.25.
    EXPECT_DOUBLE_EQ(totals->Total.ToDouble(), 2 * 12.5 + 3.25 + 3 * 7);
    const std::optional<TOpenTableTotals> other = TTSCommonXX::OpenTables(QStringLiteral("2"), QString());
    // A hotel without open tables still gives a result, with a count of 0; an empty optional would
    // be a different answer.
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->Count, 0) << "another hotel's tables";
}

TEST_F(TablesOfDay, TablesOfDayTheTableNoteIsKeptPerDayAndHotel)
{
    const QDate day(2026, 3, 1);
    // A day without a stored note reads as an empty text, not as an error.
    EXPECT_EQ(TTable::GetTableNote(day, 1), QString());
    TTable::SetTableNote(day, 1, QStringLiteral("Window tables reserved"));
    TTable::SetTableNote(day, 1, QStringLiteral("Terrace closed")); // the same row changes
    TTable::SetTableNote(day.addDays(1), 1, QStringLiteral("Brunch"));
    struct TCase {
        QDate Day;
        int Hotel;
        const char* Note;
    };
    // Hotel -1 finds the note whichever hotel holds it, hotel 2 does not see that of hotel 1, and
    // each date has its own.
    const TCase cases[] = {{day, 1, "Terrace closed"},
                           {day, -1, "Terrace closed"},
                           {day, 2, ""},
                           {day.addDays(1), 1, "Brunch"},
                           {day.addDays(2), -1, ""}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Day.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.Hotel));
        EXPECT_EQ(TTable::GetTableNote(c.Day, c.Hotel), QLatin1String(c.Note));
    }
    // Three writes leave two rows, since the second replaced the first, and the lookups of days
    // without a note added none.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM RoomBookingStatusYield")), 2);

    // A note that cannot be written is not reported as kept: the error reaches the caller.
    db.Exec("ALTER TABLE RoomBookingStatusYield DROP COLUMN TableBookingNote");
    // Without its column the note cannot be stored. This comes last in the test because the table
    // is unusable for notes afterwards.
    EXPECT_ANY_THROW(TTable::SetTableNote(day.addDays(3), 1, QStringLiteral("Lost")));
    // The failed write must not leave a row for its day without a note.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM RoomBookingStatusYield")), 2);
}

// The value of a column in the List row of the booking line.
QVariant OfLine(TRowSet& ARows, int ALine, const char* AColumn)
{
    // Returns at the first match and leaves the cursor on that row. Rows hidden by a filter are
    // not found.
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        if (ARows.FieldByName(QStringLiteral("ReservationConfLineNumber")).toInt() == ALine)
            return ARows.FieldByName(QLatin1String(AColumn));
    // Records a failure without stopping the test. The empty value returned below could equal an
    // expected empty text, so the missing row has to be reported here.
    ADD_FAILURE() << "no row of line " << ALine;
    return {};
}

TEST_F(TablesOfDay, TablesOfDayABookingShowsItsHotelNotesRoomAndArrangementOfTheDay)
{
    // Line 50 (reservation 990) in room 12 "Sea" with the product "Double", notes
    // 1 and 3 and two arrangement lines of the day and one of the next; line 51
    // (reservation 991) has none of it; line 52 waits for a table; line 53 of the
    // same guest reaches past midnight.
    AddLine(50, 990, 301, "20260301", "19:00", "20260301", "21:00");
    AddLine(51, 991, 302, "20260301", "19:00", "20260301", "21:00");
    AddLine(53, 990, 303, "20260301", "23:00", "20260302", "01:00");
    AddLine(52, 990, 0, "20260301", "18:30", "20260301", "20:00");
    db.Exec("UPDATE ReservationConferenceLine SET BookedConferenceRoomTypeNumber = 3"
            " WHERE ReservationConfLineNumber = 52");
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME, MARKASDELETED) VALUES"
            " (9001, 7, 1, 'Hotel Nord', 0), (9002, 7, 2, 'Hotel Syd', 0)");
    // Every other sales channel customer of hotel 1 is deleted.
    db.Exec("UPDATE Customer SET MARKASDELETED = 1 WHERE CustomerTypeNumber = 7 AND HotelNumber = 1"
            " AND CustomerNumber <> 9001");
    // Hotel -1 marks a note page that belongs to no particular hotel. Reservation 991 gets a page
    // with empty text, which must not count as a note.
    db.Exec("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage, FK_HotelCustomerNumber, Text)"
            " VALUES (990, 0, 1, -1, 'Nut allergy'), (990, 0, 3, -1, 'Late'), (991, 0, 2, -1, '')");
    // 701 is the room's key; the number shown to the user is 12.
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, Name) VALUES (701, 12, 'Sea')");
    db.Exec("INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite)"
            " VALUES (61, 'Double', 0, 0, 0, 0)");
    // The stay from 28 February to 3 March covers the day without starting on it, so the room must
    // be found by range and not by arrival date.
    db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, RoomNumber, ProductNumber, ArrivalDate, DepartureDate,"
            " NumberOfRooms) VALUES (9101, 701, 61, '20260228', '20260303', 1)");
    db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (990, 0, 9101)");
    // The 19:30 line is stored before the 19:00 one, so the expected text "19:00 Wine" before
    // "19:30 Menu" proves sorting by time.
    db.Exec(
        "INSERT INTO ArrangementLines (ArrangementLineNumber, Date, Time, WareText) VALUES"
        " (801, '20260301', '19:30', 'Menu'), (802, '20260301', '19:00', 'Wine'), (803, '20260302', '08:00', 'Tea')");
    db.Exec("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber, GuestNumber,"
            " PlusProductLineNumber) VALUES (801, 990, 0, 0), (802, 990, 0, 0), (803, 990, 0, 0)");

    struct TCase {
        bool ShowRoomNumber;
        bool ShowRoomName;
        const char* RoomNumber;
        const char* RoomName;
    };
    // The two flags govern the room's number and name independently. The product is expected in
    // all four cases.
    const TCase cases[] = {
        {false, false, "", ""}, {true, false, "12", ""}, {false, true, "", "Sea"}, {true, true, "12", "Sea"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.ShowRoomNumber) + std::to_string(c.ShowRoomName));
        TTable table;
        table.LoadData(QStringLiteral("-1"), OpenStatuses(), QDate(2026, 3, 1), c.ShowRoomNumber, c.ShowRoomName,
                       QString(), QString());
        for (TRowSet* rows : {&table.List(), &table.ListNotAllocated()}) {
            const int line = rows == &table.List() ? 50 : 52;
            SCOPED_TRACE(line);
            EXPECT_EQ(OfLine(*rows, line, "RoomNumber").toString(), QLatin1String(c.RoomNumber));
            EXPECT_EQ(OfLine(*rows, line, "RoomName").toString(), QLatin1String(c.RoomName));
            EXPECT_EQ(OfLine(*rows, line, "Roomproduct").toString(), QStringLiteral("Double"));
            EXPECT_EQ(OfLine(*rows, line, "HotelName").toString(), QStringLiteral("Hotel Nord"));
            EXPECT_EQ(OfLine(*rows, line, "Note1").toString(), QStringLiteral("Nut allergy"));
            // Reservation 990 has no page 2; the only page 2 belongs to 991. Notes must keep their
            // page number instead of moving up.
            EXPECT_EQ(OfLine(*rows, line, "Note2").toString(), QString());
            EXPECT_EQ(OfLine(*rows, line, "Note3").toString(), QStringLiteral("Late"));
            EXPECT_EQ(OfLine(*rows, line, "Text_1").toString(), QStringLiteral("Nut allergy"));
            EXPECT_EQ(OfLine(*rows, line, "NoteExists").toString(), QStringLiteral("*"));
            EXPECT_EQ(OfLine(*rows, line, "ArrangementLineText").toString(),
                      QStringLiteral("19:00 Wine\r\n19:30 Menu"));
            EXPECT_EQ(OfLine(*rows, line, "ArrangementLineText2").toString(), QString()) << "ends the same day";
        }
        // Past midnight the next date's lines come second.
        EXPECT_EQ(OfLine(table.List(), 53, "ArrangementLineText").toString(),
                  QStringLiteral("19:00 Wine\r\n19:30 Menu"));
        EXPECT_EQ(OfLine(table.List(), 53, "ArrangementLineText2").toString(), QStringLiteral("08:00 Tea"));
        EXPECT_EQ(OfLine(table.List(), 51, "ArrangementLineText2").toString(), QString());
        // An empty note page is no note; a free table's row has no hotel booking data.
        EXPECT_EQ(OfLine(table.List(), 51, "NoteExists").toString(), QString());
        EXPECT_EQ(OfLine(table.List(), 51, "Roomproduct").toString(), QString());
        EXPECT_EQ(OfLine(table.List(), 51, "ArrangementLineText").toString(), QString());
        // The hotel's name does not depend on a room, notes or arrangements, so reservation 991
        // shows it as well.
        EXPECT_EQ(OfLine(table.List(), 51, "HotelName").toString(), QStringLiteral("Hotel Nord"));
    }

    // Notes kept per hotel: only the reservation's hotel's page counts.
    db.Exec("UPDATE ReservationNotes SET FK_HotelCustomerNumber = 2 WHERE NotePage = 3");
    // The checks below mean nothing unless the setting was really stored, so a failure ends the
    // test here.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsNotesPerHotel, true, 0));
    TTable table;
    table.LoadData(QStringLiteral("-1"), OpenStatuses(), QDate(2026, 3, 1), false, false, QString(), QString());
    EXPECT_EQ(OfLine(table.List(), 50, "Note3").toString(), QString());
    EXPECT_EQ(OfLine(table.List(), 50, "Note1").toString(), QString()) << "page 1 is of no hotel";
    db.Exec("UPDATE ReservationNotes SET FK_HotelCustomerNumber = 1");
    // Loading the same object again must replace the earlier rows, so the notes now assigned to
    // hotel 1 appear.
    table.LoadData(QStringLiteral("-1"), OpenStatuses(), QDate(2026, 3, 1), false, false, QString(), QString());
    EXPECT_EQ(OfLine(table.List(), 50, "Note3").toString(), QStringLiteral("Late"));
}

TEST_F(TablesOfDay, TablesOfDayTheKitchenColumnsCarryTheLatestStatementOfAnInHouseTable)
{
    // Table 1 in house at open folio 81, table 2 in house at open folio 82, table 3
    // booked, not in house, at folio 83 that also sent a statement.
    AddLine(60, 995, 301, "20260301", "19:00", "20260301", "21:00");
    AddLine(61, 996, 302, "20260301", "19:00", "20260301", "21:00");
    AddLine(62, 997, 303, "20260301", "19:00", "20260301", "21:00");
    db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 5 WHERE ReservationConfLineNumber IN (60, 61)");
    for (const auto& [folio, line, table] :
         std::initializer_list<std::tuple<int, int, int>>{{81, 60, 301}, {82, 61, 302}, {83, 62, 303}}) {
        db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio) VALUES (:f, 1, 1)",
                P({{"f", folio}}));
        db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber,"
                " ChairNumber) VALUES (:f, :l, :t, 0)",
                P({{"f", folio}, {"l", line}, {"t", table}}));
    }
    // Init holds the short text that the overview shows: a call for the main course appears as
    // "MC".
    db.Exec("INSERT INTO KitchenNote (KitchenNoteNumber, Text, SortNumber, Type, Init) VALUES"
            " (5, 'Starter', 1, 0, 'ST'), (6, 'Main course', 2, 0, 'MC')");
    // The order matters: LoadData creates the rows, SelectForTableChair reads the kitchen data,
    // and LoadKitchenData then writes it into the rows already there.
    const auto load = [](TTable& ATable) {
        ATable.LoadData(QStringLiteral("-1"), OpenStatuses(), QDate(2026, 3, 1), false, false, QString(), QString());
        TKitchenNoteFX kitchen;
        kitchen.SelectForTableChair();
        ATable.LoadKitchenData(kitchen);
    };

    // Without statements nothing is active and the columns stay empty.
    TTable table;
    load(table);
    EXPECT_FALSE(table.ActiveKitchenNotesExists());
    EXPECT_EQ(OfLine(table.List(), 60, "LastKitchenNote").toString(), QString());

    // Folio 81 sent the starter and later the main course; folio 82 a statement
    // without a call note; folio 83 is not in house.
    db.Exec("INSERT INTO KitchenStatement (KitchenStatementNumber, FolioNumber, KitchenNoteNumber, Printed) VALUES"
            " (71, 81, 5, :a), (72, 81, 6, :b), (73, 82, 0, :b), (74, 83, 5, :b)",
            P({{"a", Stamp(QDate(2026, 3, 1), QTime(19, 10))}, {"b", Stamp(QDate(2026, 3, 1), QTime(19, 40))}}));
    load(table);
    const int rows = table.List().RecordCount();
    EXPECT_TRUE(table.ActiveKitchenNotesExists());
    // Asking for active notes must not add, drop or hide rows.
    EXPECT_EQ(table.List().RecordCount(), rows);

    struct TCase {
        int Line;
        int Active;
        const char* Note;
        int Statement;
    };
    const TCase cases[] = {{60, 1, "MC", 72}, {61, 0, "", 73}, {62, 1, "", 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(OfLine(table.List(), c.Line, "ActiveKitchenNote").toInt(), c.Active);
        EXPECT_EQ(OfLine(table.List(), c.Line, "LastKitchenNote").toString(), QLatin1String(c.Note));
        EXPECT_EQ(OfLine(table.List(), c.Line, "LastKitchenStatement").toInt(), c.Statement);
    }
    EXPECT_EQ(OfLine(table.List(), 60, "LastKitchenTime").toDateTime(), QDateTime(QDate(2026, 3, 1), QTime(19, 40)));

    // The seating filter stays: in the late seating table 1 shows its late booking
    // and hides line 60, whose note still counts.
    AddLine(63, 998, 301, "20260301", "22:30", "20260301", "23:30");
    // Only the bookings are loaded here, without the kitchen step, and active notes are still
    // expected to be found.
    table.LoadData(QStringLiteral("-1"), OpenStatuses(), QDate(2026, 3, 1), false, false, QString(),
                   QStringLiteral("2"));
    const int seated = table.List().RecordCount();
    EXPECT_TRUE(table.ActiveKitchenNotesExists()) << "the hidden row still counts";
    // The question about active notes has to look past the seating filter, but the filter must be
    // in force again afterwards with the same number of rows.
    EXPECT_TRUE(table.List().Filtered());
    EXPECT_EQ(table.List().RecordCount(), seated);
    // Searches the shown rows as text, since OfLine would report a failure for a row that is
    // rightly hidden.
    EXPECT_EQ(Shown(table.List()).filter(QStringLiteral(":60:")), QStringList()) << "line 60 stays hidden";
    // A closed folio's statements are no longer active.
    db.Exec("UPDATE Folios SET OpenFolio = 0 WHERE FolioNumber IN (81, 83)");
    // Folio 82 stays open, but its statement has no call note, so nothing active remains once 81
    // and 83 are closed.
    load(table);
    EXPECT_FALSE(table.ActiveKitchenNotesExists());
    EXPECT_EQ(OfLine(table.List(), 60, "LastKitchenNote").toString(), QString());
}

} // namespace vendrix
