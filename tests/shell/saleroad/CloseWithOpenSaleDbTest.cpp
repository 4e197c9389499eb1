// The till closed with a sale under way, as the cashier meets it: the till's own
// message boxes, each in its own event loop (where the main window's idle pass
// goes on running), answered by a click or by keys. The sale asks once whether to
// remove its lines; Yes and the reason the deletion asks for take the sale back in
// one unit of work, close its folio and end the program; no message tells of a
// reversal that failed, and nothing of the sale is left half removed. A split
// sale is left whole with the till open, and the cashier told which folios hold
// lines. The folio window closed alone with one ware on it asks the same and
// takes the line back; Delete trans. on the chosen line asks the pieces on the
// calculator, then the reason, and the line goes with its event in the journal.

#include "SaleRoadSplit.h"

#include "cashbox/CashBoxFX.h"
#include "folio/screens/DeleteTransactionNoteForm.h"
#include "forms/WidgetDialogPrompter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QWindow>

namespace vendrix {

namespace {

constexpr const char* kRemoveQuestion = "Do you want to remove all transactions?";

class CloseWithOpenSale : public SaleRoadSplit {
protected:
    void SetUp() override
    {
        SaleRoadSplit::SetUp();
        // The till's own boxes from here on: a second question asked inside the
        // first one's loop is seen as the cashier sees it.
        TDialog::SetPrompter(&FBoxes);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(&prompter);
        SaleRoadSplit::TearDown();
    }

    // Every dialog that opens is answered as the cashier answers it, and noted: a
    // box by its text (Yes where it offers Yes, else OK), the deletion's note by
    // the first reason and a word.
    void AnswerDialogs()
    {
        AtNextDialog([this](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                FShown << box->text();
                Picture(QStringLiteral("box-%1").arg(FShown.size()), box);
                PressButton(box, box->text() == QLatin1String(kRemoveQuestion) ? mrYes : mrOk);
            } else if (auto* note = qobject_cast<TDeleteTransactionNoteForm*>(dialog)) {
                FShown << QString::fromLatin1(dialog->metaObject()->className());
                Picture(QStringLiteral("note-dialog"), dialog);
                const QList<QRadioButton*> reasons = note->Reasons();
                if (!reasons.isEmpty())
                    QTest::mouseClick(reasons.first(), Qt::LeftButton, {}, QPoint(8, reasons.first()->height() / 2));
                QTest::mouseClick(note->Memo()->viewport(), Qt::LeftButton);
                QTest::keyClicks(note->Memo(), QStringLiteral("Shift ends"));
                if (note->bbSave()->isEnabled())
                    QTest::mouseClick(note->bbSave(), Qt::LeftButton, {}, note->bbSave()->rect().center());
                else
                    QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (qobject_cast<TTransactionDecoratorCalcForm*>(dialog)) {
                // The pieces it proposes (the whole line) taken with Enter.
                FShown << QString::fromLatin1(dialog->metaObject()->className());
                Picture(QStringLiteral("calculator"), dialog);
                QTest::keyClick(dialog, Qt::Key_Return);
            } else {
                FShown << QString::fromLatin1(dialog->metaObject()->className());
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
            AnswerDialogs();
        });
    }
    // The box's button of AResult: clicked, or by keys Tab on to it and Space.
    void PressButton(QMessageBox* ABox, int AResult)
    {
        QAbstractButton* wanted = nullptr;
        for (QAbstractButton* button : ABox->buttons())
            if (button->property(TWidgetDialogPrompter::ModalResultProperty).toInt() == AResult)
                wanted = button;
        if (!wanted) {
            ADD_FAILURE() << "the box \"" << ABox->text().toStdString() << "\" has no button " << AResult;
            QTest::keyClick(ABox, Qt::Key_Escape);
            return;
        }
        if (GetParam() == byMouse) {
            Click(wanted);
            return;
        }
        for (int i = 0; i < 8 && QApplication::focusWidget() != wanted; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ABox, Qt::Key_Tab);
        if (QApplication::focusWidget() != wanted) {
            ADD_FAILURE() << "Tab does not reach " << wanted->text().toStdString();
            QTest::keyClick(ABox, Qt::Key_Escape);
            return;
        }
        QTest::keyClick(wanted, Qt::Key_Space);
    }
    // The till closed as the cashier closes it: Exit clicked, or Alt+F4 (the
    // desktop asks the window to close, as its close button does).
    void CloseTheTill()
    {
        if (GetParam() == byMouse)
            Click(Till()->findChild<QAbstractButton*>(QStringLiteral("ButtonExit")));
        else
            Till()->windowHandle()->close();
    }
    // The folio window alone closed as the cashier closes it: the bottom bar's
    // Close clicked, or the desktop's close keys (Ctrl+F4, Ctrl+W) in the window's
    // lines: its frame's own close.
    void CloseTheFolio(TFolioCommonForm* AFolio)
    {
        if (GetParam() == byMouse) {
            Click(Till()->findChild<QAbstractButton*>(QStringLiteral("bbClose")));
            return;
        }
        auto* lines = AFolio->findChild<QAbstractItemView*>(QStringLiteral("gtvTransaction"));
        ASSERT_TRUE(lines);
        lines->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([lines] { return QApplication::focusWidget() == lines; }, 3000))
            << "the folio's lines do not take the keyboard";
        QTest::keySequence(lines, QKeySequence(QKeySequence::Close));
    }
    // One ware of the bar's first group sold on a new sales folio; its window.
    TFolioCommonForm* SellOneWare()
    {
        TFolioCommonForm* folio = OpenSalesFolio();
        EXPECT_TRUE(folio);
        if (!folio)
            return nullptr;
        EXPECT_FALSE(WareButtons().isEmpty()) << "the first ware group shows no ware";
        if (HasFailure())
            return nullptr;
        PressWare(0);
        const int number = folio->FolioXX()->FolioMX().FolioId();
        EXPECT_TRUE(QTest::qWaitFor([&] { return LiveWareLines(number) == 1; })) << "the ware posted nothing";
        return HasFailure() ? nullptr : folio;
    }
    int LineDeletionEvents(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Audit_Log_Data WHERE Col_Name = 'Event' AND New_Value ="
                                     " '%1' AND Key3 = '%2' AND Key2 LIKE 'Line deleted %'")
                          .arg(int(cbeLineDeletion))
                          .arg(AFolio));
    }
    int LiveWareLines(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND Payment = 0"
                                     " AND ShowOnBillFlag = 1 AND MovedDeleted = 0")
                          .arg(AFolio));
    }
    // Every line of the folios, as the store holds them.
    QStringList LinesOf(const QList<int>& AFolios)
    {
        QStringList lines;
        for (int folio : AFolios) {
            QSqlQuery q = db.Exec(QStringLiteral("SELECT TransactionNumber, Pieces, PriceOverwrite, MovedDeleted,"
                                                 " MovedFolioNr FROM Transactions WHERE FolioNumber = %1"
                                                 " ORDER BY TransactionNumber")
                                      .arg(folio));
            while (q.next())
                lines << QStringLiteral("%1:%2:%3:%4:%5:%6")
                             .arg(folio)
                             .arg(q.value(0).toInt())
                             .arg(q.value(1).toDouble())
                             .arg(q.value(2).toDouble())
                             .arg(q.value(3).toInt())
                             .arg(q.value(4).toInt());
        }
        return lines;
    }
    int TimesShown(const QString& AText) const { return int(FShown.count(AText)); }

    QStringList FShown;

private:
    TWidgetDialogPrompter FBoxes;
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
    AnswerDialogs();
    CloseTheTill();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Till()->isVisible(); }, 10000))
        << "the till stayed open: " << FShown.join(u'|').toStdString();
    AtNextDialog({});
    const std::string said = FShown.join(u'|').toStdString();
    // One question, the note of the removal, and nothing more.
    EXPECT_EQ(TimesShown(QLatin1String(kRemoveQuestion)), 1) << said;
    EXPECT_EQ(TimesShown(QStringLiteral("vendrix::TDeleteTransactionNoteForm")), 1) << said;
    EXPECT_EQ(FShown.size(), 2) << said;
    // Nothing of the sale is left: its lines are removed, it owes nothing and
    // its folio is closed.
    EXPECT_EQ(LiveWareLines(number), 0) << said;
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
    const QStringList before = LinesOf(folios);
    AnswerDialogs();
    CloseTheTill();
    const QString refused = QStringLiteral("Unable to close all windows. Please remaining folios need to be closed"
                                           " separately.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activeModalWidget() && FShown.contains(refused); }, 10000))
        << FShown.join(u'|').toStdString();
    AtNextDialog({});
    const std::string said = FShown.join(u'|').toStdString();
    EXPECT_TRUE(Till()->isVisible()) << "the till ended with the sale's lines left: " << said;
    EXPECT_TRUE(window) << "the sale's window is gone: " << said;
    EXPECT_EQ(LinesOf(folios), before) << "a part of the sale was changed: " << said;
    EXPECT_EQ(TimesShown(QLatin1String(kRemoveQuestion)), 1) << said;
    QStringList others;
    for (int folio : folios)
        if (folio != onScreen)
            others << QString::number(folio);
    EXPECT_TRUE(FShown.join(u'|').contains(
        QStringLiteral("its folios %1 still hold lines").arg(others.join(QStringLiteral(", ")))))
        << said;
    EXPECT_FALSE(FShown.join(u'|').contains(QStringLiteral("not succeded"))) << said;
    EXPECT_EQ(OpenFolios(folios), folios.size()) << said;
}

// The folio window closed on its own with one ware on it, as a walk through the
// windows closes it: Yes takes the line back and closes the folio, as at the
// till's end.
TEST_P(CloseWithOpenSale, TheFolioClosedAloneTakesItsOneWareBack)
{
    const QPointer<TFolioCommonForm> folio = SellOneWare();
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    AnswerDialogs();
    CloseTheFolio(folio);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !folio && !QApplication::activeModalWidget(); }, 10000))
        << "the folio window stayed open: " << FShown.join(u'|').toStdString();
    AtNextDialog({});
    const std::string said = FShown.join(u'|').toStdString();
    EXPECT_EQ(FShown,
              QStringList({QLatin1String(kRemoveQuestion), QStringLiteral("vendrix::TDeleteTransactionNoteForm")}))
        << said;
    EXPECT_EQ(LiveWareLines(number), 0) << said;
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0").arg(number)), 0)
        << said;
    EXPECT_TRUE(Till()->isVisible());
}

// Delete trans. on the line the cashier chose: the calculator asks how much of
// it (the whole line proposed), the note asks why, and the line goes with its
// event in the journal.
TEST_P(CloseWithOpenSale, DeleteTransOnTheChosenLineAsksThePiecesThenTheReason)
{
    TFolioCommonForm* folio = SellOneWare();
    ASSERT_TRUE(folio);
    auto* window = qobject_cast<TFolioBaseForm*>(folio);
    ASSERT_TRUE(window);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    QTableView* lines = window->gtvTransaction;
    ASSERT_TRUE(QTest::qWaitFor([&] { return lines->model()->rowCount() >= 1; }));
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, lines->visualRect(lines->model()->index(0, 6)).center());
    ASSERT_EQ(lines->selectionModel()->selectedRows().size(), 1);
    AnswerDialogs();
    if (GetParam() == byMouse) {
        auto* button = Till()->findChild<QAbstractButton*>(QStringLiteral("dxBarLargeButtonDeleteTrans"));
        ASSERT_TRUE(button);
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible() && button->isEnabled(); }, 3000))
            << "Delete trans. is not offered";
        Click(button);
    } else {
        QTest::keyClick(lines, Qt::Key_Delete, Qt::ControlModifier);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return LiveWareLines(number) == 0 && !QApplication::activeModalWidget(); }))
        << FShown.join(u'|').toStdString();
    AtNextDialog({});
    const std::string said = FShown.join(u'|').toStdString();
    EXPECT_EQ(FShown, QStringList({QStringLiteral("vendrix::TTransactionDecoratorCalcForm"),
                                   QStringLiteral("vendrix::TDeleteTransactionNoteForm")}))
        << said;
    EXPECT_EQ(LineDeletionEvents(number), 1) << said;
    EXPECT_EQ(StoredBalanceOf(number), TCurrency()) << said;
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, CloseWithOpenSale, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys));

} // namespace vendrix
