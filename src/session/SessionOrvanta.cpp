/*
 * Announces a running program through a session file and finds the sessions of other programs by
 * scanning such files. A TSessionOrvanta writes its file when constructed and removes it when
 * destroyed, keeping the same details as a record in FData. The static scans walk all session file
 * paths, remove files whose session has ended and add the live ones to a TSessionItem, whose
 * fields TSessionAccess reads back by name. Searches by PID or Windows user filter on the file
 * name, so a file's contents are read only after its name has matched.
 */
#include "session/SessionOrvanta.h"

#include "core/OrvantaException.h"
#include "core/Win32CL.h"
#include "data/DbState.h"
#include "data/XState.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <functional>

namespace vendrix {

namespace {

// The field names are the link between this table, TSessionItem::Add and the getters of
// TSessionAccess. They are matched as text at run time, so a renamed field must be changed in all
// three places.
const QList<TFieldDef> SessionFields = {
    {QStringLiteral("ProgramPart"), ftInteger},      {QStringLiteral("TerminalName"), ftString, 30},
    {QStringLiteral("ApplicationName"), ftString, 30}, {QStringLiteral("UserID"), ftString, 20},
    {QStringLiteral("WindowsUser"), ftString, 64},   {QStringLiteral("GUID"), ftString, 32},
    {QStringLiteral("PID"), ftInteger},              {QStringLiteral("Started"), ftDateTime},
    {QStringLiteral("FileName"), ftString, 300},     {QStringLiteral("TerminalServerName"), ftString, 100},
};

// The GUID of a session file: its name after the first "#", without the extension.
QString GuidOfFile(const QString& APath)
{
    // Only the last extension is cut off: "a#B1.x" gives "B1". A name without "#" gives a null
    // string, which matches no session that has a GUID.
    const QString name = QFileInfo(APath).completeBaseName();
    const qsizetype hash = name.indexOf(u'#');
    return hash < 0 ? QString() : name.mid(hash + 1);
}

// Judges by the file name alone, without opening the file, and ignores case. Without a session of
// its own to compare, the answer is false.
bool IsSessionOf(const TSessionOrvanta* ASession, const QString& APath)
{
    return ASession && GuidOfFile(APath).compare(ASession->Guid(), Qt::CaseInsensitive) == 0;
}

// Reads a session file into AItem, unless it is ASession's own.
void ReadInto(TSessionItem& AItem, const QString& APath, const TSessionOrvanta* ASession)
{
    const TSessionInfo info = TSessionFiles::ReadFile(APath);
    // This check uses the GUID inside the file. SessionsNamed relies on it to leave out the
    // caller's own session, while SessionActive has already skipped that file by its name.
    if (ASession && info.GUID == ASession->Guid())
        return;
    AItem.Add(info);
}

// The live session files whose names AMatches accepts, read into SessionItem
// (others than ASession's); ended ones are removed.
bool SessionsNamed(const TSessionOrvanta* ASession, TSessionItem* ASessionItem,
                   const std::function<bool(const TSessionFileName&)>& AMatches)
{
    bool found = false;
    for (const QString& path : TSessionFiles::Paths()) {
        const TSessionFileName name = TSessionFiles::ParseFileName(QFileInfo(path).fileName());
        // The orphan test comes last because it can delete the file: files with an unreadable name
        // or of no interest to the search are left alone.
        if (!name.Valid || !AMatches(name) || TSessionFiles::RemoveIfOrphaned(path))
            continue;
        // Set before the file is read, so a match on ASession's own file also gives true, although
        // ReadInto adds no record for it.
        found = true;
        if (ASessionItem)
            ReadInto(*ASessionItem, path, ASession);
    }
    return found;
}

} // namespace

// ------------------------------------------------------------------ TSessionAccess

QVariant TSessionAccess::Value(const char* AField) const
{
    // Asks the owner on every call and keeps no copy, so a getter follows whatever the owner's
    // field holds at that moment.
    return FOwner->FieldByName(QLatin1String(AField));
}

TProgramPart TSessionAccess::ProgramPart() const
{
    return static_cast<TProgramPart>(Value("ProgramPart").toInt());
}

QString TSessionAccess::TerminalName() const { return Value("TerminalName").toString(); }
QString TSessionAccess::ApplicationName() const { return Value("ApplicationName").toString(); }
QString TSessionAccess::UserID() const { return Value("UserID").toString(); }
QString TSessionAccess::WindowsUser() const { return Value("WindowsUser").toString(); }
QString TSessionAccess::GUID() const { return Value("GUID").toString(); }
qint64 TSessionAccess::PID() const { return Value("PID").toLongLong(); }
QDateTime TSessionAccess::Started() const { return Value("Started").toDateTime(); }
QString TSessionAccess::FileName() const { return Value("FileName").toString(); }
QString TSessionAccess::TerminalServerName() const { return Value("TerminalServerName").toString(); }

// -------------------------------------------------------------------- TSessionItem

TSessionItem::TSessionItem()
{
    SetFields(SessionFields);
}

// The values are set between Append and Post, which completes the record. AInfo.Database has no
// field here and is not carried over.
void TSessionItem::Add(const TSessionInfo& AInfo)
{
    Append();
    SetFieldByName(QStringLiteral("ProgramPart"), AInfo.ProgramPart);
    SetFieldByName(QStringLiteral("TerminalName"), AInfo.TerminalName);
    SetFieldByName(QStringLiteral("ApplicationName"), AInfo.ApplicationName);
    SetFieldByName(QStringLiteral("UserID"), AInfo.UserID);
    SetFieldByName(QStringLiteral("WindowsUser"), AInfo.WindowsUser);
    SetFieldByName(QStringLiteral("GUID"), AInfo.GUID);
    SetFieldByName(QStringLiteral("PID"), AInfo.PID);
    SetFieldByName(QStringLiteral("Started"), AInfo.Started);
    SetFieldByName(QStringLiteral("FileName"), AInfo.FileName);
    SetFieldByName(QStringLiteral("TerminalServerName"), AInfo.TerminalServerName);
    Post();
}

// ----------------------------------------------------------------- TSessionOrvanta

TSessionOrvanta::TSessionOrvanta(QObject* AOwner, TProgramPart AProgramPart, const QString& ALoginTerminal,
                                 const QString& ATerminalServerName, const QString& ALoginUserName,
                                 bool ALockSession)
    : QObject(AOwner), FGuid(TSessionFiles::NewGuid())
{
    TSessionInfo info;
    info.ProgramPart = AProgramPart;
    info.TerminalName = ALoginTerminal;
    info.ApplicationName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    info.UserID = ALoginUserName;
    info.WindowsUser = TWin32CL::GetUser();
    info.GUID = FGuid;
    info.PID = QCoreApplication::applicationPid();
    info.Started = QDateTime::currentDateTime();
    info.TerminalServerName = ATerminalServerName;
    // The database name can only be taken from a default state that exists already; a session
    // started before that is written without it.
    if (TXState::GetDefaultStateAssigned())
        info.Database = TXState::GetDefaultState()->Database().databaseName();
    // If the file cannot be written the constructor throws, so no session object exists without
    // its file. The destructor body does not run in that case.
    if (!FFile.Create(info, ALockSession))
        throw EOrvantaException(QStringLiteral("TSessionOrvanta"), QStringLiteral("Create"),
                                QStringLiteral("The session file %1 could not be written").arg(FFile.Path()));
    // The path is known only after Create, so the file name is filled in here, before the record
    // is added to FData.
    info.FileName = FFile.Path();
    FData.Add(info);
}

TSessionOrvanta::~TSessionOrvanta()
{
    // Taking the file away ends the session for other programs' scans, with no need for them to
    // detect an orphan.
    FFile.Remove();
}

bool TSessionOrvanta::Lock()
{
    return FFile.Lock();
}

void TSessionOrvanta::Release()
{
    FFile.Release();
}

// Without AAllSessions the scan stops at the second live session of another program. For the files
// own, ended, live A, live B, ended, it skips the first, removes the second, reads A and stops at
// B, so the last file stays and the answer is true.
bool TSessionOrvanta::SessionActive(const TSessionOrvanta* ASession, TSessionItem* ASessionItem, bool AAllSessions)
{
    TSessionItem temporary;
    // Callers that want only the answer pass no item; the records then go to a temporary one and
    // are dropped on return.
    TSessionItem& used = ASessionItem ? *ASessionItem : temporary;
    int read = 0;
    for (const QString& path : TSessionFiles::Paths()) {
        // The own file is recognised first, so the orphan test, which may delete, never runs on
        // it.
        if (IsSessionOf(ASession, path) || TSessionFiles::RemoveIfOrphaned(path))
            continue;
        // A live session of another program.
        if (!ASession || (!AAllSessions && read > 0))
            break;
        // ReadInto may add nothing, so the records are counted before and after instead of
        // counting files.
        const int before = used.RecordCount();
        ReadInto(used, path, ASession);
        read += used.RecordCount() - before;
    }
    return used.RecordCount() > 0;
}

bool TSessionOrvanta::DeleteOrphantSessionFiles(const TSessionOrvanta* ASession)
{
    // The removal is a side effect of the scan. True means that the scan read no other live
    // session.
    return !SessionActive(ASession, nullptr, false);
}

bool TSessionOrvanta::SessionsActive(const TSessionOrvanta* ASession)
{
    // Although it reads as a plain question, this call removes ended session files as well.
    return !DeleteOrphantSessionFiles(ASession);
}

bool TSessionOrvanta::SessionFromPID(const TSessionOrvanta* ASession, qint64 APID, TSessionItem* ASessionItem)
{
    return SessionsNamed(ASession, ASessionItem, [APID](const TSessionFileName& name) { return name.PID == APID; });
}

bool TSessionOrvanta::SessionFromWindowsUser(const TSessionOrvanta* ASession, const QString& AWindowsUser,
                                             TSessionItem* ASessionItem, TProgramPart AProgramPart)
{
    // File names hold the user in the form UserInFileName gives, so the name searched for must be
    // converted the same way before comparing.
    const QString user = TSessionFiles::UserInFileName(AWindowsUser);
    return SessionsNamed(ASession, ASessionItem, [&](const TSessionFileName& name) {
        // ppAll accepts every program part; any other value must equal the number in the file
        // name.
        return name.WindowsUser == user && (AProgramPart == ppAll || name.ProgramPart == int(AProgramPart));
    });
}

} // namespace vendrix
