#pragma once
// What the folio client controller and the till's table, room and reservation
// search windows tell each other: the table overview's selection, the table/room
// dialog's numbers, the in-house guests of a room, and the reservation search's
// set-up and result rows. The windows belong to the restaurant, rooms and search
// areas; the host (FolioClientHost.h) opens them.

#include "types/ReservationStatus.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

class QObject;

namespace vendrix {

// What a reservation search was opened for; its result is handled by that.
enum TFindFunction {
    ffChange,
    ffCancel,
    ffNameList,
    ffCopy,
    ffCheckIn,
    ffCheckOut,
    ffTableAdd,
    ffTransfer,
    ffTransfer2Invoice,
    ffReservationListOpen,
    ffClose,
    ffAddHall,
    ffInvoice,
    ffGroup
};

// The table overview's selection (TTablesForm); -1 and 0 where nothing is selected.
struct TTableSelection {
    int FolioNumber = -1;
    int ChairNumber = -1;
    int ReservationNumber = 0;
    int TableLineNumber = 0;
    int TableNumber = 0;
};

// The table overview as the controller opens it.
struct TTablesFormRequest {
    // The UI settings the overview keeps its layout under.
    QString SettingsName;
    QDateTime TodayDate;
    TReservationStatus SearchStatusFrom = rsConfirmed;
    TReservationStatus SearchStatusTo = rsInhouse;
    // The overview's OnOpenFolio: the overview itself as sender.
    std::function<void(QObject* ASender)> OnOpenFolio;
    // The table booking manager's refusals (DoTableBookingMXStatusCodeChange).
    std::function<void(int& AStatusCode, const QString& AStatusText)> OnStatusCodeChange;
    // The reservation search that adds a table line to a found reservation.
    std::function<void()> OnFindTableReservation;
};

// The table/room dialog (TDlgOpen): the continue toggle going in, and the numbers
// of an OK (a room of 0 opens a table).
struct TTableRoomEntry {
    bool Continue = false;
    // Raised with the toggle's new state whenever it is pressed.
    std::function<void(bool ADown)> OnContinueChange;
    int TableNumber = 0;
    int ChairNumber = 0;
    int RoomNumber = 0;
};

// An in-house reservation guest of a room as the in-house room plan lists it.
struct TInhouseGuest {
    int ReferenceNumber = 0;
    int GuestNumber = -1;
};

// One row of a reservation search's result.
struct TSearchResultRow {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int RoomNumber = 0;
    TReservationStatus Status = rsNone;
    int TableNumber = 0;
    QString GuestName;
    bool CardSwiped = false;
    // The hotel of the row as the result grid shows it.
    int HotelNumber = 0;
};

class TPaymentData;

// What a reservation search window is set to when it is opened or reused.
struct TReservationSearchSetup {
    TFindFunction FindFunction = ffChange;
    QString FunctionName;
    int HotelNumber = -1;
    bool ArrivalDateChecked = false;
    bool UsedDefaultStatus = false;
    QString Statuses;
    bool OnlyGroups = false;
    // What the search was started from (a folio's payment entry for a transfer).
    TPaymentData* Source = nullptr;
    bool SearchByInvoices = true;
    bool StatusChangeAllowed = true;
    // The search-result event: the search window, its grid, what happened (the
    // window's purpose for a chosen row, ffReservationListOpen for the rows found,
    // ffClose, ffInvoice, ffTransfer2Invoice) and the rows (none: the search gave
    // no dataset).
    std::function<void(QObject* ASearchWindow, QObject* AGrid, TFindFunction AFindFunction,
                       const QList<TSearchResultRow>* ARows)>
        OnSearchResult;
};

// A table booking's question or message while a reservation is made for a table:
// code 1 asks whether to go on (0 afterwards goes on), 2 shows StatusText.
struct TTableBookingStatus {
    int StatusCode = 0;
    QString StatusText;
};

} // namespace vendrix
