// Menu wares and kitchen wares of TWareFX: the selections of menus and their
// content (MenuWareXtab), the shared menu and kitchen lists, kitchen notes.

#include "wares/WareFX.h"

#include "data/sets/BasicClient.h"
#include "wares/SharedList.h"

namespace vendrix {

namespace {

// The hint lands directly behind the alias WareGroups, so a statement that uses this join has to
// name Ware earlier and address the group table by that alias.
QString GroupJoin(const QString& AHint)
{
    return QStringLiteral("INNER JOIN Waregroups WareGroups") + AHint
           + QStringLiteral(" ON Ware.WareGroupNumber = WareGroups.WareGroupNumber");
}

} // namespace

// Puts the statement together without opening it; SharedMenuWare calls Open right after this
// method.
void TWareFX::SetupForSelectAllMenues()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SetupForSelectAllMenues"),
                    QStringLiteral("SELECT WareGroups.SortNumber AS GroupSortNumber, Ware.SortNumber AS WareSortNumber,"
                                   " Ware.WareName, Ware.WareNumber FROM Ware")
                        + GetTableHintSQL());
    SelectSQL().Add(GroupJoin(GetTableHintSQL()));
    // Criteria left from an earlier selection of this object are dropped first; cleared any later,
    // the menu condition itself would be lost.
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND Ware.IsMenuWare = 1"));
    SelectOnlyActive();
}

// Starts from the link table, so each link row of the menu yields one ware, and a menu without
// content yields an empty list.
void TWareFX::SetupForMenu(int AMenuWareNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SetupForMenu"),
                    QStringLiteral("SELECT WareGroups.SortNumber AS GroupSortNumber, Ware.SortNumber AS WareSortNumber,"
                                   " Ware.WareName, Ware.WareNumber FROM MenuWareXtab")
                        + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("INNER JOIN Ware") + GetTableHintSQL()
                    + QStringLiteral(" ON MenuWareXtab.WareNumber = Ware.WareNumber"));
    SelectSQL().Add(GroupJoin(GetTableHintSQL()));
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND MenuWareXtab.MenuNumber = %1").arg(AMenuWareNumber));
    SelectOnlyActive();
}

// Lists the content of one menu together with the discount, addon and percentage, which belong to
// the link row and not to the ware; the same ware can therefore carry other values in another
// menu.
void TWareFX::SetupForSelectAllWareAssignedToMenu(int AMenuWareNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SetupForSelectAllWareAssignedToMenu"),
                    QStringLiteral("SELECT WareGroups.Text, Ware.WareName, Ware.WareNumber, MenuWareXTab.Discount,"
                                   " MenuWareXTab.Addon, MenuWareXTab.Procentage, Ware.SortNumber, WareGroups.SortNumber AS WareGroup"
                                   " FROM Ware")
                        + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("INNER JOIN MenuWareXtab") + GetTableHintSQL()
                    + QStringLiteral(" ON MenuWareXtab.WareNumber = Ware.WareNumber"));
    SelectSQL().Add(GroupJoin(GetTableHintSQL()));
    WhereSQL().Clear();
    SelectOnlyActive();
    WhereSQL().Add(QStringLiteral("AND MenuWareXtab.MenuNumber = %1").arg(AMenuWareNumber));
    RemoveNonMenuColumns();
    // SortNumber is not among the names that RemoveNonMenuColumns deletes, so the definition can
    // still be fetched here; the value stays in the select and is merely hidden.
    TableDef()->GetItem(QStringLiteral("SortNumber")).Visible = false;
    CreateCustomFields(true);
}

// Joins on MenuNumber instead of WareNumber, so it finds the wares that are menus themselves and
// have content. A menu with three content rows comes out of the join three times, and DISTINCT
// reduces that to one row.
void TWareFX::SetupForOnlyMenuWare()
{
    SetSelectMode(SelectMode().Include(smAuto));
    SelectSQL().Add(ClassName(), QStringLiteral("SetupForOnlyMenuWare"),
                    QStringLiteral("SELECT DISTINCT Ware.WareGroupNumber, Ware.WareName, Ware.WareNumber, Ware.SortNumber FROM Ware")
                        + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("INNER JOIN MenuWareXtab") + GetTableHintSQL()
                    + QStringLiteral(" ON MenuWareXtab.MenuNumber = Ware.WareNumber"));
    RemoveNonMenuColumns();
    TableDef()->GetItem(QStringLiteral("SortNumber")).Visible = false;
    CreateCustomFields(true);
}

// With both flags set, it lists the menus from the viewpoint of the ware in Properties: whether
// each menu contains it, and at what addon and discount. Otherwise no select text is added here
// and AValue merely chooses between menu wares and other wares.
void TWareFX::SetupForSelectByMenuWare(bool AValue, bool AJoinWithXTab)
{
    const QString w = QString::number(Properties().WareNumber());
    if (AValue && AJoinWithXTab) {
        SetSelectMode(SelectMode().Include(smCustom));
        // The left join returns a row for each content row of a menu, and one row of NULLs for a
        // menu without content. Rows that do not belong to the ware get 0 in the four computed
        // columns, so they become identical and DISTINCT can merge them. The casts give the zeros
        // the same type as the real amounts.
        SelectSQL().Add(
            ClassName(), QStringLiteral("SetupForSelectByMenuWare"),
            QStringLiteral(
                "SELECT DISTINCT WareGroups.Text, Ware.SortNumber, Ware.WareNumber,"
                " CAST(CASE WHEN MenuWareXTab.WareNumber = %1 THEN MenuWareXTab.WareNumber ELSE 0 END AS INTEGER) AS MenuItem,"
                " Ware.WareName,"
                " CASE WHEN MenuWareXTab.MenuNumber > 0 THEN CASE WHEN MenuWareXTab.WareNumber = %1 THEN 1 ELSE 0 END"
                " ELSE 0 END AS AssignToMenu,"
                " CAST(CASE WHEN MenuWareXTab.MenuNumber > 0 THEN CASE WHEN MenuWareXTab.WareNumber = %1"
                " THEN MenuWareXTab.Addon ELSE 0 END ELSE 0 END AS NUMERIC(19,4)) AS Addon,"
                " CAST(CASE WHEN MenuWareXTab.MenuNumber > 0 THEN CASE WHEN MenuWareXTab.WareNumber = %1"
                " THEN MenuWareXTab.Discount ELSE 0 END ELSE 0 END AS NUMERIC(19,4)) AS Discount FROM Ware")
                    .arg(w)
                + GetTableHintSQL());
        SelectSQL().Add(QStringLiteral("LEFT OUTER JOIN MenuWareXtab MenuWareXTab") + GetTableHintSQL()
                        + QStringLiteral(" ON Ware.WareNumber = MenuWareXTab.MenuNumber"));
        SelectSQL().Add(GroupJoin(GetTableHintSQL()));
    } else {
        SetSelectMode(SelectMode().Include(smAuto));
    }
    SelectOnlyActive();
    // This condition applies in both modes; with AValue false it selects the wares that are not
    // menus.
    WhereSQL().Add(QStringLiteral("AND Ware.IsMenuWare = %1").arg(AValue ? 1 : 0));
    // Leaves one row per menu. Say the ware is 7, menu 100 holds 7 and 8, and menu 200 holds 8 and
    // 9. For 100 the row of 7 passes the first test, and the row of 8 fails both because 100 is in
    // the subselect. Both rows of 200 pass the second test with zeros and are merged by DISTINCT.
    if (AValue && AJoinWithXTab)
        WhereSQL().Add(QStringLiteral("AND ((MenuWareXTab.WareNumber = %1) OR (Ware.WareNumber NOT IN (SELECT MenuNumber"
                                      " FROM MenuWareXtab%2 WHERE WareNumber = %1)))")
                           .arg(w, GetTableHintSQL()));
    TableDef()->GetItem(QStringLiteral("SortNumber")).Visible = true;
    CreateCustomFields(true);
}

// Names the definition lacks are skipped, so the method can run on a reduced definition or a
// second time.
void TWareFX::RemoveNonMenuColumns()
{
    static const char* const kColumns[] = {
        "Price", "Arrangement", "CurrentStock", "OrderAgainLevel", "NumberToBuy", "LastBuyPrice", "Avanceprocent",
        "Payment", "ResultAccountNumber", "BalanceAccountNumber", "StockAccountNumber", "MarkAsDeleted", "CanBeDeleted",
        "RestaurantTerminalNumber", "InterfaceNumber", "PaymentBalanceAccountNumber", "Note", "SMSAccountNumber",
        "PLUNumber", "WareFactor", "PriceInPercent", "PrinterNumber", "CountryNumber", "ExternAccount",
        "SMSDepartmentNumber", "WareLinkNumber", "AllowZeroPrice", "PrintZeroPrice", "DiscountValue", "AddonValue",
        "PriorityNumber", "CUSTOMER", "ReservationAddress", "Transactions", "WareBillSortTypesXTab", "CityTax"};
    // The key WareNumber stays in the definition: the menu grids read it.
    for (const char* column : kColumns)
        if (TableDef()->Exist(QLatin1String(column)) >= 0)
            TableDef()->DeleteAttribute(QLatin1String(column));
    // Set after the deletions, and also when no column was found, because the statement depends on
    // the column set.
    SetSqlChanged(true);
}

// The setup function selects and opens the list, so the text key and the selection belong
// together: a different selection needs a key of its own.
TWareFX& TWareFX::SharedMenuWare()
{
    return SharedWaresList<TWareFX>(QStringLiteral("TWareFX_SharedMenuWare"), [](TWareFX& list) {
        list.SetupForSelectAllMenues();
        list.Open();
    });
}

// Wares with a NULL printer number fail the comparison too. The column can go without a table name
// because Ware is the sole table in the statement.
void TWareFX::SelectKitchen()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectKitchen"), QStringLiteral("SELECT WareNumber FROM Ware") + GetTableHintSQL());
    WhereSQL().Add(QStringLiteral("AND PrinterNumber > 0"));
}

TWareFX& TWareFX::SharedKitchen()
{
    return SharedWaresList<TWareFX>(QStringLiteral("TWareFX_SharedKitchen"), [](TWareFX& list) {
        list.SelectKitchen();
        list.Open();
    });
}

// Stores an UPDATE as the statement text and does not run it; the caller has to execute it. The
// condition keeps rows that have no note from being written again.
void TWareFX::RemoveAllKitchenNotes()
{
    SelectSQL().Add(ClassName(), QStringLiteral("RemoveAllKitchenNotes"),
                    QStringLiteral("UPDATE Ware SET FkKitchenNote = NULL WHERE FkKitchenNote IS NOT NULL"));
}

// GetKitchenNoteIdCount reads this result by the column names Count and FkKitchenNote, so the two
// must change together. A note without wares gets no row, which the reader turns into 0.
void TWareFX::SelectCountGroupByKithenNote()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCountGroupByKithenNote"),
                    QStringLiteral("SELECT COUNT(*) AS Count, W.FkKitchenNote FROM Ware W"
                                   " INNER JOIN KitchenNote KN ON KN.KitchenNoteNumber = W.FkKitchenNote"
                                   " WHERE KN.Type = 1 GROUP BY W.FkKitchenNote"));
}

// Scans the open result row by row. With the rows (note 3, count 12) and (note 5, count 4), an AId
// of 5 gives 4 and an AId of 9 gives 0. A closed dataset also gives 0, so the caller cannot tell
// these cases apart.
int TWareFX::GetKitchenNoteIdCount(int AId)
{
    TDataSet& data = CurrentDataset();
    if (!data.Active())
        return 0;
    const int note = data.FieldIndex(QStringLiteral("FkKitchenNote"));
    const int count = data.FieldIndex(QStringLiteral("Count"));
    // The position is remembered because the scan moves the cursor of a dataset that others may be
    // reading. The loop leaves by break and not by return, so that the restore below is reached
    // after a hit as well.
    const int keep = data.RecNo();
    int result = 0;
    // The NULL test is needed because toInt turns NULL into 0, which would match an AId of 0.
    for (data.First(); !data.Eof(); data.Next())
        if (!data.FieldValue(note).isNull() && data.FieldValue(note).toInt() == AId) {
            result = data.FieldValue(count).toInt();
            break;
        }
    data.SetRecNo(keep);
    return result;
}

} // namespace vendrix
