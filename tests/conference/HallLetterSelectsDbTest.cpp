// The hall lines read for letters, outside systems and reports on a database:
// names translated only where a translation exists, the synchronisation window,
// the priced lines of a hall total, the lines copied with a reservation and the
// hotel managers' report recounted from the rows written here.

#include "HallsFixture.h"
#include "conference/RegisterConference.h"
#include "conference/halls/HallLineFX.h"
#include "schema/defs/ConferenceroomTablesDef.h"
#include "schema/defs/NotesDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/SegmentsDef.h"
#include "schema/defs/TranslationDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Checks the selections THallLineFX builds by writing rows and reading back what each selection
// yields. SetUp makes two hall types, one of them marked for copying, and a hall of each type.
// AddHead then writes a reservation with its segment and hotel, AddLine puts a line on it and
// SetLine fills further columns. A query object is first told which selection to build and is then
// opened, and its rows are compared by line number, total, name or hotel. Most tests add near
// misses, rows that differ from a hit in a single respect, so a condition lost from a selection
// shows up as an extra row.
class HallLetterSelects : public THallsTest {
protected:
    void SetUp() override
    {
        // The types and halls below go into tables this body does not create itself,
        // ConferenceRoomTypes among them, so the base has to run first.
        THallsTest::SetUp();
        RegisterConference();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Products(), &c.Translation(), &c.ConferenceroomTables(), &c.ReservationMain(), &c.Segments(),
                 &c.ReservationReservationXtab(), &c.Notes()})
            db.CreateTable(*def);
        AddType(1, QStringLiteral("PL"), 1, int(htrtHall));
        AddType(2, QStringLiteral("GR"), 1, int(htrtHall));
        // The types differ in text and in DoCopyType: a name in a result tells which type it came
        // from, and the copy test has a type on either side of its rule.
        db.Exec("UPDATE ConferenceRoomTypes SET Text = 'Plenary', DoCopyType = 1 WHERE ConferenceRoomTypeNumber = 1");
        db.Exec(
            "UPDATE ConferenceRoomTypes SET Text = 'Group room', DoCopyType = 0 WHERE ConferenceRoomTypeNumber = 2");
        AddHall(1, 11, 1);
        AddHall(2, 12, 2);
    }

    void AddHead(int AReference, int AStatus, int AHotel, int ASegment = 1)
    {
        // AddReservation writes the row that the UPDATE below changes. In the other order the
        // update would match nothing and the segment asked for would be lost.
        AddReservation(AReference, AStatus);
        db.Exec("UPDATE Reservations SET MARKETSEGMENT = :s WHERE ReferenceNumber = :r",
                P({{"s", ASegment}, {"r", AReference}}));
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (:r, :h, 0)",
                P({{"r", AReference}, {"h", AHotel}}));
    }

    void SetLine(int ALine, const QString& AColumn, const QVariant& AValue)
    {
        // A column name cannot be a bound parameter, so it is put into the statement text while
        // the value is bound. AColumn therefore has to be a plain column name written in the test.
        db.Exec(QStringLiteral("UPDATE ReservationConferenceLine SET %1 = :v WHERE ReservationConfLineNumber = :n")
                    .arg(AColumn),
                P({{"v", AValue}, {"n", ALine}}));
    }
};

TEST_F(HallLetterSelects, LetterNamesAreTranslatedOnlyWhereATranslationExists)
{
    AddHead(100, 1, 1);
    AddHead(200, 1, 1);
    AddLine({1000, 1, 100, "20240110", "10:00", "20240110", "12:00", {}, {}, {}, {}, 2});
    AddLine({1001, 2, 200});
    // Country 3 knows the plenary type only; country 4 knows nothing.
    db.Exec("INSERT INTO Translation (ObjectNumber, Type, CountryNumber, Name) VALUES (1, 6, 3, 'Plenum')");
    // For country 3 one row mixes both outcomes: the hall's name becomes Plenum while the booked
    // name falls back to the type's own text. A join that demanded a translation would lose the
    // row in each of the three cases.
    const struct {
        int Country;
        const char* HallType;
        const char* BookedType;
    } cases[] = {{0, "Plenary", "Group room"}, {3, "Plenum", "Group room"}, {4, "Plenary", "Group room"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Country);
        THallLineFX q;
        // The selection is built before the reference is set on the properties, and both are in
        // place before Open runs the query.
        q.SelectLetterExtended(c.Country, true, true);
        q.Properties().SetReferenceNumber(100);
        q.Open();
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.FieldByName(QStringLiteral("ReservationConfLineNumber")).toInt(), 1000);
        EXPECT_EQ(q.FieldByName(QStringLiteral("HallTypeName")).toString(), QLatin1String(c.HallType));
        EXPECT_EQ(q.FieldByName(QStringLiteral("BookedTypeName")).toString(), QLatin1String(c.BookedType));
        q.Next();
        EXPECT_TRUE(q.Eof());
    }
}

TEST_F(HallLetterSelects, MeetingSyncTakesTheLinesRunningThroughTheWholeWindow)
{
    AddHead(100, 1, 1);
    AddHead(300, 7, 1);
    // Monday 8 to Wednesday 10 January 2024.
    AddLine({1, 1, 100, "20240108", "08:00", "20240110", "17:00"});
    AddLine({2, 1, 100, "20240107", "08:00", "20240111", "17:00"});
    AddLine({3, 1, 100, "20240109", "08:00", "20240109", "17:00"});
    AddLine({4, 1, 100, "20240108", "08:00", "20240109", "17:00"});
    AddLine({5, 1, 100, "20240108", "08:00", "20240110", "17:00", {}, {}, {}, 1});
    AddLine({6, 1, 300, "20240108", "08:00", "20240110", "17:00"});
    const QDateTime monday(QDate(2024, 1, 8), QTime(9, 0));
    const QDateTime wednesday(QDate(2024, 1, 10), QTime(9, 0));
    {
        THallLineFX meeting;
        meeting.SelectForMeetingSync(1, true, monday, wednesday, true, false);
        EXPECT_EQ(Column(meeting, QStringLiteral("ReservationConfLineNumber")), QList<int>({1, 2}));
    }
    {
        THallLineFX meeting;
        // Only the first argument differs from the call before: 1 finds two lines, 2 finds none,
        // and the -1 used further down does not narrow.
        meeting.SelectForMeetingSync(2, true, monday, wednesday, true, false);
        EXPECT_TRUE(Column(meeting, QStringLiteral("ReservationConfLineNumber")).isEmpty());
    }
    // Without the window: the lines running on the system date, 5 January.
    AddLine({7, 1, 100, "20240104", "08:00", "20240106", "17:00"});
    {
        THallLineFX meeting;
        meeting.SelectForMeetingSync(-1, false, monday, wednesday, false, false);
        EXPECT_EQ(Column(meeting, QStringLiteral("ReservationConfLineNumber")), QList<int>({7}));
    }
    {
        THallLineFX pronestor;
        pronestor.SelectForPronestorSync(100, 0, monday, wednesday, true);
        EXPECT_EQ(Column(pronestor, QStringLiteral("ReservationConfLineNumber")), QList<int>({1, 2}));
    }
}

TEST_F(HallLetterSelects, CourseAttendeesAreLeftOutOfAnInternalCourseProduction)
{
    AddHead(100, 1, 1);
    AddHead(101, 1, 1);
    for (auto [main, sub] : {std::pair{100, 100}, {100, 101}})
        db.Exec("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub) VALUES (:m, :s)",
                P({{"m", main}, {"s", sub}}));
    AddLine({1, 1, 100, "20240104", "08:00", "20240106", "17:00"});
    AddLine({2, 1, 101, "20240104", "08:00", "20240106", "17:00"});
    // The last argument alone decides between the two results. The dates may be invalid because
    // the selection goes by the system date here, which both lines span.
    EXPECT_EQ(Select<THallLineFX>(
                  [&](THallLineFX& x) { x.SelectForMeetingSync(-1, false, QDateTime(), QDateTime(), false, true); },
                  QStringLiteral("ReservationConfLineNumber")),
              QList<int>({1}));
    EXPECT_EQ(Select<THallLineFX>(
                  [&](THallLineFX& x) { x.SelectForMeetingSync(-1, false, QDateTime(), QDateTime(), false, false); },
                  QStringLiteral("ReservationConfLineNumber")),
              QList<int>({1, 2}));
}

TEST_F(HallLetterSelects, TheHallTotalLeavesOutCancelledTablesZeroTotalsAndPatternLines)
{
    AddHead(100, 1, 1);
    const struct {
        int Line;
        int Total;
        QVariant TableStatus;
        QVariant Pattern;
    } lines[] = {{1, 100, 0, {}}, {2, 0, 0, {}},  {3, -5, 0, {}}, {4, 50, 7, {}},
                 {5, 60, 8, {}},  {6, 70, {}, 1}, {7, 80, {}, {}}};
    for (const auto& l : lines) {
        AddLine({l.Line, 1, 100, "20240110", "10:00", "20240110", "12:00", l.TableStatus, l.Pattern});
        SetLine(l.Line, QStringLiteral("TotalPrice"), l.Total);
    }
    // The flag governs the statuses only. Without it 50 and 60 come back, while the zero, the
    // negative and the pattern line stay out either way.
    EXPECT_EQ(Select<THallLineFX>([&](THallLineFX& x) { x.SelectForCalculateTotalPrice(100, true); },
                                  QStringLiteral("TotalPrice")),
              QList<int>({100, 80}));
    EXPECT_EQ(Select<THallLineFX>([&](THallLineFX& x) { x.SelectForCalculateTotalPrice(100, false); },
                                  QStringLiteral("TotalPrice")),
              QList<int>({100, 50, 60, 80}));
}

TEST_F(HallLetterSelects, OnlyLinesOfTypesMarkedForCopyingAreCopied)
{
    AddHead(100, 1, 1);
    AddHead(200, 1, 1);
    // Hall type and booked type agree on each of these lines, so the result holds whichever of the
    // two the selection reads.
    AddLine({1, 1, 100, "20240110", "10:00", "20240110", "12:00", {}, {}, {}, {}, 1});
    AddLine({2, 2, 100, "20240110", "10:00", "20240110", "12:00", {}, {}, {}, {}, 2});
    AddLine({3, 2, 200, "20240110", "10:00", "20240110", "12:00", {}, {}, {}, {}, 2});
    EXPECT_EQ(Select<THallLineFX>([&](THallLineFX& x) { x.SelectForHallLineCopy(100); },
                                  QStringLiteral("ReservationConfLineNumber")),
              QList<int>({1}));
    EXPECT_TRUE(Select<THallLineFX>([&](THallLineFX& x) { x.SelectForHallLineCopy(200); },
                                    QStringLiteral("ReservationConfLineNumber"))
                    .isEmpty());
}

TEST_F(HallLetterSelects, TheManagersReportSumsThePeriodsOpenLinesPerHotelAndSegment)
{
    db.Exec("INSERT INTO Segments (Number, Text) VALUES (1, 'Leisure')");
    db.Exec("INSERT INTO Segments (Number, Text) VALUES (2, 'Business')");
    struct TRow {
        int Line;
        int Reference;
        int Status;
        int Hotel;
        int Segment;
        const char* Arrival;
        const char* Departure;
        int Adults;
        int Units;
        int Total;
        bool Counted;
    };
    // In January 10 to 12: open heads, arriving on or before the 12th and leaving on or after the 10th.
    const TRow rows[] = {
        {1, 100, 1, 1, 1, "20240110", "20240110", 10, 1, 1000, true},
        {2, 101, 5, 1, 2, "20240109", "20240113", 4, 2, 250, true},
        {3, 102, 2, 1, 1, "20240112", "20240112", 3, 0, 75, true},
        {4, 103, 7, 1, 1, "20240110", "20240110", 8, 1, 500, false},
        {5, 104, 1, 1, 1, "20240113", "20240113", 8, 1, 500, false},
        {6, 105, 1, 2, 2, "20240111", "20240111", 6, 1, 300, true},
        {7, 106, 1, 3, 2, "20240111", "20240111", 6, 1, 300, false},
    };
    for (const TRow& r : rows) {
        AddHead(r.Reference, r.Status, r.Hotel, r.Segment);
        AddLine({r.Line, 1, r.Reference, QLatin1String(r.Arrival), "10:00", QLatin1String(r.Departure), "12:00"});
        SetLine(r.Line, QStringLiteral("Adults"), r.Adults);
        SetLine(r.Line, QStringLiteral("NumberOfRooms"), r.Units);
        SetLine(r.Line, QStringLiteral("TotalPrice"), r.Total);
    }
    // Hotel 1 without segments gives 3 lines, 10 * 1 + 4 * 2 + 3 * 1 = 21 persons and 1325 in
    // total. By segment it splits into 2 lines, 13 persons and 1075 for segment 1, and 1 line, 8
    // persons and 250 for segment 2.
    for (bool bySegment : {false, true}) {
        SCOPED_TRACE(bySegment);
        QMap<std::pair<int, int>, QList<qint64>> expected;
        for (const TRow& r : rows)
            if (r.Counted) {
                // Without segments the key's second half is 0 on both sides, as the Segment column
                // is then not read.
                QList<qint64>& sum = expected[{r.Hotel, bySegment ? r.Segment : 0}];
                sum.resize(3);
                sum[0] += 1;
                sum[1] += qint64(r.Adults) * qMax(r.Units, 1);
                sum[2] += r.Total;
            }
        THallLineFX q;
        q.OfficeHotelManagerReservation(QStringLiteral("20240110"), QStringLiteral("20240112"), QStringLiteral("1,2"),
                                        bySegment, QString());
        QMap<std::pair<int, int>, QList<qint64>> found;
        for (q.Open(); !q.Eof(); q.Next())
            found[{q.FieldByName(QStringLiteral("HotelNumber")).toInt(),
                   bySegment ? q.FieldByName(QStringLiteral("Segment")).toInt() : 0}] = {
                q.FieldByName(QStringLiteral("LineCount")).toLongLong(),
                q.FieldByName(QStringLiteral("Pax")).toLongLong(),
                qint64(q.FieldByName(QStringLiteral("TotalPrice")).value<TCurrency>().ToDouble())};
        EXPECT_EQ(found, expected);
    }
    THallLineFX business;
    EXPECT_EQ(Select<THallLineFX>(
                  [&](THallLineFX& x) {
                      x.OfficeHotelManagerReservation(QStringLiteral("20240110"), QStringLiteral("20240112"),
                                                      QStringLiteral("-1"), true, QStringLiteral("2"));
                  },
                  QStringLiteral("HotelNumber")),
              QList<int>({1, 2, 3}));
}

} // namespace

} // namespace vendrix
