// One reservation's arrangement lines as the selects give them, on both engines:
// the person's line list from the views with the pieces that fall to a person,
// copies, extras of a period and outside it, the extras window, the key-card
// add-ons, counts and the twins of a line on sub-reservations.

#include "ArrangementFixture.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "core/OrvantaException.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

using ArrangementSelects = TArrangementTest;

// The first column of every row of the select, opened on the read-only state.
template <typename TSelect>
QList<int> Lines(TSelect ASelect, const QString& AColumn = QStringLiteral("ArrangementLineNumber"))
{
    TArrangementLineFX q;
    ASelect(q);
    q.Open();
    // The list keeps the row order of the select. Tests that compare it unsorted therefore check
    // the order too, and a select without rows gives an empty list.
    QList<int> lines;
    for (; !q.Eof(); q.Next())
        lines << q.FieldByName(AColumn).toInt();
    return lines;
}

TEST_F(ArrangementSelects, APersonsLineListReadsTheViewsInTheDaysOrder)
{
    const QString dayStart = QStringLiteral("06:00");
    struct Case {
        const char* Name;
        int Guest;
        QDate Date;
        bool PacketsOnSubres;
        QList<int> Lines;
    };
    // Guest 0 stands for the whole reservation here, and an invalid QDate means no limit to one
    // day. RoomExtra is tied to person 1 but also bound to the room, so it shows up for that
    // person only when PacketsOnSubres is true. FreeExtra is shared, so persons 1 and 2 both get
    // it.
    const Case cases[] = {
        {"the head sees every line of the reservation", 0, QDate(), false, {Packet, FreePacket, RoomExtra, FreeExtra}},
        {"one day", 0, QDate(2024, 1, 11), false, {FreePacket, RoomExtra}},
        {"a person without the room-bound lines", 1, QDate(), false, {FreeExtra}},
        {"a person with them", 1, QDate(), true, {RoomExtra, FreeExtra}},
        {"the other person", 2, QDate(), false, {FreeExtra}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines([&](TArrangementLineFX& q) {
                      q.SelectForReservation(kReference, c.Guest, dayStart, c.Date, c.PacketsOnSubres);
                  }),
                  c.Lines)
            << c.Name;
    // The shared extra of 3 pieces falls to each person by its own head count.
    EXPECT_EQ(Lines([&](TArrangementLineFX& q) { q.SelectForReservation(kReference, 1, dayStart, QDate(), true); },
                    QStringLiteral("SpecPieces")),
              (QList<int>{1, 1}));
    // Limited to the 10th, the list has the packet line as its first row, so the joined ware and
    // group columns can be checked against known values.
    TArrangementLineFX head;
    head.SelectForReservation(kReference, 0, dayStart, QDate(2024, 1, 10), false);
    head.Open();
    ASSERT_FALSE(head.Eof());
    EXPECT_EQ(head.FieldByName(QStringLiteral("RealWareName")).toString(), QStringLiteral("Breakfast"));
    EXPECT_EQ(head.FieldByName(QStringLiteral("GroupSortNumber")).toInt(), 3);
    EXPECT_EQ(head.FieldByName(QStringLiteral("WareGroupName")).toString(), QStringLiteral("Food"));
}

TEST_F(ArrangementSelects, ExtrasOfAPeriodAndOutsideItAreTheFreeOnes)
{
    // A free extra the day before arrival and one of the stay's last day.
    const int before = AddLine({"20240109", "12:00", 52, 8.0, 1, QVariant()});
    // The selects below ask for guest 1, so a new line has to be linked to that person to be
    // found.
    Person(before, 1);
    // The last value is the packet item. NULL makes the line an extra, just as 0 does.
    const int lastDay = AddLine({"20240113", "12:00", 52, 8.0, 1, QVariant()});
    Person(lastDay, 1);
    struct Case {
        const char* Name;
        bool Outside;
        QDate From;
        QDate To;
        QList<int> Lines;
    };
    // RoomExtra lies on the 11th, inside every multi-day period here, yet it is expected nowhere
    // because it is bound to the room. Both bounds belong to the period: with an end on the 13th
    // lastDay is inside, with an end on the 12th it moves outside while FreeExtra of the 12th
    // stays inside.
    const Case cases[] = {
        {"within the stay, both days included", false, QDate(2024, 1, 10), QDate(2024, 1, 13), {FreeExtra, lastDay}},
        {"one day", false, QDate(2024, 1, 12), QDate(2024, 1, 12), {FreeExtra}},
        {"outside the stay", true, QDate(2024, 1, 10), QDate(2024, 1, 13), {before}},
        {"outside a shorter stay", true, QDate(2024, 1, 10), QDate(2024, 1, 12), {before, lastDay}},
    };
    for (const Case& c : cases) {
        QList<int> got = Lines([&](TArrangementLineFX& q) {
            if (c.Outside)
                q.SelectArrExtrasLinesOutsidePeriod(kReference, 1, c.From, c.To);
            else
                q.SelectArrExtrasLinesForPeriod(kReference, 1, c.From, c.To);
        });
        // Row order is not part of this check. The expected lists are written in rising line
        // number, so the result is sorted to match.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.Lines) << c.Name;
    }
    // The range is not cut to the stay: the extra of the 9th, a day before arrival, gives the
    // first date and the one of the 13th the last.
    TArrangementLineFX range;
    range.SelectArrExtrasMinMaxDateForReferenceNumberGuestNumber(kReference, 1);
    range.Open();
    EXPECT_EQ(range.FieldByName(QStringLiteral("FirstDate")).toString(), QStringLiteral("20240109"));
    EXPECT_EQ(range.FieldByName(QStringLiteral("LastDate")).toString(), QStringLiteral("20240113"));
}

TEST_F(ArrangementSelects, CopiesTakeTheRoomBoundLinesOrThePersonsExtras)
{
    struct Case {
        const char* Name;
        void (*Select)(TArrangementLineFX&);
        QList<int> Lines;
    };
    // The lambdas capture nothing, because only then do they convert to the plain function pointer
    // in Select. What each case expects stands in the list after this one.
    const Case cases[] = {
        {"room-bound lines of the reservation", [](TArrangementLineFX& q) { q.SelectForReservationCopy(100, 0); }, {}},
        {"room-bound lines of person 1", [](TArrangementLineFX& q) { q.SelectForReservationCopy(100, 1); }, {}},
        {"the extras of person 1", [](TArrangementLineFX& q) { q.SelectArrExtrasLinesForReservationCopy(100, 1); }, {}},
        {"the head has no extras", [](TArrangementLineFX& q) { q.SelectArrExtrasLinesForReservationCopy(100, 0); }, {}},
        {"every column of person 1's extras",
         [](TArrangementLineFX& q) { q.SelectArrExtrasForReferenceNumberGuestNumber(100, 1); },
         {}},
        {"packet lines of room line 7000",
         [](TArrangementLineFX& q) { q.SelectArrPacketlinesForReferenceNumberGuestNumber(100, 0, 7000, true); },
         {}},
        {"notes of packet lines", [](TArrangementLineFX& q) { q.SelectForArrLineNotesCopy(100, 0); }, {}},
    };
    // Paired with the cases by position, so a new case needs its entry at the same index. Guest 0
    // means different things: the room-bound copy then takes the lines of all persons, RoomExtra
    // included, while the extras copy looks at the head alone and finds none.
    const QList<QList<int>> expected = {
        {Packet, RoomExtra}, {RoomExtra}, {RoomExtra, FreeExtra}, {}, {RoomExtra, FreeExtra}, {Packet}, {},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // The notes case, at index 6, returns packet items instead of line numbers. It is compared
        // with items 5 and 6, and its entry in the expected list only keeps the positions aligned.
        const bool notes = i == 6;
        QList<int> got = Lines(cases[i].Select,
                               notes ? QStringLiteral("PacketItemNumber") : QStringLiteral("ArrangementLineNumber"));
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, (notes ? QList<int>{5, 6} : expected[i])) << cases[i].Name;
    }
}

TEST_F(ArrangementSelects, TheExtrasWindowListsFreeLinesWithTheirDepartments)
{
    TArrangementLineFX extras;
    extras.SelectForExtras(kReference, 1, QDate(), QDate(), 0);
    extras.Open();
    // Person 1 also has RoomExtra, but being room-bound it stays out of this window.
    ASSERT_EQ(extras.RecordCount(), 1);
    EXPECT_EQ(extras.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt(), FreeExtra);
    EXPECT_EQ(extras.FieldByName(QStringLiteral("Departments")).toString(), QStringLiteral("2"));
    EXPECT_EQ(extras.FieldByName(QStringLiteral("PKDepartments")).toString(), QStringLiteral("2"));
    EXPECT_EQ(extras.FieldByName(QStringLiteral("WareName")).toString(), QStringLiteral("Wine"));
    struct Case {
        const char* Name;
        int Guest;
        int WareGroup;
        int Count;
    };
    // Ware group 0 means no limit to a group. A count without hits still comes as one row holding
    // 0, not as an empty result. For the head the line shared by two persons counts once.
    const Case cases[] = {
        {"person 1", 1, 0, 1}, {"of the group", 1, 5, 1}, {"of another group", 1, 6, 0}, {"the head", 0, 0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(Lines([&](TArrangementLineFX& q) { q.SelectForCountExtras(kReference, c.Guest, c.WareGroup); },
                        QStringLiteral("ExtrasCount")),
                  QList<int>{c.Count})
            << c.Name;
    // A start on the 13th with an open end leaves out the extra of the 12th.
    EXPECT_TRUE(Lines([&](TArrangementLineFX& q) {
                    q.SelectForExtras(kReference, 1, QDate(2024, 1, 13), QDate(), 0);
                }).isEmpty());
    // Unlike the window's select, this one does return the room-bound extra of the 11th.
    EXPECT_EQ(Lines([&](TArrangementLineFX& q) {
                  q.SelectForArrangementExtrasAllDays(kReference, 1, QDate(2024, 1, 11), QDate(2024, 1, 11), false);
              }),
              QList<int>{RoomExtra});
    EXPECT_EQ(Lines([&](TArrangementLineFX& q) { q.SelectOnlyExtras(kReference, 0, false, true); }).size(), 2);
}

TEST_F(ArrangementSelects, CountsDaysAndAddOnsOfAReservation)
{
    EXPECT_EQ(TArrangementLineFX::GetCountForReservation(kReference), 5); // the shared extra counts twice
    EXPECT_EQ(TArrangementLineFX::GetCountForReservation(101), 0);
    TArrangementLineFX days;
    // Each day comes once, even the 11th, which has both FreePacket and RoomExtra.
    days.SelectDate(kReference);
    days.Open();
    QStringList got;
    for (; !days.Eof(); days.Next())
        got << days.FieldByName(QStringLiteral("Date")).toString();
    EXPECT_EQ(got, (QStringList{QStringLiteral("20240110"), QStringLiteral("20240111"), QStringLiteral("20240112")}));
    // Ware 52 is the one on FreeExtra. Person 2 shares that line and so gets add-on 3, while the
    // head has no link to it and gets nothing.
    db.Exec("INSERT INTO WareIntKeyCardAddonsXtab (FK_WareNumber, FK_IntKeyCardAddons) VALUES (52, 3)");
    EXPECT_EQ(Lines([](TArrangementLineFX& q) { q.SelectAddons(100, 2); }, QStringLiteral("FK_IntKeyCardAddons")),
              QList<int>{3});
    EXPECT_TRUE(
        Lines([](TArrangementLineFX& q) { q.SelectAddons(100, 0); }, QStringLiteral("FK_IntKeyCardAddons")).isEmpty());
}

TEST_F(ArrangementSelects, ALineIsFoundByItsContent)
{
    // The time is set here so that every value of the search is known to the test.
    db.Exec(QStringLiteral("UPDATE ArrangementLines SET PacketItemTime = '07:30' WHERE ArrangementLineNumber = %1")
                .arg(Packet));
    TArrangementLineData data;
    data.ReferenceNumber = kReference;
    data.Date = QStringLiteral("20240110");
    data.PacketItemTime = QStringLiteral("07:30");
    data.WareNumber = 50;
    data.Price = TCurrency::FromDouble(10.0);
    EXPECT_EQ(TArrangementLineFX::GetArrangementLineNumber(data), Packet);
    // One differing value is enough to miss: the same line asked for at 11.00 instead of 10.00
    // answers -1, the value for not found.
    data.Price = TCurrency::FromDouble(11.0);
    EXPECT_EQ(TArrangementLineFX::GetArrangementLineNumber(data), -1);
}

TEST_F(ArrangementSelects, TwinsOnSubReservationsNeedTheirNumbers)
{
    // Reservations 200 and 201 become subs of 100, so lines on them can be twins of a line on the
    // main reservation.
    db.Exec("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub) VALUES (100, 200)");
    db.Exec("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub) VALUES (100, 201)");
    // Same date, time, ware and price as FreeExtra. The piece count differs, 1 against 3, and does
    // not stop the match.
    const int twin = AddLine({"20240112", "02:30", 52, 8.0, 1, 0});
    Person(twin, 0, 200);
    // Only the price, 9.00 instead of 8.00, keeps this line from being a twin, although its
    // reservation is in the list.
    const int otherPrice = AddLine({"20240112", "02:30", 52, 9.0, 1, 0});
    Person(otherPrice, 0, 201);
    InUnit([&](TDbState* state) {
        TArrangementMultiRes params;
        params.State = state;
        params.SrcArrangementLineNumber = FreeExtra;
        params.MainCourseRefno = kReference;
        params.RefNosToChangeCSV = QStringLiteral("200, 201");
        TArrangementLineFX q(state);
        q.SelectForArrangementMultiResChange(params);
        q.Open();
        // Inside the lambda a failed ASSERT leaves only the lambda, not the whole test.
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt(), twin);
        // The list must consist of numbers: an empty text, a number followed by other text and a
        // plain word are each refused. The exception comes from the select call itself, before
        // anything is opened.
        for (const char* bad : {"", "200; DROP TABLE Ware", "x"}) {
            params.RefNosToChangeCSV = QString::fromLatin1(bad);
            TArrangementLineFX refused(state);
            EXPECT_THROW(refused.SelectForArrangementMultiResChange(params), EOrvantaException) << bad;
        }
    });
}

} // namespace

} // namespace vendrix
