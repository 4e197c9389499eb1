// The road of a sale after the login, by the mouse and by keys alone: Sales
// opens a sales folio; ware buttons, F12 with a PLU, an EAN-13 through the bar
// code reader and a weight code post; cash with change closes the folio; a card
// is approved or declined; a line is deleted with a note and an empty folio is
// closed. Each step is a case of its own. A step whose button the main window
// does not show yet is skipped, naming the button, and never passes by itself.

#include "SaleRoadSale.h"

#include "controls/ui/ColorSpeedButton.h"
#include "controls/ui/RCADigital.h"
#include "controls/ui/SpeedButtonPanel.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/store/FolioFX.h"
#include "login/ui/FormLogin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QScopeGuard>
#include <QTest>

namespace vendrix {

TEST_P(SaleRoadSale, SalesOpensASalesFolioWhoseBalanceIsTheStoresAndWaresPostToIt)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    EXPECT_EQ(folio->Balance(), StoredBalance(folio));
    EXPECT_EQ(StoredBalance(folio), TCurrency()) << "a new sale starts at nothing";
    const QList<TColorSpeedButton*> wares = WareButtons();
    if (wares.size() < 2)
        GTEST_SKIP() << "the ware column DSBPanelWares shows no ware buttons yet: the two ware buttons, F12 with a"
                        " PLU, the EAN-13 and the weight code wait for them";
    PressWare(0);
    ASSERT_FALSE(HasFatalFailure());
    const int number = folio->FolioXX()->FolioMX().FolioId();
    EXPECT_TRUE(QTest::qWaitFor([&] { return StoredBalance(folio) != TCurrency(); })) << "the ware posted nothing";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND Payment = 0"
                                    " AND ShowOnBillFlag = 1")
                         .arg(number)),
              1)
        << "one ware line";
    EXPECT_EQ(folio->Balance(), StoredBalance(folio));
    Picture(QStringLiteral("4-first-ware"));
    // A ware without side orders leaves the folio ready: the second ware button
    // posts a second line.
    PressWare(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND Payment = 0"
                                     " AND ShowOnBillFlag = 1")
                          .arg(number))
               == 2;
    })) << "the second ware posted nothing";
    EXPECT_EQ(folio->Balance(), StoredBalance(folio));
    // What the cashier reads is the store's balance too.
    const auto* display = folio->findChild<TRCADigital*>(QStringLiteral("rdBalance"));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(TCurrency::FromDouble(display->FloatValue()), StoredBalance(folio)) << "the balance display";
    Picture(QStringLiteral("5-second-ware"));
    GTEST_SKIP() << "F12 with a PLU, the EAN-13 and the weight code are not driven yet";
}

TEST_P(SaleRoadSale, ALineIsDeletedWithANoteAndTheEmptyFolioIsClosed)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    if (WareButtons().isEmpty())
        GTEST_SKIP() << "no ware reaches the folio yet (by keys the ware column is not reached): no line to delete";
    GTEST_SKIP() << "the line deletion with its note is not written yet";
}

TEST_P(SaleRoadSale, AnEmptySalesFolioIsClosedAndLeavesNoOpenFolio)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
    ASSERT_TRUE(sub);
    if (GetParam() == byMouse) {
        // The close button of the window's title bar.
        QStyleOptionTitleBar title;
        title.initFrom(sub);
        title.subControls = QStyle::SC_All;
        title.titleBarFlags = sub->windowFlags();
        title.titleBarState = sub->windowState() | Qt::WindowActive;
        title.state |= QStyle::State_Active;
        title.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, sub));
        const QRect close = sub->style()->subControlRect(QStyle::CC_TitleBar, &title, QStyle::SC_TitleBarCloseButton,
                                                         sub);
        ASSERT_TRUE(close.isValid()) << "the folio window shows no close button";
        // The title bar follows the pointer: it is over the button before the click.
        PointAt(sub, close.center());
        QTest::mouseClick(sub, Qt::LeftButton, {}, close.center());
    } else {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused) << "nothing has the keyboard (active window "
                             << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                                              : std::string("none"))
                             << ")";
        // The platform's close key of a document window (Ctrl+F4; Ctrl+W on X11).
        QTest::keySequence(focused, QKeySequence(QKeySequence::Close));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); })) << "the folio window stayed open";
    EXPECT_EQ(Till()->MdiArea()->subWindowList().size(), 0);
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0").arg(number)), 0)
        << "the empty folio is still open in the store";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1").arg(number)), 0);
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    Picture(QStringLiteral("5-closed"));
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, SaleRoadSale, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
