// The savepoints a posting takes, on both engines: only where a failure is caught
// and the unit of work goes on. The facade's own unit is rolled back whole, so its
// posting takes none; on the caller's state the facade's attempt takes one and the
// posting no other; a manager used without the facade keeps its own. A posting
// that fails after the procedure wrote leaves nothing in every case, and the
// caller's earlier posting survives.

#include "PostingCallFixture.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "folio/manager/TransactionTX.h"

namespace vendrix {

namespace {

class ChargeFacadeSavepoints : public TPostingCallTest {
protected:
    void SetUp() override
    {
        TPostingCallTest::SetUp();
        const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(QStringLiteral("Postering"));
        ASSERT_NE(entry, nullptr);
        FPostering = *entry;
        // The real procedure, which notes the savepoints open while it runs, then a
        // failure while one is asked for: what the procedure wrote must go with it.
        const TStoredProcFunction body = FPostering.Body;
        TStoredProcRegistry::Register(
            FPostering.Name, FPostering.Params,
            [this, body](TDbState& AState, TProcParams& AParams) {
                const int result = body(AState, AParams);
                OpenWhilePosting = AState.NestedTran().Count();
                if (Fail)
                    throw EOrvantaException(QStringLiteral("ChargeFacadeSavepoints"), QStringLiteral("Postering"),
                                            QStringLiteral("the line could not be written"));
                return result;
            },
            FPostering.Atomic);
    }

    void TearDown() override
    {
        TStoredProcRegistry::Register(FPostering.Name, FPostering.Params, FPostering.Body, FPostering.Atomic);
        TTransactionTX::ChargeMX().SetState(nullptr);
        TPostingCallTest::TearDown();
    }

    bool Fail = false;
    int OpenWhilePosting = -1;

private:
    TStoredProcRegistry::Entry FPostering;
};

enum class TRoute { FacadeOwnState, FacadeCallersState, ManagerCallersState };

TEST_F(ChargeFacadeSavepoints, APostingTakesASavepointOnlyWhereItsFailureIsCaughtAndTheUnitGoesOn)
{
    const struct {
        const char* Why;
        TRoute Route;
        int Open;
    } cases[] = {
        {"the facade's own unit, rolled back whole", TRoute::FacadeOwnState, 0},
        {"the caller's unit through the facade: the attempt's savepoint", TRoute::FacadeCallersState, 1},
        {"the caller's unit through a manager of its own: the posting's savepoint", TRoute::ManagerCallersState, 1},
    };
    for (const auto& c : cases) {
        for (const bool fail : {false, true}) {
            SCOPED_TRACE(std::string(c.Why) + (fail ? ", failing" : ", posting"));
            db.Exec("DELETE FROM Transactions");
            std::unique_ptr<TXStateGuard> unit;
            TWareTransaction earlier;
            if (c.Route != TRoute::FacadeOwnState) {
                unit = std::make_unique<TXStateGuard>(QStringLiteral("ChargeFacadeSavepoints.Caller"));
                Sale(earlier, 1, 1, 10);
                ASSERT_TRUE(TTransactionTX::Charge(1, earlier, unit->State(), false));
            }
            TWareTransaction sale;
            Sale(sale, 1, 2, 12.5);
            Fail = fail;
            OpenWhilePosting = -1;
            bool posted = false;
            if (c.Route == TRoute::ManagerCallersState) {
                FManager.SetState(unit->State());
                posted = FManager.DoCharge(1, sale, false);
                FManager.SetState(nullptr);
            } else {
                posted = TTransactionTX::Charge(1, sale, unit ? unit->State() : nullptr, false);
            }
            Fail = false;
            EXPECT_EQ(OpenWhilePosting, c.Open);
            EXPECT_EQ(posted, !fail);
            if (unit) {
                EXPECT_EQ(unit->State()->NestedTran().Count(), 0) << "no savepoint outlives its posting";
                unit->Commit();
            }
            EXPECT_EQ(Count(QStringLiteral("GlobalTransactionNumber = %1").arg(sale.GlobalTransactionNumber)),
                      fail ? 0 : 3)
                << "a failed posting leaves none of the lines the procedure wrote";
            if (unit) {
                EXPECT_EQ(Count(QStringLiteral("GlobalTransactionNumber = %1").arg(earlier.GlobalTransactionNumber)), 3)
                    << "the caller's earlier posting survived";
            }
        }
    }
}

} // namespace

} // namespace vendrix
