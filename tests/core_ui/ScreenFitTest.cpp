// Windows and dialogs open within the work area of their screen and stay there as
// they grow; document windows within their document area.

#include "core/ui/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>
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

// A main window of 700 x 500 whose document area of 600 x 400 keeps its windows inside.
struct TDocumentArea {
    QWidget Window;
    QMdiArea* Area = nullptr;

    TDocumentArea()
    {
        Area = new QMdiArea(&Window);
        Window.resize(700, 500);
        Area->setGeometry(0, 0, 600, 400);
        TScreenFit::KeepInside(Area);
    }
    bool Shown()
    {
        Window.show();
        return WaitFor([this] { return Area->viewport()->width() > 0; });
    }
    // The area's visible part, where its windows stand.
    QRect Room() const { return QRect(QPoint(0, 0), Area->viewport()->size()); }
};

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

// A document window opens within the document area (beside the main window's
// panels): one placed partly beyond it is moved in, one larger is made as large
// as the area, one whose form asks a smallest width larger than the area (a figure
// for a larger screen) gets the area's width with its whole form in view, and one
// whose layout cannot shrink so far is as wide as the area at its left edge.
TEST(ScreenFit, ADocumentWindowOpensWithinTheDocumentAreaWithItsFormInView)
{
    TDocumentArea main;
    QMdiArea* area = main.Area;
    TScreenFit::KeepInside(area); // once is enough
    ASSERT_TRUE(main.Shown());
    const QRect room = main.Room();
    struct TCase {
        const char* Why;
        QRect Asked;
        QSize FormMinimum;
        QSize LayoutMinimum;
        bool FitsInRoom;
    };
    const TCase cases[] = {
        {"partly beyond the right and bottom edges", QRect(500, 300, 200, 150), {}, {}, true},
        {"larger than the area", QRect(0, 0, 900, 700), {}, {}, true},
        {"whose form asks a smallest width larger than the area", QRect(20, 20, 300, 200), QSize(760, 100), {}, true},
        {"whose layout cannot shrink so far", QRect(50, 50, 300, 200), {}, QSize(800, 120), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        auto* form = new QWidget;
        auto* layout = new QVBoxLayout(form);
        auto* label = new QLabel(QStringLiteral("x"), form);
        layout->addWidget(label);
        if (c.LayoutMinimum.isValid())
            label->setMinimumSize(c.LayoutMinimum);
        if (c.FormMinimum.isValid())
            form->setMinimumSize(c.FormMinimum);
        QMdiSubWindow* sub = area->addSubWindow(form);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setGeometry(c.Asked);
        sub->show();
        if (c.FitsInRoom) {
            EXPECT_TRUE(WaitFor([&] { return room.contains(sub->geometry()); }))
                << sub->x() << "," << sub->y() << " " << sub->width() << " x " << sub->height();
            EXPECT_TRUE(WaitFor([&] { return sub->contentsRect().contains(form->geometry()); }))
                << "the form " << form->width() << " x " << form->height() << " in a window of "
                << sub->contentsRect().width() << " x " << sub->contentsRect().height();
            if (c.Asked.size().boundedTo(room.size()) == c.Asked.size() && !c.FormMinimum.isValid()) {
                EXPECT_EQ(sub->size(), c.Asked.size()) << "its own size";
            }
        } else {
            EXPECT_TRUE(WaitFor([&] { return sub->x() == 0; })) << sub->x() << "," << sub->y();
            EXPECT_EQ(sub->y(), c.Asked.y()) << "left where it was along the edge it fits";
            EXPECT_EQ(sub->width(), room.width()) << "as wide as the area, never wider";
        }
        sub->close();
        ASSERT_TRUE(WaitFor([&] { return area->subWindowList().isEmpty(); }));
    }
}

// A maximised document window fills the document area exactly, though its form
// asks a fixed size for a larger screen (the search windows' 1020 x 640): shown
// maximised itself, or maximised by the area as it opens over a maximised window
// (a folio, the to-do list).
TEST(ScreenFit, AMaximisedDocumentWindowFillsTheAreaThoughItsFormAsksMore)
{
    TDocumentArea main;
    QMdiArea* area = main.Area;
    ASSERT_TRUE(main.Shown());
    const QRect room = main.Room();
    const struct {
        const char* Why;
        bool OverMaximised;
    } cases[] = {
        {"shown maximised itself", false},
        {"over a maximised window", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        if (c.OverMaximised) {
            QMdiSubWindow* before = area->addSubWindow(new QLabel(QStringLiteral("before")));
            before->setAttribute(Qt::WA_DeleteOnClose);
            before->showMaximized();
            ASSERT_TRUE(WaitFor([&] { return before->isMaximized() && area->activeSubWindow() == before; }));
        }
        auto* form = new QWidget;
        auto* layout = new QVBoxLayout(form);
        auto* field = new QLabel(QStringLiteral("field"), form);
        layout->addWidget(field);
        form->setFixedSize(1020, 640);
        QMdiSubWindow* sub = area->addSubWindow(form);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        if (c.OverMaximised)
            sub->show();
        else
            sub->showMaximized();
        area->setActiveSubWindow(sub);
        EXPECT_TRUE(WaitFor([&] { return sub->isMaximized() && sub->geometry() == room; }))
            << (sub->isMaximized() ? "maximised " : "not maximised ") << sub->x() << "," << sub->y() << " "
            << sub->width() << " x " << sub->height() << " in an area of " << room.width() << " x " << room.height();
        EXPECT_TRUE(sub->contentsRect().contains(form->geometry()))
            << "the form " << form->width() << " x " << form->height() << " in a window of "
            << sub->contentsRect().width() << " x " << sub->contentsRect().height();
        EXPECT_TRUE(area->viewport()->rect().contains(
            QRect(area->viewport()->mapFromGlobal(field->mapToGlobal(QPoint(0, 0))), field->size())))
            << "the field out of view";
        for (QMdiSubWindow* open : area->subWindowList())
            open->close();
        ASSERT_TRUE(WaitFor([&] { return area->subWindowList().isEmpty(); }));
    }
}

} // namespace vendrix
