// Windows and dialogs open within the work area of their screen and stay there as
// they grow.

#include "core/ui/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QScreen>
#include <QElapsedTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace vendrix {

namespace {

// Waits for the window system to deliver what ACondition checks.
template <typename TCondition>
bool WaitFor(TCondition ACondition)
{
    QElapsedTimer clock;
    clock.start();
    while (!ACondition() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return ACondition();
}

QRect Area()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

TEST(ScreenFit, AWindowOpensAndStaysWithinTheScreenUnlessItCannotShrinkOrIsTheMainWindow)
{
    TScreenFit::Install();
    TScreenFit::Install(); // once is enough
    const QRect area = Area();
    ASSERT_FALSE(area.isEmpty());
    struct TCase {
        const char* Why;
        QRect Asked;
        QSize Minimum;
        bool MainWindow;
        QRect Expected;
    };
    const TCase cases[] = {
        {"larger than the screen", QRect(area.topLeft(), area.size() + QSize(300, 200)), {}, false, area},
        {"partly beyond the right and bottom edges",
         QRect(area.bottomRight() - QPoint(99, 49), QSize(200, 100)),
         {},
         false,
         QRect(area.bottomRight() - QPoint(199, 99), QSize(200, 100))},
        {"within the screen",
         QRect(area.topLeft() + QPoint(10, 10), QSize(200, 100)),
         {},
         false,
         QRect(area.topLeft() + QPoint(10, 10), QSize(200, 100))},
        {"whose smallest size is wider than the screen", QRect(area.topLeft(), area.size() + QSize(300, 0)),
         QSize(area.width() + 100, 50), false, QRect(area.topLeft(), QSize(area.width() + 100, area.height()))},
        {"the main window with the document area",
         QRect(area.topLeft(), area.size() + QSize(300, 200)),
         {},
         true,
         QRect(area.topLeft(), area.size() + QSize(300, 200))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        QDialog window;
        if (c.MainWindow)
            new QMdiArea(&window);
        if (c.Minimum.isValid())
            window.setMinimumSize(c.Minimum);
        window.setGeometry(c.Asked);
        window.show();
        ASSERT_TRUE(WaitFor([&] { return window.isVisible(); }));
        QApplication::processEvents();
        if (c.MainWindow) {
            EXPECT_EQ(window.size(), c.Asked.size()) << "left as asked";
        } else if (c.Minimum.isValid()) {
            EXPECT_EQ(window.width(), c.Minimum.width()) << "kept its smallest width";
            EXPECT_LE(window.frameGeometry().height(), area.height()) << "fitted in height";
        } else if (c.Expected == area) {
            EXPECT_EQ(window.frameGeometry().size(), area.size()) << "as large as the screen";
        } else
            EXPECT_EQ(window.size(), c.Asked.size()) << "its own size";
        if (!c.Minimum.isValid() && !c.MainWindow) {
            EXPECT_TRUE(area.contains(window.frameGeometry())) << "moved in";
        }
        // Grown later, it is fitted again.
        if (!c.MainWindow && !c.Minimum.isValid()) {
            window.resize(area.size() + QSize(50, 50));
            EXPECT_TRUE(WaitFor([&] { return area.contains(window.frameGeometry()); }))
                << window.width() << " x " << window.height();
        }
    }
}

} // namespace vendrix
