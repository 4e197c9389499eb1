// A program that fails on request, for the crash handler's tests:
//   crash_child <segv|terminate|segv-nostore> <connection string>
// It stores its reports in the error log of the given database, except with
// segv-nostore, whose report can only reach the database through its crash file.

#include "core/platform/CrashHandler.h"
#include "data/StatePool.h"
#include "diagnostics/ErrorLogStore.h"

#include <QCoreApplication>
#include <csignal>
#include <stdexcept>
#include <thread>

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode != QLatin1String("segv-nostore")) {
        GetStateCollection()->Init(ptNormal, args.value(2));
        TErrorLogStore::Install();
    }
    TCrashHandler::Install();
    if (mode.startsWith(QLatin1String("segv")))
        std::raise(SIGSEGV);
    if (mode == QLatin1String("terminate"))
        std::thread([] { throw std::runtime_error("Night audit worker failed"); }).join();
    return 0;
}
