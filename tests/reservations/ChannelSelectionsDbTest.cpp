// The channel's lists on a database: the stays the channel has not confirmed
// (also through another person on the same room line), the persons for whom it
// sent a cancellation, and the reservations never passed to it.

#include "SelectionsFixture.h"
#include "reservations/ReservationFX.h"
#include "schema/defs/CampaignCodesDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/ExternalReferenceDef.h"
#include "schema/defs/GuestTypesDef.h"
#include "schema/defs/LockedReservationsDef.h"
#include "schema/defs/PersonelDef.h"
#include "schema/defs/PointOfSalesDef.h"
#include "schema/defs/ProjectCodesDef.h"
#include "schema/defs/PurposeCodesDef.h"
#include "schema/defs/ReservationExternalRefXtabDef.h"
#include "schema/defs/ReservationsExtDef.h"
#include "schema/defs/RoomBookingStatusYieldDef.h"
#include "schema/defs/SegmentsDef.h"
#include "schema/defs/TranslationDef.h"
#include "schema/procedures/ReservationExternalReference.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace vendrix {

namespace {

using TKeys = std::set<std::pair<int, int>>;

// Builds a small reservation database for each test and compares what a TReservationFX selection
// lists with the keys expected. Person and Reference write the rows, Keys runs the prepared query
// and collects (reference, guest) pairs. The fixtures derived from this one call its SetUp first,
// because their inserts into Personel, Translation or LockedReservations need the tables created
// here.
class ChannelSelections : public TSelectionsTest {
protected:
    static void SetUpTestSuite()
    {
        // The function goes into the registry before the base suite is set up, so whatever that
        // setup opens can already find it there.
        TSqlFunctionRegistry::Register(GetReservationExternalReferenceFunction());
        TSelectionsTest::SetUpTestSuite();
    }
    void SetUp() override
    {
        TSelectionsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // These tables must exist before a test or a derived SetUp writes its first row. Those
        // left empty are created as well, since a selection that joins a table fails when the
        // table is absent, not when it has no rows.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.ExternalReference(), &c.ReservationExternalRefXtab(), &c.ReservationsExt(), &c.Countries(),
                 &c.Personel(), &c.PointOfSales(), &c.Segments(), &c.CampaignCodes(), &c.PurposeCodes(),
                 &c.GuestTypes(), &c.LockedReservations(), &c.ProjectCodes(), &c.RoomBookingStatusYield(),
                 &c.Translation()})
            db.CreateTable(*def);
        // On PostgreSQL the function has to live in the database itself, so its create statement
        // is run here in each test's SetUp, after the tables.
        if (TTestDatabase::UsePostgres())
            db.Exec(GetReservationExternalReferenceFunction().PostgreSQLCreate);
    }

    // A row on the room line (line arrival and departure), with its guest address.
    void Person(int AReference, int AGuest, int ALine, const QString& AArrival, const QString& ADeparture,
                int AStatus = 0)
    {
        // The main row comes with guest 0 alone. Add the head once per reservation: a call for
        // guest 1 by itself leaves the reservation without a main row, and a second call for guest
        // 0 would ask for a second one.
        if (AGuest == 0)
            Main(AReference);
        AddRow({AReference, AGuest, AArrival, "", ADeparture, "", 0, 0, 0, AStatus});
        if (!Ints(QStringLiteral("SELECT LINENUMBER FROM ReservationRoomline WHERE LINENUMBER = %1").arg(ALine)).size())
            Line({ALine, AArrival, ADeparture});
        Link(AReference, AGuest, ALine);
        // The address number is derived from the person: 600 and guest 0 give 6000, 501 and guest
        // 1 give 5011. This stays unique while guest numbers are below 10. The head alone gets a
        // first name, which lets the tests tell a full name with a first name from one without.
        Address({AReference * 10 + AGuest, AReference, AGuest, 1, 1, AGuest == 0 ? "Anna" : "", "Berg"});
    }
    // A tree of the person: root, group, and a value of the qualifier.
    void Reference(int ARoot, int AReference, int AGuest, const QString& AQualifier, const QString& AValue)
    {
        // One call uses three consecutive IDs: root 10 also takes 11 and 12. Roots in the same
        // test therefore have to lie at least three apart; the tests step by ten.
        const std::tuple<int, int, QString, QString> nodes[] = {
            {ARoot, 0, QStringLiteral("ROOT"), QStringLiteral("")},
            {ARoot + 1, ARoot, QStringLiteral("HOTELRESID"), QStringLiteral("")},
            {ARoot + 2, ARoot + 1, AQualifier, AValue}};
        for (const auto& [id, parent, qualifier, value] : nodes)
            db.Exec("INSERT INTO ExternalReference (ID, ParentID, Qualifier, Value) VALUES (:i, :p, :q, :v)",
                    P({{"i", id}, {"p", parent}, {"q", qualifier}, {"v", value}}));
        // The person is linked to the root, not to the node that holds the value. A selection has
        // to go down two levels, from 10 over 11 to 12, to reach the qualifier.
        db.Exec("INSERT INTO ReservationExternalRefXtab (FK_ExternalRefID, FK_ReferenceNumber, FK_GuestNumber)"
                " VALUES (:i, :r, :g)",
                P({{"i", ARoot}, {"r", AReference}, {"g", AGuest}}));
    }
    // Expects a query that is selected but not yet open, and closes it again, so the caller may
    // reopen it afterwards. The set drops order and duplicates: a person listed twice would look
    // the same as one listed once.
    static TKeys Keys(TReservationFX& AQuery)
    {
        AQuery.Open();
        TKeys keys;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            keys.insert({AQuery.FieldByName(QStringLiteral("ReferenceNumber")).toInt(),
                         AQuery.FieldByName(QStringLiteral("GuestNumber")).toInt()});
        AQuery.Close();
        return keys;
    }
};

TEST_F(ChannelSelections, UnconfirmedStaysLackTheReferenceOnTheirWholeRoomLine)
{
    // 500 staying the 12th to 15th; 501's head shares its line with person 1,
    // who holds the confirmation; 502 left on the 10th, arriving the 5th; 503
    // holds only a cancellation; 504 holds the confirmation on its own line.
    Person(500, 0, 1, "20240612", "20240615");
    Person(501, 0, 2, "20240612", "20240615");
    Person(501, 1, 2, "20240612", "20240615");
    Reference(10, 501, 1, QStringLiteral("CONFIRMATION"), QStringLiteral("C-1"));
    Person(502, 0, 3, "20240605", "20240610");
    // The status 1 matters below: 503 is listed where the statuses are "0,1" and drops out of the
    // case that asks for "0" alone.
    Person(503, 0, 4, "20240612", "20240614", 1);
    Reference(20, 503, 0, QStringLiteral("CANCEL"), QStringLiteral("X-1"));
    Person(504, 0, 5, "20240612", "20240614");
    Reference(30, 504, 0, QStringLiteral("CONFIRMATION"), QStringLiteral("C-2"));

    struct Case {
        const char* Name;
        QDate From, To;
        const char* Statuses;
        bool Ignore;
        TKeys Listed;
    };
    const QDate from(2024, 6, 10), to(2024, 6, 20);
    // Arrival and departure are compared with the period as a half-open stay: 502 leaves on the
    // 10th, the first day, and is not listed. Without a start and with the 11th as end, 502 is the
    // one arrival in time, the others coming on the 12th. 501 drops out for both persons through
    // person 1's confirmation, although its head holds none. An empty status list gives no rows
    // even when references are ignored.
    const Case cases[] = {
        {"the period: a stay leaving on its first day does not overlap", from, to, "0,1", false, {{500, 0}, {503, 0}}},
        {"no start: arrivals up to the end", QDate(), QDate(2024, 6, 11), "0,1", false, {{502, 0}}},
        {"no end: arrivals from the start", QDate(2024, 6, 12), QDate(), "0", false, {{500, 0}}},
        {"references ignored", from, to, "0,1", true, {{500, 0}, {501, 0}, {501, 1}, {503, 0}, {504, 0}}},
        {"no status", from, to, "", true, {}},
    };
    for (const Case& c : cases) {
        // A new query for each case keeps the conditions of one selection out of the next.
        TReservationFX q;
        q.SelectForNoCRSConfirmation(c.From, c.To, QString(), QString::fromLatin1(c.Statuses), QStringLiteral("1"),
                                     QStringLiteral("ReferenceNumber, GuestNumber"), QStringLiteral("CONFIRMATION"),
                                     c.Ignore);
        EXPECT_EQ(Keys(q), c.Listed) << c.Name;
    }

    TReservationFX named;
    // References are ignored here so that both persons of 501 are listed in spite of the
    // confirmation.
    named.SelectForNoCRSConfirmation(from, to, QStringLiteral("0"), QStringLiteral("0,1"), QString(),
                                     QStringLiteral("ReferenceNumber DESC"), QStringLiteral("CONFIRMATION"), true);
    named.Open();
    ASSERT_TRUE(named.Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {501, 1}));
    // Person 1 has an empty first name, so the full name is the last name without a trailing
    // comma; the head's gives "Berg, Anna".
    EXPECT_EQ(named.FieldByName(QStringLiteral("FullName")).toString(), QStringLiteral("Berg"));
    ASSERT_TRUE(named.Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {501, 0}));
    EXPECT_EQ(named.FieldByName(QStringLiteral("FullName")).toString(), QStringLiteral("Berg, Anna"));
    named.Close();

    TReservationFX typed;
    // The sort order must consist of field names. Other text has to be refused by the select call
    // itself, since no Open follows here that could raise the error.
    EXPECT_ANY_THROW(typed.SelectForNoCRSConfirmation(from, to, QString(), QStringLiteral("0"), QString(),
                                                      QStringLiteral("1; DROP TABLE Reservations"),
                                                      QStringLiteral("CONFIRMATION"), true));
}

TEST_F(ChannelSelections, CancelledByTheChannelAndNeverPassedToIt)
{
    // 510 and 511 hold a cancellation, 511 in house; 512 none; 513 arrives later.
    Person(510, 0, 1, "20240612", "20240615");
    Person(511, 0, 2, "20240612", "20240615", 5);
    Person(512, 0, 3, "20240612", "20240615");
    Person(513, 0, 4, "20240622", "20240625");
    Person(513, 1, 4, "20240622", "20240625");
    Reference(10, 510, 0, QStringLiteral("CANCEL"), QStringLiteral("X-10"));
    Reference(20, 511, 0, QStringLiteral("CANCEL"), QStringLiteral("X-11"));
    Reference(30, 513, 0, QStringLiteral("CANCEL"), QStringLiteral("X-13"));
    TReservationFX cancelled;
    // The date is the last arrival taken: 513 comes on the 22nd and falls outside the 20th. 511
    // holds a cancellation too but is already in house, and 512 has none, which leaves 510.
    cancelled.SelectForRebookCRSCancelledRes(QDate(2024, 6, 20), QString());
    EXPECT_EQ(Keys(cancelled), (TKeys{{510, 0}}));

    // A filled AltResNo marks 510 as passed to the channel. 512 gets an empty text and 513 is left
    // as created; both must count as not passed.
    Set("UPDATE Reservations SET AltResNo = 'CH-1' WHERE ReferenceNumber = 510");
    Set("UPDATE Reservations SET AltResNo = '' WHERE ReferenceNumber = 512");
    struct Case {
        const char* Name;
        TReservationStatusSet Statuses;
        std::set<int> Listed;
    };
    // An empty status set stands for reservations still to arrive, not for every status: 511,
    // stored with status 5, is missing from the first case and appears when rsInhouse is asked
    // for.
    const Case cases[] = {
        {"not arrived yet", {}, {512, 513}},
        {"in house", TReservationStatusSet{rsInhouse}, {511}},
    };
    for (const Case& c : cases) {
        TReservationFX q;
        q.SelectNontransferedReservations(c.Statuses);
        q.Open();
        std::set<int> listed;
        for (q.First(); !q.Eof(); q.Next()) {
            listed.insert(q.FieldByName(QStringLiteral("ReferenceNumber")).toInt());
            // SubReservations counts the persons beside the head: 513 has person 1 and gives 1,
            // the others have a head alone and give 0.
            EXPECT_EQ(q.FieldByName(QStringLiteral("SubReservations")).toInt(),
                      q.FieldByName(QStringLiteral("ReferenceNumber")).toInt() == 513 ? 1 : 0);
        }
        EXPECT_EQ(listed, c.Listed) << c.Name;
    }
}

// Reservation 600: the head on room lines 1 (the 12th to 14th for two adults,
// its own row says the 15th) and 2, made by a channel user; person 1 on line 1
// with a stay of its own and a hall line. 601 is made by a desk user, 602 by a
// user no longer known.
class OTASelections : public ChannelSelections {
protected:
    void SetUp() override
    {
        ChannelSelections::SetUp();
        Person(600, 0, 1, "20240612", "20240615");
        Person(600, 1, 1, "20240613", "20240615");
        Set("UPDATE ReservationRoomline SET DepartureDate = '20240614', Adults = 2 WHERE LINENUMBER = 1");
        // The second line is added and linked directly. Another Person call for guest 0 would
        // insert the head's reservation row again.
        Line({2, "20240620", "20240622"});
        Link(600, 0, 2);
        HallLine(70, 600, 1, 0);
        Person(601, 0, 3, "20240612", "20240615");
        Person(602, 0, 4, "20240612", "20240615");
        // The two users differ in UserTypeNumber, 8 for CH and 1 for FD, and the type decides
        // whether a booking counts as channel sourced. XX, set on 602 below, gets no row here.
        Set("INSERT INTO Personel (UserIDNumber, UserIDCode, UserTypeNumber, FirstName, LastName, PasswordHash) VALUES "
            "(1, 'CH', 8, 'C', 'H', '')");
        Set("INSERT INTO Personel (UserIDNumber, UserIDCode, UserTypeNumber, FirstName, LastName, PasswordHash) VALUES "
            "(2, 'FD', 1, 'F', 'D', '')");
        Set("UPDATE Reservations SET USERID = 'CH' WHERE ReferenceNumber = 600");
        Set("UPDATE Reservations SET USERID = 'FD' WHERE ReferenceNumber = 601");
        Set("UPDATE Reservations SET USERID = 'XX' WHERE ReferenceNumber = 602");
        // 6000 is the head's address as Person numbers it, 600 * 10 + 0. The folio below is tied
        // to the same address.
        Set("UPDATE ReservationAddress SET RoomDiscountRate = 15 WHERE AddressNumber = 6000");
        Folio(900, 600, 0, 6000);
    }
    // (guest, line) of every row.
    static std::vector<std::pair<int, int>> Rows(TReservationFX& AQuery)
    {
        AQuery.Open();
        std::vector<std::pair<int, int>> rows;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            rows.push_back({AQuery.FieldByName(QStringLiteral("GuestNumber")).toInt(),
                            AQuery.FieldByName(QStringLiteral("LineNumber")).toInt()});
        return rows;
    }
};

TEST_F(OTASelections, APersonsStayIsReadPerRoomLinePersonOrHallLine)
{
    using TRows = std::vector<std::pair<int, int>>;
    struct Case {
        const char* Name;
        std::function<void(TReservationFX&)> Select;
        TRows Rows;
    };
    const Case cases[] = {
        {"the head's room lines", [](TReservationFX& q) { q.SelectForOTA(600, 0); }, {{0, 1}, {0, 2}}},
        {"a person's room line", [](TReservationFX& q) { q.SelectForOTA(600, 1); }, {{1, 1}}},
        {"every line of every row",
         [](TReservationFX& q) { q.SelectForOTAGuest(600, 0, 0); },
         {{0, 1}, {0, 2}, {1, 1}}},
        {"one line", [](TReservationFX& q) { q.SelectForOTAGuest(600, 1, 0); }, {{0, 1}, {1, 1}}},
        {"one person", [](TReservationFX& q) { q.SelectForOTAGuest(600, 0, 1); }, {{1, 1}}},
        {"the person's hall line", [](TReservationFX& q) { q.SelectForOTAHall(600, 1); }, {{1, 70}}},
        {"the head has no hall line", [](TReservationFX& q) { q.SelectForOTAHall(600, 0); }, {}},
    };
    for (const Case& c : cases) {
        TReservationFX q;
        c.Select(q);
        EXPECT_EQ(Rows(q), c.Rows) << c.Name;
    }
}

TEST_F(OTASelections, AHeadRowTellsItsLinesStayAndAPersonItsOwn)
{
    struct Case {
        const char* Name;
        int Guest;
        bool PerGuest;
        const char* Departure;
        int Adults;
    };
    // Read per line, the head takes the line's departure on the 14th and its 2 adults. Person 1
    // keeps its own 15th and 0 adults. Read through SelectForOTAGuest, the head too shows its own
    // row, the 15th and 0 adults.
    const Case cases[] = {
        {"head per line", 0, false, "20240614", 2},
        {"person per line", 1, false, "20240615", 0},
        {"head per person", 0, true, "20240615", 0},
    };
    for (const Case& c : cases) {
        TReservationFX q;
        if (c.PerGuest)
            q.SelectForOTAGuest(600, 1, c.Guest);
        else
            q.SelectForOTA(600, c.Guest);
        q.Open();
        ASSERT_TRUE(q.Locate(QStringLiteral("GuestNumber;LineNumber"), {c.Guest, 1})) << c.Name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("DepartureDate")).toString(), QLatin1String(c.Departure)) << c.Name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("Adults")).toInt(), c.Adults) << c.Name;
    }

    TReservationFX head;
    head.SelectForOTA(600, 0);
    head.Open();
    EXPECT_EQ(head.FieldByName(QStringLiteral("FolioNumber")).toInt(), 900);
    EXPECT_EQ(head.FieldByName(QStringLiteral("DiscountRate")).toDouble(), 15.0);
    EXPECT_EQ(head.FieldByName(QStringLiteral("LastName")).toString(), QStringLiteral("Berg"));
    EXPECT_EQ(head.FieldByName(QStringLiteral("FirstName")).toString(), QStringLiteral("Anna"));
    EXPECT_TRUE(head.FieldByName(QStringLiteral("LastUpdDateStamp")).isNull());
}

TEST_F(OTASelections, OnlyAChannelUsersBookingIsChannelSourced)
{
    const std::pair<int, int> cases[] = {{600, 1}, {601, 0}, {602, 0}};
    for (const auto& [reference, sourced] : cases) {
        TReservationFX q;
        q.SelectForOTA(reference, 0);
        q.Open();
        // The row has to be there even for 602, whose user has no Personel row. A selection that
        // dropped such a booking would fail here and not be taken for an unsourced one.
        ASSERT_FALSE(q.Eof()) << reference;
        EXPECT_EQ(q.FieldByName(QStringLiteral("CRSSourced")).toInt(), sourced) << reference;
    }
}

// Letters: 600 (a head and person 1 in a meeting) pays by ware 5; 601 is
// cancelled, 602 locked, 603 confirmed by the channel already, 604 arrives
// after the interval, 605 is a course's main reservation.
class LetterSelections : public ChannelSelections {
protected:
    void SetUp() override
    {
        ChannelSelections::SetUp();
        // The reservation number doubles as the line number, so each head shares a line with its
        // person 1 and with nobody else. Status 7 is given to the head of 601 alone; its person 1
        // keeps status 0 and can still get a mail.
        for (int reference = 600; reference <= 605; ++reference) {
            const QString arrival = reference == 604 ? QStringLiteral("20240705") : QStringLiteral("20240612");
            Person(reference, 0, reference, arrival, "20240720", reference == 601 ? 7 : 0);
            Person(reference, 1, reference, arrival, "20240720");
        }
        Set("INSERT INTO LockedReservations (ReferenceNumber, GuestNumber, UserIDNumber, LockedByFunction)"
            " VALUES (602, 0, 1, 1)");
        // The flag is set on the main row and, without a guest condition, on both persons of 603,
        // so the reservation is left out for heads and for name-list persons alike.
        Set("UPDATE ReservationMain SET AutoConfirmed = 1 WHERE ReferenceNumber = 603");
        Set("UPDATE Reservations SET AutoConfirmed = 1 WHERE ReferenceNumber = 603");
        Course(605, 605);
        // The payment method is the number of the ware inserted next, and the translation refers
        // to it by the same 5. It exists for country 2 alone, which leaves the other countries to
        // the ware's own name.
        Set("UPDATE Reservations SET METHODOFPAYMENT = 5 WHERE ReferenceNumber = 600");
        Set("INSERT INTO Ware (WareNumber, WareName, Payment, SortNumber, WareGroupNumber, Arrangement)"
            " VALUES (5, 'Card', 1, 1, 1, 0)");
        Set("INSERT INTO Translation (ObjectNumber, Type, CountryNumber, Name) VALUES (5, 1, 2, 'Kort')");
        Set("INSERT INTO ReservationMeetingXTab (ReferenceNumber, GuestNumber, ReservationConfLineNumber)"
            " VALUES (600, 1, 70)");
        // Without a condition this fills the card columns of every row, so the test that looks for
        // them cannot pass merely because no card was stored.
        Set("UPDATE Reservations SET CREDITCARDNUMBER = '4111111111111111', ControlCode = '123'");
        Reference(10, 600, 0, QStringLiteral("ReservationCode"), QStringLiteral("RC-9"));
        // The number lies outside Person's scheme, where 600 has 6000 and 6001, so this second
        // address of person 1 does not collide with the first.
        Address({9601, 600, 1, 2, 2, "", "Firma"});
    }
    static TKeys Listed(TAutoMailMode AMode, bool ACourses)
    {
        // The setting is written for each call, with true or false, so no case depends on the one
        // before. It has to precede the select, and it uses the same 101 that is passed there.
        THotelSetupTX::SetSettingBool(hsInternalCourseProduction, ACourses, 101);
        TReservationFX q;
        q.SelectLetterExtended(101, 0, AMode, QDate(2024, 6, 1), QDate(2024, 6, 30));
        return Keys(q);
    }
};

TEST_F(LetterSelections, AnAutomaticMailGoesToPersonsNotYetConfirmedArrivingInTheInterval)
{
    struct Case {
        const char* Name;
        TAutoMailMode Mode;
        bool Courses;
        TKeys Listed;
    };
    // Of the heads, 601 is cancelled, 602 locked, 603 confirmed and 604 arrives on 5 July, after
    // the interval ends on 30 June; 600 and 605 remain. With the course setting on, 605 goes too.
    // Among the persons, 601's is listed since its own status is 0, while 602's is held back
    // although the lock names guest 0.
    const Case cases[] = {
        {"heads", ammMain, false, {{600, 0}, {605, 0}}},
        {"heads, a course's main left out", ammMain, true, {{600, 0}}},
        {"name-list persons", ammSub, false, {{600, 1}, {601, 1}, {605, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Listed(c.Mode, c.Courses), c.Listed) << c.Name;
}

TEST_F(LetterSelections, AReservationsLetterRowsCarryItsWareCodeAndMeetingButNoCard)
{
    struct Case {
        int Country;
        const char* WareName;
    };
    // Country 2 has a translation and gives "Kort". Countries 0 and 3 have none and must fall back
    // to "Card", not to an empty name.
    for (const Case& c : {Case{0, "Card"}, Case{2, "Kort"}, Case{3, "Card"}}) {
        TReservationFX q;
        // With ammNone and null dates the interval plays no part; the reservation is narrowed by
        // its number instead, set after the select and before Open.
        q.SelectLetterExtended(101, c.Country, ammNone, QDate(), QDate());
        q.Properties().SetReferenceNumber(600);
        q.Open();
        // One row per person: the second address of person 1 must not double its row.
        EXPECT_EQ(q.RecordCount(), 2) << c.Country;
        ASSERT_TRUE(q.Locate(QStringLiteral("GuestNumber"), {0})) << c.Country;
        EXPECT_EQ(q.FieldByName(QStringLiteral("WareName")).toString(), QLatin1String(c.WareName)) << c.Country;
        EXPECT_EQ(q.FieldByName(QStringLiteral("ResCode")).toString(), QStringLiteral("RC-9"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("IsMeeting")).toInt(), 0);
        ASSERT_TRUE(q.Locate(QStringLiteral("GuestNumber"), {1}));
        EXPECT_EQ(q.FieldByName(QStringLiteral("IsMeeting")).toInt(), 1);
        // The code hangs on the head's reference, so person 1 shows an empty text and does not
        // inherit RC-9.
        EXPECT_EQ(q.FieldByName(QStringLiteral("ResCode")).toString(), QString());
        for (const char* card : {"CREDITCARDNUMBER", "ControlCode", "ExpireDate"})
            EXPECT_FALSE(q.FieldExists(QString::fromLatin1(card))) << card;
    }

    TReservationFX chosen;
    // The order matters: the address-type select comes first, the list of chosen reservations is
    // emptied before the two are added, and SelectChosenReservations then limits the query to
    // them.
    chosen.SelectLetterExtAddressType();
    chosen.ClearChosenReservations();
    chosen.AddChosenReservation(600, 1);
    chosen.AddChosenReservation(601, 0);
    chosen.SelectChosenReservations();
    // The cancelled head of 601 is listed, so a reservation chosen by hand is not filtered by its
    // status as one for an automatic mail is.
    EXPECT_EQ(Keys(chosen), (TKeys{{600, 1}, {601, 0}}));
    chosen.Open();
    ASSERT_TRUE(chosen.Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {600, 1}));
    EXPECT_EQ(chosen.FieldByName(QStringLiteral("CompanyAddress")).toInt(), 9601);
    EXPECT_TRUE(chosen.FieldByName(QStringLiteral("AgencyAddress")).isNull());
    EXPECT_EQ(chosen.FieldByName(QStringLiteral("LastName")).toString(), QStringLiteral("Berg"));
    EXPECT_FALSE(chosen.FieldExists(QStringLiteral("CREDITCARDNUMBER")));
}

} // namespace

} // namespace vendrix
