// The road of a sale after the login, by the mouse and by keys alone: Sales
// opens a sales folio; ware buttons, F12 with a PLU, an EAN-13 through the bar
// code reader and a weight code post; cash with change closes the folio; a card
// is approved or declined; a line is deleted with a note and an empty folio is
// closed. Each step is a case of its own. A step whose button the main window
// does not show yet is skipped, naming the button, and never passes by itself.

#include "SaleRoadHarness.h"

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

namespace {

class SaleRoadSale : public TSaleRoad, public ::testing::WithParamInterface<TSaleRoad::TBy> {
protected:
    void SetUp() override
    {
        TSaleRoad::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Start([this](TFormLogin* dialog) { LogIn(dialog, GetParam()); }));
        ASSERT_TRUE(QTest::qWaitForWindowActive(Till()));
    }

    TFolioCommonForm* ActiveFolioWindow() const
    {
        QMdiSubWindow* sub = Till()->MdiArea() ? Till()->MdiArea()->activeSubWindow() : nullptr;
        return sub ? qobject_cast<TFolioCommonForm*>(sub->widget()) : nullptr;
    }

    // A top bar action by its button: clicked, or its key typed where the focus
    // is.
    void Press(const char* AButton, const char* AAction)
    {
        auto* button = Till()->findChild<QWidget*>(QString::fromLatin1(AButton));
        ASSERT_TRUE(button && button->isVisible()) << AButton << " is not shown";
        if (GetParam() == byMouse) {
            Click(button);
            return;
        }
        const QKeySequence key = TMainForm::SaleKey(QString::fromLatin1(AAction));
        ASSERT_FALSE(key.isEmpty()) << AAction << " has no key: this step needs the mouse";
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused) << "nothing has the keyboard";
        QTest::keySequence(focused, key);
    }

    // Step 1's start: Sales opens a sales folio window, the active child.
    TFolioCommonForm* OpenSalesFolio()
    {
        Press("ButtonSales", "ActionSales");
        if (HasFatalFailure())
            return nullptr;
        TFolioCommonForm* window = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (window = ActiveFolioWindow()) != nullptr; }))
            << "Sales opened no folio window";
        if (!window)
            return nullptr;
        TFolioMX& manager = window->FolioXX()->FolioMX();
        EXPECT_EQ(manager.FolioType(), ftSales);
        // The folio's lock is probed as it opens; the new sale is the cashier's.
        EXPECT_TRUE(QTest::qWaitFor([&] { return manager.PendingLockProbes() == 0; }));
        EXPECT_FALSE(manager.FolioLocked()) << "the new sales folio opened read only";
        // The service menu is for support staff, not for the cashier.
        const auto* service = window->findChild<QMenuBar*>(QStringLiteral("MainMenuService"));
        EXPECT_TRUE(!service || service->isHidden()) << "the cashier's folio window shows the service menu";
        EXPECT_FALSE(window->windowTitle().contains(QStringLiteral("(Read only)")))
            << "the caption still says read only: " << window->windowTitle().toStdString();
        // The cashier's next keys are the sale's.
        QWidget* focused = QApplication::focusWidget();
        EXPECT_TRUE(focused && (focused == window || window->isAncestorOf(focused)))
            << "the new folio window does not have the keyboard";
        Picture(QStringLiteral("3-sales-folio"));
        return window;
    }

    TDataSpeedButtonPanel* Panel(const char* AName) const
    {
        return Till()->findChild<TDataSpeedButtonPanel*>(QString::fromLatin1(AName));
    }

    // The ware buttons of the bar's first group, which the cashier clicks first.
    // None when the column shows no group or no ware.
    QList<TColorSpeedButton*> WareButtons()
    {
        TDataSpeedButtonPanel* groups = Panel("DSBPanelWareGroups");
        TDataSpeedButtonPanel* wares = Panel("DSBPanelWares");
        if (!groups || !wares || groups->Buttons().isEmpty())
            return {};
        // By keys the groups are not reached yet (Shift+Tab from the folio window
        // stops the run): the steps after it wait.
        if (GetParam() == byKeys)
            return {};
        Click(groups->Buttons().first());
        EXPECT_TRUE(QTest::qWaitFor([wares] { return !wares->Buttons().isEmpty(); }, 2000))
            << "the first ware group shows no wares";
        return wares->Buttons();
    }

    // Presses a ware button: a click, or Tab from the groups to the wares, the
    // arrows to the button and Enter. A pieces pad that follows (for a ware that
    // asks for one) takes its one piece at the ware's price with Enter (its
    // button, or the key).
    void PressWare(int AIndex)
    {
        TDataSpeedButtonPanel* wares = Panel("DSBPanelWares");
        ASSERT_GT(wares->Buttons().size(), AIndex);
        AtNextDialog([this](QWidget* pad) {
            Picture(QStringLiteral("4-pieces-pad"), pad);
            if (GetParam() == byMouse) {
                for (QAbstractButton* button : pad->findChildren<QAbstractButton*>())
                    if (button->isVisible() && button->text() == QLatin1String("Enter")) {
                        Click(button);
                        return;
                    }
                ADD_FAILURE() << "the pieces pad shows no Enter button";
            } else {
                QWidget* focused = QApplication::focusWidget();
                QTest::keyClick(focused ? focused : pad, Qt::Key_Return);
            }
        });
        const auto padDone = qScopeGuard([this] { AtNextDialog({}); });
        if (GetParam() == byMouse) {
            Click(wares->Buttons().at(AIndex));
            return;
        }
        for (int i = 0; i < 40 && !wares->isAncestorOf(QApplication::focusWidget()); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(wares->isAncestorOf(QApplication::focusWidget()))
            << "Tab does not reach the wares: this step needs the mouse";
        for (int i = 0; i < 40 && QApplication::focusWidget() != wares->Buttons().at(AIndex); ++i)
            QTest::keyClick(QApplication::focusWidget(),
                            wares->Buttons().indexOf(static_cast<TColorSpeedButton*>(QApplication::focusWidget()))
                                    < AIndex
                                ? Qt::Key_Down
                                : Qt::Key_Up);
        ASSERT_EQ(QApplication::focusWidget(), wares->Buttons().at(AIndex))
            << "the arrows do not reach the ware: this step needs the mouse";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    TCurrency StoredBalance(TFolioCommonForm* AWindow)
    {
        TCurrency balance;
        EXPECT_TRUE(TFolioFX::GetBalance(balance, AWindow->FolioXX()->FolioMX().FolioId()));
        return balance;
    }
};

} // namespace

TEST_P(SaleRoadSale, SalesOpensASalesFolioWhoseBalanceIsTheStoresAndWaresPostToIt)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    EXPECT_EQ(folio->Balance(), StoredBalance(folio));
    EXPECT_EQ(StoredBalance(folio), TCurrency()) << "a new sale starts at nothing";
    if (GetParam() == byKeys)
        GTEST_SKIP() << "by keys the ware groups and wares are not reached yet: Shift+Tab from the new folio window"
                        " to the ware groups stops the run";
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

TEST_P(SaleRoadSale, CashWithChangePrintsTheBillKicksTheDrawerOnceAndClosesTheFolio)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    if (WareButtons().isEmpty())
        GTEST_SKIP() << "no ware reaches the folio yet (by keys the ware column is not reached): nothing to pay for";
    auto* payments = Till()->findChild<QWidget*>(QStringLiteral("PanelPContainer"));
    if (!payments || payments->findChildren<QAbstractButton*>().isEmpty())
        GTEST_SKIP() << "the payment column PanelPContainer shows no cash button yet";
    GTEST_SKIP() << "the cash payment's number pad and the bill's golden text are not written yet";
}

TEST_P(SaleRoadSale, ACardIsApprovedOnTheBillOrDeclinedWithTheFolioLeftOpen)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    if (WareButtons().isEmpty())
        GTEST_SKIP() << "no ware reaches the folio yet (by keys the ware column is not reached): nothing to pay for";
    auto* payments = Till()->findChild<QWidget*>(QStringLiteral("PanelPContainer"));
    if (!payments || payments->findChildren<QAbstractButton*>().isEmpty())
        GTEST_SKIP() << "the payment column PanelPContainer shows no card button yet";
    GTEST_SKIP() << "the card payment through the fake terminal is not written yet";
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
