#include "cashbox/fiscal/EFiscalAudit_NO.h"

#include "cashbox/fiscal/CashBoxEventFX.h"
#include "cashbox/fiscal/EFiscalAuditFX.h"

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

namespace vendrix {

namespace {

const QString kNamespace = QStringLiteral("urn:StandardAuditFile-Taxation-CashRegister:NO");

const char* const kNoFolder = QT_TRANSLATE_NOOP(
    "TEFiscalAudit_NO",
    "No folder is set for the SAF-T file: set the export file location (hsExportFileLocation) first.");
const char* const kNotMade = QT_TRANSLATE_NOOP("TEFiscalAudit_NO", "The SAF-T file was not made: %1");

// Whether XML 1.0 can carry the character: a lone half of a surrogate pair, a
// control character other than tab and the line ends, and U+FFFE/U+FFFF cannot.
bool XmlCarries(const QString& AText)
{
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const char16_t c = AText[i].unicode();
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
    if (!XmlCarries(AText))
        throw EOrvantaException(QStringLiteral("TEFiscalAudit_NO"), QStringLiteral("FileText"),
                                QStringLiteral("the text of %1 holds a character the file cannot carry").arg(AWhere));
    return AText;
}

QString MoneyText(double AValue)
{
    return QString::number(AValue, 'f', 2);
}

QString DateText(const QDateTime& AValue)
{
    return AValue.date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString TimeText(const QDateTime& AValue)
{
    return AValue.time().toString(QStringLiteral("hh:mm:ss"));
}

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

QVariant Value(const QVariantMap& ARow, const char* AField)
{
    for (auto it = ARow.constBegin(); it != ARow.constEnd(); ++it)
        if (it.key().compare(QLatin1String(AField), Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

QString Text(const QVariant& AValue)
{
    return AValue.isNull() ? QString() : AValue.toString();
}

struct TJournalRow {
    QVariantMap Values;
    QVariant operator[](const char* AField) const { return Value(Values, AField); }
};

// One row of a customer, user, ware or stored report, by a bound key.
void Element(QXmlStreamWriter& AXml, const char* AName, const QString& AText)
{
    AXml.writeTextElement(kNamespace, QLatin1String(AName), Carried(AText, QLatin1String(AName)));
}

// Copies a stored report's document element into the file.
void CopyReport(QXmlStreamWriter& AXml, const QString& AReport)
{
    QXmlStreamReader reader(AReport);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            AXml.writeStartElement(kNamespace, reader.name().toString());
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                if (attribute.namespaceUri().isEmpty() && attribute.qualifiedName() != QLatin1String("xmlns"))
                    AXml.writeAttribute(attribute.name().toString(),
                                        Carried(attribute.value().toString(), attribute.name().toString()));
        } else if (reader.isEndElement()) {
            --depth;
            AXml.writeEndElement();
        } else if (reader.isCharacters() && !reader.isWhitespace() && depth > 0) {
            AXml.writeCharacters(Carried(reader.text().toString(), QStringLiteral("a stored report")));
        }
    }
}

// The stored report of the box by its number; X and Z reports are numbered
// apart, so the document must be of the kind asked for.
QString StoredReport(int AReportId, int ABox, bool AZReport)
{
    const QString kind = AZReport ? QStringLiteral("Z report") : QStringLiteral("X report");
    for (const QString& text : TEFiscalAuditFX::StoredReports(AReportId, ABox)) {
        QXmlStreamReader reader(text);
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == QLatin1String("reportType")) {
                if (reader.readElementText().trimmed() == kind)
                    return text;
                break;
            }
        }
    }
    return {};
}

} // namespace

bool TEFiscalAudit_NO::GenerateFile(TDataSet& ACashBox, TDataSet& AReceipt, TDataSet& APayment, TDataSet& AWare)
{
    QList<int> hotels;
    if (ACashBox.Active())
        for (ACashBox.First(); !ACashBox.Eof(); ACashBox.Next()) {
            const QVariant hotel = ACashBox.FieldByName(QStringLiteral("CustomerNumber"));
            if (!hotel.isNull() && hotel.toInt() != 0 && !hotels.contains(hotel.toInt()))
                hotels << hotel.toInt();
        }
    if (hotels.isEmpty() && SignedInHotelCustomerNumber > 0)
        hotels << SignedInHotelCustomerNumber;
    // The folder is asked for in the settings; none is guessed (a guess was "/").
    const QString folder = THotelSetupTX::Setting(hsExportFileLocation, 0).trimmed();
    Refusal.clear();
    if (folder.isEmpty())
        Refusal = QCoreApplication::translate("TEFiscalAudit_NO", kNoFolder);
    for (int hotel : hotels) {
        if (!Refusal.isEmpty())
            break;
        QString fileName;
        const QByteArray text = FileText(hotel, ACashBox, AReceipt, APayment, AWare, &fileName);
        if (text.isEmpty())
            continue;
        if (SaveFile)
            SaveFile(fileName, folder, text);
        // Each file written is an export of the journal.
        TCashBoxEventFX::WriteNow(cbeJournalExport, 0, 0, QStringLiteral("Journal export %1").arg(fileName));
    }
    if (!Refusal.isEmpty()) {
        Log().Add(letError, QStringLiteral("TEFiscalAudit_NO.GenerateFile"), Refusal);
        TDialog::MessageDLGCenter(nullptr, Refusal, mtError, TMsgDlgButtons{mbOK});
        return false;
    }
    return !hotels.isEmpty();
}

QByteArray TEFiscalAudit_NO::FileText(int AHotelCustomerNumber, TDataSet& ACashBox, TDataSet& AReceipt,
                                      TDataSet& APayment, TDataSet& AWare, QString* AFileName)
{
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
    QList<TJournalRow> rows;
    if (ACashBox.Active()) {
        const QStringList fields = ACashBox.FieldNames();
        for (ACashBox.First(); !ACashBox.Eof(); ACashBox.Next()) {
            QVariant hotel = ACashBox.FieldByName(QStringLiteral("CustomerNumber"));
            const QString marking = Text(ACashBox.FieldByName(QStringLiteral("CashRegisterMarking")));
            if (hotel.isNull() && !marking.isEmpty() && hotelOfMarking.contains(marking))
                hotel = hotelOfMarking.value(marking);
            if (!hotel.isNull() && hotel.toInt() != AHotelCustomerNumber)
                continue;
            TJournalRow row;
            for (const QString& field : fields)
                row.Values.insert(field, ACashBox.FieldByName(field));
            rows << row;
        }
    }
    const auto receipts = ByInvoice(AReceipt);
    const auto payments = ByInvoice(APayment);
    const auto wares = ByInvoice(AWare);

    QDateTime start, end;
    if (ACashBox.Active() && !ACashBox.IsEmpty()) {
        ACashBox.First();
        start = ACashBox.FieldByName(QStringLiteral("LineDate")).toDateTime();
        ACashBox.Last();
        end = ACashBox.FieldByName(QStringLiteral("LineDate")).toDateTime();
    }
    const QDateTime now = Now();
    const QString company = Digits(Text(Value(customer, "COMPANYNUMBER")));
    if (AFileName)
        *AFileName = QStringLiteral("SAF-T Cash Register_%1_%2.xml")
                         .arg(company, now.toString(QStringLiteral("yyyyMMddhhmmss")));

    QByteArray text;
    try {
        QXmlStreamWriter xml(&text);
        xml.setAutoFormatting(true);
        xml.setAutoFormattingIndent(2);
        xml.writeStartDocument(QStringLiteral("1.0"));
        xml.writeDefaultNamespace(kNamespace);
        xml.writeStartElement(kNamespace, QStringLiteral("auditfile"));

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
        Element(xml, "userID", QString::number(UserIdNumber));
        xml.writeEndElement();

        xml.writeStartElement(kNamespace, QStringLiteral("company"));
        Element(xml, "companyIdent", company);
        Element(xml, "companyName", Text(Value(customer, "LastName")));
        Element(xml, "taxRegistrationCountry", QStringLiteral("NO"));
        Element(xml, "taxRegIdent", company + QStringLiteral("MVA"));

        QList<int> employees, articles;
        for (const TJournalRow& row : rows) {
            const int user = row["UserIDNumber"].toInt();
            if (!row["UserIDNumber"].isNull() && user != 0 && !employees.contains(user))
                employees << user;
            const int ware = row["WareNumber"].toInt();
            if (!row["WareNumber"].isNull() && ware != 0 && !articles.contains(ware))
                articles << ware;
        }
        for (const auto& lines : wares)
            for (const QVariantMap& line : lines) {
                const QVariant hotel = Value(line, "HotelCustomerNumber");
                const int ware = Value(line, "WareNumber").toInt();
                if ((hotel.isNull() || hotel.toInt() == AHotelCustomerNumber) && ware != 0 && !articles.contains(ware))
                    articles << ware;
            }
        std::sort(employees.begin(), employees.end());
        std::sort(articles.begin(), articles.end());
        xml.writeStartElement(kNamespace, QStringLiteral("employees"));
        for (int user : employees) {
            const QVariantMap person = TEFiscalAuditFX::Employee(user);
            if (person.isEmpty())
                continue;
            const QDate hired = QDate::fromString(Text(Value(person, "EmploymentDate")), QStringLiteral("yyyyMMdd"));
            xml.writeStartElement(kNamespace, QStringLiteral("employee"));
            Element(xml, "empID", QString::number(user));
            Element(xml, "dateOfEntry",
                    (hired.isValid() ? hired : QDate(1900, 1, 1)).toString(QStringLiteral("yyyy-MM-dd")));
            Element(xml, "timeOfEntry", QStringLiteral("00:00:00"));
            Element(xml, "firstName", Text(Value(person, "FirstName")));
            Element(xml, "surName", Text(Value(person, "LastName")));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeStartElement(kNamespace, QStringLiteral("articles"));
        for (int ware : articles) {
            const QVariantMap article = TEFiscalAuditFX::Article(ware);
            if (article.isEmpty())
                continue;
            const QDateTime entry = Value(article, "Entry").toDateTime();
            xml.writeStartElement(kNamespace, QStringLiteral("article"));
            Element(xml, "artID", QString::number(ware));
            Element(xml, "dateOfEntry", entry.isValid() ? DateText(entry) : QStringLiteral("1900-01-01"));
            Element(xml, "artDesc", Text(Value(article, "WareName")));
            xml.writeEndElement();
        }
        xml.writeEndElement();

        if (!rows.isEmpty()) {
            const QSet<int> provisionWares = TEFiscalAuditFX::ProvisionWares();
            xml.writeStartElement(kNamespace, QStringLiteral("location"));
            if (!SignedInHotelName.isEmpty())
                Element(xml, "name", SignedInHotelName);
            // The registers in the order they first appear, each with all its rows:
            // its events, then its receipts, as the schema orders them.
            QStringList markings;
            for (const TJournalRow& row : rows)
                if (!markings.contains(Text(row["CashRegisterMarking"])))
                    markings << Text(row["CashRegisterMarking"]);
            int boxId = -1;
            for (const QString& marking : markings) {
                QString registerId = marking;
                if (registerId.isEmpty()) {
                    // The hotel's box without a marking; else its last box, by number.
                    QMap<int, std::pair<QString, QString>> byNumber;
                    TCashBoxFX& boxes = TCashBoxFX::Shared();
                    for (boxes.First(); !boxes.Eof(); boxes.Next())
                        if (boxes.FieldByName(QStringLiteral("FK_CustomerHotel")).toInt() == AHotelCustomerNumber)
                            byNumber.insert(boxes.FieldByName(QStringLiteral("PK_CashBox")).toInt(),
                                            {boxes.FieldByName(QStringLiteral("Name")).toString(),
                                             boxes.FieldByName(QStringLiteral("CashRegisterMarking")).toString()});
                    for (const auto& [name, boxMarking] : byNumber) {
                        registerId = name;
                        if (boxMarking.isEmpty())
                            break;
                    }
                }
                if (const int id = TCashBoxFX::GetIdByMarking(marking); id > 0)
                    boxId = id;
                xml.writeStartElement(kNamespace, QStringLiteral("cashregister"));
                Element(xml, "registerID", registerId);
                Element(xml, "regDesc", TCashBoxFX::GetNameByMarking(registerId));
                for (const TJournalRow& row : rows) {
                    const int cbe = row["CBE"].toInt();
                    if (Text(row["CashRegisterMarking"]) != marking || TCashBoxFX::IsCashTransaction(cbe))
                        continue;
                    const int eventType = TCashBoxFX::Cbe2EventCodes(cbe);
                    QString report;
                    if (eventType == 13008 || eventType == 13009) {
                        report = StoredReport(row["OrderByField"].toInt(), boxId, eventType == 13009);
                        if (report.isEmpty())
                            continue;
                    }
                    const QDateTime when = row["LineDate"].toDateTime();
                    xml.writeStartElement(kNamespace, QStringLiteral("event"));
                    Element(xml, "eventID",
                            (TCashBoxFX::IsEvent(cbe) ? QStringLiteral("E") : QString()) + Text(row["LineId"]));
                    Element(xml, "eventType", QString::number(eventType));
                    if (row["PkInvoice"].toInt() > 0)
                        Element(xml, "transID", Text(row["PkInvoice"]));
                    Element(xml, "empID", Text(row["UserIDNumber"]));
                    Element(xml, "eventDate", DateText(when));
                    Element(xml, "eventTime", TimeText(when));
                    QString eventText = Text(row["TextOverwrite"]);
                    if (eventType == 13021) {
                        eventText = QStringLiteral("Waregroup=%1; Ware=%2; Price=%3; Tax=%4")
                                        .arg(Text(row["Waregroup"]), Text(row["TextOverwrite"]),
                                             MoneyText(row["PriceOverwrite"].toDouble()),
                                             MoneyText(row["Tax"].toDouble()));
                        if (row["WareNumber"].toInt() > 0)
                            eventText += QStringLiteral("; WareId=%1").arg(row["WareNumber"].toInt());
                    } else if (eventType == 13015) {
                        eventText = QStringLiteral("%1 Price=%2")
                                        .arg(Text(row["TextOverwrite"]), MoneyText(row["PriceOverwrite"].toDouble()));
                    } else if (!report.isEmpty()) {
                        eventText.clear();
                    }
                    Element(xml, "eventText", eventText);
                    if (!report.isEmpty())
                        CopyReport(xml, report);
                    xml.writeEndElement();
                }
                for (const TJournalRow& row : rows) {
                    if (Text(row["CashRegisterMarking"]) != marking
                        || !TCashBoxFX::IsCashTransaction(row["CBE"].toInt()))
                        continue;
                    const int receipt = row["PkInvoice"].toInt();
                    const QVariantMap head = receipts.value(receipt).value(0);
                    const QString bill = Text(Value(head, "BillNumber"));
                    const int invoice = Value(head, "InvoiceNumber").toInt();
                    const QString user = Text(row["UserIDNumber"]);
                    const double amount = row["PriceOverwrite"].toDouble();
                    const QDateTime when = row["LineDate"].toDateTime();
                    xml.writeStartElement(kNamespace, QStringLiteral("cashtransaction"));
                    Element(xml, "nr", bill);
                    Element(xml, "transID", invoice != 0 ? QString::number(invoice) : bill);
                    Element(xml, "transAmntIn", MoneyText(amount));
                    Element(xml, "transAmntEx", MoneyText(amount - row["Tax"].toDouble()));
                    Element(xml, "amntTp", QStringLiteral("D"));
                    Element(xml, "empID", user);
                    Element(xml, "transDate", DateText(when));
                    Element(xml, "transTime", TimeText(when));
                    // A provision ware's line is the receipt's discount, which the
                    // schema orders after the sale lines.
                    QList<QVariantMap> discounts;
                    for (const QVariantMap& line : wares.value(receipt)) {
                        if (provisionWares.contains(Value(line, "WareNumber").toInt())) {
                            discounts << line;
                            continue;
                        }
                        const double price = Value(line, "Price").toDouble();
                        xml.writeStartElement(kNamespace, QStringLiteral("ctLine"));
                        Element(xml, "nr", bill);
                        Element(xml, "lineID", Text(Value(line, "Gtn")));
                        Element(xml, "lineType", QStringLiteral("11001"));
                        Element(xml, "lineAmntIn", MoneyText(price));
                        Element(xml, "lineAmntEx", MoneyText(price - Value(line, "Tax").toDouble()));
                        Element(xml, "amntTp", QStringLiteral("C"));
                        xml.writeEndElement();
                    }
                    for (const QVariantMap& line : discounts) {
                        xml.writeStartElement(kNamespace, QStringLiteral("discount"));
                        Element(xml, "dscTp", QStringLiteral("Dicount"));
                        Element(xml, "dscAmnt", MoneyText(Value(line, "Price").toDouble()));
                        Element(xml, "empID", user);
                        xml.writeEndElement();
                    }
                    for (const QVariantMap& payment : payments.value(receipt)) {
                        xml.writeStartElement(kNamespace, QStringLiteral("payment"));
                        Element(xml, "paymentType",
                                QString::number(
                                    TCashBoxFX::PaymentTypeCodes(TPaymentType(Value(payment, "PaymentType").toInt()))));
                        Element(xml, "paidAmnt", MoneyText(Value(payment, "Price").toDouble()));
                        Element(xml, "empID", user);
                        Element(xml, "curCode", QStringLiteral("NOK"));
                        Element(xml, "exchRt", QStringLiteral("1"));
                        xml.writeEndElement();
                    }
                    Element(xml, "signature", QString());
                    Element(xml, "keyVersion", QString());
                    xml.writeEndElement();
                }
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement(); // company
        xml.writeEndElement(); // auditfile
        xml.writeEndDocument();
        if (xml.hasError())
            throw EOrvantaException(QStringLiteral("TEFiscalAudit_NO"), QStringLiteral("FileText"),
                                    QStringLiteral("the XML writer failed"));
    } catch (const EOrvantaException& AError) {
        Refusal = QCoreApplication::translate("TEFiscalAudit_NO", kNotMade).arg(AError.Message());
        Log().Add(letError, QStringLiteral("TEFiscalAudit_NO.FileText"), Refusal);
        return {};
    }
    return text;
}

} // namespace vendrix
