// Bills the sample hotel's bar makes as PEPPOL e-invoices, the way a cashier
// makes them: wares at three VAT rates posted to a folio through the folio
// controller, the folio billed to a company customer (address, organisation
// number, party number) paid on account, and the bill put out with the output
// device "e-invoice" through the receipt making and the receipt output, for a
// Norwegian and a Swedish hotel. Every file is checked against a recount of what
// the test sold, against the UBL 2.1 schema and the CEN, PEPPOL and national
// rules as published, against its golden copy (dates of the run fixed), and is
// written the same under a foreign locale.

#include "SaleRoad.h"

#include <ostream>

namespace vendrix {

namespace {

using namespace peppol_checks;
using namespace sale_road;

// A KID (Norwegian payment reference) ends in its modulus-10 (Luhn) check digit.
bool ValidKid(const QString& AKid)
{
    if (AKid.size() < 2)
        return false;
    int sum = 0;
    for (int i = int(AKid.size()) - 2, weight = 2; i >= 0; --i, weight = 3 - weight) {
        if (!AKid.at(i).isDigit())
            return false;
        const int product = AKid.at(i).digitValue() * weight;
        sum += product / 10 + product % 10;
    }
    return AKid.back().digitValue() == (10 - sum % 10) % 10;
}

// A country's hotel, and whether the program runs under a foreign locale.
struct TRun {
    TCountry Country;
    bool ForeignLocale;
};

void PrintTo(const TRun& ARun, std::ostream* AOut)
{
    *AOut << (ARun.Country == cNorway ? "Norway" : "Sweden") << (ARun.ForeignLocale ? " under tr_TR" : "");
}

class EInvoicePeppolSale : public TSaleRoadTest, public ::testing::WithParamInterface<TRun> {};

// The customer-id forms: a 9-digit party number beside the organisation number
// or alone (Norway takes it as the organisation number), and a GLN beside the
// organisation number. The folio's check of the party number's length refuses a
// Norwegian GLN and a Swedish customer without a party number before any file.
const std::vector<TLine> kThreeRates = {{0, 1}, {1, 2}, {2, 1}};
const TCustomerIds kNorwegianCompany = {"987654325", "NO 987654325 MVA"};
const TCustomerIds kSwedishCompany = {"7300000000004", "556123-4567"};
const TSaleCase kCases[] = {
    {"no_invoice", cNorway, kThreeRates, kNorwegianCompany, false, false, "0192:987654325", "0192:987654325"},
    {"no_credit_note",
     cNorway,
     {{0, -1}, {1, -2}},
     kNorwegianCompany,
     false,
     false,
     "0192:987654325",
     "0192:987654325"},
    {"no_attachment", cNorway, {{1, 2}}, kNorwegianCompany, false, true, "0192:987654325", "0192:987654325"},
    {"no_giro", cNorway, kThreeRates, kNorwegianCompany, true, false, "0192:987654325", "0192:987654325"},
    {"no_entity_only", cNorway, {{1, 1}}, {"987654325", ""}, false, false, "0192:987654325", "0192:987654325"},
    {"no_gln_and_organisation",
     cNorway,
     {{1, 1}},
     {"7080000000005", "987654325"},
     false,
     false,
     "",
     "",
     rcfAddressEanFormat},
    {"se_invoice", cSweden, kThreeRates, kSwedishCompany, false, false, "0088:7300000000004", "0007:5561234567"},
    {"se_credit_note", cSweden, {{0, -2}}, kSwedishCompany, false, false, "0088:7300000000004", "0007:5561234567"},
    {"se_attachment", cSweden, {{1, 1}}, kSwedishCompany, false, true, "0088:7300000000004", "0007:5561234567"},
    {"se_organisation_only", cSweden, {{1, 1}}, {"", "556123-4567"}, false, false, "", "", rcfAddressEanFormat},
};

} // namespace

TEST_P(EInvoicePeppolSale, EachBillOfTheBarIsAValidFileWithTheRecountsAmountsAndTheGoldenOne)
{
    const TRun run = GetParam();
    std::optional<TForeignLocale> foreign;
    if (run.ForeignLocale) {
        // Numbers, dates and letters written otherwise by the workstation's
        // locale: the same golden files.
        foreign.emplace("tr_TR.UTF-8");
        ASSERT_TRUE(foreign->Available());
    }
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    Hotel(run.Country);
    for (const TSaleCase& sale : kCases) {
        if (sale.Country != run.Country)
            continue;
        SCOPED_TRACE(sale.Name);
        const QByteArray text = Sold(sale);
        if (sale.Refused != rcfNone)
            continue;
        ASSERT_FALSE(text.isEmpty());
        const bool credit = sale.Lines.front().Pieces < 0;

        // The amounts are the recount's.
        const TRecount r = Recount(countryWares, sale.Lines);
        TFileValues v = Read(text);
        EXPECT_EQ(v.Root, credit ? QStringLiteral("CreditNote") : QStringLiteral("Invoice"));
        qint64 tax = 0;
        ExpectRecount(v, r, tax);
        EXPECT_EQ(v.Lines, int(sale.Lines.size()));

        // The parties' identifiers and the payment means of the country.
        ASSERT_EQ(v.EndpointIds.size(), 2);
        ASSERT_EQ(v.LegalIds.size(), 2);
        EXPECT_EQ(v.EndpointIds.at(0),
                  run.Country == cNorway ? QStringLiteral("0192:923456783") : QStringLiteral("0007:5566778899"));
        EXPECT_EQ(v.EndpointIds.at(1), QLatin1String(sale.Endpoint));
        EXPECT_EQ(v.LegalIds.at(1), QLatin1String(sale.Legal));
        if (credit)
            EXPECT_EQ(v.PaymentMeansCode, QString()) << "a credit note has no payment means";
        else if (sale.Giro) {
            EXPECT_EQ(v.PaymentMeansCode, QStringLiteral("42"));
            EXPECT_TRUE(ValidKid(v.PaymentId)) << v.PaymentId.toStdString();
            EXPECT_EQ(v.Account, QStringLiteral("12345678"));
        } else if (run.Country == cNorway)
            EXPECT_EQ(QStringList({v.PaymentMeansCode, v.Account, v.Branch}),
                      QStringList({QStringLiteral("31"), QStringLiteral("12345678903"), QStringLiteral("DNBANOKK")}));
        else
            EXPECT_EQ(QStringList({v.PaymentMeansCode, v.Account, v.Branch}),
                      QStringList({QStringLiteral("30"), QStringLiteral("SE4550000000058398257466"),
                                   QStringLiteral("ESSESESS")}));
        if (sale.Attachment)
            EXPECT_TRUE(QByteArray::fromBase64(v.Attachment.toLatin1()).startsWith("%PDF"))
                << "the bill's PDF rides along";
        else
            EXPECT_EQ(v.Attachment, QString());

        const QString path = Keep(files, sale.Name, text);
        EXPECT_EQ(SchemaErrors(path, credit), QString());
        EXPECT_TRUE(TGoldenCase(QStringLiteral("einvoice"), QStringLiteral("sold"))
                        .Matches(Fixed(text, businessDate), QLatin1String(sale.Name) + QStringLiteral(".xml")));
    }
    // Every file against the CEN and PEPPOL rules, the national ones among them
    // (a foreign locale's files are the golden ones checked already).
    if (run.ForeignLocale)
        return;
    for (const char* stylesheet : {"CEN-EN16931-UBL.xslt", "PEPPOL-EN16931-UBL.xslt"}) {
        QString runError;
        const QStringList fatal = FatalAsserts(files.path(), QLatin1String(stylesheet), runError);
        EXPECT_TRUE(fatal.isEmpty()) << stylesheet << ":\n" << fatal.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(runError, QString()) << stylesheet;
    }
}

INSTANTIATE_TEST_SUITE_P(Hotels, EInvoicePeppolSale,
                         ::testing::Values(TRun{cNorway, false}, TRun{cSweden, false}, TRun{cNorway, true},
                                           TRun{cSweden, true}),
                         [](const ::testing::TestParamInfo<TRun>& AInfo) {
                             return std::string(AInfo.param.Country == cNorway ? "Norway" : "Sweden")
                                    + (AInfo.param.ForeignLocale ? "UnderTurkishLocale" : "");
                         });

} // namespace vendrix
