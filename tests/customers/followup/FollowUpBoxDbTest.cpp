// The follow-up box without its window: the styles, loading, the store step and
// Done, multi change, the deposit amount in the reservation's currency, a second
// box for the same follow-up and the lease a box in another process holds.

#include "FollowUpFixture.h"
#include "LeaseTables.h"
#include "core/Dialog.h"
#include "customers/followup/FollowUpBoxXX.h"
#include "customers/followup/FollowUpPicturesFX.h"
#include "session/LeaseService.h"

#include <QProcess>
#include <QSqlRecord>

namespace vendrix {

namespace {

// Answers each question with the next answer (Yes when none is left) and keeps
// every message.
class TAnsweringPrompter : public TDialogPrompter {
public:
    // The type, buttons and default are ignored, so a test can check only the text of a question.
    // Answers are used up from the front, one for each message, including plain notices.
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        return Answers.isEmpty() ? mrYes : Answers.takeFirst();
    }
    QStringList Messages;
    QList<int> Answers;
};

// Adds to the follow-up fixture what the box needs: its lookup and lease tables, three users, a
// currency and a prompter. Most tests load or style a box, edit it, save, and read the tables
// back. An open box can be found by its follow-up number until Close, so tests close their boxes
// before the next one uses the same number.
class FollowUpBox : public TFollowUpTest {
protected:
    void SetUp() override
    {
        TFollowUpTest::SetUp();
        TXStateGuard work(QStringLiteral("FollowUpBox.Create"));
        TDatabaseSchema::CreateTables(
            work.State(),
            {QStringLiteral("Personel"), QStringLiteral("Departments"), QStringLiteral("PersonelDepartmentsXtab"),
             QStringLiteral("CategoryGroup"), QStringLiteral("CategoryGroupPersonnelXTab"), QStringLiteral("Category"),
             QStringLiteral("CategoryXTabCategoryGroup"), QStringLiteral("Rooms"), QStringLiteral("Ware"),
             QStringLiteral("Countries"), QStringLiteral("ReservationMain")});
        // The tables have to exist before the inserts below, which go through db and not through
        // this unit of work.
        work.Commit();
        CreateLeaseTables();
        // Users 11, 12 and 13 are the ones the tests link to follow-ups or add in the box.
        for (const auto& [id, code] : {std::pair{11, "ANNA"}, {12, "BO"}, {13, "CARL"}})
            db.Exec(
                QStringLiteral(
                    "INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, ActivePerson,"
                    " MarkAsDeleted, UserTypeNumber) VALUES (%1, '%2', 'F', 'L', '', 1, 0, 1)")
                    .arg(id)
                    .arg(QLatin1String(code)));
        // A CurrencyProduct of 745 means 7.45 in the base currency for one unit, so a stored 745
        // is shown as 100. Reservation 100 is set to this currency just below.
        db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CurrencyCode, CurrencyProduct)"
                " VALUES (45, 1, 'DKK', 745)");
        db.Exec("UPDATE Reservations SET Currency = 45 WHERE ReferenceNumber = 100");
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // The prompter is a member of the fixture, so the dialogs must not keep a pointer to it
        // after the test.
        TDialog::SetPrompter(nullptr);
        TFollowUpTest::TearDown();
    }
    void AddWantedDepositWare()
    {
        // The box offers its deposit fields only when a ware like this exists, so a test that
        // needs them calls this before it sets up the box. The boolean goes in as a parameter
        // because databases write it differently.
        db.Exec("INSERT INTO Ware (WareNumber, WareName, Payment, Arrangement, SortNumber, WareGroupNumber)"
                " VALUES (900, 'Deposit', 11, :f, 1, 1)",
                P({{"f", db.Dialect().BooleanParam(false)}}));
    }
    QVariant Value(const QString& ASql)
    {
        // Gives an invalid value when no row matches, and toInt then reads 0. A check against 0
        // therefore cannot tell a missing row from a stored 0.
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0) : QVariant();
    }
    // Every row of the statement, its columns joined.
    QString Text(const QString& ASql)
    {
        // Meant for comparing a table before and after a step. NULL and an empty text both come
        // out empty, so a change from one to the other does not show.
        QSqlQuery q = db.Exec(ASql);
        QStringList rows;
        while (q.next()) {
            QStringList columns;
            for (int i = 0; i < q.record().count(); ++i)
                columns << q.value(i).toString();
            rows << columns.join(',');
        }
        return rows.join('|');
    }
    TAnsweringPrompter prompter;
};

TEST_F(FollowUpBox, ANewTaskFromTheListOffersSharedPrivateAndCleaningWithPrivateChosen)
{
    TFollowUpBoxXX box;
    box.SetFollowUpBoxStyle(fubsNewFromPlan);
    // The order counts as well, since the comparison is of whole vectors.
    EXPECT_EQ(box.TypeItems(), (std::vector<TFollowUpType>{futInternal, futPersonal, futCleaning}));
    EXPECT_EQ(box.Type(), futPersonal);
    EXPECT_FALSE(box.View().NameChoice);
    EXPECT_FALSE(box.View().OtherNames);
    EXPECT_FALSE(box.View().NameEdits);
    EXPECT_FALSE(box.View().DoneVisible);
    EXPECT_FALSE(box.View().OpenReservationVisible);
    EXPECT_TRUE(box.View().Caption.startsWith(QStringLiteral(" New task")));

    // Stored as a new private task of the checked users.
    box.EditNote(QStringLiteral("Order flowers"));
    // The private task goes to user 12, while CreatedBy is the signed-in user. The link table must
    // end up with 12 alone, so the creator is not added unasked.
    box.AddUser(12);
    ASSERT_TRUE(box.Save());
    ASSERT_GT(box.FollowUPNumber(), 0);
    const QString where = QStringLiteral("FollowUpNumber = %1").arg(box.FollowUPNumber());
    EXPECT_EQ(Value("SELECT Type FROM FollowUp WHERE " + where).toInt(), int(futPersonal));
    EXPECT_EQ(Value("SELECT State FROM FollowUp WHERE " + where).toInt(), int(fusNew));
    EXPECT_EQ(Value("SELECT CreatedBy FROM FollowUp WHERE " + where).toInt(), kSignedIn);
    EXPECT_EQ(Ints("SELECT UserIDNumber FROM PersonalFollowUpXTab WHERE " + where), QList<int>{12});
    box.Close();
}

TEST_F(FollowUpBox, ADoneFollowUpOpensCompleteLockedWhateverWasAsked)
{
    // Each of the four styles is tried with both closed states, eight boxes in all. The style read
    // back must be the locked one, whatever was passed in.
    for (TFollowUpBoxStyles asked : {fubsUpdateReservation, fubsUpdateInternal, fubsNone, fubsCompleteReservation}) {
        SCOPED_TRACE(int(asked));
        for (int state : {int(fusDone), int(fusCanceledDeposits)}) {
            TFollowUpBoxXX box;
            ASSERT_TRUE(box.SetFollowUPNumber(Add({.Type = futInternal, .State = state})));
            box.SetFollowUpBoxStyle(asked);
            EXPECT_EQ(box.FollowUpBoxStyle(), fubsCompleteLocked);
            EXPECT_TRUE(box.View().Locked);
            EXPECT_FALSE(box.View().SaveEnabled);
            EXPECT_FALSE(box.View().DoneVisible);
            // A cancelled deposit shows the same text as a finished task.
            EXPECT_EQ(box.View().StateText, "DONE");
            box.Close();
        }
    }
}

TEST_F(FollowUpBox, TheDepositIsShownAndStoredInTheReservationsCurrency)
{
    AddWantedDepositWare();
    // Stored as 745 in the base currency, which the box shows as 745 / 7.45 = 100 once the guest's
    // reservation is linked.
    const int number = Add({.Type = futDeposit, .State = fusNew, .Deposit = 745});
    LinkGuest(number, 100, 0);
    LinkUser(number, 11);
    TFollowUpBoxXX box;
    ASSERT_TRUE(box.SetFollowUPNumber(number));
    box.SetFollowUpBoxStyle(fubsUpdateReservation);
    EXPECT_TRUE(box.View().DepositFields);
    EXPECT_EQ(box.ShownAmount(), TCurrency::FromInt(100));
    // Enter, edit and exit imitate the focus moving through the amount field, in the order a
    // person causes them.
    box.AmountEnter();
    box.EditAmount(TCurrency::FromInt(200));
    box.AmountExit();
    ASSERT_TRUE(box.Save());
    // The 200 typed in is converted back for storing: 200 * 7.45 = 1490.
    EXPECT_EQ(TCurrency::VarToCurrencyDef(Value(QStringLiteral("SELECT DepositAmount FROM FollowUp"
                                                               " WHERE FollowUpNumber = %1")
                                                    .arg(number)),
                                          TCurrency()),
              TCurrency::FromInt(1490));
    // With a reservation linked, entering the amount field gives no notice, unlike on the shared
    // task in the next test.
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join('|').toStdString();
    box.Close();
}

TEST_F(FollowUpBox, AnAmountOnASharedTaskMakesItADepositAfterTheMessage)
{
    // No guest is linked, so there is no reservation whose currency could apply. Entering the
    // field already gives the notice, before an amount is typed.
    const int number = Add({.Type = futInternal, .State = fusNew});
    LinkUser(number, 11);
    TFollowUpBoxXX box;
    ASSERT_TRUE(box.SetFollowUPNumber(number));
    box.SetFollowUpBoxStyle(fubsUpdateInternal);
    box.AmountEnter();
    EXPECT_EQ(prompter.Messages, QStringList{TFollowUpBoxXX::NoReservationMessage()});
    box.EditAmount(TCurrency::FromInt(50));
    box.AmountExit();
    // The type has changed in the box once the field is left. The stored row follows only with
    // Save, which is checked separately.
    EXPECT_EQ(box.Type(), futDeposit);
    ASSERT_TRUE(box.Save());
    EXPECT_EQ(Value(QStringLiteral("SELECT Type FROM FollowUp WHERE FollowUpNumber = %1").arg(number)).toInt(),
              int(futDeposit));
    box.Close();
}

TEST_F(FollowUpBox, AnEmptyNoteAsksYesStaysNoStoresNothing)
{
    AddWantedDepositWare();
    struct Case {
        int answer;
        bool closes;
    };
    // Yes means going on with the editing, so Save returns false and the box stays open. No gives
    // up the follow-up, so Save returns true although nothing was stored.
    for (const Case& c : {Case{mrYes, false}, Case{mrNo, true}}) {
        SCOPED_TRACE(c.answer);
        prompter.Messages.clear();
        prompter.Answers = {c.answer};
        const int before = Rows(QStringLiteral("FollowUp"), QStringLiteral("1 = 1"));
        TFollowUpBoxXX box;
        box.SetFollowUpType(futReservation);
        box.SetFollowUpState(fusNew);
        box.SetFollowUpBoxStyle(fubsNewLocked);
        box.AddReservation(100, 0);
        box.SetFollowUpBoxStyle(fubsNewLocked);
        ASSERT_TRUE(box.View().DepositFields);
        // Gives the box a change of its own while the note stays empty, so the question about the
        // missing text is what decides the outcome.
        box.EditPriority(3);
        EXPECT_EQ(box.Save(), c.closes);
        EXPECT_EQ(prompter.Messages, QStringList{TFollowUpBoxXX::NoTextQuestion()});
        // The row count must be the same after both answers, as a true result from Save does not
        // mean that a row was written here.
        EXPECT_EQ(Rows(QStringLiteral("FollowUp"), QStringLiteral("1 = 1")), before);
        box.Close();
    }
}

TEST_F(FollowUpBox, AMultiChangeOfThreeRowsWithOnlyThePriorityChangedChangesOnlyThePriority)
{
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber) VALUES (1, 101, 0)");
    QList<int> numbers;
    for (int i = 0; i < 3; ++i) {
        // The rows differ on purpose in state, hotel, note, deposit and user: hotels 5, 6 and 7,
        // deposits 0, 10 and 20, users 12, 13 and 12. If the box wrote one row's values to all,
        // the comparison below would show it.
        const int number = Add({.Type = futInternal,
                                .State = i == 0 ? int(fusNew) : int(fusChanged),
                                .Hotel = 5 + i,
                                .Note = QStringLiteral("Note %1").arg(i),
                                .Deposit = 10 * i});
        LinkUser(number, 12 + (i % 2));
        numbers << number;
    }
    // Taken before the box exists. Priority is left out because it is the one column that may
    // change.
    const QString before = Text(QStringLiteral("SELECT Date, Note, Shownname, Deviation, State, HotelNumber,"
                                               " DepositAmount FROM FollowUp ORDER BY FollowUpNumber"));
    const QList<int> usersBefore = Ints("SELECT UserIDNumber FROM PersonalFollowUpXTab ORDER BY FollowUpNumber");

    TFollowUpBoxXX box;
    box.SetFollowUpBoxStyle(fubsUpdateInternal);
    box.SetMultiChange(numbers);
    QList<std::pair<int, int>> steps;
    // Called once for each row with a zero-based index and the total, so three rows give 0, 1 and
    // 2 of 3.
    box.OnProgress = [&](int AIndex, int ACount) { steps << std::pair{AIndex, ACount}; };
    box.EditPriority(2);
    ASSERT_TRUE(box.Save());

    EXPECT_EQ(Ints("SELECT Priority FROM FollowUp ORDER BY FollowUpNumber"), (QList<int>{2, 2, 2}));
    // State is among the columns, so a multi change must not turn a new row into a changed one
    // either.
    EXPECT_EQ(Text(QStringLiteral("SELECT Date, Note, Shownname, Deviation, State, HotelNumber,"
                                  " DepositAmount FROM FollowUp ORDER BY FollowUpNumber")),
              before);
    EXPECT_EQ(Ints("SELECT UserIDNumber FROM PersonalFollowUpXTab ORDER BY FollowUpNumber"), usersBefore);
    // Room 1 exists and could be chosen, but no row may gain a room that nobody ticked.
    EXPECT_EQ(Rows(QStringLiteral("FollowupRoomsXtab"), QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(steps, (QList<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    box.Close();
}

TEST_F(FollowUpBox, TickingCategoriesDeviationOrRoomsCountsAsAChange)
{
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber) VALUES (1, 101, 0)");
    db.Exec("INSERT INTO Category (CategoryNumber, Text) VALUES (40, 'VIP')");
    StoreGlobal(hsEnableCategoryOnFollowupInVendrix, 1);
    // Hotel settings are cached, so without clearing, the box could still read the value from
    // before StoreGlobal.
    THotelSetupTX::CacheClear(true);
    // Each case has its edit, a query with %1 for the follow-up number, and the value expected.
    // The edits take a position in the list while the tables hold numbers: category 0 in the list
    // is stored as 40, and room 0 as room number 1, not as its door number 101.
    struct Case {
        const char* what;
        std::function<void(TFollowUpBoxXX&)> edit;
        const char* check;
        QVariant expected;
    };
    const Case cases[] = {
        {"Deviation", [](TFollowUpBoxXX& b) { b.EditDeviation(true); },
         "SELECT Deviation FROM FollowUp WHERE FollowUpNumber = %1", 1},
        {"a category", [](TFollowUpBoxXX& b) { b.CheckCategory(0, true); },
         "SELECT CategoryNumber FROM FollowupCategoryXTab WHERE FollowupNumber = %1", 40},
        {"a room", [](TFollowUpBoxXX& b) { b.CheckRoom(0, true); },
         "SELECT FK_RoomNumber FROM FollowupRoomsXtab WHERE FK_FollowupNumber = %1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a follow-up of its own, so a tick stored by one cannot satisfy the check
        // of another.
        const int number = Add({.Type = futInternal, .State = fusNew});
        LinkUser(number, 11);
        TFollowUpBoxXX box;
        ASSERT_TRUE(box.SetFollowUPNumber(number));
        box.SetFollowUpBoxStyle(fubsUpdateInternal);
        c.edit(box);
        EXPECT_TRUE(box.Changed());
        ASSERT_TRUE(box.Save());
        // Both sides are compared as integers, so a boolean column and a number column can share
        // the check. A missing row reads as 0 and fails, as each expected value is above 0.
        EXPECT_EQ(Value(QString::fromLatin1(c.check).arg(number)).toInt(), c.expected.toInt());
        box.Close();
    }
}

TEST_F(FollowUpBox, ACustomerTaskIsStoredWithoutStateAndShownName6)
{
    const int number = Add({.Type = futCustomer, .State = fusNew});
    LinkUser(number, 11);
    TFollowUpBoxXX box;
    ASSERT_TRUE(box.SetFollowUPNumber(number));
    box.SetFollowUpBoxStyle(fubsUpdateCustomer);
    box.EditNote(QStringLiteral("Send the contract"));
    ASSERT_TRUE(box.Save());
    const QString where = QStringLiteral(" FROM FollowUp WHERE FollowUpNumber = %1").arg(number);
    // Starts out as fusNew, so saving has to clear the state and not merely leave it alone.
    EXPECT_EQ(Value("SELECT State" + where).toInt(), int(fusNone));
    EXPECT_EQ(Value("SELECT Shownname" + where).toInt(), 6);
    box.Close();
}

TEST_F(FollowUpBox, ASecondBoxForTheSameNumberBringsTheFirstForward)
{
    const int number = Add({.Type = futInternal, .State = fusNew});
    TFollowUpBoxXX first;
    int broughtForward = 0;
    // Stands in for raising the window: the second box finds the first one by number and calls
    // this on it.
    first.OnBringToFront = [&] { ++broughtForward; };
    ASSERT_TRUE(first.SetFollowUPNumber(number));
    TFollowUpBoxXX second;
    // Loading is refused within the same process, so the second box keeps number 0 and must not be
    // used for editing. A box held by another process behaves differently: it loads, but
    // read-only.
    EXPECT_FALSE(second.SetFollowUPNumber(number));
    EXPECT_TRUE(second.AllreadyOpen());
    EXPECT_EQ(second.FollowUPNumber(), 0);
    EXPECT_EQ(broughtForward, 1);
    EXPECT_EQ(TFollowUpBoxXX::FindFollowUpBox(number), &first);
    first.Close();
    // Close takes the box off the list of open boxes, after which the number can be opened again.
    EXPECT_EQ(TFollowUpBoxXX::FindFollowUpBox(number), nullptr);
}

TEST_F(FollowUpBox, WithoutAWantedDepositWareTheDepositFieldsNeverShow)
{
    // The case without the ware must come first, because the ware added in the second round stays
    // in the table.
    for (bool ware : {false, true}) {
        SCOPED_TRACE(ware);
        if (ware)
            AddWantedDepositWare();
        const int number = Add({.Type = futReservation, .State = fusNew});
        LinkGuest(number, 100, 0);
        TFollowUpBoxXX box;
        ASSERT_TRUE(box.SetFollowUPNumber(number));
        box.AddReservation(100, 0);
        box.SetFollowUpBoxStyle(fubsUpdateReservation);
        EXPECT_EQ(box.View().DepositFields, ware);
        box.Close();
    }
}

TEST_F(FollowUpBox, DoneIsWrittenAtTheClickAndStaysWhenTheBoxClosesWithoutSaving)
{
    const int number = Add({.Type = futInternal, .State = fusNew});
    LinkUser(number, 11);
    {
        TFollowUpBoxXX box;
        ASSERT_TRUE(box.SetFollowUPNumber(number));
        box.SetFollowUpBoxStyle(fubsUpdateInternal);
        ASSERT_TRUE(box.View().DoneVisible);
        // Writes state, user and time at once. Save is left out on purpose, so the values read
        // after the block can only come from this call.
        box.Done();
        EXPECT_EQ(box.View().StateText, "DONE");
        box.Close();
    }
    const QString where = QStringLiteral(" FROM FollowUp WHERE FollowUpNumber = %1").arg(number);
    EXPECT_EQ(Value("SELECT State" + where).toInt(), int(fusDone));
    EXPECT_EQ(Value("SELECT CompletedBy" + where).toInt(), kSignedIn);
    EXPECT_FALSE(Value("SELECT CompletedDate" + where).isNull());
}

TEST_F(FollowUpBox, ABoxInAnotherProcessHoldingTheLeaseMakesThisOneReadOnly)
{
    const int number = Add({.Type = futInternal, .State = fusNew, .Note = QStringLiteral("Kept")});
    LinkUser(number, 11);
    QProcess peer;
    // The other process gets the same connection string, so both work on the same database and see
    // each other's leases. The program's path comes from the build as a macro.
    peer.start(QStringLiteral(FOLLOWUP_BOX_PEER), {db.ConnectionString()});
    ASSERT_TRUE(peer.waitForStarted(10000));
    // Sends one command and waits for one line in reply. Each wait is limited to 20 seconds, and a
    // silent or ended peer gives "<no answer>", which fails the comparison instead of hanging the
    // test.
    const auto ask = [&](const QByteArray& ALine) {
        peer.write(ALine + '\n');
        while (!peer.canReadLine())
            if (!peer.waitForReadyRead(20000))
                return QByteArray("<no answer>");
        return peer.readLine().trimmed();
    };
    // Waits until the peer is up and answering before it is told to open the follow-up. It must
    // hold the lease before the box below loads the same number.
    ASSERT_EQ(ask("ping"), "ready");
    ASSERT_EQ(ask("open " + QByteArray::number(number)), "held");
    {
        TFollowUpBoxXX box;
        // Loading succeeds although the lease is taken, so the contents can be read. The user gets
        // one message, and the view has Save and Done disabled.
        ASSERT_TRUE(box.SetFollowUPNumber(number));
        EXPECT_TRUE(box.View().HeldElsewhere);
        EXPECT_FALSE(box.View().SaveEnabled);
        EXPECT_FALSE(box.View().DoneEnabled);
        EXPECT_EQ(prompter.Messages, QStringList{TFollowUpBoxXX::AlreadyOpenMessage()});
        box.EditNote(QStringLiteral("Changed"));
        // Save and Done are called directly, past the disabled buttons, to show that the box
        // itself refuses to write. The note and state read afterwards must be the ones from the
        // start.
        EXPECT_FALSE(box.Save());
        box.Done();
        box.Close();
    }
    const QString where = QStringLiteral(" FROM FollowUp WHERE FollowUpNumber = %1").arg(number);
    EXPECT_EQ(Value("SELECT Note" + where).toString(), "Kept");
    EXPECT_EQ(Value("SELECT State" + where).toInt(), int(fusNew));
    // Once the other box is closed the lease is free.
    ASSERT_EQ(ask("close"), "closed");
    TDbState* state = TXState::Get(QStringLiteral("FollowUpBox.Holder"), nullptr, false);
    // Asks the lease service itself, with the number as text for the key, before a new box takes
    // the lease again.
    EXPECT_FALSE(TLeaseService::Holder(TFollowUpBoxXX::LeaseKind(), QString::number(number), state).Held);
    TXState::Drop(state, false);
    TFollowUpBoxXX box;
    ASSERT_TRUE(box.SetFollowUPNumber(number));
    EXPECT_FALSE(box.View().HeldElsewhere);
    box.Close();
    peer.write("quit\n");
    // Lets the peer end by itself, since destroying a QProcess that is still running kills the
    // program.
    peer.waitForFinished(10000);
}

} // namespace

} // namespace vendrix
