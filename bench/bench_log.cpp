// What a log entry costs the thread that writes it: Add only stamps the entry and
// queues it, while the log's own writer thread renders and appends to the file. A
// raw buffered append of a comparable line is measured alongside for scale.

#include "core/LogFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace vendrix {

namespace {

void LogAdd(benchmark::State& AState)
{
    QTemporaryDir dir;
    TLog log(nullptr, QString(), 17, {fnsDate}, QStringLiteral("bench"), true, true, dir.path());
    const QString method = QStringLiteral("TBench.Run");
    const QString text = QStringLiteral("Posted folio 4711 to room 204");
    for (auto _ : AState)
        log.Add(letInfo, method, text);
}
BENCHMARK(LogAdd);

void LogAddValues(benchmark::State& AState)
{
    QTemporaryDir dir;
    TLog log(nullptr, QString(), 17, {fnsDate}, QStringLiteral("bench"), true, true, dir.path());
    const QString method = QStringLiteral("TBench.Run");
    const QString text = QStringLiteral("Posted");
    const QString names = QStringLiteral("Folio;Room;Amount");
    const QString room = QStringLiteral("204");
    for (auto _ : AState)
        log.Add(letInfo, method, text, names, {4711, room, TCurrency::FromUnits(1234500)}, ppsBasic2);
}
BENCHMARK(LogAddValues);

void RawFileAppendBuffered(benchmark::State& AState)
{
    QTemporaryDir dir;
    const QByteArray path = (dir.path() + QStringLiteral("/raw.log")).toLocal8Bit();
    std::FILE* file = std::fopen(path.constData(), "a");
    const char line[] = "10:15:02.347 :: 17: Info.: TBench.Run: Posted folio 4711 to room 204\n";
    for (auto _ : AState)
        std::fwrite(line, 1, sizeof(line) - 1, file);
    std::fclose(file);
}
BENCHMARK(RawFileAppendBuffered);

} // namespace

} // namespace vendrix

BENCHMARK_MAIN();
