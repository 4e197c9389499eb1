// The letter of an operation component without a caller's state is marked in a
// unit of work of its own, committed only when the letter was marked.

#include "data/framework/BaseGUIComponent.h"
#include "data/DbState.h"
#include "data/PoolFixture.h"

namespace vendrix {

namespace {

class TNothing : public TBaseNativeComponent {
public:
    bool Execute() override { return true; }
};

class TLetterOperation : public TBaseGUIComponent {
protected:
    std::unique_ptr<TBaseNativeComponent> CreateNative() override { return std::make_unique<TNothing>(); }
};

class OperationComponentDb : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        db.Exec("CREATE TABLE Letters (Ref INTEGER, Guest INTEGER)");
        // Marks the letter (writes its row) and answers as the test says.
        SetOperationServices({.SetDoSend = [this](TDbState* state, int ref, int guest, TTemplateMode, bool) {
            States << state;
            state->Execute(QStringLiteral("INSERT INTO Letters (Ref, Guest) VALUES (%1, %2)").arg(ref).arg(guest));
            return FMarks;
        }});
    }
    bool FMarks = true;
    QList<TDbState*> States;
};

} // namespace

TEST_F(OperationComponentDb, WithoutAStateTheLetterIsCommittedOnlyWhenMarked)
{
    auto operation = CreateOperationComponent<TLetterOperation>();
    EXPECT_TRUE(operation->DoSendMail(nullptr, nullptr, 10, 1, 0, false));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Letters"), 1);
    ASSERT_EQ(States.size(), 1);
    EXPECT_FALSE(States[0]->InTransaction()) << "its unit of work ended";

    FMarks = false;
    EXPECT_FALSE(operation->DoSendMail(nullptr, nullptr, 11, 1, 0, false));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Letters"), 1) << "rolled back";
}

TEST_F(OperationComponentDb, WithTheCallersStateTheCallerDecides)
{
    auto operation = CreateOperationComponent<TLetterOperation>();
    TXStateGuard work(QStringLiteral("OperationComponentDb.Caller"));
    FMarks = false;
    EXPECT_FALSE(operation->DoSendMail(nullptr, work.State(), 12, 1, 0, false));
    EXPECT_EQ(States.value(0), work.State());
    EXPECT_TRUE(work.State()->InTransaction()) << "the caller's unit of work goes on";
    work.Commit();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Letters"), 1);
}

} // namespace vendrix
