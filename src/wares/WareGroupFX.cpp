/*
 * Builds queries over the ware groups and hands out lists of them that are made once and then
 * shared by the whole program. Some methods set the select text and others only add a condition,
 * so a condition that names a joined table needs the method that joins it. The shared lists are
 * created under a name on first request and read through one cloned cursor per list. The payment
 * texts are computed from the shared payment list, while the department list keeps its statement
 * and is reopened with new parameter values.
 */
#include "wares/WareGroupFX.h"

#include "data/sets/BasicClient.h"
#include "data/DbState.h"
#include "data/Nexus.h"
#include "wares/SharedList.h"

#include <QStringList>

namespace vendrix {

namespace {

// AMake prepares and usually opens a new list. The list is kept under AName, so each different
// set-up needs a name of its own.
TWareGroupFX& SharedList(const QString& AName, const std::function<void(TWareGroupFX&)>& AMake)
{
    return SharedWaresList<TWareGroupFX>(AName, AMake);
}

// The payment lists, once computed, for the process's life.
struct TPaymentLists {
    // An empty text means not computed yet. The two texts are filled independently, each at its
    // first request.
    QString SortNumbers;
    QString Keys;
};
// Returns a reference into the kept object, so what a caller assigns to it is still there at the
// next call.
TPaymentLists& PaymentLists()
{
    using TKept = TObjectComponent<TPaymentLists>;
    return *GetNexus()
                .FindOrCreate<TKept>(QStringLiteral("TWareGroupFX_PaymentLists"),
                                     [] {
                                         return std::make_unique<TKept>(QStringLiteral("TWareGroupFX_PaymentLists"),
                                                                        std::make_unique<TPaymentLists>());
                                     })
                .Item;
}

// Joins one column of the shared payment list in row order: rows with 3, 5 and 8 give "3, 5, 8",
// and a list without rows gives an empty text.
QString PaymentColumnCSV(const QString& AColumn)
{
    TWareGroupFX& list = TWareGroupFX::SharedPayment();
    // This is the list's one cursor, not a private one. The loop leaves it at the end, so other
    // code must not count on its position across this call.
    TClonedCursor& rows = list.Clone();
    QStringList values;
    const int field = rows.FieldIndex(AColumn);
    for (rows.First(); !rows.Eof(); rows.Next())
        values << rows.FieldValue(field).toString();
    return values.join(QStringLiteral(", "));
}

} // namespace

// Makes the column SortNumber the first sort key. Shared adds Text as the second, which orders
// groups with equal numbers.
TWareGroupFX::TWareGroupFX(TDbState* AState) : TBaseWaregroupsFX(AState, QStringLiteral("TWareGroupFX"))
{
    TableDef()->GetItem(QStringLiteral("SortNumber")).SortNumber = 1;
}

TWareGroupFX::~TWareGroupFX() = default;

// The cursor is made at the first call and the same one is returned afterwards. Two nested loops
// over the same list would therefore move each other's position.
TClonedCursor& TWareGroupFX::Clone()
{
    if (!FClone)
        FClone = std::make_unique<TClonedCursor>(Client());
    return *FClone;
}

void TWareGroupFX::SelectOnlyActive()
{
    WhereSQL().Add(WareGroupActiveCondition());
}

// Here an empty set means no filter, whereas SelectByType takes it as no group at all. Choose
// between them by what an empty set should mean.
void TWareGroupFX::SearchByWareGroupType(TWareGroupTypeSet AValue)
{
    if (!AValue.IsEmpty())
        SelectByType(AValue);
}

void TWareGroupFX::SelectByType(TWareGroupTypeSet AWareGroupTypeSet)
{
    // An empty set would be an empty IN list: it selects no group.
    WhereSQL().Add(
        AWareGroupTypeSet.IsEmpty()
            ? QStringLiteral("AND 1 = 0")
            : QStringLiteral("AND WareGroups.Payment IN (%1)").arg(FromSetOfWareGroupTypeToStr(AWareGroupTypeSet)));
}

// An empty set excludes nothing. With a filled set, a group whose Payment is NULL is dropped too,
// because NOT IN gives unknown for it.
void TWareGroupFX::ExcludeWareGroupType(TWareGroupTypeSet AWareGroupTypeSet)
{
    if (!AWareGroupTypeSet.IsEmpty())
        WhereSQL().Add(
            QStringLiteral("AND WareGroups.Payment NOT IN (%1)").arg(FromSetOfWareGroupTypeToStr(AWareGroupTypeSet)));
}

// One arrangement ware is enough for a group to be kept. Whether that ware is still active is not
// tested.
void TWareGroupFX::SelectOnlyWithArrangement()
{
    WhereSQL().Add(
        QStringLiteral("AND WareGroups.WareGroupNumber IN (SELECT WareGroupNumber FROM Ware WHERE Arrangement = 1)"));
}

// The condition names the link table directly, so it works only with a select text that joins it,
// such as the one from SelectJoinWithWareGroupsDepartmentsXtab.
void TWareGroupFX::SelectWithActiveDepartment()
{
    WhereSQL().Add(QStringLiteral("AND WareGroupsDepartmentsXtab.FK_Department > 0"));
}

// Keeps the groups that share at least one department with the user. The subqueries avoid a
// repeated group when several departments match.
void TWareGroupFX::SelectWithUserDepartments(int AUserIdNumber)
{
    Params().Set(QStringLiteral("GroupUserIdNumber"), AUserIdNumber);
    WhereSQL().Add(QStringLiteral(
        "AND WareGroups.WareGroupNumber IN (SELECT WGDX.WareGroupNumber FROM WareGroupsDepartmentsXtab WGDX"
        " WHERE WGDX.Type = 1 AND WGDX.FK_Department IN (SELECT PDX.FK_Department FROM PersonelDepartmentsXtab PDX"
        " WHERE PDX.UserIDNumber = :GroupUserIdNumber))"));
}

void TWareGroupFX::SelectWithWareType(const QString& AWareTypeCSV)
{
    const QString kinds = CheckedNumberList(AWareTypeCSV, ClassName(), QStringLiteral("SelectWithWareType"));
    // WareActiveCondition returns a text that begins with "AND ". Directly after WHERE those four
    // characters must go, so mid(4) cuts them off.
    QString inner = QStringLiteral("/*TWareGroupFX.SelectWithWareType*/SELECT w.WareGroupNumber FROM Ware w WHERE ")
                    + WareActiveCondition(QStringLiteral("w")).mid(4);
    // An empty list means wares of any type, so the group then needs just one active ware.
    if (!kinds.isEmpty())
        inner += QStringLiteral(" AND w.Type IN (%1)").arg(kinds);
    inner += QStringLiteral(" GROUP BY w.WareGroupNumber");
    WhereSQL().Add(QStringLiteral("AND WareGroups.WareGroupNumber IN (%1)").arg(inner));
}

// Finds groups by their sort number that hold at least one active arrangement ware. A negative
// AHotelNumber is passed on as an empty hotel list.
void TWareGroupFX::SelectArrangementGroupBySort(int ASortNumber, int AHotelNumber)
{
    // This call sets the select text, and the lines after it only add conditions.
    SelectWithHotels(AHotelNumber >= 0 ? QString::number(AHotelNumber) : QString(), bfOR);
    SelectByType(TWareGroupTypeSet{wgtware, wgtManualRooms, wgtManualHalls});
    WhereSQL().Add(WareGroupActiveCondition());
    WhereSQL().Add(QStringLiteral("AND WareGroups.SortNumber = %1").arg(ASortNumber));
    WhereSQL().Add(QStringLiteral("AND WareGroups.WareGroupNumber IN (SELECT w.WareGroupNumber FROM Ware w"
                                  " WHERE w.Arrangement = 1 %1)")
                       .arg(WareActiveCondition(QStringLiteral("w"))));
}

void TWareGroupFX::IsWareGroupInHotelList(const QString& AHotelNumberList, TBooleanFunction AOperator)
{
    AddHotelListCondition(*this, QStringLiteral("IsWareGroupInHotelList"), QStringLiteral("WareGroups.WareGroupNumber"),
                          AHotelNumberList, AOperator);
}

void TWareGroupFX::SelectWithHotels(const QString& AHotelNumberList, TBooleanFunction AOperator)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithHotels"),
                    QStringLiteral("SELECT DISTINCT WareGroups.* FROM Waregroups WareGroups") + GetTableHintSQL());
    IsWareGroupInHotelList(AHotelNumberList, AOperator);
}

// Both choices replace the sort order set before, so the last call counts.
void TWareGroupFX::OrderByName(bool AByName)
{
    SetOrderBySQL(AByName ? QStringLiteral("ORDER BY WareGroups.Text")
                          : QStringLiteral("ORDER BY WareGroups.SortNumber"));
}

// Keeps the groups with at least one active ware in one of the products. Each matching ware and
// product gives a joined row, which DISTINCT reduces to one per group. An empty list selects
// nothing, as IN () would not be valid SQL.
void TWareGroupFX::SelectOnlyForProducts(const QString& AProductNumbersList)
{
    const QString products = CheckedNumberList(AProductNumbersList, ClassName(),
                                               QStringLiteral("SelectOnlyForProducts"));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectOnlyForProducts"),
                    QStringLiteral("SELECT DISTINCT WareGroups.* FROM Waregroups WareGroups"));
    SelectSQL().Add(QStringLiteral("INNER JOIN Ware ON Ware.WareGroupNumber = WareGroups.WareGroupNumber"));
    SelectSQL().Add(QStringLiteral("INNER JOIN ProductWareXtab ON ProductWareXtab.WareNumber = Ware.WareNumber"));
    WhereSQL().Add(products.isEmpty() ? QStringLiteral("AND 1 = 0")
                                      : QStringLiteral("AND ProductWareXtab.ProductNumber IN (%1)").arg(products));
    WhereSQL().Add(WareActiveCondition());
}

// With ASelectDepartmentNumber a group comes once for each of its departments, since the rows then
// differ. Without it DISTINCT leaves one row per group, however many departments it has.
void TWareGroupFX::SelectJoinWithWareGroupsDepartmentsXtab(bool ASelectDepartmentNumber)
{
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectJoinWithWareGroupsDepartmentsXtab"),
        QStringLiteral("SELECT DISTINCT WareGroups.*")
            + (ASelectDepartmentNumber ? QStringLiteral(", WareGroupsDepartmentsXtab.FK_Department") : QString())
            + QStringLiteral(" FROM Waregroups WareGroups"));
    SelectSQL().Add(QStringLiteral(
        "INNER JOIN WareGroupsDepartmentsXtab ON WareGroupsDepartmentsXtab.WareGroupNumber = WareGroups.WareGroupNumber"
        " AND WareGroupsDepartmentsXtab.Type = 1"));
}

// Prepares the groups of one department in one hotel. PK_Department and HotelNumber stay open as
// parameters, so the same statement can be opened again with other values, as GetWaregroupByDep
// does.
void TWareGroupFX::SelectWithHotelAndDepartment()
{
    // The two columns are defined on the pattern of SortNumber. The test for an existing one lets
    // the method run again on the same object without adding them twice.
    for (const char* name : {"PK_Department", "HotelNumber"})
        if (TableDef()->Exist(QLatin1String(name)) < 0)
            TableDef()->Add(TableDef()->GetItem(QStringLiteral("SortNumber")), QLatin1String(name));
    // The colour of the colour table where the departments carry colour keys.
    const bool colourTable = TBaseQuery::FieldExistsSQL(QStringLiteral("FkColor"), QStringLiteral("Departments"));
    // A department's own sort number for the group wins, and the group's number is used where it
    // has none. The colour number holds blue highest and red lowest: red 255, green 128 and blue 0
    // give 256 * 128 + 255 = 33023.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectWithHotelAndDepartment"),
        QStringLiteral("SELECT DISTINCT CASE WHEN WGDX.SortNumber IS NULL THEN WareGroups.SortNumber"
                       " ELSE WGDX.SortNumber END AS OrderNumber, WareGroups.WareGroupNumber, WareGroups.Text, ")
            + (colourTable ? QStringLiteral("(256 * 256 * RGB.Blue + 256 * RGB.Green + RGB.Red) AS Color")
                           : QStringLiteral("WareGroups.Color"))
            + QStringLiteral(", WareGroups.SortNumber"));
    SelectSQL().Add(QStringLiteral("FROM Waregroups WareGroups"));
    SelectSQL().Add(
        QStringLiteral("INNER JOIN WareGroupsDepartmentsXtab WGDX ON WGDX.WareGroupNumber = WareGroups.WareGroupNumber"
                       " AND WGDX.FK_Department = :PK_Department AND WGDX.Type = 1"));
    SelectSQL().Add(QStringLiteral("INNER JOIN Departments D ON WGDX.FK_Department = D.PK_Department"));
    // The select text above names RGB under the same condition, so both must change together. The
    // outer joins keep a group without a colour key, with NULL as its colour.
    if (colourTable) {
        SelectSQL().Add(QStringLiteral("LEFT JOIN Color C ON WareGroups.FkColor = C.ColorId"));
        SelectSQL().Add(QStringLiteral("LEFT JOIN ColorRGB RGB ON RGB.ColorRGBID = C.FK_ColorRGBID"));
    }
    WhereSQL().Add(QStringLiteral("AND D.HotelNumber = :HotelNumber"));
    WhereSQL().Add(WareGroupActiveCondition());
    // Equal order numbers keep the groups' own order, the same on every engine.
    SetOrderBySQL(QStringLiteral("ORDER BY OrderNumber, WareGroups.SortNumber, WareGroups.WareGroupNumber"));
}

// Each department text is fetched for types 1 and 2, once in the plain form and once in the Key
// form. Deleted groups are left out unless AShowDeleted is set.
void TWareGroupFX::SelectForWareGroupSetup(const QString& AHotelNumberCSV, TBooleanFunction AOperator,
                                           bool AShowDeleted)
{
    TableDef()->GetItem(QStringLiteral("SortNumber")).SortNumber = 1;
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForWareGroupSetup"),
        QStringLiteral(
            "SELECT WareGroupNumber, SortNumber, Text, Payment, MarkAsDeleted, ExternalCashBoxCode, WareType, Color,"
            " FkColor, 0 AS DepartmentModified,"
            " GetWareGroupDepartmentString(WareGroups.WareGroupNumber, 1, 0, 0, -1) AS Departments,"
            " GetWareGroupDepartmentString(WareGroups.WareGroupNumber, 2, 0, 0, -1) AS LinkDepartments,"
            " GetWareGroupDepartmentString(WareGroups.WareGroupNumber, 1, 1, 1, -1) AS DepartmentsKey,"
            " GetWareGroupDepartmentString(WareGroups.WareGroupNumber, 2, 1, 1, -1) AS LinkDepartmentsKey"
            " FROM Waregroups WareGroups"));
    // Clearing comes first, because the hotel and active conditions below go into the same list.
    WhereSQL().Clear();
    IsWareGroupInHotelList(AHotelNumberCSV, AOperator);
    if (!AShowDeleted)
        SelectOnlyActive();
}

// With AOnlyOnline a group needs at least one ware marked for online use.
void TWareGroupFX::SetupForTranslation(bool AOnlyOnline)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SetupForTranslation"),
                    QStringLiteral(" SELECT WareGroups.WareGroupNumber, WareGroups.Text FROM Waregroups WareGroups"));
    SelectOnlyActive();
    if (AOnlyOnline)
        WhereSQL().Add(QStringLiteral("AND WareGroups.WareGroupNumber IN (SELECT WareGroupNumber FROM Ware"
                                      " WHERE AllowFilterOrvantaOnline = 1)"));
}

void TWareGroupFX::SelectWareGroupsForMIS()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWareGroupsForMIS"),
                    QStringLiteral(" SELECT WareGroups.WareGroupNumber, WareGroups.Text, WareGroups.SortNumber"
                                   " FROM Waregroups WareGroups"));
    // A group whose Payment is NULL fails this comparison as well and does not appear.
    WhereSQL().Add(QStringLiteral("AND WareGroups.Payment <> 1 "));
    SelectOnlyActive();
}

// Runs at once on the whole table and does not use the conditions set on the object. MAX picks one
// key where several colours have the same RGB value, since the subquery may return only one. The
// EXISTS repeats its conditions, and a change must be made in both: a group without a match would
// otherwise get NULL.
void TWareGroupFX::UpdateColorFk()
{
    ClearSortOrder();
    // Only groups whose colour is a ware-group colour get its key; the others keep theirs.
    FState->Execute(QStringLiteral(
        "/*TWareGroupFX.UpdateColorFk*/UPDATE Waregroups SET FkColor = (SELECT MAX(C.ColorID)"
        " FROM Color C INNER JOIN ColorRGB RGB ON C.FK_ColorRGBID = RGB.ColorRGBID"
        " WHERE C.WareGroup = 1 AND 256 * 256 * RGB.Blue + 256 * RGB.Green + RGB.Red = Waregroups.Color)"
        " WHERE EXISTS (SELECT 1 FROM Color C INNER JOIN ColorRGB RGB ON C.FK_ColorRGBID = RGB.ColorRGBID"
        " WHERE C.WareGroup = 1 AND 256 * 256 * RGB.Blue + 256 * RGB.Green + RGB.Red = Waregroups.Color)"));
}

// Holds the active groups of all payment types. Sort key and condition are set before Open, which
// reads the rows.
TWareGroupFX& TWareGroupFX::Shared()
{
    return SharedList(QStringLiteral("TWareGroupFX_Shared"), [](TWareGroupFX& list) {
        list.TableDef()->GetItem(QStringLiteral("Text")).SortNumber = 2;
        list.SelectOnlyActive();
        list.Client().Open();
    });
}

// The value set in Properties before opening acts as the search value, so only groups of this type
// are read. Unlike Shared, this list does not ask for active groups only.
TWareGroupFX& TWareGroupFX::SharedPayment()
{
    return SharedList(QStringLiteral("TWareGroupFX_SharedPayment"), [](TWareGroupFX& list) {
        list.Properties().SetPayment(wgtpayment);
        list.Client().Open();
    });
}

TWareGroupFX& TWareGroupFX::SharedProvision()
{
    return SharedList(QStringLiteral("TWareGroupFX_SharedProvision"), [](TWareGroupFX& list) {
        list.Properties().SetPayment(wgtProvision);
        list.Client().Open();
    });
}

// Returns the same list object at each call. A further call replaces its rows, so a caller must
// finish with one department before asking for the next.
TWareGroupFX& TWareGroupFX::GetWaregroupByDep(int APK_Department, int AHotelNumber)
{
    // The statement is built only when the list is first made. It is left unopened there, because
    // the two parameters have no values yet.
    TWareGroupFX& list = SharedList(QStringLiteral("TWareGroupFX_GetWaregroupByDep"), [](TWareGroupFX& made) {
        made.SelectWithHotelAndDepartment();
        made.SearchByWareGroupType(SellableWareGroupTypes());
        made.CreateSQL();
    });
    // Both the client's rows and the query are closed before the new values are set. Opening again
    // then reads the rows of this department and not those of the last call.
    list.Client().Close();
    list.Close();
    list.SetAsInteger(QStringLiteral("PK_Department"), APK_Department);
    list.SetAsInteger(QStringLiteral("HotelNumber"), AHotelNumber);
    list.Client().Open();
    return list;
}

// Returns the first match in the order of the shared list, so with several groups of one type the
// sort number decides. Without a match AWareGroupNumber keeps the value it had.
bool TWareGroupFX::GetWaregroupByPaymentType(int& AWareGroupNumber, TWareGroupType APaymentType)
{
    TClonedCursor& rows = Shared().Clone();
    const int kind = rows.FieldIndex(QStringLiteral("Payment"));
    const int key = rows.FieldIndex(QStringLiteral("WareGroupNumber"));
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldValue(kind).toInt() == APaymentType) {
            AWareGroupNumber = rows.FieldValue(key).toInt();
            return true;
        }
    return false;
}

// Asks the database with a query of its own instead of the shared list, so a group that is no
// longer active is found too. An unknown number gives wgtware, which a caller cannot tell from a
// real group of that type.
TWareGroupType TWareGroupFX::GetWaregroupType(int AWareGroupNumber)
{
    TWareGroupFX q;
    q.Properties().SetWareGroupNumber(AWareGroupNumber);
    q.Open();
    return q.Eof() ? wgtware : WareGroupTypeOf(q.Properties().Payment());
}

QString TWareGroupFX::GetWaregroupPaymentCSV()
{
    TPaymentLists& kept = PaymentLists();
    // Once filled, the text stays the same while the process runs, even if the payment groups
    // change. If there are none it stays empty, and each call goes through the list again.
    if (kept.SortNumbers.isEmpty())
        kept.SortNumbers = PaymentColumnCSV(QStringLiteral("SortNumber"));
    return kept.SortNumbers;
}

// Works like GetWaregroupPaymentCSV but returns the group numbers, which are the keys, and not the
// sort numbers. The two texts must not be swapped in a condition.
QString TWareGroupFX::GetWaregroupPaymentIdCSV()
{
    TPaymentLists& kept = PaymentLists();
    if (kept.Keys.isEmpty())
        kept.Keys = PaymentColumnCSV(QStringLiteral("WareGroupNumber"));
    return kept.Keys;
}

// Sets the same order as OrderByName(false).
void TWareGroupFX::OrderBySortNumber()
{
    SetOrderBySQL(QStringLiteral("ORDER BY WareGroups.SortNumber"));
}

} // namespace vendrix
