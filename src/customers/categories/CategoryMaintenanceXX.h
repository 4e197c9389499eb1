#pragma once
// The controller of the category dialog: which page a new category, group or
// collection or a change shows, its caption, the kinds to choose from, and what
// OK and Cancel leave for the caller to read.

#include "customers/categories/CategoryGroupTL.h"

#include <QList>
#include <QPair>
#include <QString>

namespace vendrix {

enum TCategoryDialogMode { cdmUnknown = 0, cdmNewCategory, cdmNewCategoryGroup, cdmNewCategoryCollection, cdmModify };

class TCategoryMaintenanceXX {
public:
    // ALevel: 0 category, 1 group, 2 collection; ALastType: the kind proposed for
    // a new group or collection.
    TCategoryMaintenanceXX(int ALevel, TCategoryDialogMode AMode, TCategoryGroupType ALastType = cgtSales);

    int Level() const { return FLevel; }
    TCategoryDialogMode Mode() const { return FMode; }
    // The page shown: the mode's own (cdmModify for an unknown mode).
    TCategoryDialogMode Page() const;
    QString Caption() const;
    // The kinds of the page's list (caption, kind) in ordinal order: every kind for
    // a group, every kind but staff otherwise; empty on a page without kinds.
    QList<QPair<QString, TCategoryGroupType>> Types() const;
    bool ShowsType() const;

    QString Text;
    QString Description;
    TCategoryGroupType DisplayType = cgtUnknown;
    // The point of sale chosen for a category; -1 for none.
    int PointOfSale = -1;
    // The choice shown for a category whose last group gives discounts.
    bool ShowsPointOfSale = false;

    // OK: the page's name and description as typed, its kind where it has one.
    void Accept(const QString& AText, const QString& ADescription, TCategoryGroupType AType, int APointOfSale = -1);
    void Cancel();

private:
    int FLevel = 0;
    TCategoryDialogMode FMode = cdmUnknown;
};

} // namespace vendrix
