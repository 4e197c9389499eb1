/*
 * Turns a fatal signal, std::terminate or an escaped exception into an error report. Install
 * prepares the folder path, the alternate stack and the handlers while the process still runs
 * normally. On a fatal signal the handler first writes a small text file with plain system calls,
 * then tries the full report and deletes the file if that was stored. A file left behind is read
 * back by StorePendingCrashReports in a later process, so the writers and that parser must keep to
 * one line format.
 */
#include "core/CrashHandler.h"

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
#include <mutex>
#include <unistd.h>
#include <vector>
#include <algorithm>

namespace vendrix {

namespace {

constexpr int FatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Prepared at installation: a signal handler may not allocate.
char CrashFolderPath[2048];
// Set by the first fatal signal and never cleared; it is atomic because another thread may fault
// while the first one is still reporting.
std::atomic<bool> InFatalHandler{false};

// CrashFilePath and WriteCrashFile spell this prefix and the heading below as plain literals,
// since a QString is no use in a signal handler. Change both places together, or pending files are
// no longer found or their stack no longer read.
const QString CrashFilePrefix = QStringLiteral("crash-");
const QString CallStackHeading = QStringLiteral("Call Stack:");

// Async-signal-safe output helpers.
void WriteAll(int fd, const char* text, size_t length)
{
    // write may take only part of the text, so the loop moves on by what was taken. An interrupted
    // call is repeated; any other error ends the output silently, as there is nobody to tell.
    while (length > 0) {
        const ssize_t n = write(fd, text, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        length -= size_t(n);
    }
}

void WriteText(int fd, const char* text)
{
    WriteAll(fd, text, strlen(text));
}

// Decimal digits of value into buffer (at least 21 bytes); gives the start.
char* Digits(long long value, char* buffer, size_t size)
{
    // Filled from the end backwards, because the lowest digit comes out first. 21 bytes hold the
    // longest case: 19 digits, the sign and the closing zero.
    char* p = buffer + size - 1;
    *p = '\0';
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest long long, whose positive
    // counterpart does not exist as a signed value.
    unsigned long long magnitude = negative ? 0ULL - (unsigned long long)value : (unsigned long long)value;
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (negative)
        *--p = '-';
    return p;
}

void WriteNumber(int fd, long long value)
{
    char buffer[24];
    WriteText(fd, Digits(value, buffer, sizeof buffer));
}

const char* SignalText(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV: Segmentation fault";
    case SIGBUS: return "SIGBUS: Bus error";
    case SIGILL: return "SIGILL: Illegal instruction";
    case SIGFPE: return "SIGFPE: Arithmetic exception";
    case SIGABRT: return "SIGABRT: Aborted";
    default: return "Fatal signal";
    }
}

// <folder>crash-<pid>.txt into path; false when it does not fit.
bool CrashFilePath(char* path, size_t size)
{
    char pid[24];
    const char* digits = Digits(getpid(), pid, sizeof pid);
    const size_t folder = strlen(CrashFolderPath);
    // 6 is the length of "crash-", 5 that of ".txt" with its closing zero, which the last memcpy
    // brings along. An empty folder means that Install has not stored a path, so there is no file.
    const size_t need = folder + 6 + strlen(digits) + 5;
    if (folder == 0 || need >= size)
        return false;
    memcpy(path, CrashFolderPath, folder);
    memcpy(path + folder, "crash-", 6);
    memcpy(path + folder + 6, digits, strlen(digits));
    memcpy(path + folder + 6 + strlen(digits), ".txt", 5);
    return true;
}

// The crash file: the message, the process, the time (seconds since the epoch), then
// the call stack. Only async-signal-safe calls.
void WriteCrashFile(const char* path, const char* message, void* const* frames, int count)
{
    // Mode 0600 keeps the file readable by its owner only; O_TRUNC replaces a file left by an
    // earlier process with the same id.
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    WriteText(fd, message);
    WriteText(fd, "\nProcess: ");
    WriteNumber(fd, getpid());
    WriteText(fd, "\nTime: ");
    WriteNumber(fd, (long long)time(nullptr));
    WriteText(fd, "\nCall Stack:\n");
    // This variant writes straight to the descriptor; backtrace_symbols would allocate its result
    // with malloc, which may be the very thing that is broken.
    backtrace_symbols_fd(frames, count, fd);
    close(fd);
}

// Gives the same text that OnFatalSignal puts together by hand for the crash file, such as "Fatal
// signal 11 (SIGSEGV: Segmentation fault)", so a report reads alike whether stored now or at a
// later start.
QString FatalMessage(int sig)
{
    return QStringLiteral("Fatal signal %1 (%2)").arg(sig).arg(QString::fromLatin1(SignalText(sig)));
}

void OnFatalSignal(int sig, siginfo_t*, void*)
{
    // A second fault while reporting the first ends the process at once.
    if (InFatalHandler.exchange(true)) {
        signal(sig, SIG_DFL);
        raise(sig);
        return;
    }
    void* frames[64];
    const int count = backtrace(frames, 64);
    char path[sizeof CrashFolderPath + 64];
    const bool haveFile = CrashFilePath(path, sizeof path);
    if (haveFile) {
        // The longest text, 28 characters for SIGFPE, makes a message of fewer than 50 characters,
        // well within the buffer. Longer texts in SignalText must still fit here, as strcat does
        // not check.
        char message[96] = "Fatal signal ";
        char number[24];
        strcat(message, Digits(sig, number, sizeof number));
        strcat(message, " (");
        strcat(message, SignalText(sig));
        strcat(message, ")");
        WriteCrashFile(path, message, frames, count);
    }
    // The full report needs the heap and the database; a process that hangs in it
    // is ended by the alarm and its crash file stays for the next start.
    alarm(15);
    const bool stored = TMadExceptDebugHandler::ReportFatal(FatalMessage(sig),
                                                            TMadExceptDebugHandler::CurrentCallStack(1));
    // Once the report is stored the file would only lead to a second one at the next start; if
    // storing failed, the file is the only record.
    if (stored && haveFile)
        unlink(path);
    // Raising the signal again with its default action lets the process end by the original
    // signal, which the parent sees and which may leave a core dump. The signal is blocked while
    // its handler runs, so it takes effect on return.
    signal(sig, SIG_DFL);
    raise(sig);
}

void OnTerminate()
{
    // A second thread that terminates meanwhile skips the report and goes straight to the abort.
    static std::atomic<bool> reported{false};
    if (!reported.exchange(true)) {
        const std::exception_ptr current = std::current_exception();
        // There is no current exception when std::terminate was reached another way, for instance
        // by destroying a joinable std::thread.
        const QString message = current ? QStringLiteral("Unhandled exception: ")
                                              + TExceptionInfo::Of(current).Message
                                        : QStringLiteral("std::terminate called without an active exception");
        const QStringList stack = TMadExceptDebugHandler::CurrentCallStack(1);
        if (!TMadExceptDebugHandler::ReportFatal(message, stack)) {
            char path[sizeof CrashFolderPath + 64];
            if (CrashFilePath(path, sizeof path)) {
                QFile file(QString::fromLocal8Bit(path));
                // A crash report tells what the program held: its owner's only.
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
                    // The same line layout as WriteCrashFile, so StorePendingCrashReports reads
                    // both kinds of file.
                    file.write((message + QStringLiteral("\nProcess: %1\nTime: %2\n").arg(getpid()).arg(time(nullptr))
                                + CallStackHeading + QLatin1Char('\n') + stack.join(QLatin1Char('\n')) + QLatin1Char('\n'))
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
    // Static because the kernel keeps using this memory after the function returns; the vector
    // must never be resized. SIGSTKSZ can be small, hence the minimum of 64 KiB for the reporting
    // work.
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
        // A path that does not fit leaves CrashFolderPath empty; the handlers then skip the file
        // and still try the report.
        if (size_t(path.size()) < sizeof CrashFolderPath)
            memcpy(CrashFolderPath, path.constData(), size_t(path.size()) + 1);
        // The first backtrace loads its unwinder; that must not happen in a handler.
        void* warm[2];
        backtrace(warm, 2);
        InstallAlternateStack();
        struct sigaction action {};
        action.sa_sigaction = &OnFatalSignal;
        // SA_ONSTACK selects the alternate stack. SA_RESETHAND restores the default action on
        // entry, so the same signal arriving again ends the process; a different fatal signal is
        // caught by InFatalHandler.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        // Installed after the path, the warm-up and the stack, since a signal may arrive as soon
        // as its handler is set.
        for (int sig : FatalSignals)
            sigaction(sig, &action, nullptr);
        std::set_terminate(&OnTerminate);
    });
}

int StorePendingCrashReports()
{
    QDir folder(CrashFolder());
    int stored = 0;
    const QStringList files =
        folder.entryList({CrashFilePrefix + QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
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
        // Before the heading, the time becomes a readable date in the message and the process line
        // is added as it is; after the heading, each line that is not empty is a stack frame.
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
        // A file is removed only once its report is stored; otherwise it stays and the next call
        // tries it again.
        if (TMadExceptDebugHandler::ReportFatal(message, stack)) {
            folder.remove(name);
            ++stored;
        }
    }
    return stored;
}

void ReportUnhandledException(std::exception_ptr AException) noexcept
{
    // Nothing may leave a noexcept function: an exception thrown while reporting would call
    // std::terminate, so it is dropped here.
    try {
        const QCoreApplication* app = QCoreApplication::instance();
        // Without an application object no thread counts as the main thread.
        const bool mainThread = app && QThread::currentThread() == app->thread();
        TMadExceptDebugHandler::UnhandledException(TExceptionInfo::Of(AException), mainThread);
    } catch (...) {
    }
}

} // namespace TCrashHandler

} // namespace vendrix
