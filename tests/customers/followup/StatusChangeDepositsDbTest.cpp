// The status change of a reservation guest: the status rules' to-dos, the
// withdrawal of the open wanted deposits with their postings, the new wanted
// deposits of the deposit rules as the user answered them, the tentative to-dos,
// and the refusals that write nothing.

#include "FollowUpRulesFixture.h"

namespace vendrix {

namespace {

// Takes guest 1 of reservation 100 through status changes and checks which follow-ups and postings
// come out. Each change has two stages: a proposal is prepared and put to the dialog first, then
// the change is written in one unit with the answered proposal. The tests steer it through rules,
// hotel settings and the Answer callback, and read the outcome from the recorded Postings, Draws
// and DialogShown as well as from the tables. These records pile up, so loops clear the ones they
// check.
const QDateTime kArrival(QDate(2026, 9, 1), QTime(14, 0));
const QDateTime kDeparture(QDate(2026, 9, 5), QTime(11, 0));

class StatusChangeDeposits : public TFollowUpRulesTest {
protected:
    // Prepares, asks the dialog and writes, as the front desk does.
    bool Change(TReservationStatus AFrom, TReservationStatus ATo, QString& AError,
                const std::function<void()>& ABetween = {})
    {
        // The proposal is made outside the unit of work, so data can change before the write.
        // ABetween runs in exactly that gap, after the answer and before the unit opens.
        TDepositProposal proposal = TFollowUpMX::PrepareStatusChange(100, 1, ATo, 1);
        AskDepositProposal(proposal);
        if (ABetween)
            ABetween();
        // The lambda given to InWork returns nothing, so the engine's answer is carried out
        // through this captured variable. A refusal comes back as false with the reason in AError.
        bool result = false;
        InWork([&](TDbState* AState) {
            result = TFollowUpMX::ChangeReservationStatus(AState, 100, 1, AFrom, ATo, AError, kArrival, kDeparture, 1,
                                                          proposal);
        });
        return result;
    }
    // A deposit rule for confirmed reservations: 200 due 10 days after the system date.
    void DepositRule()
    {
        Rule(5, {.Deposit = true,
                 .Status = QStringLiteral("0"),
                 .Text = QStringLiteral("Pay 200"),
                 .Day = 10,
                 .ComparedTo = 0,
                 .Amount = 200});
    }
};

TEST_F(StatusChangeDeposits, WithdrawTheOldAndPostTheNewOnesInOneDrawEach)
{
    DepositRule();
    // An open folio adds the cancel posting: with one, the old 150 is taken back and the new 200
    // posted, two draws. Without one, the old deposit is still cancelled but only the 200 is
    // posted, one draw. With the automatic calculation disabled nothing happens at all.
    const struct {
        bool Folio;
        bool AutoDisabled;
        const char* Postings; // what was posted, in order
        int OldState;
        int Draws;
    } cases[] = {
        {true, false, "cancel:%1:150,wanted:%2:200", fusCanceledDeposits, 2},
        {false, false, "wanted:%2:200", fusCanceledDeposits, 1},
        {true, true, "", fusNone, 0},
    };
    for (const auto& c : cases) {
        db.Exec("DELETE FROM ReservationFollowUpXTab");
        db.Exec("DELETE FROM FollowUp");
        db.Exec("DELETE FROM Folios");
        db.Exec("DELETE FROM Transactions");
        // The recorders go on collecting from case to case. Without these resets the second case
        // would also see the postings, draws and dialog of the first.
        Postings.clear();
        Draws.clear();
        DialogShown = 0;
        Set(hsDepositCalcAutoDisable, c.AutoDisabled ? 1 : 0);
        const int old = Deposit(5, 150, kDay);
        if (c.Folio)
            OpenFolio(41);
        Posted(41, old, 150);
        QString error;
        ASSERT_TRUE(Change(rsProvisional, rsConfirmed, error)) << error.toStdString();
        const QStringList made = Made(futDeposit);
        // The newest number is the deposit just made. In the disabled case nothing is made, so
        // this equals old, which does no harm because that case expects no posting.
        const int fresh = Scalar(QStringLiteral("SELECT MAX(FollowUpNumber) FROM FollowUp"));
        // The numbers are known only at run time, so %1 and %2 are filled in here. replace is used
        // because it leaves a text without markers alone, as in the second and third case, where
        // arg would warn about a missing one.
        EXPECT_EQ(PostingKinds().join(u','), QString::fromLatin1(c.Postings)
                                                 .replace(QStringLiteral("%1"), QString::number(old))
                                                 .replace(QStringLiteral("%2"), QString::number(fresh)))
            << "folio " << c.Folio << " disabled " << c.AutoDisabled;
        EXPECT_EQ(State(old), c.OldState);
        EXPECT_EQ(int(Draws.size()), c.Draws) << "one draw of the series per kind of posting";
        EXPECT_EQ(DialogShown, c.AutoDisabled ? 0 : 1);
        // The old deposit keeps its row when cancelled, so it is counted too: old plus new gives
        // 2, old alone gives 1.
        EXPECT_EQ(made.size(), c.AutoDisabled ? 1 : 2);
        if (!c.AutoDisabled) {
            EXPECT_EQ(made.last(), QStringLiteral("5:200:0:0:Pay 200")) << "an unchanged answer is not overwritten";
        }
    }
    // The last case leaves the setting at 1, so it is put back.
    Set(hsDepositCalcAutoDisable, 0);
}

TEST_F(StatusChangeDeposits, TakeTheAnswerAndADeclinedDialogPostsNothing)
{
    DepositRule();
    Rule(6, {.Deposit = true,
             .Status = QStringLiteral("0"),
             .Text = QStringLiteral("Pay 50"),
             .Day = 20,
             .ComparedTo = 0,
             .Amount = 50});
    // Rows follow the rules: Rows[0] is rule 5, Rows[1] is rule 6. In the expected text the fourth
    // field turns from 0 to 1 when the user altered that row, so changing 50 to 75 gives
    // "6:75:0:1:Pay 50" while rule 5 keeps its 0.
    const struct {
        std::function<bool(TDepositProposal&)> Answer;
        const char* Made;
        int Postings;
    } cases[] = {
        {[](TDepositProposal&) { return true; }, "5:200:0:0:Pay 200,6:50:0:0:Pay 50", 2},
        {[](TDepositProposal& A) {
             A.Rows[1].Amount = TCurrency::FromDouble(75);
             return true;
         },
         "5:200:0:0:Pay 200,6:75:0:1:Pay 50", 2},
        {[](TDepositProposal& A) {
             A.Rows[0].Note = QStringLiteral("Pay now");
             return true;
         },
         "5:200:0:1:Pay now,6:50:0:0:Pay 50", 2},
        {[](TDepositProposal&) { return false; }, "", 0},
    };
    for (const auto& c : cases) {
        db.Exec("DELETE FROM ReservationFollowUpXTab");
        db.Exec("DELETE FROM FollowUp");
        Postings.clear();
        Answer = c.Answer;
        QString error;
        // Declining the dialog does not stop the status change: Change must return true in the
        // last case too, just without deposits or postings.
        ASSERT_TRUE(Change(rsProvisional, rsConfirmed, error));
        EXPECT_EQ(Made(futDeposit).join(u','), QLatin1String(c.Made));
        EXPECT_EQ(int(Postings.size()), c.Postings);
    }
    // Looks at what the last case left behind, so the declined answer must stay at the end of the
    // table.
    EXPECT_EQ(Rows(QStringLiteral("FollowUp"), QStringLiteral("1 = 1")), 0) << "a declined dialog makes no deposit";
}

TEST_F(StatusChangeDeposits, RefuseAChangeSinceTheProposalAndAMissingDepartmentWritingNothing)
{
    DepositRule();
    const int old = Deposit(5, 150, kDay);
    OpenFolio(41);
    Posted(41, old, 150);
    QString error;
    // The proposal was made with the old deposit at 150. Raising it to 175 in the gap makes the
    // proposal stale, and the change is refused.
    EXPECT_FALSE(Change(rsProvisional, rsConfirmed, error, [&] {
        db.Exec(QStringLiteral("UPDATE FollowUp SET DepositAmount = 175 WHERE FollowUpNumber = %1").arg(old));
    }));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(State(old), fusNone);
    EXPECT_TRUE(Postings.empty());
    // The one deposit left is the old one; no new one was made.
    EXPECT_EQ(Made(futDeposit).size(), 1);

    Rule(1, {.Status = QStringLiteral("1"),
             .Type = furtChange,
             .Text = QStringLiteral("Confirmed now"),
             .StatusNew = rsConfirmed,
             .DeleteOld = true,
             .MakeNew = true});
    Set(hsFollowUpDefaultDepartmentsReservation, QString());
    // This call prepares a fresh proposal that already knows the 175, so the earlier refusal does
    // not repeat and the missing department is what stops it.
    EXPECT_FALSE(Change(rsProvisional, rsConfirmed, error));
    EXPECT_EQ(error,
              QStringLiteral("Department must be assigned.\r\nPlease setup in Hotelsetup - Todo setup - Default."));
    EXPECT_EQ(State(old), fusNone) << "stopped before the first write";
    EXPECT_TRUE(Postings.empty());
}

TEST_F(StatusChangeDeposits, RulesHandleOldFollowUpsOnceAndTentativeToDosGoOnADecision)
{
    // Two rules would each withdraw the old to-dos: the first one deletes them,
    // the second finds them handled.
    Rule(1,
         {.Status = QStringLiteral("0"), .Type = furtCreateChange, .Text = QStringLiteral("Call"), .DeleteOld = true});
    Rule(2, {.Status = QStringLiteral("1"),
             .Type = furtChange,
             .Text = QStringLiteral("Chase"),
             .StatusNew = rsConfirmed,
             .DeleteOld = true,
             .MakeNew = true});
    Set(hsFollowUpDefaultDepartmentsReservation, QStringLiteral("3"));
    Set(hsDepositCalcAutoDisable, 1);
    // The two to-dos differ in nothing but UserCreated, set just below, so that flag alone
    // explains why one is deleted and the other stays.
    const int oldToDo = Deposit(-1, 30, kDay, futReservation);
    const int userMade = Deposit(-1, 30, kDay, futReservation);
    db.Exec(QStringLiteral("UPDATE FollowUp SET UserCreated = 1 WHERE FollowUpNumber = %1").arg(userMade));
    QString error;
    ASSERT_TRUE(Change(rsProvisional, rsConfirmed, error)) << error.toStdString();
    EXPECT_EQ(Rows(QStringLiteral("FollowUp"), QStringLiteral("FollowUpNumber = %1").arg(oldToDo)), 0);
    EXPECT_EQ(State(userMade), fusNone) << "a user's own follow-up stays";
    EXPECT_EQ(Rows(QStringLiteral("FollowUp"), QStringLiteral("RuleNumber = 2 AND Type = 1 AND State = 1")), 1);
    ASSERT_TRUE(Change(rsProvisional, rsConfirmed, error));
    // Counts without type or state, unlike the check before, so a second to-do of the rule would
    // show in whatever state it was.
    EXPECT_EQ(Rows(QStringLiteral("FollowUp"), QStringLiteral("RuleNumber = 2")), 1) << "a rule's to-do is made once";

    // Confirming or cancelling settles the matter and cancels the tentative to-do. Moving from
    // tentative to the waiting list decides nothing, so it stays new.
    const struct {
        TReservationStatus From;
        TReservationStatus To;
        int State;
    } cases[] = {{rsTentative, rsConfirmed, fusCanclled},
                 {rsTentative, rsWaitinglist, fusNew},
                 {rsWaitinglist, rsCancelled, fusCanclled}};
    for (const auto& c : cases) {
        TRow row;
        row.Type = futTentative;
        const int tentative = Add(row);
        // The to-do must be linked to the guest being changed, since Change works on guest 1 of
        // reservation 100.
        LinkGuest(tentative, 100, 1);
        ASSERT_TRUE(Change(c.From, c.To, error));
        EXPECT_EQ(State(tentative), c.State) << c.From << " to " << c.To;
    }
}

} // namespace

} // namespace vendrix
