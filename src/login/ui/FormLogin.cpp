/*
 * Wraps the login frame in a modal dialog and turns the outcome into a modal result. ShowModal
 * clears the last attempt, prepares the frame and enters the modal loop. While the frame refreshes
 * its department it calls back twice: first to measure the main window into FMainHeight, then to
 * let Arrange size the dialog for that department's way of logging in. The dialog listens to the
 * session's notifications from construction to destruction, and a login or change of user
 * announced there closes it with OK.
 */
#include "login/ui/FormLogin.h"

#include "core/Dialog.h"
#include "login/ui/LoginFrame.h"
#include "session/LoginSMX.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vendrix {

namespace {
constexpr int kDefaultMainHeight = 656;
constexpr int kExtraHeight = 45;
constexpr int kProjectHeight = 30;

// The client height of the program's main window; the default without one.
int MainWindowHeight()
{
    // The first visible main window decides; the height of its central widget leaves out the menu
    // and status bars around it.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(widget); main && main->isVisible())
            return main->centralWidget() ? main->centralWidget()->height() : main->height();
    return kDefaultMainHeight;
}
} // namespace

TFormLogin::TFormLogin(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("FormLogin"));
    setWindowTitle(tr("Login"));
    setWindowFlags(Qt::Dialog);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    LoginFrame = new TLoginFrame(this);
    layout->addWidget(LoginFrame, 1);
    PanelButtons = new QFrame(this);
    PanelButtons->setObjectName(QStringLiteral("PanelButtons"));
    auto* buttons = new QGridLayout(PanelButtons);
    btnCancel = new QPushButton(tr("&Cancel"), PanelButtons);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnOK = new QPushButton(tr("&OK"), PanelButtons);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    buttons->addWidget(btnCancel, 0, 0);
    buttons->addWidget(btnOK, 0, 1);
    layout->addWidget(PanelButtons);
    // Measured anew on each refresh, as the main window may have changed its size since the last
    // one.
    LoginFrame->BeforeRefreshDepartment = [this](QObject*) { FMainHeight = MainWindowHeight(); };
    LoginFrame->AfterRefreshDepartment = [this](QObject*) { Arrange(); };
    // The result of DoLogin is dropped here, because NotifyHandler closes the dialog when the
    // login is announced.
    connect(btnOK, &QPushButton::clicked, this, [this] { LoginFrame->DoLogin(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    GetNotificationSMX()->Add(this, TNotificationSet{ntLogin, ntUserChange, ntCardReadStart, ntCardReadCancel,
                                                     ntCardReadDone, ntCardReadError});
}

TFormLogin::~TFormLogin()
{
    GetNotificationSMX()->Remove(this);
}

TFormLogin* GetFormLogin()
{
    static TFormLogin* form = new TFormLogin(); // lives as long as the program
    return form;
}

void TFormLogin::Prepare()
{
    // On the first call Init fills the lists and so refreshes the department itself. Later it
    // returns early with the hotels already loaded, and the refresh after it is what arranges the
    // dialog again.
    LoginFrame->Init();
    LoginFrame->RefreshDepartment();
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
}

int TFormLogin::ShowModal(bool AShowCancelButton)
{
    // A second caller must not touch the running dialog: the steps below would clear the password
    // being typed.
    if (IsModal())
        return mrCancel;
    // Has to precede Prepare, since Arrange reads the button's hidden state when it decides about
    // the button panel.
    btnCancel->setVisible(AShowCancelButton);
    LoginFrame->PanelUserList->setEnabled(AShowCancelButton);
    LoginFrame->ClearLastLogin();
    Prepare();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    LoginFrame->edPassword->setFocus();
    return TFormOrvanta::ShowModal();
}

void TFormLogin::Arrange()
{
    const bool pressSwitch = LoginFrame->QuickLogin() && LoginFrame->QuickUserChange() && !LoginFrame->LoginByPin();
    // Goes first, because toggling the switch swaps the frame's panels and renews its minimum
    // height, which the last branch below reads.
    LoginFrame->QuickUserChangeDepartment(pressSwitch);
    int height;
    if (pressSwitch) {
        height = FMainHeight;
        PanelButtons->setVisible(false);
    } else if (LoginFrame->PinpadVisible()) {
        height = FMainHeight;
        PanelButtons->setVisible(!btnCancel->isHidden());
    } else {
        PanelButtons->setVisible(true);
        height = LoginFrame->minimumHeight() + PanelButtons->sizeHint().height() + kExtraHeight;
    }
    // With a main window 700 high and projects enabled, a PIN department gets 730, while a
    // quick-switch department stays at 700.
    if (!pressSwitch && LoginFrame->ProjectsEnabled())
        height += kProjectHeight;
    resize(std::max(width(), 360), height);
    LoginFrame->Reload();
}

void TFormLogin::btnCancelClick()
{
    // A cancelled change of user on a PIN department brings back the user before,
    // on the login's trusted path; its notification closes the dialog with OK.
    TLoginSMX* login = GetLoginSMX();
    if (LoginFrame->LoginByPin() && login->ChangingUser())
        login->RestorePreviousLogin(afExecVendrix);
    // Restoring the previous user may already have set mrOk through NotifyHandler, and that result
    // must not be overwritten.
    if (ModalResult() != mrOk)
        SetModalResult(mrCancel);
}

void TFormLogin::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        // isHidden looks at the button's own state, so it stays right when the whole button panel
        // is hidden. Without a Cancel button Esc is swallowed, and the base class does not see it.
        if (!btnCancel->isHidden())
            SetModalResult(mrCancel);
        AEvent->accept();
        return;
    }
    TFormOrvanta::keyPressEvent(AEvent);
}

void TFormLogin::NotifyHandler(void*, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    switch (ANotifyEvent) {
    case ntLogin:
    case ntUserChange:
        SetModalResult(mrOk);
        break;
    case ntCardReadStart:
    case ntCardReadCancel:
        FCardReadCursor.Follow(ANotifyEvent);
        break;
    case ntCardReadError:
        // The cursor is updated before the message, which blocks until it is answered.
        FCardReadCursor.Follow(ANotifyEvent);
        TDialog::MessageDLGCenter(this, tr("Card read failed. Please try again."), mtError, TMsgDlgButtons{mbOK});
        break;
    case ntCardReadDone:
        // AStop is set whenever CardLogin dealt with the card, even by refusing it; with the
        // dialog not showing, or a card that belongs to no user, it is left as it was.
        FCardReadCursor.Follow(ANotifyEvent);
        // The card string comes as a QString.
        if (ACustomData && isVisible() && LoginFrame->CardLogin(*static_cast<const QString*>(ACustomData)))
            AStop = true;
        break;
    default:
        break;
    }
}

} // namespace vendrix
