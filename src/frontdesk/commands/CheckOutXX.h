#pragma once
// The check-out dialogs' controller, without widgets: one reservation guest (or the
// head) as a row before and a row after the check-out, the guest-leaves and
// guest-pays choices that recompute the after row, and Continue, which charges the
// stay up to the pay-to date and shortens the departure in the caller's unit of
// work (it never commits).
//
// Nothing is held while a person looks at the rows: InitSearch reads them on the
// read-only state without row locks. Continue asks its question first, then loads
// the rows again under row locks in a savepoint of the caller's unit; when the
// departure, the prices or the persons changed meanwhile, or the changed stay does
// not validate, the savepoint is rolled back and nothing is written.
//
//     TCheckOutXX xx(unit.State());
//     xx.ReferenceNumber = 500; xx.GuestNumber = 1;
//     if (xx.InitSearch()) { xx.FormShow(); xx.PressPay(coTomorrow); xx.Continue(); }

#include "core/Currency.h"
#include "folio/controller/PreChargeForm.h"
#include "reservations/manager/ReservationMX.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>

namespace vendrix {

class TDbState;
class TBasicClient;
class TReservationMXT;
class TValidateDataSet;
struct TStayPeriods;

// The columns of the before and after rows.
enum TCheckOutColumn {
    kcoHidden = 0,
    kcoAllocated,
    kcoBooked,
    kcoArrival,
    kcoArrivalTime,
    kcoDays,
    kcoDeparture,
    kcoDepartureTime,
    kcoRoom,
    kcoAdults,
    kcoChildren1,
    kcoChildren2,
    kcoProduct,
    kcoFirstDay,
    kcoTotal,
    kcoRoomKey,
    kcoColumnCount
};

// How Continue ended.
enum TCheckOutResult {
    // Charged and written: the dialog closes with OK.
    corDone,
    // The stay does not validate (Messages() tells why): nothing written, the
    // dialog stays open.
    corInvalid,
    // Somebody changed or holds the reservation since it was shown (Messages()):
    // nothing written.
    corChanged,
    // The changed stay could not be written (its rows, the arrangement lines or
    // the room's occupancy; Messages() says why): nothing written or charged, the
    // dialog stays open and Continue may be tried again.
    corNotWritten
};

class TCheckOutXX {
public:
    explicit TCheckOutXX(TDbState* AXState);
    ~TCheckOutXX();
    TCheckOutXX(const TCheckOutXX&) = delete;
    TCheckOutXX& operator=(const TCheckOutXX&) = delete;

    int ReferenceNumber = 0;
    int GuestNumber = 0;
    TUseCheckoutFormAs UseFormAs = ufaCheckout;
    // The pre-charge's twin: "Whole stay" copies the booked prices, and tables are
    // asked about only in check-out use. Every button recomputes at once in both.
    bool Twin = false;
    // The department the charges are turned over in; below 0: the login's.
    int TurnoverDepartment = -1;
    TCheckoutOptions GuestLeave = coNotDefined;
    TCheckoutOptions GuestPay = coNotDefined;

    // ------------------------------------------------------------ the buttons
    // The guest-leaves button down (coToday "Today", coTomorrow "Tomorrow",
    // coUntildate "Date", coWholeStay "Scheduled") and the pay button down
    // (coToday "Until today", coTomorrow "Next night", coUntildate "Until date",
    // coWholeStay "Whole stay").
    TCheckoutOptions LeaveButton = coToday;
    TCheckoutOptions PayButton = coWholeStay;
    // The two pickers' dates.
    QDate LeaveDate;
    QDate PayDate;
    bool PayForAllocated = false;
    bool ChargeTablesDown = false;
    bool ChargeTablesVisible() const { return UseFormAs == ufaPreCharge; }
    bool PayForAllocatedVisible() const
    {
        return FAllocatedTypeNumber > 0 && FBookedTypeNumber != FAllocatedTypeNumber;
    }
    bool TodayEnabled = true;
    bool TomorrowEnabled = true;
    bool LeaveDateEnabled = true;
    bool PayDateEnabled = true;
    bool LeavePickerVisible = false;
    bool PayPickerVisible = false;
    // The lowest and highest date the pickers offer.
    QDate PickerMinimum() const { return FSystemDate; }
    QDate PickerMaximum() const;

    // ------------------------------------------------------------ what is shown
    const QStringList& Before() const { return FBefore; }
    const QStringList& After() const { return FAfter; }
    QString CustomerName() const { return FCustomerName; }
    // Note page 1 of the reservation row; the dialog does not store it.
    QString Note;
    QDate PayToDate;
    QDate OriginalDepartureDate() const { return FOriginalDeparture; }
    int Pax() const { return FPax; }
    bool IsMainReservation() const;
    bool OnlyHallsOnReservation() const;
    bool HallsOnReservation() const { return FHallLines > 0; }
    QDate SystemDate() const { return FSystemDate; }

    // ------------------------------------------------------------ the steps
    // Reads the rows for the display; false when they cannot be read.
    bool InitSearch();
    // The rows of the reservation into the before and after rows.
    void FillFromReservation();
    // What the dialog does when it is shown: filled, then the use's choices.
    void FormShow();
    // The choices without showing: the buttons of GuestLeave and GuestPay pressed
    // (pre-charge use) and "Charge tables" down.
    void InitPreChargeData();
    // A button pressed and clicked.
    void PressLeave(TCheckoutOptions AOption);
    void PressPay(TCheckoutOptions AOption);
    void SetPayForAllocated(bool AValue);
    // The click of "Today" and "Date" (and the close-up of the leave picker), and
    // of "Scheduled".
    void GuestLeavesComputation();
    void ScheduledClick();
    // The click of "Next night" (and the close-up of the pay picker).
    void GuestPaysComputation();

    // Asked before anything is read for writing, in check-out use (and always in
    // the first dialog), when tables are booked after the new departure: true
    // cancels them.
    std::function<bool()> OnAskCancelTables;
    // Run last in Continue's unit of work, after the charge: the caller's rows
    // that belong with it. False writes nothing (corChanged).
    std::function<bool(TDbState*)> OnWritten;
    TCheckOutResult Continue();
    // The texts of the last Continue: why it did not end in corDone, or, when it
    // did, the ware-rule warnings of the arrangement lines it made anew.
    const QStringList& Messages() const { return FMessages; }
    QDate NewDepartureDate() const { return FNewDeparture; }
    TCurrency NewFirstPrice() const { return FNewFirstPrice; }
    TCurrency NewTotalPrice() const { return FNewTotalPrice; }

    // The text of a product restriction's validation code; empty for other codes.
    static QString RestrictionText(int AErrorCode);
    static QString BlockedText();
    static QString ChangedText();

private:
    // What the display read, to see whether somebody changed it since.
    struct TShownStay {
        QDateTime Departure;
        TCurrency Price;
        TCurrency Total;
        int Pax = 0;
        bool operator==(const TShownStay&) const = default;
    };
    TShownStay ReadStay(TReservationMXT& AManager) const;
    void ApplyRestrictions(TValidateDataSet* AErrors);
    QDate AfterDate(int AColumn) const;
    QDate BeforeDate(int AColumn) const;
    // The shown guest's currency, for the wanted-deposit dialog.
    int ShownCurrencyNumber() const;
    void SetAfterDeparture(const QDate& ADeparture);
    // The stay before the change, for the arrangements and the occupancy.
    struct TChange {
        bool Pending = false;
        int RecNo = -1;
        int LineNumber = 0;
        int RoomNumberId = 0;
        QDateTime Start;
        QDateTime End;
        TReservationMX::TOldStay Old;
    };
    static TReservationMX::TOldStay OldStay(TBasicClient& ARow, const TStayPeriods& AStay, int ANumberOfRooms);
    bool Charge(TReservationMXT& AManager);
    // The new departure in memory; ApplyAndUpdate writes it, then the arrangements
    // and the room's occupancy follow. False, with AReason, at the first of them
    // that fails: the caller's savepoint then holds part of it.
    void ChangeDeparture(TReservationMXT& AManager);
    bool ApplyAndUpdate(TReservationMXT& AManager, bool AIgnoreConditions, QString& AReason);
    // Recounts the room's occupancy over the stay before it was shortened, on the
    // caller's state; false, with AReason, when the recount failed.
    bool RecalculateOccupancy(int ARoomNumberId, const QDateTime& AStart, const QDateTime& AEnd, QString& AReason);
    QString Price(const TCurrency& AValue) const;

    TDbState* FXState = nullptr;
    std::unique_ptr<TReservationMXT> FShown;
    TShownStay FShownStay;
    TChange FChange;
    QStringList FBefore;
    QStringList FAfter;
    QStringList FMessages;
    QString FCustomerName;
    QDate FSystemDate;
    QDate FOriginalDeparture;
    QDate FNewDeparture;
    TCurrency FNewFirstPrice;
    TCurrency FNewTotalPrice;
    int FPax = 0;
    int FAllocatedTypeNumber = 0;
    int FBookedTypeNumber = 0;
    int FRoomLines = 0;
    int FHallLines = 0;
    int FLineRecNo = -1;
    int FRoomNumberId = 0;
};

} // namespace vendrix
