// Cost of the XML of a PEPPOL e-invoice as its lines grow.
//
//   EInvoiceXml/N: the Norwegian builder's document of a bill of N lines (three
//   VAT rates, a ledger payment) from the receipt's print datasets, prepared and
//   laid out, not written to a file
//   RawEInvoiceXml/N: the same values read from the same datasets and written
//   with a plain QXmlStreamWriter in the same elements, without the preparation
//   of the lines and the VAT table
//   EInvoiceXmlOverRaw/N: the two in turns; "ratio" is the builder's time over
//   the plain writer's time
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form (the builder reads two hotel settings).

#include "BenchDatabase.h"
#include "BenchRegister.h"
#include "data/sets/BasicClient.h"
#include "einvoice/PeppolNational.h"
#include "einvoice/UblWriter.h"
#include "receipts/ReceiptDatasets.h"
#include "schema/DatabaseSchema.h"
#include "types/PaymentType.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

void InitDatabase()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InitBenchPool();
    TDatabaseSchema::Update();
}

TCurrency Cents(qint64 ACents)
{
    return TCurrency::FromUnits(ACents * 100);
}

// A bill of ALines lines at 25, 15 and 0 %, paid on account.
struct TBill {
    TBasicClient Bill{nullptr};
    TBasicClient Lines{nullptr};
    TBasicClient Payments{nullptr};

    explicit TBill(int ALines)
    {
        QList<TFieldDef> fields;
        CreateReceiptBillFieldDefs(fields);
        Bill.SetFields(fields);
        fields.clear();
        CreateReceiptSpecFieldDefs(fields);
        Lines.SetFields(fields);
        fields.clear();
        CreateReceiptPaymentFieldDefs(fields);
        Payments.SetFields(fields);
        const int rates[] = {25, 15, 0};
        const qint64 grosses[] = {12500, 11500, 8000}; // a net of 100.00 or 80.00
        qint64 total = 0;
        for (int i = 0; i < ALines; ++i) {
            const int rate = rates[i % 3];
            const qint64 gross = grosses[i % 3];
            total += gross;
            Lines.Append();
            Lines.SetFieldByName(QStringLiteral("Date"), QDate(2026, 5, 17));
            Lines.SetFieldByName(QStringLiteral("Pcs"), 1);
            Lines.SetFieldByName(QStringLiteral("Price"), QVariant::fromValue(Cents(gross)));
            Lines.SetFieldByName(QStringLiteral("PriceXVat"), QVariant::fromValue(Cents(gross * 100 / (100 + rate))));
            Lines.SetFieldByName(QStringLiteral("VatPercent"), QVariant::fromValue(TCurrency::FromInt(rate)));
            Lines.SetFieldByName(QStringLiteral("Text"), QStringLiteral("Line %1").arg(i + 1));
            Lines.SetFieldByName(QStringLiteral("Content"), 1);
            Lines.Post();
        }
        Bill.Append();
        const std::pair<const char*, QVariant> values[] = {
            {"ReceiptNumber", QStringLiteral("5001")},
            {"Now", QDateTime(QDate(2026, 5, 18), QTime(10, 30))},
            {"CurrencyCode", QStringLiteral("NOK")},
            {"WaresResultPrice", QVariant::fromValue(Cents(total))},
            {"PaymentTermDay", 14},
            {"FolioNumber", 321},
            {"HotelName", QStringLiteral("Hotel Nord AS")},
            {"HotelAddress", QStringLiteral("Strandgata 12")},
            {"HotelZipCode", QStringLiteral("0150")},
            {"HotelCity", QStringLiteral("Oslo")},
            {"HotelCountryCode", QStringLiteral("NO")},
            {"HotelEntityID", QStringLiteral("923456783")},
            {"HotelBankAccount", QStringLiteral("12345678903")},
            {"LastName", QStringLiteral("Nordlys Consulting")},
            {"Address", QStringLiteral("Fjordveien 3")},
            {"ZipCode", QStringLiteral("5003")},
            {"City", QStringLiteral("Bergen")},
            {"CountryCode", QStringLiteral("NO")},
            {"CustomerEntityID", QStringLiteral("7080000000005")},
            {"CustomerSENumber", QStringLiteral("987654325")},
        };
        for (const auto& [field, value] : values)
            Bill.SetFieldByName(QLatin1String(field), value);
        Bill.Post();
        Payments.Append();
        Payments.SetFieldByName(QStringLiteral("PaymentType"), int(ptLedger));
        Payments.SetFieldByName(QStringLiteral("Total"), QVariant::fromValue(Cents(total)));
        Payments.Post();
    }
};

TBill& Bill(int ALines)
{
    static std::map<int, std::unique_ptr<TBill>> bills;
    std::unique_ptr<TBill>& bill = bills[ALines];
    if (!bill)
        bill = std::make_unique<TBill>(ALines);
    return *bill;
}

void BuilderOnce(int ALines)
{
    TBill& bill = Bill(ALines);
    TEInvoice3NO builder;
    QByteArray document;
    if (builder.Document(bill.Bill, bill.Lines, bill.Payments, {}, document) != ynYes)
        throw std::runtime_error("the builder refused the bill");
    benchmark::DoNotOptimize(document.size());
}

QString Text(const TDataSet& ASet, const char* AField)
{
    return ASet.FieldByName(QLatin1String(AField)).toString();
}

QString Amount(const TDataSet& ASet, const char* AField)
{
    return TUblWriter::Number(TCurrency::VarToCurrencyDef(ASet.FieldByName(QLatin1String(AField)), {}));
}

// The same elements with the datasets' values, nothing computed.
void RawOnce(int ALines)
{
    TBill& bill = Bill(ALines);
    TDataSet& b = bill.Bill;
    b.First();
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    const QString currency = Text(b, "CurrencyCode");
    const auto amount = [&](const QString& AName, const QString& AValue) {
        xml.writeStartElement(AName);
        xml.writeAttribute(QStringLiteral("currencyID"), currency);
        xml.writeCharacters(AValue);
        xml.writeEndElement();
    };
    const auto wrapped = [&](const QString& AOuter, const QString& AInner, const QString& AValue) {
        xml.writeStartElement(AOuter);
        xml.writeTextElement(AInner, AValue);
        xml.writeEndElement();
    };
    const auto party = [&](const char* AName, const char* AAddress, const char* AZip, const char* ACity,
                           const char* AId) {
        xml.writeStartElement(QStringLiteral("cac:Party"));
        xml.writeStartElement(QStringLiteral("cbc:EndpointID"));
        xml.writeAttribute(QStringLiteral("schemeID"), QStringLiteral("0192"));
        xml.writeCharacters(Text(b, AId));
        xml.writeEndElement();
        wrapped(QStringLiteral("cac:PartyName"), QStringLiteral("cbc:Name"), Text(b, AName));
        xml.writeStartElement(QStringLiteral("cac:PostalAddress"));
        xml.writeTextElement(QStringLiteral("cbc:StreetName"), Text(b, AAddress));
        xml.writeTextElement(QStringLiteral("cbc:CityName"), Text(b, ACity));
        xml.writeTextElement(QStringLiteral("cbc:PostalZone"), Text(b, AZip));
        wrapped(QStringLiteral("cac:Country"), QStringLiteral("cbc:IdentificationCode"), QStringLiteral("NO"));
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("cac:PartyLegalEntity"));
        xml.writeTextElement(QStringLiteral("cbc:RegistrationName"), Text(b, AName));
        xml.writeTextElement(QStringLiteral("cbc:CompanyID"), Text(b, AId));
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("cac:Contact"));
        xml.writeEndElement();
        xml.writeEndElement();
    };
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Invoice"));
    xml.writeAttribute(QStringLiteral("xmlns"),
                       QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"));
    xml.writeTextElement(QStringLiteral("cbc:ID"), Text(b, "ReceiptNumber"));
    xml.writeTextElement(QStringLiteral("cbc:IssueDate"),
                         b.FieldByName(QStringLiteral("Now")).toDateTime().date().toString(Qt::ISODate));
    xml.writeTextElement(QStringLiteral("cbc:DocumentCurrencyCode"), currency);
    xml.writeStartElement(QStringLiteral("cac:AccountingSupplierParty"));
    party("HotelName", "HotelAddress", "HotelZipCode", "HotelCity", "HotelEntityID");
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("cac:AccountingCustomerParty"));
    party("LastName", "Address", "ZipCode", "City", "CustomerSENumber");
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("cac:LegalMonetaryTotal"));
    amount(QStringLiteral("cbc:PayableAmount"), Amount(b, "WaresResultPrice"));
    xml.writeEndElement();
    TDataSet& lines = bill.Lines;
    int number = 0;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const QString id = QString::number(++number);
        xml.writeStartElement(QStringLiteral("cac:InvoiceLine"));
        xml.writeTextElement(QStringLiteral("cbc:ID"), id);
        xml.writeStartElement(QStringLiteral("cbc:InvoicedQuantity"));
        xml.writeAttribute(QStringLiteral("unitCode"), QStringLiteral("NPT"));
        xml.writeCharacters(Text(lines, "Pcs"));
        xml.writeEndElement();
        amount(QStringLiteral("cbc:LineExtensionAmount"), Amount(lines, "PriceXVat"));
        wrapped(QStringLiteral("cac:OrderLineReference"), QStringLiteral("cbc:LineID"), id);
        xml.writeStartElement(QStringLiteral("cac:Item"));
        xml.writeTextElement(QStringLiteral("cbc:Name"), Text(lines, "Text"));
        xml.writeStartElement(QStringLiteral("cac:ClassifiedTaxCategory"));
        xml.writeTextElement(QStringLiteral("cbc:ID"), QStringLiteral("S"));
        xml.writeTextElement(QStringLiteral("cbc:Percent"), Text(lines, "VatPercent"));
        wrapped(QStringLiteral("cac:TaxScheme"), QStringLiteral("cbc:ID"), QStringLiteral("VAT"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("cac:Price"));
        amount(QStringLiteral("cbc:PriceAmount"), Amount(lines, "PriceXVat"));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    benchmark::DoNotOptimize(document.size());
}

void EInvoiceXml(benchmark::State& ABench)
{
    InitDatabase();
    const int lines = static_cast<int>(ABench.range(0));
    for (auto _ : ABench)
        BuilderOnce(lines);
}

void RawEInvoiceXml(benchmark::State& ABench)
{
    InitDatabase();
    const int lines = static_cast<int>(ABench.range(0));
    for (auto _ : ABench)
        RawOnce(lines);
}

void EInvoiceXmlOverRaw(benchmark::State& ABench)
{
    InitDatabase();
    const int lines = static_cast<int>(ABench.range(0));
    InTurns(
        ABench, [lines] { RawOnce(lines); }, [lines] { BuilderOnce(lines); });
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    for (const int lines : {20, 200}) {
        RegisterBySize("RawEInvoiceXml", RawEInvoiceXml, lines, 5, benchmark::kMicrosecond);
        RegisterBySize("EInvoiceXml", EInvoiceXml, lines, 5, benchmark::kMicrosecond);
        RegisterBySize("EInvoiceXmlOverRaw", EInvoiceXmlOverRaw, lines, 3, benchmark::kMicrosecond)->Iterations(50);
    }
    return RunBenchmarks(argc, argv);
}
