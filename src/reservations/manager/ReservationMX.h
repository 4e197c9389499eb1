#pragma once
// The reservation manager: the stored rows of one reservation (head, persons,
// their room-line links, room lines, notes, addresses and hall lines), read with
// or without the reservation lock, changed one value at a time with their prices
// kept right, validated and written back in the caller's unit of work. It works
// on the business queries of the rows directly, not on the in-memory reservation.
//
// A caller that changes a reservation keeps this order:
//   1. declare a TReservationLocks scope, then take a named state without
//      beginning its unit of work (TXStateGuard with AStartTransaction false);
//      the scope ends after the unit, so the locks never outlive it, whether it
//      is committed, rolled back or left by an exception;
//   2. LoadData, which takes the lock and then begins the unit (or LoadDataNoLock
//      with sthRowLock in a unit already begun);
//   3. position the rows and change them through the Set... operations;
//   4. ApplyData;
//   5. further writes in the same unit (UpdateArrangement);
//   6. commit or roll back the unit.
// Where the engine has one writer (SQLite) a lock cannot be taken while the
// thread's unit of work holds it: LoadData on a unit already begun is refused
// there.
// Nothing is written by a load or a change; ApplyData writes and never commits.
// A load that failed is logged and answers false, and a manager whose last load
// failed refuses ApplyData. One thread uses a manager.

#include "data/SqlTypes.h"
#include "data/framework/BaseMX.h"
#include "reservations/ReservationFX.h"
#include "reservations/selections/ReservationSearchTL.h"
#include "search/framework/BaseSearchMX.h"

#include <QDateTime>
#include <memory>

namespace vendrix {

class TBaseReservationConferenceLineFX;
class TReservationAddressFX;
class TReservationLocks;
class TReservationMainFX;
class TReservationNoteFX;
class TReservationRoomLineFX;
class TReservationRoomLineXTabFX;

// What a safe change of a booked arrival time came to.
enum TSaveModifyArrivalTimeState { smatsOK, smatsReservationLocked, smatsNotAvailable };
// A stay within one day, or one that leaves after the day-room time.
enum TDayRoom { drNotDayRooom, drIsDayRoom, drIsDayRoomOnDepartureDate };
// Why a reservation cannot move to another hotel.
enum TMoveResToHotelPossibleResult { mrrPossible, mrrMainRes, mrrStatus, mrrCreditCard, mrrTransactions, mrrHalls };

class TReservationMX : public TBaseSearchMX {
public:
    // The arrival of the room line moves to the time of day of ANewArrivalTime
    // (its date stays), on the line and its person, in AState's unit of work,
    // while this holds the person's lock: refused when somebody else holds it, or
    // when the room is not free from the new arrival to the line's departure. The
    // lock goes at the end, also when a write raises. ALockTaken: the caller took
    // the person's lock before its unit of work began (where the engine has one
    // writer it cannot be taken inside), and lets it go itself.
    static TSaveModifyArrivalTimeState SafeModifyArrivalTime(TDbState* AState, int ALineNumber,
                                                             const QDateTime& ANewArrivalTime, bool ALockTaken = false);

    // ------------------------------------------------------------ on the stored rows
    // Takes the room off the stored line and recomputes the room's family
    // blocks ("reservations: occupancy recalculation") in one unit of work of its
    // own, under the person's lock: committed only when both succeeded, the lock
    // let go with the unit. deReservationLocked when somebody else holds the
    // person, or the database's lock request timed out; deOccupiedFailed when
    // the blocks could not be recomputed (the room stays on the line).
    static TDeallocateStatus Deallocate(int AReferenceNumber, int AGuestNumber, int ALineNumber);
    // Guest 1 takes guest 2's room line and guest 2 guest 1's; each hands its
    // paying adults (when 2 or more) to another guest of its line first. False,
    // with the links as they were, when a hand-over finds nobody to take them.
    // Writes in AState's unit of work.
    static bool SwapLineNumbers(TDbState* AState, int AReferenceNumber, int AGuestNumber1, int AGuestNumber2);
    // The no-credit payment ware (AValue) or none on the addresses linked to the
    // customer on in-house and future reservations; the number of rows changed,
    // 0 when nothing could be written.
    static int SetNoCredit(TDbState* AState, int ACustomerPk, bool AValue);
    static TDayRoom IsDayRoom(const QDateTime& AArrival, const QDateTime& ADeparture,
                              const QDateTime& ADayRoomLaterThanTime);
    // Every guest on the guest's room line has a status of the set (a guest
    // alone: true; no line: false).
    static bool IsAllSameStatusWithinRoomline(int AReferenceNumber, int AGuestNumber,
                                              TReservationStatusSet AStatusList);
    // Some other guest (with AExcludeGuest) on the guest's line has a status of
    // the set; false for a line of fewer than two guests.
    static bool IsExistsStatusWithinRoomline(int AReferenceNumber, int AGuestNumber, TReservationStatusSet AStatusList,
                                             bool AExcludeGuest);
    static TMoveResToHotelPossibleResult MoveReservationToHotelPossible(TDbState* AState, int AReferenceNumber,
                                                                        int AGuestNumber, int AHotelNumber,
                                                                        TReservationStatus AStatus);
    // Always true: no payment rule is kept for it.
    static bool IsReservationPaid(int AReferenceNumber, int AGuestNumber, const QString& APaymentMethods);
    // ------------------------------------------------------------ hall lines and tables
    // (ReservationMXHalls.cpp) Each works in AXState's unit of work and never commits.
    // A new hall line of the hall with that screen number, AStart to AEnd; an end
    // whose time of day is before the conference day's start (AConferenceDayStarts,
    // "hh:mm") moves a day later, as does such a start. The new line's number; 0
    // when no such hall exists. Raises when the hall is not free (nothing written).
    static int CreateNewHallLine(TDbState* AXState, int AReferenceNumber, int AGuestNumber, int AScrHallNumber,
                                 int APax, const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                 const QString& AConferenceDayStarts, int AHallLineLinkNumber);
    // The reservation's hall lines with a product and no typed price priced again,
    // a time before the day's start (AArrDayStarts, "hh:mm") counting for the day
    // before.
    static void RecalcHallPrices(TDbState* AXState, int AReferenceNumber, const QString& AArrDayStarts);
    // As RecalcHallPrices; nothing on the main reservation of a group.
    static void HallPricesRecalc(TDbState* AXState, int AReferenceNumber, const QDateTime& AArrDayStarts);
    // Seats the table line ALine (and the reservation's bowling lanes with a
    // bowling table); a reservation of tables only goes in house with its received
    // deposits moved to its folio, its deposit follow-ups cancelled and the fee
    // charged. False (nothing done) for a reference below 0 or a reservation
    // that is out of house, cancelled, a no-show or has no status.
    static bool CheckInTable(TDbState* AState, int& AReference, int ALine, const QDateTime& AStart,
                             const QDateTime& AEnd);

    // ------------------------------------------------------------ new numbers, copies, lookups
    // (ReservationMXCopies.cpp)
    // Copies the reservation (AWholeGroup: all of it; else the guest's row, or all
    // of it for guest 0) to a new reservation number on the server, in AXState's
    // unit of work: its addresses and lines take the first numbers of blocks drawn
    // from their series, the reference number is ANewReferenceNumber when given,
    // else drawn for the hotel (AHotelNumber; -1: the old reservation's, or 0 for
    // a given number). Empty on success, else the error text.
    static QString GiveResNewNumber(TDbState* AXState, int AOldReferenceNumber, int AOldGuestNumber,
                                    int& ANewReferenceNumber, int& ANewGuestNumber, bool AWholeGroup, int AHotelNumber);
    // Copies the whole reservation into the copy target ADatabaseName, its
    // addresses, room and hall lines and reference number drawn here.
    static bool CopyReservationToDB(TDbState* AXState, const QString& ADatabaseName, int AReferenceNumber,
                                    int AUserIDNumber, TReservationNumber& AReservationNumber);
    // With hsBookMixedResourcesEnabled the hotel of the booked room type, else the
    // reservation's.
    static int GetHotelNumber(int AReferenceNumber, int AGuestNumber);
    static int GetHotelCustomerNumber(int AReferenceNumber, int AGuestNumber);
    // The hotel of the room type the person's line books; 0 and AAnyRecords false
    // without a line.
    static int GetHotelNumberFromRoom(int AReferenceNumber, int AGuestNumber, bool& AAnyRecords);
    static int GetHotelCustomerNumberFromRoom(int AReferenceNumber, int AGuestNumber, bool& AAnyRecords);
    // The person's product (guest 0: the head line's).
    static int GetFirstProductNumber(int AReferenceNumber, int AGuestNumber);
    // The guest mail addresses of the persons on the line, joined by ";" (one
    // with a blank or a quote in double quotes).
    static QString GetMailAddressesForAllGuestInSameRoom(int ALineNumber);
    static int GetNumberOfSubResWithRoomType(int AReferenceNumber, int ARoomTypeNumber);
    // The segment or point of sale a new reservation takes: -1 (blank) when the
    // hotel leaves it blank and the product does not set it; the product's when
    // either does; else the customer's.
    static int GetBasicID(TReservationBasicKind AKind, int AProductNumber, int ACustomerNumber);
    // Moves the last-update stamps (ReservationsExt) of every row of the
    // reservations, and of the persons of the room lines, that book one of the
    // products (a comma list) and arrive on or after the hotel's system date; with
    // AUsePO a period whose price was set by hand does not count. In AState's unit
    // of work; a failure sets hsMISTotalCalcNeeded (once that unit has ended)
    // instead of raising.
    static void SetLastUpdateDate(TDbState* AState, const QString& AProductNumberCSV, bool AUsePO);

    // ------------------------------------------------------------ background tasks
    // Each starts a task on the shared pool, which calls the reservation store on
    // a database state of its own with the numbers given and nothing else of the
    // caller; a task that fails is logged with its numbers. AState is not used.
    // The tablet: for a user above 0 with digital check-in and the card sent to
    // the tablet at check-in.
    static void SendToTabletAsync(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber,
                                  int AUserID);
    // The card's data into the reservation: with digital check-in, and the card
    // on a tablet or online.
    static void UpdateFromRegistrationCardAsync(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                int AHotelCustomerNumber);

    explicit TReservationMX(TDbState* AState = nullptr);
    // As the manager of a reservation search (ReservationMXSearch.cpp).
    TReservationMX(TDbState* AState, const QString& APropSaverName, TRecentlyUsedObjectTypes ARecentObjectType,
                   int ARecentObjectSubType);
    ~TReservationMX() override;

    QString ClassName() const override { return QStringLiteral("TReservationMX"); }

    // The queries of the last load; null before one (or when its group failed).
    TReservationMainFX* ReservationMainDataSet() const { return FMain.get(); }
    TReservationFX* ReservationDataSet() const { return FPersons.get(); }
    TReservationRoomLineXTabFX* ReservationRoomLineXTabDataSet() const { return FLinks.get(); }
    TReservationRoomLineFX* ReservationRoomLineDataSet() const { return FLines.get(); }
    TReservationNoteFX* ReservationNoteDataSet() const { return FNotes.get(); }
    TReservationAddressFX* ReservationAddressDataSet() const { return FAddresses.get(); }
    TBaseReservationConferenceLineFX* HallLineDataset() const { return FHallLines.get(); }

    // Set by the search when an external reference was searched and not found.
    bool CRSNotFound = false;

    // ------------------------------------------------------------ the search grid
    // The search's criteria, made on first use and kept by the manager.
    TSearchReservationCriteria* Criteria() override;
    // The base's list, else the default columns of the search list.
    QString VisibleFieldNames(const QString& ASettingsName) override;
    // Runs the search into the person query: the central reservation system's
    // numbers resolved into the reference first (unless ReturnSpec; none found:
    // false and no search), then the search statement over the visible columns;
    // the cursor stays on the row that was current, else goes to the reference
    // searched. True when a row was found.
    bool RefreshData() override;
    // The current person row was booked by a channel user.
    bool IsCreatedByChannel() const;

    // ------------------------------------------------------------ loading and writing
    // Locks the person (guest 0 or above) or the whole reservation (guest -1) in
    // ALocks for the signed-in user, then loads with row locks. A lock held by
    // another leaves the rows of an earlier load as they were and answers false.
    bool LoadData(TDbState* AState, int AReferenceNumber, int AGuestNumber, TReservationLocks& ALocks);
    // Loads without the reservation lock, every query with the one table hint. A
    // group that fails is logged and left out, and the answer is false (with
    // sthNoLock too).
    bool LoadDataNoLock(TDbState* AState, int AReferenceNumber, int AGuestNumber, TSQLTableHint ATableHint);
    // Changes in the head, person, link, room-line, note or address rows.
    bool GetModified() override;
    // The validation codes go to ValidateDataSet(): 1102 (allotment of another
    // hotel), 2102-2106 (a person's product), 4102 (room type), 4202 (room),
    // 4302-4306 (a head line's product). IgnoreProductConditions leaves the
    // product checks out.
    bool ValidateData(bool AIgnoreProductConditions);
    bool ValidateData() override { return ValidateData(false); }
    // Validates, then writes the head, persons, notes and addresses, then the
    // room lines and their links (links first with amDelete), then the persons'
    // stays from their lines. False at the first step that fails, after a failed
    // load and on validation errors; ApplyError() then says why. What was written
    // before a false is in the caller's unit of work, so a caller rolls back its
    // savepoint or unit on a false and goes on with nothing. The callers:
    //   - the check-out dialogs' Continue (TCheckOutXX), in a savepoint or unit of
    //     its own: a false writes nothing, charges nothing and says so;
    //   - GenerateAutoPlusProductForReservation, in a unit of its own that a false
    //     rolls back.
    bool ApplyData(bool AIgnoreProductConditions);
    // Why the last ApplyData answered false; empty after one that wrote.
    QString ApplyError() const { return FApplyError; }
    bool ApplyData() override { return ApplyData(false); }
    void DiscardData() override {}
    // The person rows' client; null before a load.
    TBasicClient* GetMasterDataset() override;
    TBasicClient* GetDetailDataset() override { return nullptr; }
    void ValidateRowData(TDataSet*) override {}

    // ------------------------------------------------------------ prices
    // The price of the row's stay up to APayToDate (guest 0: the room line of
    // the record number, priced as PayTypeNumber or, for -1, its booked type;
    // above 0: that person on the line of the record number). Nothing is stored.
    bool PriceCalculatePreCharge(int ARecordNumber, int AGuestNumber, const QDateTime& APayToDate, int APayTypeNumber,
                                 TCurrency& AArrivalPrice, TCurrency& ATotalPrice);
    // Rewrites every row's period split from the plus-product periods of its
    // product, in a unit of work of its own; false (logged, rolled back) on any
    // error.
    bool GenerateAutoPlusProductForReservation(int AReferenceNumber);

    // ------------------------------------------------------------ changes and reads
    // Guest 0 addresses the room line of the record number, above 0 the person
    // row; below 0 nothing. The answer says the row was positioned.
    bool SetDepartureDate(int ARecordNumber, int AGuestNumber, const QDateTime& ADeparture);
    bool SetAdults(int ARecordNumber, int AGuestNumber, int AAdults);
    bool SetPaxOnAdults(int ARecordNumber, int AGuestNumber, int AAdults);
    bool SetBookedTypeNumber(int ARecordNumber, int ARoomTypeNumber, bool ARecalcPrice);
    // The chain mapping of the line's room type for the head's hotel; 0 when not done.
    int MapRoomType(int ARecordNumber, bool ARecalcPrice);
    bool SetAllotmentNumber(int ARecordNumber, int AAllotmentNumber);
    bool SetMethodOfPayment(int ARecordNumber, int AWareNumber);
    // An empty field name is ProductNumber; an unknown product raises before any change.
    bool SetProductNumber(int ARecordNumber, int AGuestNumber, int AProductNumber, const QString& AFieldName);
    // Clears the line's room in memory; the room's occupancy is not touched.
    TDeallocateStatus Deallocate(int ARecordNumber);
    int GetGuestNumber(int ARecordNumber);
    bool GetGuestNumberFromLineNumber(int ALineNumber, int& AGuestNumber);
    int GetRoomTypeNumberFromRL(int ARecordNumber);
    int GetPAXFromRL(int ARecordNumber);
    int GetProductNumber(int ARecordNumber, int AGuestNumber, const QString& AFieldName);
    // The period of the product column named (the whole stay for any other name).
    bool GetArrivalAndDeparture(int ARecordNumber, int AGuestNumber, QDateTime& AArrival, QDateTime& ADeparture,
                                const QString& AFieldName);
    // The same on the rows as they are positioned.
    bool GetArrivalAndDeparture(int AGuestNumber, QDateTime& AArrival, QDateTime& ADeparture,
                                const QString& AFieldName);
    bool GetSegmentAndPointOfSale(int AReferenceNumber, int AGuestNumber, int& ASegmentNumber, int& APointOfSaleNumber);
    // A group reservation still waits for its name list: its head holds one room
    // line of several rooms, one line of several persons booked per person while
    // hsNamelistPerPersonMandatory is on, or several lines. A guest other than 0
    // never does (ReservationMXNameList.cpp).
    static bool NameListMissing(int AReferenceNumber);
    static bool NameListMissing(int AReferenceNumber, int AGuestNumber);

    // ------------------------------------------------------------ arrangements
    // Tells the arrangements, period by period, the row's stay before (the Old
    // arguments) and now (the posted rows): guest 0 the room line ALineNumber,
    // above 0 the person row. Writes in the manager's unit of work.
    struct TOldStay {
        int ProductNumber = 0;
        int ProductNumber2 = 0;
        int ProductNumber3 = 0;
        int ProductNumber4 = 0;
        int Day2 = 0;
        int Day3 = 0;
        int Day4 = 0;
        int Adults = 0;
        int Children1 = 0;
        int Children2 = 0;
        int NumberOfRooms = 0;
        QDateTime StartDate;
        QDateTime EndDate;
    };
    void UpdateArrangement(int AReferenceNumber, int AGuestNumber, const TOldStay& AOld, int ANewProductNumber,
                           int ANewAdults, int ALineNumber, const TCurrency& ADiscountPercent, int AHotelNumber);
    // What the last UpdateArrangement's recreation found over the ware rules of the
    // lines it made anew (each failing line's warning, joined by "\r\n"), for the
    // caller to show once its unit of work has ended; empty when every line fits
    // or no line was made anew.
    const QString& ArrangementWarnings() const { return FArrangementWarnings; }

private:
    struct TLoaded;
    // The price of one period (total and first-day price); false when the rate
    // products could not price it (the outputs are then left alone).
    bool CalculatePrice(int ARoomTypeNumber, int ANumberOfRooms, bool APriceOverwritten, const TCurrency& AGivenPrice,
                        const QDateTime& AStart, const QDateTime& AEnd, int AAdults, int AChildren1, int AChildren2,
                        int AProductNumber, TCurrency& ATotal, TCurrency& AFirstDayPrice);
    // The row's products priced over the stay's periods (one period without
    // Day2); with AStore the period columns are written. False when a period
    // could not be priced; nothing is stored then.
    bool PriceStay(TExtQuery& ARow, const TStayPeriods& AStay, int ARoomTypeNumber, int ANumberOfRooms, int AAdults,
                   int AChildren1, int AChildren2, bool AStore, TCurrency& APrice, TCurrency& ATotal);
    // The link of the person or line; the link query stays on it.
    bool LocateLink(int AGuestNumber, int ALineNumber);
    void StoreLatestCurrencyRate();
    // The rate of the net discount of the current person row (0 when off or none).
    TCurrency NetDiscountRate();
    void ApplyNetDiscount(TCurrency& APrice, TCurrency& ATotal);
    void RecalculatePriceRES();
    void RecalculatePriceRL();
    // The room line (guest 0) or person row of the record number; false when the
    // query is not loaded or the row cannot be reached.
    bool Position(int ARecordNumber, int AGuestNumber, const QString& ALineTag, const QString& APersonTag);
    TExtQuery* RowOf(int AGuestNumber) const;
    void RecalculateRow(int AGuestNumber);
    void ValidateProducts(TExtQuery& ARow, const TStayPeriods& AStay, const QString& ADataSetName, int AFirstCode);
    bool LoadGroup(const std::function<void()>& AGroup, const QString& AName);

    std::unique_ptr<TReservationMainFX> FMain;
    std::unique_ptr<TReservationFX> FPersons;
    std::unique_ptr<TReservationRoomLineXTabFX> FLinks;
    std::unique_ptr<TReservationRoomLineFX> FLines;
    std::unique_ptr<TReservationNoteFX> FNotes;
    std::unique_ptr<TReservationAddressFX> FAddresses;
    std::unique_ptr<TBaseReservationConferenceLineFX> FHallLines;
    bool FLoadFailed = false;
    QString FApplyError;
    int FReferenceNumber = 0;
    QString FArrangementWarnings;
    std::unique_ptr<TSearchReservationCriteria> FCriteria;
};

} // namespace vendrix
