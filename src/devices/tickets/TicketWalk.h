#pragma once

// The walk over a guest's ticket lines: which lines one ticket covers (merged by
// time or by day when the output kind joins consecutive lines), the guard that
// offers no line twice, and the outcome of each ticket. A ticket the printer
// refuses is not printed, and the walk goes on with the next one.

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QTime>

#include <functional>

namespace vendrix {

// One row of the ticket lines, in the order the walk runs (template, then start).
struct TTicketLine {
    int Id = 0; // the arrangement line number
    int GuestNumber = 0;
    QDateTime Arrival;
    QDateTime Departure;
    int Kind = 0;              // non-zero: consecutive lines make one ticket
    int BookTimeInMinutes = 0; // below 1: merged by time, else by day
    QString TemplateName;
    QString WareText;
};

// The lines [First, First + Count) that one ticket covers, its start and its end.
struct TTicketSpan {
    int First = 0;
    int Count = 0;
    QDateTime Arrival;
    QDateTime Departure;
};

// The ticket that starts at AFrom. ADayStart is the time a hotel day starts.
TTicketSpan TicketSpanAt(const QList<TTicketLine>& ALines, int AFrom, QTime ADayStart);

// Offers each line of a guest once: a line offered again is not valid, while
// equal line numbers of different guests are different lines.
class TTicketLoopGuard {
public:
    bool IsValid(const TTicketLine& ALine);

private:
    QSet<QPair<int, int>> FSeen;
};

struct TTicketOutcome {
    TTicketSpan Span;
    bool Printed = false;
    QString Refusal; // why the ticket was not printed; empty when printed
};

// Why a ticket is not printed, with the names the refusal shows.
struct TTicketRefusal {
    enum TReason { TerminalNotFound, PrinterNotOnHost, TemplateOrPrinterMissing };
    TReason Reason = TemplateOrPrinterMissing;
    QString TemplateName;
    QString TerminalName;
    QString PrinterName;
    QString HostTerminalName; // the terminal this process runs on
};

// The refusal's text, naming the ticket by its first line's ware and start.
QString TicketRefusalText(const TTicketLine& ALine, const TTicketRefusal& ARefusal);

// Prints one ticket; returns an empty text when it is printed, else the refusal.
using TTicketPrinter = std::function<QString(const TTicketSpan&)>;

// The tickets of ALines in order, each given to APrint once.
QList<TTicketOutcome> WalkTickets(const QList<TTicketLine>& ALines, QTime ADayStart, const TTicketPrinter& APrint);

} // namespace vendrix
