// Bill, print type and check-out from the main window on a paid sales folio in its
// window: the bill runs without a payment (the folio balances) and is left to the
// folio controller's idle step; a print button pressed twice returns to the
// ordinary bill with all four raised and preview and print off; the check-out is
// handed to the folio controller, and one pressed while the bill is still being
// finished follows once it is done.

#include "folio/manager/FolioManagerFixture.h"

#include "folio/client/FolioCX.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"
#include "numbers/IdentityType.h"
#include "folio/controller/FolioXX.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/RegisterScreens.h"
#include "folio/screens/VendrixGuiModule.h"
#include "receipts/ReceiptMX.h"
#include "core/Folders.h"
#include "core/TemplateTexts.h"
#include "session/output/OutputKinds.h"
#include "session/PersonelAccessFX.h"
#include "session/PrivateFolders.h"
#include "settings/HotelList.h"
#include "MainActionsFixture.h"
#include "shell/mainwindow/MainForm.h"
#include "support/RecordingPrompter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QThread>

namespace vendrix {

namespace {

using TBillMainForm = TActionsMainForm;

// Runs the bill, print, mark and check-out actions of a real main window against a test database.
// SetUp completes the data that a bill needs and builds the window; most tests then open sales
// folio 1, sell a ware for cash and trigger an action. Triggering a bill or check-out only notes
// the wanted action on the folio manager, and the work follows in idle passes, which Idle drives
// until a condition holds. Results are read from the database, the bills folder and the messages
// caught by the prompter.
class MainActionsBillDb : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        // What a bill needs: VAT groups on the accounts, a bill number series from
        // 500 and the hotel's company row.
        db.Exec("UPDATE Accounts SET Balance = CASE WHEN AccountType = 3 THEN 1 ELSE 2 END");
        db.Exec(
            "INSERT INTO AccountVatGroup (Name, Description, OrderNumber, Profile) VALUES ('Sales', 'Sales', 10, 0)");
        // MAX picks the highest key, that of the group just inserted, and gives it to every
        // account.
        db.Exec("UPDATE Accounts SET FkAccountVatGroup = (SELECT MAX(PkAccountVatGroup) FROM AccountVatGroup)");
        // The table and the series name are asked of TIdentityTypes instead of being written out,
        // so the row follows the program's own naming.
        db.Exec(QStringLiteral("INSERT INTO %1 (DbTableName, FkDepartment, HotelCustomerNumber, IdentityField)"
                               " VALUES ('%2', -1, -1, 500)")
                    .arg(TIdentityTypes::SeriesTable(idtBill), TIdentityTypes::SeriesName(idtBill)));
        // Removes a customer 1 that may already be there, so that the insert cannot add a second
        // one.
        db.Exec("DELETE FROM Customer WHERE CustomerNumber = 1");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, MarkAsDeleted, LASTNAME, HotelNumber,"
                " COMPANYNUMBER) VALUES (1, 7, 0, 'Hotel Nord', 1, 'SE 556677-8899 01')");
        // The number-pad callback in SellBeerForCash reads this price, so a beer costs 40.
        db.Exec("UPDATE Ware SET Price = 40 WHERE WareNumber = 1");
        // Ties ware 1 to department 21, the department for which the ware list is opened further
        // down.
        db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (1, 21, 1)");
        // The hotel's sale bills have their template, as every till's output
        // rules need: without one no bill is put out on any device.
        if (Scalar(QStringLiteral("SELECT COUNT(*) FROM PrinterTypes WHERE PrinterTypeNumber = %1").arg(int(dtSale)))
            == 0)
            db.Exec(QStringLiteral("INSERT INTO PrinterTypes (Name, PrinterTypeNumber) VALUES ('Sale', %1)")
                        .arg(int(dtSale)));
        db.Exec(QStringLiteral("INSERT INTO Templates (Name, TemplateGroup, Active) VALUES ('Bill', %1, 1)")
                    .arg(int(tg4OutputRule)));
        // MAX without a GROUP BY gives a single row, so one link is made even where several
        // printer types carry the same number.
        db.Exec(
            QStringLiteral("INSERT INTO PrinterTypeTemplateXtab (FkCustomerHotel, PrinterTypeNumber, TemplateNumber)"
                           " SELECT 1, MAX(P.PkPrinterType), MAX(T.TemplateNumber) FROM PrinterTypes P, Templates T"
                           " WHERE P.PrinterTypeNumber = %1 AND T.Name = 'Bill'")
                .arg(int(dtSale)));
        wares = std::make_unique<TWareFX>();
        wares->SelectByVendrixDepartment();
        // Set before the client is opened, so that the rows fetched are those of department 21.
        wares->SetAsInteger(QStringLiteral("FkDepartment"), 21);
        wares->Client().Open();
        gui = std::make_unique<TVendrixGuiModule>();
        // The shared access object outlives a test, so what it holds is dropped before the window
        // is built.
        TPersonelAccessFX::Shared().Invalidate();
        RegisterScreens();
        // Installed before the window exists, so that a message raised while it is being built is
        // caught as well.
        TDialog::SetPrompter(&prompter);
        form = std::make_unique<TBillMainForm>();
        form->resize(1366, 768);
        form->show();
        QApplication::processEvents();
        // The system bar's preview and print, as the system actions make them.
        for (const char* name : {"aliPreview", "aliPrint"})
            if (!form->findChild<QAction*>(QString::fromLatin1(name))) {
                // Made only where the form has no action of that name, so that a later findChild
                // meets one alone; the form owns it.
                auto* action = new QAction(form.get());
                action->setObjectName(QString::fromLatin1(name));
            }
    }
    void TearDown() override
    {
        // The window goes first, because its folio managers hold a plain pointer to the ware list.
        // Events left over from its end run while the prompter is still installed, and the base
        // fixture is taken down last.
        form.reset();
        QApplication::processEvents();
        // The prompter is a member of this fixture, so the dialogs must not keep its address
        // beyond the test.
        TDialog::SetPrompter(nullptr);
        gui.reset();
        wares.reset();
        TFolioManagerTest::TearDown();
    }

    // A beer sold and paid in cash in the window, its bill for the receipt printer.
    void SellBeerForCash(TFolioXX& AController)
    {
        TFolioMX& manager = AController.FolioMX();
        // The manager gets a plain pointer; the fixture keeps the list until TearDown.
        manager.DepartmentWareList = wares.get();
        // Answers the number pad in a person's place with one piece, at the price and name of the
        // ware's current row. It has to be set before CreateWare, which needs the answer.
        manager.OnNumberPad = [](TWareTransaction* charge) {
            charge->Pieces = 1;
            charge->Price = TCurrency::VarToCurrencyDef(
                charge->Ware->ActiveDataset().FieldByName(QStringLiteral("Price")), {});
            charge
                ->WareTextOverwrite = charge->Ware->ActiveDataset().FieldByName(QStringLiteral("WareName")).toString();
        };
        // Tests that count bill files change this to pdFile after the sale.
        manager.SetOutputDeviceFolio(pdPrinter);
        manager.CreateWare(1, true);
        TPaymentData& cash = manager.PaymentDataFolio();
        // Cleared first, so that nothing of an earlier payment is carried along. Only the
        // payment's ware is then given, no amount, and the payment covers what is open.
        cash.Clear();
        cash.Ware.WareNumber = 2;
        ASSERT_TRUE(AController.CreatePaymentXX(false));
    }

    // Idle passes of the main window (its action update and the events) until
    // ADone holds; whether it does.
    bool Idle(const std::function<bool()>& ADone)
    {
        for (int i = 0; i < 50 && !ADone(); ++i) {
            form->ActionUpdateIdlePass();
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        // Asked once more, since the last pass may have brought it about.
        return ADone();
    }

    // The bills as files go to the private bills folder of this case's own runtime
    // folder (the fixture's private folders).
    struct TBillFolder {
        // Reads the folder anew at each call; a folder that does not exist yet gives 0.
        qsizetype Bills() const
        {
            return QDir(VendrixRuntimeFolder() + QStringLiteral("/bills"))
                .entryList({QStringLiteral("*.pdf")}, QDir::Files)
                .size();
        }
    };

    // Opens the folio through the main window's own FolioCX and waits for the lock probe of the
    // window that becomes active. The result can be null, so the tests assert it before they use
    // it.
    TFolioCommonForm* OpenSale(int AFolio)
    {
        form->FolioCX().OpenFolioParam(QStringLiteral("test"), ftSales, 0, -1, AFolio, 0, -1, false, false);
        QApplication::processEvents();
        return WaitForLockProbe(form->ActiveFolioForm());
    }

    // Declared before the other members and so destroyed after them: the folders are still there
    // while the window and its modules go.
    TPrivateFolders folders;
    TRecordingPrompter prompter;
    std::unique_ptr<TVendrixGuiModule> gui;
    std::unique_ptr<TBillMainForm> form;
    std::unique_ptr<TWareFX> wares;
};

} // namespace

// Runs no idle pass after either trigger, so what the main window hands over can be seen before
// the controller acts on it.
TEST_F(MainActionsBillDb, APaidSaleIsBilledWithoutAPaymentAndItsCheckoutIsHandedToTheController)
{
    TFolioCommonForm* window = OpenSale(1);
    ASSERT_NE(window, nullptr);
    TFolioXX* controller = window->FolioXX();
    TFolioMX& manager = controller->FolioMX();
    SellBeerForCash(*controller);
    ASSERT_EQ(window->Balance(), TCurrency());
    // Counted after the sale, so that a payment line added by the bill or by the check-out would
    // show as a difference.
    const int lines = Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 1");

    form->FolioActionsUpdate();
    // A disabled action ignores trigger(), so without this check the test would fail later and for
    // a less clear reason.
    ASSERT_TRUE(form->aliBill->isEnabled()) << int(manager.StatusCode());
    form->aliBill->trigger();
    EXPECT_EQ(manager.FolioAction(), faBill) << "the controller makes the bill at its idle step";
    EXPECT_FALSE(form->aliBill->isEnabled()) << "no second press while the bill runs";
    EXPECT_FALSE(form->PanelPContainerMain->isEnabled()) << "no payment while the bill runs";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 1"), lines)
        << "a folio in balance takes no payment before its bill";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(QLatin1Char('|')).toStdString();
    // The idle pass does not run a bill again that has no payment state to wait on.
    manager.SetFolioAction(faNone);
    form->FolioActionsUpdate();
    EXPECT_EQ(manager.FolioAction(), faNone);
    EXPECT_TRUE(form->aliBill->isEnabled());

    form->aliCheckout->trigger();
    EXPECT_EQ(manager.FolioAction(), faCheckout) << "the controller checks out after the payment";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 1"), lines);
    // Override cursors form a stack; null means that as many were taken back as were set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainActionsBillDb, APaidSaleBilledFromTheRunningWindowIsWrittenAndItsCheckoutClosesTheWindow)
{
    TFolioCommonForm* window = OpenSale(1);
    ASSERT_NE(window, nullptr);
    // Becomes null if the frame is deleted, so the wait below can recognise a window that is gone
    // as well as one that is only hidden.
    QPointer<QWidget> frame = window->parentWidget();
    TFolioXX* controller = window->FolioXX();
    SellBeerForCash(*controller);
    ASSERT_EQ(window->Balance(), TCurrency());
    const TBillFolder output;
    controller->FolioMX().SetOutputDeviceFolio(pdFile);
    // A bill counts as made once a transaction of folio 1 is linked to an invoice in the database,
    // whatever the controller reports.
    const auto billed = [&] {
        return Scalar("SELECT COUNT(*) FROM InvoiceTransactionXTab X INNER JOIN Transactions T"
                      " ON T.TransactionNumber = X.FkTransaction WHERE T.FolioNumber = 1")
               > 0;
    };
    form->FolioActionsUpdate();
    ASSERT_TRUE(form->aliBill->isEnabled()) << int(controller->FolioMX().StatusCode());
    form->aliBill->trigger();
    ASSERT_TRUE(Idle(billed)) << "the bill was refused: " << prompter.Messages.join(u'|').toStdString();
    // The database rows can be there while the action is still running, so the end of the action
    // is awaited separately before files are counted.
    ASSERT_TRUE(Idle([&] { return controller->FolioMX().FolioAction() == faNone; }));
    EXPECT_EQ(output.Bills(), 1) << "the bill went to no file";

    // The bill is out and the folio balances: the check-out closes the window.
    form->FolioActionsUpdate();
    ASSERT_TRUE(form->aliCheckout->isEnabled());
    form->aliCheckout->trigger();
    EXPECT_TRUE(Idle([&] { return !frame || !frame->isVisible(); })) << "the checked-out folio's window stayed open";
    // The window's end alone would not prove a check-out; the folio must also no longer be marked
    // open.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Folios WHERE FolioNumber = 1 AND OpenFolio <> 0"), 0);
}

TEST_F(MainActionsBillDb, ACheckoutPressedAsTheBillAppearsRunsOnceTheBillIsDone)
{
    TFolioCommonForm* window = OpenSale(1);
    ASSERT_NE(window, nullptr);
    QPointer<QWidget> frame = window->parentWidget();
    TFolioXX* controller = window->FolioXX();
    TFolioMX& manager = controller->FolioMX();
    SellBeerForCash(*controller);
    const TBillFolder output;
    manager.SetOutputDeviceFolio(pdFile);
    // The cashier presses Checkout the moment the bill's file is there, while
    // the bill still waits for its end.
    form->ActionUpdateIdlePass();
    // Keeps a copy of the handler the main window has set by now, so that the replacement below
    // can still have the bill written.
    const auto write = controller->OnReceiptWrite;
    ASSERT_TRUE(write) << "the main window puts no bill out";
    bool pressed = false;
    bool offered = false;
    bool finishing = false;
    // Holds the original handler by value and the flags by reference, because the test reads the
    // flags after the handler has run. The original runs first, so its file is already in the
    // folder when the files are counted.
    controller->OnReceiptWrite = [&, write](TFolioXX* sender, bool& result) {
        write(sender, result);
        // Presses once only: a call before the file exists does nothing, and neither does a call
        // after the press.
        if (pressed || output.Bills() != 1)
            return;
        pressed = true;
        // The bill is unfinished while it is either still the wanted action or still under way;
        // both are looked at before Checkout is pressed.
        finishing = manager.FolioAction() == faBill || manager.FolioActionOngoing() != faNone;
        offered = form->aliCheckout->isEnabled();
        form->aliCheckout->trigger();
    };
    form->FolioActionsUpdate();
    ASSERT_TRUE(form->aliBill->isEnabled()) << int(manager.StatusCode());
    form->aliBill->trigger();
    ASSERT_TRUE(Idle([&] { return pressed; }))
        << "the bill went to no file: " << prompter.Messages.join(u'|').toStdString();
    // Without this the test could pass through an ordinary check-out that followed a finished
    // bill.
    ASSERT_TRUE(finishing) << "the bill was done with its file: nothing to wait for";
    ASSERT_TRUE(offered) << "the check-out is not offered while the bill finishes";
    EXPECT_TRUE(Idle([&] { return !frame || !frame->isVisible(); }))
        << "the check-out pressed while the bill finished was dropped (folio action " << int(manager.FolioAction())
        << ", ongoing " << int(manager.FolioActionOngoing()) << ")";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Folios WHERE FolioNumber = 1 AND OpenFolio <> 0"), 0);
    // The files are counted again after the check-out: the one bill seen at the press must still
    // be the only one.
    EXPECT_EQ(output.Bills(), 1) << "the check-out wrote a second bill";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
}

// The idle pass asks the read-only folio whether it may be billed, checked out or
// cancelled; the refusals only grey the buttons. Once the folio is writable the
// cashier's bill is not refused with what the idle pass was told.
TEST_F(MainActionsBillDb, TheButtonChecksOnAReadOnlyFolioLeaveNoRefusalForTheCashiersNextAction)
{
    TFolioCommonForm* window = OpenSale(1);
    ASSERT_NE(window, nullptr);
    TFolioXX* controller = window->FolioXX();
    TFolioMX& manager = controller->FolioMX();
    SellBeerForCash(*controller);
    manager.SetOutputDeviceFolio(pdFile);
    const TBillFolder output;

    // Makes the folio read-only for the button checks without a second user; the entry is taken
    // out again below.
    manager.LockEntrySet.Include(leFolio);
    form->ActionUpdateIdlePass();
    EXPECT_FALSE(form->aliBill->isEnabled()) << "a read-only folio is not billed";
    // The checks behind the buttons ask the folio itself and may set a status code on the way, so
    // it has to be back at rcfNone when the pass ends.
    EXPECT_EQ(manager.StatusCode(), rcfNone) << "the idle pass left its refusal on the folio";

    manager.LockEntrySet.Exclude(leFolio);
    form->FolioActionsUpdate();
    ASSERT_TRUE(form->aliBill->isEnabled()) << int(manager.StatusCode());
    form->aliBill->trigger();
    // Waits for the file and for the end of the action, so that a refusal raised late in the bill
    // is still among the messages checked next.
    EXPECT_TRUE(Idle([&] { return output.Bills() == 1 && manager.FolioAction() == faNone; }))
        << "the bill went to no file";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
}

TEST_F(MainActionsBillDb, APrintButtonPressedTwiceReturnsToTheBillWithAllFourRaisedAndPreviewAndPrintOff)
{
    TFolioCommonForm* window = OpenSale(1);
    ASSERT_NE(window, nullptr);
    TFolioXX* controller = window->FolioXX();
    SellBeerForCash(*controller);
    // A reference to the controller's own output settings, so each later PrintType() shows what
    // the last press has set.
    TOutputReceipt& output = controller->ReceiptMX()->OutputReceipt();
    auto* preview = form->findChild<QAction*>(QStringLiteral("aliPreview"));
    auto* print = form->findChild<QAction*>(QStringLiteral("aliPrint"));
    QAction* const buttons[] = {form->aliBillReprint, form->aliBillCopy, form->aliStatement, form->aliBillPre};
    // Writes one digit for each button, in the order reprint, copy, statement and pre-bill; "0010"
    // means that the statement button alone is down.
    const auto lowered = [&] {
        QString text;
        for (QAction* button : buttons)
            text += button->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return text;
    };
    form->FolioActionsUpdate();
    ASSERT_TRUE(form->aliStatement->isEnabled()) << "a folio with lines has a statement";
    EXPECT_FALSE(form->aliBillReprint->isEnabled()) << "no printed bill: no reprint";
    EXPECT_FALSE(form->aliBillCopy->isEnabled()) << "no printed bill: no copy";

    struct Step {
        QAction* Press;
        TBillPrintType Type;
        const char* Lowered;
        bool PreviewAndPrint;
    };
    // The second step goes from statement straight to pre-bill, which must raise the first button.
    // The third presses pre-bill again and falls back to bptBill, and the last two do the same
    // with the statement alone.
    const Step steps[] = {
        {form->aliStatement, bptStatement, "0010", true}, {form->aliBillPre, bptPreBill, "0001", true},
        {form->aliBillPre, bptBill, "0000", false},       {form->aliStatement, bptStatement, "0010", true},
        {form->aliStatement, bptBill, "0000", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Press->objectName().toStdString() + " pressed");
        step.Press->trigger();
        // The update runs after each press because the cases also check whether preview and print
        // are enabled.
        form->FolioActionsUpdate();
        EXPECT_EQ(output.PrintType(), step.Type);
        EXPECT_EQ(lowered(), QLatin1String(step.Lowered));
        EXPECT_EQ(preview->isEnabled(), step.PreviewAndPrint);
        EXPECT_EQ(print->isEnabled(), step.PreviewAndPrint);
    }

    // A reprint of no bill that may be reprinted leaves the type and says why.
    prompter.Messages.clear();
    int codes = 0;
    TResultCodeFolio code = rcfNone;
    // The code is taken at the moment it is reported, so it is seen even if the folio is cleared
    // afterwards; the counter shows that it comes once only.
    controller->FolioMX().OnStatusCode = [&](TFolioMX* sender) {
        ++codes;
        code = sender->StatusCode();
    };
    // There is no printed bill, so the button is off and trigger() would do nothing. It is enabled
    // by hand to reach the refusal behind it.
    form->aliBillReprint->setEnabled(true);
    form->aliBillReprint->trigger();
    EXPECT_EQ(output.PrintType(), bptBill);
    EXPECT_EQ(codes, 1);
    EXPECT_EQ(code, rcfFiscalReprint);
    // The refused press must not leave the button down, or it would show a print type that is not
    // set.
    EXPECT_FALSE(form->aliBillReprint->isChecked());
}

TEST_F(MainActionsBillDb, TheMarkButtonsFlipTheirTagsSelectTheLinesAndFollowTheMarkTexts)
{
    TFolioCommonForm* window = OpenSale(1);
    ASSERT_NE(window, nullptr);
    QAction* wares = form->aliFolioTransMarkWares;
    QAction* all = form->aliFolioTransMarkAll;
    // Both actions are shown by hand, so the test does not depend on what decides their
    // visibility.
    wares->setVisible(true);
    all->setVisible(true);
    form->FolioActionsUpdate();
    EXPECT_EQ(wares->text(), QStringLiteral("&Mark ware(s)"));
    EXPECT_EQ(all->text(), QStringLiteral("&Mark"));

    // The first press sets the window's selection for wares and turns the caption into its
    // opposite, the text for the next press.
    wares->trigger();
    EXPECT_TRUE(window->SelectAllExceptPaymentsGridNotes());
    EXPECT_EQ(wares->text(), QStringLiteral("Un&mark ware(s)"));
    EXPECT_EQ(all->text(), QStringLiteral("&Mark")) << "each press refreshes only its own caption";
    all->trigger();
    EXPECT_TRUE(window->SelectAllGridNotes());
    EXPECT_EQ(all->text(), QStringLiteral("Un&mark"));
    EXPECT_EQ(all->toolTip(), all->text());
    // The second press takes the selection back and restores the first caption, so the state does
    // not stick.
    all->trigger();
    EXPECT_FALSE(window->SelectAllGridNotes());
    EXPECT_EQ(all->text(), QStringLiteral("&Mark"));
}

TEST_F(MainActionsBillDb, TheCorrectionOnlyMenuTogglesTheReceiptsRuleForTheItemsFolioType)
{
    // Starts with ftTable alone, so that one press can add a type and another can remove one.
    form->SetBillPrintCorrectionRuleSet({ftTable});
    EXPECT_TRUE(form->miBillPrintCorrectionRule->menuAction()->isVisible());
    // Finds a menu item by the number of its folio type, which is the end of the item's object
    // name.
    const auto item = [&](TFolioType AType) {
        return form->findChild<QAction*>(QStringLiteral("miBillPrintCorrectionRule%1").arg(int(AType)));
    };
    ASSERT_NE(item(ftSales), nullptr);
    item(ftSales)->trigger();
    // Pressing ftSales adds it to ftTable. The main window's set and the one the receipts use are
    // compared separately, since both have to follow the press.
    EXPECT_EQ(TMainForm::BillPrintCorrectionRuleSet(), (TFolioTypeSet{ftSales, ftTable}));
    EXPECT_EQ(TReceiptMX::ClassState().BillCorrectionRuleSet, (TFolioTypeSet{ftSales, ftTable}));
    // Removes ftTable and leaves ftSales: a press changes its own type only.
    item(ftTable)->trigger();
    EXPECT_EQ(TReceiptMX::ClassState().BillCorrectionRuleSet, (TFolioTypeSet{ftSales}));
    form->SetBillPrintCorrectionRuleSet({});
    EXPECT_FALSE(form->miBillPrintCorrectionRule->menuAction()->isVisible()) << "a department without the rule";
}

TEST_F(MainActionsBillDb, ABillWithoutItsTemplateTellsTheCashierWhichTemplateOfWhichHotelIsMissing)
{
    // Deletes only the link between printer type and template. The template row itself remains,
    // yet the message names it '(Empty)', because without the link no template is found for the
    // hotel.
    db.Exec("DELETE FROM PrinterTypeTemplateXtab");
    TFolioCommonForm* window = OpenSale(1);
    ASSERT_NE(window, nullptr);
    TFolioXX* controller = window->FolioXX();
    TFolioMX& manager = controller->FolioMX();
    SellBeerForCash(*controller);
    const TBillFolder output;
    manager.SetOutputDeviceFolio(pdFile);
    form->ActionUpdateIdlePass();
    // Cleared after the sale and the idle pass, so that the first message is one raised by the
    // bill.
    prompter.Messages.clear();
    form->FolioActionsUpdate();
    ASSERT_TRUE(form->aliBill->isEnabled()) << int(manager.StatusCode());
    form->aliBill->trigger();
    // Waits for a message and for the end of the action, as the counts below are only final when
    // the bill has been given up.
    ASSERT_TRUE(Idle([&] { return !prompter.Messages.isEmpty() && manager.FolioAction() == faNone; }))
        << "the bill was neither made nor refused";
    // Told first what is missing; the refusal of the bill may follow it.
    EXPECT_EQ(prompter.Messages.first(), QStringLiteral("Printing process aborted.\r\rThe template '(Empty)' for hotel "
                                                        "'%1' not found.\r\rContact your System Administrator")
                                             .arg(THotelList::ByCustomerNumber(1).Name))
        << prompter.Messages.join(u'|').toStdString();
    // Neither a file nor an invoice link may remain, so the folio is not taken for billed when
    // nothing was put out.
    EXPECT_EQ(output.Bills(), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM InvoiceTransactionXTab"), 0) << "a bill without output was kept";
}

} // namespace vendrix
