// The arrival list of rooms over a small hotel: a group arriving on the day, a
// stay begun the day before, a cancelled reservation, one whose room line was
// moved to the next day and a day stay. Every case is checked against a recount
// the test makes from its own table of the rows written.

#include "ListFixture.h"
#include "core/OrvantaException.h"
#include "data/SqlFunctions.h"
#include "data/XState.h"
#include "folio/store/FolioFX.h"
#include "data/sets/StoredProc.h"
#include "folio/store/procedures/GetFolioBalance.h"
#include "products/procedures/ProductPriceProcedures.h"
#include "reports/lists/procedures/ListFunctions.h"
#include "reservations/ReservationFX.h"
#include "types/FollowUpTypes.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/ArrangementLinesDef.h"
#include "schema/defs/ArrangementReservationsXtabDef.h"
#include "schema/defs/ArrangementRoomXtabDef.h"
#include "schema/defs/BestWesternDef.h"
#include "schema/defs/ExternalReferenceDef.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/InvoiceTransactionXTabDef.h"
#include "schema/defs/ProductSubTypesDef.h"
#include "schema/defs/ProductTypesDef.h"
#include "schema/defs/ReservationExternalRefXtabDef.h"
#include "schema/defs/ZipCodesDef.h"
#include "schema/procedures/ReservationExternalReference.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/HotelSetupLogDef.h"
#include "schema/defs/HotelSetupValueDef.h"
#include "schema/defs/HotelSetupValueXTabDef.h"
#include "schema/defs/LogOrvantaDef.h"
#include "schema/defs/ProductExtendedDef.h"
#include "schema/defs/ProductPriceDef.h"
#include "schema/defs/RoomBookingStatusYieldDef.h"
#include "schema/defs/TransactionsDef.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <functional>

namespace vendrix {

namespace {

// The two tables below are both the data and the expectation: Hotel() writes them to the database
// and Recount() works out from them what a list must hold. A new row therefore reaches the
// recounted cases by itself, but the tests with fixed counts or row lists (4, 7 or 8 rows, for
// example) must be adjusted by hand.
class RoomLists : public TListTest {
protected:
    // One reservation row on its room line, as written.
    struct TStay {
        // Guest 0 is the reservation's head, higher numbers are its persons. The line must exist
        // in kLines.
        int Reference;
        int Guest;
        int Line;
        // Dates are yyyyMMdd texts, so comparing them as strings compares them as dates.
        QString Arrival, Departure; // the row's own dates
        // Empty means no time, which the recount reads as midnight. Hotel() does not pass a head's
        // time on, so a value given for guest 0 would not reach the database.
        QString ArrivalTime;        // a person's own arrival time
        // 7 is the cancelled status that the recounts test for.
        int Status = 0;
    };
    // One room line, as written.
    struct TRoomLine {
        int Line;
        QString Arrival, Departure;
        // Room 0 means the line has no room assigned. Rooms is how many rooms the line stands for,
        // not a room's number.
        int Room, Rooms, Adults;
        int TotalPrice;
    };

    // Between them the lines cover a group on two rooms, a stay already running, a cancelled one,
    // a moved one and a day stay. Room 1 shows as 101 and room 2 as 102, as the base fixture
    // inserts them.
    const QList<TRoomLine> kLines{
        {1, QStringLiteral("20240610"), QStringLiteral("20240612"), 1, 2, 2, 1800},
        {2, QStringLiteral("20240610"), QStringLiteral("20240612"), 2, 1, 1, 900},
        // Begun the day before, staying over the day.
        {3, QStringLiteral("20240609"), QStringLiteral("20240612"), 0, 1, 1, 300},
        // Cancelled.
        {4, QStringLiteral("20240610"), QStringLiteral("20240612"), 0, 1, 1, 300},
        // Moved to the next day: the head's own arrival stays on the day.
        {5, QStringLiteral("20240611"), QStringLiteral("20240613"), 0, 1, 2, 600},
        // A day stay.
        {6, QStringLiteral("20240610"), QStringLiteral("20240610"), 0, 1, 1, 100},
    };
    // Keep the rows by reference and guest: the recount walks them in this order, gives a line's
    // rooms to the first row it accepts and compares the result with the list unsorted. Persons
    // must depart on 20240612, because Person() writes that date whatever stands here.
    const QList<TStay> kStays{
        {42, 0, 1, QStringLiteral("20240610"), QStringLiteral("20240612"), QString()},
        {42, 1, 1, QStringLiteral("20240610"), QStringLiteral("20240612"), QStringLiteral("14:00")},
        {42, 2, 1, QStringLiteral("20240610"), QStringLiteral("20240612"), QStringLiteral("18:30")},
        {42, 3, 2, QStringLiteral("20240610"), QStringLiteral("20240612"), QString()},
        {43, 0, 3, QStringLiteral("20240609"), QStringLiteral("20240612"), QString()},
        {44, 0, 4, QStringLiteral("20240610"), QStringLiteral("20240612"), QString(), 7},
        {45, 0, 5, QStringLiteral("20240610"), QStringLiteral("20240613"), QString()},
        {45, 1, 5, QStringLiteral("20240611"), QStringLiteral("20240612"), QStringLiteral("09:00")},
        {46, 0, 6, QStringLiteral("20240610"), QStringLiteral("20240610"), QString()},
    };

    // Writes the tables to the database. A test calls it once, after SetUp, unless its fixture's
    // SetUp already does so.
    void Hotel()
    {
        for (const TRoomLine& l : kLines) {
            Line({l.Line, l.Arrival, l.Departure, l.Room, l.Rooms, l.TotalPrice});
            Set(QStringLiteral("UPDATE ReservationRoomline SET Adults = %1 WHERE LINENUMBER = %2")
                    .arg(l.Adults)
                    .arg(l.Line));
        }
        for (const TStay& s : kStays) {
            // Head() writes no link to a room line, so it is added here, while Person() makes its
            // own. The arrival time is passed even when empty, as leaving it out would give the
            // person the default of 14:00.
            if (s.Guest == 0) {
                Head(s.Reference, QStringLiteral("Head%1").arg(s.Reference), s.Arrival, s.Departure, s.Status);
                Link(s.Reference, 0, s.Line);
            } else {
                Person(s.Reference, s.Guest, s.Line, QStringLiteral("G%1").arg(s.Guest),
                       QStringLiteral("Last%1").arg(s.Reference), s.Arrival, s.ArrivalTime);
            }
        }
    }

    // The line must be in kLines: the result of the search is dereferenced without a check. The
    // reference stays valid as long as the fixture object.
    const TRoomLine& LineOf(const TStay& AStay) const
    {
        return *std::find_if(kLines.begin(), kLines.end(), [&](const TRoomLine& l) { return l.Line == AStay.Line; });
    }

    // Both ends of the period belong to it. An empty Before or After means no limit on that side,
    // and both limits let a time equal to them through.
    struct TSelection {
        QString From, To;
        bool Cancelled = false, DayStays = false;
        QString Before = QString(), After = QString(); // "HH:mm"
    };

    // The rows the list must hold, recounted from the table: reservation/guest/
    // rooms/arrival/pax, a line's rooms on its first row only.
    QStringList Recount(const TSelection& ASel) const
    {
        QStringList rows;
        // Lines whose rooms have already been given to a row. It holds lines of accepted rows, so
        // a filtered head passes the count on: arriving from 10:00, the head of 42 drops out at
        // midnight, 42/1 shows 2 rooms and 42/2 shows 0.
        QList<int> counted;
        for (const TStay& s : kStays) {
            const TRoomLine& l = LineOf(s);
            const bool head = s.Guest == 0;
            const QString arrival = head ? l.Arrival : s.Arrival;
            // A head's time is its line's (none written here): midnight.
            const QString time = head || s.ArrivalTime.isEmpty() ? QStringLiteral("00:00") : s.ArrivalTime;
            if (s.Status == 7 && !ASel.Cancelled)
                continue;
            if (arrival < ASel.From || arrival > ASel.To)
                continue;
            // Day stays are judged by the row's own dates, not the line's: 46/0 arrives and
            // departs on 20240610 and needs DayStays to be listed.
            if (!ASel.DayStays && !(s.Departure > s.Arrival))
                continue;
            // With a limit of 17:00 the 18:30 guest 42/2 drops out, while 42/1 at 14:00 and the
            // rows at midnight stay.
            if (!ASel.Before.isEmpty() && time > ASel.Before)
                continue;
            if (!ASel.After.isEmpty() && time < ASel.After)
                continue;
            // Must be read before the line is noted as counted below, or no row would ever carry
            // its rooms.
            const int rooms = counted.contains(l.Line) ? 0 : l.Rooms;
            counted << l.Line;
            const int pax = (head ? l.Adults : 1) * l.Rooms;
            rows << QStringLiteral("%1/%2/%3/%4/%5")
                        .arg(s.Reference)
                        .arg(s.Guest)
                        .arg(rooms)
                        .arg(head ? l.Arrival : s.Arrival)
                        .arg(pax);
        }
        return rows;
    }

    // Sets up an arrival list of rooms from a selection. It assigns both time limits on each call,
    // so a list object can be used for one case after another without keeping an earlier limit.
    static void Select(TMemQueryTable& AList, const TSelection& ASel)
    {
        // Comes first, because AllKinds also sets the query type to qtNameList, which the next
        // line replaces.
        AllKinds(AList);
        AList.QueryType = qtArrivalDate;
        AList.BookingType = btRooms;
        AList.IncludeXCancelled = ASel.Cancelled;
        AList.IncludeDayReservations = ASel.DayStays;
        AList.FromDate = QDate::fromString(ASel.From, QStringLiteral("yyyyMMdd")).startOfDay();
        AList.ToDate = QDate::fromString(ASel.To, QStringLiteral("yyyyMMdd")).startOfDay();
        // No limit is written as the ends of the day, 23:59 here and 00:00 below, instead of
        // leaving the setter out.
        AList.SetArrivalTime(ASel.Before.isEmpty() ? QStringLiteral("23:59") : ASel.Before);
        AList.SetArrivalTimeAfter(ASel.After.isEmpty() ? QStringLiteral("00:00") : ASel.After);
    }
};

// Same fields in the same order as the text Recount() builds; change both together.
const QStringList kFields{QStringLiteral("ReferenceNumber"), QStringLiteral("GuestNumber"),
                          QStringLiteral("NumberOfRooms"), QStringLiteral("ArrivalDate"), QStringLiteral("Pax")};

} // namespace

// Runs one period after another through the list and compares it with the recount, order included.
// Between them the cases turn on cancelled rows, day stays and both time limits.
TEST_F(RoomLists, TheArrivalListHoldsTheRowsArrivingInThePeriodEachLineCountedOnce)
{
    Hotel();
    const QString day = QStringLiteral("20240610"), next = QStringLiteral("20240611");
    struct Case {
        const char* Why;
        TSelection Sel;
    } const cases[] = {
        {"the day: the group alone", {day, day}},
        {"the day with the cancelled", {day, day, true}},
        {"two days: the moved line's head and its person, the day stay", {day, next, false, true}},
        {"the day before too: the stay begun then", {QStringLiteral("20240609"), day}},
        {"arriving by 17:00: no time is midnight", {day, next, false, false, QStringLiteral("17:00")}},
        {"arriving from 10:00: timed persons only", {day, next, false, false, QString(), QStringLiteral("10:00")}},
    };
    // One object serves the cases in turn, so the test also shows that DoIt replaces the rows of
    // the run before.
    TMemQueryTable list;
    for (const Case& c : cases) {
        Select(list, c.Sel);
        list.DoIt();
        const QStringList expected = Recount(c.Sel);
        EXPECT_EQ(Rows(list, kFields), expected) << c.Why;
        EXPECT_EQ(list.AnyData(), !expected.isEmpty()) << c.Why;
    }
}

// Checks the figures and texts of the first two rows of the arrival list, which are the head of 42
// and its guest 1, and then the rounding of prices shown in thousands.
TEST_F(RoomLists, TheArrivalListShowsTheLinesPricesTimesTheFactorAndItsDayAndNames)
{
    Hotel();
    TMemQueryTable list;
    Select(list, {QStringLiteral("20240610"), QStringLiteral("20240610")});
    list.ShowPrices = true;
    list.VATFactor = TCurrency::FromDouble(1.25);
    list.DoIt();
    ASSERT_TRUE(list.AnyData());
    list.First();
    // The head: its line's total price times the factor; every row the day after.
    EXPECT_EQ(list.FieldByName(QStringLiteral("TotalPrice")).value<TCurrency>(), TCurrency::FromInt(1800 * 5 / 4));
    // The day stamp of an arrival list is not the arrival date: for the period of 20240610 it is
    // 20240611, on the head's row and on the person's below.
    EXPECT_EQ(list.FieldByName(QStringLiteral("DateStamp")).toString(), QStringLiteral("20240611"));
    EXPECT_EQ(list.FieldByName(QStringLiteral("RoomNumber")).toString(), QStringLiteral("101"));
    list.Next();
    EXPECT_EQ(list.FieldByName(QStringLiteral("FullName")).toString(), QStringLiteral("Last42, G1"));
    EXPECT_EQ(list.FieldByName(QStringLiteral("DateStamp")).toString(), QStringLiteral("20240611"));
    // In thousands: times the factor first (1800 x 1.25 = 2250, 2; 1800 x 1.5 = 2700, 3).
    // The setting and its logged change.
    for (const TTableDef* def :
         std::initializer_list<const TTableDef*>{&OrvantaDef().HotelSetupValue(), &OrvantaDef().HotelSetupValueXTab(),
                                                 &OrvantaDef().LogOrvanta(), &OrvantaDef().HotelSetupLog()})
        db.CreateTable(*def);
    // Needs the setting and log tables just created. From here on prices are shown in thousands,
    // so the checks on full amounts have to stand above this line.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsShowPricesInThousands, true, 0));
    for (const auto& [factor, shown] : {std::pair{1.25, 2}, std::pair{1.5, 3}}) {
        // A new list for each factor, made after the setting was changed, so nothing the first
        // list holds can play a part.
        TMemQueryTable thousands;
        Select(thousands, {QStringLiteral("20240610"), QStringLiteral("20240610")});
        thousands.ShowPrices = true;
        thousands.VATFactor = TCurrency::FromDouble(factor);
        thousands.DoIt();
        thousands.First();
        // The factor 1.25 tells the two orders apart: 1800 rounded first to 2 thousands and then
        // multiplied would be 2.5, not the 2 expected.
        EXPECT_EQ(thousands.FieldByName(QStringLiteral("TotalPrice")).value<TCurrency>(), TCurrency::FromInt(shown))
            << factor;
    }
}

// A row whose line has no room reads alike on both engines: no room number (the
// server's driver gave its null as "0"), where a row with a room shows its number.
TEST_F(RoomLists, ARowWithoutARoomHasNoRoomNumberOnEitherEngine)
{
    Hotel();
    TMemQueryTable list;
    // Three days with cancelled rows and day stays admitted take in the whole of kStays, nine
    // rows, five of them on lines without a room.
    Select(list, {QStringLiteral("20240609"), QStringLiteral("20240611"), true, true});
    list.DoIt();
    int without = 0;
    for (list.First(); !list.Eof(); list.Next()) {
        const int reference = list.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
        const int guest = list.FieldByName(QStringLiteral("GuestNumber")).toInt();
        const auto stay = std::find_if(kStays.begin(), kStays.end(), [&](const TStay& AStay) {
            return AStay.Reference == reference && AStay.Guest == guest;
        });
        // Must stop the test before the iterator is used: a row the tables do not know would
        // otherwise be read through the end of the list.
        ASSERT_NE(stay, kStays.end());
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(reference).arg(guest).toStdString());
        const int room = LineOf(*stay).Room;
        // The shown number is 100 plus the room's key, by the way the base fixture names its two
        // rooms. For room 0 an empty text is expected, not "0".
        EXPECT_EQ(list.FieldByName(QStringLiteral("RoomNumber")).toString(),
                  room == 0 ? QString() : QString::number(100 + room));
        // Adds 1 for a row without a room, the comparison's true converting to 1.
        without += room == 0;
    }
    // Without this the loop could pass on rows with rooms alone and the empty number would go
    // unchecked.
    EXPECT_GT(without, 0) << "the selection holds rows without a room";
}

// Takes one list object through special settings in turn, so each setting has to be put back
// before the next step; otherwise the next result would reflect two changes at once.
TEST_F(RoomLists, BlankRegistrationCardsListNoRowsButPrintAndOtherRoomListsAreRefused)
{
    Hotel();
    TMemQueryTable list;
    Select(list, {QStringLiteral("20240610"), QStringLiteral("20240610")});
    // Blank cards have no reservation behind them, so there are no rows, yet AnyData is true
    // because there is still something to print.
    list.NumberOfBlankRegistrationCards = 2;
    list.DoIt();
    EXPECT_EQ(list.RecordCount(), 0);
    EXPECT_TRUE(list.AnyData());
    list.NumberOfBlankRegistrationCards = 0;
    list.HotelNumbers = QStringLiteral("1; DROP TABLE Reservations");
    EXPECT_THROW(list.DoIt(), EOrvantaException) << "a hotel list that is not numbers stops the list";
    list.HotelNumbers = QStringLiteral("-1");
    list.DoIt();
    // The four rows are 42/0 to 42/3. 43 arrived the day before, 44 is cancelled, 45 arrives the
    // day after by its line and its person's date, and 46 is a day stay.
    EXPECT_EQ(list.RecordCount(), 4) << "\"-1\" names no hotel";
    list.SegmentCSV = QStringLiteral("1;DROP");
    EXPECT_THROW(list.DoIt(), EOrvantaException) << "a segment list that is not numbers stops the list";
    // Cleared because the rejected text would make the next DoIt throw as well.
    list.SegmentCSV.clear();
    // ReferenceNumberStr is still empty here; a name list needs it to have something to list, so
    // neither rows nor data are reported.
    list.NameList = true;
    list.DoIt();
    EXPECT_EQ(list.RecordCount(), 0) << "a name list of no reservation lists none";
    EXPECT_FALSE(list.AnyData());
    list.NameList = false;
    // Deposits: the missing deposit of each row, as read guest by guest.
    list.includeDeposit = true;
    // Back to the plain arrival list, now with deposits: the same four rows are expected, so the
    // deposit column neither drops nor doubles a row.
    list.DoIt();
    ASSERT_EQ(list.RecordCount(), 4);
    for (list.First(); !list.Eof(); list.Next()) {
        QSqlQuery one = db.Exec("SELECT DepositumDiff(:r, :g, 0)",
                                P({{"r", list.FieldByName(QStringLiteral("ReferenceNumber"))},
                                   {"g", list.FieldByName(QStringLiteral("GuestNumber"))}}));
        ASSERT_TRUE(one.next());
        // The list gets its deposits in one run; the function is asked here for one guest at a
        // time, so a deposit put on the wrong row would show. TCurrency() is the fallback passed
        // for the conversion.
        EXPECT_EQ(list.FieldByName(QStringLiteral("DepositAmount")).value<TCurrency>(),
                  TCurrency::VarToCurrencyDef(one.value(0), TCurrency()));
    }
    list.includeDeposit = false;
    // Last step of the test, with NCCReport laid over the arrival settings above.
    // RoomListNewChanged below shows the settings such a list runs with.
    list.NCCReport = true;
    EXPECT_THROW(list.DoIt(), EOrvantaException);
}

namespace {

// The in-house and departure lists over the same hotel, recounted per day.
class RoomListDays : public RoomLists {
protected:
    // Departure lists show the folios' balances.
    static void SetUpTestSuite()
    {
        // The SQL functions and procedures that the day lists call are registered before the base
        // class's suite set-up runs. The registry is filled once for the suite; what PostgreSQL
        // needs on the server is created test by test in SetUp.
        TSqlFunctionRegistry::Register(GetFolioBalanceFunction());
        for (const TSqlFunction& function : ListFunctions())
            TSqlFunctionRegistry::Register(function);
        RegisterProductPriceProcedures();
        RoomLists::SetUpTestSuite();
    }

    // Adds the tables behind balances, prices and day notes to the base fixture's database. It
    // does not call Hotel(), so tests that use this class directly begin with that call.
    void SetUp() override
    {
        RoomLists::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def :
             std::initializer_list<const TTableDef*>{&c.Folios(), &c.Transactions(), &c.Accounts(), &c.ProductPrice(),
                                                     &c.ProductExtended(), &c.RoomBookingStatusYield()})
            db.CreateTable(*def);
        // On PostgreSQL the functions have to exist in the database itself, so their create
        // statements are run for each test's database.
        if (TTestDatabase::UsePostgres()) {
            db.Exec(GetFolioBalanceFunction().PostgreSQLCreate);
            for (const TSqlFunction& function : ListFunctions())
                db.Exec(function.PostgreSQLCreate);
        }
        // Sale() books on account 50, so this row has to exist for the sales to reach a balance.
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, AccountText) VALUES (50, 5, 'Debtors')");
    }

    // A folio of the reservation guest with one sale on the debtors.
    void Sale(int AFolio, int AReference, int AGuest, const QString& AAmount)
    {
        // The folio number also serves as the transaction number and global transaction number
        // below, so each call in a test needs a number of its own.
        db.Exec("INSERT INTO Folios (FolioNumber, ReferenceNumber, GuestNumber, ReservationAddressNumber, OpenFolio)"
                " VALUES (:f, :r, :g, 0, 1)",
                P({{"f", AFolio}, {"r", AReference}, {"g", AGuest}}));
        // The sale is dated 2024-06-09 at noon, before the arrival of reservation 42.
        const QVariant when = db.Dialect().DateTimeParam(QDateTime(QDate(2024, 6, 9), QTime(12, 0)));
        // The amount goes in as the overwritten price of one piece that is not a payment, so it
        // becomes the folio's balance unchanged: a sale of 250 gives a balance of 250. It is
        // passed as text, which keeps decimals such as 250.50 exact.
        db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment, Pieces,"
                " PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber)"
                " VALUES (50, 1, :w, 1, 1, :f, :f, 0, :f, 0, 1, :m, :w, 1, 'x', 1, 1)",
                P({{"w", when}, {"f", AFolio}, {"m", AAmount}}));
    }

    // One case of a day list. The recount reads the type, the dates and the last two flags but not
    // PerDay, so its result holds for lists with a row per day.
    struct TDays {
        TQueryType Type;
        QString From, To;
        bool PerDay = true, DepartureDay = false, DayStays = false;
    };

    // The rows as reservation/guest/day, sorted, and the rooms of each day:
    // every line in house on the day once.
    std::pair<QStringList, QMap<QString, int>> Recount(const TDays& ADays) const
    {
        QStringList rows;
        QMap<QString, int> rooms;
        const QDate from = QDate::fromString(ADays.From, QStringLiteral("yyyyMMdd"));
        const QDate to = QDate::fromString(ADays.To, QStringLiteral("yyyyMMdd"));
        QSet<std::pair<QString, int>> counted;
        for (const TStay& s : kStays) {
            const TRoomLine& l = LineOf(s);
            const bool head = s.Guest == 0;
            const QString arrival = head ? l.Arrival : s.Arrival;
            const QString departure = head ? l.Departure : s.Departure;
            // The day-stay test uses the row's own dates, while the dates just chosen decide which
            // days a row is listed on. The two differ for a moved line such as that of 45.
            if (s.Status == 7 || (!ADays.DayStays && !(s.Departure > s.Arrival)))
                continue;
            // Adds one row for the day and, the first time the line is seen on it, the line's
            // rooms. The line is noted after the check, or its rooms would never be added.
            const auto add = [&](const QString& ADay) {
                rows << QStringLiteral("%1/%2/%3").arg(s.Reference).arg(s.Guest).arg(ADay);
                if (!counted.contains({ADay, l.Line}))
                    rooms[ADay] += l.Rooms;
                counted.insert({ADay, l.Line});
            };
            if (ADays.Type == qtDepartureDate) {
                // Rows of a departure list all carry the day after the period's start, whatever
                // day they leave: from 20240610 to 20240613 each is stamped 20240611. A line is
                // therefore counted once in the whole list.
                if (departure >= ADays.From && departure <= ADays.To)
                    add(from.addDays(1).toString(QStringLiteral("yyyyMMdd")));
                continue;
            }
            for (QDate day = from; day <= to; day = day.addDays(1)) {
                const QString t = day.toString(QStringLiteral("yyyyMMdd"));
                // A guest is in house from arrival up to, but not on, the day of departure, unless
                // departure days are wanted. A day stay would then match no day, hence the extra
                // condition. For the 10th alone with day stays the rows are 42/0 to 42/3, 43/0 and
                // 46/0, with 2 + 1 + 1 + 1 = 5 rooms.
                const bool in = ADays.DepartureDay ? arrival <= t && t <= departure
                                                   : (arrival <= t && t < departure)
                                                         || (ADays.DayStays && arrival == departure && arrival == t);
                if (in)
                    add(t);
            }
        }
        // Sorted because the walk goes guest by guest while the list may go day by day; Listed()
        // sorts in the same way, so these cases do not check the order of rows.
        std::sort(rows.begin(), rows.end());
        return {rows, rooms};
    }

    // Brings a finished list into the shape Recount() returns. It walks the list twice, once for
    // the row texts and once to add up the rooms of each day.
    static std::pair<QStringList, QMap<QString, int>> Listed(TMemQueryTable& AList)
    {
        QStringList rows = Rows(
            AList, {QStringLiteral("ReferenceNumber"), QStringLiteral("GuestNumber"), QStringLiteral("DateStamp")});
        std::sort(rows.begin(), rows.end());
        QMap<QString, int> rooms;
        for (AList.First(); !AList.Eof(); AList.Next())
            rooms[AList.FieldByName(QStringLiteral("DateStamp")).toString()] +=
                AList.FieldByName(QStringLiteral("NumberOfRooms")).toInt();
        // Indexing the map creates a day even when the row adds 0 rooms. The recount has no entry
        // for a day without rooms, so such days are removed before comparing.
        rooms.removeIf([](const auto& AItem) { return AItem.value() == 0; });
        return {rows, rooms};
    }
};

} // namespace

// Compares five day lists with the recount, rows and rooms per day together, and ends with an
// in-house list that is not split into days.
TEST_F(RoomListDays, InHouseListsHoldARowPerDayInHouseAndDepartureListsTheDepartingEachLineCountedOncePerDay)
{
    Hotel();
    const QString d9 = QStringLiteral("20240609"), d10 = QStringLiteral("20240610"), d12 = QStringLiteral("20240612"),
                  d13 = QStringLiteral("20240613");
    struct Case {
        const char* Why;
        TDays Days;
    } const cases[] = {
        {"in house over the stays, per day", {qtInHouse, d9, d13}},
        {"in house on the departure days too", {qtInHouse, d10, d12, true, true}},
        {"in house with the day stay", {qtInHouse, d10, d10, true, false, true}},
        {"departing on the 12th", {qtDepartureDate, d12, d12}},
        {"departing from the 10th with the day stay", {qtDepartureDate, d10, d13, true, false, true}},
    };
    TMemQueryTable list;
    for (const Case& c : cases) {
        // Switches the kinds on and sets qtNameList as a side effect, so the case's own query type
        // must follow it.
        AllKinds(list);
        list.QueryType = c.Days.Type;
        list.BookingType = btRooms;
        list.PagePerDay = c.Days.PerDay;
        list.IncludeDepartureOnInhouse = c.Days.DepartureDay;
        list.IncludeDayReservations = c.Days.DayStays;
        list.FromDate = QDate::fromString(c.Days.From, QStringLiteral("yyyyMMdd")).startOfDay();
        list.ToDate = QDate::fromString(c.Days.To, QStringLiteral("yyyyMMdd")).startOfDay();
        list.DoIt();
        EXPECT_EQ(Listed(list), Recount(c.Days)) << c.Why;
    }
    // Not per day: one row per reservation row and line, whatever the days.
    list.PagePerDay = false;
    list.QueryType = qtInHouse;
    // The last case left day stays on; without this reset 46 would be an eighth row.
    list.IncludeDepartureOnInhouse = list.IncludeDayReservations = false;
    list.FromDate = QDate(2024, 6, 9).startOfDay();
    list.ToDate = QDate(2024, 6, 13).startOfDay();
    list.DoIt();
    // Nine stays less the cancelled 44 and the day stay 46 leave seven, although several of them
    // are in house on more than one day.
    EXPECT_EQ(list.RecordCount(), 7);
}

// Compares an optimized list with a full one of the same selection: the counting columns must
// agree, the descriptive ones must be empty, and room types must come back when asked for.
TEST_F(RoomListDays, AnOptimizedListHasTheSameRowsAndCountsWithoutNamesRoomsAndBalancesItsRoomTypesOnRequest)
{
    Hotel();
    Sale(1, 42, 1, QStringLiteral("250"));
    // The columns both kinds of list must fill alike; the four named next are those the optimized
    // list leaves out.
    const QStringList counts{QStringLiteral("ReferenceNumber"), QStringLiteral("GuestNumber"),
                             QStringLiteral("DateStamp"),       QStringLiteral("LineNumber"),
                             QStringLiteral("NumberOfRooms"),   QStringLiteral("Pax"),
                             QStringLiteral("Adults"),          QStringLiteral("BookingStatus")};
    const QStringList shown{QStringLiteral("FullName"), QStringLiteral("RoomNumber"), QStringLiteral("RoomType"),
                            QStringLiteral("Saldo")};
    // The departure list's balance of guest 1 of 42, shown in full only.
    const QString balance = QLatin1Char('/') + TCurrency::FromInt(250).ToString();
    const auto saldo = [&](const QStringList& ARows) {
        return std::count_if(ARows.begin(), ARows.end(), [&](const QString& ARow) { return ARow.endsWith(balance); });
    };
    for (const TQueryType type : {qtInHouse, qtDepartureDate}) {
        // Builds a new list for each call, so neither switches nor rows pass from one variant to
        // another; the loop's query type comes in by reference.
        const auto listed = [&](bool AOptimized, bool ARoomTypes, const QStringList& AFields) {
            TMemQueryTable list;
            AllKinds(list);
            list.QueryType = type;
            list.BookingType = btRooms;
            list.PagePerDay = true;
            list.Optimized = AOptimized;
            list.GetTheRoomTypes = ARoomTypes;
            list.FromDate = QDate(2024, 6, 9).startOfDay();
            list.ToDate = QDate(2024, 6, 13).startOfDay();
            list.DoIt();
            QStringList rows;
            for (list.First(); !list.Eof(); list.Next()) {
                QStringList values;
                for (const QString& field : AFields) {
                    const QVariant value = list.FieldByName(field);
                    // Amounts are turned into text by TCurrency itself, the same way as the
                    // balance searched for. A null value takes the other branch and becomes an
                    // empty text.
                    values << (value.canConvert<TCurrency>() && !value.isNull() ? value.value<TCurrency>().ToString()
                                                                                : value.toString());
                }
                rows << values.join(QLatin1Char('/'));
            }
            return rows;
        };
        EXPECT_EQ(listed(true, false, counts), listed(false, false, counts)) << type;
        const QStringList full = listed(false, false, shown);
        // The test of all rows below would hold for an empty list too, so the full list must have
        // rows.
        ASSERT_FALSE(full.isEmpty());
        // The sale belongs to guest 1 of 42. That guest has one row in the departure list, and the
        // in-house list shows no balance.
        EXPECT_EQ(saldo(full), type == qtDepartureDate ? 1 : 0);
        // FullName comes first, so a row beginning with a slash would be one without a name. The
        // optimized rows below are three slashes between four empty fields.
        EXPECT_TRUE(std::all_of(full.begin(), full.end(), [](const QString& ARow) { return !ARow.startsWith('/'); }));
        // Without names, rooms and balances; with the room types when asked for.
        for (const QString& row : listed(true, false, shown))
            EXPECT_EQ(row, QStringLiteral("///")) << type;
        const QStringList types = listed(true, true, {QStringLiteral("RoomType")});
        EXPECT_EQ(types, listed(false, false, {QStringLiteral("RoomType")})) << type;
    }
}

// Fills the many descriptive columns for reservation 42 with values that differ by guest, so that
// a value shown on another guest's row is noticed. The country, segment and purpose tables are
// filled halfway through, for a second run of the same list.
TEST_F(RoomListDays, ARowShowsItsRoomTypeAlternativeNumberGuestPaymentSalesPersonAndSubRoom)
{
    Hotel();
    Set(QStringLiteral("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Type, Text, MaxPax, DefaultPax,"
                       " ParentRoomTypeNumber) VALUES (11, 1, 'DBL', 'Double', 3, 2, 10)"));
    // The overwritten price of the head's row is set on its line, that of guest 2 on the guest's
    // own row further down. The expected rows show true for these two and false for guests 1 and
    // 3.
    Set(QStringLiteral("UPDATE ReservationRoomline SET BookedTypeNumber = 11, PriceOverwritten3 = 1 WHERE LINENUMBER ="
                       " 1"));
    // Room 102 is a sub-room of 101.
    Set(QStringLiteral("UPDATE Rooms SET ParentRoomNumber = 1 WHERE RoomNumber = 2"));
    Set(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                       " SortNumber, Arrangement, WareLinkNumber) VALUES (60, 1, 1, 0, 'Visa', 60, 0, 0)"));
    Set(QStringLiteral("UPDATE ReservationMain SET StaffID = 41 WHERE REFERENCENUMBER = 42"));
    // The text is read as two digits each for dd, mm and yy: "150324" gives 15, 3 and 24. A part
    // that is no number gives -1, as yy does for "0101ab", and guest 3, who has no text, shows -1
    // throughout. The Sort values expected for the guests are 999, -1, 888 and -1.
    for (const auto& [guest, altResNo] : {std::pair{0, "150324"}, std::pair{1, "0101ab"}, std::pair{2, "311225"}})
        db.Exec("UPDATE Reservations SET AltResNo = :a WHERE ReferenceNumber = 42 AND GuestNumber = :g",
                P({{"a", QString::fromLatin1(altResNo)}, {"g", guest}}));
    // Guest 1 is the one with this discount type, which is what lets the address's room discount
    // show. Guest 2 gets a rate of 10 below without the type and must show none.
    Set(QStringLiteral("UPDATE Reservations SET DiscountCustomerType = 1, METHODOFPAYMENT = 60 WHERE ReferenceNumber ="
                       " 42 AND GuestNumber = 1"));
    Set(QStringLiteral("UPDATE Reservations SET PriceOverwritten2 = 1 WHERE ReferenceNumber = 42 AND GuestNumber = 2"));
    // Set on the head alone, so the creation date is expected on the head's row and blank on the
    // three others.
    db.Exec("UPDATE Reservations SET ReservationCreateDate = :d WHERE ReferenceNumber = 42 AND GuestNumber = 0",
            P({{"d", db.Dialect().DateTimeParam(QDateTime(QDate(2024, 5, 1), QTime(10, 0)))}}));
    // Address numbers are the reference times 100 plus the guest, so 4201 is guest 1 of 42.
    Set(QStringLiteral("UPDATE ReservationAddress SET TITLE = 'Dr', LINK = 77, COUNTRYCODE = 'DK', CountryNumber = 45,"
                       " RoomDiscountRate = 12.5 WHERE AddressNumber = 4201"));
    Set(QStringLiteral("UPDATE ReservationAddress SET RoomDiscountRate = 10 WHERE AddressNumber = 4202"));
    TMemQueryTable list;
    AllKinds(list);
    list.QueryType = qtArrivalDate;
    list.BookingType = btRooms;
    list.FromDate = list.ToDate = QDate(2024, 6, 10).startOfDay();
    list.EnableSubRooms = list.GroupByRoomFloorNumber = list.AddCreatedDate = true;
    list.DoIt();
    // guest/type text/max pax/parent type/dd/mm/yy/sort/title/customer/country/
    // payment/sales person/set by hand/master room/sub-room/floor/days/created/user
    EXPECT_EQ(Rows(list, {QStringLiteral("GuestNumber"),
                          QStringLiteral("RoomTypeText"),
                          QStringLiteral("RoomTypeMaxPax"),
                          QStringLiteral("ParentRoomTypeNumber"),
                          QStringLiteral("dd"),
                          QStringLiteral("mm"),
                          QStringLiteral("yy"),
                          QStringLiteral("Sort"),
                          QStringLiteral("GuestTitle"),
                          QStringLiteral("GuestCustomerNumber"),
                          QStringLiteral("CountryCode"),
                          QStringLiteral("CountryNumber"),
                          QStringLiteral("MethodOfPaymentText"),
                          QStringLiteral("SalesPersonUserIdCode"),
                          QStringLiteral("PriceOverwritten"),
                          QStringLiteral("MasterRoomNumber"),
                          QStringLiteral("SubRoomNumber"),
                          QStringLiteral("RoomFloorNumber"),
                          QStringLiteral("NumberOfDay"),
                          QStringLiteral("Created"),
                          QStringLiteral("UserIdCode")}),
              (QStringList{"0/Double/3/10/15/3/24/999//0//0//U41/true/101/-1/1/2/20240501/U41",
                           "1/Double/3/10/1/1/-1/-1/Dr/77/DK/45/Visa/U41/false/101/-1/1/2//U41",
                           "2/Double/3/10/31/12/25/888//0//0//U41/true/101/-1/1/2//U41",
                           "3//0/0/-1/-1/-1/-1//0//0//U41/false/101/102/1/2//U41"}));
    // The room discount of a guest who is its own discount customer.
    for (list.First(); !list.Eof(); list.Next())
        EXPECT_EQ(list.FieldByName(QStringLiteral("GuestRoomDiscountValue")).value<TCurrency>(),
                  list.FieldByName(QStringLiteral("GuestNumber")).toInt() == 1 ? TCurrency::FromDouble(12.5)
                                                                               : TCurrency())
            << list.FieldByName(QStringLiteral("GuestNumber")).toInt();
    // The guest's country: its name by number, its group by code or, where the
    // code's has none, by number; the currency, purpose (the parent's unless
    // every purpose counts), segment and point of sale.
    Set(QStringLiteral("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, ISO_3166_A2,"
                       " CountryGroupNumber, CountryGroupNumber2, CurrencyCode) VALUES (45, 'DKX', 'Denmark', 'DK', 3,"
                       " 0, 'DKK'), (99, 'DK', 'Code', 'XX', 0, 6, 'XXX')"));
    Set(QStringLiteral("INSERT INTO CountryGroups (GroupNumber, GroupName, GroupCode, GroupSortNumber) VALUES (3,"
                       " 'Nordic', 'NO', 2)"));
    // The currency is reached in two steps: the reservation's Currency 5 is a Country key, that
    // row leads to country 45, and its code is DKK.
    Set(QStringLiteral("INSERT INTO Country (PK_Country, FK_OldCountry) VALUES (5, 45)"));
    // Purpose 8 is a child of purpose 2. The list shows the parent's number 2 beside the child's
    // text Leisure; with UseAllPurpose it shows 8.
    Set(QStringLiteral("INSERT INTO PurposeCodes (PurposeCodeNumber, Text, ParentPurposeCodeNumber) VALUES (8,"
                       " 'Leisure', 2), (2, 'Private', 0)"));
    Set(QStringLiteral("INSERT INTO Segments (Number, Text, ExternalAccommodationType) VALUES (2, 'Corporate', 'C')"));
    Set(QStringLiteral("INSERT INTO PointOfSales (Number, Text) VALUES (4, 'Web')"));
    Set(QStringLiteral("UPDATE Reservations SET Currency = 5, PURPOSECODE = 8, MARKETSEGMENT = 2, POINTOFSALE = 4"
                       " WHERE ReferenceNumber = 42 AND GuestNumber = 1"));
    const QStringList country{QStringLiteral("CountryName"),
                              QStringLiteral("ISO2"),
                              QStringLiteral("CountryCode1"),
                              QStringLiteral("GroupNumber"),
                              QStringLiteral("GroupNumber2"),
                              QStringLiteral("GroupName"),
                              QStringLiteral("GroupCode"),
                              QStringLiteral("GroupSortNumber"),
                              QStringLiteral("CurrencyCode"),
                              QStringLiteral("PurposeCodeNumber"),
                              QStringLiteral("PurposeText"),
                              QStringLiteral("MarketSegment"),
                              QStringLiteral("ExternalAccommodationType"),
                              QStringLiteral("PointOfSale")};
    // These three switches fill the group's name, code and sort number; without them the group
    // numbers are still shown, as the later run expects.
    list.IncludeGroupName = list.IncludeGroupCode = list.IncludeGroupSortNumber = true;
    list.DoIt();
    ASSERT_TRUE(list.Locate(QStringLiteral("GuestNumber"), {1}));
    // Country 45 gives the name and ISO code. The groups are looked up by the code DK, which is
    // country 99: its first group is 0, so 3 comes from country 45, while its second group 6 is
    // used as it stands. Row 1 is guest 1, since the rows run from guest 0.
    EXPECT_EQ(Rows(list, country).at(1), QStringLiteral("Denmark/DK/DK/3/6/Nordic/NO/2/DKK/2/Leisure/Corporate/C/Web"));
    // Guest 2 has no country, purpose, segment or point of sale: numbers show as 0 and texts as
    // empty, and the row itself is still listed.
    EXPECT_EQ(Rows(list, country).at(2), QStringLiteral("///0/0///0//0////"));
    list.UseAllPurpose = true;
    list.IncludeGroupName = list.IncludeGroupCode = list.IncludeGroupSortNumber = false;
    list.DoIt();
    EXPECT_EQ(Rows(list, country).at(1), QStringLiteral("Denmark/DK/DK/3/6////DKK/8/Leisure/Corporate/C/Web"));
    // Without sub-rooms a row has none.
    list.EnableSubRooms = false;
    list.DoIt();
    EXPECT_EQ(Rows(list, {QStringLiteral("MasterRoomNumber"), QStringLiteral("SubRoomNumber")}),
              (QStringList{"0/-1", "0/-1", "0/-1", "0/-1"}));
}

// Runs one filter at a time over an arrival list from the 9th to the 11th and compares the rows in
// the list's own order. Without a filter that is eight rows; the cancelled 44 and the day stay 46
// never take part.
TEST_F(RoomListDays, RoomListFiltersChooseTheirRows)
{
    Hotel();
    // Segments by guest, guest types and groups by reservation; room 101's owner
    // is customer 500, who is guest 42/4 on it; product 7 is an owner product,
    // the head's line of 42 and guest 42/2 are booked on it.
    Person(42, 4, 1, QStringLiteral("Owen"), QStringLiteral("Owner"), QStringLiteral("20240610"),
           QStringLiteral("14:00"), 500);
    // Has no condition, so it must come after the owner's row is added. Guest 0 gets segment 1 and
    // guest 2 segment 3; reservation 43 gets guest type 3 and the group name G43.
    Set(QStringLiteral("UPDATE Reservations SET MARKETSEGMENT = GuestNumber + 1, GUESTTYPE = ReferenceNumber - 40,"
                       " GroupName = 'G' || CAST(ReferenceNumber AS VARCHAR(10))"));
    // The owner is recognised by customer number: the room's 500 equals the link on guest 4's
    // address. Other guests may stay in the owner's room without being the owner.
    Set(QStringLiteral("UPDATE Rooms SET CustomerNumber = 500 WHERE RoomNumber = 1"));
    Set(QStringLiteral("INSERT INTO Products (ProductNumber, ProductName, IsOwnerProduct, DayProduct, FixedPrice,"
                       " MarkAsDeleted, PriceOverWrite) VALUES (7, 'Own', 1, 0, 0, 0, 0)"));
    // A head's product is read from its room line and a person's from the person's own row.
    // Setting both makes 42/0 and 42/2 the rows booked on product 7, and guests 1 and 4 stay off
    // it although they share the line.
    Set(QStringLiteral("UPDATE ReservationRoomline SET ProductNumber = 7 WHERE LINENUMBER = 1"));
    Set(QStringLiteral("UPDATE Reservations SET ProductNumber = 7 WHERE ReferenceNumber = 42 AND GuestNumber = 2"));
    struct Case {
        const char* Why;
        // Changes the list after the common selection has been made, so a case names nothing but
        // its own filter.
        std::function<void(TMemQueryTable&)> Set;
        QStringList Rows; // reservation/guest, in the list's order
    } const cases[] = {
        {"no filter", [](TMemQueryTable&) {}, {"42/0", "42/1", "42/2", "42/3", "42/4", "43/0", "45/0", "45/1"}},
        {"room 102", [](TMemQueryTable& L) { L.SpecifyRoomNumbers = QStringLiteral("102"); }, {"42/3"}},
        {"no room", [](TMemQueryTable& L) { L.SpecifyRoomNumbers = QStringLiteral("NONE"); }, {"43/0", "45/0", "45/1"}},
        {"no room or 102, in lower case",
         [](TMemQueryTable& L) { L.SpecifyRoomNumbers = QStringLiteral("none, 102"); },
         {"42/3", "43/0", "45/0", "45/1"}},
        {"a room that does not exist sets no condition",
         [](TMemQueryTable& L) { L.SpecifyRoomNumbers = QStringLiteral("999"); },
         {"42/0", "42/1", "42/2", "42/3", "42/4", "43/0", "45/0", "45/1"}},
        {"segments 1 and 3",
         [](TMemQueryTable& L) { L.SegmentCSV = QStringLiteral("1,3"); },
         {"42/0", "42/2", "43/0", "45/0"}},
        {"guest types 3 to 5",
         [](TMemQueryTable& L) { L.GuestTypeCSV = QStringLiteral("3-5"); },
         {"43/0", "45/0", "45/1"}},
        {"groups", [](TMemQueryTable& L) { L.SerialNumbers = QStringLiteral(" G43 , G45' OR '1'='1"); }, {"43/0"}},
        {"the owner's own stays", [](TMemQueryTable& L) { L.ReportOwnerReservation = rorOnly; }, {"42/4"}},
        {"not the owner's own stays",
         [](TMemQueryTable& L) { L.ReportOwnerReservation = rorExcluded; },
         {"42/0", "42/1", "42/2", "42/3", "43/0", "45/0", "45/1"}},
        {"no owner rooms",
         [](TMemQueryTable& L) { L.IncludeOwnerReservations = false; },
         {"42/3", "43/0", "45/0", "45/1"}},
        {"owner rooms but not the owner",
         [](TMemQueryTable& L) { L.ExcludeOwnerTypeSet = {eotGuest}; },
         {"42/0", "42/1", "42/2"}},
        {"owner rooms not on an owner product",
         [](TMemQueryTable& L) { L.ExcludeOwnerTypeSet = {eotProduct}; },
         {"42/1", "42/4"}},
        {"booked on product 7, heads by their line",
         [](TMemQueryTable& L) { L.Products = QStringLiteral("7"); },
         {"42/0", "42/2"}},
        {"customer 500's stays", [](TMemQueryTable& L) { L.CustomerNumbers = QStringLiteral("500"); }, {"42/4"}},
        {"groups of more than two rooms",
         [](TMemQueryTable& L) {
             L.GroupList = true;
             // The limit itself does not pass: 42 has 2 + 1 = 3 rooms on its two lines and is
             // listed, and the other reservations have 1.
             L.MinRooms = 2;
         },
         {"42/0", "42/1", "42/2", "42/3", "42/4"}},
    };
    for (const Case& c : cases) {
        // A new list for each case, since filters would otherwise add up and DoIt itself rewrites
        // SpecifyRoomNumbers.
        TMemQueryTable list;
        Select(list, {QStringLiteral("20240609"), QStringLiteral("20240611")});
        c.Set(list);
        list.DoIt();
        EXPECT_EQ(Rows(list, {QStringLiteral("ReferenceNumber"), QStringLiteral("GuestNumber")}), c.Rows) << c.Why;
        // The case is found by the opening words of its description, so rewording that text would
        // silently switch this check off.
        if (QString::fromLatin1(c.Why).startsWith(QStringLiteral("no room or"))) {
            // "none", in upper or lower case, stands for rows without a room. DoIt replaces the
            // word by -1 in the list's own member, and the rest of the text keeps its place.
            EXPECT_EQ(list.SpecifyRoomNumbers, QStringLiteral("-1, 102")) << "the word is kept replaced";
        }
    }
}

// Uses one list twice: first for the departures of the 12th with balance and last product, then in
// house for the 10th and 11th with the product valid on each day.
TEST_F(RoomListDays, DepartureListsShowTheBalanceTheLastProductAndInHouseDaysTheirPeriodsProduct)
{
    Hotel();
    for (const auto& [number, name] : {std::pair{1, "Room"}, std::pair{2, "Half board"}, std::pair{3, "Full board"}})
        Set(QStringLiteral("INSERT INTO Products (ProductNumber, ProductName, IsOwnerProduct, DayProduct, FixedPrice,"
                           " MarkAsDeleted, PriceOverWrite) VALUES (%1, '%2', 0, 0, 0, 0, 0)")
                .arg(number)
                .arg(QLatin1String(name)));
    // Line 1 (the head of 42) on Room, Half board from its day 2; guest 42/1 on
    // Room, Full board from day 2; guest 42/2 pays nothing as an adult.
    Set(QStringLiteral("UPDATE ReservationRoomline SET ProductNumber = 1, ProductNumber2 = 2, Day2 = 2"
                       " WHERE LINENUMBER = 1"));
    // Uses the third product and leaves the second unset, so the list has to pass over an empty
    // period to find Full board.
    Set(QStringLiteral("UPDATE Reservations SET ProductNumber = 1, ProductNumber3 = 3, Day3 = 2, PaysAdults = 1"
                       " WHERE ReferenceNumber = 42 AND GuestNumber = 1"));
    Set(QStringLiteral("UPDATE Reservations SET PaysAdults = 1 WHERE GuestNumber <> 2"));
    // Guest 2 pays as a child of the first age group and, by the line before, not as an adult. The
    // second half of the test relies on this to see that guest left out.
    Set(QStringLiteral("UPDATE Reservations SET PaysChildren1 = 1 WHERE GuestNumber = 2"));
    // Two folios for the same head, so its balance has to be added up over folios: 250.50 + 100.00
    // = 350.50.
    Sale(1, 42, 0, QStringLiteral("250.50"));
    Sale(2, 42, 0, QStringLiteral("100.00"));
    Sale(3, 42, 1, QStringLiteral("75.25"));
    Sale(4, 45, 1, QStringLiteral("10.00"));

    TMemQueryTable list;
    AllKinds(list);
    list.BookingType = btRooms;
    list.QueryType = qtDepartureDate;
    list.FromDate = list.ToDate = QDate(2024, 6, 12).startOfDay();
    list.VATFactor = TCurrency::FromDouble(1.25);
    list.DoIt();
    ASSERT_TRUE(list.AnyData());
    for (list.First(); !list.Eof(); list.Next()) {
        const int reference = list.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
        const int guest = list.FieldByName(QStringLiteral("GuestNumber")).toInt();
        // A check against the balance read guest by guest.
        TCurrency balance;
        // The balance is returned through the first argument. The list's value must be this figure
        // times the factor, with halves rounded to even.
        TFolioFX::GetBalance(balance, reference, guest);
        EXPECT_EQ(list.FieldByName(QStringLiteral("Saldo")).value<TCurrency>(),
                  balance.Mul(TDecimal::FromParts(12500, 4), rmHalfEven))
            << reference << "/" << guest;
        // A departure list shows the product the stay ends with: Half board for the head by its
        // line, Full board for guest 1 by its own row.
        if (reference == 42 && guest <= 1) {
            EXPECT_EQ(list.FieldByName(QStringLiteral("Product")).toString(),
                      guest == 0 ? QStringLiteral("Half board") : QStringLiteral("Full board"));
        }
    }
    ASSERT_TRUE(list.Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {42, 0}));
    // Fixes the figure by hand as well, independently of GetBalance: 350.50 x 1.25 = 438.125.
    EXPECT_EQ(list.FieldByName(QStringLiteral("Saldo")).value<TCurrency>(), TCurrency::FromDouble(438.125));

    // In house per day: the period's product from its day; without first-age
    // children the guest paying for one alone is left out.
    list.QueryType = qtInHouse;
    list.PagePerDay = true;
    // Leaves out guest 2, who pays as a first-age child alone. Guests 0, 1 and 3 remain, with two
    // days each; guest 3 and its line have no product, so that column is empty.
    list.IncludeChildren1 = false;
    list.FromDate = QDate(2024, 6, 10).startOfDay();
    list.ToDate = QDate(2024, 6, 11).startOfDay();
    // Narrows the list to 42, as 43 and, from the 11th, 45 would also be in house in this period.
    list.ReferenceNumberStr = QStringLiteral("42");
    list.DoIt();
    EXPECT_EQ(Rows(list, {QStringLiteral("GuestNumber"), QStringLiteral("DateStamp"), QStringLiteral("Product")}),
              (QStringList{"0/20240610/Room", "0/20240611/Half board", "1/20240610/Room", "1/20240611/Full board",
                           "3/20240610/", "3/20240611/"}));
}

} // namespace vendrix

namespace vendrix {

// Notes hang on the head by page: 1 is the reception's, 2 the arrangement's and 3 the sales note.
// The test runs the same list with notes per hotel off and on.
TEST_F(RoomListDays, NotesAreTheRowsPagesAndPerHotelThoseOfTheBookedTypesHotel)
{
    Hotel();
    Set(QStringLiteral("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Type, Text) VALUES (11, 1, 'DBL',"
                       " 'Double')"));
    Set(QStringLiteral("UPDATE ReservationRoomline SET BookedTypeNumber = 11 WHERE LINENUMBER = 1"));
    // The head's pages 1 to 3 (of hotel 1's customer 101), and another hotel's
    // reception note that sorts first.
    for (const auto& [page, hotel, text] : {std::tuple{1, 101, " Quiet room "}, std::tuple{2, 101, "Dinner 19:00"},
                                            std::tuple{3, 101, "VIP"}, std::tuple{1, 50, "Other hotel"}})
        db.Exec("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage, FK_HotelCustomerNumber, Text)"
                " VALUES (42, 0, :p, :h, :t)",
                P({{"p", page}, {"h", hotel}, {"t", QString::fromLatin1(text)}}));
    for (const TTableDef* def :
         std::initializer_list<const TTableDef*>{&OrvantaDef().HotelSetupValue(), &OrvantaDef().HotelSetupValueXTab(),
                                                 &OrvantaDef().LogOrvanta(), &OrvantaDef().HotelSetupLog()})
        db.CreateTable(*def);
    for (const auto& [perHotel, reception] : {std::pair{false, "Other hotel"}, std::pair{true, "Quiet room"}}) {
        // Set before the list is made. With the setting off, the lowest hotel number wins for page
        // 1, so the note of 50 is shown; with it on, the note of 101 is, with its outer spaces
        // trimmed.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsNotesPerHotel, perHotel, 0));
        TMemQueryTable list;
        Select(list, {QStringLiteral("20240610"), QStringLiteral("20240610")});
        list.IncludeNotes = true;
        list.DoIt();
        // Confirms that the head is listed. The texts below are read from the first row, as Rows()
        // starts again from the top, and in this selection that row is the head of 42.
        ASSERT_TRUE(list.Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {42, 0}));
        EXPECT_EQ(Rows(list, {QStringLiteral("ReceptionNote"), QStringLiteral("ArrangementNote"),
                              QStringLiteral("SalesNote")})
                      .first(),
                  QStringLiteral("%1/Dinner 19:00/VIP").arg(QLatin1String(reception)))
            << perHotel;
    }
}

} // namespace vendrix

namespace vendrix {

// Two subjects on one in-house list, the separator before names and the notes of the day, followed
// by the deposits of an arrival list with the separator still on.
TEST_F(RoomListDays, AGroupSeparatorMarksTheNameListsRowsAndTheDaysNotesAreTheHotelsOfTheRowsDay)
{
    Hotel();
    // 43's head arrived the day before; 42 and 45 have name lists. The days'
    // notes: one written at noon, another hotel's row of the same day after it.
    const QList<std::tuple<QDate, QTime, int, QString, QString>> days{
        {QDate(2024, 6, 10), QTime(0, 0), 1, QStringLiteral("Fair"), QStringLiteral("Concert")},
        {QDate(2024, 6, 11), QTime(12, 0), 1, QStringLiteral("Quiet"), QString()},
        {QDate(2024, 6, 11), QTime(0, 0), 2, QStringLiteral("Other hotel"), QStringLiteral("x")},
    };
    // One day's note is stamped at noon, so it is found by its date and not by an equal timestamp.
    // Hotel 2's row shares the date and must not be picked.
    for (const auto& [day, time, hotel, sales, activity] : days)
        db.Exec(
            "INSERT INTO RoomBookingStatusYield (DateStamp, HotelNumber, SalesNote, ActivityNote)"
            " VALUES (:d, :h, :s, :a)",
            P({{"d", db.Dialect().DateTimeParam(QDateTime(day, time))}, {"h", hotel}, {"s", sales}, {"a", activity}}));
    const QMap<QString, QString> notes{{QStringLiteral("20240610"), QStringLiteral("Fair/Concert")},
                                       {QStringLiteral("20240611"), QStringLiteral("Quiet/")}};
    // Reservations that have at least one person besides the head, here 42 and 45. Those are the
    // ones whose rows get the separator.
    QSet<int> nameLists;
    for (const TStay& s : kStays)
        if (s.Guest > 0)
            nameLists.insert(s.Reference);

    TMemQueryTable list;
    AllKinds(list);
    list.BookingType = btRooms;
    list.QueryType = qtInHouse;
    list.PagePerDay = true;
    list.FromDate = QDate(2024, 6, 10).startOfDay();
    list.ToDate = QDate(2024, 6, 11).startOfDay();
    list.IncludeGroupSeperator = list.IncludeYield = true;
    list.DoIt();
    ASSERT_TRUE(list.AnyData());
    for (list.First(); !list.Eof(); list.Next()) {
        const int reference = list.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
        const int guest = list.FieldByName(QStringLiteral("GuestNumber")).toInt();
        const QString head = QStringLiteral("Head%1").arg(reference);
        const QString name = guest == 0 ? head : QStringLiteral("Last%1, G%2").arg(reference).arg(guest);
        EXPECT_EQ(list.FieldByName(QStringLiteral("ArrName")).toString(), head);
        // The head's name followed by the reference, such as "Head4242", which keeps apart two
        // reservations whose heads share a name.
        EXPECT_EQ(list.FieldByName(QStringLiteral("UnikArrName")).toString(), head + QString::number(reference));
        // The dash goes before the names of head and persons alike when the reservation has a name
        // list; 43 has a head alone and keeps its plain name.
        EXPECT_EQ(list.FieldByName(QStringLiteral("FullName")).toString(),
                  (nameLists.contains(reference) ? QStringLiteral("- ") : QString()) + name)
            << reference << "/" << guest;
        const QString day = list.FieldByName(QStringLiteral("DateStamp")).toString();
        // Looked up by the row's own day, so the same guest shows Fair and Concert on the 10th and
        // Quiet without an activity on the 11th.
        EXPECT_EQ(list.FieldByName(QStringLiteral("DaySalesNote")).toString() + QLatin1Char('/')
                      + list.FieldByName(QStringLiteral("DayActivityNote")).toString(),
                  notes.value(day))
            << day.toStdString();
    }

    // An arrival list's deposits under the separator: a head with a name list
    // shows none, the separator the reservation's whole one; each checked
    // against the deposit read guest by guest.
    list.QueryType = qtArrivalDate;
    // Back to one row per stay without day notes. IncludeGroupSeperator stays on, as the deposits
    // are to be checked under it.
    list.PagePerDay = list.IncludeYield = false;
    list.FromDate = QDate(2024, 6, 9).startOfDay();
    list.includeDeposit = true;
    list.DoIt();
    ASSERT_TRUE(list.AnyData());
    // Asks the deposit function for a single guest, with TCurrency() as the fallback for the
    // conversion. It is used for the row's own guest and, with guest 0, for the reservation's
    // deposit.
    const auto missing = [&](const QVariant& AReference, int AGuest) {
        QSqlQuery one = db.Exec("SELECT DepositumDiff(:r, :g, 0)", P({{"r", AReference}, {"g", AGuest}}));
        EXPECT_TRUE(one.next());
        return TCurrency::VarToCurrencyDef(one.value(0), TCurrency());
    };
    for (list.First(); !list.Eof(); list.Next()) {
        const QVariant reference = list.FieldByName(QStringLiteral("ReferenceNumber"));
        const int guest = list.FieldByName(QStringLiteral("GuestNumber")).toInt();
        // True for the heads of 42 and 45. Their own column shows zero while MainDepositAmount
        // carries the deposit, so it is not shown twice; 43, without a name list, keeps its
        // deposit in both columns.
        const bool separated = guest == 0 && nameLists.contains(reference.toInt());
        EXPECT_EQ(list.FieldByName(QStringLiteral("DepositAmount")).value<TCurrency>(),
                  separated ? TCurrency() : missing(reference, guest))
            << reference.toInt() << "/" << guest;
        EXPECT_EQ(list.FieldByName(QStringLiteral("MainDepositAmount")).value<TCurrency>(), missing(reference, 0));
    }
}

// Runs the same selection under the three rules. 42 is recognised as a course's main reservation
// by its link to itself, 43 as a sub by the link from 42.
TEST_F(RoomListDays, CourseMainReservationsAreLeftOutOrListedAloneWithTheirRule)
{
    Hotel();
    // 42 is a course's main reservation (linked to itself), 43 one of its subs;
    // 45 has no course link.
    Set(QStringLiteral("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub)"
                       " VALUES (42, 42)"));
    Set(QStringLiteral("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub)"
                       " VALUES (42, 43)"));
    const auto references = [](TMemQueryTable& AList) {
        QStringList rows = Rows(AList, {QStringLiteral("ReferenceNumber")});
        // A reservation has several rows, and here it matters only whether it is listed, so
        // repeats are dropped.
        rows.removeDuplicates();
        return rows;
    };
    // 45 has no course link and passes under each rule. Excluding drops the main reservation 42,
    // and listing mains alone drops the sub 43.
    for (const auto& [rule, expected] :
         {std::pair{rorExcluded, QStringList{"43", "45"}}, std::pair{rorOnly, QStringList{"42", "45"}},
          std::pair{rorIncluded, QStringList{"42", "43", "45"}}}) {
        TMemQueryTable list;
        Select(list, {QStringLiteral("20240609"), QStringLiteral("20240611")});
        list.IncludeHallNameList = true;
        list.ReportCourseMainReservation = rule;
        list.DoIt();
        EXPECT_EQ(references(list), expected) << int(rule);
    }
}

// Checks the price of each guest on each day against the price procedure called for that single
// day, with the four guests of 42 each paying in a different way.
TEST_F(RoomListDays, AnInHouseListPerDayShowsEachDaysPriceOfThePeriodsProductUnlessSetByHand)
{
    Hotel();
    for (const auto& [number, name] : {std::pair{1, "Room"}, std::pair{2, "Half board"}})
        Set(QStringLiteral("INSERT INTO Products (ProductNumber, ProductName, IsOwnerProduct, DayProduct, FixedPrice,"
                           " MarkAsDeleted, PriceOverWrite, AddonType) VALUES (%1, '%2', 0, 0, 0, 0, 0, 1)")
                .arg(number)
                .arg(QLatin1String(name)));
    // The grid of room type 11 from the 9th to the 13th: Half board twice Room,
    // and every day a little dearer.
    for (int day = 9; day <= 13; ++day)
        for (int product = 1; product <= 2; ++product)
            db.Exec("INSERT INTO ProductPrice (ProductNumber, RoomtypeNumber, DateStamp, AdultPrice1, AdultPrice2,"
                    " Children1Price1, AdultArrivalAddon, AdultStayAddon, AdultDepartureAddon)"
                    " VALUES (:p, 11, :d, :a1, :a2, :c1, 10, 5, 7)",
                    P({{"p", product},
                       {"d", QDate(2024, 6, day).toString(QStringLiteral("yyyyMMdd"))},
                       {"a1", product * (100 + day)},
                       {"a2", product * (150 + day)},
                       {"c1", product * 30}}));
    // Has no condition, so each line is booked as type 11, the type the price grid was written
    // for.
    Set(QStringLiteral("UPDATE ReservationRoomline SET BookedTypeNumber = 11"));
    // The head of 42 by its line: Room, Half board from day 2, for two adults;
    // guest 1 pays as an adult, Room then Half board from its day 2 (period 3);
    // guest 2 pays as a first-age child on Room; guest 3's price is set by hand.
    Set(QStringLiteral("UPDATE ReservationRoomline SET ProductNumber = 1, ProductNumber2 = 2, Day2 = 2"));
    Set(QStringLiteral("UPDATE Reservations SET Adults = 2, ProductNumber = 1 WHERE GuestNumber = 0"));
    // A common start for the persons; the three statements after it change single guests and would
    // be partly undone if they ran earlier.
    Set(QStringLiteral("UPDATE Reservations SET ProductNumber = 1, PaysAdults = 1 WHERE GuestNumber > 0"));
    Set(QStringLiteral("UPDATE Reservations SET ProductNumber3 = 2, Day3 = 2 WHERE ReferenceNumber = 42"
                       " AND GuestNumber = 1"));
    Set(QStringLiteral("UPDATE Reservations SET PaysAdults = 0, PaysChildren1 = 1 WHERE ReferenceNumber = 42"
                       " AND GuestNumber = 2"));
    // With the flag set, the list takes FirstPrice1 and not the grid, so 555 is expected on both
    // days whatever the product.
    Set(QStringLiteral("UPDATE Reservations SET PriceOverwritten = 1, FirstPrice1 = 555 WHERE ReferenceNumber = 42"
                       " AND GuestNumber = 3"));
    // What each row pays on its day: the product, the persons, or a price by hand.
    struct TPays {
        // The expectations by guest, kept apart from the database rows. They repeat the updates
        // above and must be changed with them.
        int Product1, Product2; // days 1 and 2 of the stay
        int Adults, Children1;
        int ByHand;
    };
    // Read as day 1's product, day 2's product, adults, children and a price by hand. Guest 1 is
    // {1, 2, 1, 0, 0}: Room on the 10th, Half board on the 11th, one adult.
    const QMap<int, TPays> pays{
        {0, {1, 2, 2, 0, 0}}, {1, {1, 2, 1, 0, 0}}, {2, {1, 1, 0, 1, 0}}, {3, {0, 0, 0, 0, 555}}};
    const TCurrency factor = TCurrency::FromDouble(1.25);
    // The product's price of one day, by the procedure called for that day alone.
    const auto dayPrice = [](int AProduct, const QDate& ADay, int AAdults, int AChildren1) {
        // Arrival and departure stay those of the whole stay while the price date moves, because
        // the grid has different add-ons for arrival, stay and departure days.
        TExtStoredProc proc(QStringLiteral("ProductPricesDay"));
        proc.ParamByName(QStringLiteral("OldProductNumber")).Value = AProduct;
        proc.ParamByName(QStringLiteral("ArrivalDate")).Value = QDate(2024, 6, 10).startOfDay();
        proc.ParamByName(QStringLiteral("DepartureDate")).Value = QDate(2024, 6, 12).startOfDay();
        proc.ParamByName(QStringLiteral("PriceDate")).Value = ADay.startOfDay();
        proc.ParamByName(QStringLiteral("OldRoomTypeNumber")).Value = 11;
        proc.ParamByName(QStringLiteral("NumberOfRooms")).Value = 1;
        proc.ParamByName(QStringLiteral("AdultPax")).Value = AAdults;
        proc.ParamByName(QStringLiteral("Child1Pax")).Value = AChildren1;
        proc.ParamByName(QStringLiteral("Child2Pax")).Value = 0;
        proc.ParamByName(QStringLiteral("AGetPackage")).Value = false;
        proc.ExecProc();
        // The procedure returns the day's price and its add-on separately; the list shows them as
        // one sum.
        return proc.GetParamAsCurrency(QStringLiteral("CalcPriceDay"))
               + proc.GetParamAsCurrency(QStringLiteral("Addon"));
    };

    TMemQueryTable list;
    AllKinds(list);
    list.BookingType = btRooms;
    list.QueryType = qtInHouse;
    list.PagePerDay = list.ShowPrices = true;
    list.ReferenceNumberStr = QStringLiteral("42");
    list.VATFactor = factor;
    list.FromDate = QDate(2024, 6, 10).startOfDay();
    list.ToDate = QDate(2024, 6, 11).startOfDay();
    list.DoIt();
    // Four guests times two days.
    ASSERT_EQ(list.RecordCount(), 8);
    for (list.First(); !list.Eof(); list.Next()) {
        const int guest = list.FieldByName(QStringLiteral("GuestNumber")).toInt();
        const QDate day = QDate::fromString(list.FieldByName(QStringLiteral("DateStamp")).toString(),
                                            QStringLiteral("yyyyMMdd"));
        // Indexing a const QMap returns a copy, whose life this reference extends to the end of
        // the loop's pass.
        const TPays& p = pays[guest];
        // A price by hand goes before the grid. Otherwise the 10th takes the first product and the
        // 11th, the other day listed, the second.
        const TCurrency price = p.ByHand > 0 ? TCurrency::FromInt(p.ByHand)
                                             : dayPrice(day == QDate(2024, 6, 10) ? p.Product1 : p.Product2, day,
                                                        p.Adults, p.Children1);
        // A price missing from the grid could come out as zero on both sides and still compare
        // equal, so zero is ruled out first.
        EXPECT_GT(price, TCurrency()) << guest << " " << day.toString().toStdString();
        // The factor goes on prices by hand too: guest 3 shows 555 x 1.25 = 693.75.
        EXPECT_EQ(list.FieldByName(QStringLiteral("Price")).value<TCurrency>(),
                  price.Mul(TDecimal::FromParts(12500, 4), rmHalfEven))
            << guest << " " << day.toString().toStdString();
    }
}

namespace {

// The guest's address, contact, member and loyalty columns of an arrival list
// of reservation 42: Bo (42/1) is a gold member with a company address, an
// outside confirmation, a receipt and extras; Ada (42/2) a member of another
// tier; the head books through an agent.
class RoomListColumns : public RoomListDays {
protected:
    static void SetUpTestSuite()
    {
        TSqlFunctionRegistry::Register(GetReservationExternalReferenceFunction());
        RoomListDays::SetUpTestSuite();
    }

    // One arrangement line linked to a reservation guest, as written.
    struct TExtra {
        // Department and Price decide whether the line counts as an extra: a 0 in either leaves it
        // out. Total is the amount that is added up.
        int Line, Reference, Guest, Department, Price, Total;
        bool OnRoom = false;
    };
    const QList<TExtra> kExtras{
        {1, 42, 1, 3, 50, 100},      {2, 42, 1, 0, 50, 70}, // no outside department
        {3, 42, 1, 3, 50, 80, true}, {4, 42, 1, 3, 0, 0},   // on a room; no price
        {5, 42, 0, 3, 20, 40},       {6, 42, 1, 4, 10, 30},
    };

    // Calls Hotel() itself, so the tests of this class must not. It then gives Bo, Ada and the
    // head the addresses, memberships, references, receipts and extras that the columns are read
    // from.
    void SetUp() override
    {
        RoomListDays::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.BestWestern(), &c.ExternalReference(), &c.ReservationExternalRefXtab(), &c.ZipCodes(), &c.Invoice(),
                 &c.InvoiceTransactionXTab(), &c.ArrangementLines(), &c.ArrangementReservationsXtab(),
                 &c.ArrangementRoomXtab(), &c.ProductTypes(), &c.ProductSubTypes()})
            db.CreateTable(*def);
        if (TTestDatabase::UsePostgres())
            db.Exec(GetReservationExternalReferenceFunction().PostgreSQLCreate);
        Hotel();
        // Bo: an address without a city (the zip code's), flags, a member card and a gold membership.
        db.Exec("UPDATE ReservationAddress SET ADDRESS1 = 'Storgata 1', ADDRESS2 = '', ADDRESS3 = 'Bygg B', ZIPCODE ="
                " '0150', CITY = '', CountryNumber = 47, PHONE = '221', Cell = '900', EMAIL = 'bo@x.no', LINK = 501,"
                " FK_BestWestern = 7 WHERE AddressNumber = 4201");
        // Bo's address has no city, so this row supplies it through country 47 and zip code 0150;
        // the completed address ends in "0150 Oslo".
        db.Exec(
            "INSERT INTO ZipCodes (ZipCodeNumber, CountryNumber, ZipCode, CityName) VALUES (1, 47, '0150', 'Oslo')");
        // Bo's customer row, reached through the link 501 on the address. Its four flags are one
        // with spaces around it, one empty, one plain and one null; the list joins them as "VIP,
        // Allergy".
        db.Exec("INSERT INTO Customer (CustomerNumber, LASTNAME, CustomerTypeNumber, FLAGA, FLAGB, FLAGC, FLAGD,"
                " MemberCardNumber) VALUES (501, 'Aas', 1, ' VIP ', '', 'Allergy', NULL, 'M-501')");
        // Status 4 is shown as Active, and Ada's 9 below as Temporary.
        db.Exec("INSERT INTO BestWestern (BWR_ID, BWR_Status, BWR_Tier, BWR_Program, BWR_Points, BWR_CustomerID)"
                " VALUES (7, 4, 'Gold', 'BWR', 1200, '600123')");
        db.Exec("UPDATE ReservationAddress SET CITY = 'Bergen', FK_BestWestern = 8 WHERE AddressNumber = 4202");
        db.Exec("INSERT INTO BestWestern (BWR_ID, BWR_Status, BWR_Tier, BWR_Program, BWR_Points, BWR_CustomerID)"
                " VALUES (8, 9, 'Base', 'BWR', 10, '600124')");
        db.Exec("UPDATE Reservations SET PassPortNumber = 'P1', TotalPrice = 500, CancellationPercent = 10 WHERE"
                " ReferenceNumber = 42 AND GuestNumber = 1");
        // Bo's company address.
        Address({4211, 42, 1, 2, 2, QString(), QStringLiteral("Firma AS"), QStringLiteral("Havnegata 3")});
        db.Exec("UPDATE ReservationAddress SET ADDRESS3 = 'Pir 2', CITY = 'Oslo', FAX = '229' WHERE AddressNumber ="
                " 4211");
        // The head's agent, a debtor with a member card.
        TAddress agent{4220, 42, 0, 4, 4, QString(), QStringLiteral("Travel AS")};
        agent.Attention = QStringLiteral("Kari");
        // The link leads to customer 502, whose debtor number and member card the list shows on
        // the head's row. The agent's name, attention and customer number appear on the persons'
        // rows as well.
        agent.Link = 502;
        Address(agent);
        db.Exec("INSERT INTO Customer (CustomerNumber, LASTNAME, CustomerTypeNumber, ExternDebitorNumber,"
                " MemberCardNumber) VALUES (502, 'Travel AS', 4, 9000, 'A-502')");
        // Bo's outside references: a confirmation and a leg under one root.
        db.Exec("INSERT INTO ExternalReference (ID, ParentID, Qualifier, Value) VALUES (1, NULL, 'ROOT', '')");
        db.Exec(
            "INSERT INTO ExternalReference (ID, ParentID, Qualifier, Value) VALUES (2, 1, 'CONFIRMATION', '88123')");
        db.Exec("INSERT INTO ExternalReference (ID, ParentID, Qualifier, Value) VALUES (3, 1, 'LEG', '2')");
        // Only the root reference is linked to the guest. The confirmation and the leg hang under
        // it by ParentID, so the function has to go from the link to the root and on to its
        // children.
        db.Exec("INSERT INTO ReservationExternalRefXtab (FK_ExternalRefID, FK_ReferenceNumber, FK_GuestNumber) VALUES"
                " (1, 42, 1)");
        // Bo's receipts: a cancelled one, then the one that counts; Ada's sale is on an invoice that is no receipt.
        Sale(900, 42, 1, QStringLiteral("100"));
        Sale(901, 42, 2, QStringLiteral("100"));
        const QVariant when = db.Dialect().DateTimeParam(QDateTime(QDate(2024, 6, 9), QTime(12, 0)));
        // The first two invoices hold the same sale of Bo. The first is cancelled, so 7001 is the
        // number expected; Ada's has receipt type 0 and leaves her bill number at 0.
        for (const auto& [invoice, bill, type, cancelled, folio] :
             {std::tuple{1, 7000, 1, true, 900}, std::tuple{2, 7001, 1, false, 900},
              std::tuple{3, 7002, 0, false, 901}}) {
            db.Exec("INSERT INTO Invoice (PkInvoice, BillNumber, ReceiptType, ReceiptNumber, CreatedDate, FkDepartment,"
                    " FkCustomerHotel, FkStaff, CancelDate) VALUES (:i, :b, :t, :b, :w, 1, 101, 41, :c)",
                    P({{"i", invoice}, {"b", bill}, {"t", type}, {"w", when}, {"c", cancelled ? when : QVariant()}}));
            // Links the invoice to the transactions of the folio. Sale() writes one for each
            // folio, so each invoice gets one.
            db.Exec("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) SELECT :i, TransactionNumber FROM"
                    " Transactions WHERE FolioNumber = :f",
                    P({{"i", invoice}, {"f", folio}}));
        }
        for (const TExtra& e : kExtras) {
            db.Exec("INSERT INTO ArrangementLines (ArrangementLineNumber, FK_ExDepartment, Price, TotalPrice) VALUES"
                    " (:l, :d, :p, :t)",
                    P({{"l", e.Line}, {"d", e.Department}, {"p", e.Price}, {"t", e.Total}}));
            db.Exec("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber, GuestNumber,"
                    " PlusProductLineNumber) VALUES (:l, :r, :g, 0)",
                    P({{"l", e.Line}, {"r", e.Reference}, {"g", e.Guest}}));
            if (e.OnRoom)
                db.Exec("INSERT INTO ArrangementRoomXtab (ArrangementLineNumber, Linenumber, PacketItemNumber,"
                        " PlusProductLineNumber) VALUES (:l, 1, 0, 0)",
                        P({{"l", e.Line}}));
        }
    }

    // The extras of the guest, recounted from the lines written.
    TCurrency Extras(int AReference, int AGuest) const
    {
        // Applies the conditions of an extra to the lines as written: an outside department, a
        // price and no room. This gives 130 for guest 1 of 42, 40 for the head and zero for the
        // others.
        TCurrency sum;
        for (const TExtra& e : kExtras)
            if (e.Reference == AReference && e.Guest == AGuest && e.Department != 0 && e.Price != 0 && !e.OnRoom)
                sum += TCurrency::FromInt(e.Total);
        return sum;
    }
};

} // namespace

// Checks the columns group by group on an arrival list of the 10th, and then uses tier and
// membership numbers as filters.
TEST_F(RoomListColumns, TheGuestsAddressMemberAndLoyaltyColumnsAreTheRowsOwnAndChooseTheirRows)
{
    // Known totals for the rows of 42. Guest 1 keeps the 500 written in SetUp, and a 0 shows the
    // extras alone.
    const QMap<int, int> totals{{0, 2700}, {1, 500}, {2, 0}, {3, 0}};
    for (auto it = totals.begin(); it != totals.end(); ++it)
        db.Exec("UPDATE Reservations SET TotalPrice = :t WHERE ReferenceNumber = 42 AND GuestNumber = :g",
                P({{"t", it.value()}, {"g", it.key()}}));
    TMemQueryTable list;
    Select(list, {QStringLiteral("20240610"), QStringLiteral("20240610")});
    // One switch for each group of columns checked below: passport and addresses, flags, extras
    // and outside references, and the loyalty membership.
    list.IncludeAdditionalResInfo = list.IncludeFlagText = list.IncludeBravikaInfo = list.IncludeBWRInfo = true;
    const TCurrency factor = TCurrency::FromDouble(1.25);
    list.VATFactor = factor;
    list.DoIt();
    // Bo's address skips the empty second line, his company's comes from his address of type 2,
    // and Ada shows her city alone. Guests without a receipt show 0 as the bill number and not an
    // empty text.
    EXPECT_EQ(Rows(list, {QStringLiteral("GuestNumber"), QStringLiteral("PassportNumber"),
                          QStringLiteral("GuestAddressComplete"), QStringLiteral("GuestFlagText"),
                          QStringLiteral("CompanyAddress"), QStringLiteral("CompanyCity"),
                          QStringLiteral("InvoiceBillNumber"), QStringLiteral("MemberCardNumber")}),
              (QStringList{QStringLiteral("0//////0/"),
                           QStringLiteral("1/P1/Storgata 1 Bygg B, 0150 Oslo/VIP, Allergy/Havnegata 3 Pir 2/Oslo/7001/"
                                          "M-501"),
                           QStringLiteral("2//Bergen////0/"), QStringLiteral("3//////0/")}));
    // The agent's debtor account and card are the row's agent's, the names the head's.
    EXPECT_EQ(Rows(list, {QStringLiteral("GuestNumber"), QStringLiteral("AgentDebtorNumber"),
                          QStringLiteral("AgentMemberCardNumber"), QStringLiteral("Agent"),
                          QStringLiteral("AgentAttentionName"), QStringLiteral("AgentCustomerNumber"),
                          QStringLiteral("RealCompany")}),
              (QStringList{QStringLiteral("0/9000/A-502/Travel AS/Kari/502/"),
                           QStringLiteral("1/0//Travel AS/Kari/502/Firma AS"),
                           QStringLiteral("2/0//Travel AS/Kari/502/"), QStringLiteral("3/0//Travel AS/Kari/502/")}));
    // The confirmation and leg numbers appear on Bo's row, as the root reference is linked to
    // guest 1. No cancellation reference was written, so that column is empty on each row.
    EXPECT_EQ(Rows(list, {QStringLiteral("GuestNumber"), QStringLiteral("BWR_Tier"), QStringLiteral("BWR_Status"),
                          QStringLiteral("BWR_CustomerID"), QStringLiteral("BWR_Points"),
                          QStringLiteral("CRSConfirmationNumber"), QStringLiteral("CRSLegNumber"),
                          QStringLiteral("CRSCancellationNumber")}),
              (QStringList{QStringLiteral("0////0///"), QStringLiteral("1/Gold/Active/600123/1200/88123/2/"),
                           QStringLiteral("2/Base/Temporary/600124/10///"), QStringLiteral("3////0///")}));
    // The total with extras: the row's total and its own extras times the factor.
    for (list.First(); !list.Eof(); list.Next()) {
        const int guest = list.FieldByName(QStringLiteral("GuestNumber")).toInt();
        // The factor applies to the extras and not to the total: the head gives 2700 + 40 x 1.25 =
        // 2750, guest 1 gives 500 + 130 x 1.25 = 662.50.
        EXPECT_EQ(list.FieldByName(QStringLiteral("TotalPriceInclExtras")).value<TCurrency>(),
                  TCurrency::FromInt(totals[guest]) + Extras(42, guest).Mul(TDecimal::FromParts(12500, 4), rmHalfEven))
            << guest;
    }
    struct Case {
        const char* Why;
        // An empty text sets no condition, so each case filters by one of the two. Membership
        // numbers are a comma list in which a number without a member, such as 999, does no harm.
        QString Tier, Members;
        QStringList Rows;
    } const cases[] = {
        {"the gold tier", QStringLiteral("Gold"), QString(), {QStringLiteral("42/1")}},
        {"membership numbers", QString(), QStringLiteral("600124, 999"), {QStringLiteral("42/2")}},
        {"a tier is a text, never a condition", QStringLiteral("Gold' OR '1'='1"), QString(), {}},
    };
    // The filters must choose the same rows when the loyalty columns are not asked for, so they
    // may not depend on that switch.
    for (const bool columns : {true, false})
        for (const Case& c : cases) {
            TMemQueryTable filtered;
            Select(filtered, {QStringLiteral("20240610"), QStringLiteral("20240610")});
            filtered.IncludeBWRInfo = columns;
            filtered.BWRTier = c.Tier;
            filtered.BWRMemberIdCSV = c.Members;
            filtered.DoIt();
            EXPECT_EQ(Rows(filtered, {QStringLiteral("ReferenceNumber"), QStringLiteral("GuestNumber")}), c.Rows)
                << c.Why << (columns ? "" : ", without the loyalty columns");
        }
}

} // namespace vendrix

namespace vendrix {

namespace {

// The list of new, changed and cancelled reservations over the same hotel: the
// log entries of 2024-06-01 to 2024-06-05, one row per reservation and kind.
class RoomListNewChanged : public RoomListDays {
protected:
    struct TEntry {
        // Day counts from 2024-05-31, so 1 is June 1, 0 lies before the period and 6 after it.
        // Number becomes the entry's key, its tag and part of its note.
        int Number, Reference, Guest, Day, Hour, Kind, Status;
        int User = 41;
    };
    // 42 has two entries for its creation and three for changes, to see them merged. 45 has one
    // for a person without its head, 47 one for a reservation without rooms, and entry 9 is by
    // another user.
    const QList<TEntry> kEntries{
        {1, 42, 0, 1, 10, fustCreated, 0},
        {2, 42, 1, 1, 11, fustCreated, 0},
        {3, 44, 0, 1, 12, fustCreated, 0},
        // The day stay, made in the period.
        {4, 46, 0, 1, 13, fustCreated, 0},
        {5, 42, 0, 2, 9, fustChanged, 0},
        {6, 45, 1, 2, 10, fustNamelistCreated, 0},
        // A reservation of a hall alone.
        {13, 47, 0, 2, 12, fustCreated, 0},
        {7, 42, 0, 3, 9, fustChanged, 0},
        {8, 42, 2, 3, 10, fustChanged, 0},
        {9, 43, 0, 4, 8, fustCheckInOut, 5, 42},
        {10, 44, 0, 5, 16, fustDestroyed, 7},
        // Before and after the period.
        {11, 43, 0, 0, 10, fustCreated, 0},
        {12, 45, 0, 6, 10, fustChanged, 0},
    };

    void SetUp() override
    {
        RoomListDays::SetUp();
        // Called here, so the tests of this class start with the hotel in place.
        Hotel();
        // The persons' own stay totals; a hall of eight for 42, the meeting
        // room of five for 47.
        Set(QStringLiteral("UPDATE Reservations SET TotalPrice = 100 * GuestNumber WHERE GuestNumber > 0"));
        // 47 gets a head but no link to a room line. Its rooms and persons therefore count 0
        // unless halls are asked for.
        Head(47, QStringLiteral("Head47"), QStringLiteral("20240610"), QStringLiteral("20240612"));
        HallLine(1, 42, 0, 0, 500);
        HallLine(2, 47, 0, 0, 250);
        Set(QStringLiteral("INSERT INTO Products (ProductNumber, ProductName, IsOwnerProduct, DayProduct, FixedPrice,"
                           " MarkAsDeleted, PriceOverWrite) VALUES (90, 'Meeting room', 0, 0, 0, 0, 0)"));
        // The halls' adults are counted separately from the rooms': 8 for 42 and 5 for 47. Product
        // 90 on the second line gives 47 something to show where rooms would have given a product.
        Set(QStringLiteral("UPDATE ReservationConferenceLine SET Adults = 8 WHERE ReservationConfLineNumber = 1"));
        Set(QStringLiteral("UPDATE ReservationConferenceLine SET Adults = 5, ProductNumber = 90 WHERE"
                           " ReservationConfLineNumber = 2"));
        // The second creator, needed by entry 9 and by the case that filters on user 42.
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (42, 'U42', '', 'U42',"
                               " '', 0, 0, 1, 0)"));
        for (const TEntry& e : kEntries) {
            const QVariant at = db.Dialect().DateTimeParam(
                QDateTime(QDate(2024, 5, 31).addDays(e.Day), QTime(e.Hour, 0)));
            // The note is longer than 100 characters, so the test can see the list cut it to 80.
            // The tag is what the list later shows as the follow-up page.
            db.Exec("INSERT INTO FollowUp (FollowUpNumber, Date, CreatedDate, CreatedBy, SubType, ReservationStatus,"
                    " Note, Tag) VALUES (:n, :d, :d, :u, :s, :r, :note, :tag)",
                    P({{"n", e.Number},
                       {"d", at},
                       {"u", e.User},
                       {"s", e.Kind},
                       {"r", e.Status},
                       {"note", QStringLiteral("Entry %1 ").arg(e.Number) + QString(100, QLatin1Char('x'))},
                       {"tag", QString::number(e.Number)}}));
            db.Exec("INSERT INTO ReservationFollowUpXTab (FollowUpNumber, ReferenceNumber, GuestNumber) VALUES (:n, :r,"
                    " :g)",
                    P({{"n", e.Number}, {"r", e.Reference}, {"g", e.Guest}}));
        }
    }

    // Every kind of entry, with the persons' rows and the rooms' persons.
    static void Every(TMemQueryTable& AList)
    {
        // Comes first, as it sets qtNameList, which has to give way to qtNone below. The cases
        // apply their own switches after this whole set-up.
        AllKinds(AList);
        AList.IncludeXCancelled = true;
        AList.QueryType = qtNone;
        AList.BookingType = btRooms;
        AList.NCCReport = true;
        AList.IncludeNew = AList.IncludeChanged = AList.IncludeDestroyed = AList.IncludeNamelistCreatedLogs = true;
        AList.IncludeNLSubs = true;
        AList.ShowPaxFrom = TSetShowPaxFrom{spfRooms};
        // An invalid QTime makes Qt take midnight. The last day still counts in full: entry 10 is
        // from 16:00 on June 5 and is listed.
        AList.FromDate = QDateTime(QDate(2024, 6, 1), QTime());
        AList.ToDate = QDateTime(QDate(2024, 6, 5), QTime());
    }

    // reservation/kind/guest/rooms/adults/status/day, in the list's order.
    static QStringList Listed(TMemQueryTable& AList)
    {
        // Fills the list itself, so callers pass one that is set up but not yet run.
        AList.DoIt();
        return Rows(AList, {QStringLiteral("ReferenceNumber"), QStringLiteral("LogType"), QStringLiteral("GuestNumber"),
                            QStringLiteral("NumberOfRooms"), QStringLiteral("Adults"), QStringLiteral("BookingStatus"),
                            QStringLiteral("LogDate")});
    }
};

} // namespace

// Checks the merged rows, their totals against the reservations' own procedure and, for the
// changes of 42, the columns taken from the latest entry.
TEST_F(RoomListNewChanged, AReservationsEntriesOfAKindMakeOneRowItsHeadStandingForTheWholeAndACancellationSubtracts)
{
    // A head's line counts once however many entries; a person's row adds a
    // room of its own only where its head has no entry of the kind; the
    // cancellation of reservation 44 takes its room and persons out.
    TMemQueryTable List;
    Every(List);
    EXPECT_EQ(Listed(List), (QStringList{"42/1/0/2/4/0/20240601", "44/1/0/1/1/0/20240601", "42/2/0/2/4/0/20240603",
                                         "45/5/1/1/1/0/20240602", "47/1/0/0/0/0/20240602", "43/4/0/1/1/5/20240604",
                                         "44/3/0/-1/-1/7/20240605"}));
    // The totals: a head's row the whole reservation's, a person's its own, as
    // the reservations' procedure reads them one by one.
    for (List.First(); !List.Eof(); List.Next()) {
        const int reference = List.FieldByName(QStringLiteral("ReferenceNumber")).toInt();
        const int guest = List.FieldByName(QStringLiteral("GuestNumber")).toInt();
        // A head's row stands for the reservation, so the totals of its rows are added up; a
        // person's row takes that person's alone. A cancellation is turned negative, like its
        // rooms and adults.
        double total = 0;
        QSqlQuery rows = db.Exec("SELECT GuestNumber FROM Reservations WHERE ReferenceNumber = :r",
                                 P({{"r", reference}}));
        while (rows.next())
            if (guest == 0 || rows.value(0).toInt() == guest)
                total += TReservationFX::GetTotalPriceFromReservation(TXState::GetDefaultState(), reference,
                                                                      rows.value(0).toInt(), 0, 1, 1);
        if (List.FieldByName(QStringLiteral("LogType")).toInt() == fustDestroyed)
            total = -total;
        EXPECT_EQ(List.FieldByName(QStringLiteral("TotalPrice")).value<TCurrency>(), TCurrency::FromDouble(total))
            << reference << "/" << guest;
    }
    EXPECT_TRUE(List.Locate(QStringLiteral("ReferenceNumber;LogType"), {42, int(fustChanged)}));
    EXPECT_EQ(List.FieldByName(QStringLiteral("TotalPrice")).value<TCurrency>(), TCurrency::FromInt(1800 + 600 + 500));
    // The last entry's (person 2's) note (80 characters), creator, time and
    // pages; the head's name and the reservation's stay.
    EXPECT_EQ(List.FieldByName(QStringLiteral("LogNote")).toString(),
              (QStringLiteral("Entry 8 ") + QString(100, QLatin1Char('x'))).left(80));
    EXPECT_EQ(List.FieldByName(QStringLiteral("LoggedBy")).toString(), QStringLiteral("U41"));
    EXPECT_EQ(List.FieldByName(QStringLiteral("LogTime")).toString(), QStringLiteral("10:00"));
    // The tag of the latest entry, number 8, not the count of entries.
    EXPECT_EQ(List.FieldByName(QStringLiteral("MaxFollowPage")).toString(), QStringLiteral("8"));
    EXPECT_EQ(List.FieldByName(QStringLiteral("FullName")).toString(), QStringLiteral("Head42"));
    EXPECT_EQ(List.FieldByName(QStringLiteral("ArrivalDate")).toString(), QStringLiteral("20240610"));
    EXPECT_EQ(List.FieldByName(QStringLiteral("DepartureDate")).toString(), QStringLiteral("20240612"));
    // The day after the period's first day, as in the arrival list, and so not the day of the
    // entry, which is in LogDate.
    EXPECT_EQ(List.FieldByName(QStringLiteral("DateStamp")).toString(), QStringLiteral("20240602"));
}

// Each case starts from the full set-up of Every(), changes one or two switches and states the
// complete rows, so an entry that slips in or out is seen. Many cases turn the persons' rows off,
// which removes 45 and shortens the expectation.
TEST_F(RoomListNewChanged, TheSwitchesChooseTheKindsTheRowsTheStatusAndTheCreators)
{
    const struct {
        const char* Case;
        std::function<void(TMemQueryTable&)> Switch;
        QStringList Rows; // reservation/kind/guest/rooms/adults/status/day
    } cases[] = {
        {"changed only (a check-in or out is a change)",
         [](TMemQueryTable& l) { l.IncludeNew = l.IncludeDestroyed = l.IncludeNamelistCreatedLogs = false; },
         {"42/2/0/2/4/0/20240603", "43/4/0/1/1/5/20240604"}},
        {"name lists made only",
         [](TMemQueryTable& l) { l.IncludeNew = l.IncludeDestroyed = l.IncludeChanged = false; },
         {"45/5/1/1/1/0/20240602"}},
        {"cancelled only",
         [](TMemQueryTable& l) { l.IncludeNew = l.IncludeChanged = l.IncludeNamelistCreatedLogs = false; },
         {"44/3/0/-1/-1/7/20240605"}},
        {"no kind",
         [](TMemQueryTable& l) {
             l.IncludeNew = l.IncludeChanged = l.IncludeDestroyed = l.IncludeNamelistCreatedLogs = false;
         },
         {}},
        {"heads only: a person's entry gives no row",
         [](TMemQueryTable& l) { l.IncludeNLSubs = false; },
         {"42/1/0/2/4/0/20240601", "44/1/0/1/1/0/20240601", "42/2/0/2/4/0/20240603", "47/1/0/0/0/0/20240602",
          "43/4/0/1/1/5/20240604", "44/3/0/-1/-1/7/20240605"}},
        {"the present status",
         [](TMemQueryTable& l) {
             // Shows the status the reservation has now and not the one logged: 44's creation row
             // changes from 0 to 7, and 43's check-in row from 5 to 0.
             l.ShowCurrectResStatus = true;
             l.IncludeNLSubs = false;
         },
         {"42/1/0/2/4/0/20240601", "44/1/0/1/1/7/20240601", "42/2/0/2/4/0/20240603", "47/1/0/0/0/0/20240602",
          "43/4/0/1/1/0/20240604", "44/3/0/-1/-1/7/20240605"}},
        {"the arrival window",
         [](TMemQueryTable& l) { l.FromArrivalDate = l.ToArrivalDate = QDate(2024, 6, 9); },
         {"43/4/0/1/1/5/20240604"}},
        {"the period given backwards",
         [](TMemQueryTable& l) {
             // The ends are exchanged and the same rows are expected, so the list has to put the
             // dates in order itself.
             std::swap(l.FromDate, l.ToDate);
             l.IncludeNLSubs = false;
         },
         {"42/1/0/2/4/0/20240601", "44/1/0/1/1/0/20240601", "42/2/0/2/4/0/20240603", "47/1/0/0/0/0/20240602",
          "43/4/0/1/1/5/20240604", "44/3/0/-1/-1/7/20240605"}},
        {"entries of one creator",
         [](TMemQueryTable& l) { l.UserIDCSV = QStringLiteral("42"); },
         {"43/4/0/1/1/5/20240604"}},
        {"day stays",
         [](TMemQueryTable& l) {
             // Brings in 46, whose stay begins and ends on the 10th; the other rows are unchanged.
             l.IncludeDayReservations = true;
             l.IncludeNLSubs = false;
         },
         {"42/1/0/2/4/0/20240601", "44/1/0/1/1/0/20240601", "46/1/0/1/1/0/20240601", "42/2/0/2/4/0/20240603",
          "47/1/0/0/0/0/20240602", "43/4/0/1/1/5/20240604", "44/3/0/-1/-1/7/20240605"}},
        {"reservations of at least two rooms",
         [](TMemQueryTable& l) {
             // Here the limit itself passes, unlike MinRooms of the group list: 42 is listed with
             // its 2 rooms, while 43 and 44 with 1 and 47 with none are not.
             l.MinNrOfRooms = 2;
             l.IncludeNLSubs = false;
         },
         {"42/1/0/2/4/0/20240601", "42/2/0/2/4/0/20240603"}},
        {"without the rooms' persons",
         [](TMemQueryTable& l) {
             // An empty set counts persons from nowhere: the adults become 0 and the rooms stay as
             // they were.
             l.ShowPaxFrom = {};
             l.IncludeNLSubs = false;
         },
         {"42/1/0/2/0/0/20240601", "44/1/0/1/0/0/20240601", "42/2/0/2/0/0/20240603", "47/1/0/0/0/0/20240602",
          "43/4/0/1/0/5/20240604", "44/3/0/-1/0/7/20240605"}},
        {"with the halls' persons",
         [](TMemQueryTable& l) {
             // Adds the halls' persons to the rooms': 4 + 8 = 12 for 42, and 5 for 47, which has
             // no rooms.
             l.ShowPaxFrom = TSetShowPaxFrom{spfRooms, spfHalls};
             l.IncludeNLSubs = false;
         },
         {"42/1/0/2/12/0/20240601", "44/1/0/1/1/0/20240601", "42/2/0/2/12/0/20240603", "47/1/0/0/5/0/20240602",
          "43/4/0/1/1/5/20240604", "44/3/0/-1/-1/7/20240605"}},
        {"reservations with halls",
         [](TMemQueryTable& l) {
             // Keeps reservations that have a hall line, which are 42 and 47. The rooms and adults
             // shown are still those of the rooms, because ShowPaxFrom is a separate choice.
             l.SetIncludeReservationWith({irwHalls});
             l.IncludeNLSubs = false;
         },
         {"42/1/0/2/4/0/20240601", "42/2/0/2/4/0/20240603", "47/1/0/0/0/0/20240602"}},
        {"reservations with rooms or tables",
         [](TMemQueryTable& l) {
             // One of the named kinds is enough: the fixture writes no tables here, so the
             // reservations with rooms pass and 47, with a hall alone, does not.
             l.SetIncludeReservationWith({irwRooms, irwTables});
             l.IncludeNLSubs = false;
         },
         {"42/1/0/2/4/0/20240601", "44/1/0/1/1/0/20240601", "42/2/0/2/4/0/20240603", "43/4/0/1/1/5/20240604",
          "44/3/0/-1/-1/7/20240605"}},
    };
    for (const auto& c : cases) {
        // A new list for each case, and Every() before the switch, which would otherwise be
        // overwritten.
        TMemQueryTable list;
        Every(list);
        c.Switch(list);
        EXPECT_EQ(Listed(list), c.Rows) << c.Case;
    }
    // A reservation without rooms shows its hall's product where halls count.
    TMemQueryTable halls;
    Every(halls);
    halls.SetIncludeReservationWith({irwHalls});
    halls.DoIt();
    // Stops the test if 47 is not found, as the product below would then be read from another row.
    ASSERT_TRUE(halls.Locate(QStringLiteral("ReferenceNumber"), {47}));
    EXPECT_EQ(halls.FieldByName(QStringLiteral("Product")).toString(), QStringLiteral("Meeting room"));
}

} // namespace vendrix
