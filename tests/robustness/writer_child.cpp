// One of several writers on one database for a while: "draws" draws numbers in
// short units of work without a pause, "customers" saves new customers (each with
// a hashed online password). Every refused unit of work is written to standard
// error; at the end one line "units <n> refusals <m>" goes to standard output.
//
//   writer_child <connection string> draws|customers <seconds>

#include "CustomerSave.h"
#include "customers/RegisterCustomers.h"
#include "data/StatePool.h"
#include "numbers/RegisterNumbers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    RegisterNumbers();
    RegisterCustomers();
    const bool customers = qstrcmp(argv[2], "customers") == 0;
    const qint64 seconds = QByteArray(argv[3]).toLongLong();
    int units = 0;
    int refusals = 0;
    GetStateCollection()->Init(ptNormal, QString::fromUtf8(argv[1]));
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < seconds * 1000) {
        try {
            if (customers) {
                SaveNewCustomer(QStringLiteral("Writer %1").arg(units), QStringLiteral("Secret-%1").arg(units));
            } else {
                TXStateGuard work(QStringLiteral("WriterChild.Draw"));
                TIdentityFX::GetNext(idtGlobalTransaction, 1, -1, -1, QDateTime(), work.State());
                work.Commit();
            }
            ++units;
        } catch (const std::exception& e) {
            ++refusals;
            std::fprintf(stderr, "refused: %s\n", e.what());
        }
    }
    std::printf("units %d refusals %d\n", units, refusals);
    return 0;
}
