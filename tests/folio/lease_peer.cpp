// A till in a process of its own for the folio lock tests, holding folio leases
// as the test tells it on standard input, one command a line, one answer a line:
//
//   lease_peer <connection string> <user> <terminal> <renew ms> <free after ms>
//
//   lock <folio> [<at, ms since the epoch>]  -> "locked" | "refused <user>|<terminal>"
//   unlock <folio>                           -> "unlocked"
//   probe <folio>                            -> "probe yes|no <user>|<terminal> <ms>"
//   quit
//
// It keeps a session file, as the program does after its login, and says "ready"
// once it holds it.

#include "core/platform/SessionFiles.h"
#include "data/StatePool.h"
#include "folio/store/FolioFX.h"
#include "folio/store/FolioLockThread.h"
#include "support/Registration.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace vendrix {

namespace {

void Answer(const QString& ALine)
{
    std::printf("%s\n", ALine.toUtf8().constData());
    std::fflush(stdout);
}

QString Named(const TLeaseHolder& AHolder)
{
    return AHolder.UserName + QLatin1Char('|') + AHolder.TerminalName;
}

} // namespace

} // namespace vendrix

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6)
        return 2;
    RegisterAreasUnderTest();
    TLeaseService::SetTimes({std::chrono::milliseconds(args[4].toInt()), std::chrono::milliseconds(args[5].toInt())});
    TLeaseOwner owner;
    owner.UserIDNumber = 7;
    owner.UserName = args[2];
    owner.TerminalName = args[3];
    try {
        GetStateCollection()->Init(ptNormal, args[1]);
        TSessionInfo info;
        info.ProgramPart = 2;
        info.TerminalName = owner.TerminalName;
        info.ApplicationName = QStringLiteral("lease_peer");
        info.UserID = owner.UserName;
        info.WindowsUser = owner.UserName;
        info.GUID = TSessionFiles::NewGuid();
        info.PID = QCoreApplication::applicationPid();
        info.Started = QDateTime::currentDateTime();
        TSessionFile session;
        if (!session.Create(info, true))
            return 3;
        TFolioFX folios;
        Answer(QStringLiteral("ready"));
        for (std::string line; std::getline(std::cin, line);) {
            const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.isEmpty())
                continue;
            const QString command = words[0];
            const int folio = words.value(1).toInt();
            if (command == QLatin1String("quit"))
                break;
            if (command == QLatin1String("lock")) {
                // Both racers start at the same instant: a busy machine may wake a
                // sleeper milliseconds late, so the last stretch is spun.
                if (words.size() > 2) {
                    const std::chrono::system_clock::time_point at{std::chrono::milliseconds(words[2].toLongLong())};
                    std::this_thread::sleep_until(at - std::chrono::milliseconds(20));
                    while (std::chrono::system_clock::now() < at) {
                    }
                }
                Answer(folios.Lock(folio, owner) ? QStringLiteral("locked")
                                                 : QStringLiteral("refused ") + Named(folios.LockHolder()));
            } else if (command == QLatin1String("unlock")) {
                folios.Unlock(folio);
                Answer(QStringLiteral("unlocked"));
            } else if (command == QLatin1String("probe")) {
                TFolioLockThread probe(folio);
                QEventLoop loop;
                QObject::connect(&probe, &TFolioLockThread::Probed, &loop, &QEventLoop::quit);
                QElapsedTimer clock;
                clock.start();
                probe.start();
                loop.exec();
                Answer(QStringLiteral("probe %1 %2 %3")
                           .arg(probe.Locked() == ynYes ? QStringLiteral("yes") : QStringLiteral("no"),
                                Named(probe.Holder()))
                           .arg(clock.elapsed()));
            } else {
                Answer(QStringLiteral("unknown ") + command);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
