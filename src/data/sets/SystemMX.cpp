/*
 * Builds the text that identifies a module of the suite, optionally tied to one database.
 * GetUniqueModuleID picks a fixed text per module and, on request, puts the result of
 * GetDatabaseId before it, which comes from a query on PostgreSQL and from the file system
 * otherwise.
 */
#include "data/sets/SystemMX.h"

#include "data/sets/BaseQuery.h"
#include "data/DbState.h"
#include "data/XState.h"

#include <QFile>
#include <QSqlDatabase>
#include <sys/stat.h>

namespace vendrix {

namespace TSystemMX {

QString GetUniqueModuleID(TProgramPart AModule, bool AInstancePerDatabase, TDbState* AState)
{
    QString id;
    // A changed text would no longer match the one computed by builds that still have the old
    // value.
    switch (AModule) {
    case ppMarketing: id = QStringLiteral("{CD68051F-C111-426E-9953-96A14EABFB96}"); break;
    case ppReception: id = QStringLiteral("{E40A0C6B-181A-4963-8B69-F4B34B0FC004}"); break;
    case ppVendrix: id = QStringLiteral("{5A0CF161-D352-11D5-BF40-0050BA1269C9}"); break;
    case ppHotelSetup: id = QStringLiteral("{A11CEA09-F94B-43D8-869B-529A1FA70C6D}"); break;
    case ppManagement: id = QStringLiteral("{7A5DDD52-B9D2-4827-AB8F-96A47E61F564}"); break;
    case ppReports: id = QStringLiteral("{EAE60E27-F27D-43EC-A7FA-B1629B4B7874}"); break;
    case ppSelector: id = QStringLiteral("{B80636C3-7D31-48DD-A0DE-ACE5B105E13E}"); break;
    case ppNightAudit: id = QStringLiteral("{62A1565A-1CE3-4C36-8408-4E1DD0C8E3A5}"); break;
    default: break;
    }
    // With database id 16401 the result is "__16401__" followed by the module's text.
    if (AInstancePerDatabase)
        id = QStringLiteral("__") + GetDatabaseId(AState) + QStringLiteral("__") + id;
    return id;
}

QString GetDatabaseId(TDbState* AState)
{
    TDbState* state = AState ? AState : TXState::GetDefaultState();
    if (state->Dialect().Provider() == TDbProvider::PostgreSQL) {
        TBaseQuery q(state);
        q.SetCommand(QStringLiteral(
            "/*TSystemMX.GetDatabaseId*/SELECT oid FROM pg_database WHERE datname = current_database()"));
        q.Open();
        return q.IsEmpty() ? QString() : q.FieldValue(0).toString();
    }
    struct stat st {};
    // stat follows links, so different paths to the same file give the same id. When the file
    // cannot be read the id is empty.
    if (::stat(QFile::encodeName(state->Database().databaseName()).constData(), &st) != 0)
        return {};
    return QString::number(st.st_ino);
}

} // namespace TSystemMX

} // namespace vendrix
