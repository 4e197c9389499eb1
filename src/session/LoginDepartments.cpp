#include "session/LoginDepartments.h"

#include "core/OrvantaException.h"
#include "core/ServicePoint.h"

namespace vendrix {

namespace {
TServicePoint<std::shared_ptr<ILoginDepartments>> installed("session: the login's departments", "wares");
} // namespace

void SetLoginDepartments(std::shared_ptr<ILoginDepartments> ADepartments)
{
    installed.Install(std::move(ADepartments));
}

std::shared_ptr<ILoginDepartments> LoginDepartments()
{
    std::shared_ptr<ILoginDepartments> departments = installed.Get();
    if (!departments)
        throw EOrvantaException(QStringLiteral("TLoginSMX"), QStringLiteral("LoginDepartments"),
                                QStringLiteral("No department source is installed"));
    return departments;
}

} // namespace vendrix
