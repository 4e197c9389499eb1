// What the login records in the database: the last login of the terminal and the
// connection log of the user's session.
#include "session/LoginSMX.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/Win32CL.h"
#include "data/DbState.h"
#include "data/Observer.h"
#include "data/XState.h"
#include "session/CurrentModuleCL.h"
#include "session/PersonelAccessFX.h"
#include "session/PersonnelLogInfoFX.h"
#include "session/TerminalFX.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vendrix {

namespace {
// Set while this thread writes the connection log, whose own connections are not
// logged.
thread_local bool writingConnectionLog = false;

struct TConnectionLogWrite {
    TConnectionLogWrite() : FWas(writingConnectionLog) { writingConnectionLog = true; }
    ~TConnectionLogWrite() { writingConnectionLog = FWas; }
    bool FWas;
};

const QString kLogState = QStringLiteral("PersonnelLogInfo_SaveToDb");
const QString kClass = QStringLiteral("TLoginSMX");

// Runs one write of the connection log in a unit of work of its own, on a free
// connection of this thread when there is one.
template <typename Write>
void WriteConnectionLog(Write AWrite)
{
    TConnectionLogWrite own;
    TXStateGuard work(kLogState);
    AWrite(work.State());
    work.Commit();
}

// Logs a connection just handed out on that very connection, before its taker's
// unit of work begins: logging a connection never opens another one, so a till
// holds no connection only for its log.
template <typename Write>
void WriteConnectionLogOn(TDbState* AConnection, Write AWrite)
{
    if (!AConnection || !AConnection->Writeable() || AConnection->InTransaction()) {
        WriteConnectionLog(AWrite);
        return;
    }
    TConnectionLogWrite own;
    TXState::Get(kLogState, AConnection);
    try {
        AWrite(AConnection);
    } catch (...) {
        try {
            TXState::Drop(AConnection, false, true);
        } catch (...) {
        }
        throw;
    }
    TXState::Drop(AConnection, true, true);
}

int Pid()
{
    return int(QCoreApplication::applicationPid());
}
QString ComputerName()
{
    return TWin32CL::GetCompName().left(50);
}
} // namespace

void TLoginSMX::OnPoolEvent(int AMsg, void* AData)
{
    if (writingConnectionLog)
        return;
    if (AMsg == bmStateTaken)
        AddPersonnelLogInfo(static_cast<TDbState*>(AData));
    else if (AMsg == bmStatePoolDestroyed)
        DeletePersonnelLogInfo();
}

TLoginSMX::TLastLogin TLoginSMX::ReadLastLoginInfo()
{
    TLastLogin last;
    {
        std::lock_guard lock(FLock);
        last.UserName = FLoginInfo.UserLogin();
        last.PK_Department = FLoginInfo.DepartmentId();
        last.HotelNumber = FLoginInfo.HotelNumber();
    }
    try {
        const QString text = TTerminalFX::LastLoginInfo(Terminal());
        if (text.isEmpty())
            return last;
        last = TLastLogin{};
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
            const QString name = line.section(QLatin1Char('='), 0, 0).trimmed();
            const QString value = line.section(QLatin1Char('='), 1);
            bool ok = false;
            if (name.compare(QLatin1String("LastHotelNumber"), Qt::CaseInsensitive) == 0)
                last.HotelNumber = value.toInt(&ok), last.HotelNumber = ok ? last.HotelNumber : -1;
            else if (name.compare(QLatin1String("LastDepartment"), Qt::CaseInsensitive) == 0)
                last.PK_Department = value.toInt(&ok), last.PK_Department = ok ? last.PK_Department : -1;
            else if (name.compare(QLatin1String("LastUserName"), Qt::CaseInsensitive) == 0)
                last.UserName = value;
        }
    } catch (const Exception&) {
        // The last login is a convenience: reading errors leave the defaults.
    }
    return last;
}

void TLoginSMX::StoreLastLoginInfo()
{
    QString text;
    QString terminal;
    {
        std::lock_guard lock(FLock);
        const QString code = FLoginInfo.UserLogin().trimmed().toUpper();
        if (FLoginState != lsLoggedIn || !RegLastLoginInfo || TMasterLogin::IsMasterName(code)
            || FLoginInfo.IsMasterLogin())
            return;
        // The password is never stored.
        text = QStringLiteral("LastHotelNumber=%1\r\nLastDepartment=%2\r\nLastUserName=%3")
                   .arg(FLoginInfo.HotelNumber())
                   .arg(FLoginInfo.DepartmentId())
                   .arg(FLoginInfo.UserLogin());
        terminal = FLoginInfo.Terminal();
    }
    WriteConnectionLog([&](TDbState* state) { TTerminalFX::SetLastLoginInfo(state, terminal, text); });
}

void TLoginSMX::AddPersonnelLogInfo(TDbState* AConnection)
{
    TPersonnelLogInfoFX::TEntry entry;
    {
        std::lock_guard lock(FLock);
        if (FLoginState != lsLoggedIn || FLoginInfo.UserType() != utOrdinary)
            return;
        entry.UserIdNumber = FLoginInfo.UserId();
        entry.CashBox = FLoginInfo.CashDeskId();
    }
    // The log must never stop the work that opened the connection.
    try {
        int spid = AConnection ? AConnection->SPID() : 0;
        if (spid < 0 || spid > 32767)
            spid = 0; // the column holds SQL Server's small session ids only
        entry.ProgramPart = int(TCurrentModuleCL::ProgramPart());
        entry.TerminalName = ComputerName();
        entry.Pid = Pid();
        entry.Spid = spid;
        entry.CreateDate = QDateTime::currentDateTime();
        WriteConnectionLogOn(AConnection,
                             [&](TDbState* state) { TPersonnelLogInfoFX::AddPersonnelLogInfo(state, entry); });
    } catch (const Exception& e) {
        if (GetGlobalLog())
            Log().Add(letWarning, kClass + QStringLiteral(".AddPersonnelLogInfo"), e.Message());
    }
}

bool TLoginSMX::ChangePersonnelLogInfo(int AOldUserIdNumber, int ANewUserIdNumber)
{
    {
        std::lock_guard lock(FLock);
        if (FLoginInfo.UserType() != utOrdinary)
            return true;
    }
    WriteConnectionLog([&](TDbState* state) {
        TPersonnelLogInfoFX::ChangePersonnelLogInfo(state, Pid(), ComputerName(), AOldUserIdNumber, ANewUserIdNumber);
    });
    return true;
}

bool TLoginSMX::DeletePersonnelLogInfo()
{
    try {
        WriteConnectionLog(
            [&](TDbState* state) { TPersonnelLogInfoFX::DeletePersonnelLogInfo(state, Pid(), ComputerName()); });
        return true;
    } catch (const Exception&) {
        return false; // the pool is ending; its connections may be gone already
    }
}

} // namespace vendrix
