#pragma once
// An item kept in a pool collection under its key.

#include "data/PoolMeta.h"

#include <QString>
#include <memory>

namespace vendrix {

class TPoolableCollection;

class TPoolableItem {
public:
    TPoolableItem() = default;
    virtual ~TPoolableItem() = default;
    TPoolMeta& PoolMeta() const { return *FMeta; }
    // A number unique within the collection.
    int ID() const { return FID; }
    TPoolableCollection* Collection() const { return FCollection; }
    virtual QString ClassName() const { return QStringLiteral("TPoolableItem"); }

private:
    friend class TPoolableCollection;
    std::unique_ptr<TPoolMeta> FMeta;
    int FID = 0;
    TPoolableCollection* FCollection = nullptr;
};

} // namespace vendrix
