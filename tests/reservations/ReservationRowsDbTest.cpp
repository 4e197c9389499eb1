// The reservation rows on a database: a head and its persons written and read
// through the typed columns, and the stay that a row's computed values read and
// write.

#include "ReservationRowsFixture.h"
#include "core/TextCipher.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "reservations/ReservationFX.h"

#include <functional>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Tests that save go through a TXStateGuard and read the rows back with new query objects, so the
// values compared come from the database and not from the object that wrote them. The stay tests
// seed their rows with AddRow and never save: they open a row, call one setter and read the
// columns of that same object.
class ReservationRows : public TReservationRowsTest {
protected:
    // The row of that key, opened.
    static void OpenRow(TReservationFX& AQuery, int AReference, int AGuest)
    {
        // Both key parts are set before Open, which turns the set columns into its condition; with
        // the reference alone it returns the head and its persons together.
        AQuery.Properties().SetReferenceNumber(AReference);
        AQuery.Properties().SetGuestNumber(AGuest);
        AQuery.Open();
        // A fatal assertion leaves only this helper, not the test that called it, so after a
        // missing row the test still runs on with an empty query.
        ASSERT_FALSE(AQuery.Eof()) << AReference << "/" << AGuest;
    }
};

TEST_F(ReservationRows, AHeadAndTwoPersonsRoundTripAndAKeyOpensExactlyItsRow)
{
    {
        // The three inserts share one state and one Commit. The block ends the guard before the
        // queries below, which are built without that state, read the rows.
        TXStateGuard work(QStringLiteral("ReservationRows.Write"));
        // Guest 0 is the head, 1 and 2 are its persons. Adults and AltResNo differ from row to row
        // (guest 2 gets 3 adults and "CRS-2"), so a key that opened the wrong row shows in the
        // values and not only in the row count.
        for (int guest : {0, 1, 2}) {
            TReservationFX row(work.State());
            row.Insert();
            row.Properties().SetReferenceNumber(1000001);
            row.Properties().SetGuestNumber(guest);
            row.Properties().SetStatus(guest == 0 ? rsConfirmed : rsGuaranteed);
            row.Properties().SetArrivalDate(QStringLiteral("20240601"));
            row.Properties().SetArrivalTime(QStringLiteral("14:00"));
            row.Properties().SetDepartureDate(QStringLiteral("20240604"));
            row.Properties().SetAdults(guest + 1);
            row.Properties().SetAltResNo(QStringLiteral("CRS-%1").arg(guest));
            row.ExecSQL();
        }
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT MAX(GuestNumber) FROM Reservations WHERE ReferenceNumber = 1000001"), 2);

    TReservationFX all;
    all.Properties().SetReferenceNumber(1000001);
    all.Open();
    EXPECT_EQ(all.RecordCount(), 3) << "the head and its two persons";

    struct Case {
        int Guest;
        int Rows;
        int Adults;
        TReservationStatus Status;
    };
    // Guest 3 was never written: its key must open nothing instead of falling back to the head.
    // Its other values are not read, because the loop goes on to the next case after the row
    // count.
    const Case cases[] = {{0, 1, 1, rsConfirmed}, {1, 1, 2, rsGuaranteed}, {2, 1, 3, rsGuaranteed}, {3, 0, 0, rsNone}};
    for (const Case& c : cases) {
        TReservationFX one;
        one.Properties().SetReferenceNumber(1000001);
        one.Properties().SetGuestNumber(c.Guest);
        one.Open();
        ASSERT_EQ(one.RecordCount(), c.Rows) << "guest " << c.Guest;
        if (c.Rows == 0)
            continue;
        EXPECT_EQ(one.Properties().GuestNumber(), c.Guest);
        EXPECT_EQ(one.Properties().Adults(), c.Adults);
        EXPECT_EQ(one.Status(), c.Status);
        EXPECT_EQ(one.Properties().AltResNo(), QStringLiteral("CRS-%1").arg(c.Guest));
        EXPECT_EQ(one.Arrival(), QDateTime(QDate(2024, 6, 1), QTime(14, 0)));
        // Dates are counted, not hours: from 1 June 14:00 to 4 June without a departure time is
        // less than 72 hours, yet three nights.
        EXPECT_EQ(one.NumberOfDays(), 3);
    }
    TReservationFX key;
    EXPECT_EQ(key.GetKeyFieldOverride(), QStringLiteral("ReferenceNumber;GuestNumber"));
}

TEST_F(ReservationRows, TheStayOfARowReadsItsPeriodsAndAnEmptyTimeAsMidnight)
{
    // A day number counts from 1 on the arrival date, so Day2 = 3 with an arrival on 1 June starts
    // period 2 on 3 June, at the arrival time of 14:00.
    AddRow({1, 0, "20240601", "14:00", "20240608", "10:00", 3, 0, 0});
    AddRow({1, 1, "20240601", "14:00", "20240608", "10:00", 0, 0, 0});
    AddRow({1, 2, "20240601", "", "20240608", "", 0, 0, 0});
    AddRow({1, 3, "", "14:00", "", "", 0, 0, 0});
    struct Case {
        const char* Name;
        int Guest;
        // Holds a pointer to a member function; calling it with a row calls that member on the
        // row.
        std::function<QDateTime(const TReservationFX&)> Read;
        QDateTime Expected;
    };
    // Departure4 is read on a row without later periods: a period that has no successor ends on
    // departure, whether it is used or not.
    const Case cases[] = {
        {"period 1 ends where period 2 starts on day 3", 0, &TReservationFX::Departure1,
         QDateTime(QDate(2024, 6, 3), QTime(14, 0))},
        {"period 2 starts on day 3", 0, &TReservationFX::Arrival2, QDateTime(QDate(2024, 6, 3), QTime(14, 0))},
        {"period 2 ends on departure", 0, &TReservationFX::Departure2, QDateTime(QDate(2024, 6, 8), QTime(10, 0))},
        {"without a period 2, period 1 ends on departure", 1, &TReservationFX::Departure1,
         QDateTime(QDate(2024, 6, 8), QTime(10, 0))},
        {"an empty arrival time is midnight of the arrival date", 2, &TReservationFX::Arrival,
         QDateTime(QDate(2024, 6, 1), QTime(0, 0))},
        {"an empty departure time is midnight of the departure date", 2, &TReservationFX::Departure4,
         QDateTime(QDate(2024, 6, 8), QTime(0, 0))},
        {"an empty date is none", 3, &TReservationFX::Arrival, QDateTime()},
    };
    for (const Case& c : cases) {
        TReservationFX row;
        OpenRow(row, 1, c.Guest);
        EXPECT_EQ(c.Read(row), c.Expected) << c.Name;
    }
    // Guest 3 has neither an arrival nor a departure date, and the count is then 0.
    TReservationFX none;
    OpenRow(none, 1, 3);
    EXPECT_EQ(none.NumberOfDays(), 0);
}

// A later period survives only if it starts before the new departure, compared as a moment and not
// as a date. Every case opens the stored row again; as nothing is saved, a period ended by one
// case is back for the next.
TEST_F(ReservationRows, WritingTheDepartureEndsThePeriodsThatWouldStartAfterIt)
{
    // Periods 2, 3 and 4 start on 3, 5 and 7 June at 14:00.
    AddRow({1, 0, "20240601", "14:00", "20240610", "10:00", 3, 5, 7});
    struct Case {
        const char* Name;
        QDateTime Departure;
        int Day2, Day3, Day4;
    };
    // With a departure on 5 June at 10:00, period 3 would start four hours later, at 14:00 the
    // same day, so Day3 and Day4 become 0 while Day2 stays 3. The third case leaves before 3 June
    // and so ends all three.
    const Case cases[] = {
        {"before period 3 and 4", QDateTime(QDate(2024, 6, 5), QTime(10, 0)), 3, 0, 0},
        {"before period 4 alone", QDateTime(QDate(2024, 6, 7), QTime(11, 0)), 3, 5, 0},
        {"before every later period", QDateTime(QDate(2024, 6, 2), QTime(10, 0)), 0, 0, 0},
        {"after every period", QDateTime(QDate(2024, 6, 9), QTime(10, 0)), 3, 5, 7},
    };
    for (const Case& c : cases) {
        TReservationFX row;
        OpenRow(row, 1, 0);
        row.SetDeparture(c.Departure);
        EXPECT_EQ(row.Properties().DepartureDate(), c.Departure.toString(QStringLiteral("yyyyMMdd"))) << c.Name;
        EXPECT_EQ(row.Properties().DepartureTime(), c.Departure.toString(QStringLiteral("HH:mm"))) << c.Name;
        EXPECT_EQ(row.Properties().Day2(), c.Day2) << c.Name;
        EXPECT_EQ(row.Properties().Day3(), c.Day3) << c.Name;
        EXPECT_EQ(row.Properties().Day4(), c.Day4) << c.Name;
    }
}

TEST_F(ReservationRows, TheNumberOfNightsSetsTheDepartureDateFromTheArrivalDate)
{
    // Three nights from 30 January cross the end of the month: 31 January, 1 February, 2 February.
    AddRow({1, 0, "20240130", "15:00", "20240131", "11:00"});
    AddRow({1, 1, "", "", "20240131", ""});
    TReservationFX row;
    OpenRow(row, 1, 0);
    row.SetNumberOfDays(3);
    EXPECT_EQ(row.Properties().DepartureDate(), QStringLiteral("20240202"));
    EXPECT_EQ(row.Properties().DepartureTime(), QStringLiteral("11:00")) << "the time stays";
    EXPECT_EQ(row.NumberOfDays(), 3);

    TReservationFX noArrival;
    OpenRow(noArrival, 1, 1);
    // Without an arrival date there is nothing to count from, so the stored departure must stay as
    // it is and not be emptied.
    noArrival.SetNumberOfDays(3);
    EXPECT_EQ(noArrival.Properties().DepartureDate(), QStringLiteral("20240131")) << "nothing without an arrival";
}

TEST_F(ReservationRows, WritingTheArrivalStoresItsDateAndTime)
{
    AddRow({1, 0, "20240130", "15:00", "20240131", "11:00"});
    TReservationFX row;
    OpenRow(row, 1, 0);
    // The hour 8 and the minute 5 check the padding: the column holds "HH:mm" text. The departure
    // is left alone, so an arrival one day earlier makes the stay two nights long.
    row.SetArrival(QDateTime(QDate(2024, 1, 29), QTime(8, 5)));
    EXPECT_EQ(row.Properties().ArrivalDate(), QStringLiteral("20240129"));
    EXPECT_EQ(row.Properties().ArrivalTime(), QStringLiteral("08:05"));
    EXPECT_EQ(row.NumberOfDays(), 2);
}

TEST_F(ReservationRows, ACardNumberIsStoredEncipheredAndReadMaskedAndItsCodeNeverStored)
{
    struct Case {
        const char* Name;
        int Guest;
        // Chooses between SetCreditCard and the plain column setter; both ways must end in an
        // enciphered column.
        bool ThroughSetCreditCard;
        const char* Number;
        const char* Masked;
    };
    // The mask covers digits only: the second number has 19 characters with its blanks, but shows
    // 12 asterisks and the last four digits, like the first.
    const Case cases[] = {
        {"through the card writer", 0, true, "4111111111111234", "************1234"},
        {"straight into the column", 1, false, "5500 0000 0000 0004", "************0004"},
        {"no number", 2, true, "", ""},
    };
    {
        TXStateGuard work(QStringLiteral("ReservationRows.Cards"));
        for (const Case& c : cases) {
            TReservationFX row(work.State());
            row.Insert();
            row.Properties().SetReferenceNumber(5);
            row.Properties().SetGuestNumber(c.Guest);
            // The code is set on all three rows, also on the one without a card number, and the
            // count below expects NULL in each of them, not 0.
            row.Properties().SetControlCode(123);
            if (c.ThroughSetCreditCard)
                row.SetCreditCard(QString::fromUtf8(c.Number));
            else
                row.Properties().SetCREDITCARDNUMBER(QString::fromUtf8(c.Number));
            row.ExecSQL();
        }
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Reservations WHERE ControlCode IS NOT NULL"), 0) << "no code is stored";
    for (const Case& c : cases) {
        TReservationFX row;
        OpenRow(row, 5, c.Guest);
        const QString stored = row.Properties().CREDITCARDNUMBER();
        const QString digits = QString::fromUtf8(c.Number);
        if (!digits.isEmpty()) {
            EXPECT_TRUE(IsEncryptedText(stored)) << c.Name;
            EXPECT_FALSE(stored.contains(digits.right(4))) << c.Name << ": " << stored.toStdString();
        }
        EXPECT_EQ(row.CreditCardMasked(), QString::fromUtf8(c.Masked)) << c.Name;
        // Only blanks at the ends are trimmed; those inside the second number come back as they
        // were typed.
        EXPECT_EQ(row.CreditCardForPayment(), digits.trimmed()) << c.Name;
    }

    // A code written by an update is cleared before the row is saved.
    {
        TXStateGuard work(QStringLiteral("ReservationRows.Code"));
        TReservationFX update(work.State());
        // The update does not open the row first: the key, Edit, the changed column and ExecSQL
        // are enough.
        update.Properties().SetReferenceNumber(5);
        update.Properties().SetGuestNumber(0);
        update.Edit();
        update.Properties().SetControlCode(321);
        update.ExecSQL();
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Reservations WHERE ControlCode IS NOT NULL"), 0);
}

TEST_F(ReservationRows, TheCardMigrationClearsStoredCodesAndEnciphersStoredNumbers)
{
    AddRow({7, 0, "20240601"});
    AddRow({7, 1, "20240601"});
    AddRow({7, 2, "20240601"});
    // Plain SQL puts the code and the readable number in, since a save through TReservationFX
    // would clear the one and encipher the other.
    db.Exec("UPDATE Reservations SET ControlCode = 987, CREDITCARDNUMBER = '4111111111111111'"
            " WHERE GuestNumber = 0");
    db.Exec("UPDATE Reservations SET ControlCode = 12 WHERE GuestNumber = 1");
    {
        TXStateGuard work(QStringLiteral("ReservationRows.Migration"));
        // The result counts changed values, not rows: guest 0 gives two, guest 1 one and guest 2
        // none.
        EXPECT_EQ(TReservationFX::ClearStoredCardCodes(work.State()), 3) << "two codes and one number";
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Reservations WHERE ControlCode IS NOT NULL"), 0);
    TReservationFX head;
    OpenRow(head, 7, 0);
    EXPECT_TRUE(IsEncryptedText(head.Properties().CREDITCARDNUMBER()));
    EXPECT_EQ(head.CreditCardMasked(), QStringLiteral("************1111"));
    {
        TXStateGuard work(QStringLiteral("ReservationRows.MigrationAgain"));
        // A number already enciphered must be recognised and skipped, or a second run would
        // encipher it twice.
        EXPECT_EQ(TReservationFX::ClearStoredCardCodes(work.State()), 0) << "a second run finds nothing";
        work.Commit();
    }
    // The name and the flag must match on the same entry, so renaming the migration or letting it
    // run on new databases fails here.
    const auto& migrations = TDatabaseSchema::Migrations();
    EXPECT_TRUE(std::any_of(migrations.begin(), migrations.end(), [](const TSchemaMigration& AMigration) {
        return AMigration.Name == QStringLiteral("RESERVATION_CARD_CODES") && !AMigration.RunOnNewDatabase;
    })) << "a numbered migration runs it on databases made before";
}

} // namespace

} // namespace vendrix
