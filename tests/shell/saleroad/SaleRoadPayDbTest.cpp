// The road of a sale paid: cash with change on the number pad prints the bill,
// kicks the drawer once and closes the folio; a card through the fake terminal
// is approved on the bill, or declined with the folio left open. By the mouse
// and by keys alone.

#include "SaleRoadSale.h"

#include <QAbstractButton>
#include <QTest>

namespace vendrix {

namespace {

class SaleRoadPay : public SaleRoadSale {};

} // namespace

TEST_P(SaleRoadPay, CashWithChangePrintsTheBillKicksTheDrawerOnceAndClosesTheFolio)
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

TEST_P(SaleRoadPay, ACardIsApprovedOnTheBillOrDeclinedWithTheFolioLeftOpen)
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

INSTANTIATE_TEST_SUITE_P(SaleRoad, SaleRoadPay, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
