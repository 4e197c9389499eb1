// A sale split at the till: the cashier chooses a line, splits its amount over
// two bills with the calculator, and every folio tab then shows that folio's own
// lines and balance as the store holds them. Each folio is paid and billed in
// turn; the bill is never refused for a folio in balance, and the sale's folios
// end closed.

#include "SaleRoadSplit.h"

#include <QAction>

namespace vendrix {

namespace {

class SplitWindows : public SaleRoadSplit {};

} // namespace

TEST_P(SplitWindows, EveryTabShowsItsFolioAndEveryFolioIsBilledAndClosed)
{
    // Billing the last folio may close the window: it is watched, not held.
    const QPointer<TFolioBaseForm> window = qobject_cast<TFolioBaseForm*>(OpenSalesFolio());
    ASSERT_TRUE(window) << "the sales folio opens in the grid window";
    const int main = window->FolioXX()->FolioMX().FolioId();
    const TCurrency due = SellTwoWares(window);
    ASSERT_FALSE(HasFailure());
    const QList<int> folios = SplitNewestLine(window, 2);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(folios.size(), 3) << "the sale's folio and its two split folios";
    ASSERT_TRUE(folios.contains(main));
    Picture(QStringLiteral("split-tabs"));
    // The money is where it was: the folios together owe what the sale did.
    TCurrency together;
    for (int folio : folios)
        together += StoredBalanceOf(folio);
    EXPECT_EQ(together, due);
    for (int folio : folios)
        ExpectTabShowsItsFolio(window, folio);

    // Each folio paid with exact cash and billed: none refused, no class named.
    for (int folio : folios) {
        ExpectTabShowsItsFolio(window, folio);
        if (HasFatalFailure())
            return;
        PayAndBill(window, folio);
        ASSERT_FALSE(HasFatalFailure());
        if (!window || !window->isVisible())
            break;
        EXPECT_FALSE(prompter.Messages.join(u'|').contains(QStringLiteral("not in balance")))
            << prompter.Messages.join(u'|').toStdString();
    }
    Picture(QStringLiteral("billed"));
    EXPECT_EQ(Bills().size(), 3) << Bills().join(u' ').toStdString();
    // The check-out closes the sale: every folio of it, each in balance.
    QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
    Press("ButtonCheckOut", "ActionCheckout");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); })) << "the checked-out sale stayed open";
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenFolios(folios) == 0; }, 5000))
        << OpenFolios(folios) << " of the sale's folios stay open: "
        << Scalar(QStringLiteral("SELECT MIN(FolioNumber) FROM Folios WHERE OpenFolio <> 0")) << " "
        << prompter.Messages.join(u'|').toStdString();
    for (const QString& message : prompter.Messages)
        EXPECT_FALSE(message.contains(QStringLiteral("vendrix::")) || message.contains(QStringLiteral("Form.")))
            << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, SplitWindows, ::testing::Values(TSaleRoad::byMouse));

} // namespace vendrix
