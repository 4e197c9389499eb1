// Statements run with their byte arrays as they are (ExecWithBytes): every byte
// value and size comes back as written beside the statement's other values, the
// statement's quotes, comments and casts keep their colons, it runs in the
// state's own unit of work, and a failure is the engine's error; on SQLite the
// connection's page cache has its size again after a large value.

#include "PoolFixture.h"
#include "data/BytesStatement.h"
#include "data/DbState.h"
#include "data/SqlParams.h"

#include <QRandomGenerator>

namespace vendrix {

namespace {

class BytesStatement : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        const bool pg = db.Dialect().Provider() == TDbProvider::PostgreSQL;
        db.Exec(QStringLiteral("CREATE TABLE Stored (Id INTEGER PRIMARY KEY, Name VARCHAR(40), Amount NUMERIC(12, 4),"
                               " Stamp %1, Content %2)")
                    .arg(pg ? QStringLiteral("TIMESTAMP") : QStringLiteral("TEXT"),
                         pg ? QStringLiteral("BYTEA") : QStringLiteral("BLOB")));
    }

    static QByteArray Random(qsizetype ASize)
    {
        QByteArray bytes(ASize, Qt::Uninitialized);
        QRandomGenerator random(7);
        for (char& c : bytes)
            c = char(random.bounded(256));
        return bytes;
    }

    static QByteArray EveryByte()
    {
        QByteArray bytes;
        for (int i = 0; i < 256; ++i)
            bytes += char(i);
        return bytes;
    }

    QByteArray StoredContent(int AId)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT Content FROM Stored WHERE Id = %1").arg(AId));
        return q.next() ? q.value(0).toByteArray() : QByteArray("(no row)");
    }

    const QString kInsert = QStringLiteral(
        "/*BytesStatement :pNot*/INSERT INTO Stored (Id, Name, Amount, Stamp, Content)"
        " VALUES (:pId, :pName, CAST(:pAmount AS NUMERIC(12, 4)), :pStamp, :pContent) RETURNING Id");
};

} // namespace

TEST_F(BytesStatement, EveryByteAndSizeComesBackAsWrittenBesideTheOtherValues)
{
    const struct {
        const char* Case;
        QByteArray Content;
    } cases[] = {
        {"empty", QByteArray("")},
        {"one NUL byte", QByteArray(1, '\0')},
        {"two bytes", QByteArray("\x00\xff", 2)},
        {"every byte value", EveryByte()},
        {"text with quotes and a backslash", QByteArray("it's a \\ 'x' \"y\" :pId")},
        {"3 MiB that hardly compress", Random(3 * 1024 * 1024)},
    };
    int id = 0;
    // Outside a unit of work: each statement commits as it runs.
    TDbState* state = TXState::Get(QStringLiteral("BytesStatement"), nullptr, false);
    const int session = state->SPID(); // asked of the server once
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ++id;
        TSqlParams params;
        params.Set(QStringLiteral("pId"), id);
        params.Set(QStringLiteral("pName"), QStringLiteral("Åse's file: %1").arg(id));
        params.Set(QStringLiteral("pAmount"), 12.5);
        params.Set(QStringLiteral("pStamp"), db.Dialect().DateTimeParam(QDateTime(QDate(2030, 5, 6), QTime(7, 8, 9))));
        params.Set(QStringLiteral("pContent"), c.Content);
        QVariant returned;
        EXPECT_EQ(ExecWithBytes(state, kInsert, params, &returned), 1);
        EXPECT_EQ(returned.toInt(), id) << "the RETURNING value";
        EXPECT_EQ(StoredContent(id), c.Content);
        QSqlQuery row = db.Exec(
            QStringLiteral("SELECT Name, Amount, Stamp, Content IS NULL FROM Stored WHERE Id = %1").arg(id));
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.value(0).toString(), QStringLiteral("Åse's file: %1").arg(id));
        EXPECT_DOUBLE_EQ(row.value(1).toDouble(), 12.5);
        EXPECT_TRUE(row.value(2).toString().startsWith(QStringLiteral("2030-05-06")))
            << row.value(2).toString().toStdString();
        EXPECT_FALSE(row.value(3).toBool());
        if (db.Dialect().Provider() == TDbProvider::PostgreSQL) {
            // The server got the statement with its placeholders and the values
            // apart, not the values written into its text.
            QSqlQuery sent = db.Exec(QStringLiteral("SELECT query FROM pg_stat_activity WHERE pid = %1").arg(session));
            ASSERT_TRUE(sent.next());
            EXPECT_TRUE(sent.value(0).toString().contains(QLatin1String("VALUES ($1, $2, CAST($3 AS NUMERIC(12, 4))")))
                << sent.value(0).toString().left(300).toStdString();
        }
    }
    // An update: the same parameter twice (spelt in two cases, which both name
    // it), a colon in a literal and a cast, a NULL; the rows touched.
    TSqlParams params;
    params.Set(QStringLiteral("pId"), 2);
    params.Set(QStringLiteral("pContent"), EveryByte());
    params.Set(QStringLiteral("pName"), QVariant());
    EXPECT_EQ(ExecWithBytes(state,
                            QStringLiteral("UPDATE Stored SET Content = :pContent, Name = :pName,"
                                           " Stamp = CAST('2031-01-02 03:04:05' AS TIMESTAMP)"
                                           " WHERE Id IN (:pId, CAST(:PID AS INTEGER) + 1) AND 'a:pNone' <> ''"),
                            params),
              2);
    EXPECT_EQ(StoredContent(2), EveryByte());
    EXPECT_EQ(StoredContent(3), EveryByte());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Stored WHERE Name IS NULL")), 2);
    if (db.Dialect().Provider() == TDbProvider::SQLite) {
        // The page cache, held small while the 3 MiB went in, has its own size again.
        QSqlQuery cache(state->Database());
        ASSERT_TRUE(cache.exec(QStringLiteral("PRAGMA cache_size")) && cache.next());
        EXPECT_EQ(cache.value(0).toInt(), -65536);
    }
    TXState::Drop(state, false);
}

TEST_F(BytesStatement, ItRunsInTheStatesUnitOfWorkAndFailsWithTheEnginesError)
{
    TSqlParams params;
    params.Set(QStringLiteral("pId"), 1);
    params.Set(QStringLiteral("pName"), QStringLiteral("first"));
    params.Set(QStringLiteral("pAmount"), 1);
    params.Set(QStringLiteral("pStamp"), QVariant());
    params.Set(QStringLiteral("pContent"), Random(100000));
    {
        TXStateGuard work(QStringLiteral("BytesStatement.RolledBack"));
        EXPECT_EQ(ExecWithBytes(work.State(), kInsert, params), 1);
        // The unit of work is not committed.
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Stored")), 0) << "rolled back with its unit";

    TXStateGuard work(QStringLiteral("BytesStatement.Committed"));
    EXPECT_EQ(ExecWithBytes(work.State(), kInsert, params), 1);
    try {
        ExecWithBytes(work.State(), kInsert, params);
        ADD_FAILURE() << "a second row of the same key was stored";
    } catch (const EDbError& e) {
        EXPECT_FALSE(e.NativeCode().isEmpty()) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QLatin1String("INSERT INTO Stored"))) << e.Message().toStdString();
    }
    params.Remove(QStringLiteral("pName"));
    EXPECT_THROW(ExecWithBytes(work.State(), kInsert, params), EDbError) << "a parameter without its value";
}

} // namespace vendrix
