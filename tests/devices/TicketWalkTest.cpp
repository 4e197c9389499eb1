// The walk over a guest's ticket lines: lines merged by time and by day into one
// ticket, a kind that never merges, the guard against a line offered twice, and
// a refused ticket that leaves the walk going on and names the ticket.

#include "devices/tickets/TicketWalk.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

const QDate kDay(2026, 3, 10);
const QTime kDayStart(8, 0);

// A line of guest 1 on day ADay (0 = kDay) from AArrival to ADeparture ("hh:mm").
TTicketLine Line(int AId, int ADay, const char* AArrival, const char* ADeparture, int AKind = 1, int ABookTime = 0)
{
    const QDate day = kDay.addDays(ADay);
    return {AId,
            1,
            QDateTime(day, QTime::fromString(QLatin1String(AArrival), QStringLiteral("HH:mm"))),
            QDateTime(day, QTime::fromString(QLatin1String(ADeparture), QStringLiteral("HH:mm"))),
            AKind,
            ABookTime,
            QStringLiteral("Ticket"),
            QStringLiteral("Concert")};
}

// Each ticket as "first line id:line count:departure (day offset + hh:mm)".
QStringList Tickets(const QList<TTicketLine>& ALines, const QList<TTicketOutcome>& AOutcomes)
{
    QStringList tickets;
    for (const TTicketOutcome& outcome : AOutcomes)
        tickets << QStringLiteral("%1:%2:%3+%4")
                       .arg(ALines.at(outcome.Span.First).Id)
                       .arg(outcome.Span.Count)
                       .arg(kDay.daysTo(outcome.Span.Departure.date()))
                       .arg(outcome.Span.Departure.time().toString(QStringLiteral("HH:mm")));
    return tickets;
}

QList<TTicketOutcome> PrintAll(const QList<TTicketLine>& ALines)
{
    return WalkTickets(ALines, kDayStart, [](const TTicketSpan&) { return QString(); });
}

struct TMergeCase {
    const char* Name;
    QList<TTicketLine> Lines;
    QStringList Tickets;
};

} // namespace

TEST(TicketWalk, LinesMergeByTimeOrByDayIntoOneTicketAsTheKindSays)
{
    const QList<TMergeCase> cases{
        {"by time: the next line starts within a minute of the end",
         {Line(1, 0, "09:00", "10:59"), Line(2, 0, "11:00", "12:00"), Line(3, 0, "12:05", "13:00")},
         {"1:2:0+12:00", "3:1:0+13:00"}},
        {"by time: a line ending a minute before the day starts takes the next day's start",
         {Line(1, 0, "07:00", "07:59"), Line(2, 1, "08:00", "08:30")},
         {"1:2:1+08:30"}},
        {"by time: a day and two minutes later is another ticket",
         {Line(1, 0, "07:00", "07:59"), Line(2, 1, "08:01", "08:30")},
         {"1:1:0+07:59", "2:1:1+08:30"}},
        {"by day: three consecutive days end on the third at the start plus the booking time",
         {Line(1, 0, "09:00", "10:00", 1, 30), Line(2, 1, "09:00", "10:00", 1, 30),
          Line(3, 2, "09:00", "10:00", 1, 30)},
         {"1:3:2+09:30"}},
        {"by day: a day between is another ticket",
         {Line(1, 0, "09:00", "10:00", 1, 30), Line(2, 2, "09:00", "10:00", 1, 30)},
         {"1:1:0+09:30", "2:1:2+09:30"}},
        {"a kind that does not merge is one ticket a line",
         {Line(1, 0, "10:00", "11:00", 0), Line(2, 0, "11:00", "12:00", 0)},
         {"1:1:0+11:00", "2:1:0+12:00"}},
    };
    for (const TMergeCase& c : cases)
        EXPECT_EQ(Tickets(c.Lines, PrintAll(c.Lines)), c.Tickets) << c.Name;
}

TEST(TicketWalk, TheGuardPrintsNoLineTwiceAndKeepsEqualLinesOfDifferentGuests)
{
    TTicketLine other = Line(1, 0, "09:00", "10:00", 0);
    other.GuestNumber = 2;
    const QList<TTicketLine> lines{Line(1, 0, "09:00", "10:00", 0), Line(1, 0, "09:00", "10:00", 0), other,
                                   Line(2, 0, "11:00", "12:00", 0)};
    const QList<TTicketOutcome> outcomes = PrintAll(lines);
    ASSERT_EQ(outcomes.size(), 3);
    EXPECT_EQ(outcomes.at(0).Span.First, 0);
    EXPECT_EQ(outcomes.at(1).Span.First, 2); // guest 2's line 1
    EXPECT_EQ(outcomes.at(2).Span.First, 3);
}

TEST(TicketWalk, ARefusedTicketIsNotPrintedAndTheWalkGoesOn)
{
    const QList<TTicketLine> lines{Line(1, 0, "09:00", "10:00", 0), Line(2, 0, "11:00", "12:00", 0)};
    QList<int> offered;
    const QList<TTicketOutcome> outcomes = WalkTickets(lines, kDayStart, [&](const TTicketSpan& ASpan) {
        offered << lines.at(ASpan.First).Id;
        return offered.size() == 1 ? QStringLiteral("no printer") : QString();
    });
    EXPECT_EQ(offered, (QList<int>{1, 2}));
    ASSERT_EQ(outcomes.size(), 2);
    EXPECT_FALSE(outcomes.at(0).Printed);
    EXPECT_EQ(outcomes.at(0).Refusal, QStringLiteral("no printer"));
    EXPECT_TRUE(outcomes.at(1).Printed);
    EXPECT_TRUE(WalkTickets(lines, kDayStart, nullptr).isEmpty());
}

} // namespace vendrix

namespace vendrix {

TEST(TicketWalk, ARefusalNamesTheTicketAndWhatIsMissing)
{
    const TTicketLine line = Line(7, 0, "09:00", "10:00");
    const struct {
        TTicketRefusal Refusal;
        const char* Text;
    } cases[]{
        {{TTicketRefusal::TemplateOrPrinterMissing, {}, QStringLiteral("FRONT"), QStringLiteral("Lobby"), {}},
         "Ticket \"Concert\" of 2026-03-10 09:00 is not printed: Print ticket require Template and Printer in "
         "Terminal setup are specified ('[empty]', 'Lobby', 'FRONT')"},
        {{TTicketRefusal::TemplateOrPrinterMissing, QStringLiteral("Entry"), {}, {}, {}},
         "Ticket \"Concert\" of 2026-03-10 09:00 is not printed: Print ticket require Template and Printer in "
         "Terminal setup are specified ('Entry', '[empty]', '[empty]')"},
        {{TTicketRefusal::TerminalNotFound, QStringLiteral("Entry"), QStringLiteral("GONE"), {}, {}},
         "Ticket \"Concert\" of 2026-03-10 09:00 is not printed: Terminal not found ('GONE')"},
        {{TTicketRefusal::PrinterNotOnHost, QStringLiteral("Entry"), QStringLiteral("FRONT"), QStringLiteral("Lobby"),
          QStringLiteral("BACK")},
         "Ticket \"Concert\" of 2026-03-10 09:00 is not printed: Printer set up on Terminal not accessible on "
         "process Host ('Lobby', 'FRONT', 'BACK').\nInstall the printer on host."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TicketRefusalText(line, c.Refusal), QString::fromUtf8(c.Text));
}

} // namespace vendrix
