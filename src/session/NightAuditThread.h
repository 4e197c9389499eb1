#pragma once
// Watches for the suite's night audit (or web update): every poll interval it asks
// whether a workstation set NightAuditRunning in Terminals and, while one did,
// broadcasts ntNightAuditStarted on the GUI thread, where the main window offers
// the count-down to the end of the program. A database state that reconnects
// while night audit runs is refused from the time this process first saw it.
//
// The watcher runs its query on a reserved state of its own thread, starts at
// creation, runs until it is ended (Terminate, the application's end) and frees
// itself. Only the GUI thread creates and ends it.

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QThread>
#include <QVariant>
#include <functional>
#include <memory>

namespace vendrix {

class TOrvantaObserver;
class TDbState;

class TNightAuditThread : public QThread {
    Q_OBJECT
public:
    // APollInterval: seconds between two checks; the first comes one interval after
    // the start.
    explicit TNightAuditThread(int APollInterval);
    ~TNightAuditThread() override;

    int PollInterval() const { return FPollInterval; }
    // Stops the watcher within a fraction of a second; it frees itself then.
    void Terminate();

    // When this process first saw night audit running; invalid when not yet.
    static QDateTime FirstSeen();

    // How the watcher spends its waits between two looks at the interval (300 ms
    // each); tests count the time instead of sleeping. None: the real sleep.
    using TSleeper = std::function<void(int AMilliseconds)>;
    static void SetSleeper(TSleeper ASleeper);

protected:
    void run() override;

private:
    void Check(TDbState* AState);
    // Hands the notice to the GUI thread and waits until it was given, or until
    // the watcher is ended.
    void NotifyOnGuiThread();
    void LogFailure(const QString& AText);
    bool Ending() const;

    const int FPollInterval;
    std::unique_ptr<TOrvantaObserver> FObserver;
    QVariant FInterfaceRunning; // undefined; kept for the suite's other watchers
    QSet<QString> FLoggedFailures;
};

} // namespace vendrix
