// External-reference trees: adding, finding up and down, removing, and the SQL
// function that finds a reservation person's reference, on the engine under test.

#include "SchemaFixture.h"

#include "schema/ExternalReferenceFX.h"
#include "schema/fx/BaseReservationAddressFX.h"
#include "schema/fx/BaseReservationAddressXTabFX.h"
#include "schema/fx/BaseReservationExternalRefXtabFX.h"
#include "schema/fx/BaseReservationMainFX.h"
#include "schema/fx/BaseReservationRoomLineXTabFX.h"
#include "schema/fx/BaseReservationRoomlineFX.h"
#include "schema/fx/BaseReservationsFX.h"

namespace vendrix {

namespace {

using FX = TExternalReferenceFX;

// Drives TExternalReferenceFX against a database on the engine under test: trees are written in
// units of work, then checked with the class's lookups and with row counts read over the test's
// own connection. A tree is a root row, group rows beneath it and value rows beneath the groups,
// kept together in one table that links rows by ParentID. AddToGroup given -1 starts a tree and
// returns the root's id; given that id it extends the tree and returns -1. The helpers commit
// before they return, so that readers outside their unit of work find the rows.
class ExternalReference : public TSchemaTest {
protected:
    void SetUp() override
    {
        // The base SetUp points the state pool at this test's database, so it has to run before
        // CreateTables opens a unit of work.
        TSchemaTest::SetUp();
        CreateTables({"ExternalReference"});
    }

    // A committed tree: the root's id.
    static int Tree(TExternalRefGroup AGroup, const QString& AQualifier, const QString& AValue)
    {
        TXStateGuard work("ExternalReference.Tree");
        const int root = FX::AddToGroup(work.State(), AGroup, -1, AQualifier, AValue);
        work.Commit();
        return root;
    }
    // Extends an existing tree. AddToGroup answers -1 when it is given a root, so the id to keep
    // is the one from Tree. A failed EXPECT is recorded but does not stop the commit.
    static void Add(int ARoot, TExternalRefGroup AGroup, const QString& AQualifier, const QString& AValue)
    {
        TXStateGuard work("ExternalReference.Add");
        EXPECT_EQ(FX::AddToGroup(work.State(), AGroup, ARoot, AQualifier, AValue), -1);
        work.Commit();
    }
    // Counts roots, groups and values alike, over all trees in the table.
    int Nodes() { return Scalar("SELECT COUNT(*) FROM ExternalReference"); }
};

} // namespace

TEST_F(ExternalReference, AddingBuildsRootGroupAndValueAndReplacesAValueInPlace)
{
    const int root = Tree(efgHotelResID, "Q", "V");
    EXPECT_GT(root, 0);
    // A first value costs three rows: the root, its group and the value itself.
    EXPECT_EQ(Nodes(), 3);
    EXPECT_EQ(FX::GetID(root, "ROOT"), root) << "the walk down starts at the root itself";
    const int group = FX::GetGroupID(root, efgHotelResID);
    EXPECT_EQ(Text(QStringLiteral("SELECT ParentID FROM ExternalReference WHERE ID = %1").arg(group)),
              QString::number(root));
    EXPECT_EQ(FX::GetRef(root, "Q"), "V");

    // Root, group and qualifier are the same as before, so the existing node takes the new value
    // and the count stays at 3.
    Add(root, efgHotelResID, "Q", "W");
    EXPECT_EQ(Nodes(), 3);
    EXPECT_EQ(FX::GetRef(root, "Q"), "W");

    // With efgRoot the value gets no group in between: its ParentID is the root.
    Add(root, efgRoot, "Direct", "D");
    EXPECT_EQ(Text(QStringLiteral("SELECT ParentID FROM ExternalReference WHERE Qualifier = 'Direct'")),
              QString::number(root));
    // A missing qualifier gives -1 as an id but an empty string as a value, so GetRef alone does
    // not tell a missing node from one whose value is empty.
    EXPECT_EQ(FX::GetID(root, "Missing"), -1);
    EXPECT_EQ(FX::GetRef(root, "Missing"), "");
}

TEST_F(ExternalReference, AUnitOfWorkSeesTheNodesItAddedBeforeItCommits)
{
    // The calls share one uncommitted unit. The second has to find the group made by the first,
    // and the third has to find node A; a lookup that missed uncommitted rows would build a second
    // group or a second A.
    TXStateGuard work("ExternalReference.OneUnit");
    const int root = FX::AddToGroup(work.State(), efgUniqueID, -1, "A", "1");
    EXPECT_EQ(FX::AddToGroup(work.State(), efgUniqueID, root, "B", "2"), -1);
    EXPECT_EQ(FX::AddToGroup(work.State(), efgUniqueID, root, "A", "3"), -1);
    work.Commit();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ExternalReference WHERE Qualifier = 'UNIQUEID'"), 1)
        << "one group, not one per call";
    // Root, group, A and B. The second write to A changed its value from 1 to 3 and added no row.
    EXPECT_EQ(Nodes(), 4);
    EXPECT_EQ(FX::GetRef(root, "A"), "3");
}

TEST_F(ExternalReference, RootsAreFoundFromTheirPairs)
{
    // The first tree holds two pairs, the second repeats Q1/V1 under another group, and the third
    // holds a single pair under two groups.
    const int first = Tree(efgHotelResID, "Q1", "V1");
    Add(first, efgHotelResID, "Q2", "V2");
    const int second = Tree(efgUniqueID, "Q1", "V1");
    const int third = Tree(efgComment, "Q3", "it's \"quoted\"");
    Add(third, efgCancellationID, "Q3", "it's \"quoted\""); // the pair twice in one tree

    // Qualifiers and values belong together by position. The expected text is the matching root
    // ids joined by commas.
    struct Case {
        QStringList qualifiers, values;
        QString expected;
    };
    const QString f = QString::number(first), s = QString::number(second), t = QString::number(third);
    // Q1/V1 alone matches the first and second tree, so both ids come back. Adding Q2/V2 narrows
    // that to the first tree, whichever pair is named first, and one pair that matches nowhere
    // empties the result although the other does match.
    const Case cases[] = {
        {{"Q1"}, {"V1"}, f + "," + s},
        {{"Q1", "Q2"}, {"V1", "V2"}, f},
        {{"Q2", "Q1"}, {"V2", "V1"}, f},
        {{"Q1", "Q2"}, {"V1", "other"}, ""},
        {{"Q9", "Q1"}, {"V9", "V1"}, ""},
        {{"Q3"}, {"it's \"quoted\""}, t},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qualifiers.join(",").toStdString());
        EXPECT_EQ(FX::GetRootIDs(c.qualifiers, c.values), c.expected);
    }
    // GetRootID gives an id when exactly one tree matches. Several matches give -1 and none gives
    // 0, so a caller has to rule out both.
    EXPECT_EQ(FX::GetRootID("Q1", "V1"), -1) << "two trees hold it";
    EXPECT_EQ(FX::GetRootID("Q2", "V2"), first);
    EXPECT_EQ(FX::GetRootID("Q3", "it's \"quoted\""), third) << "one tree holding the pair twice is one root";
    EXPECT_EQ(FX::GetRootID("Q1", "none"), 0);
    EXPECT_EQ(FX::GetRef(third, "Q3"), "it's \"quoted\"");
}

TEST_F(ExternalReference, TreesAreReadDownFromTheirGroups)
{
    const int root = Tree(efgHotelResID, "A", "1");
    Add(root, efgHotelResID, "B", "2");
    Add(root, efgPosID, "C", "3");
    // Sorted, so that the order in which the query returns the nodes does not matter.
    auto qualifiers = [](FX& tree) {
        QStringList found;
        for (tree.First(); !tree.Eof(); tree.Next())
            found << tree.Properties().Qualifier();
        found.sort();
        return found;
    };
    // With false the group's own row is listed beside its values, hence HOTELRESID; with true the
    // values come alone.
    auto withGroup = FX::GetTree(root, efgHotelResID, false);
    EXPECT_EQ(qualifiers(*withGroup), (QStringList{"A", "B", "HOTELRESID"}));
    auto values = FX::GetTree(root, std::vector<TExternalRefGroup>{efgHotelResID, efgPosID}, true);
    EXPECT_EQ(qualifiers(*values), (QStringList{"A", "B", "C"}));
    // A group the tree does not have still gives an object to read from, one without rows.
    auto missing = FX::GetTree(root, efgCCInfo, true);
    EXPECT_TRUE(missing->IsEmpty());
}

TEST_F(ExternalReference, RemovingCleansUpEmptiedGroupsAndTheRoot)
{
    const int root = Tree(efgHotelResID, "A", "1");
    Add(root, efgHotelResID, "B", "2");
    {
        TXStateGuard work("ExternalReference.Remove");
        // Before this there are four rows: root, group, A and B. Clean-up stops at a parent that
        // still has children, so just A goes.
        FX::Remove(work.State(), root, "A", true);
        work.Commit();
    }
    EXPECT_EQ(Nodes(), 3) << "the group still holds B";
    {
        TXStateGuard work("ExternalReference.RemoveKeep");
        FX::Remove(work.State(), root, "B", false);
        // Nothing matches this qualifier, so although clean-up is asked for, the group emptied by
        // the line before stays.
        FX::Remove(work.State(), root, "Missing", true);
        work.Commit();
    }
    EXPECT_EQ(Nodes(), 2) << "without clean-up the empty group stays";
    // Emptiness is judged by children: the group has none left, while the root still has the
    // group.
    EXPECT_TRUE(FX::IsParentEmpty(FX::GetGroupID(root, efgHotelResID)));
    EXPECT_FALSE(FX::IsParentEmpty(root));
    {
        TXStateGuard work("ExternalReference.RemoveEmpty");
        // Clean-up climbs. Once the empty group is gone the root has no child either and goes too,
        // which takes the count from 2 to 0.
        FX::RemoveEmptyParents(work.State(), FX::GetGroupID(root, efgHotelResID));
        work.Commit();
    }
    EXPECT_EQ(Nodes(), 0);

    const int other = Tree(efgPosID, "P", "1");
    {
        TXStateGuard work("ExternalReference.RemoveAll");
        FX::Remove(work.State(), other, "P", true);
        work.Commit();
    }
    EXPECT_EQ(Nodes(), 0) << "the only value takes its group and root along";
}

TEST_F(ExternalReference, PersonsWithoutConfirmationReferenceAreListedWithTheirCentralBooking)
{
    // The true also creates the SQL functions, one of which is called directly further down.
    CreateTables({"ReservationExternalRefXtab", "ReservationRoomline", "ReservationRoomLineXTab", "ReservationMain",
                  "Reservations", "ReservationAddressXTab", "ReservationAddress"},
                 true);
    {
        TXStateGuard work("ExternalReference.Reservations");
        TDbState* s = work.State();
        TBaseReservationMainFX main(s);
        main.Insert();
        main.Properties().SetREFERENCENUMBER(10);
        main.Properties().SetHOTELNUMBER(1);
        main.Properties().SetReservationType(0);
        main.ExecSQL();
        TBaseReservationRoomlineFX line(s);
        line.Insert();
        line.Properties().SetLINENUMBER(500);
        // The line runs from 1 to 5 March and the persons' own stay from 2 to 4 March. The
        // different days show where a listed arrival comes from: guest 0 appears with the line's 1
        // March, guest 1 with the personal 2 March.
        line.Properties().SetArrivalDate("20260301");
        line.Properties().SetDepartureDate("20260305");
        line.Properties().SetNumberOfRooms(1);
        line.ExecSQL();
        struct Person {
            int guest;
            const char* lastName;
            const char* firstName;
            const char* altResNo;
            const char* confirmation; // nullptr: no reference tree
        };
        // Guest 0 has no tree, guest 1 a tree whose confirmation is empty, guest 2 a filled one.
        // The slash in CRS123/02 parts confirmation CRS123 from leg 02; NOSLASH has none to split
        // at.
        const Person persons[] = {{0, "Berg", "Anna", "CRS123/02", nullptr},
                                  {1, "Dahl", "", "NOSLASH", ""},
                                  {2, "Eck", "Bo", "X/1", "C-77"}};
        for (const Person& p : persons) {
            TBaseReservationRoomLineXTabFX person(s);
            person.Insert();
            person.Properties().SetReferenceNumber(10);
            person.Properties().SetGuestNumber(p.guest);
            person.Properties().SetLINENUMBER(500);
            person.ExecSQL();
            TBaseReservationsFX reservation(s);
            reservation.Insert();
            reservation.Properties().SetReferenceNumber(10);
            reservation.Properties().SetGuestNumber(p.guest);
            reservation.Properties().SetStatus(0);
            reservation.Properties().SetAltResNo(p.altResNo);
            reservation.Properties().SetArrivalDate("20260302");
            reservation.Properties().SetDepartureDate("20260304");
            reservation.ExecSQL();
            TBaseReservationAddressFX address(s);
            address.Insert();
            address.Properties().SetAddressNumber(900 + p.guest);
            address.Properties().SetLASTNAME(p.lastName);
            address.Properties().SetFIRSTNAME(p.firstName);
            address.ExecSQL();
            TBaseReservationAddressXTabFX link(s);
            link.Insert();
            link.Properties().SetREFERENCENUMBER(10);
            link.Properties().SetGUESTNUMBER(p.guest);
            link.Properties().SetAddressTypeNumber(1);
            link.Properties().SetADDRESSNUMBER(900 + p.guest);
            link.ExecSQL();
            // Skipping comes after the booking rows are written, so a person without a tree still
            // exists to be listed.
            if (!p.confirmation)
                continue;
            // Uses the shared state and not the Tree helper, which would commit in a unit of its
            // own.
            const int root = FX::AddToGroup(s, efgHotelResID, -1, "CONFIRMATION", p.confirmation);
            TBaseReservationExternalRefXtabFX owner(s);
            owner.Insert();
            owner.Properties().SetFK_ReferenceNumber(10);
            owner.Properties().SetFK_GuestNumber(p.guest);
            owner.Properties().SetFK_ExternalRefID(root);
            owner.ExecSQL();
        }
        work.Commit();
    }

    // The function itself, on a pooled connection (SQLite registers it there).
    TBaseQuery direct(TXState::GetDefaultState());
    // An empty reference, no tree and an unknown qualifier read the same here. QVariant's toString
    // also turns a null into an empty string, so these checks do not tell the two apart.
    direct.SetCommand("SELECT GetReservationExternalReference(10, 2, 'CONFIRMATION'), "
                      "GetReservationExternalReference(10, 1, 'CONFIRMATION'), "
                      "GetReservationExternalReference(10, 0, 'CONFIRMATION'), "
                      "GetReservationExternalReference(10, 2, 'OTHER')");
    direct.Open();
    EXPECT_EQ(direct.FieldValue(0).toString(), "C-77");
    EXPECT_EQ(direct.FieldValue(1).toString(), "") << "a reference that is empty";
    EXPECT_EQ(direct.FieldValue(2).toString(), "") << "no tree";
    EXPECT_EQ(direct.FieldValue(3).toString(), "") << "no node of that qualifier";

    struct Case {
        int hotel;
        QDate from, to;
        QStringList expected; // guest: full name / conf / leg / arrival
    };
    // Guest 2 is absent from the lists because a confirmation is set; an empty one counts as
    // lacking, like no tree. Hotel -1 lifts the hotel filter, and hotel 2 finds nothing because
    // the booking is for hotel 1.
    const Case cases[] = {
        {1, {2026, 3, 1}, {2026, 3, 31}, {"0:Berg, Anna/CRS123/02/2026-03-01", "1:Dahl//  /2026-03-02"}},
        {-1, {2026, 3, 1}, {2026, 3, 31}, {"0:Berg, Anna/CRS123/02/2026-03-01", "1:Dahl//  /2026-03-02"}},
        {2, {2026, 3, 1}, {2026, 3, 31}, {}},
        {1, {2026, 3, 5}, {2026, 3, 31}, {}}, // departed on the first day of the period
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotel);
        FX query;
        query.SelectForSetCRSConfLeg(c.hotel, c.from.startOfDay(), c.to.startOfDay());
        query.Open();
        QStringList rows;
        // The confirmation is trimmed but the leg is not: without a slash the leg is two blanks,
        // which the expected row for guest 1 keeps. An empty first name leaves no comma behind the
        // last name.
        for (query.First(); !query.Eof(); query.Next())
            rows << QStringLiteral("%1:%2/%3/%4/%5")
                        .arg(query.FieldByName("GuestNumber").toInt())
                        .arg(query.FieldByName("FullName").toString(), query.FieldByName("CRSConf").toString().trimmed(),
                             query.FieldByName("CRSLeg").toString(),
                             query.GetAsDateTime("ArrivalDate").date().toString(Qt::ISODate));
        rows.sort();
        EXPECT_EQ(rows, c.expected);
    }
}

} // namespace vendrix
