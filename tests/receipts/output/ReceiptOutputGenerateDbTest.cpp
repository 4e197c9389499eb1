// The generation of a receipt's output: a reprint run walks every receipt of the
// folio once, a pre-bill that goes nowhere builds nothing and answers true, a
// bill without an approval handler ends its run at once, and an e-invoice bill
// the report step refused is no success.

#include "ReceiptOutputFixture.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

namespace vendrix {

namespace {

using ReceiptOutputGenerate = TReceiptOutputTest;

} // namespace

TEST_F(ReceiptOutputGenerate, AReprintRunGeneratesEveryReceiptOfTheFolioOnce)
{
    const int folio = NewFolio();
    for (int i = 0; i < 3; ++i) {
        // Sale and payment take neighbouring numbers that never repeat across the passes: for
        // folio 3 these are 300 and 301, then 302 and 303, then 304 and 305.
        Sale(folio, folio * 100 + 2 * i);
        Post({QStringLiteral("FolioNumber=%1").arg(folio), "WareNumber=2", "Payment=3", "Pieces=1", "Price=10",
              QStringLiteral("GlobalTransactionNumber=%1").arg(folio * 100 + 2 * i + 1)});
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        db.Exec("UPDATE Invoice SET CancelDate = NULL"); // finalised: the next receipt takes only new lines
    }
    // The managers in the inner block work on this state, so the block must close before the state
    // is dropped.
    TDbState* state = TXState::Get(QStringLiteral("ReceiptOutput.Reprint"), nullptr, false);
    {
        TFolioFX folioFx(state);
        folioFx.Properties().SetFolioNumber(folio);
        folioFx.Open();
        TReceiptMX manager(state);
        manager.Folio = &folioFx;
        ASSERT_TRUE(manager.FindReceipt(folio, 0));
        manager.OutputReceipt().SetPrintType(bptReprint);
        manager.SetOutputDevice(pdPrinter);
        QList<int> printed;
        manager.BeforeGenerateReport = [](TReceiptMX*) { return true; };
        manager.OnPrintReport = [&](TReceiptMX* ASender) {
            // The number is taken from the manager's bill data at the moment of printing, which
            // shows which receipt the run has reached.
            printed << ASender->BillCD().FieldByName(QStringLiteral("Bill")).toInt();
            return true;
        };
        EXPECT_TRUE(manager.GenerateReceiptMx(0));
        // Comparing the whole list checks three things together: no receipt is left out, none
        // comes twice, and they come in the order they were made.
        EXPECT_EQ(printed, (QList<int>{500, 501, 502}));
        // The manager is detached from the state first, as the fixture's TOutput does in its
        // destructor.
        manager.SetState(nullptr);
    }
    TXState::Drop(state, false);
}

TEST_F(ReceiptOutputGenerate, APreBillThatGoesNowhereAndABillWithoutApprovalEndAtOnce)
{
    const int folio = NewFolio();
    Sale(folio, folio * 100);
    struct Case {
        TBillPrintType PrintType;
        TOutputDevice Device;
        int Reports;
        int Tag; // the approval path ended
    };
    // Both cases use the same folio with one open sale. The statement gives one report, so the 0
    // of the pre-bill comes from its device and not from an empty folio.
    const Case cases[] = {
        {bptPreBill, pdIgnore, 0, 0},
        {bptStatement, pdPrinter, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.PrintType));
        TDbState* state = TXState::Get(QStringLiteral("ReceiptOutput.Generate"), nullptr, false);
        {
            TFolioFX folioFx(state);
            folioFx.Properties().SetFolioNumber(folio);
            folioFx.Open();
            TReceiptMX manager(state);
            manager.Folio = &folioFx;
            manager.OutputReceipt().SetPrintType(c.PrintType);
            manager.SetOutputDevice(c.Device);
            int reports = 0;
            manager.BeforeGenerateReport = [](TReceiptMX*) { return true; };
            // Counts the call and answers true in one expression, as the count is at least 1 after
            // the increment.
            manager.OnPrintReport = [&](TReceiptMX*) { return ++reports > 0; };
            EXPECT_TRUE(manager.GenerateReceiptMx(0));
            EXPECT_EQ(reports, c.Reports);
            EXPECT_EQ(manager.Tag, c.Tag);
            // This holds for the pre-bill only as long as no gift certificate ware exists; with
            // such a ware the bill is built even for pdIgnore, as the last test of these shows.
            EXPECT_EQ(manager.BillCD().IsEmpty(), c.Reports == 0) << "nothing is built for a pre-bill to nowhere";
            manager.SetState(nullptr);
        }
        TXState::Drop(state, false);
    }
}

TEST_F(ReceiptOutputGenerate, GiftCertificatesOfAMailedBillGoToTheMailOnlyWhenTheSettingSaysSo)
{
    struct Case {
        bool AttachToMail;
        bool Continue; // the handler's answer
        TOutputDevice During;
        int Certificates;
    };
    // With the setting on, the certificates keep the mail device of the bill; with it off they go
    // to the printer meanwhile. In the last case the handler answers no at the first certificate,
    // so the second is not asked for.
    const Case cases[] = {
        {true, true, pdEmail, 2},
        {false, true, pdPrinter, 2},
        {false, false, pdPrinter, 1},
    };
    for (const Case& c : cases) {
        // The two flags become the digits of the trace number: 11, 1 and 0 for the three cases.
        SCOPED_TRACE(int(c.AttachToMail) * 10 + int(c.Continue));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsAttachGiftCert2InvoiceMail, c.AttachToMail, 0));
        // No folio and no state are needed, because PrintGiftCertificates is called directly on
        // ware rows filled in by hand.
        TReceiptMX manager;
        manager.SetOutputDevice(pdEmail);
        // Three rows, of which only the two with a token may reach the handler; the one between
        // them has to be passed over.
        for (const char* token : {"G-1", "", "G-2"}) {
            manager.WareCD().Append();
            manager.WareCD().SetFieldByName(QStringLiteral("GiftTokenNumber"), QLatin1String(token));
            manager.WareCD().Post();
        }
        QStringList tokens;
        QList<TOutputDevice> devices;
        int reports = 0;
        manager.OnGenerateLoyaltyCertificate = [&](TReceiptMX* ASender) {
            tokens << ASender->WareCD().FieldByName(QStringLiteral("GiftTokenNumber")).toString();
            devices << ASender->OutputDevice();
            return c.Continue;
        };
        manager.BeforeGenerateReport = [](TReceiptMX*) { return true; };
        manager.OnPrintReport = [&](TReceiptMX*) { return ++reports > 0; };
        manager.PrintGiftCertificates();
        // mid cuts the expected list to the number of certificates, so a count of 1 leaves G-1
        // alone.
        EXPECT_EQ(tokens, QStringList({QStringLiteral("G-1"), QStringLiteral("G-2")}).mid(0, c.Certificates));
        EXPECT_EQ(devices, QList<TOutputDevice>(c.Certificates, c.During));
        // The handler is asked before the report is printed. A no therefore gives one certificate
        // asked for and 0 reports.
        EXPECT_EQ(reports, c.Continue ? 2 : 0);
        // This and the row count are also checked after the handler has broken off the run, so the
        // clean-up must not depend on reaching the last row.
        EXPECT_EQ(manager.OutputDevice(), pdEmail) << "the device comes back";
        EXPECT_EQ(manager.WareCD().RecordCount(), 3) << "the filter is removed";
    }
}

TEST_F(ReceiptOutputGenerate, AnEInvoiceBillTheReportStepRefusedIsNoSuccess)
{
    struct Case {
        const char* Name;
        TResultCodeFolio Code; // what the report step sets
        bool Reported;         // what the report step answers
        bool Answer;
        TResultCodeFolio Left; // the manager's code afterwards
    };
    // The code and the answer of the report step count separately. A step that answers true but
    // leaves rcfValidateInvoice is a failure and keeps that code; one that answers false with
    // rcfNone gets rcfPrintDevice, so a failure always carries a code.
    const Case cases[] = {
        {"written", rcfNone, true, true, rcfNone},
        {"refused by the validation", rcfValidateInvoice, true, false, rcfValidateInvoice},
        {"a report step that failed without a code", rcfNone, false, false, rcfPrintDevice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int folio = NewFolio();
        Sale(folio, folio * 100);
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        output.Manager.SetOutputDevice(pdEInvoice);
        output.Manager.BeforeGenerateReport = [&](TReceiptMX* ASender) {
            ASender->ResultCode = c.Code;
            return c.Reported;
        };
        // Printing succeeds in every case, so a failure can only come from the step before it.
        output.Manager.OnPrintReport = [](TReceiptMX*) { return true; };
        EXPECT_EQ(output.Manager.GenerateReceiptMx(0), c.Answer);
        EXPECT_EQ(output.Manager.ResultCode, c.Left);
        EXPECT_EQ(output.Manager.Tag, c.Answer ? 1 : 0) << "only a written bill ends on the approval path";
    }
}

TEST_F(ReceiptOutputGenerate, ACashBillOpensTheDrawerOnceBeforeItPrintsAndOnlyForASignedInUser)
{
    // The setting must name cash, otherwise the drawer would stay shut for the signed-in user as
    // well.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsOpenCashBoxPaymentTypeSet, QString::number(int(ptCash)), 0));
    struct Case {
        const char* Name;
        bool SignedIn;
        QStringList Steps;
    };
    // In this order: the sign-in lasts to the end of the test.
    const Case cases[] = {
        {"nobody signed in", false, {QStringLiteral("print")}},
        {"a signed-in user", true, {QStringLiteral("drawer"), QStringLiteral("print")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // SignIn inserts its user into the table, so it must run only once in a test; the
        // fixture's flag guards that.
        if (c.SignedIn && !signedIn)
            SignIn();
        const int folio = SoldAndPaidInCash();
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        // Both handlers write to the same list, so one comparison covers the order of drawer and
        // print as well as how often each happens.
        QStringList steps;
        output.Manager.OnSendEscape = [&steps](TReceiptMX*) { steps << QStringLiteral("drawer"); };
        output.Manager.BeforeGenerateReport = [](TReceiptMX*) { return true; };
        output.Manager.OnPrintReport = [&steps](TReceiptMX*) {
            steps << QStringLiteral("print");
            return true;
        };
        output.Manager.GenerateReceiptMx(0);
        EXPECT_EQ(steps, c.Steps);
    }
}

TEST_F(ReceiptOutputGenerate, APreBillToNowhereIsBuiltOnlyWhenAGiftCertificateWareExists)
{
    const int folio = NewFolio();
    Sale(folio, folio * 100);
    struct Case {
        const char* Name;
        bool GiftWare;
        bool Built;
    };
    // In this order: the ware is added for the second case.
    const Case cases[] = {
        {"no gift certificate ware", false, false},
        {"a gift certificate ware", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.GiftWare) {
            db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                    " Arrangement, BalanceAccountNumber, CountryNumber, FK_GiftTokenTypeId)"
                    " VALUES (13, 2, 17, 3000, 'Gift card', 13, 0, 0, 0, 1)");
            // The gift certificate wares are kept in a shared dataset. Without closing it, the
            // empty result from before the insert could still be in use.
            TWareFX::SharedGiftCertificate().Client().Close(); // read again with the new ware
            ASSERT_FALSE(TWareFX::SharedGiftCertificate().ActiveDataset().IsEmpty());
        }
        TDbState* state = TXState::Get(QStringLiteral("ReceiptOutput.Nowhere"), nullptr, false);
        {
            TFolioFX folioFx(state);
            folioFx.Properties().SetFolioNumber(folio);
            folioFx.Open();
            TReceiptMX manager(state);
            manager.Folio = &folioFx;
            manager.OutputReceipt().SetPrintType(bptPreBill);
            manager.SetOutputDevice(pdIgnore);
            int reports = 0;
            manager.BeforeGenerateReport = [](TReceiptMX*) { return true; };
            manager.OnPrintReport = [&](TReceiptMX*) { return ++reports > 0; };
            EXPECT_TRUE(manager.GenerateReceiptMx(0));
            // Expected in both cases: the ware only causes the bill data to be built, and the
            // device still keeps it from being output.
            EXPECT_EQ(reports, 0) << "a receipt that goes nowhere is not output";
            // Active is asked first, so that IsEmpty is not called on a dataset that was never
            // opened.
            EXPECT_EQ(manager.BillCD().Active() && !manager.BillCD().IsEmpty(), c.Built);
            manager.SetState(nullptr);
        }
        TXState::Drop(state, false);
    }
}

} // namespace vendrix
