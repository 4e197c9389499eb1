// Placing forms over their parents and the document area, tab orders, drawing
// locks and focus.

#include "FormsTestSupport.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScreen>
#include <gtest/gtest.h>

namespace vendrix {

namespace {
// Checks where TTForm places forms, in which order it tabs through or visits controls, and how it
// treats paint locks and focus. Document wraps a plain widget in a shown subwindow; the calls
// under test take the inner widget, while the resulting position is read from the subwindow.
// Subwindow positions count from the viewport that Client returns, dialog positions from the
// screen. The tests on tab order, locks, focus and walking use bare widgets that are never shown.
QMdiSubWindow* Document(TTestMainWindow& AMain, QRect AGeometry)
{
    auto* form = new QWidget;
    QMdiSubWindow* sub = AMain.area->addSubWindow(form);
    sub->setGeometry(AGeometry);
    sub->show();
    return sub;
}
} // namespace

TEST(FormHelpers, ADialogOverTheMainWindowIsCentredOnItsWholeWindow)
{
    for (QRect at : {QRect(50, 40, 600, 400), QRect(120, 10, 500, 300)}) {
        TTestMainWindow main(at);
        QWidget dialog(main.window.get(), Qt::Dialog);
        dialog.resize(200, 100);
        TTForm::CenterOverParent(main.window.get(), &dialog);
        const QRect m = main.window->frameGeometry();
        // The dialog's centre is its corner plus half of 200 by 100. A difference of 1 allows for
        // rounding when a size is odd.
        EXPECT_NEAR(dialog.x() + 100, m.x() + m.width() / 2, 1);
        EXPECT_NEAR(dialog.y() + 50, m.y() + m.height() / 2, 1);
    }
}

TEST(FormHelpers, ADocumentLargerThanTheClientAreaGoesToTheCornerUnresized)
{
    TTestMainWindow main;
    QMdiSubWindow* sub = Document(main, QRect(30, 30, 900, 700));
    TTForm::CenterOverParent(main.window.get(), sub->widget());
    // A document of 900 by 700 cannot fit a window of 600 by 400, so it moves to the corner and
    // keeps its size.
    EXPECT_EQ(sub->geometry(), QRect(0, 0, 900, 700));
    EXPECT_FALSE(TTForm::ChildFitInMainClientRect(sub->widget()));
    EXPECT_TRUE(TTForm::ChildFitInMainClientRect(nullptr));

    QMdiSubWindow* small = Document(main, QRect(0, 0, 100, 80));
    TTForm::CenterOverParent(main.window.get(), small->widget());
    const QSize client = main.Client()->size();
    EXPECT_EQ(small->pos(), QPoint((client.width() - 100) / 2, (client.height() - 80) / 2));
    EXPECT_TRUE(TTForm::ChildFitInMainClientRect(small->widget()));
}

TEST(FormHelpers, ADialogOverADocumentIsCentredOnItOnTheScreen)
{
    TTestMainWindow main;
    QMdiSubWindow* sub = Document(main, QRect(40, 30, 300, 200));
    QWidget dialog(sub->widget(), Qt::Dialog);
    dialog.resize(100, 60);
    TTForm::CenterOverParent(sub->widget(), &dialog);
    const QPoint origin = main.Client()->mapToGlobal(QPoint(0, 0));
    // Inside the document the dialog is set in by (300 - 100) / 2 = 100 and (200 - 60) / 2 = 70.
    // The document's own 40 and 30 count from the viewport, so the viewport's screen origin is
    // added.
    EXPECT_EQ(dialog.pos(), QPoint(40 + origin.x() + 100, 30 + origin.y() + 70));
}

TEST(FormHelpers, ADialogOverAFormOfItsOwnIsCentredOnIt)
{
    TTestMainWindow main;
    QWidget form(main.window.get(), Qt::Dialog);
    form.setGeometry(300, 200, 400, 300);
    QWidget dialog(&form, Qt::Dialog);
    dialog.resize(100, 50);
    TTForm::CenterOverParent(&form, &dialog);
    EXPECT_EQ(dialog.pos(), QPoint(300 + 150, 200 + 125)) << "not shifted by the document area's origin";
}

TEST(FormHelpers, AFormWithoutOwnerOverAnotherIsCentredOnTheDesktop)
{
    QWidget parent;
    parent.setGeometry(10, 10, 200, 200);
    QWidget form;
    form.resize(100, 50);
    TTForm::CenterOverParent(&parent, &form);
    const QRect desk = parent.screen()->geometry();
    // The desktop counts as 6 smaller each way. On a 1920 by 1080 screen starting at 0, x is (1920
    // - 6 - 100) / 2 = 907 and y is (1080 - 6 - 50) / 2 = 512.
    EXPECT_EQ(form.pos(), QPoint(desk.left() + (desk.width() - 6 - 100) / 2, desk.top() + (desk.height() - 6 - 50) / 2));
}

TEST(FormHelpers, TheDocumentAreaPlacements)
{
    TTestMainWindow main(QRect(0, 0, 600, 400));
    const QSize client = main.Client()->size();
    QMdiSubWindow* tall = Document(main, QRect(0, 0, 100, client.height() + 200));
    TTForm::CenterOverParentMDIForm(main.window.get(), tall->widget());
    EXPECT_EQ(tall->y(), 0);
    // This placement cuts a form that is too tall down to the client height, unlike
    // CenterOverParent, which leaves the size alone.
    EXPECT_EQ(tall->height(), client.height());

    QMdiSubWindow* sub = Document(main, QRect(10, 10, 100, 100));
    TTForm::Maximize(main.window.get(), sub->widget());
    EXPECT_EQ(sub->geometry(), QRect(QPoint(0, 0), client));
}

TEST(FormHelpers, TabOrdersByRowsAndByColumns)
{
    QWidget panel;
    QLineEdit a(&panel), b(&panel), c(&panel);
    a.move(100, 10);
    b.move(5, 10);
    c.move(0, 40);
    TTForm::SetChildTaborders(&panel);
    // By rows, b at (5, 10) comes before a at (100, 10), and c at y 40 is last. The extra
    // parentheses keep the macro from splitting the lists at their commas.
    EXPECT_EQ((QList<int>{TTForm::TabOrder(&a), TTForm::TabOrder(&b), TTForm::TabOrder(&c)}), (QList<int>{1, 0, 2}));
    EXPECT_EQ(b.nextInFocusChain(), &a);
    EXPECT_EQ(a.nextInFocusChain(), &c);
    TTForm::SetChildTabordersLEFT(&panel);
    // By columns only the left edge matters here: c at 0, b at 5, a at 100.
    EXPECT_EQ((QList<int>{TTForm::TabOrder(&a), TTForm::TabOrder(&b), TTForm::TabOrder(&c)}), (QList<int>{2, 1, 0}));
}

TEST(FormHelpers, OneResumeUndoesAnyNumberOfPaintLocks)
{
    QWidget w;
    TTForm::LockControlPaint(&w, true);
    TTForm::LockControlPaint(&w, true);
    EXPECT_FALSE(w.updatesEnabled());
    // The lock is a switch, not a counter, so nested callers cannot rely on an outer lock
    // surviving an inner release.
    TTForm::LockControlPaint(&w, false);
    EXPECT_TRUE(w.updatesEnabled());
}

TEST(FormHelpers, AControlOfAHiddenFormIsNotFocusedButItsCaretMoves)
{
    QWidget form;
    QLineEdit edit(QStringLiteral("Room 101"), &form);
    edit.setCursorPosition(0);
    TTForm::SetControlFocus(&edit, true);
    EXPECT_FALSE(edit.hasFocus());
    // The text has 8 characters, so the caret has moved from the start to the end.
    EXPECT_EQ(edit.cursorPosition(), 8);
    // A null control is accepted and the call simply returns.
    TTForm::SetControlFocus(nullptr, true);
}

TEST(FormHelpers, ChildControlsAreWalkedParentsFirst)
{
    QWidget root;
    QWidget a(&root);
    QWidget a1(&a);
    QWidget b(&root);
    a.setObjectName("a");
    a1.setObjectName("a1");
    b.setObjectName("b");
    QStringList seen;
    TTForm::mapParentWinControlsReq(&root, [&seen](QWidget* w) { seen << w->objectName(); });
    // The walk goes depth first, so a1 comes before its parent's sibling b; the root itself is not
    // visited.
    EXPECT_EQ(seen, (QStringList{"a", "a1", "b"}));
}

} // namespace vendrix
