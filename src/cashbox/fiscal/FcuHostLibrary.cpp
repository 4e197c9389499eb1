/*
 * Carries each library call as one request frame and one answer frame over a socket pair to a
 * child process. The three questions pack their arguments and go through Ask, which calls Start to
 * have a helper with the library loaded, then writes and waits. A readable answer leaves the
 * helper running for the next call. After a failed exchange Ended collects the process and resets
 * FPid and FChannel, so the next Ask starts afresh. FPid above 0 is the sign that a helper is in
 * use, and both fields must be set and cleared together.
 */
#include "cashbox/fiscal/FcuHostLibrary.h"

#include "cashbox/fiscal/FcuHostProtocol.h"
#include "core/Log.h"
#include "core/TrustedFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocale>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vendrix {

namespace {

// Guards programOverride, which is shared by all objects of the process.
std::mutex programLock;
QString programOverride;

QString Tr(const char* AText)
{
    return QCoreApplication::translate("TFcuHostLibrary", AText);
}

// A request's texts, one after the other.
QByteArray Texts(std::initializer_list<QString> ATexts)
{
    // The texts carry a length but no name, so the helper must take them in the order they are
    // listed by the caller.
    QByteArray request;
    for (const QString& text : ATexts)
        FcuHost::PutText(request, text);
    return request;
}

// The helper's end, waited for at most AMilliseconds; nothing when it still runs.
bool Reap(pid_t APid, int& AStatus, int AMilliseconds)
{
    QDeadlineTimer deadline(AMilliseconds);
    for (;;) {
        // WNOHANG returns at once, so the loop can watch the deadline. An error other than EINTR
        // also ends the wait, since there is then no child left to wait for; AStatus keeps the
        // caller's value in that case.
        const pid_t done = ::waitpid(APid, &AStatus, WNOHANG);
        if (done == APid || (done < 0 && errno != EINTR))
            return true;
        // Tested after waitpid, so a helper that has already ended is found even when the time is
        // used up.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
}

} // namespace

// The helper's path is settled here: a later SetProgram does not change an existing object. No
// process is started yet.
TFcuHostLibrary::TFcuHostLibrary(const QString& AFileName, const QString& AProgram)
    : FFileName(AFileName), FProgram(AProgram.isEmpty() ? Program() : AProgram)
{
}

TFcuHostLibrary::~TFcuHostLibrary()
{
    Stop();
}

QString TFcuHostLibrary::Program()
{
    {
        std::lock_guard lock(programLock);
        if (!programOverride.isEmpty())
            return programOverride;
    }
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vendrix-fcu-host");
}

void TFcuHostLibrary::SetProgram(const QString& AProgram)
{
    std::lock_guard lock(programLock);
    programOverride = AProgram;
}

void TFcuHostLibrary::SetTimeOut(int AMilliseconds)
{
    // At least 1, because ReadFrame takes a negative time as no deadline at all, which would let a
    // hanging library block the till. The field is atomic, so it can be set while another thread
    // reads it.
    FTimeOut = std::max(1, AMilliseconds);
}

bool TFcuHostLibrary::Load(QString& AError)
{
    QString reason;
    if (TrustedFile(FFileName, OwnOrRootFile(), reason).isEmpty()) {
        // The text is looked up under the context of TFcuSharedLibrary, not under the one Tr uses.
        AError = QCoreApplication::translate("TFcuSharedLibrary", "The fiscal unit library %1 is refused: %2")
                     .arg(FFileName, reason);
        Log().Add(letError, QStringLiteral("TFcuHostLibrary.Load"), AError);
        return false;
    }
    return Start(AError);
}

bool TFcuHostLibrary::Start(QString& AError)
{
    // This does not ask whether the process is still alive; one that has died is noticed when the
    // exchange in Ask fails.
    if (FPid > 0)
        return true;
    QString reason;
    const QString program = TrustedFile(FProgram, TTrustedFileRule{::geteuid(), true}, reason);
    if (program.isEmpty()) {
        AError = Tr("The helper program of the fiscal control unit %1 cannot be started: %2").arg(FProgram, reason);
        Log().Add(letError, QStringLiteral("TFcuHostLibrary.Start"), AError);
        return false;
    }
    int pair[2];
    // Both ends close on exec, so the helper does not inherit the till's end. If it did, it would
    // hold its own channel open and not see it close when Stop closes it here.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        AError = Tr("The helper program of the fiscal control unit %1 cannot be started: %2")
                     .arg(program, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The helper gets its end as standard input and output; the duplicated descriptors do not
    // carry the close-on-exec flag and survive the start.
    posix_spawn_file_actions_adddup2(&actions, pair[1], 0);
    posix_spawn_file_actions_adddup2(&actions, pair[1], 1);
    const QByteArray path = QFile::encodeName(program);
    char* argv[] = {const_cast<char*>(path.constData()), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, path.constData(), &actions, nullptr, argv, environ);
    // The helper's end is closed here as well, on success and failure: while the till held a copy,
    // the end of the helper would not show as a closed channel when reading.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pair[1]);
    // posix_spawn returns the error number itself, so the message is made from spawned and not
    // from errno.
    if (spawned != 0) {
        ::close(pair[0]);
        AError = Tr("The helper program of the fiscal control unit %1 cannot be started: %2")
                     .arg(program, QString::fromLocal8Bit(std::strerror(spawned)));
        Log().Add(letError, QStringLiteral("TFcuHostLibrary.Start"), AError);
        return false;
    }
    // From here on the object owns the process and the channel. A failure below must pass through
    // Ended or Stop, or the next Start would take the leftover FPid for a loaded helper.
    FPid = pid;
    FChannel = pair[0];
    QByteArray request;
    FcuHost::PutText(request, FFileName);
    FcuHost::TFrame answer;
    if (!FcuHost::WriteFrame(FChannel, FcuHost::kLoad, request)
        || FcuHost::ReadFrame(FChannel, answer, FTimeOut) != FcuHost::TReadResult::Frame
        || answer.Kind != FcuHost::kLoaded || answer.Payload.isEmpty()) {
        // Ended is more than the message's last part: it also ends the helper and closes the
        // channel.
        AError = Tr("The fiscal control unit's library %1 could not be loaded: %2").arg(FFileName, Ended());
        Log().Add(letError, QStringLiteral("TFcuHostLibrary.Start"), AError);
        return false;
    }
    // The first byte tells whether the library was loaded; with any value but 1 the reason follows
    // as a text from offset 1. The payload is known not to be empty from the test above.
    if (answer.Payload.at(0) != 1) {
        int offset = 1;
        AError = FcuHost::TakeText(answer.Payload, offset).value_or(QString());
        Stop();
        return false;
    }
    return true;
}

void TFcuHostLibrary::Stop()
{
    // The channel is closed before the wait, as that is what tells the helper to end; the other
    // way round a healthy helper would use up the 500 ms and be killed. With both fields at -1
    // nothing happens, so a second call does no harm.
    if (FChannel >= 0)
        ::close(FChannel);
    FChannel = -1;
    if (FPid > 0) {
        int status = 0;
        // The helper ends when its channel closes; one that does not is ended.
        if (!Reap(FPid, status, 500)) {
            ::kill(FPid, SIGKILL);
            // Even a killed process must be waited for, or it stays behind as a zombie.
            Reap(FPid, status, 5000);
        }
    }
    FPid = -1;
}

QString TFcuHostLibrary::Ended()
{
    // In contrast to Stop, the wait comes before the channel is closed, so a helper that crashed
    // can show its own end: "signal 11" with the signal's name, or "exit code 3". One still
    // running after 200 ms is killed and reported as "stopped". Without a process the text is
    // empty.
    QString what;
    if (FPid > 0) {
        int status = 0;
        if (!Reap(FPid, status, 200)) {
            ::kill(FPid, SIGKILL);
            Reap(FPid, status, 5000);
            what = QStringLiteral("stopped");
        } else if (WIFSIGNALED(status)) {
            what = QStringLiteral("signal %1 (%2)")
                       .arg(WTERMSIG(status))
                       .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(status))));
        } else if (WIFEXITED(status)) {
            what = QStringLiteral("exit code %1").arg(WEXITSTATUS(status));
        }
    }
    if (FChannel >= 0)
        ::close(FChannel);
    FChannel = -1;
    FPid = -1;
    return what;
}

bool TFcuHostLibrary::Ask(char AKind, const QByteArray& APayload, TFCUResponse& AResponse, int& AResult)
{
    AResponse = TFCUResponse();
    // Every refusal keeps this option; a readable answer replaces the whole response, including
    // it.
    AResponse.RetryOption = CallSupport;
    // Stays false when Start fails, as the request was not sent then and the unit cannot have
    // registered anything.
    FUnanswered = false;
    QString error;
    if (!Start(error)) {
        AResponse.ErrorText.Assign(error.left(255));
        return false;
    }
    FcuHost::TFrame answer;
    // A failed write counts as a closed channel, so it ends in the message about an unexpected end
    // without waiting for an answer.
    const bool written = FcuHost::WriteFrame(FChannel, AKind, APayload);
    const FcuHost::TReadResult read = written ? FcuHost::ReadFrame(FChannel, answer, FTimeOut)
                                              : FcuHost::TReadResult::Closed;
    QString refusal;
    if (read == FcuHost::TReadResult::TimedOut) {
        // Three significant digits in the user's locale: 20000 ms is shown as 20, 1500 ms as 1.5
        // or 1,5.
        refusal = Tr("The fiscal control unit's library did not answer within %1 seconds and was stopped; "
                     "the registration is refused.")
                      .arg(QLocale().toString(FTimeOut / 1000.0, 'g', 3));
    } else if (read == FcuHost::TReadResult::Frame && answer.Kind == FcuHost::kAnswer) {
        if (const std::optional<TFCUResponse> response = FcuHost::ReadAnswer(answer.Payload, AResult)) {
            AResponse = *response;
            return true;
        }
        refusal = Tr("The fiscal control unit's library gave an answer that cannot be read; "
                     "the registration is refused.");
    } else if (read == FcuHost::TReadResult::Frame || read == FcuHost::TReadResult::Malformed) {
        refusal = Tr("The fiscal control unit's library gave an answer that cannot be read; "
                     "the registration is refused.");
    } else {
        refusal = Tr("The fiscal control unit's library ended unexpectedly; the registration is refused.");
    }
    // The helper is ended after a timeout or an unreadable answer too, though it may still be
    // alive. Frames carry no request number, so a late answer left in the channel would be taken
    // for the answer to the next request.
    const QString end = Ended();
    FUnanswered = true;
    AResponse.ErrorText.Assign(refusal.left(255));
    Log().Add(letError, QStringLiteral("TFcuHostLibrary.Ask"),
              QStringLiteral("%1 (%2; helper: %3)").arg(refusal, FFileName, end));
    return false;
}

bool TFcuHostLibrary::IsFiscalControlUnitReady(TFCUResponse& AResponse, const QString& ACS, const QString& AOrgNo,
                                               const QString& ACashRegisterMarking)
{
    int result = 0;
    // The assignment runs only after a readable answer, and the call's result then overrides the
    // Success flag inside the record.
    return Ask(FcuHost::kReady, Texts({ACS, AOrgNo, ACashRegisterMarking}), AResponse, result)
           && (AResponse.Success = result != 0);
}

bool TFcuHostLibrary::RegisterBillWithFCU(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData)
{
    // The bill goes as its raw bytes behind the text, so the helper must be built with the same
    // layout of TFCUBillData.
    const QByteArray request = Texts({ACS}) + QByteArray(reinterpret_cast<const char*>(&AData), int(sizeof AData));
    int result = 0;
    return Ask(FcuHost::kRegister, request, AResponse, result) && (AResponse.Success = result != 0);
}

TReceiptHeld TFcuHostLibrary::FindBillInFCU(TFCUResponse& AResponse, const QString& ACS, const QString& ATillId,
                                            const QString& ABillNo)
{
    int result = 0;
    // No answer says nothing about the receipt, so it must not be reported as NotHeld.
    if (!Ask(FcuHost::kFind, Texts({ACS, ATillId, ABillNo}), AResponse, result))
        return TReceiptHeld::Failed;
    AResponse.Success = result == 1;
    // Any other number, such as -1 or 2, counts as Failed, so an unknown result is not mistaken
    // for a receipt the unit lacks.
    return result == 1    ? TReceiptHeld::Held
           : result == 0  ? TReceiptHeld::NotHeld
           : result == -2 ? TReceiptHeld::NoQuestion
                          : TReceiptHeld::Failed;
}

} // namespace vendrix
