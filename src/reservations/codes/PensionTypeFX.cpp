/*
 * Lists the board types in a fixed order and looks up a single name; the shared list takes its
 * order from the constructor.
 */
#include "reservations/codes/PensionTypeFX.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/SharedQuery.h"

namespace vendrix {

TPensionTypeFX::TPensionTypeFX(TDbState* AState) : TBasePensionTypesFX(AState, QStringLiteral("TPensionTypeFX"))
{
    TableDef()->GetItem(QStringLiteral("SortNumber")).SortNumber = 1;
    TableDef()->GetItem(QStringLiteral("Text")).SortNumber = 2;
}

TPensionTypeFX& TPensionTypeFX::Shared()
{
    return SharedOpenQuery<TPensionTypeFX>(QStringLiteral("TPensionTypeFX.Shared"), [](TPensionTypeFX&) {});
}

QString TPensionTypeFX::GetPensionTypeText(int APensionTypeNumber)
{
    // A plain query fetches the one column by number, independent of the shared list and its
    // position. A stored NULL text also comes back as an empty string.
    TBaseQuery query;
    query.SetCommand(QStringLiteral("/*%1.GetPensionTypeText*/SELECT Text FROM PensionTypes"
                                    " WHERE PensionTypeNumber = :pPensionTypeNumber")
                         .arg(query.ClassName()));
    query.CommandParams().Set(QStringLiteral("pPensionTypeNumber"), APensionTypeNumber);
    query.Open();
    return query.Eof() ? QString() : query.FieldValue(0).toString();
}

} // namespace vendrix
