#include "session/PersonnelFX.h"

#include "data/sets/BaseQuery.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"

namespace vendrix {

namespace {
// By code (ignoring case) or by number; the other parameter is NULL and matches
// nothing.
const QString kSelectUserForLogin = QStringLiteral(
    "/*TPersonnelFX.SelectUserForLogin*/SELECT P.UserIDNumber, P.UserIDCode, P.PasswordHash, P.PinCodeHash, "
    "P.PasswordTag,"
    " P.PasswordExpireAfter, P.DateOfPassword, P.UserGroup, P.UserTypeNumber, P.FirstName, P.LastName,"
    " P.LanguageIDPrefered, P.FDI, P.EnableTimeRegistration, X.FK_Department AS Pk_Department, D.HotelNumber"
    " FROM Personel P LEFT JOIN PersonelDepartmentsXtab X ON X.UserIDNumber = P.UserIDNumber"
    " LEFT JOIN Departments D ON D.PK_Department = X.FK_Department"
    " WHERE COALESCE(P.ActivePerson, 1) = 1 AND COALESCE(P.MarkAsDeleted, 0) = 0"
    " AND COALESCE(D.MarkAsDeleted, 0) = 0 AND (UPPER(P.UserIDCode) = :Code OR P.UserIDNumber = :Id)"
    " ORDER BY X.FK_Department");

QList<QVariantMap> LoginRows(const QVariant& ACode, const QVariant& AId)
{
    TBaseQuery q;
    q.SetCommand(kSelectUserForLogin);
    q.CommandParams().Set(QStringLiteral("Code"), ACode);
    q.CommandParams().Set(QStringLiteral("Id"), AId);
    q.Open();
    QList<QVariantMap> rows;
    for (; !q.Eof(); q.Next()) {
        QVariantMap row;
        for (const QString& name : TPersonnelFX::LoginColumns())
            row.insert(name, q.FieldByName(name));
        rows << row;
    }
    return rows;
}

void UpdateHash(TDbState* AState, const QString& ASQL, int AUserIDNumber, const QString& AHash)
{
    TBaseQuery q(AState);
    q.SetCommand(ASQL);
    q.CommandParams().Set(QStringLiteral("Hash"), AHash);
    q.CommandParams().Set(QStringLiteral("Id"), AUserIDNumber);
    q.ExecSQL();
}
} // namespace

const QStringList& TPersonnelFX::LoginColumns()
{
    static const QStringList columns = {QStringLiteral("UserIDNumber"),
                                        QStringLiteral("UserIDCode"),
                                        QStringLiteral("PasswordHash"),
                                        QStringLiteral("PinCodeHash"),
                                        QStringLiteral("PasswordExpireAfter"),
                                        QStringLiteral("DateOfPassword"),
                                        QStringLiteral("UserGroup"),
                                        QStringLiteral("UserTypeNumber"),
                                        QStringLiteral("FirstName"),
                                        QStringLiteral("LastName"),
                                        QStringLiteral("LanguageIDPrefered"),
                                        QStringLiteral("FDI"),
                                        QStringLiteral("EnableTimeRegistration"),
                                        QStringLiteral("PasswordTag"),
                                        QStringLiteral("Pk_Department"),
                                        QStringLiteral("HotelNumber")};
    return columns;
}

QList<QVariantMap> TPersonnelFX::SelectUserForLogin(const QString& AUserIDCode)
{
    return LoginRows(AUserIDCode.trimmed().toUpper(), QVariant(QMetaType(QMetaType::Int)));
}

QList<QVariantMap> TPersonnelFX::SelectUserForLoginById(int AUserIDNumber)
{
    return LoginRows(QVariant(QMetaType(QMetaType::QString)), AUserIDNumber);
}

QList<TPersonnelFX::TSecrets> TPersonnelFX::SelectUsersOfDepartment(int APK_Department)
{
    TBaseQuery q;
    q.SetCommand(
        QStringLiteral("/*TPersonnelFX.SelectUserForLogin*/SELECT DISTINCT P.UserIDNumber, P.UserIDCode,"
                       " P.PasswordHash, P.PinCodeHash, P.PasswordTag FROM Personel P JOIN PersonelDepartmentsXtab X"
                       " ON X.UserIDNumber = P.UserIDNumber WHERE X.FK_Department = :Department"
                       " AND COALESCE(P.ActivePerson, 1) = 1 AND COALESCE(P.MarkAsDeleted, 0) = 0"));
    q.CommandParams().Set(QStringLiteral("Department"), APK_Department);
    q.Open();
    QList<TSecrets> users;
    for (; !q.Eof(); q.Next())
        users << TSecrets{q.FieldValue(0).toInt(), q.FieldValue(1).toString().trimmed(),
                          q.FieldValue(2).toString().trimmed(), q.FieldValue(3).toString().trimmed(),
                          q.FieldValue(4).toString().trimmed()};
    return users;
}

QString TPersonnelFX::UserIDCodeById(int AUserIDNumber)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonnelFX.UserIDCodeById*/SELECT UserIDCode FROM Personel"
                                " WHERE UserIDNumber = :Id"));
    q.CommandParams().Set(QStringLiteral("Id"), AUserIDNumber);
    q.Open();
    return q.Eof() ? QString() : q.FieldValue(0).toString().trimmed();
}

std::optional<int> TPersonnelFX::UserIdOfLoginCard(const QString& ACardString)
{
    constexpr int kLoginCardType = 4;
    if (ACardString.isEmpty())
        return std::nullopt;
    TBaseQuery card;
    card.SetCommand(QStringLiteral("/*TPersonnelFX.CardExist*/SELECT MAX(PK_Card) FROM Card WHERE CardString = :Card"));
    card.CommandParams().Set(QStringLiteral("Card"), ACardString);
    card.Open();
    if (card.Eof() || card.FieldValue(0).isNull())
        return std::nullopt;
    TBaseQuery q;
    q.SetCommand(
        QStringLiteral("/*TPersonnelFX.GetUserInfoFromCard*/SELECT MIN(P.UserIDNumber) FROM Personel P"
                       " JOIN PersonnelCardXTab X ON X.UserIDNumber = P.UserIDNumber AND X.LogNumberDelete IS NULL"
                       " JOIN CardTypeXTab T ON T.FK_Card = X.FK_Card"
                       " JOIN CardType C ON C.PK_CardType = T.FK_CardType AND C.Enabled = 1"
                       " WHERE X.FK_Card = :Card AND C.Type = :Type"));
    q.CommandParams().Set(QStringLiteral("Card"), card.FieldValue(0).toInt());
    q.CommandParams().Set(QStringLiteral("Type"), kLoginCardType);
    q.Open();
    if (q.Eof() || q.FieldValue(0).isNull())
        return std::nullopt;
    return q.FieldValue(0).toInt();
}

int TPersonnelFX::FirstActiveUserOfType(TUserType AUserType)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonnelFX.FirstActiveUserOfType*/SELECT MIN(UserIDNumber) FROM Personel"
                                " WHERE UserTypeNumber = :Type AND COALESCE(ActivePerson, 1) = 1"
                                " AND COALESCE(MarkAsDeleted, 0) = 0"));
    q.CommandParams().Set(QStringLiteral("Type"), int(AUserType));
    q.Open();
    return q.Eof() || q.FieldValue(0).isNull() ? -1 : q.FieldValue(0).toInt();
}

QList<int> TPersonnelFX::StaffHalls()
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonnelFX.StaffHalls*/SELECT DISTINCT FK_HallNumber FROM Personel"
                                " WHERE FK_HallNumber > 0 AND COALESCE(MarkAsDeleted, 0) = 0 ORDER BY FK_HallNumber"));
    q.Open();
    QList<int> halls;
    for (; !q.Eof(); q.Next())
        halls << q.FieldValue(0).toInt();
    return halls;
}

int TPersonnelFX::PasswordExpireAfter(TDbState* AState, int AUserIDNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TPersonnelFX.PasswordExpireAfter*/SELECT PasswordExpireAfter FROM Personel"
                                " WHERE UserIDNumber = :Id"));
    q.CommandParams().Set(QStringLiteral("Id"), AUserIDNumber);
    q.Open();
    return q.Eof() ? 0 : std::max(0, q.FieldValue(0).toInt());
}

void TPersonnelFX::UpdatePasswordHash(TDbState* AState, int AUserIDNumber, const QString& AHash, const QString& ATag)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TPersonnelFX.UpdatePasswordHash*/UPDATE Personel SET PasswordHash = :Hash,"
                                " PasswordTag = :Tag WHERE UserIDNumber = :Id"));
    q.CommandParams().Set(QStringLiteral("Hash"), AHash);
    q.CommandParams().Set(QStringLiteral("Tag"), ATag);
    q.CommandParams().Set(QStringLiteral("Id"), AUserIDNumber);
    q.ExecSQL();
}

void TPersonnelFX::UpdatePasswordTag(TDbState* AState, int AUserIDNumber, const QString& ATag)
{
    UpdateHash(AState,
               QStringLiteral("/*TPersonnelFX.UpdatePasswordTag*/UPDATE Personel SET PasswordTag = :Hash"
                              " WHERE UserIDNumber = :Id"),
               AUserIDNumber, ATag);
}

void TPersonnelFX::UpdatePinCodeHash(TDbState* AState, int AUserIDNumber, const QString& AHash)
{
    UpdateHash(AState,
               QStringLiteral("/*TPersonnelFX.UpdatePinCodeHash*/UPDATE Personel SET PinCodeHash = :Hash"
                              " WHERE UserIDNumber = :Id"),
               AUserIDNumber, AHash);
}

bool TPersonnelFX::PasswordOfCode(TDbState* AState, const QString& AUserIDCode, int& AUserIDNumber, bool& AHasPassword)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TPersonnelFX.PasswordOfCode*/SELECT UserIDNumber, PasswordHash FROM Personel"
                                " WHERE UserIDCode = :pCode"));
    q.CommandParams().Set(QStringLiteral("pCode"), AUserIDCode);
    q.Open();
    if (q.Eof())
        return false;
    AUserIDNumber = q.FieldValue(0).toInt();
    AHasPassword = !q.FieldValue(1).toString().trimmed().isEmpty();
    return true;
}

bool TPersonnelFX::ChangePassword(TDbState* AState, int AUserIDNumber, const QString& AHash, const QString& ATag,
                                  const QDate& ADate)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TPersonnelFX.ChangePassword*/UPDATE Personel SET PasswordHash = :Hash,"
                                " PasswordTag = :Tag, DateOfPassword = :Date WHERE UserIDNumber = :Id"));
    q.CommandParams().Set(QStringLiteral("Hash"), AHash);
    q.CommandParams().Set(QStringLiteral("Tag"), ATag);
    q.CommandParams().Set(QStringLiteral("Date"), AState->Dialect().DateParam(ADate));
    q.CommandParams().Set(QStringLiteral("Id"), AUserIDNumber);
    return q.ExecSQL() > 0;
}

bool TPersonnelFX::SetLanguageID(TDbState* AState, int AUserIDNumber, int ALanguageID)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TPersonnelFX.SetLanguageID*/UPDATE Personel SET LanguageIDPrefered = :Language"
                                " WHERE UserIDNumber = :Id"));
    q.CommandParams().Set(QStringLiteral("Language"), ALanguageID);
    q.CommandParams().Set(QStringLiteral("Id"), AUserIDNumber);
    return q.ExecSQL() > 0;
}

bool TPersonnelFX::CreateNew(TDbState* AState, int AId, int AZipCodeId, int APasswordExpireAfter,
                             const QDate& ASystemDate)
{
    if (AId < 1)
        return false;
    const QString date = ASystemDate.toString(QStringLiteral("yyyyMMdd"));
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral(
        "/*TPersonnelFX.CreateNew*/INSERT INTO Personel (UserIDNumber, UserIDCode, PasswordHash, FirstName, LastName,"
        " EmploymentDate, DateOfBirth, UserGroup, UserTypeNumber, MarkAsDeleted, ActivePerson, PasswordExpireAfter,"
        " ZipCodeNumber) VALUES (:Id, :Code, '', '', '', :Employed, :Born, :Group, :Type, 0, 1, :Expire, :Zip)"));
    q.CommandParams().Set(QStringLiteral("Id"), AId);
    q.CommandParams().Set(QStringLiteral("Code"), QStringLiteral("NewUser%1").arg(AId));
    q.CommandParams().Set(QStringLiteral("Employed"), date);
    q.CommandParams().Set(QStringLiteral("Born"), date);
    q.CommandParams().Set(QStringLiteral("Group"), int(ugUser));
    q.CommandParams().Set(QStringLiteral("Type"), int(utOrdinary));
    q.CommandParams().Set(QStringLiteral("Expire"), APasswordExpireAfter);
    q.CommandParams().Set(QStringLiteral("Zip"),
                          AZipCodeId > 0 ? QVariant(AZipCodeId) : QVariant(QMetaType(QMetaType::Int)));
    q.ExecSQL();
    return true;
}

int TPersonnelFX::UserIdByCode(const QString& AValue)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonnelFX.UserIdByCode*/SELECT MIN(UserIDNumber) FROM Personel"
                                " WHERE UPPER(UserIDCode) = :Code"));
    q.CommandParams().Set(QStringLiteral("Code"), AValue.trimmed().toUpper());
    q.Open();
    return q.Eof() || q.FieldValue(0).isNull() ? 0 : q.FieldValue(0).toInt();
}

int TPersonnelFX::UserIdNumberByType(TUserType AUserType)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonnelFX.UserIdNumberByType*/SELECT MIN(UserIDNumber) FROM Personel"
                                " WHERE UserTypeNumber = :Type"));
    q.CommandParams().Set(QStringLiteral("Type"), int(AUserType));
    q.Open();
    return q.Eof() || q.FieldValue(0).isNull() ? -1 : q.FieldValue(0).toInt();
}

// Per-user UI settings ------------------------------------------------------

int TPersonnelFX::GetDefaultUISettingUserId(int AUserIDNumber, int AHotelNumber)
{
    Q_UNUSED(AUserIDNumber)
    TBaseQuery q;
    q.SetCommand(
        QStringLiteral("/*TPersonnelFX.SelectDefaultUISettingUserId*/SELECT MIN(P.UserIdNumber) FROM Personel P"
                       " JOIN PersonelDepartmentsXtab X ON X.UserIDNumber = P.UserIDNumber"
                       " JOIN Departments D ON D.PK_Department = X.FK_Department"
                       " WHERE P.UserTypeNumber = :HotelType AND COALESCE(P.ActivePerson, 1) = 1"
                       " AND COALESCE(P.MarkAsDeleted, 0) = 0 AND COALESCE(D.MarkAsDeleted, 0) = 0"
                       " AND COALESCE(D.HotelNumber, -1) = :HotelNumber"));
    q.CommandParams().Set(QStringLiteral("HotelType"), int(utHotel));
    q.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    q.Open();
    return q.Eof() || q.FieldValue(0).isNull() ? -1 : q.FieldValue(0).toInt();
}

QList<int> TPersonnelFX::SelectByPersonelTypeSet(TPersonelTypeSet APersonelTypeSet)
{
    QList<int> types;
    for (int t = utNotDefined; t <= utCallbackService; ++t)
        if (APersonelTypeSet.Contains(TUserType(t)))
            types << t;
    TBaseQuery q;
    QString sql = QStringLiteral("/*TPersonnelFX.SelectByPersonelTypeSet*/SELECT UserIDNumber FROM Personel");
    if (!types.isEmpty()) {
        QStringList names;
        for (int i = 0; i < types.size(); ++i)
            names << QStringLiteral(":Type%1").arg(i);
        sql += QStringLiteral(" WHERE UserTypeNumber IN (%1)").arg(names.join(QLatin1Char(',')));
    }
    q.SetCommand(sql + QStringLiteral(" ORDER BY UserIDNumber"));
    for (int i = 0; i < types.size(); ++i)
        q.CommandParams().Set(QStringLiteral("Type%1").arg(i), types[i]);
    q.Open();
    QList<int> users;
    for (; !q.Eof(); q.Next())
        users << q.FieldValue(0).toInt();
    return users;
}

} // namespace vendrix
