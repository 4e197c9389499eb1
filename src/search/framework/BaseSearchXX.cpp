/*
 * Sets a search controller up as not editable and passes its reload on to the manager the concrete
 * class supplies.
 */
#include "search/framework/BaseSearchXX.h"

namespace vendrix {

namespace {

[[noreturn]] void RefuseShortConstructor(const QString& AClassName)
{
    throw EOrvantaException(AClassName, QStringLiteral("Create"),
                            QStringLiteral("Use new constructor with transaction parameter!"));
}

} // namespace

TBaseSearchXX::TBaseSearchXX(bool AStartTransaction, const QString& APropSaverName,
                             TRecentlyUsedObjectTypes ARecentObjectType, const QString& AClassName)
    : TBaseXX(AStartTransaction, AClassName), FPropSaverName(APropSaverName), FRecentObjectType(ARecentObjectType)
{
    Keep = true;
    FLocked = false;
    FEditable = false;
}

// The exception leaves the constructor after TBaseXX is built, so C++ destroys that base again and
// no controller comes into being.
TBaseSearchXX::TBaseSearchXX(const QString& AClassName) : TBaseXX(false, AClassName)
{
    RefuseShortConstructor(AClassName);
}

TBaseSearchXX::TBaseSearchXX(bool AStartTransaction, const QString& AClassName) : TBaseXX(AStartTransaction, AClassName)
{
    RefuseShortConstructor(AClassName);
}

bool TBaseSearchXX::RefreshData()
{
    // A reload that finds rows does not switch FEditable on; this method can only clear it.
    const bool result = MX()->RefreshData();
    if (!result)
        FEditable = false;
    return result;
}

} // namespace vendrix
