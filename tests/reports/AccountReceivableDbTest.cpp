// The follow-up of invoices sent on account: typed payments are booked on the
// account-receivable ware with its accounts, at the hotel's system date, by the
// signed-in user; a save that fails leaves nothing; the seeding of an empty table
// counts the invoices already due as paid.

#include "ReportEngineFixture.h"
#include "core/Dialog.h"
#include "receipts/ReceiptFixture.h"
#include "reports/AccountReceivableReminder.h"
#include "reports/AccountsReceivableReportXX.h"
#include "reports/engine/Report.h"
#include "support/GoldenFile.h"
#include "reports/DebtorAccountingFX.h"
#include "reports/DebtorAccountingXX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"
#include "core/ui/FormRegistry.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "forms/UIsetting.h"
#include "reports/ui/DebtorAccountingForm.h"
#include "reports/ui/RegisterReportsForms.h"
#include "session/PersonelAccessFX.h"
#include "customers/CustomerFX.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <QTemporaryDir>

namespace vendrix {

namespace {

// Gives each test a database with one bar department, a signed-in user 7 and the system date 1
// March 2026. Claim creates invoices of 100 with a chosen date, Pay stores payments directly in
// the table, and Type enters amounts through the controller, so what SaveData writes can be
// compared with Payments. ReceivableWare must run before a payment can be booked through the
// controller. The report and window fixtures further down derive from this one and call its SetUp
// first, so they share the same user, day and helpers.
class AccountReceivable : public TReceiptTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first because everything after it writes to the database it
        // prepares. The sign-in comes last because it needs the person and department rows
        // inserted above it.
        TReceiptTest::SetUp();
        // Signing in reads and writes the whole catalogue's tables.
        if (!TTestDatabase::UsePostgres()) {
            TXStateGuard work(QStringLiteral("AccountReceivable.Tables"));
            TDatabaseSchema::CreateCatalogueTables(work.State());
            work.Commit();
        }
        SystemDay("20260301");
        db.Exec(
            "INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted,"
            " Autocharge) VALUES (21, '1', 'Bar', 1, 1, 0, 1)");
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
                " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (7, 'ANN', '', 'Ann', '', 2, 3, 1, 0)");
        db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (7, 21)");
        // User 7 is the number expected as the last figure of each payment saved through the
        // controller.
        ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(7, 1), erNone);
    }
    void TearDown() override
    {
        // Sign-out and cache clearing come before the base TearDown, so neither the session nor
        // the cached hotel setup carries over into the next test.
        GetLoginSMX()->Logout(false, false);
        THotelSetupTX::CacheClear(true);
        TReceiptTest::TearDown();
    }

    // Returns the first column of the first row as a date and time. No row, or a value that is no
    // valid date, gives an empty string, so a comparison with an expected date then fails instead
    // of passing by accident.
    QString Text(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
    }

    // An account-receivable payment ware with its payment and balance accounts.
    void ReceivableWare(int AWare)
    {
        // The payment account is derived from the ware number: ware 20 gets 1020 and ware 21 gets
        // 1021, while both share balance account 3300. This lets a stored payment show which
        // ware's accounts were used.
        db.Exec(
            QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                           " SortNumber, Arrangement, BalanceAccountNumber, PaymentBalanceAccountNumber, CountryNumber)"
                           " VALUES (%1, 2, %2, 3000, 'Bank %1', %1, 0, 3300, %3, 0)")
                .arg(AWare)
                .arg(int(ptAccountReceivable))
                .arg(1000 + AWare));
    }

    // A receipt of a ledger line of 100 on folio 2, made at AMade.
    int Claim(int AGtn, const char* AMade, int AFolio = 2, int ABill = 0)
    {
        // The ledger line must exist before the receipt, which is made from it by its transaction
        // number. Each call within a test uses its own number, such as 100, 110 and 120.
        Post({QStringLiteral("FolioNumber=%1").arg(AFolio), "WareNumber=11", "Payment=1", "Pieces=1", "Price=100",
              QStringLiteral("GlobalTransactionNumber=%1").arg(AGtn)});
        const int key = Receipt(1, false, AFolio, {AGtn}, 1, ABill);
        // The receipt's own creation time is overwritten, because the tests choose their invoices
        // by exact moments around midnight.
        db.Exec(QStringLiteral("UPDATE Invoice SET CreatedDate = '%1' WHERE PkInvoice = %2")
                    .arg(QLatin1String(AMade))
                    .arg(key));
        // This is the PkInvoice key, not the bill number; Pay, Type and the expected lists all
        // work with the key.
        return key;
    }

    // Inserts the payment straight into the table, past the controller and its checks. Ware 20,
    // user 7 and accounts 3300 and 1020 are fixed, whether or not that ware was created. The
    // amount is put into the SQL as a bare number, so it needs a decimal point and no thousands
    // separator.
    void Pay(int AInvoice, const char* AAmount, const char* AWhen = "2026-02-01 10:00:00.000")
    {
        db.Exec(QStringLiteral("INSERT INTO DebtorAccounting (FK_Invoice, Amount, DateStamp, FK_WareNumber,"
                               " FK_UserIdNumber, FK_AccountNumberBalance, FK_AccountNumberPayment)"
                               " VALUES (%1, %2, '%3', 20, 7, 3300, 1020)")
                    .arg(AInvoice)
                    .arg(QLatin1String(AAmount), QLatin1String(AWhen)));
    }

    // The stored payments: invoice, amount, ware, payment account, balance account, user.
    QStringList Payments()
    {
        QStringList rows;
        // Ordering by Id keeps the result stable, so lists with several payments can be compared
        // directly.
        QSqlQuery q = db.Exec("SELECT FK_Invoice, Amount, FK_WareNumber, FK_AccountNumberPayment,"
                              " FK_AccountNumberBalance, FK_UserIdNumber FROM DebtorAccounting ORDER BY Id");
        // Amounts go through TCurrency and come out with four decimals, so 40.5 reads as "40.5000"
        // whatever column type the database returns.
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(q.value(0).toInt())
                        .arg(TCurrency::VarToCurrencyDef(q.value(1), {}).ToString())
                        .arg(q.value(2).toInt())
                        .arg(q.value(3).toInt())
                        .arg(q.value(4).toInt())
                        .arg(q.value(5).toInt());
        return rows;
    }

    // Edits the invoice's row in the master dataset; the payment reaches the database only with
    // SaveData. With AWare 0 the PaymentWare field is left untouched, which is how a test leaves
    // the choice open. A failing ASSERT here ends this helper only, and the calling test goes on.
    static void Type(TDebtorAccountingXX& AXX, int AInvoice, const char* AAmount, int AWare = 0)
    {
        TBasicClient& rows = *AXX.MX()->GetMasterDataset();
        ASSERT_TRUE(rows.Locate(QStringLiteral("PkInvoice"), {AInvoice}));
        rows.Edit();
        rows.SetFieldByName(QStringLiteral("Payment"),
                            TCurrency::FromString(QLatin1String(AAmount)).value().ToDouble());
        if (AWare)
            rows.SetFieldByName(QStringLiteral("PaymentWare"), AWare);
        rows.Post();
    }

    // Reads the keys in the dataset's own order and leaves the cursor at the end. A caller that
    // needs a certain row must Locate it again afterwards, as Type does.
    static QList<int> Listed(TDebtorAccountingXX& AXX)
    {
        QList<int> keys;
        TBasicClient& rows = *AXX.MX()->GetMasterDataset();
        for (rows.First(); !rows.Eof(); rows.Next())
            keys << rows.FieldByName(QStringLiteral("PkInvoice")).toInt();
        return keys;
    }
};

} // namespace

TEST_F(AccountReceivable, ATypedPaymentIsBookedOnTheReceivableWareOnce)
{
    const int a = Claim(100, "2026-03-01 09:00:00.000");
    const int b = Claim(110, "2026-03-01 10:00:00.000");
    struct Case {
        const char* Why;
        QList<int> Wares;
        int Chosen;
        bool Saved;
        QStringList Stored;
        int Errors;
    };
    // The third and fourth cases both store nothing but differ in outcome. Two wares without a
    // choice is an error and the save returns false, while no ware at all is no error and the save
    // returns true.
    const Case cases[] = {
        {"one ware: no choice needed", {20}, 0, true, {QStringLiteral("%1 40.5000 20 1020 3300 7").arg(a)}, 0},
        {"two wares: the chosen one", {20, 21}, 21, true, {QStringLiteral("%1 40.5000 21 1021 3300 7").arg(a)}, 0},
        {"two wares, none chosen: Payment is required", {20, 21}, 0, false, {}, 1},
        {"no ware: nothing booked", {}, 0, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // Each case starts without payments and receivable wares, because all of them use the same
        // two invoices and the same ware numbers.
        db.Exec("DELETE FROM DebtorAccounting");
        db.Exec(QStringLiteral("DELETE FROM Ware WHERE Payment = %1").arg(int(ptAccountReceivable)));
        for (int ware : c.Wares)
            ReceivableWare(ware);
        // The shared ware list is closed and opened again so that it is read after the wares were
        // changed; otherwise the controller could still see the wares of the previous case.
        TWareFX::SharedAccountReceivable().Client().Close();
        TWareFX::SharedAccountReceivable().Client().Open();
        TDebtorAccountingXX xx;
        // The starting value 0 means the handler was not called or had no errors to report, and -1
        // would mean it was called without an error list. The expected count therefore also proves
        // that a good save reports nothing.
        int handled = 0;
        xx.SetHandleInvalidData([&](TDataSet*, TValidateDataSet* AErrors) {
            handled = AErrors ? AErrors->Count() : -1;
            if (AErrors && AErrors->Count()) {
                EXPECT_EQ(AErrors->Items(0).ErrorCode, TDebtorAccountingMX::kPaymentWareRequired);
            }
            return false;
        });
        xx.LoadData(QDateTime(QDate(2026, 3, 1), QTime()), QStringLiteral("1000"), true, dsmDate, false);
        // Both invoices must be listed before anything is typed, since Type can only find rows
        // that were loaded.
        ASSERT_EQ(Listed(xx), (QList<int>{a, b}));
        Type(xx, a, "40.5", c.Chosen);
        EXPECT_EQ(xx.SaveData(), c.Saved);
        EXPECT_EQ(handled, c.Errors);
        EXPECT_EQ(Payments(), c.Stored);
        if (c.Saved) {
            // Read again: the typed amount is gone, so a second save books nothing.
            EXPECT_FALSE(xx.Modified());
            // The second save runs on the same controller without reloading it by hand, so it
            // would book the amount twice if the first save had left it in the row.
            EXPECT_TRUE(xx.SaveData());
            EXPECT_EQ(Payments(), c.Stored);
        }
    }
    // Booked at the system date with the server's time of day.
    ReceivableWare(20);
    TWareFX::SharedAccountReceivable().Client().Close();
    TWareFX::SharedAccountReceivable().Client().Open();
    db.Exec("DELETE FROM DebtorAccounting");
    TDebtorAccountingXX xx;
    xx.LoadData(QDateTime(QDate(2026, 3, 1), QTime()), QString(), true, dsmDate, false);
    Type(xx, b, "150");
    ASSERT_TRUE(xx.SaveData());
    // Only the date part is compared, because the time of day comes from the running clock.
    EXPECT_EQ(Text("SELECT DateStamp FROM DebtorAccounting").left(10), QStringLiteral("2026-03-01"));
    // An overpayment is kept as typed: the balance turns positive and the invoice
    // stays listed as not settled.
    TBasicClient& rows = *xx.MX()->GetMasterDataset();
    // The balance is what was paid minus what was invoiced: 150 - 100 = 50. The row is still found
    // although the list was loaded with Due on, so a balance above zero counts as not settled too.
    ASSERT_TRUE(rows.Locate(QStringLiteral("PkInvoice"), {b}));
    EXPECT_EQ(TCurrency::VarToCurrencyDef(rows.FieldByName(QStringLiteral("Balance")), {}).ToString(),
              QStringLiteral("50.0000"));
}

TEST_F(AccountReceivable, DueDateModesAndTheOpenBalanceRoundedToATenth)
{
    ReceivableWare(20);
    const int before = Claim(100, "2026-02-27 10:00:00.000");
    const int today = Claim(110, "2026-03-01 23:59:59.000");
    const int tomorrow = Claim(120, "2026-03-02 00:00:00.000");
    const int settled = Claim(130, "2026-03-01 08:00:00.000");
    // Paying 99.96 of 100 leaves 0.04, which rounds to 0.0 at one decimal, so the invoice counts
    // as settled.
    Pay(settled, "99.96");
    const int open = Claim(140, "2026-03-01 08:30:00.000");
    // Paying 99.9 leaves 0.10, which is still 0.1 after rounding, so this invoice stays open.
    // Together the two payments fix both sides of the rounding limit.
    Pay(open, "99.9");
    struct Case {
        const char* Why;
        TDateSearchMode Mode;
        bool Due;
        QList<int> Expected;
    };
    // Two invoices sit one second apart around midnight: 23:59:59 on 1 March belongs to the day
    // and 00:00:00 on 2 March does not. Only All reaches the later one, and only the case without
    // Due lists the settled one.
    const Case cases[] = {
        {"Date: due on the day, the settled one left out", dsmDate, true, {today, open}},
        {"Date without Due", dsmDate, false, {today, settled, open}},
        {"Until: up to the day's end", dsmUntil, true, {before, today, open}},
        {"All", dsmAll, true, {before, today, tomorrow, open}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TDebtorAccountingXX xx;
        xx.LoadData(QDateTime(QDate(2026, 3, 1), QTime()), QString(), c.Due, c.Mode, false);
        QList<int> expected = c.Expected;
        // The controller's list is compared unsorted, so this also expects it to come in rising
        // key order.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Listed(xx), expected);
    }
}

TEST_F(AccountReceivable, AFailingSaveLeavesNeitherTheMarkNorThePayments)
{
    ReceivableWare(20);
    const int a = Claim(100, "2026-03-01 09:00:00.000");
    const int b = Claim(110, "2026-03-01 10:00:00.000");
    TDebtorAccountingXX xx;
    xx.LoadData(QDateTime(QDate(2026, 3, 1), QTime()), QString(), true, dsmDate, false);
    // The amounts matter: the trigger below refuses exactly 20, so the payment of 10 is acceptable
    // on its own and may only vanish because the whole save is undone.
    Type(xx, a, "10");
    Type(xx, b, "20");
    TBasicClient& rows = *xx.MX()->GetMasterDataset();
    ASSERT_TRUE(rows.Locate(QStringLiteral("PkInvoice"), {a}));
    rows.Edit();
    // Adds a change to the Invoice table itself to the same save, so the rollback is checked
    // across two tables and not just among the payments.
    rows.SetFieldByName(QStringLiteral("DebtCollection"), 1);
    rows.Post();
    // The database refuses the second payment: the save as a whole is undone.
    if (TTestDatabase::UsePostgres())
        db.Exec(
            "CREATE FUNCTION refuse_payment() RETURNS trigger AS $$ BEGIN IF NEW.Amount = 20 THEN"
            " RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql;"
            " CREATE TRIGGER refuse BEFORE INSERT ON DebtorAccounting FOR EACH ROW EXECUTE FUNCTION refuse_payment()");
    else
        db.Exec("CREATE TRIGGER refuse BEFORE INSERT ON DebtorAccounting WHEN NEW.Amount = 20"
                " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The database error must reach the caller as an exception; it is not turned into a false
    // return value as a validation error is.
    EXPECT_ANY_THROW(xx.SaveData());
    EXPECT_TRUE(Payments().isEmpty());
    // COALESCE makes an unset mark read as 0, so a null and a stored 0 both count as not marked.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COALESCE(DebtCollection, 0) FROM Invoice WHERE PkInvoice = %1").arg(a)), 0);
    // The screen keeps what was typed, to save again; a refresh must ask first.
    EXPECT_TRUE(xx.Modified());
    EXPECT_TRUE(xx.MX()->PaymentsPending());
}

// Seeding writes one payment for the full 100 of the invoice created on the system day at 23:00
// and skips the one created at midnight after it. The payment is stamped with the invoice's own
// creation time and with user 1, not with the signed-in user 7.
TEST_F(AccountReceivable, SeedingCountsTheDueInvoicesAsPaidOnce)
{
    const int due = Claim(100, "2026-03-01 23:00:00.000");
    Claim(110, "2026-03-02 00:00:00.000");
    {
        TXStateGuard work(QStringLiteral("AccountReceivable.Seed"));
        TDebtorAccountingFX::InitializeData(work.State(), 20, 1020, 3300);
        // The second call runs in the same transaction and finds the table no longer empty, so it
        // adds nothing. If it did, a row with ware 21 and account 1021 would show up in Payments.
        TDebtorAccountingFX::InitializeData(work.State(), 21, 1021, 3300);
        work.Commit();
    }
    EXPECT_EQ(Payments(), (QStringList{QStringLiteral("%1 100.0000 20 1020 3300 1").arg(due)}));
    EXPECT_EQ(Text("SELECT DateStamp FROM DebtorAccounting").left(19), QStringLiteral("2026-03-01 23:00:00"));
}

namespace {

// Answers each message with OK and keeps its text, so a test runs without waiting for a person and
// can check what was said.
class TAnsweringPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        return mrOk;
    }
    QStringList Messages;
};

// Sets up three invoices of 100. Bill 501 has 30 and 20 paid and a balance of -50, bill 502 is
// unpaid at -100, and bill 503 is fully paid at 0. Bills 501 and 503 belong to customer 2 and bill
// 502 to customer 4, so filters on period, customer and open balance each give a different list.
class AccountsReceivableReport : public AccountReceivable {
protected:
    void SetUp() override
    {
        AccountReceivable::SetUp();
        TDialog::SetPrompter(&prompter);
        ReceivableWare(20);
        // Folio 2 bills customer 2, folio 3 customer 4.
        db.Exec("UPDATE ReservationAddress SET LINK = 2, FIRSTNAME = 'Eva', LASTNAME = 'Holm' WHERE AddressNumber ="
                " (SELECT ReservationAddressNumber FROM Folios WHERE FolioNumber = 2)");
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME, LINK)"
                " VALUES (77, 1, 'Firm', '', 4)");
        db.Exec("UPDATE Folios SET ReservationAddressNumber = 77 WHERE FolioNumber = 3");
        first = Claim(100, "2026-03-01 09:00:00.000", 2, 501);
        Pay(first, "30", "2026-03-02 10:00:00.000");
        // This part payment falls after the report period of 1 to 3 March, while the one of 30
        // falls inside it. The deposit listing by date depends on that difference.
        Pay(first, "20", "2026-03-04 10:00:00.000");
        second = Claim(110, "2026-02-20 10:00:00.000", 3, 502);
        third = Claim(120, "2026-03-05 10:00:00.000", 2, 503);
        Pay(third, "100", "2026-03-05 11:00:00.000");
    }
    void TearDown() override
    {
        // TDialog holds a pointer to this fixture's prompter, so it is taken back before the
        // fixture is destroyed.
        TDialog::SetPrompter(nullptr);
        AccountReceivable::TearDown();
    }

    // Each call gives a fresh report for 1 to 3 March, so settings from one case cannot affect the
    // next. DateMode, Due and the number fields are left for the test to set.
    std::unique_ptr<TAccountsReceivableReportXX> Report()
    {
        auto report = std::make_unique<TAccountsReceivableReportXX>();
        report->SetFromDate(QDate(2026, 3, 1));
        report->SetToDate(QDate(2026, 3, 3));
        return report;
    }

    // Joins bill number and one amount field per line, in report order, so one string checks
    // selection, sorting and figures together. AAmount names the field to read, for example
    // PaidAmount in the deposit listing.
    static QString Rows(TAccountsReceivableReportXX& AReport, const char* AAmount = "Balance")
    {
        QStringList rows;
        TDataSet& data = *AReport.Rows();
        for (data.First(); !data.Eof(); data.Next())
            rows << QStringLiteral("%1 %2")
                        .arg(data.FieldByName(QStringLiteral("BillNumber")).toInt())
                        .arg(TCurrency::VarToCurrencyDef(data.FieldByName(QLatin1String(AAmount)), {}).ToString());
        return rows.join(QStringLiteral(", "));
    }

    QString PdfOf(TReport& AReport, const QString& AName)
    {
        AReport.SetFormatSettings(test::ReportSettings());
        // A fixed print line keeps the current user and time out of the PDF, whose text is
        // compared with a stored golden file.
        AReport.SetVariable(QStringLiteral("SysInfo"), QStringLiteral("Anna Berg 18.05.2026 kl. 15:00"));
        const QString pdf = folder.filePath(AName);
        AReport.SaveToPdf(pdf);
        return QString::fromUtf8(test::PdfText(pdf));
    }

    TAnsweringPrompter prompter;
    QTemporaryDir folder;
    // These are the invoices' PkInvoice keys; the reports show the bill numbers 501, 502 and 503
    // instead.
    int first = 0, second = 0, third = 0;
};

} // namespace

TEST_F(AccountsReceivableReport, PeriodsNumberFieldsAndTheOpenBalance)
{
    struct Case {
        const char* Why;
        TDateSearchMode Mode;
        bool Due;
        const char* Customers;
        QString Expected;
    };
    // Bill 501 shows -50 in the dated cases too, although 20 of its payments came on 4 March. The
    // period chooses the invoices, and the balance counts each payment made on them: 30 + 20 - 100
    // = -50.
    const Case cases[] = {
        {"Until the 1st's end", dsmUntil, true, "", "501 -50.0000, 502 -100.0000"},
        {"Date: due the 1st to the 3rd", dsmDate, true, "", "501 -50.0000"},
        {"All, the paid one left out", dsmAll, true, "", "501 -50.0000, 502 -100.0000"},
        {"All without Due", dsmAll, false, "", "501 -50.0000, 502 -100.0000, 503 0.0000"},
        {"customers 1 to 3", dsmAll, false, "1-3", "501 -50.0000, 503 0.0000"},
        {"customer 4", dsmAll, true, "4", "502 -100.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        auto report = Report();
        report->DateMode = c.Mode;
        report->Due = c.Due;
        report->CustomerNumbers = QLatin1String(c.Customers);
        // An empty result is treated like false, so a report that refused to open fails here
        // before its rows are read.
        ASSERT_TRUE(report->OpenReportData().value_or(false));
        EXPECT_EQ(Rows(*report), c.Expected);
    }
    // A field that is no number list is refused by its caption; it never lists
    // every invoice.
    for (const auto& [field, caption] : {std::pair{&TAccountsReceivableReportXX::CustomerNumbers, "Customer number"},
                                         std::pair{&TAccountsReceivableReportXX::BillNumbers, "Bill number"},
                                         std::pair{&TAccountsReceivableReportXX::InvoiceNumbers, "Invoice number"}}) {
        SCOPED_TRACE(caption);
        auto report = Report();
        report->DateMode = dsmAll;
        (*report).*field = QStringLiteral("1;3");
        // The prompter is shared by the three rounds, so its messages are cleared to let the count
        // below stand for this field alone.
        prompter.Messages.clear();
        EXPECT_FALSE(report->PrepareNew().has_value());
        ASSERT_EQ(prompter.Messages.size(), 1);
        EXPECT_TRUE(prompter.Messages[0].contains(QLatin1String(caption))) << prompter.Messages[0].toStdString();
    }
    // Sorted by the balance, the most owed first.
    auto report = Report();
    report->DateMode = dsmAll;
    report->Due = false;
    // Balances are negative while money is owed, so rising order puts -100 before -50 and 0.
    report->Sort = arsBalanceAmount;
    ASSERT_TRUE(report->OpenReportData().value_or(false));
    EXPECT_EQ(Rows(*report), QStringLiteral("502 -100.0000, 501 -50.0000, 503 0.0000"));
}

TEST_F(AccountsReceivableReport, TheDepositListingShowsEachPartPaymentWithTheWholeBalance)
{
    auto report = Report();
    // An invoice-amount sort is set first to show that switching to the deposit listing replaces
    // it with the bill sort.
    report->Sort = arsInvoiceAmount;
    report->SetListDeposit(true);
    EXPECT_EQ(report->Sort, arsBill);
    EXPECT_FALSE(report->SortEnabled(arsDueDate));
    EXPECT_EQ(TAccountsReceivableReportXX::SortCaption(arsCreateDate, true), QStringLiteral("Payment date"));
    // In the deposit listing the date filter works on the payment date, not the invoice date, so
    // 20 paid on 4 March and 100 paid on 5 March drop out.
    report->DateMode = dsmDate;
    // Paid from the 1st to the 3rd: the first part payment only.
    ASSERT_TRUE(report->OpenReportData().value_or(false));
    EXPECT_EQ(Rows(*report, "PaidAmount"), QStringLiteral("501 30.0000"));
    report->DateMode = dsmAll;
    ASSERT_TRUE(report->OpenReportData().value_or(false));
    EXPECT_EQ(Rows(*report, "PaidAmount"), QStringLiteral("501 30.0000, 501 20.0000, 503 100.0000"));
    // Both lines of bill 501 carry the invoice's whole balance of -50, not the balance after each
    // part payment.
    EXPECT_EQ(Rows(*report), QStringLiteral("501 -50.0000, 501 -50.0000, 503 0.0000"));

    // An invoice paid in parts repeats its amount and balance on every line: only
    // the payments are summed (150), never the repeated invoice figures.
    std::optional<TReportJob> job = report->PrepareNew();
    ASSERT_TRUE(job.has_value());
    const QString deposits = PdfOf(*job->Report, QStringLiteral("deposits.pdf"));
    // The payments add up to 30 + 20 + 100 = 150. Summing the repeated figures would print 300 for
    // three lines of 100 each, or -100 for the balance of -50 counted twice, so neither may
    // appear.
    EXPECT_TRUE(deposits.contains(QLatin1String("150,00")) && !deposits.contains(QLatin1String("300,00"))
                && !deposits.contains(QLatin1String("-100,00")))
        << deposits.toStdString();
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("receivable"));
    EXPECT_TRUE(golden.Matches(deposits.toUtf8(), QStringLiteral("deposits.pdf.txt")));

    // The invoices with their folio notes; the sums are the recount of the
    // listed invoices: 300 invoiced, 150 paid, -150 balance.
    db.Exec("UPDATE Folios SET Note = 'Pays by transfer' WHERE FolioNumber = 2");
    // The same report object is switched back to the invoice listing, which shows that the deposit
    // mode can be left again. Due is turned off so that the paid bill 503 is counted in the 300.
    report->SetListDeposit(false);
    report->Due = false;
    report->ShowFolioNote = true;
    job = report->PrepareNew();
    ASSERT_TRUE(job.has_value());
    const QString text = PdfOf(*job->Report, QStringLiteral("invoices.pdf"));
    EXPECT_TRUE(text.contains(QLatin1String("300,00")) && text.contains(QLatin1String("150,00"))
                && text.contains(QLatin1String("-150,00")))
        << text.toStdString();
    EXPECT_TRUE(golden.Matches(text.toUtf8(), QStringLiteral("invoices.pdf.txt")));
}

TEST_F(AccountsReceivableReport, AReminderAsksTheAmountOwedAsAPositiveNumber)
{
    // The hotel's own customer record supplies the sender's details; its company number comes back
    // as HotelSeNo in the rows below.
    db.Exec(
        "INSERT INTO Customer (CustomerNumber, LASTNAME, ADDRESS1, ZipCodeOverwrite, CityOverWrite, PHONENUMBER,"
        " COMPANYNUMBER) VALUES (1000, 'Seaside Hotel', 'Strandvej 1', '8000', 'Aarhus', '86 12 34 56', '12345678')");
    // Adds a country row with currency code DKK for each currency number used by the posted
    // transactions.
    db.Exec("INSERT INTO Countries (CountryNumber, CountryName, CurrencyCode, CountryGroupNumber)"
            " SELECT DISTINCT CurrencyNumber, 'Danmark', 'DKK', 1 FROM Transactions");
    // The first invoice owes 50; an overpayment of 30 on the third turns it to -30.
    Pay(third, "30", "2026-03-06 11:00:00.000");
    TAccountReceivableReminder reminder;
    // Prepare comes before the first AddReminderRow, and the rows are read only after both have
    // been added.
    reminder.Prepare();
    for (const auto& [invoice, bill, balance] : {std::tuple{first, 501, "-50"}, std::tuple{third, 503, "30"}})
        reminder.AddReminderRow({QDateTime(QDate(2026, 3, 1), QTime(9, 0)), QDateTime(QDate(2026, 3, 15), QTime()),
                                 TCurrency::FromString(QLatin1String(balance)).value(), 1000, invoice, 0, bill});
    TRowSet& rows = reminder.Rows();
    QStringList amounts;
    for (rows.First(); !rows.Eof(); rows.Next())
        amounts
            << QStringLiteral("%1 %2 %3 %4")
                   .arg(rows.FieldByName(QStringLiteral("InvoiceBillNumber")).toInt())
                   .arg(TCurrency::VarToCurrencyDef(rows.FieldByName(QStringLiteral("InvoiceAmount")), {}).ToString(),
                        rows.FieldByName(QStringLiteral("LastName")).toString(),
                        rows.FieldByName(QStringLiteral("HotelSeNo")).toString());
    // The sign is turned around: a balance of -50 is asked as 50, and an overpayment of 30 becomes
    // -30. The last name comes from the reservation address of folio 2, to which both invoices
    // belong.
    EXPECT_EQ(amounts, (QStringList{"501 50.0000 Holm 12345678", "503 -30.0000 Holm 12345678"}));

    // Without a stored layout the built-in Danish reminder prints.
    TReport report;
    reminder.Bind(report, QDate(2026, 3, 18));
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("receivable"));
    EXPECT_TRUE(
        golden.Matches(PdfOf(report, QStringLiteral("reminder.pdf")).toUtf8(), QStringLiteral("reminder.pdf.txt")));
}

namespace {

// The follow-up window as the main window's "Accounts Receivable" opens it, for
// a user with the access level given to the till's function 35.
class AccountReceivableWindow : public AccountReceivable {
protected:
    void SetUp() override
    {
        AccountReceivable::SetUp();
        TDialog::SetPrompter(&prompter);
        // The form must be registered first, because Window creates it by its class name through
        // the registry.
        RegisterReportsForms();
        // The login's hotel is customer 1000, the hotel of the fixture's invoices.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName, LocalHotel,"
                " MarkAsDeleted) VALUES (1000, 7, 1, 'Seaside Hotel', 1, 0)");
        // The base SetUp signed in before the hotel's customer record existed. The cached hotels
        // are dropped and the user signs in again, so that the session picks up customer 1000.
        TCustomerFX::ResetSharedHotels();
        GetLoginSMX()->Logout(false, false);
        ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(7, 1), erNone);
        ASSERT_EQ(GetLoginSMX()->HotelCustomerNumber(), 1000);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        AccountReceivable::TearDown();
    }

    // Inserts the wares and one access row, has both caches read again, and then opens the window.
    // The order matters, because the form must see this access level and these wares when it is
    // created. A second call in one test needs the earlier ware and access rows deleted first.
    // Returns null if the registry gives no such form.
    std::unique_ptr<TDebtorAccounting> Window(TAccessLevel AAccess, QList<int> AWares = {20})
    {
        for (int ware : AWares)
            ReceivableWare(ware);
        TWareFX::SharedAccountReceivable().Client().Close();
        TWareFX::SharedAccountReceivable().Client().Open();
        db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                               " VALUES (7, %1, %2, %3)")
                    .arg(int(ppVendrix))
                    .arg(TDebtorAccounting::kRight)
                    .arg(int(AAccess)));
        TPersonelAccessFX::Shared().Invalidate();
        std::unique_ptr<TDebtorAccounting> form(
            qobject_cast<TDebtorAccounting*>(TFormRegistry::Create(QStringLiteral("TDebtorAccounting"))));
        if (form) {
            form->show();
            // Lets Qt handle the events that showing the window has queued, before a test looks at
            // it.
            QApplication::processEvents();
        }
        return form;
    }

    // Goes through the grid's rows and moves the dataset to the record with the same zero-based
    // number to read its key. The dataset's cursor is left on the last row.
    static QList<int> Shown(TDebtorAccounting& AForm)
    {
        QList<int> keys;
        TBasicClient& rows = *AForm.DebtorAccountingXX()->MX()->GetMasterDataset();
        for (int row = 0; row < AForm.Invoices()->model()->rowCount(); ++row) {
            rows.SetRecNo(row);
            keys << rows.FieldByName(QStringLiteral("PkInvoice")).toInt();
        }
        return keys;
    }

    // Types an amount into the invoice row's "Amount" cell as the grid's editor does.
    static bool TypeAmount(TDebtorAccounting& AForm, int ARow, double AAmount)
    {
        QAbstractItemModel* model = AForm.Invoices()->model();
        const int column = TcxGridDBTableViewCL::ColumnOfField(AForm.Invoices(), QStringLiteral("Payment"));
        // False means that the grid has no Payment column or that the model refused the value; the
        // read-only test relies on the refusal.
        return column >= 0 && model->setData(model->index(ARow, column), AAmount);
    }

    class TPrompter : public TDialogPrompter {
    public:
        int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
        {
            Messages << AMsg;
            // Answers are used up in order, and once none is left the reply is OK. A test can thus
            // queue Cancel or Yes for one question and still get past any further message.
            return Answers.isEmpty() ? int(mrOk) : Answers.takeFirst();
        }
        QStringList Messages;
        QList<int> Answers;
    } prompter;
};

} // namespace

TEST_F(AccountReceivableWindow, OpensOnTheLoginHotelsDueInvoicesAndAsksBeforeARefreshLosesATypedPayment)
{
    const int today = Claim(100, "2026-03-01 09:00:00.000");
    const int earlier = Claim(110, "2026-02-20 09:00:00.000");
    auto form = Window(alReadWrite);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Account Receivable"));
    // The system date's due invoices, with an open balance.
    EXPECT_EQ(Shown(*form), QList<int>{today});
    EXPECT_TRUE(form->spbtnDate->isChecked());
    EXPECT_TRUE(form->spbtnDue->isChecked());
    EXPECT_TRUE(form->bbSave->isVisibleTo(form.get()));
    // One ware: no ware to choose.
    const int wareColumn = TcxGridDBTableViewCL::ColumnOfField(form->Invoices(), QStringLiteral("PaymentWare"));
    EXPECT_TRUE(wareColumn < 0 || form->Invoices()->isColumnHidden(wareColumn));

    ASSERT_TRUE(TypeAmount(*form, 0, 40));
    // The footer recounts what is typed.
    EXPECT_TRUE(form->lblSums->text().contains(QStringLiteral("Amount: 40.00"))) << form->lblSums->text().toStdString();
    struct Step {
        const char* Why;
        int Answer;
        bool Refreshed;
        QStringList Stored;
    };
    // The order of the steps matters: Cancel must leave the 40 in place, or the second step would
    // have nothing to save. The invoice still owes 60 after Yes, so it stays in the due list.
    const Step steps[] = {
        {"Cancel keeps the typed payment and the list", int(mrCancel), false, {}},
        {"Yes saves it, then reads the list until the day",
         int(mrYes),
         true,
         {QStringLiteral("%1 40.0000 20 1020 3300 7").arg(today)}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Why);
        prompter.Messages.clear();
        prompter.Answers = {step.Answer};
        form->spbtnUntil->click();
        QApplication::processEvents();
        // Comparing the whole list also proves that the question was asked exactly once per click.
        EXPECT_EQ(prompter.Messages,
                  QStringList{QStringLiteral("Save the payments typed before the list is read again?")});
        EXPECT_EQ(Payments(), step.Stored);
        EXPECT_EQ(form->DebtorAccountingXX()->Modified(), !step.Refreshed);
    }
    QList<int> until{earlier, today};
    std::sort(until.begin(), until.end());
    EXPECT_EQ(Shown(*form), until);
    // Nothing typed: a refresh asks nothing, and No would lose nothing.
    prompter.Messages.clear();
    // The save in the step before has emptied the typed amounts, so this click must read the list
    // without a question.
    form->spbtnAll->click();
    QApplication::processEvents();
    EXPECT_TRUE(prompter.Messages.isEmpty());
}

TEST_F(AccountReceivableWindow, SettingsStoredWithUntilOpenTheWindowUntilTheDay)
{
    const int today = Claim(100, "2026-03-01 09:00:00.000");
    const int earlier = Claim(110, "2026-02-20 09:00:00.000");
    {
        // The inner block closes the first window before the second one opens, so the second can
        // only get its mode from the stored settings.
        auto form = Window(alReadWrite);
        ASSERT_TRUE(form);
        EXPECT_EQ(Shown(*form), QList<int>{today});
        form->spbtnUntil->click();
        QApplication::processEvents();
        ASSERT_TRUE(form->UISetting()->SaveUserSetting());
    }
    // The form is created directly from the registry, since Window would insert the same ware and
    // access rows a second time.
    std::unique_ptr<TDebtorAccounting> form(
        qobject_cast<TDebtorAccounting*>(TFormRegistry::Create(QStringLiteral("TDebtorAccounting"))));
    ASSERT_TRUE(form);
    form->show();
    QApplication::processEvents();
    EXPECT_TRUE(form->spbtnUntil->isChecked());
    EXPECT_FALSE(form->spbtnDate->isChecked());
    // The controller's mode is checked besides the button, because it is the controller that
    // decides which invoices are read.
    EXPECT_EQ(form->DebtorAccountingXX()->ShowDateType, dsmUntil);
    QList<int> until{earlier, today};
    std::sort(until.begin(), until.end());
    EXPECT_EQ(Shown(*form), until);
}

TEST_F(AccountReceivableWindow, WithoutReadWriteAccessNothingCanBeTypedAndTwoWaresShowTheWareColumn)
{
    Claim(100, "2026-03-01 09:00:00.000");
    {
        auto form = Window(alReadOnly);
        ASSERT_TRUE(form);
        ASSERT_EQ(Shown(*form).size(), 1);
        EXPECT_FALSE(form->bbSave->isVisibleTo(form.get()));
        EXPECT_EQ(form->Invoices()->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(form->Invoices()->palette().color(QPalette::Base), QColor(0xE8E8E8));
        // Nothing takes an amount, and the controller writes nothing either.
        EXPECT_FALSE(TypeAmount(*form, 0, 25));
        // The controller has its own check, so it refuses changes even apart from the locked grid.
        EXPECT_FALSE(form->DebtorAccountingXX()->Editable());
        EXPECT_TRUE(Payments().isEmpty());
        // No box about limited access: the grey window says it.
        EXPECT_TRUE(prompter.Messages.isEmpty());
    }
    // Clears the read-only right and the ware from the first half, because Window inserts both
    // again for the same user and ware number.
    db.Exec("DELETE FROM PersonelAccess");
    db.Exec(QStringLiteral("DELETE FROM Ware WHERE Payment = %1").arg(int(ptAccountReceivable)));
    auto form = Window(alReadWrite, {20, 21});
    ASSERT_TRUE(form);
    const int wareColumn = TcxGridDBTableViewCL::ColumnOfField(form->Invoices(), QStringLiteral("PaymentWare"));
    // With two wares the column has to be visible, as the user must choose where the payment is
    // booked.
    EXPECT_TRUE(wareColumn >= 0 && !form->Invoices()->isColumnHidden(wareColumn));
    // A payment without its ware: told after the save, nothing stored.
    ASSERT_TRUE(TypeAmount(*form, 0, 25));
    form->bbSave->click();
    QApplication::processEvents();
    // The messages were never cleared in this test, so exactly one message must have come up in
    // both halves together.
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Payment is required")})
        << prompter.Messages.join(u'|').toStdString();
    EXPECT_TRUE(Payments().isEmpty());
}

} // namespace vendrix
