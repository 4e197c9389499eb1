/*
 * Builds the product search controller; the base class is constructed before FMX, so State() can
 * be used to create the product manager.
 */
#include "search/SearchProductXX.h"

namespace vendrix {

TSearchProductXX::TSearchProductXX(bool AStartTransaction, const QString& APropSaverName,
                                   TRecentlyUsedObjectTypes ARecentObjectType)
    : TBaseSearchXX(AStartTransaction, APropSaverName, ARecentObjectType, QStringLiteral("TSearchProductXX")),
      FMX(std::make_unique<TProductMX>(State(), APropSaverName))
{
}

TSearchProductXX::~TSearchProductXX() = default;

} // namespace vendrix
