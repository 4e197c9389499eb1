// The Note button of a sale under way: the cashier writes the folio's note in
// the note dialog, and the note the bill may show is the sale's folio's once the
// sale is paid; Close after typing asks before the words are given up.

#include "SaleRoadPay.h"

#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/SalesNoteForm.h"
#include "support/RecordingPrintSpooler.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vendrix {

namespace {

class ActionEffectNote : public SaleRoadPay {
protected:
    TRecordingPrintSpooler FSpooler{QStringList{QStringLiteral("cash-drawer")}};

    // Presses Note and acts on its dialog with AAct; whether the dialog opened.
    bool WriteNote(const std::function<void(TfrmSalesNote*)>& AAct)
    {
        auto* note = Till()->findChild<QAbstractButton*>(QStringLiteral("dxBarLargeButtonNote"));
        EXPECT_TRUE(note && note->isVisible() && note->isEnabled()) << "the action bar offers no Note";
        if (!note)
            return false;
        bool shown = false;
        AtNextDialog([&](QWidget* ADialog) {
            auto* dialog = qobject_cast<TfrmSalesNote*>(ADialog);
            if (!dialog) {
                ADD_FAILURE() << "Note opened " << ADialog->metaObject()->className();
                ADialog->close();
                return;
            }
            shown = true;
            Picture(QStringLiteral("note-dialog"), dialog);
            AAct(dialog);
        });
        Click(note);
        AtNextDialog({});
        return shown;
    }
};

} // namespace

TEST_P(ActionEffectNote, TheNoteWrittenInTheDialogIsTheFolioNoteOfThePaidSale)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
    SellTwoWares(folio);
    ASSERT_FALSE(HasFailure());
    const QString words = QStringLiteral("Table by the window");

    // Typed and given up: Close asks, and No keeps the dialog with its words
    // until Yes gives them up.
    QStringList asked;
    ASSERT_TRUE(WriteNote([&](TfrmSalesNote* dialog) {
        EXPECT_TRUE(dialog->Memo()->toPlainText().isEmpty()) << "a new sale has no note";
        EXPECT_TRUE(dialog->lblSalesNote()->text().contains(QStringLiteral("Folio note")));
        EXPECT_FALSE(dialog->pnlFolio()->isVisible()) << "one note: the second memo is hidden";
        QTest::mouseClick(dialog->Memo()->viewport(), Qt::LeftButton);
        QTest::keyClicks(dialog->Memo(), QStringLiteral("Draft"));
        prompter.Answers = {mrNo, mrYes};
        Click(dialog->bbClose());
        EXPECT_TRUE(dialog->isVisible()) << "No keeps the dialog open";
        Click(dialog->bbClose());
    }));
    ASSERT_EQ(prompter.Messages.size(), 2);
    EXPECT_EQ(prompter.Messages.first(), QStringLiteral("Note changed, are you sure you wish to cancel?"));
    prompter.Messages.clear();

    // Written and taken with OK; the dialog shows it when opened again.
    ASSERT_TRUE(WriteNote([&](TfrmSalesNote* dialog) {
        EXPECT_TRUE(dialog->Memo()->toPlainText().isEmpty()) << "the given-up draft was kept";
        QTest::mouseClick(dialog->Memo()->viewport(), Qt::LeftButton);
        QTest::keyClicks(dialog->Memo(), words);
        Click(dialog->bbOk());
    }));
    ASSERT_TRUE(WriteNote([&](TfrmSalesNote* dialog) {
        EXPECT_EQ(dialog->Memo()->toPlainText(), words);
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
    EXPECT_TRUE(prompter.Messages.isEmpty()) << "Escape without a change asks nothing";

    // Paid in cash: the sale's folio keeps the note.
    bool padSeen = false;
    AnswerPadWith(QStringLiteral("100"), &padSeen);
    PressPayment(sample.CashWareNumber);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000)) << "the cash button showed no number pad";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); })) << "the paid folio's window stayed open";
    QSqlQuery stored = db.Exec(QStringLiteral("SELECT Note FROM Folios WHERE FolioNumber = %1").arg(number));
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(stored.value(0).toString().trimmed(), words);
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, ActionEffectNote, ::testing::Values(TSaleRoad::byMouse));

} // namespace vendrix
