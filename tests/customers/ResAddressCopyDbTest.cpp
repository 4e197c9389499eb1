// Reservation addresses copied from customers on the seeded reservation 123: the
// four kinds of write and their columns, titles and provisions, a missing
// customer, deletion with the guest sharing the guest address, the look-ups and
// the anonymisation check, on both engines.

#include "FakeCustomerServices.h"
#include "customers/consents/GDPRApproveFX.h"
#include "customers/ReservationAddressFixture.h"
#include "customers/addresses/ReservationAddressMX.h"
#include "data/XState.h"
#include "types/ChosenType.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// Surrounds the database of the base fixture with fakes for the reservation head, mail address and
// folio services. The helpers write customers, terms and changes directly through db, and Column
// reads one address column back as text, so that a test can hold its expectations in a table of
// strings. Tests run the code under test in a TXStateGuard and read through db after its commit,
// or through CountIn while the work is still open.
class ResAddressCopy : public TReservationAddressDbTest {
protected:
    void SetUp() override
    {
        // The base part comes first because the country look-ups and inserts below already run on
        // its database.
        TReservationAddressDbTest::SetUp();
        heads = std::make_shared<TFakeReservationHeads>();
        // The reservation that the tests copy addresses into has to be known to the head service
        // as well as to the database.
        heads->Heads.insert(123, TReservationHead{123, 1, 1});
        mails = std::make_shared<TFakeMailAddresses>();
        folios = std::make_shared<TFakeFolioStore>();
        // The fakes stay reachable through the shared pointers after they are installed, so a test
        // can still change the answers, as the tests do with mails->Addresses.
        headInstall = std::make_unique<TServiceInstall<TReservationHeadService, IReservationHeadService>>(heads);
        mailInstall = std::make_unique<TServiceInstall<TMailAddressService, IMailAddressService>>(mails);
        folioInstall = std::make_unique<TServiceInstall<TFolioStoreService, IFolioStoreService>>(folios);
        // The numbers are looked up because a customer holds a country by number while the copied
        // address is checked by its code, ZN or ZD.
        zetland = Scalar(QStringLiteral("SELECT CountryNumber FROM Countries WHERE CountryCode = 'ZN'"));
        zedmark = Scalar(QStringLiteral("SELECT CountryNumber FROM Countries WHERE CountryCode = 'ZD'"));
        // Guests 3 and 5 share the guest address 1003; each has a company of its own.
        db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME)"
                               " VALUES (1020, 2, 'Guest Three Firm'), (1021, 2, 'Guest Five Firm')"));
        // The address type is part of the link row: type 2 ties 1020 to guest 3 and 1021 to guest
        // 5. The deletion test depends on this pair.
        db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber,"
                               " ADDRESSNUMBER) VALUES (123, 3, 2, 1020), (123, 5, 2, 1021)"));
    }
    void TearDown() override
    {
        // The services are uninstalled in the reverse order of SetUp, and before the base part
        // takes down what it set up.
        folioInstall.reset();
        mailInstall.reset();
        headInstall.reset();
        TReservationAddressDbTest::TearDown();
    }

    // A customer row with the columns given (bound, by column name).
    void Customer(int ANumber, TChosenType AKind, const QVariantMap& AColumns)
    {
        // These three columns are written for each customer, so AColumns must not name them again,
        // or the INSERT would list a column twice.
        QStringList names{QStringLiteral("CustomerNumber"), QStringLiteral("CustomerTypeNumber"),
                          QStringLiteral("MarkAsDeleted")};
        TSqlParams params;
        params.Set(QStringLiteral("CustomerNumber"), ANumber);
        params.Set(QStringLiteral("CustomerTypeNumber"), int(AKind));
        params.Set(QStringLiteral("MarkAsDeleted"), 0);
        for (auto it = AColumns.constBegin(); it != AColumns.constEnd(); ++it) {
            names << it.key();
            params.Set(it.key(), it.value());
        }
        // The pattern supplies the first colon and the separator the others. With LASTNAME as the
        // only extra column the values read (:CustomerNumber, :CustomerTypeNumber, :MarkAsDeleted,
        // :LASTNAME).
        db.Exec(QStringLiteral("INSERT INTO Customer (%1) VALUES (:%2)")
                    .arg(names.join(QStringLiteral(", ")), names.join(QStringLiteral(", :"))),
                params);
    }
    // Updates just the columns given in the row or rows whose AKey column equals ANumber. Names go
    // into the statement as text and values are bound: TITLE on Customer gives UPDATE Customer SET
    // TITLE = :TITLE WHERE CustomerNumber = :pKey. AColumns must not be empty, since SET needs at
    // least one column.
    void Change(const QString& ATable, const QString& AKey, int ANumber, const QVariantMap& AColumns)
    {
        QStringList sets;
        TSqlParams params;
        for (auto it = AColumns.constBegin(); it != AColumns.constEnd(); ++it) {
            sets << it.key() + QStringLiteral(" = :") + it.key();
            params.Set(it.key(), it.value());
        }
        // The key has a parameter name of its own, so that it cannot clash with a changed column,
        // even when the key column itself is among them.
        params.Set(QStringLiteral("pKey"), ANumber);
        db.Exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :pKey").arg(ATable, sets.join(QStringLiteral(", ")), AKey),
                params);
    }
    // The customer's terms at hotel 1.
    void Terms(int ACustomer, const QVariantMap& AColumns)
    {
        // The row is made with its keys alone and then filled by Change, so terms that are not
        // given keep the defaults of the table. Each call inserts a row; a test that alters
        // existing terms calls Change instead.
        db.Exec(QStringLiteral("INSERT INTO CustomerFieldsPerHotel (CustomerNumber, HotelNumber) VALUES (%1, 1)")
                    .arg(ACustomer));
        Change(QStringLiteral("CustomerFieldsPerHotel"), QStringLiteral("CustomerNumber"), ACustomer, AColumns);
    }
    // A contact person is a customer of its own, tied to the company by a link row of type 1.
    // Copying the company finds the name and number of the contact through that link.
    void ContactPerson(int ACompany, int AContact, const QString& AFirst, const QString& ALast)
    {
        Customer(AContact, ctContactPerson, {{QStringLiteral("FIRSTNAME"), AFirst}, {QStringLiteral("LASTNAME"), ALast}});
        db.Exec(QStringLiteral("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber)"
                               " VALUES (%1, %2, 1)")
                    .arg(ACompany)
                    .arg(AContact));
    }
    // A column of an address as text: "NULL", a number without trailing zeros, or the text.
    QString Column(int AAddress, const QString& AColumn)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT %1 FROM ReservationAddress WHERE AddressNumber = %2").arg(AColumn).arg(AAddress));
        // A missing row gives a text that no expectation contains, so the comparison fails with a
        // readable value instead of passing as empty.
        if (!q.next())
            return QStringLiteral("<no address>");
        const QVariant v = q.value(0);
        // NULL has to stay apart from an empty text, because the kinds of write differ in exactly
        // that: a missing customer leaves LASTNAME empty but INITIAL NULL.
        if (v.isNull())
            return QStringLiteral("NULL");
        const QString text = v.toString();
        bool number = false;
        const double d = text.toDouble(&number);
        // Only a number with a decimal point is rewritten, so 7.00 and 7.0 both become 7 whatever
        // form the engine returns. A zip code such as 0150 has no point and keeps its leading
        // zero, and Dr. is not a number.
        return number && text.contains(QLatin1Char('.')) ? QString::number(d) : text;
    }
    // A number read on a state, inside its unit of work.
    static int CountIn(TDbState* AState, const QString& ASql)
    {
        TBaseQuery q(AState);
        q.SetCommand(ASql);
        q.Open();
        // No row gives -1, which cannot be mistaken for a count of zero.
        return q.IsEmpty() ? -1 : q.FieldValue(0).toInt();
    }

    // Shared with the installed services below; a test fills these objects to decide what the
    // services answer.
    std::shared_ptr<TFakeReservationHeads> heads;
    std::shared_ptr<TFakeMailAddresses> mails;
    std::shared_ptr<TFakeFolioStore> folios;
    // Each of these keeps its fake installed from SetUp until TearDown resets it.
    std::unique_ptr<TServiceInstall<TReservationHeadService, IReservationHeadService>> headInstall;
    std::unique_ptr<TServiceInstall<TMailAddressService, IMailAddressService>> mailInstall;
    std::unique_ptr<TServiceInstall<TFolioStoreService, IFolioStoreService>> folioInstall;
    int zetland = 0;
    int zedmark = 0;
};

// Follows one customer through an insert, a change of nearly all its values and an update by
// address number, then inserts a second address from the first values. One table holds the
// expected text of a column after each kind of write.
TEST_F(ResAddressCopy, AnInsertThenAnUpdateByAddressWriteTheirColumnsOfTheMappingIntoOneAddress)
{
    // The values are distinct from each other and from the later ones, so a column that was
    // swapped with its neighbour or not refreshed shows up.
    Customer(2000, ctCompany,
             {{"LASTNAME", "Nordic Parts"}, {"FIRSTNAME", "Nils"}, {"TITLE", "Director"}, {"GENDERTITLE", "3"},
              {"ADDRESS1", "Dock 1"}, {"ADDRESS2", "Pier 2"}, {"ADDRESS3", "Box 3"}, {"ZipCodeOverwrite", "0150"},
              {"CityOverWrite", "Oslo"}, {"CountryNumber", zetland}, {"PHONENUMBER", "11"},
              {"CELLPHONENUMBER", "22"}, {"FAXNUMBER", "33"}, {"MemberCardNumber", "M-1"},
              {"PaymentTypeWareNumber", 77}});
    ContactPerson(2000, 2001, QStringLiteral("Carl"), QStringLiteral("Contact"));
    Terms(2000, {{"DiscountAll", 1}, {"DiscountRooms", 2}, {"DiscountHalls", 3}, {"DiscountMetting", 4},
                 {"DiscountPhone", 5}, {"DiscountPayTv", 6}, {"ProvisionBill", 7}});
    // The e-mail address is not a column of the customer row here; it comes from the mail service
    // under the customer number and the default kind.
    mails->Addresses[{2000, maDefaultMail}] = QStringLiteral("parts@example.com");

    int address = 0;
    {
        TXStateGuard work(QStringLiteral("ResAddressCopy.Insert"));
        // Guest 9 has no seeded address, so the link row checked below can only come from this
        // insert.
        address = TReservationAddressMX::InsertFromCustomer(work.State(), 123, 9, 2000, atCompany);
        work.Commit();
    }
    // Stops the test here if no address was made, because every later statement uses this number.
    ASSERT_GT(address, 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationAddressXTab WHERE REFERENCENUMBER = 123"
                                   " AND GUESTNUMBER = 9 AND AddressTypeNumber = 2 AND ADDRESSNUMBER = %1")
                        .arg(address)),
              1);

    // Everything the customer has changes; a flag the address got in the meantime too.
    db.Exec(QStringLiteral("UPDATE ReservationAddress SET IsNameAutoGenerated = 1 WHERE AddressNumber = %1").arg(address));
    // The first name becomes empty rather than being left out: the update has to write the empty
    // text over Nils, not keep the old value.
    Change(QStringLiteral("Customer"), QStringLiteral("CustomerNumber"), 2000,
           {{"LASTNAME", "Nordic Parts AS"}, {"FIRSTNAME", ""}, {"TITLE", "Owner"}, {"GENDERTITLE", "5"},
            {"ADDRESS1", "Dock 9"}, {"ADDRESS2", "Pier 8"}, {"ADDRESS3", "Box 7"}, {"ZipCodeOverwrite", "9999"},
            {"CityOverWrite", "Zed"}, {"CountryNumber", zedmark}, {"PHONENUMBER", "44"}, {"CELLPHONENUMBER", "55"},
            {"FAXNUMBER", "66"}, {"MemberCardNumber", "M-2"}, {"PaymentTypeWareNumber", 78}});
    // The provision moves from the bill to the account. With ProvisionBill 7 the insert stored
    // type 2 and rate 7; with that set to 0 and ProvisionAccount at 8 the update must store type 3
    // and rate 8.
    Change(QStringLiteral("CustomerFieldsPerHotel"), QStringLiteral("CustomerNumber"), 2000,
           {{"DiscountAll", 11}, {"DiscountRooms", 12}, {"DiscountHalls", 13}, {"DiscountMetting", 14},
            {"DiscountPhone", 15}, {"DiscountPayTv", 16}, {"ProvisionBill", 0}, {"ProvisionAccount", 8}});
    mails->Addresses[{2000, maDefaultMail}] = QStringLiteral("owner@example.com");
    {
        TXStateGuard work(QStringLiteral("ResAddressCopy.UpdateByAddress"));
        // This overload is given the address itself, not the party it belongs to. It makes the row
        // a guest address: ADDRESSTYPE goes from 2 to 1.
        TReservationAddressMX::UpdateFromCustomer(work.State(), 2000, address, 1);
        work.Commit();
    }

    // Both writes share this mapping. Cell and PaymentTypeWareNumber stay NULL in both, although
    // the customer has values for them, and IsNameAutoGenerated returns to 0 after the test had
    // set it to 1.
    const struct {
        const char* Column;
        const char* Inserted;
        const char* Updated; // by address
    } columns[] = {
        {"LINK", "2000", "2000"},
        {"ADDRESSTYPE", "2", "1"},
        {"IsNameAutoGenerated", "0", "0"},
        {"TITLE", "Director", "Owner"},
        {"INITIAL", "Mr.", "Ms."},
        {"FIRSTNAME", "Nils", ""},
        {"LASTNAME", "Nordic Parts", "Nordic Parts AS"},
        {"ADDRESS1", "Dock 1", "Dock 9"},
        {"ADDRESS2", "Pier 2", "Pier 8"},
        {"ADDRESS3", "Box 3", "Box 7"},
        {"ZIPCODE", "0150", "9999"},
        {"CITY", "Oslo", "Zed"},
        {"COUNTRYCODE", "ZN", "ZD"},
        {"PHONE", "11", "44"},
        {"Cell", "NULL", "NULL"},
        {"FAX", "33", "66"},
        {"EMAIL", "parts@example.com", "owner@example.com"},
        {"PaymentTypeWareNumber", "NULL", "NULL"},
        {"MemberCardNumber", "M-1", "M-2"},
        {"ATTENTIONNAME", "Carl Contact", "Carl Contact"},
        {"ContactpersonCustomerNumber", "2001", "2001"},
        {"DISCOUNTRATE", "1", "11"},
        {"RoomDiscountRate", "2", "12"},
        {"HallDiscountRate", "3", "13"},
        {"MeetingDiscountRate", "4", "14"},
        {"PHONEDISCOUNTRATE", "5", "15"},
        {"PayTVDiscount", "6", "16"},
        {"PROVISIONTYPE", "2", "3"},
        {"PROVISIONRATE", "7", "8"},
    };
    // The update is compared first, while the customer still has its changed values; the insert's
    // column follows on a second address.
    for (const auto& c : columns)
        EXPECT_EQ(Column(address, QLatin1String(c.Column)), QLatin1String(c.Updated)) << c.Column;
    // Kept out of the table because the number is known only at run time, while the table holds
    // fixed texts.
    EXPECT_EQ(Column(address, QStringLiteral("CountryNumber")), QString::number(zedmark));
    // One row for the customer proves that the update wrote into the existing address. The count
    // has to come before the second insert, which adds another.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationAddress WHERE LINK = 2000")), 1);

    // A second insert from the customer as it first was shows the insert's columns.
    Change(QStringLiteral("Customer"), QStringLiteral("CustomerNumber"), 2000,
           {{"LASTNAME", "Nordic Parts"}, {"FIRSTNAME", "Nils"}, {"TITLE", "Director"}, {"GENDERTITLE", "3"},
            {"ADDRESS1", "Dock 1"}, {"ADDRESS2", "Pier 2"}, {"ADDRESS3", "Box 3"}, {"ZipCodeOverwrite", "0150"},
            {"CityOverWrite", "Oslo"}, {"CountryNumber", zetland}, {"PHONENUMBER", "11"}, {"FAXNUMBER", "33"},
            {"MemberCardNumber", "M-1"}});
    // ProvisionAccount must go back to 0 along with the bill rate. If 7 and 8 were both set, the
    // two kinds would cancel each other and the expected type 2 would not appear.
    Change(QStringLiteral("CustomerFieldsPerHotel"), QStringLiteral("CustomerNumber"), 2000,
           {{"DiscountAll", 1}, {"DiscountRooms", 2}, {"DiscountHalls", 3}, {"DiscountMetting", 4},
            {"DiscountPhone", 5}, {"DiscountPayTv", 6}, {"ProvisionBill", 7}, {"ProvisionAccount", 0}});
    mails->Addresses[{2000, maDefaultMail}] = QStringLiteral("parts@example.com");
    TXStateGuard work(QStringLiteral("ResAddressCopy.Insert"));
    // Another guest number gives the second address a link of its own. The contact person was
    // never unlinked, so the attention name is Carl Contact again.
    const int second = TReservationAddressMX::InsertFromCustomer(work.State(), 123, 10, 2000, atCompany);
    work.Commit();
    EXPECT_NE(second, address) << "each insert draws a number of its own";
    for (const auto& c : columns)
        EXPECT_EQ(Column(second, QLatin1String(c.Column)), QLatin1String(c.Inserted)) << c.Column;
}

TEST_F(ResAddressCopy, TheTitleKeepsItsFirstThirtyCharactersAndTheGenderTitleNumberGivesTheCourtesyTitle)
{
    // 29 letters, then a character outside the basic plane (two UTF-16 units), then
    // ten more: cut by units or bytes it would split or lose that character.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    // Counted in whole characters the title has 40, of which the first 30 are the 29 letters and
    // the smile. In UTF-16 units it has 41, and the smile takes the units 30 and 31.
    const QString longTitle = QString(29, QLatin1Char('a')) + smile + QString(10, QLatin1Char('b'));
    // The first title is 40 letters of two UTF-8 bytes each, so a limit of 30 bytes would keep
    // only 15 of them. For the gender title, spaces around a number are ignored; an empty text, a
    // word and 0 all give Hr., while numbers out of range such as 9 and -1 leave the courtesy
    // title NULL.
    const struct {
        QString Title;
        QString GenderTitle;
        const char* Initial;
        QString Stored;
    } cases[] = {
        {QString(40, QChar(0x00E9)), QStringLiteral("4"), "Mrs.", QString(30, QChar(0x00E9))},
        {longTitle, QStringLiteral(""), "Hr.", QString(29, QLatin1Char('a')) + smile},
        {QStringLiteral("Dr."), QStringLiteral("Mrs"), "Hr.", QStringLiteral("Dr.")},
        {QStringLiteral("Dr."), QStringLiteral(" 6 "), "Miss", QStringLiteral("Dr.")},
        {QStringLiteral("Dr."), QStringLiteral("0"), "Hr.", QStringLiteral("Dr.")},
        {QStringLiteral("Dr."), QStringLiteral("9"), "NULL", QStringLiteral("Dr.")},
        {QStringLiteral("Dr."), QStringLiteral("-1"), "NULL", QStringLiteral("Dr.")},
    };
    int customer = 3000;
    for (const auto& c : cases) {
        // Counting up gives each case a fresh customer, from 3001 on. The same number serves as
        // guest number below, so the cases do not share a link either.
        Customer(++customer, ctGuest,
                 {{"LASTNAME", "Titled"}, {"TITLE", c.Title}, {"GENDERTITLE", c.GenderTitle}});
        TXStateGuard work(QStringLiteral("ResAddressCopy.Titles"));
        const int address = TReservationAddressMX::InsertFromCustomer(work.State(), 123, customer, customer, atGuest);
        // An update by address applies the same rules over what the insert wrote.
        TReservationAddressMX::UpdateFromCustomer(work.State(), customer, address, 1);
        work.Commit();
        // Both columns are read after the update, so they show that applying the rules a second
        // time does not alter the result.
        EXPECT_EQ(Column(address, QStringLiteral("TITLE")), c.Stored) << c.GenderTitle.toStdString();
        EXPECT_EQ(Column(address, QStringLiteral("INITIAL")), QLatin1String(c.Initial))
            << "gender title '" << c.GenderTitle.toStdString() << "'";
    }
}

TEST_F(ResAddressCopy, ProvisionKindsOfTheHotelTermsCancelEachOtherInTheirOrder)
{
    // The kinds are taken in the order bill, account, restaurant, net. A kind that finds another
    // one set cancels it, and one that finds none takes effect. Bill 5 with account 3 therefore
    // gives none, but with restaurant 2 added the third kind meets none again and is stored with
    // rate 2. Bill 5 and net cancel to none in the same way.
    const struct {
        double Bill, Account, Restaurant;
        bool Net;
        bool HasTerms;
        int Type;
        const char* Rate;
    } cases[] = {
        {5, 0, 0, false, true, ptBill, "5"},
        {0, 3, 0, false, true, ptAccount, "3"},
        {0, 0, 2, false, true, ptRestaurant, "2"},
        {5, 3, 0, false, true, ptNone, "0"},
        {5, 3, 2, false, true, ptRestaurant, "2"},
        {0, 0, 0, true, true, ptNetto, "0"},
        {5, 0, 0, true, true, ptNone, "0"},
        {0, 0, 0, false, true, ptNone, "0"},
        {0, 0, 0, false, false, ptNone, "0"},
    };
    int customer = 3100;
    for (const auto& c : cases) {
        Customer(++customer, ctAgency, {{"LASTNAME", "Agency"}});
        // The last case leaves the customer without a terms row at all, which must give the same
        // result as terms that are all zero.
        if (c.HasTerms)
            Terms(customer, {{"ProvisionBill", c.Bill}, {"ProvisionAccount", c.Account},
                             {"ProvisionRestaurant", c.Restaurant}, {"ProvisionNetto", c.Net ? 1 : 0}});
        TXStateGuard work(QStringLiteral("ResAddressCopy.Provision"));
        const int address = TReservationAddressMX::InsertFromCustomer(work.State(), 123, customer, customer, atAgency);
        work.Commit();
        // Names the combination in the failure message, since the customer number alone would not
        // tell which case failed.
        const QString which = QStringLiteral("bill %1 account %2 restaurant %3 net %4")
                                  .arg(c.Bill)
                                  .arg(c.Account)
                                  .arg(c.Restaurant)
                                  .arg(c.Net);
        EXPECT_EQ(Column(address, QStringLiteral("PROVISIONTYPE")), QString::number(c.Type)) << which.toStdString();
        EXPECT_EQ(Column(address, QStringLiteral("PROVISIONRATE")), QLatin1String(c.Rate)) << which.toStdString();
    }
}

TEST_F(ResAddressCopy, AnUpdateOfAPartyMarksAMissingAttentionNameAndLeavesTheInsertOnlyColumns)
{
    // The seeded addresses link to customer 1007, and this row supplies the values for it. Fax,
    // card number, gender title and country are filled on purpose: they must not reach the address
    // in this kind of write.
    Customer(1007, ctCompany,
             {{"LASTNAME", "Firm Renamed"}, {"GENDERTITLE", "4"}, {"PHONENUMBER", "90"}, {"CELLPHONENUMBER", "91"},
              {"FAXNUMBER", "92"}, {"MemberCardNumber", "M-9"}, {"PaymentTypeWareNumber", 79},
              {"CountryNumber", zetland}});
    Terms(1007, {{"DiscountAll", 4}, {"ProvisionRestaurant", 6}});
    mails->Addresses[{1007, maDefaultMail}] = QStringLiteral("firm@example.com");
    // Marker values in the columns that an insert fills but this update leaves alone. Each differs
    // from what the customer would give, for example f against fax 92.
    const QVariantMap before{{"INITIAL", "Keep"}, {"COUNTRYCODE", "KK"}, {"FAX", "f"}, {"MemberCardNumber", "m"},
                             {"IsNameAutoGenerated", 1}};
    // A NULL and an empty attention name both count as missing and become the mark xxxxxx; a name
    // that is present is kept. The cases cover addresses of the head, guest 0, and of a single
    // guest.
    const struct {
        int Address;
        int Guest;
        TAddressType Type;
        QVariant Attention;
        const char* Expected;
    } cases[] = {
        {1002, 0, atCompany, QVariant(), "xxxxxx"},
        {1009, 0, atAgency, QStringLiteral(""), "xxxxxx"},
        {1004, 3, atAgency, QStringLiteral("Ms. Agent"), "Ms. Agent"},
    };
    for (const auto& c : cases) {
        QVariantMap columns = before;
        columns.insert(QStringLiteral("ATTENTIONNAME"), c.Attention);
        Change(QStringLiteral("ReservationAddress"), QStringLiteral("AddressNumber"), c.Address, columns);
        // Filled beforehand, so that the check below proves that a successful call empties the
        // message.
        QString error = QStringLiteral("not cleared");
        TXStateGuard work(QStringLiteral("ResAddressCopy.UpdateByParty"));
        // This overload finds the address from reservation, guest and type, so the caller needs no
        // address number.
        TReservationAddressMX::UpdateFromCustomer(work.State(), 123, c.Guest, 1007, c.Type, error);
        work.Commit();
        EXPECT_EQ(error, QString());
        EXPECT_EQ(Column(c.Address, QStringLiteral("ATTENTIONNAME")), QLatin1String(c.Expected)) << c.Address;
        // The first nine entries are copied from the customer, its terms and the mail service, and
        // the last five must still hold the markers. Unlike the insert and the update by address,
        // this write does fill Cell and PaymentTypeWareNumber.
        const struct {
            const char* Column;
            const char* Expected;
        } written[] = {
            {"LINK", "1007"},         {"LASTNAME", "Firm Renamed"},  {"PHONE", "90"},
            {"Cell", "91"},           {"PaymentTypeWareNumber", "79"}, {"EMAIL", "firm@example.com"},
            {"DISCOUNTRATE", "4"},    {"PROVISIONTYPE", "4"},        {"PROVISIONRATE", "6"},
            {"INITIAL", "Keep"},      {"COUNTRYCODE", "KK"},         {"FAX", "f"},
            {"MemberCardNumber", "m"}, {"IsNameAutoGenerated", "1"},
        };
        for (const auto& w : written)
            EXPECT_EQ(Column(c.Address, QLatin1String(w.Column)), QLatin1String(w.Expected))
                << c.Address << " " << w.Column;
        // The address keeps the type of its party, whereas an update by address number turns it
        // into a guest address.
        EXPECT_EQ(Column(c.Address, QStringLiteral("ADDRESSTYPE")), QString::number(int(c.Type))) << c.Address;
    }
}

// The addresses are chosen by their LINK column alone, whatever guest or type they belong to.
// Customer columns and the e-mail address are refreshed, while discounts, provisions and the
// courtesy title stay as they are.
TEST_F(ResAddressCopy, AnUpdateOfAllAddressesOfACustomerRefreshesThemAndClearsTheirAttentionNames)
{
    Customer(1007, ctCompany, {{"LASTNAME", "Firm Renamed"}, {"TITLE", "Board"}, {"PaymentTypeWareNumber", 79}});
    Customer(3200, ctCompany, {{"LASTNAME", "Other Firm"}});
    // These terms are set only to show that they are not copied: 1002 has to keep its discount of
    // 2, not take 9, and its provision type has to stay NULL.
    Terms(1007, {{"DiscountAll", 9}, {"ProvisionBill", 9}});
    mails->Addresses[{1007, maDefaultMail}] = QStringLiteral("firm@example.com");
    Change(QStringLiteral("ReservationAddress"), QStringLiteral("AddressNumber"), 1002,
           {{"ATTENTIONNAME", "Someone"}, {"DISCOUNTRATE", 2}, {"INITIAL", "Keep"}});
    // An agency address is relinked to the customer as the second match. It must get the new name
    // and still be of type 3 afterwards.
    Change(QStringLiteral("ReservationAddress"), QStringLiteral("AddressNumber"), 1004,
           {{"LINK", 1007}, {"ATTENTIONNAME", "Another"}});
    // This address belongs to another existing customer. If the update reached too far, its name
    // would no longer be Seven and its attention name would be lost.
    Change(QStringLiteral("ReservationAddress"), QStringLiteral("AddressNumber"), 1005,
           {{"LINK", 3200}, {"ATTENTIONNAME", "Stays"}});

    TXStateGuard work(QStringLiteral("ResAddressCopy.UpdateAll"));
    TReservationAddressMX::UpdateAllReservationsForCustomer(work.State(), 1007);
    work.Commit();

    // The attention names of 1002 and 1004 end up as empty texts. They do not get the mark xxxxxx
    // that the update of one party writes for a missing name.
    const struct {
        int Address;
        const char* Column;
        const char* Expected;
    } cases[] = {
        {1002, "LASTNAME", "Firm Renamed"}, {1002, "TITLE", "Board"},  {1002, "ATTENTIONNAME", ""},
        {1002, "PaymentTypeWareNumber", "79"}, {1002, "EMAIL", "firm@example.com"},
        {1002, "DISCOUNTRATE", "2"},        {1002, "PROVISIONTYPE", "NULL"}, {1002, "INITIAL", "Keep"},
        {1004, "LASTNAME", "Firm Renamed"}, {1004, "ATTENTIONNAME", ""},  {1004, "ADDRESSTYPE", "3"},
        {1005, "LASTNAME", "Seven"},        {1005, "ATTENTIONNAME", "Stays"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Column(c.Address, QLatin1String(c.Column)), QLatin1String(c.Expected)) << c.Address << " " << c.Column;
}

TEST_F(ResAddressCopy, AMissingCustomerIsCopiedAsEmptyColumnsAndRefreshesNothing)
{
    // Links an address to the number without a customer, so that the update of all addresses has a
    // row it could wrongly blank.
    Change(QStringLiteral("ReservationAddress"), QStringLiteral("AddressNumber"), 1005,
           {{"LINK", 4040}, {"ATTENTIONNAME", "Stays"}});
    TXStateGuard work(QStringLiteral("ResAddressCopy.Missing"));
    // The insert does not need the customer row. It makes the address and its link, keeps 4040 in
    // LINK and fills the customer's columns with empty values.
    const int inserted = TReservationAddressMX::InsertFromCustomer(work.State(), 123, 11, 4040, atCompany);
    QString error = QStringLiteral("not cleared");
    TReservationAddressMX::UpdateFromCustomer(work.State(), 123, 0, 4040, atCompany, error);
    // The address inserted above is linked to 4040 too. Its attention name is expected to stay
    // NULL, not empty, which shows that this call passed it by.
    TReservationAddressMX::UpdateAllReservationsForCustomer(work.State(), 4040);
    // The update by number behaves differently from the two before it: it writes even without a
    // customer, clearing the name and setting LINK to 0.
    TReservationAddressMX::UpdateFromCustomer(work.State(), 4040, 1006, 1);
    work.Commit();
    // A missing customer is not reported as a failure; the message is emptied just as after a
    // successful update.
    EXPECT_EQ(error, QString());

    const struct {
        int Address;
        const char* Column;
        const char* Expected;
    } cases[] = {
        // Inserted: the customer's columns empty, no courtesy title, no contact.
        {inserted, "LINK", "4040"},
        {inserted, "ADDRESSTYPE", "2"},
        {inserted, "LASTNAME", ""},
        {inserted, "TITLE", ""},
        {inserted, "INITIAL", "NULL"},
        {inserted, "COUNTRYCODE", ""},
        {inserted, "EMAIL", ""},
        {inserted, "ATTENTIONNAME", "NULL"},
        {inserted, "ContactpersonCustomerNumber", "NULL"},
        {inserted, "PROVISIONTYPE", "0"},
        // The party update and the update of all addresses wrote nothing.
        {1002, "LASTNAME", "Firm"},
        {1002, "LINK", "1007"},
        {1002, "PHONE", "22 33"},
        {1005, "LASTNAME", "Seven"},
        {1005, "ATTENTIONNAME", "Stays"},
        // Updated by its number: a guest address with empty customer columns.
        {1006, "LASTNAME", ""},
        {1006, "LINK", "0"},
        {1006, "ADDRESSTYPE", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Column(c.Address, QLatin1String(c.Column)), QLatin1String(c.Expected)) << c.Address << " " << c.Column;
    // The link row has to exist even though nothing could be copied, or the new address would not
    // belong to guest 11.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationAddressXTab WHERE ADDRESSNUMBER = %1"
                                   " AND REFERENCENUMBER = 123 AND GUESTNUMBER = 11 AND AddressTypeNumber = 2")
                        .arg(inserted)),
              1);
}

// On PostgreSQL a failed statement spoils the whole transaction unless it ran
// under a savepoint: the caller's later work must still commit.
TEST_F(ResAddressCopy, AFailedPartyUpdateIsReturnedAsAMessageAndTheCallersWorkGoesOn)
{
    Customer(1007, ctCompany, {{"LASTNAME", "Firm Renamed"}});
    // Both triggers refuse any update that sets LASTNAME. Setting the contact person number does
    // not touch that column, so the calls before and after the failing one get through. PostgreSQL
    // needs a separate function for the trigger body, while the other engine takes it inline.
    if (TTestDatabase::UsePostgres()) {
        db.Exec(QStringLiteral("CREATE FUNCTION refuse_address_name() RETURNS trigger LANGUAGE plpgsql AS"
                               " $$ BEGIN RAISE EXCEPTION 'refused by the test'; END $$"));
        db.Exec(QStringLiteral("CREATE TRIGGER refuse_address_name BEFORE UPDATE OF LASTNAME ON ReservationAddress"
                               " FOR EACH ROW EXECUTE FUNCTION refuse_address_name()"));
    } else {
        // ABORT undoes the failing statement but leaves the transaction and its earlier changes in
        // place.
        db.Exec(QStringLiteral("CREATE TRIGGER refuse_address_name BEFORE UPDATE OF LASTNAME ON ReservationAddress"
                               " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
    }
    TXStateGuard work(QStringLiteral("ResAddressCopy.Refused"));
    // Work done before the failure, on the agency address 1009. It must survive, so the failed
    // update may undo no more than itself.
    TReservationAddressMX::SetContactpersonCustomerNumber(work.State(), 123, 0, atAgency, 1100);
    QString error;
    // The failure arrives as text in the last argument instead of an exception, and that text has
    // to carry the message of the database.
    EXPECT_NO_THROW(TReservationAddressMX::UpdateFromCustomer(work.State(), 123, 0, 1007, atCompany, error));
    EXPECT_TRUE(error.contains(QStringLiteral("refused by the test"))) << error.toStdString();
    // Work done after the failure, on the very address whose update was refused. On PostgreSQL
    // this statement would be rejected if the transaction had been left in its failed state.
    TReservationAddressMX::SetContactpersonCustomerNumber(work.State(), 123, 0, atCompany, 1101);
    work.Commit();

    // The refused update left the old name, while the contact numbers set on either side of it
    // were both committed.
    EXPECT_EQ(Column(1002, QStringLiteral("LASTNAME")), QStringLiteral("Firm"));
    EXPECT_EQ(Column(1002, QStringLiteral("ContactpersonCustomerNumber")), QStringLiteral("1101"));
    EXPECT_EQ(Column(1009, QStringLiteral("ContactpersonCustomerNumber")), QStringLiteral("1100"));
}

TEST_F(ResAddressCopy, DeletingAnAddressTakesTheSameAddressOfTheGuestSharingTheGuestAddress)
{
    // Gone lists the addresses that must disappear, not only the one asked for. Deleting the
    // company of guest 3 also takes that of guest 5, and the other way round, while guest 7 loses
    // only its own agent address.
    const struct {
        int Guest;
        TAddressType Type;
        QList<int> Gone;
    } cases[] = {
        {3, atCompany, {1020, 1021}}, // guests 3 and 5 share the guest address 1003
        {5, atCompany, {1020, 1021}},
        {3, atAgency, {1004}},        // guest 5 has no agency
        {7, atAgent, {1008}},         // guest 7 shares nothing
        {9, atCompany, {}},           // no such guest
        {3, atGuest, {1003}},         // the shared guest address itself goes once
    };
    const QString addresses = QStringLiteral("SELECT COUNT(*) FROM ReservationAddress");
    const QString links = QStringLiteral("SELECT COUNT(*) FROM ReservationAddressXTab");
    // Counted once for all cases, which holds because each case is rolled back before the next one
    // starts.
    const int addressesBefore = Scalar(addresses);
    const int linksBefore = Scalar(links);
    for (const auto& c : cases) {
        const std::string which = "guest " + std::to_string(c.Guest) + " type " + std::to_string(int(c.Type));
        // Link rows are counted apart from addresses, and before the deletion, since one address
        // can have several. The guest address 1003 is linked to both guest 3 and guest 5.
        int gone = 0;
        for (int address : c.Gone)
            gone += Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationAddressXTab WHERE ADDRESSNUMBER = %1")
                              .arg(address));
        // Each case in a unit of work of its own, read on its state and undone.
        TXStateGuard work(QStringLiteral("ResAddressCopy.Delete"));
        TReservationAddressMX::DeleteAddress(work.State(), 123, c.Guest, c.Type);
        // The query adds the link rows and the address row of one number, so zero means that both
        // are gone. Both places of the marker are filled by the single arg call.
        for (int address : c.Gone)
            EXPECT_EQ(CountIn(work.State(),
                              QStringLiteral("SELECT (SELECT COUNT(*) FROM ReservationAddressXTab WHERE ADDRESSNUMBER = %1)"
                                             " + (SELECT COUNT(*) FROM ReservationAddress WHERE AddressNumber = %1)")
                                  .arg(address)),
                      0)
                << which << ": " << address;
        // The exact totals show that nothing beyond the expected rows was deleted. For guest 9,
        // who does not exist, both tables must keep their size.
        EXPECT_EQ(CountIn(work.State(), addresses), addressesBefore - c.Gone.size()) << which;
        EXPECT_EQ(CountIn(work.State(), links), linksBefore - gone) << which;
        // Brings the seeded rows back, so that the next case again finds guests 3 and 5 with their
        // shared address.
        work.Rollback();
    }
}

TEST_F(ResAddressCopy, TheLookUpsFindTheAddressOfTheGuestOrOfItsRoomLines)
{
    // Customer 1100 is the contact of several addresses. The check of name and number holds only
    // where ADDRESS1 is also the full name Carl Contact, which is so for 1002 but not for 1004.
    Customer(1100, ctContactPerson, {{"FIRSTNAME", "Carl"}, {"LASTNAME", "Contact"}});
    Change(QStringLiteral("ReservationAddress"), QStringLiteral("AddressNumber"), 1002,
           {{"ADDRESS1", "Carl Contact"}, {"ContactpersonCustomerNumber", 1100}, {"ATTENTIONNAME", "Att. Carl"}});
    Change(QStringLiteral("ReservationAddress"), QStringLiteral("AddressNumber"), 1004,
           {{"ADDRESS1", "Somebody Else"}, {"ContactpersonCustomerNumber", 1100}});
    // The guest address of the head gets a street and an order id, both read by the text look-ups
    // at the end.
    Change(QStringLiteral("ReservationAddress"), QStringLiteral("AddressNumber"), 1001,
           {{"ADDRESS1", "Main Street 1"}, {"BuyersOrderID", "PO-17"}});
    TXStateGuard work(QStringLiteral("ResAddressCopy.LookUps"));
    // All the look-ups by number get this state, so they run inside the open unit of work.
    TDbState* s = work.State();
    // A number not yet committed is seen on the caller's state.
    TReservationAddressMX::SetContactpersonCustomerNumber(s, 123, 7, atAgent, 1100);

    // For guest 5 the agency is found only through the shared room lines: Shared is 1004 but Own
    // is -1. The contact look-up follows Own and gives 0, although 1004 has contact 1100. A
    // missing address is -1, a missing contact 0.
    const struct {
        int Guest;
        TAddressType Type;
        int Shared;    // GetReservationAddressNumber: the guest's room lines
        int Own;       // GetReservationAddressNumberForRefAndGuest
        int Contact;   // GetContactPersonCustomerNumber
        bool ContactIsAddress1;
    } numbers[] = {
        {3, atGuest, 1003, 1003, 0, false},
        {5, atAgency, 1004, -1, 0, false},   // guest 3's agency, on their shared line
        {3, atAgency, 1004, 1004, 1100, false},
        {0, atCompany, 1002, 1002, 1100, true},
        {7, atNone, 1005, 1005, 0, false},   // the lowest type first
        {7, atAgent, 1008, 1008, 1100, false},
        {9, atGuest, -1, -1, 0, false},
    };
    for (const auto& c : numbers) {
        const std::string which = "guest " + std::to_string(c.Guest) + " type " + std::to_string(int(c.Type));
        EXPECT_EQ(TReservationAddressMX::GetReservationAddressNumber(s, 123, c.Guest, c.Type), c.Shared) << which;
        EXPECT_EQ(TReservationAddressMX::GetReservationAddressNumberForRefAndGuest(s, 123, c.Guest, c.Type), c.Own)
            << which;
        // The look-ups with NLHall in their names must give the same answers as the others for
        // this reservation.
        EXPECT_EQ(TReservationAddressMX::GetNLHallReservationAddressNumber(s, 123, c.Guest, c.Type), c.Own) << which;
        // Derived from Own, so an address found only through shared room lines does not count as
        // the guest's: guest 5 has no agency here.
        EXPECT_EQ(TReservationAddressMX::HasGuestType(s, 123, c.Guest, c.Type), c.Own >= 0) << which;
        EXPECT_EQ(TReservationAddressMX::HasNLHallGuestType(s, 123, c.Guest, c.Type), c.Own >= 0) << which;
        EXPECT_EQ(TReservationAddressMX::GetContactPersonCustomerNumber(s, 123, c.Guest, c.Type), c.Contact) << which;
        EXPECT_EQ(TReservationAddressMX::CheckContactNameAndCustomerNumber(s, 123, c.Guest, c.Type),
                  c.ContactIsAddress1)
            << which;
    }
    // Committed before the text look-ups, which are given no state or a null one and so do not
    // take part in this unit of work.
    work.Commit();

    // The look-ups run while this table is built, in the order of the rows. A missing address or
    // value gives an empty text, and a full name without a first name is just the last name, with
    // no leading space. The order id is asked for the company but comes from the guest address
    // 1001.
    const struct {
        const char* Name;
        QString Found;
        const char* Expected;
    } texts[] = {
        {"attention", TReservationAddressMX::GetAttentionName(nullptr, 123, 0, atCompany), "Att. Carl"},
        {"no attention", TReservationAddressMX::GetAttentionName(nullptr, 123, 9, atCompany), ""},
        {"address 1", TReservationAddressMX::GetAddress1(123, 0, atCompany), "Carl Contact"},
        {"address 1 of the guest address", TReservationAddressMX::GetAddress1(123, 0, atNone), "Main Street 1"},
        {"no address 1", TReservationAddressMX::GetAddress1(123, 9, atGuest), ""},
        {"full name", TReservationAddressMX::GetFullname(123, 3, atGuest), "Anna Berg"},
        {"full name without first name", TReservationAddressMX::GetFullname(123, 0, atNone), "Head"},
        {"last name", TReservationAddressMX::GetLastname(123, 5, atGuest), "Berg"},
        {"last name of a type", TReservationAddressMX::GetLastname(123, 0, atAgency), "Head Agency"},
        {"no last name", TReservationAddressMX::GetLastname(123, 5, atAgent), ""},
        {"e-mail", TReservationAddressMX::GetEmailAddressFromReservation(123, 0, atGuest), "head@example.com"},
        {"no e-mail", TReservationAddressMX::GetEmailAddressFromReservation(123, 0, atCompany), ""},
        {"order id of the guest address", TReservationAddressMX::GetOrderIDFromReservation(nullptr, 123, 0, atCompany),
         "PO-17"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.Found, QLatin1String(t.Expected)) << t.Name;
}

TEST_F(ResAddressCopy, AnAddressMayBeAnonymisedOnlyOutOfHouseBilledAndWithoutAConsent)
{
    // Customer 3301 consented to the newsletter, 3302 only to reviews, 3303 rejected the newsletter later.
    for (int customer : {3300, 3301, 3302, 3303})
        Customer(customer, ctGuest, {{"LASTNAME", "Guest"}});
    // Two approvals of different types, both enabled, so that the cases can tell a newsletter
    // consent from a consent of another kind.
    db.Exec(QStringLiteral("INSERT INTO GDPRApprove (Name, DescriptionShort, GDPRApprovalType, Enable)"
                           " VALUES ('Newsletter', 'News', %1, 1), ('Reviews', 'Rev', %2, 1)")
                .arg(int(TGDPRatNewsLetter))
                .arg(int(TGDPRatRevinate)));
    // The numbers are given by the database, so they are read back by name for the consent rows.
    const int news = Scalar(QStringLiteral("SELECT Id FROM GDPRApprove WHERE Name = 'Newsletter'"));
    const int reviews = Scalar(QStringLiteral("SELECT Id FROM GDPRApprove WHERE Name = 'Reviews'"));
    // Stores one answer of a customer. The rejected argument is put into the statement as SQL
    // text, so it is either the word NULL or a date that brings its own quotes.
    const auto consent = [&](int customer, int approval, const char* rejected) {
        // Answers are ordered by their sequence numbers: a rejection after the consent.
        const bool isRejected = QLatin1String(rejected) != QLatin1String("NULL");
        // The consent gets sequence 1 and a rejection sequence 2. For customer 3303 the later
        // answer is therefore the rejection, and the consent no longer counts.
        db.Exec(QStringLiteral("INSERT INTO GDPRApproveCustomerXTab (FK_CustomerNumber, FK_GDPRApproveId,"
                               " FK_UserIdNumberApprove, DateApprove, DateReject, ApproveSequence, RejectSequence)"
                               " VALUES (%1, %2, 1, '2026-01-01 10:00:00', %3, 1, %4)")
                    .arg(customer)
                    .arg(approval)
                    .arg(QLatin1String(rejected))
                    .arg(isRejected ? QStringLiteral("2") : QStringLiteral("NULL")));
    };
    consent(3301, news, "NULL");
    consent(3302, reviews, "NULL");
    consent(3303, news, "'2026-02-01 10:00:00'");
    // Only this address has something left to bill; 1001 is fully billed in all cases.
    folios->AddressesLeftToBill.insert(1005);

    // Each refusal differs from the allowed row, out of house with customer 3300, in one respect,
    // so it shows which condition refused it. Customer 0 stands for an address without a customer,
    // which has no consent to look up, and a cancelled reservation counts as finished like one
    // that is out of house.
    const struct {
        int Address;
        int Customer;
        bool Anonymized;
        TReservationStatus Status;
        bool Allowed;
        const char* Why;
    } cases[] = {
        {1001, 3300, false, rsInhouse, false, "in house, although everything is printed"},
        {1001, 3300, false, rsConfirmed, false, "not yet arrived"},
        {1001, 3300, false, rsTentative, false, "not yet arrived"},
        {1001, 3300, false, rsOutOfHouse, true, "out of house, billed, no consent"},
        {1001, 0, false, rsCancelled, true, "cancelled, no customer"},
        {1001, 3301, false, rsOutOfHouse, false, "a newsletter consent"},
        {1001, 3302, false, rsOutOfHouse, true, "a consent of another kind"},
        {1001, 3303, false, rsOutOfHouse, true, "the newsletter rejected later"},
        {1005, 3300, false, rsOutOfHouse, false, "something left to bill"},
        {1001, 3300, true, rsOutOfHouse, false, "anonymised already"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TReservationAddressMX::ReservationAddressAnonymizeAllowed(c.Address, c.Customer, c.Anonymized,
                                                                            c.Status),
                  c.Allowed)
            << c.Why;
}

} // namespace

} // namespace vendrix
