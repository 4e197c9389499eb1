// A statement run again on a connection is the kept one: what it writes, reads
// and raises is what the driver writes, reads and raises for the same statement.

#include "data/DbState.h"
#include "data/PoolFixture.h"
#include "data/PreparedStatement.h"
#include "data/TableDef.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "support/TimeZoneInUse.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vendrix {

namespace {

const QString kColumns = QStringLiteral("T, I, L, R, W, B, Y, M");
const QString kInsert = QStringLiteral(
    "INSERT INTO Bound (K, T, I, L, R, W, B, Y, M) VALUES (:AK, :AT, :AI, :AL, :AR, :AW,"
    " :AB, :AY, :AM)");
const char* const kNames[] = {"AT", "AI", "AL", "AR", "AW", "AB", "AY", "AM"};
// Columns the server computes, of the kinds no table column has: a truth value,
// a whole number the engine widens, a day without its time and an exact sum.
const QString kComputed = QStringLiteral(
    "I > 0 AS G, L * 2 AS D, CAST(W AS DATE) AS E, M + 1 AS S, CAST(NULL AS INTEGER) AS N");
// And on a server, the time stamps it writes otherwise than in their plain form:
// fractions of one and six digits, a year past 9999, infinity; and the row's
// stamp read again, and a stamp whose text begins the next one's, each the
// driver's value of its own text, not the stamp read before it.
QString Computed()
{
    if (!TTestDatabase::UsePostgres())
        return kComputed;
    return kComputed
           + QStringLiteral(", W AS W2, CAST('2026-05-17 12:34:56' AS TIMESTAMP) AS F0,"
                            " CAST('2026-05-17 12:34:56.5' AS TIMESTAMP) AS F1,"
                            " CAST('2026-05-17 12:34:56.123456' AS TIMESTAMP) AS F6,"
                            " CAST('10000-01-01 00:00:00' AS TIMESTAMP) AS F10, CAST('infinity' AS TIMESTAMP) AS FI");
}

class KeptStatement : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TTableDef def(QStringLiteral("Bound"));
        def.Add(QStringLiteral("K"), ftInteger, 4, true, true, true, 0, 0);
        def.Add(QStringLiteral("T"), ftString, 40, false, true, false, 0, 0);
        def.Add(QStringLiteral("I"), ftInteger, 4, false, true, false, 0, 0);
        def.Add(QStringLiteral("L"), ftLargeint, 8, false, true, false, 0, 0);
        def.Add(QStringLiteral("R"), ftFloat, 0, false, true, false, 0, 0);
        def.Add(QStringLiteral("W"), ftDateTime, 0, false, true, false, 0, 0);
        def.Add(QStringLiteral("B"), ftBoolean, 0, false, true, false, 0, 0);
        def.Add(QStringLiteral("Y"), ftBlob, 0, false, true, false, 0, 0);
        def.Add(QStringLiteral("M"), ftCurrency, 0, false, true, false, 0, 0);
        db.CreateTable(def);
    }

    // A row written by the driver on the test's connection.
    void DriverInsert(int AKey, const QVariantList& AValues)
    {
        QSqlQuery q(db.Db());
        ASSERT_TRUE(q.prepare(kInsert)) << q.lastError().text().toStdString();
        q.bindValue(QStringLiteral(":AK"), AKey);
        for (int c = 0; c < AValues.size(); ++c)
            q.bindValue(QLatin1Char(':') + QLatin1String(kNames[c]), AValues[c]);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }

    // The columns of a row as the driver reads them on the test's connection.
    QVariantList DriverRow(int AKey, const QString& AColumns = kColumns)
    {
        QSqlQuery q(db.Db());
        q.setForwardOnly(true);
        if (TTestDatabase::UsePostgres())
            q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM Bound WHERE K = %2").arg(AColumns).arg(AKey)))
            << q.lastError().text().toStdString();
        QVariantList row;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i);
        return row;
    }
};

// Each value of every kind the writers bind: texts (empty, null, beyond
// Latin-1), whole numbers of each width, reals, times (an invalid one stands for
// NULL) and bytes; a truth value is a small number in the table.
struct TBoundRow {
    const char* Case;
    QVariantList Values; // in the order of kNames
};

QList<TBoundRow> BoundRows()
{
    const QDateTime when(QDate(2026, 5, 17), QTime(12, 34, 56, 789));
    return {
        {"filled",
         {QStringLiteral("Æble"), 7, qlonglong(9007199254740993LL), 2.5, when, 1,
          QByteArray("\x00\xff"
                     "A",
                     3),
          12.3456}},
        {"empty and zero", {QString(""), 0, qlonglong(0), 0.0, when.addDays(-400), 0, QByteArray(""), 0.0}},
        {"nulls",
         {QString(), QVariant(), QVariant(QMetaType::fromType<qlonglong>()), QVariant(QMetaType::fromType<double>()),
          QDateTime(), QVariant(QMetaType::fromType<int>()), QByteArray(), QVariant(QMetaType::fromType<double>())}},
        {"other kinds",
         {QStringLiteral("Işık – ok"), uint(5), -1, 0.1, when.addSecs(-86399), qlonglong(1), QByteArray("AB"), -0.5}},
    };
}

} // namespace

TEST_F(KeptStatement, WritesEachValueAsTheDriverWritesIt)
{
    const QList<TBoundRow> rows = BoundRows();
    // The driver's rows: keys 100, 101, ...
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].Case);
        DriverInsert(100 + i, rows[i].Values);
    }
    // Ours: each row by the same statement, the later runs on the kept one.
    {
        TXStateGuard work(QStringLiteral("KeptStatement.Write"));
        for (int i = 0; i < rows.size(); ++i) {
            TBaseQuery q(work.State());
            q.SetCommand(kInsert);
            q.CommandParams().Set(QStringLiteral("AK"), 200 + i);
            for (int c = 0; c < rows[i].Values.size(); ++c)
                q.CommandParams().Set(QLatin1String(kNames[c]), rows[i].Values[c]);
            EXPECT_EQ(q.ExecSQL(), 1) << rows[i].Case;
        }
        work.Commit();
    }
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].Case);
        const QVariantList driver = DriverRow(100 + i);
        const QVariantList ours = DriverRow(200 + i);
        ASSERT_EQ(ours.size(), driver.size());
        for (int c = 0; c < driver.size(); ++c) {
            EXPECT_EQ(ours[c].isNull(), driver[c].isNull()) << kNames[c];
            EXPECT_EQ(ours[c], driver[c]) << kNames[c];
        }
    }
}

TEST_F(KeptStatement, ReadsEachRowAsTheDriverReadsIt)
{
    const QList<TBoundRow> rows = BoundRows();
    QList<QVariantList> expected;
    for (int i = 0; i < rows.size(); ++i) {
        DriverInsert(i + 1, rows[i].Values);
        expected << DriverRow(i + 1, kColumns + QStringLiteral(", ") + Computed());
    }
    // The first run describes the result; the later ones read the kept statement.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(QStringLiteral("run %1").arg(run).toStdString());
        TBaseQuery q;
        q.SetCommand(QStringLiteral("SELECT %1, %2 FROM Bound WHERE K >= :AFrom ORDER BY K").arg(kColumns, Computed()));
        q.CommandParams().Set(QStringLiteral("AFrom"), 1);
        q.Open();
        ASSERT_EQ(q.RecordCount(), expected.size());
        int r = 0;
        for (q.First(); !q.Eof(); q.Next(), ++r) {
            ASSERT_EQ(q.FieldCount(), expected[r].size());
            for (int c = 0; c < q.FieldCount(); ++c) {
                const QVariant got = q.FieldValue(c);
                EXPECT_EQ(got.metaType(), expected[r][c].metaType()) << rows[r].Case << " column " << c;
                EXPECT_EQ(got.isNull(), expected[r][c].isNull()) << rows[r].Case << " column " << c;
                EXPECT_EQ(got, expected[r][c]) << rows[r].Case << " column " << c;
                // A time is the same local or zoned time, not only the same instant.
                if (got.typeId() == QMetaType::QDateTime) {
                    EXPECT_EQ(got.toDateTime().timeSpec(), expected[r][c].toDateTime().timeSpec())
                        << rows[r].Case << " column " << c;
                    EXPECT_EQ(got.toDateTime().toString(Qt::ISODateWithMs),
                              expected[r][c].toDateTime().toString(Qt::ISODateWithMs))
                        << rows[r].Case << " column " << c;
                }
            }
        }
        q.Close();
    }
}

// A stamp at its day's midnight is the local time the driver makes of it, in the
// zone in use when it is read: days on both sides of a change to and from summer
// time in Oslo and in New York, the same day of another month and year, a day
// read in one zone and then in another, and the same days at noon beside them.
TEST_F(KeptStatement, ReadsAStampAtMidnightAsTheDriverReadsItInEachZone)
{
    const char* const stamps[] = {"2026-03-08 00:00:00", "2026-03-09 00:00:00", "2026-03-29 00:00:00",
                                  "2026-03-30 00:00:00", "2026-10-25 00:00:00", "2026-10-26 00:00:00",
                                  "2026-11-01 00:00:00", "2026-11-02 00:00:00", "2026-10-08 00:00:00",
                                  "2027-03-29 00:00:00", "2026-03-29 12:00:00", "2026-11-01 12:00:00"};
    for (int i = 0; i < int(std::size(stamps)); ++i)
        db.Exec(QStringLiteral("INSERT INTO Bound (K, W) VALUES (%1, '%2')").arg(i + 1).arg(stamps[i]));
    const char* const zones[] = {"Europe/Oslo", "America/New_York", "Europe/Oslo", "UTC"};
    for (const char* zone : zones) {
        SCOPED_TRACE(zone);
        const TTimeZoneInUse inUse(zone);
        // The first run describes the result; the second reads the kept statement.
        for (int run = 0; run < 2; ++run) {
            TBaseQuery q;
            q.SetCommand(QStringLiteral("SELECT K, W, W AS W2 FROM Bound ORDER BY K"));
            q.Open();
            ASSERT_EQ(q.RecordCount(), int(std::size(stamps)));
            for (q.First(); !q.Eof(); q.Next()) {
                const int key = q.FieldValue(0).toInt();
                const QVariant driver = DriverRow(key, QStringLiteral("W")).value(0);
                for (int c = 1; c <= 2; ++c) {
                    SCOPED_TRACE(stamps[key - 1]);
                    const QVariant got = q.FieldValue(c);
                    EXPECT_EQ(got.metaType(), driver.metaType()) << "run " << run << " column " << c;
                    EXPECT_EQ(got, driver) << "run " << run << " column " << c;
                    if (got.typeId() != QMetaType::QDateTime)
                        continue;
                    const QDateTime ours = got.toDateTime(), theirs = driver.toDateTime();
                    EXPECT_EQ(ours.timeSpec(), theirs.timeSpec()) << "run " << run << " column " << c;
                    EXPECT_EQ(ours.toString(Qt::ISODateWithMs), theirs.toString(Qt::ISODateWithMs))
                        << "run " << run << " column " << c;
                    EXPECT_EQ(ours.offsetFromUtc(), theirs.offsetFromUtc()) << "run " << run << " column " << c;
                    EXPECT_EQ(ours.toMSecsSinceEpoch(), theirs.toMSecsSinceEpoch()) << "run " << run << " column " << c;
                }
            }
            q.Close();
        }
    }
}

// An opening known to find no rows sends nothing once the connection knows the
// statement's fields, and gives them as a run gives them; it holds for the next
// opening only, and the first opening of a statement still runs it.
TEST_F(KeptStatement, AnOpeningKnownEmptySendsNothingOnceTheFieldsAreKnown)
{
    DriverInsert(1, BoundRows().first().Values);
    const QString select = QStringLiteral("SELECT K, %1 FROM Bound WHERE K = :AKey").arg(kColumns);
    TBaseQuery q;
    q.SetCommand(select);
    q.CommandParams().Set(QStringLiteral("AKey"), 1);
    const quint64 before = TBaseQuery::StatementsRun();
    q.SetKnownEmpty();
    q.Open();
    EXPECT_EQ(TBaseQuery::StatementsRun() - before, 1u) << "the first opening runs the statement";
    EXPECT_EQ(q.RecordCount(), 1) << "and reads what it finds";
    QStringList fields;
    for (int c = 0; c < q.FieldCount(); ++c)
        fields << q.FieldDefs(c).Name + QLatin1Char(' ') + QString::number(int(q.FieldDefs(c).DataType));
    q.Close();

    q.CommandParams().Set(QStringLiteral("AKey"), 2);
    q.SetKnownEmpty();
    q.Open();
    EXPECT_EQ(TBaseQuery::StatementsRun() - before, 1u) << "a known empty opening sends nothing";
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_TRUE(q.Eof());
    QStringList known;
    for (int c = 0; c < q.FieldCount(); ++c)
        known << q.FieldDefs(c).Name + QLatin1Char(' ') + QString::number(int(q.FieldDefs(c).DataType));
    EXPECT_EQ(known, fields);
    q.Close();

    q.CommandParams().Set(QStringLiteral("AKey"), 1);
    q.Open();
    EXPECT_EQ(TBaseQuery::StatementsRun() - before, 2u) << "the next opening runs again";
    EXPECT_EQ(q.RecordCount(), 1);
}

// A kept statement that the engine refuses raises the engine's error and code,
// as the driver reports them, and runs again afterwards.
TEST_F(KeptStatement, ARefusedRunRaisesTheEnginesErrorAndTheStatementRunsAgain)
{
    const QString insert = QStringLiteral("INSERT INTO Bound (K, T) VALUES (:AK, :AT)");
    db.Exec(QStringLiteral("INSERT INTO Bound (K, T) VALUES (1, 'first')"));
    QSqlQuery driver(db.Db());
    ASSERT_TRUE(driver.prepare(insert));
    driver.bindValue(QStringLiteral(":AK"), 1);
    driver.bindValue(QStringLiteral(":AT"), QStringLiteral("again"));
    ASSERT_FALSE(driver.exec());
    const QString nativeCode = driver.lastError().nativeErrorCode();
    const QString engineText = driver.lastError().databaseText();
    ASSERT_FALSE(nativeCode.isEmpty());
    driver.finish();

    TXStateGuard work(QStringLiteral("KeptStatement.Refused"));
    const auto run = [&](int AKey, const QString& AText) {
        TBaseQuery q(work.State());
        q.Recoverable = true; // the unit goes on after the refusal
        q.SetCommand(insert);
        q.CommandParams().Set(QStringLiteral("AK"), AKey);
        q.CommandParams().Set(QStringLiteral("AT"), AText);
        return q.ExecSQL();
    };
    EXPECT_EQ(run(2, QStringLiteral("second")), 1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            run(1, QStringLiteral("again"));
            FAIL() << "a second row of key 1 was written";
        } catch (const EDbError& e) {
            EXPECT_EQ(e.NativeCode(), nativeCode);
            EXPECT_TRUE(e.Message().contains(engineText)) << e.Message().toStdString();
        }
        EXPECT_EQ(run(3 + attempt, QStringLiteral("after")), 1);
    }
    work.Commit();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Bound")), 4);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Bound WHERE K = 1 AND T = 'first'")), 1);
}

// A many-row insert binds each value to its own placeholder on every run of the
// kept statement: names that begin others' (:AT1, :AT10) and a name that every
// row repeats (:AI) included.
TEST_F(KeptStatement, AManyRowInsertBindsEachPlaceholderOnEveryRun)
{
    constexpr int kRows = 12;
    QString insert = QStringLiteral("INSERT INTO Bound (K, T, I) VALUES ");
    for (int r = 0; r < kRows; ++r)
        insert += QStringLiteral("%1(:AK%2, :AT%2, :AI)").arg(r == 0 ? "" : ", ").arg(r);
    TXStateGuard work(QStringLiteral("KeptStatement.ManyRows"));
    for (int run = 0; run < 3; ++run) {
        TBaseQuery q(work.State());
        q.SetCommand(insert);
        // Bound out of the statement's order.
        q.CommandParams().Set(QStringLiteral("AI"), 100 + run);
        for (int r = kRows - 1; r >= 0; --r) {
            q.CommandParams().Set(QStringLiteral("AT%1").arg(r), QStringLiteral("run %1 row %2").arg(run).arg(r));
            q.CommandParams().Set(QStringLiteral("AK%1").arg(r), run * kRows + r);
        }
        EXPECT_EQ(q.ExecSQL(), kRows) << run;
    }
    work.Commit();
    for (int run = 0; run < 3; ++run)
        for (int r = 0; r < kRows; ++r) {
            const QVariantList row = DriverRow(run * kRows + r);
            ASSERT_EQ(row.size(), 8) << run << " " << r;
            EXPECT_EQ(row[0].toString(), QStringLiteral("run %1 row %2").arg(run).arg(r)) << run << " " << r;
            EXPECT_EQ(row[1].toInt(), 100 + run) << run << " " << r;
        }
}

namespace {

// What an open query gives: its fields' names and kinds, and each row's values.
struct TRead {
    QStringList Fields;
    QList<QVariantList> Rows;
};

TRead ReadOf(TBaseQuery& AQuery)
{
    TRead read;
    for (int c = 0; c < AQuery.FieldCount(); ++c)
        read.Fields << AQuery.FieldDefs(c).Name + QLatin1Char(' ') + QString::number(int(AQuery.FieldDefs(c).DataType));
    for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
        QVariantList row;
        for (int c = 0; c < AQuery.FieldCount(); ++c)
            row << AQuery.FieldValue(c);
        read.Rows << row;
    }
    return read;
}

void ExpectSameRead(const TRead& AGot, const TRead& AExpected)
{
    EXPECT_EQ(AGot.Fields, AExpected.Fields);
    ASSERT_EQ(AGot.Rows.size(), AExpected.Rows.size());
    for (int r = 0; r < AGot.Rows.size(); ++r)
        for (int c = 0; c < AGot.Rows[r].size(); ++c) {
            const QVariant& got = AGot.Rows[r][c];
            const QVariant& expected = AExpected.Rows[r][c];
            EXPECT_EQ(got.metaType(), expected.metaType()) << "row " << r << " column " << c;
            EXPECT_EQ(got.isNull(), expected.isNull()) << "row " << r << " column " << c;
            EXPECT_EQ(got, expected) << "row " << r << " column " << c;
        }
}

} // namespace

// Reads opened together give what each gives opened alone: rows in each, a first
// read that finds none, a read of a value only the driver reads (a real). One
// that fails raises the engine's error with none of them open, and the
// connection reads on. The case after the failure runs the failed statement
// anew.
TEST_F(KeptStatement, ReadsOpenedTogetherGiveWhatEachGivesAlone)
{
    const QList<TBoundRow> rows = BoundRows();
    for (int i = 0; i < rows.size(); ++i)
        DriverInsert(i + 1, rows[i].Values);
    const QString first = QStringLiteral("SELECT K, T, I, L, W, B, M FROM Bound WHERE K >= :AFrom ORDER BY K");
    // The smallest whole number has no absolute value: both engines refuse it.
    const QString second = QStringLiteral(
        "SELECT K, Y, M + 1 AS S, ABS(CAST(:AShift AS BIGINT) - K) AS A FROM Bound WHERE K <= :ATo ORDER BY K");
    const QString third = QStringLiteral("SELECT R FROM Bound WHERE K = :AKey");
    struct TCase {
        const char* Case;
        int From;
        qlonglong Shift;
        bool Fails;
    };
    const TCase cases[] = {
        {"rows in each", 1, 0, false},
        {"the first finds none", 99, 5, false},
        {"the second fails", 1, -9223372036854775807LL, true},
        {"after the failure", 2, 7, false},
        {"again", 1, 0, false},
    };
    const auto set = [&](TBaseQuery& AFirst, TBaseQuery& ASecond, TBaseQuery& AThird, const TCase& ACase) {
        AFirst.SetCommand(first);
        AFirst.CommandParams().Set(QStringLiteral("AFrom"), ACase.From);
        ASecond.SetCommand(second);
        ASecond.CommandParams().Set(QStringLiteral("AShift"), ACase.Shift);
        ASecond.CommandParams().Set(QStringLiteral("ATo"), 3);
        AThird.SetCommand(third);
        AThird.CommandParams().Set(QStringLiteral("AKey"), 1);
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Case);
        // Each read once before: SQLite types a computed column by the first
        // run's description and later runs by the first row's values (and a
        // failure makes the next run a first one), so the reads compared are
        // later runs on both sides.
        {
            TBaseQuery firstRead, secondRead, thirdRead;
            set(firstRead, secondRead, thirdRead, cases[0]);
            for (TBaseQuery* q : {&firstRead, &secondRead, &thirdRead})
                q->Open();
        }
        TBaseQuery together[3];
        set(together[0], together[1], together[2], c);
        if (c.Fails) {
            // The statements were read before with their results described: the
            // failing one goes with the others.
            QString nativeCode;
            try {
                TBaseQuery::OpenTogether({&together[0], &together[1], &together[2]});
                ADD_FAILURE() << "the reads opened together did not fail";
            } catch (const EDbError& e) {
                nativeCode = e.NativeCode();
            }
            for (const TBaseQuery& q : together)
                EXPECT_FALSE(q.Active());
            TBaseQuery alone;
            alone.SetCommand(second);
            alone.CommandParams().Set(QStringLiteral("AShift"), c.Shift);
            alone.CommandParams().Set(QStringLiteral("ATo"), 3);
            try {
                alone.Open();
                ADD_FAILURE() << "the read alone did not fail";
            } catch (const EDbError& e) {
                EXPECT_EQ(nativeCode, e.NativeCode());
            }
            EXPECT_FALSE(nativeCode.isEmpty());
            continue;
        }
        TBaseQuery aloneFirst, aloneSecond, aloneThird;
        set(aloneFirst, aloneSecond, aloneThird, c);
        aloneFirst.Open();
        aloneSecond.Open();
        aloneThird.Open();
        TBaseQuery::OpenTogether({&together[0], &together[1], &together[2]});
        ExpectSameRead(ReadOf(together[0]), ReadOf(aloneFirst));
        ExpectSameRead(ReadOf(together[1]), ReadOf(aloneSecond));
        ExpectSameRead(ReadOf(together[2]), ReadOf(aloneThird));
        EXPECT_EQ(together[0].RecordCount(), c.From == 1 ? rows.size() : c.From == 2 ? rows.size() - 1 : 0);
        // On a server the session holds the reads by a name of its own: they went
        // in one message.
        if (TTestDatabase::UsePostgres())
            for (const QString& sql : {first, second}) {
                TDbState::TPreparedStatement* kept = TXState::GetDefaultState()->FindPrepared(sql);
                ASSERT_NE(kept, nullptr);
                EXPECT_FALSE(kept->SessionName.isEmpty()) << sql.toStdString();
            }
    }
}

} // namespace vendrix
