/*
 * Hands out the installed print spooler, or one shared CUPS spooler while none is installed.
 */
#include "core/PrintSpooler.h"

#include "core/CupsPrintSpooler.h"
#include "core/ServicePoint.h"

namespace {
TServicePoint<TPrintSpooler*> installedSpooler("core: print spooler");
} // namespace

TPrintSpooler::~TPrintSpooler() = default;

TPrintSpooler& GetPrintSpooler()
{
    if (TPrintSpooler* spooler = installedSpooler.Get())
        return *spooler;
    // Built on the first call that gets here, then reused.
    static TCupsPrintSpooler cups;
    return cups;
}

void SetPrintSpooler(TPrintSpooler* ASpooler)
{
    installedSpooler.Install(ASpooler);
}
