// Cost of storing a 5 MiB document (a scanned PDF's worth of bytes that hardly
// compress) with a customer, in a unit of work rolled back after each store:
//
//   Store5MiBVsRaw: TAttachmentMX::SaveToDatabase from the file on disk (read
//   and compressed piece by piece, the row and the customer's link inserted)
//   against its raw row, in turns: the same file read whole, compressed by
//   zlib's one-call compress2 at the default level, and the same two rows
//   inserted by statements prepared once on the program's client path
//   (BenchRawClient.h; on PostgreSQL the document's row through libpq with the
//   blob as a binary value, the least a client sends)
//   Store5MiB, RawStore5MiB: each side alone, with the counter "held/doc": the most
//   heap memory the program held during one store beyond what it held before,
//   over the document's size
//   Compress5MiB: the store's compression of the file alone, what the store
//   itself holds before it hands the row to the engine
//
// The allocator's calls are counted by this program's own malloc and free, which
// hand on to the C library's. SQLite in a temporary folder, or the PostgreSQL
// database that VENDRIX_BENCH_PG names in the pool's form; the schema is made
// there by the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchRegister.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "documents/AttachmentContent.h"
#include "documents/AttachmentMX.h"
#include "documents/AttachmentTL.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/RegisterSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <malloc.h>
#include <zlib.h>

// ---- the counted allocator
namespace {

std::atomic<long long> gHeld{0};
std::atomic<long long> gPeak{0};

void Took(void* APointer)
{
    if (!APointer)
        return;
    const long long held = gHeld.fetch_add(static_cast<long long>(malloc_usable_size(APointer)))
                           + static_cast<long long>(malloc_usable_size(APointer));
    long long peak = gPeak.load(std::memory_order_relaxed);
    while (held > peak && !gPeak.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
    }
}

void Gave(void* APointer)
{
    if (APointer)
        gHeld.fetch_sub(static_cast<long long>(malloc_usable_size(APointer)));
}

} // namespace

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);

void* malloc(size_t ASize)
{
    void* p = __libc_malloc(ASize);
    Took(p);
    return p;
}
void* calloc(size_t ACount, size_t ASize)
{
    void* p = __libc_calloc(ACount, ASize);
    Took(p);
    return p;
}
void* realloc(void* APointer, size_t ASize)
{
    Gave(APointer);
    void* p = __libc_realloc(APointer, ASize);
    if (p)
        Took(p);
    else if (APointer && ASize != 0)
        Took(APointer); // refused: the old block is still held
    return p;
}
void* memalign(size_t AAlignment, size_t ASize)
{
    void* p = __libc_memalign(AAlignment, ASize);
    Took(p);
    return p;
}
void* aligned_alloc(size_t AAlignment, size_t ASize)
{
    return memalign(AAlignment, ASize);
}
int posix_memalign(void** AOut, size_t AAlignment, size_t ASize)
{
    void* p = memalign(AAlignment, ASize);
    if (!p)
        return 12; // ENOMEM
    *AOut = p;
    return 0;
}
void free(void* APointer)
{
    Gave(APointer);
    __libc_free(APointer);
}
}

namespace vendrix {

namespace {

constexpr int kCustomer = 9001;
constexpr qsizetype kSize = 5 * 1024 * 1024;

QByteArray Document()
{
    QByteArray pdf("%PDF-1.7\n");
    QRandomGenerator random(5);
    while (pdf.size() < kSize) {
        QByteArray picture(4096, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(picture.data()), picture.size() / 4);
        pdf += "1 0 obj << /Length 4096 >> stream\n" + picture + "\nendstream endobj\n";
    }
    pdf.truncate(kSize);
    return pdf;
}

const QString& DocumentFile()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString made = folder.filePath(QStringLiteral("scan.pdf"));
        QFile out(made);
        if (!out.open(QIODevice::WriteOnly) || out.write(Document()) != kSize)
            throw std::runtime_error("the document could not be written");
        return made;
    }();
    return path;
}

QByteArray ReadWhole()
{
    QFile in(DocumentFile());
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error("the document could not be read");
    return in.readAll();
}

QByteArray CompressWhole(const QByteArray& ADocument)
{
    uLongf size = compressBound(uLong(ADocument.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(ADocument.constData()),
                  uLong(ADocument.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        throw std::runtime_error("compress2 failed");
    out.truncate(qsizetype(size));
    return out;
}

// The document's row through libpq, the blob a binary value; 0 off PostgreSQL.
int InsertRawPostgres(TDbState* AState, const QByteArray& ABlob)
{
    const QVariant handle = AState->Database().driver()->handle();
    if (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0)
        return 0;
    PGconn* conn = *static_cast<PGconn* const*>(handle.constData());
    const char* values[] = {ABlob.constData()};
    const int lengths[] = {int(ABlob.size())};
    const int formats[] = {1};
    PGresult* result = PQexecParams(
        conn,
        "INSERT INTO Attachment (AddressTypeNumber, Batch, Blob, DateStamp, FileGroup, Name, Readonly,"
        " TemplateNumber) VALUES (0, 0, $1, '2030-01-01 09:00:00', 2, 'scan.pdf', 0, -1)"
        " RETURNING AttachmentNumber",
        1, nullptr, values, lengths, formats, 0);
    const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1;
    const int number = ok ? atoi(PQgetvalue(result, 0, 0)) : 0;
    PQclear(result);
    if (!ok)
        throw std::runtime_error(PQerrorMessage(conn));
    return number;
}

// The raw statements, prepared once on each connection a store runs on, by the
// client path the program's own statements take (BenchRawClient.h): the link's
// insert, and off PostgreSQL the document's.
struct TRawInserts {
    TRawClient Client;
    TRawStatement Row;
    TRawStatement Link;

    explicit TRawInserts(const QSqlDatabase& ADb)
        : Client(ADb),
          Row(Client,
              QStringLiteral("INSERT INTO Attachment (AddressTypeNumber, Batch, Blob, DateStamp, FileGroup, Name,"
                             " Readonly, TemplateNumber) VALUES (0, 0, :B, :D, 2, 'scan.pdf', 0, -1)"
                             " RETURNING AttachmentNumber")),
          Link(Client,
               QStringLiteral("INSERT INTO CustomerAttachmentXTab (AttachmentNumber, CustomerNumber) VALUES (:A, :C)"))
    {
    }
};

void InsertRaw(TDbState* AState, const QByteArray& ABlob)
{
    TRawInserts& raw = RawKeptOn<TRawInserts>(AState->Database());
    int number = InsertRawPostgres(AState, ABlob);
    if (number == 0) {
        raw.Row.bindValue(QStringLiteral(":B"), ABlob);
        raw.Row.bindValue(QStringLiteral(":D"),
                          AState->Dialect().DateTimeParam(QDateTime(QDate(2030, 1, 1), QTime(9, 0))));
        Run(raw.Row);
        number = raw.Row.next() ? raw.Row.value(0).toInt() : 0;
        raw.Row.finish();
    }
    raw.Link.bindValue(QStringLiteral(":A"), number);
    raw.Link.bindValue(QStringLiteral(":C"), kCustomer);
    Run(raw.Link);
}

void Store(TDbState* AState)
{
    TAttachmentMX::SaveToDatabase(QString(), DocumentFile(), atNone, dtNone, 0, 0, kCustomer, fgFile, -1, false,
                                  AState);
}

void RawStore(TDbState* AState)
{
    InsertRaw(AState, CompressWhole(ReadWhole()));
}

// One store in a unit of work that is rolled back.
void InUnit(void (*AStore)(TDbState*))
{
    TDbState* state = TXState::Get(QStringLiteral("Bench.Attachments"));
    AStore(state);
    TXState::Drop(state, false);
}

// Runs AStore once per iteration in a unit of work rolled back after it, and
// counts the memory held during the store.
template <class F>
void Measure(benchmark::State& ABench, F AStore)
{
    DocumentFile();
    // A first store, not counted, grows the caches that later stores reuse (the
    // engine's pages, prepared statements, the settings read).
    {
        TDbState* state = TXState::Get(QStringLiteral("Bench.Attachments"));
        AStore(state);
        TXState::Drop(state, false);
    }
    long long most = 0;
    for (auto _ : ABench) {
        TDbState* state = TXState::Get(QStringLiteral("Bench.Attachments"));
        const long long before = gHeld.load();
        gPeak.store(before);
        AStore(state);
        most = std::max(most, gPeak.load() - before);
        ABench.PauseTiming();
        TXState::Drop(state, false);
        ABench.ResumeTiming();
    }
    ABench.counters["held/doc"] = double(most) / double(kSize);
    ABench.SetBytesProcessed(ABench.iterations() * kSize);
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    RegisterSchema();
    RegisterSettings();
    InitBenchPool();
    TDatabaseSchema::Update();
    const std::string engine = BenchEngine().toStdString();
    const auto add = [&](const char* AName, std::function<void(benchmark::State&)> AFunction) {
        benchmark::RegisterBenchmark((std::string(AName) + "/" + engine).c_str(), AFunction)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    };
    RegisterAlternating(
        "Store5MiBVsRaw",
        [](benchmark::State& s) {
            DocumentFile();
            Alternate(s, {[] { InUnit(RawStore); }, {}}, {[] { InUnit(Store); }, {}});
        },
        30);
    add("Store5MiB", [](benchmark::State& s) { Measure(s, Store); });
    add("RawStore5MiB", [](benchmark::State& s) { Measure(s, RawStore); });
    add("Compress5MiB", [](benchmark::State& s) {
        Measure(s, [](TDbState*) {
            QFile in(DocumentFile());
            if (!in.open(QIODevice::ReadOnly))
                throw std::runtime_error("the document could not be read");
            benchmark::DoNotOptimize(TAttachmentContent::Compress(in));
        });
    });
    return RunBenchmarks(argc, argv);
}
