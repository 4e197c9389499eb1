/*
 * Builds the SELECT statements for the typed name lists and keeps one of those lists open for the
 * whole process. The two Select methods only prepare a statement on the object;
 * SharedFiscalPayment opens its list itself and stores it as a component of the nexus.
 */
#include "schema/TypeNoNameFX.h"

#include "data/Component.h"
#include "data/Nexus.h"

namespace vendrix {

namespace {

constexpr int kFiscalPaymentList = 1;

} // namespace

TTypeNoNameFX::TTypeNoNameFX(TDbState* AState) : TBaseTypeNoNameFX(AState, QStringLiteral("TTypeNoNameFX")) {}

// FkWareMain joins the definition only while Exist gives a negative index, so preparing the
// statement again does not add it twice.
void TTypeNoNameFX::SelectWareXTabRelated()
{
    TSelectModeSet mode = SelectMode();
    SetSelectMode(mode.Include(smAuto).Include(smCustom));
    // FkWareMain is a column of WareXTab: carried as a criterion that only fills
    // the statement's parameter.
    if (TableDef()->Exist(QStringLiteral("FkWareMain")) < 0)
        TableDef()->Add(TableDef()->GetItem(QStringLiteral("FK_NoName")), QStringLiteral("FkWareMain"));
    // The prefix must match the alias SO that the statement below gives TypeNoName.
    TableDef()->PrefixAllAttr(QStringLiteral("SO"));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWareXTabRelated"),
                    QStringLiteral("SELECT DISTINCT SO.* FROM TypeNoName SO") + GetTableHintSQL());
    // IN tests membership, so a name linked to the ware twice still comes back once.
    SelectSQL().Add(QStringLiteral("WHERE SO.Type_FK = :Type_FK AND SO.Type_PK IN ("));
    SelectSQL().Add(QStringLiteral("  SELECT FkWareRelation FROM WareXTab WX") + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("  WHERE WX.FkWareMain = :FkWareMain)"));
    CreateSQL();
}

void TTypeNoNameFX::SelectWithVirtualTotal()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithVirtualTotal"),
                    QStringLiteral(" SELECT *, 0.00 AS Total FROM ") + Dialect().TableName(TableDef()->TableName)
                        + GetTableHintSQL());
    SetOrderBySQL(QStringLiteral("ORDER BY Number"));
}

TTypeNoNameFX& TTypeNoNameFX::SharedFiscalPayment()
{
    using TShared = TObjectComponent<TTypeNoNameFX>;
    TShared& shared = GetNexus().FindOrCreate<TShared>(QStringLiteral("TTypeNoNameFX_SharedFiscalPayment"), [] {
        auto list = std::make_unique<TTypeNoNameFX>();
        // Sort numbers and criterion have to be in place before Open, because the list is read
        // there and then shared as it stands.
        list->TableDef()->GetItem(QStringLiteral("Number")).SortNumber = 1;
        list->TableDef()->GetItem(QStringLiteral("Name")).SortNumber = 2;
        list->Properties().SetType_FK(kFiscalPaymentList);
        list->Open();
        return std::make_unique<TShared>(QStringLiteral("TTypeNoNameFX_SharedFiscalPayment"), std::move(list));
    });
    return *shared.Item;
}

} // namespace vendrix
