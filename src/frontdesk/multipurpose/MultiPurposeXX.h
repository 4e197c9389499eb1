#pragma once
// The front desk's working list of reservation persons for a day or a period
// (arrivals, in-house guests, departures, check-in and check-out lists), without
// widgets: the status letters of the list and the rules of its buttons, the
// statement's parameters per mode, the caption, and the cell actions that write
// a row's allocation lock, key flag and meals. The window holds the controls and
// hands their state over in Controls.
//
// A status is typed as the first letter of its translated name; where two names
// of a language begin alike, the statuses take the language's own letters, or
// the English ones when it gives none (the collision is then logged when the
// first list is made). Each letter stands for one status. The default letters
// of a mode are kept as statuses and shown in the letters of the language.

#include "data/sets/DataSet.h"
#include "reservations/selections/ReservationSearchTL.h"
#include "types/ReservationStatus.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <memory>

namespace vendrix {

class TDbState;

enum TShownDay { sdPast, sdToday, sdFuture };
enum TMultiPurposeMeal { mmBreakfast, mmLunch, mmDinner };

class TMultiPurposeXX {
public:
    TMultiPurposeXX();
    ~TMultiPurposeXX();

    // ---- Texts of a mode
    static QString Title(TMultiPurposeFunctionMode AMode);
    static QString ProgressText(TMultiPurposeFunctionMode AMode);
    // The statuses a mode lists by default for a shown date before, on or after
    // the hotel's day, in the letters of the language.
    static QString DefaultLetters(TMultiPurposeFunctionMode AMode, TShownDay ADay);
    static TShownDay DayOf(const QDate& ADate, const QDate& ASystemDate);

    // ---- Status letters
    // One letter per status in status order (ten), the first nine different
    // (ReservationStatusLetters over the translated names).
    static QString StatusLetters();
    // "U: Udchecket, Udeblevet" for each letter two typed names of the language
    // share, where it gives no letters of its own.
    static QStringList LetterCollisions();
    static QChar Letter(TReservationStatus AStatus);
    static TReservationStatusSet StatusesOf(const QString& ALetters);
    // The letters of the statuses in status order; "No status" only where its
    // letter is its own.
    static QString LettersOf(TReservationStatusSet AStatuses);
    // What a key typed in the status field enters: a to z in capitals; nothing (a
    // null character) for a letter of no status, of "No status", or one the field
    // holds already.
    static QChar TypedStatusKey(const QString& AField, QChar AKey);

    // ---- The controls of the title bar
    struct TControls {
        QString Status;
        QString Time = QStringLiteral("24");
        bool Notes = false;
        bool Multi = false;
        bool Multi2 = false;
        bool Until = false;
        bool Date = false;
        bool All = false;
        bool UpdateSaldo = false;
        bool ShowDepartures = false;
        int NoteIndex = -1;
        int MinNumberOfRooms = 0;
        bool MinNumberOfRoomsVisible = false;
    };
    TControls Controls;
    // Kept by StoreDefaults, given back by SetFormComponents (the window writes
    // them into its controls).
    TControls Defaults;
    void StoreDefaults() { Defaults = Controls; }
    void SetFormComponents() { Controls = Defaults; }

    TMultiPurposeFunctionMode FunctionMode() const { return FFunctionMode; }
    // Stores the mode; an empty status field gets the mode's letters of today; the
    // M/D button goes down in the arrival, departure, check-in and check-out
    // modes; the plan text is emptied; the defaults are stored.
    void SetFunctionMode(TMultiPurposeFunctionMode AMode);
    // bbMulti follows the letters: arrival and check-in: down without the in-house
    // letter; departure and check-out: down without the out-of-house letter.
    void SyncMissingButton();
    // The letters follow bbMulti (see the window's button); an empty field gets the
    // default statuses; the defaults are stored.
    void ApplyMissingButton();
    // The shown day: on the first load the letters follow bbMulti; later the
    // default letters of the old day become those of the new one (letters the user
    // changed stay).
    void SetShowDate(const QDate& AValue, const QDate& ASystemDate);
    QDate ShowDate() const { return FShowDate; }
    // The end of a period (invalid: a single day); it loads nothing.
    QDate ShowEndDate;
    // A period ending on its first day is that day.
    bool IsPeriod() const { return ShowEndDate.isValid() && ShowEndDate != FShowDate; }
    bool FirstLoad = true;
    int HotelNumber = -1;
    int HotelCustomerNumber = -1;
    QString PlanText;
    // The hotel the plan windows show (-1: all), shared by them while the program runs.
    static inline int PlanHotelNumber = -1;

    // ---- Loading
    // Asks the question of the out-of-house guests before the load; true to go on
    // with them. Without it they stay.
    std::function<bool(const QString& AQuestion)> AskOutOfHouse;
    // Runs the list's statement; by default the reservation store's selection on
    // the read-only state, whose rows become the list's.
    std::function<void(const TSelectMultiPurposeParams&, TRowSet&)> Select;
    // The parameters of the mode from the controls; with no status letter the list
    // stays empty and no statement runs. False then.
    bool LoadPlanData(int AReferenceNumber = -1, int AGuestNumber = -1);
    const TSelectMultiPurposeParams& LastParams() const { return FLastParams; }
    TSelectMultiPurposeParams MakeParams(int AReferenceNumber, int AGuestNumber);
    TRowSet& Rows() { return FRows; }
    const TRowSet& Rows() const { return FRows; }

    // The window's caption, all in capitals: the plan text or the mode's title, the
    // hotel part (empty, "for all hotels. " or "for <hotel>. "), the date or
    // period, the time of the update and, for a master login, the refresh's time.
    QString Caption(const QString& AHotelPart, const QTime& ANow, qint64 AElapsedMs, bool AMasterLogin) const;
    static QString HotelPart(bool AShown, bool AAllHotels, const QString& AHotelText);

    // Takes the person's row out of the list (nothing is written); false when the
    // list has none.
    bool DeleteReservationFromDataSet(int AReferenceNumber, int AGuestNumber);

    // ---- Cell actions on the current row. What a refusal says is shown after the
    // unit of work ended (the box is the dialog service's).
    // A head changes every allocated line of the reservation, a person its line;
    // the walk stops at a row without a room or at a refusal.
    void SetAllocationLock();
    // The key flag of the row's person (a hostel's key count is not toggled).
    void ToggleRoomKeyCell();
    void ToggleMeal(TMultiPurposeMeal AMeal, const QString& AUnitName);
    static QString LockedText();
    static QString UnknownKeyErrorText();

    // The window the boxes are centred over.
    QObject* Owner = nullptr;

private:
    void ShowRefusal(const QString& AText, bool AWarning) const;
    TMultiPurposeFunctionMode FFunctionMode = mpfmNotAssigned;
    QDate FShowDate;
    TSelectMultiPurposeParams FLastParams;
    TRowSet FRows;
};

} // namespace vendrix
