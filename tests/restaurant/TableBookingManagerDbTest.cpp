// The walk-in guest's table booking on a database: when the booking starts and
// ends, the hall that blocks all tables and its handler, a table that is taken,
// the rows and log entries of a booking and its check-in with its table folio,
// an error inside the unit of work, the customer types of the user's recent use,
// and the folio links.

#include "RestaurantFixture.h"
#include "core/OrvantaException.h"
#include "customers/CustomerFX.h"
#include "restaurant/FolioRestTableChairXtabFX.h"
#include "restaurant/TableBookingMX.h"
#include "session/SystemConstants.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// Runs a walk-in booking through TTableBookingMX on the fixture's database and hands the outcome
// back as plain values, so a test can compare it with the rows that were written. The helpers
// count rows instead of reading them, which suits the checks that a refusal or an error leaves
// nothing behind.
class TableBookingManager : public TRestaurantTest {
protected:
    // What one booking left behind. Reference and Line go into the call as 0 and are filled in by
    // it, so the tests can find the new rows by them. Asked gets one entry, code and text, for
    // each call of the status handler.
    struct TBooked {
        bool Result = false;
        int Code = 0;
        int Reference = 0;
        int Line = 0;
        QStringList Asked;
    };

    // Books table 2 (id 302) for a walk-in at ANow; AGoOn answers code 1.
    TBooked Book(const QTime& ANow, std::optional<bool> AGoOn, bool AAlreadyCheckedIn = false)
    {
        TTableBookingMX manager;
        // A fixed time replaces the clock, so the expected start and end can be written down as
        // constants.
        manager.CurrentTime = [ANow] { return ANow; };
        TBooked booked;
        // Without a value no handler is set at all, which is a different case from a handler that
        // is called and leaves the code as it is.
        if (AGoOn)
            manager.OnStatusCodeChange = [&booked, AGoOn](TTableBookingMX& ASender) {
                // Recorded before the code may be reset below, so the entry shows the code that
                // was asked about. An empty status text gives an entry such as "1 ", with the
                // space at its end.
                booked.Asked << QStringLiteral("%1 %2").arg(ASender.StatusCode()).arg(ASender.StatusText());
                // Only code 1 can be answered with going on, by setting the code back to 0. Any
                // other code, such as 2 for a taken table, stays and refuses the booking whatever
                // AGoOn says.
                if (ASender.StatusCode() == 1 && *AGoOn)
                    ASender.SetStatusCode(0);
            };
        // The type is handed over as 0; the stored line is still expected to carry the type of the
        // table itself.
        int table = 302, type = 0, chair = 0;
        booked.Result = manager.CreateReservationAndCheckin(true, booked.Reference, booked.Line, table, type, chair,
                                                            AAlreadyCheckedIn, false, 1);
        booked.Code = manager.StatusCode();
        return booked;
    }

    // Both arguments are put into the SQL as text, not bound, so they must be constants of the
    // tests. AWhere has to be a complete condition.
    int Rows(const QString& ATable, const QString& AWhere)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(ATable, AWhere));
    }
    // The reservations and table lines beyond the fixture's.
    int NewReservations() { return Rows(QStringLiteral("Reservations"), QStringLiteral("ReferenceNumber > 900")); }
    // Counts each line of table 302, with no lower limit on its number. It gives the new lines
    // only because that table starts without any.
    int NewLines()
    {
        return Rows(QStringLiteral("ReservationConferenceLine"), QStringLiteral("ConferenceRoomNumber = 302"));
    }
    // The hall's booking runs from 08:00 on 1 March to 06:00 on 2 March, so a walk-in from 19:00
    // to 21:00 lies wholly inside it. The flag on room 310 is what turns this overlap into a
    // question about other tables.
    void BlockingHall()
    {
        db.Exec("UPDATE ConferenceRooms SET WarnIfTableIsBooked = 1 WHERE ConferenceRoomNumber = 310");
        AddLine(10, 950, 310, "20260301", "08:00", "20260302", "06:00", 0);
    }
};

} // namespace

TEST_F(TableBookingManager, TableBookingManagerAWalkInIsBookedFromNowOnTheBusinessDay)
{
    // Minutes of 0 stands for no length set, which gives two hours: 23:30 ends at 01:30 on the
    // next date. With 90 minutes, 19:00 ends at 20:30. A time of 03:00 still belongs to the night
    // of business day 1 March, so its calendar date is 2 March.
    const struct {
        const char* Why;
        QTime Now;
        int Minutes;
        QString ArrivalDate, ArrivalTime, DepartureDate, DepartureTime;
    } cases[] = {
        {"before the day start: the next calendar day, two hours", QTime(3, 0), 0, "20260302", "03:00", "20260302",
         "05:00"},
        {"the booking length set", QTime(19, 0), 90, "20260301", "19:00", "20260301", "20:30"},
        {"across midnight", QTime(23, 30), 0, "20260301", "23:30", "20260302", "01:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Written for each case, also when it is 0; otherwise the 90 minutes of the second case
        // would still apply to the third.
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsDefaultTablebookingMinutes, c.Minutes, 0));
        // Only the table lines go, so that each case finds table 302 free. The reservations of
        // earlier cases remain, which is why the checks select by the reference and line just
        // returned.
        db.Exec("DELETE FROM ReservationConferenceLine WHERE ConferenceRoomNumber = 302");
        const TBooked booked = Book(c.Now, std::nullopt);
        ASSERT_TRUE(booked.Result) << booked.Code;
        const QString line = QStringLiteral(" FROM ReservationConferenceLine WHERE ReservationConfLineNumber = %1")
                                 .arg(booked.Line);
        // Comparing with a list of one entry also checks that exactly one row was found.
        EXPECT_EQ(Texts(QStringLiteral("SELECT ArrivalDate") + line), QStringList{c.ArrivalDate});
        EXPECT_EQ(Texts(QStringLiteral("SELECT ArrivalTime") + line), QStringList{c.ArrivalTime});
        EXPECT_EQ(Texts(QStringLiteral("SELECT DepartureDate") + line), QStringList{c.DepartureDate});
        EXPECT_EQ(Texts(QStringLiteral("SELECT DepartureTime") + line), QStringList{c.DepartureTime});
        // Guest number 0 is the head row of the reservation. It has to carry the same period as
        // the table line.
        const QString head = QStringLiteral(" FROM Reservations WHERE ReferenceNumber = %1 AND GuestNumber = 0")
                                 .arg(booked.Reference);
        EXPECT_EQ(Texts(QStringLiteral("SELECT ArrivalDate") + head), QStringList{c.ArrivalDate});
        EXPECT_EQ(Texts(QStringLiteral("SELECT DepartureTime") + head), QStringList{c.DepartureTime});
    }
}

TEST_F(TableBookingManager, TableBookingManagerABookingWritesItsRowsChecksInAndMakesItsTableFolio)
{
    const TBooked booked = Book(QTime(19, 0), std::nullopt);
    ASSERT_TRUE(booked.Result) << booked.Code;
    ASSERT_GT(booked.Reference, 0);
    const int ref = booked.Reference;
    EXPECT_EQ(Scalar(QStringLiteral("SELECT HOTELNUMBER FROM ReservationMain WHERE REFERENCENUMBER = %1").arg(ref)), 1);
    EXPECT_EQ(
        Scalar(
            QStringLiteral("SELECT Status FROM Reservations WHERE ReferenceNumber = %1 AND GuestNumber = 0").arg(ref)),
        5)
        << "a reservation of a table only goes in house";
    const QString line = QStringLiteral(" FROM ReservationConferenceLine WHERE ReservationConfLineNumber = %1")
                             .arg(booked.Line);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ReferenceNumber") + line), ref);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT TableStatus") + line), 5);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT TableBooking") + line), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT BookedConferenceRoomTypeNumber") + line), 3) << "the table's own type";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Adults") + line), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Smoker") + line), 1);
    // The walk-in gave no name, so the last name holds the table's own "2", as in the log entries,
    // and not its id 302.
    EXPECT_EQ(Texts(QStringLiteral("SELECT A.LASTNAME FROM ReservationAddress A INNER JOIN ReservationAddressXTab X"
                                   " ON X.ADDRESSNUMBER = A.AddressNumber WHERE X.REFERENCENUMBER = %1"
                                   " AND X.GUESTNUMBER = 0 AND X.AddressTypeNumber = 1")
                        .arg(ref)),
              QStringList{QStringLiteral("2")});
    // The lists are compared in order and in full: created comes before checked in, and there is
    // no third entry.
    EXPECT_EQ(Notes(ref), (QStringList{QStringLiteral("Created (Table 2)"), QStringLiteral("Checkin (Table 2)")}));
    const int folio = TFolioRestTableChairXtabFX::GetFolioNumber(booked.Line);
    ASSERT_GT(folio, 0) << "the check-in made the table folio";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ReferenceNumber FROM Folios WHERE FolioNumber = %1").arg(folio)), ref);
    // The link is followed from the folio back to the line as well, so both directions must agree.
    EXPECT_EQ(TFolioRestTableChairXtabFX::GetTableLineNumber(folio), booked.Line);
    EXPECT_EQ(TFolioRestTableChairXtabFX::Exists(nullptr, folio), 1);
    // The booking and its folio are the hotel's: the folio's bill takes that hotel,
    // and the journal and tax files select bills by it.
    int hotel = 0;
    ASSERT_TRUE(TCustomerFX::GetCustomerNumberFromHotelNumber(1, hotel));
    // Rules out that the two checks below pass by comparing 0 with 0.
    ASSERT_GT(hotel, 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FkCustomerHotel FROM ReservationMain WHERE REFERENCENUMBER = %1").arg(ref)),
              hotel);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT HotelCustomerNumber FROM Folios WHERE FolioNumber = %1").arg(folio)),
              hotel);

    // The same table for the same time is taken now.
    const TBooked second = Book(QTime(19, 30), false);
    EXPECT_FALSE(second.Result);
    EXPECT_EQ(second.Code, 2);
    // The manager's text has times in the short format of the default locale, so the expected text
    // is built with the same locale. The wish is 19:30 to 21:30, which overlaps the first booking
    // of 19:00 to 21:00.
    EXPECT_EQ(second.Asked, QStringList{QStringLiteral("2 Table 2 not available from %1 to %2")
                                            .arg(QLocale().toString(QTime(19, 30), QLocale::ShortFormat),
                                                 QLocale().toString(QTime(21, 30), QLocale::ShortFormat))});
    EXPECT_EQ(NewLines(), 1) << "a refusal writes nothing";
}

TEST_F(TableBookingManager, TableBookingManagerAHallBlockingAllTablesIsAskedAboutBeforeTheUnitStarts)
{
    BlockingHall();
    const struct {
        const char* Why;
        std::optional<bool> GoOn;
        bool Booked;
    } cases[] = {
        {"without a handler the booking is refused", std::nullopt, false},
        {"a handler that stops", false, false},
        {"a handler that goes on", true, true},
    };
    // The order matters: the case that books comes last, because its line takes table 302 at 19:00
    // and a later case would meet code 2 instead of the question.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        const int before = NewLines();
        const TBooked booked = Book(QTime(19, 0), c.GoOn);
        EXPECT_EQ(booked.Result, c.Booked);
        EXPECT_EQ(NewLines(), before + (c.Booked ? 1 : 0));
        if (c.GoOn) {
            // The hall question has code 1 and an empty text. value(0) gives an empty string if
            // the handler was not called, so the check fails instead of reading past the end.
            EXPECT_EQ(booked.Asked.value(0), QStringLiteral("1 ")) << "asked once, before anything is written";
        }
        // The code is compared only after a refusal, where nobody has reset it; a handler that
        // goes on sets it to 0.
        if (!c.Booked) {
            EXPECT_EQ(booked.Code, 1);
        }
    }
}

TEST_F(TableBookingManager, TableBookingManagerAnErrorInsideRollsBackEveryRow)
{
    // Reservations and folios are compared with their counts from before the call, since the
    // fixture may have rows of its own there.
    const int reservations = NewReservations();
    const int folios = Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios"));
    // With the table gone, a statement inside the booking fails in the database itself, so a real
    // error has to travel through the unit of work.
    db.Exec("DROP TABLE FollowUp");
    try {
        Book(QTime(19, 0), std::nullopt);
        // Reached only if nothing was thrown, so a swallowed error fails the test.
        FAIL() << "the error reaches the caller";
    } catch (const EOrvantaException& AError) {
        // Only the start is compared, up to the carriage return. What follows it depends on the
        // error raised underneath.
        EXPECT_TRUE(
            AError.Message().startsWith(QStringLiteral("SearchresultTableChair.CreateReservationAndCheckin. \r")))
            << AError.Message().toStdString();
    }
    EXPECT_EQ(NewReservations(), reservations);
    EXPECT_EQ(NewLines(), 0);
    EXPECT_EQ(Rows(QStringLiteral("ReservationMain"), QStringLiteral("REFERENCENUMBER > 900")), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios")), folios);
    EXPECT_EQ(Rows(QStringLiteral("FolioRestResTableChairsXTab"), QStringLiteral("TableNumber = 302")), 0);
}

TEST_F(TableBookingManager, TableBookingManagerTheUsersRecentCustomerTypesReachTheHeadRow)
{
    // One recent object for each of three kinds, all for user 301. The guest type gets number 0 on
    // purpose, to check that a zero does not reach the head row as a value.
    for (const auto& [type, number] : std::initializer_list<std::pair<int, int>>{
             {RecentSegments, 3}, {RecentPointOfSales, 5}, {RecentGuestTypes, 0}})
        db.Exec("INSERT INTO RecentlyUsedObjects (DateTimeStamp, ObjectNumber, ObjectTypeNumber, UserIDNumber, Status)"
                " VALUES (:d, :n, :t, 301, 0)",
                P({{"d", Stamp(QDate(2026, 3, 1), QTime(12, 0))}, {"n", number}, {"t", type}}));
    const struct {
        const char* Why;
        bool Defaults;
        int Segment, PointOfSale;
    } cases[] = {
        {"the user's last use", false, 3, 5},
        {"the settings' defaults", true, 8, 9},
    };
    // The defaults are set before both cases, so the first one also shows that they are ignored
    // while the switch is off. The numbers 8 and 9 differ from the recent 3 and 5, so the result
    // tells which source was used.
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsDefaultSegmentInTables, 8, 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsDefaultPOSInTables, 9, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsUseDefaultCustomerTypesInTables, c.Defaults, 0));
        // Both cases book the same table at 19:00, so without this the second would be refused as
        // taken.
        db.Exec("DELETE FROM ReservationConferenceLine WHERE ConferenceRoomNumber = 302");
        const TBooked booked = Book(QTime(19, 0), std::nullopt);
        ASSERT_TRUE(booked.Result);
        const QString head = QStringLiteral(" FROM Reservations WHERE ReferenceNumber = %1 AND GuestNumber = 0")
                                 .arg(booked.Reference);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT MARKETSEGMENT") + head), c.Segment);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT POINTOFSALE") + head), c.PointOfSale);
        // No default guest type is set in this test, so the column is checked only for the recent
        // use. The null check tells an empty column from a stored 0.
        if (!c.Defaults) {
            EXPECT_TRUE(Value(QStringLiteral("SELECT GUESTTYPE") + head).isNull()) << "a zero object leaves it empty";
        }
    }
}

TEST_F(TableBookingManager, TableBookingManagerACheckInThatCannotBeDoneAnswersFalseWithItsReason)
{
    // An existing booking of a reservation that has left.
    AddLine(20, 960, 303, "20260301", "19:00", "20260301", "21:00");
    db.Exec("UPDATE Reservations SET Status = 6 WHERE ReferenceNumber = 960");
    // Used directly because Book always makes a new booking, while these calls pass false and name
    // an existing reservation and line. The same manager serves all three calls, so the code 3
    // left by the first must not hold up the later ones.
    TTableBookingMX manager;
    QStringList told;
    manager.OnStatusCodeChange = [&told](TTableBookingMX& ASender) { told << ASender.StatusText(); };
    int ref = 960, line = 20, table = 303, type = 0, chair = 0;
    EXPECT_FALSE(manager.CreateReservationAndCheckin(false, ref, line, table, type, chair, false, false, 1));
    EXPECT_EQ(manager.StatusCode(), 3);
    EXPECT_EQ(told, QStringList{QStringLiteral("The table can not be checked in because of the reservation status.")});
    // The refused check-in must leave the line at status 0.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT TableStatus FROM ReservationConferenceLine"
                                    " WHERE ReservationConfLineNumber = 20")),
              0);
    EXPECT_EQ(TFolioRestTableChairXtabFX::GetFolioNumber(20), 0) << "no folio for it";
    EXPECT_TRUE(Notes(960).isEmpty()) << "nothing reports it as done";

    // Already checked in: nothing to do, and done.
    db.Exec("UPDATE Reservations SET Status = 0 WHERE ReferenceNumber = 960");
    // The only changed argument is the already-checked-in flag. The call answers true, yet the
    // line keeps status 0, which shows that no check-in was run.
    EXPECT_TRUE(manager.CreateReservationAndCheckin(false, ref, line, table, type, chair, true, false, 1));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT TableStatus FROM ReservationConferenceLine"
                                    " WHERE ReservationConfLineNumber = 20")),
              0);
    // Not yet checked in: checked in with its folio.
    EXPECT_TRUE(manager.CreateReservationAndCheckin(false, ref, line, table, type, chair, false, false, 1));
    EXPECT_GT(TFolioRestTableChairXtabFX::GetFolioNumber(20), 0);
    // A single entry for three calls: the booking existed before, so there is no "Created", and
    // neither the refusal nor the call with nothing to do wrote one.
    EXPECT_EQ(Notes(960), QStringList{QStringLiteral("Checkin (Table 3)")});
}

TEST_F(TableBookingManager, TableBookingManagerTheFolioLinksAnswerZeroForNoneAndListOpenBookings)
{
    // Zero and an unknown number both answer 0 and raise no error, so callers can test for a link
    // with a comparison to 0.
    EXPECT_EQ(TFolioRestTableChairXtabFX::GetFolioNumber(0), 0);
    EXPECT_EQ(TFolioRestTableChairXtabFX::GetTableLineNumber(0), 0);
    EXPECT_EQ(TFolioRestTableChairXtabFX::GetFolioNumber(12345), 0);
    EXPECT_EQ(TFolioRestTableChairXtabFX::GetTableLineNumber(12345), 0);
    EXPECT_EQ(TFolioRestTableChairXtabFX::GetFolioNumber(70), 8) << "the fixture's table folio";
    EXPECT_EQ(TFolioRestTableChairXtabFX::Exists(nullptr, 8), 1);
    EXPECT_EQ(TFolioRestTableChairXtabFX::Exists(nullptr, 2), 0);

    db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 5 WHERE ReservationConfLineNumber = 70");
    TFolioRestTableChairXtabFX links;
    // This call sets up the query and Open runs it. Both are repeated after Close below, so the
    // second count is read afresh after the status change.
    links.OpenTableWithDate(12, 0);
    links.Open();
    EXPECT_EQ(links.RecordCount(), 1);
    links.Close();
    db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 6 WHERE ReservationConfLineNumber = 70");
    links.OpenTableWithDate(12, 0);
    links.Open();
    EXPECT_EQ(links.RecordCount(), 0) << "a booking out of house";

    // A chair's reservations: the statuses are the set's numbers.
    db.Exec("INSERT INTO RestaurantReservations (RestaurantReservationNumber, StartDateTime, EndDateTime, Status)"
            " VALUES (1, '2026-03-01 19:00:00', '2026-03-01 21:00:00', 1), (2, '2026-03-01 20:00:00',"
            " '2026-03-01 22:00:00', 7)");
    // Links each reservation to a folio and to a chair of table 301, so that the chair query has
    // both to choose from.
    db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber,"
            " ChairNumber) VALUES (3, 1, 301, 1), (1, 2, 301, 2)");
    // The two rows have status 1 and 7. Provisional alone finds the first, and with cancelled
    // added both are found. An empty set has to give no rows, neither all of them nor an SQL error
    // from an empty list.
    const struct {
        TReservationStatusSet Statuses;
        int Rows;
    } cases[] = {{{rsProvisional}, 1}, {{rsProvisional, rsCancelled}, 2}, {{rsInhouse}, 0}, {{}, 0}};
    for (const auto& c : cases) {
        TRestaurantReservationFx chairs;
        // The same day is given as start and end, and reservations starting at 19:00 and 20:00 are
        // still found, so the end date counts as a whole day.
        chairs.OpenBetweenDates(QDate(2026, 3, 1), QDate(2026, 3, 1), c.Statuses);
        chairs.Open();
        EXPECT_EQ(chairs.RecordCount(), c.Rows) << ReservationStatusToCSV(c.Statuses).toStdString();
    }
}

} // namespace vendrix
