// Cost of one kitchen order of a table folio with 20 new kitchen lines on two
// kitchen printers:
//
//   SendKitchenOrder20: TKitchenMX's run: the kitchen content read, the statement
//   and the 20 line links written in one unit of work, the print rows prepared
//   (GetKitchen4Output) with their printers collected, handed to a print handler
//   that takes every job, and the lines marked printed in a unit of their own
//   RawKitchenOrder20: the run's statements prepared once on the program's
//   client path (BenchRawClient.h): the content read, one statement insert and
//   20 link inserts in one transaction, the print rows read, 20 line marks and
//   the statement's print time in another
//
// Between runs the folio's statement and links are removed (not timed). SQLite in
// a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG names.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "folio/store/RegisterStore.h"
#include "folio/store/TransactionFX.h"
#include "restaurant/KitchenMX.h"
#include "restaurant/KitchenStatementFX.h"
#include "restaurant/RestaurantDay.h"
#include "restaurant/procedures/KitchenProcedures.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "session/output/PrinterFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

// The one folio that both rows order for. InitDatabase stores it with fixed numbers, so the lines,
// the content read and the print read must all name this value.
constexpr int kFolio = 8;
constexpr int kLines = 20;
// A fixed clock for the order. The lines are stamped 18:00 on this day, an hour before it, and the
// cut-off of the raw content read is worked out from it, so the result does not hang on the day
// the benchmark runs.
const QDateTime kNow(QDate(2028, 3, 1), QTime(19, 0));

// Fills the tables once per process. The library may call a benchmark function several times, for
// its repetitions and while it settles the iteration count, and both rows call this first; later
// calls return at the flag and find the same 20 lines.
void InitDatabase()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    TXStateGuard work(QStringLiteral("Bench.KitchenOrder"));
    TDbState* s = work.State();
    // Linking tables come before the tables they link, so that no row is left pointing at a
    // deleted one. The rows below carry fixed keys, which would collide with those a former run
    // left in a lasting PostgreSQL database.
    for (const char* table : {"TransactionKitchenStatementXTab", "KitchenStatement", "Transactions", "WarePrinterXtab",
                              "PrinterSetupXTab", "Printers", "PrinterTypes", "Ware", "Folios", "Accounts"})
        s->Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    s->Execute(QStringLiteral("INSERT INTO Accounts (AccountNumber, AccountType) VALUES (1000, 5)"));
    s->Execute(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                              " GuestNumber) VALUES (%1, 1, 1, 0, 0)")
                   .arg(kFolio));
    // A printer's rule names its type by the type's key; the kitchen is the type's kind.
    s->Execute(
        QStringLiteral("INSERT INTO PrinterTypes (PkPrinterType, PrinterTypeNumber, Name) VALUES (7, 4, 'Kitchen')"));
    s->Execute(QStringLiteral("INSERT INTO Printers (PrinterNumber, Name, FullPath) VALUES (31, 'Kitchen', 'k1'),"
                              " (32, 'Bar', 'b1')"));
    // Both printers carry 7, the PkPrinterType stored above, and not the kind 4.
    s->Execute(QStringLiteral("INSERT INTO PrinterSetupXTab (PrinterNumber, PrinterTypeNumber, TerminalNumber)"
                              " VALUES (31, 7, 1), (32, 7, 1)"));
    s->Execute(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                              " SortNumber, Arrangement, Price) VALUES (21, 1, 0, 1000, 'Soup', 1, 0, 10),"
                              " (22, 1, 0, 1000, 'Steak', 2, 0, 20)"));
    s->Execute(QStringLiteral("INSERT INTO WarePrinterXtab (PrinterNumber, WareNumber) VALUES (31, 21), (32, 22)"));
    s->Execute(BenchNumbers(kLines)
               + QStringLiteral("INSERT INTO Transactions (TransactionNumber, FolioNumber, AccountNumber,"
                                " CurrencyNumber, DateStamp, Debit, GlobalTransactionNumber,"
                                " OriginalGlobalTransactionNumber, MovedDeleted, Payment, Pieces, PriceOverwrite,"
                                " ShowOnBillFlag, UserIDNumber, WareNumber, HotelCustomerNumber, FK_DepartmentNumber,"
                                " RealDateTimeforTransaction, TextOverwrite)"
                                " SELECT i, %1, 1000, 0, '%2', 1, i, i, 0, 0, 1, 10, 1, 1, 21 + i % 2, 1, 1, '%2',"
                                " 'Line' FROM n")
                     .arg(kFolio)
                     .arg(kNow.toString(QStringLiteral("yyyy-MM-dd 18:00:00"))));
    work.Commit();
    // Only after the commit, so that settings and kitchen printers are read again from the rows
    // now stored and not kept from before them.
    THotelSetupTX::CacheClear(true);
    TPrinterFX::SharedKitchen().Close();
    TPrinterFX::SharedKitchen().Open();
}

// Puts the folio back to its state before an order. Links go before the statements they name; the
// Transactions rows stay, so each run starts with the same 20 lines and no link. It deletes from
// the whole tables, which hold this benchmark's rows alone after InitDatabase.
void Forget()
{
    TXStateGuard work(QStringLiteral("Bench.KitchenOrder.Forget"));
    work.State()->Execute(QStringLiteral("DELETE FROM TransactionKitchenStatementXTab"));
    work.State()->Execute(QStringLiteral("DELETE FROM KitchenStatement"));
    work.Commit();
}

// Drives TKitchenMX through its steps in the order they depend on: Initialize reads the lines,
// ApplyData stores them, PreparePrint calls the handler, MarkPrinted records the outcome. The
// kitchen object is made anew in each run and its making is timed, while the transaction query is
// shared by all runs.
void SendKitchenOrder20(benchmark::State& ABench)
{
    InitDatabase();
    TTransactionFX lines;
    int printed = 0;
    for (auto _ : ABench) {
        ABench.PauseTiming();
        Forget();
        ABench.ResumeTiming();
        TKitchenMX kitchen;
        // Must be set before PreparePrint, which hands the job over through it. Printer numbers
        // come as text but the answers are keyed by int, hence the conversion. The row count is
        // assigned, not added up, so the counter shows the last job and not a sum over the runs.
        kitchen.OnPrint2Kitchen = [&](TKitchenPrinting* ASender) {
            for (const QString& printer : ASender->PrinterNumberList)
                ASender->PrinterAnswers[printer.toInt()] = true;
            printed = ASender->Statement->RecordCount();
        };
        if (!kitchen.Initialize(lines, kFolio, kNow))
            ABench.SkipWithError("no kitchen lines");
        {
            // The block ends this unit before PreparePrint, so the print rows are read from a
            // committed statement and its links.
            TXStateGuard unit(QStringLiteral("Bench.KitchenOrder.Save"));
            kitchen.ApplyData(unit.State());
            unit.Commit();
        }
        if (!kitchen.PreparePrint(kFolio))
            ABench.SkipWithError("nothing printed");
        TXStateGuard mark(QStringLiteral("Bench.KitchenOrder.Mark"));
        kitchen.MarkPrinted(mark.State());
        mark.Commit();
    }
    ABench.counters["rows"] = printed;
}

// Mirrors the steps of SendKitchenOrder20 with bare statements. All six are prepared before the
// loop, so their preparing is not timed, and reads and writes keep to separate clients.
void RawKitchenOrder20(benchmark::State& ABench)
{
    InitDatabase();
    TDbState* reader = TXState::GetDefaultState();
    TRawClient read(reader->Database());
    TRawStatement content(read, TKitchenStatementContentFX::ContentStatement());
    TRawStatement output(read, KitchenOutputStatement(QString()));
    // The writes on a connection of their own, as a unit of work's.
    TDbState* writer = TXState::Get(QStringLiteral("Bench.RawKitchenOrder"), nullptr, false);
    TRawClient write(writer->Database());
    // RETURNING gives the new statement's number in the same round trip; the links need it.
    TRawStatement statement(write, QStringLiteral("INSERT INTO KitchenStatement (FolioNumber, KitchenNoteNumber, Note)"
                                                  " VALUES (:Folio, 0, '') RETURNING KitchenStatementNumber"));
    TRawStatement link(write, QStringLiteral("INSERT INTO TransactionKitchenStatementXTab (TransactionNumber,"
                                             " KitchenStatementNumber, Note, Changed) VALUES (:T, :S, '', NULL)"));
    TRawStatement line(
        write, QStringLiteral("UPDATE TransactionKitchenStatementXTab SET Changed = 0 WHERE TransactionNumber = :T"));
    TRawStatement stamp(write,
                        QStringLiteral("UPDATE KitchenStatement SET Printed = :P WHERE KitchenStatementNumber = :S"));
    int printed = 0;
    for (auto _ : ABench) {
        ABench.PauseTiming();
        Forget();
        ABench.ResumeTiming();
        content.bindValue(QStringLiteral(":Folio"), kFolio);
        content.bindValue(QStringLiteral(":CutOff"),
                          reader->Dialect().DateTimeParam(KitchenCutOff(kNow, RestaurantDayStart())));
        content.bindValue(QStringLiteral(":Moved"), 1);
        Run(content);
        QList<int> transactions;
        while (content.next())
            transactions << content.value(0).toInt();
        // The read is ended before the writing starts on the other connection; the numbers it gave
        // are kept in the list.
        content.finish();
        write.Begin();
        statement.bindValue(QStringLiteral(":Folio"), kFolio);
        Run(statement);
        if (!statement.next())
            throw std::runtime_error("the raw kitchen statement gave no number");
        const int number = statement.value(0).toInt();
        // Ended before the commit: SQLite refuses a COMMIT while a writing statement is still
        // unfinished.
        statement.finish();
        for (qsizetype i = 0; i < transactions.size(); ++i) {
            link.bindValue(QStringLiteral(":T"), transactions[i]);
            link.bindValue(QStringLiteral(":S"), number);
            // The transaction's COMMIT goes with its last statement.
            if (i + 1 == transactions.size())
                write.CommitWithNext();
            Run(link);
        }
        // Without any line the branch above is never reached, and this call alone ends the unit.
        write.Commit();
        // Read on the other connection, which sees the statement and its links only once the
        // writer has committed.
        output.bindValue(QStringLiteral(":Folio"), kFolio);
        Run(output);
        QList<int> lines;
        int statementNumber = 0;
        printed = 0;
        while (output.next()) {
            ++printed;
            // Taken by position, so column 1 of the output statement has to stay the statement
            // number, while the transaction number is looked up by name. Every row gives the same
            // number, since Forget leaves no older statement.
            statementNumber = output.value(1).toInt();
            lines << output.value(KitchenOutputColumns().indexOf(QStringLiteral("TransactionNumber"))).toInt();
        }
        output.finish();
        write.Begin();
        for (const int transaction : lines) {
            // Finds the link by transaction alone. That is one row per line, as Forget has removed
            // the links of earlier runs; the mark turns its Changed from NULL to 0.
            line.bindValue(QStringLiteral(":T"), transaction);
            Run(line);
        }
        stamp.bindValue(QStringLiteral(":P"), writer->Dialect().DateTimeParam(QDateTime::currentDateTime()));
        stamp.bindValue(QStringLiteral(":S"), statementNumber);
        // The stamp is the unit's last statement, so the COMMIT can travel with it.
        write.CommitWithNext();
        Run(stamp);
        // The unit must be over before the next run, where Forget writes in a unit of its own:
        // SQLite takes one writer at a time.
        write.Commit();
    }
    // No statement may still be open on the writer's connection when it is dropped below.
    for (TRawStatement* q : {&content, &output, &statement, &link, &line, &stamp})
        q->finish();
    TXState::Drop(writer, false);
    ABench.counters["rows"] = printed;
}

} // namespace

} // namespace vendrix

// The order matters: schema, settings, store and procedures are registered before Update builds
// the database through the pool, and the tables must exist before InitDatabase, called by the
// first benchmark, deletes from them.
int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    RegisterSchema();
    RegisterSettings();
    RegisterStore();
    RegisterKitchenProcedures();
    InitBenchPool();
    TDatabaseSchema::Update();
    const std::string engine = BenchEngine().toStdString();
    // No iteration count is set, so the library chooses one by time; only the aggregates of the
    // three repetitions are reported.
    const auto add = [&](const char* AName, void (*AFunction)(benchmark::State&)) {
        benchmark::RegisterBenchmark((std::string(AName) + "/" + engine).c_str(), AFunction)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    };
    add("RawKitchenOrder20", RawKitchenOrder20);
    add("SendKitchenOrder20", SendKitchenOrder20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
