// The charge facade on both engines: every kind of posting through Charge, the
// states it refuses, failures that leave nothing (also of the caller's earlier
// postings), the retry of a card payment with nothing open while the user is
// asked, the gift-certificate warning, and the bonus payment posted on a thread of
// its own.

#include "PostingCallFixture.h"
#include "data/DbState.h"
#include "folio/manager/ChargeAsyncThread.h"
#include "folio/manager/TransactionTX.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <thread>

namespace vendrix {

namespace {

// Drives TTransactionTX::Charge against a test database and judges each posting by its return
// value, its result code and the rows left in Transactions. The fixture wraps the registered
// Postering procedure, so a test can make the next postings fail after their rows are written, or
// run code while the unit of work is still open. Error handler, hooks and procedure registry
// outlive a single test, so what the fixture replaces is put back in TearDown. Background postings
// report through the event loop of the thread that started them, which ServeUntil keeps running.
constexpr int kCard = 11;
constexpr int kGift = 12;
constexpr int kBonus = 13;

// Tests steer the wrapped procedure through Failures and InPosting. Both are read when the
// procedure runs, so they must be set before the Charge they are meant for.
class ChargeFacade : public TPostingCallTest {
protected:
    void SetUp() override
    {
        TPostingCallTest::SetUp();
        // A card payment, a gift certificate (a sale ware with a gift-token type) and
        // the bonus system's payment ware.
        for (const auto& [ware, group, payment, gift] : std::initializer_list<std::tuple<int, int, int, int>>{
                 {kCard, 2, int(ptCreditCard), 0}, {kGift, 1, 0, 1}, {kBonus, 2, int(ptBonus), 0}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement, FK_GiftTokenTypeId) VALUES (%1, %2, %3, %4,"
                                   " 'W%1', %1, 0, %5)")
                        .arg(ware)
                        .arg(group)
                        .arg(payment)
                        .arg(payment ? 3000 : 2000)
                        .arg(gift));
        // Makes kBonus the ware that the facade takes for a bonus payment, whatever payment type
        // the request carries.
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsBonusSystemPaymentId, kBonus, 0));
        const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(QStringLiteral("Postering"));
        ASSERT_NE(entry, nullptr);
        // A copy, since the registration below replaces the entry under the same name and TearDown
        // needs the former one.
        FPostering = *entry;
        // The real procedure, then a failure while failures are asked for: what it
        // wrote must go with it.
        const TStoredProcFunction body = FPostering.Body;
        // The replacement keeps the name, parameters and Atomic flag, so the facade calls it as it
        // would the real one. It captures this and must not stay registered after the fixture is
        // gone.
        TStoredProcRegistry::Register(
            FPostering.Name, FPostering.Params,
            [this, body](TDbState& AState, TProcParams& AParams) {
                const int result = body(AState, AParams);
                // Runs before the failure check, so a posting that is about to fail reaches it as
                // well.
                if (InPosting)
                    InPosting();
                // fetch_sub returns the value before the subtraction. With Failures at 1 the first
                // call sees 1 and throws, the second sees 0 and passes, which is what lets a retry
                // succeed. The counter goes on below zero, so tests assign it afresh instead of
                // adding to it.
                if (Failures.fetch_sub(1) > 0)
                    throw EOrvantaException(QStringLiteral("ChargeFacade"), QStringLiteral("Postering"),
                                            QStringLiteral("the card terminal is gone"));
                return result;
            },
            FPostering.Atomic);
    }

    void TearDown() override
    {
        // The hook and the error handler hold references to locals of the finished test, and the
        // charge module is shared by all tests here. They are cleared, along with the module's
        // state and the lock timeout, before the base class tears down its part.
        InPosting = nullptr;
        TIdentityFX::SetReservedLockTimeOut(0);
        TStoredProcRegistry::Register(FPostering.Name, FPostering.Params, FPostering.Body, FPostering.Atomic);
        TTransactionTX::ChargeMX().OnError = nullptr;
        TTransactionTX::ChargeMX().SetState(nullptr);
        TPostingCallTest::TearDown();
    }

    // Every posting stored balances in each of its folios.
    void ExpectEveryPostingBalances()
    {
        // Pairs of number and folio are checked, not whole postings: a move between folios has to
        // balance on either side by itself.
        QSqlQuery postings = db.Exec(
            QStringLiteral("SELECT DISTINCT GlobalTransactionNumber, FolioNumber FROM Transactions"));
        int seen = 0;
        while (postings.next()) {
            ++seen;
            const int gtn = postings.value(0).toInt(), folio = postings.value(1).toInt();
            const TTransactionFX::TPostingSums sums = TTransactionFX::PostingSums(*TXState::GetDefaultState(), gtn,
                                                                                  folio);
            EXPECT_EQ(sums.Debit, sums.Credit) << "posting " << gtn << " in folio " << folio;
        }
        // Without rows the loop would check nothing and pass, so at least one posting is required.
        EXPECT_GT(seen, 0);
    }

    // Lets the creating thread serve the background charge until it reported its end.
    static bool ServeUntil(const std::function<bool()>& ADone)
    {
        QElapsedTimer waited;
        waited.start();
        // Gives up after 60 seconds, so a charge that never reports fails the test instead of
        // hanging it.
        while (!ADone() && waited.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // processEvents does not carry out deleteLater requests when no event loop is running
            // around it, so they are sent explicitly. A thread object that frees itself would
            // otherwise stay alive here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QThread::msleep(1);
        }
        // Asked once more, so that an end reached in the last round counts even if the time has
        // run out.
        return ADone();
    }

    // Atomic because a bonus payment runs the procedure on a thread other than the one that sets
    // the count.
    std::atomic<int> Failures{0};
    // Runs inside the posting's unit of work, after its lines are written.
    std::function<void()> InPosting;

private:
    // The registry entry as it was before SetUp wrapped it; TearDown registers it again.
    TStoredProcRegistry::Entry FPostering;
};

// Each case first posts a plain sale, then fills a second request that may refer to that sale's
// line, and looks for the rows the request must have added. The table is emptied between cases, so
// counts and balances concern these two postings alone.
TEST_F(ChargeFacade, EveryKindOfPostingWritesItsRowsThroughTheFacade)
{
    // Each case may work on a line of its own: 3 pieces at 10 on folio 1.
    struct Case {
        const char* Why;
        std::function<void(TPaymentTransaction&, int ALine, int ALineGTN)> Fill;
        const char* Written; // rows the posting must have written; {gtn}: its number
    };
    // A correction passes its pieces as -3, while a deletion passes 3 together with the reduction
    // part and must still store -3. A whole move passes no pieces or price, only the line and the
    // target folio. A received deposit passes folio 0 and finds folio 2 through the guest's
    // reference number.
    const std::vector<Case> cases = {
        {"sale", [](TPaymentTransaction& r, int, int) { Sale(r, 1, 2, 7.5); },
         "FolioNumber = 1 AND WareNumber = 1 AND GlobalTransactionNumber = {gtn} AND Pieces = 2"},
        {"cash payment",
         [](TPaymentTransaction& r, int, int) {
             Sale(r, 1, 1, 20, 2);
             r.Payment = ptCash;
         },
         "FolioNumber = 1 AND Payment = 3 AND GlobalTransactionNumber = {gtn}"},
        {"check-in deposit",
         [](TPaymentTransaction& r, int, int) {
             Sale(r, 1, 1, 50, 3);
             r.ChargeDepositType = dctDeposit;
         },
         "Payment = 10 AND GlobalTransactionNumber = {gtn}"},
        {"wanted deposit",
         [](TPaymentTransaction& r, int, int) {
             Sale(r, 1, 1, 50, 4);
             r.ChargeDepositType = dctWantedDeposit;
         },
         "Payment = 11 AND GlobalTransactionNumber = {gtn}"},
        {"received deposit on a reservation guest",
         [](TPaymentTransaction& r, int, int) {
             Sale(r, 0, 1, 80, 5);
             r.PostOnReferenceNumber = 5;
             r.ChargeDepositType = dctReceivedDeposit;
         },
         "FolioNumber = 2 AND Payment = 12 AND GlobalTransactionNumber = {gtn}"},
        {"correction of a line",
         [](TPaymentTransaction& r, int ALine, int AGTN) {
             Sale(r, 1, -3, 10);
             r.Correction = true;
             r.MovedTransactionNumber = ALine;
             r.GlobalTransactionNumber = AGTN;
         },
         "FolioNumber = 1 AND GlobalTransactionNumber = {gtn} AND Pieces = -3 AND ShowOnBillFlag = 1"},
        {"deletion of a line, as the folio fills it",
         [](TPaymentTransaction& r, int ALine, int AGTN) {
             Sale(r, 1, 3, 10);
             r.MovedTransactionNumber = ALine;
             r.GlobalTransactionNumber = AGTN;
             r.UpdateReductionPart({0, TCurrency()}, wgtware, 3, 10, 30, 0, false);
         },
         "FolioNumber = 1 AND GlobalTransactionNumber = {gtn} AND Pieces = -3 AND ShowOnBillFlag = 1"},
        {"whole move to folio 3",
         [](TPaymentTransaction& r, int ALine, int AGTN) {
             Sale(r, 1, 0, 0);
             r.MovedFolioNumber = 3;
             r.MovedTransactionNumber = ALine;
             r.GlobalTransactionNumber = AGTN;
         },
         "FolioNumber = 3 AND GlobalTransactionNumber = {gtn} AND ShowOnBillFlag = 1 AND MovedDeleted = 0"},
        {"partial move to folio 2",
         [](TPaymentTransaction& r, int, int) {
             Sale(r, 1, -1, 10);
             r.MovedFolioNumber = 2;
             r.TwoGTNatMove = true;
         },
         "FolioNumber = 2 AND GlobalTransactionNumber = {gtn} + 1"},
        {"transfer to folio 3",
         [](TPaymentTransaction& r, int, int) {
             Sale(r, 1, 1, 15, 7);
             r.Payment = ptTransfer;
             r.TransferToFolioNumber = 3;
         },
         "FolioNumber = 3 AND Payment = 5 AND ShowOnBillFlag = 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM Transactions");
        TWareTransaction base;
        Sale(base, 1, 3, 10);
        ASSERT_TRUE(TTransactionTX::Charge(1, base)) << base.ErrorMsg.toStdString();
        // The line number is handed to the request as MovedTransactionNumber; at zero, corrections
        // and moves would point at no line.
        ASSERT_GT(base.TransNrShowOnBillOnAdd, 0);
        TPaymentTransaction request;
        c.Fill(request, base.TransNrShowOnBillOnAdd, base.GlobalTransactionNumber);
        // Counted after the base sale, so the later comparison shows that the request itself wrote
        // something.
        const int rows = Count(QStringLiteral("1 = 1"));
        ASSERT_TRUE(TTransactionTX::Charge(1, request)) << request.ErrorMsg.toStdString();
        EXPECT_EQ(request.ResultCode, rcfNone);
        EXPECT_EQ(request.UsedCounter(), 1);
        EXPECT_EQ(request.State, nullptr) << "the facade's own state went back to the pool";
        EXPECT_GT(Count(QStringLiteral("1 = 1")), rows);
        // A move with two numbers is looked up by its first one, and its condition adds 1 in SQL:
        // with 8 as the first number, the row in folio 2 must carry 9.
        const int gtn = request.TwoGTNatMove ? request.FirstGlobaltransactionNumber : request.GlobalTransactionNumber;
        EXPECT_GT(Count(QString::fromLatin1(c.Written).replace(QStringLiteral("{gtn}"), QString::number(gtn))), 0);
        // The line number given back to the caller must belong to a stored row, not just be set.
        EXPECT_EQ(Count(QStringLiteral("TransactionNumber = %1").arg(request.TransNrShowOnBillOnAdd)), 1);
        ExpectEveryPostingBalances();
    }
}

// Charge must throw for either state before it touches the request. The counter and the posting
// number still at zero show that the check comes ahead of any work.
TEST_F(ChargeFacade, AStateOutsideATransactionOrTheReadOnlyStateIsRefusedBeforeAnythingIsPosted)
{
    TDbState* idle = TXState::Get(QStringLiteral("ChargeFacade.Idle"), nullptr, false);
    TDbState* readOnly = TXState::GetDefaultState();
    // The read-only state gets a transaction first. Without one, it could be refused for the
    // missing transaction and the read-only check would go untested.
    readOnly->BeginTrans();
    const struct {
        const char* Why;
        TDbState* State;
        const char* Message;
    } cases[] = {
        {"a state without transaction", idle, "TTransactionTX.Charge: AState not in transaction!"},
        {"the read-only state", readOnly, "TTransactionTX.Charge: AState is Read only!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TWareTransaction sale;
        Sale(sale, 1, 1, 10);
        try {
            TTransactionTX::Charge(1, sale, c.State, false);
            // Reached only if Charge returns. It records a failure without throwing, so the catch
            // below does not swallow it.
            ADD_FAILURE() << "no exception";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QLatin1String(c.Message));
        }
        EXPECT_EQ(sale.UsedCounter(), 0);
        EXPECT_EQ(sale.GlobalTransactionNumber, 0) << "not even a number was drawn";
    }
    readOnly->RollBack();
    TXState::Drop(idle, false);
    EXPECT_EQ(Count(QStringLiteral("1 = 1")), 0);
}

// Failures on the facade's own state and on the caller's, with and without the error
// handler's retry; the caller's state carries an earlier sale of its unit of work.
TEST_F(ChargeFacade, AFailedPostingLeavesNothingAndARetryPostsWithNothingOpenWhileTheUserIsAsked)
{
    // Asked is how often the error handler must run: never for cash, once for a card or tips. A
    // single failure is planned per case, so a retry goes through on the second attempt.
    const struct {
        const char* Why;
        bool CallersState;
        int Ware;
        TPaymentType Payment;
        bool Retry;
        bool Result;
        int Asked;
    } cases[] = {
        {"cash on the facade's state", false, 2, ptCash, false, false, 0},
        {"cash on the caller's state", true, 2, ptCash, false, false, 0},
        {"card on the facade's state, not retried", false, kCard, ptCreditCard, false, false, 1},
        {"card on the facade's state, retried", false, kCard, ptCreditCard, true, true, 1},
        {"card on the caller's state, retried", true, kCard, ptCreditCard, true, true, 1},
        {"tips on the caller's state, not retried", true, kCard, ptTips, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM Transactions");
        TTransactionMX& mx = TTransactionTX::ChargeMX();
        int asked = 0;
        // On its own state the facade must have rolled back fully before asking. On the caller's
        // state the outer transaction has to stay open, since it holds the earlier sale, and only
        // the savepoint of the attempt may be gone.
        mx.OnError = [&](TTransactionMX* ASender) {
            ++asked;
            EXPECT_EQ(ASender, &mx);
            if (c.CallersState) {
                EXPECT_TRUE(ASender->State()->InTransaction());
                EXPECT_EQ(ASender->State()->NestedTran().Count(), 0) << "the attempt's savepoint is gone";
            } else {
                EXPECT_FALSE(ASender->State()->InTransaction()) << "no transaction waits for the user";
            }
            ASender->Retry = c.Retry;
        };
        // Stays empty in the cases on the facade's own state; Charge then gets a null state and
        // opens its own unit of work.
        std::unique_ptr<TXStateGuard> unit;
        TWareTransaction earlier;
        if (c.CallersState) {
            unit = std::make_unique<TXStateGuard>(QStringLiteral("ChargeFacade.Caller"));
            Sale(earlier, 1, 1, 10);
            // Posted before Failures is set, so the planned failure hits the payment and not this
            // sale.
            ASSERT_TRUE(TTransactionTX::Charge(1, earlier, unit->State(), false));
        }
        TPaymentTransaction payment;
        Sale(payment, 1, 1, 25, c.Ware);
        payment.Payment = c.Payment;
        Failures = 1;
        EXPECT_EQ(TTransactionTX::Charge(1, payment, unit ? unit->State() : nullptr, false), c.Result);
        EXPECT_EQ(asked, c.Asked);
        // A retried payment still counts as one use: the failed attempt must leave no trace in the
        // counter.
        EXPECT_EQ(payment.UsedCounter(), c.Result ? 1 : 0);
        if (!c.Result) {
            EXPECT_EQ(payment.TransNrShowOnBillOnAdd, 0);
            EXPECT_EQ(payment.ResultCode, rcfTransactionCreateSQL);
        } else {
            EXPECT_EQ(payment.ResultCode, rcfNone) << "the retry's answer, not the failed attempt's";
        }
        // The caller commits even after a refused payment. The earlier sale must then be stored
        // and the payment's ware must not, which shows that the failure undid the attempt alone.
        if (unit)
            unit->Commit();
        EXPECT_EQ(Count(QStringLiteral("WareNumber = %1").arg(c.Ware)) > 0, c.Result);
        if (c.Result) {
            EXPECT_EQ(Count(QStringLiteral("TransactionNumber = %1").arg(payment.TransNrShowOnBillOnAdd)), 1);
        }
        if (c.CallersState) {
            EXPECT_GT(Count(QStringLiteral("GlobalTransactionNumber = %1").arg(earlier.GlobalTransactionNumber)), 0)
                << "the caller's earlier posting survived";
        }
        // The handler refers to asked, mx and c of this round, so it is removed before they go out
        // of scope.
        mx.OnError = nullptr;
    }
}

// The facade draws a posting's number inside its own unit of work on SQLite, which
// holds the database's one write lock anyway: a failed posting gives its number
// back with the roll-back and the next one takes it. PostgreSQL draws ahead of the
// unit and commits the draw at once, so that no posting holds the series row to
// its commit: there a failed posting leaves a gap. Either way the next posting's
// number is its own.
TEST_F(ChargeFacade, AFailedPostingsNumberIsTakenAgainOnSQLiteAndLeftAsAGapOnPostgreSQL)
{
    TWareTransaction first, failed, next;
    Sale(first, 1, 1, 10);
    ASSERT_TRUE(TTransactionTX::Charge(1, first, nullptr, false));
    Sale(failed, 1, 1, 20);
    Failures = 1;
    EXPECT_FALSE(TTransactionTX::Charge(1, failed, nullptr, false));
    EXPECT_EQ(failed.ResultCode, rcfTransactionCreateSQL);
    Sale(next, 1, 1, 30);
    ASSERT_TRUE(TTransactionTX::Charge(1, next, nullptr, false));
    // If the first sale has number 10, the next is 11 on SQLite, where the failed posting gave 11
    // back, and 12 on PostgreSQL, where 11 stays used up.
    const int step = TTestDatabase::UsePostgres() ? 2 : 1;
    EXPECT_EQ(next.GlobalTransactionNumber, first.GlobalTransactionNumber + step);
    EXPECT_EQ(Count(QStringLiteral("GlobalTransactionNumber = %1").arg(next.GlobalTransactionNumber)), 3)
        << "the sale, its revenue and its VAT line under the next number";
    // The numbers in between must have no rows: the gap is in the series only, and nothing of the
    // failed posting was stored. On SQLite no number lies between, so this holds by itself.
    EXPECT_EQ(Count(QStringLiteral("GlobalTransactionNumber > %1 AND GlobalTransactionNumber < %2")
                        .arg(first.GlobalTransactionNumber)
                        .arg(next.GlobalTransactionNumber)),
              0);
    ExpectEveryPostingBalances();
}

// No posting holds the number series to its commit on PostgreSQL: its number is
// drawn ahead of its unit of work and committed at once, so another till draws
// the next number while the posting is still written. On SQLite the posting's unit
// holds the database's one write lock, and the other till's draw waits it out.
TEST_F(ChargeFacade, WhileAPostingIsWrittenAnotherTillDrawsTheNextNumberOnPostgreSQLOnly)
{
    const bool server = TTestDatabase::UsePostgres();
    // On SQLite the second draw waits for a lock that the posting holds, while the posting waits
    // in join for the draw to end. Only the timeout breaks that circle.
    TIdentityFX::SetReservedLockTimeOut(300);
    int drawn = 0;
    std::string refused;
    // The draw runs on a thread of its own with a null state, so it does not share the posting's
    // unit of work. Joining inside the hook keeps the posting uncommitted for the whole draw; it
    // also makes it sound to read drawn and refused afterwards without a lock.
    InPosting = [&] {
        std::thread till([&] {
            try {
                drawn = TIdentityFX::GetNext(idtGlobalTransaction, 1, -1, -1, QDateTime(), nullptr);
            } catch (const EDbError& e) {
                refused = e.what();
            }
        });
        till.join();
    };
    TWareTransaction sale;
    Sale(sale, 1, 1, 10);
    ASSERT_TRUE(TTransactionTX::Charge(1, sale, nullptr, false)) << sale.ErrorMsg.toStdString();
    if (server) {
        EXPECT_EQ(refused, "");
        // The other till gets exactly the following number, so the posting's own draw was visible
        // to it before the posting was committed.
        EXPECT_EQ(drawn, sale.GlobalTransactionNumber + 1);
    } else {
        EXPECT_NE(refused.find("Lock request time out"), std::string::npos) << refused;
    }
}

// The sale and the certificate are separate steps: an error from the gift-token hook changes the
// result code but neither the return value nor the stored sale. The hook must run once for a gift
// ware and not at all for others.
TEST_F(ChargeFacade, AFailingGiftCertificateLeavesTheSaleStandingWithAWarning)
{
    const struct {
        const char* Why;
        int Ware;
        bool HandlerFails;
        int Calls;
        TResultCodeFolio Code;
    } cases[] = {
        {"a certificate issued", kGift, false, 1, rcfNone},
        {"the gift-token service fails", kGift, true, 1, rcfGlobalGiftCertificate},
        {"no gift-certificate ware", 1, true, 0, rcfNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        int calls = 0;
        int line = 0;
        // Replaces the hook of the previous round, whose references to calls and line are no
        // longer valid.
        TTransactionTX::OnGiftCertificate.Install([&](TTransactionMX*, TCharge& ACharge) {
            ++calls;
            line = ACharge.TransNrShowOnBillOnAdd;
            if (c.HandlerFails)
                throw EOrvantaException(QStringLiteral("GiftToken"), QStringLiteral("Issue"),
                                        QStringLiteral("offline"));
        });
        TWareTransaction sale;
        Sale(sale, 1, 1, 100, c.Ware);
        EXPECT_TRUE(TTransactionTX::Charge(1, sale)) << "true: the sale is written";
        EXPECT_EQ(calls, c.Calls);
        EXPECT_EQ(sale.ResultCode, c.Code);
        if (c.Calls) {
            // The line number is already known when the hook runs, so a certificate can be tied to
            // the sale's row.
            EXPECT_EQ(line, sale.TransNrShowOnBillOnAdd);
        }
        EXPECT_EQ(Count(QStringLiteral("TransactionNumber = %1").arg(sale.TransNrShowOnBillOnAdd)), 1) << "committed";
    }
    // A sale that does not post never reaches the gift-token service.
    int calls = 0;
    TTransactionTX::OnGiftCertificate.Install([&](TTransactionMX*, TCharge&) { ++calls; });
    TWareTransaction failed;
    Sale(failed, 1, 1, 100, kGift);
    Failures = 1;
    EXPECT_FALSE(TTransactionTX::Charge(1, failed));
    EXPECT_EQ(calls, 0);
}

TEST_F(ChargeFacade, ABonusPaymentIsPostedOnAThreadOfItsOwnAfterTheLoyaltyCard)
{
    // The first two cases show that either sign is enough for the background route: the configured
    // bonus ware with a cash payment, or the bonus payment type on ware 2. The later ones fail at
    // the loyalty card, fail in the posting, or fail once and are retried.
    const struct {
        const char* Why;
        int Ware;
        TPaymentType Payment;
        bool LoyaltyFails;
        int Failures;
        bool Retry;
        TResultCodeFolio Code;
        bool Posted;
    } cases[] = {
        {"the bonus ware", kBonus, ptCash, false, 0, false, rcfNone, true},
        {"a bonus payment type", 2, ptBonus, false, 0, false, rcfNone, true},
        {"the loyalty card refused", kBonus, ptBonus, true, 0, false, rcfPaymentLoyalty, false},
        {"the posting fails", kBonus, ptBonus, false, 1, false, rcfTransactionCreateSQL, false},
        {"a card payment retried from the screen", kBonus, ptCreditCard, false, 1, true, rcfNone, true},
    };
    QThread* screen = QThread::currentThread();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM Transactions");
        QThread* loyaltyThread = nullptr;
        TCurrency loyaltyPrice;
        // Runs on the posting thread and only notes what it sees. An exception here stops the
        // charge before any row is written and surfaces as rcfPaymentLoyalty.
        TTransactionTX::OnLoyaltyCardUpdate.Install([&](TPaymentTransaction* ACharge) {
            loyaltyThread = QThread::currentThread();
            loyaltyPrice = ACharge->PaymentDataCopy().Price();
            if (c.LoyaltyFails)
                throw EOrvantaException(QStringLiteral("Loyalty"), QStringLiteral("Update"), QStringLiteral("refused"));
        });
        int asked = 0;
        // Although the posting runs elsewhere, the question has to reach the thread that called
        // Charge. The posting thread depends on that answer, so the caller must keep serving
        // events meanwhile.
        TTransactionTX::ChargeMX().OnError = [&](TTransactionMX* ASender) {
            ++asked;
            EXPECT_EQ(QThread::currentThread(), screen) << "the user is asked on the screen's thread";
            EXPECT_FALSE(ASender->State()->InTransaction()) << "nothing open while the user answers";
            ASender->Retry = c.Retry;
        };
        bool ended = false;
        TResultCodeFolio code = rcfNone;
        // Starts at -1, so a line number above zero can only come from the report of a stored
        // posting.
        int line = -1, gtn = 0;
        TTransactionTX::OnAfterCharge.Install([&](TTransaction* ACharge) {
            EXPECT_EQ(QThread::currentThread(), screen);
            ended = true;
            code = ACharge->ResultCode;
            line = ACharge->TransNrShowOnBillOnAdd;
            gtn = ACharge->GlobalTransactionNumber;
        });
        TPaymentTransaction payment;
        Sale(payment, 1, 2, 15, c.Ware);
        payment.Payment = c.Payment;
        payment.HotelCustomerNumber = 1;
        payment.PaymentDataCopy().PaymentType = ptBonus;
        payment.PaymentDataCopy().QualifyPriceAndPieces(TCurrency::FromInt(15), TCurrency::FromInt(1));
        payment.PaymentDataCopy().Rate = TCurrency();
        Failures = c.Failures;
        // The return value says only that the charge was started: it is true even in the cases
        // that end with an error. The outcome arrives through OnAfterCharge.
        EXPECT_TRUE(TTransactionTX::Charge(1, payment)) << "true at once";
        EXPECT_EQ(payment.UsedCounter(), 0) << "the thread posts a copy";
        // Both the question and the final report need this thread's event loop. A plain wait would
        // never see the end of the charge.
        ASSERT_TRUE(ServeUntil([&] { return ended; }));
        EXPECT_NE(loyaltyThread, screen);
        EXPECT_EQ(loyaltyPrice, TCurrency::FromInt(15));
        EXPECT_EQ(code, c.Code);
        // The failed bonus payment on the bonus ware asks nobody; only the card payment does, and
        // its one retry succeeds.
        EXPECT_EQ(asked, c.Retry ? 1 : 0);
        EXPECT_EQ(line > 0, c.Posted);
        EXPECT_EQ(Count(QStringLiteral("1 = 1")) > 0, c.Posted);
        if (c.Posted) {
            EXPECT_EQ(
                Count(QStringLiteral("TransactionNumber = %1 AND GlobalTransactionNumber = %2").arg(line).arg(gtn)), 1);
        }
        TTransactionTX::ChargeMX().OnError = nullptr;
    }
}

TEST_F(ChargeFacade, ABackgroundChargeIsDoneWhenItEndedAndFreesItselfAfterReporting)
{
    TPaymentTransaction payment;
    Sale(payment, 1, 1, 15, kBonus);
    payment.Payment = ptBonus;
    // QPointer turns null when the thread object is deleted, which lets the test watch an object
    // that frees itself without touching freed memory.
    QPointer<TChargeAsyncThread> thread = new TChargeAsyncThread(1, payment);
    int reported = 0;
    thread->OnTerminate = [&](TTransaction* ACharge) {
        ++reported;
        EXPECT_GT(ACharge->TransNrShowOnBillOnAdd, 0);
    };
    EXPECT_FALSE(thread->IsDone());
    thread->start();
    // wait blocks without serving events. The posting is finished afterwards, but its report is
    // still queued, so the checks up to the next ServeUntil see the state between the end and the
    // report.
    thread->wait();
    ASSERT_FALSE(thread.isNull()) << "freed only after its end was reported";
    EXPECT_TRUE(thread->IsDone());
    EXPECT_EQ(thread->Charge().UsedCounter(), 1);
    EXPECT_EQ(reported, 0) << "the end is reported on this thread, not the thread's";
    // Serving events delivers the report and then the deletion. Waiting for the pointer to turn
    // null covers both, and reported must be 1 by then.
    ASSERT_TRUE(ServeUntil([&] { return thread.isNull(); }));
    EXPECT_EQ(reported, 1);
    // The thread's own charge was counted, while the caller's request is unchanged: the
    // constructor took a copy.
    EXPECT_EQ(payment.UsedCounter(), 0);
}

} // namespace

} // namespace vendrix
