#pragma once
// What every carrier of per-user UI settings shares: the report name (the key
// of the stored arrangement), the default-settings user, the allow flag and the
// three buttons of its owner's caption strip: load, save and default.

#include "uisettings/UISettingTL.h"

#include <QObject>
#include <QPointer>

#include "controls/ui/CaptionButton.h"

namespace vendrix {

class TUISettingBase : public QObject {
    Q_OBJECT
public:
    TUISettingBase(QObject* AOwner, const QString& AReportName, TUISettingType AType, bool ALoadUserSettings);
    ~TUISettingBase() override;

    const QString& ReportName() const { return FReportName; }
    TUISettingType Type() const { return FType; }
    int DefaultUISettingUserId() const { return FDefaultUISettingUserId; }
    // A user is signed in and may keep arrangements of his own (not ugUser).
    bool AllowUISetting() const { return FAllowUISetting; }

    TCaptionButton* CaptionButtonLoad() const { return FLoad; }
    TCaptionButton* CaptionButtonSave() const { return FSave; }
    TCaptionButton* CaptionButtonDefault() const { return FDefault; }
    // Repaints the three buttons.
    void Invalidate();

protected:
    // Adds the buttons to a widget owner: load and save with the allow flag,
    // default always.
    void AddCaptionButtons(QWidget* AForm);
    void LookUpDefaultUser();

    QString FReportName;
    TUISettingType FType;
    int FDefaultUISettingUserId = -1;
    bool FAllowUISetting = false;
    QPointer<TCaptionButton> FLoad;
    QPointer<TCaptionButton> FSave;
    QPointer<TCaptionButton> FDefault;
};

} // namespace vendrix
