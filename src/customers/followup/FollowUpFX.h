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
#include "types/ReportOwnerReservation.h"
#include "types/YesNo.h"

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

// The order of a to-do report's rows; a report leaves the modes it has no
// order for unordered.
enum TTodoReportSortMode {
    smUnordered,
    smDate,
    smName,
    smReference,
    smRoomNumber,
    smStatus,
    smCreatedBy,
    smCompletedBy,
    smCompletedDate
};

// The due dates the cleaning master and detail lists keep: the day, up to the
// end of the day, after the day, or any.
enum TCleaningDateMode { cdmNone, cdmDate, cdmUntil, cdmFuture };

// The general to-do report's choices. The lists are comma lists of numbers; an
// empty list or set does not restrict. fussUntil keeps the days up to the end of
// FromDate (ToDate is not read), fussDate FromDate to ToDate, fussAll any day.
struct TTodoReportSelect {
    bool CustomerSelect = false;
    TReservationTypeSet ReservationTypes;
    TFollowUpShowState ShowState = fussAll;
    QDate FromDate;
    QDate ToDate;
    TFollowUpTypeSet Types;
    TFollowUpStateSet States;
    QString HotelNumberCSV;
    TTodoReportSortMode SortMode = smUnordered;
    TYesNo Deviation = ynUndefined;
    QString RoomNumberCSV;
    QString ReferenceNumberCSV;
    TReportOwnerReservation OwnerReservation = rorIncluded;
    QString ResStatusCSV;
    QString UserIdCSV;
    // The guest type and pax of the guest's first room line, and the note pages
    // 1 (reception), 2 (arrangement) and 3 (sales) each when asked.
    bool ShowExtendedResInfo = false;
    bool ReservationNote = false;
    bool ArrangementNote = false;
    bool SalesNote = false;
};

// The wanted-deposit report's choices; empty sets and lists do not restrict.
struct TTodoDepositReportSelect {
    TReservationTypeSet ReservationTypes{};
    TReservationStatusSet ReservationStatuses{};
    TFollowUpShowState ShowState = fussAll;
    TFollowUpStateSet States{};
    QString HotelNumberCSV{};
    TTodoReportSortMode SortMode = smUnordered;
    QDate FromDate{};
    QDate ToDate{};
    // The customers linked to the guest's addresses.
    QString CustomerNumberCSV{};
    bool ReceptionNote = false;
    bool ArrangementNote = false;
    bool SalesNote = false;
    bool ArrivalDate = false;
};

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
    // A customer's follow-ups, newest due date first: FollowUpNumber, Type, State,
    // Priority, Date, CreatedDate, Note, the creator's name CreatedByName and the
    // hotel's name Hotel. The caller opens it.
    static void SelectByCustomerNumber(TBaseQuery& AQuery, int ACustomerNumber);
    // The to-do reports' statements (FollowUpFXReports.cpp); the caller opens them.
    // The follow-ups (with a reservation of a type of the set when one is given),
    // the guest's shown name and phone, the deposit and its posted price, the
    // creator's and completer's codes. With futCleaning among the types the
    // cleaning sub-to-dos are left out, a master shows its first sub-to-do's note
    // and each row its room. The owner filter compares the guest's address of
    // type 1 with the owner of the booked room.
    static void SelectTodoReports(TBaseQuery& AQuery, const TTodoReportSelect& ASelect);
    // The wanted deposits of reservations with their posted (not moved or
    // deleted) amounts, the guest's shown name, the reservation's status and
    // project code.
    static void SelectTodoReportsDeposit(TBaseQuery& AQuery, const TTodoDepositReportSelect& ASelect);
    // The room checks (cleaning sub-to-dos, never their masters) with their room,
    // first picture, creator and completer.
    static void SelectForMaintenanceReport(TBaseQuery& AQuery, const QDate& AFromDate, const QDate& AToDate,
                                           TFollowUpShowState AShowState, const QString& AHotelNumberCSV,
                                           const QString& AUserIdCSV, const QString& ARoomNumberCSV, TYesNo ADeviation,
                                           TFollowUpStateSet AStates, TTodoReportSortMode ASortMode);
    // The open and done wanted deposits of the reservation with their posted amounts.
    static void SelectForArrangementReport(TBaseQuery& AQuery, int AReferenceNumber);
    // The guest's follow-ups of the type as the table booking form's log lists
    // them: CreatedDate, CreatedTime, Note and the creator's UserIdCode, oldest
    // first. The caller opens it.
    static void SetupForTableBookingForm(TBaseQuery& AQuery, int AReferenceNumber, int AGuestNumber,
                                         TFollowUpType AType);
    // The reservation guest's follow-ups as the contacts grid lists them, of the
    // types (an empty set: every type): Date (the due day and the creation time
    // as one text "yyyy-MM-dd hh:mm:ss", 00:00:00 without a creation time),
    // FollowupNumber, ReservationLog, the creator's UserIdCode, Type, Priority,
    // State, Note, the hotel's name HotelName and SubType; by due date. The caller
    // opens it.
    static void SelectForContactsGrid(TBaseQuery& AQuery, int AReferenceNumber, int AGuestNumber,
                                      TFollowUpTypeSet AFollowUpTypeSet);
    // The room-owner change follow-ups of the rooms due after ADateTime.
    static void SelectRoomOwnerChangeFollowup(TBaseQuery& AQuery, const QString& ARoomNumberCSV,
                                              const QDateTime& ADateTime);
    // The cleaning masters touching a room of the list (of the user when 0 or
    // more); an empty list gives no rows.
    static void SelectSelectFieldsMaster(TBaseQuery& AQuery, const QString& ARoomNumberCSV, int AUserIdNumber,
                                         const QDate& ADate, TCleaningDateMode ADateSearchMode);
    // The cleaning sub-to-dos touching a room of the list (empty: none), of the
    // master when it is 0 or more.
    static void SelectSelectFieldsDetail(TBaseQuery& AQuery, const QString& ARoomNumberCSV, const QDate& ADate,
                                         TCleaningDateMode ADateSearchMode, int AFK_FollowupNumber);
    // The building blocks of the two lists.
    static QString SelectSelectFields(bool AIsMasterSelect);
    static QString JoinWithFollowupFollowupXtab();
    static QString JoinWithFollowupRoomsXtab(const QString& ARoomNumberCSV);
    static QString JoinWithRooms();
    static QString JoinWithPersonnelFollowupXtab(int AUserIdNumber);
    static QString SelectMaster(bool AMasters, int AFK_FollowupNumber);
    // The log statistics (procedures VeskStatistic and VeskStatisticSpecified).
    static void SelectForVeskStatistic(TBaseQuery& AQuery, const QString& AHotelCustomerNumberCSV,
                                       const QDate& AFromDate, const QDate& AToDate);
    static void SelectForVeskStatisticSpecified(TBaseQuery& AQuery, const QString& AHotelCustomerNumberCSV,
                                                const QString& AFollowupSubType2CSV, const QDate& AFromDate,
                                                const QDate& AToDate);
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
    // The open fax follow-ups due up to the end of the system date, once for each
    // user they are assigned to.
    static int ShowActiveFaxCount(const QDate& ASystemDate);
    // The cleaning sub-to-dos of a master whose state is in the set.
    static int GetNumberOfSubTodos(int AMasterFollowupNumber, TFollowUpStateSet AFollowUpStateSet);
    // On AState: the guest's reservation, provisional and deposit follow-ups that
    // are neither done nor withdrawn.
    static int CheckExistingDeposits(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The reservation status (a TReservationStatus) a paid wanted deposit moves
    // its reservation to: its rule's setting, 2 (guaranteed) for a follow-up
    // without a rule (or none at all).
    static int GetChangeToStatusOnPayment(int AFollowupNumber);
    // The number of the ten rules that are deposit rules.
    static int GetDepositRules();
    // When the guest's newest follow-up (by number) was made, and the code of the
    // user who made it; the system date and time, and an empty code, when the
    // guest has none.
    static QDateTime GetReservationLastModifiedDateTime(int AReferenceNumber, int AGuestNumber);
    static QString GetReservationLastModifiedUsername(int AReferenceNumber, int AGuestNumber);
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
    // The guest's follow-ups that a rule made (a rule number set), in any state
    // but those of the set. By due date.
    static std::vector<TGuestDeposit> SelectDepositRules(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                         TFollowUpStateSet AExcludeStateSet);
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
