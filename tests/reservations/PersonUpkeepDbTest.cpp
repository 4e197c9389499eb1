// The upkeep of reservation 500's persons on both engines: prices moved to the
// currency's new rate unless the rates agree or something is posted, the
// cancel-by time and guarantee from the product's policy, and the prices of the
// persons sharing a room line.

#include "MainReservationFixture.h"
#include "data/SqlFunctions.h"
#include "folio/procedures/GetTransactionCount.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/GuaranteeCancelPolicyDef.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/InvoiceTransactionXTabDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/TransactionsDef.h"
#include "core/ServicePoint.h"
#include "reservations/ReservationArrangements.h"
#include "schema/defs/CustomerFieldsPerHotelDef.h"
#include "settings/HotelSetupTX.h"
#include "types/AddressType.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Adds to the main reservation fixture the tables and the SQL function that the upkeep of persons
// needs. The tests mostly write the stored rows straight with SQL, open the persons with
// OpenPersons, move to one guest, call one method on the set, save with SavePersons and read the
// rows back. The values compared are then those that reached the database, not those still held in
// the set.
class PersonUpkeep : public TMainReservationTest {
protected:
    static void SetUpTestSuite()
    {
        // Registered ahead of the base set-up, so that the function is already in the registry
        // when that set-up runs.
        TSqlFunctionRegistry::Register(GetTransactionCountFunction());
        TMainReservationTest::SetUpTestSuite();
    }
    void SetUp() override
    {
        TMainReservationTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Countries(), &c.Folios(), &c.Transactions(), &c.InvoiceTransactionXTab(), &c.Invoice(),
                 &c.GuaranteeCancelPolicy(), &c.ReservationConferenceLine(), &c.Products()})
            db.CreateTable(*def);
        // PostgreSQL needs the function as an object of the database, so its create script runs
        // for each test after the tables. For the other engine the registration above is the only
        // step taken here.
        if (TTestDatabase::UsePostgres())
            db.Exec(GetTransactionCountFunction().PostgreSQLCreate);
    }
    // Reads one stored column of a guest as a number. A NULL comes back as 0, because an empty
    // QVariant converts to 0; the rate cases below count on this where no rate was ever stored.
    double Stored(int AGuest, const char* AColumn)
    {
        return StoredRow(AGuest, QString::fromLatin1(AColumn)).toDouble();
    }
};

} // namespace

// Each case on its own currency, so that no rate read before is taken again.
TEST_F(PersonUpkeep, PricesMoveToTheNewRateOnlyWhenItDiffersAndNothingIsPosted)
{
    // The new price is the old one divided by the old rate and multiplied by the new: 100 / 200 ×
    // 50 = 25. A missing old rate is taken as 100, so NULL followed by 200 gives 100 / 100 × 200 =
    // 200, while NULL followed by 100 counts as an equal rate and changes nothing.
    const struct {
        const char* Why;
        QVariant LastRate;
        int LatestRate;
        bool Posted;
        double Price; // afterwards, from 100: 100 / the old rate × the new
        // The latest rate is stored only together with a conversion. The posted case keeps its
        // 100, and the first case keeps its NULL, which Stored reads as 0.
        double LastRateAfter;
    } cases[] = {
        {"no rate kept counts as 100", QVariant(), 100, false, 100, 0},
        {"a new rate converts", 100, 200, false, 200, 200},
        {"a lower rate", 200, 50, false, 25, 50},
        {"a posted reservation keeps its prices", 100, 200, true, 100, 100},
        {"no rate kept, then 200", QVariant(), 200, false, 200, 200},
    };
    int currency = 0;
    for (const auto& c : cases) {
        // The Countries rows of earlier cases are not deleted, so a number used twice would also
        // meet the rate of the case before.
        ++currency;
        // Takes away the posting of the case before. Without this the last case would still count
        // as posted and keep its price of 100 instead of reaching 200.
        db.Exec("DELETE FROM Transactions");
        db.Exec("DELETE FROM Folios");
        // Puts every row of the reservation back to the same start. The total is four times the
        // price, which is why the checks below expect four times the converted price.
        db.Exec("UPDATE Reservations SET Price = 100, TotalPrice = 400, Currency = :c, LastCurrencyRate = :r"
                " WHERE ReferenceNumber = 500",
                P({{"c", currency}, {"r", c.LastRate}}));
        db.Exec("UPDATE ReservationRoomline SET Price = 100");
        // The latest rate is the value in CurrencyProduct of the currency's Countries row.
        db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CurrencyProduct) VALUES (:c, 0, :r)",
                P({{"c", currency}, {"r", c.LatestRate}}));
        if (c.Posted) {
            // The folio belongs to guest 1, while the method is called with the head as the
            // current row. One posting on any guest's folio is thus shown to hold back the prices
            // of the whole reservation.
            db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
                    " VALUES (7, 0, 1, 500, 1)");
            db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                    " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment,"
                    " Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
                    " WareNumber) VALUES (50, 1, :w, 1, 1, 7, 1, 0, 1, 0, 1, 10, :w, 1, 'x', 1, 1)",
                    P({{"w", QDateTime(QDate(2024, 5, 1), QTime(12, 0))}}));
        }
        TReservationPerson& set = OpenPersons();
        ASSERT_TRUE(set.GotoGuest(0));
        // The result is true in the cases without a conversion as well, so it does not tell a
        // caller whether prices were moved.
        EXPECT_TRUE(set.UpdatePricesWithNewCurrencyRate()) << c.Why;
        SavePersons();
        // The head was current during the call; guest 2 shows that the other rows are converted in
        // the same run.
        for (int guest : {0, 2}) {
            EXPECT_DOUBLE_EQ(Stored(guest, "Price"), c.Price) << c.Why << ", guest " << guest;
            EXPECT_DOUBLE_EQ(Stored(guest, "TotalPrice"), c.Price * 4) << c.Why << ", guest " << guest;
            EXPECT_DOUBLE_EQ(Stored(guest, "LastCurrencyRate"), c.LastRateAfter) << c.Why << ", guest " << guest;
        }
        // Reservation 500's lines 1 to 4; line 10 is reservation 600's.
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ReservationRoomline WHERE LINENUMBER <= 4 AND Price = %1")
                            .arg(c.Price)),
                  4)
            << c.Why << ": the room lines alike, the shared line 3 once";
        // This tells something in the three cases whose price moves, to 200, 25 and 200. In the
        // other two an untouched line and a converted one would both hold 100.
        EXPECT_EQ(
            Count(QStringLiteral("SELECT COUNT(*) FROM ReservationRoomline WHERE LINENUMBER = 10 AND Price = 100")), 1)
            << c.Why;
    }
}

// The cancel-by time is the row's arrival less CancelDay, at the clock time of CancelByTime: 1 May
// less 2 days is 29 April, 18:00. The policy is found through the product on the row and applies
// only with the chain setting on; if either is missing, both columns keep what they held.
TEST_F(PersonUpkeep, TheProductsPolicySetsTheCancelByTimeAndGuarantee)
{
    // Product 11's policy: two days before arrival at 18:00, guaranteed by card.
    db.Exec("INSERT INTO Products (ProductNumber, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite)"
            " VALUES (11, 0, 0, 0, 0), (12, 0, 0, 0, 0)");
    // The policy's period, April to June, covers the arrival on 1 May. CancelByTime is stored as a
    // full date and time on 30 December 1899, the zero day of OLE dates, and only its 18:00 shows
    // up in the result.
    db.Exec("INSERT INTO GuaranteeCancelPolicy (Id, FK_ProductNumber, StartDate, EndDate, CancelDay, CancelByTime,"
            " GuaranteeType) VALUES (1, 11, :s, :e, 2, :t, 1)",
            P({{"s", QDateTime(QDate(2024, 4, 1), QTime(0, 0))},
               {"e", QDateTime(QDate(2024, 6, 30), QTime(0, 0))},
               {"t", QDateTime(QDate(1899, 12, 30), QTime(18, 0))}}));
    const struct {
        const char* Why;
        bool ChainLoyalty;
        int Product;
        bool Set;
    } cases[] = {
        {"a chain hotel with a policy", true, 11, true},
        {"no chain hotel", false, 11, false},
        {"no policy for the product", true, 12, false},
    };
    for (const auto& c : cases) {
        // The head gets the product as well, so the later check that it stays empty is not met
        // merely because it has no policy. Clearing both columns keeps the first case's result
        // from passing for that of a later one.
        db.Exec("UPDATE Reservations SET CancelByDate = NULL, GuaranteeType = 0, ProductNumber = :p"
                " WHERE ReferenceNumber = 500",
                P({{"p", c.Product}}));
        // The setting outlasts a case, so each case writes its own value. A failed write ends the
        // test, as the expectations would then mean nothing.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsIsBestWestern, c.ChainLoyalty, 0));
        TReservationPerson& set = OpenPersons();
        ASSERT_TRUE(set.GotoGuest(1));
        // Works on the current row, guest 1, and changes only the set; the database sees it after
        // SavePersons.
        set.SetCancelAndQuaranteeCode();
        SavePersons();
        if (c.Set) {
            EXPECT_EQ(StoredRow(1, QStringLiteral("CancelByDate")).toDateTime().toString(Qt::ISODate).toStdString(),
                      QDateTime(QDate(2024, 4, 29), QTime(18, 0)).toString(Qt::ISODate).toStdString())
                << c.Why << ": two days before the arrival on 1 May";
            EXPECT_EQ(StoredRow(1, QStringLiteral("GuaranteeType")).toInt(), 1) << c.Why;
        } else {
            EXPECT_TRUE(StoredRow(1, QStringLiteral("CancelByDate")).isNull()) << c.Why;
            EXPECT_EQ(StoredRow(1, QStringLiteral("GuaranteeType")).toInt(), 0) << c.Why;
        }
        EXPECT_TRUE(StoredRow(0, QStringLiteral("CancelByDate")).isNull()) << c.Why << ": the head is not touched";
    }
}

// The method adds up Price and TotalPrice of the persons linked to a line and hands the sums back
// through its two reference parameters. It only reads, so one open set serves all the cases.
TEST_F(PersonUpkeep, TheLinkedPricesAreThoseOfTheLinesPersons)
{
    // Guests 2 and 3 share line 3, guest 1 is alone on line 4.
    db.Exec("UPDATE Reservations SET Price = 70, TotalPrice = 280 WHERE ReferenceNumber = 500 AND GuestNumber = 2");
    // 125 is not four times 30, so a total worked out from the price and the nights would differ
    // from the stored one that has to be summed.
    db.Exec("UPDATE Reservations SET Price = 30, TotalPrice = 125 WHERE ReferenceNumber = 500 AND GuestNumber = 3");
    TReservationPerson& set = OpenPersons();
    ASSERT_TRUE(set.GotoGuest(1));
    const struct {
        int Line;
        double First, Total;
    } cases[] = {{3, 70 + 30, 280 + 125}, {4, 100, 400}, {9, 0, 0}};
    for (const auto& c : cases) {
        // Started at -1, a value no case expects, so that a parameter left unwritten is noticed,
        // above all for the line without persons.
        TCurrency first = TCurrency::FromInt(-1), total = TCurrency::FromInt(-1);
        set.GetTotalPriceForLinked(c.Line, first, total);
        EXPECT_EQ(first, TCurrency::FromDouble(c.First)) << "line " << c.Line;
        EXPECT_EQ(total, TCurrency::FromDouble(c.Total)) << "line " << c.Line;
        // Summing has to look at other guests' rows, so the method must come back to the row the
        // caller stood on.
        EXPECT_EQ(set.GuestNumber(), 1) << "the current person stays";
    }
}

} // namespace vendrix

namespace vendrix {

// Product 21 replaces the others: on a person its row alone, on the head every
// row and then the head's room lines; product 0 changes nothing.
TEST_F(PersonUpkeep, AReplacedProductGoesToThePersonOrToEveryRowAndTheHeadsLines)
{
    // Gives the pricing a rate for product 21, the product put in. Only the product numbers are
    // compared below, not the prices that follow from them.
    const std::shared_ptr<TFlatRatePricing> rates = FlatRates();
    rates->Rates.insert(21, TCurrency::FromInt(10));
    const struct {
        const char* Why;
        int Guest, Product;
        QList<int> Rows; // the guests with product 21 afterwards
        int Lines;       // reservation 500's lines with product 21 afterwards
    } cases[] = {
        {"a person", 2, 21, {2}, 0},
        {"the head", 0, 21, {0, 1, 2, 3}, 4},
        {"product 0", 0, 0, {}, 0},
    };
    for (const auto& c : cases) {
        // Without this reset the 21s of the head's case would still be there for product 0, where
        // none is expected.
        db.Exec("UPDATE Reservations SET ProductNumber = 11 WHERE ReferenceNumber = 500");
        db.Exec("UPDATE ReservationRoomline SET ProductNumber = 11");
        TReservationPerson& set = OpenPersons();
        ASSERT_TRUE(set.GotoGuest(c.Guest));
        set.ReplaceAllProducts(c.Product, TCurrency(), TCurrency());
        // For the head the replacement reaches all four rows, and the caller must still find its
        // own row current afterwards.
        EXPECT_EQ(set.GuestNumber(), c.Guest) << c.Why << ": the current row stays";
        SavePersons();
        // Filled in guest order, so the expected lists in the table must be written in ascending
        // order too.
        QList<int> rows;
        for (int guest : {0, 1, 2, 3})
            if (StoredRow(guest, QStringLiteral("ProductNumber")).toInt() == 21)
                rows << guest;
        EXPECT_EQ(rows, c.Rows) << c.Why;
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ReservationRoomline WHERE LINENUMBER <= 4"
                                       " AND ProductNumber = 21")),
                  c.Lines)
            << c.Why;
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ReservationRoomline WHERE LINENUMBER = 10"
                                       " AND ProductNumber = 21")),
                  0)
            << c.Why << ": another reservation's line";
    }
}

} // namespace vendrix

namespace vendrix {

namespace {

// Stands in for the arrangement service: it makes no arrangement and only notes the room type each
// call carries, in the order of the calls.
class TRecordedArrangements : public TNoReservationArrangements {
public:
    QList<int> RoomTypes;
    void GenerateArrangement(TGenerateArrangementParams& AParams) override { RoomTypes << AParams.RoomTypeNumber; }
};

} // namespace

// Guest 2's line 3 books a double and holds room 102, a single: the room's type;
// guest 1's line 4 has no room: its booked suite.
TEST_F(PersonUpkeep, TheArrangementIsMadeForTheRoomsTypeOrTheBookedOne)
{
    // Differs from type 12 of guest 2's room, so the two sources of the type can be told apart in
    // the recorded list.
    db.Exec("UPDATE ReservationRoomline SET BookedTypeNumber = 21 WHERE LINENUMBER = 4");
    const auto recorded = std::make_shared<TRecordedArrangements>();
    TServiceInstall<TReservationArrangements, IReservationArrangements> installed{recorded};
    TReservationPerson& set = OpenPersons();
    // Guest 2 goes first, which fixes the expected order: 12 from the room held, then 21 from the
    // booking.
    for (int guest : {2, 1}) {
        ASSERT_TRUE(set.GotoGuest(guest));
        // Fresh for each guest, so that the type found for guest 2 cannot be carried into guest
        // 1's call.
        TGenerateArrangementParams params;
        set.GenerateArrangement(params);
    }
    EXPECT_EQ(recorded->RoomTypes, (QList<int>{12, 21}));
    // This set is never opened and has no current person. The call must end before it reaches the
    // service, so the list keeps its two entries.
    TReservationPerson closed;
    TGenerateArrangementParams params;
    closed.GenerateArrangement(params);
    EXPECT_EQ(recorded->RoomTypes.size(), 2) << "nothing for a closed set";
}

// The head's address belongs to customer 900, whose terms at hotel 1 give the
// provision; without mixed resources nothing is taken.
TEST_F(PersonUpkeep, TheAddressTakesItsCustomersProvisionOfTheHotel)
{
    db.CreateTable(OrvantaDef().CustomerFieldsPerHotel());
    db.Exec(
        "UPDATE ReservationAddress SET LINK = 900, PROVISIONTYPE = 0, PROVISIONRATE = NULL WHERE AddressNumber = 71");
    // The column filled in the customer's terms decides the kind, and its value becomes the rate:
    // ProvisionBill = 12 gives ptBill and 12. A customer without a row for the hotel clears the
    // earlier provision to ptNone and 0, whereas with the setting off the earlier ptNetto and 99
    // stay.
    const struct {
        const char* Why;
        bool Mixed;
        const char* Terms; // the customer's columns at hotel 1, or none
        int Type;
        double Rate;
    } cases[] = {
        {"a bill provision", true, "ProvisionBill = 12", int(ptBill), 12},
        {"an account provision", true, "ProvisionAccount = 7", int(ptAccount), 7},
        {"a restaurant provision", true, "ProvisionRestaurant = 3", int(ptRestaurant), 3},
        {"no terms at the hotel", true, nullptr, int(ptNone), 0},
        {"no mixed resources: the one from before stays", false, "ProvisionBill = 12", int(ptNetto), 99},
    };
    for (const auto& c : cases) {
        db.Exec("DELETE FROM CustomerFieldsPerHotel");
        // A provision from before, which the customer's terms replace.
        db.Exec("UPDATE ReservationAddress SET PROVISIONTYPE = 1, PROVISIONRATE = 99 WHERE AddressNumber = 71");
        if (c.Terms) {
            // The row is inserted with its keys alone and the one column set afterwards, so the
            // other provision columns stay unset and cannot compete with it.
            db.Exec("INSERT INTO CustomerFieldsPerHotel (CustomerNumber, HotelNumber) VALUES (900, 1)");
            db.Exec(QStringLiteral("UPDATE CustomerFieldsPerHotel SET %1").arg(QString::fromLatin1(c.Terms)));
        }
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBookMixedResourcesEnabled, c.Mixed, 0));
        TReservationPerson& set = OpenPersons();
        ASSERT_TRUE(set.GotoGuest(0));
        TReservationAddress& address = set.Address();
        ASSERT_EQ(address.CustomerLink(), 900) << c.Why;
        // UpdateProvision writes into the address's current record, so it stands between Edit and
        // Post; SavePersons then brings the change to the database.
        address.Edit();
        set.UpdateProvision(1);
        address.Post();
        SavePersons();
        // Count serves here to read a single whole number, the stored kind, not to count rows.
        EXPECT_EQ(Count(QStringLiteral("SELECT PROVISIONTYPE FROM ReservationAddress WHERE AddressNumber = 71")),
                  c.Type)
            << c.Why;
        // A rate cleared to NULL and one set to 0 are read alike, which the case without terms
        // allows.
        QSqlQuery rate = db.Exec(QStringLiteral("SELECT COALESCE(PROVISIONRATE, 0) FROM ReservationAddress"
                                                " WHERE AddressNumber = 71"));
        ASSERT_TRUE(rate.next());
        EXPECT_DOUBLE_EQ(rate.value(0).toDouble(), c.Rate) << c.Why;
    }
}

} // namespace vendrix

namespace vendrix {

// A name-list person whose stay changed is priced again at its post: each used
// period over its own nights, a typed price times the nights; a child's row, the
// head's and a stay the products cannot price keep their prices.
TEST_F(PersonUpkeep, AChangedStayIsPricedAgainAtThePost)
{
    // Three different rates make it visible in the total which product priced which nights.
    const std::shared_ptr<TFlatRatePricing> rates = FlatRates();
    rates->Rates.insert(11, TCurrency::FromInt(10));
    rates->Rates.insert(12, TCurrency::FromInt(20));
    rates->Rates.insert(13, TCurrency::FromInt(30));
    using P = TReservationPerson;
    // The nights run from arrival to departure, the departure day left out: 1 to 4 March is three
    // nights, 3 × 100 = 300, and 1 to 6 May is five, 5 × 10 = 50. Starting from 100 and 400, a row
    // that must not be priced again shows exactly these two figures afterwards.
    const struct {
        const char* Why;
        int Guest;
        std::function<void(P&)> Change;
        double Price, Total;
    } cases[] = {
        {"a typed price, 1 to 4 March", 2,
         [](P& p) {
             // Marks the first period's price as typed, so the 100 is kept and multiplied by the
             // new nights instead of being replaced by product 11's rate of 10.
             p.SetPeriodPriceOverwritten(1, true);
             p.SetArrivalDate(QDate(2024, 3, 1));
             p.SetDepartureDate(QDate(2024, 3, 4));
         },
         100, 300},
        {"priced from the product, five nights", 2, [](P& p) { p.SetDepartureDate(QDate(2024, 5, 6)); }, 10, 50},
        {"three periods, the last longer", 2,
         [](P& p) {
             // The second period starts on day 3 of the stay and the third on day 4. Of the five
             // nights two fall to the first, one to the second and two to the third: 20 + 20 + 60
             // = 100.
             p.SetDay(2, 3);
             p.SetDay(3, 4);
             p.SetDepartureDate(QDate(2024, 5, 6));
         },
         100, 10 * 2 + 20 * 1 + 30 * 2},
        {"a child's row", 2,
         [](P& p) {
             // With no adult and one child the row counts as a child's, and the longer stay leaves
             // its prices alone.
             p.SetAdults(0);
             p.SetChildren1(1);
             p.SetDepartureDate(QDate(2024, 5, 6));
         },
         100, 400},
        {"the head", 0, [](P& p) { p.SetDepartureDate(QDate(2024, 5, 6)); }, 100, 400},
        {"a product without a price", 2,
         [](P& p) {
             // Product 99 has no rate in the table above, so there is nothing to price the longer
             // stay with and the old prices stay.
             p.SetProductNumber(99);
             p.SetDepartureDate(QDate(2024, 5, 6));
         },
         100, 400},
    };
    for (const auto& c : cases) {
        // Also clears the period days, or the three periods would carry over into the cases after
        // them.
        db.Exec("UPDATE Reservations SET ArrivalDate = '20240501', DepartureDate = '20240505', Price = 100,"
                " TotalPrice = 400, PriceOverwritten = 0, Adults = 1, Children1 = 0, ProductNumber = 11,"
                " Day2 = NULL, Day3 = NULL, Day4 = NULL WHERE ReferenceNumber = 500");
        TReservationPerson& set = OpenPersons();
        ASSERT_TRUE(set.GotoGuest(c.Guest));
        set.Edit();
        c.Change(set);
        // The new pricing happens inside this call; the changes before it only set the fields and
        // mark the stay as changed.
        set.Post();
        // The mark is cleared for a person even where the prices were kept, as for the child's row
        // and the product without a rate. The head's mark is still set after its post.
        EXPECT_EQ(set.PersonStayChanged(), c.Guest == 0) << c.Why << ": a person's post clears the mark";
        SavePersons();
        EXPECT_DOUBLE_EQ(Stored(c.Guest, "Price"), c.Price) << c.Why;
        EXPECT_DOUBLE_EQ(Stored(c.Guest, "TotalPrice"), c.Total) << c.Why;
    }
}

} // namespace vendrix
