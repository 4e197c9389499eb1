/*
 * Builds the selections for category groups and collections, and hands out and starts their number
 * series. The Select methods fill the SQL parts of their own object. SelectCategoryGroups and
 * SelectCategoryCollections set the base statement and its order, and the narrowing methods add
 * AND conditions to the same object. The follow-up report replaces all of this with one complete
 * statement and bound parameters. The highest stored numbers are read with plain queries on the
 * given state, and StartSeries uses them to place each counter above the rows already there.
 */
#include "customers/categories/CategoryGroupFX.h"

#include "core/NumberList.h"
#include "data/sets/BaseQuery.h"
#include "numbers/CentralOfficeSMX.h"
#include "numbers/IdentityFX.h"

namespace vendrix {

namespace {

const QString kGroupClass = QStringLiteral("TCategoryGroupFX");
const QString kCollectionClass = QStringLiteral("TCategoryCollectionFX");

// MAX over an empty table yields NULL. COALESCE makes it 0, so a series started on an empty table
// begins at 1.
const QString kGroupMaxIdentity = QStringLiteral(
    "/*TCategoryGroupFX.MaxIdentity*/ SELECT COALESCE(MAX(GroupNumber), 0) AS RESULT FROM CategoryGroup");
const QString kCollectionMaxIdentity = QStringLiteral(
    "/*TCategoryCollectionFX.MaxIdentity*/ SELECT COALESCE(MAX(CollectionNumber), 0) AS RESULT FROM "
    "CategoryCollection");

// One statement for every choice of lists: a list is bound as ",1,2," (empty for
// no restriction) and matched as text. The hotels matter only when several hotels
// share the database (central booking type 7); the days are a half-open range.
const QString kSalesReport = QStringLiteral(
    "/*TCategoryGroupFX.SelectSalesReport*/SELECT COUNT(DISTINCT f.FollowUpNumber) AS cnt, p.UserIdCode,"
    " p.UserIdNumber, c.Text, cg.GText"
    " FROM FollowUp f"
    " JOIN CustomerXTABFollowUP cfx ON cfx.FollowupNumber = f.FollowUpNumber"
    " AND (COALESCE(CAST(:pCustomers AS VARCHAR(8000)), '') = '' OR CAST(:pCustomers AS VARCHAR(8000)) LIKE '%,' || "
    "CAST(cfx.CustomerNumber AS VARCHAR(12)) || ',%')"
    " JOIN FollowupCategoryGroupXTab fcgx ON fcgx.FollowupNumber = f.FollowUpNumber"
    " AND (COALESCE(CAST(:pGroups AS VARCHAR(8000)), '') = '' OR CAST(:pGroups AS VARCHAR(8000)) LIKE '%,' || "
    "CAST(fcgx.CategoryGroupNumber AS VARCHAR(12)) || ',%')"
    " JOIN CategoryGroup cg ON cg.GroupNumber = fcgx.CategoryGroupNumber"
    " JOIN FollowupCategoryXTab fcx ON fcx.FollowupNumber = f.FollowUpNumber"
    " AND (COALESCE(CAST(:pCategories AS VARCHAR(8000)), '') = '' OR CAST(:pCategories AS VARCHAR(8000)) LIKE '%,' || "
    "CAST(fcx.CategoryNumber AS VARCHAR(12)) || ',%')"
    " JOIN Category c ON c.CategoryNumber = fcx.CategoryNumber"
    " JOIN PersonalFollowUpXTab pfx ON pfx.FollowUpNumber = f.FollowUpNumber"
    " AND (COALESCE(CAST(:pUsers AS VARCHAR(8000)), '') = '' OR CAST(:pUsers AS VARCHAR(8000)) LIKE '%,' || "
    "CAST(pfx.UserIDNumber AS VARCHAR(12)) || ',%')"
    " JOIN Personel p ON p.UserIDNumber = pfx.UserIDNumber"
    " WHERE (CAST(:pCentralBookingType AS INTEGER) = 0 OR (CAST(:pCentralBookingType AS INTEGER) = 7"
    " AND CAST(:pHotels AS VARCHAR(8000)) LIKE '%,' || CAST(f.HotelNumber AS VARCHAR(12)) || ',%'))"
    " AND f.Date >= :pFromDay AND f.Date < :pAfterToDay"
    " GROUP BY p.UserIdCode, p.UserIdNumber, c.Text, cg.GText");

// Runs on a query of its own, so the object that asks keeps its selection and position. No row and
// a NULL both read as 0.
int ReadMax(TDbState* AState, const QString& AStatement)
{
    TBaseQuery q(AState);
    q.SetCommand(AStatement);
    q.Open();
    return q.IsEmpty() || q.FieldValue(0).isNull() ? 0 : q.FieldValue(0).toInt();
}

// The three series draw through this one call and differ only in AType, so a change to the other
// arguments reaches groups, collections and categories alike.
int Draw(TIdentityType AType, TDbState* AState)
{
    return TIdentityFX::GetNext(AType, 1, -1, -1, QDateTime(), AState);
}

// The kinds are written into the SQL text, not bound; they are enum ordinals, so only digits and
// commas arrive. For CategoryGroup with sales and staff this gives "AND
// COALESCE(CategoryGroup.Type, 0) IN (1,3)". The empty set would leave "IN ()", which is no valid
// condition, so callers test for it first.
QString TypeCondition(const QString& ATable, TCategoryGroupTypeSet ATypeSet)
{
    return QStringLiteral("AND COALESCE(%1.Type, 0) IN (%2)").arg(ATable, TCategoryGroupTypes::Ordinals(ATypeSet));
}

// ",1,2," for a list of numbers; empty for an empty list.
QString BoundList(const QString& AList, const QString& AName)
{
    // The outer commas make the text match hit whole numbers: ",12,30," contains ",12," but not
    // ",2,". An empty list must stay empty without commas, because the report reads the empty text
    // as no restriction.
    const QString checked = CheckedNumberList(AList, kGroupClass, QStringLiteral("SelectSalesReport ") + AName, true);
    return checked.isEmpty() ? QString() : QLatin1Char(',') + checked + QLatin1Char(',');
}

} // namespace

// ---------------------------------------------------------------- groups

TCategoryGroupFX::TCategoryGroupFX(TDbState* AState) : TBaseCategoryGroupFX(AState, kGroupClass) {}

int TCategoryGroupFX::MaxIdentity()
{
    return ReadMax(State(), kGroupMaxIdentity);
}

int TCategoryGroupFX::NewNumber(TDbState* AState)
{
    return Draw(idtCategoryGroup, AState);
}

void TCategoryGroupFX::SelectCategoryGroups()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCategoryGroups"), QStringLiteral("SELECT * FROM CategoryGroup"));
    // GText decides between groups that share a SortNumber.
    SetOrderBySQL(QStringLiteral("ORDER BY SortNumber, GText"));
}

void TCategoryGroupFX::SelectOnlyActive()
{
    // A NULL mark counts as not deleted, so rows where the flag was never set stay in the list.
    WhereSQL().Add(QStringLiteral("AND COALESCE(CategoryGroup.MarkAsDeleted, 0) = 0"));
}

void TCategoryGroupFX::SelectByTypeSet(TCategoryGroupTypeSet ATypeSet)
{
    // Without this test the empty set would produce an empty IN list instead of no restriction.
    if (!ATypeSet.IsEmpty())
        WhereSQL().Add(TypeCondition(QStringLiteral("CategoryGroup"), ATypeSet));
}

void TCategoryGroupFX::SelectSalesReport(const QDate& AFromDate, const QDate& AToDate,
                                         const QString& ACustomerNumberStr, const QString& AHotelNumberStr,
                                         const QString& ACategoryGroupNumberStr, const QString& ACategoryNumberStr,
                                         const QString& AUserIdNumberStr, const TCurrency& AVATParam)
{
    Q_UNUSED(AVATParam)
    const QString hotels = BoundList(AHotelNumberStr, QStringLiteral("hotels"));
    // The report brings its own joins, WHERE and GROUP BY, so the object's SQL is cleared before
    // the statement goes in. Conditions prepared earlier by the other Select methods are not meant
    // to combine with it.
    SetSelectMode({smCustom});
    ClearSQL(true);
    // A follow-up with two matching customers gives two joined rows, and COUNT(DISTINCT) still
    // counts it once. With two users it counts once for each of them, so the sum of cnt can exceed
    // the number of follow-ups.
    SelectSQL().Add(kSalesReport);
    Params().Set(QStringLiteral("pCustomers"), BoundList(ACustomerNumberStr, QStringLiteral("customers")));
    Params().Set(QStringLiteral("pGroups"), BoundList(ACategoryGroupNumberStr, QStringLiteral("groups")));
    Params().Set(QStringLiteral("pCategories"), BoundList(ACategoryNumberStr, QStringLiteral("categories")));
    Params().Set(QStringLiteral("pUsers"), BoundList(AUserIdNumberStr, QStringLiteral("users")));
    // Unlike the other lists, the hotel condition has no branch that lets an empty list pass
    // everything. ",-1," keeps the parameter a well-formed list that no hotel with a number from 0
    // up can match.
    Params().Set(QStringLiteral("pHotels"), hotels.isEmpty() ? QStringLiteral(",-1,") : hotels);
    Params().Set(QStringLiteral("pCentralBookingType"), int(TCentralOfficeSMX::CentralBookingType()));
    // Both bounds are midnights. For 1 to 31 March they are 1 March 00:00 and 1 April 00:00, so a
    // follow-up late on 31 March still counts, and equal dates cover one full day.
    Params().Set(QStringLiteral("pFromDay"), Dialect().DateTimeParam(AFromDate.startOfDay()));
    Params().Set(QStringLiteral("pAfterToDay"), Dialect().DateTimeParam(AToDate.addDays(1).startOfDay()));
}

// ---------------------------------------------------------------- collections

TCategoryCollectionFX::TCategoryCollectionFX(TDbState* AState) : TBaseCategoryCollectionFX(AState, kCollectionClass) {}

int TCategoryCollectionFX::MaxIdentity()
{
    return ReadMax(State(), kCollectionMaxIdentity);
}

int TCategoryCollectionFX::NewNumber(TDbState* AState)
{
    return Draw(idtCategoryCollection, AState);
}

void TCategoryCollectionFX::SelectCategoryCollections()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCategoryCollections"),
                    QStringLiteral("SELECT * FROM CategoryCollection"));
    // The name column of a collection is Text, where a group has GText.
    SetOrderBySQL(QStringLiteral("ORDER BY SortNumber, Text"));
}

void TCategoryCollectionFX::SelectOnlyActive()
{
    WhereSQL().Add(QStringLiteral("AND COALESCE(CategoryCollection.MarkAsDeleted, 0) = 0"));
}

void TCategoryCollectionFX::SelectByTypeSet(TCategoryGroupTypeSet ATypeSet)
{
    // Same rule as for groups: the empty set adds no condition, and a NULL type matches only when
    // the set holds cgtUnknown.
    if (!ATypeSet.IsEmpty())
        WhereSQL().Add(TypeCondition(QStringLiteral("CategoryCollection"), ATypeSet));
}

// ---------------------------------------------------------------- number series

int TCategoryNumbers::NewCategoryNumber(TDbState* AState)
{
    return Draw(idtCategory, AState);
}

// Reads and counter updates share AState, so a unit of work the caller has open there covers both.
// With highest numbers 40, 12 and 0 for category, group and collection, the series are given 41,
// 13 and 1, and 13 is returned.
int TCategoryNumbers::StartSeries(TDbState& AState)
{
    const int category = TCategoryFX(&AState).MaxIdentity() + 1;
    const int group = TCategoryGroupFX(&AState).MaxIdentity() + 1;
    const int collection = TCategoryCollectionFX(&AState).MaxIdentity() + 1;
    TIdentityFX::CreateOrUpdateIdentity(idtCategory, category, -1, &AState);
    TIdentityFX::CreateOrUpdateIdentity(idtCategoryGroup, group, -1, &AState);
    TIdentityFX::CreateOrUpdateIdentity(idtCategoryCollection, collection, -1, &AState);
    return group;
}

} // namespace vendrix
