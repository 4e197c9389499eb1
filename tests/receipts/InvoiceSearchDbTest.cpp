// The invoice search manager on both engines, over a small chain of three hotels
// of which the signed-in user may work in the first two:
//
//   folio  hotel  address (type 1)           note
//   1      1      Hansen, Anne (customer 300) the customer's card is enciphered
//   2      1      Hanssen, Bo
//   3      2      Berg, Hans
//   4      3      Nygaard, Eva               a hotel the user may not work in
//   5      1      Olsen, Ida
//   6      1      Olsen, Jon

#include "core/TextCipher.h"
#include "data/PoolFixture.h"
#include "data/sets/BasicClient.h"
#include "folio/store/FolioFX.h"
#include "receipts/InvoiceMX.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/FolioRestResTableChairsXTabDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/InvoiceTransactionXTabDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/TransactionsDef.h"
#include "settings/HotelList.h"
#include "settings/SettingsFixture.h"
#include "settings/SettingsTable.h"

#include <QTemporaryDir>

namespace vendrix {

namespace {

// Searches six folios through TInvoiceMX: a test sets fields in mx.Criteria(), and Found() calls
// RefreshData and returns the folio numbers in the order of the result. SetUp makes a key file and
// loads its keys before the card number is enciphered, so the stored data and the search use the
// same keys. A hotel has two numbers, its own and that of its customer record, and the folios are
// stored under the second. The hotel ticks live in a row set shared by the fixture and the
// criteria.
const QString kCard = QStringLiteral("120345-6789");

// The user may work in hotels 1 and 2.
class TLoginHotels : public IHotelListProvider {
public:
    static THotelRow Row(int ACustomer, int AHotel)
    {
        THotelRow row;
        row.CustomerNumber = ACustomer;
        row.HotelNumber = AHotel;
        return row;
    }
    QList<THotelRow> Hotels() override { return {Row(11, 1), Row(22, 2), Row(33, 3)}; }
    QList<THotelRow> LoginHotels() override { return {Row(11, 1), Row(22, 2)}; }
    void Reset() override {}
    QString CountryCode(int) override { return {}; }
    QString CurrencyCode(int) override { return {}; }
};

class InvoiceSearch : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        ASSERT_TRUE(keyDir.isValid());
        // The path has to be in the environment before Reload looks for the keys. TearDown removes
        // it and reloads once more, so later tests do not go on with keys from a folder that is
        // gone.
        qputenv("ORVANTA_CIPHER_KEYFILE", keyDir.filePath(QStringLiteral("cipher.ini")).toUtf8());
        ASSERT_TRUE(TCipherKeys::CreateKeyFile(keyDir.filePath(QStringLiteral("cipher.ini"))));
        TCipherKeys::Reload();
        previousHotels = THotelList::SetProvider(std::make_shared<TLoginHotels>());
        CreateSettingsTables(db);
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Transactions(), &c.Folios(), &c.Accounts(), &c.Invoice(), &c.InvoiceTransactionXTab(),
                 &c.ReservationAddress(), &c.Reservations(), &c.Customer(), &c.FolioRestResTableChairsXTab(),
                 &c.ReservationConferenceLine()})
            db.CreateTable(*def);
        THotelSetupTX::CacheClear(true);
        db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME) VALUES (11, 1, 'North'),"
                " (22, 2, 'South'), (33, 3, 'East')");
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, MemberCardNumber)"
                               " VALUES (300, 1, 'Guest', '%1')")
                    .arg(EncryptText(kCard, TCipherKeys::Installed().Current)));
        // Hotel holds the customer number of the hotel: 11, 22 or 33. A Link of 0 is stored as
        // NULL, so only the first address is tied to customer 300 and the enciphered card.
        const struct {
            int Hotel;
            const char* Last;
            const char* First;
            int Link;
        } folios[] = {{11, "Hansen", "Anne", 300}, {11, "Hanssen", "Bo", 0}, {22, "Berg", "Hans", 0},
                      {33, "Nygaard", "Eva", 0},   {11, "Olsen", "Ida", 0},  {11, "Olsen", "Jon", 0}};
        // Each address gets this count as its number, and the folio refers to it. The folio's own
        // number is not given and follows the order of insertion, so the order of the rows above
        // fixes the numbers in all expectations.
        int number = 0;
        for (const auto& f : folios) {
            ++number;
            db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME,"
                                   " LINK) VALUES (%1, 1, '%2', '%3', %4)")
                        .arg(number)
                        .arg(QLatin1String(f.Last), QLatin1String(f.First))
                        .arg(f.Link ? QString::number(f.Link) : QStringLiteral("NULL")));
            db.Exec(QStringLiteral("INSERT INTO Folios (HotelCustomerNumber, OpenFolio, ReservationAddressNumber)"
                                   " VALUES (%1, 1, %2)")
                        .arg(f.Hotel)
                        .arg(number));
        }
        hotels = std::make_unique<TRowSet>(QList<TFieldDef>{
            TFieldDef{"HotelNumber", ftInteger}, TFieldDef{"Name", ftString, 60}, TFieldDef{"Checked", ftInteger}});
        // All three hotels start without a tick, and a search with nothing ticked covers every
        // hotel.
        for (int hotel : {1, 2, 3})
            hotels->LoadRow({hotel, QStringLiteral("Hotel %1").arg(hotel), 0});
        mx.Criteria().SelectedHotels.SetCheckedHotels(hotels.get());
    }

    void TearDown() override
    {
        THotelList::SetProvider(previousHotels);
        qunsetenv("ORVANTA_CIPHER_KEYFILE");
        TCipherKeys::Reload();
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // The folio numbers found, in the result's order.
    QStringList Found()
    {
        // A refresh that returns false and a search without hits both give an empty list, so an
        // expected {} does not tell them apart.
        QStringList folios;
        if (!mx.RefreshData())
            return folios;
        TBasicClient& rows = mx.Result();
        for (rows.First(); !rows.Eof(); rows.Next())
            folios << rows.FieldByName(QStringLiteral("FolioNumber")).toString();
        return folios;
    }

    QTemporaryDir keyDir;
    std::shared_ptr<IHotelListProvider> previousHotels;
    // The criteria are given a bare pointer to this row set. It is declared before mx and is
    // therefore destroyed after it.
    std::unique_ptr<TRowSet> hotels;
    TInvoiceMX mx;
};

} // namespace

// hans finds Hansen and Hanssen, folios 1 and 2, but not Hans Berg, because text without a comma
// is compared with last names alone. Hansen, Anne asks for a first name beginning with Hansen and
// a last name beginning with Anne, which no address here has.
TEST_F(InvoiceSearch, TheNameFieldSearchesLastNamesOrSplitsFirstAndLastAtAComma)
{
    struct Case {
        const char* NameArr;
        const char* FirstName;
        QStringList Expected;
    };
    const Case cases[] = {
        {"hans", "", {"2", "1"}},    // one word: last names by prefix, newest folio first
        {"HANSS", "", {"2"}},        // in any case
        {"Anne, Hansen", "", {"1"}}, // first name before the comma, last name after it
        {"Hans, Berg", "", {"3"}},   // the first name matches by prefix too
        {"Hansen, Anne", "", {}},    // the order counts
        {"Olsen", "J", {"6"}},       // a first name of its own: no split
        {"Olsen, Jon", "Ida", {}},   // the comma is then part of the last name
        {"", "Bo", {"2"}},           // the first name alone
    };
    for (const Case& c : cases) {
        mx.Criteria().Reset();
        mx.Criteria().NameArr = QLatin1String(c.NameArr);
        mx.Criteria().FirstName = QLatin1String(c.FirstName);
        EXPECT_EQ(Found(), c.Expected) << c.NameArr << " / " << c.FirstName;
    }
}

// Exist tells whether the criteria hold anything to search by. Folio type, address type and amount
// kind do not count alone, and an amount counts only together with a kind. Number fields differ in
// what counts as unset: guest 0 is a criterion because -1 is the empty value, folio -3 is one too,
// but customer -1 is not. Texts count once something is left beside commas, semicolons and blanks.
TEST_F(InvoiceSearch, ExistNeedsACriterionToGoOn)
{
    struct Case {
        const char* Why;
        std::function<void(TCriteriaInvoice&)> Set;
        bool Expected;
    };
    const TCurrency five = *TCurrency::FromString(QStringLiteral("5"));
    const std::vector<Case> cases = {
        {"nothing after Reset (guest -1)", [](TCriteriaInvoice&) {}, false},
        {"guest 0", [](TCriteriaInvoice& c) { c.GuestNumber = 0; }, true},
        {"folio type alone", [](TCriteriaInvoice& c) { c.FolioType = ftInvoice; }, false},
        {"address type alone", [](TCriteriaInvoice& c) { c.CustomerType = atCompany; }, false},
        {"an amount without an amount kind", [=](TCriteriaInvoice& c) { c.AmountMax = five; }, false},
        {"an amount kind without an amount", [](TCriteriaInvoice& c) { c.AmountTypeSet = {satPayment}; }, false},
        {"an amount with its kind",
         [=](TCriteriaInvoice& c) {
             c.AmountTypeSet = {satPayment};
             c.AmountMin = five;
         },
         true},
        {"an end date", [](TCriteriaInvoice& c) { c.EndDate = QDate(2026, 1, 1).startOfDay(); }, true},
        {"a negative folio number", [](TCriteriaInvoice& c) { c.FolioNumber = -3; }, true},
        {"a customer number below 1", [](TCriteriaInvoice& c) { c.CustomerNumber = -1; }, false},
        {"wares", [](TCriteriaInvoice& c) { c.WareCSV = QStringLiteral("9"); }, true},
        {"a lone comma as the name", [](TCriteriaInvoice& c) { c.NameArr = QStringLiteral(","); }, false},
        {"separators as the name", [](TCriteriaInvoice& c) { c.NameArr = QStringLiteral(" , ; "); }, false},
        {"separators as the first name", [](TCriteriaInvoice& c) { c.FirstName = QStringLiteral(";"); }, false},
        {"a ware list of commas", [](TCriteriaInvoice& c) { c.WareCSV = QStringLiteral(",,"); }, false},
        {"a comma beside a name", [](TCriteriaInvoice& c) { c.NameArr = QStringLiteral("Anne,"); }, true},
    };
    for (const Case& c : cases) {
        // A new object for each case, so a field set by one row cannot make the next one pass.
        TCriteriaInvoice criteria;
        c.Set(criteria);
        EXPECT_EQ(criteria.Exist(), c.Expected) << c.Why;
    }
}

// Going from folio 5 to folio 6 leaves the text of the statement as it was, so the number is not
// written into it. Earlier statements are not found again: clearing the name brings back the shape
// of the first search, yet the count of builds goes from 2 to 3.
TEST_F(InvoiceSearch, ASearchOfTheSameShapeReusesItsStatementAndChangesOnlyTheValue)
{
    mx.Criteria().FolioNumber = 5;
    EXPECT_EQ(Found(), QStringList{"5"});
    const QStringList statement = mx.Query().SelectSQL().Lines();
    mx.Criteria().FolioNumber = 6;
    EXPECT_EQ(Found(), QStringList{"6"});
    EXPECT_EQ(mx.StatementBuilds(), 1);
    EXPECT_EQ(mx.Query().SelectSQL().Lines(), statement);
    // A criterion that comes into use changes the shape; one that goes out of use
    // changes it back.
    mx.Criteria().NameArr = QStringLiteral("Olsen");
    EXPECT_EQ(Found(), QStringList{"6"});
    EXPECT_EQ(mx.StatementBuilds(), 2);
    mx.Criteria().NameArr.clear();
    mx.Criteria().FolioNumber = 1;
    EXPECT_EQ(Found(), QStringList{"1"});
    EXPECT_EQ(mx.StatementBuilds(), 3);
    // Reset asks for a new statement even of the same shape.
    mx.Criteria().Reset();
    mx.Criteria().FolioNumber = 2;
    EXPECT_EQ(Found(), QStringList{"2"});
    EXPECT_EQ(mx.StatementBuilds(), 4);
}

// The second search runs when hotels were ticked and gave nothing. It ticks the login's hotels, 1
// and 2, and they stay ticked afterwards. For Nygaard with hotel 1 ticked it still finds nothing,
// since folio 4 belongs to hotel 3. With hotel 3 ticked the first search finds that folio, so the
// ticks remain as they were.
TEST_F(InvoiceSearch, NothingInTheTickedHotelsSearchesTheLoginsHotelsNeverAllHotels)
{
    struct Case {
        const char* Why;
        const char* Ticked;
        const char* Name;
        QStringList Expected;
        const char* TickedAfter;
    };
    const Case cases[] = {
        {"found in a login hotel the user did not tick", "3", "Berg", {"3"}, "1,2"},
        {"found only in a hotel the user may not work in", "1", "Nygaard", {}, "1,2"},
        {"found in the ticked hotel: no second search", "3", "Nygaard", {"4"}, "3"},
        {"nothing ticked searches every hotel, as before", "", "Nygaard", {"4"}, ""},
    };
    for (const Case& c : cases) {
        // A case before may have left hotels 1 and 2 ticked in this row set, so the ticks are
        // cleared before the new ones are set.
        for (hotels->First(); !hotels->Eof(); hotels->Next()) {
            hotels->Edit();
            hotels->SetFieldByName(QStringLiteral("Checked"), 0);
            hotels->Post();
        }
        mx.Criteria().Reset();
        mx.Criteria().SelectedHotels.SetHotelNumbersSelected(QLatin1String(c.Ticked));
        mx.Criteria().NameArr = QLatin1String(c.Name);
        EXPECT_EQ(Found(), c.Expected) << c.Why;
        EXPECT_EQ(mx.Criteria().SelectedHotels.HotelNumbersSelected(), QLatin1String(c.TickedAfter)) << c.Why;
    }
}

// The source has other dates and another receipt number than the target, so one copied across
// would show. The name, the folio and guest numbers and the date types do come across.
// ReloadSearch is true afterwards although the source has it false.
TEST_F(InvoiceSearch, AssignKeepsTheTargetsDatesReceiptAndHotels)
{
    TCriteriaInvoice source;
    source.NameArr = QStringLiteral("Olsen");
    source.FolioNumber = 6;
    source.GuestNumber = 0;
    source.PkInvoice = 77;
    source.BeginDate = QDate(2026, 5, 1).startOfDay();
    source.EndDate = QDate(2026, 5, 31).startOfDay();
    source.DateTypeSet = {sdtInvoice};
    source.ReloadSearch = false;
    TCriteriaInvoice target;
    target.BeginDate = QDate(2026, 1, 1).startOfDay();
    target.EndDate = QDate(2026, 1, 2).startOfDay();
    target.PkInvoice = 5;
    target.Assign(source);
    EXPECT_EQ(target.NameArr, "Olsen");
    EXPECT_EQ(target.FolioNumber, 6);
    EXPECT_EQ(target.GuestNumber, 0);
    EXPECT_EQ(target.DateTypeSet, source.DateTypeSet);
    EXPECT_EQ(target.BeginDate, QDate(2026, 1, 1).startOfDay());
    EXPECT_EQ(target.EndDate, QDate(2026, 1, 2).startOfDay());
    EXPECT_EQ(target.PkInvoice, 5);
    EXPECT_TRUE(target.ReloadSearch);
}

TEST_F(InvoiceSearch, PersonalIdsAreDecipheredWithTheKeyFileAndMaskedWithoutTheRight)
{
    const QString stored = EncryptText(kCard, TCipherKeys::Installed().Current);
    // If the built-in key opened the text as well, the test could pass without the key file being
    // used; this rules that out.
    ASSERT_NE(DecryptText(stored, TCipherKeys::Defaults().Current), kCard) << "the built-in key must not fit";
    mx.VisibleFieldNames = QStringLiteral("CprNo");
    mx.Criteria().CustomerNumber = 300;
    for (const bool right : {true, false}) {
        // The right is given as a function and set before the refresh, whose result then holds
        // either the readable number or the mask text.
        mx.MayViewPersonalIds = [=] { return right; };
        ASSERT_TRUE(mx.RefreshData());
        // Customer 300 leads to folio 1 through the LINK of its address.
        EXPECT_EQ(mx.FolioNumber(), 1);
        EXPECT_EQ(mx.Result().FieldByName(QStringLiteral("CprNo")).toString(), right ? kCard : TSettingsTable::MaskText)
            << right;
        EXPECT_FALSE(mx.Result().Modified()) << "the shown text is no change to write back";
    }
}

// A stored number may be enciphered with the current key, enciphered with the legacy key, or
// plain, and the full number typed must find the enciphered ones under both keys. Blanks around it
// do not matter. Enciphered numbers match only as a whole while plain ones match by their
// beginning, so 120345 finds the last case and not the one before it.
TEST_F(InvoiceSearch, AnEncipheredPersonalIdIsFoundByTheNumberTypedUnderEitherKey)
{
    const TCipherKeys keys = TCipherKeys::Installed();
    // If both keys gave the same text, the legacy case would prove nothing that the first case
    // does not.
    ASSERT_NE(EncryptText(kCard, keys.Current), EncryptText(kCard, keys.Legacy));
    struct Case {
        const char* Why;
        QString Stored;
        QString Typed;
        QStringList Expected;
    };
    const Case cases[] = {
        {"under the current key", EncryptText(kCard, keys.Current), kCard, {"1"}},
        {"typed between blanks", EncryptText(kCard, keys.Current), QLatin1Char(' ') + kCard + QLatin1Char(' '), {"1"}},
        {"an older row, under the legacy key", EncryptText(kCard, keys.Legacy), kCard, {"1"}},
        {"another number", EncryptText(kCard, keys.Current), QStringLiteral("120345-6780"), {}},
        {"an enciphered number is found whole, not by its beginning",
         EncryptText(kCard, keys.Current),
         QStringLiteral("120345"),
         {}},
        {"a number stored as typed is found by its beginning", kCard, QStringLiteral("120345"), {"1"}},
    };
    for (const Case& c : cases) {
        // The same customer row is rewritten for each case, so folio 1 is the only one that can be
        // found.
        db.Exec(QStringLiteral("UPDATE Customer SET MemberCardNumber = '%1' WHERE CustomerNumber = 300").arg(c.Stored));
        mx.Criteria().Reset();
        mx.Criteria().CprNo = c.Typed;
        EXPECT_EQ(Found(), c.Expected) << c.Why;
    }
}

} // namespace vendrix
