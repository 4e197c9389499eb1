// The output settings of a receipt: the device a batch run or a forced device
// gives, the device kept against pdIgnore and the layout of a reprint.

#include "receipts/ReceiptMX.h"

#include <gtest/gtest.h>

namespace vendrix {

// A forced device overrides what was asked, and a batch run with the screen as its printer gives
// pdIgnore; the same printer name outside a batch run changes nothing.
TEST(ReceiptMakingOutput, TheDeviceFollowsTheForcedDeviceAndTheBatchRun)
{
    struct Case {
        const char* Why;
        TOutputDevice Forced;
        bool Batch;
        const char* Printer;
        TOutputDevice Asked;
        TOutputDevice Gets;
    };
    const Case cases[] = {
        {"as asked", pdNone, false, "", pdEmail, pdEmail},
        {"batch printing forces the printer", pdPrinter, false, "", pdEmail, pdPrinter},
        {"batch mail forces mail", pdEmail, false, "", pdEInvoice, pdEmail},
        {"a batch run shows nothing on screen", pdNone, true, "screen", pdPrinter, pdIgnore},
        {"a batch run prints on a printer", pdNone, true, "Front desk", pdPrinter, pdPrinter},
        {"the screen printer outside a batch run", pdNone, false, "SCREEN", pdPrinter, pdPrinter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TReceiptMX::SetForcedOutputDevice(c.Forced);
        TReceiptMX manager;
        manager.OutputReceipt().SetBatchRun(c.Batch);
        manager.SetPrinterNameX(QLatin1String(c.Printer));
        manager.OutputReceipt().SetOutputDevice(c.Asked);
        int fired = 0;
        // The hook counts and answers true, which shows that PrepareOutput asks it exactly once
        // for a receipt.
        manager.BeforeGenerateReceipt = [&](TReceiptMX*) { return ++fired > 0; };
        EXPECT_TRUE(manager.PrepareOutput(4));
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(manager.OutputDevice(), c.Gets);
        EXPECT_EQ(manager.OutputReceipt().LanguageCountryPk(), 4);
    }
    // The forced device belongs to the class and outlives each manager, so a device left set would
    // change the result of tests run later in this process.
    TReceiptMX::SetForcedOutputDevice(pdNone);
    EXPECT_EQ(TReceiptMX::ClassState().ForcedOutputDevice, pdNone);
}

TEST(ReceiptMakingOutput, IgnoreKeepsAChosenDeviceAndAReprintKeepsTheReceiptsLayout)
{
    TOutputReceipt fresh;
    fresh.InitOutputReceipt(dtSale, bptBill, pdIgnore, 1, 2, 3);
    EXPECT_EQ(fresh.OutputDevice(), pdIgnore);
    // pdIgnore is taken only where no device was set: the fresh receipt gets it, the one set to
    // the printer keeps pdPrinter, while its output kind still becomes dtRoom.
    TOutputReceipt chosen;
    chosen.SetOutputDevice(pdPrinter);
    chosen.InitOutputReceipt(dtRoom, bptCopy, pdIgnore, 1);
    EXPECT_EQ(chosen.OutputDevice(), pdPrinter);
    EXPECT_EQ(chosen.OutputKind(), dtRoom);

    struct Case {
        TBillPrintType PrintType;
        int Current;
        int Layout;
    };
    // The receipt's layout is 7, the folio's 3.
    const Case cases[] = {{bptReprint, 5, 7}, {bptCopy, 0, 7}, {bptBill, 0, 3}, {bptBill, 5, 5}, {bptPreBill, 0, 3}};
    for (const Case& c : cases) {
        TOutputReceipt output;
        output.SetPrintType(c.PrintType);
        output.SetInvoiceLayoutPk(c.Current);
        // A reprint takes the receipt's layout, 7, even over a current 5, and a copy takes 7 as
        // well. A bill keeps a current layout of 5 and falls back to the folio's 3 when the
        // current one is 0, as the pre-bill does.
        output.InitLayout(7, 3);
        EXPECT_EQ(output.InvoiceLayoutPk(), c.Layout) << c.PrintType << " " << c.Current;
    }
}

TEST(ReceiptMakingOutput, DiscardingClearsTheCopyFlagOfTheBillDatasetAndTellsTheOwner)
{
    TReceiptMX manager;
    ASSERT_EQ(manager.GetMasterDataset(), &manager.BillCD());
    ASSERT_EQ(manager.GetDetailDataset(), &manager.WareCD());
    TBasicClient& bill = manager.BillCD();
    bill.Append();
    // The flag is posted first, so DiscardData has to clear it in a stored row and not in one
    // still being edited.
    bill.SetFieldByName(QStringLiteral("Copy"), true);
    bill.Post();
    int told = 0;
    manager.AfterGenerateReceipt = [&](TReceiptMX*) { ++told; };
    manager.DiscardData();
    EXPECT_FALSE(bill.FieldByName(QStringLiteral("Copy")).toBool());
    EXPECT_EQ(told, 1);
}

} // namespace vendrix
