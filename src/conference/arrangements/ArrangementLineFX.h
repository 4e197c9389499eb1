#pragma once
// The arrangement lines (table ArrangementLines): one delivery of a ware to a
// booking on one day. A line with PacketItemNumber NULL or 0 is a manual line
// (an extra), above 0 generated from that packet item; a line with an
// ArrangementRoomXtab row is paid with the room, any other on its own; its
// ArrangementReservationsXtab row names the reservation and person (guest 0 the
// head). Every writer here keeps TotalPrice = Price x Pieces.
//
// Class operations run their statements on the state given (writes join the
// caller's unit of work, none commits) or, without one, on the shared read-only
// state; a line that is not there reads as 0, false or "". The Select...
// operations only build the statement of the query they are called on; the
// caller opens it. Line, reservation and person numbers reach the statements as
// integers, texts and dates bound.

#include "conference/arrangements/ArrangementTL.h"
#include "schema/fx/BaseArrangementLinesFX.h"

#include <QDateTime>

namespace vendrix {

class TRowSet;

// What the ware plan's line source selects: lists of numbers separated by
// commas (empty: no criterion; the hotels "-4" every hotel), the listed wares
// left out, the days from StartDate to EndDate and, with UseTime, the lines
// overlapping FromTime to ToTime ("hh:mm"; "00:00" ends at 23:59).
struct TWarePlanSelect {
    QString WareTypes;
    QString HotelNumbers;
    QString Departments;
    QString WareGroups;
    QString Wares;
    QString FromTime;
    QString ToTime;
    QString ReservationStatuses;
    bool UseTime = false;
    bool IncludeLinesWithOutDepartment = false;
    bool SortByDepartment = false;
    TReservationTypeSet ReservationTypes;
    QDateTime StartDate;
    QDateTime EndDate;
    bool ShowArrTime = false;
    bool ExcludeWareLinkGroups = false;
    // Each line once, under its own first listed department by sort number.
    bool ShowOnlyOncePerDepartment = false;
    TWarePlanSearchType SearchType = wpstUnknown;
    QString SearchReferenceNumbers;
};

// What the room-service list selects: lists of numbers separated by commas
// (empty: no criterion); the listed ware groups and wares are left out.
enum TRoomServiceOrder { rsoRoom, rsoTime, rsoWare, rsoGuest };
struct TRoomServiceSelect {
    QString HotelNumbers;
    QDateTime FromDate;
    QDateTime ToDate;
    QString Departments;
    QString WareGroups;
    QString Wares;
    TReservationTypeSet ReservationTypes;
    TArrangementStatus ArrStatus = asBoth;
    bool IncludeNoRoomNumber = false;
    TDateStatus DateStatus = dsBoth;
    TRoomServiceOrder Order = rsoRoom;
    bool ShowRoomName = false;
    bool IncludeOnlyBed = false;
    bool IncludeOnlyRoom = false;
    bool ShowRoomBed = false;
};

class TArrangementLineFX : public TBaseArrangementLinesFX {
public:
    explicit TArrangementLineFX(TDbState* AState = nullptr);

    // The arrangement day's keys (ArrangementDay.h) as SQL over the Date and Time
    // columns of APrefix ("A."), the day start bound as :DayStart; a line without a
    // time counts as at the day start.
    static QString DateTimeOrderSQL(const QString& APrefix = QString());
    static QString OrderColSQL(const QString& APrefix = QString());

    // The lines booked from AStartDate's day to AEndDate's day (ArrangementLineFXBetweenDates.cpp),
    // for the caller to open.
    void OpenBetweenDates(const QDateTime& AStartDate, const QDateTime& AEndDate, bool AIncludeTentativeInArrReports,
                          bool AUseWareGroups, const QString& AItems, const QString& AHotelNumbersCSV,
                          const QString& AWareTypes, bool ADepartureTimeRequired, bool AIncludeOutOfHouse,
                          int AReferenceNumber, bool ASearchMainCourseReference);

    // The banquet plan: the lines of OpenBetweenDates's columns, joins and ware,
    // hotel and main-course handling from AStartDate's day to AEndDate's day of
    // the reservations in AStatuses (a list of status numbers), overlapping the
    // period when the start has a time of day (lines without an end time always
    // in). No order.
    void SelectForBanketPlan(const QDateTime& AStartDate, const QDateTime& AEndDate, const QString& AStatuses,
                             bool AUseWareGroups, const QString& AItems, const QString& AHotelNumbersCSV,
                             const QString& AWareTypes, int AReferenceNumber, bool ASearchMainCourseReference);

    // --- One value of one line
    static bool Exists(TDbState* AState, int AArrangementLineNumber);
    static int GetPieces(int AArrangementLineNumber);
    static int GetPacketItemNumber(TDbState* AState, int AArrangementLineNumber);
    static int GetArrangementLineHallNumber(TDbState* AState, int AArrangementLineNumber);
    // The staff member (FK_HallNumber) of the line.
    static int GetArrangementLineStaffNumber(TDbState* AState, int AArrangementLineNumber);
    static bool IsArrangementLineExtra(int AArrangementLineNumber);
    static bool IsArrLineMoved(TDbState* AState, int AArrangementLineNumber);
    // The note as stored; NoteGet without the blanks at both ends.
    static QString GetArrangementLineNote(int AArrangementLineNumber);
    static QString NoteGet(int ALineNumber);
    static bool ExistsArrangementLineNote(int AArrangementLineNumber);
    // "number, date, packet item, time, ware text, place text" (the texts trimmed).
    static QString GetArrangementlineInfoString(TDbState* AState, int AArrangementLineNumber);
    // The line's HallNumber is not NULL.
    static bool ArrangementLineExistsHallNumber(TDbState* AState, int AArrangementLineNumber);
    // A hall line linked to the line books hall AHallID.
    static bool ArrangementLineHasHall(int AArrangementLineNumber, int AHallID);

    // --- Changes of one line
    static void ClearFK_ExDepartment(TDbState* AState, int AArrangementLineNumber);
    static void ClearFK_HallNumber(TDbState* AState, int AArrangementLineNumber);
    static void ClearFK_ChargeDepartment(TDbState* AState, int AArrangementLineNumber);
    static void RemoveArrLineHallNumber(TDbState* AState, int AArrangementLineNumber);
    static void SaveArrangementLineNote(TDbState* AState, int AArrangementLineNumber, const QString& ANote);
    // The line with its room, person, department and hall links (the links first).
    static void DeleteArrangementLine(TDbState* AState, int AArrangementLineNumber);

    // --- Changes of a person's or a ware's lines
    static void ResetArrLinesMoved(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The person's room-bound extras with all four kinds of links; free extras stay.
    static void DeleteAllExtras(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // Every line of the reservation paid with a room, with all four kinds of links.
    static void DeleteRoomPaidLines(TDbState* AState, int AReferenceNumber);
    // The person's lines that follow hall line AHallLineNumber get its times ("hh:mm").
    static void UpdateArrangementLineTimes(TDbState* AXState, const QString& AArrDayStarts, int AReferenceNumber,
                                           int AGuestNumber, int AHallLineNumber, const QDateTime& AArrivalTime,
                                           const QDateTime& ADepartureTime);
    // The ware's lines from ASystemDate on are marked updated, their TotalPrice
    // recounted; a failure sets hsMISTotalCalcNeeded instead of raising.
    static void SetLastUpdateDate(TDbState* AState, int AWareNumber, const QDate& ASystemDate);

    // --- Facts about one reservation
    // A pair of Date and PacketItemNumber (NULL counting alike) occurs twice.
    static bool ArrangementRecreateNeeded(TDbState* AState, int AReferenceNumber);
    // A room-bound line of the reservation has no charge department (NULL or 0).
    static bool MissingChargeDepartmentsExist(int AReferenceNumber);
    // A line without room link whose first person row is above 0: true and that guest.
    static bool ManualLinePlacedOnSubReservation(int AArrangementLineNumber, int& AGuestNumber);
    // The selling departments of the reservation's manual lines that belong to
    // another hotel than the reservation, with their hotels.
    void SelectForInvalidExDepartmentHotelNumbers(int AReferenceNumber);
    static int GetInvalidExDepartmentHotelNumbersCount(TDbState* AState, int AReferenceNumber);
    // Over the reservation's rows with Status 5 or lower; invalid when none.
    static QDateTime GetFirstArrivalDateForExtras(TDbState* AState, int AReferenceNumber);
    static QDateTime GetLastDepartureDateForExtras(TDbState* AState, int AReferenceNumber);
    // The procedure ReturnArrangementStatus.
    static TArrangementStatus Status(int AReferenceNumber, int AGuestNumber);

    // --- The database's procedures on the lines
    static void CopyArrangementToMonths(TDbState* AXState, int AReferenceNumber, int AArrangementLineNumber,
                                        const QDateTime& AStartDatetime);
    static void CopyArrangementToWeekDays(TDbState* AXState, int AReferenceNumber, int AArrangementLineNumber,
                                          const QDateTime& AStartDatetime, const QString& AWeekDayString);
    static void UpdateMissingPCDepartments(int AReferenceNumber, int APK_Department, TDbState* AXState);
    static void SaveEnvironmentFeeToArrangementLine(TDbState* AXState, int AReferenceNumber);

    // --- On an open select carrying GroupSortNumber and WareSortNumber: moves to
    // the first row with those values; false when none or the rows are closed.
    bool Find(int AGroupSortNumber, int AWareSortNumber);
    bool Find(int AGroupSortNumber, int AWareSortNumber, const QString& ADate);
    bool Find(int AGroupSortNumber, int AWareSortNumber, const QString& ADate, const TCurrency& APrice);
    bool Find(int AGroupSortNumber, int AWareSortNumber, const QString& ADate, const QString& ATime,
              const TCurrency& APrice);

    // --- One reservation's lines (statements for the caller to open)
    // The person's line list from TArrangementLinesView (guest below 1) or
    // TArrangementExtraView, ordered by the day's time; ADate invalid = all days.
    // Appends to the statement and criteria without clearing them.
    void SelectForReservation(int AReferenceNumber, int AGuestNumber, const QString& AArrDayStarts, const QDate& ADate,
                              bool AShowPacketArrangementOnSubres);
    void SelectForReservationCopy(int AReferenceNumber, int AGuestNumber);
    void SelectArrExtrasLinesForReservationCopy(int AReferenceNumber, int AGuestNumber);
    void SelectArrExtrasForReferenceNumberGuestNumber(int AReferenceNumber, int AGuestNumber);
    // The person's free lines dated from AFromDate to AToDate, both included.
    void SelectArrExtrasLinesForPeriod(int AReferenceNumber, int AGuestNumber, const QDate& AFromDate,
                                       const QDate& AToDate);
    // The person's free lines dated before AFromDate or after AToDate.
    void SelectArrExtrasLinesOutsidePeriod(int AReferenceNumber, int AGuestNumber, const QDate& AFromDate,
                                           const QDate& AToDate);
    void SelectArrExtrasMinMaxDateForReferenceNumberGuestNumber(int AReferenceNumber, int AGuestNumber);
    void SelectArrPacketlinesForReferenceNumberGuestNumber(int AReferenceNumber, int AGuestNumber, int ALineNumber,
                                                           bool ASortDescending);
    void SelectForArrLineNotesCopy(int AReferenceNumber, int AGuestNumber);
    // Dates invalid = no bound.
    void SelectForArrangementExtrasAllDays(int AReferenceNumber, int AGuestNumber, const QDate& AStartDate,
                                           const QDate& AEndDate, bool AShowPacketLines);
    void SelectForExtras(int AReferenceNumber, int AGuestNumber, const QDate& AStartDate, const QDate& AEndDate,
                         int AWareGroupNumber);
    void SelectForCountExtras(int AReferenceNumber, int AGuestNumber, int AWareGroupNumber);
    void SelectOnlyExtras(int AReferenceNumber, int AGuestNumber, bool AOnlyForOTA, bool AIncludeFromPackage);
    void SelectDate(int AReferenceNumber);
    void SelectAddons(int AReferenceNumber, int AGuestNumber);
    void SelectCountForReservation(int AReferenceNumber);
    static int GetCountForReservation(int AReferenceNumber);
    void SelectForGetArrangementLineNumber(const TArrangementLineData& AParams);
    // -1 when no line matches.
    static int GetArrangementLineNumber(const TArrangementLineData& AParam);
    // Reads the source line on AParams.State; RefNosToChangeCSV must hold numbers.
    void SelectForArrangementMultiResChange(const TArrangementMultiRes& AParams);

    // --- One department's, one table booking's or one day's lines (statements
    // for the caller to open; the statement text is cleared first)
    // The person's lines of the day (every person when AGuestNumber is 0) as the
    // arrangement manager edits them; with APK_DepartmentNumber 0 or more only
    // the lines whose ware is a table-booking ware of that department, or packet
    // lines the department delivers. Dates and times are the stored texts.
    void SelectForArrangementVendrix(int AReferenceNumber, int AGuestNumber, const QDate& ADate,
                                     int APK_DepartmentNumber);
    // The lines sold by a department (only lines with a selling department and a
    // ware group), of one day when ADate ("yyyymmdd") is given, in the day's order.
    void SelectWithDepartment(int AReferenceNumber, int AGuestNumber, int APKDepartment, const QString& ADate);
    // Every column of the person's lines dated the day of AStartDatetime, by time.
    void SelectForTablebookingPlan(int AReferenceNumber, int AGuestNumber, const QDateTime& AStartDatetime,
                                   const QDateTime& AEndDatetime);
    // --- Sums, letters, tickets and link-group times (ArrangementLineFXSums.cpp)
    // An extra to be paid has no room link, a selling department and a price; its
    // amount is TotalPrice. Guest below 0 sums every person, 0 the head only.
    static TCurrency ExtrasCalculate(int AReferenceNumber, int AGuestNumber, bool ASQLServerVersion2016OrNewer);
    static TCurrency ExtrasCalculate(int AReferenceNumber, int AGuestNumber);
    // The same per day: TotalPrice and Date.
    void SelectExtrasPerDate(int AReferenceNumber, int AGuestNumber);
    // A letter's lines within the stay, without internal departments' lines, with
    // the VAT inside Price and TotalPrice at the ware's account rate; ACountry
    // above 0 gives the texts of that language.
    void SelectLetterExtended(int AHotelCustomerNumber, int AReferenceNumber, int AGuestNumber, int ACountry);
    void SelectLetterSum(int AReferenceNumber, int ALinkGroupID, const QDate& ADate);
    static TCurrency GetLetterSum(int AReferenceNumber, int ALinkGroupID, const QDate& ADate);
    // The person's lines of the day ('yyyymmdd') as "time ware text", one a line.
    static QString GetArrangementLineText(int AReferenceNumber, int AGuestNumber, const QString& ADate);
    // The person's ticket lines (ticket printer type 19) from ArrivalDate on.
    void Select4Ticket();
    // The current ticket row into ADataset's fields of the same names.
    void CopyTicket2ReportDataset(TRowSet& ADataset) const;
    void SelectForWareLinkGroupTime(const QString& AReferenceNumberCSV, int AGuestNumber, const QDate& ADate,
                                    const QString& AWareLinkGroupCSV);

    // --- The ware plan's sources (ArrangementLineFXPlans.cpp)
    // Columns Date, WareNumber, WareName, Pieces, the ware group's number, text and
    // sort number, the ware's sort number, FK_DepartmentNumber and DepartmentName.
    void SelectForWarePlan(const TWarePlanSelect& AFilter);
    // The pieces per ware link group and day (Date, WareLinkNumber, Name,
    // SortNumber, Pieces) into ARows, from the procedure ArrangementCalcLinkedWares.
    void OpenBetweenDatesSP(const QDateTime& AStartDate, const QDateTime& AEndDate, int AHotelNumber,
                            bool AUseTimeFields, TWarePlanSearchType ASearchType,
                            const QString& ASearchReferenceNumberCSV, TRowSet& ARows);
    static bool SP_ArrangementCalcLinkedWaresExists();
    // The FB report's lines of wares in a ware link group: GuestNumber 0 and
    // PacketLine 1 for a room-bound line; the room "-1" admits the reservations
    // without a room.
    void SelectForFBReport(const QDateTime& AFromDate, const QDateTime& AToDate, const QString& AHotelNumbersStr,
                           const QString& AReservationStatusStr, const QString& ARoomNumberCSV,
                           const QString& AWareLinkGroupCSV);
    // The lines to be brought to the rooms on the days (Dato), of reservations not
    // cancelled and no no-show; the head counts the line's pieces and its room
    // line's persons, a person its own share and persons.
    void SelectForRoomService(const TRoomServiceSelect& AFilter);
    static QString RoomServiceOrderSQL(TRoomServiceOrder AOrder);
    // The rows of the procedure WareStatReport for the hotels and days.
    void SelectForWareStatReport(const QString& AHotelNumberCSV, const QDateTime& AFromDate, const QDateTime& AToDate,
                                 TRowSet& ARows);
    // The criterion of the reservations searched for: those listed (wpstRef) or
    // the sub-reservations of the listed main courses (wpstMainCourseRef).
    static QString SearchReferencesSQL(TWarePlanSearchType ASearchType, const QString& AReferences,
                                       const QString& AColumn);

private:
    // The statement of OpenBetweenDates and SelectForBanketPlan under AMethod's
    // origin comment; AStatusCriterion is the reservations' status rule.
    void ComposeBetweenDates(const QString& AMethod, const QDateTime& AStartDate, const QDateTime& AEndDate,
                             const QString& AStatusCriterion, bool AUseWareGroups, const QString& AItems,
                             const QString& AHotelNumbersCSV, const QString& AWareTypes, bool ADepartureTimeRequired,
                             int AReferenceNumber, bool ASearchMainCourseReference);

    bool FindBy(const QString& AFields, const QVariantList& AValues);
};

} // namespace vendrix
