// Input hooks: a handler that answers swallows the event; otherwise it goes on and
// the post-execute handler hears of it.

#include "controls/ui/Hook.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

TEST(Hook, APreExecuteResultSwallowsTheKeyAndSkipsThePostExecute)
{
    QLineEdit edit;
    edit.show();
    TKeyboardHook hook;
    int pre = 0, post = 0;
    bool swallow = true;
    hook.OnPreExecute = [&](THook*, THookMsg& msg) {
        if (msg.Code == QEvent::KeyPress)
            ++pre;
        msg.Result = swallow ? 1 : 0;
    };
    hook.OnPostExecute = [&](THook*, THookMsg&) { ++post; };
    hook.SetActive(true);
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_EQ(edit.text(), QString());
    EXPECT_EQ(pre, 1);
    EXPECT_EQ(post, 0);

    swallow = false;
    QTest::keyClick(&edit, Qt::Key_B);
    EXPECT_EQ(edit.text(), QStringLiteral("b"));
    EXPECT_EQ(post, 2) << "press and release";

    hook.SetActive(false);
    QTest::keyClick(&edit, Qt::Key_C);
    EXPECT_EQ(pre, 2);
    EXPECT_EQ(edit.text(), QStringLiteral("bc"));
}

TEST(Hook, AMouseClickIsSeenOnceThoughItPassesToTheParent)
{
    QWidget parent;
    QWidget child(&parent);
    child.resize(50, 50);
    parent.show();
    TMouseHook hook;
    int presses = 0;
    hook.OnPreExecute = [&](THook*, THookMsg& msg) { presses += msg.Code == QEvent::MouseButtonPress; };
    hook.SetActive(true);
    QTest::mouseClick(&child, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(presses, 1);
}

TEST(Hook, AKeyAfterItsLastReceiverWasDeletedIsSeen)
{
    // A key closes a dialog; the next key (synthesised keys all carry the time
    // stamp 0) goes to the widget the dialog sat on.
    QWidget parent;
    auto* child = new QLineEdit(&parent);
    parent.show();
    TKeyboardHook hook;
    int releases = 0;
    hook.OnPreExecute = [&](THook*, THookMsg& msg) { releases += msg.Code == QEvent::KeyRelease; };
    hook.SetActive(true);
    QTest::keyRelease(child, Qt::Key_Return);
    delete child;
    QTest::keyRelease(&parent, Qt::Key_Return);
    EXPECT_EQ(releases, 2);
}

} // namespace vendrix
