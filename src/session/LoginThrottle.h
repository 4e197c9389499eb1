#pragma once
// Failed logins slow down and then stop further attempts. From the fifth attempt
// of a name at one terminal after four failures each attempt waits, twice as long
// as the one before (1 s, 2 s, ... at most 30 s); once the name failed as often as
// setting hsLoginLockoutAfter says (0: never), at any terminals together, it is
// locked: no attempt under it is checked until the supervisor or a user with the
// right unlocks it. The failures are rows of LoginFailures, so every workstation
// sees them; a successful login forgets them. What was typed is never recorded.

#include <QString>
#include <functional>

namespace vendrix {

class TLoginThrottle {
public:
    // The wait before the next attempt after that many failures at the terminal.
    static int DelayMs(int AFailuresAtTerminal);
    // Waits as the failures of the name at the terminal ask; True when the name
    // is locked (then nothing may be checked). ALockable False: only the delay
    // applies (an attempt that names no user, such as a quick user change).
    static bool BeforeAttempt(const QString& AUserName, const QString& ATerminal, bool ALockable = true);
    static bool Locked(const QString& AUserName);
    // Records a failed attempt in a unit of work of its own; a failure to write is
    // logged and never stops the login dialog.
    static void Failed(const QString& AUserName, const QString& ATerminal);
    static void Succeeded(const QString& AUserName);
    // Forgets the failures of the name; False when there were none.
    static bool Unlock(const QString& AUserName);

    // How a wait is spent; tests record the waits instead of sleeping.
    using TSleeper = std::function<void(int AMilliseconds)>;
    static void SetSleeper(TSleeper ASleeper);
};

} // namespace vendrix
