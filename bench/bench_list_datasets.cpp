// The name list of a group as the bill reads it against the same statement read
// raw into rows, in turns (NameList200VsRaw, whose counter Ratio is ours over raw):
// a group of 200 persons, two to a room line (the head with the first), among 2,000 other reservations of a
// head and a person each.
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the tables are made there through the schema code.

#include "BenchDatabase.h"
#include "BenchRegister.h"
#include "BenchSchema.h"
#include "app/CompositionRoot.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "reports/lists/MemQueryTableFX.h"
#include "reports/lists/ReceiptNameLists.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/AllotmentsDef.h"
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
#include "schema/defs/ReservationNotesDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/TerminalsDef.h"
#include "schema/defs/WareDef.h"
#include "session/LoginInfo.h"
#include "session/LoginSMX.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

constexpr int kGroup = 1;
constexpr int kPersons = 200;
constexpr int kOthers = 2000;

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
                          &c.Rooms(),
                          &c.RoomTypes(),
                          &c.Products(),
                          &c.Ware(),
                          &c.GuestTypes(),
                          &c.Allotments(),
                          &c.ProjectCodes(),
                          &c.Customer(),
                          &c.HotelSetup(),
                          &c.Personel(),
                          &c.PersonelAccess(),
                          &c.PersonelDepartmentsXtab(),
                          &c.Departments(),
                          &c.Terminals()});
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
    s->Execute(s->Dialect().AnalyzeSQL());
    work.Commit();
    if (GetLoginSMX()->LoginByUserIdNumber(41, 1) != erNone)
        throw std::runtime_error("the bench user could not sign in");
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
    QSqlQuery raw(TXState::GetDefaultState()->Database());
    Prepare(raw, statement.Command());
    for (const auto& [name, value] : statement.CommandParams())
        raw.bindValue(QLatin1Char(':') + name, value);
    std::vector<QVariantList> rows;
    const TBenchSide rawSide{[&] {
                                 rows.clear();
                                 Run(raw);
                                 const int columns = raw.record().count();
                                 while (raw.next()) {
                                     QVariantList row;
                                     row.reserve(columns);
                                     for (int i = 0; i < columns; ++i)
                                         row << raw.value(i);
                                     rows.push_back(std::move(row));
                                 }
                                 if (rows.size() != kPersons + 1)
                                     throw std::runtime_error("the raw statement read another number of rows");
                             },
                             {}};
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
    raw.finish();
}

[[maybe_unused]] const bool kPairs = [] {
    RegisterAlternating("NameList200VsRaw", NameList200VsRaw, 100);
    return true;
}();

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return vendrix::RunBenchmarks(argc, argv);
}
