// The transaction calculator on the engine under test: which pages a selection
// opens, how pieces, amount, count and total follow one another, what OK writes
// back into the selection, and the controller's protocol around the dialog.

#include "controls/ui/FrameNoPadContinue.h"
#include "controls/ui/RCADigital.h"
#include "core/Dialog.h"
#include "folio/screens/TransactionDecoratorCalcForm.h"
#include "folio/store/SelectedProperties.h"
#include "support/ChainDatabase.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace vendrix {

namespace {
using TCalc = TTransactionDecoratorCalcForm;

// Builds a selection of ALines items on folio 7. APrice is the amount of the whole selection, not
// of one piece: 4 pieces at 100 make 25 each. The cases with unequal pieces mostly pass 0 for
// APcs, and AEqual together with ASplitEnabled decides what the dialog can offer.
TSelectedProperties Selection(TTraverseModeTransaction AMode, int ALines, int APcs, double APrice, bool AEqual = true,
                              bool ASplitEnabled = true)
{
    TSelectedProperties s;
    s.TraverseMode = AMode;
    for (int i = 0; i < ALines; ++i)
        s.Items << QString::number(100 + i);
    s.ReductionCount = ALines;
    s.Pcs = APcs;
    s.Price = TCurrency::FromDouble(APrice);
    s.EqualPieces = AEqual;
    s.SplitEnabled = ASplitEnabled;
    s.SourceFolioNumber = 7;
    return s;
}

// Enters the digits through the number pad's own buttons, one click each, so the dialog's checks
// run after every digit as they do for a user. ADigits may hold digits only, because digitValue()
// gives -1 for any other character.
void Type(TCalc& ADialog, const QString& ADigits)
{
    for (QChar c : ADigits)
        ADialog.frmNoPad()->Digit(c.digitValue())->click();
}

class TransCalc : public TChainDatabaseTest {};
} // namespace

TEST_F(TransCalc, InitOpensThePageTheSelectionAllows)
{
    struct Case {
        const char* name;
        TSelectedProperties selection;
        // What Init must return. False means there is nothing to ask, and the page and field of
        // such a case are not looked at.
        bool asks;
        TCalc::TDecoratePage page;
        const char* field; // the active field; "" for none
    };
    // Neighbouring cases differ in little: 1 piece against 4 moves the active field from amount to
    // pieces, and the two with unequal pieces differ only in ASplitEnabled, which decides whether
    // the dialog asks at all.
    const QList<Case> cases = {
        {"one line of 1 piece: reduction on the amount", Selection(tmMove, 1, 1, 25), true, TCalc::dpReduction,
         "rdAmount"},
        {"one line of 4 pieces: reduction on the pieces", Selection(tmMove, 1, 4, 100), true, TCalc::dpReduction,
         "rdPieces"},
        {"unequal pieces from the split view: nothing to ask", Selection(tmMove, 2, 0, 50, false, false), false,
         TCalc::dpMove, ""},
        {"unequal pieces from the line view: the move page", Selection(tmMove, 2, 0, 50, false), true, TCalc::dpMove,
         ""},
        {"a negative price is no reduction", Selection(tmMove, 1, 1, -20), true, TCalc::dpMove, ""},
        {"a split asks the count", Selection(tmSplitCalc, 3, 2, 90), true, TCalc::dpSplit, "rdCount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, since the cases are const and Init takes a pointer it may write through.
        TSelectedProperties s = c.selection;
        TCalc dialog;
        ASSERT_EQ(dialog.Init(&s), c.asks);
        if (!c.asks)
            continue;
        EXPECT_EQ(dialog.ActivePage(), c.page);
        EXPECT_EQ(dialog.ActiveCtrl() ? dialog.ActiveCtrl()->objectName() : QString(), QLatin1String(c.field));
        if (auto* field = qobject_cast<TRCADigital*>(dialog.ActiveCtrl())) {
            // The dialog is never shown here, so isVisible() would be false for each child;
            // isVisibleTo() tells whether the marker would appear along with the dialog.
            EXPECT_TRUE(dialog.Marker(field)->isVisibleTo(&dialog));
        }
        EXPECT_FALSE(dialog.frmNoPad()->sbContinue()->isVisibleTo(&dialog));
    }
}

TEST_F(TransCalc, PiecesAndAmountFollowEachOtherWithinTheSelection)
{
    TSelectedProperties s = Selection(tmMove, 1, 4, 100);
    TCalc dialog;
    ASSERT_TRUE(dialog.Init(&s));
    EXPECT_FALSE(dialog.frmNoPad()->sbSign()->isEnabled()) << "pieces keep their sign";

    // The line has 4 pieces, so 5 is turned down. The field and the entry buffer must both hold 4
    // again, or the next key would build on the refused digit.
    Type(dialog, QStringLiteral("5"));
    EXPECT_EQ(dialog.Pieces(), 4) << "more pieces than the line has are refused";
    EXPECT_EQ(dialog.FHelperBuffer(), QStringLiteral("4"));

    // Clearing first lets the 2 stand alone instead of following what is left in the buffer. Two
    // pieces at 100 / 4 = 25 then make the amount 50.
    dialog.frmNoPad()->sbClear()->click();
    Type(dialog, QStringLiteral("2"));
    EXPECT_EQ(dialog.Pieces(), 2);
    EXPECT_DOUBLE_EQ(dialog.rdAmount()->FloatValue(), 50) << "the amount follows at the unit price";

    dialog.Navigate(ndDown);
    // The sign button works on the active field, so the steps below mean something only once the
    // amount has the focus.
    ASSERT_EQ(dialog.ActiveCtrl(), dialog.rdAmount());
    EXPECT_TRUE(dialog.frmNoPad()->sbSign()->isEnabled());
    dialog.frmNoPad()->sbSign()->click();
    EXPECT_GT(dialog.rdAmount()->FloatValue(), 0) << "an amount of the other sign is refused";
}

TEST_F(TransCalc, DecorateWritesTheChoiceOfTheActivePage)
{
    struct Case {
        const char* name;
        TSelectedProperties selection;
        // What the user does between Init and OK; an empty function confirms the dialog as it
        // opened.
        std::function<void(TCalc&)> enter;
        // 0 pieces in the result stands for the lines as a whole, and a price of 0 for no
        // reduction to an amount. So 2 of 4 pieces gives 2 and 0, while 10 entered against 25
        // gives 0 and 10.
        int pcs;
        double price;
        TTraverseModeTransaction mode;
        int splitTotal;
    };
    const QList<Case> cases = {
        {"pieces 2 of a 4-piece line at 100", Selection(tmMove, 1, 4, 100),
         [](TCalc& d) { Type(d, QStringLiteral("2")); }, 2, 0, tmMove, 0},
        {"the lines' own amount takes the whole lines", Selection(tmMove, 2, 2, 40),
         [](TCalc& d) { d.Navigate(ndDown); }, 0, 0, tmMove, 0},
        {"the lines' own pieces take the whole lines", Selection(tmDelete, 2, 2, 40), [](TCalc&) {}, 0, 0, tmDelete, 0},
        {"another amount is a reduction to that amount", Selection(tmMove, 1, 1, 25),
         [](TCalc& d) { Type(d, QStringLiteral("10")); }, 0, 10, tmMove, 0},
        {"the move page takes the lines whole", Selection(tmMove, 2, 0, 50, false), [](TCalc&) {}, 0, 0, tmMove, 0},
        {"count 3 with total 2: the total follows to 3", Selection(tmSplitCalc, 3, 1, 90),
         [](TCalc& d) { Type(d, QStringLiteral("3")); }, 3, 90, tmSplitCalc, 3},
        {"a total below the count takes the count down", Selection(tmSplitCalc, 3, 4, 90),
         [](TCalc& d) {
             // A split opens on the count, so one step down reaches the total. Typing 3 there
             // pulls the count from 4 down to 3, as the total may not be less than the count.
             d.Navigate(ndDown);
             Type(d, QStringLiteral("3"));
         },
         3, 90, tmSplitCalc, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSelectedProperties s = c.selection;
        // Splits start with a total of 2, so that a typed count of 3 has to push it up.
        s.SplitTotal = c.mode == tmSplitCalc ? 2 : 0;
        TCalc dialog;
        ASSERT_TRUE(dialog.Init(&s));
        c.enter(dialog);
        // Called directly in place of pressing OK, on the same selection Init was given.
        dialog.Decorate(&s);
        EXPECT_TRUE(s.Result);
        EXPECT_EQ(s.Pcs, c.pcs);
        EXPECT_EQ(s.Price, TCurrency::FromDouble(c.price));
        EXPECT_EQ(s.TraverseMode, c.mode);
        if (c.mode == tmSplitCalc) {
            EXPECT_EQ(s.SplitTotal, c.splitTotal);
        }
    }
}

TEST_F(TransCalc, ADisabledPageShowsNotApplicableAndReturns)
{
    TSelectedProperties s = Selection(tmMove, 1, 4, 100);
    TCalc dialog;
    ASSERT_TRUE(dialog.Init(&s));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Reduction on  Folio No : 7"));
    // A selection made for a move has no split page to go to, which is what the step to the right
    // runs into.
    EXPECT_FALSE(dialog.PageEnabled(TCalc::dpSplit));
    QElapsedTimer clock;
    clock.start();
    dialog.Navigate(ndRight);
    // Navigate returns only after the notice has been up for a while, then restores page and
    // title. Only a lower bound is checked, so a slow machine cannot fail the test.
    EXPECT_GE(clock.elapsed(), 450);
    EXPECT_EQ(dialog.ActivePage(), TCalc::dpReduction);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Reduction on  Folio No : 7"));
    // The move page lies left of the reduction and is enabled, so this step stays there and the
    // title follows the page.
    dialog.Navigate(ndLeft);
    EXPECT_EQ(dialog.ActivePage(), TCalc::dpMove);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Move on  Folio No : 7"));
}

TEST_F(TransCalc, TheControllerAsksOnlyWhatCanBeAsked)
{
    struct Case {
        const char* name;
        TSelectedProperties selection;
        int answer; // the modal result the dialog is closed with
        bool shown;
        bool result;
        int pcs;
    };
    // The pieces tell the outcomes apart: taking the lines whole resets 3 to 0, passing the
    // selection on unchanged keeps 5, and cancelling keeps 4 with a false result. The confirmed
    // case leaves all 4 pieces of the line in place, which again is the whole line and gives 0.
    const QList<Case> cases = {
        {"no lines: whole, no dialog", Selection(tmMove, 0, 3, 30), mrOk, false, true, 0},
        {"a deletion that cannot be reduced: whole, no dialog", Selection(tmDelete, 2, 0, 30, false), mrOk, false, true,
         0},
        {"only a move possible: on unchanged", Selection(tmMove, 2, 5, 30, false, false), mrOk, false, true, 5},
        {"cancelled: nothing happens", Selection(tmMove, 1, 4, 100), mrCancel, true, false, 4},
        {"confirmed: the choice is written", Selection(tmDelete, 1, 4, 100), mrOk, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSelectedProperties s = c.selection;
        bool shown = false;
        // The callback takes the place of running the dialog modally: it records that the dialog
        // was reached and returns the case's answer as the modal result, so no window waits for a
        // user.
        TCalc::SelectionNumberPad(s, nullptr, [&](TCalc&) {
            shown = true;
            return c.answer;
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(s.Result, c.result);
        EXPECT_EQ(s.Pcs, c.pcs);
    }
}

} // namespace vendrix
