#include "session/output/OutputRuleLookups.h"

#include "core/OrvantaException.h"

#include <mutex>

namespace {
std::mutex& MakerLock()
{
    static std::mutex lock;
    return lock;
}
TOutputRuleLookups::TMaker& Maker()
{
    static TOutputRuleLookups::TMaker maker;
    return maker;
}
} // namespace

void TOutputRuleLookups::SetMaker(TMaker AMaker)
{
    std::lock_guard lock(MakerLock());
    Maker() = std::move(AMaker);
}

std::unique_ptr<IOutputRuleLookups> TOutputRuleLookups::Make()
{
    TMaker maker;
    {
        std::lock_guard lock(MakerLock());
        maker = Maker();
    }
    if (!maker)
        throw EOrvantaException(QStringLiteral("TOutputRuleLookups"), QStringLiteral("Make"),
                                QStringLiteral("No template look-ups are registered."));
    return maker();
}
