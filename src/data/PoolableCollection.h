#pragma once
// The pooled items of one kind, found again by their keys.

#include "data/PoolableItem.h"

#include <QString>
#include <memory>
#include <vector>

namespace vendrix {

class TPoolableCollection {
public:
    explicit TPoolableCollection(int ACapacity) : FCapacity(ACapacity) {}
    virtual ~TPoolableCollection() = default;
    TPoolableCollection(const TPoolableCollection&) = delete;
    TPoolableCollection& operator=(const TPoolableCollection&) = delete;

    bool UnlimitedCapacity = false;
    bool Recyclable = false;
    int Capacity() const { return FCapacity; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TPoolableItem& Items(int AIndex) const { return *FItems.at(static_cast<size_t>(AIndex)); }

    // The last item whose key matches and that is ready for use, else the last
    // whose key matches, or -1.
    int IndexOfMeta(const TPoolMeta& AMeta) const;
    bool CanCreate(const TPoolMeta& AMeta) const;
    // The matching item, now in use under the key's name; the key is consumed.
    // Nothing found: nullptr and the key stays with the caller, who creates the
    // item with it. Raises (consuming the key) on an invalid key or a full
    // collection; every error is prefixed "TPoolableCollection.Get: ".
    TPoolableItem* Get(std::unique_ptr<TPoolMeta>& AKey);
    // Adds an item under its key when CanCreate accepts the key; raises otherwise.
    TPoolableItem& Create(std::unique_ptr<TPoolableItem> AItem, std::unique_ptr<TPoolMeta> AKey);
    virtual void Return(TPoolableItem* AItem);
    // Removes and frees an item (used when the thread that owned it has ended).
    void Remove(TPoolableItem* AItem);
    QString CollectItemNamesAsCSV() const;
    virtual QString ClassName() const { return QStringLiteral("TPoolableCollection"); }

protected:
    // Whether an item of this key takes a place of the capacity.
    virtual bool CountsAgainstCapacity(const TPoolMeta& AMeta) const
    {
        Q_UNUSED(AMeta)
        return true;
    }
    // Whether an item serves at once, without being made ready again first.
    virtual bool Ready(const TPoolableItem& AItem) const
    {
        Q_UNUSED(AItem)
        return true;
    }

private:
    int FCapacity;
    int FNextID = 1;
    std::vector<std::unique_ptr<TPoolableItem>> FItems;
};

} // namespace vendrix
