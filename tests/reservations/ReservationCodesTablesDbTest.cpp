// The guest types, purpose codes and board types on a database: retired rows,
// the next guest type number, the codes a customer may take, the top-level
// codes and the text of an unknown board type.

#include "data/PoolFixture.h"
#include "reservations/codes/GuestTypeFX.h"
#include "reservations/codes/PensionTypeFX.h"
#include "reservations/codes/PurposeCodeFX.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/GuestTypesDef.h"
#include "schema/defs/PensionTypesDef.h"
#include "schema/defs/PurposeCodesDef.h"
#include "schema/defs/ReservationCustomerCodeXTABDef.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Creates the guest type, purpose code, board type and customer link tables empty for each test
// and checks the three lookup classes over them. The tests add their own rows through the helpers,
// which derive text and sort number from the number. Expected lists can therefore be written as
// plain numbers, and Numbers turns an opened selection into such a list in the order of the query.
class ReservationCodesTables : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        db.CreateTable(c.GuestTypes());
        db.CreateTable(c.PurposeCodes());
        db.CreateTable(c.PensionTypes());
        db.CreateTable(c.ReservationCustomerCodeXTAB());
    }

    // Builds the named values of a statement in place; a name given twice is set twice under the
    // same key.
    static TSqlParams P(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }

    // The mark is a date and time or NULL here, not a flag, which is why it is passed as a
    // QVariant.
    void AddGuestType(int ANumber, const QVariant& AMarkAsDeleted)
    {
        db.Exec("INSERT INTO GuestTypes (TypeNumber, Text, SortNumber, MarkAsDeleted) VALUES (:n, :t, :n, :m)",
                P({{"n", ANumber}, {"t", QStringLiteral("Type %1").arg(ANumber)}, {"m", AMarkAsDeleted}}));
    }

    // AParent may be NULL, for a code without a parent, and the mark is NULL unless a test gives
    // one.
    void AddPurposeCode(int ANumber, const QVariant& AParent, const QVariant& AMarkAsDeleted = QVariant())
    {
        db.Exec(
            "INSERT INTO PurposeCodes (PurposeCodeNumber, Text, SortNumber, ParentPurposeCodeNumber,"
            " MarkAsDeleted) VALUES (:n, :t, :n, :p, :m)",
            P({{"n", ANumber}, {"t", QStringLiteral("Code %1").arg(ANumber)}, {"p", AParent}, {"m", AMarkAsDeleted}}));
    }

    void LinkCode(int ACustomer, int ACode)
    {
        db.Exec("INSERT INTO ReservationCustomerCodeXTAB (CodeNumber, CustomerNumber, Kind, Linked)"
                " VALUES (:c, :u, 0, 1)",
                P({{"c", ACode}, {"u", ACustomer}}));
    }

    // A template because the tests read query classes with different key columns. The selection
    // must be made before the call, since the query is opened here.
    template <typename TQuery>
    static QList<int> Numbers(TQuery& AQuery, const char* AColumn)
    {
        AQuery.Open();
        QList<int> out;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            out << AQuery.GetAsInteger(QString::fromLatin1(AColumn));
        return out;
    }
};

// The next number is the largest plus one: after 1, 2 and 5 it is 6, and the gap at 3 and 4 is not
// filled. An empty table gives 1.
TEST_F(ReservationCodesTables, TheNextGuestTypeNumberFollowsTheLargest)
{
    EXPECT_EQ(TGuestTypeFX::GetNextTypeNumber(), 1) << "no guest types";
    for (int number : {1, 2, 5})
        AddGuestType(number, QVariant());
    EXPECT_EQ(TGuestTypeFX::GetNextTypeNumber(), 6);
}

TEST_F(ReservationCodesTables, AGuestTypeIsInUseWithoutAMarkOrWithTheZeroTime)
{
    AddGuestType(1, QVariant());
    // Midnight on 1899-12-30 is the zero value of such a date column and counts as no mark at all.
    AddGuestType(2, QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    AddGuestType(3, QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    struct Case {
        int Number;
        bool InUse;
    };
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{4, false}}) {
        EXPECT_EQ(TGuestTypeFX::IsGuestType(c.Number), c.InUse) << c.Number;
        // A retired guest type has no text here, the same as the unknown number 4.
        EXPECT_EQ(TGuestTypeFX::GuestTypeText(c.Number), c.InUse ? QStringLiteral("Type %1").arg(c.Number) : QString())
            << c.Number;
    }
    // The shared list holds types 1 and 2; the retired type 3 needs SelectAll.
    EXPECT_EQ(TGuestTypeFX::Shared().RecordCount(), 2);
    TGuestTypeFX all;
    all.SelectAll();
    EXPECT_EQ(Numbers(all, "TypeNumber"), (QList<int>{1, 2, 3})) << "retired ones included";
}

// A code with links belongs to the customers it is linked to; one without links is open to
// everybody. So customer 10 gets its own code 1 plus 3 and 5, but not 2, which belongs to 11 and
// 12. Code 2 has two links and must still come just once.
TEST_F(ReservationCodesTables, ACustomerIsOfferedItsOwnCodesAndThoseOfNoCustomer)
{
    AddPurposeCode(1, QVariant());
    AddPurposeCode(2, QVariant());
    AddPurposeCode(3, QVariant());
    AddPurposeCode(4, QVariant(), 1);
    AddPurposeCode(5, QVariant(), 0);
    LinkCode(10, 1);
    LinkCode(11, 2);
    LinkCode(12, 2);
    struct Case {
        const char* Name;
        int Customer;
        int Ensure;
        QList<int> Codes;
    };
    // In both numbers -1 means none: no customer lifts the limit by links, and no code to ensure
    // adds nothing. Ensuring code 2 brings it back for customer 10 in its place in the order,
    // while retired code 4 stays out even when asked for.
    const Case cases[] = {
        {"every code in use", -1, -1, {1, 2, 3, 5}},
        {"customer 10", 10, -1, {1, 3, 5}},
        {"customer 11", 11, -1, {2, 3, 5}},
        {"customer 10 keeping code 2", 10, 2, {1, 2, 3, 5}},
        {"a retired code is not kept", 10, 4, {1, 3, 5}},
    };
    for (const Case& c : cases) {
        TPurposeCodeFX codes;
        codes.SelectOnlyActive(c.Customer, c.Ensure);
        EXPECT_EQ(Numbers(codes, "PurposeCodeNumber"), c.Codes) << c.Name;
    }
    EXPECT_TRUE(TPurposeCodeFX::IsPurposeCode(5)) << "false counts as in use";
    EXPECT_FALSE(TPurposeCodeFX::IsPurposeCode(4)) << "retired";
    // Of the five codes, retired code 4 is not counted.
    EXPECT_EQ(TPurposeCodeFX::Shared().RecordCount(), 4);
}

TEST_F(ReservationCodesTables, TopLevelCodesHaveNoParentOrThemselves)
{
    AddPurposeCode(1, QVariant());
    // Its own parent, which counts as top level just like the NULL of code 1; code 3 lies below
    // code 1 and is left out.
    AddPurposeCode(2, 2);
    AddPurposeCode(3, 1);
    TPurposeCodeFX parents;
    parents.SelectOnlyParent();
    EXPECT_EQ(Numbers(parents, "PurposeCodeNumber"), (QList<int>{1, 2}));
}

// Types 2 and 3 share sort number 1, and the expected order puts Breakfast before Full board, so
// the numbers do not decide a tie in rising order. An unknown number gives a null text, not an
// exception.
TEST_F(ReservationCodesTables, BoardTypesAreInSortOrderAndAnUnknownOneHasNoText)
{
    db.Exec("INSERT INTO PensionTypes (PensionTypeNumber, SortNumber, Text) VALUES (1, 2, 'Half board'),"
            " (2, 1, 'Full board'), (3, 1, 'Breakfast')");
    EXPECT_EQ(Numbers(TPensionTypeFX::Shared(), "PensionTypeNumber"), (QList<int>{3, 2, 1}));
    EXPECT_EQ(TPensionTypeFX::GetPensionTypeText(1), QStringLiteral("Half board"));
    EXPECT_EQ(TPensionTypeFX::GetPensionTypeText(9), QString());
}

} // namespace

} // namespace vendrix
