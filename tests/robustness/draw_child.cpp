// Draws numbers from one series until it is killed, writing each number to
// standard output only after its draw was committed, one whole line per write.
//
//   draw_child <connection string>

#include "data/DbState.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"
#include "numbers/RegisterNumbers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    RegisterNumbers();
    try {
        GetStateCollection()->Init(ptNormal, QString::fromUtf8(argv[1]));
        for (;;) {
            TXStateGuard work(QStringLiteral("DrawChild.Draw"));
            work.State()->SetLockTimeOut(60000);
            const int number = TIdentityFX::GetNext(idtGlobalTransaction, 1, -1, -1, QDateTime(), work.State());
            work.Commit();
            const QByteArray line = QByteArray::number(number) + '\n';
            if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
                return 4;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
