/*
 * Gives each test a database whose department tables start out empty and whose shared hotel,
 * settings, sign-in and rights state is reset around it. A test first adds the rows it needs,
 * taking the key that AddDepartment returns, and then calls SignIn with those keys. Signing in
 * comes after the departments because it writes the links to them and opens the session at once.
 * The rows live in the test's database, while the session and the caches live outside it and are
 * cleared by hand.
 */
#pragma once
// A chain database of two hotels (numbers 1 and 2) without departments, with helpers
// to add project codes, departments and users with rights to the till's functions.

#include "data/StatePool.h"
#include "data/XState.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"

#include <QDate>

namespace vendrix {

class TWaresUiTest : public TChainDatabaseTest {
protected:
    // The base runs first because the statements below need its open database. Link rows go before
    // the departments they point to, so no link is left without its department. The hotel list and
    // the settings cache are then reset, so that they are read afresh from this test's database.
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        db.Exec("DELETE FROM PersonelDepartmentsXtab");
        db.Exec("DELETE FROM Departments");
        THotelList::Reset();
        THotelSetupTX::CacheClear(true);
    }
    // Undoes the shared state while the test's database still exists, and only then lets the base
    // take that down. The logout keeps one test's user from staying signed in for the next, and
    // the rights are dropped with it.
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        GetLoginSMX()->Logout(false, false);
        TPersonelAccessFX::Shared().Invalidate();
        TChainDatabaseTest::TearDown();
    }

    // The caller picks the key, so a test can refer to the code without reading it back. A
    // default-constructed date is invalid and is stored as NULL, which leaves that end of the
    // validity open; a valid date is stored as its midnight.
    void AddCode(int AKey, const QString& ANumber, const QString& AName, int AColor = 0, int APeriod = 0,
                 const QDate& AFrom = QDate(), const QDate& ATo = QDate())
    {
        TSqlParams params;
        params.Set(QStringLiteral("k"), AKey);
        params.Set(QStringLiteral("n"), ANumber);
        params.Set(QStringLiteral("m"), AName);
        params.Set(QStringLiteral("c"), AColor);
        params.Set(QStringLiteral("p"), APeriod);
        params.Set(QStringLiteral("f"), AFrom.isValid() ? QVariant(QDateTime(AFrom, QTime(0, 0))) : QVariant());
        params.Set(QStringLiteral("t"), ATo.isValid() ? QVariant(QDateTime(ATo, QTime(0, 0))) : QVariant());
        db.Exec(QStringLiteral("INSERT INTO ProjectCodes (PK_ProjectCode, Number, Name, Color, Period, FromDate, ToDate)"
                               " VALUES (:k, :n, :m, :c, :p, :f, :t)"),
                params);
    }

    // A department of a hotel; gives its key.
    int AddDepartment(const QString& ACharacter, const QString& AName, int AHotel)
    {
        db.Exec(QStringLiteral("INSERT INTO Departments (DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted)"
                               " VALUES ('%1', '%2', %3, 0, 0)")
                    .arg(ACharacter, AName)
                    .arg(AHotel));
        // The row just inserted has the highest key as long as the keys ascend, so the maximum is
        // the new department's key.
        return Scalar(QStringLiteral("SELECT MAX(PK_Department) FROM Departments"));
    }

    // Signs in a supervisor of hotel 1 working in the departments; with AAccess
    // (0 read-only, 1 read-write, 2 none) a row for the till's function.
    void SignIn(int AUser, const QList<int>& ADepartments, int AFunction = -1, int AAccess = -1)
    {
        // The number also makes up the code and the last name: user 7 becomes U7. Both rights
        // parameters default to -1, and a negative function writes no rights row at all.
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (%1, 'U%1', '', 'U%1',"
                               " '', %2, %3, 1, 0)")
                    .arg(AUser)
                    .arg(int(ugSupervisor))
                    .arg(int(utAutoDay)));
        for (int department : ADepartments)
            db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, %2)")
                        .arg(AUser)
                        .arg(department));
        if (AFunction >= 0)
            db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                                   " VALUES (%1, %2, %3, %4)")
                        .arg(AUser)
                        .arg(int(ppVendrix))
                        .arg(AFunction)
                        .arg(AAccess));
        // Rights read earlier would hide the row written above, so they are dropped before the
        // login.
        TPersonelAccessFX::Shared().Invalidate();
        // A failed assertion leaves only this helper, not the test that called it, so the test's
        // next lines still run. The user is always signed in at hotel 1, whatever hotels the
        // departments belong to.
        ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(AUser, 1), erNone);
    }
};

} // namespace vendrix
