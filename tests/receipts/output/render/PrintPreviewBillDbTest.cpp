// Where a sold, cash-paid sale's bill goes by its device and printer: the screen
// and a printer named "SCREEN" show it in the preview window (a sale's bill at
// 100 %, the way a receipt printer prints it), a printer of the workstation
// prints it, and a workstation without any printer opens the bill's PDF for the
// user.

#include "receipts/output/ReceiptOutputFixture.h"
#include "receipts/output/BillOnScreen.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPreviewer.h"
#include "support/RecordingPreviewer.h"

#include "core/Currency.h"

#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

namespace vendrix {

namespace {

using PrintPreviewBill = TReceiptOutputTest;

} // namespace

TEST_F(PrintPreviewBill, TheScreenAndAPrinterNamedScreenPreviewTheBillAndNoPrinterAtAllOpensItsPdf)
{
    struct Case {
        const char* Name;
        TOutputDevice Device;
        const char* Printer;
        QStringList Installed;
        bool Previewed;
        bool Printed;
        bool Opened;
    };
    // The name SCREEN is looked at before the number of printers: "Screen" with nothing installed
    // still previews, while "TM-T88" with nothing installed opens the PDF. In each row exactly one
    // of the three outcomes is true.
    const Case cases[] = {
        {"the screen", pdScreen, "", {"TM-T88"}, true, false, false},
        {"a printer named SCREEN", pdPrinter, "SCREEN", {"TM-T88"}, true, false, false},
        {"a printer named Screen", pdPrinter, "Screen", {}, true, false, false},
        {"a printer of the workstation", pdPrinter, "TM-T88", {"TM-T88"}, false, true, false},
        {"no printer at all", pdPrinter, "TM-T88", {}, false, false, true},
    };
    const int folio = SoldAndPaidInCash();
    TReceiptCX controller;
    Prepare(controller);
    TOutput output(folio);
    ASSERT_TRUE(output.Made);
    ASSERT_TRUE(controller.DoReceiptWrite(output.Manager));
    QTemporaryDir folder;
    TBasicClient& bill = output.Manager.BillCD();
    bill.Edit();
    // Points the bill's file into the test's own folder, so the PDF opened in the last row has a
    // known path: this name plus ".pdf".
    bill.SetFieldByName(QStringLiteral("MailFileName"), folder.filePath(QStringLiteral("bill")));
    bill.Post();
    // Written with the default locale and two decimals, so that the text can be searched for on
    // the drawn page as it stands.
    const QString total = QLocale().toString(
        TCurrency::VarToCurrencyDef(bill.FieldByName(QStringLiteral("WaresResultPrice")), TCurrency()).ToDouble(), 'f',
        2);
    ASSERT_NE(total, QStringLiteral("0.00"));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The spooler, the previewer and the list of opened files are new in each row, so the
        // counts below are those of one print.
        TRecordingPrintSpooler printers(c.Installed);
        auto previewer = std::make_shared<TRecordingPreviewer>();
        TReportPreviewer::Install(previewer);
        QStringList opened;
        // Takes the place of the real opener: the path is only noted and no viewer is started.
        TBillOnScreen::SetFileOpener([&opened](const QString& AFile) { opened << AFile; });
        output.Manager.SetOutputDevice(c.Device);
        output.Manager.SetPrinterNameX(QLatin1String(c.Printer));
        TBillReportItem item(output.Manager);
        item.PrinterSetup = TReceiptPrinterSetup{};

        EXPECT_TRUE(item.DoPrintReport(false)) << output.Manager.StatusMsg.toStdString();
        EXPECT_EQ(previewer->Requests.size(), c.Previewed ? 1u : 0u);
        EXPECT_EQ(printers.Jobs.size(), c.Printed ? 1u : 0u);
        EXPECT_EQ(opened.size(), c.Opened ? 1 : 0);
        // The EXPECT on the size doesn't end the test, and front() on an empty vector is
        // undefined, so the request is looked at only if there is one.
        if (c.Previewed && !previewer->Requests.empty()) {
            const TReportPreviewRequest& shown = previewer->Requests.front();
            EXPECT_EQ(shown.Zoom, pz100Percent) << "a sale's bill is a receipt printer's";
            ASSERT_TRUE(shown.Report);
            const QString page = DumpReportPage(shown.Report->RenderPage(1));
            EXPECT_TRUE(page.contains(total)) << total.toStdString() << " is not on the page:\n" << page.toStdString();
        }
        if (c.Opened && !opened.empty()) {
            // The path must be the MailFileName set above with ".pdf" added, and the size shows
            // that the file was really written before it was opened.
            EXPECT_EQ(opened.first(), folder.filePath(QStringLiteral("bill.pdf")));
            EXPECT_TRUE(QFileInfo(opened.first()).size() > 0);
        }
    }
}

} // namespace vendrix

namespace vendrix {

TEST_F(PrintPreviewBill, TheNextPrintOfAnItemClosesTheWindowOfItsEarlierOne)
{
    auto previewer = std::make_shared<TRecordingPreviewer>();
    TReportPreviewer::Install(previewer);
    // Set on the class and not on one manager, so it would reach later tests too; the last line of
    // the test takes it back. It only reports success.
    TReceiptMX::AssignFCU([](TReceiptMX* ASender) { ASender->SuccessFCU = true; });
    TReceiptMX manager;
    manager.SetOutputDevice(pdScreen);
    manager.SetTemplateNameX(QStringLiteral("Bill"));
    QTemporaryDir folder;
    TBasicClient& bill = manager.BillCD();
    bill.Append();
    bill.SetFieldByName(QStringLiteral("Bill"), 514);
    bill.SetFieldByName(QStringLiteral("HotelNumber"), 5);
    bill.SetFieldByName(QStringLiteral("MailFileName"), folder.filePath(QStringLiteral("bill")));
    bill.Post();
    ASSERT_TRUE(TBillReportItem::AssignReceipt(&manager));
    // The same item that AssignReceipt took for this manager. The test only borrows it; Release
    // gives it back at the end.
    TBillReportItem* item = TBillReportItem::Pooled(manager);
    ASSERT_TRUE(item);
    ASSERT_TRUE(manager.OnPrintReport(&manager));
    ASSERT_EQ(previewer->Requests.size(), 1u);
    // The owner is the item's address. It is the key by which the window is found again when the
    // item is used anew.
    EXPECT_EQ(previewer->Requests[0].Owner, item) << "the window knows the item it shows";
    // Drops whatever was closed up to here, so that the list below holds only what the second
    // AssignReceipt closes.
    previewer->Closed.clear();
    // Assigning the receipt again is enough to close the window; no second print is started. The
    // same manager must get the same item again, or the window's owner would not match.
    ASSERT_TRUE(TBillReportItem::AssignReceipt(&manager));
    EXPECT_EQ(previewer->Closed, std::vector<const void*>{item});
    TBillReportItem::Release(manager);
    TReceiptMX::AssignFCU({});
}

} // namespace vendrix
