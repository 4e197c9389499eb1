#pragma once
// The follow-up row (to-dos, wanted deposits and the log of reservations and
// customers) and its counts and look-ups. Every count and look-up is one fixed
// statement with its values bound; sets of types or states reach it as one
// bound bit mask, so the statement text never changes with them.

#include "core/CodeTexts.h"
#include "core/Dialog.h"
#include "core/SystemCL.h"
#include "numbers/CentralOfficeSMX.h"
#include "schema/fx/BaseFollowUpFX.h"
#include "types/FollowUpTypes.h"

#include "core/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace vendrix {

class TBaseQuery;
class TDbState;

// What the to-do list keeps for each of its grids and hands to SelectByRecord.
// FXName, SystemDate, ExtendedData and MustByCompletedBy do not change the
// statement.
struct TFollowUpSelectRec {
    QString FXName;
    int UserIDNumber = 0;
    TFollowUpState FollowUpState = fusNone;
    TFollowUpShowState ShowState = fussAll;
    QDate SystemDate;
    QDate ShowDate;
    bool ExtendedData = false;
    bool ExcludeDone = false;
    // The due-date column compared with ShowDate: "Date", "CompletedDate" or
    // "CreatedDate" (with or without "FollowUp."); any other name is refused.
    QString DateField = QStringLiteral("Date");
    int MustByCompletedBy = 0;
    int HotelNumber = -1;
    TCentralOfficeType CentralBookingType = cotNone;
    bool ShowAllUsers = false;
};

// A follow-up the engine makes by itself. A null date, a sub type below 0, a
// completing user below 0 and an empty amount are not written.
struct TAutoFollowUp {
    QDateTime Date;
    TFollowUpType Type = futReservation;
    int Priority = fupNone;
    TFollowUpState State = fusNew;
    QString Note;
    QDateTime CreatedDate;
    int CreatedBy = 0;
    int SubType = -1;
    bool OverWritten = false;
    int HotelNumber = 0;
    int Shownname = 1;
    QVariant RuleNumber;
    std::optional<TCurrency> DepositAmount;
    int CompletedBy = -1;
};

// A follow-up of a guest as the deposit engine reads it.
struct TGuestDeposit {
    int Number = 0;
    TFollowUpType Type = futNone;
    TFollowUpState State = fusNone;
    bool UserCreated = false;
    int RuleNumber = -1; // -1 without a rule
    TCurrency Amount;
    QDateTime Date;
    QString Note;
    bool operator==(const TGuestDeposit&) const = default;
};

class TFollowUPFX : public TBaseFollowUpFX {
public:
    explicit TFollowUPFX(TDbState* AState = nullptr);

    // Sets AQuery to the to-do list's rows: the follow-ups of the types (an empty
    // set: reservation to-dos only) whose reservation, if any, is of the
    // reservation types; due up to or on the show date as the show state says; of
    // the record's hotel when several hotels share the database; done ones only
    // for fusDone, else every state but the cancelled deposits and tasks (unless
    // shown) and the done ones when excluded; the user's own unless all users are
    // shown; cleaning sub-to-dos hidden. By state, due date and priority. Each
    // row carries the linked guest's reference and guest number, the shown name
    // and phone (the customer's for a customer follow-up), the guest's, company's,
    // agency's and agent's names and phones, the hotel's name, PicExists, the
    // reservation's ArrivalDate ('yyyymmdd' as stored) and SegmentName. The
    // caller opens it.
    static void SelectByRecord(TBaseQuery& AQuery, const TFollowUpSelectRec& ARec, TFollowUpTypeSet AShowTypes,
                               bool AShowCancledDeposits, bool AShowCancledTasks,
                               TReservationTypeSet AReservationTypeSet);
    // On AState (none: nothing happens): the done cleaning to-dos of past days with
    // their sub-to-dos and links go. Any failure is logged and swallowed; -1.
    static int DeleteCleaningTodo(TDbState* AState);
    // The done log entries over two years old with their links. On AState when
    // given, else 1,000 a unit of work until none is left.
    static TDeleteInfo DeleteOldFollowup(TDbState* AState, TProgramPart ADeletedBy);

    // The open follow-ups (states 0 to 2) assigned to the user of the types, of the
    // hotel (-1: any hotel), due on the day (AOnlyOnDate) or up to the end of it.
    // A null until-date counts up to the system date. The day is the whole day:
    // a to-do due at 10:00 counts on and up to its day.
    static int ShowActiveFollowUpCount(const QDate& ASystemDate, int AUserIdNumber, TFollowUpTypeSet AFilterTypes,
                                       int AHotelNumber, const QDate& AUntilDate, bool AOnlyOnDate);
    // The open follow-ups of every user: up to the end of the day (fussUntil), on
    // the day (fussDate) or any day (fussAll).
    static int ShowActiveFollowUpCount(TFollowUpTypeSet AFilterTypes, int AHotelNumber, const QDate& ADate,
                                       TFollowUpShowState AShowState);
    // The cleaning sub-to-dos of a master whose state is in the set.
    static int GetNumberOfSubTodos(int AMasterFollowupNumber, TFollowUpStateSet AFollowUpStateSet);
    // On AState: the guest's reservation, provisional and deposit follow-ups that
    // are neither done nor withdrawn.
    static int CheckExistingDeposits(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The reservation status (a TReservationStatus) a paid wanted deposit moves
    // its reservation to: its rule's setting, 2 (guaranteed) for a follow-up
    // without a rule (or none at all).
    static int GetChangeToStatusOnPayment(int AFollowupNumber);
    // On AState: the guest's name-list to-dos set done.
    static bool UpdateNameListStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // Inserts a reservation log entry (done, type futLogReservation, sub type
    // fustChanged) with the action's fixed text; the new follow-up number.
    static int ReservationLogAdd(TDbState* AState, int AReservationAction, int AUserIdNumber, int AHotelNumber,
                                 const QDateTime& ASystemDateTime);
    // Inserts a done follow-up with priority fupNone made by the engine (not
    // typed by a user); the new follow-up number.
    static int InsertDone(TDbState* AState, const QDateTime& AWhen, TFollowUpType AType, TFollowUpSubType ASubType,
                          const QString& ANote, int AUserIdNumber, int AHotelNumber);

    // The engine's statements (FollowUpFXEngine.cpp). Writes run on AState.
    static bool Exists(TDbState* AState, int AFollowupNumber);
    // ACompletedBy 0 or more: also CompletedBy and CompletedDate.
    static void SetState(TDbState* AState, int AFollowupNumber, TFollowUpState AFollowupState, int ACompletedBy,
                         const QDateTime& ACompletedDate);
    static void SetType(TDbState* AState, int AFollowupNumber, TFollowUpType AType);
    // The guest's open follow-ups of the types, by number.
    static std::vector<int> OpenOfGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                        TFollowUpTypeSet ATypes);
    // The row with its links to guests, users, customers, rooms, categories,
    // departments and cleaning subs, and its pictures; the rows deleted.
    static int DeleteWithLinks(TDbState* AState, int AFollowupNumber);
    static void DeleteCategoryLinks(TDbState* AState, int AFollowupNumber);
    static int CountByMessage(int AReferenceNumber, int AGuestNumber, const QString& AMessage);
    static int CountByKind(int AReferenceNumber, int AGuestNumber, TFollowUpType AType, TFollowUpSubType ASubType);
    static int CountOfReservation(int AReferenceNumber, TFollowUpType AType, bool AOnlyEngineMade);
    static int CountByRule(int AReferenceNumber, int AGuestNumber);
    static int CountOfUser(int AUserIdNumber, TFollowUpTypeSet ATypes, TFollowUpStateSet AExcludedStates,
                           const QDate& ADate);
    // Whether the guest's cancellation is logged, as AState sees it.
    static bool CancellationLogged(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The automatic follow-ups' statements (FollowUpRulesFX.cpp), all on AState.
    // The hall types of the guest's hall lines (a line without guest is guest 0).
    static QList<int> HallTypesOfGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The new follow-up's number.
    static int InsertAutomatic(TDbState* AState, const TAutoFollowUp& ARow);
    static void LinkUser(TDbState* AState, int AFollowUpNumber, int AUserIdNumber);
    static void LinkGuest(TDbState* AState, int AFollowUpNumber, int AReferenceNumber, int AGuestNumber);
    static int CountByMessageOn(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QString& AMessage);
    // Of any guest of the reservation.
    static int CountTypeOfReservation(TDbState* AState, int AReferenceNumber, TFollowUpType AType);
    // The guest's follow-ups with the rule number, in any type and state.
    static int CountWithRule(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ARuleNumber);
    // The guest's follow-ups of the states and types; with an amount (above 0) or
    // a rule (above 0) only when asked. By due date.
    static std::vector<TGuestDeposit> DepositsOfGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                      TFollowUpStateSet AStates, TFollowUpTypeSet ATypes,
                                                      bool AOnlyDeposits, bool AOnlyRules);
    static void SetDeposit(TDbState* AState, int AFollowUpNumber, const TCurrency& AAmount, const QString& ANote,
                           const QDateTime& ADate);
    // The first wanted-deposit posting (debit, not moved or deleted) of the
    // follow-up: its folio and price; false when it has none.
    static bool WantedDepositPosting(TDbState* AState, int AFollowUpNumber, int& AFolioNumber, TCurrency& APrice);
    // The address types the guest has addresses of.
    static QList<int> AddressTypesOfGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The rooms of the reservation head's room lines and their earliest arrival.
    static std::pair<int, QDate> HeadRoomLines(TDbState* AState, int AReferenceNumber);

    // The guests (reference, guest) of the lowest room line the guest is on.
    static std::vector<std::pair<int, int>> GuestsOnFirstLine(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The guest of every room-line link of the reservation.
    static std::vector<int> GuestsOfReservationLines(TDbState* AState, int AReferenceNumber);
};

// The bit mask a set is bound as: bit n for ordinal n.
inline qint64 FollowUpTypeMask(TFollowUpTypeSet ASet)
{
    return qint64(ASet.Bits());
}
inline qint64 FollowUpStateMask(TFollowUpStateSet ASet)
{
    return qint64(ASet.Bits());
}

} // namespace vendrix
