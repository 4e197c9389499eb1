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
#include "core/ServicePoint.h"
#include "customers/categories/CategoryFX.h"
#include "data/framework/BaseMX.h"
#include "reports/engine/ReportMail.h"
#include "types/FollowUpTypes.h"
#include "types/ReservationStatus.h"

#include <QDateTime>
#include <functional>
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

    // --- Courses (HallMeetingListMXCourses.cpp). A course's main reservation is
    // the one its attendee reservations are linked under (a reservation linked
    // under none is its own); its head is guest 0. Names and addresses reach the
    // statements bound.
    // The first period of the person's course lines; invalid without one.
    static void GetCourseArrivalDepartureDatetime(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                  QDateTime& AArrivalDatetime, QDateTime& ADepartureDatetime);
    // Of the main reservation's head's guest address; "" and 0 without one.
    static QString GetCourseCountryCode(int AReferenceNumber);
    static int GetCourseCountryNumber(int AReferenceNumber);
    // The main reservation's head's currency; 0 without one.
    static int GetCourseCurrencyCode(int AReferenceNumber);
    // The head's last name of the reservation itself: a course carries its name so.
    static QString GetCourseTitle(int AReferenceNumber);
    // The person of the main reservation who signs (UseInstructorSignature),
    // else the first customer qualified for the course's product as
    // AInstructorType, else -9999.
    static int GetCourseInstructorCustomerNumber(int AReferenceNumber, TCategoryGroupType AInstructorType);
    // The adult price of the course line's product on its first day times the
    // line's days (AGuestNumber is not used).
    static TCurrency GetCourseTotalPrice(int AReferenceNumber, int AGuestNumber, int AHotelNumber);
    // The head's status of the main reservation, or of the reservation itself
    // when AIsMainRefNo.
    static TReservationStatus GetMainReservationStatus(int AReferenceNumber, bool AIsMainRefNo);
    static TReservationStatus GetMainReservationStatus(TDbState* AState, int AReferenceNumber, bool AIsMainRefNo);
    // "N/A" when the head has no guest address.
    static QString GetMainReservationCountryCode(int AReferenceNumber, bool AIsMainRefNo);
    static QString GetMainReservationLastName(int AReferenceNumber);
    static QString GetMainResAltResNo(int AReferenceNumber);
    // The product of the main reservation's first course line; "" and 0 without one.
    static void GetMainReservationProductNameAndDescription(int AReferenceNumber, QString& AName,
                                                            QString& ADescription);
    static int GetMainReservationProductNumber(TDbState* AState, int AReferenceNumber);
    static bool HasMainReservationProduct(int AReferenceNumber);
    // Of the reservation's lines of the hotel's course type the first with a
    // product, else the first; 0 when none.
    static int GetHallMainReservationLineNo(int AReferenceNumber, int AHotelNumber);
    // The Type of the hotel's plenary course hall type; "" when none.
    static QString GetHallTypeMainReservation(int AHotelNumber);
    // The product of the lines of the hotel's course type for exactly that
    // period; 0 when none.
    static int GetProductNumberFromHallMainReservation(const QDateTime& AArrivalDatetime,
                                                       const QDateTime& ADepartureDatetime, int AHotelNumber);
    // ProductName - Description of the plenary line on the hall for exactly that
    // period; "No matching products found" without one.
    static QString GetProductNameDescription(int AConferenceRoomNumber, const QDateTime& AArrivalDateTime,
                                             const QDateTime& ADepartureDateTime);
    static QString GetHotelName(int AHotelNumber);
    // The first person of the course's reservations (the main one included)
    // whose address links the customer; 0 and 0 when none.
    static void GetReferenceGuestNumberFromMainCourse(TDbState* AState, int AMainRefNumber, int ACustomerNumber,
                                                      int& AReferenceNumber, int& AGuestNumber);
    // For a customer booking several participants: the person of that name in
    // the first attendee reservation linking the customer.
    static void GetReferenceGuestNumberFromMainCourseKelvantor(TDbState* AState, int AMainRefNumber,
                                                               int ACustomerNumber, const QString& ALastname,
                                                               const QString& AFirstName, int& AReferenceNumber,
                                                               int& AGuestNumber);
    static int GetSubReservationGuestNumber(TDbState* AState, int AReferenceNumber, const QString& AEmailAddress);
    // Another attendee reservation still booked uses the address; false for an
    // address of blanks, without a statement.
    static bool IsEmailAlreadyOnCourse(TDbState* AState, int AReferenceNumber, const QString& AEMailAddress);
    static bool HasCourseGuestsWithoutEmail(TDbState* AState, int AReferenceNumber);
    // The e-mail of the person's company address; "" without one.
    static QString GetCustomerEmailAddress(int AReferenceNumber, int AGuestNumber);
    static bool IsNewProductCertificate(int ACustomerNumber, int AProductNumber);
    // A certificate runs for the product's validity in months from the day the
    // customer passed it: expired after that, without a pass, or for a validity
    // below one month.
    static bool IsProductCertificateExpired(int ACustomerNumber, int AProductNumber);
    // Mails the person's certificates to the reservation head's company address,
    // each written for the mail in a private folder of its own that is removed
    // after; "" when sent, else the sender's error. The reservation log of the
    // person and of the head says which. ASubject is not used: the subject is the
    // setting hsEmailCertificateSubject.
    static QString SendCertificateEmail(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                        const QString& ASubject);
    // What sends a course mail: true when sent, else false with the error.
    using TMailSend = std::function<bool(QString& AErrorMsg, const TReportMail& AMail)>;
    static TServicePoint<TMailSend>& MailSender();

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
