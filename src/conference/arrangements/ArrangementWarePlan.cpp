/*
 * Fills a row set with the pieces of wares per day, week or month, one Day column per period.
 * SelectForArrangementWarePlan lays out the columns and then lets up to two sources add to the
 * same TPlan: first the recurring occurrences or the ware link groups, if asked for, and then the
 * arrangement lines. Each source turns a date into a page and a column, looks for the ware's row
 * on that page, inserts it if there is none and adds its pieces. The lines must come last, because
 * they leave out wares that already have a recurring row.
 */
#include "conference/arrangements/ArrangementWarePlan.h"

#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/recurrence/RecurringPatternFX.h"
#include "core/NumberList.h"
#include "data/sets/DataSet.h"

#include <QCoreApplication>
#include <QSet>
#include <cmath>

namespace vendrix {

namespace {

// Number of periods on a page when AAlwaysCreateDataFields is set; Place divides by it to get the
// page and the column.
constexpr int kPageSize = 14;
// Serves as sort number, ware group number and group ID of the link group rows, so they fall into
// one group of their own.
constexpr int kLinkGroup = -666;

const QString kDayFormat = QStringLiteral("yyyyMMdd");

// ALastColumn is included: 6 gives the seven columns Day0 to Day6. Add and Insert build the same
// names, so the pattern has to stay alike in all three.
QList<TFieldDef> PlanFields(int ALastColumn)
{
    QList<TFieldDef> fields = {
        TFieldDef{QStringLiteral("Header"), ftString, 50},
        TFieldDef{QStringLiteral("SortNumber"), ftInteger, 0},
        TFieldDef{QStringLiteral("WareGroupNumber"), ftInteger, 0},
        TFieldDef{QStringLiteral("WareGroupName"), ftString, 25},
        TFieldDef{QStringLiteral("WareNumber"), ftInteger, 0},
        TFieldDef{QStringLiteral("WareSortNumber"), ftInteger, 0},
        TFieldDef{QStringLiteral("GroupID"), ftString, 25},
        TFieldDef{QStringLiteral("ShownGroupID"), ftString, 50},
        TFieldDef{QStringLiteral("WareLinkGroupName"), ftString, 50},
        TFieldDef{QStringLiteral("FromRecurring"), ftBoolean, 0},
        TFieldDef{QStringLiteral("StartTime"), ftString, 5},
        TFieldDef{QStringLiteral("DateIdx"), ftInteger, 0},
    };
    for (int column = 0; column <= ALastColumn; ++column)
        fields << TFieldDef{QStringLiteral("Day%1").arg(column), ftInteger, 0};
    return fields;
}

// The values of a new row, the period columns 0.
struct TPlanRow {
    QString Header;
    int SortNumber = 0;
    int WareGroupNumber = 0;
    QString WareGroupName;
    int WareNumber = 0;
    int WareSortNumber = 0;
    QString GroupID;
    QString ShownGroupID;
    // Set for rows from occurrences and link groups; AddLines reads it to tell that the ware has
    // been counted already.
    bool FromRecurring = false;
    QString StartTime;
    // The page number from Place, 0 throughout when the plan is not paged.
    int DateIdx = 0;
};

// Holds references to the row set and the request, which must both outlive it. The rows are
// addressed by position, so nothing may sort or delete them while the plan is being filled.
class TPlan {
public:
    TPlan(TRowSet& ARows, const TArrangementWarePlanData& AData, int ALastColumn)
        : FRows(ARows), FData(AData), FLastColumn(ALastColumn)
    {
    }

    // The page and the column of a date.
    std::pair<int, int> Place(const QDateTime& ADate) const
    {
        // Example: by day, a date 20 days after the start is period 20. Paged, that is page 20 /
        // 14 = 1 and column 20 % 14 = 6; not paged, it is page 0 and column 20. A date 3 days
        // before the start gives column -3, which Add ignores.
        const int k = TArrangementWarePlan::PeriodIndex(FData.AFromDate, ADate, FData.AGroupByType);
        if (FData.AAlwaysCreateDataFields)
            return {k / kPageSize, k % kPageSize};
        return {0, k};
    }

    // A null AGroupID or AStartTime means that this column is not compared, which differs from an
    // empty string, which only matches an empty value. The first fitting row wins.
    int Find(int AWareNumber, const QString* AGroupID, int ADateIdx, const QString* AStartTime = nullptr)
    {
        for (int row = 0; row < FRows.RecordCount(); ++row) {
            const auto value = [&](const char* AName) {
                return FRows.ValueInRow(row, FRows.FieldIndex(QLatin1String(AName)));
            };
            if (value("WareNumber").toInt() == AWareNumber && value("DateIdx").toInt() == ADateIdx
                && (!AGroupID || value("GroupID").toString() == *AGroupID)
                && (!AStartTime || value("StartTime").toString().compare(*AStartTime, Qt::CaseInsensitive) == 0))
                return row;
        }
        return -1;
    }

    bool FromRecurring(int ARow)
    {
        return FRows.ValueInRow(ARow, FRows.FieldIndex(QStringLiteral("FromRecurring"))).toBool();
    }

    // Adds the pieces to the row's period column; a column the plan lacks (a
    // date outside the period) takes nothing.
    void Add(int ARow, int AColumn, int APieces)
    {
        if (AColumn < 0 || AColumn > FLastColumn)
            return;
        FRows.SetRecNo(ARow);
        const QString column = QStringLiteral("Day%1").arg(AColumn);
        FRows.Edit();
        FRows.SetFieldByName(column, FRows.FieldByName(column).toInt() + APieces);
        FRows.Post();
    }

    // Returns the position of the new row, in the same counting as Find, so the caller can pass
    // either to Add.
    int Insert(const TPlanRow& ARow)
    {
        FRows.Append();
        FRows.SetFieldByName(QStringLiteral("Header"), ARow.Header);
        FRows.SetFieldByName(QStringLiteral("SortNumber"), ARow.SortNumber);
        FRows.SetFieldByName(QStringLiteral("WareGroupNumber"), ARow.WareGroupNumber);
        FRows.SetFieldByName(QStringLiteral("WareGroupName"), ARow.WareGroupName);
        FRows.SetFieldByName(QStringLiteral("WareNumber"), ARow.WareNumber);
        FRows.SetFieldByName(QStringLiteral("WareSortNumber"), ARow.WareSortNumber);
        FRows.SetFieldByName(QStringLiteral("GroupID"), ARow.GroupID);
        FRows.SetFieldByName(QStringLiteral("ShownGroupID"), ARow.ShownGroupID);
        FRows.SetFieldByName(QStringLiteral("WareLinkGroupName"), QString());
        FRows.SetFieldByName(QStringLiteral("FromRecurring"), ARow.FromRecurring);
        FRows.SetFieldByName(QStringLiteral("StartTime"), ARow.StartTime);
        FRows.SetFieldByName(QStringLiteral("DateIdx"), ARow.DateIdx);
        // The period columns start at 0 rather than null, so periods without pieces show a number.
        for (int column = 0; column <= FLastColumn; ++column)
            FRows.SetFieldByName(QStringLiteral("Day%1").arg(column), 0);
        FRows.Post();
        return FRows.RecNo();
    }

private:
    TRowSet& FRows;
    const TArrangementWarePlanData& FData;
    int FLastColumn;
};

// Takes the first eight characters, so a time after the date does no harm: "20240315 1200" becomes
// 15 March 2024 at midnight. Text that is no such date gives an invalid date.
QDateTime DayOf(const QVariant& AText)
{
    return QDateTime(QDate::fromString(AText.toString().trimmed().left(8), kDayFormat), QTime(0, 0));
}

// A new row of a source's ware: its ware group and names; grouped by ware group
// with ASortWareGroups, else by AGroupID shown as AShownGroupID.
template <typename TField>
TPlanRow WareRow(const TField& AField, bool ASortWareGroups, const QString& AGroupID, const QString& AShownGroupID,
                 int APage)
{
    // AField is any callable that returns a column by name, so occurrences and lines share this
    // code as long as both queries have these columns. FromRecurring and StartTime keep their
    // defaults; AddOccurrences sets them itself.
    TPlanRow values;
    if (ASortWareGroups) {
        values.GroupID = QString::number(AField("WareGroupNumber").toInt());
        values.ShownGroupID = AField("WareGroupSortNumber").toString() + QStringLiteral(". ")
                              + AField("WareGroupText").toString();
    } else {
        values.GroupID = AGroupID;
        values.ShownGroupID = AShownGroupID;
    }
    values.Header = AField("WareName").toString();
    values.WareGroupNumber = AField("WareGroupNumber").toInt();
    values.SortNumber = AField("WareGroupSortNumber").toInt();
    values.WareSortNumber = AField("WareSortNumber").toInt();
    values.WareGroupName = AField("WareGroupText").toString();
    values.WareNumber = AField("WareNumber").toInt();
    values.DateIdx = APage;
    return values;
}

// The sold pieces of the occurrences, one row per ware and start time.
void AddOccurrences(TPlan& APlan, const TArrangementWarePlanData& AData)
{
    TRecurringPatternSpecifiedFX occurrences;
    occurrences.SelectForWarePlanReport(AData.AFromDate, AData.AToDate, AData.AWareGroupNumberCSV, AData.AWareTypes,
                                        AData.AFromTime, AData.AToTime, AData.AHotelNumberCSV,
                                        AData.AReservationStatusKeyCSV, AData.AResTypeSet, AData.AUseTime,
                                        AData.ASearchType, AData.ASearchReferenceNumberCSV);
    occurrences.Open();
    for (; !occurrences.Eof(); occurrences.Next()) {
        const auto field = [&](const char* AName) { return occurrences.FieldByName(QLatin1String(AName)); };
        // Skipped before the row is looked up, so an occurrence with nothing sold does not create
        // an empty row.
        const int sold = field("Sold").toInt();
        if (sold <= 0)
            continue;
        const QDateTime start = occurrences.GetAsDateTime(QStringLiteral("StartDateTime"));
        const QString startTime = start.time().toString(QStringLiteral("hh:mm"));
        const auto [page, column] = APlan.Place(start);
        const int ware = field("WareNumber").toInt();
        // The start time is part of the search and the group is not: a ware at 09:00 and at 14:00
        // gets two rows, with the time appended to the header to tell them apart. The time is cut
        // to minutes, so seconds do not split a row.
        int row = APlan.Find(ware, nullptr, page, &startTime);
        if (row < 0) {
            TPlanRow values = WareRow(field, AData.ASortWareGroups, QStringLiteral("-1"), QStringLiteral("N/A"), page);
            values.Header += QLatin1Char(' ') + startTime;
            values.FromRecurring = true;
            values.StartTime = startTime;
            row = APlan.Insert(values);
        }
        APlan.Add(row, column, sold);
    }
}

void AddLinkGroups(TPlan& APlan, const TArrangementWarePlanData& AData)
{
    bool single = false;
    // The call takes one hotel number, so only a list that is a single number is passed on: "3"
    // gives 3, while "3,5" or an empty list fails to convert and gives -1.
    const int hotel = AData.AHotelNumberCSV.trimmed().toInt(&single);
    TArrangementLineFX source;
    TRowSet sums;
    source.OpenBetweenDatesSP(AData.AFromDate, AData.AToDate, single ? hotel : -1, false, AData.ASearchType,
                              AData.ASearchReferenceNumberCSV, sums);
    if (!sums.Active())
        return;
    for (sums.First(); !sums.Eof(); sums.Next()) {
        const int pieces = sums.FieldByName(QStringLiteral("Pieces")).toInt();
        if (pieces <= 0)
            continue;
        const auto [page, column] = APlan.Place(DayOf(sums.FieldByName(QStringLiteral("Date"))));
        // The link number is stored negated, so link group 12 becomes ware -12 and cannot be
        // mistaken for ware 12 in Find.
        const int ware = -sums.FieldByName(QStringLiteral("WareLinkNumber")).toInt();
        int row = APlan.Find(ware, nullptr, page);
        if (row < 0) {
            TPlanRow values;
            values.Header = sums.FieldByName(QStringLiteral("Name")).toString();
            values.SortNumber = kLinkGroup;
            values.WareGroupNumber = kLinkGroup;
            values.WareNumber = ware;
            values.WareSortNumber = sums.FieldByName(QStringLiteral("SortNumber")).toInt();
            values.GroupID = QString::number(kLinkGroup);
            values.ShownGroupID = QCoreApplication::translate("vendrix::TArrangementWarePlan", "Ware link group");
            values.FromRecurring = true;
            values.StartTime = QStringLiteral("00:00");
            values.DateIdx = page;
            row = APlan.Insert(values);
        }
        APlan.Add(row, column, pieces);
    }
}

void AddLines(TPlan& APlan, const TArrangementWarePlanData& AData)
{
    TWarePlanSelect filter;
    filter.WareTypes = AData.AWareTypes;
    filter.HotelNumbers = AData.AHotelNumberCSV;
    filter.Departments = AData.ADepartmentNumberCSV;
    filter.WareGroups = AData.AWareGroupNumberCSV;
    filter.Wares = AData.AWareNumberCSV;
    filter.FromTime = AData.AFromTime;
    filter.ToTime = AData.AToTime;
    filter.ReservationStatuses = AData.AReservationStatusKeyCSV;
    filter.UseTime = AData.AUseTime;
    filter.IncludeLinesWithOutDepartment = AData.AIncludeLinesWithOutDepartment;
    filter.SortByDepartment = AData.ASortByDepartments;
    filter.ReservationTypes = AData.AResTypeSet;
    filter.StartDate = AData.AFromDate;
    filter.EndDate = AData.AToDate;
    // When link groups are shown separately, the filter asks for their lines to be left out here,
    // as AddLinkGroups is the source for them.
    filter.ExcludeWareLinkGroups = AData.AShowSeparateWareLink;
    filter.ShowOnlyOncePerDepartment = AData.AShowOnlyOncePerDepartment;
    filter.SearchType = AData.ASearchType;
    filter.SearchReferenceNumbers = AData.ASearchReferenceNumberCSV;
    TArrangementLineFX lines;
    lines.SelectForWarePlan(filter);
    lines.Open();
    // The rows a line was counted in: a line of several departments comes once
    // per department.
    QSet<QPair<int, int>> counted;
    for (; !lines.Eof(); lines.Next()) {
        const auto field = [&](const char* AName) { return lines.FieldByName(QLatin1String(AName)); };
        const auto [page, column] = APlan.Place(DayOf(field("Date")));
        const int ware = field("WareNumber").toInt();
        // A line without a department gets an empty group ID, which keeps it apart from a
        // department numbered 0.
        const QString department = field("FK_DepartmentNumber").isNull()
                                       ? QString()
                                       : QString::number(field("FK_DepartmentNumber").toInt());
        // Without sorting by department a ware has one row per page, whatever the departments; its
        // group then comes from the first line that created it.
        int row = APlan.Find(ware, AData.ASortByDepartments ? &department : nullptr, page);
        // The pieces of this ware on this page come from the recurring source, and adding the line
        // would count them twice.
        if (row >= 0 && APlan.FromRecurring(row))
            continue;
        if (row < 0)
            row = APlan.Insert(
                WareRow(field, AData.ASortWareGroups, department, field("DepartmentName").toString(), page));
        if (!counted.contains({row, field("ArrangementLineNumber").toInt()})) {
            counted.insert({row, field("ArrangementLineNumber").toInt()});
            APlan.Add(row, column, field("Pieces").toInt());
        }
    }
}

} // namespace

// Periods are counted from AFromDate, not from calendar weeks or months. By week, 10 days give 10
// / 7 = 1. By month, 31 days give 31 / 30.4375 = 1.02, so 1, while 28 days give 0. Both divisions
// cut towards zero, so a date up to six days before the start still falls in week 0.
int TArrangementWarePlan::PeriodIndex(const QDateTime& AFromDate, const QDateTime& ADate,
                                      arrangements::TGroupByType AGroupByType)
{
    const qint64 days = AFromDate.date().daysTo(ADate.date());
    switch (AGroupByType) {
    case arrangements::gbtWeek:
        return int(days / 7);
    case arrangements::gbtMonth:
        return int(std::trunc(double(days) / 30.4375));
    case arrangements::gbtDay:
        break;
    }
    return int(days);
}

// Returns true in every case, also for a null row set, for which nothing is done.
bool TArrangementWarePlan::SelectForArrangementWarePlan(TRowSet* ADataSet, const TArrangementWarePlanData& AAWPD)
{
    if (!ADataSet)
        return true;
    const int periods = PeriodIndex(AAWPD.AFromDate, AAWPD.AToDate, AAWPD.AGroupByType);
    // Paged plans have a fixed set of columns, whatever the length of the period. Otherwise the
    // last column is the period of AToDate: from 1 to 7 March by day that is 6, so Day0 to Day6.
    const int lastColumn = AAWPD.AAlwaysCreateDataFields ? kPageSize : periods;
    ADataSet->Close();
    ADataSet->SetFields(PlanFields(lastColumn));
    TPlan plan(*ADataSet, AAWPD, lastColumn);
    // Only one of the two sources runs; with both flags set, the occurrences take precedence.
    if (AAWPD.AShowWareLinkGroup)
        AddOccurrences(plan, AAWPD);
    else if (AAWPD.AShowSeparateWareLink)
        AddLinkGroups(plan, AAWPD);
    AddLines(plan, AAWPD);
    ADataSet->First();
    return true;
}

} // namespace vendrix
