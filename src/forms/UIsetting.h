#pragma once
// The keeper of a form's or module's per-user arrangement: owned by the form (or
// module), it loads the signed-in user's arrangement (else the hotel's default
// user's) and applies it through the form-state saver, and stores what the saver
// captures. The arrangement's text moves between the database and memory only.
//
// A widget owner gets the caption buttons "Load your settings" and "Save your
// settings" (users who may keep arrangements) and "Load default settings" (all).
// The events let the owner add its own sections (column layouts, placements)
// under the key and set its built-in defaults.

#include "forms/UISettingBase.h"
#include "uisettings/IniText.h"

#include <functional>
#include <memory>

class QWidget;

namespace vendrix {

class TFormStateSaver;

class TUIsetting : public TUISettingBase {
    Q_OBJECT
public:
    struct TEvents {
        // Sets the owner to its built-in defaults.
        std::function<void()> OnSetFormComponents;
        // The arrangement was applied / is being stored: the text and the key.
        std::function<void(TIniText& PSFile, const QString& Key)> OnPropSaveMain1ReadProperties;
        std::function<void(TIniText& PSFile, const QString& Key)> OnPropSaveMain1SaveProperties;
        // Which of the owner's controls the saver keeps (default: all it can).
        std::function<bool(QWidget* AControl)> ComponentFilter;
    };

    TUIsetting(QObject* AOwner, const QString& AReportName, bool ALoadUserSettings, bool AForceSaveUISetting,
               TEvents AEvents = {}, bool AUseClassName = false);
    ~TUIsetting() override;

    // Applies the signed-in user's arrangement (or the default user's); else the
    // built-in defaults (OnSetFormComponents).
    void LoadUserSetting();
    // Captures and stores the arrangement for the signed-in user; nothing when the
    // user may not keep arrangements and ForceSaveUISetting is off. Whether it was
    // stored.
    bool SaveUserSetting();
    // With the allow flag, the same as LoadUserSetting.
    void LoadDefaultSetting();
    // The default button: the default user's arrangement, except for the hotel's
    // own user (and when nothing is stored): the built-in defaults.
    void DefaultAction();

    bool UseClassName() const { return FUseClassName; }
    void SetUseClassName(bool AValue);
    bool UseCustomName = false;
    bool ForceSaveUISetting = false;
    TEvents& Events() { return FEvents; }
    // The text last loaded or stored.
    TIniText& PSFile() { return FIni; }
    QString SaverKey() const;

private:
    QString EventKey() const;
    void Apply();
    void SetFormComponents();
    int CachedDefaultUser();

    TEvents FEvents;
    bool FUseClassName;
    TIniText FIni;
    std::unique_ptr<TFormStateSaver> FSaver;
    int FLoginUser = -1;
    int FLoginHotel = -1;
    int FCachedDefaultUser = -1;
};

} // namespace vendrix
