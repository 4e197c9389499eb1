// The follow-up of invoices sent on account: typed payments are booked on the
// account-receivable ware with its accounts, at the hotel's system date, by the
// signed-in user; a save that fails leaves nothing; the seeding of an empty table
// counts the invoices already due as paid.

#include "receipts/ReceiptFixture.h"
#include "reports/DebtorAccountingFX.h"
#include "reports/DebtorAccountingXX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

namespace vendrix {

namespace {

class AccountReceivable : public TReceiptTest {
protected:
    void SetUp() override
    {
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
        ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(7, 1), erNone);
    }
    void TearDown() override
    {
        GetLoginSMX()->Logout(false, false);
        THotelSetupTX::CacheClear(true);
        TReceiptTest::TearDown();
    }

    QString Text(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
    }

    // An account-receivable payment ware with its payment and balance accounts.
    void ReceivableWare(int AWare)
    {
        db.Exec(
            QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                           " SortNumber, Arrangement, BalanceAccountNumber, PaymentBalanceAccountNumber, CountryNumber)"
                           " VALUES (%1, 2, %2, 3000, 'Bank %1', %1, 0, 3300, %3, 0)")
                .arg(AWare)
                .arg(int(ptAccountReceivable))
                .arg(1000 + AWare));
    }

    // A receipt of a ledger line of 100 on folio 2, made at AMade.
    int Claim(int AGtn, const char* AMade)
    {
        Post({"FolioNumber=2", "WareNumber=11", "Payment=1", "Pieces=1", "Price=100",
              QStringLiteral("GlobalTransactionNumber=%1").arg(AGtn)});
        const int key = Receipt(1, false, 2, {AGtn});
        db.Exec(QStringLiteral("UPDATE Invoice SET CreatedDate = '%1' WHERE PkInvoice = %2")
                    .arg(QLatin1String(AMade))
                    .arg(key));
        return key;
    }

    void Pay(int AInvoice, const char* AAmount)
    {
        db.Exec(QStringLiteral(
                    "INSERT INTO DebtorAccounting (FK_Invoice, Amount, DateStamp, FK_WareNumber, FK_UserIdNumber,"
                    " FK_AccountNumberBalance, FK_AccountNumberPayment) VALUES (%1, %2, '2026-02-01 10:00:00.000',"
                    " 20, 7, 3300, 1020)")
                    .arg(AInvoice)
                    .arg(QLatin1String(AAmount)));
    }

    // The stored payments: invoice, amount, ware, payment account, balance account, user.
    QStringList Payments()
    {
        QStringList rows;
        QSqlQuery q = db.Exec("SELECT FK_Invoice, Amount, FK_WareNumber, FK_AccountNumberPayment,"
                              " FK_AccountNumberBalance, FK_UserIdNumber FROM DebtorAccounting ORDER BY Id");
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
    const Case cases[] = {
        {"one ware: no choice needed", {20}, 0, true, {QStringLiteral("%1 40.5000 20 1020 3300 7").arg(a)}, 0},
        {"two wares: the chosen one", {20, 21}, 21, true, {QStringLiteral("%1 40.5000 21 1021 3300 7").arg(a)}, 0},
        {"two wares, none chosen: Payment is required", {20, 21}, 0, false, {}, 1},
        {"no ware: nothing booked", {}, 0, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM DebtorAccounting");
        db.Exec(QStringLiteral("DELETE FROM Ware WHERE Payment = %1").arg(int(ptAccountReceivable)));
        for (int ware : c.Wares)
            ReceivableWare(ware);
        TWareFX::SharedAccountReceivable().Client().Close();
        TWareFX::SharedAccountReceivable().Client().Open();
        TDebtorAccountingXX xx;
        int handled = 0;
        xx.SetHandleInvalidData([&](TDataSet*, TValidateDataSet* AErrors) {
            handled = AErrors ? AErrors->Count() : -1;
            if (AErrors && AErrors->Count()) {
                EXPECT_EQ(AErrors->Items(0).ErrorCode, TDebtorAccountingMX::kPaymentWareRequired);
            }
            return false;
        });
        xx.LoadData(QDateTime(QDate(2026, 3, 1), QTime()), QStringLiteral("1000"), true, dsmDate, false);
        ASSERT_EQ(Listed(xx), (QList<int>{a, b}));
        Type(xx, a, "40.5", c.Chosen);
        EXPECT_EQ(xx.SaveData(), c.Saved);
        EXPECT_EQ(handled, c.Errors);
        EXPECT_EQ(Payments(), c.Stored);
        if (c.Saved) {
            // Read again: the typed amount is gone, so a second save books nothing.
            EXPECT_FALSE(xx.Modified());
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
    EXPECT_EQ(Text("SELECT DateStamp FROM DebtorAccounting").left(10), QStringLiteral("2026-03-01"));
    // An overpayment is kept as typed: the balance turns positive and the invoice
    // stays listed as not settled.
    TBasicClient& rows = *xx.MX()->GetMasterDataset();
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
    Pay(settled, "99.96");
    const int open = Claim(140, "2026-03-01 08:30:00.000");
    Pay(open, "99.9");
    struct Case {
        const char* Why;
        TDateSearchMode Mode;
        bool Due;
        QList<int> Expected;
    };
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
    Type(xx, a, "10");
    Type(xx, b, "20");
    TBasicClient& rows = *xx.MX()->GetMasterDataset();
    ASSERT_TRUE(rows.Locate(QStringLiteral("PkInvoice"), {a}));
    rows.Edit();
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
    EXPECT_ANY_THROW(xx.SaveData());
    EXPECT_TRUE(Payments().isEmpty());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COALESCE(DebtCollection, 0) FROM Invoice WHERE PkInvoice = %1").arg(a)), 0);
    // The screen keeps what was typed, to save again.
    EXPECT_TRUE(xx.Modified());
}

TEST_F(AccountReceivable, SeedingCountsTheDueInvoicesAsPaidOnce)
{
    const int due = Claim(100, "2026-03-01 23:00:00.000");
    Claim(110, "2026-03-02 00:00:00.000");
    {
        TXStateGuard work(QStringLiteral("AccountReceivable.Seed"));
        TDebtorAccountingFX::InitializeData(work.State(), 20, 1020, 3300);
        TDebtorAccountingFX::InitializeData(work.State(), 21, 1021, 3300);
        work.Commit();
    }
    EXPECT_EQ(Payments(), (QStringList{QStringLiteral("%1 100.0000 20 1020 3300 1").arg(due)}));
    EXPECT_EQ(Text("SELECT DateStamp FROM DebtorAccounting").left(19), QStringLiteral("2026-03-01 23:00:00"));
}

} // namespace vendrix
