// The output of a sold, cash-paid sales folio's bill with a fake fiscal unit: the
// unit accepts (the bill becomes valid with its cash id and fiscal row), or
// refuses and the user gives up (the bill stays cancelled and the payment is
// reversed); finalisation refuses a bill whose totals do not check out.

#include "ReceiptOutputFixture.h"
#include "cashbox/fiscal/ReceiptSignature.h"
#include "support/OwnDataFolder.h"
#include "support/RecordingPrompter.h"

#include <QFileInfo>

namespace vendrix {

namespace {

using ReceiptOutputFiscal = TReceiptOutputTest;

// Answers the questions with the given result; records every message.
class TAnsweringPrompter : public TRecordingPrompter {
public:
    // An override that answers only where a choice is offered. A dialog without a Yes button gets
    // mrOk whatever Answer holds, so a plain information message cannot be taken for a yes.
    int MessageDLG(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                   int AHelp) override
    {
        // The base class call does the recording of text and type; its own result is dropped in
        // favour of the one chosen below.
        TRecordingPrompter::MessageDLG(ACenterOver, AMsg, AType, AButtons, AHelp);
        return AButtons.Contains(mbYes) ? Answer : mrOk;
    }
    int Answer = mrYes;
};

} // namespace

// Each case sells on a new folio, so Stored(folio) lists that case's bill alone. The cash-id
// series, in contrast, runs on through the loop.
TEST_F(ReceiptOutputFiscal, TheUnitsAnswerDecidesWhetherTheBillBecomesValidOrThePaymentIsReversed)
{
    struct Case {
        const char* Name;
        // Each entry refuses one send; with none left the unit accepts. {RetryNow} with a retry
        // therefore means one refusal and one acceptance, 2 sends in all.
        std::deque<TRetryOptions> Refusals;
        bool Retry; // the user's answer to a refusal
        bool Answer;
        TResultCodeFolio Code;
        int Sends;
        const char* Stored;
        bool PaymentReversed;
    };
    // The order matters for the expected cash ids. The series starts at 41 in the fixture, the
    // refused case draws nothing, so the first accepted bill gets 41 and the next 42. The CC
    // number in the text equals the sends of its own case, 1 and then 2.
    const Case cases[] = {
        {"refused, given up", {CallSupport}, false, false, rcfFcuRequired, 1, "cancelled", true},
        {"accepted", {}, false, true, rcfNone, 1, "valid 41/CC1/DMI-42/5566778899000501/TILL-1", false},
        {"accepted on retry", {RetryNow}, true, true, rcfNone, 2, "valid 42/CC2/DMI-42/5566778899000501/TILL-1", false},
    };
    // The cashier's bill: only a signed-in user's cash opens the drawer.
    SignIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int folio = SoldAndPaidInCash();
        // Read before the output so that the refused case can show below that the series has not
        // moved.
        const int cashIdBefore = Scalar("SELECT IdentityField FROM IdentityInvoice WHERE DbTableName = 'CASHIDENTITY'");
        // The fake unit's state is shared by all cases; without this the number of sends would
        // include the earlier ones.
        unit->Bills.clear();
        unit->Refusals = c.Refusals;
        TReceiptCX controller;
        Prepare(controller);
        int asked = 0;
        // The handler hangs on the shared cash box manager but captures a counter of this pass, so
        // every pass installs its own. TearDown removes the last one.
        TCashBoxMX::Shared().OnRecoverOption = [&](TCashBoxMX& AManager) {
            ++asked;
            AManager.SetResponseSuccessFCU(c.Retry);
        };
        // Making the output already commits the bill as cancelled. DoReceiptWrite thus starts from
        // a stored bill, and giving up leaves it in the state it had here.
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        ASSERT_EQ(Stored(folio), QStringLiteral("cancelled")) << "stored cancelled until finalised";

        EXPECT_EQ(controller.DoReceiptWrite(output.Manager), c.Answer);
        EXPECT_EQ(output.Manager.ResultCode, c.Code);
        EXPECT_EQ(int(unit->Bills.size()), c.Sends);
        // One question for each refusal, and none when the unit accepts at once.
        EXPECT_EQ(asked, int(c.Refusals.size()));
        // Stored adds the part after the first word only when the bill has a cash id, so a bare
        // "cancelled" also says that no cash id was filed for the refused bill.
        EXPECT_EQ(Stored(folio), QLatin1String(c.Stored));
        // Printed after the unit's answer, with it; the cash payment opens the drawer.
        ASSERT_EQ(spooler.Jobs.size(), c.Answer ? 1u : 0u);
        if (c.Answer) {
            const QByteArray job = spooler.Jobs[0].Data;
            // The length 5 has to be given because the third byte is zero; a QByteArray made from
            // the plain literal would end there and match on two bytes only.
            EXPECT_TRUE(job.contains(QByteArray("\x1b\x70\x00\x19\xfa", 5)));
            // Finding the unit's CC text in the print shows that the job was built after the
            // answer had come in.
            EXPECT_TRUE(job.contains(QStringLiteral("CC%1").arg(c.Sends).toLatin1()));
            // The spooler belongs to the fixture and keeps its jobs, so the next case would
            // otherwise count this one too.
            spooler.Jobs.clear();
        }
        if (c.PaymentReversed) {
            // SoldAndPaidInCash notes this balance after the sale and before the payment. Equality
            // means that the payment is undone while the sale stays on the folio.
            EXPECT_EQ(Balance(folio), balanceBeforePayment) << "the payment and the lines after it are reversed";
            EXPECT_EQ(Scalar("SELECT IdentityField FROM IdentityInvoice WHERE DbTableName = 'CASHIDENTITY'"),
                      cashIdBefore)
                << "a refused receipt draws no cash id";
        } else {
            EXPECT_EQ(Balance(folio), QStringLiteral("0.0000"));
        }
    }
}

// Two separate conditions keep a bill away from the unit: the setting is off, or the payment type
// is not in the fiscal set. Each case breaks just one of them, and the bill must still become
// valid.
TEST_F(ReceiptOutputFiscal, ACashBillIsValidWithoutTheUnitWhenNothingNeedsRegistering)
{
    struct Case {
        const char* Name;
        const char* UnitSystem;
        TSetOfPaymentTypes Fiscal;
    };
    const Case cases[] = {
        {"the hotel has no unit system", "False", TSetOfPaymentTypes{ptCash}},
        {"cash is no fiscal payment", "True", TSetOfPaymentTypes{ptCreditCard}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QLatin1String(c.UnitSystem), 0));
        // The set is shared state handed out by reference, not a member of the test; TearDown
        // empties it again.
        FiscalPaymentTypes() = c.Fiscal;
        // A new unit for each case, so the check for no bills below looks at a list that belongs
        // to this case alone.
        unit = InstallFakeFiscalUnit();
        const int folio = SoldAndPaidInCash();
        TReceiptCX controller;
        Prepare(controller);
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        EXPECT_TRUE(controller.DoReceiptWrite(output.Manager));
        EXPECT_EQ(output.Manager.ResultCode, rcfNone);
        EXPECT_TRUE(unit->Bills.empty());
        EXPECT_EQ(Stored(folio), QStringLiteral("valid")) << "no fiscal row for a receipt the unit never saw";
        EXPECT_EQ(Balance(folio), QStringLiteral("0.0000"));
    }
}

TEST_F(ReceiptOutputFiscal, FinalisationKeepsABillWhoseTotalsDoNotCheckOutCancelled)
{
    const int folio = SoldAndPaidInCash();
    // The bill is made while its lines still agree. The update that follows raises the sale line
    // by 5 directly in the table; it finds the line by the number given to Sale, for folio 3
    // number 300, while the payment has 301.
    TOutput output(folio);
    ASSERT_TRUE(output.Made);
    // The sale line no longer matches its result and VAT lines.
    db.Exec(QStringLiteral("UPDATE Transactions SET PriceOverwrite = PriceOverwrite + 5 WHERE FolioNumber = %1"
                           " AND GlobalTransactionNumber = %2 AND ShowOnBillFlag = 1")
                .arg(folio)
                .arg(folio * 100));
    struct Case {
        TOutputDevice Device;
        bool Answer;
        TResultCodeFolio Code;
        const char* Stored;
    };
    // Both cases finalise the same bill, which works because a refusal leaves it cancelled. The
    // fiscal printer is turned down as a device, with a code of its own; the ordinary printer gets
    // as far as the totals.
    const Case cases[] = {
        {pdFiscalPrinter, false, rcfPrintDevice, "cancelled"},
        {pdPrinter, false, rcfBalanceReceipt, "cancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Device));
        // The manager keeps its code between calls, so the rcfPrintDevice of the first case must
        // not reach the second.
        output.Manager.ResultCode = rcfNone;
        output.Manager.SetOutputDevice(c.Device);
        TXStateGuard work(QStringLiteral("ReceiptOutput.Finalize"));
        // The manager and its receipt each hold a state. Both are moved to the unit of work, so
        // that finalisation reads and writes in one transaction.
        output.Manager.SetState(work.State());
        output.Manager.Receipt().SetState(work.State());
        TResultCodeFolio code = rcfNone;
        QString fileName = QStringLiteral("kassa.txt");
        EXPECT_EQ(output.Manager.FinalizeReceipt(code, fileName, output.Manager.Receipt(), folio), c.Answer);
        EXPECT_EQ(code, c.Code);
        EXPECT_EQ(output.Manager.ResultCode, c.Code);
        // Committed although the bill was refused. The stored "cancelled" below is then the
        // outcome of finalisation itself and not of a rollback.
        work.Commit();
        // Both go back to the output's state before the guard ends with this pass, since they
        // outlive it.
        output.Manager.SetState(output.State);
        output.Manager.Receipt().SetState(output.State);
        EXPECT_EQ(Stored(folio), QLatin1String(c.Stored));
    }
}

TEST_F(ReceiptOutputFiscal, AFiscalReceiptGetsOneCopyAndNoReprint)
{
    const int folio = SoldAndPaidInCash();
    TReceiptCX controller;
    Prepare(controller);
    {
        // The inner block ends the output, which drops its state, before the reprints begin.
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        ASSERT_TRUE(controller.DoReceiptWrite(output.Manager));
    }
    spooler.Jobs.clear();
    // The bill just written has the highest key, and key + 100 below stands for a bill that does
    // not exist.
    const int key = Scalar("SELECT MAX(PkInvoice) FROM Invoice");
    struct Step {
        int Key;
        TBillPrintType PrintType;
        TResultCodeFolio Expected;
        bool Printed;
        int CopyPrinted;
        bool Registered; // the unit got the copy
    };
    // The steps build on each other. The refused reprint leaves the copy count at 0, the first
    // copy raises it to 1, and that count makes the second copy fail. An unknown key prints
    // nothing and still gives rcfNone.
    const Step steps[] = {
        {key, bptReprint, rcfFiscalReprint, false, 0, false},
        {key, bptCopy, rcfNone, true, 1, true},
        {key, bptCopy, rcfFiscalCopyPrinted, false, 1, false},
        {key + 100, bptCopy, rcfNone, false, 1, false},
    };
    int step = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(step++);
        unit->Bills.clear();
        EXPECT_EQ(controller.ReprintInvoice(s.Key, s.PrintType, QStringLiteral("TM-T88")), s.Expected);
        ASSERT_EQ(unit->Bills.size(), s.Registered ? 1u : 0u) << "a refused copy never reaches the unit";
        if (s.Registered) {
            // The unit must receive the copy marked as a copy, not as a second sale.
            EXPECT_EQ(unit->Bills[0].BillType, CARBONCOPY);
        }
        EXPECT_EQ(spooler.Jobs.size(), s.Printed ? 1u : 0u);
        if (s.Printed) {
            EXPECT_TRUE(QString::fromLatin1(spooler.Jobs[0].Data).contains(QLatin1String("COPY")));
        }
        spooler.Jobs.clear();
        // The query uses key and not s.Key, so the step with the unknown bill checks that the real
        // bill's count is untouched. COALESCE turns a count that was never set into 0.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COALESCE(CopyPrinted, 0) FROM Invoice WHERE PkInvoice = %1").arg(key)),
                  s.CopyPrinted);
    }
}

TEST_F(ReceiptOutputFiscal, ABatchPrintsEachFolioAndNamesTheItemsItCannotOpen)
{
    // The folio that cannot be opened is placed between two good ones, to show that the batch
    // carries on after it.
    const int first = SoldAndPaidInCash();
    const int last = SoldAndPaidInCash();
    TRecordingPrompter prompter;
    TDialog::SetPrompter(&prompter);
    TReceiptCX controller;
    Prepare(controller);
    controller.PrinterName = QStringLiteral("TM-T88");
    // The forced device is class state, seen by every manager. The check after the batch expects
    // pdNone, so PrintBatch has to clear it itself.
    TReceiptMX::SetForcedOutputDevice(pdPrinter);
    TFolioItemArray items(3);
    items[0].FolioNumber = first;
    items[1].FolioNumber = 999;
    items[2].FolioNumber = last;
    const QString expected = QStringLiteral("Succes (Folio: %1): Statement done.\n"
                                            "Skipped(Folio: 999): Invalid or no access rights to item.\n"
                                            "Succes (Folio: %2): Statement done.")
                                 .arg(first)
                                 .arg(last);
    EXPECT_EQ(controller.PrintBatch(items, bptStatement), expected);
    EXPECT_EQ(prompter.Messages, QStringList{expected}) << "one message for the whole batch";
    EXPECT_EQ(spooler.Jobs.size(), 2u);
    EXPECT_EQ(TReceiptMX::ClassState().ForcedOutputDevice, pdNone);

    prompter.Messages.clear();
    // An empty selection gives the same text as result and as message.
    EXPECT_EQ(controller.PrintBatch({}, bptStatement), QStringLiteral("[No selected items]"));
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("[No selected items]")});
    // The prompter is local to the test, so the dialog must let go of it before it is destroyed.
    TDialog::SetPrompter(nullptr);
}

TEST_F(ReceiptOutputFiscal, TheUserDecidesOnARefusalWhetherToRetry)
{
    struct Case {
        const char* Name;
        TRetryOptions Refusal;
        int Answer;
        bool Valid;
        const char* Asked; // a text of the message shown
        TMsgDlgType Type;
    };
    const Case cases[] = {
        {"fix and retry: yes", FixAndRetry, mrYes, true, "Check the wired connections", mtConfirmation},
        {"recovered: no", RetryNow, mrNo, false, "now recovered", mtConfirmation},
        {"call support", CallSupport, mrYes, false, "please call support", mtInformation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int folio = SoldAndPaidInCash();
        // One refusal only: a retry meets a unit that accepts, so the user's answer alone decides
        // the outcome. After CallSupport the bill stays cancelled even though the prompter is set
        // to yes.
        unit->Refusals = {c.Refusal};
        TAnsweringPrompter prompter;
        prompter.Answer = c.Answer;
        TDialog::SetPrompter(&prompter);
        TReceiptCX controller;
        Prepare(controller);
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        EXPECT_EQ(controller.DoReceiptWrite(output.Manager), c.Valid);
        // Taken out before the checks, because a failed ASSERT returns from the test while the
        // dialog would still point to the local prompter.
        TDialog::SetPrompter(nullptr);
        ASSERT_EQ(prompter.Messages.size(), 1);
        EXPECT_TRUE(prompter.Messages[0].contains(QLatin1String(c.Asked))) << prompter.Messages[0].toStdString();
        EXPECT_TRUE(prompter.Messages[0].contains(QStringLiteral("refused: "))) << "the unit's error text";
        EXPECT_EQ(prompter.Types, QList<TMsgDlgType>{c.Type});
        // Only the beginning is compared, as the cash id that follows differs from case to case.
        EXPECT_EQ(Stored(folio).startsWith(QLatin1String("valid")), c.Valid);
    }
}

TEST_F(ReceiptOutputFiscal, TheDrawerOpensOnlyForThePaymentTypesOfTheSetting)
{
    const QByteArray kick("\x1b\x70\x00\x19\xfa", 5);
    struct Case {
        const char* Types;
        bool Kick;
    };
    // SoldAndPaidInCash posts payment 3, which is in "3,4" but not in "4,6". The bill is printed
    // in every case; only the drawer bytes come and go.
    const Case cases[] = {{"3,4", true}, {"4,6", false}, {"", false}};
    // Without a signed-in user the drawer stays shut anyway, and the cases that expect no kick
    // would prove nothing.
    SignIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Types);
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsOpenCashBoxPaymentTypeSet, QLatin1String(c.Types), 1000));
        const int folio = SoldAndPaidInCash();
        TReceiptCX controller;
        Prepare(controller);
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        ASSERT_TRUE(controller.DoReceiptWrite(output.Manager));
        ASSERT_EQ(spooler.Jobs.size(), 1u);
        EXPECT_EQ(spooler.Jobs[0].Data.contains(kick), c.Kick);
        spooler.Jobs.clear();
    }
}

// In the Norwegian mode the receipt output signs the bill with its fiscal row, in
// the unit of work that stores it, under the installation's own key; the Swedish
// unit's bills are not signed.
TEST_F(ReceiptOutputFiscal, InTheNorwegianModeTheBillIsSignedWithItsFiscalRow)
{
    const TOwnDataFolder home;
    struct Case {
        const char* Name;
        const char* Norway;
        bool Signed;
        bool Owed; // charged to a room: no payment the unit registers
    };
    // The unsigned case has to come first: it expects no key file, and the file made for the first
    // signed bill is still there afterwards.
    const Case cases[] = {{"Swedish unit", "False", false, false},
                          {"Norwegian mode", "True", true, false},
                          {"Norwegian mode, charged to a room", "True", true, true}};
    SignIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterNorway, QLatin1String(c.Norway), 0));
        // The two modes are set against each other, so exactly one is on in each case.
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QLatin1String(c.Signed ? "False" : "True"), 0));
        int folio = 0;
        if (c.Owed) {
            // The sale is balanced by a line that transfers it to a second folio, the room's, so
            // this bill holds no cash payment.
            const int room = NewFolio();
            folio = NewFolio();
            Sale(folio, folio * 100);
            Post({QStringLiteral("FolioNumber=%1").arg(folio), "WareNumber=7", "Payment=5", "Pieces=1", "Price=10",
                  QStringLiteral("TransferToFolioNumber=%1").arg(room),
                  QStringLiteral("GlobalTransactionNumber=%1").arg(folio * 100 + 1)});
        } else {
            folio = SoldAndPaidInCash();
        }
        TReceiptCX controller;
        Prepare(controller);
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        EXPECT_TRUE(controller.DoReceiptWrite(output.Manager));
        const int receipt = output.Manager.Receipt().CurrentPkInvoice();
        TBaseQuery row;
        row.SetCommand(QStringLiteral("SELECT Signature, KeyVersion, CashRegisterMarking FROM ReceiptFiscal"
                                      " WHERE FkInvoice = %1")
                           .arg(receipt));
        row.Open();
        // The row is required in all three cases, also for the bill charged to the room.
        ASSERT_FALSE(row.Eof());
        // Filed under the till's register, whether the unit saw the bill or not.
        EXPECT_EQ(row.FieldByName(QStringLiteral("CashRegisterMarking")).toString(),
                  QStringLiteral("5566778899000501"));
        const QByteArray signature = QByteArray::fromBase64(row.FieldByName(QStringLiteral("Signature")).toByteArray());
        // 1024 bits are 128 bytes once the Base64 text is decoded. An unsigned bill has no text,
        // which decodes to 0 bytes.
        EXPECT_EQ(signature.size(), c.Signed ? 128 : 0) << "a 1024-bit RSA signature";
        // Both signed cases expect version 1, so the second signed bill goes on with the existing
        // key. A missing version reads as an empty string.
        EXPECT_EQ(row.FieldByName(QStringLiteral("KeyVersion")).toString(), c.Signed ? QStringLiteral("1") : QString());
        EXPECT_EQ(QFileInfo::exists(TReceiptSignature::KeyFile(1)), c.Signed);
    }
}

} // namespace vendrix
