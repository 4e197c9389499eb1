// The check-out dialog on guest 1 of reservation 500 (1 to 5 May, 14:00 to 11:00,
// product 11, line 4) with the arrangement lines the conference area makes, as the
// program registers it: on 2 May the guest leaves tomorrow, the reservation's lines
// are made anew, and the guest's departure breakfast (ware 50 from 07:30 to 09:00,
// sold twice a day from 1 to 5 May) moves to 3 May. Reservation 600 may hold both
// breakfasts of 3 May.

#include "ReservationManagerFixture.h"
#include "WareRuleWarnings.h"

#include "conference/arrangements/ArrangementUtilsMX.h"
#include "conference/procedures/ArrangementObjects.h"
#include "conference/recurrence/RecurringPatternMX.h"
#include "data/DbState.h"
#include "frontdesk/commands/CheckOutXX.h"
#include "reservations/ReservationArrangements.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

namespace {

// Runs the check-out command object, without its window, through a departure moved to tomorrow,
// and checks that the ware rule's warning comes out once the stay is stored. SetUp builds a chain:
// product 11 leads to packet 3, packet 3 to ware 50, and ware 50 to a rule of two a day.
// BookTheStay makes the guest's line on 5 May and BookTheOtherBreakfasts can fill 3 May; the test
// then runs the command and reads messages, departure and lines back. The rounds share one
// database and the hotel settings, so each first puts the stay back.
class ArrangementRecreationWareRulesOfTheProgramAtCheckOut : public TReservationManagerTest {
protected:
    void SetUp() override
    {
        TReservationManagerTest::SetUp();
        TXStateGuard tables(QStringLiteral("CheckOutArrangementLines.Tables"));
        TDatabaseSchema::CreateTables(tables.State(), {QStringLiteral("System"),
                                                       QStringLiteral("Products"),
                                                       QStringLiteral("Personel"),
                                                       QStringLiteral("FollowUp"),
                                                       QStringLiteral("ReservationFollowUpXTab"),
                                                       QStringLiteral("FollowupRoomsXtab"),
                                                       QStringLiteral("ReservationsExt"),
                                                       QStringLiteral("ArrangementLines"),
                                                       QStringLiteral("ArrangementReservationsXtab"),
                                                       QStringLiteral("ArrangementRoomXtab"),
                                                       QStringLiteral("ArrangementReservationConferenceLineXtab"),
                                                       QStringLiteral("ArrangementLineDepartmentXTab"),
                                                       QStringLiteral("ArrangementLinesDeleted"),
                                                       QStringLiteral("ArrangementLinesDepDeleted"),
                                                       QStringLiteral("ReservationReservationXtab"),
                                                       QStringLiteral("Ware"),
                                                       QStringLiteral("Waregroups"),
                                                       QStringLiteral("Departments"),
                                                       QStringLiteral("WareDepartmentsXtab"),
                                                       QStringLiteral("WareCategory"),
                                                       QStringLiteral("WareIntKeyCardAddonsXtab"),
                                                       QStringLiteral("WareLinkGroup"),
                                                       QStringLiteral("Packet"),
                                                       QStringLiteral("PacketItem_New"),
                                                       QStringLiteral("PacketItem_NewDepartmentXTab"),
                                                       QStringLiteral("ProductPricePacket"),
                                                       QStringLiteral("RecurringPattern"),
                                                       QStringLiteral("RecurringPatternSpecified"),
                                                       QStringLiteral("RecurringRule"),
                                                       QStringLiteral("RecurringPatternWareXTab"),
                                                       QStringLiteral("Folios"),
                                                       QStringLiteral("Transactions")});
        // These come after the tables and on the same state, so the one Commit below covers
        // tables, objects and functions together.
        CreateArrangementObjects(*tables.State());
        CreateArrangementLineFunctions(*tables.State());
        tables.Commit();
        db.Exec(
            "INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite)"
            " VALUES (11, 'Bed and breakfast', 0, 0, 0, 0)");
        db.Exec("UPDATE ReservationRoomline SET ArrivalDate = '20240501', ArrivalTime = '14:00', DepartureDate ="
                " '20240505', DepartureTime = '11:00', ProductNumber = 11 WHERE LINENUMBER = 4");
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Text, SortNumber, Payment) VALUES (5, 'Food', 3, 0)");
        db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Payment, Arrangement, Price)"
                " VALUES (50, 'Breakfast', 5, 1, 0, 1, 10)");
        // Product 11's departure packet: the breakfast.
        db.Exec("INSERT INTO ProductPricePacket (FK_PacketNumber, FK_ProductNumber, PacketType, StartDate, EndDate)"
                " VALUES (3, 11, 2, :s, :e)",
                P({{"s", QDate(2024, 1, 1).startOfDay()}, {"e", QDate(2024, 12, 31).startOfDay()}}));
        // The item names packet 3 and ware 50, which closes the chain from product 11. Its 07:30
        // and 09:00 are also the times in the expected warning, so a change here has to be made in
        // NothingFree as well.
        db.Exec("INSERT INTO PacketItem_New (PacketItemNumber, PacketNumber, WareNumber, Time, DepartureTime,"
                " SortNumber) VALUES (31, 3, 50, '07:30', '09:00', 31)");
        TRecurringPatternRecord r;
        // The pattern covers the full day, 00:00 to 23:59, daily from 1 to 5 May. Both 5 May,
        // where the guest's breakfast starts out, and 3 May, where it lands, fall under the rule.
        r.Name = QStringLiteral("Breakfast");
        r.StartTime = QStringLiteral("00:00");
        r.EndTime = QStringLiteral("23:59");
        r.RecurringPeriod = rpDaily;
        r.Each = 1;
        r.StartRecurringDateTime = QDate(2024, 5, 1).startOfDay();
        r.EndRecurringDateTime = QDate(2024, 5, 5).startOfDay();
        r.RecurringRuleStr = QString::number(rtNumberForSale);
        TXStateGuard rule(QStringLiteral("CheckOutArrangementLines.Rule"));
        int id = 0;
        // The 50 ties the pattern to the breakfast ware, and the limit is passed as the text "2".
        // A failed save is fatal, for without the rule the second case could not warn.
        ASSERT_TRUE(TRecurringPatternMX::SaveRecurringPattern(rule.State(), 50, r,
                                                              {{rtNumberForSale, QStringLiteral("2"), 0}}, id));
        rule.Commit();
        // Folio 77 belongs to guest 1 of reservation 500; the night rows below are booked on it.
        db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, ReferenceNumber, GuestNumber) VALUES (77, 10,"
                " 500, 1)");
        // The nights are on the guest's folio already: leaving today posts nothing.
        for (int night : {1, 2, 3, 4})
            db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                    " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment,"
                    " Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
                    " WareNumber, HotelCustomerNumber, ProductNumber, OriginalDate) VALUES (1000, 1, :d, 1, 1, 77, :n,"
                    " 0, :n, 0, 1, 100, :d, 1, 'Night', 7, 60, 10, 11, :d)",
                    P({{"d", db.Dialect().DateParam(QDate(2024, 5, night))}, {"n", night}}));
        // The old row goes first, so that one system date is left: 2 May, which makes "tomorrow" 3
        // May.
        db.Exec("DELETE FROM System");
        db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20240502')");
        THotelSetupTX::SystemDateReload();
        // The packet lines follow the booked times: every change of a stay makes the
        // reservation's lines anew.
        THotelSetupTX::SetSettingBool(hsArrAdjustPacketLinesFromBookingTime, true, 0);
        // Held in a member, so that the object lives through the test and not just until SetUp
        // returns.
        pricing = Pricing();
    }
    void TearDown() override
    {
        // Both settings go back to false, whatever the last round left, so that later tests do not
        // start with them on.
        THotelSetupTX::SetSettingBool(hsArrAdjustPacketLinesFromBookingTime, false, 0);
        THotelSetupTX::SetSettingBool(hsEnableNewArrLineProcessing, false, 0);
        // The command object works on the state of a unit, so it goes before the base class clears
        // up. This matters when an ASSERT leaves the loop ahead of the loop's own resets.
        xx.reset();
        TReservationManagerTest::TearDown();
    }

    // The persons' lines as the booking made them, through the program's
    // arrangement service: a breakfast each on 5 May.
    void BookTheStay()
    {
        TXStateGuard work(QStringLiteral("CheckOutArrangementLines.Book"));
        TReservationArrangements::Get()->RecreateArrangement(work.State(), 500, 0, false, false);
        work.Commit();
    }
    // Reservation 600's booking of both breakfasts of 2 May.
    void BookTheOtherBreakfasts()
    {
        // Two pieces on 3 May use up the rule's two, which leaves 0 for the guest; 2 pieces at 10
        // give the total of 20. The row is written straight into the table, not through the
        // arrangement service, and RETURNING hands back the number that the link row needs.
        QSqlQuery q = db.Exec("INSERT INTO ArrangementLines (Date, Time, DepartureTime, WareNumber, WareText, Price,"
                              " Pieces, TotalPrice, WareHasRule) VALUES ('20240503', '07:30', '09:00', 50,"
                              " 'Breakfast', 10, 2, 20, 1) RETURNING ArrangementLineNumber");
        ASSERT_TRUE(q.next());
        db.Exec("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber, GuestNumber,"
                " PlusProductLineNumber) VALUES (:l, 600, 0, 0)",
                P({{"l", q.value(0).toInt()}}));
    }
    // Guest 1's breakfasts: day and pieces.
    QStringList Breakfasts()
    {
        // A line is tied to its guest through the link table alone, so the join is what keeps
        // reservation 600's pieces out of the list. The order by date gives a fixed sequence to
        // compare.
        QSqlQuery q = db.Exec("SELECT A.Date, A.Pieces FROM ArrangementLines A INNER JOIN ArrangementReservationsXtab X"
                              " ON X.ArrangementLineNumber = A.ArrangementLineNumber WHERE X.ReferenceNumber = 500"
                              " AND X.GuestNumber = 1 AND A.WareNumber = 50 ORDER BY A.Date");
        QStringList rows;
        // One piece on 5 May reads "20240505 x1". The whole list is compared, so a line left
        // behind on the old day would fail the test just as a missing new one would.
        while (q.next())
            rows << QStringLiteral("%1 x%2").arg(q.value(0).toString(), q.value(1).toString());
        return rows;
    }
    // The warning of a breakfast of APieces on 3 May with nothing free.
    static QString NothingFree(int APieces)
    {
        // The pieces are those asked for, 1 for the guest, and not the 2 already sold.
        return NothingFreeWarning(QStringLiteral("Breakfast"), QDate(2024, 5, 3), QTime(7, 30), QTime(9, 0), APieces);
    }
    QString StoredDeparture()
    {
        // Reads the table and not the command object, so it shows what was stored. Without a row
        // it gives an empty text, which cannot equal the expected date.
        QSqlQuery q = db.Exec("SELECT DepartureDate FROM Reservations WHERE ReferenceNumber = 500 AND GuestNumber = 1");
        return q.next() ? q.value(0).toString() : QString();
    }

    std::shared_ptr<TManagerRatePricing> pricing;
    std::unique_ptr<TCheckOutXX> xx;
};

// The guest leaves tomorrow: the warning of the breakfast made anew over its rule comes
// with the written stay, after the dialog's unit of work; within the rule none.
TEST_F(ArrangementRecreationWareRulesOfTheProgramAtCheckOut, TheWarningIsShownAfterTheCommit)
{
    // With a limit of 2, the guest alone takes 1 and no message is due. After reservation 600's 2
    // pieces the guest's 1 would be the third, so one message for 1 piece is due.
    const struct {
        const char* Name;
        bool OtherBooking;
        QStringList Messages;
    } cases[] = {
        {"within the rule", false, {}},
        {"over the rule", true, {NothingFree(1)}},
    };
    // Each case runs with the setting off and on. The first pair spells out its type, and the
    // braced ones after it are read as that same type.
    for (const auto& [c, inPasses] :
         {std::pair{cases[0], false}, {cases[0], true}, {cases[1], false}, {cases[1], true}}) {
        SCOPED_TRACE(c.Name);
        SCOPED_TRACE(inPasses ? "restored in passes" : "restored line by line");
        // Set ahead of the booking, so that the first making of the lines and their remaking at
        // check-out run under the same setting.
        THotelSetupTX::SetSettingBool(hsEnableNewArrLineProcessing, inPasses, 0);
        // Lines from the round before would count against the day's two. The link rows go before
        // the lines they point to.
        for (const char* table : {"ArrangementReservationsXtab", "ArrangementRoomXtab", "ArrangementLineDepartmentXTab",
                                  "ArrangementLines"})
            db.Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // The round before ended with a departure on 3 May; the guest's row and the room line both
        // have to return to 5 May.
        db.Exec("UPDATE Reservations SET DepartureDate = '20240505', DepartureTime = '11:00' WHERE ReferenceNumber ="
                " 500 AND GuestNumber = 1");
        db.Exec("UPDATE ReservationRoomline SET DepartureDate = '20240505', DepartureTime = '11:00' WHERE LINENUMBER ="
                " 4");
        BookTheStay();
        // Proves the starting point: without it, the last check of the round could pass on a
        // breakfast that had been on 3 May all along.
        ASSERT_EQ(Breakfasts(), QStringList{QStringLiteral("20240505 x1")});
        if (c.OtherBooking)
            BookTheOtherBreakfasts();

        unit = std::make_unique<TXStateGuard>(QStringLiteral("CheckOutArrangementLines"), false, false);
        xx = std::make_unique<TCheckOutXX>(unit->State());
        // Reservation, guest and use are set before InitSearch, which loads the stay they
        // describe.
        xx->ReferenceNumber = 500;
        xx->GuestNumber = 1;
        xx->UseFormAs = ufaCheckout;
        xx->TurnoverDepartment = 7;
        ASSERT_TRUE(xx->InitSearch());
        xx->FormShow();
        xx->PressLeave(coTomorrow);
        EXPECT_EQ(xx->Continue(), corDone) << xx->Messages().join(QLatin1Char('\n')).toStdString();
        // Continue has ended the transaction, but the guard itself still exists, so its state can
        // be asked.
        EXPECT_FALSE(unit->State()->InTransaction()) << "the unit ended before the texts are read";
        EXPECT_EQ(xx->Messages(), c.Messages);
        // The system date of 2 May plus one day, expected in both cases: the rule warns but does
        // not refuse.
        EXPECT_EQ(StoredDeparture(), QStringLiteral("20240503"));
        EXPECT_EQ(Breakfasts(), QStringList{QStringLiteral("20240503 x1")}) << "the warning does not stop the stay";
        // The command object goes before the unit whose state it was given.
        xx.reset();
        unit.reset();
        locks.reset();
    }
}

} // namespace

} // namespace vendrix
