// The grid folio window's selection rules on snapshots of its line views: which
// rows a traversal visits, the pieces, price and count a reduction may take, the
// physical-delete list and the bill a cancel or reprint takes.

#include "core/OrvantaException.h"
#include "folio/screens/FolioGridSelection.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {
using TSel = TFolioGridSelection;

// The case tables fill the fields by position, so their order matters. The defaults make a
// selected line with no payment kind, no detail rows and no bill.
struct TLine {
    int number;
    int pcs;
    double total;
    bool selected = true;
    int paymentType = 0;
    int waregroupPayment = 0;
    bool details = false;
    int fkInvoice = 0;
};

// Text is built from the number, so a case can tell which row a text came from. Rows keep the
// order of the list, while the traversal visits them from last to first.
TFolioGridRows View(const QList<TLine>& ALines, bool ASplitContent = false)
{
    TFolioGridRows view;
    view.SplitContent = ASplitContent;
    for (const TLine& l : ALines) {
        TFolioGridRow row;
        row.TransactionNumber = l.number;
        row.Pcs = l.pcs;
        row.Total = TCurrency::FromDouble(l.total);
        row.Text = QStringLiteral("Line %1").arg(l.number);
        row.Selected = l.selected;
        row.PaymentType = l.paymentType;
        row.WaregroupPayment = l.waregroupPayment;
        row.HasDetails = l.details;
        row.FkInvoice = l.fkInvoice;
        view.Rows.push_back(row);
    }
    return view;
}
} // namespace

TEST(FolioGridWindowSelection, AMoveTakesPiecesAndPriceTheLinesShare)
{
    struct Case {
        const char* name;
        QList<TLine> lines;
        bool splitContent;
        int pcs;
        double price;
        bool equal;
        int reductionCount;
        bool splitEnabled;
    };
    // The last row is visited first. Pieces count only when the lines share them: 2 and 2 give 2,
    // 2 and 3 give 0. Of two positive totals the smaller is the limit, in either order. With mixed
    // signs the order decides: 100 and then -40 gives 0, but -40 and then 100 stays at -40.
    // EqualPieces is false for a single line.
    const QList<Case> cases = {
        {"2 + 2 pieces: equal", {{1, 2, 50}, {2, 2, 50}}, false, 2, 50, true, 2, true},
        {"2 + 3 pieces: not equal", {{1, 2, 50}, {2, 3, 50}}, false, 0, 50, false, 2, true},
        {"totals 100 and 40", {{1, 1, 100}, {2, 1, 40}}, false, 1, 40, true, 2, true},
        {"totals 40 and 100", {{1, 1, 40}, {2, 1, 100}}, false, 1, 40, true, 2, true},
        {"-40 visited after 100 leaves nothing", {{1, 1, -40}, {2, 1, 100}}, false, 1, 0, true, 2, true},
        {"100 visited after -40 keeps -40", {{1, 1, 100}, {2, 1, -40}}, false, 1, -40, true, 2, true},
        {"one piece with detail rows", {{1, 1, 30, true, 0, 0, true}}, false, 1, 30, false, 1, true},
        {"a sale line from the split view", {{1, 3, 60}}, true, 3, 60, false, 1, false},
        {"a ware-group payment other than a sale", {{1, 2, 60, true, 0, 5}}, false, 0, 0, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFolioGridRows view = View(c.lines, c.splitContent);
        TSelectedProperties s;
        TSel::GetSelectedProperties(&view, tmMove, s, false);
        EXPECT_EQ(s.TraverseMode, tmMove);
        EXPECT_EQ(s.Pcs, c.pcs);
        EXPECT_EQ(s.Price, TCurrency::FromDouble(c.price));
        EXPECT_EQ(s.EqualPieces, c.equal);
        EXPECT_EQ(s.ReductionCount, c.reductionCount);
        EXPECT_EQ(s.SplitEnabled, c.splitEnabled);
        // Items lists the ware-group payment line as well, though it adds nothing to pieces, price
        // or ReductionCount.
        EXPECT_EQ(s.Items.size(), c.lines.size());
    }
}

TEST(FolioGridWindowSelection, AnEmptySelectionTakesAllLinesOrTheNewestBySetting)
{
    struct Case {
        const char* name;
        bool doAll;
        bool descending;
        QStringList items;
        int selectedAfter;
    };
    // The rows are the same in each case and just the flags differ. With the setting on, all three
    // are taken and stay selected. With it off, one is taken and nothing stays selected: the last
    // row, or the first when LinesDescendingOrder puts the newest on top.
    const QList<Case> cases = {
        {"hsNoneSelectedDoAll on: all lines, left selected", true, false, {"3", "2", "1"}, 3},
        {"off, oldest first: the last row", false, false, {"3"}, 0},
        {"off, newest first: the first row", false, true, {"1"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFolioGridRows view = View({{1, 1, 10, false}, {2, 1, 20, false}, {3, 1, 30, false}});
        view.LinesDescendingOrder = c.descending;
        TSelectedProperties s;
        TSel::GetSelectedProperties(&view, tmMove, s, c.doAll);
        EXPECT_EQ(s.Items, c.items);
        EXPECT_EQ(view.SelectedCount(), c.selectedAfter);
    }
    TFolioGridRows view = View({{1, 1, 10, false}, {2, 1, 20, false}});
    TSelectedProperties s;
    TSel::GetSelectedProperties(&view, tmBasic, s, false);
    EXPECT_TRUE(s.Items.isEmpty()) << "tmBasic takes nothing without a selection and the setting";
    TSel::GetSelectedProperties(&view, tmBasic, s, true);
    EXPECT_EQ(s.Items, QStringList({"2", "1"}));
}

TEST(FolioGridWindowSelection, TheTextIsThatOfTheFirstRowAndPaymentKindsAreCollected)
{
    // Visiting from the bottom gives 4, 2, 1, with the row numbered 0 left out. The text is still
    // that of the top row, although it is visited last.
    TFolioGridRows view = View({{1, 1, 10, true, ptLedger}, {2, 1, 20}, {0, 1, 5}, {4, 1, 7, true, ptCreditor}});
    TSelectedProperties s;
    TSel::GetSelectedProperties(&view, tmReceipt, s, false);
    EXPECT_EQ(s.Text, QStringLiteral("Line 1"));
    EXPECT_EQ(s.Items, QStringList({"4", "2", "1"})) << "a row without a transaction number is skipped";
    EXPECT_TRUE(s.PaymentTypeSet.Contains(ptLedger));
    EXPECT_TRUE(s.PaymentTypeSet.Contains(ptCreditor));
    EXPECT_FALSE(s.PaymentTypeSet.Contains(ptVoucher));

    TFolioGridRows second = View({{0, 1, 10}, {2, 1, 20}});
    TSel::GetSelectedProperties(&second, tmSelectionProperties, s, false);
    EXPECT_EQ(s.Text, QStringLiteral(" Reduction"));
}

TEST(FolioGridWindowSelection, ARealDeleteListsEachBillOnceAndThenWhatIdentifiesTheLine)
{
    TFolioGridRows view = View({{1, 1, 10, true, 0, 0, false, 70},
                                {2, 1, 20, true, 0, 0, false, 70},
                                {3, 1, 30, true, 0, 0, false, 0},
                                {4, 1, 30, false, 0, 0, false, 80}});
    view.Rows[0].GlobalTransactionNumber = 501;
    view.Rows[1].PWLN = 9;
    view.Rows[0].HotelCustomerNumber = 1002;
    view.Rows[2].HotelCustomerNumber = 1;
    TSelectedProperties s;
    std::vector<TRealDeleteEntry> entries;
    TSel::GetSelectedProperties(&view, tmRealDelete, s, true, &entries);
    EXPECT_EQ(s.Items, QStringList({"Trans", "PkInvoice", "Product", "Global"}));
    ASSERT_EQ(entries.size(), size_t(4));
    EXPECT_EQ(entries[0].Kind, rdkTransaction);
    EXPECT_EQ(entries[0].Number, 3);
    EXPECT_EQ(entries[1].Kind, rdkInvoice);
    EXPECT_EQ(entries[1].Number, 70);
    EXPECT_EQ(entries[2].Number, 9);
    EXPECT_EQ(entries[3].Number, 501);
    EXPECT_EQ(s.SenderFolioNumber, 1002) << "the last visited line names the hotel";

    TFolioGridRows none = View({{1, 1, 10, false}});
    // The setting is on here, yet tmRealDelete does not widen an empty selection to all lines as
    // tmMove and tmBasic do.
    TSel::GetSelectedProperties(&none, tmRealDelete, s, true, &entries);
    EXPECT_TRUE(s.Items.isEmpty()) << "a physical delete never takes unselected lines";
}

TEST(FolioGridWindowSelection, TheBillOfTheSelectedLinesIsTakenAndTwoBillsAreRefused)
{
    struct Case {
        const char* name;
        QList<TLine> lines;
        int focused;
        TSel::TBillPick pick;
        int line;
    };
    const QList<Case> cases = {
        {"the selected line's bill, not the last row's",
         {{1, 1, 10, true, 0, 0, false, 70}, {2, 1, 10, false, 0, 0, false, 80}},
         1,
         TSel::bpLine,
         1},
        {"an unbilled line beside a billed one takes the bill",
         {{1, 1, 10, true}, {2, 1, 10, true, 0, 0, false, 70}},
         -1,
         TSel::bpLine,
         2},
        {"two bills are refused",
         {{1, 1, 10, true, 0, 0, false, 70}, {2, 1, 10, true, 0, 0, false, 80}},
         -1,
         TSel::bpTwoBills,
         0},
        {"nothing selected: the focused line",
         {{1, 1, 10, false}, {2, 1, 10, false, 0, 0, false, 70}},
         1,
         TSel::bpLine,
         2},
        {"nothing selected and no focus", {{1, 1, 10, false}}, -1, TSel::bpNone, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFolioGridRows view = View(c.lines);
        view.FocusedRow = c.focused;
        // Starting at -1 makes the 0 expected without a pick prove that the call wrote the value.
        int line = -1;
        EXPECT_EQ(TSel::SelectedBillLine(view, line), c.pick);
        EXPECT_EQ(line, c.line);
    }
}

TEST(FolioGridWindowSelection, ExactlyOneLineViewMayHoldTheSelectionAndTheOldTraversalRaises)
{
    // The arguments are the numbers of selected lines in the two views; several lines are fine as
    // long as the other view has none.
    EXPECT_FALSE(TSel::SelectionValid(0, 0));
    EXPECT_TRUE(TSel::SelectionValid(2, 0));
    EXPECT_TRUE(TSel::SelectionValid(0, 1));
    EXPECT_FALSE(TSel::SelectionValid(1, 1));
    try {
        TSel::TraverseSelectionOld(QStringLiteral("TFolioSaleTableForm"));
        FAIL() << "no exception";
    } catch (const EOrvantaException& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("TFolioSaleTableForm.TraverseSelection "
                                                                          "this is old aproach")));
    }
    // A null view is accepted: the result is empty even with the setting on, and the stale item
    // does not survive.
    TSelectedProperties s;
    s.Items << QStringLiteral("stale");
    EXPECT_TRUE(TSel::GetSelectedProperties(nullptr, tmMove, s, true).Items.isEmpty());
}

} // namespace vendrix
