// A till in a process of its own for the reservation lock tests, locking
// reservation rows as the test tells it on standard input, one command a line,
// one answer a line:
//
//   reservation_lock_peer <connection string> <user number> <terminal>
//
//   lock <reference> <guest> <function>    -> "<status> <holder user> <holder function>"
//   linked <reference> <guest> <function>  -> the same, for the person and its room-line mates
//   unlock <reference> <guest> <function>  -> "1" when let go, else "0"
//   quit
//
// It says "ready" once its state pool is open.

#include "data/StatePool.h"
#include "reservations/LockedReservationFX.h"
#include "support/Registration.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    RegisterAreasUnderTest();
    const int user = args[2].toInt();
    auto answer = [](const QString& ALine) {
        std::printf("%s\n", ALine.toUtf8().constData());
        std::fflush(stdout);
    };
    try {
        GetStateCollection()->Init(ptNormal, args[1]);
        TReservationLocks locks;
        answer(QStringLiteral("ready"));
        for (std::string line; std::getline(std::cin, line);) {
            const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.isEmpty())
                continue;
            if (words[0] == QLatin1String("quit"))
                break;
            const int reference = words.value(1).toInt();
            const int guest = words.value(2).toInt();
            const auto function = static_cast<TLockedByFunction>(words.value(3).toInt());
            int holder = 0;
            TLockedByFunction holderFunction = lbfChangeRes;
            try {
                if (words[0] == QLatin1String("unlock")) {
                    answer(TLockedReservationFX::ReservationDelete(reference, guest, function, &locks, user)
                               ? QStringLiteral("1")
                               : QStringLiteral("0"));
                    continue;
                }
                const TLockStatus status = words[0] == QLatin1String("linked")
                                               ? TLockedReservationMX::ReservationInsertLinked(
                                                   reference, guest, function, &locks, holder, holderFunction, user)
                                               : TLockedReservationFX::ReservationInsert(reference, guest, function,
                                                                                         &locks, holder, holderFunction,
                                                                                         user, true);
                answer(QStringLiteral("%1 %2 %3").arg(int(status)).arg(holder).arg(int(holderFunction)));
            } catch (const std::exception& e) {
                answer(QStringLiteral("error ") + QString::fromUtf8(e.what()));
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
