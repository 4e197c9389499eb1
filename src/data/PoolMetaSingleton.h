/*
 * One flag separates the two kinds: a shared key stays in use once taken and can be requested
 * again, while a reserved one must be returned first.
 */
#pragma once
// The key of a single pooled instance, reserved or shared.

#include "data/PoolMeta.h"

namespace vendrix {

class TPoolMetaSingleton : public TPoolMeta {
public:
    TPoolMetaSingleton(const QString& AInstanceName, bool AShared);
    bool Shared;
    bool Matches(const TPoolMeta& AOther) const override;
    bool NeedsUniqueCheck() const override { return !Shared; }
    // TPoolableCollection::Get raises on a key that fails this test.
    bool IsValid() const override { return !InstanceName().isEmpty(); }
    bool IsSharedSingleton() const override { return Shared; }
    bool IsSingleton() const override { return true; }
    QString ClassName() const override { return QStringLiteral("TPoolMetaSingleton"); }
};

} // namespace vendrix
