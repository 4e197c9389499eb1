// A sale split at the till: the cashier chooses a line, splits its amount over
// two bills with the calculator, and every folio tab then shows that folio's own
// lines and balance as the store holds them. Each folio is paid and billed in
// turn; the bill is never refused for a folio in balance, and the sale's folios
// end closed.

#include "SaleRoadPay.h"

#include "controls/ui/RCADigital.h"
#include "folio/screens/FolioBaseForm.h"
#include "folio/screens/TransactionDecoratorCalcForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QTabBar>
#include <QTableView>

namespace vendrix {

namespace {

class SplitWindows : public SaleRoadPay {
protected:
    int StoredLines(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND ShowOnBillFlag = 1"
                                     " AND MovedDeleted = 0")
                          .arg(AFolio));
    }
    TCurrency StoredBalanceOf(int AFolio)
    {
        TCurrency balance;
        EXPECT_TRUE(TFolioFX::GetBalance(balance, AFolio));
        return balance;
    }
    int OpenFolios(const QList<int>& AFolios)
    {
        int open = 0;
        for (int folio : AFolios)
            open += Scalar(
                QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0").arg(folio));
        return open;
    }

    // The tab of AFolio clicked; the window shows that folio's lines and balance,
    // as the store holds them.
    void ExpectTabShowsItsFolio(TFolioBaseForm* AWindow, int AFolio)
    {
        QTabBar* tabs = AWindow->FolioLevels;
        int index = -1;
        for (int i = 0; i < tabs->count(); ++i)
            if (AWindow->LevelTag(i) == AFolio)
                index = i;
        ASSERT_GE(index, 0) << "no tab for folio " << AFolio;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return AWindow->FolioXX()->FolioMX().FolioId() == AFolio; }, 3000))
            << "the tab of folio " << AFolio << " does not show it";
        // The folio shown is the cashier's once its lock is taken.
        TFolioMX& manager = AWindow->FolioXX()->FolioMX();
        EXPECT_TRUE(QTest::qWaitFor([&] { return manager.PendingLockProbes() == 0; }));
        EXPECT_FALSE(manager.FolioLocked()) << "folio " << AFolio << " opened read only";
        EXPECT_EQ(AWindow->gtvTransaction->model()->rowCount(), StoredLines(AFolio)) << "lines of folio " << AFolio;
        EXPECT_EQ(AWindow->GetBalance(), StoredBalanceOf(AFolio)) << "balance of folio " << AFolio;
        EXPECT_DOUBLE_EQ(AWindow->rdBalance->FloatValue(), StoredBalanceOf(AFolio).ToDouble())
            << "the display of folio " << AFolio;
    }
};

} // namespace

TEST_P(SplitWindows, EveryTabShowsItsFolioAndEveryFolioIsBilledAndClosed)
{
    // Billing the last folio may close the window: it is watched, not held.
    const QPointer<TFolioBaseForm> window = qobject_cast<TFolioBaseForm*>(OpenSalesFolio());
    ASSERT_TRUE(window) << "the sales folio opens in the grid window";
    const int main = window->FolioXX()->FolioMX().FolioId();
    const TCurrency due = SellTwoWares(window);
    ASSERT_FALSE(HasFailure());
    {
        QTableView* lines = window->gtvTransaction;
        ASSERT_EQ(lines->model()->rowCount(), 2);
        // The newest line is the one chosen.
        const QRect row = lines->visualRect(lines->model()->index(0, 6));
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, row.center());
        ASSERT_EQ(lines->selectionModel()->selectedRows().size(), 1);
    }
    // The calculator: two bills now.
    bool calculator = false;
    AtNextDialog([&](QWidget* dialog) {
        calculator = qobject_cast<TTransactionDecoratorCalcForm*>(dialog) != nullptr;
        Picture(QStringLiteral("split-calculator"), dialog);
        QTest::keyClick(dialog, Qt::Key_2);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    auto* split = Till()->findChild<QAbstractButton*>(QStringLiteral("dxBarLargeButtonFolioSplit"));
    ASSERT_TRUE(split);
    ASSERT_TRUE(QTest::qWaitFor([&] { return split->isVisible() && split->isEnabled(); }, 3000))
        << "Split amount is not offered";
    Click(split);
    EXPECT_TRUE(calculator) << "the split asked nothing";
    ASSERT_TRUE(window->LevelTabsVisible()) << "the split shows no tabs";
    QList<int> folios;
    for (int i = 0; i < window->LevelCount(); ++i)
        folios << window->LevelTag(i);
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
        if (StoredBalanceOf(folio) != TCurrency()) {
            bool padSeen = false;
            AnswerPadWith(QString(), &padSeen);
            PressPayment(sample.CashWareNumber);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000))
                << "the cash button showed no number pad on folio " << folio << ": "
                << prompter.Messages.join(u'|').toStdString();
            ASSERT_TRUE(QTest::qWaitFor([&] { return StoredBalanceOf(folio) == TCurrency(); }))
                << "the cash paid nothing on folio " << folio;
        }
        if (!window || !window->isVisible())
            break;
        if (window->FolioXX()->FolioMX().FolioId() != folio)
            continue;
        const int billed = int(Bills().size());
        Press("ButtonBill", "ActionBill");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(QTest::qWaitFor([&] { return Bills().size() == billed + 1; }))
            << "folio " << folio << " billed no bill";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window || window->FolioXX()->FolioMX().FolioAction() == faNone; }))
            << "the bill of folio " << folio << " does not end";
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
