// Outside identifiers of customers: one root per customer in the shared tree of
// outside references, a group and value nodes under it, the link row, and the
// look-up of the customer that owns an identifier.

#include "CustomerDbFixture.h"
#include "customers/links/CustomerExternalRefXtabFX.h"
#include "data/XState.h"

#include <QSqlQuery>
#include <functional>

namespace vendrix {

namespace {

// Wraps the shared database set-up with a committed write step and two readers that go to the
// tables by plain SQL, so a test can check what was stored apart from what the tested class
// reports.
class CustomerExternalRefs : public TCustomerDbTest {
protected:
    // Gives the step a unit of work of its own. The commit comes after the step, so the plain
    // reads that follow see its rows, and a step that throws never reaches the commit.
    void InWork(const std::function<void(TDbState*)>& AStep)
    {
        TXStateGuard unit(QStringLiteral("CustomerExternalRefs.Work"));
        AStep(unit.State());
        unit.Commit();
    }
    // The nodes as "qualifier=value" by id, and the link rows.
    QStringList Nodes()
    {
        // The id order matters to the callers: the first test takes the last entry as the value
        // node, the one filed after its root and group.
        QSqlQuery q = db.Exec("SELECT Qualifier, Value FROM ExternalReference ORDER BY ID");
        QStringList nodes;
        while (q.next())
            nodes << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        return nodes;
    }
    int Links() { return Scalar("SELECT COUNT(*) FROM CustomerExternalRefXtab"); }
};

// Follows one customer from no reference to several and back to none, checking after each step
// that nodes and link row agree.
TEST_F(CustomerExternalRefs, TheFirstAddMakesOneRootGroupValueAndLink)
{
    using MX = TCustomerExternalRefXtabMX;
    EXPECT_EQ(MX::GetExternalRefID(500, ecqRidizavudCustId), QString()) << "no reference: an empty text";
    EXPECT_FALSE(MX::Exists(500, ecqRidizavudCustId));

    InWork([](TDbState* s) { MX::Add(s, 500, efgCustomerId, QStringLiteral("R-1"), ecqRidizavudCustId); });
    const QStringList first = Nodes();
    // Root, group and value make three nodes; the size is asserted because last() needs a list
    // that is not empty.
    ASSERT_EQ(first.size(), 3) << first.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(first.last(), QStringLiteral("RidizavudCustId=R-1"));
    EXPECT_EQ(Links(), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerExternalRefXtab WHERE CreatedDateTime = UpdatedDateTime"), 1);
    // Kept to show further down that a later Add files under this same root and makes no new one.
    const int root = TCustomerExternalRefXtabFX::GetExternalRefID(500);
    EXPECT_GT(root, 0);
    EXPECT_EQ(MX::GetExternalRefID(500, ecqRidizavudCustId), QStringLiteral("R-1"));

    // A second qualifier files under the same root; one the customer has stays.
    InWork([](TDbState* s) { MX::Add(s, 500, efgCustomerId, QStringLiteral("S-9"), ecqRidizavudSiteId); });
    // Add does not overwrite: the customer already has this qualifier, so R-2 is dropped without
    // an error. The node count is therefore 3 + 1 = 4, the extra one being S-9.
    InWork([](TDbState* s) { MX::Add(s, 500, efgCustomerId, QStringLiteral("R-2"), ecqRidizavudCustId); });
    EXPECT_EQ(Nodes().size(), 4);
    EXPECT_EQ(Links(), 1);
    EXPECT_EQ(TCustomerExternalRefXtabFX::GetExternalRefID(500), root);
    EXPECT_EQ(MX::GetExternalRefID(500, ecqRidizavudCustId), QStringLiteral("R-1"));
    EXPECT_EQ(MX::GetCustomerNumberByExternalRefID(QStringLiteral("S-9"), ecqRidizavudSiteId), 500);
    // The look-up matches value and qualifier together; S-9 exists, but under the other qualifier,
    // so the answer is -1.
    EXPECT_EQ(MX::GetCustomerNumberByExternalRefID(QStringLiteral("S-9"), ecqRidizavudCustId), -1);
    const std::unique_ptr<TExternalReferenceFX> tree = MX::GetTree(500, efgCustomerId);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->RecordCount(), 2) << "the group's two values, the group left out";
    // A customer without references gets a null pointer, not an empty tree, so callers must test
    // it before use.
    EXPECT_FALSE(MX::GetTree(501, efgCustomerId));

    // Removing one of two identifiers must leave root and link row standing, since the other still
    // hangs under them.
    InWork([](TDbState* s) { MX::Remove(s, 500, ecqRidizavudCustId); });
    EXPECT_EQ(Links(), 1) << "another identifier is left";
    EXPECT_FALSE(MX::Exists(500, ecqRidizavudCustId));
    InWork([](TDbState* s) { MX::Remove(s, 500, ecqRidizavudSiteId); });
    EXPECT_EQ(Links(), 0);
    EXPECT_TRUE(Nodes().isEmpty()) << "the root went with the last identifier";
}

// The second Add has to find the root the first one wrote in the same uncommitted state. If it
// looked at committed rows alone, it would make a second root.
TEST_F(CustomerExternalRefs, TwoAddsInOneUnitOfWorkMakeOneRoot)
{
    using MX = TCustomerExternalRefXtabMX;
    InWork([](TDbState* s) {
        MX::Add(s, 500, efgCustomerId, QStringLiteral("R-1"), ecqRidizavudCustId);
        MX::Add(s, 500, efgCustomerId, QStringLiteral("N-1"), ecqNewsLetterCustId);
    });
    EXPECT_EQ(Links(), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ExternalReference WHERE Qualifier = 'ROOT'"), 1);
    EXPECT_EQ(MX::GetExternalRefID(500, ecqNewsLetterCustId), QStringLiteral("N-1"));
}

// The look-up answers with a customer only when the owner is unique. Its -1 covers both no owner
// and several, so a caller cannot tell the two apart.
TEST_F(CustomerExternalRefs, AValueUnderTwoCustomersBelongsToNobody)
{
    using MX = TCustomerExternalRefXtabMX;
    const struct {
        const char* Case;
        QStringList Owners; // customers holding "M-7" as their chain id
        int Owner;
    } cases[] = {
        {"nobody", {}, -1},
        {"one customer", {"600"}, 600},
        {"two customers", {"600", "601"}, -1},
    };
    for (const auto& c : cases) {
        // Both tables are emptied per case, so that Owners alone decides who holds the value.
        db.Exec("DELETE FROM CustomerExternalRefXtab");
        db.Exec("DELETE FROM ExternalReference");
        for (const QString& owner : c.Owners)
            InWork([&](TDbState* s) { MX::Add(s, owner.toInt(), efgRoot, QStringLiteral("M-7"), ecqMirenfoldCustId); });
        EXPECT_EQ(MX::GetCustomerNumberByExternalRefID(QStringLiteral("M-7"), ecqMirenfoldCustId), c.Owner) << c.Case;
    }
}

// Walks the manager through its order of calls: refresh, edit, post, apply, then the commit by the
// caller.
TEST_F(CustomerExternalRefs, TheManagerRefreshesAndWritesTheLinkRows)
{
    using MX = TCustomerExternalRefXtabMX;
    InWork([](TDbState* s) { MX::Add(s, 500, efgCustomerId, QStringLiteral("R-1"), ecqRidizavudCustId); });
    MX manager;
    // ApplyData answers false both before the first refresh and when no change is pending, so
    // false alone does not mean a failed write.
    EXPECT_FALSE(manager.ApplyData()) << "no query yet";
    EXPECT_EQ(manager.GetDetailDataset(), nullptr);
    // Stays open from the refresh to the apply, because the manager works on the state it was
    // handed and does not commit here itself.
    TXStateGuard work(QStringLiteral("CustomerExternalRefs.Manager"));
    ASSERT_TRUE(manager.RefreshData(work.State()));
    ASSERT_NE(manager.GetDetailDataset(), nullptr);
    EXPECT_EQ(manager.GetDetailDataset()->RecordCount(), 1);
    EXPECT_FALSE(manager.ApplyData()) << "nothing to write";
    // Edit opens the row for change and Post completes the change; without it ApplyData has
    // nothing to write, as the call just before shows.
    manager.GetDetailDataset()->Edit();
    manager.GetDetailDataset()->SetFieldByName(QStringLiteral("FK_UserId"), 7);
    manager.GetDetailDataset()->Post();
    EXPECT_TRUE(manager.ValidateData());
    EXPECT_TRUE(manager.ApplyData());
    work.Commit();
    EXPECT_EQ(Scalar("SELECT FK_UserId FROM CustomerExternalRefXtab"), 7);
}

} // namespace

} // namespace vendrix
