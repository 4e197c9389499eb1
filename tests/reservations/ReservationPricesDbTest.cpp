// The prices, fees, credit and counts of a reservation on a database, and the
// day price of its room booking lines with a pricing procedure of the test's own.

#include "FolioReservationFixture.h"
#include "data/sets/StoredProc.h"
#include "reservations/ReservationFX.h"

#include "support/ProductPricesDayStandIn.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Adds the fee ware to the folio fixture; a test calls FeeWare before it asks for a total or a
// cancellation fee that depends on it.
class ReservationPrices : public TFolioReservationTest {
protected:
    // The fee ware, priced in percent or as an amount.
    void FeeWare(bool APercent)
    {
        // Ware and group numbers are fixed at 90 and 9, so a test that calls this twice empties
        // both tables in between. The ware's own price is 0: the size of the fee comes from the
        // reservation's CancellationPercent.
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber) VALUES (9, 4, 1)");
        db.Exec("INSERT INTO Ware (WareNumber, WareName, Price, PriceInPercent, WareGroupNumber, SortNumber,"
                " Arrangement, Payment) VALUES (90, 'Cancellation', 0, :p, 9, 1, :f, 0)",
                P({{"p", APercent ? 1 : 0}, {"f", 0}}));
    }
};

TEST_F(ReservationPrices, ACreditMaximumIsKeptForMoneyOnly)
{
    // The folio manager's kinds of credit maximum.
    enum { cmtUnused, cmtMoney, cmtBool };
    struct Case {
        const char* Name;
        bool CheckAtTransfer;
        int Type;
        bool HavingCredit;
        double Passed;
        double MaxAmount;
        bool Result;
    };
    const Case cases[] = {
        {"no check at transfer", false, cmtMoney, false, 0, 99999999, true},
        {"yes/no credit given", true, cmtBool, true, 0, 99999999, true},
        {"yes/no credit refused", true, cmtBool, false, 500, 0, false},
        {"money keeps the maximum", true, cmtMoney, false, 250, 250, true},
        {"money without a maximum", true, cmtMoney, true, 0, 0, false},
        {"unused", true, cmtUnused, false, 0, 99999999, true},
    };
    for (const Case& c : cases) {
        // HasCredit reads and overwrites this amount, so each case needs a copy. Where no check
        // applies or yes/no credit is given, the passed 0 is replaced by 99999999; refused credit
        // turns 500 into 0, and the money type keeps the amount, 250 or 0. A money maximum of 0
        // means no credit, even with HavingCredit set.
        double max = c.Passed;
        EXPECT_EQ(TReservationFX::HasCredit(max, c.CheckAtTransfer, c.Type, c.HavingCredit), c.Result) << c.Name;
        EXPECT_EQ(max, c.MaxAmount) << c.Name;
    }
}

TEST_F(ReservationPrices, TheCancellationFeeIsAddedInBothForms)
{
    struct Case {
        bool Percent;
        // The stay costs 1000 and CancellationPercent is 10: as a percentage this adds 100, as an
        // amount it adds 10.
        double Expected;
    };
    for (const Case& c : {Case{true, 1100}, Case{false, 1010}}) {
        Repoint(db.ConnectionString()); // a fresh shared fee ware
        db.Exec("DELETE FROM Ware");
        db.Exec("DELETE FROM Waregroups");
        db.Exec("DELETE FROM Reservations");
        FeeWare(c.Percent);
        AddRow({1, 0, "20240610"});
        db.Exec("UPDATE Reservations SET TotalPrice = 1000, CancellationPercent = 10");
        EXPECT_EQ(TReservationFX::GetReservationTotalPrice(1, 0), TCurrency::FromDouble(c.Expected)) << c.Percent;
        EXPECT_EQ(TReservationFX::GetReservationTotalPrice(1, 5), TCurrency()) << "no row";
    }
}

TEST_F(ReservationPrices, TheStayTotalFollowsTheStatus)
{
    // Head: two room lines and a hall line; person 1: its own row's total.
    Main(1);
    AddRow({1, 0, "20240610", "", "20240612", "", 0, 0, 0, 0});
    AddRow({1, 1, "20240610", "", "20240612", "", 0, 0, 0, 0});
    const double lines[] = {300.5, 200};
    const double hall = 50.25;
    const double person = 120;
    Line({1, "20240610", "20240612", 0, 1, lines[0]});
    Line({2, "20240610", "20240612", 0, 1, lines[1]});
    Link(1, 0, 1);
    Link(1, 0, 2);
    HallLine(1, 1, 0, 0, hall);
    db.Exec("UPDATE Reservations SET TotalPrice = :p WHERE GuestNumber = 1", P({{"p", person}}));
    // 300.5 + 200 + 50.25 = 550.75, values a double holds exactly. The update above sets a price
    // on person 1 alone, so the head's total has to come from its lines.
    const double head = lines[0] + lines[1] + hall;

    struct Case {
        const char* Name;
        int Guest;
        int Status;
        // Set to 1, the price is returned although the status is cancelled (7) or no-show (8). Out
        // of house (6) has its own switch in the next field.
        int IgnoreStatus;
        int IncludeOutOfHouse;
        double Total;
    };
    const Case cases[] = {
        {"the head's lines and hall", 0, 0, 0, 0, head},
        {"a person's own row", 1, 5, 0, 0, person},
        {"cancelled", 0, 7, 0, 0, 0},
        {"cancelled, status ignored", 0, 7, 1, 0, head},
        {"no-show, status ignored", 1, 8, 1, 0, person},
        {"out of house", 0, 6, 0, 0, 0},
        {"out of house included", 0, 6, 0, 1, head},
        {"unknown person", 4, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        db.Exec("UPDATE Reservations SET Status = :s WHERE GuestNumber = :g", P({{"s", c.Status}, {"g", c.Guest}}));
        TXStateGuard work(QStringLiteral("ReservationPrices.StayTotal"));
        EXPECT_DOUBLE_EQ(TReservationFX::GetTotalPriceFromReservation(work.State(), 1, c.Guest, 0, c.IgnoreStatus,
                                                                      c.IncludeOutOfHouse),
                         c.Total)
            << c.Name;
        work.Rollback();
        db.Exec("UPDATE Reservations SET Status = 0");
    }
    EXPECT_EQ(TReservationFX::GetTotalPriceFromReservation(nullptr, 1, 0, 0, 0, 0), 0) << "no state, no call";
}

TEST_F(ReservationPrices, TheCountsAndShapesOfAReservation)
{
    // 1: a room line and a table line; 2: a table line only; 3: a group head
    // whose line no person shares; 4: the same with a person on it; 5: confirmed
    // single reservation; 6: a group head in house.
    for (const auto& [reference, type] : {std::pair{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 0}, {6, 1}})
        Main(reference, type);
    // Each reservation gets a head row, guest 0; number 6 alone has status 5, in house, which
    // rules out a needed name list although it is a group head with no person on its line.
    for (int reference = 1; reference <= 6; ++reference)
        AddRow({reference, 0, "20240610", "", "20240612", "", 0, 0, 0, reference == 6 ? 5 : 0});
    AddRow({4, 1, "20240610", "", "20240612"});
    // Number 2 is left out: its table line is then all it has, which makes it a table-only
    // booking, while the room line of number 1 prevents that.
    for (int reference : {1, 3, 4, 5, 6}) {
        Line({reference, "20240610", "20240612"});
        Link(reference, 0, reference);
    }
    // The person on the line is what sets group 4 apart from group 3, which has nobody there and
    // so needs a name list.
    Link(4, 1, 4);
    HallLine(1, 1, 0, 1);
    HallLine(2, 2, 0, 1);
    struct Case {
        int Reference;
        bool OnlyTable;
        bool NamelistNeeded;
    };
    for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{3, false, true}, Case{4, false, false},
                          Case{5, false, false}, Case{6, false, false}}) {
        EXPECT_EQ(TReservationFX::IsOnlyTableBooking(c.Reference), c.OnlyTable) << c.Reference;
        EXPECT_EQ(TReservationFX::IsNamelistNeeded(c.Reference), c.NamelistNeeded) << c.Reference;
    }
    // The last argument chooses which kind is counted: the only hall row of reservation 1 is a
    // table line, so true finds 1 and false 0.
    EXPECT_EQ(TReservationFX::CountHallLines(1, 0, true), 1);
    EXPECT_EQ(TReservationFX::CountHallLines(1, 0, false), 0);
}

// The day price: the product times 1000 plus the day of the month, and the adults
// as the add-on.
int DayPriceFixture(TDbState&, TProcParams& AParams)
{
    // The fake price encodes its inputs: product 7 on 11 June gives 7011, so a wrong product or
    // day shows up in the sum, and two adults come separately as an add-on of 2.
    const int product = AParams.ParamByName(QStringLiteral("OldProductNumber")).AsInteger();
    const QDate day = AParams.ParamByName(QStringLiteral("PriceDate")).Value.toDateTime().date();
    AParams.ParamByName(QStringLiteral("CalcPriceDay")).Value = double(product * 1000 + day.day());
    AParams.ParamByName(QStringLiteral("Addon")).Value = double(
        AParams.ParamByName(QStringLiteral("AdultPax")).AsInteger());
    return 0;
}

TEST_F(ReservationPrices, TheDayPriceComesFromThePeriodCoveringTheDate)
{
    RegisterProductPricesDay(&DayPriceFixture);
    // Reservation 1, person 1: 10 to 16 June, period 2 from day 3 (12 June),
    // products 7 and 8, two adults; person 2: one period, product 5, period
    // priced by hand at 100; both on line 1 (product 3, hand-set 100).
    Main(1);
    AddRow({1, 1, "20240610", "", "20240616", "", 3});
    AddRow({1, 2, "20240610", "", "20240612"});
    db.Exec("UPDATE Reservations SET ProductNumber = 7, ProductNumber2 = 8, PaysAdults = 2, Adults = 2"
            " WHERE GuestNumber = 1");
    // A hand-set price has to bypass the procedure, whose price for product 5 on 11 June would
    // start at 5011 instead of 100.
    db.Exec("UPDATE Reservations SET ProductNumber = 5, PriceOverwritten = :t, Price = 100 WHERE GuestNumber = 2",
            P({{"t", 1}}));
    Line({1, "20240610", "20240612"});
    db.Exec("UPDATE ReservationRoomline SET ProductNumber = 3, PriceOverwritten = :t, Price = 100, Adults = 1",
            P({{"t", 1}}));
    Link(1, 2, 1);
    const TPersonTypeSet adults{ptAdult};
    struct Case {
        const char* Name;
        int Guest;
        QDate Date;
        TPersonTypeSet Persons;
        double Price;
        int Product;
    };
    const Case cases[] = {
        {"period 1", 1, QDate(2024, 6, 11), adults, 7 * 1000 + 11 + 2, 7},
        {"period 2 starts on its day", 1, QDate(2024, 6, 12), adults, 8 * 1000 + 12 + 2, 8},
        {"no persons priced", 1, QDate(2024, 6, 12), {}, 8 * 1000 + 12, 8},
        {"before the arrival", 1, QDate(2024, 6, 9), adults, 0, 7},
        {"priced by hand", 2, QDate(2024, 6, 11), adults, 100, 5},
        {"priced by hand, outside the stay", 2, QDate(2024, 6, 20), adults, 0, 5},
    };
    // On 11 June period 1 still runs: 7011 plus the add-on 2 is 7013. 12 June already belongs to
    // period 2, 8012 + 2 = 8014, and without person types the add-on drops out. Outside the stay
    // the price is 0, hand-set or not, yet the product is still reported.
    for (const Case& c : cases) {
        int product = -1;
        EXPECT_EQ(TReservationFX::GetProductDayPriceFromReservation(1, c.Guest, c.Date, 1, c.Persons, product),
                  TCurrency::FromDouble(c.Price))
            << c.Name;
        EXPECT_EQ(product, c.Product) << c.Name;
    }
    int product = -1;
    EXPECT_EQ(TReservationFX::GetProductDayPriceFromReservation(1, QDate(2024, 6, 11), 2, adults, product),
              TCurrency::FromInt(200))
        << "a line's hand-set price counts per room";
    EXPECT_EQ(product, 3);
    EXPECT_EQ(TReservationFX::GetProductDayPriceFromReservation(1, 2, QDate(2024, 6, 11), 2, adults, product),
              TCurrency::FromInt(100))
        << "a row's hand-set price counts once";
    // The registration does not end with the test by itself, so the fake must be removed before
    // later tests run. The checks above are EXPECT and not ASSERT, which lets a failed one still
    // get here.
    TStoredProcRegistry::Unregister(QStringLiteral("ProductPricesDay"));
}

} // namespace

} // namespace vendrix

namespace vendrix {

namespace {

TEST_F(ReservationPrices, TheRatesOfThePersonsAddressesAndTheCancellationFee)
{
    FeeWare(true);
    Main(1);
    AddRow({1, 0, "20240610"});
    AddRow({1, 1, "20240610"});
    db.Exec("UPDATE Reservations SET TotalPrice = 400, CancellationPercent = 25, DiscountCustomerType = 2"
            " WHERE GuestNumber = 1");
    // Person 1: a company address of the discount type and an agency address.
    Address({1, 1, 1, 2, 2, "", "Company"});
    Address({2, 1, 1, 3, 3, "", "Agency"});
    // The discount type 2 points at address 1, hence the 12; the provision of 8 comes from address
    // 2, so the two rates must be looked up independently.
    db.Exec("UPDATE ReservationAddress SET RoomDiscountRate = 12 WHERE AddressNumber = 1");
    db.Exec("UPDATE ReservationAddress SET PROVISIONRATE = 8 WHERE AddressNumber = 2");
    struct Case {
        int Guest;
        int Discount;
        TAddressType Type;
        int Provision;
    };
    for (const Case& c : {Case{1, 12, TAddressType(2), 8}, Case{0, 0, TAddressType(0), 0}}) {
        // 9 is the answer of neither case, so the test sees that the type is set even for the
        // head, which has no address and gets 0.
        TAddressType type = TAddressType(9);
        EXPECT_EQ(TReservationFX::GetRoomDiscountRate(1, c.Guest, 0, type), TCurrency::FromInt(c.Discount)) << c.Guest;
        EXPECT_EQ(type, c.Type) << c.Guest;
        EXPECT_EQ(TReservationFX::GetProvisionRate(1, c.Guest, 0, 1), TCurrency::FromInt(c.Provision)) << c.Guest;
    }
    // The fee is asked for on its own here, where GetReservationTotalPrice adds it to the stay: 25
    // percent of 400 is 100.
    TXStateGuard work(QStringLiteral("ReservationPrices.CancellationFee"));
    // A quarter of the person's stay, as the fee ware is priced in percent.
    EXPECT_DOUBLE_EQ(TReservationFX::GetCancellationFeeFromReservation(work.State(), 1, 1, 0, 1), 400 * 25 / 100.0);
    EXPECT_DOUBLE_EQ(TReservationFX::GetCancellationFeeFromReservation(work.State(), 1, 7, 0, 1), 0) << "no person";
    work.Rollback();
}

} // namespace

} // namespace vendrix

namespace vendrix {

namespace {

TEST_F(ReservationPrices, TheRoomsBookedInAPeriod)
{
    // 1 (hotel 1): head on a line of 3 rooms of product 4 arriving 10 June; 2
    // (hotel 2): a person arriving 12 June with product 6 on a line of 2 rooms;
    // 3: cancelled; 4: arriving after the period.
    const struct {
        int Reference;
        int Hotel;
        int Guest;
        const char* Arrival;
        int Status;
        int Rooms;
    } rows[] = {{1, 1, 0, "20240610", 0, 3},
                {2, 2, 1, "20240612", 5, 2},
                {3, 1, 0, "20240610", 7, 5},
                {4, 1, 0, "20240620", 0, 7}};
    for (const auto& r : rows) {
        Main(r.Reference, 0, r.Hotel);
        AddRow({r.Reference, 0, r.Arrival, "", "20240625", "", 0, 0, 0, r.Status});
        if (r.Guest > 0)
            AddRow({r.Reference, r.Guest, r.Arrival, "", "20240625", "", 0, 0, 0, r.Status});
        // The line of reservation 2 starts on 1 June, before the period, while its person arrives
        // on the 12th. It is still counted, so the linked row's arrival decides and not the
        // line's.
        Line({r.Reference, r.Guest > 0 ? "20240601" : r.Arrival, "20240625", 0, r.Rooms});
        Link(r.Reference, r.Guest, r.Reference);
    }
    // The product sits on the line for a head but on the person's own row for a guest, and the
    // filter has to look in the right one.
    db.Exec("UPDATE ReservationRoomline SET ProductNumber = 4 WHERE LINENUMBER = 1");
    db.Exec("UPDATE Reservations SET ProductNumber = 6 WHERE ReferenceNumber = 2 AND GuestNumber = 1");
    struct Case {
        const char* Name;
        const char* Hotels;
        const char* Products;
        int Rooms;
    };
    const Case cases[] = {
        {"every hotel and product", "", "", 3 + 2}, {"hotel 2", "2", "", 2},
        {"product 4 of a head's line", "", "4", 3}, {"product 6 of a person's row", "", " 6", 2},
        {"a product nobody booked", "", "9", 0},
    };
    // Arrivals from 10 to 15 June count: 3 rooms and 2 rooms make 5. The 5 rooms of the cancelled
    // reservation 3 and the 7 arriving on the 20th stay out. The filters are passed as text, and
    // the leading blank before the 6 must not prevent a match.
    for (const Case& c : cases)
        EXPECT_EQ(TReservationFX::GetNumberOfRooms(QDate(2024, 6, 10), QDate(2024, 6, 15), QLatin1String(c.Hotels),
                                                   QLatin1String(c.Products)),
                  c.Rooms)
            << c.Name;
    // The head row, guest 0, is no guest: reservation 2 has one person, reservation 1 only its
    // head.
    EXPECT_EQ(TReservationFX::GetGuestCount(nullptr, 2), 1);
    EXPECT_EQ(TReservationFX::GetGuestCount(nullptr, 1), 0);
    db.Exec("UPDATE Reservations SET DepartureDate = '20240626' WHERE ReferenceNumber = 2 AND GuestNumber = 1");
    EXPECT_EQ(TReservationFX::GetNumberOfDifferentPeriods(nullptr, 2), 2);
    EXPECT_EQ(TReservationFX::GetNumberOfDifferentPeriods(nullptr, 1), 1);
    TReservationFX heads;
    // Leaves out reservations with a person row, so 2 is missing, while the cancelled 3 stays in.
    // The order is set before Open, as the references are compared in sequence.
    heads.SelectNoNamelist();
    heads.SetOrderBySQL(QStringLiteral("ORDER BY ReferenceNumber"));
    heads.Open();
    QList<int> references;
    for (heads.First(); !heads.Eof(); heads.Next())
        references << heads.FieldValue(0).toInt();
    EXPECT_EQ(references, (QList<int>{1, 3, 4}));
}

TEST_F(ReservationPrices, TheOwnerDiscountIsThatOfTheDiscountType)
{
    Main(1);
    AddRow({1, 0, "20240610"});
    db.Exec("UPDATE Reservations SET DiscountCustomerType = 5");
    Address({1, 1, 0, 1, 1, "", "Guest"});
    Address({2, 1, 0, 5, 5, "", "Owner"});
    db.Exec("UPDATE ReservationAddress SET OwnerDiscountRate = 30 WHERE AddressNumber = 2");
    // The address of the other type gets 99, so taking the first address instead of the one
    // matching type 5 would be seen.
    db.Exec("UPDATE ReservationAddress SET OwnerDiscountRate = 99 WHERE AddressNumber = 1");
    EXPECT_EQ(TReservationFX::GetOwnerDiscountRate(1, 0), TCurrency::FromInt(30));
    EXPECT_EQ(TReservationFX::GetOwnerDiscountRate(1, 4), TCurrency());
}

} // namespace

} // namespace vendrix
