#pragma once
// The database of a benchmark: the PostgreSQL connection named by VENDRIX_BENCH_PG
// ("Provider=postgres;HostName=…;Port=…;Database=…;User_Name=…"), else a SQLite file
// in a temporary folder, with the state pool pointed at it once per process. The
// allocator keeps freed memory as the program's start-up has it do.

#include "core/MemoryAllocator.h"
#include "data/StatePool.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <stdexcept>

namespace vendrix {

inline void InitBenchPool()
{
    static QTemporaryDir* folder = nullptr;
    if (folder)
        return;
    KeepFreedMemoryForReuse();
    folder = new QTemporaryDir();
    const QString pg = qEnvironmentVariable("VENDRIX_BENCH_PG");
    GetStateCollection()->Init(ptNormal, pg.isEmpty() ? QStringLiteral("Provider=sqlite;HostName=;Database=")
                                                            + folder->filePath(QStringLiteral("bench.db"))
                                                      : pg);
}

// The engine's name for the benchmarks' names.
inline QString BenchEngine()
{
    return qEnvironmentVariableIsEmpty("VENDRIX_BENCH_PG") ? QStringLiteral("sqlite") : QStringLiteral("postgres");
}

// A statement of a raw row prepared once, forward only; a refusal stops the run.
inline void Prepare(QSqlQuery& AQ, const QString& ASql)
{
    AQ.setForwardOnly(true);
    if (!AQ.prepare(ASql))
        throw std::runtime_error((ASql + ": " + AQ.lastError().text()).toStdString());
}

inline void Run(QSqlQuery& AQ)
{
    if (!AQ.exec())
        throw std::runtime_error((AQ.lastQuery() + ": " + AQ.lastError().text()).toStdString());
}

} // namespace vendrix
