/*
 * Reads and adds links between categories and points of sale. GetPosByCategory runs a query of its
 * own, while UpdateXTab looks for the pair and inserts it on the caller's state.
 */
#include "wares/CategoryPosXTabFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

const QString kFirstPos = QStringLiteral(
    "/*TCategoryPosXTabFX.GetPosByCategory*/SELECT MIN(FkPos) FROM CategoryPosXTab WHERE FkCategory = :pCategory");

} // namespace

TCategoryPosXTabFX::TCategoryPosXTabFX(TDbState* AState)
    : TBaseCategoryPosXTabFX(AState, QStringLiteral("TCategoryPosXTabFX"))
{
}

bool TCategoryPosXTabFX::GetPosByCategory(int ACategoryId, int& APosId)
{
    TBaseQuery q;
    q.SetCommand(kFirstPos);
    q.CommandParams().Set(QStringLiteral("pCategory"), ACategoryId);
    q.Open();
    // MIN over no rows still gives one row holding null, so the null test is what detects a
    // category without links.
    const bool found = !q.IsEmpty() && !q.FieldValue(0).isNull();
    APosId = found ? q.FieldValue(0).toInt() : -1;
    return found;
}

void TCategoryPosXTabFX::UpdateXTab(TDbState* AState, int ACategoryId, int APosId)
{
    TCategoryPosXTabFX existing(AState);
    existing.Properties().SetFkCategory(ACategoryId);
    existing.Properties().SetFkPos(APosId);
    existing.Open();
    if (!existing.IsEmpty())
        return;
    TCategoryPosXTabFX q(AState);
    q.Insert();
    q.Properties().SetFkCategory(ACategoryId);
    q.Properties().SetFkPos(APosId);
    q.ExecSQL();
}

} // namespace vendrix
