// The main window's payment column on the sample hotel's bar: its payment
// buttons and the currency view; the cash drawer opened without a sale only with
// the till function 25 and after the opening was counted, from the action and
// from the cash desk window alike; the deletion note that is given again without
// the dialog, for the same user only; the bill and check-out after a payment;
// the retry question of a timed-out payment; and the deletion note given outside any
// unit of work.

#include "cashbox/FakeFiscalUnit.h"
#include "cashbox/ui/FormUserCashDesk.h"
#include "controls/ui/FrameNoPad.h"
#include "controls/ui/SpeedButtonPanel.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/TransactionMX.h"
#include "folio/manager/TransactionTX.h"
#include "folio/screens/DeleteTransactionNoteForm.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/VendrixGuiModule.h"
#include "folio/store/SelectedProperties.h"
#include "forms/bases/FormsDbFixture.h"
#include "session/Notification.h"
#include "session/PersonelAccessFX.h"
#include "session/PrivateFolders.h"
#include "session/output/OutputRuleClientMX.h"
#include "shell/mainwindow/MainForm.h"
#include "support/RecordingPrintSpooler.h"
#include "support/RecordingPrompter.h"
#include "receipts/output/ReceiptWCX.h"
#include "support/SampleHotel.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace vendrix {

namespace {

// Answers every question with Answer and keeps it with its default button.
class TAnsweringPrompter : public TDialogPrompter {
public:
    // This kind of question names no default button, so -1 is kept in its place. That keeps Asked
    // and Defaults the same length, and an index into one fits the other.
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
    {
        Asked << AMsg;
        Defaults << -1;
        return Answer;
    }
    int MessageDLGDefButton(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int ADefButton, int) override
    {
        Asked << AMsg;
        Defaults << ADefButton;
        return Answer;
    }
    QStringList Asked;
    QList<int> Defaults;
    // Yes unless a test sets it. The petty cash test relies on this to accept the question about
    // registering the change, while the retry test sets it anew for each round.
    int Answer = mrYes;
};

// Both hooks are emptied, so a window built in a test neither starts the night audit watcher nor
// runs the program's ending inside the test process.
class TPaymentsMainForm : public TMainForm {
public:
    using TMainForm::TMainForm;

protected:
    void StartNightAuditWatcher() override {}
    void EndProgram() override {}
};

// Tests normally call SampleSignedIn() and then ShowWindow(), since the window is built for the
// user signed in at that moment. The login, the prompter and the dialog hooks are shared by the
// whole process, so whatever a test changes there has to be put back before the next one.
class SaleScreenPaymentsDb : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        gui = std::make_unique<TVendrixGuiModule>();
        TDialog::SetPrompter(&prompter);
        // A logout's sign-in dialog finds the user still signed in.
        TMainForm::SetSignInDialog([](QWidget*, bool) { return int(mrOk); });
    }
    // The hooks go first: a test's dialog lambdas capture locals of its body, which have ended by
    // now, and the prompter is a member that is about to end. The window is destroyed before the
    // GUI module, and both before the base tears down. Left to the member destructors, they would
    // live on until after that.
    void TearDown() override
    {
        TMainForm::SetSignInDialog(nullptr);
        TMainForm::SetDeleteNoteDialog(nullptr);
        TMainForm::SetCashDeskDialog(nullptr);
        TDialog::SetPrompter(nullptr);
        form.reset();
        gui.reset();
        TFormsDbTest::TearDown();
    }
    TSampleHotel::TWritten SampleSignedIn()
    {
        QString refusal;
        // The terminal's output rules are this workstation's, as the window reads them.
        const std::optional<TSampleHotel::TWritten> written = TSampleHotel::Write(GetLoginSMX()->Terminal(), refusal);
        // A function that returns a value cannot use ASSERT, so a refused write is recorded here
        // and value_or() supplies an empty record. The login below then fails its own expectation
        // instead of the code reading an empty optional.
        EXPECT_TRUE(written) << refusal.toStdString();
        const TSampleHotel::TWritten sample = written.value_or(TSampleHotel::TWritten());
        EXPECT_EQ(
            GetLoginSMX()->Login(afExecVendrix, sample.LoginCode, sample.Pin, sample.PK_Department, sample.HotelNumber),
            erNone);
        return sample;
    }
    void ShowWindow()
    {
        form = std::make_unique<TPaymentsMainForm>();
        form->resize(1366, 768);
        form->show();
        // Lets the events queued by show() run, so that the tests find a window that is laid out
        // and not merely asked to appear.
        QApplication::processEvents();
    }
    // Adds a till with amount 0 and no openings counted, and answers its key. MAX finds the new
    // row as long as keys ascend and nobody else inserts between the two statements.
    int AddCashBox(const TSampleHotel::TWritten& ASample)
    {
        db.Exec(QStringLiteral("INSERT INTO CashBox (Name, FK_CustomerHotel, FK_Department, Amount, CashIdentityIndex,"
                               " OpenCount, MarkAsDeleted) VALUES ('Bar till', %1, %2, 0, -1, 0, NULL)")
                    .arg(ASample.HotelCustomerNumber)
                    .arg(ASample.PK_Department));
        return Scalar("SELECT MAX(PK_CashBox) FROM CashBox");
    }
    void DenyTillFunction(int AUser, int AFunction)
    {
        db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                               " VALUES (%1, %2, %3, %4)")
                    .arg(AUser)
                    .arg(int(ppVendrix))
                    .arg(AFunction)
                    .arg(int(alNoAccess)));
        // The access rights are held in a shared object. Without dropping what it holds, the row
        // just written might not count for the next check.
        TPersonelAccessFX::Shared().Invalidate();
    }
    // Reads the captions in button order. A missing panel gives an empty list, so a comparison
    // fails with a readable difference instead of a crash.
    QStringList ButtonTexts() const
    {
        QStringList texts;
        if (form->dsbPanelPaymentList)
            for (const TColorSpeedButton* button : form->dsbPanelPaymentList->Buttons())
                texts << button->text();
        return texts;
    }

    TPrivateFolders folders;
    TRecordingPrompter prompter;
    std::unique_ptr<TVendrixGuiModule> gui;
    std::unique_ptr<TPaymentsMainForm> form;
};

} // namespace

TEST_F(SaleScreenPaymentsDb, TheBarsPaymentButtonsLeaveTheEuroToTheCurrencyViewAndATransferWarePaysAsATransfer)
{
    const TSampleHotel::TWritten sample = SampleSignedIn();
    // A transfer ware whose row names another payment still pays as a transfer.
    db.Exec(QStringLiteral("UPDATE Ware SET Type = %1, Payment = %2 WHERE WareName = 'Transfer'")
                .arg(int(wtTransfer))
                .arg(int(ptCash)));
    // The ware row is altered before the window exists, so its payment column meets the row in its
    // changed state from the start.
    ShowWindow();
    ASSERT_NE(form->dsbPanelPaymentList, nullptr) << "made in the payment container";
    EXPECT_EQ(form->dsbPanelPaymentList->parentWidget(), form->PanelPContainer);
    EXPECT_EQ(ButtonTexts(), (QStringList{"Cash", "Card", "Transfer"}));
    TWareRecord transfer;
    QString note;
    // The list applies the transfer rule while loading: the record comes back as ptTransfer
    // although the row holds ptCash. The check of the row below shows that the correction stays in
    // memory.
    ASSERT_TRUE(TWareFX::DepartmentPaymentList().GetPaymentInfo(
        Scalar("SELECT WareNumber FROM Ware WHERE WareName = 'Transfer'"), transfer, note));
    EXPECT_EQ(transfer.PaymentType, ptTransfer);
    EXPECT_EQ(Scalar("SELECT Payment FROM Ware WHERE WareName = 'Transfer'"), int(ptCash)) << "nothing is written back";

    // The column shown and widened after the buttons were made: they span it.
    form->PanelPContainerMain->show();
    // The layout follows only when events are processed, so the widths are compared after the call
    // below. Buttons that had kept the width they were made with would differ from the panel's
    // here.
    form->PanelPContainerMain->setMinimumWidth(160);
    QApplication::processEvents();
    for (const TColorSpeedButton* button : form->dsbPanelPaymentList->Buttons())
        EXPECT_EQ(button->width(), form->dsbPanelPaymentList->width()) << button->text().toStdString();

    // The button is found by its object name. Its caption names the view a click leads to, not the
    // one on screen: with the payments shown it reads Currencies, and Payments once the Euro is
    // shown. The two leading blanks belong to the caption.
    auto* currencies = form->findChild<QPushButton*>(QStringLiteral("PanelCurrencies"));
    ASSERT_NE(currencies, nullptr);
    EXPECT_EQ(currencies->text(), QStringLiteral("  Currencies"));
    currencies->click();
    EXPECT_TRUE(form->ShowCurrencies());
    EXPECT_EQ(ButtonTexts(), (QStringList{"Euro"}));
    EXPECT_EQ(currencies->text(), QStringLiteral("  Payments"));
    currencies->click();
    EXPECT_EQ(ButtonTexts(), (QStringList{"Cash", "Card", "Transfer"}));
    EXPECT_EQ(currencies->text(), QStringLiteral("  Currencies"));
    Q_UNUSED(sample);
}

// The switch is a request that the idle pass carries out and clears. DoAfterChargePayment() sets
// it after a currency payment; here it is set by hand so that the pass is tested alone.
TEST_F(SaleScreenPaymentsDb, AfterACurrencyPaymentTheNextIdlePassTurnsTheColumnBackToThePayments)
{
    SampleSignedIn();
    ShowWindow();
    auto* currencies = form->findChild<QPushButton*>(QStringLiteral("PanelCurrencies"));
    ASSERT_NE(currencies, nullptr);
    currencies->click();
    ASSERT_EQ(ButtonTexts(), (QStringList{"Euro"}));
    // Without a currency payment the cashier's view stays.
    form->aliMainFormUpdate();
    EXPECT_EQ(ButtonTexts(), (QStringList{"Euro"}));
    // The after-payment step of a currency payment sets the switch.
    form->SetSwitchPaymentPanels(true);
    form->aliMainFormUpdate();
    EXPECT_FALSE(form->ShowCurrencies());
    EXPECT_FALSE(form->SwitchPaymentPanels());
    EXPECT_EQ(ButtonTexts(), (QStringList{"Cash", "Card", "Transfer"}));
    EXPECT_EQ(currencies->text(), QStringLiteral("  Currencies"));
    // Once: the pass after leaves the payments shown.
    form->aliMainFormUpdate();
    EXPECT_EQ(ButtonTexts(), (QStringList{"Cash", "Card", "Transfer"}));
}

// The cases share one window, one spooler and one cash box, so what each leaves behind is either
// cleared or measured as a difference. Counting comes before kicking: where the count finds no
// box, the drawer stays shut.
TEST_F(SaleScreenPaymentsDb, TheDrawerIsKickedOnceOnlyWithTheRightAndAfterTheOpeningWasCounted)
{
    const TSampleHotel::TWritten sample = SampleSignedIn();
    const int box = AddCashBox(sample);
    ShowWindow();
    // A precondition of the cases that expect no kick: if the output rules allowed no opening
    // without a sale at all, their zeros would prove nothing.
    ASSERT_TRUE(GetOutputRuleClientMX() && GetOutputRuleClientMX()->CanNoSale());
    TRecordingPrintSpooler spooler{QStringList{QStringLiteral("cash-drawer")}};
    TFormUserCashDesk desk;
    struct Case {
        const char* Name;
        bool Denied;
        bool KnownBox;
        bool FromDesk;
        int Kicks;
        int Counted;
    } cases[] = {
        {"the action with the right", false, true, false, 1, 1},
        {"a box the count cannot find: no kick", false, false, false, 0, 0},
        {"the action without till function 25", true, true, false, 0, 0},
        {"the cash desk window without till function 25", true, true, true, 0, 0},
    };
    bool denied = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The denied cases come last: the right stays denied once it is.
        if (c.Denied && !denied) {
            DenyTillFunction(sample.UserIDNumber, 25);
            denied = true;
        }
        // The key box + 1000 belongs to no row of this test, so the count has nothing to update
        // and the drawer must not open.
        GetLoginSMX()->UpdateCashDeskId(c.KnownBox ? box : box + 1000);
        // OpenCount is never set back between the cases. The first raises it from 0 to 1 and the
        // later ones start from 1, which is why the expectation below is on the difference.
        const int before = Scalar(QStringLiteral("SELECT OpenCount FROM CashBox WHERE PK_CashBox = %1").arg(box));
        spooler.Jobs.clear();
        form->sbOpenTrayClick(c.FromDesk ? static_cast<QObject*>(&desk) : form->ActionOpenTray);
        EXPECT_EQ(int(spooler.Jobs.size()), c.Kicks);
        if (c.Kicks == 1) {
            EXPECT_EQ(spooler.Jobs[0].Printer, QStringLiteral("cash-drawer"));
            // The escape ends before the p, which is no hex digit, so the two bytes are ESC and p,
            // the start of the ESC/POS pulse command that opens a drawer. The rest of the job is
            // left unchecked.
            EXPECT_TRUE(spooler.Jobs[0].Data.startsWith(QByteArray("\x1bp", 2)));
        }
        EXPECT_EQ(Scalar(QStringLiteral("SELECT OpenCount FROM CashBox WHERE PK_CashBox = %1").arg(box)) - before,
                  c.Counted);
    }
    // A bill's drawer kick is the receipt writer's, made at the first login: it
    // counts on the cash box of the login at the time of the bill.
    ASSERT_TRUE(form->ReceiptWriter());
    ASSERT_TRUE(form->FolioCX().OnReceiptWrite);
    GetLoginSMX()->UpdateCashDeskId(box);
    // Starts as true so that the false expected below can only come from the handler. The call has
    // no folio, yet the writer must still have taken over the login's current cash box.
    bool written = true;
    form->FolioCX().OnReceiptWrite(nullptr, written);
    EXPECT_FALSE(written) << "no folio, no bill";
    EXPECT_EQ(form->ReceiptWriter()->CashBoxLogin, box);
}

TEST_F(SaleScreenPaymentsDb, AReusedDeletionNoteSkipsTheDialogUntilTheUserChangesOrLogsOut)
{
    AddUser(100, "CLERK", 4);
    AddUser(101, "WAITER", 4);
    const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
    db.Exec("INSERT INTO CancellationCodes (CancellationCodeType, MarkAsDeleted, NoteRequired, SortNumber, Text)"
            " VALUES (2, 0, 0, 1, 'Guest left')");
    const int reason = Scalar("SELECT Number FROM CancellationCodes WHERE Text = 'Guest left'");
    // Signs out whoever is there before signing in. The step for another user sends ntUserChange
    // itself afterwards, so the window hears of the change with the new login already in place.
    const auto signIn = [department](const char* code) {
        GetLoginSMX()->Logout(false, false);
        return GetLoginSMX()->Login(afExecVendrix, QString::fromLatin1(code), QStringLiteral("Secret-1"), department,
                                    1);
    };
    ASSERT_EQ(signIn("CLERK"), erNone);
    ShowWindow();
    int shown = 0;
    int answer = mrOk;
    // Takes the place of the modal dialog and counts each opening. On Ok it clicks the first
    // reason and saves through the dialog's own handler, then answers mrOk only if a cancellation
    // code really came out of that. A cancelled one returns before it touches anything.
    TMainForm::SetDeleteNoteDialog([&](TDeleteTransactionNoteForm& dialog) {
        ++shown;
        if (answer != mrOk)
            return answer;
        dialog.Reasons()[0]->click();
        dialog.bbSaveClick();
        return dialog.CancellationCodeNumber() > 0 ? int(mrOk) : int(mrCancel);
    });
    const int notesBefore = Scalar("SELECT COUNT(*) FROM TransactionDeleteNote");
    // What a deletion of line ATransaction asks both charge managers.
    const auto ask = [](TTransactionMX& manager, int transaction, bool reuse, TDeleteNote& note) {
        bool shownNow = false;
        return manager.ShowDeleteTranNoteForm(nullptr, transaction, note, reuse, shownNow, QString());
    };
    // The steps build on each other and cannot be reordered freely: the second reuses the note
    // given in the first, and the last has to forget the remembered note, or the reuse would skip
    // the dialog that is meant to be cancelled.
    struct Step {
        const char* Name;
        std::function<void()> Before;
        // The steps switch between two manager objects. The first note is given through ChargeMX()
        // and reused through Shared() with no dialog, so it is the window that remembers it and
        // not the manager.
        TTransactionMX* Manager;
        bool Reuse;
        int Answer;
        bool Result;
        int Shown;
    } steps[] = {
        {"the first note is asked", [] {}, &TTransactionTX::ChargeMX(), true, mrOk, true, 1},
        {"reused without the dialog", [] {}, &TTransactionMX::Shared(), true, mrOk, true, 0},
        {"not reused: asked", [] {}, &TTransactionMX::Shared(), false, mrOk, true, 1},
        {"another user: asked again",
         [&] {
             ASSERT_EQ(signIn("WAITER"), erNone);
             GetNotificationSMX()->DoNotify(nullptr, ntUserChange);
         },
         &TTransactionTX::ChargeMX(), true, mrOk, true, 1},
        {"after a logout: asked again", [&] { GetNotificationSMX()->DoNotify(nullptr, ntLogout); },
         &TTransactionTX::ChargeMX(), true, mrOk, true, 1},
        {"a cancelled dialog gives no note", [&] { form->ForgetDeleteNote(); }, &TTransactionTX::ChargeMX(), true,
         mrCancel, false, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Name);
        s.Before();
        ASSERT_TRUE(s.Manager->ShowDeleteTranNoteForm) << "the window is both managers' handler";
        shown = 0;
        answer = s.Answer;
        prompter.Messages.clear();
        // A fresh note for each step, so that the reason checked below was filled in by this call,
        // also when the dialog was skipped.
        TDeleteNote note;
        EXPECT_EQ(ask(*s.Manager, 4711, s.Reuse, note), s.Result);
        EXPECT_EQ(shown, s.Shown);
        if (s.Result) {
            EXPECT_EQ(note.Reason, reason);
            EXPECT_TRUE(prompter.Messages.isEmpty());
        } else {
            EXPECT_EQ(prompter.Messages, (QStringList{"You have to select a reson for the delete/reduction!"}));
        }
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TransactionDeleteNote"), notesBefore)
        << "the charge manager writes the note on its line, the dialog writes none";
    // The managers outlive the window. Their handler has to stay callable after its end and answer
    // false, so that a deletion without a window ends without a note.
    form.reset();
    TDeleteNote note;
    bool shownNow = false;
    EXPECT_FALSE(TTransactionMX::Shared().ShowDeleteTranNoteForm(nullptr, 4711, note, false, shownNow, QString()))
        << "the window is gone: no note";
}

TEST_F(SaleScreenPaymentsDb, AfterAPaymentTheBillAndCheckOutRunByTheKindOfPaymentAndTheFoliosBalance)
{
    const TSampleHotel::TWritten sample = SampleSignedIn();
    ShowWindow();
    // The sale in its window, the active one: the payment's steps work on it.
    auto* window = qobject_cast<TFolioCommonForm*>(
        form->FolioCX().OpenFolioParam(QStringLiteral("test"), ftSales, 0, -1, 0, 0, -1, false, false));
    ASSERT_TRUE(window && window->FolioXX()) << prompter.Messages.join(u'|').toStdString();
    TFolioXX* controller = window->FolioXX();
    // Opening the folio leaves lock probes running. The cases change the folio's payment and
    // action directly, so they wait until none is pending.
    ASSERT_TRUE(QTest::qWaitFor([controller] { return controller->FolioMX().PendingLockProbes() == 0; }));
    int bills = 0;
    int checkouts = 0;
    // Counts the triggers of the two actions, which is what the payment step asks for, and not
    // whether a bill or check-out was completed.
    QObject::connect(form->ActionBill, &QAction::triggered, [&bills] { ++bills; });
    QObject::connect(form->ActionCheckout, &QAction::triggered, [&checkouts] { ++checkouts; });
    struct Case {
        const char* Name;
        bool Posted;
        TPaymentType Payment;
        int Change;
        TFolioAction Pending;
        int Bills, Checkouts;
        bool Switch;
        // The action left on the folio afterwards. In the first case the bill was triggered once
        // and faBill still stands, so the check-out is not yet triggered and its count stays 0.
        TFolioAction After;
    } cases[] = {
        // The check-out waits until the bill asked here is done (the road of a sale
        // shows it follow).
        {"cash with change on a paid-up sales folio: the bill, then the check-out", true, ptCash, 5, faNone, 1, 0,
         false, faBill},
        {"a currency leaves both to the user and switches back to the payments", true, ptCurrency, 5, faNone, 0, 0,
         true, faNone},
        {"a payment not posted drops the waiting check-out", false, ptCash, 0, faCheckout, 0, 0, false, faNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        bills = checkouts = 0;
        // The currency case leaves this switch on. Without the reset the case after it would find
        // true where it expects false.
        form->SetSwitchPaymentPanels(false);
        TPaymentData& entry = controller->FolioMX().PaymentDataFolio();
        // Clears what the case before left, then describes a finished payment by hand. The type
        // goes into the entry and into its ware alike, so both agree on the kind of payment. No
        // money is posted: the new folio's balance stays at 0, which makes it the paid-up folio of
        // the first case.
        entry.Clear();
        entry.PaymentDataResult = c.Posted;
        entry.PaymentType = c.Payment;
        entry.Ware.PaymentType = c.Payment;
        entry.Change = TCurrency::FromInt(c.Change);
        controller->FolioMX().SetFolioAction(c.Pending);
        form->DoAfterChargePayment(controller);
        EXPECT_EQ(bills, c.Bills);
        EXPECT_EQ(checkouts, c.Checkouts);
        EXPECT_EQ(form->SwitchPaymentPanels(), c.Switch);
        EXPECT_EQ(controller->FolioMX().FolioAction(), c.After);
    }
}

TEST_F(SaleScreenPaymentsDb, ATimedOutPaymentIsPostedAgainOnlyWhenTheUserSaysYes)
{
    SampleSignedIn();
    ShowWindow();
    TAnsweringPrompter answering;
    TDialog::SetPrompter(&answering);
    for (const int answer : {int(mrYes), int(mrNo)}) {
        SCOPED_TRACE(answer == mrYes ? "Yes" : "No");
        answering.Answer = answer;
        answering.Asked.clear();
        TTransactionMX manager;
        manager.ErrorMsg = QStringLiteral("lock timeout");
        // Starts as the opposite of what the answer should give: false before a Yes and true
        // before a No. A handler that left Retry untouched would therefore fail in both rounds.
        manager.Retry = answer != mrYes;
        form->DoPostPaymentRetryByUser(&manager);
        EXPECT_EQ(manager.Retry, answer == mrYes);
        ASSERT_EQ(answering.Asked.size(), 1);
        // The question is checked at its beginning and its end, where the manager's error text
        // must appear; what may stand between them is left open.
        EXPECT_TRUE(answering.Asked[0].startsWith(
            QStringLiteral("Timeout from database, amount could not be posted on folio. Try again?\r")));
        EXPECT_TRUE(answering.Asked[0].endsWith(QStringLiteral("\rProblem:\rlock timeout")));
        EXPECT_EQ(answering.Defaults[0], int(mrNo)) << "No is the default";
    }
    // The answering prompter is a local of this test, so the fixture's own is put back before it
    // goes out of scope.
    TDialog::SetPrompter(&prompter);
}

TEST_F(SaleScreenPaymentsDb, APettyCashThatCannotBeStoredIsToldAndAStoredOneBecomesTheBoxsAmount)
{
    const TSampleHotel::TWritten sample = SampleSignedIn();
    const int box = AddCashBox(sample);
    // An amount other than 0 tells replacing from adding: with 75 counted the box must hold 75,
    // while a sum would give 325.
    db.Exec(QStringLiteral("UPDATE CashBox SET Amount = 250 WHERE PK_CashBox = %1").arg(box));
    // Ties the box to the signed-in user, which is how the cash desk window comes to have it
    // chosen already when it opens.
    db.Exec(QStringLiteral("INSERT INTO CashBoxPersonelXTab (FK_CashBox, FK_Personel) VALUES (%1, %2)")
                .arg(box)
                .arg(sample.UserIDNumber));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QStringLiteral("1"), 0));
    const std::shared_ptr<TFakeFiscalUnitState> unit = InstallFakeFiscalUnit();
    TAnsweringPrompter answering;
    TDialog::SetPrompter(&answering);
    int shown = 0;
    bool dropBox = false;
    TCurrency counted;
    // Runs in place of the cash desk window and works its real number pad: 7 and then 5 make 75.
    // The amount is read here because the window belongs to the caller and is not kept by the
    // test.
    TMainForm::SetCashDeskDialog([&](TFormUserCashDesk& desk) {
        ++shown;
        EXPECT_EQ(desk.GetChoosenCashDeskId(), box);
        // 75 counted in the drawer, typed on the pad.
        desk.FrameNoPad1()->Digit(7)->click();
        desk.FrameNoPad1()->Digit(5)->click();
        counted = desk.Amount();
        // Another till removed the box meanwhile.
        if (dropBox) {
            // The link row goes before the box it refers to. Both go while the window is still
            // open, so the Ok returned below makes the caller store the amount into a box that no
            // longer exists.
            db.Exec(QStringLiteral("DELETE FROM CashBoxPersonelXTab WHERE FK_CashBox = %1").arg(box));
            db.Exec(QStringLiteral("DELETE FROM CashBox WHERE PK_CashBox = %1").arg(box));
        }
        return int(mrOk);
    });
    ShowWindow();
    const QString told = QStringLiteral("The petty cash could not be stored in the cash box.");
    // The round that removes the box must come last, since nothing creates it again for another
    // one.
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "the box is gone" : "the box is there");
        dropBox = drop;
        shown = 0;
        answering.Asked.clear();
        form->HandleCashDesk(true);
        EXPECT_EQ(shown, 1);
        ASSERT_FALSE(answering.Asked.isEmpty());
        EXPECT_EQ(answering.Asked.first(), QStringLiteral("Register cash change in your cashbox?"));
        // The message has to appear in the second round and must be absent in the first, so a
        // warning given every time fails as well.
        EXPECT_EQ(answering.Asked.contains(told), drop);
        if (!drop) {
            EXPECT_EQ(GetLoginSMX()->CashBox(), box);
            EXPECT_EQ(counted, TCurrency::FromInt(75));
            EXPECT_EQ(Scalar(QStringLiteral("SELECT Amount FROM CashBox WHERE PK_CashBox = %1").arg(box)), 75)
                << "the counted amount replaces the box's";
        }
    }
    TMainForm::SetCashDeskDialog(nullptr);
    TDialog::SetPrompter(&prompter);
    Q_UNUSED(unit);
}

namespace {

// The deletion note is given while no unit of work is open, on each of the three
// ways the till asks for it: a folio line deleted, a negative sale and a
// correction through the charge facade. While the main window's note dialog is
// open another connection can write (SQLite hands it the write lock, PostgreSQL
// shows no session idle in a transaction); a cancelled note writes nothing; an
// answered one deletes or posts with the note.
class DialogOutsideUnitDb : public SaleScreenPaymentsDb {
protected:
    void SetUp() override
    {
        SaleScreenPaymentsDb::SetUp();
        sample = SampleSignedIn();
        // Every reversal of a sale asks for a note.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsEnableDeleteTransactionNote, true, 0));
        // Together with the setting before and the minimum of 0 after it, this makes a note due
        // for a reversal of any size, so the paths below do not depend on the ware's price.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsDeleteNoteOnAllNegative, true, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsMinimumDeleteTransactionNote, 0, 0));
        db.Exec("INSERT INTO CancellationCodes (CancellationCodeType, MarkAsDeleted, NoteRequired, SortNumber, Text)"
                " VALUES (2, 0, 0, 1, 'Guest left')");
        reason = Scalar("SELECT Number FROM CancellationCodes WHERE Text = 'Guest left'");
        db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                               " GuestNumber) VALUES (%1, %2, 1, 0, 0)")
                    .arg(kFolio)
                    .arg(sample.HotelCustomerNumber));
        // Picks the lowest-numbered ware whose own Payment and whose group's Payment are both 0.
        // Should the sample hold none, the check below stops the setup before a test posts with a
        // useless number.
        ware = Scalar("SELECT MIN(W.WareNumber) FROM Ware W JOIN Waregroups G ON G.WareGroupNumber ="
                      " W.WareGroupNumber WHERE G.Payment = 0 AND W.Payment = 0");
        ASSERT_GT(ware, 0);
        ShowWindow();
    }

    // A request for the sample's ware on the test's folio.
    void Sale(TWareTransaction& ASale, int APieces) const
    {
        ASale.FolioNumber = kFolio;
        ASale.WareNumber = ware;
        ASale.Pieces = APieces;
        ASale.Price = TCurrency::FromInt(10);
        ASale.UserIDNumber = sample.UserIDNumber;
    }
    // Posts one sale (no note: it is no reversal); its line.
    int PostedLine()
    {
        TWareTransaction sale;
        Sale(sale, 1);
        EXPECT_TRUE(TTransactionTX::Charge(sample.HotelCustomerNumber, sale, nullptr, false))
            << sale.ErrorMsg.toStdString();
        return sale.TransNrShowOnBillOnAdd;
    }

    // Whether a connection other than the program's could write now.
    bool AnotherConnectionCanWrite()
    {
        // PostgreSQL does not lock the whole database for one writer, so trying to write would
        // prove little there. Instead the sessions are searched for one that waits inside a
        // transaction; the trailing % also finds those whose transaction has failed.
        if (TTestDatabase::UsePostgres())
            return Scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database()"
                          " AND state LIKE 'idle in transaction%'")
                   == 0;
        QSqlQuery q(db.Db());
        // IMMEDIATE asks for the write lock at once and fails while another connection holds it. A
        // plain BEGIN takes no lock and would succeed even beside an open unit of work.
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return false;
        // Gives the lock back straight away; kept any longer, it would block the very deletion or
        // posting that follows the dialog.
        return q.exec(QStringLiteral("ROLLBACK"));
    }

    static constexpr int kFolio = 7001;
    TSampleHotel::TWritten sample;
    int reason = 0;
    int ware = 0;
};

} // namespace

TEST_F(DialogOutsideUnitDb, TheDeletionNoteIsGivenOutsideTheUnitOfWorkOnEachPath)
{
    // Each path runs its action and answers the line its note belongs to (0 when
    // nothing was posted).
    const struct {
        const char* Name;
        std::function<int()> Run;
    } paths[] = {
        {"a folio line deleted",
         [&] {
             const int line = PostedLine();
             TSelectedProperties selection;
             selection.Items << QString::number(line);
             selection.SenderFolioNumber = 0;
             const bool deleted = TTransactionMX::PostMoveDelete(selection, sample.UserIDNumber,
                                                                 sample.HotelCustomerNumber);
             return deleted ? line : 0;
         }},
        {"a negative sale",
         [&] {
             TWareTransaction sale;
             Sale(sale, -1);
             const bool posted = TTransactionTX::Charge(sample.HotelCustomerNumber, sale, nullptr, false);
             return posted ? sale.TransNrShowOnBillOnAdd : 0;
         }},
        {"a correction",
         [&] {
             // The sale is posted first, so the correction has a real line to point at through
             // MovedTransactionNumber. The note is expected on the new correction line, whereas
             // the deletion path expects it on the deleted line itself.
             const int line = PostedLine();
             TWareTransaction correction;
             Sale(correction, -1);
             correction.Correction = true;
             correction.MovedTransactionNumber = line;
             const bool posted = TTransactionTX::Charge(sample.HotelCustomerNumber, correction, nullptr, false);
             return posted ? correction.TransNrShowOnBillOnAdd : 0;
         }},
    };
    for (const auto& path : paths) {
        // Each round runs its path afresh and posts its own line where it needs one, so the
        // cancelled round leaves nothing that the answered one depends on.
        for (const int answer : {int(mrCancel), int(mrOk)}) {
            SCOPED_TRACE(std::string(path.Name) + (answer == mrOk ? ", answered" : ", cancelled"));
            // A note remembered from the round before could be reused, and the dialog that carries
            // most of the checks would then never open.
            form->ForgetDeleteNote();
            int shown = 0;
            bool otherWrote = false;
            int liveBefore = 0;
            int notesBefore = 0;
            TMainForm::SetDeleteNoteDialog([&](TDeleteTransactionNoteForm& dialog) {
                ++shown;
                otherWrote = AnotherConnectionCanWrite();
                // The counts are taken while the dialog is open and not before the run. Two of the
                // paths first post a sale, which adds a live line; a count taken before it would
                // be one too low and report a change after a cancelled note.
                liveBefore = Scalar("SELECT COUNT(*) FROM Transactions WHERE MovedDeleted = 0");
                notesBefore = Scalar("SELECT COUNT(*) FROM TransactionDeleteNote");
                if (answer != mrOk)
                    return answer;
                // Chosen by its text, so that further reasons or another sort order cannot make
                // the dialog save a different code.
                for (QRadioButton* button : dialog.Reasons())
                    if (button->text() == QStringLiteral("Guest left"))
                        button->click();
                dialog.Memo()->setPlainText(QStringLiteral("Spilt"));
                dialog.bbSaveClick();
                return int(mrOk);
            });
            const int noted = path.Run();
            // The lambda refers to locals of this round, so it is removed before they end.
            TMainForm::SetDeleteNoteDialog(nullptr);
            EXPECT_EQ(shown, 1);
            EXPECT_TRUE(otherWrote) << "no unit of work is open while the dialog is";
            if (answer != mrOk) {
                EXPECT_EQ(noted, 0);
                EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE MovedDeleted = 0"), liveBefore)
                    << "nothing is posted or deleted";
                EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TransactionDeleteNote"), notesBefore);
                continue;
            }
            ASSERT_GT(noted, 0);
            // Looks for one note that has the right line, reason and text all at once. The total
            // below then shows that no second note was written for some other line.
            EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM TransactionDeleteNote WHERE FK_TransactionNumber = %1"
                                            " AND FK_CancellationCodeNumber = %2 AND Note = 'Spilt'")
                                 .arg(noted)
                                 .arg(reason)),
                      1);
            EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TransactionDeleteNote"), notesBefore + 1);
        }
    }
}

} // namespace vendrix
