/*
 * Builds the Norwegian SAF-T cash register file of each hotel from its cash box journal and hands
 * the XML to the SaveFile callback. GenerateFile finds the hotels and the folder and asks FileText
 * for one document per hotel. FileText works in two passes: it first gathers what the file names
 * (codes, VAT rates, periods, employees, articles, registers) and only then writes, because these
 * declarations stand before the events and receipts that refer to them. The helpers check and
 * format the values, and WriteReceipt writes one receipt. Refusal carries the reason when a file
 * could not be made.
 */
#include "cashbox/fiscal/EFiscalAudit_NO.h"

#include "cashbox/fiscal/CashBoxEventFX.h"
#include "cashbox/fiscal/EFiscalAuditFX.h"
#include "cashbox/fiscal/ReceiptSignature.h"

#include "cashbox/CashBoxFX.h"
#include "core/Dialog.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QLocale>

#include <algorithm>
#include <map>

namespace vendrix {

namespace {

// The elements of the file are all written in this namespace, those copied from a stored report
// included, so a reader matches them by one name.
const QString kNamespace = QStringLiteral("urn:StandardAuditFile-Taxation-CashRegister:NO");

// QT_TRANSLATE_NOOP only marks the text for the translation files. The lookup happens in
// GenerateFile, and it must name the same context, "TEFiscalAudit_NO", or the English text is
// shown.
const char* const kNoFolder = QT_TRANSLATE_NOOP(
    "TEFiscalAudit_NO",
    "No folder is set for the SAF-T file: set the export file location (hsExportFileLocation) first.");
// FileText fills %1 with the message of the exception that stopped the file.
const char* const kNotMade = QT_TRANSLATE_NOOP("TEFiscalAudit_NO", "The SAF-T file was not made: %1");

// Whether XML 1.0 can carry the character: a lone half of a surrogate pair, a
// control character other than tab and the line ends, and U+FFFE/U+FFFF cannot.
bool XmlCarries(const QString& AText)
{
    // Works on UTF-16 units, not characters: a character beyond U+FFFF takes two of them, which
    // have to be judged together.
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const char16_t c = AText[i].unicode();
        // A high half followed by a low half is one valid character. Both units are passed over
        // here, or the test below would take each for a lone half and refuse, for example, an
        // emoji in a ware name.
        if (QChar::isHighSurrogate(c) && i + 1 < AText.size() && QChar::isLowSurrogate(AText[i + 1].unicode())) {
            ++i;
            continue;
        }
        if (QChar::isSurrogate(c) || (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF)
            return false;
    }
    return true;
}

// AText, when the file can carry it; a text it cannot stops the file.
const QString& Carried(const QString& AText, const QString& AWhere)
{
    // Stopping is preferred to dropping the character: the file would otherwise differ from the
    // stored journal without a trace. The exception is caught in FileText, which turns it into
    // Refusal, so Carried must only be called inside that try block.
    if (!XmlCarries(AText))
        throw EOrvantaException(QStringLiteral("TEFiscalAudit_NO"), QStringLiteral("FileText"),
                                QStringLiteral("the text of %1 holds a character the file cannot carry").arg(AWhere));
    // This is the caller's own string, not a copy. When the argument is a temporary, the result
    // must be used within the same expression, as Element and CopyReport do.
    return AText;
}

// For the doubles of the journal rows, in kroner. Receipt amounts are whole øre and go through
// TReceiptSignature::AmountText instead.
QString MoneyText(double AValue)
{
    return QString::number(AValue, 'f', 2);
}

// An invalid date gives an empty text, so callers test for validity where the element has to be
// left out or needs a substitute.
QString DateText(const QDateTime& AValue)
{
    return AValue.date().toString(QStringLiteral("yyyy-MM-dd"));
}

// Hours run from 00 to 23, because the pattern has no AM/PM part.
QString TimeText(const QDateTime& AValue)
{
    return AValue.time().toString(QStringLiteral("hh:mm:ss"));
}

// Reduces a company number typed with spaces or letters to its digits: "NO 123 456 789 MVA" gives
// "123456789". The file name and the company identity both rely on this form.
QString Digits(const QString& AText)
{
    QString digits;
    for (const QChar c : AText)
        if (c.isDigit())
            digits += c;
    return digits;
}

// The rows of a dataset as maps of their fields, by PkInvoice.
QHash<int, QList<QVariantMap>> ByInvoice(TDataSet& ARows)
{
    // One receipt can have several rows, so each key holds a list in the dataset's order. Rows
    // with a null PkInvoice gather under key 0. The loop moves the dataset's cursor and leaves it
    // at the end.
    QHash<int, QList<QVariantMap>> rows;
    if (!ARows.Active())
        return rows;
    const QStringList fields = ARows.FieldNames();
    for (ARows.First(); !ARows.Eof(); ARows.Next()) {
        QVariantMap row;
        for (const QString& field : fields)
            row.insert(field, ARows.FieldByName(field));
        rows[ARows.FieldByName(QStringLiteral("PkInvoice")).toInt()] << row;
    }
    return rows;
}

// Compares each key without regard to case, since the column names reach this code in mixed
// spellings (ADDRESS1, LastName) and a QVariantMap lookup is case-sensitive. A missing field gives
// a null QVariant, which reads as 0 or as an empty text further on.
QVariant Value(const QVariantMap& ARow, const char* AField)
{
    for (auto it = ARow.constBegin(); it != ARow.constEnd(); ++it)
        if (it.key().compare(QLatin1String(AField), Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

// Makes null and empty the same for the callers, which decide by isEmpty whether an element is
// written.
QString Text(const QVariant& AValue)
{
    return AValue.isNull() ? QString() : AValue.toString();
}

// A copy of one journal row, detached from the dataset. FileText walks the dataset more than once
// and reads these rows long afterwards, when the cursor has moved on.
struct TJournalRow {
    QVariantMap Values;
    // Lets a row be read as row["CBE"]. An unknown name gives a null value and no error, so a
    // misspelt field shows up only as 0 or as an empty text.
    QVariant operator[](const char* AField) const { return Value(Values, AField); }
};

// One row of a customer, user, ware or stored report, by a bound key.
void Element(QXmlStreamWriter& AXml, const char* AName, const QString& AText)
{
    // Writes the element even when the text is empty. An element that may be missing is guarded by
    // its caller, or goes through the lambda `optional` in FileText. The element's name doubles as
    // the place named in the error message.
    AXml.writeTextElement(kNamespace, QLatin1String(AName), Carried(AText, QLatin1String(AName)));
}

// Copies a stored report's document element into the file, its reportID
// replaced by the file's own (unique among the file's reports).
void CopyReport(QXmlStreamWriter& AXml, const QString& AReport, const QString& AReportId)
{
    // The report is copied token by token rather than pasted as text, because its elements have to
    // move into the file's namespace and its number has to change.
    QXmlStreamReader reader(AReport);
    int depth = 0;
    bool inId = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            // Depth 2 means a direct child of the document element, so a reportID nested deeper is
            // copied as it is. For a stored 17 and AReportId "Z17" the start tag is followed by
            // "Z17", and the characters "17" are then skipped because inId is still set.
            inId = depth == 2 && reader.name() == QLatin1String("reportID");
            // Only the local name is taken and the element is put in the file's namespace. The
            // xmlns declarations and attributes of other namespaces are dropped for the same
            // reason.
            AXml.writeStartElement(kNamespace, reader.name().toString());
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                if (attribute.namespaceUri().isEmpty() && attribute.qualifiedName() != QLatin1String("xmlns"))
                    AXml.writeAttribute(attribute.name().toString(),
                                        Carried(attribute.value().toString(), attribute.name().toString()));
            if (inId)
                AXml.writeCharacters(AReportId);
        } else if (reader.isEndElement()) {
            --depth;
            inId = false;
            AXml.writeEndElement();
        } else if (reader.isCharacters() && !reader.isWhitespace() && depth > 0 && !inId) {
            // Whitespace between the stored elements is left out, since the writer indents the
            // output itself and both indentations would otherwise add up.
            AXml.writeCharacters(Carried(reader.text().toString(), QStringLiteral("a stored report")));
        }
    }
}

// The texts of the report's elements of the name.
QStringList ReportValues(const QString& AReport, const QString& AName)
{
    // Matches the name at any depth and keeps the order of the document, duplicates included.
    // readElementText moves the reader to the end tag, so the loop goes on behind the element.
    QStringList values;
    QXmlStreamReader reader(AReport);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == AName)
            values << reader.readElementText().trimmed();
    }
    return values;
}

// The stored report of the box by its number; X and Z reports are numbered
// apart, so the document must be of the kind asked for.
// A void or a cancellation of a receipt as it stood: the event names its receipt.
bool Withdrawn(int ACbe)
{
    // FileText asks this twice: when it collects the receipts to read, so that a withdrawn one is
    // loaded too, and when it files that receipt under the register that signed it.
    return ACbe == cbeVoidReceipt || ACbe == cbeBillCancellation;
}

// Finds a box's report of one kind among the documents sharing the number. If number 12 exists as
// an X and as a Z report, asking for the Z passes over the X document and returns the other. An
// empty result means that the box has no such report, which FileText uses as a test.
QString StoredReport(int AReportId, int ABox, bool AZReport)
{
    const QString kind = AZReport ? QStringLiteral("Z report") : QStringLiteral("X report");
    for (const QString& text : TEFiscalAuditFX::StoredReports(AReportId, ABox)) {
        QXmlStreamReader reader(text);
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == QLatin1String("reportType")) {
                // The kind is compared with the text inside the document, so these two literals
                // must stay equal to what the stored reports carry in reportType.
                if (reader.readElementText().trimmed() == kind)
                    return text;
                // The first reportType settles the document: one of the other kind is left at once
                // and the next document is tried.
                break;
            }
        }
    }
    return {};
}

// The predefined codes of the tax administration's code lists (types 10 to 13)
// with their English descriptions; a code the file uses is declared in `basics`
// with its text from here.
const std::pair<const char*, const char*> kPredefinedCodes[] = {
    {"10001", "Amount from gratuity/tip"},
    {"10999", "Other"},
    {"11001", "Cash sale"},
    {"11002", "Credit sale"},
    {"11003", "Purchase"},
    {"11004", "Payment"},
    {"11005", "Receiving payment"},
    {"11006", "Return payment"},
    {"11007", "Cash declaration"},
    {"11008", "Cash difference"},
    {"11009", "Correction"},
    {"11010", "Out Payment"},
    {"11011", "In Payment"},
    {"11012", "Trade-in, exchange"},
    {"11013", "Return products"},
    {"11014", "Inventory, stock"},
    {"11015", "Cash and credit sale"},
    {"11016", "Cash sale and return"},
    {"11017", "Credit sale and return"},
    {"11999", "Other"},
    {"12001", "Cash"},
    {"12002", "Debit card"},
    {"12003", "Credit card"},
    {"12004", "Bank account"},
    {"12005", "Gift token"},
    {"12006", "Customer card"},
    {"12007", "Loyalty, stamps"},
    {"12008", "Bottle deposit"},
    {"12009", "Check"},
    {"12010", "Credit note"},
    {"12011", "Mobile phone apps"},
    {"12999", "Other"},
    {"13001", "POS application start"},
    {"13002", "POS application shut down"},
    {"13003", "Employee log in"},
    {"13004", "Employee log out"},
    {"13005", "Open cash drawer"},
    {"13006", "Close cash drawer"},
    {"13007", "Update of POS application"},
    {"13008", "X report"},
    {"13009", "Z report"},
    {"13010", "Suspend transaction"},
    {"13011", "Resume transaction"},
    {"13012", "Sales receipt printed"},
    {"13013", "Return receipt"},
    {"13014", "Copy receipt"},
    {"13015", "Provisional receipt"},
    {"13016", "Delivery receipt"},
    {"13017", "Training receipt"},
    {"13018", "Other reports or receipts"},
    {"13019", "Cash withdrawal"},
    {"13020", "Export of journal to external storage (cash register)"},
    {"13021", "Price change"},
    {"13022", "Price look-up"},
    {"13023", "Training mode on"},
    {"13024", "Training mode off"},
    {"13025", "Memory full (cash register)"},
    {"13026", "Emergency mode on"},
    {"13027", "Emergency mode off"},
    {"13028", "Void receipt"},
    {"13029", "STEB receipt"},
    {"13030", "Concluded sale without receipt printed"},
    {"13999", "Other"},
};

// An empty result also serves as the test for "not a predefined code": FileText uses it to decide
// which payment types of a stored report are declared.
QString PredefinedText(const QString& ACode)
{
    for (const auto& [code, text] : kPredefinedCodes)
        if (ACode == QLatin1String(code))
            return QString::fromLatin1(text);
    return {};
}

// Cash box events whose file code differs from the register's table: a petty
// cash change sets the change float, which no predefined event names (13019 is a
// withdrawal of cash).
const std::pair<int, int> kEventCodeCorrections[] = {{5, 13999}};

// The corrections come first and win over the register's table: event 5 gives 13999 here whatever
// that table holds. Code in this file that needs the code of an event should ask here, or the
// event's type and its text could follow different codes.
int EventCode(int ACbe)
{
    for (const auto& [cbe, code] : kEventCodeCorrections)
        if (cbe == ACbe)
            return code;
    return TCashBoxFX::Cbe2EventCodes(ACbe);
}

// The payment code of each payment type; a type of no predefined kind (12999)
// is declared under a name of its own.
struct TPaymentCode {
    // The key of the table. The first row of a type is the one used, so a type should be listed
    // once.
    TPaymentType Type;
    // 12006 has a second meaning in FileText: a payment with this code counts as credit when the
    // type of the transaction is chosen. Changing a row to or from 12006 therefore also changes
    // transType.
    int Code;
    // Null for a type that is declared under the predefined code itself. Several types may share a
    // name, as the three deposits do; they then share one entry in `basics`.
    const char* OwnId; // the basic's id for code 12999
};
const TPaymentCode kPaymentCodes[] = {
    {ptCash, 12001, nullptr},
    {ptCurrency, 12001, nullptr},
    {ptCreditCard, 12003, nullptr}, // a debit card's kind: 12002, below
    {ptLedger, 12006, nullptr},     // on the customer's account
    {ptVoucher, 12006, nullptr},    // a voucher is charged to its issuer's account
    {ptTransfer, 12006, nullptr},   // charged to a room
    {ptAccountReceivable, 12006, nullptr},
    {ptChargeCard, 12006, nullptr},
    {ptGiftCertificateRedeem, 12005, nullptr},
    {ptGiftCertificateCancel, 12005, nullptr},
    {ptGiftCertificateIssue, 12005, nullptr},
    {ptBonus, 12007, nullptr},
    {ptSMS, 12011, nullptr},
    {ptCheckInDeposit, 12999, "Deposit"},
    {ptWantedDeposit, 12999, "Deposit"},
    {ptReceivedDeposit, 12999, "Deposit"},
    {ptExpenses, 12999, "Expenses"},
    {ptCreditor, 12999, "Creditor"},
    {ptNoCredit, 12999, "NoCredit"},
    {ptOther, 12999, "Other"},
};

// Card kinds the terminal names for debit cards (the rest are credit cards).
const char* const kDebitCards[] = {"dankort", "bankaxept", "electron", "maestro", "debit", "v pay", "vpay"};

// The VAT rates and the standard tax codes of output VAT: a rate from its
// lowest value up to the next row's.
const std::pair<double, const char*> kStandardTaxCodes[] = {{0.0, "5"},    {0.01, "33"}, {11.10, "32"},
                                                            {11.12, "33"}, {13.0, "31"}, {20.0, "3"}};

// The rows must stay in ascending order, since the last one whose lower limit is reached wins. 25
// passes all of them and gives "3", 15 stops at 13.0 and gives "31", and 11.11 stops at 11.10 and
// gives "32", while 12 gives "33".
QString StandardTaxCode(double ARate)
{
    const char* code = "5";
    for (const auto& [from, standard] : kStandardTaxCodes)
        if (ARate >= from)
            code = standard;
    return QString::fromLatin1(code);
}

// Gives the vatCode that ties a receipt's VAT to its vatCodeDetail, so both places must build it
// here. 25 becomes "25.00", loses its zeros and then the point, and ends as "25"; 11.11 stays as
// it is. The point stops the loop, so 10 does not shrink to "1".
QString RateText(double ARate)
{
    QString text = QString::number(ARate, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// The role of a user group (TUserGroup), empty for none.
const char* const kRoles[] = {"", "Service", "Manager", "Power user", "Employee"};

// One entry of the `basics` list, which explains an id used elsewhere in the file. Type is the
// number of the code list and Id the name the file uses. Predefined is empty when no predefined
// code belongs to the entry, and its element is then left out.
struct TBasic {
    QString Type;
    QString Id;
    QString Predefined;
    QString Text;
};

// The sign decides: a negative amount is a debit, and zero counts as a credit. For a sale of 12500
// øre it gives "C", for a return of -12500 "D".
QString DebitCredit(qint64 AOre)
{
    return AOre < 0 ? QStringLiteral("D") : QStringLiteral("C");
}

// One receipt as a cashtransaction, its children in the schema's order: the sale
// lines (one per VAT rate of a line), the VAT by rate, discounts, tips, the
// rounding (what the payments differ from the receipt) and the payments, then the
// signature made with the receipt.
void WriteReceipt(QXmlStreamWriter& AXml, const TSaftReceipt& AReceipt, const QString& ATransId,
                  const QString& ATransType, const QString& APeriod,
                  const std::function<QString(const TSaftLine&)>& ALineType,
                  const std::function<QString(const TSaftPayment&)>& APaymentType,
                  const std::function<bool(int)>& AArticleKnown)
{
    // Uses the signature's own formatting, so an amount reads the same in the file and in the text
    // that was signed.
    const auto money = [](qint64 AOre) { return TReceiptSignature::AmountText(AOre); };
    // Left empty for user 0, and each empID element taken from it is then omitted rather than
    // written as 0.
    const QString user = AReceipt.User != 0 ? QString::number(AReceipt.User) : QString();
    const auto vat = [&](const QString& ACode, double ARate, qint64 AVat, qint64 ABase) {
        AXml.writeStartElement(kNamespace, QStringLiteral("vat"));
        Element(AXml, "vatCode", ACode);
        Element(AXml, "vatPerc", QString::number(ARate, 'f', 2));
        Element(AXml, "vatAmnt", money(AVat));
        // A rate of 0 has no VAT whose sign could be read, so the base decides. A return of 5000
        // øre at rate 0 has a VAT of 0 and a base of -5000, and is still marked "D".
        Element(AXml, "vatAmntTp", DebitCredit(AVat != 0 ? AVat : ABase));
        Element(AXml, "vatBasAmnt", money(ABase));
        AXml.writeEndElement();
    };
    // Includes discounts and tips. The rounding element further down measures the payments against
    // this same value.
    const qint64 amountIn = AReceipt.AmountIn();
    AXml.writeStartElement(kNamespace, QStringLiteral("cashtransaction"));
    Element(AXml, "nr", AReceipt.BillNumber);
    Element(AXml, "transID", ATransId);
    Element(AXml, "transType", ATransType);
    Element(AXml, "transAmntIn", money(amountIn));
    Element(AXml, "transAmntEx", money(AReceipt.AmountEx()));
    Element(AXml, "amntTp", DebitCredit(amountIn));
    if (!user.isEmpty())
        Element(AXml, "empID", user);
    // The period is empty when the receipt's day lies outside the periods of the file, and the
    // element is then left out.
    if (!APeriod.isEmpty())
        Element(AXml, "periodNumber", APeriod);
    Element(AXml, "transDate", DateText(AReceipt.Created));
    Element(AXml, "transTime", TimeText(AReceipt.Created));
    if (!AReceipt.RelatedBill.isEmpty()) {
        Element(AXml, "refID", AReceipt.RelatedBill);
        Element(AXml, "desc", QStringLiteral("Credit note of bill %1").arg(AReceipt.RelatedBill));
    }
    // The receipt's VAT of each rate is rounded once, as the X/Z and the
    // signature count it; a line shows its own VAT rounded.
    std::map<double, qint64> gross;
    // Does two jobs in one walk: it sums the gross amount of each rate and writes the sale lines.
    // The sum is taken before discounts are skipped, because the VAT by rate written below covers
    // them as well.
    for (const TSaftLine& line : AReceipt.Lines) {
        gross[line.VatPercent] += line.AmountIn;
        if (line.Discount)
            continue;
        AXml.writeStartElement(kNamespace, QStringLiteral("ctLine"));
        Element(AXml, "nr", AReceipt.BillNumber);
        Element(AXml, "lineID",
                line.Part == 0 ? QString::number(line.Gtn) : QStringLiteral("%1-%2").arg(line.Gtn).arg(line.Part + 1));
        Element(AXml, "lineType", ALineType(line));
        if (line.WareGroup != 0)
            Element(AXml, "artGroupID", QString::number(line.WareGroup));
        // A ware without a row is missing from the `articles` list, so naming it here would point
        // at nothing.
        if (AArticleKnown(line.Ware))
            Element(AXml, "artID", QString::number(line.Ware));
        Element(AXml, "qnt", QString::number(line.Pieces));
        Element(AXml, "lineAmntIn", money(line.AmountIn));
        Element(AXml, "lineAmntEx", money(line.AmountIn - line.Vat));
        Element(AXml, "amntTp", DebitCredit(line.AmountIn));
        if (line.User != 0)
            Element(AXml, "empID", QString::number(line.User));
        if (line.When.isValid()) {
            Element(AXml, "lineDate", DateText(line.When));
            Element(AXml, "lineTime", TimeText(line.When));
        }
        vat(RateText(line.VatPercent), line.VatPercent, line.Vat, line.AmountIn - line.Vat);
        AXml.writeEndElement();
    }
    // The base is the gross amount less the rate's VAT, so the two add up to the gross amount
    // again. The VAT can differ from the sum of the lines: two lines of 1.4 øre each show 1, while
    // their sum of 2.8 is rounded once to 3.
    for (const auto& [rate, rateVat] : AReceipt.VatByRate())
        vat(RateText(rate), rate, rateVat, gross[rate] - rateVat);
    // A discount or a tip: its type, amount and the receipt's employee.
    const auto adjustment = [&](const char* AName, const char* AType, const QString& ATypeId, const char* AAmount,
                                qint64 AOre) {
        AXml.writeStartElement(kNamespace, QLatin1String(AName));
        Element(AXml, AType, ATypeId);
        Element(AXml, AAmount, money(AOre));
        if (!user.isEmpty())
            Element(AXml, "empID", user);
        AXml.writeEndElement();
    };
    // Discount lines come out here, after the VAT, although they stand among the sale lines in the
    // receipt. Their amount keeps its sign.
    for (const TSaftLine& line : AReceipt.Lines)
        if (line.Discount)
            adjustment("discount", "dscTp", QStringLiteral("Discount"), "dscAmnt", line.AmountIn);
    if (AReceipt.Tips != 0)
        adjustment("raise", "raiseType", QStringLiteral("10001"), "raiseAmnt", AReceipt.Tips);
    // Written even when it is zero. A receipt of 9950 øre paid with 10000 in cash has a rounding
    // of 50 øre; one paid with less than its amount gets a negative value. Tips are part of
    // amountIn, so they do not show up as a rounding.
    AXml.writeStartElement(kNamespace, QStringLiteral("rounding"));
    Element(AXml, "roundingAmnt", money(AReceipt.Paid() - amountIn));
    AXml.writeEndElement();
    for (const TSaftPayment& payment : AReceipt.Payments) {
        AXml.writeStartElement(kNamespace, QStringLiteral("payment"));
        Element(AXml, "paymentType", APaymentType(payment));
        Element(AXml, "paidAmnt", money(payment.Amount));
        if (!user.isEmpty())
            Element(AXml, "empID", user);
        // An empty currency stands for kroner, and the next element then writes the rate 1 instead
        // of ExchangeRate, which is 0 unless it was filled.
        Element(AXml, "curCode", payment.Currency.isEmpty() ? QStringLiteral("NOK") : payment.Currency);
        Element(AXml, "exchRt", QString::number(payment.Currency.isEmpty() ? 1.0 : payment.ExchangeRate, 'f', 6));
        if (!payment.Reference.isEmpty())
            Element(AXml, "paymentRefID", payment.Reference);
        AXml.writeEndElement();
    }
    // Signature and key version are written as they were stored with the receipt and are not
    // computed here, so the chain in the file is the chain of the register.
    Element(AXml, "signature", AReceipt.Signature);
    Element(AXml, "keyVersion", AReceipt.KeyVersion);
    Element(AXml, "receiptNum", QStringLiteral("1"));
    Element(AXml, "receiptCopyNum", AReceipt.CopyPrinted ? QStringLiteral("1") : QStringLiteral("0"));
    // Counts the pre-bills made of the receipt's lines. The other counters here hold at most 1,
    // since the receipt only records whether a copy was printed.
    Element(AXml, "receiptProformaNum", QString::number(AReceipt.PreBills));
    Element(AXml, "receiptDeliveryNum", QStringLiteral("0"));
    Element(AXml, "voidTransaction", AReceipt.Cancelled ? QStringLiteral("true") : QStringLiteral("false"));
    Element(AXml, "trainingID", QStringLiteral("false"));
    AXml.writeEndElement();
}
} // namespace

// Makes one file for each hotel in the journal, and stops at the first hotel that is refused.
// Files saved for earlier hotels stay as they are. A refusal is logged, shown to the user and
// answered with false.
bool TEFiscalAudit_NO::GenerateFile(TDataSet& ACashBox, TDataSet& AReceipt, TDataSet& APayment, TDataSet& AWare)
{
    QList<int> hotels;
    // Collects each hotel once, in the order of the journal. Rows without a hotel are passed over,
    // since FileText decides in which file they belong.
    if (ACashBox.Active())
        for (ACashBox.First(); !ACashBox.Eof(); ACashBox.Next()) {
            const QVariant hotel = ACashBox.FieldByName(QStringLiteral("CustomerNumber"));
            if (!hotel.isNull() && hotel.toInt() != 0 && !hotels.contains(hotel.toInt()))
                hotels << hotel.toInt();
        }
    // An empty journal, or one of rows without a hotel, still gives a file for the hotel signed in
    // to.
    if (hotels.isEmpty() && SignedInHotelCustomerNumber > 0)
        hotels << SignedInHotelCustomerNumber;
    // The folder is asked for in the settings; none is guessed (a guess was "/").
    const QString folder = THotelSetupTX::Setting(hsExportFileLocation, 0).trimmed();
    // Cleared first, so that a reason left from an earlier run does not stop this one. The folder
    // is checked before the loop and its refusal ends the loop at once, so no text is built that
    // could not be saved.
    Refusal.clear();
    if (folder.isEmpty())
        Refusal = QCoreApplication::translate("TEFiscalAudit_NO", kNoFolder);
    for (int hotel : hotels) {
        if (!Refusal.isEmpty())
            break;
        QString fileName;
        const QByteArray text = FileText(hotel, ACashBox, AReceipt, APayment, AWare, &fileName);
        // An empty text has two meanings. With Refusal set, the loop ends on its next round;
        // without it, the hotel has no customer row and is passed over.
        if (text.isEmpty())
            continue;
        // Each file saved is an export of the journal; a file not saved exported nothing.
        if (SaveFile && SaveFile(fileName, folder, text))
            TCashBoxEventFX::WriteNow(cbeJournalExport, 0, 0, QStringLiteral("Journal export %1").arg(fileName));
    }
    if (!Refusal.isEmpty()) {
        Log().Add(letError, QStringLiteral("TEFiscalAudit_NO.GenerateFile"), Refusal);
        TDialog::MessageDLGCenter(nullptr, Refusal, mtError, TMsgDlgButtons{mbOK});
        return false;
    }
    // True means that there was a hotel to write for and that nothing was refused. It does not
    // count the files that were saved.
    return !hotels.isEmpty();
}

// Returns the whole file of one hotel as XML, or an empty array. Empty with Refusal set means that
// the making failed; empty with Refusal clear means that the hotel has no customer row. The
// datasets are walked from their first row and their cursors are not put back.
QByteArray TEFiscalAudit_NO::FileText(int AHotelCustomerNumber, TDataSet& ACashBox, TDataSet& AReceipt,
                                      TDataSet& APayment, TDataSet& AWare, QString* AFileName)
{
    // The payments come with the receipts from TEFiscalAuditFX::Receipts, so this dataset is not
    // read.
    Q_UNUSED(APayment);
    Refusal.clear();
    const QVariantMap customer = TEFiscalAuditFX::Company(AHotelCustomerNumber);
    if (customer.isEmpty())
        return {};
    // The journal rows of the hotel; a row of no hotel (a price change) goes with
    // the hotel of its register, or into every file when it has none.
    QHash<QString, int> hotelOfMarking;
    {
        TCashBoxFX& boxes = TCashBoxFX::Shared();
        for (boxes.First(); !boxes.Eof(); boxes.Next())
            hotelOfMarking.insert(boxes.FieldByName(QStringLiteral("CashRegisterMarking")).toString(),
                                  boxes.FieldByName(QStringLiteral("FK_CustomerHotel")).toInt());
    }
    // Must not be changed once the registers are built: their events keep pointers into this list,
    // and an append could move the rows.
    QList<TJournalRow> rows;
    if (ACashBox.Active()) {
        const QStringList fields = ACashBox.FieldNames();
        for (ACashBox.First(); !ACashBox.Eof(); ACashBox.Next()) {
            QVariant hotel = ACashBox.FieldByName(QStringLiteral("CustomerNumber"));
            const QString marking = Text(ACashBox.FieldByName(QStringLiteral("CashRegisterMarking")));
            if (hotel.isNull() && !marking.isEmpty() && hotelOfMarking.contains(marking))
                hotel = hotelOfMarking.value(marking);
            // A row whose hotel is still null at this point belongs to no known register and is
            // kept, so it goes into the file of each hotel.
            if (!hotel.isNull() && hotel.toInt() != AHotelCustomerNumber)
                continue;
            TJournalRow row;
            for (const QString& field : fields)
                row.Values.insert(field, ACashBox.FieldByName(field));
            rows << row;
        }
    }
    const auto receiptRows = ByInvoice(AReceipt);
    const auto wares = ByInvoice(AWare);

    // The journal's period; not given, the days of its earliest and latest line
    // (a journal ordered by cash box does not end with its last line).
    QDateTime start = StartDate.startOfDay(), end = EndDate.startOfDay();
    // Only the missing end is taken from the journal: with a given start date and no end date, the
    // start stays as set. Rows of all hotels count here, so files made from the same journal cover
    // the same days.
    if (!StartDate.isValid() || !EndDate.isValid()) {
        QDateTime first, last;
        if (ACashBox.Active())
            for (ACashBox.First(); !ACashBox.Eof(); ACashBox.Next()) {
                const QDateTime when = ACashBox.FieldByName(QStringLiteral("LineDate")).toDateTime();
                if (!when.isValid())
                    continue;
                if (!first.isValid() || when < first)
                    first = when;
                if (!last.isValid() || when > last)
                    last = when;
            }
        if (!StartDate.isValid())
            start = first;
        if (!EndDate.isValid())
            end = last;
    }
    // Read once, so that the time in the file name and the creation time in the header are the
    // same moment.
    const QDateTime now = Now();
    const QString company = Digits(Text(Value(customer, "COMPANYNUMBER")));
    const QString companyName = Text(Value(customer, "LastName"));
    // Filled before anything is gathered, so the caller has a name even when the text is refused
    // later. A file of company 123456789 made on 5 January 2024 at 09:30 is named "SAF-T Cash
    // Register_123456789_20240105093000.xml".
    if (AFileName)
        *AFileName = QStringLiteral("SAF-T Cash Register_%1_%2.xml")
                         .arg(company, now.toString(QStringLiteral("yyyyMMddhhmmss")));

    // The receipts of the hotel's journal rows with their lines and payments, as
    // their signatures read them; the transaction id by receipt for the events.
    QList<int> receiptKeys;
    {
        // A receipt can have several journal rows, such as the sale and its later cancellation,
        // but is asked for once. Rows with a PkInvoice of 0 have no receipt.
        QSet<int> seen;
        for (const TJournalRow& row : rows) {
            const int key = row["PkInvoice"].toInt();
            if (key > 0 && (TCashBoxFX::IsCashTransaction(row["CBE"].toInt()) || Withdrawn(row["CBE"].toInt()))
                && !seen.contains(key)) {
                seen.insert(key);
                receiptKeys << key;
            }
        }
    }
    const QHash<int, TSaftReceipt> receipts = TEFiscalAuditFX::Receipts(receiptKeys, true);
    // A receipt's number: its invoice number, else its bill number, as the
    // receipts' dataset has them; a receipt it lacks (a staff member not checked)
    // has them from the store, so that its events and its transaction agree.
    QHash<int, QString> transIds;
    // Invoice number 0 means that none was given. An invoice number 2041 gives "2041" whatever the
    // bill number is. Both sources of numbers below go through here, so they choose alike.
    const auto number = [](const QVariant& AInvoice, const QString& ABill) {
        return AInvoice.toInt() != 0 ? QString::number(AInvoice.toInt()) : ABill;
    };
    for (auto it = receiptRows.constBegin(); it != receiptRows.constEnd(); ++it) {
        const QVariantMap head = it.value().value(0);
        transIds.insert(it.key(), number(Value(head, "InvoiceNumber"), Text(Value(head, "BillNumber"))));
    }
    // Only fills gaps: a number from the receipts' dataset is kept, because the events of the
    // journal refer to that one.
    for (auto it = receipts.constBegin(); it != receipts.constEnd(); ++it)
        if (!transIds.contains(it.key()))
            transIds.insert(it.key(), number(it.value().InvoiceNumber, it.value().BillNumber));

    // Everything the file names, gathered before it is written: the basics, VAT
    // rates, periods, employees and articles.
    std::map<std::pair<QString, QString>, TBasic> basics;
    const auto declare = [&](const QString& AType, const QString& AId, const QString& APredefined,
                             const QString& AText) {
        // The first declaration of a type and id stays and later ones are ignored, so the order of
        // the calls decides which text is written. The map is sorted by type and then by id, which
        // groups the written list by code list.
        basics.emplace(std::pair{AType, AId}, TBasic{AType, AId, APredefined, AText});
        return AId;
    };
    const auto declareCode = [&](const QString& ACode) {
        // The first two digits of a code name its list: "12001" is declared under type "12".
        return declare(ACode.left(2), ACode, ACode, PredefinedText(ACode));
    };
    // Returns the id an event is filed under and declares it on the way. It must run before
    // `basics` is written, so the events store the result in their Type and the writing pass only
    // reads it.
    const auto eventType = [&](int ACbe) {
        const int code = EventCode(ACbe);
        if (code != 13999)
            return declareCode(QString::number(code));
        // An event of no predefined kind under its abbreviation; one without a
        // name under its number, kept apart from the article groups' numbers.
        QString id = TCashBoxFX::GetCashBoxEventAbb(QString::number(ACbe));
        // A name equal to the number itself means that no abbreviation was found. Event 5 would
        // then be filed as "CBE5".
        if (id == QString::number(ACbe))
            id.prepend(QStringLiteral("CBE"));
        const QString text = TCashBoxFX::GetCashBoxEventText(ACbe);
        return declare(QStringLiteral("13"), id, QStringLiteral("13999"), text.isEmpty() ? id : text);
    };
    // Returns the id of a payment's type and declares it. WriteReceipt calls it again while
    // writing, when `basics` is already in the file, so each payment must have passed through here
    // in the gathering loop before.
    const auto paymentType = [&](const TSaftPayment& APayment) {
        for (const TPaymentCode& entry : kPaymentCodes) {
            if (entry.Type != APayment.Type)
                continue;
            if (entry.OwnId)
                return declare(QStringLiteral("12"), QLatin1String(entry.OwnId), QString::number(entry.Code),
                               QLatin1String(entry.OwnId));
            int code = entry.Code;
            // The terminal's name for the card decides between debit and credit, by containment
            // and without regard to case: "Visa Electron" contains "electron" and gives 12002. An
            // empty or unknown name stays a credit card, 12003.
            if (entry.Type == ptCreditCard)
                for (const char* debit : kDebitCards)
                    if (APayment.Card.contains(QLatin1String(debit), Qt::CaseInsensitive))
                        code = 12002;
            return declareCode(QString::number(code));
        }
        return declare(QStringLiteral("12"), QStringLiteral("Other"), QStringLiteral("12999"), QStringLiteral("Other"));
    };
    // Unlike paymentType this declares nothing. A type that is not in the table does not count as
    // credit.
    const auto isCredit = [](const TSaftPayment& APayment) {
        for (const TPaymentCode& entry : kPaymentCodes)
            if (entry.Type == APayment.Type)
                return entry.Code == 12006;
        return false;
    };
    // The order of the tests matters. A credit note is a correction (11009) even though its amount
    // is negative, and only other negative receipts are return payments (11006).
    const auto transType = [&](const TSaftReceipt& AReceipt) {
        if (!AReceipt.RelatedBill.isEmpty())
            return declareCode(QStringLiteral("11009"));
        if (AReceipt.AmountIn() < 0)
            return declareCode(QStringLiteral("11006"));
        const bool credit = std::any_of(AReceipt.Payments.begin(), AReceipt.Payments.end(), isCredit);
        const bool paid = std::any_of(AReceipt.Payments.begin(), AReceipt.Payments.end(),
                                      [&](const TSaftPayment& APayment) { return !isCredit(APayment); });
        // A receipt of 50000 øre with 20000 in cash and 30000 on the customer's account has both
        // kinds and gives 11015. On account alone it gives 11002. A receipt without payments falls
        // to 11001, like one paid in full.
        return declareCode(credit ? (paid ? QStringLiteral("11015") : QStringLiteral("11002"))
                                  : QStringLiteral("11001"));
    };
    // A return is recognised by its negative amount. As with paymentType, the id has to be
    // declared in the gathering loop before WriteReceipt asks for it again.
    const auto lineType = [&](const TSaftLine& ALine) {
        return ALine.AmountIn < 0
                   ? declare(QStringLiteral("05"), QStringLiteral("RET"), QString(), QStringLiteral("Return line"))
                   : declare(QStringLiteral("05"), QStringLiteral("SAL"), QString(), QStringLiteral("Sale line"));
    };
    // Keyed by rate, so a rate used on many lines is declared once, and the rates come out in
    // ascending order.
    std::map<double, QString> rates;
    QList<int> employees, articles;
    // Notes the user and returns the id as text, empty for user 0. The events call it again while
    // they are written; that adds nothing, because the users of all rows have been noted by then.
    const auto employee = [&](int AUser) {
        if (AUser != 0 && !employees.contains(AUser))
            employees << AUser;
        return AUser != 0 ? QString::number(AUser) : QString();
    };
    const auto article = [&](int AWare) {
        if (AWare != 0 && !articles.contains(AWare))
            articles << AWare;
    };
    for (const TJournalRow& row : rows) {
        employee(row["UserIDNumber"].toInt());
        article(row["WareNumber"].toInt());
    }
    for (const auto& lines : wares)
        for (const QVariantMap& line : lines) {
            // A ware row of another hotel is left out, and one without a hotel counts for this
            // file.
            const QVariant hotel = Value(line, "HotelCustomerNumber");
            if (hotel.isNull() || hotel.toInt() == AHotelCustomerNumber)
                article(Value(line, "WareNumber").toInt());
        }
    for (const TSaftReceipt& receipt : receipts) {
        employee(receipt.User);
        for (const TSaftLine& line : receipt.Lines) {
            employee(line.User);
            article(line.Ware);
            rates.emplace(line.VatPercent, StandardTaxCode(line.VatPercent));
        }
    }
    // Sorted once the gathering is done, so that the order in the file does not depend on the
    // journal or on the hash of receipts.
    std::sort(employees.begin(), employees.end());
    std::sort(articles.begin(), articles.end());
    QMap<int, QVariantMap> articleRows;
    for (int ware : articles)
        if (const QVariantMap row = TEFiscalAuditFX::Article(ware); !row.isEmpty()) {
            // Only wares with a row get in. WriteReceipt asks this map whether a line may name its
            // article, so the lines and the `articles` list agree.
            articleRows.insert(ware, row);
            const int group = Value(row, "WareGroupNumber").toInt();
            QString groupText;
            for (const TSaftReceipt& receipt : receipts)
                for (const TSaftLine& line : receipt.Lines)
                    if (line.WareGroup == group)
                        groupText = line.WareGroupText;
            declare(QStringLiteral("04"), QString::number(group), QStringLiteral("04999"),
                    groupText.isEmpty() ? QStringLiteral("Article group %1").arg(group) : groupText);
        }
    // One period per calendar month of the file.
    struct TPeriod {
        // Counted from 1 within this file, so it is not the number of the month: a file that
        // starts in March has March as period 1.
        int Number;
        QDate From, To;
    };
    QList<TPeriod> periods;
    // Steps from the first of the month, so that no month is skipped or cut by a start on the
    // 31st, and clips the outer months to the file's days. From 15 January to 10 March 2024 gives
    // 15 to 31 January, 1 to 29 February and 1 to 10 March.
    if (start.isValid())
        for (QDate month(start.date().year(), start.date().month(), 1); month <= end.date(); month = month.addMonths(1))
            periods << TPeriod{int(periods.size()) + 1, std::max(month, start.date()),
                               std::min(month.addMonths(1).addDays(-1), end.date())};
    // The periods do not overlap, so at most one matches. An empty text means a day outside the
    // file, as for a receipt made before the start and withdrawn within it.
    const auto periodOf = [&](const QDate& ADay) {
        for (const TPeriod& period : periods)
            if (ADay >= period.From && ADay <= period.To)
                return QString::number(period.Number);
        return QString();
    };

    // The events and receipts by register, in the order they are written.
    struct TEventItem {
        // Points into `rows`, which owns the row.
        const TJournalRow* Row;
        QString Type;
        // The stored document to be copied into the event; empty for an event that is no X or Z
        // print.
        QString Report;
        QString ReportId;
        QString IdSuffix; // an X or Z print filed under another box than the printing one
    };
    struct TRegister {
        QString Marking;
        QString Id;
        QList<TEventItem> Events;
        // Pointers into the constant hash `receipts`, whose entries do not move. The same pointers
        // are the keys of transTypes.
        QList<const TSaftReceipt*> Receipts;
    };
    QList<TRegister> registers;
    {
        // Registers come in the order in which their markings first appear in the journal,
        // followed by the boxes known only from a print. An empty marking is a register of its
        // own.
        QStringList markings;
        for (const TJournalRow& row : rows)
            if (!markings.contains(Text(row["CashRegisterMarking"])))
                markings << Text(row["CashRegisterMarking"]);
        // An X or Z print reports every box of the hotel: each box's stored report
        // of it goes under that box's register, whoever printed it, so a box with
        // no other line of the period has its register too.
        const auto isPrint = [](const TJournalRow& ARow) {
            const int code = EventCode(ARow["CBE"].toInt());
            return code == 13008 || code == 13009;
        };
        const auto reportOf = [](const TJournalRow& ARow, int ABox) {
            return StoredReport(ARow["OrderByField"].toInt(), ABox, EventCode(ARow["CBE"].toInt()) == 13009);
        };
        {
            TCashBoxFX& boxes = TCashBoxFX::Shared();
            for (boxes.First(); !boxes.Eof(); boxes.Next()) {
                const QString marking = boxes.FieldByName(QStringLiteral("CashRegisterMarking")).toString();
                if (marking.isEmpty() || markings.contains(marking)
                    || boxes.FieldByName(QStringLiteral("FK_CustomerHotel")).toInt() != AHotelCustomerNumber)
                    continue;
                const int box = boxes.FieldByName(QStringLiteral("PK_CashBox")).toInt();
                // The box has no journal row of its own here, so it is added only if one of the
                // prints stored a report for it. Otherwise a box that was idle and never reported
                // would get an empty register.
                if (std::any_of(rows.begin(), rows.end(), [&](const TJournalRow& ARow) {
                        return isPrint(ARow) && !reportOf(ARow, box).isEmpty();
                    }))
                    markings << marking;
            }
        }
        int boxId = -1;
        // Shared by all registers of the file, because a reportID must be unique in the whole file
        // and not just within its register.
        QSet<QString> reportIds;
        for (const QString& marking : markings) {
            TRegister reg;
            reg.Marking = marking;
            reg.Id = marking;
            if (reg.Id.isEmpty()) {
                // The hotel's box without a marking; else its last box, by number.
                QMap<int, std::pair<QString, QString>> byNumber;
                TCashBoxFX& boxes = TCashBoxFX::Shared();
                for (boxes.First(); !boxes.Eof(); boxes.Next())
                    if (boxes.FieldByName(QStringLiteral("FK_CustomerHotel")).toInt() == AHotelCustomerNumber)
                        byNumber.insert(boxes.FieldByName(QStringLiteral("PK_CashBox")).toInt(),
                                        {boxes.FieldByName(QStringLiteral("Name")).toString(),
                                         boxes.FieldByName(QStringLiteral("CashRegisterMarking")).toString()});
                for (const auto& [name, boxMarking] : byNumber) {
                    reg.Id = name;
                    if (boxMarking.isEmpty())
                        break;
                }
            }
            if (const int id = TCashBoxFX::GetIdByMarking(marking); id > 0)
                boxId = id;
            for (const TJournalRow& row : rows) {
                const int cbe = row["CBE"].toInt();
                const bool own = Text(row["CashRegisterMarking"]) == marking;
                // Rows of another register pass for two reasons only: a print may hold a report
                // for this box, and a withdrawal made at another box may concern a receipt signed
                // here. The register without a marking takes no foreign prints.
                if (!own && !(isPrint(row) && !marking.isEmpty()) && !Withdrawn(cbe))
                    continue;
                // A sale is written as its cash transaction and not as an event. Several rows of
                // one receipt give it once.
                if (TCashBoxFX::IsCashTransaction(cbe)) {
                    if (const auto it = receipts.constFind(row["PkInvoice"].toInt());
                        it != receipts.constEnd() && !reg.Receipts.contains(&it.value()))
                        reg.Receipts << &it.value();
                    continue;
                }
                // A receipt signed and then voided or cancelled stays in its
                // register's chain, marked void.
                if (Withdrawn(cbe))
                    if (const auto it = receipts.constFind(row["PkInvoice"].toInt());
                        it != receipts.constEnd() && it->Cancelled && !it->Signature.isEmpty() && it->Marking == marking
                        && !reg.Receipts.contains(&it.value()))
                        reg.Receipts << &it.value();
                // A withdrawal made elsewhere has done its work by now: its receipt was added
                // above, while the event itself stays with the register that recorded it.
                if (!own && !isPrint(row))
                    continue;
                TEventItem item{&row, QString(), QString(), QString(), QString()};
                const int code = EventCode(cbe);
                if (code == 13008 || code == 13009) {
                    // Looks for the report of this register's box, not of the box that printed. A
                    // print without a stored report for the box is left out as an event.
                    item.Report = reportOf(row, boxId);
                    if (item.Report.isEmpty())
                        continue;
                    // One print row can appear under several registers, so each foreign copy gets
                    // the register's id behind its event id to stay distinct.
                    if (!own)
                        item.IdSuffix = QLatin1Char('-') + reg.Id;
                    // X and Z reports are numbered apart: the kind names the file's id.
                    item.ReportId = (code == 13009 ? QStringLiteral("Z") : QStringLiteral("X"))
                                    + Text(row["OrderByField"]);
                    // Boxes may have reports of the same number. The first Z report 17 is filed as
                    // "Z17", and the one of a further register K2 as "Z17-K2".
                    if (reportIds.contains(item.ReportId))
                        item.ReportId += QLatin1Char('-') + reg.Id;
                    reportIds.insert(item.ReportId);
                    // A copied report names payment types too, and those that are predefined codes
                    // must be declared in `basics` like the receipts' own. Other values are passed
                    // over.
                    for (const QString& type : ReportValues(item.Report, QStringLiteral("paymentType")))
                        if (!PredefinedText(type).isEmpty())
                            declareCode(type);
                }
                item.Type = eventType(cbe);
                reg.Events << item;
            }
            // The receipts in the order they were signed: the chain's order.
            std::stable_sort(reg.Receipts.begin(), reg.Receipts.end(),
                             [](const TSaftReceipt* A, const TSaftReceipt* B) {
                                 // Receipts with a fiscal row come first, by rising key; those
                                 // without one follow. The sort is stable, so the latter keep the
                                 // order of the journal. Keys 0, 9 and 4 end up as 4, 9 and 0.
                                 const auto order = [](const TSaftReceipt* R) {
                                     return std::pair{R->FiscalKey > 0 ? 0 : 1, R->FiscalKey};
                                 };
                                 return order(A) < order(B);
                             });
            registers << reg;
        }
    }
    // The codes of the receipts.
    QHash<const TSaftReceipt*, QString> transTypes;
    // Goes through the receipts exactly as they will be written and declares each code they need.
    // It has to stay ahead of the writing and mirror what WriteReceipt uses: a new code written
    // there needs a declaration here.
    for (const TRegister& reg : registers)
        for (const TSaftReceipt* receipt : reg.Receipts) {
            transTypes.insert(receipt, transType(*receipt));
            for (const TSaftLine& line : receipt->Lines)
                if (line.Discount)
                    declare(QStringLiteral("08"), QStringLiteral("Discount"), QString(), QStringLiteral("Discount"));
                else
                    lineType(line);
            for (const TSaftPayment& payment : receipt->Payments)
                paymentType(payment);
            if (receipt->Tips != 0)
                declareCode(QStringLiteral("10001"));
        }
    const QVariantMap address = TEFiscalAuditFX::Address(AHotelCustomerNumber);

    // Stands outside the try block, but on a failure the half-written text is thrown away and an
    // empty array returned.
    QByteArray text;
    try {
        QXmlStreamWriter xml(&text);
        xml.setAutoFormatting(true);
        xml.setAutoFormattingIndent(2);
        xml.writeStartDocument(QStringLiteral("1.0"));
        // Must come before the first element, which then carries the declaration. Without it the
        // writer would invent a prefix for the namespace and put it before the element names.
        xml.writeDefaultNamespace(kNamespace);
        xml.writeStartElement(kNamespace, QStringLiteral("auditfile"));

        // Drops an element whose text is blank, whereas Element writes it empty. Used for the
        // parts of the file that may be missing.
        const auto optional = [&](const char* AName, const QString& AText) {
            if (!AText.trimmed().isEmpty())
                Element(xml, AName, AText.trimmed());
        };
        const QString street = Text(Value(address, "ADDRESS1"));
        const QString more = Text(Value(address, "ADDRESS2"));
        const QString city = Text(Value(address, "CityOverWrite"));
        const QString postalCode = Text(Value(address, "ZipCodeOverwrite"));
        const QString country = Text(Value(address, "CountryCode")).toUpper();
        // Only a code of two letters is written as country; otherwise the element is left out of
        // both addresses.
        const bool countryValid = country.size() == 2;
        // The hotel's address as a streetAddress, and as a postalAddress when it
        // has the city and postal code that one must carry (the sender's postal
        // address names its second line in the singular).
        const auto addresses = [&](const char* APostalMore) {
            // With all four parts blank the address is skipped as a whole, so that no element
            // holding only a country is written.
            if (!(street + more + city + postalCode).trimmed().isEmpty()) {
                xml.writeStartElement(kNamespace, QStringLiteral("streetAddress"));
                optional("streetname", street);
                optional("additionalAddressDetails", more);
                optional("city", city);
                optional("postalCode", postalCode);
                if (countryValid)
                    Element(xml, "country", country);
                xml.writeEndElement();
            }
            // A null APostalMore asks for the street address alone, as the location does.
            if (APostalMore && !city.trimmed().isEmpty() && !postalCode.trimmed().isEmpty()) {
                xml.writeStartElement(kNamespace, QStringLiteral("postalAddress"));
                optional("streetname", street);
                optional(APostalMore, more);
                Element(xml, "city", city.trimmed());
                Element(xml, "postalCode", postalCode.trimmed());
                if (countryValid)
                    Element(xml, "country", country);
                xml.writeEndElement();
            }
        };

        xml.writeStartElement(kNamespace, QStringLiteral("header"));
        Element(xml, "fiscalYear", start.date().toString(QStringLiteral("yyyy")));
        Element(xml, "startDate", DateText(start));
        Element(xml, "endDate", DateText(end));
        Element(xml, "curCode", QStringLiteral("NOK"));
        Element(xml, "dateCreated", DateText(now));
        Element(xml, "timeCreated", TimeText(now));
        Element(xml, "softwareDesc", QStringLiteral("Orvanta Vendrix"));
        const QString version = THotelSetupTX::Setting(hsSEVersionNumber, 0).trimmed();
        Element(xml, "softwareVersion", version.isEmpty() ? QCoreApplication::applicationVersion() : version);
        Element(xml, "softwareCompanyName", QStringLiteral("Lumivert AS"));
        Element(xml, "auditfileVersion", QStringLiteral("1.0"));
        Element(xml, "headerComment",
                QStringLiteral("Selection criteria: the electronic journal of %1 from %2 to %3")
                    .arg(companyName, DateText(start), DateText(end)));
        Element(xml, "userID", QString::number(UserIdNumber));
        // The hotel's company: the file's sender and its subject.
        const auto identity = [&](const char* APostalMore) {
            Element(xml, "companyIdent", company);
            Element(xml, "companyName", companyName);
            Element(xml, "taxRegistrationCountry", QStringLiteral("NO"));
            Element(xml, "taxRegIdent", company + QStringLiteral("MVA"));
            addresses(APostalMore);
        };
        xml.writeStartElement(kNamespace, QStringLiteral("auditfileSender"));
        identity("additionalAddressDetail");
        xml.writeEndElement();
        xml.writeEndElement();

        xml.writeStartElement(kNamespace, QStringLiteral("company"));
        identity("additionalAddressDetails");

        if (!rates.empty()) {
            xml.writeStartElement(kNamespace, QStringLiteral("vatCodeDetails"));
            // The vatCode written here is the one WriteReceipt gives its VAT elements, both made
            // by RateText from the same rate.
            for (const auto& [rate, standard] : rates) {
                xml.writeStartElement(kNamespace, QStringLiteral("vatCodeDetail"));
                Element(xml, "vatCode", RateText(rate));
                Element(xml, "dateOfEntry", DateText(start));
                Element(xml, "vatDesc", QStringLiteral("VAT %1 %").arg(RateText(rate)));
                Element(xml, "standardVatCode", standard);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        if (!periods.isEmpty()) {
            xml.writeStartElement(kNamespace, QStringLiteral("periods"));
            for (const TPeriod& period : periods) {
                xml.writeStartElement(kNamespace, QStringLiteral("period"));
                Element(xml, "periodNumber", QString::number(period.Number));
                Element(xml, "periodDesc",
                        QLocale::c().monthName(period.From.month()) + QLatin1Char(' ')
                            + QString::number(period.From.year()));
                Element(xml, "startDatePeriod", period.From.toString(QStringLiteral("yyyy-MM-dd")));
                Element(xml, "startTimePeriod", QStringLiteral("00:00:00"));
                Element(xml, "endDatePeriod", period.To.toString(QStringLiteral("yyyy-MM-dd")));
                Element(xml, "endTimePeriod", QStringLiteral("23:59:59"));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }

        xml.writeStartElement(kNamespace, QStringLiteral("employees"));
        for (int user : employees) {
            // A user without a row keeps his id, which the journal names.
            const QVariantMap person = TEFiscalAuditFX::Employee(user);
            // The employment date is stored as digits: "20190304" is read as 4 March 2019. A
            // missing or unreadable date becomes 1900-01-01, since the element is written for each
            // employee.
            const QDate hired = QDate::fromString(Text(Value(person, "EmploymentDate")), QStringLiteral("yyyyMMdd"));
            xml.writeStartElement(kNamespace, QStringLiteral("employee"));
            Element(xml, "empID", QString::number(user));
            Element(xml, "dateOfEntry",
                    (hired.isValid() ? hired : QDate(1900, 1, 1)).toString(QStringLiteral("yyyy-MM-dd")));
            Element(xml, "timeOfEntry", QStringLiteral("00:00:00"));
            optional("firstName", Text(Value(person, "FirstName")));
            const QString surname = Text(Value(person, "LastName"));
            Element(xml, "surName", surname.isEmpty() ? QStringLiteral("User %1").arg(user) : surname);
            const int group = TEFiscalAuditFX::UserGroup(user);
            // The group is used as an index into kRoles, so both limits are needed. Group 0 and
            // groups beyond the table get no role.
            if (group > 0 && group < int(std::size(kRoles))) {
                xml.writeStartElement(kNamespace, QStringLiteral("employeeRole"));
                Element(xml, "roleType", QLatin1String(kRoles[group]));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeStartElement(kNamespace, QStringLiteral("articles"));
        for (auto it = articleRows.constBegin(); it != articleRows.constEnd(); ++it) {
            const QDateTime entry = Value(it.value(), "Entry").toDateTime();
            xml.writeStartElement(kNamespace, QStringLiteral("article"));
            Element(xml, "artID", QString::number(it.key()));
            // Uses the same substitute date as the employees when the ware has no valid entry
            // date.
            Element(xml, "dateOfEntry", entry.isValid() ? DateText(entry) : QStringLiteral("1900-01-01"));
            Element(xml, "artGroupID", Text(Value(it.value(), "WareGroupNumber")));
            Element(xml, "artDesc", Text(Value(it.value(), "WareName")));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        if (!basics.empty()) {
            xml.writeStartElement(kNamespace, QStringLiteral("basics"));
            // The codes are complete by now. Whatever is declared after this loop no longer
            // reaches the file, although the calls would still return an id.
            for (const auto& [key, basic] : basics) {
                xml.writeStartElement(kNamespace, QStringLiteral("basic"));
                Element(xml, "basicType", basic.Type);
                Element(xml, "basicID", basic.Id);
                optional("predefinedBasicID", basic.Predefined);
                Element(xml, "basicDesc", basic.Text.isEmpty() ? basic.Id : basic.Text);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }

        // Without journal rows the file ends with its declarations, and no location or register is
        // written.
        if (!rows.isEmpty()) {
            xml.writeStartElement(kNamespace, QStringLiteral("location"));
            if (!SignedInHotelName.isEmpty())
                Element(xml, "name", SignedInHotelName);
            addresses(nullptr);
            for (const TRegister& reg : registers) {
                xml.writeStartElement(kNamespace, QStringLiteral("cashregister"));
                Element(xml, "registerID", reg.Id);
                Element(xml, "regDesc", TCashBoxFX::GetNameByMarking(reg.Id));
                for (const TEventItem& item : reg.Events) {
                    const TJournalRow& row = *item.Row;
                    const int cbe = row["CBE"].toInt();
                    const int code = EventCode(cbe);
                    const QDateTime when = row["LineDate"].toDateTime();
                    xml.writeStartElement(kNamespace, QStringLiteral("event"));
                    // The return and delivery events are read from their receipts, so
                    // their ids are the receipts' keys: they get a prefix of their own
                    // so that they never meet a stored event's id.
                    const bool ofReceipt = cbe == cbeReturnReceipt || cbe == cbeDeliveryReceipt;
                    // A stored event with LineId 88 gets "E88", or "E88-K2" as a copy under
                    // another register. The prefix of a receipt's event also holds the event's
                    // number, which keeps a return and a delivery of one receipt apart.
                    Element(xml, "eventID",
                            (ofReceipt                  ? QStringLiteral("R%1-").arg(cbe)
                             : TCashBoxFX::IsEvent(cbe) ? QStringLiteral("E")
                                                        : QString())
                                + Text(row["LineId"]) + item.IdSuffix);
                    Element(xml, "eventType", item.Type);
                    // A receipt of no number (a pre-bill, which is no receipt of the
                    // journal's receipts) names no transaction.
                    if (const QString transId = transIds.value(row["PkInvoice"].toInt()); !transId.isEmpty())
                        Element(xml, "transID", transId);
                    optional("empID", employee(row["UserIDNumber"].toInt()));
                    Element(xml, "eventDate", DateText(when));
                    Element(xml, "eventTime", TimeText(when));
                    QString eventText = Text(row["TextOverwrite"]);
                    // A price change has no readable text of its own, so one is put together from
                    // the row's fields. The text names the group, the ware, the new price and the
                    // tax; the ware's number is added only when there is one.
                    if (code == 13021) {
                        eventText = QStringLiteral("Waregroup=%1; Ware=%2; Price=%3; Tax=%4")
                                        .arg(Text(row["Waregroup"]), Text(row["TextOverwrite"]),
                                             MoneyText(row["PriceOverwrite"].toDouble()),
                                             MoneyText(row["Tax"].toDouble()));
                        if (row["WareNumber"].toInt() > 0)
                            eventText += QStringLiteral("; WareId=%1").arg(row["WareNumber"].toInt());
                    } else if (code == 13015) {
                        eventText = QStringLiteral("%1 Price=%2")
                                        .arg(Text(row["TextOverwrite"]), MoneyText(row["PriceOverwrite"].toDouble()));
                    } else if (!item.Report.isEmpty()) {
                        // The numbers of the report are in the copied document, so the text only
                        // names its kind.
                        eventText = code == 13009 ? QStringLiteral("Z report") : QStringLiteral("X report");
                    }
                    optional("eventText", eventText);
                    if (!item.Report.isEmpty())
                        CopyReport(xml, item.Report, item.ReportId);
                    xml.writeEndElement();
                }
                // The ids are looked up, not made, at this point. The line callback returns an
                // empty text for a discount, but WriteReceipt skips discounts before it asks.
                for (const TSaftReceipt* receipt : reg.Receipts)
                    WriteReceipt(
                        xml, *receipt, transIds.value(receipt->PkInvoice), transTypes.value(receipt),
                        periodOf(receipt->Created.date()),
                        [&](const TSaftLine& ALine) { return ALine.Discount ? QString() : lineType(ALine); },
                        paymentType, [&](int AWare) { return articleRows.contains(AWare); });
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement(); // company
        xml.writeEndElement(); // auditfile
        xml.writeEndDocument();
        // The writer does not throw by itself, so its error state is turned into the same
        // exception that an unfit text raises, and both end in the handler below.
        if (xml.hasError())
            throw EOrvantaException(QStringLiteral("TEFiscalAudit_NO"), QStringLiteral("FileText"),
                                    QStringLiteral("the XML writer failed"));
    } catch (const EOrvantaException& AError) {
        // Sets the reason and returns empty, which is how GenerateFile tells a failure from a
        // hotel without a customer row. Only EOrvantaException is handled here; others pass on to
        // the caller.
        Refusal = QCoreApplication::translate("TEFiscalAudit_NO", kNotMade).arg(AError.Message());
        Log().Add(letError, QStringLiteral("TEFiscalAudit_NO.FileText"), Refusal);
        return {};
    }
    return text;
}

} // namespace vendrix
