// The Danish builder's preparation of a bill's lines on the receipt's print
// lines: the VAT table of the first pass (the lines' own quantities) and the one
// written, after a second pass at one piece a line when a rate's VAT is not its
// percent of its net; and the party numbers it refuses before any document.

#include "einvoice/OioUbl.h"

#include "data/sets/BasicClient.h"
#include "receipts/ReceiptDatasets.h"
#include "types/PaymentType.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

struct TSpecLine {
    int Pieces;
    qint64 GrossCents; // the line's gross total
    int Rate;
};

// A rate's net and VAT in cents.
struct TRateSums {
    int Rate;
    qint64 Net;
    qint64 Vat;
    bool operator==(const TRateSums&) const = default;
};

std::ostream& operator<<(std::ostream& AOut, const TRateSums& ASums)
{
    return AOut << ASums.Rate << "%: " << ASums.Net << "/" << ASums.Vat;
}

std::vector<TRateSums> Sums(const std::vector<TTaxInfo>& ATable)
{
    std::vector<TRateSums> sums;
    for (const TTaxInfo& entry : ATable)
        sums.push_back({entry.Percent, entry.PriceXTax.Units() / 100, entry.Tax.Units() / 100});
    return sums;
}

TCurrency Cents(qint64 ACents)
{
    return TCurrency::FromUnits(ACents * 100);
}

void FillSpec(TBasicClient& ALines, const std::vector<TSpecLine>& ASpec)
{
    QList<TFieldDef> fields;
    CreateReceiptSpecFieldDefs(fields);
    ALines.SetFields(fields);
    for (const TSpecLine& l : ASpec) {
        ALines.Append();
        ALines.SetFieldByName(QStringLiteral("Pcs"), l.Pieces);
        ALines.SetFieldByName(QStringLiteral("Price"), QVariant::fromValue(Cents(l.GrossCents)));
        ALines.SetFieldByName(QStringLiteral("PriceXVat"),
                              QVariant::fromValue(Cents(l.GrossCents * 100 / (100 + l.Rate))));
        ALines.SetFieldByName(QStringLiteral("VatPercent"), QVariant::fromValue(TCurrency::FromInt(l.Rate)));
        ALines.SetFieldByName(QStringLiteral("Text"), QStringLiteral("Line"));
        ALines.SetFieldByName(QStringLiteral("Content"), 1);
        ALines.Post();
    }
}

struct TPassCase {
    const char* Name;
    std::vector<TSpecLine> Lines;
    std::vector<TRateSums> FirstPass;
    std::vector<TRateSums> Written;
    std::vector<int> WrittenPieces;
};

const TPassCase kPassCases[] = {
    // Unit net 26.67 × 3 = 80.01 and VAT 6.67 × 3 = 20.01, not 25 % of 80.01:
    // written as one piece of 80.00 with 20.00 VAT.
    {"three at 100.00", {{3, 10000, 25}}, {{25, 8001, 2001}}, {{25, 8000, 2000}}, {1}},
    // 2 × 100.00 net and 2 × 25.00 VAT: consistent, the quantity stays.
    {"two at 250.00", {{2, 25000, 25}}, {{25, 20000, 5000}}, {{25, 20000, 5000}}, {2}},
    // One broken rate rewrites every line of every rate as one piece.
    {"three rates, one broken",
     {{3, 10000, 25}, {1, 11200, 12}, {2, 8000, 0}},
     {{25, 8001, 2001}, {12, 10000, 1200}, {0, 8000, 0}},
     {{25, 8000, 2000}, {12, 10000, 1200}, {0, 8000, 0}},
     {1, 1, 1}},
    {"three rates, all even",
     {{2, 25000, 25}, {4, 44800, 12}, {2, 8000, 0}},
     {{25, 20000, 5000}, {12, 40000, 4800}, {0, 8000, 0}},
     {{25, 20000, 5000}, {12, 40000, 4800}, {0, 8000, 0}},
     {2, 4, 2}},
    // A returned line keeps its negative amounts; as one piece its unit price
    // is the negative one.
    {"a returned line", {{-3, -10000, 25}}, {{25, -8001, -2001}}, {{25, -8000, -2000}}, {1}},
};

} // namespace

TEST(EInvoiceOioublLines, TheVatTableBeforeAndAfterTheSecondPass)
{
    for (const TPassCase& c : kPassCases) {
        SCOPED_TRACE(c.Name);
        TBasicClient lines(nullptr);
        FillSpec(lines, c.Lines);
        std::vector<TTaxInfo> table;
        std::vector<TTaxInfo> firstPass;
        TOioUblBase::NormaliseLines(lines, table, &firstPass);
        EXPECT_EQ(Sums(firstPass), c.FirstPass);
        EXPECT_EQ(Sums(table), c.Written);
        std::vector<int> pieces;
        for (lines.First(); !lines.Eof(); lines.Next())
            pieces.push_back(lines.FieldByName(QStringLiteral("Pcs")).toInt());
        EXPECT_EQ(pieces, c.WrittenPieces);
    }
}

// A hotel's CVR number of other than 8 digits and a customer's EAN with a wrong
// check digit refuse the bill as incomplete, naming the field, before anything
// is written.
TEST(EInvoiceOioublParties, AWrongCvrOrGlnRefusesTheBill)
{
    const struct {
        const char* Cvr;
        const char* Ean;
        const char* Message; // the field named
    } kCases[] = {
        {"DK 1234567", "5798000001237", "CVR"}, {"123456789", "", "CVR"},           {"", "5798000001237", "CVR"},
        {"12345674", "5798000001238", "EAN"},   {"12345674", "57980000012", "EAN"},
    };
    EXPECT_TRUE(TEInvoice2DK::ValidGln(QStringLiteral("5790000000005")));
    EXPECT_FALSE(TEInvoice2DK::ValidGln(QStringLiteral("5790000000006")));
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.Cvr) + " / " + c.Ean);
        TBasicClient bill(nullptr);
        TBasicClient lines(nullptr);
        TBasicClient payments(nullptr);
        QList<TFieldDef> fields;
        CreateReceiptBillFieldDefs(fields);
        bill.SetFields(fields);
        fields.clear();
        CreateReceiptPaymentFieldDefs(fields);
        payments.SetFields(fields);
        FillSpec(lines, {});
        bill.Append();
        bill.SetFieldByName(QStringLiteral("HotelSeNo"), QLatin1String(c.Cvr));
        bill.SetFieldByName(QStringLiteral("CustomerEntityID"), QLatin1String(c.Ean));
        bill.Post();
        payments.Append();
        payments.SetFieldByName(QStringLiteral("PaymentType"), int(ptLedger));
        payments.Post();
        TEInvoice2DK builder;
        QByteArray document;
        const TYesNo result = builder.Document(bill, lines, payments, {}, document);
        EXPECT_EQ(result, ynUndefined);
        EXPECT_TRUE(builder.ErrorMessage().contains(QLatin1String(c.Message))) << builder.ErrorMessage().toStdString();
        EXPECT_TRUE(document.isEmpty());
    }
}

} // namespace vendrix
