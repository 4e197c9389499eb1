#pragma once
// One print request of a reservation guest's arrangement tickets: the ticket
// lines read, then each ticket printed on the printer of the workstation's
// ticket rule (the one the first ticket went to for the ones after it). A
// ticket is refused with its reason when the rule's terminal is unknown or names
// no printer, and the walk goes on with the next one.

#include "devices/tickets/TicketML.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace vendrix {

class TOutputRuleClientMX;

class TTicketXX {
public:
    TTicketXX() = default;

    TTicketML& TicketML() { return FML; }
    // Opens the ticket dialog on this controller, which then prints from it.
    std::function<void(TTicketXX&)> OnTicketDlg;
    // The printer the tickets go to; empty until the first has found it.
    QString PrinterName;

    // Prints the guest's tickets from ADateStamp on; false when the dialog was
    // opened instead (AShowPrintDlg and a dialog bound). Nothing prints without a
    // signed-in user or without ticket lines.
    bool PrintTicket(int AReferenceNumber, int AGuestNumber, const QDateTime& ADateStamp, bool AShowPrintDlg);
    // The walk over the read lines, through ARules (the workstation's when none).
    QList<TTicketOutcome> PrintTickets(TOutputRuleClientMX* ARules = nullptr);

private:
    QString PrintOne(TOutputRuleClientMX& ARules, const TTicketSpan& ASpan);

    TTicketML FML;
};

} // namespace vendrix
