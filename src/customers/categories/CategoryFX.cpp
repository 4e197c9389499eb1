/*
 * Builds the queries that list categories, alone or through their groups and collections, and
 * edits a single category. A Select method supplies the statement and its parameters;
 * SelectOnlyActive and SelectOnlyIncluded merely add conditions to it and have no statement of
 * their own. Those conditions name the table as Category, so they fit statements that use it
 * without an alias, such as the one of SelectCategories. Lists of numbers enter the SQL as text
 * and go through CheckedNumberList first.
 */
#include "customers/categories/CategoryFX.h"

#include "core/OrvantaException.h"
#include "core/NumberList.h"
#include "data/sets/SharedQuery.h"

namespace vendrix {

namespace {

// Passed to the base class as the class name and to CheckedNumberList as the place of the call.
const QString kClass = QStringLiteral("TCategoryFX");

const QString kMaxIdentity =
    QStringLiteral("/*TCategoryFX.MaxIdentity*/ SELECT COALESCE(MAX(CategoryNumber), 0) AS RESULT FROM Category");

} // namespace

TCategoryFX::TCategoryFX(TDbState* AState) : TBaseCategoryFX(AState, kClass) {}

// Works on a query of its own, so no open list is disturbed. Both texts are trimmed, and one made
// of blanks alone is stored empty.
void TCategoryFX::EditCategory(TDbState* AThisState, int AId, const QString& AText, const QString& ADescription)
{
    TCategoryFX q(AThisState);
    q.Properties().SetCategoryNumber(AId);
    q.Edit();
    q.Properties().SetText(AText.trimmed());
    q.Properties().SetDescription(ADescription.trimmed());
    q.ExecSQL(); // no row for a missing category
}

// Returns the highest number in use, not the next free one, and 0 for an empty table. Categories
// marked as deleted count too: with 3 and a marked 8 the result is 8. The separate query leaves
// this object's own statement and rows untouched.
int TCategoryFX::MaxIdentity()
{
    TBaseQuery q(State());
    q.SetCommand(kMaxIdentity);
    q.Open();
    return q.IsEmpty() || q.FieldValue(0).isNull() ? 0 : q.FieldValue(0).toInt();
}

// The order is set apart from the statement, so that conditions can still be added to it.
void TCategoryFX::SelectCategories()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCategories"), QStringLiteral("SELECT * FROM Category"));
    SetOrderBySQL(QStringLiteral("ORDER BY Category.SortNumber, Category.Text"));
}

// The argument is compared with the group's Type, not its number, so the members of all groups of
// that type are returned. A category appears once for each matching membership row, whichever
// customer the row belongs to.
void TCategoryFX::SelectCategoryGroupMembers(int AGroupNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCategoryGroupMembers"),
                    QStringLiteral("SELECT C.CategoryNumber, C.Text FROM Category C"
                                   " JOIN CategoryXTabCategoryGroup X ON X.CategoryNumber = C.CategoryNumber"
                                   " JOIN CategoryGroup G ON G.GroupNumber = X.GroupNumber"
                                   " WHERE COALESCE(C.MarkAsDeleted, 0) = 0 AND G.Type = :Type"
                                   " ORDER BY X.SortNumber, C.SortNumber"));
    Params().Set(QStringLiteral("Type"), AGroupNumber);
}

// Lists one group's members as set up for one customer. ORDER BY 2 means the second column,
// C.Text, so moving the columns changes the order.
void TCategoryFX::SelectCategoryGroupMembers(int AGroupNumber, int ACustomerNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCategoryGroupMembers"),
                    QStringLiteral("SELECT C.CategoryNumber, C.Text, C.Description FROM Category C"
                                   " JOIN CategoryXTabCategoryGroup X ON X.CategoryNumber = C.CategoryNumber"
                                   " WHERE X.GroupNumber = :GroupNumber AND X.CustomerNumber = :CustomerNumber"
                                   " ORDER BY 2"));
    Params().Set(QStringLiteral("GroupNumber"), AGroupNumber);
    Params().Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
}

// An empty group list sets no limit and returns the customer's members of every group; a checked
// list of 4,9 adds "AND X.GroupNumber IN (4,9)". The extended form appends three group columns,
// which tell apart the rows of a category that belongs to several groups.
void TCategoryFX::SelectCategoryGroupMembers(const QString& AGroupNumberStr, int ACustomerNumber,
                                             bool AExtendedSelext)
{
    const QString groups = CheckedNumberList(AGroupNumberStr, kClass, QStringLiteral("SelectCategoryGroupMembers"), true);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCategoryGroupMembers"),
                    QStringLiteral("SELECT C.CategoryNumber, C.Text, C.Description%1 FROM Category C"
                                   " JOIN CategoryXTabCategoryGroup X ON X.CategoryNumber = C.CategoryNumber"
                                   " JOIN CategoryGroup G ON G.GroupNumber = X.GroupNumber"
                                   " WHERE X.CustomerNumber = :CustomerNumber%2 ORDER BY C.Text")
                        .arg(AExtendedSelext ? QStringLiteral(", G.GroupNumber, G.GDescription, G.GText") : QString(),
                             groups.isEmpty() ? QString() : QStringLiteral(" AND X.GroupNumber IN (%1)").arg(groups)));
    Params().Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
}

// Joins two sources in one list: members reached through the given collections and members of the
// given groups linked directly to the customer. An empty list leaves its half out. UNION ALL keeps
// duplicates, so a category found both ways appears twice.
void TCategoryFX::SelectCategoryGroupMembers(const QString& ACollectionNumberStr, const QString& AGroupNumberStr,
                                             int ACustomerNumber)
{
    const QString method = QStringLiteral("SelectCategoryGroupMembers2");
    const QString collections = CheckedNumberList(ACollectionNumberStr, kClass, method, true);
    const QString groups = CheckedNumberList(AGroupNumberStr, kClass, method, true);
    QStringList parts;
    if (!collections.isEmpty())
        parts << QStringLiteral(
                     "/*TCategoryFX.SelectCategoryGroupMembers*/SELECT C.CategoryNumber, C.Text, C.Description, CC.SortNumber AS SortNumberGroup,"
                     " X.SortNumber AS SortNumber FROM CategoryCollectionCustomerXTab CC"
                     " JOIN CategoryCollection CO ON CO.CollectionNumber = CC.CollectionNumber"
                     " JOIN CategoryGroup G ON G.GroupNumber = CC.GroupNumber"
                     " JOIN CategoryXTabCategoryGroup X ON X.GroupNumber = G.GroupNumber"
                     " AND X.CustomerNumber = CC.CustomerNumber"
                     " JOIN Category C ON C.CategoryNumber = X.CategoryNumber"
                     " WHERE CC.CollectionNumber IN (%1) AND CC.CustomerNumber = :CustomerNumber"
                     " AND COALESCE(CO.MarkAsDeleted, 0) = 0 AND COALESCE(G.MarkAsDeleted, 0) = 0"
                     " AND COALESCE(C.MarkAsDeleted, 0) = 0")
                     .arg(collections);
    // The added 10000 puts direct groups after the collections' groups while stored positions stay
    // below 10000: a collection's group at 3 sorts as 3, a direct group at 0 as 10000. Both halves
    // need the same columns in the same order for the union.
    if (!groups.isEmpty())
        parts << QStringLiteral(
                     "/*TCategoryFX.SelectCategoryGroupMembers*/SELECT C.CategoryNumber, C.Text, C.Description, GX.SortNumber + 10000 AS SortNumberGroup,"
                     " X.SortNumber + 10000 AS SortNumber FROM CategoryGroupXTabCustomer GX"
                     " JOIN CategoryXTabCategoryGroup X ON X.GroupNumber = GX.GroupNumber"
                     " AND X.CustomerNumber = GX.CustomerNumber"
                     " JOIN Category C ON C.CategoryNumber = X.CategoryNumber"
                     " WHERE GX.GroupNumber IN (%1) AND GX.CustomerNumber = :CustomerNumber")
                     .arg(groups);
    // The condition 1 = 0 yields no rows but still names :CustomerNumber, so the parameter set
    // below has its place.
    if (parts.isEmpty()) // neither list: no rows
        parts << QStringLiteral("/*TCategoryFX.SelectCategoryGroupMembers*/SELECT C.CategoryNumber, C.Text, C.Description, 0 AS SortNumberGroup,"
                                " 0 AS SortNumber FROM Category C WHERE 1 = 0 AND C.CategoryNumber <> :CustomerNumber");
    // The outer select lets the two sort columns order the whole union, not just one half.
    SelectSQL().Add(ClassName(), method,
                    QStringLiteral("SELECT * FROM (%1) U ORDER BY SortNumberGroup, SortNumber")
                        .arg(parts.join(QStringLiteral(" UNION ALL "))));
    Params().Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
}

// The IN subquery returns a category once, however many groups of the type contain it.
void TCategoryFX::SelectForHallSetup(int AGroupType)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForHallSetup"),
                    QStringLiteral("SELECT Category.* FROM Category WHERE Category.CategoryNumber IN"
                                   " (SELECT X.CategoryNumber FROM CategoryXTabCategoryGroup X"
                                   " JOIN CategoryGroup G ON G.GroupNumber = X.GroupNumber WHERE G.Type = :Type)"));
    Params().Set(QStringLiteral("Type"), AGroupType);
}

// A missing mark (NULL) counts as active.
void TCategoryFX::SelectOnlyActive()
{
    WhereSQL().Add(QStringLiteral("AND COALESCE(Category.MarkAsDeleted, 0) = 0"));
}

// Keeps categories that belong to at least one group of the given types; EXISTS adds no
// duplicates. For a sales channel the three property types are appended, so a checked list of 5
// becomes 5 followed by those three, and an empty list becomes just the three, without a leading
// comma.
void TCategoryFX::SelectOnlyIncluded(const QString& AIncludedTypes, TChosenType ACustomerType)
{
    QString types = CheckedNumberList(AIncludedTypes, kClass, QStringLiteral("SelectOnlyIncluded"), true);
    if (ACustomerType == ctSalesChannel)
        types += QStringLiteral("%1%2,%3,%4")
                     .arg(types.isEmpty() ? QString() : QStringLiteral(","))
                     .arg(int(cgtHotelProperties))
                     .arg(int(cgtProductTypeProperties))
                     .arg(int(cgtRoomTypeProperties));
    // An empty IN () is not valid SQL, so the list gets one entry.
    if (types.isEmpty())
        types = QStringLiteral("-1");
    WhereSQL().Add(QStringLiteral("AND EXISTS (SELECT 1 FROM CategoryXTabCategoryGroup IX"
                                  " JOIN CategoryGroup IG ON IG.GroupNumber = IX.GroupNumber"
                                  " WHERE IX.CategoryNumber = Category.CategoryNumber AND IG.Type IN (%1))")
                       .arg(types));
}

// Holds marked categories as well, because SelectOnlyActive is not applied.
TCategoryFX& TCategoryFX::Shared()
{
    return SharedOpenQuery<TCategoryFX>(QStringLiteral("TCategoryFX.Shared"), [](TCategoryFX& q) { q.SelectCategories(); });
}

// Limited to groups of type cgtDiscount. The joins give one row per membership, so a category can
// occur more than once.
TCategoryFX& TCategoryFX::SharedDiscount()
{
    return SharedOpenQuery<TCategoryFX>(QStringLiteral("TCategoryFX.SharedDiscount"), [](TCategoryFX& q) {
        q.SelectSQL().Add(q.ClassName(), QStringLiteral("SharedDiscount"),
                          QStringLiteral("SELECT C.* FROM Category C"
                                         " JOIN CategoryXTabCategoryGroup X ON X.CategoryNumber = C.CategoryNumber"
                                         " JOIN CategoryGroup G ON G.GroupNumber = X.GroupNumber"
                                         " WHERE G.Type = :Type ORDER BY C.SortNumber, C.Text"));
        q.Params().Set(QStringLiteral("Type"), int(cgtDiscount));
    });
}

} // namespace vendrix
