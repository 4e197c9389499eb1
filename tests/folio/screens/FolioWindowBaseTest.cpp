// The folio form base without a database: the tile height rule, the position
// that keeps a window inside the document area and the shared search key.

#include "folio/screens/FolioCommonForm.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST(FolioWindowBase, TileHeightCountsTheRowsTheTilesNeedInTheWidth)
{
    // Tiles 100 wide with indent 10 (110 a tile), 30 high (40 a row), vertical indent 5.
    const struct {
        int Tiles, Groups, Width, Height;
    } cases[] = {
        {0, 1, 500, 0},            // no tiles: nothing
        {3, 0, 500, 0},            // no groups: nothing
        {3, 1, 500, (40 + 5) * 2}, // one row fits: no extra row
        {6, 1, 500, (40 + 5) * 3}, // 660 in 500: one full row
        {8, 3, 500, (40 + 5) * 4}, // the groups' remainder does not fit beside: one row more
        {9, 3, 300, (40 + 5) * 6}, // three groups wider than the window: counted by group width
    };
    for (const auto& c : cases) {
        TTileMetrics tiles;
        tiles.Tiles = c.Tiles;
        tiles.Groups = c.Groups;
        tiles.ItemWidth = 100;
        tiles.ItemHeight = 30;
        tiles.ItemIndent = 10;
        tiles.IndentVert = 5;
        EXPECT_EQ(TFolioCommonForm::TileControlHeight(tiles, c.Width), c.Height)
            << c.Tiles << " tiles in " << c.Groups << " groups, width " << c.Width;
    }
}

TEST(FolioWindowBase, AWindowDraggedOutOfTheDocumentAreaSnapsBackInside)
{
    const QSize area(800, 600);
    const struct {
        QRect Frame;
        QPoint Expected;
    } cases[] = {
        {QRect(10, 20, 300, 200), QPoint(10, 20)},     // inside: untouched
        {QRect(-40, -5, 300, 200), QPoint(0, 0)},      // left and above
        {QRect(700, 500, 300, 200), QPoint(500, 400)}, // right and below
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFolioCommonForm::ClampedPosition(c.Frame, area), c.Expected);
}

TEST(FolioWindowBase, ClearingTheSearchKeyKeepsTheFolioType)
{
    TFolioFormId& id = SharedFolioFormId();
    EXPECT_EQ(&id, &SharedFolioFormId());
    id.FolioType = ftRoom;
    id.Reference = 5;
    id.Guest = 1;
    id.Folio = 2;
    id.Clear();
    EXPECT_EQ(id.FolioType, ftRoom);
    EXPECT_EQ(id.Reference, 0);
    EXPECT_EQ(id.Guest, -1);
    EXPECT_EQ(id.Folio, 0);
}

} // namespace vendrix
