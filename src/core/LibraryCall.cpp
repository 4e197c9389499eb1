#include "core/LibraryCall.h"

namespace vendrix {
namespace LibraryCall {

namespace {

struct THooks {
    QString Current;
    std::function<void()> Before;
    std::function<void()> After;
};

THooks& Hooks()
{
    static THooks hooks;
    return hooks;
}

} // namespace

QString Current()
{
    return Hooks().Current;
}

void SetCurrent(const QString& AName)
{
    Hooks().Current = AName;
}

void SetHooks(std::function<void()> ABefore, std::function<void()> AAfter)
{
    Hooks().Before = std::move(ABefore);
    Hooks().After = std::move(AAfter);
}

bool HooksAssigned()
{
    return static_cast<bool>(Hooks().Before);
}

void Before(const QString& AName, bool AAlways)
{
    THooks& hooks = Hooks();
    if (!hooks.Before && !AAlways)
        return;
    hooks.Current = AName;
    if (hooks.Before) {
        // A copy: the hook may register others.
        const std::function<void()> hook = hooks.Before;
        hook();
    }
}

void After()
{
    if (Hooks().After) {
        const std::function<void()> hook = Hooks().After;
        hook();
    }
}

} // namespace LibraryCall
} // namespace vendrix
