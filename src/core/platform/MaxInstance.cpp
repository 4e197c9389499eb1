#include "core/platform/MaxInstance.h"

#include "core/ApplicationEnd.h"
#include "core/Folders.h"
#include "core/platform/ModuleChannel.h"
#include "core/platform/ModuleRegistry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QUuid>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vendrix {

TMaxInstance::TMaxInstance(QObject* AOwner) : QObject(AOwner), SemName(QUuid::createUuid().toString()) {}

TMaxInstance::~TMaxInstance()
{
    FreeSem();
}

QString TMaxInstance::SlotFolder()
{
    const QString runtime = VendrixRuntimeFolder();
    if (runtime.isEmpty())
        return {};
    return runtime + QStringLiteral("/instances/") + LoginSessionId();
}

int TMaxInstance::GetSem()
{
    FreeSem();
    FErrorCode = 0;
    if (MaxInstances < 1)
        return Failed(EINVAL); // a limit of no copy at all cannot be kept
    const QString folder = SlotFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return Failed(EACCES);
    ::chmod(QFile::encodeName(folder).constData(), 0700);

    QDeadlineTimer deadline(TimeOut);
    for (;;) {
        const int result = TryTakeSlot(folder);
        if (result != WaitTimeout)
            return result;
        if (deadline.hasExpired())
            break;
        QThread::msleep(qMin<qint64>(10, qMax<qint64>(1, deadline.remainingTime())));
    }
    if (OnTooMany)
        OnTooMany();
    if (BringToFront && !Terminal.isEmpty()) {
        const TModuleWindow running = TModuleRegistry::Read(Terminal, Title);
        if (!running.Channel.isEmpty())
            TModuleChannel::ActivateAt(running.Channel);
    }
    if (AutoKill)
        TApplicationEnd::Terminate();
    return WaitTimeout;
}

int TMaxInstance::TryTakeSlot(const QString& AFolder)
{
    const QString base = AFolder + u'/' + SafeFileName(SemName);
    for (int slot = 1; slot <= MaxInstances; ++slot) {
        const QByteArray path = QFile::encodeName(base + QStringLiteral(".%1.slot").arg(slot));
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return Failed(errno);
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            FSlotFd = fd;
            FSemHeld = true;
            return WaitObject0;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK)
            return Failed(error);
    }
    return WaitTimeout;
}

int TMaxInstance::Failed(int AErrorCode)
{
    FErrorCode = AErrorCode;
    if (OnSemFailure)
        OnSemFailure();
    if (AutoKill)
        TApplicationEnd::Terminate();
    return WaitFailed;
}

void TMaxInstance::FreeSem()
{
    FErrorCode = 0;
    if (FSlotFd >= 0 && ::close(FSlotFd) != 0)
        FErrorCode = errno;
    FSlotFd = -1;
    FSemHeld = false;
}

} // namespace vendrix
