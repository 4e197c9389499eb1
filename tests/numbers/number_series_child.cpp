// A program that draws numbers from one series and writes each to a file, one per
// line, for the tests of concurrent drawing by several processes.
//
//   number_series_child <connection string> <count> <single|unit> <file>
//
// "single": every number committed at once; on PostgreSQL through the reserved
// state, on SQLite on the program's own state (whose lock time-out, unlike the
// reserved state's five seconds, is long enough to wait for seven other writers).
// "unit": the numbers drawn in units of work of 50 on the program's own state.
// SQLite runs without waiting for the disk at each commit (synchronous=NORMAL):
// durability is not what this program tests, and it keeps the run short.

#include "data/DbState.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"
#include "numbers/RegisterNumbers.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    RegisterNumbers();
    if (argc < 5)
        return 2;
    const QString connection = QString::fromUtf8(argv[1]);
    const int count = QByteArray(argv[2]).toInt();
    const bool units = QByteArray(argv[3]) == "unit";
    QFile file(QString::fromUtf8(argv[4]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 3;
    QTextStream out(&file);
    try {
        GetStateCollection()->Init(ptNormal, connection);
        const bool sqlite = !connection.contains(QLatin1String("Provider=postgres"));
        TDbState* state = nullptr;
        if (units || sqlite) {
            state = TXState::Get(QStringLiteral("NumberSeriesChild.Draw"), nullptr, false);
            state->SetLockTimeOut(60000);
            if (sqlite)
                state->Execute(QStringLiteral("PRAGMA synchronous=NORMAL"));
        }
        QList<int> unit;
        for (int i = 0; i < count; ++i) {
            if (units && !state->InTransaction())
                state->BeginTrans();
            unit << TIdentityFX::GetNext(idtGlobalTransaction, 1, -1, -1, QDateTime(), state);
            if (units && (unit.size() == 50 || i == count - 1))
                state->Commit();
            if (!state || !state->InTransaction()) {
                for (int number : unit)
                    out << number << '\n';
                unit.clear();
            }
        }
        if (state)
            TXState::Drop(state, true);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
