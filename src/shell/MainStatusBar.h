#pragma once
// The main window's status bar: panels for the business date, the time, the
// version, who works where (user, department, hotel, terminal, remote desktop host,
// operating system user), the cash box and, for the maker's support login, the
// pooled database states; the last panel shows messages. It owns the window's four
// timers (clock, to-do counts, two colour blinkers) and the input hooks that tell
// the idle detector of activity; while the program is idle the timers stop and the
// time panel shows "Zzz..".

#include "core/EnumSet.h"
#include "data/Observer.h"
#include "shell/MainStatusBarSource.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStatusBar>
#include <QVector>
#include <functional>
#include <memory>

class QLabel;
class QMainWindow;
class QTimer;

namespace vendrix {

class TKeyboardHook;
class TMouseHook;

enum TStatusBarItem {
    sbiDate,
    sbiTime,
    sbiVersion,
    sbiUser,
    sbiDepartment,
    sbiHotel,
    sbiTerminal,
    sbiRdsName,
    sbiWindowsLogin,
    sbiCashRegisterMark,
    sbiCashBoxState,
    sbiStatePoolItemCount,
    sbiMsg
};
using TStatusBarItemSet = TEnumSet<TStatusBarItem>;

// Hears the idle detector's message on the process-wide broadcaster (attached from
// its creation) and hands the new state on: active exactly when the detector is.
class TIdleAwareModuleObserver : public TOrvantaObserver {
public:
    explicit TIdleAwareModuleObserver(std::function<void(bool AActive)> AOnSwitch);
    void Update(int AMsg, void* AData) override;

private:
    std::function<void(bool AActive)> FOnSwitch;
};

class TMainStatusBar : public QObject {
    Q_OBJECT
public:
    static constexpr int ClockInterval = 60000;
    static constexpr int FollowUpCountDesignInterval = 300000;
    static constexpr int BlinkInterval = 2000;
    // The second colour of a blinking status bar (silver).
    static constexpr QRgb BlinkColor = 0xC0C0C0;

    // The source stays the caller's and must outlive the status bar.
    explicit TMainStatusBar(IStatusBarSource* ASource, QObject* AOwner = nullptr);
    // Runs the idle branch of SetTimersActive.
    ~TMainStatusBar() override;

    // Takes over the window's status bar (stbVendrix) with the designed panels,
    // installs the input hooks and the idle observer and starts the clock. Once.
    void Attach(QStatusBar* AStatusBar);
    void Attach(QMainWindow* AWindow);
    QStatusBar* StatusBar() const { return stbVendrix; }

    // With a signed-in user: the cash desk choice for a hotel with a fiscal control
    // unit, the item set, one panel per item and their texts. The payment types
    // the cash box counts are set on the way (none without a fiscal control unit).
    void RebuildStatusBar(bool AAskPettyCash = false);
    // The texts of all items of the set; a panel is written only when its text
    // changed, and the message panel never loses its text to a refresh.
    void RefreshStatusBar();
    // The message panel's text while the database server cannot be reached.
    static QString ServerAwayText();
    // Shows a message in the message panel, remembering the text it replaced
    // (unless one is remembered already). Nothing without a message panel.
    void ShowStatusMessage(const QString& AText);
    // Shows the remembered text again (an empty one clears the panel) and forgets it.
    void RestoreStatusMessage();
    // RestoreStatusMessage while the panel still shows AText: a message shown
    // since stays.
    void EndStatusMessage(const QString& AText);
    // After a logout that left nobody signed in: the user and department panels
    // keep only their captions.
    void ShowLoggedOut();
    QString RememberedMessage() const { return FStatusbarMsg; }
    // Forgets the remembered text: the message shown stays when it is restored.
    void ForgetStatusMessage() { FStatusbarMsg.clear(); }

    // Starts (active) or stops (idle) the window's timers; the stopped clock shows
    // "Zzz.." in the time panel and a stopped blinker "Zzzz...Zzzz..." in the
    // message panel. Nothing without a message panel.
    void SetTimersActive(bool AActive);

    // The item's text as a refresh works it out.
    QString ItemText(TStatusBarItem AItem);
    // The item's designed panel: caption and width.
    static QString DesignedText(TStatusBarItem AItem);
    static int DesignedWidth(TStatusBarItem AItem);

    TStatusBarItemSet StatusBarSet() const { return FStatusBarSet; }
    // The items of the set in order: panel n shows the item at position n.
    const QVector<TStatusBarItem>& StatusBarArray() const { return FStatusBarArray; }
    // The panel that shows the item; -1 when the item is not in the set or its
    // panel does not exist.
    int PanelOf(TStatusBarItem AItem) const;
    int PanelCount() const { return FPanels.size(); }
    QLabel* Panel(int AIndex) const { return FPanels.value(AIndex); }
    QString PanelText(int AIndex) const;
    // The status bar's background colour.
    QColor Color() const;
    // The credit-card state message.
    QString DownInts;

    QTimer* SysClock() const { return FSysClock; }
    QTimer* FollowupCountTimer() const { return FFollowupCountTimer; }
    QTimer* TimerScrollText() const { return FTimerScrollText; }
    QTimer* TimerScrollTextBWStatus() const { return FTimerScrollTextBWStatus; }

    // The clock the time panel reads; the workstation's by default (and after an
    // empty one).
    void SetNow(std::function<QDateTime()> ANow);

    // Updates the to-do counts (the calendar's information frame).
    std::function<void()> OnUpdateFollowUpCounts;
    // Switches the flashing of the to-do count on or off.
    std::function<void(bool AFlash)> OnTaskFlash;

public slots:
    void SysClockTimer();
    void FollowupCountTimerTimer();
    void TimerScrollTextTimer();
    void TimerScrollTextBWStatusTimer();
    // The right mouse button on the status bar: the pooled states' names.
    void stbVendrixMouseUp(Qt::MouseButton AButton);

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    QLabel* AddPanel(TStatusBarItem AItem);
    // The text, and a width of the text plus 10 pixels (at least AMinWidth).
    void SetPanelText(QLabel* APanel, const QString& AText, int AMinWidth = 0);
    void SwapColor();

    IStatusBarSource* FSource;
    QPointer<QStatusBar> stbVendrix;
    QList<QLabel*> FPanels;
    TStatusBarItemSet FStatusBarSet;
    QVector<TStatusBarItem> FStatusBarArray;
    QString FStatusbarMsg;
    QTimer* FSysClock;
    QTimer* FFollowupCountTimer;
    QTimer* FTimerScrollText;
    QTimer* FTimerScrollTextBWStatus;
    TMouseHook* FMouseHook = nullptr;
    TKeyboardHook* FKeyboardHook = nullptr;
    std::unique_ptr<TIdleAwareModuleObserver> FIdleObserver;
    // Hears of a database server out of reach and of its return: the message
    // panel says so meanwhile.
    std::unique_ptr<TOrvantaObserver> FServerObserver;
    bool FServerAway = false;
    void ServerReach(bool AReachable);
    std::function<QDateTime()> FNow;
};

} // namespace vendrix
