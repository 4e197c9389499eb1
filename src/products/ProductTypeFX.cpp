/*
 * Gives the texts of product types and sub-types, and a shared, sorted list of each. The text
 * lookups run a fresh query per call through Text, while Shared hands out one process-wide list
 * that FreshSharedList reads again after this program has written the table. The sort order is set
 * in the constructors, so it is in place before a list is opened.
 */
#include "products/ProductTypeFX.h"

#include "data/sets/BaseQuery.h"
#include "products/SharedProductLists.h"

namespace vendrix {

namespace {

const QString kTypeText = QStringLiteral("/*TProductTypeFX.GetProductTypeText*/SELECT Text FROM ProductTypes"
                                         " WHERE ProductTypeNumber = :pProductTypeNumber");
const QString kSubTypeText = QStringLiteral(
    "/*TProductSubTypeFX.GetProductSubTypeText*/SELECT Text FROM ProductSubTypes"
    " WHERE ProductSubTypeNumber = :pProductSubTypeNumber");

// ASql must select the text as its first column and have AParam as its parameter. A missing row
// gives a null QString.
QString Text(const QString& ASql, const QString& AParam, int ANumber)
{
    TBaseQuery query;
    query.SetCommand(ASql);
    query.CommandParams().Set(AParam, ANumber);
    query.Open();
    return query.Eof() ? QString() : query.FieldValue(0).toString();
}

// The numbers are sort positions: SortNumber decides first and Text breaks ties. Both columns must
// exist in the table definition.
template <typename TQuery>
void OrderBySortNumberAndText(TQuery& AQuery)
{
    AQuery.TableDef()->GetItem(QStringLiteral("SortNumber")).SortNumber = 1;
    AQuery.TableDef()->GetItem(QStringLiteral("Text")).SortNumber = 2;
}

} // namespace

TProductTypeFX::TProductTypeFX(TDbState* AState) : TBaseProductTypesFX(AState, QStringLiteral("TProductTypeFX"))
{
    OrderBySortNumberAndText(*this);
}

QString TProductTypeFX::GetProductTypeText(int AProductTypeNumber)
{
    return Text(kTypeText, QStringLiteral("pProductTypeNumber"), AProductTypeNumber);
}

// The empty lambda adds no condition, so the list holds the whole table.
TProductTypeFX& TProductTypeFX::Shared()
{
    return FreshSharedList<TProductTypeFX>(QStringLiteral("TProductTypeFX.Shared"), QStringLiteral("ProductTypes"),
                                           [](TProductTypeFX&) {});
}

TProductSubTypeFX::TProductSubTypeFX(TDbState* AState)
    : TBaseProductSubTypesFX(AState, QStringLiteral("TProductSubTypeFX"))
{
    OrderBySortNumberAndText(*this);
}

QString TProductSubTypeFX::GetProductSubTypeText(int AProductSubTypeNumber)
{
    return Text(kSubTypeText, QStringLiteral("pProductSubTypeNumber"), AProductSubTypeNumber);
}

TProductSubTypeFX& TProductSubTypeFX::Shared()
{
    return FreshSharedList<TProductSubTypeFX>(QStringLiteral("TProductSubTypeFX.Shared"),
                                              QStringLiteral("ProductSubTypes"), [](TProductSubTypeFX&) {});
}

} // namespace vendrix
