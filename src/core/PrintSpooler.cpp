#include "core/PrintSpooler.h"

#include "core/CupsPrintSpooler.h"

#include <atomic>

namespace {
std::atomic<TPrintSpooler*> installedSpooler{nullptr};
} // namespace

TPrintSpooler::~TPrintSpooler() = default;

TPrintSpooler& GetPrintSpooler()
{
    if (TPrintSpooler* spooler = installedSpooler.load())
        return *spooler;
    static TCupsPrintSpooler cups;
    return cups;
}

void SetPrintSpooler(TPrintSpooler* ASpooler)
{
    installedSpooler.store(ASpooler);
}
