#pragma once
// The manager of hall name lists: the participants of a meeting or course booked
// in a hall (ReservationMeetingXTab). It loads the arrival list of a course and
// changes the state of participants, checks meetings and instructors in, brings
// a participant back onto the course, moves a line's participants, gives
// instructors their halls, keeps a participant line's persons and total in step,
// charges a course product and writes the reservation log. Every write is
// immediate on the state the caller gives and joins its unit of work, so there is
// nothing to apply or discard; errors reach the caller.

#include "core/Currency.h"
#include "data/framework/BaseMX.h"
#include "types/FollowUpTypes.h"
#include "types/ReservationStatus.h"

#include <QDateTime>
#include <memory>

namespace vendrix {

class TDbState;
class TReservationMeetingXTabFX;

class THallMeetingListMX : public TBaseMX {
public:
    explicit THallMeetingListMX(TDbState* AState = nullptr);
    ~THallMeetingListMX() override;
    QString ClassName() const override { return QStringLiteral("THallMeetingListMX"); }

    int ReferenceNumber() const { return FReferenceNumber; }
    void SetReferenceNumber(int AValue) { FReferenceNumber = AValue; }
    bool IncludeFolioSaldo() const { return FIncludeFolioSaldo; }
    void SetIncludeFolioSaldo(bool AValue) { FIncludeFolioSaldo = AValue; }

    // --- Manager
    void DiscardData() override {}
    // Every write is immediate.
    bool ApplyData() override { return true; }
    // The course arrival list; none before the first refresh.
    TBasicClient* GetMasterDataset() override;
    bool GetModified() override { return false; }
    bool ValidateData() override;
    // ReferenceNumber becomes the course's main reservation (0 when it belongs to
    // none) and its arrival list of those statuses (every status for an empty
    // set) is read on the shared read-only state.
    bool RefreshData(TDbState* AState, TReservationStatusSet AResStatusSet);

    // --- Participant state: the person AReferenceNumber/AGuestNumber on AState
    static void SetGuestStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber, TReservationStatus ANewStatus);
    // The person's rows, then the customer's pass of the product.
    static void SetGuestPassed(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ACustomerNumber,
                               int AProductNumber, bool AIsPassed);
    static void SetGuestCustomCertificateNumber(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                const QString& ACertificateNumber);
    static void SetGuestLockedForExternalUpdate(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                bool ALockedForExternalUpdate);
    // Whether the participant row was there to update.
    static bool SetGuestMedicalsState(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                      int AReservationConferenceLineNumber, bool AIsMedicalsDelivered);
    // Note page 3 of the person.
    static QString GetCommentOnGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static void SaveCommentOnGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QString& AText);
    // What adding a number of guests to a line's name list should do is not
    // settled; it does nothing.
    static void AddNamelistGuests(TDbState* AState, int AHallLineID, int ANbrOfGuests)
    {
        Q_UNUSED(AState)
        Q_UNUSED(AHallLineID)
        Q_UNUSED(ANbrOfGuests)
    }

    // --- Check-in, rebooking, moving
    // With hsNameListMeetingEnabled and hsEventsEnableAddReservation: every person
    // of each reservation on the hall with exactly that period becomes in house
    // (confirmed when AUndoCheckin).
    static void CheckinHallMeetings(TDbState* AState, int AConferenceRoomNumberID, const QDateTime& AArrivalDateTime,
                                    const QDateTime& ADepartureDateTime, bool AUndoCheckin);
    static void CheckinInstructors(TDbState* AState, int AReferenceNumber, TReservationStatus ANewStatus);
    // The participant takes the status of the course's head; a no show arrives on
    // the system date, a cancelled head of its reservation is restored too, and
    // each change is logged.
    static void RebookHallnamelistReservation(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // With hsNameListMeetingEnabled: every participant of the line takes the new stay.
    static void MoveHallNamelistGuests(TDbState* AState, int AHallLineID, const QDateTime& ANewArrivalDate,
                                       const QDateTime& ANewArrivalTime, const QDateTime& ANewDepartureDate,
                                       const QDateTime& ANewDepartureTime);
    // The status of the head of the course's main reservation (of AReferenceNumber
    // itself when AIsMainRefNo); rsNone without it.
    static TReservationStatus GetMainReservationStatus(TDbState* AState, int AReferenceNumber, bool AIsMainRefNo);

    // --- Instructor halls
    static void AddHallNumberForInstructor(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static void RemoveInstructorHallNumber(TDbState* AState, int AReferenceNumber, int AGuestNumber);

    // --- Person counts and price
    static void UpdateHallLinePaxCount(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // Nothing for a main course reservation.
    static void UpdateHallTotalPrice(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static int GetHallNameListPaxCount(int AReferenceNumber, int AHallLineID, bool AInternalCourseProduction);
    static int GetPaxCount(int AReferenceNumber);
    static int GetTotalPaxCount(int AReferenceNumber, bool AIsMainRefNo);

    // --- Charging and log
    // Posts the product to the reservation head's folio of the split bill for the
    // person. False with the reason when nobody is signed in, the charge date lies
    // before the system date, no ware carries the posting or the posting is refused.
    static bool ChargeProduct(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AProdNo, int ASegmentNumber,
                              int ASplitBillNumber, const QDateTime& ACurrentDate, const QDateTime& AArrivalDate,
                              const QDateTime& ADepartureDate, const TCurrency& APrice, QString& AReason);
    // 0 on the arrival day, 2 on the departure day, else 1.
    static int ChargeDateType(const QDate& ACurrentDate, const QDate& AArrivalDate, const QDate& ADepartureDate);
    // The entry for the head and, for a person, for the person too.
    static void WriteToLog(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                           TFollowupSubType2 AFollowupSubType2, const QString& ADescription,
                           TFollowUpSubType AFollowUpSubType);

    // --- Name-list state
    // True without hall lines, else whether there are participant rows.
    static bool IsHallNameListAdded(TDbState* AState, int AReferenceNumber);
    // Every person's guest address has a customer; false when the count fails.
    static bool IsHallNamelistCustomerNumbersAdded(TDbState* AState, int AReferenceNumber);
    static bool GetRoomNamelistAdded(int AReferenceNumber, int AGuestNumber);
    static int GetHallLineIDForGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static int GetGuestCount(TDbState* AState, int AReferenceNumber);
    static QDate GetGuestDepartureDate(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static TReservationStatus GetGuestReservationStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber);

private:
    int FReferenceNumber = 0;
    bool FIncludeFolioSaldo = false;
    std::unique_ptr<TReservationMeetingXTabFX> FReservationMeetingXTabFX;
};

} // namespace vendrix
