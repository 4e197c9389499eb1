// A module of the suite for the tests of inter-module requests, run as a process of
// its own.
//
//   module_peer serve <terminal> <module ordinal> <accepted sizes, comma-separated> <output file>
//       listens as that module and writes each record it takes to the output file
//       as "<data id> <hex bytes>"; prints "listening" when ready.
//   module_peer send <terminal> <module ordinal> <hex bytes>
//       hands the record to the module; exit code 0 accepted, 1 refused, 2 not
//       running, 3 no answer.
//   module_peer handover <terminal> <module ordinal>
//       asks that module for a hand-over; exit code 0 with "<token>" printed, 1 refused.
//   module_peer session <program>
//       registers its session file as that program, prints "registered" and waits.
//   module_peer sessions
//       prints each live session it can see as "<module ordinal> <user> <process id>".
//   <Module name> /Name:Value ...
//       (started under a module's name by another module) asks the starter named by
//       /HandOverFrom for its hand-over, twice, then serves as that module; the
//       output file is $MODULE_PEER_OUT.

#include "core/CmdParamList.h"
#include "core/platform/ModuleChannel.h"
#include "core/ModuleRecords.h"
#include "core/platform/SessionFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstdio>

namespace vendrix {

namespace {

void Append(const QString& AFile, const QByteArray& ALine)
{
    QFile out(AFile);
    if (out.open(QIODevice::Append))
        out.write(ALine + '\n');
}

int Serve(const QString& ATerminal, TProgramPart APart, const QSet<int>& ASizes, const QString& AFile)
{
    TModuleServer server(ATerminal, APart, ASizes);
    server.OnRecord = [AFile](quint32 dataId, const QByteArray& record, const TPeerCredentials&) {
        Append(AFile, QByteArray::number(dataId) + ' ' + record.toHex());
        return true;
    };
    if (!server.Listen())
        return 4;
    std::printf("listening\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

std::optional<TProgramPart> PartNamed(const QString& AName)
{
    for (int p = ppMarketing; p <= ppOrvantaMail; ++p)
        if (ModuleName(static_cast<TProgramPart>(p)) == AName)
            return static_cast<TProgramPart>(p);
    return std::nullopt;
}

} // namespace

} // namespace vendrix

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 6 && args[1] == QLatin1String("serve")) {
        QSet<int> sizes;
        for (const QString& s : args[4].split(u','))
            sizes << s.toInt();
        return Serve(args[2], static_cast<TProgramPart>(args[3].toInt()), sizes, args[5]);
    }
    if (args.size() >= 5 && args[1] == QLatin1String("send")) {
        const auto result = TModuleChannel::SendRecord(args[2], static_cast<TProgramPart>(args[3].toInt()), 2,
                                                       QByteArray::fromHex(args[4].toLatin1()), 5000);
        return result == TModuleChannel::srAccepted     ? 0
               : result == TModuleChannel::srRefused    ? 1
               : result == TModuleChannel::srNotRunning ? 2
                                                        : 3;
    }
    if (args.size() >= 4 && args[1] == QLatin1String("handover")) {
        const auto handOver = TModuleChannel::RequestHandOver(args[2], static_cast<TProgramPart>(args[3].toInt()));
        if (!handOver)
            return 1;
        std::printf("%s\n", qPrintable(handOver->Token));
        return 0;
    }
    // session <program> [<module ordinal> <user>]: keeps a locked session file
    // until killed.
    if (args.size() >= 3 && args[1] == QLatin1String("session")) {
        TSessionInfo info;
        info.ApplicationName = args[2];
        info.ProgramPart = args.size() >= 5 ? args[3].toInt() : int(ppVendrix);
        info.WindowsUser = args.size() >= 5 ? args[4] : QStringLiteral("peer");
        info.PID = QCoreApplication::applicationPid();
        info.GUID = TSessionFiles::NewGuid();
        info.Started = QDateTime::currentDateTime();
        static TSessionFile file;
        if (!file.Create(info, true))
            return 1;
        std::printf("registered\n");
        std::fflush(stdout);
        return QCoreApplication::exec();
    }
    if (args.size() >= 2 && args[1] == QLatin1String("sessions")) {
        for (const TSessionInfo& session : TSessionFiles::LiveSessions())
            std::printf("%d %s %lld\n", session.ProgramPart, qPrintable(session.WindowsUser),
                        static_cast<long long>(session.PID));
        return 0;
    }
    // Started by another module under a module's name.
    const auto part = PartNamed(QFileInfo(args[0]).fileName());
    if (!part)
        return 5;
    const QString file = qEnvironmentVariable("MODULE_PEER_OUT");
    TCmdParamList params;
    params.Init(args);
    const QString terminal = params.Values(QStringLiteral("Terminal"));
    Append(file, "pid " + QByteArray::number(QCoreApplication::applicationPid()));
    Append(file, "args " + args.mid(1).join(u' ').toUtf8());
    if (const auto from = PartNamed(params.Values(QStringLiteral("HandOverFrom")))) {
        for (int i = 0; i < 2; ++i) {
            const auto handOver = TModuleChannel::RequestHandOver(terminal, *from);
            Append(file, handOver ? "handover " + handOver->Token.toUtf8() + ' ' + handOver->Values.join(u',').toUtf8()
                                  : QByteArray("handover refused"));
        }
    }
    return Serve(terminal, *part, {part == ppOrvantaMail ? TMailCommunicationRecord::Size : TCommunicationRecord::Size},
                 file);
}
