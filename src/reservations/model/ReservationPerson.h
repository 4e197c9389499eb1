#pragma once
// The person rows of one reservation in memory (table Reservations): guest 0 is
// the head's own row, guests above 0 the name-list persons. Loaded by reference
// number with the room booking line each person is linked to (LineNumber, 0 for
// a person without a line) and ordered by that line and then by guest number;
// the head's row is there even when the hotel searched for excludes its lines.
//
// Around the current row the set keeps, made on first use and bound to its unit
// of work, the person's address rows, the reservation's room booking lines, the
// person's hall lines and arrangement lines and its rate product, and it holds
// the note pages of the reservation. Reads of a closed set give
// fixed defaults; writes are taken only while the row is in edit or insert state
// and 0 in an optional number column is written as NULL. Nothing reaches the
// database before ApplyUpdates, which runs in the caller's unit of work and never
// commits it. The payment card reads masked; its clear number is only for the
// card payment (CreditCardForPayment) and is never logged. One thread uses an
// object.

#include "customers/addresses/ReservationAddressComponent.h"
#include "customers/notes/ReservationNoteFX.h"
#include "reservations/ReservationArrangements.h"
#include "reservations/ReservationFX.h"
#include "reservations/codes/GuaranteeCode.h"
#include "reservations/model/BaseReservation.h"
#include "reservations/model/ConfRoomBookingLine.h"
#include "reservations/model/RoomBookingLine.h"
#include "reservations/roomlines/RoomlineCount.h"
#include "core/ServicePoint.h"

#include <functional>
#include <map>
#include <memory>

namespace vendrix {

struct TArrivalAndDepartureResult;

class TBaseProductsFX;
class TqxObserver;

class TReservationPerson : public TBaseReservationPerson {
public:
    explicit TReservationPerson(TDbState* AState = nullptr);
    ~TReservationPerson() override;
    TReservationPerson(const TReservationPerson&) = delete;
    TReservationPerson& operator=(const TReservationPerson&) = delete;

    static QString ClassName() { return QStringLiteral("TReservationPerson"); }

    std::function<void(TReservationPerson*)> OnSearchReferenceMissing;
    std::function<void(TReservationPerson*)> OnIllegalState;

    // ------------------------------------------------------------ the dataset protocol
    TDbState* XState() const override;
    // Ignored while open; else given to the rows, the notes and every child made.
    void SetXState(TDbState* AValue) override;
    bool Modified() const override;
    bool IsBOF() const override;
    bool IsEOF() const override;
    bool Active() const override;
    // Opening needs a search reference number (OnSearchReferenceMissing without
    // one); it opens the notes and the address rows of the reference, and the room
    // booking lines when they were made before. Closing closes them all.
    void SetActive(bool AValue) override;
    // Opens as Active := true does, but the address rows and the room booking lines
    // load on their next use: for reading the rows back after a write.
    void OpenAfterWrite();
    void LookUp(int AReferenceNumber);
    int Count() const override;
    void First() override;
    void Prior() override;
    void Next() override;
    void Last() override;
    // A new person with the next guest number and its defaults; raises on a
    // filtered set.
    void Insert() override;
    void Edit() override;
    void Browse() override;
    void Post() override;
    void Cancel() override;
    void Delete() override;
    // amInsert: persons, room lines, addresses, notes; amDelete: notes,
    // addresses, room lines, persons. A step that fails stops the rest.
    void ApplyUpdates() override;
    void CommitUpdates() override {}
    void CancelUpdates() override;
    bool UpdatesPending() const;
    TDataSetState DSState() const;
    bool Filtered() const;
    void FilterSetAndEnable(TRowFilter AFilter, bool ALocateFirstRow);

    QByteArray GetBookmark() override;
    void GotoBookmark(const QByteArray& ASavePlace) override;
    void FreeBookmark(const QByteArray&) override {}

    // The pending rows are written, then the current person's room lines take its
    // stored stay and, with AUpdateMainRes, the head's stay becomes the span of the
    // lines, in ADBName or the set's own state; rooms moved from or to get their
    // occupation markers again. The person's room line (when the line set is
    // open) and the head row in memory then hold what was stored, with nothing
    // pending; the current person stays current. A row another user holds is tried three
    // times a second apart; then EOrvantaException "It wasn't possible to update
    // dates on reservation as it was locked by another user", and the caller's
    // unit must not go on with the old dates. Nothing on a closed set.
    void UpdateArrivalAndDepartureDate(bool AUpdateMainRes, TDbState* ADBName = nullptr, int AMoveFromRoom = 0,
                                       int AMoveToRoom = 0);

    // ------------------------------------------------------------ moving and reads
    bool Find(int AReferenceNumber, int AGuestNumber);
    bool GotoGuest(int AGuestNumber);
    // The highest guest number (-1 without rows); afterwards the set stands on the
    // search guest when it is 0 or more, else at the end.
    int GetHighestGuestNumber();
    QDateTime GetFirstArrivalDate();
    QDateTime GetLastDepartureDate();
    bool RoomlinesExists();
    int NumberOfRoomlinesOnGuest(int AGuestNumber);
    // Course rooms (ReservationPersonCourse.cpp). With room assignment based on
    // the main reservation, the current person's room line (the course's) holds
    // its initial rooms less those of the attendees with a room, never below 0:
    // one locked statement in the person set's unit of work, so that two tills
    // adding attendees at once are both counted.
    void UpdateNumberOfRooms();
    // True when the current room line books at least that many rooms, or there is
    // no room line, or overbooking the course is allowed, or rooms are not
    // assigned from the main reservation.
    bool EnoughRooms(int ANumberOfWantedRooms);
    // One room place of a course's name list: the room (or, below 1, the room
    // type to book) and the persons still to be placed in it.
    struct TCourseNameListparams {
        int RoomNumber = 0;
        int RoomType = 0;
        int RoomPax = 0;
        int CoursePax = 0;
        int RoomNeeded = 0;
        bool NamelistCreated = false;
    };
    // The participants of a course's hall name list (columns RoomNeeded,
    // RoomNamelistAdded, ArrivalDate, DepartureDate, Status, ProductNumber,
    // SPLITBILL, FK_ReservationGroup, AltResNo, AddressNumber) made into persons
    // of this reservation, with the hotel's days before the course, placed in the
    // room places in turn (a place's first person books its line, the others
    // share it; places left after the last participant get persons of their own
    // with an empty address); ANameList is used up. Applied in the set's unit,
    // logged and read again; false, with nothing touched, without a default
    // course product (OnMissingDefaultProductRoomtype).
    bool CreateNameListFromHall(TRowSet& AHallNameList, QList<TCourseNameListparams>& ANameList,
                                TNamelistFromHallOptions AOptions);
    std::function<void(TReservationPerson*)> OnMissingDefaultProductRoomtype;
    // The participants needing a room who share an address with a person of the
    // reservation: that person's line booked as the room type and priced again.
    // Answers false.
    bool UpdateNamelistFromHall(TRowSet& AHallNameList, int ARoomType);
    // A line of the product's room type and rooms for the current person (unless
    // asked only when it has none and it has one), from the day before its
    // arrival; applied and read again. Answers true.
    bool CreateRoomlineFromProduct(int AProductNumber, bool ACreateOnlyIfNoRoomline);
    // Pre-charges (ReservationPersonPreCharge.cpp). The current row's days, the
    // person's stay or on the head the current room line's, posted on AState and
    // logged; true when both succeeded.
    bool PreCharge(TDbState* AState);
    // Every row before out of house pre-charged in one unit of work of its own,
    // stopping at the first that fails: committed only when all succeeded, else
    // (also when a step raises, which reaches the caller) nothing is kept. The
    // current row is the one before.
    bool PreChargeAll();
    // Upkeep of prices and codes (ReservationPersonUpkeep.cpp).
    // The person set's, its room lines' and the current person's hall lines'
    // prices moved from the set's last rate to the latest rate of its currency (a
    // rate of 0 counts as 100), the persons and room lines written in the set's
    // unit and the arrangement made again. Nothing when the rates are equal or the
    // reservation has transactions; false when a step raised.
    using TBaseReservation::UpdatePricesWithNewCurrencyRate;
    bool UpdatePricesWithNewCurrencyRate();
    // The product (nothing below 1) on the current person; on the head on every
    // row when there are persons, then on the head's room lines.
    void ReplaceAllProducts(int ANewProduct, const TCurrency& ARateCap, const TCurrency& AFlatDiscount);
    // For a chain-loyalty hotel: the cancel-by time and guarantee of the product's
    // policy on the arrival day (the current room line's product on the head);
    // nothing without a policy.
    void SetCancelAndQuaranteeCode();
    // The sums of Price and TotalPrice of the persons linked to the room line;
    // the current rows stay.
    void GetTotalPriceForLinked(int ALineNumber, TCurrency& AFirstPrice, TCurrency& ATotalPrice);
    // With mixed resources booked: the current address row (in edit or insert
    // state) takes its customer's provision of the hotel.
    void UpdateProvision(int AHotelNumber);
    // The arrangement of the current room line, for the room type of its room (or
    // its booked type without one); nothing on a closed set.
    void GenerateArrangement(TGenerateArrangementParams& AArrParams);
    int InternalLineNumber() const;

    // ------------------------------------------------------------ name lists (ReservationPersonNameList.cpp)
    // One person made by CreateNameListPersons.
    struct TNameListTrackerItem {
        int FHotelNumber = 0;
        int FProcessedLineNumber = 0;
        int FLineNumber = 0;
        int FGuestNumber = 0;
        int FRoomNumberID = 0;
        int FAllocatedTypeNumber = 0;
        int FReferenceNumber = 0;
        TReservationStatus FStatus = rsConfirmed;
        int FBookedTypeNumber = 0;
        TCleaningStatus FCleanStatus = csClean;
        TNameListSetting FNameListSetting = nlsFollowHotelSetup;
        int FPaysChildren2 = 0;
        int FPaysChildren1 = 0;
        int FAdults = 0;
        int FPaysAdults = 0;
        int FChildren2 = 0;
        int FChildren1 = 0;
    };
    // Every person made on this set, in the order made; only grows.
    class TNameListTracker {
    public:
        void Add(const TNameListTrackerItem& AItem) { FItems << AItem; }
        const QList<TNameListTrackerItem>& Items() const { return FItems; }
        // The persons made from the head's line AProcessedLineNumber, in the order made.
        QList<TNameListTrackerItem> GetProcessedItems(int AProcessedLineNumber) const;

    private:
        QList<TNameListTrackerItem> FItems;
    };
    TNameListTracker& NameListTracker() { return FNameListTracker; }
    // When enabled, persons made from a line confirmed to tentative take this status.
    bool CreateNameListOverrideEnabled = false;
    TReservationStatus CreateNameListOverrideStatus = rsConfirmed;
    std::function<void(TReservationPerson*, const QString& AText, int AMaximum)> OnProgressInit;
    std::function<void(TReservationPerson*, const QString& AText)> OnProgressCurrentItem;
    std::function<void(TReservationPerson*, int AStep)> OnProgressStepIt;
    std::function<void(TReservationPerson*)> OnProgressClose;
    // The head's room line of place ALine made into persons, one per guest or one
    // per room (NamelistType), each room on a line of its own carrying its first
    // person and linking the others, with the head's codes, notes, prices and
    // addresses, in the set's unit of work (applied, never committed) and logged.
    // False, with nothing changed, when there is no such line or it has no rooms
    // (or, per guest, no guests). A step that raises
    // leaves everything as it was (nothing applied, nothing logged) and the error
    // reaches the caller. Whether the first person pays for the room is the
    // hotel's setting, not AFirstPersonPaysAll. The set is read again afterwards.
    bool CreateNameListPersons(int ALine, bool AFirstPersonPaysAll, int& ANewRoomLineNumber,
                               const TNoteSetup& ANoteSetup, TNameListFillAction AFillIn,
                               const TCurrency& ADisCountPercent);
    // How the current room line's name list is made: by its own setting for a
    // line split into periods by hand, else by its product's, else by the hotel's
    // for a line without a product.
    TNameListSetting NamelistType();
    // On the head, with a per-person name list mandatory: a head line of two or
    // more guests whose name list is made per person.
    bool NamelistPerPersonNeeded();
    // The head still has rooms (more than one before any person has a line) or
    // guests to be made into persons.
    bool NameListUncreated();
    // A person's rooms on its current line; on the head the rooms of its lines
    // (stopping above 1 when asked); -1 on a closed set.
    int NumberOfRooms(bool AStopIfMoreThanOne);
    // The counters of the head's lines arriving by the date (every line with ACountAll).
    std::unique_ptr<TRoomlineCount> GetRoomlineCount(const QDate& AArivalDate, bool ACountAll);
    // The head's arrangement lines linked to the persons of the reservation's name-list lines.
    void LinkArrangementLinesToGuests();
    // The day price and stay total of the current person from its product and
    // periods, for the room type (-1: its room line's booked type); the paying
    // counts with per-person name lists, else the guests. Its prices as they are
    // when the stay cannot be priced.
    void CalculatePrices(TCurrency& ADayPrice, TCurrency& ATotalPrice, int ARoomTypeNumber = -1);

    // ------------------------------------------------------------ search
    int SearchReferenceNumber() const { return FReferenceNumber; }
    int SearchGuestNumber() const { return FGuestNumber; }
    // Taken only while closed.
    void SetSearchReferenceNumber(int AValue);
    void SetSearchGuestNumber(int AValue);
    void SetSearchHotelNumber(int AValue) override;
    // Ignored while open; else also given to the address rows and the room lines.
    void SetHotelNumber(int AValue) override;

    // ------------------------------------------------------------ child objects, made on first use
    TReservationAddress& Address();
    TRoomBookingLine& RoomLine();
    bool HasRoomLine() const { return FRoomLine != nullptr; }
    // The hall lines of the current person (its reference and guest number), on
    // the person's state, made and opened on first use; each person keeps its
    // own, so moving to another person leaves the changes of the first waiting.
    TConfRoomBookingLine& ConfRoomLines();
    // Every person's hall lines made so far.
    QList<TConfRoomBookingLine*> ConfRoomLinesMade() const;
    // The current person's rate product, made on first use on the set's state.
    // After the set has moved it stands on the row's product, or is closed for a
    // row without one; while the row is edited or the set is closed it stays.
    TBaseProductsFX* Product();
    // In edit or insert the row takes the product AValue stands on (none when
    // it is closed or empty); the set's own product then stands on it too.
    void SetProduct(TBaseProductsFX* AValue);
    // The arrangement lines of the current person (the head: every line of the
    // reservation), made by the arrangement area's maker with the person's numbers
    // and state and opened on first use; another person's replace them. Closing
    // the set closes them, Cancel cancels their row edit and a new currency rate
    // converts their prices with the person's row. nullptr without a maker.
    TBaseReservation* ArrangementLines();
    using TArrangementLinesMaker =
        std::function<std::unique_ptr<TBaseReservation>(TDbState* AState, int AReferenceNumber, int AGuestNumber)>;
    // Filled by the area that owns the arrangement lines.
    static inline TServicePoint<TArrangementLinesMaker> ArrangementLinesMaker{
        "reservations: person's arrangement lines", "conference"};
    void UpdateRowPricesWithNewCurrencyRate(const TCurrency& AOldCurrencyRate,
                                            const TCurrency& ANewCurrencyRate) override;

    // ------------------------------------------------------------ note pages
    QString GetNotePage(int APageNo, int AHotelCustomerNumber);
    void SetNotePage(int APageNo, int AHotelCustomerNumber, const QString& AValue);
    QString NotePage(int APageNo);
    // Pages 1 to 4 with the set's hotel customer number; page 4 also takes the
    // stamp of the hotel's day and the time of day.
    void SetNotePage(int APageNo, const QString& AValue);
    QDateTime NoteDate4();
    bool NotesExists(int AHotelCustomerNumber);

    // A stay, guest count or product written differently since this set's flag
    // was last cleared; the recalculation after a post consumes it.
    bool PersonStayChanged() const { return FPersonStayChanged; }
    void SetPersonStayChanged(bool AValue) { FPersonStayChanged = AValue; }

    // ------------------------------------------------------------ the row's fields
    int ReferenceNumber() const;
    void SetReferenceNumber(int AValue);
    int GuestNumber() const;
    void SetGuestNumber(int AValue);
    TReservationStatus Status() const;
    void SetStatus(TReservationStatus AValue);
    TReservationStatus StatusBeforeCheckIn() const;
    void SetStatusBeforeCheckIn(TReservationStatus AValue);
    int MarketSegment() const;
    void SetMarketSegment(int AValue);
    int PointOfSale() const;
    void SetPointOfSale(int AValue);
    int GuestType() const;
    void SetGuestType(int AValue);
    int PurposeCode() const;
    void SetPurposeCode(int AValue);
    int CancelCode() const;
    void SetCancelCode(int AValue);
    int ControlCode() const;
    void SetControlCode(int AValue);
    TCurrency CreditMax() const;
    void SetCreditMax(const TCurrency& AValue);
    // The last four digits behind "*".
    QString CreditCardNumber() const;
    // Stored enciphered.
    void SetCreditCardNumber(const QString& AValue);
    // The clear number, for the card payment alone.
    QString CreditCardForPayment() const;
    int MethodOfPayment() const;
    void SetMethodOfPayment(int AValue);
    QString Voucher() const;
    void SetVoucher(const QString& AValue);
    QString UserID() const;
    void SetUserID(const QString& AValue);
    QString GroupName() const;
    void SetGroupName(const QString& AValue);
    QString AltResNo() const;
    void SetAltResNo(const QString& AValue);
    int SplitBill() const;
    void SetSplitBill(int AValue);
    int PaysAdults() const;
    void SetPaysAdults(int AValue);
    TCurrency CancellationPercent() const;
    int CurrencyNumber() const;
    void SetCurrencyNumber(int AValue);
    TAddressType DiscountCustomerType() const;
    void SetDiscountCustomerType(TAddressType AValue);
    bool CallSetInterface() const;
    void SetCallSetInterface(bool AValue);
    TSmokerStatus GuestIsSmoker() const;
    void SetGuestIsSmoker(TSmokerStatus AValue);
    QDateTime Project() const;
    void SetProject(const QDateTime& AValue);
    TGuaranteeCode GuaranteeType() const;
    void SetGuaranteeType(TGuaranteeCode AValue);
    int AutoConfirmed() const;
    void SetAutoConfirmed(int AValue);
    int TemplateNumber() const;
    void SetTemplateNumber(int AValue);
    int FK_CampaignCode() const;
    void SetFK_CampaignCode(int AValue);
    int RoomKey() const;
    void SetRoomKey(int AValue);
    int TurnawayNumber() const;
    void SetTurnawayNumber(int AValue);
    bool MarkedForBW() const;
    void SetMarkedForBW(bool AValue);
    int BWEmail() const;
    void SetBWEmail(int AValue);
    int BWEmail3rdParty() const;
    void SetBWEmail3rdParty(int AValue);
    QDateTime CancelByDate() const;
    void SetCancelByDate(const QDateTime& AValue);
    QDateTime ExpireDate() const;
    void SetExpireDate(const QDateTime& AValue);
    QString PassPortNumber() const;
    void SetPassPortNumber(const QString& AValue);
    int PaysChildren1() const;
    void SetPaysChildren1(int AValue);
    int PaysChildren2() const;
    void SetPaysChildren2(int AValue);
    bool ExcludeAutoProfile() const;
    void SetExcludeAutoProfile(bool AValue);
    bool EmailRequired() const;
    void SetEmailRequired(bool AValue);
    bool SideHouse() const;
    void SetSideHouse(bool AValue);
    bool LockedForExternalUpdate() const;
    void SetLockedForExternalUpdate(bool AValue);
    int InvoiceAutoSettingID() const;
    void SetInvoiceAutoSettingID(int AValue);
    // Read only: the channel link writes it.
    bool SendToOTA() const;
    bool AriadneDoNotShowOnInfo() const;
    void SetAriadneDoNotShowOnInfo(bool AValue);
    bool AriadneShowArrAsOccupied() const;
    void SetAriadneShowArrAsOccupied(bool AValue);
    // -1 when the rows have no such column.
    TCurrency LastCurrencyRate() const;
    void SetLastCurrencyRate(const TCurrency& AValue);
    // The row was booked by a channel: its UserID is a user of type utChannelBooking.
    bool IsCreatedByChannel() const;

    bool AutoPlusProduct() const override;
    void SetAutoPlusProduct(bool AValue) override;
    int ProductNumber() const override;
    void SetProductNumber(int AValue) override;
    int PeriodProductNumber(int APeriod) const override;
    void SetPeriodProductNumber(int APeriod, int AValue) override;
    int Day(int APeriod) const override;
    void SetDay(int APeriod, int AValue) override;
    TCurrency FirstPrice(int APeriod) const override;
    void SetFirstPrice(int APeriod, const TCurrency& AValue) override;
    TCurrency PeriodTotalPrice(int APeriod) const override;
    void SetPeriodTotalPrice(int APeriod, const TCurrency& AValue) override;
    bool PeriodPriceOverwritten(int APeriod) const override;
    void SetPeriodPriceOverwritten(int APeriod, bool AValue) override;
    int SplitBillNumber(int APeriod) const override;
    void SetSplitBillNumber(int APeriod, int AValue) override;
    TCurrency Price() const override;
    void SetPrice(const TCurrency& AValue) override;
    TCurrency TotalPrice() const override;
    void SetTotalPrice(const TCurrency& AValue) override;
    QDate ArrivalDate() const override;
    void SetArrivalDate(const QDate& AValue) override;
    QTime ArrivalTime() const override;
    void SetArrivalTime(const QTime& AValue) override;
    QDate DepartureDate() const override;
    void SetDepartureDate(const QDate& AValue) override;
    QTime DepartureTime() const override;
    void SetDepartureTime(const QTime& AValue) override;
    int Adults() const override;
    void SetAdults(int AValue) override;
    int Children1() const override;
    void SetChildren1(int AValue) override;
    int Children2() const override;
    void SetChildren2(int AValue) override;
    int ReservationGroup() const override;
    void SetReservationGroup(int AValue) override;
    TReservationState SendState() const override;
    void SetSendState(TReservationState AValue) override;
    // The booked room type of the person's current room booking line.
    int PricingRoomTypeNumber() const override;
    TNameListSetting NameListSetting() override;
    TRowSet* RowDataSet() override;

    TReservationFX& qReservation() { return *FRows; }
    TReservationNoteFX& qNotes() { return *FNotes; }

private:
    std::unique_ptr<TBaseReservation> FArrangementLines;
    int FArrangementReference = -1;
    int FArrangementGuest = -1;

    TBasicClient& Rows() const;
    TBasicClient& Notes() const;
    bool RowsOpen() const;
    bool Editing() const;
    // After the post of a name-list person whose stay changed: its periods
    // priced again and its total their sum.
    void RecalculateAfterPost();
    bool HasRow() const;
    QVariant Value(const QString& AField) const;
    int Int(const QString& AField, int AClosed = 0) const;
    bool Flag(const QString& AField, bool AClosed = false) const;
    TCurrency Money(const QString& AField) const;
    QString Text(const QString& AField) const;
    void SetValue(const QString& AField, const QVariant& AValue);
    // Writes only a value other than the stored one.
    void SetDiffers(const QString& AField, const QVariant& AValue);
    void SetNullFor0(const QString& AField, int AValue);
    void SetMoneyNullFor0(const QString& AField, const TCurrency& AValue);
    // Raises the stay mark when the written value differs from the stored one.
    void SetStayValue(const QString& AField, const QVariant& AValue);
    void TakeStoredStay(int AGuestNumber, const TArrivalAndDepartureResult& AStored);
    // Opens the notes on the reference and stands on the guest's page; false without one.
    bool LocateNote(int APageNo);
    // The note pages of the reservation, read into Notes.
    void OpenNotes(int AReferenceNumber);
    void RoomLinesOnCurrentGuest();
    // The guest's company, agency and agent addresses as a name-list person
    // takes them: a provision on account is none.
    QList<TAddressInfo> NameListOtherAddresses(int AGuestNumber);
    // The current room line takes the prices as they are (not priced again by its post).
    void SetRoomLinePrices(const TCurrency& APrice, const TCurrency& ATotalPrice);
    // One creation entry in the follow-ups per person made.
    void LogPersonsMade(const QList<int>& AGuests);

    std::unique_ptr<TReservationFX> FRows;
    std::unique_ptr<TReservationNoteFX> FNotes;
    std::unique_ptr<TReservationAddress> FAddress;
    std::unique_ptr<TRoomBookingLine> FRoomLine;
    std::map<std::pair<int, int>, std::unique_ptr<TConfRoomBookingLine>> FConfRoomLines;
    std::unique_ptr<TBaseProductsFX> FProduct;
    std::unique_ptr<TqxObserver> FRowObserver;
    bool DoSyncProduct = false;      // the set has moved since the product was placed
    bool FChildrenOnNextUse = false; // the open leaves address rows and lines for their next use
    int FReferenceNumber = 0;
    int FGuestNumber = -1;
    bool FPersonStayChanged = false;
    bool FRecalculating = false; // the recalculation's own post
    TNameListTracker FNameListTracker;
};

} // namespace vendrix
