/*
 * Asks for a new password twice and hands it to the login for storing; the dialog is accepted only
 * after the login reports the change as made. The minimum length is read once in the constructor
 * and feeds the instructions, the OK button and the reason shown, so the three agree. UpdateOk
 * decides whether OK is enabled, and runs on each edit, on a new current password and on a change
 * of language. The caller sets the user number and the current password before running the dialog
 * and reads NewPassword afterwards.
 */
#include "login/ui/FromPasswordWarning.h"

#include "core/Dialog.h"
#include "core/OrvantaException.h"
#include "core/ui/TitleFit.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

TFromPasswordWarning::TFromPasswordWarning(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("FromPasswordWarning"));
    setWindowTitle(tr("Change password"));
    FitTitle(this);
    // These hints leave the title bar without a close button; Esc still rejects the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Read before the labels are made, because InstructionText already uses it.
    FMinimumLength = THotelSetupTX::SettingInt(hsMinimumPasswordLength, 0);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(tr("Change password."), this);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = new QLabel(InstructionText(), this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    auto* form = new QFormLayout;
    LabeledEdit1 = new QLineEdit(this);
    LabeledEdit1->setObjectName(QStringLiteral("LabeledEdit1"));
    LabeledEdit1->setEchoMode(QLineEdit::Password);
    LabeledEdit2 = new QLineEdit(this);
    LabeledEdit2->setObjectName(QStringLiteral("LabeledEdit2"));
    LabeledEdit2->setEchoMode(QLineEdit::Password);
    form->addRow(tr("New password"), LabeledEdit1);
    form->addRow(tr("Repeat password"), LabeledEdit2);
    layout->addLayout(form);
    lblReason = new QLabel(this);
    lblReason->setObjectName(QStringLiteral("lblReason"));
    lblReason->setWordWrap(true);
    layout->addWidget(lblReason);
    cxBtnOk = new QPushButton(tr("&OK"), this);
    cxBtnOk->setObjectName(QStringLiteral("cxBtnOk"));
    cxBtnOk->setDefault(true);
    cxBtnOk->setEnabled(false);
    layout->addWidget(cxBtnOk, 0, Qt::AlignRight);
    connect(LabeledEdit1, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    connect(LabeledEdit2, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    connect(cxBtnOk, &QPushButton::clicked, this, [this] { cxBtnOkClick(); });
    UpdateOk();
}

QString TFromPasswordWarning::InstructionText() const
{
    QString text = tr("Please type your new password below,\r\nand repeat it for security reasons.\r\n\r\n"
                      "Please notice you must choose a \r\nNEW password");
    // A minimum below 1 means that there is no length rule, so the sentence just ends with a full
    // stop.
    text += FMinimumLength < 1 ? QStringLiteral(".") : tr(" at at least %1 characters.").arg(FMinimumLength);
    // The carriage returns belong to the translation key; the label gets plain line feeds.
    return text.remove(QLatin1Char('\r'));
}

void TFromPasswordWarning::changeEvent(QEvent* AEvent)
{
    QDialog::changeEvent(AEvent);
    // The instructions and the reason are built from the minimum length.
    if (AEvent->type() == QEvent::LanguageChange) {
        Label2->setText(InstructionText());
        UpdateOk();
    }
}

void TFromPasswordWarning::SetFirstPassword(bool AValue)
{
    setWindowTitle(AValue ? tr("First password") : tr("Change password"));
    FitTitle(this);
    Label1->setText(AValue ? tr("You have no password yet. Choose the password you will log in with.")
                           : tr("Change password."));
    Label1->setWordWrap(AValue);
}

void TFromPasswordWarning::SetCurrentPassword(const QString& AValue)
{
    FCurrentPassword = AValue;
    // What is already typed may equal the new value, so the button is judged again.
    UpdateOk();
}

QString TFromPasswordWarning::NewPassword() const
{
    return LabeledEdit1->text();
}

void TFromPasswordWarning::UpdateOk()
{
    const QString first = LabeledEdit1->text();
    const QString repeat = LabeledEdit2->text();
    // Trimming serves only to refuse blank input: spaces in a password are kept and count towards
    // its length. With a minimum of 6, "abc12" typed twice leaves OK disabled, while "abc123"
    // enables it unless it is the current password. For a first password the current one is empty,
    // so the last test cannot fail once the others pass.
    cxBtnOk->setEnabled(first == repeat && !(first + repeat).trimmed().isEmpty() && repeat.size() >= FMinimumLength
                        && first != FCurrentPassword);
    // A disabled OK says what is still missing.
    QString reason;
    // The same conditions in the order in which a person meets them, so that one reason shows at a
    // time and none shows exactly when OK is enabled.
    if ((first + repeat).trimmed().isEmpty())
        reason = tr("Type the new password in both fields.");
    else if (first != repeat)
        reason = repeat.isEmpty() ? tr("Repeat the new password.") : tr("The two passwords differ.");
    else if (repeat.size() < FMinimumLength)
        reason = tr("The password needs at least %1 characters.").arg(FMinimumLength);
    else if (first == FCurrentPassword)
        reason = tr("The new password must differ from the current one.");
    lblReason->setText(reason);
}

void TFromPasswordWarning::cxBtnOkClick()
{
    // Keeps the rule of UpdateOk for a call that does not come from the button, which sends no
    // click while disabled.
    if (!cxBtnOk->isEnabled())
        return;
    // Both ways of failing return without accept(), so the typed passwords stay in the fields for
    // another try.
    try {
        // The login checks the current password again and writes in its own unit
        // of work: this form alone never sets a password.
        if (GetLoginSMX()->ChangeOwnPassword(FUserIdNumber, FCurrentPassword, NewPassword()) != TLoginSMX::pcChanged) {
            TDialog::MessageDLGCenter(this, tr("The password could not be changed."), mtError, TMsgDlgButtons{mbOK});
            return;
        }
    } catch (const Exception& e) {
        // The unit of work rolled back; the form stays open with the error shown.
        TDialog::MessageDLGCenter(this, e.Message(), mtError, TMsgDlgButtons{mbOK});
        return;
    }
    // Reached only after pcChanged, so the caller may take Accepted to mean that NewPassword() is
    // the stored password.
    accept();
}

} // namespace vendrix
