#pragma once
// The hall booking lines (table ReservationConferenceLine): one booking of a hall,
// a restaurant table or another hall-side resource for a reservation, and the
// rows that take a hall out of order (reference 0) or out for service (-2).
// Instance operations add pieces to the query's statement; class operations run
// their own statements on the state given (writes join the caller's unit of work,
// none commits) or, without one, on the shared read-only state. Hall and line
// numbers are integers and reach the statements bound.

#include "conference/halls/HallLineParam.h"
#include "core/CodeTexts.h"
#include "core/EnumSet.h"
#include "schema/fx/BaseReservationConferenceLineFX.h"
#include "types/HallTypeResourceType.h"

#include <QDate>
#include <QList>

namespace vendrix {

enum THallLineType { hltHall, hltMeeting, hltTable };
using THallLineTypeSet = TEnumSet<THallLineType>;

class THallLineFX : public TBaseReservationConferenceLineFX {
public:
    // A hall as a line sees it.
    struct TConferenceRoomDetails {
        bool WasFound = false;
        bool IsTable = false;
        THallTypeResourceType ResourceType = htrtUndefined;
    };

    explicit THallLineFX(TDbState* AState = nullptr);

    void SelectCount();
    // Table bookings of those statuses (nothing for an empty set or without hltTable).
    void SelectByStatus(TReservationStatusSet AStatusSet, THallLineTypeSet AHallLineTypeSet);
    void SelectByBookedConferenceRoomTypeNumber(const QString& ABookedConferenceRoomTypeNumberCSV);
    void SelectWithCSV(const QString& ACSV);
    // Lines of that guest (0 the reservation head); nothing below 0.
    void SelectWithGuestNumber(int AGuestNumber);

    // Whether the hall is free from AStart to AEnd, leaving out the line
    // AConfLineID and the lines linked to it. A span wholly before the system date
    // is free; an empty or reversed span is not; AExtraMinutes widens the span on
    // both sides; a span that began before the system date is examined from it.
    // A line counts when it lies on any hall whose bookings occupy the hall
    // (ConferenceroomsXTab), is open (not cancelled, no show or out of house, nor
    // its reservation cancelled or a no show), is no pattern line and no
    // out-for-service row; out-of-order rows always count. More lines than the
    // first line's hall allows (AllowedBookTimes, 0 and 1 allowing one booking)
    // make the hall taken. ALineNumbers receives the lines counted, by number.
    static bool IsConferenceRoomAvailable(int ARoomNumber, int AConfLineID, const QDateTime& AStart,
                                          const QDateTime& AEnd, QList<int>& ALineNumbers, int AExtraMinutes = 0);
    // The first line of the reservation on the hall that overlaps the span; 0 when none.
    static int GetHallLineIDForArr(TDbState* AState, int AReferenceNumber, int AConferenceRoomNumber,
                                   const QDateTime& AArrivalDatetime, const QDateTime& ADepartureDatetime);
    // The line of the record's reservation and guest that matches its type, days,
    // times, hall, product and packet; 0 when none.
    static int GetHallLineID(TDbState* AState, const THallLineParam& AHallLineParam);
    static int GetHallLineID(TDbState* AState, int AConferenceRoomNumber, int AReferenceNumber, int AGuestNumber);
    static int GetHallLineID(int AReferenceNumber, int AGuestNo);

    static void ChangeStatus(TDbState* AXState, int AHallLineNumber, TReservationStatus AStatus);
    // The line's status when it is a table booking.
    static void SetTableLineIDStatus(TDbState* AState, int AHallLineID, TReservationStatus AStatus);
    // Every table booking of the reservation.
    static void SetTableStatus(TDbState* AState, int AReferenceNumber, TReservationStatus AStatus);
    // The status of the reservation's lines (of AGuestNumber when above 0) whose
    // hall is a table when AIsTable (a hall when not), of those resource types
    // (any when empty), arriving on AArrivalDate (any day when it is invalid). An
    // unallocated line counts with AIncludeUnallocated, a table by its own flag and
    // of its booked type's kind.
    static void ChangeStatusForAll(TDbState* AXState, int AReferenceNumber, bool AIsTable,
                                   THallTypeResourceTypeSet AResourceType, TReservationStatus AStatus,
                                   const QDate& AArrivalDate, bool AIncludeUnallocated, int AGuestNumber);
    static void AddHallNumber(TDbState* AState, int AHallLineID, int AHallNumber);
    static void RemoveHallNumber(TDbState* AState, int AHallLineID);
    // Every line loses the hall.
    static void DeAllocate(TDbState* AXState, int AHallNumber);
    // Every line loses the set-up.
    static void ClearTableSetup(TDbState* AXState, int ATableSetupId);
    static void DeleteHallLine(TDbState* AState, int AHallLineID);
    static void DeleteOutOfOrder(TDbState* AXState, int AHallNumber);
    static void DeleteOutForService(TDbState* AState, int AHallNumber);
    static void LinkToOtherLine(TDbState* AXState, int ASourceHallLineID, int ATargetHallLineID);
    // A copy of the line for another reservation and guest, with a new number of
    // the room line series (drawn outside the caller's unit of work): days, times,
    // types, hall, department, units, price flag, screen line and smoker always;
    // persons, set-up, currency, packet and product only when above 0. The new
    // number; 0 when there is no such line.
    static int CopyHallLine(TDbState* AState, int ASourceHallLineID, int ADestReferenceNumber, int ADestGuestNumber);
    // htrtUndefined when there is no such type.
    static THallTypeResourceType GetConferenceRoomType(int AConferenceRoomTypeNumber);
    static TConferenceRoomDetails GetConferenceRoomDetails(int AConferenceRoomNumber);
};

} // namespace vendrix
