// A till in a process of its own, for the instance-limit tests:
//   instance_peer <terminal> <module identifier> <slots>
// Prints "running" once it holds a slot, and "activated" each time another copy
// brings it to the front; ends at once with exit code 3 when too many copies run.

#include "core/ApplicationEnd.h"
#include "core/platform/ModuleChannel.h"
#include "session/DmMaxInstance.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    TDmMaxInstance::TConfig config;
    config.Terminal = args[1];
    config.SemName = args[2];
    config.MaxInstances = args[3].toInt();
    TDmMaxInstance instance(config);
    if (instance.TooMany() || TApplicationEnd::Terminating())
        return 3;
    TModuleServer server(config.Terminal, ppVendrix, {541});
    server.OnActivate = [] {
        std::printf("activated\n");
        std::fflush(stdout);
        return true;
    };
    // A second copy finds the first listening already; the first is the one found.
    server.Listen();
    std::printf("running\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
