// The till's log with hsLogToDatabase on, as the program makes it: the start-up's
// file log gives way to the database log once the cashier is signed in, and what
// the main thread and two worker threads log becomes rows of the execution log,
// none lost. The state pool may go while the log lives (the program's end, a new
// database): the log stores what it holds first, lets go of its connection, and an
// entry after that reaches the next pool's database.

#include "SaleRoadHarness.h"

#include "core/Log.h"
#include "data/Nexus.h"
#include "data/StatePool.h"
#include "diagnostics/DatabaseLog.h"
#include "settings/HotelSetupTX.h"

#include <QSqlQuery>
#include <QStringList>
#include <thread>

namespace vendrix {

namespace {

class DatabaseLogRoad : public TSaleRoad {
protected:
    void SetUp() override
    {
        TSaleRoad::SetUp();
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsLogToDatabase, true, 0));
        THotelSetupTX::CacheClear(true);
    }

    // The texts of the stored rows that begin with APrefix, in the order stored.
    QStringList StoredTexts(const QString& APrefix)
    {
        QStringList texts;
        QSqlQuery q = db.Exec(QStringLiteral("SELECT LogText FROM OrvantaExecuterLog WHERE LogText LIKE '%1%'"
                                             " ORDER BY ID")
                                  .arg(APrefix));
        while (q.next())
            texts << q.value(0).toString();
        return texts;
    }

    // Adds AEach entries named by AName and a number, on this thread.
    static void AddEntries(const QString& AName, int AEach)
    {
        for (int i = 0; i < AEach; ++i)
            Log().Add(letInfo, QStringLiteral("TLogRoad.") + AName, QStringLiteral("road %1 %2").arg(AName).arg(i));
    }

    static QStringList Expected(const QString& AName, int AEach)
    {
        QStringList texts;
        for (int i = 0; i < AEach; ++i)
            texts << QStringLiteral("road %1 %2").arg(AName).arg(i);
        return texts;
    }

    static constexpr int kEach = 300;
};

} // namespace

TEST_F(DatabaseLogRoad, TheEntriesOfTheMainThreadAndTwoWorkersAllBecomeRows)
{
    ASSERT_TRUE(Start([this](TFormLogin* ADialog) { LogIn(ADialog, byKeys); }));
    auto* log = dynamic_cast<TDatabaseLog*>(GetGlobalLog());
    ASSERT_TRUE(log) << "the signed-in till still logs to a file";
    std::thread first([] { AddEntries(QStringLiteral("first"), kEach); });
    std::thread second([] { AddEntries(QStringLiteral("second"), kEach); });
    AddEntries(QStringLiteral("main"), kEach);
    first.join();
    second.join();
    log->Flush();

    EXPECT_EQ(log->LostCount(), 0) << log->LastError().toStdString();
    const QStringList stored = StoredTexts(QStringLiteral("road "));
    EXPECT_EQ(stored.size(), 3 * kEach);
    for (const QString& name : {QStringLiteral("main"), QStringLiteral("first"), QStringLiteral("second")})
        EXPECT_EQ(stored.filter(QStringLiteral("road %1 ").arg(name)), Expected(name, kEach))
            << name.toStdString() << ": each thread's entries are stored, in the order it made them";
    QSqlQuery start = db.Exec(QStringLiteral("SELECT LogText, FK_UserIDNumber, SessionId FROM OrvantaExecuterLog"
                                             " WHERE LogText LIKE '%.AfterLanguageChangeUpdate App Start(%'"));
    ASSERT_TRUE(start.next()) << "the main window's start entry is a row too";
    EXPECT_EQ(start.value(1).toInt(), sample.UserIDNumber);
    EXPECT_FALSE(start.value(2).toString().isEmpty()) << "the row names the session";
}

TEST_F(DatabaseLogRoad, ThePoolGoesAfterTheLogStoredWhatItHeldAndTheNextPoolTakesTheRest)
{
    ASSERT_TRUE(Start([this](TFormLogin* ADialog) { LogIn(ADialog, byKeys); }));
    auto* log = dynamic_cast<TDatabaseLog*>(GetGlobalLog());
    ASSERT_TRUE(log);
    std::thread worker([] { AddEntries(QStringLiteral("before"), kEach); });
    AddEntries(QStringLiteral("before-main"), kEach);
    worker.join();
    EndTillForANewStart();
    // The pool ends as it does at the program's end, with entries still queued.
    RestartNexusForTests();
    EXPECT_EQ(StoredTexts(QStringLiteral("road before")).size(), 2 * kEach)
        << "the pool went before the log had stored what it held";
    GetStateCollection()->Init(ptNormal, db.ConnectionString());
    std::thread after([] { AddEntries(QStringLiteral("after"), kEach); });
    after.join();
    log->Flush();
    EXPECT_EQ(log->LostCount(), 0) << log->LastError().toStdString();
    EXPECT_EQ(StoredTexts(QStringLiteral("road after ")), Expected(QStringLiteral("after"), kEach));
}

} // namespace vendrix
