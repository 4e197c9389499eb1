// The output record: block-read zeros, what Assign copies and keeps, the real
// device of a screen printer, and the device pick lists.

#include "session/output/OutputBase.h"
#include "session/output/OutputDeviceCustom.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// A located rule, as the rule manager fills one.
class TLocatedRule : public TOutputBase {
public:
    // Writes the protected fields directly. Apart from state, device and printer name the values
    // are fixed, and they differ from a fresh record's defaults, so a field that Assign forgets
    // shows up in the comparisons.
    void Locate(TDataSetState AState, TOutputDevice ADevice, const QString& APrinterName)
    {
        FState = AState;
        FOutputDevice = ADevice;
        FOutputKind = dtInvoice;
        FInvoiceLayoutPk = 3;
        FLanguageCountryPk = 45;
        FTemplateNumber = 17;
        FPrinterRecord = {7, APrinterName, QStringLiteral("[p0[25][250]")};
        // Differs from the printer record in number, name and code, so mixing up the two printers
        // cannot go unnoticed.
        FNoSalePrinter = {8, QStringLiteral("Drawer"), QStringLiteral("[p")};
        FTemplateName = QStringLiteral("Invoice A4");
        FTerminalName = QStringLiteral("TILL-1");
        FPrintType = bptCopy;
    }
};

// Follows one source through two states. While it is in dsBlockRead its getters answer zeros
// although the fields are filled; once it is in dsBrowse the same fields become visible, and
// Assign can hand them over.
TEST(OutputBase, BlockReadGivesZerosUntilALocatedRuleIsAssigned)
{
    TLocatedRule located;
    located.Locate(dsBlockRead, pdPrinter, QStringLiteral("Receipt"));
    EXPECT_EQ(located.OutputDevice(), pdNone);
    EXPECT_EQ(located.OutputKind(), dtNone);
    EXPECT_EQ(located.InvoiceLayoutPk(), 0);
    EXPECT_EQ(located.LanguageCountryPk(), 0);
    EXPECT_EQ(located.TemplateNumber(), 0);
    EXPECT_EQ(located.PrinterName(), "Receipt") << "the printer is read directly";

    TOutputBase record;
    record.Assign(&located);
    // The state is not copied: the source is in dsBlockRead, yet the target stays in dsBrowse and
    // its own getters keep working.
    EXPECT_EQ(record.State(), dsBrowse);
    EXPECT_EQ(record.OutputDevice(), pdNone) << "a blocked source hands over zeros";
    EXPECT_EQ(record.TemplateNumber(), 0);

    located.Locate(dsBrowse, pdPrinter, QStringLiteral("Receipt"));
    located.FileType = rtfPDF;
    located.MailSrvHost = QStringLiteral("mail.example");
    located.CopyCount = 2;
    // From here on, the values set on the source belong to the caller and must not reach the
    // target. The three set before this line (file type, mail host, copy count) must.
    located.SetBatchRun(true);
    located.PaymentFilter = QStringLiteral("FkWarePayment = 4");
    located.LedgerVoucher = located.FiscalPayment = true;
    located.ResultCode = 67;
    record.Assign(&located);
    EXPECT_EQ(record.OutputDevice(), pdPrinter);
    EXPECT_EQ(record.OutputKind(), dtInvoice);
    EXPECT_EQ(record.InvoiceLayoutPk(), 3);
    EXPECT_EQ(record.LanguageCountryPk(), 45);
    EXPECT_EQ(record.TemplateNumber(), 17);
    EXPECT_EQ(record.PrinterRecord(), located.PrinterRecord());
    // What the source holds as NoSalePrinter, number 8 "Drawer", is what the target answers as
    // EscapeCodePrinter; it is not printer 7 from the printer record.
    EXPECT_EQ(record.EscapeCodePrinter(), located.NoSalePrinter());
    EXPECT_EQ(record.TemplateName(), "Invoice A4");
    EXPECT_EQ(record.TerminalName(), "TILL-1");
    EXPECT_EQ(record.PrintType(), bptCopy);
    EXPECT_EQ(record.FileType, rtfPDF);
    EXPECT_EQ(record.MailSrvHost, "mail.example");
    EXPECT_EQ(record.CopyCount, 2);
    // Caller's own facts stay.
    EXPECT_FALSE(record.BatchRun());
    EXPECT_TRUE(record.PaymentFilter.isEmpty());
    EXPECT_FALSE(record.LedgerVoucher);
    EXPECT_FALSE(record.FiscalPayment);
    EXPECT_EQ(record.ResultCode, 0);

    record.Assign(nullptr);
    EXPECT_EQ(record.OutputDevice(), pdPrinter) << "nothing to copy leaves the record as it was";
    // Assign left the result code at 0, so it needs a value first; otherwise the check after Clear
    // would pass even if Clear did nothing to it.
    record.ResultCode = 67;
    record.Clear();
    EXPECT_EQ(record.OutputDevice(), pdNone);
    EXPECT_EQ(record.ResultCode, 0);
    EXPECT_EQ(record.TemplateName(), "Invoice A4") << "Clear forgets only device and result";
}

// Pins the defaults that callers get without locating a rule: no device and no kind, but already a
// print type and a file type.
TEST(OutputBase, AFreshRecordPrintsItsFirstBillOnThePrinterFileType)
{
    TOutputBase record;
    EXPECT_EQ(record.OutputDevice(), pdNone);
    EXPECT_EQ(record.OutputKind(), dtNone);
    EXPECT_EQ(record.PrintType(), bptBill);
    EXPECT_EQ(record.FileType, rftPrinter);
    EXPECT_EQ(record.CopyCount, 0);
    EXPECT_FALSE(record.BatchRun());
}

// The whole printer name is compared without regard to case, so "SCREEN" turns into a preview and
// "Screen 2" does not. The device is looked at too: an e-mail or file rule keeps its device even
// when its printer is called Screen.
TEST(OutputBase, AScreenPrinterPreviewsOnlyForPrinterRules)
{
    struct Case {
        TOutputDevice Device;
        const char* Printer;
        TOutputDevice Real;
    } cases[] = {
        {pdPrinter, "Screen", pdScreen},  {pdPrinter, "SCREEN", pdScreen},   {pdPrinter, "Screen 2", pdPrinter},
        {pdEmail, "Screen", pdEmail},     {pdPrinter, "Receipt", pdPrinter}, {pdFile, "screen", pdFile},
    };
    for (const Case& c : cases) {
        TLocatedRule rule;
        rule.Locate(dsBrowse, c.Device, QString::fromLatin1(c.Printer));
        EXPECT_EQ(rule.GetOutputDeviceReal(), c.Real) << c.Printer << " on device " << int(c.Device);
    }
}

// Both fill methods rebuild the list and return the index of the stored device in it, or -1 when
// that device is not offered. Because the flag removes an entry, the same device can have
// different indexes, so the index must be used with the list it came from.
TEST(OutputDeviceCustom, ListsOfferTheirDevicesAndSelectTheStoredOne)
{
    TOutputDeviceList list;
    EXPECT_EQ(TOutputDeviceCustom::FillCustomerOutputList(list, true, 42), 1) << "an unknown value counts as Printer";
    EXPECT_EQ(list, (TOutputDeviceList{{"None", pdNone}, {"Printer", pdPrinter}, {"Email", pdEmail},
                                       {"E-Invoice", pdEInvoice}, {"No Output", pdIgnore}}));
    // Fax is a known device that this list leaves out, so nothing is selected. That differs from
    // 42 or -1, which are no devices at all and fall back to Printer at index 1.
    EXPECT_EQ(TOutputDeviceCustom::FillCustomerOutputList(list, true, pdFax), -1);
    // Without E-Invoice the entries are None, Printer, Email and No Output, so No Output moves
    // from index 4 to 3.
    EXPECT_EQ(TOutputDeviceCustom::FillCustomerOutputList(list, false, pdIgnore), 3);
    EXPECT_EQ(list.size(), 4) << "no E-Invoice without electronic invoices";
    EXPECT_EQ(TOutputDeviceCustom::FillCustomerOutputList(list, false, pdEInvoice), -1);
    EXPECT_EQ(TOutputDeviceCustom::FillCustomerOutputList(list, false, -1), 1);

    // This list has no None entry, so Printer is at 0, Email at 1 and Fiscal Printer at 2. A
    // stored pdNone therefore selects nothing.
    EXPECT_EQ(TOutputDeviceCustom::FillDefaultOutputList(list, true, pdFiscalPrinter), 2);
    EXPECT_EQ(list, (TOutputDeviceList{{"Printer", pdPrinter}, {"Email", pdEmail},
                                       {"Fiscal Printer", pdFiscalPrinter}, {"No Output", pdIgnore}}));
    EXPECT_EQ(TOutputDeviceCustom::FillDefaultOutputList(list, false, pdFiscalPrinter), -1);
    EXPECT_EQ(TOutputDeviceCustom::FillDefaultOutputList(list, false, pdNone), -1);
}

// The name tables are indexed by the enum values themselves. Inserting or reordering a value
// without changing its table in step would shift the names, and these samples are meant to catch
// that.
TEST(OutputKinds, NamesAndEditorListsFollowTheStoredOrdinals)
{
    EXPECT_EQ(OutputDeviceNames[pdPinpad], "Wifi Pinpad");
    EXPECT_EQ(OutputDeviceNames[pdIgnore], "No Output");
    EXPECT_EQ(DocumentTypeNames[dtBestWestern], "Zavu Vizidiv");
    EXPECT_EQ(DocumentTypeNames[dtReportPreview], "Report Preview");
    EXPECT_EQ(BillPrintTypeNames[bptPreBill], "PreBill");
    EXPECT_EQ(DocumentPartNames[6], "Copies (Last Page)");
    // Entry 0 is blank, so a part number of 0 shows no text.
    EXPECT_TRUE(DocumentPartNames[0].isEmpty());
    // Goes through the whole editor list, so a kind added there later must also have a name that
    // is neither empty nor one of the three old ones.
    for (TDocumentType kind : RuleEditorKinds)
        EXPECT_FALSE(DocumentTypeNames[kind].isEmpty() || DocumentTypeNames[kind] == "Bon"
                     || DocumentTypeNames[kind] == "Slip" || DocumentTypeNames[kind] == "Bill/Invoice")
            << "deprecated kinds are not offered";
    EXPECT_EQ(BatchOutputDevice, pdNone);
    EXPECT_EQ(OutputDeviceEInvoice(), pdEInvoice);
}

} // namespace

} // namespace vendrix
