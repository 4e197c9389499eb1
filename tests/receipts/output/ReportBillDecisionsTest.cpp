// The decisions of a bill item as tables: copy preparation and output, the
// trays of a document's pages, devices and dialogs, files kept inside their
// folder; and the pool of items: templates and hotels never share an item, a
// given-back item is taken again, a full pool refuses.

#include "receipts/output/BillReportCollection.h"

#include "core/OrvantaException.h"
#include "data/RangeError.h"
#include "support/RecordingPrintSpooler.h"

#include <gtest/gtest.h>
#include <tuple>

namespace vendrix {

namespace {

// A bill's Copy has three states, not two: no value yet, printed as a copy, printed as the
// original. A default-made QVariant is the first, and its toBool() is false like kFalse's, so the
// tables pass the QVariant itself rather than a bool.
const QVariant kEmpty;
const QVariant kTrue(true);
const QVariant kFalse(false);

// Asks CopyStateOf before toBool(), because an empty value also converts to false and would
// otherwise read as "false". The result is text, so a failed comparison shows which of the three
// states came out.
QString CopyText(const QVariant& ACopy)
{
    return CopyStateOf(ACopy) == 2 ? QStringLiteral("empty") : ACopy.toBool() ? QStringLiteral("true") : "false";
}

} // namespace

TEST(ReportBillCopies, TheCopyPreparationDecidesCopyCountAndOutput)
{
    struct Case {
        const char* Name;
        TBillPrintType PrintType;
        TOutputDevice Device;
        QVariant Copy;
        bool Annex;
        bool Attachment;
        const char* Written; // the bill's Copy afterwards
        int Count;
        bool Output;
        // Configured and FirstItem differ by default, so a Count tells where it was taken from: 2
        // comes from the configured copies, 3 from the copies of the receipt's first item. A row
        // names these last fields only when it needs other values.
        int Configured = 2;
        int FirstItem = 3;
        bool Gift = false;
    };
    // The first three rows follow one bill through its prints on the printer. Empty gives the
    // original (written false, count 1), false gives the copies (written true, count 2), and true
    // starts again with the original (written false, count 1). The mailed and e-invoice rows skip
    // the first step: empty goes straight to true with 2 copies. An annex takes FirstItem as its
    // count and has Output false, even where that count is 3.
    const Case cases[] = {
        {"a new bill on the printer is the original", bptBill, pdPrinter, kEmpty, false, false, "false", 1, true},
        {"a bill printed once prints its copies", bptBill, pdPrinter, kFalse, false, false, "true", 2, true},
        {"a bill whose copies were printed is the original again", bptBill, pdPrinter, kTrue, false, false, "false", 1,
         true},
        {"no copies configured: nothing more to print", bptBill, pdPrinter, kFalse, false, false, "true", 0, false, 0},
        {"a mailed new bill goes as its copies", bptBill, pdEmail, kEmpty, false, false, "true", 2, true},
        {"an e-invoice's new bill prints its copies", bptBill, pdEInvoice, kEmpty, false, false, "true", 2, true},
        {"an e-invoice's original without the bill attached is not printed", bptBill, pdEInvoice, kTrue, false, false,
         "false", 1, false},
        {"an e-invoice's original carrying the bill is output", bptBill, pdEInvoice, kTrue, false, true, "false", 1,
         true},
        {"an annex prints as the receipt's first item, never as a copy of its own", bptBill, pdPrinter, kFalse, true,
         false, "true", 3, false},
        {"an annex of a first item without copies is prepared twice", bptBill, pdPrinter, kEmpty, true, false, "true",
         0, false, 2, 0},
        {"the screen keeps the flag and shows the bill", bptBill, pdScreen, kEmpty, false, false, "empty", 1, true},
        {"a copy print type prints once as a copy", bptCopy, pdPrinter, kEmpty, false, false, "true", 1, true},
        {"a reprint on the printer", bptReprint, pdPrinter, kTrue, false, false, "false", 1, true},
        {"a reprint e-invoice without attachment prints nothing", bptReprint, pdEInvoice, kEmpty, false, false, "false",
         1, false},
        {"a reprint e-invoice carrying the bill", bptReprint, pdEInvoice, kEmpty, false, true, "false", 1, true},
        {"a gift certificate is never a copy", bptBill, pdPrinter, kFalse, false, false, "false", 1, true, 2, 3, true},
        {"a statement prints once", bptStatement, pdPrinter, kEmpty, false, false, "false", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Made anew for each row, so nothing carries over. Trace and PrintTypeField2 are not set
        // here and keep their defaults; both are tested after the table.
        TCopyInput input;
        input.PrintType = c.PrintType;
        input.Device = c.Device;
        input.Copy = c.Copy;
        input.Annex = c.Annex;
        input.WithAttachment = c.Attachment;
        input.ConfiguredCopies = c.Configured;
        input.FirstItemCopies = c.FirstItem;
        input.GiftCertificate = c.Gift;
        // Count and Output are checked apart because neither follows from the other: the
        // e-invoice's original without attachment has count 1 and Output false, and an annex can
        // have count 3 and Output false.
        const TCopyDecision decision = DecideCopy(input);
        EXPECT_EQ(CopyText(decision.Copy), QLatin1String(c.Written));
        EXPECT_EQ(decision.CopyCount, c.Count);
        EXPECT_EQ(decision.Output, c.Output);
    }
    // Trace mode prints no copies of a bill; a copy print type and an
    // original still print.
    for (const auto& [printType, copy, output] :
         {std::tuple{bptBill, kFalse, false}, std::tuple{bptCopy, kEmpty, true}, std::tuple{bptBill, kTrue, true}}) {
        // Two copies are configured on purpose, so a count of 0 below can only come from trace
        // mode.
        TCopyInput traced;
        traced.PrintType = printType;
        traced.Copy = copy;
        traced.ConfiguredCopies = 2;
        traced.Trace = true;
        const TCopyDecision decision = DecideCopy(traced);
        // This loop has no SCOPED_TRACE, so the print type and the Copy state are added to the
        // message to tell which tuple failed.
        EXPECT_EQ(decision.Output, output) << int(printType) << " " << CopyText(copy).toStdString();
        // The count is checked only where the decision is a copy. The tuple with Copy true asks
        // for the original, which trace mode still prints.
        if (decision.IsCopy) {
            EXPECT_EQ(decision.CopyCount, 0);
        }
    }
    // A bill dataset whose PrintType field holds 2 keeps its flag.
    TCopyInput kept;
    // In the table a printer bill with Copy false is written as true; with PrintTypeField2 set it
    // has to stay false.
    kept.Copy = kFalse;
    kept.PrintTypeField2 = true;
    EXPECT_EQ(CopyText(DecideCopy(kept).Copy), QStringLiteral("false"));
    // The value alone can't tell a kept flag from one written with the same value, so CopyWritten
    // has to say that nothing was written.
    EXPECT_FALSE(DecideCopy(kept).CopyWritten);
}

// ReceiptToBePrinted refuses only when three things meet: the list is still empty, the device is
// the e-invoice and the bill is not attached. Even then the print type decides: a reprint is
// refused although it has 2 copies, a bill is refused with 0 copies and printed with 1, and a
// statement is printed with 0.
TEST(ReportBillCopies, TheFirstEInvoiceWithoutTheBillIsPrintedOnlyAsABillWithCopies)
{
    struct Case {
        const char* Name;
        bool ListEmpty;
        TOutputDevice Device;
        bool Attachment;
        TBillPrintType PrintType;
        int Copies;
        bool Printed;
    };
    // The last three rows each lift one of the three conditions (attachment, empty list, device)
    // and keep a reprint with 0 copies, which the first row's rule would refuse. Each must
    // therefore be printed.
    const Case cases[] = {
        {"a reprint", true, pdEInvoice, false, bptReprint, 2, false},
        {"a bill without copies", true, pdEInvoice, false, bptBill, 0, false},
        {"a bill with copies", true, pdEInvoice, false, bptBill, 1, true},
        {"a statement", true, pdEInvoice, false, bptStatement, 0, true},
        {"an e-invoice carrying the bill", true, pdEInvoice, true, bptReprint, 0, true},
        {"a later item of the receipt", false, pdEInvoice, false, bptReprint, 0, true},
        {"the printer", true, pdPrinter, false, bptReprint, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReceiptToBePrinted(c.ListEmpty, c.Device, c.Attachment, c.PrintType, c.Copies), c.Printed) << c.Name;
}

TEST(ReportBillTrays, EachPageTakesTheBinOfItsPart)
{
    // Each row reads document kind, part, bin. Parts 1, 2 and 3 are the first, middle and last
    // page, and 4, 5 and 6 are the same for a copy. Kind 7 has no row for part 6 and names bin 9
    // for part 5; kind 9 has only a middle part. These gaps drive the fallback cases below.
    const std::vector<TTrayRow> rows = {{7, 1, 1}, {7, 2, 2}, {7, 3, 3}, {7, 4, 2}, {7, 5, 9}, {9, 2, 3}};
    struct Case {
        const char* Name;
        std::vector<TTrayRow> Rows;
        int DocType;
        int Pages;
        bool Copy;
        std::vector<int> Parts;
        std::vector<int> Bins; // -1: the printer's bin stays
    };
    // The three-page copy shows the fallbacks together. Part 4 finds bin 2; part 5 finds bin 9,
    // which the printer lacks, so it becomes 0; part 6 has no row and takes the middle part's
    // result, again 0. An empty table differs from a kind without rows: the first leaves every
    // page at -1, the second gives 0, 0 and -1.
    const Case cases[] = {
        {"a single page is the first", rows, 7, 1, false, {1}, {1}},
        {"two pages are the first and the last", rows, 7, 2, false, {1, 3}, {1, 3}},
        {"three pages", rows, 7, 3, false, {1, 2, 3}, {1, 2, 3}},
        {"a copy's single page", rows, 7, 1, true, {4}, {2}},
        {"a three-page copy: a tray the printer lacks is bin 0, a missing last part takes the middle's",
         rows,
         7,
         3,
         true,
         {4, 5, 6},
         {2, 0, 0}},
        {"a kind without rows: bin 0, the last page unchanged", rows, 8, 3, false, {1, 2, 3}, {0, 0, -1}},
        {"only the middle part set up serves every page", rows, 9, 2, false, {1, 3}, {3, 3}},
        {"a terminal without tray rows changes nothing", {}, 7, 3, true, {4, 5, 6}, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<int> parts;
        // Pages count from 1, and the part depends on the total as well: page 2 is the last part
        // (3) of two pages but the middle part (2) of three.
        for (int page = 1; page <= c.Pages; ++page)
            parts.push_back(DocumentPartOf(page, c.Pages, c.Copy));
        EXPECT_EQ(parts, c.Parts);
        // The 4 describes the printer's bins: the rows' bins 1 to 3 pass unchanged, while bin 9
        // lies beyond it and falls back to 0.
        EXPECT_EQ(PageBins(c.Rows, c.DocType, c.Pages, c.Copy, 4), c.Bins);
    }
    // The print names the tray of each page; a page whose bin stays keeps the
    // tray of the page before (the printer's default on the first), a bin the
    // printer lacks takes the printer's default.
    struct TrayCase {
        const char* Name;
        std::vector<int> Bins;
        QStringList Trays; // of pages 1 to Bins.size() + 1
    };
    // A bin is an index into this list: bin 0 is "auto" and bin 1 is "tray-1". Bin 7 has no entry
    // here.
    const QStringList printerTrays{QStringLiteral("auto"), QStringLiteral("tray-1")};
    // In the first row page 1 gets "tray-1" and page 2 "auto"; page 3 has -1 and keeps "auto";
    // page 4 asks for bin 7, which the list doesn't have, and gets an empty name. Only -1 repeats
    // the tray before: in the second row page 3 lies past the end of the bins and gets an empty
    // name although page 2 had "tray-1".
    const TrayCase trayCases[] = {
        {"a last page without a row keeps the middle page's tray", {1, 0, -1, 7}, {"tray-1", "auto", "auto", "", ""}},
        {"a two-page bill's last page keeps the first page's tray", {1, -1}, {"tray-1", "tray-1", ""}},
        {"no rows: the printer's default throughout", {-1, -1}, {"", "", ""}},
    };
    for (const TrayCase& c : trayCases) {
        SCOPED_TRACE(c.Name);
        const TPageTray tray = PageTrayOf(c.Bins, printerTrays);
        QStringList trays;
        // Runs one page past the bins, so that a page nobody planned a bin for is covered too.
        for (int page = 1; page <= int(c.Bins.size()) + 1; ++page)
            trays << tray(page);
        EXPECT_EQ(trays, c.Trays);
    }
}

TEST(ReportBillDevices, DevicesDialogsAndTheRedirectionToTheScreen)
{
    // The device an item takes.
    EXPECT_EQ(OutputDeviceFor(pdEmail, pdLast, {}), pdEmail);
    // An item already on the screen stays there when a printer is asked for but the printer's name
    // is SCREEN, in upper or lower case. The next line shows that the name alone isn't enough: an
    // item set to mail takes the requested printer.
    EXPECT_EQ(OutputDeviceFor(pdScreen, pdPrinter, QStringLiteral("screen")), pdScreen);
    EXPECT_EQ(OutputDeviceFor(pdEmail, pdPrinter, QStringLiteral("SCREEN")), pdPrinter);
    EXPECT_EQ(OutputDeviceFor(pdNone, pdPrinter, QStringLiteral("HP")), pdPrinter);
    // The SCREEN name matters only when a printer is asked for; a request for a file wins over it.
    EXPECT_EQ(OutputDeviceFor(pdPrinter, pdFile, QStringLiteral("SCREEN")), pdFile);

    struct IdCase {
        TOutputDevice Device;
        const char* Value;
        int Dialog;
        TOutputDevice After;
    };
    // Only a printer's id decides about the dialog: 1 for an empty name or SCREEN, 0 for a real
    // printer. The other devices give -1 whatever the value is, even "SCREEN" for an e-invoice.
    // The device effect differs among them too: a file gives pdNone, while mail, e-invoice and
    // pinpad give themselves.
    const IdCase ids[] = {
        {pdPrinter, "", 1, pdNone},        {pdPrinter, "Screen", 1, pdScreen},     {pdPrinter, "HP", 0, pdNone},
        {pdEmail, "", -1, pdEmail},        {pdEInvoice, "SCREEN", -1, pdEInvoice}, {pdFile, "a.pdf", -1, pdNone},
        {pdPinpad, "b.pdf", -1, pdPinpad},
    };
    for (const IdCase& c : ids) {
        const TDeviceIdEffect effect = DeviceIdEffect(c.Device, QLatin1String(c.Value));
        EXPECT_EQ(effect.PrintDialog, c.Dialog) << c.Device << " " << c.Value;
        EXPECT_EQ(effect.Device, c.After) << c.Device << " " << c.Value;
    }

    struct DialogCase {
        const char* Name;
        bool Mailing;
        TBillPrintType PrintType;
        TOutputDevice Device;
        int Printers;
        const char* Printer;
        bool PrintDialog;
        bool CancelDialog;
        TOutputDevice After;
        // Tells why the bill went to the screen: 0 for no redirection, 1 for a printer named
        // SCREEN, 2 for no printer installed.
        int Redirected;
    };
    // Mailing comes before the check for printers: the last row has 0 printers and still keeps
    // pdPrinter with no redirection, where the reprint with 0 printers goes to the screen. On the
    // screen itself the print type decides: a copy asks nothing, a pre-bill still asks for the
    // printer.
    const DialogCase dialogs[] = {
        {"a printer named", false, bptBill, pdPrinter, 2, "HP", false, true, pdPrinter, 0},
        {"no printer named asks", false, bptBill, pdPrinter, 2, "", true, true, pdPrinter, 0},
        {"SCREEN shows the bill", false, bptBill, pdPrinter, 2, "screen", false, true, pdScreen, 1},
        {"no printer installed shows the bill", false, bptReprint, pdPrinter, 0, "HP", false, true, pdScreen, 2},
        {"mail asks nothing", false, bptBill, pdEmail, 2, "", false, false, pdEmail, 0},
        {"a reprint to file asks nothing", false, bptReprint, pdFile, 2, "", false, false, pdFile, 0},
        {"a copy on the screen asks nothing", false, bptCopy, pdScreen, 2, "", false, false, pdScreen, 0},
        {"a pre-bill on the screen asks for the printer", false, bptPreBill, pdScreen, 2, "", true, true, pdScreen, 0},
        {"mailing selected invoices asks nothing", true, bptBill, pdPrinter, 0, "", false, false, pdPrinter, 0},
    };
    for (const DialogCase& c : dialogs) {
        SCOPED_TRACE(c.Name);
        const TDialogDecision d = DecideDialogs(c.Mailing, c.PrintType, c.Device, c.Printers, QLatin1String(c.Printer));
        EXPECT_EQ(d.PrintDialog, c.PrintDialog);
        EXPECT_EQ(d.CancelDialog, c.CancelDialog);
        EXPECT_EQ(d.Device, c.After);
        EXPECT_EQ(d.Redirected, c.Redirected);
    }

    // Both are filled by PrinterAvailable. They start as 0 and empty, so the code and text checked
    // after the refusal can't be left from here. A first argument of true makes the number of
    // printers irrelevant.
    int code = 0;
    QString status;
    EXPECT_TRUE(PrinterAvailable(true, 0, code, status));
    EXPECT_TRUE(PrinterAvailable(false, 1, code, status));
    EXPECT_FALSE(PrinterAvailable(false, 0, code, status));
    EXPECT_EQ(code, 67);
    EXPECT_EQ(status, QStringLiteral("No printers were found."));
    // With an empty first argument the general sentence is used, and the detail follows after a
    // single carriage return, not a line feed.
    EXPECT_EQ(PrintFailedStatus(QString(), QStringLiteral("paper out")),
              QStringLiteral("Document could not be printed.\rpaper out"));
}

TEST(ReportBillDevices, ThePrintDialogOfOnePrint)
{
    struct Case {
        const char* Name;
        bool Dialog;
        bool Trace;
        const char* ReportPrinter;
        TOutputDevice Device;
        bool IsCopy;
        TBillPrintType PrintType;
        bool Shown;
    };
    // Dialog true is not final: a copy that goes by mail or e-invoice still shows none, while the
    // e-invoice's reprint, which is no copy, does. Dialog false is not final either: a report set
    // to another printer than the item's asks, unless trace mode is on.
    const Case cases[] = {
        {"the item's own choice", true, false, "TM-T88", pdPrinter, false, bptBill, true},
        {"no dialog asked", false, false, "TM-T88", pdPrinter, true, bptBill, false},
        {"the report prints elsewhere than the item's device", false, false, "Office", pdPrinter, false, bptBill, true},
        {"in trace mode another printer asks nothing", false, true, "Office", pdPrinter, false, bptBill, false},
        {"a mailed bill's copies", true, false, "TM-T88", pdEmail, true, bptBill, false},
        {"an e-invoice's copies", true, false, "TM-T88", pdEInvoice, true, bptBill, false},
        {"an e-invoice's reprint", true, false, "TM-T88", pdEInvoice, false, bptReprint, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The item's printer is written in lower case while the rows say "TM-T88". The names must
        // compare without regard to case, or the row "no dialog asked" would count as another
        // printer and show the dialog.
        EXPECT_EQ(PrintDialogForPrint(c.Dialog, c.Trace, QLatin1String(c.ReportPrinter), QStringLiteral("tm-t88"),
                                      c.Device, c.IsCopy, c.PrintType),
                  c.Shown);
    }
}

TEST(ReportBillDevices, AFileOfTheRuleStaysInsideItsFolder)
{
    const QString folder = QStringLiteral("/run/own/DebtorExport");
    struct Case {
        const char* Printer;
        const char* File;
    };
    // Backslashes count as separators, and a drive letter or a leading slash is dropped, so an
    // absolute path ends up below the folder. A path that climbs out with ".." is refused with an
    // empty result, also when it first goes down as in "a/../../bill.pdf". Characters such as ";"
    // and the space become "_". A name that ends in a separator is a folder only and takes the
    // default file name.
    const Case cases[] = {
        {"bill.pdf", "/run/own/DebtorExport/bill.pdf"},
        {"\\export\\march\\bill.pdf", "/run/own/DebtorExport/export/march/bill.pdf"},
        {"C:\\export\\bill.pdf", "/run/own/DebtorExport/export/bill.pdf"},
        {"/etc/passwd", "/run/own/DebtorExport/etc/passwd"},
        {"..\\..\\bill.pdf", ""},
        {"a/../../bill.pdf", ""},
        {"x/bill;rm -rf.pdf", "/run/own/DebtorExport/x/bill_rm_-rf.pdf"},
        {"export\\", "/run/own/DebtorExport/export/Bill 5.pdf"},
    };
    // The default name is cleaned like a typed one, so "Bill 5.pdf" is expected as "Bill_5.pdf".
    // The table keeps the readable spelling and the replace puts in the cleaned one; the other
    // rows don't contain "Bill 5" and stay as they are.
    for (const Case& c : cases)
        EXPECT_EQ(OutputFileIn(folder, QLatin1String(c.Printer), QStringLiteral("Bill 5.pdf")),
                  QString(QLatin1String(c.File)).replace(QStringLiteral("Bill 5"), QStringLiteral("Bill_5")))
            << c.Printer;
    // Without a folder there is nothing to stay inside of, so the result is empty and not a path
    // relative to wherever the program runs.
    EXPECT_TRUE(OutputFileIn(QString(), QStringLiteral("bill.pdf"), {}).isEmpty());
    EXPECT_EQ(FileDeviceName(rftExcel), QStringLiteral("XLSReport"));
    EXPECT_EQ(FileDeviceName(rftPrinter), QStringLiteral("PrinterFile"));
}

TEST(ReportBillPool, ItemsAreSharedByTemplateAndHotelOnlyWhenFree)
{
    TBillReportCollection pool;
    TBillReportItem* bill = pool.GetReportItem(TBillReportCollection::GetMeta(QStringLiteral("Bill"), 5));
    TBillReportItem* other = pool.GetReportItem(TBillReportCollection::GetMeta(QStringLiteral("Invoice"), 5));
    TBillReportItem* hotel = pool.GetReportItem(TBillReportCollection::GetMeta(QStringLiteral("Bill"), 6));
    // "bill" and "Bill" make the same key, as the later request for "BILL" confirms. This second
    // item is therefore new because the first is in use, not because of its spelling.
    TBillReportItem* second = pool.GetReportItem(TBillReportCollection::GetMeta(QStringLiteral("bill"), 5));
    EXPECT_NE(bill, other);
    EXPECT_NE(bill, hotel);
    EXPECT_NE(bill, second) << "an item in use is never shared";
    EXPECT_EQ(pool.Count(), 4);

    bill->SetOutputDevice(pdPrinter);
    bill->SetDeviceId(QStringLiteral("HP"));
    // Giving back doesn't destroy the item: the pool keeps it, and the pointer is still used
    // below.
    pool.Return(bill);
    EXPECT_TRUE(bill->GetDeviceId().isEmpty()) << "a given-back item forgets its printer";
    // The free Bill item must not serve an Invoice. The earlier Invoice item is still in use, so
    // this request makes a fifth item.
    EXPECT_EQ(pool.GetReportItem(TBillReportCollection::GetMeta(QStringLiteral("Invoice"), 5)) == bill, false);
    EXPECT_EQ(pool.GetReportItem(TBillReportCollection::GetMeta(QStringLiteral("BILL"), 5)), bill)
        << "the free item of the same template and hotel is taken again";
    // Four items from the start plus the new Invoice; the request for "BILL" added none because it
    // took the free one.
    EXPECT_EQ(pool.Count(), 5);

    // Server and database are part of the key.
    pool.Return(second);
    // The item just given back is free and matches in template and hotel number. It would be
    // handed out here if server and database were left out of the key.
    EXPECT_NE(pool.GetReportItem(TBillReportCollection::GetMeta(QStringLiteral("Bill"), 5, QStringLiteral("db1"),
                                                                QStringLiteral("hotel"))),
              second);

    EXPECT_THROW(pool.GetReportItem(TBillReportCollection::GetMeta(QString(), 5)), EOrvantaException)
        << "a key without template";
}

TEST(ReportBillPool, AFullCollectionRefuses)
{
    TBillReportCollection pool;
    // Nothing is given back in between, so each call has to make a new item although all 50 share
    // one key.
    for (int i = 0; i < 50; ++i)
        pool.GetReportItem(TBillReportCollection::GetMeta(QStringLiteral("Bill"), 5));
    EXPECT_EQ(pool.InUseCount(), 50);
    EXPECT_THROW(pool.GetReportItem(TBillReportCollection::GetMeta(QStringLiteral("Bill"), 5)), ERangeError);
    // One given back serves the next receipt of its template.
    pool.Return(&pool.Items(17));
    // An item from the middle shows that the pool looks for a free one wherever it lies and
    // doesn't just try the first or the last. It also stays at the same address while it is given
    // back and taken again.
    EXPECT_EQ(pool.GetReportItem(TBillReportCollection::GetMeta(QStringLiteral("Bill"), 5)), &pool.Items(17));
}

TEST(ReportBillObserver, TheFirstItemThenTheLastDownToTheSecondStoppingAtAFailure)
{
    struct Case {
        const char* Name;
        int Count;
        int FailAt; // -1: none fails
        std::vector<int> Printed;
        bool Result;
    };
    // With four items the order is 0, then 3, 2, 1. If item 2 fails, 0, 3 and 2 have been tried
    // and item 1 is never asked. Without items nothing is called and the result is still true, so
    // an empty receipt doesn't count as a failure.
    const Case cases[] = {
        {"one item", 1, -1, {0}, true},
        {"four items", 4, -1, {0, 3, 2, 1}, true},
        {"the first fails: nothing more", 4, 0, {0}, false},
        {"a later one fails: the rest stay", 4, 2, {0, 3, 2}, false},
        {"none", 0, -1, {}, true},
    };
    for (const Case& c : cases) {
        std::vector<int> printed;
        // The index is noted before the answer is given, so the item that fails also appears in
        // the list.
        const bool result = TReceiptReportObserver::PrintItems(c.Count, [&](int AIndex) {
            printed.push_back(AIndex);
            return AIndex != c.FailAt;
        });
        EXPECT_EQ(printed, c.Printed) << c.Name;
        EXPECT_EQ(result, c.Result) << c.Name;
    }
}

TEST(ReportBillPool, EndingDirtyJobsCancelsOnlyTheBusyPrintsOfTillDocuments)
{
    // The spooler is not handed to the pool, yet it records what the pool cancels, so it must
    // exist before EndDirtyJobs is called. Declared first, it also outlives the pool.
    TRecordingPrintSpooler spooler{QStringList{QStringLiteral("Kitchen"), QStringLiteral("Office")}};
    TBillReportCollection pool;
    const auto item = [&pool](const char* ATemplate, TDocumentType AKind, const char* APrinter) {
        TBillReportItem* made = pool.GetReportItem(TBillReportCollection::GetMeta(QLatin1String(ATemplate), 5));
        made->DocumentType = AKind;
        made->SetOutputDevice(pdPrinter);
        made->SetDeviceId(QLatin1String(APrinter));
        return made;
    };
    // The invoice comes first on purpose. If its printer were asked as well, it would use up the
    // single busy answer, and the kitchen's print would not be cancelled. The one check below thus
    // covers both documents.
    item("Invoice", dtInvoice, "Office");
    item("Kitchen", dtKitchen, "Kitchen");
    spooler.BusyChecks = 1; // the first printer asked is busy
    pool.EndDirtyJobs();
    EXPECT_EQ(spooler.Aborted, QStringList{QStringLiteral("Kitchen")}) << "an invoice's print is never cancelled";
    // Cleared so that the second call is judged alone. The one busy answer is used up by then, so
    // the kitchen's printer is free and nothing may be cancelled.
    spooler.Aborted.clear();
    pool.EndDirtyJobs();
    EXPECT_TRUE(spooler.Aborted.isEmpty()) << "nothing busy";
}

} // namespace vendrix
