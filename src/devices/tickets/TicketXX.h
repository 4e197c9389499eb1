#pragma once
// One print request of a reservation guest's arrangement tickets: the ticket
// lines read, then each ticket printed on the printer of the workstation's
// ticket rule (the one the first ticket went to for the ones after it). A
// ticket is refused with its reason when the rule's terminal is unknown or names
// no printer, and the walk goes on with the next one. On a direct connection
// (the database parameter "Direct") the printer "SCREEN" counts as none and a
// printer this workstation does not have refuses the ticket.

#include "devices/tickets/TicketML.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace vendrix {

class TOutputRuleClientMX;

class TTicketXX;

// The ticket dialog the program's windows install: Show takes over the
// controller (the dialog frees it), IsOpen says whether one is open already.
struct TTicketDialogHooks {
    std::function<void(TTicketXX* AController)> Show;
    std::function<bool()> IsOpen;
};

class TTicketXX {
public:
    TTicketXX() = default;

    static void InstallDialog(TTicketDialogHooks AHooks);
    static const TTicketDialogHooks& Dialog();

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

    // The refusals of the last walk, one per ticket not printed.
    const QStringList& Refusals() const { return FRefusals; }
    // Shows the refusals of the last walk over ACenterOver; nothing when all printed.
    void ShowRefusals(QObject* ACenterOver) const;

    // Tickets of a request: for a window (ACaller), the dialog when one is
    // installed and AShowPrintDlg asks for it (nothing more when one is open
    // already), else printed at once and the refusals shown over the window.
    static void PrintFor(QObject* ACaller, int AReferenceNumber, int AGuestNumber, const QDateTime& ADateStamp,
                         bool AShowPrintDlg);

private:
    QString PrintOne(TOutputRuleClientMX& ARules, const TTicketSpan& ASpan);

    TTicketML FML;
    QStringList FRefusals;
};

} // namespace vendrix
