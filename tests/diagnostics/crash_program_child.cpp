// The program's areas registered as its start registers them, on the database of
// the given connection string, then a call through a null function pointer a few
// calls deep, as a call on a freed window's functions ends:
//   crash_program_child <connection string>
// Its report goes to the error log of that database.

#include "app/CompositionRoot.h"
#include "core/platform/CrashHandler.h"
#include "data/StatePool.h"

#include <QCoreApplication>

namespace {

using TFunction = void (*)();
// Read at run time, so that the call is made and not left out.
volatile TFunction Freed = nullptr;

[[gnu::noinline]] void CallTheFreedWindow()
{
    Freed();
    asm volatile("");
}

[[gnu::noinline]] void CloseTheSale()
{
    CallTheFreedWindow();
    asm volatile("");
}

[[gnu::noinline]] void EndTheTill()
{
    CloseTheSale();
    asm volatile("");
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    TCrashHandler::Install();
    RegisterProgramAreas();
    GetStateCollection()->Init(ptNormal, app.arguments().value(1));
    EndTheTill();
    return 0;
}
