#pragma once
// A database made by the schema code with two hotels (1 "Fjord Hotel", customer 1;
// 3 "City Hotel", customer 1003) and these users, each with a department of hotel
// 1 and the password "Secret-1":
//   300 BOSS    supervisor, the editor signed in (unless a case signs in another)
//   301 CLERK   ordinary user of hotel 1, with the Vendrix module's selector right
//   302 ROBOTD  the automatic day user, 303 ROBOTN the automatic night user
//   304 SYSTEM  a system user, 305 ONLINE an online user, 306 HOTELU a hotel user
//   307 GONE    an ordinary user marked inactive

#include "core/Passwords.h"
#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

class TReportAutomationTest : public TPoolTest {
protected:
    static constexpr int kBoss = 300;
    static constexpr int kClerk = 301;
    static constexpr int kRobotDay = 302;
    static constexpr int kRobotNight = 303;
    static constexpr int kHotel1 = 1;
    static constexpr int kHotel3 = 1003;

    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        TPersonelAccessFX::Shared().Invalidate();
        db.Exec("UPDATE Customer SET LastName = 'Fjord Hotel' WHERE CustomerNumber = 1");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName, LocalHotel,"
                " MarkAsDeleted) VALUES (1003, 7, 3, 'City Hotel', 0, 0)");
        department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        AddUser(kBoss, "BOSS", 2, utOrdinary, true);
        AddUser(kClerk, "CLERK", 4, utOrdinary, true);
        AddUser(kRobotDay, "ROBOTD", 4, utAutoDay, true);
        AddUser(kRobotNight, "ROBOTN", 4, utAutoNight, true);
        AddUser(304, "SYSTEM", 4, utSystem, true);
        AddUser(305, "ONLINE", 4, utOrvantaOnline, true);
        AddUser(306, "HOTELU", 4, utHotel, true);
        AddUser(307, "GONE", 4, utOrdinary, false);
        for (int user : {kBoss, kClerk, kRobotDay, kRobotNight})
            db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                                   " VALUES (%1, %2, %3, 1)")
                        .arg(user)
                        .arg(int(ppSelector))
                        .arg(int(afExecVendrix)));
        SignIn("BOSS");
    }
    void TearDown() override
    {
        if (GetLoginSMX()->SignedIn())
            GetLoginSMX()->Logout(false, false);
        TPersonelAccessFX::Shared().Invalidate();
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    void SignIn(const char* ACode)
    {
        if (GetLoginSMX()->SignedIn())
            GetLoginSMX()->Logout(false, false);
        TPersonelAccessFX::Shared().Invalidate();
        ASSERT_EQ(
            GetLoginSMX()->Login(afExecVendrix, QString::fromLatin1(ACode), QStringLiteral("Secret-1"), department, 1),
            erNone);
    }

    void AddUser(int AId, const char* ACode, int AGroup, TUserType AType, bool AActive)
    {
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (%1, '%2', 'First',"
                               " '%2', '%3', %4, %5, %6, 0)")
                    .arg(AId)
                    .arg(QString::fromLatin1(ACode), TString::MakePasswordHash(QStringLiteral("Secret-1")))
                    .arg(AGroup)
                    .arg(int(AType))
                    .arg(AActive ? 1 : 0));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, %2)")
                    .arg(AId)
                    .arg(department));
    }

    int Count(const QString& ATable, const QString& AWhere = QStringLiteral("1 = 1"))
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(ATable, AWhere));
    }

    int department = 0;
};

} // namespace vendrix
