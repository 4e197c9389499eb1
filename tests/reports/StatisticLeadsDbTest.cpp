// Statistic leads on both engines: early departures count once their
// reservation is past in house, prolongations always; a lead's day is the day of
// its system date, to its last minute; and the folio's early pay-out writes one
// through the point the statistics fill.

#include "folio/manager/EarlyPayoutLead.h"
#include "reports/StatisticLeadsFX.h"
#include "schema/defs/GuestTypesDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/StatisticLeadsDef.h"
#include "settings/SettingsFixture.h"

namespace vendrix {

namespace {

// Runs the statistic lead queries against a small database and checks which reservations they
// return. Setup creates the tables and three reservations that differ in status and room. The
// first test adds its own leads, then sends them through the date range list and the day plan. The
// second lets the folio's pay-out code write the lead and reads it back, first as a raw row and
// then through the same list. Both tests depend on the seeded room, room type and name rows,
// because the expected results are traced back to them.
class StatisticLeadsDb : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // The tables must exist before the inserts below.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.StatisticLeads(), &c.Reservations(), &c.ReservationMain(), &c.ReservationAddressXTab(),
                 &c.ReservationAddress(), &c.ReservationRoomLineXTab(), &c.ReservationRoomline(), &c.Rooms(),
                 &c.GuestTypes(), &c.RoomTypes()})
            db.CreateTable(*def);
        // The type numbers 5 and 6 are what the tests pass as room type filters, and DBL and SGL
        // are the texts expected back.
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text) VALUES (5, 'DBL', 'Double'), (6, 'SGL', 'Single')");
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, RoomTypeNumber) VALUES (1, 101, 5), (2, 102, 6)");
        // Reservation (status, room, hotel): 10 departed early from room 101,
        // 20 still in house in room 102, 30 prolonged in house in 102.
        for (const auto& [ref, status, room] : {std::tuple{10, 6, 1}, {20, 5, 2}, {30, 5, 2}}) {
            db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, ReservationType) VALUES (:r, 1, 0)",
                    P({{"r", ref}}));
            db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, GUESTTYPE) VALUES (:r, 1, :s, 0)",
                    P({{"r", ref}, {"s", status}}));
            // The reservation number also serves as line number here and as address number below,
            // so one bound value links all the rows of a reservation.
            db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, RoomNumber, NumberOfRooms, ArrivalDate,"
                    " DepartureDate) VALUES (:r, :room, 1, '20240101', '20240110')",
                    P({{"r", ref}, {"room", room}}));
            db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (:r, 1, :r)",
                    P({{"r", ref}}));
            // Only reservation 10 gets a first name. The others bind a null string, which tests
            // that a full name without a first name comes out as plain "Lund".
            db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME) VALUES (:r, 1,"
                    " 'Lund', :f)",
                    P({{"r", ref}, {"f", ref == 10 ? QStringLiteral("Eva") : QString()}}));
            db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, ADDRESSNUMBER,"
                    " AddressTypeNumber) VALUES (:r, 1, :r, 1)",
                    P({{"r", ref}}));
        }
    }

    // Writes a lead for guest 1 with two persons and one room, using the same moment for system
    // and real time. No StatisticLeadsId is given, so the plans ordered by it rely on the table
    // numbering leads in the order of these calls.
    void Lead(TStatisticLeadsType AType, int AReference, const QDateTime& ASystemMoment)
    {
        db.Exec("INSERT INTO StatisticLeads (Type, ReferenceNumber, GuestNumber, Pax, NumberOfRooms, SystemDateTime,"
                " RealDateTime) VALUES (:t, :r, 1, 2, 1, :s, :s)",
                P({{"t", int(AType)}, {"r", AReference}, {"s", db.Dialect().DateTimeParam(ASystemMoment)}}));
    }

    static TSqlParams P(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }

    // Opens the query itself and reads it to the end, keeping row order and duplicates: a
    // reservation with two leads appears twice. The query is left at its end afterwards.
    static QList<int> References(TStatisticLeadsFX& AQuery)
    {
        QList<int> found;
        for (AQuery.Open(); !AQuery.Eof(); AQuery.Next())
            found << AQuery.GetAsInteger(QStringLiteral("ReferenceNumber"));
        return found;
    }

    // Lies inside the seeded stay of 1 to 10 January 2024.
    const QDate day{2024, 1, 5};
};

} // namespace

TEST_F(StatisticLeadsDb, LeadListsLeaveOutInHouseDeparturesAndKeepALateLeadsDay)
{
    // One minute before midnight: a range that stopped at the start of its last day would lose
    // this lead.
    Lead(slEarlyCheckout, 10, QDateTime(day, QTime(23, 59)));
    Lead(slEarlyCheckout, 20, QDateTime(day, QTime(10, 0)));
    Lead(slProlong, 30, QDateTime(day, QTime(11, 0)));
    // Midnight belongs to the new day. If the upper limit took it in, the first case below would
    // return 30 twice instead of once.
    Lead(slProlong, 30, QDateTime(day.addDays(1), QTime(0, 0)));
    struct TCase {
        const char* Name;
        QDate From, To;
        TStatisticLeadsType Type;
        int Hotel;
        QString RoomTypes;
        QList<int> Expected;
    };
    // slUndefined, hotel -1 and an empty room type text each leave that filter off. The hotel case
    // spans both days and so expects 30 twice, while type 5 keeps only 10, the reservation in room
    // 101.
    const QList<TCase> cases = {
        {"the day: the late departure and the prolongation, not the guest in house",
         day,
         day,
         slUndefined,
         -1,
         {},
         {10, 30}},
        {"the next day only", day.addDays(1), day.addDays(1), slUndefined, -1, {}, {30}},
        {"early departures", day, day, slEarlyCheckout, -1, {}, {10}},
        {"prolongations of the hotel", day, day.addDays(1), slProlong, 1, {}, {30, 30}},
        {"another hotel", day, day, slUndefined, 2, {}, {}},
        {"rooms of the double type", day, day, slUndefined, -1, QStringLiteral("5"), {10}},
    };
    for (const TCase& c : cases) {
        TStatisticLeadsFX leads;
        leads.OpenBetweenDates(c.From, c.To, c.Type, c.Hotel, c.RoomTypes);
        EXPECT_EQ(References(leads), c.Expected) << c.Name;
    }
    // The plan of the day: the late lead keeps its day; a single day has no
    // range columns.
    TStatisticLeadsFX plan;
    // The null date asks for a single day instead of a range.
    plan.SetupForLeadsPlan(day, slEarlyCheckout, 1, QDate(), QString(), QString(),
                           QStringLiteral("ORDER BY sl.StatisticLeadsId"));
    EXPECT_EQ(References(plan), QList<int>{10});
    // References has already run past the last row, so this also expects the values of that row to
    // stay readable.
    EXPECT_EQ(plan.GetAsInteger(QStringLiteral("Room")), 101);
    EXPECT_FALSE(plan.FieldExists(QStringLiteral("GroupDate")));
    EXPECT_FALSE(plan.FieldExists(QStringLiteral("FullName")));
    TStatisticLeadsFX range;
    range.SetupForLeadsPlan(day, slUndefined, -1, day.addDays(1), QStringLiteral("5,6"), QString(),
                            QStringLiteral("ORDER BY sl.StatisticLeadsId"));
    QStringList rows;
    for (range.Open(); !range.Eof(); range.Next())
        rows << range.GetAsString(QStringLiteral("GroupDate")).trimmed() + QLatin1Char(' ')
                    + range.GetAsString(QStringLiteral("FullName")) + QLatin1Char(' ')
                    + range.GetAsString(QStringLiteral("RoomType"));
    // Four rows, one for each lead. With no type given, the plan also keeps the lead of 20, who is
    // still in house, although the plan for early departures above returned only 10.
    EXPECT_EQ(rows,
              (QStringList{"20240105 Lund Eva DBL", "20240105 Lund SGL", "20240105 Lund SGL", "20240106 Lund SGL"}));
    // An order that is no list of columns is refused.
    EXPECT_THROW(range.SetupForLeadsPlan(day, slUndefined, -1, QDate(), {}, {}, QStringLiteral("ORDER BY 1; DROP")),
                 EOrvantaException);
}

TEST_F(StatisticLeadsDb, TheEarlyPayOutWritesItsLeadInItsUnitOfWork)
{
    {
        TXStateGuard work(QStringLiteral("StatisticLeadsDb.PayOut"));
        // The arguments after the state are reservation, guest, persons and day, as the column
        // checks below confirm. The lead is written under the guard's state, so it shares the fate
        // of that unit of work.
        TEarlyPayoutLead::Write().Get()(work.State(), 10, 1, 3, day);
        // Not committed: rolled back.
    }
    // A count of zero shows that the writer does not commit on its own; otherwise the row would
    // have outlived the guard.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM StatisticLeads"), 0);
    {
        TXStateGuard work(QStringLiteral("StatisticLeadsDb.PayOut"));
        TEarlyPayoutLead::Write().Get()(work.State(), 10, 1, 3, day);
        work.Commit();
    }
    QSqlQuery q = db.Exec("SELECT Type, ReferenceNumber, GuestNumber, Pax, NumberOfRooms, SystemDateTime FROM"
                          " StatisticLeads");
    ASSERT_TRUE(q.next());
    // Type and number of rooms are not passed in, so the writer has to supply early checkout and
    // one room itself.
    EXPECT_EQ(q.value(0).toInt(), int(slEarlyCheckout));
    EXPECT_EQ(q.value(1).toInt(), 10);
    EXPECT_EQ(q.value(2).toInt(), 1);
    EXPECT_EQ(q.value(3).toInt(), 3);
    EXPECT_EQ(q.value(4).toInt(), 1);
    // Only the date is compared, which leaves the time of day to the writer.
    EXPECT_EQ(q.value(5).toDateTime().date(), day);
    TStatisticLeadsFX leads;
    leads.OpenBetweenDates(day, day, slEarlyCheckout, -1, QString());
    // The written lead is listed because reservation 10 has status 6; one for reservation 20, with
    // status 5, would be left out.
    EXPECT_EQ(References(leads), QList<int>{10});
    EXPECT_EQ(leads.StatisticLeadsRc().FieldCount(), 5);
    // Holds because References has just read the query to its end.
    EXPECT_TRUE(leads.StatisticLeadsRc().Eof());
}

} // namespace vendrix
