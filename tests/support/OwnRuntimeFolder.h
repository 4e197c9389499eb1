#pragma once
// A test process's own runtime folder: the module sockets and single-instance
// locks its windows open lie there, so that test programs running side by side
// never meet at one socket name (one of them would take the other's requests).
// Child processes inherit it; a test that needs a fresh one makes its own.

#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace vendrix {

class TOwnRuntimeFolder {
public:
    TOwnRuntimeFolder()
    {
        if (!FFolder.isValid())
            return;
        ::chmod(QFile::encodeName(FFolder.path()).constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FFolder.path()));
    }
    TOwnRuntimeFolder(const TOwnRuntimeFolder&) = delete;
    TOwnRuntimeFolder& operator=(const TOwnRuntimeFolder&) = delete;

private:
    QTemporaryDir FFolder;
};

} // namespace vendrix
