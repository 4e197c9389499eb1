/*
 * Builds the statements that read and set up the quick-button rows of TopWareList. The Select
 * methods only put together SQL on the object itself; the caller then sets the named parameters
 * and opens it. Exists and GetMaxSortNumber work differently: each runs a query of its own on the
 * same state, so the object's own statement and position stay as they were. The three look-up
 * methods go through AddLookup, and Shared hands out one opened list to all its callers.
 */
#include "wares/TopWareListFX.h"

#include "data/sets/BasicClient.h"
#include "wares/SharedList.h"
#include "wares/WareTL.h"

namespace vendrix {

TTopWareListFX::TTopWareListFX(TDbState* AState) : TBaseTopWareListFX(AState, QStringLiteral("TTopWareListFX")) {}

// The ware's active condition stands in the ON part of an outer join. In the WHERE part it would
// drop the rows of deleted wares, and the buttons behind them would move up.
void TTopWareListFX::SelectTopListByDepartment()
{
    // A ware linked to several departments would repeat its button once per link through the WDX
    // join; DISTINCT folds these back into one. SortNumber has to stay among the columns because
    // the statement also orders by it.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectTopListByDepartment"),
                    QStringLiteral("SELECT DISTINCT W.WareNumber, W.WareName, W.Price, TWL.Color, TWL.SortNumber"));
    SelectSQL().Add(QStringLiteral("FROM TopWareList TWL"));
    // A deleted ware is no button: its row keeps the place empty.
    SelectSQL().Add(QStringLiteral("LEFT OUTER JOIN Ware W ON W.WareNumber = TWL.WareNumber AND ")
                    + WareActiveCondition(QStringLiteral("W")).mid(4));
    SelectSQL().Add(QStringLiteral("LEFT OUTER JOIN WareDepartmentsXTab WDX ON WDX.WareNumber = W.WareNumber"));
    SelectSQL().Add(QStringLiteral("LEFT OUTER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"));
    WhereSQL().Add(QStringLiteral("AND TWL.FK_Department = :PK_Department"));
    SetOrderBySQL(QStringLiteral("ORDER BY TWL.SortNumber"));
}

// A ware appears once per department linked to its group. The inner joins leave out wares whose
// group has no department.
void TTopWareListFX::SelectWares()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWares"),
                    QStringLiteral("SELECT W.WareNumber, W.WareName, WG.Text, WG.WareGroupNumber, D.PK_Department,"
                                   " D.Name FROM Ware W"));
    SelectSQL().Add(QStringLiteral("INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"));
    SelectSQL().Add(QStringLiteral("INNER JOIN WareGroupsDepartmentsXTab WGDX ON WGDX.WareGroupNumber = WG.WareGroupNumber"));
    SelectSQL().Add(QStringLiteral("INNER JOIN Departments D ON D.PK_Department = WGDX.FK_Department"));
    SetOrderBySQL(QStringLiteral("ORDER BY D.PK_Department, WG.WareGroupNumber"));
}

// Hotel number 0 counts as a real hotel; only a negative number takes the rows of all hotels. The
// parameter is set only in the branch whose SQL names it.
void TTopWareListFX::SelectForSetup(int AHotelNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForSetup"), QStringLiteral("SELECT TopWareList.* FROM TopWareList"));
    SelectSQL().Add(QStringLiteral("INNER JOIN Ware W ON W.WareNumber = TopWareList.WareNumber"));
    SelectSQL().Add(QStringLiteral("INNER JOIN WareGroups WG ON WG.WareGroupNumber = TopWareList.FK_WareGroupNumber"));
    if (AHotelNumber >= 0) {
        Params().Set(QStringLiteral("SetupHotelNumber"), AHotelNumber);
        SelectSQL().Add(QStringLiteral("INNER JOIN Departments D ON D.PK_Department = TopWareList.FK_Department"
                                       "  AND D.HotelNumber = :SetupHotelNumber"));
    } else {
        SelectSQL().Add(QStringLiteral("INNER JOIN Departments D ON D.PK_Department = TopWareList.FK_Department"));
    }
    SetOrderBySQL(QStringLiteral("ORDER BY D.PK_Department, WG.WareGroupNumber"));
}

void TTopWareListFX::SelectCount()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCount"), QStringLiteral("SELECT COUNT(*) FROM TopWareList"));
    WhereSQL().Add(QStringLiteral("AND FK_Department = :FK_Department"));
}

// Reads the count by position, so COUNT(*) must remain the first column of SelectCount.
bool TTopWareListFX::Exists(int ADepartmentId)
{
    TTopWareListFX q(State());
    q.SelectCount();
    q.Params().Set(QStringLiteral("FK_Department"), ADepartmentId);
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

int TTopWareListFX::GetMaxSortNumber(int ADepartmentNumber)
{
    TBaseQuery q(State());
    q.SetCommand(QStringLiteral("/*TTopWareListFX.GetMaxSortNumber*/SELECT MAX(SortNumber) FROM TopWareList"
                                " WHERE FK_Department = :FK_Department"));
    q.CommandParams().Set(QStringLiteral("FK_Department"), ADepartmentNumber);
    q.Open();
    // MAX over no rows still returns one row, holding null, so the null test is what catches an
    // empty department. A highest number of 7 gives 8, an empty department gives 1.
    const QVariant max = q.Eof() ? QVariant() : q.FieldValue(0);
    return max.isNull() ? 1 : max.toInt() + 1;
}

// AKeyField is the field of this list, ALookupKey the field it is matched with in the other data
// set, and AResult the field shown. For DepartmentName, the row's FK_Department is sought in
// PK_Department and Name is the result. smAuto is added to the modes already set, not put in their
// place.
void TTopWareListFX::AddLookup(const QString& AName, const QString& AKeyField, TDataSet* ALookupDataSet,
                               const QString& ALookupKey, const QString& AResult)
{
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smAuto));
    Client().AddLookupField(AName, ftString, TBasicClient::kLookupResultSize, AKeyField, ALookupDataSet, ALookupKey,
                            AResult);
}

void TTopWareListFX::AddDepartmentLookupField(TDataSet* ALookupDataSet)
{
    AddLookup(QStringLiteral("DepartmentName"), QStringLiteral("FK_Department"), ALookupDataSet,
              QStringLiteral("PK_Department"), QStringLiteral("Name"));
}

void TTopWareListFX::AddWareLookupField(TDataSet* ALookupDataSet)
{
    AddLookup(QStringLiteral("WareName"), QStringLiteral("WareNumber"), ALookupDataSet, QStringLiteral("WareNumber"),
              QStringLiteral("WareName"));
}

void TTopWareListFX::AddWareGroupLookupField(TDataSet* ALookupDataSet)
{
    AddLookup(QStringLiteral("WareGroupText"), QStringLiteral("FK_WareGroupNumber"), ALookupDataSet,
              QStringLiteral("WareGroupNumber"), QStringLiteral("Text"));
}

TTopWareListFX& TTopWareListFX::Shared()
{
    // The list is opened without a department condition. Callers share its position too, so one
    // that moves through the rows moves it for the others.
    return SharedWaresList<TTopWareListFX>(QStringLiteral("TTopWareListFX_Shared"), [](TTopWareListFX& list) {
        list.Open();
    });
}

} // namespace vendrix
