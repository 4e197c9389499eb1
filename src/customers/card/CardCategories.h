#pragma once
// The card's categories page: the marketing categories and (with the setting
// hsCategoryGroupsCustomer) the category groups as one list, each marked when the
// customer belongs to it. Marks and the list's order wait for the card's save,
// which stores the marked entries with their list positions; a new or edited
// category or group is written at once in its own short unit of work, and the
// marks made so far survive the reload that follows.

#include "customers/categories/CategoryGroupTL.h"
#include "customers/categories/CategoryManager.h"
#include "customers/card/CustomerCardXX.h"

#include <QList>
#include <QString>
#include <memory>

namespace vendrix {

class TCardCategories {
public:
    explicit TCardCategories(TCustomerCardXX& ACard);
    ~TCardCategories();

    // Fills the list from the database for the card's customer (a new customer has
    // no marks), the previous list dropped.
    void LoadCategories();
    bool Loaded() const { return FManager != nullptr; }
    // The entries in list order: groups before categories, each level by text
    // (code unit order) as loaded, then as moved.
    const QList<TCategoryItem*>& Rows() const { return FRows; }
    int RowOf(const TCategoryItem* AItem) const { return FRows.indexOf(const_cast<TCategoryItem*>(AItem)); }
    TCategoryManager* Manager() const { return FManager.get(); }

    // Whether the list, "New category" and "Edit" may be used: not while editing
    // several customers, without the marketing rights, or on a read-only card.
    bool Editable() const;
    // Whether marks may be set: also while editing several customers.
    bool Markable() const;
    // "New group" also needs the groups setting.
    bool GroupsAllowed() const;
    bool ReadWriteAccess() const { return FReadWriteAccess; }
    // Tests and callers that know the user's rights better set them.
    void SetReadWriteAccess(bool AValue) { FReadWriteAccess = AValue; }

    // ------------------------------------------------ marks and order
    void Toggle(int ARow);
    void SetMarked(int ARow, bool AValue);
    bool Marked(int ARow) const;
    // "Mark all" / "Unmark all".
    void MarkAll(bool AValue);
    // "Before changes": the stored marks and order again.
    void UndoChanges();
    bool CategoryChanged() const { return FChanged; }
    // Whether the rows are all of one level.
    bool SameLevelSelected(const QList<int>& ARows) const;
    // Why a drag of ARows may not start; empty when it may.
    QString DragRefusal(const QList<int>& ARows) const;
    // Drops ARows (list order kept) just before ATarget, or at the end for -1.
    // Nothing for a target of another level or one of the rows. True when moved.
    bool Drop(const QList<int>& ARows, int ATarget);

    // ------------------------------------------------ new and changed entries
    // "New category" (ALevel 0) or "New group" (ALevel 1) with the dialog's text,
    // description and kind: the next number, committed at once, the list reloaded
    // with the marks kept. False when refused (no rights, no groups, no name).
    bool NewEntry(int ALevel, const QString& AText, const QString& ADescription, TCategoryGroupType AType);
    // "Edit" of the entry at ARow, written at once; the list reloaded, marks kept.
    bool ModifyEntry(int ARow, const QString& AText, const QString& ADescription, TCategoryGroupType AType);

    // Reads the entries again (a group's categories changed), marks and order kept.
    void Refresh() { Reload(true); }

    // The card's save: the listed entries' links replaced by the marked ones with
    // their list positions; nothing when the page was never shown.
    void SaveCategory(TDbState* AState, int ACustomerNumber);
    // A multi-customer save: once the marks changed, every marked category the
    // customer lacks is added at its list position; its other links stay and a
    // group is not copied.
    void CopyCategories(TDbState* AState, int ACustomerNumber);

    static QString ReadAccessText();
    static QString NothingMarkedText();
    static QString VariousStatesText();
    // "Group " + the group's text: the caption of its links dialog.
    static QString GroupCaption(const QString& AText);

private:
    void Reload(bool AKeepMarks);
    void MarkChanged();
    TCustomerCardXX& FCard;
    std::unique_ptr<TCategoryManager> FManager;
    QList<TCategoryItem*> FRows;
    bool FReadWriteAccess = false;
    bool FGroupsSetting = false;
    bool FAllCategories = true;
    QString FIncludedTypes;
    bool FChanged = false;
};

} // namespace vendrix
