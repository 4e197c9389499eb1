#pragma once
// A wait of a background loop or a back-off that tests can replace, so that a rule
// about time is checked by counting the time instead of sleeping it. Safe to set
// on one thread while another waits: the waiter takes a copy of the replacement
// under the lock and sleeps outside it.

#include <functional>
#include <mutex>

namespace vendrix {

class TReplaceableSleep {
public:
    using TSleeper = std::function<void(int AMilliseconds)>;

    // An empty sleeper puts back the real wait.
    void Set(TSleeper ASleeper);
    // Waits AMilliseconds, or hands them to the replacement.
    void Sleep(int AMilliseconds) const;

private:
    mutable std::mutex FLock;
    TSleeper FSleeper;
};

} // namespace vendrix
