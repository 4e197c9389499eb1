// Whether a folio's reservation row allows the check-out, on a database: the
// course and group mains with active sub-reservations, rows without room lines
// (and their departures that are no date), early check-outs, another guest's
// folio, table bookings, and the program's answer to the folio manager.

#include "FolioReservationFixture.h"
#include "data/sets/BaseQuery.h"
#include "folio/manager/FolioHooks.h"
#include "reservations/ReservationFX.h"
#include "support/RecordingLog.h"

#include <gtest/gtest.h>
#include <vector>

namespace vendrix {

namespace {

// Builds small reservations in a test database and checks whether a folio may check out on them.
// The fixture's helpers write the mains, rows, room lines, hall lines and links. TReservationFX
// then reads them back and answers, and the last test asks the same through TFolioHooks.
// Expectations rest on a system date of 10 June 2024, so a departure of 20240611 is tomorrow. Most
// tests store all their reservations before the first question, so an answer that strayed into
// another reservation's rows would show.
class CheckoutReadiness : public TFolioReservationTest {
protected:
    // Verdict and code are kept apart because a refusal can leave the code at rcfNone, as the case
    // of another guest's folio expects.
    struct TAnswer {
        bool Result;
        TResultCodeFolio Code;
    };
    // The read copy of the folio opened for the loaded person and asked on its row.
    static TAnswer Ask(int AReference, int ALoaded, int AFolioGuest, TEarlyCheckOutStatus AEarly, bool ACanEarly)
    {
        // Reference and guest are set before SelectForFolio, which selects by them.
        TReservationFX q;
        q.Properties().SetReferenceNumber(AReference);
        q.Properties().SetGuestNumber(ALoaded);
        q.SelectForFolio();
        q.Open();
        // The copy opened for a person also holds the head's row, so the cursor is placed on the
        // loaded person before CanCheckout judges the current row.
        EXPECT_TRUE(q.Locate(QStringLiteral("GuestNumber"), {ALoaded}));
        // The code starts at rcfNone, so a case expecting rcfNone also shows that CanCheckout
        // reported no reason of its own.
        TAnswer answer{false, rcfNone};
        answer.Result = q.CanCheckout(answer.Code, AFolioGuest, ALoaded, AEarly, ACanEarly);
        return answer;
    }
};

// All thirteen reservations are stored first and then asked through Ask, one table row per rule.
// Where two rules could apply, the expected code shows which one answers.
TEST_F(CheckoutReadiness, TheRowsAnswerInTheirOrder)
{
    // 400 a course main with company 401 confirmed, 410 with company 411
    // cancelled; 500 a group main with a person in house on a shared line, 510
    // the same without room lines; 600 and 610 without lines departing tomorrow
    // and today, 620 to 640 without lines and a departure that is no date; 700 in
    // house with a line, 710 out of house.
    for (int reference : {400, 401, 410, 411, 500, 510, 600, 610, 620, 630, 640, 700, 710})
        Main(reference);
    // The last number of a row is its status: 0 confirmed, 5 in house, 6 out of house, 7
    // cancelled. Both course mains depart on the system date and have a room line, so just their
    // company's status tells 400 from 410.
    AddRow({400, 0, "20240608", "", "20240610", "", 0, 0, 0, 5});
    AddRow({401, 0, "20240608", "", "20240610", "", 0, 0, 0, 0});
    AddRow({410, 0, "20240608", "", "20240610", "", 0, 0, 0, 5});
    AddRow({411, 0, "20240608", "", "20240610", "", 0, 0, 0, 7});
    Line({1, "20240608", "20240610"});
    Link(400, 0, 1);
    Line({2, "20240608", "20240610"});
    Link(410, 0, 2);
    // A course's main is linked to itself as well as to its companies; the pair 400/400 is what
    // marks 400 as a main. Spelling out std::pair in the first element lets the others be plain
    // braces.
    for (const auto& [main, sub] : {std::pair{400, 400}, {400, 401}, {410, 410}, {410, 411}})
        Course(main, sub);
    AddRow({500, 0, "20240608", "", "20240610", "", 0, 0, 0, 5});
    AddRow({500, 1, "20240608", "", "20240610", "", 0, 0, 0, 5});
    Line({3, "20240608", "20240610"});
    Link(500, 0, 3);
    Link(500, 1, 3);
    AddRow({510, 0, "20240608", "", "20240610", "", 0, 0, 0, 5});
    AddRow({510, 1, "20240608", "", "20240610", "", 0, 0, 0, 5});
    AddRow({600, 0, "20240608", "", "20240611", "", 0, 0, 0, 5});
    AddRow({610, 0, "20240608", "", "20240610", "", 0, 0, 0, 5});
    // Compared as plain text with 20240610, both the empty departure and 20240230 would sort
    // earlier and look like a departure already past. The expected refusals therefore need the
    // text to be checked as a real date.
    AddRow({620, 0, "20240608", "", "", "", 0, 0, 0, 5});
    AddRow({630, 0, "20240608", "", "x", "", 0, 0, 0, 5});
    AddRow({640, 0, "20240608", "", "20240230", "", 0, 0, 0, 5});
    AddRow({700, 0, "20240608", "", "20240612", "", 0, 0, 0, 5});
    AddRow({710, 0, "20240608", "", "20240612", "", 0, 0, 0, 6});
    // 700 and 710 have the same dates and a line each and differ in status alone, which isolates
    // the in-house condition of an early check-out.
    for (const auto& [reference, line] : {std::pair{700, 4}, {710, 5}}) {
        Line({line, "20240608", "20240612"});
        Link(reference, 0, line);
    }

    struct Case {
        const char* Name;
        int Reference;
        int Loaded;
        int FolioGuest;
        TEarlyCheckOutStatus Early;
        bool CanEarly;
        TAnswer Expected;
    };
    // Reference, loaded person, folio guest, kind of early check-out, whether early check-out may
    // be asked, then the answer. Reservation 700 appears three times: ecsYes refuses it, the
    // day-room kind lets it go, and folio guest 3 against loaded person 0 is refused without a
    // code.
    const Case cases[] = {
        {"course main with a confirmed company", 400, 0, 0, ecsNo, false, {false, rcfSubReservationExist}},
        {"course main whose company is cancelled", 410, 0, 0, ecsNo, false, {true, rcfNone}},
        {"group main with a person in house", 500, 0, 0, ecsNo, false, {false, rcfSubReservationExist}},
        {"group main without room lines is not asked for its persons", 510, 0, 0, ecsNo, false, {true, rcfNone}},
        {"no room lines, departing after the system date",
         600,
         0,
         0,
         ecsNo,
         false,
         {false, rcfReservationNotDeparture}},
        {"no room lines, departing on the system date", 610, 0, 0, ecsNo, false, {true, rcfNone}},
        {"no room lines, no departure", 620, 0, 0, ecsNo, false, {false, rcfReservationNotDeparture}},
        {"no room lines, a departure that is no date", 630, 0, 0, ecsNo, false, {false, rcfReservationNotDeparture}},
        {"no room lines, a departure on a day no month has",
         640,
         0,
         0,
         ecsNo,
         false,
         {false, rcfReservationNotDeparture}},
        {"early check-out of a row in house", 700, 0, 0, ecsYes, true, {false, rcfReservationNotDeparture}},
        {"early check-out of a row out of house", 710, 0, 0, ecsYes, true, {true, rcfNone}},
        {"early check-out of a day room", 700, 0, 0, ecsArrivalEquelDepartureDate, true, {true, rcfNone}},
        {"another guest's folio", 700, 0, 3, ecsNo, false, {false, rcfNone}},
    };
    for (const Case& c : cases) {
        const TAnswer answer = Ask(c.Reference, c.Loaded, c.FolioGuest, c.Early, c.CanEarly);
        EXPECT_EQ(answer.Result, c.Expected.Result) << c.Name;
        EXPECT_EQ(answer.Code, c.Expected.Code) << c.Name;
    }
}

// A table reservation may close by itself when one table line is all it has. Each refused case
// adds one thing to that, or takes the line away.
TEST_F(CheckoutReadiness, OneTableLineClosesWithItsTable)
{
    struct Case {
        const char* Name;
        int Reference;
        int TableLines;
        int HallLines;
        bool HeadLine;
        bool ActivePerson;
        bool Closes;
    };
    // Name, reference, table lines, hall lines, a room line on the head, an in-house person, and
    // whether it closes.
    const Case cases[] = {
        {"one table line", 1, 1, 0, false, false, true},
        {"two table lines", 2, 2, 0, false, false, false},
        {"a table and a hall line", 3, 1, 1, false, false, false},
        {"a table line and the head's room line", 4, 1, 0, true, false, false},
        {"a table line and a person", 5, 1, 0, false, true, false},
        {"no line at all", 6, 0, 0, false, false, false},
    };
    // Hall line numbers run on across all cases, so no two reservations share one.
    int hall = 0;
    for (const Case& c : cases) {
        Main(c.Reference);
        AddRow({c.Reference, 0, "20240610"});
        // The last argument of HallLine makes the difference: 1 stores a table line, 0 a hall
        // line.
        for (int i = 0; i < c.TableLines; ++i)
            HallLine(++hall, c.Reference, 0, 1);
        for (int i = 0; i < c.HallLines; ++i)
            HallLine(++hall, c.Reference, 0, 0);
        if (c.HeadLine) {
            // The reference doubles as the room line's number, which is unique here because one
            // case alone has such a line.
            Line({c.Reference, "20240610", "20240611"});
            Link(c.Reference, 0, c.Reference);
        }
        if (c.ActivePerson)
            AddRow({c.Reference, 1, "20240610", "", "", "", 0, 0, 0, 5});
    }
    for (const Case& c : cases)
        EXPECT_EQ(TReservationFX::CanCheckoutTableReservation(c.Reference), c.Closes) << c.Name;
    // By now reservation 6 was the last one asked. Asking 1 again must give its own answer and not
    // what the reused statement returned before.
    EXPECT_EQ(TReservationFX::CanCheckoutTableReservation(1), true) << "asked again on the kept statement";
}

// The list is spliced into SQL, so its order must not depend on how the set was written down.
TEST_F(CheckoutReadiness, TheStatusListIsTheOrdinalsInOrder)
{
    struct Case {
        TReservationStatusSet Set;
        bool Parenthesis;
        const char* Text;
    };
    // The sets are written out of ordinal order on purpose: in house (5) before confirmed (0)
    // still gives "0,5". An empty set gives no text even with parentheses asked for, since "()"
    // after IN would be no valid condition in standard SQL.
    const Case cases[] = {
        {{}, false, ""},
        {{}, true, ""},
        {{rsInhouse, rsConfirmed}, false, "0,5"},
        {{rsNoShow, rsTentative, rsProvisional}, true, "(1,4,8)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TReservationFX::StatusSetToCSV(c.Set, c.Parenthesis), QLatin1String(c.Text)) << c.Text;
    TReservationFX q;
    // CreateSQL builds the text without opening the query, so the statement can be inspected
    // without any rows.
    q.SelectCourseCompanyCount({});
    q.CreateSQL();
    EXPECT_FALSE(q.SQLText().contains(QLatin1String("Status IN"))) << "the empty set adds no condition";
}

// Reservation 1 mixes a head, an in-house person, a cancelled one and one without an arrival;
// reservation 2 has a person but no room line at all.
TEST_F(CheckoutReadiness, TheCountsOfAReservation)
{
    Main(1);
    AddRow({1, 0, "20240610", "", "20240612", "", 0, 0, 0, 0});
    AddRow({1, 1, "20240610", "", "20240612", "", 0, 0, 0, 5});
    AddRow({1, 2, "20240610", "", "20240612", "", 0, 0, 0, 7});
    AddRow({1, 3, "", "", "", "", 0, 0, 0, 0}); // still being made
    Line({1, "20240610", "20240612"});
    Link(1, 0, 1);
    Link(1, 1, 1);
    Main(2);
    AddRow({2, 0, "20240610", "", "20240612", "", 0, 0, 0, 0});
    AddRow({2, 1, "20240610", "", "20240612", "", 0, 0, 0, 0});
    struct Case {
        const char* Name;
        int Reference;
        TReservationStatusSet Set;
        int Persons;
        int RoomLinks;
    };
    const Case cases[] = {
        {"active statuses", 1, {rsConfirmed, rsInhouse}, 1, 1},
        {"no row of the list", 1, {rsTentative}, 1, 0},
        {"persons without room lines", 2, {rsConfirmed}, 1, 0},
    };
    for (const Case& c : cases) {
        // Both outputs start at -1, a value no count can have, so an expected 0 proves that the
        // call wrote it.
        int halls = -1;
        int lines = -1;
        EXPECT_EQ(TReservationFX::SubReservationsCount(c.Reference, c.Set, halls, lines), c.Persons) << c.Name;
        EXPECT_EQ(lines, c.RoomLinks) << c.Name;
        EXPECT_EQ(halls, 0) << c.Name;
    }
    TReservationFX q;
    q.Properties().SetReferenceNumber(2);
    q.Properties().SetGuestNumber(0);
    q.SelectForFolio();
    q.Open();
    // The first argument is the person asked for and the second chooses the separate read over the
    // values that came with the row. Both ways have to end in 0 here.
    EXPECT_EQ(q.InhouseSubReservationCount(0, false), 0) << "persons exist, none has a room line";
    EXPECT_EQ(q.InhouseSubReservationCount(2, true), 0) << "a person has none";
    EXPECT_TRUE(q.IsMainInGroupReservation(2, 0));
    EXPECT_FALSE(q.IsMainInGroupReservation(2, 2)) << "a person is no group main";
    EXPECT_TRUE(TReservationFX::IsNameListCreated(1));
    // Reservation 3 was never stored, so this also covers a reference without rows.
    EXPECT_FALSE(TReservationFX::IsNameListCreated(3));
}

// The head's row brings the group answers with it. The test checks that CanCheckout uses them
// without another statement and that the separate reads agree with them.
TEST_F(CheckoutReadiness, AHeadsGroupAnswersReadTogetherAreThoseReadAlone)
{
    // Each head has a room line; its persons are in house (5), out of house (6)
    // or without an arrival date, with or without a line of their own.
    struct Person {
        const char* Arrival;
        int Status;
        bool Line;
    };
    struct Case {
        const char* Name;
        int HeadStatus;
        const char* HeadArrival;
        std::vector<Person> Persons;
        // Whether the head counts as a group main, how many persons in house on a line hold it
        // back, and the code CanCheckout gives.
        bool GroupMain;
        int Holding;
        TResultCodeFolio Code;
    };
    // A person without an arrival date does not make a group, nor does a head without one have a
    // group. A cancelled head is still held back by its person in house, so the head's own status
    // does not matter for that.
    const Case cases[] = {
        {"a head alone", 5, "20240608", {}, false, 0, rcfNone},
        {"a person in house on a line", 5, "20240608", {{"20240608", 5, true}}, true, 1, rcfSubReservationExist},
        {"persons out of house", 5, "20240608", {{"20240608", 6, true}, {"20240608", 6, false}}, true, 0, rcfNone},
        {"no person on a line", 5, "20240608", {{"20240608", 5, false}}, true, 0, rcfNone},
        {"a cancelled head, a person in house",
         7,
         "20240608",
         {{"20240608", 5, true}},
         true,
         1,
         rcfSubReservationExist},
        {"a person still being made", 5, "20240608", {{"", 5, true}}, false, 0, rcfNone},
        {"a head without arrival, one person", 5, "", {{"20240608", 5, true}}, false, 0, rcfNone},
    };
    // Reference and line numbers both start above 900 and count up; each line number is used once
    // over all cases.
    int reference = 900;
    int line = 900;
    for (const Case& c : cases) {
        Main(++reference);
        AddRow({reference, 0, c.HeadArrival, "", "20240612", "", 0, 0, 0, c.HeadStatus});
        Line({++line, "20240608", "20240612"});
        Link(reference, 0, line);
        int guest = 0;
        for (const Person& p : c.Persons) {
            AddRow({reference, ++guest, p.Arrival, "", "20240612", "", 0, 0, 0, p.Status});
            if (p.Line) {
                Line({++line, "20240608", "20240612"});
                Link(reference, guest, line);
            }
        }
    }
    // Back to the start, so that the second pass meets the references in the order they were given
    // out: case one is 901 in both loops.
    reference = 900;
    for (const Case& c : cases) {
        TReservationFX q;
        q.Properties().SetReferenceNumber(++reference);
        q.Properties().SetGuestNumber(0);
        q.SelectForFolio();
        q.Open();
        ASSERT_FALSE(q.IsEmpty()) << c.Name;
        TResultCodeFolio code = rcfNone;
        // The count is taken after Open, so the statement that read the head is not part of the
        // difference.
        const quint64 before = TBaseQuery::StatementsRunOnThisThread();
        // The verdict is left aside and the code compared. These heads depart on 20240612 and
        // still get rcfNone when no person holds them, because the departure rule seen for 600
        // concerns rows without room lines.
        q.CanCheckout(code, 0, 0, ecsNo, false);
        EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread() - before, 0u) << c.Name << ": read with the head's row";
        EXPECT_EQ(code, c.Code) << c.Name;
        // With false the answer comes from the open row, with a reference number from a read of
        // its own; the two must not differ.
        EXPECT_EQ(q.IsMainInGroupReservation(false, 0), c.GroupMain) << c.Name;
        EXPECT_EQ(q.IsMainInGroupReservation(reference, 0), c.GroupMain) << c.Name << ", read alone";
        // The count of holding persons is compared for group mains alone, as it has no meaning for
        // the other heads.
        if (c.GroupMain) {
            EXPECT_EQ(q.InhouseSubReservationCount(0, false), c.Holding) << c.Name;
            EXPECT_EQ(q.InhouseSubReservationCount(0, true), c.Holding) << c.Name << ", read alone";
        }
    }
}

TEST_F(CheckoutReadiness, TheFolioManagersAnswerComesFromTheReservation)
{
    // The program's own registration answers; a room folio of a guest departing
    // tomorrow asks with early check-out allowed.
    Main(800);
    AddRow({800, 0, "20240608", "14:00", "20240611", "10:00", 0, 0, 0, 5});
    Line({1, "20240608", "20240611"});
    Link(800, 0, 1);
    // The third argument allows early check-out. With it, the guest in house until 20240611 is
    // refused as not departing; without it, the same row is let through, because it has a room
    // line.
    EXPECT_EQ(TFolioHooks::CheckoutAnswer(800, 0, true, 0), rcfReservationNotDeparture);
    EXPECT_EQ(TFolioHooks::CheckoutAnswer(800, 0, false, 0), rcfNone);
    // Folio guest 2 against loaded person 0 is the refusal that CanCheckout gives without a code.
    // Handing that rcfNone on would read as consent, so the manager's answer has to be the general
    // error.
    EXPECT_EQ(TFolioHooks::CheckoutAnswer(800, 2, false, 0), rcfReservationCheckoutError)
        << "a refusal without a reason never passes as success";
    // The recording log replaces the global one for a single call, so exactly one entry can be
    // expected.
    TRecordingLog log;
    TAbstractLogBase* previous = GetGlobalLog();
    SetGlobalLog(&log);
    const TResultCodeFolio unknown = TFolioHooks::CheckoutAnswer(801, 0, true, 0);
    // The previous log is put back before the assertions: a failing ASSERT leaves the test at
    // once, and the global pointer would then outlive the local log.
    SetGlobalLog(previous);
    EXPECT_EQ(unknown, rcfReservationCheckoutError) << "a row that is not found never lets the guest go";
    // The entry is read by index below, so the test must stop here if nothing was posted.
    ASSERT_EQ(log.Posted.size(), 1u);
    EXPECT_EQ(log.Posted[0]->EntryType, letWarning);
    EXPECT_EQ(log.Posted[0]->MethodName, QStringLiteral("TReservationFX.CanCheckout"));
    EXPECT_TRUE(log.Values(0).ParseConstArray().join(' ').contains(QStringLiteral("801")))
        << log.Values(0).ParseConstArray().join(' ').toStdString();
}

} // namespace

} // namespace vendrix
