// The first sale of the bar's shift paid by Transfer to Lars Hansen's room on the
// whole sample hotel: once his folio owes the amount the sale is settled, and
// the cashier finishes it as after any payment: its bill is written (or Bill
// is offered and writes it) and its window closes. The bill's lines are
// recounted from the stored lines. On a till's small screen the search the
// transfer opens shows where the cashier types.

#include "SampleHotelTill.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vendrix {

namespace {

class TransferRoad : public SampleHotelTill {
protected:
    // The shift's first sale: two wares, paid by Transfer to Lars's folio.
    TFolioCommonForm* SellAndTransfer()
    {
        TFolioCommonForm* sale = OpenSalesFolio();
        EXPECT_TRUE(sale);
        if (!sale)
            return nullptr;
        folio = sale->FolioXX()->FolioMX().FolioId();
        SellTwoWares(sale);
        if (HasFailure())
            return nullptr;
        sold = Sold(folio);
        EXPECT_GT(sold, 0);
        TransferToLars(sale, QStringLiteral("1"));
        EXPECT_EQ(Balance(folio), 0) << "the bar's folio is settled";
        return sale;
    }
    // A valid bill of the sale: its wares what the bar sold, paid whole.
    void ExpectBilled()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return IsValidBill(NewestBill(folio)); }, 10000))
            << "no valid bill: " << prompter.Messages.join(u'|').toStdString() << Lines();
        const int written = NewestBill(folio);
        EXPECT_EQ(BillLines(written, true), sold) << "the bill's wares are not what the bar sold";
        EXPECT_EQ(BillLines(written, false), 0) << "the bill does not balance: the transfer paid it";
    }
    // The top bar's Close, or the window's own close; it goes without a word.
    void CloseAndExpectClosed(QPointer<TFolioCommonForm>& ASale)
    {
        prompter.Messages.clear();
        if (GetParam() == byMouse)
            Click(Offered(Till(), "bbClose"));
        else if (QMdiSubWindow* frame = Till()->MdiArea()->activeSubWindow())
            // The till has no key of its own for it: the frame's own close, as
            // its title bar's cross asks.
            frame->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ASale.isNull() || !ASale->isVisible(); }, 10000))
            << "the sale's window does not close: " << prompter.Messages.join(u'|').toStdString() << Lines();
        EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    }
    // The lines of bill APkInvoice on the debtor accounts: ADebit the sold ones
    // (debits), otherwise all of them, a credit taken off; in hundredths.
    qint64 BillLines(int APkInvoice, bool ADebit)
    {
        return Recount(QStringLiteral("SELECT T.PriceOverwrite, T.Debit FROM InvoiceTransactionXTab X INNER JOIN"
                                      " Transactions T ON T.TransactionNumber = X.FkTransaction INNER JOIN Accounts A"
                                      " ON A.AccountNumber = T.AccountNumber WHERE X.FkInvoice = %1 AND"
                                      " A.AccountType IN (5, 6)%2")
                           .arg(APkInvoice)
                           .arg(ADebit ? QStringLiteral(" AND T.Debit <> 0") : QString()));
    }

    int folio = 0;
    qint64 sold = 0;
};

} // namespace

TEST_P(TransferRoad, TheFirstSalePaidByTransferIsBilledAndItsWindowCloses)
{
    QPointer<TFolioCommonForm> sale = SellAndTransfer();
    ASSERT_FALSE(HasFatalFailure());
    TFolioMX& manager = sale->FolioXX()->FolioMX();
    // The bill runs by itself, or the bar offers Bill once the transfer is done.
    auto* bill = Till()->findChild<QWidget*>(QStringLiteral("ButtonBill"));
    ASSERT_TRUE(bill);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return manager.FolioActionOngoing() == faNone
                   && (IsValidBill(NewestBill(folio)) || (manager.FolioAction() == faNone && bill->isEnabled()));
        },
        10000))
        << "the settled sale is stuck: action " << int(manager.FolioAction()) << ", ongoing "
        << int(manager.FolioActionOngoing()) << ", Bill " << (bill->isEnabled() ? "offered" : "greyed") << ": "
        << prompter.Messages.join(u'|').toStdString() << Lines();
    if (!IsValidBill(NewestBill(folio)))
        Press("ButtonBill", "ActionBill");
    ASSERT_FALSE(HasFatalFailure());
    ExpectBilled();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.FolioAction() == faNone; })) << "the bill does not end";
    Picture(QStringLiteral("2-billed"));
    CloseAndExpectClosed(sale);
}

// Closed the moment the transfer lands, before the bill it asked for has run:
// the window closes with its bill, nothing of the sale is left unbilled.
TEST_P(TransferRoad, TheTransferredSaleClosedAtOnceClosesWithItsBill)
{
    QPointer<TFolioCommonForm> sale = SellAndTransfer();
    ASSERT_FALSE(HasFatalFailure());
    // The transfer's payment has ended once it asked for its bill (or the bill ran).
    TFolioMX& manager = sale->FolioXX()->FolioMX();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return manager.FolioAction() == faBill || IsValidBill(NewestBill(folio)); }, 10000))
        << "the transfer asked for no bill: action " << int(manager.FolioAction());
    CloseAndExpectClosed(sale);
    ExpectBilled();
}

// At 1024 by 768 the search fits the till's document area: the whole window, and
// in it the field the cashier types the name in and Search, is in sight.
TEST_P(TransferRoad, OnASmallTillTheTransfersSearchShowsItsFieldAndItsSearchButton)
{
    Till()->resize(1024, 768);
    ASSERT_TRUE(IdlePassesRun());
    TFolioCommonForm* sale = OpenSalesFolio();
    ASSERT_TRUE(sale);
    SellTwoWares(sale);
    ASSERT_FALSE(HasFailure());
    bool padSeen = false;
    QPointer<TfrmSearchCriteriaResVendrix> search = PressTransfer(&padSeen);
    ASSERT_TRUE(search);
    ASSERT_TRUE(IdlePassesRun());
    Picture(QStringLiteral("2-search-on-a-small-till"));
    const QWidget* area = Till()->MdiArea()->viewport();
    const QWidget* frame = search->parentWidget();
    ASSERT_TRUE(frame);
    const QRect window(area->mapFromGlobal(frame->mapToGlobal(QPoint(0, 0))), frame->size());
    EXPECT_TRUE(area->rect().contains(window))
        << "the search at " << window.x() << "," << window.y() << " " << window.width() << " x " << window.height()
        << " beyond the area of " << area->width() << " x " << area->height();
    for (const QWidget* control :
         {static_cast<QWidget*>(search->edSearchValue()), static_cast<QWidget*>(search->sbMySearch())}) {
        const QRect shown(area->mapFromGlobal(control->mapToGlobal(QPoint(0, 0))), control->size());
        EXPECT_TRUE(area->rect().contains(shown))
            << control->objectName().toStdString() << " at " << shown.x() << "," << shown.y() << " beyond the area of "
            << area->width() << " x " << area->height();
    }
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, TransferRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
