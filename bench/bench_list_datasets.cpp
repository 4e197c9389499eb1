// The name list of a group as the bill reads it against the same statement read
// raw into rows, in turns (NameList200VsRaw, whose counter Ratio is ours over raw):
// a group of 200 persons, two to a room line (the head with the first), among 2,000 other reservations of a
// head and a person each. ArrangementList2000VsRaw: the arrangement list of a month
// of 2,000 lines of those reservations (in two halls, with departments and notes)
// against its statement read raw. InHouse31Days300RoomsVsRaw: the in-house list
// per day of July 2026 over 300 rooms (a head and a person each, staying the
// month) against its statement read raw and copied into a row of its own for
// each day in house; its counter MemoryRatio is the heap the list holds over the
// heap those raw rows hold.
//
// HallInHouse31DaysVsRaw: the hall in-house list per day of July 2026 over 300
// hall lines booked the month against its statement read raw and copied into a
// row of its own for each day of the line.
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the tables are made there through the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchRegister.h"
#include "BenchSchema.h"
#include "app/CompositionRoot.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "conference/procedures/ArrangementObjects.h"
#include "reports/lists/ArrangementQuery.h"
#include "reports/lists/ArrangementQueryFX.h"
#include "reports/lists/MemQueryTable.h"
#include "reports/lists/MemQueryTableFX.h"
#include "reports/lists/ReceiptNameLists.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/CountryDef.h"
#include "schema/defs/CountryGroupsDef.h"
#include "schema/defs/PointOfSalesDef.h"
#include "schema/defs/PurposeCodesDef.h"
#include "schema/defs/SegmentsDef.h"
#include "schema/defs/AllotmentsDef.h"
#include "schema/defs/ArrangementLineDepartmentXTabDef.h"
#include "schema/defs/ArrangementLinesDef.h"
#include "schema/defs/ArrangementLinesDeletedDef.h"
#include "schema/defs/ArrangementLinesDepDeletedDef.h"
#include "schema/defs/ArrangementReservationConferenceLineXtabDef.h"
#include "schema/defs/ArrangementReservationsXtabDef.h"
#include "schema/defs/ArrangementRoomXtabDef.h"
#include "schema/defs/ConferenceRoomTypesDef.h"
#include "schema/defs/ConferenceRoomsDef.h"
#include "schema/defs/ConferenceroomTablesDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/WaregroupsDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/DepartmentsDef.h"
#include "schema/defs/GuestTypesDef.h"
#include "schema/defs/PersonelAccessDef.h"
#include "schema/defs/PersonelDef.h"
#include "schema/defs/PersonelDepartmentsXtabDef.h"
#include "schema/defs/HotelSetupDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/ProjectCodesDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/OnlinePaymentDef.h"
#include "schema/defs/ReservationNotesDef.h"
#include "schema/defs/ReservationOnlinePaymentXtabDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/SystemDef.h"
#include "schema/defs/TerminalsDef.h"
#include "schema/defs/WareDef.h"
#include "session/LoginInfo.h"
#include "session/LoginSMX.h"

#include <QCoreApplication>
#include <malloc.h>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

constexpr int kGroup = 1;
constexpr int kPersons = 200;
constexpr int kOthers = 2000;
constexpr int kArrangementLines = 2000;
constexpr int kMonthRooms = 300;
constexpr int kMonthFirst = 3001; // the first reservation and line of the month's stays

void Fill()
{
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    // The program's own registrations, as its start-up makes them.
    RegisterProgramAreas();
    InitBenchPool();
    TXStateGuard work(QStringLiteral("Bench.ListDatasets"));
    TDbState* s = work.State();
    const TOrvantaDef& c = OrvantaDef();
    CreateBenchTables(s, {&c.Reservations(),
                          &c.ReservationMain(),
                          &c.ReservationRoomline(),
                          &c.ReservationRoomLineXTab(),
                          &c.ReservationAddress(),
                          &c.ReservationAddressXTab(),
                          &c.ReservationNotes(),
                          &c.ReservationOnlinePaymentXtab(),
                          &c.OnlinePayment(),
                          &c.Rooms(),
                          &c.RoomTypes(),
                          &c.Products(),
                          &c.Ware(),
                          &c.GuestTypes(),
                          &c.Allotments(),
                          &c.ProjectCodes(),
                          &c.Countries(),
                          &c.CountryGroups(),
                          &c.Country(),
                          &c.PurposeCodes(),
                          &c.Segments(),
                          &c.PointOfSales(),
                          &c.Customer(),
                          &c.HotelSetup(),
                          &c.System(),
                          &c.Personel(),
                          &c.PersonelAccess(),
                          &c.PersonelDepartmentsXtab(),
                          &c.Departments(),
                          &c.Terminals(),
                          &c.ArrangementLines(),
                          &c.ArrangementReservationsXtab(),
                          &c.ArrangementRoomXtab(),
                          &c.ArrangementLineDepartmentXTab(),
                          &c.ArrangementReservationConferenceLineXtab(),
                          &c.ArrangementLinesDeleted(),
                          &c.ArrangementLinesDepDeleted(),
                          &c.ConferenceRooms(),
                          &c.ConferenceRoomTypes(),
                          &c.ConferenceroomTables(),
                          &c.ReservationConferenceLine(),
                          &c.ReservationReservationXtab(),
                          &c.Waregroups()});
    CreateArrangementObjects(*s);
    // A month of arrangement lines: line i of reservation i % 2000 + 2's head on
    // day i % 28 + 1, a ware of three, in one of two halls (every third in none),
    // every other line of a department.
    s->Execute(
        QStringLiteral("INSERT INTO Waregroups (WareGroupNumber, Text, SortNumber, Payment) VALUES (5, 'Food', 1,"
                       " 0)"));
    s->Execute(BenchNumbers(3)
               + QStringLiteral("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Payment,"
                                " Arrangement) SELECT 49 + i, 'Ware' || i, 5, i, 0, 1 FROM n"));
    s->Execute(QStringLiteral("INSERT INTO Departments (PK_Department, DepartmentNumber, Name) VALUES (1, '1',"
                              " 'Kitchen')"));
    s->Execute(BenchNumbers(2)
               + QStringLiteral("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Number, Name, Istable) SELECT i,"
                                " 10 + i, 'Hall' || i, 0 FROM n"));
    s->Execute(BenchNumbers(kArrangementLines)
               + QStringLiteral("INSERT INTO ArrangementLines (ArrangementLineNumber, Date, Time, WareNumber, WareText,"
                                " HallNumber, FK_ExDepartment, Price, Pieces, TotalPrice, PacketItemNumber, Note)"
                                " SELECT i, '202606' || CASE WHEN i % 28 < 9 THEN '0' ELSE '' END || (i % 28 + 1),"
                                " CASE WHEN i % 24 < 10 THEN '0' ELSE '' END || (i % 24) || ':30', 50 + i % 3,"
                                " 'Line' || i, i % 3, 1, 25, 4, 100, i % 2, 'Note' || i FROM n"));
    s->Execute(BenchNumbers(kArrangementLines)
               + QStringLiteral("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber,"
                                " GuestNumber, PlusProductLineNumber) SELECT i, i % 2000 + 2, 0, 0 FROM n"));
    s->Execute(BenchNumbers(kArrangementLines / 2)
               + QStringLiteral("INSERT INTO ArrangementLineDepartmentXTab (FK_ArrangementLineNumber,"
                                " FK_DepartmentNumber) SELECT 2 * i, 1 FROM n"));
    // The list is made by a signed-in user.
    s->Execute(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                              " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (41, 'U41', '', 'U41',"
                              " '', %1, %2, 1, 0)")
                   .arg(int(ugSupervisor))
                   .arg(int(utAutoDay)));
    // Reservation 1: the group, its head and 200 persons on 100 lines; 2 to 2001:
    // a head and a person each on a line of their own.
    const int rows = 1 + kPersons + 2 * kOthers;
    // Row i: reservation and guest.
    const QString reference = QStringLiteral("CASE WHEN i <= %1 THEN 1 ELSE (i - %1 + 1) / 2 + 1 END")
                                  .arg(kPersons + 1);
    const QString guest = QStringLiteral("CASE WHEN i <= %1 THEN i - 1 ELSE (i - %1 + 1) % 2 END").arg(kPersons + 1);
    const QString line = QStringLiteral("CASE WHEN i <= %1 THEN (i + 1) / 2 ELSE 200 + (i - %1 + 1) / 2 END")
                             .arg(kPersons + 1);
    s->Execute(BenchNumbers(kOthers + 1)
               + QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER)"
                                " SELECT i, 1, 1 FROM n"));
    s->Execute(BenchNumbers(rows)
               + QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, ArrivalTime,"
                                " DepartureDate, DepartureTime, Status, Adults, Price, TotalPrice) SELECT %1, %2,"
                                " '20260515', '14:00', '20260517', '11:00', 5, 1, 100, 200 FROM n")
                     .arg(reference, guest));
    s->Execute(BenchNumbers(kPersons / 2 + 1 + kOthers)
               + QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, RoomNumber,"
                                " NumberOfRooms, Adults, TotalPrice) SELECT CASE WHEN i <= %1 THEN i ELSE i - %1 + 200"
                                " END, '20260515', '20260517', i % 300 + 1, 1, 2, 400 FROM n")
                     .arg(kPersons / 2 + 1));
    s->Execute(BenchNumbers(rows)
               + QStringLiteral("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                                " SELECT %1, %2, %3 FROM n")
                     .arg(reference, guest, line));
    s->Execute(BenchNumbers(rows)
               + QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME)"
                                " SELECT i, 1, 'First' || i, 'Last' || ((i * 7919) % 1000) FROM n"));
    s->Execute(BenchNumbers(rows)
               + QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                                " REFERENCENUMBER) SELECT i, 1, %1, %2 FROM n")
                     .arg(guest, reference));
    s->Execute(BenchNumbers(300)
               + QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, Name) SELECT i, 100 + i, 'Room' FROM n"));
    s->Execute(QStringLiteral("INSERT INTO System (Number, SystemDate) VALUES (1, '20260701')"));
    // The month: reservation 3000 + i on line 3000 + i in room i, its head and
    // one person, from 1 July to 1 August.
    s->Execute(BenchNumbers(kMonthRooms)
               + QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER)"
                                " SELECT 3000 + i, 0, 1 FROM n"));
    s->Execute(BenchNumbers(2 * kMonthRooms)
               + QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, ArrivalTime,"
                                " DepartureDate, DepartureTime, Status, Adults, PaysAdults, Price, TotalPrice)"
                                " SELECT 3000 + (i + 1) / 2, (i + 1) % 2, '20260701', '14:00', '20260801', '11:00',"
                                " 5, 1, 1, 100, 3100 FROM n"));
    s->Execute(BenchNumbers(kMonthRooms)
               + QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, RoomNumber,"
                                " NumberOfRooms, Adults, TotalPrice) SELECT 3000 + i, '20260701', '20260801', i, 1, 2,"
                                " 6200 FROM n"));
    s->Execute(BenchNumbers(2 * kMonthRooms)
               + QStringLiteral("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                                " SELECT 3000 + (i + 1) / 2, (i + 1) % 2, 3000 + (i + 1) / 2 FROM n"));
    s->Execute(BenchNumbers(2 * kMonthRooms)
               + QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME)"
                                " SELECT 10000 + i, 1, 'First' || i, 'Last' || i FROM n"));
    s->Execute(BenchNumbers(2 * kMonthRooms)
               + QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                                " REFERENCENUMBER) SELECT 10000 + i, 1, (i + 1) % 2, 3000 + (i + 1) / 2 FROM n"));
    // The month's halls: reservation 3000 + i's head in hall i % 2 + 1 every day of July, 09:00 to 17:00.
    s->Execute(QStringLiteral("INSERT INTO ConferenceRoomTypes (ConferenceRoomTypeNumber, Text, SortNumber, Type)"
                              " VALUES (1, 'Meeting room', 1, 'M')"));
    s->Execute(
        BenchNumbers(kMonthRooms)
        + QStringLiteral("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber,"
                         " GuestNo, ConferenceRoomNumber, BookedConferenceRoomTypeNumber, ArrivalDate,"
                         " ArrivalTime, DepartureDate, DepartureTime, Adults, Children1, Children2,"
                         " TableBooking, NumberOfRooms, Price, TotalPrice, ScreenLine) SELECT 5000 + i, 3000 + i,"
                         " 0, i % 2 + 1, 1, '20260701', '09:00', '20260731', '17:00', 10 + i % 20, 0, 0, 0, 1,"
                         " 500, 15500, 1 FROM n"));
    s->Execute(s->Dialect().AnalyzeSQL());
    work.Commit();
    if (GetLoginSMX()->LoginByUserIdNumber(41, 1) != erNone)
        throw std::runtime_error("the bench user could not sign in");
}

// The raw row: the statement prepared once on the program's read connection, on
// its client path (BenchRawClient.h), with its values bound.
struct TRawList {
    TRawClient Client{TXState::GetDefaultState()->Database()};
    std::unique_ptr<TRawStatement> Statement;
};

void PrepareRaw(TRawList& ARaw, TBaseQuery& AStatement)
{
    ARaw.Statement = std::make_unique<TRawStatement>(ARaw.Client, AStatement.Command());
    for (const auto& [name, value] : AStatement.CommandParams())
        ARaw.Statement->bindValue(QLatin1Char(':') + name, value);
}

// Runs it and reads every column of every row into memory; stops the run for
// another number of rows than ARows.
void ReadRaw(TRawList& ARaw, std::vector<QVariantList>& ARowsRead, size_t ARows)
{
    TRawStatement& raw = *ARaw.Statement;
    ARowsRead.clear();
    Run(raw);
    const int columns = raw.columns();
    while (raw.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row << raw.value(i);
        ARowsRead.push_back(std::move(row));
    }
    if (ARowsRead.size() != ARows)
        throw std::runtime_error("the raw statement read another number of rows");
}

// The raw rows copied into a row of their own, with its day, for each day of
// the period from arrival to the day before departure (with ADepartureDay to it).
void CopyPerDay(const TRawList& ARaw, const std::vector<QVariantList>& ARows, std::vector<QVariantList>& ADays,
                const QDate& AFrom, const QDate& ATo, bool ADepartureDay)
{
    ADays.clear();
    const int arrival = ARaw.Statement->indexOf(QStringLiteral("ArrivalDate"));
    const int departure = ARaw.Statement->indexOf(QStringLiteral("DepartureDate"));
    for (const QVariantList& row : ARows) {
        const QDate a = QDate::fromString(row[arrival].toString(), QStringLiteral("yyyyMMdd"));
        const QDate d = QDate::fromString(row[departure].toString(), QStringLiteral("yyyyMMdd"));
        for (QDate day = AFrom; day <= ATo; day = day.addDays(1))
            if (a <= day && (day < d || (ADepartureDay && day == d))) {
                ADays.push_back(row);
                ADays.back() << day;
            }
    }
}

void NameList200VsRaw(benchmark::State& ABench)
{
    Fill();
    // Ours: the receipt's point, a dataset kept from run to run.
    TListReceiptNameLists lists;
    // The raw row: the statement the list runs, prepared once on the program's
    // read connection, every column of every row read into memory.
    TMemQueryTableFX statement;
    TNameListCriteria criteria;
    criteria.ReferenceNumbers = {kGroup};
    criteria.Statuses = {-1, 0, 1, 2, 3, 4, 5, 6};
    criteria.IncludeNotes = true;
    statement.InitializeQuery(criteria);
    TRawList raw;
    PrepareRaw(raw, statement);
    std::vector<QVariantList> rows;
    const TBenchSide rawSide{[&] { ReadRaw(raw, rows, kPersons + 1); }, {}};
    const TBenchSide ours{[&] {
                              const std::shared_ptr<TRowSet> list = lists.RoomNameList(kGroup, QDate(2026, 5, 15),
                                                                                       QDate(2026, 5, 17));
                              if (!list || list->RecordCount() != kPersons)
                                  throw std::runtime_error("the name list is not the group's persons");
                          },
                          {}};
    const quint64 before = TBaseQuery::StatementsRunOnThisThread();
    Alternate(ABench, rawSide, ours);
    // The statements one list sends.
    ABench.counters["Statements"] = double(TBaseQuery::StatementsRunOnThisThread() - before)
                                    / double(std::max<qint64>(ABench.iterations(), 1));
    raw.Statement->finish();
}

void ArrangementList2000VsRaw(benchmark::State& ABench)
{
    Fill();
    const auto period = [](TArrangementQuery& AList) {
        AList.FromDate = QDate(2026, 6, 1).startOfDay();
        AList.ToDate = QDate(2026, 6, 30).startOfDay();
        AList.ReservationTypes = TReservationTypeSet{rtGroup};
        AList.SetWareGroupStr(QStringLiteral("5"));
    };
    // The raw rows: the statement the list runs, prepared once on the program's
    // read connection, every column of every row read into memory.
    TArrangementCriteria criteria;
    criteria.FromDate = QStringLiteral("20260601");
    criteria.ToDate = QStringLiteral("20260630");
    criteria.ReservationTypes = TReservationTypeSet{rtGroup};
    criteria.WareGroupsSet = true;
    criteria.WareGroups = {5, -1};
    criteria.IncludeNotes = true;
    TArrangementQueryFX statement;
    statement.CreateQuery(criteria, false);
    TRawList raw;
    PrepareRaw(raw, statement);
    std::vector<QVariantList> rows;
    const TBenchSide rawSide{[&] { ReadRaw(raw, rows, kArrangementLines); }, {}};
    const TBenchSide ours{[&] {
                              TArrangementQuery list;
                              period(list);
                              list.DoIt();
                              if (list.RecordCount() != kArrangementLines)
                                  throw std::runtime_error("the arrangement list is not the month's lines");
                          },
                          {}};
    Alternate(ABench, rawSide, ours);
    raw.Statement->finish();
}

void InHouse31Days300RoomsVsRaw(benchmark::State& ABench)
{
    Fill();
    const QDate from(2026, 7, 1), to(2026, 7, 31);
    const size_t listRows = size_t(2 * kMonthRooms) * size_t(from.daysTo(to) + 1);
    const auto period = [&](TMemQueryTable& AList) {
        AList.BookingType = btRooms;
        AList.QueryType = qtInHouse;
        AList.PagePerDay = true;
        AList.IncludeSingle = true;
        AList.IncludeInHouse = true;
        AList.FromDate = from.startOfDay();
        AList.ToDate = to.startOfDay();
    };
    // The raw rows: the statement the list runs, prepared once on the program's
    // read connection, every column of every row read into memory and copied
    // into a row for each day the row is in house.
    TRoomListCriteria criteria;
    criteria.Period = rlpInHouse;
    criteria.FromDate = QStringLiteral("20260701");
    criteria.ToDate = QStringLiteral("20260731");
    criteria.Statuses = {-1, 5};
    criteria.Types = {-1, 0};
    TMemQueryTableFX statement;
    statement.InitializeQueryRooms(criteria);
    TRawList raw;
    PrepareRaw(raw, statement);
    std::vector<QVariantList> rows, days;
    const TBenchSide rawSide{[&] {
                                 ReadRaw(raw, rows, size_t(2 * kMonthRooms));
                                 CopyPerDay(raw, rows, days, from, to, false);
                                 if (days.size() != listRows)
                                     throw std::runtime_error("the raw rows are not the month's days");
                             },
                             {}};
    const TBenchSide ours{[&] {
                              TMemQueryTable list;
                              period(list);
                              list.DoIt();
                              if (size_t(list.RecordCount()) != listRows)
                                  throw std::runtime_error("the in-house list is not the month's days");
                          },
                          {}};
    Alternate(ABench, rawSide, ours);
    // The heap the list holds over the heap of the raw rows of the days.
    rows = {};
    days = {};
    const size_t beforeRaw = mallinfo2().uordblks;
    rawSide.Run();
    const size_t rawBytes = mallinfo2().uordblks - beforeRaw;
    rows = {};
    days = {};
    const size_t beforeList = mallinfo2().uordblks;
    {
        TMemQueryTable list;
        period(list);
        list.DoIt();
        ABench.counters["MemoryRatio"] = double(mallinfo2().uordblks - beforeList) / double(rawBytes);
    }
    raw.Statement->finish();
}

void HallInHouse31DaysVsRaw(benchmark::State& ABench)
{
    Fill();
    const QDate from(2026, 7, 1), to(2026, 7, 31);
    const size_t listRows = size_t(kMonthRooms) * size_t(from.daysTo(to) + 1);
    THallListCriteria criteria;
    criteria.Period = rlpInHouse;
    criteria.FromDate = QStringLiteral("20260701");
    criteria.ToDate = QStringLiteral("20260731");
    criteria.Statuses = {-1, 5};
    criteria.Types = {-1, 0};
    criteria.HotelNumbers = {1};
    TMemQueryTableFX statement;
    statement.InitializeQueryHalls(criteria);
    TRawList raw;
    PrepareRaw(raw, statement);
    std::vector<QVariantList> rows, days;
    const TBenchSide rawSide{[&] {
                                 ReadRaw(raw, rows, size_t(kMonthRooms));
                                 CopyPerDay(raw, rows, days, from, to, true);
                                 if (days.size() != listRows)
                                     throw std::runtime_error("the raw hall rows are not the month's days");
                             },
                             {}};
    const TBenchSide ours{[&] {
                              TMemQueryTable list;
                              list.BookingType = btHalls;
                              list.QueryType = qtInHouse;
                              list.PagePerDay = true;
                              list.IncludeSingle = true;
                              list.IncludeInHouse = true;
                              list.HotelNumbers = QStringLiteral("1");
                              list.FromDate = from.startOfDay();
                              list.ToDate = to.startOfDay();
                              list.DoIt();
                              if (size_t(list.RecordCount()) != listRows)
                                  throw std::runtime_error("the hall in-house list is not the month's days");
                          },
                          {}};
    Alternate(ABench, rawSide, ours);
    raw.Statement->finish();
}

[[maybe_unused]] const bool kPairs = [] {
    RegisterAlternating("NameList200VsRaw", NameList200VsRaw, 100);
    RegisterAlternating("ArrangementList2000VsRaw", ArrangementList2000VsRaw, 20);
    RegisterAlternating("InHouse31Days300RoomsVsRaw", InHouse31Days300RoomsVsRaw, 5);
    RegisterAlternating("HallInHouse31DaysVsRaw", HallInHouse31DaysVsRaw, 5);
    return true;
}();

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return vendrix::RunBenchmarks(argc, argv);
}
