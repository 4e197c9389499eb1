#pragma once
// This program's session file and the lookups over the session files of every
// running program of the suite on this machine (by process, by user, all active
// sessions). The session is created after login and its file removed when the
// session object goes; a file whose program died without removing it is removed by
// the next scan of any program. A session is alive exactly while its program holds
// its file locked (see core/platform/SessionFiles.h).

#include "core/platform/SessionFiles.h"
#include "core/SystemCL.h"
#include "data/sets/DataSet.h"

#include <QObject>
#include <memory>

namespace vendrix {

// Typed reading of the current session record of a TSessionItem.
class TSessionAccess {
public:
    explicit TSessionAccess(const TRowSet* AOwner) : FOwner(AOwner) {}
    TProgramPart ProgramPart() const;
    QString TerminalName() const;
    QString ApplicationName() const;
    QString UserID() const;
    QString WindowsUser() const;
    QString GUID() const;
    qint64 PID() const;
    QDateTime Started() const;
    QString FileName() const;
    QString TerminalServerName() const;

private:
    QVariant Value(const char* AField) const;
    const TRowSet* FOwner;
};

// Sessions in memory, one record each; created empty and open.
class TSessionItem : public TRowSet {
public:
    TSessionItem();
    const TSessionAccess& Access() const { return FAccess; }
    // Appends and posts one record.
    void Add(const TSessionInfo& AInfo);
    QString DataSetClassName() const override { return QStringLiteral("TSessionItem"); }

private:
    TSessionAccess FAccess{this};
};

class TSessionOrvanta : public QObject {
    Q_OBJECT
public:
    // Creates this process's session and writes its file; with ALockSession the
    // file is locked from the start. The database the program works on is noted
    // too, when the default state is there. Raises when the file cannot be written.
    TSessionOrvanta(QObject* AOwner, TProgramPart AProgramPart, const QString& ALoginTerminal,
                    const QString& ATerminalServerName, const QString& ALoginUserName, bool ALockSession);
    // Releases the lock and deletes the file.
    ~TSessionOrvanta() override;

    // One record: this process's session.
    const TSessionItem& Data() const { return FData; }
    QString FileName() const { return FFile.Path(); }
    QString Guid() const { return FGuid; }

    // Holds the file locked; a file (or folder) that disappeared is written again.
    bool Lock();
    void Release();
    bool Locked() const { return FFile.Locked(); }

    // Scans for live sessions other than ASession's, removing the files of ended
    // ones on the way. Live sessions are read into SessionItem (or a temporary
    // dataset): without ASession the scan stops at the first live file and reads
    // nothing; without AAllSessions it stops after the first session read. True
    // when the dataset used holds a record.
    static bool SessionActive(const TSessionOrvanta* ASession, TSessionItem* ASessionItem, bool AAllSessions);
    // Removes the files of ended sessions; true when no other live session was met.
    static bool DeleteOrphantSessionFiles(const TSessionOrvanta* ASession);
    // Whether another live session was met (the negation of DeleteOrphantSessionFiles).
    static bool SessionsActive(const TSessionOrvanta* ASession);
    // Whether a live session of the process APID exists; those of other sessions
    // than ASession are read into SessionItem when one is given.
    static bool SessionFromPID(const TSessionOrvanta* ASession, qint64 APID, TSessionItem* ASessionItem);
    // The same for the live sessions of a user: of every module (ppAll) or of one.
    static bool SessionFromWindowsUser(const TSessionOrvanta* ASession, const QString& AWindowsUser,
                                       TSessionItem* ASessionItem, TProgramPart AProgramPart);

private:
    TSessionItem FData;
    TSessionFile FFile;
    QString FGuid;
};

} // namespace vendrix
