// The account report, the chart's set-up report and the revenue per revenue unit
// on both engines, over the small ledger of AccountReportFixture.h. Every sum is
// checked against the sum this test makes from the lines it seeded.

#include "AccountReportFixture.h"
#include "core/OrvantaException.h"
#include "folio/store/AccountFX.h"
#include "folio/store/TransactionFX.h"
#include "support/GoldenFile.h"
#include "support/QtPrinters.h"

#include <set>

namespace vendrix {

using namespace AccountReportData;

namespace {

// Brings a database value into the same text form as the sums made from the seeded lines, so that
// both can be compared as strings.
QString Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, {}).ToString();
}

// A one-day report of kDay over every kind of account.
TAccountReportArgs OneDay(bool ATotals)
{
    // The tests start from this and change single fields. With ATotals false the report gives one
    // row per line, with true it gives sums.
    TAccountReportArgs a;
    a.Totals = ATotals;
    a.IncludeResult = a.IncludeBalance = a.IncludeVAT = a.IncludeStock = true;
    // Both ends of the period are inclusive, so equal dates mean one whole day.
    a.DateBegin = a.DateEnd = kDay;
    return a;
}

// The line's amount times the VAT factor of the report's with-VAT sums.
std::int64_t WithVat(const TLine& ALine, bool AWithAndWithout)
{
    // Works on whole currency units. Accounts of types 4, 5 and 6 keep their amount whatever VAT
    // rate the line has.
    const int type = Account(ALine.Account).Type;
    if (type == 4 || type == 5 || type == 6)
        return ALine.Amount;
    // In the report that shows both sums side by side, accounts of type 2 have nothing in the
    // with-VAT columns; in the with-VAT report they are treated like the rest.
    if (type == 2 && AWithAndWithout)
        return 0;
    // The division below must leave no remainder, or the expected sum would depend on rounding.
    // 1000 units at 25 % give 125000, which divides to 1250; 333 units give 41625 and would fail
    // here.
    EXPECT_EQ(ALine.Amount * (100 + ALine.Vat) % 100, 0) << "the fixture's products are exact";
    return ALine.Amount * (100 + ALine.Vat) / 100;
}

// The three sums of a report row, in currency units. Price is signed, debit minus credit, while
// Debit and Credit grow separately: a debit of 500 and a credit of 200 give 300, 500 and 200.
struct TSums {
    std::int64_t Price = 0, Debit = 0, Credit = 0;
    void Add(std::int64_t AAmount, bool ADebit)
    {
        Price += ADebit ? AAmount : -AAmount;
        (ADebit ? Debit : Credit) += AAmount;
    }
    // The order Price, Debit, Credit must stay that of the sums lambda in the totals test, which
    // builds the same text from the report's columns.
    QString Text() const
    {
        return QStringLiteral("%1/%2/%3")
            .arg(TCurrency::FromUnits(Price).ToString(), TCurrency::FromUnits(Debit).ToString(),
                 TCurrency::FromUnits(Credit).ToString());
    }
};

// Also handed over as the predicate of those filter cases that should leave the day's lines as
// they are.
bool OnTheDay(const TLine& ALine)
{
    return ALine.DayOffset == 0;
}

// The rows of an open report: the columns named, money columns as money.
QStringList Rows(TAccountFX& AReport, const QStringList& AColumns, const QStringList& AMoney = {})
{
    QStringList rows;
    // Starts from the first row and keeps the query's order, so a comparison of the result also
    // checks the sorting. The report must already be open.
    for (AReport.First(); !AReport.Eof(); AReport.Next()) {
        QStringList values;
        for (const QString& column : AColumns) {
            const QVariant v = AReport.FieldByName(column);
            // The money test comes first, so "-" stands only for a null in another column and
            // keeps it apart from an empty text. Trimming removes padding around text values.
            values << (AMoney.contains(column) ? Money(v) : v.isNull() ? QStringLiteral("-") : v.toString().trimmed());
        }
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// Returns the report it was given, so that the call can stand inside Rows(); the caller keeps the
// object alive.
TAccountFX& OpenReport(TAccountFX& AReport, const TAccountReportArgs& AArgs)
{
    AReport.SelectForAccountReport(AArgs);
    AReport.Open();
    return AReport;
}

// Two names for one fixture, so that the account report and the revenue per unit are separate test
// suites.
class AccountReport : public TAccountReportTest {};
class PlandaySelect : public TAccountReportTest {};

} // namespace

// Builds the expected rows as text from the seeded lines and debtor entries, once for each VAT
// mode, and compares them with the report's rows in the same format.
TEST_F(AccountReport, TheTotalsByAccountAreTheSumsOfTheDaysLinesAndDebtorEntries)
{
    const struct {
        const char* Mode;
        bool VatCalculation, WithAndWithout;
    } modes[] = {{"plain", false, false}, {"with VAT", true, false}, {"with and without VAT", false, true}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.Mode);
        std::map<int, TSums> plain, withVat;
        std::map<int, std::int64_t> vatOf;
        for (const TLine& l : kLines) {
            if (!OnTheDay(l))
                continue;
            // Both maps get the same accounts, so the lookups in withVat further down always find
            // a filled entry.
            plain[l.Account].Add(l.Amount, l.Debit);
            withVat[l.Account].Add(WithVat(l, m.WithAndWithout), l.Debit);
        }
        // The debtor entries: a credit on the balance account, a debit on the payment account.
        std::map<int, TSums> entries;
        // Each entry touches two accounts with opposite signs: 700 units give -700/0/700 on the
        // balance account and 700/700/0 on the payment account.
        for (const TDebtorEntry& e : kDebtorEntries)
            if (e.DayOffset == 0) {
                entries[e.BalanceAccount].Add(e.Amount, false);
                entries[e.PaymentAccount].Add(e.Amount, true);
            }
        TAccountReportArgs args = OneDay(true);
        args.VatCalculation = m.VatCalculation;
        args.CalcWithAndWithoutVAT = m.WithAndWithout;
        TAccountFX report(TXState::GetDefaultState());
        OpenReport(report, args);
        QStringList expected;
        for (const auto& [account, sums] : plain) {
            // The with-VAT mode puts its sums in the ordinary columns instead of the plain ones.
            // The third mode shows both, the with-VAT sums in columns of their own.
            const TSums shown = m.VatCalculation ? withVat[account] : sums;
            QString row = QStringLiteral("%1:%2").arg(account).arg(shown.Text());
            if (m.WithAndWithout) {
                const int type = Account(account).Type;
                // Only accounts of types 0, 3 and 12 show a VAT amount, the difference of the two
                // Price sums: 1250 with and 1000 without VAT give 250. The others show zero even
                // where the two sums differ.
                const bool ownVat = type == 0 || type == 3 || type == 12;
                row = QStringLiteral("%1:%2:%3:%4")
                          .arg(account)
                          .arg(withVat[account].Text(), sums.Text(),
                               TCurrency::FromUnits(ownVat ? withVat[account].Price - sums.Price : 0).ToString());
            }
            expected << row;
            // Debtor entries are not added to the account's line sums but make a second row with
            // the same account number. They carry no VAT, so the with and without sums are the
            // same text and the VAT amount is zero.
            if (entries.count(account)) {
                const TSums& e = entries[account];
                expected << (m.WithAndWithout ? QStringLiteral("%1:%2:%2:0.0000").arg(account).arg(e.Text())
                                              : QStringLiteral("%1:%2").arg(account).arg(e.Text()));
            }
        }
        // Accounts that have debtor entries but no line on the day, which the loop above did not
        // reach.
        for (const auto& [account, e] : entries)
            if (!plain.count(account))
                expected << (m.WithAndWithout ? QStringLiteral("%1:%2:%2:0.0000").arg(account).arg(e.Text())
                                              : QStringLiteral("%1:%2").arg(account).arg(e.Text()));
        QStringList rows;
        for (report.First(); !report.Eof(); report.Next()) {
            // APrefix is added at the end of the column name: "WithVAT" reads PriceWithVAT,
            // DebitWithVAT and CreditWithVAT, and an empty one the ordinary columns.
            const auto sums = [&](const QString& APrefix) {
                return QStringLiteral("%1/%2/%3")
                    .arg(Money(report.FieldByName(QStringLiteral("Price") + APrefix)),
                         Money(report.FieldByName(QStringLiteral("Debit") + APrefix)),
                         Money(report.FieldByName(QStringLiteral("Credit") + APrefix)));
            };
            const int account = report.FieldByName(QStringLiteral("AccountNumber")).toInt();
            rows << (m.WithAndWithout ? QStringLiteral("%1:%2:%3:%4")
                                            .arg(account)
                                            .arg(sums(QStringLiteral("WithVAT")), sums(QString()),
                                                 Money(report.FieldByName(QStringLiteral("AmountVAT"))))
                                      : QStringLiteral("%1:%2").arg(account).arg(sums(QString())));
        }
        // The order of the rows is not tested here; sorting also settles which of two rows for one
        // account comes first. A missing or repeated row still shows, as duplicates are kept.
        std::sort(expected.begin(), expected.end());
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, expected);
    }
}

TEST_F(AccountReport, TheFiltersChooseTheLinesTheySay)
{
    // Each case changes the one-day report in Set and says in Expected, as a condition on a seeded
    // line, which lines must remain. A new seeded line has to suit every condition here.
    const struct {
        const char* Why;
        std::function<void(TAccountReportArgs&)> Set;
        std::function<bool(const TLine&)> Expected;
    } cases[] = {
        {"the period is the whole day, its last second too", [](TAccountReportArgs&) {}, OnTheDay},
        {"neither result nor balance accounts asked for: the balance accounts",
         [](TAccountReportArgs& a) { a.IncludeResult = a.IncludeBalance = false; },
         [](const TLine& l) { return OnTheDay(l) && Account(l.Account).Balance == 2; }},
        {"result accounts only", [](TAccountReportArgs& a) { a.IncludeBalance = false; },
         [](const TLine& l) { return OnTheDay(l) && Account(l.Account).Balance == 1; }},
        {"without VAT and stock accounts", [](TAccountReportArgs& a) { a.IncludeVAT = a.IncludeStock = false; },
         [](const TLine& l) { return OnTheDay(l) && Account(l.Account).Type != 2; }},
        {"all transactions with a folio list: any day",
         [](TAccountReportArgs& a) {
             // The flag lifts the period only together with a folio list, so this condition has no
             // test of the day; the next case sets the flag alone and keeps it.
             a.ShowAllTransactions = true;
             a.FolioNumber = QStringLiteral("1");
         },
         [](const TLine& l) { return l.Folio == 1; }},
        {"all transactions without a list: the period stays",
         [](TAccountReportArgs& a) { a.ShowAllTransactions = true; }, OnTheDay},
        {"the night audit: what was registered before the day's end, from any earlier day",
         [](TAccountReportArgs& a) { a.NightAudit = true; },
         [](const TLine& l) { return l.DayOffset + l.RegisteredDayOffset <= 0; }},
        {"two days", [](TAccountReportArgs& a) { a.DateEnd = kDay.addDays(1); },
         [](const TLine& l) { return l.DayOffset == 0 || l.DayOffset == 1; }},
        {"a bill's postings", [](TAccountReportArgs& a) { a.BillNumber = QStringLiteral("7003"); },
         [](const TLine& l) { return OnTheDay(l) && l.GTN == 3; }},
        {"without a bill's postings",
         [](TAccountReportArgs& a) {
             // Bill 7001 belongs to the lines with GTN 1, as bill 7003 does to GTN 3 in the case
             // before.
             a.BillNumber = QStringLiteral("7001");
             a.ExcludeBillNumbers = true;
         },
         [](const TLine& l) { return OnTheDay(l) && l.GTN != 1; }},
        {"without a customer: the folio of no customer stays",
         [](TAccountReportArgs& a) {
             // Folio 1 is the customer's. In SQL a comparison with null is neither true nor false,
             // so a simple "not in" would also drop the folio that has no customer; the condition
             // requires its lines to stay.
             a.CustomerNumberCSV = QStringLiteral("501");
             a.ExcludeCustomerNumber = true;
         },
         [](const TLine& l) { return OnTheDay(l) && l.Folio != 1; }},
        {"a customer's folios", [](TAccountReportArgs& a) { a.CustomerNumberCSV = QStringLiteral(" 502 "); },
         [](const TLine& l) { return OnTheDay(l) && l.Folio == 2; }},
        {"an alternative number with a quote is a value, bound",
         [](TAccountReportArgs& a) { a.AltResNoCSV = QStringLiteral("O'Brien-2 , NOPE"); },
         [](const TLine& l) { return OnTheDay(l) && l.Folio == 2; }},
        {"without an alternative number: the folio of no reservation stays",
         [](TAccountReportArgs& a) {
             // The same rule for nulls, here for a folio without a reservation.
             a.AltResNoCSV = QStringLiteral("ALT-1");
             a.ExcludeAltResNo = true;
         },
         [](const TLine& l) { return OnTheDay(l) && l.Folio != 1; }},
        {"only corrections", [](TAccountReportArgs& a) { a.Correction = ynYes; },
         [](const TLine& l) { return OnTheDay(l) && l.MovedDeleted; }},
        {"no corrections", [](TAccountReportArgs& a) { a.Correction = ynNo; },
         [](const TLine& l) { return OnTheDay(l) && !l.MovedDeleted; }},
        {"only deposits", [](TAccountReportArgs& a) { a.Deposit = ynYes; },
         [](const TLine& l) { return OnTheDay(l) && l.Payment == 12; }},
        {"a hotel and a department",
         [](TAccountReportArgs& a) {
             // Both filters are set but the condition names only the hotel, so it holds only while
             // the day's lines of hotel 2 are all in department 2.
             a.HotelCustomerNumberStr = QStringLiteral("2");
             a.DepartmentStr = QStringLiteral("2");
         },
         [](const TLine& l) { return OnTheDay(l) && l.Hotel == 2; }},
        {"without two accounts",
         [](TAccountReportArgs& a) {
             a.AccountNumber = QStringLiteral("1000,2600");
             a.ExcludeAccountNumbers = true;
         },
         [](const TLine& l) { return OnTheDay(l) && l.Account != 1000 && l.Account != 2600; }},
        {"an account group and a turnover group",
         [](TAccountReportArgs& a) {
             // The two group filters must both match, which leaves account 2000 alone.
             a.AccountGroupRecords = QStringLiteral("2");
             a.TurnOverGroupRecords = QStringLiteral("2");
         },
         [](const TLine& l) { return OnTheDay(l) && l.Account == 2000; }},
        {"a reference and a project",
         [](TAccountReportArgs& a) {
             a.ReferenceNumberStr = QStringLiteral("100,200");
             a.ProjectCodeCSV = QStringLiteral("1");
         },
         [](const TLine& l) { return OnTheDay(l) && l.Folio == 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Made anew for each case, so that no setting carries over to the next.
        TAccountReportArgs args = OneDay(false);
        c.Set(args);
        TSums expected;
        int lines = 0;
        // For the night audit, a line dated the day before and registered one day later gives -1 +
        // 1 = 0 and is expected; one dated on the day and registered the day after gives 1 and is
        // not.
        for (const TLine& l : kLines)
            if (c.Expected(l)) {
                expected.Add(l.Amount, l.Debit);
                ++lines;
            }
        TAccountFX report(TXState::GetDefaultState());
        OpenReport(report, args);
        TSums got;
        int rows = 0;
        for (report.First(); !report.Eof(); report.Next(), ++rows) {
            // In a detail row Price is the unsigned amount and Debit a 0 or 1 mark, unlike in the
            // totals, where Debit is a sum. Add() puts the sign back.
            const auto amount = TCurrency::VarToCurrencyDef(report.FieldByName(QStringLiteral("Price")), {}).Units();
            got.Add(amount, report.FieldByName(QStringLiteral("Debit")).toInt() == 1);
        }
        // The number of rows is compared as well, since lines that cancel out or have an amount of
        // zero could be missing or extra without changing the net sum.
        EXPECT_EQ(rows, lines);
        EXPECT_EQ(got.Text(), expected.Text());
    }

    // Lists that are not whole numbers are refused before anything runs.
    for (const auto& set : std::initializer_list<std::function<void(TAccountReportArgs&)>>{
             [](TAccountReportArgs& a) { a.FolioNumber = QStringLiteral("1) OR (1=1"); },
             [](TAccountReportArgs& a) { a.HotelCustomerNumberStr = QStringLiteral("1;DELETE FROM Accounts"); },
             [](TAccountReportArgs& a) { a.ProjectCodeCSV = QStringLiteral("x"); }}) {
        TAccountReportArgs args = OneDay(false);
        set(args);
        TAccountFX report(TXState::GetDefaultState());
        // The exception has to come from the select call itself; the report is never opened.
        EXPECT_THROW(report.SelectForAccountReport(args), Exception);
    }
    // The chart still has as many accounts as were seeded after the refused lists.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Accounts")), int(std::size(kAccounts)));
}

// Writes the rows of each sort order under a heading line into one text and compares it with a
// single golden file. As the rows are not sorted here, a change in the report's ordering shows up
// too.
TEST_F(AccountReport, TheDetailAndTotalsRowsMatchTheirGoldens)
{
    const TGoldenCase golden(QStringLiteral("folio"), QStringLiteral("account_report"));
    // The columns printed through Money(); an amount column added to a list below must be named
    // here as well, or its text is the raw database value.
    const QStringList money{QStringLiteral("Price"), QStringLiteral("Debit"), QStringLiteral("Credit"),
                            QStringLiteral("VATValue")};
    QStringList out;
    const struct {
        const char* Name;
        TAccountSortOrder Order;
        QStringList Columns;
    } details[] = {
        {"asAccountNo",
         asAccountNo,
         {"AccountNumber", "AccountGroupName", "TurnOverGroupName", "FolioNumber", "TransferDate", "Price", "VATValue",
          "TextOverwrite", "MovedDeleted", "ReferenceNumber", "UserIDCode", "WareGroupType", "BillNumber",
          "DepartmentNumber", "LastName", "AltResNo"}},
        {"asDepartment", asDepartment, {"Name", "SortNumber", "AccountNumber", "FolioNumber", "Price"}},
        {"asProjectAccount", asProjectAccount, {"ProjectName", "AccountNumber", "FolioNumber", "Price"}},
        {"asProductAccount", asProductAccount, {"ProductName", "AccountNumber", "FolioNumber", "Price"}},
    };
    for (const auto& d : details) {
        TAccountReportArgs args = OneDay(false);
        args.AccountSortOrder = d.Order;
        // The customer's name and the alternative number are asked for only in the sort order
        // whose column list reads them.
        args.ShowLastName = args.ShowAltResNo = d.Order == asAccountNo;
        TAccountFX report(TXState::GetDefaultState());
        out << QStringLiteral("# detail %1").arg(QLatin1String(d.Name));
        out << Rows(OpenReport(report, args), d.Columns, money);
    }
    // Shared by the sort orders that print the whole account; each puts its grouping columns in
    // front.
    const QStringList accountColumns{"AccountNumber", "AccountText", "AccountType", "Balance", "VAT"};
    const struct {
        const char* Name;
        TAccountSortOrder Order;
        QStringList Columns;
    } totals[] = {
        {"asAccountNo", asAccountNo, QStringList{"AccountGroupName", "TurnOverGroupName"} + accountColumns},
        {"asAccountGroup", asAccountGroup, {"AccountGroupName", "AccountGroupNumber1", "AccountNumber", "Balance"}},
        {"asTurnOver", asTurnOver, {"TurnOverGroupName", "TurnOverGroupNumber", "AccountNumber", "Balance"}},
        {"asAccountGroupSpecified", asAccountGroupSpecified,
         QStringList{"TurnOverGroupName", "AccountGroupNumber1"} + accountColumns},
        {"asTurnoverSpecified", asTurnoverSpecified,
         QStringList{"TurnOverGroupName", "AccountGroupNumber1"} + accountColumns},
        {"asDepartment", asDepartment, {"Name", "SortNumber", "AccountNumber"}},
        {"asDateAccount", asDateAccount, {"TransferDate", "AccountNumber"}},
        {"asProjectAccount", asProjectAccount, {"ProjectName", "ProjectCodeNumber", "AccountNumber"}},
        {"asProductAccount", asProductAccount, {"ProductName", "AccountNumber"}},
    };
    for (const auto& t : totals) {
        TAccountReportArgs args = OneDay(true);
        args.AccountSortOrder = t.Order;
        args.OrderByBalRes = true;
        // Two days instead of one, so that the order by date can have more than one date to group
        // by.
        args.DateEnd = kDay.addDays(1);
        TAccountFX report(TXState::GetDefaultState());
        out << QStringLiteral("# totals %1").arg(QLatin1String(t.Name));
        // The three sums follow the columns of each sort order, so the lists above name only what
        // identifies a row.
        out << Rows(OpenReport(report, args),
                    t.Columns + QStringList{QStringLiteral("Price"), QStringLiteral("Debit"), QStringLiteral("Credit")},
                    money);
    }
    EXPECT_TRUE(golden.Matches((out.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), QStringLiteral("rows.txt")));
}

TEST_F(AccountReport, TheSetupReportListsTheChartByHotelAndDeletion)
{
    // Accounts holds the expected numbers in the expected order. An empty hotel list means the
    // whole chart: the seven active accounts and the inactive 9000 make up the eight of aicAll.
    // Sorting by type does not follow the numbers, so 1500 comes before 1000.
    const struct {
        const char* Hotels;
        TAccountSortOrder Order;
        TAccountIncludeType Include;
        const char* Accounts;
    } cases[] = {
        // An empty or missing mark is an active account, never an inactive one.
        {"", asAccountNo, aicInactive, "9000"},
        {"", asAccountNo, aicActive, "1000 1500 2000 2100 2600 3000 3300"},
        {"", asAccountType, aicAll, "1500 2600 2000 2100 9000 3000 1000 3300"},
        {"2", asAccountNo, aicAll, "1000 2100"},
        {"1, 2", asAccountNo, aicActive, "1000 2000 2100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Hotels);
        TAccountFX chart(TXState::GetDefaultState());
        chart.SelectForAccountSetupReport(QLatin1String(c.Hotels), c.Order, c.Include);
        chart.Open();
        const QStringList rows = Rows(chart, {QStringLiteral("AccountNumber")});
        EXPECT_EQ(rows.join(QLatin1Char(' ')), QLatin1String(c.Accounts));
    }
    TAccountFX chart(TXState::GetDefaultState());
    chart.SelectForAccountSetupReport(QStringLiteral("2"), asAccountNo, aicAll);
    chart.Open();
    // The group names come in the order of the accounts, 1000 and then 2100.
    EXPECT_EQ(Rows(chart, {QStringLiteral("TurnoverGroupName")}).join(QLatin1Char(' ')),
              QStringLiteral("Money Lodging"));
    // A hotel list that is not made of numbers is refused when the query is set up, even on an
    // object that has already been opened.
    EXPECT_THROW(chart.SelectForAccountSetupReport(QStringLiteral("2 OR 1=1"), asAccountNo, aicAll), Exception);

    // No account type narrows nothing.
    TAccountFX some(TXState::GetDefaultState());
    // An empty list of types gives every account, the inactive one included, as the count against
    // the seeded chart shows.
    some.SelectByAccountTypes({});
    some.Open();
    int count = 0;
    for (some.First(); !some.Eof(); some.Next())
        ++count;
    EXPECT_EQ(count, int(std::size(kAccounts)));
}

TEST_F(PlandaySelect, TwoAliasesGiveEachUnitsRevenuePerDay)
{
    // The bar: food of department 1; the harbour: rooms and food of department 2;
    // a unit of no department (every one) on the rooms; an alias of another kind.
    db.Exec("INSERT INTO OTAAliases (PK_ID, Alias, Aux1, Aux6, FK_LookupID, FK_RequestorID, Kind) VALUES"
            " (1, 'BAR', '2000', '1', 0, 0, 19), (2, 'HARBOUR', '2100, 2000', '2', 0, 0, 19),"
            " (3, 'LODGING', '2100', '', 0, 0, 19), (4, 'OTHER', '2000', '', 0, 0, 18)");
    // The aliases inserted above, as the test expects them to be read: Aux1 is the list of
    // accounts and Aux6 the department, with an empty one as 0. The row of kind 18 is left out
    // because it must give no revenue.
    const struct {
        const char* Alias;
        std::set<int> Accounts;
        int Department; // 0: every one
    } units[] = {{"BAR", {2000}, 1}, {"HARBOUR", {2000, 2100}, 2}, {"LODGING", {2100}, 0}};
    // The map sorts by day and then by unit name, and the day as yyyyMMdd sorts like the date. The
    // report is compared without sorting, so it must return its rows in this order.
    std::map<std::pair<QString, QString>, std::int64_t> expected; // (day, unit) -> revenue
    for (const TLine& l : kLines) {
        if (l.DayOffset < 0 || l.DayOffset > 1)
            continue;
        // A line counts for every unit that matches: one on account 2100 in department 2 would go
        // to both HARBOUR and LODGING. Revenue has the opposite sign of TSums::Price, so a credit
        // of 1000 and a debit of 200 give 800.
        for (const auto& u : units)
            if (u.Accounts.count(l.Account) && (u.Department == 0 || u.Department == l.Department))
                expected[{kDay.addDays(l.DayOffset).toString(QStringLiteral("yyyyMMdd")), QLatin1String(u.Alias)}] +=
                    l.Debit ? -l.Amount : l.Amount;
    }
    QStringList want;
    for (const auto& [key, revenue] : expected)
        want << QStringLiteral("%1 %2 %3").arg(key.first, key.second, TCurrency::FromUnits(revenue).ToString());

    TTransactionFX planday(TXState::GetDefaultState());
    // Both days are included, matching the offsets 0 and 1 above.
    planday.SelectForPlanday(kDay, kDay.addDays(1));
    planday.Open();
    QStringList got;
    for (planday.First(); !planday.Eof(); planday.Next())
        got << QStringLiteral("%1 %2 %3")
                   .arg(planday.FieldByName(QStringLiteral("DateStamp")).toString(),
                        planday.FieldByName(QStringLiteral("RevUnitId")).toString(),
                        Money(planday.FieldByName(QStringLiteral("Price"))));
    EXPECT_EQ(got, want);
    // Guards the comparison before it: if no seeded line matched a unit, two empty lists would be
    // equal.
    EXPECT_EQ(got.size(), 3) << "the bar and the harbour on the day, the lodging the day after";

    // An alias whose account list is no list of numbers is refused.
    db.Exec("UPDATE OTAAliases SET Aux1 = '2000) OR (1=1' WHERE PK_ID = 1");
    TTransactionFX broken(TXState::GetDefaultState());
    // The list comes from the alias table, not from an argument, so the select call must read and
    // check the aliases before the query is opened.
    EXPECT_THROW(broken.SelectForPlanday(kDay, kDay), Exception);
}

} // namespace vendrix
