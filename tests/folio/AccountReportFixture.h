/*
 * Gives a test a database holding one small ledger whose figures it can work out again from
 * constant arrays. SetUp creates the tables and writes the account rows, the posting lines and the
 * debtor entries from those arrays, and the supporting rows from SQL literals. Expected values
 * then come from looping over the same arrays, with Moment turning a row's offset into a time and
 * Account giving the properties of the account it names. Rows refer to each other by keys that
 * follow insertion order, so the order of the inserts is part of the data. Bill links come after
 * the posting lines because they need the line numbers collected while those are written.
 */
#pragma once
// A small ledger for the account report and the revenue export: accounts of each
// kind in two account groups and three turnover groups, two hotels' departments,
// three folios (two of reservations, with customers and alternative numbers, one
// of a project), bills (one cancelled), debtor-accounting entries and the lines
// of a few postings around 17 May 2026, one line moved to another folio. The
// lines are kept in kLines, so a test recounts its figures from what was seeded.

#include "core/Currency.h"
#include "data/PoolFixture.h"
#include "data/XState.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/AccountDepartmentXtabDef.h"
#include "schema/defs/AccountGroupsDef.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/DebtorAccountingDef.h"
#include "schema/defs/DepartmentsDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/InvoiceTransactionXTabDef.h"
#include "schema/defs/OTAAliasesDef.h"
#include "schema/defs/PersonelDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/ProjectCodesDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/TransactionsDef.h"
#include "schema/defs/TurnOverGroupsDef.h"
#include "schema/defs/WareDef.h"
#include "schema/defs/WaregroupsDef.h"

#include <QDateTime>
#include <functional>
#include <map>

namespace vendrix {

namespace AccountReportData {

// Day zero for each offset below: -1 is 16 May, 1 is 18 May and 5 is 22 May. A fixed date keeps
// the day limits the same in each run.
const QDate kDay(2026, 5, 17);

// The rows are filled by position, so a new field belongs at the end or each row must change.
struct TAccountRow {
    // Group holds the key of an AccountGroups row (1 or 2), not its number (10 or 20). Vat is a 0
    // or 1 flag here, unlike TLine::Vat, which is a percentage.
    int Number, Type, Balance, Group, TurnOver, Vat;
    const char* Text;
    // The rows cover "0", an empty string, no value and "1", so a filter on the mark meets each
    // form; only account 9000 has "1".
    const char* Mark; // MarkAsDeleted; nullptr for none
};
// Groups: key 1 is group number 10 "Debtors and payments", key 2 number 20 "Revenue".
// Turnover groups: 1 "Money", 2 "Restaurant", 3 "Lodging".
inline const TAccountRow kAccounts[] = {
    {1000, 5, 2, 1, 1, 0, "Debtor", "0"},          {1500, 1, 2, 2, 1, 0, "Stock", nullptr},
    {2000, 3, 1, 2, 2, 0, "Food", nullptr},        {2100, 3, 1, 2, 3, 0, "Rooms", ""},
    {2600, 2, 2, 2, 1, 1, "VAT", nullptr},         {3000, 4, 2, 1, 1, 1, "Cash", nullptr},
    {3300, 12, 2, 1, 1, 1, "Receivable", nullptr}, {9000, 3, 1, 2, 2, 0, "Closed revenue", "1"},
};

// One line as the posting procedures write it; amounts in ten-thousandths.
struct TLine {
    // Lines with the same GTN form one posting, and their debits equal their credits: 125 = 100 +
    // 25 in the first. Folio, by contrast, may differ within a GTN, as it does in 6.
    int GTN, Folio, Account;
    // The side is kept here alone; Amount is positive in each row, so a recount must add or
    // subtract by this flag.
    bool Debit;
    std::int64_t Amount;
    int Vat; // percent
    // Days from kDay for DateStamp; RegisteredDayOffset is counted from this day, not from kDay.
    int DayOffset;
    QTime Time;
    // Zero marks a sale and is written with ware 1; any other value is written with ware 2, so
    // both 3 and 12 give the same ware.
    int Payment = 0;
    // Key of the Departments row, which follows insertion order: 1 is Bar and 2 is Harbour. The
    // lines of hotel 2 set both this and Hotel, as neither follows from the other.
    int Department = 1;
    int Hotel = 1;
    int Product = 0;
    bool MovedDeleted = false;
    // The folio the line went to, set together with MovedDeleted. The live copy in that folio has
    // neither set.
    int MovedFolio = 0;
    int RegisteredDayOffset = 0; // RealDateTimeforTransaction's day, after DateStamp's
    const char* Text = "Sale";
};

// One whole currency unit, so 125 * U is 1250000. Amounts with a fraction are written out: 249875
// is 24.9875, which is 19.99 plus 25 % VAT of 4.9975.
constexpr std::int64_t U = 10000;
inline const TLine kLines[] = {
    // A sale of food in folio 1 (a product's), 25 % VAT, and its cash payment.
    {1, 1, 1000, true, 125 * U, 25, 0, QTime(10, 0), 0, 1, 1, 7},
    {1, 1, 2000, false, 100 * U, 25, 0, QTime(10, 0), 0, 1, 1, 7},
    {1, 1, 2600, false, 25 * U, 0, 0, QTime(10, 0), 0, 1, 1, 7},
    {2, 1, 3000, true, 125 * U, 0, 0, QTime(12, 0), 3, 1, 1, 0, false, 0, 0, "Cash"},
    {2, 1, 1000, false, 125 * U, 0, 0, QTime(12, 0), 3, 1, 1, 0, false, 0, 0, "Cash"},
    // Food in folio 2 at the day's last second, registered the next morning.
    {3, 2, 1000, true, 249875, 25, 0, QTime(23, 59, 59), 0, 1, 1, 0, false, 0, 1},
    {3, 2, 2000, false, 199900, 25, 0, QTime(23, 59, 59), 0, 1, 1, 0, false, 0, 1},
    {3, 2, 2600, false, 49975, 0, 0, QTime(23, 59, 59), 0, 1, 1, 0, false, 0, 1},
    // A night in folio 2 the day after, 12 % VAT.
    {4, 2, 1000, true, 896 * U, 12, 1, QTime(9, 0)},
    {4, 2, 2100, false, 800 * U, 12, 1, QTime(9, 0)},
    {4, 2, 2600, false, 96 * U, 0, 1, QTime(9, 0)},
    // The second hotel's food in folio 3 (no reservation).
    {5, 3, 1000, true, 249875, 25, 0, QTime(11, 0), 0, 2, 2},
    {5, 3, 2000, false, 199900, 25, 0, QTime(11, 0), 0, 2, 2},
    {5, 3, 2600, false, 49975, 0, 0, QTime(11, 0), 0, 2, 2},
    // A beer without VAT moved from folio 1 to folio 2: its lines marked, their
    // mirrors, and its live copy in folio 2.
    {6, 1, 1000, true, 10 * U, 0, 0, QTime(13, 0), 0, 1, 1, 0, true, 2, 0, "Beer"},
    {6, 1, 2000, false, 10 * U, 0, 0, QTime(13, 0), 0, 1, 1, 0, true, 2, 0, "Beer"},
    {6, 1, 1000, false, 10 * U, 0, 0, QTime(13, 0), 0, 1, 1, 0, true, 2, 0, "Beer"},
    {6, 1, 2000, true, 10 * U, 0, 0, QTime(13, 0), 0, 1, 1, 0, true, 2, 0, "Beer"},
    {6, 2, 1000, true, 10 * U, 0, 0, QTime(13, 0)},
    {6, 2, 2000, false, 10 * U, 0, 0, QTime(13, 0)},
    // The day before: food in folio 1.
    {7, 1, 1000, true, 50 * U, 0, -1, QTime(18, 0)},
    {7, 1, 2000, false, 50 * U, 0, -1, QTime(18, 0)},
    // A received deposit in folio 2.
    {8, 2, 3000, true, 100 * U, 0, 0, QTime(14, 0), 12, 1, 1, 0, false, 0, 0, "Deposit"},
    {8, 2, 1000, false, 100 * U, 0, 0, QTime(14, 0), 12, 1, 1, 0, false, 0, 0, "Deposit"},
};

// Debtor-accounting entries: day, balance account, payment account, amount, bill.
struct TDebtorEntry {
    // Here the payment side is a field of the same row, where a posting would use two lines.
    int DayOffset, BalanceAccount, PaymentAccount;
    std::int64_t Amount;
    int Invoice;
};
// No row of kLines touches account 3300, so its figures come from these entries alone. Day zero by
// itself gives 300; a range up to 22 May gives 340.
inline const TDebtorEntry kDebtorEntries[] = {{0, 3300, 3000, 300 * U, 1}, {5, 3300, 3000, 40 * U, 1}};

// Used both for seeding and for recounting, so the two agree on what an offset means. Offsets may
// be negative and cross a month's end, since addDays handles the calendar.
inline QDateTime Moment(int ADayOffset, const QTime& ATime)
{
    return QDateTime(kDay.addDays(ADayOffset), ATime);
}

// Linear search by account number. An unknown number returns the first row, account 1000, so a
// mistyped number shows up as debtor data and not as a failure.
inline const TAccountRow& Account(int ANumber)
{
    for (const TAccountRow& a : kAccounts)
        if (a.Number == ANumber)
            return a;
    return kAccounts[0];
}

} // namespace AccountReportData

// A derived fixture that overrides SetUp must call this one first, then add its own rows; they
// take keys after those seeded here.
class TAccountReportTest : public TPoolTest {
protected:
    void SetUp() override
    {
        // The base prepares db, which everything below uses.
        TPoolTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // The element type is spelled out because a bare braced list must hold elements of a
        // single type; this way each table's pointer converts to const TTableDef*. A table that a
        // tested query joins must be listed here even if it stays empty.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{&c.Accounts(),
                                                                            &c.AccountGroups(),
                                                                            &c.TurnOverGroups(),
                                                                            &c.AccountDepartmentXtab(),
                                                                            &c.Departments(),
                                                                            &c.Transactions(),
                                                                            &c.Folios(),
                                                                            &c.Personel(),
                                                                            &c.Ware(),
                                                                            &c.Waregroups(),
                                                                            &c.Invoice(),
                                                                            &c.InvoiceTransactionXTab(),
                                                                            &c.DebtorAccounting(),
                                                                            &c.ProjectCodes(),
                                                                            &c.Products(),
                                                                            &c.ReservationAddress(),
                                                                            &c.Reservations(),
                                                                            &c.ReservationReservationXtab(),
                                                                            &c.ReservationAddressXTab(),
                                                                            &c.OTAAliases()})
            db.CreateTable(*def);
        // The text is placed between SQL quotes by arg, so an account name in kAccounts must not
        // contain an apostrophe. Code is derived from the number: 1000 gets C1000.
        for (const AccountReportData::TAccountRow& a : AccountReportData::kAccounts) {
            TSqlParams p;
            // A null Mark becomes an empty QVariant, which keeps "no mark" apart from the empty
            // string of account 2100.
            p.Set(QStringLiteral("pMark"), a.Mark ? QVariant(QString::fromLatin1(a.Mark)) : QVariant());
            db.Exec(QStringLiteral("INSERT INTO Accounts (AccountNumber, AccountType, Balance, AccountGroupNumber,"
                                   " TurnOverGroupNumber, VAT, AccountText, Code, MarkAsDeleted)"
                                   " VALUES (%1, %2, %3, %4, %5, %6, '%7', 'C%1', :pMark)")
                        .arg(a.Number)
                        .arg(a.Type)
                        .arg(a.Balance)
                        .arg(a.Group)
                        .arg(a.TurnOver)
                        .arg(a.Vat)
                        .arg(QLatin1String(a.Text)),
                    p);
        }
        // The order gives the keys that TAccountRow::Group uses: the first row is key 1, the
        // second key 2. Swapping them would put the accounts in the wrong groups.
        db.Exec(
            "INSERT INTO AccountGroups (GroupName, GroupNumber) VALUES ('Debtors and payments', 10), ('Revenue', 20)");
        db.Exec("INSERT INTO TurnOverGroups (NUMBER, Name) VALUES (1, 'Money'), (2, 'Restaurant'), (3, 'Lodging')");
        // SortNumber runs against insertion order, so sorting by it puts Harbour before Bar and
        // differs from sorting by key.
        db.Exec("INSERT INTO Departments (Name, SortNumber, DepartmentNumber, HotelNumber) VALUES ('Bar', 2, 'B', 1),"
                " ('Harbour', 1, 'H', 2)");
        // These links are independent of TLine::Department: account 2000 is linked to department 1
        // only, yet posting 5 books it in department 2. Account 1000 has two links, so a plain
        // join on this table doubles its lines.
        db.Exec("INSERT INTO AccountDepartmentXtab (AccountNumber, FK_Department) VALUES"
                " (1000, 1), (1000, 2), (2000, 1), (2100, 2), (9000, 1)");
        db.Exec("INSERT INTO Personel (UserIDNumber, UserTypeNumber, FirstName, LastName, PasswordHash, UserIDCode)"
                " VALUES (1, 1, 'F', 'L', '-', 'ANNA')");
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (1, 0, 1, 'Sales'),"
                " (2, 1, 2, 'Payments')");
        // The Cash ware has payment 3, while the deposit lines carry payment 12 with this same
        // ware; the line's own Payment is what tells them apart.
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement) VALUES (1, 1, 0, 2000, 'Food', 1, 0), (2, 2, 3, 3000, 'Cash', 2, 0)");
        // Folio, reference, address (customer 501 and 502), project.
        db.Exec(
            "INSERT INTO ProjectCodes (PK_ProjectCode, Number, Name, Color, Period) VALUES (1, 'P1', 'Summit', 0, 0)");
        db.Exec(
            "INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite)"
            " VALUES (7, 'Weekend', 0, 0, 0, 0)");
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, LASTNAME, LINK) VALUES (1, 'Hansen', 501),"
                " (2, 'Berg', 502)");
        // Folio 1 has both a reservation and the project. Folio 3 uses 0 for its reference and
        // address but NULL for its project, so inner joins on those tables drop it.
        db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber,"
                " ReservationAddressNumber, FkProjectCode) VALUES (1, 1, 1, 100, 0, 1, 1), (2, 1, 1, 200, 0, 2, NULL),"
                " (3, 2, 1, 0, 0, 0, NULL)");
        // The doubled apostrophe stores a single one, giving a value that needs quoting when it is
        // used in a query.
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, AltResNo) VALUES (100, 0, 'ALT-1'),"
                " (200, 0, 'O''Brien-2')");
        // Reservation 100 is also linked to itself, so a search by FK_ReferenceNumberSub finds 100
        // for either reservation.
        db.Exec("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub) VALUES"
                " (100, 100), (100, 200)");
        db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber, ADDRESSNUMBER)"
                " VALUES (100, 0, 1, 1), (200, 0, 1, 2)");
        std::map<int, int> shown; // GTN -> its first line's number (numbered from 1 in order)
        int number = 0;
        for (const AccountReportData::TLine& l : AccountReportData::kLines) {
            // Counts each line, not just the first of a posting, to stay level with the keys the
            // table hands out. This holds only while Transactions is empty before the loop.
            ++number;
            TSqlParams p;
            p.Set(QStringLiteral("pStamp"), db.Dialect().DateTimeParam(AccountReportData::Moment(l.DayOffset, l.Time)));
            // A line registered on a later day gets 08:00 there; otherwise both times are equal.
            // Posting 3 is stamped 17 May 23:59:59 and registered 18 May 08:00.
            p.Set(QStringLiteral("pReal"),
                  db.Dialect().DateTimeParam(AccountReportData::Moment(l.DayOffset + l.RegisteredDayOffset,
                                                                       l.RegisteredDayOffset ? QTime(8, 0) : l.Time)));
            p.Set(QStringLiteral("pText"), QString::fromLatin1(l.Text));
            p.Set(QStringLiteral("pAmount"), TCurrency::FromUnits(l.Amount).ToDouble());
            p.Set(QStringLiteral("pVat"), l.Vat);
            // Tested before the map is written, since operator[] would itself add the key. The
            // result also sets ShowOnBillFlag, so one line per GTN has it; for posting 6 that is
            // the marked line in folio 1, not the live copy.
            const bool first = !shown.count(l.GTN);
            if (first)
                shown[l.GTN] = number;
            // The markers start at %2, and arg fills the lowest one left, so the order of the arg
            // calls must follow the numbers. %2 appears twice, which makes the original
            // transaction number equal to the line's own.
            db.Exec(QStringLiteral("INSERT INTO Transactions (GlobalTransactionNumber, FolioNumber,"
                                   " AccountNumber, Debit, PriceOverwrite, VATValue, DateStamp,"
                                   " RealDateTimeforTransaction, Payment, FK_DepartmentNumber, HotelCustomerNumber,"
                                   " ProductNumber, MovedDeleted, MovedFolioNr, TextOverwrite, Pieces, UserIDNumber,"
                                   " WareNumber, ShowOnBillFlag, CurrencyNumber, OriginalGlobalTransactionNumber) "
                                   "VALUES (%2, %3, %4, %5, :pAmount, :pVat, :pStamp,"
                                   " :pReal, %6, %7, %8, %9, %10, %11, :pText, 1, 1, %12, %13, 0, %2)")
                        .arg(l.GTN)
                        .arg(l.Folio)
                        .arg(l.Account)
                        .arg(l.Debit ? 1 : 0)
                        .arg(l.Payment)
                        .arg(l.Department)
                        .arg(l.Hotel)
                        .arg(l.Product)
                        .arg(l.MovedDeleted ? 1 : 0)
                        .arg(l.MovedFolio)
                        .arg(l.Payment ? 2 : 1)
                        .arg(first ? 1 : 0),
                    p);
        }
        // Bills: 7001 of the first sale; 7002, cancelled, and 7003 of the food in folio 2.
        TSqlParams cancelled;
        // One parameter set serves all three bills: 17 May 23:00 is the creation time of each, and
        // the cancel time of 7002 only.
        cancelled.Set(QStringLiteral("pCancel"),
                      db.Dialect().DateTimeParam(AccountReportData::Moment(0, QTime(23, 0))));
        db.Exec("INSERT INTO Invoice (BillNumber, FkCustomerHotel, ReceiptType, CreatedDate, FkDepartment, FkStaff, "
                "ReceiptNumber)"
                " VALUES (7001, 1, 1, :pCancel, 1, 1, 1)",
                cancelled);
        db.Exec("INSERT INTO Invoice (BillNumber, FkCustomerHotel, ReceiptType, CancelDate, CreatedDate, FkDepartment,"
                " FkStaff, ReceiptNumber) VALUES (7002, 1, 1, :pCancel, :pCancel, 1, 1, 2)",
                cancelled);
        db.Exec("INSERT INTO Invoice (BillNumber, FkCustomerHotel, ReceiptType, CreatedDate, FkDepartment, FkStaff, "
                "ReceiptNumber)"
                " VALUES (7003, 1, 1, :pCancel, 1, 1, 3)",
                cancelled);
        db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (1, %1), (2, %2),"
                               " (3, %2)")
                    .arg(shown[1])
                    .arg(shown[3]));
        // Each entry is stamped 15:00 on its day. Invoice 1 is the key of bill 7001, so the bills
        // must be written in the order above.
        for (const AccountReportData::TDebtorEntry& e : AccountReportData::kDebtorEntries) {
            TSqlParams p;
            p.Set(QStringLiteral("pStamp"),
                  db.Dialect().DateTimeParam(AccountReportData::Moment(e.DayOffset, QTime(15, 0))));
            p.Set(QStringLiteral("pAmount"), TCurrency::FromUnits(e.Amount).ToDouble());
            db.Exec(QStringLiteral("INSERT INTO DebtorAccounting (Amount, DateStamp, FK_AccountNumberBalance,"
                                   " FK_AccountNumberPayment, FK_Invoice, FK_UserIdNumber, FK_WareNumber)"
                                   " VALUES (:pAmount, :pStamp, %1, %2, %3, 1, 2)")
                        .arg(e.BalanceAccount)
                        .arg(e.PaymentAccount)
                        .arg(e.Invoice),
                    p);
        }
    }
};

} // namespace vendrix
