// A card swiped while the reservation search result is open, on the engine under
// test: a Roger key card is assigned to the selected row's stay in one committed
// unit once the user with the check-in right confirmed room and guest; every other
// card goes on to the next subscriber. The lock system is a fake that writes a
// probe row on the unit it is given, so a commit and a roll-back can be seen.

#include "core/Passwords.h"
#include "data/DbState.h"
#include "data/PoolFixture.h"
#include "data/PoolMeta.h"
#include "data/framework/RoomInterfaces.h"
#include "frontdesk/commands/KeyCardRight.h"
#include "schema/DatabaseSchema.h"
#include "search/SearchResultKeyCardHandler.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "support/RecordingLog.h"
#include "wares/CardTemplates.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace vendrix {

namespace {

const QString kRogerCard = QStringLiteral(";R4571234567890123=2812?");
const QString kBonusCard = QStringLiteral(";B100200300?");
const QString kLoginCard = QStringLiteral(";L77?");

// Card kinds by the card's second character.
class TFakeTemplates : public ICardTemplates {
public:
    TCardTypeSet SuggestCardType(const QString& ACard, int AHotel) override
    {
        Hotels << AHotel;
        switch (ACard.size() > 1 ? ACard.at(1).toLatin1() : 0) {
        case 'R':
            return {ctRoger};
        case 'B':
            return {ctBonus};
        case 'L':
            return {ctLogin};
        default:
            return {};
        }
    }
    int SuggestPK_CardTemplate(const QString&, int, TCardType) override { return 0; }
    int GetTemplate(const QString&, int, TCardType, bool, TCardTypeSet& AKinds, QHash<QString, QString>& ATags) override
    {
        AKinds = {};
        ATags.clear();
        return 0;
    }
    QList<int> Hotels;
};

// The lock system: writes the room on the unit, then answers as told.
class TFakeLockSystem : public TNoRoomInterfaces {
public:
    enum TAnswer { aAssign, aRefuse, aRaise };
    bool AssignRogerCard(TDbState* AState, const QString& ACardString, const TRogerKey& AKey) override
    {
        Cards << ACardString;
        Keys << AKey;
        Units << (AState && AState->PoolStateItem ? AState->PoolStateItem->PoolMeta().InstanceName() : QString());
        AState->Execute(QStringLiteral("INSERT INTO KeyCardProbe (Room) VALUES (%1)").arg(AKey.RoomNumber.toInt()));
        if (Answer == aRaise)
            throw std::runtime_error(("lock system refused card " + ACardString).toStdString());
        return Answer == aAssign;
    }
    TAnswer Answer = aAssign;
    QStringList Cards;
    QList<TRogerKey> Keys;
    QStringList Units;
};

// Answers a confirmation as told and OK to anything else; keeps what it showed.
class TAnsweringPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        Types << AType;
        Parents << ACenterOver;
        return AType == mtConfirmation ? (Confirm ? mrYes : mrNo) : mrOk;
    }
    bool Confirm = true;
    QStringList Messages;
    QList<TMsgDlgType> Types;
    QList<QObject*> Parents;
};

class SearchKeyCardDb : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update([](const QString&) {});
        db.Exec("CREATE TABLE KeyCardProbe (Room INTEGER)");
        TPersonelAccessFX::Shared().Invalidate();
        const int hotel = Scalar("SELECT HotelNumber FROM Customer WHERE CustomerNumber = 1");
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted)"
                               " VALUES (41, 'CLERK', 'F', 'CLERK', '%1', 4, 1, 1, 0)")
                    .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (41, %1)")
                    .arg(department));
        db.Exec("INSERT INTO PersonelHotelXTab (FK_UserIdNumber, FK_HotelCustomerNumber) VALUES (41, 1)");
        ASSERT_EQ(
            GetLoginSMX()->Login(afExecVendrix, QStringLiteral("CLERK"), QStringLiteral("Secret-1"), department, hotel),
            erNone);
        SetRoomInterfaces(&lockSystem);
        TDialog::SetPrompter(&prompter);

        row.ReferenceNumber = 1234;
        row.GuestNumber = 2;
        row.Status = rsInhouse;
        row.RoomNumber = QStringLiteral("12");
        row.LastName = QStringLiteral("Hansen");
        row.FirstName = QStringLiteral("Eva");
        row.Adults = 2;
        row.Child1 = 1;
        row.Child2 = 0;
        row.DepartureDate = QDateTime(QDate(2026, 12, 31), QTime(0, 0));
        row.DepartureTime = QTime(11, 30);

        handler.SelectedRow = [this]() { return selected ? std::optional<TRogerKey>(row) : std::nullopt; };
        handler.IsActiveWindow = [this]() { return active; };
        handler.SetWaitCursor = [this](bool AWait) { cursor << AWait; };
        handler.MessageParent = &form;
    }

    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        SetRoomInterfaces(nullptr);
        GetLoginSMX()->Logout(false, false);
        TPersonelAccessFX::Shared().Invalidate();
        TPoolTest::TearDown();
    }

    // The user's check-in right: below 0 no rights row (read and write).
    void CheckInRight(int AAccess)
    {
        db.Exec("DELETE FROM PersonelAccess WHERE UserIdNumber = 41");
        if (AAccess >= 0)
            db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                                   " VALUES (41, %1, %2, %3)")
                        .arg(int(ppReception))
                        .arg(TKeyCardRight::kCheckInFunction)
                        .arg(AAccess));
        TPersonelAccessFX::Shared().Invalidate();
    }

    // A swipe as the reader reports it; whether the notice was kept.
    bool Swipe(const QString& ACard)
    {
        bool stop = false;
        QString card = ACard;
        handler.NotifyHandler(ntCardReadStart, nullptr, stop);
        EXPECT_FALSE(stop) << "a card being read is every subscriber's news";
        handler.NotifyHandler(ntCardReadDone, &card, stop);
        return stop;
    }

    int Written() { return Scalar("SELECT COUNT(*) FROM KeyCardProbe"); }

    TFakeLockSystem lockSystem;
    TAnsweringPrompter prompter;
    TSearchResultKeyCardHandler handler;
    QObject form;
    TRogerKey row;
    bool selected = true;
    bool active = true;
    QList<bool> cursor;
};

TEST_F(SearchKeyCardDb, ARogerCardOnAnInHouseRowWithRoomIsAssignedOnceAndCommitted)
{
    const TServiceInstall<TCardTemplates, ICardTemplates> templates(std::make_shared<TFakeTemplates>());

    EXPECT_TRUE(Swipe(kRogerCard));

    EXPECT_EQ(handler.LastOutcome(), TSearchResultKeyCardHandler::kcoAssigned);
    ASSERT_EQ(lockSystem.Keys.size(), 1);
    const TRogerKey& key = lockSystem.Keys.first();
    EXPECT_EQ(lockSystem.Cards, QStringList{kRogerCard});
    EXPECT_EQ(key.ReferenceNumber, 1234);
    EXPECT_EQ(key.GuestNumber, 2);
    EXPECT_EQ(key.RoomNumber, QStringLiteral("12"));
    EXPECT_EQ(key.Status, rsInhouse);
    EXPECT_EQ(key.LastName, QStringLiteral("Hansen"));
    EXPECT_EQ(key.FirstName, QStringLiteral("Eva"));
    EXPECT_EQ(key.Adults, 2);
    EXPECT_EQ(key.Child1, 1);
    EXPECT_EQ(key.Child2, 0);
    EXPECT_EQ(key.DepartureDate.date(), QDate(2026, 12, 31));
    EXPECT_EQ(key.DepartureTime, QTime(11, 30));
    EXPECT_EQ(lockSystem.Units, QStringList{TSearchResultKeyCardHandler::UnitName()});
    EXPECT_EQ(Scalar("SELECT Room FROM KeyCardProbe"), 12) << "the unit was committed";
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Make a key card for room 12, guest Hansen, Eva?")});
    EXPECT_EQ(prompter.Parents, QList<QObject*>{&form});
    EXPECT_EQ(cursor, (QList<bool>{true, false}));
    EXPECT_EQ(std::static_pointer_cast<TFakeTemplates>(TCardTemplates::Get())->Hotels, QList<int>{-1});
}

TEST_F(SearchKeyCardDb, NothingIsAssignedWithoutEveryConditionAndOnlyAKeyCardIsKept)
{
    const TServiceInstall<TCardTemplates, ICardTemplates> templates(std::make_shared<TFakeTemplates>());
    const QString refused = QStringLiteral("No key card is made for a cancelled, no-show or out-of-house reservation.");
    const QString noRight = QStringLiteral("You have no right to make key cards.");
    const QString error = QStringLiteral("Error assigning card");
    using H = TSearchResultKeyCardHandler;
    struct Case {
        const char* Name;
        QString Card;
        QString Room;
        TReservationStatus Status;
        int Access; // the check-in right; below 0 no row
        bool Active, Selected, Confirm;
        bool Kept;
        H::TOutcome Outcome;
        QString Message;
        bool Asked;
    } const cases[] = {
        {"room 12, confirmed status", kRogerCard, "12", rsConfirmed, alReadWrite, true, true, true, true,
         H::kcoAssigned, QString(), true},
        {"no room", kRogerCard, "0", rsInhouse, -1, true, true, true, true, H::kcoFailed, error, false},
        {"empty room", kRogerCard, "", rsInhouse, -1, true, true, true, true, H::kcoFailed, error, false},
        {"no row selected", kRogerCard, "12", rsInhouse, -1, true, false, true, true, H::kcoFailed, error, false},
        {"bonus card", kBonusCard, "12", rsInhouse, -1, true, true, true, false, H::kcoPassedOn, QString(), false},
        {"login card", kLoginCard, "12", rsInhouse, -1, true, true, true, false, H::kcoPassedOn, QString(), false},
        {"unknown card", QStringLiteral("12345"), "12", rsInhouse, -1, true, true, true, false, H::kcoPassedOn,
         QString(), false},
        {"cancelled", kRogerCard, "12", rsCancelled, -1, true, true, true, true, H::kcoRefused, refused, false},
        {"no-show", kRogerCard, "12", rsNoShow, -1, true, true, true, true, H::kcoRefused, refused, false},
        {"out of house", kRogerCard, "12", rsOutOfHouse, -1, true, true, true, true, H::kcoRefused, refused, false},
        {"no check-in right", kRogerCard, "12", rsInhouse, alNoAccess, true, true, true, true, H::kcoNoRight, noRight,
         false},
        {"read-only check-in right", kRogerCard, "12", rsInhouse, alReadOnly, true, true, true, true, H::kcoNoRight,
         noRight, false},
        {"declined", kRogerCard, "12", rsInhouse, -1, true, true, false, true, H::kcoDeclined, QString(), true},
        {"inactive window", kRogerCard, "12", rsInhouse, -1, false, true, true, false, H::kcoNone, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec("DELETE FROM KeyCardProbe");
        CheckInRight(c.Access);
        row.RoomNumber = c.Room;
        row.Status = c.Status;
        active = c.Active;
        selected = c.Selected;
        prompter.Confirm = c.Confirm;
        prompter.Messages.clear();
        lockSystem.Keys.clear();
        cursor.clear();

        EXPECT_EQ(Swipe(c.Card), c.Kept);

        const bool assigned = c.Outcome == H::kcoAssigned;
        EXPECT_EQ(handler.LastOutcome(), c.Outcome);
        EXPECT_EQ(lockSystem.Keys.size(), assigned ? 1 : 0);
        EXPECT_EQ(Written(), assigned ? 1 : 0);
        QStringList shown;
        if (c.Asked)
            shown << QStringLiteral("Make a key card for room %1, guest Hansen, Eva?").arg(c.Room);
        if (!c.Message.isEmpty())
            shown << c.Message;
        EXPECT_EQ(prompter.Messages, shown);
        EXPECT_EQ(cursor, (QList<bool>{true, false})) << "the wait cursor goes whatever the card";
    }
}

TEST_F(SearchKeyCardDb, AFailedAssignmentRollsBackAndNeverLogsTheCard)
{
    const TServiceInstall<TCardTemplates, ICardTemplates> templates(std::make_shared<TFakeTemplates>());
    for (const auto answer : {TFakeLockSystem::aRefuse, TFakeLockSystem::aRaise}) {
        SCOPED_TRACE(answer == TFakeLockSystem::aRefuse ? "refused" : "raised");
        lockSystem.Answer = answer;
        lockSystem.Keys.clear();
        prompter.Messages.clear();
        prompter.Types.clear();
        TRecordingLog log;
        TAbstractLogBase* previous = GetGlobalLog();
        SetGlobalLog(&log);

        EXPECT_TRUE(Swipe(kRogerCard));

        SetGlobalLog(previous);
        EXPECT_EQ(handler.LastOutcome(), TSearchResultKeyCardHandler::kcoFailed);
        EXPECT_EQ(lockSystem.Keys.size(), 1);
        EXPECT_EQ(Written(), 0) << "what the lock system wrote was rolled back";
        ASSERT_EQ(prompter.Messages.size(), 2);
        EXPECT_EQ(prompter.Messages.last(), QStringLiteral("Error assigning card"));
        EXPECT_EQ(prompter.Types.last(), mtError);
        ASSERT_FALSE(log.Posted.empty());
        for (size_t i = 0; i < log.Posted.size(); ++i) {
            const auto* lines = dynamic_cast<const TStringListLog*>(log.Posted[i].get());
            const QString text = log.Posted[i]->MethodName + (lines ? lines->StringList.join(u'\n') : QString());
            EXPECT_FALSE(text.contains(QStringLiteral("4571234567890123"))) << text.toStdString();
        }
    }
}

TEST_F(SearchKeyCardDb, CardReadsEndingWithoutACardResetTheCursorAndAreNotKept)
{
    for (const TNotificationType kind : {ntCardReadCancel, ntCardReadError}) {
        cursor.clear();
        bool stop = false;
        handler.NotifyHandler(ntCardReadStart, nullptr, stop);
        handler.NotifyHandler(kind, nullptr, stop);
        EXPECT_FALSE(stop);
        EXPECT_EQ(cursor, (QList<bool>{true, false})) << NotificationTypeName(kind).toStdString();
    }
    cursor.clear();
    bool stop = false;
    handler.NotifyHandler(ntLogin, nullptr, stop);
    handler.NotifyHandler(ntCardReadDone, nullptr, stop);
    EXPECT_FALSE(stop);
    EXPECT_EQ(cursor, QList<bool>{false});
    EXPECT_TRUE(lockSystem.Keys.isEmpty());
}

} // namespace

} // namespace vendrix
