// The debtor balance query on both engines, over one small hotel: an in-house
// room guest with a company and a guest address, a due reservation head holding a
// received deposit, a departed hall booking settled to zero, two invoice folios
// (one of a room owner, booked on hotel -1), a cash sale, a restaurant table and a
// conference table. Each case's totals are recounted here from the lines seeded.

#include "folio/PostingFixture.h"
#include "reports/DebtorReportFX.h"
#include "schema/defs/FolioRestResTableChairsXTabDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RestaurantReservationsDef.h"
#include "schema/defs/RoomsDef.h"

#include <functional>

namespace vendrix {

namespace {

const QDate kDay(2026, 5, 17);

// A seeded line: folio, what it adds to the balance, Payment kind, moved or
// deleted, hotel, when (stamp and real time), shown on the bill.
struct TSeedLine {
    int Folio;
    int Owed;
    int Payment;
    bool Moved;
    int Hotel;
    QDateTime At;
    bool Shown = true;
};

const QDateTime kYesterday(kDay.addDays(-1), QTime(12, 0));
const QDateTime kToday(kDay, QTime(9, 0));

const QList<TSeedLine> kLines = {
    {2, 100, ptNotDefined, false, 1000, kYesterday},        {2, -30, ptCash, false, 1000, kYesterday},
    {2, 50, ptNotDefined, true, 1000, kYesterday},          {2, 20, ptNotDefined, false, 1000, kToday},
    {2, 999, ptNotDefined, false, 1000, kYesterday, false}, {4, -200, ptReceivedDeposit, false, 1000, kYesterday},
    {5, 10, ptNotDefined, false, 1000, kYesterday},         {5, -10, ptCash, false, 1000, kYesterday},
    {6, 300, ptNotDefined, false, -1, kYesterday},          {7, 40, ptNotDefined, false, 1000, kYesterday},
    {1, 15, ptNotDefined, false, 1000, kYesterday},         {3, 60, ptNotDefined, false, 1000, kYesterday},
    {8, 70, ptNotDefined, false, 1000, kYesterday},
};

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
    const QDate cutOff = AQuery.IncludeToday ? kDay.addDays(1) : kDay;
    const QStringList hotels = AQuery.HotelCSV.split(QLatin1Char(','), Qt::SkipEmptyParts);
    int total = 0;
    for (const TSeedLine& line : kLines) {
        if (!AFolios.contains(line.Folio) || !line.Shown)
            continue;
        if (!hotels.isEmpty() && !hotels.contains(QString::number(line.Hotel)))
            continue;
        if (!AQuery.PaymentTypeSet.IsEmpty()
            && !AQuery.PaymentTypeSet.Contains(static_cast<TPaymentType>(line.Payment)))
            continue;
        if (AQuery.NightAuditType > 0 ? line.At.date() >= cutOff : line.Moved)
            continue;
        if (!AQuery.IncludeFutureTransactions && line.At.date() >= cutOff)
            continue;
        total += line.Owed;
    }
    return QString::number(total);
}

class DebtorReportDb : public TPostingTest {
protected:
    void SetUp() override
    {
        TPostingTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Reservations(), &c.ReservationAddressXTab(), &c.ReservationRoomLineXTab(),
                 &c.ReservationConferenceLine(), &c.RestaurantReservations(), &c.FolioRestResTableChairsXTab(),
                 &c.Rooms()})
            if (!db.Db().tables().contains(def->TableName, Qt::CaseInsensitive))
                db.CreateTable(*def);
        // Persons: 500/0 in house with a room line, 600/0 due, 700/0 departed
        // with a hall line (and the conference table booking 950).
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate, DepartureDate,"
                " METHODOFPAYMENT) VALUES (500, 0, 5, '20260515', '20260519', 2),"
                " (600, 0, 0, '20260601', '20260603', 0),"
                " (700, 0, 6, '20260510', '20260511', 0)");
        db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (500, 0, 1)");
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
        for (const auto& [reference, address, type] :
             std::initializer_list<std::tuple<int, int, int>>{{500, 1, 1}, {500, 10, 2}, {600, 11, 1}, {700, 12, 1}})
            db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, ADDRESSNUMBER,"
                                   " AddressTypeNumber) VALUES (%1, 0, %2, %3)")
                        .arg(reference)
                        .arg(address)
                        .arg(type));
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
        int number = 0;
        for (const TSeedLine& line : kLines) {
            // A sale on revenue, a payment on the cash account, a deposit on the
            // received-deposit account; all debit lines, so the account's type
            // gives the sign.
            const int account = line.Payment == ptReceivedDeposit ? 3200 : line.Payment == ptCash ? 3000 : 2000;
            const int price = account == 2000 ? line.Owed : -line.Owed;
            const QString at = line.At.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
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
        TXStateGuard work(QStringLiteral("DebtorReportDb.View"));
        CreateDebtorReportObjects(*work.State());
        work.Commit();
    }

    // A row as "L<type> R<reference> F<folio> S<status> <name> <link>/<address type> <arrival> T<total>".
    static QString RowKey(TDebtorReport& AQuery)
    {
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
             q.FolioTypeSet = {ftHall, ftMain};
             q.NoZero = true;
         },
         {{p2, {4}}}},
        {"invoice folios, open and closed",
         [](TDebtorReport& q) { q.FolioTypeSet = {ftInvoice}; },
         {{owner, {6}}, {firm, {7}}}},
        {"open invoice folios only",
         [](TDebtorReport& q) {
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
             q.FolioTypeSet = {ftInvoice};
             q.IncludeOnlyOwnerFolio = true;
         },
         {{owner, {6}}}},
        {"sales folios, never a table's", [](TDebtorReport& q) { q.FolioTypeSet = {ftSales}; }, {{sale, {1}}}},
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
        TXStateGuard work(QStringLiteral("DebtorReportDb.Case"));
        TDebtorReport query(work.State());
        query.Date = kDay;
        c.Set(query);
        QStringList expected;
        for (const auto& [key, folios] : c.Rows)
            expected << key.arg(TCurrency::FromString(Recount(query, folios)).value().ToString());
        query.OrderByStr = QStringLiteral("ORDER BY LineType, FolioNumber");
        query.SelectDebtor();
        query.Open();
        QStringList rows;
        for (query.First(); !query.Eof(); query.Next())
            rows << RowKey(query);
        expected.sort();
        rows.sort();
        EXPECT_EQ(rows.join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
    }
}

TEST(DebtorReport, PaymentTypeToStrListsTheOrdinalsAscending)
{
    EXPECT_EQ(TDebtorReport::PaymentTypeToStr({}), QString());
    EXPECT_EQ(TDebtorReport::PaymentTypeToStr({ptReceivedDeposit, ptNotDefined}), QStringLiteral("0,12"));
    EXPECT_EQ(TDebtorReport::PaymentTypeToStr({ptBonus, ptCash}), QStringLiteral("3,21"));
}

} // namespace vendrix
