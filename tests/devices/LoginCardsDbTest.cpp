// Login cards on both engines over the whole schema: a card assigned to a user in
// the user administration logs that user in, a deleted card or a disabled kind
// no longer does, a card given back to the same user reopens its link, and the
// ordinary login refuses the stored hash typed as a password. A login card swiped
// at a card reader on a serial line (the simulator's pseudo-terminal) logs its
// user in; an unreadable swipe, a garbled line and an absent reader log nobody in.

#include "DeviceSimProcess.h"
#include "data/PoolFixture.h"
#include "data/XState.h"
#include "core/Passwords.h"
#include "devices/cards/CardLinksFX.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/cards/LineCardReader.h"
#include "devices/cards/LoginCardMX.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/LoginThrottle.h"
#include "session/Notification.h"
#include "settings/HotelSetupTX.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

class LoginCards : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        THotelSetupTX::SystemDateReload();
        TLoginThrottle::SetSleeper([](int) {});
        THotelSetupTX::SetSettingInt(hsLoginLockoutAfter, 0, 0);
        department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        hash = TString::MakePasswordHash(QStringLiteral("Secret-1"));
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (100, 'CLERK', 'Ida',"
                               " 'Hansen', '%1', 4, 0, 1, 0)")
                    .arg(hash));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (100, %1)")
                    .arg(department));
        db.Exec("UPDATE CardType SET Enabled = 1 WHERE Type = 4");
    }
    void TearDown() override
    {
        TLoginThrottle::SetSleeper({});
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    static void Work(const std::function<void(TDbState*)>& AWork)
    {
        TXStateGuard unit(QStringLiteral("LoginCards"));
        AWork(unit.State());
        unit.Commit();
    }
    TLoginError CardLogin(const QString& ACard)
    {
        TLoginSMX login;
        return login.LoginViaCard(afExecVendrix, ACard, department, 1);
    }

    int department = 0;
    QString hash;
};

// The card reads broadcast while it listens: "start", "done <track>", "error".
class TCardReads : public TNotifySubscriberBase {
public:
    TCardReads() { GetNotificationSMX()->Add(this, {ntCardReadStart, ntCardReadDone, ntCardReadError}); }
    ~TCardReads() override { GetNotificationSMX()->Remove(this); }
    QString ClassName() const override { return QStringLiteral("TCardReads"); }
    void NotifyHandler(void*, TNotificationType AEvent, void* AData, bool&) override
    {
        if (AEvent == ntCardReadStart)
            Reads << QStringLiteral("start");
        else if (AEvent == ntCardReadDone)
            Reads << QStringLiteral("done ") + *static_cast<const QString*>(AData);
        else
            Reads << QStringLiteral("error");
    }
    QStringList Reads;
};

} // namespace

TEST_F(LoginCards, LoginCardsSwipedAtALineReaderLogTheirUserIn)
{
    Work([](TDbState* AState) { TLoginCardMX::AssignCard(AState, QStringLiteral("LC-1001"), 100); });
    TDeviceSimProcess sim(
        TDeviceSimProcess::Pty,
        {{QStringLiteral("cardReader"),
          QJsonObject{{QStringLiteral("swipes"), QJsonArray{QStringLiteral("LC-1001"), false}}}}},
        QJsonArray{QJsonObject{{QStringLiteral("op"), QStringLiteral("CardReaderPoll")},
                               {QStringLiteral("action"), QStringLiteral("event")},
                               {QStringLiteral("event"), QJsonObject{{QStringLiteral("event"), QStringLiteral("card")},
                                                                     {QStringLiteral("track"), QString()}}}},
                   QJsonObject{{QStringLiteral("op"), QStringLiteral("CardReaderPoll")},
                               {QStringLiteral("action"), QStringLiteral("garbled")}}});
    ASSERT_TRUE(sim.Address().startsWith(QStringLiteral("pty:")));
    TLineCardReader reader(sim.Address());
    TCardReads reads;
    // The queued swipes, an empty track and an unreadable one come with the first poll.
    ASSERT_EQ(reader.Poll(), 3);
    EXPECT_TRUE(reader.Present());
    ASSERT_EQ(reads.Reads,
              (QStringList{QStringLiteral("start"), QStringLiteral("error"), QStringLiteral("start"),
                           QStringLiteral("done LC-1001"), QStringLiteral("start"), QStringLiteral("error")}));
    EXPECT_EQ(sim.State().value(QStringLiteral("cardReader")).toObject().value(QStringLiteral("read")).toArray().size(),
              2);
    EXPECT_EQ(CardLogin(reads.Reads[3].mid(5)), erNone);

    // A garbled line is no read: the reader is not present until it answers again.
    reads.Reads.clear();
    EXPECT_EQ(reader.Poll(), -1);
    EXPECT_FALSE(reader.Present());
    EXPECT_EQ(reader.Poll(), 0);
    EXPECT_TRUE(reader.Present());
    EXPECT_TRUE(reads.Reads.isEmpty());

    // A reader that is not there reads nothing.
    TLineCardReader absent(QStringLiteral("pty:") + sim.StateFile() + QStringLiteral(".none"));
    EXPECT_EQ(absent.Poll(), -1);
    EXPECT_FALSE(absent.Present());
    EXPECT_TRUE(reads.Reads.isEmpty());
}

TEST_F(LoginCards, LoginCardsLogTheirUserInAndTheStoredHashIsNoPassword)
{
    Work([](TDbState* AState) { TLoginCardMX::AssignCard(AState, QStringLiteral("LC-1001"), 100); });
    int card = 0;
    int user = 0;
    ASSERT_TRUE(TLoginCardMX::CardAssigned(QStringLiteral("lc-1001"), card, user, ctLogin));
    EXPECT_EQ(user, 100);
    int held = 0;
    EXPECT_TRUE(TLoginCardMX::CardExists(100, held));
    EXPECT_EQ(held, card);
    QString code;
    EXPECT_TRUE(TPersonnelCardXTabFX::GetUserInfoFromCard(card, ctLogin, code));
    EXPECT_EQ(code, QStringLiteral("CLERK"));
    QString name;
    EXPECT_TRUE(TLoginCardMX::GetUserFullName(100, name));
    EXPECT_EQ(name, QStringLiteral("Ida Hansen"));

    {
        TLoginSMX login;
        ASSERT_EQ(login.LoginViaCard(afExecVendrix, QStringLiteral("LC-1001"), department, 1), erNone);
        EXPECT_EQ(login.UserIDNumber(), 100);
        login.Logout(false, false);
    }
    // The hash that the card's user has on record is no password.
    TLoginSMX typed;
    EXPECT_EQ(typed.Login(afExecVendrix, QStringLiteral("CLERK"), hash, department, 1), erInvalidLogin);
    EXPECT_EQ(CardLogin(QStringLiteral("LC-9999")), erInvalidLogin);

    // A disabled kind, then a deleted card, log nobody in.
    db.Exec("UPDATE CardType SET Enabled = 0 WHERE Type = 4");
    EXPECT_EQ(CardLogin(QStringLiteral("LC-1001")), erInvalidLogin);
    EXPECT_FALSE(TPersonnelCardXTabFX::GetUserInfoFromCard(card, ctLogin, code));
    db.Exec("UPDATE CardType SET Enabled = 1 WHERE Type = 4");
    Work([card](TDbState* AState) { TLoginCardMX::DeleteCard(AState, 100, card); });
    EXPECT_EQ(CardLogin(QStringLiteral("LC-1001")), erInvalidLogin);
    EXPECT_FALSE(TLoginCardMX::CardAssigned(QStringLiteral("LC-1001"), card, user));
    EXPECT_FALSE(TLoginCardMX::CardExists(100, held));

    // Given back to the same user, the card reopens its link.
    Work([](TDbState* AState) { TLoginCardMX::AssignCard(AState, QStringLiteral("LC-1001"), 100); });
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PersonnelCardXTab WHERE UserIDNumber = 100"), 1);
    EXPECT_EQ(CardLogin(QStringLiteral("LC-1001")), erNone);
    QSqlQuery texts = db.Exec("SELECT Text FROM LogOrvanta ORDER BY LogNumber");
    QStringList logged;
    while (texts.next())
        logged << texts.value(0).toString().trimmed();
    EXPECT_TRUE(logged.contains(QStringLiteral("Assigned card to Personnel")));
    EXPECT_TRUE(logged.contains(QStringLiteral("Personnel card deleted")));
}

TEST_F(LoginCards, LoginCardsNeedTheLoginKindsRow)
{
    db.Exec("DELETE FROM CardType WHERE Type = 4");
    TXStateGuard unit(QStringLiteral("LoginCards"));
    try {
        TLoginCardMX::AssignCard(unit.State(), QStringLiteral("LC-2002"), 100);
        ADD_FAILURE() << "a card without its kind";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "TLoginCardMX.AssignCard: Invalid card type");
    }
    unit.Rollback();
    int card = 0;
    EXPECT_FALSE(TCardFX::CardExist(QStringLiteral("LC-2002"), card));
}

} // namespace vendrix
