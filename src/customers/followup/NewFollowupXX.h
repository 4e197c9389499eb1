#pragma once
// The to-do list without its widgets: the selections of its two grids (open
// to-dos, done ones), its filters, the arrangement a user keeps, and the actions
// on the selected rows. Done, Cancel, drag to done and reactivation each write
// every row in one unit of work or none: any error rolls all of them back and
// is shown as it is. No question or box is shown while the unit is open.

#include "customers/addresses/ContactCollectors.h"
#include "customers/followup/FollowUpFX.h"
#include "uisettings/IniText.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <functional>

namespace vendrix {

class TBaseQuery;

// A selected row as the actions need it.
struct TTodoRow {
    int FollowUpNumber = 0;
    TFollowUpType Type = futNone;
    TFollowUpState State = fusNone;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
};

class TNewFollowupXX {
public:
    // The records of both grids for the signed-in user, the login hotel and the
    // business date.
    explicit TNewFollowupXX(int ALoginHotel = -1);

    static QString SettingsKey() { return QStringLiteral("VendrixFollowupForm"); }

    const TFollowUpSelectRec& TodoRecord() const { return FTodo; }
    const TFollowUpSelectRec& DoneRecord() const { return FDone; }

    TFollowUpShowState ShowState() const { return FTodo.ShowState; }
    void SetShowState(TFollowUpShowState AValue) { FTodo.ShowState = AValue; }
    QDate ShowDate() const { return FTodo.ShowDate; }
    void SetShowDate(const QDate& AValue);
    // -1: every hotel, and the hotel's name is shown in both grids.
    int HotelNumber() const { return FTodo.HotelNumber; }
    void SetHotelNumber(int AValue);
    bool HotelNameShown() const { return FTodo.HotelNumber == -1; }
    bool ShowAllUsers() const { return FTodo.ShowAllUsers; }
    void SetShowAllUsers(bool AValue) { FTodo.ShowAllUsers = AValue; }
    bool NotesShown() const { return FNotes; }
    void SetNotesShown(bool AValue) { FNotes = AValue; }

    // The type filter's items (tag = type) and those ticked at the start.
    static QList<TFollowUpType> TypeItems();
    static TFollowUpTypeSet DefaultTypes();
    TFollowUpTypeSet Types() const { return FTypes; }
    void SetTypes(TFollowUpTypeSet AValue) { FTypes = AValue; }
    // The reservation types ticked; none ticked counts as all eight.
    TReservationTypeSet ReservationTypes() const { return FReservationTypes; }
    void SetReservationTypes(TReservationTypeSet AValue) { FReservationTypes = AValue; }
    TReservationTypeSet EffectiveReservationTypes() const;
    static TReservationTypeSet AllReservationTypes();

    // What a grid shows of a row's field: a type and a priority by their names,
    // the arrival as a day and the follow-up's own moments as date and time (so
    // the grid writes them in the user's way); anything else as it is stored.
    static QVariant CellValue(const QString& AField, const QVariant& AValue);

    // Sets the grids' statements; the caller opens them.
    void SelectTodo(TBaseQuery& AQuery) const;
    void SelectDone(TBaseQuery& AQuery) const;

    // The rows a drag onto the done grid may take: at least one, and no wanted
    // deposit or cancelled deposit among them.
    static bool MayDragToDone(const QList<TTodoRow>& ARows);
    // The mail addresses of the rows' guests (their guest address) given to
    // ACollector, which keeps the valid apart from the others.
    static void CollectMailAddresses(const QList<TTodoRow>& ARows, TGetMailAddress& ACollector);
    // One entry per row with its reference and guest number.
    static void CollectSMSData(const QList<TTodoRow>& ARows, TSMSResolverDataList& ADataList);
    // The rows a multi change edits: all but wanted deposits, cancelled deposits
    // and faxes.
    static QList<int> MultiChangeNumbers(const QList<TTodoRow>& ARows);
    // The date a new to-do is due: the shown date when it lies after the business
    // date, else the business date plus hsMiscFollowupDays days.
    QDate NewTodoDate() const;

    // "Done": asks first with hsFollowUpShowBoxAtComplete; the rows but the
    // deposits become done. False when nothing was written.
    bool Complete(const QList<TTodoRow>& ARows);
    // Drag onto the done grid (refused rows are not taken): asks first with
    // hsFollowUpShowConfirmBoxAtComplete; with hsFollowUpShowBoxAtComplete the
    // first row is shown in a follow-up box (AShowBox, before any unit opens) and
    // the others become done, else all of them do.
    bool CompleteByDrag(const QList<TTodoRow>& ARows, const std::function<void(const TTodoRow&)>& AShowBox);
    // "Cancel": customer, shared, private and schedule to-dos become cancelled;
    // other rows are left as they are.
    bool Cancel(const QList<TTodoRow>& ARows);
    // Drag back onto the to-do grid: every row becomes changed (open again).
    bool Reactivate(const QList<TTodoRow>& ARows);

    // How one row's state is written in the action's unit.
    std::function<void(TDbState*, int, TFollowUpState)> SetRowState;
    // The progress of a cancel over two or more rows: done, all.
    std::function<void(int, int)> OnProgress;

    // The user's arrangement: button states and filters under the key; the grid
    // layouts are the form's (LayoutSection, LayoutSection + "1").
    void WriteSettings(TIniText& AIni, const QString& AKey) const;
    // Applies a stored arrangement; false (nothing changed) when the section is missing.
    bool ReadSettings(const TIniText& AIni, const QString& AKey);
    void ResetSettings();

    // The refresh procedure every follow-up box is given: refreshes the open to-do
    // list, if any; always true.
    static bool UpdateFollowupScreen();
    // The open list, set by the list while it is open (none: nullptr); it is
    // refreshed by being sent a RefreshEventType event.
    static void SetOpenList(QObject* AList);
    static bool ListOpen();
    static QEvent::Type RefreshEventType();

private:
    // Writes ARows' states in one unit; shows the error and answers false when
    // any row fails (none is written then).
    bool InOneUnit(const QString& AStateName, const QList<TTodoRow>& ARows,
                   const std::function<bool(const TTodoRow&)>& AWrite, TFollowUpState AState, bool AProgress);

    TFollowUpSelectRec FTodo;
    TFollowUpSelectRec FDone;
    TFollowUpTypeSet FTypes;
    TReservationTypeSet FReservationTypes;
    bool FNotes = false;
};

} // namespace vendrix
