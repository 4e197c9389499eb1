// The controls the cashier meets before and beside a sale: each one offered does
// something (a dialog, a message) and one with nothing to work on is greyed. The
// till is started on the sample hotel with no window open (the start screen);
// Discount follows the window in front as it comes and goes; the till's own
// Program item keeps the till's window as the cashier left it, full screen too.

#include "SaleRoadPay.h"

#include "login/ui/FormLogin.h"
#include "support/RecordingPrintSpooler.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>

namespace vendrix {

namespace {

class ActionEffectStartScreen : public SaleRoadPay {
protected:
    TRecordingPrintSpooler FSpooler{QStringList{QStringLiteral("cash-drawer")}};

    QAction* Action(const char* AName) { return Till()->findChild<QAction*>(QString::fromLatin1(AName)); }

    // The registered menu item that opens AClassName.
    QAction* MenuItem(const char* AClassName)
    {
        for (QAction* action : Till()->findChildren<QAction*>())
            if (action->data().toString() == QLatin1String(AClassName))
                return action;
        return nullptr;
    }

    // Presses the control named AKey (a button, a picture or heading by the mouse,
    // a menu item through its menu): "greyed" when it is not offered, else the
    // dialogs that opened and the messages that were given, as "dialog:<class>"
    // and "message:<first line>".
    QString PressOffered(const QString& AKey)
    {
        QWidget* widget = Till()->findChild<QWidget*>(AKey);
        QAction* action = widget ? nullptr : MenuItem(AKey.toLatin1().constData());
        if (!widget && !action)
            action = Till()->findChild<QAction*>(AKey);
        if (!widget && !action)
            return QStringLiteral("missing");
        if (widget ? !widget->isVisible() : !action->isVisible())
            return QStringLiteral("hidden");
        if (widget ? !widget->isEnabled() : !action->isEnabled())
            return QStringLiteral("greyed");
        QStringList seen;
        const qsizetype messages = prompter.Messages.size();
        AtNextDialog([&seen](QWidget* ADialog) {
            seen << QStringLiteral("dialog:") + QString::fromLatin1(ADialog->metaObject()->className());
            QTest::keyClick(ADialog, Qt::Key_Escape);
            if (ADialog->isVisible())
                ADialog->close();
        });
        if (action)
            ChooseMenuItem(action, byMouse);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            Click(button);
        else
            QTest::mouseClick(widget, Qt::LeftButton);
        (void)QTest::qWaitFor([&] { return !seen.isEmpty() || prompter.Messages.size() > messages; }, 3000);
        AtNextDialog({});
        for (qsizetype i = messages; i < prompter.Messages.size(); ++i)
            seen << QStringLiteral("message:") + prompter.Messages.at(i).section(u'\n', 0, 0).trimmed();
        return seen.join(QStringLiteral(", "));
    }
};

} // namespace

TEST_P(ActionEffectStartScreen, EveryControlOfferedOnTheStartScreenActsOrIsGreyed)
{
    ASSERT_TRUE(Till()->MdiArea()->subWindowList().isEmpty()) << "the till starts with a window open";
    const struct {
        const char* Key;
        const char* Effect;
    } cases[] = {
        // Nothing in front to post to or to press Return in.
        {"PanelWarePlan", "greyed"},
        {"tsEnterButton", "greyed"},
        {"aliFolioDiscount", "greyed"},
        // The maker's and the module's pictures tell about the program.
        {"imgMain", "dialog:vendrix::TAboutBox"},
        {"imgModuleLogo", "dialog:vendrix::TAboutBox"},
        // The right bar's Reports heading starts the report program, as Program › Reports.
        {"canpanReport", "message:You have no access to this part of Orvanta!"},
        // The number series are the master login's: greyed for the cashier.
        {"TIdentitySetupForm", "greyed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(PressOffered(QString::fromLatin1(c.Key)).toStdString(), c.Effect);
        for (QMdiSubWindow* sub : Till()->MdiArea()->subWindowList())
            sub->close();
        QCoreApplication::processEvents();
    }
    Picture(QStringLiteral("start-screen"));
}

TEST_P(ActionEffectStartScreen, DiscountIsOfferedExactlyWhileTheSaleIsInFront)
{
    QAction* discount = Action("aliFolioDiscount");
    ASSERT_TRUE(discount);
    EXPECT_FALSE(discount->isEnabled()) << "Discount is offered with no sale";
    TFolioCommonForm* sale = OpenSalesFolio();
    ASSERT_TRUE(sale);
    SellTwoWares(sale);
    ASSERT_FALSE(HasFatalFailure());
    auto* saleSub = qobject_cast<QMdiSubWindow*>(sale->parentWidget());
    ASSERT_TRUE(saleSub);
    QPointer<QMdiSubWindow> rooms;
    // Each step as the cashier takes it, and whether Discount is offered at once
    // after it (no idle pass between).
    const struct {
        const char* Step;
        std::function<void()> Do;
        bool Offered;
    } steps[] = {
        {"the sale in front", [&] { Till()->MdiArea()->setActiveSubWindow(saleSub); }, true},
        {"the room list opened over the sale",
         [&] {
             ChooseMenuItem(MenuItem("TformSelectRoom"), byMouse);
             ASSERT_TRUE(QTest::qWaitFor([&] { return (rooms = Till()->MdiArea()->activeSubWindow()) != saleSub; }));
         },
         false},
        {"the sale brought back in front", [&] { Till()->MdiArea()->setActiveSubWindow(saleSub); }, true},
        // The second switch finds the list the sale set aside.
        {"the room list chosen again over the sale",
         [&] {
             ChooseMenuItem(MenuItem("TformSelectRoom"), byMouse);
             ASSERT_TRUE(QTest::qWaitFor([&] { return Till()->MdiArea()->activeSubWindow() == rooms; }))
                 << "the list stays behind the sale";
             EXPECT_TRUE(rooms->isVisible());
         },
         false},
        {"the sale brought back in front a second time", [&] { Till()->MdiArea()->setActiveSubWindow(saleSub); }, true},
        {"the room list closed", [&] { rooms->close(); }, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Step);
        s.Do();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(QTest::qWaitFor([&] { return discount->isEnabled() == s.Offered; }, 3000))
            << "Discount is " << (discount->isEnabled() ? "offered" : "greyed");
    }
    // Offered with the sale in front, it acts.
    ASSERT_EQ(Till()->MdiArea()->activeSubWindow(), saleSub);
    EXPECT_EQ(PressOffered(QStringLiteral("dxBarLargeButtonDiscount")).toStdString(),
              "message:Selection consisting of items from several views or none, is invalid.");
}

TEST_P(ActionEffectStartScreen, TheTillsOwnProgramItemKeepsTheWindowFullScreenOrMaximisesIt)
{
    QAction* own = Action("aliProgramVendrix");
    ASSERT_TRUE(own);
    const struct {
        const char* Left;
        std::function<void()> Leave;
        bool FullScreen;
        bool Maximized;
    } cases[] = {
        {"full screen", [this] { Till()->showFullScreen(); }, true, false},
        {"smaller", [this] { Till()->showNormal(); }, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Left);
        c.Leave();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Till()->isFullScreen() == c.FullScreen; }, 3000));
        // F3, as the cashier presses it.
        QTest::keyClick(Till(), Qt::Key_F3);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Till()->isMaximized() == c.Maximized; }, 3000))
            << "maximised: " << Till()->isMaximized();
        EXPECT_EQ(Till()->isFullScreen(), c.FullScreen);
        EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, ActionEffectStartScreen, ::testing::Values(TSaleRoad::byMouse));

} // namespace vendrix
