#pragma once
// The controller of a product search: the search's own named state and a product
// manager on it with the result form's settings name.

#include "products/ProductMX.h"
#include "search/framework/BaseSearchXX.h"

#include <memory>

namespace vendrix {

class TSearchProductXX : public TBaseSearchXX {
public:
    TSearchProductXX(bool AStartTransaction, const QString& APropSaverName, TRecentlyUsedObjectTypes ARecentObjectType);
    ~TSearchProductXX() override;

    QString ClassName() const override { return QStringLiteral("TSearchProductXX"); }
    TProductMX* MX() const override { return FMX.get(); }

private:
    std::unique_ptr<TProductMX> FMX;
};

} // namespace vendrix
