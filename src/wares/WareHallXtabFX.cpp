/*
 * Reads and deletes the links between wares and halls; each function runs its own short-lived
 * query, and both lookups select by ware number alone.
 */
#include "wares/WareHallXtabFX.h"

namespace vendrix {

TWareHallXtabFX::TWareHallXtabFX(TDbState* AState) : TBaseWareHallXTabFX(AState, QStringLiteral("TWareHallXtabFX")) {}

bool TWareHallXtabFX::WareHasHalls(int AWareNumber)
{
    TWareHallXtabFX q;
    q.Properties().SetFK_WareNumber(AWareNumber);
    q.Open();
    return !q.IsEmpty();
}

bool TWareHallXtabFX::Exists(int AHallNumber, int AWareNumber)
{
    TWareHallXtabFX q;
    // Without a hall condition, "no links at all" stays distinct from "links to other halls only":
    // links to halls 2 and 5 admit hall 5 and refuse hall 3.
    q.Properties().SetFK_WareNumber(AWareNumber);
    q.Open();
    if (q.IsEmpty())
        return true;
    for (; !q.Eof(); q.Next())
        if (q.Properties().FK_HallNumber() == AHallNumber)
            return true;
    return false;
}

void TWareHallXtabFX::DeleteByHallId(TDbState* AXState, int AHallNumber)
{
    TWareHallXtabFX q(AXState);
    q.Properties().SetFK_HallNumber(AHallNumber);
    q.Delete();
    q.ExecSQL();
}

} // namespace vendrix
