/*
 * Slows down and finally blocks repeated failed logins, reading the stored failures afresh for
 * each question and keeping no count in memory. BeforeAttempt comes first and waits or reports a
 * lock; Failed or Succeeded then records the outcome. Changes to the failures go through one
 * helper, which commits them as a unit of work and logs an Exception instead of passing it on.
 */
#include "session/LoginThrottle.h"

#include "core/Log.h"
#include "core/ReplaceableSleep.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "session/LoginFailuresFX.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>
#include <algorithm>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TLoginThrottle");
constexpr int kFreeFailures = 4;
constexpr int kFirstDelayMs = 1000;
constexpr int kLongestDelayMs = 30000;

// Built on first use and shared by Wait and SetSleeper, so a replaced sleeper holds for later
// waits in the whole process.
TReplaceableSleep& Sleeper()
{
    static TReplaceableSleep sleeper;
    return sleeper;
}

void Wait(int AMilliseconds)
{
    Sleeper().Sleep(AMilliseconds);
}

void Write(const char* AMethod, const QString& AUserName, const QString& ATerminal,
           const std::function<void(TDbState*)>& AWork)
{
    try {
        TXStateGuard work(kClass + QLatin1Char('.') + QLatin1String(AMethod));
        AWork(work.State());
        work.Commit();
    } catch (const Exception& e) {
        if (GetGlobalLog())
            Log().Add(letError, kClass + QLatin1Char('.') + QLatin1String(AMethod),
                      QStringLiteral("UserName;Terminal;Exception"),
                      {TVarRec(AUserName), TVarRec(ATerminal), TVarRec(e.Message())}, ppsBasic);
    }
}

int LockoutAfter()
{
    return THotelSetupTX::SettingInt(hsLoginLockoutAfter, 0);
}

} // namespace

int TLoginThrottle::DelayMs(int AFailuresAtTerminal)
{
    const int over = AFailuresAtTerminal - kFreeFailures;
    if (over < 0)
        return 0;
    // 4 failures give 1000 ms, 5 give 2000, 8 give 16000, and from 9 on it stays at 30000. Testing
    // for 5 first keeps a large count from shifting past the width of an int.
    return over >= 5 ? kLongestDelayMs : std::min(kLongestDelayMs, kFirstDelayMs << over);
}

bool TLoginThrottle::BeforeAttempt(const QString& AUserName, const QString& ATerminal, bool ALockable)
{
    const TLoginFailuresFX::TCount count = TLoginFailuresFX::Count(AUserName, ATerminal);
    const int limit = LockoutAfter();
    // Tested before the delay, so a locked name is turned away without a wait.
    if (ALockable && limit > 0 && count.Total >= limit)
        return true;
    if (const int delay = DelayMs(count.AtTerminal); delay > 0)
        Wait(delay);
    return false;
}

bool TLoginThrottle::Locked(const QString& AUserName)
{
    const int limit = LockoutAfter();
    // The terminal can stay empty because only Total is used here, not AtTerminal.
    return limit > 0 && TLoginFailuresFX::Count(AUserName, QString()).Total >= limit;
}

void TLoginThrottle::Failed(const QString& AUserName, const QString& ATerminal)
{
    Write("Failed", AUserName, ATerminal, [&](TDbState* state) {
        TLoginFailuresFX::AddFailure(state, AUserName, ATerminal, QDateTime::currentDateTime());
    });
}

void TLoginThrottle::Succeeded(const QString& AUserName)
{
    // Nothing to write for the usual login without earlier failures.
    if (TLoginFailuresFX::Count(AUserName, QString()).Total == 0)
        return;
    Write("Succeeded", AUserName, QString(), [&](TDbState* state) { TLoginFailuresFX::Clear(state, AUserName); });
}

bool TLoginThrottle::Unlock(const QString& AUserName)
{
    int cleared = 0;
    // The lambda may fill cleared by reference because Write runs it before returning.
    Write("Unlock", AUserName, QString(),
          [&](TDbState* state) { cleared = TLoginFailuresFX::Clear(state, AUserName); });
    return cleared > 0;
}

void TLoginThrottle::SetSleeper(TSleeper ASleeper)
{
    Sleeper().Set(std::move(ASleeper));
}

} // namespace vendrix
