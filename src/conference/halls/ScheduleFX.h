#pragma once
// The scheduler events of the hall types (table Schedule): the opening hours of
// the scheduled resources, one row per event with the hall type as its resource
// and, for a recurring event, its rule as plain text (ScheduleRecurrence.h).

#include "conference/halls/ScheduleRecurrence.h"
#include "schema/fx/BaseScheduleFX.h"

#include <QDateTime>

namespace vendrix {

class TScheduleFX : public TBaseScheduleFX {
public:
    explicit TScheduleFX(TDbState* AState = nullptr);

    // The events of the hotel's hall types (every event for a hotel below 0),
    // opened on the client with the lookup field HallType: the Type of the row of
    // ALookUpDataSet1 whose ConferenceRoomTypeNumber is the event's ResourceID.
    // The span and the department text restrict nothing.
    void LoadHallTypeData(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime, TDataSet* ALookUpDataSet1,
                          const QString& APKDepartmentString, int AHotelNumber);
    // The current event of the open client gets its rule as plain text and is
    // posted; the caller applies the change.
    void WriteRecurrence(int ACount, int ADayNumber, int APeriodicity, int AYearPeriodicity, const QDateTime& AStart,
                         const QDateTime& AFinish, TcxDayType ADayType, TDays AOccurDays, TcxRecurrence ARecurrence);
    // Whether the hall type is open on the day of ADate, and from when to when
    // (both written whether or not it is).
    static bool GetOpenCloseTimeForHallType(const QDateTime& ADate, int AHallTypeId, QDateTime& AOpeningDateTime,
                                            QDateTime& ACloseDateTime);
};

} // namespace vendrix
