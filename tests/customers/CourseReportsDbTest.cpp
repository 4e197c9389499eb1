// The course reports of reservation addresses: the instructors of course lines
// and the sub-reservations of courses in a window of days, restricted by
// reservation status and type lists that take numbers only, on both engines.
//
// Window 5 March 09:00 to 6 March 09:00. Course 800 (type 0, hotel customer 1)
// has an instructor line (resource type 17) arriving on the 5th at 09:00 with
// meeting guests 0 (the head, never listed), 1 (Ivan Teach, customer 3001,
// status 2) and 2 (Solo, status 5), and a line of another resource type with
// guest 1. Instructor lines of 801 (5th 08:00, before the window), 802 (6th
// 08:30, in it) and 803 (6th 09:30, after it). Sub-reservations of 800: 810
// (5th 10:00, status 2, type 0, two adults and a child, Kari Nordmann from NO,
// note pages 1 and 2 of its hotel and page 1 of another hotel), 811 (6th 08:00,
// status 5, type 1) and 812 (6th 12:00, after the window); 800 names itself as
// its own sub-reservation, which is no sub-reservation.

#include "customers/addresses/ReservationAddressFX.h"
#include "customers/ReservationAddressFixture.h"
#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"

#include <QVariantMap>

namespace vendrix {

namespace {

// Seeds one fixed scene of courses, guests, sub-reservations and notes, runs the report selects of
// TReservationAddressFX over it and compares the rows as text. Small helpers insert single rows,
// and Seed() builds the scene from them on top of the base fixture's own data. A test that reads
// rows calls one select on a fresh query object and hands it to Rows(), which opens it, formats
// the rows and sorts them. The expected strings are made of seeded numbers and names, so a change
// in Seed() has to be carried into the case tables.
class CourseReports : public TReservationAddressDbTest {
protected:
    // Values are bound, and only table and column names go into the text. For columns A and B the
    // command reads INSERT INTO T (A,B) VALUES (:pA,:pB): the template supplies the first ":p" and
    // the join the others. An empty map would leave a lone ":p", so at least one column is needed.
    void Row(const QString& ATable, const QVariantMap& AValues)
    {
        TBaseQuery q(Seeding());
        QStringList names;
        for (auto it = AValues.begin(); it != AValues.end(); ++it) {
            names << it.key();
            q.CommandParams().Set(QStringLiteral("p") + it.key(), it.value());
        }
        q.SetCommand(QStringLiteral("INSERT INTO %1 (%2) VALUES (:p%3)")
                         .arg(ATable, names.join(QLatin1Char(',')), names.join(QStringLiteral(",:p"))));
        q.ExecSQL();
    }
    void Reservation(int AReference, int AGuest, const char* AArrival, const char* ATime, int AStatus,
                     QVariantMap AMore = {})
    {
        const QVariantMap row{{"ReferenceNumber", AReference}, {"GuestNumber", AGuest}, {"ArrivalDate", AArrival},
                              {"ArrivalTime", ATime}, {"Status", AStatus}};
        // The fixed columns go in last, and insert() replaces the value of an existing key. AMore
        // can therefore add columns such as Adults, but can't override the arrival or the status.
        for (auto it = row.begin(); it != row.end(); ++it)
            AMore.insert(it.key(), it.value());
        Row(QStringLiteral("Reservations"), AMore);
    }
    // Address numbers are reference * 10 + guest, as 8001 for guest 1 of 800, which keeps them
    // unique across the scene. AMore sets further address fields, such as the customer link or the
    // country.
    void Guest(int AReference, int AGuest, int AAddress, const QString& ALast, const QString& AFirst = {},
               const std::function<void(TReservationAddressAccess&)>& AMore = {})
    {
        AddAddress({AAddress, atGuest, ALast, AFirst}, AMore);
        Link(AReference, AGuest, atGuest, AAddress);
    }
    // ARoomType is the number of a ConferenceRoomTypes row (50 or 51), not a resource type. Every
    // line departs on 7 March, past the end of the window, so the courses differ by arrival and
    // not by departure.
    void CourseLine(int ALine, int AReference, int ARoomType, const char* AArrival, const char* ATime,
                    const QList<int>& AMeetingGuests)
    {
        Row(QStringLiteral("ReservationConferenceLine"),
            {{"ReservationConfLineNumber", ALine}, {"ReferenceNumber", AReference},
             {"BookedConferenceRoomTypeNumber", ARoomType}, {"ArrivalDate", AArrival}, {"ArrivalTime", ATime},
             {"DepartureDate", "20240307"}, {"DepartureTime", "17:00"}});
        for (int guest : AMeetingGuests)
            Row(QStringLiteral("ReservationMeetingXTab"),
                {{"ReservationConfLineNumber", ALine}, {"ReferenceNumber", AReference}, {"GuestNumber", guest}});
    }
    // Notes belong to guest 0, the head. The hotel customer is part of the row, so page 1 of one
    // reservation can exist once for each hotel.
    void Note(int AReference, int APage, int AHotelCustomer, const char* AText)
    {
        Row(QStringLiteral("ReservationNotes"), {{"ReferenceNumber", AReference}, {"GuestNumber", 0},
                                                 {"NotePage", APage}, {"FK_HotelCustomerNumber", AHotelCustomer},
                                                 {"Text", AText}});
    }

    void Seed() override
    {
        // The base scene is needed as well: customer 1007 with the name Firm, which a later test
        // expects, is not added below.
        TReservationAddressDbTest::Seed();
        Row(QStringLiteral("ConferenceRoomTypes"),
            {{"ConferenceRoomTypeNumber", 50}, {"ResourceType", 17}, {"SortNumber", 1}, {"Type", "INS"}});
        Row(QStringLiteral("ConferenceRoomTypes"),
            {{"ConferenceRoomTypeNumber", 51}, {"ResourceType", 3}, {"SortNumber", 2}, {"Type", "ROOM"}});
        // 811 is left out here because it needs reservation type 1. It is the one row that the
        // type list "1" can find.
        for (int reference : {800, 801, 802, 803, 810, 812})
            ReservationMain(reference, 1, 1);
        Row(QStringLiteral("ReservationMain"),
            {{"REFERENCENUMBER", 811}, {"HOTELNUMBER", 1}, {"FkCustomerHotel", 1}, {"ReservationType", 1}});

        // The guests of one course have different statuses, so a status list is seen to act on the
        // guest and not on the course as a whole.
        Reservation(800, 0, "20240305", "09:00", 2);
        Reservation(800, 1, "20240305", "09:00", 2);
        Reservation(800, 2, "20240305", "09:00", 5);
        Guest(800, 0, 8000, QStringLiteral("Yoga course"));
        Guest(800, 1, 8001, QStringLiteral("Teach"), QStringLiteral("Ivan"), [](auto& a) { a.SetLINK(3001); });
        Guest(800, 2, 8002, QStringLiteral("Solo"));
        // The head is entered as a meeting guest too, so its absence from the expected rows comes
        // from the select and not from the data.
        CourseLine(9001, 800, 50, "20240305", "09:00", {0, 1, 2});
        CourseLine(9002, 800, 51, "20240305", "09:00", {1});
        // 801 and 803 arrive on days that belong to the window but at times outside it, so
        // comparing dates alone would wrongly let them in.
        const struct {
            int Reference;
            const char* Arrival;
            const char* Time;
            const char* Name;
        } others[] = {{801, "20240305", "08:00", "Early"},
                      {802, "20240306", "08:30", "Morning after"},
                      {803, "20240306", "09:30", "Too late"}};
        for (const auto& o : others) {
            Reservation(o.Reference, 1, o.Arrival, o.Time, 2);
            Guest(o.Reference, 1, o.Reference * 10 + 1, QLatin1String(o.Name));
            CourseLine(o.Reference * 10, o.Reference, 50, o.Arrival, o.Time, {1});
        }

        // Both reservations come to a Pax of 3, as 2 + 1 through Children1 and as 1 + 2 through
        // Children2, so the sum has to take in both child columns.
        Reservation(810, 0, "20240305", "10:00", 2, {{"Adults", 2}, {"Children1", 1}});
        Reservation(811, 0, "20240306", "08:00", 5, {{"Adults", 1}, {"Children2", 2}});
        Reservation(812, 0, "20240306", "12:00", 2, {{"Adults", 1}});
        Guest(810, 0, 8100, QStringLiteral("Nordmann"), QStringLiteral("Kari"),
              [](auto& a) { a.SetCOUNTRYCODE(QStringLiteral("NO")); });
        Guest(811, 0, 8110, QStringLiteral("Late"));
        // 800 arrives exactly at the window's start, which the instructor report counts as inside,
        // so the window is not what keeps it out of its own sub-reservations.
        for (int sub : {800, 810, 811, 812})
            Row(QStringLiteral("ReservationReservationXtab"), {{"FK_ReferenceNumber", 800}, {"FK_ReferenceNumberSub", sub}});
        Note(810, 1, 1, "mine");
        Note(810, 2, 1, "second");
        Note(810, 1, 2, "theirs");
    }

    // Opens the query itself, so select and parameters must be set before. Sorting the text means
    // that the order of the SQL result is not tested, and that expected lists must be in sorted
    // order.
    static QStringList Rows(TReservationAddressFX& AQ, const std::function<QString(TReservationAddressFX&)>& AFormat)
    {
        AQ.Open();
        QStringList out;
        for (AQ.First(); !AQ.Eof(); AQ.Next())
            out << AFormat(AQ);
        out.sort();
        return out;
    }
    static QString Text(TReservationAddressFX& AQ, const char* AField)
    {
        return AQ.FieldByName(QLatin1String(AField)).toString();
    }

    // The selects get no closing time: the window ends on the last day at the time of day in
    // start, as 802 at 08:30 is in and 803 at 09:30 is out.
    const QDate first{2024, 3, 5};
    const QDate last{2024, 3, 6};
    const QDateTime start{first, QTime(9, 0)};
};

// The fields of the current row, "|" between them (NULL as empty).
QString Fields(TReservationAddressFX& AQ, const QStringList& AFields)
{
    QStringList values;
    for (const QString& field : AFields)
        values << AQ.FieldByName(field).toString();
    return values.join(QLatin1Char('|'));
}

QString Instructor(TReservationAddressFX& AQ)
{
    // No customer: NULL, read as 0.
    return Fields(AQ, {"ReferenceNumber", "GuestNumber", "GuestName"}) + QLatin1Char('|')
           + QString::number(AQ.FieldByName(QStringLiteral("LINK")).toInt());
}

TEST_F(CourseReports, InstructorsOfTheWindowOrOfOneReservationByStatusAndType)
{
    // An empty list restricts nothing, and blanks around the numbers are accepted. Reference 0
    // asks for the window; another number replaces the window, but the status list still applies,
    // so "5" with 800 leaves only Solo.
    const struct {
        QString Statuses;
        QString Types;
        int Reference;
        QStringList Rows;
    } cases[] = {
        {"", "", 0, {"800|1|Ivan Teach|3001", "800|2|Solo|0", "802|1|Morning after|0"}},
        {"2", "", 0, {"800|1|Ivan Teach|3001", "802|1|Morning after|0"}},
        {" 2, 5 ", "0", 0, {"800|1|Ivan Teach|3001", "800|2|Solo|0", "802|1|Morning after|0"}},
        {"", "1", 0, {}},
        {"", "", 801, {"801|1|Early|0"}},      // outside the window, asked for by number
        {"5", "", 800, {"800|2|Solo|0"}},
    };
    for (const auto& c : cases) {
        TReservationAddressFX q;
        q.SelectInstructorForCourseReport(first, last, start, c.Statuses, c.Types, c.Reference);
        EXPECT_EQ(Rows(q, Instructor), c.Rows)
            << c.Statuses.toStdString() << " | " << c.Types.toStdString() << " | " << c.Reference;
    }
}

QString SubReservation(TReservationAddressFX& AQ)
{
    return Fields(AQ, {"MainReferenceNumber", "ReferenceNumber", "COUNTRYCODE", "Pax", "GuestName", "N1", "N2", "N3"});
}

TEST_F(CourseReports, SubReservationsOfTheWindowWithTheirHeadsNotesByStatusAndType)
{
    // N1 and N2 show note pages 1 and 2, and 810 has no third, hence the bar at the end. 811 has
    // neither country nor notes, so those fields stay empty.
    const QString kari = QStringLiteral("800|810|NO|3|Kari Nordmann|mine|second|");
    const QString late = QStringLiteral("800|811||3|Late|||");
    const struct {
        bool NotesPerHotel;
        QString Statuses;
        QString Types;
        QStringList Rows;
    } cases[] = {
        {true, "", "", {kari, late}},
        {true, "2", "", {kari}},
        {true, "", "1", {late}},
        {true, "2", "1", {}},
        // Without notes per hotel every hotel's page 1 is the head's.
        {false, "2", "", {kari, QStringLiteral("800|810|NO|3|Kari Nordmann|theirs|second|")}},
    };
    for (const auto& c : cases) {
        // The setting is written before the select is built. A failure ends the test, as the rows
        // would otherwise follow the setting of the case before.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsNotesPerHotel, c.NotesPerHotel, 0));
        TReservationAddressFX q;
        q.SelectSubReservationsForCourseReport(first, last, start, c.Statuses, c.Types);
        // The cases are const, so a copy is sorted to match the order that Rows() gives.
        QStringList expected = c.Rows;
        expected.sort();
        EXPECT_EQ(Rows(q, SubReservation), expected)
            << c.NotesPerHotel << " | " << c.Statuses.toStdString() << " | " << c.Types.toStdString();
    }
}

TEST_F(CourseReports, ACourseIsNamedByItsMainReservationsHeadAndGuestDataNeedsTheReservation)
{
    TReservationAddressFX course;
    course.SelectCourse();
    // Asked for sub-reservation 810, the name comes from the head of main reservation 800 and not
    // from 810's own head, Nordmann.
    course.SetAsInteger(QStringLiteral("REFERENCENUMBER"), 810);
    EXPECT_EQ(Rows(course, [](auto& q) { return Text(q, "CourseName"); }), QStringList{"Yoga course"});

    const struct {
        int Reference;
        int Guest;
        QStringList Names;
    } guests[] = {{800, 1, {"Teach"}}, {810, 0, {"Nordmann"}}, {123, 0, {}}}; // 123 has no reservation rows
    for (const auto& g : guests) {
        TReservationAddressFX q;
        q.SelectGuestData(g.Reference, g.Guest);
        EXPECT_EQ(Rows(q, [](auto& r) { return Text(r, "LASTNAME"); }), g.Names) << g.Reference << "/" << g.Guest;
    }

    TReservationAddressFX linked;
    linked.SelectByCustomerRelInhouseAndFuture();
    linked.Params().Set(QStringLiteral("CustomerNumber"), 1007);
    EXPECT_EQ(Rows(linked, [](auto& q) { return Text(q, "LASTNAME"); }), QStringList{"Firm"})
        << "no reservation row, but open folios bill to it";
}

TEST_F(CourseReports, AStatusOrTypeListWithAnythingButNumbersIsRefused)
{
    // The lists try a closing parenthesis, a second statement, a letter among numbers and a quoted
    // number. Each goes in once as a status list and once as a type list. Open() is never called,
    // so the exception has to come from the select itself.
    const char* refused[] = {"2) OR (1=1", "2;DROP TABLE Reservations", "1,x", "'2'"};
    for (const char* list : refused) {
        TReservationAddressFX q;
        EXPECT_THROW(q.SelectInstructorForCourseReport(first, last, start, QLatin1String(list), QString(), 0),
                     Exception)
            << list;
        EXPECT_THROW(q.SelectSubReservationsForCourseReport(first, last, start, QString(), QLatin1String(list)),
                     Exception)
            << list;
    }
}

} // namespace

} // namespace vendrix
