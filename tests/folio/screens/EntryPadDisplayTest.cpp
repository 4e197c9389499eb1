// The pad's number displays: where the separators of a formatted value are drawn
// (with the glyph before them) under the workstation's separators.

#include "controls/ui/RCADigital.h"
#include "core/FormatSettings.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The cell shift of a glyph followed by the separator.
int Shift(QChar ASeparator)
{
    return ASeparator == QLatin1Char(',') ? 12 : ASeparator == QLatin1Char('.') ? 24 : 0;
}

} // namespace

TEST(EntryPadDisplay, SeparatorsAreDrawnWithTheGlyphBeforeThem)
{
    const TFormatSettings& fs = TFormatSettings::Current();
    TRCADigital display;
    display.SetFormatWidth(10);
    display.SetDecimals(dTwo);
    display.SetUseThousandSeparator(false);
    display.SetFloatValue(1234.5);
    // "  1.234,50" or "  1,234.50": right to left 0, 5, 4 with the decimal mark,
    // 3, 2, 1 with the group mark, then blanks.
    const QList<int> cells = display.GlyphCellsRightToLeft();
    ASSERT_EQ(cells.size(), 8);
    EXPECT_EQ(cells.mid(0, 2), (QList<int>{0, 5}));
    EXPECT_EQ(cells[2], 4 + Shift(fs.DecimalSeparator));
    EXPECT_EQ(cells.mid(3, 2), (QList<int>{3, 2}));
    EXPECT_EQ(cells[5], 1 + Shift(fs.ThousandSeparator));
    EXPECT_EQ(cells.mid(6), (QList<int>{10, 10}));

    // A text wider than the display keeps its left part: the amount's highest digits.
    display.SetUseThousandSeparator(true);
    display.SetFormatWidth(3);
    display.SetFloatValue(98765.25);
    EXPECT_EQ(display.Text(), QStringLiteral("987"));
    EXPECT_EQ(display.GlyphCellsRightToLeft(), (QList<int>{7, 8, 9}));
}

} // namespace vendrix
