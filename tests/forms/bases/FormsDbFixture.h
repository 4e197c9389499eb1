#pragma once
// A database of the engine under test with the schema, its first hotel and
// department, and users added through plain statements who sign in with the
// password "Secret-1".

#include "core/Passwords.h"
#include "data/Nexus.h"
#include "data/StatePool.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"
#include "session/LoginSMX.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace vendrix {

class TFormsDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RestartNexusForTests();
        GetStateCollection()->Init(ptNormal, db.ConnectionString());
        TDatabaseSchema::Update([](const QString&) {});
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        GetLoginSMX()->Logout(false, false);
        THotelSetupTX::CacheClear(true);
        RestartNexusForTests();
    }

    // An active user of the first department and hotel.
    void AddUser(int AId, const char* ACode, int AGroup, int AType = 1)
    {
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (%1, '%2', 'F', '%2',"
                               " '%3', %4, %5, 1, 0)")
                    .arg(AId)
                    .arg(QString::fromLatin1(ACode), TString::MakePasswordHash(QStringLiteral("Secret-1")))
                    .arg(AGroup)
                    .arg(AType));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, %2)")
                    .arg(AId)
                    .arg(department));
        db.Exec(QStringLiteral("INSERT INTO PersonelHotelXTab (FK_UserIdNumber, FK_HotelCustomerNumber) VALUES (%1, 1)")
                    .arg(AId));
    }
    int Scalar(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toInt() : -1;
    }

    TTestDatabase db;
};

} // namespace vendrix
