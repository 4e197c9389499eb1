#pragma once
// A database of the engine under test with the schema, a till user of the first
// department ("TILL", password "Secret-1"), and wares and top-ware rows written
// with the test's own connection.

#include "forms/bases/FormsDbFixture.h"

namespace vendrix {

class TTopWareTest : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        AddUser(41, "TILL", 4);
    }

    void SignIn()
    {
        const int hotel = Scalar("SELECT HotelNumber FROM Customer WHERE CustomerNumber = 1");
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, QStringLiteral("TILL"), QStringLiteral("Secret-1"), department,
                                       hotel),
                  erNone);
    }

    // A ware at 12.50 of group 1; AMark is the deletion mark as SQL ("NULL" for none).
    int Ware(const QString& AName, int AColor = 0, const char* AMark = "NULL")
    {
        db.Exec(QStringLiteral("INSERT INTO Ware (WareGroupNumber, SortNumber, WareName, Price, Color, MarkAsDeleted,"
                               " Payment, Type, Arrangement) VALUES (1, 1, '%1', 12.5, %2, %3, 0, 0, 0)")
                    .arg(AName)
                    .arg(AColor)
                    .arg(QLatin1String(AMark)));
        return Scalar("SELECT MAX(WareNumber) FROM Ware");
    }

    void TopWare(int AWare, int ASortNumber, int AColor = 0)
    {
        db.Exec(QStringLiteral("INSERT INTO TopWareList (Color, FK_Department, FK_WareGroupNumber, SortNumber, WareNumber)"
                               " VALUES (%1, %2, 1, %3, %4)")
                    .arg(AColor)
                    .arg(department)
                    .arg(ASortNumber)
                    .arg(AWare));
    }

    int department = 0;
};

} // namespace vendrix
