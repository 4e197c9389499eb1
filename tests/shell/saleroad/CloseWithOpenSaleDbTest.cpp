// The till closed with a sale under way: the cashier says to end, to remove the
// sale's lines and gives the reason the deletion asks for. The sale is reversed
// in one unit of work, its folio closed and the program ends; no message tells
// of a reversal that failed, and nothing of the sale is left half removed.

#include "SaleRoadSplit.h"

#include "folio/screens/DeleteTransactionNoteForm.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace vendrix {

namespace {

class CloseWithOpenSale : public SaleRoadSplit {
protected:
    // The deletion's note dialog answered: the first reason and a word.
    void AnswerNotes(QStringList* AShown)
    {
        AtNextDialog([this, AShown](QWidget* dialog) {
            *AShown << QString::fromLatin1(dialog->metaObject()->className());
            Picture(QStringLiteral("note-dialog"), dialog);
            auto* note = qobject_cast<TDeleteTransactionNoteForm*>(dialog);
            if (!note) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            const QList<QRadioButton*> reasons = note->Reasons();
            if (!reasons.isEmpty())
                QTest::mouseClick(reasons.first(), Qt::LeftButton, {}, QPoint(8, reasons.first()->height() / 2));
            QTest::mouseClick(note->Memo()->viewport(), Qt::LeftButton);
            QTest::keyClicks(note->Memo(), QStringLiteral("Shift ends"));
            if (note->bbSave()->isEnabled())
                QTest::mouseClick(note->bbSave(), Qt::LeftButton, {}, note->bbSave()->rect().center());
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
            AnswerNotes(AShown);
        });
    }
    // The till closed as the cashier closes it: Exit clicked, or Alt+F4.
    void CloseTheTill()
    {
        if (GetParam() == byMouse) {
            Click(Till()->findChild<QAbstractButton*>(QStringLiteral("ButtonExit")));
        } else {
            // Alt+F4: the desktop asks the window to close.
            Till()->close();
        }
    }
    int LiveWareLines(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND Payment = 0"
                                     " AND ShowOnBillFlag = 1 AND MovedDeleted = 0")
                          .arg(AFolio));
    }
};

} // namespace

TEST_P(CloseWithOpenSale, TheSaleIsReversedWholeAndTheTillEnds)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    SellTwoWares(folio);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(LiveWareLines(number), 2);
    // End Vendrix: yes; remove all the sale's lines: yes.
    prompter.Answers = {mrYes, mrYes};
    QStringList shown;
    AnswerNotes(&shown);
    CloseTheTill();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Till()->isVisible(); }, 10000))
        << "the till stayed open: " << prompter.Messages.join(u'|').toStdString();
    AtNextDialog({});
    const QString said = prompter.Messages.join(u'|');
    EXPECT_TRUE(said.contains(QStringLiteral("A sale is still open"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Do you want to remove all transactions?"))) << said.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("vendrix::TDeleteTransactionNoteForm")))
        << shown.join(u'|').toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("not succeded"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("Unable to close all windows"))) << said.toStdString();
    // Nothing of the sale is left: its lines are removed, it owes nothing and
    // its folio is closed.
    EXPECT_EQ(LiveWareLines(number), 0) << shown.join(u'|').toStdString();
    TCurrency balance;
    ASSERT_TRUE(TFolioFX::GetBalance(balance, number));
    EXPECT_EQ(balance, TCurrency());
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0").arg(number)), 0);
}

// A split sale is removed folio by folio, each a unit of its own: it is left
// whole and the till open, and the cashier is told which folios hold lines.
TEST_P(CloseWithOpenSale, ASplitSaleIsLeftWholeAndTheCashierToldWhere)
{
    const QPointer<TFolioBaseForm> window = qobject_cast<TFolioBaseForm*>(OpenSalesFolio());
    ASSERT_TRUE(window);
    SellTwoWares(window);
    ASSERT_FALSE(HasFailure());
    const QList<int> folios = SplitNewestLine(window, 2);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(folios.size(), 3);
    for (int folio : folios) {
        ExpectTabShowsItsFolio(window, folio);
        ASSERT_FALSE(HasFatalFailure());
    }
    const int onScreen = window->FolioXX()->FolioMX().FolioId();
    int before = 0;
    for (int folio : folios)
        before += LiveWareLines(folio);
    prompter.Answers = {mrYes, mrYes};
    QStringList shown;
    AnswerNotes(&shown);
    CloseTheTill();
    // Each folio's removal is a unit of its own: the sale is left whole, the
    // till open, and the cashier told which folios still hold lines.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !QApplication::activeModalWidget() && prompter.Messages.size() >= 3; }, 10000))
        << prompter.Messages.join(u'|').toStdString();
    AtNextDialog({});
    const QString said = prompter.Messages.join(u'|');
    int live = 0;
    for (int folio : folios)
        live += LiveWareLines(folio);
    EXPECT_EQ(live, before) << "a part of the sale was removed: " << said.toStdString();
    EXPECT_TRUE(Till()->isVisible()) << "the till ended with the sale's lines left: " << said.toStdString();
    QStringList others;
    for (int folio : folios)
        if (folio != onScreen)
            others << QString::number(folio);
    EXPECT_TRUE(said.contains(QStringLiteral("its folios %1 still hold lines").arg(others.join(QStringLiteral(", ")))))
        << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("not succeded"))) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, CloseWithOpenSale, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys));

} // namespace vendrix
