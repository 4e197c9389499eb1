#pragma once
// The hall register (table ConferenceRooms): conference rooms and every other
// bookable resource of the hall side, staff members and the restaurant tables of
// a day (Istable 1). The screen number (Number) is what users see and is unique
// only within a hotel; the hall id (ConferenceRoomNumber) is the key. Lookups and
// checks run their own statements on the shared read-only state unless they
// take one; writes join the caller's unit of work.

#include "conference/halls/HallLineFX.h"
#include "rooms/RoomTL.h"
#include "schema/fx/BaseConferenceRoomsFX.h"
#include "types/HallTypeResourceType.h"
#include "types/ShowForDateType.h"

#include <QDateTime>
#include <memory>

namespace vendrix {

// What a hall's availability is judged by.
struct THallCheck {
    int HallNumber = 0;
    int HallLineID = 0;
    QDate SystemDate;
    QDateTime Start;
    QDateTime End;
    int HotelNumber = -1;
    bool InternalCourseProduction = false;
    int ExtraMinutes = 0;
    bool DoCheckMainResStatus = false;
    bool DoUseBooktimes = true;
};

// What the week plan of hall bookings shows. Statuses and Types always apply;
// the other lists only when given; ToPax 0 sets no upper limit.
struct TWeekPlanCriteria {
    bool IncludeWithOutHall = false;
    bool IncludeWithoutType = false;
    bool IncludeOutOfOrder = false;
    QDate FromDate;
    QDate ToDate;
    QString Statuses;
    QString Types;
    QString HotelNumbers;
    QString HallResourceTypeString;
    TShowForDateType DateType = sfdtArrivalDate;
    QString HallTypeCSV;
    QString HallNumberCSV;
    QString CustomerNumberCSV;
    int FromPax = 0;
    int ToPax = 0;
    bool CreatedAfter = false;
    bool ModifiedAfter = false;
    bool CancelledAfter = false;
    QDate CreateModAfterDateFrom;
    QDate CreateModAfterDateTo;
};

class THallFX : public TBaseConferenceRoomsFX {
public:
    explicit THallFX(TDbState* AState = nullptr);

    // Every hall that is neither a table nor deleted, by hotel and number. After
    // this program wrote ConferenceRooms the next call outside a unit of work
    // hands out a new list; one handed out before keeps its rows.
    static std::shared_ptr<THallFX> Shared();
    // This program wrote ConferenceRooms.
    static void Written();

    // --- Availability, on the one overlap rule of the hall lines
    // Whether the hall is free for the span. A span wholly before the system
    // date, and hall 0, are free; an empty span is not; a span that began before
    // the system date is examined from the system date at 00:00. A line blocks when it lies
    // on a hall whose bookings occupy the hall, is of the hall's kind (table
    // booking or hall booking), open, no pattern line, not the line asked about
    // and not out for service; with DoCheckMainResStatus its reservation exists
    // and is neither cancelled nor a no show, with a hotel it is of that hotel,
    // for a course production without book times it is a course's main
    // reservation. Out-of-order rows always block. More lines than the first
    // line's hall allows (AllowedBookTimes; one for a course production without
    // book times) make the hall taken.
    static bool IsHallAvailable(const THallCheck& ACheck);
    // The same for hall bookings on any of the listed halls, leaving the listed
    // lines out, without hotel, course or count: any line makes them taken. An
    // empty hall list is free.
    static bool IsHallsAvailable(const QString& AHallNumberList, const QString& AHallLineIDList,
                                 const QDate& ASystemDate, const QDateTime& AStart, const QDateTime& AEnd,
                                 int AExtraMinutes, bool ADoCheckMainResStatus);
    // The first line that blocks the hall for the span (the past examined too, no
    // course condition); 0 when none or the span is empty.
    static int GetHallLineOccupying(const THallCheck& ACheck);
    // The places of a climbing hall left in the window from AArrivalDatetime of
    // AMinutesInterval minutes, and the places left to start in it.
    static void GetHallClimbingPaxInfo(TDbState* AState, int AHallNumber, int AHallLineID,
                                       const QDateTime& AArrivalDatetime, int AMinutesInterval, int& AAvailablePax,
                                       int& AAvailableStartingPax);

    // --- Lists (the caller opens)
    void OpenHalls(int AHotelNumber, int AWareNumber, const QString& AConferenceroomTypeNumbers);
    void OpenHallsByHallType(const QString& AHallTypeStr, int AHotelNumber);
    void OpenHallsByHallType(const QString& AHallTypeStr, const QString& AHotelNumber);
    void OpenHallsByHotelNumberStr(const QString& AHotelNumberStr);
    void SelectHalls(int AHotelNumber);
    void SelectOnlyActive();
    void SelectStaff();
    void SelectOnlyLinkedWares(int AWareNumber);
    void SelectResourceType(THallTypeResourceTypeSet AResourceTypeSet);
    void SelectForHallSetup(int AHotelNumber);
    void SelectForHallMove(int AHallNumberID, int AHotelNumber, bool AIsTable, const QDate& ATableDate);
    void SelectForHallMoveSwitch(int AHallNumberID, bool AIsTable, const QDate& ATableDate);
    void SelectForHallCollectsSetup();
    // A flag column Selected (0) and every sub-type, by SortNumber.
    void SelectForHallSubtypesSetup();
    // The instructor halls (resource type 17, not deleted), by screen number, with
    // the columns of their customer links (empty for an unlinked hall).
    void SelectForCustomerInstructorHall();

    // --- Lookups; a hall that is not there answers 0, "" or false
    static QString GetHallName(int AHallNumber);
    static int GetHallHotelNumber(int AHallNumberID);
    static int GetScrHallNumber(int AHallNumberID);
    // The hall (AIsHall) or table (of ADate when valid) with that screen number in
    // the hotel, not deleted.
    static int GetHallID(TDbState* AState, int AHallNumber, bool AIsHall, int AHotelNumber, const QDate& ADate);
    // By screen number in the shared list; with hsBookMixedResourcesEnabled any
    // hotel, else with ARozudeEnabled and a hotel of 0 or more that hotel's.
    static int GetHallNumber(int AScrHallNumber, bool ARozudeEnabled, int AHotelNumber);
    // The ids of the halls of the screen numbers in the listed hotels (the first of
    // any hotel for an empty list or "-1"), joined by ","; "-1" when none.
    static QString GetHallNumber(const QString& AScrHallNumberCSV, const QString& AHotelCSV);
    bool FindNumber(int ANumber);
    bool FindScrNumber(int AScrNumber, bool ARozudeEnabled, int AHotelNumber);
    static QString GetHallType(int AHallNumberID);
    static int GetHallTypeNumber(int AHallNumberID);
    static THallTypeResourceType GetHallIDResourcetype(int AHallNumberID);
    static bool IsHallTable(int AHallNumberID);
    static bool IsHallStaff(int AHallNumberID);
    static bool HallNumberLinkedToWare(int AHallScrNumber, int AWareNumber, int AHotelNumber);
    static bool IsHallWellness(int AHall);
    static bool IsHallIDWellness(int AHallNumberID);
    static bool IsHallBowlingOrWellness(int AHall);
    static int GetHallPauseInMinutes(int AHallNumber);
    static QString GetHallDisplayname(int AHallLineNumber);
    static QString GetHallDisplayNumber(int AHallLineID);
    // The reservation's line numbers joined by ";".
    static QString GetHallLinesForRefNo(int AReferenceNumber);
    static int GetNextScreenLine(int AReferenceNumber);
    static QDateTime GetHallBookingArrivalTime(int AReferenceNumber, int AConferenceRoomNumber);
    static QDateTime GetHallBookingDepartureTime(int AReferenceNumber, int AConferenceRoomNumber);
    static bool IsHallInReservation(int AHallNumberID, int AReferenceNumber, const QDateTime& AArrivalDatetime,
                                    const QDateTime& ADepartureDatetime);
    static bool IsSchemaBooking(int AReferenceNumber);
    // Whether the booking line has arrangement lines.
    static bool IsHallArrangementRelation(int AHallLineID);
    static QString GetOutOfOrderNote(int ALineNumber);
    static QString GetOutForServiceNote(int ALineNumber);

    // --- State changes
    static void ChangeCleanStatus(TDbState* AState, int AHallNumber, TCleaningStatus ACleanStatus);
    // False when there is no such hall.
    static bool SaveHallNote(TDbState* AState, int AHallNumber, const QString& ANote);
    // The procedures' outcome: false, and a log line, when they refused.
    static bool SetOutOfOrder(TDbState* AState, int ARoomNumberID, const QDateTime& AStartDate,
                              const QDateTime& AEndDate, const QString& ANote);
    static bool SetOutForService(TDbState* AState, int ARoomNumberID, const QDateTime& AStartDate,
                                 const QDateTime& AEndDate, const QString& ANote);
    static bool SetInOrder(TDbState* AState, int ARoomNumberID, const QDateTime& AStartDate, const QDateTime& AEndDate);
    static bool SetInService(TDbState* AState, int ARoomNumberID, const QDateTime& AStartDate,
                             const QDateTime& AEndDate);
    static void SetHallDeleted(TDbState* AState, int AHallNumberID);
    // False, and the reservations (comma-separated) in AReferenceNumberList, when
    // real reservations that have not left book the hall from the system date on.
    static bool CanDeleteHallInHotelSetup(int AHallNumberID, QString& AReferenceNumberList);

    // --- Plans and lists (HallFXDayPlans.cpp; the caller opens)
    // Per hall a booking of the system date occupies, the bookings of the heads
    // of reservations still booked on halls of the listed types.
    void SelectForHallSchedulerAllDay(const QString& AHallTypeNumberList);
    // The scheduler's rows from the procedure GenerateHallScheduleDataSet.
    void SetupForHallSchedule(const QDateTime& AStartDate, const QString& AHallTypeNumberList,
                              int AMinutesBeforeArrival);
    // The week plan by reservation number. A cancelled row is dated by the first
    // follow-up logging its cancellation, of its guest, else of its head.
    void SelectForWeekPlanReport(const TWeekPlanCriteria& ACriteria);
    // The heads' lines on a hall, with a booked type and no table booking, that
    // overlap the business days from the start day at ADayStarts to one minute
    // before it after the end day; one row per hall the line occupies. A hotel
    // of 0 or more keeps that hotel's.
    void SelectForLeads(const QDateTime& AStartDate, const QDateTime& AEndDate, const QString& ADayStarts,
                        int AHotelNumber);
    // The out-of-order and out-for-service rows (Kind 0 and -2) on halls of the
    // listed types (any when empty) over the span, with their notes.
    void SelectForInUsePlan(const QString& AHallTypeCSV, const QDateTime& AStartDate, const QDateTime& AEndDate);
    void SelectOOOHallsOnDay(const QDate& ADate);
    void SelectForHallsAutoCheckin(const QString& AArr24HoursStarts);
    // A line starting before the day start belongs to the business day before.
    void SelectForHallsPreCharge(const QString& AArr24HoursStarts);
    // Per course main reservation and product description the persons of the
    // attendees still booked.
    void SelectByRefCSV(const QString& ARefCSV);
    void SetupForHallDataExport();

    // --- The restaurant tables of a day (HallFXTables.cpp). A table is a row
    // with Istable 1 that belongs to the day of its TableDate; a day's plan is
    // made by copying another day's rows under fresh ids.
    // Copies the source day's tables (of the hotel when 0 or more) to the target
    // day through the procedure CopyTables, ids drawn as one block of the hall
    // series. Without AKeepExistingTables the target day's tables go first; that
    // is refused, and nothing copied, while a booking is on one of them. With it
    // a table the target day already has (number and chair) is not copied again.
    // False, and a log line, when the procedure refused; ACopied the tables made.
    static bool Copytables(TDbState* AXState, const QDate& ASourceDate, const QDate& ATargetDate,
                           bool AKeepExistingTables, int ATableNumbersToTake, int AHotelNumber, int* ACopied = nullptr);
    // The table rows of the day; with a hotel of 0 or more only that hotel's.
    static int CountNumberOfTables(const QDate& ASourceDate, int AHotelNumber, TDbState* AState = nullptr);
    // The tables of the day (of the listed hotels unless the list is empty or
    // "-1", of the listed types when given) and, with ACheckHalls, the halls of
    // the listed hotels (and types); a ware keeps the halls linked to it (the
    // tables without ACheckHalls). Deleted rows are left out. Halls before
    // tables, then by hotel and number.
    void OpenHallsWithDate(const QDate& AStartDate, bool ACheckHalls, const QString& ATypeNumbers,
                           const QString& AHotelNumberCSV, int AWareNumber);
    // The tables from the start day to the end day, both included, of the hotel
    // (or none) when 0 or more, by number and chair.
    void OpenTablesBetweenDates(const QDate& AStartDate, const QDate& AEndDate, int AHotelNumber);
    // Adds: the tables (of the day when valid; of the hotel or none when 0 or more).
    void SelectTables(const QDate& ADate, int AHotelNumber);
    // As SelectTables, every column with an integer RIndex 0 the table plan fills.
    void SelectTablesADV(const QDate& ADate, int AHotelNumber);
    // The id of the table with that shown number on that day in that hotel; 0 when none.
    static int GetTableNumber(int ATableNumber, const QDate& ATableDate, int AHotelNumber);
    // The shown number of a table id.
    static int GetScrTableNumber(int ATableNumberID);
    // Whether the persons of the open table bookings of the type that overlap the
    // span on its day (touching times included), other than ATableLineId, with
    // ACurrentPax exceed the type's MaxPax; a MaxPax of 0 or less is no limit.
    // Read on AState (a unit's own lines count), else the shared read-only state.
    static bool TableExceedsMaxPax(int ATableTypeNumber, int ATableLineId, int ACurrentPax,
                                   const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                   int& ACurrentTotalPax, int& AMaxPax, TDbState* AState = nullptr);
    // The free tables of the start's day with room for APax in the hotel and of
    // the listed types (procedure OnlineAvailableTables).
    void SelectAvailableTables(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime, int AHotelNumber,
                               int APax, const QString& AHallTypes);
    // Whether a booking of the hall (any hall for 0) over the span makes every
    // table unavailable (procedure HallBlocksAllTables), on the caller's state so
    // that its own unsaved lines count.
    static bool HallBlocksAllTables(TDbState* AXState, const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                    int AHallNumber);

    // --- Statistics; an empty hotel list counts every hotel
    static int NumberOfHalls(const QString& AHotelNumber);
    static int NumberOfHalls(int AHotelNumber);
    static int NumberOfSqM(const QString& AHotelNumber);
    static int NumberOfSqM(int AHotelNumber);
    static int NumberOfWorkStations(const QString& AHotelNumber);
    static int NumberOfWorkStations(int AHotelNumber);
};

} // namespace vendrix
