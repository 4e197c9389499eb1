// One table of cases that must give the same rows and outcomes on SQLite and on
// PostgreSQL: text compared without regard to case, statements a unit of work
// recovers from, row locks on counts, field spelling, many reading threads and
// work that waits for the thread's own writer.

#include "data/DbState.h"
#include "data/sets/ExtQuery.h"
#include "data/PoolFixture.h"
#include "RoomFX.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <barrier>
#include <functional>
#include <thread>

namespace vendrix {

namespace {

// Inserted in this order (RoomNumber 1, 2, …).
const QStringList kNames = {"Room 1", "room 2", "ÆBLE", "æble", "Øresund", "Über", "IŞIK", "Işık", "b"};

// The fixture of the cases: a Rooms table with an index on Name and the rows of kNames. Its
// helpers give string lists, so that a case can put outcomes and rows into one list.
class EngineParity : public TPoolTest {
public:
    void SetUp() override
    {
        TPoolTest::SetUp();
        db.CreateTable(TRoomFX::Def());
        // Plan() looks for this index name in the engine's plan, so the two names must stay the
        // same.
        db.Exec(db.Dialect().CreateIndexSQL("IX_Rooms_Name", "Rooms", "Name"));
        // The seed is committed as one unit of work, because Names() reads through the read-only
        // state and not through the writer's.
        TXStateGuard work("EngineParity.Seed");
        for (const QString& name : kNames)
            AddRoom(work.State(), name);
        work.Commit();
    }

    // With ANumber 0 the key stays unassigned and the engine numbers the row; a positive ANumber
    // asks for that very key, which is how a duplicate is provoked.
    static void AddRoom(TDbState* AState, const QString& AName, int ANumber = 0, bool ARecoverable = false)
    {
        TRoomFX room(AState);
        room.Recoverable = ARecoverable;
        room.Insert();
        if (ANumber > 0)
            room.SetAsInteger("RoomNumber", ANumber);
        room.SetAsString("Name", AName);
        room.SetAsInteger("Floor", 1);
        room.ExecSQL();
    }

    // The names a statement on the read-only state gives, in its order.
    static QStringList Names(const QString& AWhere)
    {
        // Without a state given, the query reads outside any unit of work a case has open. AWhere
        // is appended as it stands, so it brings its own WHERE or ORDER BY.
        TBaseQuery q;
        q.SetCommand("SELECT Name FROM Rooms " + AWhere);
        q.Open();
        QStringList names;
        for (q.First(); !q.Eof(); q.Next())
            names << q.FieldValue(0).toString();
        return names;
    }

    // Whether the engine's plan for the statement reads the name index.
    QString Plan(const QString& ASql)
    {
        // The answer is "index", or else the whole plan, so that a failed comparison prints what
        // the engine chose instead.
        QStringList plan;
        if (TTestDatabase::UsePostgres()) {
            // The table is tiny: the planner must be told to prefer any index.
            db.Exec("SET enable_seqscan = off");
            QSqlQuery q = db.Exec("EXPLAIN " + ASql);
            while (q.next())
                plan << q.value(0).toString();
            // The setting belongs to the session of db; left off, it would steer the plans of
            // later statements there too.
            db.Exec("RESET enable_seqscan");
        } else {
            // SQLite gives four columns for each step of the plan, and the readable text is the
            // last, at index 3. PostgreSQL gives one text column.
            QSqlQuery q = db.Exec("EXPLAIN QUERY PLAN " + ASql);
            while (q.next())
                plan << q.value(3).toString();
        }
        // PostgreSQL folds unquoted names to lower case, hence the search without regard to case.
        return plan.join('\n').contains("IX_Rooms_Name", Qt::CaseInsensitive) ? "index" : plan.join('\n');
    }

    // A unit of work that writes, meets an error it answers, and writes again.
    QStringList Survives(const std::function<QString(TDbState*)>& ARecoverable)
    {
        // The cases share one table, and an earlier call leaves its two rows behind; they would be
        // counted again.
        db.Exec("DELETE FROM Rooms WHERE Name IN ('Before', 'After')");
        QStringList outcome;
        {
            TXStateGuard work("EngineParity.Survivor");
            AddRoom(work.State(), "Before");
            // On PostgreSQL a failed statement blocks its transaction until it is undone. "After"
            // can be written below only if the error in this call was undone without losing
            // "Before".
            outcome << ARecoverable(work.State());
            AddRoom(work.State(), "After");
            work.Commit();
        }
        // The outcome comes first, then the rows that were really stored: "refused", "Before",
        // "After".
        return outcome + Names("WHERE Name IN ('Before', 'After') ORDER BY RoomNumber");
    }
};

struct TParityCase {
    const char* Rule;
    std::function<QStringList(EngineParity&)> Run;
    QStringList Expected;
    const char* PostgresOnly = nullptr; // why the case cannot arise on SQLite
};

} // namespace

TEST_F(EngineParity, BothEnginesGiveTheSameRowsAndOutcomes)
{
    // The cases run in this order on the same rows. Later ones leave rows behind ("Before",
    // "After", "Reported"), so a case that lists the whole table, as the one on ORDER BY does, has
    // to stand before them.
    const std::vector<TParityCase> cases = {
        {"= ignores case", [](EngineParity&) { return Names("WHERE Name = 'ROOM 1'"); }, {"Room 1"}},
        {"LIKE ignores case",
         [](EngineParity&) { return Names("WHERE Name LIKE 'room%' ORDER BY RoomNumber"); },
         {"Room 1", "room 2"}},
        {"<> ignores case",
         [](EngineParity&) { return Names("WHERE Name <> 'ROOM 1' AND Name LIKE 'R%'"); },
         {"room 2"}},
        {"= ignores the case of letters beyond ASCII",
         [](EngineParity&) {
             return Names("WHERE Name = 'æble' OR Name = 'über' OR Name = 'ØRESUND' ORDER BY RoomNumber");
         },
         {"ÆBLE", "æble", "Øresund", "Über"}},
        {"LIKE ignores the case of letters beyond ASCII",
         [](EngineParity&) { return Names("WHERE Name LIKE 'Æ%' OR Name LIKE '%SUND' ORDER BY RoomNumber"); },
         {"ÆBLE", "æble", "Øresund"}},
        {"dotless ı and dotted i stay different letters",
         [](EngineParity&) {
             // Lowered, the two rows are 'işik' and 'işık'. The first text finds Işık, the second
             // IŞIK, and the third, lowered to 'ışık', finds neither, so two names remain.
             return Names("WHERE Name = 'işık'") + Names("WHERE Name = 'IŞIK'") + Names("WHERE Name = 'ıŞıK'");
         },
         {"Işık", "IŞIK"}},
        {"ORDER BY ignores case and orders by the lowered letters",
         [](EngineParity&) { return Names("ORDER BY Name, RoomNumber"); },
         {"b", "IŞIK", "Işık", "Room 1", "room 2", "ÆBLE", "æble", "Øresund", "Über"}},
        {"= and ORDER BY on text use the text's index",
         [](EngineParity& t) {
             return QStringList{t.Plan("SELECT RoomNumber FROM Rooms WHERE Name = 'ROOM 1'"),
                                t.Plan("SELECT Name FROM Rooms ORDER BY Name")};
         },
         {"index", "index"}},
        {"SELECT * names the fields as the table definition spells them",
         [](EngineParity&) {
             TRoomFX room;
             room.SetAsInteger("RoomNumber", 1);
             room.Open();
             QStringList fields;
             for (int i = 0; i < room.FieldCount(); ++i)
                 fields << room.FieldDefs(i).Name;
             return fields;
         },
         {"RoomNumber", "Name", "Floor", "Price", "Cleaned"}},
        {"a count with row locks counts inside a unit of work",
         [](EngineParity&) {
             TXStateGuard work("EngineParity.Count");
             TRoomFX rooms(work.State());
             // PostgreSQL refuses a row lock directly on an aggregate, so the hint has to be
             // combined with the count in another way.
             rooms.SetTableHintSet({sthRowLock});
             rooms.SetAsString("Name", "room 1");
             const int count = rooms.GetCount();
             work.Commit();
             return QStringList{QString::number(count)};
         },
         {"1"}},
        {"a caught duplicate key leaves the unit of work able to commit",
         [](EngineParity& t) {
             return t.Survives([](TDbState* state) {
                 try {
                     // Number 1 belongs to "Room 1" of the seed, so the insert breaks the primary
                     // key. The error is caught here and never reaches Survives().
                     AddRoom(state, "Twin", 1, true);
                     return QStringLiteral("inserted");
                 } catch (const EDbError&) {
                     return QStringLiteral("refused");
                 }
             });
         },
         {"refused", "Before", "After"}},
        {"giving up on a row another unit holds leaves the unit of work able to commit",
         [](EngineParity& t) {
             TDbState* holder = TXState::Get("EngineParity.Holder");
             TRoomFX held(holder);
             held.SetAsInteger("RoomNumber", 1);
             // The lock on row 1 lasts as long as the holder's unit of work, thus through the
             // whole of Survives().
             held.Open({sthRowLock});
             const QStringList outcome = t.Survives([](TDbState* state) {
                 state->SetLockTimeOut(100);
                 TRoomFX room(state);
                 room.SetAsInteger("RoomNumber", 1);
                 // With this pair of hints a row that stays locked makes Open return false after
                 // the 100 ms, instead of raising.
                 return room.Open({sthNoLock, sthLock}) ? QStringLiteral("locked") : QStringLiteral("gave up");
             });
             TXState::Drop(holder, false);
             return outcome;
         },
         {"gave up", "Before", "After"},
         "SQLite has one writer: a second unit of work cannot begin while another holds a row"},
        {"forty threads read at once and a unit of work still gets its state",
         [](EngineParity&) {
             constexpr int readers = 40;
             // The barrier is used twice: 40 arrivals release the reads, and the next 40 let the
             // threads end.
             std::barrier together(readers);
             std::atomic<int> read{0};
             std::vector<std::thread> threads;
             for (int i = 0; i < readers; ++i)
                 threads.emplace_back([&] {
                     together.arrive_and_wait(); // every reader holds its state at once
                     // An exception must not leave the thread, which would end the program, nor
                     // skip the second arrival, for which the other 39 would wait forever. A
                     // failed read only lowers the count.
                     try {
                         if (Names("WHERE Name = 'b'") == QStringList{"b"})
                             ++read;
                     } catch (const std::exception&) {
                     }
                     together.arrive_and_wait();
                 });
             for (auto& thread : threads)
                 thread.join();
             TXStateGuard work("EngineParity.AfterReaders");
             work.Commit();
             return QStringList{QString::number(read.load()), "unit of work"};
         },
         {"40", "unit of work"}},
        {"work that waits for the thread's writer is done within 100 ms of the roll-back",
         [](EngineParity&) {
             QElapsedTimer sinceRollBack;
             bool ranAtOnce = true;
             {
                 TXStateGuard work("EngineParity.Failing");
                 AddRoom(work.State(), "Lost");
                 ranAtOnce = TXState::WhenThreadWriterFree([&] {
                     TXStateGuard report("EngineParity.Report");
                     AddRoom(report.State(), "Reported");
                     report.Commit();
                 });
                 // Started before the roll-back, the clock covers the roll-back, the waiting work
                 // and the reading back.
                 sinceRollBack.start();
                 work.Rollback();
             }
             // The row is looked for first and the time is read afterwards. "Lost" must be gone as
             // well, so the expected list holds "stored" alone.
             const bool stored = Names("WHERE Name = 'Reported'").size() == 1 && sinceRollBack.elapsed() < 100;
             Q_UNUSED(ranAtOnce) // at once on PostgreSQL, after the roll-back on SQLite
             return QStringList{stored ? "stored" : "missing"} + Names("WHERE Name = 'Lost'");
         },
         {"stored"}},
        {"an asynchronous read ends with its rows while the caller watches its flags",
         [](EngineParity&) {
             TBaseQuery q;
             q.SetCommand("SELECT Name FROM Rooms WHERE Name = 'b'");
             std::atomic<bool> ended{false};
             q.OnTerminate = [&](TBaseQuery*) { ended = true; };
             q.SetAsynchron(amNoWait);
             q.Open();
             QElapsedTimer waited;
             waited.start();
             // Both signs of the end are awaited, the query's own flag and the call of
             // OnTerminate. The limit of 5 seconds turns a read that never ends into a failed
             // case.
             while ((q.InProgress() || !ended) && waited.elapsed() < 5000)
                 QThread::msleep(1);
             q.SetAsynchron(amNone);
             q.First();
             return QStringList{q.Aborted() ? "aborted" : "ended", QString::number(q.RecordCount())};
         },
         {"ended", "1"}},
    };
    for (const TParityCase& c : cases) {
        // The rule is printed with a failure; EXPECT_EQ lets the remaining cases run.
        SCOPED_TRACE(c.Rule);
        if (c.PostgresOnly && !TTestDatabase::UsePostgres())
            continue; // see PostgresOnly
        EXPECT_EQ(c.Run(*this), c.Expected);
    }
}

} // namespace vendrix
