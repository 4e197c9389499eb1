// Links between customers on both engines: the link writer, the statements that
// list linked customers and contact persons, and the link tree.

#include "customers/CustomerFX.h"
#include "customers/links/CustomerLinkFX.h"
#include "customers/CustomerDbFixture.h"

#include <map>

namespace vendrix {

namespace {

// Writes customers and links by plain SQL, so the list and tree tests do not lean on the link
// writer and can set up rings, deleted partners and links in both directions at will.
class CustomerLinks : public TCustomerDbTest {
protected:
    void AddCustomer(int ANumber, TChosenType AKind = ctGuest, bool ADeleted = false)
    {
        // The texts are derived from the number, since arg() fills every %1 at once: customer 202
        // becomes First202 Last202 with phone 55202, which the tests can then expect without a
        // look-up.
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, FIRSTNAME, "
                               "PHONENUMBER, MarkAsDeleted) VALUES (%1, %2, 'Last%1', 'First%1', '55%1', %3)")
                    .arg(ANumber)
                    .arg(int(AKind))
                    .arg(ADeleted ? 1 : 0));
    }
    // The direction counts: AFrom is stored as CustomerNumber, the upper end, and ATo as
    // CustomerLinkNumber, the lower end.
    void Link(int AFrom, int ATo, TCustomerLinkType AType)
    {
        db.Exec(QStringLiteral("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) "
                               "VALUES (%1, %2, %3)")
                    .arg(AFrom)
                    .arg(ATo)
                    .arg(int(AType)));
    }
    // Customer number -> the row's Selected mark.
    static std::map<int, int> Tree(int ACustomer, TCustomerLinkTypes ATypes, bool AIncludeCustomer)
    {
        TCustomerFX q;
        q.SelectLinkRecursive(ACustomer, ATypes, AIncludeCustomer);
        q.Open();
        // Keyed by customer number, so the order of the rows plays no part in a comparison and the
        // size is the number of different customers.
        std::map<int, int> rows;
        for (q.First(); !q.Eof(); q.Next())
            rows[q.FieldByName(QStringLiteral("CustomerNumber")).toInt()] = q.FieldByName(QStringLiteral("Selected"))
                                                                                .toInt();
        return rows;
    }
    // Keeps the order and any repeats of the rows, so comparing with a list also checks that a
    // partner is listed once. It leaves the data set open and past its last row.
    static QList<int> Numbers(TCustomerFX& AQ)
    {
        AQ.Open();
        QList<int> numbers;
        for (AQ.First(); !AQ.Eof(); AQ.Next())
            numbers << AQ.FieldByName(QStringLiteral("CustomerNumber")).toInt();
        return numbers;
    }
};

} // namespace

// Sets the writer, which sees its own unit's rows, against the existence test, which sees
// committed ones, and pins down that a link is identified by its ordered pair of customers.
TEST_F(CustomerLinks, ALinkIsAddedOncePerTypeAndFoundByEitherEnd)
{
    for (int n : {1001, 1002, 1003})
        AddCustomer(n);
    {
        // The inner block ends this unit before the next begins, so the second one starts from a
        // committed link.
        TXStateGuard work(QStringLiteral("CustomerLinks.Add"));
        EXPECT_TRUE(TCustomerLinkFX::AddLink(work.State(), 1001, 1002, clContactPerson));
        EXPECT_FALSE(TCustomerLinkFX::AddLink(work.State(), 1001, 1002, clContactPerson))
            << "the unit sees the link it wrote before its commit";
        EXPECT_FALSE(TCustomerLinkFX::LinkExists(1001, 1002, clContactPerson))
            << "the existence test reads what is committed";
        work.Commit();
    }
    TXStateGuard work(QStringLiteral("CustomerLinks.Add"));
    EXPECT_FALSE(TCustomerLinkFX::AddLink(work.State(), 1001, 1002, clContactPerson)) << "the same link again";
    EXPECT_FALSE(TCustomerLinkFX::LinkExists(1001, 1002, clFamilyLink)) << "another type is another link";
    // A false here does not mean that a link of the asked type exists. The pair 1001 to 1002 is
    // taken by the contact-person link, so the family link is refused although LinkExists has just
    // denied it.
    EXPECT_FALSE(TCustomerLinkFX::AddLink(work.State(), 1001, 1002, clFamilyLink))
        << "but the table holds one link from a customer to another";
    EXPECT_TRUE(TCustomerLinkFX::AddLink(work.State(), 1002, 1001, clFamilyLink)) << "the reverse direction";
    EXPECT_TRUE(TCustomerLinkFX::AddLink(work.State(), 1001, 1003, clContactPerson));
    work.Commit();
    // The three are 1001 to 1002, 1002 to 1001 and 1001 to 1003.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerLinks"), 3);
    // The refused family link must not have changed the type of the row that was there.
    EXPECT_EQ(
        Scalar("SELECT LinkTypeNumber FROM CustomerLinks WHERE CustomerNumber = 1001 AND CustomerLinkNumber = 1002"),
        int(clContactPerson));
    EXPECT_TRUE(TCustomerLinkFX::LinkExists(1002, 1001, clFamilyLink));
    EXPECT_FALSE(TCustomerLinkFX::LinkExists(1002, 1001, clContactPerson));

    // Goes from the upper end to the lower. 1001 has contact persons 1002 and 1003 by now, and
    // 1002 is the one expected; 0 stands for no link of that type.
    EXPECT_EQ(TCustomerLinkFX::GetCustomerLinkNumber(1001, clContactPerson), 1002);
    EXPECT_EQ(TCustomerLinkFX::GetCustomerLinkNumber(1001, clCustomerLink), 0);
    // Goes the other way, from the lower end to the upper, and takes no link type; 0 again means
    // none.
    EXPECT_EQ(TCustomerLinkFX::GetCustomerNumber(1003), 1001);
    EXPECT_EQ(TCustomerLinkFX::GetCustomerNumber(1001), 1002) << "a link of any type";
    EXPECT_EQ(TCustomerLinkFX::GetCustomerNumber(999), 0);
}

// The tree of a customer is found by walking up its links and then down again from what was
// reached, so a start in the middle or at the bottom gives the same customers as one at the top.
TEST_F(CustomerLinks, TheLinkTreeHoldsEveryCustomerAboveAndBelow)
{
    // 10 -> 11 -> 12 (a chain); 20 and 21 both above 22 (two roots), 22 -> 23;
    // 30 -> 31(deleted) -> 32; 40 <-> 41 family both ways, 42 -> 40; 50 alone;
    // 60 -> 61 by a contact-person link only.
    for (int n : {10, 11, 12, 20, 21, 22, 23, 30, 32, 40, 41, 42, 50, 60, 61})
        AddCustomer(n);
    // Marked as deleted, to show that the walk goes through such a customer to reach 30 from 32
    // while leaving 31 itself out of the rows.
    AddCustomer(31, ctGuest, true);
    Link(10, 11, clCustomerLink);
    Link(11, 12, clCustomerLink);
    Link(20, 22, clCustomerLink);
    Link(21, 22, clCustomerLink);
    Link(22, 23, clCustomerLink);
    Link(30, 31, clCustomerLink);
    Link(31, 32, clCustomerLink);
    Link(40, 41, clFamilyLink);
    Link(41, 40, clFamilyLink);
    Link(42, 40, clFamilyLink);
    Link(60, 61, clContactPerson);

    const TCustomerLinkTypes links{clCustomerLink};
    // With every type the customer 50 still has no links, so these cases test the customer's own
    // row alone.
    const TCustomerLinkTypes all{clCustomerLink, clContactPerson, clFamilyLink};
    using Rows = std::map<int, int>;
    const struct {
        const char* Case;
        int Customer;
        TCustomerLinkTypes Types;
        // Decides about the start customer's row only. Even when true it brings no row for 999,
        // which is not in the Customer table.
        bool Include;
        // The mark is 1 on the start customer and 0 on the others. From 23 the walk climbs through
        // 22 to both 20 and 21, so the expected rows hold two roots.
        Rows Expected;
    } cases[] = {
        {"no links, customer asked for", 50, all, true, {{50, 1}}},
        {"no links, customer left out", 50, all, false, {}},
        {"unknown customer", 999, all, true, {}},
        {"chain from the bottom", 12, links, true, {{10, 0}, {11, 0}, {12, 1}}},
        {"chain from the middle", 11, links, true, {{10, 0}, {11, 1}, {12, 0}}},
        {"chain from the top, itself left out", 10, links, false, {{11, 0}, {12, 0}}},
        {"two roots", 23, links, true, {{20, 0}, {21, 0}, {22, 0}, {23, 1}}},
        {"a deleted middle customer is passed", 32, links, true, {{30, 0}, {32, 1}}},
        {"family both ways", 40, {clFamilyLink}, true, {{40, 1}, {41, 0}, {42, 0}}},
        {"family both ways from the partner", 41, {clFamilyLink}, true, {{40, 0}, {41, 1}, {42, 0}}},
        {"other link types are not followed", 40, links, true, {{40, 1}}},
        {"contact-person links when asked", 61, {clContactPerson}, true, {{60, 0}, {61, 1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tree(c.Customer, c.Types, c.Include), c.Expected) << c.Case;
}

// Two shapes that could keep a recursive statement running: a ring, which has no end, and a chain
// longer than the limit.
TEST_F(CustomerLinks, ALinkTreeLongerThanTheDepthLimitEnds)
{
    // A ring of customers: every walk meets itself again.
    const int size = 5;
    for (int i = 0; i < size; ++i)
        AddCustomer(100 + i);
    // The remainder closes the ring: 100 to 101 and so on up to 104, whose next is 100 + 5 % 5 =
    // 100 again.
    for (int i = 0; i < size; ++i)
        Link(100 + i, 100 + (i + 1) % size, clFamilyLink);
    const auto rows = Tree(102, {clFamilyLink}, true);
    EXPECT_EQ(rows.size(), size_t(size));
    EXPECT_EQ(rows.at(102), 1);

    // A chain deeper than the limit: the tree is cut (the walk up stops at the
    // limit and goes down from there), never an error.
    const int depth = TCustomerFX::LinkTreeDepthLimit + 20;
    // One more customer than links: the numbers run from 1000 to 1000 + depth inclusive.
    for (int i = 0; i <= depth; ++i)
        AddCustomer(1000 + i);
    for (int i = 0; i < depth; ++i)
        Link(1000 + i, 1001 + i, clCustomerLink);
    // Starts at the bottom, where the whole chain lies above and the limit on the way up decides
    // what is found.
    const auto chain = Tree(1000 + depth, {clCustomerLink}, true);
    // The start customer plus one customer per permitted step up. The topmost found is 1000 +
    // limit + 20 - limit = 1020, so 1000 to 1019 are cut off.
    EXPECT_EQ(chain.size(), size_t(TCustomerFX::LinkTreeDepthLimit + 1));
    EXPECT_EQ(chain.begin()->first, 1000 + depth - TCustomerFX::LinkTreeDepthLimit);
    EXPECT_EQ(chain.at(1000 + depth), 1);
}

// One small set of links around 201 is read by each list statement in turn; what differs is the
// direction, the link type, and whether a pair linked both ways counts once or twice.
TEST_F(CustomerLinks, LinkListsInBothDirections)
{
    AddCustomer(201, ctCompany);
    AddCustomer(202, ctGuest);
    AddCustomer(203, ctGuest);
    AddCustomer(204, ctGuest, true);
    AddCustomer(205, ctContactPerson);
    Link(201, 202, clCustomerLink);
    Link(202, 201, clCustomerLink); // both ways: listed once
    Link(203, 201, clCustomerLink);
    Link(201, 204, clCustomerLink); // a deleted partner
    Link(201, 205, clContactPerson);
    db.Exec(
        "INSERT INTO MailAddresses (CustomerNumber, MailAddress, MailAddressType) VALUES (202, 'two@example.com', 0)");

    TCustomerFX links;
    links.SelectLinks(201, clCustomerLink);
    // Partners from both directions, 202 once despite its two links. 204 is missing because it is
    // deleted, 205 because its link has another type.
    EXPECT_EQ(Numbers(links), (QList<int>{202, 203}));
    // Needed before the fields are read, as Numbers has moved past the last row.
    ASSERT_TRUE(links.Locate(QStringLiteral("CustomerNumber"), {202}));
    EXPECT_EQ(links.FieldByName(QStringLiteral("MailAddress")).toString(), "two@example.com");
    EXPECT_EQ(links.FieldByName(QStringLiteral("FullName")).toString(), "First202 Last202");

    EXPECT_EQ(TCustomerFX::LinkNumber(201), 3) << "202 both ways counts twice, 203 once, the deleted 204 not";
    // Only the partner's deleted mark counts here: 204 is deleted itself and still gets its link
    // to 201 counted.
    EXPECT_EQ(TCustomerFX::LinkNumber(204), 1) << "its live partner 201";
    EXPECT_EQ(TCustomerFX::LinkNumber(205), 0) << "contact-person links are no customer links";

    TCustomerFX below;
    // Looks downward only, so 203, which stands above 201, is not listed.
    below.SelectLink(201, clCustomerLink);
    EXPECT_EQ(Numbers(below), (QList<int>{202}));
    TCustomerFX everyone;
    // Customer 0 means no restriction to one customer. Rows are per link here, so 201 comes twice,
    // once below 202 and once below 203.
    everyone.SelectLink(0, clCustomerLink);
    EXPECT_EQ(Numbers(everyone).size(), 3) << "202 (below 201), 201 (below 202 and 203); the deleted 204 left out";

    TCustomerFX prepared;
    // The form without arguments prepares the statement, and customer and link type are set before
    // the opening. To run it with other values the data set is closed first, as done below.
    prepared.SelectLink();
    prepared.Properties().SetCustomerNumber(201);
    prepared.SetAsInteger(QStringLiteral("LinkTypeNumber"), clContactPerson);
    EXPECT_EQ(Numbers(prepared), (QList<int>{205}));
    prepared.Close();
    // A customer set to 0 and one never set must both mean every customer; the unset case follows.
    prepared.Properties().SetCustomerNumber(0);
    prepared.SetAsInteger(QStringLiteral("LinkTypeNumber"), clCustomerLink);
    EXPECT_EQ(Numbers(prepared).size(), 3);
    TCustomerFX unset;
    unset.SelectLink();
    unset.SetAsInteger(QStringLiteral("LinkTypeNumber"), clCustomerLink);
    EXPECT_EQ(Numbers(unset).size(), 3) << "no customer set: every customer's";

    TCustomerFX up;
    // Climbs from the lower end and is given no link type, so the contact-person link to 205 leads
    // to 201.
    up.SelectUpLinks(205);
    EXPECT_EQ(Numbers(up), (QList<int>{201}));

    TCustomerFX kinds;
    // Lists the customers at both ends of links of the type: 201 as the upper end and 205 as the
    // lower.
    kinds.SelectLinkTypes(clContactPerson);
    EXPECT_EQ(Numbers(kinds), (QList<int>{201, 205}));

    TCustomerFX linked;
    linked.SelectLinkedCustomers(201);
    linked.Open();
    // Counts the rows per pair, so a row returned twice would show as 2. UPLINK is 0 where the
    // partner is the upper end, as for 203 linked to 201, and 1 where 201 is; 202 is linked both
    // ways and has one row of each.
    std::map<std::pair<int, int>, int> uplinks; // (customer, UPLINK) -> rows
    for (linked.First(); !linked.Eof(); linked.Next())
        uplinks[{linked.FieldByName(QStringLiteral("CustomerNumber")).toInt(),
                 linked.FieldByName(QStringLiteral("UPLINK")).toInt()}]++;
    EXPECT_EQ(uplinks, (std::map<std::pair<int, int>, int>{{{202, 0}, 1}, {{202, 1}, 1}, {{203, 0}, 1}}));

    // The same variables go into both calls on purpose: the second, for an unknown customer, must
    // clear the phone number the first one left.
    QString iata, phone;
    TCustomerFX::LinkInfo(202, iata, phone);
    EXPECT_EQ(phone, "55202");
    TCustomerFX::LinkInfo(999, iata, phone);
    EXPECT_TRUE(phone.isEmpty());
}

// Each statement takes a set of fields that shapes its columns, and each goes its own way along
// the links: down to persons or customers, or up to the companies holding them.
TEST_F(CustomerLinks, TheFieldSetChoosesTheColumnsOfContactPersonsAndCompanies)
{
    AddCustomer(201, ctCompany);
    AddCustomer(202, ctContactPerson);
    AddCustomer(203, ctContactPerson, true);
    AddCustomer(204, ctGuest);
    Link(201, 202, clContactPerson);
    Link(201, 203, clContactPerson);
    Link(201, 204, clCustomerLink);
    db.Exec("UPDATE Customer SET ExternalID = 'ext-2' WHERE CustomerNumber = 202");

    TCustomerFX persons;
    // The option drops the deleted 203; the statement keeps it when the options are empty, as the
    // next query shows.
    persons.SelectMyContactPersons(201, {cftCustomerNumber, cftFullName}, {csoExcludeDeleted});
    EXPECT_EQ(Numbers(persons), (QList<int>{202}));
    EXPECT_EQ(persons.FieldByName(QStringLiteral("FullName")).toString(), "First202 Last202");
    // A negative index means the column is absent. MemberCardNumber is present although it was not
    // chosen, so readers may count on it with this short field set.
    EXPECT_LT(persons.FieldIndex(QStringLiteral("PhoneNumber")), 0) << "only the chosen columns";
    EXPECT_GE(persons.FieldIndex(QStringLiteral("MemberCardNumber")), 0);

    TCustomerFX withDeleted;
    withDeleted.SelectMyContactPersons(201, {cftAll}, {});
    EXPECT_EQ(Numbers(withDeleted).size(), 2);
    EXPECT_GE(withDeleted.FieldIndex(QStringLiteral("MailAddress")), 0);

    TCustomerFX companies;
    // The person asked about is deleted itself, which does not stop its company from being found.
    companies.SelectCustomersWhereIAmContactPerson(203, {cftCustomerNumber});
    EXPECT_EQ(Numbers(companies), (QList<int>{201}));

    // ctDummy switches the kind filter off. 204 is a guest, so asking for companies gives nothing;
    // 202 and 203 never appear, as their links are of the contact-person type.
    const struct {
        TChosenType Kind;
        QList<int> Expected;
    } kinds[] = {{ctDummy, {204}}, {ctGuest, {204}}, {ctCompany, {}}};
    for (const auto& k : kinds) {
        TCustomerFX linked;
        linked.SelectCustomersLinkedToMe(201, {cftCustomerNumber, cftEmail}, k.Kind);
        EXPECT_EQ(Numbers(linked), k.Expected) << int(k.Kind);
    }
    TCustomerFX byMe;
    // The opposite direction of the loop above: from 204 up to 201, the customer that holds the
    // link.
    byMe.SelectCustomersLinkedToByMe(204, {cftCustomerNumber}, ctDummy);
    EXPECT_EQ(Numbers(byMe), (QList<int>{201}));

    TCustomerFX all;
    all.SelectAllContactPersons();
    EXPECT_EQ(Numbers(all), (QList<int>{202}));

    TCustomerFX grindal;
    grindal.SelectContactPersonsGrindal();
    grindal.Open();
    // The deleted 203 is left out. One row is asserted before its fields are read, and Deleted is
    // compared as the text "False".
    ASSERT_EQ(grindal.RecordCount(), 1);
    EXPECT_EQ(grindal.FieldByName(QStringLiteral("ExternalID")).toString(), "ext-2");
    EXPECT_EQ(grindal.FieldByName(QStringLiteral("Deleted")).toString(), "False");
}

} // namespace vendrix
