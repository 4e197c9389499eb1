/*
 * Keeps the last applied login, passes GUI changes to one callback and gives access to the module
 * created last.
 */
#include "shell/VendrixGuiModule.h"

#include <QPointer>

namespace vendrix {

namespace {
// Becomes null by itself when the module is destroyed, so Instance() does not return a dangling
// pointer.
QPointer<TVendrixGuiModule> instance;
}

TVendrixGuiModule::TVendrixGuiModule(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("VendrixGuiModule"));
    instance = this;
}

TVendrixGuiModule::~TVendrixGuiModule() = default;

void TVendrixGuiModule::UpdateLoginInfo(int ADepartmentId, int AUserId)
{
    FLoginInfo.DepartmentId = ADepartmentId;
    FLoginInfo.UserID = AUserId;
}

void TVendrixGuiModule::FireGUIChange(QObject* AMainWindow)
{
    // A change during HoldFire is dropped, not delivered later.
    if (!HoldFire && OnGUIChange)
        OnGUIChange(AMainWindow);
}

TVendrixGuiModule* TVendrixGuiModule::Instance()
{
    return instance.data();
}

} // namespace vendrix
