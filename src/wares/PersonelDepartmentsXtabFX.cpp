/*
 * Reads and changes the links between users and departments. Exists and Remove share a small
 * helper that carries user and department as criteria, and Add asks Exists first so that it does
 * not insert a link it already finds. These three run on the state they are given, while the two
 * list readers run their own SQL on a query created without one.
 */
#include "wares/PersonelDepartmentsXtabFX.h"

namespace vendrix {

namespace {
// A null MarkAsDeleted counts as not deleted.
const QString kGetDepartmentNumbers = QStringLiteral(
    "/*TPersonelDepartmentsXtabFX.GetDepartmentNumbers*/SELECT D.DepartmentNumber FROM Departments D"
    " INNER JOIN PersonelDepartmentsXtab PDX ON PDX.FK_Department = D.PK_Department"
    " INNER JOIN Personel P ON P.UserIDNumber = PDX.UserIDNumber"
    " WHERE P.UserIDNumber = :UserIDNumber AND COALESCE(D.MarkAsDeleted, 0) = 0");
// A user number of 0 switches the user criterion off. The value is bound under two names, and both
// must be set alike. A hotel without a customer row of type 7 drops out.
const QString kGetHotelNumbersFromUserIDNumber = QStringLiteral(
    "/*TPersonelDepartmentsXtabFX.GetHotelNumbersFromUserIDNumber*/SELECT DISTINCT C.HotelNumber FROM Personel P"
    " INNER JOIN PersonelDepartmentsXtab PDX ON PDX.UserIDNumber = P.UserIDNumber"
    " AND (:UserIDNumber = 0 OR P.UserIDNumber = :UserIDNumber2)"
    " INNER JOIN Departments D ON D.PK_Department = PDX.FK_Department"
    " INNER JOIN Customer C ON C.CustomerTypeNumber = 7 AND C.HotelNumber = D.HotelNumber"
    " ORDER BY C.HotelNumber");

// A query of the link with user and department as criteria.
struct TLink {
    // The criteria are set on construction, so the query is already narrowed when it is opened or
    // turned into a delete.
    TLink(TDbState* AState, int AUser, int ADepartment) : Q(AState)
    {
        Q.Properties().SetUserIDNumber(AUser);
        Q.Properties().SetFK_Department(ADepartment);
    }
    TPersonelDepartmentsXtabFX Q;
};
} // namespace

TPersonelDepartmentsXtabFX::TPersonelDepartmentsXtabFX(TDbState* AState)
    : TBasePersonelDepartmentsXtabFX(AState, QStringLiteral("TPersonelDepartmentsXtabFX"))
{
}

bool TPersonelDepartmentsXtabFX::Exists(TDbState* AState, int AUserIDNumber, int APK_Department)
{
    TLink link(AState, AUserIDNumber, APK_Department);
    link.Q.Open();
    return !link.Q.IsEmpty();
}

void TPersonelDepartmentsXtabFX::Add(TDbState* AState, int AUserIDNumber, int APK_Department)
{
    // The check uses the same state as the insert, so both belong to the caller's unit of work.
    if (Exists(AState, AUserIDNumber, APK_Department))
        return;
    TPersonelDepartmentsXtabFX q(AState);
    q.Insert();
    // Set after Insert, these are the values of the new row, not criteria as in TLink.
    q.Properties().SetUserIDNumber(AUserIDNumber);
    q.Properties().SetFK_Department(APK_Department);
    q.ExecSQL();
}

void TPersonelDepartmentsXtabFX::Remove(TDbState* AState, int AUserIDNumber, int APK_Department)
{
    TLink link(AState, AUserIDNumber, APK_Department);
    link.Q.Delete();
    link.Q.ExecSQL();
}

bool TPersonelDepartmentsXtabFX::DepartmentBelongsToUser(int APK_DepartmentNumber, int APK_UserIDNumber)
{
    // Exists takes the user first, so the arguments change places. The department is matched by
    // its key, not by its DepartmentNumber.
    return Exists(nullptr, APK_UserIDNumber, APK_DepartmentNumber);
}

bool TPersonelDepartmentsXtabFX::GetDepartmentNumbers(int AUserIDNumber, QString& ADepartmentNumbers)
{
    TBaseQuery q;
    q.SetCommand(kGetDepartmentNumbers);
    q.CommandParams().Set(QStringLiteral("UserIDNumber"), AUserIDNumber);
    q.Open();
    // Emptied even when no row follows, so nothing of the caller's old text remains.
    ADepartmentNumbers.clear();
    // The numbers are joined without a separator: rows A and B give AB.
    for (; !q.Eof(); q.Next())
        ADepartmentNumbers += q.FieldValue(0).toString();
    return q.RecordCount() > 0;
}

QString TPersonelDepartmentsXtabFX::GetHotelNumbersFromUserIDNumber(int AUserIDNumber, bool AIsMaster)
{
    const int user = AIsMaster ? 0 : AUserIDNumber;
    TBaseQuery q;
    q.SetCommand(kGetHotelNumbersFromUserIDNumber);
    q.CommandParams().Set(QStringLiteral("UserIDNumber"), user);
    q.CommandParams().Set(QStringLiteral("UserIDNumber2"), user);
    q.Open();
    QStringList hotels;
    for (; !q.Eof(); q.Next())
        hotels << q.FieldValue(0).toString();
    // Hotels 1 and 3 give "1,3"; no hotel gives an empty string.
    return hotels.join(QLatin1Char(','));
}

} // namespace vendrix
