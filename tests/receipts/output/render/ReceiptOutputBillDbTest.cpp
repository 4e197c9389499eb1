// The bill of a sold, cash-paid sales folio as the fiscal unit accepted it: its
// ESC/POS bytes for a raw receipt printer and the text of its PDF (read back with
// pdftotext -layout) against tests/golden/receipts/bill_cash.*; a page printer
// gets the PDF as its job. A stored receipt is reprinted into a PDF file.

#include "receipts/output/ReceiptOutputFixture.h"
#include "support/GoldenFile.h"

#include <QFile>
#include <QLocale>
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

    // A file rule writes the bill in its file type; what the program does not
    // write is a PDF.
    struct FileCase {
        TReportFileType Type;
        const char* Extension;
        const char* Starts; // the file's first bytes
    };
    const FileCase files[] = {
        {rftHTML, ".htm", "<"}, {rftExcel, ".xlsx", "PK"}, {rtfPDF, ".pdf", "%PDF"}, {rftRTF, ".pdf", "%PDF"}};
    for (const FileCase& c : files) {
        SCOPED_TRACE(c.Extension);
        output.Manager.OutputReceipt().FileType = c.Type;
        ASSERT_TRUE(item.DoPrintReport(false));
        EXPECT_EQ(item.FileName(), folder.filePath(QStringLiteral("bill") + QLatin1String(c.Extension)));
        QFile file(item.FileName());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        EXPECT_TRUE(data.trimmed().startsWith(c.Starts)) << data.left(20).toStdString();
        if (c.Type == rftHTML) {
            // The bill's total as the sale recounts it: one beer of 10.
            EXPECT_TRUE(QString::fromUtf8(data).contains(QLocale().toString(10.0, 'f', 2)));
        }
    }
    output.Manager.OutputReceipt().FileType = rtfPDF;

    // A page printer gets the PDF.
    output.Manager.SetOutputDevice(pdPrinter);
    item.PrinterSetup = TReceiptPrinterSetup{};
    ASSERT_TRUE(item.DoPrintReport(true));
    ASSERT_EQ(spooler.Jobs.size(), 2u);
    EXPECT_TRUE(spooler.Jobs[1].Data.startsWith("%PDF"));
}

TEST_F(ReceiptOutputBill, AStoredReceiptIsReprintedIntoAPdfFileUnlessItIsFiscal)
{
    // Written where no unit system is in use, so the receipt is no fiscal one.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QStringLiteral("False"), 0));
    unit = InstallFakeFiscalUnit();
    const int folio = SoldAndPaidInCash();
    TReceiptCX controller;
    Prepare(controller);
    {
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        ASSERT_TRUE(controller.DoReceiptWrite(output.Manager));
    }
    spooler.Jobs.clear();
    const int key = Scalar("SELECT MAX(PkInvoice) FROM Invoice");
    struct Case {
        const char* Name;
        int Key;
        int FileType;
        bool Fiscal; // the unit system is in use by now
        TResultCodeFolio Code;
        bool Written;
    };
    const Case cases[] = {
        {"a PDF", key, rtfPDF, false, rcfNone, true},
        {"an unknown file type is a PDF", key, 42, false, rcfNone, true},
        {"no receipt of the key", key + 100, rtfPDF, false, rcfNone, false},
        {"a fiscal receipt is never reprinted", key, rtfPDF, true, rcfFiscalReprint, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Fiscal) {
            ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QStringLiteral("True"), 0));
            unit = InstallFakeFiscalUnit();
        }
        QString file = QStringLiteral("stale");
        EXPECT_EQ(controller.ReprintInvoice(c.Key, c.FileType, QString(), &file), c.Code);
        ASSERT_EQ(!file.isEmpty(), c.Written) << file.toStdString();
        if (c.Written) {
            QFile pdf(file);
            ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
            EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
            EXPECT_TRUE(PdfText(file).contains("Bill no.")) << "the bill's layout";
            QFile::remove(file);
        }
        EXPECT_TRUE(spooler.Jobs.empty()) << "a file reprint goes to no printer";
    }
    EXPECT_TRUE(unit->Bills.empty()) << "a reprint never reaches the unit";
}

} // namespace vendrix
