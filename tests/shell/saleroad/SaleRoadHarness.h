#pragma once
// The till as a cashier meets it: the sample hotel written as the script writes it
// (on the engine under test), the program's own start-up with its login dialog,
// and the main window shown as the program shows it. The cases act only through
// key and mouse events, and keep a picture of every step.

#include "diagnostics/ScriptedPrompter.h"
#include "forms/bases/FormsDbFixture.h"
#include "session/PrivateFolders.h"
#include "shell/mainwindow/MainForm.h"
#include "shell/mainwindow/StartUp.h"
#include "support/SampleHotel.h"

#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QTimer;
class QWidget;

namespace vendrix {

class TFormLogin;

// The main window of the program, without the night-audit watcher thread and
// with an end of the program that is only counted.
class TSaleRoadTill : public TMainForm {
public:
    using TMainForm::TMainForm;
    int Ends = 0;

protected:
    void StartNightAuditWatcher() override {}
    void EndProgram() override { ++Ends; }
};

class TSaleRoad : public TFormsDbTest {
public:
    // How the cashier works the till: the mouse, or the keyboard alone.
    enum TBy { byMouse, byKeys };

protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the till as the program does. AAtLogin works the login dialog while
    // it waits for its user (the dialog's own event loop); a dialog still open
    // after it is cancelled, so that a failed step ends the start instead of
    // hanging. True when the main window was made and is shown.
    bool Start(const std::function<void(TFormLogin*)>& AAtLogin);
    // Ends the till and starts it again as the program's next start does.
    bool Restart(const std::function<void(TFormLogin*)>& AAtLogin);
    // Ends the till started by Start as the case's end does, and readies the
    // next Start on the same database: a case that needs a fresh till per step.
    void EndTillForANewStart();
    // The login by PIN: the department "Bar" chosen and the PIN typed, by the
    // mouse (the department list and the number pad) or by keys.
    void LogIn(TFormLogin* ADialog, TBy ABy);

    // Keeps a picture of AWidget (the main window when none) as the step AStep of
    // this case; its path.
    QString Picture(const QString& AStep, QWidget* AWidget = nullptr);
    static QString PictureFolder();

    // Moves the pointer over APoint of AWidget and waits until AWidget has seen it
    // there: under Xvfb the pointer's move reaches the program later, as the X
    // server's own event.
    static void PointAt(QWidget* AWidget, QPoint APoint);
    // Clicks AWidget's middle with the left button, as a person does.
    static void Click(QWidget* AWidget);
    // Gives the window focus as a person's click on it would: under Xvfb the
    // window is activated for real, offscreen Qt makes it the active one.
    static bool Activate(QWidget* AWindow);

    // Chooses AItem of the main window's menus as a person does: by the mouse,
    // its menu clicked open on the menu bar, then each submenu on the way and the
    // item; by keys, Alt and the menu's underlined letter, the arrows down to the
    // item (right into a submenu on the way) and Enter.
    void ChooseMenuItem(QAction* AItem, TBy ABy);

    // Waits until the main window's idle pass (the action update) has run twice
    // from now: what it enables, arranges and hands over is in place. False when
    // it does not run.
    bool IdlePassesRun() const;

    TMainForm* Till() const { return FTill; }
    // A dialog that opens while the main window works and that no step expects
    // would wait forever for its person: it is pictured, reported and closed.
    void WatchForDialogs();
    // Acts on the next dialog that opens (in its own event loop) with AAct,
    // instead of reporting it; set before Start, on one the start opens.
    void AtNextDialog(std::function<void(QWidget*)> AAct);
    // While on, the dialogs that open are the case's to answer and close: the
    // watch leaves them alone.
    void LeaveDialogsToTheCase(bool AOn) { FDialogsToTheCase = AOn; }

    TPrivateFolders folders;
    TScriptedPrompter prompter;
    TSampleHotel::TWritten sample;

private:
    // Logs out and makes the main window's owner, as before the program's start.
    void ReadyTheStart();
    void EndTill();
    std::unique_ptr<QObject> FOwner;
    std::unique_ptr<TStartUp> FStartUp;
    QPointer<TMainForm> FTill;
    QTimer* FDialogWatch = nullptr;
    std::function<void(QWidget*)> FNextDialog;
    bool FDialogsToTheCase = false;
    // While a step answers a dialog (and waits inside it for the dialog's fields),
    // the watch leaves that dialog to it; a dialog the answer opens is watched.
    QPointer<QWidget> FAnswering;
};

} // namespace vendrix
