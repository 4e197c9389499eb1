/*
 * Takes one print request from reading the ticket lines to printing them or handing the controller
 * to an installed dialog. PrintFor creates the controller, PrintTicket fills FML and chooses
 * between the two ways, and PrintTickets lets FML walk the lines with PrintOne as its callback.
 * PrintOne answers with an empty string for a printed ticket, else with the refusal text. The
 * dialog hooks are one set for the whole program, so InstallDialog has to come before a request
 * that should open the dialog.
 */
#include "devices/tickets/TicketXX.h"

#include "core/Dialog.h"
#include "core/DomainCheck.h"
#include "core/Log.h"
#include "core/platform/PrintSpooler.h"
#include "data/DbState.h"
#include "data/DbUser.h"
#include "devices/tickets/TicketReport.h"
#include "session/LoginSMX.h"
#include "session/output/OutputKinds.h"
#include "session/output/OutputRuleClientMX.h"

#include <memory>

namespace vendrix {

namespace {

TTicketDialogHooks& DialogHooks()
{
    // Built on first use, so the order in which other source files set up their statics does not
    // matter.
    static TTicketDialogHooks hooks;
    return hooks;
}

bool DirectConnection(TDbState* AState)
{
    return AState && AState->DbUser && AState->DbUser->Value(QStringLiteral("Direct")).toInt() != 0;
}

} // namespace

void TTicketXX::InstallDialog(TTicketDialogHooks AHooks)
{
    DialogHooks() = std::move(AHooks);
}

const TTicketDialogHooks& TTicketXX::Dialog()
{
    return DialogHooks();
}

void TTicketXX::PrintFor(QObject* ACaller, int AReferenceNumber, int AGuestNumber, const QDateTime& ADateStamp,
                         bool AShowPrintDlg)
{
    const TTicketDialogHooks& dialog = Dialog();
    // Without a caller neither hook is used: an open dialog does not hold the request back, and
    // OnTicketDlg stays unbound, so it prints at once even with AShowPrintDlg set.
    if (ACaller && dialog.IsOpen && dialog.IsOpen())
        return;
    auto tickets = std::make_unique<TTicketXX>();
    if (ACaller && dialog.Show)
        tickets->OnTicketDlg = [show = dialog.Show](TTicketXX& AController) { show(&AController); };
    if (!tickets->PrintTicket(AReferenceNumber, AGuestNumber, ADateStamp, AShowPrintDlg)) {
        tickets.release(); // the dialog has it now
        return;
    }
    if (ACaller)
        tickets->ShowRefusals(ACaller);
}

void TTicketXX::ShowRefusals(QObject* ACenterOver) const
{
    if (!FRefusals.isEmpty())
        TDialog::MessageDLGCenter(ACenterOver, FRefusals.join(QStringLiteral("\n\n")), mtWarning, {mbOK});
}

bool TTicketXX::PrintTicket(int AReferenceNumber, int AGuestNumber, const QDateTime& ADateStamp, bool AShowPrintDlg)
{
    FML.ReferenceNumber = AReferenceNumber;
    FML.GuestNumber = AGuestNumber;
    FML.DateStamp = ADateStamp;
    // Nothing to print counts as done, not as handed over: on true PrintFor keeps the controller
    // and frees it.
    if (!FML.RefreshData() || FML.Lines().isEmpty())
        return true;
    if (AShowPrintDlg && OnTicketDlg) {
        OnTicketDlg(*this);
        return false;
    }
    PrintTickets();
    return true;
}

QList<TTicketOutcome> TTicketXX::PrintTickets(TOutputRuleClientMX* ARules)
{
    TLoginSMX* login = GetLoginSMX();
    TOutputRuleClientMX* rules = ARules ? ARules : GetOutputRuleClientMX();
    // Cleared before the sign-in check, so a walk that does not start leaves no refusals of an
    // earlier one.
    FRefusals.clear();
    if (!login || !login->SignedIn() || !rules)
        return {};
    const QList<TTicketOutcome> outcomes = FML.PrintTicket(
        [&](const TTicketSpan& ASpan) { return PrintOne(*rules, ASpan); }, login->UserIDNumber());
    for (const TTicketOutcome& outcome : outcomes)
        if (!outcome.Printed)
            FRefusals << outcome.Refusal;
    return outcomes;
}

QString TTicketXX::PrintOne(TOutputRuleClientMX& ARules, const TTicketSpan& ASpan)
{
    const TTicketLine& first = FML.Lines().at(ASpan.First);
    QString printer = PrinterName;
    QString terminal;
    TLoginSMX* login = GetLoginSMX();
    // The rule is set up even when PrinterName is known, because the terminal still has to be
    // found; its printer just fills an empty name.
    if (ARules.SetupOutputKind(dtTicket, pdPrinter, login ? login->HotelCustomerNumber() : 0)) {
        terminal = ARules.OutputRuleCurrent().TerminalName();
        if (printer.isEmpty())
            printer = ARules.OutputRuleCurrent().PrinterName();
    }
    if (ARules.TerminalNumber() <= 0)
        return TicketRefusalText(first, {TTicketRefusal::TerminalNotFound, first.TemplateName, terminal, printer, {}});
    const bool direct = DirectConnection(FML.State());
    // On a direct connection the screen is no printer.
    if (direct && printer.compare(QLatin1String("SCREEN"), Qt::CaseInsensitive) == 0)
        printer.clear();
    if (printer.isEmpty())
        return TicketRefusalText(first,
                                 {TTicketRefusal::TemplateOrPrinterMissing, first.TemplateName, terminal, {}, {}});
    if (direct && !GetPrintSpooler().Printers().contains(printer, Qt::CaseInsensitive))
        return TicketRefusalText(first, {TTicketRefusal::PrinterNotOnHost, first.TemplateName, terminal, printer,
                                         login ? login->Terminal() : QString()});
    const QString refusal = PrintTicketReport(FML, ASpan, printer);
    // If the first ticket is refused, PrinterName stays empty and the second one asks the rule
    // again.
    if (refusal.isEmpty())
        PrinterName = printer; // the tickets after it go to the same printer
    else
        Log().Add(letWarning, QStringLiteral("TTicketML.Cancel"), refusal);
    return refusal;
}

} // namespace vendrix
