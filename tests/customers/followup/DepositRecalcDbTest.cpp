// The recalculation of a guest's wanted deposits when the dates change: the same
// deposits with new dates and amounts (the cancellation fee on the earliest
// percentage deposit only), or all of them replaced when the rules give another
// number; nothing written unless the user saves.

#include "FollowUpRulesFixture.h"

namespace vendrix {

namespace {

// Fixes one stay of four nights that moves ten days later, 1 to 5 September becoming 11 to 15
// September, and runs the deposit recalculation on it against a test database. Each run has three
// steps that must keep their order: prepare a proposal from the dates and rules, ask the user
// about it, then write it inside a unit of work. The fixture swaps the two price procedures for
// fixed answers, so the expected amounts can be worked out by hand. Tests set up rules and
// existing deposits, then compare the open deposits, the postings and the number draws.
const QDateTime kOldArrival(QDate(2026, 9, 1), QTime(14, 0));
const QDateTime kOldDeparture(QDate(2026, 9, 5), QTime(11, 0));
const QDateTime kNewArrival(QDate(2026, 9, 11), QTime(14, 0));
const QDateTime kNewDeparture(QDate(2026, 9, 15), QTime(11, 0));

class DepositRecalc : public TFollowUpRulesTest {
protected:
    void SetUp() override
    {
        TFollowUpRulesTest::SetUp();
        // The stay costs 1000 and its cancellation fee is 50.
        for (const auto& [name, column, value] :
             {std::tuple{QStringLiteral("GetTotalPriceFromReservation"), QStringLiteral("TotalPrice"), 1000.0},
              {QStringLiteral("GetCancellationFeeFromReservation"), QStringLiteral("Fee"), 50.0}}) {
            // The registry is shared by the whole process. The present entry is copied to FKept
            // before Register replaces it, since TearDown needs the body to put back.
            const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(name);
            ASSERT_NE(entry, nullptr) << name.toStdString();
            FKept.push_back(*entry);
            TStoredProcRegistry::Register(
                name, entry->Params,
                [column, value](TDbState&, TProcParams& AParams) {
                    // The stub answers with a single row of one float column and moves to that
                    // row, so a caller can read the value at once. The return value 0 is the
                    // procedure's result.
                    AParams.ResultRows = std::make_shared<TRowSet>();
                    AParams.ResultRows->SetFields({TFieldDef{column, ftFloat, 0}});
                    AParams.ResultRows->LoadRow({value});
                    AParams.ResultRows->First();
                    return 0;
                },
                entry->Atomic);
        }
        // The department the deposits are posted to. A test below clears it and expects a message
        // and no writing.
        Set(hsFollowUpDefaultDepartmentsDeposits, QStringLiteral("3"));
    }
    void TearDown() override
    {
        // Puts the kept procedures back so that later tests in the same process do not get the
        // fixed prices.
        for (const TStoredProcRegistry::Entry& e : FKept)
            TStoredProcRegistry::Register(e.Name, e.Params, e.Body, e.Atomic);
        TFollowUpRulesTest::TearDown();
    }
    // Prepares, asks and writes as the reservation's date change does; the proposal.
    TDepositProposal Recalc(QString& AError, bool AOverride = false, const QDateTime& ANewArrival = kNewArrival)
    {
        // The override passes through to the preparation, where it can lift the setting that
        // switches the recalculation off. The new departure is the same for whatever arrival is
        // given.
        TDepositProposal proposal = TFollowUpMX::PrepareDepositRecalc(kOldArrival, kOldDeparture, kDay, ANewArrival,
                                                                      kNewDeparture, 100, 1, 1, AOverride);
        // A stopped proposal is not shown to the user, but it still goes to RecalcDepositRules,
        // which has to cope with it.
        if (!proposal.Stop)
            AskDepositProposal(proposal);
        // The error text comes back through AError. The returned proposal also carries what the
        // asking step put into it.
        InWork([&](TDbState* AState) { TFollowUpMX::RecalcDepositRules(AState, 100, 1, AError, proposal); });
        return proposal;
    }
    // "amount@yyyy-MM-dd" of the guest's open wanted deposits by due date.
    QStringList OpenDeposits()
    {
        // Cancelled deposits drop out through the state filter, so after a replacement only the
        // new ones are listed. The follow-up number settles the order of deposits due on the same
        // day.
        QSqlQuery q = db.Exec("SELECT F.DepositAmount, F.Date FROM FollowUp F JOIN ReservationFollowUpXTab X"
                              " ON X.FollowUpNumber = F.FollowUpNumber WHERE X.GuestNumber = 1 AND F.Type = 15"
                              " AND F.State IN (0, 1, 2) ORDER BY F.Date, F.FollowUpNumber");
        QStringList out;
        // A deposit of 150 due on 12 August 2026 becomes "150@2026-08-12".
        while (q.next())
            out << QStringLiteral("%1@%2")
                       .arg(q.value(0).toDouble())
                       .arg(q.value(1).toDateTime().date().toString(Qt::ISODate));
        return out;
    }

private:
    // The registry entries as they were before SetUp replaced them, kept by value.
    std::vector<TStoredProcRegistry::Entry> FKept;
};

TEST_F(DepositRecalc, TheSameDepositsGetNewDatesAndOnlyTheEarliestPercentageCarriesTheFee)
{
    // Due 30 days before the new arrival: 11 September less 30 days is 12 August. The amount is 10
    // percent of 1000 plus the fee of 50, so 150.
    Rule(1,
         {.Deposit = true, .Text = QStringLiteral("Ten"), .Day = 30, .ComparedTo = 1, .Amount = 10, .Procent = true});
    Rule(
        2,
        {.Deposit = true, .Text = QStringLiteral("Twenty"), .Day = 20, .ComparedTo = 1, .Amount = 20, .Procent = true});
    // The two old deposits of 90 and 100 match the two rules in number, so the rows are kept and
    // updated. Both have been posted on folio 41, so a new amount needs the old posting cancelled
    // first.
    const int first = Deposit(1, 90, QDateTime(QDate(2026, 7, 1), QTime(0, 0)));
    const int second = Deposit(2, 100, QDateTime(QDate(2026, 7, 15), QTime(0, 0)));
    OpenFolio(41);
    Posted(41, first, 90);
    Posted(41, second, 100);
    QString error;
    const TDepositProposal proposal = Recalc(error);
    EXPECT_TRUE(proposal.SameCount);
    EXPECT_FALSE(proposal.ShowCancelButton);
    // The second deposit is 20 percent of 1000 without the fee, 200, due 20 days before 11
    // September.
    EXPECT_EQ(OpenDeposits().join(u','), QStringLiteral("150@2026-08-12,200@2026-08-22"));
    EXPECT_EQ(PostingKinds().join(u','),
              QStringLiteral("cancel:%1:90,wanted:%1:150,cancel:%2:100,wanted:%2:200").arg(first).arg(second));
    // The draw asks for two numbers at once, one for each changed row. The first row's cancel and
    // new posting use the first number, the second row's pair the next one.
    EXPECT_EQ(Draws, std::vector<int>{2}) << "one draw for both rows";
    ASSERT_EQ(Postings.size(), 4u);
    EXPECT_EQ(Postings[0].Global, Postings[1].Global) << "a row's cancel and new posting share a number";
    EXPECT_EQ(Postings[2].Global, Postings[0].Global + 1);
}

TEST_F(DepositRecalc, AnUnchangedAmountMovesTheDateButNeitherCancelsNorPosts)
{
    // Without Procent the 90 is a plain amount, and the fee is not added to it. The result equals
    // the stored deposit, which is why nothing is posted and no number drawn, while the due date
    // still moves to 12 August.
    Rule(1, {.Deposit = true, .Text = QStringLiteral("Fixed"), .Day = 30, .ComparedTo = 1, .Amount = 90});
    const int deposit = Deposit(1, 90, QDateTime(QDate(2026, 7, 1), QTime(0, 0)));
    OpenFolio(41);
    Posted(41, deposit, 90);
    QString error;
    Recalc(error);
    EXPECT_EQ(OpenDeposits().join(u','), QStringLiteral("90@2026-08-12"));
    EXPECT_TRUE(Postings.empty());
    EXPECT_TRUE(Draws.empty());
}

TEST_F(DepositRecalc, AnotherNumberOfDepositsReplacesThemAllShownWithTheCompany)
{
    // Two rules against one open deposit give different counts, so the old row cannot simply be
    // updated. It is cancelled and two new rows are made.
    Rule(1, {.Deposit = true, .Text = QStringLiteral("First"), .Day = 30, .ComparedTo = 1, .Amount = 100});
    Rule(2, {.Deposit = true, .Text = QStringLiteral("Second"), .Day = 10, .ComparedTo = 1, .Amount = 200});
    const int old = Deposit(1, 90, QDateTime(QDate(2026, 7, 1), QTime(0, 0)));
    OpenFolio(41);
    Posted(41, old, 90);
    // Links both a company and an agency to the guest, the type serving as the address number too.
    // The shown name 2 expected below is thus chosen with both present.
    for (const int type : {atCompany, atAgency})
        db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, ADDRESSNUMBER,"
                               " AddressTypeNumber) VALUES (100, 1, %1, %1)")
                    .arg(type));
    QString error;
    const TDepositProposal proposal = Recalc(error);
    EXPECT_FALSE(proposal.SameCount);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(State(old), fusCanceledDeposits);
    // Thirty and ten days before 11 September are 12 August and 1 September. These are plain
    // amounts, so neither carries the fee.
    EXPECT_EQ(OpenDeposits().join(u','), QStringLiteral("100@2026-08-12,200@2026-09-01"));
    EXPECT_EQ(Rows(QStringLiteral("FollowUp"), QStringLiteral("Type = 15 AND State = 0 AND Shownname = 2")), 2);
    // The cancelled row no longer has state 0, so the lowest number found belongs to the first new
    // deposit. The second follows directly as made + 1.
    const int made = Scalar(QStringLiteral("SELECT MIN(FollowUpNumber) FROM FollowUp WHERE State = 0"));
    EXPECT_EQ(PostingKinds().join(u','),
              QStringLiteral("cancel:%1:90,wanted:%2:100,wanted:%3:200").arg(old).arg(made).arg(made + 1));
    // One number is drawn for cancelling the old deposit, then two in a single draw for the new
    // ones.
    EXPECT_EQ(Draws, (std::vector<int>{1, 2}));
}

TEST_F(DepositRecalc, ADeclinedDialogAChangeMeanwhileAndAMissingDepartmentWriteNothing)
{
    Rule(1, {.Deposit = true, .Text = QStringLiteral("First"), .Day = 30, .ComparedTo = 1, .Amount = 100});
    Rule(2, {.Deposit = true, .Text = QStringLiteral("Second"), .Day = 10, .ComparedTo = 1, .Amount = 200});
    const int old = Deposit(1, 90, QDateTime(QDate(2026, 7, 1), QTime(0, 0)));
    // Message tells whether the user gets an error text. Declining is the user's own choice and
    // gives none, while the other two cases must explain why nothing was saved.
    const struct {
        const char* Case;
        bool Save;
        QString Departments;
        bool ChangeMeanwhile;
        bool Message;
    } cases[] = {
        {"declined", false, QStringLiteral("3"), false, false},
        {"no department", true, QString(), false, true},
        {"changed meanwhile", true, QStringLiteral("3"), true, true},
    };
    // The cases share one old deposit, which works because none of them may write to it. The case
    // that alters its date by hand comes last.
    for (const auto& c : cases) {
        Answer = [&](TDepositProposal&) { return c.Save; };
        Set(hsFollowUpDefaultDepartmentsDeposits, c.Departments);
        TDepositProposal proposal = TFollowUpMX::PrepareDepositRecalc(kOldArrival, kOldDeparture, kDay, kNewArrival,
                                                                      kNewDeparture, 100, 1, 1, false);
        AskDepositProposal(proposal);
        // The change falls between the user's answer and the writing. The proposal was built on a
        // due date of 1 July, the row now says 2 July, and the writing must notice this and
        // refuse.
        if (c.ChangeMeanwhile)
            db.Exec(QStringLiteral("UPDATE FollowUp SET Date = :d WHERE FollowUpNumber = %1").arg(old),
                    P({{"d", db.Dialect().DateTimeParam(QDateTime(QDate(2026, 7, 2), QTime(0, 0)))}}));
        QString error;
        InWork(
            [&](TDbState* AState) { EXPECT_FALSE(TFollowUpMX::RecalcDepositRules(AState, 100, 1, error, proposal)); });
        EXPECT_EQ(!error.isEmpty(), c.Message) << c.Case;
        EXPECT_EQ(State(old), fusNone) << c.Case;
        // A single row means that no replacement deposit was left behind, even though the old one
        // is still open.
        EXPECT_EQ(Rows(QStringLiteral("FollowUp"), QStringLiteral("1 = 1")), 1) << c.Case;
        EXPECT_TRUE(Postings.empty()) << c.Case;
    }
}

// A stay in house is proposed no deposits, even by a rule that lists its status
// (the rules count the statuses before arrival only): an early check-out asks
// nothing and leaves an open deposit as it was; the same rule on a confirmed
// stay is proposed and asked.
TEST_F(DepositRecalc, AStayInHouseIsProposedNoDepositsWhateverStatusesTheRuleLists)
{
    Rule(1, {.Deposit = true,
             .Status = QStringLiteral("0,1,2,3,4,5"),
             .Text = QStringLiteral("First"),
             .Day = 30,
             .ComparedTo = 1,
             .Amount = 100});
    const struct {
        const char* Case;
        TReservationStatus Status;
        bool OpenDeposit;
        std::size_t Rows;
    } cases[] = {
        {"in house", rsInhouse, false, 0},
        {"in house with an open deposit", rsInhouse, true, 0},
        {"confirmed, with that deposit", rsConfirmed, false, 1},
    };
    // Number of the open deposit, 0 until the second case makes it. The third case reuses it, so
    // its own OpenDeposit is false.
    int open = 0;
    for (const auto& c : cases) {
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1").arg(int(c.Status)));
        if (c.OpenDeposit)
            open = Deposit(1, 90, QDateTime(QDate(2026, 7, 1), QTime(0, 0)));
        // Reset for each case, since the count would otherwise include dialogs from earlier ones.
        DialogShown = 0;
        QString error;
        const TDepositProposal proposal = Recalc(error);
        EXPECT_EQ(proposal.Rows.size(), c.Rows) << c.Case;
        EXPECT_EQ(DialogShown, int(c.Rows > 0)) << c.Case;
        if (c.Rows == 0) {
            EXPECT_TRUE(Postings.empty()) << c.Case;
            if (open > 0) {
                // The date must still be 1 July. Had the rule been applied, the deposit would be
                // due on 12 August.
                EXPECT_EQ(OpenDeposits().join(u','), QStringLiteral("90@2026-07-01")) << c.Case;
            }
        }
    }
}

TEST_F(DepositRecalc, SwitchedOffOrWithoutDatesItStopsAndTheOverrideForcesIt)
{
    Rule(1, {.Deposit = true, .Text = QStringLiteral("First"), .Day = 30, .ComparedTo = 1, .Amount = 100});
    // Disabled stops the preparation unless Override is set, and missing dates stop it even when
    // it is enabled. The last case is the plain one that goes ahead.
    const struct {
        bool Disabled;
        bool Override;
        bool Dates;
        bool Stop;
    } cases[] = {
        {true, false, true, true}, {true, true, true, false}, {false, false, false, true}, {false, false, true, false}};
    for (const auto& c : cases) {
        Set(hsDepositCalcAutoDisable, c.Disabled ? 1 : 0);
        const QDateTime none;
        // With dates, old and new are the same stay, which shows that the preparation does not
        // skip a stay that has not moved. Without them all four are null.
        const TDepositProposal p = c.Dates ? TFollowUpMX::PrepareDepositRecalc(kOldArrival, kOldDeparture, kDay,
                                                                               kOldArrival, kOldDeparture, 100, 1, 1,
                                                                               c.Override)
                                           : TFollowUpMX::PrepareDepositRecalc(none, none, kDay, none, none, 100, 1, 1,
                                                                               c.Override);
        EXPECT_EQ(p.Stop, c.Stop) << c.Disabled << c.Override << c.Dates;
        EXPECT_EQ(p.Rows.size(), c.Stop ? 0u : 1u) << "unchanged dates still recalculate";
        QString error;
        bool result = false;
        InWork([&](TDbState* AState) { result = TFollowUpMX::RecalcDepositRules(AState, 100, 1, error, p); });
        // A stopped proposal counts as handled and gives true. One that goes ahead gives false
        // here, because it was never put to the user.
        EXPECT_EQ(result, c.Stop);
    }
}

} // namespace

} // namespace vendrix
