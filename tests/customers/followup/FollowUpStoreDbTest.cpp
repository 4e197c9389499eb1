// The follow-up row's counts and look-ups and the links of a follow-up: the
// calendar's per-user counts over whole days, the open faxes, the number of
// deposit rules, the deposits of a deposit e-invoice and a letter's three tasks,
// and the link rules of users and customers.

#include "FollowUpFixture.h"
#include "customers/followup/FollowUpFX.h"
#include "customers/followup/FollowUpLinksFX.h"
#include "data/sets/DataSet.h"
#include "receipts/output/ReservationDeposits.h"

namespace vendrix {

namespace {

using FollowUpStore = TFollowUpTest;

// In the rows of the first test, types 1, 3, 4 and 13 belong to this set and type 5 does not.
const TFollowUpTypeSet kCalendarTypes{futReservation, futInternal, futPersonal, futCallSlip};

// A time in June 2026, at midnight unless an hour is given. Midnight matters here because it is
// the edge between two days.
QDateTime At(int ADay, int AHour = 0)
{
    return QDateTime(QDate(2026, 6, ADay), QTime(AHour, 0));
}

// The day runs from its own midnight up to, but not including, the next: the row at 00:00 on the
// 10th counts for the 10th, and the one at 00:00 on the 11th does not.
TEST_F(FollowUpStore, TheUsersCountTakesTheWholeDay)
{
    // Follow-ups of user 11 unless said otherwise.
    const int at10 = Add({1, 1, At(10, 10)});
    const int atMidnight = Add({3, 0, At(10, 0), 2});
    Add({4, 2, At(11, 0)});                  // the next day
    Add({13, 1, At(9, 23)});                 // the day before
    const int done = Add({1, 3, At(10, 9)}); // done: never counted
    const int log = Add({5, 1, At(10, 9)});  // not a calendar type
    // On the 8th, in hotel 2 and linked to two users, so it counts in the cases that look back, in
    // the hotel case and for user 12.
    const int both = Add({1, 1, At(8, 12), 2});
    // The two rows whose numbers were not kept are reached as at10 + 2 and at10 + 3. This relies
    // on numbers given out one after another, so a row added between them would shift the links.
    for (const int number : {at10, atMidnight, at10 + 2, at10 + 3, done, log, both})
        LinkUser(number, kSignedIn);
    LinkUser(both, 12);
    const QDate system(2026, 6, 10);
    const struct {
        const char* Why;
        int User;
        // -1 stands for every hotel. With 2, the midnight row and the one of the 8th remain.
        int Hotel;
        QDate Until;
        bool OnlyOn;
        int Expected;
    } cases[] = {
        {"on the day: 10:00 and 00:00", kSignedIn, -1, QDate(2026, 6, 10), true, 2},
        {"up to the day: with the day before and the 8th", kSignedIn, -1, QDate(2026, 6, 10), false, 4},
        {"a null until-date is the system date", kSignedIn, -1, QDate(), false, 4},
        {"on the next day", kSignedIn, -1, QDate(2026, 6, 11), true, 1},
        {"of hotel 2 only", kSignedIn, 2, QDate(2026, 6, 10), false, 2},
        {"the other user sees only the one linked to both", 12, -1, QDate(2026, 6, 10), false, 1},
        {"a user without links", 13, -1, QDate(2026, 6, 30), false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFollowUPFX::ShowActiveFollowUpCount(system, c.User, kCalendarTypes, c.Hotel, c.Until, c.OnlyOn),
                  c.Expected)
            << c.Why;
    // An empty set of types means no follow-ups, not an unfiltered count.
    EXPECT_EQ(TFollowUPFX::ShowActiveFollowUpCount(system, kSignedIn, {}, -1, QDate(2026, 6, 10), false), 0)
        << "no type asked for counts none";
    EXPECT_EQ(TFollowUPFX::ShowActiveFollowUpCount({}, -1, QDate(2026, 6, 10), fussAll), 0) << "nor over every user";
}

// No row is linked to a user here, so this form of the count must not depend on links. Up to the
// 10th there are two rows, on the 10th one, and with the 12th three; the cancelled row stays out
// of all of them.
TEST_F(FollowUpStore, TheCountOfEveryUserFollowsTheShowState)
{
    Add({1, 1, At(10, 10)});
    Add({1, 0, At(9, 8)});
    Add({1, 2, At(12, 8)});
    Add({1, 5, At(10, 8)});  // cancelled
    Add({15, 1, At(10, 8)}); // a deposit: not asked for
    const struct {
        TFollowUpShowState Show;
        int Expected;
    } cases[] = {{fussUntil, 2}, {fussDate, 1}, {fussAll, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(TFollowUPFX::ShowActiveFollowUpCount({futReservation}, -1, QDate(2026, 6, 10), c.Show), c.Expected)
            << "show state " << c.Show;
}

// The count is of links, not of faxes: a fax with two users adds 2 and one without users adds 0.
// States 0, 1 and 2 are open, while 3, 4 and 5 are left out.
TEST_F(FollowUpStore, OpenFaxesAreCountedUpToTheSystemDateOncePerUser)
{
    const struct {
        int Type;
        int State;
        QDateTime Due;
        QList<int> Users;
        int Counted; // up to the system date
    } rows[] = {
        {17, 1, At(10, 10), {kSignedIn, 12}, 2}, // during the system date, two users
        {17, 0, At(9), {kSignedIn}, 1},          {17, 2, At(11, 0), {kSignedIn}, 0}, // the next day
        {17, 3, At(9), {kSignedIn}, 0},          {17, 4, At(9), {kSignedIn}, 0},
        {17, 5, At(9), {kSignedIn}, 0},          {17, 1, At(8), {}, 0}, // nobody's
        {1, 1, At(9), {kSignedIn}, 0},                                  // not a fax
    };
    int expected = 0;
    for (const auto& r : rows) {
        const int number = Add({r.Type, r.State, r.Due});
        for (const int user : r.Users)
            LinkUser(number, user);
        expected += r.Counted;
    }
    // The rows add up to 2 + 1 = 3. A day later the fax due at 00:00 on the 11th joins them, and
    // on the 7th none is due yet.
    EXPECT_EQ(TFollowUPFX::ShowActiveFaxCount(QDate(2026, 6, 10)), expected);
    EXPECT_EQ(TFollowUPFX::ShowActiveFaxCount(QDate(2026, 6, 11)), expected + 1);
    EXPECT_EQ(TFollowUPFX::ShowActiveFaxCount(QDate(2026, 6, 7)), 0);
}

TEST_F(FollowUpStore, TheDepositRulesAreTheRulesSwitchedOnAsDeposits)
{
    EXPECT_EQ(TFollowUPFX::GetDepositRules(), 0);
    // For rules 1, 4 and 10 just the deposit type is stored, not the active setting. Rule 2 below
    // is active without being a deposit, and rule 3 has the type stored as 0; neither adds to the
    // 3.
    for (const TSetting setting : {hsDeposit1DepositType, hsDeposit4DepositType, hsDeposit10DepositType})
        StoreGlobal(setting, 1);
    StoreGlobal(hsDeposit2Active, 1); // an active to-do rule
    StoreGlobal(hsDeposit3DepositType, 0);
    // Drops the cached settings so that the count reads the values just stored.
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(TFollowUPFX::GetDepositRules(), 3);
}

TEST_F(FollowUpStore, SubTodosAndOpenDepositsAreCountedByState)
{
    const int master = Add({19, 1});
    // Two open sub-to-dos and one done: asking for fusNew gives 2, adding fusDone gives 3, and an
    // empty state set gives 0.
    for (const int state : {1, 1, 3})
        db.Exec(
            QStringLiteral("INSERT INTO FollowupFollowupXTab (FK_FollowupNumber, FK_FollowupNumberSub) VALUES (%1, %2)")
                .arg(master)
                .arg(Add({19, state})));
    EXPECT_EQ(TFollowUPFX::GetNumberOfSubTodos(master, {fusNew}), 2);
    EXPECT_EQ(TFollowUPFX::GetNumberOfSubTodos(master, {fusNew, fusDone}), 3);
    EXPECT_EQ(TFollowUPFX::GetNumberOfSubTodos(master, {}), 0);

    // The first three rows count, whichever of the types 15, 9 or 1 they have. The next two drop
    // out by state, done and withdrawn, and the last by its type.
    for (const auto& [type, state] : {std::pair{15, 1}, {9, 2}, {1, 0}, {15, 3}, {15, 4}, {11, 1}})
        LinkGuest(Add({type, state}), 100, 0);
    InWork([](TDbState* AState) { EXPECT_EQ(TFollowUPFX::CheckExistingDeposits(AState, 100, 0), 3); });
}

// The states handed to SelectDepositRules are those to leave out, unlike in GetNumberOfSubTodos,
// where they are those to count. That is why the cancelled row, state 5, is still listed.
TEST_F(FollowUpStore, TheRuleFollowUpsOfAGuestAreThoseWithARuleNumber)
{
    const struct {
        QVariant Rule;
        int State;
        int Guest;
        bool Listed;
    } rows[] = {
        {2, 1, 0, true},           // open
        {QVariant(), 1, 0, false}, // no rule number
        {-1, 0, 0, true},          // a rule number all the same
        {5, 3, 0, false},          // done
        {6, 4, 0, false},          // withdrawn
        {7, 5, 0, true},           // cancelled
        {8, 1, 1, false},          // another guest
    };
    QList<int> listed;
    for (int i = 0; i < int(std::size(rows)); ++i) {
        // Each row is due a day earlier than the one before it, from the 20th down, so the order
        // by due date is the reverse of the order of creation. Prepending builds that order: the
        // 15th, the 18th, the 20th.
        const int number = Add({15, rows[i].State, At(20 - i), 1, {}, rows[i].Rule, 100.0});
        LinkGuest(number, 100, rows[i].Guest);
        if (rows[i].Listed)
            listed.prepend(number); // by due date
    }
    QList<int> found;
    InWork([&](TDbState* AState) {
        for (const TGuestDeposit& d : TFollowUPFX::SelectDepositRules(AState, 100, 0, {fusDone, fusCanceledDeposits}))
            found << d.Number;
    });
    EXPECT_EQ(found, listed);
}

// Rule 3 asks for status 1. A follow-up with rule -1 and a number that has no row both give 2, the
// answer when no rule decides.
TEST_F(FollowUpStore, APaidDepositAsksForTheStatusOfItsRule)
{
    StoreGlobal(hsDeposit3ChangeStatusTo, 1);
    THotelSetupTX::CacheClear(true);
    const int ruled = Add({15, 1, At(10), 1, {}, 3});
    const int free = Add({15, 1, At(10), 1, {}, -1});
    EXPECT_EQ(TFollowUPFX::GetChangeToStatusOnPayment(ruled), 1);
    EXPECT_EQ(TFollowUPFX::GetChangeToStatusOnPayment(free), 2);
    EXPECT_EQ(TFollowUPFX::GetChangeToStatusOnPayment(9999), 2);
}

// The rows of a deposit list and a letter's master row with the three tasks.
TRowSet Deposits()
{
    TRowSet rows;
    // Each call returns a new empty set with the same four fields, so the lists fetched below
    // cannot mix.
    rows.SetFields({TFieldDef{QStringLiteral("Date"), ftDate}, TFieldDef{QStringLiteral("Text"), ftString, 50},
                    TFieldDef{QStringLiteral("Amount"), ftBCD}, TFieldDef{QStringLiteral("WareNumber"), ftInteger}});
    return rows;
}

TEST_F(FollowUpStore, TheOpenDepositsFillTheTasksByRule)
{
    // The day sets the order and also names the row, so "Deposit 4" is the one due on 4 June. Five
    // rows are listed: the 3rd and the 8th drop out by state, the 7th by its zero amount and the
    // 9th by its type.
    const struct {
        int Day;
        int Type;
        int State;
        QVariant Rule;
        int Amount;
    } rows[] = {
        {1, 15, 1, 2, 100},  // task 2 by its rule
        {2, 15, 1, {}, 200}, // task 3 by the running index, until rule 3 takes it
        {3, 15, 3, 1, 900},  // done: not listed
        {4, 1, 2, 1, 300},   // a reservation to-do with an amount, rule 1
        {5, 15, 0, 3, 400},  // task 3
        {6, 15, 1, {}, 500}, // a fifth row: the running index is past 3
        {7, 15, 1, {}, 0},   // no amount
        {8, 15, 4, {}, 700}, // withdrawn
        {9, 13, 1, {}, 800}, // not a deposit type
    };
    for (const auto& r : rows)
        LinkGuest(
            Add({r.Type, r.State, At(r.Day), 1, QStringLiteral("Deposit %1").arg(r.Day), r.Rule, double(r.Amount)}),
            100, 0);
    TRowSet deposits = Deposits();
    TRowSet master;
    QList<TFieldDef> fields;
    for (int task = 1; task <= 3; ++task)
        fields << TFieldDef{QStringLiteral("Task%1Date").arg(task), ftDate}
               << TFieldDef{QStringLiteral("Task%1Text").arg(task), ftString, 50}
               << TFieldDef{QStringLiteral("Task%1Amount").arg(task), ftBCD};
    master.SetFields(fields);
    // The call below writes the task fields into this new row, so it must be appended before the
    // call and posted after it.
    master.Append();
    TReservationFollowUpXTabFX::ReservationDepositGet(100, 0, &deposits, &master);
    master.Post();

    QStringList listed;
    for (deposits.First(); !deposits.Eof(); deposits.Next())
        listed << deposits.FieldByName(QStringLiteral("Text")).toString() + QLatin1Char('=')
                      + QString::number(
                          TCurrency::VarToCurrencyDef(deposits.FieldByName(QStringLiteral("Amount")), TCurrency())
                              .ToDouble());
    // Being replaced in a task does not take a row off the list: "Deposit 2" is still here
    // although task 3 ends up with "Deposit 5".
    EXPECT_EQ(listed,
              (QStringList{"Deposit 1=100", "Deposit 2=200", "Deposit 4=300", "Deposit 5=400", "Deposit 6=500"}));
    master.First();
    EXPECT_EQ(master.FieldByName(QStringLiteral("Task1Text")).toString(), QStringLiteral("Deposit 4"));
    EXPECT_EQ(master.FieldByName(QStringLiteral("Task2Text")).toString(), QStringLiteral("Deposit 1"));
    EXPECT_EQ(master.FieldByName(QStringLiteral("Task3Text")).toString(), QStringLiteral("Deposit 5"));
    EXPECT_EQ(master.FieldByName(QStringLiteral("Task3Date")).toDate(), QDate(2026, 6, 5));

    // What the deposit e-invoice asks through its point is the same list.
    TRowSet viaPoint = Deposits();
    TReservationDeposits::Get()->ReservationDepositGet(100, 0, viaPoint);
    EXPECT_EQ(viaPoint.RecordCount(), 5);
    TRowSet otherGuest = Deposits();
    // The deposits are linked to guest 0, so guest 1 of the same reservation gets an empty list.
    TReservationDeposits::Get()->ReservationDepositGet(100, 1, otherGuest);
    EXPECT_EQ(otherGuest.RecordCount(), 0);
}

TEST_F(FollowUpStore, AUserIsLinkedOnceAndACustomerLinkOnce)
{
    const int number = Add({});
    LinkUser(number, 12);
    TPersonelFollowUpXTabFX users;
    // User 12 is refused because of the existing link, while 0 is refused both as user and as
    // follow-up.
    const struct {
        int User;
        int FollowUp;
        bool Allowed;
    } cases[] = {{0, number, false}, {12, number, false}, {13, number, true}, {13, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(users.UserAllowedThisFollowUp(c.User, c.FollowUp), c.Allowed) << c.User << "/" << c.FollowUp;

    // Both calls share one unit of work, so the second has to see the link that the first has just
    // added for the row count to stay at 1.
    InWork([&](TDbState* AState) {
        TCustomerXTABFollowUpFX::Add(AState, kCustomer, number);
        TCustomerXTABFollowUpFX::Add(AState, kCustomer, number);
    });
    EXPECT_EQ(Rows(QStringLiteral("CustomerXTABFollowUP"), QStringLiteral("1 = 1")), 1);
    EXPECT_TRUE(TCustomerXTABFollowUpFX::Exists(nullptr, kCustomer, number));
    InWork([&](TDbState* AState) { TCustomerXTABFollowUpFX::Remove(AState, kCustomer, number); });
    EXPECT_FALSE(TCustomerXTABFollowUpFX::Exists(nullptr, kCustomer, number));
}

} // namespace

} // namespace vendrix
