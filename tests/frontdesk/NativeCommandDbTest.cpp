// A command's unit of work: who begins it, who ends it and when the command's
// after-commit work runs; and that no question is put while the unit is open.

#include "data/PoolFixture.h"
#include "data/DbState.h"
#include "data/framework/BaseNativeComponent.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Writes a row in its unit of work, succeeds as told, asks when told.
class TWorkCommand : public TBaseNativeComponent {
public:
    bool Succeed = true;
    bool AskInside = false;
    int AfterCommits = 0;
    bool MakeKeys = false;
    QList<int> Answers;
    QStringList Warnings;

    bool Execute() override
    {
        bool result = BeginExecute();
        InitConnection(QStringLiteral("NativeCommandTest"));
        Connection->Execute(QStringLiteral("INSERT INTO Work (Id) VALUES (1)"));
        if (AskInside)
            Answers << Ask(nqMakeKeys, -1, QStringLiteral("Make keys?"));
        result = Succeed;
        if (EndWork(result))
            result = AfterCommit();
        return result;
    }
    void CollectAnswers() override { MakeKeys = Ask(nqMakeKeys, -1, QStringLiteral("Make keys?")) == mrYes; }
    bool AfterCommit() override
    {
        ++AfterCommits;
        return true;
    }
};

class NativeCommandDb : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        db.Exec("CREATE TABLE Work (Id INTEGER)");
        command = TBaseNativeComponent::Create<TWorkCommand>();
        command->OnQuestion = [this](TBaseNativeComponent*, int, const QString& AMsg, TMsgDlgButtons) {
            Asked << AMsg;
            return mrYes;
        };
        command->OnWriteLog = [this](TBaseNativeComponent*, TLogEntryType AType, const QString&, const QString& AText) {
            if (AType == letWarning)
                command->Warnings << AText;
        };
    }
    int Rows() { return Scalar("SELECT COUNT(*) FROM Work"); }

    std::unique_ptr<TWorkCommand> command;
    QStringList Asked;
};

} // namespace

TEST_F(NativeCommandDb, TheCommitContract)
{
    enum TGiven { gNone, gInTransaction, gOutsideTransaction };
    struct Case {
        const char* Name;
        TGiven Given;
        bool NightAudit;
        bool Succeed;
        int RowsAfterRun;    // seen by another connection once the command returned
        int AfterCommits;    // called by the command itself
        bool StillInUnit;    // the command's connection is still in its transaction
        bool ConnectionKept; // Connection still names a state afterwards
    };
    const Case cases[] = {
        {"own unit, success: committed, after-commit once", gNone, false, true, 1, 1, false, false},
        {"own unit, failure: rolled back, no after-commit", gNone, false, false, 0, 0, false, false},
        {"caller's unit, success: nothing committed", gInTransaction, false, true, 0, 0, true, true},
        {"caller's unit, failure: nothing rolled back", gInTransaction, false, false, 0, 0, true, true},
        {"caller's connection outside a unit, success", gOutsideTransaction, false, true, 1, 1, false, true},
        {"caller's connection outside a unit, failure", gOutsideTransaction, false, false, 0, 0, false, true},
        {"night audit, own unit: nothing ended", gNone, true, true, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec("DELETE FROM Work");
        command->AfterCommits = 0;
        command->Succeed = c.Succeed;
        command->NightAuditRunning = c.NightAudit;
        TDbState* given = nullptr;
        if (c.Given == gInTransaction)
            given = TXState::Get(QStringLiteral("NativeCommandDb.Caller"));
        else if (c.Given == gOutsideTransaction)
            given = TXState::Get(QStringLiteral("NativeCommandDb.Caller"), nullptr, false);
        command->Connection = given;

        EXPECT_EQ(command->Execute(), c.Succeed);
        EXPECT_EQ(Rows(), c.RowsAfterRun);
        EXPECT_EQ(command->AfterCommits, c.AfterCommits);
        EXPECT_EQ(command->Connection != nullptr, c.ConnectionKept);
        if (given) {
            EXPECT_EQ(command->Connection, given) << "the caller's connection stays the caller's";
        }
        if (command->Connection) {
            EXPECT_EQ(command->Connection->InTransaction(), c.StillInUnit);
            // The owner ends it: a caller that commits sees the row then.
            TXState::Drop(command->Connection, true);
            EXPECT_EQ(Rows(), c.StillInUnit ? 1 : c.RowsAfterRun);
        }
        command->Connection = nullptr;
    }
}

TEST_F(NativeCommandDb, NoQuestionIsPutInsideTheUnitOfWork)
{
    command->AskInside = true;
    EXPECT_TRUE(command->Execute());
    EXPECT_TRUE(Asked.isEmpty()) << "the handler is never called inside the unit";
    EXPECT_EQ(command->Answers, (QList<int>{mrNone})) << "the default holds";
    ASSERT_EQ(command->Warnings.size(), 1);
    EXPECT_TRUE(command->Warnings[0].contains(QStringLiteral("Make keys?")));

    // Before the unit the same question is put; a remembered answer to all also
    // holds inside it.
    command->CollectAnswers();
    EXPECT_EQ(Asked, QStringList{QStringLiteral("Make keys?")});
    EXPECT_TRUE(command->MakeKeys);
    command->OnQuestion = [](TBaseNativeComponent*, int, const QString&, TMsgDlgButtons) { return int(mrNoToAll); };
    command->CollectAnswers();
    command->Answers.clear();
    EXPECT_TRUE(command->Execute());
    EXPECT_EQ(command->Answers, (QList<int>{mrNo}));
}

} // namespace vendrix

namespace vendrix {

TEST_F(NativeCommandDb, WorkAfterTheUnitRunsOnceAfterItsCommitAndNeverAfterARollBack)
{
    struct Case {
        const char* Name;
        bool Commit;
        QStringList Ran;
    };
    const Case cases[] = {
        {"commit", true, {"after commit", "at end"}},
        {"roll-back", false, {"at end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QStringList ran;
        TDbState* state = TXState::Get(QStringLiteral("NativeCommandDb.Queues"));
        state->AtUnitEnd([&] { ran << QStringLiteral("at end"); });
        state->AfterCommit([&] {
            ran << QStringLiteral("after commit");
            EXPECT_EQ(Rows(), 1) << "the unit's work is visible";
        });
        state->Execute(QStringLiteral("INSERT INTO Work (Id) VALUES (1)"));
        EXPECT_TRUE(ran.isEmpty()) << "nothing while the unit is open";
        TXState::Drop(state, c.Commit);
        EXPECT_EQ(ran, c.Ran);
        // A later unit on a pooled state runs nothing of this one.
        TDbState* next = TXState::Get(QStringLiteral("NativeCommandDb.Queues"));
        TXState::Drop(next, true);
        EXPECT_EQ(ran, c.Ran);
        db.Exec("DELETE FROM Work");
    }
    // Outside a unit of work there is nothing to wait for.
    QStringList ran;
    TDbState* idle = TXState::Get(QStringLiteral("NativeCommandDb.Queues"), nullptr, false);
    idle->AfterCommit([&] { ran << QStringLiteral("after commit"); });
    idle->AtUnitEnd([&] { ran << QStringLiteral("at end"); });
    EXPECT_EQ(ran, (QStringList{"after commit", "at end"}));
    TXState::Drop(idle, false);
}

} // namespace vendrix
