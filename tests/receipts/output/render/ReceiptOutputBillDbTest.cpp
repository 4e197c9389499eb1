// The bill of a sold, cash-paid sales folio as the fiscal unit accepted it: its
// ESC/POS bytes for a raw receipt printer and the text of its PDF (read back with
// pdftotext -layout) against tests/golden/receipts/bill_cash.*; a page printer
// gets the PDF as its job.

#include "receipts/output/ReceiptOutputFixture.h"
#include "support/GoldenFile.h"

#include <QProcess>
#include <QTemporaryDir>

namespace vendrix {

namespace {

using ReceiptOutputBill = TReceiptOutputTest;

// Sixteen bytes a line, in hex.
QByteArray HexLines(const QByteArray& AData)
{
    QByteArray out;
    for (qsizetype i = 0; i < AData.size(); i += 16)
        out += AData.mid(i, 16).toHex(' ') + '\n';
    return out;
}

QByteArray PdfText(const QString& AFileName)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), AFileName, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return "pdftotext failed: " + pdftotext.readAllStandardError();
    return pdftotext.readAllStandardOutput();
}

} // namespace

TEST_F(ReceiptOutputBill, ACashPaidSaleGivesTheGoldenBillOnAReceiptPrinterAndAsPdf)
{
    const int folio = SoldAndPaidInCash();
    TReceiptCX controller;
    Prepare(controller);
    TOutput output(folio);
    ASSERT_TRUE(output.Made);
    ASSERT_TRUE(controller.DoReceiptWrite(output.Manager));
    ASSERT_EQ(spooler.Jobs.size(), 1u);
    spooler.Jobs.clear();

    // The bill as printed, at a fixed time in place of the machine's.
    TBasicClient& bill = output.Manager.BillCD();
    QTemporaryDir folder;
    bill.Edit();
    bill.SetFieldByName(QStringLiteral("Now"), QDateTime(QDate(2026, 5, 17), QTime(12, 30)));
    bill.SetFieldByName(QStringLiteral("MailFileName"), folder.filePath(QStringLiteral("bill")));
    bill.Post();
    TBillReportItem item(output.Manager);
    item.PrinterSetup = TReceiptPrinterSetup{true, 42, 1252};
    ASSERT_TRUE(item.DoPrintReport(true));
    ASSERT_EQ(spooler.Jobs.size(), 1u);
    const TGoldenCase golden(QStringLiteral("receipts"), QString());
    EXPECT_TRUE(golden.Matches(HexLines(spooler.Jobs[0].Data), QStringLiteral("bill_cash.escpos.hex")));

    output.Manager.SetOutputDevice(pdFile);
    ASSERT_TRUE(item.DoPrintReport(false));
    EXPECT_EQ(item.FileName(), folder.filePath(QStringLiteral("bill.pdf")));
    EXPECT_TRUE(golden.Matches(PdfText(item.FileName()), QStringLiteral("bill_cash.txt")));

    // A page printer gets the PDF.
    output.Manager.SetOutputDevice(pdPrinter);
    item.PrinterSetup = TReceiptPrinterSetup{};
    ASSERT_TRUE(item.DoPrintReport(true));
    ASSERT_EQ(spooler.Jobs.size(), 2u);
    EXPECT_TRUE(spooler.Jobs[1].Data.startsWith("%PDF"));
}

} // namespace vendrix
