// Business-object queries on the engine under test.

#include "data/sets/BasicClient.h"
#include "data/sets/DataSetHelpers.h"
#include "data/DbState.h"
#include "data/PreparedStatement.h"
#include "data/sets/ExtQuery.h"
#include "data/PoolFixture.h"
#include "RoomFX.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

namespace vendrix {

namespace {

// Three rooms on floors 1 to 3, all at 99.95. They are inserted in floor order into a new table,
// so RoomNumber equals Floor, and the tests count on it: room 2 is "Room 2" on floor 2, and the
// next identity is 4.
class ExtQuery : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        db.CreateTable(TRoomFX::Def());
        TXStateGuard work("ExtQuery.Seed");
        for (int floor = 1; floor <= 3; ++floor) {
            TRoomFX room(work.State());
            room.Insert();
            room.SetAsString("Name", QStringLiteral("Room %1").arg(floor));
            room.SetAsInteger("Floor", floor);
            room.SetAsCurrency("Price", TCurrency::FromString("99.95").value());
            room.ExecSQL();
        }
        work.Commit();
    }
};

} // namespace

TEST_F(ExtQuery, ClosedAccessorsSetCriteriaAndTheirOperators)
{
    TRoomFX room;
    // On a closed object the setters describe the criteria of the next statement. The operator is
    // set before the value, which matters because some setters put an operator of their own.
    room.SetOperator("Floor", {oiwGreaterThan});
    room.SetAsInteger("Floor", 1);
    EXPECT_EQ(room.GetOperator("Floor"), TOperatorInWhereSet{oiwGreaterThan}) << "SetAsInteger keeps the operator";
    room.SetOperator("Name", {oiwLIKE});
    room.SetAsString("Name", "Room%");
    EXPECT_EQ(room.GetOperator("Name"), TOperatorInWhereSet{oiwEquals}) << "SetAsString resets it";
    // A list brings its own operator, so none has to be set beforehand.
    room.SetAsCSV("RoomNumber", "1,3");
    EXPECT_EQ(room.GetOperator("RoomNumber"), TOperatorInWhereSet{oiwIN});
    // A criterion without a value reads as 0 or as an empty text; a date has no such neutral value
    // and raises.
    EXPECT_EQ(room.GetAsInteger("Price"), 0);
    EXPECT_EQ(room.GetAsString("Price"), QString());
    EXPECT_THROW(room.GetAsDateTime("Cleaned"), Exception) << "a Null criterion is no date";
    try {
        room.SetValues("Nope", 1);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TRoomFX.SetValues: Attribute 'Nope' doesn't exist! (Value = 1)"));
    }
}

TEST_F(ExtQuery, OpenReadsTheRowsOfItsCriteria)
{
    TRoomFX room;
    // A negative SortNumber sorts descending: of rooms 1 and 3, the one on floor 3 comes first.
    room.TableDef()->GetItem("Floor").SortNumber = -1;
    room.SetAsCSV("RoomNumber", "1,3");
    room.Open();
    ASSERT_EQ(room.RecordCount(), 2);
    // Once the object is open, the same accessors read the current row and no longer the criteria.
    EXPECT_EQ(room.GetAsInteger("Floor"), 3);
    EXPECT_EQ(room.GetAsString("Name"), QStringLiteral("Room 3"));
    EXPECT_EQ(room.GetAsCurrency("Price"), TCurrency::FromString("99.95").value());
    room.Next();
    EXPECT_EQ(room.GetAsInteger("RoomNumber"), 1);
    EXPECT_EQ(room.GetMaxInt("Floor"), 3);
    EXPECT_TRUE(room.LocateX("Name", {"Room 3"}));
    // Two key fields need two values; a list of another length raises instead of comparing only
    // the first.
    EXPECT_THROW(room.LocateX("Name;Floor", {"Room 3"}), EOrvantaException);
    try {
        room.SetAsNULL("Name", niwAND);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TRoomFX.SetAsNULL (Rooms table, Name field does not exist."));
    }
    // Key columns are asked for by index, and an index past the last gives an empty name, so a
    // caller can loop until then.
    EXPECT_EQ(room.GetPrimaryKey(0), QStringLiteral("RoomNumber"));
    EXPECT_EQ(room.GetPrimaryKey(1), QString());

    TRoomFX count;
    count.SetOperator("Floor", {oiwGreaterThan});
    count.SetAsInteger("Floor", 1);
    // Floors 2 and 3 lie above 1. The count comes from the criteria alone, without opening the
    // object.
    EXPECT_EQ(count.GetCount(), 2);
}

// One object opened again and again: a new value of a criterion the statement
// binds is put in without composing anew, and every other change of a criterion
// (operator, NULL, a list written into the statement) composes it again.
TEST_F(ExtQuery, ReopeningAfterACriterionChangedReadsTheRowsOfTheNewCriteria)
{
    // One change to the closed object. The criteria of earlier steps stay in force, so the
    // expected names follow from all the steps so far and the order of the steps matters.
    struct Step {
        const char* change;
        std::function<void(TRoomFX&)> apply;
        QStringList names; // the rows' names, by room number
    };
    const std::vector<Step> steps = {
        {"a floor", [](TRoomFX& r) { r.SetAsInteger("Floor", 1); }, {"Room 1"}},
        {"another floor", [](TRoomFX& r) { r.SetAsInteger("Floor", 3); }, {"Room 3"}},
        {"above a floor",
         [](TRoomFX& r) {
             // The greater-than operator set here outlives this step: the checks after the loop
             // rely on it.
             r.SetOperator("Floor", {oiwGreaterThan});
             r.SetAsInteger("Floor", 1);
         },
         {"Room 2", "Room 3"}},
        {"no floor", [](TRoomFX& r) { r.SetAsNullValue("Floor"); }, {"Room 1", "Room 2", "Room 3"}},
        {"a name pattern",
         [](TRoomFX& r) {
             // SetValues keeps the LIKE operator, where SetAsString would put it back to equals.
             // The next step uses just that: 'Room%' compared as equal finds no room.
             r.SetOperator("Name", {oiwLIKE});
             r.SetValues("Name", QStringLiteral("Room%"));
         },
         {"Room 1", "Room 2", "Room 3"}},
        {"the same text compared as equal", [](TRoomFX& r) { r.SetAsString("Name", QStringLiteral("Room%")); }, {}},
        {"a name", [](TRoomFX& r) { r.SetAsString("Name", QStringLiteral("Room 2")); }, {"Room 2"}},
        {"a list of numbers",
         [](TRoomFX& r) {
             // The name 'Room 2' of the step before would still apply and, together with the
             // numbers 1 and 3, leave no row.
             r.SetAsNullValue("Name");
             r.SetAsCSV("RoomNumber", "1,3");
         },
         {"Room 1", "Room 3"}},
        {"another list", [](TRoomFX& r) { r.SetAsCSV("RoomNumber", "2"); }, {"Room 2"}},
    };
    TRoomFX room;
    // The sort order is part of the object's table definition and is set once for all the
    // openings.
    room.TableDef()->GetItem("RoomNumber").SortNumber = 1;
    for (const Step& step : steps) {
        // The object must be closed first, as the setters set criteria only on a closed object.
        room.Close();
        step.apply(room);
        room.Open();
        QStringList names;
        for (room.First(); !room.Eof(); room.Next())
            names << room.GetAsString("Name");
        EXPECT_EQ(names, step.names) << step.change;
    }

    // A statement that could not be composed is not run in part when only a
    // bound value changes afterwards.
    room.Close();
    // 'x' is no number, so the list cannot be written into the statement and Open raises before
    // any row is read.
    room.SetAsCSV("RoomNumber", "1,x");
    EXPECT_THROW(room.Open(), EOrvantaException);
    // Only a bound value changes here. If that alone counted as ready to run, Open would use a
    // statement whose composing had broken off.
    room.SetAsInteger("Floor", 1); // above floor 1, as before
    EXPECT_THROW(room.Open(), EOrvantaException) << "the bad list is still there";
    // With the list gone, Floor > 1 is the one criterion left and gives rooms 2 and 3.
    room.SetAsNullValue("RoomNumber");
    room.Open();
    ASSERT_EQ(room.RecordCount(), 2);
    EXPECT_EQ(room.GetAsString("Name"), QStringLiteral("Room 2"));
}

// A lookup column stays on its key column by name when the statement is composed
// anew with the columns in another order.
TEST_F(ExtQuery, ALookupFollowsItsKeyColumnWhenTheColumnsMove)
{
    // A data set filled by hand, without a query. The lookup below is given its address, so it is
    // declared before room and therefore destroyed after it.
    TBasicClient floors(nullptr);
    floors.SetFields({{QStringLiteral("Key"), ftInteger}, {QStringLiteral("Text"), ftString, 20}});
    for (const auto& [key, text] : {std::pair{1, "first"}, std::pair{2, "second"}, std::pair{3, "third"}})
        floors.LoadRow({key, QString::fromLatin1(text)});
    TRoomFX room;
    TBasicClient& rows = room.Client();
    const auto shown = [&rows]() {
        QStringList texts;
        for (rows.First(); !rows.Eof(); rows.Next())
            texts << rows.FieldByName("Name").toString() + QLatin1Char('=') + rows.FieldByName("FloorText").toString();
        return texts;
    };
    const QStringList all{"Room 1=first", "Room 2=second", "Room 3=third"};
    room.SelectSQL().Add(QStringLiteral("SELECT Name, Floor FROM Rooms ORDER BY Floor"));
    rows.Open();
    // The lookup is added to the open data set and has to outlast the closing and the second
    // opening.
    rows.AddLookupField(QStringLiteral("FloorText"), ftString, 20, QStringLiteral("Floor"), &floors,
                        QStringLiteral("Key"), QStringLiteral("Text"));
    EXPECT_EQ(shown(), all);
    rows.Close();
    room.ClearSQL(false);
    // Floor moves from the second column to the first and Name takes its place. A lookup that had
    // kept the position would search for "Room 1" among the numeric keys.
    room.SelectSQL().Add(QStringLiteral("SELECT Floor, Name, RoomNumber FROM Rooms ORDER BY Floor"));
    rows.Open();
    EXPECT_EQ(shown(), all) << "keyed on Floor, not on the second column";
}

// An open by key runs a statement kept on the connection together with its
// fields; once the table changed, the rows come with the table's columns as they
// are now (PostgreSQL may refuse the kept statement once; it is then prepared anew).
TEST_F(ExtQuery, AnOpenByKeyAfterTheTableChangedShowsTheTablesColumnsAsTheyAreNow)
{
    TRoomFX room;
    // The criterion on the primary key makes this an open by key, whose statement and fields are
    // kept for the next opening.
    room.SetAsInteger("RoomNumber", 2);
    room.Open();
    ASSERT_EQ(room.FieldCount(), 5);
    {
        // The column is added and filled through a unit of work, while the reader's statement
        // stays kept as it was prepared for five columns.
        TXStateGuard work("ExtQuery.AddColumn");
        work.State()->Execute(QStringLiteral("ALTER TABLE Rooms ADD COLUMN Note VARCHAR(20)"));
        work.State()->Execute(QStringLiteral("UPDATE Rooms SET Note = 'quiet' WHERE RoomNumber = 2"));
        work.Commit();
    }
    int refusals = 0;
    // The loop ends with the first opening that succeeds. One refusal is allowed; a second fails
    // the assertion, which leaves the test, so the loop cannot run on.
    for (;;) {
        room.Close();
        room.SetAsInteger("RoomNumber", 2);
        try {
            room.Open();
            break;
        } catch (const EDbError&) {
            ASSERT_EQ(++refusals, 1) << "refused again after being prepared anew";
        }
    }
    // Five columns would mean that the kept fields were used again although the table now has
    // Note.
    ASSERT_EQ(room.FieldCount(), 6);
    EXPECT_EQ(room.FieldByName("Note").toString(), QStringLiteral("quiet"));
    EXPECT_EQ(room.GetAsString("Name"), QStringLiteral("Room 2"));
}

TEST_F(ExtQuery, InsertReadsItsIdentityFromTheInsertAndResets)
{
    TXStateGuard work("ExtQuery.Insert");
    qint64 identity = 0;
    TRoomFX fresh(work.State());
    // This has to be asked before the insert below, because both objects work on the same state.
    EXPECT_FALSE(fresh.GetIdentity(identity)) << "nothing inserted on this connection yet";
    TRoomFX room(work.State());
    room.Insert();
    room.SetAsString("Name", "Suite");
    room.SetAsInteger("Floor", 9);
    room.SetAsDateTime("Cleaned", QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
    EXPECT_EQ(room.ExecSQL(false, true), 1);
    EXPECT_TRUE(room.GetIdentity(identity));
    // The seed took the numbers 1 to 3.
    EXPECT_EQ(identity, 4);
    // After running, the object has no pending mode and no assigned values, so the next statement
    // cannot inherit any from this insert.
    EXPECT_EQ(room.ExecSQLMode(), esqlNone);
    EXPECT_FALSE(room.TableDef()->GetItem("Name").IsAssigned()) << "reset";
    work.Commit();

    // Read on the read-only state, hence after the commit; it shows that the text and the date and
    // time were stored unchanged.
    TRoomFX check;
    check.SetAsInteger("RoomNumber", identity);
    check.Open();
    EXPECT_EQ(check.GetAsString("Name"), QStringLiteral("Suite"));
    EXPECT_EQ(check.GetAsDateTime("Cleaned"), QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
}

TEST_F(ExtQuery, EditUpdatesOnlyTheRowOfItsKey)
{
    TXStateGuard work("ExtQuery.Edit");
    TRoomFX room(work.State());
    // The key set before Edit picks the row; the values set after Edit are written to it.
    room.SetAsInteger("RoomNumber", 2);
    room.Edit();
    room.SetAsString("Name", "Renamed");
    // While editing, this writes NULL into the column; on a closed object used for reading, the
    // same call drops the criterion.
    room.SetAsNullValue("Price");
    EXPECT_EQ(room.ExecSQL(), 1);
    work.Commit();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Rooms WHERE Name = 'Renamed' AND RoomNumber = 2"), 1);
    // Exactly one NULL price, and below two names that still begin with Room, show that rooms 1
    // and 3 were left as they were.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Rooms WHERE Price IS NULL"), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Rooms WHERE Name LIKE 'Room%'"), 2);
}

TEST_F(ExtQuery, DeleteWithoutCriteriaIsRefusedAndReadOnlyStateWritesNothing)
{
    TXStateGuard work("ExtQuery.Delete");
    TRoomFX all(work.State());
    // With no criterion the statement would empty the table, so ExecSQL raises instead of running
    // it.
    all.Delete();
    EXPECT_THROW(all.ExecSQL(), EOrvantaException);
    work.Rollback();

    // Without a state the object works on the read-only one. The criterion is valid here, so the
    // refusal is due to the connection alone.
    TRoomFX reader;
    reader.SetAsInteger("RoomNumber", 1);
    reader.Delete();
    try {
        reader.ExecSQL();
        FAIL() << "no error";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TRoomFX.ExecSQL: Do not use ReadOnly connection!"));
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Rooms"), 3);
}

TEST_F(ExtQuery, RowsLockedByAnotherUnitOfWorkAreReportedNeverReadUnlocked)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "SQLite locks the whole database at the writer's begin";
    // The holder keeps row 1 locked through both attempts below and is dropped last. The waiter
    // has a unit of work of its own; the row would not be locked against the holder itself.
    TDbState* holder = TXState::Get("ExtQuery.Holder");
    TRoomFX locked(holder);
    locked.SetAsInteger("RoomNumber", 1);
    locked.Open({sthRowLock});

    TDbState* waiter = TXState::Get("ExtQuery.Waiter");
    waiter->SetLockTimeOut(200);
    {
        // The inner block destroys the query before the state it works on is dropped.
        TRoomFX room(waiter);
        room.SetAsInteger("RoomNumber", 1);
        room.SetTableHintSet({sthRowLock});
        try {
            room.Open();
            FAIL() << "no error";
        } catch (const EDbError& e) {
            // The wait ends after 200 ms with the code for a lock time-out, so a caller can tell
            // it from other database errors.
            EXPECT_EQ(e.SQLErrorCode(), secLockTimeOut);
            EXPECT_TRUE(e.Message().contains("Lock request time out")) << e.what();
        }
        EXPECT_FALSE(room.Active());
    }
    TXState::Drop(waiter, false);

    // The second attempt gets a new unit of work, because on PostgreSQL the failed statement has
    // spoiled the transaction of the first.
    waiter = TXState::Get("ExtQuery.Waiter");
    waiter->SetLockTimeOut(200);
    {
        TRoomFX room(waiter);
        room.SetAsInteger("RoomNumber", 1);
        // The same locked row, but with sthNoLock and sthLock the time-out is reported by the
        // result false. Afterwards sthLock has been taken out of the hints and sthNoLock remains.
        EXPECT_FALSE(room.Open({sthNoLock, sthLock}));
        EXPECT_FALSE(room.Active());
        EXPECT_EQ(room.TableHintSet(), (TSQLTableHintSet{sthNoLock}));
    }
    TXState::Drop(waiter, false);
    TXState::Drop(holder, false);
}

TEST_F(ExtQuery, AReadThatLostItsConnectionReconnectsOnceUnlessForbidden)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "an embedded database has no server process";
    TRoomFX room;
    // Asking for the process number ties the test to one session before that session is ended.
    const int spid = room.State()->SPID();
    // Waits until the server process has ended.
    ASSERT_EQ(Scalar(QStringLiteral("SELECT CAST(pg_terminate_backend(%1, 60000) AS INTEGER)").arg(spid)), 1);
    // Forbidden first: the loss stays, and the second try must raise as well. Then the same
    // object, with reconnecting allowed, opens normally.
    room.ReconnectEnabled = false;
    EXPECT_THROW(room.Open(), EDbError);
    EXPECT_THROW(room.Open(), EDbError) << "a lost connection is not reopened behind the caller's back";
    room.ReconnectEnabled = true;
    room.Open();
    EXPECT_EQ(room.RecordCount(), 3);
    // Another process number proves that the rows came over a new session.
    EXPECT_NE(room.State()->SPID(), spid);
}

// Reads opened together deal with a lost connection as each read's own opening
// does: a connection found lost before they go, or lost while their message is
// answered (the second read ends its own session when its server process is
// listed: the scan after the ending takes the server's notice of it within the
// statement), is made again once and the reads sent anew, unless a read forbids it:
// then the loss is raised, again on the next try, and neither read is open.
TEST_F(ExtQuery, ReadsOpenedTogetherThatLostTheirConnectionReconnectOnceUnlessForbidden)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "an embedded database has no server process";
    // Lists the server processes that are to end themselves. While it is empty, the second read
    // below is an ordinary one.
    db.Exec(QStringLiteral("CREATE TABLE EndingSessions (Pid INTEGER)"));
    const auto reads = [](TRoomFX& AFrom, TRoomFX& AUpTo, bool AReconnect) {
        AFrom.SelectSQL().Add(QStringLiteral("SELECT RoomNumber, Name, Floor FROM Rooms WHERE Floor >= :Floor"));
        // For a session that is not listed, NOT EXISTS holds and the read gives floors 1 and 2.
        // After a reconnect the new session has another process number, so the read sent anew
        // finds no entry and is not ended a second time.
        AUpTo.SelectSQL().Add(QStringLiteral(
            "SELECT RoomNumber, Floor FROM Rooms WHERE Floor <= :Floor AND NOT EXISTS (SELECT 1 FROM EndingSessions"
            " WHERE Pid = pg_backend_pid() AND pg_terminate_backend(Pid)"
            " AND (SELECT COUNT(*) FROM generate_series(1, 2)) > 0)"));
        for (TRoomFX* q : {&AFrom, &AUpTo}) {
            q->SetOrderBySQL(QStringLiteral("ORDER BY RoomNumber"));
            // The value goes to the :Floor of both statements: 2 and up gives rooms 2 and 3, up to
            // 2 gives rooms 1 and 2.
            q->SetAsInteger("Floor", 2);
            q->ReconnectEnabled = AReconnect;
        }
    };
    const auto numbers = [](TRoomFX& ARead) {
        QList<int> got;
        for (ARead.First(); !ARead.Eof(); ARead.Next())
            got << ARead.GetAsInteger("RoomNumber");
        return got;
    };
    struct TCase {
        const char* Case;
        bool WhileAnswered;
        bool Reconnect;
    };
    const TCase cases[] = {
        {"lost before, reconnecting forbidden", false, false},
        {"lost before", false, true},
        {"lost while answered, reconnecting forbidden", true, false},
        {"lost while answered", true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Case);
        {
            // Read alone and together on a live connection: the reads go in one
            // message from then on.
            TRoomFX from, upTo, fromTogether, upToTogether;
            // Reconnecting is allowed here in every case, because a case that forbids it leaves
            // the connection lost for the next one.
            reads(from, upTo, true);
            from.Open();
            upTo.Open();
            reads(fromTogether, upToTogether, true);
            TBaseQuery::OpenTogether({&fromTogether, &upToTogether});
            ASSERT_EQ(numbers(fromTogether), (QList<int>{2, 3}));
            ASSERT_EQ(numbers(upToTogether), (QList<int>{1, 2}));
            // Makes sure the case tests what it claims: the statement is kept on the connection
            // and has a name in the session, so it is already prepared there.
            const TDbState::TPreparedStatement* kept = from.State()->FindPrepared(upTo.Command());
            ASSERT_NE(kept, nullptr);
            ASSERT_FALSE(kept->SessionName.isEmpty());
        }
        const int spid = TXState::GetDefaultState()->SPID();
        // Either the session is listed, to end while it answers the second read, or it is ended
        // right here, before the reads go out.
        if (c.WhileAnswered)
            db.Exec(QStringLiteral("INSERT INTO EndingSessions (Pid) VALUES (%1)").arg(spid));
        else
            ASSERT_EQ(Scalar(QStringLiteral("SELECT CAST(pg_terminate_backend(%1, 60000) AS INTEGER)").arg(spid)), 1);
        TRoomFX from, upTo;
        reads(from, upTo, c.Reconnect);
        if (c.Reconnect) {
            TBaseQuery::OpenTogether({&from, &upTo});
            EXPECT_EQ(numbers(from), (QList<int>{2, 3}));
            EXPECT_EQ(numbers(upTo), (QList<int>{1, 2}));
            EXPECT_NE(from.State()->SPID(), spid);
        } else {
            EXPECT_THROW(TBaseQuery::OpenTogether({&from, &upTo}), EDbError);
            // The second try must raise too: the first failure may not have led to a new
            // connection.
            EXPECT_THROW(TBaseQuery::OpenTogether({&from, &upTo}), EDbError)
                << "a lost connection is not made again behind the caller's back";
            EXPECT_FALSE(from.Active());
            EXPECT_FALSE(upTo.Active());
        }
        // No entry may remain, or a read of the next case could end its own session while it is
        // still being prepared.
        db.Exec(QStringLiteral("DELETE FROM EndingSessions"));
    }
}

// Every row of a result holds the values the driver itself makes of it, of the
// same kinds (a row past the first is read apart from the driver's own fetch), on
// a plain run and on a kept statement's first and later runs.
TEST_F(ExtQuery, EveryRowHoldsTheValuesTheDriverMakesOfIt)
{
    const bool pg = TTestDatabase::UsePostgres();
    const QString blob = pg ? QStringLiteral("'\\x00ff41'::bytea") : QStringLiteral("X'00FF41'");
    const QString none = pg ? QStringLiteral("CAST(NULL AS BYTEA)") : QStringLiteral("NULL");
    // The rows mix kinds and NULL: the blob is NULL in row 2, the numbers and the first text in
    // row 3, and N has a value only there. -9007199254740993 is one past 2 to the power of 53, so
    // a detour through a double would change it.
    const QString rows = QStringLiteral(
                             "SELECT 1 AS K, 7 AS I, 2.5 AS R, 'Æble' AS T, NULL AS N, '' AS E, %1 AS B UNION ALL"
                             " SELECT 2, -9007199254740993, 0.1, 'Işık – ok', NULL, '', %2 UNION ALL"
                             " SELECT 3, NULL, NULL, NULL, 'x', 'y', %1")
                             .arg(blob, none);
    const QString plain = QStringLiteral("SELECT * FROM (%1) D ORDER BY K").arg(rows);
    // K >= 1 leaves out no row, so the bound statement must give the same values as the plain one.
    const QString bound = QStringLiteral("SELECT * FROM (%1) D WHERE K >= :AFirst ORDER BY K").arg(rows);

    QSqlQuery driver(db.Db());
    driver.setForwardOnly(true);
    // With HighPrecision Qt hands over PostgreSQL's numeric values such as 2.5 as text and not as
    // double; the comparison of kinds below depends on it.
    if (pg)
        driver.setNumericalPrecisionPolicy(QSql::HighPrecision);
    ASSERT_TRUE(driver.exec(plain)) << driver.lastError().text().toStdString();
    QList<QVariantList> expected;
    while (driver.next()) {
        QVariantList row;
        for (int i = 0; i < driver.record().count(); ++i)
            row << driver.value(i);
        expected << row;
    }
    ASSERT_EQ(expected.size(), 3);

    // The plain statement runs once. The bound one runs three times, so that its first run and the
    // later ones on the kept statement are all compared.
    for (const auto& [sql, runs] : {std::pair{plain, 1}, std::pair{bound, 3}}) {
        for (int run = 0; run < runs; ++run) {
            SCOPED_TRACE(QStringLiteral("%1, run %2").arg(sql == plain ? "plain" : "bound").arg(run).toStdString());
            TBaseQuery q;
            q.SetCommand(sql);
            if (sql == bound)
                q.CommandParams().Set(QStringLiteral("AFirst"), 1);
            q.Open();
            ASSERT_EQ(q.RecordCount(), expected.size());
            ASSERT_EQ(q.FieldCount(), expected.first().size());
            int r = 0;
            for (q.First(); !q.Eof(); q.Next(), ++r)
                for (int i = 0; i < q.FieldCount(); ++i) {
                    const QVariant got = q.FieldValue(i);
                    const QVariant& want = expected[r][i];
                    // The kind is compared on its own, because two QVariants holding the number 7
                    // in different integer types compare as equal.
                    EXPECT_EQ(got.metaType(), want.metaType()) << "row " << r << " column " << i;
                    EXPECT_EQ(got.isNull(), want.isNull()) << "row " << r << " column " << i;
                    EXPECT_EQ(got, want) << "row " << r << " column " << i;
                }
        }
    }
}

// A statement that fails at a later row raises the engine's error: the rows
// read before it are not taken for the whole result.
TEST_F(ExtQuery, AStatementFailingPartWayThroughItsRowsRaisesTheError)
{
    const QString numbers = TTestDatabase::UsePostgres()
                                ? QStringLiteral("SELECT g AS n FROM generate_series(1, 4) g")
                                : QStringLiteral("SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL"
                                                 " SELECT 4");
    for (const bool bound : {false, true}) {
        SCOPED_TRACE(bound ? "bound" : "plain");
        TBaseQuery q;
        // At n = 3 abs() gets the smallest 64-bit integer, whose positive counterpart does not
        // fit, while rows 1 and 2 are computed without trouble. The number is written as a
        // subtraction because its digits without the sign exceed the 64-bit range.
        q.SetCommand(QStringLiteral("SELECT n, abs(CASE WHEN n = 3 THEN -9223372036854775807 - 1 ELSE n END) AS A"
                                    " FROM (%1) D WHERE n >= %2")
                         .arg(numbers, bound ? QStringLiteral(":AFirst") : QStringLiteral("1")));
        if (bound)
            q.CommandParams().Set(QStringLiteral("AFirst"), 1);
        try {
            q.Open();
            FAIL() << "no error; rows read: " << q.RecordCount();
        } catch (const EDbError& e) {
            // SQLite speaks of an integer overflow, PostgreSQL of a value out of range.
            EXPECT_TRUE(e.Message().contains(QStringLiteral("overflow"))
                        || e.Message().contains(QStringLiteral("out of range")))
                << e.Message().toStdString();
        }
        EXPECT_FALSE(q.Active());
    }
}

TEST(SQLErrorCode, TextsOfOurOwnProceduresAreClassifiedCaseSensitively)
{
    struct Case {
        const char* text;
        int code;
    };
    // The first text names both a lock time-out and a deadlock and gives 1222, so the time-out
    // takes precedence. The second differs in one small letter and gives 0, the answer for a text
    // that is not recognised.
    const Case cases[] = {
        {"Lock request time out period exceeded; deadlock was detected", 1222},
        {"lock request time out", 0},
        {"Database 'x' is already open and can only have one user at a time.", 924},
        {"Transaction was deadlocked ... deadlock was detected", 1205},
        {"[DBNETLIB]General network error.", 1200},
        {"Connection failure", 1200},
        {"Login failed for user 'x'", 1201},
        {"Syntax error", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TBaseQuery::GetSQLErrorCode(nullptr, QString::fromUtf8(c.text)), c.code) << c.text;
    struct CodeCase {
        TDbProvider provider;
        const char* native;
        int code;
    };
    // A code that belongs to none of the classes gives 0. SQLite's extended codes carry the
    // primary code in their low byte: 517 is 2 * 256 + 5 and is classified like 5.
    const CodeCase codes[] = {
        {TDbProvider::PostgreSQL, "55P03", 1222}, {TDbProvider::PostgreSQL, "40P01", 1205},
        {TDbProvider::PostgreSQL, "08006", 1200}, {TDbProvider::PostgreSQL, "57P01", 1200},
        {TDbProvider::PostgreSQL, "28P01", 1201}, {TDbProvider::PostgreSQL, "23505", 0},
        {TDbProvider::SQLite, "5", 1222},         {TDbProvider::SQLite, "517", 1222},
        {TDbProvider::SQLite, "6", 1222},         {TDbProvider::SQLite, "19", 0},
    };
    for (const CodeCase& c : codes)
        EXPECT_EQ(TBaseQuery::ClassifyNativeCode(c.provider, c.native), c.code) << c.native;
}

TEST_F(ExtQuery, ColumnExistenceIsAskedOncePerPair)
{
    // This must be the first question about the pair, since the next call puts the answer into the
    // cache.
    EXPECT_EQ(TBaseQuery::FieldExistsCacheCheck("Name", "Rooms"), fessNotInCache);
    EXPECT_TRUE(TBaseQuery::FieldExistsSQL("Name", "Rooms"));
    // The cache finds the pair in any letter case. A missing column is remembered too, as
    // fessDead, so it need not be asked again.
    EXPECT_EQ(TBaseQuery::FieldExistsCacheCheck("NAME", "rooms"), fessAlive);
    EXPECT_FALSE(TBaseQuery::FieldExistsSQL("Missing", "Rooms"));
    EXPECT_EQ(TBaseQuery::FieldExistsCacheCheck("Missing", "Rooms"), fessDead);
    // A dropped column is gone; a column of another table is not this one's.
    db.Exec("CREATE TABLE ColumnProbe (Kept INTEGER, Gone INTEGER)");
    db.Exec("ALTER TABLE ColumnProbe DROP COLUMN Gone");
    EXPECT_TRUE(TBaseQuery::FieldExistsSQL("KEPT", "ColumnProbe"));
    // Gone was dropped before anyone asked for it, so this answer comes from the database and not
    // from an older one in the cache.
    EXPECT_FALSE(TBaseQuery::FieldExistsSQL("Gone", "ColumnProbe"));
    EXPECT_FALSE(TBaseQuery::FieldExistsSQL("Kept", "Rooms"));

    TBaseQuery q;
    // The table is found under another letter case, and the statement gives a number to be read
    // from its first column.
    q.SelectSQLObjectExist("rooms", sotUserTable);
    q.Open();
    EXPECT_EQ(q.FieldValue(0).toInt(), 1);
}

TEST(ValidateDataSet, AnErrorIsKeptOncePerDataSetRecordAndCode)
{
    TValidateDataSet errors;
    errors.ErrorAdd("Folio", 3, 17, "Amount");
    // Same data set, record and code as the entry before, so nothing is added and the fields stay
    // "Amount". Record 4 in the next call makes a second entry.
    errors.ErrorAdd("Folio", 3, 17, "Amount;Text");
    errors.ErrorAdd("Folio", 4, 17, "Amount");
    EXPECT_EQ(errors.Count(), 2);
    EXPECT_TRUE(errors.ErrorsExist("Folio", 3));
    EXPECT_EQ(errors.Current()->Fields, QStringLiteral("Amount"));
    // The result is the number of entries removed; the entry of record 4 stays.
    EXPECT_EQ(errors.ErrorDeleteAll("Folio", 3), 1);
    EXPECT_FALSE(errors.ErrorExist("Folio", 3, 17));
    EXPECT_EQ(errors.Count(), 1);
}

TEST_F(ExtQuery, ServerVersionNamesTheEngine)
{
    // The text is compared only at its beginning, so minor versions may differ; on PostgreSQL the
    // major version has to be 15.
    const QString version = TSQLCL::ServerVersion(TXState::GetDefaultState());
    EXPECT_TRUE(version.startsWith(TTestDatabase::UsePostgres() ? "PostgreSQL 15" : "SQLite 3"))
        << version.toStdString();
    EXPECT_TRUE(TTDataSet::SQLObjectExists("Rooms", sotUserTable, TXState::GetDefaultState()));
    // The kind of object counts along with the name: Rooms is a table and is not found as a view.
    EXPECT_FALSE(TTDataSet::SQLObjectExists("Rooms", sotView, TXState::GetDefaultState()));
}

} // namespace vendrix
