#pragma once
// A small file system of the test's own, filled but for a few bytes: a tmpfs of
// 256 KiB mounted on a folder of a temporary folder, and a filler file that takes
// all its space but AFree bytes. Mounting needs root (as the machines that run the
// suite give); elsewhere SkipReason() says why there is none, for GTEST_SKIP.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vendrix {

class TFullDisk {
public:
    explicit TFullDisk(qint64 AFree = 0)
    {
        if (!FScratch.isValid()) {
            FSkip = QStringLiteral("no temporary folder: %1").arg(FScratch.errorString());
            return;
        }
        FPath = FScratch.filePath(QStringLiteral("disk"));
        QDir().mkpath(FPath);
        if (::mount("vendrix-test", QFile::encodeName(FPath).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=256k,mode=0755")
            != 0) {
            FSkip = QStringLiteral("a small file system cannot be mounted here (%1): the test needs root")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        FMounted = true;
        // Everything, then AFree back.
        const QByteArray filler = QFile::encodeName(FillerName());
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const QByteArray block(4096, 'f');
        qint64 size = 0;
        for (ssize_t n = 0; (n = ::write(fd, block.constData(), size_t(block.size()))) > 0;)
            size += n;
        if (AFree > 0 && ::ftruncate(fd, std::max<qint64>(0, size - AFree)) != 0)
            FSkip = QStringLiteral("the filler cannot give space back");
        ::close(fd);
    }
    ~TFullDisk()
    {
        if (FMounted)
            ::umount2(QFile::encodeName(FPath).constData(), MNT_DETACH);
    }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

    // Why the test cannot have its full disk; empty when it has it.
    QString SkipReason() const { return FSkip; }
    QString Path() const { return FPath; }
    QString FilePath(const QString& AName) const { return QDir(FPath).filePath(AName); }
    // The names in the file system besides the filler, hidden ones too.
    QStringList Entries() const
    {
        QStringList names = QDir(FPath).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }
    // Gives the whole disk back (for the save that must succeed afterwards).
    void Empty() { QFile::remove(FillerName()); }

private:
    QString FillerName() const { return QDir(FPath).filePath(QStringLiteral(".filler")); }

    QTemporaryDir FScratch;
    QString FPath;
    QString FSkip;
    bool FMounted = false;
};

} // namespace vendrix
