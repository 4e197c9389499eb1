// The top bar: scrolling is offered only when the buttons do not fit, the strip
// stays between the panel's width less its own and 0 (also while the eased
// movement overshoots), updates wait for the outermost lock, the wheel scrolls
// only where a scroll item is offered; the theme's derived colours and the painted
// panel buttons of the main window. The module programs' fixed names.

#include "FormMainTestFrame.h"
#include "controls/ui/CanvasPanel.h"
#include "shell/TopBar.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// A bar of a given width with ACount buttons of 100 pixels.
struct TBarFixture {
    explicit TBarFixture(int ACount, int AWidth = 500)
    {
        bar.resize(AWidth, 48);
        for (int i = 0; i < ACount; ++i) {
            auto* button = new TTopBarButton;
            button->setText(QStringLiteral("Button %1").arg(i + 1));
            button->setFixedWidth(100);
            bar.AddButton(button);
        }
        // The bar is shown and its pending events are handled first, so that the update works with
        // laid-out widths and not with those of a widget never shown.
        bar.show();
        QApplication::processEvents();
        bar.RequestUpdate();
    }
    TTopBar bar;
};

// Every position the strip takes.
class TMoveRecorder : public QObject {
public:
    explicit TMoveRecorder(QWidget* AWatched) { AWatched->installEventFilter(this); }
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        // Qt sends a move event after the widget has taken its new position, so x() is already the
        // new left edge. Returning false below lets the strip handle the event as usual.
        if (AEvent->type() == QEvent::Move)
            Lefts << static_cast<QWidget*>(AWatched)->x();
        return false;
    }
    QList<int> Lefts;
};

// Turns the wheel over the bar; whether the bar took it (an ignored turn goes on
// to the window).
void Wheel(TBarFixture& AFixture, int ADelta, bool& ATaken)
{
    // Only the angle is filled in, and 120 is one notch of an ordinary wheel; a positive value
    // turns it up.
    QWheelEvent event(QPointF(10, 10), AFixture.bar.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, ADelta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent returns after the event has been handled, so the accepted flag can be read
    // straight away.
    QApplication::sendEvent(&AFixture.bar, &event);
    ATaken = event.isAccepted();
}

} // namespace

TEST(TopBar, OneButtonNeverOffersScrolling)
{
    // At 60 pixels the single button of 100 does not fit, and still there is nothing to scroll:
    // the number of buttons decides before the width does.
    for (int width : {500, 60}) {
        TBarFixture f(1, width);
        EXPECT_TRUE(f.bar.ButtonScrollLeft()->isHidden()) << width;
        EXPECT_FALSE(f.bar.ActionScrollRight()->isEnabled()) << width;
        EXPECT_EQ(f.bar.ScrollStep(), 0);
        const int before = f.bar.StripLeft();
        f.bar.ScrollBy(-5);
        f.bar.ScrollBy(5);
        EXPECT_EQ(f.bar.StripLeft(), before) << "one button never moves";
        // Starts as the opposite of what is expected, so the result must come from the wheel turn.
        bool accepted = true;
        Wheel(f, -120, accepted);
        EXPECT_FALSE(accepted) << "the wheel goes to the window";
    }
}

TEST(TopBar, TheStripStaysBetweenPanelWidthLessStripWidthAndZero)
{
    TBarFixture f(12);
    ASSERT_FALSE(f.bar.ButtonScrollLeft()->isHidden()) << "twelve buttons do not fit in 500 pixels";
    ASSERT_FALSE(f.bar.ButtonScrollRight()->isHidden());
    const int step = f.bar.ScrollStep();
    EXPECT_EQ(step, 102) << "a button and the gap";
    // The lowest position puts the strip's right edge on the panel's right edge. It is negative
    // only when the strip is wider than the panel, which the checks below need.
    const int lowest = f.bar.Panel()->width() - f.bar.Strip()->width();
    ASSERT_LT(lowest, 0);
    EXPECT_EQ(f.bar.MinStripLeft(), lowest);
    EXPECT_EQ(f.bar.StripLeft(), 0);
    EXPECT_FALSE(f.bar.ActionScrollLeft()->isEnabled()) << "already at the left end";
    EXPECT_TRUE(f.bar.ActionScrollRight()->isEnabled());

    // Installed before the first movement, so it also catches the steps in between and not just
    // the end positions.
    TMoveRecorder moves(f.bar.Strip());
    f.bar.ActionScrollRight()->trigger();
    // The end position must be reached when trigger() returns, as no events are processed in
    // between. Five steps are 510 pixels, cut off at the lowest position if the strip has less
    // room.
    EXPECT_EQ(f.bar.StripLeft(), std::max(lowest, -5 * step)) << "five steps to the left";
    f.bar.ScrollBy(-20);
    EXPECT_EQ(f.bar.StripLeft(), lowest) << "never left of panel width less strip width";
    EXPECT_FALSE(f.bar.ActionScrollRight()->isEnabled());
    EXPECT_TRUE(f.bar.ActionScrollLeft()->isEnabled());
    f.bar.ScrollBy(20);
    EXPECT_EQ(f.bar.StripLeft(), 0) << "never right of 0";
    // The limits apply to a position set directly as well, not only to scrolling by steps.
    f.bar.SetStripLeft(50);
    EXPECT_EQ(f.bar.StripLeft(), 0);
    f.bar.SetStripLeft(lowest - 50);
    EXPECT_EQ(f.bar.StripLeft(), lowest);
    ASSERT_FALSE(moves.Lefts.isEmpty());
    for (int left : moves.Lefts) {
        EXPECT_LE(left, 0) << "the eased movement overshoots, the strip does not";
        EXPECT_GE(left, lowest);
    }

    // The wheel: up moves the strip right by one step, down left.
    f.bar.SetStripLeft(-2 * step);
    // Starting at -204, one notch up gives -102 and one notch down gives -204 again.
    bool accepted = false;
    Wheel(f, 120, accepted);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(f.bar.StripLeft(), -step);
    Wheel(f, -120, accepted);
    EXPECT_EQ(f.bar.StripLeft(), -2 * step);
    f.bar.SetStripLeft(0);
    Wheel(f, 120, accepted);
    EXPECT_FALSE(accepted) << "at the left end the wheel up is not the bar's";
}

TEST(TopBar, AnUpdateWaitsForTheOutermostLock)
{
    TBarFixture f(1);
    ASSERT_TRUE(f.bar.ButtonScrollLeft()->isHidden());
    f.bar.LockUpdate();
    f.bar.LockUpdate();
    // With the one already there this makes twelve buttons, more than fit in 500 pixels, so an
    // update that ran too early would show the scroll buttons.
    for (int i = 0; i < 11; ++i) {
        auto* button = new TTopBarButton;
        button->setFixedWidth(100);
        f.bar.AddButton(button);
    }
    // The count goes from 2 to 1, so the update is only noted as pending; the next unlock brings
    // it to 0 and runs it.
    f.bar.UnlockUpdate();
    EXPECT_TRUE(f.bar.UpdatePending());
    EXPECT_TRUE(f.bar.ButtonScrollLeft()->isHidden()) << "still locked once";
    f.bar.UnlockUpdate();
    EXPECT_FALSE(f.bar.UpdatePending());
    EXPECT_FALSE(f.bar.ButtonScrollLeft()->isHidden());
    // If the count could fall to -1, the next LockUpdate would only bring it back to 0 and lock
    // nothing.
    f.bar.UnlockUpdate();
    EXPECT_EQ(f.bar.LockCount(), 0) << "an extra unlock does not go below 0";
}

TEST(TopBar, HotAndPressedColoursAreLighterShadesOfTheBase)
{
    struct TCase {
        QColor Base;
        double Hot, Pressed;
    };
    const double grey = QColor(128, 128, 128).lightnessF();
    const double light = QColor(230, 230, 230).lightnessF();
    // Grey 128 has a lightness of about 0.502, giving 0.79 hot and 0.73 pressed. Grey 230 has
    // about 0.902, and there both colours are darker than the base: 0.75 hot and 0.826 pressed,
    // halfway. Black stays black, because a factor cannot raise 0.
    const TCase cases[] = {
        {QColor(128, 128, 128), grey * 1.575, grey * 1.45},  // dark: by a factor
        {QColor(230, 230, 230), 0.75, light + (0.75 - light) / 2},  // light: towards 0.75
        {QColor(Qt::black), 0, 0},
        {QColor(120, 20, 20), QColor(120, 20, 20).lightnessF() * 1.575, QColor(120, 20, 20).lightnessF() * 1.45},
    };
    for (const TCase& c : cases) {
        QColor hot, pressed;
        TFormMain::DeriveTopBarColors(c.Base, hot, pressed);
        EXPECT_NEAR(hot.lightnessF(), c.Hot, 0.01) << c.Base.name().toStdString();
        EXPECT_NEAR(pressed.lightnessF(), c.Pressed, 0.01) << c.Base.name().toStdString();
        // A grey has no hue and Qt reports -1 for it, so this also checks that the shades of a
        // grey stay grey. The tolerances allow for rounding in the colour channels.
        EXPECT_NEAR(hot.hslHueF(), c.Base.hslHueF(), 0.01);
    }
}

TEST(TopBar, EveryButtonTakesTheThemeOfTheFirst)
{
    TFormMainTestFrame main;
    for (int i = 0; i < 3; ++i)
        main.TopBar()->AddButton(new TTopBarButton);
    main.SetupModuleTheme();
    const QList<TTopBarButton*> buttons = main.TopBar()->Buttons();
    // Buttons() holds the three added ones without the two scroll buttons, which is why the loop
    // below names those separately.
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->ColorNormal, QColor(128, 128, 128));
    EXPECT_EQ(buttons[0]->ColorNormalText, QColor(Qt::white));
    EXPECT_EQ(main.ModuleTheme().ColorWindow, QColor(Qt::white));
    ASSERT_TRUE(buttons[0]->ColorHot.isValid());
    EXPECT_GT(buttons[0]->ColorHot.lightnessF(), buttons[0]->ColorNormal.lightnessF());
    for (TTopBarButton* other : {buttons[1], buttons[2], main.TopBar()->ButtonScrollLeft(),
                                 main.TopBar()->ButtonScrollRight()}) {
        EXPECT_EQ(other->ColorNormal, buttons[0]->ColorNormal);
        EXPECT_EQ(other->ColorHot, buttons[0]->ColorHot);
        EXPECT_EQ(other->ColorPressed, buttons[0]->ColorPressed);
    }
    EXPECT_EQ(main.ActionExit()->toolTip(), QStringLiteral("Exit this Orvanta module"));
}

TEST(PanelButton, ThePanelThatInvokedTheActionShowsItsWindowPressedAndActive)
{
    TFormMainTestFrame main;
    QAction action(QStringLiteral("Settlement"));
    TCanvasPanel panel;
    main.SetupPanelButton(&panel, &action, 0, nullptr);
    EXPECT_EQ(panel.Caption(), QStringLiteral("Settlement"));
    action.setEnabled(false);
    EXPECT_FALSE(panel.isEnabled()) << "the panel follows its action";
    action.setEnabled(true);

    int triggered = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++triggered; });
    // A click on the panel triggers the action and records this panel as the one that invoked it;
    // UpdatePanelButtonState relies on that record.
    panel.OnClick();
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(TFormMain::InvokingPanel(&action), &panel);

    main.UpdatePanelButtonState(&action, nullptr);
    EXPECT_FALSE(panel.Down()) << "no window of the action";
    EXPECT_FALSE(panel.Active());
    auto* report = new QWidget;
    QMdiSubWindow* sub = main.MdiArea()->addSubWindow(report);
    sub->show();
    main.MdiArea()->setActiveSubWindow(sub);
    // Not null, so it counts as the action's window, but it is no child of the MDI area and cannot
    // be the active one. That separates Down from Active.
    QWidget other;
    main.UpdatePanelButtonState(&action, &other);
    EXPECT_TRUE(panel.Down()) << "its window exists";
    EXPECT_FALSE(panel.Active()) << "but is not the active child";
    main.UpdatePanelButtonState(&action, report);
    EXPECT_TRUE(panel.Down());
    // Compared with what the MDI area itself reports, because whether the sub-window really became
    // active is not taken for granted.
    EXPECT_EQ(panel.Active(), main.MdiArea()->activeSubWindow() == sub);

    // Invoked from a menu item, the action leaves the panel alone.
    action.trigger();
    // Triggering the action directly has cleared the record of the panel. The update below
    // therefore finds no panel to change, and Down stays true although a null window would
    // otherwise reset it.
    EXPECT_EQ(TFormMain::InvokingPanel(&action), nullptr);
    main.UpdatePanelButtonState(&action, nullptr);
    EXPECT_TRUE(panel.Down());
}

TEST(ModuleLauncher, ModuleProgramsAreAFixedTableOfNamesWithoutBlanks)
{
    // The position in this list is the area number, so the order is part of what is tested.
    const char* expected[] = {"Reception", "Vendrix", "Marketing", "Management", "Options", "Reports", "NightAudit"};
    for (int area = 0; area < 7; ++area)
        EXPECT_EQ(TFormMain::ModuleProgramName(area), QString::fromLatin1(expected[area])) << area;
    // 7 is the first number past the table; it and a negative number give an empty name.
    EXPECT_EQ(TFormMain::ModuleProgramName(7), QString()) << "no program for a new version";
    EXPECT_EQ(TFormMain::ModuleProgramName(-1), QString());
    EXPECT_EQ(TFormMain::ProgramFileName(QStringLiteral("Night Audit")), QStringLiteral("NightAudit"));
    // Blanks go wherever they stand, at the ends and doubled in the middle too.
    EXPECT_EQ(TFormMain::ProgramFileName(QStringLiteral(" Hotel  Setup ")), QStringLiteral("HotelSetup"));
}

} // namespace vendrix
