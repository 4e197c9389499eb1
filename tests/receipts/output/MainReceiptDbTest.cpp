// The main window's receipt controller on a folio sold and paid in cash: the
// approval window asked headless through a fake, the drawer kick, the payment link
// of a mailed bill, the kitchen print on its printers and the on-screen keyboard.

#include "ReceiptOutputFixture.h"

#include "cashbox/drawer/CashDrawer.h"
#include "core/Dialog.h"
#include "core/platform/OnScreenKeyboard.h"
#include "receipts/BillApproval.h"
#include "receipts/output/KitchenPrinting.h"
#include "receipts/output/PaymentLinks.h"
#include "receipts/output/ReceiptWCX.h"
#include "session/output/OutputRuleVO.h"
#include "session/output/PrinterFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/PrinterSetupXTabDef.h"
#include "schema/defs/PrinterTypesDef.h"
#include "schema/defs/PrintersDef.h"
#include "support/RecordingPrompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QThread>

#include <unistd.h>

namespace vendrix {

namespace {

// The approval window as the receipt controller sees it: it keeps what it was
// asked and whether a transaction was open then.
class TFakeApproval : public IBillApproval {
public:
    // The closure handed back holds a bare this, so the fake has to outlive whatever may still
    // call it. The fixture's shared_ptr sees to that: controllers are locals of a test's body and
    // go before the fixture does.
    std::function<void()> Ask(TBillApprovalRequest ARequest) override
    {
        // The request is moved in with its callbacks, and nothing here calls OnChoice. A test
        // answers when it likes, even after the manager or controller that asked has gone.
        Asked.push_back(std::move(ARequest));
        return [this] { ++Closed; };
    }
    std::vector<TBillApprovalRequest> Asked;
    // How often a window was closed unanswered.
    int Closed = 0;
};

// Builds a link out of its arguments and notes the invoices it was told to send, so the link's
// text and the sending can be checked apart.
class TFakePaymentLinks : public IPaymentLinks {
public:
    // The unnamed parameters play no part in the result: folio 55 and invoice 17 end in
    // "folio=55&pkInv=17" whatever else is passed.
    QString LedgerNotPaidLink(int AFolioNumber, int APkInvoice, int, const QString&) override
    {
        return QStringLiteral("https://pay.example/?folio=%1&pkInv=%2").arg(AFolioNumber).arg(APkInvoice);
    }
    // Keeps the invoice's key in the order of the calls and sends nothing.
    void SendInvoiceNotPaid(int, int, int, bool, int APkInvoice, int) override { Sent << APkInvoice; }
    QList<int> Sent;
};

// A kitchen order manager that only prints.
class TPrintingKitchen : public TKitchenPrinting {
public:
    // Both preparing steps report success without touching the transaction or the folio, so a test
    // can fill Statement and PrinterNumberList itself and go straight to printing.
    bool Initialize(TTransactionFX&, int, const QDateTime&) override { return true; }
    bool PreparePrint(int) override { return true; }
    void MarkPrinted(TDbState*) override {}
    void OrderPrint(int, int, int, int) override {}
};

// The controller's protected step, as a print run calls it.
class TTestWCX : public TReceiptWCX {
public:
    using TReceiptWCX::AssignFolioPrintEvents;
};

class MainReceipt : public TReceiptOutputTest {
protected:
    // A new fixture object is made for each test, so Asked starts empty and Closed at 0 without
    // any reset here.
    void SetUp() override
    {
        TReceiptOutputTest::SetUp();
        approval = std::make_shared<TFakeApproval>();
        TBillApproval::Install(approval);
        SignIn();
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // The dialogs hold a plain pointer to this fixture's prompter. It has to be taken back
        // before the fixture is destroyed, or the next dialog would write to a dead object.
        TDialog::SetPrompter(nullptr);
        TReceiptOutputTest::TearDown();
    }

    // Kept here as well as handed to Install, so that the tests can read what was asked and give
    // the answers.
    std::shared_ptr<TFakeApproval> approval;
    TRecordingPrompter prompter;
};

} // namespace

// Calls the approval step directly instead of through a whole receipt run, then answers Yes by
// hand. The two cases differ in nothing but the set of fiscal payment types.
TEST_F(MainReceipt, ABillWithAFiscalPaymentCanOnlyBeApprovedAndTheChoiceEndsTheApproval)
{
    struct Case {
        const char* Name;
        TSetOfPaymentTypes Fiscal;
        bool NoVisible;
    } cases[] = {{"cash is a fiscal payment", TSetOfPaymentTypes{ptCash, ptCreditCard}, false},
                 {"no fiscal payment type", TSetOfPaymentTypes(), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set before the approval is asked for, as the request's NoVisible follows from it. The
        // folio is paid in cash: with ptCash in the set No is hidden, with the empty set it is
        // offered.
        FiscalPaymentTypes() = c.Fiscal;
        TOutput output(SoldAndPaidInCash());
        ASSERT_TRUE(output.Made);
        ASSERT_TRUE(output.Manager.InitReceipt(&output.Manager.Receipt()));
        TReceiptWCX controller;
        // The fake is shared by both rounds. Without this the second round would find two requests
        // and read the first round's at index 0.
        approval->Asked.clear();
        controller.DoReceiptAprovalStart(&output.Manager);
        ASSERT_EQ(approval->Asked.size(), 1u);
        const TBillApprovalRequest& asked = approval->Asked[0];
        EXPECT_EQ(asked.NoVisible, c.NoVisible);
        // Message is a callable that yields the text, so it is checked to hold something before it
        // is called.
        ASSERT_TRUE(asked.Message);
        EXPECT_TRUE(
            asked.Message().startsWith(QStringLiteral("Presented Bill number is %1.")
                                           .arg(output.Manager.BillCD().FieldByName("ReceiptNumber").toString())))
            << asked.Message().toStdString();
        EXPECT_FALSE(output.State->InTransaction()) << "nothing waits on the person";
        // Zeroed right before the answer, so that the 1 found afterwards can only come from the
        // choice.
        output.Manager.Tag = 0;
        asked.OnChoice(bacYes);
        EXPECT_EQ(output.Manager.Tag, 1) << "the approval ended";
    }
}

// Two ways in which an approval must not reach a manager: the batch flag keeps the event from
// being assigned at all, and the start of the next run disconnects a window that was already
// asked.
TEST_F(MainReceipt, ABatchRunNeverAsksForApprovalAndTheRunsEndCutsOffALateChoice)
{
    TOutput output(SoldAndPaidInCash());
    TTestWCX controller;
    // The flag has to be set before the events are assigned, because the assigning step decides by
    // it whether the manager gets an approval event.
    output.Manager.OutputReceipt().SetBatchRun(true);
    controller.AssignFolioPrintEvents(output.Manager);
    EXPECT_FALSE(output.Manager.OnReceiptAprovalStart);
    EXPECT_TRUE(output.Manager.OnSendEscape) << "the drawer still opens";
    output.Manager.OutputReceipt().SetBatchRun(false);
    // Clearing the flag does not bring the event back by itself, so the events are assigned a
    // second time.
    controller.AssignFolioPrintEvents(output.Manager);
    ASSERT_TRUE(output.Manager.OnReceiptAprovalStart);
    output.Manager.OnReceiptAprovalStart(&output.Manager);
    ASSERT_EQ(approval->Asked.size(), 1u);
    // The next run starts: the earlier window's answer reaches no manager.
    TFolioFX other(output.State);
    other.Properties().SetFolioNumber(SoldAndPaidInCash());
    other.Open();
    // The run goes through the same controller that opened the window, with another folio. That is
    // what makes the earlier request stale.
    controller.FolioPrintCX(other, bptStatement, pdIgnore);
    // An answered approval sets Tag to 1, as the first test shows, so a 0 that survives the choice
    // means that the answer was dropped.
    output.Manager.Tag = 0;
    approval->Asked[0].OnChoice(bacNo);
    EXPECT_EQ(output.Manager.Tag, 0);
}

// Two folios' bills, the first one's approval still open when the second's
// is written: each choice reaches its own bill's manager, Yes approving and No
// and Extra not; the controller's end cuts off a choice still open.
TEST_F(MainReceipt, EachApprovalWindowsChoiceReachesItsOwnBill)
{
    // Both managers are declared before the controller and outlive it, so their end events can
    // still be watched after the controller is destroyed.
    TOutput first(SoldAndPaidInCash());
    TOutput second(SoldAndPaidInCash());
    std::vector<std::pair<TReceiptMX*, bool>> ended;
    // Approved is copied at the moment the approval ends. The second manager ends twice in this
    // test, and reading it later would show the last answer alone.
    for (TReceiptMX* manager : {&first.Manager, &second.Manager})
        manager->OnReceiptAprovalEnd = [&ended](TReceiptMX* sender) { ended.emplace_back(sender, sender->Approved); };
    // Held by pointer so that it can be destroyed in the middle of the test while the managers and
    // the fake live on.
    auto controller = std::make_unique<TTestWCX>();
    controller->AssignFolioPrintEvents(first.Manager);
    first.Manager.OnReceiptAprovalStart(&first.Manager);
    controller->AssignFolioPrintEvents(second.Manager);
    second.Manager.OnReceiptAprovalStart(&second.Manager);
    ASSERT_EQ(approval->Asked.size(), 2u);
    // The answers come in the reverse order of the questions. A controller that remembered just
    // the latest manager would give the first bill's Yes to the second bill, and the pairs below
    // would not match.
    approval->Asked[1].OnChoice(bacNo);
    approval->Asked[0].OnChoice(bacYes);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0], std::make_pair(&second.Manager, false));
    EXPECT_EQ(ended[1], std::make_pair(&first.Manager, true));
    // The second manager asks again, which makes this request number three, at index 2. Its end is
    // the third entry of ended.
    second.Manager.OnReceiptAprovalStart(&second.Manager);
    approval->Asked[2].OnChoice(bacExtra);
    EXPECT_EQ(ended.back(), std::make_pair(&second.Manager, false)) << "Extra does not approve";
    // The fourth request, at index 3, is left open when the controller goes. The Yes that follows
    // must add nothing, so ended stays at three entries: No, Yes and Extra.
    controller->AssignFolioPrintEvents(first.Manager);
    first.Manager.OnReceiptAprovalStart(&first.Manager);
    controller.reset();
    approval->Asked[3].OnChoice(bacYes);
    EXPECT_EQ(ended.size(), 3u) << "the controller's end cut the choice off";
}

// Looks at both ways to the drawer at once, the spooler's jobs and the drawer client's state, and
// at the stored open count. Each case thus also proves that the other way was not taken.
TEST_F(MainReceipt, TheDrawerKickIsCountedFirstAndGoesThroughTheDrawerClientOnlyInNorway)
{
    // The bytes the rule's code below must turn into. Its bracketed numbers are decimal: [01] is
    // 0x01, [025] is 0x19 and [250] is 0xfa.
    const QByteArray kick("\x1b\x70\x01\x19\xfa", 5);
    struct Case {
        const char* Name;
        bool Norway;
        int CashBox; // -1: the fixture's box
        bool Printer, Drawer;
    } cases[] = {{"the printer's control code", false, -1, true, false},
                 {"the drawer client in the Norwegian mode", true, -1, false, true},
                 {"no cash box at a till with a fiscal unit: not counted, no kick", false, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Written in each round, also when it is "0", since the setting is stored and the
        // Norwegian round's "1" would otherwise still hold in the third.
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterNorway, c.Norway ? "1" : "0", 0));
        QObject owner;
        TCashDrawer& drawer = TCashDrawer::Get(&owner);
        // Any state change shows that the drawer client was used. How many there are is not part
        // of the rule, so the check below asks for more than zero.
        int told = 0;
        drawer.OnStateChange = [&](TCashDrawer&) { ++told; };
        TOutput output(SoldAndPaidInCash());
        TReceiptWCX controller;
        controller.CashBoxLogin = c.CashBox < 0 ? box : c.CashBox;
        // The fixture's box is kept over the rounds and its count goes on rising, so the
        // difference is compared and not the count. In the third round this box is still the one
        // read, and it must not have moved.
        const int before = Scalar(QStringLiteral("SELECT OpenCount FROM CashBox WHERE PK_CashBox = %1").arg(box));
        // Cleared after the sale, so that whatever it may have spooled is not taken for the kick.
        spooler.Jobs.clear();
        // The receipt's printer as its output rule named it.
        TOutputRuleVO rule;
        rule.SetPrinter4Client(QStringLiteral("TM-T88"), QStringLiteral("[p[01][025][250]"), 3, 0, pdPrinter);
        output.Manager.OutputReceipt().Assign(&rule);
        controller.DoSendEscape(&output.Manager);
        // Size is tested first, so Jobs[0] is read only when there is a job. The whole condition
        // is compared with the expectation: with Printer false an empty job list gives false and
        // passes.
        EXPECT_EQ(spooler.Jobs.size() == 1 && spooler.Jobs[0].Printer == "TM-T88"
                      && spooler.Jobs[0].Data.startsWith(kick),
                  c.Printer);
        EXPECT_EQ(told > 0, c.Drawer);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT OpenCount FROM CashBox WHERE PK_CashBox = %1").arg(box)) - before,
                  c.CashBox < 0 ? 1 : 0);
    }
}

// Runs the whole receipt write, where the bill's own job and the separate kick could both open the
// drawer. The kicks are therefore added up over all jobs.
TEST_F(MainReceipt, ACashBillOnTheDrawersRawReceiptPrinterKicksTheDrawerOnceByThePrintersCode)
{
    // The payment types that open the drawer are stored before the bill is written.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsOpenCashBoxPaymentTypeSet, QStringLiteral("3,4"), 1000));
    TReceiptWCX controller;
    Prepare(controller);
    TOutput output(SoldAndPaidInCash());
    ASSERT_TRUE(output.Made);
    TOutputRuleVO rule;
    rule.SetPrinter4Client(QStringLiteral("TM-T88"), QStringLiteral("[p[01][025][250]"), 3, 0, pdPrinter);
    output.Manager.OutputReceipt().Assign(&rule);
    // Emptied as the last step before the write, so the two counts below cover this one bill.
    spooler.Jobs.clear();
    EXPECT_TRUE(controller.DoReceiptWrite(output.Manager));
    int kicks = 0;
    int bills = 0;
    for (const TRecordingPrintSpooler::Job& job : spooler.Jobs) {
        EXPECT_EQ(job.Printer, QStringLiteral("TM-T88"));
        // Counts the drawer command anywhere in a job, not just at its start, so the total is
        // right whether the kick travels inside the bill or as a job of its own.
        kicks += int(job.Data.count(QByteArray("\x1bp", 2)));
        // ESC @, the ESC/POS reset, opens a printed bill. A job that holds nothing but the kick
        // does not start with it and is not counted as a bill.
        if (job.Data.startsWith(QByteArray("\x1b\x40", 2)))
            ++bills;
    }
    EXPECT_EQ(bills, 1) << "the bill is printed once in ESC/POS";
    EXPECT_EQ(kicks, 1) << "the drawer opens once, by the printer's own code";
}

// The boundary lies between -1 and 0: an invoice key of 0 counts as stored and gets its link, -1
// does not.
TEST_F(MainReceipt, AMailedBillGetsThePaymentLinkOnlyForAStoredInvoice)
{
    auto links = std::make_shared<TFakePaymentLinks>();
    TPaymentLinks::Install(links);
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsPaymentLinkInEmailBody, QStringLiteral("1"), 1000));
    struct Case {
        int PkInvoice;
        bool Linked;
    } cases[] = {{-1, false}, {0, true}, {17, true}};
    // Made once, ahead of the rounds, and OnLink is found set in each of them.
    TReceiptWCX controller;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.PkInvoice);
        TOutput output(SoldAndPaidInCash());
        TBasicClient& bill = output.Manager.BillCD();
        // The sold folio's bill row is thrown away and one row with known values put in its place,
        // so folio 55 and the case's key are all the link can be built from.
        bill.EmptyDataSet();
        bill.Append();
        bill.SetFieldByName(QStringLiteral("HotelCustomerNumber"), 1000);
        bill.SetFieldByName(QStringLiteral("FolioNumber"), 55);
        bill.SetFieldByName(QStringLiteral("PkInvoice"), c.PkInvoice);
        bill.Post();
        TBillReportItem item(output.Manager);
        // The fake serves all rounds. Without clearing, the round with 17 would still hold the 0
        // of the round before.
        links->Sent.clear();
        // The hook is static and belongs to no item, so it is checked to be set before it is
        // called with this one.
        ASSERT_TRUE(TBillReportItem::OnLink());
        TBillReportItem::OnLink()(&item);
        // The link begins with a space, which is part of what is compared. For the key -1 the text
        // stays empty, with no space left behind.
        EXPECT_EQ(item.Link,
                  c.Linked ? QStringLiteral(" https://pay.example/?folio=55&pkInv=%1").arg(c.PkInvoice) : QString());
        EXPECT_EQ(links->Sent, c.Linked ? QList<int>{c.PkInvoice} : QList<int>{});
    }
}

// One order goes to a list with a repeated and a failing printer. The test follows which printers
// are looked up, what each prints and in what state the order is left.
TEST_F(MainReceipt, TheKitchenStatementIsPrintedOncePerPrinterWithItsOwnRows)
{
    TReceiptWCX controller;
    QStringList looked;
    // Takes the place of the printer lookup and notes each number asked for, so that a repeated
    // lookup would show in looked.
    controller.KitchenOutput = [&](int number, int& code) -> std::optional<TPrinterRecord> {
        looked << QString::number(number);
        if (number == 9) {
            // The failure is told twice, by the empty result and by the code passed back through
            // the reference. That code is what ends up in the kitchen's ResultCodeFolio.
            code = rcfPrintDeviceWindows;
            return std::nullopt;
        }
        return TPrinterRecord{number, QStringLiteral("Kitchen %1").arg(number), QString()};
    };
    // These names must match the ones KitchenOutput builds, as they are the printers the spooler
    // has.
    spooler.Installed << QStringLiteral("Kitchen 1") << QStringLiteral("Kitchen 2");
    TRowSet statement({TFieldDef{QStringLiteral("KitchenStatementNumber"), ftInteger},
                       TFieldDef{QStringLiteral("TextOverwrite"), ftString},
                       TFieldDef{QStringLiteral("Pieces"), ftInteger},
                       TFieldDef{QStringLiteral("PrinterNumber"), ftInteger}});
    // The two rows of printer 1 are kept apart by the row of printer 2. Printing neighbouring rows
    // together would split the order; each printer's rows have to be picked from the whole
    // statement.
    statement.LoadRow({88, QStringLiteral("Soup"), 1, 1});
    statement.LoadRow({88, QStringLiteral("Steak"), 1, 2});
    statement.LoadRow({88, QStringLiteral("Salad"), 1, 1});
    TPrintingKitchen kitchen;
    kitchen.Statement = &statement;
    // Four entries give three lookups and two jobs: the second "1" is dropped as a duplicate, and
    // 9 cannot be set up.
    kitchen.PrinterNumberList = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("9")};
    spooler.Jobs.clear();
    controller.DoPrint2Kitchen(&kitchen);
    // An ASSERT, since the lines below index into Jobs and would read past its end if a job were
    // missing.
    ASSERT_EQ(spooler.Jobs.size(), 2u) << "one print each";
    EXPECT_EQ(spooler.Jobs[0].Printer, "Kitchen 1");
    EXPECT_EQ(spooler.Jobs[0].DocumentName, "Kitchen 88");
    // Each printer's order holds its own lines in the kitchen layout.
    const auto lines = [&](size_t AJob) { return spooler.Jobs[AJob].Lines.filter(QStringLiteral(" x ")); };
    EXPECT_EQ(lines(0), (QStringList{"1 x Soup", "1 x Salad"}));
    EXPECT_EQ(lines(1), (QStringList{"1 x Steak"}));
    EXPECT_TRUE(spooler.Jobs[0].Lines.first().startsWith(QStringLiteral("Order 88")));
    EXPECT_EQ(looked, (QStringList{"1", "2", "9"}));
    EXPECT_EQ(kitchen.ResultCodeFolio, rcfPrintDeviceWindows) << "the output's code of the printer it could not set up";
    // The list is used up by the printing, so a second call would not print the same order again.
    EXPECT_TRUE(kitchen.PrinterNumberList.isEmpty());
    // The statement belongs to the caller. A filter left on would show the next reader just one
    // printer's rows instead of all three.
    EXPECT_FALSE(statement.Filtered());
    EXPECT_EQ(statement.RecordCount(), 3);
}

// Follows the choice of a kitchen printer from the database's tables: with one it is taken
// directly, with two the picker is asked and its refusal leaves the list empty.
TEST_F(MainReceipt, AKitchenWithOnePrinterUsesItWithoutAskingAndTheScreenNeedsNoSpooler)
{
    // Printer type 4 is the kitchen's. The fixture does not make these tables on every
    // engine: made where missing, emptied where there.
    for (const TTableDef* def : std::initializer_list<const TTableDef*>{
             &OrvantaDef().Printers(), &OrvantaDef().PrinterSetupXTab(), &OrvantaDef().PrinterTypes()}) {
        // Compared without regard to case, because database engines differ in the case in which
        // they report table names.
        if (db.Db().tables().contains(def->TableName, Qt::CaseInsensitive))
            db.Exec(QStringLiteral("DELETE FROM ") + def->TableName);
        else
            db.CreateTable(*def);
    }
    db.Exec("INSERT INTO PrinterTypes (PkPrinterType, PrinterTypeNumber, Name) VALUES (7, 4, 'Kitchen')");
    db.Exec("INSERT INTO Printers (PrinterNumber, Name, FullPath) VALUES (31, 'Pass', 'Screen')");
    // The cross table refers to the type by its key, PkPrinterType 7, and not by its
    // PrinterTypeNumber 4. With a 4 here the printer would not be joined to the kitchen type.
    db.Exec("INSERT INTO PrinterSetupXTab (PrinterNumber, PrinterTypeNumber, TerminalNumber) VALUES (31, 7, 1)");
    TPrinterFX& printers = TPrinterFX::SharedKitchen();
    // The kitchen's printer set is shared and may still be open with rows read earlier, so it is
    // closed and read anew.
    printers.Close();
    printers.Open();
    ASSERT_EQ(printers.RecordCount(), 1);
    int picked = 0;
    // Returns false without touching the list, as a person does who cancels the choice.
    TKitchenForms::KitchenPrinterPicker().Install([&](QList<int>&) {
        ++picked;
        return false;
    });
    // With no printer installed at all, a search for this one in the spooler would have to fail
    // and leave a message.
    spooler.Installed.clear();
    TReceiptWCX controller;
    TPrintingKitchen kitchen;
    controller.DoPrinterRequest(&kitchen);
    EXPECT_EQ(kitchen.PrinterNumberList, QStringList{QStringLiteral("31")});
    EXPECT_EQ(picked, 0) << "one kitchen printer is used without the picker";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << "the screen is no printer the spooler must know";

    // A second kitchen printer: the picker chooses.
    db.Exec("INSERT INTO Printers (PrinterNumber, Name, FullPath) VALUES (32, 'Bar', 'Bar printer')");
    db.Exec("INSERT INTO PrinterSetupXTab (PrinterNumber, PrinterTypeNumber, TerminalNumber) VALUES (32, 7, 1)");
    // The open set was read before the second printer was added, so it must be reopened to hold
    // both.
    printers.Close();
    printers.Open();
    TPrintingKitchen other;
    controller.DoPrinterRequest(&other);
    // Still 1 in total: the first request did not call the picker and the second called it once.
    EXPECT_EQ(picked, 1);
    EXPECT_TRUE(other.PrinterNumberList.isEmpty());
    printers.Close();
    // The installed picker refers to this test's local counter and would outlive it, so it is
    // taken out again.
    TKitchenForms::KitchenPrinterPicker().Install({});
}

// The script writes down its arguments, which shows both that it was started and what it was
// given. The rest of the test goes through settings that must start nothing and say why.
TEST_F(MainReceipt, TheKeyboardProgramStartsWithoutAShellOrArgumentsAndAMissingOneIsToldEachTime)
{
    // The signed-in supervisor as one who holds the set-up right.
    THotelSetupMX::SetUserSource([] { return TSettingsUser{true, 41, [] { return true; }}; });
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("arguments.txt"));
    // A program the administrator placed in the installation's folder (the test
    // program's own).
    const QString program = QDir(TOnScreenKeyboard::InstallationFolder())
                                .filePath(QStringLiteral("keyboard-%1.sh").arg(QCoreApplication::applicationPid()));
    // Set up before the file exists, so that it is removed on any way out, also when an ASSERT
    // leaves the test early. The process id in the name keeps runs side by side from sharing a
    // file.
    const auto removed = qScopeGuard([&] { QFile::remove(program); });
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The shell creates the output file before the loop runs. A start without arguments therefore
    // leaves an empty file, which differs from no file at all.
    script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1'\n").arg(out).toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsOnScreenKeyboard, program, 0));
    // Quotes, a variable and a second command: each would leave its own trace in the output file
    // if the text were split, expanded or run by a shell.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsOnScreenKeyboardParams, QStringLiteral("--size \"a b\" $HOME;ls"), 0));
    // Only root's programs run: the tests' own script when they run as root.
    if (::geteuid() == 0) {
        TReceiptWCX controller;
        controller.DoKeyboard();
        EXPECT_EQ(controller.KeyboardFile, program);
        // The program runs beside the test, so its file is waited for, 200 times 10 ms or two
        // seconds at most.
        for (int i = 0; i < 200 && !QFile::exists(out); ++i)
            QThread::msleep(10);
        // The file appears before its lines are written. The short extra wait keeps an empty file
        // from being read too early and taken for a start without arguments.
        QThread::msleep(50);
        QFile written(out);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(written.readAll()), QString()) << "the database's arguments are not passed";
        EXPECT_TRUE(prompter.Messages.isEmpty());
    }
    // A program of the system that is no keyboard is not started, root's or not.
    for (const char* other : {"/bin/sh", "/usr/bin/dash"}) {
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsOnScreenKeyboard, QLatin1String(other), 0));
        // A new controller for each program, so an empty KeyboardFile cannot be left over from
        // another attempt.
        TReceiptWCX refused;
        refused.DoKeyboard();
        EXPECT_TRUE(refused.KeyboardFile.isEmpty()) << other;
        ASSERT_FALSE(prompter.Messages.isEmpty());
        EXPECT_TRUE(prompter.Messages.last().contains(QStringLiteral("is not in the installation's folder")))
            << prompter.Messages.last().toStdString();
        // Emptied so that the next round's last message, and the count of two further down, belong
        // to their own calls.
        prompter.Messages.clear();
    }
    // The folder exists but this file was never made in it.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsOnScreenKeyboard, folder.filePath(QStringLiteral("none.exe")), 0));
    TReceiptWCX controller;
    controller.DoKeyboard();
    // Called again on the same controller: a failure must not be remembered in a way that keeps
    // the second press silent.
    controller.DoKeyboard();
    EXPECT_TRUE(controller.KeyboardFile.isEmpty());
    ASSERT_EQ(prompter.Messages.size(), 2);
    EXPECT_TRUE(prompter.Messages[1].startsWith(QStringLiteral("File not found: ") + folder.filePath("none.exe")));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsOnScreenKeyboard, QString(), 0));
    TReceiptWCX unset;
    unset.DoKeyboard();
    EXPECT_EQ(prompter.Messages.last(), "Keyboard not setup.\rContact your system administrator.");
}

// Checks the messages for a keyboard that cannot be found. They differ by what the setting holds:
// a known name, a stored Windows path, or a name the till does not know.
TEST_F(MainReceipt, TheKeyboardIsTheDesktopsOnScreenKeyboardAndOneNotInstalledIsNamedWithItsPackage)
{
    THotelSetupMX::SetUserSource([] { return TSettingsUser{true, 41, [] { return true; }}; });
    // Read before the cases below write the setting, since afterwards the default could no longer
    // be seen.
    EXPECT_EQ(THotelSetupTX::Setting(hsOnScreenKeyboard, 0), QStringLiteral("onboard")) << "the default";
    // The cases expect messages about a missing keyboard, so one known program in either folder is
    // enough to skip the test.
    for (const QString& name : TOnScreenKeyboard::KnownPrograms())
        for (const char* folder : {"/usr/bin/", "/usr/local/bin/"})
            if (QFileInfo::exists(QLatin1String(folder) + name))
                GTEST_SKIP() << name.toStdString() << " is installed here: no keyboard is missing";
    // The messages name the terminal, so the expected texts are built with this machine's own
    // name.
    const QString terminal = QSysInfo::machineHostName();
    const struct {
        const char* Setting;
        QString Message;
    } cases[] = {
        {"onboard", QStringLiteral("The on-screen keyboard onboard is not installed on terminal %1.\rInstall the "
                                   "package onboard, or let the setting name another on-screen keyboard.")
                        .arg(terminal)},
        // Stored by the till's Windows versions: any desktop keyboard would do.
        {"%SystemRoot%\\system32\\osk.exe",
         QStringLiteral("No on-screen keyboard is installed on terminal %1.\rInstall one of the packages %2.")
             .arg(terminal, TOnScreenKeyboard::KnownPrograms().join(QStringLiteral(", ")))},
        // Neither a keyboard the till knows nor a program's path.
        {"osk",
         QStringLiteral("The on-screen keyboard osk is not one this till knows (%1), nor the full path of a program.")
             .arg(TOnScreenKeyboard::KnownPrograms().join(QStringLiteral(", ")))},
        {"Florence", QStringLiteral("The on-screen keyboard Florence is not installed on terminal %1.\rInstall the "
                                    "package florence, or let the setting name another on-screen keyboard.")
                         .arg(terminal)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Setting);
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsOnScreenKeyboard, QString::fromLatin1(c.Setting), 0));
        prompter.Messages.clear();
        TReceiptWCX controller;
        controller.DoKeyboard();
        ASSERT_EQ(prompter.Messages.size(), 1);
        // Compares the start alone, so a message may go on after the expected text.
        EXPECT_TRUE(prompter.Messages.first().startsWith(c.Message)) << prompter.Messages.first().toStdString();
        // The stored Windows path is not shown to the user, who could do nothing with that name on
        // this desktop.
        EXPECT_FALSE(prompter.Messages.first().contains(QStringLiteral("osk.exe"), Qt::CaseInsensitive));
    }
}

// A bill's approval whose owner ends it unanswered (its folio goes) has its
// window closed and ends refused, once; a manager that goes with its window
// open closes it, and the window's late choice reaches nothing; a controller
// that goes (the login ends) ends the approvals still open, refused.
TEST_F(MainReceipt, AnApprovalOutlivedByItsBillsOwnerIsClosedAndItsLateChoiceReachesNothing)
{
    TOutput output(SoldAndPaidInCash());
    TTestWCX controller;
    // Holds the answer of each end, so one comparison checks both how often the approval ended and
    // that it was refused.
    std::vector<bool> ended;
    output.Manager.OnReceiptAprovalEnd = [&ended](TReceiptMX* sender) { ended.push_back(sender->Approved); };
    controller.AssignFolioPrintEvents(output.Manager);
    // As the bill's run asks for the approval.
    output.Manager.ApprovalPending = true;
    output.Manager.OnReceiptAprovalStart(&output.Manager);
    ASSERT_EQ(approval->Asked.size(), 1u);
    output.Manager.EndApprovalUnanswered();
    // The second call finds nothing pending. It must neither close the window again nor raise a
    // second end event.
    output.Manager.EndApprovalUnanswered();
    EXPECT_EQ(approval->Closed, 1);
    EXPECT_EQ(ended, std::vector<bool>{false}) << "refused, once";

    // Held by pointer so that the manager can be destroyed while its window is open.
    auto gone = std::make_unique<TOutput>(SoldAndPaidInCash());
    bool reached = false;
    gone->Manager.OnReceiptAprovalEnd = [&reached](TReceiptMX*) { reached = true; };
    controller.AssignFolioPrintEvents(gone->Manager);
    gone->Manager.ApprovalPending = true;
    gone->Manager.OnReceiptAprovalStart(&gone->Manager);
    ASSERT_EQ(approval->Asked.size(), 2u);
    // Destroying the manager closes the window, which brings Closed from 1 to 2, but raises no end
    // event: reached is still false below.
    gone.reset();
    EXPECT_EQ(approval->Closed, 2) << "the window of the manager that went stays open";
    // The fake still has the request of a manager that no longer exists. Its callback has to
    // notice this and not use the old pointer.
    approval->Asked[1].OnChoice(bacYes);
    EXPECT_FALSE(reached);

    // The login ends, its controller with it: the approval still open ends refused.
    auto ending = std::make_unique<TTestWCX>();
    // The first manager is used again with its end handler still in place, so its earlier refusal
    // is removed before the new one is compared.
    ended.clear();
    // Takes the manager's events over from the first controller, so that the approval asked next
    // belongs to the controller about to go.
    ending->AssignFolioPrintEvents(output.Manager);
    output.Manager.ApprovalPending = true;
    output.Manager.OnReceiptAprovalStart(&output.Manager);
    ASSERT_EQ(approval->Asked.size(), 3u);
    // Unlike the manager's end above, this leaves a manager that is alive and waiting. The window
    // is closed and the manager also gets its end event, with Approved false.
    ending.reset();
    EXPECT_EQ(approval->Closed, 3);
    EXPECT_EQ(ended, std::vector<bool>{false}) << "the login's end left the bill waiting";
}

} // namespace vendrix
