// The e-invoice of a bill: the address check before any builder, the builder of
// the e-invoice country (a fake installed for country 1) and its answer as the
// receipt manager's result code.

#include "ReceiptOutputFixture.h"
#include "receipts/output/EInvoiceBuilders.h"

namespace vendrix {

namespace {

// Checks how WriteEInvoice turns a bill into a result code. Each case fills a fresh TReceiptMX
// with one bill row and one ware row, installs a fake builder for country 1 and presets a result
// code, so that "nothing was done" can be told from "succeeded". The fake writes what it received
// into a TBuilderCalls owned by the test, which shows both whether the builder was reached and
// what it was passed.
struct TBuilderCalls {
    int Count = 0;
    // Starts at -1 so that a builder never called differs from one called with no ware rows.
    int WareRows = -1;
    QStringList Attachments;
};

class TFakeEInvoiceBuilder : public IEInvoiceBuilder {
public:
    // The counters are held by reference because the builder is given away to its caller, while
    // the test reads them after the call.
    TFakeEInvoiceBuilder(TYesNo AAnswer, TBuilderCalls& ACalls) : FAnswer(AAnswer), FCalls(ACalls) {}
    TYesNo GenerateDoc(TDataSet&, TDataSet& AAdsWare, TDataSet&, const QStringList& AAttachments) override
    {
        ++FCalls.Count;
        FCalls.WareRows = AAdsWare.RecordCount();
        FCalls.Attachments = AAttachments;
        return FAnswer;
    }
    QString ErrorMessage() const override { return FAnswer == ynYes ? QString() : QStringLiteral("out of balance"); }

private:
    TYesNo FAnswer;
    TBuilderCalls& FCalls;
};

using ReceiptOutputEInvoice = TReceiptOutputTest;

} // namespace

TEST_F(ReceiptOutputEInvoice, TheAddressAndTheCountrysBuilderDecideTheResultCode)
{
    struct Case {
        const char* Name;
        TOutputDevice Device;
        bool Copy;
        const char* EmptyField;
        int Country;
        TYesNo BuilderAnswer;
        TResultCodeFolio Expected;
        int BuilderCalls;
    };
    // The copy and the printed bill expect the preset rcfFcuRequired. Their builder would answer
    // ynNo, so a call made by mistake would show as rcfBalanceEInvoice as well as in the count.
    const Case cases[] = {
        {"written", pdEInvoice, false, "", 1, ynYes, rcfNone, 1},
        {"out of balance", pdEInvoice, false, "", 1, ynNo, rcfBalanceEInvoice, 1},
        {"ledger data missing", pdEInvoice, false, "", 1, ynUndefined, rcfPaymentLedgerRq, 1},
        {"no receipt number", pdEInvoice, false, "ReceiptNumber", 1, ynYes, rcfeInvoiceRqId, 0},
        {"no attention", pdEInvoice, false, "Attention", 1, ynYes, rcfeInvoiceRqAttentionPerson, 0},
        {"no address", pdEInvoice, false, "Address", 1, ynYes, rcfPaymentLedgerAddress, 0},
        {"no zip code", pdEInvoice, false, "ZipCode", 1, ynYes, rcfPaymentLedgerZipCode, 0},
        {"no city", pdEInvoice, false, "City", 1, ynYes, rcfPaymentLedgerCity, 0},
        {"a country without a builder", pdEInvoice, false, "", 3, ynYes, rcfGeneral, 0},
        {"a copy", pdEInvoice, true, "", 1, ynNo, rcfFcuRequired, 0},
        {"printed", pdPrinter, false, "", 1, ynNo, rcfFcuRequired, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TBuilderCalls calls;
        // The fake is installed for country 1 in every case; the case with country 3 thus finds no
        // builder and ends in rcfGeneral.
        TEInvoiceBuilders::Install(1, [&] { return std::make_unique<TFakeEInvoiceBuilder>(c.BuilderAnswer, calls); });
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsEinvoiceCountry, c.Country, 0));
        TReceiptMX manager;
        manager.SetOutputDevice(c.Device);
        manager.AttachmentList() = QStringList{QStringLiteral("annex.pdf")};
        TBasicClient& bill = manager.BillCD();
        bill.Append();
        // Each field gets its own name as value, City becoming "x-City", except the one the case
        // leaves empty. An EmptyField of "" matches none, so the address is then complete.
        for (const char* field : {"ReceiptNumber", "Attention", "Address", "ZipCode", "City"})
            bill.SetFieldByName(QLatin1String(field), QLatin1String(field) == QLatin1String(c.EmptyField)
                                                          ? QVariant(QString())
                                                          : QVariant(QStringLiteral("x-%1").arg(QLatin1String(field))));
        bill.SetFieldByName(QStringLiteral("Copy"), c.Copy);
        bill.Post();
        manager.WareCD().Append();
        manager.WareCD().SetFieldByName(QStringLiteral("Text"), QStringLiteral("Beer"));
        manager.WareCD().Post();
        // A code set before stays when nothing is written.
        manager.ResultCode = rcfFcuRequired;

        TReceiptCX controller;
        controller.WriteEInvoice(&manager);
        EXPECT_EQ(manager.ResultCode, c.Expected);
        EXPECT_EQ(calls.Count, c.BuilderCalls);
        // The builder must see the single ware row and the manager's attachment list unchanged.
        if (c.BuilderCalls) {
            EXPECT_EQ(calls.WareRows, 1);
            EXPECT_EQ(calls.Attachments, QStringList{QStringLiteral("annex.pdf")});
        }
        // A status text is expected for three codes only: no builder, out of balance and missing
        // ledger data. The address codes, success and the untouched preset leave it empty.
        EXPECT_EQ(manager.StatusMsg.isEmpty(), c.Expected != rcfGeneral && c.Expected != rcfBalanceEInvoice
                                                   && c.Expected != rcfPaymentLedgerRq);
    }
}

} // namespace vendrix
