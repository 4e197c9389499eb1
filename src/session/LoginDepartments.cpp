#include "session/LoginDepartments.h"

#include "core/OrvantaException.h"

#include <mutex>

namespace {
std::mutex lock;
std::shared_ptr<ILoginDepartments> installed;
} // namespace

void SetLoginDepartments(std::shared_ptr<ILoginDepartments> ADepartments)
{
    std::lock_guard guard(lock);
    installed = std::move(ADepartments);
}

std::shared_ptr<ILoginDepartments> LoginDepartments()
{
    std::lock_guard guard(lock);
    if (!installed)
        throw EOrvantaException(QStringLiteral("TLoginSMX"), QStringLiteral("LoginDepartments"),
                                QStringLiteral("No department source is installed"));
    return installed;
}
