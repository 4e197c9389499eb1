/*
 * Selects, finds and deletes the rows that tie a menu ware to its items. The finders search the
 * client's rows when it is open and the query's own otherwise.
 */
#include "wares/MenuWareXTabFX.h"

#include "data/sets/BasicClient.h"

namespace vendrix {

TMenuWareXTabFX::TMenuWareXTabFX(TDbState* AState) : TBaseMenuWareXtabFX(AState, QStringLiteral("TMenuWareXTabFX")) {}

void TMenuWareXTabFX::SetupForMenuWare(int AMenuWareNumber)
{
    SetSelectMode(SelectMode().Include(smAuto));
    // Without clearing, a second call would join two conditions, such as menu 5 and menu 8, and
    // match no row.
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND MenuNumber = %1").arg(AMenuWareNumber));
    CreateCustomFields(false);
}

bool TMenuWareXTabFX::FindMenuWare(int AValue)
{
    TDataSet& data = HasClient() && Client().Active() ? static_cast<TDataSet&>(Client()) : *this;
    return data.Active() && data.Locate(QStringLiteral("MenuNumber"), {AValue});
}

bool TMenuWareXTabFX::FindMenuAndMenuItem(int AMenuWareNumber, int AMenuItemWareNumber)
{
    TDataSet& data = HasClient() && Client().Active() ? static_cast<TDataSet&>(Client()) : *this;
    if (!data.Active())
        return false;
    if (AMenuWareNumber < 1)
        return data.Locate(QStringLiteral("WareNumber"), {AMenuItemWareNumber});
    return data.Locate(QStringLiteral("MenuNumber;WareNumber"), {AMenuWareNumber, AMenuItemWareNumber});
}

void TMenuWareXTabFX::DeleteExisting(TDbState* AXState, int AMenuWareNumber)
{
    TMenuWareXTabFX q(AXState);
    // The menu number limits the deletion to one menu, so it is set before Delete and ExecSQL.
    q.Properties().SetMenuNumber(AMenuWareNumber);
    q.Delete();
    q.ExecSQL();
}

} // namespace vendrix
