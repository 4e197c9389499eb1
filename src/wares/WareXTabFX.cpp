/*
 * Prepares the query for a ware's side-order items with an extra Checked column, and moves loaded
 * items from one group key to another on the client's rows.
 */
#include "wares/WareXTabFX.h"

#include "data/sets/BasicClient.h"

namespace vendrix {

TWareXTabFX::TWareXTabFX(TDbState* AState) : TBaseWareXTabFX(AState, QStringLiteral("TWareXTabFX")) {}

void TWareXTabFX::Select4Setup()
{
    SetSelectMode(SelectMode().Include(smAuto));
    for (const char* lookup : {"TYPENONAME_RELATIONTYPE", "WAREXTAB_WAREMAIN", "WAREXTAB_WAREITEM"})
        if (const int at = TableDef()->Exist(QLatin1String(lookup)); at >= 0)
            TableDef()->Items(at).Visible = false;
    // The table definition may already have the column from an earlier call; the test keeps it
    // from being added twice.
    if (TableDef()->Exist(QStringLiteral("Checked")) < 0)
        TableDef()->Add(QStringLiteral("Checked"), ftBoolean, 0, false, true, false, 0, 0);
    SelectSQL().Add(ClassName(), QStringLiteral("Select4Setup"),
                    QStringLiteral("SELECT *, CAST(0 AS BOOLEAN) AS Checked FROM WareXTab") + GetTableHintSQL());
    Properties().SetFkWareMain(0);
    CreateSQL();
}

void TWareXTabFX::UpdateSideorderFk(qint64 AOldValue, qint64 ANewValue)
{
    // Equal values must leave here: the loop below would find the row it has just written again
    // and never end.
    if (!HasClient() || !Client().Active() || AOldValue == ANewValue)
        return;
    TBasicClient& rows = Client();
    const int field = rows.FieldIndex(QStringLiteral("FkWareRelation"));
    // Locate again after each change: an ordered view may move the changed row.
    while (rows.Locate(QStringLiteral("FkWareRelation"), {AOldValue})) {
        rows.Edit();
        rows.SetFieldValue(field, ANewValue);
        rows.Post();
    }
}

} // namespace vendrix
