// The arrangement list dataset on both engines over a small hotel: reservation 42
// of "Hansen" (company "Acme") from 10 to 12 June 2024 with a packet lunch in hall
// Blue, a manual late snack in hall Red that runs past midnight and has no
// department, and a packet night coffee at 01:00; reservation 43 cancelled with a
// lunch of its own; course 50 whose sub reservations 51 and 52 each take five
// lunches at the same time and place. Figures are recounted from the rows put in.

#include "ListFixture.h"
#include "conference/RegisterConference.h"
#include "conference/procedures/ArrangementObjects.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "reports/lists/ArrangementQuery.h"
#include "schema/defs/ArrangementLineDepartmentXTabDef.h"
#include "schema/defs/ArrangementLinesDef.h"
#include "schema/defs/ArrangementLinesDeletedDef.h"
#include "schema/defs/ArrangementLinesDepDeletedDef.h"
#include "schema/defs/ArrangementReservationConferenceLineXtabDef.h"
#include "schema/defs/ArrangementReservationsXtabDef.h"
#include "schema/defs/ArrangementRoomXtabDef.h"
#include "schema/defs/ConferenceRoomsDef.h"
#include "schema/defs/ConferenceroomTablesDef.h"
#include "schema/defs/HotelSetupLogDef.h"
#include "schema/defs/HotelSetupValueDef.h"
#include "schema/defs/HotelSetupValueXTabDef.h"
#include "schema/defs/LogOrvantaDef.h"

namespace vendrix {

namespace {

// Fills a small hotel database before each test, then runs TArrangementQuery over it with
// different settings and compares the rows with figures worked out by hand. SetUp builds the
// tables, the reservations and six arrangement lines through AddLine. A test then makes a query,
// gives it the common range with Period, sets its own filters and calls one of the DoIt methods,
// which must come last. Expected rows name lines by number, so the order in which SetUp adds them
// is part of the data.
class ArrangementList : public TListTest {
protected:
    void SetUp() override
    {
        TListTest::SetUp();
        RegisterConference();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.ArrangementLines(), &c.ArrangementReservationsXtab(), &c.ArrangementRoomXtab(),
                 &c.ArrangementLineDepartmentXTab(), &c.ConferenceRooms(), &c.ConferenceroomTables(),
                 &c.ArrangementReservationConferenceLineXtab(), &c.ArrangementLinesDeleted(),
                 &c.ArrangementLinesDepDeleted(), &c.HotelSetupValue(), &c.HotelSetupValueXTab(), &c.LogOrvanta(),
                 &c.HotelSetupLog()})
            db.CreateTable(*def);
        // The database objects of the arrangements are made through a state of their own, after
        // the tables above and before the first row goes in. The state is dropped as soon as they
        // exist, so none of the later inserts run on it.
        TDbState* state = TXState::Get(QStringLiteral("ArrangementList.SetUp"), nullptr, true);
        CreateArrangementObjects(*state);
        TXState::Drop(state, true);

        Set(QStringLiteral(
            "INSERT INTO Waregroups (WareGroupNumber, Text, SortNumber, Payment) VALUES (5, 'Food', 3, 0)"));
        Set(QStringLiteral(
            "INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Payment, Arrangement, PLUNumber)"
            " VALUES (50, 'Lunch', 5, 1, 0, 1, '500'), (51, 'Snack', 5, 2, 0, 1, '510'),"
            " (52, 'Coffee', 5, 3, 0, 1, '520')"));
        Set(QStringLiteral("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber) VALUES"
                           " (1, '1', 'Kitchen', 1), (2, '2', 'Bar', 1)"));
        Set(QStringLiteral("INSERT INTO ConferenceRoomTypes (ConferenceRoomTypeNumber, Text, SortNumber, Type)"
                           " VALUES (1, 'Meeting room', 1, 'M')"));
        // Key and shown number differ on purpose: hall Red has key 2 but number 12. Lines and
        // bookings refer to the key, while SetHallNumbers and the HallNumber column work with the
        // number. The third row is a table, marked by Istable, and must not count as a hall.
        Set(QStringLiteral("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Number, Name, ConferenceRoomTypeNumber,"
                           " Istable) VALUES (1, 11, 'Blue', 1, 0), (2, 12, 'Red', 1, 0), (3, 13, 'Table 13', 1, 1)"));
        Set(QStringLiteral("INSERT INTO ConferenceroomTables (ConferenceRoomTableNumber, Text) VALUES (1, 'U-shape')"));

        Head(42, QStringLiteral("Hansen"), QStringLiteral("20240610"), QStringLiteral("20240612"));
        Address({4290, 42, 0, 2, 2, QString(), QStringLiteral("Acme")});
        // The reservation's own 2 adults differ from the 6 adults and 2 children of the hall
        // booking below. A Pax of 8 can therefore only come from the booking, and a Pax of 0 shows
        // that the reservation's count is not used instead.
        Set(QStringLiteral("UPDATE Reservations SET Adults = 2 WHERE ReferenceNumber = 42"));
        // Hall Blue on the 10th for 8 persons in U-shape.
        Set(QStringLiteral("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                           " ConferenceRoomNumber, ArrivalDate, DepartureDate, Adults, Children1, Children2,"
                           " ConferenceRoomSetupNumber, TableSetupNote) VALUES (900, 42, 0, 1, '20240610', '20240610',"
                           " 6, 2, NULL, 1, 'Flip chart')"));
        Lunch = AddLine(42, {"20240610", "12:00", "", 50, 1, 1, 100.0, 10, 5});
        // The departure time is earlier than the start because the snack ends after midnight, yet
        // the line stays on the 10th. Its packet item is null, which is what makes it a manual
        // line.
        Snack = AddLine(42, {"20240610", "23:30", "01:00", 51, 2, 0, 50.0, 2, QVariant()});
        Coffee = AddLine(42, {"20240611", "01:00", "", 52, 0, 2, 25.0, 4, 6});
        Set(QStringLiteral("UPDATE ArrangementLines SET Note = 'No nuts' WHERE ArrangementLineNumber = %1").arg(Lunch));
        // The blank at the end of the text is intended: the list is expected to give the note back
        // as "Sales: VIP" without it.
        Set(QStringLiteral(
            "INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage, FK_HotelCustomerNumber,"
            " Text) VALUES (42, 0, 2, -1, 'Sales: VIP ')"));

        Head(43, QStringLiteral("Olsen"), QStringLiteral("20240610"), QStringLiteral("20240611"), 7);
        AddLine(43, {"20240610", "12:00", "", 50, 1, 1, 100.0, 3, 5});

        // The main reservation gets no line of its own. Whatever a list shows under 50 must come
        // from 51 and 52, whose lines agree in day, time, ware, price and place so that they can
        // be merged.
        Head(50, QStringLiteral("Course"), QStringLiteral("20240611"), QStringLiteral("20240612"));
        for (int sub : {51, 52}) {
            Head(sub, QStringLiteral("Sub%1").arg(sub), QStringLiteral("20240611"), QStringLiteral("20240612"));
            Course(50, sub);
            AddLine(sub, {"20240611", "09:00", "", 50, 0, 1, 20.0, 5, 5, "Room A"});
        }
    }

    // Filled by position in the AddLine calls, so the order of the fields matters and a new one
    // needs a default and a place at the end, as Place has.
    struct TLine {
        const char* Date;
        const char* Time;
        const char* DepartureTime;
        int Ware;
        // The key of the hall, not its shown number; 0 stands for a line without a hall.
        int Hall;
        int Department; // 0: none
        double Price;
        int Pieces;
        // Null for a manual line, otherwise the number of the packet item the line comes from.
        QVariant PacketItem;
        const char* Place = "";
    };

    // A line of the reservation's head; its number.
public:
    // Public, like AddLine, because the Prepare lambdas of the filter test reach the fixture
    // through an ArrangementList reference. C++ does not let a derived test class use protected
    // members through a reference to its base.
    void Sql(const QString& ASql) { Set(ASql); }

    // Writes the line, its link to the reservation and, if it has one, its department. The total
    // is always price times pieces, so lunch gets 100.00 x 10 = 1000.00; a test that needs another
    // total updates the row afterwards. The text is stored with blanks around it, while the
    // expected rows have none.
    int AddLine(int AReference, const TLine& ALine)
    {
        const int line = ++LastLine;
        db.Exec("INSERT INTO ArrangementLines (ArrangementLineNumber, Date, Time, DepartureTime, WareNumber, WareText,"
                " HallNumber, FK_ExDepartment, Price, Pieces, TotalPrice, PacketItemNumber, PlaceText) VALUES (:n, :d,"
                " :t, :dt, :w, :text, :h, :dep, :p, :pieces, :total, :i, :place)",
                P({{"n", line},
                   {"d", QLatin1String(ALine.Date)},
                   {"t", QLatin1String(ALine.Time)},
                   {"dt", QLatin1String(ALine.DepartureTime)},
                   {"w", ALine.Ware},
                   {"text", QStringLiteral(" Line %1 ").arg(line)},
                   {"h", ALine.Hall},
                   {"dep", ALine.Department > 0 ? QVariant(ALine.Department) : QVariant()},
                   {"p", ALine.Price},
                   {"pieces", ALine.Pieces},
                   {"total", ALine.Price * ALine.Pieces},
                   {"i", ALine.PacketItem},
                   {"place", QLatin1String(ALine.Place)}}));
        // Guest number 0 ties the line to the head of the reservation. A test that wants persons
        // on the same line adds further links with their guest numbers.
        db.Exec("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber, GuestNumber,"
                " PlusProductLineNumber) VALUES (:l, :r, 0, 0)",
                P({{"l", line}, {"r", AReference}}));
        // The department is kept twice, in FK_ExDepartment and in this table, and both must agree.
        // With department 0 the column is null and no row is written here, which is the case the
        // filter for lines without a department needs.
        if (ALine.Department > 0)
            db.Exec("INSERT INTO ArrangementLineDepartmentXTab (FK_ArrangementLineNumber, FK_DepartmentNumber)"
                    " VALUES (:l, :d)",
                    P({{"l", line}, {"d", ALine.Department}}));
        return line;
    }

    // Sets the range shared by the tests: both days included, single reservations, ware group 5,
    // which holds all three wares. The C locale fixes the day names to English, so that 10 June
    // 2024 reads "Monday" on any machine. Call it before setting anything it also sets, such as
    // the dates, or the test's own value is lost.
    static void Period(TArrangementQuery& AList)
    {
        AList.FromDate = QDate(2024, 6, 10).startOfDay();
        AList.ToDate = QDate(2024, 6, 11).startOfDay();
        AList.ReservationTypes = TReservationTypeSet{rtSingle};
        AList.SetWareGroupStr(QStringLiteral("5"));
        AList.Locale = QLocale::c();
    }

    // Raised before use, so the first line is number 1. GoogleTest makes a new fixture object for
    // each test, and the numbering starts again with it.
    int LastLine = 0;
    int Lunch = 0, Snack = 0, Coffee = 0;
};

// "%1" of a price as the list holds it.
QString Amount(double AValue)
{
    // Fixed to two decimals, so that prices are compared as text without the tail of a floating
    // point sum: 1250 becomes "1250.00".
    return QString::number(AValue, 'f', 2);
}

const QStringList kRowFields{QStringLiteral("ReferenceNumber"), QStringLiteral("Day"),    QStringLiteral("Time"),
                             QStringLiteral("WareText"),        QStringLiteral("Pieces"), QStringLiteral("HallName"),
                             QStringLiteral("ExDepartment")};

} // namespace

// Runs the three ways to ask for lines, DoIt for a period, DoItRef for a reservation and
// DoItRefAndDate for one of its days, and checks that no line is doubled or lost. The expected
// hall names are filled for the plain period only; the firm/day list and the lists of one
// reservation leave them empty.
TEST_F(ArrangementList, ThePeriodAndTheReservationGiveTheirLinesOnce)
{
    struct Case {
        const char* Why;
        void (*Run)(TArrangementQuery&);
        QStringList Rows;
    } const cases[] = {
        {"the period: no cancelled reservation, the course's lines apart",
         [](TArrangementQuery& A) { A.DoIt(); },
         {"42/Monday/12:00/Line 1/10/Blue/Kitchen", "42/Monday/23:30/Line 2/2/Red/", "42/Tuesday/01:00/Line 3/4//Bar",
          "51/Tuesday/09:00/Line 5/5//Kitchen", "52/Tuesday/09:00/Line 6/5//Kitchen"}},
        {"the period of a firm/day list: the stays in it, no names or halls",
         [](TArrangementQuery& A) {
             A.ReportType = artFirm_Day;
             A.DoIt(true);
         },
         {"42/Monday/12:00/Line 1/10//Kitchen", "42/Monday/23:30/Line 2/2//", "42/Tuesday/01:00/Line 3/4//Bar",
          "51/Tuesday/09:00/Line 5/5//Kitchen", "52/Tuesday/09:00/Line 6/5//Kitchen"}},
        {"one reservation",
         [](TArrangementQuery& A) { A.DoItRef(42, 0); },
         {"42/Monday/12:00/Line 1/10//Kitchen", "42/Monday/23:30/Line 2/2//", "42/Tuesday/01:00/Line 3/4//Bar"}},
        {"one reservation on one day",
         [](TArrangementQuery& A) { A.DoItRefAndDate(42, 0, QDate(2024, 6, 11).startOfDay()); },
         {"42/Tuesday/01:00/Line 3/4//Bar"}},
        {"one reservation on a day without lines",
         [](TArrangementQuery& A) { A.DoItRefAndDate(42, 0, QDate(2024, 6, 12).startOfDay()); },
         {}},
        {"the halls shown as 12 (and the table 13, which is no hall)",
         [](TArrangementQuery& A) {
             // Both are shown numbers. Number 13 exists but belongs to a table, so it adds
             // nothing, and the filter comes down to hall Red with key 2.
             A.SetHallNumbers(QStringLiteral("12,13"));
             A.DoIt();
         },
         {"42/Monday/23:30/Line 2/2/Red/"}},
        {"a hall number no hall has",
         [](TArrangementQuery& A) {
             // A filter that matches no hall must give an empty list. Treating it as no filter at
             // all would bring back all five lines.
             A.SetHallNumbers(QStringLiteral("99"));
             A.DoIt();
         },
         {}},
        {"department 2, and lines without one",
         [](TArrangementQuery& A) {
             // The two settings add up: department 2 brings the coffee and the flag brings the
             // snack, which has no department. The three Kitchen lines stay out.
             A.DepartmentList = QStringLiteral("2");
             A.IncludeLinesWithOutDepartment = true;
             A.DoIt();
         },
         {"42/Monday/23:30/Line 2/2/Red/", "42/Tuesday/01:00/Line 3/4//Bar"}},
        {"manual lines only",
         [](TArrangementQuery& A) {
             A.OnlyManualLines = true;
             A.DoIt();
         },
         {"42/Monday/23:30/Line 2/2/Red/"}},
        {"the cancelled reservation asked for by status",
         [](TArrangementQuery& A) {
             // Naming a status replaces the usual choice and does not widen it: only the cancelled
             // reservation's line comes back, without those of 42, 51 and 52.
             A.IncludeReservationStatusCSV = QStringLiteral("7");
             A.DoIt();
         },
         {"43/Monday/12:00/Line 4/3/Blue/Kitchen"}},
    };
    Set(QStringLiteral("INSERT INTO ArrangementRoomXtab (ArrangementLineNumber, Linenumber, PacketItemNumber,"
                       " PlusProductLineNumber) VALUES (1, 0, 5, 0), (3, 0, 6, 0), (4, 0, 5, 0), (5, 0, 5, 0),"
                       " (6, 0, 5, 0)"));
    for (const Case& c : cases) {
        // A new query for each case, so that a filter set in one does not reach the next.
        TArrangementQuery list;
        Period(list);
        c.Run(list);
        EXPECT_EQ(Rows(list, kRowFields), c.Rows) << c.Why;
    }
}

TEST_F(ArrangementList, AHeadRowCarriesItsNamesHallAndNotes)
{
    TArrangementQuery list;
    Period(list);
    list.DoIt();
    ASSERT_TRUE(list.Locate(QStringLiteral("Arrangementlinenumber"), {Lunch}));
    // Reads from the row the list stands on at the time of the call. Each Locate below therefore
    // changes what it returns, and a failed Locate must end the test before the wrong row is read.
    const auto field = [&](const char* AName) { return list.FieldByName(QLatin1String(AName)).toString(); };
    EXPECT_EQ(field("ShownName"), QStringLiteral("Hansen"));
    // Name and reservation number are joined without a separator, and so are time and number in
    // TimeRef: "12:00" and 42 give "12:0042".
    EXPECT_EQ(field("ShownName_Reference"), QStringLiteral("Hansen42"));
    EXPECT_EQ(field("CompanyName"), QStringLiteral("Acme"));
    EXPECT_EQ(field("TimeRef"), QStringLiteral("12:0042"));
    EXPECT_EQ(field("HallNumber"), QStringLiteral("11"));
    EXPECT_EQ(field("TableSetup"), QStringLiteral("U-shape"));
    EXPECT_EQ(field("TableSetupNote"), QStringLiteral("Flip chart"));
    EXPECT_EQ(field("ReservationConfLineNumber"), QStringLiteral("900"));
    EXPECT_EQ(field("Pax"), QStringLiteral("8")) << "the hall line's adults and children";
    EXPECT_EQ(field("Note"), QStringLiteral("No nuts"));
    EXPECT_EQ(field("Note2"), QStringLiteral("Sales: VIP"));
    EXPECT_EQ(field("PluNumber"), QStringLiteral("500"));
    EXPECT_EQ(field("WareGroupText"), QStringLiteral("Food"));
    ASSERT_TRUE(list.Locate(QStringLiteral("Arrangementlinenumber"), {Snack}));
    EXPECT_EQ(field("Pax"), QStringLiteral("0")) << "no booking of hall Red";
    EXPECT_EQ(field("DepartureTime"), QStringLiteral("01:00"));
    // Two ways of having no booking must stay apart: null for a line in a hall that the
    // reservation has not booked, and -1 for a line that has no hall at all.
    EXPECT_TRUE(list.FieldByName(QStringLiteral("ReservationConfLineNumber")).isNull()) << "no booking of the hall";
    ASSERT_TRUE(list.Locate(QStringLiteral("Arrangementlinenumber"), {Coffee}));
    EXPECT_EQ(list.FieldByName(QStringLiteral("ReservationConfLineNumber")).toInt(), -1) << "a line without hall";

    // The hall-plan choices of names.
    struct Case {
        int Setting;
        bool HallAsShownName;
        const char* Shown;
        const char* Reference;
    } const cases[] = {
        {1, false, "Hansen", "Hansen42"},
        {2, false, "Acme", "Acme42"},
        {0, true, "Blue", ""},
    };
    for (const Case& c : cases) {
        // The setting is stored before the query is made. Setting 1 shows the guest's name and 2
        // the company; in the third case HallAsShownName puts the hall in its place and the
        // reference stays empty.
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsNameAtHallPlan, c.Setting, 0));
        TArrangementQuery names;
        Period(names);
        names.HallAsShownName = c.HallAsShownName;
        names.DoIt();
        ASSERT_TRUE(names.Locate(QStringLiteral("Arrangementlinenumber"), {Lunch}));
        EXPECT_EQ(names.FieldByName(QStringLiteral("ShownName")).toString(), QLatin1String(c.Shown)) << c.Setting;
        EXPECT_EQ(names.FieldByName(QStringLiteral("ShownName_Reference")).toString(), QLatin1String(c.Reference))
            << c.Setting;
    }
}

TEST_F(ArrangementList, ANameListHasARowPerPersonAndLineWithThePersonsShare)
{
    // Bo Aas and Ada Berg of reservation 42 share a dinner of 3 with the head.
    Person(42, 1, 1, QStringLiteral("Bo"), QStringLiteral("Aas"), QStringLiteral("20240610"));
    Person(42, 2, 1, QStringLiteral("Ada"), QStringLiteral("Berg"), QStringLiteral("20240610"));
    // AddLine links the dinner to the head, and the insert below adds guests 1 and 2. That makes
    // three links for 3 pieces and a total of 90.00, so a person's share is 1 piece and 30.00.
    const int dinner = AddLine(42, {"20240610", "19:00", "", 51, 0, 0, 30.0, 3, 7});
    Set(QStringLiteral("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber, GuestNumber,"
                       " PlusProductLineNumber) VALUES (%1, 42, 1, 0), (%1, 42, 2, 0)")
            .arg(dinner));
    TArrangementQuery list;
    Period(list);
    list.IncludeNameListRes = true;
    list.SortByLastName = true;
    // One day and a window from 18:00 to 20:00 leave only the dinner at 19:00; lunch at 12:00 and
    // the snack at 23:30 fall outside.
    list.FromDate = list.ToDate = QDate(2024, 6, 10).startOfDay();
    list.FromTime = QStringLiteral("18:00");
    list.SetToTime(QStringLiteral("20:00"));
    list.LimitBetweenDays = true;
    list.DoIt();
    // The persons before the head, each with its own share (one each, one of
    // three at 30.00); the head's row of a line its persons already have is left out.
    EXPECT_EQ(Rows(list, {QStringLiteral("GuestNumber"), QStringLiteral("ShownName"), QStringLiteral("Pieces"),
                          QStringLiteral("TotalPrice")}),
              (QStringList{QStringLiteral("2/Berg, Ada/1/%1").arg(30.0), QStringLiteral("1/Aas, Bo/1/%1").arg(30.0)}));
}

// Both ways of asking must give the same merged row. The unit prices are summed just like the
// totals, so the row reads "50/10/40.00/200.00", and its price times its pieces is not its total.
TEST_F(ArrangementList, ACoursesSubReservationsMergeUnderTheMainReservation)
{
    struct Case {
        const char* Why;
        void (*Run)(TArrangementQuery&);
    } const cases[] = {
        {"the period", [](TArrangementQuery& A) { A.DoIt(); }},
        {"the main reservation", [](TArrangementQuery& A) { A.DoItRef(50, 0); }},
    };
    for (const Case& c : cases) {
        TArrangementQuery list;
        Period(list);
        list.SortByMainCourseRef = true;
        // On the 11th the period also holds the coffee of reservation 42. The loop below therefore
        // picks out ware 50, which on this day only the course lines have.
        list.FromDate = list.ToDate = QDate(2024, 6, 11).startOfDay();
        c.Run(list);
        QStringList course;
        for (list.First(); !list.Eof(); list.Next())
            if (list.FieldByName(QStringLiteral("WareNumber")).toInt() == 50)
                course << QStringLiteral("%1/%2/%3/%4")
                              .arg(list.FieldByName(QStringLiteral("ReferenceNumber")).toInt())
                              .arg(list.FieldByName(QStringLiteral("Pieces")).toInt())
                              .arg(Amount(list.FieldByName(QStringLiteral("Price")).toDouble()),
                                   Amount(list.FieldByName(QStringLiteral("TotalPrice")).toDouble()));
        // Two subs of 5 x 20.00: one row of 10 pieces, the prices summed.
        EXPECT_EQ(course, QStringList{QStringLiteral("50/10/%1/%2").arg(Amount(2 * 20.0), Amount(2 * 5 * 20.0))})
            << c.Why;
    }
}

TEST_F(ArrangementList, AMergedSumBeyondTheWholeNumbersRaises)
{
    // Each value is the largest a 32-bit integer holds, so either line is valid alone and only
    // their sum, 4294967294, is too large. The merge has to raise an error and not wrap round to a
    // wrong count.
    Set(QStringLiteral("UPDATE ArrangementLines SET Pieces = 2147483647 WHERE ArrangementLineNumber IN (5, 6)"));
    TArrangementQuery list;
    Period(list);
    list.SortByMainCourseRef = true;
    try {
        list.DoIt();
        ADD_FAILURE() << "two sub reservations' pieces merged beyond the whole numbers";
    } catch (const EOrvantaException& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("The sum of Pieces is too large"))) << e.Message().toStdString();
    }
}

// The window applies to the time on each day of the period, not to one span from the first day to
// the last. With the day starting at 06:00, the coffee at 01:00 belongs to the night before: its
// OrderCol moves to the next date and one minute back, to 1900-01-02 00:59. Later times keep
// 1900-01-01 and their own minute.
TEST_F(ArrangementList, TheTimeWindowAndTheDayStart)
{
    struct Case {
        const char* Why;
        const char* From;
        const char* To;
        bool Limit;
        QStringList Rows; // time / OrderCol
    } const cases[] = {
        {"no limit",
         "08:00",
         "13:00",
         false,
         {"12:00/1900-01-01 12:00", "23:30/1900-01-01 23:30", "01:00/1900-01-02 00:59", "09:00/1900-01-01 09:00",
          "09:00/1900-01-01 09:00"}},
        {"08:00 to 13:00",
         "08:00",
         "13:00",
         true,
         {"12:00/1900-01-01 12:00", "09:00/1900-01-01 09:00", "09:00/1900-01-01 09:00"}},
        {"a window to midnight covers the evening", "20:00", "00:00", true, {"23:30/1900-01-01 23:30"}},
    };
    for (const Case& c : cases) {
        TArrangementQuery list;
        Period(list);
        list.FromTime = QLatin1String(c.From);
        list.SetToTime(QLatin1String(c.To));
        list.LimitBetweenDays = c.Limit;
        list.ArrDayStarts = QStringLiteral("06:00");
        list.DoIt();
        EXPECT_EQ(Rows(list, {QStringLiteral("Time"), QStringLiteral("OrderCol")}), c.Rows) << c.Why;
    }
    TArrangementQuery list;
    // As the end of a window, midnight would lie before any start. It is turned into the last
    // minute of the day, which is why the window from 20:00 above still finds the snack at 23:30.
    list.SetToTime(QStringLiteral("00:00"));
    EXPECT_EQ(list.ToTime(), QStringLiteral("23:59"));
    list.SetWareGroupStr(QString());
    EXPECT_EQ(list.WareGroupStr(), QStringLiteral("-1"));
}

// Traced for the lunch at 1000 and 12000: the factor 1.25 gives 1250.00 and 15000.00, and in
// thousands 1.25 is rounded to 1.00 and 15 stays 15.00. The small amounts of snack and coffee
// round to 0.00.
TEST_F(ArrangementList, PricesAreTimesTheVatFactorOrInThousands)
{
    struct Case {
        const char* Why;
        const char* Factor;
        bool Thousands;
        double (*Shown)(double);
    } const cases[] = {
        {"as booked", "1", false, [](double A) { return A; }},
        {"times 1.25", "1.25", false, [](double A) { return A * 1.25; }},
        {"in thousands, times 1.25", "1.25", true, [](double A) { return std::round(A * 1.25 / 1000); }},
    };
    // Raised so that something is left after dividing by a thousand. The total is not ten times
    // the price here, which shows that the list converts the stored total and does not work it out
    // again from the price.
    Set(QStringLiteral("UPDATE ArrangementLines SET Price = 1000, TotalPrice = 12000 WHERE ArrangementLineNumber = %1")
            .arg(Lunch));
    for (const Case& c : cases) {
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsShowPricesInThousands, c.Thousands, 0));
        TArrangementQuery list;
        Period(list);
        list.VATFactor = *TCurrency::FromString(QLatin1String(c.Factor));
        list.DoIt();
        QStringList shown, expected;
        // Lunch and coffee are packet lines, the snack a manual one.
        for (const auto& [line, price, total, manual] :
             {std::tuple{Lunch, 1000.0, 12000.0, false}, {Snack, 50.0, 100.0, true}, {Coffee, 25.0, 100.0, false}}) {
            ASSERT_TRUE(list.Locate(QStringLiteral("Arrangementlinenumber"), {line})) << c.Why;
            // A manual line carries its amounts in columns of its own, and the factor and the
            // thousands must reach those as well.
            const QString priceField = manual ? QStringLiteral("ManualPrice") : QStringLiteral("Price");
            const QString totalField = manual ? QStringLiteral("ManualTotalPrice") : QStringLiteral("TotalPrice");
            shown << Amount(list.FieldByName(priceField).toDouble()) + QLatin1Char('/')
                         + Amount(list.FieldByName(totalField).toDouble());
            expected << Amount(c.Shown(price)) + QLatin1Char('/') + Amount(c.Shown(total));
        }
        EXPECT_EQ(shown, expected) << c.Why;
    }
}

TEST_F(ArrangementList, EachFilterKeepsTheLinesItNames)
{
    // Reservation 42 is booked by user 41, reservation 52 by user 42.
    Set(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
                       " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (42, 'U42', '', 'U42', '', 0, 0, 1, 0)"));
    Set(QStringLiteral("UPDATE ReservationMain SET StaffID = 41 WHERE REFERENCENUMBER = 42"));
    Set(QStringLiteral("UPDATE ReservationMain SET StaffID = 42 WHERE REFERENCENUMBER = 52"));
    struct Case {
        const char* Why;
        void (*Prepare)(ArrangementList&);
        void (*Run)(TArrangementQuery&);
        QStringList Lines;
    } const cases[] = {
        {"priority 3 left out",
         [](ArrangementList& T) {
             T.Sql(QStringLiteral("UPDATE ArrangementLines SET Priority = 3 WHERE ArrangementLineNumber = 1"));
         },
         [](TArrangementQuery& A) {
             A.Priority = QStringLiteral("3");
             A.DoIt();
         },
         {"2", "3", "5", "6"}},
        {"wares of type 2, and lines without a ware",
         [](ArrangementList& T) { T.Sql(QStringLiteral("UPDATE Ware SET Type = 2 WHERE WareNumber = 52")); },
         [](TArrangementQuery& A) {
             A.WareTypes = QStringLiteral("2");
             A.DoIt();
         },
         {"3"}},
        {"booked by user 41, or by nobody",
         [](ArrangementList&) {},
         [](TArrangementQuery& A) {
             A.UserIdNumberCSV = QStringLiteral("41");
             A.DoIt();
         },
         {"1", "2", "3", "5"}},
        {"reservation 42's head",
         [](ArrangementList&) {},
         [](TArrangementQuery& A) {
             A.ReferenceNumber = 42;
             A.DoIt();
         },
         {"1", "2", "3"}},
        {"a firm/day list of reservation 51",
         [](ArrangementList&) {},
         [](TArrangementQuery& A) {
             A.ReportType = artFirm_Day;
             A.SpecialSeriesOfReferenceNumbers = QStringLiteral("51");
             A.DoIt(true);
         },
         {"5"}},
        {"hall 11 as the line's hall or its staff hall",
         [](ArrangementList& T) {
             T.Sql(QStringLiteral("UPDATE ArrangementLines SET FK_HallNumber = 1 WHERE ArrangementLineNumber = 3"));
             ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsUseDepTimeInArrangement, true, 0));
         },
         [](TArrangementQuery& A) {
             A.SetHallNumbers(QStringLiteral("11"));
             A.DoIt();
         },
         {"1", "3"}},
        {"the course main reservation's order book",
         [](ArrangementList&) {
             ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsMainCourceResNotInclMIS_OrderBook, true, 0));
         },
         [](TArrangementQuery& A) {
             A.SortByMainCourseRef = true;
             A.ReferenceNumber = 50;
             A.DoIt();
         },
         {"5"}},
        {"a line without a ware outside the time window",
         [](ArrangementList& T) {
             T.AddLine(42, {"20240610", "22:00", "", 0, 0, 0, 5.0, 1, QVariant()});
         },
         [](TArrangementQuery& A) {
             // The new line at 22:00 lies outside the window and has no ware group either, yet it
             // is kept because it has no ware. Snack and coffee have wares and are dropped by the
             // window.
             A.LimitBetweenDays = true;
             A.FromTime = QStringLiteral("08:00");
             A.SetToTime(QStringLiteral("13:00"));
             A.DoIt();
         },
         {"1", "5", "6", "7"}},
    };
    for (const Case& c : cases) {
        c.Prepare(*this);
        TArrangementQuery list;
        Period(list);
        c.Run(list);
        EXPECT_EQ(Rows(list, {QStringLiteral("Arrangementlinenumber")}), c.Lines) << c.Why;
    }
}

TEST_F(ArrangementList, TheHallBookingsHeadCountsWhenAsked)
{
    TArrangementQuery list;
    Period(list);
    list.ShowAdultsFromConf = true;
    list.DoIt();
    ASSERT_TRUE(list.Locate(QStringLiteral("Arrangementlinenumber"), {Lunch}));
    EXPECT_EQ(list.FieldByName(QStringLiteral("AdultsConf")).toInt(), 6);
    EXPECT_EQ(list.FieldByName(QStringLiteral("Children1Conf")).toInt(), 2);
    // The booking has null for this count, and the list must hand it on as null, not as 0.
    EXPECT_TRUE(list.FieldByName(QStringLiteral("Children2Conf")).isNull());
}

// Each case spoils one setting of an otherwise valid list and expects an error that names it. A
// time must be in range as well as in form, so "25:00" is refused too. The times are checked
// although no case turns on LimitBetweenDays.
TEST_F(ArrangementList, ABadListOrTimeStopsTheListBeforeAnyStatement)
{
    struct Case {
        void (*Set)(TArrangementQuery&);
        const char* Message;
    } const cases[] = {
        {[](TArrangementQuery& A) { A.HotelNumbers = QStringLiteral("1;DROP TABLE Ware"); },
         "HotelNumbers must be a list of whole numbers"},
        {[](TArrangementQuery& A) { A.DepartmentList = QStringLiteral("1) OR (1=1"); },
         "DepartmentList must be a list of whole numbers"},
        {[](TArrangementQuery& A) { A.SetWareStr(QStringLiteral("a")); }, "WareStr must be a list of whole numbers"},
        {[](TArrangementQuery& A) { A.FromTime = QStringLiteral("12:00' OR '1'='1"); },
         "FromTime must be a time of day"},
        {[](TArrangementQuery& A) { A.SetToTime(QStringLiteral("25:00")); }, "ToTime must be a time of day"},
        {[](TArrangementQuery& A) { A.ArrDayStarts = QStringLiteral("morning"); },
         "ArrDayStarts must be a time of day"},
    };
    for (const Case& c : cases) {
        TArrangementQuery list;
        Period(list);
        // Stands outside the try block: the setters must take the bad value without complaint, and
        // only DoIt may raise the error.
        c.Set(list);
        // Read after the list has been set up, so that the count covers DoIt alone. If it is
        // unchanged afterwards, the error came before anything was sent to the database.
        const quint64 before = TBaseQuery::StatementsRunOnThisThread();
        try {
            list.DoIt();
            ADD_FAILURE() << c.Message;
        } catch (const EOrvantaException& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.Message))) << e.Message().toStdString();
        }
        EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread(), before) << c.Message;
    }
}

} // namespace vendrix
