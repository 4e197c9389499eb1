/*
 * Reads connection settings from a file into name=value parameter sets and keeps those sets in a
 * collection with one current index. ReadSettingsFile locates the file, picks server and database
 * by pool type, validates them and only then appends the set and makes it current. Sync takes a
 * ready parameter list instead and reuses a set that agrees with it before adding one. Lookups
 * compare names without regard to case and go through the same prefix match.
 */
#include "data/DbUser.h"

#include "core/OrvantaException.h"
#include "data/DataLog.h"
#include "data/EmbeddedDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vendrix {

namespace {


const QString kFileName = QStringLiteral("UserID.sys");

// Removes every square bracket, not just an enclosing pair: [shop] gives shop. DatabaseName and
// ServerName use it on reading, so Params keeps the brackets and Value still returns them.
QString StripBrackets(QString AText)
{
    AText.remove(QLatin1Char('['));
    AText.remove(QLatin1Char(']'));
    return AText;
}

// A password in a file that other users can read is worth a warning: it is the
// database's key.
void WarnWhenReadableByOthers(const QString& APath)
{
    // Either bit is enough: mode 0640 has ReadGroup and warns, 0600 has neither. The mode is only
    // looked at, never changed, and reading goes on after the warning.
    const QFile::Permissions p = QFile::permissions(APath);
    if (p & (QFile::ReadGroup | QFile::ReadOther))
        DataLogWarning(QStringLiteral("TDbUserSys.Create"),
                       QStringLiteral("%1 holds a database password and can be read by other users; "
                                      "restrict it to its owner (chmod 600).")
                           .arg(APath));
}

} // namespace

QString ParamValue(const QStringList& AParams, const QString& AName)
{
    // The equals sign belongs to the prefix, so asking for Data does not match the line
    // Database=x, while Port does match PORT=5432 and yields 5432.
    const QString prefix = AName + QLatin1Char('=');
    for (const QString& line : AParams)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    // A missing name gives an empty string, as does a line such as Port= with nothing after it;
    // isEmpty does not tell the two apart.
    return QString();
}

// Replaces the first matching line in place, the same one ParamValue reads, so a value just set is
// the value read back. The line takes on the spelling of AName.
void SetParamValue(QStringList& AParams, const QString& AName, const QString& AValue)
{
    const QString prefix = AName + QLatin1Char('=');
    for (QString& line : AParams) {
        if (line.startsWith(prefix, Qt::CaseInsensitive)) {
            line = prefix + AValue;
            return;
        }
    }
    AParams << prefix + AValue;
}

QString TDbUser::Value(const QString& AName) const { return ParamValue(Params, AName); }
void TDbUser::SetValue(const QString& AName, const QString& AValue) { SetParamValue(Params, AName, AValue); }

// Drops every matching line, not only the first; otherwise a duplicate further down would become
// the value that Value returns.
void TDbUser::RemoveValue(const QString& AName)
{
    const QString prefix = AName + QLatin1Char('=');
    Params.erase(std::remove_if(Params.begin(), Params.end(),
                                [&](const QString& l) { return l.startsWith(prefix, Qt::CaseInsensitive); }),
                 Params.end());
}

QString TDbUser::DatabaseName() const { return StripBrackets(Value(QStringLiteral("Database"))); }
QString TDbUser::ServerName() const { return StripBrackets(Value(QStringLiteral("HostName"))); }

QString TDbUser::Provider() const
{
    const QString p = Value(QStringLiteral("Provider")).toLower();
    // A set without a provider counts as sqlite, the same default that ReadSettingsFile applies to
    // the file.
    return p.isEmpty() ? QStringLiteral("sqlite") : p;
}

TDbUserSys::TDbUserSys(const QString& APath)
{
    IniUserID = std::make_unique<TUserIdFile>(TUserIdFile::Read(APath));
    // Borrowed pointer: IniUserID owns the object, so Sections() is valid only while this set
    // lives and IniUserID is not replaced.
    FSections = IniUserID.get();
}

TDbUser* TDbUserCollection::CurrentDbUser() const
{
    // SetIndex stores any number unchecked and the index starts at -1, so the range is tested here
    // and callers must expect null.
    if (FIndex < 0 || FIndex >= Count())
        return nullptr;
    return FItems[static_cast<size_t>(FIndex)].get();
}

QString FindDbUserFile(const QString& AProgramFolder)
{
    const QString appDir = AProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : AProgramFolder;
    // Order is priority: the first folder holding the file wins, and ORVANTA_HOME is consulted
    // last.
    QStringList folders{appDir, appDir + QStringLiteral("/.."), appDir + QStringLiteral("/../..")};
    const QString home = qEnvironmentVariable("ORVANTA_HOME");
    if (!home.isEmpty())
        folders << home;
    for (const QString& folder : folders) {
        // The file name is matched without regard to case, as on the original platform.
        const QDir dir(folder);
        for (const QString& entry : dir.entryList(QDir::Files))
            if (entry.compare(kFileName, Qt::CaseInsensitive) == 0)
                return QDir::cleanPath(dir.filePath(entry));
    }
    return QString();
}

TDbUser& TDbUserCollection::ReadSettingsFile(const QString& AUserName, const QString& ADbUserFilePath,
                                             TPoolType APoolType)
{
    const QString path = ADbUserFilePath.isEmpty() ? FindDbUserFile() : ADbUserFilePath;
    // With no file, an existing current set is returned unchanged and AUserName has no effect on
    // it.
    if (path.isEmpty()) {
        if (CurrentDbUser())
            return *CurrentDbUser();
        // No settings file at all: the workstation runs on its embedded database.
        auto set = std::make_unique<TDbUser>();
        set->SetValue(QStringLiteral("Provider"), QStringLiteral("sqlite"));
        // The empty HostName line is still a line, so IndexOfDbUser finds this set in disagreement
        // with a list that names a host.
        set->SetValue(QStringLiteral("HostName"), QString());
        set->SetValue(QStringLiteral("Database"), DefaultEmbeddedDatabasePath());
        FItems.push_back(std::move(set));
        FIndex = Count() - 1;
        return *FItems.back();
    }

    auto set = std::make_unique<TDbUserSys>(path);
    const TUserIdFile& ini = *set->IniUserID;
    const QString provider = ini.Value(QStringLiteral("Database/Provider"), QStringLiteral("sqlite")).toLower();
    if (provider != QLatin1String("sqlite") && provider != QLatin1String("postgres"))
        throw EOrvantaException(QStringLiteral("TDbUserSys"), QStringLiteral("Create"),
                                QStringLiteral("Unknown database provider '%1' in %2 (sqlite or postgres)")
                                    .arg(provider, path));
    QString host;
    QString database;
    switch (APoolType) {
    case ptNormal:
        host = ini.Value(QStringLiteral("Database/ServerName"));
        database = ini.Value(QStringLiteral("Database/DatabaseName"));
        break;
    case ptInterface:
        host = ini.Value(QStringLiteral("Database/ServerName"));
        database = ini.Value(QStringLiteral("Database/IntDatabaseName"));
        break;
    case ptOrvantaOnline:
        host = ini.Value(QStringLiteral("Online/ServerName"));
        database = ini.Value(QStringLiteral("Online/DatabaseName"));
        break;
    // These two pool types take nothing from the file, so host and database stay empty and the
    // check below raises.
    case ptCustom:
    case ptNoHistory:
        break;
    }
    const bool sqlite = provider == QLatin1String("sqlite");
    // An embedded database has no server; a relative file name is taken from the
    // folder of the settings file.
    if (sqlite && !database.isEmpty() && QFileInfo(database).isRelative()) {
        // A relative name stays inside that folder.
        const QString folder = QDir::cleanPath(QFileInfo(path).absolutePath());
        // Cleaning resolves the dots before the comparison: with folder /opt/app, ../x.db becomes
        // /opt/x.db and is refused. The slash in the compared prefix also refuses ../app2/x.db.
        const QString inside = QDir::cleanPath(folder + QLatin1Char('/') + database);
        if (!inside.startsWith(folder + QLatin1Char('/')))
            throw EOrvantaException(QStringLiteral("TDbUserSys"), QStringLiteral("Create"),
                                    QStringLiteral("The database %1 in %2 points outside the folder of that file; "
                                                   "give a name inside it or an absolute path")
                                        .arg(database, path));
        database = inside;
    }
    // SQLite may lack a host, postgres may not, and both need a database. Raising here leaves the
    // collection and its index as they were.
    if ((!sqlite && host.isEmpty()) || database.isEmpty())
        throw EOrvantaException::CreateFmt(QStringLiteral("TDbUserSys"), QStringLiteral("Create"),
                                           QStringLiteral("Required %s information is missing!\r(%s=%s; %s=%s)"),
                                           {QStringLiteral("UserId.Sys"), QStringLiteral("HostName"), host, QStringLiteral("Database"),
                                            database});
    set->SetValue(QStringLiteral("Provider"), provider);
    set->SetValue(QStringLiteral("HostName"), host);
    const QString port = ini.Value(QStringLiteral("Database/Port"));
    // Without a port no line is written, so IndexOfDbUser does not compare ports for this set.
    if (!port.isEmpty())
        set->SetValue(QStringLiteral("Port"), port);
    set->SetValue(QStringLiteral("Database"), database);
    const QString user = AUserName.isEmpty() ? ini.Value(QStringLiteral("Database/UserName")) : AUserName;
    set->SetValue(QStringLiteral("User_Name"), user);
    // A per-user login authenticates by the server's own means, never by a password
    // shared between users.
    const QString password = AUserName.isEmpty() ? ini.Value(QStringLiteral("Database/PassWord")) : QString();
    set->SetValue(QStringLiteral("Password"), password);
    if (!password.isEmpty())
        WarnWhenReadableByOthers(path);
    FItems.push_back(std::move(set));
    // The items are held by pointer, so the returned reference survives later growth of the
    // vector.
    FIndex = Count() - 1;
    return *FItems.back();
}

int TDbUserCollection::IndexOfDbUser(const QStringList& AParams) const
{
    // Runs from the newest set to the oldest, so the latest agreeing one wins. An empty AParams
    // agrees with the last set.
    for (int i = Count() - 1; i >= 0; --i) {
        const TDbUser& set = *FItems[static_cast<size_t>(i)];
        bool agrees = true;
        for (const QString& line : AParams) {
            const int eq = line.indexOf(QLatin1Char('='));
            const QString name = eq < 0 ? line : line.left(eq);
            const QString prefix = name + QLatin1Char('=');
            const auto own = std::find_if(set.Params.begin(), set.Params.end(),
                                          [&](const QString& l) { return l.startsWith(prefix, Qt::CaseInsensitive); });
            // Names the set lacks are skipped; values must match exactly, including case. Against
            // a set holding only Database=a.db, the list Database=a.db, Port=5 agrees, but
            // Database=A.db does not.
            if (own != set.Params.end() && own->mid(prefix.size()) != line.mid(eq + 1)) {
                agrees = false;
                break;
            }
        }
        if (agrees)
            return i;
    }
    return -1;
}

int TDbUserCollection::Sync(const QStringList& AParams)
{
    const int found = IndexOfDbUser(AParams);
    if (found >= 0) {
        // The found set is only made current; extra names in AParams are not merged into it.
        FIndex = found;
        return found;
    }
    auto set = std::make_unique<TDbUser>();
    set->Params = AParams;
    FItems.push_back(std::move(set));
    FIndex = Count() - 1;
    return FIndex;
}

} // namespace vendrix
