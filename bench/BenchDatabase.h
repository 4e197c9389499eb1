#pragma once
// The database of a benchmark: the PostgreSQL connection named by VENDRIX_BENCH_PG
// ("Provider=postgres;HostName=…;Port=…;Database=…;User_Name=…"), else a SQLite file
// in a temporary folder, with the state pool pointed at it once per process. The
// allocator keeps freed memory and the time zone is read once, as the program's
// start-up has them do.

#include "core/LocalTimeZone.h"
#include "core/MemoryAllocator.h"
#include "data/StatePool.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <stdexcept>

namespace vendrix {

// The numbers 1 to ARows as the table n(i), put before the statement that uses it.
inline QString BenchNumbers(int ARows)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(ARows);
}

// The rows "(n, 'yyyymmdd')" of ADays days from AFirst, n from 0, for a VALUES list.
inline QString BenchDayRows(const QDate& AFirst, int ADays)
{
    QString values;
    for (int day = 0; day < ADays; ++day)
        values += QStringLiteral("%1(%2, '%3')")
                      .arg(day == 0 ? QString() : QStringLiteral(", "))
                      .arg(day)
                      .arg(AFirst.addDays(day).toString(QStringLiteral("yyyyMMdd")));
    return values;
}

// The SQLite folder is removed with everything in it when the process ends
// (a connection still open reads on from its open file).
inline void InitBenchPool()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    KeepFreedMemoryForReuse();
    ReadLocalTimeZoneOnce();
    static QTemporaryDir folder;
    const QString pg = qEnvironmentVariable("VENDRIX_BENCH_PG");
    GetStateCollection()->Init(ptNormal, pg.isEmpty() ? QStringLiteral("Provider=sqlite;HostName=;Database=")
                                                            + folder.filePath(QStringLiteral("bench.db"))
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
