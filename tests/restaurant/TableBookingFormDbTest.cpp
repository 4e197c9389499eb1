// The table booking form's data without its window, on the restaurant's fixture
// day (1 March 2026): the checks before saving with their messages, the
// availability of a row, "OK" writing every row in one unit of work, "&Cancel"
// writing nothing, "Check in", a company customer's addresses and a booking held
// by another terminal.

#include "MessageRecorder.h"
#include "RestaurantFixture.h"
#include "reservations/LockedReservationFX.h"
#include "session/LeaseTables.h"
#include "restaurant/TableBookXX.h"
#include "session/LoginSMX.h"
#include "types/FollowUpTypes.h"
#include "restaurant/TablesXX.h"
#include "settings/HotelSetupTX.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementUtilsMX.h"
#include "data/sets/BasicClient.h"

namespace vendrix {

namespace {

// Fixture that drives the booking form's object directly: a helper builds it, fills in what a
// caller would hand over, then runs Create and Open. The tests then change grid cells and fields
// as a user would, call Save, CheckIn or Close, and read the database and the recorded messages to
// see what happened. One form is held at a time.
class TableBookingForm : public TRestaurantTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the lock table and the extra table are added to
        // the database it prepares. The lock table is needed since the tests here include a
        // booking held by another terminal.
        TRestaurantTest::SetUp();
        CreateLeaseTables({QStringLiteral("LockedReservations")});
        // Table 312 carries the screen number 12. The grid and the messages speak of 12, the
        // stored lines of 312, so the tests use both numbers for the same table.
        AddHall(312, 12, 3, 1, 0);
    }

    // A new booking of table 12 (or ATable/AScreen) on ADay, with a guest name.
    TTableBookXX& NewBooking(const QDate& ADay = QDate(2026, 3, 1), int ATable = 312, int AScreen = 12)
    {
        // Replacing the pointer destroys the form of the previous call, so a reference returned
        // earlier must not be used after this. The new form is constructed before the old one is
        // destroyed; tests that need the old one gone first reset Booking themselves.
        Booking = std::make_unique<TTableBookXX>();
        TTableBookXX& b = *Booking;
        // The form takes its current date from this function. Pinning it to the fixture's day
        // keeps the rules about past days and today's check-in independent of the real calendar.
        b.Today = [] { return QDate(2026, 3, 1); };
        // A fixed reference lets the tests look up the rows by number. A test that saves several
        // bookings replaces it after the form is open, and Save then writes under the replaced
        // number.
        b.Referencenumber = 2001;
        b.HotelNumber = 1;
        b.FormState = rInsert;
        b.SetReservationStatus(rsTentative);
        b.TableTypeNumber = 3;
        b.TableNumber = ATable;
        b.ScrTableNumber = AScreen;
        b.StartDate = ADay;
        // What the form is to work on is set before Create and Open, which build the first row
        // from it: the row's table, day and times are already there when Open returns.
        b.Create();
        b.Open();
        // Saving is refused without a last name, so the helper supplies one. The validation test
        // overwrites it to reach that check.
        b.LastName = QStringLiteral("Hansen");
        return b;
    }
    // An existing booking opened for change.
    TTableBookXX& OpenBooking(int AReference, int AGuest = 0)
    {
        Booking = std::make_unique<TTableBookXX>();
        TTableBookXX& b = *Booking;
        b.Today = [] { return QDate(2026, 3, 1); };
        b.Referencenumber = AReference;
        // Guest 0 is the head of the reservation; another number opens that guest's own part of
        // it.
        b.GuestNumber = AGuest;
        b.HotelNumber = 1;
        b.FormState = rEdit;
        b.StartDate = QDate(2026, 3, 1);
        b.Create();
        b.Open();
        return b;
    }
    int Lines(int AReference)
    {
        // Counts the lines of the whole reservation, whatever their guest, status or kind. A
        // cancelled line still counts, so 0 means that nothing was written.
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationConferenceLine WHERE ReferenceNumber = %1")
                          .arg(AReference));
    }

    // Opening a form can already produce a message, for instance about a table that is taken.
    // Tests therefore clear the list just before the action they examine. Declared before Booking,
    // the recorder is also destroyed after it and still exists while the form goes away.
    TMessageRecorder Prompter;
    std::unique_ptr<TTableBookXX> Booking;
};

} // namespace

// One message per attempt is the rule: the first failed check reports, names the field to focus
// and ends the validation. In the first case both name and phone are missing and the phone is
// compulsory, yet only the name is reported.
TEST_F(TableBookingForm, TableBookingFormValidationStopsAtTheFirstFailedCheck)
{
    const struct {
        const char* Why;
        // The setting switched on for the case. The last case reuses the phone setting but fills
        // in a phone number, so validation gets past that check and reaches the times.
        TSetting Setting;
        const char* LastName;
        const char* Phone;
        bool EmptyEndTime;
        const char* Message;
        TTableBookXX::TFocus Focus;
    } cases[] = {
        {"no last name", hsForcePhoneInTableBooking, "", "", false, "Please enter a lastname",
         TTableBookXX::fcLastName},
        {"no phone", hsForcePhoneInTableBooking, "Hansen", "", false, "Please enter a phone number",
         TTableBookXX::fcPhone},
        {"no segment", hsForceOnSegment, "Hansen", "", false, "A Segment has not been selected!",
         TTableBookXX::fcSegment},
        {"no point of sale", hsForceOnPos, "Hansen", "", false, "A Pointofsale has not been selected!",
         TTableBookXX::fcPointOfSale},
        {"no guest type", hsGuestType, "Hansen", "", false, "A GuestType has not been selected!",
         TTableBookXX::fcGuestType},
        {"no end time", hsForcePhoneInTableBooking, "Hansen", "5555", true, "Please enter valid arrival/departure time",
         TTableBookXX::fcGrid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // The setting is on for one case and off again at the end of the loop. Left on, an earlier
        // check would answer first in a later case and hide the one being tested.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(c.Setting, true, 0));
        TTableBookXX& b = NewBooking();
        // An index of -1 means that nothing is chosen. All three boxes are emptied in each case,
        // so the setting decides which one is reported: in the point of sale case the segment is
        // missing as well, but its setting is off and it passes.
        b.Segments.Index = -1;
        b.PointOfSales.Index = -1;
        b.GuestTypes.Index = -1;
        b.LastName = QLatin1String(c.LastName);
        b.Phone = QLatin1String(c.Phone);
        if (c.EmptyEndTime)
            b.Rows.SetCell(TTableRows::colDepTime, 1, QString());
        // Whatever opening the form reported is dropped, so that the comparison below sees the
        // validation's message alone.
        Prompter.Messages.clear();
        TTableBookXX::TFocus focus = TTableBookXX::fcNone;
        EXPECT_FALSE(b.ValidateInput(focus));
        EXPECT_EQ(Prompter.Messages, QStringList{QLatin1String(c.Message)});
        EXPECT_EQ(focus, c.Focus);
        // Save must refuse on its own account, without relying on the caller to have validated
        // first. The count after it shows that the refusal left no line behind.
        EXPECT_FALSE(b.Save());
        EXPECT_EQ(Lines(2001), 0);
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(c.Setting, false, 0));
    }
}

// Covers both moments at which a row is checked: on opening, where the first row meets a table
// already taken, and on request through CheckTableAvailable for a row whose cells were changed.
TEST_F(TableBookingForm, TableBookingFormARowIsCheckedAgainstTheTablesBookings)
{
    // Table 12 is taken from 18:00 to 19:00 today and on 27 February.
    AddLine(901, 950, 312, QStringLiteral("20260301"), QStringLiteral("18:00"), QStringLiteral("20260301"),
            QStringLiteral("19:00"));
    AddLine(902, 950, 312, QStringLiteral("20260227"), QStringLiteral("18:00"), QStringLiteral("20260227"),
            QStringLiteral("19:00"));
    Prompter.Messages.clear();
    TTableBookXX& b = NewBooking();
    // The new booking's row lost its table to the line already there.
    EXPECT_TRUE(b.Rows.Cell(TTableRows::colNumber, 1).isEmpty());
    EXPECT_EQ(b.Rows.Cell(TTableRows::colNotAvail, 1), QStringLiteral("1"));
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("Table (12) is not available on destination day!")});
    const struct {
        const char* Why;
        QDate Day;
        const char* Status;
        bool Free;
    } cases[] = {
        {"a taken table today", QDate(2026, 3, 1), "0", false},
        {"a row of status 6 is not checked", QDate(2026, 3, 1), "6", true},
        {"a past period always counts free", QDate(2026, 2, 27), "0", true},
        {"another day is free", QDate(2026, 3, 2), "0", true},
    };
    // The cases share one row of one form, so all the cells that matter are entered again each
    // time. The number has to be among them, since opening the form has already emptied it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        b.Rows.SetCell(TTableRows::colNumber, 1, QStringLiteral("12"));
        // Grid cells hold text, also for numbers and states. The status is therefore written as
        // "6" and the dates go through DateText to get the grid's own format.
        b.Rows.SetCell(TTableRows::colStatus, 1, QLatin1String(c.Status));
        b.Rows.SetCell(TTableRows::colArrDate, 1, TTableRows::DateText(c.Day));
        b.Rows.SetCell(TTableRows::colDepDate, 1, TTableRows::DateText(c.Day));
        EXPECT_EQ(b.CheckTableAvailable(1, false), c.Free);
    }
}

// The same two-table booking is entered twice, first abandoned and then saved. The second entry
// can use the same reference and tables just because the first one left nothing in the database.
TEST_F(TableBookingForm, TableBookingFormOkWritesEveryRowInOneUnitAndCancelWritesNothing)
{
    TTableBookXX& b = NewBooking();
    b.Rows.SetCell(TTableRows::colType, 2, QStringLiteral("T"));
    b.Rows.SetCell(TTableRows::colNumber, 2, QStringLiteral("3"));
    // Only type and number are typed into row 2. This call supplies the rest, which is why both
    // stored lines further down have the same date and the same hours, 18:00 to 19:00.
    b.Rows.FillRowDefaults(2, TTableRows::colSmoker);
    b.Notes[0] = QStringLiteral("Window seat");
    // Closing without Save is what "&Cancel" amounts to. The form is destroyed as well before the
    // counts, so nothing can still be written on its way out unnoticed.
    b.Close();
    Booking.reset();
    EXPECT_EQ(Lines(2001), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = 2001")), 0);

    TTableBookXX& ok = NewBooking();
    ok.Rows.SetCell(TTableRows::colType, 2, QStringLiteral("T"));
    ok.Rows.SetCell(TTableRows::colNumber, 2, QStringLiteral("3"));
    ok.Rows.FillRowDefaults(2, TTableRows::colSmoker);
    ok.Notes[0] = QStringLiteral("Window seat");
    ASSERT_TRUE(ok.Save());
    // The typed screen numbers 12 and 3 come back as the table numbers 312 and 303. ScreenLine
    // keeps the order of the grid's rows, so sorting by it makes the comparison dependable.
    EXPECT_EQ(Texts(QStringLiteral("SELECT ConferenceRoomNumber FROM ReservationConferenceLine WHERE ReferenceNumber = "
                                   "2001 AND TableBooking = 1 ORDER BY ScreenLine")),
              (QStringList{QStringLiteral("312"), QStringLiteral("303")}));
    EXPECT_EQ(Texts(QStringLiteral("SELECT ArrivalDate || ' ' || ArrivalTime || ' ' || DepartureTime"
                                   " FROM ReservationConferenceLine WHERE ReferenceNumber = 2001 ORDER BY ScreenLine")),
              (QStringList{QStringLiteral("20260301 18:00 19:00"), QStringLiteral("20260301 18:00 19:00")}));
    // Two tables are saved but one log entry is written, and it names the table of the first row.
    EXPECT_EQ(Notes(2001), QStringList{QStringLiteral("Created (Table 12)")});
    EXPECT_EQ(Value(QStringLiteral("SELECT Status FROM Reservations WHERE ReferenceNumber = 2001 AND GuestNumber = 0"))
                  .toInt(),
              int(rsTentative));
    EXPECT_EQ(Texts(QStringLiteral("SELECT A.LASTNAME FROM ReservationAddress A INNER JOIN ReservationAddressXTab X"
                                   " ON X.ADDRESSNUMBER = A.AddressNumber WHERE X.REFERENCENUMBER = 2001")),
              QStringList{QStringLiteral("Hansen")});
    // The form's note pages count from 0 and the stored ones from 1, so Notes[0] is found as
    // NotePage 1.
    EXPECT_EQ(Texts(QStringLiteral("SELECT Text FROM ReservationNotes WHERE ReferenceNumber = 2001 AND NotePage = 1")),
              QStringList{QStringLiteral("Window seat")});
}

// The blocking hall is a warning and no refusal: Save returns true and the line is there. The
// hall's booking from 17:00 to 23:00 covers the new row's hour on the same day.
TEST_F(TableBookingForm, TableBookingFormAHallThatBlocksAllTablesIsToldAfterTheRowWasWritten)
{
    // The flag sits on the hall, not on its booking. It has to be set before Save, which looks for
    // such halls while writing the row.
    db.Exec("UPDATE ConferenceRooms SET WarnIfTableIsBooked = 1 WHERE ConferenceRoomNumber = 310");
    AddLine(903, 951, 310, QStringLiteral("20260301"), QStringLiteral("17:00"), QStringLiteral("20260301"),
            QStringLiteral("23:00"), 0);
    TTableBookXX& b = NewBooking();
    Prompter.Messages.clear();
    ASSERT_TRUE(b.Save());
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("A Hall which blocks all tables is booked")});
    EXPECT_EQ(Lines(2001), 1);
}

// The limit applies to the table type, not to one table: the others sit at table 301, the new row
// at 312. Here a booking that merely touches the span at its end counts, unlike in the totals of a
// seating, where a line ending at the seating's start is left out.
TEST_F(TableBookingForm, TableBookingFormPaxAboveTheTypesMaximumIsToldAfterTheRowWasWritten)
{
    // Others booked on the type that day: 5 touching 18:00-19:00 at 19:00, 3
    // cancelled in the span, 6 later in the evening.
    for (const auto& [line, reference, arrival, departure, adults, status] :
         std::initializer_list<std::tuple<int, int, const char*, const char*, int, int>>{
             {901, 951, "19:00", "21:00", 5, 0},
             {902, 952, "18:00", "19:00", 3, 7},
             {903, 953, "21:30", "23:00", 6, 0}}) {
        AddLine(line, reference, 301, QStringLiteral("20260301"), QLatin1String(arrival), QStringLiteral("20260301"),
                QLatin1String(departure), 1, adults);
        // The booked type is what ties these lines to the limit of type 3. The children are set to
        // 0 so that the adults given above are the whole head count.
        db.Exec(QStringLiteral("UPDATE ReservationConferenceLine SET BookedConferenceRoomTypeNumber = 3, Children1 = 0,"
                               " TableStatus = %1 WHERE ReservationConfLineNumber = %2")
                    .arg(status)
                    .arg(line));
    }
    struct TCase {
        const char* What;
        bool Check; // hsCheckMaxPaxOnTableType
        int MaxPax;
        const char* Message;
    };
    // The new row brings 4 guests and the touching booking 5, so the count is 9. A maximum of 9 is
    // still met, 8 is exceeded, and a maximum of 0 means that there is none. Counting the
    // cancelled line would give 12, counting the later one 15.
    const TCase cases[] = {
        {"without the check", false, 8, ""},
        {"no maximum", true, 0, ""},
        {"at the maximum", true, 9, ""},
        {"above it", true, 8, "Pax number of 9 exceeds max. of 8"},
    };
    int reference = 2001;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsCheckMaxPaxOnTableType, c.Check, 0));
        db.Exec(QStringLiteral("UPDATE ConferenceRoomTypes SET MaxPax = %1 WHERE ConferenceRoomTypeNumber = 3")
                    .arg(c.MaxPax));
        TTableBookXX& b = NewBooking();
        // Incremented before use, so the first case is saved as 2002. A reference of its own keeps
        // the line count of a case apart from the bookings saved before it.
        b.Referencenumber = ++reference;
        // The head count is spelled out as 4 adults and no children, so the expected 9 does not
        // hang on the defaults of a new row.
        b.Rows.SetCell(TTableRows::colAdults, 1, QStringLiteral("4"));
        b.Rows.SetCell(TTableRows::colChildren1, 1, QStringLiteral("0"));
        b.Rows.SetCell(TTableRows::colChildren2, 1, QStringLiteral("0"));
        Prompter.Messages.clear();
        ASSERT_TRUE(b.Save());
        EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')).toStdString(), c.Message);
        EXPECT_EQ(Lines(reference), 1) << "the row is written all the same";
        b.Close();
        // Status 7 takes this case's 4 guests out of the next count. Left in place, they would
        // turn the expected 9 into 13.
        db.Exec(QStringLiteral("UPDATE ReservationConferenceLine SET TableStatus = 7 WHERE ReferenceNumber = %1")
                    .arg(reference));
    }
}

// Moving the table line leaves the arrangement lines where they are, so the user is told. Both
// conditions are needed for the message: the day changes and the reservation has arrangement
// lines. The save goes through in either case.
TEST_F(TableBookingForm, TableBookingFormALineMovedToAnotherDayWarnsOfTheArrangementsThatStay)
{
    struct TCase {
        const char* What;
        bool Arrangements;
        int Day; // of March, the line's new day
        const char* Messages;
    };
    const TCase cases[] = {
        {"moved, with arrangement lines", true, 2,
         "There is Arrangements on this reservation, these will NOT be moved !!\r\nArrangement must be moved "
         "manually"},
        {"moved, without", false, 2, ""},
        {"the same day, with arrangement lines", true, 1, ""},
    };
    int reference = 960;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ++reference;
        const int line = reference * 10;
        AddLine(line, reference, 312, QStringLiteral("20260301"), QStringLiteral("19:00"), QStringLiteral("20260301"),
                QStringLiteral("21:00"));
        db.Exec(QStringLiteral("UPDATE ReservationConferenceLine SET BookedConferenceRoomTypeNumber = 3"
                               " WHERE ReservationConfLineNumber = %1")
                    .arg(line));
        // The link row alone makes the reservation count as having arrangements; no arrangement
        // line is inserted for it. The table line's number serves as the arrangement line's number
        // merely because it is unique.
        if (c.Arrangements)
            db.Exec(QStringLiteral("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, GuestNumber,"
                                   " PlusProductLineNumber, ReferenceNumber) VALUES (%1, 0, 0, %2)")
                        .arg(line)
                        .arg(reference));
        TTableBookXX& b = OpenBooking(reference);
        // The line was inserted straight into the table without an address, and Save insists on a
        // last name.
        b.LastName = QStringLiteral("Hansen");
        const QString day = TTableRows::DateText(QDate(2026, 3, c.Day));
        // Arrival and departure move together. The stay keeps its length from 19:00 to 21:00 and
        // does not turn into one that spans two days.
        b.Rows.SetCell(TTableRows::colArrDate, 1, day);
        b.Rows.SetCell(TTableRows::colDepDate, 1, day);
        Prompter.Messages.clear();
        ASSERT_TRUE(b.Save());
        EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')).toStdString(), c.Messages);
        // The stored date shows that the warning did not hold the move back. The day is padded to
        // two digits, so day 2 becomes 20260302, and the value is trimmed because a fixed-width
        // column may pad it.
        EXPECT_EQ(Value(QStringLiteral("SELECT ArrivalDate FROM ReservationConferenceLine WHERE "
                                       "ReservationConfLineNumber = %1")
                            .arg(line))
                      .toString()
                      .trimmed(),
                  QStringLiteral("202603%1").arg(c.Day, 2, 10, QLatin1Char('0')));
        b.Close();
    }
}

// Follows a payment ware from the database into the box and back into the reservation. The box
// opens with an entry for no choice, and what is stored is the chosen item's ware number, not its
// position.
TEST_F(TableBookingForm, TableBookingFormThePaymentBoxOffersThePaymentWaresAndOkStoresTheChoice)
{
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement, Price) VALUES (60, 1, 1, 2000, 'Cash', 60, 0, 0)");
    TTableBookXX& b = NewBooking();
    QStringList offered;
    for (const TTableBookBox::TItem& item : b.Payments.Items)
        offered << item.Text;
    // takeFirst on an empty list is not allowed, so an empty box has to end the test here.
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_EQ(offered.takeFirst(), QStringLiteral("None"));
    QStringList wares = Texts(QStringLiteral("SELECT WareName FROM Ware WHERE Payment > 0"
                                             " AND MarkAsDeleted IS NULL"));
    for (QString& ware : wares)
        ware = ware.trimmed();
    // The order of the box is not under test. Both lists are sorted, after trimming the names that
    // the database may pad, so that their contents alone are compared.
    offered.sort();
    wares.sort();
    EXPECT_EQ(offered, wares);
    ASSERT_GE(b.Payments.Items.size(), 2) << "the till has a payment ware";
    // Index 0 is "None", so index 1 is the first real ware. Its number is read from the item
    // because the box may also hold payment wares from the fixture, which leaves open which ware
    // comes first.
    const int ware = b.Payments.Items[1].Number;
    b.Payments.Index = 1;
    ASSERT_TRUE(b.Save());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT METHODOFPAYMENT FROM Reservations WHERE ReferenceNumber = 2001"
                                    " AND GuestNumber = 0")),
              ware);
}

// Joins the two screens without a window: the tables overview works out a request, the callback
// catches it, and its values are copied into a new form. A single ticked seating passes its own
// times on; with two ticked there is no single answer and the form falls back to the times in the
// settings.
TEST_F(TableBookingForm, TableBookingFormTheOneSeatingTickedInTheOverviewGivesTheNewRowsTimes)
{
    const struct {
        const char* Why;
        bool First, Second;
        const char* Start;
        const char* End;
    } cases[] = {
        {"the late seating alone", false, true, "22:00", "02:00"},
        {"both seatings: the settings' times", true, true, "18:00", "19:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TTablesXX overview;
        overview.SetDay(QDate(2026, 3, 1));
        // An entry holds a text, the seating's number and its tick. Seating 2 alone gives 22:00 to
        // 02:00, an end that is earlier on the clock than its start because it lies after
        // midnight.
        overview.Seatings = {{QStringLiteral("S"), 1, c.First}, {QStringLiteral("S"), 2, c.Second}};
        TTableReservationRequest request;
        // The callback stands where the application would open the booking form. It writes into
        // the local request, which is filled when ShowReservation returns.
        overview.OnShowReservation = [&request](const TTableReservationRequest& ARequest) { request = ARequest; };
        overview.ShowReservation(TTablesXX::kAllocatedGrid, -1, 0, 0, true, false);
        // Built by hand and not with NewBooking, whose fixed reference would replace the one from
        // the request and hide that a number is drawn for a new booking.
        Booking = std::make_unique<TTableBookXX>();
        TTableBookXX& b = *Booking;
        b.Today = [] { return QDate(2026, 3, 1); };
        b.FormState = rInsert;
        b.Referencenumber = request.ReferenceNumber;
        // Both times have to be in place before Create and Open, because the first row is given
        // its hours there.
        b.SeatingStart = request.SeatingStart;
        b.SeatingEnd = request.SeatingEnd;
        b.StartDate = request.StartDate;
        b.TableTypeNumber = 3;
        b.Create();
        b.Open();
        EXPECT_GT(b.Referencenumber, 0) << "drawn for the new booking";
        EXPECT_EQ(b.Rows.Cell(TTableRows::colArrTime, 1), QLatin1String(c.Start));
        EXPECT_EQ(b.Rows.Cell(TTableRows::colDepTime, 1), QLatin1String(c.End));
    }
}

// A check-in is accepted when the booking is for the form's current date and its status is still
// below in house. A refused one returns false and writes nothing at all, not even the booking.
TEST_F(TableBookingForm, TableBookingFormCheckInWorksOnlyOnTodaysBookingBelowInHouse)
{
    const struct {
        const char* Why;
        QDate Day;
        TReservationStatus Status;
        bool CheckedIn;
    } cases[] = {
        {"today's tentative booking", QDate(2026, 3, 1), rsTentative, true},
        {"tomorrow", QDate(2026, 3, 2), rsTentative, false},
        {"in house", QDate(2026, 3, 1), rsInhouse, false},
    };
    int reference = 2001;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TTableBookXX& b = NewBooking(c.Day);
        b.Referencenumber = ++reference;
        // Set on the opened form and not yet stored. The check therefore goes by the status the
        // form holds, since these bookings have no row in the database to read it from.
        b.SetReservationStatus(c.Status);
        EXPECT_EQ(b.CheckIn(), c.CheckedIn);
        // The booking was not saved beforehand, so a successful check-in has to save it too. One
        // line and two log entries follow, first "Created" and then "Checkin".
        EXPECT_EQ(Lines(reference), c.CheckedIn ? 1 : 0);
        if (c.CheckedIn) {
            EXPECT_EQ(
                Value(QStringLiteral("SELECT TableStatus FROM ReservationConferenceLine WHERE ReferenceNumber = %1")
                          .arg(reference))
                    .toInt(),
                int(rsInhouse));
            EXPECT_EQ(Notes(reference),
                      (QStringList{QStringLiteral("Created (Table 12)"), QStringLiteral("Checkin (Table 12)")}));
        }
    }
}

// Two results have to be kept apart here. CheckIn returns true because the booking was saved,
// while CheckInRefusal holds the reason why the guest is not in house. A caller that looks at the
// return value alone would take this for a completed check-in.
TEST_F(TableBookingForm, TableBookingFormARefusedCheckInStillSavesAndSaysWhy)
{
    // Guest 1's table of a reservation whose head was cancelled meanwhile.
    AddLine(901, 950, 312, QStringLiteral("20260301"), QStringLiteral("20:00"), QStringLiteral("20260301"),
            QStringLiteral("21:00"));
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (950, 1, 0)");
    // Moves the line from the head to guest 1, so that the form opened for guest 1 has a table of
    // its own to save and check in.
    db.Exec("UPDATE ReservationConferenceLine SET GuestNo = 1 WHERE ReservationConfLineNumber = 901");
    TTableBookXX& b = OpenBooking(950, 1);
    ASSERT_FALSE(b.ReadOnly());
    b.LastName = QStringLiteral("Berg");
    // The head is cancelled after the form was opened. The form loaded a valid reservation and was
    // open for change, so the obstacle can only come to light during the check-in itself.
    db.Exec("UPDATE Reservations SET Status = 7 WHERE ReferenceNumber = 950 AND GuestNumber = 0");
    Prompter.Messages.clear();
    EXPECT_TRUE(b.CheckIn());
    EXPECT_FALSE(b.CheckInRefusal().isEmpty());
    ASSERT_EQ(Prompter.Messages.size(), 1);
    EXPECT_TRUE(Prompter.Messages.first().startsWith(QStringLiteral("The booking was saved but not checked in:")));
    // The refused half has left no trace: the line keeps status 0 and the table has no entry in
    // the chairs table. The new name, read below for guest 1, shows that the other half was kept.
    EXPECT_EQ(
        Value(QStringLiteral("SELECT TableStatus FROM ReservationConferenceLine WHERE ReservationConfLineNumber = "
                             "901"))
            .toInt(),
        0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM FolioRestResTableChairsXTab WHERE TableNumber = 312")), 0);
    EXPECT_EQ(Texts(QStringLiteral("SELECT A.LASTNAME FROM ReservationAddress A INNER JOIN ReservationAddressXTab X"
                                   " ON X.ADDRESSNUMBER = A.AddressNumber WHERE X.REFERENCENUMBER = 950"
                                   " AND X.GUESTNUMBER = 1")),
              QStringList{QStringLiteral("Berg")});
}

// Choosing a company customer produces two addresses from one entry. The personal one, type 1,
// takes the name but no link and no city; the company one, type 2, carries the customer number and
// the city.
TEST_F(TableBookingForm, TableBookingFormACompanyCustomerGetsBothAddressesAndOnlyTheCompanyItsLink)
{
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, FIRSTNAME, ZipCodeOverwrite,"
            " CityOverWrite) VALUES (7001, 2, 'Firm', 'A/S', '8000', 'Aarhus')");
    TTableBookXX& b = NewBooking();
    // Copying the customer also switches the form to the company address, so LastName now shows
    // the firm and no longer the helper's "Hansen".
    ASSERT_TRUE(b.CopyCustomer(7001));
    EXPECT_EQ(b.AddressType, atCompany);
    EXPECT_EQ(b.LastName, QStringLiteral("Firm"));
    ASSERT_TRUE(b.Save());
    // COALESCE is needed because joining text with NULL gives NULL in SQL, and one missing city
    // would blank out the whole row. For type 1 it yields 0 for the link and an empty city, hence
    // the trailing space in "1 Firm 0 ".
    EXPECT_EQ(Texts(QStringLiteral("SELECT X.AddressTypeNumber || ' ' || A.LASTNAME || ' ' || COALESCE(A.LINK, 0)"
                                   " || ' ' || COALESCE(A.CITY, '') FROM ReservationAddress A"
                                   " INNER JOIN ReservationAddressXTab X ON X.ADDRESSNUMBER = A.AddressNumber"
                                   " WHERE X.REFERENCENUMBER = 2001 ORDER BY X.AddressTypeNumber")),
              (QStringList{QStringLiteral("1 Firm 0 "), QStringLiteral("2 Firm 7001 Aarhus")}));
}

// The lock is tried when the form opens, and the outcome holds for that form. While another holder
// has the reservation, the fields can still be changed in memory, but Save and CheckIn both return
// false.
TEST_F(TableBookingForm, TableBookingFormABookingHeldByAnotherTerminalIsReadOnly)
{
    AddLine(901, 950, 312, QStringLiteral("20260301"), QStringLiteral("20:00"), QStringLiteral("20260301"),
            QStringLiteral("21:00"));
    // Plays the other terminal: the lock is registered with this object and not with the form, so
    // the form meets a holder that is not itself.
    TReservationLocks other;
    int holder = 0;
    TLockedByFunction function = lbfChangeRes;
    // ecUnlocked is the answer when the lock was obtained. It has to be asserted, since without a
    // held lock the form would open normally and the test would prove nothing.
    ASSERT_EQ(TLockedReservationFX::ReservationInsert(950, 0, lbfChangeRes, &other, holder, function, 302, true),
              ecUnlocked);
    TTableBookXX& b = OpenBooking(950);
    EXPECT_TRUE(b.ReadOnly());
    // The reference is shown padded to six digits, 950 as 000950.
    EXPECT_TRUE(b.LockMessage().startsWith(QStringLiteral("Reservation 000950"))) << b.LockMessage().toStdString();
    EXPECT_TRUE(b.LockMessage().contains(QStringLiteral("is locked by")));
    b.LastName = QStringLiteral("Changed");
    EXPECT_FALSE(b.Save());
    EXPECT_FALSE(b.CheckIn());
    // No log entry and an unchanged status show that neither of the two refused calls reached the
    // database.
    EXPECT_EQ(Notes(950), QStringList{});
    EXPECT_EQ(
        Value(QStringLiteral("SELECT TableStatus FROM ReservationConferenceLine WHERE ReservationConfLineNumber = "
                             "901"))
            .toInt(),
        0);
    // Once the other terminal lets go, the booking opens for change.
    other.ReleaseAll();
    // A new form is opened, because the lock is asked for on opening. This also destroys the form
    // behind b, which must not be used from here on.
    EXPECT_FALSE(OpenBooking(950).ReadOnly());
}

// Goes through the life of the code: hidden without the setting, offered and stored with it, read
// back on reopening, and finally fixed once something on the booking's folio has been billed.
TEST_F(TableBookingForm, TableBookingFormTheProjectCodeShowsWithItsSettingAndStaysOnceALineIsBilled)
{
    db.Exec("INSERT INTO ProjectCodes (PK_ProjectCode, Name, Number, Color, Period) VALUES (7, 'Gala', 'G1', 0, 0),"
            " (8, 'Wedding', 'W1', 0, 0)");
    {
        TTableBookXX& b = NewBooking();
        EXPECT_FALSE(b.ProjectCodeVisible) << "without the project system";
        EXPECT_TRUE(b.ProjectCodes.Items.isEmpty());
    }
    // The setting is read while a form opens, so a form built earlier would not show the box. That
    // is why a new one is made right after this line.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsProjectSystemAdvancedEnabled, true, 0));
    TTableBookXX& b = NewBooking();
    ASSERT_TRUE(b.ProjectCodeVisible);
    QStringList offered;
    for (const TTableBookBox::TItem& item : b.ProjectCodes.Items)
        offered << item.Text;
    // "No project" leads the list as the entry for no choice, and the stored codes follow it.
    EXPECT_EQ(offered, (QStringList{"No project", "Gala", "Wedding"}));
    EXPECT_TRUE(b.ProjectCodeEnabled);
    ASSERT_TRUE(b.ProjectCodes.SelectNumber(7));
    ASSERT_TRUE(b.Save());
    // Kept as a text because it is run twice, after the first save and after the billed one.
    // COALESCE lets a missing code read as 0, so it fails as a plain number.
    const QString stored = QStringLiteral("SELECT COALESCE(FK_ProjectCode, 0) FROM ReservationMain"
                                          " WHERE REFERENCENUMBER = 2001");
    EXPECT_EQ(Scalar(stored), 7);
    // The saved form is destroyed before the next one is built. OpenBooking by itself would
    // construct the new form while the old one still exists.
    Booking.reset();
    EXPECT_EQ(OpenBooking(2001).ProjectCodes.Number(0), 7) << "read back";
    Booking.reset();

    // A line of the booking's folio on a bill: the code stays as it was billed.
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
            " VALUES (90, 1, 1, 2001, 0)");
    // The database's dialect decides how a date and time are passed, so the value goes in as a
    // parameter and not as text in the statement.
    const QVariant when = db.Dialect().DateTimeParam(QDateTime(QDate(2026, 3, 1), QTime(19, 30)));
    db.Exec("INSERT INTO Transactions (TransactionNumber, AccountNumber, CurrencyNumber, DateStamp, Debit,"
            " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber,"
            " Payment, Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
            " WareNumber) VALUES (9001, 50, 1, :w, 1, 1, 90, 9001, 0, 9001, 0, 1, 10, :w, 1, 'x', 1, 1)",
            P({{"w", when}}));
    db.Exec("INSERT INTO Invoice (PkInvoice, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff, ReceiptNumber,"
            " ReceiptType) VALUES (77, :w, 1, 1, 1, 1, 1)",
            P({{"w", when}}));
    // This link closes the chain that makes the booking billed: reservation 2001 to folio 90,
    // folio to transaction 9001, transaction to invoice 77. With any of them missing, the code
    // could still be changed.
    db.Exec("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (77, 9001)");
    TTableBookXX& billed = OpenBooking(2001);
    EXPECT_FALSE(billed.ProjectCodeEnabled);
    // Selecting in code gets past the disabled box, so the form does hold 8 when it saves. Save
    // succeeds and keeps the stored 7, which shows that the rule is enforced when writing and not
    // just by greying out the box.
    billed.ProjectCodes.SelectNumber(8);
    ASSERT_TRUE(billed.Save());
    EXPECT_EQ(Scalar(stored), 7);
}

// The arrangement and contact tabs are read when asked for, not on opening, and a successful read
// is not repeated. The loaders return whether they read, so false means here that the rows were
// already there.
TEST_F(TableBookingForm, TableBookingFormTheOtherTabsShowTheDaysLinesTheGuestsLogAndTheNotePages)
{
    AddLine(9700, 970, 312, QStringLiteral("20260301"), QStringLiteral("19:00"), QStringLiteral("20260301"),
            QStringLiteral("21:00"));
    // The list is narrowed to the logged-in user's department, whose number is not fixed. The test
    // asks for it and makes the second department by adding 1.
    const int department = GetLoginSMX()->PK_Department();
    // The user's department is the fixture's; another one sells as well.
    db.Exec(QStringLiteral("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber)"
                           " VALUES (%1, 2, 'Terrace', 1)")
                .arg(department + 1));
    db.Exec("INSERT INTO Waregroups (WareGroupNumber, Text, SortNumber, Payment) VALUES (5, 'Food', 3, 0)");
    db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Payment, Arrangement, Price)"
            " VALUES (51, 'Menu', 5, 12, 0, 1, 300)");
    // The booking's lines: two of the day (one of another department), one of the next day.
    db.Exec(QStringLiteral("INSERT INTO ArrangementLines (ArrangementLineNumber, Date, Time, WareNumber, WareText,"
                           " Pieces, Price, TotalPrice, FK_ExDepartment) VALUES"
                           " (811, '20260301', '19:30', 51, 'Menu', 2, 300, 600, %1),"
                           " (812, '20260301', '20:00', 51, 'Menu late', 1, 300, 300, %2),"
                           " (813, '20260302', '08:00', 51, 'Menu next day', 1, 300, 300, %1)")
                .arg(department)
                .arg(department + 1));
    // Three lines hang on the reservation and one may appear: 812 belongs to the other department
    // and 813 to the next day. That leaves 811 with its total of 600, which is 2 pieces at 300.
    db.Exec("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber, GuestNumber,"
            " PlusProductLineNumber) VALUES (811, 970, 0, 0), (812, 970, 0, 0), (813, 970, 0, 0)");
    // The log: two entries of the guest, one of another type, one of another guest.
    db.Exec(QStringLiteral("INSERT INTO FollowUp (FollowUpNumber, Type, State, Note, Date, CreatedDate, CreatedBy)"
                           " VALUES (71, %1, 0, 'Changed', '2026-03-01', '2026-03-01 10:15:00', 301),"
                           " (72, %1, 0, 'Created', '2026-02-27', '2026-02-27 09:00:00', 301),"
                           " (73, %2, 0, 'Deposit', '2026-02-28', '2026-02-28 09:00:00', 301),"
                           " (74, %1, 0, 'Other guest', '2026-02-28', '2026-02-28 09:00:00', 301)")
                .arg(int(futLogReservation))
                .arg(int(futDeposit)));
    // Entry 74 is linked to guest 1 and drops out for guest 0; entry 73 is linked correctly but is
    // a deposit and not a log entry.
    db.Exec("INSERT INTO ReservationFollowUpXTab (ReferenceNumber, GuestNumber, FollowUpNumber) VALUES"
            " (970, 0, 71), (970, 0, 72), (970, 0, 73), (970, 1, 74)");

    TTableBookXX& b = OpenBooking(970);
    EXPECT_FALSE(b.ArrangementLoaded());
    ASSERT_TRUE(b.LoadArrangement());
    // A reference to the form's own list, so it is valid only as long as the form. Field turns a
    // column name into its position in a row, which spares the test from relying on the column
    // order.
    const TTableBookList& lines = b.Arrangement();
    QStringList texts;
    for (const QVariantList& row : lines.Rows)
        texts << row.value(lines.Field(QStringLiteral("WareText"))).toString() + QLatin1Char(' ')
                     + QString::number(row.value(lines.Field(QStringLiteral("TotalPrice"))).toDouble());
    EXPECT_EQ(texts, QStringList{QStringLiteral("Menu 600")}) << "the day's line of the user's department";
    EXPECT_TRUE(b.ArrangementLoaded());
    EXPECT_FALSE(b.LoadArrangement()) << "read once";

    ASSERT_TRUE(b.LoadContacts());
    const TTableBookList& log = b.Contacts();
    QStringList entries;
    for (const QVariantList& row : log.Rows)
        entries << row.value(log.Field(QStringLiteral("Note"))).toString() + QLatin1Char(' ')
                       + row.value(log.Field(QStringLiteral("UserIdCode"))).toString().trimmed();
    const QString user = Value(QStringLiteral("SELECT UserIDCode FROM Personel WHERE UserIDNumber = 301")).toString();
    // The entries come out by date, oldest first, although the newer one has the lower number: 72
    // of 27 February before 71 of 1 March. The user number 301 has been replaced by the user's
    // code.
    EXPECT_EQ(entries,
              (QStringList{QStringLiteral("Created ") + user.trimmed(), QStringLiteral("Changed ") + user.trimmed()}));
    // With the links gone, a second read would find nothing. The two rows that remain prove that
    // the list was kept and not fetched again.
    db.Exec("DELETE FROM ReservationFollowUpXTab");
    EXPECT_FALSE(b.LoadContacts()) << "opening the tab twice reads the log once";
    EXPECT_EQ(b.Contacts().Rows.size(), 2);
    b.Close();

    // A day without lines leaves the tab unloaded.
    TTableBookXX& other = OpenBooking(970);
    // Changed after opening, so the loader has to use the form's date at the moment it is called
    // and not the day the booking was opened for.
    other.StartDate = QDate(2026, 3, 3);
    // Reading and finding are reported separately: the loader returns true because it did read,
    // while ArrangementLoaded stays false because there were no rows.
    ASSERT_TRUE(other.LoadArrangement());
    EXPECT_TRUE(other.Arrangement().Rows.isEmpty());
    EXPECT_FALSE(other.ArrangementLoaded());
    other.Close();
}

// A chosen customer's note pages are merged into the booking's pages of the same number. Text
// already typed is kept, with the customer's text after it.
TEST_F(TableBookingForm, TableBookingFormNotePagesTakeTheirHeadlinesAndAChosenCustomersPages)
{
    EXPECT_EQ(TTableBookXX::NoteCaption(1), QStringLiteral("  Page 1:"));
    EXPECT_EQ(TTableBookXX::NoteCaption(3), QStringLiteral("  Page 3:"));
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, MARKASDELETED) VALUES"
            " (8801, 1, 'Berg', 0)");
    db.Exec("INSERT INTO NoteContents (CustomerNumber, PageNumber, Contents) VALUES (8801, 1, 'Vegetarian'),"
            " (8801, 3, 'Window table')");
    TTableBookXX& b = NewBooking();
    b.Notes[0] = QStringLiteral("Birthday");
    ASSERT_TRUE(b.CopyCustomer(8801));
    // Page 1 had text, so a line break goes in between. Page 3 was empty and takes the customer's
    // text without one, and page 2 stays empty because the customer has nothing stored for it.
    EXPECT_EQ(b.Notes[0], QStringLiteral("Birthday\r\nVegetarian"));
    EXPECT_EQ(b.Notes[1], QString());
    EXPECT_EQ(b.Notes[2], QStringLiteral("Window table"));
    b.Close();
}

// Exercises the editable arrangement tab from typing to storage. Typed values change a row in
// memory and may ask for a picker, the picker's answer or its cancellation completes the row, and
// the form's Save writes the lines together with the booking.
TEST_F(TableBookingForm, TableBookingFormArrangementLinesAreEditedInMemoryAndWrittenWithTheBooking)
{
    const int department = GetLoginSMX()->PK_Department();
    db.Exec("INSERT INTO Waregroups (WareGroupNumber, Text, SortNumber, Payment) VALUES (5, 'Food', 3, 0)");
    db.Exec("INSERT INTO Waregroups (WareGroupNumber, Text, SortNumber, Payment) VALUES (6, 'Rooms', 4, 2)");
    db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Payment, Arrangement, Price) VALUES"
            " (51, 'Menu', 5, 12, 0, 1, 300), (61, 'Room', 6, 1, 0, 1, 900)");
    // Sold at the till of the hotel's department (which places group and ware in the hotel) and served there.
    db.Exec(QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (51, %1, 2),"
                           " (51, %1, 1)")
                .arg(department));
    db.Exec(QStringLiteral("INSERT INTO WareGroupsDepartmentsXtab (WareGroupNumber, FK_Department, Type)"
                           " VALUES (5, %1, 1), (6, %1, 1)")
                .arg(department));
    // Reads the stored lines through their link to the reservation, so a line written without its
    // link would not show up. It is called several times to compare the database before and after
    // saving.
    const auto stored = [&] {
        return Texts(QStringLiteral("SELECT A.WareText || ' ' || A.Pieces || ' ' || X.ReferenceNumber"
                                    " FROM ArrangementLines A INNER JOIN ArrangementReservationsXtab X"
                                    " ON X.ArrangementLineNumber = A.ArrangementLineNumber ORDER BY A.WareText"));
    };

    // Off: the tab only shows the lines.
    TTableBookXX& shown = NewBooking();
    ASSERT_TRUE(shown.LoadArrangement());
    // Without the setting there is no editor behind the tab, so code that edits lines has to
    // expect a null pointer here.
    EXPECT_EQ(shown.ArrangementUtils(), nullptr);
    shown.Close();

    THotelSetupTX::SetSettingBool(hsEditArrInVendrixEnabled, true, 0);
    TTableBookXX& b = NewBooking();
    ASSERT_TRUE(b.LoadArrangement());
    ASSERT_NE(b.ArrangementUtils(), nullptr);
    // A view on the editor's own rows, not a copy: it shows the current row as the calls below
    // change it.
    TBasicClient& rows = b.ArrangementUtils()->MasterDataSet()->Client();
    EXPECT_TRUE(rows.IsEmpty());
    b.NewArrangementLine();
    // Puts the current row into one comparable text. An empty row reads "/ /  0 ": no numbers
    // around the slashes, two spaces where the text is missing, a price of 0 and no departments
    // after the last space.
    const auto line = [&] {
        const auto text = [&](const char* AName) {
            return rows.FieldByName(QLatin1String(AName)).toString().trimmed();
        };
        return QStringLiteral("%1/%2 %3/%4 %5 %6 %7")
            .arg(text("GroupSortNumber"), text("WareGroupNumber"), text("WareSortNumber"), text("WareNumber"),
                 text("WareText"))
            .arg(rows.FieldByName(QStringLiteral("Price")).toDouble())
            .arg(text("CalculatedWareDepartments"));
    };
    // The ware's service departments as the line shows them.
    const QString departments =
        Value(QStringLiteral("SELECT DepartmentNumber FROM Departments WHERE PK_Department = %1").arg(department))
            .toString()
            .trimmed();
    // A picker asked for is answered by "Cancel" (the group too, or only the ware;
    // the PLU picker's changes nothing more).
    enum { none, group, ware, plu };
    // The steps build on one another and work on a single row, so their order cannot be changed.
    // "12" is typed twice: at first it is thrown away because no group is set, and after group 3
    // it finds ware 51.
    const struct {
        const char* Field;
        const char* Typed;
        int Picker;
        const char* Line; // group/its number ware/its number text price departments ("D")
        const char* Why;
    } steps[] = {
        {"WareSortNumber", "12", none, "/ /  0 ", "without a group the ware number goes"},
        {"GroupSortNumber", "9", group, "/ /  0 ", "no group of that number: the group picker, cancelled"},
        {"GroupSortNumber", "4", group, "/ /  0 ", "a rooms group is no arrangement group"},
        {"GroupSortNumber", "3", none, "3/5 /  0 ", "the group of number 3"},
        {"WareSortNumber", "99", ware, "3/5 /  0 ", "no ware of that number: the ware picker, cancelled"},
        {"WareSortNumber", "12", none, "3/5 12/51 Menu 300 D", "the ware with its price and departments"},
        {"WareText", "*Menu of the day", plu, "3/5 12/51 Menu of the day 300 D",
         "stars leave the text and ask for the PLU picker"},
    };
    for (const auto& step : steps) {
        // The return value tells the window which picker to open. The row has already been changed
        // by then, so the picker completes or clears it and does not start the edit.
        const TTableBookXX::TArrangementPicker picker = b.ArrangementFieldChanged(QLatin1String(step.Field),
                                                                                  QString::fromLatin1(step.Typed));
        EXPECT_EQ(int(picker), step.Picker == group  ? int(TTableBookXX::apWareGroup)
                               : step.Picker == ware ? int(TTableBookXX::apWare)
                               : step.Picker == plu  ? int(TTableBookXX::apPlu)
                                                     : int(TTableBookXX::apNone))
            << step.Why;
        // The argument says whether the group goes as well. After the mistyped ware 99 it is
        // false, and the row keeps its group 3/5 while the ware is cleared.
        if (step.Picker == group || step.Picker == ware)
            b.ArrangementPickCancelled(step.Picker == group);
        // The "D" of the expected text stands for the department's number, which is known only at
        // run time. The replacement is case-sensitive, so the "day" in the ware text is left
        // alone.
        EXPECT_EQ(
            line().toStdString(),
            QString::fromLatin1(step.Line).replace(QStringLiteral(" D"), QLatin1Char(' ') + departments).toStdString())
            << step.Why;
    }
    // The pickers' choices: a group, then a ware of it; a cancel of the ware
    // picker after a chosen group empties the group as well.
    b.NewArrangementLine();
    // The picker hands over number, name and sort number. The row shows them as sort number and
    // number, 3/5, and has no ware yet.
    b.ArrangementGroupChosen(5, QStringLiteral("Food"), 3);
    EXPECT_EQ(line(), QStringLiteral("3/5 /  0 "));
    b.ArrangementPickCancelled(true);
    EXPECT_EQ(line(), QStringLiteral("/ /  0 "));
    b.ArrangementGroupChosen(5, QStringLiteral("Food"), 3);
    // The picker's values are taken as they are: the departments read "X", as passed in, and are
    // not looked up again for ware 51.
    b.ArrangementWareChosen(51, QStringLiteral("Menu"), 300.0, 12, QStringLiteral("X"));
    EXPECT_EQ(line(), QStringLiteral("3/5 12/51 Menu 300 X"));
    // Removes the second line, after which the first is the current one again. The pieces and the
    // time set below land on it, as the stored "Menu of the day 2" confirms.
    b.DeleteArrangementLine();
    b.ArrangementFieldChanged(QStringLiteral("Pieces"), 2);
    b.ArrangementFieldChanged(QStringLiteral("Time"), QStringLiteral("19:30"));
    EXPECT_TRUE(stored().isEmpty()) << "nothing is written while the form is open";
    ASSERT_TRUE(b.Save());
    EXPECT_EQ(stored(), QStringList{QStringLiteral("Menu of the day 2 2001")});
    b.Close();

    // Opened again: the line is there; deleted and "&Cancel", it stays; deleted and OK, it goes.
    for (const bool save : {false, true}) {
        TTableBookXX& again = OpenBooking(2001);
        ASSERT_TRUE(again.LoadArrangement());
        EXPECT_TRUE(again.ArrangementLoaded());
        // Deletes in memory only. Close without Save discards the deletion and one line stays
        // stored; with Save it is carried out and none is left.
        again.DeleteArrangementLine();
        if (save) {
            ASSERT_TRUE(again.Save());
        }
        again.Close();
        EXPECT_EQ(stored().size(), save ? 0 : 1) << save;
    }
    // Switched off again, so that the editable tab is in force for this test alone.
    THotelSetupTX::SetSettingBool(hsEditArrInVendrixEnabled, false, 0);
}

} // namespace vendrix

namespace vendrix {

using WareAvailabilityCallers = TableBookingForm;

// The lines edited on "Arr." against their ware's stock and maximum number of
// bookings: another booking holds 2 menus from 19:00 to 21:00 (one booking); the
// form adds two lines of 1 menu each in the same span. The second line is
// checked with the first one counted, though not yet committed; the lines are
// written all the same and the user reads why once the booking is saved.
TEST_F(WareAvailabilityCallers, TheTableBookingsLinesAreCheckedAgainstStockAndMaximum)
{
    const int department = GetLoginSMX()->PK_Department();
    db.Exec("INSERT INTO Waregroups (WareGroupNumber, Text, SortNumber, Payment) VALUES (5, 'Food', 3, 0)");
    db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Payment, Arrangement, Price) VALUES"
            " (51, 'Menu', 5, 12, 0, 1, 300)");
    db.Exec(QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (51, %1, 2),"
                           " (51, %1, 1)")
                .arg(department));
    db.Exec(QStringLiteral("INSERT INTO WareGroupsDepartmentsXtab (WareGroupNumber, FK_Department, Type)"
                           " VALUES (5, %1, 1)")
                .arg(department));
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, FkCustomerHotel, HOTELNUMBER, ReservationType)"
            " VALUES (980, 1, 1, 0)");
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (980, 0, 1)");
    // The other booking's line brings 2 pieces and counts as one booking. Its span is the one the
    // new lines get, so it counts against both of them.
    db.Exec("INSERT INTO ArrangementLines (ArrangementLineNumber, Date, Time, DepartureTime, WareNumber, WareText,"
            " Pieces, Price, TotalPrice) VALUES (881, '20260301', '19:00', '21:00', 51, 'Menu', 2, 300, 600)");
    db.Exec("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber, GuestNumber,"
            " PlusProductLineNumber) VALUES (881, 980, 0, 0)");
    THotelSetupTX::SetSettingBool(hsEditArrInVendrixEnabled, true, 0);
    // Gives the lines a departure time, so that they occupy the ware from 19:00 to 21:00 as a span
    // that can overlap another.
    THotelSetupTX::SetSettingBool(hsUseDepTimeInArrangement, true, 0);

    const QLocale locale;
    const QString day = locale.toString(QDate(2026, 3, 1), QLocale::ShortFormat);
    // Date and times are formatted by the default locale, so the expected text is built in the
    // same way and not written out. The date marker is used twice, which puts the same day on both
    // ends of the span.
    const QString span = QStringLiteral(" between %1 %2 and %1 %3")
                             .arg(day, locale.toString(QTime(19, 0), QLocale::LongFormat),
                                  locale.toString(QTime(21, 0), QLocale::LongFormat));
    const QString stock = QStringLiteral("The stock of Menu is exceeded") + span;
    const QString maximum = QStringLiteral("The maximum number of bookings of Menu is exceeded") + span;
    // Against the second line: 2 + 1 + 1 pieces, 1 + 1 + 1 bookings.
    const struct {
        // The first new line makes 3 pieces and 2 bookings, the second 4 and 3. With a stock of 3
        // the first still fits and the second does not, which gives one message and not two. The
        // stock of 3.5 with a maximum of 2 behaves alike for both limits. A limit of 0 is no
        // limit.
        const char* Why;
        double Stock;
        int Maximum;
        QStringList Messages;
    } cases[] = {
        {"under both", 5, 4, {}},
        {"at both", 4, 3, {}},
        {"over the stock", 3, 0, {stock}},
        {"over the maximum", 0, 2, {maximum}},
        {"over both, one message", 3.5, 2, {stock + QStringLiteral("\r\n") + maximum}},
        {"no limits", 0, 0, {}},
    };
    int reference = 2100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        ++reference;
        // Both limits are changed on the ware before the form is opened and the lines are entered.
        // The stock can be a fraction, the maximum is a whole number.
        db.Exec("UPDATE Ware SET CurrentStock = :s, MaxNumberOfBookings = :m WHERE WareNumber = 51",
                P({{"s", c.Stock}, {"m", c.Maximum}}));
        TTableBookXX& b = NewBooking();
        b.Referencenumber = reference;
        ASSERT_TRUE(b.LoadArrangement());
        ASSERT_NE(b.ArrangementUtils(), nullptr);
        // The second pass is the one that matters: its check has to include the line of the first
        // pass, which Save has written in the same unit of work but not yet committed.
        for (int line = 0; line < 2; ++line) {
            b.NewArrangementLine();
            b.ArrangementGroupChosen(5, QStringLiteral("Food"), 3);
            b.ArrangementWareChosen(51, QStringLiteral("Menu"), 300.0, 12, QString());
            b.ArrangementFieldChanged(QStringLiteral("Pieces"), 1);
            b.ArrangementFieldChanged(QStringLiteral("Time"), QStringLiteral("19:00"));
            b.ArrangementFieldChanged(QStringLiteral("DepartureTime"), QStringLiteral("21:00"));
        }
        Prompter.Messages.clear();
        ASSERT_TRUE(b.Save());
        // A line that breaks both limits gives one message with two parts, joined by a line break,
        // the stock before the maximum.
        EXPECT_EQ(Prompter.Messages, c.Messages);
        // Counting by reference, departure time and pieces finds just this case's own lines, and
        // shows that the messages did not keep either line from being written.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ArrangementLines A INNER JOIN"
                                        " ArrangementReservationsXtab X ON X.ArrangementLineNumber"
                                        " = A.ArrangementLineNumber WHERE X.ReferenceNumber = %1"
                                        " AND A.DepartureTime = '21:00' AND A.Pieces = 1")
                             .arg(reference)),
                  2)
            << "written all the same";
        b.Close();
        // The table is free again for the next booking; its lines stay and do not count.
        db.Exec(QStringLiteral("DELETE FROM ReservationConferenceLine WHERE ReferenceNumber = %1").arg(reference));
        // Cancelling the head takes its arrangement lines out of the later counts. Otherwise the
        // next case would start with 4 pieces and 3 bookings and not with 2 and 1.
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = 7 WHERE ReferenceNumber = %1").arg(reference));
    }
    // Both settings are put back, the departure time first and the editable tab after it, so that
    // they apply to this test alone.
    THotelSetupTX::SetSettingBool(hsUseDepTimeInArrangement, false, 0);
    THotelSetupTX::SetSettingBool(hsEditArrInVendrixEnabled, false, 0);
}

} // namespace vendrix
