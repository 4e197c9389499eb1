// The button column filled from a model, its arrangement and its four scroll
// buttons with their enable rules.

#include "controls/ui/SpeedButtonPanel.h"

#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// A panel 400 pixels high between its scroll buttons, with n plain buttons.
std::unique_ptr<TSpeedButtonPanel> Panel(int AN, int AButtonHeight = 60)
{
    auto panel = std::make_unique<TSpeedButtonPanel>();
    // One row of scroll buttons above and one below are added to the height, which leaves 400 for
    // the column whatever ScrollButtonHeight is.
    panel->Initialize(0, 0, 200, 400 + 2 * panel->ScrollButtonHeight);
    panel->SetButtonHeight(AButtonHeight);
    // Tags start at 1 and list positions at 0, so Buttons().at(1) carries tag 2.
    for (int i = 0; i < AN; ++i)
        panel->AddButton(QStringLiteral("Ware %1").arg(i + 1), i + 1, QString(), 0);
    panel->show();
    return panel;
}

// The enabled states of the four scroll buttons in the order up, page up, down, page down. The
// defaulted comparison lets a test check all four in one expectation.
struct TStates {
    bool up, pageUp, down, pageDown;
    bool operator==(const TStates&) const = default;
};
TStates States(const TSpeedButtonPanel& AP)
{
    return {AP.ScrollUp()->isEnabled(), AP.ScrollPageUp()->isEnabled(), AP.ScrollDown()->isEnabled(),
            AP.ScrollPageDown()->isEnabled()};
}

} // namespace

TEST(SpeedButtonPanel, AFixedHeightGivesTheCountInViewAndPlacesButtonsBelowEachOther)
{
    auto panel = Panel(8);
    // 400 / 60 is 6.67, and just the whole buttons count. The fourth button stands at 3 * 60 =
    // 180, measured from the column and not from the panel's top.
    EXPECT_EQ(panel->ButtonCount(), 6) << "60 pixels in 400";
    EXPECT_EQ(panel->Buttons().at(3)->y(), 180);
    EXPECT_EQ(panel->Buttons().at(3)->height(), 60);
    EXPECT_EQ(panel->Buttons().at(3)->width(), 200);
    // The two lower scroll buttons share the width of 200, so the second begins at 100. Their row
    // starts 40 above the panel's bottom: 480 - 40 = 440.
    EXPECT_EQ(panel->ScrollPageDown()->x(), 100);
    EXPECT_EQ(panel->ScrollDown()->y(), 440);
}

TEST(SpeedButtonPanel, PagingStopsAtTheEndsAndEnablesOnlyWhatCanMove)
{
    auto panel = Panel(10);
    ASSERT_EQ(panel->ButtonCount(), 6);
    EXPECT_EQ(States(*panel), (TStates{false, false, true, true})) << "at the top";
    // A full page would be six, but ten buttons with six in view leave four hidden, so the index
    // stops at 10 - 6 = 4. Going back up stops at 0 in the same way instead of reaching -2.
    panel->Scroll(TSpeedButtonPanel::ssPageDown);
    EXPECT_EQ(panel->ScrollIndex(), 4) << "only the 4 hidden buttons";
    EXPECT_EQ(panel->Buttons().at(4)->y(), 0) << "the fifth button is the first in view";
    EXPECT_EQ(States(*panel), (TStates{true, true, false, false})) << "at the bottom";
    panel->Scroll(TSpeedButtonPanel::ssPageUp);
    EXPECT_EQ(panel->ScrollIndex(), 0);
    EXPECT_EQ(panel->Buttons().at(0)->y(), 0);

    // One page ahead: with page-wise states the page button is off at the end.
    auto perPage = Panel(10);
    perPage->ScrollStateMode = ssmPerPage;
    // This step leaves some buttons hidden on both sides but less than a page of six on either,
    // since four are hidden in all. The single steps stay enabled and both page buttons are off.
    perPage->Scroll(TSpeedButtonPanel::ssDown);
    EXPECT_EQ(States(*perPage), (TStates{true, false, true, false}));
}

TEST(SpeedButtonPanel, HoldingDownWithOneRowStopsWithTheLastButtonInView)
{
    auto panel = Panel(8);
    panel->OneRow = true;
    // Pressed and not released until the end, so the repeat has to stop by itself while the mouse
    // button is still down.
    QTest::mousePress(panel->ScrollDown(), Qt::LeftButton);
    EXPECT_TRUE(panel->RepeatActive());
    // Repeats after 500 ms, then every 200 ms, until down is disabled.
    EXPECT_TRUE(QTest::qWaitFor([&panel] { return !panel->RepeatActive(); }, 5000));
    EXPECT_EQ(panel->ScrollIndex(), 2) << "8 buttons, 6 in view";
    EXPECT_FALSE(panel->RepeatActive()) << "the repeat stops when down is disabled";
    // Direct calls past the end are held at 8 - 6 = 2 as well, not just those from the repeat.
    for (int i = 0; i < 3; ++i)
        panel->Scroll(TSpeedButtonPanel::ssDown);
    EXPECT_EQ(panel->ScrollIndex(), 2);
    QTest::mouseRelease(panel->ScrollDown(), Qt::LeftButton);
}

TEST(SpeedButtonPanel, ButtonsFromAModelShowAmpersandsAndColoursAsTheWareGroupsSay)
{
    // The columns are found by the header names, which match the three names passed to Initialize
    // below.
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("Text"), QStringLiteral("WareGroupNumber"), QStringLiteral("Color")});
    const struct {
        const char* text;
        int number;
        TColor color;
    } rows[] = {{"Food & Drinks", 1, 0}, {"Wine", 2, RGBColor(0x20, 0x10, 0x60)}, {"Ice", 3, RGBColor(0xF0, 0xF0, 0xA0)}};
    for (const auto& r : rows)
        model.appendRow({new QStandardItem(QString::fromUtf8(r.text)), new QStandardItem(QString::number(r.number)),
                         new QStandardItem(QString::number(r.color))});

    TDataSpeedButtonPanel panel;
    panel.Initialize(0, 0, 200, 300, QStringLiteral("Text"), QStringLiteral("WareGroupNumber"), QStringLiteral("Color"));
    panel.ColorBgPaint = true;
    // The panel gets the model's address; the model is declared first and so outlives it.
    panel.DataSource = &model;
    // Name mapping, ColorBgPaint and the source are set beforehand, because loading is what
    // creates the buttons.
    panel.LoadData();
    panel.show();
    ASSERT_EQ(panel.Buttons().size(), 3);
    EXPECT_EQ(panel.Buttons().at(0)->text(), QStringLiteral("Food && Drinks")) << "the ampersand shows";
    EXPECT_EQ(panel.Buttons().at(1)->Tag, 2);
    // 0 stands for no colour of its own here, so the face stays white instead of turning black.
    EXPECT_EQ(panel.Buttons().at(0)->Colors().Normal, clWhite) << "colour 0 keeps the white face";
    EXPECT_EQ(panel.Buttons().at(1)->Colors().Normal, rows[1].color);
    EXPECT_EQ(panel.Buttons().at(1)->Colors().NormalText, clWhite) << "dark face, white text";
    EXPECT_EQ(panel.Buttons().at(2)->Colors().NormalText, clBlack) << "light face, black text";
    EXPECT_EQ(panel.ButtonCount(), 3) << "no count set: all buttons fit";
    // With neither a count nor a height set, the buttons share what the two scroll rows of 40
    // leave: 220 / 3 = 73 in whole pixels.
    EXPECT_EQ(panel.ButtonHeight(), (300 - 80) / 3);
    panel.grab().save(QStringLiteral("SpeedButtonPanel.png"));
}

TEST(SpeedButtonPanel, ClicksMakeTheActiveButtonOnlyWhenAskedTo)
{
    auto panel = Panel(3);
    QList<int> clicked;
    // Collects tags from both panels in one list, so the last check counts two clicks here and one
    // on the plain panel.
    panel->ClickProc = [&clicked](TColorSpeedButton* b) { clicked << b->Tag; };
    QTest::mouseClick(panel->Buttons().at(1), Qt::LeftButton);
    QTest::mouseClick(panel->Buttons().at(2), Qt::LeftButton);
    EXPECT_EQ(clicked, (QList<int>{2, 3}));
    EXPECT_EQ(panel->ActiveButton(), panel->Buttons().at(2));
    EXPECT_EQ(panel->PrevActiveButton(), panel->Buttons().at(1));
    EXPECT_FALSE(panel->Buttons().at(1)->isChecked()) << "one radio group";
    // Resetting clears the active button and its checked look together; otherwise a button would
    // still look chosen.
    panel->ResetButtons();
    EXPECT_EQ(panel->ActiveButton(), nullptr);
    EXPECT_FALSE(panel->Buttons().at(2)->isChecked());

    auto plain = std::make_unique<TSpeedButtonPanel>();
    // Turned off before the button is added. The click still reaches ClickProc, but no button
    // becomes active.
    plain->UseActiveButton = false;
    plain->Initialize(0, 0, 200, 300);
    plain->AddButton(QStringLiteral("User"), 1, QString(), 0);
    plain->show();
    plain->ClickProc = [&clicked](TColorSpeedButton* b) { clicked << b->Tag; };
    QTest::mouseClick(plain->Buttons().at(0), Qt::LeftButton);
    EXPECT_EQ(plain->ActiveButton(), nullptr);
    EXPECT_EQ(clicked.size(), 3);
}

} // namespace vendrix
