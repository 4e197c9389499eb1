#pragma once

// The fixture of a sale split at the till: the newest line chosen and its amount
// split over bills with the calculator, the folio tabs clicked, each folio paid
// in exact cash and billed as a cashier does, and the store's figures of every
// folio read to compare with what the window shows.

#include "SaleRoadPay.h"

#include "controls/ui/RCADigital.h"
#include "folio/screens/FolioBaseForm.h"
#include "folio/screens/TransactionDecoratorCalcForm.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTableView>

namespace vendrix {

class SaleRoadSplit : public SaleRoadPay {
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
    bool IsOpenFolio(int AFolio)
    {
        return Scalar(
                   QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0").arg(AFolio))
               == 1;
    }
    int OpenFolios(const QList<int>& AFolios)
    {
        int open = 0;
        for (int folio : AFolios)
            open += IsOpenFolio(folio) ? 1 : 0;
        return open;
    }

    // The newest line of the sale chosen and split into AParts bills with the
    // calculator's digit and Enter; the folios of the sale in the order of their
    // tabs (the sale's own folio and its split folios).
    QList<int> SplitNewestLine(TFolioBaseForm* AWindow, int AParts)
    {
        QTableView* lines = AWindow->gtvTransaction;
        EXPECT_GE(lines->model()->rowCount(), 1);
        if (lines->model()->rowCount() < 1)
            return {};
        const QRect row = lines->visualRect(lines->model()->index(0, 6));
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(lines->selectionModel()->selectedRows().size(), 1);
        bool calculator = false;
        AtNextDialog([&](QWidget* dialog) {
            calculator = qobject_cast<TTransactionDecoratorCalcForm*>(dialog) != nullptr;
            Picture(QStringLiteral("split-calculator"), dialog);
            QTest::keyClick(dialog, Qt::Key(Qt::Key_0 + AParts));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        auto* split = Till()->findChild<QAbstractButton*>(QStringLiteral("dxBarLargeButtonFolioSplit"));
        EXPECT_TRUE(split);
        if (!split)
            return {};
        EXPECT_TRUE(QTest::qWaitFor([&] { return split->isVisible() && split->isEnabled(); }, 3000))
            << "Split amount is not offered";
        Click(split);
        EXPECT_TRUE(calculator) << "the split asked nothing";
        EXPECT_TRUE(AWindow->LevelTabsVisible()) << "the split shows no tabs";
        QList<int> folios;
        for (int i = 0; i < AWindow->LevelCount(); ++i)
            folios << AWindow->LevelTag(i);
        return folios;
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

    // The folio shown paid in exact cash (when it owes anything) and billed. The
    // window may close once the sale is settled: it is watched, not held.
    void PayAndBill(const QPointer<TFolioBaseForm>& AWindow, int AFolio)
    {
        if (StoredBalanceOf(AFolio) != TCurrency()) {
            bool padSeen = false;
            AnswerPadWith(QString(), &padSeen);
            PressPayment(sample.CashWareNumber);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000))
                << "the cash button showed no number pad on folio " << AFolio << ": "
                << prompter.Messages.join(u'|').toStdString();
            ASSERT_TRUE(QTest::qWaitFor([&] { return StoredBalanceOf(AFolio) == TCurrency(); }))
                << "the cash paid nothing on folio " << AFolio;
        }
        if (!AWindow || !AWindow->isVisible() || AWindow->FolioXX()->FolioMX().FolioId() != AFolio)
            return;
        const int billed = int(Bills().size());
        Press("ButtonBill", "ActionBill");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(QTest::qWaitFor([&] { return Bills().size() == billed + 1; }))
            << "folio " << AFolio << " billed no bill: " << prompter.Messages.join(u'|').toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !AWindow || AWindow->FolioXX()->FolioMX().FolioAction() == faNone; }))
            << "the bill of folio " << AFolio << " does not end";
    }
};

} // namespace vendrix
