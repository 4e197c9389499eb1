// A guest's arrangement tickets over the database on both engines: the ticket
// lines of the guest's arrangement walked by template and start, merged by time
// or by day as their output kind says; a line without a template is refused
// with its text and a ticket the printer fails leaves no print-job row, while the
// walk goes on; every printed ticket gets its TicketLog row.

#include "data/sets/DataSet.h"
#include "devices/tickets/TicketML.h"
#include "session/LeaseTables.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsFixture.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class ArrangementTickets : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        CreateLeaseTables({QStringLiteral("ReservationMain"), QStringLiteral("ReservationAddress"),
                           QStringLiteral("ReservationAddressXTab"), QStringLiteral("Countries"),
                           QStringLiteral("ArrangementLines"), QStringLiteral("ArrangementReservationsXtab"),
                           QStringLiteral("ArrangementLineLog"), QStringLiteral("Ware"), QStringLiteral("Waregroups"),
                           QStringLiteral("PrinterTypes"), QStringLiteral("PrinterTypeTemplateXtab"),
                           QStringLiteral("Templates"), QStringLiteral("Translation"), QStringLiteral("TicketLog")});
        StoreGlobal(hsArr24HoursStarts, QStringLiteral("06:00"));
        THotelSetupTX::CacheClear(true);
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, FkCustomerHotel) VALUES (900, 0, 1)");
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, SortNumber, Payment) VALUES (1, 3, 0)");
        // Output kinds: 1 merges lines (template "Fitness"), 2 merges (template
        // "Spa"), 3 prints each line ("Bar"), 4 has no template; 5 is no ticket.
        db.Exec("INSERT INTO PrinterTypes (PkPrinterType, PrinterTypeNumber, CashNoOfCopies) VALUES (1, 19, 1),"
                " (2, 19, 1), (3, 19, 0), (4, 19, 1), (5, 1, 0)");
        db.Exec("INSERT INTO Templates (TemplateNumber, Name) VALUES (1, 'Fitness'), (2, 'Spa'), (3, 'Bar')");
        db.Exec("INSERT INTO PrinterTypeTemplateXtab (PrinterTypeNumber, FkCustomerHotel, TemplateNumber)"
                " VALUES (1, 1, 1), (2, 1, 2), (3, 1, 3), (5, 1, 3)");
        // Ware 10 books by time, 11 by day (30 minutes), 12 and 13 print each line.
        db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Payment, Arrangement,"
                " BookTimeInMinutesOnExport, OutputKindFk) VALUES (10, 'Gym', 1, 2, 0, 1, 0, 1),"
                " (11, 'Sauna', 1, 4, 0, 1, 30, 2), (12, 'Drink', 1, 5, 0, 1, 0, 3),"
                " (13, 'Boat', 1, 6, 0, 1, 0, 4), (14, 'Dinner', 1, 7, 0, 1, 0, 5)");
        const auto line = [this](int ANumber, int AWare, int ADay, const char* AFrom, const char* ATo, int APieces) {
            db.Exec("INSERT INTO ArrangementLines (ArrangementLineNumber, WareNumber, WareText, Date, Time,"
                    " DepartureTime, Pieces) VALUES (:n, :w, :t, :d, :f, :to, :p)",
                    P({{"n", ANumber},
                       {"w", AWare},
                       {"t", QStringLiteral("Line %1").arg(ANumber)},
                       {"d", kDay.addDays(ADay).toString(QStringLiteral("yyyyMMdd"))},
                       {"f", AFrom},
                       {"to", ATo},
                       {"p", APieces}}));
            db.Exec("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber, GuestNumber,"
                    " PlusProductLineNumber) VALUES (:n, 900, 1, 0)",
                    P({{"n", ANumber}}));
        };
        line(1, 10, 0, "08:00", "10:59", 2); // by time: 1 and 2 one ticket,
        line(2, 10, 0, "11:00", "12:00", 9); // 3 starts after 12:01
        line(3, 10, 0, "12:05", "13:00", 4);
        line(4, 11, 1, "09:00", "10:00", 3); // by day: one ticket of three days
        line(5, 11, 2, "09:00", "10:00", 8);
        line(6, 11, 3, "09:00", "10:00", 8);
        line(7, 12, 0, "20:00", "", 7);      // the printer fails it
        line(8, 13, 1, "10:00", "12:00", 5); // no template
        line(9, 14, 0, "19:00", "", 6);      // no ticket
    }

    const QDate kDay{2026, 6, 1};
};

} // namespace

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
