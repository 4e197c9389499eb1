// The debtor balance query on both engines, over one small hotel: an in-house
// room guest with a company and a guest address, a due reservation head holding a
// received deposit, a departed hall booking settled to zero, two invoice folios
// (one of a room owner, booked on hotel -1), a cash sale, a restaurant table and a
// conference table. Each case's totals are recounted here from the lines seeded.

#include "ReportEngineFixture.h"
#include "core/Dialog.h"
#include "customers/CustomerFX.h"
#include "folio/PostingFixture.h"
#include "reports/DebtorReportFX.h"
#include "reports/DebtorReportXX.h"
#include "reports/EconomyInBalanceReportXX.h"
#include "reports/ReportFormRegistry.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportFormat.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/DepartmentsDef.h"
#include "schema/defs/LoginFailuresDef.h"
#include "schema/defs/PersonelAccessDef.h"
#include "schema/defs/PersonelDef.h"
#include "schema/defs/PersonelDepartmentsXtabDef.h"
#include "schema/defs/PersonelHotelXTabDef.h"
#include "schema/defs/TerminalsDef.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
#include "schema/defs/TemplatesDef.h"
#include "schema/defs/FolioRestResTableChairsXTabDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RestaurantReservationsDef.h"
#include "schema/defs/RoomsDef.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "core/Passwords.h"
#include "support/GoldenFile.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>

namespace vendrix {

namespace {

// Seeds one list of folio lines into a database, runs the debtor query and two report forms over
// it, and checks rows, totals and printed text against sums taken from the same list in memory.
// Recount ties the two sides together: it applies a query's own filter settings to kLines, so an
// expected total follows whatever a case switches on. The fixtures stack: a SetUp runs its base
// first and then adds to it, and the in-house lines come last, in a fixture of their own, so the
// debtor cases do not see them. Much rests on kDay being the day before the system date.
const QDate kDay(2026, 5, 17);

// A seeded line: folio, what it adds to the balance, Payment kind, moved or
// deleted, hotel, when (stamp and real time), shown on the bill.
struct TSeedLine {
    int Folio;
    // Signed, in whole units: positive for something sold, negative for a payment or a deposit.
    // SetUp turns it into the price of a debit line on the matching account.
    int Owed;
    int Payment;
    // A live total leaves such a line out, while a night total counts it when it lies before the
    // cut-off. Folio 2's line of 50 is the one that tells the two apart.
    bool Moved;
    int Hotel;
    QDateTime At;
    // True by default, so that just the line of 999 on folio 2 has to say otherwise. That amount
    // is large enough to stand out if a hidden line ever slips into a total.
    bool Shown = true;
};

// Before the cut-off whether or not today is included. kToday lies before it only when
// IncludeToday moves the cut-off to 18 May, so the pair separates the date rules.
const QDateTime kYesterday(kDay.addDays(-1), QTime(12, 0));
const QDateTime kToday(kDay, QTime(9, 0));

// Read twice, by SetUp to insert the rows and by Recount to sum them, so a line added here changes
// both sides of the query cases. The amounts written out in later tests and the golden texts do
// not follow by themselves. A live total of folio 2 with future lines is 100 - 30 + 20 = 90; its
// moved 50 and hidden 999 stay out.
const QList<TSeedLine> kLines = {
    {2, 100, ptNotDefined, false, 1000, kYesterday},        {2, -30, ptCash, false, 1000, kYesterday},
    {2, 50, ptNotDefined, true, 1000, kYesterday},          {2, 20, ptNotDefined, false, 1000, kToday},
    {2, 999, ptNotDefined, false, 1000, kYesterday, false}, {4, -200, ptReceivedDeposit, false, 1000, kYesterday},
    {5, 10, ptNotDefined, false, 1000, kYesterday},         {5, -10, ptCash, false, 1000, kYesterday},
    {6, 300, ptNotDefined, false, -1, kYesterday},          {7, 40, ptNotDefined, false, 1000, kYesterday},
    {1, 15, ptNotDefined, false, 1000, kYesterday},         {3, 60, ptNotDefined, false, 1000, kYesterday},
    {8, 70, ptNotDefined, false, 1000, kYesterday},
};

// One choice of filters and the rows it must give. Rows name folios instead of amounts, because
// the total depends on the filters and can be worked out only after Set has run.
struct TCase {
    const char* Name;
    std::function<void(TDebtorReport&)> Set;
    // Each row expected: its key text (see RowKey) with %1 for its total, and the
    // folios whose lines make that total.
    QList<QPair<QString, QList<int>>> Rows;
};

// The recount of a case's total over the seeded lines of AFolios.
QString Recount(const TDebtorReport& AQuery, const QList<int>& AFolios)
{
    // The cut-off is the first day that does not count: 17 May, or 18 May with today included.
    // Whole dates are compared, so the line at 09:00 on 17 May falls out in the first case and
    // stays in the second.
    const QDate cutOff = AQuery.IncludeToday ? kDay.addDays(1) : kDay;
    // Without SkipEmptyParts an empty HotelCSV would split into one empty text, which matches no
    // line. Here it gives an empty list, which means no filter on the hotel.
    const QStringList hotels = AQuery.HotelCSV.split(QLatin1Char(','), Qt::SkipEmptyParts);
    int total = 0;
    for (const TSeedLine& line : kLines) {
        if (!AFolios.contains(line.Folio) || !line.Shown)
            continue;
        // The hotel is compared as text, -1 included: "1000" leaves out folio 6's 300, "-1,1000"
        // lets it in.
        if (!hotels.isEmpty() && !hotels.contains(QString::number(line.Hotel)))
            continue;
        // An empty set means every payment kind. With ptNotDefined alone folio 2 gives 100 + 20 =
        // 120 and folio 4, which holds just a deposit, gives 0.
        if (!AQuery.PaymentTypeSet.IsEmpty()
            && !AQuery.PaymentTypeSet.Contains(static_cast<TPaymentType>(line.Payment)))
            continue;
        // Night and live totals follow different rules. At night the date decides and moved lines
        // count: folio 2 gives 100 - 30 + 50 = 120 with the cut-off at 17 May, and 140 when
        // today's 20 is included. Live, the moved flag decides and the date is left to the next
        // test.
        if (AQuery.NightAuditType > 0 ? line.At.date() >= cutOff : line.Moved)
            continue;
        // Matters for a live total, since a night total has already dropped these lines. With the
        // cut-off at 17 May folio 2 comes to 100 - 30 = 70.
        if (!AQuery.IncludeFutureTransactions && line.At.date() >= cutOff)
            continue;
        total += line.Owed;
    }
    // A folio with no counted line gives "0", which is what a listed row without such lines is
    // expected to show. The callers turn the text into the number type they compare with.
    return QString::number(total);
}

// The query tests' fixture. Its rows are chosen so that a branch of the query finds one or two
// folios, and so that a line wrongly counted or left out changes some case's total.
class DebtorReportDb : public TPostingTest {
protected:
    void SetUp() override
    {
        TPostingTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // Tables that exist already are left alone. The names are compared without regard to case,
        // because a database may report them in another case than the definition uses.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Reservations(), &c.ReservationAddressXTab(), &c.ReservationRoomLineXTab(),
                 &c.ReservationConferenceLine(), &c.RestaurantReservations(), &c.FolioRestResTableChairsXTab(),
                 &c.Rooms(), &c.Customer(), &c.Templates(), &c.PrinterTypeTemplateXtab()})
            if (!db.Db().tables().contains(def->TableName, Qt::CaseInsensitive))
                db.CreateTable(*def);
        // Persons: 500/0 in house with a room line, 600/0 due, 700/0 departed
        // with a hall line (and the conference table booking 950).
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate, DepartureDate,"
                " METHODOFPAYMENT) VALUES (500, 0, 5, '20260515', '20260519', 2),"
                " (600, 0, 0, '20260601', '20260603', 0),"
                " (700, 0, 6, '20260510', '20260511', 0)");
        // The room line is what makes 500 a room person. Reservation 600 gets neither a room nor a
        // hall line, and that alone makes it a head for the ftMain branch.
        db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (500, 0, 1)");
        // Both lines belong to reservation 700, but TableBooking sets them apart: 940 makes it a
        // hall person, 950 is a table. The table's row is expected with the line's own status 5
        // and date 16 May, not with the reservation's status 6 and 10 May.
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, TableBooking,"
                " TableStatus, ArrivalDate, DepartureDate) VALUES (940, 700, 0, 6, '20260510',"
                " '20260510'), (950, 700, 1, 5, '20260516', '20260516')");
        // Address, type, name, link, phone.
        for (const auto& [number, type, last, first, link, phone] :
             std::initializer_list<std::tuple<int, int, const char*, const char*, int, const char*>>{
                 {10, 2, "Acme", "", 77, "555"},
                 {11, 1, "Due", "Dan", 0, ""},
                 {12, 1, "Hall", "Hanna", 0, ""},
                 {13, 2, "Owner", "", 88, "888"},
                 {14, 2, "Firm", "", 0, ""}})
            db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME,"
                                   " LINK, PHONE) VALUES (%1, %2, '%3', '%4', %5, '%6')")
                        .arg(number)
                        .arg(type)
                        .arg(QLatin1String(last), QLatin1String(first))
                        .arg(link)
                        .arg(QLatin1String(phone)));
        // Reservation 500 has both a guest and a company address, and its expected row shows the
        // company, "Acme 77/2". 600 and 700 have just a guest address, so their rows show type 1.
        for (const auto& [reference, address, type] :
             std::initializer_list<std::tuple<int, int, int>>{{500, 1, 1}, {500, 10, 2}, {600, 11, 1}, {700, 12, 1}})
            db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, ADDRESSNUMBER,"
                                   " AddressTypeNumber) VALUES (%1, 0, %2, %3)")
                        .arg(reference)
                        .arg(address)
                        .arg(type));
        // The room's customer 88 is the link of the address "Owner", which makes folio 6 an
        // owner's folio. "Firm" has link 0, so folio 7 is an ordinary invoice.
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, ParentRoomNumber, CustomerNumber) VALUES (101, 101, 0, 88)");
        // Folio, open, reference, address.
        for (const auto& [folio, open, reference, address] : std::initializer_list<std::tuple<int, int, int, int>>{
                 {4, 1, 600, 0}, {5, 0, 700, 0}, {6, 1, 0, 13}, {7, 0, 0, 14}, {8, 1, 0, 0}})
            db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                                   " GuestNumber, ReservationAddressNumber) VALUES (%1, 1000, %2, %3, 0, %4)")
                        .arg(folio)
                        .arg(open)
                        .arg(reference == 0 ? QStringLiteral("NULL") : QString::number(reference))
                        .arg(address));
        db.Exec("INSERT INTO RestaurantReservations (RestaurantReservationNumber, Status, StartDateTime, EndDateTime)"
                " VALUES (900, 5, '2026-05-17 19:00:00', '2026-05-17 22:00:00')");
        db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber,"
                " ChairNumber) VALUES (3, 900, 4, 1), (3, 900, 4, 2), (8, 950, 6, 1)");
        // The seeded lines take the numbers 1 to 13. Number 100 goes to the line without an
        // account row, and the in-house fixture goes on from 101, so the three groups do not
        // collide.
        int number = 0;
        for (const TSeedLine& line : kLines) {
            // A sale on revenue, a payment on the cash account, a deposit on the
            // received-deposit account; all debit lines, so the account's type
            // gives the sign.
            const int account = line.Payment == ptReceivedDeposit ? 3200 : line.Payment == ptCash ? 3000 : 2000;
            // The sign is turned for the payment accounts: a cash payment of -30 is stored as a
            // debit of 30 on 3000 and the deposit of -200 as 200 on 3200, while a sale of 100
            // stays 100 on 2000.
            const int price = account == 2000 ? line.Owed : -line.Owed;
            const QString at = line.At.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // Placeholder 1 fills three columns, so a line is its own original and its global
            // number equals its number. Placeholder 9 fills both date columns, so it makes no
            // difference here which of them a query reads.
            db.Exec(QStringLiteral(
                        "INSERT INTO Transactions (TransactionNumber, FolioNumber, AccountNumber,"
                        " PriceOverwrite, Debit, ShowOnBillFlag, MovedDeleted, Payment, HotelCustomerNumber,"
                        " DateStamp, RealDateTimeforTransaction, Pieces, GlobalTransactionNumber, CurrencyNumber,"
                        " FK_DepartmentNumber, OriginalGlobalTransactionNumber, TextOverwrite, UserIDNumber,"
                        " WareNumber) VALUES (%1, %2, %3, %4, 1, %5, %6, %7, %8, '%9', '%9', 1, %1, 1, 1, %1,"
                        " 'Line', 7, 1)")
                        .arg(++number)
                        .arg(line.Folio)
                        .arg(account)
                        .arg(price)
                        .arg(line.Shown ? 1 : 0)
                        .arg(line.Moved ? 1 : 0)
                        .arg(line.Payment)
                        .arg(line.Hotel)
                        .arg(at));
        }
        // A line on an account that has no row counts in no balance (not a seeded line).
        db.Exec("INSERT INTO Transactions (TransactionNumber, FolioNumber, AccountNumber, PriceOverwrite, Debit,"
                " ShowOnBillFlag, MovedDeleted, Payment, HotelCustomerNumber, DateStamp,"
                " RealDateTimeforTransaction, Pieces, GlobalTransactionNumber, CurrencyNumber, FK_DepartmentNumber,"
                " OriginalGlobalTransactionNumber, TextOverwrite, UserIDNumber, WareNumber) VALUES (100, 7, 9999,"
                " 500, 1, 1, 0, 0, 1000, '2026-05-16 12:00:00', '2026-05-16 12:00:00', 1, 100, 1, 1, 100, 'Line', 7,"
                " 1)");
        // The local hotel (customer 1000) and a second hotel; the business day after kDay.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName, LocalHotel,"
                " MarkAsDeleted) VALUES (1000, 7, 1, 'Seaside Hotel', 1, 0), (1002, 7, 2, 'Harbour Hotel', 0, 0)");
        // The customer rows have just been inserted, so the shared hotel list is reset to let the
        // two hotels be read from them.
        TCustomerFX::ResetSharedHotels();
        // Emptying the table first leaves one system date, 18 May. The Night preset and the
        // movement figures count back from it to kDay.
        db.Exec("DELETE FROM System");
        db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20260518')");
        THotelSetupTX::CacheClear(true);
        TXStateGuard work(QStringLiteral("DebtorReportDb.View"));
        // Done after the tables are in place and committed at once, because the tests open their
        // queries in state guards of their own.
        CreateDebtorReportObjects(*work.State());
        work.Commit();
    }

    // A row as "L<type> R<reference> F<folio> S<status> <name> <link>/<address type> <arrival> T<total>".
    static QString RowKey(TDebtorReport& AQuery)
    {
        // Missing numbers read as 0 and missing texts as nothing, which leaves two spaces in a
        // row: the cash sale's key is "L0 R0 F1 S5  0/0  T" and its total. The expected keys must
        // keep those double spaces.
        return QStringLiteral("L%1 R%2 F%3 S%4 %5 %6/%7 %8 T%9")
            .arg(AQuery.GetAsInteger(QStringLiteral("LineType")))
            .arg(AQuery.GetAsInteger(QStringLiteral("Reference")))
            .arg(AQuery.GetAsInteger(QStringLiteral("FolioNumber")))
            .arg(AQuery.GetAsInteger(QStringLiteral("Status")))
            .arg(AQuery.GetAsString(QStringLiteral("FullName")))
            .arg(AQuery.GetAsInteger(QStringLiteral("LINK")))
            .arg(AQuery.GetAsInteger(QStringLiteral("ADDRESSTYPE")))
            .arg(AQuery.GetAsString(QStringLiteral("ArrivalDate")).trimmed())
            .arg(AQuery.GetAsCurrency(QStringLiteral("Total")).ToString());
    }
};

} // namespace

TEST_F(DebtorReportDb, ListsEachBranchWithItsRecountedBalance)
{
    // Persons are line type 1, invoice and sales folios 0 and tables 5. The %1 stays in the key
    // until the case's filters are set and its total can be recounted.
    const QString p1 = QStringLiteral("L1 R500 F2 S5 Acme 77/2 20260515 T%1");
    const QString p2 = QStringLiteral("L1 R600 F4 S0 Due, Dan 0/1 20260601 T%1");
    const QString p3 = QStringLiteral("L1 R700 F5 S6 Hall, Hanna 0/1 20260510 T%1");
    const QString owner = QStringLiteral("L0 R0 F6 S5 Owner 88/2  T%1");
    const QString firm = QStringLiteral("L0 R0 F7 S6 Firm 0/2  T%1");
    const QString sale = QStringLiteral("L0 R0 F1 S5  0/0  T%1");
    const QString restaurant = QStringLiteral("L5 R900 F3 S5  0/0 20260517 T%1");
    const QString conference = QStringLiteral("L5 R700 F8 S5 Hall, Hanna 0/1 20260516 T%1");
    const QList<TCase> cases = {
        {"no branch chosen: the open folios of in-house persons", [](TDebtorReport&) {}, {{p1, {2}}}},
        {"heads without rooms or halls", [](TDebtorReport& q) { q.FolioTypeSet = {ftMain}; }, {{p2, {4}}}},
        {"room persons of a chosen status",
         [](TDebtorReport& q) {
             q.FolioTypeSet = {ftRoom};
             q.StatusSet = {rsInhouse};
         },
         {{p1, {2}}}},
        {"room persons of another status",
         [](TDebtorReport& q) {
             q.FolioTypeSet = {ftRoom};
             q.StatusSet = {rsConfirmed};
         },
         {}},
        {"hall persons", [](TDebtorReport& q) { q.FolioTypeSet = {ftHall}; }, {{p3, {5}}}},
        {"a settled hall person left out by NoZero",
         [](TDebtorReport& q) {
             // Folio 5 comes to 10 - 10 = 0 and is dropped. Folio 4's -200 stays, so NoZero leaves
             // out settled balances but not negative ones.
             q.FolioTypeSet = {ftHall, ftMain};
             q.NoZero = true;
         },
         {{p2, {4}}}},
        {"invoice folios, open and closed",
         [](TDebtorReport& q) { q.FolioTypeSet = {ftInvoice}; },
         {{owner, {6}}, {firm, {7}}}},
        {"open invoice folios only",
         [](TDebtorReport& q) {
             // An invoice folio has no reservation to take a status from, so whether it is open
             // stands in: in-house selects the open folio 6 (S5) and out-of-house the closed folio
             // 7 (S6).
             q.FolioTypeSet = {ftInvoice};
             q.StatusSet = {rsInhouse};
         },
         {{owner, {6}}}},
        {"closed invoice folios only",
         [](TDebtorReport& q) {
             q.FolioTypeSet = {ftInvoice};
             q.StatusSet = {rsOutOfHouse};
         },
         {{firm, {7}}}},
        {"invoice folios of room owners",
         [](TDebtorReport& q) {
             // The status is left open here, so the owner test alone has to drop folio 7.
             q.FolioTypeSet = {ftInvoice};
             q.IncludeOnlyOwnerFolio = true;
         },
         {{owner, {6}}}},
        {"sales folios, never a table's", [](TDebtorReport& q) { q.FolioTypeSet = {ftSales}; }, {{sale, {1}}}},
        {"invoice and sales folios without a counted line left out by NoZero",
         [](TDebtorReport& q) {
             // Folio 6's 300 is booked on hotel -1, so with hotel 1000 alone nothing of it counts
             // and NoZero drops the row. Folio 7 keeps its 40 and folio 1 its 15.
             q.FolioTypeSet = {ftInvoice, ftSales};
             q.HotelCSV = QStringLiteral("1000");
             q.NoZero = true;
         },
         {{firm, {7}}, {sale, {1}}}},
        {"restaurant and conference tables",
         [](TDebtorReport& q) { q.FolioTypeSet = {ftTable}; },
         {{restaurant, {3}}, {conference, {8}}}},
        {"received deposits only",
         [](TDebtorReport& q) {
             q.FolioTypeSet = {ftMain};
             q.PaymentTypeSet = {ptReceivedDeposit};
         },
         {{p2, {4}}}},
        {"sale lines only",
         [](TDebtorReport& q) {
             // Folio 4 has no sale line but is still expected, with a total of 0, because a
             // payment filter narrows the sum and not the list of folios as long as NoZero is off.
             q.FolioTypeSet = {ftMain, ftRoom};
             q.PaymentTypeSet = {ptNotDefined};
         },
         {{p1, {2}}, {p2, {4}}}},
        {"night: moved lines before the cut-off count, later ones do not",
         [](TDebtorReport& q) {
             q.FolioTypeSet = {ftRoom};
             q.NightAuditType = 1;
         },
         {{p1, {2}}}},
        {"night including today",
         [](TDebtorReport& q) {
             q.FolioTypeSet = {ftRoom};
             // A night kind together with today included moves the cut-off to 18 May, so the moved
             // 50 and today's 20 both count: 100 - 30 + 50 + 20 = 140.
             q.NightAuditType = 2;
             q.IncludeToday = true;
         },
         {{p1, {2}}}},
        {"live without future lines",
         [](TDebtorReport& q) {
             q.FolioTypeSet = {ftRoom};
             q.IncludeFutureTransactions = false;
         },
         {{p1, {2}}}},
        {"one hotel",
         [](TDebtorReport& q) {
             // Without NoZero the hotel filter leaves folio 6 in the list with a total of 0. The
             // next case adds hotel -1 and gets its 300 back.
             q.FolioTypeSet = {ftInvoice};
             q.HotelCSV = QStringLiteral("1000");
         },
         {{owner, {6}}, {firm, {7}}}},
        {"the local hotel with hotel -1",
         [](TDebtorReport& q) {
             q.FolioTypeSet = {ftInvoice};
             q.HotelCSV = QStringLiteral("-1,1000");
         },
         {{owner, {6}}, {firm, {7}}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Opened anew for each case and not committed, since the cases just read.
        TXStateGuard work(QStringLiteral("DebtorReportDb.Case"));
        TDebtorReport query(work.State());
        query.Date = kDay;
        // Runs before the recount, which reads the payment kinds, hotels and date rules from this
        // same query object.
        c.Set(query);
        QStringList expected;
        for (const auto& [key, folios] : c.Rows)
            expected << key.arg(TCurrency::FromString(Recount(query, folios)).value().ToString());
        // The order has no bearing on the result, as both lists are sorted as texts before they
        // are compared. The next test covers the sort clauses.
        query.OrderByStr = QStringLiteral("ORDER BY LineType, FolioNumber");
        query.SelectDebtor();
        query.Open();
        QStringList rows;
        for (query.First(); !query.Eof(); query.Next())
            rows << RowKey(query);
        expected.sort();
        rows.sort();
        // Comparing the whole joined lists makes a missing, extra or doubled row fail as surely as
        // a wrong total, and prints both sides.
        EXPECT_EQ(rows.join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
    }
}

TEST_F(DebtorReportDb, RowsWithoutANameAddressTypeOrDateSortAsAnEmptyTextOnBothEngines)
{
    // The sales folio and the restaurant table have no name or address type, the
    // invoice folios no arrival.
    struct TSortCase {
        const char* OrderBy;
        const char* Column;
        // The column's values in row order, joined by commas; a gap between commas is a row
        // without a value. Database engines differ in where they sort NULL, so the place of the
        // gaps is the point of the test.
        const char* Expected;
    };
    // Five rows take part: folios 1, 6 and 7 of line type 0 and the tables 3 and 8 of type 5. In
    // the last case type 0 gives 2, 2 and nothing, then type 5 gives 1 and nothing, hence
    // "2,2,,1,".
    const TSortCase cases[] = {
        {"ORDER BY ADDRESSTYPE", "ADDRESSTYPE", ",,1,2,2"},
        {"ORDER BY FullName", "FullName", ",,Firm,\"Hall, Hanna\",Owner"},
        {"ORDER BY ArrivalDate", "ArrivalDate", ",,,20260516,20260517"},
        {"ORDER BY ArrivalDate DESC", "ArrivalDate", "20260517,20260516,,,"},
        {"ORDER BY LineType Asc, ADDRESSTYPE DESC", "ADDRESSTYPE", "2,2,,1,"},
    };
    for (const TSortCase& c : cases) {
        SCOPED_TRACE(c.OrderBy);
        TXStateGuard work(QStringLiteral("DebtorReportDb.Sort"));
        TDebtorReport query(work.State());
        query.Date = kDay;
        query.FolioTypeSet = {ftSales, ftInvoice, ftTable};
        query.OrderByStr = QLatin1String(c.OrderBy);
        query.SelectDebtor();
        query.Open();
        QStringList values;
        for (query.First(); !query.Eof(); query.Next()) {
            const QString value = query.GetAsString(QLatin1String(c.Column)).trimmed();
            // A name such as "Hall, Hanna" holds the separator itself, so it is quoted to keep it
            // one value in the joined text.
            values << (value.contains(QLatin1Char(',')) ? QLatin1Char('"') + value + QLatin1Char('"') : value);
        }
        EXPECT_EQ(values.join(QLatin1Char(',')).toStdString(), c.Expected);
    }
}

TEST(DebtorReport, PaymentTypeToStrListsTheOrdinalsAscending)
{
    EXPECT_EQ(TDebtorReport::PaymentTypeToStr({}), QString());
    // The kinds are given in the opposite order of their numbers, 12 before 0, so the ascending
    // result cannot come from the order of the arguments.
    EXPECT_EQ(TDebtorReport::PaymentTypeToStr({ptReceivedDeposit, ptNotDefined}), QStringLiteral("0,12"));
    EXPECT_EQ(TDebtorReport::PaymentTypeToStr({ptBonus, ptCash}), QStringLiteral("3,21"));
}

namespace {

// Answers every question with Answer and records the texts.
class TAnsweringPrompter : public TDialogPrompter {
public:
    // Stands in for the real dialog, so a form's questions and messages can be answered and read
    // back without a user.
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        return Answer;
    }
    // Yes unless a test changes it, so StatusAll takes in out-of-house guests by default. The
    // print test relies on that to get the departed guests' folios.
    int Answer = mrYes;
    QStringList Messages;
};

// Adds the report forms to the seeded hotel. The tests set a toggle's field and then call its
// handler, the two steps a click makes, and read the outcome from the form's public state.
class DebtorReportFormDb : public DebtorReportDb {
protected:
    void SetUp() override
    {
        DebtorReportDb::SetUp();
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // The dialog code holds a plain pointer to this fixture's member, so it is cleared before
        // the fixture is destroyed. Otherwise a dialog in a later test would call an object that
        // no longer exists.
        TDialog::SetPrompter(nullptr);
        DebtorReportDb::TearDown();
    }

    // Gives a form as a user first sees it: the period kDay, the local hotel ticked and the form
    // shown. The tests change it only after that.
    std::unique_ptr<TDebtorReportXX> Report(TDebtorReportType AType)
    {
        auto report = std::make_unique<TDebtorReportXX>(AType);
        report->SetFromDate(kDay);
        report->SetToDate(kDay);
        // The entries carry hotel numbers, 1 and 2, not the customer numbers 1000 and 1002 that
        // the query filters on.
        report->HotelList.Entries = {{1, QStringLiteral("Seaside Hotel"), true},
                                     {2, QStringLiteral("Harbour Hotel"), false}};
        report->Show();
        return report;
    }

    static QString Statuses(const TDebtorReportXX& AReport)
    {
        // Captions come in toggle order, whatever order they were ticked in, so tests can compare
        // the whole text or count its commas.
        QStringList on;
        for (int i = 0; i < kDebtorStatusCount; ++i)
            if (AReport.Statuses[i])
                on << TDebtorReportXX::StatusCaption(TDebtorStatusToggle(i));
        return on.join(QLatin1Char(','));
    }
    static QString Kinds(const TDebtorReportXX& AReport)
    {
        QStringList on;
        // A kind must be visible as well as ticked to be listed, so one that is hidden while still
        // ticked does not appear in the text.
        for (int i = 0; i < kDebtorKindCount; ++i)
            if (AReport.Kinds[i] && AReport.KindVisible[i])
                on << TDebtorReportXX::KindCaption(TDebtorKindToggle(i));
        return on.join(QLatin1Char(','));
    }

    QString PdfOf(TReport& AReport, const QString& AName)
    {
        // Number formats and the user and time text are pinned before printing. Otherwise the page
        // text would change with the machine and the moment, and no golden file could match it.
        AReport.SetFormatSettings(test::ReportSettings());
        AReport.SetVariable(QStringLiteral("SysInfo"), QStringLiteral("Anna Berg 18.05.2026 kl. 15:00"));
        const QString pdf = folder.filePath(AName);
        AReport.SaveToPdf(pdf);
        return QString::fromUtf8(test::PdfText(pdf));
    }

    TAnsweringPrompter prompter;
    QTemporaryDir folder;
};

} // namespace

TEST_F(DebtorReportFormDb, TheTogglesGiveTheQuerysChoices)
{
    const TSetOfPaymentTypes payments = {ptLedger,
                                         ptVoucher,
                                         ptCash,
                                         ptCreditCard,
                                         ptTransfer,
                                         ptCurrency,
                                         ptOther,
                                         ptSMS,
                                         ptTips,
                                         ptExpenses,
                                         ptCreditor,
                                         ptGiftCertificateRedeem,
                                         ptGiftCertificateCancel,
                                         ptGiftCertificateIssue,
                                         ptBonus};
    // Sales and received deposits have toggles of their own. Together with the payments they make
    // up the set expected when nothing is excluded.
    TSetOfPaymentTypes everything = payments;
    everything.Include(ptNotDefined);
    everything.Include(ptReceivedDeposit);
    const QString notArrived = QStringLiteral("Tentativ,Provisional,Confirmed,Guaranteed,Waiting list");
    struct TToggleCase {
        const char* Name;
        TDebtorReportType Type;
        std::function<void(TDebtorReportXX&)> Click;
        TSetOfPaymentTypes Payments;
        QString Statuses;
        QString Kinds;
        QString Order;
    };
    const QList<TToggleCase> cases = {
        {"the debtor report's defaults", drtDebtor, [](TDebtorReportXX&) {}, everything, QStringLiteral("In-House"),
         QStringLiteral("Main Reservations,Sales,Halls,Invoices,Rooms,Tables"), QStringLiteral("ORDER BY FullName")},
        {"only deposit: guests to come and tables",
         drtDebtor,
         [](TDebtorReportXX& r) {
             // Greyed means this kind alone, although the other two toggles are still ticked. The
             // statuses move to guests who have not arrived, and the tables stay among the kinds.
             r.Payments[dptDeposit] = dtsGreyed;
             r.PaymentClicked(dptDeposit);
         },
         {ptReceivedDeposit},
         notArrived,
         QStringLiteral("Main Reservations,Halls,Rooms,Tables"),
         QStringLiteral("ORDER BY FullName")},
        {"only turnover",
         drtDebtor,
         [](TDebtorReportXX& r) {
             r.Payments[dptTurnover] = dtsGreyed;
             r.PaymentClicked(dptTurnover);
         },
         {ptNotDefined},
         QStringLiteral("In-House"),
         QStringLiteral("Main Reservations,Sales,Halls,Invoices,Rooms,Tables"),
         QStringLiteral("ORDER BY FullName")},
        {"payments excluded",
         drtDebtor,
         [](TDebtorReportXX& r) {
             // Unticking excludes the payments and nothing more: the statuses and kinds keep their
             // defaults, unlike with the greyed deposit above.
             r.Payments[dptPayments] = dtsUnticked;
             r.PaymentClicked(dptPayments);
             r.Sort = dsoReservation;
         },
         {ptNotDefined, ptReceivedDeposit},
         QStringLiteral("In-House"),
         QStringLiteral("Main Reservations,Sales,Halls,Invoices,Rooms,Tables"),
         QStringLiteral("ORDER BY Reference, Guest")},
        {"deposit alone ticked: guests to come, no sales, invoices or tables",
         drtDebtor,
         [](TDebtorReportXX& r) {
             // Reaches a deposit-only set by unticking the others instead of greying the deposit.
             // The payment set comes out the same as in the greyed case, but the tables drop out
             // of the kinds here.
             for (TDebtorPaymentToggle t : {dptTurnover, dptPayments}) {
                 r.Payments[t] = dtsUnticked;
                 r.PaymentClicked(t);
             }
             r.PaymentClicked(dptDeposit);
             r.Sort = dsoTypes;
         },
         {ptReceivedDeposit},
         notArrived,
         QStringLiteral("Main Reservations,Halls,Rooms"),
         QStringLiteral("ORDER BY LineType Asc")},
        {"the owner balance: invoice folios of owners, every kind summed", drtOwnerBalance,
         [](TDebtorReportXX& r) { r.Sort = dsoFolio; }, everything, QStringLiteral("In-House"),
         QStringLiteral("Invoices"), QStringLiteral("ORDER BY FolioNumber")},
    };
    for (const TToggleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new form for each case, because a click also changes statuses and kinds that would
        // carry over into the next one.
        auto report = Report(c.Type);
        c.Click(*report);
        EXPECT_TRUE(report->PaymentTypeSet() == c.Payments);
        EXPECT_EQ(Statuses(*report), c.Statuses);
        EXPECT_EQ(Kinds(*report), c.Kinds);
        EXPECT_EQ(report->OrderByStr(), c.Order);
        EXPECT_EQ(report->ShowOnlyOwnerFolio, c.Type == drtOwnerBalance);
    }
    // Each sort toggle's clause.
    const std::pair<TDebtorSort, const char*> orders[] = {{dsoCompany, "ORDER BY ADDRESSTYPE"},
                                                          {dsoArrival, "ORDER BY ArrivalDate"},
                                                          {dsoDeparture, "ORDER BY DepartureDate"},
                                                          {dsoStatus, "ORDER BY Status"}};
    auto report = Report(drtDebtor);
    for (const auto& [sort, clause] : orders) {
        report->Sort = sort;
        EXPECT_EQ(report->OrderByStr(), QLatin1String(clause));
    }
}

TEST_F(DebtorReportFormDb, PresetsNightAndDepositSetTheirStatusesDatesAndCutOff)
{
    auto report = Report(drtDebtor);
    // "All" asks about out-of-house guests.
    prompter.Answer = mrNo;
    // The No keeps out-of-house guests out but still ticks the other eight statuses; it does not
    // cancel the choice.
    report->StatusAll();
    EXPECT_EQ(Statuses(*report),
              QStringLiteral("Tentativ,Provisional,Confirmed,Guaranteed,In-House,X-Cancelled,No-Show,Waiting list"));
    ASSERT_EQ(prompter.Messages.size(), 1);
    EXPECT_TRUE(
        prompter.Messages[0].endsWith(QStringLiteral(" takes several minutes. Do you want to include Out of House?")));
    prompter.Answer = mrYes;
    report->StatusAll();
    EXPECT_TRUE(report->Statuses[dstOutOfHouse]);
    report->StatusNone();
    EXPECT_EQ(Statuses(*report), QString());
    report->StatusDefault();
    EXPECT_EQ(Statuses(*report), QStringLiteral("In-House"));

    // "Night" on the business day: yesterday, no future lines, today included.
    report->SetFromDate(QDate(2026, 5, 18));
    report->NightDown = true;
    // The handler works from both button flags, so they are set before the call. The From date
    // equals the system date here and is expected to go back one day.
    report->NightOrDepositClicked();
    EXPECT_EQ(report->NightAuditType(), 1);
    EXPECT_EQ(report->GetFromDate(), kDay);
    EXPECT_EQ(report->GetToDate(), kDay);
    EXPECT_FALSE(report->IncludeFuture);
    EXPECT_TRUE(report->IncludeToday);
    EXPECT_FALSE(report->IncludeTodayVisible);
    // Eight commas mean nine captions: the eight of the "All" answer above plus Out of House.
    EXPECT_EQ(Statuses(*report).count(QLatin1Char(',')), 8) << "every status";

    // "Deposit": received deposits of guests to come.
    report->NightDown = false;
    // Night is released first, so that one button is down at a time. Kind 2 is also above zero, so
    // the night rules for moved lines and the cut-off apply to it in the query.
    report->DepositDown = true;
    report->NightOrDepositClicked();
    EXPECT_EQ(report->NightAuditType(), 2);
    EXPECT_TRUE(report->PaymentTypeSet() == TSetOfPaymentTypes{ptReceivedDeposit});
    EXPECT_EQ(Statuses(*report), QStringLiteral("Tentativ,Provisional,Confirmed,Guaranteed,Waiting list"));

    // Both up: the defaults, and today stays included and hidden.
    report->DepositDown = false;
    report->NightOrDepositClicked();
    EXPECT_EQ(report->NightAuditType(), 0);
    EXPECT_EQ(report->Payments[dptDeposit], dtsTicked);
    EXPECT_TRUE(report->IncludeToday);
    EXPECT_FALSE(report->IncludeTodayVisible);

    // "Show only rec. dep." and back.
    report->ShowOnlyRecDep = true;
    report->ShowOnlyRecDepClicked();
    // The same kinds as when the deposit is left as the sole ticked toggle: sales, invoices and
    // tables go.
    EXPECT_EQ(Kinds(*report), QStringLiteral("Main Reservations,Halls,Rooms"));
    report->ShowOnlyRecDep = false;
    report->ShowOnlyRecDepClicked();
    EXPECT_EQ(Statuses(*report), QStringLiteral("In-House"));
    // Five commas mean that all six kinds are back, so the narrowing is undone and not just the
    // statuses.
    EXPECT_EQ(Kinds(*report).count(QLatin1Char(',')), 5);
}

TEST_F(DebtorReportFormDb, TheHotelsReachTheQueryAsCustomerNumbersWithTheLocalHotelsMinusOne)
{
    auto report = Report(drtDebtor);
    // The local hotel's number 1 becomes customer 1000, with -1 put before it. Lines such as folio
    // 6's 300 are booked on -1 and would be lost without it.
    EXPECT_EQ(report->HotelCSV(), QStringLiteral("-1,1000"));
    report->HotelList.Entries[0].Checked = false;
    report->HotelList.Entries[1].Checked = true;
    EXPECT_EQ(report->HotelCSV(), QStringLiteral("1002"));
    // Automation names its hotels.
    report->SetHotelNumberCSV(QStringLiteral("1"));
    // The text given is a hotel number, not a customer number, and it replaces the ticks: the
    // second hotel, ticked a moment ago, is gone from the result.
    EXPECT_EQ(report->HotelCSV(), QStringLiteral("-1,1000"));
}

TEST_F(DebtorReportFormDb, NoPaymentKindIsRefusedAndNothingFoundIsSaid)
{
    auto report = Report(drtDebtor);
    for (TDebtorPaymentToggle t : {dptTurnover, dptDeposit, dptPayments}) {
        report->Payments[t] = dtsUnticked;
        report->PaymentClicked(t);
    }
    EXPECT_FALSE(report->PrepareNew().has_value());
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Choose turnover, deposit or payments to include.")});
    // Having no data set at all shows that the refusal comes before the query, and not from an
    // empty result.
    EXPECT_EQ(report->Rows(), nullptr) << "no query ran";

    prompter.Messages.clear();
    auto empty = Report(drtDebtor);
    empty->StatusNone();
    empty->KindsAll(false);
    empty->Kinds[dktSales] = true;
    empty->HotelList.Entries[0].Checked = false;
    // No seeded line is booked on customer 1002, so the sales kind finds nothing there. Payment
    // kinds are left at their defaults to get past the first refusal.
    empty->HotelList.Entries[1].Checked = true;
    EXPECT_FALSE(empty->PrepareNew().has_value());
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("No items meet selected criteria")});
}

TEST_F(DebtorReportFormDb, BothReportsPrintTheirRowsWithPageAndGrandTotals)
{
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("debtor"));
    for (const auto& [type, file] : {std::pair{drtDebtor, "debtor"}, std::pair{drtOwnerBalance, "owner"}}) {
        SCOPED_TRACE(file);
        auto report = Report(type);
        if (type == drtDebtor) {
            // Takes in departed and due guests too, so most of the seeded folios reach the page.
            // The owner balance keeps its default status, and its folio 6 alone gives a total of
            // 300.
            report->StatusAll();
            report->Sort = dsoFolio;
        }
        const std::optional<TReportJob> job = report->PrepareNew();
        ASSERT_TRUE(job.has_value());
        // The grand total against the recount of the listed folios' lines.
        TDataSet& rows = *report->Rows();
        QList<int> folios;
        // Taken from the rows the form found, so the recount checks the sum and not the choice of
        // folios; the query cases cover that. Recount counts a folio once however often it is
        // listed, so a doubled row would make the printed total differ.
        for (rows.First(); !rows.Eof(); rows.Next())
            folios << rows.FieldByName(QStringLiteral("FolioNumber")).toInt();
        // Serves just to carry the form's filters to Recount and is never opened, so it needs no
        // state. Neither Night nor Deposit is pressed, so the night kind and today's inclusion
        // keep their defaults.
        TDebtorReport recountOf;
        recountOf.Date = kDay;
        recountOf.PaymentTypeSet = report->PaymentTypeSet();
        recountOf.HotelCSV = report->HotelCSV();
        recountOf.IncludeFutureTransactions = report->IncludeFuture;
        const QString total = FormatReportNumber(QStringLiteral("#.00"), Recount(recountOf, folios).toDouble(),
                                                 test::ReportSettings());
        const QString text = PdfOf(*job->Report, QLatin1String(file) + QStringLiteral(".pdf"));
        const qsizetype at = text.indexOf(QStringLiteral("Total balance:"));
        ASSERT_GE(at, 0) << text.toStdString();
        // The search starts at the label, since the same amount may also stand in a row or a page
        // total further up.
        EXPECT_TRUE(text.mid(at).contains(total)) << total.toStdString() << "\n" << text.toStdString();
        EXPECT_TRUE(golden.Matches(text.toUtf8(), QLatin1String(file) + QStringLiteral(".pdf.txt")));
    }
}

TEST_F(DebtorReportFormDb, AutomationMakesBothKindsUnderTheDebtorSettings)
{
    for (const auto& [type, kind] :
         {std::pair{rartDebtor, drtDebtor}, std::pair{rartDebtorOwnerBalance, drtOwnerBalance}}) {
        const std::unique_ptr<TReportFormXX> made = TReportFormRegistry::Create(type);
        // The registry returns the base form type. The cast proves the concrete class and gives
        // access to its kind, while the unique pointer keeps the ownership.
        auto* report = dynamic_cast<TDebtorReportXX*>(made.get());
        ASSERT_TRUE(report) << int(type);
        EXPECT_EQ(report->ReportType(), kind);
        // Both kinds answer to one name, so they share their settings, and the kind alone tells
        // them apart.
        EXPECT_EQ(report->ReportName(), QStringLiteral("VendrixDebtor"));
    }
}

namespace {

// The debtor fixture with lines on the debtor account (1000) and one more received
// deposit: the in-house guest's folio 2 owes 100 from 16 May and 20 more from
// 17 May; the due guest's folio 4 and the invoice folio 6 (no reservation) owe too.
class InHouseDebtorsDb : public DebtorReportFormDb {
protected:
    void SetUp() override
    {
        DebtorReportFormDb::SetUp();
        // Continues after number 100, which the base fixture used for the line without an account
        // row.
        int number = 100;
        for (const auto& [folio, account, amount, at] :
             std::initializer_list<std::tuple<int, int, int, QDateTime>>{{2, 1000, 100, kYesterday},
                                                                         {2, 1000, 20, kToday},
                                                                         {4, 1000, 35, kYesterday},
                                                                         {6, 1000, 45, kYesterday},
                                                                         {4, 3200, 50, kToday}})
            db.Exec(QStringLiteral("INSERT INTO Transactions (TransactionNumber, FolioNumber, AccountNumber,"
                                   " PriceOverwrite, Debit, ShowOnBillFlag, MovedDeleted, Payment, HotelCustomerNumber,"
                                   " DateStamp, RealDateTimeforTransaction, Pieces, GlobalTransactionNumber,"
                                   " CurrencyNumber, FK_DepartmentNumber, OriginalGlobalTransactionNumber,"
                                   " TextOverwrite, UserIDNumber, WareNumber) VALUES (%1, %2, %3, %4, 1, 1, 0, %5,"
                                   " 1000, '%6', '%6', 1, %1, 1, 1, %1, 'Line', 7, 1)")
                        .arg(++number)
                        .arg(folio)
                        .arg(account)
                        .arg(amount)
                        .arg(account == 3200 ? int(ptReceivedDeposit) : int(ptNotDefined))
                        .arg(at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    }

    // Ticks the local hotel after the form's components are set up, the same starting point as the
    // debtor form's.
    std::unique_ptr<TEconomyInBalanceReportXX> InHouse()
    {
        auto report = std::make_unique<TEconomyInBalanceReportXX>();
        report->SetFormComponents();
        report->HotelList.Entries = {{1, QStringLiteral("Seaside Hotel"), true},
                                     {2, QStringLiteral("Harbour Hotel"), false}};
        return report;
    }

    static QString Rows(TEconomyInBalanceReportXX& AReport)
    {
        QStringList rows;
        TDataSet& data = *AReport.Rows();
        // One entry per folio, with the debtor amount before the slash and the in-house amount
        // after it. The folios with a difference are those where the two sides disagree.
        for (data.First(); !data.Eof(); data.Next())
            rows << QStringLiteral("%1 %2/%3")
                        .arg(data.FieldByName(QStringLiteral("FolioNumber")).toInt())
                        .arg(data.FieldByName(QStringLiteral("DebtorAmount")).value<TCurrency>().ToString(),
                             data.FieldByName(QStringLiteral("InhouseAmount")).value<TCurrency>().ToString());
        return rows.join(QLatin1Char(' '));
    }
};

} // namespace

TEST_F(InHouseDebtorsDb, ListsTheInHouseFoliosAndOnlyTheMasterLoginTheFoliosWithADifference)
{
    auto report = InHouse();
    // One hotel ticked at a time; "All" is every hotel (-1), "None" the login's.
    EXPECT_EQ(report->HotelCustomerNumber(), 1000);
    // The argument is the place in the list, not the hotel number: 1 is the second entry, Harbour
    // Hotel, which is customer 1002.
    report->CheckHotel(1);
    EXPECT_EQ(report->HotelCustomerNumber(), 1002);
    report->CheckAllHotels();
    EXPECT_EQ(report->HotelCustomerNumber(), -1);

    // All hotels are still chosen here. Folios 4 and 6 owe on the debtor account too, but the one
    // is a due guest's and the other has no reservation, so folio 2 stands alone.
    ASSERT_TRUE(report->OpenReportData());
    // Folio 2's debtor lines: 100 + 20.
    EXPECT_EQ(Rows(*report), QStringLiteral("2 120.0000/120.0000"));
    // An ordinary user asking for the folios with a difference still gets the
    // in-house list.
    report->FoliosWithDiff = true;
    // The request stays set on the form but has no effect without the master login, and no message
    // says so. ReportKind is what decides which list is opened.
    EXPECT_EQ(report->ReportKind(), 0);
    ASSERT_TRUE(report->OpenReportData());
    EXPECT_EQ(Rows(*report), QStringLiteral("2 120.0000/120.0000"));
    // Nothing in the other hotel.
    prompter.Messages.clear();
    report->CheckHotel(1);
    EXPECT_FALSE(report->PrepareNew().has_value());
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("No items meet selected criteria")});
}

TEST_F(InHouseDebtorsDb, TheMasterLoginListsTheFoliosWithADifference)
{
    const TOrvantaDef& c = OrvantaDef();
    // The login reads users, departments, rights and terminals, which the debtor fixture does not
    // need and so does not create.
    for (const TTableDef* def : std::initializer_list<const TTableDef*>{
             &c.Departments(), &c.Personel(), &c.PersonelDepartmentsXtab(), &c.PersonelAccess(), &c.PersonelHotelXTab(),
             &c.Terminals(), &c.LoginFailures()})
        if (!db.Db().tables().contains(def->TableName, Qt::CaseInsensitive))
            db.CreateTable(*def);
    db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted,"
            " Autocharge) VALUES (21, '1', 'Bar', 1, 1, 0, 1)");
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
            " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (301, 'U301', '', 'U301', '', 2, 3, 1, 0)");
    // The login below names department 21, so the user is tied to it first.
    db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (301, 21)");
    TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
    // The login and the master settings outlive the test. The guard is set up before the login, so
    // it also runs when an ASSERT leaves the function early, and later tests start as an ordinary
    // user again.
    const auto signedOut = qScopeGuard([] {
        GetLoginSMX()->Logout(false, false);
        TMasterLogin::Configure(QString(), QString());
    });
    ASSERT_EQ(GetLoginSMX()->LoginAsMaster(afExecVendrix, QStringLiteral("U301"), QStringLiteral("m@ster-Key"), 21, 1),
              erNone);

    auto report = InHouse();
    report->FoliosWithDiff = true;
    EXPECT_EQ(report->ReportKind(), 1);
    ASSERT_TRUE(report->OpenReportData());
    // Folio 4 (a due guest) owes 35 on the debtor (its deposit of 50 is on the
    // deposit account), folio 6 (departed) 45; neither is in house, so their
    // in-house amounts are 0. Folio 2's two amounts agree: it is not listed.
    EXPECT_EQ(Rows(*report), QStringLiteral("4 35.0000/0.0000 6 45.0000/0.0000"));
}

TEST_F(InHouseDebtorsDb, TheMovementIsTheDayBeforeTheSystemDateAndAskedOnlyWhenShown)
{
    auto report = InHouse();
    // Whatever the period, the movement is of 17 May, the day before the system date.
    report->SetFromDate(QDate(2026, 1, 1));
    report->SetToDate(QDate(2026, 1, 31));
    std::optional<TReportJob> job = report->PrepareNew();
    ASSERT_TRUE(job.has_value());
    // With none of the movement boxes ticked the report is still made, but its movement block is
    // switched off.
    EXPECT_FALSE(job->Report->Variable(QStringLiteral("ShowMovement")).toBool());

    report->ShowDebtor = true;
    report->ShowDueDeposit = true;
    // Preparing again is needed for the new ticks to reach the report. The assignment also
    // replaces the first job.
    job = report->PrepareNew();
    ASSERT_TRUE(job.has_value());
    // Primo is the balance at the end of the day before and Ultimo at the end of the day itself,
    // so a movement is the one less the other: 120 - 100 = 20 for the debtor.
    const TEconomyMovementBlock block = report->Movement();
    // The recount: the in-house folio's debtor lines to the end of 16 and of 17
    // May, and the due guest's received deposits (200 from 16 May, 50 on 17 May).
    EXPECT_EQ(block.Debtor.Primo.ToString(), QStringLiteral("100.0000"));
    EXPECT_EQ(block.Debtor.Ultimo.ToString(), QStringLiteral("120.0000"));
    EXPECT_EQ(block.Debtor.Movement().ToString(), QStringLiteral("20.0000"));
    // Tests the change alone, so it holds whatever balance the deposits start from; the 200 of 16
    // May is in both figures and cancels out.
    EXPECT_EQ((block.DueDeposit.Ultimo - block.DueDeposit.Primo).ToString(), QStringLiteral("50.0000"));
    EXPECT_TRUE(job->Report->Variable(QStringLiteral("ShowMovement")).toBool());
    // A part that was not ticked stays hidden although the block as a whole is now shown.
    EXPECT_FALSE(job->Report->Variable(QStringLiteral("ShowWantedDeposit")).toBool());

    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("debtor"));
    const QString text = PdfOf(*job->Report, QStringLiteral("inhouse.pdf"));
    EXPECT_TRUE(golden.Matches(text.toUtf8(), QStringLiteral("inhouse.pdf.txt")));
}

} // namespace vendrix
