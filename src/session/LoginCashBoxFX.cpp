#include "session/LoginCashBoxFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

void TLoginCashBoxFX::SelectForTerminal(TBaseQuery& AQuery, int ATerminalNumber, int AHotelCustomerNumber)
{
    AQuery.SetCommand(QStringLiteral(
        "/*TLoginCashBoxFX.SelectForTerminal*/SELECT X.*, C.PK_CashBox, C.Name, C.Amount, C.CashRegisterMarking"
        " FROM CashBoxTerminalXTab X JOIN CashBox C ON C.PK_CashBox = X.FkCashBox"
        " WHERE X.FkTerminal = :Terminal AND C.FK_CustomerHotel = :Hotel AND C.MarkAsDeleted IS NULL"));
    AQuery.CommandParams().Set(QStringLiteral("Terminal"), ATerminalNumber);
    AQuery.CommandParams().Set(QStringLiteral("Hotel"), AHotelCustomerNumber);
}

void TLoginCashBoxFX::SelectForUser(TBaseQuery& AQuery, int AUserIDNumber, int APK_Department)
{
    AQuery.SetCommand(QStringLiteral(
        "/*TLoginCashBoxFX.SelectForUser*/SELECT X.*, C.PK_CashBox, C.Name, C.Amount, C.CashRegisterMarking"
        " FROM CashBoxPersonelXTab X JOIN CashBox C ON C.PK_CashBox = X.FK_CashBox"
        " WHERE X.FK_Personel = :User AND C.FK_Department = :Department AND C.MarkAsDeleted IS NULL"));
    AQuery.CommandParams().Set(QStringLiteral("User"), AUserIDNumber);
    AQuery.CommandParams().Set(QStringLiteral("Department"), APK_Department);
}

QString TLoginCashBoxFX::CashBoxName(int ACashBox)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TLoginCashBoxFX.CashBoxName*/SELECT Name FROM CashBox WHERE PK_CashBox = :CashBox"));
    q.CommandParams().Set(QStringLiteral("CashBox"), ACashBox);
    q.Open();
    return q.Eof() ? QString() : q.FieldValue(0).toString();
}

} // namespace vendrix
