#pragma once
// The login frame: hotel, department, user, password or PIN (with a number pad),
// project, and a panel of quick user-switch buttons. Every check goes through the
// login (TLoginSMX): the frame never reads or holds a stored password or PIN hash,
// and keeps no password of an earlier login. Card, quick-switch and "back to the
// user before" logins take the login's trusted paths.

#include "session/LoginInfo.h"

#include <QFrame>
#include <QHash>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace vendrix {

class TColorSpeedButton;
class TFrameNoPad;
class TSpeedButtonPanel;

class TLoginFrame : public QFrame {
    Q_OBJECT
public:
    explicit TLoginFrame(QWidget* AOwner = nullptr);

    void Init();
    // Empties the password edit and applies the quick-switch state.
    void Reload();
    bool DoLogin();
    // The reason the login may not go ahead; empty when it may.
    QString CanLogin(TSelectorAreaFunctions AModule, bool AExpireCheck);
    void RefreshDepartment();
    void ClearLastLogin();
    // The hotel, department and user of the last login are selected again.
    void RestorePrevLogin();
    void DoubleSize(bool AValue);
    void QuickUserChangeDepartment(bool AValue);
    void UpdatePinpadVisibility(bool AValue);
    // A card read by the card reader: logs its user in when the card is a login
    // card of a user of this hotel and department. False when it was not used.
    bool CardLogin(const QString& ACardCode);

    int HotelNumber() const { return FHotelNumber; }
    int PK_Department() const { return FPK_Department; }
    const QString& UserName() const { return FUserName; }
    int UserIdNumber() const { return FUserIdNumber; }
    int ExpiresIn() const { return FExpiresIn; }
    int SelectedDepartment() const;
    int SelectedProjectNumberPK() const;
    int SelectedProjectColor() const;
    QString Password() const;
    void SetPassword(const QString& AValue);
    int LanguageIdCurrent() const { return FLanguageIdCurrent; }
    void SetLanguageIdCurrent(int AValue) { FLanguageIdCurrent = AValue; }

    // The switches of the selected department.
    bool LoginByPin() const { return FFlags.LoginByPin; }
    bool QuickLogin() const { return FFlags.QuickLogin; }
    bool QuickUserChange() const { return FFlags.QuickUserChange; }
    bool ProjectsEnabled() const;
    bool PinpadVisible() const;

    std::function<void(QObject*)> OnButtonListClick;
    std::function<void(QObject*)> AfterRefreshDepartment;
    std::function<void(QObject*)> BeforeRefreshDepartment;

    // The controls (named as their captions say).
    QFrame* PanelGroups;
    QLabel* lbHotel;
    QComboBox* cbHotel;
    QLabel* lbDepartment;
    QComboBox* cbDepartment;
    QFrame* PanelPerson;
    QLabel* lbUser;
    QComboBox* cbUserName;
    QLabel* lbPassword;
    // Shown while the chosen user has no password yet: OK leads to the first one.
    QLabel* lbFirstPassword;
    QLineEdit* edPassword;
    QFrame* PanelProject;
    QLabel* lbProject;
    QComboBox* cbProjects;
    QFrame* PanelUserList;
    QToolButton* sbUserList;
    TFrameNoPad* FrameNoPadSimple;
    TSpeedButtonPanel* SpeedBtnPanel() const { return FSpeedBtnPanel; }

private:
    struct TDepartmentFlags {
        bool LoginByPin = false;
        bool QuickLogin = false;
        bool QuickUserChange = false;
        bool ForceUponOperator = false;
    };
    void FillHotels();
    void FillDepartments();
    void FillUsers();
    void FillButtonPanel();
    // The user of the list's current item; AByUser: the user changed it.
    void UserSelected(bool AByUser);
    bool SelectUser(const QString& AUserName);
    void PasswordChanged();
    void PadKey(int AKey);
    void SwitchPanels();
    void ButtonClicked(TColorSpeedButton* AButton);
    bool ChangePassword(const QString& ACurrentPassword, bool AFirst = false);
    void UpdateFirstPasswordNote();
    QString FirstPassword();
    void ShowRefusal(const QString& AMessage);
    // The panels are shown apart, each with a grid of its own: one label width
    // lines their fields up.
    void AlignLabels();
    void ResizeToPanels();

    int FLastHotelNumber = -1;
    int FLastDepartment = -1;
    QString FLastUserName;
    int FHotelNumber = -1;
    int FPK_Department = -1;
    QString FUserName;
    int FUserIdNumber = 0;
    int FExpiresIn = 999;
    QString FLastValidUser;
    // The master password typed into the master dialog, held only until the login
    // it was asked for.
    QString FMasterPassword;
    TDepartmentFlags FFlags;
    QHash<int, TDepartmentFlags> FDepartmentFlags;
    TSpeedButtonPanel* FSpeedBtnPanel;
    bool FLanguageChanged = false;
    bool FFilling = false;
    bool FInPasswordChange = false;
    bool FQuietRefusal = false; // the person cancelled the first password: nothing to tell
    bool FDoubleSize = false;
    int FLanguageIdCurrent = 0;
};

} // namespace vendrix
