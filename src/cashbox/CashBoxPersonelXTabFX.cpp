#include "cashbox/CashBoxPersonelXTabFX.h"

namespace vendrix {

TCashBoxPersonelXTabFX::TCashBoxPersonelXTabFX(TDbState* AState, const QString& AClassName)
    : TBaseCashBoxPersonelXTabFX(AState, AClassName)
{
}

void TCashBoxPersonelXTabFX::SelectWithCashboxInfo(int AUserIdNumber, int APK_Department)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithCashboxInfo"),
                    QStringLiteral("SELECT CPX.*, CB.PK_CashBox, CB.Name, CB.Amount, CB.CashRegisterMarking"
                                   " FROM CashBoxPersonelXTab CPX"
                                   " INNER JOIN CashBox CB ON CPX.FK_CashBox = CB.PK_CashBox"
                                   " WHERE CPX.FK_Personel = :FK_Personel AND CB.FK_Department = :FK_Department"));
    Params().Set(QStringLiteral("FK_Personel"), AUserIdNumber);
    Params().Set(QStringLiteral("FK_Department"), APK_Department);
}

bool TCashBoxPersonelXTabFX::DeleteForPersonel(TDbState* AXState, int AUserIdNumber)
{
    if (AUserIdNumber <= 0)
        return true;
    TBaseQuery remove(AXState);
    remove.SetCommand(QStringLiteral(
        "/*TCashBoxPersonelXTabFX.DeleteForPersonel*/DELETE FROM CashBoxPersonelXTab WHERE FK_Personel = :User"));
    remove.CommandParams().Set(QStringLiteral("User"), AUserIdNumber);
    remove.ExecSQL();
    return true;
}

} // namespace vendrix
