// Bills the sample hotel's bar makes as Danish OIOUBL e-invoices, through the
// folio controller, the receipt making and the receipt output (output device
// "e-invoice", e-invoice country Denmark): a bill at 25 and 0 %, a line whose
// unit price does not split evenly (written again as one piece), a return as a
// credit note, a FIK card 71 and a bank transfer, and a bill with its PDF. Every
// file is checked against a recount of what was sold, against the UBL 2.0 schema
// and the OIOUBL schematron as published, and against its golden copy, also
// under a foreign locale; a customer whose EAN has a wrong check digit gets no
// file. The check itself rejects the published files known to be wrong.

#include "OioublFileChecks.h"
#include "SaleRoad.h"

namespace vendrix {

namespace {

using namespace peppol_checks;
using namespace sale_road;

struct TDanishCase {
    TSaleCase Sale;
    // The quantities of the written lines, in their order.
    QStringList Quantities;
};

const TCustomerIds kDanishCompany = {"5798000001237", "DK 87654321"};
const TDanishCase kDanishCases[] = {
    {{"dk_invoice", cDenmark, {{0, 1}, {2, 1}}, kDanishCompany, false, false, "GLN:5798000001237", "ZZZ:5798000001237"},
     {"1", "1"}},
    // 3 × 33.33 at 25 %: unit net 26.66 gives net 79.98 and VAT 20.01, which
    // is not 25 % of 79.98; the line is written as one piece of 79.99 net.
    {{"dk_second_pass", cDenmark, {{1, 3}}, kDanishCompany, false, false, "GLN:5798000001237", "ZZZ:5798000001237"},
     {"1"}},
    {{"dk_credit_note",
      cDenmark,
      {{0, -1}, {2, -2}},
      kDanishCompany,
      false,
      false,
      "GLN:5798000001237",
      "ZZZ:5798000001237"},
     {"1", "2"}},
    {{"dk_fik", cDenmark, {{0, 2}}, kDanishCompany, true, false, "GLN:5798000001237", "ZZZ:5798000001237"}, {"2"}},
    {{"dk_attachment", cDenmark, {{2, 1}}, kDanishCompany, false, true, "GLN:5798000001237", "ZZZ:5798000001237"},
     {"1"}},
    // The check digit of 579800000123 is 7: the builder refuses the bill as
    // incomplete and writes nothing; the bill stands, unprinted.
    {{"dk_wrong_gln",
      cDenmark,
      {{0, 1}},
      {"5798000001238", "DK 87654321"},
      false,
      false,
      "",
      "",
      rcfPrintDeviceWindows},
     {}},
};

QStringList Quantities(const QByteArray& AText)
{
    static const QRegularExpression quantity(
        QStringLiteral("<cbc:(?:Invoiced|Credited)Quantity unitCode=\"NPT\">([^<]*)<"));
    QStringList found;
    for (auto match = quantity.globalMatch(QString::fromUtf8(AText)); match.hasNext();)
        found << match.next().captured(1);
    return found;
}

class EInvoiceOioublSale : public TSaleRoadTest, public ::testing::WithParamInterface<bool> {};

} // namespace

TEST_P(EInvoiceOioublSale, EachBillIsAValidOioublFileWithTheRecountsAmountsAndTheGoldenOne)
{
    std::optional<TForeignLocale> foreign;
    if (GetParam()) {
        foreign.emplace("tr_TR.UTF-8");
        ASSERT_TRUE(foreign->Available());
    }
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    Hotel(cDenmark);
    for (const TDanishCase& dk : kDanishCases) {
        const TSaleCase& sale = dk.Sale;
        SCOPED_TRACE(sale.Name);
        const QByteArray text = Sold(sale);
        if (sale.Refused != rcfNone)
            continue;
        ASSERT_FALSE(text.isEmpty());
        const bool credit = sale.Lines.front().Pieces < 0;

        const TRecount r = Recount(countryWares, sale.Lines);
        TFileValues v = Read(text);
        EXPECT_EQ(v.Root, credit ? QStringLiteral("CreditNote") : QStringLiteral("Invoice"));
        qint64 tax = 0;
        ExpectRecount(v, r, tax);
        // OIOUBL's tax-exclusive amount is the VAT of the document.
        EXPECT_EQ(v.Totals[QStringLiteral("TaxExclusiveAmount")], Amount(tax));
        EXPECT_EQ(v.Totals.count(QStringLiteral("PayableRoundingAmount")), 0u);
        EXPECT_EQ(Quantities(text), dk.Quantities);

        ASSERT_EQ(v.EndpointIds.size(), 2);
        ASSERT_EQ(v.LegalIds.size(), 2);
        EXPECT_EQ(v.EndpointIds.at(0), QStringLiteral("DK:CVR:DK12345674"));
        EXPECT_EQ(v.LegalIds.at(0), QStringLiteral("DK:CVR:DK12345674"));
        EXPECT_EQ(v.EndpointIds.at(1), QLatin1String(sale.Endpoint));
        EXPECT_EQ(v.LegalIds.at(1), QLatin1String(sale.Legal));
        // The hotel's address is in Denmark, the customer's in Norway.
        EXPECT_TRUE(text.contains("<cbc:IdentificationCode listID=\"ISO3166-1:Alpha2\">NO<"));
        if (credit)
            EXPECT_EQ(v.PaymentMeansCode, QString()) << "a credit note has no payment means";
        else if (sale.Giro) {
            EXPECT_EQ(v.PaymentMeansCode, QStringLiteral("93"));
            EXPECT_EQ(v.PaymentId, QStringLiteral("71"));
            EXPECT_TRUE(text.contains("<cbc:AccountID>12345678</cbc:AccountID>"));
            EXPECT_TRUE(text.contains(">DK:FIK<"));
        } else {
            EXPECT_EQ(QStringList({v.PaymentMeansCode, v.Account, v.Branch}),
                      QStringList({QStringLiteral("42"), QStringLiteral("0001234567"), QStringLiteral("1234")}));
            EXPECT_TRUE(text.contains(">DK:BANK<"));
        }
        if (sale.Attachment)
            EXPECT_TRUE(QByteArray::fromBase64(v.Attachment.toLatin1()).startsWith("%PDF"))
                << "the bill's PDF rides along";
        else
            EXPECT_EQ(v.Attachment, QString());

        const QString path = Keep(files, sale.Name, text);
        EXPECT_EQ(oioubl_checks::SchemaErrors(path, credit), QString());
        QString runError;
        const QStringList errors = oioubl_checks::SchematronErrors(path, credit, runError);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(runError, QString());
        EXPECT_TRUE(TGoldenCase(QStringLiteral("einvoice"), QStringLiteral("oioubl"))
                        .Matches(Fixed(text, businessDate), QLatin1String(sale.Name) + QStringLiteral(".xml")));
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, EInvoiceOioublSale, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& AInfo) {
                             return std::string(AInfo.param ? "UnderTurkishLocale" : "Plain");
                         });

// The published files known to break the OIOUBL rules are rejected by the same
// check, and the good ones of the same source pass it.
TEST(EInvoiceOioublCheck, TheSchematronRejectsThePublishedWrongFilesAndPassesTheGoodOnes)
{
    const struct {
        const char* File;
        bool CreditNote;
        bool Wrong;
    } kFiles[] = {
        {"gobl-prices-advanced_real.xml", false, true},
        {"gobl-used-invoice_real.xml", false, true},
        {"gobl-excise-registration-tax_real.xml", false, false},
        {"gobl-negative-rounding_real.xml", true, false},
    };
    for (const auto& f : kFiles) {
        SCOPED_TRACE(f.File);
        const QString path = SchemaFile(QStringLiteral("oioubl-2.02"),
                                        QStringLiteral("examples/") + QLatin1String(f.File));
        EXPECT_EQ(oioubl_checks::SchemaErrors(path, f.CreditNote), QString());
        QString runError;
        const QStringList errors = oioubl_checks::SchematronErrors(path, f.CreditNote, runError);
        EXPECT_EQ(runError, QString());
        EXPECT_EQ(!errors.isEmpty(), f.Wrong) << errors.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace vendrix
