/*
 * Groups a sorted list of ticket lines into tickets and offers each to a print callback.
 * WalkTickets asks the guard whether a line is new, lets TicketSpanAt find how far the ticket
 * starting there reaches, calls the printer and jumps past the covered lines. It touches no
 * database or device, so the outcome depends only on the lines, the day's start and the callback's
 * answers. Lines must come sorted by template and then start, since only neighbours are merged.
 */
#include "devices/tickets/TicketWalk.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

bool Joins(const TTicketLine& AFirst, const TTicketLine& ANext)
{
    return ANext.TemplateName == AFirst.TemplateName && ANext.GuestNumber == AFirst.GuestNumber;
}

QString Tr(const char* AText)
{
    // Translations are looked up under this context name, so changing it would leave these texts
    // untranslated.
    return QCoreApplication::translate("vendrix::TTicketML", AText);
}

QString OrEmpty(const QString& AName)
{
    return AName.isEmpty() ? QStringLiteral("[empty]") : AName;
}

} // namespace

QString TicketRefusalText(const TTicketLine& ALine, const TTicketRefusal& ARefusal)
{
    QString why;
    switch (ARefusal.Reason) {
    case TTicketRefusal::TerminalNotFound:
        why = Tr("Terminal not found ('%1')").arg(ARefusal.TerminalName);
        break;
    case TTicketRefusal::PrinterNotOnHost:
        why = Tr("Printer set up on Terminal not accessible on process Host ('%1', '%2', '%3').\nInstall the "
                 "printer on host.")
                  .arg(OrEmpty(ARefusal.PrinterName), OrEmpty(ARefusal.TerminalName), ARefusal.HostTerminalName);
        break;
    case TTicketRefusal::TemplateOrPrinterMissing:
        why = Tr("Print ticket require Template and Printer in Terminal setup are specified ('%1', '%2', '%3')")
                  .arg(OrEmpty(ARefusal.TemplateName), OrEmpty(ARefusal.PrinterName), OrEmpty(ARefusal.TerminalName));
        break;
    }
    // The three values are filled in by one call, so a "%1" inside a ware text is printed as it
    // stands and not taken for a place marker.
    return Tr("Ticket \"%1\" of %2 is not printed: %3")
        .arg(ALine.WareText, ALine.Arrival.toString(QStringLiteral("yyyy-MM-dd HH:mm")), why);
}

TTicketSpan TicketSpanAt(const QList<TTicketLine>& ALines, int AFrom, QTime ADayStart)
{
    const TTicketLine& first = ALines.at(AFrom);
    TTicketSpan span{AFrom, 1, first.Arrival, first.Departure};
    // Kind 0 keeps each line a ticket of its own, with the line's own end.
    if (first.Kind == 0)
        return span;
    int last = AFrom;
    const auto nextJoins = [&](int ANext) {
        // The bounds check must come first, as at() may not be called past the end. Template and
        // guest are compared with the first line, the times below with the last line taken, so a
        // chain can run over many days.
        if (ANext >= ALines.size() || !Joins(first, ALines.at(ANext)))
            return false;
        const TTicketLine& taken = ALines.at(last);
        const TTicketLine& next = ALines.at(ANext);
        if (first.BookTimeInMinutes < 1) {
            // By time: the next line starts within a minute of the taken line's
            // end, or a day later when that minute is the day's start.
            QDateTime limit = taken.Departure.addSecs(60);
            // With a day start of 00:00, a line ending 5 March 23:59 gives a limit of 6 March
            // 00:00, moved on to 7 March 00:00. A line starting 6 March 10:00 therefore still
            // joins. After an end at 12:00 the limit is simply 12:01.
            if (limit.time() == ADayStart)
                limit = limit.addDays(1);
            return next.Arrival <= limit;
        }
        // By day: the next line ends at most one day after the taken one.
        return taken.Departure.date().daysTo(next.Departure.date()) <= 1;
    };
    while (nextJoins(last + 1))
        ++last;
    const TTicketLine& end = ALines.at(last);
    span.Count = last - AFrom + 1;
    // By day, the end is the last line's start time on its end date plus the booked minutes: a
    // last line on 6 March at 14:00 with 90 minutes ends at 15:30, with 1440 on 7 March at 14:00.
    // This also holds for a ticket of a single line when its Kind isn't 0.
    span.Departure = first.BookTimeInMinutes < 1
                         ? end.Departure
                         : QDateTime(end.Departure.date(), end.Arrival.time()).addSecs(60 * first.BookTimeInMinutes);
    return span;
}

// Asking also records the line, so a second call for the same guest and line number answers false.
// WalkTickets uses this to mark covered lines and ignores the answer.
bool TTicketLoopGuard::IsValid(const TTicketLine& ALine)
{
    const QPair<int, int> key{ALine.GuestNumber, ALine.Id};
    if (FSeen.contains(key))
        return false;
    FSeen.insert(key);
    return true;
}

QList<TTicketOutcome> WalkTickets(const QList<TTicketLine>& ALines, QTime ADayStart, const TTicketPrinter& APrint)
{
    QList<TTicketOutcome> outcomes;
    if (!APrint)
        return outcomes;
    TTicketLoopGuard guard;
    int at = 0;
    while (at < ALines.size()) {
        if (!guard.IsValid(ALines.at(at))) {
            ++at;
            continue;
        }
        const TTicketSpan span = TicketSpanAt(ALines, at, ADayStart);
        // The lines the ticket covers are not offered again.
        for (int i = at + 1; i < at + span.Count; ++i)
            guard.IsValid(ALines.at(i));
        TTicketOutcome outcome{span, false, {}};
        // An exception from the callback isn't caught here and would end the walk without
        // outcomes, so a printer should report failure as a text.
        outcome.Refusal = APrint(span);
        outcome.Printed = outcome.Refusal.isEmpty();
        outcomes.append(outcome);
        // Count is at least 1, so the walk moves forward and ends, whether or not the ticket was
        // printed.
        at += span.Count;
    }
    return outcomes;
}

} // namespace vendrix
