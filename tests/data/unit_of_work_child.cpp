// A program that starts a unit of work, writes into it and then waits to be killed:
// the tests kill it with SIGKILL and check that nothing of its work remains.
//
//   unit_of_work_child <connection string>
//
// With "savepoints" it changes every row of T in one unit of work, once under a
// savepoint it keeps and once under one it undoes, commits and ends: as the first
// connection of its process it runs with the engine set as the program sets it.
//
//   unit_of_work_child <connection string> savepoints

#include "data/DbState.h"
#include "data/StatePool.h"
#include "data/XState.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    GetStateCollection()->Init(ptNormal, QString::fromUtf8(argv[1]));
    if (argc > 2 && qstrcmp(argv[2], "savepoints") == 0) {
        try {
            TXStateGuard work(QStringLiteral("Child.Savepoints"));
            TDbState* s = work.State();
            s->NestedTran().BeginTran();
            s->Execute(QStringLiteral("UPDATE T SET Name = 'kept'"));
            s->NestedTran().Commit();
            s->NestedTran().BeginTran();
            s->Execute(QStringLiteral("UPDATE T SET Name = 'undone'"));
            s->Execute(QStringLiteral("DELETE FROM T WHERE Id > 10"));
            s->NestedTran().Rollback();
            work.Commit();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        return 0;
    }
    TDbState* state = TXState::Get(QStringLiteral("Child.Work"));
    for (int i = 0; i < 100; ++i)
        state->Execute(QStringLiteral("INSERT INTO T (Id, Name) VALUES (%1, 'child')").arg(1000 + i));
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}
