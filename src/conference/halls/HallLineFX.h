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

#include "core/Currency.h"
#include "reservations/ReservationFX.h"

#include <QDate>
#include <QList>
#include <memory>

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
    // both sides; a span that began before the system date is examined from the
    // system date at 00:00.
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

    // --- One value of one line; a line that is not there answers 0, false or ""
    static int GetGuestNumber(int AHallLineID);
    static int GetReferenceNumber(int AHallLineNumber);
    // Both at once; 0 and 0 when there is no such line.
    static void GetHallLineRefAndGuestNo(int AHallLineID, int& AReferenceNumer, int& AGuestNumber);
    static int GetConferenceRoomNumber(int AHallLineNumber);
    static int GetProductNumber(int AHallLineID);
    static bool HasProduct(int AHallLineNumber);
    static int GetPacketNumber(TDbState* AState, int AHallLineID);
    static bool GetHallLineAllocationLocked(TDbState* AState, int AHallLineID);
    static int GetHallLineBookedConferenceTypeNumber(int AHallLineID);
    static int GetHallLineNumberOfRooms(int AHallLineID);
    static int GetHallLineRebookedID(int AHallLineID);
    static TCurrency GetHallLineFirstDayPrice(TDbState* AState, int AHallLineID);
    static TReservationStatus GetStatus(TDbState* AXState, int AHallLineNumber);
    static TReservationStatus GetTableStatus(int AHallLineID);
    // The line's day and time as one moment; invalid when there is no such line.
    static QDateTime GetArrivalDatetime(int AHallLineNumber);
    static QDateTime GetDepartureDatetime(int AHallLineNumber);
    // (Adults + Children1 + Children2) x NumberOfRooms.
    static int GetPaxCountForHallLineID(TDbState* AState, int AHallLineID);
    // The kind of the line's booked hall type.
    static THallTypeResourceType GetHallLineResourceType(int AHallLineID);
    static bool ExistsHallLineID(TDbState* AState, int AHallLineID);
    static bool IsTableBooking(int AHallLineID);
    // The line has participants.
    static bool NameListExists(int AHallLineNumber);
    // The table booking has no posted line on any of its folios.
    static bool CheckNoEconomyOnTable(TDbState* AState, int AHallLineID);
    void SelectForEconomyCheck(int AHallLineID);

    // --- The lines of a reservation
    // Every line, table bookings included.
    static int GetCount(int AReferenceNumber);
    // The lines of the reservation (0 for a number below 1): of the guest when
    // AGuestNumber is 0 or more (NULL counting as 0); with hltTable only table
    // bookings, of the statuses when the set is not empty.
    static int Count(int AReferenceNumber, int AGuestNumber, THallLineTypeSet AHallLineTypeSet,
                     TReservationStatusSet AStatusSet);
    // The table bookings still open (below cancelled) with ATableBooking, else
    // the other lines.
    static int Exists(int AReferenceNumber, bool ATableBooking);
    static bool HallExists(int AHallNumber);
    static bool HasHallResourceType(int AReferenceNumber, THallTypeResourceType AResourceType);
    static int GetProductNumberForResourceType(int AReferenceNumber, THallTypeResourceType AResourceType);
    // The guest's distinct products above 0, joined by ",".
    static QString GetProductNumberList(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static int GetTableLineID(int AReferenceNumber, int AGuestNumber);
    static int GetTreaterHallLineID(TDbState* AState, int AReferenceNumber, int AConferenceRoomNumber);
    static int GetScreenLineCount(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The start of the line that starts first and the end of the line that ends
    // last (by day, then time); invalid without lines.
    static QDateTime GetMinArrivaltime(TDbState* AState, int AReferenceNumber);
    static QDateTime GetMaxDepartureTime(TDbState* AState, int AReferenceNumber);
    static int GetPlenumCount(TDbState* AState, int AReferenceNumber);
    static int GetPlenumHallLineID(TDbState* AState, int AReferenceNumber);
    static bool IsHallNumberPlenum(TDbState* AState, int AHallNumber, int AReferenceNumber, int AGuestNumber);
    // An exception or cancellation line of the reservation spans the day.
    static bool IsDayInException(int AReferenceNumber, const QDate& ADate);
    // False when a plenary line of a reservation still booked lies on the hall
    // with exactly these days and times and carries another product. Dates are
    // completed from the system date as typed dates are.
    static bool IsHallProductValid(int AHallNumber, int AProductNumber, const QString& AArrivalDate,
                                   const QString& AArrivalTime, const QString& ADepartureDate,
                                   const QString& ADepartureTime);

    // --- Persons; a sum beyond the integer range raises
    static int GetHallPaxCountForReservation(int AReferenceNumber);
    // Participants of the reservation's lines whose person is neither cancelled
    // nor a no show.
    static int GetPaxCountForReferenceNumber(int AReferenceNumber);
    // TotalPax of SelectForHallMeetingPaxCount, on AState: the participants of
    // the course's attendee reservations, neither waiting nor cancelled.
    static int GetHallMeetingPaxCount(TDbState* AState, int AReferenceNumber);
    // The persons of the course lines of the course's attendee reservations still
    // booked (status up to 5), not multiplied by the units.
    static int GetUsedPaxCountForMainReferenceNumber(int AReferenceNumber);
    // The participants on the course lines whose person is on the waiting list.
    static int GetWaitinglistPaxCountForMainReferenceNumber(int AReferenceNumber);

    // --- Course plans and participant counts (HallLineFXCourses.cpp): each sets
    // the statement, the caller opens it. Participants count Adults + Children +
    // Children2 of persons (guest above 0) on course lines (resource type 16);
    // used places take the statuses 0-2 and 4-6 (plan) or up to 6 (week plan),
    // the waiting list status 3; AvailablePax is MaxPax less every participant up
    // to status 6. The week number is the ISO week; the product name a bound prefix.
    void SelectForCoursePlanSearch(const QString& AProductName, const QDateTime& AArrivalDate,
                                   const QDateTime& ADepartureDate, const QDateTime& ADateStart, bool AIncludeNoShow,
                                   int AMaxResultCount, TReservationStatusSet AReservationStatusSet);
    // The list arguments are comma lists of numbers; an empty one filters nothing.
    void SelectForCourseWeekPlan(const QString& AProductName, const QDateTime& AArrivalDate,
                                 const QDateTime& ADepartureDate, const QDateTime& ADateStart,
                                 const QString& AReservationStatusCSV, const QString& AReservationTypeCSV,
                                 const QString& AProductNumberCSV, const QString& ACountryNumberCSV,
                                 const QString& AHotelNumberCSV, bool AOnlyGWO);
    void SelectForCourseArrivalDepartureDatetime(int AReferenceNumber, int AGuestNumber);
    // TotalPax of the course (main reservation), neither waiting nor cancelled.
    void SelectForHallMeetingPaxCount(int AReferenceNumber);
    // TotalPax of one reservation's participants on one line, neither cancelled
    // nor a no show.
    void SelectForHallNameListPaxCount(int AReferenceNumber, int AHallLineID, bool AInternalCourseProduction);
    void SelectForHallsAvailable(int AMainReferenceNumber, bool AIsMainCourseReservation);
    void SelectForRoomHallNameList(int AMainReferenceNumber);

    // --- On the lines the caller opened: the first plenary (table booking) row;
    // "" (0) when the rows are closed or none matches. The rows stay on it.
    QString GetPlenumArrivalDate();
    QString GetPlenumArrivalTime();
    QString GetPlenumDepartureDate();
    QString GetPlenumDepartureTime();
    int GetPlenumPAX();
    QString GetTableArrivalDate();
    QString GetTableArrivalTime();
    QString GetTableDepartureDate();
    QString GetTableDepartureTime();

    // The price of ADate of the line's product for the person groups; 0 when the
    // line is not there (AProductNumber then keeps its value).
    static TCurrency GetProductDayPriceFromReservation(int AConfLineNumber, const QDate& ADate, int ANumberOfRooms,
                                                       TPersonTypeSet APersonTypeSet, int& AProductNumber);

    // --- Table bookings by business day: a day runs from the hotel's day start
    // (hsArr24HoursStarts, 07:00 when empty) to that time on the next calendar
    // day. Each call hands out rows of its own, opened (on the client with
    // ...Client); empty lists take every status, kind or hotel ("-1" every hotel).
    static std::unique_ptr<THallLineFX> OpenBetweenDates(const QDateTime& AStartDate, const QDateTime& AEndDate,
                                                         const QString& AStatusCSV, const QString& AKindCSV,
                                                         const QString& AHotelNumberCSV);
    static std::unique_ptr<THallLineFX> OpenBetweenDatesClient(const QDateTime& AStartDate, const QDateTime& AEndDate,
                                                               const QString& AStatusCSV, const QString& AKindCSV,
                                                               const QString& AHotelNumberCSV);
    // The table bookings (not linked to another line) that arrive within the
    // start's business day or before it and depart within the end's business day
    // or after it, with their table, reservation, folios, main address, codes and
    // every hall that the table's bookings occupy.
    void SelectForOpenBetweenDates(const QDateTime& AStartDate, const QDateTime& AEndDate, const QString& AStatusCSV,
                                   const QString& AKindCSV, const QString& AHotelNumberCSV);
    // The bookings of the table (screen number) over the business days from
    // AStart to AEnd with AArr24H as the day start, of the statuses (1 to 5 when
    // the set is empty).
    static std::unique_ptr<THallLineFX> GetTableLine(const QString& AArr24H, TReservationStatusSet AStatusSet,
                                                     int ATable, const QDateTime& AStart, const QDateTime& AEnd);
    void SelectForTable(int ATable, TReservationStatusSet AStatusSet);
    void WhereBetweenDates(const QString& AArr24H, const QDateTime& AStart, const QDateTime& AEnd);

    // --- What letters, outside systems and reports read (the caller opens)
    // Every line with its hall, types, product and set-up for a letter; names
    // translated for ACountry above 0 where a translation exists. The caller
    // narrows it by its WHERE values.
    void SelectLetterExtended(int ACountry, bool AVatSpecified, bool ASortByHallScreenLine);
    // The instructors of course lines with their mail addresses, of reservations
    // departing from the system date on, by mailbox.
    void SelectForOrvantaOutlookSync();
    // With AUseParameters the lines that run through the whole window, else those
    // running on the system date; of reservations up to in-house, no table bookings.
    void SelectForPronestorSync(int AReferenceNumber, int AGuestNumber, const QDateTime& AFromDate,
                                const QDateTime& AToDate, bool AUseParameters);
    void SelectForMeetingSync(int AHotelNumber, bool AUsePerHotel, const QDateTime& AFromDate, const QDateTime& AToDate,
                              bool AUseParameters, bool AInternalCourseProduction);
    // The lines of course main reservations whose product is published online,
    // arriving from the first day to the last.
    void SelectForDalvorOnlineSessionSync(const QDateTime& AFromDate, const QDateTime& AToDate);
    // The procedure's report rows (procedures/HallReportProcedures.h).
    void OfficeHotelManagerReservation(const QString& AStartDate, const QString& AEndDate,
                                       const QString& AHotelNumberStr, bool AGroupBySegment,
                                       const QString& ASegmentCSV);
    void SelectFolioByHallLine();
    // The lines whose totals make the reservation's hall total: priced above 0,
    // no pattern lines; for table bookings no cancelled or no-show tables.
    void SelectForCalculateTotalPrice(int AReferenceNumber, bool ATableBooking);
    // The lines whose booked type is copied with the reservation.
    void SelectForHallLineCopy(int AReferenceNumber);
    void SelectConferenceLine(int AConfLineID);
};

} // namespace vendrix
