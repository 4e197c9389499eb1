#pragma once

// The fixture of the road of a sale after the login, by the mouse or by keys
// alone (the case's parameter): it opens the sales folio and presses the
// buttons a cashier presses, and reads the store's figures to compare with what
// the window shows.

#include "SaleRoadHarness.h"

#include "controls/ui/ColorSpeedButton.h"
#include "controls/ui/SpeedButtonPanel.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/store/FolioFX.h"
#include "login/ui/FormLogin.h"
#include "session/LoginSMX.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <functional>

namespace vendrix {

class SaleRoadSale : public TSaleRoad, public ::testing::WithParamInterface<TSaleRoad::TBy> {
protected:
    void SetUp() override
    {
        TSaleRoad::SetUp();
        if (HasFatalFailure())
            return;
        BeforeTheTillStarts();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Start([this](TFormLogin* dialog) { LogIn(dialog, GetParam()); }));
        ASSERT_TRUE(QTest::qWaitForWindowActive(Till()));
    }

    // The sample hotel is written and the till not started yet: a suite sets up
    // the more it needs here, as the hotel's staff would before the day's first sale.
    virtual void BeforeTheTillStarts() {}
    // The hotel's staff give the cashier the hotel set-up right the set-up windows need.
    void GrantTheCashierHotelSetUp()
    {
        db.Exec(QStringLiteral("UPDATE PersonelAccess SET Access = %1 WHERE UserIdNumber = %2 AND AreaNumber = %3"
                               " AND AreaFunctionNumber = %4")
                    .arg(int(alReadWrite))
                    .arg(sample.UserIDNumber)
                    .arg(int(ppSelector))
                    .arg(int(afExecHotelSetUp)));
    }

    // The hotel's staff give the cashier read-write access to the report right
    // ARight of the Vendrix module.
    void GrantTheCashierReport(int ARight) { GrantTheCashier(int(ppVendrix), ARight); }

    // The hotel's staff give the cashier read-write access to the right AFunction
    // of the module AArea.
    void GrantTheCashier(int AArea, int AFunction)
    {
        db.Exec(QStringLiteral("DELETE FROM PersonelAccess WHERE UserIdNumber = %1 AND AreaNumber = %2 AND"
                               " AreaFunctionNumber = %3")
                    .arg(sample.UserIDNumber)
                    .arg(AArea)
                    .arg(AFunction));
        db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                               " VALUES (%1, %2, %3, %4)")
                    .arg(sample.UserIDNumber)
                    .arg(AArea)
                    .arg(AFunction)
                    .arg(int(alReadWrite)));
    }
    // The till's active document window when it is a TWindow.
    template <typename TWindow>
    TWindow* ActiveDocument() const
    {
        QMdiSubWindow* sub = Till()->MdiArea() ? Till()->MdiArea()->activeSubWindow() : nullptr;
        return sub ? qobject_cast<TWindow*>(sub->widget()) : nullptr;
    }

    // Offscreen, a menu worked by keys keeps the platform's activation after it
    // closed, and the grid's editor loses the keyboard to it at once; under Xvfb
    // the desktop gives the till the keyboard back as it does for a person.
    bool KeysNeedAnXServer() const
    {
        return GetParam() == byKeys && QGuiApplication::platformName() == QLatin1String("offscreen");
    }

    // The window a menu's entry opened, as the till's active document.
    template <typename TWindow>
    TWindow* OpenedWindow(const char* AWhat)
    {
        TWindow* window = nullptr;
        const bool opened = QTest::qWaitFor(
            [&] {
                QMdiSubWindow* sub = Till()->MdiArea()->activeSubWindow();
                return sub && (window = qobject_cast<TWindow*>(sub->widget())) != nullptr;
            },
            5000);
        EXPECT_TRUE(opened) << AWhat << " did not open " << prompter.Messages.join(u'|').toStdString();
        return window;
    }
    // The top bar's button AButton clicked, and the window it opened.
    template <typename TWindow>
    TWindow* OpenFromTopBar(const char* AButton, const char* AWhat)
    {
        auto* button = Till()->findChild<QWidget*>(QString::fromLatin1(AButton));
        EXPECT_TRUE(button && button->isVisible()) << AWhat << " is not offered";
        if (!button)
            return nullptr;
        Click(button);
        return OpenedWindow<TWindow>(AWhat);
    }

    // The top bar's PreCharge, and "Continue" in the pre-charge dialog it opens
    // (pictured as step 3): the dialog's class name with what AAtDialog adds to
    // it while the dialog is up, once no dialog is open any more; empty when none
    // opened.
    QString PreChargeAndContinue(const std::function<QString()>& AAtDialog = {})
    {
        QString seen;
        AtNextDialog([&](QWidget* ADialog) {
            seen = QString::fromLatin1(ADialog->metaObject()->className());
            if (AAtDialog)
                seen += AAtDialog();
            Picture(QStringLiteral("3-pre-charge-dialog"), ADialog);
            auto* carryOn = ADialog->findChild<QPushButton*>(QStringLiteral("SaveButton"));
            if (!carryOn) {
                seen += QStringLiteral(" without Continue");
                ADialog->close();
                return;
            }
            if (GetParam() == byMouse) {
                Click(carryOn);
            } else {
                carryOn->setFocus();
                QTest::keyClick(carryOn, Qt::Key_Space);
            }
        });
        auto* button = Till()->findChild<QWidget*>(QStringLiteral("ButtonPreCharge"));
        EXPECT_TRUE(button && button->isVisible()) << "PreCharge is not offered";
        if (!button || !button->isVisible())
            return seen;
        EXPECT_TRUE(QTest::qWaitFor([button] { return button->isEnabled(); }, 5000)) << "PreCharge stays disabled";
        if (GetParam() == byMouse) {
            Click(button);
        } else {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty() && !QApplication::activeModalWidget(); }, 10000))
            << seen.toStdString() << " | " << prompter.Messages.join(u'|').toStdString();
        return seen;
    }

    TFolioCommonForm* ActiveFolioWindow() const
    {
        QMdiSubWindow* sub = Till()->MdiArea() ? Till()->MdiArea()->activeSubWindow() : nullptr;
        return sub ? qobject_cast<TFolioCommonForm*>(sub->widget()) : nullptr;
    }

    // A top bar action by its button: clicked, or its key typed where the focus
    // is.
    void Press(const char* AButton, const char* AAction)
    {
        auto* button = Till()->findChild<QWidget*>(QString::fromLatin1(AButton));
        ASSERT_TRUE(button && button->isVisible()) << AButton << " is not shown";
        // The cashier presses it once it is offered: an action the last posting
        // disabled waits for the next action update.
        ASSERT_TRUE(QTest::qWaitFor([button] { return button->isEnabled(); }, 5000)) << AButton << " stays disabled";
        if (GetParam() == byMouse) {
            Click(button);
            return;
        }
        const QKeySequence key = TMainForm::SaleKey(QString::fromLatin1(AAction));
        ASSERT_FALSE(key.isEmpty()) << AAction << " has no key: this step needs the mouse";
        // Under a real display the window manager hands the keyboard over a moment
        // after the window shows; with no control focused the keys go to the
        // active window itself, as the last child window's close leaves it.
        QWidget* focused = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return (focused = QApplication::focusWidget() ? QApplication::focusWidget()
                                                              : QApplication::activeWindow())
                       != nullptr;
            },
            5000))
            << "nothing has the keyboard";
        QTest::keySequence(focused, key);
    }

    // Step 1's start: Sales opens a sales folio window, the active child.
    TFolioCommonForm* OpenSalesFolio()
    {
        Press("ButtonSales", "ActionSales");
        if (HasFatalFailure())
            return nullptr;
        TFolioCommonForm* window = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (window = ActiveFolioWindow()) != nullptr; }))
            << "Sales opened no folio window";
        if (!window)
            return nullptr;
        TFolioMX& manager = window->FolioXX()->FolioMX();
        EXPECT_EQ(manager.FolioType(), ftSales);
        // The folio's lock is probed as it opens; the new sale is the cashier's.
        EXPECT_TRUE(QTest::qWaitFor([&] { return manager.PendingLockProbes() == 0; }));
        EXPECT_FALSE(manager.FolioLocked()) << "the new sales folio opened read only";
        // The service menu is for support staff (the master login), not for the cashier.
        const auto* service = window->findChild<QMenuBar*>(QStringLiteral("MainMenuService"));
        const bool master = GetLoginSMX()->IsMasterLogin();
        EXPECT_EQ(service && !service->isHidden(), master)
            << (master ? "the master's folio window hides the service menu"
                       : "the cashier's folio window shows the service menu");
        EXPECT_FALSE(window->windowTitle().contains(QStringLiteral("(Read only)")))
            << "the caption still says read only: " << window->windowTitle().toStdString();
        // The cashier's next keys are the sale's.
        QWidget* focused = QApplication::focusWidget();
        EXPECT_TRUE(focused && (focused == window || window->isAncestorOf(focused)))
            << "the new folio window does not have the keyboard";
        Picture(QStringLiteral("3-sales-folio"));
        return window;
    }

    TDataSpeedButtonPanel* Panel(const char* AName) const
    {
        return Till()->findChild<TDataSpeedButtonPanel*>(QString::fromLatin1(AName));
    }

    // The ware buttons of the bar's first group, which the cashier clicks first.
    // None when the column shows no group or no ware.
    QList<TColorSpeedButton*> WareButtons()
    {
        TDataSpeedButtonPanel* groups = Panel("DSBPanelWareGroups");
        TDataSpeedButtonPanel* wares = Panel("DSBPanelWares");
        if (!groups || !wares || groups->Buttons().isEmpty())
            return {};
        if (GetParam() == byMouse) {
            Click(groups->Buttons().first());
        } else {
            // Shift+Tab from the folio window back to the groups, the arrows up to
            // the first one, and Enter.
            TabTo(groups, Qt::Key_Backtab);
            if (HasFatalFailure())
                return {};
            ArrowTo(groups->Buttons().first());
            if (HasFatalFailure())
                return {};
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        EXPECT_TRUE(QTest::qWaitFor([wares] { return !wares->Buttons().isEmpty(); }, 2000))
            << "the first ware group shows no wares";
        return wares->Buttons();
    }

    // Presses a ware button: a click, or Tab from the groups to the wares, the
    // arrows to the button and Enter. A pieces pad that follows (for a ware that
    // asks for one) takes its one piece at the ware's price with Enter (its
    // button, or the key).
    void PressWare(int AIndex)
    {
        TDataSpeedButtonPanel* wares = Panel("DSBPanelWares");
        ASSERT_GT(wares->Buttons().size(), AIndex);
        AtNextDialog([this](QWidget* pad) {
            Picture(QStringLiteral("4-pieces-pad"), pad);
            if (GetParam() == byMouse) {
                for (QAbstractButton* button : pad->findChildren<QAbstractButton*>())
                    if (button->isVisible() && button->text() == QLatin1String("Enter")) {
                        Click(button);
                        return;
                    }
                ADD_FAILURE() << "the pieces pad shows no Enter button";
            } else {
                QWidget* focused = QApplication::focusWidget();
                QTest::keyClick(focused ? focused : pad, Qt::Key_Return);
            }
        });
        const auto padDone = qScopeGuard([this] { AtNextDialog({}); });
        if (GetParam() == byMouse) {
            Click(wares->Buttons().at(AIndex));
            return;
        }
        TabTo(wares, Qt::Key_Tab);
        if (HasFatalFailure())
            return;
        ArrowTo(wares->Buttons().at(AIndex));
        if (HasFatalFailure())
            return;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // What has the keyboard in the till, once it has it again (a dialog that
    // closed gives it back as its window is activated again).
    QWidget* Focused()
    {
        const auto inTill = [this] {
            QWidget* focused = QApplication::focusWidget();
            return focused && (focused == Till() || Till()->isAncestorOf(focused));
        };
        EXPECT_TRUE(QTest::qWaitFor(inTill, 5000))
            << "nothing in the till has the keyboard (it is at "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing")
            << ")";
        return QApplication::focusWidget();
    }

    // Tab (or Shift+Tab) until a button of APanel has the keyboard.
    void TabTo(QWidget* APanel, Qt::Key AKey)
    {
        for (int i = 0; i < 80 && Focused() && !APanel->isAncestorOf(QApplication::focusWidget()); ++i)
            QTest::keyClick(QApplication::focusWidget(), AKey);
        ASSERT_TRUE(APanel->isAncestorOf(QApplication::focusWidget()))
            << (AKey == Qt::Key_Tab ? "Tab" : "Shift+Tab") << " does not reach " << APanel->objectName().toStdString()
            << ": this step needs the mouse";
    }

    // The arrows along the focused button's column until AButton has the
    // keyboard.
    void ArrowTo(TColorSpeedButton* AButton)
    {
        auto* panel = qobject_cast<TSpeedButtonPanel*>(AButton->parentWidget());
        if (!panel)
            panel = qobject_cast<TSpeedButtonPanel*>(AButton->parentWidget()->parentWidget());
        ASSERT_TRUE(panel);
        for (int i = 0; i < 80 && Focused() != AButton; ++i) {
            const auto at = panel->Buttons().indexOf(static_cast<TColorSpeedButton*>(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(),
                            at < panel->Buttons().indexOf(AButton) ? Qt::Key_Down : Qt::Key_Up);
        }
        ASSERT_EQ(QApplication::focusWidget(), AButton)
            << "the arrows do not reach " << AButton->text().toStdString() << ": this step needs the mouse";
    }

    TCurrency StoredBalance(TFolioCommonForm* AWindow)
    {
        TCurrency balance;
        EXPECT_TRUE(TFolioFX::GetBalance(balance, AWindow->FolioXX()->FolioMX().FolioId()));
        return balance;
    }
};

} // namespace vendrix
