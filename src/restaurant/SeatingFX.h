#pragma once
// The seatings (table Seating): named time slots of the restaurant evening, an
// early and a late service, each with its most guests and the table types it
// applies to (SeatingConferenceRoomTypesXtab). Only the time of day of a
// seating's start and end counts; it lies on the business day (RestaurantDay.h),
// so a seating from 22:00 to 02:00 ends the next morning.

#include "schema/fx/BaseSeatingFX.h"

#include <QDateTime>
#include <QList>

namespace vendrix {

// One seating as the seating test reads it.
struct TSeatingSpan {
    int Number = 0;
    QTime Start;
    QTime End;
};

class TSeatingFX : public TBaseSeatingFX {
public:
    explicit TSeatingFX(TDbState* AState = nullptr);

    // Every seating, read once for the process.
    static TSeatingFX& Shared();
    // Every seating with an empty TableTypes column for the set-up screens.
    void SelectForSeatingSetup();
    // The seatings linked to the table type (any type for 0), latest start first
    // within the business day; the caller opens.
    void SelectSeatingID(int AConferenceRoomTypeNumber);

    // The seating's end; invalid when there is no such seating.
    static QDateTime GEtSeatingEndTime(TDbState* AState, int ASeatingNumber);
    // The table type's seating with the latest start at or before the time of day
    // of AStartDatetime on the business day; 0 when none.
    static int GetSeatingID(TDbState* AState, int AConferenceRoomTypeNumber, const QDateTime& AStartDatetime);
    // The seatings of the comma-separated numbers, in the list's order; tokens
    // that are no number and numbers not stored are left out.
    static QList<TSeatingSpan> Spans(const QString& ASeatingCSV);
    // The seating's period on the business day ADay with the day start ADayStart.
    static void Period(const TSeatingSpan& ASeating, const QDate& ADay, const QString& ADayStart, QDateTime& AStart,
                       QDateTime& AEnd);

    // The guests of the table bookings (open: below cancelled) that overlap the
    // current row's seating on the business day of ADate, of the hotel when
    // AHotelNumber is 0 or more. AConferenceDayStarts gives the day start.
    void GetTotalPaxWithinSeating(const QDateTime& ADate, const QDateTime& AConferenceDayStarts, int AHotelNumber,
                                  int& AAdultCount, int& AChildren1Count, int& AChildren2Count);
};

} // namespace vendrix
