#include "core/platform/PrintSpooler.h"

#include "core/platform/CupsPrintSpooler.h"
#include "core/ServicePoint.h"

#include <algorithm>

namespace vendrix {

namespace {
TServicePoint<TPrintSpooler*> installedSpooler("core: print spooler", TServicePoints::kStandInAnswers);
std::atomic<int> printTimeOut{-1};
} // namespace

int PrintTimeOut()
{
    int limit = printTimeOut.load();
    if (limit < 0) {
        bool ok = false;
        const int seconds = qEnvironmentVariableIntValue("ORVANTA_PRINT_TIMEOUT", &ok);
        // A till waits for the print server this long at most, however the
        // workstation is set: a bill's print never holds it up for minutes.
        limit = ok && seconds > 0 ? std::min(seconds, kPrintTimeOutBound) * 1000 : 5000;
        printTimeOut.store(limit);
    }
    return limit;
}

void SetPrintTimeOut(int AMilliseconds)
{
    printTimeOut.store(AMilliseconds);
}

TPrintSpooler::~TPrintSpooler() = default;

TPrintSpooler& GetPrintSpooler()
{
    if (TPrintSpooler* spooler = installedSpooler.Get())
        return *spooler;
    static TCupsPrintSpooler cups;
    return cups;
}

void SetPrintSpooler(TPrintSpooler* ASpooler)
{
    installedSpooler.Install(ASpooler);
}

} // namespace vendrix
