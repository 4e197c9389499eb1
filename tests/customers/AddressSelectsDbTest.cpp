// The selects of reservation addresses for bills, letters and reports, and the
// updates run in the caller's unit of work, on both engines.

#include "customers/addresses/ReservationAddressFX.h"
#include "customers/ReservationAddressFixture.h"

namespace vendrix {

namespace {

// Fixture for the address queries. A test sets up a select on a query object and hands it to
// Column, which opens it and reads one field of each row. Tests that need more rows than the base
// fixture gives keep a guard in work while they add them, then commit and reset it before the code
// under test runs. Updates get the state of a guard the test owns, so the test decides between
// commit and rollback and reads the result back afterwards.
class AddressSelects : public TReservationAddressDbTest {
protected:
    // Opens the query itself, so the caller prepares the select, and any ORDER BY, beforehand. A
    // null field comes out as an empty string, so "" in an expected list covers both. The list has
    // one entry per row, which lets tests use its size as the row count.
    QStringList Column(TReservationAddressFX& AQ, const char* AField)
    {
        AQ.Open();
        QStringList out;
        for (AQ.First(); !AQ.Eof(); AQ.Next())
            out << AQ.FieldByName(QLatin1String(AField)).toString();
        return out;
    }
    // The number names the row to change and is set before Edit; the date set after Edit is the
    // change that ExecSQL writes.
    void MarkAnonymized(int AAddress, const QDateTime& AWhen)
    {
        TBaseReservationAddressFX q(Seeding());
        q.Properties().SetAddressNumber(AAddress);
        q.Edit();
        q.Properties().SetAnonymizeDate(AWhen);
        q.ExecSQL();
    }
};

// With the three flags on, one address per guest is left. Guest 0 has three kinds and yields the
// company, guest 3 falls back to the agency, and guest 7 keeps the guest address ahead of the
// agent's.
TEST_F(AddressSelects, BestGuessPicksTheCompanyThenAgencyThenTheGuestBeforeTheAgent)
{
    const struct {
        int Guest;
        QStringList Names;
    } cases[] = {
        {0, {"Firm"}},           // guest, company and agency
        {3, {"Travel Agency"}},  // guest and agency
        {7, {"Seven"}},          // guest and agent
    };
    for (const auto& c : cases) {
        TReservationAddressFX q;
        q.SelectCityExtended(123, c.Guest, true, true, true);
        EXPECT_EQ(Column(q, "LASTNAME"), c.Names) << c.Guest;
    }
    // The same guest with the flags off returns all three addresses, so the single row above is
    // the work of the flags and not of the data.
    TReservationAddressFX all;
    all.SelectCityExtended(123, 0, false, false, false);
    EXPECT_EQ(Column(all, "LASTNAME").size(), 3);
}

TEST_F(AddressSelects, ABlankCityIsFilledFromTheZipCodeOfTheAddresssCountry)
{
    TReservationAddressFX byGuest;
    byGuest.SelectCityExtended(123, 3, false, false, false);
    // Guest 3 has two addresses. The explicit order makes the list comparable: 1003 with its city
    // found, then the agency's, which stays blank.
    byGuest.SetOrderBySQL(QStringLiteral("ORDER BY RA.AddressNumber"));
    EXPECT_EQ(Column(byGuest, "CityOverwrite"), (QStringList{"Oslo", ""}));

    TReservationAddressFX byAddress;
    byAddress.SelectCityExtended(1003, true);
    EXPECT_EQ(Column(byAddress, "CityOverwrite"), QStringList{"Oslo"});
    // Second read of the same query: Column opens it again and starts from the first row.
    EXPECT_EQ(Column(byAddress, "CountryName"), QStringList{""}) << "the address has no country number";

    TReservationAddressFX byLine;
    byLine.SelectCityExtendedByRoomLineNumber(900);
    QStringList cities = Column(byLine, "CityOverwrite");
    // No order is asked of this select, so the cities are sorted before comparing; the empty one
    // comes first. Address 1003 counts twice because the select gives a row per guest link, not
    // per address.
    cities.sort();
    EXPECT_EQ(cities, (QStringList{"", "Oslo", "Oslo"})) << "guests 3 and 5 share 1003; guest 3's agency";
}

TEST_F(AddressSelects, TheAnonymisationReportShowsWholeDaysAndGuestNumbersPadded)
{
    work = std::make_unique<TXStateGuard>(QStringLiteral("Anonymized"));
    const QDate day(2024, 3, 5);
    ReservationMain(500, 1, 1);
    AddAddress({1500, atGuest, QStringLiteral("Head")});
    AddAddress({1512, atGuest, QStringLiteral("Twelve")});
    AddAddress({1513, atGuest, QStringLiteral("Next day")});
    Link(500, 0, atGuest, 1500);
    Link(500, 12, atGuest, 1512);
    Link(500, 13, atGuest, 1513);
    // The three dates sit on the edges of the day: its first instant, its last millisecond and the
    // following midnight. A report from day to day has to take the first two and leave out the
    // third.
    MarkAnonymized(1500, QDateTime(day, QTime(0, 0)));
    MarkAnonymized(1512, QDateTime(day, QTime(23, 59, 59, 999)));
    MarkAnonymized(1513, QDateTime(day.addDays(1), QTime(0, 0)));
    ReservationMain(501, 1, 1);
    // 55 guests dated the day before, outside the one-day report but inside the two-day one, and
    // enough to exceed a limit of 50.
    for (int guest = 1; guest <= 55; ++guest) {
        AddAddress({2000 + guest, atGuest, QStringLiteral("Guest")});
        Link(501, guest, atGuest, 2000 + guest);
        MarkAnonymized(2000 + guest, QDateTime(day.addDays(-1), QTime(12, 0)));
    }
    work->Commit();
    work.reset();

    TReservationAddressFX oneDay;
    oneDay.SelectForGDPRReport(day, day, QString(), 0, rsmReferenceNumber);
    // Guest 0 gives the bare reservation number, guest 12 is padded to three digits, and guest 13
    // belongs to the next day.
    EXPECT_EQ(Column(oneDay, "ReferenceNumber"), (QStringList{"500", "500/012"}));

    // A maximum of 0 means no limit: 2 rows of the day plus 55 of the day before make 57. With 50
    // the same select is cut to 50.
    const struct {
        int Max;
        int Rows;
    } limits[] = {{0, 57}, {50, 50}};
    for (const auto& c : limits) {
        TReservationAddressFX q;
        q.SelectForGDPRReport(day.addDays(-1), day, QStringLiteral("1"), c.Max, rsmDateStamp);
        EXPECT_EQ(Column(q, "AddressNumber").size(), c.Rows) << c.Max;
    }
    TReservationAddressFX otherHotel;
    otherHotel.SelectForGDPRReport(day, day, QStringLiteral("2"), 0, rsmNone);
    EXPECT_TRUE(Column(otherHotel, "AddressNumber").isEmpty());
    TReservationAddressFX refused;
    // Hotel text that is more than a number makes the select throw while it is being built, before
    // anything is opened.
    EXPECT_THROW(refused.SelectForGDPRReport(day, day, QStringLiteral("1) OR (1=1"), 0, rsmNone), Exception);
}

TEST_F(AddressSelects, EmailsComeFromTheGuestAddressesOfTheGivenGuestsOnly)
{
    TReservationAddressFX q;
    // Guests 0 and 3 also have company or agency addresses, yet two rows come back, one per guest
    // address. A guest without an email still gives a row.
    q.SelectEmails({{123, 0}, {123, 3}});
    QStringList mails = Column(q, "EMail");
    mails.sort();
    EXPECT_EQ(mails, (QStringList{"", "head@example.com"}));
    TReservationAddressFX none;
    // An empty guest list has to give no rows, not the emails of every reservation.
    none.SelectEmails({});
    EXPECT_TRUE(Column(none, "EMail").isEmpty());
}

TEST_F(AddressSelects, SetGuestLinksLeavesAGuestWithAnotherEmailThanTheHeadsUnlinked)
{
    work = std::make_unique<TXStateGuard>(QStringLiteral("Links"));
    // Builds the callback that sets an email on a new address. It keeps the bare pointer, so it is
    // meant for string literals.
    const auto mail = [](const char* text) {
        return [text](TReservationAddressAccess& a) { a.SetEMAIL(QLatin1String(text)); };
    };
    AddAddress({1600, atGuest, QStringLiteral("Head")}, mail("same@example.com"));
    // Differs from the head's email in case alone and must still be linked, as must the next
    // guest, who has no email.
    AddAddress({1601, atGuest, QStringLiteral("Same")}, mail("SAME@example.com"));
    AddAddress({1602, atGuest, QStringLiteral("None")});
    AddAddress({1603, atGuest, QStringLiteral("Other")}, mail("other@example.com"));
    Link(600, 0, atGuest, 1600);
    Link(600, 1, atGuest, 1601);
    Link(600, 2, atGuest, 1602);
    Link(600, 3, atGuest, 1603);
    work->Commit();
    work.reset();
    {
        TXStateGuard state(QStringLiteral("SetGuestLinks"));
        TReservationAddressFX::SetGuestLinks(state.State(), 600, 2000);
        state.Commit();
    }
    const auto link = [this](int address) {
        // -1 stands for a null link, so an address never linked can be told from one holding a
        // number.
        return Scalar(QStringLiteral("SELECT COALESCE(LINK, -1) FROM ReservationAddress WHERE AddressNumber = %1")
                          .arg(address));
    };
    EXPECT_EQ(link(1600), -1) << "the head is not a name-list guest";
    EXPECT_EQ(link(1601), 2000);
    EXPECT_EQ(link(1602), 2000);
    EXPECT_EQ(link(1603), -1);

    TReservationAddressFX count;
    // The count is for reservation 123, so the guests of reservation 600 added above do not enter
    // it.
    count.SelectNoCustomerNumberCount(123);
    EXPECT_EQ(Column(count, "NoCustomerCount"), QStringList{"3"}) << "guests 3, 5 and 7";
}

TEST_F(AddressSelects, OneColumnUpdatesChangeTheirAddressOnlyAndRollBackWithTheirCaller)
{
    using TUpdate = std::function<void(TDbState*)>;
    const struct {
        const char* Column;
        TUpdate Update;
        int Value;
    } cases[] = {
        {"LINK", [](TDbState* s) { TReservationAddressFX::SetGuestLink(s, 1003, 4242); }, 4242},
        {"DoAnonymize", [](TDbState* s) { TReservationAddressFX::UpdateDoAnynomize(s, 1003, true); }, 1},
        {"SendReminder", [](TDbState* s) { TReservationAddressFX::UpdateSendReminder(s, 1003, true); }, 1},
        {"IsNameAutoGenerated", [](TDbState* s) { TReservationAddressFX::SetIsNameAutoGenerated(s, 1003, true); }, 1},
        {"FK_RoomNumber", [](TDbState* s) { TReservationAddressFX::UpdateHouseOwner(s, 1003, 31); }, 31},
    };
    const auto value = [this](const char* column, int address) {
        return Scalar(QStringLiteral("SELECT COALESCE(%1, -1) FROM ReservationAddress WHERE AddressNumber = %2")
                          .arg(QLatin1String(column))
                          .arg(address));
    };
    for (const auto& c : cases) {
        {
            // This guard ends without Commit, so the update must be gone afterwards. The -1 that
            // follows also shows that the column was null before the committed run.
            TXStateGuard state(QStringLiteral("RolledBack"));
            c.Update(state.State());
        }
        EXPECT_EQ(value(c.Column, 1003), -1) << c.Column << " rolled back";
        {
            TXStateGuard state(QStringLiteral("Committed"));
            c.Update(state.State());
            state.Commit();
        }
        EXPECT_EQ(value(c.Column, 1003), c.Value) << c.Column;
        EXPECT_EQ(value(c.Column, 1005), -1) << c.Column << " of another address";
    }
    {
        TXStateGuard state(QStringLiteral("ByGuest"));
        // Guest 7 has guest address 1005 and agent address 1008; the update by guest may reach the
        // first alone.
        TReservationAddressFX::SetGuestLinkByRefGuest(state.State(), 123, 7, 5151);
        state.Commit();
    }
    EXPECT_EQ(value("LINK", 1005), 5151) << "guest 7's guest address";
    EXPECT_EQ(value("LINK", 1008), -1) << "guest 7's agent is no guest address";
}

TEST_F(AddressSelects, HidingACustomerHidesAddressesWhoseFlagWasNeverSet)
{
    {
        TXStateGuard state(QStringLiteral("Hidden"));
        // 1007 is the customer's number, 1002 the address read back. Its flag starts out null, and
        // a condition comparing null with 0 would not match the row.
        TReservationAddressFX::AlterAddressHidden(state.State(), 1007, true);
        TReservationAddressFX::UpdateDoAnonymize(state.State(), 1007);
        state.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COALESCE(AddressHidden, -1) FROM ReservationAddress WHERE AddressNumber = 1002"), 1);
    EXPECT_EQ(Scalar("SELECT COALESCE(DoAnonymize, -1) FROM ReservationAddress WHERE AddressNumber = 1002"), -1)
        << "only guest addresses are marked for anonymisation";
}

TEST_F(AddressSelects, AnonymisationBlanksMarkedAddressesOfTheHotelAndRollsBackWithItsCaller)
{
    work = std::make_unique<TXStateGuard>(QStringLiteral("Anonymize"));
    ReservationMain(700, 2, 55);
    AddAddress({1700, atGuest, QStringLiteral("Marked")}, [](auto& a) {
        a.SetDoAnonymize(true);
        a.SetEMAIL(QStringLiteral("m@example.com"));
        a.SetMemberCardNumber(QStringLiteral("4711"));
    });
    AddAddress({1701, atGuest, QStringLiteral("Other hotel")}, [](auto& a) { a.SetDoAnonymize(true); });
    // Puts the marked address in a reservation of hotel 1; 1701 hangs on reservation 700 of hotel
    // 2.
    Link(123, 9, atGuest, 1700);
    Link(700, 1, atGuest, 1701);
    work->Commit();
    work.reset();
    // Packs name, email, flag and date into one string so that a single comparison covers them;
    // the date is reduced to whether it is set. A missing row gives an empty string.
    const auto name = [this](int address) {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT LASTNAME, COALESCE(EMAIL, ''), COALESCE(AddressAnonymized, 0),"
                                             " AnonymizeDate FROM ReservationAddress WHERE AddressNumber = %1")
                                  .arg(address));
        return q.next() ? QStringLiteral("%1|%2|%3|%4")
                              .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                   q.value(3).isNull() ? QStringLiteral("-") : QStringLiteral("dated"))
                        : QString();
    };
    {
        TXStateGuard state(QStringLiteral("AnonymizeRolledBack"));
        EXPECT_TRUE(TReservationAddressFX::ReservationAddressAnonymize(state.State(), 1, false));
        // Shares the caller's state and so sees the blanked name before any commit; after the
        // rollback the old values must be back.
        TReservationAddressFX inside(state.State());
        inside.Properties().SetAddressNumber(1700);
        inside.Open();
        EXPECT_EQ(inside.Properties().LASTNAME(), "Anonymized");
        state.Rollback();
    }
    EXPECT_EQ(name(1700), "Marked|m@example.com|0|-");
    {
        TXStateGuard state(QStringLiteral("AnonymizeCommitted"));
        TReservationAddressFX::ReservationAddressAnonymize(state.State(), 1, false);
        state.Commit();
    }
    EXPECT_EQ(name(1700), "Anonymized||1|dated");
    EXPECT_EQ(name(1701), "Other hotel||0|-") << "another hotel's address";
    EXPECT_EQ(name(1001), "Head|head@example.com|0|-") << "not marked";
    {
        TXStateGuard state(QStringLiteral("AnonymizeAll"));
        // The last argument lifts the limit to the given hotel: 1 is passed, yet the address in
        // hotel 2 is blanked as well.
        TReservationAddressFX::ReservationAddressAnonymize(state.State(), 1, true);
        state.Commit();
    }
    EXPECT_EQ(name(1701), "Anonymized||1|dated");
}

} // namespace

} // namespace vendrix
