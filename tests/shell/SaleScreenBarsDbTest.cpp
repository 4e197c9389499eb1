// The main window applies a user's bars to its actions and buttons: no sales
// function, no Sales button and no booking module; an empty report set hides the
// report group; the folio action bar's buttons follow their actions. A layout
// refresh with nothing changed applies no bars but still sizes the action bar and
// asks for the payment buttons; a resize reloads the ware panels without rights;
// another user gets his own bars, and the action bar his buttons at the bar's height.

#include "diagnostics/ScriptedPrompter.h"
#include "folio/screens/VendrixGuiModule.h"
#include "folio/manager/FolioMX.h"
#include "forms/bases/FormsDbFixture.h"
#include "session/PersonelAccessFX.h"
#include "session/PrivateFolders.h"
#include "shell/mainwindow/ButtonBarRules.h"
#include "shell/mainwindow/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolButton>

namespace vendrix {

namespace {

class TBarsMainForm : public TMainForm {
public:
    using TMainForm::TMainForm;

protected:
    void StartNightAuditWatcher() override {}
    void EndProgram() override {}
};

class SaleScreenBarsDb : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        AddUser(100, "CLERK", 4);
        AddUser(101, "WAITER", 4);
        department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        gui = std::make_unique<TVendrixGuiModule>();
        // Rights are cached per user across databases.
        TPersonelAccessFX::Shared().Invalidate();
        TFolioMX::ForgetSettings();
    }
    void TearDown() override
    {
        gui.reset();
        TFormsDbTest::TearDown();
    }
    void Deny(int AUser, int AFunction)
    {
        db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                               " VALUES (%1, %2, %3, %4)")
                    .arg(AUser)
                    .arg(int(ppVendrix))
                    .arg(AFunction)
                    .arg(int(alNoAccess)));
        TPersonelAccessFX::Shared().Invalidate();
    }
    TLoginError SignIn(const char* ACode)
    {
        GetLoginSMX()->Logout(false, false);
        return GetLoginSMX()->Login(afExecVendrix, QString::fromLatin1(ACode), QStringLiteral("Secret-1"), department,
                                    1);
    }
    std::unique_ptr<TBarsMainForm> ShownWindow()
    {
        auto form = std::make_unique<TBarsMainForm>();
        form->resize(1366, 768);
        form->show();
        QApplication::processEvents();
        return form;
    }
    bool Visible(TMainForm& AForm, const char* AAction)
    {
        auto* action = AForm.findChild<QAction*>(QString::fromLatin1(AAction));
        EXPECT_NE(action, nullptr) << AAction;
        return action && action->isVisible();
    }

    TPrivateFolders folders;
    TScriptedPrompter prompter;
    std::unique_ptr<TVendrixGuiModule> gui;
    int department = -1;
};

} // namespace

TEST_F(SaleScreenBarsDb, AUserWithoutTheSalesFunctionSeesNoSalesButtonAndCannotStartTheBookingModule)
{
    Deny(100, 0);
    gui->HoldFire = true;
    gui->SetRightReportBarSet({});
    gui->SetActionTransactionBarSet({TVendrix::atbMarkAll, TVendrix::atbMultiply});
    gui->HoldFire = false;
    ASSERT_EQ(SignIn("CLERK"), erNone);
    auto form = ShownWindow();

    auto* sales = form->findChild<QAction*>(QStringLiteral("ActionSales"));
    ASSERT_NE(sales, nullptr);
    EXPECT_FALSE(sales->isVisible());
    EXPECT_FALSE(sales->isEnabled()) << "a hidden top bar button is disabled too";
    auto* booking = form->findChild<QAction*>(QStringLiteral("aliProgramBooking"));
    ASSERT_NE(booking, nullptr);
    EXPECT_FALSE(booking->isEnabled());
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("aliProgramVendrix"))->isEnabled());
    EXPECT_TRUE(Visible(*form, "ActionInvoices"));
    EXPECT_TRUE(Visible(*form, "ActionRooms")) << "the rooms list shows by its own right";

    auto* reports = form->findChild<QWidget*>(QStringLiteral("pnlReportOwner"));
    ASSERT_NE(reports, nullptr);
    EXPECT_TRUE(reports->isHidden()) << "an empty report set hides its group";

    // The transaction bar shows the chosen two; their buttons follow.
    EXPECT_TRUE(Visible(*form, "aliFolioTransMarkAll"));
    EXPECT_FALSE(Visible(*form, "aliFolioTransMarkWares"));
    auto* multiply = form->findChild<QToolButton*>(QStringLiteral("dxBarLargeButtonMultiply"));
    auto* markWares = form->findChild<QToolButton*>(QStringLiteral("dxBarLargeButtonMarkWares"));
    ASSERT_NE(multiply, nullptr);
    ASSERT_NE(markWares, nullptr);
    EXPECT_FALSE(multiply->isHidden());
    EXPECT_TRUE(markWares->isHidden());
    EXPECT_FALSE(Visible(*form, "aliFolioChargeHeat")) << "heat charging waits for its area";
}

TEST_F(SaleScreenBarsDb, ARefreshWithNothingChangedAppliesNoBarsAndAResizeOnlyLaysTheBarsOut)
{
    gui->HoldFire = true;
    gui->SetTopBarSet({TVendrix::btbSales, TVendrix::btbInvoices});
    gui->HoldFire = false;
    ASSERT_EQ(SignIn("CLERK"), erNone);
    auto form = ShownWindow();
    ASSERT_TRUE(Visible(*form, "ActionSales"));
    int warePanels = 0, userChanges = 0, paymentPanels = 0;
    form->OnLayoutWarePanels = [&](bool userChange) {
        ++warePanels;
        userChanges += userChange ? 1 : 0;
    };
    form->OnLayoutPaymentPanel = [&] { ++paymentPanels; };
    // The bar set changes without an event: only a user change would apply it.
    gui->HoldFire = true;
    gui->SetTopBarSet({TVendrix::btbInvoices});
    gui->HoldFire = false;

    form->RefreshLayout(form.get());
    EXPECT_TRUE(Visible(*form, "ActionSales")) << "nothing changed: no bars applied";
    EXPECT_EQ(warePanels, 0);
    EXPECT_EQ(paymentPanels, 1) << "the payment buttons are rebuilt all the same";

    form->resize(1280, 720);
    QApplication::processEvents();
    EXPECT_TRUE(Visible(*form, "ActionSales")) << "a resize applies no bars";
    EXPECT_GE(warePanels, 1) << "a resize reloads the ware panels";
    EXPECT_EQ(userChanges, 0);

    // Another user: his bars, and the window remembers whom it laid out for.
    ASSERT_EQ(SignIn("WAITER"), erNone);
    form->RefreshLayout(form.get());
    EXPECT_FALSE(Visible(*form, "ActionSales"));
    EXPECT_TRUE(Visible(*form, "ActionInvoices"));
    EXPECT_EQ(userChanges, 1);
    EXPECT_EQ(gui->LoginInfo().UserID, 101);
}

TEST_F(SaleScreenBarsDb, TheRightHandBarBindsTheSystemButtonsToTheirActionsAndHidesAnEmptyGroup)
{
    ASSERT_EQ(SignIn("CLERK"), erNone);
    auto form = ShownWindow();
    form->SetupButtonBar();
    form->SetupButtonBar();
    const QList<QToolButton*> refresh = form->findChildren<QToolButton*>(QStringLiteral("bbRefresh"));
    ASSERT_EQ(refresh.size(), 1) << "bound once however often the bar is set up";
    EXPECT_EQ(refresh[0]->defaultAction()->objectName(), QStringLiteral("aliRefresh"));
    for (const auto& [button, action] : {std::pair{"bbPrint", "aliPrint"}, std::pair{"bbClose", "aliCloseChild"}}) {
        const auto* bound = form->findChild<QToolButton*>(QString::fromLatin1(button));
        ASSERT_NE(bound, nullptr) << button;
        ASSERT_NE(bound->defaultAction(), nullptr) << button;
        EXPECT_EQ(bound->defaultAction()->objectName(), QString::fromLatin1(action));
    }
    EXPECT_NE(form->findChild<QWidget*>(QStringLiteral("canpanSystem")), nullptr);

    // Another user without system buttons: the group hides, the buttons follow their actions.
    gui->HoldFire = true;
    gui->SetRightSystemBarSet({});
    gui->HoldFire = false;
    ASSERT_EQ(SignIn("WAITER"), erNone);
    form->RefreshLayout(form.get());
    EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("pnlSystemOwner"))->isHidden());
    EXPECT_TRUE(refresh[0]->isHidden());
}

TEST_F(SaleScreenBarsDb, AUserChangedWhileTheActionBarIsHiddenFindsItsButtonsAtTheBarsHeightWhenItShows)
{
    ASSERT_EQ(SignIn("CLERK"), erNone);
    auto form = ShownWindow();
    auto* panel = form->findChild<QWidget*>(QStringLiteral("ActionPanel"));
    ASSERT_NE(panel, nullptr);
    // Every button the bar shows is taller than the idle height: the bar's height is shared out.
    QStringList squashed;
    const auto sharedOut = [&] {
        squashed.clear();
        for (auto* button : panel->findChildren<QToolButton*>())
            if (button->isVisible() && button->height() <= TButtonBarRules::kLargeButtonIdleHeight)
                squashed << button->objectName();
        return panel->isVisible() && squashed.isEmpty();
    };
    form->SetEnviroment(ccftFolio);
    ASSERT_TRUE(QTest::qWaitFor(sharedOut, 5000)) << squashed.join(u' ').toStdString();

    // The next user signs in while no sale is in front: the bar is hidden then.
    form->SetEnviroment(ccftNone);
    ASSERT_FALSE(panel->isVisible());
    ASSERT_EQ(SignIn("WAITER"), erNone);
    form->RefreshLayout(form.get());
    ASSERT_EQ(gui->LoginInfo().UserID, 101);

    // The bar shows again at the height it had: its buttons share that height as before.
    form->SetEnviroment(ccftFolio);
    EXPECT_TRUE(QTest::qWaitFor(sharedOut, 5000)) << squashed.join(u' ').toStdString();
}

} // namespace vendrix
