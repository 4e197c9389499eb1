// The letter finder's sets of conditions: the order in which it gives up
// conditions decides which template wins, so the sequences are pinned here.

#include "core/CodeTexts.h"
#include "documents/FindTemplate.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The column names serve as the conditions' identities; the expected sets below are lists of them.
const QString kPay = QStringLiteral("FK_PaymentMethod");
const QString kKey = QStringLiteral("FK_KeySystemID");
const QString kStatus = QStringLiteral("ReservationStatus");
const QString kProduct = QStringLiteral("FK_ProductNumber");

} // namespace

TEST(TemplateFinder, TheConditionSetsAreTriedInTheirFixedOrder)
{
    struct Case {
        const char* Name;
        TTemplateFacts Facts;
        // Lists compare in order, so the sequence within a set is pinned as well as that of the
        // sets.
        std::vector<QStringList> Expected;
    };
    // The sets shrink by one condition at a time, with one more attempt at each size: four
    // conditions give 1 + 2 + 3 + 4 + 5 = 15 attempts, one gives 1 + 2 = 3. Repeated and empty
    // sets are part of the sequence. Key system -1 counts as a condition, 0 doesn't; language and
    // country add none.
    const std::vector<Case> cases = {
        {"payment, key system, status, product",
         {0, 0, 5, 7, 9, rsInhouse},
         {{kPay, kKey, kStatus, kProduct},
          {kProduct, kStatus, kKey},
          {kPay, kKey, kStatus},
          {kPay, kProduct},
          {kKey, kStatus},
          {kPay, kProduct},
          {kKey},
          {kPay},
          {kStatus},
          {kProduct},
          {},
          {},
          {},
          {},
          {}}},
        {"payment, status, product",
         {0, 0, 5, 0, 9, rsConfirmed},
         {{kPay, kStatus, kProduct},
          {kProduct, kStatus},
          {kPay, kStatus},
          {kPay},
          {kStatus},
          {kProduct},
          {},
          {},
          {},
          {}}},
        {"a room without key puncher, status",
         {0, 0, 0, -1, 0, rsConfirmed},
         {{kKey, kStatus}, {kKey}, {kStatus}, {}, {}, {}}},
        {"status alone", {3, 47, 0, 0, 0, rsProvisional}, {{kStatus}, {}, {}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFindTemplate::Attempts(c.Facts), c.Expected) << c.Name;
}

TEST(TemplateFinder, ResettingTheCountsKeepsTheOrder)
{
    TFindTemplateList list;
    list.Add(kPay, 5);
    list.Add(kStatus, 0);
    list.Add(kProduct, 9);
    // The count is raised by index, so this must come before the sort, which moves the payment
    // from place 0 to the end as the most used.
    list.IncUseCount(0);
    list.Sort();
    ASSERT_EQ(list[2].FieldName, kPay);
    EXPECT_EQ(list[2].UseCount, 1);
    // Only the counts go back to 0. Without a new sort the payment stays last.
    list.ResetUseCount();
    EXPECT_EQ(list[2].FieldName, kPay);
    EXPECT_EQ(list[2].UseCount, 0);
    EXPECT_EQ(list[0].UseCount, 0);
}

} // namespace vendrix
