/*
 * Reads and writes the scheduler events of hall types, and asks a stored procedure for one day's
 * opening hours. LoadHallTypeData builds the select on this object and opens the client;
 * WriteRecurrence then edits whichever row that client stands on, so a load and a positioned row
 * come first. GetOpenCloseTimeForHallType is static and shares nothing with the two: its answer
 * comes from the procedure's output parameters alone.
 */
#include "conference/halls/ScheduleFX.h"

#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TScheduleFX");

} // namespace

TScheduleFX::TScheduleFX(TDbState* AState) : TBaseScheduleFX(AState, kClass) {}

void TScheduleFX::LoadHallTypeData(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                   TDataSet* ALookUpDataSet1, const QString& APKDepartmentString, int AHotelNumber)
{
    Q_UNUSED(AStartDateTime)
    Q_UNUSED(AEndDateTime)
    Q_UNUSED(APKDepartmentString)
    Close();
    // The mode is read, extended and set back, so the modes already chosen stay in force beside
    // smAuto.
    TSelectModeSet mode = SelectMode();
    mode.Include(smAuto);
    SetSelectMode(mode);
    // The inner join does the filtering by hotel: events whose resource is not a hall type of that
    // hotel drop out. Only a negative number leaves the join away; hotel 0 still joins and finds
    // just the types stored with 0.
    const QString hotel = AHotelNumber < 0 ? QString()
                                           : QStringLiteral(" INNER JOIN ConferenceRoomTypes ON Schedule.ResourceID ="
                                                            " ConferenceRoomTypes.ConferenceRoomTypeNumber"
                                                            " AND ConferenceRoomTypes.HotelNumber = %1")
                                                 .arg(AHotelNumber);
    SelectSQL().Add(ClassName(), QStringLiteral("LoadData"),
                    QStringLiteral("SELECT Schedule.* FROM Schedule%1").arg(GetTableHintSQL()) + hotel);
    WhereSQL().Clear();
    Client().Open();
    // Without a lookup data set the client opens all the same, only without the field HallType.
    if (ALookUpDataSet1)
        Client().AddLookupField(QStringLiteral("HallType"), ftString, TBasicClient::kLookupResultSize,
                                QStringLiteral("ResourceID"), ALookUpDataSet1,
                                QStringLiteral("ConferenceRoomTypeNumber"), QStringLiteral("Type"));
}

void TScheduleFX::WriteRecurrence(int ACount, int ADayNumber, int APeriodicity, int AYearPeriodicity,
                                  const QDateTime& AStart, const QDateTime& AFinish, TcxDayType ADayType,
                                  TDays AOccurDays, TcxRecurrence ARecurrence)
{
    TScheduleRecurrence rule;
    rule.Count = ACount;
    rule.DayNumber = ADayNumber;
    rule.DayType = ADayType;
    // Start and finish keep their day only, any time of day is dropped. An invalid finish is
    // written as an empty field, which reads back as no finish day.
    rule.Finish = AFinish.date();
    rule.OccurDays = AOccurDays;
    rule.Periodicity = APeriodicity;
    rule.Recurrence = ARecurrence;
    rule.Start = AStart.date();
    rule.YearPeriodicity = AYearPeriodicity;
    TBasicClient& rows = Client();
    rows.Edit();
    rows.SetFieldByName(QStringLiteral("RecurrenceInfoTranslated"), rule.ToText());
    rows.Post();
}

bool TScheduleFX::GetOpenCloseTimeForHallType(const QDateTime& ADate, int AHallTypeId, QDateTime& AOpeningDateTime,
                                              QDateTime& ACloseDateTime)
{
    TExtStoredProc proc(QStringLiteral("GetSchedulerExpressData"));
    proc.ParamByName(QStringLiteral("AResourceID")).Value = AHallTypeId;
    // The procedure is asked with midnight of the day, so every time on the same day gives the
    // same question.
    proc.ParamByName(QStringLiteral("ADateTime")).Value = QDateTime(ADate.date(), QTime(0, 0));
    proc.ExecProc();
    AOpeningDateTime = proc.ParamByName(QStringLiteral("AOpeningDateTime")).Value.toDateTime();
    ACloseDateTime = proc.ParamByName(QStringLiteral("ACloseDateTime")).Value.toDateTime();
    return proc.ParamByName(QStringLiteral("AFound")).AsBoolean();
}

} // namespace vendrix
