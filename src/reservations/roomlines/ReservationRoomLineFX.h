#pragma once
// The room booking lines (table ReservationRoomline): a number of rooms of one
// booked room type for one stay under up to four rate products, allocated to a
// room once it is known (RoomNumber, 0 or NULL before). A line carries no
// reservation key: ReservationRoomLineXTab ties it to the head (GuestNumber 0) and
// to the name-list persons staying in its room.
//
// The stay of the current row goes through the stay periods of
// ReservationPeriods.h: an empty or unreadable time is midnight. The lookups read
// on the read-only default state; the writes of one column run on the caller's
// state inside its unit of work, and a write that fails undoes only itself (the
// unit of work stays usable), is logged with its reason and answers false.

#include "reservations/ReservationPeriods.h"
#include "schema/fx/BaseReservationRoomlineFX.h"
#include "types/ReportOwnerReservation.h"
#include "types/ShowForDateType.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

// What the week-plan detail lists. Statuses and Types always apply (empty: no
// rows), HotelNumbers and CustomerNumberCSV only when given; a customer list
// replaces the guest address and the owner rule. The Created/Modified/
// CancelledAfter flags add their whole days of CreateModAfterDateFrom..To.
struct TWeekPlanDetailParams {
    bool SelectWithoutType = false;
    bool IncludeOutOfOrder = false;
    QDate FromDate;
    QDate ToDate;
    QString Statuses;
    QString Types;
    QString HotelNumbers;
    TReportOwnerReservation Owner = rorIncluded;
    TShowForDateType DateType = sfdtArrivalDate;
    QString CustomerNumberCSV;
    bool CreatedAfter = false;
    bool ModifiedAfter = false;
    bool CancelledAfter = false;
    QDate CreateModAfterDateFrom;
    QDate CreateModAfterDateTo;
};

class TReservationRoomLineFX : public TBaseReservationRoomlineFX {
public:
    explicit TReservationRoomLineFX(TDbState* AState = nullptr);

    // The stay of the current row.
    QDateTime Arrival() const;
    QDateTime Arrival1() const { return Arrival(); }
    QDateTime Arrival2() const { return Periods().PeriodStart(2); }
    QDateTime Arrival3() const { return Periods().PeriodStart(3); }
    QDateTime Arrival4() const { return Periods().PeriodStart(4); }
    QDateTime Departure() const;
    QDateTime Departure1() const { return Periods().PeriodEnd(1); }
    QDateTime Departure2() const { return Periods().PeriodEnd(2); }
    QDateTime Departure3() const { return Periods().PeriodEnd(3); }
    QDateTime Departure4() const { return Departure(); }
    TStayPeriods Periods() const;
    void SetArrival(const QDateTime& AValue);
    // Also ends every later period that would start after the new departure.
    void SetDeparture(const QDateTime& AValue);

    // --- Lookups
    // The visible number of the room of the reservation's first line (ScreenLine
    // 1); empty without one.
    static QString GetFirstRoomNumber(int AReferenceNumber);
    // The distinct hotels of the reservation's lines, joined by ",".
    static QString GetHotelNumbersForReferenceNumber(TDbState* AState, int AReferenceNumber);
    static int GetKeySystemFromRoom(int AReferenceNumber, int AGuestNumber);
    // The earliest arrival date of the hotel's lines; none without a line.
    static QDateTime GetMinimumArrivalDate(int AHotelNumber);
    // The lines linked to the reservation, and their rooms.
    static int GetCount(int AReferenceNumber);
    static int GetNumberOfRooms(int AReferenceNumber);
    // The product, room id and booked room type of the person's line; 0 without.
    static int GetProductNumber(int AReferenceNumber, int AGuestNumber);
    static int GetRoomNumber(int AReferenceNumber, int AGuestNumber);
    static int GetRoomTypeNumber(int AReferenceNumber, int AGuestNumber);
    static bool Exists(TDbState* AState, int ALineNumber);
    // The stored arrival and departure of the line; false without the line.
    static bool FindExistingArrivalAndDeparture(int ALineNumber, QDateTime& AArrival, QDateTime& ADeparture);
    // A reservation row linked to the line is in house.
    static bool IsRoomlineInhouse(int ALineNumber);
    // The line's allocation is locked; with line 0 any line of the reservation's.
    static bool IsAllocationLocked(int AReferenceNumber, int ALineNumber);

    // --- Writes of one line on the caller's state
    static bool ToggleAllocationLocked(TDbState* AState, int ALineNumber);
    static bool SetAllocationLocked(TDbState* AState, int ALineNumber, bool AValue);
    static bool UpdateKeyPinCode(TDbState* AState, int ALineNumber, const QString& AKeyPinCode);
    // Failures reach the caller.
    static void ModifyArrivalTime(TDbState* AState, int ALineNumber, const QDateTime& ANewArrivalTime);

    // --- Selections: the line columns and the cross table's reference and guest
    // A guest below 0 stands for every row of the reservation.
    void SelectFromReservationNumber(int AReferenceNumber, int AGuestNumber);
    // One row per person linked to the line.
    void SelectFromReservationRoomLineNumber(int AReferenceRoomLineNumber);
    // The persons' own rows with their line's booked type.
    void SelectFromReservationNumberNew(int AReferenceNumber, int AGuestNumber);
    void SelectProductNumber(int AReferenceNumber, int AGuestNumber);
    void SelectRoomNumber(int AReferenceNumber, int AGuestNumber);
    void SelectRoomTypeNumber(int AReferenceNumber, int AGuestNumber);
    void SelectKeySystem(int AReferenceNumber, int AGuestNumber);
    void SelectHotelNumbersFromReservationNumber(int AReferenceNumber);
    void SelectMinimumArrivalDate(int AHotelNumber);
    // The lines on sub-rooms of the hotel arriving on or after its system date
    // whose parent room has no line covering their arrival: RoomNumber and the
    // stored ArrivalDate, ArrivalTime, DepartureDate and DepartureTime, by arrival.
    void SelectMissingOccupied(int AHotelNumber);

    // --- Report selections (ReservationRoomLineFXReports.cpp); the caller sets
    // the named parameters and opens.
    // The guests (not cancelled) arriving in the room (:RoomNumber, its id) from
    // :FromDate to :MaxDate, by arrival, with the row's and the line's pax.
    void SelectForCleaningReport();
    // The last departure from the room (:RoomNumber) on or before :FromDate.
    void SelectForCleaningReportDep();
    // The lines of the reservation :Ref (rows of the statuses listed) staying on
    // :Date, both ends counted, with their products' names.
    void SelectForWeekPlanReport(const QString& AStatuses);
    // One row per reservation row and line of the week-plan detail.
    void SelectForWeekPlanReportDetail(const TWeekPlanDetailParams& AParams);
    // The linked lines arriving on or after the hotel's system date (ASystemDate
    // is not read) that use one of the products in a period; with AUsePo only
    // periods whose price was not set by hand count. An empty list: no rows.
    void SelectForLastUpdDateStampUpdate(const QString& AProductNumberCSV, const QDate& ASystemDate, bool AUsePo);
    // Narrows the current select to the lines of the hotel; nothing below 0.
    void SelectBySearchHotelNumber(int ASearchHotelNumber);
    void GetInhouseReservations(int ALineNumber);

private:
    void SetColumn(const QString& AFieldName, const QVariant& AValue);
    void SelectLineColumn(const QString& AMethod, const QString& AColumn, int AReferenceNumber, int AGuestNumber);
    // The person's line's value of the column selected by ASelect; 0 without.
    static int PersonLineValue(void (TReservationRoomLineFX::*ASelect)(int, int), int AReferenceNumber,
                               int AGuestNumber);
};

} // namespace vendrix
