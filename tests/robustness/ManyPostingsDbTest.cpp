// Ten thousand sales in one unit of work. On PostgreSQL the server is one of our
// own started with the server's default settings (max_connections,
// max_locks_per_transaction): every savepoint a unit of work keeps open to its end
// holds server memory that all sessions share, so the postings must not keep any,
// and another program's session on the same server must go on working meanwhile.

#include "folio/PostingFixture.h"

#include <QDir>
#include <QProcess>
#include <QSqlError>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace vendrix {

namespace {

constexpr int kSales = 10000;

// A PostgreSQL cluster in a temporary folder with the server's default settings,
// stopped and removed with the object.
class TDefaultCluster {
public:
    TDefaultCluster()
    {
        if (!FDir.isValid())
            return;
        FDir.setAutoRemove(true);
        QFile::setPermissions(FDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                               | QFileDevice::ExeOther);
        if (geteuid() == 0) {
            // initdb refuses to run as root.
            if (QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres:postgres"), FDir.path()}) != 0)
                return;
            FAsUser = QStringLiteral("postgres");
        }
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost))
            return;
        FPort = probe.serverPort();
        probe.close();
        const QString bin = QStringLiteral("/usr/lib/postgresql/15/bin/");
        if (!Run(bin + QStringLiteral("initdb"),
                 {QStringLiteral("-D"), Data(), QStringLiteral("-U"), User(), QStringLiteral("-A"),
                  QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-sync")}))
            return;
        // Only where and how it listens: every other setting is the server's default.
        FStarted = Run(
            bin + QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), Data(), QStringLiteral("-l"), FDir.filePath(QStringLiteral("server.log")),
             QStringLiteral("-w"), QStringLiteral("start"), QStringLiteral("-o"),
             QStringLiteral("-c listen_addresses=127.0.0.1 -p %1 -k %2 -c fsync=off").arg(FPort).arg(FDir.path())});
    }
    ~TDefaultCluster()
    {
        if (FStarted)
            Run(QStringLiteral("/usr/lib/postgresql/15/bin/pg_ctl"),
                {QStringLiteral("-D"), Data(), QStringLiteral("-m"), QStringLiteral("immediate"),
                 QStringLiteral("stop")});
    }
    TDefaultCluster(const TDefaultCluster&) = delete;
    TDefaultCluster& operator=(const TDefaultCluster&) = delete;

    bool Started() const { return FStarted; }
    // The cluster in the form of VENDRIX_TEST_PG.
    QString Spec() const { return QStringLiteral("host=127.0.0.1 port=%1 user=%2").arg(FPort).arg(User()); }

private:
    QString Data() const { return FDir.filePath(QStringLiteral("data")); }
    QString User() const { return FAsUser.isEmpty() ? QString::fromLocal8Bit(qgetenv("USER")) : FAsUser; }

    bool Run(const QString& AProgram, const QStringList& AArguments) const
    {
        QProcess p;
        if (FAsUser.isEmpty())
            p.start(AProgram, AArguments);
        else
            p.start(QStringLiteral("runuser"),
                    QStringList{QStringLiteral("-u"), FAsUser, QStringLiteral("--"), AProgram} + AArguments);
        p.setProcessChannelMode(QProcess::MergedChannels);
        const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok)
            ADD_FAILURE() << AProgram.toStdString() << ": " << p.readAll().toStdString();
        return ok;
    }

    QTemporaryDir FDir{QDir::tempPath() + QStringLiteral("/vendrix-default-pg.XXXXXX")};
    QString FAsUser;
    quint16 FPort = 0;
    bool FStarted = false;
};

// On PostgreSQL the fixture's database lives in a default cluster of its own.
class ManyPostings : public TPostingTest {
public:
    static void SetUpTestSuite()
    {
        if (!TTestDatabase::UsePostgres())
            return;
        FShared = qEnvironmentVariable("VENDRIX_TEST_PG");
        FCluster = std::make_unique<TDefaultCluster>();
        if (FCluster->Started())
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
            GTEST_FAIL() << "the default PostgreSQL cluster did not start";
        }
        TPostingTest::SetUp();
    }

    static inline QString FShared;
    static inline std::unique_ptr<TDefaultCluster> FCluster;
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
