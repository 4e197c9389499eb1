// The login dialog on a database: hotels and departments it offers, the reasons it
// gives, the master password, PINs typed on the pad, the expiry question, the
// password change, the first password, login cards, quick user switch, Cancel and
// Esc; no stored hash ever shows in one of its widgets.

#include "controls/ui/FrameNoPad.h"
#include "controls/ui/SpeedButtonPanel.h"
#include "core/Passwords.h"
#include "diagnostics/ScriptedPrompter.h"
#include "login/ui/FormLogin.h"
#include "login/ui/FromPasswordWarning.h"
#include "login/ui/LoginFrame.h"
#include "login/ui/MasterPasswdDlg.h"
#include "login/ui/PersonnelSelectForm.h"
#include "session/LoginThrottle.h"
#include "session/Notification.h"
#include "session/PersonnelFX.h"
#include "wares/ui/WaresUiFixture.h"
#include "support/RecordingLog.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace vendrix {

namespace {

// The owner of a test's dialog watches: the test's end deletes it, and with it a
// watch that no dialog answered, which would otherwise act on the next test's
// dialog.
std::unique_ptr<QObject>& DialogWatches()
{
    static std::unique_ptr<QObject> owner;
    // Created on demand, because TearDown resets the pointer: the next test that arms a watch gets
    // a fresh owner.
    if (!owner)
        owner = std::make_unique<QObject>();
    return owner;
}

// Runs AAction on the next modal dialog of class T once it shows.
template <class T>
void OnNextDialog(std::function<void(T*)> AAction, int ATries = 200)
{
    // The timer's context object is the shared owner, so resetting that owner drops a pending
    // look. The looks run inside the event loop of the modal dialog itself, hence a watch has to
    // be armed before the call that opens the dialog.
    QTimer::singleShot(5, DialogWatches().get(), [AAction, ATries] {
        // The cast gives null both when no dialog is up and when the modal one is of another
        // class, so a different dialog is passed over and the watch goes on.
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            AAction(dialog);
            return;
        }
        // With the default of 200 there are 201 looks 5 ms apart, roughly a second. After that the
        // watch ends without a word, which is why tests set a flag in the action and check it.
        if (ATries > 0)
            OnNextDialog<T>(AAction, ATries - 1);
    });
}

// Every text a widget of the form shows or holds.
QStringList ShownTexts(QWidget* AForm)
{
    QStringList texts;
    // The search goes through all levels below the form and takes in hidden widgets. An edit gives
    // its real content here even where it displays dots.
    for (auto* edit : AForm->findChildren<QLineEdit*>())
        texts << edit->text();
    for (auto* combo : AForm->findChildren<QComboBox*>())
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i) << combo->itemData(i).toString();
    for (auto* label : AForm->findChildren<QLabel*>())
        texts << label->text();
    for (auto* button : AForm->findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

void ExpectNoHashShown(QWidget* AForm)
{
    // Anchored at both ends: the whole text has to be 64 hex digits, so a shorter code or a number
    // in a caption does not trip it.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    for (const QString& text : ShownTexts(AForm)) {
        // The two prefixes are looked for anywhere in the text, so a hash embedded in a longer
        // message is found too.
        EXPECT_FALSE(text.contains(QLatin1String("$argon2")) || text.contains(QLatin1String("$pinmac$"))
                     || hex.match(text).hasMatch())
            << text.toStdString();
    }
}

// Counts notifications without telling their types apart; the set given on registration decides
// what arrives. The bool passed by reference is left as it came, so the recorder does not
// influence the sender.
class TLoginRecorder : public TNotifySubscriberBase {
public:
    QString ClassName() const override { return QStringLiteral("TLoginRecorder"); }
    void NotifyHandler(void*, TNotificationType, void*, bool&) override { ++Count; }
    int Count = 0;
};

// Four users with different rights to log in: CLERK by password in the restaurant, PINNY in the
// bar, WAITER in both, SUPER with no password yet. The bar is the PIN department, the kitchen has
// no user, and Harbour Bar stands alone in hotel 2. Tests rely on exactly this layout when they
// compare lists.
class LoginDialog : public TWaresUiTest {
protected:
    void SetUp() override
    {
        TWaresUiTest::SetUp();
        // The session is reached through a global function and not held by the fixture, so each
        // test starts by signing out whoever may still be in it.
        GetLoginSMX()->Logout(false, false);
        // The master has no row in Personel; name and password hash are handed over here, and the
        // lists of users show the name next to the database users.
        TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
        // Emptied first, so that ids 100 to 103 are free and the lists and counts in the tests
        // hold the users added below and no others.
        db.Exec("DELETE FROM Personel");
        restaurant = AddDepartment("A", "Restaurant", 1);
        kitchen = AddDepartment("B", "Kitchen", 1);
        bar = AddDepartment("C", "Bar", 1);
        harbour = AddDepartment("D", "Harbour Bar", 2);
        db.Exec(QStringLiteral("UPDATE Departments SET PinpadLogin = 1 WHERE PK_Department = %1").arg(bar));
        AddUser(100, "CLERK", TString::MakePasswordHash(QStringLiteral("Secret-1")), {restaurant});
        AddUser(101, "PINNY", TString::MakePasswordHash(QStringLiteral("Pinny-Pass")), {bar});
        AddUser(102, "WAITER", TString::MakePasswordHash(QStringLiteral("Waiter-1")), {bar, restaurant});
        AddUser(103, "SUPER", QString(), {restaurant});
        // PINs come after the users: SetPin is an UPDATE, which on a missing row would change
        // nothing and report nothing.
        SetPin(101, "4711");
        SetPin(102, "5522");
        // The rows above were written by plain SQL, past the access object, so what it may have
        // kept from before has to be dropped.
        TPersonelAccessFX::Shared().Invalidate();
        // Registered last, so nothing SetUp does is counted and a test can expect an exact number.
        GetNotificationSMX()->Add(&recorder, TNotificationSet{ntLogin, ntUserChange});
    }
    void TearDown() override
    {
        DialogWatches().reset();
        // The recorder is a member of the fixture and goes with it; it has to leave the
        // notification list while it still exists.
        GetNotificationSMX()->Remove(&recorder);
        GetLoginSMX()->SetCardResolver({});
        TMasterLogin::Configure(QString(), QString());
        TWaresUiTest::TearDown();
    }

    void AddUser(int AId, const char* ACode, const QString& AHash, const QList<int>& ADepartments)
    {
        TSqlParams params;
        // The hash is bound as a parameter while id and code are pasted into the text. Both places
        // of '%2' are filled by the one arg call, so the last name equals the code.
        params.Set(QStringLiteral("h"), AHash.isEmpty() ? QStringLiteral("") : AHash); // no password: empty, not NULL
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted, DateOfPassword) VALUES (%1,"
                               " '%2', 'First', '%2', :h, 4, 1, 1, 0, NULL)")
                    .arg(AId)
                    .arg(QString::fromLatin1(ACode)),
                params);
        // One link row for each department; a user given an empty list would belong to none.
        for (int d : ADepartments)
            db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, %2)")
                        .arg(AId)
                        .arg(d));
    }
    void SetPin(int AId, const char* APin)
    {
        // The hash is made with the user's id as well as the digits, so two users who share a PIN
        // each need their own call.
        db.Exec(QStringLiteral("UPDATE Personel SET PinCodeHash = '%1' WHERE UserIDNumber = %2")
                    .arg(TString::MakePinHash(AId, QString::fromLatin1(APin)))
                    .arg(AId));
    }

    // A dialog ready to use, on the department of that key.
    std::unique_ptr<TFormLogin> Dialog(int ADepartment)
    {
        auto form = std::make_unique<TFormLogin>();
        form->Prepare();
        TLoginFrame* frame = form->LoginFrame;
        // Hotel 2 goes with the harbour department and hotel 1 with the others. With key 0, or
        // when the hotel is not offered, the selection stays as Prepare left it.
        if (ADepartment > 0 && frame->cbHotel->findData(ADepartment == harbour ? 2 : 1) >= 0) {
            frame->cbHotel->setCurrentIndex(frame->cbHotel->findData(ADepartment == harbour ? 2 : 1));
            // Setting an index from code does not emit activated, which Qt keeps for a choice by
            // the user; it is emitted by hand so the frame reacts. The hotel comes first because
            // the list of departments depends on it.
            emit frame->cbHotel->activated(frame->cbHotel->currentIndex());
            frame->cbDepartment->setCurrentIndex(frame->cbDepartment->findData(ADepartment));
            emit frame->cbDepartment->activated(frame->cbDepartment->currentIndex());
        }
        return form;
    }
    void ChooseUser(TLoginFrame* AFrame, const char* ACode)
    {
        // A code that is not in the list gives index -1 and clears the selection, so a misspelt
        // name in a test ends up as no user at all.
        AFrame->cbUserName->setCurrentIndex(AFrame->cbUserName->findText(QString::fromLatin1(ACode)));
        emit AFrame->cbUserName->activated(AFrame->cbUserName->currentIndex());
    }
    // Gives an empty string when nobody is signed in, so one comparison checks both that there is
    // a session and whose it is.
    QString SignedInAs() { return GetLoginSMX()->SignedIn() ? GetLoginSMX()->UserName() : QString(); }
    void Picture(QWidget* AForm, const char* AName)
    {
        const QString folder = QStringLiteral(FORM_PICTURES_DIR);
        QDir().mkpath(folder);
        // A form must be shown and its pending events handled before grab, otherwise layout work
        // may still be open. The form stays visible afterwards.
        AForm->show();
        QApplication::processEvents();
        AForm->grab().save(folder + QLatin1Char('/') + QString::fromLatin1(AName) + QStringLiteral(".png"));
    }

    // Keys are filled in by SetUp. Dialog treats 0 as no choice of department.
    int restaurant = 0, kitchen = 0, bar = 0, harbour = 0;
    TLoginRecorder recorder;
    // Takes the place of message boxes: the texts asked or told collect in Messages in order, and
    // replies come from Answers. Messages keeps growing until a test clears it, so indexes count
    // from the last clearing.
    TScriptedPrompter prompter;
};

} // namespace

TEST_F(LoginDialog, OneHotelDisablesItsBoxAndAHotelWithoutUsersListsAllItsActiveDepartments)
{
    {
        // The first dialog lives in a block of its own, so it is gone before the second hotel is
        // removed below.
        auto form = Dialog(restaurant);
        TLoginFrame* frame = form->LoginFrame;
        EXPECT_TRUE(frame->cbHotel->isEnabled()) << "two hotels";
        // Only departments with an ordinary user are offered when there are such.
        QStringList names;
        for (int i = 0; i < frame->cbDepartment->count(); ++i)
            names << frame->cbDepartment->itemText(i);
        // PINNY and WAITER belong to the bar, CLERK, WAITER and SUPER to the restaurant. The
        // kitchen, active but without a user, is missing, and the names come sorted.
        EXPECT_EQ(names, (QStringList{"Bar", "Restaurant"}));
        // The second hotel's department has no users: every active one is listed.
        frame->cbHotel->setCurrentIndex(frame->cbHotel->findData(2));
        emit frame->cbHotel->activated(frame->cbHotel->currentIndex());
        ASSERT_EQ(frame->cbDepartment->count(), 1);
        EXPECT_EQ(frame->cbDepartment->itemText(0), "Harbour Bar");
        EXPECT_EQ(frame->PK_Department(), harbour);
        EXPECT_EQ(frame->HotelNumber(), 2);
    }
    db.Exec("DELETE FROM Customer WHERE CustomerNumber = 1002");
    // The list of hotels is reset after the row is deleted, so that the next dialog finds one
    // hotel and not the two known before.
    THotelList::Reset();
    auto form = Dialog(0);
    TLoginFrame* frame = form->LoginFrame;
    EXPECT_EQ(frame->cbHotel->count(), 1);
    EXPECT_FALSE(frame->cbHotel->isEnabled());
    EXPECT_FALSE(frame->lbHotel->isEnabled());
    EXPECT_GT(frame->cbDepartment->count(), 0);
    // The master entry is in the list of users.
    EXPECT_GE(frame->cbUserName->findText("MASTERXX"), 0);
    // The master's entry carries 0, a number none of the users added here has.
    EXPECT_EQ(frame->cbUserName->itemData(frame->cbUserName->findText("MASTERXX")).toInt(), 0);
}

TEST_F(LoginDialog, APasswordLogsInAndARefusalSaysWhyAndEmptiesTheEdit)
{
    auto form = Dialog(restaurant);
    TLoginFrame* frame = form->LoginFrame;
    Picture(form.get(), "LoginDialogNormal");
    ChooseUser(frame, "CLERK");
    frame->SetPassword("secret-1");
    // The stored password is Secret-1, so this differs in its first letter alone.
    EXPECT_FALSE(frame->DoLogin()) << "letter case counts";
    EXPECT_EQ(prompter.Messages.value(0), "Invalid username or password.");
    EXPECT_TRUE(frame->Password().isEmpty());
    // From here the password is right but this row takes away the access, so the second refusal
    // must name another reason than the first.
    db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                           " VALUES (100, %1, %2, 2)")
                .arg(int(ppSelector))
                .arg(int(afExecVendrix)));
    TPersonelAccessFX::Shared().Invalidate();
    // Set again before each attempt, since a refusal empties the edit.
    frame->SetPassword("Secret-1");
    EXPECT_FALSE(frame->DoLogin());
    EXPECT_EQ(prompter.Messages.value(1), "You do not have access to this part of Orvanta.");
    db.Exec("DELETE FROM PersonelAccess");
    TPersonelAccessFX::Shared().Invalidate();
    frame->SetPassword("Secret-1");
    EXPECT_TRUE(frame->DoLogin());
    EXPECT_EQ(SignedInAs(), "CLERK");
    EXPECT_EQ(GetLoginSMX()->PK_Department(), restaurant);
    // Three attempts, one notification: the two refusals sent neither a login nor a change of
    // user.
    EXPECT_EQ(recorder.Count, 1);
    ExpectNoHashShown(form.get());
}

TEST_F(LoginDialog, TheMasterNameAsPasswordOpensTheMasterDialogAndTheMasterIsRecorded)
{
    auto form = Dialog(restaurant);
    TLoginFrame* frame = form->LoginFrame;
    ChooseUser(frame, "CLERK");
    // A wrong master password: refused.
    OnNextDialog<TMasterPasswdDlg>([](TMasterPasswdDlg* d) {
        // Differs from the configured m@ster-Key in one capital. The name typed as a password is
        // accepted in lower case, so letter case counts for the master password but not for the
        // master name.
        d->edPassword->setText("m@ster-key");
        d->OKBtn->click();
    });
    // The watch is armed before DoLogin, which does not return until the master dialog is closed.
    frame->SetPassword("masterxx");
    EXPECT_FALSE(frame->DoLogin());
    EXPECT_FALSE(GetLoginSMX()->SignedIn());
    EXPECT_EQ(prompter.Messages.value(0), "Invalid username or password.");

    bool asked = false;
    OnNextDialog<TMasterPasswdDlg>([&asked](TMasterPasswdDlg* d) {
        asked = true;
        EXPECT_EQ(d->windowTitle(), "Enter master password");
        d->edPassword->setText("m@ster-Key");
        d->OKBtn->click();
    });
    frame->SetPassword("masterxx");
    EXPECT_TRUE(frame->DoLogin());
    EXPECT_TRUE(asked);
    ASSERT_TRUE(GetLoginSMX()->SignedIn());
    EXPECT_TRUE(GetLoginSMX()->IsMasterLogin());
    // CLERK is still the user chosen in the box, yet the session must not be CLERK's.
    EXPECT_EQ(GetLoginSMX()->UserName(), "MASTERXX") << "the session is the master's";
    ExpectNoHashShown(form.get());
}

// The master dialog is no way around the failure count: its wrong passwords count
// under the master's name together with those of a login by that name, a locked
// name is refused there with the same answer, and the log names who, never what.
TEST_F(LoginDialog, WrongMasterPasswordsInTheMasterDialogCountAndLockLikeALoginByTheMastersName)
{
    TRecordingLog log;
    // The global log is swapped for a local one and has to be put back before this function ends.
    // For that reason the test checks with EXPECT throughout: an ASSERT would return early and
    // leave the global pointing at a destroyed log.
    TAbstractLogBase* const before = GetGlobalLog();
    SetGlobalLog(&log);
    // A sleeper that does nothing keeps the many failed attempts from slowing the test.
    TLoginThrottle::SetSleeper([](int) {});
    THotelSetupTX::SetSettingInt(hsLoginLockoutAfter, 3, 0);
    const QStringList locked{
        "This login is locked after too many failed attempts.\r\nAsk your supervisor to unlock it."};
    const auto direct = [&](const char* APassword) {
        // Goes past the dialog straight to the login, with the name in mixed letters, so it also
        // shows that the count does not depend on how the name is written.
        return GetLoginSMX()->Login(afExecVendrix, "MasterXX", QString::fromLatin1(APassword), restaurant, 1);
    };
    const auto viaDialog = [&](const char* APassword) {
        // Every attempt gets a new dialog, so the count cannot live in the form.
        auto form = Dialog(restaurant);
        bool asked = false;
        OnNextDialog<TMasterPasswdDlg>([&asked, APassword](TMasterPasswdDlg* d) {
            asked = true;
            d->edPassword->setText(QString::fromLatin1(APassword));
            d->OKBtn->click();
        });
        ChooseUser(form->LoginFrame, "CLERK");
        form->LoginFrame->SetPassword("masterxx");
        // Cleared right before the attempt, so that Messages afterwards holds what this one
        // attempt said and can be compared as a whole.
        prompter.Messages.clear();
        const bool done = form->LoginFrame->DoLogin();
        // Without this a refusal could come from a login that never opened the master dialog, and
        // the test would pass for the wrong reason.
        EXPECT_TRUE(asked) << APassword;
        return done;
    };

    // Up to the limit in the dialog alone: then even the right password is refused,
    // there and on the direct login.
    for (const char* wrong : {"wrong-1", "wrong-2", "wrong-3"}) {
        // The third failure reaches the limit of 3 but still gets the ordinary answer; the next
        // attempt is the first to hear of the lock.
        EXPECT_FALSE(viaDialog(wrong));
        EXPECT_EQ(prompter.Messages, QStringList{"Invalid username or password."});
    }
    EXPECT_FALSE(viaDialog("m@ster-Key"));
    EXPECT_EQ(prompter.Messages, locked);
    EXPECT_FALSE(GetLoginSMX()->SignedIn());
    EXPECT_EQ(direct("m@ster-Key"), erLoginLocked);

    // Unlocked, the right password works again and forgets the failures.
    EXPECT_TRUE(TLoginThrottle::Unlock("MASTERXX"));
    EXPECT_TRUE(viaDialog("m@ster-Key"));
    EXPECT_TRUE(GetLoginSMX()->IsMasterLogin());
    EXPECT_FALSE(TLoginThrottle::Locked("MASTERXX"));
    GetLoginSMX()->Logout(false, false);

    // Each route's failures count on the other: two there and one here lock both.
    EXPECT_EQ(direct("wrong-4"), erInvalidLogin);
    // The second of three failures: wrong-4 and wrong-6 go the direct way, this one through the
    // dialog. The count began at zero because the right password before had cleared it.
    EXPECT_FALSE(viaDialog("wrong-5"));
    EXPECT_EQ(direct("wrong-6"), erInvalidLogin);
    EXPECT_EQ(direct("m@ster-Key"), erLoginLocked);
    EXPECT_FALSE(viaDialog("m@ster-Key"));
    EXPECT_EQ(prompter.Messages, locked);
    EXPECT_FALSE(GetLoginSMX()->SignedIn());

    // Every wrong password in the dialog is noted under the master's name; no
    // typed password is ever written.
    int failures = 0;
    // The log holds entries of several kinds; the cast passes over those that are no parameter
    // lists, and the text picks the failed logins.
    for (const auto& entry : log.Posted)
        if (auto* v = dynamic_cast<const TParameterList*>(entry.get());
            v && v->Text == QStringLiteral("TLoginSMX.Login failed")) {
            QString text;
            v->AppendConstArray(text);
            failures += text.contains("MASTERXX") ? 1 : 0;
        }
    // The four are wrong-1, wrong-2, wrong-3 and wrong-5, typed in the dialog. The comparison
    // above minds letter case, so an entry with the name as the direct calls write it, MasterXX,
    // would not add to the number.
    EXPECT_EQ(failures, 4) << log.Text().toStdString();
    EXPECT_FALSE(log.Text().contains("wrong-")) << log.Text().toStdString();
    // The @ keeps the two apart: the name MASTERXX may stand in the log without matching, while
    // the password would match in either case.
    EXPECT_FALSE(log.Text().contains("m@ster", Qt::CaseInsensitive));

    // Lock, limit and sleeper are reached through static calls and would outlast the test; they
    // are put back along with the log.
    TLoginThrottle::Unlock("MASTERXX");
    THotelSetupTX::SetSettingInt(hsLoginLockoutAfter, 0, 0);
    TLoginThrottle::SetSleeper({});
    SetGlobalLog(before);
}

TEST_F(LoginDialog, AThreeDigitPinOfOneUserLogsInWithoutOK)
{
    // Replaces 4711 before the dialog opens. With the shorter PIN the third digit has to log in by
    // itself.
    SetPin(101, "471");
    auto form = Dialog(bar);
    TLoginFrame* frame = form->LoginFrame;
    ASSERT_TRUE(frame->LoginByPin());
    ASSERT_TRUE(frame->PinpadVisible());
    // On a PIN department the digits alone tell who the user is, so there is nothing to choose.
    EXPECT_FALSE(frame->cbUserName->isEnabled());
    Picture(form.get(), "LoginDialogPin");
    frame->FrameNoPadSimple->Digit(4)->click();
    frame->FrameNoPadSimple->Digit(7)->click();
    EXPECT_FALSE(GetLoginSMX()->SignedIn()) << "two digits are no PIN";
    frame->FrameNoPadSimple->Digit(1)->click();
    EXPECT_EQ(SignedInAs(), "PINNY");
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join('|').toStdString();
    ExpectNoHashShown(form.get());

    // A PIN two users share names nobody.
    GetLoginSMX()->Logout(false, false);
    SetPin(100, "5522");
    // CLERK now has WAITER's PIN but belongs to the restaurant only; the link to the bar makes
    // both candidates there.
    db.Exec(
        QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (100, %1)").arg(bar));
    // Entered in two steps, as on the pad: 552 is nobody's PIN, and 5522 fits two users, so
    // neither may sign anybody in.
    frame->SetPassword("552");
    frame->SetPassword("5522");
    EXPECT_FALSE(GetLoginSMX()->SignedIn());
}

TEST_F(LoginDialog, APasswordExpiringInFiveDaysAsksForAChangeAndInSixDoesNot)
{
    THotelSetupTX::SetSettingInt(hsDefaultPasswordExpireAfter, 30, 0);
    THotelSetupTX::CacheClear(true);
    // The day comes from the system date of the setup and not from the clock, as the offsets below
    // must be counted from the day the login uses.
    const QDate today = THotelSetupTX::SystemDateGet();
    for (int days : {5, 6}) {
        SCOPED_TRACE(days);
        GetLoginSMX()->Logout(false, false);
        prompter.Messages.clear();
        TSqlParams params;
        // With passwords valid for 30 days, one set 25 days ago has 5 left (5 - 30 = -25) and one
        // set 24 days ago has 6. The two values sit on either side of the limit for asking.
        params.Set(QStringLiteral("d"), QDateTime(today.addDays(days - 30), QTime(0, 0)));
        db.Exec("UPDATE Personel SET DateOfPassword = :d WHERE UserIDNumber = 100", params);
        auto form = Dialog(restaurant);
        TLoginFrame* frame = form->LoginFrame;
        ChooseUser(frame, "CLERK");
        EXPECT_EQ(frame->ExpiresIn(), days);
        // A No declines the change but not the login, which must succeed in both rounds. In the
        // round with 6 days nothing asks for the answer.
        prompter.Answers = {mrNo};
        frame->SetPassword("Secret-1");
        EXPECT_TRUE(frame->DoLogin());
        if (days == 5)
            EXPECT_EQ(prompter.Messages,
                      QStringList{"Your password will expire in 5 days, do you wish to change it now ?"});
        else
            EXPECT_TRUE(prompter.Messages.isEmpty());
    }
}

TEST_F(LoginDialog, TheChangeFormEnablesOKOnlyForANewPasswordTypedTwiceAndStoresIt)
{
    // The length is set before the form is built, since the label tested below already names it.
    THotelSetupTX::SetSettingInt(hsMinimumPasswordLength, 6, 0);
    THotelSetupTX::CacheClear(true);
    TFromPasswordWarning form;
    form.SetUserIdNumber(100);
    form.SetCurrentPassword("Secret-1");
    EXPECT_TRUE(form.Label2->text().endsWith(" at at least 6 characters."));
    struct Case {
        const char* first;
        const char* repeat;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"Secret-1", "Secret-1", false}, // the same password
        {"SECRET-1", "SECRET-1", true},  // letter case counts
        {"New-Pass", "New-pass", false}, {"", "", false}, {"      ", "      ", false}, {"Short", "Short", false},
        {"New-Pass", "New-Pass", true},
    };
    // The cases that must fail each break one rule: the repeat differs in a letter's case, nothing
    // is typed, six blanks have the length but no content, Short has five characters of the six
    // needed. The last case has to stay a valid one, because its texts are what the click after
    // the loop stores.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        form.LabeledEdit1->setText(c.first);
        form.LabeledEdit2->setText(c.repeat);
        EXPECT_EQ(form.cxBtnOk->isEnabled(), c.ok);
    }
    form.cxBtnOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // New accepted and old refused together show that the password was replaced in the database,
    // not just taken by the form.
    EXPECT_EQ(GetLoginSMX()->CanLogin(afExecVendrix, "CLERK", "New-Pass", restaurant, 1), erNone);
    EXPECT_EQ(GetLoginSMX()->CanLogin(afExecVendrix, "CLERK", "Secret-1", restaurant, 1), erInvalidLogin);
    ExpectNoHashShown(&form);
}

TEST_F(LoginDialog, AUserWithoutAPasswordSetsTheFirstOneAndIsLoggedIn)
{
    auto form = Dialog(restaurant);
    TLoginFrame* frame = form->LoginFrame;
    ChooseUser(frame, "SUPER");
    bool asked = false;
    OnNextDialog<TFromPasswordWarning>([&asked](TFromPasswordWarning* d) {
        asked = true;
        d->LabeledEdit1->setText("First-Pass");
        d->LabeledEdit2->setText("First-Pass");
        d->cxBtnOk->click();
    });
    // No password was typed: the empty edit with a user who has none is what leads to the change
    // form.
    EXPECT_TRUE(frame->DoLogin());
    EXPECT_TRUE(asked);
    EXPECT_EQ(SignedInAs(), "SUPER");
    // Read back from the table, so the check does not lean on the session that was just opened.
    QSqlQuery q = db.Exec("SELECT PasswordHash FROM Personel WHERE UserIDNumber = 103");
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(TString::CheckPassword(q.value(0).toString(), "First-Pass").Match);

    // Closing the form without a password logs nobody in.
    GetLoginSMX()->Logout(false, false);
    // Puts the user back to having no password, so the same dialog, with SUPER still chosen, goes
    // the same way again.
    db.Exec("UPDATE Personel SET PasswordHash = '' WHERE UserIDNumber = 103");
    OnNextDialog<TFromPasswordWarning>([](TFromPasswordWarning* d) { d->reject(); });
    EXPECT_FALSE(frame->DoLogin());
    EXPECT_FALSE(GetLoginSMX()->SignedIn());
}

TEST_F(LoginDialog, ALoginCardLogsInItsUserInTheChosenDepartmentAndAnUnassignedCardDoesNot)
{
    THotelSetupTX::SetSettingBool(hsLoginCardEnabled, true, 0);
    THotelSetupTX::CacheClear(true);
    // Maps a card's text to a user id; an empty optional stands for a card that belongs to nobody.
    // TearDown takes the resolver out again.
    GetLoginSMX()->SetCardResolver([](const QString& ACard) -> std::optional<int> {
        if (ACard == QLatin1String("CARD-CLERK"))
            return 100;
        if (ACard == QLatin1String("CARD-PINNY"))
            return 101;
        return std::nullopt;
    });
    auto form = Dialog(restaurant);
    form->show();
    const auto swipe = [](const char* card) {
        QString data = QString::fromLatin1(card);
        // The string is local to the lambda and handed over by address, so a subscriber may use it
        // only during this call.
        GetNotificationSMX()->DoNotify(nullptr, ntCardReadDone, &data);
    };
    swipe("CARD-NOBODY");
    EXPECT_FALSE(GetLoginSMX()->SignedIn());
    swipe("CARD-PINNY");
    EXPECT_FALSE(GetLoginSMX()->SignedIn());
    // This is the first message of the test, so the unassigned card before it was turned down
    // without any prompt. PINNY is a known user but belongs to the bar.
    EXPECT_EQ(prompter.Messages.value(0), "You don't have access to this department.");
    swipe("CARD-CLERK");
    EXPECT_EQ(SignedInAs(), "CLERK");
    EXPECT_EQ(form->LoginFrame->UserName(), "CLERK");
    ExpectNoHashShown(form.get());
    GetNotificationSMX()->DoNotify(nullptr, ntCardReadError);
    EXPECT_EQ(prompter.Messages.last(), "Card read failed. Please try again.");
}

TEST_F(LoginDialog, ACardReadShowsTheWaitCursorUntilItEndsInAnyWay)
{
    // The depth of the application's cursor stack.
    const auto depth = [] {
        // Qt offers no count of its override cursors, so the stack is taken down and rebuilt. Each
        // cursor is copied before it is popped, as the pointer is not valid after that.
        int n = 0;
        QList<QCursor> taken;
        while (QGuiApplication::overrideCursor()) {
            taken << *QGuiApplication::overrideCursor();
            QGuiApplication::restoreOverrideCursor();
            ++n;
        }
        // The copies were taken from the top down; walking them backwards puts the lowest back
        // first and restores the order.
        for (auto it = taken.crbegin(); it != taken.crend(); ++it)
            QGuiApplication::setOverrideCursor(*it);
        return n;
    };
    const struct {
        const char* Name;
        TNotificationType End;
    } cases[] = {{"a card", ntCardReadDone}, {"a cancel", ntCardReadCancel}, {"a failure", ntCardReadError}};
    auto form = Dialog(restaurant);
    form->show();
    ASSERT_EQ(depth(), 0);
    for (const auto& c : cases) {
        GetNotificationSMX()->DoNotify(nullptr, ntCardReadStart);
        // Sent twice on purpose: a second start must not push a second cursor, or the single end
        // below would leave one behind.
        GetNotificationSMX()->DoNotify(nullptr, ntCardReadStart);
        ASSERT_TRUE(QGuiApplication::overrideCursor()) << c.Name;
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor) << c.Name;
        EXPECT_EQ(depth(), 1) << c.Name;
        QString card = QStringLiteral("CARD-NOBODY");
        // A read that ended well carries the card's text; the other two ends carry nothing. The
        // card is unassigned, so none of the three ways signs anybody in.
        GetNotificationSMX()->DoNotify(nullptr, c.End, c.End == ntCardReadDone ? &card : nullptr);
        EXPECT_EQ(depth(), 0) << c.Name;
        EXPECT_FALSE(GetLoginSMX()->SignedIn()) << c.Name;
    }
    EXPECT_TRUE(prompter.Messages.contains("Card read failed. Please try again."))
        << prompter.Messages.join('|').toStdString();
    // A dialog that goes while a card is being read takes its cursor with it.
    GetNotificationSMX()->DoNotify(nullptr, ntCardReadStart);
    EXPECT_EQ(depth(), 1);
    // Destroying the dialog in the middle of a read must undo the cursor, because it belongs to
    // the application and would stay on every other window.
    form.reset();
    EXPECT_EQ(depth(), 0);
}

TEST_F(LoginDialog, CancelAndEscGiveCancelAndALoginGivesOK)
{
    auto form = Dialog(restaurant);
    // Queued before ShowModal, which blocks; the key then arrives while the dialog's own loop is
    // running.
    QTimer::singleShot(20, [&form] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &esc);
    });
    EXPECT_EQ(form->ShowModal(true), mrCancel);

    // Without the Cancel button Esc does nothing; a login closes the dialog with OK,
    // and a second call while it shows is answered with Cancel at once.
    int second = mrNone;
    QTimer::singleShot(20, [&form, &second] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // If this Esc closed the dialog, the outer call would return mrCancel and not the mrOk
        // expected below.
        QApplication::sendEvent(form.get(), &esc);
        // Made from inside the loop of the first call. It has to return at once, otherwise the
        // login steps after it would not be reached.
        second = form->ShowModal(true);
        form->LoginFrame->cbUserName->setCurrentIndex(form->LoginFrame->cbUserName->findText("CLERK"));
        emit form->LoginFrame->cbUserName->activated(form->LoginFrame->cbUserName->currentIndex());
        form->LoginFrame->SetPassword("Secret-1");
        form->btnOK->click();
    });
    EXPECT_EQ(form->ShowModal(false), mrOk);
    EXPECT_EQ(second, mrCancel);
    EXPECT_EQ(SignedInAs(), "CLERK");

    // The same form is shown a third time, after a login: its earlier OK must not stick to the new
    // result.
    QTimer::singleShot(20, [&form] { form->btnCancel->click(); });
    EXPECT_EQ(form->ShowModal(true), mrCancel);
}

TEST_F(LoginDialog, CancelOnAPinDepartmentBringsBackTheUserBeforeOnlyAfterAChangeOfUser)
{
    auto form = Dialog(bar);
    // Nobody worked before: Cancel logs nobody in.
    QTimer::singleShot(20, [&form] { form->btnCancel->click(); });
    EXPECT_EQ(form->ShowModal(true), mrCancel);
    EXPECT_FALSE(GetLoginSMX()->SignedIn());

    ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "PINNY", "4711", bar, 1), erNone);
    // The first argument is true here and false at the other logouts of these tests; it marks the
    // logout as a change of user, which is what lets Cancel bring PINNY back.
    GetLoginSMX()->Logout(true, false);
    QTimer::singleShot(20, [&form] { form->btnCancel->click(); });
    EXPECT_EQ(form->ShowModal(true), mrOk) << "the login of the user before closes the dialog";
    EXPECT_EQ(SignedInAs(), "PINNY");
    ExpectNoHashShown(form.get());
}

TEST_F(LoginDialog, QuickSwitchButtonsLogTheirUsersInOnQuickDepartmentsOnly)
{
    // Set before the dialog is built, so that it opens with the department's quick settings in
    // force.
    db.Exec(QStringLiteral("UPDATE Departments SET UseQuickLogin = 1, QuickUserChange = 1 WHERE PK_Department = %1")
                .arg(restaurant));
    auto form = Dialog(restaurant);
    TLoginFrame* frame = form->LoginFrame;
    EXPECT_TRUE(frame->sbUserList->isChecked());
    // The form has not been shown, so isVisible would be false for both panels. isHidden tells
    // which one was hidden explicitly.
    EXPECT_TRUE(frame->PanelPerson->isHidden());
    EXPECT_FALSE(frame->PanelUserList->isHidden());
    QStringList captions;
    for (TColorSpeedButton* button : frame->SpeedBtnPanel()->Buttons())
        captions << button->text();
    // The restaurant's three users and the master, sorted by name. PINNY, who belongs to the bar
    // alone, gets no button.
    EXPECT_EQ(captions, (QStringList{"CLERK", "MASTERXX", "SUPER", "WAITER"}));
    Picture(form.get(), "LoginDialogQuickSwitch");
    ExpectNoHashShown(form.get());
    // The captions were collected in the order of the buttons, so an index in one list fits the
    // other. No password is typed: the click is the whole login.
    frame->SpeedBtnPanel()->Buttons().at(captions.indexOf("WAITER"))->click();
    EXPECT_EQ(SignedInAs(), "WAITER");
    EXPECT_TRUE(frame->Password().isEmpty());
    GetLoginSMX()->Logout(false, false);

    // Elsewhere the panel offers the departments.
    auto other = Dialog(bar);
    captions.clear();
    for (TColorSpeedButton* button : other->LoginFrame->SpeedBtnPanel()->Buttons())
        captions << button->text();
    // The same panel with other content: these are departments, so a click here would not stand
    // for a user.
    EXPECT_EQ(captions, (QStringList{"Bar", "Restaurant"}));
    EXPECT_FALSE(other->LoginFrame->sbUserList->isChecked());
}

TEST_F(LoginDialog, ThePersonnelPickerTicksTheGivenUsers)
{
    TPersonnelSelectForm form;
    // The four users from SetUp; the master, who has no row in the table, is not among them.
    EXPECT_EQ(form.clbPersonnel->count(), 4);
    form.SetCheckedPersonnelCSV("100,103");
    form.show();
    // Read after the form is shown, so that filling or showing the list may not lose ticks set
    // earlier.
    EXPECT_EQ(form.CheckedPersonnelCSV(), "100,103");
}

} // namespace vendrix
