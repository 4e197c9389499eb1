#pragma once
// The rules of the tables overview without its widgets: the status letters, the
// hotel, table type and seating choices, the reload of the day with the tree state
// kept across it, the refresh timer that only marks a reload for the next idle
// moment, the selection handed to the folio opener, and the single-row actions
// (open, new booking, check-in, open folio). The window shows what this holds and
// feeds it the user's choices; questions and messages go through TDialog, each
// one after the unit of work that led to it has ended.
//
// The upper list (the day's tables and chairs, grid 6) is grouped by table type:
// a tree of group nodes (level 0, keyed by the type text) over the rows (level 1,
// keyed by Index). The lower list (grid 5) holds the day's table bookings without
// a table.

#include "core/Currency.h"
#include "types/FollowUpTypes.h"
#include "types/ReservationStatus.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QTimer;

namespace vendrix {

class TDbState;
class TPreCharge;

class TKitchenNoteFX;
class TTableChairXX;
struct TOpenTableChair;
class TRowSet;
class TTable;

// A choice of the hotel, table type or seating boxes: its text, its number and
// whether it is ticked.
struct TTablesChoice {
    QString Text;
    int Number = 0;
    bool Checked = false;
};

// What the table booking form is opened with for a row of one of the lists.
struct TTableReservationRequest {
    int Grid = 6; // 6 the upper list, 5 the lower one
    int Row = -1; // the row's position in its list
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int HotelNumber = -1;
    int TableTypeNumber = -1;
    int TableNumber = 0;
    int ScrTableNumber = 0;
    bool NewRes = false;
    bool AddNewTableLineToExistingRes = false;
    bool MultipleReservation = false;
    QString TableNumbers;
    QDateTime DefaultStartTime;
    QDateTime DefaultEndTime;
    TReservationStatus Status = rsConfirmed;
    QDate StartDate;
    // The one seating ticked of several: its start and end ("HH:mm"); else empty.
    QString SeatingStart;
    QString SeatingEnd;
};

// The booking handed to the folio opener.
struct TTablesSelection {
    int ReservationNumber = 0;
    int TableLineNumber = 0;
    int TableNumber = 0;
    int ScrTableNumber = 0;
    int GuestNumber = 0;
    int ChairNumber = 0;
    int FolioNumber = 0;
};

// What the user answered to the cancellation's questions, asked before its unit
// of work: the deposits are cancelled, and the cancellation fee charged.
struct TCancelAnswers {
    bool CancelDeposits = false;
    bool ChargeFee = false;
};

// One table type's group of the upper list with its sums.
struct TTablesGroup {
    QString Type;
    QList<int> Rows; // positions in the list
    TCurrency Balance;
    int Adults = 0;
    int Children1 = 0;
    int Children2 = 0;
    int Open = 0;
};

// A node of the upper list's tree as shown: a group (Row -1) or a row.
struct TTablesNode {
    int Group = -1;
    int Row = -1;
};

class TTablesXX {
public:
    static constexpr int kAllocatedGrid = 6;
    static constexpr int kNotAllocatedGrid = 5;

    TTablesXX();
    ~TTablesXX();

    // ---- Status letters
    // The letters of the ten statuses in status order, in the user's language
    // (ReservationStatusLetters over the status captions): the first nine differ.
    static QString StatusLetters();
    // The statuses of the letters: each letter selects the first status it is the
    // letter of; other characters are ignored.
    static TReservationStatusSet ParseStatusLetters(const QString& AText);
    // The letters of the statuses in status order; "No status" only where its
    // letter is its own.
    static QString LettersOf(TReservationStatusSet AStatuses);
    // A key typed into the letters AText: control characters pass, a lower-case
    // letter becomes upper case, and a letter that is none of the first nine
    // status letters, or is in the text already, is swallowed (a null character).
    static QChar StatusKey(const QString& AText, QChar AKey);
    const QString& StatusText() const { return FStatusText; }
    // Sets the letters and parses them.
    void SetStatusText(const QString& AText);
    // The statuses the letters give.
    TReservationStatusSet StatusSet() const { return FStatusSet; }
    // Adds the letter of every status of the set the text lacks, in status order,
    // and parses the letters again; no letter is removed.
    void SetSearchStatus(TReservationStatusSet AStatuses);
    TReservationStatusSet SearchStatus() const { return FSearchStatus; }
    // The statuses a load of the day asks for: a day before the system date adds
    // the out-of-house bookings.
    TReservationStatusSet LoadStatuses(const QDate& ADay) const;

    // ---- The day and the choices
    QDate Day() const { return FDay; }
    void SetDay(const QDate& ADay) { FDay = ADay; }
    // Moves the day by ADays and reloads.
    void MoveDay(int ADays);
    QList<TTablesChoice> Hotels;
    QList<TTablesChoice> TableTypes;
    QList<TTablesChoice> Seatings;
    bool SeatingsShown() const { return !Seatings.isEmpty(); }
    // Fills the choices from the database: the user's hotels (the login hotel
    // ticked), every table type (those of the login department ticked) and the
    // seatings.
    void LoadChoices();
    // The ticked hotels' numbers, comma-separated; "-1" when none is ticked.
    QString HotelNumberCSV() const;
    int CheckedHotelCount() const;
    // The ticked table types' numbers in item order; empty when none is ticked.
    QString TypeNumbersCSV() const;
    // The ticked seatings' numbers; empty when all or none are ticked.
    QString SeatingCSV() const;
    // True when no type is ticked or ANumber is a ticked type.
    bool TypeMatch(int ANumber) const;
    // The hotel number of the hotel named AHotelName, searching from the second
    // item; -1 with fewer than two hotels or none of that name.
    int GetHotelNumber(const QString& AHotelName) const;
    bool HotelBoxVisible() const { return Hotels.size() > 1; }

    // ---- The lists
    TTable* TableController() const { return FTable; }
    void SetTableController(TTable* ATable) { FTable = ATable; }
    TRowSet* List() const;
    TRowSet* ListNotAllocated() const;
    bool ShowRoomNumber = false;
    bool ShowRoomName = false;
    bool ShowTableName = false;
    // Balances are shown: every reload refreshes them.
    bool SaldoUpdateStatus = false;
    // Reloads both lists of the day (nothing unless signed in), keeping the tree
    // state; a failure still restores the tree state and reaches the caller.
    // ALoadAvailableTables (the "Search" button) keeps in the upper list only the
    // tables free from SearchFromTime to SearchToTime of the business day (a
    // time before the day start is the next morning's) that seat SearchPax;
    // ALoadUserSettings has no effect of its own.
    void LoadData(bool ALoadAvailableTables = false, bool ALoadUserSettings = false);
    QTime SearchFromTime;
    QTime SearchToTime;
    int SearchPax = 0;
    int LoadCount() const { return FLoadCount; }

    // ---- The tables and chairs of the day (TablesXXTables.cpp)
    // A new table whose number and chair the day already has (of the same hotel
    // with central booking across hotels) is refused with the reason: the dialog
    // asks again.
    bool TableChairTaken(const TTableChairXX& ADialog) const;
    // Writes the dialog's table in one unit: a new one under the next id of the
    // hall series, or the changed one; its links are the chosen tables, itself
    // always among them. Reloads afterwards. A failure rolls back and reaches the
    // caller, its message after "SearchresultTableChair.NewBitBtnClick. \r".
    void SaveTableChair(const TTableChairXX& ADialog);
    // Whether the signed-in user may create, change and delete the tables of that
    // hotel: those of the login hotel, and every hotel's for the master login.
    // Nobody signed in keeps every hotel's.
    static bool MayKeepTablesOf(int AHotelNumber);
    // Deletes the row's table or chair of the day, asked first: refused for a
    // booked row and for another hotel's table unless it is the master login's.
    // The row leaves the list.
    bool DeleteTableChair(int ARow);
    // Copies the source day's tables of the one ticked hotel (every hotel
    // otherwise) to every day after it up to the target (AToPeriod), or to the
    // target alone, in one unit; AStep hears each day. Copying to a period shows
    // its progress ("Copying Tables...", a step per day). The days copied.
    int CopyTables(const QDate& ASource, const QDate& ATarget, bool AKeepExisting, bool AToPeriod,
                   const std::function<void(const QDate&)>& AStep = {});
    // The day's tables and chairs in house, in the list's order: what the table
    // dialog's picker offers.
    QList<TOpenTableChair> OpenTableChairs() const;
    // ---- The note previews: the field shown as a line under every row of both
    // lists, chosen by the preview buttons (1 to 3: the guest's note pages, 4:
    // the arrangement lines); 0 shows none. At most one button is down.
    static constexpr int kPreviewArrangementLines = 4;
    int PreviewTag() const { return FPreviewTag; }
    // The button of ATag pressed down (ADown) or up.
    void SetPreview(int ATag, bool ADown);
    static QString PreviewFieldOf(int ATag);
    QString PreviewField() const { return PreviewFieldOf(FPreviewTag); }
    // The last load found active kitchen notes: the kitchen columns are shown.
    bool ActiveKitchenNotesExists() const { return FActiveKitchenNotes; }
    // Tells the window before a reload (to read its tree into this) and after it
    // (to show the reloaded tree).
    std::function<void()> OnSaveGridState;
    std::function<void()> OnRestoreGridState;

    // ---- The tree of the upper list
    const QList<TTablesGroup>& Groups() const { return FGroups; }
    // "T. Balance: 12.50. Pax: 4. Open: 1": the group's caption with its sums.
    QString GroupCaption(int AGroup, bool AGroupedByBalance = false, bool AGroupedByAdults = false) const;
    // The shown nodes: each group, followed by its rows when expanded.
    QList<TTablesNode> VisibleNodes() const;
    bool IsExpanded(int AGroup) const;
    void SetExpanded(int AGroup, bool AExpanded);
    // "Full Expand/Collapse": every group collapsed when all are expanded, else
    // every group expanded.
    void FullExpandCollapse();
    // The focused node, the first shown one and their distance.
    TTablesNode FocusedNode() const;
    void SetFocusedNode(const TTablesNode& ANode);
    int TopNode() const { return FTopNode; }
    void SetTopNode(int AIndex) { FTopNode = AIndex; }
    int NodeIndex(const TTablesNode& ANode) const;
    // The row of the upper list with that Index; -1 when none.
    int RowOfIndex(const QVariant& AIndex) const;

    // ---- The refresh
    // hsAutoRefreshPlans: minutes between reloads (0 or less: none).
    int TimerRefreshInterval() const { return FTimerRefreshInterval; }
    void SetTimerRefreshInterval(int AMinutes);
    QTimer* TimerRefresh() const { return FTimer.get(); }
    bool RefreshDataNeeded() const { return FRefreshDataNeeded; }
    // The timer's work: marks a reload for the next idle moment.
    void TimerRefreshTimer() { FRefreshDataNeeded = true; }
    void SetRefreshDataNeeded() { FRefreshDataNeeded = true; }
    // The idle moment: a marked reload runs once, with the timer stopped while it
    // runs (and started again also when it failed).
    void ActionUpdate();
    // The main window going active (true) or idle: with an interval, the timer is
    // started or stopped and fired once.
    void HandleTimers(bool AEnable);
    void ToggleTimer();

    // ---- The selection and the actions
    const TTablesSelection& Selection() const { return FSelection; }
    // Sets the selection from a row of the upper list (a missing folio is
    // AMissingFolio and a missing guest AMissingGuest).
    void SelectRow(int ARow, int AMissingFolio = 0, int AMissingGuest = 0);
    // Opens the selected booking's folio (set by the folio client).
    std::function<void()> OnOpenFolio;
    // Opens the table booking form.
    std::function<void(const TTableReservationRequest&)> OnShowReservation;
    // The booking manager's refusals: code 1 asks (setting 0 goes on), code 2 tells.
    std::function<void(int& AStatusCode, const QString& AStatusText)> OnStatusCodeChange;
    // The reservation search for a new table line (the folio client's).
    std::function<void()> OnFindTableReservation;
    // Asks the start and end of a booking of several tables: true on OK.
    std::function<bool(QString& AStartTime, QString& AEndTime)> OnAskTimes;
    // The window the messages are centred over.
    QObject* MessageOwner = nullptr;

    // Builds the booking form's request for a row and hands it to OnShowReservation.
    void ShowReservation(int AGrid, int ARow, int ARefNo, int AGuestNo, bool ANewRes,
                         bool AAddNewTableLineToExistingRes, bool AMultipleReservation = false,
                         const QDateTime& ADefaultStartTime = {}, const QDateTime& ADefaultEndTime = {},
                         TReservationStatus AStatus = rsConfirmed);
    // Double-click or Enter on a row of the upper list; a free table today or
    // later opens a new booking of ANewStatus.
    void DblClick(int ARow, TReservationStatus ANewStatus = rsConfirmed);
    // Double-click on the lower list.
    void DblClickNotAllocated(int ARow);
    void ChangeReservation(int AGrid, int ARow);
    // "New reservation..." of the upper list: several rows or a group make a
    // booking of several tables (ASelectedRows its rows).
    void NewReservation(int ARow, bool AGroupFocused, const QList<int>& ASelectedRows);
    // "New reservation..." of the lower list: exactly one hotel must be ticked.
    void NewReservationNotAllocated(int ARow);
    void MultipleBooking(TReservationStatus AStatus, const QList<int>& ASelectedRows);
    const QString& TableNumbers() const { return FTableNumbers; }
    // "Add new table line to existing res.".
    void AddTableLine(int ARow);
    // The check-in button for one row (several rows are the batch's).
    void CheckIn(int ARow, bool AGroupFocused, int ASelectedCount);
    // "New res/checkin..".
    void NewResCheckin(int ARow);
    // "Open folio...".
    void OpenFolio(int ARow);
    // A left press on the "Status" (AFolio false) or "Table" (true) cell of a row.
    void StatusCellClick(int ARow, bool AFolio);
    bool QuickCheckin(bool ANewRes, int ARefNumber, int AHotelNumber, bool ADoOpenFolio, bool AAlreadyCheckedIn,
                      int AChairNumber, int ATableTypeNumber, int ATableNumber, int ATableLineId, int ARow = -1);
    // The table type number of a type text; ADefault when none.
    int TypeNumberOf(const QString& AType, int ADefault) const;

    // ---- Moves (grid 6 the upper list, 5 the lower one; rows of the source list)
    // A row may be dropped on a table: a booked row of either list onto a table
    // row (no chair) of the upper list.
    bool AcceptsTableDrop(int ASourceGrid, int ASourceRow, int ATargetRow) const;
    // A booked row of the upper list below in house may lose its table.
    bool AcceptsUnallocatedDrop(int ASourceGrid, int ASourceRow) const;
    // The drops: without hsBookMixedResourcesEnabled both tables are of one
    // hotel; the move, and a reload when it was done.
    void DropOnTable(int ASourceGrid, int ASourceRow, int ATargetRow);
    void DropOnUnallocated(int ASourceGrid, int ASourceRow);
    // Puts the line on the table (0: none) of its own day. The reservation is held
    // by its lock for the short unit of work that locks the table, checks it free
    // and moves the line; a refusal is told after it. True when the overview
    // should be reloaded.
    bool AllocateTableRes(int AReferenceNumber, int ALineNumber, int ATableTypeNumber, int ATableNumber);
    // Moves the line to the table of screen number AScrTableNumber on another
    // day, keeping its times and the days between its arrival and departure;
    // the reservation's dates follow its lines. False when refused.
    bool ChangeArrivalDate(int ALineNumber, int AReferenceNumber, int AScrTableNumber, const QDate& ANewArrivalDate);
    // The main window's calendar drop: each booked row moved to the day, then
    // one reload.
    void MoveRowsToDay(int ASourceGrid, const QList<int>& ARows, const QDate& ADay);

    // ---- Statuses
    // A drop of the source's focused row (or of several rows or a group) on the
    // legend's status.
    bool AcceptsStatusDrop(int ASourceGrid, int ASourceRow, bool ASeveral, TReservationStatus AStatus) const;
    void StatusDrop(int ASourceGrid, int ASourceRow, const QList<int>& ASelectedRows, bool AGroupFocused,
                    TReservationStatus AStatus);
    // The line takes the status, and the reservation's head with it when no
    // other line or person keeps it (asked first when the reservation has more
    // lines or rows); a cancelled head cancels its deposits and fees. Every
    // question is asked before the unit of work; then the overview is reloaded.
    bool ChangeStatus(int AReferenceNumber, int ALineNumber, TReservationStatus AStatus, int ATableNumber);
    // The questions of a cancellation, asked before its unit of work.
    TCancelAnswers AskCancelDeposits(int AReferenceNumber, int AGuestNumber) const;
    // On the caller's unit: the guest's open reservation follow-ups with an
    // amount become cancelled reservations; the answered deposits and fee.
    static void CancelDepositsAndFees(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                      const TCancelAnswers& AAnswers);
    // "Cancel reservation.." and "Undo Checkin..." of the upper list.
    void CancelReservation(int ARow);
    void UndoCheckin(int ARow);

    // ---- Batches over the upper list's selection
    enum TProcessMode { pmCheckOut = 0, pmPreCharge = 2, pmCheckIn = 4, pmCollect = 5 };
    // Runs the mode over the selected nodes (groups with all their rows), asking
    // AQuestion first when more than one node is selected or a group is focused;
    // with a caption the progress is shown and the overview reloaded after.
    void ProcessSelectedNodes(const QString& AQuestion, const QString& ACaption, TProcessMode AMode,
                              const QList<TTablesNode>& ASelected, bool AGroupFocused);
    // A group's rows, or the row.
    bool ProcessNodeTree(const TTablesNode& ANode, TProcessMode AMode);
    bool ProcessNode(int ARow, TProcessMode AMode);
    // Check-in of the selection (the check-in button with several rows or a group).
    void CheckInSelected(const QList<TTablesNode>& ASelected, bool AGroupFocused);
    // Pre-charge of the selected reservations: with bookkeeping per hotel only
    // those of the login hotel; the first shown choice is kept for the others.
    void PrechargeSelectedReservations(const QList<TTablesNode>& ASelected, bool AGroupFocused);
    // "&Tot. = 0": the selected balanced table bookings go out of house and their
    // folios close.
    void CheckOutBalanced(const QList<TTablesNode>& ASelected, bool AGroupFocused);
    // The progress of a batch: shown with its caption, an item per row, closed.
    std::function<void(const QString& ACaption)> OnProgressShow;
    std::function<void(const QString& AItem)> OnProgressItem;
    std::function<void()> OnProgressHide;
    // A progress with a bar: its number of steps (after OnProgressShow), and one
    // step done.
    std::function<void(int ASteps)> OnProgressGauge;
    std::function<void()> OnProgressStep;
    // The pre-charge's messages (the folio client's).
    std::function<void(TPreCharge* ASender)> OnPrechargeMessage;
    // What a pre-charge is centred over.
    QObject* PreChargeCenter = nullptr;

    // The day's table note of the single ticked hotel; "" otherwise.
    const QString& TableNote() const { return FTableNote; }
    // Keeps the note for the ticked hotel and the day.
    void SetTableNote(const QString& ANote);

    // The system date ("today"); the hotel setup's unless set.
    std::function<QDate()> Today;
    // The clock for a walk-in's booking and a check-in; the computer's unless set.
    std::function<QTime()> Now;

private:
    QDate TodayDate() const;
    QVariant Value(int ARow, const char* AField) const;
    int IntValue(int ARow, const char* AField, int ADefault = 0) const;
    void Inform(const QString& AText) const;
    void BuildGroups();
    void SaveGridState();
    void RestoreGridState();
    bool CheckInRow(int ARow);
    // A reservation-log entry of a change on the unit of work.
    static void LogChange(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QString& ANote,
                          TFollowupSubType2 ASubType2 = fst2Unknown);
    int ListRowCount(int AGrid) const;
    QVariant GridValue(int AGrid, int ARow, const char* AField) const;
    int HotelOfBoxes() const;
    QList<int> RowsOf(const QList<TTablesNode>& ASelected) const;
    void ChargeRow(int ARow);
    bool CheckOutRow(int ARow);

    QString FStatusText;
    TReservationStatusSet FStatusSet;
    TReservationStatusSet FSearchStatus{rsInhouse};
    QDate FDay;
    TTable* FTable = nullptr;
    QList<TTablesGroup> FGroups;
    QSet<QString> FExpanded;
    QVariant FFocusId = -1;
    int FFocusLevel = 0;
    int FFocusDistance = 0;
    int FTopNode = 0;
    int FLoadCount = 0;
    int FPreviewTag = 0;
    bool FActiveKitchenNotes = false;
    std::unique_ptr<TKitchenNoteFX> FKitchenNote;
    int FTimerRefreshInterval = 0;
    std::unique_ptr<QTimer> FTimer;
    bool FRefreshDataNeeded = false;
    TTablesSelection FSelection;
    QString FTableNumbers;
    QString FTableNote;
    int FPrevGuestLeave = 0;
    int FPrevGuestPay = 0;
    QSet<QString> FCharged;
};

} // namespace vendrix
