#pragma once
// The allotments (table Allotments): blocks of rooms a hotel holds per room type
// and date for the customers linked to them, their selections and the operations
// that change them or ask the database about them. Dates of the table are
// 'yyyymmdd' texts; EndDate NULL is an open end; MarkAsDeleted not NULL marks an
// allotment deleted. The rooms held per room type and date are the allotment
// lines (AllotmentLineFX.h), the booked ones are counted by the rule of
// procedures/AllotmentBookedRooms.h. Hotel lists reach a statement only as the
// numbers they hold (CheckedNumberList).
//
// An allotment overlaps a period when it starts on or before the period's end
// and ends on or after its start or has no end (SelectAllHotels, GroupOverlap).

#include "core/Dialog.h"
#include "core/SystemCL.h"
#include "rooms/RoomTL.h"
#include "schema/fx/BaseAllotmentsFX.h"

#include <QDate>
#include <QString>
#include <memory>

namespace vendrix {

class TAllotmentFX : public TBaseAllotmentsFX {
public:
    explicit TAllotmentFX(TDbState* AState = nullptr);

    // Every allotment, deleted ones included, opened once per thread.
    static TAllotmentFX& Shared();
    // Locates the allotment in the open rows.
    bool Find(int AAllotmentNumber);
    // The StartDate and EndDate of the current row as days; invalid when empty.
    QDate StartDateValue() const;
    QDate EndDateValue() const;

    // --- Selections
    // Every allotment: with AIncludeStartAndEnd its columns by name, else "*".
    void SelectWithStartEndDate(bool AIncludeStartAndEnd);
    void SelectNotDeleted();
    void SelectActive();
    // A negative hotel selects every hotel.
    void SelectHotelNumber(int AHotelNumber, bool AIncludeStartAndEnd, bool AOnlyActive);
    // The allotments linked to a hotel of the list (empty: every allotment);
    // AOnlyActive leaves out the deleted ones.
    void SelectHotelNumberStr(const QString& AHotelNumberStr, bool AIncludeStartAndEnd, bool AOnlyActive);
    // The live allotments of the hotels whose lines hold rooms in the period.
    void SelectWithPeriod(const QDate& AStartDate, const QDate& AEndDate, const QString& AHotelNumberStr);
    // -4: every hotel.
    void SelectWithPeriod(const QDate& AStartDate, const QDate& AEndDate, int AHotelNumber);
    // The live allotments overlapping the period, one row per linked hotel.
    void SelectAllHotels(const QDate& AStartDate, const QDate& AEndDate);
    // The allotment search: AVisibleFields is ";Name;StartDate;..." (empty: all).
    void SelectForSearch(const QString& AHotelNumberList, bool AShowMarkAsDeleted, bool AShowExpired,
                         const QString& ASearchStr, const QString& AVisibleFields, bool AAllowWildcards);
    // The current allotments of a hotel, CHOSEN 1 where the customer is linked.
    void SelectCustomerAllotments(int ACustomerNumber, int AHotelNumber);
    // Only the current allotments of the hotel the customer is linked to.
    void SelectCheckedAllotments(int ACustomerNumber, int AHotelNumber);
    // Every hotel, Checked not NULL where the allotment has lines of its room types.
    void SelectWithHotelsChecked(int AAllotmentNumber);

    // One row per allotment line of the period, ordered by allotment name, date,
    // hotel name and room type order: HotelName, AllotmentName, Description,
    // AllotmentDateStamp, StartDate, EndDate, ReleaseDays, Day, Week (ISO), Month
    // (names in the user's language), AllotmentNumber, Available, Booked,
    // InitialCount, TotalChange, Total, Type, RoomTypeNumber, HotelNumber,
    // LeadDays. Available is Total less Booked from the business date plus the
    // release days on, AvailBeforeRelease before. Empty lists select everything;
    // ACustomerNumber above 0 only the allotments linked to that customer.
    static std::shared_ptr<TRowSet> SelectForAllotmentAmendedReport(const QDate& AStartDate, const QDate& AEndDate,
                                                                    const QString& AHotelNumberCSV,
                                                                    const QString& AAllotmentNumberCSV,
                                                                    const QString& ARoomTypeNumberCSV,
                                                                    int ACustomerNumber);

    // --- Lookups
    static bool Exists(const QString& AAllotmentName);
    static bool IsGroupProduct(int AProductNumber);
    static int GetGroupProductNumber(int AAllotmentNumber);
    static int GetProjectCodeNumber(int AAllotmentNumber);
    static void GetStartAndEndDate(int AAllotmentNumber, QDate& AStartDate, QDate& AEndDate);
    // Another allotment of the same group product overlapping the period; its name.
    static bool GroupOverlap(int AAllotmentNumber, int AGroupProduct, const QDate& AFromDate, const QDate& AToDate,
                             QString& AAllotmentName);
    // Up to ten reservations whose head has not checked out and is neither
    // cancelled nor a no-show, by reference number, "..." after the tenth.
    static bool AllotmentUsedInReservations(int AAllotmentNumber, QString& AListOfReservations);

    // --- Operations, on the caller's state inside its transaction
    // The lines of the release window (the system date and ReleaseDays - 1 days
    // after it) are set to hold exactly their booked rooms.
    void ReleaseAllotment(TDbState* AState, int AAllotmentNumber, const QDate& ASystemDate);
    // The lines dated after ADate go.
    static void DeleteAllotmentLinesFromDate(TDbState* AState, int AAllotmentNumber, const QDate& ADate);
    static void UpdateStartAndEndDate(TDbState* AState, int AAllotmentNumber, QDate& AStartDate, QDate& AEndDate);
    // False when the procedure met a lock time-out; other failures raise.
    static bool Modify(TDbState* AState, int AAllotmentNumber, const QDate& AStartDate, const QDate& AEndDate,
                       int ARoomTypeNumber);
    // On the default state: obNone (no line), obType (enough free rooms) or
    // obTotal (overbooked).
    static TOverBookType CheckForOverbookingOnAllotment(int AAllotmentNumber, int ARoomTypeNumber,
                                                        const QDate& AStartDate, const QDate& AEndDate,
                                                        int AWantedRooms);
    static void ClearAllotmentWhenChangingHotel(TDbState* AState, int AHotelNumber, int AAllotmentNumber);
    static void CopyDayToPeriod(TDbState* AState, int AAllotmentNumber, int AHotelCustomerNumber,
                                const QDate& ASourceDate, const QDate& ADestStartDate, const QDate& ADestEndDate);
    static void CopyRoomTypeToPeriod(TDbState* AState, int AAllotmentNumber, int ARoomTypeNumber,
                                     const QDate& ASourceDate, const QDate& ADestStartDate, const QDate& ADestEndDate);
    static void CopyWeekToPeriod(TDbState* AState, int AAllotmentNumber, int AHotelCustomerNumber,
                                 const QDate& ASourceMonday, const QDate& ADestStartDate, const QDate& ADestEndDate);
    // On AState, inside its transaction; without a state in short units of work
    // of its own, a batch of allotments each, until none is left.
    static TDeleteInfo DeleteOldAllotments(TDbState* AState, TProgramPart ADeletedBy);
};

} // namespace vendrix
