// The payment link of a mailed bill and the kitchen print of the main window's
// receipt controller.
#include "receipts/output/ReceiptWCX.h"

#include "core/Log.h"
#include "core/platform/PrintSpooler.h"
#include "customers/CountryFX.h"
#include "data/sets/DataSet.h"
#include "receipts/output/BillReportItem.h"
#include "receipts/output/KitchenPrinting.h"
#include "receipts/output/PaymentLinks.h"
#include "session/LoginSMX.h"
#include "session/output/OutputRuleClientMX.h"
#include "session/output/PrinterFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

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
    if (!rules || !login || !login->SignedIn())
        return std::nullopt;
    const TOutputRuleVO& current = rules->OutputRuleCurrent();
    if (rules->SetupOutputKind(dtKitchen, pdPrinter, APrinterNumber, login->HotelCustomerNumber())
        && current.PrinterNumber() == APrinterNumber)
        return current.PrinterRecord();
    AResultCode = current.ResultCode;
    return std::nullopt;
}

// The kitchen statement's shown rows as the kitchen reads them: one line a row,
// its values apart from the printer they go to.
QStringList StatementLines(TRowSet& AStatement)
{
    const int printerColumn = AStatement.FieldIndex(QStringLiteral("PrinterNumber"));
    QStringList lines;
    for (AStatement.First(); !AStatement.Eof(); AStatement.Next()) {
        QStringList values;
        for (int field = 0; field < AStatement.FieldCount(); ++field)
            if (field != printerColumn)
                values << AStatement.FieldValue(field).toString();
        lines << values.join(QStringLiteral("  "));
    }
    return lines;
}

QString StatementNumber(TRowSet& AStatement)
{
    AStatement.First();
    const int column = AStatement.FieldIndex(QStringLiteral("KitchenStatementNumber"));
    return column >= 0 && !AStatement.IsEmpty() ? AStatement.FieldValue(column).toString() : QString();
}

} // namespace

TReceiptICX::TReceiptICX()
{
    KitchenOutput = &RuleKitchenOutput;
    TBillReportItem::SetOnLink([this](TBillReportItem* sender) { DoLink(sender); });
}

TReceiptICX::~TReceiptICX()
{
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
    if (hotel <= 0 || folio <= 0 || pkInvoice < 0 || !bill.FieldExists(QStringLiteral("PkInvoice"))
        || bill.IsNull(QStringLiteral("PkInvoice")) || !THotelSetupTX::SettingBool(hsPaymentLinkInEmailBody, hotel))
        return;
    const auto links = TPaymentLinks::Get();
    const QString language = TCountryFX::GetLanguageCode(IntField(bill, "CountryNumber"));
    const QString link = links->LedgerNotPaidLink(folio, pkInvoice, hotel, language);
    if (!link.isEmpty())
        ASender->Link += QLatin1Char(' ') + link;
    links->SendInvoiceNotPaid(IntField(bill, "ReferenceNumber"), IntField(bill, "GuestNumber"),
                              IntField(bill, "AddressType"), false, pkInvoice, folio);
}

void TReceiptICX::DoPrint2Kitchen(TKitchenPrinting* ASender)
{
    TLoginSMX* login = GetLoginSMX();
    if (!ASender || !ASender->Statement || !login || !login->SignedIn())
        return;
    TRowSet& statement = *ASender->Statement;
    const int printerColumn = statement.FieldIndex(QStringLiteral("PrinterNumber"));
    const auto end = [&] {
        ASender->PrinterNumberList.clear();
        statement.SetFiltered(false);
        statement.SetFilter({});
    };
    try {
        // Each printer once: the same number twice in the list is one print.
        QStringList done;
        while (!ASender->PrinterNumberList.isEmpty()) {
            const QString entry = ASender->PrinterNumberList.takeFirst().trimmed();
            if (done.contains(entry))
                continue;
            done << entry;
            const int number = entry.toInt();
            int resultCode = 0;
            const std::optional<TPrinterRecord> printer = KitchenOutput(number, resultCode);
            if (!printer) {
                if (resultCode != 0)
                    ASender->ResultCodeFolio = TResultCodeFolio(resultCode);
                continue;
            }
            if (printerColumn >= 0) {
                statement.SetFilter([printerColumn, number](const QVariantList& values) {
                    return values.value(printerColumn).toInt() == number;
                });
                statement.SetFiltered(true);
            }
            const bool screen = printer->PrinterName.toUpper() == QLatin1String("SCREEN");
            if (screen || statement.IsEmpty()) {
                // No preview of a kitchen statement on the till's screen yet; a till
                // that prints directly never previews.
                if (screen && ASender->Direct == 0)
                    Log().Add(letWarning, ClassName() + QStringLiteral(".DoPrint2Kitchen"),
                              QStringLiteral("kitchen statement %1 not previewed").arg(StatementNumber(statement)));
            } else if (!printer->PrinterName.isEmpty()) {
                const QString document = QStringLiteral("Kitchen ") + StatementNumber(statement);
                TPrinterFX::SendEscape(printer->PrinterName, printer->EscapeCode, 1);
                if (!GetPrintSpooler().PrintText(printer->PrinterName, document, StatementLines(statement))) {
                    Log().Add(letError, ClassName() + QStringLiteral(".DoPrint2Kitchen"),
                              GetPrintSpooler().LastError());
                    ASender->ResultCodeFolio = rcfPrintDevice;
                }
            }
            statement.SetFiltered(false);
        }
    } catch (...) {
        end();
        throw;
    }
    end();
}

} // namespace vendrix
