// Panel buttons: where the panel goes, the margin that flips at the window's
// edge, and clicks that show and hide the panel with the panels inside it.

#include "controls/ui/PanelButton.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

// Drives TPanelButton through real child widgets and simulated clicks. The first test runs a table
// of positions and compares the panel's place, its parent and the margin left on the button. The
// second nests one button's panel inside another's and follows clicks through the panels'
// visibility and the enter and exit handlers. In both, SetPanel ties the panel to its button
// first, and later checks rely on that link.
TEST(PanelButton, ThePanelGoesBesideTheButtonAndFlipsItsMarginAtTheWindowsEdge)
{
    struct TCase {
        const char* name;
        TPanelPosition position;
        TMargin margin;
        int buttonLeft;
        QPoint at; // in the window
        TMargin after;
    };
    // Button 40 x 20 at (x, 100) in a 400 x 300 window; panel 120 x 60.
    const QList<TCase> cases = {
        {"down left", ppDown, mgLeft, 50, {50, 122}, mgLeft},
        {"up left", ppUp, mgLeft, 50, {50, 38}, mgLeft},
        {"down right", ppDown, mgRight, 200, {120, 122}, mgRight},
        {"left", ppLeft, mgLeft, 200, {78, 100}, mgLeft},
        {"right", ppRight, mgLeft, 50, {92, 100}, mgLeft},
        {"near the right edge", ppDown, mgLeft, 340, {260, 122}, mgRight},
        {"near the left edge", ppDown, mgRight, 10, {10, 122}, mgLeft},
    };
    // The gap is 2 pixels: down gives 100 + 20 + 2 = 122, up gives 100 - 60 - 2 = 38. A left
    // margin lines up the left edges, a right margin the right ones: 200 + 40 - 120 = 120. At x
    // 340 the panel would end at 460, past 400, so it flips to 340 + 40 - 120 = 260; at x 10 a
    // right margin would start at -70.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(400, 300);
        auto* holder = new QWidget(&window);
        holder->setGeometry(0, 50, 400, 100);
        auto* button = new TPanelButton(holder);
        // The holder starts 50 down, so y 50 here is y 100 in the window. A panel placed in the
        // holder's coordinates would miss the expected points.
        button->setGeometry(c.buttonLeft, 50, 40, 20);
        auto* panel = new QWidget(holder);
        panel->resize(120, 60);
        button->PanelMargin = c.margin;
        button->SetPanelPosition(c.position);
        button->SetPanel(panel);
        EXPECT_EQ(panel->parentWidget(), &window) << "on the button's window";
        EXPECT_EQ(panel->pos(), c.at);
        EXPECT_EQ(button->PanelMargin, c.after);
        EXPECT_TRUE(panel->isHidden());
    }
}

TEST(PanelButton, ClicksShowAndHideThePanelWithThePanelsInsideIt)
{
    QWidget window;
    window.resize(400, 300);
    auto* button = new TPanelButton(&window);
    button->setGeometry(10, 10, 40, 20);
    auto* panel = new QWidget(&window);
    panel->resize(200, 100);
    auto* inner = new TPanelButton(panel);
    auto* innerPanel = new QWidget(&window);
    innerPanel->resize(50, 50);
    inner->SetPanel(innerPanel);
    button->SetPanel(panel);
    auto* other = new TPanelButton(&window);
    // The non-empty value is what makes a click on another button close this one's panel and leave
    // this one checked.
    other->DownValue = QStringLiteral("1");
    auto* otherPanel = new QWidget(&window);
    other->SetPanel(otherPanel);
    window.show();
    QStringList seen;
    button->OnEnterPanel = [&](TPanelButton*) { seen << "enter"; };
    button->OnExitPanel = [&](TPanelButton*) { seen << "exit"; };

    otherPanel->show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(button->isChecked());
    EXPECT_TRUE(otherPanel->isHidden()) << "other panel buttons with a value close theirs";
    EXPECT_TRUE(other->isChecked());
    // innerPanel sits on the window, not in panel, so hiding panel does not hide it through Qt;
    // the button has to do that itself.
    innerPanel->show();

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(innerPanel->isHidden()) << "the panels inside go with it";
    EXPECT_EQ(seen, (QStringList{"enter", "exit"}));

    // The button must notice that its panel was destroyed: Panel() turns null and a further click
    // raises neither handler.
    delete panel;
    EXPECT_EQ(button->Panel(), nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(seen.size(), 2);
}

} // namespace vendrix
