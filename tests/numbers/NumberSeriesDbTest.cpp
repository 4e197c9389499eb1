// Drawing numbers from the series on the engine under test: which row serves a
// draw, on which connection and in which transaction it runs, and how failures
// reach the caller.

#include "data/DbState.h"
#include "NumberSeriesFixture.h"
#include "numbers/IdentityFX.h"
#include "numbers/IdentityType.h"
#include "numbers/SeriesRowsFX.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <atomic>
#include <climits>
#include <functional>
#include <thread>

namespace vendrix {

namespace {

// The numbers 1..ACount as the rows of S (both engines).
QString SeriesOf(int ACount)
{
    return QStringLiteral("WITH RECURSIVE S(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM S WHERE N < %1)").arg(ACount);
}

int Draw(TIdentityType AType, int AIncrease = 1, int AHotel = -1, int ADepartment = -1, TDbState* AState = nullptr)
{
    return TIdentityFX::GetNext(AType, AIncrease, AHotel, ADepartment, QDateTime(), AState);
}

class NumberSeries : public TNumberSeriesTest {
protected:
    void TearDown() override
    {
        TIdentityFX::SetReservedLockTimeOut(0);
        TNumberSeriesTest::TearDown();
    }
    // A posting's unit of work, its BEGIN owed, recording what it sends; on a
    // server, which the tests may run without waiting for the disk, its commits
    // wait (ASessionWaits).
    TDbState* RecordingUnit(bool ASessionWaits = true)
    {
        TDbState* unit = TXState::Get(QStringLiteral("Folio.Post"), nullptr, false, true);
        if (TTestDatabase::UsePostgres()) {
            // Asked before the unit begins: a statement of the unit would send its BEGIN.
            UnitSpid = unit->SPID();
            if (ASessionWaits)
                unit->Execute(QStringLiteral("SET synchronous_commit = on"));
        }
        unit->BeginTransOnFirstStatement();
        unit->RecordStatements = true;
        unit->SentStatements.clear();
        return unit;
    }
    // ADraw ahead of AUnit on a server meets the series row locked by another
    // connection: it fails, rolls its transaction back, leaves no transaction
    // open and the unit's BEGIN owed.
    void ExpectADrawMeetingALockLeavesNothingOpen(TDbState* AUnit, const std::function<int()>& ADraw)
    {
        TIdentityFX::SetReservedLockTimeOut(300);
        db.Exec("BEGIN");
        db.Exec("UPDATE IdentityFields SET IdentityField = 50");
        EXPECT_THROW(ADraw(), EDbError);
        db.Exec("ROLLBACK");
        ASSERT_FALSE(AUnit->SentStatements.isEmpty());
        EXPECT_TRUE(AUnit->SentStatements.last().endsWith("RollBackAhead*/ROLLBACK"))
            << AUnit->SentStatements.join('\n').toStdString();
        QSqlQuery idle = db.Exec(QStringLiteral("SELECT state FROM pg_stat_activity WHERE pid = %1").arg(UnitSpid));
        ASSERT_TRUE(idle.next());
        EXPECT_EQ(idle.value(0).toString(), "idle") << "no transaction is left open ahead of the unit";
        EXPECT_TRUE(AUnit->BeginOwed());
    }
    // The server process of the last RecordingUnit.
    int UnitSpid = 0;
};

} // namespace

TEST_F(NumberSeries, BlocksComeFromOneCounterAndAMissingSeriesStartsChainWideAtOne)
{
    EXPECT_EQ(Draw(idtGlobalTransaction), 1);
    EXPECT_EQ(Draw(idtGlobalTransaction, 5), 2);
    EXPECT_EQ(Draw(idtGlobalTransaction), 7);
    EXPECT_EQ(Counter("IdentityFields", "GLOBALTRANSACTIONIDENTITY"), 8);

    // A bill of a hotel and department that nobody set up shares the chain's row,
    // so two hotels can never number their bills from rows of their own by chance.
    EXPECT_EQ(Draw(idtBill, 1, 1001, 5), 1);
    EXPECT_EQ(Draw(idtBill, 1, 1002, -1), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityInvoice"), 1);
    EXPECT_EQ(Counter("IdentityInvoice", "BILLIDENTITY"), 3);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityFields"), 1) << "bills live in IdentityInvoice only";
}

TEST_F(NumberSeries, EverySeriesDrawsFromItsOwnRowInItsOwnTable)
{
    for (int i = 0; i < IdentityTypeCount; ++i) {
        const auto type = TIdentityType(i);
        const QString name = TIdentityTypes::SeriesName(type);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(Draw(type, 2), 1);
        EXPECT_EQ(Counter(TIdentityTypes::SeriesTable(type), name), 3);
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityInvoice"), 3);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityFields"), IdentityTypeCount - 3);
}

TEST_F(NumberSeries, TheProcedureReceivesTheSeriesHotelDepartmentAndDayOfTheDraw)
{
    const TStoredProcRegistry::Entry real = *TStoredProcRegistry::Find("GetNextNumber");
    QStringList calls;
    TStoredProcRegistry::Register(
        real.Name, real.Params,
        [&](TDbState&, TProcParams& p) {
            calls << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(p.ParamByName("TableName").AsString())
                         .arg(p.ParamByName("Increase").AsInteger())
                         .arg(p.ParamByName("HotelCustomerNumber").AsInteger())
                         .arg(p.ParamByName("PkDepartment").AsInteger())
                         .arg(p.ParamByName("AChangeDate").AsString());
            p.ParamByName("Identity").Value = 42;
            return 0;
        },
        true);
    struct Restore {
        const TStoredProcRegistry::Entry& Real;
        ~Restore() { TStoredProcRegistry::Register(Real.Name, Real.Params, Real.Body, Real.Atomic); }
    } restore{real};

    TIdentityFX::GetNext(idtGlobalTransaction, 1, -1, -1, QDateTime(), nullptr);
    TIdentityFX::GetNext(idtBill, 3, 1001, 7, QDateTime(QDate(2024, 3, 5), QTime(23, 59)), nullptr);
    TIdentityFX::GetNext(idtCashBoxReportPrint, 1, 1002, -1, QDateTime(QDate(1899, 12, 30), QTime()), nullptr);
    TDbState* audit = TXState::Get("NightAudit.Run");
    TIdentityFX::NightAuditGetNextNumber(audit, idtRoomline, 4, 1003);
    TXState::Drop(audit, false);
    EXPECT_EQ(calls,
              (QStringList{"GLOBALTRANSACTIONIDENTITY 1 -1 -1 19000101", "BILLIDENTITY 3 1001 7 20240305",
                           "CASHBOXREPORTPRINTIDENTITY 1 1002 -1 19000101",
                           "RESERVATIONROOMLINEIDENTITY 4 1003 -1 " + QDate::currentDate().toString("yyyyMMdd")}));
}

TEST_F(NumberSeries, TheMostSpecificRowOfHotelAndDepartmentServesADraw)
{
    AddRow("IdentityInvoice", "BILLIDENTITY", -1, -1, 10);
    AddRow("IdentityInvoice", "BILLIDENTITY", -1, 7, 70);
    AddRow("IdentityInvoice", "BILLIDENTITY", 1001, -1, 1'000'001);
    AddRow("IdentityInvoice", "BILLIDENTITY", 1001, 5, 500);
    AddRow("IdentityInvoice", "CASHIDENTITY", 1001, 3, 40);
    AddRow("IdentityInvoice", "CASHIDENTITY", 1001, -1, 9000);
    struct Case {
        TIdentityType Type;
        int Hotel;
        int Department;
        int Expected;
    };
    const Case cases[] = {
        {idtBill, 1001, 5, 500},                               // the hotel's row of that department
        {idtBill, 1001, 6, 1'000'001},                         // the hotel's own row
        {idtBill, 1002, 7, 70},                                // the chain's row of that department
        {idtBill, 1002, 8, 10},                                // the chain's own row
        {idtBill, -1, -1, 11},         {idtCash, 1001, 3, 40}, // a cash identity index has its own row
        {idtCash, 1001, 4, 1},                                 // never the hotel's: a missing index is created
        {idtCash, 1001, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Hotel).arg(c.Department).toStdString());
        EXPECT_EQ(Draw(c.Type, 1, c.Hotel, c.Department), c.Expected);
    }
    EXPECT_EQ(Counter("IdentityInvoice", "CASHIDENTITY", 1001, 4), 3);
    EXPECT_EQ(Counter("IdentityInvoice", "CASHIDENTITY", 1001, -1), 9000);
}

// A young store grows faster than a server's statistics follow: the draw that
// doubles a series has them caught up once its unit committed, for the tables
// that grew much since they were last analysed. (In process there is nothing
// to catch up: a table without statistics is planned by its indexes.)
TEST_F(NumberSeries, TheDrawThatDoublesASeriesHasTheStatisticsCaughtUpAfterItsUnit)
{
    AddRow("IdentityInvoice", "BILLIDENTITY", -1, -1, 63);
    db.Exec("CREATE TABLE GrowingLines (Number INTEGER PRIMARY KEY, Amount INTEGER)");
    db.Exec(SeriesOf(10000) + " INSERT INTO GrowingLines (Number, Amount) SELECT N, N FROM S");
    const auto analysed = [&] {
        if (!TTestDatabase::UsePostgres())
            return Scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = 'sqlite_stat1'") > 0;
        return Scalar("SELECT COUNT(*) FROM pg_stat_user_tables WHERE relname = 'growinglines' "
                      "AND last_analyze IS NOT NULL")
               > 0;
    };

    TDbState* work = TXState::Get("Receipt.Save");
    EXPECT_EQ(Draw(idtBill, 1, 1001, -1, work), 63);
    TXState::Drop(work, true);
    EXPECT_FALSE(analysed()) << "63 is no doubling";

    work = TXState::Get("Receipt.Save");
    EXPECT_EQ(Draw(idtBill, 1, 1001, -1, work), 64);
    EXPECT_FALSE(analysed()) << "nothing before the unit's commit";
    TXState::Drop(work, true);
    EXPECT_EQ(analysed(), TTestDatabase::UsePostgres());
    EXPECT_EQ(Counter("IdentityInvoice", "BILLIDENTITY"), 65);
}

// Which tables a doubling catches up: those grown to more than twice the pages
// they had when last analysed, a never-analysed table counted at the ten pages
// the planner takes it for. The pages count at once, where the server counts a
// session's changes only a while after. A table of a few pages is left: each
// analysis has every till's connection plan its statements on the table anew,
// which costs more than reading it whole.
TEST_F(NumberSeries, ADoublingCatchesUpTheTablesThatGrewFarBeyondWhatThePlannerTakesThemFor)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "in process there are no statistics to catch up";
    struct TCase {
        const char* Table;
        int AnalysedAt; // rows when last analysed, 0: never
        int Rows;       // rows at the doubling
        bool CaughtUp;
    };
    const TCase cases[] = {
        {"younglines", 0, 10000, true},    // never analysed, some forty pages
        {"smalllines", 0, 1000, false},    // never analysed, under ten pages
        {"grownlines", 5000, 20000, true}, // four times the pages
        {"fewmorelines", 5000, 8000, false},
    };
    for (const TCase& c : cases) {
        db.Exec(QStringLiteral("CREATE TABLE %1 (Number INTEGER PRIMARY KEY, Amount INTEGER)").arg(c.Table));
        if (c.AnalysedAt > 0) {
            db.Exec(SeriesOf(c.AnalysedAt)
                    + QStringLiteral(" INSERT INTO %1 (Number, Amount) SELECT N, N FROM S").arg(c.Table));
            db.Exec(QStringLiteral("ANALYZE %1").arg(c.Table));
        }
        db.Exec(SeriesOf(c.Rows)
                + QStringLiteral(" INSERT INTO %1 (Number, Amount) SELECT N, N FROM S WHERE N > %2")
                      .arg(c.Table)
                      .arg(c.AnalysedAt));
    }
    AddRow("IdentityInvoice", "BILLIDENTITY", -1, -1, 64);
    TDbState* work = TXState::Get("Receipt.Save");
    EXPECT_EQ(Draw(idtBill, 1, 1001, -1, work), 64);
    TXState::Drop(work, true);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Table);
        const int rows = Scalar(
            QStringLiteral("SELECT CAST(reltuples AS INTEGER) FROM pg_class WHERE relname = '%1'").arg(c.Table));
        EXPECT_EQ(rows, c.CaughtUp ? c.Rows : (c.AnalysedAt > 0 ? c.AnalysedAt : -1));
    }
}

// The catch-up skips a table another session holds (its own analysis, a
// vacuum) rather than wait for it. Such a table is taken after the drawing
// state's next draw, not only at the next doubling; once none is left behind, a
// draw has nothing caught up.
TEST_F(NumberSeries, ATableTheCatchUpSkippedWhileAnotherSessionHeldItIsTakenAfterTheNextDraw)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "in process there are no statistics to catch up";
    db.Exec("CREATE TABLE HeldLines (Number INTEGER PRIMARY KEY, Amount INTEGER)");
    db.Exec(SeriesOf(10000) + " INSERT INTO HeldLines (Number, Amount) SELECT N, N FROM S");
    const auto rows = [&] {
        return Scalar("SELECT CAST(reltuples AS INTEGER) FROM pg_class WHERE relname = 'heldlines'");
    };
    AddRow("IdentityInvoice", "BILLIDENTITY", -1, -1, 64);

    db.Exec("BEGIN");
    db.Exec("LOCK TABLE HeldLines IN SHARE UPDATE EXCLUSIVE MODE");
    // One drawing state for both units, kept between them.
    TDbState* work = TXState::Get("Receipt.Save");
    EXPECT_EQ(Draw(idtBill, 1, 1001, -1, work), 64);
    TXState::Drop(work, true, true);
    db.Exec("COMMIT");
    EXPECT_EQ(rows(), -1) << "held at the doubling";
    EXPECT_TRUE(work->StatisticsBehind());

    TXState::Get("Receipt.Save", work);
    EXPECT_EQ(Draw(idtBill, 1, 1001, -1, work), 65);
    TXState::Drop(work, true, true);
    EXPECT_EQ(rows(), 10000) << "taken after the next draw";
    EXPECT_FALSE(work->StatisticsBehind());
    TXState::Drop(work, true);
}

// A chain's tills queue for the bill series' row from the draw to the commit:
// on a server the draw's own statement writes the number where it belongs, on
// the drawing state only, for a single number of the series named; a write that
// names no row, or an engine that cannot, leaves it to the drawer.
TEST_F(NumberSeries, ADrawOnAServerWritesTheNumberItDrawsWhereItBelongs)
{
    AddRow("IdentityInvoice", "BILLIDENTITY", -1, -1, 500);
    AddRow("IdentityInvoice", "INVOICEIDENTITY", -1, -1, 900);
    db.Exec("CREATE TABLE DrawnInto (Pk INTEGER PRIMARY KEY, Number INTEGER)");
    db.Exec("INSERT INTO DrawnInto (Pk, Number) VALUES (1, 0)");
    const QString write = QStringLiteral("UPDATE DrawnInto SET Number = %1 FROM %2 WHERE DrawnInto.Pk = :wPk");
    const bool server = TTestDatabase::UsePostgres();
    struct TCase {
        const char* Name;
        TIdentityType Type;
        int Increase;
        bool OtherState;
        int Row;
        bool Writes;
    };
    const TCase cases[] = {
        {"a bill", idtBill, 1, false, 1, server},
        {"another series", idtInvoice, 1, false, 1, false},
        {"a block of two", idtBill, 2, false, 1, false},
        {"on another state", idtBill, 1, true, 1, false},
        {"a row that is not there", idtBill, 1, false, 2, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec("UPDATE DrawnInto SET Number = 0");
        TDbState* work = TXState::Get("Receipt.Save");
        TDbState* other = c.OtherState ? TXState::Get("Receipt.Other", nullptr, false) : nullptr;
        int drawn = 0;
        bool written = false;
        {
            TSeriesRowsFX::TDrawWrite rider(other ? other : work, TIdentityTypes::SeriesName(idtBill), write,
                                            {{QStringLiteral(":wPk"), c.Row}});
            drawn = Draw(c.Type, c.Increase, 1001, -1, work);
            written = rider.Written();
        }
        if (other)
            TXState::Drop(other, false);
        TXState::Drop(work, true);
        EXPECT_GT(drawn, 0);
        EXPECT_EQ(written, c.Writes);
        EXPECT_EQ(Scalar("SELECT Number FROM DrawnInto WHERE Pk = 1"), c.Writes ? drawn : 0);
    }
    EXPECT_EQ(Counter("IdentityInvoice", "BILLIDENTITY"), 505);
}

// On a server a bill's number may be drawn in the message that commits its unit:
// committed, the number is written where it belongs; a unit rolled back draws
// none; a write that finds no row fails the commit, and nothing of the unit is
// kept. In process, or for a series without a serving row, the caller draws as
// usual.
TEST_F(NumberSeries, ADrawSentWithTheCommitIsCommittedWithItsUnitOrNotAtAll)
{
    AddRow("IdentityInvoice", "BILLIDENTITY", -1, -1, 500);
    db.Exec("CREATE TABLE DrawnInto (Pk INTEGER PRIMARY KEY, Number INTEGER)");
    const QString write = QStringLiteral("UPDATE DrawnInto SET Number = %1 FROM %2 WHERE DrawnInto.Pk = :wPk");
    const bool server = TTestDatabase::UsePostgres();
    const auto sent = [&](int ARow, int AHotel, TDbState* AWork) {
        TSeriesRowsFX series(*AWork, TIdentityTypes::SeriesName(idtBill));
        TSeriesRowsFX::TDrawWrite rider(AWork, TIdentityTypes::SeriesName(idtBill), write,
                                        {{QStringLiteral(":wPk"), ARow}});
        return series.DrawWithCommit(AHotel, -1, rider);
    };

    TDbState* work = TXState::Get("Receipt.Save");
    work->Execute(QStringLiteral("INSERT INTO DrawnInto (Pk, Number) VALUES (1, 0)"));
    const bool carried = sent(1, 1001, work);
    EXPECT_EQ(carried, server);
    if (!carried)
        Draw(idtBill, 1, 1001, -1, work);
    TXState::Drop(work, true);
    EXPECT_EQ(Counter("IdentityInvoice", "BILLIDENTITY"), 501);
    EXPECT_EQ(Scalar("SELECT Number FROM DrawnInto WHERE Pk = 1"), server ? 500 : 0);
    if (!server)
        return;

    work = TXState::Get("Receipt.Save");
    work->Execute(QStringLiteral("INSERT INTO DrawnInto (Pk, Number) VALUES (2, 0)"));
    ASSERT_TRUE(sent(2, 1001, work));
    TXState::Drop(work, false);
    EXPECT_EQ(Counter("IdentityInvoice", "BILLIDENTITY"), 501) << "rolled back: nothing drawn";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DrawnInto"), 1);

    work = TXState::Get("Receipt.Save");
    work->Execute(QStringLiteral("INSERT INTO DrawnInto (Pk, Number) VALUES (3, 0)"));
    ASSERT_TRUE(sent(4, 1001, work)) << "row 4 is not there";
    EXPECT_THROW(work->Commit(), EDbError);
    EXPECT_FALSE(work->InTransaction());
    TXState::Drop(work, false);
    EXPECT_EQ(Counter("IdentityInvoice", "BILLIDENTITY"), 501) << "the failed commit kept nothing";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DrawnInto"), 1);

    // A hotel's own row that is not there yet is the usual draw's to create.
    work = TXState::Get("Receipt.Save");
    db.Exec("DELETE FROM IdentityInvoice");
    EXPECT_FALSE(sent(1, 1001, work));
    TXState::Drop(work, false);
}

TEST_F(NumberSeries, ACallersDrawRollsBackWithItAndAReservedDrawSurvivesIt)
{
    AddRow("IdentityFields", "RESERVATIONIDENTITY", -1, -1, 100);
    AddRow("IdentityInvoice", "BILLIDENTITY", -1, -1, 500);

    EXPECT_EQ(Draw(idtReservation), 100) << "on the reserved state, committed at once";
    TDbState* work = TXState::Get("Receipt.Save");
    EXPECT_EQ(Draw(idtBill, 1, 1001, -1, work), 500);
    EXPECT_EQ(Draw(idtReservation, 1, -1, -1, work), 101);
    TXState::Drop(work, false);
    EXPECT_EQ(Counter("IdentityInvoice", "BILLIDENTITY"), 500) << "the caller's draws went with its roll-back";
    EXPECT_EQ(Counter("IdentityFields", "RESERVATIONIDENTITY"), 101) << "the reserved draw stayed";

    // Without a state while the caller writes: PostgreSQL draws on the reserved
    // state, which survives the roll-back; SQLite lets no other connection write
    // meanwhile, so the number comes from the caller's own transaction.
    work = TXState::Get("Receipt.Save");
    work->Execute("UPDATE IdentityInvoice SET IdentityField = IdentityField");
    EXPECT_EQ(Draw(idtReservation), 101);
    TXState::Drop(work, false);
    EXPECT_EQ(Counter("IdentityFields", "RESERVATIONIDENTITY"), TTestDatabase::UsePostgres() ? 102 : 101);
    EXPECT_EQ(Draw(idtReservation), TTestDatabase::UsePostgres() ? 102 : 101);
}

TEST_F(NumberSeries, ABelowOneNumberFailsOnTheQueryPathAndIsReturnedOnTheProcedurePath)
{
    AddRow("IdentityFields", "CUSTOMERIDENTITY", -1, -1, 0);
    AddRow("IdentityInvoice", "BILLIDENTITY", 1001, -1, 0);
    try {
        Draw(idtCustomer);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith("TIdentityFX.GetNext (Table=CUSTOMERIDENTITY;Hcn=-1;PkDep=-1)\r"
                                           "TIdentityFX.GetNextNumber: Result is less than 1 (0)!\r\r"
                                           "/*TSeriesRowsFX.Draw*/UPDATE IdentityFields"))
            << e.what();
    }
    EXPECT_EQ(Draw(idtBill, 1, 1001, 4), 0) << "the receipt refuses it, not the series";
}

TEST_F(NumberSeries, ADrawThatCannotBeMadeIsRefusedWithTheSeriesNamed)
{
    AddRow("IdentityFields", "ROOMSIDENTITY", -1, -1, INT_MAX - 3);
    struct Case {
        TIdentityType Type;
        int Increase;
        QString Text;
    };
    const Case cases[] = {
        {idtRoom, 0, "the increase of series ROOMSIDENTITY must be 1 or more, not 0"},
        {idtRoom, 5, "the series ROOMSIDENTITY (hotel -1, department -1) cannot take 5 more numbers"},
        {idtPrebill, -2, "the increase of series PREBILLIDENTITY must be 1 or more, not -2"},
    };
    for (const Case& c : cases) {
        try {
            Draw(c.Type, c.Increase);
            ADD_FAILURE() << "no error for " << c.Text.toStdString();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith("TIdentityFX.GetNext (Table=" + TIdentityTypes::SeriesName(c.Type)))
                << e.what();
            EXPECT_TRUE(e.Message().contains(c.Text)) << e.what();
        }
    }
    // The counter is the next number, so it can reach INT_MAX but no number can.
    EXPECT_EQ(Draw(idtRoom, 3), INT_MAX - 3) << "the last numbers are still there";
    EXPECT_EQ(Counter("IdentityFields", "ROOMSIDENTITY"), INT_MAX);
    EXPECT_EQ(Counter("IdentityFields", "PREBILLIDENTITY"), -1) << "a refused draw creates nothing";
}

TEST_F(NumberSeries, AReservedDrawGivesUpAfterItsLockTimeOutOfFiveSecondsWithALockError)
{
    EXPECT_EQ(TIdentityFX::ReservedLockTimeOut(), 5000);
    // The wait itself is the database's: a short time-out shows it is the one the
    // reserved state is given, and that giving up leaves the state usable.
    TIdentityFX::SetReservedLockTimeOut(300);
    AddRow("IdentityFields", "TEXTMESSAGEIDENTITY", -1, -1, 1);
    // Another connection holds the row (PostgreSQL) or the database (SQLite).
    db.Exec(TTestDatabase::UsePostgres() ? "BEGIN" : "BEGIN IMMEDIATE");
    db.Exec("UPDATE IdentityFields SET IdentityField = 50");
    QElapsedTimer waited;
    waited.start();
    try {
        Draw(idtTextMessage);
        FAIL() << "no error";
    } catch (const EDbError& e) {
        EXPECT_EQ(e.SQLErrorCode(), 1222);
        EXPECT_TRUE(e.Message().startsWith("TIdentityFX.GetNext (Table=TEXTMESSAGEIDENTITY;Hcn=-1;PkDep=-1)\r"
                                           "TIdentityFX.GetNextNumber: Open failed!"))
            << e.what();
        EXPECT_TRUE(e.Message().contains("Lock request time out")) << e.what();
    }
    EXPECT_GE(waited.elapsed(), 250);
    EXPECT_LT(waited.elapsed(), 4000) << "the shortened time-out, not the 5,000 ms";
    db.Exec("ROLLBACK");
    EXPECT_EQ(Draw(idtTextMessage), 1) << "the reserved state went back without a transaction";
}

// A draw of its own made while the thread's unit of work on a server has sent
// nothing yet runs ahead of that unit on the unit's own connection: it is
// committed at once, as on a connection of its own, and waits the reserved
// time-out for a row another connection holds. On SQLite the thread's unit holds
// the write lock from its begin, and the draw is one of its statements.
TEST_F(NumberSeries, ADrawBeforeTheThreadsUnitSentAnythingCommitsAtOnceAheadOfIt)
{
    const bool server = TTestDatabase::UsePostgres();
    AddRow("IdentityFields", "TEXTMESSAGEIDENTITY", -1, -1, 1);
    const int before = Counter("IdentityFields", "TEXTMESSAGEIDENTITY");
    TDbState* unit = TXState::Get(QStringLiteral("Folio.Post"), nullptr, false, true);
    const int spid = server ? unit->SPID() : 0;
    unit->BeginTransOnFirstStatement();
    EXPECT_EQ(Draw(idtTextMessage), 1);
    EXPECT_EQ(unit->BeginOwed(), server) << "the draw went ahead of the unit";
    EXPECT_EQ(Counter("IdentityFields", "TEXTMESSAGEIDENTITY") != before, server) << "committed at once";
    if (server) {
        QSqlQuery last = db.Exec(QStringLiteral("SELECT query FROM pg_stat_activity WHERE pid = %1").arg(spid));
        ASSERT_TRUE(last.next());
        EXPECT_TRUE(last.value(0).toString().endsWith(QLatin1String("CommitAhead*/COMMIT")))
            << "drawn on the unit's connection: " << last.value(0).toString().toStdString();
    }
    TXState::Drop(unit, false);
    EXPECT_EQ(Draw(idtTextMessage), server ? 2 : 1) << "the roll-back gives the number back on SQLite only";
    if (!server)
        return;
    TIdentityFX::SetReservedLockTimeOut(300);
    unit = TXState::GetBeginningOnFirstStatement(QStringLiteral("Folio.Post"), true);
    db.Exec("BEGIN");
    db.Exec("UPDATE IdentityFields SET IdentityField = 50");
    QElapsedTimer waited;
    waited.start();
    try {
        Draw(idtTextMessage);
        ADD_FAILURE() << "no error";
    } catch (const EDbError& e) {
        EXPECT_EQ(e.SQLErrorCode(), 1222);
        EXPECT_TRUE(e.Message().contains("Lock request time out")) << e.what();
    }
    EXPECT_GE(waited.elapsed(), 250);
    EXPECT_LT(waited.elapsed(), 1800) << "the reserved time-out, not the unit's";
    db.Exec("ROLLBACK");
    EXPECT_TRUE(unit->BeginOwed());
    EXPECT_EQ(Draw(idtTextMessage), 3);
    TXState::Drop(unit, true);
}

// The draw ahead of a server's unit commits in a transaction of its own whose
// commit does not wait for the disk; the unit's own commit, which flushes it
// along, still waits. A draw that fails ahead of the unit leaves neither an open
// transaction nor the setting behind. On SQLite the draw is the unit's, and
// committed with it.
TEST_F(NumberSeries, ADrawAheadOfTheUnitCommitsUnflushedAndTheUnitsOwnCommitStillWaitsForTheDisk)
{
    const bool server = TTestDatabase::UsePostgres();
    AddRow("IdentityFields", "TEXTMESSAGEIDENTITY", -1, -1, 1);
    TDbState* unit = RecordingUnit();
    EXPECT_EQ(Draw(idtTextMessage), 1);
    if (server) {
        EXPECT_EQ(Counter("IdentityFields", "TEXTMESSAGEIDENTITY"), 2) << "another connection sees the number";
        // The begin, the settings, the draw and the commit travel in one send
        // (the last three recorded): the reserved draw's lock time-out holds for
        // the draw's own transaction only.
        const QStringList sent = unit->SentStatements.mid(unit->SentStatements.size() - 3);
        ASSERT_EQ(sent.size(), 3) << unit->SentStatements.join('\n').toStdString();
        EXPECT_TRUE(sent[0].endsWith("BeginAhead*/BEGIN; SELECT set_config('synchronous_commit', 'off', true),"
                                     " set_config('lock_timeout', '"
                                     + QString::number(TIdentityFX::ReservedLockTimeOut()) + "', true)"))
            << sent[0].toStdString();
        EXPECT_TRUE(sent[1].contains("TSeriesRowsFX.Draw")) << sent[1].toStdString();
        EXPECT_TRUE(sent[2].endsWith("CommitAhead*/COMMIT"));
        EXPECT_TRUE(unit->BeginOwed());
        QSqlQuery& setting = unit->PreparedQuery(QStringLiteral("SELECT current_setting('synchronous_commit')"));
        ASSERT_TRUE(setting.exec() && setting.next()) << setting.lastError().text().toStdString();
        EXPECT_EQ(setting.value(0).toString(), "on") << "the unit's own commit waits for the disk";
        QSqlQuery& wait = unit->PreparedQuery(
            QStringLiteral("SELECT setting FROM pg_settings WHERE name = 'lock_timeout'"));
        ASSERT_TRUE(wait.exec() && wait.next()) << wait.lastError().text().toStdString();
        EXPECT_EQ(wait.value(0).toInt(), DefaultLockTimeOut.load()) << "the unit waits as long as before the draw";
        EXPECT_EQ(unit->LockTimeOut(), DefaultLockTimeOut.load());
        setting.finish();
        // The draw waited the reserved time-out in its own transaction only: the
        // session keeps its own, and the pool has nothing to set back.
        EXPECT_EQ(unit->LockTimeOut(), DefaultLockTimeOut.load());
        EXPECT_FALSE(unit->LockTimeOutChosen());
        QSqlQuery& waits = unit->PreparedQuery(
            QStringLiteral("SELECT CAST(EXTRACT(EPOCH FROM CAST(current_setting('lock_timeout') AS INTERVAL)) * 1000"
                           " AS INTEGER)"));
        ASSERT_TRUE(waits.exec() && waits.next()) << waits.lastError().text().toStdString();
        EXPECT_EQ(waits.value(0).toInt(), DefaultLockTimeOut.load());
        waits.finish();
        unit->Execute(QStringLiteral("RESET synchronous_commit"));
        EXPECT_FALSE(unit->BeginOwed());
    }
    TXState::Drop(unit, true);
    EXPECT_EQ(Counter("IdentityFields", "TEXTMESSAGEIDENTITY"), 2) << "the drawn number is committed";
    if (!server)
        return;

    unit = RecordingUnit();
    ExpectADrawMeetingALockLeavesNothingOpen(unit, [] { return Draw(idtTextMessage); });
    EXPECT_EQ(Draw(idtTextMessage), 2);
    QSqlQuery& setting = unit->PreparedQuery(QStringLiteral("SELECT current_setting('synchronous_commit')"));
    ASSERT_TRUE(setting.exec() && setting.next());
    EXPECT_EQ(setting.value(0).toString(), "on");
    setting.finish();
    unit->Execute(QStringLiteral("RESET synchronous_commit"));
    TXState::Drop(unit, true);
    EXPECT_EQ(Counter("IdentityFields", "TEXTMESSAGEIDENTITY"), 3);
}

// A draw ahead of a unit whose statements follow at once (a posting's number)
// ends its transaction and begins the unit in one send; the number is committed
// even when the unit is rolled back. A draw that fails leaves the unit's BEGIN
// owed and no transaction open, as any draw ahead.
TEST_F(NumberSeries, ADrawAheadThatTheUnitFollowsBeginsTheUnitWithItsCommit)
{
    const auto drawBeginningUnit = [] {
        return TIdentityFX::GetNext(idtTextMessage, 1, -1, -1, QDateTime(), nullptr, TAheadOfUnit::TEnd::BeginUnit);
    };
    const bool server = TTestDatabase::UsePostgres();
    AddRow("IdentityFields", "TEXTMESSAGEIDENTITY", -1, -1, 1);
    TDbState* unit = RecordingUnit();
    EXPECT_EQ(drawBeginningUnit(), 1);
    if (server) {
        ASSERT_FALSE(unit->SentStatements.isEmpty());
        EXPECT_TRUE(unit->SentStatements.last().endsWith("CommitAheadBeginUnit*/COMMIT; BEGIN"))
            << unit->SentStatements.join('\n').toStdString();
        EXPECT_FALSE(unit->BeginOwed()) << "the unit is begun";
        EXPECT_TRUE(unit->InTransaction());
        EXPECT_EQ(Counter("IdentityFields", "TEXTMESSAGEIDENTITY"), 2) << "another connection sees the number";
        QSqlQuery& setting = unit->PreparedQuery(QStringLiteral("SELECT current_setting('synchronous_commit')"));
        ASSERT_TRUE(setting.exec() && setting.next()) << setting.lastError().text().toStdString();
        EXPECT_EQ(setting.value(0).toString(), "on") << "the unit's own commit waits for the disk";
        setting.finish();
        QSqlQuery& open = unit->PreparedQuery(
            QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity"
                           " WHERE pid = pg_backend_pid() AND xact_start IS NOT NULL"));
        ASSERT_TRUE(open.exec() && open.next());
        EXPECT_EQ(open.value(0).toInt(), 1) << "the unit's transaction is open on the server";
        open.finish();
        unit->Execute(QStringLiteral("RESET synchronous_commit"));
    }
    TXState::Drop(unit, true);
    EXPECT_EQ(Counter("IdentityFields", "TEXTMESSAGEIDENTITY"), 2);
    if (!server)
        return;

    unit = RecordingUnit(false);
    ExpectADrawMeetingALockLeavesNothingOpen(unit, drawBeginningUnit);
    EXPECT_EQ(drawBeginningUnit(), 2);
    EXPECT_FALSE(unit->BeginOwed());
    TXState::Drop(unit, false);
    EXPECT_EQ(Counter("IdentityFields", "TEXTMESSAGEIDENTITY"), 3) << "the rolled-back unit keeps its number";
}

// Work ahead of a unit whose draw went in one send with the work's begin and end,
// and which then sends more: the more runs in a transaction of the ahead work's
// own settings, committed by the work's end with the rest before the unit; the
// unit then begins as the work's end says.
TEST_F(NumberSeries, WorkAheadThatGoesOnAfterItsDrawIsCommittedWholeBeforeTheUnit)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "an embedded database runs no work ahead of a unit";
    AddRow("IdentityFields", "TEXTMESSAGEIDENTITY", -1, -1, 1);
    int expected = 1;
    for (const TAheadOfUnit::TEnd end : {TAheadOfUnit::TEnd::BeginUnit, TAheadOfUnit::TEnd::UnitStillOwed}) {
        const bool beginsUnit = end == TAheadOfUnit::TEnd::BeginUnit;
        SCOPED_TRACE(beginsUnit ? "the end begins the unit" : "the unit's begin stays owed");
        TDbState* unit = RecordingUnit();
        int drawn = 0;
        QString setting;
        {
            TAheadOfUnit ahead(*unit);
            ahead.RunWithUnflushedCommit(
                [&] {
                    drawn = Draw(idtTextMessage, 1, -1, -1, unit);
                    EXPECT_FALSE(unit->CarriesBegin());
                    unit->Execute(QStringLiteral("UPDATE IdentityFields SET ChangeDate = '2001-02-0%1'"
                                                 " WHERE DBTableName = 'TEXTMESSAGEIDENTITY'")
                                      .arg(expected));
                    QSqlQuery& asked = unit->PreparedQuery(
                        QStringLiteral("SELECT current_setting('synchronous_commit')"));
                    if (asked.exec() && asked.next())
                        setting = asked.value(0).toString();
                    asked.finish();
                },
                end, 300);
        }
        EXPECT_EQ(drawn, expected++);
        EXPECT_EQ(setting, "off") << "the more goes on without waiting for the disk";
        EXPECT_EQ(Counter("IdentityFields", "TEXTMESSAGEIDENTITY"), expected) << "the draw is committed";
        QSqlQuery changed = db.Exec(QStringLiteral("SELECT COUNT(*) FROM IdentityFields WHERE DBTableName ="
                                                   " 'TEXTMESSAGEIDENTITY' AND ChangeDate = '2001-02-0%1'")
                                        .arg(expected - 1));
        ASSERT_TRUE(changed.next());
        EXPECT_EQ(changed.value(0).toInt(), 1) << "the more is committed with the work";
        EXPECT_EQ(unit->BeginOwed(), !beginsUnit);
        EXPECT_TRUE(unit->InTransaction());
        QSqlQuery open = db.Exec(
            QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1 AND xact_start IS NOT NULL")
                .arg(UnitSpid));
        ASSERT_TRUE(open.next());
        EXPECT_EQ(open.value(0).toInt(), beginsUnit ? 1 : 0) << "the unit's transaction is open where it was begun";
        unit->Execute(QStringLiteral("RESET synchronous_commit"));
        TXState::Drop(unit, true);
    }
}

TEST_F(NumberSeries, AReservedDrawGetsItsTurnAmongWritersThatBeginOneAfterTheOther)
{
    // Another till commits a unit of work and begins the next at once, for longer
    // than the draw may wait: the draw is let in between two of them.
    AddRow("IdentityFields", "TEXTMESSAGEIDENTITY", -1, -1, 1);
    AddRow("IdentityFields", "RESERVATIONADDRESSIDENTITY", -1, -1, 1);
    TIdentityFX::SetReservedLockTimeOut(300);
    std::atomic<bool> stop{false};
    std::atomic<int> units{0};
    std::string error;
    std::thread writer([&] {
        try {
            QElapsedTimer busy;
            busy.start();
            while (!stop && busy.elapsed() < 3000) {
                TXStateGuard work(QStringLiteral("Folio.Post"));
                Draw(idtAddress, 1, -1, -1, work.State());
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                work.Commit();
                ++units;
            }
        } catch (const std::exception& e) {
            error = e.what();
        }
    });
    while (units < 3)
        std::this_thread::yield();
    int drawn = 0;
    EXPECT_NO_THROW(drawn = Draw(idtTextMessage));
    stop = true;
    writer.join();
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(error, "");
}

TEST_F(NumberSeries, AFailedDrawInsideAUnitOfWorkNeverLetsItsCommitPassUnnoticed)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "an SQLite writer holds the database: its draws never wait for a lock";
    AddRow("IdentityInvoice", "BILLIDENTITY", -1, -1, 1);
    db.Exec("BEGIN");
    db.Exec("UPDATE IdentityInvoice SET IdentityField = 50");
    TDbState* work = TXState::Get("Receipt.Save");
    work->SetLockTimeOut(200);
    work->Execute("INSERT INTO IdentityFields (ChangeDate, DBTableName, FkDepartment, HotelCustomerNumber, "
                  "IdentityField) VALUES ('2024-01-01 00:00:00', 'X', -1, -1, 1)");
    EXPECT_THROW(Draw(idtBill, 1, 1001, -1, work), EDbError);
    EXPECT_THROW(TXState::Drop(work, true), EDbError);
    db.Exec("ROLLBACK");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityFields"), 0);
}

TEST_F(NumberSeries, SeriesAreCreatedOnceAndOnlyEverRaised)
{
    EXPECT_FALSE(TIdentityFX::IdentityExists(idtProjectCode, -1));
    EXPECT_EQ(TIdentityFX::GetNextAutoCreate(idtProjectCode, -1, nullptr), 1);
    EXPECT_EQ(TIdentityFX::GetNextAutoCreate(idtProjectCode, -1, nullptr), 2);
    EXPECT_TRUE(TIdentityFX::IdentityExists(idtProjectCode, -1));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityFields WHERE DBTableName = 'PROJECTCODEIDENTITY' "
                     "AND FkDepartment = -1 AND ChangeDate > '2020-01-01'"),
              1);

    TIdentityFX::CreateIdentity(idtProjectCode, -1, 500, nullptr);
    EXPECT_EQ(TIdentityFX::GetIdentity(idtProjectCode, -1, nullptr), 3) << "an existing series is left alone";
    TIdentityFX::CreateOrUpdateIdentity(idtProjectCode, 2, -1, nullptr);
    EXPECT_EQ(TIdentityFX::GetIdentity(idtProjectCode, -1, nullptr), 3) << "never lowered";
    TIdentityFX::CreateOrUpdateIdentity(idtProjectCode, 40, -1, nullptr);
    EXPECT_EQ(TIdentityFX::GetIdentity(idtProjectCode, -1, nullptr), 40);
    TIdentityFX::CreateOrUpdateIdentity(idtInvoice, 7, 1001, nullptr);
    EXPECT_EQ(Counter("IdentityInvoice", "INVOICEIDENTITY", 1001), 7);
    EXPECT_EQ(TIdentityFX::GetIdentity(idtInvoice, 1002, nullptr), 0);

    // The night audit draws on its own state, inside its transaction.
    TDbState* audit = TXState::Get("NightAudit.Run");
    EXPECT_EQ(TIdentityFX::NightAuditGetNextNumber(audit, idtProjectCode, 10, -1), 40);
    TXState::Drop(audit, false);
    EXPECT_EQ(TIdentityFX::GetIdentity(idtProjectCode, -1, nullptr), 40);
}

TEST_F(NumberSeries, ADrawThatWaitedForAnotherOnItsServingRowTakesTheNumberAfterIt)
{
    // The department's bill is served by its hotel's row, which a unit of work
    // has drawn from and holds; the waiting draw continues from what it left.
    AddRow("IdentityInvoice", "BILLIDENTITY", 1001, -1, 10);
    TXStateGuard work(QStringLiteral("Receipt.Save"));
    EXPECT_EQ(Draw(idtBill, 1, 1001, 5, work.State()), 10);
    std::atomic<int> other{0};
    std::string error;
    std::thread waiting([&] {
        try {
            other = Draw(idtBill, 1, 1001, 5);
        } catch (const std::exception& e) {
            error = e.what();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(other, 0) << "it waits for the unit of work";
    work.Commit();
    waiting.join();
    EXPECT_EQ(error, "");
    EXPECT_EQ(other, 11);
    EXPECT_EQ(Counter("IdentityInvoice", "BILLIDENTITY", 1001), 12);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityInvoice"), 1) << "no row was made for the department";
}

TEST_F(NumberSeries, ThreadsDrawingTogetherNeverShareANumber)
{
    // A chain-wide series, whose draw names its row, and a bill of a department
    // without a row of its own, served by the hotel's row that the draw looks up.
    AddRow("IdentityInvoice", "BILLIDENTITY", 1001, -1, 1);
    AddRow("IdentityInvoice", "BILLIDENTITY", -1, -1, 500'000);
    struct Case {
        TIdentityType Type;
        int Hotel;
        int Department;
        QString Table;
        QString Series;
    };
    const Case cases[] = {
        {idtAddress, -1, -1, "IdentityFields", "RESERVATIONADDRESSIDENTITY"},
        {idtBill, 1001, 5, "IdentityInvoice", "BILLIDENTITY"},
    };
    constexpr int threads = 4;
    constexpr int each = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Series.toStdString());
        std::vector<std::vector<int>> drawn(threads);
        std::vector<std::string> errors(threads);
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                try {
                    for (int i = 0; i < each; ++i) {
                        if (i % 2 == 0) {
                            drawn[t].push_back(Draw(c.Type, 2, c.Hotel, c.Department));
                        } else {
                            TXStateGuard work(QStringLiteral("Copy.Reservation"));
                            drawn[t].push_back(Draw(c.Type, 2, c.Hotel, c.Department, work.State()));
                            work.Commit();
                        }
                    }
                } catch (const std::exception& e) {
                    errors[t] = e.what();
                }
            });
        for (auto& w : workers)
            w.join();
        QSet<int> numbers;
        for (int t = 0; t < threads; ++t) {
            EXPECT_EQ(errors[t], "");
            for (int first : drawn[t]) {
                EXPECT_FALSE(numbers.contains(first) || numbers.contains(first + 1)) << first;
                numbers << first << first + 1;
            }
        }
        EXPECT_EQ(numbers.size(), threads * each * 2);
        EXPECT_EQ(Counter(c.Table, c.Series, c.Hotel), threads * each * 2 + 1);
    }
    EXPECT_EQ(Counter("IdentityInvoice", "BILLIDENTITY"), 500'000) << "the chain's row never served";
    EXPECT_EQ(Counter("IdentityInvoice", "BILLIDENTITY", 1001, 5), -1) << "nor was a department row created";
}

} // namespace vendrix

namespace vendrix {

TEST_F(NumberSeries, AStepWritesItsChangeDateIntoTheRowAndAStepOfNoDateLeavesIt)
{
    // The chain's row is drawn by its key, a hotel's by the serving row.
    AddRow("IdentityFields", "ROOMSIDENTITY", -1, -1, 1);
    AddRow("IdentityFields", "CASHBOXREPORTPRINTIDENTITY", 1001, -1, 1);
    const QDate day(2026, 5, 17);
    struct Step {
        QDateTime ChangeDate;
        const char* RowDay;
    };
    const Step steps[] = {
        {QDateTime(day, QTime(23, 59)), "2026-05-17"},
        {QDateTime(day, QTime(8, 0)), "2026-05-17"},
        {QDateTime(), "2026-05-17"}, // sent as the first day of 1900
        {QDateTime(day.addDays(1), QTime(0, 1)), "2026-05-18"},
        {QDateTime(QDate(1800, 1, 1), QTime(0, 0)), "2026-05-18"},
    };
    for (const auto& [type, hotel] : {std::pair{idtRoom, -1}, std::pair{idtCashBoxReportPrint, 1001}}) {
        const QString series = TIdentityTypes::SeriesName(type);
        int expected = 1;
        for (const Step& step : steps) {
            SCOPED_TRACE(series.toStdString() + " " + step.ChangeDate.toString(Qt::ISODate).toStdString());
            EXPECT_EQ(TIdentityFX::GetNext(type, 1, hotel, -1, step.ChangeDate, nullptr), expected++);
            QSqlQuery q = db.Exec(QStringLiteral("SELECT ChangeDate FROM IdentityFields WHERE DBTableName = '%1'"
                                                 " AND HotelCustomerNumber = %2")
                                      .arg(series)
                                      .arg(hotel));
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toString().left(10), QLatin1String(step.RowDay));
            EXPECT_EQ(Counter("IdentityFields", series, hotel), expected);
        }
    }
}

} // namespace vendrix
