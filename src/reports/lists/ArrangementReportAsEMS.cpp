/*
 * Turns the settings text one user saved for the arrangement report into a configured
 * TArrangementQuery, runs it and copies its rows into a dataset the caller owns.
 * GetArrangementDataSet drives this: it reads the text, has ConfigureList set the query up
 * (StatusList supplies the status filter), and only then runs the query. The VAT factor, the start
 * of the day and whether a time window is read at all come from the hotel settings instead of the
 * user's text.
 */
#include "reports/lists/ArrangementReportAsEMS.h"

#include "reports/lists/ArrangementQuery.h"
#include "settings/HotelSetupTX.h"
#include "uisettings/IniText.h"
#include "uisettings/UISettingFX.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vendrix {

namespace {

const QString kSection = QStringLiteral("ArrangementReports");

// A check box's state, saved in the section "ArrangementReports.<box>".
bool Checked(const TIniText& AIni, const char* ABox, bool ADefault)
{
    return AIni.ReadBool(kSection + QLatin1Char('.') + QLatin1String(ABox), QStringLiteral("State"), ADefault);
}

QString Text(const TIniText& AIni, const char* AName, const QString& ADefault = QString())
{
    return AIni.ReadString(kSection, QLatin1String(AName), ADefault);
}

} // namespace

// These names take no part in copying the rows, which goes by field position.
TArrangementReportAsEMS::TArrangementReportAsEMS()
    : FFieldsListCSV(QStringLiteral("ArrangementLineNumber,ReferenceNumber,GuestNumber,Time,DepartureTime,Pieces,"
                                    "WareText,HallNumber,HallName,Status,ArrName,ShownName,ManualPrice,"
                                    "ManualTotalPrice,ExDepartment,TotalPrice,Priority,PlaceText,Note,Note1,Note2,"
                                    "Note3,Date"))
{
}

// A box missing from the text counts as checked, so an empty text gives "-1, 0,4,1,2,3,5,6,7,8".
// With only cbTentativ and cbNoShow checked the result is "-1, 4,8".
QString TArrangementReportAsEMS::StatusList(const TIniText& AIni)
{
    // The boxes in the report's order and the status each stands for.
    static const std::pair<const char*, int> kStatuses[] = {
        {"cbConfirmed", 0}, {"cbTentativ", 4},   {"cbProvisional", 1}, {"cbGuaranteed", 2}, {"cbWaitingList", 3},
        {"cbInHouse", 5},   {"cbOutOfHouse", 6}, {"cbXCancelled", 7},  {"cbNoShow", 8}};
    QStringList checked;
    for (const auto& [box, status] : kStatuses)
        if (Checked(AIni, box, true))
            checked << QString::number(status);
    // The leading -1 keeps the list from being empty, since an empty status list stands for a
    // default choice of statuses and not for none.
    return checked.isEmpty() ? QStringLiteral("-1") : QStringLiteral("-1, ") + checked.join(QLatin1Char(','));
}

void TArrangementReportAsEMS::ConfigureList(TArrangementQuery& AList, const TIniText& AIni,
                                            const QString& AHotelNumberCSV, const QDateTime& AFromDate,
                                            const QDateTime& AToDate) const
{
    // The setting is a percentage: 125 gives a factor of 1.25. Zero means not set and gives 1, so
    // that amounts are not multiplied away.
    const double factor = THotelSetupTX::SettingFloat(hsVATFactor, 0);
    const TCurrency vatFactor = factor != 0 ? TCurrency::FromDouble(factor / 100) : TCurrency::FromInt(1);
    AList.VATFactor = Checked(AIni, "cbCalcWithVATFactor", false) ? vatFactor : TCurrency::FromInt(1);
    AList.ReportType = SubReportType;
    AList.FromDate = AFromDate;
    AList.ToDate = AToDate;
    // Without this setting the saved ware types and times are ignored and the list keeps its own
    // values.
    if (THotelSetupTX::SettingBool(hsUseDepTimeInArrangement, 0)) {
        AList.WareTypes = Text(AIni, "WareTypeCSV");
        // "00:00" is taken as "23:59" by the list itself.
        AList.SetToTime(Text(AIni, "ToTime", QStringLiteral("00:00")));
        AList.FromTime = Text(AIni, "FromTime", QStringLiteral("00:00"));
    }
    AList.HotelNumbers = AHotelNumberCSV;
    AList.DepartmentList = Text(AIni, "DepartmentsSelected");
    AList.SetWareGroupStr(Text(AIni, "WareGroupsSelected"));
    AList.SetWareStr(Text(AIni, "Ware"));
    static const char* const kTypes[] = {"cbSingle",   "cbGroups", "cbWalkIn", "cbConference",
                                         "cbMeetings", "DayRoom",  "cbOther1", "cbOther2"};
    TReservationTypeSet types;
    // The position in kTypes is the TReservationType ordinal, so the names must stay in the order
    // of that enum: cbConference, at index 3, includes TReservationType(3). A missing box includes
    // its type.
    for (int bit = 0; bit < 8; ++bit)
        if (Checked(AIni, kTypes[bit], true))
            types.Include(TReservationType(bit));
    AList.ReservationTypes = types;
    AList.SetHallNumbers(AIni.ReadString(kSection + QStringLiteral(".editHallNumber"), QStringLiteral("Text")));
    AList.IncludeReservationStatusCSV = StatusList(AIni);
    AList.IncludeLinesWithOutDepartment = Checked(AIni, "cbIncludeWithOutDepartment", true);
    AList.ArrDayStarts = THotelSetupTX::Setting(hsArr24HoursStarts, 0);
    AList.LimitBetweenDays = true;
    AList.ShowExtendedNameInfo = false;
    AList.HallAsShownName = Checked(AIni, "rbHallnumber", false);
    AList.IncludeNotes = true;
    AList.SortByLastName = false;
    AList.ShowAdultsFromConf = false;
    AList.IncludeNameListRes = Checked(AIni, "cbShowNameListRes", false);
    // Either of the two choices turns this on; the list is not told which one it was.
    AList.SortByMainCourseRef = Checked(AIni, "rbMainCourseRef", false) || Checked(AIni, "rbMainCourseRefTime", false);
}

void TArrangementReportAsEMS::GetArrangementDataSet(TRowSet& AExtQuery, const QString& AHotelNumberCSV,
                                                    const QDateTime& AFromDate, const QDateTime& AToDate,
                                                    int AUserIdNumber)
{
    const std::optional<QByteArray> saved = TUISettingFX::ReadSetting(
        nullptr, QStringLiteral("ReportsArrangementArrTime"), AUserIdNumber, uistRosiIniFile);
    // Returning before EmptyDataSet is what leaves the caller's rows untouched.
    if (!saved)
        return;
    const TIniText ini(QString::fromUtf8(*saved));
    TArrangementQuery list;
    ConfigureList(list, ini, AHotelNumberCSV, AFromDate, AToDate);
    // The list runs before the target is emptied, so an error raised here leaves the old rows in
    // place.
    list.DoIt(false);
    AExtQuery.EmptyDataSet();
    // Fields are paired by index, so both datasets need the same order. The smaller count keeps
    // the index valid in both when one has more fields.
    const int fields = std::min(AExtQuery.FieldCount(), list.FieldCount());
    for (list.First(); !list.Eof(); list.Next()) {
        AExtQuery.Append();
        for (int i = 0; i < fields; ++i)
            AExtQuery.SetFieldValue(i, list.FieldValue(i));
        AExtQuery.Post();
    }
    // Back to the first row, as appending leaves the cursor at the end.
    AExtQuery.First();
}

} // namespace vendrix
