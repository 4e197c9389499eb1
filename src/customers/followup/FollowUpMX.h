#pragma once
// The follow-up engine: state changes, cancellation and deletion of follow-ups,
// the counts that keep an automatic follow-up from being made twice, and the
// reservation and customer log. Every write runs on the caller's state, inside
// its unit of work; nothing here commits.

#include "types/FollowUpTypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace vendrix {

class TDbState;

// What a caller writes into a reservation guest's log.
struct TCreateResFollowupParams {
    TDbState* AState = nullptr;
    int AReferenceNumber = 0;
    int AGuestNumber = 0;
    int AReservationAction = 0; // TReservationAction
    QString ANote;              // empty: the action's text
    TFollowUpType AFollowupType = futLogReservation;
    TFollowUpSubType AFollowupSubType = fustChanged;
    bool AAddDetailedLog = false;
    bool AAllLinked = false;    // every guest of the guest's room line
    int ALoginHotelNumber = 0;  // below 0: the signed-in user's hotel
    int ALoginUserIdNumber = 0; // below 1: the signed-in user
    TFollowupSubType2 AFollowupSubType2 = fst2Unknown;

    void Clear() { *this = TCreateResFollowupParams{}; }
};

class TFollowUpMX {
public:
    static constexpr const char* kClassName = "TFollowUpMX";

    // Sets the state; done and cancelled also record who completed it and when
    // (the system date with the server's time). A missing follow-up is no error.
    static void UpdateFollowupState(TDbState* AState, int AFollowupNumber, TFollowUpState AFollowupState);
    // Cancels the guest's open follow-ups of the types; always true.
    static bool CancelActiveFollowup(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                     TFollowUpTypeSet AFollowUpTypeSet);
    // The follow-up with every link it has (guests, users, customers, rooms,
    // categories, departments, cleaning subs, pictures and their images).
    static bool DeleteFollowup(TDbState* AState, int AFollowupNumber);
    static bool DeleteCategoryXTab(TDbState* AState, int AFollowupNumber);

    // Open follow-ups of the types due up to the day, of the user, or of every
    // user (-1) by the show state.
    static int GetFollowUpCount(TFollowUpTypeSet AFollowUpTypeSet, TFollowUpShowState AShowState, const QDate& ADate,
                                int AHotelNumber, int AUserIdNumber);
    // The guest's follow-ups whose note is like the message (a LIKE pattern).
    static int GetFollowUpCount(int AReferenceNumber, int AGuestNumber, const QString& AFollowUpMessage);
    static int GetFollowUpCount(int AReferenceNumber, int AGuestNumber, TFollowUpType AFollowupType,
                                TFollowUpSubType AFollowupSubType);
    // Of any guest of the reservation; AUserCreated: only those the engine made.
    static int GetFollowUpCount(int AReferenceNumber, TFollowUpType AFollowupType, bool AUserCreated);
    // The guest's follow-ups made by a rule.
    static int GetFollowUpCount(int AReferenceNumber, int AGuestNumber);
    // The user's follow-ups of the types due up to the day whose state is none of
    // AExcludedStates.
    static int GetFollowUpCount(int AUserIdNumber, TFollowUpTypeSet ATypes, TFollowUpStateSet AExcludedStates,
                                const QDate& ADate);

    // A log entry of the guest; a cancellation is logged once. Always true.
    static bool CreateReservationFollowUp(const TCreateResFollowupParams& AParams);
    // A log entry of the action for the guest; raises without a transaction.
    static int ReservationLogCreate(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AReservationAction);
    // A log entry per room-line link of the reservation; false for no reservation.
    static bool CreateReservationFollowUpGroup(TDbState* AState, int AReferenceNumber, int AReservationAction,
                                               const QDate& ASystemDate);
    // "Changed:" with the changed arrival and departure; nothing when neither did.
    static bool CreateReservationFollowupOnChangedDates(TDbState* AState, const QDate& AOldArrivalDate,
                                                        const QDate& AOldDepartureDate, const QDate& ANewArrivalDate,
                                                        const QDate& ANewDepartureDate, int AReferenceNumber,
                                                        int AGuestNumber);
    // A done customer follow-up with its link; nothing for customer 0.
    static bool CreateCustomerFollowUp(TDbState* AState, const QDateTime& ASystemDateTime, int ACustomerNumber,
                                       const QString& ANote, int AHotelNumber, int AUserIdNumber);

    // The action's text as the user reads it.
    static QString ActionText(int AReservationAction);
};

} // namespace vendrix
