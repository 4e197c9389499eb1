/*
 * Posts charges, and moves or deletes posted lines, through two stored procedures. DoCharge
 * completes the request, draws its numbers, has ValidatePost check it, gets any deletion note and
 * then runs the procedure under a savepoint with the card link, the note and the hook.
 * PostMoveDelete does the same work for existing lines on the shared instance: it asks for the
 * notes first, then borrows a state for the unit of work and gives it back. The procedure objects
 * are built on first use and reused, so their parameters are cleared before each run. DoCharge
 * reports failure in its result and the request, while PostMoveDelete logs and rethrows.
 */
#include "folio/manager/TransactionMX.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "customers/CustomerFX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "folio/TransactionDeleteNoteFX.h"
#include "folio/manager/BookingHotelsFX.h"
#include "folio/manager/TransactionCardFX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/SelectedProperties.h"
#include "folio/store/TransactionFX.h"
#include "numbers/IdentityFX.h"
#include "numbers/SeriesRowsFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "types/BooleanFunction.h"
#include "wares/DepartmentFX.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace vendrix {

namespace {

const QString kPostering = QStringLiteral("Postering");
const QString kPostMoveDelete = QStringLiteral("PostMoveDeleteTransaction");
// The line the procedure reports for the reduction of a partial move.
const QString kReductionLine = QStringLiteral("TransNrReductionOnAdd");

// These names pair by position with the values logged in DoCharge's exception handler. A name
// added here needs its value at the same place there.
const QString kExceptionValues = QStringLiteral(
    "Note; PostForDatetime; PostOnReferenceNumber; PostOnGuestNumber; RoomNumber; UserIDNumber; FolioNumber; "
    "TransferToReferenceNumber;TransferToGuestNumber; TransferToFolioNumber; TransferToAddressTypeNumber; "
    "WareTextOverWrite; Pieces; Price;CountryNumber; PaxAdult; PaxChild1; PaxChild2; MovedFolioNumber; "
    "FK_DepartmentNumber; WareNumber; Payment; MovedTransactionNumber;DepositFollowupNumber; "
    "TakeAccountsFromWareNumber; HotelCustomerNumber; AutoReceivedPayment; Correction; PostDiscount; AXPMSTransfer; "
    "ADoNotGetNewGiftTokenId; MainTransactionNumber; EMessage");
// The same pairing holds for this list and the values logged at the end of ValidatePost.
const QString kValidationValues = QStringLiteral(
    "FolioNumber;WareNumber;PostForDatetime;Pieces;Price;Note;WareTextOverWrite;UserIDNumber;HotelCustomerNumber;"
    "PostOnReferenceNumber;PostOnGuestNumber;RoomNumber;CountryNumber;FK_DepartmentNumber;Payment;"
    "TransferToReferenceNumber;TransferToGuestNumber; TransferToFolioNumber; TransferToAddressType;  PaxAdult;"
    "PaxChild1;PaxChild2;DepositFollowupNumber;TakeAccountsFromWareNumber;AutoReceivedPayment;Correction;"
    "PostDiscount; AXPMSTransfer; ADoNotGetNewGiftTokenId; MainTransactionNumber");

// True for the two cancelling kinds as well as for the three that take or ask for a deposit.
bool IsDeposit(TDepositChargeType AType)
{
    return AType != dctNotDefined;
}

// The savepoint of one posting inside the caller's transaction.
class TPostingGuard {
public:
    // Without a transaction on the state there is nothing to nest in, so FState stays null and the
    // whole guard does nothing. Passing a null state switches it off the same way.
    explicit TPostingGuard(TDbState* AState) : FState(AState && AState->InTransaction() ? AState : nullptr)
    {
        if (FState)
            FState->NestedTran().BeginTran();
    }
    // Leaving the scope without Keep undoes the posting, whether by an exception or by an early
    // return.
    ~TPostingGuard()
    {
        if (!FState || FDone)
            return;
        // A destructor may not let an exception out: during unwinding that would end the program.
        // A failed rollback is therefore logged and goes no further.
        try {
            FState->NestedTran().Rollback();
        } catch (const std::exception& e) {
            // The posting's own error is the one the caller hears of.
            Log().Add(letError, QStringLiteral("TTransactionMX.DoCharge"), QString::fromUtf8(e.what()));
        }
    }
    void Keep()
    {
        // Set before the commit, so that a commit that throws is not followed by a rollback of the
        // same savepoint in the destructor.
        FDone = true;
        if (FState)
            FState->NestedTran().Commit();
    }

private:
    TDbState* FState;
    bool FDone = false;
};

// A procedure that runs but answers an error level has failed as surely as one that raises.
void CheckErrorLevel(TExtStoredProc& AProc, int AResult)
{
    // The returned value comes first and the procedure's own level is used when that is 0. A
    // result of 0 with a level of 3 throws with 3. Throwing takes both kinds of failure down the
    // same path as a database error.
    const int level = AResult != 0 ? AResult : AProc.ErrorLevel();
    if (level != 0)
        throw EOrvantaException(QStringLiteral("TTransactionMX"), QStringLiteral("ExecProc"),
                                QStringLiteral("%1 answered error level %2").arg(AProc.StoredProcName()).arg(level));
}

void SetParam(TExtStoredProc& AProc, const QString& AName, const QVariant& AValue)
{
    AProc.ParamByName(AName).Value = AValue;
}

// Whether deleting line ANumber needs a note: a sale or an issued gift certificate
// from the minimum up, a payment from minus the minimum down, any other line
// always; a line that is not there needs none.
bool DeletionNoteNeeded(TDbState* AState, int ANumber, const TCurrency& AMinimum)
{
    TTransactionFX line(AState);
    line.SelectFolioByTransactionNumber(QString::number(ANumber));
    line.Open();
    if (line.IsEmpty())
        return false;
    // The total covers all rows the selection gave. First then puts the cursor back on a known row
    // before the payment type is read.
    const TCurrency total = line.CalcTotal({}, false);
    line.First();
    const int payment = line.FieldByName(QStringLiteral("Payment")).toInt();
    // Written as "not below" so that the minimum itself counts. With a minimum of 100 a sale of
    // 100 needs a note and one of 99 does not.
    if (payment == ptNotDefined || payment == ptGiftCertificateIssue)
        return !(total < AMinimum);
    // Payments are measured on the negative side: with a minimum of 100 a payment of -100 needs a
    // note and one of -99 does not. The range test depends on the order of the enum from ptLedger
    // to ptCurrency.
    if ((payment >= ptLedger && payment <= ptCurrency) || payment == ptGiftCertificateRedeem
        || payment == ptGiftCertificateCancel)
        return !(total > -AMinimum);
    return true;
}

} // namespace

TTransactionMX::TTransactionMX(TDbState* AState) : TBaseMX(AState) {}

TTransactionMX::~TTransactionMX() = default;

// Built on first use and kept until the program ends. PostMoveDelete works on this instance, so
// the hooks and the note dialog must be set here to take effect there.
TTransactionMX& TTransactionMX::Shared()
{
    static TTransactionMX shared;
    return shared;
}

// Built with the state of the moment and then kept. A later change of state reaches it through
// SetState, and values from the last run stay in its parameters until DoCharge clears them.
TExtStoredProc& TTransactionMX::ChargeSP()
{
    if (!FChargeSP) {
        FChargeSP = std::make_unique<TExtStoredProc>(kPostering, State());
        // Every call runs inside DoCharge's savepoint or a unit of work its caller
        // rolls back: a savepoint of the call's own would undo nothing more.
        FChargeSP->SetUndoneByCaller(true);
    }
    return *FChargeSP;
}

TExtStoredProc& TTransactionMX::PostMoveDeleteSP()
{
    if (!FPostMoveDeleteSP)
        FPostMoveDeleteSP = std::make_unique<TExtStoredProc>(kPostMoveDelete, State());
    return *FPostMoveDeleteSP;
}

TTransactionFX& TTransactionMX::TransactionFX()
{
    if (!FTransactionFX)
        FTransactionFX = std::make_unique<TTransactionFX>(State());
    return *FTransactionFX;
}

void TTransactionMX::SetState(TDbState* AValue)
{
    TBaseMX::SetState(AValue);
    // Only helpers that already exist are told. One built later takes State() at that time, so all
    // of them end up on the same state either way.
    if (FTransactionFX)
        FTransactionFX->SetState(AValue);
    if (FChargeSP)
        FChargeSP->SetState(AValue);
    if (FPostMoveDeleteSP)
        FPostMoveDeleteSP->SetState(AValue);
}

TBasicClient* TTransactionMX::GetMasterDataset()
{
    // Asking for the dataset creates the transaction object when there is none yet, unlike
    // ApplyData1, which leaves it uncreated.
    return &TransactionFX().Client();
}

bool TTransactionMX::ApplyData1()
{
    // With no transaction object there can be no pending edits, so there is nothing to apply and
    // the answer is false.
    if (!FTransactionFX)
        return false;
    return FTransactionFX->ApplyClientUpdates();
}

// For a count above 1 the answer is the first number of the block, and the caller counts on from
// it. ALastDraw must be true just for the last draw before the posting's own statements.
int TTransactionMX::NewGTN(int ACount, bool ALastDraw)
{
    // The posting's statements follow its last number at once: drawn ahead of
    // the posting's unit, that draw's commit begins the unit too. An earlier
    // draw leaves the unit's BEGIN owed, so that the next draw also goes ahead.
    // A single number's draw also says whether a posting holds it already.
    const TSeriesRowsFX::TPostingNumberLookUp lookUp;
    // The look-up object above is not passed along: it works by being in scope while the draw
    // runs, so it has to be declared before this call.
    return TIdentityFX::GetNext(idtGlobalTransaction, ACount, -1, -1, QDateTime(), nullptr,
                                ALastDraw ? TAheadOfUnit::TEnd::BeginUnit : TAheadOfUnit::TEnd::UnitStillOwed);
}

// Finds the hotel in a fixed order: the number given, the room's hotel, the reservation's hotel,
// then the first hotel in the shared list. The result can still be below 1 when that list is
// empty.
int TTransactionMX::HotelOf(const TCharge& ACharge, int ACustomerNumber)
{
    int hotel = ACustomerNumber;
    if (hotel >= 1)
        return hotel;
    if (ACharge.RoomNumber > 0)
        hotel = TBookingHotels::Get()->RoomHotel(ACharge.RoomNumber);
    // A reservation is asked when the room gave no hotel. If it has none either, the posting is
    // refused and not booked on the first hotel of the list, which could be the wrong one.
    if (hotel < 1 && ACharge.PostOnReferenceNumber > 0) {
        hotel = TBookingHotels::Get()->ReservationHotel(ACharge.PostOnReferenceNumber);
        if (hotel < 1)
            throw EOrvantaException(ACharge.ClassName(), QStringLiteral("Charge"),
                                    QStringLiteral("HotelNumber could not be read from Reservation ")
                                        + QString::number(ACharge.PostOnReferenceNumber));
    }
    // Reached without a hotel only when the request names no reservation.
    if (hotel < 1) {
        TCustomerFX& hotels = TCustomerFX::SharedHotels();
        if (!hotels.Active())
            hotels.Open();
        if (!hotels.IsEmpty()) {
            // The list is shared, so this moves its cursor for other users of it too.
            hotels.First();
            hotel = hotels.FieldByName(QStringLiteral("CustomerNumber")).toInt();
        }
    }
    return hotel;
}

// Returns true when the line is posted. It returns false when the request is refused, when
// validation fails, when the user declines the note, or when an exception was caught; the last two
// steps of the request's story, ResultCode and ErrorMsg, are set for the caught exception.
bool TTransactionMX::DoCharge(int ACustomerNumber, TCharge& ACharge, bool AUseExistingReson)
{
    TPaymentType payment = ACharge.Payment;
    TLoginSMX* login = GetLoginSMX();
    // A request object stands for one posting. Sending it twice, or sending it with nobody signed
    // in, is turned away here before any of its fields change.
    if (ACharge.UsedCounter() != 0 || !login->SignedIn()) {
        Log().Add(letError, QStringLiteral("%TTransactionMX.Charge% - Error: TCharge used more than once."));
        return false;
    }
    bool result = false;
    const int usedBefore = ACharge.UsedCounter();
    // What an earlier posting's draw found of its number says nothing of this one's.
    TSeriesRowsFX::DrawnPostingNumberUsed(0);
    try {
        TExtStoredProc& sp = ChargeSP();
        // A request without department goes to the login hotel's auto-charge
        // department: read by the posting number's draw when one is drawn here,
        // else by a statement of its own.
        std::optional<TSeriesRowsFX::TPostingDrawRider> defaultDepartment;
        if (ACharge.FK_Department < 1) {
            TDepartmentFX::TAutoChargeSelect select = TDepartmentFX::DefaultAutoChargeDepartmentSelect(
                login->HotelNumber(), State()->Dialect());
            // The rider has to exist before the draws further down, since one of them may carry
            // its statement along. The text and parameters are moved out because the select is not
            // used again.
            defaultDepartment.emplace(std::move(select.Sql), std::move(select.Params));
        }

        // A deposit's piece count follows the sign of its price: 500 gives 1 piece and -500 gives
        // -1, so price times pieces is not negative.
        switch (ACharge.ChargeDepositType) {
        case dctDeposit:
        case dctWantedDeposit:
        case dctReceivedDeposit:
            ACharge.Pieces = ACharge.Price >= TCurrency() ? 1 : -1;
            ACharge.Correction = false;
            break;
        // A cancellation is a correction of -1 piece: with a price of 500 the product is -500. The
        // correction flag also keeps it from drawing a new global number below.
        case dctCancelWantedDeposit:
        case dctCancelReceivedDeposit:
            ACharge.Correction = true;
            ACharge.Pieces = -1;
            break;
        case dctNotDefined:
            break;
        }
        // The deposit kind overrides the payment type in the request. The result stays in the
        // local variable until the parameters are complete, so the steps below must use that and
        // not ACharge.Payment.
        if (ACharge.ChargeDepositType == dctDeposit)
            payment = ptCheckInDeposit;
        else if (ACharge.ChargeDepositType == dctWantedDeposit || ACharge.ChargeDepositType == dctCancelWantedDeposit)
            payment = ptWantedDeposit;
        else if (ACharge.ChargeDepositType == dctReceivedDeposit
                 || ACharge.ChargeDepositType == dctCancelReceivedDeposit)
            payment = ptReceivedDeposit;

        // A deposit may name just the reservation guest. Guest 0, the head, is allowed, hence the
        // test for 0 or more. When the guest has no folio the number stays 0, and a new address
        // number is drawn for it later.
        if (ACharge.FolioNumber == 0 && ACharge.PostOnReferenceNumber > 0 && ACharge.PostOnGuestNumber >= 0
            && IsDeposit(ACharge.ChargeDepositType)) {
            const QList<int> folios = TFolioFX::SelectedFolioNumbers(ACharge.PostOnReferenceNumber,
                                                                     ACharge.PostOnGuestNumber, State());
            if (!folios.isEmpty())
                ACharge.FolioNumber = folios.first();
        }

        // The procedure object is reused, and some parameters, such as ACashDesk and
        // ExchangeRateOverwrite, are set only in certain cases. Without clearing, an earlier
        // posting's value would go out with this one.
        for (int i = 0; i < sp.Params().Count(); ++i)
            sp.Params().Items(i).Value = QVariant();
        SetParam(sp, QStringLiteral("PostForDatetime"), ACharge.PostForDatetime);
        SetParam(sp, QStringLiteral("UserIDNumber"), ACharge.UserIDNumber);
        SetParam(sp, QStringLiteral("FolioNumber"), ACharge.FolioNumber);
        SetParam(sp, QStringLiteral("WareTextOverWrite"), ACharge.WareTextOverwrite);
        SetParam(sp, QStringLiteral("Pieces"), ACharge.Pieces);
        sp.SetParamAsCurrency(QStringLiteral("Price"), ACharge.Price);
        SetParam(sp, QStringLiteral("CountryNumber"), ACharge.CountryNumber);
        // May still be below 1 here. It is set again once the default department is known.
        SetParam(sp, QStringLiteral("FK_DepartmentNumber"), ACharge.FK_Department);
        SetParam(sp, QStringLiteral("Payment"), int(payment));
        SetParam(sp, QStringLiteral("Correction"), ACharge.Correction);
        SetParam(sp, QStringLiteral("MovedTransactionNumber"), ACharge.MovedTransactionNumber);
        SetParam(sp, QStringLiteral("Note"), ACharge.Note);
        SetParam(sp, QStringLiteral("PostDiscount"), ACharge.PostDiscount);
        SetParam(sp, QStringLiteral("PostVAT"), ACharge.PostVAT);
        SetParam(sp, QStringLiteral("AutoReceivedPayment"), ACharge.AutoReceivedPayment);
        SetParam(sp, QStringLiteral("ChargedWithCard"), ACharge.ChargedWithCard);
        SetParam(sp, QStringLiteral("PostOnReferenceNumber"), ACharge.PostOnReferenceNumber);
        SetParam(sp, QStringLiteral("PostOnGuestNumber"), int(ACharge.PostOnGuestNumber));
        SetParam(sp, QStringLiteral("RoomNumber"), ACharge.RoomNumber);
        SetParam(sp, QStringLiteral("TransferToReferenceNumber"), ACharge.TransferToReferenceNumber);
        SetParam(sp, QStringLiteral("TransferToGuestNumber"), ACharge.TransferToGuestNumber);
        SetParam(sp, QStringLiteral("TransferToFolioNumber"), ACharge.TransferToFolioNumber);
        SetParam(sp, QStringLiteral("TransferToAddressTypeNumber"), int(ACharge.TransferToAddressTypeNumber));
        SetParam(sp, QStringLiteral("PaxAdult"), int(ACharge.PaxAdult));
        SetParam(sp, QStringLiteral("PaxChild1"), int(ACharge.PaxChild1));
        SetParam(sp, QStringLiteral("PaxChild2"), int(ACharge.PaxChild2));
        SetParam(sp, QStringLiteral("MovedFolioNumber"), ACharge.MovedFolioNumber);
        SetParam(sp, QStringLiteral("WareNumber"), ACharge.WareNumber);
        SetParam(sp, QStringLiteral("DepositFollowupNumber"), ACharge.DepositFollowupNumber);
        SetParam(sp, QStringLiteral("TakeAccountsFromWareNumber"), ACharge.TakeAccountsFromWareNumber);

        // Global transaction numbers. A partial move takes two consecutive ones,
        // drawn as one block: the reduction under the first, the moved part under
        // the next.
        if (ACharge.Correction || ACharge.IsMove()) {
            if (ACharge.IsPartialMove()) {
                // If the draw gives 5001, the reduction goes out under 5001 and LastGTN becomes
                // 5002. Two separate draws could not promise neighbouring numbers.
                const int first = NewGTN(2, true);
                ACharge.FirstGlobaltransactionNumber = first;
                ACharge.LastGTN = first + 1;
                SetParam(sp, QStringLiteral("FirstGlobaltransactionNumber"), first);
                if (ACharge.ProductWareLinkNumber > 0)
                    SetParam(sp, QStringLiteral("ProductWareLinkNumber"), ACharge.ProductWareLinkNumber);
            } else {
                // A correction or a whole move needs no block, so both fields are zeroed. The
                // request's own global number is then passed on as it is.
                ACharge.LastGTN = 0;
                SetParam(sp, QStringLiteral("FirstGlobaltransactionNumber"), 0);
            }
            SetParam(sp, QStringLiteral("GlobalTransactionNumber"), ACharge.GlobalTransactionNumber);
        } else {
            int gtn = ACharge.GlobalTransactionNumber;
            // These flags are worked out before any draw because each draw must know whether
            // another one follows it.
            const bool secondGTN = payment == ptTransfer || (payment == ptReceivedDeposit && ACharge.DiffDepositAmount);
            const bool addressNumber = ACharge.FolioNumber < 1;
            if (gtn < 1) {
                // Last only when neither a second number nor an address number is still to come. A
                // sale on a known folio draws once with true; a sale without a folio draws here
                // with false, and the address draw then begins the unit.
                gtn = NewGTN(1, !secondGTN && !addressNumber);
                SetParam(sp, QStringLiteral("FirstGlobaltransactionNumber"), 0);
            }
            if (secondGTN)
                gtn = NewGTN(1, !addressNumber);
            SetParam(sp, QStringLiteral("GlobalTransactionNumber"), gtn);
            // A request without a folio gets its address number here, as the final draw of the
            // posting.
            if (addressNumber)
                SetParam(
                    sp, QStringLiteral("FirstAddressNumber"),
                    TIdentityFX::GetNext(idtAddress, 1, -1, -1, QDateTime(), nullptr, TAheadOfUnit::TEnd::BeginUnit));
        }
        // The number in the parameter is copied back so that the card link, the log and the caller
        // see it. A request that came with its own number keeps it.
        if (ACharge.GlobalTransactionNumber < 1)
            ACharge.GlobalTransactionNumber = sp.ParamByName(QStringLiteral("GlobalTransactionNumber")).AsInteger();
        if (defaultDepartment) {
            int department = -1;
            // Two kinds of nothing are told apart: no value at all means no draw carried the
            // statement, so it is run on its own; a null value means it ran and found no
            // department.
            if (const std::optional<QVariant>& drawn = defaultDepartment->Value())
                department = drawn->isNull() ? -1 : drawn->toInt();
            else {
                int hotelNumber = login->HotelNumber();
                department = TDepartmentFX::GetDefaultAutoChargeDepartment(hotelNumber);
            }
            // Ended here so that it is gone before ValidatePost, which may draw further numbers.
            defaultDepartment.reset();
            // When no default is found the request keeps the department it came with, and so does
            // the parameter.
            if (department > 0) {
                ACharge.FK_Department = department;
                SetParam(sp, QStringLiteral("FK_DepartmentNumber"), ACharge.FK_Department);
            }
        }

        // From here on this resolved hotel is used for the procedure, the settings and the checks,
        // and not the caller's number, which may be 0. A refusal in HotelOf goes to the handler
        // below.
        const int hotel = HotelOf(ACharge, ACustomerNumber);
        SetParam(sp, QStringLiteral("HotelCustomerNumber"), hotel);
        SetParam(sp, QStringLiteral("AXPMSTransfer"), ACharge.XPMSTransfer);
        SetParam(sp, QStringLiteral("ADoNotGetNewGiftTokenId"), ACharge.DoNotGetNewGiftTokenId);
        SetParam(sp, QStringLiteral("AMainTransactionNumber"), ACharge.MainTransactionNumber);

        // Under fiscal rules every posting names its cash desk: the login's cash box,
        // else desk 1, except for a payment the fiscal unit records itself.
        if (THotelSetupTX::SettingBool(hsFiscalPrinterSweden, hotel)
            || THotelSetupTX::SettingBool(hsFiscalPrinterNorway, hotel)) {
            // Cash box 3 is sent as desk 3. Without a cash box desk 1 is sent, unless the payment
            // is one of the fiscal types, in which case the parameter stays null from the clearing
            // above.
            const int cashBox = login->CashBox();
            if (cashBox > 0)
                SetParam(sp, QStringLiteral("ACashDesk"), cashBox);
            else if (!FiscalPaymentTypes().Contains(payment))
                SetParam(sp, QStringLiteral("ACashDesk"), 1);
        }
        // A currency payment carries the rate it was entered at (per 100 units).
        if (payment == ptCurrency)
            if (auto* entry = dynamic_cast<TPaymentTransaction*>(&ACharge))
                if (sp.Params().FindParam(QStringLiteral("ExchangeRateOverwrite"))
                    && entry->PaymentDataCopy().Rate > TCurrency())
                    sp.SetParamAsFloat(QStringLiteral("ExchangeRateOverwrite"),
                                       entry->PaymentDataCopy().Rate.ToDouble());
        // Now the request carries the type that is really posted, which the log and PostedLineOf
        // read from it.
        ACharge.Payment = payment;

        // Checked before the note dialog and before the savepoint: a refused posting asks the user
        // nothing and has no row to undo. The check may also replace the global number in both the
        // parameter and the request.
        if (!ValidatePost(ACharge, hotel, payment)) {
            ACharge.ResultCode = rcfTransactionCreateValidation;
            return false;
        }

        // Read back from the parameters, so the total and the note rule work on exactly what the
        // procedure receives.
        const int pieces = sp.ParamByName(QStringLiteral("Pieces")).AsInteger();
        const TCurrency price = sp.GetParamAsCurrency(QStringLiteral("Price"));
        // The sign is turned round: 3 pieces at 50 give -150, and -1 piece at 50 gives 50.
        ACharge.TotalAmount = -(price * pieces);

        TDeleteNote note;
        bool haveNote = false;
        if (ChargeNoteNeeded(hotel, payment, pieces, price, ACharge.Correction)) {
            // A note asked ahead is matched by the address of the request, so one given for
            // another request is not attached here.
            if (FNoteAheadFor == &ACharge && FNoteAhead) {
                note = *FNoteAhead;
                haveNote = true;
            } else if (ShowDeleteTranNoteForm) {
                // Asked here only by a caller that did not ask ahead of its unit of
                // work: the dialog's guard reports it.
                bool shown = false;
                // When the user declines, nothing has been written and no savepoint is open, so a
                // plain return is enough. ResultCode is not set on this path.
                if (!ShowDeleteTranNoteForm(State(), ACharge.MovedTransactionNumber, note, AUseExistingReson, shown,
                                            QString()))
                    return false;
                haveNote = true;
            }
        }

        // Opened after the last question to the user and before the first write. When the caller
        // undoes failures itself, the guard gets a null state and no savepoint is made.
        TPostingGuard guard(FFailureUndoneByCaller ? nullptr : State());
        // Written inside the guard, so the card link goes away with a posting that fails. It uses
        // the request's number after ValidatePost, which may have changed it.
        if (auto* ware = dynamic_cast<TWareTransaction*>(&ACharge); ware && !ware->CardId.isEmpty())
            TTransactionCardFX::InsertCard(State(), ware->CardId, ACharge.GlobalTransactionNumber);
        CheckErrorLevel(sp, sp.ExecProc());
        result = true;
        ACharge.TransNrShowOnBillOnAdd = sp.ParamByName(QStringLiteral("TransNrShowOnBillOnAdd")).AsInteger();
        // The requested time is replaced by the system time, which then also dates the note and
        // the line built from this request.
        ACharge.PostForDatetime = THotelSetupTX::SystemDateTimeGet();
        if (haveNote) {
            // The note belongs to the line the user sees go: the reduction line of a
            // partial move, else the posted line, as the procedure reported them.
            int line = ACharge.TransNrShowOnBillOnAdd;
            if (ACharge.IsPartialMove()) {
                const TProcParam* reduction = sp.Params().FindParam(kReductionLine);
                line = reduction && !reduction->IsNull() ? reduction->AsInteger() : 0;
            }
            // Throwing here undoes the posting along with the missing note, so a line that needs a
            // note is not left without one.
            if (line <= 0)
                throw EOrvantaException(ClassName(), QStringLiteral("DoCharge"),
                                        QStringLiteral("Postering reported no line for the deletion note"));
            TTransactionDeleteNoteFX::Add(State(), line, note.Reason, note.Text, ACharge.PostForDatetime);
        }
        // Marks the request as used, so a second DoCharge with it is refused. It comes after the
        // note, when the posting's own writes are complete.
        ACharge.CountPosting();
        if (auto* transaction = dynamic_cast<TTransaction*>(&ACharge))
            transaction->State = State();
        // Runs before Keep, so an exception from the hook still rolls the savepoint back.
        if (AfterTransaction)
            AfterTransaction(&ACharge, this);
        // Must stay the last step: everything that can make the posting fail has to come before
        // it.
        guard.Keep();
    } catch (const std::exception& e) {
        // By the time the handler runs, unwinding has destroyed the guard and rolled its savepoint
        // back. What remains is to put the request in line with that.
        const QString message = QString::fromUtf8(e.what());
        // The hook can throw after the posting was counted. Resetting the counter lets the same
        // request be sent again.
        if (usedBefore == 0)
            ACharge.ResetUsedCounter();
        // Needed because result was already set to true before the note and the hook, either of
        // which may have failed. The line number is cleared for the same reason: that line is
        // gone.
        result = false;
        ACharge.TransNrShowOnBillOnAdd = 0;
        ACharge.ResultCode = rcfTransactionCreateSQL;
        // The ware text and the message are filled in by one call, which replaces both places at
        // once. A ware text that itself contains %3 is then left as it is.
        ACharge.ErrorMsg = QStringLiteral("Folio=%1; Text=%2; EMsg=%3")
                               .arg(ACharge.FolioNumber)
                               .arg(ACharge.WareTextOverwrite, message);
        Log().Add(letError, QStringLiteral("TransactionMX.Exception "), kExceptionValues,
                  TConstArray{ACharge.Note,
                              ACharge.PostForDatetime.toString(Qt::ISODate),
                              ACharge.PostOnReferenceNumber,
                              int(ACharge.PostOnGuestNumber),
                              ACharge.RoomNumber,
                              ACharge.UserIDNumber,
                              ACharge.FolioNumber,
                              ACharge.TransferToReferenceNumber,
                              ACharge.TransferToGuestNumber,
                              ACharge.TransferToFolioNumber,
                              int(ACharge.TransferToAddressTypeNumber),
                              ACharge.WareTextOverwrite,
                              ACharge.Pieces,
                              ACharge.Price,
                              ACharge.CountryNumber,
                              int(ACharge.PaxAdult),
                              int(ACharge.PaxChild1),
                              int(ACharge.PaxChild2),
                              ACharge.MovedFolioNumber,
                              ACharge.FK_Department,
                              ACharge.WareNumber,
                              int(ACharge.Payment),
                              ACharge.MovedTransactionNumber,
                              ACharge.DepositFollowupNumber,
                              ACharge.TakeAccountsFromWareNumber,
                              ACharge.HotelCustomerNumber,
                              ACharge.AutoReceivedPayment,
                              ACharge.Correction,
                              ACharge.PostDiscount,
                              ACharge.XPMSTransfer,
                              ACharge.DoNotGetNewGiftTokenId,
                              ACharge.MainTransactionNumber,
                              message},
                  ppsBasic);
    }
    return result;
}

bool TTransactionMX::ChargeNoteNeeded(int AHotel, TPaymentType APayment, int APieces, const TCurrency& APrice,
                                      bool ACorrection)
{
    // With a minimum of 100, -1 piece at 150 gives 150 and passes; a sale of 2 at 80 gives -160
    // and does not. A total of exactly 100 needs no note here, unlike in DeletionNoteNeeded.
    const TCurrency total = -(APrice * APieces);
    const TCurrency minimum = TCurrency::FromDouble(
        THotelSetupTX::SettingFloat(hsMinimumDeleteTransactionNote, AHotel));
    // A correction qualifies by itself. Another sale does so only when the hotel wants notes on
    // all negative lines and either the pieces or the price is below zero.
    return THotelSetupTX::SettingBool(hsEnableDeleteTransactionNote, AHotel) && APayment == ptNotDefined
           && total > minimum && total > -minimum
           && (ACorrection
               || (THotelSetupTX::SettingBool(hsDeleteNoteOnAllNegative, AHotel)
                   && (APieces < 0 || APrice < TCurrency())));
}

// For callers that open their own unit of work: call this first, then DoCharge with the same
// object. False means only that the user declined; true covers both a stored note and no need for
// one.
bool TTransactionMX::AskDeleteNoteAhead(int ACustomerNumber, const TCharge& ACharge, bool AUseExistingReason)
{
    // Cleared first because requests are told apart by address. A new object at an old one's
    // address would otherwise pick up its note.
    ForgetNoteAhead();
    // A deposit is never sent as a sale (its payment type is the deposit's), so it
    // never needs a note; for any other request the rule sees what DoCharge sends.
    if (!ShowDeleteTranNoteForm || ACharge.ChargeDepositType != dctNotDefined)
        return true;
    int hotel = 0;
    try {
        hotel = HotelOf(ACharge, ACustomerNumber);
    } catch (const std::exception&) {
        // DoCharge meets the same refusal and reports it.
        return true;
    }
    // The raw payment type is enough here, as deposits, whose type DoCharge would change, have
    // already left above.
    if (!ChargeNoteNeeded(hotel, ACharge.Payment, ACharge.Pieces, ACharge.Price, ACharge.Correction))
        return true;
    TDeleteNote note;
    bool shown = false;
    // No state is handed over, since the point is to ask while no transaction is open.
    if (!ShowDeleteTranNoteForm(nullptr, ACharge.MovedTransactionNumber, note, AUseExistingReason, shown, QString()))
        return false;
    FNoteAheadFor = &ACharge;
    FNoteAhead = note;
    return true;
}

// DoCharge reads the stored note without removing it, so it stays until this call or the next
// AskDeleteNoteAhead. The pointer is used for comparison and does not own the request.
void TTransactionMX::ForgetNoteAhead()
{
    FNoteAheadFor = nullptr;
    FNoteAhead.reset();
}

// With hotels 10 and 20 in the list, 10 is accepted and 30 is not. An empty list accepts any
// number, and a single hotel also accepts -1, the value for no particular hotel.
bool TTransactionMX::HotelOfChain(int AHotel)
{
    TCustomerFX& hotels = TCustomerFX::SharedHotels();
    if (!hotels.Active())
        hotels.Open();
    if (hotels.IsEmpty() || (hotels.RecordCount() == 1 && AHotel == -1))
        return true;
    return hotels.Locate(QStringLiteral("CustomerNumber"), {AHotel});
}

// The answer comes from the first query alone. What follows an empty result only gathers details
// for the log and for ErrorMsg.
bool TTransactionMX::WareAllowedOnLoginHotel(int AWareNumber)
{
    TLoginSMX* login = GetLoginSMX();
    const int loginHotel = login->HotelNumber();
    // A fresh query narrowed by hotel, active state and ware number: any row at all means that the
    // ware may be posted.
    TWareFX ware;
    ware.SelectWithHotels(QString::number(loginHotel), bfOR);
    ware.SelectOnlyActive();
    ware.Properties().SetWareNumber(AWareNumber);
    ware.Open();
    if (!ware.IsEmpty())
        return true;
    // The shared list tells whether the ware is active elsewhere. Finding it there does not change
    // the refusal; when it is not found the sort numbers are reported as 0.
    TWareFX& active = TWareFX::SharedActive();
    const bool found = active.Locate(QStringLiteral("WareNumber"), {AWareNumber});
    const int groupSort = found ? active.FieldByName(QStringLiteral("WaregroupSortNumber")).toInt() : 0;
    const int sort = found ? active.FieldByName(QStringLiteral("SortNumber")).toInt() : 0;
    Log().Add(letInfo, ClassName() + QStringLiteral(".ValidatePost WareAllowedOnLoginHotelCheck Failed"),
              QStringLiteral("SepBookkeep;WareNumber;IsFound;WGS;WS;LoginHotelNumber;LoginHotelName"),
              TConstArray{true, AWareNumber, found, groupSort, sort, loginHotel, login->HotelName()}, ppsBasic);
    ErrorMsg = QStringLiteral("WareAllowedOnLoginHotelCheck Failed during Separate Bookkeeping:\rWareNumber=%1 "
                              "IsFound=%2 with WGS=%3 and WS=%4 attempted posted on Hotel Number=%5 with Name=%6\r")
                   .arg(AWareNumber)
                   .arg(found ? 1 : 0)
                   .arg(groupSort)
                   .arg(sort)
                   .arg(loginHotel)
                   .arg(login->HotelName())
               + QCoreApplication::translate("TSystemCL", "Contact your System Administrator") + QStringLiteral("\r");
    return false;
}

bool TTransactionMX::ValidatePost(TCharge& ACharge, int AHotel, TPaymentType APayment)
{
    // Cleared at the start so that a message from an earlier request is not copied into this one.
    ErrorMsg.clear();
    TExtStoredProc& sp = ChargeSP();
    TLoginSMX* login = GetLoginSMX();
    bool valid = HotelOfChain(AHotel);
    // Corrections and lines moved from another folio concern wares already posted, so the ware
    // check is left out for them. The later checks run only while valid is still true.
    if (valid && !ACharge.Correction && ACharge.MovedFolioNumber == 0 && login->SignedIn() && ACharge.WareNumber > 0
        && THotelSetupTX::SettingBool(hsBookkeepingPerHotel, 0))
        valid = WareAllowedOnLoginHotel(ACharge.WareNumber);
    // Taken from the parameter because that is the number the procedure will use.
    int gtn = sp.ParamByName(QStringLiteral("GlobalTransactionNumber")).AsInteger();
    // The comparison with ptOther depends on the order of the payment enum.
    if (valid && !ACharge.Correction && ACharge.MovedFolioNumber == 0 && gtn > 0 && APayment < ptOther) {
        // Two new numbers at most: a third collision means the series is behind
        // the store, which no further draw would mend.
        // A number just drawn was looked up by its draw's own statement.
        const auto used = [this](int ANumber) {
            // An empty answer means the last draw knows nothing of this number, for example
            // because the caller supplied it. The store is then asked.
            const std::optional<bool> drawn = TSeriesRowsFX::DrawnPostingNumberUsed(ANumber);
            return drawn ? *drawn : TransactionFX().GTNExists(ANumber);
        };
        // If 9001 is used, 9002 is drawn; if that is used too, 9003 is drawn; if that is also
        // used, the third pass ends the search and the posting is refused.
        for (int search = 1; used(gtn); ++search) {
            Log().Add(letError,
                      QStringLiteral("TransactionMX.ValidatePost Check For reuse GlobalTransactionNumber Failed."),
                      QStringLiteral("GlobaltransactionNumber"), TConstArray{gtn}, ppsBasic);
            if (search == 3) {
                valid = false;
                break;
            }
            gtn = NewGTN(1);
            // Parameter and request are changed together. If they differed, the card link would
            // point to another number than the posted line.
            SetParam(sp, QStringLiteral("GlobalTransactionNumber"), gtn);
            ACharge.GlobalTransactionNumber = gtn;
        }
    }
    // Copied on success too, when it is empty. A refusal for the hotel or the number leaves it
    // empty as well, since only the ware check writes a text.
    ACharge.ErrorMsg = ErrorMsg;
    if (!valid)
        Log().Add(letError, ClassName() + QStringLiteral(".Post Failed"), kValidationValues,
                  TConstArray{ACharge.FolioNumber,
                              ACharge.WareNumber,
                              ACharge.PostForDatetime.toString(Qt::ISODate),
                              ACharge.Pieces,
                              ACharge.Price,
                              ACharge.Note,
                              ACharge.WareTextOverwrite,
                              ACharge.UserIDNumber,
                              AHotel,
                              ACharge.PostOnReferenceNumber,
                              int(ACharge.PostOnGuestNumber),
                              ACharge.RoomNumber,
                              ACharge.CountryNumber,
                              ACharge.FK_Department,
                              int(APayment),
                              ACharge.TransferToReferenceNumber,
                              ACharge.TransferToGuestNumber,
                              ACharge.TransferToFolioNumber,
                              int(ACharge.TransferToAddressTypeNumber),
                              int(ACharge.PaxAdult),
                              int(ACharge.PaxChild1),
                              int(ACharge.PaxChild2),
                              ACharge.DepositFollowupNumber,
                              ACharge.TakeAccountsFromWareNumber,
                              ACharge.AutoReceivedPayment,
                              ACharge.Correction,
                              ACharge.PostDiscount,
                              ACharge.XPMSTransfer,
                              ACharge.DoNotGetNewGiftTokenId,
                              ACharge.MainTransactionNumber},
                  ppsBasic);
    return valid;
}

// Returns true when the procedure ran, and false when there was nothing to do, a condition was not
// met or a line had changed. Exceptions are logged and passed on.
bool TTransactionMX::PostMoveDelete(const TSelectedProperties& AValue, int AUserId, int AHotelId, TDbState* AState,
                                    const TWithinMoveDelete& AWithin)
{
    TTransactionMX& mx = Shared();
    if (mx.BeforePostMoveDelete)
        mx.BeforePostMoveDelete(AValue);
    TLoginSMX* login = GetLoginSMX();
    // A sender folio makes this a move. Without one the lines are deleted, and only then can notes
    // be asked for.
    const bool deletion = AValue.SenderFolioNumber <= 0;
    QList<int> numbers;
    // An item may itself be a comma list. "12, 15,,x" gives 12 and 15: empty pieces are skipped,
    // and text, zero and negative numbers are dropped.
    for (const QString& item : AValue.Items)
        for (const QString& piece : item.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int number = piece.trimmed().toInt(&ok);
            if (ok && number > 0)
                numbers << number;
        }
    const bool notesAsked = deletion && THotelSetupTX::SettingBool(hsEnableDeleteTransactionNote, AHotelId)
                            && mx.ShowDeleteTranNoteForm;
    const TCurrency minimum = TCurrency::FromDouble(
        THotelSetupTX::SettingFloat(hsMinimumDeleteTransactionNote, AHotelId));
    QList<int> kept;
    std::vector<std::pair<int, TDeleteNote>> notes;
    try {
        // The notes are asked before the unit of work begins, from the lines as
        // they read now (on the caller's state, else the shared read state): no
        // transaction waits while the user answers. The unit checks them again.
        bool shownBefore = false;
        for (int number : numbers) {
            if (notesAsked && DeletionNoteNeeded(AState, number, minimum)) {
                TDeleteNote note;
                bool shown = false;
                // Declining leaves out this one line and the rest go on: of 11, 12 and 13 with 12
                // declined, 11 and 13 are kept.
                if (!mx.ShowDeleteTranNoteForm(AState, number, note, shownBefore, shown, QString()))
                    continue;
                // Once a dialog has been shown, the following ones are told so through the
                // argument that DoCharge uses for an existing reason.
                shownBefore = shownBefore || shown;
                notes.emplace_back(number, note);
            }
            kept << number;
        }
    } catch (const std::exception& e) {
        Log().Add(letError, QStringLiteral("TransactionMX.PostMoveDelete Exception"), QString::fromUtf8(e.what()));
        // The shared object has not been given a state yet, so there is nothing to put back before
        // rethrowing.
        throw;
    }
    QStringList csv;
    for (int number : kept)
        csv << QString::number(number);
    // Kept as a member and not just a local: the hook after the move gets no charge, but can read
    // the line numbers from the object passed to it.
    mx.TransactionCSV = csv.join(QLatin1Char(','));

    const bool swedish = THotelSetupTX::SettingBool(hsFiscalPrinterSweden, AHotelId);
    const bool signedIn = login->SignedIn();
    // Nobody signed in gives 0, which the conditions below turn away in any case.
    const int cashBox = signedIn ? login->CashBox() : 0;
    // Under Swedish fiscal rules a move belongs to a cash box: without one it
    // does not happen.
    if (mx.TransactionCSV.isEmpty() || AUserId <= 0 || AHotelId <= 0 || !signedIn
        || (swedish && !deletion && cashBox <= 0))
        return false;

    // On the caller's state the work joins the caller's unit of work, which decides.
    TDbState* state = AState ? AState : TXState::Get(QStringLiteral("TransactionCommon.Charge"));
    bool result = false;
    try {
        // The shared object borrows this state. Both ways out must set it back to null, or the
        // next user would work on a state that has been dropped.
        mx.SetState(state);
        // A line that asked no note when the user was asked and asks one now has
        // changed meanwhile: nothing is deleted without the note it needs.
        const auto noted = [&notes](int ANumber) {
            return std::any_of(notes.begin(), notes.end(), [ANumber](const auto& n) { return n.first == ANumber; });
        };
        bool unchanged = true;
        // This second look reads on the state of the unit itself, and passes over lines that
        // already have a note. One changed line stops the whole call, not just that line.
        if (notesAsked)
            for (int number : kept)
                if (!noted(number) && DeletionNoteNeeded(state, number, minimum)) {
                    Log().Add(letWarning, QStringLiteral("TTransactionMX.PostMoveDelete"),
                              QStringLiteral("Transaction %1 needs a deletion note now: nothing deleted").arg(number));
                    unchanged = false;
                    break;
                }
        // When a line changed, the block is skipped but the clean-up below still runs, and the
        // state is dropped with false.
        if (unchanged) {
            TExtStoredProc& sp = mx.PostMoveDeleteSP();
            // Cleared for the same reason as in DoCharge: ACashDesk1 is set in the Swedish case
            // alone and would otherwise stay from an earlier run.
            for (int i = 0; i < sp.Params().Count(); ++i)
                sp.Params().Items(i).Value = QVariant();
            SetParam(sp, QStringLiteral("ATransactionNumberStr"), mx.TransactionCSV);
            SetParam(sp, QStringLiteral("AUserIdNumber"), AUserId);
            SetParam(sp, QStringLiteral("AMovedFolioNumber"), AValue.SenderFolioNumber);
            SetParam(sp, QStringLiteral("AHotelCustomerNumber"), AHotelId);
            sp.SetParamAsCurrency(QStringLiteral("AReductionPrice"), AValue.Price);
            SetParam(sp, QStringLiteral("AReductionPcs"), AValue.Pcs);
            SetParam(sp, QStringLiteral("ASplitCount"), AValue.SplitTotal);
            if (swedish)
                SetParam(sp, QStringLiteral("ACashDesk1"), cashBox);
            CheckErrorLevel(sp, sp.ExecProc());
            // Read once, so that all notes of one deletion bear the same time.
            const QDateTime now = THotelSetupTX::SystemDateTimeGet();
            for (const auto& [number, note] : notes)
                TTransactionDeleteNoteFX::Add(state, number, note.Reason, note.Text, now);
            // The caller's extra work runs in the same unit and gets the lines that were really
            // sent. If it throws, it is handled like a failed procedure.
            if (AWithin)
                AWithin(state, kept);
            result = true;
            if (mx.AfterTransaction)
                mx.AfterTransaction(nullptr, &mx);
        }
    } catch (const std::exception& e) {
        Log().Add(letError, QStringLiteral("TransactionMX.PostMoveDelete Exception"), QString::fromUtf8(e.what()));
        // Let go before the drop below, so that the shared helpers do not hold a state that is
        // being ended.
        mx.SetState(nullptr);
        // Only a state taken here is dropped here. A caller's own state is left alone, and the
        // rethrown exception tells the caller to undo its unit.
        if (!AState)
            TXState::DropAfterFailure(state, QStringLiteral("TTransactionMX.PostMoveDelete"));
        throw;
    }
    mx.SetState(nullptr);
    // The result goes along with the drop, so the state is told whether the work succeeded.
    if (!AState)
        TXState::Drop(state, result);
    return result;
}

} // namespace vendrix
