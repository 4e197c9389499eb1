#pragma once
// The login dialog: the login frame with OK and Cancel. One instance per process
// (GetFormLogin). It closes with OK when the login broadcasts a login or a change
// of user, and logs a user in by login card when the card reader reports a card.

#include "forms/FormOrvanta.h"
#include "session/CardReadCursor.h"
#include "session/Notification.h"

class QFrame;
class QPushButton;

namespace vendrix {

class TLoginFrame;

class TFormLogin : public TFormOrvanta, public TNotifySubscriberBase {
    Q_OBJECT
public:
    explicit TFormLogin(QWidget* AOwner = nullptr);
    ~TFormLogin() override;

    // mrOk after a login, mrCancel after Cancel or Esc; mrCancel at once when the
    // dialog is already showing modally.
    int ShowModal(bool AShowCancelButton);
    // Initialises the frame and arranges the dialog, as showing it does.
    void Prepare();

    QString ClassName() const override { return QStringLiteral("TFormLogin"); }
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;

    TLoginFrame* LoginFrame;
    QFrame* PanelButtons;
    QPushButton* btnCancel;
    QPushButton* btnOK;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void Arrange();
    void btnCancelClick();
    int FMainHeight = 656;
    TCardReadCursor FCardReadCursor;
};

// The dialog, made on first use.
TFormLogin* GetFormLogin();

} // namespace vendrix
