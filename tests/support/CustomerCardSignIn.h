#pragma once
// Signs in the desk clerk DESK (user 310) on a test database with the guests'
// customer card at AAccess (below 0: no rights row), as the customer windows'
// tests need it.

#include "core/Passwords.h"
#include "customers/geography/CountryFX.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace vendrix {

inline void SignInWithGuestCardAccess(TTestDatabase& ADb, int AAccess)
{
    ADb.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                            " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (310, 'DESK', 'Desk',"
                            " 'Clerk', '%1', 4, 1, 1, 0)")
                 .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
    QSqlQuery q = ADb.Exec("SELECT MIN(PK_Department) FROM Departments");
    const int department = q.next() ? q.value(0).toInt() : 0;
    ADb.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (310, %1)")
                 .arg(department));
    if (AAccess >= 0)
        ADb.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                                " VALUES (310, %1, 0, %2)")
                     .arg(int(ppMarketing))
                     .arg(AAccess));
    TPersonelAccessFX::Shared().Invalidate();
    ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "DESK", "Secret-1", department, 1), erNone);
}

// Denmark (country 45) in the countries list, which a card's save asks of its
// customer.
inline void WithDenmark(TTestDatabase& ADb)
{
    QSqlQuery q = ADb.Exec("SELECT COUNT(*) FROM Countries WHERE CountryNumber = 45");
    if (!q.next() || q.value(0).toInt() == 0)
        ADb.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber, MarkAsDeleted)"
                 " VALUES (45, 'DK', 'Denmark', 0, 0)");
    TCountryFX::Shared().Close();
    TCountryFX::Shared().Open();
}

} // namespace vendrix
