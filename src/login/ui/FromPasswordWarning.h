#pragma once
// The password change: a new password typed twice. OK is enabled only when both
// are the same (letter case counts), not blank, at least the minimum length long
// and different from the current password; the login stores it once the current
// password (the one the user logged in with) is confirmed.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vendrix {

class TFromPasswordWarning : public QDialog {
    Q_OBJECT
public:
    explicit TFromPasswordWarning(QWidget* AOwner = nullptr);

    int UserIdNumber() const { return FUserIdNumber; }
    void SetUserIdNumber(int AValue) { FUserIdNumber = AValue; }
    const QString& CurrentPassword() const { return FCurrentPassword; }
    void SetCurrentPassword(const QString& AValue);
    QString NewPassword() const;
    // A user without any password chooses the first one: the dialog says so.
    void SetFirstPassword(bool AValue);

    QLabel* Label1;
    QLabel* Label2;
    // Why OK is not enabled yet; empty once it is.
    QLabel* lblReason;
    QLineEdit* LabeledEdit1;
    QLineEdit* LabeledEdit2;
    QPushButton* cxBtnOk;

protected:
    void changeEvent(QEvent* AEvent) override;

private:
    // What the dialog asks for, with the minimum length.
    QString InstructionText() const;
    void UpdateOk();
    void cxBtnOkClick();

    int FUserIdNumber = 0;
    QString FCurrentPassword;
    int FMinimumLength = 0;
};

} // namespace vendrix
