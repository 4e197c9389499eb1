#include "core/FileLocks.h"

#include <QFile>
#include <sys/sysmacros.h>

namespace vendrix {

namespace TFileLocks {

std::optional<QByteArray> Table()
{
    // The file reports a size of 0: read until the end, not to the size.
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    QByteArray table;
    char buffer[8192];
    for (qint64 n; (n = locks.read(buffer, sizeof buffer)) > 0;)
        table.append(buffer, n);
    return table;
}

QString DeviceAndInode(dev_t ADevice, ino_t AInode)
{
    return QStringLiteral("%1:%2:%3")
        .arg(major(ADevice), 2, 16, QLatin1Char('0'))
        .arg(minor(ADevice), 2, 16, QLatin1Char('0'))
        .arg(AInode);
}

} // namespace TFileLocks

} // namespace vendrix
