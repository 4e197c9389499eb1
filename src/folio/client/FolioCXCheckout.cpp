// Check-out, bill cancel and the room's energy charge of the folio client
// controller. Every step that writes is one unit of work: a bill cancel's posting,
// its record and the folio's status are committed together or not at all, and a
// folio of a batch the user may not check out is refused before anything is read.

#include "cashbox/CashBoxMX.h"
#include "core/Dialog.h"
#include "core/Log.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "folio/client/CheckoutServices.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/FrontDeskCheckout.h"
#include "folio/controller/PreCharge.h"
#include "folio/controller/RoomMeters.h"
#include "folio/manager/EarlyPayoutLead.h"
#include "folio/manager/FolioReservationFX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "receipts/ReceiptFX.h"
#include "receipts/ReceiptMX.h"
#include "receipts/output/ReceiptCX.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QStringList>

namespace vendrix {

namespace {

// Prefix for the unit-of-work names and most of the log entries below, so a transaction or an
// error can be traced back to the method that opened or wrote it.
const QString kClassName = QStringLiteral("TFolioCX");
// Ordinary folios and owner house folios are guarded by two separate rights. Holding one says
// nothing about the other, so a batch asks for both numbers.
constexpr int kFunctionCheckout = 31;
constexpr int kFunctionCheckoutOwnerHouse = 32;

// The context is spelled out because this is a free function and not a member with its own tr().
// The texts keep a plain %s that callers fill after translation, so a translation may move the
// placeholder but must not drop it.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TFolioCX", AText);
}

// Answers false when nobody is signed in and true for the master login, whose rights are not
// looked up. For other users the rights are loaded first and then asked. Every level other than
// alNoAccess counts as access, so a limited level passes here too.
bool HasTillAccess(int AFunction)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        return false;
    if (login->IsMasterLogin())
        return true;
    TPersonelAccessFX& access = TPersonelAccessFX::Shared();
    access.LoadAccessForUser(login->UserIDNumber());
    return access.HasAccess(AFunction, ppVendrix) != alNoAccess;
}

} // namespace

// Builds the set of payment types that CancelBill hands to PostCancelBill. Without a credit note
// it holds ptNotDefined alone. With one it starts from ten types, and fiscal ones are taken out
// when the bill has fiscal payments.
TSetOfPaymentTypes TFolioCX::CancelBillPaymentTypes(bool ACreditNote, bool AFiscalPaymentsExist)
{
    if (!ACreditNote)
        return TSetOfPaymentTypes{ptNotDefined};
    TSetOfPaymentTypes types{ptNotDefined, ptLedger, ptVoucher, ptCash,     ptCreditCard,
                             ptCurrency,   ptOther,  ptTips,    ptExpenses, ptCreditor};
    // The loop walks the enum by number, so it relies on the payment types running without gaps
    // from ptNotDefined to ptBonus. A type added after ptBonus would not be tested. Excluding a
    // type that the set does not hold changes nothing.
    if (AFiscalPaymentsExist)
        for (int type = ptNotDefined; type <= ptBonus; ++type)
            if (TTransactionFX::IsFiscalPayment(TPaymentType(type), true))
                types.Exclude(TPaymentType(type));
    return types;
}

// Handles the selected folios one at a time, each with a controller of its own: check the right,
// load, take the lock, send the receipt, check out. An item yields one line of text for the user,
// or nullopt when it has nothing to report. Map gathers these into the returned string.
QString TFolioCX::CheckoutBatch(const TFolioItemArray& AFolioItemArray, TPaymentData* APaymentData)
{
    // The rights are read once for the whole selection.
    const bool access = HasTillAccess(kFunctionCheckout);
    const bool accessOwner = HasTillAccess(kFunctionCheckoutOwnerHouse);
    // Payment data is optional. Without it no entry handlers are set, and the deposit handler
    // further down is left out as well.
    if (APaymentData) {
        // The batch's payments are entered through this controller; an entry that
        // outlives it enters nothing more.
        const std::weak_ptr<TFolioCX*> self = FSelf;
        // Two tests are needed: lock() fails once the shared cell behind FSelf is gone, and the
        // pointer inside the cell can be null while the cell still exists. Calling through either
        // without the test would reach a controller that no longer exists.
        APaymentData->OnRedeamGiftCert = [self](TPaymentData* sender) {
            if (const auto client = self.lock(); client && *client)
                (*client)->DoRedeemGiftCertificate(sender);
        };
        APaymentData->OnChange = [self](TPaymentData* sender) {
            if (const auto client = self.lock(); client && *client)
                (*client)->DoPaymentChange(sender);
        };
        APaymentData->OnNumberPad = [self](TPaymentData* sender) {
            if (const auto client = self.lock(); client && *client)
                (*client)->DoNumberPad(sender);
        };
        APaymentData->Batch = true;
        // The button set is reached through the class and not through one manager, so it can be
        // chosen here, before the first item's manager exists.
        TFolioMX::PaymentButtonSet() = TSetOfPaymentTypes{ptLedger,   ptVoucher, ptCash,    ptCreditCard,
                                                          ptCurrency, ptOther,   ptCreditor};
    }
    TReceiptCX receipts;
    return receipts.Map(AFolioItemArray, [&](const TFolioItem& AItem) -> std::optional<QString> {
        const bool owner = AItem.OwnerHouseNumber > 0;
        QString text;
        // An owner house item needs the owner right and any other item the ordinary one. With only
        // the ordinary right, an item whose OwnerHouseNumber is 12 gives owner = true and
        // accessOwner = false, so the first text is reported. A user with neither right gets no
        // text, and the item is passed over silently.
        if (owner ? !accessOwner : !access) {
            // Refused before anything is read or written.
            if (owner && access)
                text = Tr("Skipped (%s): Restricted access for checkout of owner house items.");
            else if (!owner && accessOwner)
                text = Tr("Skipped (%s): Restricted access for checkout of ordinary items.");
            if (text.isEmpty())
                return std::nullopt;
            return text.replace(QLatin1String("%s"), AItem.GetIdText());
        }
        TFolioItem item = AItem;
        // CreateNew receives the item with its type, so a type that is out of date in the
        // selection is replaced by the stored one first. This is tried only for an item that has
        // both a type and a number. If the folio is not found, the item keeps its own type.
        if (item.FolioType != ftNotDefined && item.FolioNumber > 0)
            if (const auto stored = TFolioFX::GetFolioWithType(item.FolioNumber))
                item.FolioType = stored->FolioType();
        item.CallFunction = QStringLiteral("TFolioCX.CheckoutBatch");
        std::unique_ptr<TFolioXX> controller = TFolioXX::CreateNew(item);
        // An item that fits no controller is logged and leaves no line in the result. The
        // remaining items still run.
        if (!controller) {
            Log().Add(letError, QStringLiteral("TFolioCX.CheckoutBatch Invalid Parameter Combination/Range"));
            return std::nullopt;
        }
        TReceiptMX* receipt = controller->ReceiptMX();
        if (receipt)
            receipt->OutputReceipt().SetBatchRun(true);
        // Clears the batch mark on every way out, the early returns and exceptions included. It is
        // declared after the controller and so runs before the controller is destroyed, while the
        // receipt pointer taken from it can still be used. Keep that order.
        const auto unmark = qScopeGuard([&] {
            if (receipt)
                receipt->OutputReceipt().SetBatchRun(false);
        });
        controller->LoadData();
        // No window waits here for the background lease probe: the folio is taken
        // now, or its bill is refused as held by another till.
        TFolioMX& manager = controller->FolioMX();
        if (manager.FolioLocked() && manager.LockedFolio() != manager.FolioId())
            manager.LockFolio(manager.FolioId());
        // The handler holds its own copy of FSelf, which keeps the shared cell alive but not the
        // TFolioCX it points to. That is why the pointer in the cell is tested at call time.
        if (APaymentData)
            controller->OnCreateDeposit = [self = FSelf](TFolioXX* sender) {
                if (*self)
                    (*self)->DoCreateDeposit(sender);
            };
        controller->OnReceiptWrite = OnReceiptWrite;
        TResultCodeFolio code = rcfNone;
        // SendReceipt may fill the text. When it returns false the check-out is not tried, and
        // that text becomes the item's line, or the item reports nothing if it is empty.
        if (controller->SendReceipt(code, text, APaymentData)) {
            controller->FolioMX().Folio().ActiveDataset().First();
            // Has to be set before Checkout is called, since this is how the check-out reaches
            // DoCheckoutReservation.
            controller->OnCheckoutReservation = [self = FSelf](TFolioXX* sender) {
                if (*self)
                    (*self)->DoCheckoutReservation(sender);
            };
            // The batch asks for the check-out as the window's check-out button does.
            manager.SetFolioAction(faCheckout);
            // Success overwrites a text left by SendReceipt, while a failed check-out keeps it and
            // builds its own only when there is none. In that one, the error message fills the
            // second %s before the parts are joined, so the first stays free for the folio's id.
            if (controller->Checkout())
                text = Tr("Succes (%s): Checkout done.");
            else if (text.isEmpty())
                text = Tr("Skipped (%s): ")
                       + Tr("Unable to checkout (%s).").replace(QLatin1String("%s"), controller->ErrorMessage);
        }
        if (text.isEmpty())
            return std::nullopt;
        // Only the first %s is filled, so one that came in with an error message stays as it is.
        // For id 12, "Skipped (%s): Unable to checkout (Locked)." has its placeholder at index 9,
        // and two characters are replaced to give "Skipped (12): Unable to checkout (Locked).".
        const qsizetype at = text.indexOf(QLatin1String("%s"));
        if (at >= 0)
            text.replace(at, 2, AItem.GetIdText());
        return text;
    });
}

// Only remembers the reservation and opens nothing. DoCheckoutReservation calls it, with guest 0,
// when the front desk answers that the main reservation is to be opened.
void TFolioCX::StoreReservationToOpen(int AReferenceNumber, int AGuestNumber, TFolioType AFolioType)
{
    StoredReferenceNumber = AReferenceNumber;
    StoredGuestNumber = AGuestNumber;
    StoredFolioType = AFolioType;
}

// Checks out the reservation behind a folio. A table folio closes its restaurant reservation and
// may start the relation manager export, then returns. Other folios go through the front desk in a
// fixed order: questions, unit of work, commit, follow-up, reread. The outcome travels back in the
// sender's CheckoutReservationResultCode.
void TFolioCX::DoCheckoutReservation(TFolioXX* ASender)
{
    if (!ASender)
        return;
    TFolioMX& manager = ASender->FolioMX();
    const int reference = manager.LoadedReferenceNumber();
    // A negative guest number is passed on as 0, so -1 becomes 0 and 3 stays 3. DoEarlyCheckout
    // does the same.
    const int guest = manager.LoadedGuestNumber() < 0 ? 0 : manager.LoadedGuestNumber();
    if (manager.FolioType() == ftTable) {
        ASender->CheckoutRestaurantReservation(ASender->State());
        // A table folio opened by its number names its booking's reservation only.
        const int booking = reference > 0 ? reference : manager.Folio().RestReferenceNumber();
        const int hotel = manager.HotelCustomerNumber();
        const TRelationManagerRequest settings = RelationManagerSettingsOf(hotel);
        // The export needs the table switch and at least one of the two relation manager switches.
        // The table switch alone starts nothing.
        if (settings.RelationManagerSendTableInfo
            && (settings.KVBRelationManagerEnable || settings.RelationManagerEnable)) {
            // The table kind alone, with the table's address kind.
            TRelationManagerRequest request;
            request.RelationManagerEnable = settings.RelationManagerEnable;
            request.KVBRelationManagerEnable = settings.KVBRelationManagerEnable;
            request.RelationManagerAddressInfoTable = settings.RelationManagerAddressInfoTable;
            request.RelationManagerSendTableInfo = true;
            request.ReferenceNumber = booking;
            request.GuestNumber = guest;
            request.HotelCustomerNumber = hotel;
            TRelationManagerExport::Get()->StartRelationManager(request);
        }
        return;
    }
    // Cleared first, so that a code left by an earlier check-out is not taken for this one's
    // result.
    ASender->CheckoutReservationResultCode = rcfNone;
    const auto frontDesk = TFrontDeskCheckout::Get();
    TCheckOutAction action = coaNoAction;
    // Its questions come before the unit of work opens.
    frontDesk->PrepareCheckOut(reference, guest);
    {
        // The front desk's check-out is a unit of work of its own.
        TXStateGuard unit(kClassName + QStringLiteral(".DoCheckoutReservation"));
        // A refusal leaves the block without Commit, so nothing of this unit is kept. It also
        // skips AfterCommit, the reread and CancelUnusedCC, which belong to a completed check-out.
        if (!frontDesk->CheckOutGui(unit.State(), reference, guest, true, true)) {
            ASender->CheckoutReservationResultCode = rcfReservationNotDeparture;
            return;
        }
        unit.Commit();
    }
    // Runs after the block has closed, when the check-out is already committed. Its answer decides
    // which reservation the caller is told to open.
    action = frontDesk->AfterCommit(reference, guest);
    // The check-out flow goes on with the guest's status as the front desk left it.
    manager.RereadReservation();
    if (action == coaOpenMainRes) {
        ASender->CheckoutReservationResultCode = rcfReservationMainOpen;
        StoreReservationToOpen(reference, 0, manager.FolioType());
    } else if (action == coaOpenLinkedRes) {
        // The reservation read names no linked guest: the guest just checked out
        // is not the one to open, so only the code tells the linked one is open.
        ASender->CheckoutReservationResultCode = rcfReservationLinkedOpen;
    }
    TResultCodeFolio code = rcfNone;
    ASender->CancelUnusedCC(code);
}

// Moves the reservation to the status that follows a deposit payment. The answer goes into
// PaymentDataResult of the manager's own payment data, which is set to false first so that an
// early return reads as failure. Exceptions are logged here and do not reach the caller.
void TFolioCX::DoCreateDeposit(TFolioXX* ASender)
{
    if (!ASender)
        return;
    TPaymentData& entry = ASender->FolioMX().PaymentDataFolio();
    entry.PaymentDataResult = false;
    // A negative status means there is no change to make. The method then ends with
    // PaymentDataResult still false and opens no unit of work.
    const int status = TClientReservationFollowUps::Get()->ChangeToStatusOnPayment(entry.DepositFollowupNumber);
    if (status < 0)
        return;
    const auto frontDesk = TFrontDeskCheckout::Get();
    const int reference = entry.ReferenceNumber;
    try {
        TXStateGuard unit(kClassName + QStringLiteral(".DoCreateDeposit"));
        bool result = false;
        if (THotelSetupTX::SettingBool(hsChangeStatusOnAllSubReservations, ASender->FolioMX().HotelCustomerNumber())) {
            frontDesk->ChangeLineStatus(unit.State(), reference, 0, status);
            // Every row or none: a guest the front desk refuses keeps the others as they were.
            const QList<int> guests = TFolioReservationFX::Guests(reference);
            // A reservation without guests counts as failure, so the line status set just before
            // is not committed either. With guests 1, 2 and 3, a refusal of guest 2 ends the loop
            // with result false: guest 3 is not tried, and guest 1's change is dropped with the
            // rest.
            result = !guests.isEmpty();
            for (const int guest : guests)
                if (!(result = frontDesk->ChangeStatus(unit.State(), reference, guest, status, true)))
                    break;
        } else {
            const int guest = entry.GuestNumber < 0 ? 0 : entry.GuestNumber;
            frontDesk->ChangeLineStatus(unit.State(), reference, guest, status);
            result = frontDesk->ChangeStatus(unit.State(), reference, guest, status, true);
        }
        if (result)
            unit.Commit();
        // Set after Commit on purpose: if the commit throws, the handler below leaves the answer
        // at false.
        entry.PaymentDataResult = result;
    } catch (const std::exception& e) {
        Log().Add(letError, kClassName + QStringLiteral(".DoCreateDeposit"), QString::fromUtf8(e.what()));
        entry.PaymentDataResult = false;
    }
}

// Event entry to EarlyCheckOut. The answer is false unless the sender is a folio form with a
// controller and the pre-charge went through. If EarlyCheckOut throws, the exception passes on and
// the answer is still false.
void TFolioCX::DoEarlyCheckout(QObject* ASender, bool& ABoolValue)
{
    ABoolValue = false;
    TFolioXX* controller = ASender && FHost->KindOf(ASender) == IFolioClientHost::ckFolio ? FHost->FolioXXOf(ASender)
                                                                                          : nullptr;
    if (!controller)
        return;
    TFolioMX& manager = controller->FolioMX();
    ABoolValue = EarlyCheckOut(controller->State(), manager.LoadedReferenceNumber(),
                               manager.LoadedGuestNumber() < 0 ? 0 : manager.LoadedGuestNumber());
}

// Works on the caller's state when one is given and otherwise on one obtained here. Comparing
// state with AState tells the two apart later, because a borrowed state must not be released here.
bool TFolioCX::EarlyCheckOut(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    // The pre-charge, its follow-up and its statistics row: all or nothing, in the
    // pre-charge's own unit of work, begun once the dialog is answered.
    TDbState* state = TXState::Get(kClassName + QStringLiteral(".EarlyCheckOut"), AState, false);
    bool result = false;
    try {
        TPreCharge preCharge(FHost->MainWindow(), state);
        preCharge.ReferenceNumber = AReferenceNumber;
        preCharge.GuestNumber = AGuestNumber;
        preCharge.ShowPreChargeForm = true;
        preCharge.CenterOverForm = FHost->MainWindow();
        preCharge.GuestLeave = coWholeStay;
        preCharge.GuestPay = coWholeStay;
        preCharge.UseFormAs = ufaCheckout;
        preCharge.OnMessage = [self = FSelf](TPreCharge* sender) {
            if (*self)
                (*self)->DoPrechargeMessage(sender);
        };
        bool charged = false;
        // Called from within PreCharge() with the unit of work in which the charge is written. It
        // captures locals by reference, which holds only because preCharge lives in the same
        // block. The statistics lead is written only after the follow-up succeeded.
        preCharge.OnCharged = [&](TDbState* AUnit) {
            charged = TClientReservationFollowUps::Get()->CreateReservationFollowUp(
                AUnit, AReferenceNumber, AGuestNumber, 2, QStringLiteral("Early-Pay/Out."), 5, 2, 7);
            // The early departure's statistics lead of one room; a row the database
            // refuses raises and takes the pre-charge with it.
            if (charged)
                TEarlyPayoutLead::Write().Get()(AUnit, AReferenceNumber, AGuestNumber, preCharge.Pax(),
                                                THotelSetupMX::SystemDate());
            return charged;
        };
        // Both parts are needed: PreCharge() may return true without OnCharged having succeeded,
        // and charged then keeps the result false.
        result = preCharge.PreCharge() && charged;
    } catch (...) {
        // The caller's state stays the caller's: only its transaction goes.
        if (state == AState) {
            // An error during the rollback is swallowed so that the original exception is the one
            // rethrown below.
            try {
                if (state->InTransaction())
                    state->RollBack();
            } catch (...) {
            }
        } else {
            TXState::DropAfterFailure(state, kClassName + QStringLiteral(".EarlyCheckOut"));
        }
        throw;
    }
    TXState::Drop(state, result, state == AState);
    return result;
}

void TFolioCX::DoPrechargeMessage(TPreCharge* ASender)
{
    if (!ASender)
        return;
    TDialog::MessageDLGCenter(FHost->MainWindow(),
                              Tr("Ref. No: %s. Please note that the Namelist is not created.\r\nYou have to create "
                                 "the namelist before precharge!")
                                  .replace(QLatin1String("%s"), QString::number(ASender->ReferenceNumber)),
                              mtWarning, TMsgDlgButtons{mbOK});
}

// Cancels the bill selected in the form. It asks for confirmation, lets the manager decide whether
// and how the bill may be cancelled, saves pending entries, and then posts, sets the folio status
// and applies the updates in one transaction. Once the posting has been tried, the folio is
// reloaded whatever the outcome.
void TFolioCX::CancelBill(QObject* AFolioForm)
{
    TFolioXX* controller = AFolioForm ? FHost->FolioXXOf(AFolioForm) : nullptr;
    int invoice = 0;
    QDate billDate;
    if (!controller || !FHost->SelectedBill(AFolioForm, invoice, billDate) || invoice <= 0)
        return;
    if (TDialog::MessageDLGCenter(AFolioForm, Tr("Please confirm the cancellation."), mtConfirmation,
                                  TMsgDlgButtons{mbOK, mbCancel})
        != mrOk)
        return;
    TFolioMX& manager = controller->FolioMX();
    TLoginSMX* login = GetLoginSMX();
    const bool printedToday = THotelSetupMX::SystemDate() == billDate;
    bool creditNote = false;
    bool today = false;
    bool fiscal = false;
    // The three flags steer what follows: creditNote brings up the second question, today adds the
    // Ignore button to it, and fiscal narrows the payment types that are countered.
    if (!manager.CanCancelBill(creditNote, today, true, printedToday, invoice, fiscal))
        return;
    // Stays mrIgnore when no second question is asked, so such a bill is cancelled as it stands,
    // without counter posts.
    int answer = mrIgnore;
    if (creditNote) {
        QStringList lines{Tr("You are about to Cancel Bill. How do you wish to proceed?"), QString(),
                          Tr("Yes - Create Credit Nota with same payment mean. (Some payment means are not supported "
                             "like Transfer, Deposit, GiftCertificate & Fiscal payments)"),
                          Tr("No - Creates counter posts only. User able to modify content."),
                          Tr("Cancel - Cancels the action.")};
        TMsgDlgButtons buttons{mbYes, mbNo, mbCancel};
        if (today) {
            lines << Tr("Ignore - Cancel Today printed Bill.");
            buttons = TMsgDlgButtons{mbYes, mbNo, mbCancel, mbIgnore};
        }
        answer = TDialog::MessageDLGCenter(AFolioForm, lines.join(QLatin1Char('\n')), mtConfirmation, buttons);
    }
    // Cancelling as it stands is limited to bills of the current system date, except for the
    // master login. For an older bill and an ordinary user, mrIgnore turns into mrCancel and the
    // next test ends the method without a message.
    if (answer == mrIgnore && !printedToday && !(login->SignedIn() && login->IsMasterLogin()))
        answer = mrCancel;
    if ((answer != mrYes && answer != mrNo && answer != mrIgnore) || !login->SignedIn())
        return;

    // What was entered before is its own unit of work.
    if (!controller->SaveData(true))
        return;
    TDbState* state = controller->State();
    bool result = false;
    QString failure;
    try {
        controller->StartTransaction(kClassName + QStringLiteral(".CancelBill"));
        // Ignore cancels the bill itself. Yes and No both post counter entries and differ in the
        // payment types: Yes passes the credit note set, No passes ptNotDefined alone.
        if (answer == mrIgnore)
            result = TCashBoxMX::CancelBillAsItStands(state, invoice, login->UserIDNumber());
        else
            result = TTransactionFX::PostCancelBill(state, invoice, login->UserIDNumber(), login->CashBox(),
                                                    CancelBillPaymentTypes(answer == mrYes, fiscal));
        if (result) {
            // Only the credit note goes on to a new bill. The action lives in the manager and no
            // rollback undoes it, so the failure branch below resets it to faNone.
            if (answer == mrYes)
                manager.SetFolioAction(faBill);
            manager.SetFolioStatus(true, true, true);
            result = controller->ApplyUpdates(kClassName + QStringLiteral(".CancelBill"));
        }
        if (result)
            state->Commit();
        else
            state->RollBack();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
        result = false;
        // The rollback is tried only if the transaction is still open, and its own error is
        // swallowed. The first failure's text is thus the one logged, and the user still gets the
        // message.
        try {
            if (state->InTransaction())
                state->RollBack();
        } catch (...) {
        }
    }
    if (result) {
        // A countered bill is replaced by the next one; today's bill cancelled as it
        // stands is replaced by none.
        if (TReceiptMX* receipt = controller->ReceiptMX(); receipt && answer != mrIgnore)
            receipt->FkInvoiceCancelled = invoice;
        TFolioItem item = manager.FolioItem();
        // The folio item may still name the cancelled bill. It is changed in a copy and set back,
        // and an item that names another bill is left alone.
        if (item.PkInvoice == invoice) {
            item.PkInvoice = 0;
            manager.SetFolioItem(item);
        }
    } else {
        Log().Add(letError, kClassName + QStringLiteral(".CancelBill"),
                  QStringLiteral("Bill %1 not cancelled: %2").arg(invoice).arg(failure));
        if (manager.FolioAction() == faBill)
            manager.SetFolioAction(faNone);
        TDialog::MessageDLGCenter(AFolioForm, Tr("The bill was not cancelled."), mtError, TMsgDlgButtons{mbOK});
    }
    controller->InfoEnabledClear();
    // The folio shows what is stored: after a failure the status set above is gone again.
    controller->RefreshData();
}

// Charges a room's energy use in one of two ways, chosen by a hotel setting: FlexControl charges
// everything in one unit of work, or the user enters a meter reading. A null ASender means that no
// user asked: the refusal message is then left out, FlexControl runs only under extra conditions,
// and the meter dialog is not shown.
void TFolioCX::ChargeConsumption(QObject* ASender, TFolioMX* AFolioMX)
{
    TLoginSMX* login = GetLoginSMX();
    if (!AFolioMX || !login->SignedIn())
        return;
    TFolioMX& manager = *AFolioMX;
    const int loginHotel = login->HotelCustomerNumber();
    if (!manager.CanPost(loginHotel, false) || manager.FolioType() != ftRoom || manager.RoomNumber() <= 0) {
        if (ASender)
            TDialog::MessageDLGCenter(FHost->MainWindow(),
                                      Tr("Charge is not possible. Select a room folio to charge the room expense."),
                                      mtInformation, TMsgDlgButtons{mbOK});
        return;
    }
    const int hotel = manager.HotelCustomerNumber();
    const int reference = manager.LoadedReferenceNumber();
    const int guest = manager.LoadedGuestNumber();
    const int folioGuest = manager.Reservation().GuestNumber;
    // Decides whether the charge belongs on this folio. Loaded guest 3 with reservation guest 0
    // fails the first half. Loaded guest 0 on the main reservation of a group fails the second.
    // Guest 3 with reservation guest 3 passes, and so does guest 0 outside a group's main
    // reservation.
    const bool ownFolio = (guest < 1 || folioGuest != 0) && (guest != 0 || !manager.MainInGroupReservation());
    const auto meters = TRoomMeters::Get();
    if (THotelSetupTX::SettingBool(hsFlexControlInterface, hotel)) {
        if (!meters->FlexControlCanActivate(hotel) || !ownFolio)
            return;
        FHost->SetMainWindowEnabled(false);
        // Enables the main window again on every way out from here, exceptions included. Without
        // it, one of the early returns below would leave the window disabled.
        const auto enable = qScopeGuard([this] { FHost->SetMainWindowEnabled(true); });
        const QDate today = THotelSetupMX::SystemDate();
        // Without a sender the charge is made only on the departure day and only while consumption
        // is still missing. The date is compared as text, so DepartureDate has to be in the same
        // yyyyMMdd form to match.
        if (!ASender
            && (today.toString(QStringLiteral("yyyyMMdd")) != manager.Reservation().DepartureDate
                || !manager.GetConsumptionMissing(today, true)))
            return;
        const QString method = kClassName + QStringLiteral(".ChargeConsumption");
        TDbState* state = TXState::Get(method);
        try {
            const bool charged = meters->FlexControlChargeAll(state, reference, guest < 0 ? 0 : guest,
                                                              manager.RoomNumber(), manager.RoomTypeNumber(),
                                                              loginHotel, false);
            TXState::Drop(state, charged);
        } catch (const EFlexControl& e) {
            // The state is given up before the message opens, so no transaction waits for the
            // user. An EFlexControl error ends here with a log entry and a message, while other
            // exceptions are passed on to the caller.
            TXState::DropAfterFailure(state, method);
            Log().Add(letError, QStringLiteral("PowerMeterCharge - FlexControl"),
                      QStringList{
                          QStringLiteral("ReferenceNumber;GuestNumber;RoomNumber;HotelNumber;Department"),
                          QStringLiteral("%1;%2;%3;%4").arg(reference).arg(guest).arg(manager.RoomNumber()).arg(hotel),
                          QStringLiteral("Failed to charge electricity")});
            TDialog::MessageDLGCenter(FHost->MainWindow(), QString::fromUtf8(e.what()), mtInformation,
                                      TMsgDlgButtons{mbOK});
            return;
        } catch (...) {
            TXState::DropAfterFailure(state, method);
            throw;
        }
        manager.RefreshData();
        return;
    }
    if (!ASender || !ownFolio)
        return;
    TPowerMeterReading reading;
    if (!TClientCheckoutServices::Get()->ShowPowerMeter(manager.RoomNumber(), reading))
        return;
    double stored = 0;
    // A reading equal to the one stored has nothing new to charge.
    if (!meters->StoredReading(manager.RoomNumber(), stored) || stored == reading.DepartureReading)
        return;
    {
        TXStateGuard unit(kClassName + QStringLiteral(".ChargeConsumption"));
        if (!meters->StoreReading(unit.State(), manager.RoomNumber(), reading.DepartureReading))
            return;
        unit.Commit();
    }
    // The quantity is the difference of the two readings with its fraction cut off, not rounded:
    // 1250.9 less 1200.0 is 50.9 and is charged as 50 units.
    manager.CreateTransaction(reading.PowerChargeWare, TCurrency::FromDouble(reading.UnitPrice),
                              int(reading.DepartureReading - reading.ArrivalReading), QString());
    manager.RefreshData();
}

} // namespace vendrix
