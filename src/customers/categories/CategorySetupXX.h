#pragma once
// The controller of the category set-up: the common tree's collections, groups
// and categories as three lists in display order, created, changed, deleted and
// reactivated, linked by dragging and kept in their order; or, for a to-do, the
// groups and collections to pick from. Every write needs read-write access and
// is one short unit of work; a failed write leaves the lists as last loaded.

#include "customers/categories/CategoryManager.h"
#include "data/framework/BaseXX.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace vendrix {

enum TCategoryList { clCollections = 0, clGroups, clCategories };

// What a double click on a row asks the window to do.
enum TCategoryDoubleClick { cdcNothing = 0, cdcCloseOk, cdcEdit, cdcLinks, cdcPersonnel };

class TCategorySetupXX : public TBaseXX {
public:
    // ATypeSet empty: groups and collections of every kind.
    TCategorySetupXX(TCategoryGroupTypeSet ATypeSet, bool AUseForCreateTodo, bool AReadWrite);
    ~TCategorySetupXX() override;
    QString ClassName() const override { return QStringLiteral("TCategorySetupXX"); }

    bool UseForCreateTodo() const { return FTodo; }
    bool ReadWrite() const { return FReadWrite; }
    bool ShowAll() const { return FShowAll; }
    // Reloads the tree and the lists.
    void SetShowAll(bool AValue);
    bool RefreshData() override;

    TCategoryManager* Tree() const { return FTree.get(); }
    const QList<TCategoryItem*>& Rows(TCategoryList AList) const { return FRows[AList]; }

    // The list last clicked, selected in or dropped on, and its selected rows.
    TCategoryList ActiveList() const { return FActive; }
    void Select(TCategoryList AList, const QList<int>& ARows);
    QList<TCategoryItem*> Selected() const;
    QList<TCategoryItem*> Selected(TCategoryList AList) const;
    // The numbers of the selected groups (collections) joined by ","; empty when
    // another list is active.
    QString SelectedCategoryGroups() const;
    QString SelectedCategoryCollections() const;

    // The buttons for the current row of the active list.
    bool CanNew() const { return FReadWrite && !FTodo; }
    bool CanEdit() const;
    bool CanDelete() const { return CanEdit(); }
    bool CanReactivate() const;
    bool CanCreateTodo() const;

    // The message refusing a drag; empty when dragging may start.
    QString DragRefusal() const;
    // The message for an action that needs a selection; empty when there is one.
    QString NothingMarked() const;
    // Why a name is refused; empty for a name that is not blank.
    static QString NameRefusal(const QString& AName);

    // ALevel: 0 category, 1 group, 2 collection. The name and description are
    // trimmed; false (nothing written) for a blank name or without read-write access.
    bool NewItem(int ALevel, const QString& AName, const QString& ADescription, TCategoryGroupType AType);
    // Changes the item; for a category a point of sale >= 0 is linked to it.
    bool Modify(TCategoryItem* AItem, const QString& AName, const QString& ADescription, TCategoryGroupType AType,
                int APointOfSale = -1);
    // Marks (or unmarks) every selected row of the active list as deleted.
    bool SetDeleted(bool ADeleted);

    // Whether the category's point of sale is chosen: the last of its groups is a
    // discount group. Its current point of sale, -1 for none.
    static bool ShowsPointOfSale(const TCategoryItem& ACategory);
    static int PointOfSale(const TCategoryItem& ACategory);

    // The selected rows of ASource moved onto ATarget of the same list, then the
    // order saved; false when nothing moved.
    bool MoveRows(TCategoryList AList, int ATarget);
    // The end of a drag from ASource onto row ATarget of ADrop: categories become
    // common members of a group, groups of a collection; true when a member was
    // added (the tree reloaded).
    bool LinkDrop(TCategoryList ASource, TCategoryList ADrop, int ATarget);
    // The common position rows of the three lists as they stand; nothing in to-do
    // mode or without read-write access.
    void SaveCategoryLinks();

    TCategoryDoubleClick DoubleClick(TCategoryList AList) const;
    // The users of a staff group replaced by the numbers of the comma list (an
    // entry that is not a number is skipped).
    void SetStaffUsers(const TCategoryGroupItem& AGroup, const QString& AUserCSV);

private:
    void Fill();
    bool Writes() const { return FReadWrite && !FTodo; }
    TCategoryGroupTypeSet FTypeSet;
    bool FTodo = false;
    bool FReadWrite = false;
    bool FShowAll = false;
    std::unique_ptr<TCategoryManager> FTree;
    QList<TCategoryItem*> FRows[3];
    TCategoryList FActive = clCategories;
    QList<int> FSelected[3];
};

} // namespace vendrix
