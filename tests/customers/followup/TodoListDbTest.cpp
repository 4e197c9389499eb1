// The to-do list without its window: the records of both grids, the arrangement a
// user keeps, which rows a drag or a multi change takes, and the actions on the
// selected rows, each writing all of its rows or none.

#include "FollowUpFixture.h"
#include "core/OrvantaException.h"
#include "customers/followup/FollowUpMX.h"
#include "customers/followup/NewFollowupXX.h"
#include "data/sets/BaseQuery.h"
#include "support/RecordingPrompter.h"

namespace vendrix {

namespace {

class TodoList : public TFollowUpTest {
protected:
    void SetUp() override
    {
        TFollowUpTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("TodoList.Create"));
            TDatabaseSchema::CreateTables(work.State(),
                                          {QStringLiteral("ReservationMain"), QStringLiteral("Segments"),
                                           QStringLiteral("Personel"), QStringLiteral("ReservationAddress"),
                                           QStringLiteral("ReservationAddressXTab")});
            work.Commit();
        }
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, ReservationType) VALUES (100, 0)");
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, ReservationType) VALUES (200, 7)");
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TNewFollowupXX::SetOpenList(nullptr);
        TFollowUpTest::TearDown();
    }
    TTodoRow Row(TFollowUpType AType, TFollowUpState AState = fusNew)
    {
        const int number = Add({int(AType), int(AState)});
        LinkUser(number, kSignedIn);
        return {number, AType, AState, 0, 0};
    }
    int State(const TTodoRow& ARow)
    {
        return Scalar(QStringLiteral("SELECT State FROM FollowUp WHERE FollowUpNumber = %1").arg(ARow.FollowUpNumber));
    }
    QList<int> Listed(const TNewFollowupXX& AList, bool ADone = false)
    {
        TBaseQuery q;
        if (ADone)
            AList.SelectDone(q);
        else
            AList.SelectTodo(q);
        q.Open();
        QList<int> numbers;
        for (q.First(); !q.Eof(); q.Next())
            numbers << q.FieldByName(QStringLiteral("FollowUpNumber")).toInt();
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
    void Setting(TSetting ASetting, bool AOn) { ASSERT_TRUE(THotelSetupTX::SetSettingBool(ASetting, AOn, 0)); }
    // Records every message and answers Yes to every question.
    struct TYesPrompter : TRecordingPrompter {
        int MessageDLG(QObject* AOwner, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                       int AHelp) override
        {
            TRecordingPrompter::MessageDLG(AOwner, AMsg, AType, AButtons, AHelp);
            return AType == mtConfirmation ? mrYes : mrOk;
        }
    } prompter;
};

TEST_F(TodoList, TheRecordsOfBothGridsStartAsTheListShows)
{
    TNewFollowupXX list(1);
    const TFollowUpSelectRec& todo = list.TodoRecord();
    const TFollowUpSelectRec& done = list.DoneRecord();
    EXPECT_EQ(todo.FXName, QStringLiteral("UnDone"));
    EXPECT_EQ(done.FXName, QStringLiteral("Done"));
    EXPECT_EQ(todo.UserIDNumber, kSignedIn);
    EXPECT_EQ(todo.FollowUpState, fusNone);
    EXPECT_EQ(done.FollowUpState, fusDone);
    EXPECT_EQ(todo.ShowState, fussUntil);
    EXPECT_EQ(done.ShowState, fussDate);
    EXPECT_TRUE(todo.ExcludeDone);
    EXPECT_FALSE(done.ExcludeDone);
    EXPECT_EQ(done.DateField, QStringLiteral("CompletedDate"));
    EXPECT_EQ(todo.MustByCompletedBy, 0);
    EXPECT_EQ(done.MustByCompletedBy, kSignedIn);
    EXPECT_EQ(todo.SystemDate, QDate(2026, 6, 10));
    EXPECT_EQ(list.Types(), (TFollowUpTypeSet{futReservation, futInternal, futPersonal, futCallSlip}));
    EXPECT_FALSE(list.HotelNameShown());
}

TEST_F(TodoList, AllHotelsSelectHotelMinusOneAndShowTheHotelName)
{
    const TTodoRow here = Row(futInternal);
    const int there = Add({int(futInternal), int(fusNew), kDay, 2});
    LinkUser(there, kSignedIn);
    TNewFollowupXX list(1);
    list.SetHotelNumber(-1);
    EXPECT_EQ(list.TodoRecord().HotelNumber, -1);
    EXPECT_EQ(list.DoneRecord().HotelNumber, -1);
    EXPECT_TRUE(list.HotelNameShown());
    EXPECT_EQ(Listed(list), (QList<int>{here.FollowUpNumber, there}));
}

TEST_F(TodoList, NoReservationTypeTickedListsAsAllEightDo)
{
    const int single = Add({int(futReservation)});
    LinkUser(single, kSignedIn);
    LinkGuest(single, 100, 0);
    const int other2 = Add({int(futReservation)});
    LinkUser(other2, kSignedIn);
    LinkGuest(other2, 200, 0);
    TNewFollowupXX list(1);
    const QList<int> all = Listed(list);
    EXPECT_EQ(all, (QList<int>{single, other2}));
    list.SetReservationTypes({});
    EXPECT_EQ(list.EffectiveReservationTypes(), TNewFollowupXX::AllReservationTypes());
    EXPECT_EQ(Listed(list), all);
    list.SetReservationTypes({rtSingle});
    EXPECT_EQ(Listed(list), QList<int>{single});
}

TEST_F(TodoList, ADragToDoneIsRefusedForDepositsAndAMultiChangeSkipsThem)
{
    const struct {
        const char* Why;
        QList<TTodoRow> Rows;
        bool MayDrag;
        QList<int> Changed;
    } cases[] = {
        {"nothing selected", {}, false, {}},
        {"one deposit", {{1, futDeposit, fusNew}}, false, {}},
        {"a cancelled deposit state", {{2, futInternal, fusCanceledDeposits}}, false, {2}},
        {"one shared task", {{3, futInternal, fusNew}}, true, {3}},
        {"a shared task and a deposit", {{3, futInternal, fusNew}, {1, futDeposit, fusNew}}, false, {3}},
        {"only deposits, withdrawn deposits and faxes",
         {{1, futDeposit, fusNew}, {4, futDepositXChancelled, fusNew}, {5, futFAX, fusNew}},
         false,
         {}},
        {"private and reservation", {{6, futPersonal, fusNew}, {7, futReservation, fusChanged}}, true, {6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(TNewFollowupXX::MayDragToDone(c.Rows), c.MayDrag);
        EXPECT_EQ(TNewFollowupXX::MultiChangeNumbers(c.Rows), c.Changed);
    }
}

TEST_F(TodoList, WithTheBoxAtCompleteThreeDraggedRowsShowTheBoxForTheFirstOnly)
{
    for (bool box : {false, true}) {
        SCOPED_TRACE(box);
        Setting(hsFollowUpShowBoxAtComplete, box);
        const QList<TTodoRow> rows{Row(futInternal), Row(futPersonal), Row(futReservation)};
        QList<int> shown;
        TNewFollowupXX list(1);
        ASSERT_TRUE(list.CompleteByDrag(rows, [&](const TTodoRow& ARow) {
            shown << ARow.FollowUpNumber;
            EXPECT_EQ(State(rows[1]), int(fusNew)) << "the box shows before the others are written";
        }));
        EXPECT_EQ(shown, box ? QList<int>{rows[0].FollowUpNumber} : QList<int>{});
        EXPECT_EQ(State(rows[0]), box ? int(fusNew) : int(fusDone)) << "the box completes its own row";
        EXPECT_EQ(State(rows[1]), int(fusDone));
        EXPECT_EQ(State(rows[2]), int(fusDone));
    }
}

TEST_F(TodoList, EachActionWritesAllItsRowsOrNoneAndShowsTheRealError)
{
    const struct {
        const char* Why;
        std::function<bool(TNewFollowupXX&, const QList<TTodoRow>&)> Act;
        TFollowUpState Start;
        TFollowUpState After;
    } cases[] = {
        {"Done", [](TNewFollowupXX& L, const QList<TTodoRow>& R) { return L.Complete(R); }, fusNew, fusDone},
        {"drag to done", [](TNewFollowupXX& L, const QList<TTodoRow>& R) { return L.CompleteByDrag(R, {}); }, fusNew,
         fusDone},
        {"Cancel", [](TNewFollowupXX& L, const QList<TTodoRow>& R) { return L.Cancel(R); }, fusNew, fusCanclled},
        {"reactivate", [](TNewFollowupXX& L, const QList<TTodoRow>& R) { return L.Reactivate(R); }, fusDone,
         fusChanged},
    };
    for (const auto& c : cases) {
        for (bool failSecond : {false, true}) {
            SCOPED_TRACE(std::string(c.Why) + (failSecond ? " failing on the second row" : ""));
            prompter.Messages.clear();
            const QList<TTodoRow> rows{Row(futInternal, c.Start), Row(futPersonal, c.Start), Row(futCustomer, c.Start)};
            TNewFollowupXX list(1);
            int written = 0;
            list.SetRowState = [&](TDbState* AState, int ANumber, TFollowUpState AValue) {
                if (failSecond && ++written == 2)
                    throw EOrvantaException({}, {}, QStringLiteral("Deadlock on follow-up %1").arg(ANumber));
                TFollowUpMX::UpdateFollowupState(AState, ANumber, AValue);
            };
            EXPECT_EQ(c.Act(list, rows), !failSecond);
            for (const TTodoRow& row : rows)
                EXPECT_EQ(State(row), int(failSecond ? c.Start : c.After)) << row.FollowUpNumber;
            if (failSecond) {
                ASSERT_FALSE(prompter.Messages.isEmpty());
                EXPECT_EQ(prompter.Messages.last(),
                          QStringLiteral("Deadlock on follow-up %1").arg(rows[1].FollowUpNumber));
            }
            EXPECT_FALSE(prompter.Messages.contains(QStringLiteral("Task already locked by another user!")));
        }
    }
}

TEST_F(TodoList, DoneAndCancelLeaveTheRowsTheyDoNotTake)
{
    const TTodoRow deposit = Row(futDeposit);
    const TTodoRow reservation = Row(futReservation);
    const TTodoRow shared = Row(futInternal);
    TNewFollowupXX list(1);
    ASSERT_TRUE(list.Cancel({deposit, reservation, shared}));
    EXPECT_EQ(State(deposit), int(fusNew));
    EXPECT_EQ(State(reservation), int(fusNew)) << "a reservation to-do is not cancelled here";
    EXPECT_EQ(State(shared), int(fusCanclled));
    ASSERT_TRUE(list.Complete({deposit, reservation}));
    EXPECT_EQ(State(deposit), int(fusNew)) << "a wanted deposit is done by its payment";
    EXPECT_EQ(State(reservation), int(fusDone));

    prompter.Messages.clear();
    EXPECT_FALSE(list.Cancel({}));
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("You have not selected any todo")});
}

TEST_F(TodoList, TheArrangementIsWrittenAndReadBack)
{
    const QString key = TNewFollowupXX::SettingsKey();
    EXPECT_EQ(key, QStringLiteral("VendrixFollowupForm"));
    const struct {
        const char* Why;
        TFollowUpShowState Show;
        bool AllUsers;
        TReservationTypeSet ResTypes;
        TFollowUpTypeSet Types;
        const char* ResTypeText;
        const char* TypesText;
    } cases[] = {
        {"all", fussAll, true, TNewFollowupXX::AllReservationTypes(), TNewFollowupXX::DefaultTypes(), "", "8,12"},
        {"date", fussDate, false, {rtSingle, rtOther2}, {futInternal}, "1,2,3,4,5,6", "1,4,8,12,13"},
        {"until", fussUntil, false, {}, {futReservation}, "0,1,2,3,4,5,6,7", "3,4,8,12,13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TNewFollowupXX stored(1);
        stored.SetShowState(c.Show);
        stored.SetShowAllUsers(c.AllUsers);
        stored.SetReservationTypes(c.ResTypes);
        stored.SetTypes(c.Types);
        stored.SetNotesShown(true);
        TIniText ini;
        stored.WriteSettings(ini, key);
        EXPECT_EQ(ini.ReadBool(key, QStringLiteral("All"), false), c.Show == fussAll);
        EXPECT_EQ(ini.ReadString(key, QStringLiteral("ReservationType")), QString::fromLatin1(c.ResTypeText));
        EXPECT_EQ(ini.ReadString(key, QStringLiteral("TypesNew")), QString::fromLatin1(c.TypesText));

        TNewFollowupXX read(1);
        ASSERT_TRUE(read.ReadSettings(TIniText(ini.Text()), key));
        EXPECT_EQ(read.ShowState(), c.Show);
        EXPECT_EQ(read.ShowAllUsers(), c.AllUsers);
        EXPECT_EQ(read.EffectiveReservationTypes(), stored.EffectiveReservationTypes());
        EXPECT_EQ(read.Types(), c.Types);
        EXPECT_TRUE(read.NotesShown());
    }
    TNewFollowupXX none(1);
    EXPECT_FALSE(none.ReadSettings(TIniText(), key));
    EXPECT_EQ(none.ShowState(), fussUntil);
}

TEST_F(TodoList, TheRefreshProcedureRefreshesTheOpenListAndAlwaysAnswersTrue)
{
    EXPECT_FALSE(TNewFollowupXX::ListOpen());
    EXPECT_TRUE(TNewFollowupXX::UpdateFollowupScreen()) << "no list open: nothing happens";
    // An open list counts the refreshes it is sent.
    struct TList : QObject {
        int Refreshed = 0;
        bool event(QEvent* AEvent) override
        {
            Refreshed += AEvent->type() == TNewFollowupXX::RefreshEventType();
            return QObject::event(AEvent);
        }
    };
    {
        TList list;
        TNewFollowupXX::SetOpenList(&list);
        EXPECT_TRUE(TNewFollowupXX::UpdateFollowupScreen());
        EXPECT_EQ(list.Refreshed, 1);
    }
    EXPECT_FALSE(TNewFollowupXX::ListOpen()) << "a list gone is no longer open";
    EXPECT_TRUE(TNewFollowupXX::UpdateFollowupScreen());
}

} // namespace

} // namespace vendrix
