// The guarantee and cancellation policies on a database: one row per covered
// date of the range, and the cancel-by moment a booking takes from its policy.

#include "data/PoolFixture.h"
#include "reservations/codes/CancelByDate.h"
#include "reservations/codes/GuaranteeCancelPolicyFX.h"
#include "reservations/procedures/SegmentProcedures.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/GuaranteeCancelPolicyDef.h"
#include "schema/defs/ProductExtendedDef.h"
#include "schema/defs/ProductsDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Fills four products, their extension rows and five policies, then checks what the selections of
// TGuaranteeCancelPolicyFX return for them. SetUp's order fixes the policy ids: the tests expect 1
// to 5 in the order of the AddPolicy calls. Products 7 and 8 carry policies 4 and 5 so that a
// channel selection which fails to leave them out shows up as an extra row. A test picks a
// selection on a new query object, opens it and compares the rows as short strings.
class ReservationCodesPolicies : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        db.CreateTable(OrvantaDef().Products());
        db.CreateTable(OrvantaDef().GuaranteeCancelPolicy());
        db.CreateTable(OrvantaDef().ProductExtended());
        if (TTestDatabase::UsePostgres())
            db.Exec(ProductHotelNumberFunction().PostgreSQLCreate);
        // MarkAsDeleted is 0 for all four products, so what sets them apart in these tests is the
        // extension row and the policies.
        db.Exec("INSERT INTO Products (ProductNumber, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite)"
                " VALUES (5, 0, 0, 0, 0), (6, 0, 0, 0, 0), (7, 0, 0, 0, 0), (8, 0, 0, 0, 0)");
        // 5 goes to the channel, 6 too as a group rate code, 7 does not; 8 has no
        // extension row.
        db.Exec("INSERT INTO ProductExtended (FK_ProductNumber, SendGTDToCRS, IsGroupRateCode) VALUES"
                " (5, 1, NULL), (6, 1, 1), (7, 0, 0)");
        // Product 5: policy 1 from the 8th to the 12th, policy 2 from the 13th on;
        // product 6: policy 3 over the whole month.
        AddPolicy(5, QDate(2026, 3, 8), QDate(2026, 3, 12), 2, QTime(18, 0), 1);
        // Starts on the day after policy 1 ends, so product 5 has no gap and no overlap between
        // the 8th and the 31st.
        AddPolicy(5, QDate(2026, 3, 13), QDate(2026, 3, 31), 1, QTime(12, 0), 4);
        AddPolicy(6, QDate(2026, 3, 1), QDate(2026, 3, 31), 3, QTime(16, 0), 2);
        AddPolicy(7, QDate(2026, 3, 1), QDate(2026, 3, 31), 3, QTime(16, 0), 2);
        AddPolicy(8, QDate(2026, 3, 1), QDate(2026, 3, 31), 3, QTime(16, 0), 2);
    }

    // The id is left to the database, so a new call in SetUp must go after the existing ones or
    // the ids expected in the tests shift.
    void AddPolicy(int AProduct, const QDate& AStart, const QDate& AEnd, int ACancelDay, const QTime& ATime,
                   int AGuarantee)
    {
        TSqlParams p;
        p.Set(QStringLiteral("p"), AProduct);
        p.Set(QStringLiteral("s"), QDateTime(AStart, QTime(0, 0)));
        p.Set(QStringLiteral("e"), QDateTime(AEnd, QTime(0, 0)));
        p.Set(QStringLiteral("d"), ACancelDay);
        // The column takes a date and time while just the time counts, so the day is fixed at
        // 1899-12-30.
        p.Set(QStringLiteral("t"), QDateTime(QDate(1899, 12, 30), ATime));
        p.Set(QStringLiteral("g"), AGuarantee);
        db.Exec("INSERT INTO GuaranteeCancelPolicy (FK_ProductNumber, StartDate, EndDate, CancelDay, CancelByTime,"
                " GuaranteeType) VALUES (:p, :s, :e, :d, :t, :g)",
                p);
    }

    // "policy@day" per row.
    static QStringList Rows(TGuaranteeCancelPolicyFX& APolicies)
    {
        // Opens the query itself, so the caller must have made its selection before and must not
        // expect the query to be still on the first row afterwards.
        APolicies.Open();
        QStringList out;
        for (APolicies.First(); !APolicies.Eof(); APolicies.Next())
            out << QStringLiteral("%1@%2")
                       .arg(APolicies.GetAsInteger(QStringLiteral("Id")))
                       .arg(APolicies.GetAsDateTime(QStringLiteral("View_DateStamp")).date().day());
        return out;
    }
};

// Both ends of the range count. From the 11th to the 14th, policy 1 gives the 11th and 12th, its
// last days, and policy 2 gives the 13th and 14th. For products 5 and 6 from the 7th to the 8th,
// policy 1 starts on the 8th and gives one row, while policy 3 gives two.
TEST_F(ReservationCodesPolicies, APolicyGivesOneRowPerDateItCoversInTheRange)
{
    struct Case {
        const char* Name;
        const char* Products;
        QDate From;
        QDate To;
        QStringList Rows;
    };
    const Case cases[] = {
        {"across two policies", "5", QDate(2026, 3, 11), QDate(2026, 3, 14), {"1@11", "1@12", "2@13", "2@14"}},
        {"the arrival date as both dates", "5", QDate(2026, 3, 10), QDate(2026, 3, 10), {"1@10"}},
        {"two products", "5,6", QDate(2026, 3, 7), QDate(2026, 3, 8), {"1@8", "3@7", "3@8"}},
        {"before every policy", "5", QDate(2026, 2, 1), QDate(2026, 2, 2), {}},
    };
    for (const Case& c : cases) {
        // A new object per case keeps the selection of one case out of the next.
        TGuaranteeCancelPolicyFX policies;
        policies.SelectForSetup(QString::fromLatin1(c.Products), c.From, c.To);
        EXPECT_EQ(Rows(policies), c.Rows) << c.Name;
    }
}

// Policies 4 and 5 must not appear in any case: product 7 has SendGTDToCRS 0 and product 8 has no
// extension row. The NULL in IsGroupRateCode of product 5 counts as no group rate code, so its
// policies are found with the flag off as well.
TEST_F(ReservationCodesPolicies, TheChannelGetsThePoliciesOfTheProductsThatSendTheirGuarantees)
{
    struct Case {
        const char* Name;
        int Product;
        bool Group;
        QStringList Rows;
    };
    // Product 0 stands for no limit on the product. The two days lie on either side of the change
    // of policy, so product 5 gives policy 1 for the 12th and policy 2 for the 13th. Naming
    // product 6 does not override the flag: with Group false it still gives nothing.
    const Case cases[] = {
        {"every product without the group rate codes", 0, false, {"1@12", "2@13"}},
        {"every product with the group rate codes", 0, true, {"1@12", "2@13", "3@12", "3@13"}},
        {"one product", 6, true, {"3@12", "3@13"}},
        {"a group rate code left out", 6, false, {}},
    };
    for (const Case& c : cases) {
        TGuaranteeCancelPolicyFX policies;
        policies.SelectForOTAUpdate(1, QDate(2026, 3, 12), QDate(2026, 3, 13), c.Product, c.Group);
        EXPECT_EQ(Rows(policies), c.Rows) << c.Name;
    }
}

// One row is expected per channel product, and its EndDate is the earlier of the given day and the
// end of the policy. On 10 March, policy 1 runs to the 12th but gives the 10th. On 2 April, policy
// 6 gives 2 April, while product 6 has nothing after March and gives 31 March. Product 6 is
// included although it is a group rate code.
TEST_F(ReservationCodesPolicies, TheNightAuditGetsEachChannelProductsLastCoveredDateAndNewestPolicy)
{
    // The sixth policy added, after the five of SetUp, hence id 6 in the second case.
    AddPolicy(5, QDate(2026, 4, 1), QDate(2026, 4, 30), 1, QTime(12, 0), 4); // policy 6
    struct Case {
        const char* Name;
        QDate Day;
        QStringList Rows;
    };
    const Case cases[] = {
        {"inside the first policy", QDate(2026, 3, 10), {"5:1@10", "6:3@10"}},
        {"after every policy of March", QDate(2026, 4, 2), {"5:6@2", "6:3@31"}},
        {"before every policy", QDate(2026, 2, 1), {}},
    };
    for (const Case& c : cases) {
        TGuaranteeCancelPolicyFX policies;
        policies.SelectForNightAuditExtend(c.Day);
        policies.Open();
        QStringList rows;
        for (policies.First(); !policies.Eof(); policies.Next())
            rows << QStringLiteral("%1:%2@%3")
                        .arg(policies.GetAsInteger(QStringLiteral("ProductNumber")))
                        .arg(policies.GetAsInteger(QStringLiteral("Id")))
                        .arg(policies.GetAsDateTime(QStringLiteral("EndDate")).date().day());
        EXPECT_EQ(rows, c.Rows) << c.Name;
    }
}

// CancelDay counts back from the arrival: 10 March less the 2 days of policy 1 is 8 March, and
// CancelByTime adds 18:00. Policy 2, which starts on the 13th, would have given 12:00 and
// guarantee type 4.
TEST_F(ReservationCodesPolicies, ABookingTakesItsCancelByMomentAndGuaranteeFromThePolicyOfItsArrival)
{
    const QDate arrival(2026, 3, 10);
    TGuaranteeCancelPolicyFX policy;
    // The arrival is passed as both ends of the range, which gives the single row of that date.
    policy.SelectForSetup(5, arrival, arrival);
    policy.Open();
    // The checks below read the current row, so the test stops here if there is none.
    ASSERT_FALSE(policy.Eof());
    EXPECT_EQ(CancelByDate(arrival, policy.Properties().CancelDay(), policy.Properties().CancelByTime()),
              QDateTime(QDate(2026, 3, 8), QTime(18, 0)));
    EXPECT_EQ(policy.Properties().GuaranteeType(), 1);
}

} // namespace

} // namespace vendrix
