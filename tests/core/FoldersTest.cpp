/*
 * Checks where the data folder lies when environment variables are missing and which permissions
 * newly made folders and files get. A small helper changes the variables and restores them when it
 * goes out of scope, so a test that stops early still leaves the environment as it was.
 */
#include "core/Folders.h"
#include "core/OrvantaException.h"

#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <tuple>
#include <vector>
#include <unistd.h>

namespace vendrix {

namespace {

// Sets or removes environment variables for one test and puts them back after it.
class TEnvironment {
public:
    // The old value is saved before the change. The name is kept as a bare pointer, so it must
    // outlive this object, as string literals do.
    void Set(const char* AName, const QByteArray& AValue, bool ARemove = false)
    {
        FSaved.emplace_back(AName, qgetenv(AName), qEnvironmentVariableIsSet(AName));
        if (ARemove)
            qunsetenv(AName);
        else
            qputenv(AName, AValue);
    }
    ~TEnvironment()
    {
        // Going backwards matters when a variable was set twice, as ORVANTA_HOME is below: the
        // oldest entry is applied last and brings back the original value.
        for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
            // The flag separates a variable that was empty from one that did not exist, as qgetenv
            // returns an empty value for both.
            if (std::get<2>(*it))
                qputenv(std::get<0>(*it), std::get<1>(*it));
            else
                qunsetenv(std::get<0>(*it));
        }
    }

private:
    std::vector<std::tuple<const char*, QByteArray, bool>> FSaved;
};

} // namespace

TEST(Folders, WithoutHomeTheDataFolderIsBelowTheAccountsHomeNeverTheRoot)
{
    TEnvironment env;
    env.Set("ORVANTA_HOME", {}, true);
    env.Set("XDG_DATA_HOME", {}, true);
    // Without HOME, Qt reports the root folder as home, so the account's entry has to be used
    // instead.
    env.Set("HOME", {}, true);
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(VendrixDataFolder(), QDir::cleanPath(QFile::decodeName(account->pw_dir)) + "/.local/share/vendrix");
    EXPECT_FALSE(VendrixDataFolder().startsWith("//"));
    env.Set("ORVANTA_HOME", "/srv/vendrix/");
    EXPECT_EQ(VendrixDataFolder(), QString("/srv/vendrix"));
}

TEST(Folders, PrivateFoldersAndFilesAreTheirOwnersOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Under this mask new folders and files would normally be readable by others, so the private
    // modes must come from the functions themselves.
    const mode_t was = ::umask(022);
    ASSERT_TRUE(MakePrivateFolder(dir.filePath("a/b")));
    ASSERT_TRUE(MakePrivateFile(dir.filePath("a/b/c/file.db")));
    ::umask(was);
    // a/b/c was made by MakePrivateFile on the way to its file. The mask 0x0077 covers Qt's group
    // and other bits.
    for (const char* path : {"a", "a/b", "a/b/c", "a/b/c/file.db"})
        EXPECT_EQ(QFile::permissions(dir.filePath(path)) & 0x0077, 0) << path;
    // What exists keeps its mode.
    QFile::setPermissions(dir.filePath("a"), QFile::permissions(dir.filePath("a")) | QFile::ReadOther);
    ASSERT_TRUE(MakePrivateFolder(dir.filePath("a/b")));
    EXPECT_TRUE(QFile::permissions(dir.filePath("a")) & QFile::ReadOther);
    // A file where a folder should be: no folder.
    EXPECT_FALSE(MakePrivateFolder(dir.filePath("a/b/c/file.db/sub")));
}

} // namespace vendrix
