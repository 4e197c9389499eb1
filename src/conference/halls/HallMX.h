#pragma once
// The hall manager: the hall booking line of a reservation for a hall or an
// instructor, whether a hall is free, open or has room for more climbers, who
// occupies a hall, the charge departments of hall lines, the table bookings of a
// reservation at check-out, and the three per-hall lists the hall set-up edits as
// texts of quoted items ("3","12"). It keeps no state; writes join the unit of
// work of the state given.

#include "types/HallTypeResourceType.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

class TDbState;

class THallMX {
public:
    // --- New lines
    // The arrangement line's hall line: the reservation's line on the hall that
    // overlaps the span, else a new one on the booked type (the hall's own type
    // when that type is not there); none without a type. With
    // ADoUpdateHallLineNumber the arrangement line points to it (0 for none).
    // The new line's number, the one found, or 0.
    static int CreateNewHallReservation(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                        int ABookedHallTypeNumber, int AConferenceRoomNumber,
                                        const QDateTime& AArrivalDatetime, const QDateTime& ADepartureDatetime,
                                        int AScreenLine, int AArrangementLineNumber, bool ADoUpdateHallLineNumber);
    // Always a new line, plenary when the type is, with the product and its
    // arrival packet of the arrival day. The new number.
    static int CreateNewHallInstructorLine(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                           int ABookedHallTypeNumber, int AConferenceRoomNumber,
                                           const QDateTime& AArrivalDatetime, const QDateTime& ADepartureDatetime,
                                           int AProductNumber, int AScreenLine);
    // 1 for a reservation without lines.
    static int GetNextScreenLine(int AReferenceNumber);

    // --- Availability and opening hours
    static bool IsHallAvailable(int AReferenceNumber, int AHallNumber, int AHallLineID, const QDate& ASystemDate,
                                const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                bool AInternalCourseProduction, int AExtraMinutes, bool ADoCheckMainResStatus,
                                bool ADoUseBooktimes);
    static bool IsHallInstructorAvailable(int AHallNumber, int AHallLineID, const QDate& ASystemDate,
                                          const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                          bool AInternalCourseProduction, int AExtraMinutes, bool ADoCheckMainResStatus,
                                          bool ADoUseBooktimes);
    // The reservation and guest of the line that occupies the hall; 0 and 0 when none.
    static void GetReferenceNumberOccupying(int& AReferenceNumber, int& AGuestNumber, int AHallNumber, int AHallLineID,
                                            const QDate& ASystemDate, const QDateTime& AStartDateTime,
                                            const QDateTime& AEndDateTime, bool AInternalCourseProduction,
                                            int AExtraMinutes, bool ADoCheckMainResStatus, bool ADoUseBooktimes);
    // Whether every hall of the line's course (its attendee reservations' lines)
    // or reservation is free for the new span, the course's own lines left out.
    // The hall list argument is not read: the halls come from the lines.
    static bool IsHallsAvailable(TDbState* AState, int AHallLineNumber, const QDateTime& AArrivalDatetime,
                                 const QDateTime& ADepartureDatetime, const QString& AHallNumberList);
    // Whether the span lies within the opening hours of the hall (by screen
    // number); always with hsUseDepTimeInArrangement off, or without hours.
    static bool IsHallOpen(int AHallNumber, const QDateTime& AArrivalTime, const QDateTime& ADepartureTime);
    // Only a staff schedule with opening hours that hold the span is open.
    static bool IsStaffOpen(int AHallNumber, const QDateTime& AStartDatetime, const QDateTime& AEndDatetime);
    static bool IsStaffAvailable(int AArrangementLineNumber, const QDateTime& AArrivalTime,
                                 const QDateTime& ADepartureTime);
    // Whether the climbing hall has starting places and places for the persons
    // around the arrival; the refusal's text in AErrMessage.
    static bool IsHallClimbingAvailable(TDbState* AState, int AHallNumber, int AHallLineID,
                                        const QDateTime& AArrivalDatetime, int AAdults, int AChildren, int AChildren2,
                                        QString& AErrMessage);

    // --- Halls and types
    static THallTypeResourceType GetHallNumberResourceType(int AHallNumber);
    // The Type code of the hall's type; "" when none.
    static QString HallTypeGet(int AHallNumberID);
    static bool IsHallTypeValid(TDbState* AState, int AHallNumber, const QString& AHallType);
    // Square metres (the hall's Description as a whole number) per work station
    // (MaxPax of its first set-up); 0 when either is not above 0.
    static int NumberOfSqMPerWorkStation(int AConferenceRoomNumber);

    // --- Per-hall lists
    static QString GetCollectedHalls(int AHallNumber);
    // The hall's rows anew from the quoted screen numbers (halls, no tables; of
    // the hotel with ARozudeEnabled), the hall's own row always among them.
    static void SaveCollectedHalls(TDbState* AXState, bool ARozudeEnabled, int AHallNumber, int AHotelNumber,
                                   const QString& ACollectedHallsString);
    static QString GetSubTypes(int AHallNumber);
    static void SaveSubTypes(TDbState* AXState, int AHallNumber, const QString& ASubTypeString);
    // The names, comma-separated, without quotes.
    static QString GetOnlineBookTypes(int AHallNumber);
    static void SaveOnlineBookTypes(TDbState* AXState, int AHallNumber, const QString& AOnlineBookTypeString);

    // --- Charge departments
    // A priced line without a charge department, or one of another hotel.
    static bool HasInvalidChargeDepartment(int AReferenceNumber);
    // With hsEnableBudgetPerDepartment every line of the reservation loses its
    // charge department, in the caller's unit of work. Always true.
    static bool RemoveHallLinesChargeDepartment(TDbState* AXState, int AReferenceNumber);

    // --- Reservations and table bookings
    static bool ReservationHasHalls(int AReferenceNumber);
    // Exactly one table booking.
    static bool CanCheckoutReservation(int AReferenceNumber);
    static bool TableExistsAfterDate(int AReferenceNumber, int AGuestNumber, const QDate& ADate);
    // The open table bookings (below in house) of the reservation (of the guest
    // when above 0), arriving on or after AAfterDate when it is valid, are
    // cancelled on the state.
    static void CancelTableBookings(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QDate& AAfterDate);
    // A table booking on a bowling kind (whatever kind is asked for).
    static bool AnyWithResourceType(int AReferenceNumber, THallTypeResourceType AResourceType);
};

} // namespace vendrix
