// Bills of a Norwegian and a Swedish hotel written as PEPPOL BIS Billing 3.0
// files by the builders the program registers: an invoice of three VAT rates, a
// credit note of a return, an attached bill, a giro (KID) payment and the
// customer identifier forms. The files are the receipt's print datasets in the
// shapes the receipt output hands over; every amount is checked against a recount
// of what was sold, and every file against the UBL 2.1 schema and the CEN and
// PEPPOL rules (with the Norwegian and Swedish national rules) as published.

#include "customers/CustomerDbFixture.h"
#include "data/sets/BasicClient.h"
#include "einvoice/EInvoiceBase.h"
#include "einvoice/UblWriter.h"
#include "receipts/ReceiptDatasets.h"
#include "receipts/ReceiptMX.h"
#include "receipts/output/EInvoiceBuilders.h"
#include "receipts/output/ReceiptCX.h"
#include "support/GoldenFile.h"
#include "OioublFileChecks.h"
#include "PeppolFileChecks.h"
#include "types/PaymentType.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>

namespace vendrix {

namespace {

using namespace peppol_checks;

// The file folder is stored under this number and Fill writes the same number as the bill's
// HotelCustomerNumber; the two must agree for the files to land in the fixture's folder.
constexpr int kHotelCustomer = 1; // the local hotel, hotel number 1

// One line sold: gross unit price in cents and the VAT rate.
struct TSold {
    // UTF-8 text, read with fromUtf8 because of names such as "Övernattning".
    const char* Text;
    // Positive also for a return: the sign comes from the ASign given to Fill and Recount.
    int Pieces;
    // Choose prices that split without a remainder, since the net is an integer division: 115000
    // at 15 % gives 100000, and 31250 at 25 % gives 25000.
    qint64 UnitCents;
    int Rate;
};

// The two numbers as the bill carries them, in CustomerEntityID and CustomerSENumber. An empty
// string stands for a customer without that number.
struct TCustomerIds {
    const char* EntityId;
    const char* SeNumber;
};

// The cases are filled by position, so a new member belongs at the end; put elsewhere, it would
// shift the values of existing cases.
struct TBillCase {
    const char* Name;
    // One of the eic country codes. It picks the builder in Generate and the hotel's currency,
    // address and bank in Fill.
    int Country;
    std::vector<TSold> Lines;
    qint64 PrepaidCents = 0; // paid in cash beside the ledger
    // A GLN and a Norwegian organisation number. Swedish bills replace them with numbers of their
    // own form.
    TCustomerIds Customer{"7080000000005", "987654325"};
    bool Giro = false;
    bool Attachment = false;
};

// The recount of a bill from what it sold: per rate the net of the gross lines
// and its VAT, all in cents.
struct TRecount {
    // Keyed by rate, so lines that share a rate become one sum, as the VAT breakdown of the file
    // has them.
    std::map<int, qint64> Net;
    std::map<int, qint64> Tax;
    qint64 Gross = 0;
};

// Works from the sold lines alone and never reads the datasets or the file, so it can contradict
// the builder. ASign -1 turns the sale into a return.
TRecount Recount(const std::vector<TSold>& ALines, int ASign)
{
    TRecount r;
    for (const TSold& s : ALines) {
        const qint64 gross = s.UnitCents * s.Pieces * ASign;
        r.Gross += gross;
        // The test's prices are exact at every rate: gross = net × (100 + rate) / 100.
        const qint64 net = gross * 100 / (100 + s.Rate);
        // A rate not seen before starts at zero. In kThreeRates, dinner adds 75000 and wine 40000,
        // which makes 115000 at 25 %.
        r.Net[s.Rate] += net;
    }
    // VAT is taken from the summed net of a rate, not line by line: 115000 × 25 gives 28750.
    // Adding 50 rounds half a cent up for sums of zero or more; the tests compare the VAT of
    // positive recounts, and Fill takes just the gross from a negative one.
    for (auto& [rate, net] : r.Net)
        r.Tax[rate] = (net * rate + 50) / 100;
    return r;
}

// TCurrency counts in ten-thousandths, so one cent is 100 units: 115000 cents become 11500000
// units, which is 1150.00.
TCurrency Cents(qint64 ACents)
{
    return TCurrency::FromUnits(ACents * 100);
}

// A dataset field takes a QVariant, and TCurrency has to be wrapped explicitly to travel in one.
QVariant Money(qint64 ACents)
{
    return QVariant::fromValue(Cents(ACents));
}

// A test calls Fill to make the three datasets, Generate to have a builder write them into the
// folder, and Take to fetch the file. Fill must come first, because the dataset pointers are null
// until then; a test may alter the datasets between Fill and Generate.
class EInvoicePeppol : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // Sends the builders' files to this test's own folder, where Written and Take look for
        // them.
        THotelSetupTX::SetSetting(hsEInvoiceFilePath, folder.path(), kHotelCustomer);
    }

    // The print datasets of a bill of the case, as the receipt makes them.
    void Fill(const TBillCase& ACase, int ASign = 1)
    {
        // New datasets on every call, so nothing of an earlier bill remains. References taken
        // before a call to Fill are dangling after it.
        billSet = std::make_unique<TBasicClient>(nullptr);
        lineSet = std::make_unique<TBasicClient>(nullptr);
        paymentSet = std::make_unique<TBasicClient>(nullptr);
        TBasicClient& bill = *billSet;
        TBasicClient& lines = *lineSet;
        TBasicClient& payments = *paymentSet;
        // The list serves three datasets in turn and is emptied in between, so that no dataset
        // gets the fields of the one before.
        QList<TFieldDef> fields;
        CreateReceiptBillFieldDefs(fields);
        bill.SetFields(fields);
        fields.clear();
        CreateReceiptSpecFieldDefs(fields);
        lines.SetFields(fields);
        fields.clear();
        CreateReceiptPaymentFieldDefs(fields);
        payments.SetFields(fields);
        // Signed like the bill. Its gross is the bill's total and the payments' total, which keeps
        // the bill in balance unless a test changes it.
        const TRecount recount = Recount(ACase.Lines, ASign);
        // Every other country gets the Norwegian values; the parties test replaces those that a
        // Danish bill needs differently.
        const bool sweden = ACase.Country == eicSweden;
        bill.Append();
        // Both hotel numbers are set for either country, so a builder that takes the wrong one is
        // noticed: the Norwegian files must show HotelEntityID, the Swedish ones HotelSeNo. The
        // dates are fixed, since the files are compared with stored copies. A return is number
        // 5002 and refers to invoice 5001.
        const std::pair<const char*, QVariant> values[] = {
            {"ReceiptNumber", ASign < 0 ? QStringLiteral("5002") : QStringLiteral("5001")},
            {"HotelNumber", 1},
            {"HotelCustomerNumber", kHotelCustomer},
            {"CustomerNumber", 0},
            {"Now", QDateTime(QDate(2026, 5, 18), QTime(10, 30))},
            {"CurrencyCode", sweden ? QStringLiteral("SEK") : QStringLiteral("NOK")},
            {"WaresResultPrice", Money(recount.Gross)},
            {"PaymentResultPrice", Money(recount.Gross)},
            {"ArrivalDate", QDate(2026, 5, 16)},
            {"DepartureDate", QDate(2026, 5, 18)},
            {"PaymentTermDay", 14},
            {"RequisitionNumber", QStringLiteral("PO-4711")},
            {"FolioNumber", 321},
            {"InvoiceNumberRelated", ASign < 0 ? QStringLiteral("5001") : QString()},
            {"GuestFirstName", QStringLiteral("Lars")},
            {"GuestLastName", QStringLiteral("Hansen")},
            {"UserFullName", QStringLiteral("Kari Nordmann")},
            {"HotelName", sweden ? QStringLiteral("Hotell Norr AB") : QStringLiteral("Hotel Nord AS")},
            {"HotelAddress", sweden ? QStringLiteral("Storgatan 1") : QStringLiteral("Strandgata 12")},
            {"HotelZipCode", sweden ? QStringLiteral("11122") : QStringLiteral("0150")},
            {"HotelCity", sweden ? QStringLiteral("Stockholm") : QStringLiteral("Oslo")},
            {"HotelCountryCode", sweden ? QStringLiteral("SE") : QStringLiteral("NO")},
            {"HotelPhone", sweden ? QStringLiteral("+46 8 123 45 67") : QStringLiteral("+47 22 33 44 55")},
            {"HotelEmail", QStringLiteral("post@hotel.example")},
            {"HotelEntityID", QStringLiteral("923456783")},
            {"HotelSeNo", QStringLiteral("556677-8899")},
            {"HotelBankAccount", sweden ? QStringLiteral("SE4550000000058398257466") : QStringLiteral("12345678903")},
            {"HotelBankID", sweden ? QStringLiteral("ESSESESS") : QStringLiteral("DNBANOKK")},
            {"GiroIdentificationNumber", ACase.Giro ? QStringLiteral("0005001") : QString()},
            {"CreditorNumber", ACase.Giro ? QStringLiteral("12345678") : QString()},
            {"FirstName", QString()},
            {"LastName", QStringLiteral("Nordlys Consulting")},
            {"Attention", QStringLiteral("Lars Hansen")},
            // The customer is in Norway for either hotel: its address keeps its own country.
            {"Address", QStringLiteral("Fjordveien 3")},
            {"Address1", QStringLiteral("Building B")},
            {"ZipCode", QStringLiteral("5003")},
            {"City", QStringLiteral("Bergen")},
            {"CountryCode", QStringLiteral("NO")},
            {"Phone", QStringLiteral("55 66 77 88")},
            {"Email", QStringLiteral("invoice@nordlys.example")},
            {"CustomerEntityID", QString::fromLatin1(ACase.Customer.EntityId)},
            {"CustomerSENumber", QString::fromLatin1(ACase.Customer.SeNumber)},
        };
        for (const auto& [field, value] : values)
            bill.SetFieldByName(QLatin1String(field), value);
        bill.Post();
        for (const TSold& s : ACase.Lines) {
            // The same split as in Recount: two nights at 1150.00 give 2300.00 gross, 2000.00 net
            // and 300.00 VAT. On a return the pieces and all three amounts are negative.
            const qint64 gross = s.UnitCents * s.Pieces * ASign;
            const qint64 net = gross * 100 / (100 + s.Rate);
            lines.Append();
            lines.SetFieldByName(QStringLiteral("Date"), QDate(2026, 5, 17));
            lines.SetFieldByName(QStringLiteral("Pcs"), s.Pieces * ASign);
            lines.SetFieldByName(QStringLiteral("Price"), Money(gross));
            lines.SetFieldByName(QStringLiteral("PriceXVat"), Money(net));
            lines.SetFieldByName(QStringLiteral("PriceVat"), Money(gross - net));
            lines.SetFieldByName(QStringLiteral("VatPercent"), QVariant::fromValue(TCurrency::FromInt(s.Rate)));
            lines.SetFieldByName(QStringLiteral("Text"), QString::fromUtf8(s.Text));
            // Content 1 marks a line that was sold; the heading added after the loop has 3 and no
            // amounts.
            lines.SetFieldByName(QStringLiteral("Content"), 1);
            lines.Post();
        }
        // A line of the itemisation's heading only: never an invoice line.
        lines.Append();
        lines.SetFieldByName(QStringLiteral("Text"), QStringLiteral("Room 107"));
        lines.SetFieldByName(QStringLiteral("Content"), 3);
        lines.Post();
        // The cash part comes on top of the ledger row below, which takes the remainder: 4537.50
        // with 200.00 in cash leaves 4337.50. Without cash, the ledger row is the first and only
        // payment, which the balance test relies on.
        if (ACase.PrepaidCents != 0)
            Payment(ptCash, ACase.PrepaidCents * ASign);
        Payment(ptLedger, recount.Gross - ACase.PrepaidCents * ASign);
    }

    // Sets the type and the amount and nothing more. That the payment has no moment of its own
    // matters to the Danish case, which expects the bill's day as the day paid.
    void Payment(TPaymentType AType, qint64 ACents)
    {
        paymentSet->Append();
        paymentSet->SetFieldByName(QStringLiteral("PaymentType"), int(AType));
        paymentSet->SetFieldByName(QStringLiteral("Total"), Money(ACents));
        paymentSet->Post();
    }

    // The tests see three results: ynYes when the file is written, ynNo when the totals do not
    // balance or an attachment cannot be read, and ynUndefined when the ledger payment or a
    // party's identifier is missing.
    TYesNo Generate(int ACountry, const QStringList& AAttachments = {}, QString* AError = nullptr)
    {
        // A new builder for each bill, so an error message cannot stem from an earlier one.
        std::unique_ptr<IEInvoiceBuilder> builder = TEInvoiceBuilders::Create(ACountry);
        EXPECT_TRUE(builder) << "no builder is installed for country " << ACountry;
        // ASSERT_TRUE cannot be used in a function that returns a value, so the missing builder is
        // reported above and left here before it is dereferenced.
        if (!builder)
            return ynUndefined;
        const TYesNo result = builder->GenerateDoc(*billSet, *lineSet, *paymentSet, AAttachments);
        if (AError)
            *AError = builder->ErrorMessage();
        return result;
    }

    // Hidden files are listed too, so that a leftover temporary file with a leading dot would show
    // up.
    QStringList Written() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    // Reading also removes the file: the next bill often has the same number, and Written must
    // then show the new file alone. A file that cannot be opened fails the test and gives an empty
    // text.
    QByteArray Take(const QString& AReceipt)
    {
        QFile file(QDir(folder.path()).filePath(TeInvoice::DocumentFileName(AReceipt)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray text = file.readAll();
        file.remove();
        return text;
    }

    QTemporaryDir folder;
    std::unique_ptr<TBasicClient> billSet, lineSet, paymentSet;
};

using EInvoiceParties = EInvoicePeppol;

// Gross 2300.00 + 937.50 + 500.00 + 800.00 = 4537.50. Net is 2000.00 at 15 %, 1150.00 at 25 % and
// 800.00 at 0 %, with VAT of 300.00, 287.50 and 0.00.
const std::vector<TSold> kThreeRates = {
    {"Overnight stay", 2, 115000, 15}, // 1150.00 a night at 15 %
    {"Dinner", 3, 31250, 25},          // 312.50 at 25 %
    {"Wine", 1, 50000, 25},
    {"Conference fee", 1, 80000, 0},
};
// Gross 3977.50, made of 3550.00 net, 240.00 VAT at 12 % and 187.50 at 25 %.
const std::vector<TSold> kSwedishRates = {
    {"Övernattning", 2, 112000, 12}, // 1120.00 a night at 12 %
    {"Middag", 3, 31250, 25},
    {"Konferensavgift", 1, 80000, 0},
};

} // namespace

// Every case is written three times, once under the test's own locale and twice under foreign
// ones, and the three texts must be the same. The copies of the first round are kept for the rule
// check after the loop.
TEST_F(EInvoicePeppol, EachBillIsAValidFileWithTheRecountsAmountsAndTheGoldenOneUnderAnyLocale)
{
    // The giro case also has 200.00 paid in cash, so it covers the prepaid amount as well. The
    // Swedish customers have no entity number, which leaves the organisation number to serve as
    // the electronic address.
    const TBillCase cases[] = {
        {"no_invoice", eicNorway, kThreeRates},
        {"no_credit_note", eicNorway, {{"Overnight stay", 1, 115000, 15}, {"Dinner", 2, 31250, 25}}},
        {"no_attachment", eicNorway, {{"Dinner", 2, 31250, 25}}, 0, {"7080000000005", "987654325"}, false, true},
        {"no_giro", eicNorway, kThreeRates, 20000, {"7080000000005", "987654325"}, true},
        {"se_invoice", eicSweden, kSwedishRates, 0, {"", "556123-4567"}},
        {"se_credit_note", eicSweden, {{"Middag", 2, 31250, 25}}, 0, {"", "556123-4567"}},
    };
    // Kept apart from the fixture's folder, so the copies do not appear in Written.
    QTemporaryDir checked;
    ASSERT_TRUE(checked.isValid());
    const QByteArray pdfBytes = QByteArrayLiteral("%PDF-1.4\n% the bill\n%%EOF\n");
    {
        // The attachment lies in a directory of its own for the same reason: Written must list
        // nothing but the e-invoice.
        QTemporaryDir attachments;
        const QString attachment = QDir(attachments.path()).filePath(QStringLiteral("Bill 5001.pdf"));
        QFile file(attachment);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pdfBytes) == pdfBytes.size());
        // Closing flushes the bytes before a builder reads the file by its path.
        file.close();
        QDir(checked.path()).mkpath(QStringLiteral("files"));
        const QString files = QDir(checked.path()).filePath(QStringLiteral("files"));
        for (const TBillCase& c : cases) {
            SCOPED_TRACE(c.Name);
            // The name decides it: "credit" in a case's name makes the bill a return with number
            // 5002. A new credit note case needs that word in its name.
            const bool credit = QByteArray(c.Name).contains("credit");
            const int sign = credit ? -1 : 1;
            Fill(c, sign);
            const QStringList list = c.Attachment ? QStringList{attachment} : QStringList{};
            ASSERT_EQ(Generate(c.Country, list), ynYes);
            // Must come before Take, which removes the file.
            EXPECT_EQ(Written(), QStringList{TeInvoice::DocumentFileName(credit ? QStringLiteral("5002")
                                                                                : QStringLiteral("5001"))})
                << "one file under its name, no temporary one left";
            const QByteArray text = Take(credit ? QStringLiteral("5002") : QStringLiteral("5001"));

            // The amounts are the recount's, made positive on a credit note.
            const TRecount r = Recount(c.Lines, 1);
            const TFileValues v = Read(text);
            EXPECT_EQ(v.Root, credit ? QStringLiteral("CreditNote") : QStringLiteral("Invoice"));
            // The document's sums are built up from the rates. For kThreeRates: net 3950.00 and
            // VAT 587.50, together the gross of 4537.50.
            qint64 net = 0;
            qint64 tax = 0;
            for (const auto& [rate, amount] : r.Net) {
                net += amount;
                tax += r.Tax.at(rate);
                EXPECT_EQ(v.TaxableByPercent.at(QString::number(rate)), TUblWriter::Number(Cents(amount))) << rate;
                EXPECT_EQ(v.TaxByPercent.at(QString::number(rate)), TUblWriter::Number(Cents(r.Tax.at(rate)))) << rate;
            }
            EXPECT_EQ(v.TaxTotal, TUblWriter::Number(Cents(tax)));
            EXPECT_EQ(v.Totals.at(QStringLiteral("LineExtensionAmount")), TUblWriter::Number(Cents(net)));
            EXPECT_EQ(v.Totals.at(QStringLiteral("TaxInclusiveAmount")), TUblWriter::Number(Cents(r.Gross)));
            // What was paid beforehand is taken off: 4537.50 less 200.00 leaves 4337.50 on the
            // giro case.
            EXPECT_EQ(v.Totals.at(QStringLiteral("PayableAmount")),
                      TUblWriter::Number(Cents(r.Gross - c.PrepaidCents)));
            // Without a prepayment the element is absent, not zero.
            EXPECT_EQ(v.Totals.count(QStringLiteral("PrepaidAmount")), c.PrepaidCents != 0 ? 1u : 0u);
            EXPECT_EQ(v.Lines, int(c.Lines.size())) << "the heading line is left out";

            // The identifiers and the payment means of the country.
            if (c.Country == eicNorway) {
                // The hotel comes first and the customer second. The customer's GLN (0088) is the
                // electronic address, while the organisation number (0192) is the legal
                // identifier.
                EXPECT_EQ(v.EndpointIds,
                          (QStringList{QStringLiteral("0192:923456783"), QStringLiteral("0088:7080000000005")}));
                EXPECT_EQ(v.LegalIds,
                          (QStringList{QStringLiteral("0192:923456783"), QStringLiteral("0192:987654325")}));
            } else {
                // The numbers are stored with a dash, 556677-8899 and 556123-4567, and written as
                // digits alone.
                EXPECT_EQ(v.EndpointIds,
                          (QStringList{QStringLiteral("0007:5566778899"), QStringLiteral("0007:5561234567")}));
                EXPECT_EQ(v.LegalIds,
                          (QStringList{QStringLiteral("0007:5566778899"), QStringLiteral("0007:5561234567")}));
            }
            // The order of the branches matters: a credit note has no payment means whatever the
            // country, and a giro bill shows the creditor number in place of the hotel's bank
            // account.
            if (credit)
                EXPECT_EQ(v.PaymentMeansCode, QString()) << "a credit note has no payment means";
            else if (c.Giro)
                EXPECT_EQ(QStringList({v.PaymentMeansCode, v.PaymentId, v.Account, v.Branch}),
                          QStringList({QStringLiteral("42"), QStringLiteral("0005001"), QStringLiteral("12345678"),
                                       QStringLiteral("NO:BANKGIRO")}));
            else if (c.Country == eicNorway)
                EXPECT_EQ(
                    QStringList({v.PaymentMeansCode, v.Account, v.Branch}),
                    QStringList({QStringLiteral("31"), QStringLiteral("12345678903"), QStringLiteral("DNBANOKK")}));
            else
                EXPECT_EQ(QStringList({v.PaymentMeansCode, v.Account, v.Branch}),
                          QStringList({QStringLiteral("30"), QStringLiteral("SE4550000000058398257466"),
                                       QStringLiteral("ESSESESS")}));
            // Without an attachment the text is empty and decodes to nothing, so one comparison
            // covers both kinds of bill.
            EXPECT_EQ(QByteArray::fromBase64(v.Attachment.toLatin1()), c.Attachment ? pdfBytes : QByteArray());

            // The lambda stores the text and returns its path. Its QFile is closed on return, so
            // the schema check reads a complete file; the same copy is read again by the rule
            // check after the loop.
            EXPECT_EQ(SchemaErrors(
                          [&] {
                              const QString path = QDir(files).filePath(QLatin1String(c.Name) + QStringLiteral(".xml"));
                              QFile out(path);
                              EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(text) == text.size());
                              return path;
                          }(),
                          credit),
                      QString());
            EXPECT_TRUE(TGoldenCase(QStringLiteral("einvoice"), QString())
                            .Matches(text, QLatin1String(c.Name) + QStringLiteral(".xml")));
            // Norwegian writes a decimal comma and Turkish pairs the letter i differently in upper
            // and lower case. Either would change the text if a number or a code were formatted by
            // the locale.
            for (const char* locale : {"nb_NO.UTF-8", "tr_TR.UTF-8"}) {
                TForeignLocale foreign(locale);
                ASSERT_TRUE(foreign.Available()) << locale;
                // The bill is filled again, so that the datasets too are made under the foreign
                // locale.
                Fill(c, sign);
                ASSERT_EQ(Generate(c.Country, list), ynYes) << locale;
                EXPECT_EQ(Take(credit ? QStringLiteral("5002") : QStringLiteral("5001")), text) << locale;
            }
        }
        // Every file against the published rules, the national ones included.
        for (const char* stylesheet : {"CEN-EN16931-UBL.xslt", "PEPPOL-EN16931-UBL.xslt"}) {
            // Kept apart from the findings: an empty list of broken rules proves nothing if the
            // check itself did not run.
            QString runError;
            EXPECT_EQ(FatalAsserts(files, QLatin1String(stylesheet), runError), QStringList()) << stylesheet;
            EXPECT_EQ(runError, QString()) << stylesheet;
        }
        // The check sees a fault: a Norwegian VAT number whose check digit is wrong.
        QFile good(QDir(files).filePath(QStringLiteral("no_invoice.xml")));
        ASSERT_TRUE(good.open(QIODevice::ReadOnly));
        QByteArray broken = good.readAll();
        // The check digit follows modulus 11: 92345678 with the weights 3, 2, 7, 6, 5, 4, 3, 2
        // sums to 162, which leaves 8, and 11 − 8 = 3. A last digit of 4 therefore breaks the rule
        // and nothing else in the file changes.
        broken.replace("NO923456783MVA", "NO923456784MVA");
        // A folder of its own, since the check takes a whole folder and exactly one finding is
        // expected.
        const QString faulty = QDir(checked.path()).filePath(QStringLiteral("faulty"));
        QDir().mkpath(faulty);
        QFile out(QDir(faulty).filePath(QStringLiteral("no_invoice.xml")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(broken) == broken.size());
        out.close();
        QString runError;
        const QStringList fatal = FatalAsserts(faulty, QStringLiteral("PEPPOL-EN16931-UBL.xslt"), runError);
        // Stops here unless there is one finding, because first() below needs an element.
        ASSERT_EQ(fatal.size(), 1) << fatal.join(QLatin1Char('\n')).toStdString() << runError.toStdString();
        EXPECT_TRUE(fatal.first().startsWith(QStringLiteral("no_invoice.xml: NO-R-001 ")))
            << fatal.first().toStdString();
    }
}

// The form of a number, not just the field it stands in, decides its scheme: nine digits in the
// entity field are taken as an organisation number, thirteen as a GLN.
TEST_F(EInvoicePeppol, TheCustomersIdentifiersTakeTheirSchemeByTheirForm)
{
    struct Case {
        const char* Why;
        int Country;
        TCustomerIds Ids;
        // Scheme and number joined by a colon: 0088 for a GLN, 0192 for a Norwegian and 0007 for a
        // Swedish organisation number.
        const char* Endpoint;
        const char* Legal;
    };
    // Blanks, the dash and the letters around a number are dropped: "NO 987654325 MVA" becomes
    // 987654325. When one of the two numbers is missing, the other serves in both places.
    const Case cases[] = {
        {"a 9-digit entity alone is the organisation number",
         eicNorway,
         {"987 654 325", ""},
         "0192:987654325",
         "0192:987654325"},
        {"a GLN and an organisation number",
         eicNorway,
         {"7080000000005", "NO 987654325 MVA"},
         "0088:7080000000005",
         "0192:987654325"},
        {"a GLN alone", eicNorway, {"7080000000005", ""}, "0088:7080000000005", "0088:7080000000005"},
        {"a Swedish organisation number alone", eicSweden, {"", "556123-4567"}, "0007:5561234567", "0007:5561234567"},
        {"a Swedish GLN and organisation number",
         eicSweden,
         {"7300000000004", "5561234567"},
         "0088:7300000000004",
         "0007:5561234567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // One line of 625.00 at 25 %, which is 500.00 net; the amounts play no part here. Fill
        // does not use the name, so the reason can stand in its place.
        TBillCase bill{c.Why, c.Country, {{"Middag", 2, 31250, 25}}};
        bill.Customer = c.Ids;
        Fill(bill);
        ASSERT_EQ(Generate(c.Country), ynYes);
        const TFileValues v = Read(Take(QStringLiteral("5001")));
        // The sizes are asserted before index 1 is read. Index 0 is the hotel.
        ASSERT_EQ(v.EndpointIds.size(), 2);
        EXPECT_EQ(v.EndpointIds.at(1), QLatin1String(c.Endpoint));
        ASSERT_EQ(v.LegalIds.size(), 2);
        EXPECT_EQ(v.LegalIds.at(1), QLatin1String(c.Legal));
    }
}

// Each case starts from a bill that would be accepted and spoils one thing, so the refusal can
// have no other cause.
TEST_F(EInvoicePeppol, ABillThatDoesNotBalanceOrHasNoLedgerPartOrAnUnreadableAttachmentWritesNoFile)
{
    struct Case {
        const char* Why;
        qint64 BillOffCents; // the bill's total against what it sold
        // False turns the bill's only payment into a card payment; the total stays as it was.
        bool Ledger;
        bool MissingAttachment;
        TYesNo Result;
    };
    // Four lines: the rounding of the lines allows two cents either way.
    const Case cases[] = {
        {"in balance", 0, true, false, ynYes},
        {"two cents below, within the lines' rounding", -2, true, false, ynYes},
        {"two cents above", 2, true, false, ynYes},
        {"three cents below", -3, true, false, ynNo},
        {"a total above the bill is refused too", 100, true, false, ynNo},
        {"15 below", -1500, true, false, ynNo},
        {"no ledger or voucher payment", 0, false, false, ynUndefined},
        {"an attachment that cannot be read", 0, true, true, ynNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        Fill(TBillCase{c.Why, eicNorway, kThreeRates});
        // Taken after Fill, which replaces the dataset objects.
        TBasicClient& bill = *billSet;
        TBasicClient& payments = *paymentSet;
        bill.First();
        bill.Edit();
        // Moves the bill's total away from its lines, around 4537.50: 4537.48 and 4537.52 are
        // accepted, 4537.47 is refused.
        bill.SetFieldByName(QStringLiteral("WaresResultPrice"),
                            QVariant::fromValue(Cents(Recount(kThreeRates, 1).Gross + c.BillOffCents)));
        bill.Post();
        if (!c.Ledger) {
            payments.First();
            payments.Edit();
            payments.SetFieldByName(QStringLiteral("PaymentType"), int(ptCreditCard));
            payments.Post();
        }
        // The directory "gone" does not exist, so opening the attachment fails.
        const QStringList attachments = c.MissingAttachment
                                            ? QStringList{QDir(folder.path())
                                                              .filePath(QStringLiteral("gone/Bill 5001.pdf"))}
                                            : QStringList{};
        QString error;
        EXPECT_EQ(Generate(eicNorway, attachments, &error), c.Result);
        if (c.Result == ynYes) {
            // Removes the accepted file, or the next refused case would find it in Written.
            Take(QStringLiteral("5001"));
            continue;
        }
        EXPECT_EQ(Written(), QStringList()) << "no file, not even a part of one";
        if (c.MissingAttachment) {
            // The message must tell the user which attachment could not be read.
            EXPECT_TRUE(error.contains(QStringLiteral("Bill 5001.pdf"))) << error.toStdString();
        } else if (c.Result == ynNo) {
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

// The customers' mapping rules: the bill's customer's transport rules give the
// routing reference, the hotel customer's SWISH rule the bank account with the
// branch "SE:SWISH" in either country, also for a giro bill.
TEST_F(EInvoicePeppol, TheCustomersMappingRulesGiveTheRoutingReferenceAndTheSwishAccount)
{
    // Two rules in one field, separated by a comma. The rules belong to customer 2, while the bill
    // from Fill names customer 0, so the number is changed below.
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, MarkAsDeleted, LASTNAME, EfMappingRule)"
            " VALUES (2, 1, 0, 'Nordlys Consulting', '4,6')");
    // An update, not an insert: the hotel's customer already has its row from the base fixture.
    db.Exec("UPDATE Customer SET EfMappingRule = '3' WHERE CustomerNumber = 1");
    for (const int country : {int(eicNorway), int(eicSweden)}) {
        SCOPED_TRACE(country);
        TBillCase c{"mapping", country, {{"Middag", 2, 31250, 25}}};
        // The default customer carries a Norwegian organisation number, which does not fit a
        // Swedish bill.
        if (country == eicSweden)
            c.Customer = {"7300000000004", "5561234567"};
        // Giro is set on purpose. Without the hotel's rule, a Norwegian giro bill has code 42 and
        // branch NO:BANKGIRO; here the rule must win and give code 31 with SE:SWISH.
        c.Giro = true;
        Fill(c);
        billSet->First();
        billSet->Edit();
        billSet->SetFieldByName(QStringLiteral("CustomerNumber"), 2);
        billSet->Post();
        ASSERT_EQ(Generate(country), ynYes);
        const QByteArray text = Take(QStringLiteral("5001"));
        const TFileValues v = Read(text);
        EXPECT_EQ(QStringList({v.PaymentMeansCode, v.Branch}),
                  QStringList({country == eicNorway ? QStringLiteral("31") : QStringLiteral("30"),
                               QStringLiteral("SE:SWISH")}));
        // Compared with the line break and indentation as written, so a change in the writer's
        // layout fails here too.
        EXPECT_TRUE(text.contains(
            "<cbc:ID>EFAKTURA\\PAPPER</cbc:ID>\n    <cbc:DocumentDescription>ROUTING</cbc:DocumentDescription>"))
            << text.toStdString();
    }
}

// The receipt output asks the builder of the hotel's e-invoice country and turns
// its refusal into the bill's result code.
TEST_F(EInvoicePeppol, TheReceiptOutputTurnsARefusalIntoItsResultCodeAndWritesNoFile)
{
    // The receipt output is not told a country as Generate is; it takes the one from this setting.
    THotelSetupTX::SetSettingInt(hsEinvoiceCountry, eicNorway, 0);
    struct Case {
        const char* Why;
        TPaymentType Payment;
        TResultCodeFolio Code;
    };
    // A missing identifier and a missing ledger payment share one result code; the balance has its
    // own. The status message tells the first two apart.
    const Case cases[] = {
        // The bill's lines hold nothing of its 100.00.
        {"the totals do not balance", ptLedger, rcfBalanceEInvoice},
        {"no ledger or voucher payment", ptCreditCard, rcfPaymentLedgerRq},
        {"a customer without an identifier", ptLedger, rcfPaymentLedgerRq},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // A new manager for each case, so that the result code and message of the case before
        // cannot be mistaken for this one's.
        TReceiptMX manager;
        manager.SetOutputDevice(pdEInvoice);
        TBasicClient& bill = manager.BillCD();
        bill.Append();
        const std::pair<const char*, QVariant> values[] = {
            {"ReceiptNumber", QStringLiteral("5003")},
            {"Attention", QStringLiteral("Lars Hansen")},
            {"Address", QStringLiteral("Fjordveien 3")},
            {"ZipCode", QStringLiteral("5003")},
            {"City", QStringLiteral("Bergen")},
            {"HotelNumber", 1},
            {"WaresResultPrice", Money(10000)},
            {"Now", QDateTime(QDate(2026, 5, 18), QTime(10, 30))},
            {"HotelEntityID", QStringLiteral("923456783")},
        };
        for (const auto& [field, value] : values)
            bill.SetFieldByName(QLatin1String(field), value);
        // True for the first two cases. The third, a ledger payment that expects
        // rcfPaymentLedgerRq, is left without any customer number.
        if (c.Code != rcfPaymentLedgerRq || c.Payment != ptLedger)
            bill.SetFieldByName(QStringLiteral("CustomerSENumber"), QStringLiteral("987654325"));
        bill.Post();
        TBasicClient& paid = manager.PaymentCD();
        paid.Append();
        paid.SetFieldByName(QStringLiteral("PaymentType"), int(c.Payment));
        // Equal to the bill's total, so in the first case the imbalance comes from the missing
        // lines and not from the payment.
        paid.SetFieldByName(QStringLiteral("Total"), Money(10000));
        paid.Post();
        TReceiptCX output;
        // Returns nothing: the outcome is left in the manager's ResultCode and StatusMsg.
        output.WriteEInvoice(&manager);
        EXPECT_EQ(manager.ResultCode, c.Code);
        EXPECT_EQ(Written(), QStringList());
        // Picks the third case by the same two values as above; the second has the same code but a
        // card payment.
        if (c.Payment == ptLedger && c.Code == rcfPaymentLedgerRq) {
            EXPECT_EQ(manager.StatusMsg, QStringLiteral("The customer's EAN or organisation number is missing."));
        }
    }
}

// A bill is written only when its parties carry the identifiers the published
// rules ask for: each country's table of customers and hotels, every accepted
// file through the schema and the rules, every refused one naming its field and
// leaving no file. The Danish document carries the customer's EAN alone, and a
// payment made without its moment takes the bill's.
TEST_F(EInvoiceParties, ABillIsWrittenOnlyWhenItsPartiesHaveTheirIdentifiers)
{
    struct Case {
        const char* Why;
        int Country;
        TCustomerIds Customer;
        const char* Refused;               // the field the message names; accepted when null
        // Null keeps the number from Fill, while an empty string blanks it; the case of the hotel
        // without its number needs the second.
        const char* HotelNumber = nullptr; // the hotel's number in place of the fixture's
        qint64 PrepaidCents = 0;
    };
    // The wrong numbers differ from good ones in the last digit alone. For a GLN the digits are
    // weighted 1 and 3 in turn: 708000000000 gives 7 + 8 = 15, so 5 is needed to reach 20, and
    // 7080000000006 is refused.
    const Case cases[] = {
        {"no: no identifier", eicNorway, {"", ""}, "The customer's EAN or organisation number is missing."},
        {"no: a GLN alone", eicNorway, {"7080000000005", ""}, nullptr},
        {"no: an organisation number alone", eicNorway, {"", "987 654 325"}, nullptr},
        {"no: both", eicNorway, {"7080000000005", "987654325"}, nullptr},
        {"no: eight digits", eicNorway, {"", "98765432"}, "The customer's organisation number 98765432 is not valid."},
        {"no: a wrong check digit", eicNorway, {"", "987654326"}, "organisation number 987654326"},
        {"no: a GLN with a wrong check digit", eicNorway, {"7080000000006", ""}, "EAN number 7080000000006"},
        {"no: the hotel without its number",
         eicNorway,
         {"7080000000005", ""},
         "The hotel's organisation number is missing.",
         ""},
        {"se: no identifier", eicSweden, {"", ""}, "The customer's EAN or organisation number is missing."},
        {"se: a GLN alone", eicSweden, {"7300000000004", ""}, nullptr},
        {"se: an organisation number alone", eicSweden, {"", "556123-4567"}, nullptr},
        {"se: both", eicSweden, {"7300000000004", "5561234567"}, nullptr},
        {"se: a wrong check digit", eicSweden, {"", "5561234568"}, "organisation number 5561234568"},
        {"se: the hotel's number of nine digits",
         eicSweden,
         {"", "5561234567"},
         "The hotel's organisation number 556677889 is not valid.",
         "556677-889"},
        {"dk: no identifier", eicDenmark, {"", ""}, "The customer's EAN number is missing."},
        {"dk: a CVR number alone, which the document does not carry",
         eicDenmark,
         {"", "DK 87654321"},
         "The customer's EAN number is missing."},
        {"dk: a GLN alone", eicDenmark, {"5798000001237", ""}, nullptr},
        {"dk: both, a payment without its moment beside the ledger",
         eicDenmark,
         {"5798000001237", "DK 87654321"},
         nullptr,
         nullptr,
         20000},
    };
    QTemporaryDir checked;
    ASSERT_TRUE(checked.isValid());
    // Two folders, because the PEPPOL check after the loop reads a whole folder and Danish
    // documents follow other rules.
    const QString peppol = QDir(checked.path()).filePath(QStringLiteral("peppol"));
    const QString danish = QDir(checked.path()).filePath(QStringLiteral("oioubl"));
    QDir().mkpath(peppol);
    QDir().mkpath(danish);
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TBillCase bill{c.Why, c.Country, {{"Middag", 2, 31250, 25}}};
        bill.Customer = c.Customer;
        bill.PrepaidCents = c.PrepaidCents;
        Fill(bill);
        billSet->First();
        billSet->Edit();
        // Fill gave this bill the Norwegian values. The Danish document needs a CVR number, its
        // own currency, and an account with a registration number.
        if (c.Country == eicDenmark) {
            billSet->SetFieldByName(QStringLiteral("HotelSeNo"), QStringLiteral("12345674"));
            billSet->SetFieldByName(QStringLiteral("CurrencyCode"), QStringLiteral("DKK"));
            billSet->SetFieldByName(QStringLiteral("HotelBankAccount"), QStringLiteral("1234567890"));
            billSet->SetFieldByName(QStringLiteral("HotelBankID"), QStringLiteral("1234"));
        }
        // Comes after the Danish values so that a case's number has the last word. The Norwegian
        // builder reads the hotel's number from another field than the other two.
        if (c.HotelNumber)
            billSet->SetFieldByName(c.Country == eicNorway ? QStringLiteral("HotelEntityID")
                                                           : QStringLiteral("HotelSeNo"),
                                    QLatin1String(c.HotelNumber));
        billSet->Post();
        QString error;
        const TYesNo result = Generate(c.Country, {}, &error);
        if (c.Refused) {
            // A party's missing or wrong number gives ynUndefined, as a missing ledger payment
            // does, and not the ynNo of a bill out of balance.
            EXPECT_EQ(result, ynUndefined);
            // A part of the message is enough, so a case may give just the field and the number.
            EXPECT_TRUE(error.contains(QLatin1String(c.Refused))) << error.toStdString();
            EXPECT_EQ(Written(), QStringList()) << "no file, not even a part of one";
            continue;
        }
        ASSERT_EQ(result, ynYes) << error.toStdString();
        const QByteArray text = Take(QStringLiteral("5001"));
        // The first half of the pattern finds an element that closes itself, the second an opening
        // tag followed at once by its own closing tag, matched through the back-reference. PEPPOL
        // does not allow empty elements, so a blank field must leave its element out.
        EXPECT_FALSE(QRegularExpression(QStringLiteral("<[^/>]+/>|<([^ />]+)[^>]*></\\1>"))
                         .match(QString::fromUtf8(text))
                         .hasMatch())
            << "an empty element:\n"
            << text.toStdString();
        // The number rises for accepted bills alone and is shared by both folders, so no file
        // overwrites another.
        const QString path = QDir(c.Country == eicDenmark ? danish : peppol)
                                 .filePath(QStringLiteral("bill_%1.xml").arg(++number));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(text) == text.size());
        // Closed before the checks open the file by its path.
        out.close();
        if (c.Country == eicDenmark) {
            EXPECT_EQ(oioubl_checks::SchemaErrors(path, false), QString());
            QString runError;
            EXPECT_EQ(oioubl_checks::SchematronErrors(path, false, runError).join(QLatin1Char('\n')).toStdString(), "");
            EXPECT_EQ(runError, QString());
            // Payment sets no moment on the cash row, so the date must come from the bill's Now,
            // 18 May 2026.
            if (c.PrepaidCents != 0) {
                EXPECT_TRUE(text.contains("<cbc:PaidDate>2026-05-18</cbc:PaidDate>")) << "the bill's day";
            }
        } else {
            EXPECT_EQ(SchemaErrors(path, false), QString());
        }
    }
    // Run once over the folder when the loop is done, with each accepted Norwegian and Swedish
    // bill in it.
    for (const char* stylesheet : {"CEN-EN16931-UBL.xslt", "PEPPOL-EN16931-UBL.xslt"}) {
        QString runError;
        EXPECT_EQ(FatalAsserts(peppol, QLatin1String(stylesheet), runError), QStringList()) << stylesheet;
        EXPECT_EQ(runError, QString()) << stylesheet;
    }
}

} // namespace vendrix
