#include "cashbox/CashboxTerminalXTabFX.h"

namespace vendrix {

TCashboxTerminalXTabFX::TCashboxTerminalXTabFX(TDbState* AState, const QString& AClassName)
    : TBaseCashBoxTerminalXTabFX(AState, AClassName)
{
}

void TCashboxTerminalXTabFX::SelectWithCashboxInfo(int AFkTerminal, int AFK_CustomerHotel)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithCashboxInfo"),
                    QStringLiteral("SELECT CTX.*, CB.PK_CashBox, CB.Name, CB.Amount, CB.CashRegisterMarking"
                                   " FROM CashBoxTerminalXTab CTX"
                                   " INNER JOIN CashBox CB ON CTX.FkCashBox = CB.PK_CashBox"
                                   " WHERE CTX.FkTerminal = :FkTerminal AND CB.FK_CustomerHotel = :FK_CustomerHotel"
                                   " AND CB.MarkAsDeleted IS NULL"));
    Params().Set(QStringLiteral("FkTerminal"), AFkTerminal);
    Params().Set(QStringLiteral("FK_CustomerHotel"), AFK_CustomerHotel);
}

} // namespace vendrix
