// The customer search on a database made by the schema code: the search-result
// query, the search procedure and SelectSearchResult find the same customers on
// both engines, with typed values only ever bound.

#include "core/TextCipher.h"
#include "customers/CustomerFX.h"
#include "customers/CustomerFXComponents.h"
#include "customers/search/CustomerSearchFX.h"
#include "data/sets/BasicClient.h"
#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"

#include <algorithm>

namespace vendrix {

namespace {

using SearchQuery = CustomerFXComponents::TCustomerFX;

// Fixture with one set of customers shared by the tests, which name them by number in their
// expected lists. Their data overlap on purpose, such as numbers, cards and accounts with a common
// beginning, so a criterion that matches too much or too little changes a list. A new or changed
// row here can alter the results of several tests.
class CustomerSearch : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        // The tables have to exist before rows are added, and settings cached from an earlier
        // test's database must not be used with this one.
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        // The numbers 12, 120 and 1234 begin alike, so an exact search for 12 and a search by
        // beginning give different lists. The apostrophe in the name and the blanks in the phone
        // number are needed by cases of their own.
        Add(12, ctGuest, "O'Brien", "Sean", "PHONENUMBER = '12 34 56'");
        // The card 777-1 shares its beginning with the IATA numbers 7770 and 7771 below. One typed
        // "777" can thus hit a card, a company and a deleted company, depending on the criteria.
        Add(120, ctGuest, "Hansen", "Anna", "CELLPHONENUMBER = '5566 7788', MemberCardNumber = '777-1'");
        Add(1234, ctGuest, "Jensen", "Jens", "");
        // This card number is stored enciphered, while customer 120 has a plain one. The searches
        // type plain text for both and have to find either form.
        db.Exec(QStringLiteral("UPDATE Customer SET MemberCardNumber = :p WHERE CustomerNumber = 1234"),
                Params({{QStringLiteral("p"), EncryptText(QStringLiteral("99887766"), TCipherKeys::Installed().Current)}}));
        Add(130, ctCompany, "100% Foods", "", "IATANumber = '7770', DebtorAccount = '4000'");
        Add(131, ctCompany, "A_B Trading", "", "");
        // Differs from customer 131 only in the character at the place of the underscore, so "A_B"
        // finds both when the underscore acts as a wildcard. The outside debtor number 40017
        // begins with 400, like the debtor account 4000 of customer 130.
        Add(132, ctCompany, "AxB Trading", "", "ExternDebitorNumber = 40017");
        Add(133, ctCompany, "Gone Trading", "", "IATANumber = '7771', MarkAsDeleted = 1");
        Add(140, ctCompany, "Link Base", "", "");
        Add(141, ctContactPerson, "Link Contact", "", "");
        Add(142, ctCompany, "Link Parent", "", "");
        Add(143, ctCompany, "Link Free", "", "");
        // Customer 140 is the base for the link search: it owns a link to 141 and is itself the
        // target of a link from 142. With 143 left free, a search for link partners of 140 must
        // leave 143 alone.
        db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (140, 141, 1)");
        db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (142, 140, 2)");
        Add(150, ctGuest, "Roomowner", "Rita", "");
        // The room's key is 1 and its visible number 305; the searches type the visible number.
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, CustomerNumber) VALUES (1, 305, 1, 150)");
        db.Exec("INSERT INTO NoteContents (CustomerNumber, PageNumber, Contents) VALUES (150, 1, 'First page')");
        Add(160, ctGuest, "Mailer", "", "");
        db.Exec("INSERT INTO MailAddresses (CustomerNumber, MailAddress, MailAddressType) VALUES (160, 'Mail@Example.org', 0)");
        db.Exec("INSERT INTO CustomerEANS (CustomerNumber, EANType, EAN) VALUES (160, 0, '5790000000001')");
        // The two EANs have different types, 0 and 2. The search for the second one shows that the
        // type does not restrict the match.
        db.Exec("INSERT INTO CustomerEANS (CustomerNumber, EANType, EAN) VALUES (150, 2, '5790000000002')");
        // A loyalty card of customer 120 and a deleted card link of customer 12.
        db.Exec("INSERT INTO CardType (PK_CardType, Name, Type) VALUES (1, 'Bonus', 2)");
        db.Exec("INSERT INTO Card (PK_Card, CardString, LogNumber) VALUES (1, 'BONUS-4711', 1)");
        db.Exec("INSERT INTO Card (PK_Card, CardString, LogNumber) VALUES (2, 'BONUS-4712', 1)");
        db.Exec("INSERT INTO CardTypeXTab (FK_Card, FK_CardType) VALUES (1, 1)");
        db.Exec("INSERT INTO CardTypeXTab (FK_Card, FK_CardType) VALUES (2, 1)");
        db.Exec("INSERT INTO CustomerCardXTab (CustomerNumber, FK_Card, LogNumberCreate) VALUES (120, 1, 1)");
        // Both card strings contain 471, but this link has a delete log number. A search for "471"
        // must therefore give customer 120 and not customer 12.
        db.Exec("INSERT INTO CustomerCardXTab (CustomerNumber, FK_Card, LogNumberCreate, LogNumberDelete) "
                "VALUES (12, 2, 1, 2)");
        // The rows above were written past the register, which keeps the phone
        // numbers' search copies: they are made as the migration makes them.
        TXStateGuard copies(QStringLiteral("CustomerSearch.Copies"));
        // Has to stay behind the inserts and updates above, since it makes the copies from the
        // rows that exist by now.
        TCustomerFX::FillCompactPhones(*copies.State());
        copies.Commit();
    }
    void TearDown() override
    {
        // Drops the settings read from this test's database before the base class ends it, so they
        // are not carried into the next test.
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
    static TSqlParams Params(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }
    // The names are bound, so they may hold quotes and percent signs. AMore is pasted as the
    // assignment list of an UPDATE and must be valid SQL written in the test, with its own quotes
    // around texts.
    void Add(int ANumber, TChosenType AKind, const char* ALast, const char* AFirst, const char* AMore)
    {
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, FIRSTNAME, "
                               "MarkAsDeleted) VALUES (%1, %2, :pLast, :pFirst, 0)")
                    .arg(ANumber)
                    .arg(int(AKind)),
                Params({{QStringLiteral("pLast"), QString::fromUtf8(ALast)}, {QStringLiteral("pFirst"), QString::fromUtf8(AFirst)}}));
        // An empty text is skipped, since an UPDATE without assignments would be no valid
        // statement.
        if (*AMore)
            db.Exec(QStringLiteral("UPDATE Customer SET %1 WHERE CustomerNumber = %2").arg(QLatin1String(AMore)).arg(ANumber));
    }
    static QList<int> Numbers(TDataSet& ARows)
    {
        QList<int> numbers;
        for (ARows.First(); !ARows.Eof(); ARows.Next())
            numbers << ARows.FieldByName(QStringLiteral("CustomerNumber")).toInt();
        // Sorted because the tests compare which customers are found, not in which order the query
        // returns them. Expected lists must be in ascending order for that reason.
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
    // Carries the criteria over to the query component one by one. A criterion without a setter
    // call here has no effect on the query, so a case that uses a new one would search without it.
    static QList<int> Run(const TCustomerSearchQueryCriteria& AC, bool ANotes = true)
    {
        SearchQuery q;
        q.SetIncludeDeleted(AC.IncludeDeleted);
        q.SetCorrectMatch(AC.CorrectMatch);
        q.SetIncludeNotes(ANotes);
        q.SetCustomerSearchType(AC.CustomerSearchType);
        q.SetBaseLink(AC.BaseLink);
        q.SetCustomerTypeNumber(static_cast<TChosenType>(AC.CustomerTypeNumber));
        q.SetFirstName(AC.FirstName);
        q.SetLastName(AC.LastName);
        q.SetPhoneNumber(AC.PhoneNumber);
        q.SetCellPhoneNumber(AC.CellPhoneNumber);
        q.SetCustomerNumber(AC.CustomerNumber);
        q.SetMemberCardNumber(AC.MemberCardNumber);
        q.SetIATANumber(AC.IATANumber);
        q.SetCompanyNumber(AC.CompanyNumber);
        q.SetDebtorAccount(AC.DebtorAccount);
        q.SetRoomNumber(AC.RoomNumber);
        q.SetMailAddress(AC.MailAddress);
        q.SetEAN(AC.EAN);
        q.SetCardString(AC.CardString);
        q.Open();
        return Numbers(q);
    }
    // The same criteria through the search procedure.
    static QList<int> RunProcedure(const TCustomerSearchQueryCriteria& AC)
    {
        TCustomerFX q;
        bool isRoom = false;
        // The procedure takes the room as a number. A text that cannot be converted is passed as
        // 0, which stands for no room criterion.
        const int room = AC.RoomNumber.toInt(&isRoom);
        // The arguments go by position and many neighbours are texts, so two swapped ones would
        // still compile. The last text is the free condition, which stays empty here. Correct
        // match, link search and base link are not passed on, so cases built on them run against
        // the query alone.
        q.Search(nullptr, AC.IncludeDeleted, 0, AC.ExcludeSalesChannels, 0, quint8(AC.CustomerTypeNumber),
                 isRoom ? room : 0, AC.CustomerNumber, AC.FirstName, AC.LastName, AC.PhoneNumber, AC.CellPhoneNumber,
                 AC.MemberCardNumber, QString(), AC.IATANumber, AC.CompanyNumber, AC.DebtorAccount, AC.MailAddress, AC.EAN,
                 AC.CardString, QString());
        q.Open();
        return Numbers(q);
    }
    int CustomerCount() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer")); }
};

// One rule with the criteria it sets and the customers it must find. Expected is compared with a
// sorted list.
struct SearchCase {
    const char* Rule;
    std::function<void(TCustomerSearchQueryCriteria&)> Set;
    QList<int> Expected;
    // Cases that say nothing run both ways. False leaves the procedure out, as for the search by
    // the beginning of a customer number and for link partners.
    bool ByProcedure = true; // the procedure has the same criterion
};

// Runs the same criteria through the query and, where it applies, the procedure, and asks both for
// the same customers. The cases also fix how typed characters count: a percent sign and an
// underscore are wildcards, a backslash is an ordinary character.
TEST_F(CustomerSearch, TypedCriteriaFindTheSameCustomersInTheQueryAndTheProcedure)
{
    // Taken before the searches and compared after them. A typed text that ran as a statement of
    // its own would show up as a changed number of customers.
    const int before = CustomerCount();
    const std::vector<SearchCase> cases = {
        {"a last name with a quote", [](auto& c) { c.LastName = QStringLiteral("o'brien"); }, {12}},
        {"an injection attempt finds nothing",
         [](auto& c) { c.LastName = QStringLiteral("x'; DELETE FROM Customer --"); }, {}},
        {"a typed % is a wildcard", [](auto& c) { c.LastName = QStringLiteral("100%"); }, {130}},
        {"a typed _ matches one character", [](auto& c) { c.LastName = QStringLiteral("A_B"); }, {131, 132}},
        {"a backslash is no escape", [](auto& c) { c.LastName = QStringLiteral("A\\_B"); }, {}},
        {"a phone typed with blanks finds the phone column", [](auto& c) { c.PhoneNumber = QStringLiteral("12 34"); }, {12}},
        {"a phone finds the mobile column without its blanks",
         [](auto& c) { c.PhoneNumber = QStringLiteral("55667"); }, {120}},
        {"an exact customer number", [](auto& c) { c.CustomerNumber = 12; }, {12}},
        {"a customer number as a beginning",
         [](auto& c) {
             c.CustomerNumber = 12;
             // Turns the number from an exact match into a beginning: 12 then finds 12, 120 and
             // 1234 and no longer just the first.
             c.CorrectMatch = false;
         },
         {12, 120, 1234}, false},
        {"a plain card finds an enciphered one", [](auto& c) { c.MemberCardNumber = QStringLiteral("99887766"); }, {1234}},
        {"a card matches without regard to case and as a beginning",
         [](auto& c) { c.MemberCardNumber = QStringLiteral("777-"); }, {120}},
        {"card and IATA without a kind are alternatives",
         [](auto& c) {
             // Without a kind, one of the two is enough: 120 has the card 777-1 and 130 the IATA
             // number 7770. Customer 133 has a fitting IATA number as well but is marked as
             // deleted.
             c.MemberCardNumber = QStringLiteral("777");
             c.IATANumber = QStringLiteral("777");
         },
         {120, 130}},
        {"card and IATA with a kind must both match",
         [](auto& c) {
             c.MemberCardNumber = QStringLiteral("777");
             c.IATANumber = QStringLiteral("777");
             // The kind changes how the two criteria are joined. Guest 120 has the card but no
             // IATA number, so nobody meets both.
             c.CustomerTypeNumber = ctGuest;
         },
         {}},
        {"deleted customers come with IncludeDeleted",
         [](auto& c) {
             c.IATANumber = QStringLiteral("777");
             c.IncludeDeleted = true;
         },
         {130, 133}},
        {"a room text that is no number gives no room criterion",
         [](auto& c) {
             c.LastName = QStringLiteral("Roomowner");
             // "3x5" is no number and is left out, so the last name alone decides. If it were
             // taken as a room, the list would be empty.
             c.RoomNumber = QStringLiteral("3x5");
         },
         {150}, false},
        {"an owned room", [](auto& c) { c.RoomNumber = QStringLiteral("305"); }, {150}},
        {"a room nobody owns", [](auto& c) { c.RoomNumber = QStringLiteral("306"); }, {}},
        {"a debtor account or an outside debtor number", [](auto& c) { c.DebtorAccount = QStringLiteral("400"); }, {130, 132}},
        {"a mail address", [](auto& c) { c.MailAddress = QStringLiteral("mail@"); }, {160}},
        {"an EAN of any type", [](auto& c) { c.EAN = QStringLiteral("5790000000002"); }, {150}},
        {"a card string inside a live loyalty card", [](auto& c) { c.CardString = QStringLiteral("471"); }, {120}},
        {"links and the base are left out when choosing a link",
         [](auto& c) {
             c.LastName = QStringLiteral("Link");
             c.CustomerSearchType = csLinks;
             // The last name "Link" fits 140 to 143. The base 140 goes, as do 141 and 142, which
             // are linked to it in either direction, and 143 remains.
             c.BaseLink = 140;
         },
         {143}, false},
    };
    for (const SearchCase& entry : cases) {
        // Fresh criteria for each entry, since the setters only touch the fields their rule needs
        // and rely on defaults for the others.
        TCustomerSearchQueryCriteria criteria;
        entry.Set(criteria);
        EXPECT_EQ(Run(criteria), entry.Expected) << entry.Rule;
        if (entry.ByProcedure) {
            EXPECT_EQ(RunProcedure(criteria), entry.Expected) << entry.Rule << " (procedure)";
        }
    }
    EXPECT_EQ(CustomerCount(), before);
}

TEST_F(CustomerSearch, TheResultColumnsFollowTheIncludeSwitchesAndNeverCarryThePassword)
{
    // A password is stored for the customer, so the NULL expected in InetPassword below shows that
    // the query holds it back and not that there was none.
    db.Exec("INSERT INTO InetCustomer (CustomerNumber, Customerlogin, CustomerPassword) VALUES (150, 'rita', 'secret')");
    SearchQuery q;
    q.SetRoomNumber(QStringLiteral("305"));
    q.Open();
    // Asserted, because the field checks that follow read the current row and need one to be
    // there.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("Note1")).toString(), QStringLiteral("First page"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("OwnerRoomNumber")).toInt(), 305);
    EXPECT_EQ(q.FieldByName(QStringLiteral("InetLogin")).toString(), QStringLiteral("rita"));
    EXPECT_TRUE(q.FieldByName(QStringLiteral("InetPassword")).isNull());
    EXPECT_EQ(q.FieldByName(QStringLiteral("FullName")).toString(), QStringLiteral("Roomowner Rita"));
    q.Close();

    SearchQuery without;
    // The switches are set before opening since they decide which columns the query has. A column
    // left out is absent from the result, which FieldExist tells apart from a column that is
    // merely NULL.
    without.SetIncludeNotes(false);
    without.SetIncludeSalesman(false);
    without.SetLastName(QStringLiteral("Roomowner"));
    // A text that is no number makes no room criterion, so the last name finds the customer.
    without.SetRoomNumber(QStringLiteral("abc"));
    without.Open();
    ASSERT_EQ(without.RecordCount(), 1);
    EXPECT_FALSE(without.FieldExist(QStringLiteral("Note1")));
    EXPECT_FALSE(without.FieldExist(QStringLiteral("UserIDCode")));
    // No room was searched: the column holds the customer's own room.
    EXPECT_EQ(without.FieldByName(QStringLiteral("OwnerRoomNumber")).toInt(), 305);

    SearchQuery card;
    card.SetLastName(QStringLiteral("Hansen"));
    card.Open();
    EXPECT_EQ(card.FieldByName(QStringLiteral("CardString")).toString(), QStringLiteral("BONUS-4711"));
}

TEST_F(CustomerSearch, ConditionsBuiltInCodeAreBoundAndAFreeTextIsRefused)
{
    SearchQuery q;
    q.SetLastName(QStringLiteral("Link"));
    // The added condition narrows the typed criteria. "Link" alone fits four customers, and only
    // 141 among them is a contact person.
    q.AddCriteria(QStringLiteral("Customer.CustomerTypeNumber"), soEqual, int(ctContactPerson));
    q.Open();
    EXPECT_EQ(Numbers(q), QList<int>{141});
    q.Close();
    // Clears the condition added in code so that the next one is judged alone.
    q.ClearCriteria();
    // The value of a condition is bound, but its column name becomes part of the statement. A name
    // that is an expression is therefore refused, and this happens on Open, not when the condition
    // is added.
    q.AddCriteria(QStringLiteral("1=1 OR Customer.CustomerNumber"), soEqual, 1);
    EXPECT_THROW(q.Open(), EOrvantaException);

    TCustomerFX byProcedure;
    // The procedure refuses a free condition already in Search, so no Open is needed to get the
    // exception.
    EXPECT_THROW(byProcedure.Search(nullptr, 0, 0, 0, 0, 0, 0, 0, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                    QStringLiteral("1=1")),
                 EOrvantaException);
}

// Like SearchCase, but for the criteria of SelectSearchResult, where the customer number and the
// room are typed texts.
struct ResultCase {
    const char* Rule;
    std::function<void(TCustomerSearchCriteria&)> Set;
    QList<int> Expected;
};

// Covers the rules that SelectSearchResult adds to the plain criteria: all or any of them must
// match, names apply within sets of kinds, and the asterisk and question mark serve as wildcards.
TEST_F(CustomerSearch, SelectSearchResultMatchesAllOrAnyCriteriaWithinTheKindSets)
{
    const std::vector<ResultCase> cases = {
        {"all criteria must match",
         [](auto& c) {
             c.LastName = QStringLiteral("Hansen");
             // The name belongs to customer 120 and the phone number to customer 12, so nobody
             // meets both. The next case uses the same pair with MatchAny and gets both customers.
             c.Phone = QStringLiteral("1234");
         },
         {}},
        {"with match-any one criterion is enough",
         [](auto& c) {
             c.MatchAny = true;
             c.LastName = QStringLiteral("Hansen");
             c.Phone = QStringLiteral("12 34");
         },
         {12, 120}},
        {"* and ? are the wildcards of a typed name", [](auto& c) { c.CompanyName = QStringLiteral("A?B*"); }, {131, 132}},
        {"a name that is only a wildcard asks for nothing",
         [](auto& c) {
             // An asterisk alone is dropped as a criterion, which leaves the customer number to
             // find 12.
             c.LastName = QStringLiteral("*");
             c.CustomerNumber = QStringLiteral("12");
         },
         {12}},
        {"a company name applies to the company kinds only",
         [](auto& c) {
             c.CompanyName = QStringLiteral("Link");
             // Four customers have a name beginning with "Link". The kind set keeps the companies
             // 140, 142 and 143 and leaves out the contact person 141.
             c.CompanyKinds.Include(ctCompany);
         },
         {140, 142, 143}},
        {"company or person name, each within its kinds",
         [](auto& c) {
             // Company and person names are alternatives, each tied to its own kinds. "Link B"
             // gives the company 140 and "Link" among contact persons gives 141; the companies 142
             // and 143 fit only the person name and stay out.
             c.CompanyName = QStringLiteral("Link B");
             c.CompanyKinds.Include(ctCompany);
             c.LastName = QStringLiteral("Link");
             c.PersonKinds.Include(ctContactPerson);
         },
         {140, 141}},
        {"the same text as first and last name matches either",
         [](auto& c) {
             c.LastName = QStringLiteral("jens");
             c.FirstName = QStringLiteral("Jens");
         },
         {1234}},
        {"a customer number as a beginning",
         [](auto& c) {
             c.CustomerNumber = QStringLiteral("12");
             // Here the exact match is switched off by a field of its own, with the same outcome
             // as in the query: 12, 120 and 1234.
             c.ExactCustomerNumber = false;
         },
         {12, 120, 1234}},
        {"a plain card finds an enciphered one", [](auto& c) { c.MemberCard = QStringLiteral("99887766"); }, {1234}},
        {"an injection attempt finds nothing", [](auto& c) { c.CompanyName = QStringLiteral("x'; DELETE FROM Customer --"); }, {}},
        {"an owned room", [](auto& c) { c.RoomNumber = QStringLiteral("305"); }, {150}},
    };
    const int before = CustomerCount();
    for (const ResultCase& entry : cases) {
        TCustomerSearchCriteria criteria;
        entry.Set(criteria);
        TCustomerFX q;
        // Sets up the select from the criteria; the rows are there once Open has run.
        q.SelectSearchResult(criteria);
        q.Open();
        EXPECT_EQ(Numbers(q), entry.Expected) << entry.Rule;
    }
    EXPECT_EQ(CustomerCount(), before);
}

} // namespace

// Checks that the register keeps the phone numbers' search copies in step with the numbers
// themselves, both on an insert and on a change in its editing list. No copy is written by hand
// here, unlike for the fixture's rows, which get theirs in SetUp.
TEST_F(CustomerSearch, APhoneWrittenThroughTheRegisterIsFoundByItsBeginningAsItChanges)
{
    {
        TXStateGuard work(QStringLiteral("CustomerSearch.NewPhone"));
        TCustomerFX customer(work.State());
        customer.Insert();
        customer.Properties().SetCustomerNumber(900);
        customer.Properties().SetCustomerTypeNumber(ctGuest);
        customer.Properties().SetLASTNAME(QStringLiteral("Caller"));
        customer.Properties().SetPHONENUMBER(QStringLiteral("+45 70 12 34 56"));
        customer.Properties().SetMARKASDELETED(0);
        customer.ExecSQL();
        // Committed before the search below, which runs outside this unit of work.
        work.Commit();
    }
    TCustomerSearchQueryCriteria c;
    // The blanks are placed differently from the stored number. Without blanks the typed text is
    // "+45701234", the beginning of "+4570123456", so the customer is found.
    c.PhoneNumber = QStringLiteral("+4570 1234");
    EXPECT_EQ(Run(c), QList<int>{900});
    {
        // Changed in the register's editing list: the copy follows.
        TXStateGuard work(QStringLiteral("CustomerSearch.ChangedPhone"));
        TCustomerFX customer(work.State());
        // Chooses the row that the editing list opens. It must be set before Open, and Edit then
        // works on customer 900.
        customer.Properties().SetCustomerNumber(900);
        TBasicClient& rows = customer.Client();
        rows.Open();
        rows.Edit();
        rows.SetFieldByName(QStringLiteral("CELLPHONENUMBER"), QStringLiteral("22 33 44 55"));
        // An invalid QVariant clears the column, so the copy of this number has to be cleared
        // along with it. If the old copy stayed, the search below would still find the customer by
        // the former number.
        rows.SetFieldByName(QStringLiteral("PHONENUMBER"), QVariant());
        rows.Post();
        // Applied before the commit and asserted, since the checks after this block make sense
        // only if the change was written.
        ASSERT_TRUE(rows.ApplyUpdates());
        work.Commit();
    }
    // The criteria still hold the old number, which must no longer find anyone. The new one, typed
    // as "2233 4", becomes "22334" and fits the beginning of the mobile number 22334455.
    EXPECT_TRUE(Run(c).isEmpty());
    c.PhoneNumber = QStringLiteral("2233 4");
    EXPECT_EQ(Run(c), QList<int>{900});
    // Looks at the copies themselves: the cleared phone number leaves NULL, and the mobile number
    // is kept without its blanks.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = 900 AND PhoneNumberCompact IS NULL"
                                    " AND CellPhoneNumberCompact = '22334455'")),
              1);
}

} // namespace vendrix
