// The takeover script through the real login dialog, offscreen: a wrong password
// for an expired account (or one of unknown age, the supervisor's too) gets the
// same refusal as for any account, no offer to change it, and the change form sets
// nothing without the current password; a locked name says so.

#include "wares/ui/WaresUiFixture.h"
#include "core/Passwords.h"
#include "diagnostics/ScriptedPrompter.h"
#include "session/LoginThrottle.h"
#include "login/ui/FormLogin.h"
#include "login/ui/FromPasswordWarning.h"
#include "login/ui/LoginFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

namespace vendrix {

namespace {

// Four accounts, three with the same password, that differ in its age: set today, set 30 days ago,
// of unknown date, and one without a password. Any difference in the answers therefore comes from
// the account's state and not from what was typed.
class LoginSecurityDialog : public TWaresUiTest {
protected:
    void SetUp() override
    {
        TWaresUiTest::SetUp();
        GetLoginSMX()->Logout(false, false);
        // Failed attempts would otherwise be slowed down by the throttle; TearDown puts the
        // default sleeper back.
        TLoginThrottle::SetSleeper([](int) {});
        THotelSetupTX::SetSettingInt(hsLoginLockoutAfter, 0, 0);
        // With 10 days allowed, the password from 30 days ago is well past its end while today's
        // is not.
        THotelSetupTX::SetSettingInt(hsDefaultPasswordExpireAfter, 10, 0);
        db.Exec("DELETE FROM Personel");
        restaurant = AddDepartment("A", "Restaurant", 1);
        const QString hash = TString::MakePasswordHash(QStringLiteral("Secret-1"));
        const QDate today = THotelSetupTX::SystemDateGet();
        AddUser(100, "CURRENT", hash, today);
        AddUser(101, "EXPIRED", hash, today.addDays(-30));
        // An invalid date is stored as NULL, a password of unknown age, which the login treats as
        // expired.
        AddUser(102, "SUPERVISOR", hash, QDate());
        AddUser(103, "NOPASSWORD", QString(), QDate());
        TPersonelAccessFX::Shared().Invalidate();
    }
    void TearDown() override
    {
        TLoginThrottle::SetSleeper({});
        TWaresUiTest::TearDown();
    }
    void AddUser(int AId, const char* ACode, const QString& AHash, const QDate& ADate)
    {
        TSqlParams params;
        params.Set(QStringLiteral("h"), AHash.isEmpty() ? QStringLiteral("") : AHash);
        // An empty QVariant is bound as NULL; a valid day is stored as its midnight.
        params.Set(QStringLiteral("d"), ADate.isValid() ? QVariant(QDateTime(ADate, QTime(0, 0))) : QVariant());
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted, DateOfPassword) VALUES (%1,"
                               " '%2', 'First', '%2', :h, 4, 1, 1, 0, :d)")
                    .arg(AId)
                    .arg(QString::fromLatin1(ACode)),
                params);
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, %2)")
                    .arg(AId)
                    .arg(restaurant));
    }
    std::unique_ptr<TFormLogin> Dialog()
    {
        auto form = std::make_unique<TFormLogin>();
        form->Prepare();
        TLoginFrame* frame = form->LoginFrame;
        frame->cbHotel->setCurrentIndex(frame->cbHotel->findData(1));
        // Emitted by hand since an index set from code does not count as a choice by the user. The
        // departments depend on the hotel, hence the order.
        emit frame->cbHotel->activated(frame->cbHotel->currentIndex());
        frame->cbDepartment->setCurrentIndex(frame->cbDepartment->findData(restaurant));
        emit frame->cbDepartment->activated(frame->cbDepartment->currentIndex());
        return form;
    }
    // Types the password for the user and presses OK (Enter in the password edit).
    bool Attempt(TLoginFrame* AFrame, const char* AUser, const QString& APassword)
    {
        AFrame->cbUserName->setCurrentIndex(AFrame->cbUserName->findText(QString::fromLatin1(AUser)));
        emit AFrame->cbUserName->activated(AFrame->cbUserName->currentIndex());
        // The text goes straight into the edit, replacing what an earlier attempt left there, so
        // one dialog can serve several attempts.
        AFrame->edPassword->setText(APassword);
        return AFrame->DoLogin();
    }
    // Whether a change form opened during AAction (it is closed at once).
    bool ChangeFormOpened(const std::function<void()>& AAction)
    {
        bool opened = false;
        QTimer watcher;
        // A repeating timer looks every 5 ms, also inside the loop of a modal form, and rejects
        // each change form it finds, so AAction can return. The timer is local and ends with this
        // function, before the flag it writes to is gone.
        QObject::connect(&watcher, &QTimer::timeout, [&opened] {
            if (auto* form = qobject_cast<TFromPasswordWarning*>(QApplication::activeModalWidget())) {
                opened = true;
                form->reject();
            }
        });
        watcher.start(5);
        AAction();
        return opened;
    }

    int restaurant = 0;
    TScriptedPrompter prompter;
};

} // namespace

TEST_F(LoginSecurityDialog, TheTakeoverScriptFailsAndAWrongPasswordGetsOneAnswerWhateverTheAccount)
{
    auto form = Dialog();
    TLoginFrame* frame = form->LoginFrame;
    for (const char* user : {"CURRENT", "EXPIRED", "SUPERVISOR", "NOPASSWORD"}) {
        SCOPED_TRACE(user);
        prompter.Messages.clear();
        prompter.Answers = {mrYes, mrYes}; // whatever were asked, the script says yes
        // Two checks in one: the attempt is refused, and no change form came up while it ran.
        EXPECT_FALSE(ChangeFormOpened([&] { EXPECT_FALSE(Attempt(frame, user, QStringLiteral("guessed-1"))); }));
        // The whole list is compared, so a question about an expired password, before or after the
        // refusal, would fail here even though the prepared answers say yes.
        EXPECT_EQ(prompter.Messages, QStringList{"Invalid username or password."});
        EXPECT_FALSE(GetLoginSMX()->SignedIn());
    }
    // Nothing was stored: the owners' passwords still work.
    for (const char* user : {"EXPIRED", "SUPERVISOR"})
        EXPECT_EQ(GetLoginSMX()->CanLogin(afExecVendrix, QString::fromLatin1(user), QStringLiteral("Secret-1"),
                                          restaurant, 1),
                  erPasswordExpired);

    // The change form itself, given a guessed current password, sets nothing.
    TFromPasswordWarning change;
    // EXPIRED's id. The form is used directly, without a login before it, to show that it checks
    // the current password by itself.
    change.SetUserIdNumber(101);
    change.SetCurrentPassword(QStringLiteral("guessed-1"));
    change.LabeledEdit1->setText(QStringLiteral("Taken-Over-1"));
    change.LabeledEdit2->setText(QStringLiteral("Taken-Over-1"));
    prompter.Messages.clear();
    change.cxBtnOk->click();
    EXPECT_NE(change.result(), QDialog::Accepted);
    // The message shows that OK was enabled and the click got as far as trying to store; the
    // refusal is not merely a disabled button.
    EXPECT_EQ(prompter.Messages, QStringList{"The password could not be changed."});
    // The password just typed in the change form does not log in, so it was not stored.
    EXPECT_FALSE(Attempt(frame, "EXPIRED", QStringLiteral("Taken-Over-1")));
}

TEST_F(LoginSecurityDialog, OnlyTheRightPasswordOfAnExpiredAccountLeadsToTheChangeAndThenLogsIn)
{
    auto form = Dialog();
    TLoginFrame* frame = form->LoginFrame;
    // The Yes goes to the question whether to change the expired password; from there the change
    // form opens.
    prompter.Answers = {mrYes};
    bool asked = false;
    // The change form opens modally from the question's Yes: filled and sent as
    // the user would.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&asked] {
        auto* change = qobject_cast<TFromPasswordWarning*>(QApplication::activeModalWidget());
        // The timer keeps firing while the form is up; the flag makes sure it is filled in and
        // sent once.
        if (!change || asked)
            return;
        asked = true;
        change->LabeledEdit1->setText(QStringLiteral("Renewed-1"));
        change->LabeledEdit2->setText(QStringLiteral("Renewed-1"));
        change->cxBtnOk->click();
    });
    watcher.start(5);
    Attempt(frame, "EXPIRED", QStringLiteral("Secret-1"));
    EXPECT_TRUE(asked);
    EXPECT_EQ(prompter.Messages.value(0), "Your password has expired, do you wish to change it now ?");
    // The session from the first attempt is closed, so the second one has to log in on the new
    // password alone.
    GetLoginSMX()->Logout(false, false);
    prompter.Messages.clear();
    EXPECT_TRUE(Attempt(frame, "EXPIRED", QStringLiteral("Renewed-1")));
    // No question this time: the change renewed the date as well, or the account would still count
    // as expired.
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join('|').toStdString();
}

TEST_F(LoginSecurityDialog, ALockedNameSaysSoEvenForTheRightPassword)
{
    // Raises the limit SetUp had put at 0. The three attempts below, wrong-0 to wrong-2, reach it
    // exactly.
    THotelSetupTX::SetSettingInt(hsLoginLockoutAfter, 3, 0);
    auto form = Dialog();
    TLoginFrame* frame = form->LoginFrame;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Attempt(frame, "CURRENT", QStringLiteral("wrong-%1").arg(i)));
    // Drops the three ordinary refusals, so the comparison below sees the answer to the right
    // password alone.
    prompter.Messages.clear();
    EXPECT_FALSE(Attempt(frame, "CURRENT", QStringLiteral("Secret-1")));
    EXPECT_EQ(prompter.Messages,
              QStringList{"This login is locked after too many failed attempts.\r\nAsk your supervisor to unlock it."});
}

} // namespace vendrix
