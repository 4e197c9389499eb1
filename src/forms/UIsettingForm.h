#pragma once
// A form that keeps its users' arrangements (per-user UI settings) built in: its
// caption strip carries "Load your settings" and "Save your settings" (users who
// may keep arrangements), "Load default settings" (all users) and, hidden until
// a report form shows it, "Digital Reports" with the report-automation menu.
//
// The arrangement is applied once the derived form has built its controls (when
// it is first polished or shown, or at EnsureCreated). Nothing is saved on close.

#include "forms/FormOrvanta.h"
#include "session/LoginInfo.h"
#include "uisettings/IniText.h"

#include <QPointer>
#include <functional>
#include <memory>


#include "controls/ui/CaptionButton.h"

namespace vendrix {

class TFormStateSaver;

class TUIsettingForm : public TFormOrvanta {
    Q_OBJECT
public:
    TUIsettingForm(QWidget* AOwner, const QString& AReportName);
    ~TUIsettingForm() override;

    const QString& ReportName() const { return FReportName; }
    int DefaultUISettingUserId() const { return FDefaultUISettingUserId; }
    bool AllowUISetting() const { return FAllowUISetting; }

    TCaptionButton* CaptionButtonLoad() const { return FCaptionButtonLoad; }
    TCaptionButton* CaptionButtonSave() const { return FCaptionButtonSave; }
    TCaptionButton* CaptionButtonDefault() const { return FCaptionButtonDefault; }
    TCaptionButton* CaptionButtonReportAutomation() const { return FCaptionButtonReportAutomation; }
    QMenu* PopupMenuReportAutomation() const { return FPopupMenuReportAutomation; }
    QMenu* Load1() const { return FLoad1; }
    QMenu* Save1() const { return FSave1; }

    // Applies the signed-in user's arrangement if not done yet.
    void EnsureCreated();
    // The actions of the load, save and default buttons.
    void LoadSettings();
    bool SaveSettings();
    void RestoreSettings();
    void LoadDefaultSetting() { LoadSettings(); }
    // Fills the report-automation menu with the automatic day and night users:
    // nothing without access; "Save" entries with read and write, disabled with
    // read only.
    void SetupReportAutomation(TAccessLevel AAccessLevel);
    void InvalidateCaptionButtons();
    void UpdateCaptionColor() override;
    // Stops saving and drops the saver and the caption buttons.
    void FormClose();

    std::function<void(TUIsettingForm*)> OnDefaultLoaded;
    TIniText& PSFile() { return FIni; }

protected:
    virtual void BeforeButton(TCaptionButton*) {}
    virtual void AfterButton(TCaptionButton*) {}
    // Runs during construction, before the arrangement is applied.
    virtual void Creating() {}
    // The form's built-in defaults.
    virtual void SetFormComponents() = 0;
    // The form's own sections (column layouts …) under the key.
    virtual void SaveProperties(TIniText& APSFile, const QString& AKey) = 0;
    virtual void ReadProperties(TIniText& APSFile, const QString& AKey) = 0;
    // Which controls the saver keeps (default: all it can).
    virtual bool ComponentFilter(QWidget*) { return true; }
    bool event(QEvent* AEvent) override;

    // Loads the user's (or, failing that, ADefaultUser's) arrangement and applies it.
    bool LoadAndApply(int AUserId, int ADefaultUser);
    bool CaptureAndStore(int AUserId);

private:
    QString FReportName;
    int FDefaultUISettingUserId = -1;
    bool FAllowUISetting = false;
    bool FCreated = false;
    TIniText FIni;
    std::unique_ptr<TFormStateSaver> FSaver;
    QPointer<TCaptionButton> FCaptionButtonLoad;
    QPointer<TCaptionButton> FCaptionButtonSave;
    QPointer<TCaptionButton> FCaptionButtonDefault;
    QPointer<TCaptionButton> FCaptionButtonReportAutomation;
    QMenu* FPopupMenuReportAutomation = nullptr;
    QMenu* FLoad1 = nullptr;
    QMenu* FSave1 = nullptr;
};

} // namespace vendrix
