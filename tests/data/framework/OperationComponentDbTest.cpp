// The letter of an operation component without a caller's state is marked in a
// unit of work of its own, committed only when the letter was marked.

#include "data/framework/BaseGUIComponent.h"
#include "data/DbState.h"
#include "data/PoolFixture.h"
#include "core/Dialog.h"
#include "support/RecordingPrompter.h"

namespace vendrix {

namespace {

// Runs operation components against a test database to show who ends the unit of work around a
// letter and when an error box appears. The fixture replaces the letter service with a function
// that inserts a row, keeps the state it was handed and returns FMarks. Counting the rows
// afterwards tells whether that unit was committed or rolled back. The error test sends no letter:
// it gives a failing command a connection with an open unit and watches a recording prompter while
// the unit is ended either way.
class TNothing : public TBaseNativeComponent {
public:
    bool Execute() override { return true; }
};

// Reports the error its test sets, on the connection it is given.
class TFailing : public TBaseNativeComponent {
public:
    bool Execute() override
    {
        Error(4, QStringLiteral("Setting parent room occupied for this room failed."));
        return false;
    }
};

class TFailingOperation : public TBaseGUIComponent {
protected:
    std::unique_ptr<TBaseNativeComponent> CreateNative() override { return std::make_unique<TFailing>(); }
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
        SetTextMessageServices({.SetDoSend = [this](TDbState* state, int ref, int guest, TTemplateMode, bool) {
            States << state;
            // The row is written whatever the answer will be, so with FMarks false there is
            // something to roll back.
            state->Execute(QStringLiteral("INSERT INTO Letters (Ref, Guest) VALUES (%1, %2)").arg(ref).arg(guest));
            return FMarks;
        }});
    }
    // Read through the captured this at each call, so a test can change the answer between two
    // letters.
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

    // Letter 11 is inserted as well, but the answer false undoes it; the count stays at the 1 left
    // by letter 10.
    FMarks = false;
    EXPECT_FALSE(operation->DoSendMail(nullptr, nullptr, 11, 1, 0, false));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Letters"), 1) << "rolled back";
}

TEST_F(OperationComponentDb, WithTheCallersStateTheCallerDecides)
{
    auto operation = CreateOperationComponent<TLetterOperation>();
    TXStateGuard work(QStringLiteral("OperationComponentDb.Caller"));
    // In a unit of its own this answer would remove the row. Here the row must survive it, because
    // only the caller's commit or roll-back counts.
    FMarks = false;
    EXPECT_FALSE(operation->DoSendMail(nullptr, work.State(), 12, 1, 0, false));
    EXPECT_EQ(States.value(0), work.State());
    EXPECT_TRUE(work.State()->InTransaction()) << "the caller's unit of work goes on";
    work.Commit();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Letters"), 1);
}

TEST_F(OperationComponentDb, AnErrorInsideTheCallersUnitIsShownWhenTheUnitEnds)
{
    TRecordingPrompter prompter;
    // The recording prompter lives on this test's stack, so the earlier one has to be put back
    // before the test returns. The checks here are all EXPECT, which lets a failing run still
    // reach that last line.
    TDialogPrompter* before = TDialog::Prompter();
    TDialog::SetPrompter(&prompter);
    for (const bool commit : {true, false}) {
        prompter.Messages.clear();
        auto operation = CreateOperationComponent<TFailingOperation>();
        TDbState* caller = TXState::Get(QStringLiteral("OperationComponentDb.Caller"));
        operation->SetConnection(caller);
        EXPECT_FALSE(operation->Native()->Execute());
        EXPECT_TRUE(prompter.Messages.isEmpty()) << "no box while the unit is open";
        // Ending the unit is what releases the held message, so it has to appear within this call,
        // for a commit and a roll-back alike.
        TXState::Drop(caller, commit);
        EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Setting parent room occupied for this room failed.")})
            << (commit ? "after the commit" : "after the roll-back");
    }
    // Outside a unit the box shows at once; a component gone before its unit
    // ended shows nothing.
    prompter.Messages.clear();
    // No connection is set on this component yet, so its first error counts as outside a unit and
    // gives the one message that the last check still expects.
    auto operation = CreateOperationComponent<TFailingOperation>();
    operation->Native()->Execute();
    EXPECT_EQ(prompter.Messages.size(), 1);
    TDbState* caller = TXState::Get(QStringLiteral("OperationComponentDb.Caller"));
    operation->SetConnection(caller);
    operation->Native()->Execute();
    // The component is destroyed between its error and the end of the unit. Drop must then neither
    // show the pending text nor reach the destroyed component.
    operation.reset();
    TXState::Drop(caller, false);
    EXPECT_EQ(prompter.Messages.size(), 1);
    TDialog::SetPrompter(before);
}

} // namespace vendrix
