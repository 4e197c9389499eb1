#include "core/TrustedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace vendrix {

namespace {

// The reason AStat fails ARule, empty when it passes.
QString Refusal(const struct stat& AStat, const TTrustedFileRule& ARule, const QString& AWhat)
{
    if (AStat.st_uid != 0 && AStat.st_uid != ARule.User)
        return QStringLiteral("%1 belongs to another user (uid %2)").arg(AWhat).arg(AStat.st_uid);
    if (AStat.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("%1 may be changed by other users (mode %2)")
            .arg(AWhat)
            .arg(AStat.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return {};
}

} // namespace

TTrustedFileRule OwnOrRootFile()
{
    return TTrustedFileRule{::geteuid(), false};
}

QString TrustedFile(const QString& AFileName, const TTrustedFileRule& ARule, QString& AReason)
{
    AReason.clear();
    if (AFileName.isEmpty() || !QDir::isAbsolutePath(AFileName)) {
        AReason = QStringLiteral("\"%1\" is no absolute path").arg(AFileName);
        return {};
    }
    const QString path = QFileInfo(AFileName).canonicalFilePath();
    if (path.isEmpty()) {
        AReason = QStringLiteral("%1 does not exist").arg(AFileName);
        return {};
    }
    struct stat file {};
    struct stat folder {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0 || !S_ISREG(file.st_mode)) {
        AReason = QStringLiteral("%1 is no regular file").arg(path);
        return {};
    }
    const QString folderPath = QFileInfo(path).absolutePath();
    if (::stat(QFile::encodeName(folderPath).constData(), &folder) != 0) {
        AReason = QStringLiteral("the folder %1 cannot be read").arg(folderPath);
        return {};
    }
    AReason = Refusal(file, ARule, path);
    if (AReason.isEmpty())
        AReason = Refusal(folder, ARule, QStringLiteral("the folder ") + folderPath);
    if (AReason.isEmpty() && ARule.Executable && !(file.st_mode & S_IXUSR))
        AReason = QStringLiteral("%1 is not executable").arg(path);
    return AReason.isEmpty() ? path : QString();
}

} // namespace vendrix
