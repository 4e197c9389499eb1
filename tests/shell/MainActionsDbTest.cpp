// The main window's folio actions on a real sales folio window: a window that shows
// 0 over stored lines that do not balance refuses the bill with the error box and a
// level-4 log line and posts nothing, and the refused run leaves no pending bill
// for the next idle pass (the box comes once, not at every pass).

#include "folio/client/FolioCX.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/FolioWindow.h"
#include "folio/screens/RegisterScreens.h"
#include "folio/screens/VendrixGuiModule.h"
#include "folio/store/FolioFX.h"
#include "forms/bases/FormsDbFixture.h"
#include "session/PersonelAccessFX.h"
#include "session/PrivateFolders.h"
#include "settings/HotelSetupTX.h"
#include "shell/mainwindow/MainForm.h"
#include "support/RecordingLog.h"
#include "support/RecordingPrompter.h"

#include <QAction>
#include <QApplication>
#include <QThread>

namespace vendrix {

namespace {

class TActionsMainForm : public TMainForm {
public:
    using TMainForm::TMainForm;

protected:
    void StartNightAuditWatcher() override {}
    void EndProgram() override {}
};

class MainActionsDb : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        AddUser(100, "CLERK", 4);
        department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        gui = std::make_unique<TVendrixGuiModule>();
        TPersonelAccessFX::Shared().Invalidate();
        TFolioMX::ForgetSettings();
        RegisterScreens();
        TDialog::SetPrompter(&prompter);
        ASSERT_EQ(
            GetLoginSMX()->Login(afExecVendrix, QStringLiteral("CLERK"), QStringLiteral("Secret-1"), department, 1),
            erNone);
        ShowForm();
    }
    void ShowForm()
    {
        form.reset();
        form = std::make_unique<TActionsMainForm>();
        form->resize(1366, 768);
        form->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        form.reset();
        TDialog::SetPrompter(nullptr);
        gui.reset();
        TFormsDbTest::TearDown();
    }

    // A new sales folio in its window, the active one.
    TFolioCommonForm* OpenSale() { return OpenFolio(ftSales, 0); }
    // The folio in its window, the active one; 0 makes a new one.
    TFolioCommonForm* OpenFolio(TFolioType AType, int AFolio)
    {
        form->FolioCX().OpenFolioParam(QStringLiteral("test"), AType, 0, -1, AFolio, 0, 0, false, false);
        QApplication::processEvents();
        TFolioCommonForm* window = form->ActiveFolioForm();
        // The folio is read only until its lock probe answers.
        for (int i = 0;
             window && i < 1000
             && (window->FolioXX()->FolioMX().FolioLocked() || window->FolioXX()->FolioMX().PendingLockProbes() > 0);
             ++i) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(2);
        }
        return window;
    }
    // A line stored behind the window's back.
    void StoreLine(int AFolio, int APayment, int APrice)
    {
        // The balance counts the lines on the debtor account.
        if (Scalar("SELECT COUNT(*) FROM Accounts WHERE AccountNumber = 1500") < 1)
            db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, AccountText) VALUES (1500, 5, 'Debtors')");
        db.Exec(QStringLiteral("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit,"
                               " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, MovedDeleted,"
                               " OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
                               " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber)"
                               " VALUES (1500, 1, '2026-05-17 10:00:00', %1, %2, %3, 1, 0, 1, %4, 1, %5,"
                               " '2026-05-17 10:00:00', 1, 'Line', 100, 2)")
                    .arg(1)
                    .arg(department)
                    .arg(AFolio)
                    .arg(APayment)
                    .arg(APrice));
    }

    TPrivateFolders folders;
    TRecordingPrompter prompter;
    std::unique_ptr<TVendrixGuiModule> gui;
    std::unique_ptr<TActionsMainForm> form;
    int department = -1;
};

} // namespace

TEST_F(MainActionsDb, AWindowShowingZeroOverAStoreOutOfBalanceRefusesTheBillOnceAndPostsNothing)
{
    TFolioCommonForm* window = OpenSale();
    ASSERT_NE(window, nullptr);
    TFolioXX* controller = window->FolioXX();
    TFolioMX& manager = controller->FolioMX();
    const int folio = manager.FolioId();
    ASSERT_GT(folio, 0);
    ASSERT_EQ(window->Balance(), TCurrency());
    StoreLine(folio, 0, 25);
    ASSERT_FALSE(TFolioFX::InBalance(folio));
    const int lines = Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1").arg(folio));

    TRecordingLog log;
    TAbstractLogBase* previous = GetGlobalLog();
    SetGlobalLog(&log);
    // A bill that waits for its payment's state, as after a payment.
    manager.SetFolioAction(faBill);
    controller->SetPaymentState(std::make_unique<TFolioPaymentState>());
    form->FolioActionsUpdate();
    form->FolioActionsUpdate();
    form->FolioActionsUpdate();
    SetGlobalLog(previous);

    ASSERT_EQ(prompter.Messages.size(), 1) << "the refused run is not run again at every pass";
    EXPECT_TRUE(prompter.Messages[0].startsWith(
        QStringLiteral("Transaction accounts on folio %1 are not in balance.\r").arg(folio)))
        << prompter.Messages[0].toStdString();
    EXPECT_TRUE(prompter.Messages[0].contains(QStringLiteral("Contact your System Administrator")));
    EXPECT_TRUE(prompter.Messages[0].endsWith(window->ClassName() + QStringLiteral(".CreatePaymentBeforeReceipt")));
    EXPECT_EQ(prompter.Types[0], mtError);
    EXPECT_EQ(manager.FolioAction(), faNone);
    bool logged = false;
    for (const auto& entry : log.Posted)
        if (const auto* lines4 = dynamic_cast<const TStringListLog*>(entry.get()))
            logged = logged
                     || (entry->EntryType == letError
                         && lines4->StringList.join(QLatin1Char(' ')).contains(QStringLiteral("GUI=0 # Behind=25")));
    EXPECT_TRUE(logged) << "a level-4 line with the window's 0 and the stored balance";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1").arg(folio)), lines)
        << "nothing posted";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainActionsDb, ServiceChargeFollowsTheTransactionBarAndChargesOnlyAClassicFolioWindow)
{
    auto* service = form->findChild<QAction*>(QStringLiteral("aliFolioChargeService"));
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(service->isVisible()) << "the hotel has no service charge";
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsEnableServiceCharge, true, 0));
    gui->HoldFire = true;
    gui->SetActionTransactionBarSet({TVendrix::atbServicecharge});
    gui->HoldFire = false;
    ShowForm();
    service = form->findChild<QAction*>(QStringLiteral("aliFolioChargeService"));
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->isVisible());

    // The grid window of a sale has no service charge of its own.
    ASSERT_NE(OpenSale(), nullptr);
    service->trigger();
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(';').toStdString();

    // The classic window of an invoice folio runs it: the pad, or without the
    // fee ware the message that says so.
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME) VALUES (4040, 6, '', "
            "'Acme')");
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber,"
            " ReservationAddressNumber) VALUES (4000, 1, 1, 0, 0, 4040)");
    auto* classic = qobject_cast<TMDIfolio*>(OpenFolio(ftInvoice, 4000));
    ASSERT_NE(classic, nullptr);
    int pads = 0;
    classic->RunServiceChargePad = [&pads](TfTransPcs&) { ++pads; };
    service->trigger();
    EXPECT_EQ(pads + prompter.Messages.size(), 1);
    if (!prompter.Messages.isEmpty()) {
        EXPECT_EQ(prompter.Messages[0], "'Service charge' ware missing. Please set it up in the Fee waregroup.");
    }
}

} // namespace vendrix
