#pragma once
// "Confirm": the small window that asks for the approval of a printed receipt. It
// does not block the till; it stays until one of its buttons is pressed (closing
// it otherwise is refused) and then frees itself.

#include "forms/FormOrvanta.h"

#include <functional>

class QLabel;
class QPushButton;

namespace vendrix {

class TBillAprovalForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TBillAprovalForm(QWidget* AOwner = nullptr);

    QLabel* LabelMessage() const { return FLabelMessage; }
    // Shows the message AMessage makes, and makes it again in a new language.
    void SetMessage(std::function<QString()> AMessage);
    QPushButton* BtnYes() const { return FBtnYes; }
    QPushButton* BtnNo() const { return FBtnNo; }
    QPushButton* BtnExtra() const { return FBtnExtra; }
    // Told of the pressed button (the sender).
    std::function<void(QObject* Sender)> ButtonClick;
    // 1 while no choice has been made.
    int Tag = 1;

protected:
    void closeEvent(QCloseEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void BtnClick(QPushButton* ASender);

    std::function<QString()> FMessage;
    QLabel* FLabelMessage;
    QPushButton* FBtnYes;
    QPushButton* FBtnNo;
    QPushButton* FBtnExtra;
};

} // namespace vendrix
