#include "session/output/StringListThread.h"

#include "session/output/PrintCX.h"

#include <QCoreApplication>
#include <mutex>

namespace vendrix {

namespace {
std::mutex& QueueLock()
{
    static std::mutex lock;
    return lock;
}
} // namespace

TStringListThread::TStringListThread() = default;

TStringListThread::~TStringListThread()
{
    Finish();
    Clear();
}

int TStringListThread::Add(const QString& AValue)
{
    std::lock_guard lock(QueueLock());
    FItems.append(AValue);
    return int(FItems.size()) - 1;
}

void TStringListThread::Delete(int AIndex)
{
    std::lock_guard lock(QueueLock());
    if (AIndex >= 0 && AIndex < FItems.size())
        FItems.removeAt(AIndex);
}

void TStringListThread::Clear()
{
    std::lock_guard lock(QueueLock());
    FItems.clear();
}

int TStringListThread::Count() const
{
    std::lock_guard lock(QueueLock());
    return int(FItems.size());
}

QString TStringListThread::GetStrings(int AIndex) const
{
    std::lock_guard lock(QueueLock());
    return FItems.value(AIndex);
}

void TStringListThread::Finish()
{
    if (!isRunning())
        return;
    requestInterruption();
    while (!wait(50))
        if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
            QCoreApplication::processEvents();
}

void TStringListThread::run()
{
    while (!isInterruptionRequested())
        if (!TPrintCX::ServeQueue(*this))
            TPrintCX::Clock().Sleep(200);
}

} // namespace vendrix
