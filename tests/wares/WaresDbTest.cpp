// Ware groups, wares and the till's ware lists on the engine under test: the
// active rules of both tables, a department's group buttons and ware lists, the
// shared lists and finds, the hotel functions, the lookups and counts.

#include "WaresFixture.h"
#include "data/sets/BasicClient.h"
#include "data/XState.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"

#include <QSet>

namespace vendrix {

namespace {

// Empty subclass, there to give the tests their suite name; googletest builds a new fixture object
// for each test, so none relies on rows another one wrote.
class Wares : public TWaresTest {};

TEST_F(Wares, AWareIsActiveWhileItsMarkIsEmptyOrNotAfterTheFirstDayOf1900)
{
    // The wares below need a group to belong to; this one carries no mark, so only the wares' own
    // marks decide the outcome.
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const struct {
        QVariant Mark;
        bool Active;
    } cases[] = {
        {QVariant(), true},
        {QStringLiteral("1899-12-30 00:00:00.000"), true},
        {QStringLiteral("1900-01-01 00:00:00.000"), true},
        {QStringLiteral("1900-01-01 00:00:01.000"), false},
        {QStringLiteral("2024-03-01 10:00:00.000"), false},
    };
    // The comparison is made on sets, as the order of the rows is not under test here.
    QSet<int> expected;
    int sort = 0;
    for (const auto& c : cases) {
        ++sort;
        // The case's position serves as sort number and name, giving W1 to W5. W3, marked exactly
        // at the start of 1900, is still active, while W4, one second later, is not.
        const int ware = Ware(1, sort, QStringLiteral("W%1").arg(sort), QVariant(), c.Mark);
        if (c.Active)
            expected << ware;
    }
    TWareFX q;
    q.SelectOnlyActive();
    q.Open();
    const QList<int> found = Column(q, QStringLiteral("WareNumber"));
    EXPECT_EQ(QSet<int>(found.begin(), found.end()), expected);
}

// Groups follow a different rule from wares: the mark is a flag here and not a date. An empty
// string is not the same as no mark, so group 3 is left out just like group 4 with its 1.
TEST_F(Wares, AWareGroupIsActiveOnlyWithoutAMarkOrWithTheMarkZero)
{
    Group(1, wgtware, 1, QStringLiteral("none"));
    Group(2, wgtware, 2, QStringLiteral("zero"), QStringLiteral("0"));
    Group(3, wgtware, 3, QStringLiteral("empty"), QStringLiteral(""));
    Group(4, wgtware, 4, QStringLiteral("one"), QStringLiteral("1"));
    TWareGroupFX q;
    q.SelectOnlyActive();
    q.Open();
    EXPECT_EQ(Column(q, QStringLiteral("WareGroupNumber")), (QList<int>{1, 2}));
    // The shared list holds the same groups, by sort number.
    EXPECT_EQ(Column(TWareGroupFX::Shared().Client(), QStringLiteral("WareGroupNumber")), (QList<int>{1, 2}));
}

// The position of a button comes from the link's sort number, or from the group's when the link
// has none; equal positions are settled by the group's sort number. Links of type 1 make buttons,
// links of type 2 do not.
TEST_F(Wares, ADepartmentShowsItsActiveSellableGroupsInItsOwnOrderThenTheGroupsOrder)
{
    Department(1, 10, QStringLiteral("A"));
    Department(2, 20, QStringLiteral("B"));
    Group(1, wgtware, 5, QStringLiteral("Drinks"));
    Group(2, wgtFee, 1, QStringLiteral("Fees"));
    Group(3, wgtManualRooms, 2, QStringLiteral("Manual rooms"));
    Group(4, wgtware, 3, QStringLiteral("Deleted"), QStringLiteral("1"));
    Group(5, wgtpayment, 4, QStringLiteral("Payments"));
    Group(6, wgtRooms, 6, QStringLiteral("Rooms"));
    Group(7, wgtSMS, 7, QStringLiteral("SMS"));
    Group(8, wgtNotDefined, 8, QStringLiteral("Undefined"));
    Group(9, wgtProvision, 9, QStringLiteral("Provisions"));
    Group(10, wgtware, 10, QStringLiteral("Other department"));
    GroupLink(1, 1, 1, 2);         // department order 2
    GroupLink(2, 1, 1);            // no department order: the group's 1
    GroupLink(3, 1, 1);            // the group's 2: ties with group 1, after it by group order
    GroupLink(9, 1, 1, 0);         // department order 0
    GroupLink(10, 1, 2);           // a service link is no button
    GroupLink(10, 2, 1, 1);
    // Each of these is properly linked with order 1, so only its mark (4) or its kind (5 to 8) can
    // keep it out of the list.
    for (int hidden : {4, 5, 6, 7, 8})
        GroupLink(hidden, 1, 1, 1);

    // The arguments are the department's key and its hotel number; both must fit the same
    // department.
    TWareGroupFX& buttons = TWareGroupFX::GetWaregroupByDep(1, 10);
    // Positions are 0 for group 9, 1 for group 2, and 2 for both 3 and 1. In the tie group 3 goes
    // first, because its own sort number 2 is below group 1's 5.
    EXPECT_EQ(Column(buttons.Client(), QStringLiteral("WareGroupNumber")), (QList<int>{9, 2, 3, 1}));
    // The fixture stores a hundred times the group number as colour, so this shows that each
    // button carries the colour of its own row.
    EXPECT_EQ(Column(buttons.Client(), QStringLiteral("Color")), (QList<int>{900, 200, 300, 100}));
    // The same list, re-bound: another department, and a department of another hotel.
    EXPECT_EQ(&TWareGroupFX::GetWaregroupByDep(2, 20), &buttons);
    // The reference taken for the first department now shows the second one's rows. A caller that
    // keeps it must expect the next call to replace its contents.
    EXPECT_EQ(Column(buttons.Client(), QStringLiteral("WareGroupNumber")), (QList<int>{10}));
    // Department 1 belongs to hotel 10, so paired with hotel 20 it matches nothing, and the list
    // is emptied instead of keeping group 10.
    TWareGroupFX::GetWaregroupByDep(1, 20);
    EXPECT_TRUE(buttons.Client().IsEmpty());
}

// Sold means linked to the department with type 1. The ware group is an optional second filter:
// unbound it lets the wares of all groups through, bound it narrows the list to one group.
TEST_F(Wares, TheDepartmentWareListHoldsTheWaresSoldThereInTheDepartmentsOrder)
{
    Department(1, 10, QStringLiteral("A"));
    Group(1, wgtware, 1, QStringLiteral("Food"));
    Group(2, wgtware, 2, QStringLiteral("Drinks"));
    const int soup = Ware(1, 1, QStringLiteral("Soup"));
    const int steak = Ware(1, 2, QStringLiteral("Steak"));
    const int cake = Ware(1, 3, QStringLiteral("Cake"));
    const int beer = Ware(2, 1, QStringLiteral("Beer"));
    // Sold in the department by its link, but marked as deleted, so it must be missing from both
    // results.
    const int gone = Ware(2, 2, QStringLiteral("Gone"), QVariant(), QStringLiteral("2024-01-01 00:00:00.000"));
    const int served = Ware(2, 3, QStringLiteral("Served only"));
    WareLink(soup, 1, 1, 9);
    WareLink(steak, 1, 1);
    WareLink(cake, 1, 1, 1);
    WareLink(beer, 1, 1);
    WareLink(gone, 1, 1);
    // Type 2 is the only link of this ware, so it does not count as sold in the department.
    WareLink(served, 1, 2);

    TWareFX list;
    list.SelectByVendrixDepartment();
    EXPECT_TRUE(list.ParamEqualValues(0, 0)) << "a list never bound compares against 0";
    list.SetAsInteger(QStringLiteral("FkDepartment"), 1);
    // The first value is compared with the ware group and the second with the department. Only the
    // department is bound so far, so the group still counts as 0, and (1, 1) differs while (0, 1)
    // matches.
    EXPECT_FALSE(list.ParamEqualValues(1, 1));
    EXPECT_TRUE(list.ParamEqualValues(0, 1));
    list.Client().Open();
    // Order numbers: beer 1 (its own, ware order 1), cake 1 (the link's, ware
    // order 3), steak 2 (its own), soup 9 (the link's).
    EXPECT_EQ(Column(list.Client(), QStringLiteral("WareNumber")), (QList<int>{beer, cake, steak, soup}));

    // The client rows and the query are both closed before the group is bound, so that the next
    // Open reads with the new value. The department stays bound from before.
    list.Client().Close();
    list.Close();
    list.SetAsInteger(QStringLiteral("WareGroupNumber"), 1);
    EXPECT_TRUE(list.ParamEqualValues(1, 1));
    list.Client().Open();
    // Beer is in group 2 and drops out; the rest keep their positions: cake 1, steak 2, soup 9.
    EXPECT_EQ(Column(list.Client(), QStringLiteral("WareNumber")), (QList<int>{cake, steak, soup}));
}

// The two finds differ in a way callers depend on: looking up a number opens a closed list first,
// looking up a barcode only searches rows that are already there.
TEST_F(Wares, FindOpensTheSharedListButFindByBarcodeNeverDoes)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int soup = Ware(1, 1, QStringLiteral("Soup"), QStringLiteral("abc-1"));
    const int steak = Ware(1, 2, QStringLiteral("Steak"), QStringLiteral("XYZ"));
    const int deleted = Ware(1, 3, QStringLiteral("Hidden"), QStringLiteral("HID"),
                             QStringLiteral("2024-01-01 00:00:00.000"));

    TWareFX list;
    list.SelectSharedActive();
    // Steak has this very barcode in the database, yet the answer is no, because the list has not
    // been opened; the next check shows that the call left it closed.
    EXPECT_FALSE(list.FindByBarcode(QStringLiteral("XYZ")));
    EXPECT_FALSE(list.Client().Active());
    // The find opens the list and also moves to the row, which is why the properties can be read
    // straight afterwards.
    EXPECT_TRUE(list.Find(steak));
    EXPECT_TRUE(list.Client().Active());
    EXPECT_EQ(list.Properties().WareName(), QStringLiteral("Steak"));

    const struct {
        QString Barcode;
        // A 0 stands for a barcode that must not be found.
        int Ware;
    } finds[] = {{QStringLiteral("ABC-1"), soup}, {QStringLiteral("xyz"), steak}, {QStringLiteral("HID"), 0},
                 {QString(), 0}, {QStringLiteral("abc"), 0}};
    // Barcodes match as a whole and without regard to case: ABC-1 finds abc-1, but abc, being only
    // its beginning, finds nothing. HID belongs to the deleted ware, which the list does not hold.
    for (const auto& f : finds) {
        EXPECT_EQ(list.FindByBarcode(f.Barcode), f.Ware != 0) << f.Barcode.toStdString();
        if (f.Ware) {
            EXPECT_EQ(list.Properties().WareNumber(), f.Ware);
        }
    }
    EXPECT_FALSE(list.Find(deleted));

    // LookupWare answers without moving; a closed list holds nothing.
    ASSERT_TRUE(list.Find(soup));
    EXPECT_TRUE(list.LookupWare(steak));
    // The current row is still soup, although the lookup has just confirmed steak.
    EXPECT_EQ(list.Properties().WareNumber(), soup);
    // The pattern is filled with the ware's sort number and name, then the group's sort number and
    // name. Steak has sort number 2 in the group Food with sort number 1.
    EXPECT_EQ(list.GetWareCaption(steak, QStringLiteral("%d %s / %d %s")), QStringLiteral("2 Steak / 1 Food"));
    // A ware that is not in the list gives an empty caption, not a pattern with blanks in it.
    EXPECT_EQ(list.GetWareCaption(deleted, QStringLiteral("%d %s / %d %s")), QString());

    // A ware added later is found once the list is read again.
    const int cake = Ware(1, 3, QStringLiteral("Cake"), QStringLiteral("CAKE"));
    // The row is in the table, but the open list still holds what it read earlier, and a failed
    // find does not make it read again.
    EXPECT_FALSE(list.Find(cake));
    // Opening the list that is already open reads the rows anew; no Close is needed first.
    list.Client().Open();
    EXPECT_TRUE(list.FindByBarcode(QStringLiteral("cake")));
    EXPECT_EQ(list.Properties().WareNumber(), cake);
}

// A ware is in a hotel when a type 1 link ties it to one of that hotel's departments. OR asks for
// at least one listed hotel, AND for all of them, NOT for none of them.
TEST_F(Wares, WaresAndGroupsAreInTheListedHotelsByTheOperator)
{
    Department(1, 10, QStringLiteral("A"));
    Department(2, 20, QStringLiteral("B"));
    Department(3, 30, QStringLiteral("C"));
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int both = Ware(1, 1, QStringLiteral("In 10 and 20"));
    const int ten = Ware(1, 2, QStringLiteral("In 10"));
    const int none = Ware(1, 3, QStringLiteral("Nowhere"));
    const int served = Ware(1, 4, QStringLiteral("Served in 10"));
    WareLink(both, 1, 1);
    WareLink(both, 2, 1);
    WareLink(ten, 1, 1);
    // A type 2 link does not place the ware in hotel 10: it is missing from the OR cases and
    // present in the NOT case.
    WareLink(served, 1, 2);
    GroupLink(1, 3, 1);

    // The last two rows show the lists that do not restrict: -1 and an empty list give every ware,
    // whatever the operator. The third row also shows that a blank after the comma is accepted.
    const struct {
        QString Hotels;
        TBooleanFunction Operator;
        QList<int> Wares;
    } cases[] = {
        {QStringLiteral("10"), bfOR, {both, ten}},
        {QStringLiteral("10,20"), bfOR, {both, ten}},
        {QStringLiteral("10, 20"), bfAND, {both}},
        {QStringLiteral("20"), bfNOT, {ten, none, served}},
        {QStringLiteral("-1"), bfAND, {both, ten, none, served}},
        {QString(), bfNOT, {both, ten, none, served}},
    };
    // Each case gets its own query object, so no condition of one case stays on for the next.
    for (const auto& c : cases) {
        TWareFX q;
        q.SelectWithHotels(c.Hotels, c.Operator);
        q.Open();
        EXPECT_EQ(Column(q, QStringLiteral("WareNumber")), c.Wares)
            << c.Hotels.toStdString() << " operator " << c.Operator;
    }
    TWareGroupFX groups;
    groups.SelectWithHotels(QStringLiteral("30"), bfOR);
    groups.Open();
    EXPECT_EQ(Column(groups, QStringLiteral("WareGroupNumber")), (QList<int>{1}));
    TWareGroupFX notThere;
    // The group is linked in hotel 30 but not in hotel 10, and AND needs both.
    notThere.SelectWithHotels(QStringLiteral("10,30"), bfAND);
    notThere.Open();
    EXPECT_TRUE(notThere.IsEmpty());
}

// The lists end up in SQL text, so every piece between commas has to be a whole number. The
// selecting call itself throws, before anything is opened.
TEST_F(Wares, ABadPieceOfACommaListIsRefusedAndNeverPasted)
{
    TWareFX wares;
    // One good piece does not save the list: 1 is a number, but the text after the comma is not.
    EXPECT_THROW(wares.SelectWithHotels(QStringLiteral("1,2) = 1 OR (1"), bfOR), EOrvantaException);
    EXPECT_THROW(wares.SelectWithWareGroupNumber(QStringLiteral("1;DROP TABLE Ware")), EOrvantaException);
    EXPECT_THROW(wares.SelectOnlyForProducts(QStringLiteral("x")), EOrvantaException);
    TWareGroupFX groups;
    EXPECT_THROW(groups.SelectWithHotels(QStringLiteral("1,x"), bfOR), EOrvantaException);
    EXPECT_THROW(groups.SelectWithWareType(QStringLiteral("4,'")), EOrvantaException);
    // The database functions refuse it too when a list reaches them bound.
    Group(1, wgtware, 1, QStringLiteral("Food"));
    // With a row in the table, the query has something to call the hotel function on.
    Ware(1, 1, QStringLiteral("Soup"));
    TWareFX bound;
    bound.SelectWithHotelPre();
    bound.SelectWithHotelPost();
    // Binding takes the text without checking its pieces, so the refusal comes only at Open, and
    // as a database error instead of the program's own exception.
    bound.SetAsString(QStringLiteral("HotelNumberCSV"), QStringLiteral("1,x"));
    bound.SetAsInteger(QStringLiteral("Operator"), bfOR);
    EXPECT_THROW(bound.Open(), EDbError);
}

// Type 1 links fill the Departments columns and type 2 links the LinkDepartments columns. Each
// pair holds the department letters run together and the matching keys parted by commas, both in
// the same order.
TEST_F(Wares, TheSetUpGridListsTheDepartmentsOfEachGroupsLinks)
{
    // Letters and keys run in opposite directions here, so the result tells sorting by letter from
    // sorting by key: A has key 2 and B key 1, which gives AB and 2,1.
    Department(1, 10, QStringLiteral("B"));
    Department(2, 10, QStringLiteral("A"));
    Department(3, 20, QStringLiteral("C"));
    Group(1, wgtware, 1, QStringLiteral("Food"));
    Group(2, wgtware, 2, QStringLiteral("Unlinked"));
    Group(3, wgtware, 3, QStringLiteral("Deleted"), QStringLiteral("1"));
    GroupLink(1, 1, 1);
    GroupLink(1, 2, 1);
    GroupLink(1, 3, 2);
    TWareGroupFX setup;
    setup.SelectForWareGroupSetup(QString(), bfOR, false);
    setup.Open();
    ASSERT_EQ(Column(setup, QStringLiteral("WareGroupNumber")), (QList<int>{1, 2}));
    // Column has walked to the end of the data, so the cursor must go back before single fields
    // are read.
    setup.First();
    EXPECT_EQ(setup.FieldByName(QStringLiteral("Departments")).toString(), QStringLiteral("AB"));
    EXPECT_EQ(setup.FieldByName(QStringLiteral("DepartmentsKey")).toString(), QStringLiteral("2,1"));
    EXPECT_EQ(setup.FieldByName(QStringLiteral("LinkDepartments")).toString(), QStringLiteral("C"));
    EXPECT_EQ(setup.FieldByName(QStringLiteral("LinkDepartmentsKey")).toString(), QStringLiteral("3"));
    setup.Next();
    // A group without links still gets its row in the grid, with an empty department text.
    EXPECT_EQ(setup.FieldByName(QStringLiteral("Departments")).toString(), QString());
    // One hotel's departments only.
    QSqlQuery q = db.Exec(QStringLiteral("SELECT GetWareGroupDepartmentString(1, 1, 0, 0, 20),"
                                         " GetWareGroupDepartmentString(1, 1, 1, 1, 10)"));
    ASSERT_TRUE(q.next());
    // The last argument is the hotel. Department 3 is the only one in hotel 20 and has a type 2
    // link, so the first call, asking for type 1, finds nothing.
    EXPECT_EQ(q.value(0).toString(), QString());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("2,1"));
}

// These lookups do not look at the mark, so a deleted ware still gives its real values. Only a
// number or sort position that does not exist leads to the defaults.
TEST_F(Wares, LookupsGiveTheirDefaultsForAMissingWare)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int ware = Ware(1, 4, QStringLiteral("Soup"), QVariant(), QStringLiteral("2024-01-01 00:00:00.000"), 0,
                          wtCityTax);
    // There is no WHERE, as the table holds just the one ware.
    db.Exec(QStringLiteral("UPDATE Ware SET Note = 'hot', IsPlaceTextNeeded = 1, CarResCategoryCode = 'CX'"));
    EXPECT_TRUE(TWareFX::ExistsWareNumber(nullptr, ware)) << "a deleted ware exists";
    EXPECT_EQ(TWareFX::GetWarename(nullptr, ware), QStringLiteral("Soup"));
    // A ware is found here by its group and its sort number within that group.
    EXPECT_EQ(TWareFX::GetWareNumber(nullptr, 1, 4), ware);
    EXPECT_EQ(TWareFX::GetWareType(ware), wtCityTax);
    EXPECT_EQ(TWareFX::GetNoteText(ware), QStringLiteral("hot"));
    EXPECT_TRUE(TWareFX::IsPlaceTextNeeded(ware));
    EXPECT_EQ(TWareFX::GetCarResCategoryCode(ware), QStringLiteral("CX"));
    // The fixture returns the highest ware number, so one more is certain not to exist.
    const int missing = ware + 1;
    EXPECT_FALSE(TWareFX::ExistsWareNumber(nullptr, missing));
    EXPECT_EQ(TWareFX::GetWarename(nullptr, missing), QString());
    EXPECT_EQ(TWareFX::GetWareNumber(nullptr, 1, 5), 0);
    // The default is an ordinary ware, not an error, so a caller cannot tell a missing number from
    // a plain ware by this answer.
    EXPECT_EQ(TWareFX::GetWareType(missing), wtWare);
    EXPECT_FALSE(TWareFX::IsPlaceTextNeeded(missing));
    EXPECT_EQ(TWareFX::GetCarResCategoryCode(missing), QString());
    EXPECT_EQ(TWareGroupFX::GetWaregroupType(99), wgtware);
}

TEST_F(Wares, SaveNoteWritesOnlyAChangedNoteOfAnExistingWare)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    const int ware = Ware(1, 1, QStringLiteral("Soup"));
    {
        // The inner block ends the unit of work before the checks, so they read what was
        // committed.
        TXStateGuard work(QStringLiteral("TWareFX.SaveNote"));
        TWareFX::SaveNote(work.State(), ware, QStringLiteral("no onions"));
        // Saving for an unknown number must neither fail nor add a row; the count at the end,
        // still 1, proves the second part.
        TWareFX::SaveNote(work.State(), ware + 1, QStringLiteral("nobody"));
        work.Commit();
    }
    EXPECT_EQ(TWareFX::GetNoteText(ware), QStringLiteral("no onions"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Ware")), 1);
}

// The counts treat marks differently, so the rows mix a real deletion date, a day 0 mark that
// still means active, and a deleted group.
TEST_F(Wares, CountsAndTheNextSortNumber)
{
    Group(1, wgtware, 1, QStringLiteral("Food"));
    Group(2, wgtRooms, 2, QStringLiteral("Rooms"));
    Group(3, wgtHalls, 3, QStringLiteral("Halls"));
    Group(4, wgtRooms, 4, QStringLiteral("Old rooms"), QStringLiteral("1"));
    Group(5, wgtware, 5, QStringLiteral("Empty"));
    Ware(1, 3, QStringLiteral("Soup"));
    Ware(1, 7, QStringLiteral("Old"), QVariant(), QStringLiteral("2024-01-01 00:00:00.000"));
    Ware(2, 1, QStringLiteral("Double"));
    Ware(2, 2, QStringLiteral("Marked day 0"), QVariant(), QStringLiteral("1899-12-30 00:00:00.000"));
    Ware(3, 1, QStringLiteral("Hall"));
    Ware(4, 1, QStringLiteral("In a deleted group"));

    // The highest sort number among the active wares is 3, so the next is 4.
    EXPECT_EQ(TWareFX::GetNextSortNumber(1), 4) << "the deleted ware's 7 does not count";
    EXPECT_EQ(TWareFX::GetNextSortNumber(5, QStringLiteral("10")), 1) << "an empty group starts at 1";
    // All three wares in room groups count: the plain one, the one marked with day 0, and the one
    // whose group is deleted.
    EXPECT_EQ(TWareFX::GetWaretypeCount(wgtRooms), 3);
    EXPECT_EQ(TWareFX::GetWareAccountCount(), 1);

    // Room and hall disabling are on by default: -1 without a database call, so
    // even a missing table does not matter.
    db.Exec(QStringLiteral("DROP TABLE Ware"));
    EXPECT_EQ(TWareFX::BookkeepingItemCount(wgtRooms), -1);
    EXPECT_EQ(TWareFX::BookkeepingItemCount(wgtHalls), -1);
    // An ordinary kind is not covered by the two settings, so the count does reach the database
    // and fails on the dropped table. That also proves the -1 answers above came without a query.
    EXPECT_THROW(TWareFX::BookkeepingItemCount(wgtware), EDbError);
}

// This count is stricter than the count by kind: any mark on the ware excludes it, even day 0, and
// so does a deleted group. Of the three room wares only Double remains.
TEST_F(Wares, BookkeepingItemsCountWaresWithoutAMarkInActiveGroups)
{
    Group(2, wgtRooms, 2, QStringLiteral("Rooms"));
    Group(4, wgtRooms, 4, QStringLiteral("Old rooms"), QStringLiteral("1"));
    Ware(2, 1, QStringLiteral("Double"));
    Ware(2, 2, QStringLiteral("Marked day 0"), QVariant(), QStringLiteral("1899-12-30 00:00:00.000"));
    Ware(4, 1, QStringLiteral("In a deleted group"));
    // With room disabling left on, the count would give -1 and never look at the rows.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsRoomDisabling, false, 0));
    EXPECT_EQ(TWareFX::BookkeepingItemCount(wgtRooms), 1);
}

TEST_F(Wares, PaymentGroupListsAndTheFirstGroupOfAKind)
{
    EXPECT_EQ(TWareGroupFX::GetWaregroupPaymentCSV(), QString()) << "no payment group";
    EXPECT_EQ(TWareGroupFX::GetWaregroupPaymentIdCSV(), QString());
    // An unlikely start value shows that a failed search leaves the caller's variable as it was.
    int number = -7;
    EXPECT_FALSE(TWareGroupFX::GetWaregroupByPaymentType(number, wgtProvision));
    EXPECT_EQ(number, -7);

    RestartNexusForTests(); // the lists are read once per process
    // After the restart the pool has to be fetched and pointed at the test database again before
    // the lists can be read.
    pool = GetStateCollection();
    pool->Init(ptNormal, db.ConnectionString());
    Group(11, wgtpayment, 3, QStringLiteral("Cards"));
    Group(12, wgtpayment, 1, QStringLiteral("Cash"), QStringLiteral("1"));
    Group(13, wgtProvision, 2, QStringLiteral("Provisions"));
    Group(14, wgtProvision, 1, QStringLiteral("Old provisions"), QStringLiteral("1"));
    // Both texts run by sort number and include the deleted Cash group: sort numbers 1 and 3 go
    // with group numbers 12 and 11.
    EXPECT_EQ(TWareGroupFX::GetWaregroupPaymentCSV(), QStringLiteral("1, 3"));
    EXPECT_EQ(TWareGroupFX::GetWaregroupPaymentIdCSV(), QStringLiteral("12, 11"));
    // Deleted groups are passed over here: group 14 has the lower sort number but is marked, so 13
    // is the first. The shared list itself still holds both.
    EXPECT_TRUE(TWareGroupFX::GetWaregroupByPaymentType(number, wgtProvision));
    EXPECT_EQ(number, 13);
    EXPECT_EQ(TWareGroupFX::SharedProvision().Client().RecordCount(), 2);
    // The walks used their own cursor: the shared lists stay where they were.
    EXPECT_EQ(TWareGroupFX::SharedPayment().Client().RecNo(), 0);
}

TEST_F(Wares, SelectionsByKindPaymentTypeAndDepartment)
{
    Department(1, 10, QStringLiteral("A"));
    Group(1, wgtware, 1, QStringLiteral("Food"));
    Group(2, wgtRooms, 2, QStringLiteral("Rooms"));
    Group(3, wgtpayment, 3, QStringLiteral("Payments"));
    const int soup = Ware(1, 1, QStringLiteral("Soup"), QVariant(), QVariant(), 0, wtWare);
    const int room = Ware(2, 1, QStringLiteral("Double"));
    const int cash = Ware(3, 1, QStringLiteral("Cash"), QVariant(), QVariant(), ptCash);
    const int transfer = Ware(3, 2, QStringLiteral("Transfer"), QVariant(), QVariant(), 0, wtTransfer);
    WareLink(cash, 1, 1);

    // Runs one selection on a fresh query and returns the ware numbers in the order the query
    // gives them.
    const auto numbers = [](const std::function<void(TWareFX&)>& AShape) {
        TWareFX q;
        AShape(q);
        q.Open();
        return Column(q, QStringLiteral("WareNumber"));
    };
    // An empty set of payment types means no filter, not an empty result.
    EXPECT_EQ(numbers([](TWareFX& q) { q.SearchByPaymentTypes({}); }), (QList<int>{soup, room, cash, transfer}));
    // Transfer is missing because its payment type is 0; only its ware type says transfer, and
    // that is a separate column.
    EXPECT_EQ(numbers([](TWareFX& q) { q.SearchByPaymentTypes({ptCash, ptTransfer}); }), (QList<int>{cash}));
    EXPECT_EQ(numbers([](TWareFX& q) { q.SearchNotByPaymentTypes({ptNotDefined}); }), (QList<int>{cash}));
    EXPECT_EQ(numbers([](TWareFX& q) { q.SearchByType({wtTransfer}); }), (QList<int>{transfer}));
    EXPECT_EQ(numbers([](TWareFX& q) { q.SelectWithWareGroupNumber(QStringLiteral("1, 2")); }), (QList<int>{soup, room}));
    EXPECT_EQ(numbers([](TWareFX& q) { q.SelectByWareGroupType({wgtRooms, wgtpayment}); }),
              (QList<int>{room, cash, transfer}));
    EXPECT_EQ(numbers([](TWareFX& q) { q.SelectByWareAndHotel(ptCash, QStringLiteral("10")); }), (QList<int>{cash}));
    // Cash is linked only to department 1 of hotel 10, so the same payment type gives nothing for
    // hotel 20.
    EXPECT_EQ(numbers([](TWareFX& q) { q.SelectByWareAndHotel(ptCash, QStringLiteral("20")); }), (QList<int>{}));
    // The 1 is the department's key; a ware group 1 would have given soup.
    EXPECT_EQ(numbers([](TWareFX& q) { q.SelectWithWaregroupInfo(1); }), (QList<int>{cash}));
    EXPECT_EQ(numbers([room](TWareFX& q) { q.SelectByWare(room); }), (QList<int>{room}));
    EXPECT_EQ(TWareFX::SharedProduct().Client().RecordCount(), 1);
}

// Only colours flagged for ware groups are candidates, and the highest key among those with the
// same red, green and blue wins.
TEST_F(Wares, GroupsTakeTheHighestWareGroupColourKeyOfTheirColour)
{
    // Colour 0x0000FF is red 255: 255; 0x00FF00 is green 255: 65280.
    db.Exec(QStringLiteral("INSERT INTO ColorRGB (ColorRGBID, Red, Green, Blue) VALUES (1, 255, 0, 0), (2, 0, 255, 0)"));
    // Colours 1, 2 and 3 are all red, but 3 is not flagged, so red resolves to 2 and not to 3.
    // Green has only the unflagged colour 4.
    db.Exec(QStringLiteral("INSERT INTO Color (ColorID, FK_ColorRGBID, WareGroup) VALUES"
                           " (1, 1, 1), (2, 1, 1), (3, 1, 0), (4, 2, 0)"));
    Group(1, wgtware, 1, QStringLiteral("Red"));
    Group(2, wgtware, 2, QStringLiteral("Green"));
    Group(3, wgtware, 3, QStringLiteral("Blue"));
    // Every group starts with key 9, which no colour row has, so a 9 left at the end means the
    // group was not touched. Blue's 16711680 is 255 * 65536 and has no colour row at all.
    db.Exec(QStringLiteral("UPDATE Waregroups SET Color = CASE WareGroupNumber WHEN 1 THEN 255 WHEN 2 THEN 65280"
                           " ELSE 16711680 END, FkColor = 9"));
    {
        TXStateGuard work(QStringLiteral("TWareGroupFX.UpdateColorFk"));
        TWareGroupFX groups(work.State());
        groups.UpdateColorFk();
        work.Commit();
    }
    QSqlQuery q = db.Exec(QStringLiteral("SELECT FkColor FROM Waregroups ORDER BY WareGroupNumber"));
    QList<int> keys;
    while (q.next())
        keys << q.value(0).toInt();
    // Green has only a colour that is no ware-group colour: the group keeps its key.
    EXPECT_EQ(keys, (QList<int>{2, 9, 9}));
}

} // namespace

} // namespace vendrix
