// Moves, deletions, splits and transfers of folio lines on the folio controller.
// Every line of a selection is checked here first; lines that may not go are
// dropped from the selection, and what remains is moved or deleted by the
// transaction manager in one call of PostMoveDeleteTransaction. A split is one
// unit of work: its new folios and all its parts are committed together.

#include "folio/controller/FolioXX.h"

#include "cashbox/cards/CreditCardMX.h"
#include "cashbox/fiscal/CashBoxEventFX.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "data/XState.h"
#include "folio/controller/FolioMoveFX.h"
#include "folio/manager/FolioHooks.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/TransactionMX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/SelectedProperties.h"
#include "folio/store/TransactionFX.h"
#include "numbers/CentralOfficeSMX.h"
#include "session/LoginSMX.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The three payment types by which a gift certificate is redeemed, cancelled or issued. Both line
// checks use this test and refuse such a line without setting a status code of their own.
bool GiftCertificate(TPaymentType APaymentType)
{
    return APaymentType == ptGiftCertificateRedeem || APaymentType == ptGiftCertificateCancel
           || APaymentType == ptGiftCertificateIssue;
}

// True when the selection asks for neither a piece count nor a price, so its lines go entire. Any
// other value means a part of a line: the content of split groups is then not pulled in, and a
// deletion is posted with -1 instead of 0.
bool WholeLines(const TSelectedProperties& ASelection)
{
    return ASelection.Pcs == 0 && ASelection.Price == TCurrency();
}

// The card and online-payment refund runs before the transaction manager moves
// or deletes, for as long as the controller's action lasts; a handler that was
// there before still runs after it.
class TRefundStep {
public:
    // The handler is shared by the whole process, so the one found here is kept twice: the member
    // gives it back at the end, and the copy in the lambda is called after the refund. The lambda
    // holds a plain pointer to the controller, which must therefore outlive this object.
    explicit TRefundStep(TFolioXX& AController) : FPrevious(TTransactionMX::Shared().BeforePostMoveDelete)
    {
        TFolioXX* controller = &AController;
        auto previous = FPrevious;
        TTransactionMX::Shared().BeforePostMoveDelete = [controller, previous](const TSelectedProperties& selection) {
            // A number of 0 or below marks a deletion, as DoDeleteTransaction sets it, while a
            // move or a split names a positive destination folio. Money is thus refunded only when
            // lines are deleted. It also keeps the refund from running twice when Traverse calls
            // Split and two of these steps are nested.
            if (controller->OnRefund && selection.SenderFolioNumber <= 0)
                controller->OnRefund(selection);
            if (previous)
                previous(selection);
        };
    }
    // Nested steps must end in reverse order, which their scopes ensure; otherwise a handler that
    // has already ended would be put back.
    ~TRefundStep() { TTransactionMX::Shared().BeforePostMoveDelete = std::move(FPrevious); }
    TRefundStep(const TRefundStep&) = delete;
    TRefundStep& operator=(const TRefundStep&) = delete;

private:
    std::function<void(const TSelectedProperties&)> FPrevious;
};

// The reduction of a partial move or split, deleted without the line it was cut
// from, would give the part back to the source while it stays in the
// destination: the piece would exist twice. Such reductions leave the selection.
bool DropLoneReductions(TSelectedProperties& ASelection, TFolioMX& AManager)
{
    bool dropped = false;
    // The loop goes downwards because removeAt shifts only the entries behind the index, which
    // have been visited already.
    for (int i = int(ASelection.Items.size()) - 1; i >= 0; --i) {
        const int origin = TFolioMoveFX::ReductionOrigin(ASelection.Items[i].toInt());
        if (origin < 1 || ASelection.Items.contains(QString::number(origin)))
            continue;
        ASelection.Items.removeAt(i);
        dropped = true;
    }
    // The code is set once, however many lines were dropped. Traverse calls this while refusals
    // are being collected, so it is shown together with the others.
    if (dropped) {
        AManager.StatusMethodName = QStringLiteral("TFolioXX.Traverse");
        AManager.SetStatusCode(rcfTransactionInvalidSelection);
    }
    return dropped;
}

// The move of the process-wide selection from ASource to the working controller's
// folio.
void MoveInto(TFolioXX& AWorking, TFolioMX& ASource)
{
    TFolioMX& destination = AWorking.FolioMX();
    TSelectedProperties& selection = TFolioMX::Selection();
    // The selection is shared and may still hold the amounts of an earlier action. Cleared, they
    // make this a move of whole lines.
    selection.Price = TCurrency();
    selection.Pcs = 0;
    // Traverse goes on only with a true Result, and without a number pad handler nobody sets it
    // after this point.
    selection.Result = true;
    const TPaymentData& entry = destination.PaymentDataFolio();
    // On a reservation the destination is the folio of the entry's address
    // type and guest, made when the guest has none yet.
    int made = 0;
    if (entry.AddressType != atNone && destination.LoadedReferenceNumber() >= 1
        && !destination.Folio().Find(entry.AddressType, entry.GuestNumber)) {
        made = AWorking.DoNewFolioOnReservation();
        // When the new folio can be found among the loaded rows, the destination's own FolioId is
        // used below; only when it can't does the returned number serve as the target.
        if (made > 0 && destination.Folio().Find(entry.AddressType, entry.GuestNumber))
            made = 0;
    }
    selection.SenderFolioNumber = made > 0 ? made : destination.FolioId();
    selection.TraverseMode = tmMove;
    // The working controller runs the checks, so refusals and error texts appear on the
    // destination's side and not on the source's. The outcome isn't needed here: both folios are
    // read again and the selection is cleared either way.
    AWorking.Traverse(selection, &destination, ASource);
    ASource.RefreshFolio();
    destination.RefreshTransaction();
    selection.Clear();
}

} // namespace

// Decides for one line whether it may go to the destination folio. The checks run in order and the
// first failure ends them. The destination manager may be null; the folio number alone is then
// used to find the hotel.
bool TFolioXX::CanMoveTran(int ATransactionNumber, TPaymentType APaymentType, int AHotelCustomerNumber,
                           TFolioMX* ADestFolioMX, int ADestFolioNumber)
{
    TFolioMX& manager = *FFolioMX;
    auto refuse = [&manager](TResultCodeFolio code) {
        manager.StatusMethodName = QStringLiteral("TFolioXX.CanMoveTran");
        manager.SetStatusCode(code);
        return false;
    };
    // A ledger or voucher payment needs an address to be owed by, so the destination folio must
    // have one linked. Without a destination manager this isn't checked.
    if ((APaymentType == ptLedger || APaymentType == ptVoucher) && ADestFolioMX
        && !ADestFolioMX->FolioAddressLinked(ADestFolioNumber))
        return refuse(rcfMoveLedger);
    TLoginSMX* login = GetLoginSMX();
    const int loginHotel = login->SignedIn() ? login->HotelCustomerNumber() : 0;
    // With bookkeeping per hotel, the line, the destination and the signed-in user must all belong
    // to one hotel. A line of hotel 2 moved by a user of hotel 2 to a folio of hotel 3 is refused.
    // An unknown destination counts as hotel 0 and so fails for a user of hotel 2 as well.
    if (TCentralOfficeSMX::BookkeepingPerHotel(0)) {
        int destinationHotel = 0;
        if (ADestFolioMX)
            destinationHotel = ADestFolioMX->HotelCustomerNumber();
        else if (ADestFolioNumber > 0)
            destinationHotel = TFolioFX::GetHotelCustomerNumber(ADestFolioNumber);
        if (destinationHotel != loginHotel || loginHotel != AHotelCustomerNumber)
            return refuse(rcfMoveRozude);
    }
    if (!ValidateTransAction(ATransactionNumber, APaymentType, true, true))
        return false;
    if (TTransactionFX::IsFiscalPayment(APaymentType, TFolioHooks::HasFiscalUnit(manager.HotelCustomerNumber())))
        return refuse(rcfFiscalPaymentExist);
    if (GiftCertificate(APaymentType))
        return false;
    const TReservationStatus status = manager.Status();
    // A received deposit moves only while the guest is in house or out of house, or when the folio
    // has no reservation status; any other status refuses it.
    if (APaymentType == ptReceivedDeposit && status != rsInhouse && status != rsOutOfHouse && status != rsNone)
        return refuse(rcfRecievedDepositChange);
    return true;
}

// Decides for one line whether it may be deleted. Traverse calls it for each line it finds and
// drops the refused ones, so a refusal here doesn't stop the rest of the selection.
bool TFolioXX::CanDeleteTran(int ATransactionNumber, TPaymentType APaymentType)
{
    TFolioMX& manager = *FFolioMX;
    if (manager.XTransactionInfo && !manager.Transaction().IsEditable(ATransactionNumber))
        return false;
    const TReservationStatus status = manager.Status();
    if (APaymentType == ptReceivedDeposit && (status == rsCancelled || status == rsNoShow)) {
        // The texts of several refused lines are strung together with a carriage return. Traverse
        // empties the message before its loop, so texts of an earlier deletion don't mix in.
        if (!ErrorMessage.isEmpty())
            ErrorMessage += QLatin1Char('\r');
        ErrorMessage += QCoreApplication::translate("TFolioXX",
                                                    "Recieved deposit have to be reversed (refund not supported)");
        manager.StatusMethodName = QStringLiteral("TFolioXX.CanDeleteTran");
        manager.SetStatusCode(rcfGeneral);
        return false;
    }
    if (!ValidateTransAction(ATransactionNumber, APaymentType, true, false))
        return false;
    return APaymentType != ptTransfer && !GiftCertificate(APaymentType);
}

// Checks the selection and, for a move, posts it at once. For a deletion it only prunes the
// selection and asks the user; true then means that DoDeleteTransaction may post it. ASender is
// the destination of a move and may be null, in which case the source folio stands in for it.
bool TFolioXX::Traverse(TSelectedProperties& ATraverseData, TFolioMX* ASender, TFolioMX& ASource)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        return false;
    TRefundStep refund(*this);
    TSelectedProperties& selection = ATraverseData;
    // The calculator's caption names the folio the lines come from.
    if (selection.SourceFolioNumber == 0)
        selection.SourceFolioNumber = ASource.FolioId();
    QStringList& items = selection.Items;
    TTransactionFX& lines = ASource.Transaction();
    const bool split = ASource.XTransactionInfo;

    if (selection.TraverseMode == tmMove) {
        TFolioMX& destination = ASender ? *ASender : ASource;
        // The selection is first tested as a whole, before the user is asked anything; the single
        // lines follow after the number pad.
        if (selection.SenderFolioNumber <= 0
            || !ASource.CanMoveTran(destination, selection.SenderFolioNumber, selection.PaymentTypeSet))
            return false;
        if (OnSelectionNumberPad)
            OnSelectionNumberPad(&selection);
        // The handler works on the selection itself: it can refuse by clearing Result or turn the
        // move into a split by setting tmSplitCalc, so the mode is tested again.
        if (!selection.Result || (selection.TraverseMode != tmMove && selection.TraverseMode != tmSplitCalc))
            return false;
        const bool cards = TCreditCardMX::TerminalBased() && TCreditCardMX::Active(ASource.HotelCustomerNumber());
        for (int i = int(items.size()) - 1; i >= 0; --i) {
            const int number = items[i].toInt();
            const QVariantList data = lines.FindMoveData(number, split).toList();
            if (data.size() < 2)
                continue;
            // The data holds the payment type, then the line's hotel, then, where present, the
            // number of its split group.
            const auto type = TPaymentType(data[0].toInt());
            // A card payment of a terminal has to be refunded on the terminal; a
            // selection that holds one moves nothing.
            if (type == ptCreditCard && cards) {
                // An emptied selection makes both ways out below return false: the plain move at
                // its empty test, and Split at its own.
                items.clear();
                break;
            }
            const int gtn = data.size() > 2 ? data[2].toInt() : 0;
            if ((!split || lines.IsEditable(number))
                && CanMoveTran(number, type, data[1].toInt(), ASender, selection.SenderFolioNumber)) {
                // A whole line takes the other lines of its split group along. When only pieces or
                // a price are moved, the group stays as it is.
                if (gtn >= 1 && WholeLines(selection))
                    ASource.AddAllSplitContent(items, gtn);
                continue;
            }
            items.removeAt(i);
        }
        if (selection.TraverseMode == tmSplitCalc) {
            SplitTotal = selection.SplitTotal;
            return Split(selection);
        }
        // A plain move must not carry a split count left from an earlier action, since the count
        // alone tells the posting about parts.
        selection.SplitTotal = 0;
        if (items.isEmpty())
            return false;
        try {
            return TTransactionMX::PostMoveDelete(selection, login->UserIDNumber(), login->HotelCustomerNumber());
        } catch (const std::exception& e) {
            // The move rolled back; the window hears it did not happen.
            Log().Add(letError, ClassName() + QStringLiteral(".Traverse"), QString::fromUtf8(e.what()));
            ErrorMessage = QString::fromUtf8(e.what());
            return false;
        }
    }

    if (selection.TraverseMode != tmDelete)
        return false;
    TFolioStatusCodeHandler& handler = StatusCodeHandler();
    const bool mode = handler.CollectMode();
    // Collecting has to be ended by DoCollected with the earlier mode on both ways out, normal and
    // by exception; otherwise later status codes would be held back unseen.
    handler.SetCollectMode(true);
    ErrorMessage.clear();
    try {
        for (int i = int(items.size()) - 1; i >= 0; --i) {
            const int number = items[i].toInt();
            const QVariantList data = lines.FindDeleteData(number, split).toList();
            if (data.isEmpty())
                continue;
            const auto type = TPaymentType(data[0].toInt());
            bool deletable = CanDeleteTran(number, type);
            int bill = 0;
            QDateTime billDate;
            // A line that is already on a bill can't be deleted. The bill's number and date are
            // fetched only because the call returns them.
            if (deletable && split && ASource.GetBillInfoByTransaction(number, bill, billDate))
                deletable = false;
            if (!deletable) {
                items.removeAt(i);
                continue;
            }
            // Here the split group is the second value, not the third as in the data for a move.
            const int gtn = split && data.size() > 1 ? data[1].toInt() : 0;
            if (gtn >= 1 && WholeLines(selection))
                ASource.AddAllSplitContent(items, gtn);
        }
        // This runs after the loop because it depends on the final selection: a line refused above
        // may have been the origin of a reduction that is still selected.
        if (WholeLines(selection))
            DropLoneReductions(selection, *FFolioMX);
    } catch (...) {
        handler.DoCollected(mode);
        throw;
    }
    // The refusals of one deletion are shown together, once.
    handler.DoCollected(mode);
    // Without a handler nobody can confirm the deletion, so it doesn't go ahead.
    if (items.isEmpty() || !OnSelectionNumberPad)
        return false;
    OnSelectionNumberPad(&selection);
    return selection.Result;
}

void TFolioXX::DoDeleteTransaction(TFolioMX* ASender)
{
    if (!ASender)
        return;
    TLoginSMX* login = GetLoginSMX();
    TSelectedProperties& selection = TFolioMX::Selection();
    // Both values mean a deletion and let the refund run: 0 for whole lines, -1 for a part. Taking
    // one piece off a line of three gives Pcs 1 and therefore -1.
    selection.SenderFolioNumber = WholeLines(selection) ? 0 : -1;
    selection.SplitTotal = 0;
    TRefundStep refund(*this);
    try {
        // Each deleted line is an event of the journal, written in the deletion's
        // own unit of work: the lines never go without their events.
        const int folio = ASender->FolioId();
        const bool journal = selection.TraverseMode == tmDelete;
        // The transaction manager calls this with its own state and the line numbers. The folio
        // number is captured by value beforehand, so the events name the folio the deletion
        // started from.
        const auto events = [folio, journal](TDbState* AState, const QList<int>& ALines) {
            if (journal)
                for (int line : ALines)
                    TCashBoxEventFX::Write(AState, cbeLineDeletion, 0, folio,
                                           QStringLiteral("Line deleted %1").arg(line));
        };
        // The outcome is left in the shared selection's Result, as the method returns nothing.
        // Without a signed-in user it is false and nothing is posted.
        selection.Result = login->SignedIn()
                           && TTransactionMX::PostMoveDelete(selection, login->UserIDNumber(),
                                                             login->HotelCustomerNumber(), nullptr, events);
    } catch (const std::exception& e) {
        // The deletion rolled back; the window hears it did not happen.
        Log().Add(letError, ClassName() + QStringLiteral(".DoDeleteTransaction"), QString::fromUtf8(e.what()));
        ErrorMessage = QString::fromUtf8(e.what());
        selection.Result = false;
    }
}

// The two overloads go in opposite directions: this one moves the selection from this folio to the
// given controller's, the next one from the given manager into this folio. A null argument or the
// folio itself does nothing.
void TFolioXX::DoMove(TFolioXX* ASender)
{
    if (!ASender || ASender == this)
        return;
    MoveInto(*ASender, *FFolioMX);
}

void TFolioXX::DoMove(TFolioMX* ASender)
{
    if (!ASender || ASender == FFolioMX.get())
        return;
    MoveInto(*this, *ASender);
}

// Returns the folio's number, or 0 when no reservation is loaded, the entry has no address type or
// the preparation refuses.
int TFolioXX::DoNewFolioOnReservation()
{
    // The folio of the entry's address type and guest, made as an address change
    // makes one: the address and its folio together or not at all.
    TFolioMX& manager = *FFolioMX;
    const TPaymentData& entry = manager.PaymentDataFolio();
    const int guest = entry.GuestNumber < 0 ? 0 : entry.GuestNumber;
    const TAddressType type = entry.AddressType;
    int folio = 0;
    int reference = manager.LoadedReferenceNumber();
    if (reference < 1 || type == atNone)
        return 0;
    if (!PrepareAddressUpdate(folio, reference, type, 0, guest))
        return 0;
    const int made = CreateFolioForAddress(reference, guest, -1, type, 0);
    // The preparation can fill in a folio number itself, which then wins over the one just made.
    if (folio < 1)
        folio = made;
    FinishAddressUpdate(folio, true);
    return folio;
}

// Posts the entry of this folio as a transfer to the given controller's folio. The destination
// supplies payment type, address type and guest, and the room too if the entry names none.
bool TFolioXX::DoTransfer(TFolioXX* ASender)
{
    if (!ASender || ASender == this)
        return false;
    TFolioMX& manager = *FFolioMX;
    TFolioMX& destination = ASender->FolioMX();
    TPaymentData& entry = manager.PaymentDataFolio();
    const TPaymentData& other = destination.PaymentDataFolio();
    entry.PaymentType = other.PaymentType;
    entry.AddressType = other.AddressType;
    entry.GuestNumber = other.GuestNumber;
    if (entry.RoomNumber == 0)
        entry.RoomNumber = other.RoomNumber;
    // This sets the destination's current folio row, so it has to come before FolioId is read for
    // the target number and the address name.
    destination.Folio().Find(entry.AddressType, entry.GuestNumber);
    // With a reservation the posting finds the reservation's folio itself.
    entry.FolioNumberDest = entry.ReferenceNumber > 0 ? 0 : destination.FolioId();
    const QString name = TFolioMoveFX::FolioAddressName(destination.FolioId());
    if (entry.RoomNumber == 0) {
        // Reference and guest are taken from the same side, either both from the entry or both
        // from the destination, so the text never pairs one reservation with another's guest. A
        // negative guest number is printed as 0.
        const int reference = entry.ReferenceNumber > 0 ? entry.ReferenceNumber : destination.LoadedReferenceNumber();
        const int guest = entry.ReferenceNumber > 0 ? entry.GuestNumber : destination.LoadedGuestNumber();
        entry.Text = FormatText(QCoreApplication::translate("TFolioXX", "%s to ref. %s, %s"),
                                QVariantList{entry.Ware.Text,
                                             TString::FormatCompleteNumber(reference, guest < 0 ? 0 : guest, false),
                                             name});
    } else {
        entry.Text = FormatText(QCoreApplication::translate("TFolioXX", "%s to room %d, %s"),
                                QVariantList{entry.Ware.Text, entry.RoomNumber, name});
    }
    entry.PaymentDataResult = true;
    entry.NumberPadOn = true;
    const bool result = manager.ChargePayment();
    if (result) {
        manager.RefreshFolio();
        destination.RefreshTransaction();
    }
    return result;
}

bool TFolioXX::DoTransferFinal(TFolioXX* ASender)
{
    const bool result = DoTransfer(ASender);
    // The main transaction is handled even when the transfer failed; the caller still gets the
    // transfer's own result.
    HandleMainTransaction(ynYes, true);
    return result;
}

// Splits the selection either into one given folio, when SenderFolioNumber is positive, or into as
// many new folios as Pcs says. Errors are caught here and left in ErrorMessage.
bool TFolioXX::Split(TSelectedProperties& ASelection)
{
    TFolioMX& manager = *FFolioMX;
    const int folio = manager.FolioId();
    if (ASelection.SenderFolioNumber == 0 && OnSelectionNumberPad) {
        ASelection.SplitTotal = SplitTotal;
        ASelection.SourceFolioNumber = folio;
        const TDataSet& rows = manager.Folio().ActiveDataset();
        const int splitCount = rows.Active() && rows.FieldExists(QStringLiteral("SplitCount"))
                                   ? rows.FieldByName(QStringLiteral("SplitCount")).toInt()
                                   : 0;
        // The number pad is offered a part count. A folio not split yet suggests 2; with a total
        // of 5 and 2 parts made, 3 are suggested. When the total is already reached, Pcs stays as
        // it came.
        if (splitCount < 1)
            ASelection.Pcs = 2;
        else if (splitCount < ASelection.SplitTotal)
            ASelection.Pcs = ASelection.SplitTotal - splitCount;
        OnSelectionNumberPad(&ASelection);
        SplitTotal = ASelection.SplitTotal;
    }
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn() || !ASelection.Result || ASelection.Items.isEmpty())
        return false;
    SaveData(true);
    const bool given = ASelection.SenderFolioNumber > 0;
    // Copied now, because Pcs is set to zero before the parts are posted.
    int parts = ASelection.Pcs;
    const int hotel = manager.HotelCustomerNumber();
    bool result = false;
    TRefundStep refund(*this);
    try {
        // The new folios and every part moved to them are one unit of work:
        // a failure leaves neither.
        TXStateGuard unit(ClassName() + QStringLiteral(".Split"));
        std::vector<int> targets;
        if (given) {
            targets.push_back(ASelection.SenderFolioNumber);
        } else {
            for (int i = 0; i < parts; ++i) {
                TFolioFX insert(unit.State());
                insert.Insert();
                TFoliosAccess& row = insert.Properties();
                // Each new folio points to the folio it was split from and takes over its hotel.
                row.SetFkFolio(folio);
                row.SetHotelCustomerNumber(hotel);
                row.SetOpenFolio(true);
                insert.ExecSQL(false, false);
                qint64 identity = 0;
                // Without a number the folio can't be a target. The exception leaves the guard
                // uncommitted, so folios inserted before it go too.
                if (!insert.GetIdentity(identity) || identity < 1)
                    throw EOrvantaException(ClassName(), QStringLiteral("Split"),
                                            QStringLiteral("The split folio of folio %1 got no number").arg(folio));
                targets.push_back(int(identity));
            }
        }
        // No targets exist when no folio was given and the part count is below 1; nothing is
        // committed then and the result stays false.
        if (!targets.empty()) {
            if (ASelection.SplitTotal == 0)
                ASelection.SplitTotal = parts;
            if (parts < 1 || given)
                parts = 1;
            const int total = ASelection.SplitTotal;
            // The procedure takes the parts of a split from the split count alone.
            ASelection.Pcs = 0;
            ASelection.Price = TCurrency();
            for (int k = 0; k < int(targets.size()); ++k) {
                // The count falls by one with each part. Three new folios without a total are
                // posted with 3, 2 and 1; with a total of 5 they get 5, 4 and 3.
                ASelection.SplitTotal = total - k;
                ASelection.SenderFolioNumber = targets[k];
                // Passing the guard's state keeps each posting inside this unit. A plain false is
                // turned into an exception, so one part that fails undoes all the earlier ones.
                if (!TTransactionMX::PostMoveDelete(ASelection, login->UserIDNumber(), login->HotelCustomerNumber(),
                                                    unit.State()))
                    throw EOrvantaException(ClassName(), QStringLiteral("Split"),
                                            QStringLiteral("The part for folio %1 was not moved").arg(targets[k]));
            }
            unit.Commit();
            result = true;
        }
    } catch (const std::exception& e) {
        Log().Add(letError, ClassName() + QStringLiteral(".Split"), QString::fromUtf8(e.what()));
        ErrorMessage = QString::fromUtf8(e.what());
        result = false;
    }
    // This stands after the try block, so the unit has been committed or rolled back by then. It
    // runs after a failure as well.
    HandleMainTransaction(ynYes, true);
    // The loaded rows were read before the split and don't know the new folios, so they are closed
    // after a success.
    if (result && manager.Folio().HasClient())
        manager.Folio().Client().Close();
    return result;
}

} // namespace vendrix
