/*
 * Keeps the links between table types and departments in TableTypeDepXtab and reads them back. The
 * static methods run their own parameterised statements: adding first asks whether the row exists,
 * and adding, checking and removing share one parameter builder. The default lookup joins the room
 * types to pick a table kind for a department. The two Select methods execute nothing; they
 * rebuild the object's SELECT and WHERE texts, which the caller then opens.
 */
#include "restaurant/HallTypeDepartmentXTabFX.h"

#include "data/sets/BaseQuery.h"
#include "types/HallTypeResourceType.h"

namespace vendrix {

namespace {

// A row is matched on all three columns. The comparison is a plain =, so a stored row whose
// DepartmentNumber is NULL is not found.
const QString kExists = QStringLiteral(
    "/*THallTypeDepartmentXTabFX.Exists*/SELECT 1 FROM TableTypeDepXtab WHERE TableTypeNumber = :Type"
    " AND DepartmentNumber = :DepartmentNumber AND FK_DepartmentNumber = :Department");
const QString kAdd = QStringLiteral(
    "/*THallTypeDepartmentXTabFX.Add*/INSERT INTO TableTypeDepXtab (TableTypeNumber, DepartmentNumber,"
    " FK_DepartmentNumber) VALUES (:Type, :DepartmentNumber, :Department)");
const QString kRemove = QStringLiteral(
    "/*THallTypeDepartmentXTabFX.Remove*/DELETE FROM TableTypeDepXtab WHERE TableTypeNumber = :Type"
    " AND DepartmentNumber = :DepartmentNumber AND FK_DepartmentNumber = :Department");
// Rows with an empty, NULL or '0' DepartmentNumber do not count towards the default, and the
// lowest remaining type number comes first. With type 7 stored under '0' and type 9 under '3',
// both of a table kind, the answer is 9.
const QString kDefault = QStringLiteral(
    "/*THallTypeDepartmentXTabFX.GetDefaultTableTypeNumber*/SELECT X.TableTypeNumber FROM TableTypeDepXtab X"
    " INNER JOIN ConferenceRoomTypes T ON T.ConferenceRoomTypeNumber = X.TableTypeNumber"
    " WHERE T.ResourceType IN (:Table, :TableSchedule) AND X.FK_DepartmentNumber = :Department"
    " AND COALESCE(X.DepartmentNumber, '') NOT IN ('', '0') ORDER BY X.TableTypeNumber");

// The names set here must match the placeholders of kAdd, kExists and kRemove, because one builder
// serves the three statements; a placeholder renamed in one of them must be renamed in all.
TSqlParams Row(int AHallTypeNumber, const QString& ADepartmentNumber, int APK_DepartmentNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("Type"), AHallTypeNumber);
    params.Set(QStringLiteral("DepartmentNumber"), ADepartmentNumber);
    params.Set(QStringLiteral("Department"), APK_DepartmentNumber);
    return params;
}

} // namespace

THallTypeDepartmentXTabFX::THallTypeDepartmentXTabFX(TDbState* AState)
    : TBaseTableTypeDepXtabFX(AState, QStringLiteral("THallTypeDepartmentXTabFX"))
{
}

void THallTypeDepartmentXTabFX::Add(TDbState* AState, int AHallTypeNumber, const QString& ADepartmentNumber,
                                    int APK_DepartmentNumber)
{
    // A second call with the same three values ends here, so repeating an Add leaves one row and
    // raises no duplicate.
    if (Exists(AState, AHallTypeNumber, ADepartmentNumber, APK_DepartmentNumber))
        return;
    TBaseQuery q(AState);
    q.SetCommand(kAdd);
    q.CommandParams() = Row(AHallTypeNumber, ADepartmentNumber, APK_DepartmentNumber);
    q.ExecSQL();
}

bool THallTypeDepartmentXTabFX::Exists(TDbState* AState, int AHallTypeNumber, const QString& ADepartmentNumber,
                                       int APK_DepartmentNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kExists);
    q.CommandParams() = Row(AHallTypeNumber, ADepartmentNumber, APK_DepartmentNumber);
    q.Open();
    return !q.Eof();
}

void THallTypeDepartmentXTabFX::Remove(TDbState* AState, int AHallTypeNumber, const QString& ADepartmentNumber,
                                       int APK_DepartmentNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(kRemove);
    q.CommandParams() = Row(AHallTypeNumber, ADepartmentNumber, APK_DepartmentNumber);
    q.ExecSQL();
}

int THallTypeDepartmentXTabFX::GetDefaultTableTypeNumber(int APK_DepartmentNumber)
{
    // The query is built without a caller's state, unlike those of the other static methods, so
    // the lookup takes no part in work the caller has under way on one.
    TBaseQuery q;
    q.SetCommand(kDefault);
    q.CommandParams().Set(QStringLiteral("Table"), int(htrtTable));
    q.CommandParams().Set(QStringLiteral("TableSchedule"), int(htrtTableSchedule));
    q.CommandParams().Set(QStringLiteral("Department"), APK_DepartmentNumber);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

void THallTypeDepartmentXTabFX::SelectDepartmentList(int AHallTypeNumber)
{
    // Both texts are emptied first, since Add appends and an earlier selection on the same object
    // would otherwise run into this one.
    SelectSQL().Clear();
    WhereSQL().Clear();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectDepartmentList"),
        QStringLiteral("SELECT Departments.DepartmentNumber, Departments.Name, TableTypeDepXtab.TableTypeNumber"
                       " FROM Departments INNER JOIN TableTypeDepXtab"
                       " ON TableTypeDepXtab.FK_DepartmentNumber = Departments.PK_Department"));
    WhereSQL().Add(QStringLiteral("AND TableTypeDepXtab.TableTypeNumber = %1").arg(AHallTypeNumber));
}

void THallTypeDepartmentXTabFX::SelectForHotelSetup()
{
    SelectSQL().Clear();
    WhereSQL().Clear();
    // The inner join drops a department whose hotel has no customer of type 7, and would repeat a
    // department whose hotel has several.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForHotelSetup"),
                    QStringLiteral("SELECT 0 AS Selected, Departments.*, Customer.LastName FROM Departments"
                                   " INNER JOIN Customer ON Customer.HotelNumber = Departments.HotelNumber AND "
                                   "Customer.CustomerTypeNumber = 7"));
    // COALESCE treats a missing deletion mark as 0, so departments where it was never set stay in
    // the list.
    WhereSQL().Add(QStringLiteral("AND COALESCE(Departments.MarkAsDeleted, 0) = 0"));
    SetOrderBySQL(QStringLiteral("ORDER BY Departments.SortNumber"));
}

} // namespace vendrix
