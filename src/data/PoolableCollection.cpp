/*
 * Finds, adds, releases and frees pooled items, which the collection owns through FItems. A caller
 * asks Get first; when that gives nullptr, it builds an item and passes it to Create with the same
 * key. Return only marks an item as free, so it stays here for a later Get, while Remove destroys
 * it.
 */
#include "data/PoolableCollection.h"

#include "core/OrvantaException.h"
#include "data/RangeError.h"

#include <QStringList>

#include <algorithm>

namespace vendrix {

int TPoolableCollection::IndexOfMeta(const TPoolMeta& AMeta) const
{
    int found = -1;
    // The search runs from the newest item back. Matches may raise for a reserved item in use,
    // which ends the search.
    for (int i = Count() - 1; i >= 0; --i) {
        const TPoolableItem& item = *FItems[static_cast<size_t>(i)];
        if (!item.PoolMeta().Matches(AMeta))
            continue;
        if (Ready(item))
            return i;
        // Remembers the first match that is not ready, and goes on looking for a ready one.
        if (found < 0)
            found = i;
    }
    return found;
}

bool TPoolableCollection::CanCreate(const TPoolMeta& AMeta) const
{
    if (!AMeta.NeedsUniqueCheck())
        return true;
    for (const auto& item : FItems)
        if (!item->PoolMeta().Differs(AMeta))
            return false;
    return true;
}

TPoolableItem* TPoolableCollection::Get(std::unique_ptr<TPoolMeta>& AKey)
{
    try {
        if (!AKey->IsValid())
            throw EOrvantaException(ClassName(), QStringLiteral("Get"),
                                    QStringLiteral("Invalid Pool Meta Data! Validation failed"));
        const int index = IndexOfMeta(*AKey);
        if (index >= 0) {
            TPoolableItem* item = FItems[static_cast<size_t>(index)].get();
            item->PoolMeta().SetInUse(true, AKey->InstanceName());
            AKey.reset();
            return item;
        }
        const auto counted = [this](const auto& item) { return CountsAgainstCapacity(item->PoolMeta()); };
        // Capacity matters only when no item matched, and free items count too: with a capacity of
        // 2 and two counted items, a third counted key raises even if neither item is in use.
        if (!UnlimitedCapacity && CountsAgainstCapacity(*AKey)
            && std::count_if(FItems.begin(), FItems.end(), counted) >= FCapacity)
            throw ERangeError(QStringLiteral("%1.Get: Capacity range overflow: Capacity = %2. by PoolMetaClass = '%3' "
                                             "and item '%4'.\rItems in pool collection: %5.")
                                  .arg(ClassName())
                                  .arg(FCapacity)
                                  .arg(AKey->ClassName(), AKey->InstanceName(), CollectItemNamesAsCSV()));
        return nullptr;
    } catch (Exception& e) {
        AKey.reset();
        e.SetMessage(QStringLiteral("TPoolableCollection.Get: ") + e.Message());
        // Rethrows the same object, so a range error still arrives as ERangeError with the longer
        // message.
        throw;
    }
}

TPoolableItem& TPoolableCollection::Create(std::unique_ptr<TPoolableItem> AItem, std::unique_ptr<TPoolMeta> AKey)
{
    if (!CanCreate(*AKey))
        throw ERangeError(QStringLiteral("%1.Get.BeforeCreateCheck Reserved item in use: PoolItemMetaClass = '%2'")
                              .arg(AItem->ClassName(), AKey->ClassName()));
    AItem->FMeta = std::move(AKey);
    // Numbers start at 1 and are not given out again after Remove.
    AItem->FID = FNextID++;
    AItem->FCollection = this;
    FItems.push_back(std::move(AItem));
    return *FItems.back();
}

void TPoolableCollection::Return(TPoolableItem* AItem)
{
    if (AItem)
        AItem->PoolMeta().SetInUse(false, QString());
}

void TPoolableCollection::Remove(TPoolableItem* AItem)
{
    for (auto it = FItems.begin(); it != FItems.end(); ++it) {
        if (it->get() == AItem) {
            FItems.erase(it);
            // The erase invalidates the iterator, so the loop must end here.
            return;
        }
    }
}

QString TPoolableCollection::CollectItemNamesAsCSV() const
{
    QStringList names;
    for (const auto& item : FItems)
        names << item->PoolMeta().InstanceName();
    return names.join(QStringLiteral(", "));
}

} // namespace vendrix
