#pragma once
// Points this process's runtime folder, data folder and login session at fresh
// temporary folders for one test, and back afterwards; child processes inherit them.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace vendrix {

class TPrivateFolders {
public:
    TPrivateFolders()
    {
        EXPECT_TRUE(FRuntime.isValid() && FHome.isValid());
        ::chmod(QFile::encodeName(FRuntime.path()).constData(), 0700);
        for (const char* name : {"XDG_RUNTIME_DIR", "ORVANTA_HOME", "XDG_SESSION_ID"})
            FOld.push_back({name, qgetenv(name)});
        qputenv("XDG_RUNTIME_DIR", FRuntime.path().toUtf8());
        qputenv("ORVANTA_HOME", FHome.path().toUtf8());
        qputenv("XDG_SESSION_ID", "1");
    }
    ~TPrivateFolders()
    {
        for (const auto& [name, value] : FOld)
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
    }
    TPrivateFolders(const TPrivateFolders&) = delete;
    TPrivateFolders& operator=(const TPrivateFolders&) = delete;

private:
    QTemporaryDir FRuntime, FHome;
    std::vector<std::pair<const char*, QByteArray>> FOld;
};

} // namespace vendrix
