// The result grid's controller on a register: the search kinds, the hit label,
// the rows as listed, the refusal of a contact person linked elsewhere, the room
// the chosen customer owns and the recently used record of a choice.

#include "LookupFixture.h"
#include "customers/lookup/CustomerSearchResultXX.h"
#include "customers/lookup/CustomerSearchXX.h"
#include "session/SystemConstants.h"
#include "settings/HotelSetupTX.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

class CustomerSearchGridDb : public TLookupTest {
protected:
    // Rows hold the number as padded text, so "000010" becomes 10 here. The order of the rows is
    // kept, which means that comparing with a list also checks the sorting.
    static QList<int> Numbers(const TCustomerSearchResultXX& AGrid)
    {
        QList<int> numbers;
        for (const TCustomerSearchRow& row : AGrid.Rows())
            numbers << row.CustomerNumber.toInt();
        return numbers;
    }
    // Counts the whole table, whatever user or kind of object a record belongs to.
    int RecentRows() { return Scalar("SELECT COUNT(*) FROM RecentlyUsedObjects"); }
};

TEST_F(CustomerSearchGridDb, SearchesByTheKindOfSearchString)
{
    struct Case {
        const char* Name;
        // Kind says how the text is to be read, Type which customers may be found; ctNotDefined
        // sets no limit to one kind.
        TCustSearchType Kind;
        TChosenType Type;
        const char* Text;
        QList<int> Found;
    };
    // The # parts last name from first name: "hansen#bo" leaves only 11, while "Hansen" alone
    // finds 10 and 11. Case is ignored, also for letters outside ASCII, where folding only A to Z
    // would miss customers 12 and 13.
    const Case cases[] = {
        {"last#first searches both", stNameAndType, ctGuest, "hansen#bo", {11}},
        {"a last name alone searches the last name", stNameAndType, ctGuest, "Hansen", {10, 11}},
        {"a first name kind without #", stFirstNameAndType, ctNotDefined, "Rita", {30}},
        {"a phone number", stPhoneNumberAndType, ctNotDefined, "1234", {10}},
        {"a customer number is exact", stCustomerNumberAndType, ctNotDefined, "20", {20}},
        {"a customer number that is no number", stCustomerNumberAndType, ctNotDefined, "x", {}},
        {"an IATA number of a company", stIATANumberAndType, ctCompany, "7001", {20}},
        {"an IATA number of any kind", stIATANumberAndType, ctNotDefined, "7001", {20}},
        {"Nordic letters in upper case", stNameAndType, ctGuest, "ÆRØ", {12}},
        {"Nordic letters in lower case", stNameAndType, ctGuest, "ærø#søren", {12}},
        {"å and ü in another case", stNameAndType, ctGuest, "åSTED#üLKÜ", {13}},
        {"a quote is a letter, never SQL", stNameAndType, ctGuest, "O'; DROP TABLE Customer; --", {}},
        {"sales channels are left out", stNameAndType, ctNotDefined, "Channel", {}},
    };
    for (const Case& c : cases) {
        // A new grid for each row, so no kind, type or text carries over from the row before.
        TCustomerSearchResultXX grid;
        grid.SearchTypeCustomer = c.Kind;
        grid.SearchType = c.Type;
        grid.SetSearchString(QString::fromUtf8(c.Text));
        // UpdateSearch tells whether there was a hit. A customer number that is no number is not
        // an error but a search that finds nothing.
        EXPECT_EQ(grid.UpdateSearch(), !c.Found.isEmpty()) << c.Name;
        EXPECT_EQ(Numbers(grid), c.Found) << c.Name;
    }
    // The register still has all its customers after the search for the text with DROP TABLE in
    // it, so that text was not run as a statement.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer"), 12);
}

TEST_F(CustomerSearchGridDb, CountsTheHitsInTheLabel)
{
    // Only exactly one hit takes the singular; zero is counted as "0 hits".
    const std::pair<const char*, const char*> cases[] = {
        {"Roomowner", "1 hit"}, {"Nobody", "0 hits"}, {"Hansen", "2 hits"}};
    for (const auto& [name, label] : cases) {
        TCustomerSearchResultXX grid;
        grid.SearchTypeCustomer = stNameAndType;
        grid.SetSearchString(QString::fromUtf8(name));
        // The return value is left unchecked because "Nobody" rightly gives false, and the label
        // must be correct then too.
        grid.UpdateSearch();
        EXPECT_EQ(grid.HitLabel(), QString::fromUtf8(label)) << name;
    }
}

TEST_F(CustomerSearchGridDb, ListsTheRowsAsTheGridShowsThem)
{
    TCustomerSearchXX dialog;
    dialog.SetText(sfGuestLastName, QStringLiteral("Hansen"));
    // Here the grid is tied to a dialog and SearchTypeCustomer keeps its default, so the text is
    // read as tagged criteria. The dialog is declared first and thus outlives the grid that was
    // given its address.
    TCustomerSearchResultXX grid(&dialog);
    grid.SearchType = dialog.CriteriaCustomerType();
    grid.SetSearchString(dialog.BuildCriteria());
    ASSERT_TRUE(grid.UpdateSearch());
    // Stops the test if the rows differ, since the first one is indexed next.
    ASSERT_EQ(Numbers(grid), (QList<int>{10, 11}));
    const TCustomerSearchRow& anna = grid.Rows()[0];
    // The blank at the end belongs to the expected address text.
    EXPECT_EQ(anna.Address, QStringLiteral("Strandvejen 123, 2. "));
    EXPECT_EQ(anna.CustomerNumber, QStringLiteral("000010"));
    EXPECT_EQ(anna.CustomerType, QStringLiteral("Guest"));
    EXPECT_EQ(anna.FullName, QStringLiteral("Hansen Anna"));
    // A row shows 0 when no room is owned, whereas OwnerHouseNumberSelected answers -1 for the
    // same customer.
    EXPECT_EQ(anna.OwnerRoomNumber, 0);
    // The criteria list: the tags read, checked where a value was given.
    ASSERT_FALSE(grid.CriteriaItems().empty());
    // The list shows the value in upper case with a star after it, while SearchLastName below
    // still gives "Hansen" as typed.
    EXPECT_EQ(grid.CriteriaItems()[0].Text, QStringLiteral("LASTNAME LIKE 'HANSEN*'"));
    EXPECT_TRUE(grid.CriteriaItems()[0].Checked);
    // A tag without a value is listed by its name alone and stays unchecked.
    EXPECT_EQ(grid.CriteriaItems()[1].Text, QStringLiteral("FIRSTNAME"));
    EXPECT_FALSE(grid.CriteriaItems()[1].Checked);
    EXPECT_EQ(grid.SearchLastName(), QStringLiteral("Hansen"));
}

TEST_F(CustomerSearchGridDb, AnAllSearchWithoutADialogSetsNoCriteria)
{
    // No dialog is passed to the grid, which is the one thing that keeps the tags from being read.
    TCustomerSearchResultXX grid;
    grid.SetSearchString(QStringLiteral("<LASTNAME>Hansen</LASTNAME>\n"));
    ASSERT_TRUE(grid.UpdateSearch());
    // The register has two customers named Hansen, so more than two rows proves that the last name
    // did not narrow the search.
    EXPECT_GT(grid.Rows().size(), 2u);
    EXPECT_TRUE(grid.CriteriaItems().empty());
}

TEST_F(CustomerSearchGridDb, TheMiscFieldFindsPersonsCompaniesAndAgenciesOnly)
{
    // This name also starts with "Travel" but belongs to a kind that the misc field must skip, so
    // only agency 60 may come back.
    Add(61, ctAgencyCorp, "Travel Corp", "", "");
    TCustomerSearchXX dialog;
    dialog.SetText(sfMisc, QStringLiteral("Travel"));
    TCustomerSearchResultXX grid(&dialog);
    grid.SetSearchString(dialog.BuildCriteria());
    ASSERT_TRUE(grid.UpdateSearch());
    EXPECT_EQ(Numbers(grid), (QList<int>{60}));
}

TEST_F(CustomerSearchGridDb, RefusesAContactPersonLinkedElsewhereUnlessMultipleLinksAreAllowed)
{
    struct Case {
        bool MultipleLinks;
        int Row;
        bool Chosen;
    };
    // Row here is not the grid's row: 0 stands for the linked contact person and 1 for the free
    // one. The linked one is refused without the setting and accepted with it; the free one is
    // accepted even without it.
    const Case cases[] = {{false, 0, false}, {false, 1, true}, {true, 0, true}};
    for (const Case& c : cases) {
        // Written in every case, also when false, because the setting stays in the register from
        // one case to the next.
        THotelSetupTX::SetSettingBool(hsAllowMultipleLinks, c.MultipleLinks, Hotel());
        TCustomerSearchResultXX grid;
        grid.SearchTypeCustomer = stNameAndType;
        grid.SearchType = ctContactPerson;
        // Asks for the link number in the rows; the check on "20" below reads it.
        grid.SetIncludeCustomerLinkNumber(true);
        grid.SetSearchString(QStringLiteral("Kontakt"));
        ASSERT_TRUE(grid.UpdateSearch());
        // Sorted by last then first name: Frida (free) before Karl (linked to 20).
        ASSERT_EQ(Numbers(grid), (QList<int>{22, 21}));
        EXPECT_EQ(grid.Rows()[1].CustomerLinkNumber, QStringLiteral("20"));
        // Turns the case's number into the grid's row, as the sorting puts the free person first:
        // case 0 is row 1, case 1 is row 0.
        const int row = c.Row == 0 ? 1 : 0;
        QString refusal;
        EXPECT_EQ(grid.Choose(row, refusal), c.Chosen) << c.MultipleLinks << " row " << row;
        // The refusal text is filled exactly when the choice fails, so a caller can show it
        // without further tests.
        EXPECT_EQ(refusal.isEmpty(), c.Chosen);
        if (!c.Chosen) {
            EXPECT_EQ(refusal, QStringLiteral("This Contact Person is already linked to Customer no. 20"));
            // A refused choice must not leave a customer selected.
            EXPECT_EQ(grid.SelectedCustomerNumber, 0);
        }
    }
}

TEST_F(CustomerSearchGridDb, GivesTheOwnedRoomOrMinusOne)
{
    // "Hansen#Anna" narrows the search to a single customer without a room, so row 0 is certain to
    // be that one.
    const std::pair<const char*, int> cases[] = {{"Roomowner", 7}, {"Hansen#Anna", -1}};
    for (const auto& [name, room] : cases) {
        TCustomerSearchResultXX grid;
        grid.SearchTypeCustomer = stNameAndType;
        grid.SetSearchString(QString::fromUtf8(name));
        ASSERT_TRUE(grid.UpdateSearch());
        // The answer -1 has two meanings: no row chosen yet, and a chosen customer who owns no
        // room.
        EXPECT_EQ(grid.OwnerHouseNumberSelected(), -1) << "nothing chosen yet";
        QString refusal;
        ASSERT_TRUE(grid.Choose(0, refusal));
        EXPECT_EQ(grid.OwnerHouseNumberSelected(), room) << name;
    }
}

TEST_F(CustomerSearchGridDb, RecordsOnlyAChosenRowAsRecentlyUsed)
{
    TCustomerSearchResultXX grid;
    grid.SearchTypeCustomer = stNameAndType;
    grid.SetSearchString(QStringLiteral("Hansen"));
    ASSERT_TRUE(grid.UpdateSearch());
    EXPECT_EQ(RecentRows(), 0) << "a search records nothing";
    QString refusal;
    // The search has two hits, so row 5 does not exist. Choose answers false for it and leaves the
    // recently used records untouched.
    EXPECT_FALSE(grid.Choose(5, refusal));
    EXPECT_EQ(RecentRows(), 0) << "no row, no record";
    // Row 1 is Bo, customer 11; choosing the second row shows that the index is used and not
    // simply the first hit.
    ASSERT_TRUE(grid.Choose(1, refusal));
    EXPECT_EQ(grid.SelectedCustomerNumber, 11);
    EXPECT_EQ(grid.SelectedCustomerType, ctGuest);
    // The table is read directly, so the check does not depend on the class that writes the
    // records.
    QSqlQuery q = db.Exec(
        "SELECT ObjectNumber, ObjectString, ObjectString2, ObjectTypeNumber FROM RecentlyUsedObjects");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 11);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Hansen Bo")) << "the full name as listed";
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("1"));
    EXPECT_EQ(q.value(3).toInt(), int(recentCustomers));
    // There is a single record: neither the search nor the failed choice left one behind.
    EXPECT_FALSE(q.next());
}

} // namespace

} // namespace vendrix
