/*
 * Reads and writes the link tables between categories, groups, collections, customers and users.
 * Single links go through the typed table objects, while work on a whole staff group runs as a
 * plain statement with a bound group number. The static writers build their own query on the
 * caller's state, so they belong to whatever unit of work is open there. The placement and Select
 * methods work on the object itself, whose criteria have to be set before it is opened.
 */
#include "customers/categories/CategoryLinksFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

const QString fSortNumber = QStringLiteral("SortNumber");

const QString kDeletePersonnel = QStringLiteral(
    "/*TCategoryGroupPersonnelXTabFX.Delete*/DELETE FROM CategoryGroupPersonnelXTab"
    " WHERE FK_CategoryGroupNumber = :pGroupNumber");

// Sorting in the statement gives the list its ascending order; the code that joins it does not
// sort again.
const QString kSelectedUsers = QStringLiteral(
    "/*TCategoryGroupPersonnelXTabFX.GetSelectedUserCSV*/SELECT FK_UserIdNumber FROM CategoryGroupPersonnelXTab"
    " WHERE FK_CategoryGroupNumber = :pGroupNumber ORDER BY FK_UserIdNumber");

// The kinds arrive bound as ",4,9,"; the categories join inside the outer join,
// so a group whose categories are all deleted still comes once.
const QString kWithGroupAndCategoryFields = QStringLiteral(
    "/*TCategoryXTabCategoryGroupFX.SelectWithGroupAndCategoryFields*/SELECT 0 AS Selected,"
    " CAST('' AS VARCHAR(50)) AS GroupType, CategoryGroup.GroupNumber, CategoryGroup.GText,"
    " CategoryGroup.GDescription, COALESCE(CategoryGroup.Type, 0) AS Type, M.CategoryNumber, M.Text, M.Description"
    " FROM CategoryGroup"
    " LEFT OUTER JOIN (SELECT X.GroupNumber, X.SortNumber, C.CategoryNumber, C.Text, C.Description"
    " FROM CategoryXTabCategoryGroup X JOIN Category C ON C.CategoryNumber = X.CategoryNumber"
    " AND COALESCE(C.MarkAsDeleted, 0) = 0 WHERE X.CustomerNumber = -1) M"
    " ON M.GroupNumber = CategoryGroup.GroupNumber"
    " WHERE CAST(:pTypes AS VARCHAR(100)) LIKE '%,' || CAST(COALESCE(CategoryGroup.Type, 0) AS VARCHAR(3)) || ',%'"
    " AND COALESCE(CategoryGroup.MarkAsDeleted, 0) = 0"
    " ORDER BY COALESCE(CategoryGroup.Type, 0), CategoryGroup.GroupNumber, M.SortNumber, M.CategoryNumber");

// The position of the row located on the two keys; the object is opened with its
// criteria when closed.
int Placement(TExtQuery& AQuery, const QString& AKeys, int AFirst, int ACustomerNumber)
{
    // An open object is not opened again, so criteria set after the first call have no effect on
    // later lookups.
    if (!AQuery.Active())
        AQuery.Open();
    // The values follow the order of the names in AKeys: first the category, group or collection,
    // then the customer.
    if (!AQuery.Locate(AKeys, {AFirst, ACustomerNumber}))
        return 0;
    // A NULL position, a stored 0 and a missing link all give 0, so the result cannot tell whether
    // a link exists.
    return AQuery.GetIsNull(fSortNumber) ? 0 : AQuery.GetAsInteger(fSortNumber);
}

} // namespace

// ---------------------------------------------------------------- categories of customers

TCategoryXTabCustomerFX::TCategoryXTabCustomerFX(TDbState* AState)
    : TBaseCategoryXTabCustomerFX(AState, QStringLiteral("TCategoryXTabCustomerFX"))
{
}

void TCategoryXTabCustomerFX::Add(TDbState* AState, int ACategoryNumber, int ACustomerNumber)
{
    // The check runs on the same state as the insert, so a link added earlier in the caller's unit
    // of work is found and not added twice.
    if (Exists(ACategoryNumber, ACustomerNumber, AState))
        return;
    TCategoryXTabCustomerFX q(AState);
    // Property values set after Insert() become the new row; set before Open() or Delete(), as in
    // Exists and Remove, the same setters act as criteria. No position is given here.
    q.Insert();
    q.Properties().SetCategoryNumber(ACategoryNumber);
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.ExecSQL();
}

bool TCategoryXTabCustomerFX::Exists(int ACategoryNumber, int ACustomerNumber, TDbState* AState)
{
    TCategoryXTabCustomerFX q(AState);
    q.Properties().SetCategoryNumber(ACategoryNumber);
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Open();
    return !q.IsEmpty();
}

void TCategoryXTabCustomerFX::Remove(TDbState* AState, int ACategoryNumber, int ACustomerNumber)
{
    TCategoryXTabCustomerFX q(AState);
    // Both numbers are needed as criteria: with the category alone, the delete would also reach
    // the links of other customers.
    q.Properties().SetCategoryNumber(ACategoryNumber);
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Delete();
    q.ExecSQL();
}

int TCategoryXTabCustomerFX::GetPlacement(int ACategoryNumber, int ACustomerNumber)
{
    // The key names must stay in step with the argument order, because Placement pairs them by
    // position.
    return Placement(*this, QStringLiteral("CategoryNumber;CustomerNumber"), ACategoryNumber, ACustomerNumber);
}

// ---------------------------------------------------------------- groups and collections of customers

TCategoryGroupXTabCustomerFX::TCategoryGroupXTabCustomerFX(TDbState* AState)
    : TBaseCategoryGroupXTabCustomerFX(AState, QStringLiteral("TCategoryGroupXTabCustomerFX"))
{
}

int TCategoryGroupXTabCustomerFX::GetPlacement(int AGroupNumber, int ACustomerNumber)
{
    return Placement(*this, QStringLiteral("GroupNumber;CustomerNumber"), AGroupNumber, ACustomerNumber);
}

TCategoryCollectionXTabCustomerFX::TCategoryCollectionXTabCustomerFX(TDbState* AState)
    : TBaseCategoryCollectionXTabCustomerFX(AState, QStringLiteral("TCategoryCollectionXTabCustomerFX"))
{
}

int TCategoryCollectionXTabCustomerFX::GetPlacement(int ACollectionNumber, int ACustomerNumber)
{
    return Placement(*this, QStringLiteral("CollectionNumber;CustomerNumber"), ACollectionNumber, ACustomerNumber);
}

// ---------------------------------------------------------------- memberships

TCategoryXTabCategoryGroupFX::TCategoryXTabCategoryGroupFX(TDbState* AState)
    : TBaseCategoryXTabCategoryGroupFX(AState, QStringLiteral("TCategoryXTabCategoryGroupFX"))
{
}

// Replaces the object's selection with a complete statement. Selected and GroupType are no stored
// columns; each row brings them as 0 and an empty text.
void TCategoryXTabCategoryGroupFX::SelectWithGroupAndCategoryFields(TCategoryGroupTypeSet ACategoryTypeSet)
{
    const QString types = TCategoryGroupTypes::Ordinals(ACategoryTypeSet);
    SetSelectMode({smCustom});
    ClearSQL(true);
    SelectSQL().Add(kWithGroupAndCategoryFields);
    // Kinds 4 and 9 are bound as ",4,9,". The commas keep kind 1 from matching inside ",18,". -1
    // is no kind, and a NULL type counts as 0, so the empty set finds no group.
    Params().Set(QStringLiteral("pTypes"),
                 types.isEmpty() ? QStringLiteral(",-1,") : QLatin1Char(',') + types + QLatin1Char(','));
}

void TCategoryXTabCategoryGroupFX::SelectCommonMembers()
{
    // Without this criterion the memberships of single customers would be mixed in with the common
    // ones.
    Properties().SetCustomerNumber(kCommonCategoryCustomer);
    SetOrderBySQL(QStringLiteral("ORDER BY SortNumber, CategoryNumber"));
}

TCategoryGroupXTabCategoryCollectionFX::TCategoryGroupXTabCategoryCollectionFX(TDbState* AState)
    : TBaseCategoryCollectionCustomerXTabFX(AState, QStringLiteral("TCategoryGroupXTabCategoryCollectionFX"))
{
}

void TCategoryGroupXTabCategoryCollectionFX::SelectCommonMembers()
{
    Properties().SetCustomerNumber(kCommonCategoryCustomer);
    // GroupNumber settles equal positions, so the order does not vary between reads.
    SetOrderBySQL(QStringLiteral("ORDER BY SortNumber, GroupNumber"));
}

// ---------------------------------------------------------------- users of staff groups

TCategoryGroupPersonnelXTabFX::TCategoryGroupPersonnelXTabFX(TDbState* AState)
    : TBaseCategoryGroupPersonnelXTabFX(AState, QStringLiteral("TCategoryGroupPersonnelXTabFX"))
{
}

void TCategoryGroupPersonnelXTabFX::Add(TDbState* AState, int AUserIdNumber, int AGroupNumber)
{
    // 0 passes; only negative numbers, such as the -1 used for no owner, are turned away before a
    // query is built.
    if (AUserIdNumber < 0 || AGroupNumber < 0)
        return;
    // Unlike the customer link there is no look for an existing row: each call sends an insert.
    TCategoryGroupPersonnelXTabFX q(AState);
    q.Insert();
    q.Properties().SetFK_CategoryGroupNumber(AGroupNumber);
    q.Properties().SetFK_UserIdNumber(AUserIdNumber);
    q.ExecSQL();
}

void TCategoryGroupPersonnelXTabFX::Delete(TDbState* AState, int AGroupNumber)
{
    if (AGroupNumber < 0)
        return;
    // One statement removes the links of all users of the group, so no user list has to be read
    // first.
    TBaseQuery q(AState);
    q.SetCommand(kDeletePersonnel);
    q.CommandParams().Set(QStringLiteral("pGroupNumber"), AGroupNumber);
    q.ExecSQL();
}

QString TCategoryGroupPersonnelXTabFX::GetSelectedUserCSV(int AGroupNumber)
{
    // No state is passed in, so unlike Add and Delete this read is not tied to a unit of work of
    // the caller. Users 12, 3 and 7 come back as "3,7,12".
    TBaseQuery q;
    q.SetCommand(kSelectedUsers);
    q.CommandParams().Set(QStringLiteral("pGroupNumber"), AGroupNumber);
    q.Open();
    QStringList users;
    for (q.First(); !q.Eof(); q.Next())
        users << QString::number(q.FieldValue(0).toInt());
    return users.join(QLatin1Char(','));
}

} // namespace vendrix
