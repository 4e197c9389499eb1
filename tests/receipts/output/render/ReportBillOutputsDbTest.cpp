// A mailed bill and an e-invoice prepare their copies as a printed bill does:
// the bill's configured paper copies go to the rule's printer, an e-invoice that
// carries the bill gets its PDF as attachment, and the receipt's own bill keeps
// its copy flag for the e-invoice written afterwards. A fiscal bill's copy is
// registered with the control unit again and prints once. A payment terminal's
// rule prints the bill's PDF on the terminal.

#include "cashbox/FakeCardTerminal.h"
#include "receipts/output/BillReportCollection.h"
#include "receipts/output/ReceiptOutputFixture.h"
#include "reports/engine/ReportMail.h"
#include "reports/engine/ReportPrinting.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// Fixture for bills that leave by different devices. Jobs on paper are read from the spooler,
// mails from the hand-off recorder below, and the bill's PDF from a temporary folder that each
// fixture object has to itself.
class ReportBillOutputs : public TReceiptOutputTest {
protected:
    void SetUp() override
    {
        TReceiptOutputTest::SetUp();
        // The handler marks every receipt it is given as registered, so printing isn't held up for
        // want of the control unit. The fiscal test below counts what reaches the unit through the
        // fixture's own unit object instead.
        TReceiptMX::AssignFCU([](TReceiptMX* ASender) { ASender->SuccessFCU = true; });
        controller.PrinterSetup = TReceiptPrinterSetup{true, 42, 1252};
        // A mailed bill goes to the suite's mail program, which records it.
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsMAPIType, QStringLiteral("2"), 0));
        // The bills of this suite belong to hotel 1000, so the same value is written for that
        // hotel as well as for hotel 0.
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsMAPIType, QStringLiteral("2"), 1000));
        // One hand-off adds one entry, however many attachments it names, because the file names
        // come as a single string. That is why the size of the list can be read as the number of
        // mails. Returning true reports the mail as taken.
        TReportMailHooks::SetHandOff([this](const TOrvantaMailCommunicationParams& AParams) {
            mailed << AParams.AttachmentFilenames;
            return true;
        });
    }

    // A bill of hotel 1000 by the rule's device, printer "TM-T88".
    void Fill(TReceiptMX& AManager, TOutputDevice ADevice, TBillPrintType APrintType, const QVariant& ACopy)
    {
        // Callers read OutputKind() only after Fill, when the print type and the device are both
        // set on the manager.
        AManager.OutputReceipt().SetPrintType(APrintType);
        AManager.SetOutputDevice(ADevice);
        AManager.SetPrinterNameX(QStringLiteral("TM-T88"));
        TBasicClient& bill = AManager.BillCD();
        AppendGuestBill(AManager, files.filePath(QStringLiteral("Bill-512")));
        // The flag has three states in these tests: null for a new bill, false for one whose
        // copies are still to be printed, true for one whose copies are done. AppendGuestBill
        // leaves the record open, so the flag goes in before the Post that closes it.
        bill.SetFieldByName(QStringLiteral("Copy"), ACopy);
        bill.Post();
    }

    QTemporaryDir files;
    TReceiptCX controller;
    // Filled by the hand-off set in SetUp, which captures the fixture. A test that loops over
    // cases has to clear it between them.
    QStringList mailed;
};

} // namespace

TEST_F(ReportBillOutputs, AMailedBillAndAnEInvoicePrepareTheirCopiesAndTheEInvoiceCarriesTheBill)
{
    struct Case {
        const char* Name;
        TOutputDevice Device;
        bool Attachment; // the e-invoice embeds the bill's PDF
        TBillPrintType PrintType;
        QVariant Copy;
        int Configured;
        int Jobs;      // paper copies on the rule's printer
        bool Attached; // the bill's PDF in the manager's attachments
        bool Mailed;
    };
    // Configured is what the set-up asks for, Jobs what may reach the printer. With two copies
    // configured, a null flag gives two jobs, while a flag of true or a reprint gives none. The
    // attachment column follows the device: a mailed bill never lands in the manager's attachments
    // here, an e-invoice's bill does when embedding is on.
    const Case cases[] = {
        {"a mailed new bill prints its copies and is mailed", pdEmail, false, bptBill, QVariant(), 2, 2, false, true},
        {"a mailed bill without configured copies is only mailed", pdEmail, false, bptBill, QVariant(), 0, 0, false,
         true},
        {"a mailed bill whose copies were printed is only mailed", pdEmail, false, bptBill, true, 2, 0, false, true},
        {"an e-invoice prints the bill's copies", pdEInvoice, false, bptBill, QVariant(), 2, 2, false, false},
        {"an e-invoice of a new bill prints its copies and carries the original", pdEInvoice, true, bptBill, QVariant(),
         2, 2, true, false},
        {"an e-invoice of a new bill without copies carries the original", pdEInvoice, true, bptBill, QVariant(), 0, 0,
         true, false},
        {"an e-invoice's reprint carries the bill", pdEInvoice, true, bptReprint, QVariant(), 2, 0, true, false},
        {"an e-invoice's reprint without the bill attached is nothing to print", pdEInvoice, false, bptReprint,
         QVariant(), 2, 0, false, false},
    };
    SignIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsEInvoiceEmbeddedPdf, c.Attachment, 0));
        // The count is stored for dtNone before the manager exists and again for the manager's own
        // output kind, which is known only once Fill has run.
        SetUpPrinterTypes(dtNone, c.Configured);
        // The recorders live as long as the fixture, so each case starts them empty; otherwise its
        // counts would include the jobs and mails of the case before.
        mailed.clear();
        spooler.Jobs.clear();
        TReceiptMX manager;
        Fill(manager, c.Device, c.PrintType, c.Copy);
        SetUpPrinterTypes(manager.OutputReceipt().OutputKind(), c.Configured);
        // The handlers have to be on the manager before PrintReport, which does its work through
        // them.
        controller.AssignReportHandlers(manager);
        ASSERT_TRUE(manager.PrintReport()) << manager.StatusMsg.toStdString();
        EXPECT_EQ(int(spooler.Jobs.size()), c.Jobs);
        for (const auto& job : spooler.Jobs)
            EXPECT_EQ(job.Printer, QStringLiteral("TM-T88"));
        // Compared with the flag that went into Fill, so printing two copies of a new bill must
        // not turn its null into true on this record.
        EXPECT_EQ(CopyStateOf(manager.BillCD().FieldByName(QStringLiteral("Copy"))), CopyStateOf(c.Copy))
            << "the receipt's bill keeps its flag for the e-invoice";
        // A reprint is written beside the bill's own file, never over it.
        const QString pdf = files.filePath(c.PrintType == bptReprint ? QStringLiteral("Bill-512_copy_1.pdf")
                                                                     : QStringLiteral("Bill-512.pdf"));
        // The list is checked before Release, which empties it.
        EXPECT_EQ(manager.AttachmentList().contains(pdf), c.Attached);
        if (c.Attached) {
            EXPECT_TRUE(QFileInfo(pdf).size() > 0) << "the attachment is written";
        }
        EXPECT_EQ(mailed.size(), c.Mailed ? 1 : 0);
        TBillReportItem::Release(manager);
        EXPECT_TRUE(manager.AttachmentList().isEmpty()) << "the run's end empties the attachments";
        // Several cases write the same file name. If the file stayed, the size check of the next
        // case could pass on the PDF of this one.
        QFile::remove(pdf);
    }
}

TEST_F(ReportBillOutputs, AFiscalBillsCopyIsRegisteredAgainAndPrintsOnce)
{
    SignIn();
    // Sends counts the bills that reach the control unit and Jobs the prints, so the pair shows
    // whether a copy was registered, printed or both.
    struct Case {
        const char* Name;
        const char* ExternalNumber;
        bool Refused;
        int Sends;
        int Jobs;
        TResultCodeFolio Code;
    };
    // Two copies are configured in every case, yet none prints more than one. The refused copy has
    // one send and no job, which fixes the order: the unit is asked first and paper follows only
    // on its consent.
    const Case cases[] = {
        {"a fiscal bill's copies: one registered copy", "CTRL-1", false, 1, 1, rcfNone},
        {"a bill without the unit's control code is not sent", "", false, 0, 1, rcfNone},
        {"a copy the unit refuses is not printed", "CTRL-1", true, 1, 0, rcfFcuRequired},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case sells and pays a folio of its own, so the payment looked up below is the one
        // posted for this case.
        const int folio = SoldAndPaidInCash();
        TReceiptMX manager;
        Fill(manager, pdPrinter, bptBill, false);
        SetUpPrinterTypes(manager.OutputReceipt().OutputKind(), 2);
        TBasicClient& bill = manager.BillCD();
        // Fill has already posted the record, so it must be opened again before the two fields can
        // be set.
        bill.Edit();
        bill.SetFieldByName(QStringLiteral("CashPayment"),
                            Scalar(QStringLiteral("SELECT TransactionNumber FROM Transactions WHERE FolioNumber = %1"
                                                  " AND Payment = 3")
                                       .arg(folio)));
        bill.SetFieldByName(QStringLiteral("ExternalNumber"), QLatin1String(c.ExternalNumber));
        bill.Post();
        ASSERT_TRUE(TBillReportItem::AssignReceipt(&manager, TReceiptPrinterSetup{true, 42, 1252}));
        // Cleared after the sale and the set-up, so that the counts cover the copy alone.
        unit->Bills.clear();
        spooler.Jobs.clear();
        if (c.Refused)
            unit->Refusals = {CallSupport};
        // The event is called directly instead of through PrintReport, so its return value and
        // ResultCode are those of the bill's own print step.
        const bool printed = manager.OnPrintReport(&manager);
        EXPECT_EQ(printed, !c.Refused);
        EXPECT_EQ(int(unit->Bills.size()), c.Sends);
        EXPECT_EQ(int(spooler.Jobs.size()), c.Jobs);
        EXPECT_EQ(manager.ResultCode, c.Code);
        TBillReportItem::Release(manager);
    }
}

TEST_F(ReportBillOutputs, APaymentTerminalsRulePrintsTheBillsPdfOnTheTerminal)
{
    SignIn();
    for (const bool approve : {true, false}) {
        SCOPED_TRACE(approve ? "the terminal prints" : "the terminal refuses");
        // The state is shared between the fake and the test, so the recorded calls can still be
        // read after the fake has been uninstalled.
        auto terminal = std::make_shared<TFakeCardTerminalState>();
        terminal->Approve = approve;
        TCreditCardDLL::Install(std::make_shared<TFakeCardTerminal>(terminal));
        TReceiptMX manager;
        Fill(manager, pdPinpad, bptBill, QVariant());
        // Replaces the printer name given by Fill. Its last part, bill.pdf, is the file name the
        // terminal is expected to receive.
        manager.SetPrinterNameX(QStringLiteral("terminal/bill.pdf"));
        controller.AssignReportHandlers(manager);
        const bool printed = manager.PrintReport();
        // Uninstalled before any check, because a failing ASSERT leaves the test at once and would
        // keep the fake in place for later tests.
        TCreditCardDLL::Install(nullptr);
        EXPECT_EQ(printed, approve);
        ASSERT_EQ(terminal->Calls.size(), 1);
        // A recorded call is words separated by spaces, and the second one, index 1, is the path
        // of the file.
        const QString file = terminal->Calls[0].section(QLatin1Char(' '), 1, 1);
        EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("bill.pdf"));
        EXPECT_TRUE(file.startsWith(PinpadFolder())) << file.toStdString();
        EXPECT_TRUE(QFileInfo(file).size() > 0) << "the terminal gets the bill's PDF";
        EXPECT_TRUE(spooler.Jobs.empty());
        if (!approve) {
            EXPECT_EQ(manager.ResultCode, rcfPrintDevice);
            EXPECT_TRUE(manager.StatusMsg.contains(QStringLiteral("The payment terminal did not print the bill.")));
        }
        TBillReportItem::Release(manager);
        // The refused pass must find a PDF written by itself, not the one left by the approved
        // pass.
        QFile::remove(file);
    }
}

} // namespace vendrix

namespace vendrix {

TEST_F(ReportBillOutputs, ABillWithoutAPrinterOfItsOwnAsksThePrintDialog)
{
    for (const bool chosen : {true, false}) {
        SCOPED_TRACE(chosen ? "the user chooses the office printer" : "the user cancels");
        QStringList asked;
        SetReportPrintDialog([&](const QString& ADocument, TReportPrintChoice& AChoice) {
            asked << ADocument;
            // The choice is filled in even when the dialog is cancelled. The second pass therefore
            // shows that the return value decides: no job is printed although three copies were
            // named.
            AChoice = {QStringLiteral("Office"), 3};
            return chosen;
        });
        spooler.Installed << QStringLiteral("Office");
        spooler.Jobs.clear();
        TReceiptMX manager;
        Fill(manager, pdPrinter, bptBill, QVariant());
        // Fill has set a printer name. Emptying it is what sends the print to the dialog.
        manager.SetPrinterNameX(QString());
        controller.AssignReportHandlers(manager);
        EXPECT_TRUE(manager.PrintReport()) << "a cancelled dialog is the user's choice, no failure";
        EXPECT_EQ(asked, QStringList{QStringLiteral("Bill 512")});
        ASSERT_EQ(int(spooler.Jobs.size()), chosen ? 3 : 0) << "the receipt printer prints each copy as a job";
        for (const auto& job : spooler.Jobs)
            EXPECT_EQ(job.Printer, QStringLiteral("Office"));
        TBillReportItem::Release(manager);
    }
}

} // namespace vendrix
