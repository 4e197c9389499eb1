/*
 * Writes small settings files into a temporary folder and checks how they are found, parsed and
 * turned into sets of connection parameters. FindDbUserFile picks the path, TUserIdFile splits the
 * text into section/name values, and TDbUserCollection builds a set from them for the pool type
 * asked for. A file or a set that is refused raises EOrvantaException with the reason in its
 * message. ORVANTA_HOME belongs to the whole process, so a test that sets it removes it again at
 * its end.
 */
#include "core/OrvantaException.h"
#include "data/DbUser.h"
#include "data/EmbeddedDatabase.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vendrix {

namespace {

// Creates missing parent folders and replaces an existing file, so a test can write the same path
// repeatedly. ASSERT_TRUE needs a void function and leaves only this helper when it fails; the
// calling test runs on.
void WriteFile(const QString& APath, const QString& AText)
{
    QDir().mkpath(QFileInfo(APath).absolutePath());
    QFile f(APath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AText.toUtf8());
}

// The two-argument arg() fills %1 and %2 in one pass; an empty first argument leaves the
// ServerName key present but without a value.
const QString kPostgres = QStringLiteral("[Database]\nProvider=postgres\nServerName=%1\nDatabaseName=%2\n");

} // namespace

// The files are added from the weakest place to the strongest, and the earlier ones stay. Each new
// result therefore shows that the nearer place wins, not merely that its file can be found.
TEST(DbUser, SettingsFileIsFoundNextToTheProgramBeforeParentsAndHome)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("a/b/bin");
    QDir().mkpath(program);
    qputenv("ORVANTA_HOME", dir.filePath("home").toUtf8());
    EXPECT_EQ(FindDbUserFile(program), QString());

    WriteFile(dir.filePath("home/UserID.sys"), kPostgres.arg("h", "d"));
    EXPECT_EQ(FindDbUserFile(program), QDir::cleanPath(dir.filePath("home/UserID.sys")));
    // Folder "a" is two levels above "a/b/bin", and this other spelling of the file name is
    // accepted too.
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
    // The set that failed its check is not left behind in the collection, nor made the current
    // one.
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
    // Value gives the text as the file has it, brackets included; ServerName and DatabaseName
    // strip them. The file's ServerName key is kept under the name HostName.
    EXPECT_EQ(normal.Value("HostName"), QStringLiteral("[srv]"));
    EXPECT_EQ(normal.ServerName(), QStringLiteral("srv"));
    EXPECT_EQ(normal.DatabaseName(), QStringLiteral("hotel"));
    EXPECT_EQ(normal.Value("Port"), QStringLiteral("5433"));
    EXPECT_EQ(normal.Value("User_Name"), QStringLiteral("till"));
    EXPECT_EQ(normal.Value("Password"), QString()) << "no built-in password";
    // The same section serves this pool type, but the database name comes from IntDatabaseName.
    EXPECT_EQ(users.ReadSettingsFile(QString(), dir.filePath("UserID.sys"), ptInterface).DatabaseName(), "intf");
    TDbUser& online = users.ReadSettingsFile(QString(), dir.filePath("UserID.sys"), ptOrvantaOnline);
    EXPECT_EQ(online.ServerName(), QStringLiteral("web"));
    EXPECT_EQ(online.DatabaseName(), QStringLiteral("online"));
    // The three reads each added a set and made it current, so the zero-based index stands at 2.
    EXPECT_EQ(users.Index(), 2);
}

TEST(DbUser, EmbeddedDatabaseWithoutAnySettingsFile)
{
    QTemporaryDir dir;
    // Home is a folder with no settings file in it, so the read below has to fall back to the
    // embedded database.
    qputenv("ORVANTA_HOME", dir.path().toUtf8());
    TDbUserCollection users;
    TDbUser& set = users.ReadSettingsFile(QString(), QString(), ptNormal);
    EXPECT_EQ(set.Provider(), QStringLiteral("sqlite"));
    EXPECT_EQ(set.DatabaseName(), DefaultEmbeddedDatabasePath());
    EXPECT_TRUE(set.DatabaseName().startsWith(dir.path()));
    qunsetenv("ORVANTA_HOME");

    // Without a Provider key the embedded engine is taken, which is why DatabaseName is treated as
    // a file path here.
    WriteFile(dir.filePath("UserID.sys"), "[Database]\nDatabaseName=till.db\n");
    TDbUserCollection fromFile;
    EXPECT_EQ(fromFile.ReadSettingsFile(QString(), dir.filePath("UserID.sys"), ptNormal).DatabaseName(),
              dir.filePath("till.db")) << "a relative file is beside the settings file";
    // Server and database are both given, so the provider name is the only ground for refusal.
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
    // Only the parameters passed in are compared: the set also holds HostName=h, and leaving that
    // out does not prevent the match.
    EXPECT_EQ(users.IndexOfDbUser({"Database=a"}), 0);
    EXPECT_EQ(users.IndexOfDbUser({}), 1) << "empty parameters agree with the last set";
    EXPECT_EQ(users.IndexOfDbUser({"Database=A"}), -1) << "values compare with case";
}

TEST(DbUser, ValuesAreReadWholeAndSeparatorsBelongToThem)
{
    // The sample mixes a byte order mark, both kinds of line end, two comment signs and spaces
    // around names. The last two lines have no '=' or no name; parsing must get past them without
    // an error.
    const TUserIdFile file = TUserIdFile::Parse(
        "\xEF\xBB\xBF; a comment\r\n"
        "[Database]\r\n"
        "PassWord=se;cr,et=1\r\n"
        "UserName =  till user  \n"
        "DatabaseName=\"  spaced  \"\n"
        "# another comment\n"
        "[ Online ]\n"
        "ServerName=a,b\n"
        "broken line\n"
        "=no name\n");
    // A ';' or ',' inside a value is part of it, and the carriage return at the line's end is not.
    EXPECT_EQ(file.Value("Database/PassWord"), QString("se;cr,et=1"));
    EXPECT_EQ(file.Value("database/password"), QString("se;cr,et=1")) << "names without case";
    EXPECT_EQ(file.Value("Database/UserName"), QString("till user"));
    // Unquoted values lose their outer spaces, as "till user" does above; quotes keep the spaces
    // within them and are dropped themselves.
    EXPECT_EQ(file.Value("Database/DatabaseName"), QString("  spaced  "));
    EXPECT_EQ(file.Value("Online/ServerName"), QString("a,b"));
    EXPECT_FALSE(file.Contains("Database/Missing"));
    EXPECT_EQ(file.Value("Database/Missing", "default"), QString("default"));
}

TEST(DbUser, AFileThatCannotBeTrustedOrReadIsRefusedWithItsReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("UserID.sys");
    WriteFile(path, kPostgres.arg("h", "d"));
    struct Case {
        const char* What;
        std::function<void()> Spoil;
        const char* Reason;
    };
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    // The cases share one path and build on each other: the file gets wrong permissions, then
    // gives way to a folder, then the folder is removed, and the last case writes the file anew.
    // Reordering them changes what each one tests.
    const Case cases[] = {
        {"writable by group", [&] { QFile::setPermissions(path, owner | QFile::WriteGroup | QFile::ReadGroup); },
         "other users may change it (mode 0660)"},
        {"writable by others", [&] { QFile::setPermissions(path, owner | QFile::WriteOther); }, "other users may change it"},
        {"a folder", [&] { QFile::remove(path); QDir().mkpath(path); }, "not a regular file"},
        {"missing", [&] { QDir(path).removeRecursively(); }, "No such file or directory"},
        {"another owner", [&] {
             WriteFile(path, kPostgres.arg("h", "d"));
             // A plain user may not give a file away, so the loop skips this case for one. The
             // "(void)!" drops a result the C library may mark as not to be ignored.
             if (::geteuid() == 0)
                 (void)!::chown(QFile::encodeName(path).constData(), 65534, 65534);
         }, "owned by another user (uid 65534)"},
    };
    for (const Case& c : cases) {
        c.Spoil();
        // QByteArray makes this a comparison of text; "==" on two char pointers would compare
        // addresses.
        if (QByteArray(c.What) == "another owner" && ::geteuid() != 0)
            continue; // only root can give a file away
        TDbUserCollection users;
        try {
            users.ReadSettingsFile(QString(), path, ptNormal);
            ADD_FAILURE() << c.What << " was taken";
        } catch (const EOrvantaException& e) {
            EXPECT_TRUE(e.Message().startsWith("TUserIdFile.Read: cannot read " + path + ": ")) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.Reason))) << c.What << ": " << e.Message().toStdString();
        }
    }
}

TEST(DbUser, ARelativeDatabaseNameStaysInsideTheFolderOfTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("conf/UserID.sys");
    // The third name resolves to the sibling folder "conf2", whose path begins with the text of
    // "conf". Comparing the folders as bare text prefixes would let it through.
    for (const char* name : {"../outside.db", "sub/../../outside.db", "sub/../../conf2/x.db"}) {
        WriteFile(path, QStringLiteral("[Database]\nDatabaseName=%1\n").arg(QString::fromLatin1(name)));
        TDbUserCollection users;
        EXPECT_THROW(users.ReadSettingsFile(QString(), path, ptNormal), EOrvantaException) << name;
    }
    // A ".." is allowed as long as the result stays inside: "sub/../till.db" becomes
    // "conf/till.db", even though no folder "sub" exists.
    WriteFile(path, QStringLiteral("[Database]\nDatabaseName=sub/../till.db\n"));
    TDbUserCollection users;
    EXPECT_EQ(users.ReadSettingsFile(QString(), path, ptNormal).DatabaseName(), QDir::cleanPath(dir.filePath("conf/till.db")));
}

} // namespace vendrix
