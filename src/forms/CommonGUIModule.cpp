/*
 * Keeps the main window's placement and a list of named values in the user's settings.
 * ReadUpdateUi loads them once through a TUIsetting, which is given ReadProperties and
 * SaveProperties as callbacks; GetVariable triggers that load on first use, and SaveUi starts the
 * writing. FModified decides what is written: 0 the placement only, 1 the values only, -1 both.
 */
#include "forms/CommonGUIModule.h"

#include "forms/TForm.h"
#include "forms/UIsetting.h"
#include "uisettings/VariantText.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vendrix {

namespace {
const QString kProgramPart = QStringLiteral("Vendrix");
} // namespace

TCommonGUIModule::TCommonGUIModule(QObject* AOwner) : QObject(AOwner)
{
    MainForm = [] { return TTForm::MainWindow(); };
    // MainForm is asked at each call, so the size follows the window to another screen. Without a
    // window the primary screen counts, and without a screen the size is empty.
    DesktopSize = [this] {
        QWidget* form = MainForm ? MainForm() : nullptr;
        QScreen* screen = form && form->screen() ? form->screen() : QGuiApplication::primaryScreen();
        return screen ? screen->size() : QSize();
    };
    ClearBounds();
}

TCommonGUIModule::~TCommonGUIModule() = default;

void TCommonGUIModule::ClearBounds()
{
    FBounds = QRect(0, 0, 0, 0);
    FWindowState = Qt::WindowMaximized;
}

QString TCommonGUIModule::WindowStateName(Qt::WindowState AState)
{
    switch (AState) {
    case Qt::WindowMinimized:
        return QStringLiteral("wsMinimized");
    case Qt::WindowMaximized:
    case Qt::WindowFullScreen:
        return QStringLiteral("wsMaximized");
    default:
        return QStringLiteral("wsNormal");
    }
}

namespace {
Qt::WindowState WindowStateOf(QWidget* AForm)
{
    // Window states are flags that can be combined: a minimized window may still carry the
    // maximized flag, so minimized is tested first. Full screen counts as maximized.
    const Qt::WindowStates states = AForm->windowState();
    if (states & Qt::WindowMinimized)
        return Qt::WindowMinimized;
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return Qt::WindowMaximized;
    return Qt::WindowNoState;
}
} // namespace

QString TCommonGUIModule::PlacementSection(const QString& AKey) const
{
    const QSize desktop = DesktopSize ? DesktopSize() : QSize();
    // The desktop size is part of the name, so each size keeps its own placement: key "Main" at
    // 1920 by 1080 gives "Main_Vendrix_1920x1080".
    return QStringLiteral("%1_%2_%3x%4").arg(AKey, kProgramPart).arg(desktop.width()).arg(desktop.height());
}

int TCommonGUIModule::MainFormMonitor() const
{
    QWidget* form = MainForm ? MainForm() : nullptr;
    if (!form || !form->screen())
        return 0;
    return int(QGuiApplication::screens().indexOf(form->screen()));
}

void TCommonGUIModule::ReadUpdateUi()
{
    // Set before the load, so a GetVariable called during it does not start a second one.
    FHasValues = true;
    if (FUISetting)
        return;
    TUIsetting::TEvents events;
    events.OnPropSaveMain1ReadProperties = [this](TIniText& ini, const QString& key) { ReadProperties(ini, key); };
    events.OnPropSaveMain1SaveProperties = [this](TIniText& ini, const QString& key) { SaveProperties(ini, key); };
    FUISetting = std::make_unique<TUIsetting>(nullptr, FormName(), false, true, std::move(events));
    FUISetting->LoadUserSetting();
}

// Only fills the members and leaves the window where it is. Missing bounds fall back to the
// window's current ones, a missing or unknown state to maximized; a missing section leaves its
// members as they were.
void TCommonGUIModule::ReadProperties(TIniText& AIni, const QString& AKey)
{
    const QString placement = PlacementSection(AKey);
    if (AIni.SectionExists(placement)) {
        QWidget* form = MainForm ? MainForm() : nullptr;
        const QRect current = form ? form->geometry() : QRect();
        const QString state = AIni.ReadString(placement, QStringLiteral("WindowState"), QStringLiteral("wsMaximized"));
        FWindowState = state == QLatin1String("wsNormal")      ? Qt::WindowNoState
                       : state == QLatin1String("wsMinimized") ? Qt::WindowMinimized
                                                               : Qt::WindowMaximized;
        FBounds = QRect(AIni.ReadInteger(placement, QStringLiteral("BoundsLeft"), current.left()),
                        AIni.ReadInteger(placement, QStringLiteral("BoundsTop"), current.top()),
                        AIni.ReadInteger(placement, QStringLiteral("BoundsWidth"), current.width()),
                        AIni.ReadInteger(placement, QStringLiteral("BoundsHeight"), current.height()));
        FMonitorNum = AIni.ReadInteger(placement, QStringLiteral("MonitorNum"), MainFormMonitor());
    }
    const QString variables = QStringLiteral("%1_%2_Variables").arg(AKey, kProgramPart);
    if (AIni.SectionExists(variables))
        FValues = AIni.ReadSectionValues(variables);
}

void TCommonGUIModule::SaveProperties(TIniText& AIni, const QString& AKey)
{
    QWidget* form = MainForm ? MainForm() : nullptr;
    if ((FModified == 0 || FModified == -1) && form) {
        const QString placement = PlacementSection(AKey);
        Qt::WindowState state = WindowStateOf(form);
        // A maximized or minimized window is stored with the bounds it would return to. The
        // minimized state itself is stored as maximized, so wsMinimized is never written here.
        const QRect bounds = state == Qt::WindowNoState ? form->geometry() : form->normalGeometry();
        if (state == Qt::WindowMinimized)
            state = Qt::WindowMaximized;
        AIni.WriteString(placement, QStringLiteral("WindowState"), WindowStateName(state));
        AIni.WriteInteger(placement, QStringLiteral("BoundsTop"), bounds.top());
        AIni.WriteInteger(placement, QStringLiteral("BoundsLeft"), bounds.left());
        AIni.WriteInteger(placement, QStringLiteral("BoundsWidth"), bounds.width());
        AIni.WriteInteger(placement, QStringLiteral("BoundsHeight"), bounds.height());
        AIni.WriteInteger(placement, QStringLiteral("MonitorNum"), MainFormMonitor());
    }
    if (FModified != 0)
        AIni.WriteSectionValues(QStringLiteral("%1_%2_Variables").arg(AKey, kProgramPart), FValues);
}

void TCommonGUIModule::SaveUi(bool ASaveWindowState)
{
    if (ASaveWindowState && FModified == 1)
        FModified = -1;
    // Creates FUISetting if nothing was read yet; the next line needs it.
    ReadUpdateUi();
    FUISetting->SaveUserSetting();
}

bool TCommonGUIModule::HasMainFormPlacementChanged() const
{
    QWidget* form = MainForm ? MainForm() : nullptr;
    if (!form)
        return false;
    return form->geometry() != FBounds || WindowStateOf(form) != FWindowState;
}

QVariant TCommonGUIModule::GetVariable(const QString& AName)
{
    if (!FHasValues)
        ReadUpdateUi();
    // The equals sign belongs to the prefix, so "Width" does not match a line "WidthMax=5". Case
    // is ignored, and an unknown name gives an invalid QVariant.
    const QString prefix = AName + QLatin1Char('=');
    for (const QString& line : FValues)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return TVariantTextCL::Decode(line.mid(prefix.size()));
    return QVariant();
}

void TCommonGUIModule::SetVariable(const QString& AName, const QVariant& AValue)
{
    // This call also loads the stored list if needed; a load after the change below could replace
    // FValues and lose it. The types are compared too, because QVariant treats an int 1 and a
    // double 1.0 as equal.
    const QVariant current = GetVariable(AName);
    if (current.isNull() == AValue.isNull() && current == AValue && current.typeId() == AValue.typeId())
        return;
    const QString line = AName + QLatin1Char('=') + TVariantTextCL::Encode(AValue);
    const QString prefix = AName + QLatin1Char('=');
    bool replaced = false;
    for (QString& existing : FValues)
        if (existing.startsWith(prefix, Qt::CaseInsensitive)) {
            existing = line;
            replaced = true;
            break;
        }
    if (!replaced)
        FValues << line;
    // Also replaces a -1, so the placement is next written by SaveUi(true), which turns the 1 into
    // -1.
    FModified = 1;
}

TCommonGUIModule& CommonGUIModule()
{
    // Created on first use and never deleted, so no destructor runs at exit, when the application
    // object may already be gone.
    static TCommonGUIModule* module = new TCommonGUIModule;
    return *module;
}

} // namespace vendrix
