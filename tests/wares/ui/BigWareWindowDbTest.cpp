// The big ware window's buttons: the login department's top-ware list in its
// order with gaps for wares that are gone, coloured faces where asked, and the
// window as high as the rows its buttons need.

#include "wares/TopWareFixture.h"
#include "wares/BigWareWindowXX.h"
#include "wares/WareFX.h"
#include "wares/ui/BigWareWindow.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {
using BigWareWindowForm = TTopWareTest;
} // namespace

// The test drives one window through two fills: first the top list of 25 places, then a group
// holding a single ware. The handler, size and row limit are set before the first fill, because
// the checks on rows, height and clicks depend on them.
TEST_F(BigWareWindowForm, TopWareButtonsKeepTheirPlacesAndPostTheirWare)
{
    const int coffee = Ware(QStringLiteral("Coffee"), 0);
    // The quoted timestamp makes this ware a deleted one while its top-list row keeps place 2, so
    // the second control below has a place but no ware to offer.
    const int tea = Ware(QStringLiteral("Old tea"), 0, "'2024-03-01 10:00:00'");
    const int cake = Ware(QStringLiteral("Cake & Cream"), 0);
    TopWare(coffee, 1, 0x1E1E8C);
    TopWare(tea, 2, 0);
    TopWare(cake, 3, 0);
    // Places 10 to 31 put these 22 wares behind the first three, which gives 3 + 22 = 25 places.
    for (int i = 0; i < 22; ++i)
        TopWare(Ware(QStringLiteral("Ware %1").arg(i), 0), 10 + i, i % 3 == 0 ? 0x00C0FF : 0);
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsEnableTopList, true, 0));
    SignIn();
    ASSERT_EQ(TBigWareWindow::GetWareListMode(), int(bwmTopWareList));

    TBigWareWindowXX::SetDefaultRowLimit(10);
    TBigWareWindow window;
    window.resize(520, 100);
    window.ClientAreaMinWidth = 520;
    window.ColorBgPaint = true;
    QList<int> posted;
    window.OnClick = [&posted](TColorSpeedButton* b) { posted << b->Tag; };
    window.FillTopWareList();
    window.show();

    const QList<QWidget*> controls = window.PanelControls();
    ASSERT_EQ(controls.size(), 25);
    // 520 / 100 gives 5 whole columns, so 25 places take 5 rows. That stays under the limit of 10,
    // and the height becomes 5 * 45 = 225 instead of the 100 set above.
    EXPECT_EQ(window.RowCount(), 5) << "25 buttons of 100 in 520";
    EXPECT_EQ(window.height(), 5 * 45);
    auto* first = qobject_cast<TColorSpeedButton*>(controls.at(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Tag, coffee);
    EXPECT_EQ(first->Colors().Normal, TColor(0x1E1E8C)) << "coloured face";
    EXPECT_EQ(first->Colors().NormalText, clWhite);
    // The cast gives null for a widget of another class, so the place is still occupied, but not
    // by a ware button.
    EXPECT_EQ(qobject_cast<TColorSpeedButton*>(controls.at(1)), nullptr) << "the deleted ware is a gap";
    auto* third = qobject_cast<TColorSpeedButton*>(controls.at(2));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Colors().Normal, clWhite) << "colour 0: the white face";
    // Qt reads a single ampersand in a button's text as a shortcut mark, so it must be doubled to
    // be seen. The tool tip keeps it single.
    EXPECT_EQ(third->text(), QStringLiteral("Cake && Cream")) << "shown with its ampersand";
    EXPECT_EQ(third->toolTip(), QStringLiteral("Cake & Cream\r\nPrice: 12.50"));
    // Index 4 is the fifth place, at the foot of the first column; index 5 starts the next column
    // at x = 100.
    EXPECT_EQ(controls.at(4)->pos(), QPoint(0, 4 * 44)) << "columns fill from the top";
    EXPECT_EQ(controls.at(5)->pos(), QPoint(100, 0));
    QTest::mouseClick(third, Qt::LeftButton);
    EXPECT_EQ(posted, QList<int>{cake});
    window.grab().save(QStringLiteral("BigWareWindow.png"));

    // The wares of a group, with their own colour strips and handler.
    TWareFX wares;
    wares.SelectByWare(coffee);
    wares.Open();
    QList<int> chosen;
    int rowChanges = 0;
    // Hooked up after the first fill, so the counter sees just the drop from 5 rows to 1.
    window.OnRowCountChange = [&rowChanges](TBigWareWindow*) { ++rowChanges; };
    window.RefreshWareGrid(wares, [&chosen](TColorSpeedButton* b) { chosen << b->Tag; });
    ASSERT_EQ(window.PanelControls().size(), 1);
    EXPECT_EQ(rowChanges, 1);
    QTest::mouseClick(window.PanelControls().at(0), Qt::LeftButton);
    EXPECT_EQ(chosen, QList<int>{coffee});
}

} // namespace vendrix
