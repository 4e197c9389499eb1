/*
 * Checks the master password once per showing. The OK button, which Enter also presses as the
 * default button, runs OKBtnClick; it keeps the login's answer for Result() and closes the dialog
 * either way, so a further try needs the dialog to be shown again by the caller.
 */
#include "login/ui/MasterPasswdDlg.h"

#include "core/ui/TitleFit.h"
#include "session/LoginSMX.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

TMasterPasswdDlg::TMasterPasswdDlg(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("MasterPasswdDlg"));
    const QString caption = tr("Enter master password");
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    lbEnterPassword = new QLabel(caption + QStringLiteral(":"), this);
    edPassword = new QLineEdit(this);
    edPassword->setObjectName(QStringLiteral("edPassword"));
    edPassword->setEchoMode(QLineEdit::Password);
    lbEnterPassword->setBuddy(edPassword);
    layout->addWidget(lbEnterPassword);
    layout->addWidget(edPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    FitTitle(this);
}

void TMasterPasswdDlg::OKBtnClick()
{
    // Through the failure count of the master's name, like a login by it.
    FResult = GetLoginSMX()->CheckMasterPassword(edPassword->text());
    // Only erNone accepts. A wrong password and a locked name both end as Rejected, and FResult,
    // set before closing, is what tells them apart.
    if (FResult == erNone)
        accept();
    else {
        // Emptied before closing, so that a refused text is not left for the caller, who reads the
        // edit after an accepted dialog.
        edPassword->clear();
        reject();
    }
}

} // namespace vendrix
