// The reservation search on a database: what its criteria find, in AND and OR
// mode, which columns and joins the visible columns and the settings bring, the
// row limit and the criteria object the search hands back.

#include "ReservationSearchFixture.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "reservations/selections/CardLocator.h"
#include "reservations/selections/ReservationSearchFX.h"
#include "schema/defs/AllotmentsDef.h"
#include "schema/defs/PointOfSalesDef.h"
#include "schema/defs/SegmentsDef.h"

#include <QSqlError>
#include <QSqlQuery>
#include <functional>

namespace vendrix {

namespace {

// Each search runs through SelectSearchResult and Open, and its rows are reduced to
// "reference/guest" texts such as "5000/1". A test seeds its rows, then hands Expect a list of
// cases, each with a function that fills the criteria and the texts it must find.
class ReservationSearch : public TReservationSearchTest {
protected:
    void SetUp() override
    {
        // The base creates the reservation tables first; these three are added for every test,
        // because Search passes no list of visible columns unless a test gives one.
        TReservationSearchTest::SetUp();
        // The lists whose names a shown column reads.
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def :
             std::initializer_list<const TTableDef*>{&c.Segments(), &c.Allotments(), &c.PointOfSales()})
            db.CreateTable(*def);
    }
    // The criteria are taken by reference and not const, because the search writes to them: a room
    // search adds rsInhouse to the caller's StatusSet.
    QStringList Search(TSearchReservationCriteria& ACriteria, const QString& AVisible = QString())
    {
        TReservationFX q;
        q.SelectSearchResult(ACriteria, AVisible);
        q.Open();
        return Distinct(Rows(q));
    }
    // Starts from fresh criteria each time, so nothing the search writes back reaches the next
    // case.
    QStringList Search(const std::function<void(TSearchReservationCriteria&)>& ASetup)
    {
        TSearchReservationCriteria criteria;
        ASetup(criteria);
        return Search(criteria);
    }
    struct TCase {
        const char* Name;
        std::function<void(TSearchReservationCriteria&)> Setup;
        // Compared as a list, so the order counts as well as the content.
        QStringList Found;
    };
    void Expect(std::initializer_list<TCase> ACases)
    {
        for (const TCase& c : ACases)
            EXPECT_EQ(Search(c.Setup), c.Found) << c.Name;
    }
};

TEST_F(ReservationSearch, AReferenceIsReadAsANumberAPairOrAList)
{
    // A comma makes the whole text a list, which leaves reference 0 and guest -1 instead of the
    // first pair. A guest part is cut to four characters, so "1234/123456" gives guest 1234, and a
    // text without a number gives 0.
    const struct {
        const char* Text;
        int Reference;
        int Guest;
        bool List;
    } cases[] = {
        {"1234/2", 1234, 2, false},     {"1234", 1234, 0, false}, {" 1234 / 2 ", 1234, 2, false},
        {"1234/2,1300/0", 0, -1, true}, {"abc", 0, 0, false},     {"1234/123456", 1234, 1234, false},
    };
    for (const auto& c : cases) {
        const TReservationSearch::TReference r = TReservationSearch::ParseReference(QString::fromLatin1(c.Text));
        EXPECT_EQ(r.ReferenceNumber, c.Reference) << c.Text;
        EXPECT_EQ(r.GuestNumber, c.Guest) << c.Text;
        EXPECT_EQ(r.List, c.List) << c.Text;
    }
}

TEST_F(ReservationSearch, AReferenceNumberIsARangeInAndModeAndExactOtherwise)
{
    // 5000 with 25 either side reaches from 4975 to 5025: two of these references lie on the
    // limits and two just outside them.
    for (int reference : {4974, 4975, 5000, 5025, 5026}) {
        Head(reference);
        Address({reference, 0, QStringLiteral("Guest%1").arg(reference)});
    }
    Res({5000, 1});
    Address({5000, 1, QStringLiteral("Person")});
    Link(5000, 1, 5000);
    // In the list of pairs, 5025/7 has no row and must not bring 5025/0 instead. The range does
    // not apply to lists either, or 4975/0 would appear.
    Expect({
        {"AND: 25 either side, heads and persons",
         [](auto& c) { c.ReferenceNo = QStringLiteral("5000"); },
         {"4975/0", "5000/0", "5000/1", "5025/0"}},
        {"AND: the guest after the slash is no condition",
         [](auto& c) { c.ReferenceNo = QStringLiteral("5000/1"); },
         {"4975/0", "5000/0", "5000/1", "5025/0"}},
        {"serials: the number alone",
         [](auto& c) {
             // ResultMode 1 drops the range although the criteria are still joined by AND;
             // otherwise 4975/0 and 5025/0 would be found too.
             c.ReferenceNo = QStringLiteral("5000");
             c.ResultMode = 1;
         },
         {"5000/0", "5000/1"}},
        {"OR: the number alone, or the other criterion",
         [](auto& c) {
             // Under OR the number is exact, so 5026/0 can only come from the last name, and
             // 4975/0 and 5025/0 stay out.
             c.BooleanFunction = bfOR;
             c.ReferenceNo = QStringLiteral("5000");
             c.LastName = QStringLiteral("Guest5026");
         },
         {"5000/0", "5000/1", "5026/0"}},
        {"a list of pairs: exactly those rows",
         [](auto& c) { c.ReferenceNo = QStringLiteral("5000/1,4974/0,5025/7"); },
         {"4974/0", "5000/1"}},
        {"a list of what are no pairs finds nothing", [](auto& c) { c.ReferenceNo = QStringLiteral("5000,4974"); }, {}},
        {"a whole group: heads only",
         [](auto& c) {
             // Leaves out the person 5000/1 but keeps the range, so the neighbouring heads remain.
             c.ReferenceNo = QStringLiteral("5000");
             c.WholeGroup = true;
         },
         {"4975/0", "5000/0", "5025/0"}},
    });
}

TEST_F(ReservationSearch, NamesArePatternsAndBeginnings)
{
    // Counted up before each use, so the names become 101 to 106 in the order of the list.
    int reference = 100;
    for (const char* name : {"Hans", "Hansen", "Hanse", "hansi", "Johansen", "Hans%X"}) {
        Head(++reference);
        Address({reference, 0, QString::fromLatin1(name), QStringLiteral("First")});
    }
    // Captures only the pointer, which is enough for string literals, as they live as long as the
    // program.
    const auto last = [](const char* AText) {
        return [AText](TSearchReservationCriteria& c) { c.LastName = QString::fromLatin1(AText); };
    };
    // A text without wildcards is a beginning; with an asterisk or a question mark it must match
    // the whole name. So "Hans?" finds Hanse and hansi but not the six letters of Hansen, and
    // "H?nse" finds Hanse alone. "Hans%" has no wildcard and finds only the name that really holds
    // a percent sign.
    Expect({
        {"Hans and an asterisk: every name beginning so, without regard to case",
         last("Hans*"),
         {"101/0", "102/0", "103/0", "104/0", "106/0"}},
        {"Hans alone: the same", last("Hans"), {"101/0", "102/0", "103/0", "104/0", "106/0"}},
        {"Hans and a question mark: one more character", last("Hans?"), {"103/0", "104/0"}},
        {"a typed percent sign is a character of the name", last("Hans%"), {"106/0"}},
        {"a typed underscore too", last("Hans_"), {}},
        {"a pattern inside the name", last("*ansen"), {"102/0", "105/0"}},
        {"a question mark is one character", last("H?nse"), {"103/0"}},
        {"blanks around are trimmed", last("  Johan "), {"105/0"}},
        {"a name that begins no name", last("Hanz"), {}},
    });
}

// Last and first name count as one condition even under OR. Only when both fields hold the same
// text, without regard to case, does either name suffice, as when one word was entered for both.
TEST_F(ReservationSearch, LastAndFirstNameUnderOrNeedOneWhenTheyAreTheSameText)
{
    Head(201);
    Address({201, 0, QStringLiteral("Lund"), QStringLiteral("Eva")});
    Head(202);
    Address({202, 0, QStringLiteral("Berg"), QStringLiteral("Lund")});
    Head(203);
    Address({203, 0, QStringLiteral("Lund"), QStringLiteral("Lund")});
    const auto names = [](TBooleanFunction AFunction, const char* ALast, const char* AFirst) {
        return [=](TSearchReservationCriteria& c) {
            c.BooleanFunction = AFunction;
            c.LastName = QString::fromLatin1(ALast);
            c.FirstName = QString::fromLatin1(AFirst);
        };
    };
    // "Lund" and "lund" are the same text, so 202 is found by its first name. "Lund" and "Eva"
    // differ, so 203, with the right last name but another first name, is not.
    Expect({
        {"OR, the same text: either name", names(bfOR, "Lund", "lund"), {"201/0", "202/0", "203/0"}},
        {"OR, two texts: both", names(bfOR, "Lund", "Eva"), {"201/0"}},
        {"AND, the same text: both", names(bfAND, "Lund", "Lund"), {"203/0"}},
    });
}

TEST_F(ReservationSearch, APhoneWithBlanksIsFoundInThePhoneOrTheMobile)
{
    Head(301);
    // The number is stored with blanks as a phone here and without blanks as a mobile for 302. The
    // two differ only in their last digit, so a full number tells them apart and a beginning finds
    // both.
    Address({301, 0, QStringLiteral("A"), {}, 1, QStringLiteral("12 34 56 78")});
    Head(302);
    Address({302, 0, QStringLiteral("B"), {}, 1, {}, QStringLiteral("12345679")});
    Head(303);
    Address({303, 0, QStringLiteral("C"), {}, 1, QStringLiteral("99887766")});
    const auto phone = [](const char* AText) {
        return [AText](TSearchReservationCriteria& c) { c.GuestPhone = QString::fromLatin1(AText); };
    };
    // Blanks are ignored on both sides: "1234 5678" and the stored "12 34 56 78" meet as 12345678.
    Expect({
        {"typed with other blanks, stored with blanks", phone("1234 5678"), {"301/0"}},
        {"typed with blanks, stored without, in the mobile", phone("12 345 679"), {"302/0"}},
        {"a beginning of both", phone("1234"), {"301/0", "302/0"}},
    });
}

// A person's own arrival date does not count in this search; what counts is the line the person is
// linked to. Guest 700/2 and guest 710/1 both have 10 June on their own rows, but only the second
// has a line arriving that day.
TEST_F(ReservationSearch, APersonIsFoundForAnArrivalDayOnlyThroughALineArrivingThatDay)
{
    Main(700);
    Res({700, 0, 0, "20240610"});
    Line({700, "20240610"});
    Link(700, 0, 700);
    Res({700, 1, 0, "20240610"}); // on the head's line
    Link(700, 1, 700);
    Res({700, 2, 0, "20240610"}); // its own arrival that day, its line the next
    Line({701, "20240611"});
    Link(700, 2, 701);
    Head(710, 0, QStringLiteral("20240611"));
    Res({710, 1, 0, "20240610"});
    Line({711, "20240610"});
    Link(710, 1, 711);
    // This also gives 710/2 an address although it has no reservation row, and no search may
    // return it.
    for (int reference : {700, 710})
        for (int guest : {0, 1, 2})
            Address({reference, guest, QStringLiteral("G")});
    Expect({
        {"the day: heads arriving then, persons through their line (whatever their head's day)",
         [](auto& c) { c.ArrivalDate = QDateTime(QDate(2024, 6, 10), QTime()); },
         {"700/0", "700/1", "710/1"}},
        {"a period",
         [](auto& c) {
             // A valid date with an invalid QTime becomes midnight in Qt, so these criteria carry
             // days only. Both ends belong to the period: lines and heads of 10 and of 11 June are
             // found.
             c.ArrivalDate = QDateTime(QDate(2024, 6, 10), QTime());
             c.ArrivalEndDate = QDateTime(QDate(2024, 6, 11), QTime());
         },
         {"700/0", "700/1", "700/2", "710/0", "710/1"}},
    });
}

TEST_F(ReservationSearch, AGroupNameIsABeginningTakenLiterallyInAndMode)
{
    // The groups become 801 to 805 in the order of the list.
    int reference = 800;
    for (const char* group : {"A_B choir", "AXB choir", "a_b band", "Choir A_B", "50% off"}) {
        Main(++reference);
        Res({reference, 0, 0, "20240610", "20240612", QString::fromLatin1(group)});
        Address({reference, 0, QStringLiteral("G")});
    }
    // "A_B" finds 801 and, without regard to case, 803. It leaves out 802, where an X stands in
    // the underscore's place, and 804, where the text does not come first.
    Expect({
        {"an underscore is itself", [](auto& c) { c.GroupName = QStringLiteral("A_B"); }, {"801/0", "803/0"}},
        {"a percent sign is itself", [](auto& c) { c.GroupName = QStringLiteral("50%"); }, {"805/0"}},
        {"under OR with another criterion it is a pattern",
         [](auto& c) {
             // Here the question mark stands for one character, so "AXB choir" is found as well.
             // Reference 1 matches no row; it is there only as the second criterion, so all three
             // rows come from the group name.
             c.BooleanFunction = bfOR;
             c.GroupName = QStringLiteral("A?B*");
             c.ReferenceNo = QStringLiteral("1");
         },
         {"801/0", "802/0", "803/0"}},
    });
}

TEST_F(ReservationSearch, AddressesByAnonymisationAndZipCode)
{
    // The zip codes go to 901 to 906 in the order of the list, and the last value marks the odd
    // references as anonymised.
    int reference = 900;
    for (const char* zip : {"1999", "2000", "2100", "2999", "3000", "21"}) {
        Head(++reference);
        Address({reference, 0, QStringLiteral("G"), {}, 1, {}, {}, QString::fromLatin1(zip), reference % 2});
    }
    const auto zips = [](const char* AFrom, const char* ATo) {
        return [=](TSearchReservationCriteria& c) {
            c.FromZipCode = QString::fromLatin1(AFrom);
            c.ToZipCode = QString::fromLatin1(ATo);
        };
    };
    // Zip codes are compared as texts: "21" lies between "2000" and "2999", so 906 is in the range
    // although the number 21 is not. A range includes both ends, but a single limit excludes
    // itself: from "2999" finds only 3000, and to "2000" only 1999.
    Expect({
        {"a range of texts", zips("2000", "2999"), {"902/0", "903/0", "904/0", "906/0"}},
        {"a pattern", zips("2*", ""), {"902/0", "903/0", "904/0", "906/0"}},
        {"equal from and to", zips("2100", "2100"), {"903/0"}},
        {"only a from: above it", zips("2999", ""), {"905/0"}},
        {"only a to: below it", zips("", "2000"), {"901/0"}},
        {"anonymised only", [](auto& c) { c.AddressAnonymized = rorOnly; }, {"901/0", "903/0", "905/0"}},
        {"anonymised left out", [](auto& c) { c.AddressAnonymized = rorExcluded; }, {"902/0", "904/0", "906/0"}},
        {"both",
         [](auto& c) { c.AddressAnonymized = rorIncluded; },
         {"901/0", "902/0", "903/0", "904/0", "905/0", "906/0"}},
    });
}

TEST_F(ReservationSearch, TheStayIsShownAsDateTimeTexts)
{
    // A person's own stay; a head's from its line (arriving 15:00, leaving 10:00).
    struct TCase {
        // This local type hides the fixture's TCase inside the test.
        int Reference;
        const char* Date;
        const char* Time;  // nullptr: NULL
        const char* Shown; // nullptr: NULL
    };
    const TCase cases[] = {
        {7001, "20240610", "14:00", "2024-06-10 14:00:00"},
        {7002, "20240610", "", "2024-06-10 00:00:00"},
        {7003, "20240610", nullptr, "2024-06-10 00:00:00"},
        {7004, "", "14:00", nullptr},
        {7005, nullptr, "14:00", nullptr},
    };
    // nullptr becomes an invalid QVariant and so NULL, while "" stays an empty text; the cases
    // need the two kept apart.
    const auto text = [](const char* AText) { return AText ? QVariant(QString::fromLatin1(AText)) : QVariant(); };
    for (const TCase& c : cases) {
        Main(c.Reference);
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate, ArrivalTime,"
                " DepartureDate, DepartureTime, Adults, Children1, Children2) VALUES (:r, 1, 0, :a, :t, '20240612',"
                " '11:00', 1, 0, 0)",
                P({{"r", c.Reference}, {"a", text(c.Date)}, {"t", text(c.Time)}}));
    }
    Head(7006);
    // Runs a search for one reference and returns one column of the given guest's row.
    const auto shown = [](int AReference, int AGuest, const char* AColumn) {
        TSearchReservationCriteria criteria;
        criteria.ReferenceNo = QString::number(AReference);
        // ResultMode 1 makes the number exact. The references here lie within 25 of each other, so
        // with the range the loop below, which compares only the guest number, could return the
        // row of another reference.
        criteria.ResultMode = 1;
        TReservationFX q;
        q.SelectSearchResult(criteria, QString());
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("GuestNumber")).toInt() == AGuest)
                return q.FieldByName(QString::fromLatin1(AColumn));
        // Records the failure without stopping the test; the null value returned would otherwise
        // pass for an expected NULL.
        ADD_FAILURE() << "no row " << AReference << "/" << AGuest;
        return QVariant();
    };
    // A missing time, empty or NULL, is shown as midnight, but a missing date makes the whole text
    // NULL even when a time is stored.
    for (const TCase& c : cases) {
        const QVariant arrival = shown(c.Reference, 1, "Arrival");
        EXPECT_EQ(arrival.isNull(), c.Shown == nullptr) << c.Reference;
        if (c.Shown) {
            EXPECT_EQ(arrival.toString(), QString::fromLatin1(c.Shown)) << c.Reference;
        }
    }
    EXPECT_EQ(shown(7001, 1, "Departure").toString(), QStringLiteral("2024-06-12 11:00:00"));
    EXPECT_EQ(shown(7006, 0, "Arrival").toString(), QStringLiteral("2024-06-10 15:00:00"));
    EXPECT_EQ(shown(7006, 0, "Departure").toString(), QStringLiteral("2024-06-12 10:00:00"));
}

// SQLite shows a stay through the program's function ReservationMoment: it gives
// what the statement's own text did with printf(), on odd stored values too.
TEST_F(ReservationSearch, TheMomentFunctionShowsAStayAsTheFormattedTextDid)
{
    // The function is called by SQLite statements only, so there is nothing to compare on
    // PostgreSQL.
    if (TTestDatabase::UsePostgres())
        GTEST_SKIP() << "PostgreSQL's statements write the text out";
    const QVariant null;
    const QString longTime = QString(70, QLatin1Char('9'));
    // Besides normal stays these hold dates that are too short or too long, a time of 70
    // characters, numbers instead of texts, and letters outside ASCII, where SUBSTR counts
    // characters but the precision of printf's %s counts bytes.
    const std::pair<QVariant, QVariant> cases[] = {
        {QStringLiteral("20240610"), QStringLiteral("14:30")},
        {QStringLiteral("20240610"), QString()},
        {QStringLiteral("20240610"), QStringLiteral("")},
        {QStringLiteral(""), QStringLiteral("14:30")},
        {null, QStringLiteral("14:30")},
        {QStringLiteral("2024"), QStringLiteral("08:00")},
        {QStringLiteral("2024061"), QStringLiteral("8")},
        {QStringLiteral("20240610123"), QStringLiteral("14:00")},
        {QStringLiteral("\u00C5r\u00C6\u00D820\u00D6\u00C40610"), QStringLiteral("\u00E613:00")},
        {QStringLiteral("20240610"), longTime},
        {20240610, 1430},
    };
    // An SQLite function exists only on the connection it was registered on, so the statement is
    // prepared on the default state's database.
    QSqlQuery q(TXState::GetDefaultState()->Database());
    // The second column is the yardstick: 20240610 and 14:30 give "2024-06-10 14:30:00", and an
    // empty or NULL time becomes 00:00. The CASE has no ELSE, so an empty or NULL date gives NULL.
    // A date of only "2024" gives "2024-- 08:00:00", which the function must repeat.
    ASSERT_TRUE(q.prepare(
        QStringLiteral("SELECT ReservationMoment(:d, :t), CASE WHEN :d <> '' THEN printf('%.4s-%.2s-%.2s %s:00', :d,"
                       " SUBSTR(:d, 5), SUBSTR(:d, 7), COALESCE(NULLIF(:t, ''), '00:00')) END")))
        << q.lastError().text().toStdString();
    for (const auto& [day, time] : cases) {
        q.bindValue(QStringLiteral(":d"), day);
        q.bindValue(QStringLiteral(":t"), time);
        ASSERT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
        // NULL is compared separately, because a null value and an empty text both turn into an
        // empty QString in the next comparison.
        EXPECT_EQ(q.value(0).isNull(), q.value(1).isNull()) << day.toString().toStdString();
        EXPECT_EQ(q.value(0).toString(), q.value(1).toString()) << day.toString().toStdString();
    }
}

TEST_F(ReservationSearch, ARoomSearchFindsInHouseGuestsAndSaysSo)
{
    // Room number 101 has the key 11, and the lines refer to the key while the criteria use the
    // number.
    Room(11, 101);
    Room(12, 102);
    Main(1001);
    Res({1001, 0, rsInhouse});
    Line({1001, "20240610", "20240612", 11});
    Link(1001, 0, 1001);
    Main(1002);
    Res({1002, 0, rsConfirmed});
    Line({1002, "20240610", "20240612", 11});
    Link(1002, 0, 1002);
    Main(1003);
    Res({1003, 0, rsConfirmed});
    Line({1003, "20240610", "20240612", 12});
    Link(1003, 0, 1003);
    TSearchReservationCriteria criteria;
    criteria.RoomNumber = 101;
    criteria.StatusSet = TReservationStatusSet{rsConfirmed};
    EXPECT_EQ(Search(criteria), (QStringList{"1001/0", "1002/0"}));
    // The caller's criteria now hold the status that was added, beside the one that was asked for,
    // so they tell what was really searched.
    EXPECT_TRUE(criteria.StatusSet.Contains(rsInhouse));
    EXPECT_TRUE(criteria.StatusSet.Contains(rsConfirmed));

    // No cancelled reservation is in the room, so the in-house guest is the only result; the
    // confirmed 1002 shows that the status condition still applies.
    TSearchReservationCriteria cancelled;
    cancelled.RoomNumber = 101;
    cancelled.StatusSet = TReservationStatusSet{rsCancelled};
    EXPECT_EQ(Search(cancelled), (QStringList{"1001/0"}));

    // Within hotel 2 the number matches no room, and the search must then find nothing instead of
    // dropping the room condition.
    TSearchReservationCriteria otherHotel;
    otherHotel.RoomNumber = 101;
    otherHotel.HotelNumbersSelected = QStringLiteral("2");
    EXPECT_EQ(Search(otherHotel), QStringList()) << "the room number of another hotel";
}

TEST_F(ReservationSearch, ACardSearchFindsOnlyWhatTheCardRegisterFinds)
{
    Head(1101);
    Head(1102);
    // Card 55 belongs to 1101 and card 56 to 1102.
    db.Exec("INSERT INTO ReservationCardXTab (FK_Card, ReferenceNumber, GuestNumber, LogNumberCreate)"
            " VALUES (55, 1101, 0, 1), (56, 1102, 0, 1)");
    TSearchReservationCriteria criteria;
    criteria.CardNumber = QStringLiteral("0042");
    // A card number that leads to no card gives an empty result, not a search without the card
    // condition.
    EXPECT_EQ(Search(criteria), QStringList()) << "the stand-in finds no card";
    // The installed function turns a typed number into the keys of its cards, which are then
    // looked up in ReservationCardXTab; key 55 leads to 1101 alone.
    CardLocator().Install(
        [](const QString& ANumber) { return ANumber == QStringLiteral("0042") ? QList<int>{55} : QList<int>(); });
    EXPECT_EQ(Search(criteria), QStringList{"1101/0"});
}

TEST_F(ReservationSearch, TheVisibleColumnsAndTheSettingsChooseTheResultColumns)
{
    Head(1201);
    Address({1201, 0, QStringLiteral("G")});
    const QStringList optional{"CompanyName",    "AgencyName",           "AgentName", "HotelNumber",
                               "RoomTypeNumber", "ConferenceRoomNumber", "GroupName", "ProductName"};
    // Each optional column missing from Present must be missing from the result too. The visible
    // names are matched without regard to case: ";hotel;" brings HotelNumber and RoomTypeNumber,
    // and AgentContact brings AgentName. ReturnSpec adds the company and the room type but takes
    // ProductName away.
    const struct {
        const char* Name;
        const char* Visible;
        bool Grouping;
        bool ReturnSpec;
        QStringList Present;
    } cases[] = {
        {"no list: every optional column",
         "",
         false,
         false,
         {"CompanyName", "AgencyName", "AgentName", "HotelNumber", "RoomTypeNumber", "ConferenceRoomNumber",
          "ProductName"}},
        {"a list of names only", ";LASTNAME;FIRSTNAME;", false, false, {"ProductName"}},
        {"the hotel and the agent",
         ";hotel;AgentContact;",
         false,
         false,
         {"AgentName", "HotelNumber", "RoomTypeNumber", "ProductName"}},
        {"the grouping setting brings the group name", ";LASTNAME;", true, false, {"GroupName", "ProductName"}},
        {"the stay of every line brings the company and rooms",
         ";LASTNAME;",
         false,
         true,
         {"CompanyName", "RoomTypeNumber"}},
    };
    for (const auto& c : cases) {
        // Set for every case, also to false, so that no case inherits the setting of the one
        // before.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsEnableGroupingOfReservations, c.Grouping, 0));
        TSearchReservationCriteria criteria;
        criteria.ReturnSpec = c.ReturnSpec;
        TReservationFX q;
        q.SelectSearchResult(criteria, QString::fromLatin1(c.Visible));
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1) << c.Name;
        for (const QString& column : optional)
            EXPECT_EQ(q.FieldExists(column), c.Present.contains(column)) << c.Name << ": " << column.toStdString();
        // The definition must describe the result and not the table: VOUCHER is a column of
        // Reservations, but the search does not select it. Exist gives -1 for an unknown name and
        // an index from 0 otherwise.
        EXPECT_EQ(q.TableDef()->Exist(QStringLiteral("VOUCHER")), -1) << c.Name << ": a column the result has not";
        EXPECT_EQ(q.TableDef()->Exist(QStringLiteral("GroupName")) >= 0, c.Grouping) << c.Name;
    }
}

TEST_F(ReservationSearch, WithoutReferenceAndRoomTheRowsAreLimited)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsSearchResultTopRowLimit, 200, 0));
    Main(1);
    // Guests 0 to 201 make 202 rows, two more than the limit, so a search that ignores the limit
    // is told apart from one that keeps it.
    for (int guest = 0; guest <= 201; ++guest)
        Res({1, guest});
    TSearchReservationCriteria none;
    EXPECT_EQ(Search(none).size(), 200) << "a top limit of 200";
    TSearchReservationCriteria byReference;
    // Even as a range, reference 1 reaches only the rows written here, so the count of 202 comes
    // from the missing limit and not from other reservations.
    byReference.ReferenceNo = QStringLiteral("1");
    EXPECT_EQ(Search(byReference).size(), 202) << "a reference searches without a limit";
}

} // namespace

} // namespace vendrix
