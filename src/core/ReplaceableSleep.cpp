/*
 * Waits for real, or hands the milliseconds to the replacement that was set last.
 */
#include "core/ReplaceableSleep.h"

#include <QThread>

namespace vendrix {

void TReplaceableSleep::Set(TSleeper ASleeper)
{
    std::lock_guard lock(FLock);
    FSleeper = std::move(ASleeper);
}

void TReplaceableSleep::Sleep(int AMilliseconds) const
{
    TSleeper sleeper;
    {
        std::lock_guard lock(FLock);
        sleeper = FSleeper;
    }
    // An empty std::function tests false, which selects the real wait.
    if (sleeper)
        sleeper(AMilliseconds);
    else
        QThread::msleep(static_cast<unsigned long>(AMilliseconds));
}

} // namespace vendrix
