/*
 * Builds and runs the statements on table UISetting and edits its rows in memory. The static
 * functions ReadSetting, WriteSetting and CopyDSLAll create their own short-lived queries and
 * execute them at once. The Select methods only set a statement and its parameters, which the
 * caller then opens. UpdateDisplayName, SettingDelete and SettingInsert work on the client rows of
 * such an opened query, so the matching Select has to come first. User lists pass through
 * UserIdList before they reach a statement or a row.
 */
#include "uisettings/UISettingFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "data/XState.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TUISettingFX");

// ":p0,:p1,…" for n values bound as p0, p1, …
QString Placeholders(const QString& APrefix, int ACount)
{
    // For the prefix "User" and a count of 3 this gives ":User0,:User1,:User2".
    QStringList names;
    for (int i = 0; i < ACount; ++i)
        names << QStringLiteral(":%1%2").arg(APrefix).arg(i);
    return names.join(QLatin1Char(','));
}

// The names must be numbered from 0 exactly as Placeholders does, and the count given there must
// be the size of this list, or placeholders and values no longer pair up.
void BindList(TSqlParams& AParams, const QString& APrefix, const QList<int>& AValues)
{
    for (int i = 0; i < AValues.size(); ++i)
        AParams.Set(QStringLiteral("%1%2").arg(APrefix).arg(i), AValues[i]);
}

} // namespace

TUISettingFX::TUISettingFX(TDbState* AState) : TBaseUISettingFX(AState, kClass) {}

std::optional<QByteArray> TUISettingFX::ReadSetting(TDbState* AState, const QString& AName, int AUserIdNumber,
                                                   TUISettingType AType)
{
    TUISettingFX q(AState);
    q.SelectSQL().Add(kClass, QStringLiteral("ReadSetting"),
                      QStringLiteral("SELECT Setting FROM UISetting WHERE UserIdNumber = :UserIdNumber"
                                     " AND Name = :Name AND Type = :Type ORDER BY ID"));
    q.Params().Set(QStringLiteral("UserIdNumber"), AUserIdNumber);
    q.Params().Set(QStringLiteral("Name"), AName);
    q.Params().Set(QStringLiteral("Type"), int(AType));
    q.Open();
    // No row is told apart from a row with an empty text: the latter still returns a value. If
    // several rows match, the one with the lowest ID is taken.
    if (q.Eof())
        return std::nullopt;
    return q.FieldValue(0).toByteArray();
}

void TUISettingFX::WriteSetting(TDbState* AState, const QString& AName, int AUserIdNumber, const QByteArray& ASetting,
                                TUISettingType AType)
{
    // Stays 0 when the user has no row of that name, which selects the INSERT below.
    int id = 0;
    {
        TUISettingFX find(AState);
        // The type is left out of the search on purpose of the key (name, user): saving under
        // another type changes the existing row, and ReadSetting with the former type then no
        // longer finds it.
        find.SelectSQL().Add(kClass, QStringLiteral("SaveSetting"),
                             QStringLiteral("SELECT MIN(ID) FROM UISetting WHERE Name = :Name"
                                            " AND UserIdNumber = :UserIdNumber"));
        find.Params().Set(QStringLiteral("Name"), AName);
        find.Params().Set(QStringLiteral("UserIdNumber"), AUserIdNumber);
        find.Open();
        // MIN over no rows still returns one row, holding NULL, so testing for the end alone would
        // not reveal that nothing was found.
        if (!find.Eof() && !find.FieldValue(0).isNull())
            id = find.FieldValue(0).toInt();
    }
    TUISettingFX write(AState);
    if (id > 0) {
        write.SelectSQL().Add(kClass, QStringLiteral("SaveSetting"),
                              QStringLiteral("UPDATE UISetting SET Setting = :Setting, Type = :Type WHERE ID = :ID"));
        write.Params().Set(QStringLiteral("ID"), id);
    } else {
        write.SelectSQL().Add(kClass, QStringLiteral("SaveSetting"),
                              QStringLiteral("INSERT INTO UISetting (Name, UserIdNumber, Setting, Type)"
                                             " VALUES (:Name, :UserIdNumber, :Setting, :Type)"));
        write.Params().Set(QStringLiteral("Name"), AName);
        write.Params().Set(QStringLiteral("UserIdNumber"), AUserIdNumber);
    }
    // Both statements take these two parameters; the ones that differ are bound in the branches.
    write.Params().Set(QStringLiteral("Setting"), ASetting);
    write.Params().Set(QStringLiteral("Type"), int(AType));
    write.ExecSQL();
}

TUISettingKindSet TUISettingFX::CSV2Set(const QString& ACSV)
{
    // Entries are compared whole, with case and surrounding blanks counting, and those that match
    // no display name are ignored.
    const QStringList entries = ACSV.split(QLatin1Char(','));
    TUISettingKindSet result;
    for (int k = TUISettingKindFirst; k <= TUISettingKindLast; ++k)
        if (entries.contains(QString::fromLatin1(UISettingRecord(TUISettingKind(k)).DisplayName)))
            result.Include(TUISettingKind(k));
    return result;
}

// "5, 7,,9" gives 5, 7 and 9, while "5,x" raises. Order and repeats are kept, and zero or negative
// numbers pass, so callers that need distinct or positive users filter for themselves.
QList<int> TUISettingFX::UserIdList(const QString& ACSV)
{
    QList<int> users;
    for (const QString& entry : ACSV.split(QLatin1Char(','))) {
        const QString trimmed = entry.trimmed();
        if (trimmed.isEmpty())
            continue;
        bool ok = false;
        const int user = trimmed.toInt(&ok);
        if (!ok)
            throw EOrvantaException(kClass, QStringLiteral("UserIdList"),
                                    QStringLiteral("'%1' is not a user number").arg(trimmed));
        users << user;
    }
    return users;
}

void TUISettingFX::SelectByUserCSV(const QString& ACSV)
{
    const QList<int> users = UserIdList(ACSV);
    // An empty list would leave "IN ()", which is not valid SQL, so a condition that is never true
    // is used instead: the query opens with its columns but without rows.
    SelectSQL().Add(kClass, QStringLiteral("SelectByUserCSV"),
                    users.isEmpty() ? QStringLiteral("SELECT * FROM UISetting WHERE 1 = 0")
                                    : QStringLiteral("SELECT * FROM UISetting WHERE UserIdNumber IN (%1) ORDER BY ID")
                                          .arg(Placeholders(QStringLiteral("User"), int(users.size()))));
    BindList(Params(), QStringLiteral("User"), users);
}

void TUISettingFX::SelectByType(TUISettingType AType)
{
    SelectSQL().Add(kClass, QStringLiteral("LoadSettingByType"),
                    QStringLiteral("SELECT * FROM UISetting WHERE Type = :Type ORDER BY ID"));
    Params().Set(QStringLiteral("Type"), int(AType));
}

void TUISettingFX::Select4DslSettingEditor()
{
    // DisplayName is selected as an empty text so that the rows have a column for
    // UpdateDisplayName to fill.
    SelectSQL().Add(kClass, QStringLiteral("Select4DslSettingEditor"),
                    QStringLiteral("SELECT DISTINCT Name, CAST('' AS VARCHAR(100)) AS DisplayName FROM UISetting"
                                   " ORDER BY Name"));
}

void TUISettingFX::Select4UserIdList()
{
    // The inner join leaves out settings whose user has no Personel row. COALESCE lets a NULL
    // count as active, not deleted and type 0; without it the comparisons would be unknown and
    // drop such people.
    SelectSQL().Add(kClass, QStringLiteral("Select4UserIdList"),
                    QStringLiteral("SELECT DISTINCT U.UserIdNumber, P.UserIDCode, P.FirstName, P.LastName"
                                   " FROM UISetting U JOIN Personel P ON P.UserIDNumber = U.UserIdNumber"
                                   " WHERE COALESCE(P.ActivePerson, 1) = 1 AND COALESCE(P.MarkAsDeleted, 0) = 0"
                                   " AND COALESCE(P.UserTypeNumber, 0) NOT IN (3, 4)"
                                   " ORDER BY P.FirstName, P.LastName"));
}

// Works in two passes over the rows opened by Select4DslSettingEditor: the first fills in the
// display names, the second removes the rows whose display name is still empty.
void TUISettingFX::UpdateDisplayName()
{
    TBasicClient& rows = Client();
    const int nameField = rows.FieldIndex(QStringLiteral("Name"));
    const int displayField = rows.FieldIndex(QStringLiteral("DisplayName"));
    for (int i = 0; i < rows.RecordCount(); ++i) {
        rows.SetRecNo(i);
        const QString name = rows.FieldValue(nameField).toString();
        for (int k = TUISettingKindFirst; k <= TUISettingKindLast; ++k) {
            const TUISettingRecord& record = UISettingRecord(TUISettingKind(k));
            // Names are matched without regard to case, so a stored name may differ in spelling
            // from the kind's DbName.
            if (name.compare(QString::fromLatin1(record.DbName), Qt::CaseInsensitive) == 0) {
                rows.Edit();
                rows.SetFieldValue(displayField, QString::fromLatin1(record.DisplayName));
                rows.Post();
            }
        }
    }
    // The index moves on only when a row stays, because a deletion brings the next row to the same
    // position. With an unknown row at 0 and a known one at 1, the first is deleted at 0 and the
    // second is then checked at 0 as well.
    int i = 0;
    while (i < rows.RecordCount()) {
        rows.SetRecNo(i);
        if (rows.FieldValue(displayField).toString().isEmpty())
            rows.Delete();
        else
            ++i;
    }
    rows.First();
}

// Changes only the loaded rows; the table follows when the client's updates are applied. Rows
// match on user and name, whatever their type, and a user without such a row is passed over.
void TUISettingFX::SettingDelete(TUISettingKind AKind, const QString& AUserIdCSV)
{
    TBasicClient& rows = Client();
    const QString dbName = QString::fromLatin1(UISettingRecord(AKind).DbName);
    const int nameField = rows.FieldIndex(QStringLiteral("Name"));
    const int userField = rows.FieldIndex(QStringLiteral("UserIdNumber"));
    for (int user : UserIdList(AUserIdCSV)) {
        int i = 0;
        // As in UpdateDisplayName, the index stays put after a deletion so that no row is skipped.
        while (i < rows.RecordCount()) {
            rows.SetRecNo(i);
            if (rows.FieldValue(userField).toInt() == user &&
                rows.FieldValue(nameField).toString().compare(dbName, Qt::CaseInsensitive) == 0)
                rows.Delete();
            else
                ++i;
        }
    }
}

// Does not look for an existing row of the kind, so a caller that replaces one runs SettingDelete
// first, as CopySetting does.
void TUISettingFX::SettingInsert(TUISettingKind AKind, const QString& AUserIdCSVDest, const QByteArray& ASettingValue)
{
    const QList<int> users = UserIdList(AUserIdCSVDest);
    if (users.isEmpty())
        return;
    TBasicClient& rows = Client();
    // Set before the first Append, so the new rows have their key column named; a name already set
    // is kept.
    if (rows.AutoIncFieldName.isEmpty())
        rows.AutoIncFieldName = QStringLiteral("ID");
    for (int user : users) {
        if (user <= 0)
            continue;
        rows.Append();
        rows.SetFieldByName(QStringLiteral("Type"), int(uistRosiIniFile));
        rows.SetFieldByName(QStringLiteral("Name"), QString::fromLatin1(UISettingRecord(AKind).DbName));
        rows.SetFieldByName(QStringLiteral("UserIdNumber"), user);
        rows.SetFieldByName(QStringLiteral("Setting"), ASettingValue);
        rows.Post();
    }
}

// Executes directly in the database, unlike SettingDelete and SettingInsert, so no updates need
// applying afterwards. A source without rows leaves the destinations with none.
void TUISettingFX::CopyDSLAll(TDbState* AState, int AUserIdSource, const QString& AUserIdDestCsv)
{
    // Source 5 with the list "5,7,7,9" leaves 7 and 9. Keeping 5 would delete the very rows to be
    // copied, and keeping the second 7 would insert its copies twice.
    QList<int> destinations;
    for (int user : UserIdList(AUserIdDestCsv))
        if (user != AUserIdSource && !destinations.contains(user))
            destinations << user;
    if (destinations.isEmpty())
        return;
    {
        // The old rows must be gone before the copying starts, since the DELETE goes by user alone
        // and would take fresh copies too.
        TUISettingFX remove(AState);
        remove.SelectSQL().Add(kClass, QStringLiteral("CopyDSLAll"),
                               QStringLiteral("DELETE FROM UISetting WHERE UserIdNumber IN (%1)")
                                   .arg(Placeholders(QStringLiteral("Dest"), int(destinations.size()))));
        BindList(remove.Params(), QStringLiteral("Dest"), destinations);
        remove.ExecSQL();
    }
    for (int user : destinations) {
        TUISettingFX copy(AState);
        // ID is not among the inserted columns, so a copy does not carry over the source row's ID.
        copy.SelectSQL().Add(kClass, QStringLiteral("CopyDSLAll"),
                             QStringLiteral("INSERT INTO UISetting (Name, Setting, Type, UserIdNumber)"
                                            " SELECT Name, Setting, Type, :Dest FROM UISetting"
                                            " WHERE UserIdNumber = :Source ORDER BY ID"));
        copy.Params().Set(QStringLiteral("Dest"), user);
        copy.Params().Set(QStringLiteral("Source"), AUserIdSource);
        copy.ExecSQL();
    }
}

void TUISettingFX::SelectAllById()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAllById"), QStringLiteral("SELECT * FROM UISetting ORDER BY ID"));
}

} // namespace vendrix
