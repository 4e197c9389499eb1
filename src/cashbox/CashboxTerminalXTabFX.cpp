#include "cashbox/CashboxTerminalXTabFX.h"

#include "data/sets/BaseQuery.h"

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

void TCashboxTerminalXTabFX::MoveToTerminal(TDbState& AState, int AGone, int AKept)
{
    TBaseQuery move(&AState);
    move.SetCommand(QStringLiteral("/*TCashboxTerminalXTabFX.MoveToTerminal*/UPDATE CashBoxTerminalXTab"
                                   " SET FkTerminal = :Kept WHERE FkTerminal = :Gone AND FkCashBox NOT IN"
                                   " (SELECT FkCashBox FROM CashBoxTerminalXTab WHERE FkTerminal = :Kept)"));
    move.CommandParams().Set(QStringLiteral("Kept"), AKept);
    move.CommandParams().Set(QStringLiteral("Gone"), AGone);
    move.ExecSQL();
    TBaseQuery rest(&AState);
    rest.SetCommand(QStringLiteral("/*TCashboxTerminalXTabFX.MoveToTerminal*/DELETE FROM CashBoxTerminalXTab"
                                   " WHERE FkTerminal = :Gone"));
    rest.CommandParams().Set(QStringLiteral("Gone"), AGone);
    rest.ExecSQL();
}

} // namespace vendrix
