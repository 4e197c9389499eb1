// The user lists of pickers and the quick user change, and the single-value
// lookups of a user's row.
#include "session/PersonnelFX.h"

#include "core/NumberList.h"
#include "core/StringCompare.h"
#include "data/sets/BaseQuery.h"
#include "session/PersonelAccessFX.h"

namespace vendrix {

namespace {
const QString kClass = QStringLiteral("TPersonnelFX");

// Active and not deleted, as the suite writes them (empty counts as active and
// as not deleted).
const QString kActive = QStringLiteral(" AND COALESCE(P.ActivePerson, 1) = 1 AND COALESCE(P.MarkAsDeleted, 0) = 0");

QString TypeCondition(TPersonelTypeSet ASet)
{
    const QString types = PersonelTypeSetSQL(ASet);
    return types.isEmpty() ? QString() : QStringLiteral(" AND P.UserTypeNumber IN (%1)").arg(types);
}

QString DepartmentCondition(const QString& AList, const char* AMethod)
{
    const QString list = CheckedNumberList(AList, kClass, QString::fromLatin1(AMethod), true);
    return list.isEmpty() ? QString() : QStringLiteral(" AND X.FK_Department IN (%1)").arg(list);
}

// The distinct users of a statement whose FROM names the user table P.
QList<TPersonnelFX::TUserListRow> ReadList(TBaseQuery& AQ)
{
    AQ.Open();
    QList<TPersonnelFX::TUserListRow> rows;
    for (; !AQ.Eof(); AQ.Next())
        rows << TPersonnelFX::TUserListRow{AQ.FieldValue(0).toInt(),    AQ.FieldValue(1).toString().trimmed(),
                                           AQ.FieldValue(2).toString(), AQ.FieldValue(3).toString(),
                                           AQ.FieldValue(4).toInt(),    AQ.FieldValue(5).toString()};
    return rows;
}

const QString kListColumns = QStringLiteral(
    " SELECT DISTINCT P.UserIDNumber, P.UserIDCode, P.FirstName, P.LastName, P.UserTypeNumber, P.EMailHotel");
const QString kLinked = QStringLiteral(" FROM Personel P JOIN PersonelDepartmentsXtab X"
                                       " ON X.UserIDNumber = P.UserIDNumber");
const QString kByCode = QStringLiteral(" ORDER BY P.UserIDCode");

void SetupLinked(TBaseQuery& AQuery, const char* AMethod, const QString& AWhere)
{
    AQuery.SetCommand(QStringLiteral("/*TPersonnelFX.%1*/").arg(QString::fromLatin1(AMethod)) + kListColumns + kLinked
                      + QStringLiteral(" WHERE 1 = 1") + AWhere + kByCode);
}

QList<TPersonnelFX::TUserListRow> Linked(const char* AMethod, const QString& AWhere)
{
    TBaseQuery q;
    SetupLinked(q, AMethod, AWhere);
    return ReadList(q);
}

QVariant Column(const char* AMethod, const char* AColumn, int AUserIDNumber)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonnelFX.%1*/SELECT %2 FROM Personel WHERE UserIDNumber = :Id")
                     .arg(QString::fromLatin1(AMethod), QString::fromLatin1(AColumn)));
    q.CommandParams().Set(QStringLiteral("Id"), AUserIDNumber);
    q.Open();
    return q.Eof() ? QVariant() : q.FieldValue(0);
}

QString FullName(TBaseQuery& AQ)
{
    AQ.Open();
    return AQ.Eof() ? QString() : AQ.FieldValue(0).toString() + QLatin1Char(' ') + AQ.FieldValue(1).toString();
}
} // namespace

void TPersonnelFX::SetupPersonelForLogin(TBaseQuery& AQ, int AHotelNumber, bool AMultiProperty,
                                         TPersonelTypeSet APersonelTypeSet)
{
    AQ.SetCommand(QStringLiteral("/*TPersonnelFX.SelectPersonelForLogin*/") + kListColumns + kLinked
                  + QStringLiteral(" JOIN Departments D ON D.PK_Department = X.FK_Department"
                                   " WHERE COALESCE(D.MarkAsDeleted, 0) = 0")
                  + kActive + (AMultiProperty ? QStringLiteral(" AND COALESCE(D.HotelNumber, 0) = :Hotel") : QString())
                  + TypeCondition(APersonelTypeSet) + kByCode);
    if (AMultiProperty)
        AQ.CommandParams().Set(QStringLiteral("Hotel"), AHotelNumber);
}

QList<TPersonnelFX::TUserListRow> TPersonnelFX::SelectPersonelForLogin(int AHotelNumber, bool AMultiProperty,
                                                                       TPersonelTypeSet APersonelTypeSet)
{
    TBaseQuery q;
    SetupPersonelForLogin(q, AHotelNumber, AMultiProperty, APersonelTypeSet);
    return ReadList(q);
}

void TPersonnelFX::SetupPersonelByDepartment(TBaseQuery& AQuery, const QString& ADepartmentListCSV)
{
    SetupLinked(AQuery, "SelectPersonelByDepartment",
                DepartmentCondition(ADepartmentListCSV, "SelectPersonelByDepartment"));
}

QList<TPersonnelFX::TUserListRow> TPersonnelFX::SelectPersonelByDepartment(const QString& ADepartmentListCSV)
{
    TBaseQuery q;
    SetupPersonelByDepartment(q, ADepartmentListCSV);
    return ReadList(q);
}

QList<TPersonnelFX::TUserListRow> TPersonnelFX::SelectPersonelByDepartment(int ADepartmentNumber)
{
    return SelectPersonelByDepartment(QString::number(ADepartmentNumber));
}

void TPersonnelFX::SetupPersonelByHotel(TBaseQuery& AQ, int AHotelNumber)
{
    AQ.SetCommand(QStringLiteral("/*TPersonnelFX.SelectPersonelByHotel*/") + kListColumns + kLinked
                  + QStringLiteral(" JOIN Departments D ON D.PK_Department = X.FK_Department"
                                   " WHERE D.HotelNumber = :Hotel")
                  + kByCode);
    AQ.CommandParams().Set(QStringLiteral("Hotel"), AHotelNumber);
}

QList<TPersonnelFX::TUserListRow> TPersonnelFX::SelectPersonelByHotel(int AHotelNumber)
{
    TBaseQuery q;
    SetupPersonelByHotel(q, AHotelNumber);
    return ReadList(q);
}

QList<TPersonnelFX::TUserListRow> TPersonnelFX::SelectPersonelByPKDepartmentStr(const QString& APKDepartmentStr,
                                                                                TPersonelTypeSet AUserTypeSet,
                                                                                bool AOnlyActive)
{
    return Linked("SelectPersonelByPKDepartmentStr",
                  DepartmentCondition(APKDepartmentStr, "SelectPersonelByPKDepartmentStr")
                      + (AOnlyActive ? QStringLiteral(" AND COALESCE(P.ActivePerson, 1) = 1") : QString())
                      + TypeCondition(AUserTypeSet));
}

QList<TPersonnelFX::TUserListRow> TPersonnelFX::SelectOnlyActiveForUserChange(int APK_Department)
{
    return Linked("SelectOnlyActiveForUserChange",
                  DepartmentCondition(QString::number(APK_Department), "SelectOnlyActiveForUserChange") + kActive
                      + TypeCondition({utOrdinary, utSystem}));
}

void TPersonnelFX::SetupForMailGroupSetup(TBaseQuery& AQuery)
{
    AQuery.SetCommand(QStringLiteral("/*TPersonnelFX.SelectForMailGroupSetup*/SELECT P.UserIDNumber, P.UserIDCode,"
                                     " P.FirstName, P.LastName, P.UserTypeNumber, P.EMailHotel FROM Personel P")
                      + kByCode);
}

QList<TPersonnelFX::TUserListRow> TPersonnelFX::SelectForMailGroupSetup()
{
    TBaseQuery q;
    SetupForMailGroupSetup(q);
    return ReadList(q);
}

QList<TPersonnelFX::TUserListRow> TPersonnelFX::SelectForPersonnelPicker()
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonnelFX.SelectForPersonnelPicker*/SELECT P.UserIDNumber, P.UserIDCode,"
                                " P.FirstName, P.LastName, P.UserTypeNumber, P.EMailHotel FROM Personel P"
                                " WHERE COALESCE(P.ActivePerson, 1) = 1 AND COALESCE(P.MarkAsDeleted, 0) = 0"
                                " AND P.UserTypeNumber IN (:NotDefined, :Ordinary, :System, :Online)"
                                " ORDER BY P.FirstName, P.LastName"));
    q.CommandParams().Set(QStringLiteral("NotDefined"), int(utNotDefined));
    q.CommandParams().Set(QStringLiteral("Ordinary"), int(utOrdinary));
    q.CommandParams().Set(QStringLiteral("System"), int(utSystem));
    q.CommandParams().Set(QStringLiteral("Online"), int(utOrvantaOnline));
    return ReadList(q);
}

void TPersonnelFX::SetupForSearch(TBaseQuery& AQ, const QString& AHotels, bool AShowInactive,
                                  TBooleanFunction ABooleanFunction, const QString& AFirstName,
                                  const QString& ALastName, const QString& AUserID, const QString& AEmail,
                                  const QString& ADepartment)
{
    const QString hotels = CheckedNumberList(AHotels, kClass, QStringLiteral("SelectForSearch"), true);
    const QString columns = QStringLiteral("P.UserIDNumber, P.UserIDCode, P.FirstName, P.LastName, P.UserTypeNumber,"
                                           " P.EMailHotel, P.EMailPrivate, P.ActivePerson, P.MarkAsDeleted");
    QString from;
    if (hotels.isEmpty())
        from = QStringLiteral(" FROM Personel P WHERE P.UserTypeNumber IN (1, 7, 10)");
    else
        from = QStringLiteral(" FROM (SELECT %1 FROM Personel P WHERE P.UserTypeNumber IN (1, 7) AND EXISTS (SELECT 1"
                              " FROM PersonelDepartmentsXtab X JOIN Departments D ON D.PK_Department = X.FK_Department"
                              " WHERE X.UserIDNumber = P.UserIDNumber AND D.HotelNumber IN (%2))"
                              " UNION SELECT %1 FROM Personel P WHERE P.UserTypeNumber IN (3, 4, 10)) P WHERE 1 = 1")
                   .arg(columns, hotels);
    QStringList criteria;
    QList<TLikeCriterion> params;
    const auto add = [&](const QString& AField, const QString& AValue, const char* AParam) {
        if (AValue.trimmed().isEmpty())
            return QString();
        params << TString::FormatCriteria(AField, AValue, false, QString::fromLatin1(AParam));
        return params.last().SQL;
    };
    for (const QString& c : {add(QStringLiteral("P.FirstName"), AFirstName, "pFirstName"),
                             add(QStringLiteral("P.LastName"), ALastName, "pLastName"),
                             add(QStringLiteral("P.UserIDCode"), AUserID, "pUserID")})
        if (!c.isEmpty())
            criteria << c;
    if (!AEmail.trimmed().isEmpty()) {
        const QString hotel = add(QStringLiteral("P.EMailHotel"), AEmail, "pMailHotel");
        const QString home = add(QStringLiteral("P.EMailPrivate"), AEmail, "pMailPrivate");
        criteria << QStringLiteral("(%1 OR %2)").arg(hotel, home);
    }
    if (const QString name = add(QStringLiteral("D2.Name"), ADepartment, "pDepartment"); !name.isEmpty())
        criteria << QStringLiteral("(SELECT COUNT(*) FROM PersonelDepartmentsXtab X2 JOIN Departments D2"
                                   " ON D2.PK_Department = X2.FK_Department WHERE X2.UserIDNumber = P.UserIDNumber"
                                   " AND %1%2) > 0")
                        .arg(name,
                             hotels.isEmpty() ? QString() : QStringLiteral(" AND D2.HotelNumber IN (%1)").arg(hotels));
    QString where;
    if (ABooleanFunction == bfOR && criteria.size() > 1)
        where = QStringLiteral(" AND (") + criteria.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    else
        for (const QString& c : criteria)
            where += QStringLiteral(" AND ") + c;
    if (!AShowInactive)
        where += kActive;
    AQ.SetCommand(QStringLiteral("/*TPersonnelFX.SelectForSearch*/") + kListColumns + from + where + kByCode);
    for (const TLikeCriterion& p : params)
        AQ.CommandParams().Set(p.ParamName, p.Pattern);
}

QList<TPersonnelFX::TUserListRow> TPersonnelFX::SelectForSearch(const QString& AHotels, bool AShowInactive,
                                                                TBooleanFunction ABooleanFunction,
                                                                const QString& AFirstName, const QString& ALastName,
                                                                const QString& AUserID, const QString& AEmail,
                                                                const QString& ADepartment)
{
    TBaseQuery q;
    SetupForSearch(q, AHotels, AShowInactive, ABooleanFunction, AFirstName, ALastName, AUserID, AEmail, ADepartment);
    return ReadList(q);
}

bool TPersonnelFX::SetLastWareGroupUsed(TDbState* AState, int AUserIDNumber, int AWareGroupNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TPersonnelFX.SetLastWareGroupUsed*/UPDATE Personel SET LastWareGroupNumber = :Group"
                                " WHERE UserIDNumber = :Id"));
    q.CommandParams().Set(QStringLiteral("Group"), AWareGroupNumber);
    q.CommandParams().Set(QStringLiteral("Id"), AUserIDNumber);
    return q.ExecSQL() > 0;
}

int TPersonnelFX::LastWareGroupUsed(int AUserIDNumber)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral(
        "/*TPersonnelFX.LastWareGroupUsed*/SELECT LastWareGroupNumber FROM Personel WHERE UserIDNumber = :Id"));
    q.CommandParams().Set(QStringLiteral("Id"), AUserIDNumber);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

bool TPersonnelFX::GetPersonelActiveByMail(const QString& AMailAddress)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonnelFX.GetPersonelActiveByMail*/SELECT COUNT(*),"
                                " SUM(CASE WHEN COALESCE(ActivePerson, 1) = 1 AND COALESCE(MarkAsDeleted, 0) = 0"
                                " THEN 1 ELSE 0 END) FROM Personel WHERE EMailHotel = :Mail OR EMailPrivate = :Mail"));
    q.CommandParams().Set(QStringLiteral("Mail"), AMailAddress);
    q.Open();
    return q.FieldValue(0).toInt() == 0 || q.FieldValue(1).toInt() > 0;
}

TPersonnelFX::TLetterUser TPersonnelFX::SelectUserForLetter(int AUserIDNumber, int ACountryNumber)
{
    TBaseQuery q;
    q.SetCommand(
        QStringLiteral("/*TPersonnelFX.SelectUserForLetter*/SELECT P.FirstName, P.LastName, P.PhoneHotel,"
                       " P.FaxNumberHotel, P.EMailHotel, T1.Title AS Title1, T2.Title AS Title2 FROM Personel P"
                       " LEFT JOIN Titles T1 ON T1.UserIdNumber = P.UserIDNumber AND T1.CountryNumber = :Country"
                       " LEFT JOIN Titles T2 ON T2.UserIdNumber = P.UserIDNumber AND T2.CountryNumber = 0"
                       " WHERE P.UserIDNumber = :User"));
    q.CommandParams().Set(QStringLiteral("Country"), ACountryNumber);
    q.CommandParams().Set(QStringLiteral("User"), AUserIDNumber);
    q.Open();
    TLetterUser user;
    if (q.Eof())
        return user;
    user.Found = true;
    user.FirstName = q.FieldValue(0).toString();
    user.LastName = q.FieldValue(1).toString();
    user.PhoneHotel = q.FieldValue(2).toString();
    user.FaxNumberHotel = q.FieldValue(3).toString();
    user.EMailHotel = q.FieldValue(4).toString();
    user.Title = q.FieldValue(5).isNull() ? q.FieldValue(6).toString() : q.FieldValue(5).toString();
    return user;
}

QString TPersonnelFX::GetPersonnelHotelEmailAddress(int AUserIDNumber)
{
    return Column("GetPersonnelHotelEmailAddress", "EMailHotel", AUserIDNumber).toString();
}

QString TPersonnelFX::GetPersonnelHotelEmailPassword(int AUserIDNumber)
{
    return Column("GetPersonnelHotelEmailPassword", "EmailPassword", AUserIDNumber).toString();
}

QString TPersonnelFX::GetPersonnelEmailOffice365Loginusername(int AUserIDNumber)
{
    return Column("GetPersonnelEmailOffice365Loginusername", "EmailOffice365LoginUsername", AUserIDNumber).toString();
}

QString TPersonnelFX::GetPersonnelEmailOffice365LoginPassword(int AUserIDNumber)
{
    return Column("GetPersonnelEmailOffice365LoginPassword", "EmailOffice365LoginPassword", AUserIDNumber).toString();
}

bool TPersonnelFX::GetNoBackgroundImage(int AUserIDNumber)
{
    return Column("GetNoBackgroundImage", "NoBackgroundImage", AUserIDNumber).toBool();
}

QString TPersonnelFX::GetPersonnelFullNameFromLogin(int AUserIDNumber)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonnelFX.GetPersonnelFullNameFromLogin*/SELECT FirstName, LastName"
                                " FROM Personel WHERE UserIDNumber = :Id"));
    q.CommandParams().Set(QStringLiteral("Id"), AUserIDNumber);
    return FullName(q);
}

QString TPersonnelFX::GetPersonnelFullname(int AHallID)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonnelFX.GetPersonnelFullname*/SELECT FirstName, LastName FROM Personel"
                                " WHERE FK_HallNumber = :Hall ORDER BY UserIDNumber"));
    q.CommandParams().Set(QStringLiteral("Hall"), AHallID);
    return FullName(q);
}

QString TPersonnelFX::GetAutousers()
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonnelFX.GetAutousers*/SELECT DISTINCT UserIDNumber FROM Personel"
                                " WHERE UserTypeNumber IN (3, 4) ORDER BY UserIDNumber"));
    q.Open();
    QStringList ids;
    for (; !q.Eof(); q.Next())
        ids << QString::number(q.FieldValue(0).toInt());
    return ids.join(QLatin1Char(','));
}

bool TPersonnelFX::ExistsUserIDNumber(int AUserIDNumber, TUserType& AUserType)
{
    const QVariant type = Column("ExistsUserIDNumber", "UserTypeNumber", AUserIDNumber);
    if (!type.isValid())
        return false;
    AUserType = static_cast<TUserType>(type.toInt());
    return true;
}

bool TPersonnelFX::IsUserCodeOfType(const QString& AUserIDCode, TUserType AUserType)
{
    if (AUserIDCode.trimmed().isEmpty())
        return false;
    TUserType type = utNotDefined;
    return ExistsUserIDNumber(UserIdByCode(AUserIDCode), type) && type == AUserType;
}

TMasterLoginState TPersonnelFX::MasterLoginCheck(const QString& AUserName, const QString& APassword)
{
    return TMasterLogin::Check(AUserName, APassword);
}

bool TPersonnelFX::IsMasterLogin(const QString& AUserName, const QString& APassword)
{
    return MasterLoginCheck(AUserName, APassword) == mlsFullMatch;
}

} // namespace vendrix
