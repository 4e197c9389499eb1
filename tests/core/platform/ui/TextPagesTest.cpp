// Text jobs are laid out as PDF pages without widgets: long texts continue on
// further pages.

#include "core/platform/CupsPrintSpooler.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

TEST(TextPages, LinesContinueOnNewPages)
{
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("Line %1 of the card slip").arg(i);
    QString error;
    const QByteArray one = RenderTextPages(QStringLiteral("Slip"), lines.mid(0, 3), &error);
    ASSERT_TRUE(one.startsWith("%PDF")) << error.toStdString();
    const QByteArray many = RenderTextPages(QStringLiteral("Slip"), lines, &error);
    ASSERT_TRUE(many.startsWith("%PDF"));
    EXPECT_EQ(one.count("/Type /Page\n"), 1);
    EXPECT_GE(many.count("/Type /Page\n"), 2);
}

} // namespace

} // namespace vendrix
