// The title strip keeps its height and shows its caption after exactly one blank.

#include "controls/ui/TitleLabel.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace vendrix {

TEST(TitleLabel, KeepsItsHeightAndShowsTheTrimmedCaptionAfterOneBlank)
{
    TTitleLabel title;
    title.resize(300, 50);
    title.show();
    EXPECT_EQ(title.height(), 35);
    EXPECT_EQ(title.Label()->width(), 300 - 2 * 8) << "the caption keeps its left margin on the right too";
    title.SetTitleCaption(QStringLiteral("   Reservations  "));
    EXPECT_EQ(title.TitleCaption(), QStringLiteral(" Reservations"));
    title.SetTitleLabelLeft(20);
    EXPECT_EQ(title.Label()->width(), 300 - 40);
    EXPECT_EQ(TTitleLabel::About(), QStringLiteral("1.10"));
}

} // namespace vendrix
