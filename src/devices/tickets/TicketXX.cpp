#include "devices/tickets/TicketXX.h"

#include "core/DomainCheck.h"
#include "session/output/OutputKinds.h"
#include "core/Log.h"
#include "devices/tickets/TicketReport.h"
#include "session/LoginSMX.h"
#include "session/output/OutputRuleClientMX.h"

namespace vendrix {

bool TTicketXX::PrintTicket(int AReferenceNumber, int AGuestNumber, const QDateTime& ADateStamp, bool AShowPrintDlg)
{
    FML.ReferenceNumber = AReferenceNumber;
    FML.GuestNumber = AGuestNumber;
    FML.DateStamp = ADateStamp;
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
    if (!login || !login->SignedIn() || !rules)
        return {};
    return FML.PrintTicket([&](const TTicketSpan& ASpan) { return PrintOne(*rules, ASpan); }, login->UserIDNumber());
}

QString TTicketXX::PrintOne(TOutputRuleClientMX& ARules, const TTicketSpan& ASpan)
{
    const TTicketLine& first = FML.Lines().at(ASpan.First);
    QString printer = PrinterName;
    QString terminal;
    TLoginSMX* login = GetLoginSMX();
    if (ARules.SetupOutputKind(dtTicket, pdPrinter, login ? login->HotelCustomerNumber() : 0)) {
        terminal = ARules.OutputRuleCurrent().TerminalName();
        if (printer.isEmpty())
            printer = ARules.OutputRuleCurrent().PrinterName();
    }
    if (ARules.TerminalNumber() <= 0)
        return TicketRefusalText(first, {TTicketRefusal::TerminalNotFound, first.TemplateName, terminal, printer, {}});
    if (printer.isEmpty())
        return TicketRefusalText(first,
                                 {TTicketRefusal::TemplateOrPrinterMissing, first.TemplateName, terminal, {}, {}});
    const QString refusal = PrintTicketReport(FML, ASpan, printer);
    if (refusal.isEmpty())
        PrinterName = printer; // the tickets after it go to the same printer
    else
        Log().Add(letWarning, QStringLiteral("TTicketML.Cancel"), refusal);
    return refusal;
}

} // namespace vendrix
