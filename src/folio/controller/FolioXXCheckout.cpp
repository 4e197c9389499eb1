/*
 * Checks a folio out, either from the folio itself or unattended for a whole reservation, which is
 * billed first. Checkout saves what was entered, lets the folio manager close the folios and calls
 * back into DoCheckoutReservation for the reservation's part, then saves the closes as a second
 * unit of work. The two sides share CheckoutReservationResultCode and the manager's status code,
 * which the unattended path turns into one result code. Closes that fail are dropped from the
 * folio rows before control returns. The smaller methods close a folio's table booking and ask
 * beforehand whether a check-out is possible.
 */
#include "folio/controller/FolioXX.h"

#include "folio/controller/FrontDeskCheckout.h"
#include "folio/controller/TableBookings.h"

#include "cashbox/cards/CreditCardMX.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "customers/addresses/AddressML.h"
#include "data/XState.h"
#include "data/sets/DataSet.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/FolioReservationFX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <algorithm>
#include <iterator>

namespace vendrix {

namespace {

// The three marks are filled in this order: reservation number, its type, accepted types. A
// translation has to keep that order, since FillMarks does not number them.
const char* const kTypeNotSetUp = QT_TRANSLATE_NOOP(
    "vendrix::TFolioXX", "Reservation %s with type of %s is not setup for processing by digital service (%s)");

// The reservation types by their stored ordinal (rtSingle 0 to rtNone 8).
const char* const kReservationTypeNames[] = {"rtSingle",  "rtGroup",  "rtWalkIn", "rtConference", "rtMeeting",
                                             "rtDayRoom", "rtOther1", "rtOther2", "rtNone"};
// Taken from the array, so the range checks below follow when a name is added.
constexpr int kReservationTypeCount = int(std::size(kReservationTypeNames));

// An ordinal outside the table is shown as its number, so 12 gives "12" and the message still says
// what was stored.
QString ReservationTypeName(int AType)
{
    return AType >= 0 && AType < kReservationTypeCount ? QString::fromLatin1(kReservationTypeNames[AType])
                                                       : QString::number(AType);
}

// The types the digital check-out processes: the ordinals of the setting's
// comma-separated list; "-1", an empty text and numbers outside 0 to 8 add none.
QList<int> AcceptedReservationTypes(const QString& ASetting)
{
    QList<int> types;
    for (const QString& piece : ASetting.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int type = piece.trimmed().toInt(&ok);
        // The setting "3, 0,3,x,9" gives 0 and 3: spaces are trimmed, the second 3 is a duplicate,
        // x is no number and 9 is out of range.
        if (ok && type >= 0 && type < kReservationTypeCount && !types.contains(type))
            types << type;
    }
    std::sort(types.begin(), types.end());
    return types;
}

// Fills the text's "%s" marks in order.
QString FillMarks(QString AText, const QStringList& AValues)
{
    for (const QString& value : AValues) {
        const qsizetype at = AText.indexOf(QLatin1String("%s"));
        // Values left over when no mark remains are dropped; marks left over when the values run
        // out stay in the text.
        if (at < 0)
            break;
        AText.replace(at, 2, value);
    }
    return AText;
}

// Gives 0 for closed or empty rows, which the caller cannot tell from a stored 0.
int IntField(const TDataSet& ARows, const QString& AName)
{
    return ARows.Active() && !ARows.IsEmpty() ? ARows.FieldByName(AName).toInt() : 0;
}

// The two codes for a linked or main reservation still being open count as success too, so the
// folio's check-out goes on with them.
bool ReservationPartSucceeded(TResultCodeFolio ACode)
{
    return ACode == rcfNone || ACode == rcfReservationLinkedOpen || ACode == rcfReservationMainOpen;
}

// Drops the folio closes a failed check-out left in the folio rows, so no later
// save writes them.
void DropPendingCloses(TFolioMX& AManager)
{
    TFolioFX& folios = AManager.Folio();
    if (folios.HasClient() && folios.Client().Active() && folios.Client().UpdatesPending())
        folios.Client().CancelUpdates();
    // The split rows are a client of their own with their own pending changes; cancelling only the
    // main rows would leave these for the next save.
    TFolioSplitFX& split = folios.Split();
    if (split.HasClient() && split.Client().Active() && split.Client().UpdatesPending())
        split.Client().CancelUpdates();
}

} // namespace

// For a room or hall folio the status is read again, since the front desk may have changed it
// after the folio was loaded. Other folios use the loaded status.
TReservationStatus TFolioXX::GuestStatusNow()
{
    TFolioMX& manager = *FFolioMX;
    if (manager.FolioType() != ftRoom && manager.FolioType() != ftHall)
        return manager.Status();
    const int guest = manager.LoadedGuestNumber() < 0 ? 0 : manager.LoadedGuestNumber();
    return TFolioReservationFX::Read(manager.LoadedReferenceNumber(), guest).Status;
}

bool TFolioXX::Checkout()
{
    TFolioMX& manager = *FFolioMX;
    // Set before CheckoutMX, which needs it for the reservation's part. The answer returns through
    // the manager's CheckoutReservationDone, not as a return value.
    manager.OnCheckoutReservation = [this](TFolioMX* sender) { DoCheckoutReservation(sender); };
    // A lease the background probe took after the load makes the folio writable.
    if (manager.FolioId() > 0 && manager.LockedFolio() == manager.FolioId() && !manager.FolioLocked())
        SetEditable(true);
    // What was entered before is its own unit of work; a check-out over an unsaved
    // change would write the two together.
    if (!SaveData(manager.FolioAction() != faClose))
        return false;
    bool result = false;
    try {
        // Whether this fails by result or by exception, the pending closes are dropped first and
        // the main transaction is then ended with ynNo; the exception is passed on to the caller.
        result = manager.CheckoutMX();
    } catch (...) {
        DropPendingCloses(manager);
        HandleMainTransaction(ynNo, true);
        throw;
    }
    // The closes count only once this second save succeeds; if it fails, the check-out as a whole
    // reports false. The comparison with rsOutOfHouse relies on the order of the status values.
    if (result) {
        // The closed folios, in one unit of work; a guest the front desk has now
        // checked out leaves nothing to continue.
        result = SaveData(GuestStatusNow() < rsOutOfHouse);
        if (!result) {
            Log().Add(letError, ClassName() + QStringLiteral(".Checkout"),
                      QStringLiteral("Folio: %1 not closed: %2").arg(manager.FolioId()).arg(ErrorMessage));
            DropPendingCloses(manager);
        }
    } else {
        DropPendingCloses(manager);
        HandleMainTransaction(ynNo, true);
    }
    return result;
}

void TFolioXX::CheckoutAtFrontDesk(int AReferenceNumber, int AGuestNumber)
{
    // Without a window to answer, the front desk's command checks the guest out in
    // a unit of work of its own; a front desk that refuses (or none) closes nothing.
    bool checkedOut = false;
    try {
        // The unit is committed only after the front desk agreed. A refusal and an exception both
        // end as rcfReservationCheckoutError, which DoCheckoutReservation evaluates next.
        TXStateGuard unit(ClassName() + QStringLiteral(".CheckoutAtFrontDesk"));
        checkedOut = TFrontDeskCheckout::Get()->CheckOut(unit.State(), AReferenceNumber, AGuestNumber);
        if (checkedOut)
            unit.Commit();
    } catch (const std::exception& e) {
        Log().Add(letError, ClassName() + QStringLiteral(".CheckoutAtFrontDesk"), QString::fromUtf8(e.what()));
        checkedOut = false;
    }
    CheckoutReservationResultCode = checkedOut ? rcfNone : rcfReservationCheckoutError;
}

// Decides whether the reservation lets its folio be closed. The checks run from cheap to final:
// table bookings, guest status, balance, unprinted lines, and only then the front desk, so nothing
// is checked out there while something is still open here.
void TFolioXX::DoCheckoutReservation(TFolioMX* ASender)
{
    TFolioMX& manager = ASender ? *ASender : *FFolioMX;
    const QString method = ClassName() + QStringLiteral(".DoCheckoutReservation");
    Log().Add(letDebug, QStringLiteral("THelperDll.BeforeCall"), method);
    Log().Add(letInfo, method + QStringLiteral(" Before"), QString());
    bool result = false;
    // The guard captures by reference and so reports the final result on every way out. As result
    // starts false, an exception leaves the reservation marked as not done.
    const auto after = qScopeGuard([&] {
        Log().Add(letDebug, QStringLiteral("THelperDll.AfterCall"), method);
        manager.CheckoutReservationDone = result;
    });
    // Cleared first, because a code left from an earlier check-out would be taken for the front
    // desk's answer below.
    CheckoutReservationResultCode = rcfNone;
    const int guest = manager.LoadedGuestNumber() < 0 ? 0 : manager.LoadedGuestNumber();
    const int tableLines = TTableBookings::Get()->Count(
        manager.LoadedReferenceNumber(), guest,
        TReservationStatusSet{rsConfirmed, rsProvisional, rsGuaranteed, rsWaitinglist, rsTentative, rsInhouse});
    const TFolioType type = manager.FolioType();
    const bool roomOrHall = type == ftRoom || type == ftHall;
    // A room folio goes this way only if it is nothing but a table booking and still has table
    // lines in one of the counted statuses; with a count of 0 it takes the guest checks below.
    if (!roomOrHall || (manager.OnlyTableBooking() && tableLines > 0)) {
        if (type == ftTable) {
            if (OnCheckoutReservation)
                OnCheckoutReservation(this);
            result = true;
        } else if (tableLines > 0
                   && !THotelSetupTX::SettingBool(hsShareTableAndGuestFolio, manager.HotelCustomerNumber())) {
            // Open table bookings hold back a folio that is not a table's own, unless the hotel
            // lets table and guest share one folio.
            manager.StatusMethodName = method;
            manager.SetStatusCode(rcfTableCheck);
        } else {
            result = true;
        }
    } else if (manager.Status() != rsInhouse) {
        // A guest not in house has nothing left for the front desk to settle.
        result = true;
    } else if (!manager.InBalance()) {
        manager.StatusMethodName = method;
        manager.SetStatusCode(rcfBalanceCheckout);
    } else if (TTransactionFX().CountOnRes(ynNo, manager.LoadedReferenceNumber(), guest, false) > 0) {
        manager.StatusMethodName = method;
        manager.SetStatusCode(rcfTransactionsUnprinted);
    } else {
        // The window's handler reports through CheckoutReservationResultCode. If it leaves the
        // code untouched, the rcfNone set above counts as success.
        if (OnCheckoutReservation)
            OnCheckoutReservation(this);
        else
            CheckoutAtFrontDesk(manager.LoadedReferenceNumber(), guest);
        result = ReservationPartSucceeded(CheckoutReservationResultCode);
        if (!result) {
            manager.StatusMethodName = method;
            manager.SetStatusCode(CheckoutReservationResultCode);
        }
    }
    Log().Add(letInfo, method + QStringLiteral(" After "),
              QStringLiteral("StatusCode = %1").arg(ResultCodeFolioName(CheckoutReservationResultCode)));
    // The cards of a table folio are released here. Neither the return value nor the code is used,
    // so a failure does not undo the check-out.
    if (result && type == ftTable) {
        TResultCodeFolio code = rcfNone;
        CancelUnusedCC(code);
    }
}

// Bills a reservation with no one at the screen and, if the step set asks for it, checks it out.
// It loads the folio, switches to the reservation's hotel where needed, tests the reservation
// type, sends the receipt and only then closes. True means that no code at all was recorded on the
// way.
bool TFolioXX::CheckoutReservation(TResultCodeFolio& AResultCode, int AReferenceNumber, int AGuestNumber,
                                   TCheckoutFlowStepSet AFlowStepSet)
{
    AResultCode = rcfNone;
    CheckoutReservationResultCode = rcfNone;
    TFolioMX& manager = *FFolioMX;
    TFolioStatusCodeHandler& handler = StatusCodeHandler();
    // The caller's mode is remembered before collecting starts, as status codes raised from here
    // on should be gathered rather than shown one by one.
    const bool collecting = handler.CollectMode();
    handler.SetCollectMode(true);
    TLoginSMX* login = GetLoginSMX();
    TLoginSMX::TLoginReturn loginBack;
    // The login before comes back whatever happens below, an exception included.
    const auto restore = qScopeGuard([&] {
        if (loginBack.Valid() && login->ReturnFromHotel(loginBack) != erNone)
            Log().Add(letError, ClassName() + QStringLiteral(".CheckoutReservation"),
                      QStringLiteral("The login before %1 could not be restored")
                          .arg(TString::FormatCompleteNumber(AReferenceNumber, AGuestNumber, false)));
        // What was collected is reported once, in the mode the caller had.
        handler.DoCollected(collecting);
    });

    manager.SetFolioType(ftRoom);
    TFolioItem item = manager.FolioItem();
    item.FolioType = ftRoom;
    item.ReferenceNumber = AReferenceNumber;
    item.GuestNumber = AGuestNumber;
    // Folio number 0 leaves the choice of the folio to the reservation and guest numbers.
    item.FolioNumber = 0;
    manager.SetFolioItem(item);
    // Unattended, nobody waits for the background probe: the lease is taken now.
    const bool loaded = RefreshData() || (manager.FolioId() > 0 && manager.LockFolio(manager.FolioId()));
    if (!loaded) {
        // A load that failed without a status of its own is reported as a locked folio.
        AResultCode = manager.StatusCode() != rcfNone ? manager.StatusCode() : rcfFolioLocked;
        return false;
    }
    SetEditable(true);

    // Taken after loading, since the hotel is known only from the loaded folio. The setting with
    // the accepted types is read for this hotel too, not for the one the user came from.
    const int folioHotel = manager.HotelCustomerNumber();
    if (login->SignedIn() && folioHotel > 0 && folioHotel != login->HotelCustomerNumber()) {
        // Another hotel's reservation is handled there only by a user who may work
        // there; nothing is billed otherwise.
        if (login->LoginAtHotel(folioHotel, loginBack) != erNone) {
            ErrorMessage = ResultCodeText(rcfAccess);
            AResultCode = rcfAccess;
            manager.StatusMethodName = ClassName() + QStringLiteral(".CheckoutReservation");
            manager.SetStatusCode(rcfAccess);
            return false;
        }
    }

    // Stays false when nobody is signed in or the type is not accepted, which also rules out the
    // check-out further down.
    bool billed = false;
    if (login->SignedIn()) {
        const QString setting = THotelSetupTX::Setting(hsVeskCheckoutResType, folioHotel);
        const QList<int> accepted = AcceptedReservationTypes(setting);
        const int type = manager.Reservation().ReservationType;
        if (!accepted.contains(type)) {
            QStringList names;
            for (const int t : accepted)
                names << ReservationTypeName(t);
            ErrorMessage = FillMarks(QCoreApplication::translate("vendrix::TFolioXX", kTypeNotSetUp),
                                     QStringList{TString::FormatCompleteNumber(AReferenceNumber, AGuestNumber, false),
                                                 ReservationTypeName(type), names.join(QLatin1Char(','))});
            manager.StatusMethodName = ClassName() + QStringLiteral(".CheckoutReservation");
            // AResultCode is not set here; it picks up the manager's status code at the end of the
            // method.
            manager.SetStatusCode(rcfGeneral);
        } else {
            manager.CanPostLedger = true;
            TPaymentData payment;
            payment.Clear();
            payment.Batch = true;
            payment.ShowStatusPaymentData = true;
            // The payment ware is chosen per folio by its address and customer.
            payment.Ware.WareNumber = 0;
            QString text;
            TResultCodeFolio code = rcfNone;
            billed = SendReceipt(code, text, &payment);
            if (!billed && code != rcfNone)
                AResultCode = code;
        }
    }

    if (billed && AFlowStepSet.Contains(cfsCheckout)) {
        manager.Folio().ActiveDataset().First();
        manager.SetFolioAction(faCheckout);
        if (!Checkout()) {
            // The most specific reason wins: the front desk's code first, then a status the
            // manager already has, which is taken over below. Only when both are empty is a
            // balance code chosen: rcfBalanceCheckout for a guest's address with everything
            // printed, otherwise rcfBalanceFolio.
            if (CheckoutReservationResultCode != rcfNone) {
                AResultCode = CheckoutReservationResultCode;
            } else if (manager.StatusCode() == rcfNone) {
                const bool guestAddress = IntField(FAddressML->Address().ActiveDataset(), QStringLiteral("ADDRESSTYPE"))
                                          == int(atGuest);
                AResultCode = guestAddress && manager.TransactionAllPrinted(false) ? rcfBalanceCheckout
                                                                                   : rcfBalanceFolio;
            }
        }
        // The action is reset only if it is still the one set above, so an action set during the
        // check-out is kept.
        if (manager.FolioAction() == faCheckout)
            manager.SetFolioAction(faNone);
    }
    // A status recorded anywhere on the way makes the call fail, even if the receipt was sent.
    if (AResultCode == rcfNone)
        AResultCode = manager.StatusCode();
    return AResultCode == rcfNone;
}

// Closes the table booking in the caller's unit of work, so it stands or falls with the folio's
// close. A folio without a booking has nothing to do and also returns true.
bool TFolioXX::CheckoutRestaurantReservation(TDbState* AState)
{
    TFolioMX& manager = *FFolioMX;
    const int booking = manager.Folio().RestReservationNumber();
    if (booking > 0)
        TTableBookings::Get()->CloseFolioBooking(AState, manager.Folio().RestReferenceNumber(), booking);
    return true;
}

bool TFolioXX::CanCheckout()
{
    if (!FFolioMX->CanCheckOut())
        return false;
    // Tests the member instead of calling CreditCardOnFolio, so that merely asking does not create
    // a card manager. Without one, this folio has no open card payments to capture.
    if (!FCreditCardOnFolio)
        return true;
    FCreditCardOnFolio->ClearCheckedOutFlag();
    return CreditCardCheckout(false);
}

} // namespace vendrix
