#pragma once
// The till's list of everything that may still need a bill, without widgets:
// open and closed folios without a reservation, hall and table reservations and
// main reservations, filtered by the status letters, a date mode and the hotel.
// The window (receipts/ui/InvoiceViewForm.h) shows the rows and passes its
// selection; checking out rows whose total is 0, pre-charging, changing a
// reservation's status and the reservations' rows go through service points
// that the folio client and the reservations area fill.

#include "core/Currency.h"
#include "core/ServicePoint.h"
#include "data/sets/DataSet.h"
#include "folio/store/FolioItem.h"
#include "types/ReservationStatus.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QObject;

namespace vendrix {

// The kinds of rows, stored in LineType; their letters are "NSIHMCT".
namespace TInvoiceViewLine {
enum : int { NotDefined, Sale, Invoice, Hall, Room, Course, Table };
QString Letter(int ALineType);
} // namespace TInvoiceViewLine

// One row of the list.
struct TInvoiceViewRow {
    int HallNumber = 0;
    int LineType = TInvoiceViewLine::NotDefined;
    int Status = 0;
    QString LastName, FirstName, CompanyName, AgencyName;
    TCurrency Balance;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    QDate ArrivalDate, DepartureDate, HallArrivalDate, HallDepartureDate;
    QDateTime FolioDate;
    int FolioNumber = 0;
    int AddressNumber = 0;
    QString Note;
    int HotelCustomerNumber = -1;
    int OwnerRoomNumber = 0;
    QString MemberCardNumber;
};

// What the reservation sources are asked for.
struct TInvoiceViewQuery {
    int DateMode = 0; // 1 all, 2 the date, 3 until
    QDateTime StartDate, EndDate;
    TReservationStatusSet Statuses;
    int HotelNumber = -1;
    int HotelCustomerNumber = -1;
    bool Balance = false;
};

// The hall, table and main reservations of the list; the reservations area
// installs its reader, and until then there are none.
class IInvoiceViewReservations {
public:
    virtual ~IInvoiceViewReservations() = default;
    virtual QList<TInvoiceViewRow> HallAndTable(const TInvoiceViewQuery& AQuery, bool ATables) = 0;
    virtual QList<TInvoiceViewRow> Main(const TInvoiceViewQuery& AQuery) = 0;
};
class TInvoiceViewReservationsNone : public IInvoiceViewReservations {
public:
    static constexpr const char* kServiceName = "receipts: reservations of the invoice view";
    static constexpr const char* kServiceOwner = "reservations";
    QList<TInvoiceViewRow> HallAndTable(const TInvoiceViewQuery&, bool) override { return {}; }
    QList<TInvoiceViewRow> Main(const TInvoiceViewQuery&) override { return {}; }
};
using TInvoiceViewReservations = TServiceInterface<IInvoiceViewReservations, TInvoiceViewReservationsNone>;

// The folio actions the list starts; until they are installed nothing is done
// and every action answers false.
class IInvoiceViewActions {
public:
    virtual ~IInvoiceViewActions() = default;
    // Closes the row's folios when their total is 0; true when they were.
    virtual bool Total0(QObject* AOwner, const TInvoiceViewRow& ARow) = 0;
    // Pre-charges the reservation guest; AFirst asks the user, later rows of one
    // run reuse the answers. True when it was charged (its follow-up written).
    virtual bool PreCharge(int AReferenceNumber, int AGuestNumber, bool AFirst) = 0;
    virtual bool ChangeStatus(int AReferenceNumber, int AGuestNumber, TReservationStatus AStatus) = 0;
};
class TInvoiceViewActionsNone : public IInvoiceViewActions {
public:
    static constexpr const char* kServiceName = "receipts: folio actions of the invoice view";
    static constexpr const char* kServiceOwner = "folio/client";
    bool Total0(QObject*, const TInvoiceViewRow&) override { return false; }
    bool PreCharge(int, int, bool) override { return false; }
    bool ChangeStatus(int, int, TReservationStatus) override { return false; }
};
using TInvoiceViewActions = TServiceInterface<IInvoiceViewActions, TInvoiceViewActionsNone>;

// Opening a row's reservation in the reception; the receipts' forms ask the
// reception module, and until a way is installed nothing is opened.
class IInvoiceViewReservationOpen {
public:
    virtual ~IInvoiceViewReservationOpen() = default;
    virtual bool Open(QObject* AOwner, int AReferenceNumber, int AGuestNumber) = 0;
};
class TInvoiceViewReservationOpenNone : public IInvoiceViewReservationOpen {
public:
    static constexpr const char* kServiceName = "receipts: reservation opening of the invoice view";
    static constexpr const char* kServiceOwner = "receipts";
    bool Open(QObject*, int, int) override { return false; }
};
using TInvoiceViewReservationOpen = TServiceInterface<IInvoiceViewReservationOpen, TInvoiceViewReservationOpenNone>;

class TInvoiceViewXX {
public:
    TInvoiceViewXX();

    // ---- Status letters: the first letters of the statuses in status order.
    static QString StatusLetters();
    // The letter a typed key enters into the status field: a lower-case letter
    // becomes its capital; a letter that stands for no status, or one the field
    // holds already, enters nothing (a null character).
    static QChar TypedStatusKey(const QString& AField, QChar AKey);
    static TReservationStatusSet StatusesOf(const QString& AField);
    static QString LettersOf(TReservationStatusSet AStatuses);

    enum TDateMode { dmNone, dmAll, dmDate, dmUntil };
    QString StatusText = QStringLiteral("CGPTW");
    TDateMode DateMode = dmDate;
    bool Tables = false;
    bool BalanceUpdate = false;
    QDateTime ShowStartDate, ShowEndDate;
    // The hotel of a multi-property chain (-1: every hotel).
    int HotelNumber = -1;
    int HotelCustomerNumber = -1;
    // The window the questions and actions are asked over.
    QObject* Owner = nullptr;

    // The rows (field names as the grid shows them; Index is the key).
    TRowSet& Rows() { return FRows; }
    // Rebuilds the list; false when no status is chosen (the rows stay as they were).
    bool LoadData();

    // A selection: each item the Index values of one selected row, or of every
    // row of a selected group.
    struct TSelected {
        QList<int> Indexes;
        bool Group = false;
    };
    using TSelection = QList<TSelected>;
    enum TProcessKind { pkTotal0 = 0, pkPreCharge = 1, pkCollect = 3 };
    // Runs the kind over the selection (a question first for several rows or a
    // group, kinds 0 and 1); answers how many rows were processed.
    int ProcessSelected(const TSelection& ASelection, TProcessKind AKind, const QString& AQuestion);
    TFolioItemArray GetSelectedFolioItemArray(const TSelection& ASelection);
    int TotalZero(const TSelection& ASelection);
    int PrechargeSelectedReservations(const TSelection& ASelection);
    bool LocateInSelected(const TSelection& ASelection, int AReferenceNumber);
    void DeleteFolioNumberFromDataSet(int AFolioNumber);
    void DeleteReservationFromDataSet(int AReferenceNumber, int AGuestNumber);

    // Takes the house owner off the folio's address (after the user agreed);
    // refused once a line of the folio is on a bill. True when it was taken off.
    bool RemoveHouseOwner(int AFolioNumber);
    // The reservation of the row gets the status; the list is not reloaded.
    bool ChangeResStatus(int AIndex, TReservationStatus AStatus);

    // The row of an Index value (-1 when none); reads it into a record.
    bool Row(int AIndex, TInvoiceViewRow& ARow);

    // ---- Hotel, saved settings, balances and the reservation of a row (InvoiceViewXXHotel.cpp)
    // The hotel chosen in the window's hotel box, kept for every window of the
    // program and over closing it (-1: none chosen).
    static inline int InvoiceViewHotelNumber = -1;
    // A multi-property chain lists the chosen hotel's rows; any other set-up
    // every hotel's (both numbers -1). LoadData sets them.
    void ApplyHotel();
    // The hotel box's choices: "All" (-1) first when the user sees every hotel,
    // then the user's hotels; empty when the user works in one hotel only, and
    // the window shows no box.
    struct THotelChoice {
        QString Text;
        int HotelNumber = -1;
        int Colour = 0;
    };
    static QList<THotelChoice> HotelChoices();
    // The window's arrangement kept per user: the status letters and the
    // buttons' states. Without one: in-house on the date, no notes.
    struct TSettings {
        QString Status = QStringLiteral("I");
        bool Notes = false;
        bool Until = false;
        bool Date = true;
        bool All = false;
        bool HallDatesSwitch = false;
        bool Table = false;
    };
    // The focused row's reservation opens in the reception; false when the row
    // has none or nothing opened it.
    bool OpenReservation(int AIndex);
    // While BalanceUpdate is on, the folio's row, or the rows of the reservation
    // guest, get their balance read again (a folio window closed on them).
    void UpdateSaldo(int AFolioNumber);
    void UpdateSaldo(int AReferenceNumber, int AGuestNumber);
    // A new start date: a list of in-house rows only, on a date from the system
    // date on, or of out-of-house rows only, before it, follows the new date (in
    // house from the system date on, else out of house); other lists keep their
    // letters.
    void SetShowStartDate(const QDateTime& AValue, const QDate& ASystemDate);

private:
    void Append(const TInvoiceViewRow& ARow);
    void LoadFolios(int AMode, TReservationStatusSet AStatuses);
    static QString CardText(const QString& AStored);
    // Sets the owner room of the folio's address to none (InvoiceViewXXOwner.cpp).
    static bool WriteNoHouseOwner(int AFolioNumber);

    TRowSet FRows;
    int FCount = 0;
    TFolioItemArray FCollected;
};

} // namespace vendrix
