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
//   OioublXml/N, RawOioublXml/N, OioublXmlOverRaw/N: the same for the Danish
//   OIOUBL builder of the same bill (each line with its own tax total) and a
//   plain writer of its elements
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form (the builder reads two hotel settings).

#include "BenchDatabase.h"
#include "BenchRegister.h"
#include "data/sets/BasicClient.h"
#include "einvoice/OioUbl.h"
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

// Every benchmark calls this before its timed loop, so whichever runs first pays for the pool and
// schema, and no measurement includes them. The pool has to exist before the schema update, which
// works on the database the pool was opened for.
void InitDatabase()
{
    static bool done = false;
    if (done)
        return;
    // The flag is raised before the work, so setup is attempted once per process even if one of
    // the two steps throws.
    done = true;
    InitBenchPool();
    TDatabaseSchema::Update();
}

// Turns whole cents into a TCurrency, whose units are a hundredth of a cent here: Cents(12500)
// makes 1250000 units, which is 125.00.
TCurrency Cents(qint64 ACents)
{
    return TCurrency::FromUnits(ACents * 100);
}

// A bill of ALines lines at 25, 15 and 0 %, paid on account.
struct TBill {
    // The three datasets a builder's Document takes, in the order it takes them. They are filled
    // by hand in the constructor rather than by a query, so reading them costs the same on either
    // engine.
    TBasicClient Bill{nullptr};
    TBasicClient Lines{nullptr};
    TBasicClient Payments{nullptr};

    // Defines the fields of all three datasets first, then fills the lines, and only then the bill
    // and the payment, because both of those carry the total summed over the lines. With 20 lines
    // there are 7 at 25 %, 7 at 15 % and 6 at 0 %, so the total is 7 * 125.00 + 7 * 115.00 + 6 *
    // 80.00 = 2160.00.
    explicit TBill(int ALines)
    {
        QList<TFieldDef> fields;
        CreateReceiptBillFieldDefs(fields);
        Bill.SetFields(fields);
        // One list serves all three datasets, so it is emptied between them to keep the fields of
        // one out of the next.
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
            // TCurrency is not a type QVariant knows by itself, hence fromValue here and for the
            // other amounts.
            Lines.SetFieldByName(QStringLiteral("Price"), QVariant::fromValue(Cents(gross)));
            // The net is taken out of the gross in whole cents. The three grosses are chosen so
            // that the integer division leaves no remainder: 12500 * 100 / 125 = 10000, 11500 *
            // 100 / 115 = 10000 and 8000 * 100 / 100 = 8000. A gross that does not divide evenly
            // would be cut down to the cent below.
            Lines.SetFieldByName(QStringLiteral("PriceXVat"), QVariant::fromValue(Cents(gross * 100 / (100 + rate))));
            // FromInt takes whole numbers, not units, so a rate of 25 is stored as 25.00.
            Lines.SetFieldByName(QStringLiteral("VatPercent"), QVariant::fromValue(TCurrency::FromInt(rate)));
            Lines.SetFieldByName(QStringLiteral("Text"), QStringLiteral("Line %1").arg(i + 1));
            Lines.SetFieldByName(QStringLiteral("Content"), 1);
            Lines.Post();
        }
        Bill.Append();
        // One bill serves both countries' documents, so it holds two identifiers for each party.
        // The plain Norwegian writer below reads HotelEntityID and CustomerSENumber, the plain
        // Danish one HotelSeNo and CustomerEntityID. Each name must be a field that
        // CreateReceiptBillFieldDefs defines.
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
            {"HotelSeNo", QStringLiteral("12345674")},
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
        // A single ledger payment covers the whole bill, so its total equals WaresResultPrice;
        // change one and the other has to follow.
        Payments.SetFieldByName(QStringLiteral("PaymentType"), int(ptLedger));
        Payments.SetFieldByName(QStringLiteral("Total"), QVariant::fromValue(Cents(total)));
        Payments.Post();
    }
};

// Hands out the bill of a given size, building it at the first request and keeping it until the
// process ends. Builder and plain writer therefore read the very same datasets, and they also
// share the datasets' cursors: each reader has to rewind before it reads.
TBill& Bill(int ALines)
{
    static std::map<int, std::unique_ptr<TBill>> bills;
    // operator[] adds an empty pointer for a size not seen before, which the test below then
    // fills. The reference stays valid, since a std::map does not move its elements.
    std::unique_ptr<TBill>& bill = bills[ALines];
    if (!bill)
        bill = std::make_unique<TBill>(ALines);
    return *bill;
}

// One measured unit of the builder's side: a new builder and an empty document each time, so
// nothing is carried over from the previous round. The counterpart is RawOnce.
void BuilderOnce(int ALines)
{
    TBill& bill = Bill(ALines);
    TEInvoice3NO builder;
    QByteArray document;
    // A refused bill would return early and look very fast, so anything but ynYes stops the run
    // with an exception instead of being timed.
    if (builder.Document(bill.Bill, bill.Lines, bill.Payments, {}, document) != ynYes)
        throw std::runtime_error("the builder refused the bill");
    benchmark::DoNotOptimize(document.size());
}

// The Danish counterpart of BuilderOnce on the same bill; it is compared with RawOioublOnce.
void OioublOnce(int ALines)
{
    TBill& bill = Bill(ALines);
    TEInvoice2DK builder;
    QByteArray document;
    if (builder.Document(bill.Bill, bill.Lines, bill.Payments, {}, document) != ynYes)
        throw std::runtime_error("the builder refused the bill");
    benchmark::DoNotOptimize(document.size());
}

// Reads from the row the dataset's cursor stands on, so the caller positions the set first. A null
// value comes out as an empty string, and its element is still written.
QString Text(const TDataSet& ASet, const char* AField)
{
    return ASet.FieldByName(QLatin1String(AField)).toString();
}

// The amount is formatted by the e-invoice code's own TUblWriter::Number, so a change to that
// function also moves the plain writer's time. The empty braces are the fallback for a value that
// is not an amount.
QString Amount(const TDataSet& ASet, const char* AField)
{
    return TUblWriter::Number(TCurrency::VarToCurrencyDef(ASet.FieldByName(QLatin1String(AField)), {}));
}

// The same elements with the datasets' values, nothing computed.
void RawOnce(int ALines)
{
    // The bill is fetched from the cache, so after the first round for a size only reading and
    // writing are measured.
    TBill& bill = Bill(ALines);
    TDataSet& b = bill.Bill;
    // The bill has one row, but its cursor is shared with the builder runs and may stand
    // elsewhere.
    b.First();
    QByteArray document;
    // The writer appends to the byte array through a pointer, so the array is declared first and
    // outlives it.
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    const QString currency = Text(b, "CurrencyCode");
    // The attribute has to come straight after the start element: QXmlStreamWriter accepts no
    // attributes once characters have been written.
    const auto amount = [&](const QString& AName, const QString& AValue) {
        xml.writeStartElement(AName);
        xml.writeAttribute(QStringLiteral("currencyID"), currency);
        xml.writeCharacters(AValue);
        xml.writeEndElement();
    };
    // For an element whose only content is one text element, such as cac:PartyName around
    // cbc:Name.
    const auto wrapped = [&](const QString& AOuter, const QString& AInner, const QString& AValue) {
        xml.writeStartElement(AOuter);
        xml.writeTextElement(AInner, AValue);
        xml.writeEndElement();
    };
    // Takes the names of bill fields, not values, so one lambda writes the hotel and the customer
    // from the same row. A misspelt name compiles and shows only at run time. The identifier is
    // written twice, as the endpoint and as the company number.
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
        // Opened and closed with nothing between, which the writer puts out as an empty element.
        xml.writeStartElement(QStringLiteral("cac:Contact"));
        xml.writeEndElement();
        // Closes cac:Party. writeEndElement takes no name and closes the innermost open element,
        // so each start above needs exactly one end, or everything after it nests wrongly.
        xml.writeEndElement();
    };
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Invoice"));
    // Written as an ordinary attribute; the cac: and cbc: prefixes are simply part of the names
    // passed in, and the writer's own namespace handling is not used.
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
    // The gross total as TBill stored it, 2160.00 for 20 lines; it is not summed again from the
    // lines.
    amount(QStringLiteral("cbc:PayableAmount"), Amount(b, "WaresResultPrice"));
    xml.writeEndElement();
    TDataSet& lines = bill.Lines;
    int number = 0;
    // First is needed in every round: the previous one left the cursor at the end, and without the
    // rewind no line would be written.
    for (lines.First(); !lines.Eof(); lines.Next()) {
        // Line numbers start at 1. The string is made once per line because the order line
        // reference below repeats it.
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
    // Closes the Invoice root, the last element still open at this point.
    xml.writeEndElement();
    xml.writeEndDocument();
    benchmark::DoNotOptimize(document.size());
}

// The OIOUBL elements with the datasets' values, nothing computed.
void RawOioublOnce(int ALines)
{
    // Runs like RawOnce on the same cached bill, with its own helpers because the Danish elements
    // carry scheme attributes and repeat the tax category.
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
    // Every identifier in this document names its scheme and an agency; the agency is the same
    // throughout, so only the scheme is a parameter.
    const auto id = [&](const QString& AName, const QString& AValue, const QString& AScheme) {
        xml.writeStartElement(AName);
        xml.writeAttribute(QStringLiteral("schemeID"), AScheme);
        xml.writeAttribute(QStringLiteral("schemeAgencyID"), QStringLiteral("320"));
        xml.writeCharacters(AValue);
        xml.writeEndElement();
    };
    // Written twice per line, once within the line's tax total and once within its item. Only the
    // outer element's name differs, so that is passed in. It uses the id lambda and has to be
    // declared after it.
    const auto category = [&](const QString& AOuter, const QString& APercent) {
        xml.writeStartElement(AOuter);
        id(QStringLiteral("cbc:ID"), QStringLiteral("StandardRated"),
           QStringLiteral("urn:oioubl:id:taxcategoryid-1.1"));
        xml.writeTextElement(QStringLiteral("cbc:Percent"), APercent);
        xml.writeStartElement(QStringLiteral("cac:TaxScheme"));
        id(QStringLiteral("cbc:ID"), QStringLiteral("63"), QStringLiteral("urn:oioubl:id:taxschemeid-1.1"));
        xml.writeTextElement(QStringLiteral("cbc:Name"), QStringLiteral("Moms"));
        xml.writeEndElement();
        xml.writeEndElement();
    };
    // Unlike the lambda in RawOnce, this one takes the identifier's scheme, because hotel and
    // customer are identified differently: the hotel by HotelSeNo under DK:CVR, the customer by
    // CustomerEntityID under GLN. Field and scheme belong together and have to be changed
    // together.
    const auto party = [&](const char* AName, const char* AAddress, const char* AZip, const char* ACity,
                           const char* AId, const QString& AScheme) {
        xml.writeStartElement(QStringLiteral("cac:Party"));
        id(QStringLiteral("cbc:EndpointID"), Text(b, AId), AScheme);
        xml.writeStartElement(QStringLiteral("cac:PartyName"));
        xml.writeTextElement(QStringLiteral("cbc:Name"), Text(b, AName));
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("cac:PostalAddress"));
        xml.writeTextElement(QStringLiteral("cbc:StreetName"), Text(b, AAddress));
        xml.writeTextElement(QStringLiteral("cbc:CityName"), Text(b, ACity));
        xml.writeTextElement(QStringLiteral("cbc:PostalZone"), Text(b, AZip));
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("cac:PartyLegalEntity"));
        xml.writeTextElement(QStringLiteral("cbc:RegistrationName"), Text(b, AName));
        id(QStringLiteral("cbc:CompanyID"), Text(b, AId), AScheme);
        xml.writeEndElement();
        xml.writeEndElement();
    };
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Invoice"));
    xml.writeAttribute(QStringLiteral("xmlns"),
                       QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"));
    xml.writeTextElement(QStringLiteral("cbc:UBLVersionID"), QStringLiteral("2.0"));
    xml.writeTextElement(QStringLiteral("cbc:CustomizationID"), QStringLiteral("OIOUBL-2.02"));
    xml.writeTextElement(QStringLiteral("cbc:ID"), Text(b, "ReceiptNumber"));
    xml.writeTextElement(QStringLiteral("cbc:IssueDate"),
                         b.FieldByName(QStringLiteral("Now")).toDateTime().date().toString(Qt::ISODate));
    xml.writeStartElement(QStringLiteral("cac:AccountingSupplierParty"));
    party("HotelName", "HotelAddress", "HotelZipCode", "HotelCity", "HotelSeNo", QStringLiteral("DK:CVR"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("cac:AccountingCustomerParty"));
    party("LastName", "Address", "ZipCode", "City", "CustomerEntityID", QStringLiteral("GLN"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("cac:LegalMonetaryTotal"));
    amount(QStringLiteral("cbc:PayableAmount"), Amount(b, "WaresResultPrice"));
    xml.writeEndElement();
    TDataSet& lines = bill.Lines;
    int number = 0;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        // Net and percentage are read once and reused, the net in three elements and the
        // percentage in two. RawOnce, in contrast, reads the net from the dataset for each of its
        // two uses.
        const QString net = Amount(lines, "PriceXVat");
        const QString percent = Text(lines, "VatPercent");
        xml.writeStartElement(QStringLiteral("cac:InvoiceLine"));
        xml.writeTextElement(QStringLiteral("cbc:ID"), QString::number(++number));
        xml.writeStartElement(QStringLiteral("cbc:InvoicedQuantity"));
        xml.writeAttribute(QStringLiteral("unitCode"), QStringLiteral("NPT"));
        xml.writeCharacters(Text(lines, "Pcs"));
        xml.writeEndElement();
        amount(QStringLiteral("cbc:LineExtensionAmount"), net);
        xml.writeStartElement(QStringLiteral("cac:TaxTotal"));
        amount(QStringLiteral("cbc:TaxAmount"), Amount(lines, "Price"));
        xml.writeStartElement(QStringLiteral("cac:TaxSubtotal"));
        amount(QStringLiteral("cbc:TaxableAmount"), net);
        amount(QStringLiteral("cbc:TaxAmount"), Amount(lines, "Price"));
        category(QStringLiteral("cac:TaxCategory"), percent);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("cac:Item"));
        xml.writeTextElement(QStringLiteral("cbc:Name"), Text(lines, "Text"));
        category(QStringLiteral("cac:ClassifiedTaxCategory"), percent);
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("cac:Price"));
        amount(QStringLiteral("cbc:PriceAmount"), net);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    benchmark::DoNotOptimize(document.size());
}

// The number of lines arrives as the benchmark's first argument, range(0), here and in the five
// functions that follow.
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

// The order of the two lambdas matters: the plain writer comes first and the builder second, and
// "ratio" is the second's time over the first's. If the plain writer took 100 µs and the builder
// 250 µs, the ratio would be 2.5; swapped, it would read 0.4.
void EInvoiceXmlOverRaw(benchmark::State& ABench)
{
    InitDatabase();
    const int lines = static_cast<int>(ABench.range(0));
    InTurns(
        ABench, [lines] { RawOnce(lines); }, [lines] { BuilderOnce(lines); });
}

void OioublXml(benchmark::State& ABench)
{
    InitDatabase();
    const int lines = static_cast<int>(ABench.range(0));
    for (auto _ : ABench)
        OioublOnce(lines);
}

void RawOioublXml(benchmark::State& ABench)
{
    InitDatabase();
    const int lines = static_cast<int>(ABench.range(0));
    for (auto _ : ABench)
        RawOioublOnce(lines);
}

// Same order as in EInvoiceXmlOverRaw, plain writer first, so that the Norwegian and Danish ratios
// read the same way.
void OioublXmlOverRaw(benchmark::State& ABench)
{
    InitDatabase();
    const int lines = static_cast<int>(ABench.range(0));
    InTurns(
        ABench, [lines] { RawOioublOnce(lines); }, [lines] { OioublOnce(lines); });
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    // Qt finds its SQL driver plugins through the application object, so it has to exist before
    // the first benchmark opens the pool.
    QCoreApplication app(argc, argv);
    // Two sizes a factor of ten apart show how the time grows: a cost proportional to the lines
    // rises about tenfold, while fixed work such as the header and the parties weighs less at 200
    // lines.
    for (const int lines : {20, 200}) {
        RegisterBySize("RawEInvoiceXml", RawEInvoiceXml, lines, 5, benchmark::kMicrosecond);
        RegisterBySize("EInvoiceXml", EInvoiceXml, lines, 5, benchmark::kMicrosecond);
        // The paired runs get a fixed 50 iterations, where the single ones leave the count to the
        // library.
        RegisterBySize("EInvoiceXmlOverRaw", EInvoiceXmlOverRaw, lines, 3, benchmark::kMicrosecond)->Iterations(50);
        RegisterBySize("RawOioublXml", RawOioublXml, lines, 5, benchmark::kMicrosecond);
        RegisterBySize("OioublXml", OioublXml, lines, 5, benchmark::kMicrosecond);
        RegisterBySize("OioublXmlOverRaw", OioublXmlOverRaw, lines, 3, benchmark::kMicrosecond)->Iterations(50);
    }
    // Comes last, since only benchmarks registered by now can run; the databases and bills are
    // created during this call, not before it.
    return RunBenchmarks(argc, argv);
}
