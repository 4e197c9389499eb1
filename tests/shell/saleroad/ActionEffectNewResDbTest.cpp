// Customer search's "New res." from the till's menu: the search closes, the user
// is told that reservations are made in Booking, and the keyboard goes back to the
// till, never to the top bar's Exit; Enter pressed then does not end the program,
// nor does Enter on Exit itself.

#include "SaleRoadPay.h"

#include "shell/TopBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>

namespace vendrix {

namespace {

class ActionEffectNewRes : public SaleRoadPay {
protected:
    TSaleRoadTill* Program() const { return static_cast<TSaleRoadTill*>(Till()); }
};

} // namespace

TEST_P(ActionEffectNewRes, NewResLeavesTheKeyboardOffExitAndEnterEndsNothing)
{
    QAction* search = Till()->findChild<QAction*>(QStringLiteral("aliTKunde"));
    ASSERT_TRUE(search) << "the till's menu has no customer search";
    QString opened;
    bool newRes = false;
    AtNextDialog([&](QWidget* dialog) {
        opened = QString::fromLatin1(dialog->metaObject()->className());
        Picture(QStringLiteral("customer-search"), dialog);
        auto* button = dialog->findChild<QPushButton*>(QStringLiteral("ButtonCancelSearch"));
        if (!button || !button->isVisible()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        newRes = true;
        if (GetParam() == byMouse) {
            Click(button);
        } else {
            // Tab to it and Space.
            for (int i = 0; i < 40 && QApplication::focusWidget() != button; ++i)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Tab);
            if (QApplication::focusWidget() != button) {
                ADD_FAILURE() << "Tab does not reach New res.";
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            QTest::keyClick(button, Qt::Key_Space);
        }
    });
    ChooseMenuItem(search, GetParam());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty() && !QApplication::activeModalWidget(); }, 10000))
        << "the customer search did not open and close: " << opened.toStdString();
    AtNextDialog({});
    EXPECT_EQ(opened, QStringLiteral("vendrix::TCustomerSearchForm"));
    ASSERT_TRUE(newRes) << "the customer search shows no New res.";
    // The card has nothing to open for a reservation without a customer: the user
    // is told that Booking makes it.
    EXPECT_TRUE(prompter.Messages.join(u'|').contains(QStringLiteral("New reservations are made in Booking")))
        << prompter.Messages.join(u'|').toStdString();
    ASSERT_TRUE(IdlePassesRun());
    Picture(QStringLiteral("after-new-res"));
    QWidget* exit = Till()->findChild<QWidget*>(QStringLiteral("ButtonExit"));
    ASSERT_TRUE(exit);
    EXPECT_FALSE(exit->hasFocus()) << "the keyboard fell on Exit";

    // Enter where the keyboard is, and on Exit itself: the till stays.
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : Till();
    QTest::keyClick(focused, Qt::Key_Return);
    ASSERT_TRUE(IdlePassesRun());
    exit->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(exit->hasFocus());
    QTest::keyClick(exit, Qt::Key_Return);
    QTest::keyClick(exit, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(IdlePassesRun());
    EXPECT_TRUE(Till()->isVisible()) << "Enter closed the till: " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(Program()->Ends, 0) << "Enter ended the program";
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, ActionEffectNewRes, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys));

} // namespace vendrix
