// The invoice store on both engines, over folios posted by the posting procedures:
// which lines a new receipt takes, a folio's bill list by department series, the
// annexes of lines taken over from other folios, cancelling and the related
// receipt.

#include "ReceiptFixture.h"
#include "data/sets/StatementRecording.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "receipts/ReceiptLayoutFX.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <optional>

namespace vendrix {

namespace {

class ReceiptStore : public TReceiptTest {
protected:
    // The statistics taken on the store as it is, then 2000 more bills of three
    // links each.
    void ManyBillsAfterTheStatistics()
    {
        for (const char* table : {"Invoice", "InvoiceTransactionXTab", "Transactions"})
            db.Exec(QStringLiteral("ANALYZE ") + QLatin1String(table));
        db.Exec("INSERT INTO Invoice (BillNumber, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff, ReceiptNumber,"
                " ReceiptType) WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 2000)"
                " SELECT 1000 + I, '2026-05-17 12:00:00.000', 1000, 1, 7, 1000 + I, 1 FROM N");
        db.Exec("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) WITH RECURSIVE N (I) AS (SELECT 1"
                " UNION ALL SELECT I + 1 FROM N WHERE I < 6000) SELECT (SELECT MAX(PkInvoice) FROM Invoice) - I / 3,"
                " 100000 + I FROM N");
    }

    // The departments (or keys) of a folio's bill list, in its order.
    static QString BillList(TReceiptFX& AQuery, const char* AColumn)
    {
        AQuery.Open();
        QStringList out;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            out << AQuery.FieldByName(QLatin1String(AColumn)).toString();
        AQuery.Close();
        return out.join(QLatin1Char(' '));
    }
};

} // namespace

TEST_F(ReceiptStore, ANewReceiptTakesTheFolioLinesNoLiveReceiptHolds)
{
    for (int gtn : {100, 101, 102, 103, 104, 105})
        Sale(1, gtn);
    Receipt(1, false, 1, {100}); // a live bill
    Receipt(0, false, 1, {101}); // a pre-bill
    Receipt(1, true, 1, {102});  // a cancelled bill
    Post({"FolioNumber=1", "MovedFolioNumber=3", "GlobalTransactionNumber=200",
          QStringLiteral("MovedTransactionNumber=%1")
              .arg(Scalar("SELECT MIN(TransactionNumber) FROM Transactions WHERE GlobalTransactionNumber = 103"))});
    Call(QStringLiteral("PostMoveDeleteTransaction"),
         {QStringLiteral("ATransactionNumberStr=%1")
              .arg(Scalar("SELECT MIN(TransactionNumber) FROM Transactions WHERE GlobalTransactionNumber = 104")),
          "AUserIdNumber=2", "AMovedFolioNumber=0"});
    const int fresh = Receipt(1, false, 1, {});

    struct Case {
        int Gtn;
        const char* Why;
        bool Linked;
    };
    const Case cases[] = {
        {100, "on a live bill", false}, {101, "only on a pre-bill", true}, {102, "only on a cancelled bill", true},
        {103, "moved", false},          {104, "deleted", false},           {105, "never billed", true},
    };
    int written = 0;
    {
        TXStateGuard work(QStringLiteral("ReceiptStore.Link"));
        written = TInvoiceTransactionXTabFX(work.State()).InsertNewBill(1, fresh);
        EXPECT_EQ(TInvoiceTransactionXTabFX(work.State()).InsertNewBill(1, fresh), 0) << "no line is linked twice";
        work.Commit();
    }
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        const QString lines = QStringLiteral("FROM Transactions WHERE FolioNumber = 1 AND GlobalTransactionNumber = %1")
                                  .arg(c.Gtn);
        const int all = Scalar(QStringLiteral("SELECT COUNT(*) ") + lines);
        ASSERT_GT(all, 0);
        const int linked = Scalar(QStringLiteral("SELECT COUNT(*) FROM InvoiceTransactionXTab WHERE FkInvoice = %1"
                                                 " AND FkTransaction IN (SELECT TransactionNumber %2)")
                                      .arg(fresh)
                                      .arg(lines));
        EXPECT_EQ(linked, c.Linked ? all : 0);
        expected += c.Linked ? all : 0;
    }
    EXPECT_EQ(written, expected);
    EXPECT_EQ(Links(fresh), expected);

    // Cancelled, the receipt frees its lines for the next one.
    const int next = Receipt(1, false, 1, {});
    TXStateGuard work(QStringLiteral("ReceiptStore.Relink"));
    EXPECT_EQ(TInvoiceTransactionXTabFX(work.State()).InsertNewBill(1, next), 0);
    ASSERT_TRUE(TReceiptFX::CancelBill(work.State(), fresh, 9));
    EXPECT_EQ(TInvoiceTransactionXTabFX(work.State()).InsertNewBill(1, next), expected);
    work.Commit();
}

namespace {

// The plan a connection keeps for a statement and runs on every call: on
// PostgreSQL the generic plan of a prepared statement (its parameters, in the
// order given, as integers), on SQLite the one plan it makes.
QString KeptPlan(TTestDatabase& ADb, QString ASql, const QStringList& AParams)
{
    QStringList plan;
    if (!TTestDatabase::UsePostgres()) {
        for (const QString& param : AParams)
            ASql.replace(QLatin1Char(':') + param, QStringLiteral("1"));
        QSqlQuery q = ADb.Exec(QStringLiteral("EXPLAIN QUERY PLAN ") + ASql);
        while (q.next())
            plan << q.value(3).toString();
        return plan.join(QLatin1Char('\n'));
    }
    QStringList types;
    for (int i = 0; i < AParams.size(); ++i) {
        ASql.replace(QLatin1Char(':') + AParams[i], QStringLiteral("$%1").arg(i + 1));
        types << QStringLiteral("INTEGER");
    }
    ADb.Exec(QStringLiteral("SET plan_cache_mode = force_generic_plan"));
    ADb.Exec(QStringLiteral("PREPARE kept (%1) AS %2").arg(types.join(QLatin1Char(',')), ASql));
    QStringList values(AParams.size(), QStringLiteral("1"));
    QSqlQuery q = ADb.Exec(QStringLiteral("EXPLAIN EXECUTE kept (%1)").arg(values.join(QLatin1Char(','))));
    while (q.next())
        plan << q.value(0).toString();
    ADb.Exec(QStringLiteral("DEALLOCATE kept"));
    ADb.Exec(QStringLiteral("RESET plan_cache_mode"));
    return plan.join(QLatin1Char('\n'));
}

// Folio 1's postings with their live bill as the folio view gives them:
// "posting:bill/bill number/printed/dated" each.
QString LinesWithTheirBill(TTestDatabase& ADb)
{
    QSqlQuery lines = ADb.Exec("SELECT DISTINCT GlobalTransactionNumber, Bill, InvoiceBillNumber, TransPrinted,"
                               " CASE WHEN BillDate IS NULL THEN 0 ELSE 1 END FROM TFolioTransactionsView"
                               " WHERE FolioNumber = 1 ORDER BY GlobalTransactionNumber");
    QStringList shown;
    while (lines.next()) {
        QStringList bill;
        for (int column = 1; column < 5; ++column)
            bill << QString::number(lines.value(column).toInt());
        shown << QString::number(lines.value(0).toInt()) + QLatin1Char(':') + bill.join(QLatin1Char('/'));
    }
    return shown.join(QLatin1Char(' '));
}

} // namespace

TEST_F(ReceiptStore, ALinesBillIsFoundByKeyEvenInAPlanMadeWhileTheBillsWereFew)
{
    // A young store: a few bills when the statistics are taken, many more once
    // the statements are planned, which a connection then keeps.
    for (int gtn : {100, 101, 102})
        Sale(1, gtn);
    Receipt(1, false, 1, {100}, 1, 600);
    Receipt(1, false, 1, {101}); // shown by its receipt number
    Receipt(1, true, 1, {102});  // cancelled
    ManyBillsAfterTheStatistics();

    const struct {
        const char* Name;
        QString Sql;
        QStringList Params;
    } cases[] = {
        {"a folio's lines with their bill",
         QStringLiteral("SELECT TV.* FROM TFolioTransactionsView TV WHERE TV.FolioNumber = :FolioNumber"
                        " AND (TV.ShowOnBillFlag = 1 AND TV.MovedDeleted = 0)"
                        " ORDER BY TV.GlobalTransactionNumber, TV.TransactionNumber"),
         {QStringLiteral("FolioNumber")}},
        {"a new bill's links",
         TInvoiceTransactionXTabFX::InsertNewBillSQL(),
         {QStringLiteral("PkInvoice"), QStringLiteral("PkFolio")}},
    };
    // Neither the bills nor their links are read whole (SQLite names the
    // statements' aliases of them).
    const QRegularExpression whole(TTestDatabase::UsePostgres() ? QStringLiteral("Seq Scan on invoice")
                                                                : QStringLiteral("\\bSCAN (LB|I|X|ITX|OWN)\\b"),
                                   QRegularExpression::CaseInsensitiveOption);
    for (const auto& c : cases) {
        const QString plan = KeptPlan(db, c.Sql, c.Params);
        ASSERT_FALSE(plan.isEmpty()) << c.Name;
        EXPECT_FALSE(plan.contains(whole)) << c.Name << ":\n" << plan.toStdString();
    }

    // What the statements give is unchanged: the lines with their live bill, and
    // none linked again.
    EXPECT_EQ(LinesWithTheirBill(db), QStringLiteral("100:600/600/1/1 101:1/0/1/1 102:0/0/0/0"));
    const int next = Receipt(1, false, 1, {});
    TXStateGuard work(QStringLiteral("ReceiptStore.KeptPlan"));
    EXPECT_EQ(TInvoiceTransactionXTabFX(work.State()).InsertNewBill(1, next),
              Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 1 AND GlobalTransactionNumber = 102"
                     " AND MovedDeleted = 0"));
    work.Commit();
}

// A bill's content on a store of many bills: the plan a connection keeps looks
// each line's live bill up by its links, and reads no store's worth of bills.
// The content is the bill's lines with their live bill's receipt number.
TEST_F(ReceiptStore, ABillsContentLooksItsLinesLiveBillUpByKeyOnAStoreOfManyBills)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "the kept plan is PostgreSQL's";
    for (int gtn : {100, 101, 102})
        Sale(1, gtn);
    Receipt(1, true, 1, {100, 101}); // cancelled
    const int bill = Receipt(1, false, 1, {100, 101}, 1, 600);
    ManyBillsAfterTheStatistics();

    QStringList sent;
    TTransactionFX content;
    content.SelectForReceiptContent(true);
    content.Params().Set(QStringLiteral("FolioNumber"), 1);
    content.Params().Set(QStringLiteral("PkInvoice"), bill);
    content.Params().Set(QStringLiteral("BillTypeNumber"), 0);
    content.Params().Set(QStringLiteral("LocaleId"), 0);
    RecordStatementsOnThisThread(&sent);
    content.Open();
    RecordStatementsOnThisThread(nullptr);
    QStringList lines;
    for (content.First(); !content.Eof(); content.Next())
        lines << content.FieldByName(QStringLiteral("ReceiptNumber")).toString();
    EXPECT_EQ(lines, QStringList(Scalar("SELECT COUNT(*) FROM Transactions WHERE GlobalTransactionNumber IN (100, 101)"
                                        " AND ShowOnBillFlag = 1"),
                                 QStringLiteral("600")));
    ASSERT_EQ(sent.size(), 1);
    const QString plan = KeptPlan(
        db, sent.first(), {QStringLiteral("LocaleId"), QStringLiteral("BillTypeNumber"), QStringLiteral("PkInvoice")});
    ASSERT_FALSE(plan.isEmpty());
    EXPECT_FALSE(plan.contains(
        QRegularExpression(QStringLiteral("Seq Scan on invoice\\b"), QRegularExpression::CaseInsensitiveOption)))
        << plan.toStdString();
}

// A bill's VAT summary and its totals check, planned on a young store and kept
// while the store grows to many lines and bills: the kept plans read no store's
// worth of lines (each reads the bill's own lines by key), and the figures are
// those of what was sold on the bill (or the folio), young and grown alike.
TEST_F(ReceiptStore, ABillsTaxAndTotalsReadOnlyItsOwnLinesInAPlanKeptFromAYoungStore)
{
    // The store's indexes on the lines, by posting and by folio and posting.
    db.Exec(db.Dialect().CreateIndexSQL(QStringLiteral("IX_Transactions_GlobalTransactionNumber"),
                                        QStringLiteral("Transactions"), QStringLiteral("GlobalTransactionNumber")));
    db.Exec(db.Dialect().CreateIndexSQL(QStringLiteral("IX_Transactions_Folio_GTN_Balance"),
                                        QStringLiteral("Transactions"),
                                        QStringLiteral("FolioNumber;GlobalTransactionNumber;AccountNumber;Debit;"
                                                       "PriceOverwrite")));
    // Beers at 25 % VAT, gross: 10 and 10 on the live bill, 10 and 30 on a
    // cancelled one.
    const std::map<int, int> sold = {{100, 10}, {101, 10}, {102, 30}};
    for (const auto& [gtn, gross] : sold)
        Post({"FolioNumber=1", "WareNumber=1", "Pieces=1", QStringLiteral("Price=%1").arg(gross),
              QStringLiteral("GlobalTransactionNumber=%1").arg(gtn)});
    const int cancelled = Receipt(1, true, 1, {100, 102});
    const int bill = Receipt(1, false, 1, {100, 101}, 1, 600);

    // The summary's bill argument, the totals check's (none: not checked), and
    // the postings the figures count.
    const struct {
        const char* Why;
        int Bill;
        std::optional<int> CheckBill;
        QList<int> Postings;
    } cases[] = {
        {"the live bill", bill, bill, {100, 101}},
        {"the cancelled bill", cancelled, cancelled, {100, 102}},
        {"the whole folio", -1, 0, {100, 101, 102}},
        {"the folio's lines on no live bill", 0, std::nullopt, {102}},
    };
    // Reads each case's figures and checks them against the sale; gives the
    // statements sent.
    const auto figures = [&](const char* AStore) {
        QStringList sent;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.Why) + " on " + AStore);
            TCurrency gross, vat;
            for (int gtn : c.Postings) {
                gross += TCurrency::FromInt(sold.at(gtn));
                vat += TCurrency::FromInt(sold.at(gtn) * 25 / 125); // whole for these amounts
            }
            const TCurrency net = gross - vat;
            if (c.CheckBill) {
                RecordStatementsOnThisThread(&sent);
                TCurrency front, behind, xTax, tax;
                const bool passes = TFolioFX::GetTotalCheck(front, behind, xTax, tax, 1, *c.CheckBill);
                RecordStatementsOnThisThread(nullptr);
                EXPECT_TRUE(passes);
                EXPECT_EQ(front.ToString(), gross.ToString());
                EXPECT_EQ(xTax.ToString(), net.ToString());
                EXPECT_EQ(tax.ToString(), vat.ToString());
            }
            TTransactionFX summary;
            summary.SelectTax(1, 0, c.Bill);
            RecordStatementsOnThisThread(&sent);
            summary.Open();
            RecordStatementsOnThisThread(nullptr);
            QStringList rows;
            for (summary.First(); !summary.Eof(); summary.Next())
                rows << QStringLiteral("%1 %2 %3 %4")
                            .arg(summary.FieldByName(QStringLiteral("Tax")).toString(),
                                 TCurrency::VarToCurrencyDef(summary.FieldByName(QStringLiteral("TaxPercent")), {})
                                     .ToString(),
                                 TCurrency::VarToCurrencyDef(summary.FieldByName(QStringLiteral("Amount")), {})
                                     .ToString(),
                                 TCurrency::VarToCurrencyDef(summary.FieldByName(QStringLiteral("AmountRaw")), {})
                                     .ToString());
            summary.Close();
            EXPECT_EQ(rows, QStringList({QStringLiteral("0 25.0000 %1 %2").arg(net.ToString(), gross.ToString()),
                                         QStringLiteral("1 25.0000 %1 %2").arg(vat.ToString(), gross.ToString())}));
        }
        sent.removeDuplicates();
        return sent;
    };

    // AFolios more folios of the beer's lines, each posting of one folio and
    // numbered below the sales (as older lines are), and ABills more bills of
    // ALinks links each (naming lines of no folio).
    int folios = 0, links = 0;
    const auto grow = [&](int AFolios, int ABills, int ALinks) {
        QStringList columns, copied;
        const QSqlRecord line = db.Exec("SELECT * FROM Transactions WHERE 1 = 0").record();
        for (int i = 0; i < line.count(); ++i) {
            const QString column = line.fieldName(i);
            columns << column;
            if (column.compare(QLatin1String("TransactionNumber"), Qt::CaseInsensitive) == 0)
                copied << QStringLiteral("F.First - N.I * 10 - T.TransactionNumber - 1");
            else if (column.compare(QLatin1String("FolioNumber"), Qt::CaseInsensitive) == 0)
                copied << QStringLiteral("1000 + N.I");
            else if (column.compare(QLatin1String("GlobalTransactionNumber"), Qt::CaseInsensitive) == 0)
                copied << QStringLiteral("200000 + N.I");
            else
                copied << QStringLiteral("T.") + column;
        }
        const auto numbers = [](int AFrom, int ACount) {
            return QStringLiteral("WITH RECURSIVE N (I) AS (SELECT %1 UNION ALL SELECT I + 1 FROM N WHERE I < %2)")
                .arg(AFrom)
                .arg(AFrom + ACount - 1);
        };
        db.Exec(
            QStringLiteral("INSERT INTO Transactions (%1) %2 SELECT %3 FROM N CROSS JOIN Transactions T CROSS JOIN"
                           " (SELECT MIN(TransactionNumber) AS First FROM Transactions WHERE GlobalTransactionNumber"
                           " = 100) F WHERE T.GlobalTransactionNumber = 100")
                .arg(columns.join(QLatin1Char(',')), numbers(folios + 1, AFolios), copied.join(QLatin1Char(','))));
        folios += AFolios;
        db.Exec(QStringLiteral("INSERT INTO Invoice (BillNumber, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff,"
                               " ReceiptNumber, ReceiptType) %1 SELECT 1000 + I, '2026-05-17 12:00:00.000', 1000, 1, 7,"
                               " 1000 + I, 1 FROM N")
                    .arg(numbers(1, ABills)));
        db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) %1 SELECT"
                               " (SELECT MAX(PkInvoice) FROM Invoice) - (I - %2) / %3, 100000 + I FROM N")
                    .arg(numbers(links + 1, ABills * ALinks))
                    .arg(links + 1)
                    .arg(ALinks));
        links += ABills * ALinks;
    };
    // When the statistics are taken: some thousand lines, and bills of many lines.
    grow(800, 30, 40);
    // The young store's statistics, and its plans as a connection keeps them;
    // no statistics are taken again while the store grows.
    for (const char* table : {"Invoice", "InvoiceTransactionXTab", "Transactions"}) {
        if (TTestDatabase::UsePostgres())
            db.Exec(QStringLiteral("ALTER TABLE %1 SET (autovacuum_enabled = off)").arg(QLatin1String(table)));
        db.Exec(QStringLiteral("ANALYZE ") + QLatin1String(table));
    }
    const QStringList statements = figures("the young store");
    ASSERT_EQ(statements.size(), 3) << "the totals check, a bill's summary and a folio's";
    // A statement's parameters in the order they are numbered, with the values
    // its kept plan is run with: folio 1 and the live bill.
    const auto paramsOf = [&](const QString& ASql) {
        return ASql.contains(QLatin1String("SelectTaxOfBill"))
                   ? QList<std::pair<QString, int>>{{QStringLiteral("PkInvoice"), bill}}
                   : QList<std::pair<QString, int>>{{QStringLiteral("FolioNumber"), 1},
                                                    {QStringLiteral("PkInvoice"), bill}};
    };
    const auto valuesOf = [&](const QString& ASql) {
        QStringList values;
        for (const auto& param : paramsOf(ASql))
            values << QString::number(param.second);
        return values.join(QLatin1Char(','));
    };
    if (TTestDatabase::UsePostgres()) {
        db.Exec(QStringLiteral("SET plan_cache_mode = force_generic_plan"));
        for (int i = 0; i < statements.size(); ++i) {
            QString sql = statements[i];
            const auto params = paramsOf(sql);
            for (int p = 0; p < params.size(); ++p)
                sql.replace(QLatin1Char(':') + params[p].first, QStringLiteral("$%1").arg(p + 1));
            db.Exec(QStringLiteral("PREPARE kept%1 AS %2").arg(i).arg(sql));
            db.Exec(QStringLiteral("EXPLAIN EXECUTE kept%1 (%2)").arg(i).arg(valuesOf(statements[i])));
        }
    }
    grow(3000, 3000, 3);
    EXPECT_EQ(figures("the grown store"), statements);
    if (!TTestDatabase::UsePostgres())
        return; // SQLite keeps no plan made for another store
    // The lines each kept plan reads, as the server counts them: a few of folio
    // 1's, not the store's.
    const int storeLines = Scalar("SELECT COUNT(*) FROM Transactions");
    const int folioLines = Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 1");
    const QRegularExpression node(QStringLiteral("->|^\\S"));
    const QRegularExpression lineScan(QStringLiteral("on transactions \\w+ \\(actual rows=(\\d+) loops=(\\d+)\\)"),
                                      QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression removed(QStringLiteral("Rows Removed by (?:Filter|Join Filter|Index Recheck): (\\d+)"));
    for (int i = 0; i < statements.size(); ++i) {
        QStringList plan;
        QSqlQuery explain = db.Exec(QStringLiteral("EXPLAIN (ANALYZE, COSTS OFF, TIMING OFF, SUMMARY OFF) EXECUTE"
                                                   " kept%1 (%2)")
                                        .arg(i)
                                        .arg(valuesOf(statements[i])));
        long long read = 0, loops = 0;
        while (explain.next()) {
            plan << explain.value(0).toString();
            if (const QRegularExpressionMatch m = lineScan.match(plan.last()); m.hasMatch()) {
                loops = m.captured(2).toLongLong();
                read += m.captured(1).toLongLong() * loops;
            } else if (plan.last().contains(node)) {
                loops = 0;
            } else if (const QRegularExpressionMatch r = removed.match(plan.last()); r.hasMatch()) {
                read += r.captured(1).toLongLong() * loops;
            }
        }
        EXPECT_LT(read, 4 * folioLines) << statements[i].left(70).toStdString() << " of a store of " << storeLines
                                        << " lines:\n"
                                        << plan.join(QLatin1Char('\n')).toStdString();
        db.Exec(QStringLiteral("DEALLOCATE kept%1").arg(i));
    }
    db.Exec(QStringLiteral("RESET plan_cache_mode"));
}

// A folio's lines with their live bill: the bill's columns all come from one
// look at the line's links. On PostgreSQL the plan's look-ups in the links are
// counted (one a line); on both engines the columns are the bill's.
TEST_F(ReceiptStore, AFolioLinesLiveBillIsLookedUpOnceALine)
{
    for (int gtn : {100, 101, 102, 103})
        Sale(1, gtn);
    Receipt(1, false, 1, {100}, 1, 600);
    Receipt(1, false, 1, {101}); // shown by its receipt number
    Receipt(1, true, 1, {102});  // cancelled
    const QString read = QStringLiteral("SELECT TV.* FROM TFolioTransactionsView TV WHERE TV.FolioNumber = 1"
                                        " ORDER BY TV.GlobalTransactionNumber, TV.TransactionNumber");
    EXPECT_EQ(LinesWithTheirBill(db), QStringLiteral("100:600/600/1/1 101:1/0/1/1 102:0/0/0/0 103:0/0/0/0"));
    if (!TTestDatabase::UsePostgres())
        return;
    QSqlQuery plan = db.Exec(QStringLiteral("EXPLAIN (ANALYZE, COSTS OFF, TIMING OFF, SUMMARY OFF) ") + read);
    const QRegularExpression links(QStringLiteral("on invoicetransactionxtab .*loops=(\\d+)"),
                                   QRegularExpression::CaseInsensitiveOption);
    int looks = 0;
    QStringList planned;
    while (plan.next()) {
        planned << plan.value(0).toString();
        if (const QRegularExpressionMatch m = links.match(planned.last()); m.hasMatch())
            looks += m.captured(1).toInt();
    }
    EXPECT_EQ(looks, Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 1"))
        << planned.join('\n').toStdString();
}

TEST_F(ReceiptStore, CancellingKeepsTheMakerAndRecordsTheCanceller)
{
    Sale(1, 100);
    const int bill = Receipt(1, false, 1, {100});
    {
        TXStateGuard work(QStringLiteral("ReceiptStore.Cancel"));
        EXPECT_TRUE(TReceiptFX::CancelBill(work.State(), bill, 9));
        EXPECT_FALSE(TReceiptFX::CancelBill(work.State(), bill + 1, 9)) << "no such receipt";
        work.Commit();
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FkStaff FROM Invoice WHERE PkInvoice = %1").arg(bill)), 7);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FkStaffCancel FROM Invoice WHERE PkInvoice = %1").arg(bill)), 9);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE CancelDate IS NULL")), 0);

    TXStateGuard work(QStringLiteral("ReceiptStore.UnCancel"));
    EXPECT_TRUE(TReceiptFX::UnCancelBill(work.State(), bill));
    EXPECT_FALSE(TReceiptFX::UnCancelBill(work.State(), bill + 1));
    work.Commit();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE CancelDate IS NULL AND FkStaffCancel IS NULL"
                                    " AND FkStaff = 7")),
              1);
}

TEST_F(ReceiptStore, TheBillListShowsValidReceiptsByNumberAndEverythingWhenAsked)
{
    for (int gtn : {100, 101, 102, 103})
        Sale(1, gtn);
    Sale(2, 300);
    const int cancelled = Receipt(1, true, 1, {100}, 1, 41);
    const int second = Receipt(1, false, 1, {101}, 1, 42);
    const int prebill = Receipt(0, false, 1, {102});
    const int first = Receipt(2, false, 1, {103}, 1, 40);
    Receipt(1, false, 2, {300}, 1, 39); // another folio's

    TReceiptFX list;
    list.SelectByFolio(false, 1, QString(), 1);
    EXPECT_EQ(BillList(list, "PkInvoice"), QStringLiteral("%1 %2").arg(first).arg(second));
    list.SelectByFolio(true, 1, QString(), 1);
    EXPECT_EQ(BillList(list, "PkInvoice"),
              QStringLiteral("%1 %2 %3 %4").arg(prebill).arg(first).arg(cancelled).arg(second));
    // Find loads one receipt of the folio, or none of another folio's.
    EXPECT_TRUE(list.Find(false, 1, second, 1, QString()));
    EXPECT_EQ(list.RecordCount(), 1);
    EXPECT_EQ(list.CurrentPkInvoice(), second);
    EXPECT_FALSE(list.Find(false, 2, second, 1, QString()));
}

TEST_F(ReceiptStore, DepartmentsOfTheirOwnSeriesSeeOnlyTheirOwnBills)
{
    // One bill per department 1, 3, 4, 5 and 11 on folio 1.
    int gtn = 100;
    for (int department : {1, 3, 4, 5, 11}) {
        Sale(1, gtn);
        Receipt(1, false, 1, {gtn}, department, gtn);
        ++gtn;
    }
    struct Case {
        const char* List;
        int Department;
        const char* Sees;
    };
    const Case cases[] = {
        {"3,4", 3, "3"},      {"3,4", 5, "1 5 11"}, {"", 5, "1 3 4 5 11"},
        {"11", 1, "1 3 4 5"}, {" 3, x,4 ", 4, "4"}, {"3;DROP TABLE Invoice", 3, "1 3 4 5 11"},
    };
    TReceiptFX list;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(QLatin1String(c.List)).arg(c.Department).toStdString());
        list.SelectByFolio(false, 1, QLatin1String(c.List), c.Department);
        EXPECT_EQ(BillList(list, "FkDepartment"), QLatin1String(c.Sees));
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Invoice"), 5);
}

TEST_F(ReceiptStore, TheAnnexFollowsEachReceiptOfTheFolio)
{
    // Folio 1 sells and transfers its total to folio 2 (the guest's room folio),
    // which sells and is paid; each folio has its bill.
    Sale(1, 100);
    Post({"FolioNumber=1", "WareNumber=7", "Payment=5", "Pieces=1", "Price=10", "TransferToFolioNumber=2",
          "GlobalTransactionNumber=101"});
    Sale(2, 200);
    Post({"FolioNumber=2", "WareNumber=2", "Payment=3", "Pieces=1", "Price=20", "GlobalTransactionNumber=201"});
    const int sale = Receipt(1, false, 1, {100, 101}, 1, 50);
    const int room = Receipt(1, false, 2, {101, 200, 201}, 1, 51);
    const int cancelledRoom = Receipt(1, true, 2, {101, 200, 201}, 1, 49);

    TReceiptFX receipts;
    ASSERT_TRUE(receipts.Find(true, 2, 0, 1, QString()));
    QStringList rows;
    for (receipts.First(); !receipts.Eof(); receipts.Next())
        rows << QStringLiteral("%1/%2/%3/%4")
                    .arg(receipts.FieldByName("PkInvoiceMaster").toInt())
                    .arg(receipts.FieldByName("IsAnnex").toInt())
                    .arg(receipts.FieldByName("PkInvoice").toInt())
                    .arg(receipts.FieldByName("FolioType").toInt());
    EXPECT_EQ(rows.join(QLatin1Char(' ')), QStringLiteral("%1/0/%1/0 %1/1/%2/1").arg(room).arg(sale));

    // Every receipt, the cancelled one too, with its annex.
    receipts.Close();
    receipts.Reset();
    receipts.Select4Receipt(true);
    receipts.Params().Set(QStringLiteral("FolioNumber"), 2);
    receipts.Open();
    QStringList all;
    for (receipts.First(); !receipts.Eof(); receipts.Next())
        all << QStringLiteral("%1/%2")
                   .arg(receipts.FieldByName("PkInvoiceMaster").toInt())
                   .arg(receipts.FieldByName("PkInvoice").toInt());
    EXPECT_EQ(all.join(QLatin1Char(' ')),
              QStringLiteral("%1/%1 %1/%3 %2/%2 %2/%3").arg(room).arg(cancelledRoom).arg(sale));
}

TEST_F(ReceiptStore, TheRelatedReceiptIsAskedAfreshAndOnlyALiveOneCounts)
{
    Sale(1, 100);
    const int original = Receipt(1, true, 1, {100}, 1, 60);
    const int withCancelledCorrection = Receipt(1, true, 1, {}, 1, 61);
    const int correction = Receipt(1, false, 1, {}, 1, 62);
    const int cancelledCorrection = Receipt(1, true, 1, {}, 1, 63);
    db.Exec(
        QStringLiteral("UPDATE Invoice SET FkInvoiceRelated = %1 WHERE PkInvoice = %2").arg(original).arg(correction));
    db.Exec(QStringLiteral("UPDATE Invoice SET FkInvoiceRelated = %1 WHERE PkInvoice = %2")
                .arg(withCancelledCorrection)
                .arg(cancelledCorrection));

    EXPECT_EQ(TReceiptFX::InvoiceRelated(original), correction);
    EXPECT_EQ(TReceiptFX::InvoiceRelated(original), correction);
    EXPECT_EQ(TReceiptFX::InvoiceRelated(withCancelledCorrection), 0);
    // A credit note written after the bill was first asked about is seen at once:
    // the answer is never an earlier question's.
    const int lateCredit = Receipt(1, false, 1, {}, 1, 59);
    db.Exec(QStringLiteral("UPDATE Invoice SET FkInvoiceRelated = %1 WHERE PkInvoice = %2")
                .arg(withCancelledCorrection)
                .arg(lateCredit));
    EXPECT_EQ(TReceiptFX::InvoiceRelated(withCancelledCorrection), lateCredit);

    const QVariantList numbers = TReceiptFX::LookupRelatedInfo(original).toList();
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_EQ(numbers[0].toInt(), 60);
    EXPECT_EQ(numbers[1].toInt(), 0) << "a bill has no invoice number";
    EXPECT_TRUE(TReceiptFX::LookupRelatedInfo(9999).isNull());
    EXPECT_EQ(TReceiptFX::GetHighestBillNumberUsed(QStringLiteral("BillNumber"), -1), 63);
    EXPECT_EQ(TReceiptFX::GetHighestBillNumberUsed(QStringLiteral("InvoiceNumber"), 1000), 0);
}

TEST_F(ReceiptStore, APictureAndTheGiroLineAreStoredOnTheReceipt)
{
    Sale(1, 100);
    const int bill = Receipt(1, false, 1, {100}, 1, 70);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("folio.png"));
    const QByteArray bytes("\x89PNG\r\n\x1a\n\0\xff", 10);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    TXStateGuard work(QStringLiteral("ReceiptStore.Picture"));
    TReceiptFX receipt(work.State());
    EXPECT_FALSE(receipt.UpdateFiscalData(QStringLiteral("+71<1+"), QStringLiteral("x"))) << "not without a key";
    receipt.UpdatePicture(bill, dir.filePath(QStringLiteral("missing.png")));
    EXPECT_EQ(receipt.Properties().PkInvoice(), bill) << "a missing file only sets the key";
    receipt.UpdatePicture(bill, file);
    EXPECT_TRUE(receipt.UpdateFiscalData(QStringLiteral("+71<000000012345678+"), QStringLiteral("87654321")));
    work.Commit();

    TReceiptFX stored;
    stored.Select4Receipt(false);
    stored.Properties().SetPkInvoice(bill);
    stored.Open();
    ASSERT_EQ(stored.RecordCount(), 1);
    EXPECT_EQ(stored.Properties().Picture(), bytes);
    EXPECT_EQ(stored.Properties().GiroId(), QStringLiteral("+71<000000012345678+"));
    EXPECT_EQ(stored.Properties().CreditorId(), QStringLiteral("87654321"));
}

TEST_F(ReceiptStore, TheSharedLayoutListFindsALayoutByItsKey)
{
    db.Exec("INSERT INTO BILLTYPES (Text, Kind, SortNumber) VALUES ('Plain', 0, 2)");
    db.Exec("INSERT INTO BILLTYPES (Text, Kind, SortNumber) VALUES ('Grouped', 1, 1)");
    TReceiptLayoutFX& layouts = TReceiptLayoutFX::Shared();
    EXPECT_EQ(&TReceiptLayoutFX::Shared(), &layouts);
    ASSERT_TRUE(layouts.FindById(1));
    EXPECT_EQ(layouts.Properties().Kind(), 0);
    ASSERT_TRUE(layouts.FindById(2));
    EXPECT_EQ(layouts.Properties().Text(), QStringLiteral("Grouped"));
    for (int unknown : {0, 3}) {
        EXPECT_FALSE(layouts.FindById(unknown));
        EXPECT_EQ(layouts.Properties().BillTypeNumber(), 2) << "the cursor stays";
    }
}

TEST_F(ReceiptStore, TheSelectsOfAReceiptsHotelCountryAndAddress)
{
    Sale(1, 100);
    Sale(2, 200);
    const int sale = Receipt(1, false, 1, {100}, 1, 10);
    const int room = Receipt(1, false, 2, {200}, 1, 11);
    Receipt(1, true, 2, {200}, 1, 12);
    db.Exec("UPDATE ReservationAddress SET CountryNumber = 45 WHERE AddressNumber = 1");
    db.Exec(QStringLiteral("UPDATE Invoice SET FkCountry = 7 WHERE PkInvoice = %1").arg(sale));

    // The receipt's own language, else its folio address's country.
    TReceiptFX country;
    country.SelectHotelAndCountry();
    for (const auto& [key, expected] : {std::pair{room, 45}, std::pair{sale, 7}}) {
        country.Params().Set(QStringLiteral("PkInvoice"), key);
        country.Open();
        ASSERT_EQ(country.RecordCount(), 1) << key;
        EXPECT_EQ(country.FieldByName("FkCustomerHotel").toInt(), 1000);
        EXPECT_EQ(country.FieldByName("CountryNumber").toInt(), expected) << key;
        country.Close();
    }

    TReceiptFX all;
    all.SelectAllReceipts();
    all.Open();
    QStringList rows;
    for (all.First(); !all.Eof(); all.Next())
        rows << QStringLiteral("%1/%2")
                    .arg(all.FieldByName("FolioNumber").toInt())
                    .arg(all.FieldByName("FkInvoice").toInt());
    EXPECT_EQ(rows.join(QLatin1Char(' ')), QStringLiteral("2/%1 1/%2").arg(room).arg(sale)) << "valid receipts only";

    // Only whole numbers of the list reach the statement; folio 1 has no address.
    TReceiptFX types;
    types.SelectAddressType(QStringLiteral("%1, x);DELETE FROM Invoice;--,%2").arg(room).arg(sale));
    types.Open();
    ASSERT_EQ(types.RecordCount(), 1);
    EXPECT_EQ(types.FieldByName("AddressType").toInt(), 1);
    EXPECT_EQ(types.FieldByName("FolioNumber").toInt(), 2);
    EXPECT_EQ(types.FieldByName("PkInvoice").toInt(), room);
    types.Close();
    types.SelectAddressType(QString());
    types.Open();
    EXPECT_TRUE(types.IsEmpty()) << "an empty list names no receipt";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Invoice"), 3);
}

} // namespace vendrix
