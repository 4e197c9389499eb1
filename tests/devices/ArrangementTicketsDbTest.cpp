// A guest's arrangement tickets over the database on both engines: the ticket
// lines of the guest's arrangement walked by template and start, merged by time
// or by day as their output kind says; a line without a template is refused
// with its text and a ticket the printer fails leaves no print-job row, while the
// walk goes on; every printed ticket gets its TicketLog row.

#include "data/sets/DataSet.h"
#include "devices/tickets/TicketML.h"
#include "ArrangementTicketsFixture.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST_F(ArrangementTickets, TicketsMergeByTimeAndDayAndOnlyPrintedOnesAreLogged)
{
    TTicketML tickets;
    tickets.ReferenceNumber = 900;
    tickets.GuestNumber = 1;
    ASSERT_TRUE(tickets.RefreshData());
    EXPECT_EQ(tickets.LocaleId(), 0) << "no address of type 1";
    ASSERT_EQ(tickets.Lines().size(), 8) << "the dinner is no ticket";

    QStringList printed;
    std::shared_ptr<TRowSet> spa;
    const QList<TTicketOutcome> outcomes = tickets.PrintTicket(
        [&](const TTicketSpan& ASpan) {
            const TTicketLine& first = tickets.Lines().at(ASpan.First);
            if (first.TemplateName == QLatin1String("Bar"))
                return QStringLiteral("Printer out of paper");
            if (first.TemplateName == QLatin1String("Spa"))
                spa = tickets.TicketRows(ASpan);
            printed << QStringLiteral("%1 %2 %3-%4")
                           .arg(first.TemplateName)
                           .arg(ASpan.Count)
                           .arg(ASpan.Arrival.toString(QStringLiteral("dd HH:mm")),
                                ASpan.Departure.toString(QStringLiteral("dd HH:mm")));
            return QString();
        },
        77);
    // By template, then start: the template-less boat is refused first.
    ASSERT_EQ(outcomes.size(), 5);
    EXPECT_FALSE(outcomes[0].Printed);
    EXPECT_EQ(outcomes[0].Refusal,
              QStringLiteral("Ticket \"Line 8\" of 2026-06-02 10:00 is not printed: Print ticket require Template and "
                             "Printer in Terminal setup are specified ('[empty]', '[empty]', '[empty]')"));
    EXPECT_FALSE(outcomes[1].Printed);
    EXPECT_EQ(outcomes[1].Refusal, QStringLiteral("Printer out of paper"));
    EXPECT_EQ(printed,
              (QStringList{QStringLiteral("Fitness 2 01 08:00-01 12:00"), QStringLiteral("Fitness 1 01 12:05-01 13:00"),
                           QStringLiteral("Spa 3 02 09:00-04 09:30")}));
    EXPECT_EQ(tickets.ErrorMessage, QStringLiteral("Printer out of paper"));

    // The row the report prints for the ticket of three days: its first line, the
    // merged end and the complete reservation number.
    ASSERT_TRUE(spa);
    ASSERT_EQ(spa->RecordCount(), 1);
    EXPECT_EQ(spa->FieldByName(QStringLiteral("Reference")).toString(), QStringLiteral("000900/001"));
    EXPECT_EQ(spa->FieldByName(QStringLiteral("DepartureDate")).toDateTime(), QDateTime(kDay.addDays(3), QTime(9, 30)));
    EXPECT_EQ(spa->FieldByName(QStringLiteral("WareText")).toString(), QStringLiteral("Line 4"));
    EXPECT_EQ(spa->FieldByName(QStringLiteral("Pieces")).toInt(), 3);
    EXPECT_EQ(spa->FieldByName(QStringLiteral("WS")).toInt(), 4);
    EXPECT_EQ(spa->FieldByName(QStringLiteral("COUNTRYCODE")).toString(), QString());

    // The print jobs: the first line's pieces of each printed ticket, by the user.
    EXPECT_EQ(tickets.LoggedPieces(), (QList<int>{2, 4, 3}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM TicketLog WHERE StaffFk = 77")), 3);

    // From a start on: the lines before it are left out.
    tickets.DateStamp = QDateTime(kDay.addDays(2), QTime(0, 0));
    ASSERT_TRUE(tickets.RefreshData());
    EXPECT_EQ(tickets.Lines().size(), 2);
}

} // namespace vendrix
