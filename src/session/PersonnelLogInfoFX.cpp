/*
 * Writes the connection log with four independent statements: insert a row, move rows to another
 * user, delete one process's rows, or empty the table. Each method builds its own query on the
 * caller's state, binds named values and runs it, keeping nothing between calls. None of them
 * returns how many rows were touched, so a change or delete that matches nothing looks the same to
 * the caller as one that did its work.
 */
#include "session/PersonnelLogInfoFX.h"

#include "data/sets/BaseQuery.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"

namespace vendrix {

void TPersonnelLogInfoFX::AddPersonnelLogInfo(TDbState* AState, const TEntry& AEntry)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TPersonnelLogInfoFX.AddPersonnelLogInfo*/INSERT INTO PersonnelLogInfo"
                                " (FK_UserIdNumber, FK_CashBox, ProgramPart, TerminalName, pid, spid,"
                                " CreateDate) VALUES (:User, :CashBox, :Part, :Terminal, :Pid, :Spid, :Date)"));
    // The names given to Set must match the :names in the statement. Entry values go in as they
    // stand, so an entry left at its defaults stores CashBox -1 and user 0.
    q.CommandParams().Set(QStringLiteral("User"), AEntry.UserIdNumber);
    q.CommandParams().Set(QStringLiteral("CashBox"), AEntry.CashBox);
    q.CommandParams().Set(QStringLiteral("Part"), AEntry.ProgramPart);
    q.CommandParams().Set(QStringLiteral("Terminal"), AEntry.TerminalName);
    q.CommandParams().Set(QStringLiteral("Pid"), AEntry.Pid);
    q.CommandParams().Set(QStringLiteral("Spid"), AEntry.Spid);
    // The date goes through the dialect of the state's database, as date formats differ between
    // databases.
    q.CommandParams().Set(QStringLiteral("Date"), AState->Dialect().DateTimeParam(AEntry.CreateDate));
    q.ExecSQL();
}

// The old user is part of the condition, so rows of other users stay. With rows of users 7, 7 and
// 9 for one process, a change from 7 to 8 leaves 8, 8 and 9.
void TPersonnelLogInfoFX::ChangePersonnelLogInfo(TDbState* AState, int APid, const QString& ATerminalName,
                                                 int AOldUserIdNumber, int ANewUserIdNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TPersonnelLogInfoFX.ChangePersonnelLogInfo*/UPDATE PersonnelLogInfo"
                                " SET FK_UserIdNumber = :New WHERE pid = :Pid AND TerminalName = :Terminal"
                                " AND FK_UserIdNumber = :Old"));
    q.CommandParams().Set(QStringLiteral("New"), ANewUserIdNumber);
    q.CommandParams().Set(QStringLiteral("Old"), AOldUserIdNumber);
    q.CommandParams().Set(QStringLiteral("Pid"), APid);
    q.CommandParams().Set(QStringLiteral("Terminal"), ATerminalName);
    q.ExecSQL();
}

// The computer name is needed beside the process id, since two computers can use the same id at
// once.
void TPersonnelLogInfoFX::DeletePersonnelLogInfo(TDbState* AState, int APid, const QString& ATerminalName)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TPersonnelLogInfoFX.DeletePersonnelLogInfo*/DELETE FROM PersonnelLogInfo"
                                " WHERE pid = :Pid AND TerminalName = :Terminal"));
    q.CommandParams().Set(QStringLiteral("Pid"), APid);
    q.CommandParams().Set(QStringLiteral("Terminal"), ATerminalName);
    q.ExecSQL();
}

void TPersonnelLogInfoFX::DeleteAll(TDbState* AXState)
{
    TBaseQuery q(AXState);
    q.SetCommand(QStringLiteral("/*TPersonnelLogInfoFX.DeleteAll*/DELETE FROM PersonnelLogInfo"));
    q.ExecSQL();
}

} // namespace vendrix
