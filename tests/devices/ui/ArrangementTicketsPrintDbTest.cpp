// The arrangement tickets through the report engine on the workstation's
// spooler, on both engines: the template's layout, else the built-in ticket, over
// the ticket's row; a job the spooler refuses is no print job in the log; the
// ticket of three days as it is printed.

#include "ArrangementTicketsFixture.h"
#include "ReportEngineFixture.h"
#include "devices/tickets/TicketML.h"
#include "devices/tickets/TicketReport.h"
#include "support/GoldenFile.h"
#include "support/RecordingPrintSpooler.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vendrix {

// The tickets through the report engine on the workstation's spooler: the
// template's layout, else the built-in ticket, over the ticket's row; a job the
// spooler refuses is no print job in the log.
TEST_F(ArrangementTickets, TicketsPrintThroughTheReportEngineAndARefusedJobIsNotLogged)
{
    TRecordingPrintSpooler spooler({QStringLiteral("Tickets")});
    TTicketML tickets;
    tickets.ReferenceNumber = 900;
    tickets.GuestNumber = 1;
    ASSERT_TRUE(tickets.RefreshData());
    const QList<TTicketOutcome> outcomes = tickets.PrintTicket(
        [&](const TTicketSpan& ASpan) {
            // The bar's tickets go to a printer the workstation lacks.
            const bool bar = tickets.Lines().at(ASpan.First).TemplateName == QLatin1String("Bar");
            return PrintTicketReport(tickets, ASpan, bar ? QStringLiteral("Bar") : QStringLiteral("Tickets"));
        },
        77);
    ASSERT_EQ(outcomes.size(), 5);
    EXPECT_EQ(outcomes[1].Refusal, QStringLiteral("The printer does not exist"));
    ASSERT_EQ(spooler.Jobs.size(), 3u);
    for (const auto& job : spooler.Jobs) {
        EXPECT_EQ(job.Printer, QStringLiteral("Tickets"));
        EXPECT_TRUE(job.Data.startsWith("%PDF")) << job.DocumentName.toStdString();
    }
    EXPECT_EQ(tickets.LoggedPieces(), (QList<int>{2, 4, 3}));

    // The ticket of three days as it is printed.
    const QTemporaryDir folder;
    TTicketReport spa = MakeTicketReport(tickets, outcomes[4].Span);
    const QString printed = test::PdfTextOf(*spa.Report, folder.filePath(QStringLiteral("ticket.pdf")), QString());
    EXPECT_TRUE(printed.contains(QStringLiteral("000900/001"))) << printed.toStdString();
    EXPECT_TRUE(TGoldenCase(QStringLiteral("devices"), QString())
                    .Matches(printed.toUtf8(), QStringLiteral("arrangement-ticket.txt")));
}

} // namespace vendrix
