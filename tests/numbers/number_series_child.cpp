// A program that draws numbers from one series and writes each to a file, one per
// line, for the tests of concurrent drawing by several processes.
//
//   number_series_child <connection string> <count> <caller|reserved> <file>
//
// "caller": each number on the program's own state, outside a transaction, with a
// lock time-out long enough to wait for the other processes; "reserved": without
// a state, on the number series' reserved state.

#include "data/StatePool.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    GetStateCollection()->Init(ptNormal, QString::fromUtf8(argv[1]));
    const int count = QByteArray(argv[2]).toInt();
    const bool onCaller = QByteArray(argv[3]) == "caller";
    QFile file(QString::fromUtf8(argv[4]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 3;
    QTextStream out(&file);
    try {
        TDbState* state = nullptr;
        if (onCaller) {
            state = TXState::Get(QStringLiteral("NumberSeriesChild.Draw"), nullptr, false);
            state->SetLockTimeOut(60000);
        }
        for (int i = 0; i < count; ++i)
            out << TIdentityFX::GetNext(idtGlobalTransaction, 1, -1, -1, QDateTime(), state) << '\n';
        if (state)
            TXState::Drop(state, true);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
