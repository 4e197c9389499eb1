// Ten thousand sales in one unit of work. On PostgreSQL the server is one of our
// own started with the server's default settings (max_connections,
// max_locks_per_transaction): every savepoint a unit of work keeps open to its end
// holds server memory that all sessions share, so the postings must not keep any,
// and another program's session on the same server must go on working meanwhile.

#include "OwnCluster.h"
#include "folio/PostingFixture.h"

#include <QSqlError>
#include <gtest/gtest.h>
#include <memory>

namespace vendrix {

namespace {

constexpr int kSales = 10000;

// On PostgreSQL the fixture's database lives in a default cluster of its own.
class ManyPostings : public TPostingTest {
public:
    static void SetUpTestSuite()
    {
        if (!TTestDatabase::UsePostgres())
            return;
        FShared = qEnvironmentVariable("VENDRIX_TEST_PG");
        FCluster = std::make_unique<TOwnCluster>();
        if (FCluster->Start(FWhy))
            qputenv("VENDRIX_TEST_PG", FCluster->Spec().toLocal8Bit());
    }
    static void TearDownTestSuite()
    {
        if (!FShared.isEmpty())
            qputenv("VENDRIX_TEST_PG", FShared.toLocal8Bit());
        FCluster.reset();
    }

protected:
    void SetUp() override
    {
        if (FCluster && !FCluster->Started()) {
            GTEST_FAIL() << "the default PostgreSQL cluster did not start: " << FWhy.toStdString();
        }
        TPostingTest::SetUp();
    }

    static inline QString FShared;
    static inline QString FWhy;
    static inline std::unique_ptr<TOwnCluster> FCluster;
};

} // namespace

TEST_F(ManyPostings, TenThousandSalesInOneUnitOfWorkWhileAnotherSessionWorks)
{
    if (TTestDatabase::UsePostgres()) {
        EXPECT_EQ(
            Scalar(QStringLiteral("SELECT setting::int FROM pg_settings WHERE name = 'max_locks_per_transaction'")),
            64);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT setting::int FROM pg_settings WHERE name = 'max_connections'")), 100);
    }
    TXStateGuard work(QStringLiteral("ManyPostings.Sales"));
    for (int gtn = 1; gtn <= kSales; ++gtn) {
        TExtStoredProc proc(QStringLiteral("Postering"), work.State());
        proc.ParamByName(QStringLiteral("FolioNumber")).Value = 1;
        proc.ParamByName(QStringLiteral("WareNumber")).Value = 1;
        proc.ParamByName(QStringLiteral("Pieces")).Value = 1;
        proc.ParamByName(QStringLiteral("GlobalTransactionNumber")).Value = gtn;
        proc.SetParamAsCurrency(QStringLiteral("Price"), TCurrency::FromInt(10));
        ASSERT_NO_THROW(proc.ExecProc()) << "sale " << gtn;
    }
    if (TTestDatabase::UsePostgres()) {
        // Another program's session on the server (SQLite has one writer): a
        // transaction with locks of its own.
        db.Exec(QStringLiteral("CREATE TABLE OtherProgram (Id INTEGER)"));
        QSqlDatabase other = db.Db();
        ASSERT_TRUE(other.transaction());
        QSqlQuery q(other);
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO OtherProgram (Id) VALUES (%1)").arg(i)))
                << q.lastError().text().toStdString();
        ASSERT_TRUE(other.commit());
    }
    work.Commit();
    EXPECT_EQ(Rows(), 3 * kSales);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(DISTINCT GlobalTransactionNumber) FROM Transactions")), kSales);
}

} // namespace vendrix
