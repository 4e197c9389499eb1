// The single answers about one reservation or person: what a missing row gives,
// the committed rows with an arrival, an alternative number found by its exact
// text, the rooms a reservation may use, who else is in house on a line, and the
// first and last dates.

#include "ReservationUpdatesFixture.h"
#include "reservations/ReservationFX.h"

namespace vendrix {

namespace {

// Fills the reservation tables and checks the static lookups of TReservationFX one by one, for
// rows that exist and for rows that do not. Several tests put their calls into a table of cases.
// Those calls run while the table is built, so the rows have to be in the database before it, and
// the loop that follows merely compares and names the case that failed. Where a lookup has an out
// parameter, the tests often reuse the variable, which shows that a failed call overwrites the
// earlier value.
class ReservationLookups : public TReservationUpdatesTest {};

TEST_F(ReservationLookups, EachValueOfARowAndWhatAMissingRowGives)
{
    AddRow({5, 0, "20260610", "15:00", "20260614", "10:00"});
    // Guest 1 has a departure but no arrival: the row exists, yet it does not count as committed.
    AddRow({5, 1, "", {}, "20260612"});
    // Only the head gets values. Nearly all of them differ from one another, so a lookup that read
    // a neighbouring column would be noticed.
    db.Exec("UPDATE Reservations SET MARKETSEGMENT = 3, METHODOFPAYMENT = 40, SendToOTA = 1, PaysAdults = 2,"
            " ProductNumber = 7, TemplateNumber = 9, GroupName = 'Choir', Currency = 2, RequestorID = 12,"
            " LockedForExternalUpdate = 1 WHERE GuestNumber = 0");
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, ReservationType) VALUES (5, 2, 0)");
    // Guest 9 and reservation 6 do not exist. Most numbers then come back as 0, but the template
    // and the currency as -1, so a caller cannot test them all in the same way. Reference 0 counts
    // as committed although it has no row.
    const struct {
        const char* What;
        QVariant Found;
        QVariant Missing;
        QVariant ExpectedFound;
        QVariant ExpectedMissing;
    } cases[] = {
        {"GetMarketSegment", TReservationFX::GetMarketSegment(5, 0), TReservationFX::GetMarketSegment(5, 9), 3, 0},
        {"GetMethodOfPayment", TReservationFX::GetMethodOfPayment(5, 0), TReservationFX::GetMethodOfPayment(5, 9), 40,
         0},
        {"GetSendToOTA", TReservationFX::GetSendToOTA(5, 0), TReservationFX::GetSendToOTA(5, 9), true, false},
        {"GetPayingAdults", TReservationFX::GetPayingAdults(5, 0), TReservationFX::GetPayingAdults(5, 9), 2, 0},
        {"GetProductNumber", TReservationFX::GetProductNumber(5, 0), TReservationFX::GetProductNumber(5, 9), 7, 0},
        {"GetTemplateNumber", TReservationFX::GetTemplateNumber(5, 0), TReservationFX::GetTemplateNumber(5, 9), 9, -1},
        {"GetGroupName", TReservationFX::GetGroupName(5, 0), TReservationFX::GetGroupName(5, 9), "Choir", ""},
        {"GetCurrencyNumber", TReservationFX::GetCurrencyNumber(5, 0), TReservationFX::GetCurrencyNumber(5, 9), 2, -1},
        {"RequestorID", TReservationFX::RequestorID(nullptr, 5, 0), TReservationFX::RequestorID(nullptr, 5, 9), 12, 0},
        {"IsLockedForExternalUpdate", TReservationFX::IsLockedForExternalUpdate(nullptr, 5, 0),
         TReservationFX::IsLockedForExternalUpdate(nullptr, 5, 9), true, false},
        {"ReservationExists", TReservationFX::ReservationExists(nullptr, 5, 1),
         TReservationFX::ReservationExists(nullptr, 5, 9), true, false},
        {"IsCommited (a row without arrival is not)", TReservationFX::IsCommited(5, 0),
         TReservationFX::IsCommited(5, 1), true, false},
        {"IsCommited of reference 0 without a read", TReservationFX::IsCommited(0, 0), TReservationFX::IsCommited(6, 0),
         true, false},
        {"HotelNumberFromReferenceNumber", TReservationFX::HotelNumberFromReferenceNumber(5),
         TReservationFX::HotelNumberFromReferenceNumber(6), 2, 0},
    };
    for (const auto& c : cases) {
        // Compared as text, so the exact number type a lookup returns does not matter. A bool
        // becomes true or false and would not match 1 or 0.
        EXPECT_EQ(c.Found.toString(), c.ExpectedFound.toString()) << c.What;
        EXPECT_EQ(c.Missing.toString(), c.ExpectedMissing.toString()) << c.What << " of a missing row";
    }
}

TEST_F(ReservationLookups, AnAlternativeNumberIsFoundByItsExactText)
{
    // Reservation 5 gets no alternative number; the search for an empty text further down must not
    // find it.
    AddRow({5, 0, "20260610"});
    AddRow({6, 1, "20260610", {}, {}, {}, 0, 0, 0, rsGuaranteed});
    AddRow({7, 0, "20260610"});
    // The doubled quote is SQL for a single one, so the stored text is O'Neil-1. The search passes
    // it with the plain quote and has to bring it to the database unharmed.
    db.Exec("UPDATE Reservations SET AltResNo = 'O''Neil-1' WHERE ReferenceNumber = 6");
    // A search text cut off at its quote would find this row and answer 7 instead of 6.
    db.Exec("UPDATE Reservations SET AltResNo = 'O' WHERE ReferenceNumber = 7");
    int reference = 0;
    int guest = 0;
    TReservationStatus status = rsNone;
    EXPECT_TRUE(
        TReservationFX::GetReferenceGuestNumberFromAltResNo(QStringLiteral("O'Neil-1"), reference, guest, status));
    EXPECT_EQ(reference, 6);
    EXPECT_EQ(guest, 1);
    EXPECT_EQ(status, rsGuaranteed);
    // The beginning of a stored number is no match. The reference goes from 6 to -1, so the
    // earlier hit does not linger.
    EXPECT_FALSE(
        TReservationFX::GetReferenceGuestNumberFromAltResNo(QStringLiteral("O'Neil"), reference, guest, status));
    EXPECT_EQ(reference, -1);
    EXPECT_FALSE(TReservationFX::GetReferenceGuestNumberFromAltResNo(QString(), reference, guest, status));
    QString alternative;
    EXPECT_TRUE(TReservationFX::GetAltResNoFromReferenceGuestNumber(6, 1, alternative));
    EXPECT_EQ(alternative, "O'Neil-1");
    // There is no guest 2 in reservation 6. The text found just before has to be emptied.
    EXPECT_FALSE(TReservationFX::GetAltResNoFromReferenceGuestNumber(6, 2, alternative));
    EXPECT_TRUE(alternative.isEmpty());
}

TEST_F(ReservationLookups, RoomsOfTheHotelAndWhoElseIsInHouseOnTheLine)
{
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, ReservationType) VALUES (5, 1, 0)");
    // Reservation 5 belongs to hotel 1, so room 11 is in its own hotel and room 21 in another.
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber) VALUES (11, 11, 1), (21, 21, 2)");
    // Line 50: guests 1 (in house) and 2 of reservation 5 and guest 1 of 6 (in
    // house); line 51: guest 3 alone, in house.
    AddRow({5, 1, "20260610", {}, {}, {}, 0, 0, 0, rsInhouse});
    AddRow({5, 2, "20260610"});
    AddRow({5, 3, "20260610", {}, {}, {}, 0, 0, 0, rsInhouse});
    AddRow({6, 1, "20260610", {}, {}, {}, 0, 0, 0, rsInhouse});
    AddLine(50, 11, "20260610", "20260612", {{5, 1}, {5, 2}, {6, 1}});
    AddLine(51, 11, "20260611", "20260613", {{5, 3}});
    // Guest 2 is not in house but its mates are. Guest 3 is in house and gets false, which shows
    // that a person does not count as its own company. Guest 1 of 5 gets true through guest 1 of
    // 6, as mates may come from another reservation.
    const struct {
        const char* Why;
        bool Answer;
        bool Expected;
    } rooms[] = {
        {"a room of its hotel", TReservationFX::CanUseRoom(5, 0, 11), true},
        {"a room of another hotel", TReservationFX::CanUseRoom(5, 0, 21), false},
        {"a room that does not exist", TReservationFX::CanUseRoom(5, 0, 99), false},
        {"guest 2 shares the line with in-house guests", TReservationFX::AnyGuestsInHouseInSameRoom(5, 2), true},
        {"guest 1 of 5 shares it with guest 1 of 6", TReservationFX::AnyGuestsInHouseInSameRoom(5, 1), true},
        {"the only person of a line", TReservationFX::AnyGuestsInHouseInSameRoom(5, 3), false},
    };
    for (const auto& c : rooms)
        EXPECT_EQ(c.Answer, c.Expected) << c.Why;
    // Switched on after the cases above have run, so the same room 21 is refused first and allowed
    // now.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBookMixedResourcesEnabled, true, 0));
    EXPECT_TRUE(TReservationFX::CanUseRoom(5, 0, 21)) << "mixed resources on";
    int line = 0;
    EXPECT_TRUE(TReservationFX::GetLineNumberFromResNoGuestNo(5, 3, line));
    EXPECT_EQ(line, 51);
    // The head is on no line in this test, and the 51 found before is replaced by -1.
    EXPECT_FALSE(TReservationFX::GetLineNumberFromResNoGuestNo(5, 0, line));
    EXPECT_EQ(line, -1);
}

TEST_F(ReservationLookups, TheGuestAddressAndTheTableBookingsFollowUp)
{
    // The marker %1 stands for the guest address type in the first two rows. The third is an
    // address of type 6 with a link and mail of its own.
    db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LINK, EMAIL, LASTNAME) VALUES"
                           " (501, %1, 40, 'ada@lund.dk', 'Lund'), (502, %1, NULL, NULL, 'Lund'),"
                           " (503, 6, 41, 'firm@x.dk', 'Firm')")
                .arg(int(atGuest)));
    // The head has both a guest address and the one of type 6, so the lookup must choose by type:
    // link 40, not 41. Guest 1 has the address whose link and mail are NULL.
    db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
            " VALUES (501, 1, 0, 5), (503, 6, 0, 5), (502, 1, 1, 5)");
    // Reservation 5 has type 5 and a text that begins with Created. Each of the others misses one
    // of the two: 6 has type 5 but Changed, 7 has Created but type 4.
    db.Exec("INSERT INTO FollowUp (FollowUpNumber, Date, Type, Note) VALUES"
            " (1, '2026-06-01 10:00:00.000', 5, 'Created (Table 12)'),"
            " (2, '2026-06-01 10:00:00.000', 5, 'Changed (Table 12)'),"
            " (3, '2026-06-01 10:00:00.000', 4, 'Created (Table 14)')");
    db.Exec("INSERT INTO ReservationFollowUpXTab (FollowUpNumber, ReferenceNumber, GuestNumber) VALUES"
            " (1, 5, 0), (2, 6, 0), (3, 7, 0)");
    QString mail;
    EXPECT_EQ(TReservationFX::GetGuestLink(nullptr, 5, 0, mail), 40);
    EXPECT_EQ(mail, "ada@lund.dk");
    // A NULL link reads as 0, and the NULL mail clears the address left from the call before.
    EXPECT_EQ(TReservationFX::GetGuestLink(nullptr, 5, 1, mail), 0) << "an empty link";
    EXPECT_EQ(mail, "");
    EXPECT_EQ(TReservationFX::GetGuestLink(nullptr, 6, 0, mail), 0) << "no guest address";
    // Reservation 8 has no follow-up at all and must give false as well.
    const struct {
        int Reference;
        bool Expected;
    } made[] = {{5, true}, {6, false}, {7, false}, {8, false}};
    for (const auto& m : made)
        EXPECT_EQ(TReservationFX::IsReservationCreatedInVendrix(m.Reference, 0), m.Expected) << m.Reference;
}

TEST_F(ReservationLookups, TheFirstAndLastDatesOfAReservation)
{
    AddRow({5, 0, "20260610", "15:00", "20260614", "10:00"});
    // Guest 1 arrives earlier and leaves later than the head, so an answer that takes in every row
    // differs from one that does not.
    AddRow({5, 1, "20260608", "09:00", "20260616", "12:00"});
    AddLine(50, 11, "20260611", "20260613", {{5, 0}});
    // The later date comes first, so the 11th is found only if the earliest date is looked for and
    // not the first row.
    db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo, ArrivalDate)"
            " VALUES (70, 5, 0, '20260612'), (71, 5, 0, '20260611')");
    // A day in June 2026, at midnight unless a time is given; the date lookups must return
    // midnight to match.
    auto day = [](int ADay, int AHour = 0, int AMinute = 0) {
        return QDateTime(QDate(2026, 6, ADay), QTime(AHour, AMinute));
    };
    // The active dates are the 10th and the 14th, those of the head, while the lookups over every
    // row reach the 8th and the 16th of guest 1. The two datetime lookups keep the head's times,
    // 15:00 and 10:00. Where there is nothing to find, the answer is a null QDateTime.
    const struct {
        const char* What;
        QDateTime Answer;
        QDateTime Expected;
    } cases[] = {
        {"GetFirstActiveArrivalDate", TReservationFX::GetFirstActiveArrivalDate(nullptr, 5), day(10)},
        {"GetLastActiveDepartureDate", TReservationFX::GetLastActiveDepartureDate(nullptr, 5), day(14)},
        {"GetFirstArrivalDate over every row", TReservationFX::GetFirstArrivalDate(nullptr, 5), day(8)},
        {"GetFirstArrivalDatetime", TReservationFX::GetFirstArrivalDatetime(nullptr, 5), day(10, 15)},
        {"GetLastDepartureDatetime", TReservationFX::GetLastDepartureDatetime(nullptr, 5), day(14, 10)},
        {"GetLastDepartureDate over every row", TReservationFX::GetLastDepartureDate(nullptr, 5), day(16)},
        {"GetFirstHallDateOnReservation", TReservationFX::GetFirstHallDateOnReservation(nullptr, 5, 0), day(11)},
        {"no hall lines", TReservationFX::GetFirstHallDateOnReservation(nullptr, 6, 0), QDateTime()},
        {"a missing reservation", TReservationFX::GetFirstArrivalDate(nullptr, 6), QDateTime()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Answer, c.Expected) << c.What;
    QDateTime arrival;
    QDateTime departure;
    // The head's row says the 10th to the 14th, but its room line runs from the 11th to the 13th,
    // and the line wins.
    EXPECT_TRUE(TReservationFX::GetReservationStartEnd(5, 0, arrival, departure));
    EXPECT_EQ(arrival, day(11)) << "the head's stay is its line's";
    EXPECT_EQ(departure, day(13));
    // Guest 1 has dates in its row but no room line, and that gives false.
    EXPECT_FALSE(TReservationFX::GetReservationStartEnd(5, 1, arrival, departure));
}

} // namespace

} // namespace vendrix
