#include "core/platform/PrintSpooler.h"

#include "core/platform/CupsPrintSpooler.h"
#include "core/ServicePoint.h"

#include <algorithm>

namespace vendrix {

namespace {
TServicePoint<TPrintSpooler*> installedSpooler("core: print spooler", TServicePoints::kStandInAnswers);
TServicePoint<TPrintWaitWindow> waitWindow("core: print wait window", "forms");
std::atomic<int> printTimeOut{-1};

// The running job of this thread: how long its calls have waited for the server
// so far, and how deep jobs nest.
thread_local qint64 jobWaited = 0;
thread_local int jobDepth = 0;
} // namespace

TPrintJobTime::TPrintJobTime()
{
    if (jobDepth++ == 0)
        jobWaited = 0;
}

TPrintJobTime::~TPrintJobTime()
{
    --jobDepth;
}

int TPrintJobTime::Remaining()
{
    if (jobDepth == 0)
        return PrintTimeOut();
    return int(std::max<qint64>(0, PrintTimeOut() - jobWaited));
}

void TPrintJobTime::Waited(qint64 AMilliseconds)
{
    if (jobDepth > 0)
        jobWaited += std::max<qint64>(0, AMilliseconds);
}

void SetPrintWaitWindow(TPrintWaitWindow AWindow)
{
    waitWindow.Install(std::move(AWindow));
}

TPrintWaitWindow PrintWaitWindow()
{
    return waitWindow.Get();
}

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
    return std::min(limit, kPrintTimeOutBound * 1000);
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
