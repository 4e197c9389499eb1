#pragma once
// The participants of hall bookings (table ReservationMeetingXTab): one row links
// a reservation person to a hall line the person attends, with its person counts
// and course data; together they are the hall name list of a meeting or course.
// Class operations read on the state given or, without one, on the shared
// read-only state; their writes join the caller's unit of work and every error
// reaches the caller. The selects set the statement and the caller opens it.
// Numbers reach the statements bound; status lists only as the ordinals of a set.

#include "core/CodeTexts.h"
#include "core/EnumSet.h"
#include "reservations/ReservationTL.h"
#include "schema/fx/BaseReservationMeetingXTabFX.h"
#include "types/AddressType.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

// The criteria of the hall name list; 0 leaves a criterion out.
struct TNLCriteria {
    int NLCCountryNumber = 0; // above 0: product names in that language where translated
    int NLCReferenceNumber = 0;
    int NLCGuestNumber = 0; // with the reservation: the lines that person attends
    TReservationMeetingXTabExtraFieldsSet NLCExtraFields;
    int NLCReservationConfLineNumber = 0;
    QString NLCReservationConfLineNumberCSV;
    int NLCHotelNumber = 0;
    int NLCHotelCustomerNumber = 0; // whose hsInternalCourseProduction decides the periods
};

class TReservationMeetingXTabFX : public TBaseReservationMeetingXTabFX {
public:
    explicit TReservationMeetingXTabFX(TDbState* AState = nullptr);

    // --- One person's rows; a person without rows answers 0, false or ""
    static bool IsExistsMeetingLine(int AReferenceNumber, int AGuestNumber);
    // The line of the person's first row (by line number).
    static int GetConferenceLineNumber(int AReferenceNumber, int AGuestNumber);
    static int GetHallLineID(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static bool GetIsHallNamelistCreated(TDbState* AState, int AHallLineID);
    static bool GetIsHallNamelistCreated(int AReferenceNumber);
    static bool GetIsMedicalsDelivered(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                       int AReservationConferenceLineNumber);
    // Whether the row was there to update.
    static bool UpdateIsMedicalsDelivered(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                          int AReservationConferenceLineNumber, bool AIsMedicalsDelivered);
    static void AddPassed(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                          int AReservationConferenceLineNumber);
    static void RemovePassed(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                             int AReservationConferenceLineNumber);
    // Every row of the person.
    static void SetPassed(TDbState* AState, int AReferenceNumber, int AGuestNumber, bool AIsPassed);
    static void SetCustomCertificateNumber(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                           const QString& ACertificateNumber);
    static QString GetOutlookEntryID(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static QString GetOutlookMailAddress(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static bool ExistsOutlookEntryID(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static bool ExistsRedWEBPaymentID(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                      int AReservationConferenceLineNumber);
    static void UpdateOutlookInformation(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                         const QString& AOutlookEntryID, const QString& AOutlookMailAddress);
    static void DeleteOutlookInformation(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // RoomNamelistAdded of the person's first row.
    static bool GetRoomNamelistAdded(int AReferenceNumber, int AGuestNumber);

    // --- Counts and values
    // The rows of the reservation whose person is still booked (status up to 5).
    static int GetCount(int AReferenceNumber);
    // The rows of the reservation of every other person than AGuestNumber; one
    // statement kept per connection, only its values bound anew.
    static int GetCount(int AReferenceNumber, int AGuestNumber);
    static int GetTotalPaxCount(int AHallLineID);
    // The product of the plenary line on the hall with exactly that period.
    static int GetProductNumber(int AConferenceRoomNumber, const QDateTime& AArrivalDateTime,
                                const QDateTime& ADepartureDateTime);
    static QString GetReservationLastName(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);

    // --- Selects
    // One row per participant row. With hsInternalCourseProduction of the hotel
    // an attendee reservation's rows carry the person's own period, a main
    // course's (or any without it) the line's.
    void SelectForHallNameList(const TNLCriteria& ANLCriteria);
    // One row per participant of the course's attendee reservations; an empty
    // set takes every status.
    void SelectCourseArrivals(int AReferenceNumber, bool AIncludeIsNameAutogenerated, bool AIncludeFolioBalance,
                              TReservationStatusSet AReservationStatusSet);
    // The customers qualified as instructors (group type) for the reservation's course products.
    void SelectCourseInstructor(int AReferenceNumber, int ACategoryGroupType);
    void SelectReservationDetails(int AReferenceNumber, int AGuestNumber);
    // The persons (above the head) of reservation :ReferenceNumber on its hall
    // lines, by the name printed; a name with "/" or no name is left out.
    void SelectNamelist4Invoice(bool ACourseProduction);
    void SelectForReservationForm(int AReferenceNumber);
    void SelectForReportAttendees(int AReferenceNumber);
    void SelectCountActive(int AReferenceNumber);
};

} // namespace vendrix
