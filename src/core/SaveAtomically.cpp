#include "core/SaveAtomically.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vendrix {

namespace {

const char* const kDiskFull = QT_TRANSLATE_NOOP("TAtomicFile", "the disk is full");

// Closes AFd, and says with the error number why it failed (0 when it did not).
int Closed(int AFd)
{
    return ::close(AFd) == 0 || errno == EINTR ? 0 : errno;
}

// Flushes the folder's entries, so that the rename outlives a power cut.
void SyncFolder(const QString& AFolder)
{
    const int fd = ::open(QFile::encodeName(AFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

QString SaveFailureCause(int AErrno)
{
    switch (AErrno) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("TAtomicFile", kDiskFull);
    default:
        return QString::fromLocal8Bit(std::strerror(AErrno));
    }
}

TAtomicFile::TAtomicFile(const QString& AFileName, int APermissions)
    : FFileName(QFileInfo(AFileName).absoluteFilePath()), FPermissions(APermissions)
{
}

TAtomicFile::~TAtomicFile()
{
    if (FFd >= 0)
        Cancel();
}

bool TAtomicFile::Open()
{
    if (FFd >= 0)
        return true;
    const QFileInfo target(FFileName);
    // The temporary file lies beside the named one, so that the rename stays on
    // one file system; a hidden name keeps it out of the user's file lists.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = target.absoluteDir().filePath(
            QStringLiteral(".%1.%2.part")
                .arg(target.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        FFd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     FPermissions >= 0 ? 0600 : 0666);
        if (FFd >= 0) {
            FTemporary = name;
            break;
        }
        if (errno != EEXIST) {
            Failed(errno);
            return false;
        }
    }
    if (FFd < 0) {
        Failed(EEXIST);
        return false;
    }
    // A file saved over keeps who may read it (a link in its place is replaced,
    // and what it points to is neither read nor changed).
    struct stat old {};
    if (FPermissions >= 0)
        (void)::fchmod(FFd, mode_t(FPermissions));
    else if (::lstat(QFile::encodeName(FFileName).constData(), &old) == 0 && S_ISREG(old.st_mode))
        (void)::fchmod(FFd, old.st_mode & 07777);
    FCause.clear();
    FErrno = 0;
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return true;
}

qint64 TAtomicFile::readData(char*, qint64)
{
    return -1;
}

qint64 TAtomicFile::writeData(const char* AData, qint64 ASize)
{
    if (FFd < 0 || FErrno != 0 || !FCause.isEmpty())
        return -1;
    qint64 written = 0;
    while (written < ASize) {
        const ssize_t n = ::write(FFd, AData + written, size_t(ASize - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Failed(n < 0 ? errno : ENOSPC);
            return -1;
        }
        written += n;
    }
    return written;
}

bool TAtomicFile::Commit()
{
    if (FFd < 0)
        return false;
    if (FErrno == 0 && FCause.isEmpty()) {
        // Space the file system promised may be found missing only now.
        while (::fsync(FFd) != 0) {
            if (errno != EINTR) {
                Failed(errno);
                break;
            }
        }
    }
    const int closed = Closed(FFd);
    FFd = -1;
    QIODevice::close();
    if (FErrno == 0 && FCause.isEmpty() && closed != 0)
        Failed(closed);
    if (FErrno == 0 && FCause.isEmpty()
        && ::rename(QFile::encodeName(FTemporary).constData(), QFile::encodeName(FFileName).constData()) != 0)
        Failed(errno);
    if (FErrno != 0 || !FCause.isEmpty()) {
        Remove();
        return false;
    }
    FTemporary.clear();
    SyncFolder(QFileInfo(FFileName).absolutePath());
    return true;
}

void TAtomicFile::Cancel(const QString& ACause)
{
    if (!ACause.isEmpty() && FCause.isEmpty())
        FCause = ACause;
    if (FFd >= 0) {
        ::close(FFd);
        FFd = -1;
        QIODevice::close();
    }
    Remove();
}

void TAtomicFile::Failed(int AErrno)
{
    if (FErrno != 0 || !FCause.isEmpty())
        return;
    FErrno = AErrno;
    FCause = SaveFailureCause(AErrno);
    setErrorString(FCause);
}

void TAtomicFile::Remove()
{
    if (!FTemporary.isEmpty())
        ::unlink(QFile::encodeName(FTemporary).constData());
    FTemporary.clear();
}

bool SaveAtomically(const QString& AFileName, const QByteArray& AData, QString* ACause)
{
    TAtomicFile file(AFileName);
    const bool saved = file.Open() && file.write(AData) == AData.size() && file.Commit();
    if (!saved) {
        file.Cancel();
        if (ACause)
            *ACause = file.Cause();
    }
    return saved;
}

} // namespace vendrix
