// A letter's reservation data on a database: one reservation of a Norwegian hotel
// booked in Danish kroner, two guests, the first with a company (the letter's
// recipient) and an agency, a wanted deposit, a room charge and a payment on the
// guest's folio. The Master row as a table of field and value, the stay dates on
// both sides of the hotel day's start, the address lines of the recipient, the
// totals and every amount in the reservation's currency (recounted here from what
// the fixture sold), a letter merged from it against its golden text, and the
// letter's language looked up as a table.

#include "LetterTestSupport.h"
#include "customers/CustomerFX.h"
#include "customers/RegisterCustomers.h"
#include "data/PoolFixture.h"
#include "documents/TemplateFX.h"
#include "documents/letters/LetterBase.h"
#include "documents/letters/LetterMaster.h"
#include "folio/store/RegisterStore.h"
#include "messaging/RegisterMessaging.h"
#include "products/RegisterProducts.h"
#include "reservations/RegisterReservations.h"
#include "reservations/ReservationFX.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"
#include "support/GoldenFile.h"

#include <QFile>
#include <QStandardPaths>
#include <cmath>
#include <memory>

namespace vendrix {

namespace {

// The fixture's SQL also writes 500 as a literal, so changing this constant alone would part the
// reservation from its addresses.
constexpr int kReference = 500;
// These numbers serve both as country and as currency: 45 is Denmark's row in Countries and the
// reservation's Currency, 47 is Norway's row and the hotel's currency.
constexpr int kDkk = 45;
constexpr int kNok = 47;
// Kroner per 100 Danish kroner.
constexpr double kRate = 150;
// What the fixture sold and was paid.
constexpr double kDeposit = 500;
// With the payment below this leaves a folio balance of 2500 - 300 = 2200 in the hotel's currency,
// or 1466.6667 in the reservation's.
constexpr double kRoomCharge = 2500;
constexpr double kPayment = 300;

// A value that cannot be read as an amount gives the default TCurrency() and no failure. A test
// that must tell an empty field from an amount therefore asks isNull, as the one on VAT does.
double Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency()).ToDouble();
}

// A value in the reservation's currency, to four decimals.
double InDkk(double AValue)
{
    // Divides by the rate per hundred: 100 of the hotel's kroner become 100 * 100 / 150 =
    // 66.666..., scaled to 666666.67, rounded to 666667 and scaled back to 66.6667.
    return std::nearbyint(AValue * 100 / kRate * 10000) / 10000;
}

// Each test gets the whole reservation anew and then changes single columns by SQL. The usual path
// is Letter(), which prepares a letter to the company of guest 1, then a TLetterMaster over that
// letter, then Fill; the results are read from the letter's own data sets.
class LetterMaster : public TPoolTest {
protected:
    static void SetUpTestSuite()
    {
        RegisterReservations();
        RegisterStore();
        RegisterProducts();
        RegisterCustomers();
        RegisterMessaging();
    }

    void SetUp() override
    {
        TPoolTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("LetterMaster.SetUp"));
            TDatabaseSchema::CreateCatalogueTables(work.State());
            TDatabaseSchema::CreateSqlFunctions(work.State());
            work.Commit();
        }
        db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20240610')");
        // The date was written by SQL, so the settings class must read it again before a letter
        // takes its SystemDate from it.
        THotelSetupTX::SystemDateReload();
        // Sweden and Turkey serve the language test alone: one backs the spoken language, the
        // other is the default country for translation.
        db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CountryName, CountryCode, CurrencyCode,"
                " LanguageCode) VALUES (45, 0, 'Danmark', 'DK', 'DKK', 'da'), (47, 0, 'Norge', 'NO', 'NOK', 'nb'),"
                " (46, 0, 'Sverige', 'SE', 'SEK', 'sv'), (90, 0, 'Turkiye', 'TR', 'TRY', 'tr')");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME, ADDRESS1,"
                " ZipCodeOverwrite, CityOverWrite, CountryNumber, PHONENUMBER, WWWADDRESS, ExternDebitorNumber,"
                " Digicode) VALUES (101, 7, 1, 'Fjordhotellet', 'Bryggen 4', '5003', 'Bergen', 47, '+47 55 00 00 00',"
                " 'fjord.example', 8123456, 'D-77')");
        // The company's address 5012 links to this customer, which is where the letter finds the
        // company number.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, COMPANYNUMBER)"
                " VALUES (900, 2, 'Havn ApS', '31415926')");
        db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber,"
                " MarkAsDeleted, Autocharge) VALUES (21, '1', 'Desk', 1, 1, 0, 1)");
        // The user who is logged in below and whose name, title and mail address the letter shows
        // as its writer's.
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
                " UserTypeNumber, ActivePerson, MarkAsDeleted, PhoneHotel, FaxNumberHotel, EMailHotel)"
                " VALUES (7, 'ANN', 'Ann', 'Lie', '', 2, 3, 1, 0, '+47 55 00 00 07', '+47 55 00 00 08',"
                " 'ann@fjord.example')");
        db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (7, 21)");
        // Country 0 holds the general title. The templates made here mostly have no country, so
        // their letters show that one and not the Danish one.
        db.Exec("INSERT INTO Titles (UserIdNumber, CountryNumber, Title) VALUES (7, 0, 'Reception'),"
                " (7, 45, 'Receptionist')");
        // Language 4 has no code on purpose: the language test needs one that is found but names
        // no language.
        db.Exec("INSERT INTO SpokenLanguage (ID, ISO_639_1, ISO_Name) VALUES (3, 'sv', 'Swedish'), (4, '', 'Unknown')");
        // Settings are cached beyond a single test, so what an earlier test left must go before
        // new values are set.
        THotelSetupTX::CacheClear(true);
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsHotelCurrency, kNok, 0));
        // The login needs the person and department rows above. A failed ASSERT here leaves SetUp
        // at once, and GoogleTest then skips the test's body.
        ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(7, 1), erNone);
        Reservation();
    }
    void TearDown() override
    {
        // Login and cached settings outlive the fixture object, so both are undone here, while the
        // base's database is still up.
        GetLoginSMX()->Logout(false, false);
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // Turns a braced list into query parameters. The names are given without the colon that the
    // SQL text puts before them.
    static TSqlParams P(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }

    // Adds one address and ties it to a guest of the reservation. Type 1 is the guest, 2 the
    // company, 3 the agency, and guest 0 is the head of the reservation. ALink is the number of
    // the customer behind the address, null for none.
    void Address(int AGuest, int ANumber, int AType, const QString& AFirst, const QString& ALast,
                 const QString& AAddress1, const QString& AAddress2, const QVariant& ALink = QVariant())
    {
        // The mail address is built from the last name in small letters without blanks, so the
        // company's begins with "havnaps". Only type 2 gets a discount, the 10 % that the totals
        // are counted with.
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME, ADDRESS1, ADDRESS2,"
                " ZIPCODE, CITY, CountryNumber, PHONE, EMAIL, LINK, TITLE, INITIAL, ATTENTIONNAME, DISCOUNTRATE)"
                " VALUES (:n, :t, :f, :l, :a1, :a2, '1050', 'Kobenhavn', 45, '+45 33 00 00 00', :m, :link, 'Dir.',"
                " 'Hr.', 'Holm, Jens', :d)",
                P({{"n", ANumber},
                   {"t", AType},
                   {"f", AFirst},
                   {"l", ALast},
                   {"a1", AAddress1},
                   {"a2", AAddress2},
                   {"m", ALast.toLower().remove(QLatin1Char(' ')) + QStringLiteral("@example.dk")},
                   {"link", ALink},
                   {"d", AType == 2 ? 10 : 0}}));
        // The address row itself knows neither reservation nor guest; this row makes the link.
        db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
                " VALUES (:n, :t, :g, :r)",
                P({{"n", ANumber}, {"t", AType}, {"g", AGuest}, {"r", kReference}}));
    }

    void Reservation()
    {
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER, FkCustomerHotel)"
                " VALUES (500, 0, 1, 101)");
        // Guest 0 is the head of the reservation, 1 and 2 are its guests. The departure time is
        // written with a dot and the arrival time with a colon, and the letter must read both.
        // Currency 45 at rate 150 is what makes the amounts need converting.
        for (int guest = 0; guest <= 2; ++guest)
            db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, ArrivalTime, DepartureDate,"
                    " DepartureTime, Status, AltResNo, VOUCHER, PassPortNumber, Currency, LastCurrencyRate,"
                    " CancellationPercent, DiscountCustomerType) VALUES (500, :g, '20240612', '15:30', '20240614',"
                    " '10.00', 0, :alt, :v, '', 45, 150, 0, 2)",
                    P({{"g", guest},
                       {"alt", QStringLiteral("ALT-%1").arg(guest)},
                       {"v", QStringLiteral("V-%1").arg(guest)}}));
        // Guest 1 has one address of each of the three kinds, so a letter can be sent to each.
        // There is none for an agent, which the test of the empty recipient relies on.
        Address(1, 5011, 1, "Mette", "Holm", "Nyhavn 12", "");
        Address(1, 5012, 2, "", "Havn ApS", "Kajen 3", "2. sal", 900);
        Address(1, 5013, 3, "", "Rejsebureau Nord", "Torvet 1", "");
        Address(2, 5021, 1, "Jens", "Holm", "Nyhavn 12", "");
        // The wanted deposit, open.
        db.Exec("INSERT INTO FollowUp (FollowUpNumber, Date, Type, State, DepositAmount, Note, RuleNumber)"
                " VALUES (701, :d, 1, 0, :a, 'Deposit by 1 June', 1)",
                P({{"d", db.Dialect().DateTimeParam(QDateTime(QDate(2024, 6, 1), QTime(0, 0)))}, {"a", kDeposit}}));
        // The deposit hangs on guest 1, while the creation entry further down hangs on guest 0; a
        // letter to guest 1 has to find both.
        db.Exec("INSERT INTO ReservationFollowUpXTab (FollowUpNumber, GuestNumber, ReferenceNumber)"
                " VALUES (701, 1, 500)");
        // The reservation was made on 20 May.
        db.Exec("INSERT INTO FollowUp (FollowUpNumber, Date, Type, SubType, State) VALUES (702, :d, 5, 1, 2)",
                P({{"d", db.Dialect().DateTimeParam(QDateTime(QDate(2024, 5, 20), QTime(9, 30)))}}));
        db.Exec("INSERT INTO ReservationFollowUpXTab (FollowUpNumber, GuestNumber, ReferenceNumber)"
                " VALUES (702, 0, 500)");
        // The guest's folio: the room charge and a card payment.
        db.Exec("INSERT INTO Folios (FolioNumber, ReferenceNumber, GuestNumber, HotelCustomerNumber, OpenFolio)"
                " VALUES (801, 500, 1, 101, 1)");
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, AccountText) VALUES (3000, 3, 'Rooms'),"
                " (1900, 4, 'Cards'), (1500, 5, 'Debtors')");
        db.Exec("INSERT INTO WareGroups (WareGroupNumber, Text, Payment, SortNumber) VALUES (1, 'Rooms', 2, 1),"
                " (2, 'Payments', 1, 2)");
        // Ware 20 carries Payment 3, and Line repeats that 3 in its postings for this ware; the
        // two must stay alike.
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, WareName, Payment, SortNumber, Arrangement,"
                " ResultAccountNumber) VALUES (10, 1, 'Room', 0, 1, 0, 3000), (20, 2, 'Card', 3, 2, 0, 1900)");
        // Each posting on its account and, not shown on the bill, the guest's debtor account.
        Line(1, 3000, 10, 0, kRoomCharge, "Room");
        // Debtor account 1500 gets the charge as debit and the payment as credit, so the guest
        // owes 2500 - 300 = 2200. The rooms and card accounts take the opposite sides.
        Line(2, 1500, 10, 1, kRoomCharge, "Room");
        Line(3, 1900, 20, 1, kPayment, "Card");
        Line(4, 1500, 20, 0, kPayment, "Card");
    }
    // Posts one side of a booking; the caller must post the matching other side on the debtor
    // account. The amount is in currency 47, the hotel's, and the letter converts it.
    void Line(int ANumber, int AAccount, int AWare, int ADebit, double APrice, const QString& AText)
    {
        // Lines on account 1500 are not shown on the bill. That is why the letter's payment list
        // holds the card line once and not its counterpart too.
        db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                " FolioNumber, GuestNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, "
                "Payment, Pieces,"
                " PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber,"
                " HotelCustomerNumber) VALUES (:a, 47, '20240612', :debit, 21, 801, 1, :n, 0, :n, :pay, 1, :p,"
                " :when, :shown, :t, 7, :w, 101)",
                P({{"a", AAccount},
                   {"debit", ADebit},
                   {"n", ANumber},
                   {"pay", AWare == 20 ? 3 : 0},
                   {"p", APrice},
                   {"when", db.Dialect().DateTimeParam(QDateTime(QDate(2024, 6, 12), QTime(16, 0)))},
                   {"shown", AAccount == 1500 ? 0 : 1},
                   {"t", AText},
                   {"w", AWare}}));
    }

    // Country 0 and language 0 stand for a template without either, so neither has a say in the
    // letter's language.
    static int AddTemplate(const QByteArray& ADocument, int ACountry = 0, int ALanguage = 0)
    {
        return AddLetterTemplate(QStringLiteral("Confirmation"), ADocument, ACountry, ALanguage);
    }
    // The template's row as a reservation's letter reads it.
    TTemplateFX& Row(int ANumber)
    {
        // The letter gets a plain pointer to this row, so the fixture keeps the row alive. A
        // second call destroys the row before it: a letter made from the earlier one must not use
        // its template any more.
        templates = std::make_unique<TTemplateFX>();
        templates->SelectForReservation(ANumber);
        templates->Open();
        // An EXPECT because ASSERT returns without a value, which a function with a result does
        // not allow.
        EXPECT_FALSE(templates->Eof());
        return *templates;
    }
    // A letter to the guest's company, its data filled.
    std::unique_ptr<TLetterBase> Letter(const QByteArray& ADocument = QByteArrayLiteral("{\\rtf1 x}"))
    {
        // Runs PrepareDocument and stops there. The test makes its own TLetterMaster and calls
        // Fill, which leaves room to change the letter or its master row in between.
        auto letter = std::make_unique<TLetterBase>(101, 1, &Row(AddTemplate(ADocument)), QStringLiteral("en"));
        EXPECT_TRUE(letter->PrepareDocument(letter->Template, atCompany, kReference, 1));
        return letter;
    }

    std::unique_ptr<TTemplateFX> templates;
};

TEST_F(LetterMaster, TheMasterRowHoldsTheReservationTheStayTheWriterTheHotelAndTheAddresses)
{
    auto letter = Letter();
    TLetterMaster data(*letter);
    // Fill answers whether the guest has an address of the chosen kind; with atAgent it gives
    // false.
    ASSERT_TRUE(data.Fill()) << "the guest has a company address";
    TRowSet& master = *letter->DataSet(QStringLiteral("Master"));
    ASSERT_EQ(master.RecordCount(), 1);
    struct Case {
        const char* Field;
        QVariant Value;
    };
    // The number is the reference in six digits and the guest in three. The order date comes from
    // the entry on guest 0, the two days from the 12th to the 14th. "Holm, Jens" is turned round
    // and keeps a leading blank, ready to follow "Att.".
    const Case cases[] = {
        {"ReferenceNumber", QStringLiteral("000500/001")},
        {"RefID", 500},
        {"GstID", 1},
        {"OrderDate", QDateTime(QDate(2024, 5, 20), QTime(9, 30))},
        {"SystemDate", QDateTime(QDate(2024, 6, 10), QTime(0, 0))},
        {"UserName", QStringLiteral("Ann Lie")},
        {"UserFirstName", QStringLiteral("Ann")},
        {"UserEMailHotel", QStringLiteral("ann@fjord.example")},
        {"UserTitle", QStringLiteral("Reception")},
        {"AltResNo", QStringLiteral("ALT-1")},
        {"Voucher", QStringLiteral("V-1")},
        {"CurrencyCode", QStringLiteral("DKK")},
        {"ArrivalDate", QDate(2024, 6, 12)},
        {"ArrivalTime", QTime(15, 30)},
        {"DepartureDate", QDate(2024, 6, 14)},
        {"DepartureTime", QTime(10, 0)},
        {"NumberOfDays", 2},
        {"HotelName", QStringLiteral("Fjordhotellet")},
        {"HotelAddress", QStringLiteral("Bryggen 4")},
        {"HotelCity", QStringLiteral("Bergen")},
        {"HotelCountryCode", QStringLiteral("NO")},
        {"HotelCreditorNumber", QStringLiteral("8123456")},
        {"HotelDigicode", QStringLiteral("D-77")},
        {"Task1Text", QStringLiteral("Deposit by 1 June")},
        {"Task1Date", QDate(2024, 6, 1)},
        // The recipient is the company, with its discount as the reservation's.
        {"ChosenName", QStringLiteral("Havn ApS")},
        {"ChosenAddress2", QStringLiteral("2. sal")},
        {"ChosenCustomerNumber", QStringLiteral("900")},
        {"ChosenAttentionName", QStringLiteral(" Jens Holm")},
        {"CompanyName", QStringLiteral("Havn ApS")},
        {"CompanyNumber", QStringLiteral("31415926")},
        {"GuestName", QStringLiteral("Mette Holm")},
        {"GuestEMail", QStringLiteral("holm@example.dk")},
        {"GuestCountryCode", QStringLiteral("DK")},
        {"AgencyName", QStringLiteral("Rejsebureau Nord")},
        {"AgentName", QVariant()},
        {"Title", QStringLiteral("Holm")},
    };
    for (const Case& c : cases) {
        const QVariant actual = master.FieldByName(QLatin1String(c.Field));
        // The expected value's type picks the comparison. Whatever is no date or time is compared
        // as text, so 500 matches however the field stores it, and the empty AgentName matches
        // null and an empty string alike.
        if (c.Value.metaType().id() == QMetaType::QDate)
            EXPECT_EQ(actual.toDate(), c.Value.toDate()) << c.Field;
        else if (c.Value.metaType().id() == QMetaType::QTime)
            EXPECT_EQ(actual.toTime(), c.Value.toTime()) << c.Field;
        else if (c.Value.metaType().id() == QMetaType::QDateTime)
            EXPECT_EQ(actual.toDateTime(), c.Value.toDateTime()) << c.Field;
        else
            EXPECT_EQ(actual.toString().toStdString(), c.Value.toString().toStdString()) << c.Field;
    }
    // The recipient's address lines, with its guest.
    TRowSet& lines = *letter->DataSet(QStringLiteral("Address"));
    QStringList texts;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        EXPECT_EQ(lines.FieldByName(QStringLiteral("GuestNumber")).toInt(), 1);
        texts << lines.FieldByName(QStringLiteral("Address")).toString();
    }
    // One row for each filled address column, in their order. The agency, whose second line is
    // empty, gives a single row in the test of the chosen addresses.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Kajen 3"), QStringLiteral("2. sal")}));
    EXPECT_EQ(letter->AddressNumber, 5012);
    // Each guest of the reservation is a SubRes row with its own guest address.
    TRowSet& guests = *letter->DataSet(QStringLiteral("SubRes"));
    ASSERT_EQ(guests.RecordCount(), 1) << "a letter to guest 1 lists guest 1";
    EXPECT_EQ(guests.FieldByName(QStringLiteral("GuestName")).toString(), QStringLiteral("Mette Holm"));
}

TEST_F(LetterMaster, ADepartureBeforeTheHotelDayStartsShowsTheDayBeforeWithoutItsTime)
{
    struct Case {
        const char* DepartureTime;
        QTime DayStarts;
        QDate Shown;
        QTime ShownTime;
    };
    // The start of the hotel day itself still counts as the day before: with a start at 7:00, a
    // departure at 7:00 shows the 13th and no time, one at 7:01 shows the 14th and its time. An
    // empty time behaves like midnight, and 12.00 with a dot is read as noon.
    const Case cases[] = {
        {"", QTime(0, 0), QDate(2024, 6, 13), QTime()},
        {"00:00", QTime(0, 0), QDate(2024, 6, 13), QTime()},
        {"07:00", QTime(7, 0), QDate(2024, 6, 13), QTime()},
        {"07:01", QTime(7, 0), QDate(2024, 6, 14), QTime(7, 1)},
        {"12.00", QTime(0, 0), QDate(2024, 6, 14), QTime(12, 0)},
    };
    for (const Case& c : cases) {
        db.Exec("UPDATE Reservations SET DepartureTime = :t WHERE GuestNumber = 1", P({{"t", c.DepartureTime}}));
        auto letter = Letter();
        // Set after the letter is prepared and before Fill, which is where the shown date is
        // worked out.
        letter->ArrDayChange = c.DayStarts;
        TLetterMaster data(*letter);
        ASSERT_TRUE(data.Fill());
        const TRowSet& master = *letter->DataSet(QStringLiteral("Master"));
        EXPECT_EQ(master.FieldByName(QStringLiteral("DepartureDate")).toDate(), c.Shown) << c.DepartureTime;
        // An empty field read as a time gives an invalid QTime, which equals the QTime() of the
        // table.
        EXPECT_EQ(master.FieldByName(QStringLiteral("DepartureTime")).toTime(), c.ShownTime) << c.DepartureTime;
        // The nights are counted from the stored dates, 12th to 14th, not from the date shown.
        EXPECT_EQ(master.FieldByName(QStringLiteral("NumberOfDays")).toInt(), 2) << "the stay is not shortened";
    }
}

TEST_F(LetterMaster, TotalsAndEveryAmountAreInTheReservationsCurrency)
{
    auto letter = Letter();
    TLetterMaster data(*letter);
    // The sections' sums as the room, hall and arrangement sections leave them.
    const double rooms = 2 * 1250.0;
    // Together with the rooms and the extras this makes 2500 + 800 + 150.55 = 3450.55. The uneven
    // extras make a difference in rounding show up.
    const double halls = 800.0;
    const double extras = 150.55;
    TRowSet& master = *letter->DataSet(QStringLiteral("Master"));
    int reservationGuest = -1;
    // Fill calls this once the master row exists, hence Edit and not Append, and adds up the
    // totals afterwards. Sums written here are in the hotel's currency and are converted with the
    // rest.
    ASSERT_TRUE(data.Fill([&](TDataSet& AReservation) {
        reservationGuest = AReservation.FieldByName(QStringLiteral("GuestNumber")).toInt();
        master.Edit();
        master.SetFieldByName(QStringLiteral("RoomResultPrice"), QVariant::fromValue(TCurrency::FromDouble(rooms)));
        master.SetFieldByName(QStringLiteral("HallsResultPrice"), QVariant::fromValue(TCurrency::FromDouble(halls)));
        master.SetFieldByName(QStringLiteral("ExtrasResultPrice"), QVariant::fromValue(TCurrency::FromDouble(extras)));
        master.Post();
    }));
    EXPECT_EQ(reservationGuest, 1) << "the sections are given the letter's reservation row";
    // The recipient's overall discount of 10 %.
    const double gross = rooms + halls + extras;
    // The discount is taken in the hotel's currency and the conversion comes last: 10 % of 3450.55
    // is 345.055, which leaves 3105.495, or 2070.33 in the reservation's kroner.
    const double discount = std::nearbyint(gross * 10 / 100 * 10000) / 10000;
    const double result = gross - discount;
    // With one person the price per person equals the total. The balance is the debtor side of the
    // folio, 2200, and does not include the section sums.
    const struct {
        const char* Field;
        double Expected;
    } amounts[] = {
        {"RoomResultPrice", InDkk(rooms)},       {"HallsResultPrice", InDkk(halls)},
        {"ExtrasResultPrice", InDkk(extras)},    {"ResultPrice", InDkk(result)},
        {"TotalPricePerPax", InDkk(result)},     {"Task1Amount", InDkk(kDeposit)},
        {"TotalPaymentAmount", InDkk(kPayment)}, {"FolioBalance", InDkk(kRoomCharge - kPayment)},
    };
    for (const auto& a : amounts)
        EXPECT_DOUBLE_EQ(Money(master.FieldByName(QLatin1String(a.Field))), a.Expected) << a.Field;
    EXPECT_EQ(master.FieldByName(QStringLiteral("Pax")).toInt(), 1);
    // The ISO week of the arrival on the 12th.
    EXPECT_EQ(master.FieldByName(QStringLiteral("WeekNo")).toInt(), 24);
    // Converted like an amount it would read 6.6667.
    EXPECT_EQ(Money(master.FieldByName(QStringLiteral("ChosenAllDiscountRate"))), 10.0) << "a rate is not converted";
    TRowSet& all = *letter->DataSet(QStringLiteral("DiscountAll"));
    ASSERT_EQ(all.RecordCount(), 1);
    // The discount row holds a negative amount, 345.055 / 1.5 = 230.0367 below zero, while its
    // percentage stays positive.
    EXPECT_DOUBLE_EQ(Money(all.FieldByName(QStringLiteral("Discount"))), InDkk(-discount));
    EXPECT_DOUBLE_EQ(Money(all.FieldByName(QStringLiteral("Percent"))), 10.0);
    TRowSet& deposits = *letter->DataSet(QStringLiteral("Deposit"));
    ASSERT_EQ(deposits.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(Money(deposits.FieldByName(QStringLiteral("Amount"))), InDkk(kDeposit));
    // The payments list: the card payment, converted too.
    TRowSet& payments = *letter->DataSet(QStringLiteral("Payment"));
    ASSERT_EQ(payments.RecordCount(), 1);
    EXPECT_EQ(payments.FieldByName(QStringLiteral("Text")).toString(), QStringLiteral("Card"));
    EXPECT_DOUBLE_EQ(Money(payments.FieldByName(QStringLiteral("Amount"))), InDkk(kPayment));
}

TEST_F(LetterMaster, EveryAmountOfTheLetterIsConvertedSoNoLetterMixesCurrencies)
{
    // Stored for the hotel's customer number. The cache is cleared before the letter is made, so
    // that the letter finds the new value.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsLetterVatSpecified, true, 101));
    THotelSetupTX::CacheClear(true);
    auto letter = Letter();
    ASSERT_TRUE(letter->VatSpecified);
    // Fill, which would take currency and rate from the reservation, is not run here, so both are
    // set by hand.
    letter->CurrencyInt = kDkk;
    letter->CurrencyRate = kRate;
    struct Case {
        const char* DataSet;
        const char* Field;
        bool Converted;
    };
    // A field marked true must come out as 66.6667, one marked false must keep its 100. An amount
    // field added to a letter's data set belongs in this table as well.
    const Case cases[] = {
        {"Master", "Vat", true},
        {"Master", "ResultPriceNoVat", true},
        {"Master", "ResultPrice", true},
        {"Master", "DepositBalance", true},
        {"Product", "Price", true},
        {"Product", "TotalPrice", true},
        {"SubRes", "TotalPrice", true},
        {"Payment", "Amount", true},
        {"Payment", "AmountRemaining", true},
        {"Deposit", "Amount", true},
        {"VATSpec", "VAT", true},
        {"cdRidIzavud", "Price", true},
        // Rates, percentages and euro amounts are no amounts of either currency.
        {"Master", "ResultPriceEuro", false},
        {"VATSpec", "AmountEuro", false},
        {"Master", "ChosenAllDiscountRate", false},
        {"Master", "ChosenPhoneDiscount", false},
        {"Master", "CancPct", false},
        {"DiscountAll", "Percent", false},
    };
    const TCurrency hundred = TCurrency::FromInt(100);
    for (const Case& c : cases) {
        TRowSet& set = *letter->DataSet(QLatin1String(c.DataSet));
        // Several cases share a data set. The first one adds a row and the later ones edit that
        // same row, so all of a set's fields are checked on one row.
        if (set.IsEmpty())
            set.Append();
        else
            set.Edit();
        set.SetFieldByName(QLatin1String(c.Field), QVariant::fromValue(hundred));
        set.Post();
    }
    // The figures show the direction: the hotel's 100 kroner turn into the reservation's 66.6667.
    TLetterMaster(*letter).ExchangeToHotelCurrency();
    for (const Case& c : cases) {
        TRowSet& set = *letter->DataSet(QLatin1String(c.DataSet));
        set.First();
        EXPECT_DOUBLE_EQ(Money(set.FieldByName(QLatin1String(c.Field))), c.Converted ? InDkk(100) : 100.0)
            << c.DataSet << "." << c.Field;
    }
}

TEST_F(LetterMaster, WithoutAVatRateTheVatSumsStayEmpty)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsLetterVatSpecified, true, 101));
    THotelSetupTX::CacheClear(true);
    auto letter = Letter();
    TRowSet& master = *letter->DataSet(QStringLiteral("Master"));
    // Fill keeps a master row that is already there. The 1000 put in here stands in for a room
    // section that knew its price but no VAT rate.
    master.Append();
    master.SetFieldByName(QStringLiteral("RoomResultPrice"), QVariant::fromValue(TCurrency::FromInt(1000)));
    master.Post();
    TLetterMaster data(*letter);
    ASSERT_TRUE(data.Fill());
    // The overall discount applies, but to no VAT a section did not know.
    EXPECT_EQ(letter->DataSet(QStringLiteral("DiscountAll"))->RecordCount(), 1);
    // Empty and not zero: a zero would tell the reader that no VAT is due, while here the rate is
    // simply unknown.
    EXPECT_TRUE(master.FieldByName(QStringLiteral("Vat")).isNull());
    EXPECT_TRUE(master.FieldByName(QStringLiteral("ResultPriceNoVat")).isNull());
}

TEST_F(LetterMaster, AReservationInTheHotelsCurrencyOrWithoutARateIsNotConverted)
{
    // Either condition alone must stop the conversion. A rate of 0 could not be divided by.
    for (const char* update :
         {"UPDATE Reservations SET Currency = 47", "UPDATE Reservations SET LastCurrencyRate = 0"}) {
        // Puts both columns back first, so that the second round differs from the fixture in its
        // rate only.
        db.Exec("UPDATE Reservations SET Currency = 45, LastCurrencyRate = 150");
        db.Exec(QString::fromLatin1(update));
        auto letter = Letter();
        TLetterMaster data(*letter);
        ASSERT_TRUE(data.Fill());
        const TRowSet& master = *letter->DataSet(QStringLiteral("Master"));
        EXPECT_DOUBLE_EQ(Money(master.FieldByName(QStringLiteral("Task1Amount"))), kDeposit) << update;
        EXPECT_DOUBLE_EQ(Money(master.FieldByName(QStringLiteral("FolioBalance"))), kRoomCharge - kPayment) << update;
    }
}

TEST_F(LetterMaster, EachChosenAddressIsTheRecipientWithItsOwnLines)
{
    struct Case {
        TAddressType Type;
        const char* Name;
        QStringList Lines;
        int AddressNumber;
    };
    const Case cases[] = {
        // The guest's own address fills the Chosen and the Guest block alike.
        {atGuest, "Mette Holm", {QStringLiteral("Nyhavn 12")}, 5011},
        {atCompany, "Havn ApS", {QStringLiteral("Kajen 3"), QStringLiteral("2. sal")}, 5012},
        {atAgency, "Rejsebureau Nord", {QStringLiteral("Torvet 1")}, 5013},
    };
    for (const Case& c : cases) {
        // Built by hand because Letter() always writes to the company.
        auto letter = std::make_unique<TLetterBase>(101, 1, &Row(AddTemplate("{\\rtf1 x}")), QStringLiteral("en"));
        ASSERT_TRUE(letter->PrepareDocument(letter->Template, c.Type, kReference, 1));
        TLetterMaster data(*letter);
        ASSERT_TRUE(data.Fill()) << c.Name;
        const TRowSet& master = *letter->DataSet(QStringLiteral("Master"));
        EXPECT_EQ(master.FieldByName(QStringLiteral("ChosenName")).toString(), QLatin1String(c.Name));
        // The guest block belongs to the stay and does not follow the choice of recipient.
        EXPECT_EQ(master.FieldByName(QStringLiteral("GuestName")).toString(), QStringLiteral("Mette Holm")) << c.Name;
        EXPECT_EQ(master.FieldByName(QStringLiteral("ChosenAddress1")).toString(), c.Lines.first()) << c.Name;
        TRowSet& lines = *letter->DataSet(QStringLiteral("Address"));
        QStringList texts;
        for (lines.First(); !lines.Eof(); lines.Next())
            texts << lines.FieldByName(QStringLiteral("Address")).toString();
        EXPECT_EQ(texts, c.Lines) << c.Name;
        // Fill leaves the chosen address's number on the letter itself, not just in the data sets.
        EXPECT_EQ(letter->AddressNumber, c.AddressNumber) << c.Name;
        // The guest's SubRes row names the same recipient.
        const TRowSet& guests = *letter->DataSet(QStringLiteral("SubRes"));
        EXPECT_EQ(guests.FieldByName(QStringLiteral("ChosenName")).toString(), QLatin1String(c.Name));
    }
}

TEST_F(LetterMaster, TheBalancesAreTheFoliosForAHotelAndWhatIsLeftToPayForAHostel)
{
    // In the hotel's own currency, so the figures are the fixture's.
    db.Exec("UPDATE Reservations SET Currency = 47");
    struct Case {
        const char* Name;
        bool Hostel;
        int Status;
        double FolioBalance;
        double DepositBalance;
        int HostelRows;
    };
    // For a guest in house the folio counts, 2500 - 300 = 2200, and the deposit balance drops to 0
    // though deposit 701 is still open. For the hostel the cost of the stay is 0, so the payment
    // of 300 stands alone: minus 300 as deposit balance, 300 as folio balance.
    const Case cases[] = {
        {"in house: no deposit is wanted any more", false, 5, kRoomCharge - kPayment, 0, 0},
        // A hostel's balance is what the stay costs less what is paid; the fixture
        // has no priced stay, so only the payment is left.
        {"a hostel", true, 0, kPayment, -kPayment, 1},
    };
    for (const Case& c : cases) {
        // Written in both rounds, as the setting of one round would otherwise carry over to the
        // next.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsIsRidIzavud, c.Hostel, 101));
        THotelSetupTX::CacheClear(true);
        db.Exec("UPDATE Reservations SET Status = :s", P({{"s", c.Status}}));
        auto letter = Letter();
        TLetterMaster data(*letter);
        ASSERT_TRUE(data.Fill()) << c.Name;
        const TRowSet& master = *letter->DataSet(QStringLiteral("Master"));
        EXPECT_DOUBLE_EQ(Money(master.FieldByName(QStringLiteral("FolioBalance"))), c.FolioBalance) << c.Name;
        EXPECT_DOUBLE_EQ(Money(master.FieldByName(QStringLiteral("DepositBalance"))), c.DepositBalance) << c.Name;
        EXPECT_DOUBLE_EQ(Money(master.FieldByName(QStringLiteral("TotalPaymentAmount"))), kPayment) << c.Name;
        TRowSet& hostel = *letter->DataSet(QStringLiteral("cdRidIzavud"));
        ASSERT_EQ(hostel.RecordCount(), c.HostelRows) << c.Name;
        if (c.HostelRows) {
            hostel.First();
            EXPECT_EQ(hostel.FieldByName(QStringLiteral("Text")).toString(), QStringLiteral("Card"));
            EXPECT_DOUBLE_EQ(Money(hostel.FieldByName(QStringLiteral("Price"))), kPayment);
            // This is not the WareNumber, which is 20 for the card.
            EXPECT_EQ(hostel.FieldByName(QStringLiteral("WareNo")).toInt(), 2) << "the ware's number on the bill";
        }
    }
}

TEST_F(LetterMaster, AReservationWithoutACreationEntryWasOrderedWhenTheLetterIsMade)
{
    // Removes just the link. Entry 702 itself stays, but no longer belongs to a reservation.
    db.Exec("DELETE FROM ReservationFollowUpXTab WHERE FollowUpNumber = 702");
    auto letter = Letter();
    TLetterMaster data(*letter);
    // Taken before Fill, so that with the time read afterwards it encloses the moment Fill must
    // have used.
    const QDateTime before = QDateTime::currentDateTime();
    ASSERT_TRUE(data.Fill());
    TRowSet& master = *letter->DataSet(QStringLiteral("Master"));
    const QDateTime ordered = master.FieldByName(QStringLiteral("OrderDate")).toDateTime();
    // The lower bound is cut to the whole second, as the field may hold no milliseconds: a start
    // at 5.8 seconds still accepts a stored 5.0.
    EXPECT_GE(ordered, before.addMSecs(-before.time().msec()));
    EXPECT_LE(ordered, QDateTime::currentDateTime());
    // Read again for the same letter, it is the same moment.
    TReservationFX reservation;
    // Reads the reservation's row the way FillMaster needs it. The pair of reference and guest
    // must be chosen before the query is built and opened; the clearing first drops earlier
    // choices.
    reservation.SelectLetterExtended(101, 0, ammNone, {}, {});
    reservation.ClearChosenReservations();
    reservation.AddChosenReservation(kReference, 1);
    reservation.SelectChosenReservations();
    reservation.Open();
    ASSERT_FALSE(reservation.Eof());
    // The clock has moved on since Fill, so equal values show that the first moment was kept and
    // not taken anew.
    data.FillMaster(reservation);
    EXPECT_EQ(master.FieldByName(QStringLiteral("OrderDate")).toDateTime(), ordered);
}

TEST_F(LetterMaster, ACompanysLetterGoesToItsContactPersonACourseLetterAlsoToTheCompanysMailBox)
{
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, FIRSTNAME, LASTNAME) VALUES"
            " (901, 1, 'Jens', 'Holm')");
    db.Exec("INSERT INTO MailAddresses (CustomerNumber, MailAddress, MailAddressType) VALUES"
            " (900, 'post@havn.example', 0), (901, 'jens@havn.example', 0)");
    // Names customer 901 as contact person on the company's address, which sends the letter to
    // that customer's mail address instead of the company's.
    db.Exec("UPDATE ReservationAddress SET ContactpersonCustomerNumber = 901 WHERE AddressNumber = 5012");
    // The course's language is the country of the head of the reservation.
    Address(0, 5001, 1, "Kurt", "Vang", "Vej 1", "");
    db.Exec("UPDATE ReservationAddress SET COUNTRYCODE = 'DK' WHERE AddressNumber = 5001");
    struct Case {
        bool Course;
        const char* MailBox;
        QVariant Language;
    };
    // The course setting changes two things: the letter's MailBox gets the company's own address
    // from MailAddresses, and the language is read from the address of guest 0. Without it both
    // stay empty.
    const Case cases[] = {{false, "", QVariant()}, {true, "post@havn.example", QStringLiteral("DK")}};
    for (const Case& c : cases) {
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsInternalCourseProduction, c.Course, 101));
        THotelSetupTX::CacheClear(true);
        auto letter = Letter();
        TLetterMaster data(*letter);
        ASSERT_TRUE(data.Fill());
        const TRowSet& master = *letter->DataSet(QStringLiteral("Master"));
        EXPECT_EQ(master.FieldByName(QStringLiteral("ChosenEMail")).toString(), QStringLiteral("jens@havn.example"));
        // The company block keeps the address stored with the reservation; the contact person
        // replaces the recipient's alone.
        EXPECT_EQ(master.FieldByName(QStringLiteral("CompanyEMail")).toString(), QStringLiteral("havnaps@example.dk"));
        EXPECT_EQ(letter->MailBox, QLatin1String(c.MailBox)) << c.Course;
        EXPECT_EQ(master.FieldByName(QStringLiteral("ChosenLanguage")).toString(), c.Language.toString()) << c.Course;
    }
}

TEST_F(LetterMaster, AGuestWithoutAnAddressOfTheChosenKindLeavesTheRecipientEmpty)
{
    auto letter = std::make_unique<TLetterBase>(101, 1, &Row(AddTemplate("{\\rtf1 x}")), QStringLiteral("en"));
    // Preparing succeeds although no such address exists. The lack shows in the result of Fill.
    ASSERT_TRUE(letter->PrepareDocument(letter->Template, atAgent, kReference, 1));
    TLetterMaster data(*letter);
    EXPECT_FALSE(data.Fill());
    const TRowSet& master = *letter->DataSet(QStringLiteral("Master"));
    EXPECT_TRUE(master.FieldByName(QStringLiteral("ChosenName")).isNull());
    EXPECT_EQ(letter->DataSet(QStringLiteral("Address"))->RecordCount(), 0);
    // A false from Fill does not mean an empty row: the guest and the rest of the stay are filled
    // in all the same.
    EXPECT_EQ(master.FieldByName(QStringLiteral("GuestName")).toString(), QStringLiteral("Mette Holm"));
}

TEST_F(LetterMaster, TheWritersTitleIsTheOneOfTheTemplatesCountryElseTheGeneralOne)
{
    EXPECT_EQ(TPersonnelFX::SelectUserForLetter(7, kDkk).Title, QStringLiteral("Receptionist"));
    // There is no title for country 47, so the one stored under country 0 is taken.
    EXPECT_EQ(TPersonnelFX::SelectUserForLetter(7, kNok).Title, QStringLiteral("Reception"));
    EXPECT_EQ(TPersonnelFX::SelectUserForLetter(7, kNok).FaxNumberHotel, QStringLiteral("+47 55 00 00 08"));
    // A number without a person gives a result marked as not found, and no error.
    EXPECT_FALSE(TPersonnelFX::SelectUserForLetter(8, kNok).Found);
}

TEST_F(LetterMaster, AConfirmationMergedFromTheReservationGivesTheGoldenText)
{
    // Without the converter the test fails instead of being skipped, so a machine that lacks it
    // cannot pass unnoticed.
    if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty())
        GTEST_FAIL() << "unrtf is missing (scripts/setup.sh installs it)";
    // A scan block repeats its text for each row of the named data set, so the company's two
    // address lines become two paragraphs. Changing this text means changing the golden file too.
    const QByteArray confirmation = QByteArrayLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\f0\\fs22\r\n"
        "<<Master.HotelName>>, <<Master.HotelAddress>>, <<Master.HotelZipcode>> <<Master.HotelCity>>\\par\r\n"
        "<<scan Address>><<Address.Address>>\\par\r\n<<endscan>>"
        "<<Master.ChosenZipCode>> <<Master.ChosenCity>>\\par\r\n"
        "Att.<<Master.ChosenAttentionName>>\\par\r\n"
        "Booking <<Master.ReferenceNumber>> for <<Master.GuestName>>, <<Master.ArrivalDate:\"dd.mm.yyyy\">> "
        "<<Master.ArrivalTime:\"hh:nn\">> to <<Master.DepartureDate:\"dd.mm.yyyy\">>, "
        "<<Master.NumberOfDays>> nights, week <<Master.WeekNo>>\\par\r\n"
        "<<scan SubRes>>Guest <<SubRes.GuestNumber>>: <<SubRes.GuestName>>\\par\r\n<<endscan>>"
        "Total <<Master.ResultPrice>> <<Master.CurrencyCode>>\\par\r\n"
        "<<scan DiscountAll>>Discount <<DiscountAll.Percent>> %: <<DiscountAll.Discount>>\\par\r\n<<endscan>>"
        "<<scan Deposit>>Deposit <<Deposit.Text>> <<Deposit.Amount>>\\par\r\n<<endscan>>"
        "<<scan Payment>>Paid <<Payment.Date:\"dd.mm.yyyy\">> <<Payment.Text>> <<Payment.Amount>>\\par\r\n<<endscan>>"
        "Balance <<Master.FolioBalance>>\\par\r\n"
        "<<Master.UserFirstName>> <<Master.UserLastName>>, <<Master.UserTitle>>\\par\r\n}");
    auto letter = Letter(confirmation);
    TRowSet& master = *letter->DataSet(QStringLiteral("Master"));
    // No room section runs in this test, so its sum is put in by hand before Fill: 2500 less 10 %
    // is 2250, which gives a total of 1500 in the reservation's currency.
    master.Append();
    master.SetFieldByName(QStringLiteral("RoomResultPrice"), QVariant::fromValue(TCurrency::FromInt(2500)));
    master.Post();
    TLetterMaster data(*letter);
    ASSERT_TRUE(data.Fill());
    // The files are checked before the merge writes its output, which UnrtfText then reads from
    // OutFile.
    ASSERT_TRUE(letter->ValidateFiles());
    ASSERT_TRUE(letter->GenerateDocument()) << letter->ErrorMsg.toStdString();
    const TGoldenCase golden(QStringLiteral("documents"), QStringLiteral("letters"));
    EXPECT_TRUE(golden.Matches(UnrtfText(letter->OutFile), QStringLiteral("confirmation.txt")));
}

TEST_F(LetterMaster, ALetterMadeForTheReservationHoldsItsMasterRowItsRoomsAndItsTotals)
{
    if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty())
        GTEST_FAIL() << "unrtf is missing (scripts/setup.sh installs it)";
    // The room of the folio's charge: a double for the two nights at 1,250.00 kroner
    // of the hotel a night.
    db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text) VALUES (1, 'DBL', 'Double')");
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, RoomTypeNumber, Name) VALUES (11, 101, 1, 'Sea view')");
    // One room for two nights at 1250, 2500 in all, the same as the charge on the folio. The line
    // is tied to guest 1 by the row after it; without that the letter would have no room to list.
    db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, BookedTypeNumber, RoomNumber, ArrivalDate, ArrivalTime,"
            " DepartureDate, DepartureTime, NumberOfRooms, Adults, Children1, Children2, Price, TotalPrice)"
            " VALUES (7000, 1, 11, '20240612', '15:30', '20240614', '10:00', 1, 2, 0, 0, :p, :t)",
            P({{"p", kRoomCharge / 2}, {"t", kRoomCharge}}));
    db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (7000, 500, 1)");
    // A person's letter shows the person's own stay in the room.
    db.Exec("UPDATE Reservations SET Adults = 2, Children1 = 0, Children2 = 0, Price = :p, TotalPrice = :t"
            " WHERE ReferenceNumber = 500 AND GuestNumber = 1",
            P({{"p", kRoomCharge / 2}, {"t", kRoomCharge}}));
    // The address scan inside the SubRes scan must start from its first row again for each guest,
    // although the same data set was already run through above.
    const QByteArray document = QByteArrayLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\f0\\fs22\r\n"
        "Booking <<Master.ReferenceNumber>> for <<Master.GuestName>>\\par\r\n"
        "<<scan Address>><<Address.Address>>\\par\r\n<<endscan>>"
        "<<scan Room>><<Room.Pcs>> x <<Room.TypeName>> <<Room.RoomPrice>> (<<Room.TotalPrice>>)\\par\r\n<<endscan>>"
        "<<scan SubRes>><<scan Address>><<Address.Address>>, <<endscan>>guest <<SubRes.GuestNumber>>: "
        "<<SubRes.GuestName>>, <<SubRes.TypeName>>\\par\r\n<<endscan>>"
        "Rooms <<Master.RoomResultPrice>>, total <<Master.ResultPrice>> <<Master.CurrencyCode>>\\par\r\n"
        "<<scan DiscountAll>>Discount <<DiscountAll.Percent>> %: <<DiscountAll.Discount>>\\par\r\n<<endscan>>"
        "Balance <<Master.FolioBalance>>\\par\r\n}");
    TLetterBase letter(101, 1, &Row(AddTemplate(document)), QStringLiteral("en"));
    // InitData does the whole path in one call, the room section included, so no sum is put into
    // the master row by hand as in the test before.
    ASSERT_TRUE(letter.InitData(letter.Template, atCompany, kReference, 1));
    // Recounted: the room in kroner of the reservation (150 the hundred), less the
    // company's 10 %.
    const double rooms = std::round(kRoomCharge / 1.5 * 100) / 100;
    const QVariant result = letter.DataSet(QStringLiteral("Master"))->FieldByName(QStringLiteral("ResultPrice"));
    // The sum here is rounded to whole cents before the discount: 2500 / 1.5 gives 1666.67, and 90
    // % of that is 1500.003. The tolerance covers the gap to an exact 1500.
    EXPECT_NEAR(TCurrency::VarToCurrencyDef(result, {}).ToDouble(), rooms * 0.9, 0.01);
    ASSERT_TRUE(letter.ValidateFiles());
    ASSERT_TRUE(letter.GenerateDocument()) << letter.ErrorMsg.toStdString();
    const TGoldenCase golden(QStringLiteral("documents"), QStringLiteral("letters"));
    EXPECT_TRUE(golden.Matches(UnrtfText(letter.OutFile), QStringLiteral("reservation.txt")));
}

TEST_F(LetterMaster, TheLettersLanguageIsTheSpokenOneThenTheTemplatesCountryThenTheHotels)
{
    struct Case {
        const char* Name;
        int Language;
        int Country;
        bool Translate;
        int DefaultCountry;
        int HotelCountry;
        const char* Locale;
        int TranslationCountry;
    };
    // The order is spoken language, template's country, default country, hotel's country. Language
    // 4 is found but has no code, so the search goes on to Denmark. The default country 90 counts
    // only while translating, and only for a template without a country. The translation country
    // is 0 whenever translation is off.
    const Case cases[] = {
        {"spoken language first", 3, kDkk, false, 0, kNok, "sv_SE", 0},
        {"template's country", 0, kDkk, false, 0, kNok, "da_DK", 0},
        {"a spoken language without code", 4, kDkk, false, 0, kNok, "da_DK", 0},
        {"the default country when translating", 0, 0, true, 90, kNok, "tr_TR", 90},
        {"the default is not read without translation", 0, 0, false, 90, kNok, "nb_NO", 0},
        {"translated to the template's own country", 0, kDkk, true, 90, kNok, "da_DK", kDkk},
        {"the hotel's country last", 0, 0, false, 0, kNok, "nb_NO", 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsTranslateLetterData, c.Translate, 101));
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsLetterTemplateDefaultCountryNumber, c.DefaultCountry, 101));
        db.Exec("UPDATE Customer SET CountryNumber = :c WHERE CustomerNumber = 101", P({{"c", c.HotelCountry}}));
        // Settings and the hotel's row are both held in memory, and the row was changed by SQL.
        // Without the two resets a case could see the values of the one before it.
        THotelSetupTX::CacheClear(true);
        TCustomerFX::ResetSharedHotels();
        // No language is passed to this constructor, unlike in the other tests, so the letter has
        // to find its own.
        TLetterBase letter(101, 1, &Row(AddTemplate("{\\rtf1 x}", c.Country, c.Language)));
        EXPECT_EQ(letter.Locale().name(), QLatin1String(c.Locale)) << c.Name;
        EXPECT_EQ(letter.TranslationCountryNumber(), c.TranslationCountry) << c.Name;
    }
}

} // namespace

} // namespace vendrix
