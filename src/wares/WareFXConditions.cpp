// The SQL text of the ware conditions declared in WareTL.h: they are pieces of the
// ware and ware group queries, so they live with those queries.

#include "wares/WareTL.h"

#include "data/sets/SqlComposer.h"

namespace vendrix {

QString WareActiveCondition(const QString& AAlias)
{
    return QStringLiteral("AND (%1.MarkAsDeleted IS NULL OR %1.MarkAsDeleted <= '1900-01-01 00:00:00.000')")
        .arg(AAlias);
}

QString WareGroupActiveCondition(const QString& AAlias)
{
    return QStringLiteral("AND COALESCE(%1.MarkAsDeleted, '0') = '0'").arg(AAlias);
}

void AddHotelListCondition(TSqlComposer& AQuery, const QString& AFunction, const QString& AKeyColumn,
                           const QString& AHotelNumberList, TBooleanFunction AOperator)
{
    if (IsAllHotels(AHotelNumberList))
        return;
    const QString list = CheckedNumberList(AHotelNumberList, AQuery.ClassName(), AFunction);
    // One parameter per condition, should a statement test two lists.
    int n = 1;
    while (AQuery.Params().Contains(QStringLiteral("HotelNumberCSV%1").arg(n)))
        ++n;
    const QString name = QStringLiteral("HotelNumberCSV%1").arg(n);
    AQuery.Params().Set(name, list);
    AQuery.WhereSQL().Add(QStringLiteral("AND %1(%2, :%3, %4) = 1")
                              .arg(AFunction, AKeyColumn, name)
                              .arg(static_cast<int>(AOperator)));
}

} // namespace vendrix
