// The task bar over a document area: one button per window, newest first and
// selected, captions shown literally, the bar's limit, closing, activating and
// restoring through the buttons.

#include "controls/ui/QXTaskBar.h"
#include "core/OrvantaException.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Builds a shown main window with an MDI area and a TQXTaskBar, then checks that the bar's tabs
// follow the area's windows. Open adds a window and runs the event loop, so the bar has reacted
// before a test looks at it. Tests then close, hide, minimise, retitle or activate windows, or
// click a tab, and compare both sides. After such a change the events have to be processed again
// before the tabs are read.
struct TMain {
    TMain()
    {
        // The area must be in place before the bar is made, since the bar's constructor throws on
        // a window without one. The main window takes ownership of both.
        window.setCentralWidget(area);
        bar = new TQXTaskBar(&window);
        bar->setGeometry(0, 0, 600, 25);
        window.resize(800, 600);
        window.show();
    }
    QMdiSubWindow* Open(const QString& ACaption)
    {
        QMdiSubWindow* sub = area->addSubWindow(new QLabel(ACaption));
        sub->setWindowTitle(ACaption);
        // Closing then deletes the sub-window instead of just hiding it, so it leaves the area's
        // list too.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        QApplication::processEvents();
        return sub;
    }
    QMainWindow window;
    QMdiArea* area = new QMdiArea;
    TQXTaskBar* bar;
};

} // namespace

TEST(QXTaskBar, ABarNeedsADocumentAreaAndIsTheOnlyOneThere)
{
    QWidget plain;
    EXPECT_THROW(TQXTaskBar bar(&plain), EOrvantaException);
    TMain main;
    // Written out instead of using EXPECT_THROW because the message is checked as well; reaching
    // ADD_FAILURE means that nothing was thrown.
    try {
        TQXTaskBar second(&main.window);
        ADD_FAILURE() << "a second bar was made";
    } catch (const EOrvantaException& e) {
        EXPECT_STREQ(e.what(), "Only one TaskBar can be put on MDIForm.");
    }
}

TEST(QXTaskBar, NewWindowsComeFirstSelectedAndShowTheirAmpersands)
{
    TMain main;
    main.Open(QStringLiteral("Folio 12"));
    QMdiSubWindow* second = main.Open(QStringLiteral("Bar & Grill"));
    ASSERT_EQ(main.bar->Count(), 2);
    // A single ampersand in a tab's text marks a shortcut key and is not drawn, so the bar doubles
    // it to show one.
    EXPECT_EQ(main.bar->tabText(0), QStringLiteral("Bar && Grill"));
    EXPECT_EQ(main.bar->tabText(1), QStringLiteral("Folio 12"));
    EXPECT_EQ(main.bar->currentIndex(), 0);
    // TaskList runs in the same order as the tabs, so entry 0 belongs to tab 0.
    EXPECT_EQ(main.bar->TaskList().at(0)->Task, second);
    EXPECT_TRUE(main.bar->TaskList().at(0)->Focused);

    second->setWindowTitle(QStringLiteral("Bar & Grill (2)"));
    QApplication::processEvents();
    EXPECT_EQ(main.bar->tabText(0), QStringLiteral("Bar && Grill (2)")) << "the selected caption follows its window";
    main.bar->grab().save(QStringLiteral("QXTaskBar.png"));
    // The two pictures, plain and custom drawn, are for comparing by eye.
    main.bar->SetCustomDraw(true);
    main.bar->grab().save(QStringLiteral("QXTaskBarCustom.png"));
}

TEST(QXTaskBar, AFullBarRefusesTheNextWindowAndSaysSo)
{
    TMain main;
    int reached = 0;
    main.bar->OnMaxCountReached = [&reached](TQXTaskBar*) { ++reached; };
    // Twenty windows fill the bar exactly without raising the handler; the next one raises it
    // once.
    for (int i = 1; i <= 20; ++i)
        main.Open(QStringLiteral("Window %1").arg(i));
    ASSERT_EQ(main.bar->Count(), 20);
    QPointer<QMdiSubWindow> extra = main.Open(QStringLiteral("Window 21"));
    QApplication::processEvents();
    EXPECT_EQ(main.bar->Count(), 20);
    EXPECT_EQ(reached, 1);
    // The QPointer turns null when its window is destroyed, so this shows that the refused window
    // was deleted and not merely hidden.
    EXPECT_TRUE(extra.isNull()) << "the window that got no button is gone";
    EXPECT_EQ(main.area->subWindowList().size(), 20);
}

TEST(QXTaskBar, ClosingRemovesActivatingSelectsAndAClickRestoresAMinimisedWindow)
{
    TMain main;
    QMdiSubWindow* first = main.Open(QStringLiteral("First"));
    QMdiSubWindow* second = main.Open(QStringLiteral("Second"));
    QMdiSubWindow* third = main.Open(QStringLiteral("Third"));
    ASSERT_EQ(main.bar->Count(), 3);

    // Opened in the order First, Second, Third, the buttons read Third, Second, First. Activating
    // First selects index 2 and leaves the order alone.
    main.area->setActiveSubWindow(first);
    EXPECT_EQ(main.bar->currentIndex(), 2) << "activating a window selects its button";

    second->close();
    QApplication::processEvents();
    // Rebuilt from the area's windows: the one in front first.
    EXPECT_EQ(main.bar->Count(), 2);
    EXPECT_EQ(main.bar->tabText(0), QStringLiteral("First"));
    EXPECT_EQ(main.bar->tabText(1), QStringLiteral("Third"));

    third->showMinimized();
    QApplication::processEvents();
    // The button is looked up by caption because minimising may have changed the order of the
    // buttons.
    const int index = main.bar->tabText(0) == QLatin1String("Third") ? 0 : 1;
    QTest::mouseClick(main.bar, Qt::LeftButton, {}, main.bar->tabRect(index).center());
    QApplication::processEvents();
    EXPECT_FALSE(third->isMinimized());
    EXPECT_EQ(main.area->activeSubWindow(), third);
    EXPECT_EQ(main.bar->tabText(main.bar->currentIndex()), QStringLiteral("Third"));

    first->hide();
    QApplication::processEvents();
    EXPECT_EQ(main.bar->Count(), 1) << "a hidden window leaves the bar";
}

TEST(QXTaskBar, AWindowOwnedByAnotherTakesOverItsButton)
{
    TMain main;
    QMdiSubWindow* folio = main.Open(QStringLiteral("Folio"));
    // Open is not used here, as it would show the window before its owner is set.
    QMdiSubWindow* payment = main.area->addSubWindow(new QLabel(QStringLiteral("Payment")));
    payment->setWindowTitle(QStringLiteral("Payment"));
    TQXTaskBar::SetTaskOwner(payment, folio);
    payment->show();
    QApplication::processEvents();
    // Two windows are open but share one button, which now carries the caption of the owned
    // window.
    ASSERT_EQ(main.bar->Count(), 1);
    EXPECT_EQ(main.bar->tabText(0), QStringLiteral("Payment"));
}

} // namespace vendrix
