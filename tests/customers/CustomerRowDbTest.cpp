// The customer card's row component on a database made by the schema code: a new
// customer's number and kind, the select by its criteria, the name order, the
// column rules as the database stores them, the customer's hotel terms, the
// rooms it owns and what closing keeps.

#include "CustomerDbFixture.h"
#include "customers/CustomerComponent.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// Fixture for the row component. Rows go in through plain SQL in AddCustomer and are read back
// through plain SQL in Stored, so an expectation about the database does not rest on the component
// under test. Changes made through the component reach the database by Save or by an ApplyUpdates
// inside a unit of work.
class CustomerRow : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        // The two series start far enough apart that a drawn number tells its origin: a number
        // divided by 1000 gives 5 for the customer series and 7 for the contact persons' series.
        // Starting values closer together would break the check on Thousands below.
        TIdentityFX::CreateOrUpdateIdentity(idtCustomer, 5000, -1, nullptr);
        TIdentityFX::CreateOrUpdateIdentity(idtContactPerson, 7000, -1, nullptr);
    }
    // The further columns and values are pasted directly behind the fixed ones, so both texts must
    // begin with a comma and list their entries in the same order, as in ", PhoneNumber" with ",
    // '1299'". Names are pasted between quotes too, so a name with an apostrophe would end the
    // literal early.
    void AddCustomer(int ANumber, TChosenType AKind, const QString& AFirst, const QString& ALast,
                     const QString& AFurtherColumns = QString(), const QString& AFurtherValues = QString())
    {
        // The numbered markers are filled lowest first. The last call passes three texts at once,
        // which Qt replaces in a single pass, so a percent sign followed by a digit inside a name
        // is not taken for another marker.
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, FirstName, LastName,"
                               " MarkAsDeleted%1) VALUES (%2, %3, '%4', '%5', 0%6)")
                    .arg(AFurtherColumns)
                    .arg(ANumber)
                    .arg(int(AKind))
                    .arg(AFirst, ALast, AFurtherValues));
    }
    // The customer numbers the component opened, in its order.
    static QList<int> Numbers(TCustomer& ACustomer)
    {
        // The walk starts with First and ends past the last row, so the component no longer stands
        // on the row it had before. A test that reads a property of a certain row has to move
        // there again.
        QList<int> numbers;
        for (ACustomer.First(); !ACustomer.IsEOF(); ACustomer.Next())
            numbers << ACustomer.CustomerNumber();
        return numbers;
    }
    // Writes the component's pending changes in a unit of work, as the card saves.
    static void Save(TCustomer& ACustomer)
    {
        // The component only borrows the guard's state. Its former state is put back before the
        // guard goes out of scope, because the component lives on in the caller and would
        // otherwise keep a pointer to a state that has ended. ApplyUpdates has to come before
        // Commit, or the changes would not be part of the unit of work.
        TDbState* before = ACustomer.XState();
        TXStateGuard work(QStringLiteral("CustomerRow.Save"));
        ACustomer.SetXState(work.State());
        ACustomer.ApplyUpdates();
        work.Commit();
        ACustomer.SetXState(before);
    }
    // Returns marker texts, so a test can tell three outcomes apart: "<no row>" when the customer
    // is missing, "NULL" when the column is cleared, and an empty text when an empty text was
    // stored. The column name is pasted into the statement and has to be a constant of the test.
    QString Stored(const char* AColumn, int ACustomer)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1 FROM Customer WHERE CustomerNumber = %2")
                                  .arg(QLatin1String(AColumn))
                                  .arg(ACustomer));
        if (!q.next())
            return QStringLiteral("<no row>");
        return q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString();
    }
};

// Follows a new row through insert, post and save. The kind and the setting for separate series
// decide the series together: a contact person draws from 5000 while the setting is off and from
// 7000 once it is on, whereas a company stays with 5000 even when it is on.
TEST_F(CustomerRow, ANewCustomerOpensAnEmptySetAndDrawsItsNumberFromItsSeries)
{
    const struct {
        const char* Case;
        bool RowsLocked;
        TChosenType Type;
        bool OwnContactSeries;
        int Thousands; // the series the number comes from
        QString StoredType;
    } cases[] = {
        {"guest", false, ctGuest, false, 5, "1"},
        {"guest, rows locked", true, ctGuest, false, 5, "1"},
        {"contact person, one series", false, ctContactPerson, false, 5, "8"},
        {"contact person, own series", true, ctContactPerson, true, 7, "8"},
        {"company while contact persons have their own", false, ctCompany, true, 5, "2"},
        {"no kind given", false, ctNotDefined, false, 5, "NULL"},
    };
    for (const auto& c : cases) {
        THotelSetupTX::SetSettingBool(hsSeparateNumberSeriesOnContactPersonsEnabled, c.OwnContactSeries, 0);
        // The setting differs from case to case, so the cached settings are dropped after it is
        // written; a value cached in the previous case could otherwise choose the wrong series.
        THotelSetupTX::CacheClear(true);
        TCustomer customer;
        customer.SetRowsLocked(c.RowsLocked);
        // The number -1 matches no customer, which gives an open component without rows. That
        // state differs from a closed one: Active is true and RecordCount is 0, where a closed
        // component reports -1.
        customer.SetCustomerNumber(-1);
        customer.Open();
        EXPECT_TRUE(customer.Active()) << c.Case;
        EXPECT_EQ(customer.RecordCount(), 0) << c.Case;
        EXPECT_TRUE(customer.IsEOF()) << c.Case;
        customer.InsertWithCustomerType(c.Type);
        // The number is already there after the insert, before anything is posted. It is kept in a
        // variable because IdentityValue drops back to 0 on Post, and the later checks need it to
        // find the stored row.
        const int number = customer.CustomerNumber();
        EXPECT_EQ(number / 1000, c.Thousands) << c.Case << ": " << number;
        EXPECT_EQ(customer.IdentityValue(), number) << c.Case;
        customer.SetLastName(QStringLiteral("New %1").arg(number));
        customer.Post();
        EXPECT_EQ(customer.IdentityValue(), 0) << c.Case << ": posting forgets the drawn number";
        EXPECT_EQ(customer.CustomerNumber(), number) << c.Case << ": the row holds it";
        // Post only completes the row inside the component. The SQL checks below find it once Save
        // has applied and committed it.
        Save(customer);
        EXPECT_EQ(Stored("CustomerTypeNumber", number), c.StoredType) << c.Case;
        EXPECT_EQ(Stored("LastName", number), QStringLiteral("New %1").arg(number)) << c.Case;
    }
}

// Checks which rows a criterion selects and in which order they come. The expected lists are
// ordered by name, not by number: for "Be" that is Berg (101), Bertel & Co (104), Bertelsen (102).
TEST_F(CustomerRow, TheSelectTakesTheFirstTwoCharactersOfEachCriterion)
{
    // The phone numbers 12 34 56 and 1299 share their first two digits, while 2112 of customer 103
    // holds 12 only further in. A search for "1234" is cut to "12" and so finds 101 and 102 but
    // not 103.
    AddCustomer(101, ctGuest, "Anna", "Berg", ", PhoneNumber, CompanyNumber", ", '12 34 56', 'DK100'");
    AddCustomer(102, ctGuest, "Andreas", "Bertelsen", ", PhoneNumber", ", '1299'");
    AddCustomer(103, ctGuest, "Anton", "Lund", ", PhoneNumber", ", '2112'");
    AddCustomer(104, ctCompany, "", "Bertel & Co", ", CompanyNumber", ", 'DK200'");
    AddCustomer(105, ctGuest, "Anna", "Beck");
    // AddCustomer writes the deleted mark as 0, so it is set afterwards. Beck sorts before Berg,
    // which puts 105 at the head of the one list that includes deleted customers.
    db.Exec("UPDATE Customer SET MarkAsDeleted = 1 WHERE CustomerNumber = 105");
    AddCustomer(106, ctSalesChannel, "", "Nord Hotel", ", HotelNumber", ", 2");
    AddCustomer(107, ctSalesChannel, "", "Agency South", ", HotelNumber", ", 0");

    const struct {
        const char* Case;
        std::function<void(TCustomer&)> Criteria;
        QList<int> Numbers;
    } cases[] = {
        {"two letters of each name",
         [](TCustomer& c) {
             c.SetFirstName("An");
             c.SetLastName("Be");
         },
         {101, 102}},
        {"longer names are cut to two letters",
         [](TCustomer& c) {
             // "Annabel" and "Bergström" match nobody in full. Cut to "An" and "Be" they find Anna
             // Berg and Andreas Bertelsen, and Anton Lund drops out by his last name.
             c.SetFirstName("Annabel");
             c.SetLastName("Bergström");
         },
         {101, 102}},
        {"without regard to case", [](TCustomer& c) { c.SetLastName("bE"); }, {101, 104, 102}},
        {"a kind",
         [](TCustomer& c) {
             c.SetLastName("Be");
             c.SetCustomerTypeNumber(ctCompany);
         },
         {104}},
        {"the phone number's first two digits", [](TCustomer& c) { c.SetPhoneNumber("1234"); }, {101, 102}},
        {"a company number's beginning", [](TCustomer& c) { c.SetCompanyNumber("DK"); }, {101, 104}},
        {"a wildcard in a criterion is a letter", [](TCustomer& c) { c.SetLastName("%e"); }, QList<int>{}},
        {"deleted ones too",
         [](TCustomer& c) {
             c.SetLastName("Be");
             c.IncludeDeleted = true;
         },
         {105, 101, 104, 102}},
        {"a list of numbers", [](TCustomer& c) { c.CustomerNumbersCSV = " 103, 101 ,"; }, {101, 103}},
        {"a number before the list",
         [](TCustomer& c) {
             // With both given, the single number decides and the list is ignored: 102 comes back
             // although the list names only 101 and 103.
             c.SetCustomerNumber(102);
             c.CustomerNumbersCSV = "101,103";
         },
         {102}},
        {"the chain's hotels",
         [](TCustomer& c) {
             c.SetCustomerTypeNumber(ctSalesChannel);
             c.SelectOnlyHotels = true;
             c.SetLastName("No");
         },
         {106}},
        {"one hotel by its number",
         [](TCustomer& c) {
             c.SetCustomerTypeNumber(ctSalesChannel);
             c.SetHotelNumber(2);
         },
         {106}},
    };
    for (const auto& c : cases) {
        // A new component per case, because criteria outlive an opening and one case would narrow
        // the next.
        TCustomer customer;
        c.Criteria(customer);
        customer.Open();
        EXPECT_EQ(Numbers(customer), c.Numbers) << c.Case;
    }
    TCustomer bad;
    // The assignment itself is accepted; the text is checked when the component opens. Blanks and
    // an empty last entry pass, as the case " 103, 101 ," shows, but an entry that is not a whole
    // number raises the exception.
    bad.CustomerNumbersCSV = QStringLiteral("1, 2) OR (1=1");
    EXPECT_THROW(bad.Open(), EOrvantaException) << "only whole numbers reach the statement";
}

TEST_F(CustomerRow, LinkCandidatesAndFreeContactPersonsLeaveTheLinkedOnesOut)
{
    for (int n = 1; n <= 4; ++n)
        AddCustomer(100 + n, n == 1 ? ctCompany : ctContactPerson, "", QStringLiteral("Name %1").arg(100 + n));
    // Customer 101 is linked once in each direction and with different link types: to 102 as the
    // owner of the link, and from 103 as its target. Customer 104 stays without a link.
    db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (101, 102, 1)");
    db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (103, 101, 2)");
    const struct {
        const char* Case;
        TCustomerSearchType Type;
        QList<int> Numbers;
    } cases[] = {
        {"candidates of customer 1: neither itself nor linked either way", csLinks, {104}},
        {"neither side of a contact-person link", csContactPerson, {103, 104}},
    };
    for (const auto& c : cases) {
        TCustomer customer;
        // For csLinks, 101 drops out as the base and 102 and 103 as its partners, leaving 104. For
        // csContactPerson only the link of type 1 counts, so 101 and 102 drop out, while 103 stays
        // although a link of type 2 joins it to 101.
        customer.CustomerSearchType = c.Type;
        customer.SearchCustomerLinkNumber = 101;
        customer.CustomerNumbersCSV = QStringLiteral("101,102,103,104");
        customer.Open();
        EXPECT_EQ(Numbers(customer), c.Numbers) << c.Case;
    }
}

// The switch works in opposite directions depending on where the name is kept. With separate names
// it puts the last name first, "Berg, Anna"; with the whole name in the last-name column it turns
// "Berg, Anna" into "Anna Berg". A company shows its last name alone, even if a first name is
// stored.
TEST_F(CustomerRow, AGuestsFullNameFollowsTheNameOrderSetting)
{
    const struct {
        TChosenType Type;
        const char* First;
        const char* Last;
        bool Switch;
        QString FullName;
    } cases[] = {
        {ctGuest, "", "Berg, Anna", true, "Anna Berg"},
        {ctGuest, "", "Berg, Anna", false, "Berg, Anna"},
        {ctGuest, "", "Berg", true, "Berg"},
        {ctGuest, "Anna", "Berg", true, "Berg, Anna"},
        {ctGuest, "Anna", "Berg", false, "Anna Berg"},
        {ctContactPerson, "Bo", "Lund", false, "Bo Lund"},
        {ctCompany, "Anna", "Berg & Co", false, "Berg & Co"},
    };
    int number = 100;
    for (const auto& c : cases) {
        AddCustomer(++number, c.Type, c.First, c.Last);
        TCustomer customer;
        customer.SwitchFirstLastAttentionName = c.Switch;
        customer.SetCustomerNumber(number);
        // Setting the number is only a criterion, so the full name reads empty until the row has
        // been opened.
        EXPECT_EQ(customer.FullName(), QString()) << "closed";
        customer.Open();
        EXPECT_EQ(customer.FullName(), c.FullName) << c.Last << " / " << c.Switch;
    }
}

// Each case writes a property, compares the column by SQL and reads the property again from a
// reopened row. What is stored and what is read may differ: a hotel number of -5 is stored as NULL
// and reads -1, while 0 is stored as it is and reads 0.
TEST_F(CustomerRow, ColumnsAreStoredAndReadByTheirRules)
{
    // All cases work on this one row and their changes stay in it, so their order matters. The
    // second case leaves segment 4 behind, which the check after the loop relies on.
    AddCustomer(10, ctGuest, "Anna", "Berg");
    const struct {
        const char* Case;
        std::function<void(TCustomer&)> Write;
        const char* Column;
        QString Stored;
        std::function<QVariant(const TCustomer&)> Read;
        QVariant Reads;
    } cases[] = {
        {"segment 0 clears", [](TCustomer& c) { c.SetSegmentNumber(0); }, "SegmentNumber", "NULL",
         [](const TCustomer& c) { return c.SegmentNumber(); }, 0},
        {"segment", [](TCustomer& c) { c.SetSegmentNumber(4); }, "SegmentNumber", "4",
         [](const TCustomer& c) { return c.SegmentNumber(); }, 4},
        {"smoker unknown clears", [](TCustomer& c) { c.SetIsSmoker(ssUnknown); }, "IsSmoker", "NULL",
         [](const TCustomer& c) { return int(c.IsSmoker()); }, int(ssUnknown)},
        {"non-smoker is 0", [](TCustomer& c) { c.SetIsSmoker(ssNotSmoker); }, "IsSmoker", "0",
         [](const TCustomer& c) { return int(c.IsSmoker()); }, int(ssNotSmoker)},
        {"kind 9 clears", [](TCustomer& c) { c.SetCustomerTypeNumber(ctNotDefined); }, "CustomerTypeNumber", "NULL",
         [](const TCustomer& c) { return int(c.CustomerTypeNumber()); }, 0},
        {"a date as yyyymmdd", [](TCustomer& c) { c.SetArchiveDate(QDate(2026, 3, 9)); }, "ArchiveDate", "20260309",
         [](const TCustomer& c) { return c.ArchiveDate(); }, QDate(2026, 3, 9)},
        {"no date clears", [](TCustomer& c) { c.SetArchiveDate(QDate()); }, "ArchiveDate", "NULL",
         [](const TCustomer& c) { return c.ArchiveDate(); }, QDate()},
        {"deleted mark is 1", [](TCustomer& c) { c.SetMarkAsDeleted(true); }, "MarkAsDeleted", "1",
         [](const TCustomer& c) { return c.MarkAsDeleted(); }, true},
        {"negative hotel clears and reads -1", [](TCustomer& c) { c.SetHotelNumber(-5); }, "HotelNumber", "NULL",
         [](const TCustomer& c) { return c.HotelNumber(); }, -1},
        {"hotel 0 is written", [](TCustomer& c) { c.SetHotelNumber(0); }, "HotelNumber", "0",
         [](const TCustomer& c) { return c.HotelNumber(); }, 0},
        {"no bill type reads -1", [](TCustomer& c) { c.SetBillTypeNumber(0); }, "BillTypeNumber", "NULL",
         [](const TCustomer& c) { return c.BillTypeNumber(); }, -1},
        {"no colour reads the border colour", [](TCustomer& c) { c.SetColourSetting(0); }, "ColourSetting", "NULL",
         [](const TCustomer& c) { return c.ColourSetting(); }, 0xB4B4B4},
        {"mapping rules as member ordinals",
         [](TCustomer& c) {
             // The set is stored as the ordinals of its members, separated by commas; these two
             // members have the ordinals 0 and 4.
             c.SetEfMappingRule(TEfMappingRuleSet{efmrMappingBuyerIDFromAccountNotMail, efmrTransportEInvoice});
         },
         "EfMappingRule", "0,4",
         [](const TCustomer& c) {
             // The sets are compared here and only the outcome is returned, so the table can
             // expect a plain true like it does for the other boolean columns.
             return c.EfMappingRule() == TEfMappingRuleSet{efmrMappingBuyerIDFromAccountNotMail, efmrTransportEInvoice};
         },
         true},
        {"an empty text clears", [](TCustomer& c) { c.SetAddress1(QString()); }, "Address1", "NULL",
         [](const TCustomer& c) { return c.Address1(); }, QString()},
        {"a passport number", [](TCustomer& c) { c.SetPassPortNumber("X123"); }, "PassPortNumber", "X123",
         [](const TCustomer& c) { return c.PassPortNumber(); }, QString("X123")},
        {"third-party reservations", [](TCustomer& c) { c.SetAllow3rdPartyReservations(true); },
         "Accept3PartyReservations", "1", [](const TCustomer& c) { return c.Allow3rdPartyReservations(); }, true},
    };
    for (const auto& c : cases) {
        TCustomer customer;
        // The case for the deleted mark leaves the row marked. Without this switch the cases after
        // it would open an empty set and have nothing to edit.
        customer.IncludeDeleted = true;
        customer.SetCustomerNumber(10);
        customer.Open();
        customer.Edit();
        c.Write(customer);
        customer.Post();
        Save(customer);
        QString stored = Stored(c.Column, 10);
        // A column that comes back as a bool becomes the text "true" in QVariant, where the table
        // expects "1". Bringing both to one form lets the same expectation hold for either column
        // type.
        if (stored == QLatin1String("true"))
            stored = QStringLiteral("1");
        EXPECT_EQ(stored, c.Stored) << c.Case;
        // Reopening makes Read see what the database returns instead of the value just set in the
        // component.
        customer.Close();
        customer.Open();
        EXPECT_EQ(c.Read(customer), c.Reads) << c.Case;
    }

    // Outside editing a column written only while editing is left alone, one
    // written whenever open reaches the row, which refuses it.
    TCustomer customer;
    customer.IncludeDeleted = true;
    customer.SetCustomerNumber(10);
    customer.Open();
    // The 4 comes from the segment case above. The assignment of 7 is dropped silently because the
    // component is not editing, whereas the country setter below raises an exception in the same
    // state.
    customer.SetSegmentNumber(7);
    EXPECT_EQ(customer.SegmentNumber(), 4);
    EXPECT_ANY_THROW(customer.SetCountryNumber(3));
}

// A setter on a closed component keeps its value, but the getters do not treat it alike: the last
// name reads back, while first name, title, segment and hotel read as empty or 0. A getter that
// reads empty is therefore no sign that the criterion is missing, as the selects further down
// show.
TEST_F(CustomerRow, ClosedPropertiesReadTheirConstantOrTheKeptCriterion)
{
    TCustomer customer;
    customer.SetFirstName(QStringLiteral("An"));
    customer.SetLastName(QStringLiteral("Be"));
    customer.SetPhoneNumber(QStringLiteral("12"));
    customer.SetAddress1(QStringLiteral("Main Street"));
    customer.SetTitle(QStringLiteral("Dr."));
    customer.SetSegmentNumber(4);
    customer.SetHotelNumber(3);
    // The call changes no readable value, since LocalHotel stays false while closed; its effect is
    // on SearchByLocalHotel alone.
    customer.SetLocalHotel(true);
    EXPECT_EQ(customer.FirstName(), QString()) << "a first name reads empty while closed";
    EXPECT_EQ(customer.LastName(), QStringLiteral("Be"));
    EXPECT_EQ(customer.Title(), QString());
    EXPECT_EQ(customer.SegmentNumber(), 0);
    EXPECT_EQ(customer.HotelNumber(), 0);
    EXPECT_FALSE(customer.LocalHotel());
    EXPECT_TRUE(customer.SearchByLocalHotel) << "the local-hotel criterion is switched on";
    EXPECT_EQ(customer.RecordCount(), -1);

    // The rows can be added after the criteria were set, because the select runs on Open. Customer
    // 101 is found although its row was given no title, segment or hotel number, so those kept
    // values do not narrow this select.
    AddCustomer(101, ctGuest, "Anna", "Berg", ", PhoneNumber", ", '1234'");
    AddCustomer(102, ctGuest, "Anna", "Lund", ", PhoneNumber", ", '1299'");
    customer.Open();
    EXPECT_EQ(Numbers(customer), QList<int>{101});
    customer.Close();
    EXPECT_EQ(customer.LastName(), QString()) << "closing forgets the last name";
    EXPECT_EQ(customer.PhoneNumber(), QStringLiteral("12"));
    EXPECT_EQ(customer.Address1(), QStringLiteral("Main Street"));
    // The first opening asked for "An", "Be" and "12" and found only Berg. Closing dropped "Be",
    // so the second one asks for "An" and "12" and takes in Anna Lund as well.
    customer.Open();
    EXPECT_EQ(Numbers(customer), (QList<int>{101, 102})) << "first name and phone still select";
}

// The terms are kept per customer and hotel, and the component reaches one hotel's terms at a
// time. A missing terms row reads -1 for a product, whereas an existing row with an empty product
// reads 0, so the two values must not be treated as the same.
TEST_F(CustomerRow, HotelTermsWithoutARowReadAsNothingAndTheFirstSetterWritesOne)
{
    AddCustomer(10, ctCompany, "", "Berg & Co");
    {
        // The card's unit of work: a pending change of the terms is written at the
        // next access to them, in it.
        TXStateGuard work(QStringLiteral("CustomerRow.Terms"));
        // The component is declared after the guard and so is destroyed before it; the state it
        // works on outlives it.
        TCustomer customer(work.State());
        customer.SetCustomerNumber(10);
        customer.Open();
        // Chooses the hotel whose terms the calls below read and write. Changing it later moves to
        // the other hotel's terms without closing the customer.
        customer.ProductAllotmentHotelNumber = 2;
        EXPECT_EQ(customer.HotelProduct(chpOvernightProduct, cpkSingle), -1);
        EXPECT_EQ(customer.HotelProduct(chpNextDayProduct, cpkOther2), -1);
        EXPECT_EQ(customer.HotelProduct(chpProductChangeDate, cpkGroup), -1);
        EXPECT_EQ(customer.HotelAmount(chaDiscountRooms), TCurrency());
        EXPECT_EQ(customer.HotelAmount(chaProvisionBill), TCurrency());
        EXPECT_FALSE(customer.ProvisionNetto());
        EXPECT_EQ(customer.GetProvisionType(), ptNone);

        // Hotel 2 has no terms row yet, so this setter brings one about. The change is pending
        // until the terms are next accessed, which happens after the switch to hotel 3.
        customer.SetHotelProduct(chpOvernightProduct, cpkConference, 77);
        customer.ProductAllotmentHotelNumber = 3;
        EXPECT_EQ(customer.HotelProduct(chpOvernightProduct, cpkConference), -1) << "hotel 3 has no row";
        customer.SetHotelAmount(chaProvisionAccount, TCurrency::FromInt(12));
        // A product of 0 is stored as NULL. It reads 0 and not -1, because the amount set just
        // before has already given hotel 3 a row. That same amount of 12 makes the provision type
        // ptAccount.
        customer.SetHotelProduct(chpOvernightProduct, cpkSingle, 0);
        EXPECT_EQ(customer.HotelProduct(chpOvernightProduct, cpkSingle), 0) << "a row now: NULL reads 0";
        EXPECT_EQ(customer.GetProvisionType(), ptAccount);
        customer.ProductAllotmentHotelNumber = 2;
        EXPECT_EQ(customer.HotelProduct(chpOvernightProduct, cpkConference), 77)
            << "hotel 2's change was written first";
        // Anything still pending has to be applied before the commit, so that it belongs to this
        // unit of work.
        customer.ApplyUpdates();
        work.Commit();
    }
    // The conference product is kept in the column numbered 3 and the single one in the column
    // numbered 1, so 77 has to appear here for hotel 2.
    EXPECT_EQ(Scalar("SELECT OvernightProductNumber3 FROM CustomerFieldsPerHotel"
                     " WHERE CustomerNumber = 10 AND HotelNumber = 2"),
              77);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerFieldsPerHotel WHERE CustomerNumber = 10 AND HotelNumber = 3"
                     " AND OvernightProductNumber1 IS NULL AND ProvisionAccount = 12"),
              1);
}

TEST_F(CustomerRow, RoomOwnerRoundTripsThroughSixDigitRoomKeys)
{
    AddCustomer(10, ctCompany, "", "Owner");
    // The key and the visible number differ for these rooms: the user types 12 and 14, the rooms'
    // keys are 7 and 1234. Room 15 belongs to nobody here and must not turn up.
    db.Exec("INSERT INTO Rooms (RoomNumber, Number) VALUES (7, 12), (1234, 14), (8, 15)");
    TCustomer customer;
    customer.SetCustomerNumber(10);
    customer.Open();
    EXPECT_EQ(customer.RoomOwner(), QString());
    customer.Edit();
    // The typed numbers are trimmed, looked up and stored as keys padded to six digits, giving
    // "000007,001234". Reading goes the other way and yields "12,14" without the blanks, already
    // before the row is saved.
    customer.SetRoomOwner(QStringLiteral(" 12, 14 "));
    customer.Post();
    EXPECT_EQ(customer.RoomOwner(), QStringLiteral("12,14"));
    Save(customer);
    EXPECT_EQ(Stored("ROwner", 10), QStringLiteral("000007,001234"));
    customer.Edit();
    customer.SetRoomOwner(QStringLiteral("  "));
    customer.Post();
    Save(customer);
    // Blanks alone take the ownership away. The condition accepts both NULL and an empty text, so
    // the test does not settle which of them is stored.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = 10 AND COALESCE(ROwner, '') = ''"), 1);
}

TEST_F(CustomerRow, TheLinkComponentsFollowTheRowsLinks)
{
    AddCustomer(101, ctCompany, "", "Berg & Co");
    AddCustomer(102, ctAgency, "", "Travel");
    // Only customer 10 has a company link. Customer 11 has none, which lets the test see whether
    // the link component lets go of the company when the row changes.
    AddCustomer(10, ctGuest, "Anna", "Berg", ", CompanyLinkNumber", ", 101");
    AddCustomer(11, ctGuest, "Bo", "Lund");
    TCustomer customer;
    customer.CustomerNumbersCSV = QStringLiteral("10,11");
    customer.Open();
    // Asserted and not merely expected, since the link components answer for the row the customer
    // component stands on.
    ASSERT_TRUE(customer.Find(10));
    EXPECT_EQ(customer.CompanyLinkReception()->LastName(), QStringLiteral("Berg & Co"));
    EXPECT_FALSE(customer.AgencyLinkReception()->Active());
    ASSERT_TRUE(customer.Find(11));
    EXPECT_FALSE(customer.CompanyLinkReception()->Active()) << "moving follows the new row";

    TCustomer agency;
    agency.SetCustomerNumber(102);
    agency.Open();
    customer.Edit();
    // The setter takes the linked customer from the open component it is given, here 102, and puts
    // its number into the current row's AgencyLinkNumber. Customer 11 is the current row since the
    // last Find, so it must be in edit mode for this.
    customer.SetAgencyLinkReception(&agency);
    customer.Post();
    EXPECT_EQ(customer.AgencyLinkReception()->CustomerNumber(), 102);
    Save(customer);
    EXPECT_EQ(Stored("AgencyLinkNumber", 11), QStringLiteral("102"));
}

TEST_F(CustomerRow, TheTableNameChangesOnlyWhileClosed)
{
    TCustomer customer;
    customer.SetCustomerNumber(-1);
    customer.Open();
    // Caught by hand because the message is checked as well as the type. ADD_FAILURE marks the
    // case in which no exception came.
    try {
        customer.SetCustomerTableName(QStringLiteral("Customer"));
        ADD_FAILURE() << "changed while open";
    } catch (const EOrvantaException& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            QStringLiteral("Error: Table is not close when attempting to change the table name")));
    }
    customer.Close();
    // Being closed is not enough: a name that carries more than a table name is refused too.
    EXPECT_THROW(customer.SetCustomerTableName(QStringLiteral("Customer; DROP")), EOrvantaException);
}

} // namespace

} // namespace vendrix
