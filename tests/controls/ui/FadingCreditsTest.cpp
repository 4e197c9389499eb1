// The credits scroller and its star field: gaps of empty lines, the restart from the
// bottom, the pause under the mouse, and stars that stay within their slots.

#include "controls/ui/FadingCredits.h"
#include "controls/ui/LightSpeed.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The rows of the picture that hold anything but the black of an empty star field.
QVector<bool> InkedRows(const QImage& APicture)
{
    QVector<bool> rows(APicture.height(), false);
    for (int y = 0; y < APicture.height(); ++y)
        for (int x = 0; x < APicture.width() && !rows[y]; ++x)
            rows[y] = (APicture.pixel(x, y) & 0xFFFFFF) != 0;
    return rows;
}

bool AnyInked(const QVector<bool>& ARows, int AFrom, int ATo)
{
    for (int y = std::max(0, AFrom); y < std::min<int>(ARows.size(), ATo); ++y)
        if (ARows[y])
            return true;
    return false;
}

template <class Condition>
bool WaitFor(Condition ACondition, int AMs = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!ACondition()) {
        if (timer.elapsed() > AMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
    return true;
}

} // namespace

TEST(FadingCredits, AnEmptyLineLeavesAGapOfOneTextLine)
{
    // No event runs here, so the stars never move and the field stays black.
    TFadingCredits credits;
    credits.resize(300, 200);
    const int line = QFontMetrics(credits.font()).height();
    credits.SetLines({QStringLiteral("Anna"), QString(), QStringLiteral("Bo")});
    credits.SetOffsetY(10);
    EXPECT_EQ(credits.TextHeight(), 3 * line);

    const QVector<bool> rows = InkedRows(credits.Picture());
    EXPECT_TRUE(AnyInked(rows, 10, 10 + line)) << "the first line";
    EXPECT_FALSE(AnyInked(rows, 10 + line + 1, 10 + 2 * line - 1)) << "the gap";
    EXPECT_TRUE(AnyInked(rows, 10 + 2 * line, 10 + 3 * line)) << "the line after the gap";
    EXPECT_FALSE(AnyInked(rows, 10 + 3 * line + 1, 200));

    credits.SetLines({QStringLiteral("Anna"), QStringLiteral("Bo")});
    EXPECT_EQ(credits.TextHeight(), 2 * line);
}

TEST(FadingCredits, RestartFromTheBottomOnceTheLastLineIsAHundredPixelsAboveTheTop)
{
    TFadingCredits credits;
    credits.resize(300, 200);
    credits.SetLines({QStringLiteral("One"), QStringLiteral("Two"), QString(), QStringLiteral("Three")});
    credits.SetActive(true);
    credits.SetActive(false); // ticks by hand from here
    EXPECT_EQ(credits.OffsetY(), 200) << "starting puts the first line at the bottom";
    const int height = credits.TextHeight();
    ASSERT_GT(height, 0);

    credits.SetOffsetY(-height - TFadingCredits::RestartDistance + 1);
    credits.Tick();
    EXPECT_EQ(credits.OffsetY(), -height - 100) << "exactly 100 pixels above the top: still there";
    credits.Tick();
    EXPECT_EQ(credits.OffsetY(), 200) << "beyond: again from the bottom";
    credits.Tick();
    EXPECT_EQ(credits.OffsetY(), 199);
}

TEST(FadingCredits, TheMouseOverTheCreditsPausesThemAndLeavingResumes)
{
    TFadingCredits credits;
    credits.resize(300, 200);
    credits.SetLines({QStringLiteral("Credits")});
    credits.SetActive(true);
    ASSERT_TRUE(WaitFor([&] { return credits.OffsetY() < 195; }));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&credits, &enter);
    EXPECT_FALSE(credits.Scrolling());
    const int paused = credits.OffsetY();
    QTest::qWait(80);
    EXPECT_EQ(credits.OffsetY(), paused);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&credits, &leave);
    EXPECT_TRUE(credits.Scrolling());
    EXPECT_TRUE(WaitFor([&] { return credits.OffsetY() < paused; }));

    // Stopped credits stay stopped when the mouse leaves them.
    credits.SetActive(false);
    QApplication::sendEvent(&credits, &enter);
    QApplication::sendEvent(&credits, &leave);
    EXPECT_FALSE(credits.Scrolling());
}

TEST(LightSpeed, StarsFillOnlyTheirSlotsAndATooSmallOrHiddenFieldStaysEmpty)
{
    TLightSpeed stars;
    QImage target(433, 385, QImage::Format_RGB32);
    stars.PaintTo(target); // the credits' size
    stars.SetStarsCount(40);
    for (int i = 0; i < 20; ++i)
        stars.StepStars();
    EXPECT_GT(stars.StarsInUse(), 0);
    EXPECT_LE(stars.StarsInUse(), 40);
    EXPECT_FALSE(InkedRows(stars.Bitmap()).isEmpty());
    EXPECT_TRUE(AnyInked(InkedRows(stars.Bitmap()), 0, 385)) << "streaks were drawn";

    struct Case {
        const char* name;
        QSize size;
        bool hide;
    };
    for (const Case& c : {Case{"too small for a star to leave the centre", QSize(36, 36), false},
                          Case{"hidden", QSize(200, 160), true}}) {
        SCOPED_TRACE(c.name);
        TLightSpeed field;
        field.ReCreateSupports(c.size.width(), c.size.height());
        if (c.hide)
            field.hide();
        field.SetStarsCount(200);
        for (int i = 0; i < 5; ++i)
            field.StepStars(); // returns: a small field once drew offsets for ever
        EXPECT_EQ(field.StarsInUse(), 0);
    }
}

} // namespace vendrix
