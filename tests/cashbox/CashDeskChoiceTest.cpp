// The cash desk choice without its widgets: which box is chosen, when the pad opens
// and the drawer with it, and how typing replaces the stored amount.

#include "cashbox/UserCashDeskXX.h"
#include "data/sets/DataSet.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Drives the cash desk choice by plain calls that stand for key presses and mouse clicks, with
// rows held in memory. Each test builds its boxes with Boxes(), gives the address of the set to a
// TUserCashDeskXX and compares the returned end code, the pad's text and the amount. The set is
// declared before the desk, so it outlives the pointer the desk received. Where a test types into
// the pad, GoUpdateAmount() has to come first, because that call opens the pad for a single box.
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kDigit5 = 96 + 5;
constexpr int kBack = 8;

// The staff links of a user with the boxes' columns, one row per (key, amount).
TRowSet Boxes(const QList<std::pair<int, double>>& ABoxes)
{
    TRowSet rows({{QStringLiteral("FK_CashBox"), ftInteger},
                  {QStringLiteral("FK_Personel"), ftInteger},
                  {QStringLiteral("PK_CashBox"), ftInteger},
                  {QStringLiteral("Name"), ftString, 50},
                  {QStringLiteral("Amount"), ftBCD},
                  {QStringLiteral("CashRegisterMarking"), ftString, 16}});
    // Both key columns get the same number, as in a join of link and box: {4, 250} becomes
    // FK_CashBox 4, user 201, PK_CashBox 4, "Box 4", 250 and "M4". An empty list gives a set that
    // has columns but no rows.
    for (const auto& [key, amount] : ABoxes)
        rows.LoadRow({key, 201, key, QStringLiteral("Box %1").arg(key), amount, QStringLiteral("M%1").arg(key)});
    return rows;
}

} // namespace

TEST(CashDeskChoice, TheStatusLineFollowsTheNumberOfBoxes)
{
    TRowSet none = Boxes({});
    TRowSet one = Boxes({{4, 250}});
    TRowSet two = Boxes({{4, 250}, {5, 0}});
    TUserCashDeskXX empty(&none), single(&one), several(&two);
    EXPECT_TRUE(empty.StatusIsError());
    EXPECT_EQ(empty.StatusText(), QStringLiteral("No User related Fiscal printer CashDesk found. "
                                                 "Setup of CashDesk relation in Staff needed."));
    EXPECT_EQ(empty.StatusHint(), QStringLiteral("Setup of CashDesk relation in Staff needed."));
    EXPECT_EQ(single.StatusText(), QString());
    EXPECT_FALSE(single.StatusIsError());
    EXPECT_EQ(several.StatusText(), QStringLiteral("Several CashDesks found (Register by click in amount column). "
                                                   "Choose one by mouseclick or arrow keys and enter."));
    EXPECT_EQ(several.HiddenFields(),
              (QStringList{QStringLiteral("FK_CashBox"), QStringLiteral("FK_Personel"), QStringLiteral("PK_CashBox")}));
}

TEST(CashDeskChoice, AnEmptyListCancelsOnEnterAndClosesOnAClick)
{
    TRowSet none = Boxes({});
    TUserCashDeskXX desk(&none);
    desk.GoUpdateAmount();
    EXPECT_FALSE(desk.PadVisible());
    // Row -1 stands for no selected row. Enter and a click then end the choice with different
    // codes, and neither yields a box: the id for that row is 0.
    EXPECT_EQ(desk.GridKeyDown(kEnter, -1), cdeCancel);
    EXPECT_EQ(desk.GridMouseDown(-1, false), cdeClose);
    EXPECT_EQ(desk.GetChoosenCashDeskId(-1), 0);
}

TEST(CashDeskChoice, OneBoxInPettyCashModeOpensThePadAndTheDrawerOnce)
{
    TRowSet one = Boxes({{4, 250}});
    TUserCashDeskXX desk(&one);
    int opened = 0;
    // Set before GoUpdateAmount(), since the drawer opens during that call and would otherwise go
    // uncounted.
    desk.OnOpenDrawer = [&] { ++opened; };
    desk.GoUpdateAmount();
    EXPECT_TRUE(desk.PadVisible());
    EXPECT_EQ(desk.PadText(), QStringLiteral("250"));
    EXPECT_EQ(desk.DisplayAmount(), TCurrency::FromInt(250));
    // Opening the pad again does not open the drawer again.
    desk.FillPad(0);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(desk.GetChoosenCashDeskId(0), 4);
}

TEST(CashDeskChoice, TheFirstKeyReplacesTheStoredAmount)
{
    // A case traced: the pad holds "250", the edit adds the typed 5 and has "2505", and
    // PadKeyDown() cuts that down to "5". Enter as first key leaves the stored amount standing,
    // while Escape empties it.
    const struct Case {
        const char* Label;
        int Key;
        const char* PadAfterKey; // the pad's text after it handled the key itself
        const char* Shown;
        long long Amount;
        TCashDeskEnd End;
    } cases[] = {
        {"a digit", kDigit5, "2505", "5", 5, cdeNone},
        {"back", kBack, "25", "", 0, cdeNone},
        {"Enter at once keeps the amount", kEnter, "250", "250", 250, cdeOk},
        {"Escape", kEscape, "250", "", 0, cdeClose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        // A new desk for each case, because the replacing applies to the first key after the pad
        // opened.
        TRowSet one = Boxes({{4, 250}});
        TUserCashDeskXX desk(&one);
        desk.GoUpdateAmount();
        QString pad = QString::fromLatin1(c.PadAfterKey);
        // The pad's text goes in by reference and may come back rewritten, so the next check reads
        // the same variable.
        EXPECT_EQ(desk.PadKeyDown(c.Key, pad), c.End);
        EXPECT_EQ(pad, QString::fromLatin1(c.Shown));
        EXPECT_EQ(desk.DisplayAmount(), TCurrency::FromInt(c.Amount));
    }
    // Keys after the first append.
    TRowSet one = Boxes({{4, 250}});
    TUserCashDeskXX desk(&one);
    desk.GoUpdateAmount();
    QString pad = QStringLiteral("2505");
    desk.PadKeyDown(kDigit5, pad);
    // The first key has left "5" in pad; the appended text makes it "50,5", which the second call
    // must keep whole.
    pad += QStringLiteral("0,5");
    desk.PadKeyDown(kDigit5, pad);
    EXPECT_EQ(pad, QStringLiteral("50,5"));
    EXPECT_EQ(desk.DisplayAmount(), TCurrency::FromString(QStringLiteral("50.5")).value());
    EXPECT_EQ(desk.PadKeyDown(kEnter, pad), cdeOk);
}

TEST(CashDeskChoice, TheGridChoosesOrOpensThePadByMode)
{
    TRowSet two = Boxes({{4, 250}, {5, 12.5}});
    // Without GoUpdateAmount() the desk is in choosing mode, where Enter or a click on a name ends
    // the choice with cdeOk.
    TUserCashDeskXX choosing(&two);
    EXPECT_EQ(choosing.GridMouseDown(1, false), cdeOk) << "a click on a name chooses";
    EXPECT_EQ(choosing.GridKeyDown(kEnter, 1), cdeOk);
    EXPECT_EQ(choosing.GridKeyDown(kEscape, 1), cdeClose);
    EXPECT_EQ(choosing.GridMouseDown(1, true), cdeNone) << "a click on the amount opens the pad";
    // The pad writes the decimal sign as a comma: 12.5 in the row becomes "12,5".
    EXPECT_EQ(choosing.PadText(), QStringLiteral("12,5"));

    TUserCashDeskXX petty(&two);
    petty.GoUpdateAmount();
    EXPECT_FALSE(petty.PadVisible()) << "several boxes: the user chooses first";
    // In petty cash mode the same Enter answers cdeNone, as the choice goes on in the pad for row
    // 0.
    EXPECT_EQ(petty.GridKeyDown(kEnter, 0), cdeNone);
    EXPECT_TRUE(petty.PadVisible());
    EXPECT_EQ(petty.PadText(), QStringLiteral("250"));
}

} // namespace vendrix
