#pragma once
// The category tree in memory: categories, the groups that hold them and the
// collections that hold groups, as the set-up and the customer card show them.
// Free of widgets: a list row is an opaque handle that the window showing the
// item sets, and the window is told when an item's row has to go.

#include "customers/categories/CategoryGroupTL.h"

#include <QList>
#include <algorithm>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace vendrix {

class TCategoryItem;
class TCategoryGroupItem;
class TCategoryCollectionItem;

// The row of a list view that shows an item, owned by the view.
using TCategoryViewHandle = void*;
using TCategoryItemEvent = std::function<void(TCategoryItem*)>;

enum TCategoryCheckState { ccsUnchecked = 0, ccsChecked, ccsGrayed };

class TCategoryItem {
public:
    explicit TCategoryItem(bool AAutoSort = false);
    virtual ~TCategoryItem();
    TCategoryItem(const TCategoryItem&) = delete;
    TCategoryItem& operator=(const TCategoryItem&) = delete;

    virtual TCategoryCheckState GetCheckState() const { return FCheckState; }
    // Stores the state; raises no event.
    virtual void SetCheckState(TCategoryCheckState AValue) { FCheckState = AValue; }
    // 0 for a category, 1 for a group, 2 for a collection (the list image).
    virtual int Level() const { return 0; }

    QList<TCategoryGroupItem*> GroupOwners; // not owned
    int Number = 0;
    QString Text;
    QString Description;
    TCategoryViewHandle ListItem = nullptr;
    TCategoryItemEvent OnChange;
    int SortNumber = 0;
    int TempValue = 0; // the position read from a link table
    bool MarkAsDeleted = false;

protected:
    bool FAutoSort = false;

private:
    TCategoryCheckState FCheckState = ccsUnchecked;
};

// Display order: by TempValue, then by Text compared code unit by code unit.
bool CategoryDisplayLess(const TCategoryItem* ALeft, const TCategoryItem* ARight);
template <typename TItem>
void SortForDisplay(QList<TItem*>& AItems)
{
    std::stable_sort(AItems.begin(), AItems.end(),
                     [](const TItem* a, const TItem* b) { return CategoryDisplayLess(a, b); });
}

class TCategoryGroupItem : public TCategoryItem {
public:
    explicit TCategoryGroupItem(bool AAutoSort = false);
    ~TCategoryGroupItem() override;
    int Level() const override { return 1; }

    // Adds the category once and records this group among its owners; nothing for none.
    void AddCategory(TCategoryItem* ACategory);
    void RemoveCategory(TCategoryItem* ACategory);
    int CategoryCount() const { return int(FCategories.size()); }
    // Null outside the list.
    TCategoryItem* GetCategory(int AIdx) const;

    QList<TCategoryCollectionItem*> CollectionOwners; // not owned
    TCategoryGroupType Type_ = cgtUnknown;

private:
    QList<TCategoryItem*> FCategories; // not owned
};

class TCategoryCollectionItem : public TCategoryItem {
public:
    explicit TCategoryCollectionItem(bool AAutoSort = false);
    ~TCategoryCollectionItem() override;
    int Level() const override { return 2; }

    void AddGroup(TCategoryGroupItem* AGroup);
    void RemoveGroup(TCategoryGroupItem* AGroup);
    int GroupCount() const { return int(FGroups.size()); }
    TCategoryGroupItem* GetGroup(int AIdx) const;

    TCategoryGroupType Type_ = cgtUnknown;

private:
    QList<TCategoryGroupItem*> FGroups; // not owned
};

// What the common tree is loaded with.
struct TCategoryTreeOptions {
    TCategoryGroupTypeSet TypeSet; // empty: groups and collections of every kind
    bool ShowAll = false;          // deleted items too
    bool GroupsOnly = false;       // no categories (picking groups for a to-do)
};

// Owns every item in its lists; removing an item unlinks it from the items that
// hold it and from those it holds, so no list keeps a freed item.
class TCategoryManager {
public:
    explicit TCategoryManager(bool AAutoSort = false);
    ~TCategoryManager();
    TCategoryManager(const TCategoryManager&) = delete;
    TCategoryManager& operator=(const TCategoryManager&) = delete;

    // Take the item; nothing for none.
    TCategoryCollectionItem* AddCollection(std::unique_ptr<TCategoryCollectionItem> ACollection);
    TCategoryGroupItem* AddGroup(std::unique_ptr<TCategoryGroupItem> AGroup);
    TCategoryItem* AddCategory(std::unique_ptr<TCategoryItem> ACategory);
    int CollectionCount() const { return int(FCollections.size()); }
    int GroupCount() const { return int(FGroups.size()); }
    int CategoryCount() const { return int(FCategories.size()); }
    TCategoryCollectionItem* GetCollection(int AIdx) const;
    TCategoryGroupItem* GetGroup(int AIdx) const;
    TCategoryItem* GetCategory(int AIdx) const;
    // Take the item out, unlink it, let the view drop its row and free it; nothing
    // for an item that is not in this manager.
    void RemoveCollection(TCategoryCollectionItem* ACollection);
    void RemoveGroup(TCategoryGroupItem* AGroup);
    void RemoveCategory(TCategoryItem* ACategory);

    // Called with an item's row before the item goes; set by the view.
    std::function<void(TCategoryViewHandle)> OnRowRemoved;

    // The common tree (customer -1) from the database, in the order read; a new
    // manager without automatic sorting.
    static std::unique_ptr<TCategoryManager> LoadCommonTree(const TCategoryTreeOptions& AOptions);

private:
    void DropRow(TCategoryItem& AItem);
    bool FAutoSort = false;
    std::vector<std::unique_ptr<TCategoryCollectionItem>> FCollections;
    std::vector<std::unique_ptr<TCategoryGroupItem>> FGroups;
    std::vector<std::unique_ptr<TCategoryItem>> FCategories;
};

} // namespace vendrix
