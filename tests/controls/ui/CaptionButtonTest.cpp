// The caption strip: where its buttons sit, which events a press raises, and when
// the strip is not shown.

#include "controls/ui/CaptionButton.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace vendrix {

// An offset is the distance from the right edge of the form to the left edge of the button, so a
// larger offset lies further left.
TEST(CaptionButton, VisibleButtonsSitAtTheirLayoutOffsetsRightToLeft)
{
    struct Case {
        const char* what;
        QList<int> separators;
        QList<bool> visible;
        QList<int> offsets;
    };
    // Without separators the first button is at 36 and each further visible one adds 34. A
    // separator adds its width to its own button and so to all after it: 36 + 8 = 44, then 78 and
    // 112. On the last button only that one moves, 70 + 34 + 8 = 112.
    const std::vector<Case> cases = {
        {"three buttons, separator 8 on the first", {8, 0, 0}, {true, true, true}, {44, 78, 112}},
        {"no separators", {0, 0, 0}, {true, true, true}, {36, 70, 104}},
        {"a hidden middle button takes no room", {8, 0, 0}, {true, false, true}, {44, 0, 78}},
        {"separator on the last", {0, 0, 8}, {true, true, true}, {36, 70, 112}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new form for each case makes the order start at 0 again. The form owns the buttons
        // made with it as parent and deletes them.
        QWidget form;
        form.resize(400, 200);
        std::vector<TCaptionButton*> buttons;
        for (int i = 0; i < 3; ++i) {
            buttons.push_back(new TCaptionButton(&form));
            buttons.back()->SetSeparatorWidth(c.separators[i]);
            buttons.back()->SetButtonVisible(c.visible[i]);
        }
        form.show();
        for (int i = 0; i < 3; ++i) {
            // A hidden button keeps its place in the order although its offset is 0.
            EXPECT_EQ(buttons[i]->BtnOrder(), i);
            EXPECT_EQ(buttons[i]->LayoutOffset(), c.offsets[i]);
            // A hidden button has no position to check. For a visible one an offset of 44 on a
            // form 400 wide means x is 356.
            if (c.visible[i]) {
                EXPECT_EQ(buttons[i]->x(), form.width() - c.offsets[i]);
            }
        }
    }
}

// Records the events by name in the order they arrive, so the order is checked as well as the
// number.
TEST(CaptionButton, APressRaisesItsEventsOnlyWhenReleasedOverTheButton)
{
    struct Case {
        const char* what;
        bool allowPress;
        bool releaseOver;
        int clicks;
        QStringList events;
        bool downAfter;
    };
    // A toggle changes its state first, raising Pressed or Released, and then raises ButtonClick
    // and Click. The second click of a toggle therefore gives Released and leaves it up. A release
    // away from the button raises nothing.
    const std::vector<Case> cases = {
        {"plain button", false, true, 1, {"ButtonClick", "Click"}, false},
        {"released in the client area", false, false, 1, {}, false},
        {"toggle, one click", true, true, 1, {"Pressed", "ButtonClick", "Click"}, true},
        {"toggle, two clicks",
         true,
         true,
         2,
         {"Pressed", "ButtonClick", "Click", "Released", "ButtonClick", "Click"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget form;
        form.resize(300, 200);
        auto* button = new TCaptionButton(&form);
        button->SetAllowPress(c.allowPress);
        QStringList seen;
        button->OnButtonClick = [&](TCaptionButton*) { seen << "ButtonClick"; };
        button->OnClick = [&](TCaptionButton*) { seen << "Click"; };
        button->OnPressed = [&](TCaptionButton*) { seen << "Pressed"; };
        button->OnReleased = [&](TCaptionButton*) { seen << "Released"; };
        form.show();
        for (int i = 0; i < c.clicks; ++i) {
            QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
            const QPoint release = c.releaseOver ? QPoint(5, 5) : QPoint(5, 120); // below the title band
            // The release goes to the button even when the point lies outside it, as Qt does for
            // the widget that took the press, so the button has to compare the position itself.
            QTest::mouseRelease(button, Qt::LeftButton, {}, release);
        }
        EXPECT_EQ(seen, c.events);
        EXPECT_EQ(button->Down(), c.downAfter);
        // Down() is the lasting state of the toggle, while isDown() must be false again after the
        // release, even where Down() stays true.
        EXPECT_FALSE(button->isDown());
    }
}

// Without AllowPress a button cannot stay down: SetDown(true) is ignored, and switching AllowPress
// off clears a state already set.
TEST(CaptionButton, DownNeedsAllowPressAndTurningItOffRaisesTheButton)
{
    QWidget form;
    auto* button = new TCaptionButton(&form);
    button->SetDown(true);
    EXPECT_FALSE(button->Down());
    button->SetAllowPress(true);
    button->SetDown(true);
    EXPECT_TRUE(button->Down());
    button->SetAllowPress(false);
    EXPECT_FALSE(button->Down());
}

TEST(CaptionButton, AFormWithoutATitleBarShowsNoStripAndRenamingRedraws)
{
    QWidget form;
    form.resize(300, 200);
    auto* button = new TCaptionButton(&form);
    button->SetHint(QStringLiteral("Load your settings"));
    form.show();
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Load your settings"));
    button->setEnabled(false);
    EXPECT_TRUE(button->toolTip().isEmpty()) << "a disabled button has no hint";
    button->setEnabled(true);

    // Changing a window flag hides the window in Qt, so the form has to be shown again before the
    // button's visibility means anything.
    form.setWindowFlag(Qt::FramelessWindowHint);
    form.show();
    EXPECT_FALSE(button->isVisible());
    // A strip that is not shown gives offset 0, the same value as for a hidden button.
    EXPECT_EQ(button->LayoutOffset(), 0);

    form.setWindowFlag(Qt::FramelessWindowHint, false);
    form.show();
    EXPECT_TRUE(button->isVisible());
    // A renamed form repaints its strip.
    int paints = 0;
    // Counts the paint events of the button. It returns false so that the events still reach the
    // button, and being declared after the form it is destroyed first, which removes the filter.
    struct TCounter : QObject {
        int* Count;
        explicit TCounter(int* AC) : Count(AC) {}
        bool eventFilter(QObject*, QEvent* AE) override
        {
            *Count += AE->type() == QEvent::Paint;
            return false;
        }
    } counter(&paints);
    button->installEventFilter(&counter);
    // Paints still waiting from the show above are handled here and the count is then cleared, so
    // only those caused by the new title are counted.
    QApplication::processEvents();
    paints = 0;
    form.setWindowTitle(QStringLiteral("Renamed"));
    QApplication::processEvents();
    // At least one, because the number of repaints for a single change can differ between
    // platforms.
    EXPECT_GE(paints, 1);
}

// The clicks are sent to the form and not to the button, so the button has to watch its form. The
// point at height 10 lies in the caption band and the one at 150 below it, hence one report for
// two double clicks.
TEST(CaptionButton, ADoubleClickOnTheCaptionBandIsReported)
{
    QWidget form;
    form.resize(300, 200);
    auto* button = new TCaptionButton(&form);
    int doubles = 0;
    button->OnCaptionDblClick = [&](TCaptionButton*) { ++doubles; };
    form.show();
    QTest::mouseDClick(&form, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseDClick(&form, Qt::LeftButton, {}, QPoint(20, 150));
    EXPECT_EQ(doubles, 1);
}

} // namespace vendrix
