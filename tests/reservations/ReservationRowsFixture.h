/*
 * Creates the nine reservation tables before each test and offers helpers that write and read them
 * with plain SQL, so that a test's data does not depend on the query classes it checks. AddRow
 * binds a TRow through P, and Ints reads a column of numbers back. They all work on the inherited
 * db, so a derived fixture with its own SetUp must call this one first.
 */
#pragma once
// The reservation tables in a fresh database and a way to write one reservation
// row behind the queries' back: reference, guest, stay, status and split bill.

#include "data/PoolFixture.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/FollowUpDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationFollowUpXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationNotesDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"

#include <QSqlQuery>

namespace vendrix {

class TReservationRowsTest : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Reservations(), &c.ReservationMain(), &c.ReservationNotes(), &c.ReservationRoomline(),
                 &c.ReservationRoomLineXTab(), &c.ReservationAddress(), &c.ReservationAddressXTab(),
                 &c.ReservationFollowUpXTab(), &c.FollowUp()})
            db.CreateTable(*def);
    }

    // The names are given without the colon that marks them in the SQL text.
    static TSqlParams P(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }

    // A row of a reservation; the voucher text is "V-" and the guest number.
    struct TRow {
        // Braces fill the fields by position, so a new field belongs at the end. Reference, guest
        // and arrival date have no default that would suit a test.
        int Reference;
        int Guest;
        QString ArrivalDate;
        QString ArrivalTime = QString();
        QString DepartureDate = QString();
        QString DepartureTime = QString();
        // 0 means that the stay has no such period.
        int Day2 = 0;
        int Day3 = 0;
        int Day4 = 0;
        int Status = 0;
        // An invalid QVariant is bound as NULL, which keeps "no split bill" apart from a bill 0.
        QVariant SplitBill = QVariant();
    };

    void AddRow(const TRow& ARow)
    {
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, ArrivalTime, DepartureDate,"
                " DepartureTime, Day2, Day3, Day4, Status, SPLITBILL, VOUCHER) VALUES (:r, :g, :ad, :at, :dd, :dt,"
                " :d2, :d3, :d4, :s, :sb, :v)",
                P({{"r", ARow.Reference},
                   {"g", ARow.Guest},
                   {"ad", ARow.ArrivalDate},
                   {"at", ARow.ArrivalTime},
                   {"dd", ARow.DepartureDate},
                   {"dt", ARow.DepartureTime},
                   {"d2", ARow.Day2},
                   {"d3", ARow.Day3},
                   {"d4", ARow.Day4},
                   {"s", ARow.Status},
                   {"sb", ARow.SplitBill},
                   {"v", QStringLiteral("V-%1").arg(ARow.Guest)}}));
    }

    QList<int> Ints(const QString& ASql)
    {
        // Only the first column is read. NULL comes out as 0, and no rows give an empty list.
        QSqlQuery q = db.Exec(ASql);
        QList<int> out;
        while (q.next())
            out << q.value(0).toInt();
        return out;
    }
};

} // namespace vendrix
