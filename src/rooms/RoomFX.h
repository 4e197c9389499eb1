#pragma once
// The rooms (table Rooms): the selections a room list, plan or report composes
// before it opens the query, the lookups of one room by its id or its visible
// number, the room counts, the lookup columns of the room grids and a room's
// sub-types. Two numbers name a room: the id RoomNumber, which every other table
// stores, and the visible Number, unique within a hotel. Comma lists reach a
// statement only as the numbers they hold.
//
// Shared() is the process-wide list of every room, ordered by hotel and visible
// number, one per default state: the GUI thread's, and one of its own for any
// other thread. The lookups that work on it never query the database, so a room
// made after it was opened is found after ReloadShared().

#include "customers/services/OwnerSettlementService.h"
#include "rooms/RoomTL.h"
#include "schema/fx/BaseRoomsFX.h"
#include "types/ReportOwnerReservation.h"
#include "types/SalesStatus.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace vendrix {

class TDataSet;
class TExtQuery;

// A guest of a booking line; reference -666 for none.
struct TRoomGuest {
    int ReferenceNumber = -666;
    int GuestNumber = 0;
    int LineNumber = 0;
};

// A booked period of a room family (merged lines, cut by occupation markers).
struct TRoomPeriod {
    QDateTime StartDate;
    QDateTime EndDate;
};

// One item of a room's sub-type check list: its text, its sub-type and whether
// it is ticked.
struct TSubTypeItem {
    QString Text;
    int SubTypeNumber = 0;
    bool Checked = false;
};

// The long-stay occupancy grid: one column per bucket of the period (a day, an
// ISO week or a month, labelled "D" and the bucket), one row per room; a cell
// holds "reference/guest" of the one person booked in the room in that bucket,
// the number of persons when there are more, and is empty when there is none.
struct TLongstayRow {
    int RoomNumber = 0;
    int Number = 0;
    int RoomTypeNumber = 0;
    QString Type;
    QStringList Cells;
};
struct TLongstayGrid {
    QStringList Buckets;
    std::vector<TLongstayRow> Rows;
};

class TRoomFX : public TBaseRoomsFX {
public:
    explicit TRoomFX(TDbState* AState = nullptr);

    // The shared room list of the calling thread's default state.
    static TRoomFX& Shared();
    // Reads the shared list of this thread again, whole.
    static void ReloadShared();
    // Writes a value this process stored for a room into the calling thread's
    // shared list, so its screens see it without a reload.
    static void ChangeSharedRow(int ARoomId, const QString& AFieldName, const QVariant& AValue);

    // Selections.
    void SelectAllRooms();
    void SelectAddress();
    void SelectWithType();
    void SelectWithType(const QString& AHotelNumber);
    void SelectWithTypeOrderByMasterSub();
    void SelectType(int ARoomNumber);
    void SelectRoomTypeText(const QString& ARoomType);
    void SelectCountPerRoomType();
    void SelectByNumber(const QString& ANumberCSV);
    void SelectByStartRoomNumber(int AStartRoomNumber);
    void SelectMinMaxNumber(int AMinNumber, int AMaxNumber);
    // Only rooms of the hotels the user may log into; the SELECT set before ends
    // with the Rooms table.
    void SelectByLoginHotels(int AUseriDNumber);
    // A negative hotel removes every condition; otherwise the one condition is the
    // hotel or no hotel.
    void SelectHotelNumber(int AHotelNumber, const QString& AAlias = QStringLiteral("Rooms"));
    // The rooms of the listed hotels, a room of no hotel counting as hotel 0.
    void SelectHotelNumber(const QString& AHotelNumber, const QString& AAlias = QStringLiteral("Rooms"));
    void SelectHotelNumber(const QString& AHotelNumberCSV, const QString& ARoomTypeCSV, const QString& AAlias);
    void SelectHotelNumber(int AHotelNumber, const QString& ARoomTypeCSV, const QString& AAlias);
    void OrderByNumber();
    void OrderByHotelNumberNumber();
    void SelectWithAllocationProfile(int AAllocationProfile, int ATopLimit);

    // One room.
    static int GetRoomIDFromRoomNumber(int ARoomNumber, int AHotelNumber);
    static int GetRoomNumberFromRoomID(int ARoomNumberPrimaryKey);
    QString GetRoomNumberID(int ARoomNumberID);
    static int GetHotelNumber(int ARoomNumber);
    int GetHotelNumberFromRoomID(int ARoomNumberID);
    static int GetRoomTypeNumber(int ARoomID);
    int RoomTypeNumber(int ARoomNumberID);
    static QString GetRoomType(int ARoomNumber);
    int GetFirstNumber(int AHotelNumber);
    static int GetMaxRoomNumber(int AHotelNumber);
    static bool HasInternet(int ARoomID);
    // True also when the room cannot be read.
    static bool DoCharge(int ARoomID);
    // The shared list on the profile's first room; none without one.
    static TRoomFX* FirstRoomInAllocationProfile(int AAllocationProfileNumber);
    // False when the statement fails.
    static bool SetNote(TDbState* AState, int ARoomNumber, const QString& ANote);
    // The room's power meter status (ELECTRICITY) on AState; false when no room has the id.
    static bool SetElectricity(TDbState* AState, int ARoomId, double AReading);
    // What the room manager asks of the stored rooms: whether an id is taken,
    // the highest id, the allocation profiles holding the room, and the booking
    // lines on it (every line, or only guests' with a reference above 0).
    static bool RoomIdExists(int ARoomId);
    static int GetMaxRoomId();
    static int CountAllocationProfileLinks(int ARoomId);
    static int CountBookingLines(int ARoomId, bool AWithMarkers);

    // The owners and settlement terms of the rooms (only those with an owner when
    // AOnlyWithOwner), restricted to the listed rooms and hotels when the lists
    // are not empty; the writer stores them in the caller's state, an owner of 0
    // as none.
    static std::vector<TOwnerSettlementRoom> SelectOwnerSettlement(bool AOnlyWithOwner, const QString& ARoomNumbers,
                                                                   const QString& AHotelNumbers);
    static void SaveOwnerSettlement(TDbState* AState, const std::vector<TOwnerSettlementRoom>& ARooms);

    // Owner rooms (RoomFXOwners.cpp): rooms a customer owns (CustomerNumber
    // above 0) and their winter rules. ARoomNumbers are comma lists of visible
    // numbers; periods are arrival and departure moments, winters their first
    // and last day.
    void SelectWithOwnerRoom(TReportOwnerReservation AOwnerRooms);
    // A hotel of 0 or more: its rooms and those of no hotel; below 0 any.
    static bool GetAnyOwnerRooms(int AHotelNumber);
    static bool OwnerSettlementEnabled();
    void SelectRoomsByOwnerOrRoomNumbers(int ACustNo, const QString& ARoomNumbers);
    void SelectRoomsAssignedToOtherCustomers(int ACustNo, const QString& ARoomNumbers);
    // The rooms of the type free for the stay that a winter stay may have under
    // the winter rules, with their latest earlier guest departure and whether
    // a five-week block of the winter is booked already.
    void SelectWithOwnerSettlement(int ARoomTypeNumber, int ALineNumber, const QDateTime& AArrival,
                                   const QDateTime& ADeparture, const QDate& AWinterStart, const QDate& AWinterEnd,
                                   bool AReservationIsInWinterPeriod);
    static bool RoomViolatesOwnerSettlementRules(int ARoomNumber, int ALineNumber, const QDateTime& AArrival,
                                                 const QDateTime& ADeparture, const QDate& AWinterStart,
                                                 const QDate& AWinterEnd, bool AReservationIsInWinterPeriod);

    // Counts.
    static int NumberOfRooms(int AHotelNumber, TShowRoomOption AShowMode);
    static int NumberOfRooms(const QString& AHotelNumber);
    static int NumberOfRooms(const QString& AHotelNumber, TShowRoomOption AShowMode);
    static int NumberOfRoomsByRoomType(const QString& ARoomTypes, const QString& AHotelNumberStr,
                                       TShowRoomOption AShowMode);

    // Lookup columns of the room grids.
    void AddHotelLookupField(TDataSet* ADataSet);
    void AddOwnerSettlementTypeLookupField(TDataSet* ADataSet);

    // The current room's sub-types.
    bool SubTypesMatch(const QList<TSubTypeItem>& ACheckListBox, TBooleanFunction ABooleanFunction);
    bool UpdateSubTypes(const QList<TSubTypeItem>& ACheckListBox, const QString& ASubtypesStr);

    // Parent and child rooms (RoomFXFamilies.cpp). A family is a parent room and
    // the rooms whose ParentRoomNumber is its id; its lines are those that are no
    // day use and overlap the period, both ends included.
    void SelectOnlyRooms();
    void SelectOnlyBeds();
    void SelectAllParentRooms();
    void SelectChilds(int ARoomID);
    void SelectParentRoomIDs(const QString& ARoomNumberCSV);
    void SelectParentRooms(int AHotelNumber);
    void SelectPossibleChilds(int AHotelNumber);
    void SelectReservedRoomsWithSameParent(int ARoomNumberID, const QDateTime& AStartDate, const QDateTime& AEndDate,
                                           bool AIsParentRoom, TSubRoomSearchOption ASubRoomSearch);
    void SelectMinMaxDatesOnReservedRoomsWithSameParent(int ARoomNumberID, const QDateTime& AStartDate,
                                                        const QDateTime& AEndDate, bool AIsParentRoom);
    void SelectOccupiedWithinPeriod(int ARoomNumberID, const QDateTime& AStartDate, const QDateTime& AEndDate,
                                    bool AIsParentRoom);
    // 0 for a room without parent, -1 for a room that does not exist.
    static int GetParentRoomID(int ARoomNumberID, TDbState* AState = nullptr);
    static bool HasChilds(int ARoomNumberID, TDbState* AState = nullptr);
    static std::unique_ptr<TRoomFX> GetParentRooms(const QString& ARoomNumberCSV);
    static TRoomDataList GetChildList(int ARoomNumber);
    static QList<int> GetChildNumber(int ARoomNumber);
    static QList<int> GetChildRoomNumber(int ARoomNumber);
    static QString GetChildNumbersCSV(int ARoomNumber, const QString& ADelimiter);
    // The family reads below read on AState when given (a unit of work sees its own
    // blocks), else on the shared read state.
    static bool ExistsOtherRoomsWithSameParent(int ARoomNumberID, const QDateTime& AStartDate,
                                               const QDateTime& AEndDate, TSubRoomSearchOption ASubRoomSearch,
                                               TDbState* AState = nullptr);
    static bool ExistsOtherReservedRoomsWithSameParent(int ARoomNumberID, const QDateTime& AStartDate,
                                                       const QDateTime& AEndDate, TDbState* AState = nullptr);
    static bool ExistsOtherOOORoomsWithSameParent(int ARoomNumberID, const QDateTime& AStartDate,
                                                  const QDateTime& AEndDate, TDbState* AState = nullptr);
    // Both dates become invalid (0) when no line matches.
    static void GetMinMaxDatesSameParent(int ARoomNumberID, QDateTime& AStartDate, QDateTime& AEndDate,
                                         bool AIsParentRoom, TDbState* AState = nullptr);
    static std::vector<TRoomPeriod> GetPeriodsWithSameParent(int ARoomNumberID, const QDateTime& AStartDate,
                                                             const QDateTime& AEndDate, bool AIsParentRoom,
                                                             TDbState* AState = nullptr);
    static bool ExistsOccupiedParentRoom(int ARoomID, const QDate& ADate, TDbState* AState = nullptr);
    static int GetNumberOfOccupiedRoomsInParentRoom(int AParentRoomID, const QDate& ADate, TDbState* AState = nullptr);
    // Whether a day of the stay has no occupied child; those days are added.
    static bool isParentRoomEmpty(int AParentRoomID, const QDateTime& AArrivalDate, const QDateTime& ADepartureDate,
                                  QList<QDateTime>& AEmptyDates);
    static int GetReservationGroupForParentRoom(int ARoomID, const QDateTime& AArrivalDate,
                                                const QDateTime& ADepartureDate);
    static int GetReservationGroupForRoom(int ARoomID, const QDateTime& AArrivalDate, const QDateTime& ADepartureDate);
    static bool IsReservationGroupMatchingParentRoom(int AResGroup, int AParentRoomID, int ARoomID,
                                                     const QDateTime& AArrivalDate, const QDateTime& ADepartureDate);
    static bool IsReservationGroupMatchingRoom(int AResGroup, int ARoomID, const QDateTime& AArrivalDate,
                                               const QDateTime& ADepartureDate);

    // Clean status (RoomFXCleanStatus.cpp). ChangeCleanStatus writes the room and
    // its log row under a savepoint of the caller's unit of work; the shared row and
    // the global log change only when that unit commits (and not at all when it
    // rolls back). A lock time-out, or a room that no row holds, answers false with
    // nothing changed.
    static bool ChangeCleanStatus(TDbState* AState, int ARoomNumber, TCleaningStatus ACleanStatus);
    static TCleaningStatus GetCleanStatus(TDbState* AState, int ARoomNumber);
    static TCleaningStatus CalculateCleanStatus(TDbState* AState, int ARoomNumber, const QDateTime& ADate);
    static void UpdateCleanStatusDirty(TDbState* AState, const QDateTime& ADateTime);
    static void UpdateCleanStatusPickup(TDbState* AState, const QDateTime& ADateTime);
    static void IncLeaveRoomCount(TDbState* AState, int ARoomNumber);
    static void IncParentLeaveRoomCount(TDbState* AState, int ARoomNumber);
    void SelectByCleaningStatus(TCleaningStatus ACleanStatus);
    void SelectCountPerCleanStatus(int AHotelNumber, const QString& ARoomTypeCSV);
    void SelectInhouseCountPerCleanStatus(int AHotelNumber, const QString& ARoomTypeCSV, const QDate& ADate);
    void SelectWithCleaningTodo(const QDate& ADate, int AHotelNumber, bool AGroupByState);
    void SelectRoomsWithWareCleanStatus(const QDate& ADate);
    void SelectWithStayCleanInterval();

    // Out of order and out for service (RoomFXOutOfOrder.cpp): booking lines of
    // the markers 0 and -2. Of several lines the lowest line number is reported.
    QDateTime OutOfOrderUntilDate();
    QDateTime InOrderUntilDate();
    static int IsRoomOutOfOrder(int ARoomNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                                QDateTime& ADisabledArrival, QDateTime& ADisabledDeparture, QString& ANote);
    static int IsRoomOutForService(int ARoomNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                                   QDateTime& ADisabledArrival, QDateTime& ADisabledDeparture, QString& ANote);
    static bool IsRoomOutOfOrder(int ARoomNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                                 int& ALineNumber, QString& ANote);
    static bool IsRoomOutForService(int ARoomNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                                    int& ALineNumber, QString& ANote);
    static QString GetOutOfOrderNote(int ARoomNumber, const QDateTime& AStartDateTime, const QDateTime& AEndDateTime);
    static QString GetOutForServiceNote(int ARoomNumber, const QDateTime& AStartDateTime,
                                        const QDateTime& AEndDateTime);
    void SelectOOORoomsOnDeparture(const QDate& ADate);
    void SelectCountPerRoomTypeOfRoomsOutOfOrderService(int AHotelNumber, const QString& ARoomTypeCSV,
                                                        const QDate& ADate, bool AGroupByCleanStatus);
    // Runs the reservations' procedure; raises while it is not installed.
    static void SetOutOfOrderRoomAllFuture(TDbState* AState, int ARoomNumber);

    // Double booking.
    static bool CanDoubleBook(int ARoomID);

    // Room checks (RoomFXFinding.cpp). A line blocks a room for a period it
    // overlaps; the line being placed (ALineNumber) never blocks.
    static bool IsRoomAvailable(int ARoomNumber, int ALineNumber, const QDateTime& AArrival,
                                const QDateTime& ADeparture, TRoomNotAvailableReason& ANotAvailableReason);
    // The line's own room.
    static bool IsRoomAvailable(int ALineNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                                TRoomNotAvailableReason& ANotAvailableReason);
    // The first line that blocks the room, out-for-service lines never; without
    // AVendrixEnabled an out-of-house guest blocks too.
    static bool FindBlockingReservation(int ARoomNumber, int ALineNumber, const QDateTime& AArrival,
                                        const QDateTime& ADeparture, bool AVendrixEnabled, int& AOutReferenceNumber,
                                        int& AOutGuestNumber, int& AOutRoomNumber, int& AOutLineNumber,
                                        QDateTime& AOutArrival, QDateTime& AOutDeparture);
    // An in-house guest past departure still in the room, its children or its
    // root room; reference -666 when there is none.
    static TRoomGuest IsRoomDeparting(int ARoomNumberID, int ALineNumber, const QDate& ADateTime);
    static bool IsRoomInhouse(int ARoomNumberID, int ALineNumber, const QDate& ADateTime);
    // Opens the instance on every room (of the hotel when AHotelNumber is 0 or
    // more) that no booking holds at the arrival, with its MaxPax and, as
    // AvailToDate, the start of its next booking line. Always true.
    bool GetAllAvailableRooms(const QDateTime& AArrivalDateTime, int AHotelNumber);
    void SelectRoomsAvailableInPeriod(const QDate& AArrivalDate, const QDate& ADepartureDate, int AHotelCustomerNumber,
                                      const QString& ARoomTypeCSV);
    void SelectNumberOfReservationsOnRoom(int ARoomNumber, const QDate& ADate);
    void SelectNumberOfReservationsWithStatusOnRoom(int ARoomNumber, const QDate& ADate, int AStatus);
    static int GetNumberOfInhouseReservationsOnRoom(int ARoomNumber, const QDate& ADate);
    // The first free room of the request in its order (one statement per number
    // range); a range that passes the hotel's highest number goes on from its
    // lowest. False, with RoomNumber 0, when none is free.
    static bool GetAvailableRoom(int& ARoomNumber, const TGetAvailableRoomRec& AGetAvailableRoomRec);

    // Sales status (RoomFXSalesStatus.cpp): the morning (the night that ends on
    // the day) and the evening (the night that starts on it) of the room, with
    // AIncludeNotes the bookings' reservation notes appended to the note texts.
    // Always true.
    static bool GetSalesStatus(const QDateTime& ADate, bool AIncludeNotes, int ARoomNumber,
                               TSalesStatus& AStatusMorning, TSalesStatus& AStatusEvening, QString& AEveningNote1,
                               QString& AEveningNote2, QString& AEveningNote3, QString& AMorningNote1,
                               QString& AMorningNote2, QString& AMorningNote3);

    // Plans, keys and interface selections (RoomFXPlans.cpp).
    // Rooms with their type, sector and cleaning station names, master and sub
    // numbers and sub-type texts (RoomSubTypeText); with a sub-type list a room
    // once for every listed sub-type it has; of the hotel (or of none) for a hotel
    // of 0 or more; by master and sub number.
    void SelectForRoomNumberPlan(int AHotelNumber, const QString& ASubTypeCSV);
    // The out-of-order and out-for-service lines of the types in the period
    // (the procedure GetOutOfOrder).
    void SelectForInUsePlan(const QString& ARoomTypeCSV, const QDateTime& AStartDate, const QDateTime& AEndDate);
    // The grid from one read of the lines of reservations below status 6: with a
    // room type list the rooms of those types, else with a hotel customer number
    // above 0 that hotel's rooms, else every room; by visible number.
    static TLongstayGrid SelectForLongstay(const QDateTime& AArrivalDate, const QDateTime& ADepartureDate,
                                           int AHotelCustomerNumber, const QString& ARoomTypeCSV,
                                           TRoomNumberPlanFrequence AFrequence);
    // The label of a day's bucket: "D" and yyyy-dd-MM, the ISO week-year and week
    // ("D2025-01" for 30 December 2024) or yyyy-MM.
    static QString LongstayBucket(const QDate& ADate, TRoomNumberPlanFrequence AFrequence);
    // The maintenance view of the rooms on a date: owner and sector names, and for
    // pqOOO and pqOFS the newest marker line on the date (IsOOO/IsOFS, 0 none)
    // with its note (OOONote/OFSNote).
    void SelectForMC(int AHotelNumber, const QDate& ADate, const TPreparedQueries& ALoadQueries);
    // The rooms a summer-house portal requestor has aliases for, with their
    // addresses; the rooms' descriptions per translated language.
    void SelectForSummerHousePortalOTA(int AOTARequestorId);
    void SelectDescrForSummerHousePortalOTA(int ARoomNumber);
    // Key systems.
    void SelectKeySystem(int ARoomID);
    // The room's key system's number; without one the hotel's hsKeySystem.
    static int GetKeySystem(int ARoomID, int ACustomerNumber);
    static bool KeySystemExists(int AKeySystemID);
    // False for a room that does not exist.
    static bool HasKeyPuncher(int ARoomID);
    static bool KeyPuncherIsSet(int ARoomID);
    // In the hotel for a number of 0 or more.
    static bool RoomsWithKeyPuncherExist(int AHotelNumber);
    // Puts the room of the hotel with the visible number on the booking line, or
    // none for a number below 1; a number no room of the hotel has is refused
    // (false, the line unchanged).
    static bool ChangeVisibleRoomNumber(TDbState* AState, int AVisibleRoomNumber, int AHotelNumber, int ALineNumber);

private:
    void AddFamilyPeriodFilter(int ARoomNumberID, const QDateTime& AStartDate, const QDateTime& AEndDate,
                               bool AIsParentRoom);
    void AddReservedLineJoins(TSubRoomSearchOption ASubRoomSearch);
    QDateTime OutOfOrderStatus(const QString& ASql);
    static int FindAvailableRoom(const TGetAvailableRoomRec& AQuery);
    QString AddMasterSubNumberColumns(const QString& AAlias) const;
    QList<int> CurrentSubTypes();
};

} // namespace vendrix
