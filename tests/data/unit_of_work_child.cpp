// A program that starts a unit of work, writes into it and then waits to be killed:
// the tests kill it with SIGKILL and check that nothing of its work remains.
//
//   unit_of_work_child <connection string>

#include "data/DbState.h"
#include "data/StatePool.h"
#include "data/XState.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    GetStateCollection()->Init(ptNormal, QString::fromUtf8(argv[1]));
    TDbState* state = TXState::Get(QStringLiteral("Child.Work"));
    for (int i = 0; i < 100; ++i)
        state->Execute(QStringLiteral("INSERT INTO T (Id, Name) VALUES (%1, 'child')").arg(1000 + i));
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}
