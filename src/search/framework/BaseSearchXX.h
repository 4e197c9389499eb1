#pragma once
// The base of every search controller: it owns the search's manager on a named
// state of its own, never saves (Keep), holds no lock, and is not editable, so
// the result grids over it are read-only. A reload that finds nothing leaves it
// not editable either.

#include "data/framework/BaseXX.h"
#include "search/framework/BaseSearchMX.h"

namespace vendrix {

class TBaseSearchXX : public TBaseXX {
public:
    // The concrete controller then makes its manager on State() with the same
    // settings name and kind. AClassName names the state.
    TBaseSearchXX(bool AStartTransaction, const QString& APropSaverName, TRecentlyUsedObjectTypes ARecentObjectType,
                  const QString& AClassName);

    QString ClassName() const override { return QStringLiteral("TBaseSearchXX"); }

    const QString& PropSaverName() const { return FPropSaverName; }
    TRecentlyUsedObjectTypes RecentObjectType() const { return FRecentObjectType; }

    virtual TBaseSearchMX* MX() const = 0;
    // The manager's reload; when it finds nothing the controller is no longer
    // editable.
    bool RefreshData() override;

protected:
    // The short forms a concrete controller must not offer: each raises
    // "<AClassName>.Create: Use new constructor with transaction parameter!".
    explicit TBaseSearchXX(const QString& AClassName);
    TBaseSearchXX(bool AStartTransaction, const QString& AClassName);

private:
    QString FPropSaverName;
    TRecentlyUsedObjectTypes FRecentObjectType = recentAll;
};

} // namespace vendrix
