// The bonus points report on both engines: the points each carded sale line earned
// or spent and the manual rows, recounted from what was posted; the period or all
// time; only the wares with points of their own; the expiry day; the cards typed or
// swiped.

#include "BonusReportFixture.h"

namespace vendrix {

namespace {

using BonusReport = TBonusReportTest;

} // namespace

TEST_F(BonusReport, EachCardedLineAndManualRowWithItsPointsByCustomerAndDate)
{
    auto report = Report();
    const auto all = [](const auto&) { return true; };
    const auto unexpired = [](const auto& A) { return NotExpired(A.Stamp); };
    EXPECT_EQ(Rows(*report), Expected(unexpired, unexpired));
    report->IncludeExpired = true;
    EXPECT_EQ(Rows(*report), Expected(all, all));
    // Only the wares with points of their own; the manual rows stay.
    report->IncludeExpired = false;
    report->ManualWaresOnly = true;
    EXPECT_EQ(Rows(*report), Expected([](const TLine& A) { return A.Ware != 1 && NotExpired(A.Stamp); }, unexpired));
    // The points order within each customer.
    report->ManualWaresOnly = false;
    report->Sort = bsoBonusPoints;
    const std::vector<TRow> byPoints = Rows(*report);
    ASSERT_FALSE(byPoints.empty());
    EXPECT_EQ(byPoints.front().Ware, QStringLiteral("Voucher"));
    EXPECT_EQ(byPoints.back().Customer, 600);
}

TEST_F(BonusReport, AllTransactionsIgnoresThePeriod)
{
    auto report = Report();
    report->SetFromDate(QDate(2027, 2, 1));
    report->SetToDate(QDate(2027, 2, 28));
    EXPECT_TRUE(Rows(*report).empty());
    EXPECT_FALSE(report->PrepareNew().has_value());
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("No items meet selected criteria")});
    report->IncludeAll = true;
    const auto unexpired = [](const auto& A) { return NotExpired(A.Stamp); };
    EXPECT_EQ(Rows(*report), Expected(unexpired, unexpired));
    EXPECT_EQ(report->Texts().Title, QStringLiteral("Bonus points (All transactions)"));
    report->IncludeAll = false;
    EXPECT_TRUE(report->Texts().Title.startsWith(QStringLiteral("Bonus points on ")));
}

TEST_F(BonusReport, TypedAndSwipedCardsListTheirCustomersOnce)
{
    auto report = Report();
    EXPECT_TRUE(report->AddCard(QStringLiteral(" 777 ")));
    EXPECT_FALSE(report->AddCard(QStringLiteral("777")));
    EXPECT_TRUE(prompter.Messages.isEmpty());
    EXPECT_FALSE(report->AddCard(QStringLiteral("888")));
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Card not assigned to any customer")});
    // A swipe of the same card is handled and adds nothing; a card of no template
    // is not a bonus card.
    EXPECT_TRUE(report->CardRead(QStringLiteral(";777?")));
    EXPECT_FALSE(report->CardRead(QStringLiteral("777")));
    ASSERT_EQ(report->Cards.size(), 1);
    EXPECT_EQ(report->Cards[0].CardString, QStringLiteral("SEA-777"));
    EXPECT_EQ(report->CustomerNumbers(), QStringLiteral("500"));
    // The listed card's customer alone.
    for (const TRow& row : Rows(*report))
        EXPECT_EQ(row.Customer, 500);
    EXPECT_EQ(report->Texts().Criteria, QStringLiteral("Types criteria: Card number: 777."));
}

} // namespace vendrix
