#include "wares/MenuWareXTabFX.h"

#include "data/sets/BasicClient.h"

namespace vendrix {

TMenuWareXTabFX::TMenuWareXTabFX(TDbState* AState) : TBaseMenuWareXtabFX(AState, QStringLiteral("TMenuWareXTabFX")) {}

void TMenuWareXTabFX::SetupForMenuWare(int aMenuWareNumber)
{
    SetSelectMode(SelectMode().Include(smAuto));
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND MenuNumber = %1").arg(aMenuWareNumber));
    CreateCustomFields(false);
}

bool TMenuWareXTabFX::FindMenuWare(int Value)
{
    TDataSet& data = HasClient() && Client().Active() ? static_cast<TDataSet&>(Client()) : *this;
    return data.Active() && data.Locate(QStringLiteral("MenuNumber"), {Value});
}

bool TMenuWareXTabFX::FindMenuAndMenuItem(int aMenuWareNumber, int aMenuItemWareNumber)
{
    TDataSet& data = HasClient() && Client().Active() ? static_cast<TDataSet&>(Client()) : *this;
    if (!data.Active())
        return false;
    if (aMenuWareNumber < 1)
        return data.Locate(QStringLiteral("WareNumber"), {aMenuItemWareNumber});
    return data.Locate(QStringLiteral("MenuNumber;WareNumber"), {aMenuWareNumber, aMenuItemWareNumber});
}

void TMenuWareXTabFX::DeleteExisting(TDbState* AXState, int AMenuWareNumber)
{
    TMenuWareXTabFX q(AXState);
    q.Properties().SetMenuNumber(AMenuWareNumber);
    q.Delete();
    q.ExecSQL();
}

} // namespace vendrix
