// The accounts-receivable selections and the day's pre-bills of the X/Z report:
// due dates and payment days are compared by half-open days, so a receipt made or
// paid at midnight belongs to one day only; payments that cover a claim close it.

#include "ReceiptFixture.h"
#include "core/OrvantaException.h"
#include "schema/defs/CashBoxDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/DebtorAccountingDef.h"
#include "schema/defs/ProjectCodesDef.h"
#include "schema/defs/ReservationsDef.h"

namespace vendrix {

namespace {

// Builds claims, payments and pre-bills with times at the edges of a day and checks which of them
// each selection returns. Claim() makes a receipt and gives its key, Pay() books a payment against
// that key, and Keys() opens a prepared selection and collects one key column. Day() gives the
// midnight that starts a day of 2026, which the cases use as their period limits. Expected rows
// are compared as lists, so their order is checked as well as their content.
QDateTime Day(int AMonth, int ADay)
{
    return QDateTime(QDate(2026, AMonth, ADay), QTime(0, 0));
}

class ReceiptReportReceivables : public TReceiptTest {
protected:
    void SetUp() override
    {
        TReceiptTest::SetUp();
        // On PostgreSQL the fixture has made the whole catalogue already.
        if (TTestDatabase::UsePostgres())
            return;
        const TOrvantaDef& c = OrvantaDef();
        // The claim, reminder and cash box tests insert into DebtorAccounting, Countries and
        // CashBox, so these must exist before a test body runs. No test of this class puts a row
        // into ProjectCodes or Reservations.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.DebtorAccounting(), &c.CashBox(), &c.Countries(), &c.ProjectCodes(), &c.Reservations()})
            db.CreateTable(*def);
    }

    // A receipt of a ledger line of 100 on the folio, made at AMade.
    int Claim(int AFolio, int AGtn, const char* AMade, bool ACancelled = false)
    {
        Post({QStringLiteral("FolioNumber=%1").arg(AFolio), "WareNumber=11", "Payment=1", "Pieces=1", "Price=100",
              QStringLiteral("GlobalTransactionNumber=%1").arg(AGtn)});
        const int key = Receipt(1, ACancelled, AFolio, {AGtn});
        // The date is set after the receipt is made; for a folio without payment terms this day is
        // also the day the claim falls due.
        db.Exec(QStringLiteral("UPDATE Invoice SET CreatedDate = '%1' WHERE PkInvoice = %2").arg(QLatin1String(AMade)).arg(key));
        return key;
    }

    // Writes the payment row directly, without a posting, so the receipt's own lines stay as they
    // were. The amount is passed as text and reaches the statement exactly as written, such as
    // 99.96. Several payments may name the same receipt.
    void Pay(int AInvoice, const char* AAmount, const char* AWhen)
    {
        db.Exec(QStringLiteral("INSERT INTO DebtorAccounting (FK_Invoice, Amount, DateStamp, FK_WareNumber, FK_UserIdNumber,"
                               " FK_AccountNumberBalance, FK_AccountNumberPayment) VALUES (%1, %2, '%3', 2, 7, 3300, 3000)")
                    .arg(AInvoice)
                    .arg(QLatin1String(AAmount), QLatin1String(AWhen)));
    }

    // Expects a query whose selection is already set but not yet opened, and leaves it open on its
    // end. AField is needed because the payment selection names the receipt FK_Invoice, not
    // PkInvoice.
    static QList<int> Keys(TReceiptFX& AQuery, const char* AField = "PkInvoice")
    {
        AQuery.Open();
        QList<int> keys;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            keys << AQuery.FieldByName(QLatin1String(AField)).toInt();
        return keys;
    }
};

} // namespace

TEST_F(ReceiptReportReceivables, OpenClaimsFollowTheirDueDayAndTheirPayments)
{
    // Folio 3's address pays a month after the receipt.
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME, PaymentAfterMonth, LINK)"
            " VALUES (2, 1, 'Firm', 'The', 1, 42)");
    // Only folio 3 gets the address with terms, so claims on folio 2 stay due on the day they are
    // made.
    db.Exec("UPDATE Folios SET ReservationAddressNumber = 2 WHERE FolioNumber = 3");
    const int unpaid = Claim(2, 100, "2026-01-31 23:59:59.000");
    const int covered = Claim(2, 110, "2026-02-01 00:00:00.000");
    // 99.96 of 100 leaves 0.04 open, and the cases expect so small a rest to count as paid.
    Pay(covered, "99.96", "2026-02-02 10:00:00.000");
    const int half = Claim(2, 120, "2026-02-01 10:00:00.000");
    Pay(half, "50", "2026-02-02 10:00:00.000");
    // The key is not kept, because a cancelled claim is expected in none of the cases.
    Claim(2, 130, "2026-02-01 11:00:00.000", true);
    const int collected = Claim(2, 140, "2026-02-01 12:00:00.000");
    db.Exec(QStringLiteral("UPDATE Invoice SET DebtCollection = 1 WHERE PkInvoice = %1").arg(collected));
    // Made on 15 January with one month's terms, so it is due on 15 February. It is the oldest
    // receipt by date but the last to fall due.
    const int later = Claim(3, 150, "2026-01-15 00:00:00.000");

    struct Case {
        const char* Why;
        TDateSearchMode Mode;
        QDateTime From, To;
        bool Due, Collections;
        QString Hotels, Customers;
        QList<int> Expected;
    };
    // With dsmUntil, From is the last day and counts in full: 31 January takes in unpaid, made at
    // 23:59:59. With dsmNotDefined, From and To are both whole days, so 1 February to 1 February
    // covers that day. Due leaves out covered claims, which is why covered appears only in the
    // case that has it false. Collected needs Collections to be true, whatever Due says. Customer
    // 42 is the LINK of folio 3's address, so it finds later alone.
    const Case cases[] = {
        {"due up to the 31st's end", dsmUntil, Day(1, 31), {}, true, false, "", "", {unpaid}},
        {"due on the 1st, covered left out", dsmDate, Day(2, 1), Day(2, 1), true, false, "", "", {half}},
        {"due on the 1st", dsmNotDefined, Day(2, 1), Day(2, 1), false, false, "", "", {covered, half}},
        {"a month's terms", dsmDate, Day(2, 15), Day(2, 15), true, false, "", "", {later}},
        {"all open", dsmAll, {}, {}, true, false, "1000", "", {unpaid, half, later}},
        {"with debt collection", dsmAll, {}, {}, true, true, "", "", {unpaid, half, collected, later}},
        {"another hotel", dsmAll, {}, {}, false, false, "2000", "", {}},
        {"a customer", dsmAll, {}, {}, false, false, "", "42", {later}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TReceiptFX query;
        query.SelectForAccountReceivable(c.From, c.Hotels, c.Due, c.Mode, c.To, QString(), c.Collections, c.Customers,
                                         QString(), QString(), QString());
        EXPECT_EQ(Keys(query), c.Expected);
    }

    TReceiptFX query;
    query.SelectForAccountReceivable({}, QString(), true, dsmAll, {}, QString(), false, QString(), QString(),
                                     QString(), QString());
    query.Open();
    // Locate moves the cursor to the claim, and the field reads below depend on that position.
    ASSERT_TRUE(query.Locate(QStringLiteral("PkInvoice"), {half}));
    EXPECT_DOUBLE_EQ(query.FieldByName(QStringLiteral("InvoiceAmount")).toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(query.FieldByName(QStringLiteral("PaidAmount")).toDouble(), 50.0);
    // The balance is paid minus invoiced, 50 - 100 = -50, so an open claim is negative.
    EXPECT_DOUBLE_EQ(query.FieldByName(QStringLiteral("Balance")).toDouble(), -50.0);
    ASSERT_TRUE(query.Locate(QStringLiteral("PkInvoice"), {later}));
    EXPECT_EQ(query.FieldByName(QStringLiteral("FullName")).toString(), QStringLiteral("The Firm"));
    // InvoiceDate holds the due day, 15 February, not the day the receipt was made, 15 January.
    EXPECT_EQ(query.FieldByName(QStringLiteral("InvoiceDate")).toDateTime(), Day(2, 15));

    // The payments of the claims due up to the 1st's end.
    TReceiptFX payments;
    payments.SelectForAccountReceivablePayment(Day(2, 1), QStringLiteral("1000"), false, dsmUntil);
    // Both payments were made on 2 February, after the limit, so it is the claim's due day that is
    // compared. The claim unpaid is due in time too, but has no payment to list.
    EXPECT_EQ(Keys(payments, "FK_Invoice"), (QList<int>{covered, half}));

    TReceiptFX refused;
    // Unlike the bill report, which drops entries that are no number, this selection throws on
    // such a hotel list, and does so before the query is opened.
    EXPECT_THROW(refused.SelectForAccountReceivable({}, QStringLiteral("1000) OR (1=1"), false, dsmAll, {}, QString(),
                                                    false, QString(), QString(), QString(), QString()),
                 EOrvantaException);
}

TEST_F(ReceiptReportReceivables, DepositsListEachPaymentOfItsDay)
{
    const int first = Claim(2, 100, "2026-01-30 10:00:00.000");
    const int second = Claim(2, 110, "2026-01-30 11:00:00.000");
    Pay(first, "20", "2026-01-31 12:00:00.000");
    // Paid exactly at midnight, so this payment belongs to 1 February and must be missing from a
    // selection up to 31 January.
    Pay(first, "30", "2026-02-01 00:00:00.000");
    Pay(second, "40", "2026-02-02 00:00:00.000");
    struct Case {
        const char* Why;
        TDateSearchMode Mode;
        QDateTime From, To;
        QString Bills;
        QStringList Expected; // receipt:paid
    };
    const auto row = [&](int AKey, int APaid) { return QStringLiteral("%1:%2").arg(AKey).arg(APaid); };
    // The first case has 2 February as To, yet second's payment at that day's midnight is not
    // expected. In the range case To is 1 February and counts in full, so the 30 paid at its first
    // moment is listed. An empty bill list does not narrow the result, while a number no receipt
    // has gives no row.
    const Case cases[] = {
        {"paid on the 1st", dsmDate, Day(2, 1), Day(2, 2), "", {row(first, 30)}},
        {"paid up to the 31st's end", dsmUntil, Day(1, 31), {}, "", {row(first, 20)}},
        {"paid from the 31st to the 1st", dsmNotDefined, Day(1, 31), Day(2, 1), "", {row(first, 20), row(first, 30)}},
        {"every payment", dsmAll, {}, {}, "", {row(first, 20), row(first, 30), row(second, 40)}},
        {"another bill", dsmAll, {}, {}, "99", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TReceiptFX query;
        query.SelectForAccountReceivableDeposits(c.From, QStringLiteral("1000"), c.Mode, c.To, QString(), false,
                                                 QString(), QString(), c.Bills);
        query.Open();
        QStringList rows;
        for (query.First(); !query.Eof(); query.Next()) {
            rows << row(query.FieldByName(QStringLiteral("PkInvoice")).toInt(),
                        qRound(query.FieldByName(QStringLiteral("PaidAmount")).toDouble()));
            if (query.FieldByName(QStringLiteral("PkInvoice")).toInt() == first) {
                // PaidAmount is that of the single payment, but Balance covers the whole claim: 20
                // + 30 - 100 = -50. It stays -50 even where the period lists only one of the two
                // payments.
                EXPECT_DOUBLE_EQ(query.FieldByName(QStringLiteral("Balance")).toDouble(), -50.0);
                EXPECT_EQ(query.FieldByName(QStringLiteral("FullName")).toString(), QStringLiteral("Guest"));
            }
        }
        EXPECT_EQ(rows, c.Expected);
    }
}

TEST_F(ReceiptReportReceivables, ReminderNamesTheClaimsAddressAndCurrency)
{
    const int claim = Claim(2, 100, "2026-01-30 10:00:00.000");
    // The country takes its number from the currency number on the posted lines, so this must run
    // after Claim() has posted one. The code DKK can then be found through the claim's own
    // currency.
    db.Exec(QStringLiteral("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CurrencyCode) SELECT"
                           " MIN(CurrencyNumber), 1, 'DKK' FROM Transactions"));
    TReceiptFX query;
    query.SelectForAccountReceivableReminder(claim);
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName(QStringLiteral("LASTNAME")).toString(), QStringLiteral("Guest"));
    EXPECT_EQ(query.FieldByName(QStringLiteral("CurrencyCode")).toString(), QStringLiteral("DKK"));
}

TEST_F(ReceiptReportReceivables, ZXReportTakesTheDaysPreBillsPerCashBox)
{
    // Box A is inserted first and B second, and the expected rows rely on their keys being 1 and
    // 2.
    db.Exec("INSERT INTO CashBox (CashRegisterMarking, Name) VALUES ('A', 'A')");
    db.Exec("INSERT INTO CashBox (CashRegisterMarking, Name) VALUES ('B', 'B')");
    QList<int> keys;
    int gtn = 100;
    // Four are pre-bills of type 0. The one of type 1, at index 3, lies in the middle of the 17th
    // and is expected on no day.
    for (const auto& [type, made, box] : std::initializer_list<std::tuple<int, const char*, const char*>>{
             {0, "2026-05-16 23:59:59.000", "A"}, {0, "2026-05-17 00:00:00.000", "B"}, {0, "2026-05-17 23:59:00.000", "A"},
             {1, "2026-05-17 12:00:00.000", "A"}, {0, "2026-05-18 00:00:00.000", "A"}}) {
        Sale(1, gtn);
        const int key = Receipt(type, false, 1, {gtn});
        db.Exec(QStringLiteral("UPDATE Invoice SET CreatedDate = '%1' WHERE PkInvoice = %2").arg(QLatin1String(made)).arg(key));
        // This row ties the receipt to its cash box through the marking, from which the selection
        // gets PK_CashBox.
        db.Exec(QStringLiteral("INSERT INTO ReceiptFiscal (FkInvoice, CashRegisterMarking) VALUES (%1, '%2')")
                    .arg(key)
                    .arg(QLatin1String(box)));
        // The type 1 receipt is kept too, so that an index in keys matches the position in the
        // list above.
        keys << key;
        gtn += 10;
    }
    struct Case {
        QDateTime Day;
        QStringList Expected; // receipt:box
    };
    const auto row = [&](int AIndex, int ABox) { return QStringLiteral("%1:%2").arg(keys[AIndex]).arg(ABox); };
    // The 17th is asked for at 15:00 and still gives its whole day, from 00:00 to 23:59. Its rows
    // come by cash box first: receipt 2 of box 1 stands before receipt 1 of box 2, although it was
    // made later. The midnight receipt of the 18th appears on the 18th only, and a day without
    // receipts gives no row.
    const Case cases[] = {
        {Day(5, 16), {row(0, 1)}},
        {Day(5, 17).addSecs(15 * 3600), {row(2, 1), row(1, 2)}},
        {Day(5, 18), {row(4, 1)}},
        {Day(5, 19), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Day.toString(Qt::ISODate).toStdString());
        TReceiptFX query;
        query.SelectForZXReport(c.Day);
        query.Open();
        QStringList rows;
        for (query.First(); !query.Eof(); query.Next()) {
            rows << QStringLiteral("%1:%2")
                        .arg(query.FieldByName(QStringLiteral("PkInvoice")).toInt())
                        .arg(query.FieldByName(QStringLiteral("PK_CashBox")).toInt());
            EXPECT_EQ(query.FieldByName(QStringLiteral("FolioNumber")).toInt(), 1);
        }
        EXPECT_EQ(rows, c.Expected);
    }
}

} // namespace vendrix
