// The sale screen on the sample hotel's bar, on both engines: which ware group a
// login selects, the road of a sale from a ware button (nothing without a folio
// window, a sales folio opened first when the setting asks for it), F12, a ware
// click dropped by a department change at sign-in, the top bar's till buttons, the
// panels of each environment, and every button reached and pressed by keys alone,
// the keyboard given back after a pad that belongs to no window.

#include "controls/ui/SpeedButtonPanel.h"
#include "controls/ui/HolidayCalendar.h"
#include "controls/ui/QXTaskBar.h"
#include "receipts/ui/InvoiceViewForm.h"
#include "receipts/ui/RegisterReceiptsForms.h"
#include "controls/ui/ColorSpeedButton.h"
#include "wares/PaymentData.h"
#include "diagnostics/ScriptedPrompter.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/TransactionTX.h"
#include "folio/store/FolioFX.h"
#include "wares/BigWareWindowXX.h"
#include "wares/WareFX.h"
#include "wares/ui/BigWareWindow.h"
#include "folio/screens/FolioBaseForm.h"
#include "folio/screens/FolioClientHost.h"
#include "folio/screens/RegisterScreens.h"
#include "folio/screens/TransPieces.h"
#include "folio/screens/TransactionDecoratorCalcForm.h"
#include "folio/screens/VendrixGuiModule.h"
#include "forms/PictureChecks.h"
#include "forms/bases/FormsDbFixture.h"
#include "session/LoginSMX.h"
#include "session/Notification.h"
#include "session/PrivateFolders.h"
#include "settings/HotelSetupTX.h"
#include "shell/CalendarPanel.h"
#include "shell/TopBar.h"
#include "shell/mainwindow/MainForm.h"
#include "support/SampleHotel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace vendrix {

namespace {

const QString kTerminal = QStringLiteral("SALESCREEN-TILL");

class TSaleScreenForm : public TMainForm {
public:
    using TMainForm::TMainForm;

protected:
    void StartNightAuditWatcher() override {}
    void EndProgram() override {}
};

// A folio window in the place of the real ones: it owns its controller.
class TStandInFolioWindow : public QWidget {
public:
    TStandInFolioWindow(std::unique_ptr<TFolioXX> AController, QWidget* AOwner)
        : QWidget(AOwner), Controller(std::move(AController))
    {
        setFocusPolicy(Qt::StrongFocus);
    }
    std::unique_ptr<TFolioXX> Controller;
};

class SaleScreenDb : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        QString refusal;
        const std::optional<TSampleHotel::TWritten> written = TSampleHotel::Write(kTerminal, refusal);
        ASSERT_TRUE(written) << refusal.toStdString();
        Sample = *written;
        Gui = std::make_unique<TVendrixGuiModule>();
        RegisterScreens();
        for (const TFolioWindowKind kind : {fwkClassic, fwkGrid})
            TFolioClientHost::RegisterWindowMaker(
                kind, [this](std::unique_ptr<TFolioXX>& controller, TFolioCX&, QWidget* owner) -> QWidget* {
                    ++Made;
                    // The charge and the pieces without the till's pads.
                    TFolioMX& manager = controller->FolioMX();
                    manager.BeforeTransaction = [this](TCharge* ACharge) {
                        TTransactionTX::Charge(Sample.HotelCustomerNumber, *ACharge, nullptr, false);
                    };
                    manager.OnNumberPad = [](TWareTransaction* ACharge) {
                        ACharge->Pieces = 1;
                        ACharge->Price = TCurrency::VarToCurrencyDef(
                            ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("Price")), {});
                    };
                    return new TStandInFolioWindow(std::move(controller), owner);
                });
    }
    void TearDown() override
    {
        Form.reset();
        QApplication::processEvents();
        for (const TFolioWindowKind kind : {fwkClassic, fwkGrid})
            TFolioClientHost::RegisterWindowMaker(kind, nullptr);
        TMainForm::SetSignInDialog(nullptr);
        Gui.reset();
        TFormsDbTest::TearDown();
    }

    void Setting(TSetting ASetting, bool AValue)
    {
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(ASetting, AValue, 0));
        THotelSetupTX::CacheClear(true);
    }

    // The cashier signed in at the bar, the window shown.
    void Open()
    {
        ASSERT_EQ(
            GetLoginSMX()->Login(afExecVendrix, Sample.LoginCode, Sample.Pin, Sample.PK_Department, Sample.HotelNumber),
            erNone);
        Form = std::make_unique<TSaleScreenForm>();
        Form->resize(1366, 768);
        Form->show();
        QApplication::processEvents();
    }

    QList<int> Tags(TSpeedButtonPanel* APanel) const
    {
        QList<int> tags;
        for (TColorSpeedButton* button : APanel->Buttons())
            tags << button->Tag;
        return tags;
    }
    int ActiveTag(TSpeedButtonPanel* APanel) const { return APanel->ActiveButton() ? APanel->ActiveButton()->Tag : 0; }
    int Transactions() { return Scalar("SELECT COUNT(*) FROM Transactions"); }
    void SetLastGroup(int AGroup)
    {
        db.Exec(QStringLiteral("UPDATE Personel SET LastWareGroupNumber = %1 WHERE UserIDNumber = %2")
                    .arg(AGroup)
                    .arg(Sample.UserIDNumber));
    }

    // A user change after the cashier toggled the big ware grid (ADefault: the
    // department shows the big ware list by default).
    void UserChangeWorksTheBigWareGridOutAgain(bool ADefault);
    // The top list's button where the hotel uses top lists (AEnabled) and the
    // department has top wares (ATopWares).
    void ToplistButton(bool AEnabled, bool ATopWares);
    void MultiplyAfterAWare(bool AOneClick);

    TPrivateFolders Folders;
    TScriptedPrompter Prompter;
    TSampleHotel::TWritten Sample;
    std::unique_ptr<TVendrixGuiModule> Gui;
    std::unique_ptr<TSaleScreenForm> Form;
    int Made = 0;
};

} // namespace

TEST_F(SaleScreenDb, SaleScreenWaresTheLoginSelectsTheFirstGroupOrTheUsersLastOrNone)
{
    // The bar's groups, in button order, from a first look.
    Setting(hsSelectFirstWareGroupInVendrix, true);
    Open();
    const QList<int> groups = Tags(Form->DSBPanelWareGroups);
    ASSERT_EQ(groups.size(), 4);
    Form.reset();
    GetLoginSMX()->Logout(false, false);

    const struct {
        const char* Name;
        bool SelectFirst;
        int Last;
        int Active;
    } cases[] = {
        {"the setting picks the first group over the last", true, groups.at(2), groups.at(0)},
        {"without it the user's last group", false, groups.at(2), groups.at(2)},
        {"a user with no last group gets none", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Setting(hsSelectFirstWareGroupInVendrix, c.SelectFirst);
        SetLastGroup(c.Last);
        Open();
        EXPECT_EQ(ActiveTag(Form->DSBPanelWareGroups), c.Active);
        EXPECT_EQ(Form->DSBPanelWares->Buttons().isEmpty(), c.Active == 0) << "the group's wares are loaded";
        if (c.Active > 0) {
            EXPECT_EQ(Form->CurrentWareGroupNumber(), c.Active);
        }
        Form.reset();
        GetLoginSMX()->Logout(false, false);
    }
}

TEST_F(SaleScreenDb, SaleScreenWaresTheGroupLastWorkedInIsStoredAtCloseAndAGroupClickLoadsItsWares)
{
    Setting(hsSelectFirstWareGroupInVendrix, false);
    SetLastGroup(0);
    Open();
    const QList<int> groups = Tags(Form->DSBPanelWareGroups);
    ASSERT_GE(groups.size(), 2);
    // A price the engine hands back with fewer decimals than a price shows.
    db.Exec(QStringLiteral("UPDATE Ware SET Price = 12.5 WHERE WareGroupNumber = %1").arg(groups.at(1)));
    Form->DSBPanelWareGroups->Buttons().at(1)->click();
    EXPECT_EQ(ActiveTag(Form->DSBPanelWareGroups), groups.at(1));
    const QList<int> wares = Tags(Form->DSBPanelWares);
    ASSERT_FALSE(wares.isEmpty());
    for (int ware : wares)
        EXPECT_EQ(Scalar(QStringLiteral("SELECT WareGroupNumber FROM Ware WHERE WareNumber = %1").arg(ware)),
                  groups.at(1));
    TColorSpeedButton* first = Form->DSBPanelWares->Buttons().first();
    EXPECT_EQ(first->toolTip(), first->text() + QStringLiteral("\nPrice: 12.50"));
    Form->close();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LastWareGroupNumber FROM Personel WHERE UserIDNumber = %1")
                         .arg(Sample.UserIDNumber)),
              groups.at(1));
    // Nothing is stored for no group or no user.
    TMainForm::SaveLastWareGroupUsed(0, Sample.UserIDNumber);
    TMainForm::SaveLastWareGroupUsed(groups.at(0), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LastWareGroupNumber FROM Personel WHERE UserIDNumber = %1")
                         .arg(Sample.UserIDNumber)),
              groups.at(1));
}

TEST_F(SaleScreenDb, SaleScreenWaresAWareClickPostsOnlyToAFolioWindowOrOneTheSettingOpens)
{
    Setting(hsSelectFirstWareGroupInVendrix, true);
    Setting(hsAutoOpenSalesFolioOnWareClick, false);
    Open();
    ASSERT_FALSE(Form->DSBPanelWares->Buttons().isEmpty());
    TColorSpeedButton* ware = Form->DSBPanelWares->Buttons().first();
    const int before = Transactions();
    ware->click();
    EXPECT_EQ(Made, 0) << "no folio window opens";
    EXPECT_EQ(Transactions(), before) << "nothing is posted";
    EXPECT_EQ(Form->PostWareId(), 0);

    Setting(hsAutoOpenSalesFolioOnWareClick, true);
    ware->click();
    EXPECT_EQ(Made, 1) << "a sales folio opens first";
    const int once = Transactions();
    EXPECT_GT(once, before) << "and takes the ware";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE WareNumber <> %1").arg(ware->Tag)), 0);
    EXPECT_EQ(Form->PostWareId(), 0) << "the click is over";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Form->Enviroment(), ccftFolio);
    // The open folio takes the next click itself.
    ware->click();
    EXPECT_EQ(Made, 1);
    EXPECT_EQ(Transactions() - once, once - before);
}

TEST_F(SaleScreenDb, SaleScreenTopBarTheFolioBarsCaptionStartsANewSaleAsTheSalesButtonDoes)
{
    Open();
    Form->ActionSales->trigger();
    ASSERT_EQ(Made, 1);
    auto* caption = Form->findChild<QLabel*>(QStringLiteral("dxBarStaticFolio"));
    ASSERT_NE(caption, nullptr);
    ASSERT_TRUE(caption->isVisible()) << "the sale shows the folio action bar";
    QTest::mouseClick(caption, Qt::RightButton);
    EXPECT_EQ(Made, 1) << "only a left click starts a sale";
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_EQ(Made, 2) << "a second sales folio beside the first";
    // Withheld from the user, the Sales action starts nothing from the caption either.
    Form->ActionSales->setEnabled(false);
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_EQ(Made, 2);
}

TEST_F(SaleScreenDb, SaleScreenTopBarTheDoubleCalendarMaximisesOnlyTheActiveWindowThatNoLongerFitsBesideIt)
{
    Open();
    // A window of the settlement keeps its environment: without any child window the
    // action update puts the main window back to none, which hides the calendar.
    auto* settlement = Form->MdiArea()->addSubWindow(new QWidget);
    settlement->showMinimized();
    Form->SetEnviroment(ccftSettlement);
    // The panels show once the window's pending events ran, later on a busy machine.
    for (QElapsedTimer waited; !waited.isValid() || (!Form->pnlCalendar->isVisible() && waited.elapsed() < 15000);) {
        if (!waited.isValid())
            waited.start();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_TRUE(Form->pnlCalendar->isVisible());
    ASSERT_FALSE(Form->pnlCalendar->IsDouble());
    // The room beside the single calendar; two months take 198 pixels more of it.
    const int room = Form->width() - Form->PanelLeft->width() - Form->pnlButtonBar->width();
    const struct {
        const char* Name;
        int Width;
        bool Maximised;
    } cases[] = {
        {"a window that fits beside one month but not beside two", room - 50, true},
        {"a window that fits beside two months as well", room - 300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* active = Form->MdiArea()->addSubWindow(new QWidget);
        auto* minimised = Form->MdiArea()->addSubWindow(new QWidget);
        minimised->showMinimized();
        active->resize(c.Width, 200);
        active->show();
        Form->MdiArea()->setActiveSubWindow(active);
        QApplication::processEvents();
        Form->pnlCalendar->sbToggleDoubleClick();
        ASSERT_TRUE(Form->pnlCalendar->IsDouble());
        EXPECT_EQ(active->isMaximized(), c.Maximised);
        EXPECT_TRUE(active->isVisible()) << "shown again after the calendar grew";
        EXPECT_TRUE(minimised->isMinimized()) << "a minimised window stays as it was";
        // Back to one month: nothing is maximised for the room won.
        active->showNormal();
        active->resize(c.Width, 200);
        Form->pnlCalendar->sbToggleDoubleClick();
        EXPECT_FALSE(active->isMaximized());
        delete active;
        delete minimised;
        QApplication::processEvents();
    }
}

// The cashier presses multiply, then a ware: with one-click posting (AOneClick)
// the button pops up again after the ware, otherwise it stays down.
void SaleScreenDb::MultiplyAfterAWare(bool AOneClick)
{
    db.Exec(QStringLiteral("UPDATE Departments SET OneClickPosting = %1 WHERE PK_Department = %2")
                .arg(AOneClick ? QStringLiteral("1") : QStringLiteral("0"))
                .arg(Sample.PK_Department));
    Setting(hsSelectFirstWareGroupInVendrix, true);
    Open();
    ASSERT_EQ(GetLoginSMX()->UseOneClickPosting(), AOneClick);
    Form->ActionSales->trigger();
    ASSERT_TRUE(Form->ActiveFolioWindow());
    ASSERT_FALSE(Form->DSBPanelWares->Buttons().isEmpty());
    auto* multiply = Form->findChild<QAbstractButton*>(QStringLiteral("dxBarLargeButtonMultiply"));
    ASSERT_NE(multiply, nullptr);
    Form->aliFolioMultiply->setChecked(true);
    ASSERT_TRUE(multiply->isChecked());
    const int before = Transactions();
    Form->DSBPanelWares->Buttons().first()->click();
    EXPECT_GT(Transactions(), before);
    EXPECT_EQ(multiply->isChecked(), !AOneClick);
}

TEST_F(SaleScreenDb, SaleScreenWaresOneClickPostingRaisesTheMultiplyButtonAfterEachWare)
{
    MultiplyAfterAWare(true);
}

TEST_F(SaleScreenDb, SaleScreenWaresWithoutOneClickPostingTheMultiplyButtonStaysDown)
{
    MultiplyAfterAWare(false);
}

TEST_F(SaleScreenDb, SaleScreenWaresATransferWareStartsAPaymentOfItsOwnWhateverTheLastEntryHeld)
{
    Setting(hsSelectFirstWareGroupInVendrix, true);
    Open();
    Form->ActionSales->trigger();
    QObject* window = Form->ActiveFolioWindow();
    ASSERT_TRUE(window);
    TFolioXX* controller = Form->FolioCX().Host().FolioXXOf(window);
    ASSERT_TRUE(controller);
    ASSERT_TRUE(QTest::qWaitFor([controller] { return controller->FolioMX().PendingLockProbes() == 0; }));
    ASSERT_FALSE(Form->DSBPanelWares->Buttons().isEmpty());
    // A ware button whose ware is a transfer.
    TColorSpeedButton* ware = Form->DSBPanelWares->Buttons().first();
    db.Exec(QStringLiteral("UPDATE Ware SET Type = %1 WHERE WareNumber = %2").arg(int(wtTransfer)).arg(ware->Tag));
    ASSERT_EQ(TWareFX::GetWareType(ware->Tag), wtTransfer);
    // What an earlier cash payment of 5 left in the folio's entry.
    TPaymentData& entry = controller->FolioMX().PaymentDataFolio();
    entry.PaymentDataResult = true;
    entry.PaymentType = ptCash;
    entry.Total = TCurrency::FromInt(5);
    const int before = Transactions();
    // The cashier leaves the transfer's pad.
    bool padShown = false;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&padShown] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* pad = qobject_cast<TfTransPcs*>(top); pad && pad->isVisible()) {
                padShown = true;
                QTest::keyClick(pad, Qt::Key_Escape);
            }
    });
    closer.start();
    ware->click();
    closer.stop();
    EXPECT_TRUE(padShown) << "a transfer asks its amount";
    EXPECT_EQ(entry.PaymentType, ptTransfer) << "the transfer's own kind";
    EXPECT_EQ(Transactions(), before) << "nothing of the earlier entry is posted";
    EXPECT_EQ(Form->PostWareId(), 0);
}

TEST_F(SaleScreenDb, SaleScreenTopBarInvoicesBringsTheOpenInvoicePlanForwardAndTheCalendarSelectsAPeriod)
{
    RegisterReceiptsForms();
    Open();
    const auto plans = [this] {
        int count = 0;
        for (QMdiSubWindow* sub : Form->MdiArea()->subWindowList())
            count += qobject_cast<TInvoiceViewForm*>(sub->widget()) ? 1 : 0;
        return count;
    };
    Form->ActionInvoices->trigger();
    QApplication::processEvents();
    ASSERT_EQ(plans(), 1);
    EXPECT_TRUE(Form->pnlCalendar->MonthCalendar1->MultiSelect());
    // A sale in front of the plan; the period choice is switched off meanwhile.
    Form->ActionSales->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(Form->ActiveFolioWindow());
    Form->pnlCalendar->MonthCalendar1->SetMultiSelect(false);
    Form->ActionInvoices->trigger();
    QApplication::processEvents();
    EXPECT_EQ(plans(), 1) << "no second plan";
    QMdiSubWindow* active = Form->MdiArea()->activeSubWindow();
    ASSERT_NE(active, nullptr);
    EXPECT_TRUE(qobject_cast<TInvoiceViewForm*>(active->widget())) << "the plan is in front";
    EXPECT_TRUE(Form->pnlCalendar->MonthCalendar1->MultiSelect()) << "also for the plan already open";
}

TEST_F(SaleScreenDb, SaleScreenWaresAFolioWhosePendingActionIsToCloseIsClosedByTheActionUpdate)
{
    Open();
    Form->ActionListUpdate();
    EXPECT_EQ(Made, 0) << "nothing to do without a folio window";
    Form->ActionSales->trigger();
    QObject* window = Form->ActiveFolioWindow();
    ASSERT_TRUE(window);
    TFolioXX* controller = Form->FolioCX().Host().FolioXXOf(window);
    ASSERT_TRUE(controller);
    Form->ActionListUpdate();
    EXPECT_EQ(Form->ActiveFolioWindow(), window) << "no pending action keeps the window";
    controller->FolioMX().SetFolioAction(faClose);
    Form->ActionListUpdate();
    QApplication::processEvents();
    EXPECT_EQ(Form->MdiArea()->subWindowList().size(), 0) << "the closing folio's window is closed";
}

TEST_F(SaleScreenDb, SaleScreenWaresF12SearchesOnlyWhileTheWarePlanIsShown)
{
    Open();
    int searches = 0;
    QObject* sender = Form.get();
    Form->OnFindMakePost = [&](QObject* ASender) {
        ++searches;
        sender = ASender;
    };
    ASSERT_TRUE(Form->PanelWarePlan->isVisible());
    // No folio in front to post to: the plan is greyed and F12 passes on.
    EXPECT_FALSE(Form->PanelWarePlan->isEnabled());
    EXPECT_FALSE(Form->FormShortCut(Qt::Key_F12));
    EXPECT_EQ(searches, 0);
    Form->PanelWarePlan->setEnabled(true);
    EXPECT_TRUE(Form->FormShortCut(Qt::Key_F12));
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(sender, nullptr) << "F12 has no sender";
    EXPECT_FALSE(Form->FormShortCut(Qt::Key_F11)) << "other keys pass on";
    Form->PanelWarePlan->click();
    EXPECT_EQ(searches, 2);
    EXPECT_EQ(sender, Form.get()) << "the plan's click names the window";
    Form->PanelWarePlan->hide();
    EXPECT_FALSE(Form->FormShortCut(Qt::Key_F12)) << "with the plan hidden F12 passes on";
    Form->PanelWarePlan->show();
    Form->PanelWarePlan->setEnabled(false);
    EXPECT_FALSE(Form->FormShortCut(Qt::Key_F12));
    EXPECT_EQ(searches, 2);
}

TEST_F(SaleScreenDb, SaleScreenWaresADepartmentChangeAtSignInDropsTheWareClickWithTheMessage)
{
    // A second department with a group of its own, and a clerk working only there.
    db.Exec(QStringLiteral("INSERT INTO Departments (Name, DepartmentNumber, HotelNumber) VALUES ('Kiosk', 'K', %1)")
                .arg(Sample.HotelNumber));
    const int kiosk = Scalar("SELECT MAX(PK_Department) FROM Departments");
    db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, %2)")
                .arg(Sample.UserIDNumber)
                .arg(kiosk));
    db.Exec(QStringLiteral("INSERT INTO WareGroupsDepartmentsXtab (WareGroupNumber, FK_Department, Type)"
                           " SELECT MAX(X.WareGroupNumber), %1, 1 FROM WareGroupsDepartmentsXtab X WHERE"
                           " X.FK_Department = %2 AND X.Type = 1")
                .arg(kiosk)
                .arg(Sample.PK_Department));
    Setting(hsSelectFirstWareGroupInVendrix, true);
    Setting(hsAutoOpenSalesFolioOnWareClick, true);
    Open();
    const QList<int> groups = Tags(Form->DSBPanelWareGroups);
    TColorSpeedButton* ware = Form->DSBPanelWares->Buttons().first();
    const int before = Transactions();
    // The sign-in a posting asks for moves the login to the kiosk.
    TMainForm::SetSignInDialog([&](QWidget*, bool) {
        GetLoginSMX()->Logout(false, false);
        EXPECT_EQ(GetLoginSMX()->Login(afExecVendrix, Sample.LoginCode, Sample.Pin, kiosk, Sample.HotelNumber), erNone);
        return int(mrOk);
    });
    QMetaObject::Connection signIn = QObject::connect(Form->ActionSales, &QAction::triggered, Form.get(),
                                                      [&] { Form->DoQuickLogin(GetLoginSMX()); });
    ware->click();
    QObject::disconnect(signIn);
    EXPECT_EQ(Transactions(), before) << "the click is dropped";
    ASSERT_FALSE(Prompter.Messages.isEmpty());
    EXPECT_EQ(Prompter.Messages.last(),
              QStringLiteral("Selected ware does not belong to current department and cannot be posted upon department"
                             " change. Please try again."));
    EXPECT_NE(Tags(Form->DSBPanelWareGroups), groups) << "the kiosk's groups are shown";
}

// At a user change the big ware window's grid no longer keeps what the previous
// user toggled: a department that shows the big ware list by default shows it
// again, another one hides it.
void SaleScreenDb::UserChangeWorksTheBigWareGridOutAgain(bool ADefault)
{
    // The mode is the process's: worked out afresh for this login.
    TBigWareWindowXX::RefreshGrid();
    Setting(hsBigWareList, true);
    Setting(hsSelectFirstWareGroupInVendrix, true);
    db.Exec(QStringLiteral("UPDATE Departments SET BigWareListAsDefault = %1 WHERE PK_Department = %2")
                .arg(ADefault ? QStringLiteral("1") : QStringLiteral("0"))
                .arg(Sample.PK_Department));
    Open();
    ASSERT_TRUE(Form->findChild<TBigWareWindow*>(QStringLiteral("BigWareWindow")));
    ASSERT_EQ(Form->WareGridActive(), ADefault);
    // A sale under way: without child windows the grid shows whatever was toggled.
    Form->ActionSales->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(Form->ActiveFolioWindow());
    // The cashier toggles the grid with a second press on the chosen group.
    TColorSpeedButton* group = Form->DSBPanelWareGroups->ActiveButton();
    ASSERT_TRUE(group);
    for (int i = 0; i < 2 && Form->WareGridActive() == ADefault; ++i)
        group->click();
    ASSERT_NE(Form->WareGridActive(), ADefault);

    GetNotificationSMX()->DoNotify(nullptr, ntUserChange);
    QApplication::processEvents();
    EXPECT_EQ(Form->WareGridActive(), ADefault);
    EXPECT_TRUE(TBigWareWindowXX::ShowWareButtons()) << "from now on the grid follows the user's toggles";
}

TEST_F(SaleScreenDb, SaleScreenWaresAUserChangeShowsTheBigWareListAgainWhereItIsTheDefault)
{
    UserChangeWorksTheBigWareGridOutAgain(true);
}

TEST_F(SaleScreenDb, SaleScreenWaresAUserChangeHidesTheBigWareListAgainWhereItIsOnDemand)
{
    UserChangeWorksTheBigWareGridOutAgain(false);
}

// The Toplist button is there only where the hotel uses top lists; in top-list
// mode it hides and shows the top wares' grid, which from then on follows the
// cashier, and in any other mode it changes nothing.
void SaleScreenDb::ToplistButton(bool AEnabled, bool ATopWares)
{
    const bool toggles = AEnabled && ATopWares;
    db.Exec("DELETE FROM TopWareList");
    if (ATopWares)
        db.Exec(QStringLiteral("INSERT INTO TopWareList (Color, FK_Department, FK_WareGroupNumber, SortNumber,"
                               " WareNumber) SELECT 0, %1, WareGroupNumber, 1, MIN(WareNumber) FROM Ware"
                               " WHERE WareGroupNumber = (SELECT MIN(WareGroupNumber) FROM Ware)"
                               " GROUP BY WareGroupNumber")
                    .arg(Sample.PK_Department));
    Setting(hsEnableTopList, AEnabled);
    Setting(hsSelectFirstWareGroupInVendrix, true);
    TBigWareWindowXX::RefreshGrid();
    Open();
    auto* toplist = Form->findChild<QAction*>(QStringLiteral("aliToplist"));
    ASSERT_TRUE(toplist);
    auto* button = Form->findChild<QWidget*>(QStringLiteral("PanelToplist"));
    ASSERT_TRUE(button);
    EXPECT_EQ(toplist->isVisible(), AEnabled);
    EXPECT_EQ(button->isVisibleTo(Form.get()), AEnabled);
    // A sale under way: without child windows the grid's worked-out mode holds.
    Form->ActionSales->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(Form->ActiveFolioWindow());
    const bool before = Form->WareGridActive();
    auto* grid = Form->findChild<TBigWareWindow*>(QStringLiteral("BigWareWindow"));
    if (toggles) {
        ASSERT_TRUE(grid);
        ASSERT_TRUE(before) << "the top list shows at once";
    }
    for (bool shown : {!before, before}) {
        toplist->trigger();
        QApplication::processEvents();
        EXPECT_EQ(Form->WareGridActive(), toggles ? shown : before);
        if (toggles) {
            EXPECT_EQ(grid->isVisible(), shown);
            EXPECT_TRUE(TBigWareWindowXX::ShowWareButtons()) << "the grid follows the cashier from now on";
        }
    }
}

TEST_F(SaleScreenDb, SaleScreenWaresWithoutTopListsTheToplistButtonIsHidden)
{
    ToplistButton(false, true);
}

TEST_F(SaleScreenDb, SaleScreenWaresTheToplistButtonHidesAndShowsTheDepartmentsTopList)
{
    ToplistButton(true, true);
}

TEST_F(SaleScreenDb, SaleScreenWaresTheToplistButtonChangesNothingWhereTheDepartmentHasNoTopWares)
{
    ToplistButton(true, false);
}

// Lines dragged from a sale onto the Sales button open a new sales folio and move
// there; a drag without selected lines, or of something else, is refused.
TEST_F(SaleScreenDb, SaleScreenTopBarLinesDroppedOnSalesMoveToANewSale)
{
    for (const TFolioWindowKind kind : {fwkClassic, fwkGrid})
        TFolioClientHost::RegisterWindowMaker(kind, nullptr);
    RegisterScreens();
    Setting(hsSelectFirstWareGroupInVendrix, true);
    Open();
    Form->ActionSales->trigger();
    QApplication::processEvents();
    auto* source = qobject_cast<TFolioBaseForm*>(Form->ActiveFolioWindow());
    ASSERT_TRUE(source) << "a real sales folio window";
    TFolioMX& manager = source->FolioXX()->FolioMX();
    manager.BeforeTransaction = [this](TCharge* ACharge) {
        TTransactionTX::Charge(Sample.HotelCustomerNumber, *ACharge, nullptr, false);
    };
    manager.OnNumberPad = [](TWareTransaction* ACharge) {
        ACharge->Pieces = 1;
        ACharge->Price = TCurrency::VarToCurrencyDef(
            ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("Price")), {});
    };
    // The folio is read only until its lock probe has answered.
    QDeadlineTimer deadline(15000);
    while (manager.PendingLockProbes() > 0 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    Form->DSBPanelWares->Buttons().first()->click();
    QApplication::processEvents();
    const int from = manager.FolioId();
    const auto lines = [this](int AFolio) {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND MovedDeleted = 0"
                                     " AND ShowOnBillFlag = 1")
                          .arg(AFolio));
    };
    ASSERT_EQ(lines(from), 1);
    TTopBarButton* sales = Form->TopBarButton(Form->ActionSales);
    ASSERT_TRUE(sales);
    const auto enter = [sales](const QMimeData* AData) {
        QDragEnterEvent event(sales->rect().center(), Qt::MoveAction, AData, Qt::LeftButton, {});
        QCoreApplication::sendEvent(sales, &event);
        return event.isAccepted();
    };

    QMimeData text;
    text.setText(QStringLiteral("1"));
    EXPECT_FALSE(enter(&text)) << "not folio lines";
    source->gtvTransaction->clearSelection();
    std::unique_ptr<QMimeData> none(source->LinesDragData());
    EXPECT_FALSE(enter(none.get())) << "no line selected";

    source->gtvTransaction->selectAll();
    std::unique_ptr<QMimeData> data(source->LinesDragData());
    EXPECT_TRUE(enter(data.get()));
    const int made = Form->MdiArea()->subWindowList().size();
    // The move asks how much of the lines to move: all of them.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* pad = dynamic_cast<TTransactionDecoratorCalcForm*>(widget); pad && pad->isVisible())
                pad->SetModalResult(mrOk);
    });
    answer.start();
    QDropEvent drop(QPointF(sales->rect().center()), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(sales, &drop);
    QApplication::processEvents();
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(Form->MdiArea()->subWindowList().size(), made + 1) << "a new sales folio";
    auto* target = qobject_cast<TFolioBaseForm*>(Form->ActiveFolioWindow());
    ASSERT_TRUE(target);
    ASSERT_NE(target, source);
    const int to = target->FolioXX()->FolioMX().FolioId();
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines(to), 1) << "the line moved to the new sale";
    EXPECT_EQ(lines(from), 0);
}

TEST_F(SaleScreenDb, SaleScreenTopBarShowsTheTillsButtonsAndTheirActionsDecideTheirPlace)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsShowExchangeBtnInTopbar, true, 0)); // the top bar shows Exchange
    Open();
    const QStringList shown = {
        QStringLiteral("ButtonSales"),      QStringLiteral("ButtonInvoices"),    QStringLiteral("ButtonInvoice"),
        QStringLiteral("ButtonBill"),       QStringLiteral("ButtonCheckOut"),    QStringLiteral("ButtonExchange"),
        QStringLiteral("ButtonChangeUser"), QStringLiteral("ButtonReservation"), QStringLiteral("ButtonTables"),
        QStringLiteral("ButtonTableRoom"),  QStringLiteral("ButtonPreCharge"),   QStringLiteral("ButtonKitchen"),
        QStringLiteral("ButtonRooms")};
    const QStringList hidden = {QStringLiteral("ButtonTodo")};
    for (const QString& name : shown) {
        auto* button = Form->TopBar()->findChild<TTopBarButton*>(name);
        ASSERT_TRUE(button) << name.toStdString();
        EXPECT_TRUE(button->isVisible()) << name.toStdString();
        EXPECT_EQ(Form->TopBarButton(button->defaultAction()), button);
    }
    for (const QString& name : hidden) {
        auto* button = Form->TopBar()->findChild<TTopBarButton*>(name);
        ASSERT_TRUE(button) << name.toStdString();
        EXPECT_FALSE(button->isVisible()) << name.toStdString();
    }
    EXPECT_EQ(Form->TopBarButton(Form->ActionSales)->text(), QStringLiteral("Sales"));
    EXPECT_EQ(Form->ActionSales->toolTip(), QStringLiteral("New Sales"));
    EXPECT_EQ(Form->ActionBill->objectName(), QStringLiteral("ActionBill"));
    EXPECT_EQ(Form->ActionCheckout->objectName(), QStringLiteral("ActionCheckout"));
    // A hidden action takes its button out of the bar, and back.
    Form->ActionExchange->setVisible(false);
    EXPECT_FALSE(Form->TopBarButton(Form->ActionExchange)->isVisible());
    Form->ActionExchange->setVisible(true);
    EXPECT_TRUE(Form->TopBarButton(Form->ActionExchange)->isVisible());
    // Sales opens a new sales folio and the folio environment.
    Form->TopBarButton(Form->ActionSales)->click();
    EXPECT_EQ(Made, 1);
    QApplication::processEvents();
    EXPECT_TRUE(Form->ActionPanel->isVisible()) << "the folio environment shows the action bar";
    EXPECT_FALSE(Form->pnlCalendar->isVisible());
}

TEST_F(SaleScreenDb, SaleScreenTopBarEachEnvironmentShowsItsSidePanels)
{
    Open();
    const struct {
        TChosenChildFormType Value;
        bool Wares, Calendar, Left, Payments, Action;
    } cases[] = {
        {ccftTransactions, false, true, true, false, false},   {ccftNone, true, false, true, false, false},
        {ccftCheckoutPayment, true, false, true, true, false}, {ccftBillPreview, true, false, false, false, false},
        {ccftSettlement, false, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "environment " << int(c.Value));
        Form->SetEnviroment(c.Value);
        EXPECT_EQ(Form->Enviroment(), c.Value);
        EXPECT_EQ(Form->PanelWGContainer->isVisibleTo(Form->PanelLeft), c.Wares);
        EXPECT_EQ(Form->pnlCalendar->isVisibleTo(Form->PanelLeft), c.Calendar);
        EXPECT_EQ(Form->PanelLeft->isVisible(), c.Left);
        EXPECT_EQ(Form->PanelPContainerMain->isVisible(), c.Payments);
        EXPECT_EQ(Form->ActionPanel->isVisible(), c.Action);
    }
}

TEST_F(SaleScreenDb, SaleScreenKeysTabAndArrowsReachEveryButtonAndEnterPressesIt)
{
    Setting(hsSelectFirstWareGroupInVendrix, true);
    Open();
    QApplication::setActiveWindow(Form.get());
    // Whatever the start-up left for the event loop (layout, the first idle pass)
    // runs before the walk: the walk itself runs none.
    QTest::qWait(100);
    TTopBarButton* first = Form->TopBarButton(Form->ActionSales);
    first->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), first);
    // Tab from the top bar through the groups and the wares to the ware plan, and
    // round again.
    QList<QWidget*> expected;
    for (TTopBarButton* button : Form->TopBar()->findChildren<TTopBarButton*>())
        if (button->isVisibleTo(Form->TopBar()) && button->isEnabled() && button->defaultAction()
            && Form->TopBarButton(button->defaultAction()) == button)
            expected << button;
    std::sort(expected.begin(), expected.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    for (TColorSpeedButton* button : Form->DSBPanelWareGroups->Buttons())
        expected << button;
    for (TColorSpeedButton* button : Form->DSBPanelWares->Buttons())
        expected << button;
    // The ware plan is greyed with no folio in front: the walk passes it by.
    EXPECT_FALSE(Form->PanelWarePlan->isEnabled());
    QList<QWidget*> reached{QApplication::focusWidget()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    EXPECT_EQ(reached, expected);
    // On through the payment buttons and the bars, and round again.
    QSet<QWidget*> after;
    QStringList walk;
    for (int i = 0; i < 1000 && QApplication::focusWidget() != first; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        after << focus;
        if (walk.size() < 300)
            walk << (focus ? QStringLiteral("%1:%2").arg(QString::fromLatin1(focus->metaObject()->className()),
                                                         focus->objectName())
                           : QStringLiteral("none"));
    }
    EXPECT_EQ(QApplication::focusWidget(), first) << "Tab goes round: " << walk.join(u' ').toStdString();
    ASSERT_NE(Form->dsbPanelPaymentList, nullptr);
    for (TColorSpeedButton* button : Form->dsbPanelPaymentList->Buttons()) {
        if (button->isVisible()) {
            EXPECT_TRUE(after.contains(button)) << button->text().toStdString();
        }
    }
    QWidget* last = QApplication::focusWidget();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_NE(QApplication::focusWidget(), last) << "Backtab goes back";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first);

    // Arrows: along the top bar, down the group column.
    QTest::keyClick(first, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), expected.at(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), first);
    // A button disabled a moment (an idle pass) is stepped over, not stopped at.
    if (expected.size() > 2 && Form->TopBar()->isAncestorOf(expected.at(2))) {
        expected.at(1)->setEnabled(false);
        QTest::keyClick(first, Qt::Key_Right);
        EXPECT_EQ(QApplication::focusWidget(), expected.at(2));
        expected.at(1)->setEnabled(true);
        first->setFocus(Qt::OtherFocusReason);
    }
    const QList<TColorSpeedButton*>& groups = Form->DSBPanelWareGroups->Buttons();
    ASSERT_GE(groups.size(), 2);
    groups.first()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(groups.first(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), groups.at(1));
    // Enter presses the focused button: the group becomes the active one.
    QTest::keyClick(groups.at(1), Qt::Key_Return);
    EXPECT_EQ(Form->DSBPanelWareGroups->ActiveButton(), groups.at(1));
    QTest::keyClick(groups.at(1), Qt::Key_Up);
    QTest::keyClick(groups.first(), Qt::Key_Space);
    EXPECT_EQ(Form->DSBPanelWareGroups->ActiveButton(), groups.first());
    // The last ware scrolls into view when an arrow reaches it.
    const QList<TColorSpeedButton*>& wares = Form->DSBPanelWares->Buttons();
    wares.first()->setFocus(Qt::OtherFocusReason);
    for (int i = 1; i < wares.size(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), wares.last());
    EXPECT_GE(wares.last()->y(), 0);
    EXPECT_LE(wares.last()->geometry().bottom(), Form->DSBPanelWares->ButtonParent()->height());
}

TEST_F(SaleScreenDb, AButtonPressedByKeyTakesTheKeyboardBackWhenItsOwnerlessDialogCloses)
{
    Setting(hsSelectFirstWareGroupInVendrix, true);
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    const QList<TColorSpeedButton*>& groups = Form->DSBPanelWareGroups->Buttons();
    ASSERT_GE(groups.size(), 2);
    // The press shows a pad that belongs to no window, as the entry pads do,
    // and the cashier closes it with Enter.
    bool shown = false;
    Form->DSBPanelWareGroups->ClickProc = [&shown](TColorSpeedButton*) {
        QDialog pad;
        QTimer::singleShot(0, &pad, [&pad, &shown] {
            shown = pad.isVisible();
            pad.accept();
        });
        pad.exec();
    };
    groups.at(1)->setFocus(Qt::OtherFocusReason);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        shown = false;
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(shown);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == groups.at(1); }))
            << "the keyboard is at " << (QApplication::focusWidget() ? "another widget" : "nothing") << " after "
            << QKeySequence(key).toString().toStdString();
        // And the arrows go on from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), groups.first());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
}

} // namespace vendrix

namespace vendrix {

// The window as staff see it with a sale under way: the bar's groups and wares on
// the left, the real sales folio window with its named lines and their total,
// the action bar and the payments on the right.
TEST_F(SaleScreenDb, SaleScreenTaskBarShowsATaskPerWindowUnderTheDocumentAreaAndItsImagesMinimiseOrCloseThemAll)
{
    Open();
    Form->ActionSales->trigger();
    Form->ActionSales->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Made, 2);
    TQXTaskBar* bar = Form->TaskBar;
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->Count(), 2) << "a task for each folio window";
    // The strip runs under the document area and above the status bar.
    const int areaBottom = Form->MdiArea()->mapTo(Form.get(), QPoint(0, Form->MdiArea()->height())).y();
    const int barTop = Form->PanelTaskBar->mapTo(Form.get(), QPoint(0, 0)).y();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GE(barTop, areaBottom);
    EXPECT_LE(barTop + Form->PanelTaskBar->height(), Form->stbVendrix->mapTo(Form.get(), QPoint(0, 0)).y());
    EXPECT_TRUE(Form->imgCloseAll->isVisible() && Form->imgMinimizeAll->isVisible());

    // A click on a task brings its window forward, whichever was in front.
    for (int index : {1, 0}) {
        SCOPED_TRACE(index);
        QMdiSubWindow* window = bar->TaskList().at(index)->Task;
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QApplication::processEvents();
        EXPECT_EQ(Form->MdiArea()->activeSubWindow(), window);
        EXPECT_EQ(bar->currentIndex(), index);
        EXPECT_TRUE(Form->ActionPanel->isVisible()) << "the folio window brought forward shows its action bar";
    }

    QTest::mouseClick(Form->imgMinimizeAll, Qt::LeftButton);
    QApplication::processEvents();
    for (QMdiSubWindow* sub : Form->MdiArea()->subWindowList())
        EXPECT_TRUE(sub->isMinimized()) << sub->windowTitle().toStdString();
    EXPECT_EQ(Form->MdiArea()->subWindowList().size(), 2) << "minimised, not closed";

    QTest::mouseClick(Form->imgCloseAll, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(Form->MdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(bar->Count(), 0);
}

TEST_F(SaleScreenDb, SaleScreenTaskBarTheCalendarTakesThePeriodOfTheInvoicePlanBroughtForward)
{
    RegisterReceiptsForms();
    Open();
    Form->ActionInvoices->trigger();
    QApplication::processEvents();
    QMdiSubWindow* planWindow = Form->MdiArea()->activeSubWindow();
    ASSERT_NE(planWindow, nullptr);
    auto* plan = qobject_cast<TInvoiceViewForm*>(planWindow->widget());
    ASSERT_NE(plan, nullptr);
    THolidayCalendar* calendar = Form->pnlCalendar->MonthCalendar1;
    const QDate from = calendar->Date().addDays(-40);
    const QDate to = calendar->Date().addDays(-33);
    plan->XX().ShowStartDate = QDateTime(from, QTime());
    plan->XX().ShowEndDate = QDateTime(to, QTime());
    // A window without a period in front: the calendar stays.
    QMdiSubWindow* other = Form->MdiArea()->addSubWindow(new QWidget);
    other->setWindowTitle(QStringLiteral("Other"));
    other->show();
    Form->MdiArea()->setActiveSubWindow(other);
    QApplication::processEvents();
    TQXTaskBar* bar = Form->TaskBar;
    const int planTask = bar->TaskList().indexOf(bar->TaskOf(planWindow));
    const int otherTask = bar->TaskList().indexOf(bar->TaskOf(other));
    ASSERT_GE(planTask, 0);
    ASSERT_GE(otherTask, 0);
    const QDate before = calendar->Date();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(otherTask).center());
    QApplication::processEvents();
    EXPECT_EQ(calendar->Date(), before);

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(planTask).center());
    QApplication::processEvents();
    ASSERT_EQ(Form->MdiArea()->activeSubWindow(), planWindow);
    EXPECT_EQ(calendar->Date(), from);
    EXPECT_EQ(calendar->EndDate(), to);
}

TEST_F(SaleScreenDb, SaleScreenTopBarPictureOfASaleUnderWay)
{
    for (const TFolioWindowKind kind : {fwkClassic, fwkGrid})
        TFolioClientHost::RegisterWindowMaker(kind, nullptr);
    RegisterScreens();
    Setting(hsSelectFirstWareGroupInVendrix, true);
    Setting(hsAutoOpenSalesFolioOnWareClick, false);
    Open();
    ASSERT_EQ(Form->size(), QSize(1366, 768)) << "the till's screen, which ctest gives the offscreen platform "
                                                 "(tests/shell/TillScreen.json)";
    Form->ActionSales->trigger();
    QApplication::processEvents();
    QObject* window = Form->ActiveFolioWindow();
    ASSERT_TRUE(window) << "a real sales folio window";
    TFolioXX* controller = Form->FolioCX().Host().FolioXXOf(window);
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    manager.BeforeTransaction = [this](TCharge* ACharge) {
        TTransactionTX::Charge(Sample.HotelCustomerNumber, *ACharge, nullptr, false);
    };
    manager.OnNumberPad = [](TWareTransaction* ACharge) {
        ACharge->Pieces = 1;
        ACharge->Price = TCurrency::VarToCurrencyDef(
            ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("Price")), {});
        ACharge->WareTextOverwrite = ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("WareName")).toString();
    };
    // Two wares of the first group and one of the second, as a cashier sells them.
    const int before = Transactions();
    QStringList sold;
    for (const auto& [group, ware] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}}) {
        Form->DSBPanelWareGroups->Buttons().at(group)->click();
        QApplication::processEvents();
        TColorSpeedButton* button = Form->DSBPanelWares->Buttons().at(ware);
        sold << button->text();
        button->click();
        QApplication::processEvents();
    }
    EXPECT_GT(Transactions(), before);
    // The lines show what was sold, and the balance is the store's.
    auto* folio = qobject_cast<TFolioBaseForm*>(window);
    ASSERT_TRUE(folio);
    QTableView* lines = folio->findChild<QTableView*>(QStringLiteral("gtvTransaction"));
    ASSERT_TRUE(lines && lines->model());
    ASSERT_EQ(lines->model()->rowCount(), 3);
    QStringList shown;
    for (int row = 0; row < lines->model()->rowCount(); ++row)
        for (int column = 0; column < lines->model()->columnCount(); ++column)
            if (!lines->isColumnHidden(column))
                shown << lines->model()->index(row, column).data().toString();
    for (const QString& ware : sold)
        EXPECT_TRUE(shown.contains(ware)) << ware.toStdString() << " is not among the lines";
    TCurrency stored;
    ASSERT_TRUE(TFolioFX::GetBalance(stored, manager.FolioId()));
    EXPECT_GT(stored, TCurrency());
    EXPECT_EQ(folio->Balance(), stored);
    // The payments beside the action bar: a button per payment ware.
    EXPECT_TRUE(Form->PanelPContainerMain->isVisible());
    QStringList payments;
    for (const QAbstractButton* button : Form->PanelPContainer->findChildren<QAbstractButton*>())
        if (button->isVisible())
            payments << button->text().trimmed();
    EXPECT_TRUE(payments.contains(QStringLiteral("Cash"))) << payments.join(u'|').toStdString();
    EXPECT_TRUE(payments.contains(QStringLiteral("Card"))) << payments.join(u'|').toStdString();
    EXPECT_TRUE(Form->PanelWGContainer->isVisible());
    EXPECT_TRUE(Form->PanelWContainer->isVisible());
    // The new folio window takes the document area, all of it in sight.
    QMdiSubWindow* sub = Form->MdiArea()->activeSubWindow();
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->geometry(), Form->MdiArea()->viewport()->rect());
    EXPECT_FALSE(Form->MdiArea()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(Form->ActionPanel->isVisible());
    // The action bar's large buttons share its height, more than the idle one each.
    auto* customer = Form->findChild<QToolButton*>(QStringLiteral("dxBarLargeButtonCustomer"));
    ASSERT_TRUE(customer);
    EXPECT_GT(customer->height(), 15);
    EXPECT_GT(Form->BtnCountInActionBar(), 0);
    // The right-hand bar shows only groups that have buttons.
    // The report group holds the debtor report for this cashier, who has its right.
    const auto* debtor = Form->findChild<QAbstractButton*>(QStringLiteral("tsDebtor"));
    ASSERT_TRUE(debtor);
    EXPECT_TRUE(debtor->isVisible());
    EXPECT_EQ(Form->pnlReportOwner->isVisible(), debtor->isVisible()) << "no report buttons, no empty header";
    const auto* remove = Form->findChild<QAbstractButton*>(QStringLiteral("dxBarLargeButtonDeleteTrans"));
    EXPECT_TRUE(remove && remove->isVisible()) << "the action bar offers the line deletion";
    QDir().mkpath(QStringLiteral("pictures"));
    const QImage picture = Form->grab().toImage();
    EXPECT_TRUE(picture.save(QStringLiteral("pictures/SaleScreenSaleUnderWay.png")));
    EXPECT_EQ(PictureChecks::Blank(picture), QString());
}

} // namespace vendrix
