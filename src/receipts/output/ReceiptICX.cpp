// The payment link of a mailed bill and the kitchen print of the main window's
// receipt controller.
#include "receipts/output/ReceiptWCX.h"

#include "core/Log.h"
#include "core/platform/PrintSpooler.h"
#include "customers/geography/CountryFX.h"
#include "data/sets/DataSet.h"
#include "receipts/output/BillReportItem.h"
#include "receipts/output/KitchenOrderLayout.h"
#include "receipts/output/KitchenPrinting.h"
#include "core/Format.h"

#include <QCoreApplication>
#include <QDateTime>
#include "receipts/output/PaymentLinks.h"
#include "session/LoginSMX.h"
#include "session/output/OutputRuleClientMX.h"
#include "session/output/PrinterFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// A closed set, an empty set and a missing column all give 0, so callers can test the number
// without checking the set first.
int IntField(const TDataSet& ARows, const char* AName)
{
    const QString name = QLatin1String(AName);
    return ARows.Active() && !ARows.IsEmpty() && ARows.FieldExists(name) ? ARows.FieldByName(name).toInt() : 0;
}

// The located kitchen printer of the terminal's kitchen rule.
std::optional<TPrinterRecord> RuleKitchenOutput(int APrinterNumber, int& AResultCode)
{
    TOutputRuleClientMX* rules = GetOutputRuleClientMX();
    TLoginSMX* login = GetLoginSMX();
    // AResultCode is left as the caller set it, so DoPrint2Kitchen, which passes 0, reports no
    // code in this case.
    if (!rules || !login || !login->SignedIn())
        return std::nullopt;
    // Bound before SetupOutputKind and read after it: the lines below rely on that call filling
    // this same object.
    const TOutputRuleVO& current = rules->OutputRuleCurrent();
    // The number is compared as well, so a rule that ends at another printer than the one asked
    // for counts as not found.
    if (rules->SetupOutputKind(dtKitchen, pdPrinter, APrinterNumber, login->HotelCustomerNumber())
        && current.PrinterNumber() == APrinterNumber)
        return current.PrinterRecord();
    AResultCode = current.ResultCode;
    return std::nullopt;
}

} // namespace

TReceiptICX::TReceiptICX()
{
    // The lookup is held as a callable, and DoPrint2Kitchen goes through it instead of asking the
    // session's rules itself.
    KitchenOutput = &RuleKitchenOutput;
    OnKitchenPreview = [](const QStringList& ALines) {
        // The preview is looked up at each call, so one installed after this controller was built
        // is found too. Without one the order is simply not shown.
        if (TKitchenForms::KitchenPreview().Installed())
            TKitchenForms::KitchenPreview().Get()(ALines);
    };
    // This handler belongs to the class TBillReportItem, not to one item, and it captures this;
    // the destructor has to take it back.
    TBillReportItem::SetOnLink([this](TBillReportItem* sender) { DoLink(sender); });
}

TReceiptICX::~TReceiptICX()
{
    // Without this a report item used later would call into a destroyed controller.
    TBillReportItem::SetOnLink({});
}

void TReceiptICX::AssignKitchenEvents(TKitchenPrinting& AKitchen)
{
    AKitchen.OnPrint2Kitchen = [this](TKitchenPrinting* sender) { DoPrint2Kitchen(sender); };
}

void TReceiptICX::DoLink(TBillReportItem* ASender)
{
    if (!ASender)
        return;
    const TBasicClient& bill = ASender->BillCD();
    const int hotel = IntField(bill, "HotelCustomerNumber");
    const int pkInvoice = IntField(bill, "PkInvoice");
    const int folio = IntField(bill, "FolioNumber");
    // IntField gives 0 for a missing column, so PkInvoice is also tested for existence and null: a
    // stored 0 passes, an absent value ends here. The setting is read last, for the hotel of the
    // bill.
    if (hotel <= 0 || folio <= 0 || pkInvoice < 0 || !bill.FieldExists(QStringLiteral("PkInvoice"))
        || bill.IsNull(QStringLiteral("PkInvoice")) || !THotelSetupTX::SettingBool(hsPaymentLinkInEmailBody, hotel))
        return;
    const auto links = TPaymentLinks::Get();
    const QString language = TCountryFX::GetLanguageCode(IntField(bill, "CountryNumber"));
    const QString link = links->LedgerNotPaidLink(folio, pkInvoice, hotel, language);
    // Appended after a blank, so text already in Link is kept.
    if (!link.isEmpty())
        ASender->Link += QLatin1Char(' ') + link;
    // Runs even when no link came back; only the checks above keep a bill from getting here.
    links->SendInvoiceNotPaid(IntField(bill, "ReferenceNumber"), IntField(bill, "GuestNumber"),
                              IntField(bill, "AddressType"), false, pkInvoice, folio);
}

// Takes the printer numbers off the list one by one, filters the statement to the rows of each and
// prints them. PrinterAnswers holds the outcome per number: true for printed, sent to the screen
// or nothing to print, false for not found or refused. A refusing printer does not stop the ones
// after it.
void TReceiptICX::DoPrint2Kitchen(TKitchenPrinting* ASender)
{
    TLoginSMX* login = GetLoginSMX();
    if (!ASender || !ASender->Statement || !login || !login->SignedIn())
        return;
    TRowSet& statement = *ASender->Statement;
    const int printerColumn = statement.FieldIndex(QStringLiteral("PrinterNumber"));
    const int statementColumn = statement.FieldIndex(QStringLiteral("KitchenStatementNumber"));
    // Taken once, so the orders of all printers in this run carry the same time.
    const QDateTime now = QDateTime::currentDateTime();
    // Shared by the normal end and the catch: the statement belongs to the sender and must not
    // stay filtered to the last printer's rows.
    const auto end = [&] {
        ASender->PrinterNumberList.clear();
        statement.SetFiltered(false);
        statement.SetFilter({});
    };
    QStringList refused;
    try {
        // Each printer once: the same number twice in the list is one print.
        QStringList done;
        while (!ASender->PrinterNumberList.isEmpty()) {
            // Trimmed before the comparison: "3", " 3", "5" prints once on 3 and once on 5.
            const QString entry = ASender->PrinterNumberList.takeFirst().trimmed();
            if (done.contains(entry))
                continue;
            done << entry;
            const int number = entry.toInt();
            // Set to false before the lookup, so every way out below that does not print leaves a
            // clear answer for this number.
            ASender->PrinterAnswers[number] = false;
            int resultCode = 0;
            const std::optional<TPrinterRecord> printer = KitchenOutput(number, resultCode);
            if (!printer) {
                // A code of 0 says nothing new, so a code set by an earlier printer stays.
                if (resultCode != 0)
                    ASender->ResultCodeFolio = TResultCodeFolio(resultCode);
                continue;
            }
            // Without a PrinterNumber column no filter is set, and each printer gets all lines.
            if (printerColumn >= 0) {
                statement.SetFilter([printerColumn, number](const QVariantList& values) {
                    return values.value(printerColumn).toInt() == number;
                });
                statement.SetFiltered(true);
            }
            // No rows for this printer means nothing can fail, so it counts as done.
            if (statement.IsEmpty()) {
                ASender->PrinterAnswers[number] = true;
            } else if (printer->PrinterName.compare(QLatin1String("SCREEN"), Qt::CaseInsensitive) == 0) {
                // The order on the till's screen; a till that prints directly never
                // shows it.
                const QStringList lines = KitchenOrderLines(statement, 42, ASender->CallNotes, now);
                // The answer is true even when nothing is shown, since no device could have
                // refused the order.
                if (ASender->Direct == 0 && OnKitchenPreview)
                    OnKitchenPreview(lines);
                ASender->PrinterAnswers[number] = true;
            } else if (!printer->PrinterName.isEmpty()) {
                // The statement number in the document name is read from the current row, so the
                // cursor must stand on a row that passes the filter.
                statement.First();
                const QString document = QStringLiteral("Kitchen ")
                                         + (statementColumn >= 0 ? statement.FieldValue(statementColumn).toString()
                                                                 : QString());
                const TReceiptPrinterSetup setup = TBillReportItem::ReceiptPrinter(printer->PrinterName);
                // Laid out anew for each printer, because the width comes from its own setup.
                const QStringList lines = KitchenOrderLines(statement, setup.Width, ASender->CallNotes, now);
                // Goes out ahead of the order; ok below speaks for the order alone.
                TPrinterFX::SendEscape(printer->PrinterName, printer->EscapeCode, 1);
                // A raw receipt printer gets ESC/POS with its cut, any other a text
                // job; both through the spooler, which answers within its time-out.
                const bool ok = setup.Raw
                                    ? GetPrintSpooler().PrintRaw(printer->PrinterName, document,
                                                                 TBillReportItem::EscPos(lines, setup.CodePage, false))
                                    : GetPrintSpooler().PrintText(printer->PrinterName, document, lines);
                ASender->PrinterAnswers[number] = ok;
                if (!ok) {
                    // The spooler's error text is read at once, before the next printer's job can
                    // replace it.
                    Log().Add(letError, ClassName() + QStringLiteral(".DoPrint2Kitchen"),
                              printer->PrinterName + QStringLiteral(": ") + GetPrintSpooler().LastError());
                    refused << printer->PrinterName;
                    ASender->ResultCodeFolio = rcfPrintDevice;
                }
            }
            statement.SetFiltered(false);
        }
    } catch (...) {
        end();
        throw;
    }
    // The separator closes one quote and opens the next: with Bar and Grill refused, '%s' becomes
    // 'Bar', 'Grill'. One message thus covers all refusals of the run.
    if (!refused.isEmpty())
        ASender->StatusMsg = FormatText(
            QCoreApplication::translate("vendrix::TReceiptICX",
                                        QT_TRANSLATE_NOOP("vendrix::TReceiptICX",
                                                          "The kitchen printer '%s' did not print the order. Its "
                                                          "lines are sent again with the next order.")),
            {refused.join(QStringLiteral("', '"))});
    end();
}

} // namespace vendrix
