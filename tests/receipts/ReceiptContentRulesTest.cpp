// The receipt content's line rules: which transfers print as wares, which sale
// lines are specified, the table and chair text of a mail subject and the
// loyalty status texts.

#include "receipts/ReceiptMX.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST(ReceiptContentRules, ATransferNamingItsTargetIsAPayment)
{
    const std::pair<const char*, bool> cases[] = {
        {"Transfer", true},          {"Transfer to room 101", false}, {"Transfer to folio 7", false},
        {"Transfer to ref. 500", false}, {"Transfer To Room 101", true}, // case as written
        {"", true},
    };
    for (const auto& [text, ware] : cases)
        EXPECT_EQ(TReceiptMX::IsTransferShownAsWare(QLatin1String(text)), ware) << text;
}

TEST(ReceiptContentRules, ASaleLineIsSpecifiedWhenItsVatIsNotItsNetAtItsRate)
{
    struct Case {
        const char* Vat;
        const char* Net;
        const char* Rate; // nullptr: no rate
        int ProductWareLink;
        int Product;
        bool Specified;
    } const cases[] = {
        {"25.00", "100.00", "25", 0, 0, false},
        {"24.99", "100.00", "25", 0, 0, true},
        // 2503.79 and 2503.71: cut to one decimal they agree (rounded they would not).
        {"25.0379", "100.1484", "25", 0, 0, false},
        {"25.00", "100.00", nullptr, 0, 0, true},
        {"25.00", "100.00", "25", 3, 0, true},
        {"25.00", "100.00", "25", 0, 9, true},
        {"0.00", "50.00", "0", 0, 0, false},
    };
    for (const Case& c : cases) {
        TRowSet row({TFieldDef{QStringLiteral("Vat"), ftBCD}, TFieldDef{QStringLiteral("PriceExclVat"), ftBCD},
                     TFieldDef{QStringLiteral("VatPercent"), ftBCD}, TFieldDef{QStringLiteral("ProductWareLinkNumber"), ftInteger},
                     TFieldDef{QStringLiteral("ProductNumber"), ftInteger}});
        row.Append();
        row.SetFieldByName(QStringLiteral("Vat"), QVariant::fromValue(TCurrency::FromString(QLatin1String(c.Vat)).value()));
        row.SetFieldByName(QStringLiteral("PriceExclVat"),
                           QVariant::fromValue(TCurrency::FromString(QLatin1String(c.Net)).value()));
        if (c.Rate)
            row.SetFieldByName(QStringLiteral("VatPercent"),
                               QVariant::fromValue(TCurrency::FromString(QLatin1String(c.Rate)).value()));
        row.SetFieldByName(QStringLiteral("ProductWareLinkNumber"), c.ProductWareLink);
        row.SetFieldByName(QStringLiteral("ProductNumber"), c.Product);
        row.Post();
        EXPECT_EQ(TReceiptMX::IsSpecifiedLine(row), c.Specified) << c.Vat << " " << c.Net;
    }
}

TEST(ReceiptContentRules, TableAndChairTextNamesUnknownOnesNA)
{
    const std::tuple<int, int, const char*> cases[] = {
        {3, 2, "3_2"}, {-1, 2, "NA_2"}, {3, -1, "3_NA"}, {-1, -1, "NA_NA"}, {0, 0, "0_0"}};
    for (const auto& [table, chair, text] : cases)
        EXPECT_EQ(TReceiptMX::TableChairText(table, chair), QLatin1String(text)) << table << " " << chair;
}

TEST(ReceiptContentRules, LoyaltyStatusTextsOfTheStoredNumbers)
{
    const std::pair<int, const char*> cases[] = {{3, ""},         {4, "Active"}, {5, "Inactive"}, {6, "Pending"},
                                                 {7, "Merged"},   {8, "Restricted"}, {9, "Temporary"}, {10, ""}};
    for (const auto& [status, text] : cases)
        EXPECT_EQ(TReceiptMX::LoyaltyStatusText(status), QLatin1String(text)) << status;
}

} // namespace vendrix
