// The external references of reservation persons on a database: the tree and
// the link made by the first value, qualifiers kept, the lookups by value and
// the removal of the last value.

#include "data/PoolFixture.h"
#include "data/XState.h"
#include "reservations/codes/ReservationExternalRefXtabFX.h"
#include "reservations/codes/ReservationExternalRefXtabMX.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/ExternalReferenceDef.h"
#include "schema/defs/ReservationExternalRefXtabDef.h"
#include "schema/defs/SystemDef.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

using MX = TReservationExternalRefXtabMX;

// Checks how external references of reservation persons are stored, found and removed. Values hang
// in a tree: a root without parent, group nodes below it and the values with their qualifiers,
// while a link row ties a reservation person to the root. Writes go through MX inside a committed
// state, and the results are read back through MX's lookups and by counting rows in SQL. The date
// here must equal the one SetUp stores in the System table, since the links are stamped from
// there.
const QDate kSystemDate(2026, 6, 1);

class ExternalReferences : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        db.CreateTable(OrvantaDef().ExternalReference());
        db.CreateTable(OrvantaDef().ReservationExternalRefXtab());
        // The links are stamped with the hotel's system date.
        db.CreateTable(OrvantaDef().System());
        db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20260601')");
    }

    // Commits before returning, so the lookups and counts that follow see stored rows and not the
    // work of an open transaction.
    void Add(int AReference, int AGuest, TExternalRefGroup AGroup, const char* AValue, const char* AQualifier)
    {
        TXStateGuard work(QStringLiteral("ExternalReferences.Add"));
        MX::Add(work.State(), AReference, AGuest, AGroup, QString::fromLatin1(AValue), QString::fromLatin1(AQualifier));
        work.Commit();
    }

    void Remove(int AReference, int AGuest, const char* AQualifier)
    {
        TXStateGuard work(QStringLiteral("ExternalReferences.Remove"));
        MX::Remove(work.State(), AReference, AGuest, QString::fromLatin1(AQualifier));
        work.Commit();
    }

    // Gives -1 when the query has no row, which cannot be mistaken for a true count of 0.
    int Count(const char* ASql)
    {
        QSqlQuery q = db.Exec(QString::fromLatin1(ASql));
        return q.next() ? q.value(0).toInt() : -1;
    }

    // Wraps one text in a list, as the lookups by value accept several values at once.
    static QStringList L(const char* AText) { return {QString::fromLatin1(AText)}; }
};

// Three additions to one person follow each other: the first builds everything, the second repeats
// a qualifier, the third brings a new one. Later counts rely on the earlier steps.
TEST_F(ExternalReferences, AFirstValueMakesTheTreeAndTheLinkAndAStoredQualifierIsKept)
{
    Add(1234, 0, efgHotelResID, "CONF-1", "CONFIRMATION");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ExternalReference WHERE Qualifier = 'ROOT' AND ParentID IS NULL"), 1);
    // The group node is joined to its parent, which proves that it hangs directly below the root
    // and not merely that both rows exist.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ExternalReference G INNER JOIN ExternalReference R ON R.ID = G.ParentID"
                    " WHERE G.Qualifier = 'HOTELRESID' AND R.Qualifier = 'ROOT'"),
              1);
    // The link has to point at the root itself, not at the group or the value, since the whole
    // tree is reached through it.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ReservationExternalRefXtab X INNER JOIN ExternalReference R"
                    " ON R.ID = X.FK_ExternalRefID WHERE X.FK_ReferenceNumber = 1234 AND X.FK_GuestNumber = 0"
                    " AND X.CreatedDatetime IS NOT NULL AND X.UpdatedDatetime IS NOT NULL AND R.Qualifier = 'ROOT'"),
              1);
    TReservationExternalRefXtabFX link;
    // Opened without a selection, which is enough because the table holds just the one link at
    // this point.
    link.Open();
    ASSERT_FALSE(link.Eof());
    // The day alone is compared. It is 1 June 2026 on whatever day the test runs, so a stamp from
    // the computer's clock would fail.
    EXPECT_EQ(link.Properties().CreatedDatetime().date(), kSystemDate);
    EXPECT_EQ(link.Properties().UpdatedDatetime().date(), kSystemDate);
    EXPECT_EQ(MX::GetExternalRefID(1234, 0, QStringLiteral("CONFIRMATION")), QStringLiteral("CONF-1"));
    EXPECT_TRUE(MX::Exists(1234, 0, QStringLiteral("CONFIRMATION")));

    Add(1234, 0, efgHotelResID, "CONF-2", "CONFIRMATION");
    EXPECT_EQ(MX::GetExternalRefID(1234, 0, QStringLiteral("CONFIRMATION")), QStringLiteral("CONF-1"))
        << "a stored qualifier is left as it was";
    // A second qualifier in the same group joins the existing tree: the counts of roots and links
    // both stay at 1.
    Add(1234, 0, efgHotelResID, "7", "LEG");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ExternalReference WHERE Qualifier = 'ROOT'"), 1) << "one tree";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ReservationExternalRefXtab"), 1) << "one link";
    EXPECT_EQ(MX::GetExternalRefID(1234, 0, QStringLiteral("CANCEL")), QString());
    EXPECT_EQ(MX::GetExternalRefID(99, 0, QStringLiteral("CONFIRMATION")), QString()) << "no tree";
}

// The same data is asked through three lookups, which differ in how they report several matches
// and none.
TEST_F(ExternalReferences, APersonIsFoundByValueOnceAndSeveralAreListedQuoted)
{
    Add(1234, 0, efgHotelResID, "A-1", "CONFIRMATION");
    Add(500, 1, efgHotelResID, "SHARED", "ReservationCode");
    Add(501, 2, efgHotelResID, "SHARED", "ReservationCode");
    struct Case {
        const char* Name;
        const char* Value;
        QString Listed;
        int Reference;
    };
    // One match is listed bare as 1234/0, several are quoted and separated by commas. The
    // single-number lookup answers -1 for several persons and 0 for none, so callers can tell the
    // two apart.
    const Case cases[] = {
        {"one person", "A-1", QStringLiteral("1234/0"), 1234},
        {"two persons", "SHARED", QStringLiteral("'500/1','501/2'"), -1},
        {"no person", "NONE", QString(), 0},
    };
    for (const Case& c : cases) {
        const QString qualifier = c.Reference == 1234 ? QStringLiteral("CONFIRMATION")
                                                      : QStringLiteral("ReservationCode");
        EXPECT_EQ(MX::GetReferenceAndGuestNumbers(L(c.Value), {qualifier}), c.Listed) << c.Name;
        EXPECT_EQ(MX::GetInternalReferenceNumber(QString::fromLatin1(c.Value), qualifier), c.Reference) << c.Name;
        // The start value 7 fits no expected result, so both outputs must be written even when the
        // lookup fails.
        int reference = 7;
        int guest = 7;
        const bool one = MX::GetReferenceAndGuestNumber(L(c.Value), {qualifier}, reference, guest);
        EXPECT_EQ(one, c.Reference > 0) << c.Name;
        EXPECT_EQ(reference, c.Reference > 0 ? c.Reference : 0) << c.Name;
        // On failure the guest becomes -1 and not 0, because 0 is a real guest number: the head's.
        // The one match in the table is such a head.
        EXPECT_EQ(guest, c.Reference > 0 ? 0 : -1) << c.Name;
    }
}

// GetTree is expected to return the values of the wanted groups alone, without root or group
// nodes, whose qualifiers would otherwise turn up in the list.
TEST_F(ExternalReferences, ATreeOfGroupsHoldsTheirValuesWithoutTheGroupNodes)
{
    Add(1234, 0, efgHotelResID, "CONF-1", "CONFIRMATION");
    Add(1234, 0, efgHotelResID, "7", "LEG");
    Add(1234, 0, efgCancellationID, "X-9", "CANCEL");
    struct Case {
        const char* Name;
        std::vector<TExternalRefGroup> Groups;
        QStringList Qualifiers;
    };
    const Case cases[] = {
        {"one group", {efgHotelResID}, {"CONFIRMATION", "LEG"}},
        {"two groups", {efgHotelResID, efgCancellationID}, {"CANCEL", "CONFIRMATION", "LEG"}},
        {"a group the person does not have", {efgComment}, {}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TExternalReferenceFX> tree = MX::GetTree(1234, 0, c.Groups);
        QStringList qualifiers;
        for (tree->First(); !tree->Eof(); tree->Next())
            qualifiers << tree->Properties().Qualifier();
        // Sorting takes the tree's own order out of the comparison, so the expected lists above
        // have to be written alphabetically.
        qualifiers.sort();
        EXPECT_EQ(qualifiers, c.Qualifiers) << c.Name;
    }
}

// Two values in two groups are removed one after the other, to show that the root and link stay
// until the second is gone.
TEST_F(ExternalReferences, TheLastValueTakesTheRootAndTheLinkWithIt)
{
    Add(1234, 0, efgHotelResID, "CONF-1", "CONFIRMATION");
    Add(1234, 0, efgCancellationID, "X-9", "CANCEL");
    Remove(1234, 0, "CANCEL");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ReservationExternalRefXtab"), 1) << "one of two removed";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ExternalReference WHERE Qualifier = 'ROOT'"), 1);
    EXPECT_EQ(MX::GetExternalRefID(1234, 0, QStringLiteral("CONFIRMATION")), QStringLiteral("CONF-1"));

    Remove(1234, 0, "CONFIRMATION");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ReservationExternalRefXtab"), 0);
    // An empty table means that the group nodes went too, and not just the values and the root.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ExternalReference"), 0);
    // This lookup asks for the number of the linked root, with -1 for a person without a link; the
    // one in MX gives a value's text.
    EXPECT_EQ(TReservationExternalRefXtabFX::GetExternalRefID(1234, 0), -1);
}

} // namespace

} // namespace vendrix
