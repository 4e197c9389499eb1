#include "session/NightAuditThread.h"

#include "core/ApplicationEnd.h"
#include "core/Log.h"
#include "core/ReplaceableSleep.h"
#include "data/DbState.h"
#include "data/Observer.h"
#include "data/XState.h"
#include "session/Notification.h"
#include "session/TerminalFX.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <atomic>

namespace vendrix {

namespace {

constexpr char kClassName[] = "TNightAuditThread";
constexpr int kSleepMs = 300;

// Milliseconds since the epoch; 0 while night audit was not seen. Written on the
// GUI thread, read by the observer on whichever thread reconnects.
std::atomic<qint64> firstSeen{0};

// Set on a watcher's own thread: its connection must stay usable to see night
// audit end.
thread_local bool onWatcherThread = false;

TReplaceableSleep& Sleeper()
{
    static TReplaceableSleep sleeper;
    return sleeper;
}

void Sleep(int AMilliseconds)
{
    Sleeper().Sleep(AMilliseconds);
}

void NotifyAboutNightAuditStarted()
{
    Log().Add(letInfo, QStringLiteral("%1.NotifyAboutNightAuditStarted").arg(QLatin1String(kClassName)));
    qint64 expected = 0;
    firstSeen.compare_exchange_strong(expected, QDateTime::currentMSecsSinceEpoch());
    GetNotificationSMX()->DoNotify(nullptr, ntNightAuditStarted, nullptr);
}

// A reconnect while night audit runs is withdrawn since the time this process
// first saw it; a state already withdrawn keeps its time.
void OnReconnecting(int AMsg, void* AData)
{
    thread_local bool busy = false;
    if (AMsg != bmStateReconnecting || !AData || busy || onWatcherThread)
        return;
    auto* state = static_cast<TDbState*>(AData);
    if (state->ReconnectWithdrawnSince.isValid())
        return;
    busy = true;
    const bool running = TTerminalFX::IsNightAuditRunning();
    busy = false;
    if (!running)
        return;
    // Night audit may run before the watcher's first check: then it is first
    // seen now.
    qint64 expected = 0;
    firstSeen.compare_exchange_strong(expected, QDateTime::currentMSecsSinceEpoch());
    state->ReconnectWithdrawnSince = QDateTime::fromMSecsSinceEpoch(firstSeen.load());
}

} // namespace

TNightAuditThread::TNightAuditThread(int APollInterval) : FPollInterval(APollInterval)
{
    FObserver = std::make_unique<TOrvantaObserver>();
    FObserver->OnUpdate = [](TqxObserver*, int msg, void* data) { OnReconnecting(msg, data); };
    firstSeen.store(0);
    setObjectName(QLatin1String(kClassName));
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            requestInterruption();
            wait();
        });
    start();
}

TNightAuditThread::~TNightAuditThread()
{
    requestInterruption();
    wait();
}

void TNightAuditThread::Terminate()
{
    requestInterruption();
}

QDateTime TNightAuditThread::FirstSeen()
{
    const qint64 seen = firstSeen.load();
    return seen == 0 ? QDateTime() : QDateTime::fromMSecsSinceEpoch(seen);
}

void TNightAuditThread::SetSleeper(TSleeper ASleeper)
{
    Sleeper().Set(std::move(ASleeper));
}

bool TNightAuditThread::Ending() const
{
    return isInterruptionRequested() || TApplicationEnd::Terminating();
}

void TNightAuditThread::run()
{
    onWatcherThread = true;
    // A connection belongs to its thread: the reserved state is taken here.
    TDbState* state = nullptr;
    try {
        state = TXState::Get(QStringLiteral("%1.IsNightAuditRunning").arg(QLatin1String(kClassName)), nullptr, false,
                             true);
    } catch (const std::exception& e) {
        LogFailure(QString::fromUtf8(e.what()));
        return;
    }
    qint64 countdown = qint64(FPollInterval) * 1000;
    while (!Ending()) {
        if (countdown < 1) {
            Check(state);
            countdown = qint64(FPollInterval) * 1000;
        } else {
            Sleep(kSleepMs);
            countdown -= kSleepMs;
        }
    }
    try {
        TXState::Drop(state, true);
    } catch (const std::exception& e) {
        LogFailure(QString::fromUtf8(e.what()));
    }
}

void TNightAuditThread::Check(TDbState* AState)
{
    bool running = false;
    try {
        running = TTerminalFX::ReadNightAuditRunning(AState);
    } catch (const std::exception& e) {
        // Counts as "not running"; the watcher keeps polling.
        LogFailure(QString::fromUtf8(e.what()));
        return;
    }
    if (running)
        NotifyOnGuiThread();
}

void TNightAuditThread::NotifyOnGuiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        NotifyAboutNightAuditStarted();
        return;
    }
    auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        app,
        [done] {
            try {
                NotifyAboutNightAuditStarted();
            } catch (const std::exception& e) {
                // A subscriber's error must not end the GUI thread's event loop.
                Log().Add(letError, QStringLiteral("%1.NotifyAboutNightAuditStarted").arg(QLatin1String(kClassName)),
                          QString::fromUtf8(e.what()));
            }
            done->release();
        },
        Qt::QueuedConnection);
    while (!done->tryAcquire(1, 100))
        if (Ending())
            return;
}

void TNightAuditThread::LogFailure(const QString& AText)
{
    // Once per text: a broken connection would otherwise fill the log every interval.
    if (FLoggedFailures.contains(AText))
        return;
    FLoggedFailures.insert(AText);
    Log().Add(letError, QStringLiteral("%1.Execute").arg(QLatin1String(kClassName)), AText);
}

} // namespace vendrix
