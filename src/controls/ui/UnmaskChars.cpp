/*
 * Runs a toolbar button that masks and reveals text through a TCharMasker, and the password dialog
 * it opens. The button's colour is the state: ButtonInit sets blue, masking sets green, removing
 * the protection sets red, and ButtonClick reads the colour back to decide what to do. For a
 * masked text outside insert mode the viewing right is checked first, then Execute shows the
 * dialog and returns a set of answers. An empty set, as after Cancel, changes nothing.
 */
#include "controls/ui/UnmaskChars.h"

#include "controls/ui/ControlCL.h"
#include "core/Dialog.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {
// Dynamic property that carries the state colour on the button itself, so no separate record per
// button is needed.
constexpr const char* kColorProperty = "MaskButtonColor";
}

void TMaskQuickSettings::ButtonInit(QToolButton* AButton)
{
    TLoginSMX* login = GetLoginSMX();
    // Hotel 0 is used for the setting while nobody is signed in; the master login is asked about
    // only after sign-in.
    const int hotel = login->SignedIn() ? login->HotelCustomerNumber() : 0;
    AButton->setVisible(THotelSetupTX::SettingBool(hsAllowProtection, hotel)
                        || (login->SignedIn() && login->IsMasterLogin()));
    AButton->setEnabled(true);
    AButton->setText(QString());
    AButton->setFocusPolicy(Qt::NoFocus);
    AButton->setAutoRaise(true);
    AButton->setToolTip(QObject::tr("Administer guest address procection"));
    ButtonColor(AButton, Blue());
}

// Sets the property and the style sheet together: the first is what ButtonColorOf reads, the
// second is what the user sees.
void TMaskQuickSettings::ButtonColor(QToolButton* AButton, const QColor& AColor)
{
    AButton->setProperty(kColorProperty, AColor);
    AButton->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; }").arg(AColor.name()));
}

// A button that never got a colour yields an invalid QColor, which differs from green and so
// counts as not masked.
QColor TMaskQuickSettings::ButtonColorOf(const QToolButton* AButton)
{
    return AButton->property(kColorProperty).value<QColor>();
}

void TMaskQuickSettings::ButtonClick(QToolButton* ASender, bool AIsInsert, TCharMasker* AMasker)
{
    // Only green means masked; from blue or red a click goes on to mask the text, with no rights
    // check.
    const bool masked = ButtonColorOf(ASender) == Green();
    if (masked && !AIsInsert && !GetLoginSMX()->MayViewProtectedData()) {
        TDialog::MessageDLGCenter(nullptr, QObject::tr("You have insufficient rights to view protected addresses."),
                                  mtError, TMsgDlgButtons{mbOK});
        return;
    }
    if (masked) {
        // In insert mode the answer is fixed to both flags, so the text is unmasked without a
        // password and the button turns red. Otherwise the dialog supplies the flags, and utRemove
        // comes only together with utOK.
        const TUnmaskTypes answer = AIsInsert ? TUnmaskTypes{utOK, utRemove} : TUnmaskCharsApprovalForm::Execute();
        if (answer.Contains(utOK))
            AMasker->UnMask(answer.Contains(utRemove));
        if (answer.Contains(utRemove))
            ButtonColor(ASender, Red());
        return;
    }
    AMasker->Mask();
    ButtonColor(ASender, Green());
}

// ------------------------------------------------------------------ the approval dialog

TUnmaskCharsApprovalForm::TUnmaskCharsApprovalForm(QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("UnmaskCharsApprovalForm"));
    setWindowTitle(tr("Unmask characters approval"));
    auto* layout = new QVBoxLayout(this);
    Groups = new QStackedWidget(this);
    layout->addWidget(Groups);

    UnmaskGroup = new QWidget(Groups);
    auto* unmask = new QVBoxLayout(UnmaskGroup);
    unmask->addWidget(new QLabel(tr("Type your password to unlock masked characters."), UnmaskGroup));
    PasswordEdit = new QLineEdit(UnmaskGroup);
    PasswordEdit->setObjectName(QStringLiteral("PasswordEdit"));
    PasswordEdit->setEchoMode(QLineEdit::Password);
    unmask->addWidget(PasswordEdit);
    ProtectionRemoveCheck = new QCheckBox(tr("Remove protection"), UnmaskGroup);
    unmask->addWidget(ProtectionRemoveCheck);
    Groups->addWidget(UnmaskGroup);

    ErrorGroup = new QWidget(Groups);
    auto* error = new QVBoxLayout(ErrorGroup);
    error->addWidget(new QLabel(tr("The password is incorret."), ErrorGroup));
    Groups->addWidget(ErrorGroup);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    UnlockButton = new QPushButton(tr("Unlock"), this);
    CancelButton = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(UnlockButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    Groups->setCurrentWidget(UnmaskGroup);
    ProtectionRemoveCheck->setChecked(false);
    // The box is usable only with the separate right to remove protection; UnlockButtonClick
    // checks the enabled state again.
    ProtectionRemoveCheck->setEnabled(GetLoginSMX()->MayDoProtectedFunction(TLoginSMX::RemoveProtectionFunction));
    UnlockButton->setDefault(true);
    connect(PasswordEdit, &QLineEdit::textChanged, this, [this] { PasswordEditPropertiesChange(); });
    connect(UnlockButton, &QPushButton::clicked, this, [this] { UnlockButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // No textChanged has fired yet, so this first call disables Unlock for the empty password
    // field.
    PasswordEditPropertiesChange();
}

bool TUnmaskCharsApprovalForm::ProtectionRemoved() const
{
    return ProtectionRemoveCheck->isChecked();
}

void TUnmaskCharsApprovalForm::PasswordEditPropertiesChange()
{
    UnlockButton->setEnabled(!PasswordEdit->text().isEmpty());
}

// Gives one attempt per dialog: a right password closes it as accepted, a wrong one switches to
// the error page, where only Cancel is left.
void TUnmaskCharsApprovalForm::UnlockButtonClick()
{
    // The result starts empty, so a failed check leaves no flag behind.
    FResult = {};
    // The outcome is kept in a variable because the field is cleared before it is used; clearing
    // also disables Unlock through textChanged.
    const bool right = GetLoginSMX()->ConfirmPassword(PasswordEdit->text());
    // The typed password is not kept once it has been checked.
    PasswordEdit->clear();
    if (right)
        FResult.Include(utOK);
    if (right && ProtectionRemoveCheck->isEnabled() && ProtectionRemoveCheck->isChecked())
        FResult.Include(utRemove);
    if (FResult.Contains(utOK)) {
        accept();
        return;
    }
    Groups->setCurrentWidget(ErrorGroup);
    UnlockButton->hide();
    // The default moves from the hidden button to Cancel, so Enter closes the error page.
    UnlockButton->setDefault(false);
    CancelButton->setDefault(true);
}

TUnmaskTypes TUnmaskCharsApprovalForm::Execute()
{
    TUnmaskCharsApprovalForm form;
    return form.exec() == QDialog::Accepted ? form.Result() : TUnmaskTypes{};
}

} // namespace vendrix
