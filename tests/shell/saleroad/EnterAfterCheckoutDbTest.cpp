// The next sale after a check-out, as the cashier works the bar's fiscal till on
// the sample hotel: two wares, Cash (the bill follows at once), Checkout by a
// click or F10, and then Enter, wherever the keyboard is: it starts the next
// sale. Greyed, the pressed Checkout handed the keyboard to the next button on
// the top bar (PreCharge, or User, whose Enter asks for a login).

#include "SampleHotelTill.h"

#include "shell/TopBar.h"

#include <QAction>

namespace vendrix {

namespace {

class EnterAfterCheckout : public SampleHotelTill {};

} // namespace

TEST_P(EnterAfterCheckout, EnterStartsTheNextSale)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    const QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
    SellTwoWares(folio);
    ASSERT_FALSE(HasFailure());
    PayExactlyInCash(folio);
    ASSERT_FALSE(HasFatalFailure());
    // The fiscal till bills the paid sale by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return IsValidBill(NewestBill(number)); }))
        << "the paid sale got no bill: " << prompter.Messages.join(u'|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return folio->FolioXX()->FolioMX().FolioAction() == faNone; }))
        << "the bill does not end";
    Press("ButtonCheckOut", "ActionCheckout");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); })) << "the checked-out sale stayed open";
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return Scalar(
                   QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0").arg(number))
               == 0;
    })) << "the sale is still open in the store";
    // The keyboard is on Sales once the sale is done (on User, Enter would wait
    // in the login dialog).
    QWidget* sales = Till()->TopBarButton(Till()->findChild<QAction*>(QStringLiteral("ActionSales")));
    ASSERT_TRUE(sales);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == sales; }, 5000))
        << "the keyboard is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    Picture(QStringLiteral("after-checkout"));
    QWidget* focused = Focused();
    ASSERT_TRUE(focused);
    QTest::keyClick(focused, Qt::Key_Return);
    TFolioCommonForm* next = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            next = ActiveFolioWindow();
            return next && next->FolioXX() && next->FolioXX()->FolioMX().FolioId() != number;
        },
        5000))
        << "Enter opened no new sale: " << prompter.Messages.join(u'|').toStdString();
    if (next) {
        EXPECT_EQ(next->FolioXX()->FolioMX().FolioType(), ftSales);
    }
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, EnterAfterCheckout, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys));

} // namespace vendrix
