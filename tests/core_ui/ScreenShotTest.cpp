// Pictures of the program's own windows for error reports.

#include "core/ui/ScreenShot.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace vendrix {

TEST(ScreenShot, TakesTheProgramsWindowsAsTheyStand)
{
    EXPECT_TRUE(TScreenShot::Grab(sstPrimaryMonitor).isNull()) << "no window, no picture";

    QWidget left;
    left.setGeometry(10, 20, 200, 100);
    left.setStyleSheet(QStringLiteral("background: red"));
    QWidget right;
    right.setGeometry(300, 50, 120, 80);
    right.setStyleSheet(QStringLiteral("background: blue"));
    left.show();
    right.show();
    QApplication::processEvents();

    // Where the windows stand as the platform placed them.
    const QRect area = left.geometry() | right.geometry();
    const auto at = [&](const QWidget& w) { return w.geometry().topLeft() - area.topLeft() + QPoint(5, 5); };
    const QImage all = TScreenShot::Grab(sstPrimaryMonitor);
    ASSERT_FALSE(all.isNull());
    EXPECT_EQ(all.size(), area.size()) << "the area both windows cover";
    EXPECT_EQ(QColor(all.pixel(at(left))), QColor(Qt::red));
    EXPECT_EQ(QColor(all.pixel(at(right))), QColor(Qt::blue));
    const QPoint between(left.geometry().right() + 10 - area.left(), 5);
    EXPECT_EQ(QColor(all.pixel(between)), QColor(Qt::black)) << "what lies between is not the desktop's";
    EXPECT_TRUE(TScreenShot::Grab(sstDesktop).isNull());

    const QByteArray jpeg = TScreenShot::GrabJpeg(sstPrimaryMonitor);
    ASSERT_TRUE(jpeg.startsWith("\xff\xd8")) << "JPEG data";
    EXPECT_EQ(QImage::fromData(jpeg).size(), area.size());

    left.activateWindow();
    QApplication::setActiveWindow(&left);
    EXPECT_EQ(TScreenShot::Grab(sstActiveWindow).size(), QSize(200, 100));
}

} // namespace vendrix
