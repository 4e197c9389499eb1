#pragma once
// Connection parameter sets and the connection settings file UserID.sys.
//
// The file (UserIdFile.h) is found next to the program, in its parent or grandparent
// folder, or in $ORVANTA_HOME; it must belong to the program's user (or root) and
// must not be writable by others. A relative SQLite database name must stay inside
// the file's folder. [Database] names the provider (Provider=sqlite, the
// default, or postgres), ServerName (with an optional Port), DatabaseName (for
// SQLite the database file), IntDatabaseName, UserName and PassWord; [Online] names
// the online server and database. There are no built-in login names or passwords:
// without UserName/PassWord PostgreSQL authenticates by its own means (peer, password
// file, certificates). Without any file the embedded database of the data folder is
// used.

#include "data/UserIdFile.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace vendrix {

enum TPoolType { ptNormal, ptInterface, ptOrvantaOnline, ptCustom, ptNoHistory };

class TDbUserCollection;

// One parameter set: name=value lines (HostName, Port, Database, User_Name,
// Password, Provider, DbAccessProvider).
class TDbUser {
public:
    virtual ~TDbUser() = default;

    QStringList Params;
    QString Value(const QString& AName) const;
    void SetValue(const QString& AName, const QString& AValue);
    void RemoveValue(const QString& AName);

    // The settings file the set was read from; none for a set added by Sync.
    const TUserIdFile* Sections() const { return FSections; }
    QString DatabaseName() const;
    QString ServerName() const;
    QString Provider() const;

protected:
    const TUserIdFile* FSections = nullptr;
};

class TDbUserSys : public TDbUser {
public:
    // Reads the settings file into a new current set of the collection (see the
    // collection's Read).
    explicit TDbUserSys(const QString& APath);
    std::unique_ptr<TUserIdFile> IniUserID;
};

class TDbUserCollection {
public:
    int Index() const { return FIndex; }
    void SetIndex(int AIndex) { FIndex = AIndex; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TDbUser* CurrentDbUser() const;
    TDbUser& Items(int AIndex) const { return *FItems.at(static_cast<size_t>(AIndex)); }

    // Finds the settings file and reads it into a new current set (TDbUserSys.Create).
    // AUserName switches the login; ADbUserFilePath skips the search. Raises when the
    // server or database is missing. With no file anywhere and no current set, the
    // embedded database of the data folder becomes the current set.
    TDbUser& ReadSettingsFile(const QString& AUserName, const QString& ADbUserFilePath, TPoolType APoolType);
    // The last set that agrees with AParams on every name both have, or -1.
    int IndexOfDbUser(const QStringList& AParams) const;
    // Makes the agreeing set current, adding one when none agrees.
    int Sync(const QStringList& AParams);

private:
    std::vector<std::unique_ptr<TDbUser>> FItems;
    int FIndex = -1;
};

// Where the settings file is: the first existing UserID.sys next to the program,
// in its parent or grandparent folder, or in $ORVANTA_HOME; empty when none.
QString FindDbUserFile(const QString& AProgramFolder = QString());

// Helpers for name=value parameter lists.
QString ParamValue(const QStringList& AParams, const QString& AName);
void SetParamValue(QStringList& AParams, const QString& AName, const QString& AValue);

} // namespace vendrix
