#pragma once
// The connection log (table PersonnelLogInfo): one row per database connection
// that an ordinary user's session opens, keyed by process id and computer name.
// Each statement runs on the caller's state.

#include <QDateTime>
#include <QString>

namespace vendrix {

class TDbState;

class TPersonnelLogInfoFX {
public:
    struct TEntry {
        int UserIdNumber = 0;
        int CashBox = -1;
        int ProgramPart = 0;
        QString TerminalName;
        int Pid = 0;
        int Spid = 0;
        QDateTime CreateDate;
    };
    static void AddPersonnelLogInfo(TDbState* AState, const TEntry& AEntry);
    // Moves this process's rows of the old user to the new user.
    static void ChangePersonnelLogInfo(TDbState* AState, int APid, const QString& ATerminalName,
                                       int AOldUserIdNumber, int ANewUserIdNumber);
    static void DeletePersonnelLogInfo(TDbState* AState, int APid, const QString& ATerminalName);
    // Empties the log (every process, every computer).
    static void DeleteAll(TDbState* AXState);
};

} // namespace vendrix
