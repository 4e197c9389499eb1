#pragma once
// The input of a file reader's fuzz target, written to a file of the process's
// own in /tmp (the owner's only, as the readers demand of key files).

#include <QFile>
#include <QString>
#include <unistd.h>

namespace vendrix {

inline QString FuzzFile(const QString& ASuffix, const QByteArray& AText)
{
    const QString path = QStringLiteral("/tmp/vendrix-fuzz-%1%2").arg(::getpid()).arg(ASuffix);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(AText);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

} // namespace vendrix
