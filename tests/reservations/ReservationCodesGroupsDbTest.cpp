// The reservation groups on a database: codes found without regard to case, the
// default group and the lookups of unknown groups.

#include "data/PoolFixture.h"
#include "reservations/codes/ReservationGroupFX.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/ReservationGroupDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Sets up a database with a fresh ReservationGroup table for each test and checks the static
// lookups and the default group search of TReservationGroupFX against it. No group is added in
// SetUp, so a test decides which groups exist and in which order. That order matters: the insert
// names no id, and the tests expect 1 for the first group added and 2 for the second.
class ReservationCodesGroups : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        db.CreateTable(OrvantaDef().ReservationGroup());
    }

    // ADefault is stored as 1 or 0 in DefaultGroup, the mark that the default lookups search for.
    void AddGroup(const char* ACode, const char* ADescription, bool ADefault)
    {
        TSqlParams params;
        params.Set(QStringLiteral("c"), QString::fromLatin1(ACode));
        params.Set(QStringLiteral("d"), QString::fromLatin1(ADescription));
        params.Set(QStringLiteral("g"), ADefault ? 1 : 0);
        db.Exec("INSERT INTO ReservationGroup (Code, Description, DefaultGroup) VALUES (:c, :d, :g)", params);
    }
};

TEST_F(ReservationCodesGroups, CodesAreFoundWithoutRegardToCaseAndUnknownOnesAreNot)
{
    AddGroup("TOUR", "Tour groups", false);
    AddGroup("CONF", "Conferences", true);
    struct Case {
        const char* Code;
        int ID;
    };
    // An unknown code and an empty one both give -1, never 0, so GroupExists is expected to be
    // true just for ids above 0.
    const Case cases[] = {{"TOUR", 1}, {"tour", 1}, {"Conf", 2}, {"NONE", -1}, {"", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(TReservationGroupFX::GetGroupID(QString::fromLatin1(c.Code)), c.ID) << c.Code;
        EXPECT_EQ(TReservationGroupFX::GroupExists(QString::fromLatin1(c.Code)), c.ID > 0) << c.Code;
    }
    EXPECT_EQ(TReservationGroupFX::GetGroupCode(2), QStringLiteral("CONF"));
    EXPECT_EQ(TReservationGroupFX::GetGroupDescription(1), QStringLiteral("Tour groups"));
    EXPECT_EQ(TReservationGroupFX::GetGroupCode(7), QString()) << "unknown id";
    EXPECT_EQ(TReservationGroupFX::GetGroupDescription(7), QString()) << "unknown id";
}

TEST_F(ReservationCodesGroups, TheDefaultGroupIsTheOneMarkedAndNoneGivesZero)
{
    AddGroup("TOUR", "Tour groups", false);
    // With TOUR alone and unmarked there is no default, and the answer is 0, unlike the -1 of an
    // unknown code.
    EXPECT_EQ(TReservationGroupFX::GetDefault(), 0);
    TReservationGroupFX closed;
    EXPECT_FALSE(closed.LocateDefault()) << "a closed list";
    EXPECT_FALSE(TReservationGroupFX::Shared().LocateDefault()) << "no default";

    // Added after GetDefault has already answered 0, so the next call must see the new row and
    // give 2.
    AddGroup("CONF", "Conferences", true);
    EXPECT_EQ(TReservationGroupFX::GetDefault(), 2);
    TReservationGroupFX groups;
    groups.Open();
    ASSERT_TRUE(groups.LocateDefault());
    EXPECT_EQ(groups.Properties().Code(), QStringLiteral("CONF"));
}

} // namespace

} // namespace vendrix
