#include "core/OrvantaException.h"
#include "data/DbUser.h"
#include "data/EmbeddedDatabase.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void WriteFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

const QString kPostgres = QStringLiteral("[Database]\nProvider=postgres\nServerName=%1\nDatabaseName=%2\n");

} // namespace

TEST(DbUser, SettingsFileIsFoundNextToTheProgramBeforeParentsAndHome)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("a/b/bin");
    QDir().mkpath(program);
    qputenv("ORVANTA_HOME", dir.filePath("home").toUtf8());
    EXPECT_EQ(FindDbUserFile(program), QString());

    WriteFile(dir.filePath("home/UserID.sys"), kPostgres.arg("h", "d"));
    EXPECT_EQ(FindDbUserFile(program), QDir::cleanPath(dir.filePath("home/UserID.sys")));
    WriteFile(dir.filePath("a/UserId.Sys"), kPostgres.arg("h", "d"));
    EXPECT_EQ(FindDbUserFile(program), QDir::cleanPath(dir.filePath("a/UserId.Sys"))) << "grandparent before home";
    WriteFile(dir.filePath("a/b/bin/UserID.sys"), kPostgres.arg("h", "d"));
    EXPECT_EQ(FindDbUserFile(program), QDir::cleanPath(dir.filePath("a/b/bin/UserID.sys")));
    qunsetenv("ORVANTA_HOME");
}

TEST(DbUser, MissingServerNamesWhatIsMissing)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("UserID.sys"), kPostgres.arg("", "hotel"));
    TDbUserCollection users;
    try {
        users.ReadSettingsFile(QString(), dir.filePath("UserID.sys"), ptNormal);
        FAIL() << "no error";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("TDbUserSys.Create: Required UserId.Sys information is missing!\r(HostName=; Database=hotel)"));
    }
    EXPECT_EQ(users.Count(), 0);
    EXPECT_EQ(users.CurrentDbUser(), nullptr);
}

TEST(DbUser, KeysAreReadPerPoolTypeAndBracketsOnlyLeaveTheNames)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("UserID.sys"),
              "[Database]\nProvider=postgres\nServerName=[srv]\nPort=5433\nDatabaseName=[hotel]\nIntDatabaseName=intf\n"
              "UserName=till\n[Online]\nServerName=web\nDatabaseName=online\n");
    TDbUserCollection users;
    TDbUser& normal = users.ReadSettingsFile(QString(), dir.filePath("UserID.sys"), ptNormal);
    EXPECT_EQ(normal.Value("HostName"), QStringLiteral("[srv]"));
    EXPECT_EQ(normal.ServerName(), QStringLiteral("srv"));
    EXPECT_EQ(normal.DatabaseName(), QStringLiteral("hotel"));
    EXPECT_EQ(normal.Value("Port"), QStringLiteral("5433"));
    EXPECT_EQ(normal.Value("User_Name"), QStringLiteral("till"));
    EXPECT_EQ(normal.Value("Password"), QString()) << "no built-in password";
    EXPECT_EQ(users.ReadSettingsFile(QString(), dir.filePath("UserID.sys"), ptInterface).DatabaseName(), "intf");
    TDbUser& online = users.ReadSettingsFile(QString(), dir.filePath("UserID.sys"), ptOrvantaOnline);
    EXPECT_EQ(online.ServerName(), QStringLiteral("web"));
    EXPECT_EQ(online.DatabaseName(), QStringLiteral("online"));
    EXPECT_EQ(users.Index(), 2);
}

TEST(DbUser, EmbeddedDatabaseWithoutAnySettingsFile)
{
    QTemporaryDir dir;
    qputenv("ORVANTA_HOME", dir.path().toUtf8());
    TDbUserCollection users;
    TDbUser& set = users.ReadSettingsFile(QString(), QString(), ptNormal);
    EXPECT_EQ(set.Provider(), QStringLiteral("sqlite"));
    EXPECT_EQ(set.DatabaseName(), DefaultEmbeddedDatabasePath());
    EXPECT_TRUE(set.DatabaseName().startsWith(dir.path()));
    qunsetenv("ORVANTA_HOME");

    WriteFile(dir.filePath("UserID.sys"), "[Database]\nDatabaseName=till.db\n");
    TDbUserCollection fromFile;
    EXPECT_EQ(fromFile.ReadSettingsFile(QString(), dir.filePath("UserID.sys"), ptNormal).DatabaseName(),
              dir.filePath("till.db")) << "a relative file is beside the settings file";
    WriteFile(dir.filePath("bad.sys"), "[Database]\nProvider=mssql\nServerName=x\nDatabaseName=y\n");
    EXPECT_THROW(fromFile.ReadSettingsFile(QString(), dir.filePath("bad.sys"), ptNormal), EOrvantaException);
}

TEST(DbUser, SyncReusesAnAgreeingSetAndAddsOtherwise)
{
    TDbUserCollection users;
    EXPECT_EQ(users.Sync({"HostName=h", "Database=a"}), 0);
    EXPECT_EQ(users.Sync({"HostName=h", "Database=a"}), 0);
    EXPECT_EQ(users.Count(), 1);
    EXPECT_EQ(users.Sync({"HostName=h", "Database=b"}), 1);
    EXPECT_EQ(users.CurrentDbUser()->DatabaseName(), QStringLiteral("b"));
    EXPECT_EQ(users.IndexOfDbUser({"Database=a"}), 0);
    EXPECT_EQ(users.IndexOfDbUser({}), 1) << "empty parameters agree with the last set";
    EXPECT_EQ(users.IndexOfDbUser({"Database=A"}), -1) << "values compare with case";
}
