// The invoice search on the folio query and the folio balance function, on both
// engines, over a small till: two invoice folios with bills, a reservation with a
// head and a guest, a second reservation, and a table folio.
//
//   folio  kind     hotel  what it carries
//   1      invoice  1      sale 100, cash 40; bill 5001 / invoice 7001 (dept 1), billed 10 Mar
//   2      invoice  2      address "O'Brien%Ltd" (owner house 12, customer 300); sale 250;
//                          bill 5002 / invoice 7002 (dept 2), billed 20 Mar 23:30
//   3      room     1      reservation 500 head "Hansen", ALT-1, 1-5 Apr, room 101; sale 80
//   4      room     1      reservation 500 guest 1 "O'Briensen", 2-10 Apr; sale 30 on 3 Apr
//   5      table    1      table 40 of booking line 900; sale 55, card 55
//   6      room     1      reservation 500 head, second folio; sale 20
//   7      room     1      reservation 600 head; sale 45

#include "data/PoolFixture.h"
#include "folio/store/FolioFX.h"
#include "folio/store/InvoiceSearchFX.h"
#include "folio/store/procedures/GetFolioBalance.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/ConferenceRoomsDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/FolioRestResTableChairsXTabDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/InvoiceTransactionXTabDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/TransactionsDef.h"
#include "settings/SettingsFixture.h"

#include <QDateTime>
#include <algorithm>
#include <functional>

namespace vendrix {

namespace {

// These three accounts carry the double entry that Sale and Payment write. Only lines on kDebtor
// count towards a folio's balance, so the other two give each posting its opposite side without
// changing the expected sums.
constexpr int kDebtor = 1000, kRevenue = 2000, kCash = 3000;

// Each test runs on its own freshly created tables holding the till drawn at the top of the file.
// Tests may therefore add bills, seats or sales freely, but a change to Seed moves expected rows
// in nearly every test below.
class InvoiceQuery : public TPoolTest {
protected:
    // The order matters: the settings tables and schema must exist before Seed fills them, and the
    // settings cache is emptied before any search reads a setting.
    void SetUp() override
    {
        TPoolTest::SetUp();
        CreateSettingsTables(db);
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Transactions(), &c.Folios(), &c.Accounts(), &c.Invoice(), &c.InvoiceTransactionXTab(),
                 &c.ReservationAddress(), &c.Reservations(), &c.ReservationConferenceLine(),
                 &c.FolioRestResTableChairsXTab(), &c.Customer(), &c.Rooms(), &c.ReservationRoomLineXTab(),
                 &c.ReservationRoomline(), &c.ConferenceRooms()})
            db.CreateTable(*def);
        // The CREATE text is written for PostgreSQL, so it is run on that engine alone.
        if (TTestDatabase::UsePostgres())
            db.Exec(GetFolioBalanceFunction().PostgreSQLCreate);
        // Cached settings outlive a single test's tables. Without this, a row limit of 2 set by an
        // earlier test could still cut the results here to two folios.
        THotelSetupTX::CacheClear(true);
        Seed();
    }

    void TearDown() override
    {
        // Cleared again on the way out, so that settings read from this test's tables do not reach
        // the next test in the same process.
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // Folios are inserted without a number, so 1 to 7 come from the order of insertion into the
    // new table. Adding a folio anywhere but at the end renumbers the later ones and breaks the
    // seats, postings and expected rows that name them.
    void Seed()
    {
        // The debtor gets type 5, the ordinary debtor account, which is the type the balance sums
        // over here.
        for (const auto& [number, type] : {std::pair{kDebtor, 5}, {kRevenue, 3}, {kCash, 4}})
            db.Exec(
                QStringLiteral("INSERT INTO Accounts (AccountNumber, AccountType, AccountText) VALUES (%1, %2, 'A')")
                    .arg(number)
                    .arg(type));
        // Hotels, and the customer linked to folio 2's address.
        db.Exec(
            "INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME) VALUES (11, 1, 'North'), (22, 2, 'South')");
        // No folio names customer 300. Folio 2 reaches it through its address 10, whose LINK is
        // 300, so the searches by member card, debtor number and debtor account all depend on that
        // link.
        db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, MemberCardNumber, ExternDebitorNumber,"
                " DebtorAccount) VALUES (300, 2, 'Guest', 'CARD-42', 9100, 'DA-7')");
        db.Exec("INSERT INTO Rooms (RoomNumber, Number) VALUES (77, 12), (78, 101)");
        // Address, type, last and first name, city, zip code, EAN, link, owner house.
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME, CITY, ZIPCODE,"
                " CompanyForm, LINK, FK_RoomNumber) VALUES"
                " (10, 1, 'O''Brien%Ltd', 'Anne', 'Odense', '5000', '5790001', 300, 77),"
                " (11, 1, 'Hansen', 'Bo', 'Aarhus', '8000', NULL, NULL, NULL),"
                " (12, 3, 'O''Briensen', 'Karl', 'Vejle', '7100', NULL, NULL, NULL)");
        // Folios 1-7 in order: hotel, reference, guest, address.
        for (const auto& [hotel, reference, guest, address] :
             std::initializer_list<std::tuple<int, int, int, int>>{{11, 0, 0, 0},
                                                                   {22, 0, 0, 10},
                                                                   {11, 500, 0, 11},
                                                                   {11, 500, 1, 12},
                                                                   {11, 0, 0, 0},
                                                                   {11, 500, 0, 11},
                                                                   {11, 600, 0, 0}})
            db.Exec(QStringLiteral("INSERT INTO Folios (HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber,"
                                   " ReservationAddressNumber) VALUES (%1, 1, %2, %3, %4)")
                        .arg(hotel)
                        .arg(reference ? QString::number(reference) : QStringLiteral("NULL"))
                        .arg(reference ? QString::number(guest) : QStringLiteral("NULL"))
                        .arg(address ? QString::number(address) : QStringLiteral("NULL")));
        // Guest 0 is the head of a reservation. Guest 1 has dates of its own, 2 to 10 April
        // against the head's 1 to 5, so the date searches can tell folio 4 from folios 3 and 6.
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, AltResNo, ArrivalDate, DepartureDate, Status)"
                " VALUES (500, 0, 'ALT-1', '20260401', '20260405', 2), (500, 1, NULL, '20260402', '20260410', 2),"
                " (600, 0, NULL, '20260601', '20260602', 1)");
        // Only the head of reservation 500 is tied to a room line. That is why the room column is
        // expected to be NULL for folio 4 (guest 1) and folio 7 (reservation 600).
        db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (500, 0, 1)");
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, RoomNumber)"
                " VALUES (1, '20260401', '20260405', 1, 78)");
        db.Exec("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Number) VALUES (40, 4)");
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, TableBooking, TableStatus,"
                " ConferenceRoomNumber, ChairNumber) VALUES (900, 1, 3, 40, 0)");
        // This seat is the only thing that makes folio 5 a table folio, since its row in Folios
        // has neither a reservation nor an address.
        db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber,"
                " ChairNumber) VALUES (5, 900, 40, 0)");

        // Postings come before the bills because Bill links the lines that exist when it runs.
        // Folios 3 and 6 both belong to guest 500/0, so their 80 and 20 appear as 100 wherever a
        // room folio's balance is shown.
        Sale(1, "100", Day(3, 10, 9));
        Payment(1, "40", 2, Day(3, 10, 9));
        Sale(2, "250", Day(3, 20, 12));
        Sale(3, "80", Day(4, 2, 12));
        Sale(4, "30", Day(4, 3, 18));
        Sale(5, "55", Day(2, 1, 20));
        Payment(5, "55", 9, Day(2, 1, 21));
        Sale(6, "20", Day(4, 4, 12));
        Sale(7, "45", Day(6, 1, 12));
        Bill(1, 5001, 7001, 1, Day(3, 10, 10));
        // Half past eleven at night lies after the midnight that an end date of 20 March stands
        // for, so this bill is found on that day only if the end date covers the whole day.
        Bill(2, 5002, 7002, 2, Day(3, 20, 23).addSecs(30 * 60));
    }

    static TSqlParams P(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }

    // The year is fixed at 2026 to agree with the date literals of the reservations in Seed.
    static QDateTime Day(int AMonth, int ADay, int AHour)
    {
        return QDateTime(QDate(2026, AMonth, ADay), QTime(AHour, 0));
    }

    // Writes one side of a posting as a live line (MovedDeleted 0). AWhen fills both date columns,
    // and the new number fills both the global and the original transaction number. AAmount must
    // be a text that TCurrency can parse, because the result is dereferenced at once.
    void Line(int AFolio, int AAccount, bool ADebit, const QString& AAmount, int APayment, bool AShown, int AWare,
              const QDateTime& AWhen)
    {
        // Each line takes a number of its own, so the two sides of one sale do not share a global
        // transaction number.
        ++FGtn;
        db.Exec(QStringLiteral("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit,"
                               " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, MovedDeleted,"
                               " OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
                               " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber)"
                               " VALUES (:a, 1, :w, :d, 1, :f, :g, 0, :g, :p, 1, :m, :w, :s, 'x', 1, :ware)"),
                P({{QStringLiteral("a"), AAccount},
                   {QStringLiteral("w"), db.Dialect().DateTimeParam(AWhen)},
                   {QStringLiteral("d"), ADebit ? 1 : 0},
                   {QStringLiteral("f"), AFolio},
                   {QStringLiteral("g"), FGtn},
                   {QStringLiteral("p"), APayment},
                   {QStringLiteral("m"), db.Dialect().CurrencyParam(*TCurrency::FromString(AAmount))},
                   {QStringLiteral("s"), AShown ? 1 : 0},
                   {QStringLiteral("ware"), AWare}}));
    }
    // A sale: the shown line on the debtor, its counter-line on revenue.
    void Sale(int AFolio, const QString& AAmount, const QDateTime& AWhen)
    {
        // The debit on the debtor raises the balance by the amount. The revenue side is hidden and
        // lies on an account that the balance leaves out.
        Line(AFolio, kDebtor, true, AAmount, 0, true, 1, AWhen);
        Line(AFolio, kRevenue, false, AAmount, 0, false, 1, AWhen);
    }
    // The shown line lies on cash, while the hidden credit on the debtor lowers the balance. On
    // folio 1 the debtor holds 100 debit and 40 credit, which gives 60, so the balance cannot be
    // limited to shown debtor lines. AWare marks the means of payment, which one search filters
    // on.
    void Payment(int AFolio, const QString& AAmount, int AWare, const QDateTime& AWhen)
    {
        Line(AFolio, kCash, true, AAmount, 3, true, AWare, AWhen);
        Line(AFolio, kDebtor, false, AAmount, 3, false, AWare, AWhen);
    }
    // Bills every line the folio has at this moment, counter-lines included; lines posted
    // afterwards stay off the bill. Calling it twice for one folio links the same lines to both
    // bills. The bill's hotel customer is 11 in every case, even for folio 2, whose own is 22.
    void Bill(int AFolio, int ABill, int AInvoice, int ADepartment, const QDateTime& AWhen)
    {
        db.Exec(
            QStringLiteral("INSERT INTO Invoice (BillNumber, InvoiceNumber, CreatedDate, FkCustomerHotel,"
                           " FkDepartment, FkStaff, ReceiptNumber, ReceiptType) VALUES (:b, :i, :w, 11, :d, 1, :b, 1)"),
            P({{QStringLiteral("b"), ABill},
               {QStringLiteral("i"), AInvoice},
               {QStringLiteral("w"), db.Dialect().DateTimeParam(AWhen)},
               {QStringLiteral("d"), ADepartment}}));
        // MAX(PkInvoice) picks the row inserted just above, which relies on the generated key
        // growing and on nothing else adding invoices in between.
        db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction)"
                               " SELECT (SELECT MAX(PkInvoice) FROM Invoice), TransactionNumber FROM Transactions"
                               " WHERE FolioNumber = %1")
                    .arg(AFolio));
    }

    // A search: the criteria set on the closed query, then the statement.
    struct TSearch {
        // The default does nothing but can be called, so Prepare may run the criteria without
        // testing for an empty function.
        std::function<void(TTableDef&)> Criteria = [](TTableDef&) {};
        TSearchDateTypeSet Dates;
        TSearchAmountTypeSet Amounts;
        QString Visible;
        int LoginDepartment = 0;
        int SepEcoDepartment = 0;
    };
    // The two department numbers are not parameters. They stay 0, which means no separation,
    // unless a test sets them on the returned search.
    static TSearch S(std::function<void(TTableDef&)> ACriteria, TSearchDateTypeSet ADates = {},
                     TSearchAmountTypeSet AAmounts = {}, const QString& AVisible = QString())
    {
        TSearch search;
        // Passing {} gives an empty function, and calling that would throw, so in this case the
        // harmless default is kept.
        if (ACriteria)
            search.Criteria = std::move(ACriteria);
        search.Dates = ADates;
        search.Amounts = AAmounts;
        search.Visible = AVisible;
        return search;
    }
    // The criteria go into the table definition between the two calls, because SelectInvoiceResult
    // decides from them which branches and conditions the statement gets.
    static void Prepare(TFolioFX& AQuery, const TSearch& ASearch)
    {
        AQuery.InitInvoiceResult();
        ASearch.Criteria(*AQuery.TableDef());
        // Amounts come before dates here, the reverse of the order in which S takes them.
        AQuery.SelectInvoiceResult(ASearch.LoginDepartment, ASearch.SepEcoDepartment, ASearch.Amounts, ASearch.Dates,
                                   ASearch.Visible);
    }
    // "folio:value" for each row of the result, in its order (a NULL as "-").
    static QStringList Rows(TFolioFX& AQuery, const QString& AColumn = QString())
    {
        AQuery.Open();
        QStringList rows;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
            QString row = AQuery.FieldByName(QStringLiteral("FolioNumber")).toString();
            if (!AColumn.isEmpty()) {
                const QVariant v = AQuery.FieldByName(AColumn);
                // A balance goes through TCurrency so that both engines give the same text with
                // four decimals, such as "1:60.0000", whatever type the driver returns.
                row += QLatin1Char(':')
                       + (v.isNull()                            ? QStringLiteral("-")
                          : AColumn == QLatin1String("Balance") ? TCurrency::VarToCurrencyDef(v, {}).ToString()
                                                                : v.toString());
            }
            rows << row;
        }
        // Closing lets the caller change the criteria and run the same query object again, as the
        // test of the composed shapes does.
        AQuery.Close();
        return rows;
    }
    // Each search gets a new query object, so no criterion is left over from the case before it.
    static QStringList Search(const TSearch& ASearch, const QString& AColumn = QString())
    {
        TFolioFX query;
        Prepare(query, ASearch);
        return Rows(query, AColumn);
    }
    // The returned function keeps a copy of the value but only the pointer to the name, so AName
    // must outlive it; the string literals used here do.
    static std::function<void(TTableDef&)> Set(const char* AName, const QVariant& AValue)
    {
        return [=](TTableDef& def) { def.SetValues(QLatin1String(AName), AValue); };
    }

    // GoogleTest builds a new fixture object for each test, so the numbers start again at 1
    // together with the new tables.
    int FGtn = 0;
};

// The list's order counts in comparisons; for search results it is newest folio first.
QStringList L(std::initializer_list<const char*> AItems)
{
    QStringList list;
    for (const char* item : AItems)
        list << QLatin1String(item);
    return list;
}

} // namespace

// Each case is chosen so that a neighbouring folio would also turn up if its condition were
// missing or too wide.
TEST_F(InvoiceQuery, EachCriterionAloneFindsTheFoliosItNamesAndNoOther)
{
    const QDateTime march20(QDate(2026, 3, 20), QTime(0, 0));
    // Both ends are given as the start of their day. With 20 March for both, the bill of 23:30
    // must still be found, so the search has to take in the whole end date.
    const auto dates = [](const QDate& from, const QDate& to) {
        return [=](TTableDef& def) {
            def.SetValues(QStringLiteral("BeginDate"), from.startOfDay());
            def.SetValues(QStringLiteral("EndDate"), to.startOfDay());
        };
    };
    // The limits travel as TCurrency values and not as floating-point numbers, and both ends are
    // inclusive: 40 to 40 finds the payment of exactly 40.
    const auto amounts = [](const char* low, const char* high) {
        return [=](TTableDef& def) {
            def.SetValues(QStringLiteral("AmountMin"), QVariant::fromValue(*TCurrency::FromString(QLatin1String(low))));
            def.SetValues(QStringLiteral("AmountMax"),
                          QVariant::fromValue(*TCurrency::FromString(QLatin1String(high))));
        };
    };
    // Joins two criteria into one that applies them in turn to the same definition, so both
    // conditions hold at once.
    const auto both = [](std::function<void(TTableDef&)> a, std::function<void(TTableDef&)> b) {
        return [=](TTableDef& def) {
            a(def);
            b(def);
        };
    };
    struct Case {
        const char* Why;
        TSearch Search;
        QStringList Expected;
    };
    // Names match by their beginning in any case, so "hans" finds Hansen, but % and _ stand for
    // themselves: as a wildcard, "O'Brien%" would also bring in folio 4's O'Briensen. The folio
    // amount is not the balance, since folio 5 is found by 55 although its balance is 0. The stay
    // from 9 to 10 April finds folio 4 alone because the head of reservation 500 left on the 5th.
    const std::vector<Case> cases = {
        {"folio", S(Set("FolioNumber", 4)), L({"4"})},
        {"reference", S(Set("ReferenceNumber", 600)), L({"7"})},
        {"guest 1 of a reservation", S(both(Set("ReferenceNumber", 500), Set("GuestNumber", 1))), L({"4"})},
        {"bill", S(Set("BillNumber", 5002)), L({"2"})},
        {"invoice", S(Set("InvoiceNumber", 7001)), L({"1"})},
        {"address type", S(Set("AddressTypeNumber", 3)), L({"4"})},
        {"link", S(Set("LINK", 300)), L({"2"})},
        {"a last name with a quote and a literal %", S(Set("LASTNAME", "O'Brien%")), L({"2"})},
        {"a last name's beginning", S(Set("LASTNAME", "hans")), L({"6", "3"})},
        {"first name", S(Set("FIRSTNAME", "Anne")), L({"2"})},
        {"city, in any case", S(Set("CITY", "ODENSE")), L({"2"})},
        {"an underscore in a city is no wildcard", S(Set("CITY", "_dense")), L({})},
        {"zip code", S(Set("Zipcode", "8000")), L({"6", "3"})},
        {"member card", S(Set("CprNo", "CARD-42")), L({"2"})},
        {"EAN", S(Set("EanNo", "5790001")), L({"2"})},
        {"debtor number", S(Set("DebtorNo", 9100)), L({"2"})},
        {"debtor account", S(Set("DebtorAccount", "DA-7")), L({"2"})},
        {"billed on the end date, late in the day", S(dates(march20.date(), march20.date()), {sdtInvoice}), L({"2"})},
        {"billed the day before the begin date", S(dates(QDate(2026, 3, 21), QDate(2026, 3, 31)), {sdtInvoice}), L({})},
        {"posted on the day", S(dates(QDate(2026, 4, 3), QDate(2026, 4, 3)), {sdtTransaction}), L({"4"})},
        {"arriving on the day", S(dates(QDate(2026, 4, 2), QDate(2026, 4, 2)), {sdtArrival}), L({"4"})},
        {"departing on the day", S(dates(QDate(2026, 4, 10), QDate(2026, 4, 10)), {sdtDeparture}), L({"4"})},
        {"stay departing in the range", S(dates(QDate(2026, 4, 9), QDate(2026, 4, 10)), {sdtReservation}), L({"4"})},
        {"a payment of the amount", S(amounts("40", "40"), {}, {satPayment}), L({"1"})},
        {"a bill of the amount", S(amounts("250", "250"), {}, {satInvoice}), L({"2"})},
        {"a folio of the amount", S(amounts("55", "55"), {}, {satFolios}), L({"5"})},
        {"a reservation of the amount", S(amounts("45", "45"), {}, {satReservation}), L({"7"})},
        {"a hotel", S([](TTableDef& def) {
             // The value 2 is the hotel's own number. Folio 2 stores customer 22, so the match has
             // to go through that customer's HotelNumber.
             def.Add(QStringLiteral("HotelNumber"), TValueList{{"South", 2}});
         }),
         L({"2"})},
        {"a payment with a ware",
         S(both(amounts("1", "1000"),
                [](TTableDef& def) {
                    // The amount range of 1 to 1000 covers both payments, 40 on folio 1 and 55 on
                    // folio 5. Only the ware separates them: 2 against 9.
                    def.Add(QStringLiteral("WareNumber"), TValueList{{"Card", 9}});
                }),
           {}, {satPayment}),
         L({"5"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Search(c.Search), c.Expected) << c.Why;
}

// A branch that cannot match the criteria must be missing from the statement, not merely return
// nothing. Each case therefore checks the branch comments in the SQL text as well as the rows.
TEST_F(InvoiceQuery, TheCriteriaChooseTheBranchesAndTheirColumns)
{
    struct Case {
        const char* Why;
        TSearch Search;
        QString Column;
        QStringList Expected;
        QStringList Branches; // the branch comments in the statement
    };
    // Cases list their expected branches in this order, because the loop below collects the ones
    // it finds by walking this list.
    const QStringList all = L({"/*TFolioFX.SelectInvoiceResult.InvoicesAndSales*/",
                               "/*TFolioFX.SelectInvoiceResult.HallsAndRooms*/",
                               "/*TFolioFX.SelectInvoiceResult.TableBookings*/"});
    // With both date types set, one match is enough: reservation 500's head arrives on 1 April and
    // is found, although it departs on the 5th.
    const auto arrivalAndDeparture = [](TTableDef& def) {
        def.SetValues(QStringLiteral("BeginDate"), QDate(2026, 4, 1).startOfDay());
        def.SetValues(QStringLiteral("EndDate"), QDate(2026, 4, 1).startOfDay());
    };
    // Folios 6 and 3 belong to the same guest, so each shows 20 + 80 = 100, while folio 4 of guest
    // 1 shows its own 30. In the column cases no criterion is set, so all seven folios appear,
    // with NULL where the column has no meaning for their kind.
    const std::vector<Case> cases = {
        {"alternative reservation id: rooms only", S(Set("AltResId", "ALT-1")), "FolioType", L({"6:4", "3:4"}),
         L({"/*TFolioFX.SelectInvoiceResult.HallsAndRooms*/"})},
        {"owner house: invoices only", S(Set("OwnerHouseNo", 12)), "FolioType", L({"2:2"}),
         L({"/*TFolioFX.SelectInvoiceResult.InvoicesAndSales*/"})},
        {"arrival and departure dates skip the invoices", S(arrivalAndDeparture, {sdtArrival, sdtDeparture}), "",
         L({"6", "3"}),
         L({"/*TFolioFX.SelectInvoiceResult.HallsAndRooms*/", "/*TFolioFX.SelectInvoiceResult.TableBookings*/"})},
        {"guest 0 is the reservation's head", S([](TTableDef& def) {
             def.SetValues(QStringLiteral("ReferenceNumber"), 500);
             // Zero is a real criterion here, not an unset one: it keeps folios 6 and 3 and drops
             // folio 4 of guest 1.
             def.SetValues(QStringLiteral("GuestNumber"), 0);
         }),
         "GuestNumber", L({"6:0", "3:0"}),
         L({"/*TFolioFX.SelectInvoiceResult.HallsAndRooms*/", "/*TFolioFX.SelectInvoiceResult.TableBookings*/"})},
        {"owner house as a column: the number on invoice folios only", S({}, {}, {}, "OwnerHouseNo"), "OwnerHouseNo",
         L({"7:-", "6:-", "5:-", "4:-", "3:-", "2:12", "1:-"}), all},
        {"kinds and table numbers", S({}, {}, {}, "TableNumber"), "TableNumber",
         L({"7:-", "6:-", "5:40", "4:-", "3:-", "2:-", "1:-"}), all},
        {"rooms of the reservation guests", S({}, {}, {}, "Number"), "Number",
         L({"7:-", "6:101", "5:-", "4:-", "3:101", "2:-", "1:-"}), all},
        {"balance: a room folio shows its guest's folios together", S({}, {}, {}, "Balance"), "Balance",
         L({"7:45.0000", "6:100.0000", "5:0.0000", "4:30.0000", "3:100.0000", "2:250.0000", "1:60.0000"}), all},
        {"alternative id and owner house exclude every branch", S([](TTableDef& def) {
             // The alternative id leaves only the room branch and the owner house only the invoice
             // branch, so together they leave none. The query must still open and give an empty
             // result.
             def.SetValues(QStringLiteral("AltResId"), QStringLiteral("ALT-1"));
             def.SetValues(QStringLiteral("OwnerHouseNo"), 12);
         }),
         "", L({}), L({})},
    };
    for (const Case& c : cases) {
        TFolioFX query;
        Prepare(query, c.Search);
        // The statement is composed without being opened, so its text can be examined before Rows
        // runs it.
        query.CreateSQL();
        QStringList branches;
        for (const QString& comment : all)
            if (query.SQLText().contains(comment))
                branches << comment;
        EXPECT_EQ(branches, c.Branches) << c.Why;
        EXPECT_EQ(Rows(query, c.Column), c.Expected) << c.Why;
    }
}

// The limit has to apply after sorting by folio, newest first: with 2, folios 7 and 6 remain. Zero
// means no limit, not an empty result.
TEST_F(InvoiceQuery, TheRowLimitKeepsTheNewestFoliosAndZeroKeepsAll)
{
    for (const auto& [limit, expected] : {std::pair{0, L({"7", "6", "5", "4", "3", "2", "1"})}, {2, L({"7", "6"})}}) {
        THotelSetupTX::SetSettingInt(hsSearchResultTopRowLimit, limit, 0);
        // The search reads the limit through the settings cache, so without this the second round
        // could still run with the limit of the first.
        THotelSetupTX::CacheClear(true);
        EXPECT_EQ(Search(S({})), expected) << "limit " << limit;
    }
}

TEST_F(InvoiceQuery, AFolioWithTwoBillsIsFoundOnceWithItsBranchAloneOrWithOthers)
{
    // Folio 3 (reservation 500/0, "ALT-1") billed twice in April: a search by
    // invoice date without bill columns meets it through each bill.
    Bill(3, 5003, 7003, 1, Day(4, 2, 13));
    // Folio 3 has two lines, the sale and its counter-line, and each bill links both. A plain join
    // would therefore meet the folio 2 x 2 = 4 times.
    Bill(3, 5004, 7004, 1, Day(4, 2, 14));
    // The range covers the whole of April, which leaves out bills 5001 and 5002 of March, so even
    // the search through every branch can find only folio 3.
    const auto april = [](const char* AName, const QVariant& AValue) {
        return [=](TTableDef& def) {
            def.SetValues(QLatin1String(AName), AValue);
            def.SetValues(QStringLiteral("BeginDate"), QDate(2026, 4, 1).startOfDay());
            def.SetValues(QStringLiteral("EndDate"), QDate(2026, 4, 30).startOfDay());
        };
    };
    // The first three cases differ in how many branches the statement joins, since a single branch
    // must drop its duplicates without the help of a union. Once the bill's number is a column,
    // the two bills are different rows and both must stay.
    const struct {
        const char* Label;
        TSearch Search;
        QStringList Expected;
    } cases[] = {
        {"the room branch alone", S(april("AltResId", QStringLiteral("ALT-1")), {sdtInvoice}), L({"3"})},
        {"the room and table branches", S(april("ReferenceNumber", 500), {sdtInvoice}), L({"3"})},
        {"every branch", S(april("HotelNumber", 1), {sdtInvoice}), L({"3"})},
        {"with the bill's number shown", S(april("ReferenceNumber", 500), {sdtInvoice}, {}, "BillNumber"),
         L({"3:5004", "3:5003"})},
    };
    for (const auto& c : cases) {
        TSearch search = c.Search;
        const bool bills = !search.Visible.isEmpty();
        QStringList rows = Search(search, bills ? QStringLiteral("BillNumber") : QString());
        // The search promises an order between folios but not between the bills of one folio, so
        // these rows are sorted before they are compared.
        if (bills)
            std::sort(rows.begin(), rows.end(), std::greater<>());
        EXPECT_EQ(rows, c.Expected) << c.Label;
    }
}

// The separation works both ways: department 2 sees bill 5002 but not 5001, and department 1 sees
// 5001 but not 5002.
TEST_F(InvoiceQuery, ADepartmentWithItsOwnEconomySeesOnlyItsBillsAndTheOthersOnlyTheirs)
{
    struct Case {
        int Bill, Login;
        QStringList Expected;
    };
    for (const Case& c :
         std::vector<Case>{{5002, 2, L({"2"})}, {5002, 1, L({})}, {5001, 2, L({})}, {5001, 1, L({"1"})}}) {
        TSearch search = S(Set("BillNumber", c.Bill));
        search.LoginDepartment = c.Login;
        // Names department 2 as the one with its own economy; the login department then decides
        // which side of the division is visible.
        search.SepEcoDepartment = 2;
        EXPECT_EQ(Search(search), c.Expected) << "bill " << c.Bill << ", login department " << c.Login;
    }
    // SepEcoDepartment stays 0, so the login department alone must not filter: department 1 finds
    // department 2's bill.
    TSearch unseparated = S(Set("BillNumber", 5002));
    unseparated.LoginDepartment = 1;
    EXPECT_EQ(Search(unseparated), L({"2"})) << "without a department of its own every bill is found";
}

// A shape is the statement without its values. Searches that differ only in values must share the
// text and its version number, so that the statement is composed once.
TEST_F(InvoiceQuery, OneShapeIsComposedOnceAndKeepsItsStatement)
{
    TFolioFX query;
    Prepare(query, S(Set("LASTNAME", "Hansen"), {}, {}, "Balance;LASTNAME"));
    query.CreateSQL();
    const QString text = query.SQLText();
    const quint64 version = query.SQLVersion();
    // The counter is shared by all queries of the process, so the test compares it with this
    // reading and not with a fixed number.
    const int shapes = TInvoiceSearch::ComposedShapes();
    EXPECT_EQ(Rows(query), L({"6", "3"}));

    // Only the value changes. As a beginning, "O'Brien" matches both O'Brien%Ltd and O'Briensen,
    // hence folios 4 and 2 at the end.
    query.TableDef()->SetValues(QStringLiteral("LASTNAME"), QStringLiteral("O'Brien"));
    query.SelectInvoiceResult(0, 0, {}, {}, QStringLiteral("Balance;LASTNAME"));
    query.CreateSQL();
    EXPECT_EQ(query.SQLText(), text);
    EXPECT_EQ(query.SQLVersion(), version) << "the same text keeps its number";
    EXPECT_EQ(TInvoiceSearch::ComposedShapes(), shapes) << "composed once";
    EXPECT_FALSE(text.contains(QLatin1String("Hansen"))) << "values are bound";
    EXPECT_EQ(Rows(query), L({"4", "2"}));

    // The list of visible columns belongs to the shape, so dropping LASTNAME from it must give a
    // new text.
    query.SelectInvoiceResult(0, 0, {}, {}, QStringLiteral("Balance"));
    query.CreateSQL();
    EXPECT_NE(query.SQLText(), text) << "another column list is another shape";
}

// Checks the balance in two forms, the database function and the expression that larger statements
// embed, which must agree to the last decimal.
TEST_F(InvoiceQuery, TheFolioBalanceIsTheSignedSumOfItsDebtorLines)
{
    // A deleted posting: its lines and their mirrors, all marked, cancel out.
    Sale(3, "999", Day(4, 5, 9));
    // Mirrors the sale above side by side: the debtor gets 999 credit against 999 debit, and
    // revenue the reverse. Folio 3 stays at 80 whether the marked lines are summed or skipped, as
    // long as they are all treated alike.
    Line(3, kDebtor, false, QStringLiteral("999"), 0, true, 1, Day(4, 5, 9));
    Line(3, kRevenue, true, QStringLiteral("999"), 0, false, 1, Day(4, 5, 9));
    // No seeded posting has the amount 999, so this marks exactly the four lines just written.
    db.Exec("UPDATE Transactions SET MovedDeleted = 1 WHERE PriceOverwrite = 999");
    // Tenths that a float sum would miss: 0.1 + 0.2 - 0.3 is 0.
    Sale(6, "0.1", Day(4, 5, 9));
    Sale(6, "0.2", Day(4, 5, 9));
    // Folio 6 already holds a sale of 20, so its debtor lines add up to 20 + 0.1 + 0.2 - 20.3 = 0.
    Payment(6, "20.3", 2, Day(4, 5, 9));
    struct Case {
        int Folio;
        const char* Expected;
    };
    // The function and the sum a statement writes in its place give one value.
    const QString written = FolioBalanceSQL(db.Dialect(), QStringLiteral("F.FolioNumber"));
    // Folio 99 does not exist; a folio without lines must give 0 and not NULL.
    for (const Case& c :
         std::vector<Case>{{1, "60.0000"}, {3, "80.0000"}, {5, "0.0000"}, {6, "0.0000"}, {99, "0.0000"}}) {
        // The embedded expression refers to F.FolioNumber, so the second statement supplies a
        // one-row table F with that column.
        for (const QString& sql :
             {QStringLiteral("SELECT GetFolioBalance(%1)").arg(c.Folio),
              QStringLiteral("SELECT %1 FROM (SELECT %2 AS FolioNumber) F").arg(written).arg(c.Folio)}) {
            QSqlQuery q = db.Exec(sql);
            ASSERT_TRUE(q.next());
            // The fallback of -1 equals none of the expected balances, so a value that cannot be
            // converted does not pass for a balance of zero.
            const TCurrency balance = TCurrency::VarToCurrencyDef(q.value(0), TCurrency::FromInt(-1));
            EXPECT_EQ(balance.ToString(), QLatin1String(c.Expected)) << "folio " << c.Folio << ": " << qPrintable(sql);
            if (c.Folio == 6) {
                // Four decimals would hide a tiny remainder, so the raw value is compared as well.
                EXPECT_EQ(q.value(0).toDouble(), 0.0) << "exactly 0: " << qPrintable(sql);
            }
        }
    }
    // The NULL is cast so that the engine knows its type when it looks up the function. Both forms
    // are read in one row and must agree on being NULL and on the amount, without the test fixing
    // which result that is.
    QSqlQuery none = db.Exec(
        QStringLiteral("SELECT GetFolioBalance(CAST(NULL AS INTEGER)), %1 FROM (SELECT CAST(NULL AS"
                       " INTEGER) AS FolioNumber) F")
            .arg(written));
    ASSERT_TRUE(none.next());
    EXPECT_EQ(none.value(1).isNull(), none.value(0).isNull()) << "no folio";
    EXPECT_EQ(TCurrency::VarToCurrencyDef(none.value(1), {}), TCurrency::VarToCurrencyDef(none.value(0), {}));
}

// A folio can appear once for its own kind and once more for each table booking it is seated at.
// Folio 3 thus gives two rows, while folio 5 with two tables of booking 900 gives one.
TEST_F(InvoiceQuery, ABillOverFoliosOfEveryKindFindsEachFolioOnceAndEachTableBookingOnce)
{
    // Bill 5010 over the lines of invoice folio 1, room folio 3 and table folio 5;
    // folio 3 is also seated at booking 900, and folio 5 at a second table of it.
    // Folio 6's bill 5011 has a table of a booking line that is no table booking.
    db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber,"
            " ChairNumber) VALUES (3, 900, 41, 0), (5, 900, 41, 0), (6, 901, 42, 0)");
    // TableBooking is 0 here, so folio 6's seat at this line must add no table row beside its room
    // row.
    db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, TableBooking, TableStatus,"
            " ConferenceRoomNumber, ChairNumber) VALUES (901, 0, 3, 40, 0)");
    // Unlike the fixture's Bill, this puts the lines of several folios on one bill and gives it
    // hotel customer 22. In the expected rows the invoice and table folios show that hotel, South,
    // while the room folios show North, their own. Folio 1's lines are now on two bills, 5001 and
    // 5010.
    const auto bill = [&](int ABill, int AInvoice, const char* AFolios) {
        db.Exec(
            QStringLiteral("INSERT INTO Invoice (BillNumber, InvoiceNumber, CreatedDate, FkCustomerHotel,"
                           " FkDepartment, FkStaff, ReceiptNumber, ReceiptType) VALUES (%1, %2, :w, 22, 2, 1, %1, 1)")
                .arg(ABill)
                .arg(AInvoice),
            P({{QStringLiteral("w"), db.Dialect().DateTimeParam(Day(4, 6, 10))}}));
        db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction)"
                               " SELECT (SELECT MAX(PkInvoice) FROM Invoice), TransactionNumber FROM Transactions"
                               " WHERE FolioNumber IN (%1)")
                    .arg(QLatin1String(AFolios)));
    };
    bill(5010, 7010, "1, 3, 5");
    bill(5011, 7011, "6");
    // Folio, kind, hall line, reference, guest and customer, then the chosen columns.
    const auto rows = [](const TSearch& ASearch) {
        // The key columns come first in each row, so a mistake in the folio's kind or its
        // reservation shows up even when the chosen columns agree.
        TFolioFX query;
        Prepare(query, ASearch);
        query.Open();
        QStringList found;
        for (query.First(); !query.Eof(); query.Next()) {
            QStringList row;
            // The visible columns are split at the semicolons, so a search passed in here must
            // name at least one; an empty list would ask for a field without a name.
            for (const QString& name :
                 L({"FolioNumber", "FolioType", "HallLineNumber", "ReferenceNumber", "GuestNumber", "CustomerNumber"})
                     + ASearch.Visible.split(QLatin1Char(';'))) {
                const QVariant v = query.FieldByName(name);
                row << (v.isNull()                         ? QStringLiteral("-")
                        : name == QLatin1String("Balance") ? TCurrency::VarToCurrencyDef(v, {}).ToString()
                                                           : v.toString());
            }
            found << row.join(QLatin1Char(' '));
        }
        query.Close();
        return found;
    };
    const QString columns = QStringLiteral("BillNumber;InvoiceNumber;HotelName;Status;Balance");
    // Bill 5010 of department 2, which has an economy of its own.
    const auto ownEconomy = [](int ALogin) {
        // The row shows only the bill's number beside the key columns, so these cases depend on
        // the departments and not on balances or hotels.
        TSearch search = S(Set("BillNumber", 5010), {}, {}, QStringLiteral("BillNumber"));
        search.LoginDepartment = ALogin;
        search.SepEcoDepartment = 2;
        return search;
    };
    struct Case {
        const char* Why;
        TSearch Search;
        QStringList Expected; // newest folio first; one folio's rows in any order
    };
    // Folio 3 shows both meanings of the balance: its room row carries 100, the guest's folios 3
    // and 6 together, and its table row 80, the folio alone. Searching by bill 5010 or by invoice
    // 7010 must give the same four rows.
    const std::vector<Case> cases = {
        {"every kind of folio of one bill", S(Set("BillNumber", 5010), {}, {}, columns),
         L({"5 5 900 - - 11 5010 7010 South 3 0.0000", "3 4 - 500 0 11 5010 7010 North 5 100.0000",
            "3 5 900 - - 11 5010 7010 South 3 80.0000", "1 1 - - - 11 5010 7010 South 5 60.0000"})},
        {"the same by the invoice's number", S(Set("InvoiceNumber", 7010), {}, {}, columns),
         L({"5 5 900 - - 11 5010 7010 South 3 0.0000", "3 4 - 500 0 11 5010 7010 North 5 100.0000",
            "3 5 900 - - 11 5010 7010 South 3 80.0000", "1 1 - - - 11 5010 7010 South 5 60.0000"})},
        {"a bill and an invoice number of two bills",
         S(
             [](TTableDef& def) {
                 // Both numbers exist, but 7011 belongs to bill 5011. The conditions have to hold
                 // for one and the same bill, so nothing is found.
                 def.SetValues(QStringLiteral("BillNumber"), 5010);
                 def.SetValues(QStringLiteral("InvoiceNumber"), 7011);
             },
             {}, {}, columns),
         L({})},
        {"a room folio seated at a table that is no booking's", S(Set("BillNumber", 5011), {}, {}, columns),
         L({"6 4 - 500 0 11 5011 7011 North 5 100.0000"})},
        {"a bill number no bill has", S(Set("BillNumber", 5999), {}, {}, columns), L({})},
        {"the bill of the login's department with an economy of its own", ownEconomy(2),
         L({"5 5 900 - - 11 5010", "3 4 - 500 0 11 5010", "3 5 900 - - 11 5010", "1 1 - - - 11 5010"})},
        {"the bill of such a department seen from another", ownEconomy(1), L({})},
        {"the bill's number alone", S(Set("BillNumber", 5001), {}, {}, QStringLiteral("BillNumber")),
         L({"1 1 - - - 11 5001"})},
    };
    for (const Case& c : cases) {
        QStringList found = rows(c.Search);
        QStringList expected = c.Expected;
        // Only the folio number at the start of each row is compared. The strict comparison lets
        // rows of the same folio stand in either order, so folio 3's two rows cannot fail this
        // check.
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end(),
                                   [](const QString& a, const QString& b) {
                                       return a.section(QLatin1Char(' '), 0, 0).toInt()
                                              > b.section(QLatin1Char(' '), 0, 0).toInt();
                                   }))
            << c.Why << ": newest folio first";
        // With the order already checked, both lists are sorted so that the comparison depends on
        // the rows alone. A missing or doubled row still shows.
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        // Joined into one text, the rows let GoogleTest print a readable difference line by line
        // when a case fails.
        EXPECT_EQ(found.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString()) << c.Why;
    }
}

} // namespace vendrix
