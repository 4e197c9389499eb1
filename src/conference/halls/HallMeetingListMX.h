#pragma once
// The manager of hall name lists: the participants of a meeting or course booked
// in a hall (ReservationMeetingXTab). It loads the arrival list of a course and
// changes the state of participants; every write is immediate on the state the
// caller gives and joins its unit of work, so there is nothing to apply or
// discard.

#include "core/Currency.h"
#include "core/ServicePoint.h"
#include "customers/CategoryFX.h"
#include "data/framework/BaseMX.h"
#include "reports/engine/ReportMail.h"
#include "types/ReservationStatus.h"

#include <QDateTime>
#include <functional>

namespace vendrix {

class TDbState;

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
    TBasicClient* GetMasterDataset() override { return nullptr; }
    bool GetModified() override { return false; }

private:
    int FReferenceNumber = 0;
    bool FIncludeFolioSaldo = false;
};

} // namespace vendrix
