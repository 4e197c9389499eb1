// The hall lists over a small conference floor at the turn of 2026/2027: a
// morning meeting in Blue, an evening in Red running over midnight into the
// next days, a table booking and a hall (Green) nobody booked. Every case is
// checked against the rows the test recounts from its own table of the lines
// written.

#include "ListFixture.h"
#include "core/OrvantaException.h"
#include "data/SqlFunctions.h"
#include "data/XState.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/procedures/ArrangementObjects.h"
#include "reports/lists/RegisterReportsLists.h"
#include "reservations/ReservationFX.h"
#include "reports/lists/procedures/ListFunctions.h"
#include "schema/defs/ArrangementLinesDef.h"
#include "schema/defs/ArrangementReservationsXtabDef.h"
#include "schema/defs/ConferenceRoomsDef.h"
#include "schema/defs/ConferenceroomSetupDef.h"
#include "schema/defs/ConferenceroomTablesDef.h"
#include "schema/defs/ConferenceroomsXTabDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/HotelSetupLogDef.h"
#include "schema/defs/HotelSetupValueDef.h"
#include "schema/defs/HotelSetupValueXTabDef.h"
#include "schema/defs/LogOrvantaDef.h"
#include "schema/defs/ProductCertificateDef.h"
#include "schema/defs/ProductExtendedDef.h"
#include "schema/defs/ReservationTemplateProductXtabDef.h"
#include "schema/defs/TemplateProductXtabDef.h"
#include "schema/defs/TransactionsDef.h"
#include "types/PaymentType.h"

#include <QDate>
#include <QMap>
#include <algorithm>
#include <functional>

namespace vendrix {

namespace {

// Each test starts from the three bookings that SetUp writes into a fresh set of tables, adds the
// rows its own subject needs, prepares a TMemQueryTable with Select, switches options on and runs
// DoIt. The rows that come out are compared with texts built from Bookings and kParticipants, or
// with literals worked out from the rows inserted. Select must run before a test sets its options,
// because it fills in the defaults the options then override. Changing a booking here therefore
// changes the expected rows of nearly every test below.
class HallLists : public TListTest {
protected:
    // One hall booking line as written.
    struct THallBooking {
        // Reference doubles as the reservation number and the suffix of the booker's name, so 42
        // is booked by Guest42. The stored hall key is not this shown number but Hall - 10.
        int Line, Reference, Hall; // Hall: the shown number
        // Days are yyyyMMdd and times are zero-padded HH:mm. The padding matters, because some
        // recount rules compare the times as plain text.
        QString Arrival, ArrivalTime, Departure, DepartureTime;
        int Adults, Children1;
        // Decides two columns at once: the booked room kind (2 instead of 1) and the TableBooking
        // flag.
        bool Table;
        // Whole currency units, written to both TotalPrice and Price.
        int Total;
    };
    // The figures sit on the edges the tests probe: Blue has exactly 8 pax (6 + 2), the totals
    // 1500 and 2500 lie halfway between two thousands, and Red departs at 02:00 on the day after
    // the usual period ends. The order by reference is also the order in which the recounts expect
    // the rows.
    const QList<THallBooking> Bookings{
        {900, 42, 11, "20261231", "09:00", "20261231", "17:00", 6, 2, false, 1500},
        {901, 43, 12, "20261231", "20:00", "20270102", "02:00", 20, 0, false, 2500},
        {902, 44, 13, "20270101", "19:00", "20270101", "21:00", 2, 0, true, 300},
    };

    // A static SetUpTestSuite hides the one of the base class, and GoogleTest calls just the one
    // it finds on this class, so the base set-up has to be called by hand. It goes first, and the
    // reports and the SQL function are registered once for the whole suite.
    static void SetUpTestSuite()
    {
        TFolioReservationTest::SetUpTestSuite();
        RegisterReportsLists();
        TSqlFunctionRegistry::Register(GetArrangementLineTextFunction());
    }

    // Runs before every test and writes in order of dependency: tables, SQL functions, room kinds,
    // halls, then a reservation head and a hall line per booking. Participants, products and
    // course links are left to the tests, so a test that adds none sees plain bookings.
    void SetUp() override
    {
        TListTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // These tables come on top of what the base fixture has set up. Tables that just a few
        // tests need are created in those tests instead.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.ConferenceRooms(), &c.ConferenceroomTables(), &c.HotelSetupValue(), &c.HotelSetupValueXTab(),
                 &c.LogOrvanta(), &c.HotelSetupLog()})
            db.CreateTable(*def);
        // PostgreSQL runs these functions inside the database, so their definitions have to be
        // executed there before a list can call them.
        if (TTestDatabase::UsePostgres())
            for (const TSqlFunction& function : ListFunctions())
                db.Exec(function.PostgreSQLCreate);
        // Halls of kind 0, tables of kind 3.
        Set(QStringLiteral("INSERT INTO ConferenceRoomTypes (ConferenceRoomTypeNumber, Text, SortNumber, Type, MaxPax,"
                           " ResourceType) VALUES (1, 'Meeting room', 1, 'M', 40, 0), (2, 'Table', 2, 'T', 4, 3)"));
        // The shown Number is the key plus 10 (key 1 is shown as 11). The booking insert below
        // counts on this when it turns Hall into a key with Hall - 10, so a new hall must keep the
        // same distance.
        Set(QStringLiteral("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Number, Name, ConferenceRoomTypeNumber,"
                           " Istable) VALUES (1, 11, 'Blue', 1, 0), (2, 12, 'Red', 1, 0), (3, 13, 'Table 13', 2, 1),"
                           " (4, 14, 'Green', 1, 0)"));
        for (const THallBooking& b : Bookings) {
            // Writes the reservation the line belongs to. The name given here is the one the name
            // lists are expected to print for a line without participants.
            Head(b.Reference, QStringLiteral("Guest%1").arg(b.Reference), b.Arrival, b.Departure);
            // QString::arg fills the lowest placeholder still open, so the arguments must stay in
            // the order of the numbers. The call with four texts fills %5 to %8 in one go, and %12
            // occurs twice, so one argument sets both price columns. ScreenLine is 1 here; the
            // extra lines some tests add to 42 use 2 and so follow this one.
            Set(QStringLiteral(
                    "INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                    " ConferenceRoomNumber, BookedConferenceRoomTypeNumber, ArrivalDate, ArrivalTime, DepartureDate,"
                    " DepartureTime, Adults, Children1, Children2, TableBooking, TableStatus, NumberOfRooms,"
                    " TotalPrice, Price, ScreenLine) VALUES (%1, %2, 0, %3, %4, '%5', '%6', '%7', '%8', %9, %10, 0,"
                    " %11, 0, 1, %12, %12, 1)")
                    .arg(b.Line)
                    .arg(b.Reference)
                    .arg(b.Hall - 10)
                    .arg(b.Table ? 2 : 1)
                    .arg(b.Arrival, b.ArrivalTime, b.Departure, b.DepartureTime)
                    .arg(b.Adults)
                    .arg(b.Children1)
                    .arg(b.Table ? 1 : 0)
                    .arg(b.Total));
        }
    }

    // Sets what the cases share: hall bookings of hotel 1 in a period of whole days. Tables are
    // left out unless a test sets IncludeTables.
    static void Select(TMemQueryTable& AList, TQueryType AType, const QString& AFrom, const QString& ATo)
    {
        // Comes first so that the assignments after it have the last word.
        AllKinds(AList);
        AList.BookingType = btHalls;
        AList.QueryType = AType;
        AList.HotelNumbers = QStringLiteral("1");
        AList.FromDate = QDateTime(QDate::fromString(AFrom, QStringLiteral("yyyyMMdd")), QTime(0, 0));
        // The end is given as midnight but means the whole day: the table that arrives at 19:00 on
        // 1 January is listed by a period ending 20270101.
        AList.ToDate = QDateTime(QDate::fromString(ATo, QStringLiteral("yyyyMMdd")), QTime(0, 0));
    }

    // AReference must be one of 42, 43 or 44. The search result is dereferenced directly, so there
    // is no answer for a number outside Bookings.
    const THallBooking& BookingOf(int AReference) const
    {
        return *std::find_if(Bookings.begin(), Bookings.end(),
                             [&](const THallBooking& AB) { return AB.Reference == AReference; });
    }

    // Turns the stored text into a date that can be compared and stepped by days, which the text
    // itself cannot do across a month or year end.
    static QDate Day(const QString& AText) { return QDate::fromString(AText, QStringLiteral("yyyyMMdd")); }

    // A participant of the evening in Red (line 901 of 43), as written.
    struct TParticipant {
        // The number within reservation 43. The customer key (500 + Guest) and the address key
        // (4300 + Guest) are derived from it, so it must be unique among the participants.
        int Guest;
        QString First, Last;
        // The person's own share of the line. It is independent of the 20 adults booked on Red's
        // line, and the name lists show both figures.
        int Adults, Children;
        // Card is stored as the customer's MemberCardNumber and is expected back in the list's
        // CPRNo column. An empty IATA is what the IncludeEmptyIATA case filters on.
        QString Card, IATA;
    };
    // Bo Aas (a card and an IATA number) and Ada Berg with a child; Blue's
    // morning (42) has no participants.
    const QList<TParticipant> kParticipants{{1, "Bo", "Aas", 1, 0, "C-1", "IATA-7"}, {2, "Ada", "Berg", 1, 1, "", ""}};

    void Participants()
    {
        for (const TParticipant& p : kParticipants) {
            const THallBooking& b = BookingOf(43);
            // The person stays exactly as long as the line does, so an in-house list shows the
            // participant on the same days as Red.
            AddRow({43, p.Guest, b.Arrival, b.ArrivalTime, b.Departure, b.DepartureTime});
            // %1 occurs twice, so customer 501 also gets the WindaId W501 and the value differs
            // from person to person.
            Set(QStringLiteral("INSERT INTO Customer (CustomerNumber, LASTNAME, MemberCardNumber, IATANumber, WindaId)"
                               " VALUES (%1, '%2', '%3', '%4', 'W%1')")
                    .arg(500 + p.Guest)
                    .arg(p.Last, p.Card, p.IATA));
            TAddress address{4300 + p.Guest, 43, p.Guest, 1, 1, p.First, p.Last};
            // Ties the address to the customer record written just before, where the card and the
            // IATA number are kept.
            address.Link = 500 + p.Guest;
            Address(address);
            Set(QStringLiteral(
                    "INSERT INTO ReservationMeetingXTab (ReferenceNumber, GuestNumber, ReservationConfLineNumber,"
                    " Adults, Children, Children2) VALUES (43, %1, 901, %2, %3, 0)")
                    .arg(p.Guest)
                    .arg(p.Adults)
                    .arg(p.Children));
        }
    }

    // The recount: "hall/reference/day/pax" of each booking the rule keeps on a
    // day of the period (a day-less list: the booking's own date), in the order
    // of reservations.
    QStringList Recount(const QString& AFrom, const QString& ATo, bool APerDay, bool ADeparture,
                        const std::function<bool(const THallBooking&, const QDate&)>& AKeep) const
    {
        QStringList rows;
        for (const THallBooking& b : Bookings) {
            // A list without days yields at most one row per booking. AKeep then gets a null
            // QDate, so a rule used with APerDay false must not look at its day.
            if (!APerDay) {
                if (AKeep(b, QDate()))
                    rows << QStringLiteral("%1/%2/%3/%4")
                                .arg(b.Hall)
                                .arg(b.Reference)
                                .arg(ADeparture ? b.Departure : b.Arrival)
                                .arg(b.Adults + b.Children1);
                continue;
            }
            // Both ends of the period count. ADeparture plays no part here, since the row carries
            // the day itself: Red from 20261231 to 20270101 gives 12/43/20261231/20 and
            // 12/43/20270101/20.
            for (QDate day = Day(AFrom); day <= Day(ATo); day = day.addDays(1))
                if (AKeep(b, day))
                    rows << QStringLiteral("%1/%2/%3/%4")
                                .arg(b.Hall)
                                .arg(b.Reference)
                                .arg(day.toString(QStringLiteral("yyyyMMdd")))
                                .arg(b.Adults + b.Children1);
        }
        return rows;
    }
};

} // namespace

// Works through a table of options, each with a rule that says in plain C++ which bookings should
// remain. The list and the rule must agree on the rows, their dates, their pax and their order.
TEST_F(HallLists, ArrivalDepartureInHouseAndTheirFiltersListTheRecountedLines)
{
    const QString from = QStringLiteral("20261231"), to = QStringLiteral("20270101");
    // Takes in both the first and the last day. Red's departure on 2 January falls outside, so the
    // plain departure case leaves just Blue.
    const auto inPeriod = [&](const QString& ADate) { return Day(from) <= Day(ADate) && Day(ADate) <= Day(to); };
    // Looks at dates and not at times, so the departure day counts as a day in house even when the
    // guests leave at 02:00.
    const auto stays = [](const THallBooking& b, const QDate& ADay) {
        return Day(b.Arrival) <= ADay && ADay <= Day(b.Departure);
    };
    struct TCase {
        const char* Name;
        TQueryType Type;
        // Steers the recount alone. A case that sets it must also switch PagePerDay on in its
        // Options, or the list and the recount would differ in shape.
        bool PerDay;
        // Applied after Select, so it can change whatever Select has set.
        std::function<void(TMemQueryTable&)> Options;
        // The second argument is a real day just in the per-day case; the other rules leave it
        // unnamed.
        std::function<bool(const THallBooking&, const QDate&)> Keep;
    };
    // The rules capture the two helpers above by reference, which works because the cases are used
    // up within this test.
    const QList<TCase> cases{
        {"arrival", qtArrivalDate, false, [](TMemQueryTable&) {},
         [&](const THallBooking& b, const QDate&) { return !b.Table && inPeriod(b.Arrival); }},
        {"departure", qtDepartureDate, false, [](TMemQueryTable&) {},
         [&](const THallBooking& b, const QDate&) { return !b.Table && inPeriod(b.Departure); }},
        {"in house per day", qtInHouse, true, [](TMemQueryTable& l) { l.PagePerDay = true; },
         [&](const THallBooking& b, const QDate& d) { return !b.Table && stays(b, d); }},
        // Days from 06:00: Red's 02:00 departure on the 2nd ends the evening of the 1st.
        {"departure, days from 06:00", qtDepartureDate, false,
         [](TMemQueryTable& l) { l.DateStart = QDateTime(QDate(2026, 12, 31), QTime(6, 0)); },
         [&](const THallBooking& b, const QDate&) {
             // Comparing the texts is enough because the times are zero-padded. Red's 02:00 is
             // before 06:00, so 2 January becomes 1 January and falls inside the period; Blue's
             // 17:00 stays on the 31st. The row still shows the booked date 20270102.
             const QDate shown = Day(b.Departure).addDays(b.DepartureTime < QStringLiteral("06:00") ? -1 : 0);
             return !b.Table && Day(from) <= shown && shown <= Day(to);
         }},
        {"only tables", qtArrivalDate, false, [](TMemQueryTable& l) { l.OnlyTables = true; },
         [&](const THallBooking& b, const QDate&) { return b.Table && inPeriod(b.Arrival); }},
        {"tables kept", qtArrivalDate, false, [](TMemQueryTable& l) { l.IncludeTables = true; },
         [&](const THallBooking& b, const QDate&) { return inPeriod(b.Arrival); }},
        {"table kind only", qtArrivalDate, false,
         [](TMemQueryTable& l) {
             // Without this the tables would already be gone before the kind is looked at.
             l.IncludeTables = true;
             // The bit number is the ResourceType of the room kind: 1 << 3 has the bit for kind 3,
             // the tables, and leaves bit 0 of the ordinary halls clear. Blue and Red drop out and
             // 44 remains.
             l.HallResourceTypeSet = quint64(1) << 3;
         },
         [&](const THallBooking& b, const QDate&) { return b.Table && inPeriod(b.Arrival); }},
        {"at least 10 pax", qtArrivalDate, false, [](TMemQueryTable& l) { l.MinPax = 10; },
         [&](const THallBooking& b, const QDate&) { return !b.Table && inPeriod(b.Arrival) && b.Adults >= 10; }},
        {"at most 8 pax", qtArrivalDate, false, [](TMemQueryTable& l) { l.MaxPax = 8; },
         [&](const THallBooking& b, const QDate&) {
             // Blue meets the limit exactly with 6 + 2 = 8, so the limit itself is allowed, and
             // Red's 20 is over it. The rule for the minimum above counts adults alone, while this
             // one adds the children.
             return !b.Table && inPeriod(b.Arrival) && b.Adults + b.Children1 <= 8;
         }},
        {"halls 11 and 13-15", qtArrivalDate, false,
         [](TMemQueryTable& l) {
             // Needed because the range below is meant to reach hall 13, which is a table.
             l.IncludeTables = true;
             // Mixes a single number with a range. Hall 14 has no booking and 15 does not exist,
             // so the expected rows are those of 11 and 13.
             l.FilterHallNumbers = QStringLiteral("11,13-15");
         },
         [&](const THallBooking& b, const QDate&) { return b.Hall != 12 && inPeriod(b.Arrival); }},
        {"hall numbers unreadable", qtArrivalDate, false,
         [](TMemQueryTable& l) { l.FilterHallNumbers = QStringLiteral("11;12"); },
         [&](const THallBooking& b, const QDate&) { return !b.Table && inPeriod(b.Arrival); }},
        {"arriving by 18:00", qtArrivalDate, false,
         [](TMemQueryTable& l) { l.SetArrivalTime(QStringLiteral("18:00")); },
         [&](const THallBooking& b, const QDate&) {
             // Blue's 09:00 is within the limit and Red's 20:00 is not.
             return !b.Table && inPeriod(b.Arrival) && b.ArrivalTime <= QStringLiteral("18:00");
         }},
        {"no time limits", qtArrivalDate, false,
         [](TMemQueryTable& l) {
             // The ends of the day as limits must have the same effect as no limit: Blue and Red
             // are both listed, as in the first case.
             l.SetArrivalTime(QStringLiteral("23:59"));
             l.SetArrivalTimeAfter(QStringLiteral("00:00"));
         },
         [&](const THallBooking& b, const QDate&) { return !b.Table && inPeriod(b.Arrival); }},
    };
    // A new list per case keeps the options of one case from reaching the next.
    for (const TCase& c : cases) {
        TMemQueryTable list;
        Select(list, c.Type, from, to);
        c.Options(list);
        list.DoIt();
        // The rows are joined into one standard string so that a failure prints the two readable
        // lists. They are not sorted first, so the order of the rows is checked too.
        EXPECT_EQ(Rows(list, {QStringLiteral("ConferenceRoomNumber"), QStringLiteral("ReferenceNumber"),
                              QStringLiteral("DateStamp"), QStringLiteral("Pax")})
                      .join(QLatin1Char(' '))
                      .toStdString(),
                  Recount(from, to, c.PerDay, c.Type == qtDepartureDate, c.Keep).join(QLatin1Char(' ')).toStdString())
            << c.Name;
    }
}

// Covers what a per-day list adds around the bookings: rows for halls nobody uses, the week number
// across New Year, and amounts shown in thousands.
TEST_F(HallLists, EmptyHallsWeeksAtTheTurnOfTheYearAndHalfThousands)
{
    // Asserted rather than expected, because the amounts checked at the end mean nothing if the
    // setting was not stored.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsShowPricesInThousands, true, 0));
    TMemQueryTable list;
    // Runs to Monday 4 January on purpose, the first day on which the week number changes.
    Select(list, qtInHouse, QStringLiteral("20261231"), QStringLiteral("20270104"));
    list.PagePerDay = true;
    // Fills in a row for every hall and day without a booking. Five days and three halls make 15
    // rows, of which four are booked: Blue once and Red three times.
    list.IncludeEmptyHalls = true;
    list.DoIt();
    // Every hall (not the table) on every day: Blue on the 31st, Red until the
    // 2nd, the rest empty.
    QStringList expected;
    // Hall 13 is missing from the inner loop because tables are not asked for, and a table does
    // not count as an empty hall here.
    for (QDate day = Day(QStringLiteral("20261231")); day <= Day(QStringLiteral("20270104")); day = day.addDays(1))
        for (int hall : {11, 12, 14}) {
            // Red is booked through 2 January, its departure day. No lower bound is needed, since
            // the period starts on its arrival day.
            const bool booked = (hall == 11 && day == Day(QStringLiteral("20261231")))
                                || (hall == 12 && day <= Day(QStringLiteral("20270102")));
            // 2026 began on a Thursday: it has a week 53, which runs until Sunday 3 January.
            const int week = day < Day(QStringLiteral("20270104")) ? 53 : 1;
            // The second part is 1 for a booked hall and 0 for an empty one, so that it matches
            // the test for a positive ReferenceNumber below.
            expected << QStringLiteral("%1/%2/%3/%4")
                            .arg(hall)
                            .arg(booked)
                            .arg(day.toString(QStringLiteral("yyyyMMdd")))
                            .arg(week);
        }
    QStringList rows;
    for (list.First(); !list.Eof(); list.Next())
        rows << QStringLiteral("%1/%2/%3/%4")
                    .arg(list.FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt())
                    .arg(list.FieldByName(QStringLiteral("ReferenceNumber")).toInt() > 0)
                    .arg(list.FieldByName(QStringLiteral("DateStamp")).toString())
                    .arg(list.FieldByName(QStringLiteral("WeekNumber")).toInt());
    // Both sides are sorted as text because this test is about which rows exist, not about their
    // order.
    std::sort(rows.begin(), rows.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rows, expected);
    // Amounts halfway between two thousands go to the even one: 1500 to 2, 2500 to 2.
    for (list.First(); !list.Eof(); list.Next()) {
        const int reference = list.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
        // Rows of empty halls carry no booking to check. Red passes here once for each of its
        // three days.
        if (reference == 42 || reference == 43) {
            // 2500 is the telling case: 2.5 rounded half up would be 3, rounded half to even it is
            // 2.
            EXPECT_EQ(list.FieldByName(QStringLiteral("TotalPrice")).value<TCurrency>(), TCurrency::FromInt(2))
                << reference;
        }
    }
}

// Switches four additions on in one run and checks each on every row. The table is not asked for,
// so the rows are those of 42, which has notes, and 43, which has none.
TEST_F(HallLists, NotesSetUpNotesDepositsAndArrivalIntervalsComeWithTheirSwitches)
{
    // The person's pages, a set-up note on the Blue hall's line.
    for (const auto& [page, text] : {std::pair{1, " Quiet "}, std::pair{2, "Coffee 10:00"}, std::pair{3, "VIP"}})
        db.Exec("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage, FK_HotelCustomerNumber, Text)"
                " VALUES (42, 0, :p, 101, :t)",
                P({{"p", page}, {"t", QString::fromLatin1(text)}}));
    // The blanks around the text are deliberate, as with the first note page: the list is expected
    // to show both texts trimmed.
    Set(QStringLiteral("UPDATE ReservationConferenceLine SET TableSetupNote = ' U-shape ' WHERE"
                       " ReservationConfLineNumber = 900"));
    TMemQueryTable list;
    Select(list, qtArrivalDate, QStringLiteral("20261231"), QStringLiteral("20270101"));
    list.IncludeNotes = list.IncludeTableSetupNote = list.includeDeposit = list.IncludeGroupSeperator = true;
    // The width of a group in minutes, the same 90 the expected value is divided by below.
    list.GroupInterval = 90;
    list.DoIt();
    // Guards the loop, which would pass without checking anything if the list were empty.
    ASSERT_TRUE(list.AnyData());
    for (list.First(); !list.Eof(); list.Next()) {
        const int reference = list.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
        const THallBooking& b = BookingOf(reference);
        QStringList notes;
        // The order follows the note pages 1, 2 and 3, then the note of the hall line, so a text
        // in the wrong column changes the joined result.
        for (const char* field : {"ReceptionNote", "ArrangementNote", "SalesNote", "TableSetupNote"})
            notes << list.FieldByName(QLatin1String(field)).toString();
        EXPECT_EQ(notes.join(QLatin1Char('/')),
                  reference == 42 ? QStringLiteral("Quiet/Coffee 10:00/VIP/U-shape") : QStringLiteral("///"));
        // Minutes of the day in groups of an hour and a half: 09:00 is the
        // sixth group (from 0), 20:00 the 13th, 19:00 the 12th.
        const QTime at = QTime::fromString(b.ArrivalTime, QStringLiteral("HH:mm"));
        // The integer division drops the remainder: 09:00 is 540 / 90 = 6, and 20:00 is 1200 / 90
        // = 13.3, which gives 13.
        EXPECT_EQ(list.FieldByName(QStringLiteral("GroupInterval")).toInt(), (at.hour() * 60 + at.minute()) / 90)
            << reference;
        // The deposit still missing, as read for the person alone.
        QSqlQuery one = db.Exec("SELECT DepositumDiff(:r, 0, 0)", P({{"r", reference}}));
        ASSERT_TRUE(one.next());
        // Both sides end in the same SQL function, one through the list and one called singly. The
        // check is that the list passes the right person and not what the amount is.
        EXPECT_EQ(list.FieldByName(QStringLiteral("DepositDiff")).value<TCurrency>(),
                  TCurrency::VarToCurrencyDef(one.value(0), TCurrency()))
            << reference;
    }
}

// Shows that the product column and the hall column can each come from somewhere other than the
// listed line: the product from the reservation's first room or hall line, the hall from the one
// that collects it.
TEST_F(HallLists, ProductsFromTheFirstRoomOrHallLineAndTheScreenHallThatCollectsTheHall)
{
    // Needed for IncludeScreenHallNumber, and not part of the common set-up.
    db.CreateTable(OrvantaDef().ConferenceroomsXTab());
    // Red is collected by Green on screen; 43's Red line is on Meeting, 42 has
    // a room line on Room only (a second, later one on Suite).
    Set(QStringLiteral("INSERT INTO ConferenceroomsXTab (ConferenceRoomNumber, CollectsConferenceRoomNumber)"
                       " VALUES (2, 4)"));
    for (const auto& [number, name] : {std::pair{5, "Meeting"}, std::pair{6, "Room only"}, std::pair{7, "Suite"}})
        Set(QStringLiteral("INSERT INTO Products (ProductNumber, ProductName, IsOwnerProduct, DayProduct, FixedPrice,"
                           " MarkAsDeleted, PriceOverWrite) VALUES (%1, '%2', 0, 0, 0, 0, 0)")
                .arg(number)
                .arg(QLatin1String(name)));
    // Red's line is the one hall line with a product, so the case with the first hall line's
    // product gives the same rows as the line's own.
    Set(QStringLiteral("UPDATE ReservationConferenceLine SET ProductNumber = 5 WHERE ReservationConfLineNumber = 901"));
    for (const auto& [line, product, screen] : {std::tuple{1, 6, 1}, std::tuple{2, 7, 2}}) {
        Line({line, QStringLiteral("20261231"), QStringLiteral("20270101")});
        // Attaches the room line to reservation 42 itself (guest 0). Its product can then be found
        // from the hall line of the same reservation.
        Link(42, 0, line);
        Set(QStringLiteral("UPDATE ReservationRoomline SET ProductNumber = %1, ScreenLine = %2 WHERE LINENUMBER = %3")
                .arg(product)
                .arg(screen)
                .arg(line));
    }
    // The expected rows below follow this order. "42//11/" reads as reservation 42, no product,
    // hall 11 and no screen hall name.
    const QStringList fields{QStringLiteral("ReferenceNumber"), QStringLiteral("Product"),
                             QStringLiteral("ConferenceRoomNumber"), QStringLiteral("ConferenceRoomNameScreen")};
    struct TCase {
        const char* Name;
        std::function<void(TMemQueryTable&)> Options;
        QStringList Rows;
    } const cases[] = {
        {"the line's own product", [](TMemQueryTable&) {}, {"42//11/", "43/Meeting/12/", "44//13/"}},
        {"the first room line's",
         [](TMemQueryTable& L) { L.ShowProductFrom = sprodfRooms; },
         {"42/Room only/11/", "43//12/", "44//13/"}},
        {"the first hall line's",
         [](TMemQueryTable& L) { L.ShowProductFrom = sprodfHalls; },
         {"42//11/", "43/Meeting/12/", "44//13/"}},
        {"the screen hall",
         [](TMemQueryTable& L) { L.IncludeScreenHallNumber = true; },
         {"42//0/", "43/Meeting/14/Green", "44//0/"}},
        {"hall 14 by its own lines", [](TMemQueryTable& L) { L.FilterHallNumbers = QStringLiteral("14"); }, {}},
        {"hall 14 and the halls it collects",
         [](TMemQueryTable& L) {
             // No line is booked on Green itself, so this filter alone finds nothing, as the case
             // before shows. With the switch below it also matches the halls Green collects, and
             // Red's line appears as 14.
             L.FilterHallNumbers = QStringLiteral("14");
             // The hall number is replaced, not added: Red turns from 12 into 14/Green, while
             // halls that nobody collects show 0 and an empty name.
             L.IncludeScreenHallNumber = true;
         },
         {"43/Meeting/14/Green"}},
    };
    for (const TCase& c : cases) {
        TMemQueryTable list;
        Select(list, qtArrivalDate, QStringLiteral("20261231"), QStringLiteral("20270101"));
        list.IncludeTables = true;
        c.Options(list);
        list.DoIt();
        // Compared unsorted, so the rows must come in the order of the reservations.
        EXPECT_EQ(Rows(list, fields), c.Rows) << c.Name;
    }
}

// Runs the same data through the three settings for main reservations. What changes is which
// reservations appear and which product their lines show.
TEST_F(HallLists, CourseMainReservationsAreLeftOutOrListedAloneWithTheirMainLinesProduct)
{
    // 42 is a course's main reservation with a main-reservation line (kind 16)
    // on Meeting in Green; 43 is one of its subs; 44 has no course link.
    Set(QStringLiteral("INSERT INTO ConferenceRoomTypes (ConferenceRoomTypeNumber, Text, SortNumber, Type, MaxPax,"
                       " ResourceType) VALUES (3, 'Course', 3, 'C', 40, 16)"));
    // The Description is filled because the list is also asked for the ProductDescription column.
    Set(QStringLiteral("INSERT INTO Products (ProductNumber, ProductName, Description, IsOwnerProduct, DayProduct,"
                       " FixedPrice, MarkAsDeleted, PriceOverWrite) VALUES (5, 'Meeting', 'Full day', 0, 0, 0, 0, 0)"));
    Set(QStringLiteral("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                       " ConferenceRoomNumber, BookedConferenceRoomTypeNumber, ArrivalDate, ArrivalTime, DepartureDate,"
                       " DepartureTime, Adults, Children1, Children2, TableBooking, TableStatus, NumberOfRooms,"
                       " TotalPrice, Price, ScreenLine, ProductNumber) VALUES (903, 42, 0, 4, 3, '20261231', '10:00',"
                       " '20261231', '12:00', 6, 0, 0, 0, 0, 1, 0, 0, 2, 5)"));
    // The main reservation is linked to itself as well as to its sub, so 42 occurs on both sides
    // of the link table.
    for (const auto& [main, sub] : {std::pair{42, 42}, std::pair{42, 43}})
        Set(QStringLiteral("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub)"
                           " VALUES (%1, %2)")
                .arg(main)
                .arg(sub));
    for (const auto& [rule, rows] :
         {std::pair{rorExcluded, QStringList{"43//", "44//"}},
          std::pair{rorOnly, QStringList{"42/Meeting/Full day", "42/Meeting/Full day", "44//"}},
          std::pair{rorIncluded, QStringList{"42//", "42/Meeting/Full day", "43//", "44//"}}}) {
        TMemQueryTable list;
        Select(list, qtArrivalDate, QStringLiteral("20261231"), QStringLiteral("20270101"));
        // Keeps 44 in the list, the reservation that shows how one without a course link is
        // treated.
        list.IncludeTables = true;
        list.ReportCourseMainReservation = rule;
        list.DoIt();
        EXPECT_EQ(Rows(list, {QStringLiteral("ReferenceNumber"), QStringLiteral("Product"),
                              QStringLiteral("ProductDescription")}),
                  rows)
            << int(rule);
    }
}

// Checks that the stay total replaces the line's price on the plenum row alone, that the VAT
// factor applies to every row, and that working out the total writes no transactions.
TEST_F(HallLists, APlenumLineShowsItsReservationsStayTotalAndNothingIsCharged)
{
    // 43's Red line is a plenum; its reservation has a room line of its own.
    db.CreateTable(OrvantaDef().Transactions());
    Set(QStringLiteral("UPDATE ReservationConferenceLine SET Plenum = 1 WHERE ReservationConfLineNumber = 901"));
    Line({7, QStringLiteral("20261231"), QStringLiteral("20270102"), 0, 1, 4000});
    // Without this link the room line would not belong to 43 and the reservation would have no
    // stay to total up.
    Link(43, 0, 7);
    // Uses EXPECT_TRUE because GoogleTest's ASSERT macros return without a value and cannot be
    // used in a lambda that returns an int.
    const auto transactions = [&] {
        QSqlQuery count = db.Exec("SELECT COUNT(*) FROM Transactions");
        EXPECT_TRUE(count.next());
        return count.value(0).toInt();
    };
    // Taken before the list runs, so the comparison at the end holds however many transactions
    // there are to begin with.
    const int before = transactions();
    TMemQueryTable list;
    Select(list, qtArrivalDate, QStringLiteral("20261231"), QStringLiteral("20270101"));
    // ShowTotalPriceFromRes matters for 43 alone. The other rows keep the total of their own line.
    list.IncludeTables = list.ShowTotalPriceFromRes = true;
    list.VATFactor = TCurrency::FromDouble(1.25);
    list.DoIt();
    ASSERT_TRUE(list.AnyData());
    for (list.First(); !list.Eof(); list.Next()) {
        const int reference = list.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
        const THallBooking& b = BookingOf(reference);
        // The plenum's: the stay total as the reservation's own function reads it alone.
        const TCurrency total = reference == 43 ? TCurrency::FromDouble(TReservationFX::GetTotalPriceFromReservation(
                                    TXState::GetDefaultState(), reference, 0, 0, 1, 0))
                                                : TCurrency::FromInt(b.Total);
        // The factor 1.25 is built exactly as 12500 with four decimals. Blue gives 1500 x 1.25 =
        // 1875 and the table 300 x 1.25 = 375.
        EXPECT_EQ(list.FieldByName(QStringLiteral("TotalPrice")).value<TCurrency>(),
                  total.Mul(TDecimal::FromParts(12500, 4), rmHalfEven))
            << reference;
    }
    // Makes sure the comparison for 43 was not zero against zero.
    EXPECT_GT(TReservationFX::GetTotalPriceFromReservation(TXState::GetDefaultState(), 43, 0, 0, 1, 0), 0.0);
    EXPECT_EQ(transactions(), before) << "a list charges nothing";
}

// In a name list a row stands for a person instead of a hall line. A line with participants gives
// one row for each, and a line without them falls back on its booker.
TEST_F(HallLists, NameListsListTheParticipantsOfALineAndTheBookerOfALineWithout)
{
    Participants();
    const QList<TParticipant>& participants = kParticipants;
    // Reaches 2 January so that the in-house case covers all three days of Red's evening.
    const QString from = QStringLiteral("20261231"), to = QStringLiteral("20270102");
    struct TCase {
        const char* Name;
        TQueryType Type;
        std::function<void(TMemQueryTable&)> Options;
        // False where the booker has to go: Blue's has no IATA number, and a list of the
        // reservation's persons names no booker.
        bool Booker; // Blue's booker is listed
        // Says which of the two participants stay. With at least 2 pax it is Ada (1 + 1), while Bo
        // with 1 is dropped and Blue's booker stays with 8.
        std::function<bool(const TParticipant&)> Keep;
    };
    const QList<TCase> cases{
        {"arrival", qtArrivalDate, [](TMemQueryTable&) {}, true, [](const TParticipant&) { return true; }},
        {"at least 2 pax", qtArrivalDate, [](TMemQueryTable& l) { l.MinPax = 2; }, true,
         [](const TParticipant& p) { return p.Adults + p.Children >= 2; }},
        {"with an IATA number", qtArrivalDate, [](TMemQueryTable& l) { l.IncludeEmptyIATA = cbUnchecked; }, false,
         [](const TParticipant& p) { return !p.IATA.isEmpty(); }},
        {"the reservation's persons", qtArrivalDate, [](TMemQueryTable& l) { l.HallRoomNameList = true; }, false,
         [](const TParticipant&) { return true; }},
        {"in house per day", qtInHouse, [](TMemQueryTable& l) { l.PagePerDay = true; }, true,
         [](const TParticipant&) { return true; }},
    };
    for (const TCase& c : cases) {
        TMemQueryTable list;
        Select(list, c.Type, from, to);
        // Set for every case before its own options. Tables are not included, so 44 is never
        // expected.
        list.IncludeHallNameList = true;
        c.Options(list);
        list.DoIt();
        // The recount: "reference/guest/day/name/pax/line pax/card/IATA", the
        // participants of a line in their order, each day by day.
        QStringList expected;
        // Gives the days on which a line appears: its arrival day in an arrival list, each day of
        // the stay in an in-house list. For Red that is one day or three.
        const auto days = [&](const THallBooking& b) {
            QStringList shown;
            for (QDate day = Day(from); day <= Day(to); day = day.addDays(1))
                if (c.Type != qtInHouse ? day == Day(b.Arrival) : Day(b.Arrival) <= day && day <= Day(b.Departure))
                    shown << day.toString(QStringLiteral("yyyyMMdd"));
            return shown;
        };
        const THallBooking& blue = BookingOf(42);
        // The booker's row has guest number 0 and the pax of the whole line. The line pax, card
        // and IATA number are blank, hence the trailing slashes.
        if (c.Booker)
            for (const QString& day : days(blue))
                expected << QStringLiteral("42/0/%1/Guest42/%2///").arg(day).arg(blue.Adults + blue.Children1);
        const THallBooking& red = BookingOf(43);
        // Participants form the outer loop and days the inner one, so Bo's three days come before
        // Ada's. Bo's first row is 43/1/20261231/Aas, Bo/1/20/C-1/IATA-7.
        for (const TParticipant& p : participants)
            if (c.Keep(p))
                for (const QString& day : days(red))
                    expected << QStringLiteral("43/%1/%2/%3, %4/%5/%6/%7/%8")
                                    .arg(p.Guest)
                                    .arg(day, p.Last, p.First)
                                    .arg(p.Adults + p.Children)
                                    .arg(red.Adults + red.Children1)
                                    .arg(p.Card, p.IATA);
        EXPECT_EQ(Rows(list, {QStringLiteral("ReferenceNumber"), QStringLiteral("GuestNumber"),
                              QStringLiteral("DateStamp"), QStringLiteral("NameToPrint"), QStringLiteral("Pax"),
                              QStringLiteral("PaxTotal"), QStringLiteral("CPRNo"), QStringLiteral("IATANumber")})
                      .join(QLatin1Char(' '))
                      .toStdString(),
                  expected.join(QLatin1Char(' ')).toStdString())
            << c.Name;
    }
}

// A participant's row is repeated for each certificate that counts, and a participant without one
// still gets a single row. The last part checks the grouping by day for signing in.
TEST_F(HallLists, ACourseListShowsARowPerCertificateAParticipantHoldsForTheLinesProduct)
{
    const TOrvantaDef& defs = OrvantaDef();
    for (const TTableDef* def :
         std::initializer_list<const TTableDef*>{&defs.ProductExtended(), &defs.TemplateProductXtab(),
                                                 &defs.ReservationTemplateProductXtab(), &defs.ProductCertificate()})
        db.CreateTable(*def);
    Participants();
    // Red's evening is the course C-101 (product 5); its certificate templates
    // 1 and 4 count, template 2 is deleted and template 3 belongs to product 9.
    Set(QStringLiteral("INSERT INTO Products (ProductNumber, ProductName, IsOwnerProduct, DayProduct, FixedPrice,"
                       " MarkAsDeleted, PriceOverWrite) VALUES (5, 'Course', 0, 0, 0, 0, 0)"));
    // Connects Red's line to the product, and through it to the course number and the certificate
    // templates below.
    Set(QStringLiteral("UPDATE ReservationConferenceLine SET ProductNumber = 5 WHERE ReservationConfLineNumber = 901"));
    Set(QStringLiteral("INSERT INTO ProductExtended (FK_ProductNumber, ProductCourseNumber, IsOPITOCourse, IsGWOCourse)"
                       " VALUES (5, 'C-101', 1, 0)"));
    Set(QStringLiteral(
        "INSERT INTO TemplateProductXtab (PK_TemplateProductXtabId, FK_ProductNumber,"
        " FK_PrintTemplateNumber, MarkAsDeleted) VALUES (1, 5, 1, 0), (2, 5, 1, 1), (3, 9, 1, 0), (4, 5, 1, 0)"));
    // Bo holds two certificates of the course, one of the deleted template and
    // one of another product; Ada none.
    struct TCertificate {
        // Template is the key of the link between product and template, not the number of the
        // print template, which is 1 for all four links.
        int Id, Template;
        const char* Number;
    } const certificates[] = {{11, 1, "OP-1"}, {12, 4, "OP-2"}, {13, 2, "OP-3"}, {14, 3, "OP-4"}};
    // Each certificate is written and then given to guest 1 of 43, who is Bo. OP-3 and OP-4 are
    // his as well, so they can be missing from the list just because of their template.
    for (const TCertificate& c : certificates) {
        Set(QStringLiteral("INSERT INTO ProductCertificate (PK_ProductCertificateId, FK_TemplateProductXtabId,"
                           " CertificateNumber) VALUES (%1, %2, '%3')")
                .arg(c.Id)
                .arg(c.Template)
                .arg(QLatin1String(c.Number)));
        Set(QStringLiteral("INSERT INTO ReservationTemplateProductXtab (ReferenceNumber, GuestNumber,"
                           " FK_TemplateProductXtabId, FK_ProductCertificateId) VALUES (43, 1, %1, %2)")
                .arg(c.Template)
                .arg(c.Id));
    }
    // Blue's booker has no course. Bo has two rows for OP-1 and OP-2, and Ada keeps one row with
    // the course but an empty certificate number.
    const QStringList expected{"42/0///false", "43/1/OP-1/C-101/true", "43/1/OP-2/C-101/true", "43/2//C-101/true"};
    // For a single day, arrivals and guests in house are the same persons, so both kinds of list
    // must give the same rows.
    for (const TQueryType type : {qtArrivalDate, qtInHouse}) {
        TMemQueryTable list;
        Select(list, type, QStringLiteral("20261231"), QStringLiteral("20261231"));
        list.IncludeHallNameList = list.IsOPITOReport = true;
        list.DoIt();
        EXPECT_EQ(Rows(list, {QStringLiteral("ReferenceNumber"), QStringLiteral("GuestNumber"),
                              QStringLiteral("CertificateNumber"), QStringLiteral("CourseCode"),
                              QStringLiteral("IsOPITOCourse")}),
                  expected)
            << type;
    }
    // Signed in per day, each day's course is a group of its own.
    TMemQueryTable list;
    Select(list, qtInHouse, QStringLiteral("20261231"), QStringLiteral("20270101"));
    list.IncludeHallNameList = list.PagePerDay = list.SignInBrazil = true;
    // Leaves Blue out, so the rows below are those of the two participants alone.
    list.ReferenceNumberStr = QStringLiteral("43");
    list.DoIt();
    // The group is the day followed by the product name. IsOPITOReport is off in this list, so Bo
    // has one row a day despite his two certificates.
    EXPECT_EQ(Rows(list, {QStringLiteral("GuestNumber"), QStringLiteral("ProductGroup")}),
              (QStringList{"1/20261231Course", "1/20270101Course", "2/20261231Course", "2/20270101Course"}));
}

// With ShowBookedPax a line no longer shows its own pax but the figure of its course. The second
// run narrows the same list to plenum lines.
TEST_F(HallLists, ACourseShowsThePersonsBookedOnItsMainLinesOrElseItsPlenumLinesPax)
{
    // 42 is the main reservation of the course 42 and 43, with a line of kind
    // 16; its persons Eva (3 adults, a child) and a cancelled one take part on
    // it, 43's persons on Red's evening (no kind 16) do not count. 44's table
    // line is its plenum.
    Set(QStringLiteral("INSERT INTO ConferenceRoomTypes (ConferenceRoomTypeNumber, Text, SortNumber, Type, MaxPax,"
                       " ResourceType) VALUES (3, 'Course', 3, 'C', 40, 16)"));
    Set(QStringLiteral("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                       " ConferenceRoomNumber, BookedConferenceRoomTypeNumber, ArrivalDate, ArrivalTime, DepartureDate,"
                       " DepartureTime, Adults, Children1, Children2, TableBooking, TableStatus, NumberOfRooms,"
                       " TotalPrice, Price, ScreenLine) VALUES (903, 42, 0, 4, 3, '20261231', '10:00', '20261231',"
                       " '12:00', 6, 0, 0, 0, 0, 1, 0, 0, 2)"));
    for (const auto& [main, sub] : {std::pair{42, 42}, std::pair{42, 43}})
        Set(QStringLiteral("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub)"
                           " VALUES (%1, %2)")
                .arg(main)
                .arg(sub));
    // Adds persons to 43 with pax of their own (1 and 2). They would raise the figure above 4 if
    // they were counted.
    Participants();
    // The tuples are guest, status, adults and children. Guest 2 has status 7, the cancelled one,
    // and the 5 adults must not show up in the result.
    for (const auto& [guest, status, adults, children] : {std::tuple{1, 0, 3, 1}, std::tuple{2, 7, 5, 0}}) {
        AddRow({42, guest, "20261231", "09:00", "20261231", "17:00", 0, 0, 0, status});
        Set(QStringLiteral(
                "INSERT INTO ReservationMeetingXTab (ReferenceNumber, GuestNumber, ReservationConfLineNumber,"
                " Adults, Children, Children2) VALUES (42, %1, 903, %2, %3, 0)")
                .arg(guest)
                .arg(adults)
                .arg(children));
    }
    Set(QStringLiteral("UPDATE ReservationConferenceLine SET Plenum = 1 WHERE ReservationConfLineNumber = 902"));
    TMemQueryTable list;
    Select(list, qtArrivalDate, QStringLiteral("20261231"), QStringLiteral("20270101"));
    list.IncludeTables = list.ShowBookedPax = true;
    list.DoIt();
    const int course = 3 + 1;
    EXPECT_EQ(Rows(list, {QStringLiteral("ReservationConfLineNumber"), QStringLiteral("Pax")}),
              (QStringList{QStringLiteral("900/%1").arg(course), QStringLiteral("903/%1").arg(course),
                           QStringLiteral("901/%1").arg(course),
                           QStringLiteral("902/%1").arg(BookingOf(44).Adults + BookingOf(44).Children1)}));
    // The same list object is run again. DoIt must replace the earlier rows, since exactly one row
    // is expected.
    list.OnlyPlenum = true;
    list.DoIt();
    EXPECT_EQ(Rows(list, {QStringLiteral("ReservationConfLineNumber")}), QStringList{QStringLiteral("902")})
        << "plenum lines only";
}

// Covers two columns that depend on the row's day: the first time of a chosen ware link group, and
// the text of the arrangement lines. Which day applies depends on the kind of list and on
// PagePerDay.
TEST_F(HallLists, ARowShowsTheArrangementTimesAndTextsOfItsReservationOnItsDay)
{
    const TOrvantaDef& defs = OrvantaDef();
    for (const TTableDef* def :
         std::initializer_list<const TTableDef*>{&defs.ArrangementLines(), &defs.ArrangementReservationsXtab()})
        db.CreateTable(*def);
    // The fixture registers this function, but on PostgreSQL it must also be created in the
    // database, after the tables it reads.
    if (TTestDatabase::UsePostgres())
        db.Exec(GetArrangementLineTextFunction().PostgreSQLCreate);
    // 42's coffee (ware link group 1) and lunch (group 7, not asked for) on the
    // 31st, 43's dinner (group 1) on New Year's Day.
    Set(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                       " SortNumber, Arrangement, WareLinkNumber) VALUES (31, 1, 0, 0, 'Coffee', 31, 1, 1),"
                       " (32, 1, 0, 0, 'Lunch', 32, 1, 7)"));
    // Lunch is written before coffee although it is later in the day, so the expected text holds
    // just if the lines are sorted by time.
    Set(QStringLiteral("INSERT INTO ArrangementLines (ArrangementLineNumber, Date, Time, WareNumber, WareText) VALUES"
                       " (1, '20261231', '12:30', 32, 'Lunch'), (2, '20261231', '09:30', 31, 'Coffee'),"
                       " (3, '20270101', '21:00', 31, 'Dinner')"));
    Set(QStringLiteral("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber, GuestNumber,"
                       " PlusProductLineNumber) VALUES (1, 42, 0, 0), (2, 42, 0, 0), (3, 43, 0, 0)"));
    // The time column comes from the coffee at 09:30, the one line of group 1. The text column
    // lists every arrangement line of the day, lunch included.
    const QString morning = QStringLiteral("42/20261231/09:30/09:30 Coffee\r\n12:30 Lunch");
    struct TCase {
        const char* Name;
        TQueryType Type;
        // The period always starts on 31 December, so this end decides whether it covers one day
        // or two.
        QString To;
        bool PerDay;
        // 43 dines on 1 January, so its row for the 31st stays blank and the dinner turns up just
        // in the per-day case.
        QStringList Rows; // reservation/day/time/text, sorted
    } const cases[] = {
        {"arrivals of one day: that day's", qtArrivalDate, "20261231", false, {morning, "43/20261231//"}},
        {"arrivals of two days: each row its arrival's",
         qtArrivalDate,
         "20270101",
         false,
         {morning, "43/20261231//", "44/20270101//"}},
        {"in house on one day: that day's", qtInHouse, "20261231", false, {morning, "43/20261231//"}},
        {"in house per day: each day's",
         qtInHouse,
         "20270101",
         true,
         {morning, "43/20261231//", "43/20270101/21:00/21:00 Dinner", "44/20270101//"}},
    };
    for (const TCase& c : cases) {
        TMemQueryTable list;
        Select(list, c.Type, QStringLiteral("20261231"), c.To);
        list.IncludeTables = list.IncludeArrangementText = true;
        list.PagePerDay = c.PerDay;
        // Asks for the times of ware link group 1, which arrive in the column WareLinkGroupTime1.
        list.ShowTimeForWareLinkSL = {QStringLiteral("1")};
        list.DoIt();
        QStringList rows = Rows(list, {QStringLiteral("ReferenceNumber"), QStringLiteral("DateStamp"),
                                       QStringLiteral("WareLinkGroupTime1"), QStringLiteral("ArrangementLineText")});
        // Sorted to match the expected rows, which are written in text order.
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.Rows) << c.Name;
        // The text is the owner's function called for the row alone.
        for (list.First(); !list.Eof(); list.Next())
            EXPECT_EQ(
                list.FieldByName(QStringLiteral("ArrangementLineText")).toString(),
                TArrangementLineFX::GetArrangementLineText(list.FieldByName(QStringLiteral("ReferenceNumber")).toInt(),
                                                           0, list.FieldByName(QStringLiteral("DateStamp")).toString())
                    .trimmed())
                << c.Name;
    }
    // In house over both days in one row: the person's lines of every day of
    // the list, each with its date, as the day's texts of the owner's function.
    TMemQueryTable several;
    // PagePerDay stays off, so a reservation has one row for the whole period and its text has to
    // name the days itself.
    Select(several, qtInHouse, QStringLiteral("20261231"), QStringLiteral("20270102"));
    several.IncludeTables = several.IncludeArrangementText = true;
    several.FormatSettings.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    several.DoIt();
    // Keyed by reservation, which fits a list with one row each; a second row for a reservation
    // would overwrite the first.
    QMap<int, QString> texts;
    for (several.First(); !several.Eof(); several.Next())
        texts.insert(several.FieldByName(QStringLiteral("ReferenceNumber")).toInt(),
                     several.FieldByName(QStringLiteral("ArrangementLineText")).toString());
    for (const int reference : texts.keys()) {
        QStringList recount;
        for (const QDate& day : {QDate(2026, 12, 31), QDate(2027, 1, 1), QDate(2027, 1, 2)}) {
            const QString lines = TArrangementLineFX::GetArrangementLineText(reference, 0,
                                                                             day.toString(QStringLiteral("yyyyMMdd")));
            // Skipping empty parts means that a day without arrangement lines adds nothing, not
            // even a bare date.
            for (const QString& line : lines.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                recount << day.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') + line;
        }
        EXPECT_EQ(texts.value(reference), recount.join(QStringLiteral("\r\n"))) << reference;
    }
    // The literals pin down the result itself. The comparison above would also pass if both sides
    // were empty.
    EXPECT_EQ(texts.value(42), QStringLiteral("31.12.2026 09:30 Coffee\r\n31.12.2026 12:30 Lunch"));
    EXPECT_EQ(texts.value(43), QStringLiteral("01.01.2027 21:00 Dinner"));
}

// Has two parts: lines repeated under the halls that collect their hall, then the office columns
// for floor space, places and deposits.
TEST_F(HallLists, CollectingHallsListTheLineOnceMoreWithoutItsPaxAndOfficeListsShowTheHallsFigures)
{
    db.CreateTable(OrvantaDef().ConferenceroomsXTab());
    // Green collects Blue and Red; Red also names itself.
    Set(QStringLiteral("INSERT INTO ConferenceroomsXTab (ConferenceRoomNumber, CollectsConferenceRoomNumber)"
                       " VALUES (1, 4), (2, 4), (2, 2)"));
    struct TCase {
        const char* Name;
        bool Linked, EmptyHalls;
        // The repeated rows carry 0 pax, so adding up the column still counts each booking once.
        QStringList Rows; // reservation/hall/pax, sorted
    } const cases[] = {
        {"each line on its hall", false, false, {"42/11/8", "43/12/20", "44/13/2"}},
        {"and on the halls collecting it, without pax",
         true,
         false,
         {"42/11/8", "42/14/0", "43/12/20", "43/14/0", "44/13/2"}},
        {"a collecting hall is not empty", true, true, {"42/11/8", "42/14/0", "43/12/20", "43/14/0", "44/13/2"}},
    };
    for (const TCase& c : cases) {
        TMemQueryTable list;
        Select(list, qtArrivalDate, QStringLiteral("20261231"), QStringLiteral("20270101"));
        list.IncludeTables = true;
        // Red's link to itself must not produce a second row for hall 12. With the empty halls
        // switched on, Green needs no extra row, because the collected lines already fill it.
        list.IncludeLinked = c.Linked;
        list.IncludeEmptyHalls = c.EmptyHalls;
        list.DoIt();
        QStringList rows = Rows(
            list, {QStringLiteral("ReferenceNumber"), QStringLiteral("ConferenceRoomNumber"), QStringLiteral("Pax")});
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.Rows) << c.Name;
    }

    // The office figures: Blue's 45 square metres and its first set-up's 30
    // places; the deposits 42's head received, less one paid back.
    const TOrvantaDef& defs = OrvantaDef();
    for (const TTableDef* def :
         std::initializer_list<const TTableDef*>{&defs.ConferenceroomSetup(), &defs.Folios(), &defs.Transactions()})
        db.CreateTable(*def);
    Set(QStringLiteral("UPDATE ConferenceRooms SET Description = '45' WHERE ConferenceRoomNumber = 1"));
    // A description that is not a number must come out as 0 square metres, which Red's row shows
    // at the end.
    Set(QStringLiteral("UPDATE ConferenceRooms SET Description = 'large' WHERE ConferenceRoomNumber = 2"));
    // Set-up 5 is written before set-up 3, so the expected 30 places show that the first one is
    // chosen by its number and not by the order of writing.
    Set(QStringLiteral(
        "INSERT INTO ConferenceroomSetup (ConferenceRoomSetupNumber, ConferenceRoomNumber, ConferenceRoomTableNumber,"
        " MaxPax) VALUES (5, 1, 1, 12), (3, 1, 1, 30)"));
    struct TPosting {
        // Guest is not written with the transaction. It repeats the guest number of the folio for
        // the recount, so it must agree with the Folios rows below.
        int Folio, Guest, Payment;
        bool Debit, OnBill, Moved;
        int Amount;
    };
    // The first two postings count. The others each break one condition: not on the bill, moved,
    // paid in cash, or on the folio of guest 1.
    const QList<TPosting> postings{
        {70, 0, int(ptReceivedDeposit), false, true, false, 300},
        {70, 0, int(ptReceivedDeposit), true, true, false, 50},
        {70, 0, int(ptReceivedDeposit), false, false, false, 70},
        {70, 0, int(ptReceivedDeposit), false, true, true, 40},
        {70, 0, int(ptCash), false, true, false, 99},
        {71, 1, int(ptReceivedDeposit), false, true, false, 25},
    };
    // Folio 70 belongs to the head of 42 (guest 0) and folio 71 to guest 1, which is how the list
    // can tell their deposits apart.
    db.Exec("INSERT INTO Folios (FolioNumber, ReferenceNumber, GuestNumber, ReservationAddressNumber, OpenFolio)"
            " VALUES (70, 42, 0, 0, 1), (71, 42, 1, 0, 1)");
    int number = 0;
    for (const TPosting& p : postings) {
        ++number;
        // The running number serves as the transaction number and as both global numbers, so every
        // posting is its own original.
        db.Exec(
            "INSERT INTO Transactions (TransactionNumber, AccountNumber, CurrencyNumber, DateStamp, Debit,"
            " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, MovedDeleted,"
            " OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite, RealDateTimeforTransaction,"
            " ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber) VALUES (:n, 50, 1, :w, :d, 1, :f, :n, :m, :n,"
            " :p, 1, :a, :w, :b, 'x', 1, 1)",
            P({{"n", number},
               {"w", db.Dialect().DateTimeParam(QDateTime(QDate(2026, 12, 1), QTime(12, 0)))},
               {"d", p.Debit ? 1 : 0},
               {"f", p.Folio},
               {"m", p.Moved ? 1 : 0},
               {"p", p.Payment},
               {"a", p.Amount},
               {"b", p.OnBill ? 1 : 0}}));
    }
    // The recount: minus the head's deposits shown on the bill, paid in less paid back.
    TCurrency deposits;
    // Debit is money paid back and counts as negative: 300 - 50 = 250.
    for (const TPosting& p : postings)
        if (p.Guest == 0 && p.Payment == int(ptReceivedDeposit) && p.OnBill && !p.Moved)
            deposits += TCurrency::FromInt(p.Debit ? -p.Amount : p.Amount);
    TMemQueryTable list;
    // A single day is enough: Blue and Red both arrive on the 31st, one with office figures and
    // one without.
    Select(list, qtArrivalDate, QStringLiteral("20261231"), QStringLiteral("20261231"));
    list.IncludeOfficeHotelInfo = true;
    list.DoIt();
    QStringList rows;
    for (list.First(); !list.Eof(); list.Next())
        rows << QStringLiteral("%1/%2/%3/%4")
                    .arg(list.FieldByName(QStringLiteral("ReferenceNumber")).toInt())
                    .arg(list.FieldByName(QStringLiteral("SquareMeter")).toInt())
                    .arg(list.FieldByName(QStringLiteral("WorkStation")).toInt())
                    .arg(list.FieldByName(QStringLiteral("Retainer")).value<TCurrency>().ToString());
    // The retainer has the opposite sign of the money received, so 42 shows -250. Red has no
    // numeric description, no set-up and no deposits, and shows zero in all three columns.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("42/45/30/%1").arg((-deposits).ToString()),
                                 QStringLiteral("43/0/0/%1").arg(TCurrency().ToString())}));
}

} // namespace vendrix
