// The sales note dialog: its two note sections, a locked note, the day colour,
// the product buttons' grid and their events, and the question when a typed note
// is given up.

#include "core/Dialog.h"
#include "folio/screens/SalesNoteForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace vendrix {

namespace {

// Answers every question with Answer and keeps what was asked.
class TAnswering : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        return Answer;
    }
    QStringList Messages;
    int Answer = mrOk;
};

// Installs its own prompter for the length of each test, so that a question from the dialog is
// answered at once. TearDown clears it again because the prompter dies with the fixture.
class SalesNote : public ::testing::Test {
protected:
    void SetUp() override { TDialog::SetPrompter(&prompter); }
    void TearDown() override { TDialog::SetPrompter(nullptr); }
    // Gives one line of text in each section. The delimiter doubles as the lock mark: a full stop
    // makes the dialog treat the reception note as locked, the default comma leaves it open for
    // editing.
    static TFolioNotes Notes(QChar ADelimiter = QLatin1Char(','))
    {
        TFolioNotes notes;
        notes.Sections = {{QStringLiteral("Reception note"), {QStringLiteral("Late arrival")}},
                          {QStringLiteral("Folio note"), {QStringLiteral("Pays by card")}}};
        notes.Delimiter = ADelimiter;
        return notes;
    }
    TAnswering prompter;
};

TEST_F(SalesNote, TwoItemsLabelTheFolioMemoWithTheSecondCaption)
{
    TFolioNotes notes = Notes();
    TfrmSalesNote dialog;
    dialog.SetNote(&notes);
    EXPECT_EQ(dialog.lblSalesNote()->text(), "Reception note");
    EXPECT_EQ(dialog.lblFolioNote()->text(), "Folio note");
    EXPECT_EQ(dialog.mFolio()->toPlainText(), "Pays by card");
    // The dialog is never shown here, so isVisible would be false for any panel; isHidden tells
    // whether the panel itself was hidden.
    EXPECT_FALSE(dialog.pnlFolio()->isHidden());
}

TEST_F(SalesNote, ALockedNoteIsReadOnlyAndOKStillWritesBothBack)
{
    TFolioNotes notes = Notes(QLatin1Char('.'));
    TfrmSalesNote dialog;
    dialog.SetNote(&notes);
    EXPECT_EQ(prompter.Messages, QStringList{"The reception note is locked by another user and can only be viewed"});
    EXPECT_TRUE(dialog.Memo()->isReadOnly());
    // The caller's lines are changed behind the dialog's back. OK must overwrite them with what
    // the dialog took over in SetNote, which proves that it writes both sections even though the
    // first is read-only.
    notes.Sections[0].Lines = {QStringLiteral("changed by the caller")};
    notes.Sections[1].Lines.clear();
    dialog.bbOkClick();
    EXPECT_EQ(notes.Sections[0].Lines, QStringList{"Late arrival"});
    EXPECT_EQ(notes.Sections[1].Lines, QStringList{"Pays by card"});
}

TEST_F(SalesNote, TheDayColourIsShownAsItsAbsoluteValue)
{
    TfrmSalesNote dialog;
    // The message names the given value, as the loop has no trace of its own.
    for (const auto& [given, shown] : {std::pair{-255, 255}, {255, 255}, {0, 0}}) {
        dialog.SetDayColor(given);
        EXPECT_EQ(dialog.DayColor(), shown) << given;
    }
}

TEST_F(SalesNote, ProductButtonsFillColumnsOfThePanelsHeight)
{
    struct Case {
        int count;
        int height;
        int width;
        TSalesNoteProductGrid grid;
    };
    // In the first case 12 buttons stand 4 high in 3 columns, and the panel takes 3 × (80 + 3) =
    // 249 pixels. A height of 20 has no room for a single button, so the grid is empty but the
    // width still counts one column, 80 + 3 = 83. With no products the panel shrinks to 1 pixel.
    // At a width of 120 the columns would need 3 × 123 = 369, so each button gets 300 / 3 = 100
    // instead.
    const Case cases[] = {
        {12, 100, 80, {4, 3, 80, 249}},
        {0, 100, 80, {0, 0, 0, 1}},
        {3, 20, 80, {0, 0, 80, 83}},
        // Wider than 300: the buttons share 300 pixels.
        {12, 100, 120, {4, 3, 100, 300}},
        {5, 125, 40, {5, 1, 40, 43}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TfrmSalesNote::ProductGrid(c.count, c.height, c.width), c.grid)
            << c.count << " in " << c.height << " of " << c.width;
}

TEST_F(SalesNote, TheProductsPointFillsTheButtonsAndItsStandInGivesNone)
{
    TFolioNotes notes = Notes();
    {
        // Nothing is installed at the products point yet, so the dialog gets an empty list and its
        // panel has the 1 pixel width of the empty grid.
        TfrmSalesNote dialog;
        dialog.SetIncludeProducts(true);
        dialog.SetNote(&notes);
        dialog.show();
        EXPECT_EQ(dialog.ProductCount(), 0);
        EXPECT_EQ(dialog.ProductPanel()->width(), 1);
        dialog.bbOkClick();
    }
    // Install hands back the function that was there before. It is kept and put back at the end,
    // because the point is static and would otherwise carry these 12 products into later tests.
    const auto before = TSalesNotePoints::Products.Install([](const QString&) {
        QList<TSalesNoteProduct> products;
        for (int i = 1; i <= 12; ++i)
            products << TSalesNoteProduct{i, QStringLiteral("Product %1").arg(i)};
        return products;
    });
    TfrmSalesNote dialog;
    dialog.SetIncludeProducts(true);
    dialog.SetNote(&notes);
    int shown = 0;
    std::function<void()> productClose;
    // Stands in for the product's window: it notes what it was called with and keeps the close
    // callback, so that the test decides when that window closes.
    dialog.ShowProduct = [&](int AProduct, const QDate& ADate, const std::function<void()>& AClose, QWidget* AForm) {
        shown = AProduct;
        EXPECT_FALSE(ADate.isValid()) << "no date";
        EXPECT_EQ(AForm, &dialog);
        productClose = AClose;
    };
    QList<int> changed;
    dialog.OnProductChanged = [&changed](int AProduct) { changed << AProduct; };
    dialog.show();
    EXPECT_EQ(dialog.ProductCount(), 12);
    const QList<QPushButton*> buttons = dialog.ProductPanel()->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 12);
    // Product numbers start at 1 and the list index at 0, so the button at index 4 belongs to
    // product 5.
    QTest::mouseClick(buttons[4], Qt::LeftButton);
    EXPECT_EQ(shown, 5);
    EXPECT_TRUE(changed.isEmpty()) << "the product's window is still open";
    ASSERT_TRUE(productClose);
    // The change is reported from the close callback and not from the click, so a caller sees it
    // only once the user is done with the product.
    productClose();
    EXPECT_EQ(changed, QList<int>{5}) << "the product's window closed";
    dialog.bbOkClick();
    TSalesNotePoints::Products.Install(before);
}

TEST_F(SalesNote, EscapeAfterTypingAsksAndNoKeepsTheText)
{
    TFolioNotes notes = Notes();
    TfrmSalesNote dialog;
    // No modal result used here is -1, so the value tells that the end callback has not run.
    int ended = -1;
    dialog.OnSalesNoteEnd = [&ended](int AResult) { ended = AResult; };
    dialog.SetNote(&notes);
    dialog.show();
    QTest::keyClicks(dialog.Memo(), QStringLiteral(" and a cot"));
    prompter.Answer = mrNo;
    QTest::keyClick(dialog.Memo(), Qt::Key_Escape);
    EXPECT_EQ(prompter.Messages, QStringList{"Note changed, are you sure you wish to cancel?"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Memo()->toPlainText().contains(QStringLiteral(" and a cot")));
    EXPECT_EQ(ended, -1);
    // The typed text lives in the memo only; the caller's note keeps its old line while the dialog
    // is open and after it is given up.
    EXPECT_EQ(notes.Sections[0].Lines, QStringList{"Late arrival"});
    // The same key with the other answer ends the dialog, and the result reported is Cancel, not
    // the Yes given to the question.
    prompter.Answer = mrYes;
    QTest::keyClick(dialog.Memo(), Qt::Key_Escape);
    EXPECT_EQ(ended, int(mrCancel));
    EXPECT_EQ(notes.Sections[0].Lines, QStringList{"Late arrival"});
}

} // namespace

} // namespace vendrix
