// The grid folio window's rules that need no folio: the balance's dead band and
// the size of the side-order tiles by the ware buttons.

#include "folio/screens/FolioBaseForm.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST(FolioGridWindowRules, ABalanceWithinHalfACentIsZero)
{
    const struct {
        std::int64_t Units; // ten-thousandths
        std::int64_t Shown;
    } cases[] = {
        {40, 0}, {-40, 0}, {49, 0}, {-49, 0}, {-50, -50}, {50, 50}, {125000, 125000}, {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFolioBaseForm::BalanceOf(TCurrency::FromUnits(c.Units)), TCurrency::FromUnits(c.Shown)) << c.Units;
}

TEST(FolioGridWindowRules, SideorderTilesAreAsWideAsWareButtonsAndAtLeastFortyHighWhenNarrow)
{
    const struct {
        int Width, Height;
        QSize Tile;
    } cases[] = {
        {30, 60, QSize(30, 40)},
        {39, 20, QSize(39, 40)},
        {40, 25, QSize(40, 25)},
        {90, 70, QSize(90, 70)},
    };
    for (const auto& c : cases) {
        TFolioGuiMetrics metrics;
        metrics.WareButtonWidth = c.Width;
        metrics.WareButtonHeight = c.Height;
        EXPECT_EQ(TFolioBaseForm::SideorderTileSize(metrics), c.Tile) << c.Width << "x" << c.Height;
    }
}

} // namespace vendrix
