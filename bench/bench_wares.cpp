// Cost of finding a ware in the shared list of active wares by number and by bar
// code, and of opening a TWareFX on one ware number, at 1,000, 10,000 and 100,000
// wares; against a statement on the same indexed column (RawPrepared…), prepared
// once on the program's client path (BenchRawClient.h) and re-bound.
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the tables are created afresh there through the
// schema code, with the migration that indexes the bar codes.
//
//   FindByNumber / FindByBarcode: Find and FindByBarcode on an open list of every
//   active ware (the shared list's statement), a different ware each time
//   SelectByWareOpen: a TWareFX re-opened on one ware number
//   RawPreparedByNumber / RawPreparedByBarcode: the row of one ware by its number
//   or bar code, prepared once
//   PluSearch: the PLU search form's list for a typed PLU number (its TWareFX set
//   up again by OpenWaresByPLUSearchStr and opened), a PLU no other begins with
//   RawPreparedPluSearch: the same rows through a prepared key-range select
//   LoadActiveList: the shared list of every active ware opened in its client;
//   its counter PeakMiB is the largest memory the process held above its size
//   before the load (after the list is made, before it goes)
//   RawLoadActiveList: the same statement's rows, prepared once, read into a
//   vector, measured alike

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "data/sets/BasicClient.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlRecord>
#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <malloc.h>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vendrix {

namespace {

constexpr int kGroups = 50;

QString Engine()
{
    return qEnvironmentVariableIsEmpty("VENDRIX_BENCH_PG") ? QStringLiteral("sqlite") : QStringLiteral("postgres");
}

QString Barcode(int AWare)
{
    return QStringLiteral("bc%1x").arg(AWare, 7, 10, QLatin1Char('0'));
}

// The ware tables holding AWares wares (numbered 1 to AWares) in 50 groups; made
// again when the size changes.
void InitDatabase(int AWares)
{
    static int size = 0;
    if (size == AWares)
        return;
    size = AWares;
    InitBenchPool();
    TXStateGuard work(QStringLiteral("Bench.Wares"));
    TDbState* state = work.State();
    state->Execute(QStringLiteral("DROP TABLE IF EXISTS Ware"));
    state->Execute(QStringLiteral("DROP TABLE IF EXISTS Waregroups"));
    TDatabaseSchema::CreateTables(state, {"Ware", "Waregroups"});
    for (const TSchemaMigration& migration : TDatabaseSchema::Migrations())
        if (migration.Name == QLatin1String("WARE_CODES_INDEXES"))
            migration.Run(*state, {});
    QSqlQuery group(state->Database());
    Prepare(group, QStringLiteral(
                       "INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (:n, 0, :n, :t)"));
    for (int n = 1; n <= kGroups; ++n) {
        group.bindValue(QStringLiteral(":n"), n);
        group.bindValue(QStringLiteral(":t"), QStringLiteral("Group %1").arg(n));
        Run(group);
    }
    QSqlQuery ware(state->Database());
    Prepare(ware, QStringLiteral(
                      "INSERT INTO Ware (WareNumber, WareGroupNumber, SortNumber, WareName, BarcodeNumber,"
                      " PLUNumber, Payment, Type, Arrangement, Price) VALUES (:w, :g, :s, :n, :b, :p, 0, 0, 1, 12.5)"));
    for (int w = 1; w <= AWares; ++w) {
        ware.bindValue(QStringLiteral(":w"), w);
        ware.bindValue(QStringLiteral(":g"), 1 + w % kGroups);
        ware.bindValue(QStringLiteral(":s"), w);
        ware.bindValue(QStringLiteral(":n"), QStringLiteral("Ware %1").arg(w));
        ware.bindValue(QStringLiteral(":b"), Barcode(w));
        ware.bindValue(QStringLiteral(":p"), QString::number(w));
        Run(ware);
    }
    work.Commit();
    TXStateGuard analyze(QStringLiteral("Bench.Analyze"));
    analyze.State()->Execute(analyze.State()->Dialect().AnalyzeSQL());
    analyze.Commit();
}

// A different ware each time, spread over the whole table.
int NextWare(int AWares)
{
    static quint32 step = 0;
    step = step * 1664525u + 1013904223u;
    return 1 + static_cast<int>(step % static_cast<quint32>(AWares));
}

// Bar codes of wares spread over the whole table, made before the clock runs.
QStringList Barcodes(int AWares, bool AScannerCase)
{
    QStringList codes;
    for (int i = 0; i < 4096; ++i)
        codes << (AScannerCase ? Barcode(NextWare(AWares)).toUpper() : Barcode(NextWare(AWares)));
    return codes;
}

// The list of every active ware, as the shared list reads it.
struct TActiveList {
    TActiveList()
    {
        List.SelectSharedActive();
        List.Client().Open();
    }
    TWareFX List;
};

void FindByNumber(benchmark::State& ABench)
{
    const int wares = static_cast<int>(ABench.range(0));
    InitDatabase(wares);
    TActiveList active;
    TWareFX& list = active.List;
    for (auto _ : ABench)
        if (!list.Find(NextWare(wares)))
            ABench.SkipWithError("a ware was not found");
}

void FindByBarcode(benchmark::State& ABench)
{
    const int wares = static_cast<int>(ABench.range(0));
    InitDatabase(wares);
    TActiveList active;
    TWareFX& list = active.List;
    const QStringList codes = Barcodes(wares, true); // the scanner's case
    int next = 0;
    for (auto _ : ABench)
        if (!list.FindByBarcode(codes[next++ & 4095]))
            ABench.SkipWithError("a ware was not found");
}

void SelectByWareOpen(benchmark::State& ABench)
{
    const int wares = static_cast<int>(ABench.range(0));
    InitDatabase(wares);
    TWareFX q;
    for (auto _ : ABench) {
        q.Close();
        q.Properties().SetWareNumber(NextWare(wares));
        q.Open();
        if (q.Eof())
            ABench.SkipWithError("a ware was not found");
    }
}

void RawPrepared(benchmark::State& ABench, const QString& AColumn)
{
    const int wares = static_cast<int>(ABench.range(0));
    InitDatabase(wares);
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, QStringLiteral("SELECT * FROM Ware WHERE %1 = :v").arg(AColumn));
    const bool barcode = AColumn == QLatin1String("BarcodeNumber");
    const QStringList codes = Barcodes(wares, false);
    int next = 0;
    for (auto _ : ABench) {
        if (barcode)
            q.bindValue(QStringLiteral(":v"), codes[next++ & 4095]);
        else
            q.bindValue(QStringLiteral(":v"), NextWare(wares));
        Run(q);
        if (!q.next())
            ABench.SkipWithError("a ware was not found");
        benchmark::DoNotOptimize(q.value(0));
        q.finish();
    }
}

void RawPreparedByNumber(benchmark::State& ABench)
{
    RawPrepared(ABench, QStringLiteral("WareNumber"));
}

void RawPreparedByBarcode(benchmark::State& ABench)
{
    RawPrepared(ABench, QStringLiteral("BarcodeNumber"));
}

// A PLU number that no other one begins with (above a tenth of the wares).
QString SearchedPlu(int AWares)
{
    const int first = AWares / 10 + 1;
    return QString::number(first + (NextWare(AWares) % (AWares - first + 1)));
}

void PluSearch(benchmark::State& ABench)
{
    const int wares = static_cast<int>(ABench.range(0));
    InitDatabase(wares);
    TWareFX q; // the search form keeps its query and searches again with each text
    for (auto _ : ABench) {
        q.Close();
        q.OpenWaresByPLUSearchStr(SearchedPlu(wares));
        q.Open();
        if (q.RecordCount() != 1)
            ABench.SkipWithError("the PLU search did not find one ware");
    }
}

void RawPreparedPluSearch(benchmark::State& ABench)
{
    const int wares = static_cast<int>(ABench.range(0));
    InitDatabase(wares);
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(
        client,
        QStringLiteral("SELECT WareNumber, PluNumber, WG.SortNumber, Ware.SortNumber, WareName, Price,"
                       " WG.WareGroupNumber, WG.Text, Note, DefaultArrangementTime FROM Ware"
                       " INNER JOIN Waregroups WG ON Ware.WareGroupNumber = WG.WareGroupNumber"
                       " WHERE PLUNumber >= :f AND PLUNumber < :t AND Arrangement = 1 AND Ware.MarkAsDeleted IS NULL"
                       " AND Ware.Payment = 0 AND Ware.Type <> 4 ORDER BY PLUNumber"));
    for (auto _ : ABench) {
        const QString plu = SearchedPlu(wares);
        QString to = plu;
        to.back() = QChar(to.back().unicode() + 1);
        q.bindValue(QStringLiteral(":f"), plu);
        q.bindValue(QStringLiteral(":t"), to);
        Run(q);
        int rows = 0;
        while (q.next())
            ++rows;
        if (rows != 1)
            ABench.SkipWithError("the PLU search did not find one ware");
        q.finish();
    }
}

// The process's memory in KiB by /proc/self/status ("VmRSS", "VmHWM").
qint64 StatusKiB(const char* AName)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(AName) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The peak memory of the process from now on, above its present size.
class TPeakMemory {
public:
    TPeakMemory()
    {
        malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5"); // the peak starts again at the present size
        FBase = StatusKiB("VmRSS");
    }
    double MiB() const { return static_cast<double>(StatusKiB("VmHWM") - FBase) / 1024.0; }

private:
    qint64 FBase = 0;
};

void LoadActiveList(benchmark::State& ABench)
{
    const int wares = static_cast<int>(ABench.range(0));
    InitDatabase(wares);
    double peak = 0;
    for (auto _ : ABench) {
        ABench.PauseTiming();
        TPeakMemory memory;
        ABench.ResumeTiming();
        {
            TWareFX list;
            list.SelectSharedActive();
            list.Client().Open();
            if (list.Client().RecordCount() != wares)
                ABench.SkipWithError("the list did not hold every ware");
            peak = std::max(peak, memory.MiB());
        }
    }
    ABench.counters["PeakMiB"] = peak;
}

void RawLoadActiveList(benchmark::State& ABench)
{
    const int wares = static_cast<int>(ABench.range(0));
    InitDatabase(wares);
    TWareFX statement;
    statement.SelectSharedActive();
    statement.CreateSQL();
    TRawClient client(TXState::GetDefaultState()->Database());
    TRawStatement q(client, statement.SQLText());
    double peak = 0;
    for (auto _ : ABench) {
        ABench.PauseTiming();
        TPeakMemory memory;
        ABench.ResumeTiming();
        {
            Run(q);
            std::vector<QVariantList> rows;
            const int columns = q.columns();
            while (q.next()) {
                QVariantList row;
                row.reserve(columns);
                for (int i = 0; i < columns; ++i)
                    row << q.value(i);
                rows.push_back(std::move(row));
            }
            q.finish();
            if (static_cast<int>(rows.size()) != wares)
                ABench.SkipWithError("the rows were not every ware");
            peak = std::max(peak, memory.MiB());
        }
    }
    ABench.counters["PeakMiB"] = peak;
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const std::string engine = Engine().toStdString();
    for (int wares : {1000, 10000, 100000}) {
        const auto add = [&](const char* name, void (*fn)(benchmark::State&)) {
            benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), fn)
                ->Arg(wares)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMicrosecond);
        };
        add("RawPreparedByNumber", RawPreparedByNumber);
        add("FindByNumber", FindByNumber);
        add("SelectByWareOpen", SelectByWareOpen);
        add("RawPreparedByBarcode", RawPreparedByBarcode);
        add("FindByBarcode", FindByBarcode);
        add("RawPreparedPluSearch", RawPreparedPluSearch);
        add("PluSearch", PluSearch);
    }
    using TRow = std::pair<const char*, void (*)(benchmark::State&)>;
    for (const auto& [name, fn] :
         {TRow{"RawLoadActiveList", RawLoadActiveList}, TRow{"LoadActiveList", LoadActiveList}})
        benchmark::RegisterBenchmark((std::string(name) + "/" + engine).c_str(), fn)
            ->Arg(100000)
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
