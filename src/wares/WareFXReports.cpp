// The ware report queries of TWareFX: the ware list reports, the check lists of
// the transaction, settlement and turnover reports, the management statistics and
// the arrangement report. Lists of numbers come from the report forms and are
// written anew from their parsed numbers.

#include "wares/WareFX.h"

#include "data/XState.h"

namespace vendrix {

namespace {

// The group sort number right-aligned in four characters, a blank and the name.
const char* const kMisName = "SUBSTR('    ' || CAST(WareGroups.SortNumber AS VARCHAR(10)), "
                             "LENGTH(CAST(WareGroups.SortNumber AS VARCHAR(10))) + 1)"
                             " || ' ' || Ware.WareName";

// Accepts one whole number with blanks around it: " 3 " gives 3, while "3,4" and an empty text
// fail. toInt leaves 0 in ANumber on failure, so callers must go by the result.
bool IsSingleNumber(const QString& AText, int& ANumber)
{
    bool ok = false;
    ANumber = AText.trimmed().toInt(&ok);
    return ok;
}

// Only wares linked (of the type, under the alias) to one of the departments; a
// list of "-1" or none restricts nothing.
void AddDepartmentJoin(TWareFX& AQuery, const QString& ADepartments, const QString& AAlias, int AType,
                       const QString& AMethod)
{
    const QString departments = CheckedNumberList(ADepartments, AQuery.ClassName(), AMethod, true);
    // "-1" has this meaning only when it is the whole list; in "-1,3" it is an ordinary member of
    // the IN list.
    if (departments.isEmpty() || departments == QLatin1String("-1"))
        return;
    // The join yields a row for each matching department, so a ware linked to two of them appears
    // twice; both callers select DISTINCT for that reason. The alias is a parameter because the
    // detail report joins this table twice with different types.
    AQuery.SelectSQL().Add(QStringLiteral("INNER JOIN WareDepartmentsXtab %1").arg(AAlias) + AQuery.GetTableHintSQL()
                           + QStringLiteral(" ON %1.WareNumber = Ware.WareNumber AND %1.Type = %2"
                                            " AND %1.FK_Department IN (%3)")
                                 .arg(AAlias)
                                 .arg(AType)
                                 .arg(departments));
}

// Only wares sold at a department of one of the hotels; no list restricts nothing.
void AddHotelJoin(TWareFX& AQuery, const QString& AHotels, const QString& AMethod)
{
    // The aliases wdx and d are fixed, so this can be added once per statement, and the
    // departments joined elsewhere need other aliases. As with the department join, DISTINCT in
    // the caller removes the repeated wares.
    const QString hotels = CheckedNumberList(AHotels, AQuery.ClassName(), AMethod, true);
    if (hotels.isEmpty())
        return;
    AQuery.SelectSQL().Add(QStringLiteral("INNER JOIN WareDepartmentsXtab wdx") + AQuery.GetTableHintSQL()
                           + QStringLiteral(" ON wdx.WareNumber = Ware.WareNumber AND wdx.Type = 1"));
    AQuery.SelectSQL().Add(
        QStringLiteral("INNER JOIN Departments d") + AQuery.GetTableHintSQL()
        + QStringLiteral(" ON d.PK_Department = wdx.FK_Department AND d.HotelNumber IN (%1)").arg(hotels));
}

// The excluded groups and the kinds of ware the report lists. Payment wares are
// those of any payment type (Payment above 0).
void AddKindConditions(TWareFX& AQuery, const QString& AExcludeWareRecords, bool AIncludeAlltypes, bool AIncludePayment,
                       bool AIncludeArrangement, const QString& AMethod)
{
    // Comes before the return for all types, so excluded groups stay out whichever kinds are
    // wanted.
    const QString excluded = CheckedNumberList(AExcludeWareRecords, AQuery.ClassName(), AMethod, true);
    if (!excluded.isEmpty())
        AQuery.WhereSQL().Add(QStringLiteral("AND Ware.WareGroupNumber NOT IN (%1)").arg(excluded));
    if (AIncludeAlltypes)
        return;
    // With both flags a ware of either kind is enough, hence the OR in parentheses. With neither
    // flag no condition is added, and the result is the same as with AIncludeAlltypes.
    if (AIncludeArrangement && AIncludePayment)
        AQuery.WhereSQL().Add(QStringLiteral("AND (Ware.Payment > 0 OR Ware.Arrangement = 1)"));
    else if (AIncludePayment)
        AQuery.WhereSQL().Add(QStringLiteral("AND Ware.Payment > 0"));
    else if (AIncludeArrangement)
        AQuery.WhereSQL().Add(QStringLiteral("AND Ware.Arrangement = 1"));
}

} // namespace

// The select text is built by appending, so the order is binding: columns, FROM, the group join,
// then the optional joins. The helpers write to WhereSQL or SelectSQL of this object, which is why
// they receive it by reference.
void TWareFX::SelectForWareReport(const QString& AIncludeCDRecords, const QString& AExcludeWareRecords,
                                  bool AIncludeAlltypes, bool AIncludePayment, bool AIncludeArrangement,
                                  const QString& AOrderBySQL, const QString& AHotelNumberStr)
{
    const QString method = QStringLiteral("SelectForWareReport");
    int hotel = -1;
    // The department function takes one hotel. "3" is passed on as 3, while "3,4" or an empty text
    // becomes -1; AddHotelJoin still limits the wares to both hotels. The reset is needed because
    // the failed conversion has left 0.
    if (!IsSingleNumber(AHotelNumberStr, hotel))
        hotel = -1;
    SelectSQL().Add(
        ClassName(), method,
        QStringLiteral("SELECT DISTINCT GetWareDepartmentString(Ware.WareNumber, 1, 0, 0, %1) AS Department,"
                       " GetWareDepartmentString(Ware.WareNumber, 2, 0, 0, %1) AS DepartmentService,")
            .arg(hotel));
    // Payment wares show their payment balance account in the ResultAccountNumber column, the
    // others their result account. A NULL payment is not equal to 0 and therefore takes the ELSE
    // branch.
    SelectSQL().Add(QStringLiteral(
        "Ware.WareName, Ware.WareNumber, Ware.Price, Ware.Arrangement, Ware.Avanceprocent, Ware.Payment,"
        " (CASE WHEN Ware.Payment = 0 THEN Ware.ResultAccountNumber ELSE Ware.PaymentBalanceAccountNumber END)"
        " AS ResultAccountNumber, Ware.BalanceAccountNumber, Ware.StockAccountNumber, Ware.PluNumber, Ware.SortNumber,"
        " WareGroups.SortNumber AS WareGroupSortNumber"));
    SelectSQL().Add(QStringLiteral("FROM Ware") + GetTableHintSQL());
    SelectSQL().Add(
        QStringLiteral("INNER JOIN Waregroups WareGroups ON WareGroups.WareGroupNumber = Ware.WareGroupNumber"));
    AddDepartmentJoin(*this, AIncludeCDRecords, QStringLiteral("wdVendrix"), 1, method);
    AddHotelJoin(*this, AHotelNumberStr, method);
    // Must stay ahead of AddKindConditions, whose criteria it would otherwise wipe out.
    WhereSQL().Clear();
    AddKindConditions(*this, AExcludeWareRecords, AIncludeAlltypes, AIncludePayment, AIncludeArrangement, method);
    SelectOnlyActive();
    // AOrderBySQL is the complete clause with its ORDER BY words. As the select is DISTINCT, it
    // should keep to the columns listed above.
    SetOrderBySQL(AOrderBySQL);
}

// Differs from SelectForWareReport in three ways: it filters by service departments too, it adds
// the group's text, and its department strings are requested with -1 whatever hotels are given.
void TWareFX::SelectForWareDetailReport(const QString& AIncludeSDRecords, const QString& AIncludeCDRecords,
                                        const QString& AExcludeWareRecords, bool AIncludeAlltypes, bool AIncludePayment,
                                        bool AIncludeArrangement, const QString& AOrderBySQL,
                                        const QString& AHotelNumberStr)
{
    const QString method = QStringLiteral("SelectForWareDetailReport");
    SelectSQL().Add(
        ClassName(), method,
        QStringLiteral("SELECT DISTINCT GetWareDepartmentString(Ware.WareNumber, 1, 0, 0, -1) AS Department,"
                       " GetWareDepartmentString(Ware.WareNumber, 2, 0, 0, -1) AS DepartmentService,"));
    // ResultAccountNumber is the ware's own column here, without the switch to the payment balance
    // account that SelectForWareReport makes.
    SelectSQL().Add(
        QStringLiteral("Ware.WareName, Ware.WareNumber, Ware.Price, Ware.Arrangement, Ware.Avanceprocent, Ware.Payment,"
                       " Ware.ResultAccountNumber, Ware.BalanceAccountNumber, Ware.StockAccountNumber, Ware.PluNumber, "
                       "Ware.SortNumber,"
                       " WareGroups.SortNumber AS WareGroupSortNumber, WareGroups.Text AS WareGroupText"));
    SelectSQL().Add(QStringLiteral("FROM Ware") + GetTableHintSQL());
    SelectSQL().Add(
        QStringLiteral("INNER JOIN Waregroups WareGroups ON WareGroups.WareGroupNumber = Ware.WareGroupNumber"));
    // Both joins are inner joins, so when both lists are given a ware needs a type 2 link to one
    // of the first departments and a type 1 link to one of the second. The combinations multiply
    // the rows until DISTINCT merges them.
    AddDepartmentJoin(*this, AIncludeSDRecords, QStringLiteral("wdService"), 2, method);
    AddDepartmentJoin(*this, AIncludeCDRecords, QStringLiteral("wdVendrix"), 1, method);
    AddHotelJoin(*this, AHotelNumberStr, method);
    AddKindConditions(*this, AExcludeWareRecords, AIncludeAlltypes, AIncludePayment, AIncludeArrangement, method);
    // Deleted wares of live groups are listed too.
    WhereSQL().Add(WareGroupActiveCondition());
    SetOrderBySQL(AOrderBySQL);
}

// Offers the wares for the settlement or the turnover side of a report. If both flags are set,
// ASettlement wins; if neither is, payment and other wares are listed together.
void TWareFX::SelectForTransReport(const QString& AWareGroupCSV, bool ASettlement, bool ATurnover, bool ATransferAsWare,
                                   bool AInclDeleted)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForTransReport"),
                    QStringLiteral("SELECT Ware.WareNumber, Ware.WareName, WareGroups.WareGroupNumber, Ware.SortNumber,"
                                   " WareGroups.SortNumber AS WareGroupSortNumber, WareGroups.Text AS WareGroupName"
                                   " FROM Waregroups WareGroups")
                        + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("INNER JOIN Ware") + GetTableHintSQL()
                    + QStringLiteral(" ON WareGroups.WareGroupNumber = Ware.WareGroupNumber"));
    const QString groups = CheckedNumberList(AWareGroupCSV, ClassName(), QStringLiteral("SelectForTransReport"), true);
    // This and the following conditions begin with AND and extend the ON clause of the join above.
    // For an inner join that has the effect of a WHERE, but a further join must not be put between
    // them.
    if (!groups.isEmpty())
        SelectSQL().Add(QStringLiteral("AND Ware.WareGroupNumber IN (%1)").arg(groups));
    if (!AInclDeleted)
        SelectSQL().Add(QStringLiteral("AND Ware.MarkAsDeleted IS NULL"));
    const int transfer = static_cast<int>(wtTransfer);
    // ATransferAsWare adds wares of the transfer type to the settlement even if their Payment is
    // 0. For the turnover it decides whether such wares with Payment 0 stay in the list or are
    // taken out.
    if (ASettlement)
        SelectSQL().Add(ATransferAsWare ? QStringLiteral("AND (Ware.Payment > 0 OR Ware.Type = %1)").arg(transfer)
                                        : QStringLiteral("AND Ware.Payment > 0"));
    else if (ATurnover)
        SelectSQL().Add(ATransferAsWare ? QStringLiteral("AND Ware.Payment = 0")
                                        : QStringLiteral("AND (Ware.Payment = 0 AND Ware.Type <> %1)").arg(transfer));
    SetOrderBySQL(QStringLiteral("ORDER BY WareGroups.SortNumber, Ware.SortNumber"));
}

void TWareFX::SelectWaresForMIS(const QString& AWareGroupCSV)
{
    // The name expression refers to WareGroups, so the group join below has to keep exactly that
    // alias.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWaresForMIS"),
                    QStringLiteral("SELECT Ware.WareNumber, %1 AS WareName FROM Ware").arg(QLatin1String(kMisName))
                        + GetTableHintSQL());
    SelectSQL().Add(
        QStringLiteral("INNER JOIN Waregroups WareGroups ON WareGroups.WareGroupNumber = Ware.WareGroupNumber"));
    WhereSQL().Clear();
    const QString groups = CheckedNumberList(AWareGroupCSV, ClassName(), QStringLiteral("SelectWaresForMIS"), true);
    // The two cases are alternatives: without a list the payment groups are left out, but a given
    // list is taken as it is, payment groups included.
    WhereSQL().Add(groups.isEmpty() ? QStringLiteral("AND WareGroups.Payment <> 1")
                                    : QStringLiteral("AND Ware.WareGroupNumber IN (%1)").arg(groups));
    SelectOnlyActive();
    // Sorts by the composed name. Sort number 7 gives '    7', cut from position 2 to '   7', and
    // 12 gives '  12', so as text 7 still comes before 12. This holds up to four digits; from
    // 12345 just '2345' would remain.
    SetOrderBySQL(QStringLiteral("ORDER BY WareName"));
}

// Uses the same name expression as SelectWaresForMIS, so a single ware is labelled as it is in the
// list. There is no active condition, so deleted wares get a name too.
QString TWareFX::WareNameForMISSQL()
{
    return QStringLiteral("/*TWareFX.GetWareNameForMIS*/SELECT %1 AS WareName FROM Ware"
                          " INNER JOIN Waregroups WareGroups ON WareGroups.WareGroupNumber = Ware.WareGroupNumber"
                          " WHERE WareNumber = :pWareNumber")
        .arg(QLatin1String(kMisName));
}

// Runs a query of its own, which leaves this object's selection and position alone but costs a
// database access per call. An unknown ware number gives an empty string.
QString TWareFX::GetWareNameForMIS(int AWareNumber)
{
    TBaseQuery q;
    q.SetCommand(WareNameForMISSQL());
    q.CommandParams().Set(QStringLiteral("pWareNumber"), AWareNumber);
    q.Open();
    return q.Eof() ? QString() : q.FieldValue(0).toString();
}

// Returns a row per transaction and not per ware, so a ware number repeats as often as it was
// booked. An empty result means that the wares of the group have no transactions.
void TWareFX::SelectForTransactions(int AWareGroupNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForTransactions"),
                    QStringLiteral("SELECT Transactions.WareNumber FROM Transactions") + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("INNER JOIN Ware") + GetTableHintSQL()
                    + QStringLiteral(" ON Ware.WareNumber = Transactions.WareNumber"));
    SelectSQL().Add(QStringLiteral("WHERE Ware.WareGroupNumber = %1").arg(AWareGroupNumber));
}

void TWareFX::SelectForArrangementReportsListBox(const QString& AWareTypeCSV, const QString& AWareGroupCSV)
{
    const QString method = QStringLiteral("SelectForArrangementReportsListBox");
    SelectSQL().Add(
        ClassName(), method,
        QStringLiteral("SELECT Ware.WareNumber, Ware.WareName, WareGroups.WareGroupNumber FROM Waregroups WareGroups"));
    SelectSQL().Add(QStringLiteral("INNER JOIN Ware ON Ware.WareGroupNumber = WareGroups.WareGroupNumber"));
    WhereSQL().Clear();
    // Payment wares are out from the start; the two lists below can narrow the selection further
    // but not bring them back.
    WhereSQL().Add(QStringLiteral("AND Ware.Payment = 0"));
    const QString kinds = CheckedNumberList(AWareTypeCSV, ClassName(), method, true);
    // An empty list of types or groups adds no condition and so means all of them. When both are
    // given, a ware has to satisfy both.
    if (!kinds.isEmpty())
        WhereSQL().Add(QStringLiteral("AND Ware.Type IN (%1)").arg(kinds));
    const QString groups = CheckedNumberList(AWareGroupCSV, ClassName(), method, true);
    if (!groups.isEmpty())
        WhereSQL().Add(QStringLiteral("AND Ware.WareGroupNumber IN (%1)").arg(groups));
    SelectOnlyActive();
    SetOrderBySQL(QStringLiteral("ORDER BY WareGroups.SortNumber, Ware.SortNumber"));
}

} // namespace vendrix
