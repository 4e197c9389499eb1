#pragma once
// The database of a benchmark: the PostgreSQL connection named by VENDRIX_BENCH_PG
// ("Provider=postgres;HostName=…;Port=…;Database=…;User_Name=…"), else a SQLite file
// in a temporary folder, with the state pool pointed at it once per process.

#include "data/StatePool.h"

#include <QTemporaryDir>

inline void InitBenchPool()
{
    static QTemporaryDir* folder = nullptr;
    if (folder)
        return;
    folder = new QTemporaryDir();
    const QString pg = qEnvironmentVariable("VENDRIX_BENCH_PG");
    GetStateCollection()->Init(ptNormal, pg.isEmpty() ? QStringLiteral("Provider=sqlite;HostName=;Database=")
                                                            + folder->filePath(QStringLiteral("bench.db"))
                                                      : pg);
}
