/*
 * Reads and removes the links between wares and departments. The static questions each build a
 * local query, narrow it through properties or a Select method, open it and read the answer, so
 * they leave no state behind. The Select methods add to the statement of the object they are
 * called on and leave the opening to the caller. Numbers go into the SQL text from integers, and
 * hotel lists pass through AddHotelCondition. SharedFiltered is the exception, with one list for
 * all its callers.
 */
#include "wares/WareDepartmentsXtabFX.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/SharedQuery.h"
#include "wares/DepartmentFX.h"

namespace vendrix {

TWareDepartmentsXtabFX::TWareDepartmentsXtabFX(TDbState* AState)
    : TBaseWareDepartmentsXtabFX(AState, QStringLiteral("TWareDepartmentsXtabFX"))
{
}

bool TWareDepartmentsXtabFX::Exists(int AWareNumber, TDepartmentType AType, int AFK_Department)
{
    TWareDepartmentsXtabFX q;
    // The properties set before Open act as the filter; leaving one out would widen the question
    // to more links.
    q.Properties().SetWareNumber(AWareNumber);
    q.Properties().SetFK_Department(AFK_Department);
    q.Properties().SetType_(AType);
    q.Open();
    return !q.IsEmpty();
}

// Combines the property filter on ware and link type with the user's departments as a further
// condition. One matching link is enough.
bool TWareDepartmentsXtabFX::DepartmentBelongsToUser(int AWareNumber, int APK_UserIDNumber)
{
    TWareDepartmentsXtabFX q;
    q.Properties().SetWareNumber(AWareNumber);
    q.Properties().SetType_(dtVendrix);
    q.SelectWithUserDepartments(APK_UserIDNumber);
    q.Open();
    return !q.IsEmpty();
}

void TWareDepartmentsXtabFX::GetDepartments(TDepartmentType AType, int AWareNumber, const QString& AHotelNumberList,
                                            QString& ADepartmentString, QString& ACSVKeyString)
{
    // Both results are cleared before the query runs, so a failure does not leave the caller's old
    // values in them.
    ADepartmentString.clear();
    ACSVKeyString.clear();
    TWareDepartmentsXtabFX q;
    q.SelectWithDepartmentSortNumber(AType, AWareNumber, AHotelNumberList);
    q.Open();
    QStringList keys;
    // Both results are built in the same row order. Departments A with key 12 and C with key 7
    // give "AC" and "12,7".
    for (; !q.Eof(); q.Next()) {
        ADepartmentString += q.FieldByName(QStringLiteral("DepartmentNumber")).toString();
        keys << q.FieldByName(QStringLiteral("PK_Department")).toString();
    }
    ACSVKeyString = keys.join(QLatin1Char(','));
}

void TWareDepartmentsXtabFX::AddHotelCondition(const QString& AHotelCSV)
{
    // Each piece a number (-1 for one that is no number), never text of the caller.
    QStringList pieces;
    for (const QString& hotel : TDepartmentFX::HotelListSQL(AHotelCSV).split(QLatin1Char(','), Qt::SkipEmptyParts))
        pieces << QStringLiteral("Departments.HotelNumber = ") + hotel;
    // Returning here adds no condition at all. Going on would leave an opened bracket without its
    // end.
    if (pieces.isEmpty())
        return;
    // The brackets hold the OR parts together; without them a link of another ware or type could
    // match through its hotel alone. Hotels 3 and 7 give AND (Departments.HotelNumber = 3 OR
    // Departments.HotelNumber = 7).
    WhereSQL().Add(QStringLiteral(" AND ("));
    for (int i = 0; i < pieces.size(); ++i)
        WhereSQL().Add(pieces[i] + (i + 1 < pieces.size() ? QStringLiteral(" OR ") : QStringLiteral(")")));
}

// GetDepartments reads DepartmentNumber and PK_Department from this statement by name, and depends
// on its order for its two results.
void TWareDepartmentsXtabFX::SelectWithDepartmentSortNumber(TDepartmentType AType, int AWareNumber,
                                                            const QString& AHotelCSV)
{
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smCustom));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithDepartmentSortNumber"),
                    QStringLiteral("SELECT WareDepartmentsXtab.*, Departments.DepartmentNumber, Departments.PK_Department"
                                   " FROM WareDepartmentsXtab"));
    SelectSQL().Add(QStringLiteral("INNER JOIN Departments ON Departments.PK_Department = WareDepartmentsXtab.FK_Department"));
    WhereSQL().Add(QStringLiteral("AND WareDepartmentsXtab.WareNumber = %1").arg(AWareNumber));
    WhereSQL().Add(QStringLiteral("AND WareDepartmentsXtab.Type = %1").arg(int(AType)));
    // A list of blanks counts as empty and leaves the links of all hotels in.
    if (!AHotelCSV.trimmed().isEmpty())
        AddHotelCondition(AHotelCSV);
    SetOrderBySQL(QStringLiteral("ORDER BY Departments.DepartmentNumber"));
}

void TWareDepartmentsXtabFX::SelectWithHotels(int AWareNumber, TDepartmentType AType, const QString& AHotelCSV)
{
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smCustom));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithHotels"),
                    QStringLiteral("SELECT DISTINCT WareDepartmentsXtab.* FROM WareDepartmentsXtab"));
    SelectSQL().Add(QStringLiteral("INNER JOIN Departments ON Departments.PK_Department = WareDepartmentsXtab.FK_Department"));
    // The type test belongs to the join's ON part. As the join is an inner one, it filters the
    // same as a WHERE condition would.
    SelectSQL().Add(QStringLiteral("AND WareDepartmentsXtab.Type = %1").arg(int(AType)));
    WhereSQL().Add(QStringLiteral("AND WareDepartmentsXtab.WareNumber = %1").arg(AWareNumber));
    AddHotelCondition(AHotelCSV);
}

// Starts from Ware rather than from the link table and gives one row per link of the ware to the
// department, whatever its type. Wares marked as deleted are left out.
void TWareDepartmentsXtabFX::SelectWithDepartment(int APK_Department, int AWareGroup)
{
    // The table hint is joined on directly after Ware because it applies to the table named before
    // it.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithDepartment"),
                    QStringLiteral("SELECT WareDepartmentsXtab.SortNumber AS OrderNumber, Ware.SortNumber AS WareSortNumber,"
                                   " Ware.WareNumber, Ware.WareName AS Text FROM Ware") + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("INNER JOIN WareDepartmentsXtab ON Ware.WareNumber = WareDepartmentsXtab.WareNumber"
                                   " AND WareDepartmentsXtab.FK_Department = %1").arg(APK_Department));
    WhereSQL().Add(QStringLiteral("AND Ware.MarkAsDeleted IS NULL AND Ware.WareGroupNumber = %1").arg(AWareGroup));
    // OrderNumber is the sort number of the link; the ware's own sort number decides among equal
    // ones.
    SetOrderBySQL(QStringLiteral("ORDER BY OrderNumber, Ware.SortNumber"));
}

void TWareDepartmentsXtabFX::SelectWithTransferTypes()
{
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smCustom));
    // DISTINCT gives a ware linked to several departments only one row.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithTransferTypes"),
                    QStringLiteral("SELECT DISTINCT WareDepartmentsXtab.WareNumber, Ware.WareName, WareGroups.Text"
                                   " FROM WareDepartmentsXtab"));
    SelectSQL().Add(QStringLiteral("INNER JOIN Ware ON Ware.WareNumber = WareDepartmentsXtab.WareNumber"));
    SelectSQL().Add(QStringLiteral("INNER JOIN WareGroups ON WareGroups.WareGroupNumber = Ware.WareGroupNumber"));
    WhereSQL().Add(QStringLiteral("AND WareDepartmentsXtab.Type = 4"));
    SetOrderBySQL(QStringLiteral("ORDER BY WareDepartmentsXtab.WareNumber"));
}

// Adds only a condition and no SELECT, so it can be combined with other filters, as
// DepartmentBelongsToUser does. FK_Department has no table name before it, so a statement joined
// with another table holding that column would make it ambiguous.
void TWareDepartmentsXtabFX::SelectWithUserDepartments(int AUserIdNumber)
{
    WhereSQL().Add(QStringLiteral("AND FK_Department IN (SELECT FK_Department FROM PersonelDepartmentsXtab"
                                  " WHERE UserIDNumber = %1)").arg(AUserIdNumber));
}

TWareDepartmentsXtabFX& TWareDepartmentsXtabFX::SharedFiltered()
{
    // The empty callback adds no filter. Callers share the list's position as well as its rows.
    return SharedOpenQuery<TWareDepartmentsXtabFX>(QStringLiteral("TWareDepartmentsXtabFX_SharedFiltered"),
                                                   [](TWareDepartmentsXtabFX&) {});
}

// Links of other types to the same department stay. The list of SharedFiltered is not touched
// here.
void TWareDepartmentsXtabFX::DeleteLinksOfDepartment(TDbState* AState, TDepartmentType AType, int APK_Department)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TWareDepartmentsXtabFX.DeleteLinksOfDepartment*/DELETE FROM WareDepartmentsXtab"
                                " WHERE Type = :pType AND FK_Department = :pDepartment"));
    q.CommandParams().Set(QStringLiteral("pType"), static_cast<int>(AType));
    q.CommandParams().Set(QStringLiteral("pDepartment"), APK_Department);
    q.ExecSQL();
}

} // namespace vendrix
