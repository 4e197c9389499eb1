// The folio query on both engines: folio kinds, the selection of a kind, the
// searches, check-out and captions over loaded folios, split folios, balances and
// the totals check, split bills and the placement of a posting.
//
//   folio  kind     reservation/guest  address (type)      note
//   1      sales    -                  -
//   2      invoice  -                  12 (guest)
//   3      room     500 / 0            11 (guest)
//   4      room     500 / 1            13 (guest)
//   5      room     500 / 2            14 (guest)
//   6      room     500 / 0            15 (company)
//   7      table    -                  -                   table link 900
//   8      sales    -                  -                   main folio of 9 (open) and 10 (closed)
//   9, 10  split    -                  -

#include "core/Dialog.h"
#include "data/sets/BasicClient.h"
#include "data/PoolFixture.h"
#include "data/sets/StoredProc.h"
#include "data/XState.h"
#include "folio/FolioStoreService.h"
#include "folio/procedures/FindFolioNumber.h"
#include "folio/store/RegisterStore.h"
#include "folio/store/FolioFX.h"
#include "folio/store/SplitBillFX.h"
#include "folio/store/procedures/GetFolioBalance.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/CardDef.h"
#include "schema/defs/ConferenceRoomTypesDef.h"
#include "schema/defs/ConferenceRoomsDef.h"
#include "schema/defs/CustomerCardXTabDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/CustomerFieldsPerHotelDef.h"
#include "schema/defs/FolioCardXTabDef.h"
#include "schema/defs/FolioRestResTableChairsXTabDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/InvoiceTransactionXTabDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/SplitBillWaregroupXTabDef.h"
#include "schema/defs/SplitbillDef.h"
#include "schema/defs/TransactionsDef.h"
#include "schema/defs/WareDef.h"
#include "schema/defs/WaregroupsDef.h"
#include "settings/SettingsFixture.h"

#include <QDateTime>

namespace vendrix {

namespace {

// Runs the folio queries and procedures against real tables and checks their answers in exact
// numbers. SetUp builds the schema, registers the procedures and seeds ten folios, accounts and
// addresses; a test then adds postings through Line and Sale and asks TFolioFX, TFolioSplitFX or
// the split bill classes. Expected values are folio numbers that follow from the order of the
// seed's inserts, so a change to the seed moves results throughout. Writes under test go through a
// TXStateGuard that is committed before the rows are read back.
constexpr int kDebtor = 1000, kPackageDebtor = 1100, kRevenue = 2000, kVat = 2600, kCash = 3000;

// Shared ground of the test suites below: tables, seed rows and the posting helpers. It adds no
// data members of its own; what the tests share is the database behind db and the settings cache,
// which is why both ends of a test clear that cache.
class TFolioStoreTest : public TPoolTest {
protected:
    // The order matters: the base class comes first because db is used right after it, the tables
    // must exist before the functions and the seed refer to them, and Seed runs last because it
    // only inserts rows.
    void SetUp() override
    {
        TPoolTest::SetUp();
        CreateSettingsTables(db);
        const TOrvantaDef& c = OrvantaDef();
        // A query under test can join a table that its test never fills, so empty tables belong in
        // this list too. A new join in the folio queries needs its table added here, or the query
        // fails instead of returning no rows.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{&c.Transactions(),
                                                                            &c.Folios(),
                                                                            &c.Accounts(),
                                                                            &c.ReservationAddress(),
                                                                            &c.ReservationAddressXTab(),
                                                                            &c.Reservations(),
                                                                            &c.ReservationMain(),
                                                                            &c.Splitbill(),
                                                                            &c.SplitBillWaregroupXTab(),
                                                                            &c.Waregroups(),
                                                                            &c.Ware(),
                                                                            &c.FolioRestResTableChairsXTab(),
                                                                            &c.ReservationConferenceLine(),
                                                                            &c.ConferenceRooms(),
                                                                            &c.ConferenceRoomTypes(),
                                                                            &c.InvoiceTransactionXTab(),
                                                                            &c.Invoice(),
                                                                            &c.Card(),
                                                                            &c.CustomerCardXTab(),
                                                                            &c.Customer(),
                                                                            &c.CustomerFieldsPerHotel(),
                                                                            &c.FolioCardXTab(),
                                                                            &c.Rooms(),
                                                                            &c.ReservationRoomLineXTab(),
                                                                            &c.ReservationRoomline()})
            db.CreateTable(*def);
        // The two balance functions are created only on PostgreSQL, and after the tables.
        if (TTestDatabase::UsePostgres()) {
            db.Exec(GetFolioBalanceFunction().PostgreSQLCreate);
            db.Exec(GetBalanceAddressTypeFunction().PostgreSQLCreate);
        }
        // Settings cached earlier in the process would otherwise decide results here, such as the
        // bill approval kinds that a later test expects to be the setting's default.
        THotelSetupTX::CacheClear(true);
        RegisterFolioPlacementProcedures();
        RegisterStore();
        Seed();
    }

    void TearDown() override
    {
        // Cleared again while the fixture is still up, so that nothing read from this test's
        // settings tables reaches the next test.
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // The folio inserts name no number: the database hands out 1 to 10 in the order of the list. A
    // row put in the middle would shift the later numbers and break the main folio references to
    // 8, the table link of 7 and the expectations of the tests. New folios belong at the end or in
    // the test that needs them.
    void Seed()
    {
        // Number, account type and the Balance column of each account. The types set the two
        // debtor accounts (5 and 6) apart from revenue, VAT and cash, and the balance tests show
        // that only lines on those two make up what a folio owes.
        for (const auto& [number, type, balance] : std::initializer_list<std::tuple<int, int, int>>{
                 {kDebtor, 5, 2}, {kPackageDebtor, 6, 2}, {kRevenue, 3, 1}, {kVat, 2, 2}, {kCash, 4, 2}})
            db.Exec(QStringLiteral("INSERT INTO Accounts (AccountNumber, AccountType, Balance, AccountText)"
                                   " VALUES (%1, %2, %3, 'A')")
                        .arg(number)
                        .arg(type)
                        .arg(balance));
        // Addresses: number, type.
        for (const auto& [number, type] :
             std::initializer_list<std::pair<int, int>>{{11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 2}, {16, 2}})
            db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME)"
                                   " VALUES (%1, %2, 'Party %1')")
                        .arg(number)
                        .arg(type));
        // Folios 1-10: reference, guest, address, open, main folio.
        for (const auto& [reference, guest, address, open, main] :
             std::initializer_list<std::tuple<int, int, int, int, int>>{{0, 0, 0, 1, 0},
                                                                        {0, 0, 12, 1, 0},
                                                                        {500, 0, 11, 1, 0},
                                                                        {500, 1, 13, 1, 0},
                                                                        {500, 2, 14, 1, 0},
                                                                        {500, 0, 15, 1, 0},
                                                                        {0, 0, 0, 1, 0},
                                                                        {0, 0, 0, 1, 0},
                                                                        {0, 0, 0, 1, 8},
                                                                        {0, 0, 0, 0, 8}})
            db.Exec(QStringLiteral("INSERT INTO Folios (HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber,"
                                   " ReservationAddressNumber, FkFolio) VALUES (1, %1, %2, %3, %4, %5)")
                        .arg(open)
                        .arg(reference)
                        .arg(guest)
                        .arg(address ? QString::number(address) : QStringLiteral("NULL"))
                        .arg(main));
        // Links folio 7 to table reservation 900 at table 40. The folio row itself has neither
        // reservation nor address, just like the sales folio 1, so this link is what makes it a
        // table folio.
        db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber,"
                " ChairNumber) VALUES (7, 900, 40, 0)");
        // The reservation's addresses by guest and type; guest 2 has no company.
        for (const auto& [guest, type, address] : std::initializer_list<std::tuple<int, int, int>>{
                 {0, 1, 11}, {1, 1, 13}, {2, 1, 14}, {0, 2, 15}, {1, 2, 16}})
            db.Exec(
                QStringLiteral("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber,"
                               " ADDRESSNUMBER) VALUES (500, %1, %2, %3)")
                    .arg(guest)
                    .arg(type)
                    .arg(address));
    }

    // One line of a posting; amounts as text.
    void Line(int AFolio, int AGtn, int AAccount, bool ADebit, const char* AAmount, bool AShown, int APayment = 0,
              int AUser = 1, const QDateTime& AWhen = QDateTime(QDate(2026, 5, 17), QTime(10, 0)))
    {
        // Writes one row and does not check that the posting balances; that is up to the caller.
        // The number in AGtn goes into both the global and the original global transaction number,
        // and the ware is fixed at 1, which the payment type and meter reading tests rely on.
        TSqlParams p;
        p.Set(QStringLiteral("a"), AAccount);
        p.Set(QStringLiteral("w"), db.Dialect().DateTimeParam(AWhen));
        p.Set(QStringLiteral("d"), ADebit ? 1 : 0);
        p.Set(QStringLiteral("f"), AFolio);
        p.Set(QStringLiteral("g"), AGtn);
        p.Set(QStringLiteral("p"), APayment);
        // The amount travels as text into TCurrency, so four decimals such as 0.0039 arrive
        // exactly; a double could blur the limits that the balance tests probe.
        p.Set(QStringLiteral("m"), db.Dialect().CurrencyParam(TCurrency::FromString(QLatin1String(AAmount)).value()));
        p.Set(QStringLiteral("s"), AShown ? 1 : 0);
        p.Set(QStringLiteral("u"), AUser);
        db.Exec(QStringLiteral("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit,"
                               " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, MovedDeleted,"
                               " OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
                               " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber)"
                               " VALUES (:a, 1, :w, :d, 1, :f, :g, 0, :g, :p, 1, :m, :w, :s, 'x', :u, 1)"),
                p);
    }

    // A sale: the shown debtor line and its net and VAT counter-lines.
    void Sale(int AFolio, int AGtn, const char* AGross, const char* ANet, const char* AVat)
    {
        // Debits the gross to the debtor and credits net and VAT as lines not shown on the bill.
        // The three amounts are not checked against each other, on purpose: the totals check needs
        // sales such as 100 against 79.205 + 19.8.
        Line(AFolio, AGtn, kDebtor, true, AGross, true);
        Line(AFolio, AGtn, kRevenue, false, ANet, false);
        Line(AFolio, AGtn, kVat, false, AVat, false);
    }

    // Gives the amount with four decimals, as in "70.0000", so a comparison covers the full
    // precision and a failure prints a readable number.
    static QString Money(const TCurrency& AValue) { return AValue.ToString(); }
};

// The suites are empty classes that only group the tests by name; each test still gets the whole
// SetUp and its own seed.
class FolioStoreBalance : public TFolioStoreTest {};
class FolioStoreTotalsCheck : public TFolioStoreTest {};
class FolioStoreKinds : public TFolioStoreTest {};
class FolioStoreLoaded : public TFolioStoreTest {};
class FolioStoreSplit : public TFolioStoreTest {};
class FolioStoreSplitBill : public TFolioStoreTest {};
class FolioStorePlacement : public TFolioStoreTest {};
class FolioStoreLists : public TFolioStoreTest {};

// Walks the query's own rows in the order it returns them, so a comparison with a list checks the
// order as well. It starts from the first row wherever the query stood and leaves it at the end.
QList<int> FolioNumbers(TFolioFX& AQuery)
{
    QList<int> numbers;
    for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
        numbers << AQuery.FieldByName(QStringLiteral("FolioNumber")).toInt();
    return numbers;
}

} // namespace

// The limit is exclusive and the same on both sides of zero: a debtor debit or credit of 0.0039 is
// in balance, 0.0040 is not. Zero passes too.
TEST_F(FolioStoreBalance, AFolioIsInBalanceStrictlyWithinFourTenThousandths)
{
    struct Case {
        const char* Amount;
        bool Debit;
        bool InBalance;
    };
    int gtn = 1;
    for (const Case& c : std::vector<Case>{{"0.0039", true, true},
                                           {"0.0040", true, false},
                                           {"0.0039", false, true},
                                           {"0.0040", false, false},
                                           {"0", true, true}}) {
        // Each case must be the folio's only line; left in place, the earlier amounts would add
        // up, 0.0039 and 0.0040 making 0.0079.
        db.Exec("DELETE FROM Transactions");
        Line(1, gtn++, kDebtor, c.Debit, c.Amount, true);
        EXPECT_EQ(TFolioFX::InBalance(1), c.InBalance) << (c.Debit ? "" : "-") << c.Amount;
    }
    // A folio without a row is not said to be in balance, and has no balance.
    TCurrency amount = TCurrency::FromInt(7);
    EXPECT_FALSE(TFolioFX::InBalance(99));
    EXPECT_FALSE(TFolioFX::GetBalance(amount, 99));
    // On failure the amount keeps what the caller put in, here 7, so the result has to be tested
    // before the amount is used.
    EXPECT_EQ(Money(amount), QStringLiteral("7.0000"));
}

// The postings balance in themselves, so adding up all their lines would give zero. The expected
// amounts come from the debtor lines alone: folio 3 owes 100 - 30 = 70 and folio 6 owes 45.5.
TEST_F(FolioStoreBalance, BalancesOfAFolioAReservationGuestAnAddressTypeAndAnOwner)
{
    Sale(3, 1, "100", "80", "20");
    // A payment is the reverse of a sale: the cash line is the shown debit and the debtor line the
    // hidden credit, and the payment type stands on both.
    Line(3, 2, kCash, true, "30", true, 3);
    Line(3, 2, kDebtor, false, "30", false, 3);
    Line(6, 3, kPackageDebtor, true, "45.5", true); // a package debtor counts
    Line(6, 3, kRevenue, false, "45.5", false);
    // Two lines of the owner (user 2) on folio 4: the balance counts once.
    Line(4, 4, kDebtor, true, "10", true, 0, 2, QDateTime(QDate(2026, 5, 1), QTime(8, 0)));
    Line(4, 4, kRevenue, false, "10", false, 0, 3, QDateTime(QDate(2026, 5, 3), QTime(9, 0)));

    TCurrency amount;
    ASSERT_TRUE(TFolioFX::GetBalance(amount, 3));
    EXPECT_EQ(Money(amount), QStringLiteral("70.0000"));
    // With a second number the first one is a reservation and no longer a folio. Guest 0 of
    // reservation 500 has folios 3 and 6, so 70 + 45.5 = 115.5.
    ASSERT_TRUE(TFolioFX::GetBalance(amount, 500, 0));
    EXPECT_EQ(Money(amount), QStringLiteral("115.5000"));
    // A reservation guest without folios has balance 0.
    amount = TCurrency::FromInt(9);
    ASSERT_TRUE(TFolioFX::GetBalance(amount, 777, 0));
    // Unlike the unknown folio 99 in the test above, an unknown reservation guest is a success
    // with the amount set: the 9 is overwritten with 0.
    EXPECT_EQ(Money(amount), QStringLiteral("0.0000"));

    // The kind comes from the address on the folio: 15 on folio 6 is a company and 11 on folio 3 a
    // guest. No folio of guest 0 goes to an agent, which gives 0 and not an error.
    EXPECT_EQ(Money(TFolioFX::GetBalanceByAddressType(500, 0, atCompany)), QStringLiteral("45.5000"));
    EXPECT_EQ(Money(TFolioFX::GetBalanceByAddressType(500, 0, atGuest)), QStringLiteral("70.0000"));
    EXPECT_EQ(Money(TFolioFX::GetBalanceByAddressType(500, 0, atAgent)), QStringLiteral("0.0000"));

    QDateTime last;
    ASSERT_TRUE(TFolioFX::GetBalance(amount, last, 4, true));
    EXPECT_EQ(Money(amount), QStringLiteral("10.0000"));
    // The time is that of the folio's latest line, the revenue line of 3 May, and not of the
    // debtor line of 1 May that makes up the balance.
    EXPECT_EQ(last, QDateTime(QDate(2026, 5, 3), QTime(9, 0)));

    TLoyaltyCardResult bonus;
    EXPECT_FALSE(TFolioFX::PostAmount(3, TCurrency::FromInt(5), bonus));
}

// The balance read with the payment types of the lines on no live bill: the
// balance is the folio's whatever the number of payment types joined to it (the
// recount of the lines below), and the types are those of the lines still to bill.
TEST_F(FolioStoreBalance, TheBalanceReadWithThePaymentTypesOfTheLinesToBill)
{
    // One payment as the loop below posts it. OnALiveBill decides whether its lines are linked to
    // bill 1; it must change the list of payment types but never the balance.
    struct Payment {
        int Folio, Gtn, Type;
        const char* Amount;
        bool OnALiveBill;
    };
    Sale(3, 1, "100", "80", "20");
    Sale(4, 2, "10", "8", "2");
    const std::vector<Payment> payments{
        {3, 3, 3, "30", false}, {3, 4, 5, "20", false}, {3, 5, 3, "10", false}, {3, 6, 7, "5", true}};
    // The bill has to exist as a row of its own: the links below only name it, and a line counts
    // as billed through a live bill.
    db.Exec("INSERT INTO Invoice (PkInvoice, BillNumber, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff,"
            " ReceiptNumber, ReceiptType) VALUES (1, 55, '2026-05-17 12:00:00.000', 1000, 1, 1, 55, 1)");
    for (const Payment& p : payments) {
        Line(p.Folio, p.Gtn, kCash, true, p.Amount, true, p.Type);
        Line(p.Folio, p.Gtn, kDebtor, false, p.Amount, false, p.Type);
        // Selecting by the global transaction number links both lines of the payment, cash and
        // debtor. With only one linked, type 7 would still stand on a line left to bill.
        if (p.OnALiveBill)
            db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) SELECT 1,"
                                   " TransactionNumber FROM Transactions WHERE GlobalTransactionNumber = %1")
                        .arg(p.Gtn));
    }
    // Works out the expected balance from the list itself and takes off billed payments as well:
    // 100 - 30 - 20 - 10 - 5 = 35 for folio 3. A balance multiplied by the joined payment types
    // would not match it.
    const auto recount = [&](int AFolio, const char* ASold) {
        TCurrency owed = TCurrency::FromString(QLatin1String(ASold)).value();
        for (const Payment& p : payments)
            if (p.Folio == AFolio)
                owed = owed - TCurrency::FromString(QLatin1String(p.Amount)).value();
        return Money(owed);
    };
    struct Case {
        int Folio;
        QString Balance;
        QStringList Types; // payment/ware
    };
    // Type 3 was paid twice and stands on two lines each time, yet is expected once; type 7 is
    // missing because its lines are on the bill. Folios 4 and 1 have no payments, so their list is
    // empty while the balance is still read.
    for (const Case& c : std::vector<Case>{{3, recount(3, "100"), {QStringLiteral("3/1"), QStringLiteral("5/1")}},
                                           {4, recount(4, "10"), {}},
                                           {1, recount(1, "0"), {}}}) {
        SCOPED_TRACE(c.Folio);
        const std::optional<TFolioFX::TBalanceWithPaymentTypes> read = TFolioFX::GetBalanceWithPaymentTypes(c.Folio);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Folio, c.Folio);
        EXPECT_EQ(Money(read->Balance), c.Balance);
        TCurrency alone;
        // A second check against the plain balance query, so that the two ways of reading a
        // balance cannot drift apart.
        ASSERT_TRUE(TFolioFX::GetBalance(alone, c.Folio));
        EXPECT_EQ(Money(read->Balance), Money(alone));
        ASSERT_EQ(read->Fields.size(), 2);
        // Compared in lower case because PostgreSQL folds unquoted column names to lower case,
        // while the other engine may keep the case of the query.
        EXPECT_EQ(read->Fields[0].Name.toLower(), QStringLiteral("payment"));
        EXPECT_EQ(read->Fields[1].Name.toLower(), QStringLiteral("warenumber"));
        QStringList types;
        // Payment type and ware number joined as text, for example "3/1"; the ware is the 1 that
        // Line writes.
        for (const QVariantList& row : read->Rows)
            types << row.value(0).toString() + QLatin1Char('/') + row.value(1).toString();
        EXPECT_EQ(types, c.Types);
    }
    // A missing folio gives no result at all, whereas folio 1, which exists without lines, gave a
    // balance of 0 and no types.
    EXPECT_FALSE(TFolioFX::GetBalanceWithPaymentTypes(99)) << "a folio without a row";
}

// Compares the shown gross with the sum of the hidden counter-lines. The difference is rounded to
// cents first and must then be smaller than 1.00 in either direction.
TEST_F(FolioStoreTotalsCheck, TheDifferenceRoundedToCentsMustStayUnderOne)
{
    struct Case {
        const char* Net;
        const char* Vat;
        const char* Behind;
        bool Passes;
    };
    // The first two cases sit on either side of the limit: 79.205 + 19.8 = 99.005 is 0.995 short,
    // which rounds to 1.00 and fails, while 99.01 is 0.99 short and passes. The last two do the
    // same for counter-lines above the gross, with 101.005 and 100.99.
    for (const Case& c : std::vector<Case>{{"79.205", "19.8", "99.0050", false},
                                           {"79.21", "19.8", "99.0100", true},
                                           {"80", "20", "100.0000", true},
                                           {"81", "20.005", "101.0050", false},
                                           {"81", "19.99", "100.9900", true}}) {
        db.Exec("DELETE FROM Transactions");
        Sale(2, 1, "100", c.Net, c.Vat);
        TCurrency front, behind, xtax, tax;
        EXPECT_EQ(TFolioFX::GetTotalCheck(front, behind, xtax, tax, 2, 0), c.Passes) << c.Behind;
        EXPECT_EQ(Money(front), QStringLiteral("100.0000"));
        EXPECT_EQ(Money(behind), QLatin1String(c.Behind));
        // The two further amounts are the parts of the sum behind: the net first, then the VAT.
        // Both are checked in one text such as "79.2050/19.8000".
        EXPECT_EQ(Money(xtax) + QLatin1Char('/') + Money(tax),
                  Money(TCurrency::FromString(QLatin1String(c.Net)).value()) + QLatin1Char('/')
                      + Money(TCurrency::FromString(QLatin1String(c.Vat)).value()));
    }

    // A folio without sale lines passes and leaves the amounts as they were.
    TCurrency front = TCurrency::FromInt(1), behind = TCurrency::FromInt(2), xtax, tax;
    EXPECT_TRUE(TFolioFX::GetTotalCheck(front, behind, xtax, tax, 1, 0));
    // The two amounts are joined without a separator, so "1.00002.0000" is 1.0000 followed by
    // 2.0000, the values set before the call.
    EXPECT_EQ(Money(front) + Money(behind), QStringLiteral("1.00002.0000"));

    // With a bill only its postings count.
    db.Exec("DELETE FROM Transactions");
    // Two postings, of which only the second is off: 40 + 9 = 49 against 50. The folio as a whole
    // is then exactly 1.00 apart, while the first posting alone agrees.
    Sale(2, 1, "100", "80", "20");
    Sale(2, 2, "50", "40", "9");
    // Only the first line of the first posting, its debtor line, is linked to bill 70. The check
    // below still finds 100 behind it, so one linked line brings in the counter-lines of its whole
    // posting.
    db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (70, %1)")
                .arg(Scalar(QStringLiteral("SELECT MIN(TransactionNumber) FROM Transactions"))));
    EXPECT_TRUE(TFolioFX::GetTotalCheck(front, behind, xtax, tax, 2, 70));
    EXPECT_EQ(Money(behind), QStringLiteral("100.0000"));
    // Bill 0 means the whole folio: 100 + 50 against 100 + 49, a difference of 1.00, which no
    // longer passes.
    EXPECT_FALSE(TFolioFX::GetTotalCheck(front, behind, xtax, tax, 2, 0));
    EXPECT_EQ(Money(front) + QLatin1Char('/') + Money(behind), QStringLiteral("150.0000/149.0000"));

    TFolioFX folio;
    // The message is made from the amounts of the failed check just before, and is expected to
    // name both totals with two decimals.
    const QString message = folio.GetTotalCheckMsg(front, behind, xtax, tax);
    EXPECT_TRUE(message.contains(QStringLiteral("149.00"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("150.00"))) << message.toStdString();
}

// The kind is read from the data and not stored by the seed: a reservation makes a room folio, an
// address alone an invoice folio, a table link a table folio, and nothing at all a sales folio.
// Split folio 9 counts as sales as well.
TEST_F(FolioStoreKinds, EachSeededFolioIsOfItsKindAndBillsAsItsBillKind)
{
    struct Case {
        int Folio;
        TFolioType Type;
    };
    for (const Case& c : std::vector<Case>{{1, ftSales}, {2, ftInvoice}, {3, ftRoom}, {7, ftTable}, {9, ftSales}}) {
        const std::unique_ptr<TFolioFX> folio = TFolioFX::GetFolioWithType(c.Folio);
        ASSERT_FALSE(folio->IsEmpty()) << c.Folio;
        EXPECT_EQ(folio->FolioType(), c.Type) << "folio " << c.Folio;
        EXPECT_EQ(folio->FolioId(), c.Folio);
    }
    struct Bill {
        TFolioType Type;
        TFolioType BillType;
    };
    // Hall and main folios bill as room folios, and the two kinds that stand for no usable kind
    // bill as sales, so a bill always has a kind to print for these. Table and invoice folios keep
    // their own.
    for (const Bill& b : std::vector<Bill>{{ftHall, ftRoom},
                                           {ftMain, ftRoom},
                                           {ftNotDefined, ftSales},
                                           {ftInvalidReservation, ftSales},
                                           {ftTable, ftTable},
                                           {ftInvoice, ftInvoice}})
        EXPECT_EQ(TFolioFX::FolioType4Bill(b.Type), b.BillType) << int(b.Type);

    // Bills needing approval: the setting's default "1,2,3,4" names invoice, room
    // and table folios (3 is the table with the table flag).
    EXPECT_EQ(TFolioFX::BillApprovalFolioTypes(), TFolioTypeSet().Include(ftInvoice).Include(ftRoom).Include(ftTable));
}

// Guest 0 is the head of the reservation. Asking for guest 2 gives that guest's folio 5 first and
// then the head's 3 and 6, the guest address before the company address; asking for guest 0 gives
// the head's alone.
TEST_F(FolioStoreLoaded, ARoomSelectionOfAGuestLoadsTheHeadsFoliosToo)
{
    struct Case {
        int Guest;
        QList<int> Folios; // in the order loaded: guest descending, then address type
    };
    for (const Case& c : std::vector<Case>{{2, {5, 3, 6}}, {0, {3, 6}}, {1, {4, 3, 6}}}) {
        TFolioFX folios;
        // Reservation and guest are set before the selection is built from them, and the client is
        // opened last.
        folios.Properties().SetReferenceNumber(500);
        folios.Properties().SetGuestNumber(c.Guest);
        EXPECT_TRUE(folios.SelectForFolioType(ftRoom, false));
        folios.Client().Open();
        QList<int> loaded;
        // This walks the client's loaded rows, not the query's own, which is why FolioNumbers is
        // not used here.
        for (folios.Client().First(); !folios.Client().Eof(); folios.Client().Next())
            loaded << folios.Client().FieldByName(QStringLiteral("FolioNumber")).toInt();
        EXPECT_EQ(loaded, c.Folios) << "guest " << c.Guest;
        // Find moves the current row as well as answering: the company folio of guest 0 is 6
        // whichever guest was asked for, because the head's folios were loaded in each case.
        EXPECT_TRUE(folios.Find(atCompany, 0));
        EXPECT_EQ(folios.FolioId(), 6);
    }

    // A table folio shows its table.
    TFolioFX tables;
    // A single folio is picked by its number. The table and the reservation number then come from
    // the link row of the seed, not from the folio.
    tables.Properties().SetFolioNumber(7);
    tables.SelectForFolioType(ftTable, false);
    tables.Client().Open();
    ASSERT_EQ(tables.Client().RecordCount(), 1);
    EXPECT_EQ(tables.TableNumber(), 40);
    EXPECT_EQ(tables.RestReservationNumber(), 900);
    EXPECT_EQ(tables.FolioType(), ftTable);
}

// Folios are closed one at a time, each after its own question, so a stop halfway leaves the
// earlier ones closed. A caller cannot take a failed check-out to mean that nothing happened.
TEST_F(FolioStoreLoaded, CheckoutStopsAtTheFirstFolioNotReady)
{
    TFolioFX folios;
    folios.Properties().SetReferenceNumber(500);
    folios.Properties().SetGuestNumber(0);
    folios.SelectForFolioType(ftRoom, false);
    folios.Client().Open();
    ASSERT_EQ(folios.Client().RecordCount(), 2);
    int asked = 0;
    // The callback answers through the FolioCheckoutReady flag of the sender. The first call makes
    // asked 1 and says ready, the second makes it 2 and says not ready, so folio 3 closes and
    // folio 6 stops the run.
    folios.OnBeforeCheckout = [&](TFolioFX* ASender) { ASender->FolioCheckoutReady = ++asked < 2; };
    folios.Client().First();
    EXPECT_FALSE(folios.Checkout(false));
    EXPECT_EQ(asked, 2);
    // Check-out has moved through the rows, so the test goes back to the first one before looking
    // at the flags.
    folios.Client().First();
    EXPECT_FALSE(folios.Client().FieldByName(QStringLiteral("OpenFolio")).toBool()) << "closed before the stop";
    folios.Client().Next();
    EXPECT_TRUE(folios.Client().FieldByName(QStringLiteral("OpenFolio")).toBool());

    // Every folio ready: all close and the folios may be closed.
    folios.FolioCheckoutReady = true;
    // The flag still held the "not ready" of the last call, so it had to be set again; without a
    // callback nothing else would change it.
    folios.OnBeforeCheckout = nullptr;
    folios.Client().First();
    EXPECT_TRUE(folios.Checkout(false));
    // No loaded folio is open any more, which the lookup reports as 0.
    EXPECT_EQ(folios.LookupFolioOpen(0), 0);
    // Starts from a code other than none, so the check that follows proves that the call itself
    // resets it.
    TResultCodeFolio code = rcfAddressEmail;
    EXPECT_TRUE(folios.CanCloseFolio(code));
    EXPECT_EQ(code, rcfNone);
    // Checking out folios that are already closed succeeds as well.
    EXPECT_TRUE(folios.Checkout(true));
}

TEST_F(FolioStoreLoaded, TabCaptionsOfLoadedAndUnloadedFolios)
{
    TFolioFX folios;
    bool open = false;
    // Before the folios are loaded the open state is unknown, so the caption is the bare number
    // and the name is left out.
    EXPECT_EQ(folios.GetTabCaption(open, 77, QStringLiteral("Hansen")), QStringLiteral("77"));
    db.Exec("UPDATE Folios SET OpenFolio = 0 WHERE FolioNumber = 6");
    folios.Properties().SetReferenceNumber(500);
    folios.Properties().SetGuestNumber(0);
    folios.SelectForFolioType(ftRoom, false);
    folios.Client().Open();
    struct Case {
        int Folio;
        const char* Name;
        const char* Caption;
        bool Open;
    };
    // Once folios are loaded, one that is not among them, such as 77, is shown as open. The name
    // is trimmed, and an empty one leaves out the dash too.
    for (const Case& c : std::vector<Case>{{77, " Hansen ", "77 (O) - Hansen", true},
                                           {77, "", "77 (O)", true},
                                           {6, "Firm", "6 (C) - Firm", false},
                                           {3, "", "3 (O)", true}}) {
        // Set to the opposite of the expected state, so a call that failed to write it would be
        // noticed.
        open = !c.Open;
        EXPECT_EQ(folios.GetTabCaption(open, c.Folio, QLatin1String(c.Name)), QLatin1String(c.Caption));
        EXPECT_EQ(open, c.Open) << c.Caption;
    }
    EXPECT_EQ(folios.LookupFolioOpen(6), 0);
    EXPECT_EQ(folios.LookupFolioOpen(3), 3);
    // Guest 0 has folios 3 and 6, and with the last argument set only the open one counts. Guest
    // -1 stands for any guest of the reservation: 3, 4, 5 and 6.
    EXPECT_EQ(TFolioFX::Count(nullptr, 500, 0, 0, false), 2);
    EXPECT_EQ(TFolioFX::Count(nullptr, 500, 0, 0, true), 1);
    EXPECT_EQ(TFolioFX::Count(nullptr, 500, -1, 0, false), 4);
    // Finds folio 6 although it was closed above. For guest 2 the answer is 0: this search does
    // not fall back on the head's company folio, as the room selection does.
    EXPECT_EQ(TFolioFX::GetFolioByAddressType(500, 0, atCompany), 6);
    EXPECT_EQ(TFolioFX::GetFolioByAddressType(500, 2, atCompany), 0);
}

TEST_F(FolioStoreSplit, TheSplitListFollowsTheMainRow)
{
    // The main folio is closed on purpose, to show that the split list keeps its main folio
    // whatever its state, while a closed split folio is left out.
    db.Exec("UPDATE Folios SET OpenFolio = 0 WHERE FolioNumber = 8");
    TFolioFX folios;
    EXPECT_TRUE(folios.SelectForFolioType(ftSales, false));
    // Keeps split folios out of the main list; folio 9 would otherwise be a row there too.
    // COALESCE also lets through folios whose main folio is NULL.
    folios.WhereSQL().Add(QStringLiteral("AND COALESCE(F.FkFolio, 0) = 0"));
    folios.Client().Open();
    ASSERT_TRUE(folios.Client().Locate(QStringLiteral("FolioNumber"), {8}));
    folios.Client().SetRecNo(folios.Client().RecNo()); // the scroll onto folio 8
    TFolioSplitFX& split = folios.Split();
    // The scroll alone has opened the split list; the test never opens it itself.
    ASSERT_TRUE(split.Client().Active());
    // The closed main folio comes back, its closed split folio does not.
    QList<int> rows;
    for (split.Client().First(); !split.Client().Eof(); split.Client().Next())
        rows << split.Client().FieldByName(QStringLiteral("FolioNumber")).toInt();
    EXPECT_EQ(rows, (QList<int>{8, 9}));
    EXPECT_TRUE(split.IsSplitFolio(9));
    // Being in the split list does not make a folio a split folio: 8 is listed there as the main
    // folio.
    EXPECT_FALSE(split.IsSplitFolio(8));
    split.Client().Last();
    // While the split list has rows, its current row decides which folio is in use, so moving
    // there changes FolioId and IsOpen although the main list still stands on 8.
    EXPECT_EQ(folios.FolioId(), 9);
    EXPECT_TRUE(folios.IsOpen());
    bool open = false;
    EXPECT_EQ(split.GetTabCaption(open, 9, QString()), QStringLiteral("Split: 9 (O)"));
    EXPECT_TRUE(folios.Lookup(9)) << "found through the split list";

    // A main folio without split folios empties the list: the folio in use is
    // the main folio.
    ASSERT_TRUE(folios.Client().Locate(QStringLiteral("FolioNumber"), {2}));
    // Setting the record number to itself counts as a scroll, which is what makes the split list
    // load again for folio 2.
    folios.Client().SetRecNo(folios.Client().RecNo());
    EXPECT_EQ(split.Client().RecordCount(), 0);
    EXPECT_EQ(folios.FolioId(), 2);
    TResultCodeFolio code = rcfNone;
    EXPECT_FALSE(folios.CanCloseFolio(code)) << "the main folios are open";
}

// A split folio closed while it still owed money is opened again by the data
// check; one closed in balance, an open one and a closed main folio are left.
TEST_F(FolioStoreSplit, ASplitFolioClosedOwingIsOpenedAgain)
{
    // Folios 11 and 12 get their numbers from the order of these two inserts, following the ten of
    // the seed.
    db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber, FkFolio)"
            " VALUES (1, 0, 0, 0, 8)"); // folio 11: closed, paid
    db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber, FkFolio)"
            " VALUES (1, 0, 0, 0, 8)"); // folio 12: closed, a credit left
    db.Exec("UPDATE Folios SET OpenFolio = 0 WHERE FolioNumber = 1");
    Sale(1, 1, "50", "40", "10");     // a closed main folio owing: not a split
    Sale(9, 2, "31", "24.8", "6.2");  // open and owing: nothing to mend
    Sale(10, 3, "31", "24.8", "6.2"); // closed owing
    // A sale of 28 and a payment of 28 bring folio 11 to exactly zero, so it must stay closed.
    Sale(11, 4, "28", "22.4", "5.6");
    Line(11, 5, kCash, true, "28", true, 3);
    Line(11, 5, kDebtor, false, "28", false, 3);
    // A payment without a sale: the debtor credit leaves folio 12 at -5. Money owed to the guest
    // counts as not in balance just like money owed by him.
    Line(12, 6, kCash, true, "5", true, 3);
    Line(12, 6, kDebtor, false, "5", false, 3);
    QList<std::pair<int, TCurrency>> reopened;
    {
        // The block ends the unit of work, with its commit, before the folios are read back
        // through db.
        TXStateGuard unit(QStringLiteral("FolioStoreSplit.Reopen"));
        reopened = TFolioFX::ReopenSplitFoliosClosedOwing(unit.State());
        unit.Commit();
    }
    // The result lists the reopened folios by number with the balance found, signed: 31 still owed
    // on folio 10 and 5 in credit on folio 12.
    ASSERT_EQ(reopened.size(), 2);
    EXPECT_EQ(reopened[0].first, 10);
    EXPECT_EQ(Money(reopened[0].second), QStringLiteral("31.0000"));
    EXPECT_EQ(reopened[1].first, 12);
    EXPECT_EQ(Money(reopened[1].second), QStringLiteral("-5.0000"));
    QList<int> open;
    QSqlQuery rows = db.Exec("SELECT FolioNumber FROM Folios WHERE OpenFolio <> 0 ORDER BY FolioNumber");
    while (rows.next())
        open << rows.value(0).toInt();
    // Of the closed folios only 10 and 12 were opened. Folio 1 still owes 50 but is no split
    // folio, and 11 was paid.
    EXPECT_EQ(open, (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
    // A second check finds nothing left.
    TXStateGuard again(QStringLiteral("FolioStoreSplit.Again"));
    // Folios 10 and 12 still have the same balances but are open now, so the check can be repeated
    // without reporting them again.
    EXPECT_TRUE(TFolioFX::ReopenSplitFoliosClosedOwing(again.State()).isEmpty());
}

TEST_F(FolioStoreSplitBill, NamesFormatsAndPayerKindsOfSplitBills)
{
    // Split bills: name, text, deleted.
    db.Exec("INSERT INTO SplitBill (Name, Text, SortNumber, MarkAsDeleted) VALUES ('Firm', 'Company pays rooms', 1, 0),"
            " ('Guest', '', 2, 0), ('Old', 'Gone', 3, 1), ('Firm', NULL, 4, 1), ('<INSERT>', NULL, 5, 1)");
    struct Format {
        int Number;
        const char* Text;
        bool Found;
    };
    // The text stands in brackets after the name, and an empty text leaves the brackets out. A
    // deleted split bill (3) is treated like an unknown one (99).
    for (const Format& f : std::vector<Format>{
             {1, "Firm (Company pays rooms)", true}, {2, "Guest", true}, {3, "", false}, {99, "", false}}) {
        // Filled beforehand to show that a failed lookup empties the text and does not leave the
        // old one standing.
        QString text = QStringLiteral("x");
        EXPECT_EQ(TSplitBillFX::GetSplitFormatted(text, f.Number), f.Found) << f.Number;
        EXPECT_EQ(text, QLatin1String(f.Text));
    }
    // A deleted "<INSERT>" and a deleted namesake do not count.
    EXPECT_FALSE(TSplitBillFX::BlankNames());
    EXPECT_FALSE(TSplitBillFX::DuplicateNames());
    // Now there are live rows of both kinds: a second "Guest" beside split bill 2, and an
    // "<INSERT>" that is not deleted.
    db.Exec("INSERT INTO SplitBill (Name, SortNumber, MarkAsDeleted) VALUES ('Guest', 6, 0), ('<INSERT>', 7, 0)");
    EXPECT_TRUE(TSplitBillFX::BlankNames());
    EXPECT_TRUE(TSplitBillFX::DuplicateNames());

    // Reservations: 500/0 names split bill 1 in SPLITBILL only, 500/1 names 2 in
    // SplitBillNumber3, 500/2 names the deleted 3.
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, SPLITBILL, SplitBillNumber3) VALUES"
            " (500, 0, 1, NULL), (500, 1, NULL, 2), (500, 2, 3, NULL)");
    // The two lookups read different columns: UsedByReservation misses the 1 that stands in
    // SPLITBILL but finds the 2 in SplitBillNumber3, while GetSplitBillNumber gives the 1 and
    // answers 0 for guest 1.
    EXPECT_FALSE(TSplitBillFX::UsedByReservation(1));
    EXPECT_TRUE(TSplitBillFX::UsedByReservation(2));
    EXPECT_EQ(TSplitBillFX::GetSplitBillNumber(500, 0), 1);
    EXPECT_EQ(TSplitBillFX::GetSplitBillNumber(500, 1), 0);
    int number = -1;
    EXPECT_TRUE(TSplitBillFX::GetInfo(number, 500, 0));
    EXPECT_EQ(number, 1);
    EXPECT_FALSE(TSplitBillFX::GetInfo(number, 500, 1));
    // Here a failure does write to the number: it is set to 0, not left at the 1 of the call
    // before.
    EXPECT_EQ(number, 0);

    // Ware groups: 1 rooms, 2 food, 3 payments, 4 drinks (in no split bill).
    for (const auto& [group, kind] : std::initializer_list<std::pair<int, int>>{{1, 2}, {2, 0}, {3, 1}})
        db.Exec(QStringLiteral(
                    "INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (%1, %2, %1, 'G')")
                    .arg(group)
                    .arg(kind));
    // The third value is the payer kind: in split bill 1 the rooms go to kind 4 and the food to
    // kind 1, in split bill 2 both go to kind 2.
    db.Exec("INSERT INTO SplitBillWaregroupXTab (SplitBillNumber, WaregroupNumber, GuestType) VALUES"
            " (1, 1, 4), (1, 2, 1), (2, 1, 2), (2, 2, 2)");
    // The service has to be installed before Get is asked for it.
    InstallFolioStoreService();
    const std::shared_ptr<IFolioStoreService> store = TFolioStoreService::Get();
    EXPECT_FALSE(store->WaregroupsNotIncludedInSplitbill()) << "the payment group needs no split bill";
    struct Kind {
        int Group;
        int SplitBill;
        bool Found;
        TSplitBillGuestType Type;
    };
    // Group 1 in split bill 1 has payer kind 4, the company on the main part, and group 2 has kind
    // 1, the guest. Group 3 is in no split bill and split bill 3 has no groups, so both fail.
    for (const Kind& k : std::vector<Kind>{
             {1, 1, true, sbgCompanyMain}, {2, 1, true, sbgGuest}, {3, 1, false, sbgAgent}, {1, 3, false, sbgAgent}}) {
        // Starts with a kind that no found case returns; the cases that are not found expect it
        // unchanged.
        TSplitBillGuestType type = sbgAgent;
        EXPECT_EQ(store->GetGuestType(type, k.Group, k.SplitBill), k.Found) << k.Group << "/" << k.SplitBill;
        EXPECT_EQ(type, k.Type);
    }
    struct Has {
        int SplitBill;
        const char* Kinds;
        bool Result;
    };
    // The kinds are a list of numbers in text, blanks allowed. An empty list or one with other
    // text answers false as a whole: "1) OR (1=1" is refused although split bill 1 does have kind
    // 1.
    for (const Has& h : std::vector<Has>{{1, "1,4", true},
                                         {1, "3", false},
                                         {2, " 2 ", true},
                                         {1, "", false},
                                         {1, "x", false},
                                         {1, "1) OR (1=1", false}})
        EXPECT_EQ(TSplitBillWaregroupXTabFX::HasSplitBillGuestType(h.SplitBill, QLatin1String(h.Kinds)), h.Result)
            << h.SplitBill << " '" << h.Kinds << "'";
    EXPECT_EQ(store->FolioCount(nullptr, 500, 0, 0, true), 2);
    // Reference 0 with guest -1 and address 12 counts by the address alone, which only folio 2
    // carries.
    EXPECT_EQ(store->FolioCount(nullptr, 0, -1, 12, false), 1);
}

TEST_F(FolioStoreSplitBill, AWareGroupWithoutASplitBillIsReported)
{
    db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (4, 0, 4, 'Drinks')");
    // Group 4 has payment 0 and stands in no split bill, so it is reported; the payment group 3 of
    // the test above was not.
    EXPECT_TRUE(TSplitBillWaregroupXTabFX::WaregroupsNotIncludedInSplitbill());
}

TEST_F(FolioStorePlacement, ThePayerKindOfTheWaresGroupChoosesTheFolio)
{
    // Split bill 1: rooms (group 1) to the company on the main part, food (2) to
    // the guest; split bill 2: rooms to the company of the guest's own part.
    db.Exec("INSERT INTO SplitBill (Name, SortNumber, MarkAsDeleted) VALUES ('Firm', 1, 0), ('Own firm', 2, 0)");
    db.Exec("INSERT INTO SplitBillWaregroupXTab (SplitBillNumber, WaregroupNumber, GuestType) VALUES"
            " (1, 1, 4), (1, 2, 1), (2, 1, 3)");
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, WareName, SortNumber, Arrangement, Payment) VALUES"
            " (21, 1, 'Room', 1, 0, 0), (22, 2, 'Dinner', 2, 0, 0), (23, 4, 'Wine', 3, 0, 0)");
    // The reservation is hotel 7's: a folio made for it is that hotel's.
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER, FkCustomerHotel) VALUES"
            " (500, 0, 7, 7007)");
    // Folio is the expected answer: a number for an existing folio, 0 when none is found or made,
    // and -1 when a new one is expected, whose number is only known at run time.
    struct Case {
        int Guest;
        int Ware;
        int SplitBill;
        bool Create;
        int Folio; // -1: a new folio
    };
    // The cases run in this order on one database. The creating case for guest 1 must come after
    // the one that expects no folio for the same guest and ware, since the folio it makes would
    // then be found.
    const std::vector<Case> cases{
        {2, 21, 1, false, 6}, // the head's company folio
        {2, 22, 1, false, 5}, // the guest's own folio
        {2, 23, 1, false, 5}, // a group the split bill does not name: the guest's folio
        {1, 21, 2, false, 0}, // guest 1 has no company folio and none may be made
        {1, 21, 2, true, -1}, // made, billed to guest 1's company address (16)
        {2, 21, 2, true, 0},  // guest 2 has no company address: none is made
        {3, 22, 0, false, 0}, // a guest without folios
    };
    for (const Case& c : cases) {
        TXStateGuard work(QStringLiteral("FolioStorePlacement"));
        // The highest number before the call tells afterwards whether a folio was made, and which
        // number it should have.
        const int before = Scalar(QStringLiteral("SELECT MAX(FolioNumber) FROM Folios"));
        const int folio = TFolioFX::FindFolioNumberSP(work.State(), 500, c.Guest, 1, c.Ware, c.SplitBill, c.Create, 0,
                                                      0);
        // Committed first, so the reads through Scalar below see what the search wrote.
        work.Commit();
        if (c.Folio >= 0) {
            EXPECT_EQ(folio, c.Folio) << "guest " << c.Guest << " ware " << c.Ware << " split bill " << c.SplitBill;
            // An unchanged maximum proves that nothing was created, also for guest 2 with creation
            // allowed: without a company address there is nobody to bill.
            EXPECT_EQ(Scalar(QStringLiteral("SELECT MAX(FolioNumber) FROM Folios")), before);
            continue;
        }
        EXPECT_EQ(folio, before + 1);
        // Packs two columns into one number: address 16 times 100 plus guest 1 gives 1601.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT ReservationAddressNumber * 100 + GuestNumber FROM Folios"
                                        " WHERE FolioNumber = %1")
                             .arg(folio)),
                  1601);
        // The folio takes the reservation's FkCustomerHotel, 7007, and not its HOTELNUMBER, 7.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT HotelCustomerNumber FROM Folios WHERE FolioNumber = %1").arg(folio)),
                  7007);
        // Found from now on.
        TXStateGuard again(QStringLiteral("FolioStorePlacement.Again"));
        // Creation is still allowed in this second search, yet it returns the folio just made, so
        // repeated postings do not pile up folios.
        EXPECT_EQ(TFolioFX::FindFolioNumberSP(again.State(), 500, 1, 1, 21, 2, true, 0, 0), folio);
        again.Commit();
    }

    // A table reservation's folio is the one linked to it; a first address makes
    // a guest's folio without a payer.
    TXStateGuard work(QStringLiteral("FolioStorePlacement.Table"));
    EXPECT_EQ(TFolioFX::FindFolioNumberSP(work.State(), 0, 0, 1, 22, 0, true, 0, 900), 7);
    // No folio is linked to table reservation 901, and none is made even though creation is
    // allowed.
    EXPECT_EQ(TFolioFX::FindFolioNumberSP(work.State(), 0, 0, 1, 22, 0, true, 0, 901), 0);
    const int made = TFolioFX::FindFolioNumberSP(work.State(), 600, 0, 1, 22, 0, true, 12, 0);
    // Anything above 10 is a folio that the seed did not make. Reservation 600 has no rows at all;
    // the address 12 passed in is enough.
    EXPECT_GT(made, 10);
    // The same call without an address makes nothing and answers 0.
    EXPECT_EQ(TFolioFX::FindFolioNumberSP(work.State(), 601, 0, 1, 22, 0, true, 0, 0), 0);
    work.Commit();
}

TEST_F(FolioStoreLists, TheInvoiceViewListsMainInvoiceAndSalesFoliosByState)
{
    db.Exec("UPDATE Folios SET OpenFolio = 0 WHERE FolioNumber = 2");
    db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME) VALUES (1, 1, 'North')");
    Sale(2, 1, "100", "80", "20");
    {
        TSqlParams bill;
        // The time is late in the evening on purpose: a search whose last day ended at midnight
        // would miss this bill.
        bill.Set(QStringLiteral("w"), db.Dialect().DateTimeParam(QDateTime(QDate(2026, 5, 17), QTime(23, 30))));
        db.Exec(QStringLiteral("INSERT INTO Invoice (PkInvoice, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff,"
                               " ReceiptNumber, ReceiptType) VALUES (70, :w, 1, 1, 1, 1, 1)"),
                bill);
    }
    db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (70, %1)")
                .arg(Scalar(QStringLiteral("SELECT MIN(TransactionNumber) FROM Transactions"))));
    const QDateTime day(QDate(2026, 5, 17), QTime(0, 0));
    struct Case {
        int State;
        TYesNo Open;
        QDateTime Start, End;
        int Hotel;
        QList<int> Folios;
    };
    // State 1 filters by open or closed and leaves out room, table and split folios. State 2 also
    // looks at the dates, and its last day counts whole: day to day finds folio 2. State 3 finds
    // it even with a start after the end, so it ignores the dates. State 4 lists nothing here, and
    // hotel -1 means any hotel.
    for (const Case& c : std::vector<Case>{{4, ynUndefined, day, day, -1, {}},
                                           {4, ynYes, day, day, 1, {}},
                                           {1, ynUndefined, day, day, -1, {1, 2, 8}},
                                           {1, ynYes, day, day, -1, {1, 8}},
                                           {1, ynNo, day, day, -1, {2}},
                                           {2, ynNo, day, day, 1, {2}},
                                           {2, ynNo, day.addDays(1), day.addDays(1), -1, {}},
                                           {2, ynNo, day.addDays(-3), day.addDays(-1), -1, {}},
                                           {2, ynNo, day.addDays(-3), day.addDays(2), -1, {2}},
                                           {3, ynNo, day.addDays(4), day.addDays(-9), -1, {2}},
                                           {2, ynYes, day, day, 2, {}}}) {
        TFolioFX view;
        view.SelectForInvoiceView(c.State, c.Start, c.End, c.Open, c.Hotel, true);
        view.Open();
        EXPECT_EQ(FolioNumbers(view), c.Folios) << "state " << c.State << " open " << int(c.Open) << " from "
                                                << c.Start.toString().toStdString() << " hotel " << c.Hotel;
        // Only folio 2 has a posting, so the balance is checked where it is the single row.
        if (c.Folios == QList<int>{2}) {
            // FolioNumbers has walked the view to its end by now; with a single row, the field
            // read here is still expected to be that row's.
            EXPECT_EQ(TCurrency::VarToCurrencyDef(view.FieldByName(QStringLiteral("Balance")), {}).ToString(),
                      QStringLiteral("100.0000"));
        }
    }

    // The bill's folio for reprinting, with its address type.
    TFolioFX reprint;
    reprint.Select4Reprint();
    // The bill number is a parameter of the selection, so it is set after the query text is in
    // place and before it is opened.
    reprint.Params().Set(QStringLiteral("FkInvoice"), 70);
    reprint.Open();
    EXPECT_EQ(FolioNumbers(reprint), QList<int>{2});
    // Folio 2 is billed to address 12, which the seed made a guest address, type 1.
    EXPECT_EQ(reprint.FieldByName(QStringLiteral("AddressType")).toInt(), 1);
}

TEST_F(FolioStoreLists, CardsConsumptionAndProjectCodes)
{
    // A card string with a quote is found as it is.
    db.Exec("INSERT INTO CustomerFieldsPerHotel (CustomerNumber, HotelNumber, DiscountAll) VALUES (300, -1, 12.5),"
            " (300, 2, 30)");
    db.Exec("INSERT INTO Card (PK_Card, CardString, LogNumber) VALUES (5, 'O''Brien-1', 1), (6, 'Plain', 1)");
    // Ties card 5 to customer 300, whose discount is then found by the card's text or by its
    // number.
    db.Exec("INSERT INTO CustomerCardXTab (CustomerNumber, FK_Card, LogNumberCreate) VALUES (300, 5, 1)");
    // The customer has 12.5 in the row for hotel -1 and 30 in the row for hotel 2; the first is
    // the one returned.
    EXPECT_EQ(TFolioFX::GetCostumerDiscountAll(QStringLiteral("O'Brien-1"), 0), 12.5);
    EXPECT_EQ(TFolioFX::GetCostumerDiscountAll(QString(), 5), 12.5);
    // Compared as plain text, this matches no card, and without a card the discount is 0.
    EXPECT_EQ(TFolioFX::GetCostumerDiscountAll(QStringLiteral("x' OR '1'='1"), 0), 0.0);
    EXPECT_EQ(TFolioFX::GetFolioCardString(6), QStringLiteral("Plain"));
    EXPECT_EQ(TFolioFX::GetFolioCardString(7), QString());

    // The newest meter reading of the guest's folios (wares of type 1 or 6).
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, WareName, SortNumber, Arrangement, Payment, Type) VALUES"
            " (1, 1, 'Power', 1, 0, 0, 1), (2, 1, 'Beer', 2, 0, 0, 0)");
    EXPECT_FALSE(TFolioFX::GetRecentConsumptionDate(500, 0).isValid());
    // Line always posts ware 1, which is the meter ware of type 1 inserted above.
    Line(3, 1, kDebtor, true, "5", true);
    // Line does not fill OriginalDate, so it is copied from the date of the posting.
    db.Exec("UPDATE Transactions SET OriginalDate = DateStamp");
    EXPECT_EQ(TFolioFX::GetRecentConsumptionDate(500, 0), QDateTime(QDate(2026, 5, 17), QTime(10, 0)));
    // The reading is on folio 3 of guest 0, so guest 1 of the same reservation has none and gets
    // an invalid date.
    EXPECT_FALSE(TFolioFX::GetRecentConsumptionDate(500, 1).isValid());

    // Project codes: the reservation's folios without one, or with the old one,
    // take the new one.
    db.Exec("UPDATE Folios SET FkProjectCode = 4 WHERE FolioNumber = 4");
    db.Exec("UPDATE Folios SET FkProjectCode = 9 WHERE FolioNumber = 5");
    {
        TXStateGuard work(QStringLiteral("FolioStoreLists"));
        // Replaces code 4 by 7 within reservation 500. A folio with some other code keeps it, as
        // folio 5 does with its 9.
        TFolioFX::UpdateProjectCode(work.State(), 500, 4, 7);
        work.Commit();
    }
    // Folios 3 and 6 had no code and 4 had the old one, so each now has 7; with the 9 of folio 5
    // the sum is 30.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SUM(FkProjectCode) FROM Folios WHERE ReferenceNumber = 500")),
              7 + 7 + 9 + 7);

    // Cards of the other loaded folios.
    TFolioFX folios;
    folios.Properties().SetReferenceNumber(500);
    folios.Properties().SetGuestNumber(0);
    folios.SelectForFolioType(ftRoom, false);
    folios.Client().Open();
    folios.Client().First();
    // The current folio is 3, the first of the two loaded; neither has a card yet.
    EXPECT_FALSE(folios.ReservationFolioCardCount());
    db.Exec("INSERT INTO FolioCardXTab (FK_Card, FolioNumber, LogNumberCreate) VALUES (6, 6, 1)");
    // The card was put on folio 6 while 3 is current, so the answer comes from the other loaded
    // folio. The next check shows that looking there does not move the current row.
    EXPECT_TRUE(folios.ReservationFolioCardCount());
    EXPECT_EQ(folios.FolioId(), 3);
    EXPECT_TRUE(folios.ProjectCodeExistsOnAll());
}

// The split list can be reloaded under the user's hands: the folio in use must stay the same even
// when the new list has more rows than the old one.
TEST_F(FolioStoreSplit, RefreshingKeepsThePositionWhenTheFolioIsStillListed)
{
    TFolioFX folios;
    folios.SelectForFolioType(ftSales, false);
    folios.Client().Open();
    ASSERT_TRUE(folios.Client().Locate(QStringLiteral("FolioNumber"), {8}));
    TFolioSplitFX& split = folios.Split();
    ASSERT_TRUE(split.Find(9));
    // The second argument asks for closed split folios too, which brings in 10 beside 8 and 9.
    folios.RefreshSplit(8, false);
    EXPECT_EQ(split.Client().RecordCount(), 3) << "closed split folios too";
    EXPECT_EQ(folios.FolioId(), 9);
    // Acts on the folio in use, which is the split folio 9 and not the main folio 8, and the
    // loaded row shows the change at once.
    folios.SetStatus(false);
    EXPECT_FALSE(split.Client().FieldByName(QStringLiteral("OpenFolio")).toBool());
    EXPECT_FALSE(folios.IsOpen());
}

// A folio goes only when it is closed and nothing refers to it: no line, no table link, and no
// split folio that names it as its main folio.
TEST_F(FolioStoreLists, OnlyClosedFoliosLeftWithoutLinesOrLinksAreDeleted)
{
    // Closed: 1 (empty), 2 (a moved line only), 7 (table link), 8 (main of 9 and
    // 10), 10 (an empty split folio); 3 is open and empty.
    db.Exec("UPDATE Folios SET OpenFolio = 0 WHERE FolioNumber IN (1, 2, 7, 8, 10)");
    Line(2, 1, kDebtor, true, "5", true);
    // Marks the line as moved, yet it still protects folio 2: a line that no longer counts is
    // still a line.
    db.Exec("UPDATE Transactions SET MovedDeleted = 1");
    TXStateGuard work(QStringLiteral("FolioStoreLists.Delete"));
    const TDeleteInfo info = TFolioFX::DeleteOldFolios(work.State(), ppVendrix);
    work.Commit();
    // Folios 1 and 10. The rows affected are also 2, so no rows of other tables were counted along
    // with them.
    EXPECT_EQ(info.Deleted, 2);
    EXPECT_EQ(info.TotalRowsAffected, 2);
    EXPECT_GE(info.TimeSpentMSec, 0);
    QList<int> left;
    QSqlQuery q = db.Exec(QStringLiteral("SELECT FolioNumber FROM Folios ORDER BY FolioNumber"));
    while (q.next())
        left << q.value(0).toInt();
    // Folio 8 stays although its split folio 10 is gone, because 9 still points to it; 3 to 6 and
    // 9 are open.
    EXPECT_EQ(left, (QList<int>{2, 3, 4, 5, 6, 7, 8, 9}));
}

} // namespace vendrix
