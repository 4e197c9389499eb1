// The hand-over of a search statement to a query, apart from the builder, which
// needs no query classes (its fuzz target builds it alone).
#include "customers/search/CustomerSearchFX.h"

#include "data/sets/ExtQuery.h"

namespace vendrix {

void TCustomerSearchSQL::Apply(TExtQuery& AQuery, const QString& AMethod) const
{
    AQuery.ClearSQL(false);
    AQuery.SetSelectMode({smCustom});
    AQuery.SelectSQL().Add(AQuery.ClassName(), AMethod, Select);
    for (int i = 0; i < Conditions.size(); ++i)
        AQuery.WhereSQL().Add((i == 0 ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) + Conditions.at(i));
    AQuery.Params().Clear();
    for (const auto& [name, value] : Params)
        AQuery.Params().Set(name, value);
}

} // namespace vendrix
