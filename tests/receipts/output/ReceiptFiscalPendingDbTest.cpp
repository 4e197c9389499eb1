// A bill's send to the fiscal unit is on record (ReceiptFiscalPending) from
// before the unit hears of it until the unit's answer is stored: removed with
// the bill's fiscal row, or after a refusal the unit answered; kept when the unit
// never answered, for it may hold the receipt. The record is written on the
// connection the till holds, so that a bill makes no connection for it.

#include "ReceiptOutputFixture.h"

#include "data/StatePool.h"

namespace vendrix {

namespace {

class ReceiptFiscalPending : public TReceiptOutputTest {
protected:
    int Pending(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM ReceiptFiscalPending WHERE FolioNumber = %1").arg(AFolio));
    }
    // The sessions the server opened on the database so far.
    qint64 SessionsOpened()
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT sessions FROM pg_stat_database WHERE datname = current_database()"));
        return q.next() ? q.value(0).toLongLong() : -1;
    }
};

} // namespace

TEST_F(ReceiptFiscalPending, ASendIsOnRecordUntilTheUnitsAnswerIsStoredAndKeptWhenTheUnitNeverAnswered)
{
    struct Case {
        const char* Name;
        std::deque<TRetryOptions> Refusals;
        int HangMs; // the unit answers only after this long
        bool Retry; // the user's answer to a refusal
        bool Answer;
        const char* Stored;
        int PendingAfter;
    };
    // The unit that never answers comes last: its call still runs after the case.
    const Case cases[] = {
        {"registered", {}, 0, false, true, "valid 41/CC1/DMI-42/5566778899000501/TILL-1", 0},
        {"refused, registered on retry", {RetryNow}, 0, true, true, "valid 42/CC3/DMI-42/5566778899000501/TILL-1", 0},
        {"refused, given up", {CallSupport}, 0, false, false, "cancelled", 0},
        {"never answered, given up", {}, 3000, false, false, "cancelled", 1},
    };
    auto wrapper = std::make_shared<TFcuDLL>([state = unit] { return std::make_unique<TFakeFiscalUnit>(state); });
    wrapper->SetTimeOut(300);
    TFiscalDLL::Install(wrapper);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int folio = SoldAndPaidInCash();
        unit->Refusals = c.Refusals;
        unit->HangMs = c.HangMs;
        TReceiptCX controller;
        Prepare(controller);
        QList<int> pendingWhenAsked;
        TCashBoxMX::Shared().OnRecoverOption = [&](TCashBoxMX& AManager) {
            pendingWhenAsked << Pending(folio);
            AManager.SetResponseSuccessFCU(c.Retry);
        };
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        EXPECT_EQ(controller.DoReceiptWrite(output.Manager), c.Answer);
        EXPECT_EQ(Stored(folio), QLatin1String(c.Stored));
        if (c.Refusals.size() + (c.HangMs > 0 ? 1 : 0) > 0) {
            EXPECT_EQ(pendingWhenAsked, QList<int>{1}) << "the send is on record while the unit's answer is awaited";
        }
        EXPECT_EQ(Pending(folio), c.PendingAfter);
        spooler.Jobs.clear();
    }
}

TEST_F(ReceiptFiscalPending, TheRecordIsWrittenOnTheConnectionTheTillHoldsAndABillOpensNoSession)
{
    // The folio's state serves the till's short units while it is idle, as the
    // folio window's does; the first bill makes the connections the till keeps.
    for (int bill = 0; bill < 3; ++bill) {
        SCOPED_TRACE(bill);
        const int folio = SoldAndPaidInCash();
        TReceiptCX controller;
        Prepare(controller);
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        GetStateCollection()->LendWhileIdle(output.State);
        const qint64 before = TTestDatabase::UsePostgres() ? SessionsOpened() : 0;
        EXPECT_TRUE(controller.DoReceiptWrite(output.Manager));
        EXPECT_TRUE(Stored(folio).startsWith(QLatin1String("valid "))) << Stored(folio).toStdString();
        EXPECT_EQ(Pending(folio), 0);
        if (TTestDatabase::UsePostgres() && bill > 0) {
            EXPECT_EQ(SessionsOpened() - before, 0) << "sessions opened for the bill";
        }
        spooler.Jobs.clear();
    }
}

} // namespace vendrix
