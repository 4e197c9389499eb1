#pragma once
// The running programs of the suite on this machine, as files in one folder all
// its users share (Folder()): each program keeps one file, named
// "<module ordinal>-<user>+<process id>#<session GUID>.session", saying which
// module, user, workstation and process it is and since when. The file is locked
// (flock) for as long as its program runs; a file that nobody holds locked belongs
// to a program that ended, also by a crash, and is removed by whoever finds it. The
// lock, not the file, tells that a session lives: Linux lets anybody delete an open
// file, so a failing delete proves nothing here.
//
// The content is an ini file with one section "session".

#include "core/SessionInfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vendrix {

// The parts of a session file's name; Valid is false for a name of another form.
struct TSessionFileName {
    bool Valid = false;
    int ProgramPart = -1;
    QString WindowsUser;
    qint64 PID = 0;
    QString GUID;
};

namespace TSessionFiles {

// The folder all users of the workstation share ($ORVANTA_SESSIONS; else the
// Sessions folder of $ORVANTA_HOME when that is set; else
// /var/tmp/vendrix-sessions). Each file in it is its owner's only (0600); the
// folder is sticky (1777), so only a file's owner removes it.
QString Folder();
// Makes the folder when missing (sticky, writable by all); False when it cannot,
// or when it belongs to another user and anybody could empty it.
bool MakeFolder();
// A new session GUID: a fresh GUID without braces and dashes, its first 16
// hexadecimal digits in upper case.
QString NewGuid();
// "2-anna+4711#1A2B3C4D5E6F7081.session", with the user's name as
// UserInFileName gives it.
QString FileNameOf(const TSessionInfo& AInfo);
// A user's name as it stands in file names: "/", "#" and control characters
// become "_".
QString UserInFileName(const QString& AUser);
TSessionFileName ParseFileName(const QString& AFileName);

// The ini text of a session, keys in the order the suite reads them.
QByteArray Render(const TSessionInfo& AInfo);
// Reads a session file; what is missing or unreadable takes the defaults ("N/A",
// 0, ppAll). FileName is APath.
TSessionInfo ReadFile(const QString& APath);

// The session files of the folder (not folders), in the order the file system
// lists them. A "*.session.new" left by a program killed while writing it is
// removed on the way.
QStringList Paths();
// Removes the file when no running program holds it locked; true when it is gone
// (removed now, or already gone), false while its program runs. Another user's
// file (which this process may not open) is told alive by the kernel's lock
// table; an ended one counts as gone, though only its owner can remove it.
bool RemoveIfOrphaned(const QString& APath);

// The sessions whose program still runs; files of ended sessions are removed on
// the way.
QList<TSessionInfo> LiveSessions();
// The live session of the process, if it has one.
std::optional<TSessionInfo> Find(qint64 APid);

} // namespace TSessionFiles

// This process's own session file. Created locked, the file never shows unlocked
// in the folder: it is written under another name, locked, and then renamed.
// Not thread-safe; one owner uses it.
class TSessionFile {
public:
    TSessionFile() = default;
    // Releases the lock; the file stays (Remove deletes it).
    ~TSessionFile();
    TSessionFile(const TSessionFile&) = delete;
    TSessionFile& operator=(const TSessionFile&) = delete;

    // Writes the session's file (creating the folder) under FileNameOf(AInfo);
    // with ALock it is locked from the start. False when it could not be written.
    bool Create(const TSessionInfo& AInfo, bool ALock);
    // Holds the file locked. Nothing happens while the lock is held on the file that
    // is there; a file (or folder) that disappeared, or that was replaced, is
    // written again first under the same name.
    bool Lock();
    // Lets go of the lock; the file stays until a scan removes it.
    void Release();
    // Releases and deletes the file.
    void Remove();

    bool Locked() const { return FFd >= 0; }
    QString Path() const { return FPath; }

private:
    bool WriteLocked();
    bool HoldsFileAtPath() const;

    TSessionInfo FInfo;
    QString FPath;
    int FFd = -1;
};

} // namespace vendrix
