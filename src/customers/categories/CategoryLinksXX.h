#pragma once
// The members of one category group (its categories) or collection (its groups)
// for one customer (-1: the common definition) in their order: reordered by
// dragging, ticked and removed, and the order written back by OK. Only a dialog
// opened with modifying allowed writes; each write is one short unit of work.

#include "customers/categories/CategoryManager.h"
#include "data/framework/BaseXX.h"

#include <QList>
#include <QString>
#include <functional>

namespace vendrix {

// Moves the rows at ARows (indexes into AList, in selection order) to the row
// ATarget: each is put in the target's place, or after it when it stood above
// it. False, the list untouched, when the target is one of them or out of range.
bool MoveCategoryRows(QList<TCategoryItem*>& AList, QList<TCategoryItem*> AMoved, TCategoryItem* ATarget);

// The auto-scroll while dragging over a list of AHeight pixels at AY: -1 up
// within 14 pixels of the top, +1 down within 14 pixels of the bottom, else 0.
int CategoryDragScroll(int AY, int AHeight);

// Runs AWork in a write unit of work named AName on AState: committed after the
// work, rolled back whole and the error raised again when it fails.
void InCategoryUnit(TDbState& AState, const QString& AName, const std::function<void()>& AWork);

class TCategoryLinksXX : public TBaseXX {
public:
    // ALevel: 1 a group, 2 a collection.
    TCategoryLinksXX(bool AModifyingAllowed, int ALevel, int ACustomerNumber);
    QString ClassName() const override { return QStringLiteral("TCategoryLinksXX"); }

    bool ModifyingAllowed() const { return FModifyingAllowed; }
    int Level() const { return FLevel; }
    int CustomerNumber() const { return FCustomerNumber; }

    // The owner whose members are shown (not owned; it must outlive this).
    void SetGroup(TCategoryGroupItem* AGroup);
    void SetCollection(TCategoryCollectionItem* ACollection);
    // Refills the rows: the owner's members that are not deleted, by their stored
    // position for this customer, then name.
    void Refresh();
    const QList<TCategoryItem*>& Rows() const { return FRows; }

    bool Move(const QList<int>& ARows, int ATarget);
    void SetTicked(int ARow, bool AValue);
    bool Ticked(int ARow) const;
    void MarkAll(bool AValue);
    // Deletes the ticked members' link rows and unlinks them in memory; nothing
    // without modifying allowed. Raises after rolling back.
    void Remove();
    // Writes the list order as the owner's link rows for this customer; nothing
    // without modifying allowed.
    void Ok();

private:
    int OwnerNumber() const;
    bool FModifyingAllowed = false;
    int FLevel = 1;
    int FCustomerNumber = -1;
    TCategoryGroupItem* FGroup = nullptr;
    TCategoryCollectionItem* FCollection = nullptr;
    QList<TCategoryItem*> FRows;
    QList<TCategoryItem*> FTicked;
};

} // namespace vendrix
