// A till in a process of its own for the customer lock tests, locking customers
// as the test tells it on standard input, one command a line, one answer a line:
//
//   customer_lock_peer <connection string> <user number> <user name>
//
//   lock <customer>    -> "1" when taken, else "0 <the message shown>" (line breaks as "|")
//   unlock <customer>  -> "ok"
//   quit
//
// It says "ready" once its state pool is open.

#include "customers/locks/LockedCustomersFX.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "support/RecordingPrompter.h"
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
        TRecordingPrompter prompter;
        TDialog::SetPrompter(&prompter);
        answer(QStringLiteral("ready"));
        for (std::string line; std::getline(std::cin, line);) {
            const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.isEmpty())
                continue;
            if (words[0] == QLatin1String("quit"))
                break;
            const int customer = words.value(1).toInt();
            if (words[0] == QLatin1String("unlock")) {
                TLockedCustomersFX::Unlock(customer);
                answer(QStringLiteral("ok"));
                continue;
            }
            prompter.Messages.clear();
            bool error = false;
            if (TLockedCustomersFX::LockCustomer(TXState::GetDefaultState(), true, customer, user, args[3], error))
                answer(QStringLiteral("1"));
            else
                answer(QStringLiteral("0 ")
                       + prompter.Messages.join(QLatin1Char('|')).replace(QStringLiteral("\r\n"), QStringLiteral("|")));
        }
        TDialog::SetPrompter(nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
