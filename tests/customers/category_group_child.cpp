// A program that creates category groups, each in a unit of work of its own, and
// writes each group's number to a file, one per line, for the test of several
// tills creating groups at once.
//
//   category_group_child <connection string> <count> <file>

#include "customers/categories/CategoryGroupFX.h"
#include "data/DbState.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "numbers/RegisterNumbers.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    RegisterNumbers();
    if (argc < 4)
        return 2;
    const QString connection = QString::fromUtf8(argv[1]);
    const int count = QByteArray(argv[2]).toInt();
    QFile file(QString::fromUtf8(argv[3]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 3;
    QTextStream out(&file);
    try {
        GetStateCollection()->Init(ptNormal, connection);
        TDbState* state = TXState::Get(QStringLiteral("CategoryGroupChild.Create"), nullptr, false);
        state->SetLockTimeOut(60000);
        for (int i = 0; i < count; ++i) {
            state->BeginTrans();
            const int number = TCategoryGroupFX::NewNumber(state);
            TCategoryGroupFX group(state);
            group.Insert();
            group.Properties().SetGroupNumber(number);
            group.Properties().SetGText(QStringLiteral("Group %1").arg(number));
            group.ExecSQL();
            state->Commit();
            out << number << '\n';
        }
        TXState::Drop(state, true);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
