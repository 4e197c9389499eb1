// The arrival list of rooms over a small hotel: a group arriving on the day, a
// stay begun the day before, a cancelled reservation, one whose room line was
// moved to the next day and a day stay. Every case is checked against a recount
// the test makes from its own table of the rows written.

#include "ListFixture.h"
#include "core/OrvantaException.h"

#include <algorithm>

namespace vendrix {

namespace {

class RoomLists : public TListTest {
protected:
    // One reservation row on its room line, as written.
    struct TStay {
        int Reference;
        int Guest;
        int Line;
        QString Arrival, Departure; // the row's own dates
        QString ArrivalTime;        // a person's own arrival time
        int Status = 0;
    };
    // One room line, as written.
    struct TRoomLine {
        int Line;
        QString Arrival, Departure;
        int Room, Rooms, Adults;
        int TotalPrice;
    };

    const QList<TRoomLine> kLines{
        {1, QStringLiteral("20240610"), QStringLiteral("20240612"), 1, 2, 2, 1800},
        {2, QStringLiteral("20240610"), QStringLiteral("20240612"), 2, 1, 1, 900},
        // Begun the day before, staying over the day.
        {3, QStringLiteral("20240609"), QStringLiteral("20240612"), 0, 1, 1, 300},
        // Cancelled.
        {4, QStringLiteral("20240610"), QStringLiteral("20240612"), 0, 1, 1, 300},
        // Moved to the next day: the head's own arrival stays on the day.
        {5, QStringLiteral("20240611"), QStringLiteral("20240613"), 0, 1, 2, 600},
        // A day stay.
        {6, QStringLiteral("20240610"), QStringLiteral("20240610"), 0, 1, 1, 100},
    };
    const QList<TStay> kStays{
        {42, 0, 1, QStringLiteral("20240610"), QStringLiteral("20240612"), QString()},
        {42, 1, 1, QStringLiteral("20240610"), QStringLiteral("20240612"), QStringLiteral("14:00")},
        {42, 2, 1, QStringLiteral("20240610"), QStringLiteral("20240612"), QStringLiteral("18:30")},
        {42, 3, 2, QStringLiteral("20240610"), QStringLiteral("20240612"), QString()},
        {43, 0, 3, QStringLiteral("20240609"), QStringLiteral("20240612"), QString()},
        {44, 0, 4, QStringLiteral("20240610"), QStringLiteral("20240612"), QString(), 7},
        {45, 0, 5, QStringLiteral("20240610"), QStringLiteral("20240613"), QString()},
        {45, 1, 5, QStringLiteral("20240611"), QStringLiteral("20240612"), QStringLiteral("09:00")},
        {46, 0, 6, QStringLiteral("20240610"), QStringLiteral("20240610"), QString()},
    };

    void Hotel()
    {
        for (const TRoomLine& l : kLines) {
            Line({l.Line, l.Arrival, l.Departure, l.Room, l.Rooms, l.TotalPrice});
            Set(QStringLiteral("UPDATE ReservationRoomline SET Adults = %1 WHERE LINENUMBER = %2")
                    .arg(l.Adults)
                    .arg(l.Line));
        }
        for (const TStay& s : kStays) {
            if (s.Guest == 0) {
                Head(s.Reference, QStringLiteral("Head%1").arg(s.Reference), s.Arrival, s.Departure, s.Status);
                Link(s.Reference, 0, s.Line);
            } else {
                Person(s.Reference, s.Guest, s.Line, QStringLiteral("G%1").arg(s.Guest),
                       QStringLiteral("Last%1").arg(s.Reference), s.Arrival, s.ArrivalTime);
            }
        }
    }

    const TRoomLine& LineOf(const TStay& AStay) const
    {
        return *std::find_if(kLines.begin(), kLines.end(), [&](const TRoomLine& l) { return l.Line == AStay.Line; });
    }

    struct TSelection {
        QString From, To;
        bool Cancelled = false, DayStays = false;
        QString Before = QString(), After = QString(); // "HH:mm"
    };

    // The rows the list must hold, recounted from the table: reservation/guest/
    // rooms/arrival/pax, a line's rooms on its first row only.
    QStringList Recount(const TSelection& ASel) const
    {
        QStringList rows;
        QList<int> counted;
        for (const TStay& s : kStays) {
            const TRoomLine& l = LineOf(s);
            const bool head = s.Guest == 0;
            const QString arrival = head ? l.Arrival : s.Arrival;
            // A head's time is its line's (none written here): midnight.
            const QString time = head || s.ArrivalTime.isEmpty() ? QStringLiteral("00:00") : s.ArrivalTime;
            if (s.Status == 7 && !ASel.Cancelled)
                continue;
            if (arrival < ASel.From || arrival > ASel.To)
                continue;
            if (!ASel.DayStays && !(s.Departure > s.Arrival))
                continue;
            if (!ASel.Before.isEmpty() && time > ASel.Before)
                continue;
            if (!ASel.After.isEmpty() && time < ASel.After)
                continue;
            const int rooms = counted.contains(l.Line) ? 0 : l.Rooms;
            counted << l.Line;
            const int pax = (head ? l.Adults : 1) * l.Rooms;
            rows << QStringLiteral("%1/%2/%3/%4/%5")
                        .arg(s.Reference)
                        .arg(s.Guest)
                        .arg(rooms)
                        .arg(head ? l.Arrival : s.Arrival)
                        .arg(pax);
        }
        return rows;
    }

    static void Select(TMemQueryTable& AList, const TSelection& ASel)
    {
        AllKinds(AList);
        AList.QueryType = qtArrivalDate;
        AList.BookingType = btRooms;
        AList.IncludeXCancelled = ASel.Cancelled;
        AList.IncludeDayReservations = ASel.DayStays;
        AList.FromDate = QDate::fromString(ASel.From, QStringLiteral("yyyyMMdd")).startOfDay();
        AList.ToDate = QDate::fromString(ASel.To, QStringLiteral("yyyyMMdd")).startOfDay();
        AList.SetArrivalTime(ASel.Before.isEmpty() ? QStringLiteral("23:59") : ASel.Before);
        AList.SetArrivalTimeAfter(ASel.After.isEmpty() ? QStringLiteral("00:00") : ASel.After);
    }
};

const QStringList kFields{QStringLiteral("ReferenceNumber"), QStringLiteral("GuestNumber"),
                          QStringLiteral("NumberOfRooms"), QStringLiteral("ArrivalDate"), QStringLiteral("Pax")};

} // namespace

TEST_F(RoomLists, TheArrivalListHoldsTheRowsArrivingInThePeriodEachLineCountedOnce)
{
    Hotel();
    const QString day = QStringLiteral("20240610"), next = QStringLiteral("20240611");
    struct Case {
        const char* Why;
        TSelection Sel;
    } const cases[] = {
        {"the day: the group alone", {day, day}},
        {"the day with the cancelled", {day, day, true}},
        {"two days: the moved line's head and its person, the day stay", {day, next, false, true}},
        {"the day before too: the stay begun then", {QStringLiteral("20240609"), day}},
        {"arriving by 17:00: no time is midnight", {day, next, false, false, QStringLiteral("17:00")}},
        {"arriving from 10:00: timed persons only", {day, next, false, false, QString(), QStringLiteral("10:00")}},
    };
    TMemQueryTable list;
    for (const Case& c : cases) {
        Select(list, c.Sel);
        list.DoIt();
        const QStringList expected = Recount(c.Sel);
        EXPECT_EQ(Rows(list, kFields), expected) << c.Why;
        EXPECT_EQ(list.AnyData(), !expected.isEmpty()) << c.Why;
    }
}

TEST_F(RoomLists, TheArrivalListShowsTheLinesPricesTimesTheFactorAndItsDayAndNames)
{
    Hotel();
    TMemQueryTable list;
    Select(list, {QStringLiteral("20240610"), QStringLiteral("20240610")});
    list.ShowPrices = true;
    list.VATFactor = TCurrency::FromDouble(1.25);
    list.DoIt();
    ASSERT_TRUE(list.AnyData());
    list.First();
    // The head: its line's total price times the factor; every row the day after.
    EXPECT_EQ(list.FieldByName(QStringLiteral("TotalPrice")).value<TCurrency>(), TCurrency::FromInt(1800 * 5 / 4));
    EXPECT_EQ(list.FieldByName(QStringLiteral("DateStamp")).toString(), QStringLiteral("20240611"));
    EXPECT_EQ(list.FieldByName(QStringLiteral("RoomNumber")).toString(), QStringLiteral("101"));
    list.Next();
    EXPECT_EQ(list.FieldByName(QStringLiteral("FullName")).toString(), QStringLiteral("Last42, G1"));
    EXPECT_EQ(list.FieldByName(QStringLiteral("DateStamp")).toString(), QStringLiteral("20240611"));
}

TEST_F(RoomLists, BlankRegistrationCardsListNoRowsButPrintAndOtherRoomListsAreRefused)
{
    Hotel();
    TMemQueryTable list;
    Select(list, {QStringLiteral("20240610"), QStringLiteral("20240610")});
    list.NumberOfBlankRegistrationCards = 2;
    list.DoIt();
    EXPECT_EQ(list.RecordCount(), 0);
    EXPECT_TRUE(list.AnyData());
    list.NumberOfBlankRegistrationCards = 0;
    list.HotelNumbers = QStringLiteral("1; DROP TABLE Reservations");
    EXPECT_THROW(list.DoIt(), EOrvantaException) << "a hotel list that is not numbers stops the list";
    list.HotelNumbers = QStringLiteral("-1");
    list.DoIt();
    EXPECT_EQ(list.RecordCount(), 4) << "\"-1\" names no hotel";
    list.SpecifyRoomNumbers = QStringLiteral("101");
    EXPECT_THROW(list.DoIt(), EOrvantaException) << "a room filter not applied yet refuses the list";
    list.SpecifyRoomNumbers.clear();
    list.QueryType = qtInHouse;
    EXPECT_THROW(list.DoIt(), EOrvantaException);
}

} // namespace vendrix
