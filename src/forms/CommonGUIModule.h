#pragma once
// What the main window keeps per user between runs: its placement on this size
// of desktop (one section per desktop size) and a small store of named values.
// Both live in the user's UI settings under the form name (default
// "TCommonGUIModule"), through a keeper that loads at creation and always saves.
//
// The marker tells SaveUi what to write: 0 only the placement, 1 only the values
// (a value changed), -1 both (a value changed and the placement is to be saved).

#include "uisettings/IniText.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QWidget;

namespace vendrix {

class TUIsetting;

class TCommonGUIModule : public QObject {
    Q_OBJECT
public:
    explicit TCommonGUIModule(QObject* AOwner = nullptr);
    ~TCommonGUIModule() override;

    // Bounds 0,0,0,0 and maximised.
    void ClearBounds();
    // Loads the user's placement and values (once: the keeper is made on first use).
    void ReadUpdateUi();
    // Stores: the placement too when ASaveWindowState and a value changed.
    void SaveUi(bool ASaveWindowState);
    // The main window's bounds or state differ from the remembered ones.
    bool HasMainFormPlacementChanged() const;
    QVariant GetVariable(const QString& AName);
    void SetVariable(const QString& AName, const QVariant& AValue);
    bool GetVariableModified() const { return FModified == 1; }

    QRect Bounds() const { return FBounds; }
    Qt::WindowState WindowState() const { return FWindowState; }
    int MonitorNum() const { return FMonitorNum; }
    int Modified() const { return FModified; }
    QString FormName() const { return FFormName.isEmpty() ? QStringLiteral("TCommonGUIModule") : FFormName; }
    void SetFormName(const QString& AValue) { FFormName = AValue; }
    const QStringList& Values() const { return FValues; }

    // The window whose placement is kept (the program's main window by default).
    std::function<QWidget*()> MainForm;
    // The size of the desktop (the main window's screen by default).
    std::function<QSize()> DesktopSize;

    static QString WindowStateName(Qt::WindowState AState);

private:
    void ReadProperties(TIniText& AIni, const QString& AKey);
    void SaveProperties(TIniText& AIni, const QString& AKey);
    QString PlacementSection(const QString& AKey) const;
    int MainFormMonitor() const;

    QRect FBounds;
    Qt::WindowState FWindowState = Qt::WindowMaximized;
    int FMonitorNum = 0;
    QString FFormName;
    int FModified = 0;
    bool FHasValues = false;
    QStringList FValues;
    std::unique_ptr<TUIsetting> FUISetting;
};

// The process-wide module.
TCommonGUIModule& CommonGUIModule();

} // namespace vendrix
