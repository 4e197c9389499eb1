/*
 * Lets a person choose hotel, department, user and project, and logs in by password, PIN,
 * quick-switch button or card. The choices run downwards: filling the hotels fills the
 * departments, which refreshes the chosen department, which sets its flags and fills the users.
 * FFlags, FHotelNumber, FPK_Department, FUserName and FUserIdNumber hold the outcome, and the
 * login paths work from these fields. Typed logins go through DoLogin, which asks CanLogin before
 * it calls the session; an ordinary user's quick switch and a card go to the session directly.
 * Refusals end in a message and an empty password field.
 */
#include "login/ui/LoginFrame.h"

#include "controls/ui/FrameNoPad.h"
#include "controls/ui/SpeedButtonPanel.h"
#include "core/Dialog.h"
#include "core/Log.h"
#include "forms/FormOrvanta.h"
#include "login/ui/FromPasswordWarning.h"
#include "login/ui/MasterPasswdDlg.h"
#include "login/ui/ProjectCombo.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"
#include "wares/DepartmentFX.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace vendrix {

namespace {

// Stands for the days left when no expiry was asked for; being far above kExpiryWarningDays, it
// keeps the warning away.
constexpr int kNever = 999;
constexpr int kExpiryWarningDays = 5;
// Shorter input is neither looked up while typing nor passed to the session's check on a PIN
// department.
constexpr int kMinimumPinLength = 3;
constexpr int kUserButtonHeight = 40;

QString InvalidLogin()
{
    return TLoginFrame::tr("Invalid username or password.");
}

// Puts the item with that data first-found into the combo's selection; False when
// the combo has none.
bool SelectData(QComboBox* ACombo, int AValue)
{
    const int index = ACombo->findData(AValue);
    if (index < 0)
        return false;
    ACombo->setCurrentIndex(index);
    return true;
}

// The quick-switch buttons take the panel's width whenever the dialog is arranged.
class TUserButtonPanel : public TSpeedButtonPanel {
public:
    using TSpeedButtonPanel::TSpeedButtonPanel;

protected:
    void resizeEvent(QResizeEvent* AEvent) override
    {
        TSpeedButtonPanel::resizeEvent(AEvent);
        Arrange();
    }
};

QFrame* MakePanel(QWidget* AParent, const char* AName)
{
    auto* panel = new QFrame(AParent);
    panel->setObjectName(QString::fromLatin1(AName));
    return panel;
}

} // namespace

TLoginFrame::TLoginFrame(QWidget* AOwner) : QFrame(AOwner)
{
    setObjectName(QStringLiteral("LoginFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);

    PanelGroups = MakePanel(this, "PanelGroups");
    auto* groups = new QGridLayout(PanelGroups);
    groups->setContentsMargins(0, 0, 0, 0);
    lbHotel = new QLabel(tr("&Hotel:"), PanelGroups);
    cbHotel = new QComboBox(PanelGroups);
    cbHotel->setObjectName(QStringLiteral("cbHotel"));
    lbHotel->setBuddy(cbHotel);
    lbDepartment = new QLabel(tr("&Department:"), PanelGroups);
    cbDepartment = new QComboBox(PanelGroups);
    cbDepartment->setObjectName(QStringLiteral("cbDepartment"));
    lbDepartment->setBuddy(cbDepartment);
    groups->addWidget(lbHotel, 0, 0);
    groups->addWidget(cbHotel, 0, 1);
    groups->addWidget(lbDepartment, 1, 0);
    groups->addWidget(cbDepartment, 1, 1);
    groups->setColumnStretch(1, 1);
    layout->addWidget(PanelGroups);

    PanelPerson = MakePanel(this, "PanelPerson");
    auto* person = new QGridLayout(PanelPerson);
    person->setContentsMargins(0, 0, 0, 0);
    lbUser = new QLabel(tr("&User:"), PanelPerson);
    cbUserName = new QComboBox(PanelPerson);
    cbUserName->setObjectName(QStringLiteral("cbUserName"));
    lbUser->setBuddy(cbUserName);
    lbPassword = new QLabel(tr("&Password:"), PanelPerson);
    edPassword = new QLineEdit(PanelPerson);
    edPassword->setObjectName(QStringLiteral("edPassword"));
    edPassword->setEchoMode(QLineEdit::Password);
    lbPassword->setBuddy(edPassword);
    person->addWidget(lbUser, 0, 0);
    person->addWidget(cbUserName, 0, 1);
    person->addWidget(lbPassword, 1, 0);
    person->addWidget(edPassword, 1, 1);
    lbFirstPassword = new QLabel(PanelPerson);
    lbFirstPassword->setObjectName(QStringLiteral("lbFirstPassword"));
    lbFirstPassword->setWordWrap(true);
    lbFirstPassword->setVisible(false);
    person->addWidget(lbFirstPassword, 2, 0, 1, 2);
    person->setColumnStretch(1, 1);
    layout->addWidget(PanelPerson);

    PanelProject = MakePanel(this, "PanelProject");
    auto* project = new QHBoxLayout(PanelProject);
    project->setContentsMargins(0, 0, 0, 0);
    lbProject = new QLabel(tr("P&roject:"), PanelProject);
    cbProjects = new QComboBox(PanelProject);
    cbProjects->setObjectName(QStringLiteral("cbProjects"));
    lbProject->setBuddy(cbProjects);
    project->addWidget(lbProject);
    project->addWidget(cbProjects, 1);
    layout->addWidget(PanelProject);
    AlignLabels();

    PanelUserList = MakePanel(this, "PanelUserList");
    auto* userList = new QVBoxLayout(PanelUserList);
    userList->setContentsMargins(0, 0, 0, 0);
    FSpeedBtnPanel = new TUserButtonPanel(PanelUserList);
    FSpeedBtnPanel->ColorBgPaint = true;
    FSpeedBtnPanel->setObjectName(QStringLiteral("SpeedBtnPanel"));
    FSpeedBtnPanel->OneRow = true;
    FSpeedBtnPanel->SetArrangeMode(arBtnSize);
    FSpeedBtnPanel->SetButtonHeight(kUserButtonHeight);
    FSpeedBtnPanel->ClickProc = [this](TColorSpeedButton* AButton) { ButtonClicked(AButton); };
    userList->addWidget(FSpeedBtnPanel);
    PanelUserList->setVisible(false);
    layout->addWidget(PanelUserList, 1);

    sbUserList = new QToolButton(this);
    sbUserList->setObjectName(QStringLiteral("sbUserList"));
    sbUserList->setText(tr("Quick User Switch"));
    sbUserList->setCheckable(true);
    // Without focus of its own, a click on the button leaves the cursor in the password field.
    sbUserList->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(sbUserList, 0, Qt::AlignRight);

    FrameNoPadSimple = new TFrameNoPad(this);
    FrameNoPadSimple->setObjectName(QStringLiteral("FrameNoPadSimple"));
    // Digits, clear and back only.
    for (QPushButton* key : {FrameNoPadSimple->sb00(), FrameNoPadSimple->sbDecSep(), FrameNoPadSimple->sbSign(),
                             FrameNoPadSimple->btnEnter(), FrameNoPadSimple->btnCancel()})
        key->setVisible(false);
    // Pad keys change the text of the password field, which sets off PasswordChanged just as
    // typing does.
    FrameNoPadSimple->OnKeyDown = [this](QObject*, int& AKey, Qt::KeyboardModifiers) { PadKey(AKey); };
    FrameNoPadSimple->setVisible(false);
    layout->addWidget(FrameNoPadSimple);
    layout->addStretch(0);

    // The activated signal comes from a person's choice, not from setCurrentIndex. Code that
    // selects an item must therefore call the next step itself, as the fill methods do.
    connect(cbHotel, &QComboBox::activated, this, [this] { FillDepartments(); });
    connect(cbDepartment, &QComboBox::activated, this, [this] { RefreshDepartment(); });
    connect(cbUserName, &QComboBox::activated, this, [this] { UserSelected(true); });
    connect(edPassword, &QLineEdit::textChanged, this, [this] { PasswordChanged(); });
    connect(edPassword, &QLineEdit::returnPressed, this, [this] {
        if (DoLogin())
            if (auto* form = qobject_cast<TFormOrvanta*>(window()))
                form->SetModalResult(mrOk);
    });
    // Also runs when code checks the button, but only if its state really changes.
    connect(sbUserList, &QToolButton::toggled, this, [this] { SwitchPanels(); });
}

bool TLoginFrame::ProjectsEnabled() const
{
    return THotelSetupTX::SettingBool(hsProjectSystemAdvancedEnabled, 0);
}

bool TLoginFrame::PinpadVisible() const
{
    // Asks for the pad's own state: isVisible would be False while the dialog is still being
    // arranged before it shows.
    return !FrameNoPadSimple->isHidden();
}

int TLoginFrame::SelectedDepartment() const
{
    return cbDepartment->currentIndex() < 0 ? -1 : cbDepartment->currentData().toInt();
}

int TLoginFrame::SelectedProjectNumberPK() const
{
    return TProjectComboCL::ChosenKey(cbProjects);
}

int TLoginFrame::SelectedProjectColor() const
{
    // The colour is the number shown as the chosen entry's text: "12" gives 12, while no project
    // or a text that is not a number gives 0.
    if (SelectedProjectNumberPK() == 0)
        return 0;
    bool ok = false;
    const int color = cbProjects->currentText().toInt(&ok);
    return ok ? color : 0;
}

QString TLoginFrame::Password() const
{
    return edPassword->text();
}

void TLoginFrame::SetPassword(const QString& AValue)
{
    edPassword->setText(AValue);
}

void TLoginFrame::Init()
{
    TLoginSMX* login = GetLoginSMX();
    // A signed-in user with another preferred language has the lists filled again: clearing the
    // hotels gets past the count test below. FLanguageChanged then keeps later calls from clearing
    // them once more.
    if (login->SignedIn() && !FLanguageChanged && login->PreferredLanguageID() != FLanguageIdCurrent) {
        cbHotel->clear();
        FLanguageChanged = true;
    }
    // Once the hotels are loaded, the lists and the choices made in them stay as they are.
    if (cbHotel->count() > 0)
        return;
    // Read before FillHotels, since these three values steer the first selection from the hotel
    // down to the user.
    const TLoginSMX::TLastLogin last = login->ReadLastLoginInfo();
    FLastHotelNumber = last.HotelNumber;
    FLastDepartment = last.PK_Department;
    FLastUserName = last.UserName;
    FillHotels();
    TProjectComboCL::SetupProjectCombo(cbProjects);
    cbProjects->setCurrentIndex(-1);
    PanelProject->setVisible(ProjectsEnabled());
    // Comes after FillHotels, whose last step refreshes the department and so sets FFlags.
    DoubleSize((FFlags.QuickLogin && FFlags.QuickUserChange) || FFlags.LoginByPin);
}

void TLoginFrame::FillHotels()
{
    FFilling = true;
    cbHotel->clear();
    for (const THotelRow& hotel : THotelList::Hotels())
        cbHotel->addItem(hotel.Name, hotel.HotelNumber);
    cbHotel->model()->sort(0);
    const bool several = cbHotel->count() > 1;
    cbHotel->setEnabled(several);
    lbHotel->setEnabled(several);
    // A single hotel, or a last hotel that is no longer listed, gives the first entry. An empty
    // list gives -1, which FillDepartments turns into hotel number -1 and an empty department
    // list.
    if (!several || !SelectData(cbHotel, FLastHotelNumber))
        cbHotel->setCurrentIndex(cbHotel->count() > 0 ? 0 : -1);
    FFilling = false;
    FillDepartments();
}

void TLoginFrame::FillDepartments()
{
    FHotelNumber = cbHotel->currentIndex() < 0 ? -1 : cbHotel->currentData().toInt();
    // Taken before the combo is cleared. The selection below tries this department first, then the
    // last one used, then the first in the list.
    const int previous = cbDepartment->currentIndex() < 0 ? FLastDepartment : cbDepartment->currentData().toInt();
    FFilling = true;
    cbDepartment->clear();
    FDepartmentFlags.clear();
    if (FHotelNumber >= 0) {
        // The quick flags are asked for this kind of terminal, so one department may behave
        // differently on a tablet.
        const bool tablet = GetLoginSMX()->TerminalIsTablet();
        const QString hotel = QString::number(FHotelNumber);
        TDepartmentFX departments;
        departments.Select4Selector(hotel, true);
        departments.Open();
        if (departments.IsEmpty()) {
            // No department has an ordinary user yet: every active one of the hotel.
            departments.Close();
            departments.SelectWithHotels(hotel, true);
            departments.Open();
        }
        for (departments.First(); !departments.Eof(); departments.Next()) {
            const int key = departments.FieldByName(QStringLiteral("PK_Department")).toInt();
            cbDepartment->addItem(departments.FieldByName(QStringLiteral("Name")).toString(), key);
            // Kept by department key, so that RefreshDepartment can look the flags up without
            // another query.
            FDepartmentFlags.insert(key, TDepartmentFlags{departments.LoginByPin(), departments.QuickLogin(tablet),
                                                          departments.QuickUserChange(tablet),
                                                          departments.ForceUponOperator()});
        }
        cbDepartment->model()->sort(0);
    }
    if (!SelectData(cbDepartment, previous) && !SelectData(cbDepartment, FLastDepartment))
        cbDepartment->setCurrentIndex(cbDepartment->count() > 0 ? 0 : -1);
    FFilling = false;
    RefreshDepartment();
}

void TLoginFrame::RefreshDepartment()
{
    // Called before anything here changes the frame's size. The matching callback at the end comes
    // when flags, users, buttons and pinpad are settled, so the owner can arrange itself by them.
    if (BeforeRefreshDepartment)
        BeforeRefreshDepartment(this);
    if (FHotelNumber < 0 || cbDepartment->currentIndex() < 0) {
        // With no hotel or no department, everything derived from them is emptied, so that no
        // earlier user stays chosen.
        FPK_Department = -1;
        FFlags = {};
        cbUserName->clear();
        FUserName.clear();
        FUserIdNumber = 0;
    } else {
        FPK_Department = SelectedDepartment();
        // Remembered so that a later refill of the departments returns to this one.
        FLastDepartment = FPK_Department;
        FFlags = FDepartmentFlags.value(FPK_Department);
    }
    // Needs the new FFlags, because it also reads the quick-change flags to open or close the user
    // combo.
    UpdatePinpadVisibility(FFlags.LoginByPin);
    if (FPK_Department > 0)
        FillUsers();
    // Follows FillUsers, as the buttons of a quick-change department mirror the user combo item by
    // item.
    FillButtonPanel();
    if (AfterRefreshDepartment)
        AfterRefreshDepartment(this);
}

void TLoginFrame::FillUsers()
{
    FFilling = true;
    cbUserName->clear();
    // The users who may work in the department: the active ordinary and system
    // users, without the automatic day and night users.
    for (const TPersonnelFX::TUserListRow& user : TPersonnelFX::SelectOnlyActiveForUserChange(FPK_Department))
        cbUserName->addItem(user.UserIDCode, user.UserIDNumber);
    // The master entry carries number 0, while the expiry and first-password checks ask only about
    // numbers above 0. It is not added when a listed user already has that name in whatever letter
    // case.
    const QString master = TMasterLogin::Name();
    if (!master.isEmpty() && cbUserName->findText(master, Qt::MatchFixedString) < 0)
        cbUserName->addItem(master, 0);
    cbUserName->model()->sort(0);
    // Lowered before the selection below, since UserSelected does nothing while the flag is set.
    FFilling = false;
    // The user who last logged in through this frame comes first, then the one chosen until now,
    // then the one stored with the last login. If the wanted name is not in this department, the
    // first entry is taken.
    const QString wanted = !FLastValidUser.isEmpty() ? FLastValidUser
                           : !FUserName.isEmpty()    ? FUserName
                                                     : FLastUserName;
    if (!SelectUser(wanted)) {
        cbUserName->setCurrentIndex(cbUserName->count() > 0 ? 0 : -1);
        UserSelected(false);
    }
}

bool TLoginFrame::SelectUser(const QString& AUserName)
{
    // Blanks around the name and letter case do not matter: " anna " finds "Anna".
    const int index = AUserName.isEmpty() ? -1 : cbUserName->findText(AUserName.trimmed(), Qt::MatchFixedString);
    if (index < 0)
        return false;
    cbUserName->setCurrentIndex(index);
    // False keeps the typed text. DoLogin and PasswordChanged rely on this when they switch to the
    // user whom the password or PIN belongs to.
    UserSelected(false);
    return true;
}

void TLoginFrame::UserSelected(bool AByUser)
{
    if (FFilling)
        return;
    // A person who picks another user starts afresh: the typed password and a master password
    // given before belonged to the earlier choice.
    if (AByUser) {
        FLastValidUser.clear();
        FMasterPassword.clear();
        edPassword->clear();
    }
    if (cbUserName->currentIndex() < 0) {
        FUserName.clear();
        FUserIdNumber = 0;
        return;
    }
    FUserName = cbUserName->currentText();
    FUserIdNumber = cbUserName->currentData().toInt();
    // Reset first, so that the days left for the user before cannot raise a warning for the master
    // entry.
    FExpiresIn = kNever;
    if (FUserIdNumber > 0 && !TMasterLogin::IsMasterName(FUserName))
        FExpiresIn = TLoginSMX::PasswordExpiresIn(FUserIdNumber);
    UpdateFirstPasswordNote();
}

void TLoginFrame::UpdateFirstPasswordNote()
{
    // Told before OK, so that the password dialog that follows is expected.
    const bool none = FUserIdNumber > 0 && !TMasterLogin::IsMasterName(FUserName)
                      && TLoginSMX::PasswordNotSet(FUserIdNumber);
    lbFirstPassword->setText(none ? tr("%1 has no password yet: press OK and choose the first one.").arg(FUserName)
                                  : QString());
    lbFirstPassword->setVisible(none);
    // The note may have come, gone or wrapped onto more lines, so the minimum height is worked out
    // again.
    ResizeToPanels();
}

void TLoginFrame::FillButtonPanel()
{
    FSpeedBtnPanel->ClearButtons();
    const TColor color = RGBColor(0xA5, 0x05, 0x6B);
    if (FFlags.QuickUserChange) {
        // The index becomes the button's Tag, and ButtonClicked uses it to select in the combo.
        // The buttons must therefore be rebuilt whenever the combo is refilled or sorted.
        for (int i = 0; i < cbUserName->count(); ++i)
            FSpeedBtnPanel->AddButton(cbUserName->itemText(i), i, cbUserName->itemText(i), color);
    } else {
        for (int i = 0; i < cbDepartment->count(); ++i)
            FSpeedBtnPanel->AddButton(cbDepartment->itemText(i), i, cbDepartment->itemText(i), color);
    }
}

void TLoginFrame::ButtonClicked(TColorSpeedButton* AButton)
{
    if (OnButtonListClick)
        OnButtonListClick(AButton);
    // Without quick change the buttons list departments, so a click changes the department and
    // logs nobody in.
    if (!FFlags.QuickUserChange) {
        cbDepartment->setCurrentIndex(AButton->Tag);
        RefreshDepartment();
        return;
    }
    cbUserName->setCurrentIndex(AButton->Tag);
    UserSelected(true);
    bool done = false;
    if (TMasterLogin::IsMasterName(FUserName)) {
        // The master entry asks for the master password.
        edPassword->setText(FUserName.toLower());
        // DoLogin reports its own refusal, so this branch shows no message, unlike the one below.
        done = DoLogin();
    } else {
        // The session gets the user and the place but no password here, and its answer alone
        // decides.
        GetLoginSMX()->SetLoggedInProjectColor(SelectedProjectColor());
        done = GetLoginSMX()->LoginQuickSwitch(afExecVendrix, FUserName, FPK_Department, FHotelNumber) == erNone;
        if (!done)
            ShowRefusal(InvalidLogin());
    }
    if (done)
        if (auto* form = qobject_cast<TFormOrvanta*>(window()); form && form->IsModal())
            form->SetModalResult(mrOk);
}

// An empty result means that the login may go ahead; otherwise it is the text to show.
// AExpireCheck permits the questions about expired, expiring and missing passwords. Calls that
// follow a login attempt or a first password pass False, so that the person is not asked again.
// The master password dialog does not depend on it.
QString TLoginFrame::CanLogin(TSelectorAreaFunctions AModule, bool AExpireCheck)
{
    // Refusal is the starting value, so a case below that merely breaks refuses the login.
    QString message = InvalidLogin();
    const QString typed = edPassword->text();
    // On a PIN department "12" is refused without asking the session, while the master name passes
    // this test.
    if (FFlags.LoginByPin && typed.size() < kMinimumPinLength && !TMasterLogin::IsMasterName(typed))
        return message;
    if (!FMasterPassword.isEmpty() && TMasterLogin::IsMasterName(typed))
        return QString(); // the master password was given for this attempt
    switch (GetLoginSMX()->CanLogin(AModule, FUserName, typed, FPK_Department, FHotelNumber)) {
    case erNone:
        message.clear();
        break;
    case erInvalidLogin:
        break;
    case erNoAccess:
        message = tr("You do not have access to this part of Orvanta.");
        break;
    case erPasswordExpired:
        if (AExpireCheck) {
            if (TDialog::MessageDLGCenter(this, tr("Your password has expired, do you wish to change it now ?"),
                                          mtWarning, TMsgDlgButtons{mbYes, mbNo})
                == mrYes)
                ChangePassword(typed);
            else
                message = tr("Your password has expired.") + QStringLiteral("\r")
                          + tr("Contact your System Administrator");
        }
        break;
    case erUnspecifiedError:
        message = tr("An unknown error occurred.\r\nPlease try again or contact Orvanta Support.");
        break;
    case erMasterPasswordRequired: {
        TMasterPasswdDlg dialog(this);
        if (dialog.exec() == QDialog::Accepted) {
            // Held apart from the password field: DoLogin chooses its login call by whether this
            // is filled.
            FMasterPassword = dialog.edPassword->text();
            message.clear();
        }
        // A cancelled dialog leaves the standard refusal in place; only a lock reported by the
        // dialog runs on into the lock message.
        if (dialog.Result() != erLoginLocked)
            break;
        [[fallthrough]];
    }
    case erLoginLocked:
        message = tr("This login is locked after too many failed attempts.\r\nAsk your supervisor to unlock it.");
        break;
    case erPasswordNotSet:
        // A user without any password (the first supervisor) sets the first one.
        if (AExpireCheck)
            message = FirstPassword();
        break;
    }
    // Asked only when the login may go ahead: at 5 days left the question comes, at 6 it does not.
    // Answering No leaves the message empty, so the login continues. After a completed change
    // DoLogin reads the new password from the field. A login with the master password is not
    // asked.
    if (AExpireCheck && message.isEmpty() && FExpiresIn <= kExpiryWarningDays && FMasterPassword.isEmpty()
        && TDialog::MessageDLGCenter(
               this, tr("Your password will expire in %1 days, do you wish to change it now ?").arg(FExpiresIn),
               mtWarning, TMsgDlgButtons{mbYes, mbNo})
               == mrYes)
        ChangePassword(typed);
    return message;
}

bool TLoginFrame::ChangePassword(const QString& ACurrentPassword, bool AFirst)
{
    TFromPasswordWarning form(this);
    form.SetFirstPassword(AFirst);
    form.SetUserIdNumber(FUserIdNumber);
    form.SetCurrentPassword(ACurrentPassword);
    const bool changed = form.exec() == QDialog::Accepted;
    // Fetches the days left and the first-password note again, as the change may have altered
    // both.
    UserSelected(false);
    if (changed) {
        // Without the flag PasswordChanged would take the new text for a typed PIN and could start
        // a second login inside the running one.
        FInPasswordChange = true;
        edPassword->setText(form.NewPassword());
        FInPasswordChange = false;
    }
    return changed;
}

QString TLoginFrame::FirstPassword()
{
    // Number 0 is the master entry or no user at all, so there is no user to set a first password
    // for.
    if (FUserIdNumber <= 0)
        return InvalidLogin();
    // A text must still come back, because an empty one would let the login go ahead. The quiet
    // flag makes DoLogin skip the log entry and ShowRefusal skip the message.
    if (!ChangePassword(QString(), true)) {
        // Cancelled by the person: the login simply does not go ahead.
        FQuietRefusal = true;
        return InvalidLogin();
    }
    // The new password is in the edit: the check now passes or says why not.
    return CanLogin(afExecVendrix, false);
}

// The message carries the state through the whole method: empty means no objection so far. True is
// returned only when the session answered erNone; each refusal ends in ShowRefusal and False.
bool TLoginFrame::DoLogin()
{
    TLoginSMX* login = GetLoginSMX();
    FQuietRefusal = false;
    QString message = CanLogin(afExecVendrix, true);
    if (!message.isEmpty() && FFlags.QuickUserChange && !FFlags.LoginByPin && !edPassword->text().isEmpty()) {
        // A quick user change: the password names its user.
        const QString found = login->GetUserNameFromPassword(edPassword->text(), FPK_Department);
        if (!found.isEmpty() && SelectUser(found))
            message = CanLogin(afExecVendrix, true);
    }
    // Set before the login calls, two of which read the project number back from the session.
    login->SetLoggedInProjectColor(SelectedProjectColor());
    login->SetLoggedInProjectNumberPK(SelectedProjectNumberPK());
    bool result = false;
    // Kept separately because a failed login fills the message later. It tells the log entry below
    // whether the session was asked to log in at all.
    const bool attempted = message.isEmpty();
    if (message.isEmpty()) {
        TLoginError r;
        // Three ways in: a master password with an ordinary user chosen (number above 0), the
        // master entry itself (number 0), and the typed password or PIN.
        if (!FMasterPassword.isEmpty() && FUserIdNumber > 0)
            // The master working as the chosen user: recorded as the master.
            r = login->LoginAsMaster(afExecVendrix, FUserName, FMasterPassword, FPK_Department, FHotelNumber);
        else if (!FMasterPassword.isEmpty())
            r = login->Login(afExecVendrix, FUserName, FMasterPassword, FPK_Department, FHotelNumber,
                             login->LoggedInProjectNumberPK(), false);
        else
            r = login->Login(afExecVendrix, FUserName, edPassword->text(), FPK_Department, FHotelNumber,
                             login->LoggedInProjectNumberPK(), false);
        // Serves one attempt only. It is dropped before the check below, which would otherwise let
        // the master name through at once instead of finding the reason.
        FMasterPassword.clear();
        result = r == erNone;
        if (!result)
            message = CanLogin(afExecVendrix, false);
        // The check can pass although the login failed; the standard refusal then stands in, so
        // that a failure is not left without a message.
        if (!result && message.isEmpty())
            message = InvalidLogin();
    }
    if (!message.isEmpty()) {
        // Refused before the login was asked (which notes its own failures): noted
        // here, who and where, never what was typed.
        if (!attempted && !FQuietRefusal && GetGlobalLog())
            Log().Add(letWarning, QStringLiteral("TLoginFrame.Login failed"),
                      QStringLiteral("UserName;Terminal;PK_Department;HotelNumber;Message"),
                      {TVarRec(FUserName), TVarRec(login->Terminal()), TVarRec(FPK_Department), TVarRec(FHotelNumber),
                       TVarRec(message)},
                      ppsBasic);
        ShowRefusal(message);
        return false;
    }
    // FillUsers prefers this name at the next refresh, until a person picks another user or
    // ClearLastLogin runs.
    FLastValidUser = FUserName;
    return result;
}

void TLoginFrame::ShowRefusal(const QString& AMessage)
{
    // Forgotten here too, since an attempt refused before the login call does not reach the
    // clearing in DoLogin.
    FMasterPassword.clear();
    // Over the dialog the person is looking at.
    if (!std::exchange(FQuietRefusal, false))
        TDialog::MessageDLGCenter(window(), AMessage, mtInformation, TMsgDlgButtons{mbOK});
    FInPasswordChange = true;
    edPassword->clear();
    FInPasswordChange = false;
    edPassword->setFocus();
}

void TLoginFrame::PasswordChanged()
{
    if (FInPasswordChange)
        return;
    // A PIN is looked up as it is typed; the lookup checks keyed PINs, so it costs
    // next to nothing per key. A correct PIN logs its user in without OK.
    const QString typed = edPassword->text();
    if (!FFlags.LoginByPin || !PinpadVisible() || typed.size() < kMinimumPinLength)
        return;
    const QString found = GetLoginSMX()->GetUserNameFromPin(typed, FPK_Department);
    // Finding nobody is silent, as the person may still be typing: for the PIN 1234, the text 123
    // normally finds no user and the fourth digit does.
    if (found.isEmpty() || !SelectUser(found))
        return;
    // The text is still in the field, so DoLogin passes the PIN on as the password of the user
    // just selected.
    if (DoLogin())
        if (auto* form = qobject_cast<TFormOrvanta*>(window()); form && form->IsModal())
            form->SetModalResult(mrOk);
}

void TLoginFrame::PadKey(int AKey)
{
    // "1234" becomes "123" and an empty field stays empty. The shorter text goes through
    // PasswordChanged as well, so 123 is looked up in its turn.
    if (AKey == TNoPadKey::Back)
        edPassword->setText(edPassword->text().left(std::max<qsizetype>(0, edPassword->text().size() - 1)));
    else if (AKey == TNoPadKey::Delete || AKey == TNoPadKey::Escape)
        edPassword->clear();
    else if (const QString digit = TFrameNoPad::DigitText(AKey); !digit.isEmpty())
        edPassword->setText(edPassword->text() + digit);
    // A tap may have taken the focus; giving it back lets pad and keyboard be mixed.
    edPassword->setFocus();
}

void TLoginFrame::ClearLastLogin()
{
    // FUserName and the stored last user are left alone, so the next FillUsers can still preselect
    // one of them.
    FLastValidUser.clear();
    FMasterPassword.clear();
    edPassword->clear();
}

void TLoginFrame::RestorePrevLogin()
{
    const TLoginSMX::TLastLogin last = GetLoginSMX()->ReadLastLoginInfo();
    FLastHotelNumber = last.HotelNumber;
    FLastDepartment = last.PK_Department;
    FLastUserName = last.UserName;
    // FillUsers would prefer this name to the stored one, so it has to go before the lists are
    // refilled.
    FLastValidUser.clear();
    // The order follows the dependence of the lists: the hotel refills the departments, the
    // department refills the users, and only then can the user be selected.
    if (SelectData(cbHotel, FLastHotelNumber))
        FillDepartments();
    // Needed even after FillDepartments, which keeps the department chosen until now if the hotel
    // has it.
    if (SelectData(cbDepartment, FLastDepartment))
        RefreshDepartment();
    SelectUser(FLastUserName);
}

void TLoginFrame::DoubleSize(bool AValue)
{
    FDoubleSize = AValue;
    QFont f = font();
    f.setPointSize(AValue ? 14 : 8);
    setFont(f);
    QFont pad = f;
    // The pad does not shrink with the frame: at 8 points for the frame its keys keep 14.
    pad.setPointSize(std::max(14, f.pointSize()));
    FrameNoPadSimple->setFont(pad);
    if (AValue) {
        PanelGroups->setFixedHeight(90);
        // At least as high as the other panels, higher for the first password's note.
        PanelPerson->setMinimumHeight(90);
        PanelPerson->setMaximumHeight(QWIDGETSIZE_MAX);
        PanelProject->setFixedHeight(45);
        for (auto* grid :
             {qobject_cast<QGridLayout*>(PanelGroups->layout()), qobject_cast<QGridLayout*>(PanelPerson->layout())})
            grid->setVerticalSpacing(6);
    } else {
        PanelGroups->setFixedHeight(61);
        PanelPerson->setMinimumHeight(0);
        PanelPerson->setMaximumHeight(QWIDGETSIZE_MAX);
        // Undoes setFixedHeight, which sets minimum and maximum alike; resetting only one would
        // leave the panel bound to the height of the double size.
        PanelProject->setMinimumHeight(0);
        PanelProject->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    // The widths depend on the font just set, so the labels are measured again before the frame's
    // height is.
    AlignLabels();
    ResizeToPanels();
}

void TLoginFrame::AlignLabels()
{
    // The labels sit in three panels with separate layouts, which cannot line up their columns
    // with each other. Giving them one minimum width does it: hints of 40, 75 and 60 make each
    // label at least 75 wide.
    const QList<QLabel*> labels = {lbHotel, lbDepartment, lbUser, lbPassword, lbProject};
    int width = 0;
    for (QLabel* label : labels) {
        label->setMinimumWidth(0);
        width = std::max(width, label->sizeHint().width());
    }
    for (QLabel* label : labels)
        label->setMinimumWidth(width);
}

void TLoginFrame::QuickUserChangeDepartment(bool AValue)
{
    sbUserList->setChecked(AValue);
}

void TLoginFrame::UpdatePinpadVisibility(bool AValue)
{
    FrameNoPadSimple->setVisible(AValue);
    // The user combo is closed where the login finds the user itself: by PIN, or by the password
    // on a department with quick change but without quick login.
    cbUserName->setEnabled(!(AValue || (FFlags.QuickUserChange && !FFlags.QuickLogin)));
    ResizeToPanels();
}

void TLoginFrame::SwitchPanels()
{
    // The quick-switch list only on departments with quick login and quick user change.
    const bool list = sbUserList->isChecked() && FFlags.QuickLogin && FFlags.QuickUserChange;
    // The button alone is not enough: when the department has only one of the two flags, the
    // password panel shows even while the button is checked.
    PanelUserList->setVisible(list);
    PanelPerson->setVisible(!list);
    ResizeToPanels();
}

void TLoginFrame::Reload()
{
    FInPasswordChange = true;
    edPassword->clear();
    FInPasswordChange = false;
    // Called directly because an unchanged button sends no toggled signal, although the
    // department's flags may have changed under it.
    SwitchPanels();
}

void TLoginFrame::ResizeToPanels()
{
    // Showing or hiding a panel only marks the layout as outdated; activating it brings the size
    // hint up to date before it is read.
    if (layout())
        layout()->activate();
    // A wrapped note (the first password's) takes the lines it needs at the
    // frame's width.
    int height = sizeHint().height();
    // With a hint of 200 and 236 needed at the present width, the result is 236. A frame that has
    // no width yet keeps the plain hint.
    if (layout() && layout()->hasHeightForWidth() && width() > 0)
        height = std::max(height, layout()->totalHeightForWidth(width()));
    // The dialog adds its buttons and margin to this value when it sizes itself for a password
    // login.
    setMinimumHeight(height);
}

// True means that the card was dealt with, even if by a refusal. False is returned when login by
// card is switched off or the card belongs to no user.
bool TLoginFrame::CardLogin(const QString& ACardCode)
{
    TLoginSMX* login = GetLoginSMX();
    if (!THotelSetupTX::SettingBool(hsLoginCardEnabled, 0))
        return false;
    const std::optional<int> user = login->CardUser(ACardCode);
    if (!user)
        return false;
    const QList<ILoginDepartments::TDepartmentHotel> places = TLoginSMX::LoginPlacesOfUser(*user);
    // Hotel and department are tested separately so that the message can say which one is missing.
    // A user with hotel 1, department 4 gets the department message at hotel 1, department 6, and
    // the hotel message at hotel 2.
    const bool hotel = std::any_of(places.begin(), places.end(),
                                   [this](const auto& p) { return p.HotelNumber == FHotelNumber; });
    const bool department = std::any_of(places.begin(), places.end(), [this](const auto& p) {
        return p.HotelNumber == FHotelNumber && p.PK_Department == FPK_Department;
    });
    if (!hotel) {
        TDialog::MessageDLGCenter(this, tr("You don't have access to this hotel."), mtError, TMsgDlgButtons{mbOK});
        return true;
    }
    if (!department) {
        TDialog::MessageDLGCenter(this, tr("You don't have access to this department."), mtError, TMsgDlgButtons{mbOK});
        return true;
    }
    // Brings the card's user into FUserName, which is remembered below after a success; the login
    // itself goes by the card code.
    SelectUser(TPersonnelFX::UserIDCodeById(*user));
    login->SetLoggedInProjectColor(SelectedProjectColor());
    login->SetLoggedInProjectNumberPK(SelectedProjectNumberPK());
    if (login->LoginViaCard(afExecVendrix, ACardCode, FPK_Department, FHotelNumber) == erNone)
        FLastValidUser = FUserName;
    else
        ShowRefusal(InvalidLogin());
    return true;
}

} // namespace vendrix
