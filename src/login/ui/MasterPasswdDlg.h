#pragma once
// The master password dialog: asked when the master login's name is typed as a
// password. OK closes with Accepted only when the master password matches (letter
// case counts); the typed text stays in the edit for the caller's one login. Every
// wrong password counts against the master's name (TLoginThrottle), and a locked
// name is refused without checking: Result() says which.

#include "session/LoginInfo.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vendrix {

class TMasterPasswdDlg : public QDialog {
    Q_OBJECT
public:
    explicit TMasterPasswdDlg(QWidget* AOwner = nullptr);

    QLabel* lbEnterPassword;
    QLineEdit* edPassword;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    // erNone, erInvalidLogin or erLoginLocked after OK; erInvalidLogin before.
    TLoginError Result() const { return FResult; }

private:
    void OKBtnClick();
    TLoginError FResult = erInvalidLogin;
};

} // namespace vendrix
