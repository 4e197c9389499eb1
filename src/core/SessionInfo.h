#pragma once
// What a running program of the suite tells of itself in its session file
// (core/platform/SessionFiles.h). A value of its own, so that the database's list
// of sessions (data/sets) can take the list without the files' library.

#include <QDateTime>
#include <QString>

namespace vendrix {

struct TSessionInfo {
    int ProgramPart = 6; // a TProgramPart ordinal; ppAll when unknown
    QString TerminalName;
    QString ApplicationName; // the program's file name without folder and extension
    QString UserID;          // the login user
    QString WindowsUser;     // the operating system's user
    QString GUID;            // 16 upper-case hexadecimal digits
    qint64 PID = 0;
    QDateTime Started;
    QString TerminalServerName;
    QString Database; // the database the program works on (the file of an embedded one)
    QString FileName; // the file it was read from; not written
};

} // namespace vendrix
