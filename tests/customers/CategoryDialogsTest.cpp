// The category dialogs without a database: the category dialog's pages, captions
// and kinds, moving rows by dragging and the auto-scroll near a list's edges.

#include "customers/categories/CategoryLinksXX.h"
#include "customers/categories/CategoryMaintenanceXX.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <vector>

namespace vendrix {

// Every row passes cgtHall as the proposed kind, but only the two pages for a new group or
// collection take it over. Modify and new category start at cgtUnknown, so a stored kind is not
// overwritten by a proposal. Staff is offered at level 1 only, which is why groups have 20 kinds
// and the others 19.
TEST(CategoryDialogs, EachModeShowsItsPageCaptionAndKinds)
{
    const struct {
        int Level;
        TCategoryDialogMode Mode;
        TCategoryDialogMode Page;
        const char* Caption;
        int Kinds; // -1: no kind to choose
        bool Staff;
        TCategoryGroupType Proposed;
    } cases[] = {
        {0, cdmNewCategory, cdmNewCategory, "New category", -1, false, cgtUnknown},
        {1, cdmNewCategoryGroup, cdmNewCategoryGroup, "New category group", 20, true, cgtHall},
        {2, cdmNewCategoryCollection, cdmNewCategoryCollection, "New category collection", 19, false, cgtHall},
        {0, cdmModify, cdmModify, "Modify category", -1, false, cgtUnknown},
        {1, cdmModify, cdmModify, "Modify category group", 20, true, cgtUnknown},
        {2, cdmModify, cdmModify, "Modify category collection", 19, false, cgtUnknown},
        {3, cdmModify, cdmModify, "Modify", 19, false, cgtUnknown},
    };
    for (const auto& c : cases) {
        TCategoryMaintenanceXX dialog(c.Level, c.Mode, cgtHall);
        const auto kinds = dialog.Types();
        bool staff = false;
        for (const auto& kind : kinds)
            staff = staff || kind.second == cgtStaff;
        EXPECT_EQ(dialog.Page(), c.Page) << c.Caption;
        EXPECT_EQ(dialog.Caption(), QLatin1String(c.Caption));
        EXPECT_EQ(dialog.ShowsType(), c.Kinds >= 0) << c.Caption;
        // The -1 of a page without kinds becomes 0 here, so such a page must return an empty list
        // as well as answer false to ShowsType().
        EXPECT_EQ(int(kinds.size()), std::max(c.Kinds, 0)) << c.Caption;
        EXPECT_EQ(staff, c.Staff) << c.Caption;
        EXPECT_EQ(dialog.DisplayType, c.Proposed) << c.Caption;
    }
}

// Accept() takes the input of any page and keeps only what the current page shows: the same kind
// and point of sale 4 are dropped for a new category, while 4 is kept on a modify page that shows
// the choice.
TEST(CategoryDialogs, OkKeepsTheTextAsTypedAndTheKindOnlyWhereThePageHasOneAndCancelClears)
{
    TCategoryMaintenanceXX category(0, cdmNewCategory);
    category.Accept(QStringLiteral(" Golf "), QStringLiteral("d"), cgtHall, 4);
    EXPECT_EQ(category.Text, QStringLiteral(" Golf "));
    EXPECT_EQ(category.DisplayType, cgtUnknown);
    EXPECT_EQ(category.PointOfSale, -1) << "a new category has no point of sale choice";
    TCategoryMaintenanceXX modify(0, cdmModify);
    // The flag has to be set before Accept(), which reads it to decide whether the 4 is kept.
    modify.ShowsPointOfSale = true;
    modify.Accept(QStringLiteral("Golf"), QString(), cgtHall, 4);
    EXPECT_EQ(modify.PointOfSale, 4);
    // An unknown mode at level 1 falls back to modify, so the kind is kept.
    TCategoryMaintenanceXX group(1, cdmUnknown);
    group.Accept(QStringLiteral("Sports"), QStringLiteral("d"), cgtWare);
    EXPECT_EQ(group.Mode(), cdmModify);
    EXPECT_EQ(group.DisplayType, cgtWare);
    group.Cancel();
    EXPECT_TRUE(group.Text.isEmpty() && group.Description.isEmpty());
}

// For {0, 3} onto C: A comes from above and lands after C, giving BCAD; then D comes from below
// and takes C's place, giving BDCA.
TEST(CategoryDialogs, DroppedRowsTakeTheTargetsPlaceOrFollowItWhenTheyCameFromAbove)
{
    const struct {
        QList<int> Moved;
        int Target;
        bool Moves;
        const char* After;
    } cases[] = {
        {{0}, 2, true, "BCAD"},    // from above: after the target
        {{3}, 1, true, "ADBC"},    // from below: in its place
        {{0, 3}, 2, true, "BDCA"}, // each in turn
        {{1}, 1, false, "ABCD"},   // onto itself
        {{}, 1, false, "ABCD"},
    };
    for (const auto& c : cases) {
        // The items are owned here and the list holds plain pointers, so reordering the list never
        // touches ownership.
        std::vector<std::unique_ptr<TCategoryItem>> items;
        QList<TCategoryItem*> list;
        for (const char* text : {"A", "B", "C", "D"}) {
            items.push_back(std::make_unique<TCategoryItem>());
            items.back()->Text = QLatin1String(text);
            list << items.back().get();
        }
        QList<TCategoryItem*> moved;
        for (int i : c.Moved)
            moved << list.at(i);
        EXPECT_EQ(MoveCategoryRows(list, moved, list.at(c.Target)), c.Moves) << c.After;
        QString after;
        for (const TCategoryItem* item : list)
            after += item->Text;
        EXPECT_EQ(after, QLatin1String(c.After));
    }
}

// With a height of 200 the lower zone starts at 187, as the upper one ends at 13; 14 and 186 are
// the first quiet pixels. A position equal to the height still scrolls.
TEST(CategoryDialogs, DraggingScrollsWithinFourteenPixelsOfAnEdge)
{
    const struct {
        int Y;
        int Scroll;
    } cases[] = {{0, -1}, {13, -1}, {14, 0}, {100, 0}, {186, 0}, {187, 1}, {200, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(CategoryDragScroll(c.Y, 200), c.Scroll) << c.Y;
}

} // namespace vendrix
