#pragma once
// A reservation guest (900/1) with an arrangement of ticket lines over three
// days: ware 10 books by time (template "Fitness"), 11 by day with 30 minutes
// ("Spa"), 12 prints each line ("Bar"), 13 has no template and 14 is no ticket.

#include "session/LeaseTables.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsFixture.h"

namespace vendrix {

class ArrangementTickets : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        CreateLeaseTables({QStringLiteral("ReservationMain"), QStringLiteral("PrinterTypeTemplateXtab"),
                           QStringLiteral("ReservationAddress"), QStringLiteral("ReservationAddressXTab"),
                           QStringLiteral("Countries"), QStringLiteral("ArrangementLines"),
                           QStringLiteral("ArrangementReservationsXtab"), QStringLiteral("ArrangementLineLog"),
                           QStringLiteral("Ware"), QStringLiteral("Waregroups"), QStringLiteral("PrinterTypes"),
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

} // namespace vendrix
