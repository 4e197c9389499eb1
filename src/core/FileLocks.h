#pragma once
// The kernel's table of file locks (/proc/locks): who holds a file is read there
// without opening it, since closing a file releases every lock this process holds
// on it. The session files ask it whose file is alive, the embedded database's
// session list who holds its write lock.

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>

namespace vendrix {

namespace TFileLocks {

// The whole table; none when it cannot be read.
std::optional<QByteArray> Table();
// A file as the table names it, from its device and inode: "08:01:123456".
QString DeviceAndInode(dev_t ADevice, ino_t AInode);

} // namespace TFileLocks

} // namespace vendrix
