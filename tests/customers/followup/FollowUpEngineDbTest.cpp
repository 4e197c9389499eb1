// The follow-up engine's state changes, cancellation, deletion with every link
// and the counts that keep an automatic follow-up from being made twice.

#include "FollowUpFixture.h"
#include "customers/followup/FollowUpMX.h"

namespace vendrix {

namespace {

using FollowUpEngine = TFollowUpTest;

// All four steps work on one row, so each starts from what the step before left. The compared text
// is state, completing user, and 1 or 0 for a completion on or after the business date.
TEST_F(FollowUpEngine, DoneAndCancelledRecordTheCompletionOtherStatesKeepIt)
{
    const int number = Add({});
    // The row begins with a completion by user 12 on 2 January. Both values differ from what the
    // engine would write, the signed-in user 11 and 2026-06-10, so a step that overwrites them can
    // be told from one that keeps them.
    db.Exec(QStringLiteral("UPDATE FollowUp SET CompletedBy = 12, CompletedDate = :d WHERE FollowUpNumber = %1")
                .arg(number),
            P({{"d", db.Dialect().DateTimeParam(QDateTime(QDate(2026, 1, 2), QTime(8, 0)))}}));
    // The order matters. fusChanged has to come first, while 12 and January are still there: it
    // leaves 2/12/0. fusDone then writes 3/11/1, and fusNew shows that reopening does not clear
    // the completion, 1/11/1.
    const struct {
        TFollowUpState State;
        const char* Expected; // state / completed by / completed on the system date
    } steps[] = {{fusChanged, "2/12/0"}, {fusDone, "3/11/1"}, {fusNew, "1/11/1"}, {fusCanclled, "5/11/1"}};
    for (const auto& step : steps) {
        InWork([&](TDbState* AState) { TFollowUpMX::UpdateFollowupState(AState, number, step.State); });
        // The CASE turns the completion time into 1 or 0, so the hour at which the test runs has
        // no influence: 2026-01-02 08:00 gives 0, any time from 2026-06-10 00:00 on gives 1. A
        // null date would give 0 too.
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT State, CompletedBy, CASE WHEN CompletedDate >= :d THEN 1 ELSE 0 END FROM FollowUp"
                           " WHERE FollowUpNumber = %1")
                .arg(number),
            P({{"d", db.Dialect().DateTimeParam(QDateTime(QDate(2026, 6, 10), QTime(0, 0)))}}));
        // ASSERT and not EXPECT, because the values read below need a current row.
        ASSERT_TRUE(q.next());
        EXPECT_EQ(QStringLiteral("%1/%2/%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt()),
                  QLatin1String(step.Expected))
            << "to state " << step.State;
    }
    // No row has the number 9999. The call has to return without throwing, and the count below
    // shows that it did not add a row either.
    InWork([](TDbState* AState) { TFollowUpMX::UpdateFollowupState(AState, 9999, fusDone); });
    EXPECT_EQ(Rows(QStringLiteral("FollowUp"), QStringLiteral("1 = 1")), 1) << "a missing follow-up is no error";
}

// Cancelling is narrowed by reservation, guest, type and present state. Each row below differs
// from a cancelled one in one of these, so a lost condition shows up as a changed state.
TEST_F(FollowUpEngine, CancellingLeavesClosedFollowUpsAndOtherTypes)
{
    // With the two types asked for, 10 and 11, the states 0, 1 and 2 become 5, while 3 and 4 stay
    // as they are. The row of type 1 is open but not of a requested type, so it keeps state 1.
    const struct {
        int Type;
        int State;
        int After;
    } rows[] = {{11, 0, 5}, {11, 1, 5}, {11, 2, 5}, {11, 3, 3}, {11, 4, 4}, {1, 1, 1}, {10, 1, 5}};
    // Kept in the order of rows, so that numbers[i] is the follow-up written from rows[i] when the
    // states are checked.
    QList<int> numbers;
    for (const auto& r : rows) {
        numbers << Add({r.Type, r.State});
        LinkGuest(numbers.last(), 100, 1);
    }
    // Same reservation, type and state as a row that is cancelled, but linked to guest 2. It must
    // still have state 1 at the end.
    const int otherGuest = Add({11, 1});
    LinkGuest(otherGuest, 100, 2);
    // The answer is true in both calls, also for reservation 300, which has no follow-ups. True
    // therefore does not tell that something was cancelled.
    InWork([](TDbState* AState) {
        EXPECT_TRUE(TFollowUpMX::CancelActiveFollowup(AState, 100, 1, {futTentative, futGroups}));
        EXPECT_TRUE(TFollowUpMX::CancelActiveFollowup(AState, 300, 0, {futTentative})) << "nothing matched";
    });
    for (int i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(Scalar(QStringLiteral("SELECT State FROM FollowUp WHERE FollowUpNumber = %1").arg(numbers[i])),
                  rows[i].After)
            << "type " << rows[i].Type << " state " << rows[i].State;
    EXPECT_EQ(Scalar(QStringLiteral("SELECT State FROM FollowUp WHERE FollowUpNumber = %1").arg(otherGuest)), 1);
}

// Two follow-ups get the same links and one is deleted. The other is the control: a delete that
// forgets its WHERE or uses the wrong column would take the control's rows as well.
TEST_F(FollowUpEngine, DeletingAFollowUpLeavesNoLinkInTheCallersUnit)
{
    const int number = Add({19});
    const int kept = Add({19});
    // Each follow-up gets exactly one row in each of eight link tables, so the checks below can
    // expect 0 for the deleted one and 1 for the kept one.
    for (const int n : {number, kept}) {
        LinkGuest(n, 100, 0);
        LinkUser(n, 12);
        db.Exec(QStringLiteral("INSERT INTO CustomerXTABFollowUP (CustomerNumber, FollowupNumber) VALUES (500, %1)")
                    .arg(n));
        db.Exec(
            QStringLiteral("INSERT INTO FollowupRoomsXtab (FK_FollowupNumber, FK_RoomNumber) VALUES (%1, 3)").arg(n));
        db.Exec(
            QStringLiteral("INSERT INTO FollowupCategoryXTab (CategoryNumber, FollowupNumber) VALUES (4, %1)").arg(n));
        db.Exec(QStringLiteral("INSERT INTO FollowupCategoryGroupXTab (CategoryGroupNumber, FollowupNumber)"
                               " VALUES (5, %1)")
                    .arg(n));
        db.Exec(QStringLiteral("INSERT INTO FollowupDepartmentXtab (FK_Department, FK_FollowupNumber) VALUES (6, %1)")
                    .arg(n));
        db.Exec(QStringLiteral("INSERT INTO Image (Picture) VALUES (:p)"), P({{"p", QByteArray("\x89PNG", 4)}}));
        // The picture's Id is read back with MAX directly after its insert, so each follow-up is
        // linked to a picture of its own and not to a shared one.
        db.Exec(QStringLiteral("INSERT INTO ImageXTab (FKFollowupNumber, FKImageId) VALUES (%1, %2)")
                    .arg(n)
                    .arg(Scalar(QStringLiteral("SELECT MAX(Id) FROM Image"))));
    }
    // The sub follow-up hangs on the deleted one alone. The kept one has no row in
    // FollowupFollowupXTab, which is why that table is left out of the check for it.
    const int sub = Add({19});
    db.Exec(QStringLiteral("INSERT INTO FollowupFollowupXTab (FK_FollowupNumber, FK_FollowupNumberSub) VALUES (%1, %2)")
                .arg(number)
                .arg(sub));
    // The column that holds the follow-up number is spelled differently from table to table, so it
    // is listed with each. FollowUp itself comes last and is checked in the same way as its links.
    const struct {
        const char* Table;
        const char* Column;
    } links[] = {{"ReservationFollowUpXTab", "FollowUpNumber"},   {"PersonalFollowUpXTab", "FollowUpNumber"},
                 {"CustomerXTABFollowUP", "FollowupNumber"},      {"FollowupRoomsXtab", "FK_FollowupNumber"},
                 {"FollowupCategoryXTab", "FollowupNumber"},      {"FollowupCategoryGroupXTab", "FollowupNumber"},
                 {"FollowupDepartmentXtab", "FK_FollowupNumber"}, {"ImageXTab", "FKFollowupNumber"},
                 {"FollowupFollowupXTab", "FK_FollowupNumber"},   {"FollowUp", "FollowUpNumber"}};
    {
        // Rolled back with the unit that asked for it.
        TXStateGuard work(QStringLiteral("FollowUpEngine.Rollback"));
        // The guard leaves its block without Commit, which undoes the delete. If DeleteFollowup
        // committed by itself, the row would be missing in the check that follows.
        TFollowUpMX::DeleteFollowup(work.State(), number);
    }
    EXPECT_EQ(Rows(QStringLiteral("FollowUp"), QStringLiteral("FollowUpNumber = %1").arg(number)), 1);
    InWork([&](TDbState* AState) { EXPECT_TRUE(TFollowUpMX::DeleteFollowup(AState, number)); });
    for (const auto& link : links) {
        EXPECT_EQ(
            Rows(QLatin1String(link.Table), QStringLiteral("%1 = %2").arg(QLatin1String(link.Column)).arg(number)), 0)
            << link.Table;
        if (QLatin1String(link.Table) != QLatin1String("FollowupFollowupXTab")) {
            EXPECT_EQ(
                Rows(QLatin1String(link.Table), QStringLiteral("%1 = %2").arg(QLatin1String(link.Column)).arg(kept)), 1)
                << link.Table << " of the other follow-up";
        }
    }
    // Two pictures were written and one is left, so the delete removes the picture itself and not
    // just its row in ImageXTab.
    EXPECT_EQ(Rows(QStringLiteral("Image"), QStringLiteral("1 = 1")), 1) << "the other follow-up's picture stays";

    // One call clears the category links and the category group links, but leaves the room link.
    // What is left in these tables belongs to the kept follow-up, so counting whole tables is
    // enough.
    InWork([&](TDbState* AState) { EXPECT_TRUE(TFollowUpMX::DeleteCategoryXTab(AState, kept)); });
    EXPECT_EQ(Rows(QStringLiteral("FollowupCategoryXTab"), QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(Rows(QStringLiteral("FollowupCategoryGroupXTab"), QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(Rows(QStringLiteral("FollowupRoomsXtab"), QStringLiteral("1 = 1")), 1);
}

// The overloads of GetFollowUpCount differ in their arguments: by note, by sub type, by type on
// the whole reservation, by rule, and two by user and date. One set of rows serves them, so each
// row also has to stay out of the counts it does not fit.
TEST_F(FollowUpEngine, TheCountsThatKeepAFollowUpFromBeingMadeTwice)
{
    const auto guest = [&](const TRow& ARow, int AReference, int AGuest) {
        const int n = Add(ARow);
        LinkGuest(n, AReference, AGuest);
        return n;
    };
    // The values follow the field order of TRow: type, state, due, hotel, note, rule, deposit, sub
    // type. This row is the one with a real rule, number 2.
    guest({14, 1, kDay, 1, QStringLiteral("Name list 50% due"), 2, {}, 0}, 100, 1);
    // On the head, guest 0, without a rule and marked as user created. It counts for the whole
    // reservation, but not for guest 1 and not among those the engine made.
    guest({14, 3, kDay, 1, QStringLiteral("Name list due"), {}, {}, 0, true}, 100, 0);
    // Rule -1 does not count as a rule: guest 1 has the rules 2 and -1, and the count of rule-made
    // follow-ups expects 1.
    guest({5, 3, kDay, 1, QStringLiteral("Cancelled"), -1, {}, 3}, 100, 1);
    guest({10, 1, kDay, 1, QStringLiteral("Group"), 4, {}, 0}, 200, 0);
    // Due at 15:00, to show that a limit of 2026-06-10 takes in the whole day and does not end at
    // midnight. Of the user's other two, one is done and one is due a day later.
    const int mine = Add({1, 1, QDateTime(QDate(2026, 6, 10), QTime(15, 0))});
    LinkUser(mine, kSignedIn);
    LinkUser(Add({1, 3}), kSignedIn);
    LinkUser(Add({4, 0, QDateTime(QDate(2026, 6, 11), QTime(0, 0))}), kSignedIn);

    // The counts are taken while this array is being filled, so the follow-ups above must be
    // written before it. The notes are compared as LIKE patterns: "5__" fits "50%" with its two
    // free places. A user of -1 drops the user filter, which lets the name list follow-up without
    // any user link into the last count.
    const struct {
        const char* Why;
        int Count;
        int Expected;
    } cases[] = {
        {"a note like the message", TFollowUpMX::GetFollowUpCount(100, 1, QStringLiteral("Name list%")), 1},
        {"'_' matches any one letter", TFollowUpMX::GetFollowUpCount(100, 1, QStringLiteral("Name list 5__ due")), 1},
        {"a text of its own", TFollowUpMX::GetFollowUpCount(100, 1, QStringLiteral("Name list 60% due")), 0},
        {"type and sub type", TFollowUpMX::GetFollowUpCount(100, 1, futLogReservation, fustDestroyed), 1},
        {"another sub type", TFollowUpMX::GetFollowUpCount(100, 1, futLogReservation, fustChanged), 0},
        {"any guest of the reservation", TFollowUpMX::GetFollowUpCount(100, futNameList, false), 2},
        {"only those the engine made", TFollowUpMX::GetFollowUpCount(100, futNameList, true), 1},
        {"made by a rule", TFollowUpMX::GetFollowUpCount(100, 1), 1},
        {"no rule on the head", TFollowUpMX::GetFollowUpCount(100, 0), 0},
        {"the user's, up to the day, not done",
         TFollowUpMX::GetFollowUpCount(kSignedIn, {futReservation, futPersonal}, {fusDone, fusCanclled},
                                       QDate(2026, 6, 10)),
         1},
        {"the user's, done ones too",
         TFollowUpMX::GetFollowUpCount(kSignedIn, {futReservation, futPersonal}, {}, QDate(2026, 6, 11)), 3},
        {"the user's through the show-state count",
         TFollowUpMX::GetFollowUpCount({futReservation, futPersonal}, fussDate, QDate(2026, 6, 10), -1, kSignedIn), 1},
        {"every user's on the day",
         TFollowUpMX::GetFollowUpCount({futReservation, futNameList}, fussDate, QDate(2026, 6, 10), -1, -1), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Count, c.Expected) << c.Why;
}

} // namespace

} // namespace vendrix
