#include "core/platform/CrashHandler.h"

#include "core/ErrorReport.h"
#include "core/Folders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <ucontext.h>
#include <mutex>
#include <unistd.h>
#include <vector>
#include <algorithm>

namespace vendrix {

namespace {

constexpr int FatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Prepared at installation: a signal handler may not allocate.
char CrashFolderPath[2048];
std::atomic<bool> InFatalHandler{false};

const QString CrashFilePrefix = QStringLiteral("crash-");
const QString CallStackHeading = QStringLiteral("Call Stack:");

// Async-signal-safe output helpers.
void WriteAll(int AFd, const char* AText, size_t ALength)
{
    while (ALength > 0) {
        const ssize_t n = write(AFd, AText, ALength);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        AText += n;
        ALength -= size_t(n);
    }
}

void WriteText(int AFd, const char* AText)
{
    WriteAll(AFd, AText, strlen(AText));
}

// Decimal digits of value into buffer (at least 21 bytes); gives the start.
char* Digits(long long AValue, char* ABuffer, size_t ASize)
{
    char* p = ABuffer + ASize - 1;
    *p = '\0';
    const bool negative = AValue < 0;
    unsigned long long magnitude = negative ? 0ULL - (unsigned long long)AValue : (unsigned long long)AValue;
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (negative)
        *--p = '-';
    return p;
}

void WriteNumber(int AFd, long long AValue)
{
    char buffer[24];
    WriteText(AFd, Digits(AValue, buffer, sizeof buffer));
}

const char* SignalText(int ASig)
{
    switch (ASig) {
    case SIGSEGV:
        return "SIGSEGV: Segmentation fault";
    case SIGBUS:
        return "SIGBUS: Bus error";
    case SIGILL:
        return "SIGILL: Illegal instruction";
    case SIGFPE:
        return "SIGFPE: Arithmetic exception";
    case SIGABRT:
        return "SIGABRT: Aborted";
    default:
        return "Fatal signal";
    }
}

// <folder>crash-<pid>.txt into path; false when it does not fit.
bool CrashFilePath(char* APath, size_t ASize)
{
    char pid[24];
    const char* digits = Digits(getpid(), pid, sizeof pid);
    const size_t folder = strlen(CrashFolderPath);
    const size_t need = folder + 6 + strlen(digits) + 5;
    if (folder == 0 || need >= ASize)
        return false;
    memcpy(APath, CrashFolderPath, folder);
    memcpy(APath + folder, "crash-", 6);
    memcpy(APath + folder + 6, digits, strlen(digits));
    memcpy(APath + folder + 6 + strlen(digits), ".txt", 5);
    return true;
}

// The crash file: the message, the process, the time (seconds since the epoch), then
// the call stack. Only async-signal-safe calls.
void WriteCrashFile(const char* APath, const char* AMessage, void* const* AFrames, int ACount)
{
    const int fd = open(APath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    WriteText(fd, AMessage);
    WriteText(fd, "\nProcess: ");
    WriteNumber(fd, getpid());
    WriteText(fd, "\nTime: ");
    WriteNumber(fd, (long long)time(nullptr));
    WriteText(fd, "\nCall Stack:\n");
    backtrace_symbols_fd(AFrames, ACount, fd);
    close(fd);
}

// A call through a bad pointer (a freed object's virtual functions, a null
// function) faults on fetching the first instruction at that address. No
// unwinder knows the address, so the stack read from the signal ended there, one
// frame deep. While the stack is read, the interrupted context stands at the
// caller instead (the return address the call left on the stack), and the
// unwinder reads on from it; the context is put back afterwards.
class TCallerOfABadAddress {
public:
    TCallerOfABadAddress(int ASig, const siginfo_t* AInfo, void* AContext)
    {
        // Only a fault the processor raised (not a signal sent) has an address.
        if ((ASig != SIGSEGV && ASig != SIGBUS) || !AInfo || AInfo->si_code <= 0 || !AContext)
            return;
        auto* context = static_cast<ucontext_t*>(AContext);
#if defined(__x86_64__)
        greg_t& pc = context->uc_mcontext.gregs[REG_RIP];
        greg_t& sp = context->uc_mcontext.gregs[REG_RSP];
        if (AInfo->si_addr != reinterpret_cast<void*>(pc))
            return;
        FPc = &pc;
        FSp = &sp;
        FOldPc = pc;
        FOldSp = sp;
        pc = *reinterpret_cast<const greg_t*>(sp);
        sp += sizeof(greg_t);
#elif defined(__aarch64__)
        auto& pc = context->uc_mcontext.pc;
        if (AInfo->si_addr != reinterpret_cast<void*>(pc))
            return;
        FArmPc = &pc;
        FOldArmPc = pc;
        pc = context->uc_mcontext.regs[30];
#endif
    }
    ~TCallerOfABadAddress()
    {
#if defined(__x86_64__)
        if (FPc) {
            *FPc = FOldPc;
            *FSp = FOldSp;
        }
#elif defined(__aarch64__)
        if (FArmPc)
            *FArmPc = FOldArmPc;
#endif
    }
    TCallerOfABadAddress(const TCallerOfABadAddress&) = delete;
    TCallerOfABadAddress& operator=(const TCallerOfABadAddress&) = delete;

private:
#if defined(__x86_64__)
    greg_t* FPc = nullptr;
    greg_t* FSp = nullptr;
    greg_t FOldPc = 0;
    greg_t FOldSp = 0;
#elif defined(__aarch64__)
    decltype(mcontext_t::pc)* FArmPc = nullptr;
    decltype(mcontext_t::pc) FOldArmPc = 0;
#endif
};

QString FatalMessage(int ASig)
{
    return QStringLiteral("Fatal signal %1 (%2)").arg(ASig).arg(QString::fromLatin1(SignalText(ASig)));
}

void OnFatalSignal(int ASig, siginfo_t* AInfo, void* AContext)
{
    // A second fault while reporting the first ends the process at once.
    if (InFatalHandler.exchange(true)) {
        signal(ASig, SIG_DFL);
        raise(ASig);
        return;
    }
    const TCallerOfABadAddress caller(ASig, AInfo, AContext);
    void* frames[64];
    const int count = backtrace(frames, 64);
    char path[sizeof CrashFolderPath + 64];
    const bool haveFile = CrashFilePath(path, sizeof path);
    if (haveFile) {
        char message[96] = "Fatal signal ";
        char number[24];
        strcat(message, Digits(ASig, number, sizeof number));
        strcat(message, " (");
        strcat(message, SignalText(ASig));
        strcat(message, ")");
        WriteCrashFile(path, message, frames, count);
    }
    // The full report needs the heap and the database; a process that hangs in it
    // is ended by the alarm and its crash file stays for the next start.
    alarm(15);
    const bool stored = TMadExceptDebugHandler::ReportFatal(FatalMessage(ASig),
                                                            TMadExceptDebugHandler::CurrentCallStack(1));
    if (stored && haveFile)
        unlink(path);
    signal(ASig, SIG_DFL);
    raise(ASig);
}

void OnTerminate()
{
    static std::atomic<bool> reported{false};
    if (!reported.exchange(true)) {
        const std::exception_ptr current = std::current_exception();
        const QString message = current ? QStringLiteral("Unhandled exception: ") + TExceptionInfo::Of(current).Message
                                        : QStringLiteral("std::terminate called without an active exception");
        const QStringList stack = TMadExceptDebugHandler::CurrentCallStack(1);
        if (!TMadExceptDebugHandler::ReportFatal(message, stack)) {
            char path[sizeof CrashFolderPath + 64];
            if (CrashFilePath(path, sizeof path)) {
                QFile file(QString::fromLocal8Bit(path));
                // A crash report tells what the program held: its owner's only.
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
                    file.write((message + QStringLiteral("\nProcess: %1\nTime: %2\n").arg(getpid()).arg(time(nullptr))
                                + CallStackHeading + QLatin1Char('\n') + stack.join(QLatin1Char('\n'))
                                + QLatin1Char('\n'))
                                   .toUtf8());
                }
            }
        }
    }
    // The abort that follows is reported already.
    signal(SIGABRT, SIG_DFL);
    std::abort();
}

// The stack for a fatal signal must not be the one that overflowed.
void InstallAlternateStack()
{
    static std::vector<char> stack(std::max<size_t>(SIGSTKSZ, 64 * 1024));
    stack_t alternate{};
    alternate.ss_sp = stack.data();
    alternate.ss_size = stack.size();
    sigaltstack(&alternate, nullptr);
}

} // namespace

namespace TCrashHandler {

QString CrashFolder()
{
    return VendrixDataFolder() + QStringLiteral("/logs/crash/");
}

void Install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const QString folder = CrashFolder();
        MakePrivateFolder(folder);
        const QByteArray path = QFile::encodeName(folder);
        if (size_t(path.size()) < sizeof CrashFolderPath)
            memcpy(CrashFolderPath, path.constData(), size_t(path.size()) + 1);
        // The first backtrace loads its unwinder; that must not happen in a handler.
        void* warm[2];
        backtrace(warm, 2);
        InstallAlternateStack();
        struct sigaction action {};
        action.sa_sigaction = &OnFatalSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (int sig : FatalSignals)
            sigaction(sig, &action, nullptr);
        std::set_terminate(&OnTerminate);
    });
}

int StorePendingCrashReports()
{
    QDir folder(CrashFolder());
    int stored = 0;
    const QStringList files = folder.entryList({CrashFilePrefix + QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        // A file of a process that still runs is its own business.
        const qint64 pid = name.mid(CrashFilePrefix.size()).section(QLatin1Char('.'), 0, 0).toLongLong();
        if (pid == QCoreApplication::applicationPid())
            continue;
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        file.close();
        QString message = lines.value(0);
        QStringList stack;
        bool inStack = false;
        for (const QString& line : lines.mid(1)) {
            if (inStack) {
                if (!line.isEmpty())
                    stack << line;
            } else if (line == CallStackHeading) {
                inStack = true;
            } else if (line.startsWith(QLatin1String("Time: "))) {
                const QDateTime when = QDateTime::fromSecsSinceEpoch(line.mid(6).toLongLong());
                message += QStringLiteral("\nThe program ended at %1.").arg(when.toString(Qt::ISODate));
            } else if (line.startsWith(QLatin1String("Process: "))) {
                message += QLatin1Char('\n') + line;
            }
        }
        if (TMadExceptDebugHandler::ReportFatal(message, stack)) {
            folder.remove(name);
            ++stored;
        }
    }
    return stored;
}

void ReportUnhandledException(std::exception_ptr AException) noexcept
{
    try {
        const QCoreApplication* app = QCoreApplication::instance();
        const bool mainThread = app && QThread::currentThread() == app->thread();
        TMadExceptDebugHandler::UnhandledException(TExceptionInfo::Of(AException), mainThread);
    } catch (...) {
    }
}

} // namespace TCrashHandler

} // namespace vendrix
