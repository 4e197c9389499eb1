// The checked combo box: the result in tick order, its display and quoting, the
// length limit, the drop-down's lines and placement, and the drop button that
// closes what it opened.

#include "controls/ui/CheckedComboBox.h"
#include "core/Dialog.h"
#include "support/RecordingPrompter.h"

#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

struct TPrompterScope {
    TRecordingPrompter Prompter;
    TPrompterScope() { TDialog::SetPrompter(&Prompter); }
    ~TPrompterScope() { TDialog::SetPrompter(nullptr); }
};

// A user's click on the tick of item AIndex.
void ClickTick(TCheckedComboBox& ACombo, int AIndex)
{
    QListWidgetItem* item = ACombo.CheckListBox()->item(AIndex);
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace

TEST(CheckedComboBox, TheEditShowsTheTicksInTickOrderOrItemOrderAndTextQuotesThem)
{
    struct TCase {
        const char* name;
        QList<int> clicks; // item indexes of A, B, C clicked in turn
        bool sortDisplay;
        bool dontAllowUncheck;
        TCHBQuoteStyle quotes;
        QString shown;
        QString text;
        QList<bool> ticks;
        int changes;
    };
    const QList<TCase> cases = {
        {"B then A", {1, 0}, false, false, qsNone, "B,A", "B,A", {true, true, false}, 2},
        {"B then A sorted", {1, 0}, true, false, qsNone, "A,B", "B,A", {true, true, false}, 2},
        {"middle untick", {0, 1, 2, 1}, false, false, qsNone, "A,C", "A,C", {true, false, true}, 4},
        {"first untick", {0, 1, 2, 0}, false, false, qsNone, "B,C", "B,C", {false, true, true}, 4},
        {"only untick", {2, 2}, false, false, qsNone, "<none>", "", {false, false, false}, 2},
        {"no uncheck", {0, 0}, false, true, qsNone, "A", "A", {true, false, false}, 2},
        {"double quotes", {0, 1}, false, false, qsDouble, "A,B", "\"A\",\"B\"", {true, true, false}, 2},
        {"single quotes", {2, 0}, false, false, qsSingle, "C,A", "'C','A'", {true, false, true}, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TCheckedComboBox combo;
        combo.SetItems({"A", "B", "C"});
        combo.SetSortDisplay(c.sortDisplay);
        combo.DontAllowUncheck = c.dontAllowUncheck;
        combo.QuoteStyle = c.quotes;
        int changes = 0;
        combo.OnChange = [&](TCheckedComboBox*) { ++changes; };
        for (int index : c.clicks)
            ClickTick(combo, index);
        EXPECT_EQ(combo.Edit()->text(), c.shown);
        EXPECT_EQ(combo.Text(), c.text);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(combo.GetChecked(i), c.ticks[i]) << i;
        EXPECT_EQ(changes, c.changes);
    }
}

TEST(CheckedComboBox, CheckOperationsChangeOnlyWhatTheyChangeAndNewItemsDropEveryTick)
{
    TCheckedComboBox combo;
    combo.SetEmptyValue(QStringLiteral("<Seatings>"));
    combo.SetItems({"Window", "Terrace", "Bar"});
    int changes = 0;
    combo.OnChange = [&](TCheckedComboBox*) { ++changes; };

    combo.SetChecked(3, true);
    combo.SetChecked(-1, true);
    combo.SetChecked(0, false);
    EXPECT_EQ(changes, 0) << "out of range or unchanged: nothing happens";
    EXPECT_FALSE(combo.GetChecked(7));

    combo.SetChecked(2, true);
    combo.SetChecked(0, true);
    EXPECT_EQ(combo.Edit()->text(), QStringLiteral("Bar,Window"));
    EXPECT_EQ(combo.CheckedCount(), 2);
    combo.UpdateHeaderText();
    EXPECT_EQ(combo.Result(), QStringLiteral("Window,Bar")) << "rebuilt in item order";
    combo.SetCheckedAll();
    EXPECT_EQ(combo.Text(), QStringLiteral("Window,Terrace,Bar"));
    combo.SetUnCheckedAll();
    EXPECT_EQ(combo.Edit()->text(), QStringLiteral("<Seatings>"));
    EXPECT_EQ(combo.CheckedCount(), 0);
    EXPECT_EQ(changes, 5);

    combo.SetChecked(1, true);
    combo.SetSorted(true);
    EXPECT_EQ(combo.Items(), (QStringList{"Bar", "Terrace", "Window"}));
    EXPECT_EQ(combo.CheckedCount(), 0);
    EXPECT_TRUE(combo.Text().isEmpty());
    combo.Clear();
    EXPECT_EQ(combo.CheckListBox()->count(), 0);
    EXPECT_EQ(combo.Version(), QStringLiteral("1.9"));
}

TEST(CheckedComboBox, ATickThatWouldOverfillTheResultIsRefusedAndTakenBackInTheList)
{
    TPrompterScope prompter;
    TCheckedComboBox combo;
    const QString longA(40000, QLatin1Char('a'));
    const QString longB(25534, QLatin1Char('b')); // 40000 + 1 + 25534 = 65535
    combo.SetItems({longA, longB, "c"});
    int changes = 0;
    combo.OnChange = [&](TCheckedComboBox*) { ++changes; };
    ClickTick(combo, 0);
    ClickTick(combo, 1);
    EXPECT_EQ(prompter.Prompter.Messages, QStringList{"There is no room for Selected"});
    EXPECT_FALSE(combo.GetChecked(1)) << "the list never shows a tick the result lacks";
    EXPECT_EQ(combo.Result(), longA);
    EXPECT_EQ(changes, 2);

    combo.SetChecked(1, true);
    EXPECT_FALSE(combo.GetChecked(1));
    EXPECT_EQ(changes, 2);
    combo.SetChecked(2, true);
    EXPECT_EQ(combo.Result(), longA + QStringLiteral(",c"));
}

TEST(CheckedComboBox, TheDropDownOpensSixToTenLinesBelowOrAboveNearTheScreensBottom)
{
    QWidget form;
    form.setGeometry(50, 50, 300, 100);
    TCheckedComboBox combo(&form);
    combo.move(10, 10);
    form.show();

    combo.SetDropDownLines(12);
    EXPECT_EQ(combo.DropDownLines(), 6);
    combo.SetDropDownLines(8);
    EXPECT_EQ(combo.DropDownLines(), 8);

    QStringList thirty;
    for (int i = 1; i <= 30; ++i)
        thirty << QStringLiteral("Table %1").arg(i);
    combo.SetItems(thirty);
    combo.SetColumns(2);
    int clicks = 0;
    combo.OnClick = [&](TCheckedComboBox*) { ++clicks; };
    QTest::mouseClick(combo.DropButton(), Qt::LeftButton);
    ASSERT_TRUE(combo.IsDroppedDown());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo.DropDownLines(), 10) << "30 / 2 + 1 kept within 6 to 10";
    const QRect below = combo.DropDownForm()->geometry();
    EXPECT_EQ(below.height(), combo.CheckListBox()->sizeHintForRow(0) * 10 + 2);
    EXPECT_EQ(below.top(), combo.mapToGlobal(QPoint(0, combo.height())).y());
    EXPECT_EQ(below.left(), combo.mapToGlobal(QPoint(0, 0)).x());
    EXPECT_EQ(below.width(), combo.width());
    combo.DropDownForm()->grab().save(QDir::temp().filePath(QStringLiteral("CheckedComboBoxDropDown.png")));
    combo.CloseUp();

    combo.DropLeft = true;
    combo.DropWidthOverride = 200;
    const QRect screen = form.screen()->geometry();
    form.move(50, screen.bottom() - 60);
    QCoreApplication::processEvents();
    const QRect above = combo.DropDownGeometry(screen);
    EXPECT_EQ(above.bottom() + 1, combo.mapToGlobal(QPoint(0, 0)).y()) << "opens above the control";
    EXPECT_EQ(above.width(), 200);
    EXPECT_EQ(above.left(), combo.mapToGlobal(QPoint(0, 0)).x() + combo.Edit()->width() +
                                combo.DropButton()->width() - 200 + 2);
}

TEST(CheckedComboBox, ThePressOnTheDropButtonThatClosesTheDropDownDoesNotReopenIt)
{
    QWidget form;
    form.resize(300, 100);
    TCheckedComboBox combo(&form);
    combo.SetItems({"A", "B"});
    form.show();
    int closeUps = 0;
    combo.OnCloseUp = [&](TCheckedComboBox*) { ++closeUps; };

    QTest::mouseClick(combo.DropButton(), Qt::LeftButton);
    ASSERT_TRUE(combo.IsDroppedDown());
    // The press lands on the drop button: the drop-down loses the activation first.
    QCursor::setPos(combo.DropButton()->mapToGlobal(combo.DropButton()->rect().center()));
    combo.CloseUp();
    QTest::mouseClick(combo.DropButton(), Qt::LeftButton);
    EXPECT_FALSE(combo.IsDroppedDown());
    EXPECT_EQ(closeUps, 1);
    QTest::mouseClick(combo.DropButton(), Qt::LeftButton);
    EXPECT_TRUE(combo.IsDroppedDown()) << "the next click opens again";

    QTest::keyClick(combo.CheckListBox(), Qt::Key_Escape);
    EXPECT_FALSE(combo.IsDroppedDown());
    EXPECT_EQ(closeUps, 2);

    combo.SetChecked(1, true);
    combo.SetChecked(0, true);
    form.grab().save(QDir::temp().filePath(QStringLiteral("CheckedComboBox.png")));
}

} // namespace vendrix
