// The controls that read the database or the login: the auto-complete edit's
// lookup list, the hotel box, revealing protected text, and the period and
// start-time dialogs.

#include "controls/ui/AutoCompleteEdit.h"
#include "controls/ui/ControlCL.h"
#include "controls/ui/TitleLabel.h"
#include "controls/ui/UnmaskChars.h"
#include "core/Dialog.h"
#include "core/Passwords.h"
#include "core/StringFormat.h"
#include "data/sets/BaseQuery.h"
#include "dialogs/BasePlan.h"
#include "dialogs/OutOfOrderPeriodForm.h"
#include "dialogs/SpecStartTime.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <QDir>
#include "forms/UIsetting.h"
#include "uisettings/IniText.h"
#include "uisettings/UISettingStore.h"
#include "support/RecordingPrompter.h"

namespace vendrix {

namespace {

// Prepares a database with three users who differ only in their access rows, plus a master login,
// for controls that depend on settings, rights or the signed-in user. Tests sign in through LogIn,
// build the control and read its widgets back. Settings, rights and login live in shared objects
// outside the fixture, so SetUp and TearDown both drop the cached values; otherwise one test's
// data would show up in the next. Messages go to the recording prompter, where tests can read
// them.
class CaptionsControls : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        // The caches may still hold values from an earlier test's database, so they are dropped
        // once the new one is in place.
        THotelSetupTX::CacheClear(true);
        THotelSetupTX::SystemDateReload();
        TPersonelAccessFX::Shared().Invalidate();
        TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
        // Read before the users are added, because AddUser links each of them to this department.
        dep = Scalar("SELECT MIN(PK_Department) FROM Departments");
        AddUser(100, "GRANTED");
        AddUser(101, "NOROWS");
        AddUser(102, "READONLY");
        // GRANTED gets read-write access to functions 0 and 1. READONLY below gets function 1
        // alone, read-only, and NOROWS gets no row at all.
        for (int function : {0, 1})
            db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                                   " VALUES (100, %1, %2, %3)")
                        .arg(int(ppAll))
                        .arg(function)
                        .arg(int(alReadWrite)));
        db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                               " VALUES (102, %1, 1, %2)")
                    .arg(int(ppAll))
                    .arg(int(alReadOnly)));
        TDialog::SetPrompter(&prompter);
    }
    // Undoes the shared state first and lets the base class finish last, so the sign-out still has
    // its database.
    void TearDown() override
    {
        GetLoginSMX()->Logout(false, false);
        TMasterLogin::Configure(QString(), QString());
        TPersonelAccessFX::Shared().Invalidate();
        THotelSetupTX::CacheClear(true);
        TChainDatabaseTest::TearDown();
    }
    // Every user gets the password Secret-1 and the same group, so differences between them come
    // from PersonelAccess alone.
    void AddUser(int AId, const char* ACode)
    {
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (%1, '%2', 'First',"
                               " '%2', '%3', 4, 0, 1, 0)")
                    .arg(AId)
                    .arg(QString::fromLatin1(ACode), TString::MakePasswordHash(QStringLiteral("Secret-1"))));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, %2)")
                    .arg(AId)
                    .arg(dep));
    }
    // Signs out whoever is there and drops the cached rights, so the checks that follow use the
    // new user's rows. A failed assertion here leaves only this helper, not the calling test.
    void LogIn(const QString& AUser, const QString& APassword = QStringLiteral("Secret-1"))
    {
        TLoginSMX* login = GetLoginSMX();
        login->Logout(false, false);
        TPersonelAccessFX::Shared().Invalidate();
        ASSERT_EQ(login->Login(afExecVendrix, AUser, APassword, dep, 1), erNone) << AUser.toStdString();
    }

    int dep = 0;
    TRecordingPrompter prompter;
};

// Answers the approval dialog once it is open: types the password, maybe ticks
// "Remove protection", presses Unlock and, when the dialog is still open, Cancel.
void AnswerApproval(const QString& APassword, bool ARemove, bool* AErrorShown)
{
    // The approval dialog blocks its caller, so the answer is queued beforehand and runs inside
    // the dialog's own event loop. The lambda copies the pointer AErrorShown, so the flag must
    // live until the timer has fired.
    QTimer::singleShot(0, [=] {
        auto* form = qobject_cast<TUnmaskCharsApprovalForm*>(QApplication::activeModalWidget());
        // When the rights check refuses, no dialog opens; the flag then stays as the caller set
        // it.
        if (!form)
            return;
        form->PasswordEdit->setText(APassword);
        if (ARemove && form->ProtectionRemoveCheck->isEnabled())
            form->ProtectionRemoveCheck->setChecked(true);
        form->UnlockButton->click();
        // Still visible after Unlock means the password was refused. The error page is noted, and
        // Cancel then ends the dialog, without which the caller would stay blocked.
        if (form->isVisible()) {
            *AErrorShown = form->Groups->currentWidget() == form->ErrorGroup && !form->UnlockButton->isVisible() &&
                           form->CancelButton->isDefault();
            form->CancelButton->click();
        }
    });
}

} // namespace

TEST_F(CaptionsControls, TheLookupListIsFilledOnceAndOnlyWhenTheHotelUsesAutoComplete)
{
    db.Exec("UPDATE Customer SET FlagA = 'VIP', FlagB = 'Regular' WHERE CustomerNumber = 1");
    // One statement given as two lines; its UNION gathers the values of both columns into one
    // list.
    const QStringList sql = {QStringLiteral("SELECT DISTINCT FlagA FROM Customer WHERE FlagA IS NOT NULL"),
                             QStringLiteral("UNION SELECT DISTINCT FlagB FROM Customer WHERE FlagB IS NOT NULL")};
    // Runs with the setting off and then on. It stays on after the loop, which the last check
    // relies on.
    for (bool use : {false, true}) {
        SCOPED_TRACE(use);
        THotelSetupTX::SetSettingBool(hsUseAutoComplete, use, 0);
        // Drops the cached setting so the new value is read. The read that follows fills the cache
        // again, so that it does not count as a statement of the edit.
        THotelSetupTX::CacheClear(true);
        (void)THotelSetupTX::SettingBool(hsUseAutoComplete, 0); // read before counting
        TcxTextEdit edit;
        edit.SetAutoCompleteSQL(sql);
        edit.SetAutoCompleteFieldName(QStringLiteral("FlagA"));
        const quint64 before = TBaseQuery::StatementsRun();
        edit.UpdateLookupItems();
        EXPECT_EQ(edit.AutoCompleteDone(), use);
        QStringList items = edit.LookupItems();
        // Sorted because the order of the list is not under test.
        items.sort();
        EXPECT_EQ(items, use ? QStringList({QStringLiteral("Regular"), QStringLiteral("VIP")}) : QStringList());
        const quint64 afterFirst = TBaseQuery::StatementsRun();
        EXPECT_EQ(afterFirst > before, use) << "the statement runs only when the hotel uses auto-completion";
        // The second call must add nothing to the count. This update does not disturb it, as
        // db.Exec is not among the statements counted.
        db.Exec("UPDATE Customer SET FlagC = 'Later' WHERE CustomerNumber = 1");
        edit.UpdateLookupItems();
        EXPECT_EQ(TBaseQuery::StatementsRun(), afterFirst) << "never filled again";
    }
    // Auto-completion is on here, but an edit without a statement has nothing to fill and does not
    // report itself done.
    TcxTextEdit empty;
    empty.UpdateLookupItems();
    EXPECT_FALSE(empty.AutoCompleteDone());
}

TEST_F(CaptionsControls, TheHotelBoxOfAUserWithOneHotelSelectsItAndStaysHidden)
{
    // Ties user 100 to hotel 1, which leaves the box a single choice.
    db.Exec("INSERT INTO PersonelHotelXTab (FK_UserIdNumber, FK_HotelCustomerNumber) VALUES (100, 1)");
    LogIn(QStringLiteral("GRANTED"));
    QComboBox box;
    EXPECT_EQ(TControlCL::InitializeHotelBox(&box, false, 1), 0);
    EXPECT_EQ(box.count(), 1);
    EXPECT_EQ(box.currentData().toInt(), 1);
    EXPECT_FALSE(box.isVisibleTo(nullptr) && !box.isHidden());
    EXPECT_TRUE(box.isHidden());
    // The second call replaces the entries: <All> and the one hotel make 2, not 3. No entry
    // matches hotel 7, so index 0 is selected.
    EXPECT_EQ(TControlCL::InitializeHotelBox(&box, true, 7), 0) << "an unknown hotel selects the first entry";
    EXPECT_EQ(box.count(), 2) << "<All> in front";
}

TEST_F(CaptionsControls, RevealingProtectedTextNeedsAGrantedRightAndTheRightPassword)
{
    // One attempt to reveal a masked address: who signs in, what is typed into the dialog and what
    // must be seen afterwards.
    struct Case {
        const char* what;
        QString user;
        QString userPassword;
        QString typed;
        bool remove;
        bool refused;      // the rights message, no dialog
        bool errorShown;   // the dialog's error page
        bool revealed;
        QColor colourAfter;
    };
    // The wrong password differs from the right one only in the case of its first letter. An empty
    // typed value stands for the stored hash, which is fetched in the loop. Green afterwards means
    // still protected or revealed for now; red appears only where removal was ticked.
    const std::vector<Case> cases = {
        {"granted, right password", "GRANTED", "Secret-1", "Secret-1", false, false, false, true,
         TMaskQuickSettings::Green()},
        {"granted, right password, removing", "GRANTED", "Secret-1", "Secret-1", true, false, false, true,
         TMaskQuickSettings::Red()},
        {"granted, wrong password", "GRANTED", "Secret-1", "secret-1", false, false, true, false,
         TMaskQuickSettings::Green()},
        {"the stored hash typed", "GRANTED", "Secret-1", "", false, false, true, false, TMaskQuickSettings::Green()},
        {"no rights rows", "NOROWS", "Secret-1", "Secret-1", false, true, false, false, TMaskQuickSettings::Green()},
        {"read-only right", "READONLY", "Secret-1", "Secret-1", false, true, false, false, TMaskQuickSettings::Green()},
        {"master login, master password", "MASTERXX", "m@ster-Key", "m@ster-Key", true, false, false, true,
         TMaskQuickSettings::Red()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogIn(c.user, c.userPassword);
        // The prompter serves all cases, so an earlier refusal must not be counted again.
        prompter.Messages.clear();
        QLineEdit street(QStringLiteral("Strandvejen 1"));
        TCharMasker masker;
        masker.Add(&street);
        QToolButton button;
        TMaskQuickSettings::ButtonInit(&button);
        // The first click masks the text and turns the button green; the second click, further
        // down, is the one that asks for approval.
        TMaskQuickSettings::ButtonClick(&button, false, &masker); // blue: masks
        ASSERT_EQ(TMaskQuickSettings::ButtonColorOf(&button), TMaskQuickSettings::Green());
        ASSERT_EQ(street.echoMode(), QLineEdit::Password);
        bool errorShown = false;
        QString typed = c.typed;
        // Typing the hash must fail like any wrong password: knowing the stored value is not the
        // same as knowing the password.
        if (typed.isEmpty()) { // the stored hash itself
            QSqlQuery q = db.Exec("SELECT PasswordHash FROM Personel WHERE UserIDNumber = 100");
            typed = q.next() ? q.value(0).toString() : QString();
        }
        // Queued before the click, since the click does not return while the dialog is open.
        AnswerApproval(typed, c.remove, &errorShown);
        TMaskQuickSettings::ButtonClick(&button, false, &masker);
        // In the refused cases no dialog ran the timer, so it fires here, while errorShown still
        // exists.
        QApplication::processEvents();
        EXPECT_EQ(!prompter.Messages.isEmpty(), c.refused);
        if (c.refused) {
            EXPECT_EQ(prompter.Messages.value(0), QStringLiteral("You have insufficient rights to view protected addresses."));
        }
        EXPECT_EQ(errorShown, c.errorShown);
        EXPECT_EQ(street.echoMode() == QLineEdit::Normal, c.revealed);
        // Masking also makes the edit read-only, and only a reveal lifts that.
        EXPECT_EQ(street.isReadOnly(), !c.revealed);
        EXPECT_EQ(TMaskQuickSettings::ButtonColorOf(&button), c.colourAfter);
    }
}

// Opens the approval form directly, without the button or a modal loop, under two users. The form
// is built after each login, so its check box reflects that user's rights.
TEST_F(CaptionsControls, RemovingProtectionIsOfferedOnlyWithItsGrantedRight)
{
    LogIn(QStringLiteral("NOROWS"));
    EXPECT_FALSE(TUnmaskCharsApprovalForm().ProtectionRemoveCheck->isEnabled());
    LogIn(QStringLiteral("GRANTED"));
    TUnmaskCharsApprovalForm form;
    EXPECT_TRUE(form.ProtectionRemoveCheck->isEnabled());
    EXPECT_FALSE(form.UnlockButton->isEnabled()) << "nothing typed yet";
    // Any text enables Unlock; whether it is the right password is decided only on the click.
    form.PasswordEdit->setText(QStringLiteral("x"));
    EXPECT_TRUE(form.UnlockButton->isEnabled());
    // "x" is not the user's password, so this takes the refused path: the edit is emptied and the
    // result stays empty.
    form.UnlockButtonClick();
    EXPECT_TRUE(form.PasswordEdit->text().isEmpty()) << "the typed password is not kept";
    EXPECT_TRUE(form.Result().IsEmpty());
    form.adjustSize();
    // Leaves a picture of the error page in the temporary folder for viewing; nothing is checked
    // against it.
    form.grab().save(QDir::temp().filePath(QStringLiteral("vendrix-unmask-error.png")));
}

namespace {
// Replaces the clock with a fixed time, so that the corrected values can be compared exactly.
class TPeriodAt : public TPeriodSelectionForm {
public:
    QDateTime FixedNow;
    QDateTime Now() const override { return FixedNow; }
};
} // namespace

// Sets start and end in turn and compares the edits with the corrected times. With now at 10:00, a
// start of yesterday 10:00 becomes today 10:00. A start of 11:00 with an end of 10:00 keeps the
// start and moves the end to 11:15, which is the start plus 900 seconds.
TEST_F(CaptionsControls, APeriodNeverStartsBeforeNowNorEndsBeforeItsStart)
{
    const QDate business = THotelSetupTX::SystemDateGet();
    TPeriodAt form;
    form.FixedNow = QDateTime(business, QTime(10, 0));
    const TFormatSettings& fs = TFormatSettings::Current();
    auto shown = [&](const QLineEdit* date, const QLineEdit* time) { return date->text() + QLatin1Char(' ') + time->text(); };
    // Builds the expected text from the current format settings, so the test does not depend on
    // the machine's date format.
    auto text = [&](const QDateTime& v) {
        return v.date().toString(fs.ShortDateFormat) + QLatin1Char(' ') +
               v.time().toString(QStringLiteral("hh") + fs.TimeSeparator + QStringLiteral("mm"));
    };
    struct Case {
        const char* what;
        QDateTime start;
        QDateTime end;
        QDateTime shownStart;
        QDateTime shownEnd;
    };
    const QDateTime now = form.FixedNow;
    const std::vector<Case> cases = {
        {"start in the past", now.addDays(-1), now.addDays(1), now, now.addDays(1)},
        {"end before the start", now.addSecs(3600), now, now.addSecs(3600), now.addSecs(3600 + 900)},
        {"both in order", now.addDays(1), now.addDays(2), now.addDays(1), now.addDays(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The start goes in first, because the end is corrected against it.
        form.SetStartDateTime(c.start);
        form.SetEndDateTime(c.end);
        EXPECT_EQ(shown(form.edStartDate, form.edStartTime), text(c.shownStart));
        EXPECT_EQ(shown(form.edEndDate, form.edEndTime), text(c.shownEnd));
        EXPECT_EQ(form.StartDateTime(), c.shownStart);
    }
    // An invalid date and time empties both edits instead of showing the current time.
    form.SetStartDateTime(QDateTime());
    EXPECT_TRUE(form.edStartDate->text().isEmpty());
    EXPECT_TRUE(form.edStartTime->text().isEmpty());

    // Dates typed by hand are limited when the edit is left: 2150 is pulled back to the last day
    // of 2099. The start date's handler serves the end date as well, taking the edit as its
    // argument.
    form.edEndDate->setText(QDate(2150, 1, 1).toString(fs.ShortDateFormat));
    form.edStartDateExit(form.edEndDate);
    EXPECT_EQ(form.edEndDate->text(), QDate(2099, 12, 31).toString(fs.ShortDateFormat));
}

TEST_F(CaptionsControls, ValidateOnExitRefusesAnEmptyVisibleEditOnly)
{
    TPeriodAt form;
    form.FixedNow = QDateTime(THotelSetupTX::SystemDateGet(), QTime(10, 0));
    form.SetStartDateTime(form.FixedNow.addDays(1));
    form.SetEndDateTime(form.FixedNow.addDays(2));
    // The form must be shown, since only visible edits are checked.
    form.show();
    // Stands in for pressing OK; the refusal below is expected to take this result back.
    form.SetModalResult(mrOk);
    EXPECT_TRUE(form.ValidateOnExit());
    form.edEndTime->clear();
    EXPECT_FALSE(form.ValidateOnExit());
    // Resetting the result to mrNone is what keeps a refused dialog from closing with OK.
    EXPECT_EQ(form.ModalResult(), int(mrNone));
    form.edEndTime->hide();
    EXPECT_TRUE(form.ValidateOnExit()) << "a hidden edit is not checked";

    QStringList pressed;
    // The callbacks receive the edit in which the key was pressed, so the names recorded show both
    // the key and its source.
    form.OnEnterPressed = [&](QObject* sender) { pressed << sender->objectName() + " enter"; };
    form.OnEscapePressed = [&](QObject* sender) { pressed << sender->objectName() + " escape"; };
    QTest::keyClick(form.edStartTime, Qt::Key_Return);
    QTest::keyClick(form.edEndDate, Qt::Key_Escape);
    EXPECT_EQ(pressed, (QStringList{"edStartTime enter", "edEndDate escape"}));
}

// Opens the dialog with and without an end time; the rest of its behaviour must be the same both
// ways.
TEST_F(CaptionsControls, TheStartTimeDialogShowsTheEndTimeOnlyWhenAsked)
{
    for (bool showEnd : {false, true}) {
        SCOPED_TRACE(showEnd);
        TFormSpecStartTime form;
        form.SetShowEndTime(showEnd);
        form.SetFromVendrix(true);
        form.SetChosenWare(QStringLiteral("Table 4"));
        form.SetStartDate(QDate(2024, 5, 17));
        form.show();
        EXPECT_EQ(form.edEndTime->isVisible(), showEnd);
        EXPECT_EQ(form.lblEndTime->isVisible(), showEnd);
        // Noon is offered when no start time has been set.
        EXPECT_EQ(form.ChosenStartTime(), QStringLiteral("12:00"));
        EXPECT_EQ(form.StartDate(), QDate(2024, 5, 17));
        EXPECT_EQ(form.TitleLabel->BackGroundColor(), TFormSpecStartTime::VendrixColor);
        // Setting text from code does not emit editingFinished, so the signal is sent by hand.
        // Three digits are read as one for the hour and two for the minutes: 930 becomes 09 and
        // 30.
        form.EdStartTime->setText(QStringLiteral("930"));
        emit form.EdStartTime->editingFinished();
        EXPECT_EQ(form.ChosenStartTime(), QStringLiteral("09") + TFormatSettings::Current().TimeSeparator +
                                              QStringLiteral("30"));
        if (showEnd)
            form.grab().save(QDir::temp().filePath(QStringLiteral("vendrix-start-time.png")));
    }
}

namespace {
// Counts how often the built-in defaults are applied and keeps nothing of its own in the
// arrangement.
class TPlan : public TTformBasePlan {
public:
    int Defaults = 0;
protected:
    void SetFormComponents() override { ++Defaults; }
    void ReadProperties(TIniText&, const QString&) override {}
    void SaveProperties(TIniText&, const QString&) override {}
};
} // namespace

// Follows the defaults counter: 0 after construction, then 1 once LoadUserSetting has found no
// stored row.
TEST_F(CaptionsControls, APlanningWindowKeepsItsArrangementUnderItsClassNameWithoutZoom)
{
    LogIn(QStringLiteral("GRANTED"));
    TPlan plan;
    EXPECT_EQ(plan.windowTitle(), QStringLiteral("Search Result"));
    EXPECT_TRUE(plan.bbZoom->isHidden());
    ASSERT_NE(plan.UISetting(), nullptr);
    EXPECT_TRUE(plan.UISetting()->UseClassName());
    EXPECT_EQ(plan.Defaults, 0) << "nothing is loaded when the window is made";
    plan.UISetting()->LoadUserSetting();
    EXPECT_EQ(plan.Defaults, 1) << "no stored arrangement: the built-in defaults";
}

namespace {
// A planning window that keeps a value of its own in its arrangement, and says
// under which key it was asked to read it.
class TZoomPlan : public TTformBasePlan {
public:
    // Stays 0 when a stored arrangement is found, which tells a load from a fall back to the
    // defaults.
    int Defaults = 0;
    int Zoom = 0;
    QString ReadUnder;
protected:
    void SetFormComponents() override { ++Defaults; }
    // Reads with the key it is handed, so a wrong key would leave Zoom at 0.
    void ReadProperties(TIniText& AIni, const QString& AKey) override
    {
        ReadUnder = AKey;
        Zoom = AIni.ReadInteger(AKey, QStringLiteral("Zoom"), 0);
    }
    void SaveProperties(TIniText& AIni, const QString& AKey) override
    {
        AIni.WriteInteger(AKey, QStringLiteral("Zoom"), Zoom);
    }
};
} // namespace

// An installation's stored arrangements are named by the bare class name
// ("TTformBasePlan"), as they were written before the code had a namespace; the
// window still finds its row and saves over the same one.
TEST_F(CaptionsControls, APlanningWindowFindsTheArrangementStoredUnderItsBareClassName)
{
    LogIn(QStringLiteral("GRANTED"));
    TIniText stored;
    // The class name serves twice: as the section inside the text and, in the call below, as the
    // name of the stored row.
    stored.WriteInteger(QStringLiteral("TTformBasePlan"), QStringLiteral("Zoom"), 4);
    ASSERT_TRUE(TUISettingStore::Save(QStringLiteral("Test.StoredBefore"), QStringLiteral("TTformBasePlan"),
                                      stored.Text(), true));
    {
        // The block destroys the window before the stored row is read back.
        TZoomPlan plan;
        plan.UISetting()->LoadUserSetting();
        EXPECT_EQ(plan.Defaults, 0) << "the stored arrangement was found";
        // The key names the base class although the window is a TZoomPlan.
        EXPECT_EQ(plan.ReadUnder, QStringLiteral("TTformBasePlan"));
        EXPECT_EQ(plan.Zoom, 4);
        // 6 differs from both the stored 4 and the default 0, so reading it back below proves that
        // this save was written.
        plan.Zoom = 6;
        plan.UISetting()->ForceSaveUISetting = true; // a plain user's window saves too
        EXPECT_TRUE(plan.UISetting()->SaveUserSetting());
    }
    // Loaded for the signed-in user, under whom the window has just saved.
    const std::optional<QString> text =
        TUISettingStore::Load(QStringLiteral("TTformBasePlan"), GetLoginSMX()->UserIDNumber(), -1);
    ASSERT_TRUE(text.has_value()) << "saved under the bare name again";
    TIniText saved;
    saved.SetText(*text);
    EXPECT_EQ(saved.ReadInteger(QStringLiteral("TTformBasePlan"), QStringLiteral("Zoom"), 0), 6);
    // A row under the qualified name would mean that the save had started a second arrangement
    // beside the old one.
    EXPECT_FALSE(TUISettingStore::Load(QStringLiteral("vendrix::TTformBasePlan"), GetLoginSMX()->UserIDNumber(), -1))
        << "no second row under the qualified name";
}

} // namespace vendrix
