// The report step of a generation run (the controller's BeforeGenerateReport):
// the pooled bill report item sends the receipt to the fiscal unit once, before
// it prints it, never for a gift certificate of the same run (which prints
// too), and goes back to the pool at the end of the run.

#include "ReceiptOutputFixture.h"
#include "support/RecordingPrompter.h"

#include "data/XState.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

namespace {

class ReceiptOutputReport : public TReceiptOutputTest {
protected:
    // A bill in the manager's datasets (no folio) with two gift certificates sold.
    void Fill(TReceiptMX& AManager, TBillPrintType APrintType)
    {
        AManager.OutputReceipt().SetPrintType(APrintType);
        AManager.SetOutputDevice(pdPrinter);
        AManager.SetPrinterNameX(QStringLiteral("TM-T88"));
        TBasicClient& bill = AManager.BillCD();
        bill.Append();
        bill.SetFieldByName(QStringLiteral("Bill"), 512);
        bill.SetFieldByName(QStringLiteral("WaresResultPrice"), QVariant::fromValue(TCurrency::FromInt(10)));
        bill.Post();
        for (const char* token : {"G-1", "G-2"}) {
            AManager.WareCD().Append();
            AManager.WareCD().SetFieldByName(QStringLiteral("Text"), QStringLiteral("Gift card"));
            AManager.WareCD().SetFieldByName(QStringLiteral("GiftTokenNumber"), QLatin1String(token));
            AManager.WareCD().Post();
        }
    }
};

} // namespace

TEST_F(ReceiptOutputReport, TheReceiptIsSentOnceBeforeItIsPrintedAndNeverForAGiftCertificate)
{
    struct Case {
        const char* Name;
        TBillPrintType PrintType;
        bool Accept; // the unit's answer
        bool Printed;
        int Sends;
        TResultCodeFolio Code;
    };
    const Case cases[] = {
        {"a bill the unit accepts", bptBill, true, true, 1, rcfNone},
        {"a bill the unit refuses", bptBill, false, false, 1, rcfFcuRequired},
        {"a pre-bill", bptPreBill, true, true, 1, rcfNone},
        {"a statement is never sent", bptStatement, false, true, 0, rcfNone},
        {"a reprint is never sent", bptReprint, false, true, 0, rcfNone},
    };
    if (!TTestDatabase::UsePostgres()) {
        // The certificates' layout is looked for among the stored ones first.
        TXStateGuard work(QStringLiteral("ReceiptOutputReport.Templates"));
        TDatabaseSchema::CreateTables(work.State(), {"Templates", "PrinterTypeTemplateXtab"});
        work.Commit();
    }
    TReceiptCX controller;
    controller.PrinterSetup = TReceiptPrinterSetup{true, 42, 1252};
    const int poolBefore = TBillReportItem::PoolSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QStringList events;
        TReceiptMX::AssignFCU([&](TReceiptMX* ASender) {
            events << QStringLiteral("send");
            ASender->SuccessFCU = c.Accept;
        });
        TReceiptMX manager;
        Fill(manager, c.PrintType);
        controller.AssignReportHandlers(manager);
        spooler.Jobs.clear();

        EXPECT_EQ(manager.PrintReport(), c.Printed);
        EXPECT_EQ(manager.ResultCode, c.Code);
        EXPECT_EQ(int(spooler.Jobs.size()), c.Printed ? 1 : 0);
        EXPECT_EQ(int(events.size()), c.Sends);
        ASSERT_NE(TBillReportItem::Pooled(manager), nullptr);
        EXPECT_TRUE(manager.OnPrintReport) << "the pooled item prints";

        // The certificates of the same run never reach the unit; each prints on
        // the receipt printer (none for a statement).
        const int before = int(spooler.Jobs.size());
        EXPECT_TRUE(manager.PrintGiftCertificates()) << manager.StatusMsg.toStdString();
        EXPECT_EQ(int(events.size()), c.Sends);
        const bool certificates = c.PrintType != bptStatement;
        ASSERT_EQ(int(spooler.Jobs.size()), before + (certificates ? 2 : 0));
        for (int i = before; i < int(spooler.Jobs.size()); ++i) {
            EXPECT_TRUE(spooler.Jobs[size_t(i)].Data.contains(i == before ? "G-1" : "G-2"));
            EXPECT_EQ(spooler.Jobs[size_t(i)].DocumentName, QStringLiteral("Gift Certificate Bill 512"));
        }

        TBillReportItem::Release(manager);
        EXPECT_EQ(TBillReportItem::Pooled(manager), nullptr);
        EXPECT_FALSE(manager.OnPrintReport);
        // The receipt's item and one a certificate, which the next one takes again.
        EXPECT_LE(TBillReportItem::PoolSize(), poolBefore + 2) << "a given-back item is taken again";
    }
    EXPECT_FALSE(controller.DoBeforeGenerateReport(nullptr));
}

TEST_F(ReceiptOutputReport, ACopyOfAFolioWithoutAReceiptPrintsNothingAndTellsTheUser)
{
    const int folio = SoldAndPaidInCash();
    TRecordingPrompter prompter;
    TDialog::SetPrompter(&prompter);
    TReceiptCX controller;
    Prepare(controller);
    TDbState* state = TXState::Get(QStringLiteral("ReceiptOutput.Copy"), nullptr, false);
    {
        TFolioFX folioFx(state);
        folioFx.Properties().SetFolioNumber(folio);
        folioFx.Open();
        EXPECT_TRUE(controller.FolioPrintCX(folioFx, bptCopy, pdPrinter));
    }
    TXState::Drop(state, false);
    TDialog::SetPrompter(nullptr);
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("None records found! (More info in filelog)")});
    EXPECT_TRUE(spooler.Jobs.empty());
    EXPECT_TRUE(unit->Bills.empty());
}

TEST_F(ReceiptOutputReport, TheLoginsControllerIsTheSendWhereAUnitSystemIsInUseUntilItGoes)
{
    struct Case {
        const char* Name;
        bool SignedIn;
        bool Norwegian;
        bool Registered;
    };
    // In this order: the sign-in lasts to the end of the test. The Norwegian mode
    // has no unit, but its receipts take the send's steps for their cash ids.
    const Case cases[] = {
        {"nobody signed in", false, false, false},
        {"a signed-in user of a hotel with a unit", true, false, true},
        {"the Norwegian mode", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TReceiptMX::AssignFCU({});
        TCashBoxMX::Shared().OnRecoverOption = nullptr;
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFiscalPrinterNorway, c.Norwegian, 0));
        if (c.SignedIn && !signedIn)
            SignIn();
        {
            TReceiptCX controller;
            controller.RegisterForLogin();
            EXPECT_EQ(bool(TReceiptMX::ClassState().OnFCU), c.Registered);
            EXPECT_EQ(bool(TCashBoxMX::Shared().OnRecoverOption), c.Registered);
        }
        EXPECT_FALSE(TReceiptMX::ClassState().OnFCU) << "a controller that is gone stays the send";
        EXPECT_FALSE(TCashBoxMX::Shared().OnRecoverOption) << "a controller that is gone stays the recovery";
    }
}

} // namespace vendrix
