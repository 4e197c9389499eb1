#pragma once
// The reservation rows (table Reservations): one head row (GuestNumber 0) per
// reservation and one row per name-list person. The frame every reservation
// selection builds on: a Select... method only writes the statement (the select
// head with its origin comment, WHERE lines starting with "AND", the order); the
// caller sets criteria through Properties(), opens and reads. Numbers are written
// into statements as numbers (comma lists through CheckedNumberList), text that a
// user typed or another system sent is always bound, and a statement reused across
// calls lives under a fixed name in the nexus.
//
// The computed values read the current row of the open query: its stay (arrival,
// departure and the four rate-product periods, see ReservationPeriods.h), its
// status, room and credit. The payment card number is stored only enciphered with
// the installation's current key and read masked; the card's security code is
// never written.

#include "core/Currency.h"
#include "core/Dialog.h"
#include "core/ServicePoint.h"
#include "core/SystemCL.h"
#include "reservations/ReservationPeriods.h"
#include "reservations/ReservationTL.h"
#include "reservations/selections/ReservationGDPRMail.h"
#include "reservations/selections/ReservationSearchTL.h"
#include "schema/fx/BaseReservationsFX.h"
#include "types/ChosenType.h"
#include "types/PostingTextInfo.h"
#include "types/ReportOwnerReservation.h"
#include "types/ResultCodeFolio.h"
#include "types/YesNo.h"

#include <QList>
#include <functional>
#include <QPair>
#include <QString>
#include <memory>

namespace vendrix {

class TDataSet;
class TReservationNoteFX;

// ---- Status, row updates, lookups and maintenance (ReservationFXStatus.cpp,
// ReservationFXLookups.cpp, ReservationFXMaintenance.cpp)

// A deallocation's outcome: the procedure's ErrorLevel + 1.
enum TDeallocateStatus {
    deWasNotAllocated,
    deNoErrors,
    deRoomIsIO,
    deReservationLocked,
    deUnknownError,
    deCannotDeallocate,
    deOccupiedFailed
};
enum TToggleRoomKeyStatus { trkNoErrors, trkUnknownErrror, trkLock };
// The meals of BedAndBreakfast, one bit each (2 to the power of the ordinal).
enum TBedAndBreakfast { bbBreakfast, bbLunch, bbDinner };
// ---- end of status, row updates, lookups and maintenance
// ---- The folio's reservation: the person counts a day price is asked for.
enum TPersonType { ptAdult, ptChild1, ptChild2 };
using TPersonTypeSet = TEnumSet<TPersonType>;
// ---- end of the folio's reservation

// The extras of the arrangement lines of one reservation row; the arrangements
// fill it, until then a row has none.
struct TReservationExtras {
    static inline TServicePoint<std::function<TCurrency(int AReferenceNumber, int AGuestNumber)>> ArrangementExtras{
        "reservations: arrangement extras", "conference", [](int, int) { return TCurrency(); }};
};

// What UpdateArrivalAndDeparture left stored: the person's first room line (the
// Guest... members) and the head row, dates as "yyyymmdd" and times as "hh:mm"
// texts. GuestArrivalDate or ArrivalDate is empty when its rows were not updated.
struct TArrivalAndDepartureResult {
    QString GuestArrivalDate, GuestArrivalTime, GuestDepartureDate, GuestDepartureTime;
    int GuestAdults = 0, GuestChildren1 = 0, GuestChildren2 = 0, GuestProductNumber = 0;
    TCurrency GuestPrice, GuestTotalPrice;
    QString ArrivalDate, ArrivalTime, DepartureDate, DepartureTime;
    int Adults = 0, Children1 = 0, Children2 = 0;
    TCurrency Price, TotalPrice;
};

class TReservationFX : public TBaseReservationsFX {
public:
    explicit TReservationFX(TDbState* AState = nullptr);
    ~TReservationFX() override;

    // "ReferenceNumber;GuestNumber".
    QString GetKeyFieldOverride() const override;

    // The stay of the current row. An empty date gives none, an empty or
    // unreadable time midnight.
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
    // Also ends the later periods that start after the new departure.
    void SetDeparture(const QDateTime& AValue);
    // Whole days from the arrival's date to the departure's date.
    int NumberOfDays() const;
    // The departure date that many days after the arrival date; nothing without
    // an arrival date.
    void SetNumberOfDays(int AValue);

    TReservationStatus Status() const;
    // The result's PkRoom when it has one above 0, else 0.
    int RoomFk() const;
    bool CreditAssigned() const;
    TCurrency CreditMax() const;

    // The payment card of the current row (or, on a closed query about to insert or
    // update, the value to write): enciphered with the installation's current key.
    void SetCreditCard(const QString& ACardNumber);
    // The stored number's last four digits behind "*" (empty without a number).
    QString CreditCardMasked() const;
    // The deciphered number, for the card payment alone.
    QString CreditCardForPayment() const;
    // The stored card data made safe: every security code cleared, every card
    // number stored in the clear enciphered. The number of rows changed.
    static int ClearStoredCardCodes(TDbState* AState);

    // Every row of the reservation with the room booking line it is linked to
    // (LineNumber, the lowest when several, 0 without one) and MarkedForBW (0, kept
    // in memory only), each row once: the in-memory reservation's persons. A hotel
    // of 0 or more keeps the head's row and the rows linked to a line of a room
    // type of that hotel.
    void SelectWithFirstLineNumber(int AReferenceNumber, int ASearchHotelNumber);

    // The chosen (reference, guest) pairs of a letter run.
    void ClearChosenReservations();
    void AddChosenReservation(int AReferenceNumber, int AGuestNumber);
    int ChosenResCountSubRes() const;
    // Replaces the WHERE lines by the chosen pairs (at least one must be chosen).
    void SelectChosenReservations();

    // Note page AIndex (1..3) of the current row's guest; empty when there is none.
    QString GetNotes(int AIndex);
    // Adds the row's voucher text to a voucher payment's ware text.
    void DecorateVoucher(QString& AWareText, TVoucherPaymentInfo AVoucherPaymentInfo) const;
    // The split bill of that guest's row in the open result; 0 when none.
    int LookupSplitBill(int AGuestNumber);

    // Lookup columns of the reservation grids.
    void AddHotelLookupField(TDataSet* ADataSet);
    void AddRoomLookupField(TDataSet* ADataSet);
    void AddRoomTypeLookupField(TDataSet* ADataSet);
    void AddConfRoomLookupField(TDataSet* ADataSet);
    void AddAllotmentLookupField(TDataSet* ADataSet);
    void AddSegmentLookupField(TDataSet* ADataSet);
    void AddPointOfSaleLookupField(TDataSet* ADataSet);

    // The statuses the filter stands for, ascending, joined by "," (rsfNone as -1).
    static QString ConvertReservationStatusFilterToString(TReservationStatusFilterSet AFilter);
    // "Reservation status criteria: " and the filters' captions.
    static QString ConvertReservationStatusFilterToTextString(TReservationStatusFilterSet AFilter);

    // ---- The unattended jobs, the invoice view and guest mail (selections/):
    // each builds one statement; the caller opens it. Comma lists of numbers are
    // checked (CheckedNumberList); dates are written 'yyyymmdd' and bound.
    // Pre-charging by arrival date, or by creation day (system date - days after
    // creation) for arrivals from system date + days before arrival on.
    void SelectForPreCharge(const QDate& AArrivalDate, const QString& AResTypeCSV, const QString& AResStatusCSV,
                            int AHotelCustomerNumber);
    void SelectForPreChargeCreate(int ADaysAfterCreate, const QString& AResTypeCSV, const QString& AResStatusCSV,
                                  int AHotelCustomerNumber, int ADaysBeforeArrival);
    // Persons with a pre-billing setting: ReferenceNumber, GuestNumber,
    // ArrivalDate, SendSMS and the end of the first invoiced period (DepartureDate).
    void SelectForPreChargeLongStay(const QDate& AArrivalDate, const QString& AResTypeCSV, const QString& AResStatusCSV,
                                    int AHotelCustomerNumber);
    void SelectForPreChargeLongStay(int AReferenceNumber, int AGuestNumber);
    // The procedure VeskLongStayGetReservations of the hotel (all for 0 or less).
    void SelectVeskLongStayReservations(int AHotelCustomerNumber);
    // Persons to check in: with ADaysBeforeArrival below 1 those arriving on
    // AArrivalDate; else those created ADaysCreatedBack days before the system
    // date arriving from system date + ADaysBeforeArrival on. AFindNotPaid with
    // the methods "-1": only unpaid balances of methods that do not override the
    // balance check; other non-empty methods: only those methods.
    void SelectAutoCheckinReservations(const QDate& AArrivalDate, int AHotelCustomerNumber, bool AFindNotPaid,
                                       int ADaysBeforeArrival, const QString& APaymentMethods,
                                       int ADaysCreatedBack = 0);
    // Persons in house to check out, of the types of hsVeskCheckoutResType: with
    // ADepartureTime those departing on ADepartureDate by that time (and with
    // ADaysBack those departed in the days before); else those departing within
    // ANumberOfHours from the hotel's date and time (ANow; none: the hotel's
    // SystemDateTimeGet), a window past midnight reaching into the next date.
    void SelectAutoCheckoutReservations(const QDate& ADepartureDate, int AHotelCustomerNumber,
                                        const QTime& ADepartureTime, int ADaysBack, int ANumberOfHours,
                                        const QDateTime& ANow = QDateTime());
    // Persons not arrived with an online payment and an unpaid balance.
    void SelectReservationsCapture(const QDate& AArrivalDate);
    // Whether the guest's row has its market segment in the comma list (numbers
    // only; anything else in it is left out), read on AXState.
    static bool SelectBySegmentNumberCSV(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                         const QString& ASegmentCSV);
    // Batch lists and checks. The persons departing from AFromDate to AToDate,
    // both days counted (a WHERE line on the default selection).
    void SelectByDepartureDate(const QDate& AFromDate, const QDate& AToDate);
    // ReferenceNumber and GuestNumber of every row of the hotel's reservations.
    void SelectByHotel(int AHotelNumber);
    // The reservations arriving on or after the hotel's system date (ASystemDate
    // is not read) that use one of the products in a period; with AUsePo only in
    // periods whose price was not set by hand. An empty list gives no rows.
    void SelectForLastUpdDateStampUpdate(const QString& AProductNumberCSV, const QDate& ASystemDate, bool AUsePo);
    // The heads (of that reference when above 0, else of every reservation) still
    // below in house while a person of theirs is in house or has left.
    void SelectMissingMainResCheckin(int AReferenceNumber);
    // The heads of the hotel still holding their room lines (no name list made),
    // not yet arrived: arriving on ADate, or created on ADate (arriving from the
    // system date + ADaysBeforeArrival on when that is above 0).
    void SelectMissingNameListArrival(const QDate& ADate, int AHotelCustomerNumber);
    void SelectMissingNameListCreate(const QDate& ADate, int AHotelCustomerNumber, int ADaysBeforeArrival);
    // "(<row>.ProductNumber IN (...) OR ... ProductNumber4 IN (...))" over the four
    // periods of the row alias, with AUsePo each needing its PriceOverwritten
    // flag 0 or NULL; "1 = 0" for an empty list.
    static QString ProductPeriodsCondition(const QString& ARow, const QString& AProductNumberCSV, bool AUsePo,
                                           const QString& AMethod);
    // The report selections (ReservationFXReportSelections.cpp). Lists the
    // statement always tests give no rows when empty.
    enum TDateSortOrder { dsoNone, dsoArrival, dsoDeparture };
    // Rooms per booked room type's Type and reservation of the stays touching
    // the period (yyyymmdd texts; a departure on the first day does not count).
    void SelectForArrangementReport(const QString& AFromDate, const QString& AToDate);
    // Every reservation row (all statuses but out of house) and room line with
    // rooms staying in the period, of the hotel when 0 or above; the owner rule
    // and the allocated room's types when given.
    void SelectForLeads(const QDate& AStartDate, const QDate& AEndDate, int AHotelNumber,
                        TReportOwnerReservation AOwnerExcluded, const QString& ARoomTypeCSV);
    // The rows turned away (their turn-away follow-up created in the period) of
    // the reservation types listed, with their value and names.
    void SelectForTurnAwayReport(const QString& AHotelNumbersSelectedCSV, const QString& ATypeListCSV,
                                 const QDate& AFromDate, const QDate& AToDate, TReportOwnerReservation AOwner,
                                 const QString& ATurnawayReasonCSV);
    // The rows arriving in the period of the hotels (by the booked room type's
    // hotel, else the reservation's), of the statuses and types when given, with
    // their external references, deposits paid by the advance wares and missing.
    void SetupForAdvDepositReport(const QDate& AFromDate, const QDate& AToDate, const QString& AHotelNumberCSV,
                                  const QString& AStatusCSV, const QString& ATypeCSV,
                                  const QString& AAdvanceWareNumberCSV);
    // The guests in house or departed arriving (dsoArrival) or departing
    // (dsoDeparture) in the period, once per provision address; none for dsoNone.
    void SelectForProvisionReport(const QDate& AFromDate, const QDate& AToDate, TDateSortOrder ADateSortOrder,
                                  const QString& ACustomerNumberCSV, const QString& AHotelNumbersSelectedCSV,
                                  const QString& AAddressTypeCSV, const QString& AProvisionTypeCSV,
                                  const QString& ARoomTypeCSV);
    // The course attendee's names with the product of the course's first hall
    // line and the course's first arrival and last departure.
    void SelectForCourseCertificate(int AReferenceNumber, int AGuestNumber);
    // The partner interfaces (ReservationFXPartnerSelections.cpp). Parking: the
    // persons staying the night of AArrivalDate by their own dates, of the
    // statuses listed, with the booked type's (else the reservation's) hotel.
    void SelectForApcoa(const QDate& AArrivalDate, const QString& AReservationStatusCSV,
                        const QString& AHotelNumberCSV);
    // The key system: one row per room line of the person with a booked type.
    void SelectForRoger(int AReferenceNumber, int AGuestNumber);
    // Every column of the hotel's heads arriving in the period, or (without
    // AUseParameters) in house on the system date.
    void SelectForPronestorSync(int AHotelNumber, const QDate& AFromDate, const QDate& AToDate, bool AUseParameters);
    // The guest surveys: rows departing in the period (a head by its room line),
    // not cancelled nor no-show, of the hotels listed, with a guest address;
    // LoyaltyInsight orders 'DK' first, GuestReviewPro leaves out guests without
    // an e-mail.
    void SelectForLoyaltyInsight(const QString& AHotelNumberCSV, const QDate& AFromDate, const QDate& AToDate);
    void SelectForGuestReviewPro(const QString& AHotelNumberCSV, const QDate& AFromDate, const QDate& AToDate);
    // The export procedures (procedures/PartnerExports.h), the dates as whole days.
    void SelectForTarnix(int AHotelCustomerNumber, const QDate& AFromDate, const QDate& AToDate);
    void SelectForTarnix2(int AHotelCustomerNumber, const QDate& AFromDate, const QDate& AToDate);
    void SelectForXelo(int AHotelCustomerNumber, const QDate& AFromDate, const QDate& AToDate);
    void SelectForKVBRelationManager(int AReferenceNumber, int AGuestNumber, int ACustomerType, int ARoomHallInfoType);
    // The report procedures: each call is one EXEC whose arguments are bound by
    // name (ReservationFXReportCalls.cpp); the caller opens and reads the rows.
    void SelectForItineraryReport(const QDateTime& AFromDate, const QDateTime& AToDate, const QString& AHotelNumberCSV,
                                  const QString& AReservationTypeCSV, const QString& AReservationStatusCSV,
                                  bool AIncludeAllocated);
    // The dates go as 'yyyymmdd' texts.
    void SelectForLeadTimeReport(const QDate& AFromDate, const QDate& AToDate, const QString& AHotelNumberCSV,
                                 const QString& AReservationTypeCSV, const QString& AReservationStatusCSV,
                                 const QString& ASegmentNumberCSV, const QString& APurposeNumberCSV,
                                 const QString& APOSCSV, const QString& AGuestTypeCSV, bool APerArrivalDate,
                                 int ATotalPerType, int AGroupByType, const QString& ACountryCSV);
    void SelectForPersonnelSalesReport(const QString& AFromDate, const QString& AToDate, const QString& AHotelNumberCSV,
                                       const QString& AReservationTypeCSV, const QString& AReservationStatusCSV,
                                       const QString& AUserIdNumberCSV, bool APerArrivalDate,
                                       const TCurrency& AVATFactor, const QString& ACampaignCodeCSV,
                                       const QString& AAddressTypeCSV, int AMinRooms, int AMaxRooms,
                                       const QString& ACustomerNumberCSV);
    void SelectForReportSalesStatPro(const QString& AFromDate, const QString& AToDate, const QString& AHotelNumberCSV,
                                     const QString& AReservationTypeCSV, const QString& AReservationStatusCSV,
                                     const QString& ACustomerNumberCSV, bool APerArrivalDate,
                                     const TCurrency& AVATFactor, const QString& AArr24HoursStarts,
                                     const QString& ACampaignCodeCSV, const QString& ACountryCSV,
                                     const QString& AZipCodeFrom, const QString& AZipCodeTo, bool AShowExtra,
                                     const QString& ASegmentNumberCSV, const QString& APOSNumberCSV);
    void SelectOwnerReservations(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                 const QString& AReservationStatusStr, const QString& ARoomNumberStr, int AHotelNumber,
                                 bool AOnlyOwnerStay);
    void OwnerReportReservationsTimeShare(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                          const QString& AReservationStatusStr, const QString& ARoomNumberStr,
                                          int AHotelNumber);
    void SelectHotelManagerReservations(const QString& ARunDate, const QString& AHotelNumberStr,
                                        bool AIncludeDaymeeting, bool AInclVat, bool AInclPackage,
                                        TReportOwnerReservation AReportOwnerReservation, bool AInclNUL, bool AInclEmpty,
                                        const TCurrency& AAdditionlTo, int AWorkHour, bool APerRoomBed,
                                        bool AIncludeProvision);
    // The procedure's eighth argument is always 0.
    void SelectHotelManagerNumberOfRooms(const QString& ARunDate, const QString& AYear, const QString& AMonth,
                                         const QString& AHotelNumberStr, int ARunType, bool ATotal, bool ARemaining,
                                         TReportOwnerReservation AReportOwnerReservation, bool AInclNUL,
                                         bool AInclEmpty);
    void InhouseAfterNation(const QString& AFromDate, const QString& AToDate, const QString& AStatusString,
                            const QString& ATypeString, const QString& AHotelNumbers);
    // The deposit rules the new status triggers (the follow-ups' DepositCalc).
    void SelectDepositCalc(int AReferenceNumber, int AGuestNumber, int ANewStatus);
    static void CancelDepositOnReservation(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                           bool AInclDoneDeposit, int AUserIdNumber);

    // The invoice view's room reservations (heads with a name list and no hall
    // line) and hall or table bookings. AState 1 all, 2 departing from AStartDate
    // to AEndDate by the hotel day (hsArr24HoursStarts), 3 departing up to
    // AStartDate. An empty status set selects nothing.
    void SelectInvoiceViewMain(int AHotelNumber, TReservationStatusSet AReservationStatusSet, int AState,
                               const QDate& AStartDate, const QDate& AEndDate, bool ABalance);
    void SelectInvoiceViewHallTable(int AHotelNumber, int AHotelCustomerNumber,
                                    TReservationStatusSet AReservationStatusSet, int AState, const QDate& AStartDate,
                                    const QDate& AEndDate, bool ATable, bool ABalance);
    // "(0,5)" for {rsConfirmed, rsInhouse}; empty for the empty set.
    static QString StatusSetAsSQLList(TReservationStatusSet AStatusSet);

    // The GDPR consent mails of the hotel's reservations created in the last
    // APeriodLength days that are neither cancelled, locked nor being created:
    // the heads and the name-list persons (with a mail other than the head's)
    // whose unlinked guest address has a mail and got no GDPR mail, when no
    // customer of the reservation blocks them.
    void SelectMainReservationsForGDPRMail(int AHotelNumber, int APeriodLength);
    void SelectSubReservationsForGDPRMail(int AHotelNumber, int APeriodLength);
    // One record per address (of AReferenceNumber when above 0, else of the
    // hotel's reservations of the period); mail addresses, names and phones
    // compare trimmed and without regard to case, as plain text.
    void SelectReservationsForGDPRMail(int AHotelNumber, int APeriodLength, int AReferenceNumber, bool ASearchGDPRMail,
                                       bool ASearchAddGuest, bool ASearchAddCompany, bool AMailAddressIsUnique);
    static TReservationGDPRMailArray GetReservationsForGDPRMail(int AHotelNumber, int APeriodLength,
                                                                int AReferenceNumber, bool ASearchGDPRMail,
                                                                bool ASearchAddGuest, bool ASearchAddCompany,
                                                                bool AMailAddressIsUnique);
    // The persons arriving ADaysBeforeArrival after the system date (by their
    // plenum hall line with hsSMSReminderOnlyHalls) with their addresses that
    // ask for a reminder.
    void SelectSMSReminderReservations(int ADaysBeforeArrival, int AHotelCustomerNumber);
    // The channel's lists. The persons and room lines of the stays in the period
    // (an invalid date leaves that end open) lacking the external reference of
    // AExtRefQualifier (a value under a group of a person's tree), also through
    // another person on the same room line; AIgnoreExtRef lists them all.
    // AOrderBy names result columns.
    void SelectForNoCRSConfirmation(const QDate& AFromDate, const QDate& AToDate, const QString& AReservationTypeCSV,
                                    const QString& AReservationStatusCSV, const QString& AHotelNumberCSV,
                                    const QString& AOrderBy, const QString& AExtRefQualifier, bool AIgnoreExtRef);
    // The persons not yet arrived by AToDate for whom the channel sent a cancellation.
    void SelectForRebookCRSCancelledRes(const QDate& AToDate, const QString& AHotelNumberCSV);
    // The heads without an alternative reservation number (of the statuses; an
    // empty set: not arrived yet) with their count of persons.
    void SelectNontransferedReservations(TReservationStatusSet AReservationStatusSet);
    // One person's stay for a channel message: a row per room line of the person
    // (a head row with the line's dates and persons), per room line and person
    // of the reservation (ARoomLineNumber and AGuestNumber narrow it when above
    // 0), or per hall line of the person.
    void SelectForOTA(int AReferenceNumber, int AGuestNumber);
    void SelectForOTAGuest(int AReferenceNumber, int ARoomLineNumber, int AGuestNumber);
    void SelectForOTAHall(int AReferenceNumber, int AGuestNumber);
    // Letters merged from a reservation: the person rows (ammNone: narrowed by
    // the caller's criteria; the automatic modes: the heads or the name-list
    // persons not yet confirmed, arriving in the interval when it is one).
    void SelectLetterExtended(int AHotelCustomerNumber, int ACountry, TAutoMailMode AAutoMail,
                              const QDate& AIntervalStart, const QDate& AIntervalEnd);
    // The person rows with their guest address and the numbers of their company,
    // agency and agent addresses; SelectChosenReservations narrows it.
    void SelectLetterExtAddressType();
    // ---- end of the unattended jobs, the invoice view and guest mail

    // ---- Status, row updates, lookups and maintenance
    // Reads take a query of their own on the default read state (or the state
    // given); writes run on the caller's state inside its unit of work.
    // The row's Status; rsConfirmed when there is no row.
    static TReservationStatus GetStatus(int AReferenceNumber, int AGuestNumber);
    // The row's StatusBeforeCheckin; rsNone when there is no row.
    static TReservationStatus GetStatusBeforeCheckIn(int AReferenceNumber, int AGuestNumber);
    // Every status but rsNone.
    static TReservationStatusSet GetStatusSetAll();
    // True when exactly one row changed.
    static bool ChangeStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber, TReservationStatus AStatus);
    // The hall persons of a head follow its new status; out of house only those in
    // house. Nothing for a person (AGuestNumber above 0).
    static void SetGuestStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                               TReservationStatus AReservationStatus);
    static void ModifyArrivalTime(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                  const QDateTime& ANewArrivalTime);
    static void ModifyArrivalDate(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                  const QDate& ANewArrivalDate);
    // The row's arrival and departure days and times.
    static void ModifyStay(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QDateTime& AArrival,
                           const QDateTime& ADeparture);
    // Every row of the reservation, the head's included.
    static void ChangeStatusAll(TDbState* AState, int AReferenceNumber, TReservationStatus AStatus);
    static void SetLockedForExternalUpdate(TDbState* AState, int AReferenceNumber, int AGuestNumber, bool ALocked);
    static void ModifyRoomKey(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ARoomKey);
    static bool UpdateCreditMax(TDbState* AState, int AReferenceNumber, int AGuestNumber, double ACreditMax);
    static void UpdatePayingAdults(TDbState* AState, int AReferenceNumber, int AGuestNumber, int APayingAdults);
    // With AAll on the head every person becomes acConfirmed as well.
    static void SetAutoConfirmed(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                 TAutoConfirmed AAutoConfirmed, bool AAll);
    static void SetAutoConfirmedAll(TDbState* AState, TAutoConfirmed AAutoConfirmed, int AReferenceNumber);
    // Flips RoomKey between 0 and 1 (any other value becomes 1) and BedAndBreakfast's
    // bit of the meal, each under a savepoint of its own: a failed write leaves the
    // caller's unit of work usable and comes back as trkLock (a lock time-out) or
    // trkUnknownErrror. True when AErrorCode is trkNoErrors.
    static bool ToggleRoomKey(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                              TToggleRoomKeyStatus& AErrorCode);
    static bool ToggleBedAndBreakfast(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                      TBedAndBreakfast AToggleWhat, TToggleRoomKeyStatus& AErrorCode);
    // Clears the meal flags of every row not out of house, cancelled or a no-show.
    static void SetAllBedAndBreakfastToZero(TDbState* AState);
    // The row's stay from its room lines (UpdateArrivalAndDeparture2); then the
    // occupation markers of the rooms moved from and to (those above 0), on the
    // default writer.
    static void UpdateArrivalAndDepartureDate(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                              int AMoveFromRoom, int AMoveToRoom);
    // The person's room lines take its stay, and the head's (with AUpdateMainRes)
    // the span of the lines (UpdateArrivalAndDeparture); the result holds what
    // is stored afterwards.
    static TArrivalAndDepartureResult UpdateArrivalAndDeparture(TDbState* AState, int AReferenceNumber,
                                                                int AGuestNumber, bool AUpdateMainRes);
    // Every row of the reservation from its room lines.
    static void UpdateArrivalAndDepartureGroup(TDbState* AState, int AReferenceNumber);
    static TDeallocateStatus Deallocate(TDbState* AState, int AReferenceNumber, int ALineNumber, int AUserIdNumber);
    static bool UpdateDetailedReservationLog(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                             int AFollowupNumber);
    // Without a state in a unit of work of its own.
    static void UpdateFromRegistrationCard(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The rate products' recalculation of the row's prices (RecalculatePriceForReservation).
    static void RecalculateAndUpdatePriceForReservation(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The same on this query's rows and state: their pending changes are written
    // first (a refusal raises before the procedure runs), and a reference number
    // below 1 takes the current row's reference and guest number.
    void UpdateArrivalAndDepartureDate(int AReferenceNumber, int AGuestNumber);
    void UpdateArrivalAndDepartureGroup(int AReferenceNumber);
    // On this query's state, the current row's when the reference is below 1.
    void RecalculateAndUpdatePriceForReservation(int AReferenceNumber, int AGuestNumber);

    // One value of one row; a row that does not exist gives the neutral value
    // named (ReservationFXLookups.cpp).
    static bool ReservationExists(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // True for a reference below 1 without a read; else whether the committed row
    // exists and has an arrival date.
    static bool IsCommited(int AReferenceNumber, int AGuestNumber);
    static bool IsLockedForExternalUpdate(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The person as the unit AState has it, for the channel link: its status, its
    // arrival day and whether the channel has it (SendToOTA); false without the row.
    static bool ChannelState(TDbState* AState, int AReferenceNumber, int AGuestNumber, TReservationStatus& AStatus,
                             QDate& AArrival, bool& ASendToOTA);
    // The person's channel state (OTAActivityType, a TOTAActivityType ordinal) and
    // its mark that the channel has it (SendToOTA), written on AState.
    static void SetOTAActivityType(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AActivityType);
    static void SetSendToOTA(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static int GetMarketSegment(int AReferenceNumber, int AGuestNumber);                   // 0
    static int GetMethodOfPayment(int AReferenceNumber, int AGuestNumber);                 // 0
    static bool GetSendToOTA(int AReferenceNumber, int AGuestNumber);                      // False
    static int GetPayingAdults(int AReferenceNumber, int AGuestNumber);                    // 0
    static int GetProductNumber(int AReferenceNumber, int AGuestNumber);                   // 0
    static int GetTemplateNumber(int AReferenceNumber, int AGuestNumber);                  // -1
    static QString GetGroupName(int AReferenceNumber, int AGuestNumber);                   // ""
    static int GetCurrencyNumber(int AReferenceNumber, int AGuestNumber);                  // -1
    static QDateTime GetReservationCreateDateTime(int AReferenceNumber, int AGuestNumber); // none
    static int RequestorID(TDbState* AState, int AReferenceNumber, int AGuestNumber);      // 0
    // The row's alternative number; False without a row or on any failure.
    static bool GetAltResNoFromReferenceGuestNumber(int AReferenceNumber, int AGuestNumber, QString& AAltResNo);
    // The first row whose AltResNo is exactly the text; both numbers -1 when none.
    static bool GetReferenceGuestNumberFromAltResNo(const QString& AAltResNo, int& AReferenceNumber, int& AGuestNumber,
                                                    TReservationStatus& AStatus);
    // The person's first room line; -1 and False when none or on any failure.
    static bool GetLineNumberFromResNoGuestNo(int AReferenceNumber, int AGuestNumber, int& ALineNumber);
    static int HotelNumberFromReferenceNumber(int AReferenceNumber);
    // With hsBookMixedResourcesEnabled on any room; else a room of the reservation's hotel.
    static bool CanUseRoom(int AReferenceNumber, int AGuestNumber, int ARoomKeyNumber);
    // Whether another person on one of this person's room lines is in house.
    static bool AnyGuestsInHouseInSameRoom(int AReferenceNumber, int AGuestNumber);
    static bool SideHouseEnabled();
    // GetReservationExternalReference of the row and the qualifier's text; always True.
    static bool ExternalRef(int AReferenceNumber, int AGuestNumber, const QString& AQualifier, QString& AExternalRef);
    static bool ExternalRefAndLeg(int AReferenceNumber, int AGuestNumber, QString& AConfirmation, QString& ALeg);
    static bool ExternalRefLegCancel(int AReferenceNumber, int AGuestNumber, QString& AConfirmation, QString& ALeg,
                                     QString& ACancel);
    // The guest address of the row: its customer link (0 without one) and mail.
    static int GetGuestLink(TDbState* AState, int AReferenceNumber, int AGuestNumber, QString& AMailAddress);
    // Whether the restaurant's table booking made the reservation (its follow-up).
    static bool IsReservationCreatedInVendrix(int AReferenceNumber, int AGuestNumber);
    // Dates of the reservation on the state given (none: the default read state);
    // none when there is no row or value.
    static QDateTime GetFirstActiveArrivalDate(TDbState* AState, int AReferenceNumber);
    static QDateTime GetLastActiveDepartureDate(TDbState* AState, int AReferenceNumber);
    static QDateTime GetFirstArrivalDate(TDbState* AState, int AReferenceNumber);
    static QDateTime GetFirstArrivalDatetime(TDbState* AState, int AReferenceNumber);
    static QDateTime GetLastDepartureDatetime(TDbState* AState, int AReferenceNumber);
    static QDateTime GetLastDepartureDate(TDbState* AState, int AReferenceNumber);
    static QDateTime GetFirstHallDateOnReservation(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The stay dates of the person's room line (a head's from the line, a person's
    // own); False without a line.
    static bool GetReservationStartEnd(int AReferenceNumber, int AGuestNumber, QDateTime& AArrivalDate,
                                       QDateTime& ADepartureDate);

    // Reservation numbers and the clean-up of stored reservations
    // (ReservationFXMaintenance.cpp). Hotel h owns h x 1,000,000 + 1 ..
    // (h + 1) x 1,000,000; a start beyond the Integer range raises.
    static int ReservationRangeStart(int AHotelNumber);
    static int ReservationRangeEnd(int AHotelNumber);
    static bool ReservationRangeUsed(int AHotelNumber);
    // The hotel's (all hotels' for one below 0) last reservation number, at least
    // the number before its range.
    static int ReservationRangeStartExt(int AHotelNumber);
    static int CancelationNumberUsed(int AHotelNumber);
    // Deletes the reservations out of house, cancelled or no-shows whose last
    // departure is older than hsKeepMonthReservations months and that have no
    // folio, at most hsMaximumDeletesReservations, with their rows and lines: on
    // AState in its unit of work, or without one in batches of short units of work.
    static TDeleteInfo DeleteOldReservations(TDbState* AState, TProgramPart ADeletedBy);
    // Clears the stored card of rows departed by ADate and out of house, cancelled,
    // no-shows or without status; always True.
    static bool DeleteCCInfo(TDbState* AState, const QDate& ADate);
    // Copies the reservation row, read on AXState, into the copy target
    // ADatabaseName as the first row of a new reservation there
    // (procedures/CopyReservation.h); True when it got a reference number. A
    // database the connection settings do not name as a copy target is refused.
    static bool CopyReservationToDB(TDbState* AXState, const QString& ADatabaseName, int AReferenceNumber,
                                    int AGuestNumber, int AUserIdNumber, TReservationNumber& AReservationNumber);
    // Copies the whole reservation into the copy target, its addresses and room
    // lines numbered from the first numbers given and the reference number
    // ANewReferenceNumberOverwrite when it is above 0; guest number 0.
    static bool CopyReservationToDB(TDbState* AXState, const QString& ADatabaseName, int AReferenceNumber,
                                    int AFirstAddressNumber, int AFirstRoomLineNumber, int AUserIdNumber,
                                    int ANewReferenceNumberOverwrite, TReservationNumber& AReservationNumber);
    // ---- end of status, row updates, lookups and maintenance

    // ---- The folio's reservation: its reads, check-out readiness, counts, prices
    // (ReservationFXFolio.cpp, ReservationFXCheckout.cpp, ReservationFXPrices.cpp).
    // The folio's read copy: the head's and the person's row (the person first)
    // with the hotel, the room lines' count and departure, the course link, the
    // early check-out kind, the room and the head's group counts (GroupRows,
    // HoldingPersons); criteria ReferenceNumber and GuestNumber.
    void SelectForFolio();
    // The folio's editable copy: payment method, voucher and credit maximum.
    void Select4Folio();
    // The person's row with its guest address (prepared).
    void Select4Receipt();
    // The name-list persons with their guest address and room, one row per line.
    void SelectBookedGuestList();
    // The bookings (room and hall lines) of a customer's addresses.
    void SelectForCustomer(int ACustomer, TChosenType ACustomerType);
    // Whether the online order was made for the reservation row. The order last
    // asked about is remembered: asking of it again reads nothing. GUI thread only.
    static bool OrderBelongs(int AOrderId, int AReferenceNumber, int AGuestNumber);
    // The room booking lines the reservation's rows are linked to.
    static int RoomLineCount(int AReferenceNumber);
    // Whether a group head still waits for its name list (IsNamelistNeeded).
    void SelectIsNamelistNeeded(int AReferenceNumber);
    static bool IsNamelistNeeded(int AReferenceNumber);

    // On the open SelectForFolio result, positioned on the loaded person's row:
    // whether the row allows the check-out, else why not (AResultCode).
    bool CanCheckout(TResultCodeFolio& AResultCode, int AFolioGuestNumber, int AGuestNumber,
                     TEarlyCheckOutStatus AEarlyCheckoutStatus, bool ACanEarlyCheckout);
    // A pure table booking with one table line that closes with its table.
    static bool CanCheckoutTableReservation(int AReferenceNumber);
    // The counts of a reservation (criterion ReferenceNumber): RLCount, HLCount,
    // RCount; RlCount, HlCount, TlCount, RCount; ResCount.
    void SelectCount(TReservationStatusSet AStatusSet);
    // SelectCount's statement.
    static QString CountSQL(const TSqlDialect& ADialect, const QString& AHint);
    void SelectCountTable();
    void SelectCourseCompanyCount(TReservationStatusSet AStatusSet);
    // The ordinals of the set ascending, joined by "," ("(" and ")" around them).
    static QString StatusSetToCSV(TReservationStatusSet AStatusSet, bool AParenthesis);

    bool IsMainInGroupReservation(int AReferenceNumber, int AGuestNumber);
    // Cached for the current row.
    bool IsMainInGroupReservation(bool ARefresh, int AGuestNumber);
    // The head's persons still on the reservation with room lines (cached); 0 for
    // a person.
    int InhouseSubReservationCount(int AGuestNumber, bool ARefresh);
    // The persons with an arrival date and a status below out of house;
    // AHLCount/ARLCount the meeting and person room-line links while a row of the
    // reservation has a status of the set.
    static int SubReservationsCount(int AReferenceNumber, TReservationStatusSet AStatusSet, int& AHLCount,
                                    int& ARLCount);
    static int CourseCompanyCount(int AReferenceNumber, TReservationStatusSet AStatusSet);
    // The statement of ReadGroupCounts: GroupRows, HoldingPersons.
    static QString GroupCountsSQL();
    // The same two as columns of a read of the reservation rows AAlias (tables
    // hinted AHint), given on a head's row only.
    static QString GroupCountColumns(const QString& AAlias, const QString& AHint);
    static bool IsNameListCreated(int AReferenceNumber);
    static bool IsOnlyTableBooking(int AReferenceNumber);
    static int CountHallLines(int AReferenceNumber, int AGuestNumber, bool ATableBooking);
    // The highest guest number of the reservation (0 with the head alone).
    static int GetGuestCount(TDbState* AState, int AReferenceNumber);
    // The different stays (arrival and departure) among the reservation's rows.
    static int GetNumberOfDifferentPeriods(TDbState* AState, int AReferenceNumber);
    // The rooms booked by guests arriving between the two dates (both counted),
    // neither cancelled nor no-show, of the hotels and rate products listed (all
    // when a list is empty).
    static int GetNumberOfRooms(const QDate& AFromDate, const QDate& AToDate, const QString& AHotelNumberCSV,
                                const QString& AProductNumberCSV);
    // The reservations that have only their head row.
    void SelectNoNamelist();

    // The stay total of the procedure GetTotalPriceFromReservation; 0 without a state.
    static double GetTotalPriceFromReservation(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                               int AFirstAddressNumber, int AIgnoreStatus, int AIncludeOutOfHouse);
    static double GetCancellationFeeFromReservation(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                                    int AFirstAddressNumber, int AIgnoreStatus);
    // The row's total with its cancellation fee added: a percentage of the total
    // when the fee ware is priced in percent, else the amount.
    void SelectReservationTotalPrice(int AReferenceNumber, int AGuestNumber);
    static TCurrency GetReservationTotalPrice(int AReferenceNumber, int AGuestNumber);
    static TCurrency GetReservationTotalPriceExVAT(int AReferenceNumber, int AGuestNumber, bool AIncludeDiscount);
    static TCurrency DepositumDiff(int AReferenceNumber, int AGuestNumber);
    // The owner discount rate of the person's address of its discount customer type.
    static TCurrency GetOwnerDiscountRate(int AReferenceNumber, int AGuestNumber);
    // The arrangement extras of the rows that are neither cancelled nor no-show.
    static TCurrency ExtrasCalculate(int AReferenceNumber);
    // The arrangement extras of one reservation row (TReservationExtras).
    static TCurrency ExtrasCalculate(int AReferenceNumber, int AGuestNumber);
    static TCurrency GetProvisionRate(int AReferenceNumber, int AGuestNumber, int ASplitBillNumber, int AUserIdNumber);
    static TCurrency GetRoomDiscountRate(int AReferenceNumber, int AGuestNumber, int ASplitBillNumber,
                                         TAddressType& AAddressType);
    // Sets AMaxAmount to what a payment may take on credit; true when above 0.
    // ACreditMaxTypes is the folio manager's TCreditMaxType (0 unused, 1 money, 2
    // yes/no); a money credit keeps the maximum passed.
    static bool HasCredit(double& AMaxAmount, bool ACheckCreditAtTransfer, int ACreditMaxTypes, bool AHavingCredit);
    // What one date of a room booking line costs (its hand-set period price times
    // ANumberOfRooms, else the day price of ProductPricesDay), and the period's
    // product; a date outside the period's window adds 0.
    static TCurrency GetProductDayPriceFromReservation(int AReservationRoomLineNumber, const QDate& ADate,
                                                       int ANumberOfRooms, TPersonTypeSet APersonTypeSet,
                                                       int& AProductNumber);
    // The same for a person's row (all rows of the reservation for guest 0); a
    // hand-set price counts once.
    static TCurrency GetProductDayPriceFromReservation(int AReferenceNumber, int AGuestNumber, const QDate& ADate,
                                                       int ANumberOfRooms, TPersonTypeSet APersonTypeSet,
                                                       int& AProductNumber);

    // ---- The reservation search and the detail lookups (selections/)
    // The search's statement for the criteria and the visible result columns
    // (";Name;Name;", empty: all); the definition keeps only the columns the
    // result has. A room search adds rsInhouse to the criteria's statuses.
    void SelectSearchResult(TSearchReservationCriteria& ACriteria, const QString& AVisibleFields);
    // The ordinals of the set ascending, joined by "," ("(" and ")" around them).
    static QString TypeSetToCSV(TReservationTypeSet ATypeSet, bool AParenthesis);
    // The front desk's list: one row per reservation row and room line of the
    // mode, dates, statuses and hotel asked (no status asked: no rows).
    void SelectForMultiPurposePlan(const TSelectMultiPurposeParams& AParams);
    // Every row of the reservation (one person for a guest number 0 or above,
    // every person with AOnlySubReservations) with LinkedCount (the links of the
    // room lines this row is linked to) and LinkedArrival, LinkedDeparture (of the
    // persons up to out of house sharing a line with it).
    void SelectLinkedInfo(int AReferenceNumber, int AGuestNumber, bool AOnlySubReservations);
    // Every row once per room line it is linked to, with LINENUMBER; with a hotel
    // (0 or above) only the lines booking its types, and the head without a line
    // when the reservation has a name list.
    void SelectWithLineNumber(int AReferenceNumber, int ASearchHotelNumber);
    // The rows (a reference above 0, a guest 0 or above) with their lines' booked
    // type and room.
    void SelectWithRoomType(int AReferenceNumber, int AGuestNumber);
    // The persons of a room line with their guest's names.
    void SelectForLineNumber(int ALineNumber);
    // One row per room line of the person: its stay (the line's for a head),
    // products, hotel, the address of the type given, its country and zip code,
    // the room and the pax.
    void SelectReservationDetails(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);
    // What the key-card encoder writes: one row per room line of the person.
    void SelectForKeyCard(int AReferenceNumber, int AGuestNumber);
    // The in-house persons whose guest has that e-mail and phone or mobile and
    // who stay in the room of that visible number.
    void SelectReservationByEMail(const QString& AMailAddress, const QString& APhone, int ARoomNumber);
    // The persons of that status staying in the room of that visible number (a
    // reservation guest's address): HotelName, ReferenceNumber, GuestNumber,
    // FirstName, LastName, ADDRESSTYPE, Number (the room) and CustomerNumber (the
    // hotel's); of the hotel with that customer number only, or of every hotel for
    // -1.
    void SelectByStatusAndRoomNumber(int AStatus, int ARoomNumber, int AHotelCustomerNumber);
    // The first of those persons (both numbers -1 when there is none).
    static bool GetReservationByMailAddressAndPhone(const QString& AMailAddress, const QString& APhone, int ARoomNumber,
                                                    int& AReferenceNumber, int& AGuestNumber);
    // The user's tablet shows the person, and no other tablet does: on AState,
    // else in a unit of work of its own.
    static void SendToTablet(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AUserID);
    // The rows of the reservation's hall guests.
    void SelectNLHallGuests(int AReferenceNumber);
    // The persons of the reservation not yet arrived who arrive on that day, once
    // per room line.
    void SelectSubRes(const QDateTime& AArrivalDate, int AReferenceNumber);
    // ---- end of the reservation search and the detail lookups

private:
    void SelectMissingNameListBase(int AHotelCustomerNumber);
    void InstallProcedureCall(const QString& AMethod, const QString& ACall);
    void SelectForExport(const QString& AMethod, const QString& AProcedure, int AHotelCustomerNumber,
                         const QDate& AFromDate, const QDate& AToDate);
    // The survey exports' FROM and WHERE.
    QString SurveyFrom(const QString& AHotelNumberCSV, const QString& AMethod) const;
    bool IsCourseMainReservation(int AGuestNumber) const;
    int InhouseCourseCompanyReservationCount(bool ARefresh);
    // For a head (AGuestNumber 0) whose group answers are both unread: whether
    // it heads a group and, when it does, its holding persons, by one statement
    // (GroupCountsSQL) into the two caches.
    void ReadGroupCounts(int AGuestNumber);

    int FInhouseCourseCompanyReservationCount = -1;
    TYesNo FMainInGroupReservation = ynUndefined;
    int FInhouseSubReservationCount = -1;
    // ---- end of the folio's reservation

protected:
    // A written card number is enciphered, a written security code cleared.
    void DeriveWrittenValues() override;
    void DeriveClientValues(TBasicClient& AClient) override;

private:
    // Writes the current row of the open query, else the value the next statement
    // uses.
    void SetColumn(const QString& AFieldName, const QVariant& AValue);
    void AddLookupField(const QString& AFieldName, const QString& AOwnKey, TDataSet* ADataSet,
                        const QString& ARelatedKey, const QString& AShown);

    std::unique_ptr<TReservationNoteFX> FNotes;
    std::unique_ptr<QList<QPair<int, int>>> FChosenReservations;
};

} // namespace vendrix
