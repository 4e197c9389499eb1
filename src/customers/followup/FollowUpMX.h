#pragma once
// The follow-up engine: state changes, cancellation and deletion of follow-ups,
// the counts that keep an automatic follow-up from being made twice, and the
// reservation and customer log. Every write runs on the caller's state, inside
// its unit of work; nothing here commits.

#include "core/CodeTexts.h"
#include "types/AddressType.h"
#include "types/FollowUpTypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace vendrix {

class TDbState;
struct TDepositProposal;
struct TTodoRule;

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

    // --- The automatic follow-ups (FollowUpRulesMX.cpp), on the caller's state.
    // A new reservation guest's group, tentative, name-list and rule to-dos, in
    // that order. Always true.
    static bool CheckAndMakeFollowup(TDbState* AXState, int AReferenceNumber, int AGuestNumber, int ANoOfRooms,
                                     const QDate& AArrivalDate, const QDate& ADepartureDate, const QDate& ASystemDate,
                                     TReservationStatus AReservationStatus, TAddressType AShowName, int AHotelNumber);
    static bool CheckAndMakeGroupFollowUp(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ANoOfRooms,
                                          const QDate& AArrivalDate, const QDate& ASystemDate, int AHotelNumber);
    static bool CheckAndMakeTentativeFollowup(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ANoOfRooms,
                                              const QDate& AArrivalDate, const QDate& ASystemDate,
                                              TReservationStatus AReservationStatus, int AHotelNumber);
    static bool CheckAndMakeNameListFollowUp(TDbState* AXState, int ANoOfRooms, int AReferenceNumber, int AGuestNumber,
                                             int AHotelNumber, const QDate& AArrivalDate);
    static bool CheckAndMakeRulesFollowup(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                          TReservationStatus AReservationStatus, int AHotelNumber,
                                          TAddressType AShowName, const QDate& AArrivalDate,
                                          const QDate& ADepartureDate);
    static bool CreateGroupFollowup(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                    const QString& AFollowUpMessage, const QDate& ADate, const QDate& ASystemDate,
                                    int AHotelNumber, int ADefaultFollowUpPriorityGroups,
                                    const QString& AFollowUpDefaultDepartmentsGroups);
    static bool CreateTentativeFollowup(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                        const QString& AFollowUpMessage, const QDate& ADate, const QDate& ASystemDate,
                                        int AHotelNumber, int ADefaultFollowUpPriorityTentative,
                                        const QString& AFollowUpDefaultDepartmentsTentative);
    // Whether the rule's hall types and market segments hold for the guest (both
    // when both are given; an empty list holds).
    static bool RulePassesFilter(TDbState* AState, const TTodoRule& ARule, int AReferenceNumber, int AGuestNumber);
    // A rule's due date: 0 system date + days, 1 arrival - days, 2 departure +
    // days, any other base AKeep.
    static QDate RuleDate(int AComparedTo, int ADay, const QDate& ASystemDate, const QDate& AArrivalDate,
                          const QDate& ADepartureDate, const QDate& AKeep);
    // Links the follow-up to every user of the departments (a comma list).
    static void LinkDepartmentUsers(TDbState* AState, int AFollowUpNumber, const QString& ADepartments);

    // --- The status change and the deposit recalculation (FollowUpDepositsMX.cpp).
    // Each runs in two steps, as no unit of work waits on a person: Prepare...
    // reads and proposes the wanted deposits, which the caller shows
    // (AskDepositProposal) before its unit begins; the second step writes in the
    // caller's unit with the answer. It first reads the guest's open wanted
    // deposits again: when they changed since the proposal, it answers false with
    // a message and writes nothing; a missing department setting likewise stops
    // it before its first write.
    static TDepositProposal PrepareStatusChange(int AReferenceNumber, int AGuestNumber, TReservationStatus AToStatus,
                                                int ACurrencyNumber);
    static bool ChangeReservationStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                        TReservationStatus AFromStatus, TReservationStatus AToStatus,
                                        QString& AErrorMessage, const QDateTime& AArrivalDate,
                                        const QDateTime& ADepartureDate, int ACurrencyNumber,
                                        const TDepositProposal& AAnswer);
    static TDepositProposal PrepareDepositRecalc(const QDateTime& AOldArrivalDate, const QDateTime& AOldDepartureDate,
                                                 const QDateTime& ACreateDate, const QDateTime& ANewArrivalDate,
                                                 const QDateTime& ANewDepartureDate, int AReferenceNumber,
                                                 int AGuestNumber, int ACurrencyNumber, bool AOverrideAutoCalcCheck);
    // True only when the proposal stopped (switched off, no dates).
    static bool RecalcDepositRules(TDbState* AState, int AReferenceNumber, int AGuestNumber, QString& AErrorMessage,
                                   const TDepositProposal& AAnswer);

    // The action's text as the user reads it.
    static QString ActionText(int AReservationAction);
};

} // namespace vendrix
