/*
 * Holds the state of the category dialog without any widgets. The level and mode given at
 * construction settle the page, and caption, kind list and accepted fields follow from that page.
 * The caller reads the public fields after Accept or Cancel.
 */
#include "customers/categories/CategoryMaintenanceXX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("TfrmCategoryMaintenance", AText);
}

} // namespace

TCategoryMaintenanceXX::TCategoryMaintenanceXX(int ALevel, TCategoryDialogMode AMode, TCategoryGroupType ALastType)
    : FLevel(ALevel), FMode(AMode)
{
    // Types() reads FLevel and FMode, which the initialiser list has already set. A new category
    // has no kinds, so DisplayType stays cgtUnknown.
    if (AMode == cdmNewCategoryGroup || AMode == cdmNewCategoryCollection)
        DisplayType = ALastType;
    else if (!Types().isEmpty())
        DisplayType = Types().first().second;
}

TCategoryDialogMode TCategoryMaintenanceXX::Page() const
{
    return FMode == cdmUnknown ? cdmModify : FMode;
}

QString TCategoryMaintenanceXX::Caption() const
{
    switch (Page()) {
    case cdmNewCategory:
        return Tr("New category");
    case cdmNewCategoryGroup:
        return Tr("New category group");
    case cdmNewCategoryCollection:
        return Tr("New category collection");
    default:
        switch (FLevel) {
        case 0:
            return Tr("Modify category");
        case 1:
            return Tr("Modify category group");
        case 2:
            return Tr("Modify category collection");
        default:
            return Tr("Modify");
        }
    }
}

bool TCategoryMaintenanceXX::ShowsType() const
{
    switch (Page()) {
    case cdmNewCategory:
        return false;
    case cdmModify:
        return FLevel > 0;
    default:
        return true;
    }
}

QList<QPair<QString, TCategoryGroupType>> TCategoryMaintenanceXX::Types() const
{
    QList<QPair<QString, TCategoryGroupType>> types;
    if (!ShowsType())
        return types;
    // Staff is a kind for groups alone: modifying at level 1 lists it, modifying at level 2 leaves
    // it out.
    const bool withStaff = Page() == cdmNewCategoryGroup || (Page() == cdmModify && FLevel == 1);
    for (int i = 0; i < TCategoryGroupTypes::Count; ++i) {
        const auto type = TCategoryGroupType(i);
        if (type != cgtStaff || withStaff)
            types << qMakePair(TCategoryGroupTypes::Caption(type), type);
    }
    return types;
}

void TCategoryMaintenanceXX::Accept(const QString& AText, const QString& ADescription, TCategoryGroupType AType,
                                    int APointOfSale)
{
    Text = AText;
    Description = ADescription;
    // On a page without kinds AType is ignored and DisplayType keeps its earlier value.
    if (ShowsType())
        DisplayType = AType;
    if (Page() == cdmModify && FLevel == 0 && ShowsPointOfSale)
        PointOfSale = APointOfSale;
    // An unknown mode becomes cdmModify here, so Mode() tells the caller which page was accepted.
    FMode = Page();
}

void TCategoryMaintenanceXX::Cancel()
{
    // Empty texts are what marks a cancel; DisplayType, PointOfSale and the mode stay as they
    // were.
    Text.clear();
    Description.clear();
}

} // namespace vendrix
